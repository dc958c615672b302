// Typing speed probe: types 2000 characters of mixed-case text and digits with InterCharDelay 0
// into a keys_target window on a private X server, then the same text with
// `xdotool type --delay 0` into the same window, and prints both rates. Checks every
// character of both runs.
#include <QCoreApplication>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "fakes/fake_user_prompts.h"
#include "platform/x11/x11_keyboard.h"
#include "platform/x11/x11_keystrokes.h"
#include "platform/x11/x11_window_system.h"
#include "x_session.h"

using namespace tessaron;

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    XSession session;
    std::string why;
    if (!session.Start(why)) {
        std::fprintf(stderr, "keys_speed: %s\n", why.c_str());
        return 1;
    }
    Configuration config;
    config.InterCharDelay = 0;
    config.KeyAppSpecified = true;
    config.KeyAppTitle = "speed target";
    config.NumFields = 1;
    SteadyClock clock;
    QtEventPump pump;
    FakeUserPrompts prompts;
    auto transfer = MakeX11KeystrokeTransfer(config, clock, pump, &prompts, why);
    if (!transfer) {
        std::fprintf(stderr, "keys_speed: %s\n", why.c_str());
        return 1;
    }
    TargetWindow target("Speed Target", session.Folder() + "/speed");
    X11WindowSystem& windows = transfer->Windows();
    WindowId window = 0;
    WaitUntil([&] {
        for (const WindowId w : windows.TopLevelWindows())
            if (windows.WindowTitle(w) == "Speed Target") window = w;
        return window != 0;
    }, 20000);
    if (!target.Started() || window == 0) {
        std::fprintf(stderr, "keys_speed: the target window did not open\n");
        return 1;
    }

    std::mt19937 random(4242);
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    for (int i = 0; i < count; ++i) text += alphabet[random() % alphabet.size()];

    // Tessaron: records of at most 1000 characters (a queue holds 4096 entries).
    FieldTable fields;
    auto start = std::chrono::steady_clock::now();
    for (size_t at = 0; at < text.size(); at += 1000) {
        fields[1] = Value::Text(text.substr(at, 1000));
        transfer->TransferRecord(fields);
    }
    const double injected = Seconds(start);
    const bool oursOk = target.WaitForText(text, 120000);
    const double ours = Seconds(start);
    const std::string oursReceived = target.Text();

    // Empty the text box (F12) and type the same text with xdotool.
    transfer->Keyboard().KeyDown(123);
    transfer->Keyboard().KeyUp(123);
    transfer->Keyboard().Flush();
    WaitUntil([&] { return target.Text().empty(); }, 10000);
    windows.Activate(window);
    start = std::chrono::steady_clock::now();
    QProcess xdotool;
    xdotool.start("xdotool", {"type", "--delay", "0", QString::fromStdString(text)});
    xdotool.waitForFinished(300000);
    const bool theirsOk = target.WaitForText(text, 120000);
    const double theirs = Seconds(start);

    std::printf("characters: %d\n", count);
    std::printf("tessaron: %.0f chars/s (%.3f s until all arrived, %.3f s injecting), %s\n",
                count / ours, ours, injected, oursOk ? "all characters exact" : "MISMATCH");
    if (!oursOk) std::printf("  received %zu bytes\n", oursReceived.size());
    std::printf("xdotool type --delay 0: %.0f chars/s (%.3f s), %s\n", count / theirs, theirs,
                theirsOk ? "all characters exact" : "MISMATCH");
    if (!theirsOk) std::printf("  received %zu bytes\n", target.Text().size());
    return oursOk ? 0 : 1;
}
