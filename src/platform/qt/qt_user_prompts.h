// UserPrompts with Qt dialogs: QMessageBox, QInputDialog, QFileDialog and the wait cursor.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "ports/user_prompts.h"

class QMessageBox;
class QFileDialog;
class QWidget;

namespace tessaron {

// "Desc (*.QR3)|*.QR3|All Files (*.*)|*.*" as Qt name filters, each pattern in both cases:
// "Desc (*.QR3 *.qr3)", "All Files (*)".
QStringList QtNameFilters(const std::string& filter);

// The message box for a message, ready to exec(); the title "Tessaron" when none is given.
std::unique_ptr<QMessageBox> BuildMessageBox(const Message& message, QWidget* parent);
MessageAnswer AnswerForButton(int standardButton);

// The file dialog for a request, ready to exec().
std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& request, QWidget* parent);
// Why the dialog's answer `path` cannot be taken for the request (the dialog is shown again);
// empty when it can.
QString FileDialogRefusal(const FileDialogRequest& request, const QString& path);

class QtUserPrompts : public UserPrompts {
public:
    // Boxes shown without waiting; more than this many at once go to stderr instead.
    static constexpr int MaxOpenBoxes = 8;

    QtUserPrompts() = default;
    ~QtUserPrompts() override;
    QtUserPrompts(const QtUserPrompts&) = delete;
    QtUserPrompts& operator=(const QtUserPrompts&) = delete;

    MessageAnswer ShowMessage(const Message& message) override;
    // A box that does not hold anything (no window is blocked, no event loop of its own): the
    // answer comes when it is clicked. A message whose box is still up is not shown again.
    void ShowMessageLater(const Message& message, std::function<void(MessageAnswer)> answered = {}) override;
    // The boxes shown without waiting that are still up.
    QList<QMessageBox*> OpenBoxes() const;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& initial) override;
    std::string FileDialog(const FileDialogRequest& request) override;
    void BeginWait() override;
    void EndWait() override;

private:
    QList<QPointer<QMessageBox>> open_;
};

}  // namespace tessaron
