#pragma once

#include "services/historylog.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace abacolo {

struct CurriculumEntry;

// The time a report looks at.
enum class Period { Week, Month, All };

// Days from `first` to `last`, both included.
struct DaySpan
{
    QDate first;
    QDate last;
    bool contains(QDate day) const { return day >= first && day <= last; }
    qint64 days() const { return first.daysTo(last) + 1; }
};

// The days `period` covers on `today`: this week from Monday, this calendar month, or every
// day from `firstDay` (the first practice; today when there was none or it is later).
DaySpan periodSpan(Period period, QDate today, QDate firstDay);
// The span before `current` that a trend compares with: last week, last month; none for All.
std::optional<DaySpan> previousSpan(Period period, DaySpan current);

// How long a bar of the day chart is: a day while the span is a month at most, then a week
// from its Monday, a calendar month, a year.
enum class BarLength { Day, Week, Month, Year };
BarLength barLengthFor(DaySpan span);

// One bar of the day chart.
struct DayTally
{
    DaySpan span;
    int right = 0;
    int wrong = 0;
    qint64 practiceMsecs = 0;
    int asked() const { return right + wrong; }
};

// One activity in a span, with its share of right answers in the span before.
struct ActivityTally
{
    QString activity;
    int asked = 0;
    int right = 0;
    std::optional<double> previousShare;   // none when the activity was not practised before
    double share() const { return asked > 0 ? double(right) / asked : 0.0; }
};

// A question of one activity: how often it was answered (each try counts) and how often
// rightly.
struct QuestionTally
{
    QString activity;
    QString question;
    int asked = 0;
    int right = 0;
    int wrong() const { return asked - right; }
};

// Answers an activity needs in the period before the advice judges it.
constexpr int AnswersBeforeAdvice = 5;

// What the progress window shows for one period and child.
struct ProgressReport
{
    DaySpan span;
    BarLength barLength = BarLength::Day;
    QList<DayTally> days;              // the span bar by bar, without gaps
    QList<ActivityTally> activities;   // in the menu's order of the activities
    QList<QuestionTally> hardest;      // the ten most often answered wrongly, worst first
    int streak = 0;                    // days in a row with practice, up to today or yesterday
    int asked = 0;
    int right = 0;
    // The lowest share of right answers of the activities answered often enough to judge.
    std::optional<ActivityTally> weakest;
    const CurriculumEntry *practice = nullptr;   // a worksheet entry that trains the weakest
};

// The report of the log's rows of `child` (every row when none) for `period` on `today`.
ProgressReport makeReport(const HistoryReader &log, const std::optional<QString> &child, Period period,
                          QDate today);

// Days in a row with practice, ending today, or yesterday while today has none yet.
int streakOn(const HistoryReader &log, const std::optional<QString> &child, QDate today);

// A worksheet entry that trains what `activity` asks, suited to the size of the numbers of
// its worst question `hardest`; null for an activity no worksheet trains.
const CurriculumEntry *practiceEntry(const QString &activity, const QString &hardest);
// One sentence of advice for the parent.
QString adviceText(const ProgressReport &report);

} // namespace abacolo
