// What the child does while an activity pauses, and double clicks, in every activity: a click
// during the pause after a right answer or while an answer is shown reaches the window only
// after the pause, when the next question stands in its place, and answers nothing; a double
// click is one answer. Each question has its own three tries, and an answer shown looks
// different from one the child found. Questions never repeat the one just asked.
#include "activities/bargraphs.h"
#include "activities/bargraphview.h"
#include "activities/clock.h"
#include "activities/comparing.h"
#include "activities/draggable.h"
#include "activities/finderrors.h"
#include "activities/half.h"
#include "activities/memorypairs.h"
#include "activities/multiples.h"
#include "activities/paths.h"
#include "activities/shapes.h"
#include "activities/stagebutton.h"
#include "activities/timestables.h"
#include "activities/directions.h"
#include "services/soundcues.h"
#include "tests/activities/activitytesting.h"
#include "tests/support/testworld.h"
#include "toolkit/handlers.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace abacolo;
using namespace abacolo::test;

namespace {

// An activity at its first level, as the table drives it: the window, the click that answers
// its question right (after `ready`, which does what comes before that click), and a click
// that answers it wrong.
struct Activity
{
    // Each member is called afresh whenever a test needs it, so right() and wrong() give the
    // widgets of whatever question is on screen at that moment, including one asked during a
    // pause.
    std::function<ActivityForm *()> form;
    std::function<QWidget *()> right;
    std::function<QWidget *()> wrong;
    // Empty for most activities. For paths it clicks every stone of the path except the first and
    // the last, and for half it moves half the fruit, so the right click alone then completes the
    // answer.
    std::function<void()> ready;
    // What tells one question from another, as the child sees it.
    std::function<QString()> question;
    // How the answer is marked on the stage, when not by the right click's button.
    std::function<StageMark()> answerMark;

