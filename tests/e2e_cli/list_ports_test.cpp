// tessaron --list-ports on a sysfs and by-id tree of the test's own (the kernel's view of a
// USB adapter, an Arduino, a UART and what is no serial port), and on real pseudo terminals
// that the COM map and a stable name lead to: free, held by a running tessaron, refused.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e_cli/program_run.h"

namespace tessaron::e2e {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void Link(const fs::path& target, const fs::path& link) {
    fs::create_directories(link.parent_path());
    fs::create_directory_symlink(target, link);
}

// The lines of text, each without its line break.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Cells separated by two blanks or more (a cell holds single blanks).
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (start < line.size()) {
        size_t end = line.find("  ", start);
        if (end == std::string::npos) end = line.size();
        cells.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(' ', end);
        if (start == std::string::npos) break;
    }
    return cells;
}

class ListPorts : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        env.insert("HOME", dir.path());
        env.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        env.insert("TESSARON_SYSFS_DIR", QString::fromStdString(root + "/sys"));
        env.insert("TESSARON_SERIAL_BY_ID_DIR", QString::fromStdString(root + "/by-id"));
        fs::create_directories(root + "/sys/class/tty");
        fs::create_directories(root + "/by-id");
    }
    ProgramRun List(const QStringList& extra = {}) {
        return RunProgram("tessaron", QStringList{"--list-ports"} + extra, env);
    }

    QTemporaryDir dir;
    std::string root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
};

