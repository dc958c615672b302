#include "app/cli/start_line.h"

#include "config/modes.h"
#include "setup/port_settings_model.h"

namespace tessaron {

namespace {

template <size_t N>
std::string CaptionAt(const std::array<const char*, N>& captions, int index) {
    if (index >= 0 && index < static_cast<int>(N)) return captions[static_cast<size_t>(index)];
    return "(" + std::to_string(index) + ")";
}

std::string Destination(const Configuration& c, const std::string& busName, const std::string& through) {
    const std::string by = through.empty() ? "" : " through " + through;
    switch (StoredAs<TransferMode>(c.TransferMode)) {
        case TransferMode::SendKeystrokes:
            if (c.KeyAppSpecified && !c.KeyAppTitle.empty())
                return "Send Keystrokes to the window \"" + c.KeyAppTitle + "\"" + by;
            return "Send Keystrokes to the active window" + by;
        case TransferMode::DdeServer:
            if (busName.empty()) return "DDE Server, not on the session bus";
            return "DDE Server on the session bus as " + busName;
        case TransferMode::LogToDisk:
            return "Log To Disk to " + c.LogFileName;
    }
    return "transfer mode " + std::to_string(c.TransferMode);
}

}  // namespace

std::string AcquisitionStartLine(const Configuration& c, const std::string& portName,
                                 const std::string& devicePath, const std::string& busName,
                                 const std::string& keystrokesThrough) {
    return "started " + c.ConfigFileName + ": " + portName + " (" + devicePath + ") at " +
           CaptionAt(BaudCaptions, c.BaudRate) + "," + CaptionAt(ParityCaptions, c.Parity) + "," +
           CaptionAt(DataBitsCaptions, c.DataBits) + "," + CaptionAt(StopBitsCaptions, c.StopBits) +
           ", flow control " + CaptionAt(FlowControlCaptions, c.FlowControl) + "; " +
           Destination(c, busName, keystrokesThrough);
}

}  // namespace tessaron