    // Prefers answerMark, which only half sets, because half marks its answer on the empty plate.
    // Otherwise it reads the mark of the right click's widget, which qobject_cast turns to null
    // unless that widget is a StageButton.
    StageMark markOfTheAnswer() const
    {
        return answerMark ? answerMark() : qobject_cast<StageButton *>(right())->mark();
    }
};

// Scans the grid row by row, each row left to right, and gives the first square not on the path as
// (column, row). If the path holds (0,0) but not (1,0), the result is (1,0). When the path covers
// every square, the loops end and a null QPoint, which is (0,0), comes back.
QPoint aStoneOffThePath()
{
    const PathsQuestion &question = PathsForm->question();
    for (int row = 0; row < PathsQuestion::Rows; ++row) {
        for (int column = 0; column < PathsQuestion::Columns; ++column) {
            if (!question.path.contains(QPoint(column, row)))
                return {column, row};
        }
    }
    return {};
}

// Drags pieces that sit on the full plate to the empty plate's centre until half the fruit,
// rounded down, has moved: with 7 fruit, 3 pieces go. Pieces already on the empty plate are passed
// over, since their centre is not on the full plate.
void moveHalfTheFruit()
{
    int moved = 0;
    for (int i = 0; moved < HalfForm->question().fruit / 2; ++i) {
        Draggable *piece = HalfForm->fruit(i);
        if (HalfForm->fullPlate->geometry().contains(piece->geometry().center())) {
            drag(piece, HalfForm->emptyPlate->geometry().center());
            ++moved;
        }
    }
}

// Joins the choices' texts with spaces, so the clock's question text tells apart two questions
// that have the same time but different choices.
QString shownTimes(const QList<StageButton *> &buttons)
{
    QStringList texts;
    for (const StageButton *button : buttons)
        texts.append(button->text());
    return texts.join(u' ');
}

const QHash<QString, Activity> &activities()
{
    // Built once, on the first call, and shared by every test. Each entry gives form, right,
    // wrong, ready and question in the order of Activity's members, and only half adds answerMark.
    static const QHash<QString, Activity> all{
        {u"shapes"_s,
         {[] { return ShapesForm; },
          [] { return ShapesForm->shapeCard(ShapesForm->question().answerIndex()); },
          [] { return ShapesForm->shapeCard(ShapesForm->question().answerIndex() == 0 ? 1 : 0); },
          [] {},
          [] { return ShapesForm->requestLabel->text(); }}},
        {u"clock"_s,
         {[] { return ClockForm; },
          [] { return ClockForm->choiceButton(ClockForm->question().answerIndex()); },
          [] { return ClockForm->choiceButton((ClockForm->question().answerIndex() + 1) % 3); },
          [] {},
          []() -> QString {
              return ClockForm->question().time.written() + u' '
                     + shownTimes({ClockForm->choiceButton(0), ClockForm->choiceButton(1),
                                   ClockForm->choiceButton(2)});
          }}},
        {u"comparing"_s,
         {[] { return ComparingForm; },
          [] {
              const ComparingQuestion &q = ComparingForm->question();
              // The larger group is the right one. When both counts are equal the test is false,
              // so the right group is chosen here and the wrong lambda picks the left one.
              return q.left > q.right ? ComparingForm->leftGroup : ComparingForm->rightGroup;
          },
          [] {
              const ComparingQuestion &q = ComparingForm->question();
              return q.left > q.right ? ComparingForm->rightGroup : ComparingForm->leftGroup;
          },
          [] {},
          [] {
              const ComparingQuestion &q = ComparingForm->question();
              return u"%1 %2"_s.arg(q.left).arg(q.right);
          }}},
        {u"multiples"_s,
         {[] { return MultiplesForm; },
          [] { return MultiplesForm->choice(MultiplesForm->question().answerIndex()); },
          [] { return MultiplesForm->choice(aWrongChoice(MultiplesForm->question())); },
          [] {},
          [] { return MultiplesForm->question().sequence(); }}},
        {u"finding errors"_s,
         {[] { return FindErrorsForm; },
          [] { return FindErrorsForm->card(FindErrorsForm->question().wrongIndex); },
          [] {
              // Takes the card after the wrong one, wrapping at CardCount, so when the last card
              // is the wrong one, card 0 is clicked.
              return FindErrorsForm->card((FindErrorsForm->question().wrongIndex + 1)
                                          % FindErrorsQuestion::CardCount);
          },
          [] {},
          [] { return FindErrorsForm->question().text(); }}},
        {u"times tables"_s,
         {[] { return TimesTablesForm; },
          [] { return TimesTablesForm->choice(TimesTablesForm->question().answerIndex()); },
          [] { return TimesTablesForm->choice(aWrongChoice(TimesTablesForm->question())); },
          [] {},
          [] { return TimesTablesForm->question().fact.text(); }}},
        {u"directions"_s,
         {[] { return DirectionsForm; },
          [] { return DirectionsForm->square(DirectionsForm->question().goal()); },
          [] {
              const QPoint goal = DirectionsForm->question().goal();
              // Any square except the goal: (0,0), or (1,0) when the goal is (0,0) itself.
              return DirectionsForm->square(goal == QPoint(0, 0) ? QPoint(1, 0) : QPoint(0, 0));
          },
          [] {},
          [] {
              const DirectionsQuestion &q = DirectionsForm->question();
              return u"%1 %2,%3"_s.arg(q.request()).arg(q.start.x()).arg(q.start.y());
          }}},
        {u"paths"_s,
         {[] { return PathsForm; },
          [] { return PathsForm->stone(PathsForm->question().path.last()); },
          [] { return PathsForm->stone(aStoneOffThePath()); },
          [] {
              const QList<QPoint> path = PathsForm->question().path;
              // With a path of four stones, stones 1 and 2 are clicked here and stone 3, the last,
              // is the right click; stone 0 is never clicked.
              for (qsizetype i = 1; i + 1 < path.size(); ++i)
                  click(PathsForm->stone(path.at(i)));
          },
          [] {
              QString text = PathsForm->question().request();
              // Each point is added as " x,y", so two questions with the same request but
              // different paths give different texts.
              for (const QPoint at : PathsForm->question().path)
                  text += u" %1,%2"_s.arg(at.x()).arg(at.y());
              return text;
          }}},
        {u"half"_s,
         {[] { return HalfForm; },
          [] { return HalfForm->doneButton; },
          [] { return HalfForm->doneButton; }, // nothing moved yet
          moveHalfTheFruit,
          [] { return u"%1"_s.arg(HalfForm->question().fruit); },
          [] { return HalfForm->emptyPlateMark(); }}},
    };
    return all;
}

// Clicks given during a pause: they wait, as the program's wait makes them, and run when the
// sequence is over. A last click of our own shows that everything before it has run.
class PauseClicks
{
public:
    // A click on m_last sets m_ran, so m_ran becomes true only once that click has been handled.
    PauseClicks()
    {
        onEvent(&m_last, &QPushButton::clicked, &m_last, [this](auto &&...) { m_ran = true; });
    }

