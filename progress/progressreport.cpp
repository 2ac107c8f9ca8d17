/*
 * Builds what the progress window shows for one period from the answer log: the span of days,
 * chart bars sized to the span's length, per-activity and per-question tallies, the streak, the
 * weakest activity, a worksheet entry that trains it, and a sentence of advice. makeReport walks
 * the log one practised day at a time through practisedDayFrom. When there is a previous span it
 * starts there, so days before the current span only feed the comparison shares. Days inside the
 * span go to their bar, the activity tallies and the question tallies. The weakest activity is
 * then chosen, and practiceEntry maps it to a curriculum entry by the kind it trains and the
 * largest number in its worst question. adviceText only reads the finished report.
 */
#include "progress/progressreport.h"

#include "services/activitycatalog.h"
#include "worksheets/curriculum.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

// Up to this many days a bar stands for a day, then for a week, then for a month.
constexpr qint64 DailyBarsUpTo = 31;
// With these limits a span of 31 days gets daily bars, 32 to 371 days weekly bars, 372 to 1464
// days monthly bars, and anything longer yearly bars.
constexpr qint64 WeeklyBarsUpTo = 53 * 7;
constexpr qint64 MonthlyBarsUpTo = 4 * 366;

// The kind of a sheet's question from its sign: "7-3" is a subtraction.
Kind kindOfSum(const QString &question)
{
    // Only a sign that follows a digit (spaces allowed) counts, and the first such sign decides. A
    // question with no such sign, such as "7 3", is taken as an addition.
    static const QRegularExpression sign(u"\\d\\s*([-+x×÷])"_s);
    const QRegularExpressionMatch match = sign.match(question);
    const QString op = match.hasMatch() ? match.captured(1) : u"+"_s;
    if (op == u"-"_s)
        return Kind::Subtraction;
    if (op == u"x"_s || op == u"×"_s)
        return Kind::Multiplication;
    if (op == u"÷"_s)
        return Kind::Division;
    return Kind::Addition;
}

// The worksheet kind that trains each activity; none for an activity no sheet trains.
// Activities whose questions are sums are trained by the sign of their hardest one.
std::optional<Kind> kindTraining(const QString &activity, const QString &hardest)
{
    static const QHash<QString, Kind> kinds{
        {u"counting"_s, Kind::CountPictures}, {u"addition"_s, Kind::Addition},
        {u"subtraction"_s, Kind::Subtraction}, {u"ordering"_s, Kind::FillSequence},
        {u"colouring"_s, Kind::ColourObjects}, {u"shapes"_s, Kind::ColourShapes},
        {u"multiples"_s, Kind::FillSequence}, {u"balance"_s, Kind::MissingAddend},
        {u"half"_s, Kind::SplitSum}, {u"bar_graphs"_s, Kind::CountPictures},
        {u"times_tables"_s, Kind::Multiplication},
    };
    // These activities have no fixed kind: their hardest question's sign chooses it. An activity
    // in neither place gets none, so practiceEntry returns null for it.
    if (activity == u"sheet"_s || activity == u"finding_errors"_s)
        return kindOfSum(hardest);
    const auto it = kinds.constFind(activity);
    return it == kinds.cend() ? std::nullopt : std::optional<Kind>(*it);
}

// The largest number a question deals with: of a sum its operands and its result.
int largestNumberIn(const QString &question)
{
    static const QRegularExpression number(u"\\d+"_s);
    // Only the first sum in the question is read by this pattern; every number anywhere in it
    // still counts through the global match above.
    static const QRegularExpression sum(u"(\\d+)\\s*([-+x×÷])\\s*(\\d+)"_s);
    int largest = 0;
    auto matches = number.globalMatch(question);
    while (matches.hasNext())
        largest = std::max(largest, matches.next().captured().toInt());
    const QRegularExpressionMatch match = sum.match(question);
    if (match.hasMatch()) {
        const int a = match.captured(1).toInt();
        const int b = match.captured(3).toInt();
        const QString op = match.captured(2);
        // "7+8" reaches 15 and "6x7" reaches 42. For "9-3" or "12÷4" the result adds 0, so the
        // largest operand stands: 9 or 12.
        largest = std::max(largest, op == u"+"_s ? a + b : op == u"x"_s || op == u"×"_s ? a * b : 0);
    }
    return largest;
}

