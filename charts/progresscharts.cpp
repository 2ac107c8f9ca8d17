/*
 * Fills the growth record's two chart views with Qt Charts. DayChart stacks right and wrong
 * answers per column and draws minutes practised as a line on a second axis at the right.
 * ShareChart lays each activity's share in horizontal bars, optionally beside a period before.
 * Each view adds its series to its chart once at construction. On every show call it detaches and
 * deletes the chart's old axes, refills its series, and adds fresh axes to the chart before
 * attaching the series to them. Shared helpers give both charts the same fonts, legend and
 * margins, and give each bar set a darker border.
 */
#include "charts/progresscharts.h"

#include "toolkit/fonts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <cmath>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

// Fixed colours for the two answer sets, the minutes line and its axis, the two share periods, and
// the figures and names beside the share bars.
const QColor RightColour(0x66, 0xbb, 0x6a);
const QColor WrongColour(0xff, 0xa7, 0x26);
const QColor MinutesColour(0x1e, 0x88, 0xe5);
const QColor NowColour(0x42, 0xa5, 0xf5);
const QColor BeforeColour(0xb0, 0xbe, 0xc5);
const QColor FigureColour(0x26, 0x32, 0x38);
// Room past a full bar for its figure.
constexpr double ShareAxisEnd = 122;

// The chart each view is built on: no animation, the legend along the bottom, and margins of 4
// pixels on every side.
QChart *newChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(uiFont(13, true));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(uiFont(10));
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// Drops the axes of the last view of a chart before new ones are attached.
void clearAxes(QChart *chart)
{
    // The loop runs over the list that axes() returns, so removing axes does not disturb it.
    // removeAxis only detaches an axis and hands it back to the caller, which is why it is deleted
    // here.
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

// Every set is filled with its colour and outlined in a slightly darker shade of the same colour,
// darker(115).
QBarSet *newBarSet(const QString &label, const QColor &colour)
{
    auto *set = new QBarSet(label);
    set->setColor(colour);
    set->setBorderColor(colour.darker(115));
    return set;
}

} // namespace

// The two series are children of the view and stay in the chart for its whole life; only their
// contents and the axes change per call.
DayChart::DayChart(const QString &title, QWidget *parent)
    : QChartView(newChart(title), parent)
    , m_answers(new QStackedBarSeries(this))
    , m_minutes(new QLineSeries(this))
{
    setRenderHint(QPainter::Antialiasing);
    m_minutes->setName(u"练习分钟"_s);
    m_minutes->setPen(QPen(MinutesColour, 2.5));
    m_minutes->setPointsVisible(true);
    chart()->addSeries(m_answers);
    chart()->addSeries(m_minutes);
}

// Rebuilds everything from the days given: new bar sets replace the cleared ones, and new axes
// replace the deleted ones. An empty list gives no columns and the floor ranges below.
void DayChart::showDays(const QString &title, const QList<DayColumn> &days)
{
    QChart *chart = this->chart();
    chart->setTitle(title);
    clearAxes(chart);
    m_answers->clear();
    m_minutes->clear();
    QBarSet *right = newBarSet(u"答对"_s, RightColour);
    QBarSet *wrong = newBarSet(u"答错"_s, WrongColour);
    QStringList labels;
    int most = 0;
    double longest = 0;
    for (qsizetype i = 0; i < days.size(); ++i) {
        const DayColumn &day = days.at(i);
        right->append(day.right);
        wrong->append(day.wrong);
        // A point's x is its column's index, so on the category axis each minutes point sits over
        // its own column.
        m_minutes->append(double(i), day.minutes);
        // The stacked total decides the count axis. For example, days {3 right, 2 wrong, 4.5 min}
        // and {1, 0, 12.2} give most 5 and longest 12.2.
        most = std::max(most, day.right + day.wrong);
        longest = std::max(longest, day.minutes);
        labels.append(day.label);
    }
    m_answers->append(right);
    m_answers->append(wrong);

    auto *columns = new QBarCategoryAxis;
    columns->append(labels);
    // Past 12 columns the labels drop from 9 to 7 points and are turned upright.
    columns->setLabelsFont(uiFont(labels.size() > 12 ? 7 : 9));
    if (labels.size() > 12)
        columns->setLabelsAngle(-90);
    auto *counts = new QValueAxis;
    // Never below 0..5, so a day with few answers still has a scale. applyNiceNumbers may then
    // widen the range to round tick values.
    counts->setRange(0, std::max(5, most));
    counts->setLabelFormat(u"%d"_s);
    counts->applyNiceNumbers();
    auto *minutes = new QValueAxis;
    // Rounded up to a whole minute: a longest of 12.2 gives 0..13 before nice numbers.
    minutes->setRange(0, std::max(5.0, std::ceil(longest)));
    minutes->setLabelFormat(u"%d"_s);
    minutes->setLinePenColor(MinutesColour);
    minutes->setLabelsColor(MinutesColour);
    minutes->applyNiceNumbers();
    for (QValueAxis *axis : {counts, minutes})
        axis->setLabelsFont(uiFont(9));
    // Each axis is added to the chart before a series attaches to it, as attachAxis requires.
    chart->addAxis(columns, Qt::AlignBottom);
    chart->addAxis(counts, Qt::AlignLeft);
    chart->addAxis(minutes, Qt::AlignRight);
    m_answers->attachAxis(columns);
    m_answers->attachAxis(counts);
    m_minutes->attachAxis(columns);
    m_minutes->attachAxis(minutes);
}

