/*
 * Qt plugin offering the chart view factory, found by its interface id, with metadata from
 * charts.json.
 */
#pragma once

#include "charts/chartviewfactory.h"

#include <QObject>

namespace abacolo {

class ChartsPlugin : public QObject, public ChartViewFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID AbacoloChartFactory_iid FILE "charts.json")
    Q_INTERFACES(abacolo::ChartFactory)
};

} // namespace abacolo
