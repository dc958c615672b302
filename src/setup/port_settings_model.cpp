#include "setup/port_settings_model.h"

#include "config/fill_in.h"
#include "ports/text_translator.h"
#include "serial/com_port_map.h"
#include "setup/device_path_check.h"

namespace tessaron {

bool IsBufferSizeKey(int c) { return c == 8 || (c >= '0' && c <= '9'); }

double BufferBoxValue(std::string_view text) {
    double value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        if (value < 1e12) value = value * 10 + (c - '0');
    }
    return value;
}

bool BufferSizeTooLarge(std::string_view text) { return BufferBoxValue(text) > MaxBufferSize; }

bool BufferSizeInRange(std::string_view text) {
    const double v = BufferBoxValue(text);
    return v >= MinBufferSize && v <= MaxBufferSize;
}

namespace {

template <typename T>
void Store(Configuration& config, T& member, T value) {
    if (member != value) config.ConfigChanged = true;
    member = value;
}

void StoreOption(Configuration& config, int16_t& member, const std::optional<int>& chosen) {
    if (chosen) Store(config, member, static_cast<int16_t>(*chosen));
}

template <size_t N>
const char* CaptionAt(const std::array<const char*, N>& captions, int index) {
    return index >= 0 && index < static_cast<int>(N) ? captions[static_cast<size_t>(index)] : "";
}

}  // namespace

PortSettingsOutcome CommitPortSettings(Configuration& config, const PortSettingsChoice& choice) {
    if (!BufferSizeInRange(choice.InBufferText)) return PortSettingsOutcome::InBufferInvalid;
    Store(config, config.InBufferSize, static_cast<int32_t>(BufferBoxValue(choice.InBufferText)));
    if (!BufferSizeInRange(choice.OutBufferText)) return PortSettingsOutcome::OutBufferInvalid;
    Store(config, config.OutBufferSize, static_cast<int32_t>(BufferBoxValue(choice.OutBufferText)));

    StoreOption(config, config.BaudRate, choice.Baud);
    StoreOption(config, config.Parity, choice.Parity);
    StoreOption(config, config.DataBits, choice.DataBits);
    StoreOption(config, config.FlowControl, choice.FlowControl);
    StoreOption(config, config.StopBits, choice.StopBits);
    Store(config, config.ComPort, static_cast<int16_t>(choice.ComPort));
    return PortSettingsOutcome::Stored;
}

void PortSettingsModel::Load(const Configuration& c) {
    Devices.clear();
    RefusedConnector = -1;
    Boxes.ComPort = c.ComPort;
    Boxes.Baud = c.BaudRate;
    Boxes.Parity = c.Parity;
    Boxes.DataBits = c.DataBits;
    Boxes.StopBits = c.StopBits;
    Boxes.FlowControl = c.FlowControl;
    Boxes.InBufferText = std::to_string(c.InBufferSize);
    Boxes.OutBufferText = std::to_string(c.OutBufferSize);
}

SetupOutcome PortSettingsModel::CheckDevices() {
    RefusedConnector = -1;
    if (!PortMap) return SetupOutcome::Accepted();
    for (const auto& [row, path] : Devices) {
        if (path.empty() || path == PortMap->DevicePath(PortNameFor(row)) ||
            path == DefaultDevicePath(row + 1))
            continue;
        const std::string problem = DevicePathProblem(path);
        if (problem.empty()) continue;
        RefusedConnector = row;
        return SetupOutcome::Refused(problem, TranslateText("Setup", InvalidDeviceTitle),
                                     MessageIcon::Exclamation, "PortDevice", true);
    }
    return SetupOutcome::Accepted();
}

void PortSettingsModel::SaveDevices() {
    if (!PortMap) return;
    for (const auto& [row, path] : Devices) {
        const std::string name = PortNameFor(row);
        if (path == PortMap->DevicePath(name)) continue;
        const int number = row + 1;
        PortMap->SaveUserMapping(number, path == DefaultDevicePath(number) ? std::string() : path);
    }
    Devices.clear();
}

SetupOutcome PortSettingsModel::Commit(Configuration& config) {
    if (SetupOutcome refused = CheckDevices(); !refused.Stored) return refused;
    PortSettingsChoice choice = Boxes;
    if (choice.ComPort < 0) choice.ComPort = config.ComPort;
    switch (CommitPortSettings(config, choice)) {
        case PortSettingsOutcome::Stored:
            break;
        case PortSettingsOutcome::InBufferInvalid:
            return SetupOutcome::Refused(TranslateText("Setup", BufferSizeMessage),
                                         TranslateText("Setup", InvalidInputTitle), MessageIcon::Exclamation,
                                         "BuffSize");
        case PortSettingsOutcome::OutBufferInvalid:
            return SetupOutcome::Refused(TranslateText("Setup", BufferSizeMessage),
                                         TranslateText("Setup", InvalidInputTitle), MessageIcon::Exclamation,
                                         "OutBuffSize");
    }
    SaveDevices();
    return SetupOutcome::Accepted();
}

std::string AnalyzerCaption(const Configuration& config) {
    const auto shown = [](const char* caption) { return TranslateText("Setup", caption); };
    return FillIn(
        TranslateText("Setup", "Port Analyze - %1:%2,%3,%4,%5"),
        {PortNameFor(config.ComPort), CaptionAt(BaudCaptions, config.BaudRate),
         shown(CaptionAt(ParityCaptions, config.Parity)), shown(CaptionAt(DataBitsCaptions, config.DataBits)),
         shown(CaptionAt(StopBitsCaptions, config.StopBits))});
}

}  // namespace tessaron
