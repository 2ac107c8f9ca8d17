/*
 * Test doubles for the program's services: a clock that moves forward at once, message boxes that
 * are recorded and answered by script, and a display whose size requests are recorded.
 * FakeClock::hold advances both the time of day and the elapsed milliseconds, but not the seconds
 * value. ScriptedDialogs keeps every box in one list in the order shown, and errors() reads that
 * list back.
 */
#include "tests/support/fakes.h"

#include "toolkit/handlers.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace abacolo::test {

void FakeClock::hold(int ms)
{
    // The handlers' gate is held for the whole wait, onHold included, so clicks that onHold makes
    // run only after the wait.
    HandlerGate::Hold gate;
    holds.append(ms);
    // Time of day and elapsed milliseconds both advance by ms. The seconds value stays where the
    // test put it.
    time = time.addMSecs(ms);
    elapsed += ms;
    if (onHold)
        onHold(ms);
}

void ScriptedDialogs::showError(const QString &text)
{
    shown.append({u"error"_s, u"错误"_s, text});
}

Dialogs::Answer ScriptedDialogs::ask(const QString &caption, const QString &text)
{
    shown.append({u"ask"_s, caption, text});
    // An ask with no answers left fails the current test through qFail and answers No.
    if (answers.isEmpty()) {
        QTest::qFail(qPrintable(u"unscripted question: "_s + text), __FILE__, __LINE__);
        return Answer::No;
    }
    return answers.takeFirst();
}

void ScriptedDialogs::tell(const QString &caption, const QString &text)
{
    shown.append({u"tell"_s, caption, text});
}

void ScriptedDialogs::warn(const QString &caption, const QString &text)
{
    shown.append({u"warn"_s, caption, text});
}

QStringList ScriptedDialogs::errors() const
{
    QStringList texts;
    for (const Shown &box : shown) {
        // Only boxes whose kind is "error" are kept, in the order they were shown.
        if (box.kind == u"error")
            texts.append(box.text);
    }
    return texts;
}

void FakeDisplay::SetDisplaySize(int width, int height)
{
    requests.append(QSize(width, height));
    size = QSize(width, height);
}

} // namespace abacolo::test
