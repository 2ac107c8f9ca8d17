/*
 * Loads the chart plugin the first time any chart is asked for and passes each request on to it.
 * When loading fails, each request gets a framed label instead, giving the chart's title and the
 * reason. module() tries the load only once and keeps either the plugin's factory or a message
 * saying whether the file was missing or could not be loaded; all four factory methods share that
 * one outcome.
 */
#include "services/chartmodule.h"

#include "services/datadirectory.h"
#include "tables/apperror.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPluginLoader>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

// What stands in for every chart without the module: a note of why there is no chart.
class MissingChart final : public QLabel, public CountChartView, public DayChartView, public ShareChartView
{
public:
    // One class implements all three view interfaces, so it can stand in for any chart. Its
    // drawing calls do nothing and series() is null.
    MissingChart(const QString &title, const QString &why, QWidget *parent) : QLabel(parent)
    {
        setText(title + u"\n\n图表无法显示：图表模块未能载入。\n"_s + why);
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setFrameShape(QFrame::StyledPanel);
    }

    QWidget *widget() override { return this; }
    QObject *series() override { return nullptr; }
    void showCounts(const QList<ColouredCount> &) override {}
    bool showsNoDataNote() const override { return false; }
    void showDays(const QString &, const QList<DayColumn> &) override {}
    void showShares(const QString &, const QString &, const QList<ShareColumn> &) override {}
};

} // namespace

ChartModule::ChartModule(QString path)
    : m_path(path.isEmpty() ? QDir(dataFolders().modules).filePath(u"abacolo_charts.so"_s)
                            : std::move(path))
{
}

ChartFactory *ChartModule::module()
{
    // m_tried stops a failed load from being retried; later calls return null and keep the same
    // m_error.
    if (!m_tried) {
        m_tried = true;
        QPluginLoader loader(m_path);
        // The charts made stay for the rest of the run, and with them their code.
        loader.setLoadHints(QLibrary::PreventUnloadHint);
        // qobject_cast gives null both when the plugin fails to load and when its instance does
        // not implement ChartFactory.
        m_module = qobject_cast<ChartFactory *>(loader.instance());
        if (!m_module) {
            reportDetail(loader.errorString());
            const QString file = QDir::toNativeSeparators(m_path);
            // Whether the file exists separates a missing module from one that exists but cannot
            // be loaded.
            m_error = QFileInfo::exists(m_path) ? u"模块文件 “"_s + file + u"” 无法载入，可能已损坏或与程序的版本不符。"_s
                                                : u"找不到模块文件 “"_s + file + u"”。"_s;
        }
    }
    return m_module;
}

CountChartView *ChartModule::newPieCountChart(const QString &title, QWidget *parent)
{
    if (ChartFactory *charts = module())
        return charts->newPieCountChart(title, parent);
    // m_error is set here, because module() has just failed.
    return new MissingChart(title, m_error, parent);
}

CountChartView *ChartModule::newBarCountChart(const QString &title, QWidget *parent)
{
    if (ChartFactory *charts = module())
        return charts->newBarCountChart(title, parent);
    return new MissingChart(title, m_error, parent);
}

DayChartView *ChartModule::newDayChart(const QString &title, QWidget *parent)
{
    if (ChartFactory *charts = module())
        return charts->newDayChart(title, parent);
    return new MissingChart(title, m_error, parent);
}

ShareChartView *ChartModule::newShareChart(const QString &title, QWidget *parent)
{
    if (ChartFactory *charts = module())
        return charts->newShareChart(title, parent);
    return new MissingChart(title, m_error, parent);
}

} // namespace abacolo