QDate mondayOf(QDate day)
{
    // dayOfWeek is 1 for Monday through 7 for Sunday, so a Wednesday (3) moves back two days.
    return day.addDays(1 - day.dayOfWeek());
}

// The last day of the bar that begins on `day`.
QDate barEnd(QDate day, BarLength length)
{
    switch (length) {
    case BarLength::Day: return day;
    case BarLength::Week: return mondayOf(day).addDays(6);
    // A month bar ends on the last day of its calendar month; the Year case falls through to 31
    // December below.
    case BarLength::Month: return QDate(day.year(), day.month(), day.daysInMonth());
    case BarLength::Year: break;
    }
    return QDate(day.year(), 12, 31);
}

QList<DayTally> emptyBars(DaySpan span, BarLength length)
{
    QList<DayTally> bars;
    // Bars start at span.first, not at a week or month boundary. A weekly span starting on a
    // Wednesday therefore gets a first bar of five days, Wednesday to Sunday, and the next bar
    // starts on Monday. Every bar is clipped to span.last, so the bars cover the span with no gap
    // or overlap.
    for (QDate day = span.first; day <= span.last;) {
        const QDate end = std::min(barEnd(day, length), span.last);
        bars.append(DayTally{DaySpan{day, end}});
        day = end.addDays(1);
    }
    return bars;
}

// The questions answered wrongly, most wrong first, then the larger share wrong.
QList<QuestionTally> answeredWrongly(const QHash<std::pair<QString, QString>, QuestionTally> &questions)
{
    QList<QuestionTally> wrongly;
    for (const QuestionTally &tally : questions) {
        if (tally.wrong() > 0)
            wrongly.append(tally);
    }
    // Ties on the count of wrong answers are broken by cross-multiplying in 64 bits, avoiding
    // division. For example, 3 wrong of 4 asked ranks before 3 wrong of 6, since 3×6=18 > 3×4=12.
    // Full ties fall back to the activity's rank, then the question text, so the order is fixed.
    std::sort(wrongly.begin(), wrongly.end(), [](const QuestionTally &a, const QuestionTally &b) {
        if (a.wrong() != b.wrong())
            return a.wrong() > b.wrong();
        // The larger share wrong: a.wrong/a.asked > b.wrong/b.asked.
        if (qint64(a.wrong()) * b.asked != qint64(b.wrong()) * a.asked)
            return qint64(a.wrong()) * b.asked > qint64(b.wrong()) * a.asked;
        return std::pair(activityRank(a.activity), a.question) < std::pair(activityRank(b.activity), b.question);
    });
    return wrongly;
}

} // namespace

DaySpan periodSpan(Period period, QDate today, QDate firstDay)
{
    switch (period) {
    case Period::Week:
        // The current week and month end at today, so they are usually partial.
        return {mondayOf(today), today};
    case Period::Month:
        return {QDate(today.year(), today.month(), 1), today};
    case Period::All:
        break;
    }
    // A first practice later than today, or none (passed in as today), gives a span of today only.
    return {std::min(firstDay, today), today};
}

std::optional<DaySpan> previousSpan(Period period, DaySpan current)
{
    switch (period) {
    case Period::Week:
        // The previous week is always the full seven days before the current Monday, and the
        // previous month is the whole calendar month before the 1st, even while the current period
        // is still partial.
        return DaySpan{current.first.addDays(-7), current.first.addDays(-1)};
    case Period::Month:
        return DaySpan{current.first.addMonths(-1), current.first.addDays(-1)};
    case Period::All:
        break;
    }
    return std::nullopt;
}

