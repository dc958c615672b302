// The port settings dialog: connector, line settings, flow control and the driver's buffer
// sizes of the configuration; beside the connector list, the device that the chosen COM name
// stands for on this system, typed as a path or picked from the serial devices the system
// reports, and saved for the connector on OK.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gui/dialogs/setup_dialog.h"
#include "serial/adapter_match.h"
#include "setup/port_settings_model.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tessaron {

// One serial device as the system reports it.
struct DetectedDevice {
    std::string Path;
    std::string Description;
    std::string Manufacturer;
    std::string SerialNumber;
};

// The serial devices the system reports now: each adapter's stable /dev/serial/by-id name
// first (with its description and device node), then every device node.
std::vector<DetectedDevice> DevicesForPicker(const std::vector<SerialAdapter>& adapters);
// "/dev/ttyUSB0 - USB Serial (FTDI, A12345)"
std::string DeviceChoiceText(const DetectedDevice& device);

class PortSettingsDialog : public ModelDialog<PortSettingsModel> {
    Q_OBJECT
public:
    explicit PortSettingsDialog(Application& app, QWidget* parent = nullptr);

    // Tests list their own devices.
    void SetDeviceLister(std::function<std::vector<DetectedDevice>()> lister);

    // Puts the device picked in the device list into the Device box of the selected connector
    // (saved on OK).
    void OnUseDevice();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Opening: every group, box and the list from the configuration, the device list refreshed.
    void ShowModel(const PortSettingsModel& model) override;
    void ReadModel(PortSettingsModel& model) const override;
    // A refused device: its connector is selected, so the Device box shows it.
    QWidget* RefusedBox(const SetupOutcome& outcome) override;

private:
    void BuildControls();
    void SetTabOrder();
    void BufferChanged(QLineEdit* box);
    void ShowBufferMessage();
    void RefreshDeviceShown();
    void RefreshDeviceList();
    void DeviceEdited(const QString& text);

    Application& app_;
    std::function<std::vector<DetectedDevice>()> lister_;
    std::vector<DetectedDevice> devices_;

    QListWidget* portList_ = nullptr;
    std::vector<QRadioButton*> baud_, parity_, dataBits_, stopBits_, flowCtrl_;
    QLineEdit* buffSize_ = nullptr;
    QLineEdit* outBuffSize_ = nullptr;
    QLineEdit* portDevice_ = nullptr;
    QComboBox* deviceList_ = nullptr;
    QPushButton* useDeviceButton_ = nullptr;

    // The text of each buffer box before the latest key press.
    QString previousIn_, previousOut_;
    bool restoring_ = false;
    // The devices typed or picked since the dialog opened, by connector list position.
    std::map<int, std::string> devicesChosen_;
};

}  // namespace tessaron
