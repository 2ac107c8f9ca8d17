/*
 * Runs event handlers inside an error boundary and, while a hold is active, queues them instead.
 * All state lives in one function-local static: a hold count, a queue of deferred handlers and a
 * flag for held user input. When the last Hold ends, a zero-delay timer drains the queue in order,
 * each entry again through guard, and draining stops as soon as a handler takes a new hold.
 */
#include "toolkit/handlers.h"

#include "tables/apperror.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVector>
#include <new>
#include <utility>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

// A null key marks user input queued by runInTurn; run replaces the function of a queued entry
// with the same key in place, so the entry keeps its first position but runs only the latest
// function.
struct Deferred
{
    const void *key; // null: the user's input, never folded
    std::function<void()> fn;
};

struct GateState
{
    HandlerGate::Reporter reporter;
    int holds = 0;
    QVector<Deferred> deferred;
    bool runningHeldInput = false;
};

GateState &state()
{
    static GateState s;
    return s;
}

void report(const QString &text)
{
    if (state().reporter)
        state().reporter(text);
}

void runDeferred()
{
    // Each deferred handler may hold the gate again; what it defers then waits for that hold.
    while (!state().deferred.isEmpty() && state().holds == 0) {
        const Deferred next = state().deferred.takeFirst();
        // The flag is saved and restored so a nested drain leaves it as it was; it is true only
        // while a runInTurn entry runs.
        const bool before = std::exchange(state().runningHeldInput, next.key == nullptr);
        HandlerGate::guard(next.fn);
        state().runningHeldInput = before;
    }
}

} // namespace

void HandlerGate::setErrorReporter(Reporter reporter)
{
    state().reporter = std::move(reporter);
}

bool HandlerGate::held()
{
    return state().holds > 0;
}

bool HandlerGate::handlingHeldInput()
{
    return state().runningHeldInput;
}

void HandlerGate::guard(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const AppError &e) {
        report(e.message());
    } catch (const std::bad_alloc &) {
        reportDetail(u"out of memory"_s);
        report(u"内存不足，这一步没有完成。请关闭其他程序后再试。"_s);
    } catch (const std::exception &e) {
        reportDetail(QString::fromLocal8Bit(e.what()));
        report(u"程序出错，这一步没有完成。"_s);
    } catch (...) {
        report(QString());
    }
}

void HandlerGate::run(const void *key, std::function<void()> fn)
{
    if (!held()) {
        guard(fn);
        return;
    }
    for (Deferred &d : state().deferred) {
        if (d.key == key) {
            d.fn = std::move(fn);
            return;
        }
    }
    state().deferred.append({key, std::move(fn)});
}

void HandlerGate::runInTurn(std::function<void()> fn)
{
    if (!held()) {
        guard(fn);
        return;
    }
    state().deferred.append({nullptr, std::move(fn)});
}

HandlerGate::Hold::Hold()
{
    ++state().holds;
}

HandlerGate::Hold::~Hold()
{
    // The zero-delay timer lets the holding handler's frames unwind first, so queued entries run
    // from the event loop.
    if (--state().holds == 0 && !state().deferred.isEmpty()) {
        // Run what waited after the handler that held the gate has finished.
        QTimer::singleShot(0, qApp, &runDeferred);
    }
}

} // namespace abacolo
