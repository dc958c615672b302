#include "engine/record_transfer_table.h"
#include "config/modes.h"

namespace tessaron {

namespace {

// Character c + 1 of a 256-character table (counting from 1); empty past its end.
std::string CharacterOf(const std::string& table, size_t c) {
    return c < table.size() ? std::string(1, table[c]) : std::string();
}

}  // namespace

TransferTable BuildTransferTable(const Configuration& config) {
    TransferTable table;
    for (size_t c = 0; c < table.size(); ++c) {
        switch (StoredAs<TransferMode>(config.TransferMode)) {
            case TransferMode::DdeServer:
                table[c] = CharacterOf(config.DdeTransTable, c);
                break;
            case TransferMode::SendKeystrokes:
                table[c] = config.KeyTransTable[c] == "NUL" ? std::string(1, '\0') : config.KeyTransTable[c];
                break;
            default:
                table[c] = CharacterOf(config.LogTransTable, c);
                break;
        }
    }
    return table;
}

}  // namespace tessaron
