#pragma once

#include "services/charts.h"

#include <QChartView>

class QHorizontalBarSeries;
class QLineSeries;
class QStackedBarSeries;

namespace abacolo {

// The growth record's day chart: right and wrong answers stacked, one column a day (or a
// week), with the minutes practised as a line on an axis of their own at the right.
class DayChart : public QChartView, public DayChartView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DayChart)

public:
    DayChart(const QString &title, QWidget *parent);

    QWidget *widget() override { return this; }
    void showDays(const QString &title, const QList<DayColumn> &days) override;

    QStackedBarSeries *answers() const { return m_answers; }
    QLineSeries *minutes() const { return m_minutes; }

private:
    QStackedBarSeries *m_answers;
    QLineSeries *m_minutes;
};

// The growth record's share chart: each activity's share of right answers in percent, the
// period shown beside the one before when there is one to compare with. The bars lie: the
// activities' names with their counts and trends are read on the left, whole, and each share
// in dark figures past the end of its bar.
class ShareChart : public QChartView, public ShareChartView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShareChart)

public:
    ShareChart(const QString &title, QWidget *parent);

    QWidget *widget() override { return this; }
    void showShares(const QString &nowName, const QString &beforeName,
                    const QList<ShareColumn> &columns) override;

    QHorizontalBarSeries *shares() const { return m_shares; }

private:
    QHorizontalBarSeries *m_shares;
};

} // namespace abacolo
