#include "setup/text_entry.h"

#include <algorithm>

#include "config/name_tables.h"

namespace tessaron {

namespace {

TextSelection Clamped(const std::string& stored, TextSelection selection) {
    selection.Start = std::min(selection.Start, stored.size());
    selection.Length = std::min(selection.Length, stored.size() - selection.Start);
    return selection;
}

// Removes [start, start + count) from both the stored string and the box.
TextEntryResult Removed(const std::string& stored, size_t start, size_t count, bool consumed) {
    TextEntryResult result{stored, std::nullopt, consumed, false};
    if (count == 0) return result;
    result.Stored.erase(start, count);
    result.Box = BoxEdit{start, count, {}};
    return result;
}

TextEntryResult Unchanged(const std::string& stored, bool consumed) {
    return {stored, std::nullopt, consumed, false};
}

}  // namespace

TextEntryResult TextEntryInsert(const std::string& stored, TextSelection selection, const std::string& text,
                                size_t maxLength) {
    selection = Clamped(stored, selection);
    if (maxLength != NoLengthLimit && stored.size() - selection.Length + text.size() > maxLength)
        return {stored, std::nullopt, true, true};
    TextEntryResult result{stored, BoxEdit{selection.Start, selection.Length, DisplayNotation(text)}, true,
                           false};
    result.Stored.replace(selection.Start, selection.Length, text);
    return result;
}

TextEntryResult TextEntryKeyDown(const std::string& stored, TextSelection selection, int keyCode,
                                 int shiftMask, TextEntryClipboards clipboards, size_t maxLength) {
    selection = Clamped(stored, selection);
    const size_t ss = selection.Start;
    const size_t sl = selection.Length;
    const std::string selected = stored.substr(ss, sl);

    switch (keyCode) {
        case vk::Delete:
            if (shiftMask == CtrlMask && sl == 0) return Removed(stored, ss, stored.size() - ss, false);
            if (shiftMask == ShiftMask && sl > 0) {
                clipboards.Internal = selected;
                return Removed(stored, ss, sl, true);
            }
            if (shiftMask == ShiftMask)
                return ss > 0 ? Removed(stored, ss - 1, 1, false) : Unchanged(stored, false);
            if (sl == 0) return Removed(stored, ss, ss < stored.size() ? 1 : 0, false);
            return Removed(stored, ss, sl, false);
        case vk::Back:
            if (shiftMask == AltMask) return Unchanged(stored, true);
            break;
        case vk::Return:
            return TextEntryInsert(stored, selection, "\r\n", maxLength);
        case vk::C:
        case vk::Insert:
            if (shiftMask == CtrlMask) {
                clipboards.System.SetText(selected);
                clipboards.Internal = selected;
                return Unchanged(stored, true);
            }
            if (keyCode == vk::Insert && shiftMask == ShiftMask) {
                const std::string text = clipboards.System.Text();
                if (text.empty()) return Unchanged(stored, true);
                return TextEntryInsert(stored, selection, text, maxLength);
            }
            break;
        case vk::V:
            if (shiftMask == CtrlMask)
                return TextEntryInsert(stored, selection, clipboards.Internal, maxLength);
            break;
        default:
            break;
    }
    return Unchanged(stored, false);
}

TextEntryResult TextEntryKeyPress(const std::string& stored, TextSelection selection, int charCode,
                                  size_t maxLength) {
    selection = Clamped(stored, selection);
    if (charCode == 8) {
        if (selection.Length > 0) return Removed(stored, selection.Start, selection.Length, false);
        if (selection.Start > 0) return Removed(stored, selection.Start - 1, 1, false);
        return Unchanged(stored, false);
    }
    if (charCode < 32 || charCode > 255) return Unchanged(stored, true);
    TextEntryResult result =
        TextEntryInsert(stored, selection, std::string(1, static_cast<char>(charCode)), maxLength);
    // A typed character goes on to the box, which replaces its selection with it.
    if (!result.Refused) result.Consumed = false;
    return result;
}

}  // namespace tessaron
