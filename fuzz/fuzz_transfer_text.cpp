// Texts from outside that the transfer side reads: keystroke macros (record preamble,
// postambles, hot key strings), execute strings from other programs and the output-string
// arguments of their commands.
#include <cstdint>
#include <string_view>

#include "fakes/fake_keyboard_injector.h"
#include "transfer/dde/execute_string.h"
#include "transfer/dde/output_string.h"
#include "transfer/keystrokes/macro_parser.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FakeKeyboardInjector keyboard;
    KeyQueue queue;
    MacroParser parser(keyboard, queue);
    (void)parser.ParseMacro(text);
    (void)NormaliseExecuteString(text);
    (void)ParseOutputString(text);
    return 0;
}
