/*
 * Declares the Qt Charts implementation of ChartFactory: each of its four overrides returns a new
 * view of one chart kind, built from a title and a parent widget.
 */
#pragma once

#include "services/charts.h"

namespace abacolo {

// The program's charts, drawn with Qt Charts.
class ChartViewFactory : public ChartFactory
{
public:
    CountChartView *newPieCountChart(const QString &title, QWidget *parent) override;
    CountChartView *newBarCountChart(const QString &title, QWidget *parent) override;
    DayChartView *newDayChart(const QString &title, QWidget *parent) override;
    ShareChartView *newShareChart(const QString &title, QWidget *parent) override;
};

} // namespace abacolo