    void clickDuring(TestWorld &world, std::function<QList<QWidget *>()> targets, int pause)
    {
        // Replaces any earlier hold hook on the test clock. Only the first hold lasting exactly
        // pause milliseconds fires the clicks. targets() is called at that moment, so the widgets
        // clicked belong to the question shown during that hold.
        world.clock.onHold = [this, targets, pause](int ms) {
            if (ms != pause || m_clicked)
                return;
            m_clicked = true;
            for (QWidget *target : targets())
                click(target);
            // Clicked after the targets, so once its handler has run, theirs have had their turn
            // as well.
            m_last.click();
        };
    }

    // Runs what waited; true once all of it has run.
    bool ranAfterThePause()
    {
        // Runs up to ten rounds of event processing and stops as soon as m_last's click has run.
        // If the pause never came, m_clicked stays false and the result is false.
        for (int turn = 0; turn < 10 && !m_ran; ++turn)
            QCoreApplication::processEvents();
        return m_clicked && m_ran;
    }

private:
    QPushButton m_last;
    // Set at the first matching hold, so a later hold of the same length clicks nothing more.
    bool m_clicked = false;
    bool m_ran = false;
};

// Sends the press, release, double-click and release that a real double click produces, so the
// widget sees both the first click and the double-click event.
void doubleClick(QWidget *widget)
{
    const QPoint at = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

void addActivityRows()
{
    QTest::addColumn<QString>("activity");
    // Sorted because QHash has no fixed order, so the data rows come in the same order on every
    // run.
    QStringList names = activities().keys();
    names.sort();
    for (const QString &name : std::as_const(names))
        QTest::newRow(qPrintable(name)) << name;
}

int rightRows(const TestWorld &world)
{
    int right = 0;
    // Counts only the recorded answers marked right; wrong tries add nothing.
    for (const AnsweredQuestion &row : world.answers.recorded)
        right += row.right ? 1 : 0;
    return right;
}

} // namespace

class AnswerPausesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clicksDuringTheRightAnswersPauseAnswerNothing_data() { addActivityRows(); }
    void clicksDuringTheRightAnswersPauseAnswerNothing();
    void clicksWhileTheAnswerIsShownAnswerNothing_data() { addActivityRows(); }
    void clicksWhileTheAnswerIsShownAnswerNothing();
    void aDoubleClickIsOneAnswer_data() { addActivityRows(); }
    void aDoubleClickIsOneAnswer();
    void eachQuestionHasItsOwnThreeTries_data() { addActivityRows(); }
    void eachQuestionHasItsOwnThreeTries();
    void noQuestionIsTheOneJustAsked_data() { addActivityRows(); }
    void noQuestionIsTheOneJustAsked();
    void aTurnDuringTheMismatchPauseTurnsNothing();
    void theQuestionStaysWhenTheWindowLosesFocus_data() { addActivityRows(); }
    void theQuestionStaysWhenTheWindowLosesFocus();
    void thePraiseEndsBeforeTheNextRequest();
};

// The right click starts PauseAfterRight. During it the hook clicks the right widget of the
// question then on screen, and a wrong one. Afterwards only the first answer is recorded, one flag
// shows and the wrong cue has never played.
void AnswerPausesTest::clicksDuringTheRightAnswersPauseAnswerNothing()
{
    QFETCH(QString, activity);
    const Activity &subject = activities().value(activity);
    TestWorld world;
    world.start();
    QVERIFY(openActivity(subject.form()));
    // Called before the right click so that this click completes the answer; paths and half need
    // the steps it takes.
    subject.ready();
    PauseClicks during;
    // The right card again and a wrong one, as an eager child does.
    during.clickDuring(world, [&] { return QList<QWidget *>{subject.right(), subject.wrong()}; },
                       ActivityForm::PauseAfterRight);
    click(subject.right());
    QVERIFY(during.ranAfterThePause());

    QCOMPARE(world.answers.recorded.size(), 1);
    QVERIFY(world.answers.recorded.first().right);
    QCOMPARE(visibleFlags(subject.form()), 1);
    QCOMPARE(world.cues.played.count(u"vwrong"_s), 0);
    QCOMPARE(world.cues.played.count(u"vright"_s), 1);
}

