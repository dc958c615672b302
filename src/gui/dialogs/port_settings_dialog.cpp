#include "gui/dialogs/port_settings_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/widgets/named_label.h"
#include "platform/qt/qt_byte_text.h"
#include "ports/text_translator.h"
#include "serial/com_port_map.h"

namespace tessaron {

std::vector<DetectedDevice> DevicesForPicker(const std::vector<SerialAdapter>& adapters) {
    std::vector<DetectedDevice> devices;
    // The stable names first: a map to one of them survives replugging and reboots.
    for (const SerialAdapter& a : adapters)
        if (!a.StablePath.empty())
            devices.push_back({a.StablePath, a.Description.empty() ? a.Path : a.Description + ", " + a.Path,
                               a.Manufacturer, a.SerialNumber});
    for (const SerialAdapter& a : adapters)
        devices.push_back({a.Path, a.Description, a.Manufacturer, a.SerialNumber});
    return devices;
}

std::string DeviceChoiceText(const DetectedDevice& d) {
    std::string details;
    for (const std::string* part : {&d.Manufacturer, &d.SerialNumber})
        if (!part->empty()) details += (details.empty() ? "" : ", ") + *part;
    std::string text = d.Path;
    if (!d.Description.empty()) text += " - " + d.Description;
    if (!details.empty()) text += (d.Description.empty() ? " - (" : " (") + details + ")";
    return text;
}

namespace {

// Tab reaches a group once, at its selected option (the first when none is); the arrow keys
// move the selection within the group. So the focus always rests on the selected option and
// Space never changes a setting.
void KeepOneTabStop(const std::vector<QRadioButton*>& options) {
    const auto refresh = [options] {
        bool anyChecked = false;
        for (QRadioButton* option : options) anyChecked = anyChecked || option->isChecked();
        for (size_t i = 0; i < options.size(); ++i) {
            const bool stop = options[i]->isChecked() || (!anyChecked && i == 0);
            options[i]->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QRadioButton* option : options) QObject::connect(option, &QRadioButton::toggled, option, refresh);
    refresh();
}

template <size_t N>
std::vector<QRadioButton*> AddOptions(QGroupBox* frame, const char* name,
                                      const std::array<const char*, N>& captions, int columns) {
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(2);
    std::vector<QRadioButton*> options;
    const int rows = static_cast<int>((N + columns - 1) / columns);
    for (size_t i = 0; i < N; ++i) {
        auto* option = new QRadioButton(TextToQString(TranslateText("Setup", captions[i])), frame);
        option->setObjectName(QString("%1%2").arg(name).arg(i));
        grid->addWidget(option, static_cast<int>(i) % rows, static_cast<int>(i) / rows);
        options.push_back(option);
    }
    KeepOneTabStop(options);
    return options;
}

// Selects option `index`; none at all when the index is outside the group.
void SelectOption(const std::vector<QRadioButton*>& options, int index) {
    for (QRadioButton* option : options) option->setAutoExclusive(false);
    for (size_t i = 0; i < options.size(); ++i) options[i]->setChecked(static_cast<int>(i) == index);
    for (QRadioButton* option : options) option->setAutoExclusive(true);
}

// A key that types a character into the box (Backspace included). Enter, Esc, Tab, the arrows
// and Ctrl or Alt combinations are the dialog's and the box's own keys and pass untouched.
bool TypesACharacter(const QKeyEvent& key) {
    if (key.text().isEmpty() ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const char16_t c = key.text().at(0).unicode();
    return c == '\b' || (c >= 0x20 && c != 0x7f);
}

// The first selected option from index 0 up.
std::optional<int> SelectedOption(const std::vector<QRadioButton*>& options) {
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace

PortSettingsDialog::PortSettingsDialog(Application& app, QWidget* parent)
    : ModelDialog(app, parent, "PortSetup", tr("Tessaron Serial Port Settings")), app_(app), lister_([&app] {
          DeviceWatch* watch = app.Watch();
          return watch ? DevicesForPicker(watch->Adapters()) : std::vector<DetectedDevice>{};
      }) {
    model_.PortMap = &app.PortMap();
    BuildControls();
    // Loading fills the connector list and selects its first entry.
    for (int n = 1; n <= PortCount; ++n) portList_->addItem(QString("COM%1").arg(n));
    portList_->setCurrentRow(0);
}

void PortSettingsDialog::BuildControls() {
    auto* connectorLabel = new QLabel(tr("Co&nnector"), this);
    connectorLabel->setObjectName("PortListLabel");
    portList_ = new QListWidget(this);
    portList_->setObjectName("PortList");
    portList_->setFixedWidth(110);
    CaptionOf(*connectorLabel, *portList_);
    connect(portList_, &QListWidget::currentRowChanged, this, [this] { RefreshDeviceShown(); });

    auto* deviceLabel = new QLabel(tr("De&vice:"), this);
    deviceLabel->setObjectName("PortDeviceLabel");
    portDevice_ = new QLineEdit(this);
    portDevice_->setObjectName("PortDevice");
    portDevice_->setPlaceholderText(tr("(none: type the path of the device)"));
    portDevice_->setAccessibleDescription(
        tr("The device file this connector stands for, such as /dev/ttyUSB0"));
    deviceLabel->setBuddy(portDevice_);
    connect(portDevice_, &QLineEdit::textEdited, this, &PortSettingsDialog::DeviceEdited);
    auto* deviceListLabel = new QLabel(tr("Devices found on this syst&em:"), this);
    deviceListLabel->setObjectName("DeviceListLabel");
    deviceList_ = new QComboBox(this);
    deviceList_->setObjectName("DeviceList");
    deviceList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    deviceList_->setMinimumContentsLength(40);
    deviceListLabel->setBuddy(deviceList_);
    useDeviceButton_ = new QPushButton(tr("&Use Device for This Connector"), this);
    useDeviceButton_->setObjectName("UseDeviceButton");
    useDeviceButton_->setAutoDefault(false);
    connect(useDeviceButton_, &QPushButton::clicked, this, &PortSettingsDialog::OnUseDevice);

    auto* baudFrame = new QGroupBox(tr("&Baud  Rate"), this);
    baudFrame->setObjectName("BaudFrame");
    baud_ = AddOptions(baudFrame, "Baud", BaudCaptions, 2);
    auto* parityFrame = new QGroupBox(tr("&Parity"), this);
    parityFrame->setObjectName("ParityFrame");
    parity_ = AddOptions(parityFrame, "Parity", ParityCaptions, 1);
    auto* dataFrame = new QGroupBox(tr("&Data Bits"), this);
    dataFrame->setObjectName("DatabitsFrame");
    dataBits_ = AddOptions(dataFrame, "Databits", DataBitsCaptions, 1);
    auto* stopFrame = new QGroupBox(tr("&Stop Bits"), this);
    stopFrame->setObjectName("StopBitsFrame");
    stopBits_ = AddOptions(stopFrame, "StopBits", StopBitsCaptions, 1);
    auto* flowFrame = new QGroupBox(tr("&Flow Control"), this);
    flowFrame->setObjectName("FlowCtrlFrame");
    flowCtrl_ = AddOptions(flowFrame, "FlowCtrl", FlowControlCaptions, 1);

    auto* inLabel = new QLabel(tr("&Input Buffer Size:"), this);
    inLabel->setObjectName("BuffSizeLabel");
    buffSize_ = new QLineEdit(this);
    buffSize_->setObjectName("BuffSize");
    auto* outLabel = new QLabel(tr("Outpu&t Buffer Size:"), this);
    outLabel->setObjectName("OutBuffSizeLabel");
    outBuffSize_ = new QLineEdit(this);
    outBuffSize_->setObjectName("OutBuffSize");
    inLabel->setBuddy(buffSize_);
    outLabel->setBuddy(outBuffSize_);
    for (QLineEdit* box : {buffSize_, outBuffSize_}) {
        box->setAccessibleDescription(tr("In bytes, from 128 to 131072"));
        box->setFixedWidth(90);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, box] { BufferChanged(box); });
    }

    CreateOkCancel("OK_Button", "Cancel_Button");

    // Connector and its device on the left, the option groups to the right, sizes and
    // buttons underneath.
    auto* left = new QVBoxLayout;
    left->addWidget(connectorLabel);
    left->addWidget(portList_, 1);
    auto* options = new QGridLayout;
    options->addWidget(baudFrame, 0, 0, 2, 1);
    options->addWidget(parityFrame, 0, 1);
    options->addWidget(dataFrame, 0, 2);
    options->addWidget(stopFrame, 1, 1);
    options->addWidget(flowFrame, 1, 2);
    auto* sizes = new QGridLayout;
    sizes->addWidget(inLabel, 0, 0);
    sizes->addWidget(buffSize_, 0, 1);
    sizes->addWidget(outLabel, 1, 0);
    sizes->addWidget(outBuffSize_, 1, 1);
    sizes->setColumnStretch(2, 1);
    auto* device = new QGridLayout;
    device->addWidget(deviceLabel, 0, 0);
    device->addWidget(portDevice_, 0, 1, 1, 2);
    device->addWidget(deviceListLabel, 1, 0);
    device->addWidget(deviceList_, 1, 1);
    device->addWidget(useDeviceButton_, 1, 2);
    device->setColumnStretch(1, 1);

    auto* right = new QVBoxLayout;
    right->addLayout(options);
    right->addLayout(device);
    right->addLayout(sizes);
    right->addLayout(OkCancelRow());
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right, 1);

    SetTabOrder();
}

// Reading order: the connector, the option groups left to right and top to bottom, the device,
// the buffer sizes, then OK and Cancel.
void PortSettingsDialog::SetTabOrder() {
    std::vector<QWidget*> chain{portList_};
    for (const auto* group : {&baud_, &parity_, &dataBits_, &stopBits_, &flowCtrl_})
        chain.insert(chain.end(), group->begin(), group->end());
    chain.insert(chain.end(), {portDevice_, deviceList_, useDeviceButton_, buffSize_, outBuffSize_,
                               OkButton(), CancelButton()});
    for (size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void PortSettingsDialog::SetDeviceLister(std::function<std::vector<DetectedDevice>()> lister) {
    lister_ = std::move(lister);
    RefreshDeviceList();
}

void PortSettingsDialog::ShowModel(const PortSettingsModel& model) {
    const PortSettingsChoice& b = model.Boxes;
    SelectOption(baud_, b.Baud.value_or(-1));
    SelectOption(parity_, b.Parity.value_or(-1));
    SelectOption(dataBits_, b.DataBits.value_or(-1));
    SelectOption(stopBits_, b.StopBits.value_or(-1));
    SelectOption(flowCtrl_, b.FlowControl.value_or(-1));
    restoring_ = true;  // a size stored in a file is checked on OK, not while opening
    buffSize_->setText(BytesToQString(b.InBufferText));
    outBuffSize_->setText(BytesToQString(b.OutBufferText));
    restoring_ = false;
    previousIn_ = buffSize_->text();
    previousOut_ = outBuffSize_->text();
    devicesChosen_ = model.Devices;
    portList_->setCurrentRow(b.ComPort >= 0 && b.ComPort < PortCount ? b.ComPort : -1);
    RefreshDeviceList();
    RefreshDeviceShown();
}

void PortSettingsDialog::ReadModel(PortSettingsModel& model) const {
    PortSettingsChoice& b = model.Boxes;
    b.ComPort = portList_->currentRow();
    b.Baud = SelectedOption(baud_);
    b.Parity = SelectedOption(parity_);
    b.DataBits = SelectedOption(dataBits_);
    b.StopBits = SelectedOption(stopBits_);
    b.FlowControl = SelectedOption(flowCtrl_);
    b.InBufferText = QStringToBytes(buffSize_->text());
    b.OutBufferText = QStringToBytes(outBuffSize_->text());
    model.Devices = devicesChosen_;
}

QWidget* PortSettingsDialog::RefusedBox(const SetupOutcome& outcome) {
    if (outcome.Focus == portDevice_->objectName().toStdString() && model_.RefusedConnector >= 0)
        portList_->setCurrentRow(model_.RefusedConnector);
    return SetupDialog::RefusedBox(outcome);
}

bool PortSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = watched == buffSize_ ? buffSize_ : watched == outBuffSize_ ? outBuffSize_ : nullptr;
    if (box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (TypesACharacter(*key)) {
            (box == buffSize_ ? previousIn_ : previousOut_) = box->text();
            if (!IsBufferSizeKey(key->text().at(0).unicode())) {
                app_.Beeper().Beep();
                return true;
            }
        }
    }
    return SetupDialog::eventFilter(watched, event);
}

void PortSettingsDialog::ShowBufferMessage() {
    Message m;
    m.Text = TranslateText("Setup", BufferSizeMessage);
    m.Title = TranslateText("Setup", InvalidInputTitle);
    m.Icon = MessageIcon::Exclamation;
    app_.Prompts().ShowMessage(m);
}

void PortSettingsDialog::BufferChanged(QLineEdit* box) {
    if (restoring_ || !BufferSizeTooLarge(QStringToBytes(box->text()))) return;
    app_.Beeper().Beep();
    ShowBufferMessage();
    restoring_ = true;
    box->setText(box == buffSize_ ? previousIn_ : previousOut_);
    box->setCursorPosition(BufferCaretAfterUndo);
    restoring_ = false;
}

void PortSettingsDialog::RefreshDeviceList() {
    devices_ = lister_ ? lister_() : std::vector<DetectedDevice>{};
    deviceList_->clear();
    for (const DetectedDevice& d : devices_) deviceList_->addItem(TextToQString(DeviceChoiceText(d)));
    deviceList_->addItem(tr("(the default device for this connector)"));
}

// The Device box shows what the selected connector stands for: the device chosen in this
// showing of the dialog, else the one it is mapped to now.
void PortSettingsDialog::RefreshDeviceShown() {
    const int row = portList_->currentRow();
    std::string path;
    if (auto chosen = devicesChosen_.find(row); chosen != devicesChosen_.end())
        path = chosen->second;
    else if (row >= 0)
        path = app_.PortMap().DevicePath(PortNameFor(row));
    portDevice_->setText(TextToQString(path));
    portDevice_->setEnabled(row >= 0);
    useDeviceButton_->setEnabled(row >= 0);
}

void PortSettingsDialog::DeviceEdited(const QString& text) {
    const int row = portList_->currentRow();
    if (row >= 0) devicesChosen_[row] = PathToBytes(text.trimmed());
}

void PortSettingsDialog::OnUseDevice() {
    const int row = portList_->currentRow();
    const int choice = deviceList_->currentIndex();
    if (row < 0 || choice < 0) return;
    devicesChosen_[row] = choice < static_cast<int>(devices_.size())
                              ? devices_[static_cast<size_t>(choice)].Path
                              : DefaultDevicePath(row + 1);
    RefreshDeviceShown();
}

}  // namespace tessaron
