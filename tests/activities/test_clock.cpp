// The clock activity in its window: reading the time from three written ones, and setting
// the hands by dragging either of them with real mouse events, as a toy clock is set, with
// cues, flags and answer log rows.
#include "activities/clock.h"
#include "activities/clockface.h"
#include "activities/stagebutton.h"
#include "tests/activities/activitytesting.h"
#include "tests/support/testworld.h"

#include <QLabel>
#include <QTest>
#include <QtMath>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace abacolo;
using namespace abacolo::test;

namespace {

void answerRight(TestWorld &world)
{
    world.clock.seconds += 2;
    const ClockQuestion &question = ClockForm->question();
    click(ClockForm->choiceButton(question.answerIndex()));
}

// Ten right answers: the window asks to set the hands.
void climbToSetting(TestWorld &world)
{
    for (int n = 0; n < 10; ++n)
        answerRight(world);
}

// The angle of a point on the face, in degrees clockwise from twelve.
double angleOf(QPoint at)
{
    const QPointF from = QPointF(at) - QRectF(ClockForm->clockFace->rect()).center();
    return qRadiansToDegrees(std::atan2(from.x(), -from.y()));
}

// Takes a hand at `grab` and drags it round to `angle` (degrees clockwise from twelve) in
// small steps the shorter way, as a hand would, then lets go.
void dragHand(QPoint grab, double angle)
{
    ClockFace *face = ClockForm->clockFace;
    const double start = angleOf(grab);
    const double turn = std::remainder(angle - start, 360.0);
    QTest::mousePress(face, Qt::LeftButton, {}, grab);
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(face, face->pointAt(start + turn * step / 8, 0.5).toPoint());
    QTest::mouseRelease(face, Qt::LeftButton, {}, face->pointAt(angle, 0.5).toPoint());
}

// Half way along the short hand, where the long one cannot be meant.
QPoint onTheShortHand()
{
    const QPoint centre = ClockForm->clockFace->rect().center();
    return (centre + ClockForm->clockFace->hourHandTip()) / 2;
}

} // namespace

class ClockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingOffersThreeTimesOneRight();
    void wrongTimeIsWrongAndTheThirdShowsTheRightOne();
    void settingTheHandsByDraggingEitherHand();
    void aPressAwayFromTheHandsTurnsNothing();
};

void ClockTest::readingOffersThreeTimesOneRight()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(ClockForm));
    const ClockQuestion question = ClockForm->question();
    QCOMPARE(ClockForm->requestLabel->text(), u"现在几点？"_s);
    QCOMPARE(world.cues.played, QStringList{u"what_time"_s});
    QCOMPARE(ClockForm->clockFace->time(), question.time.sinceTwelve());
    QVERIFY(!ClockForm->clockFace->settable());
    QVERIFY(!ClockForm->doneButton->isVisible());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(ClockForm->choiceButton(i)->text(), question.choices.at(i).spoken());

    world.cues.played.clear();
    world.clock.elapsed += 3000;
    answerRight(world);
    QCOMPARE(world.cues.played.first(), u"vright"_s);
    QCOMPARE(visibleFlags(ClockForm), 1);
    const AnsweredQuestion &row = world.answers.recorded.first();
    QCOMPARE(row.activity, u"clock"_s);
    QCOMPARE(row.question, u"认识时间 "_s + question.time.written());
    QCOMPARE(row.answer, question.time.spoken());
    QVERIFY(row.right);
    QCOMPARE(row.msecsTaken, 3000);
}

void ClockTest::wrongTimeIsWrongAndTheThirdShowsTheRightOne()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(ClockForm));
    const ClockQuestion question = ClockForm->question();
    const int wrong = question.answerIndex() == 0 ? 1 : 0;
    click(ClockForm->choiceButton(wrong));
    click(ClockForm->choiceButton(wrong));
    QCOMPARE(world.cues.played.mid(1), (QStringList{u"vwrong"_s, u"vwrong"_s}));
    QCOMPARE(world.answers.recorded.at(0).answer, question.choices.at(wrong).spoken());
    QVERIFY(!world.answers.recorded.at(0).right);
    bool shown = false;
    world.clock.onHold = [&](int) { shown = ClockForm->choiceButton(question.answerIndex())->marked(); };
    world.clock.seconds += 3;
    click(ClockForm->choiceButton(wrong));
    QVERIFY(shown);
    QCOMPARE(visibleFlags(ClockForm), 0);
}

void ClockTest::settingTheHandsByDraggingEitherHand()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(ClockForm));
    climbToSetting(world);
    QCOMPARE(ClockForm->level(), 3);
    const ClockTime target = ClockForm->question().time;
    QVERIFY(ClockForm->question().setHands);
    QCOMPARE(ClockForm->requestLabel->text(), u"拨到"_s + target.spoken());
    QCOMPARE(world.cues.played.last(), target.setClip());
    QCOMPARE(ClockForm->clockFace->time(), 0); // the hands start at twelve
    QVERIFY(ClockForm->doneButton->isVisible());
    QVERIFY(!ClockForm->choiceButton(0)->isVisible());

    // The long hand pointed at the hour, as a child may try: it snaps to the twelve or the
    // six and the hour stays. Then "好了": wrong, and the hands stay where the child put them.
    const qsizetype rows = world.answers.recorded.size();
    dragHand(ClockForm->clockFace->minuteHandTip(), target.hour * 30.0);
    const int pointed = target.hour * 30 >= 90 && target.hour * 30 < 270 ? 30 : 0;
    QCOMPARE(ClockForm->clockFace->time(), pointed);
    click(ClockForm->doneButton);
    QCOMPARE(world.answers.recorded.size(), rows + 1);
    QVERIFY(!world.answers.recorded.last().right);
    QCOMPARE(world.answers.recorded.last().answer, ClockTime::fromSinceTwelve(pointed).spoken());
    QCOMPARE(ClockForm->clockFace->time(), pointed);

    // The long hand back to the twelve, the short hand to the hour: set in two moves.
    dragHand(ClockForm->clockFace->minuteHandTip(), 0);
    dragHand(onTheShortHand(), target.hour * 30.0);
    QCOMPARE(ClockForm->clockFace->time(), target.sinceTwelve());
    click(ClockForm->doneButton);
    const AnsweredQuestion &row = world.answers.recorded.last();
    QVERIFY(row.right);
    QCOMPARE(row.question, u"拨到 "_s + target.written());
    QCOMPARE(row.answer, target.spoken());
    QCOMPARE(world.cues.played.at(world.cues.played.size() - 2), u"vright"_s);
}

void ClockTest::aPressAwayFromTheHandsTurnsNothing()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(ClockForm));
    climbToSetting(world);
    ClockFace *face = ClockForm->clockFace;
    // Both hands point at twelve; a press at six takes neither.
    QTest::mousePress(face, Qt::LeftButton, {}, face->pointAt(180, 0.6).toPoint());
    QTest::mouseMove(face, face->pointAt(90, 0.6).toPoint());
    QTest::mouseRelease(face, Qt::LeftButton, {}, face->pointAt(90, 0.6).toPoint());
    QCOMPARE(face->time(), 0);
}

QTEST_MAIN(ClockTest)
#include "test_clock.moc"
