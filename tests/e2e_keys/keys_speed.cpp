// Typing speed probe: types N (2000) characters of mixed-case text and digits with
// InterCharDelay 0 into a keys_target window on a private X server, then the same text with
// `xdotool type --delay 0` into the same window, and prints both rates; every character of
// both runs is checked. It measures two targets: a text box (QPlainTextEdit, whose layout of
// one long line bounds the rate) and a bare key recorder (bound by the typing itself).
// RECORD sets the characters of each record (1000 by default; short records show what each
// record costs besides its keys: finding and checking the target window).
// Usage: keys_speed [N [ALPHABET [both|textbox|light [RECORD]]]]
#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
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

// Returns false when a run lost, added or reordered characters.
bool Measure(XSession& session, X11KeystrokeTransfer& transfer, const std::string& text, bool light,
             size_t recordLength) {
    const std::string title = light ? "Speed Target Light" : "Speed Target Text Box";
    TargetWindow target(title, session.Folder() + (light ? "/light" : "/textbox"), false, light);
    X11WindowSystem& windows = transfer.Windows();
    WindowId window = 0;
    WaitUntil(
        [&] {
            for (const WindowId w : windows.TopLevelWindows())
                if (windows.WindowTitle(w) == title) window = w;
            return window != 0;
        },
        20000);
    if (!target.Started() || window == 0) {
        std::fprintf(stderr, "keys_speed: the target window did not open\n");
        return false;
    }

    auto clearTarget = [&] {
        transfer.Keyboard().KeyDown(123);  // F12
        transfer.Keyboard().KeyUp(123);
        transfer.Keyboard().Flush();
        WaitUntil([&] { return target.Text().empty(); }, 10000);
    };
    // Warm up the target (fonts, glyph caches) so that neither run pays for it.
    FieldTable fields;
    fields[1] = Value::Text(text.substr(0, 200));
    transfer.TransferRecord(fields);
    target.WaitForText(text.substr(0, 200), 20000);
    clearTarget();

    // Tessaron: records of recordLength characters, at most 1000 (a queue holds 4096 entries).
    auto start = std::chrono::steady_clock::now();
    for (size_t at = 0; at < text.size(); at += recordLength) {
        fields[1] = Value::Text(text.substr(at, recordLength));
        transfer.TransferRecord(fields);
    }
    const double injected = Seconds(start);
    const bool oursOk = target.WaitForText(text, 120000);
    const double ours = Seconds(start);
    const size_t oursBytes = target.Text().size();

    // Empty the target and type the same text with xdotool.
    clearTarget();
    windows.Activate(window);
    WaitUntil([&] { return windows.ForegroundWindow() == window; }, 5000);
    start = std::chrono::steady_clock::now();
    QProcess xdotool;
    xdotool.start("xdotool", {"type", "--delay", "0", QString::fromStdString(text)});
    xdotool.waitForFinished(300000);
    const bool theirsOk = target.WaitForText(text, 120000);
    const double theirs = Seconds(start);

    const double n = static_cast<double>(text.size());
    std::printf("%s:\n", title.c_str());
    std::printf("  tessaron:               %6.0f chars/s (%.3f s until all arrived, %.3f s injecting), %s\n",
                n / ours, ours, injected, oursOk ? "exact" : "MISMATCH");
    if (!oursOk) std::printf("    received %zu of %zu bytes\n", oursBytes, text.size());
    std::printf("  xdotool type --delay 0: %6.0f chars/s (%.3f s), %s\n", n / theirs, theirs,
                theirsOk ? "exact" : "MISMATCH");
    return oursOk;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    const std::string alphabet =
        argc > 2 && *argv[2] ? argv[2] : "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::string targets = argc > 3 ? argv[3] : "both";
    const size_t recordLength = argc > 4 ? std::clamp(std::atoi(argv[4]), 1, 1000) : 1000;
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

    std::mt19937 random(4242);
    std::string text;
    for (int i = 0; i < count; ++i) text += alphabet[random() % alphabet.size()];
    std::printf("%d characters in records of %zu, InterCharDelay 0\n", count, recordLength);
    bool exact = true;
    for (const bool light : {false, true}) {
        if (targets != "both" && targets != (light ? "light" : "textbox")) continue;
        config.KeyAppTitle = light ? "speed target light" : "speed target text box";
        exact = Measure(session, *transfer, text, light, recordLength) && exact;
    }
    return exact ? 0 : 1;
}
