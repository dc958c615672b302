// Drives a session's 50 ms tick on the Qt event loop and lets it stop while the session can
// sleep (RuntimeSession::CanSleep). Any event the loop delivers to this thread (bytes from the
// device, a bus call, a timer, a signal, a click, a menu, a key) starts it again, with the tick
// count and phase kept as if it had run all along. Bytes the device says have arrived are
// framed as soon as the loop has handled what is waiting (RuntimeSession::ContinueInput), so a
// record is delivered within moments of its last byte, not on the next tick; so is what a poll
// that ran out of its budget left. While the date and time are shown it sleeps only until the
// next second (RuntimeSession::SleepLimitMs).
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "ports/clock.h"
#include "runtime/runtime_session.h"
#include "runtime/tick_sleep.h"

namespace tessaron {

class QtTickDriver : public QObject {
public:
    static constexpr int IntervalMs = 50;

    // afterTick runs after each tick (reports the owner gives once per tick).
    QtTickDriver(RuntimeSession& session, Clock& clock, std::function<void()> afterTick = {},
                 QObject* parent = nullptr);
    ~QtTickDriver() override;

    void Start();
    void Stop();
    // Runs one tick now (also what the interval timer does).
    void Tick();
    // Starts the stopped tick again; nothing when it runs.
    void Wake();
    // The device has gathered bytes: they are framed soon (between ticks when the framing
    // allows it, else on the tick, which wakes). Start() hands this to the serial driver.
    void InputArrived();
    bool Sleeping() const { return sleeping_; }
    bool Running() const { return running_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Continue();
    // After a tick or a read between ticks: reads on soon when `again`, and lets the tick
    // sleep or wakes it.
    void Settle(bool again);
    // Bytes are waiting that a read between ticks would take.
    bool ArrivedInputWaiting();

    RuntimeSession& session_;
    Clock& clock_;
    std::function<void()> afterTick_;
    QTimer tick_;
    QTimer phase_;
    QTimer more_;
    QTimer alarm_;  // while sleeping: the session's sleep limit
    TickSleep sleep_{IntervalMs};
    bool sleeping_ = false;
    bool running_ = false;
};

}  // namespace tessaron
