#include "gui/widgets/ascii_chart.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app_icon.h"
#include "gui/twips.h"
#include "gui/widgets/glyph_item_delegate.h"
#include "platform/qt/qt_byte_text.h"
#include "runtime/application.h"
#include "setup/ascii_chart.h"

namespace tessaron {

AsciiChart::AsciiChart(Application& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName("AsciiChart");
    setWindowTitle(tr("ASCII Chart"));
    setWindowIcon(TessaronIcon());

    auto* top = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName("AsciiMenu");
    // The value, the character under "Char" and the control code's name under "Code".
    const QString lower = QStringLiteral("Value   Char     Code");
    DrawRowsWithGlyphs(*list_, CharacterColumns{static_cast<int>(lower.indexOf("Char")),
                                                static_cast<int>(lower.indexOf("Code"))});
    for (const auto& [name, text] :
         //: Column headings over the chart: each word begins where the English one does (columns 0, 19).
         {std::pair{"Label1", tr("ASCII              Control")},
          //: Column headings over the chart: each word begins where the English one does (columns 0, 8, 17).
          std::pair{"Label2", tr("Value   Char     Code")}}) {
        auto* heading = new QLabel(text, this);
        heading->setObjectName(name);
        AlignHeadingWithRows(*heading, *list_);
        top->addWidget(heading);
    }
    top->setSpacing(2);
    for (const std::string& line : AsciiChartLines()) list_->addItem(BytesToQString(line));
    list_->setCurrentRow(0);
    list_->setAccessibleName(tr("Characters"));
    list_->setAccessibleDescription(
        tr("Every character code with its value, the character and its control name"));
    connect(list_, &QListWidget::itemDoubleClicked, this, &AsciiChart::OnOk);
    top->addWidget(list_, 1);

    okButton_ = new QPushButton(tr("&OK"), this);
    okButton_->setObjectName("AsciiOkButton");
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &AsciiChart::OnOk);
    cancelButton_ = new QPushButton(tr("&Cancel"), this);
    cancelButton_->setObjectName("AsciiCancelButton");
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &AsciiChart::OnCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    top->addLayout(buttons);

    resize(TwipsToPixels(3600), TwipsToPixels(5400));
}

void AsciiChart::SetExtraLines(const std::vector<std::string>& lines) {
    for (size_t i = 0; i < extraLines_.size(); ++i) delete list_->takeItem(0);
    extraLines_ = lines;
    for (size_t i = 0; i < extraLines_.size(); ++i)
        list_->insertItem(static_cast<int>(i), BytesToQString(extraLines_[i]));
    list_->setCurrentRow(0);
}

std::string AsciiChart::Pick() {
    result_.clear();
    list_->setFocus();
    // The chart is a window of the setup window; the dialog that asked gets the keyboard
    // back. Escape and the window's close button cancel like "&Cancel".
    const QPointer<QWidget> caller = QApplication::activeWindow();
    const int answer = exec();
    if (caller) caller->activateWindow();
    if (answer != QDialog::Accepted) result_.clear();
    return result_;
}

void AsciiChart::OnOk() {
    const int line = list_->currentRow();
    if (line < 0) return;
    result_ = ConfirmAsciiChart(app_.Config(), static_cast<size_t>(line), extraLines_);
    accept();
}

void AsciiChart::OnCancel() { reject(); }

}  // namespace tessaron
