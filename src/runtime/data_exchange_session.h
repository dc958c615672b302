// The data exchange of an activated session: the items follow the runtime window's boxes
// (an outlet of the session), executes and the command source link run the command language
// on the session (its CommandHost), the client links are kept by the tick, and the execute
// client serves record delivery.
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
#include "runtime/runtime_session.h"
#include "transfer/dde/command_language.h"
#include "transfer/dde/data_exchange.h"
#include "transfer/dde/dde_links.h"
#include "transfer/dde/dde_server.h"
#include "transfer/dde/execute_client.h"
#include "transfer/outlet.h"

namespace tessaron {

class DataExchangeSession : public SessionParticipant, public RecordOutlet {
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

    // Joins the session as participant and outlet: its hooks run from now on. Call before
    // session.Activate(). A session that gets this object with AddParticipant and AddOutlet
    // itself needs no Attach: the activation introduces it.
    void Attach(RuntimeSession& session);

    DdeServer& Server() { return server_; }
    DdeExecuteClient& ExecuteClient() { return executeClient_; }
    DdeLinks& Links() { return *links_; }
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

    // RecordOutlet: the items follow the boxes, the records and the port.
    void BoxShown(RecordBox box, int field, const std::string& text) override;
    void RecordDelivered(const DeliveredRecord& record) override;
    void PortStateChanged(PortState state) override { server_.SetPortState(PortStateText(state)); }
    // The field and record number items are kept while other programs can reach them (the
    // server has its name on the bus, or the desktop's window shows the boxes anyway).
    bool HearsBoxes() const override { return server_.Serving(); }

private:
    // The command language on this session from now on.
    void Join(RuntimeSession& session);

    Application& app_;
    Ports ports_;
    std::unique_ptr<Clipboard> ownClipboard_;
    Clipboard& clipboard_;
    DdeServer server_;
    DdeExecuteClient executeClient_;
    std::unique_ptr<DdeLinks> links_;
    std::unique_ptr<CommandLanguage> language_;  // on session_; none before the first session
    RuntimeSession* session_ = nullptr;
    bool attached_ = false;
    bool noticeGiven_ = false;
};

}  // namespace tessaron
