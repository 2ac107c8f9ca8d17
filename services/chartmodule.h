#pragma once

#include "services/charts.h"

#include <QString>

namespace abacolo {

// The program's charts, from the chart module ("abacolo_charts" in the program's modules
// folder), loaded when the first chart is made. Where the module cannot be loaded, every
// chart is a note that says so; the rest of its window works as before.
class ChartModule final : public ChartFactory
{
public:
    // `path`: the module file; by default the one in the program's modules folder.
    explicit ChartModule(QString path = {});

    CountChartView *newPieCountChart(const QString &title, QWidget *parent) override;
    CountChartView *newBarCountChart(const QString &title, QWidget *parent) override;
    DayChartView *newDayChart(const QString &title, QWidget *parent) override;
    ShareChartView *newShareChart(const QString &title, QWidget *parent) override;

    // Why the module could not be loaded, in Chinese (the loader's own words go to the standard
    // error); empty until a chart has been asked for, and when it was loaded.
    QString error() const { return m_error; }

private:
    ChartFactory *module();

    QString m_path;
    bool m_tried = false;
    ChartFactory *m_module = nullptr;
    QString m_error;
};

} // namespace abacolo
