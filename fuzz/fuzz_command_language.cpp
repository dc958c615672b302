// The command language as another program's execute reaches it: each line of the input is one
// execute string, run in order against one session, so that commands see what earlier ones
// changed (timer string, interval, links, strip flag). The first byte picks the activation mode
// and the clipboard's link text. Dates are formatted by the real formatter.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/format.h"
#include "fakes/fake_clipboard.h"
#include "fakes/fake_command_host.h"
#include "fakes/fake_data_exchange.h"
#include "fakes/fake_user_prompts.h"
#include "transfer/dde/command_language.h"

using namespace tessaron;

namespace {

class FormattingHost : public FakeCommandHost {
public:
    std::string FormatNow(const std::string& format) override {
        return FormatDateTime(LocalDateTime{2024, 2, 29, 13, 5, 9, 250}, format, FormatLocale{});
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t control = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

    FormattingHost host;
    host.Mode = control % 4;
    host.Flags = static_cast<int16_t>((control >> 2) & 0x0D);
    host.Config().NumFields = 3;
    host.Config().StringCaption[1] = "First";
    host.Config().StringText[1] = "one";
    host.FilePorts["ok.qr3"] = 0;
    FakeDataExchangeServer transport;
    FakeDataExchangeClient client;
    client.Servers["App|Topic"]["Item"] = "{BEEP}";
    FakeUserPrompts prompts;
    FakeClipboard clipboard;
    if (control & 0x40) clipboard.SetTextAndLink("x", "App|Topic!Item");
    DdeServer server(&transport);
    server.SetFieldCount(3);
    server.Start("COM1");
    DdeLinks links(
        host.Config(), &client, prompts, [](const std::string&) {},
        [&host](std::string_view t) { host.QueueOutput(t); });
    CommandLanguage language(host, server, links, clipboard);

    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string command(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        (void)language.Run(command);
        links.Tick();
        // Keep the queue from growing without bound over many {SEND( lines.
        if (host.Queue.size() > (1u << 20)) host.Queue.clear();
    }
    links.EndAll();
    return 0;
}
