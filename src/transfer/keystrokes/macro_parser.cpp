#include "transfer/keystrokes/macro_parser.h"

#include <cmath>

#include "engine/rounding.h"
#include "engine/value.h"
#include "transfer/keystrokes/key_names.h"

namespace tessaron {

MacroParser::MacroParser(KeyboardInjector& keyboard, KeyQueue& queue) : keyboard_(keyboard), queue_(queue) {}

uint16_t MacroParser::ParseMacro(std::string_view macro) {
    queue_.Reset();
    text_ = macro;
    position_ = 0;
    while (position_ < text_.size()) {
        if (const uint16_t code = ParseNext(); code != macro_result::Ok) return code;
    }
    return macro_result::Ok;
}

QueuedKey MacroParser::CharacterKey(unsigned char c) {
    const std::optional<tessaron::CharacterKey> key = keyboard_.KeyForCharacter(c);
    if (key && !key->Ctrl && !key->Alt) return {key->VirtualKey, key->Shift};
    // Typing such a character with its key but without Ctrl and Alt would type another
    // character; typing nothing would lose it. Both only when the keyboard has no other way.
    if (keyboard_.CanTypeCharacter(c)) return {uint16_t(keycode::DirectCharacter + c), false};
    if (key) return {key->VirtualKey, key->Shift};
    return {keycode::None, true};
}

std::optional<QueuedKey> MacroParser::LookupKey(std::string_view name) {
    if (name.size() == 1) return CharacterKey(static_cast<unsigned char>(name[0]));
    const uint16_t code = KeyNameCode(name);
    if (code == 0) return std::nullopt;
    return QueuedKey{code, false};
}

uint16_t MacroParser::PushKey(const QueuedKey& key, double count) {
    if (key.Shift && !queue_.Push(keycode::Shift)) return macro_result::QueueFull;
    // A negative count would add entries until the queue is full.
    if (!(count >= 0) || count > queue_.Room()) return macro_result::QueueFull;
    for (int i = 0; i < static_cast<int>(count); ++i) queue_.Push(key.Code);
    if (key.Shift && !queue_.Push(keycode::Shift)) return macro_result::QueueFull;
    return macro_result::Ok;
}

// position_ is just after the "{".
uint16_t MacroParser::ParseBrace() {
    const size_t nameStart = position_;
    std::optional<QueuedKey> key;
    size_t scan = nameStart;
    if (scan < text_.size() && text_[scan] == '}') {
        // "{}}": the first "}" is the key itself.
        key = CharacterKey('}');
        ++scan;
    }
    const size_t nameEnd = text_.find_first_of(" }", scan);
    if (nameEnd == std::string_view::npos) return macro_result::UnclosedBrace;
    if (!key) {
        key = LookupKey(text_.substr(nameStart, nameEnd - nameStart));
        if (!key) return macro_result::UnknownKey;
    }

    double count = 1;
    size_t close = nameEnd;
    if (text_[nameEnd] == ' ') {
        count = RoundHalfEven(LeadingNumberValue(text_.substr(nameEnd + 1)));
        if (count == 0 || std::isnan(count)) return macro_result::ZeroCount;
        close = text_.find('}', nameEnd + 1);
        if (close == std::string_view::npos) return macro_result::UnclosedBrace;
    }
    position_ = close + 1;
    return PushKey(*key, count);
}

// An element has been completed: close the prefixes waiting for it.
uint16_t MacroParser::FinishElement() {
    while (!open_.empty() && !open_.back().Group) {
        if (!queue_.Push(open_.back().Toggle)) return macro_result::QueueFull;
        open_.pop_back();
    }
    return macro_result::Ok;
}

// Iterative, so that deeply nested groups and long prefix chains in received data cannot
// exhaust the stack.
uint16_t MacroParser::ParseNext() {
    open_.clear();
    for (;;) {
        const bool inGroup = !open_.empty() && open_.back().Group;
        if (position_ >= text_.size()) {
            if (inGroup) return macro_result::UnclosedGroup;
            // Nothing left (or a prefix at the very end: its toggle entries only).
            if (const uint16_t code = FinishElement(); code != macro_result::Ok) return code;
            if (open_.empty()) return macro_result::Ok;
            continue;
        }
        const char c = text_[position_++];
        uint16_t code = macro_result::Ok;
        if (inGroup && c == ')') {
            open_.pop_back();
        } else if (c == '+' || c == '^' || c == '%') {
            const uint16_t toggle = c == '+' ? keycode::Shift : c == '^' ? keycode::Ctrl : keycode::Alt;
            if (!queue_.Push(toggle)) return macro_result::QueueFull;
            open_.push_back({false, toggle});
            continue;
        } else if (c == '(') {
            open_.push_back({true, 0});
            continue;
        } else if (c == '~') {
            code = PushKey({keycode::Enter, false}, 1);
        } else if (c == '{') {
            code = ParseBrace();
        } else {
            code = PushKey(CharacterKey(static_cast<unsigned char>(c)), 1);
        }
        if (code != macro_result::Ok) return code;
        if (code = FinishElement(); code != macro_result::Ok) return code;
        if (open_.empty()) return macro_result::Ok;
    }
}

}  // namespace tessaron
