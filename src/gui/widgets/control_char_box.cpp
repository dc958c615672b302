#include "gui/widgets/control_char_box.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "config/text_codec.h"
#include "gui/twips.h"
#include "gui/widgets/glyph_text.h"
#include "platform/qt/qt_clipboard.h"
#include "runtime/application.h"

namespace tessaron {

namespace {

Clipboard& SystemClipboard() {
    static QtClipboard clipboard;
    return clipboard;
}

// The virtual-key code of the keys the text entry tells apart; 0 for the others.
int VirtualKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    switch (qtKey) {
        case Qt::Key_Backspace:
            return vk::Back;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vk::Return;
        case Qt::Key_Insert:
            return vk::Insert;
        case Qt::Key_Delete:
            return vk::Delete;
        default:
            return 0;
    }
}

int ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? ShiftMask : 0) |
           (modifiers & Qt::ControlModifier ? CtrlMask : 0) | (modifiers & Qt::AltModifier ? AltMask : 0);
}

// Keys that only move the caret or the selection: the box handles them itself.
bool MovesTheCaret(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

constexpr int NoCharacter = -1;
constexpr int UnmappedCharacter = -2;

// The 8-bit code a key event types: Backspace is 8; Ctrl with a key gives a control code
// (which the rules drop) and Alt alone types nothing (it belongs to the menus), but the two
// together (AltGr) type their character; a character outside Windows-1252 is unmapped, a key
// without text types nothing.
int TypedCode(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backspace) return 8;
    // The window system gives Escape the text of code 27; it belongs to the dialog's Cancel.
    if (event.key() == Qt::Key_Escape) return NoCharacter;
    const QString text = event.text();
    if (text.isEmpty()) return NoCharacter;
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    const bool alt = event.modifiers() & Qt::AltModifier;
    if (ctrl && !alt) return text[0].unicode() & 0x1F;
    if (alt && !ctrl) return NoCharacter;
    const uint codePoint = text.toUcs4().value(0);
    const auto byte = CodePointToCp1252(static_cast<char32_t>(codePoint));
    return byte ? static_cast<int>(*byte) : UnmappedCharacter;
}

}  // namespace

ControlCharBox::ControlCharBox(Application& app, QWidget* parent) : QLineEdit(parent), app_(app) {
    setFont(MonospaceFont());
    setAcceptDrops(false);
    setDragEnabled(false);
    menu_ = new QMenu(this);
    menu_->setObjectName("ControlCharEditMenu");
    menu_->addAction(tr("Cu&t"), this, &ControlCharBox::Cut)->setObjectName("ControlCharCut");
    menu_->addAction(tr("&Copy"), this, &ControlCharBox::Copy)->setObjectName("ControlCharCopy");
    menu_->addAction(tr("&Paste"), this, &ControlCharBox::Paste)->setObjectName("ControlCharPaste");
    // What the caption does not say: the box holds control characters, shown as symbols.
    setAccessibleDescription(tr("Control characters show as their terminal symbols; Enter types CR LF"));
}

void ControlCharBox::Attach(std::string& stored) {
    stored_ = &stored;
    Refresh();
}

void ControlCharBox::SetString(const std::string& text) {
    own_ = text;
    stored_ = &own_;
    Refresh();
}

void ControlCharBox::Refresh() { ShowStored(static_cast<int>(stored_->size())); }

void ControlCharBox::ShowStored(int caret) {
    // setText also drops the box's undo history, which knows nothing of the stored string.
    setText(DisplayGlyphs(*stored_));
    setCursorPosition(caret);
}

TextSelection ControlCharBox::Selection() const {
    if (!hasSelectedText()) return {static_cast<size_t>(cursorPosition()), 0};
    return {static_cast<size_t>(selectionStart()), static_cast<size_t>(selectionLength())};
}

TextEntryClipboards ControlCharBox::Clipboards() {
    return {app_.InternalClipboard(), system_ ? *system_ : SystemClipboard()};
}

void ControlCharBox::Apply(const TextEntryResult& result) {
    if (result.Refused) app_.Beeper().Beep();
    if (!result.Box) return;
    *stored_ = result.Stored;
    ShowStored(static_cast<int>(result.Box->Start + result.Box->Shown.size()));
    emit stringEdited();
}

bool ControlCharBox::InsertText(const std::string& text) {
    const TextEntryResult result = TextEntryInsert(*stored_, Selection(), text, maxLength_);
    Apply(result);
    return !result.Refused;
}

// Without a selection a cut from a menu has nothing to take (the Shift+Delete key would
// remove the character before the caret).
void ControlCharBox::Cut() {
    if (!hasSelectedText()) return;
    Apply(TextEntryKeyDown(*stored_, Selection(), vk::Delete, ShiftMask, Clipboards(), maxLength_));
}
void ControlCharBox::Copy() {
    Apply(TextEntryKeyDown(*stored_, Selection(), vk::C, CtrlMask, Clipboards(), maxLength_));
}
void ControlCharBox::Paste() {
    Apply(TextEntryKeyDown(*stored_, Selection(), vk::V, CtrlMask, Clipboards(), maxLength_));
}

void ControlCharBox::TypeCharacter(int code) {
    const TextEntryResult result = TextEntryKeyPress(*stored_, Selection(), code, maxLength_);
    Apply(result);
}

void ControlCharBox::keyPressEvent(QKeyEvent* event) {
    emit keyEntered();
    const int virtualKey = VirtualKeyOf(event->key());
    const TextEntryResult down = TextEntryKeyDown(*stored_, Selection(), virtualKey,
                                                  ShiftMaskOf(event->modifiers()), Clipboards(), maxLength_);
    Apply(down);
    // Delete in any form is done once the stored string has lost its characters: the box
    // shows the stored string again rather than deleting by its own rules.
    if (down.Consumed || virtualKey == vk::Delete) {
        event->accept();
        return;
    }
    if (MovesTheCaret(event->key())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int code = TypedCode(*event);
    if (code == NoCharacter) {
        // Not a key of the box (Escape, F1, a shortcut): the window may take it.
        event->ignore();
        return;
    }
    event->accept();
    if (code == UnmappedCharacter) {
        app_.Beeper().Beep();
        return;
    }
    TypeCharacter(code);
}

void ControlCharBox::inputMethodEvent(QInputMethodEvent* event) {
    // Composed characters arrive here instead of as key presses; each is typed by the rules.
    for (const uint codePoint : event->commitString().toUcs4()) {
        const auto byte = CodePointToCp1252(static_cast<char32_t>(codePoint));
        if (byte)
            TypeCharacter(*byte);
        else
            app_.Beeper().Beep();
    }
    event->accept();
}

void ControlCharBox::contextMenuEvent(QContextMenuEvent* event) {
    const bool selected = hasSelectedText();
    menu_->actions()[0]->setEnabled(selected);
    menu_->actions()[1]->setEnabled(selected);
    menu_->popup(event->globalPos());
}

// The middle button would paste the X11 selection past the rules.
void ControlCharBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void ControlCharBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace tessaron
