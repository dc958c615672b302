#include "config/config_writer.h"

#include <string_view>
#include <variant>

#include "config/config_file.h"
#include "config/file_layouts.h"

namespace tessaron {

namespace {

class Writer {
public:
    void Number(long long value) { out_ += NumberLine(value); }
    void Flag(bool value) { Number(value ? -1 : 0); }
    void Text(std::string_view text) {
        out_ += text;
        out_ += "\r\n";
    }
    void Code(unsigned char code) { Text(" " + std::to_string(code)); }
    void Raw(std::string_view bytes) { out_ += bytes; }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

bool IsPreInputWord(std::string_view entry) { return entry == "Ignore" || entry == "Void Record"; }

const std::string& TextOf(ConstMemberRef value) { return *std::get<const std::string*>(value); }

long long NumberOf(ConstMemberRef value) {
    if (auto* v = std::get_if<const int16_t*>(&value)) return **v;
    if (auto* v = std::get_if<const int32_t*>(&value)) return **v;
    return 0;
}

unsigned char FirstCode(const std::string& text) {
    return text.empty() ? 0 : static_cast<unsigned char>(text[0]);
}

void WriteSlot(Writer& w, const FileSlot& slot, const Configuration& c) {
    if (!slot.Member) return;
    const ConstMemberRef value = slot.Member->ConstAt(c, slot.Index);
    switch (slot.How) {
        case Stored::Line:
            if (auto* flag = std::get_if<const bool*>(&value))
                w.Flag(**flag);
            else if (auto* text = std::get_if<const std::string*>(&value))
                w.Text(**text);
            else
                w.Number(NumberOf(value));
            break;
        case Stored::CharCode:
            w.Number(FirstCode(TextOf(value)));
            break;
        case Stored::CodeLines: {
            const std::string& table = TextOf(value);
            for (size_t k = 0; k < 256; ++k)
                w.Number(k < table.size() ? static_cast<unsigned char>(table[k]) : 0);
            break;
        }
        case Stored::PreInput:
            if (IsPreInputWord(TextOf(value)))
                w.Text(TextOf(value));
            else
                w.Code(FirstCode(TextOf(value)));
            break;
        case Stored::Length:
            w.Number(static_cast<long long>(TextOf(value).size()));
            break;
        case Stored::Raw:
            w.Raw(TextOf(value));
            break;
        case Stored::Digits:
            w.Text(std::to_string(NumberOf(value)));
            break;
        case Stored::Counted:  // forms of the older formats, which are never written
        case Stored::FirstChar:
        case Stored::WholeLine:
        case Stored::Skipped:
        case Stored::Discarded:
            break;
    }
}

// The first slot stored in form `how` whose value the file cannot keep, as a sentence.
template <typename Check>
std::string FirstProblem(const Configuration& c, Stored how, Check problemOf) {
    for (const FileSlot& slot : LayoutOf(ConfigFormat::Current)) {
        if (slot.How != how || !slot.Member) continue;
        std::string problem =
            problemOf(slot.Member->ConstAt(c, slot.Index), slot.Member->Described(slot.Index));
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace

std::string NumberLine(long long value) {
    // The magnitude is formatted unsigned so that the most negative value is written right.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return (value < 0 ? "-" : " ") + std::to_string(magnitude) + " \r\n";
}

std::string FindUnstorableMember(const Configuration& c) {
    const auto counted = [](ConstMemberRef value, const std::string& name) -> std::string {
        const size_t size = TextOf(value).size();
        if (size <= MaxCountedLength) return {};
        return name + " holds " + std::to_string(size) + " characters; at most " +
               std::to_string(MaxCountedLength) + " can be saved.";
    };
    const auto oneLine = [](ConstMemberRef value, const std::string& name) -> std::string {
        const auto* text = std::get_if<const std::string*>(&value);
        if (!text || (*text)->find_first_of("\r\n") == std::string::npos) return {};
        return name + " holds a line break, which this value cannot keep in a file.";
    };
    // Only the delimiter's first character is stored (an old format may have kept a longer one).
    const auto oneCharacter = [](ConstMemberRef value, const std::string& name) -> std::string {
        return TextOf(value).empty() ? name + " is empty; it must be one character." : std::string();
    };
    const auto preInput = [](ConstMemberRef value, const std::string& name) -> std::string {
        const std::string& entry = TextOf(value);
        if (entry.size() == 1 || IsPreInputWord(entry)) return {};
        return name + " must be one character, \"Ignore\" or \"Void Record\".";
    };
    const auto codeTable = [](ConstMemberRef value, const std::string& name) -> std::string {
        return TextOf(value).size() == 256 ? std::string() : name + " must hold 256 characters.";
    };
    for (const std::string& problem :
         {FirstProblem(c, Stored::Raw, counted), FirstProblem(c, Stored::Line, oneLine),
          FirstProblem(c, Stored::CharCode, oneCharacter), FirstProblem(c, Stored::PreInput, preInput),
          FirstProblem(c, Stored::CodeLines, codeTable)})
        if (!problem.empty()) return problem;
    return {};
}

std::string FormatConfigFile(const Configuration& c) {
    Writer w;
    w.Text(HeaderCurrent);
    for (const FileSlot& slot : LayoutOf(ConfigFormat::Current)) WriteSlot(w, slot, c);
    return w.Take();
}

}  // namespace tessaron
