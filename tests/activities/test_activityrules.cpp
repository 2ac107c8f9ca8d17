// The activities' rules without a window: the level ladder, the every-third-wrong tally and
// what each activity asks.
#include "activities/balancerules.h"
#include "activities/clockrules.h"
#include "activities/comparingrules.h"
#include "activities/countedthings.h"
#include "activities/halfrules.h"
#include "activities/levels.h"
#include "activities/memoryrules.h"
#include "activities/shapesrules.h"
#include "services/random.h"

#include <QSet>
#include <numeric>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace abacolo;

// Each rule is tested as a data-driven pair: the _data slot adds one row per case and the slot of
// the same name runs once per row, reading its columns back with QFETCH in the order they were
// added.
class ActivityRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ladderClimbsAfterFiveRightAndDescendsAfterThreeWrong_data();
    void ladderClimbsAfterFiveRightAndDescendsAfterThreeWrong();
    void shapeQuestionsAskForExactlyOneShapeOfTheLevel_data();
    void shapeQuestionsAskForExactlyOneShapeOfTheLevel();
    void comparingQuestionsGrowFromGroupsToNumbers_data();
    void comparingQuestionsGrowFromGroupsToNumbers();
    void signsSayHowTwoAmountsCompare_data();
    void signsSayHowTwoAmountsCompare();
    void clockQuestionsReadThenSetWholeThenHalfHours_data();
    void clockQuestionsReadThenSetWholeThenHalfHours();
    void clockTimesAreSaidAndWritten_data();
    void clockTimesAreSaidAndWritten();
    void draggingAHandSetsTheClockAsAToyClock_data();
    void draggingAHandSetsTheClockAsAToyClock();
    void memoryBoardsPairEachNumeralWithItsPictures_data();
    void memoryBoardsPairEachNumeralWithItsPictures();
    void cardsPairOnlyNumeralWithAsManyPictures_data();
    void cardsPairOnlyNumeralWithAsManyPictures();
    void halfQuestionsShareFruitThenCutShapes_data();
    void halfQuestionsShareFruitThenCutShapes();
    void cutLinesAreNamedWhereTheyStand_data();
    void cutLinesAreNamedWhereTheyStand();
    void balanceQuestionsCanBeBalancedFromTheTray_data();
    void balanceQuestionsCanBeBalancedFromTheTray();
    void balanceLeansAndWritesItsEquation_data();
    void balanceLeansAndWritesItsEquation();
};

// Ladder rows replay answers from level 1. "RRRRWR" ends at 1 because the wrong resets the run of
// four, leaving one right. "RRRRRWWRW" climbs to 2, and the right after two wrongs resets them, so
// the last wrong is only the first of a new run. Thirty rights would climb six times but stop at
// 4, the highest level given below.
void ActivityRulesTest::ladderClimbsAfterFiveRightAndDescendsAfterThreeWrong_data()
{
    QTest::addColumn<QString>("answers"); // R right, W wrong
    QTest::addColumn<int>("level");
    QTest::newRow("start") << u""_s << 1;
    QTest::newRow("four right stay") << u"RRRR"_s << 1;
    QTest::newRow("five right climb") << u"RRRRR"_s << 2;
    QTest::newRow("a wrong breaks the run") << u"RRRRWR"_s << 1;
    QTest::newRow("ten right climb twice") << u"RRRRRRRRRR"_s << 3;
    QTest::newRow("never below one") << u"WWWWWW"_s << 1;
    QTest::newRow("three wrong descend") << u"RRRRRWWW"_s << 1;
    QTest::newRow("a right breaks the wrongs") << u"RRRRRWWRW"_s << 2;
    QTest::newRow("a climb starts the runs afresh") << u"RRRRWWRRRRR"_s << 2;
    QTest::newRow("never above the highest") << QString(30, u'R') << 4;
}

void ActivityRulesTest::ladderClimbsAfterFiveRightAndDescendsAfterThreeWrong()
{
    QFETCH(QString, answers);
    QFETCH(int, level);
    // The ladder is built with 4 as its highest level, which is the ceiling the last data row
    // checks.
    LevelLadder ladder(4);
    for (QChar answer : answers) {
        if (answer == u'R')
            ladder.right();
        else
            ladder.wrong();
    }
    QCOMPARE(ladder.level(), level);
}

