// Desktop notifications of trouble in an activated configuration: the device lost and back,
// the log file that cannot be written and can again, keystrokes that cannot reach their
// window. Each trouble is told once when it begins and once when it is over (the keystrokes:
// only when it begins), however many records it touches, so a station that fails for hours
// shows one notification, not one per record.
#pragma once

#include <string>

#include "ports/settings_store.h"
#include "ports/text_translator.h"
#include "transfer/delivery_ports.h"
#include "transfer/outlet.h"

namespace tessaron {

// What a notification is about: a later one of the same topic takes the place of the one
// before ("Reconnected" replaces "Device lost").
enum class NoticeTopic { Device, LogFile, Keystrokes };
enum class NoticeUrgency { Normal, Critical };

struct DesktopNotice {
    NoticeTopic Topic = NoticeTopic::Device;
    NoticeUrgency Urgency = NoticeUrgency::Normal;
    std::string Summary;  // one line (UTF-8 when valid, otherwise Windows-1252)
    std::string Body;     // lines separated by "\n"
};

// Port: the desktop's notifications. Notify must not wait for the desktop; where it shows no
// notifications, nothing happens.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual void Notify(const DesktopNotice& notice) = 0;
};

inline constexpr const char* LogFailingSummary = TESSARON_TEXT("Runtime", "The log file cannot be written");
inline constexpr const char* LogWrittenSummary = TESSARON_TEXT("Runtime", "The log file is written again");
inline constexpr const char* KeystrokesFailingSummary =
    TESSARON_TEXT("Runtime", "Keystrokes cannot reach the target");

// The per-user setting `Enabled` (application "Tessaron", section "Notifications"): on
// unless it is "0".
bool DesktopNotificationsEnabled(SettingsStore& settings);

// An outlet of the session (the device's status) and delivery's trouble listener (the log file
// and the keystrokes).
class TroubleNotices : public RecordOutlet, public DeliveryTrouble {
public:
    explicit TroubleNotices(DesktopNotifier& notifier) : notifier_(notifier) {}

    // RecordOutlet.
    void PortStatusTold(PortState state, const std::string& brief, const std::string& line) override;

    // DeliveryTrouble.
    void LogFailed(const std::string& fileName, const std::string& description) override;
    void LogWritten(const std::string& fileName) override;
    void KeystrokesFailed(const std::string& message) override;
    void KeystrokesTyped() override { keystrokesFailing_ = false; }

private:
    void Tell(NoticeTopic topic, NoticeUrgency urgency, const std::string& summary, const std::string& body);

    DesktopNotifier& notifier_;
    bool deviceLost_ = false;
    bool logFailing_ = false;
    bool keystrokesFailing_ = false;
};

}  // namespace tessaron
