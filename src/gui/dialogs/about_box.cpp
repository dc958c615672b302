#include "gui/dialogs/about_box.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app_icon.h"

namespace tessaron {

QString AboutBox::VersionText() { return tr("Version %1").arg(QStringLiteral(TESSARON_VERSION)); }

namespace {
QString& KeystrokeBackendName() {
    static QString name;
    return name;
}
}  // namespace

void AboutBox::SetKeystrokeBackend(const QString& name) { KeystrokeBackendName() = name; }

QString AboutBox::KeystrokeBackendText() {
    return KeystrokeBackendName().isEmpty() ? QString()
                                            : tr("Keystrokes and hot keys: %1").arg(KeystrokeBackendName());
}

AboutBox::AboutBox(Use use, QWidget* parent) : QDialog(parent), splash_(use == Use::Splash) {
    setObjectName("AboutBox");
    setWindowIcon(TessaronIcon());
    if (use == Use::Splash) {
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        setWindowTitle(QString());
    } else {
        setWindowTitle(tr("About Tessaron"));
        setModal(true);
    }

    auto* icon = new QLabel;
    icon->setObjectName("Picture1");
    icon->setPixmap(TessaronIconPixmap(72));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* name = new QLabel("Tessaron");
    name->setObjectName("ProgramName");
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 1.9);
    big.setBold(true);
    name->setFont(big);

    auto* version = new QLabel(VersionText());
    version->setObjectName("Version");

    auto* description =
        new QLabel(tr("Serial data acquisition: reads records from an instrument on a serial port and "
                      "passes their fields to other programs as keystrokes, as live data items, or into a "
                      "log file."));
    description->setObjectName("Description");
    description->setWordWrap(true);

    auto* backend = new QLabel(KeystrokeBackendText());
    backend->setObjectName("KeystrokeBackend");
    backend->setWordWrap(true);
    backend->setVisible(!backend->text().isEmpty());

    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto* licence =
        new QLabel(tr("Released under the MIT License. Provided \"as is\", without "
                      "warranty of any kind."));
    licence->setObjectName("Licence");
    licence->setWordWrap(true);
    QFont small = licence->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    licence->setFont(small);
    licence->setStyleSheet("color: #5f6368;");

    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(name);
    text->addWidget(version);
    text->addSpacing(6);
    text->addWidget(description);
    text->addWidget(backend);
    text->addWidget(rule);
    text->addWidget(licence);

    auto* row = new QHBoxLayout;
    row->setSpacing(18);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(text, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(22, 20, 22, 16);
    outer->addLayout(row);

    if (use == Use::Dialog) {
        okButton_ = new QPushButton(tr("&OK"));
        okButton_->setObjectName("OkButton");
        okButton_->setDefault(true);
        connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(okButton_);
        outer->addSpacing(8);
        outer->addLayout(buttons);
    } else {
    }
    setFixedWidth(430);
    adjustSize();
    setFixedSize(sizeHint());
}

}  // namespace tessaron

namespace tessaron {

void AboutBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!splash_) return;
    // Without a caption the splash needs an edge of its own.
    QPainter p(this);
    p.setPen(QColor(0x12, 0x4e, 0x78));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tessaron
