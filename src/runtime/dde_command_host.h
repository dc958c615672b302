// The data exchange of an activated session: the items follow the runtime window's boxes
// (a record observer of the session), executes and the command source link run the command
// language on the session, the client links are kept by the tick, and the execute client
// serves record delivery.
//
//   DataExchangeSession dde(app, {&busServer, &busClient, &clipboard, notice});
//   RuntimeSession session(app, windowView, {keys, &dde.ExecuteClient()});
//   dde.Attach(session);
//   session.Activate();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ports/clipboard.h"
#include "runtime/application.h"
#include "runtime/record_observer.h"
#include "runtime/runtime_session.h"
#include "runtime/runtime_view.h"
#include "transfer/dde/command_host.h"
#include "transfer/dde/command_language.h"
#include "transfer/dde/data_exchange.h"
#include "transfer/dde/dde_links.h"
#include "transfer/dde/dde_server.h"
#include "transfer/dde/execute_client.h"

namespace tessaron {

class DataExchangeSession : public SessionParticipant, public RecordObserver, public CommandHost {
public:
    struct Ports {
        DataExchangeServer* Server = nullptr;  // null: nobody outside reaches the items
        DataExchangeClient* Client = nullptr;  // null: links and the execute client never connect
        Clipboard* Clip = nullptr;             // null: copies go to a private clipboard
        // Told once when the items cannot be served (no session bus, name taken).
        std::function<void(const std::string& notice)> Notice;
    };

    DataExchangeSession(Application& app, const Ports& ports);
    ~DataExchangeSession() override;

    // Joins the session as participant and record observer: its hooks run from now on. Call
    // before session.Activate(). A session that gets this object with AddParticipant and
    // AddRecordObserver itself needs no Attach: the activation introduces it.
    void Attach(RuntimeSession& session);

    DdeServer& Server() { return server_; }
    DdeExecuteClient& ExecuteClient() { return executeClient_; }
    DdeLinks& Links() { return *links_; }
    CommandLanguage& Language() { return *language_; }
    // One execute string of the command language, as the server's Execute runs it (also for
    // other transports, such as a message broker); true is the acknowledgement. Refused while
    // no session has this object.
    bool Execute(const std::string& command);
    // For the Edit menu: both paste entries need a link on the clipboard.
    EditMenuState MenuState();

    // SessionParticipant.
    void InitialiseExecuteClient(RuntimeSession&) override;
    void SetServerTopic(RuntimeSession&, const std::string& topic) override;
    void EstablishAutomaticLinks(RuntimeSession&) override;
    void ServiceLinkRequests(RuntimeSession&) override;
    void QuitFromCommand(RuntimeSession&) override;
    void DisconnectExecuteClient(RuntimeSession&) override;
    void Unloaded(RuntimeSession&) override;

    // RecordObserver: the items follow the boxes.
    void BoxShown(RecordBox box, int field, const std::string& text) override;
    void RecordDelivered() override;
    void PortStateChanged(PortState state) override { server_.SetPortState(PortStateText(state)); }

    // CommandHost.
    Configuration& Config() override { return app_.Config(); }
    tessaron::ActivationMode ActivationMode() const override { return app_.Mode(); }
    bool Suspended() const override;
    void SuspendToggle() override;
    void ResumeForOneRecord() override;
    void Reset() override;
    void ClearFieldBoxes() override;
    void SetQuitCountdown(int16_t value) override;
    void ShowNormalNoActivate() override;
    void Minimize() override;
    void QueueOutput(std::string_view text) override { app_.Serial().QueueOutput(text); }
    std::size_t OutputQueueLength() const override { return app_.Serial().PendingOutput().size(); }
    void SetLine(ControlLine line, bool on) override;
    void PulseDTR() override { app_.Serial().PulseDTR(); }
    void SendBreak() override { app_.Serial().SendBreak(); }
    int16_t TimedOutputFlags() const override;
    void ToggleTimedOutput() override;
    void ResetTimedOutputDue() override;
    void SetTimedOutputMenu(const std::string& caption, bool enabled) override;
    void Beep() override { app_.Beeper().Beep(); }
    std::string FormatNow(const std::string& format) override;
    int CheckConfigFile(const std::string& path) override;
    void ReloadConfiguration(const std::string& path) override;

private:
    Application& app_;
    Ports ports_;
    std::unique_ptr<Clipboard> ownClipboard_;
    Clipboard& clipboard_;
    DdeServer server_;
    DdeExecuteClient executeClient_;
    std::unique_ptr<DdeLinks> links_;
    std::unique_ptr<CommandLanguage> language_;
    RuntimeSession* session_ = nullptr;
    bool attached_ = false;
    bool noticeGiven_ = false;
};

}  // namespace tessaron