// Each bar gets its value printed past its end with a percent sign after it.
ShareChart::ShareChart(const QString &title, QWidget *parent)
    : QChartView(newChart(title), parent), m_shares(new QHorizontalBarSeries(this))
{
    setRenderHint(QPainter::Antialiasing);
    m_shares->setLabelsVisible(true);
    m_shares->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    m_shares->setLabelsFormat(u"@value%"_s);
    chart()->addSeries(m_shares);
}

void ShareChart::showShares(const QString &nowName, const QString &beforeName,
                            const QList<ShareColumn> &columns)
{
    QChart *chart = this->chart();
    clearAxes(chart);
    m_shares->clear();
    QBarSet *now = newBarSet(nowName, NowColour);
    // With no name for the earlier period there is no second set, and each row holds one bar
    // instead of two.
    QBarSet *before = beforeName.isEmpty() ? nullptr : newBarSet(beforeName, BeforeColour);
    // The figures are as tall as a bar allows, within reason, so two never overlap.
    constexpr double BarWidth = 0.8;   // of an activity's row
    m_shares->setBarWidth(BarWidth);
    // A rough plot height of at least 60 pixels, shared out among the rows and bars. At a view
    // height of 410 with 5 activities and two periods, the plot is 300, a row is 60, a bar is 60 ×
    // 0.8 / 2 = 24, and the figures are 19 clamped to 12. At 200 with 10 activities, int(2.88) = 2
    // is clamped up to 7.
    const double plotHeight = std::max(60, height() - 110);
    const double barHeight = plotHeight / std::max<qsizetype>(1, columns.size()) * BarWidth / (before ? 2 : 1);
    const int figureSize = std::clamp(int(barHeight * 0.8), 7, 12);
    QStringList labels;
    // Drawn from the bottom up: the first activity goes last, to read from the top.
    for (auto column = columns.crbegin(); column != columns.crend(); ++column) {
        now->append(column->now);
        if (before)
            before->append(column->before);
        // The labels are reversed together with the values, so each name stays beside its own
        // bars.
        labels.append(column->label);
    }
    // Both sets go through one loop; the null earlier set is skipped.
    for (QBarSet *set : {now, before}) {
        if (!set)
            continue;
        set->setLabelColor(FigureColour);
        set->setLabelFont(uiFont(figureSize));
        // A share of 0 % is a line at the axis, not nothing.
        set->setPen(QPen(set->color().darker(130), 2));
    }
    // The period shown nearest its name, above the one before.
    if (before)
        m_shares->append(before);
    // Appended last, so the current period's bar is the first set of each row.
    m_shares->append(now);

    auto *names = new QBarCategoryAxis;
    names->append(labels);
    names->setLabelsFont(uiFont(9));
    names->setLabelsColor(FigureColour);
    auto *shares = new QValueAxis;
    // The end past 100 is fixed, so every bar scale matches whatever the shares are.
    shares->setRange(0, ShareAxisEnd);
    // Ticks anchored at 0 with an interval of 25 give 0, 25, 50, 75 and 100; 125 lies beyond the
    // axis end.
    shares->setTickType(QValueAxis::TicksDynamic);
    shares->setTickAnchor(0);
    shares->setTickInterval(25);
    shares->setLabelFormat(u"%d"_s);
    shares->setLabelsFont(uiFont(9));
    chart->addAxis(names, Qt::AlignLeft);
    chart->addAxis(shares, Qt::AlignBottom);
    m_shares->attachAxis(names);
    m_shares->attachAxis(shares);
}

} // namespace abacolo
