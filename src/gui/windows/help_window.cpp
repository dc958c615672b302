#include "gui/windows/help_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "gui/app_icon.h"

namespace tessaron {
namespace {

// A launcher that ends with an error after this long is taken to report a viewer's own end.
constexpr qint64 LauncherFailureWindowMs = 5000;

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle("Tessaron Help");
    setWindowIcon(TessaronIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    text_ = new QTextBrowser(this);
    text_->setObjectName("HelpText");
    text_->setOpenExternalLinks(true);
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("CloseButton");
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    resize(860, 680);
}

bool HelpWindow::ShowFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    file.close();
    text_->setSearchPaths({QFileInfo(path).absolutePath()});
    text_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()),
                     QTextDocument::MarkdownResource);
    setWindowTitle(QString("Tessaron Help - %1").arg(QFileInfo(path).fileName()));
    return true;
}

void LaunchWithDesktop(const QString& path, const std::function<void()>& failed) {
    auto* launcher = new QProcess(QCoreApplication::instance());
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(launcher, &QProcess::errorOccurred, launcher,
                     [launcher, failed](QProcess::ProcessError e) {
                         if (e != QProcess::FailedToStart) return;
                         failed();
                         launcher->deleteLater();
                     });
    QObject::connect(
        launcher, &QProcess::finished, launcher,
        [launcher, failed, started](int code, QProcess::ExitStatus status) {
            if ((status != QProcess::NormalExit || code != 0) && started->elapsed() < LauncherFailureWindowMs)
                failed();
            launcher->deleteLater();
        });
    launcher->start("xdg-open", {path});
}

}  // namespace tessaron