void AnswerPausesTest::clicksWhileTheAnswerIsShownAnswerNothing()
{
    QFETCH(QString, activity);
    const Activity &subject = activities().value(activity);
    TestWorld world;
    world.start();
    QVERIFY(openActivity(subject.form()));
    ActivityForm *form = subject.form();
    // Two wrong tries; the third, below, starts PauseAfterAnswerShown.
    click(subject.wrong());
    click(subject.wrong());
    PauseClicks during;
    QString duringShown;
    // The request label is read inside the hook, while the answer is shown, and then two wrong
    // clicks and a right one are given.
    during.clickDuring(world, [&] {
        duringShown = form->requestLabel->text();
        return QList<QWidget *>{subject.wrong(), subject.wrong(), subject.right()};
    }, ActivityForm::PauseAfterAnswerShown);
    click(subject.wrong());
    QVERIFY(during.ranAfterThePause());

    QCOMPARE(duringShown, ActivityForm::AnswerShownText);
    // Only the three wrong tries are recorded. The clicks during the pause add nothing, and the
    // level stays at 1.
    QCOMPARE(world.answers.recorded.size(), 3);
    QCOMPARE(rightRows(world), 0);
    QCOMPARE(world.cues.played.count(u"vwrong"_s), 3);
    QCOMPARE(visibleFlags(form), 0);
    QCOMPARE(form->level(), 1);
    QVERIFY(form->requestLabel->text() != ActivityForm::AnswerShownText);
}

void AnswerPausesTest::aDoubleClickIsOneAnswer()
{
    QFETCH(QString, activity);
    const Activity &subject = activities().value(activity);
    TestWorld world;
    world.start();
    QVERIFY(openActivity(subject.form()));

    // A double click on a wrong widget counts as one wrong answer with one wrong cue.
    doubleClick(subject.wrong());
    QCOMPARE(world.answers.recorded.size(), 1);
    QCOMPARE(world.cues.played.count(u"vwrong"_s), 1);

    subject.ready();
    // Likewise one right answer, with no further wrong cue and one flag.
    doubleClick(subject.right());
    QCOMPARE(world.answers.recorded.size(), 2);
    QVERIFY(world.answers.recorded.last().right);
    QCOMPARE(world.cues.played.count(u"vwrong"_s), 1);
    QCOMPARE(visibleFlags(subject.form()), 1);
}

void AnswerPausesTest::eachQuestionHasItsOwnThreeTries()
{
    QFETCH(QString, activity);
    const Activity &subject = activities().value(activity);
    TestWorld world;
    world.start();
    QVERIFY(openActivity(subject.form()));
    ActivityForm *form = subject.form();

    // Two wrong tries, then the right answer: the next question starts with none.
    click(subject.wrong());
    click(subject.wrong());
    subject.ready();
    click(subject.right());
    // Cleared after the right answer's pause, so the checks below count only holds of the new
    // question.
    world.clock.holds.clear();
    click(subject.wrong());
    click(subject.wrong());
    QVERIFY(world.clock.holds.isEmpty()); // two tries: nothing shown yet
    QVERIFY(form->requestLabel->text() != ActivityForm::AnswerShownText);

    // Its third try shows the answer, marked as shown and not as found.
    QString request;
    StageMark mark = StageMark::None;
    // The hook reads the request and the answer's mark during the hold, while the answer is still
    // on screen.
    world.clock.onHold = [&](int) {
        request = form->requestLabel->text();
        mark = subject.markOfTheAnswer();
    };
    click(subject.wrong());
    // The third wrong try gives exactly one hold, of PauseAfterAnswerShown.
    QCOMPARE(world.clock.holds, QList<int>{ActivityForm::PauseAfterAnswerShown});
    QCOMPARE(request, ActivityForm::AnswerShownText);
    QVERIFY(mark == StageMark::Shown);

    // A right answer is marked as found.
    subject.ready();
    world.clock.onHold = [&](int) { mark = subject.markOfTheAnswer(); };
    click(subject.right());
    QVERIFY(mark == StageMark::Chosen);
}

