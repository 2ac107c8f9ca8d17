// The half activity in its window: fruit dragged between the plates with real mouse events,
// "好了" judging the share, and the cut lines clicked on the shape, with cues, flags and
// answer log rows.
#include "activities/cutview.h"
#include "activities/draggable.h"
#include "activities/half.h"
#include "activities/stagebutton.h"
#include "tests/activities/activitytesting.h"
#include "tests/support/testworld.h"
#include "toolkit/panel.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace abacolo;
using namespace abacolo::test;

namespace {

// Scans fruit from index 0 upward and drags each piece whose centre lies on the full plate to the
// empty plate's centre, stopping once count pieces have moved. Pieces already on the empty plate
// are skipped, so a second call moves further pieces. For example, with 6 fruit all on the full
// plate and count 3, fruit 0, 1 and 2 move.
void moveToEmptyPlate(int count)
{
    int moved = 0;
    for (int i = 0; moved < count; ++i) {
        Draggable *piece = HalfForm->fruit(i);
        // A piece is judged by its centre alone, so one that overlaps the plate's edge still
        // counts as lying on the plate.
        if (HalfForm->fullPlate->geometry().contains(piece->geometry().center())) {
            drag(piece, HalfForm->emptyPlate->geometry().center());
            ++moved;
        }
    }
}

// Ten right answers: the window asks for cut lines.
void climbToCutting(TestWorld &world)
{
    // Each round gives a right answer by moving exactly half. After ten rounds the cutting test
    // expects level 3 and a question that asks for cut lines.
    for (int n = 0; n < 10; ++n) {
        // The test clock moves on before each answer, as it does before every answering click in
        // these tests that leads to a pause.
        world.clock.seconds += 2;
        // The count is read again each round because every right answer brings a new question with
        // its own number of fruit.
        moveToEmptyPlate(HalfForm->question().fruit / 2);
        click(HalfForm->doneButton);
    }
}

} // namespace

// Each slot builds and starts its own TestWorld, so no clock, cue list or answer log carries over
// from one test to the next.
class HalfTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fruitStartsOnOnePlate();
    void theQuestionStandsBeforeTheWindowIsActive();
    void draggingHalfOntoTheEmptyPlateIsRight();
    void tooFewIsWrongAndFruitCanGoBack();
    void fruitDroppedOffThePlatesGoesBack();
    void thirdWrongShareShowsHalfOnEachPlate();
    void clickingTheMiddleLineCutsTwoHalves();
};

void HalfTest::fruitStartsOnOnePlate()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(HalfForm));
    const HalfQuestion &question = HalfForm->question();
    QVERIFY(!question.cutting);
    QCOMPARE(HalfForm->requestLabel->text(), u"分一半给空盘子"_s);
    QCOMPARE(world.cues.played, QStringList{u"move_half"_s});
    // Every fruit slot up to MostFruit is checked. Slots below the question's count must be shown
    // and lie wholly on the full plate, and the rest must be hidden. With 4 fruit, slots 0 to 3
    // are shown.
    for (int i = 0; i < THalfForm::MostFruit; ++i) {
        QCOMPARE(HalfForm->fruit(i)->isVisible(), i < question.fruit);
        if (i < question.fruit)
            QVERIFY(HalfForm->fullPlate->geometry().contains(HalfForm->fruit(i)->geometry()));
    }
    QCOMPARE(HalfForm->fruitMoved(), 0);
    QVERIFY(!HalfForm->cutView->isVisible());
}

