#include "services/systemclock.h"

#include "toolkit/handlers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace abacolo {

namespace {
// Long enough to take in every input event that waited; the queue is empty well before.
constexpr int FlushMs = 50;
} // namespace

qint64 SystemClock::secondsNow() const
{
    return QDateTime::currentSecsSinceEpoch();
}

QTime SystemClock::timeOfDay() const
{
    return QTime::currentTime();
}

qint64 SystemClock::elapsedMs() const
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

void SystemClock::hold(int ms)
{
    HandlerGate::Hold hold;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // What the user did meanwhile is taken in while the gate is still held: the widgets see
    // it now, and our handlers of it run after the sequence, knowing it came during the wait.
    QCoreApplication::processEvents(QEventLoop::AllEvents, FlushMs);
}

} // namespace abacolo
