#include "platform/qt/qt_user_prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>

#include "platform/qt/qt_byte_text.h"

namespace tessaron {
namespace {

const char* const ProgramTitle = "Tessaron";

QString TitleOrProgram(const std::string& title) {
    return title.empty() ? QString::fromLatin1(ProgramTitle) : TextToQString(title);
}

// "*.QR3;*.qr1" -> "*.QR3 *.qr3 *.QR1 *.qr1"; "*.*" -> "*".
QString BothCasePatterns(const QString& patterns) {
    QStringList out;
    for (const QString& raw : patterns.split(QRegularExpression("[;\\s]+"), Qt::SkipEmptyParts)) {
        if (raw == "*.*" || raw == "*") {
            out << "*";
            continue;
        }
        for (const QString& p : {raw, raw.toUpper(), raw.toLower()})
            if (!out.contains(p)) out << p;
    }
    return out.join(' ');
}

QWidget* DialogParent() { return QApplication::activeWindow(); }

// Marks the files a user may run, where a chooser offers every file (programs have no
// extension of their own here).
class ExecutableIconProvider : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        if (info.isFile() && info.isExecutable())
            return QIcon::fromTheme("application-x-executable",
                                    QApplication::style()->standardIcon(QStyle::SP_MediaPlay));
        return QFileIconProvider::icon(info);
    }
};

// Message texts break lines with CR (and CR LF); the dialog wants LF.
QString MessageText(const std::string& text) {
    QString q = TextToQString(text);
    q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

}  // namespace

QStringList QtNameFilters(const std::string& filter) {
    const QStringList parts = TextToQString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        const qsizetype paren = name.indexOf('(');
        if (paren >= 0) name = name.left(paren).trimmed();
        filters << QString("%1 (%2)").arg(name, BothCasePatterns(parts[i + 1]));
    }
    return filters;
}

std::unique_ptr<QMessageBox> BuildMessageBox(const Message& message, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(TitleOrProgram(message.Title));
    box->setText(MessageText(message.Text));
    box->setTextFormat(Qt::PlainText);
    if (!message.Detail.empty()) box->setDetailedText(MessageText(message.Detail));
    switch (message.Icon) {
        case MessageIcon::None:
            box->setIcon(QMessageBox::NoIcon);
            break;
        case MessageIcon::Information:
            box->setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Exclamation:
            box->setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Question:
            box->setIcon(QMessageBox::Question);
            break;
        case MessageIcon::Critical:
            box->setIcon(QMessageBox::Critical);
            break;
    }
    using B = QMessageBox;
    struct Choice {
        B::StandardButtons Buttons;
        B::StandardButton Default;
        B::StandardButton Escape;
    };
    Choice choice{B::Ok, B::Ok, B::Ok};
    switch (message.Buttons) {
        case MessageButtons::Ok:
            choice = {B::Ok, B::Ok, B::Ok};
            break;
        case MessageButtons::OkCancel:
            choice = {B::Ok | B::Cancel, B::Ok, B::Cancel};
            break;
        case MessageButtons::YesNo:
            choice = {B::Yes | B::No, B::Yes, B::No};
            break;
        case MessageButtons::YesNoCancel:
            choice = {B::Yes | B::No | B::Cancel, B::Yes, B::Cancel};
            break;
        case MessageButtons::RetryCancel:
            choice = {B::Retry | B::Cancel, B::Retry, B::Cancel};
            break;
        case MessageButtons::AbortRetryIgnore:
            choice = {B::Abort | B::Retry | B::Ignore, B::Abort, B::Ignore};
            break;
    }
    box->setStandardButtons(choice.Buttons);
    box->setDefaultButton(choice.Default);
    box->setEscapeButton(choice.Escape);
    return box;
}

MessageAnswer AnswerForButton(int standardButton) {
    switch (standardButton) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Retry:
            return MessageAnswer::Retry;
        case QMessageBox::Abort:
            return MessageAnswer::Abort;
        case QMessageBox::Ignore:
            return MessageAnswer::Ignore;
        default:
            return MessageAnswer::Cancel;
    }
}

std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, TextToQString(request.Title));
    dialog->setNameFilters(QtNameFilters(request.Filter));
    dialog->setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(!request.Save && request.FileMustExist ? QFileDialog::ExistingFile
                                                               : QFileDialog::AnyFile);
    if (request.MarkExecutables) {
        static ExecutableIconProvider executables;
        dialog->setIconProvider(&executables);
    }
    if (!request.DefaultExtension.empty()) {
        const QString fallback = TextToQString(request.DefaultExtension);
        dialog->setDefaultSuffix(fallback);
        // A name typed without an extension takes the one of the file type chosen ("*.txt");
        // a type without one of its own ("*") takes the default.
        QFileDialog* shown = dialog.get();
        QObject::connect(
            shown, &QFileDialog::filterSelected, shown, [shown, fallback](const QString& filter) {
                const QRegularExpressionMatch m = QRegularExpression(R"(\(\*\.(\w+)[ )])").match(filter);
                shown->setDefaultSuffix(m.hasMatch() ? m.captured(1) : fallback);
            });
    }
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
    if (!request.InitialName.empty()) {
        const QFileInfo initial(TextToQString(request.InitialName));
        if (initial.absoluteDir().exists()) dialog->setDirectory(initial.absoluteDir());
        dialog->selectFile(initial.fileName());
    }
    return dialog;
}

MessageAnswer QtUserPrompts::ShowMessage(const Message& message) {
    auto box = BuildMessageBox(message, DialogParent());
    return AnswerForButton(box->exec());
}

std::string QtUserPrompts::InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& initial) {
    bool ok = false;
    const QString answer = QInputDialog::getText(DialogParent(), TitleOrProgram(title), MessageText(prompt),
                                                 QLineEdit::Normal, BytesToQString(initial), &ok);
    return ok ? QStringToBytes(answer) : std::string();
}

QString FileDialogRefusal(const FileDialogRequest& request, const QString& path) {
    if (!request.PathMustExist) return {};
    const QDir folder = QFileInfo(path).absoluteDir();
    if (folder.exists()) return {};
    return QCoreApplication::translate("UserPrompts", "%1\nThe folder %2 does not exist.")
        .arg(path, folder.absolutePath());
}

std::string QtUserPrompts::FileDialog(const FileDialogRequest& request) {
    auto dialog = BuildFileDialog(request, DialogParent());
    for (;;) {
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
        const QString chosen = dialog->selectedFiles().front();
        const QString refusal = FileDialogRefusal(request, chosen);
        if (refusal.isEmpty()) return PathToBytes(chosen);
        QMessageBox::warning(dialog.get(), dialog->windowTitle(), refusal);
    }
}

void QtUserPrompts::BeginWait() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtUserPrompts::EndWait() {
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace tessaron