// Columns: the level, how many shape kinds that level may draw from, how many items each question
// shows, and whether colours and sizes vary (only at level 5).
void ActivityRulesTest::shapeQuestionsAskForExactlyOneShapeOfTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("varied");
    QTest::newRow("circle square triangle") << 1 << 3 << 4 << false;
    QTest::newRow("with rectangle and oval") << 2 << 5 << 5 << false;
    QTest::newRow("with star and diamond") << 3 << 7 << 5 << false;
    QTest::newRow("with pentagon and hexagon") << 4 << 9 << 6 << false;
    QTest::newRow("sizes colours turns") << 5 << 9 << 6 << true;
}

void ActivityRulesTest::shapeQuestionsAskForExactlyOneShapeOfTheLevel()
{
    QFETCH(int, level);
    QFETCH(int, kinds);
    QFETCH(int, count);
    QFETCH(bool, varied);
    RandomGenerator random;
    QSet<int> asked;
    QSet<int> answerPlaces;
    bool sizesVary = false;
    // 300 fixed seeds, offset from one base so each seed differs, give enough draws for the
    // set-based checks after the loop to see every kind and every answer place.
    for (int s = 0; s < 300; ++s) {
        random.seed(1'700'000'000 + s);
        const ShapeQuestion question = drawShapeQuestion(random, level);
        QCOMPARE(question.items.size(), count);
        int matching = 0;
        QSet<QRgb> colours;
        for (const ShapeItem &item : question.items) {
            QVERIFY(int(item.kind) < kinds);
            matching += item.kind == question.asked ? 1 : 0;
            colours.insert(item.colour.rgb());
            // The turn stays within 20 degrees either way, so a square never turns far enough to
            // look like the diamond kind.
            QVERIFY2(std::abs(item.turn) <= 20, "a turned square must not become a diamond");
            QVERIFY(item.scale > 0.5 && item.scale <= 1.0);
            sizesVary = sizesVary || item.scale < 1.0;
        }
        QCOMPARE(matching, 1);
        // answerIndex must point at the one matching item, which ties the reported answer to the
        // item actually drawn.
        QCOMPARE(question.items.at(question.answerIndex()).kind, question.asked);
        if (!varied)
            QCOMPARE(colours.size(), 1);
        asked.insert(int(question.asked));
        answerPlaces.insert(question.answerIndex());
    }
    // These coverage checks hold only over many seeds; with fewer draws a rare kind or place could
    // be missed and the test would fail without any rule being broken.
    QCOMPARE(asked.size(), kinds);       // every kind of the level is asked for
    QCOMPARE(answerPlaces.size(), count); // and the answer stands in every place
    QCOMPARE(sizesVary, varied);
}

// Level 1 asks which group has more, with pictures up to 5; levels 2 and 3 ask for a sign up to 9,
// first between pictured groups then between numerals; level 4 uses numbers up to 20.
void ActivityRulesTest::comparingQuestionsGrowFromGroupsToNumbers_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("pickTheMore");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<int>("highest");
    QTest::newRow("which group has more") << 1 << true << true << 5;
    QTest::newRow("signs between groups") << 2 << false << true << 9;
    QTest::newRow("signs between numbers") << 3 << false << false << 9;
    QTest::newRow("numbers up to twenty") << 4 << false << false << 20;
}

void ActivityRulesTest::comparingQuestionsGrowFromGroupsToNumbers()
{
    QFETCH(int, level);
    QFETCH(bool, pickTheMore);
    QFETCH(bool, pictures);
    QFETCH(int, highest);
    RandomGenerator random;
    QSet<Relation> relations;
    QSet<int> amounts;
    for (int s = 0; s < 400; ++s) {
        random.seed(1'700'000'000 + s);
        const ComparingQuestion question = drawComparingQuestion(random, level);
        QCOMPARE(question.pickTheMore, pickTheMore);
        QCOMPARE(question.pictures, pictures);
        QVERIFY(countedThings().contains(question.picture));
        for (const int amount : {question.left, question.right}) {
            QVERIFY(amount >= 1 && amount <= highest);
            amounts.insert(amount);
        }
        relations.insert(question.answer());
    }
    // Every amount from 1 to the highest must appear on one side or the other in the 400 draws, so
    // at level 4 all 20 values are seen.
    QCOMPARE(amounts.size(), highest);
    // Picking the group with more needs one to have more; signs meet all three.
    const QSet<Relation> unequal{Relation::Greater, Relation::Less};
    // At level 1 the answer set must be exactly Greater and Less, since equal groups give no group
    // with more; at levels 2 to 4 Equal must appear too.
    QCOMPARE(relations, pickTheMore ? unequal : unequal + QSet<Relation>{Relation::Equal});
}

void ActivityRulesTest::signsSayHowTwoAmountsCompare_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("sign");
    QTest::newRow("more") << 7 << 3 << u">"_s;
    QTest::newRow("fewer") << 2 << 9 << u"<"_s;
    QTest::newRow("as many") << 4 << 4 << u"="_s;
    QTest::newRow("tens") << 12 << 20 << u"<"_s;
}

