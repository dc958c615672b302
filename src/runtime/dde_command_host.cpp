#include "runtime/dde_command_host.h"

#include <algorithm>

#include "config/config_file.h"
#include "engine/format.h"
#include "serial/serial_driver.h"
#include "transfer/publish/record_json.h"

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
        [this](const std::string& command) { language_->Form_LinkExecute(command); },
        [this](std::string_view text) { app_.Serial().QueueOutput(text); });
    language_ = std::make_unique<CommandLanguage>(*this, server_, *links_, clipboard_);
    server_.SetExecuteHandler([this](const std::string& command) { return Execute(command); });
}

bool DataExchangeSession::Execute(const std::string& command) {
    return session_ != nullptr && language_->Form_LinkExecute(command) == ExecuteOutcome::Acknowledged;
}

DataExchangeSession::~DataExchangeSession() {
    if (session_ && attached_) {
        session_->RemoveParticipant(*this);
        session_->RemoveRecordObserver(*this);
    }
    links_->EndAll();
    server_.Stop();
}

void DataExchangeSession::Attach(RuntimeSession& session) {
    session_ = &session;
    attached_ = true;
    session.AddParticipant(*this);
    session.AddRecordObserver(*this);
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

void DataExchangeSession::RecordDelivered() { server_.CountRecord(IsoLocalTime(app_.Time().Now())); }

EditMenuState DataExchangeSession::MenuState() {
    return ComputeEditMenuState(!clipboard_.Link().empty(), app_.Config(), links_->Active(LinkKind::Command),
                                links_->Active(LinkKind::OutputBuffer));
}

void DataExchangeSession::InitialiseExecuteClient(RuntimeSession& session) {
    session_ = &session;  // the first hook of every activation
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

void DataExchangeSession::Unloaded(RuntimeSession&) {
    links_->EndAll();
    server_.Stop();
    if (!attached_) session_ = nullptr;
}

bool DataExchangeSession::Suspended() const { return session_ && session_->IsSuspended(); }
void DataExchangeSession::SuspendToggle() {
    if (session_) session_->SuspendToggle();
}
void DataExchangeSession::ResumeForOneRecord() {
    if (session_) session_->ResumeForOneRecord();
}
void DataExchangeSession::Reset() {
    if (session_) session_->Reset();
}
void DataExchangeSession::ClearFieldBoxes() {
    if (session_) session_->ClearFieldBoxes();
}
void DataExchangeSession::SetQuitCountdown(int16_t value) {
    if (session_) session_->SetQuitCountdown(value);
}
void DataExchangeSession::ShowNormalNoActivate() {
    if (session_) session_->View().ShowNormalNoActivate();
}
void DataExchangeSession::Minimize() {
    if (session_) session_->View().Minimize();
}

void DataExchangeSession::SetLine(ControlLine line, bool on) {
    app_.Serial().SetLine(line == ControlLine::Dtr ? SerialLine::Dtr : SerialLine::Rts, on);
}

int16_t DataExchangeSession::TimedOutputFlags() const { return session_ ? session_->Timed().Flags() : 0; }
void DataExchangeSession::ToggleTimedOutput() {
    if (session_) session_->ToggleTimedOutput();
}
void DataExchangeSession::ResetTimedOutputDue() {
    if (session_) session_->Timed().RestartTiming();
}
void DataExchangeSession::SetTimedOutputMenu(const std::string& caption, bool enabled) {
    if (session_) session_->SetTimedOutputMenu(caption, enabled);
}

std::string DataExchangeSession::FormatNow(const std::string& format) {
    return FormatDateTime(app_.Time().Now(), format, app_.Locale());
}

int DataExchangeSession::CheckConfigFile(const std::string& path) {
    return tessaron::CheckConfigFile(path, app_.Prompts());
}

// The window stays; the session is activated afresh with the new configuration. The topic
// stays what it was.
void DataExchangeSession::ReloadConfiguration(const std::string& path) {
    if (session_) session_->Reload(path);
}

}  // namespace tessaron
