// The charts come from a module loaded on first use; without it, the windows still work.
#include "services/chartmodule.h"
#include "statistics/countsource.h"
#include "statistics/tongji.h"
#include "tests/support/testworld.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace abacolo;
using namespace abacolo::test;

namespace {

// The path is built from the ABACOLO_DATA_DIR environment variable, so the loading test finds the
// module only when that variable names the directory holding the built plugins.
QString builtModule()
{
    return qEnvironmentVariable("ABACOLO_DATA_DIR") + u"/plugins/abacolo_charts.so"_s;
}

// Copies every service from the given set but puts the supplied chart factory in the last place,
// so a form built from the result asks that factory for its charts; the order must match Services.
Services withCharts(const Services &services, ChartFactory &charts)
{
    return {services.clock, services.random, services.dialogs, services.cues, services.pictures,
            services.counters, services.session, services.display, services.answers, charts};
}

} // namespace

class ChartModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsTheModuleForTheFirstChart();
    void withoutTheModuleEachChartSaysWhy();
    void statisticsWindowCountsWithoutTheModule();
};

// Asking for the first chart loads the module, so error() must still be empty afterwards and each
// factory method must return a real QChartView.
void ChartModuleTest::loadsTheModuleForTheFirstChart()
{
    ChartModule charts(builtModule());
    QWidget window;
    CountChartView *pie = charts.newPieCountChart(u"Pie 统计图"_s, &window);
    QVERIFY2(charts.error().isEmpty(), qPrintable(charts.error()));
    QVERIFY(pie->widget()->inherits("QChartView"));
    QCOMPARE(pie->widget()->parent(), &window);
    QVERIFY(pie->series());
    window.show();
    // A list holding a count of 3 and a count of 0 hides the no-data note, while the empty list on
    // the next call shows it.
    pie->showCounts({{3, Qt::red, u"红色"_s}, {0, Qt::green, u"绿色"_s}});
    QVERIFY(!pie->showsNoDataNote());
    pie->showCounts({});
    QVERIFY(pie->showsNoDataNote());

    for (QWidget *chart : {charts.newBarCountChart(u"Bar 统计图"_s, &window)->widget(),
                           charts.newDayChart(u"每天"_s, &window)->widget(),
                           charts.newShareChart(u"比例"_s, &window)->widget()})
        QVERIFY(chart->inherits("QChartView"));
}

// A path that cannot load makes each chart a QLabel carrying its title, a fixed reason and the
// loader's own error, with no series behind it.
void ChartModuleTest::withoutTheModuleEachChartSaysWhy()
{
    ChartModule charts(u"/nonexistent/abacolo_charts.so"_s);
    QWidget window;
    CountChartView *bars = charts.newBarCountChart(u"Bar 统计图"_s, &window);
    QVERIFY(!charts.error().isEmpty());
    auto *note = qobject_cast<QLabel *>(bars->widget());
    QVERIFY(note);
    QVERIFY(note->text().startsWith(u"Bar 统计图"_s));
    QVERIFY(note->text().contains(u"图表无法显示：图表模块未能载入。"_s));
    QVERIFY(note->text().contains(charts.error()));
    QVERIFY(!bars->series());
    bars->showCounts({{1, Qt::red, u"红色"_s}}); // takes them, draws nothing
    QVERIFY(!bars->showsNoDataNote());
    charts.newDayChart(u"每天"_s, &window)->showDays(u"每天"_s, {{u"3/4"_s, 1, 2, 0.5}});
    charts.newShareChart(u"比例"_s, &window)->showShares(u"本周"_s, {}, {{u"加法"_s, 50, 0}});
}

void ChartModuleTest::statisticsWindowCountsWithoutTheModule()
{
    TestWorld world;
    ChartModule missing(u"/nonexistent/abacolo_charts.so"_s);
    Services services = withCharts(world.services, missing);
    TForm17 form(services);
    // The password is put into the session before openTables runs.
    world.session.addPassword(TablePassword);
    form.openTables();
    form.Show();
    QVERIFY(qobject_cast<QLabel *>(form.DBChart1->widget()));
    QVERIFY(form.DBChart2->widget()->isVisible());
    QVERIFY(!form.Series1);
    form.DataSource1->refresh();
    // Six counts come back, and the first one belongs to red.
    QCOMPARE(form.DataSource1->counts().size(), 6);
    const qint64 red = form.DataSource1->counts().at(0);
    QTest::mouseClick(form.suiButton4, Qt::LeftButton); // red's "+"
    QCOMPARE(form.DataSource1->counts().at(0), red + 1);
    form.RadioButton1Click();
    QVERIFY(form.DBChart1->widget()->isVisible());
    // The module failure must not raise any dialog.
    QVERIFY(world.dialogs.shown.isEmpty());
}

QTEST_MAIN(ChartModuleTest)
#include "test_chartmodule.moc"
