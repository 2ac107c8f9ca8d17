/*
 * Checks the progress report built from the answer log: week, month and all-time reports over a
 * fixed set of answers, streaks, practice time, bar lengths, advice that names the weakest
 * activity and a curriculum worksheet, splitting the log by child, and the CSV export and import.
 * Each test writes its own log into a fresh QTemporaryDir, either through HistoryLog with a
 * FakeClock and ScriptedDialogs, through the fixture helper writeHistory, or by raw SQL for times
 * the log itself would never store. A HistoryReader then reads the file back, and makeReport
 * builds the report for a child filter, a period and a given "today". Only the export protection
 * set by protectFromExports is set outside a test's own folder, and a scope guard clears it again.
 */
#include "progress/historycsv.h"
#include "progress/progressreport.h"
#include "services/activitycatalog.h"
#include "tables/apperror.h"
#include "tables/exportfile.h"
#include "tests/support/fakes.h"
#include "tests/support/historyfixture.h"
#include "worksheets/curriculum.h"

#include <QDir>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace abacolo;
using namespace abacolo::test;

// Registers HistoryRow with the meta-type system so QList<HistoryRow> can be a QTest data column,
// as in practiceTime_data.
Q_DECLARE_METATYPE(abacolo::HistoryRow)

namespace {

// Thursday; this week began on Monday 2 February, this month on Sunday 1 February.
const QDate Today(2026, 2, 5);

// One fixture answer: only its day is given, and fixtureLog chooses the time of day.
struct Answer
{
    QDate day;
    QString activity;
    QString question;
    // Decides both the stored is_right flag and the answer text, which is "ok" when right and "no"
    // when wrong.
    bool right;
};

// Practice on 20 January, then every day from 30 January to today, across the month's end.
const QList<Answer> Fixture{
    {{2026, 1, 20}, u"addition"_s, u"7+8"_s, false},
    {{2026, 1, 20}, u"addition"_s, u"7+8"_s, true},
    {{2026, 1, 30}, u"addition"_s, u"2+3"_s, true},
    {{2026, 1, 30}, u"addition"_s, u"7+8"_s, false},
    {{2026, 1, 31}, u"counting"_s, u"数一数 7"_s, true},
    {{2026, 1, 31}, u"counting"_s, u"数一数 7"_s, true},
    {{2026, 2, 1}, u"subtraction"_s, u"9-4"_s, false},
    {{2026, 2, 1}, u"subtraction"_s, u"9-4"_s, false},
    {{2026, 2, 1}, u"subtraction"_s, u"5-1"_s, true},
    {{2026, 2, 2}, u"addition"_s, u"7+8"_s, false},
    {{2026, 2, 2}, u"addition"_s, u"3+3"_s, true},
    {{2026, 2, 2}, u"addition"_s, u"1+1"_s, true},
    {{2026, 2, 3}, u"counting"_s, u"数一数 9"_s, false},
    {{2026, 2, 3}, u"sheet"_s, u"6-2"_s, false},
    {{2026, 2, 3}, u"sheet"_s, u"6+2"_s, true},
    {{2026, 2, 4}, u"subtraction"_s, u"9-4"_s, true},
    {{2026, 2, 4}, u"subtraction"_s, u"8-5"_s, false},
    {{2026, 2, 5}, u"addition"_s, u"7+8"_s, true},
    {{2026, 2, 5}, u"addition"_s, u"4+5"_s, true},
};

// The fixture written through the answer log itself, one answer a minute from nine o'clock;
// the log's file.
QString fixtureLog(const QString &directory)
{
    // Setting clock.seconds before each record gives that answer its fixture day and minute.
    FakeClock clock;
    // Collects whatever the log would show the user, so a non-empty list afterwards means a write
    // failed.
    ScriptedDialogs dialogs;
    {
        // The log lives in an inner block so it is destroyed before the dialogs are checked and
        // the path is handed to readers.
        HistoryLog log(clock, dialogs, directory + u"/history.db"_s);
        QDate day;
        QTime time;
        for (const Answer &a : Fixture) {
            // The first answer of a day is at 9:00 and each later one that day comes 60 s after
            // the previous one; day starts null, so the very first answer also gets 9:00. For
            // example, 2 February's three answers fall at 9:00, 9:01 and 9:02.
            time = a.day == day ? time.addSecs(60) : QTime(9, 0);
            day = a.day;
            clock.seconds = QDateTime(day, time).toSecsSinceEpoch();
            // Every fixture answer took 20 000 ms, which the week test's 60 000 ms of Monday
            // practice relies on.
            log.record({a.activity, a.question, a.right ? u"ok"_s : u"no"_s, a.right, 20'000});
        }
    }
    if (!dialogs.shown.isEmpty())
        qFatal("the fixture log could not be written");
    return directory + u"/history.db"_s;
}

// One right counting answer at 18:00 for each listed date, with repeats kept. The streak tests use
// it, since only the dates matter there.
QList<HistoryRow> onDays(const QList<QDate> &days)
{
    QList<HistoryRow> rows;
    for (QDate day : days)
        rows.append(answerAt(day, QTime(18, 0), u"counting"_s, u"数一数 3"_s, true));
    return rows;
}

// `rows` written to a log of their own in `dir`; its file.
QString logOf(const QTemporaryDir &dir, const QList<HistoryRow> &rows)
{
    // The file is always named history.db inside the given directory, so each test needs its own
    // QTemporaryDir.
    const QString path = dir.filePath(u"history.db"_s);
    writeHistory(path, rows);
    return path;
}

// Rows with the given stored times, written as they are.
void writeTimes(const QString &path, const QStringList &times)
{
    // A named connection keeps these raw inserts apart from any other connection to the same file
    // and lets it be removed by name at the end.
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"times"_s);
    db.setDatabaseName(path);
    if (!db.open())
        qFatal("cannot open %s", qPrintable(path));
    QSqlQuery query(db);
    for (const QString &time : times) {
        // Stores each time text exactly as given, bypassing the log's own timestamping. Every such
        // row is a wrong answer to 1+1, so if any were read it would show up among the hardest
        // questions.
        query.prepare(u"INSERT INTO history (answered_at, activity, question, answer, is_right, msecs_taken)"
                      " VALUES (?, 'addition', '1+1', '3', 0, 1000)"_s);
        query.addBindValue(time);
        if (!query.exec())
            qFatal("cannot write %s", qPrintable(path));
    }
    // The query is finished, the database closed and the handle dropped before removeDatabase,
    // because Qt warns and keeps the connection if a QSqlDatabase still refers to it.
    query.finish();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"times"_s);
}

// A child filter of nullopt means answers from every child, named or not.
constexpr std::nullopt_t Everyone = std::nullopt;

} // namespace