BarLength barLengthFor(DaySpan span)
{
    const qint64 days = span.days();
    if (days <= DailyBarsUpTo)
        return BarLength::Day;
    if (days <= WeeklyBarsUpTo)
        return BarLength::Week;
    return days <= MonthlyBarsUpTo ? BarLength::Month : BarLength::Year;
}

int streakOn(const HistoryReader &log, const std::optional<QString> &child, QDate today)
{
    // A day counts as practised only when the first practised day found from it is that day
    // itself.
    const auto practised = [&](QDate day) { return log.practisedDayFrom(day, child) == day; };
    // A streak still alive: today, or yesterday while today's practice has not started.
    QDate expected = practised(today) ? today : today.addDays(-1);
    int streak = 0;
    // Suppose today, yesterday and the day before have practice but the day before that has none:
    // the streak is 3. With no practice today, counting starts at yesterday. With neither, the
    // streak is 0.
    while (practised(expected)) {
        ++streak;
        expected = expected.addDays(-1);
    }
    return streak;
}

ProgressReport makeReport(const HistoryReader &log, const std::optional<QString> &child, Period period, QDate today)
{
    ProgressReport report;
    // Only the All period looks up the first practice, searching from the earliest possible date.
    // With no practice at all, value_or(today) makes the span today alone.
    const std::optional<QDate> firstDay = period == Period::All ? log.practisedDayFrom(QDate(1, 1, 1), child)
                                                                : std::nullopt;
    report.span = periodSpan(period, today, firstDay.value_or(today));
    report.barLength = barLengthFor(report.span);
    report.days = emptyBars(report.span, report.barLength);
    const std::optional<DaySpan> before = previousSpan(period, report.span);

    QHash<QString, std::pair<int, int>> previous;   // activity: asked, right
    QHash<QString, ActivityTally> tallies;
    QHash<std::pair<QString, QString>, QuestionTally> questions;
    // Only the days with answers are looked at, each counted by the database.
    for (std::optional<QDate> day = log.practisedDayFrom(before ? before->first : report.span.first, child);
         day && *day <= report.span.last; day = log.practisedDayFrom(day->addDays(1), child)) {
        const QList<QuestionCount> counts = log.questionsOn(*day, child);
        // Days before the span only add to the comparison counts, not to bars or totals.
        if (!report.span.contains(*day)) {
            for (const QuestionCount &count : counts) {
                auto &[asked, right] = previous[count.activity];
                asked += count.asked;
                right += count.right;
            }
            continue;
        }
        // Bars are in day order and cover the span without gaps.
        const auto bar = std::upper_bound(report.days.begin(), report.days.end(), *day,
                                          [](QDate d, const DayTally &t) { return d < t.span.first; }) - 1;
        for (const QuestionCount &count : counts) {
            bar->right += count.right;
            bar->wrong += count.asked - count.right;
            ActivityTally &tally = tallies[count.activity];
            tally.activity = count.activity;
            tally.asked += count.asked;
            tally.right += count.right;
            // The key pairs activity and question, so the same question text in two activities is
            // tallied apart.
            QuestionTally &question = questions[{count.activity, count.question}];
            question.activity = count.activity;
            question.question = count.question;
            question.asked += count.asked;
            question.right += count.right;
            report.asked += count.asked;
            report.right += count.right;
        }
        // Practice time is added once per day, after all its question counts.
        bar->practiceMsecs += log.practiceMsecsOn(*day, child);
    }

    for (ActivityTally tally : std::as_const(tallies)) {
        // An activity absent from the previous span reads as {0, 0}, so its previousShare stays
        // empty. Activities practised only in the previous span never appear in the report.
        const auto [asked, right] = previous.value(tally.activity);
        if (asked > 0)
            tally.previousShare = double(right) / asked;
        report.activities.append(tally);
    }
    std::sort(report.activities.begin(), report.activities.end(), [](const ActivityTally &a, const ActivityTally &b) {
        return std::pair(activityRank(a.activity), a.activity) < std::pair(activityRank(b.activity), b.activity);
    });

    const QList<QuestionTally> wrongly = answeredWrongly(questions);
    // This keeps at most ten questions, or fewer when fewer were answered wrongly.
    report.hardest = wrongly.mid(0, 10);
    report.streak = streakOn(log, child, today);

    for (const ActivityTally &tally : std::as_const(report.activities)) {
        // A few answers say little: one slip is no weakness. Lowest share first; of equal
        // shares the one practised more says more.
        if (tally.asked < AnswersBeforeAdvice)
            continue;
        // The comparison is strictly lower, and equal shares prefer more answers. Full ties keep
        // the activity that comes earlier in menu order.
        if (!report.weakest || tally.share() < report.weakest->share()
            || (tally.share() == report.weakest->share() && tally.asked > report.weakest->asked))
            report.weakest = tally;
    }
    if (report.weakest) {
        // wrongly is sorted worst first, so the first match is the activity's worst question. With
        // none, the empty string reaches practiceEntry: largestNumberIn gives 0, so the first
        // entry of the kind is chosen, and a sum activity falls back to Addition.
        const auto worst = std::find_if(wrongly.begin(), wrongly.end(), [&](const QuestionTally &q) {
            return q.activity == report.weakest->activity;
        });
        report.practice = practiceEntry(report.weakest->activity, worst == wrongly.end() ? QString() : worst->question);
    }
    return report;
}

