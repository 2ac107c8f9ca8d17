// The multiples activity: its questions by level without a window, then number buttons
// clicked in its window, with the groups lit as they are counted, cues, flags, answer log rows
// and the answer shown at a question's third wrong try.
#include "activities/multiples.h"
#include "activities/stagebutton.h"
#include "services/random.h"
#include "tests/activities/activitytesting.h"
#include "tests/support/testworld.h"

#include <QLabel>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace abacolo;
using namespace abacolo::test;

namespace {

// Maps a group size to the request text the form is expected to show. Only sizes 2, 5 and 10 have
// entries.
QString requestOf(int groupSize)
{
    // The table is static, so it is built once and shared by every call.
    static const QHash<int, QString> requests{{2, u"两个两个数，下一个是几？"_s},
                                              {5, u"五个五个数，下一个是几？"_s},
                                              {10, u"十个十个数，下一个是几？"_s}};
    return requests.value(groupSize);
}

} // namespace

class MultiplesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionsCountOnByTheLevelsGroups_data();
    void questionsCountOnByTheLevelsGroups();
    void sequenceShowsTheCountsSoFar_data();
    void sequenceShowsTheCountsSoFar();
    void countedGroupsAreLitAndTheNextIsRight();
    void aWrongNumberKeepsTheQuestion();
    void thirdWrongNumberShowsTheCount();
};

// Each row gives a level, the exact set of group sizes it must draw, its fewest groups and its
// highest answer. For level 1, twos from 3 groups reach at most 8, which is 2 × 4.
void MultiplesTest::questionsCountOnByTheLevelsGroups_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("highestAnswer");
    QTest::newRow("twos to eight") << 1 << QList<int>{2} << 3 << 8;
    QTest::newRow("twos to ten, fives to twenty") << 2 << QList<int>{2, 5} << 3 << 20;
    QTest::newRow("fives and tens to fifty") << 3 << QList<int>{5, 10} << 3 << 50;
    QTest::newRow("all with up to six groups") << 4 << QList<int>{2, 5, 10} << 4 << 60;
}

void MultiplesTest::questionsCountOnByTheLevelsGroups()
{
    QFETCH(int, level);
    QFETCH(QList<int>, sizes);
    QFETCH(int, fewest);
    QFETCH(int, highestAnswer);
    RandomGenerator random;
    QSet<int> sizesSeen;
    QSet<int> answerPlaces;
    int highestSeen = 0;
    // 300 fixed seeds make the draws repeatable. The union of what they produce must match each
    // row exactly, so every listed size, every answer position and the highest answer must all
    // turn up within those seeds.
    for (int s = 0; s < 300; ++s) {
        random.seed(1'700'000'000 + s);
        const MultiplesQuestion question = drawMultiplesQuestion(random, level);
        QVERIFY(question.groups >= fewest && question.groups <= MostGroups);
        if (level == 2 && question.groupSize == 5)
            QVERIFY(question.groups <= 4);
        // Putting the choices in a set catches duplicates: the size must still equal ChoiceCount.
        const QSet<int> choices(question.choices.begin(), question.choices.end());
        QCOMPARE(choices.size(), MultiplesQuestion::ChoiceCount); // four different numbers
        QVERIFY(choices.contains(question.answer()));
        QVERIFY(*std::min_element(choices.begin(), choices.end()) > 0);
        // answerIndex must point at the slot in choices that holds the answer.
        QCOMPARE(question.choices.at(size_t(question.answerIndex())), question.answer());
        sizesSeen.insert(question.groupSize);
        answerPlaces.insert(question.answerIndex());
        highestSeen = std::max(highestSeen, question.answer());
    }
    QCOMPARE(sizesSeen, QSet<int>(sizes.begin(), sizes.end()));
    // The answer must have appeared at every one of the ChoiceCount positions at least once across
    // the seeds.
    QCOMPARE(answerPlaces.size(), MultiplesQuestion::ChoiceCount);
    // Equality means the level's bound is both reached and never exceeded.
    QCOMPARE(highestSeen, highestAnswer);
}

void MultiplesTest::sequenceShowsTheCountsSoFar_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("groups");
    QTest::addColumn<QString>("sequence");
    QTest::newRow("twos") << 2 << 4 << u"2, 4, 6, ?"_s;
    QTest::newRow("fives") << 5 << 3 << u"5, 10, ?"_s;
    QTest::newRow("tens") << 10 << 6 << u"10, 20, 30, 40, 50, ?"_s;
}