TEST_F(ListPorts, ReadsTheKernelsDevicesTheirUsbDetailsAndStableNames) {
    const fs::path sys = root + "/sys";
    const fs::path tty = sys / "class/tty";
    // An FTDI adapter: its port hangs on a USB interface of the USB device with the details.
    const fs::path ftdi = sys / "devices/pci0000:00/usb1/1-2";
    for (const auto& [name, value] : {std::pair{"idVendor", "0403"},
                                      {"idProduct", "6001"},
                                      {"serial", "A12345"},
                                      {"product", "FT232R USB UART"},
                                      {"manufacturer", "FTDI"}})
        Write(ftdi / name, std::string(value) + "\n");
    fs::create_directories(ftdi / "1-2:1.0/ttyUSB7");
    Link(ftdi / "1-2:1.0/ttyUSB7", tty / "ttyUSB7/device");
    // A CDC ACM board without a serial number; the tty hangs on the interface itself.
    const fs::path arduino = sys / "devices/pci0000:00/usb1/1-3";
    Write(arduino / "idVendor", "2341\n");
    Write(arduino / "idProduct", "0043\n");
    Write(arduino / "product", "Arduino Uno\n");
    fs::create_directories(arduino / "1-3:1.0");
    Link(arduino / "1-3:1.0", tty / "ttyACM0/device");
    // A UART of the board, and a serial-core port without one (type 0): only the first is listed.
    fs::create_directories(sys / "devices/platform/uart0");
    Link(sys / "devices/platform/uart0", tty / "ttyAMA3/device");
    Write(tty / "ttyAMA3/type", "4\n");
    fs::create_directories(sys / "devices/platform/serial8250");
    Link(sys / "devices/platform/serial8250", tty / "ttyS31/device");
    Write(tty / "ttyS31/type", "0\n");
    // A virtual terminal: no device behind it.
    Write(tty / "tty7/dev", "4:7\n");
    // udev's stable name of the adapter; there is no /dev/ttyUSB7 on this machine.
    const std::string stable = root + "/by-id/usb-FTDI_FT232R_USB_UART_A12345-if00-port0";
    fs::create_symlink("/dev/ttyUSB7", stable);

    ProgramRun run = List({"--port", "COM2=/dev/ttyACM0"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 4u) << run.Out;
    using Row = std::vector<std::string>;
    EXPECT_EQ(Cells(lines[0]),
              (Row{"DEVICE", "COM", "STATE", "USB", "SERIAL", "DESCRIPTION", "STABLE NAME"}));
    // Those with a stable name first; COM40 is /dev/ttyUSB7 by default, COM65 /dev/ttyACM0.
    EXPECT_EQ(Cells(lines[1]),
              (Row{"/dev/ttyUSB7", "COM40", "no node", "0403:6001", "A12345", "FT232R USB UART", stable}));
    EXPECT_EQ(Cells(lines[2]),
              (Row{"/dev/ttyACM0", "COM2,COM65", "no node", "2341:0043", "-", "Arduino Uno", "-"}));
    EXPECT_EQ(Cells(lines[3]), (Row{"/dev/ttyAMA3", "-", "no node", "-", "-", "-", "-"}));

    run = List({"--json"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(
        run.Out,
        "[\n"
        "{\"device\":\"/dev/ttyUSB7\",\"stable_name\":\"" +
            stable +
            "\",\"com\":[\"COM40\"],\"state\":\"no node\","
            "\"holder_pid\":null,\"holder_name\":null,\"group\":null,\"vendor_id\":\"0403\",\"product_id\":"
            "\"6001\","
            "\"serial_number\":\"A12345\",\"description\":\"FT232R USB UART\",\"manufacturer\":\"FTDI\"},\n"
            "{\"device\":\"/dev/ttyACM0\",\"stable_name\":null,\"com\":[\"COM65\"],\"state\":\"no node\","
            "\"holder_pid\":null,\"holder_name\":null,\"group\":null,\"vendor_id\":\"2341\",\"product_id\":"
            "\"0043\","
            "\"serial_number\":null,\"description\":\"Arduino Uno\",\"manufacturer\":null},\n"
            "{\"device\":\"/dev/ttyAMA3\",\"stable_name\":null,\"com\":[],\"state\":\"no node\","
            "\"holder_pid\":null,\"holder_name\":null,\"group\":null,\"vendor_id\":null,\"product_id\":null,"
            "\"serial_number\":null,\"description\":null,\"manufacturer\":null}\n"
            "]\n");
}

TEST_F(ListPorts, NothingFoundIsSaidOnStderrAndAnEmptyArrayInJson) {
    ProgramRun run = List();
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "tessaron: no serial devices found\n");
    run = List({"--json"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "[]\n");
}

// A pseudo terminal pair: the program lists the slave end.
struct Pty {
    int master = -1, slave = -1;
    std::string path;
    Pty() {
        termios raw{};
        cfmakeraw(&raw);
        char name[256] = {};
        if (::openpty(&master, &slave, name, &raw, nullptr) == 0) path = name;
    }
    ~Pty() {
        if (master >= 0) ::close(master);
        if (slave >= 0) ::close(slave);
    }
};

TEST_F(ListPorts, PseudoTerminalsTheMapAndStableNamesLeadToFreeHeldAndRefused) {
    Pty mapped, linked;
    ASSERT_FALSE(mapped.path.empty());
    ASSERT_FALSE(linked.path.empty());
    // One through the user's COM map, one through a stable name.
    Write(root + "/config/Tessaron/Tessaron.ini", "[Ports]\nCOM4=" + mapped.path + "\n");
    const std::string stable = root + "/by-id/usb-Test_Balance_B42-if00";
    fs::create_symlink(linked.path, stable);

    ProgramRun run = List({"--port", "COM9=" + QString::fromStdString(linked.path)});
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 3u) << run.Out;
    using Row = std::vector<std::string>;
    EXPECT_EQ(Cells(lines[1]), (Row{linked.path, "COM9", "free", "-", "-", "pseudo terminal", stable}));
    EXPECT_EQ(Cells(lines[2]), (Row{mapped.path, "COM4", "free", "-", "-", "pseudo terminal", "-"}));

    // A running tessaron holds the mapped one.
    const QString config = QString::fromStdString(root + "/held.QR3");
    ASSERT_EQ(RunProgram("tessaron", {"--new", config}, env).Status, 0);
    ASSERT_EQ(RunProgram("tessaron",
                         {"--set", config, "TransferMode=2",
                          QString::fromStdString("LogFileName=" + root + "/held.log")},
                         env)
                  .Status,
              0);
    QProcess holder;
    holder.setProcessEnvironment(env);
    holder.start(BuiltProgram("tessaron"),
                 {"--headless", config, "--port", QString::fromStdString("COM1=" + mapped.path)});
    ASSERT_TRUE(holder.waitForStarted(10000));
    const std::string held = "in use by tessaron (PID " + std::to_string(holder.processId()) + ")";
    std::vector<std::string> cells;
    for (QDeadlineTimer deadline(15000); !deadline.hasExpired(); QThread::msleep(50)) {
        lines = Lines(List().Out);
        if (lines.size() == 3 && (cells = Cells(lines[2])).size() == 7 && cells[2] == held) break;
    }
    EXPECT_EQ(cells, (Row{mapped.path, "COM4", held, "-", "-", "pseudo terminal", "-"}))
        << holder.readAllStandardError().toStdString();
    holder.terminate();
    EXPECT_TRUE(holder.waitForFinished(10000));

    // A user who may not open it (root cannot be refused: the test runs as nobody then).
    QStringList command{BuiltProgram("tessaron"), "--list-ports"};
    if (::geteuid() == 0) {
        command = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} + command;
        // That user reads the tree and the settings, but not the device.
        const auto readable = fs::perms::others_read | fs::perms::others_exec;
        fs::permissions(root, readable, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (!entry.is_symlink()) fs::permissions(entry.path(), readable, fs::perm_options::add);
    } else {
        ASSERT_EQ(::chmod(mapped.path.c_str(), 0), 0);
    }
    run = RunProgram(command.takeFirst(), command, env);
    ASSERT_EQ(run.Status, 0) << run.Err;
    lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 3u) << run.Out;
    EXPECT_EQ(Cells(lines[2])[2], "no access");
    EXPECT_NE(run.Err.find("tessaron: " + mapped.path + ": permission denied; "), std::string::npos)
        << run.Err;
}

}  // namespace
}  // namespace tessaron::e2e
