// The two client links of the runtime: the command source link (its data is executed as
// commands) and the output buffer link (its data goes to the serial output queue).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/configuration.h"
#include "ports/user_prompts.h"
#include "transfer/dde/data_exchange.h"

namespace tessaron {

enum class LinkKind { Command, OutputBuffer };

// Enabled entries of the runtime window's Edit menu.
struct EditMenuState {
    bool PasteCommand = false, PasteBuffer = false;
    bool RefreshCommand = false, RefreshBuffer = false;
    bool TerminateCommand = false, TerminateBuffer = false;
};

EditMenuState ComputeEditMenuState(bool clipboardHasLinkAndText, const Configuration& config,
                                   bool commandLinkActive, bool bufferLinkActive);

// Output buffer data: drops one trailing CR LF when stripping is on.
std::string StripTrailingCrLf(std::string text, bool strip);

class DdeLinks {
public:
    using CommandSink = std::function<void(const std::string& command)>;
    using OutputSink = std::function<void(std::string_view text)>;

    // client may be null (no bus): establishing then fails with the usual message.
    DdeLinks(Configuration& config, DataExchangeClient* client, UserPrompts& prompts,
             CommandSink executeCommand, OutputSink queueOutput);
    ~DdeLinks();

    // At activation: establishes each link whose application and topic are set and whose
    // auto flag is on.
    void Activate();
    // Start of every tick: establishes the links whose request flag is set, and clears it.
    void Tick();
    // Paste: stores the clipboard's link text into the link's members and requests it.
    void PasteLink(LinkKind kind, const std::string& clipboardLink);
    void Refresh(LinkKind kind);
    void Terminate(LinkKind kind);
    // Ends both links (end of the activation).
    void EndAll();

    bool Active(LinkKind kind) const;
    bool Requested(LinkKind kind) const;
    // Establishes now (the tick and the activation call this). False when it failed.
    bool Establish(LinkKind kind);

    // What arrives on a link (also called by the links' own callbacks).
    void ArriveCommandData(const std::string& text);
    void ArriveBufferData(const std::string& text);

private:
    struct Slot {
        std::unique_ptr<DataExchangeLink> Link;
        bool Requested = false;
        bool Broken = false;  // broke; released at the next safe point
    };
    Slot& SlotOf(LinkKind kind) { return kind == LinkKind::Command ? command_ : buffer_; }
    const Slot& SlotOf(LinkKind kind) const { return kind == LinkKind::Command ? command_ : buffer_; }
    void ReleaseBroken();
    void OnCommandLinkError();

    Configuration& config_;
    DataExchangeClient* client_;
    UserPrompts& prompts_;
    CommandSink execute_;
    OutputSink output_;
    Slot command_, buffer_;
    std::shared_ptr<bool> alive_;
};

}  // namespace tessaron
