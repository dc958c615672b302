// The translation table editor without widgets: which table an open operation shows, the
// 256 line texts, Translate with a picked keystroke or chart character, and Reset All.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "config/configuration.h"

namespace tessaron {

// Which table the editor is editing; the numbers are those of the setup window's state.
enum class TransTableKind : int16_t {
    Keystroke = 0,  // KeyTransTable
    Character = 1,  // DdeTransTable in DDE Server mode, LogTransTable otherwise
    PreInput = 2,   // PreInputTable
};

struct TransTableView {
    std::string Caption;
    TransTableKind Kind = TransTableKind::PreInput;
};

// "Pre-&Input Character Translations...": the pre-input table.
TransTableView PreInputTableView();
// "Pre-&Transfer Character Translations...": the table of the current transfer mode.
TransTableView PreTransferTableView(const Configuration& config);

// The last column of line `code`: "ASCII" and the code of the translation with a leading
// blank ("ASCII 65"), the word "Ignore" or "Void Record" of a pre-input entry, or the
// keystroke entry itself.
std::string TransTableEntryText(const Configuration& config, TransTableKind kind, int code);
// The whole line: the ASCII chart row of the code followed by its entry text.
std::string TransTableLine(const Configuration& config, TransTableKind kind, int code);
std::array<std::string, 256> TransTableLines(const Configuration& config, TransTableKind kind);

// Translate line `code` with what the picker (Keystroke) or the chart (the other kinds)
// returned: the picked keystroke, one character, or " Ignore" / " Void Record" (stored without
// the leading blank). An empty result is a cancel and changes nothing. Returns whether the
// table changed (and so the line must be rewritten); marks the configuration changed.
bool TranslateEntry(Configuration& config, TransTableKind kind, int code, const std::string& picked);

// The editor changes the tables at once: the four tables as it found them when it opened, so
// that its Cancel puts them back (ConfigChanged too).
struct TransTableBackup {
    decltype(Configuration::PreInputTable) PreInput{};
    decltype(Configuration::KeyTransTable) Keys{};
    std::string Dde;
    std::string Log;
    bool Changed = false;

    static TransTableBackup Of(const Configuration& config);
    void RestoreInto(Configuration& config) const;
};

// Reset All: only the table being shown gets its default (in DDE Server mode the disk
// table stays as it is, and the other way round); marks the configuration changed.
void ResetTable(Configuration& config, TransTableKind kind);

}  // namespace tessaron
