#include "transfer/dde/dde_links.h"

#include "config/fill_in.h"
#include "ports/text_translator.h"
#include "transfer/dde/dde_names.h"

namespace tessaron {

namespace {

struct LinkMembers {
    std::string& Application;
    std::string& Topic;
    std::string& Item;
};

LinkMembers MembersOf(Configuration& config, LinkKind kind) {
    if (kind == LinkKind::Command) return {config.CmdLinkApp, config.CmdLinkTopic, config.CmdLinkItem};
    return {config.BufLinkApp, config.BufLinkTopic, config.BufLinkItem};
}

}  // namespace

EditMenuState ComputeEditMenuState(bool clipboardHasLinkAndText, const Configuration& config,
                                   bool commandLinkActive, bool bufferLinkActive) {
    EditMenuState state;
    state.PasteCommand = state.PasteBuffer = clipboardHasLinkAndText;
    state.RefreshCommand = !config.CmdLinkApp.empty() && !config.CmdLinkTopic.empty();
    state.RefreshBuffer = !config.BufLinkApp.empty() && !config.BufLinkTopic.empty();
    state.TerminateCommand = commandLinkActive;
    state.TerminateBuffer = bufferLinkActive;
    return state;
}

std::string StripTrailingCrLf(std::string text, bool strip) {
    if (strip && text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    return text;
}

DdeLinks::DdeLinks(Configuration& config, DataExchangeClient* client, UserPrompts& prompts,
                   CommandSink executeCommand, OutputSink queueOutput)
    : config_(config),
      client_(client),
      prompts_(prompts),
      execute_(std::move(executeCommand)),
      output_(std::move(queueOutput)),
      alive_(std::make_shared<bool>(true)) {}

DdeLinks::~DdeLinks() {
    *alive_ = false;
    EndAll();
}

void DdeLinks::Activate() {
    if (!config_.CmdLinkApp.empty() && !config_.CmdLinkTopic.empty() && config_.CmdLinkAuto)
        Establish(LinkKind::Command);
    if (!config_.BufLinkApp.empty() && !config_.BufLinkTopic.empty() && config_.BufLinkAuto)
        Establish(LinkKind::OutputBuffer);
}

void DdeLinks::Tick() {
    ReleaseBroken();
    if (command_.Requested) {
        Establish(LinkKind::Command);
        command_.Requested = false;
    }
    if (buffer_.Requested) {
        Establish(LinkKind::OutputBuffer);
        buffer_.Requested = false;
    }
}

void DdeLinks::PasteLink(LinkKind kind, const std::string& clipboardLink) {
    const LinkAddress address = ParseLinkText(clipboardLink);
    LinkMembers members = MembersOf(config_, kind);
    members.Application = address.Application;
    members.Topic = address.Topic;
    members.Item = address.Item;
    SlotOf(kind).Requested = true;
}

void DdeLinks::Refresh(LinkKind kind) { SlotOf(kind).Requested = true; }

void DdeLinks::Terminate(LinkKind kind) {
    Slot& slot = SlotOf(kind);
    slot.Link.reset();
    slot.Broken = false;
}

void DdeLinks::EndAll() {
    Terminate(LinkKind::Command);
    Terminate(LinkKind::OutputBuffer);
}

bool DdeLinks::Active(LinkKind kind) const {
    const Slot& slot = SlotOf(kind);
    return slot.Link != nullptr && !slot.Broken;
}

bool DdeLinks::Requested(LinkKind kind) const { return SlotOf(kind).Requested; }

bool DdeLinks::Establish(LinkKind kind) {
    LinkMembers members = MembersOf(config_, kind);
    if (members.Application.empty() || members.Topic.empty()) return false;
    Terminate(kind);

    std::weak_ptr<bool> alive = alive_;
    LinkCallbacks callbacks;
    if (kind == LinkKind::Command) {
        callbacks.Data = [this, alive](const std::string& text) {
            if (auto a = alive.lock(); a && *a) ArriveCommandData(text);
        };
        callbacks.Error = [this, alive] {
            if (auto a = alive.lock(); a && *a) OnCommandLinkError();
        };
    } else {
        callbacks.Data = [this, alive](const std::string& text) {
            if (auto a = alive.lock(); a && *a) ArriveBufferData(text);
        };
        callbacks.Error = [] {};
    }

    std::optional<EstablishedLink> link;
    if (client_) link = client_->Link(members.Application, members.Topic, members.Item, std::move(callbacks));
    if (!link || !link->Link) {
        Message message;
        message.Text = FillIn(
            kind == LinkKind::Command
                ? TranslateText("DataExchange", "Cannot Establish DDE Command Link With: %1,%2,%3")
                : TranslateText("DataExchange", "Cannot Establish DDE Output Buffer Link With: %1,%2,%3"),
            {members.Application, members.Topic, members.Item});
        message.Title = DdeApplicationName;
        prompts_.ShowMessage(message);
        return false;
    }
    SlotOf(kind).Link = std::move(link->Link);
    // The item's current text arrives at once, like any later change. Nothing of this
    // object is touched after it: the command may end or replace the link.
    if (kind == LinkKind::Command)
        ArriveCommandData(link->CurrentValue);
    else
        ArriveBufferData(link->CurrentValue);
    return true;
}

void DdeLinks::ArriveCommandData(const std::string& text) {
    if (!text.empty() && execute_) execute_(text);
}

void DdeLinks::ArriveBufferData(const std::string& text) {
    const std::string data = StripTrailingCrLf(text, config_.BufLinkStripCrLf);
    if (!data.empty() && output_) output_(data);
}

void DdeLinks::OnCommandLinkError() { command_.Broken = true; }

void DdeLinks::ReleaseBroken() {
    if (command_.Broken) Terminate(LinkKind::Command);
    if (buffer_.Broken) Terminate(LinkKind::OutputBuffer);
}

}  // namespace tessaron
