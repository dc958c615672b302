#include "transfer/dde/output_string.h"

namespace tessaron {

namespace {

// Only the low 8 bits of the number count, so the digits can be folded as they come.
void Emit(std::string& pending, std::string& out) {
    if (pending.empty()) return;
    unsigned value = 0;
    for (char d : pending) value = (value * 10 + static_cast<unsigned>(d - '0')) & 0xFFu;
    out.push_back(static_cast<char>(value));
    pending.clear();
}

}  // namespace

std::string ParseOutputString(std::string_view args) {
    std::string out, pending;
    bool quoted = false;
    for (char c : args) {
        if (c == '\'') {
            quoted = !quoted;
            if (quoted) Emit(pending, out);
        } else if (quoted) {
            out.push_back(c);
        } else if (c >= '0' && c <= '9') {
            pending.push_back(c);
        } else {
            Emit(pending, out);
        }
    }
    Emit(pending, out);
    return out;
}

}  // namespace tessaron