void HalfTest::theQuestionStandsBeforeTheWindowIsActive()
{
    TestWorld world;
    world.start();
    // The window manager may take a while to activate a new window: the question must not wait
    // for it (the bare stage would show the cut view over the plates).
    HalfForm->Show();
    QCOMPARE(HalfForm->requestLabel->text(), u"分一半给空盘子"_s);
    // isVisibleTo asks whether the widget would be visible within the form, whether or not the
    // window has reached the screen yet.
    QVERIFY(HalfForm->fruit(0)->isVisibleTo(HalfForm));
    QVERIFY(!HalfForm->cutView->isVisibleTo(HalfForm));
    // Its activation keeps that question, and so does coming back to the window later.
    QVERIFY(QTest::qWaitForWindowActive(HalfForm));
    // The cue list still holds a single entry: neither activation nor reopening asks the question
    // again.
    QCOMPARE(world.cues.played, QStringList{u"move_half"_s});
    QVERIFY(openActivity(HalfForm));
    QCOMPARE(world.cues.played, QStringList{u"move_half"_s});
}

void HalfTest::draggingHalfOntoTheEmptyPlateIsRight()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(HalfForm));
    const int fruit = HalfForm->question().fruit;
    // Exactly half moves; with 6 fruit, 3 go to the empty plate.
    moveToEmptyPlate(fruit / 2);
    QCOMPARE(HalfForm->fruitMoved(), fruit / 2);
    // After the drops, every shown piece must lie wholly inside one plate, not just have its
    // centre over it.
    for (int i = 0; i < fruit; ++i) {
        const QRect place = HalfForm->fruit(i)->geometry();
        QVERIFY(HalfForm->fullPlate->geometry().contains(place)
                || HalfForm->emptyPlate->geometry().contains(place));
    }
    // Clearing the cues makes the verdict the first cue. The 9000 ms added to the clock must come
    // back as the row's msecsTaken.
    world.cues.played.clear();
    world.clock.elapsed += 9000;
    world.clock.seconds += 2;
    click(HalfForm->doneButton);
    // first() is used because further cues may follow the verdict once the next question is asked.
    QCOMPARE(world.cues.played.first(), u"vright"_s);
    QCOMPARE(visibleFlags(HalfForm), 1);
    const AnsweredQuestion &row = world.answers.recorded.first();
    QCOMPARE(row.activity, u"half"_s);
    // Both texts carry counts: with 6 fruit, the question shows 6 and the answer 3.
    QCOMPARE(row.question, u"一半：%1个"_s.arg(fruit));
    QCOMPARE(row.answer, u"%1个"_s.arg(fruit / 2));
    QVERIFY(row.right);
    QCOMPARE(row.msecsTaken, 9000);
    QCOMPARE(HalfForm->fruitMoved(), 0); // the next question starts on one plate
}

void HalfTest::tooFewIsWrongAndFruitCanGoBack()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(HalfForm));
    const int fruit = HalfForm->question().fruit;
    // One more than half: with 4 fruit, 3 pieces move.
    moveToEmptyPlate(fruit / 2 + 1);
    click(HalfForm->doneButton);
    QCOMPARE(world.cues.played.last(), u"vwrong"_s);
    QVERIFY(!world.answers.recorded.last().right);
    QCOMPARE(world.answers.recorded.last().answer, u"%1个"_s.arg(fruit / 2 + 1));
    QCOMPARE(HalfForm->fruitMoved(), fruit / 2 + 1); // the plates stay as the child left them

    // One back onto the full plate, and it is right.
    for (int i = 0; i < fruit; ++i) {
        // Finds the first piece on the empty plate and drags it back; the break keeps it to one
        // piece, so 3 moved drops to 2 with 4 fruit.
        if (HalfForm->emptyPlate->geometry().contains(HalfForm->fruit(i)->geometry().center())) {
            drag(HalfForm->fruit(i), HalfForm->fullPlate->geometry().center());
            break;
        }
    }
    QCOMPARE(HalfForm->fruitMoved(), fruit / 2);
    world.clock.seconds += 2;
    click(HalfForm->doneButton);
    QVERIFY(world.answers.recorded.last().right);
}