void ActivityRulesTest::signsSayHowTwoAmountsCompare()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QString, sign);
    // compare gives the relation of left to right and relationSign turns it into the sign, so 12
    // against 20 gives "<".
    QCOMPARE(relationSign(compare(left, right)), sign);
}

// Levels 1 and 2 read the clock from choices, levels 3 and 4 set the hands; odd levels use whole
// hours only and even levels add half hours.
void ActivityRulesTest::clockQuestionsReadThenSetWholeThenHalfHours_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("setHands");
    QTest::addColumn<bool>("halfHours");
    QTest::newRow("read whole hours") << 1 << false << false;
    QTest::newRow("read half hours") << 2 << false << true;
    QTest::newRow("set whole hours") << 3 << true << false;
    QTest::newRow("set half hours") << 4 << true << true;
}

void ActivityRulesTest::clockQuestionsReadThenSetWholeThenHalfHours()
{
    QFETCH(int, level);
    QFETCH(bool, setHands);
    QFETCH(bool, halfHours);
    RandomGenerator random;
    QSet<int> times;
    QSet<int> places;
    for (int s = 0; s < 400; ++s) {
        random.seed(1'700'000'000 + s);
        const ClockQuestion question = drawClockQuestion(random, level);
        QCOMPARE(question.setHands, setHands);
        QVERIFY(question.time.hour >= 1 && question.time.hour <= 12);
        QVERIFY(question.time.minute == 0 || (halfHours && question.time.minute == 30));
        times.insert(question.time.sinceTwelve());
        if (setHands) {
            QVERIFY(question.choices.isEmpty());
            // Setting the hands never asks for twelve o'clock, because the hands already point
            // there at the start and the question would need no move.
            QVERIFY2(question.time.sinceTwelve() != 0, "the hands start at twelve");
            continue;
        }
        QCOMPARE(question.choices.size(), 3);
        QCOMPARE(question.choices.count(question.time), 1);
        QCOMPARE(QSet<int>({question.choices[0].sinceTwelve(), question.choices[1].sinceTwelve(),
                            question.choices[2].sinceTwelve()}).size(), 3);
        // With half hours the wrong choices include the same hour's other half: 3:00 brings 3:30
        // and 3:30 brings 3:00, since 30 minus the minute swaps 0 and 30.
        if (halfHours) // the other half of the same hour is among the choices
            QVERIFY(question.choices.contains(ClockTime{question.time.hour, 30 - question.time.minute}));
        places.insert(question.answerIndex());
    }
    // Expected distinct times: 12 whole hours or 24 half hours, less one when setting hands
    // because twelve o'clock is never asked; level 3 therefore expects 11.
    QCOMPARE(times.size(), (halfHours ? 24 : 12) - (setHands ? 1 : 0));
    if (!setHands)
        QCOMPARE(places.size(), 3);
}

// sinceTwelve counts minutes after twelve o'clock: 690 is 11 × 60 + 30, read as half past eleven.
// A time that is neither whole nor half, like 125, is spoken in digits. The last row, 750, passes
// one full turn of the dial.
void ActivityRulesTest::clockTimesAreSaidAndWritten_data()
{
    QTest::addColumn<int>("sinceTwelve");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("clip");
    QTest::newRow("twelve") << 0 << u"12点"_s << u"12:00"_s << u"set_12_00"_s;
    QTest::newRow("three") << 180 << u"3点"_s << u"3:00"_s << u"set_3_00"_s;
    QTest::newRow("half past eleven") << 690 << u"11点半"_s << u"11:30"_s << u"set_11_30"_s;
    QTest::newRow("five past two") << 125 << u"2:05"_s << u"2:05"_s << u"set_2_05"_s;
    QTest::newRow("round the dial") << 720 + 30 << u"12点半"_s << u"12:30"_s << u"set_12_30"_s;
}

void ActivityRulesTest::clockTimesAreSaidAndWritten()
{
    QFETCH(int, sinceTwelve);
    QFETCH(QString, spoken);
    QFETCH(QString, written);
    QFETCH(QString, clip);
    const ClockTime time = ClockTime::fromSinceTwelve(sinceTwelve);
    QCOMPARE(time.spoken(), spoken);
    QCOMPARE(time.written(), written);
    QCOMPARE(time.setClip(), clip);
    // Times round the dial fold back into one twelve-hour turn: 750 % 720 = 30, which is 12:30.
    QCOMPARE(time.sinceTwelve(), sinceTwelve % 720);
}

// Angles are degrees clockwise from twelve, 30 per hour mark.
void ActivityRulesTest::draggingAHandSetsTheClockAsAToyClock_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("shortHand");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("to");
    // The short hand goes from hour to hour; the minutes stay.
    QTest::newRow("short to eight") << 0 << true << 240.0 << 480;
    // 251 / 30 ≈ 8.37 still takes the short hand to eight, while 256 / 30 ≈ 8.53 takes it on to
    // nine, so the hand goes to the nearer hour.
    QTest::newRow("short near eight") << 0 << true << 251.0 << 480;
    QTest::newRow("short on to nine") << 0 << true << 256.0 << 540;
    QTest::newRow("short to twelve") << 480 << true << 355.0 << 0;
    // From 12:30 a drag to 195 degrees gives 6:30: the short hand changes only the hour, and the
    // 30 minutes carry over.
    QTest::newRow("short, half past kept") << 30 << true << 195.0 << 390;
    // A negative angle wraps: -30 degrees is the eleven, giving 660.
    QTest::newRow("short, negative angle") << 0 << true << -30.0 << 660;
    // The long hand snaps to the twelve or the six; the hour stays.
    QTest::newRow("long at the eight") << 480 << false << 240.0 << 510;
    QTest::newRow("long at the two") << 480 << false << 60.0 << 480;
    QTest::newRow("long at the six") << 180 << false << 180.0 << 210;
    QTest::newRow("long back to twelve") << 210 << false << 350.0 << 180;
    // From 11:30 the long hand dragged just past twelve gives 11:00, not 12:00; the hour is not
    // advanced as it would be on a geared clock.
    QTest::newRow("long past twelve keeps the hour") << 690 << false << 10.0 << 660;
}

