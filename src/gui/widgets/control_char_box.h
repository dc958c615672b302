// A one-line box that edits a stored 8-bit string holding any code 0..255, NUL included. It
// shows the string in display notation (NUL as code 255, control codes as their terminal
// glyphs) in a monospace font, which keeps one character per byte, and routes every key
// through the core's text-entry rules so that the stored string and the box stay in step.
// Copy, cut and paste use the program-wide internal clipboard (which keeps NULs) and the
// system clipboard for text, from the keyboard and from the box's own context menu.
//
// The box edits either a string owned elsewhere (Attach: a configuration string, edited in
// place) or a copy of its own (SetString). An optional length limit refuses, with a beep, any
// insertion that would not fit as a whole.
#pragma once

#include <QLineEdit>
#include <string>

#include "setup/text_entry.h"

class QMenu;

namespace tessaron {

class Application;

class ControlCharBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ControlCharBox(Application& app, QWidget* parent = nullptr);

    // Edits `stored` in place from now on; it must outlive the box or the next Attach/SetString.
    void Attach(std::string& stored);
    // Edits a copy of its own, starting as `text`.
    void SetString(const std::string& text);
    // The stored string (the attached one or the box's own).
    const std::string& String() const { return *stored_; }
    // Shows the stored string again after it was changed from outside; the caret goes to the end.
    void Refresh();

    // NoLengthLimit (0) by default.
    void SetLengthLimit(size_t maxLength) { maxLength_ = maxLength; }

    // Puts `text` in place of the selection (or at the caret), as a character chosen from the
    // ASCII chart. Returns false (after a beep) when it would not fit.
    bool InsertText(const std::string& text);

    // The editing operations of the context menu and of windows' Edit menus: Shift+Delete,
    // Ctrl+C and Ctrl+V.
    void Cut();
    void Copy();
    void Paste();

    // The system clipboard for text (tests give a fake); null: the real one.
    void SetSystemClipboard(Clipboard* clipboard) { system_ = clipboard; }

    // The context menu with Cut, Copy and Paste (object names ControlCharCut, ...).
    QMenu* EditMenu() const { return menu_; }

    // Signals are named in camelBack, as the toolkit names its own.
    // NOLINTBEGIN(readability-identifier-naming)
signals:
    // Any key reached the box (the output string editor marks the configuration changed).
    void keyEntered();
    // The stored string changed.
    void stringEdited();
    // NOLINTEND(readability-identifier-naming)

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TextSelection Selection() const;
    TextEntryClipboards Clipboards();
    // Applies a handler's result to the stored string and the box; beeps for a refusal.
    void Apply(const TextEntryResult& result);
    void TypeCharacter(int code);
    void ShowStored(int caret);

    Application& app_;
    std::string own_;
    std::string* stored_ = &own_;
    size_t maxLength_ = NoLengthLimit;
    Clipboard* system_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace tessaron
