#include "runtime/trouble_notices.h"

#include <algorithm>

#include "ports/text_translator.h"

namespace tessaron {
namespace {

// Message texts break their lines with CR; a notification with "\n".
std::string Lines(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

}  // namespace

bool DesktopNotificationsEnabled(SettingsStore& settings) {
    return settings.GetSetting("Tessaron", "Notifications", "Enabled", "1") != "0";
}

void TroubleNotices::Tell(NoticeTopic topic, NoticeUrgency urgency, const std::string& summary,
                          const std::string& body) {
    notifier_.Notify(DesktopNotice{topic, urgency, summary, Lines(body)});
}

void TroubleNotices::PortStatusTold(PortState state, const std::string& brief, const std::string& line) {
    if (state == PortState::Lost && !deviceLost_) {
        deviceLost_ = true;
        Tell(NoticeTopic::Device, NoticeUrgency::Critical, brief, line);
    } else if (state == PortState::Open && deviceLost_) {
        deviceLost_ = false;
        Tell(NoticeTopic::Device, NoticeUrgency::Normal, brief, line);
    }
}

void TroubleNotices::LogFailed(const std::string& fileName, const std::string& description) {
    if (logFailing_) return;
    logFailing_ = true;
    Tell(NoticeTopic::LogFile, NoticeUrgency::Critical, TranslateText("Runtime", LogFailingSummary),
         fileName + "\n" + description);
}

void TroubleNotices::LogWritten(const std::string& fileName) {
    if (!logFailing_) return;
    logFailing_ = false;
    Tell(NoticeTopic::LogFile, NoticeUrgency::Normal, TranslateText("Runtime", LogWrittenSummary), fileName);
}

void TroubleNotices::KeystrokesFailed(const std::string& message) {
    if (keystrokesFailing_) return;
    keystrokesFailing_ = true;
    Tell(NoticeTopic::Keystrokes, NoticeUrgency::Critical, TranslateText("Runtime", KeystrokesFailingSummary),
         message);
}

}  // namespace tessaron