void ActivityRulesTest::draggingAHandSetsTheClockAsAToyClock()
{
    QFETCH(int, from);
    QFETCH(bool, shortHand);
    QFETCH(double, angle);
    QFETCH(int, to);
    QCOMPARE(minutesAfterDrag(from, shortHand ? ClockHand::Short : ClockHand::Long, angle), to);
}

void ActivityRulesTest::memoryBoardsPairEachNumeralWithItsPictures_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("pairs");
    QTest::newRow("three pairs") << 1 << 3;
    QTest::newRow("four pairs") << 2 << 4;
    QTest::newRow("six pairs") << 3 << 6;
    QTest::newRow("eight pairs") << 4 << 8;
}

// Each board needs 2 × pairs cards, every one with exactly one partner and no card repeated, so
// level 4 lays out 16 cards for numbers 1 to 9.
void ActivityRulesTest::memoryBoardsPairEachNumeralWithItsPictures()
{
    QFETCH(int, level);
    QFETCH(int, pairs);
    RandomGenerator random;
    QSet<QString> layouts;
    for (int s = 0; s < 100; ++s) {
        random.seed(1'700'000'000 + s);
        const MemoryBoard board = drawMemoryBoard(random, level);
        QCOMPARE(board.pairs(), pairs);
        QCOMPARE(board.cards.size(), 2 * pairs);
        QVERIFY(countedThings().contains(board.picture));
        QString layout;
        // Every card has exactly one partner on the board.
        for (const MemoryCard &card : board.cards) {
            QVERIFY(card.number >= 1 && card.number <= 9);
            QCOMPARE(std::count_if(board.cards.cbegin(), board.cards.cend(),
                                   [&](const MemoryCard &other) { return cardsPair(card, other); }),
                     1);
            QCOMPARE(board.cards.count(card), 1);
            // The layout string records each card's number and kind in order, such as "3n3p", so
            // two boards with the same cards in another order count as different layouts.
            layout += QString::number(card.number) + (card.numeral ? u'n' : u'p');
        }
        layouts.insert(layout);
    }
    // More than 90 distinct layouts among 100 seeds shows the order changes from board to board
    // and not only the numbers.
    QVERIFY2(layouts.size() > 90, "the cards are shuffled anew for each board");
}

void ActivityRulesTest::cardsPairOnlyNumeralWithAsManyPictures_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("firstNumeral");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("secondNumeral");
    QTest::addColumn<bool>("pair");
    QTest::newRow("numeral and as many pictures") << 3 << true << 3 << false << true;
    QTest::newRow("pictures and their numeral") << 7 << false << 7 << true << true;
    QTest::newRow("another number") << 3 << true << 4 << false << false;
    QTest::newRow("two numerals") << 5 << true << 5 << true << false;
    QTest::newRow("two pictures") << 5 << false << 5 << false << false;
}