// Each _data slot supplies the rows for the test slot of the same name, which QTest runs once per
// row.
class ProgressReportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportOfAFixtureLog();
    void rowsWithBadTimesAreLeftOutAndCounted_data();
    void rowsWithBadTimesAreLeftOutAndCounted();
    void longSpansHaveLongerBars();
    void streak_data();
    void streak();
    void practiceTime_data();
    void practiceTime();
    void adviceNamesTheWeakestAndAWorksheetThatTrainsIt_data();
    void adviceNamesTheWeakestAndAWorksheetThatTrainsIt();
    void adviceWaitsForEnoughAnswers();
    void emptyLogGivesAnEmptyReport();
    void childrensNamesSplitTheLog();
    void csvRoundTrip();
    void csvThatIsNotOursIsRefused_data();
    void csvThatIsNotOursIsRefused();
    void csvFormulaStartsAreText_data();
    void csvFormulaStartsAreText();
    void csvHostileOutputs_data();
    void csvHostileOutputs();
};

void ProgressReportTest::reportOfAFixtureLog()
{
    QTemporaryDir dir;
    // Every fixture row was written by the log itself, so none may be unreadable.
    const HistoryReader log(fixtureLog(dir.path()));
    QCOMPARE(log.unreadableRows(), 0);

    // This week: four days, Monday to today.
    const ProgressReport week = makeReport(log, Everyone, Period::Week, Today);
    QCOMPARE(week.barLength, BarLength::Day);
    QCOMPARE(week.span.first, QDate(2026, 2, 2));
    QCOMPARE(week.span.last, Today);
    QCOMPARE(week.days.size(), 4);
    // Right and wrong per day: Monday 1+1 and 3+3 right with 7+8 wrong gives (2, 1); Tuesday 6+2
    // right with 数一数 9 and 6-2 wrong gives (1, 2).
    const QList<std::pair<int, int>> rightWrong{{2, 1}, {1, 2}, {1, 1}, {2, 0}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(week.days[i].span.first, QDate(2026, 2, 2 + i));
        QCOMPARE(std::pair(week.days[i].right, week.days[i].wrong), rightWrong[i]);
    }
    // The week's ten answers are 3 + 3 + 2 + 2 over the four days, and 2 + 1 + 1 + 2 = 6 of them
    // are right.
    QCOMPARE(week.asked, 10);
    QCOMPARE(week.right, 6);
    // Three answers a minute apart, each 20 s long, on the Monday.
    QCOMPARE(week.days[0].practiceMsecs, 60'000);

    // Activities in the menu's order, each against last week (26 January – 1 February).
    QCOMPARE(week.activities.size(), 4);
    QCOMPARE(week.activities[0].activity, u"counting"_s);
    // Counting's only answer this week is the wrong 数一数 9 on Tuesday; last week it had two right
    // of two on 31 January, hence a previous share of 1.0.
    QCOMPARE(week.activities[0].asked, 1);
    QCOMPARE(week.activities[0].right, 0);
    QCOMPARE(week.activities[0].previousShare, std::optional(1.0));
    QCOMPARE(week.activities[1].activity, u"addition"_s);
    // This week's five addition answers include one wrong 7+8, so 4 are right. Last week 2+3 was
    // right and 7+8 wrong on 30 January, giving 0.5; 20 January lies before the previous week and
    // does not count.
    QCOMPARE(std::pair(week.activities[1].asked, week.activities[1].right), std::pair(5, 4));
    QCOMPARE(week.activities[1].previousShare, std::optional(0.5));
    QCOMPARE(week.activities[2].activity, u"subtraction"_s);
    // Last week's subtraction was all on 1 February: 9-4 wrong twice and 5-1 right, so one of
    // three.
    QCOMPARE(week.activities[2].previousShare, std::optional(1.0 / 3));
    QCOMPARE(week.activities[3].activity, u"sheet"_s);
    // The sheet was first used this week, so there is no earlier share to compare with.
    QCOMPARE(week.activities[3].previousShare, std::nullopt);

    // Hardest: equal counts of wrong answers, the larger share wrong first.
    QStringList hardest;
    // Each entry is written as question, asked and right. Only questions with a wrong answer
    // appear: 9-4 was right this week and is absent. The three questions wrong every time come
    // before 7+8, which was wrong once in two, and the expected list also fixes their order among
    // themselves.
    for (const QuestionTally &q : week.hardest)
        hardest.append(q.question + u' ' + QString::number(q.asked) + u'/' + QString::number(q.right));
    QCOMPARE(hardest, (QStringList{u"数一数 9 1/0"_s, u"8-5 1/0"_s, u"6-2 1/0"_s, u"7+8 2/1"_s}));

    QCOMPARE(week.streak, 7);   // 30 January to 5 February
    // Only addition was answered often enough to be judged.
    QVERIFY(week.weakest);
    // Addition has five answers this week; counting has one, and subtraction and the sheet have
    // two each.
    QCOMPARE(week.weakest->activity, u"addition"_s);

    // This month: from Sunday the 1st, against January.
    const ProgressReport month = makeReport(log, Everyone, Period::Month, Today);
    // The month is 1 to 5 February: five day bars.
    QCOMPARE(month.span.first, QDate(2026, 2, 1));
    QCOMPARE(month.days.size(), 5);
    // Within February, 9-4 was wrong twice on the 1st and right once on the 4th, more wrong
    // answers than any other question.
    QCOMPARE(month.hardest.first().question, u"9-4"_s);
    QCOMPARE(month.hardest.first().asked, 3);
    QCOMPARE(month.hardest.first().right, 1);
    const auto addition = std::find_if(month.activities.begin(), month.activities.end(),
                                       [](const ActivityTally &t) { return t.activity == u"addition"_s; });
    // January's addition answers are 7+8 wrong and right on the 20th, then 2+3 right and 7+8 wrong
    // on the 30th: 2 of 4.
    QCOMPARE(addition->previousShare, std::optional(2.0 / 4));

    // Everything: from the first practice, no period before it.
    const ProgressReport all = makeReport(log, Everyone, Period::All, Today);
    QCOMPARE(all.span.first, QDate(2026, 1, 20));
    // From 20 January to 5 February is 12 + 5 = 17 days, one bar each.
    QCOMPARE(all.days.size(), 17);
    QCOMPARE(all.asked, int(Fixture.size()));
    QCOMPARE(all.hardest.first().question, u"7+8"_s);
    // Over everything, 7+8 was answered on 20 January (wrong, then right), 30 January (wrong), 2
    // February (wrong) and 5 February (right): 5 asked, 2 right.
    QCOMPARE(all.hardest.first().asked, 5);
    QCOMPARE(all.hardest.first().right, 2);
    for (const ActivityTally &t : all.activities)
        QCOMPARE(t.previousShare, std::nullopt);
    QCOMPARE(all.days[1].asked(), 0);   // 21 January: a day without practice is a bar of its own

    // Beyond a month the bars are weeks from Monday.
    const ProgressReport longer = makeReport(log, Everyone, Period::All, QDate(2026, 3, 10));
    QCOMPARE(longer.barLength, BarLength::Week);
    // The first bar starts at the first practice, a Tuesday, and ends on that week's Sunday, 25
    // January, rather than reaching back to the Monday.
    QCOMPARE(longer.days.first().span.first, QDate(2026, 1, 20));
    QCOMPARE(longer.days.first().span.last, QDate(2026, 1, 25));
    QCOMPARE(longer.days[1].span.first, QDate(2026, 1, 26));
    // 30 January has 2 answers, 31 January 2 and 1 February 3, for 7 in that week's bar.
    QCOMPARE(longer.days[1].asked(), 7);   // 30 January to 1 February
    QCOMPARE(longer.days.last().span.last, QDate(2026, 3, 10));
    // The last practice was 5 February, long before 10 March, so there is no streak.
    QCOMPARE(longer.streak, 0);
}

void ProgressReportTest::streak_data()
{
    QTest::addColumn<QList<QDate>>("days");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("streak");

    QTest::newRow("across a month's end") << QList<QDate>{{2026, 1, 30}, {2026, 1, 31}, {2026, 2, 1}}
                                          << QDate(2026, 2, 1) << 3;
    QTest::newRow("across a year's end") << QList<QDate>{{2025, 12, 31}, {2026, 1, 1}} << QDate(2026, 1, 1) << 2;
    QTest::newRow("a gap ends it") << QList<QDate>{{2026, 1, 27}, {2026, 1, 29}, {2026, 1, 30}}
                                   << QDate(2026, 1, 30) << 2;
    // 2026 is not a leap year, so 28 February is the day before 1 March. A streak may end
    // yesterday when today has no answers yet, which gives 2 here.
    QTest::newRow("today not yet practised") << QList<QDate>{{2026, 2, 27}, {2026, 2, 28}} << QDate(2026, 3, 1) << 2;
    // The only practice was two days before today, so the streak is already broken.
    QTest::newRow("yesterday missed") << QList<QDate>{{2026, 2, 27}} << QDate(2026, 3, 1) << 0;
    QTest::newRow("many answers a day, out of order")
        << QList<QDate>{{2026, 3, 2}, {2026, 3, 1}, {2026, 3, 2}, {2026, 2, 28}, {2026, 3, 1}} << QDate(2026, 3, 2) << 3;
    QTest::newRow("leap day") << QList<QDate>{{2028, 2, 28}, {2028, 2, 29}, {2028, 3, 1}} << QDate(2028, 3, 1) << 3;
    QTest::newRow("no practice") << QList<QDate>{} << QDate(2026, 3, 2) << 0;
}

void ProgressReportTest::streak()
{
    QFETCH(QList<QDate>, days);
    QFETCH(QDate, today);
    QFETCH(int, streak);
    QTemporaryDir dir;
    // A fresh reader over a log built from the row's dates, filtered to no child.
    QCOMPARE(streakOn(HistoryReader(logOf(dir, onDays(days))), Everyone, today), streak);
}

void ProgressReportTest::practiceTime_data()
{
    QTest::addColumn<QList<HistoryRow>>("rows");
    QTest::addColumn<qint64>("msecs");

    const QDate day(2026, 3, 2);
    // Each case is answered on 2 March, the day practiceTime asks about.
    QTest::newRow("one answer") << QList{answerAt(day, QTime(9, 0), u"addition"_s, u"1+1"_s, true, 4000)} << qint64(4000);
    // A sheet reports all its answers at once, each with the whole sheet's time.
    QList<HistoryRow> sheet;
    for (int i = 0; i < 10; ++i)
        sheet.append(answerAt(day, QTime(9, 10), u"sheet"_s, QString::number(i) + u"+1"_s, true, 120'000));
    // Ten answers share one time and one 120 s duration, so together they count as 120 s, not ten
    // times that.
    QTest::newRow("a sheet counts once") << sheet << qint64(120'000);
    QTest::newRow("overlapping answers")
        << QList{answerAt(day, QTime(9, 0, 10), u"addition"_s, u"1+1"_s, true, 15'000),
                 answerAt(day, QTime(9, 0, 20), u"addition"_s, u"1+2"_s, true, 15'000)}
        << qint64(25'000);
    QTest::newRow("a long pause counts five minutes")
        << QList{answerAt(day, QTime(10, 0), u"counting"_s, u"数一数 4"_s, true, 3'600'000)} << qint64(300'000);
    QTest::newRow("a short answer inside a long one")
        << QList{answerAt(day, QTime(9, 0, 50), u"addition"_s, u"1+1"_s, true, 60'000),
                 answerAt(day, QTime(9, 0, 55), u"addition"_s, u"1+2"_s, true, 120'000),
                 answerAt(day, QTime(9, 1, 0), u"addition"_s, u"1+3"_s, true, 1'000)}
        << qint64(121'000);
    QTest::newRow("apart, and the day before not counted")
        << QList{answerAt(day.addDays(-1), QTime(23, 59, 59), u"addition"_s, u"1+1"_s, true, 9'000),
                 answerAt(day, QTime(9, 0), u"addition"_s, u"1+1"_s, true, 4'000),
                 answerAt(day, QTime(9, 10), u"addition"_s, u"1+2"_s, true, 6'000)}
        << qint64(10'000);
}

void ProgressReportTest::practiceTime()
{
    QFETCH(QList<HistoryRow>, rows);
    QFETCH(qint64, msecs);
    QTemporaryDir dir;
    // Only 2 March is summed, across every child.
    QCOMPARE(HistoryReader(logOf(dir, rows)).practiceMsecsOn(QDate(2026, 3, 2), Everyone), msecs);
}

void ProgressReportTest::adviceNamesTheWeakestAndAWorksheetThatTrainsIt_data()
{
    QTest::addColumn<QString>("activity");
    QTest::addColumn<QString>("question");
    // Holds the worksheet's Kind as an int, so that -1 can stand for the cases with no matching
    // worksheet.
    QTest::addColumn<int>("kind");       // -1: no worksheet trains it
    // A worksheet's reach is its recipe's limit when that is positive, else its high.
    QTest::addColumn<int>("reaching");   // the entry's numbers reach at least this

    QTest::newRow("addition within 20") << u"addition"_s << u"7+8"_s << int(Kind::Addition) << 15;
    QTest::newRow("subtraction") << u"subtraction"_s << u"9-4"_s << int(Kind::Subtraction) << 9;
    QTest::newRow("a sheet's subtraction") << u"sheet"_s << u"12-5"_s << int(Kind::Subtraction) << 12;
    QTest::newRow("a sheet's multiplication") << u"sheet"_s << u"3x4"_s << int(Kind::Multiplication) << 4;
    QTest::newRow("counting nine") << u"counting"_s << u"数一数 9"_s << int(Kind::CountPictures) << 9;
    // 6×7 needs a multiplication sheet whose numbers reach the product, 42, not just the factors.
    QTest::newRow("times tables") << u"times_tables"_s << u"6×7"_s << int(Kind::Multiplication) << 42;
    QTest::newRow("the clock: no sheet") << u"clock"_s << u"认识时间 3:30"_s << -1 << 0;
    QTest::newRow("comparing: no sheet") << u"comparing"_s << u"7 ○ 9"_s << -1 << 0;
}

void ProgressReportTest::adviceNamesTheWeakestAndAWorksheetThatTrainsIt()
{
    QFETCH(QString, activity);
    QFETCH(QString, question);
    QFETCH(int, kind);
    QFETCH(int, reaching);

    // Two in five wrong against all right.
    const QDate day(2026, 3, 2);
    QList<HistoryRow> rows;
    for (int i = 0; i < 5; ++i) {
        // Of the five answers the first two (i = 0, 1) are wrong, giving a 3 of 5 = 60 % right
        // share. Five right ordering answers sit beside them, so the tested activity is always the
        // weakest.
        rows.append(answerAt(day, QTime(9, i), activity, question, i >= 2));
        rows.append(answerAt(day, QTime(10, i), u"ordering"_s, u"1→5"_s, true));
    }
    QTemporaryDir dir;
    const ProgressReport report = makeReport(HistoryReader(logOf(dir, rows)), Everyone, Period::Week, day);
    QCOMPARE(report.weakest->activity, activity);
    const QString advice = adviceText(report);
    // The advice must quote the activity's display name and its 60 % share.
    QVERIFY2(advice.contains(u"“"_s + activityName(activity) + u"”答对的比例最低（60%）"_s), qPrintable(advice));
    if (kind < 0) {
        QVERIFY(!report.practice);
        return;
    }
    QVERIFY(report.practice);
    QCOMPARE(int(report.practice->recipe.kind), kind);
    // Uses the same limit-else-high reach as the reaching column.
    const int reach = report.practice->recipe.limit > 0 ? report.practice->recipe.limit : report.practice->recipe.high;
    QVERIFY2(reach >= reaching, qPrintable(report.practice->caption));
    // The easiest such entry: none before it of that kind reaches as far.
    for (const CurriculumEntry &entry : curriculum()) {
        if (&entry == report.practice)
            break;
        if (int(entry.recipe.kind) == kind)
            QVERIFY((entry.recipe.limit > 0 ? entry.recipe.limit : entry.recipe.high) < reaching);
    }
    // The advice text must also name the chosen sheet by its caption.
    QVERIFY2(advice.contains(report.practice->caption), qPrintable(advice));
}

void ProgressReportTest::adviceWaitsForEnoughAnswers()
{
    // One wrong answer of 一半 beside 乘法口诀 at 56 % of 32.
    const QDate day(2026, 3, 2);
    // The single wrong half answer is 0 % right but too few to judge. Times tables has 18 right of
    // 32 (i < 18), which is 56.25 % and shown as 56 %.
    QList<HistoryRow> rows{answerAt(day, QTime(8, 0), u"half"_s, u"8 的一半"_s, false)};
    for (int i = 0; i < 32; ++i)
        rows.append(answerAt(day, QTime(9, 0).addSecs(i * 30), u"times_tables"_s, u"6×7"_s, i < 18));
    QTemporaryDir dir;
    const QString path = logOf(dir, rows);
    const ProgressReport report = makeReport(HistoryReader(path), Everyone, Period::Week, day);
    QCOMPARE(report.weakest->activity, u"times_tables"_s);
    QCOMPARE(int(report.practice->recipe.kind), int(Kind::Multiplication));
    QVERIFY(adviceText(report).startsWith(u"“乘法口诀”答对的比例最低（56%）"_s));

    // Four answers in all: none is named yet.
    QTemporaryDir few;
    // The first four rows are the half answer and three right times-tables answers. With four
    // answers in all, nothing is judged and the advice asks for five.
    const ProgressReport early = makeReport(HistoryReader(logOf(few, rows.mid(0, 4))), Everyone, Period::Week, day);
    QVERIFY(!early.weakest);
    QVERIFY(!early.practice);
    QVERIFY2(adviceText(early).contains(u"答满 5 道"_s), qPrintable(adviceText(early)));
}

void ProgressReportTest::rowsWithBadTimesAreLeftOutAndCounted_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::newRow("not a date") << QStringList{u"not a date"_s};
    QTest::newRow("empty") << QStringList{u""_s};
    QTest::newRow("year zero") << QStringList{u"0000-01-01T00:00:00"_s, u"0000-00-00T00:00:00"_s};
    QTest::newRow("no such day") << QStringList{u"2026-02-30T09:00:00"_s, u"2026-04-31T09:00:00"_s};
    QTest::newRow("no such time") << QStringList{u"2026-03-01T25:00:00"_s, u"2026-03-01T09:61:00"_s};
    QTest::newRow("another form") << QStringList{u"2026-03-01 09:00:00"_s, u"2026-03-01T09:00"_s, u"2026-3-1T09:00:00"_s};
}

void ProgressReportTest::rowsWithBadTimesAreLeftOutAndCounted()
{
    QFETCH(QStringList, times);
    const QDate day(2026, 3, 2);
    QTemporaryDir dir;
    // One readable answer written through the fixture, then the bad rows appended straight into
    // the same table.
    const QString path = logOf(dir, {answerAt(day, QTime(9, 0), u"counting"_s, u"数一数 5"_s, true)});
    writeTimes(path, times);
    const HistoryReader log(path);
    // Every raw row counts as unreadable, including times in the right shape that name no real
    // date or time.
    QCOMPARE(log.unreadableRows(), qint64(times.size()));
    for (Period period : {Period::Week, Period::Month, Period::All}) {
        const ProgressReport report = makeReport(log, Everyone, period, day);
        QCOMPARE(report.asked, 1);
        QCOMPARE(report.activities.size(), 1);
        // The bad rows are all wrong answers, so an empty hardest list shows that none of them was
        // read.
        QVERIFY(report.hardest.isEmpty());
    }
    // All of time starts at the one readable day, so a single bar.
    QCOMPARE(makeReport(log, Everyone, Period::All, day).days.size(), 1);
    // Even the widest possible date range returns only the readable row.
    QCOMPARE(log.rows(QDate(1, 1, 1), QDate(9999, 12, 31), Everyone).size(), 1);
}

void ProgressReportTest::longSpansHaveLongerBars()
{
    // A first answer years ago: a bar a year, never one a day for every day since.
    const QDate today(2026, 3, 2);
    QTemporaryDir dir;
    // A first answer in year 1 makes the span about two thousand years long.
    const HistoryReader log(logOf(dir, {answerAt(QDate(1, 1, 1), QTime(9, 0), u"addition"_s, u"1+1"_s, true),
                                        answerAt(QDate(2025, 12, 31), QTime(9, 0), u"addition"_s, u"1+2"_s, false),
                                        answerAt(today, QTime(9, 0), u"addition"_s, u"1+3"_s, true)}));
    const ProgressReport report = makeReport(log, Everyone, Period::All, today);
    QCOMPARE(report.barLength, BarLength::Year);
    // Years 1 to 2026 give one bar each, 2026 bars.
    QCOMPARE(report.days.size(), 2026);
    QCOMPARE(report.days.first().asked(), 1);
    // Index 2024 is year 2025 (index 0 is year 1), which holds the wrong answer of 31 December.
    QCOMPARE(report.days[2024].wrong, 1);
    QCOMPARE(report.days.last().span.first, QDate(2026, 1, 1));
    // The last year bar ends at today, not at the year's end.
    QCOMPARE(report.days.last().span.last, today);
    QCOMPARE(report.asked, 3);

    const QList<std::pair<DaySpan, BarLength>> lengths{
        {{QDate(2026, 1, 1), QDate(2026, 1, 31)}, BarLength::Day},
        {{QDate(2026, 1, 1), QDate(2026, 2, 1)}, BarLength::Week},
        {{QDate(2025, 3, 1), QDate(2026, 3, 1)}, BarLength::Week},
        {{QDate(2024, 3, 1), QDate(2026, 3, 1)}, BarLength::Month},
        {{QDate(2020, 3, 1), QDate(2026, 3, 1)}, BarLength::Year},
    };
    // These cases place the limits: 31 days still gets day bars but 32 gets weeks; a one-year span
    // is still weeks, two years gets months and six years gets years.
    for (const auto &[span, length] : lengths)
        QCOMPARE(barLengthFor(span), length);
}

void ProgressReportTest::emptyLogGivesAnEmptyReport()
{
    // A default-constructed reader has no rows, yet the month still has a bar for each of 1 to 5
    // February.
    const ProgressReport report = makeReport(HistoryReader(), Everyone, Period::Month, Today);
    QCOMPARE(report.days.size(), 5);
    for (const DayTally &day : report.days)
        QCOMPARE(day.asked(), 0);
    QVERIFY(report.activities.isEmpty());
    QVERIFY(report.hardest.isEmpty());
    QCOMPARE(report.streak, 0);
    QVERIFY(!report.weakest);
    QVERIFY(!report.practice);
    QVERIFY(adviceText(report).contains(u"还没有答题记录"_s));
    // With no first practice, the all-time report falls back to a single bar.
    QCOMPARE(makeReport(HistoryReader(), Everyone, Period::All, Today).days.size(), 1);
}

void ProgressReportTest::childrensNamesSplitTheLog()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"history.db"_s);
    // A log from before names existed.
    {
        // Builds a table with no column for a child's name, as an older log would have, holding
        // one answer.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"old"_s);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(u"CREATE TABLE history (id INTEGER PRIMARY KEY, answered_at TEXT NOT NULL,"
                           " activity TEXT NOT NULL, question TEXT NOT NULL, answer TEXT NOT NULL,"
                           " is_right INTEGER NOT NULL, msecs_taken INTEGER NOT NULL)"_s));
        QVERIFY(query.exec(u"INSERT INTO history VALUES (1, '2026-03-01T09:00:00', 'addition', '1+1', '2', 1, 900)"_s));
        db.close();
    }
    // The connection is removed only after the block has destroyed its db handle.
    QSqlDatabase::removeDatabase(u"old"_s);
    const QDate all(1, 1, 1);
    const QDate day(2026, 3, 1);
    // The old row reads back with an empty child before any new-style write has touched the file.
    QCOMPARE(HistoryReader(path).rows(all, day, Everyone).first().child, QString());   // read before any write
    QCOMPARE(HistoryReader(path).children(), QStringList());
    QCOMPARE(HistoryLog::currentChild(path), QString());

    FakeClock clock;
    clock.seconds = QDateTime(day, QTime(10, 0)).toSecsSinceEpoch();
    ScriptedDialogs dialogs;
    // Every answer here is stamped 10:00 on 1 March by the unchanging fake clock.
    HistoryLog log(clock, dialogs, path);
    // Recorded before any child is set, so this row also has an empty child.
    log.record({u"addition"_s, u"1+2"_s, u"3"_s, true, 800});
    // The current child is set per log file through the static call, and the log records the
    // following answers under it.
    HistoryLog::setCurrentChild(path, u"小明"_s);
    log.record({u"addition"_s, u"2+2"_s, u"4"_s, true, 800});
    HistoryLog::setCurrentChild(path, u"小红"_s);
    log.record({u"counting"_s, u"数一数 5"_s, u"5"_s, false, 800});
    HistoryLog::setCurrentChild(path, u"小明"_s);
    log.record({u"addition"_s, u"3+2"_s, u"5"_s, true, 800});
    QVERIFY(dialogs.shown.isEmpty());
    QCOMPARE(HistoryLog::currentChild(path), u"小明"_s);

    const HistoryReader reader(path);
    QStringList written;
    for (const HistoryRow &row : reader.rows(all, day, Everyone))
        written.append(row.answered.question + u':' + row.child);
    // Rows come back in the order written, each with the child current when it was recorded, and
    // the unnamed rows carry an empty name.
    QCOMPARE(written, (QStringList{u"1+1:"_s, u"1+2:"_s, u"2+2:小明"_s, u"数一数 5:小红"_s, u"3+2:小明"_s}));
    // Only non-empty names are listed as children.
    QCOMPARE(reader.children(), (QStringList{u"小明"_s, u"小红"_s}));
    QCOMPARE(reader.rows(all, day, u"小明"_s).size(), 2);
    QCOMPARE(makeReport(reader, u"小明"_s, Period::All, day).asked, 2);
    QCOMPARE(makeReport(reader, u"小红"_s, Period::All, day).asked, 1);
    // With no filter, the old row and the unnamed new one are counted as well: 2 + 1 + 2 = 5.
    QCOMPARE(makeReport(reader, Everyone, Period::All, day).asked, 5);
}

void ProgressReportTest::csvRoundTrip()
{
    const QDate day(2026, 3, 2);
    // The rows cover the awkward cases: quotes in a name and answer, a question with a comma and
    // line breaks, an empty answer, an empty question, an unknown activity and zero msecs.
    QList<HistoryRow> rows{
        answerAt(day, QTime(9, 0, 1), u"addition"_s, u"7+8"_s, false, 4321, u"小明"_s),
        answerAt(day, QTime(9, 0, 2), u"ordering"_s, u"1→5, 2→4"_s, true, 0, u"Anna \"Bee\""_s),
        answerAt(day, QTime(23, 59, 59), u"sheet"_s, u"line\nbreak,\r\nand more"_s, true, 61'000),
        answerAt(day, QTime(0, 0), u"future-activity"_s, QString(), false, 1),
    };
    rows[0].answered.answer = u"14"_s;
    rows[1].answered.answer = u"\"quoted\""_s;
    rows[2].answered.answer = QString();

    QTemporaryDir dir;
    const QString path = dir.filePath(u"记录.csv"_s);
    saveHistoryCsv(path, rows);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    // The file starts with the three-byte UTF-8 byte order mark.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    // Columns are time with a space instead of T, child, activity display name, activity id,
    // question, answer, the wrong/right word, and msecs, with each line ending in CRLF.
    QVERIFY(csv.contains(u"2026-03-02 09:00:01,小明,加法训练,addition,7+8,14,错,4321\r\n"_s.toUtf8()));

    const QList<HistoryRow> back = rowsFromCsv(csv);
    QCOMPARE(back.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(back[i].answeredAt, rows[i].answeredAt);
        QCOMPARE(back[i].child, rows[i].child);
        QCOMPARE(back[i].answered.activity, rows[i].answered.activity);
        QCOMPARE(back[i].answered.question, rows[i].answered.question);
        QCOMPARE(back[i].answered.answer, rows[i].answered.answer);
        QCOMPARE(back[i].answered.right, rows[i].answered.right);
        QCOMPARE(back[i].answered.msecsTaken, rows[i].answered.msecsTaken);
    }
    // A file that is only the header reads back as no rows.
    QCOMPARE(rowsFromCsv(historyCsv({})).size(), 0);
}

void ProgressReportTest::csvThatIsNotOursIsRefused_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("message");

    const QByteArray header = historyCsv({});
    // mid(3) drops exactly the byte order mark and keeps the header.
    QTest::newRow("no byte order mark") << header.mid(3) << u"开头缺少 UTF-8 标记"_s;
    QTest::newRow("another header") << QByteArray("\xEF\xBB\xBF" "a,b,c\r\n") << u"第一行不是表头"_s;
    QTest::newRow("a short line") << header + u"2026-03-02 09:00:01,小明,加法训练\r\n"_s.toUtf8()
                                  << u"第 2 行无法读取：应有 8 列，实际 3 列"_s;
    QTest::newRow("a bad time") << header + u"昨天,小明,加法训练,addition,1+1,2,对,5\r\n"_s.toUtf8()
                                << u"第 2 行无法读取：时间 “昨天” 不对"_s;
    QTest::newRow("neither right nor wrong") << header + u"2026-03-02 09:00:01,,加法训练,addition,1+1,2,yes,5\r\n"_s.toUtf8()
                                             << u"第 2 行无法读取：对错一栏"_s;
}

void ProgressReportTest::csvThatIsNotOursIsRefused()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, message);
    try {
        rowsFromCsv(csv);
        // Reaching this line means the CSV was accepted, which every row of this test forbids.
        QFAIL("read");
    } catch (const AppError &e) {
        QVERIFY2(e.message().contains(message), qPrintable(e.message()));
    }
}

void ProgressReportTest::csvFormulaStartsAreText_data()
{
    QTest::addColumn<QString>("text");
    // Holds the expected cell before CSV quoting is applied.
    QTest::addColumn<QString>("cell"); // as written, before the quoting of commas and quotes

    QTest::newRow("=") << u"=1+1"_s << u"'=1+1"_s;
    QTest::newRow("+") << u"+1+1"_s << u"'+1+1"_s;
    QTest::newRow("-") << u"-2+3"_s << u"'-2+3"_s;
    QTest::newRow("@") << u"@SUM(1,2)"_s << u"'@SUM(1,2)"_s;
    QTest::newRow("a command") << u"=CMD|\"/c calc\"!A1"_s << u"'=CMD|\"/c calc\"!A1"_s;
    QTest::newRow("tab") << u"\t=1"_s << u"'\t=1"_s;
    QTest::newRow("carriage return") << u"\r=1"_s << u"'\r=1"_s;
    // Text made of apostrophes and then = gets one more apostrophe, so reading can strip exactly
    // one and still return the original.
    QTest::newRow("an apostrophe before =") << u"'=1"_s << u"''=1"_s;
    QTest::newRow("two apostrophes before =") << u"''=1"_s << u"'''=1"_s;
    // An apostrophe before harmless text needs no guard and is written unchanged.
    QTest::newRow("an apostrophe alone") << u"'plain"_s << u"'plain"_s;
    QTest::newRow("a sign inside") << u"1-2"_s << u"1-2"_s;
    QTest::newRow("empty") << QString() << QString();
}

void ProgressReportTest::csvFormulaStartsAreText()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);

    // The same text is the question and the child, and the next line makes it the answer too, so
    // all three cells are checked.
    HistoryRow row = answerAt(QDate(2026, 3, 2), QTime(9, 0), u"addition"_s, text, false, 5, text);
    row.answered.answer = text;
    const QByteArray csv = historyCsv({row});
    // The cell as it stands in the file, quoted where a comma, quote or line break needs it.
    QString written = cell;
    // Mirrors the export's quoting for the cases listed here: doubled quotes inside and the whole
    // cell in quotes.
    if (cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\r')) {
        written.replace(u"\""_s, u"\"\""_s);
        written = u'"' + written + u'"';
    }
    const QString line = u"2026-03-02 09:00:00,"_s + written + u",加法训练,addition,"_s + written + u','
        + written + u",错,5\r\n"_s;
    // The data row must end the file exactly.
    QVERIFY2(QString::fromUtf8(csv).endsWith(line), qPrintable(QString::fromUtf8(csv)));

    const QList<HistoryRow> back = rowsFromCsv(csv);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first().child, text);
    QCOMPARE(back.first().answered.question, text);
    // Reading strips the guarding apostrophe, so every cell comes back as the original text.
    QCOMPARE(back.first().answered.answer, text);
}

void ProgressReportTest::csvHostileOutputs_data()
{
    // Most names are created by the test below inside the temporary folder, and data/ is the
    // folder marked as the program's.
    QTest::addColumn<QString>("target"); // in a fresh folder; data/ is the program's
    QTest::addColumn<QString>("message");

    QTest::newRow("the full device") << u"/dev/full"_s << u"设备"_s;
    QTest::newRow("a folder") << u"data"_s << u"这是一个文件夹"_s;
    QTest::newRow("a table of the program") << u"data/sys.db"_s << u"程序自己的数据文件"_s;
    QTest::newRow("a link to the answer log") << u"log-link.csv"_s << u"指向程序数据文件夹的链接"_s;
    QTest::newRow("a table named .csv") << u"table.csv"_s << u"不是 表格文件（CSV）"_s;
    QTest::newRow("a text file not named .csv") << u"notes.txt"_s << u"不是 表格文件（CSV）"_s;
    // An ordinary CSV may be overwritten, so no error message is expected.
    QTest::newRow("a spreadsheet over a spreadsheet") << u"old.csv"_s << QString();
}

void ProgressReportTest::csvHostileOutputs()
{
    QFETCH(QString, target);
    QFETCH(QString, message);

    QTemporaryDir root;
    const QDir dir(root.path());
    auto write = [&dir](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // A 16-byte SQLite header followed by filler makes up the 100-byte SQLite file header, so the
    // file looks like a database whatever its name.
    const QByteArray table = QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\1');
    QVERIFY(dir.mkdir(u"data"_s));
    QVERIFY(write(u"data/sys.db"_s, table) && write(u"data/history.db"_s, table) && write(u"table.csv"_s, table));
    QVERIFY(write(u"notes.txt"_s, "notes\n") && write(u"old.csv"_s, "a,b\r\n1,2\r\n"));
    // A symlink with a .csv name that points at the log inside the protected folder.
    QVERIFY(QFile::link(dir.filePath(u"data/history.db"_s), dir.filePath(u"log-link.csv"_s)));
    protectFromExports({dir.filePath(u"data"_s)});
    // Clears the protection even when a failing check returns from the test early.
    const auto unprotect = qScopeGuard([] { protectFromExports({}); });

    const QString path = target.startsWith(u'/') ? target : dir.filePath(target);
    QFile file(path);
    // Keeps the current contents of an existing target so a refused write can be shown to leave it
    // unchanged.
    const QByteArray before = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    const QList<HistoryRow> rows{answerAt(QDate(2026, 3, 2), QTime(9, 0), u"addition"_s, u"=1+1"_s, true, 5)};
    try {
        saveHistoryCsv(path, rows);
        // An empty message means the write must succeed, and the file must then read back as one
        // row.
        QVERIFY2(message.isEmpty(), "written");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(rowsFromCsv(file.readAll()).size(), 1);
    } catch (const AppError &e) {
        QVERIFY2(!message.isEmpty(), qPrintable(e.message()));
        // Each refusal begins with the common can't-write prefix and names its own reason.
        QVERIFY2(e.message().startsWith(u"无法写入文件 “"_s) && e.message().contains(message), qPrintable(e.message()));
        if (QFileInfo(path).isFile()) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
    }
    // Neither success nor refusal may leave a stray file whose name contains ".csv." in the
    // folder, hidden files included.
    QCOMPARE(dir.entryList(QDir::Hidden | QDir::Files).filter(u".csv."_s), QStringList());
}

// Generates main(), which runs every test slot; the .moc include supplies the Q_OBJECT code for
// this file's class.
QTEST_MAIN(ProgressReportTest)
#include "test_progressreport.moc"
