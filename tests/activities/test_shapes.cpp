// The shapes activity in its window: the request, right and wrong clicks with their cues,
// flags and answer log rows, the answer shown at a question's third wrong try, and the levels.
#include "activities/shapes.h"
#include "activities/shapesrules.h"
#include "activities/stagebutton.h"
#include "tests/activities/activitytesting.h"
#include "tests/support/testworld.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace abacolo;
using namespace abacolo::test;

namespace {

// Clicks a shape card by its index with the left button. Inside this namespace it stands beside
// the widget click used by the other tests.
void click(int card)
{
    QTest::mouseClick(ShapesForm->shapeCard(card), Qt::LeftButton);
}

// Picks a card other than the answer: 1 when the answer is 0, otherwise 0. It reads the current
// question, so after the third wrong try it refers to the new question.
int wrongCard()
{
    return ShapesForm->question().answerIndex() == 0 ? 1 : 0;
}

} // namespace

class ShapesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionShowsItsShapesAndSpeaksTheRequest();
    void rightClickEarnsAFlagAndIsLogged();
    void wrongClicksKeepTheQuestionAndTheThirdShowsTheAnswer();
    void fiveRightAnswersClimbALevel();
};

void ShapesTest::questionShowsItsShapesAndSpeaksTheRequest()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(ShapesForm));
    const ShapeQuestion &question = ShapesForm->question();
    QCOMPARE(question.items.size(), 4);
    // Of the MostShapes card slots, only the first four are shown at level 1.
    for (int i = 0; i < TShapesForm::MostShapes; ++i)
        QCOMPARE(ShapesForm->shapeCard(i)->isVisible(), i < 4);
    QCOMPARE(ShapesForm->requestLabel->text(), u"找一找"_s + shapeName(question.asked));
    QCOMPARE(world.cues.played, QStringList{shapeClip(question.asked)});
    // One filled star of five marks level 1.
    QCOMPARE(ShapesForm->starsLabel->text(), u"★☆☆☆☆"_s);
    // The cards stand side by side on the stage without touching.
    for (int i = 1; i < 4; ++i)
        QVERIFY(ShapesForm->shapeCard(i - 1)->geometry().right() < ShapesForm->shapeCard(i)->x());
}

void ShapesTest::rightClickEarnsAFlagAndIsLogged()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(ShapesForm));
    const QString request = ShapesForm->requestLabel->text();
    const ShapeKind asked = ShapesForm->question().asked;
    const int answer = ShapesForm->question().answerIndex();
    world.cues.played.clear();
    world.clock.elapsed += 4200; // the child thinks for 4.2 s
    bool markedDuringPause = false;
    // The mark is read during the pause, which is the only time the clicked right card can be seen
    // marked.
    world.clock.onHold = [&](int) { markedDuringPause = ShapesForm->shapeCard(answer)->marked(); };
    world.clock.seconds += 2;

    click(answer);

    QVERIFY(markedDuringPause);
    // A right answer holds the clock once, for PauseAfterRight.
    QCOMPARE(world.clock.holds, QList<int>{TShapesForm::PauseAfterRight});
    QCOMPARE(visibleFlags(ShapesForm), 1);
    QCOMPARE(world.cues.played.first(), u"vright"_s);
    // The next question is asked at once after the pause.
    QCOMPARE(world.cues.played.size(), 2);
    // The second cue is the clip for the new question's shape, which may differ from the one just
    // answered.
    QCOMPARE(world.cues.played.last(), shapeClip(ShapesForm->question().asked));
    QCOMPARE(world.answers.recorded.size(), 1);
    const AnsweredQuestion &row = world.answers.recorded.first();
    QCOMPARE(row.activity, u"shapes"_s);
    QCOMPARE(row.question, request);
    QCOMPARE(row.answer, shapeName(asked));
    QVERIFY(row.right);
    QCOMPARE(row.msecsTaken, 4200);
}

void ShapesTest::wrongClicksKeepTheQuestionAndTheThirdShowsTheAnswer()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(ShapesForm));
    const ShapeQuestion question = ShapesForm->question();
    world.cues.played.clear();

    // Two wrong clicks: each plays the wrong cue and adds a row, with no pause and no flag.
    click(wrongCard());
    click(wrongCard());
    QCOMPARE(world.cues.played, (QStringList{u"vwrong"_s, u"vwrong"_s}));
    QVERIFY(world.clock.holds.isEmpty());
    QCOMPARE(visibleFlags(ShapesForm), 0);
    QCOMPARE(world.answers.recorded.size(), 2);
    QVERIFY(!world.answers.recorded.at(1).right);
    // The copied question is used because a wrong answer keeps the same items, so the clicked
    // card's shape names the answer.
    QCOMPARE(world.answers.recorded.at(1).answer,
             shapeName(question.items.at(wrongCard()).kind));

    // The third shows the answer during the pause, then a new question comes.
    bool answerShown = false;
    world.clock.onHold = [&](int) {
        // The right card of the original question must be marked while the pause lasts.
        answerShown = ShapesForm->shapeCard(question.answerIndex())->marked();
    };
    world.clock.seconds += 3;
    click(wrongCard());
    QVERIFY(answerShown);
    QCOMPARE(world.clock.holds, QList<int>{TShapesForm::PauseAfterAnswerShown});
    QCOMPARE(world.cues.played.at(2), u"vwrong"_s);
    QCOMPARE(world.cues.played.size(), 4); // and the new request
    // The shown answer earns no flag, and the next question starts with every card unmarked.
    QCOMPARE(visibleFlags(ShapesForm), 0);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!ShapesForm->shapeCard(i)->marked());
}

void ShapesTest::fiveRightAnswersClimbALevel()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(ShapesForm));
    // The level is checked before each answer, so it must still be 1 after four right answers and
    // only climb on the fifth.
    for (int n = 1; n <= 5; ++n) {
        QCOMPARE(ShapesForm->level(), 1);
        world.clock.seconds += 2;
        click(ShapesForm->question().answerIndex());
    }
    QCOMPARE(ShapesForm->level(), 2);
    QCOMPARE(ShapesForm->starsLabel->text(), u"★★☆☆☆"_s);
    // The first level-2 question has five shapes, so the fifth card slot becomes visible.
    QCOMPARE(ShapesForm->question().items.size(), 5); // the new question is of level 2
    // Each of the five right answers left a flag showing.
    QCOMPARE(visibleFlags(ShapesForm), 5);
    QVERIFY(ShapesForm->shapeCard(4)->isVisible());
}

QTEST_MAIN(ShapesTest)
#include "test_shapes.moc"