void ActivityRulesTest::cardsPairOnlyNumeralWithAsManyPictures()
{
    QFETCH(int, first);
    QFETCH(bool, firstNumeral);
    QFETCH(int, second);
    QFETCH(bool, secondNumeral);
    QFETCH(bool, pair);
    // A pair needs both the same number and one numeral with one picture card; the order of the
    // two cards does not matter.
    QCOMPARE(cardsPair({first, firstNumeral}, {second, secondNumeral}), pair);
}

// Levels 1 and 2 share fruit, so the amounts seen must be exactly the even amounts listed; levels
// 3 and 4 cut shapes instead and leave the amounts empty.
void ActivityRulesTest::halfQuestionsShareFruitThenCutShapes_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("amounts"); // fruit on the plate; empty when cutting
    QTest::addColumn<int>("shapes");
    QTest::newRow("two to six fruit") << 1 << QList<int>{2, 4, 6} << 0;
    QTest::newRow("up to ten fruit") << 2 << QList<int>{2, 4, 6, 8, 10} << 0;
    QTest::newRow("cut three shapes") << 3 << QList<int>{} << 3;
    QTest::newRow("cut six shapes") << 4 << QList<int>{} << 6;
}

void ActivityRulesTest::halfQuestionsShareFruitThenCutShapes()
{
    QFETCH(int, level);
    QFETCH(QList<int>, amounts);
    QFETCH(int, shapes);
    RandomGenerator random;
    QSet<int> seen;
    QSet<int> rightPlaces;
    for (int s = 0; s < 300; ++s) {
        random.seed(1'700'000'000 + s);
        const HalfQuestion question = drawHalfQuestion(random, level);
        QCOMPARE(question.cutting, amounts.isEmpty());
        if (!question.cutting) {
            QVERIFY(fruits().contains(question.picture));
            seen.insert(question.fruit);
            continue;
        }
        seen.insert(int(question.shape));
        QCOMPARE(question.lines.size(), 3);
        int halving = 0;
        for (const CutLine &line : question.lines) {
            QCOMPARE(question.lines.count(line), 1);
            halving += line.halves() ? 1 : 0;
            // Each wrong cut line stands at least a quarter of the width off the middle, so at
            // 0.25 or 0.75 at most, never one a child could mistake for the halving line.
            QVERIFY(line.halves() || std::abs(line.at - 0.5) >= 0.25); // plainly off the middle
        }
        QCOMPARE(halving, 1);
        rightPlaces.insert(question.rightLine());
    }
    if (amounts.isEmpty()) {
        QCOMPARE(seen.size(), shapes);
        // Over 300 draws every shape of the level is cut, and the halving line stands in each of
        // the three places.
        QCOMPARE(rightPlaces.size(), 3);
    } else {
        QCOMPARE(seen, QSet<int>(amounts.cbegin(), amounts.cend()));
    }
    // isHalf takes the whole first and the part second: 4 is half of 8 while 3 and 5 are not.
    QVERIFY(isHalf(8, 4) && !isHalf(8, 3) && !isHalf(8, 5) && isHalf(2, 1));
}

// A line's position runs from 0 to 1 across the shape; 0.5 is named as the middle, lower values as
// left or top and higher ones as right or bottom, depending on the orientation.
void ActivityRulesTest::cutLinesAreNamedWhereTheyStand_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("at");
    QTest::addColumn<QString>("name");
    QTest::newRow("middle upright") << int(Qt::Vertical) << 0.5 << u"中间的竖线"_s;
    QTest::newRow("middle level") << int(Qt::Horizontal) << 0.5 << u"中间的横线"_s;
    QTest::newRow("left") << int(Qt::Vertical) << 0.25 << u"左边的竖线"_s;
    QTest::newRow("right") << int(Qt::Vertical) << 0.75 << u"右边的竖线"_s;
    QTest::newRow("top") << int(Qt::Horizontal) << 0.25 << u"上面的横线"_s;
    QTest::newRow("bottom") << int(Qt::Horizontal) << 0.75 << u"下面的横线"_s;
}

