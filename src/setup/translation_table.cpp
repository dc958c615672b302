#include "setup/translation_table.h"

#include "config/modes.h"
#include "config/name_tables.h"
#include "ports/text_translator.h"

namespace tessaron {

namespace {

std::string& CharacterTable(Configuration& config) {
    return config.TransferMode == TransferMode::DdeServer ? config.DdeTransTable : config.LogTransTable;
}
const std::string& CharacterTable(const Configuration& config) {
    return config.TransferMode == TransferMode::DdeServer ? config.DdeTransTable : config.LogTransTable;
}

std::string AsciiCode(unsigned char code) { return "ASCII " + std::to_string(code); }

bool IsPreInputWord(const std::string& entry) { return entry == "Ignore" || entry == "Void Record"; }

std::string WithoutLeadingBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

const Configuration& Defaults() {
    static const Configuration defaults;
    return defaults;
}

}  // namespace

TransTableView PreInputTableView() {
    return {TranslateText("Setup", "Pre-Input Character Translations"), TransTableKind::PreInput};
}

TransTableView PreTransferTableView(const Configuration& config) {
    if (config.TransferMode == TransferMode::LogToDisk)
        return {TranslateText("Setup", "Translation Table - Log To Disk Mode"), TransTableKind::Character};
    if (config.TransferMode == TransferMode::DdeServer)
        return {TranslateText("Setup", "Translation Table - DDE Server Mode"), TransTableKind::Character};
    return {TranslateText("Setup", "Translation Table - Keystroke Mode"), TransTableKind::Keystroke};
}

std::string TransTableEntryText(const Configuration& config, TransTableKind kind, int code) {
    const auto c = static_cast<size_t>(code & 0xFF);
    switch (kind) {
        case TransTableKind::Keystroke:
            return config.KeyTransTable[c];
        case TransTableKind::Character: {
            const std::string& table = CharacterTable(config);
            return AsciiCode(c < table.size() ? static_cast<unsigned char>(table[c]) : 0);
        }
        case TransTableKind::PreInput: {
            const std::string& entry = config.PreInputTable[c];
            if (IsPreInputWord(entry)) return entry;
            return AsciiCode(entry.empty() ? 0 : static_cast<unsigned char>(entry[0]));
        }
    }
    return {};
}

std::string TransTableLine(const Configuration& config, TransTableKind kind, int code) {
    return Names().AsciiRows[static_cast<size_t>(code & 0xFF)] + TransTableEntryText(config, kind, code);
}

std::array<std::string, 256> TransTableLines(const Configuration& config, TransTableKind kind) {
    std::array<std::string, 256> lines;
    for (int c = 0; c < 256; ++c) lines[static_cast<size_t>(c)] = TransTableLine(config, kind, c);
    return lines;
}

bool TranslateEntry(Configuration& config, TransTableKind kind, int code, const std::string& picked) {
    if (picked.empty()) return false;
    const auto c = static_cast<size_t>(code & 0xFF);
    switch (kind) {
        case TransTableKind::Keystroke:
            config.KeyTransTable[c] = picked;
            break;
        case TransTableKind::Character: {
            std::string& table = CharacterTable(config);
            if (table.size() < 256) table.resize(256, '\0');
            table[c] = picked[0];
            break;
        }
        case TransTableKind::PreInput:
            // One character, or the text of an extra line without its leading blanks.
            config.PreInputTable[c] = picked.size() == 1 ? picked : WithoutLeadingBlanks(picked);
            break;
    }
    config.ConfigChanged = true;
    return true;
}

void ResetTable(Configuration& config, TransTableKind kind) {
    switch (kind) {
        case TransTableKind::Keystroke:
            config.KeyTransTable = DefaultKeystrokeTable();
            break;
        case TransTableKind::Character:
            if (config.TransferMode == TransferMode::DdeServer)
                config.DdeTransTable = Defaults().DdeTransTable;
            else
                config.LogTransTable = Defaults().LogTransTable;
            break;
        case TransTableKind::PreInput:
            config.PreInputTable = Defaults().PreInputTable;
            break;
    }
    config.ConfigChanged = true;
}

TransTableBackup TransTableBackup::Of(const Configuration& config) {
    return {config.PreInputTable, config.KeyTransTable, config.DdeTransTable, config.LogTransTable,
            config.ConfigChanged};
}

void TransTableBackup::RestoreInto(Configuration& config) const {
    config.PreInputTable = PreInput;
    config.KeyTransTable = Keys;
    config.DdeTransTable = Dde;
    config.LogTransTable = Log;
    config.ConfigChanged = Changed;
}

}  // namespace tessaron