// The sequence lists the counts before the last group and ends with a question mark; the answer is
// the last count. Size 5 with 3 groups gives "5, 10, ?" and an answer of 15.
void MultiplesTest::sequenceShowsTheCountsSoFar()
{
    QFETCH(int, size);
    QFETCH(int, groups);
    QFETCH(QString, sequence);
    // The question is built by hand, with only its size and group count set, so no random draw is
    // involved.
    MultiplesQuestion question;
    question.groupSize = size;
    question.groups = groups;
    QCOMPARE(question.sequence(), sequence);
    QCOMPARE(question.answer(), size * groups);
}

void MultiplesTest::countedGroupsAreLitAndTheNextIsRight()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(MultiplesForm));
    const MultiplesQuestion question = MultiplesForm->question();
    QCOMPARE(MultiplesForm->requestLabel->text(), requestOf(question.groupSize));
    QCOMPARE(world.cues.played, QStringList{u"count_by_%1"_s.arg(question.groupSize)});
    for (int i = 0; i < MostGroups; ++i) {
        QCOMPARE(MultiplesForm->group(i)->isVisible(), i < question.groups);
        // All groups but the last are lit. With 4 groups, groups 0 to 2 are lit and group 3 is
        // not.
        QCOMPARE(MultiplesForm->isLit(i), i < question.groups - 1); // the last is asked
    }
    for (int i = 0; i < MultiplesQuestion::ChoiceCount; ++i)
        QCOMPARE(MultiplesForm->choice(i)->text(), QString::number(question.choices.at(size_t(i))));
    // The groups are counted, not clicked: a click on one answers nothing.
    click(MultiplesForm->group(0));
    // A click on a group gives no row, so only the number buttons answer.
    QVERIFY(world.answers.recorded.isEmpty());

    world.cues.played.clear();
    // The 3000 ms added to the clock is the time the logged row must report.
    world.clock.elapsed += 3000;
    world.clock.seconds += 2;
    bool allLit = false;
    // The last group can only be checked during the pause, before the next question replaces the
    // groups.
    world.clock.onHold = [&](int) { allLit = MultiplesForm->isLit(question.groups - 1); };
    click(MultiplesForm->choice(question.answerIndex()));

    QVERIFY(allLit); // the last group lights with its count before the next question
    // The test needs a row for this activity with the time taken and a right answer.
    const AnsweredQuestion *row = loggedRightAnswer(world, MultiplesForm, u"multiples"_s, 3000);
    QVERIFY(row);
    QCOMPARE(row->question, question.sequence());
    QCOMPARE(row->answer, QString::number(question.answer()));
}

void MultiplesTest::aWrongNumberKeepsTheQuestion()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(MultiplesForm));
    const MultiplesQuestion question = MultiplesForm->question();
    world.cues.played.clear();
    click(MultiplesForm->choice(aWrongChoice(MultiplesForm->question())));
    // The expected answer text is the number written on the wrong choice that was clicked.
    checkWrongAnswer(world, MultiplesForm, QString::number(question.choices.at(size_t(aWrongChoice(MultiplesForm->question())))));
    // A wrong answer does not light the group that was asked about.
    QVERIFY(!MultiplesForm->isLit(question.groups - 1));
}

void MultiplesTest::thirdWrongNumberShowsTheCount()
{
    TestWorld world;
    world.start();
    QVERIFY(openActivity(MultiplesForm));
    const MultiplesQuestion question = MultiplesForm->question();
    click(MultiplesForm->choice(aWrongChoice(MultiplesForm->question())));
    click(MultiplesForm->choice(aWrongChoice(MultiplesForm->question())));
    bool shown = false;
    // During the pause after the third wrong answer, the right choice must be marked and the last
    // group lit, both at the same time.
    world.clock.onHold = [&](int) {
        shown = MultiplesForm->choice(question.answerIndex())->marked() &&
                MultiplesForm->isLit(question.groups - 1);
    };
    world.clock.seconds += 3;
    click(MultiplesForm->choice(aWrongChoice(MultiplesForm->question())));
    QVERIFY(shown);
    // The two earlier wrong answers held nothing; only the shown answer holds the clock.
    QCOMPARE(world.clock.holds, QList<int>{TMultiplesForm::PauseAfterAnswerShown});
    // Once the pause ends, the new question's right choice carries no mark.
    QVERIFY(!MultiplesForm->choice(MultiplesForm->question().answerIndex())->marked());
}

QTEST_MAIN(MultiplesTest)
#include "test_multiples.moc"
