// The paste-link text from the clipboard ("App|Topic!Item"), split into its parts and pasted
// into both client links of a session.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fakes/fake_data_exchange.h"
#include "fakes/fake_user_prompts.h"
#include "transfer/dde/dde_links.h"
#include "transfer/dde/dde_names.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string link(reinterpret_cast<const char*>(data), size);
    const LinkAddress address = ParseLinkText(link);
    if (address.Application.size() + address.Topic.size() + address.Item.size() > link.size()) std::abort();
    // A link text the server builds reads back as its parts.
    if (address.Topic.find_first_of("|!") == std::string::npos) {
        const LinkAddress back = ParseLinkText(ServerLinkText(address.Topic, address.Item));
        if (back.Topic != address.Topic || back.Item != address.Item ||
            back.Application != DdeApplicationName)
            std::abort();
    }

    Configuration config;
    FakeDataExchangeClient client;
    client.Servers[address.Application + "|" + address.Topic][address.Item] = "{BEEP}";
    FakeUserPrompts prompts;
    DdeLinks links(
        config, &client, prompts, [](const std::string&) {}, [](std::string_view) {});
    links.PasteLink(LinkKind::Command, link);
    links.PasteLink(LinkKind::OutputBuffer, link);
    links.Tick();
    links.Refresh(LinkKind::Command);
    links.Terminate(LinkKind::OutputBuffer);
    links.EndAll();
    return 0;
}
