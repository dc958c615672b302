#include "runtime/data_exchange_session.h"

#include <algorithm>

namespace tessaron {

namespace {

class MemoryClipboard : public Clipboard {
public:
    std::string Text() override { return text_; }
    void SetText(const std::string& text) override {
        text_ = text;
        link_.clear();
    }
    std::string Link() override { return link_; }
    void SetTextAndLink(const std::string& text, const std::string& link) override {
        text_ = text;
        link_ = link;
    }

private:
    std::string text_, link_;
};

Clipboard& ClipboardOf(const DataExchangeSession::Ports& ports, std::unique_ptr<Clipboard>& own) {
    if (ports.Clip) return *ports.Clip;
    own = std::make_unique<MemoryClipboard>();
    return *own;
}

}  // namespace

DataExchangeSession::DataExchangeSession(Application& app, const Ports& ports)
    : app_(app),
      ports_(ports),
      clipboard_(ClipboardOf(ports, ownClipboard_)),
      server_(ports.Server),
      executeClient_(ports.Client) {
    links_ = std::make_unique<DdeLinks>(
        app_.Config(), ports_.Client, app_.Prompts(),
        [this](const std::string& command) { Execute(command); },
        [this](std::string_view text) { app_.Serial().QueueOutput(text); });
    server_.SetExecuteHandler([this](const std::string& command) { return Execute(command); });
}

bool DataExchangeSession::Execute(const std::string& command) {
    return session_ != nullptr && language_->Run(command) == ExecuteOutcome::Acknowledged;
}

DataExchangeSession::~DataExchangeSession() {
    if (session_ && attached_) {
        session_->RemoveParticipant(*this);
        session_->RemoveOutlet(*this);
    }
    links_->EndAll();
    server_.Stop();
}

void DataExchangeSession::Join(RuntimeSession& session) {
    if (session_ == &session) return;
    session_ = &session;
    language_ = std::make_unique<CommandLanguage>(session, server_, *links_, clipboard_);
}

void DataExchangeSession::Attach(RuntimeSession& session) {
    Join(session);
    attached_ = true;
    session.AddParticipant(*this);
    session.AddOutlet(*this);
}

void DataExchangeSession::BoxShown(RecordBox box, int field, const std::string& text) {
    switch (box) {
        case RecordBox::Field:
            server_.SetField(field, text);
            break;
        case RecordBox::RecordNumber:
            server_.SetRecordNumber(text);
            break;
        case RecordBox::DateTime:
            server_.SetDateTime(text);
            break;
    }
}

void DataExchangeSession::RecordDelivered(const DeliveredRecord& record) { server_.CountRecord(record.Time); }

EditMenuState DataExchangeSession::MenuState() {
    return ComputeEditMenuState(!clipboard_.Link().empty(), app_.Config(), links_->Active(LinkKind::Command),
                                links_->Active(LinkKind::OutputBuffer));
}

void DataExchangeSession::InitialiseExecuteClient(RuntimeSession& session) {
    Join(session);  // the first hook of every activation
    executeClient_.DdeInit();
}

void DataExchangeSession::SetServerTopic(RuntimeSession&, const std::string& topic) {
    server_.SetFieldCount(std::clamp<int>(app_.Config().NumFields, 0, Configuration::MaxFields));
    const ExchangeOpenResult result = server_.Start(topic);
    if (!result.Ok && !noticeGiven_ && ports_.Notice) {
        noticeGiven_ = true;
        ports_.Notice("data exchange is not available, other programs cannot reach topic " + server_.Topic() +
                      ": " + result.Error);
    }
}

void DataExchangeSession::EstablishAutomaticLinks(RuntimeSession&) { links_->Activate(); }

void DataExchangeSession::ServiceLinkRequests(RuntimeSession&) { links_->Tick(); }

void DataExchangeSession::QuitFromCommand(RuntimeSession&) { server_.Stop(); }

void DataExchangeSession::DisconnectExecuteClient(RuntimeSession&) {
    executeClient_.DdeDisconnectTarget();
    executeClient_.DdeUninit();
}

// A session that was only introduced by its activation is forgotten; the language stays
// until the next one (a command may be running it now).
void DataExchangeSession::Unloaded(RuntimeSession&) {
    links_->EndAll();
    server_.Stop();
    if (!attached_) session_ = nullptr;
}

}  // namespace tessaron