void HalfTest::fruitDroppedOffThePlatesGoesBack()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(HalfForm));
    Draggable *piece = HalfForm->fruit(0);
    const QPoint before = piece->pos();
    drag(piece, QPoint(506, 480)); // the black stage below the plates
    // A drop away from both plates must return the piece to the exact position it left.
    QCOMPARE(piece->pos(), before);
    QCOMPARE(HalfForm->fruitMoved(), 0);
    // A stray drop is no answer, so nothing is logged.
    QVERIFY(world.answers.recorded.isEmpty());
}

void HalfTest::thirdWrongShareShowsHalfOnEachPlate()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(HalfForm));
    const int fruit = HalfForm->question().fruit;
    // Two presses of the done button with nothing moved are two wrong answers, and neither waits
    // on the clock.
    click(HalfForm->doneButton);
    click(HalfForm->doneButton);
    int shownMoved = -1;
    // The plates can only be read during the pause, because the next question resets them to one
    // plate.
    world.clock.onHold = [&](int) { shownMoved = HalfForm->fruitMoved(); };
    world.clock.seconds += 3;
    click(HalfForm->doneButton);
    // The shown answer puts half on each plate, the same count a right answer needs.
    QCOMPARE(shownMoved, fruit / 2);
    // Only the third wrong answer holds the clock, and only once.
    QCOMPARE(world.clock.holds, QList<int>{THalfForm::PauseAfterAnswerShown});
    // Each of the three wrong answers gets its own row, and none earns a flag.
    QCOMPARE(world.answers.recorded.size(), 3);
    QCOMPARE(visibleFlags(HalfForm), 0);
}

void HalfTest::clickingTheMiddleLineCutsTwoHalves()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(HalfForm));
    climbToCutting(world);
    QCOMPARE(HalfForm->level(), 3);
    const HalfQuestion question = HalfForm->question();
    QVERIFY(question.cutting);
    QVERIFY(HalfForm->cutView->isVisible());
    // While cutting, the plates, the done button and the fruit are all hidden and only the cut
    // view takes clicks.
    QVERIFY(!HalfForm->fullPlate->isVisible() && !HalfForm->doneButton->isVisible());
    QVERIFY(!HalfForm->fruit(0)->isVisible());
    QCOMPARE(HalfForm->requestLabel->text(), u"哪条线分得对？"_s);
    QCOMPARE(world.cues.played.last(), u"find_half_cut"_s);

    // Each line is found where it is drawn; a click far from all of them answers nothing.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(HalfForm->cutView->lineAt(HalfForm->cutView->pointOnLine(i)), i);
    // The row count is kept so the test can show that a click in the view's corner adds no row.
    const qsizetype rows = world.answers.recorded.size();
    click(HalfForm->cutView, QPoint(2, 2));
    QCOMPARE(world.answers.recorded.size(), rows);

    const int wrong = question.rightLine() == 0 ? 1 : 0;
    click(HalfForm->cutView, HalfForm->cutView->pointOnLine(wrong));
    QVERIFY(!world.answers.recorded.last().right);
    QCOMPARE(world.cues.played.last(), u"vwrong"_s);

    int markedDuringPause = -1;
    // The marked line is read during the pause, while the answer is still on show, before the next
    // question can change the view.
    world.clock.onHold = [&](int) { markedDuringPause = HalfForm->cutView->markedLine(); };
    world.clock.seconds += 2;
    click(HalfForm->cutView, HalfForm->cutView->pointOnLine(question.rightLine()));
    QCOMPARE(markedDuringPause, question.rightLine());
    const AnsweredQuestion &row = world.answers.recorded.last();
    QVERIFY(row.right);
    QCOMPARE(row.question, u"分成两半："_s + shapeName(question.shape));
    // The expected answer text depends only on the right line's orientation, with one text for a
    // vertical line and another for a horizontal one.
    QCOMPARE(row.answer, question.lines.at(question.rightLine()).orientation == Qt::Vertical
                             ? u"中间的竖线"_s
                             : u"中间的横线"_s);
}

QTEST_MAIN(HalfTest)
#include "test_half.moc"
