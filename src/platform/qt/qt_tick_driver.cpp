#include "platform/qt/qt_tick_driver.h"

#include <QCoreApplication>

namespace tessaron {

QtTickDriver::QtTickDriver(RuntimeSession& session, Clock& clock, std::function<void()> afterTick,
                           QObject* parent)
    : QObject(parent), session_(session), clock_(clock), afterTick_(std::move(afterTick)) {
    tick_.setTimerType(Qt::PreciseTimer);
    tick_.setInterval(IntervalMs);
    tick_.setObjectName("Timer1");
    QObject::connect(&tick_, &QTimer::timeout, this, [this] { Tick(); });
    phase_.setTimerType(Qt::PreciseTimer);
    phase_.setSingleShot(true);
    QObject::connect(&phase_, &QTimer::timeout, this, [this] {
        Tick();
        if (running_ && !sleeping_) tick_.start();
    });
    more_.setSingleShot(true);
    more_.setInterval(0);
    QObject::connect(&more_, &QTimer::timeout, this, [this] { Continue(); });
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.setSingleShot(true);
    QObject::connect(&alarm_, &QTimer::timeout, this, [this] { Wake(); });
}

QtTickDriver::~QtTickDriver() { Stop(); }

void QtTickDriver::Start() {
    if (running_) return;
    running_ = true;
    sleeping_ = false;
    sleep_.Ticked(clock_.TickCount());
    tick_.start();
    QCoreApplication::instance()->installEventFilter(this);
    session_.App().Serial().SetInputArrived([this] { InputArrived(); });
}

void QtTickDriver::Stop() {
    if (!running_) return;
    running_ = false;
    sleeping_ = false;
    session_.App().Serial().SetInputArrived({});
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    tick_.stop();
    phase_.stop();
    more_.stop();
    alarm_.stop();
}

void QtTickDriver::Wake() {
    if (!running_ || !sleeping_) return;
    sleeping_ = false;
    alarm_.stop();
    const TickSleep::Wake wake = sleep_.WakeAt(clock_.TickCount());
    session_.SkipTicks(wake.SkippedTicks);
    phase_.start(static_cast<int>(wake.DelayMs));
}

void QtTickDriver::InputArrived() {
    if (!running_) return;
    if (session_.FramesOnArrival() && !session_.IsSuspended())
        more_.start();
    else if (sleeping_)
        Wake();
}

bool QtTickDriver::ArrivedInputWaiting() {
    return session_.FramesOnArrival() && !session_.IsSuspended() &&
           session_.App().Serial().HasBufferedInput();
}

bool QtTickDriver::eventFilter(QObject*, QEvent*) {
    if (sleeping_) Wake();
    return false;
}

void QtTickDriver::Tick() {
    sleep_.Ticked(clock_.TickCount());
    session_.RunTick();
    if (afterTick_) afterTick_();
    // Bytes that came while the tick waited (typing, a question) are read on at once.
    Settle((session_.Engine().InputPending() && !session_.IsSuspended()) || ArrivedInputWaiting());
}

void QtTickDriver::Continue() {
    const uint64_t taken = session_.Engine().BytesTaken();
    const bool pending = session_.ContinueInput();
    // A read that took nothing is not repeated until the device says more has come, so a
    // device that claims to hold bytes it does not hand out cannot keep the loop busy.
    Settle(pending || (session_.Engine().BytesTaken() != taken && ArrivedInputWaiting()));
}

void QtTickDriver::Settle(bool again) {
    if (!running_ || session_.IsUnloaded()) return;
    if (again) more_.start();
    const bool canSleep = session_.CanSleep();
    if (canSleep && !sleeping_) {
        sleeping_ = true;
        tick_.stop();
        phase_.stop();
        // Something shown changes by itself (the time at the next second): awake a moment
        // before, so that the first tick in phase at or after that time runs.
        if (const std::optional<uint32_t> limit = session_.SleepLimitMs())
            alarm_.start(static_cast<int>(*limit > 0 ? *limit - 1 : 0));
    } else if (!canSleep && sleeping_) {
        // A tick skipped inside another one (a prompt waiting for an answer) found nothing to
        // do, but the outer tick left work behind.
        Wake();
    }
}

}  // namespace tessaron
