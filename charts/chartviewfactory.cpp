/*
 * Each method builds one concrete chart view from the title and parent and returns it as the
 * abstract view type callers use.
 */
#include "charts/chartviewfactory.h"

#include "charts/countcharts.h"
#include "charts/progresscharts.h"

namespace abacolo {

CountChartView *ChartViewFactory::newPieCountChart(const QString &title, QWidget *parent)
{
    return new PieCountChart(title, parent);
}

// Pie and bar share CountChartView, so only the method called picks the drawing.
CountChartView *ChartViewFactory::newBarCountChart(const QString &title, QWidget *parent)
{
    return new BarCountChart(title, parent);
}

DayChartView *ChartViewFactory::newDayChart(const QString &title, QWidget *parent)
{
    return new DayChart(title, parent);
}

ShareChartView *ChartViewFactory::newShareChart(const QString &title, QWidget *parent)
{
    return new ShareChart(title, parent);
}

} // namespace abacolo
