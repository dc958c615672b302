// The port settings dialog's model: the captions of its option groups, the buffer-size boxes
// (typing filter, the range check while typing and on OK), the devices chosen for connectors,
// and what the dialog loads from and commits into the configuration and the COM map.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "config/configuration.h"
#include "ports/text_translator.h"
#include "setup/setup_outcome.h"

namespace tessaron {

class ComPortMap;

inline constexpr int PortCount = 255;  // COM1..COM255
inline constexpr std::array<const char*, 14> BaudCaptions = {"110",   "300",    "600",    "1200",  "2400",
                                                             "4800",  "9600",   "14400",  "19200", "38400",
                                                             "57600", "115200", "128000", "256000"};
// The option captions are shown through TranslateText("Setup", ...); the baud rates are numbers.
inline constexpr std::array<const char*, 5> ParityCaptions = {
    TESSARON_TEXT("Setup", "None"), TESSARON_TEXT("Setup", "Odd"), TESSARON_TEXT("Setup", "Even"),
    TESSARON_TEXT("Setup", "Mark"), TESSARON_TEXT("Setup", "Space")};
inline constexpr std::array<const char*, 4> DataBitsCaptions = {
    TESSARON_TEXT("Setup", "Five"), TESSARON_TEXT("Setup", "Six"), TESSARON_TEXT("Setup", "Seven"),
    TESSARON_TEXT("Setup", "Eight")};
inline constexpr std::array<const char*, 3> StopBitsCaptions = {"1", TESSARON_TEXT("Setup", "1.5"), "2"};
inline constexpr std::array<const char*, 4> FlowControlCaptions = {
    TESSARON_TEXT("Setup", "None"), TESSARON_TEXT("Setup", "Xon/Xoff"), TESSARON_TEXT("Setup", "Hardware"),
    TESSARON_TEXT("Setup", "Opto-RS")};

inline constexpr int32_t MinBufferSize = 128;
inline constexpr int32_t MaxBufferSize = 131072;
inline constexpr const char* BufferSizeMessage =
    TESSARON_TEXT("Setup", "Buffer Size Must Be Between 128 and 131072");
inline constexpr const char* InvalidInputTitle = TESSARON_TEXT("Setup", "Invalid Input");
// Where the caret goes after a too large entry has been undone.
inline constexpr int BufferCaretAfterUndo = 5;

// Typing in a buffer box: only the digits and backspace (code 8) are taken.
bool IsBufferSizeKey(int characterCode);
// The number a buffer box holds: its leading digits (0 for an empty box). Saturates far
// above the allowed range instead of overflowing.
double BufferBoxValue(std::string_view text);
// The check made on every change of a buffer box.
bool BufferSizeTooLarge(std::string_view text);
bool BufferSizeInRange(std::string_view text);

// What the dialog shows when OK is pressed. A group without a selected option is nullopt.
struct PortSettingsChoice {
    int ComPort = 0;  // list position
    std::optional<int> Baud, Parity, DataBits, StopBits, FlowControl;
    std::string InBufferText, OutBufferText;
};

enum class PortSettingsOutcome { Stored, InBufferInvalid, OutBufferInvalid };

// OK: the input buffer size is stored before the output buffer size is checked, so a valid
// input size is kept even when the output size is refused; the options and the port are
// stored only when both sizes are valid. Every changed member marks the configuration changed.
PortSettingsOutcome CommitPortSettings(Configuration& config, const PortSettingsChoice& choice);

// The dialog's boxes: loaded from the configuration, committed on OK. A ComPort below 0 (no
// connector selected) keeps the configured port.
//
// Devices: the device path typed or picked for a connector (by list position), kept until OK.
// OK first checks each one that differs from what the connector stands for now and from its
// default (a refusal
// changes nothing and names the connector in RefusedConnector), then commits the settings and
// only then saves the devices in the user's COM map; an empty path, or the connector's default
// device, gives the connector its default again. Cancel leaves the map as it was.
struct PortSettingsModel {
    PortSettingsChoice Boxes;
    std::map<int, std::string> Devices;
    ComPortMap* PortMap = nullptr;  // where the devices go; none: they are dropped
    int RefusedConnector = -1;

    void Load(const Configuration& config);
    SetupOutcome Commit(Configuration& config);

private:
    SetupOutcome CheckDevices();
    void SaveDevices();
};

// "Port Analyze - COM1:9600,Even,Seven,1" for the configured port settings.
std::string AnalyzerCaption(const Configuration& config);

}  // namespace tessaron
