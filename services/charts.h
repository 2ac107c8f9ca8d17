#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QtPlugin>

class QObject;
class QWidget;

namespace abacolo {

// The program's charts. They are drawn by a module of their own, which brings the chart
// library with it: loaded when the first chart is made, not at start-up. Each view is a
// control owned by the parent it is made for.

// One record of a count chart: its count, in its colour, named by the colour's name.
struct ColouredCount
{
    qint64 count = 0;
    QColor colour;
    QString name;
};

// A chart of counts, one per record (the statistics window's pie and bars).
class CountChartView
{
public:
    virtual ~CountChartView() = default;
    virtual QWidget *widget() = 0;
    // The series that draws the counts.
    virtual QObject *series() = 0;
    // Draws these counts, in record order. A chart in a hidden window draws them when the
    // window is next shown.
    virtual void showCounts(const QList<ColouredCount> &counts) = 0;
    // Whether the note "还没有数据" stands in for a chart with nothing to draw.
    virtual bool showsNoDataNote() const = 0;
};

// One column of the day chart: a day (or a week), its right and wrong answers stacked, and
// the minutes practised.
struct DayColumn
{
    QString label;
    int right = 0;
    int wrong = 0;
    double minutes = 0;
};

// The growth record's answers of each day, with the minutes practised as a line.
class DayChartView
{
public:
    virtual ~DayChartView() = default;
    virtual QWidget *widget() = 0;
    // `title` says what a column is: a day or a week.
    virtual void showDays(const QString &title, const QList<DayColumn> &days) = 0;
};

// One activity of the share chart: its share of right answers in percent, in the period
// shown and in the one before.
struct ShareColumn
{
    QString label;
    int now = 0;
    int before = 0;
};

// The growth record's share of right answers of each activity.
class ShareChartView
{
public:
    virtual ~ShareChartView() = default;
    virtual QWidget *widget() = 0;
    // `nowName` names the period shown; `beforeName`, when not empty, the one compared with.
    virtual void showShares(const QString &nowName, const QString &beforeName,
                            const QList<ShareColumn> &columns) = 0;
};

class ChartFactory
{
public:
    virtual ~ChartFactory() = default;
    virtual CountChartView *newPieCountChart(const QString &title, QWidget *parent) = 0;
    virtual CountChartView *newBarCountChart(const QString &title, QWidget *parent) = 0;
    virtual DayChartView *newDayChart(const QString &title, QWidget *parent) = 0;
    virtual ShareChartView *newShareChart(const QString &title, QWidget *parent) = 0;
};

} // namespace abacolo

#define AbacoloChartFactory_iid "org.abacolo.ChartFactory/1"
Q_DECLARE_INTERFACE(abacolo::ChartFactory, AbacoloChartFactory_iid)