const CurriculumEntry *practiceEntry(const QString &activity, const QString &hardest)
{
    const std::optional<Kind> kind = kindTraining(activity, hardest);
    if (!kind)
        return nullptr;
    // The easiest entry of the kind whose numbers reach those of the worst question.
    const int largest = largestNumberIn(hardest);
    const CurriculumEntry *last = nullptr;
    for (const CurriculumEntry &entry : curriculum()) {
        if (entry.recipe.kind != *kind)
            continue;
        // The walk follows curriculum order and returns the first entry of the kind whose reach is
        // at least the largest number. A reach of 0 counts as reaching anything. For example, with
        // largest 15 and entries reaching 10 and then 20, the one reaching 20 is returned. If no
        // entry reaches far enough, the last entry of the kind is returned; if the kind has no
        // entry, the result is null.
        const int reach = entry.recipe.limit > 0 ? entry.recipe.limit : entry.recipe.high;
        if (reach == 0 || reach >= largest)
            return &entry;
        last = &entry;
    }
    return last;
}

QString adviceText(const ProgressReport &report)
{
    // There were no answers in the span at all.
    if (report.asked == 0)
        return u"这段时间还没有答题记录。和孩子一起选一个练习开始吧！"_s;
    // There are answers, but no activity has reached AnswersBeforeAdvice answers yet.
    if (!report.weakest)
        return u"答题还不多：一项练习答满 "_s + QString::number(AnswersBeforeAdvice)
            + u" 道，才看得出哪项最需要多练。继续加油！"_s;
    const QString name = u"“"_s + activityName(report.weakest->activity) + u"”"_s;
    // The share is rounded to a whole percent: 7 right of 9 is 77.8, shown as 78%.
    const QString percent = QString::number(qRound(report.weakest->share() * 100)) + u"%"_s;
    const QString sheet = report.practice
        ? u"可以打印练习“"_s + report.practice->caption + u"”一起练一练。"_s
        : u"可以多玩几次这个练习。"_s;
    // The weakest has the lowest share, so when it is all right, every activity judged is all
    // right.
    if (report.weakest->right == report.weakest->asked)
        return u"全部答对了，真棒！想再练一练"_s + name + u"，"_s + sheet;
    return name + u"答对的比例最低（"_s + percent + u"），"_s + sheet;
}

} // namespace abacolo