void ActivityRulesTest::cutLinesAreNamedWhereTheyStand()
{
    QFETCH(int, orientation);
    QFETCH(double, at);
    QFETCH(QString, name);
    QCOMPARE((CutLine{Qt::Orientation(orientation), at}.name()), name);
}

// Columns: the weights on the left, whether the left holds fruit instead of numbered weights, the
// range of the left total, and the heaviest weight on the tray.
void ActivityRulesTest::balanceQuestionsCanBeBalancedFromTheTray_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("terms");
    QTest::addColumn<bool>("fruit");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("trayHighest");
    QTest::newRow("fruit against weights up to five") << 1 << 1 << true << 2 << 5 << 5;
    QTest::newRow("two weights up to nine") << 2 << 2 << false << 2 << 9 << 9;
    // At level 3 the total reaches 15 while the tray stops at 9, so no single weight balances it
    // and at least two are needed.
    QTest::newRow("two weights, ten to fifteen") << 3 << 2 << false << 10 << 15 << 9;
    QTest::newRow("three weights") << 4 << 3 << false << 3 << 15 << 9;
}

void ActivityRulesTest::balanceQuestionsCanBeBalancedFromTheTray()
{
    QFETCH(int, level);
    QFETCH(int, terms);
    QFETCH(bool, fruit);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(int, trayHighest);
    RandomGenerator random;
    QSet<int> totals;
    for (int s = 0; s < 400; ++s) {
        random.seed(1'700'000'000 + s);
        const BalanceQuestion question = drawBalanceQuestion(random, level);
        QCOMPARE(question.left.size(), terms);
        QCOMPARE(question.fruitOnLeft, fruit);
        QCOMPARE(fruits().contains(question.picture), fruit);
        QCOMPARE(question.trayHighest, trayHighest);
        for (const int term : question.left)
            QVERIFY(term >= 1 && term <= 9);
        const int total = question.leftTotal();
        QVERIFY(total >= lowest && total <= highest);
        totals.insert(total);
        // The tray always holds a way to balance it.
        const QList<int> weights = balancingWeights(total, trayHighest);
        QCOMPARE(std::accumulate(weights.cbegin(), weights.cend(), 0), total);
        QCOMPARE(QSet<int>(weights.cbegin(), weights.cend()).size(), weights.size());
        for (const int weight : weights)
            QVERIFY(weight >= 1 && weight <= trayHighest);
    }
    // Every total in the level's range must occur; level 4, from 3 to 15, expects 13 different
    // totals.
    QCOMPARE(totals.size(), highest - lowest + 1);
}

// lean is 0 when the pans are level, -1 when the left is heavier and 1 when the right is heavier;
// the equation writes each pan's weights joined by " + ", an empty pan giving nothing after "= ".
void ActivityRulesTest::balanceLeansAndWritesItsEquation_data()
{
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<QList<int>>("right");
    QTest::addColumn<int>("lean");
    QTest::addColumn<QString>("equation");
    QTest::newRow("level with one weight") << QList<int>{3, 4} << QList<int>{7} << 0 << u"3 + 4 = 7"_s;
    QTest::newRow("level with two") << QList<int>{3, 4} << QList<int>{5, 2} << 0 << u"3 + 4 = 5 + 2"_s;
    QTest::newRow("right too light") << QList<int>{6} << QList<int>{2} << -1 << u"6 = 2"_s;
    QTest::newRow("right too heavy") << QList<int>{2, 2, 1} << QList<int>{9} << 1 << u"2 + 2 + 1 = 9"_s;
    QTest::newRow("empty pan") << QList<int>{4} << QList<int>{} << -1 << u"4 = "_s;
}

void ActivityRulesTest::balanceLeansAndWritesItsEquation()
{
    QFETCH(QList<int>, left);
    QFETCH(QList<int>, right);
    QFETCH(int, lean);
    QFETCH(QString, equation);
    // The namespace is written out because the data columns lean and equation shadow the functions
    // of the same names.
    QCOMPARE(abacolo::lean(std::accumulate(left.cbegin(), left.cend(), 0),
                           std::accumulate(right.cbegin(), right.cend(), 0)),
             lean);
    QCOMPARE(abacolo::equation(left, right), equation);
}

// The test needs no windows, so it runs under a core application; the moc include is required
// because the Q_OBJECT test class is declared in this source file.
QTEST_GUILESS_MAIN(ActivityRulesTest)
#include "test_activityrules.moc"