void AnswerPausesTest::noQuestionIsTheOneJustAsked()
{
    QFETCH(QString, activity);
    const Activity &subject = activities().value(activity);
    TestWorld world;
    world.start();
    QVERIFY(openActivity(subject.form()));
    // The clock stands still: a generator seeded from it before each question would ask the
    // same one again and again.
    QStringList asked{subject.question()};
    // Gives 49 right answers and compares each question with the one before it. A wrong click
    // comes first when n is 4, 8, 12 and so on.
    for (int n = 1; n < 50; ++n) {
        if (n % 4 == 0)
            click(subject.wrong()); // keeps the first level, whose questions the table knows
        subject.ready();
        click(subject.right());
        asked.append(subject.question());
        QVERIFY2(asked.at(n) != asked.at(n - 1), qPrintable(asked.at(n)));
    }
}

void AnswerPausesTest::aTurnDuringTheMismatchPauseTurnsNothing()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(MemoryForm));
    const QList<MemoryCard> &cards = MemoryForm->board().cards;
    // Card 0 and the first card after it that is not its pair, so turning the two makes a
    // mismatch. other is 2 when b is 1 and 1 otherwise, so it is neither a nor b.
    const int a = 0;
    int b = 1;
    while (cardsPair(cards.at(a), cards.at(b)))
        ++b;
    const int other = b == 1 ? 2 : 1;
    PauseClicks during;
    // During PauseOnMismatch a third card is clicked. Afterwards every card must be face down: the
    // mismatched two turned back and the third never turned.
    during.clickDuring(world, [&] { return QList<QWidget *>{MemoryForm->card(other)}; },
                       TMemoryForm::PauseOnMismatch);
    click(MemoryForm->card(a));
    click(MemoryForm->card(b));
    QVERIFY(during.ranAfterThePause());
    for (int i = 0; i < cards.size(); ++i)
        QVERIFY2(!MemoryForm->faceUp(i), qPrintable(QString::number(i)));
}

void AnswerPausesTest::theQuestionStaysWhenTheWindowLosesFocus()
{
    QFETCH(QString, activity);
    const Activity &subject = activities().value(activity);
    TestWorld world;
    world.start();
    ActivityForm *form = subject.form();
    QVERIFY(openActivity(form));
    const QString question = subject.question();

    // Activating the main window, then the activity window again, then handling what that queued
    // must leave the question as it was.
    mymainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mymainForm));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCoreApplication::processEvents();
    QCOMPARE(subject.question(), question);

    // Its topic brings a new one, also while the window is open.
    form->openFromTopic();
    QVERIFY(subject.question() != question);
}

void AnswerPausesTest::thePraiseEndsBeforeTheNextRequest()
{
    // Reads the praise clip from the resources and decodes it to samples.
    QFile clip(u":/sounds/vright.wav"_s);
    QVERIFY(clip.open(QIODevice::ReadOnly));
    const QByteArray samples = SoundCues::decodeWave(clip.readAll());
    // Treats the samples as 44 100 frames a second, each of two channels of two bytes, which makes
    // 176 400 bytes a second. For example, 352 800 bytes give 2000 ms, and integer division drops
    // any part of a millisecond.
    constexpr int BytesPerSecond = 44'100 * 2 * 2;
    const qint64 praiseMs = samples.size() * 1000 / BytesPerSecond;
    // The praise must last more than a second and end before PauseAfterRight does, so it is over
    // before the next request.
    QVERIFY(praiseMs > 1000);
    QVERIFY2(praiseMs < ActivityForm::PauseAfterRight, qPrintable(QString::number(praiseMs)));
}

QTEST_MAIN(AnswerPausesTest)
#include "test_answerpauses.moc"
