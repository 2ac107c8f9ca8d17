// The statistics window: the colour rows' buttons, the stored counts and the two charts.
#include "charts/countcharts.h"
#include "statistics/countpalette.h"
#include "statistics/countsource.h"
#include "statistics/tongji.h"
#include "tables/tables.h"
#include "tests/support/testworld.h"
#include "toolkit/skinframe.h"

#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QValueAxis>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;
using namespace abacolo;
using namespace abacolo::test;

using Counts = QList<qint64>;

namespace {

// The counts file's name. The read, write and SQL helpers find the file through it, and the
// failed-open test looks for it in the error text.
const QString CountsFile = u"subtration.DB"_s;

// The counts as the file holds them, read with a table component of our own.
Counts storedCounts(const TestWorld &world)
{
    // A separate session opened with the same password, so reading here does not depend on the
    // window's own table or its cursor.
    TableSession session;
    session.addPassword(TablePassword);
    Table table(session, CountsFile, nullptr);
    table.setDatabaseName(world.dataDir());
    table.open();
    Counts counts;
    // Reads Num1 from every record in order. next() is called only from the second pass on, so the
    // first value read is from the record the table is on after open().
    for (int i = 0; i < table.recordCount(); ++i) {
        if (i > 0)
            table.next();
        counts.append(table.fieldByName(u"Num1"_s).asVariant().toLongLong());
    }
    return counts;
}

// Writes counts into the file's first records, with a table component of our own.
void storeCounts(const TestWorld &world, const Counts &counts)
{
    TableSession session;
    session.addPassword(TablePassword);
    Table table(session, CountsFile, nullptr);
    table.setDatabaseName(world.dataDir());
    table.open();
    // Only the first counts.size() records are written, each with its own edit() and post().
    // Records after them keep their values.
    for (qsizetype i = 0; i < counts.size(); ++i) {
        if (i > 0)
            table.next();
        table.edit();
        table.fieldByName(u"Num1"_s).setAsVariant(counts.at(i));
        table.post();
    }
}

// Runs SQL on the counts file behind the table engine's back.
void alterFile(const TestWorld &world, const QString &sql)
{
    {
        // A named connection, so the default connection is left alone. The inner block destroys db
        // and query before removeDatabase, so no handle to the connection is still alive when it
        // is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"alter"_s);
        db.setDatabaseName(world.tablePath(CountsFile));
        // QVERIFY returns from this helper only. A failed open or query marks the test failed, but
        // the calling test goes on running.
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(u"alter"_s);
}

QPushButton *button(int n)
{
    // Buttons are found by object name, suiButton followed by n. The result is null if no such
    // button exists.
    return Form17->findChild<QPushButton *>(u"suiButton"_s + QString::number(n));
}

void press(int n)
{
    QPushButton *b = button(n);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

// start() creates the window set. processEvents lets events that were posted while the window
// opened run before a test reads the charts.
void openWindow(TestWorld &world)
{
    world.start();
    Form17->Show();
    QCoreApplication::processEvents();
}

// The charts as the chart module draws them.
PieCountChart *pie()
{
    // dynamic_cast gives null if DBChart1 is not a PieCountChart.
    return dynamic_cast<PieCountChart *>(Form17->DBChart1);
}

BarCountChart *bars()
{
    return dynamic_cast<BarCountChart *>(Form17->DBChart2);
}

QList<QPieSlice *> pieSlices()
{
    return qobject_cast<QPieSeries *>(Form17->Series1)->slices();
}

// Each slice's label text is parsed back into a number. A label that is not a number gives 0.
Counts pieLabels()
{
    Counts labels;
    for (const QPieSlice *slice : pieSlices())
        labels.append(slice->label().toLongLong());
    return labels;
}

QList<qreal> asReals(const Counts &counts)
{
    QList<qreal> reals;
    for (qint64 c : counts)
        reals.append(qreal(c));
    return reals;
}

// Both charts show exactly these counts.
void verifyChartsShow(const Counts &counts)
{
    // The bars show the counts as they are, with a mark text in decimal for each one.
    QCOMPARE(bars()->values(), asReals(counts));
    QStringList texts;
    for (qint64 c : counts)
        texts.append(QString::number(c));
    QCOMPARE(bars()->markTexts(), texts);
    // The pie labels show the counts as they are, negatives included. A slice's value, however, is
    // clamped at zero: a count of -2 gives a slice of 0, and 5 gives 5. Colours come from
    // countColour, numbered from 1.
    QCOMPARE(pieLabels(), counts);
    const QList<QPieSlice *> slices = pieSlices();
    for (qsizetype i = 0; i < counts.size(); ++i) {
        QCOMPARE(slices.at(i)->value(), qreal(std::max<qint64>(counts.at(i), 0)));
        QCOMPARE(slices.at(i)->color(), countColour(int(i) + 1));
    }
}

} // namespace

// Each test builds its own TestWorld, so every test starts from fresh seed tables.
class StatisticsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aButtonChangesItsRowsRecordOnDisk_data();
    void aButtonChangesItsRowsRecordOnDisk();
    void plusThenMinusLeavesTheCountAndStoresBoth();
    void countsSurviveClosingAndARestart();
    void chartsFollowTheTable();
    void aChangeWhileTheWindowIsClosedShowsWhenItOpens();
    void radioButtonsShowOneChartEachAndChangeNoCount();
    void aTableThatFailedToOpenIsReportedAndTheWindowStaysUsable();
    void aMissingRecordIsReportedNotCountedElsewhere_data();
    void aMissingRecordIsReportedNotCountedElsewhere();
    void chartsStayReadableWithNegativeAndZeroCounts_data();
    void chartsStayReadableWithNegativeAndZeroCounts();
    void aStepPastTheLimitsIsRefusedAndNothingStored_data();
    void aStepPastTheLimitsIsRefusedAndNothingStored();
    void theValueAxisNeverHoldsMoreThanAFewDozenTicks();
    void aLongTableShowsItsSixCountsAndANote();
};

void StatisticsTest::aButtonChangesItsRowsRecordOnDisk_data()
{
    // Rows are button number, 1-based record number and the step that record should take.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("step");

    QTest::newRow("+ on the red row") << 4 << 1 << 1;
    QTest::newRow("+ on the gray top row") << 2 << 6 << 1;
    QTest::newRow("- on a count of 0 (green)") << 5 << 2 << -1;
    QTest::newRow("+ on the yellow row") << 8 << 3 << 1;
    QTest::newRow("- on the blue row") << 9 << 4 << -1;
    QTest::newRow("+ on the white bottom row") << 12 << 5 << 1;
}

void StatisticsTest::aButtonChangesItsRowsRecordOnDisk()
{
    QFETCH(int, button);
    QFETCH(int, record);
    QFETCH(int, step);
    TestWorld world;
    openWindow(world);
    // A fresh seed holds six records, all at 0.
    Counts expected(6, 0);
    QCOMPARE(storedCounts(world), expected);

    press(button);
    expected[record - 1] += step;
    // The read goes through a separate session, so the press must already have posted its change
    // by the time it returns.
    QCOMPARE(storedCounts(world), expected); // on disk when the press returns
    // The table is left on the record of the pressed row.
    QCOMPARE(Form17->Table1->recordNumber(), record);
    verifyChartsShow(expected);
    // No box of any kind was shown.
    QVERIFY(world.dialogs.shown.isEmpty());
}

void StatisticsTest::plusThenMinusLeavesTheCountAndStoresBoth()
{
    TestWorld world;
    openWindow(world);
    press(10); // "+" blue, record 4
    // Button 10 adds 1 to record 4 and button 9 takes 1 away. Pressing 9 a second time goes below
    // zero: 1, then 0, then -1.
    QCOMPARE(storedCounts(world), (Counts{0, 0, 0, 1, 0, 0}));
    press(9);  // "-" blue
    QCOMPARE(storedCounts(world), (Counts{0, 0, 0, 0, 0, 0}));
    press(9);
    QCOMPARE(storedCounts(world), (Counts{0, 0, 0, -1, 0, 0}));
    verifyChartsShow({0, 0, 0, -1, 0, 0});
}

void StatisticsTest::countsSurviveClosingAndARestart()
{
    TestWorld world;
    openWindow(world);
    // Button 4 three times gives record 1 the value 3. Button 2 gives record 6 the value 1, and
    // button 11 takes record 5 down to -1.
    for (int n : {4, 4, 4, 2, 11})
        press(n);
    const Counts expected{3, 0, 0, 0, -1, 1};
    QCOMPARE(storedCounts(world), expected);

    QVERIFY(Form17->close());
    Form17->Show();
    QCoreApplication::processEvents();
    verifyChartsShow(expected);

    // stop() destroys the window set. Reading the counts afterwards shows they live in the file,
    // and the second openWindow builds a new set from that file.
    world.stop();
    QCOMPARE(storedCounts(world), expected);
    openWindow(world);
    verifyChartsShow(expected);
    press(4);
    QCOMPARE(storedCounts(world), (Counts{4, 0, 0, 0, -1, 1}));
}

void StatisticsTest::chartsFollowTheTable()
{
    TestWorld world;
    openWindow(world);
    press(8); // yellow, record 3: the table stays there
    QCOMPARE(Form17->Table1->recordNumber(), 3);

    // A change made elsewhere shows once the table moves, and reading the counts for the
    // charts leaves the table on the record it was on.
    storeCounts(world, {2, 7, 1, 0, 0, 5});
    // Moving the table from record 3 to record 4 makes the charts read the counts again. QTRY
    // polls, because the charts may redraw later.
    Form17->Table1->moveBy(1);
    QTRY_COMPARE(bars()->values(), (QList<qreal>{2, 7, 1, 0, 0, 5}));
    verifyChartsShow({2, 7, 1, 0, 0, 5});
    QCOMPARE(Form17->Table1->recordNumber(), 4);
    QVERIFY(!Form17->DBChart1->showsNoDataNote());
    QVERIFY(!Form17->DBChart2->showsNoDataNote());
}

void StatisticsTest::aChangeWhileTheWindowIsClosedShowsWhenItOpens()
{
    TestWorld world;
    openWindow(world);
    press(4);
    verifyChartsShow({1, 0, 0, 0, 0, 0});
    QVERIFY(Form17->close());

    // The table moves while nobody sees the charts; the counts read then are drawn on opening.
    storeCounts(world, {2, 7, 1, 0, 0, 5});
    Form17->Table1->moveBy(1);
    QCoreApplication::processEvents(); // the counts are read on the loop's next turn
    Form17->Show();
    verifyChartsShow({2, 7, 1, 0, 0, 5});
    QVERIFY(!Form17->DBChart1->showsNoDataNote());
}

void StatisticsTest::radioButtonsShowOneChartEachAndChangeNoCount()
{
    TestWorld world;
    storeCounts(world, {1, 2, 3, 4, 5, 6});
    openWindow(world);
    QCOMPARE(Form17->height(), 768);
    QCOMPARE(pie()->chartItem()->title(), u"Pie 统计图"_s);
    QCOMPARE(bars()->chartItem()->title(), u"Bar 统计图"_s);

    // At start the bar chart lies in front and its switch is on.
    QVERIFY(Form17->RadioButton2->isChecked());
    QVERIFY(!Form17->RadioButton1->isChecked());
    QVERIFY(Form17->DBChart2->widget()->isVisible());
    const QObjectList order = Form17->suiForm1->children();
    // A later entry in children() lies higher in the stacking order, so the bar chart is in front
    // of the pie.
    QVERIFY(order.indexOf(Form17->DBChart2->widget()) > order.indexOf(Form17->DBChart1->widget()));

    QTest::mouseClick(Form17->RadioButton1, Qt::LeftButton);
    QVERIFY(Form17->DBChart1->widget()->isVisible());
    QVERIFY(!Form17->DBChart2->widget()->isVisible());
    QVERIFY(Form17->RadioButton1->isChecked() && !Form17->RadioButton2->isChecked());
    // grab() forces the pie to paint, so a failure while drawing shows up here.
    Form17->DBChart1->widget()->grab(); // the pie paints

    QTest::mouseClick(Form17->RadioButton2, Qt::LeftButton);
    QVERIFY(!Form17->DBChart1->widget()->isVisible());
    QVERIFY(Form17->DBChart2->widget()->isVisible());
    QVERIFY(Form17->RadioButton2->isChecked() && !Form17->RadioButton1->isChecked());

    QCOMPARE(storedCounts(world), (Counts{1, 2, 3, 4, 5, 6}));
    verifyChartsShow({1, 2, 3, 4, 5, 6});
}

void StatisticsTest::aTableThatFailedToOpenIsReportedAndTheWindowStaysUsable()
{
    // Only three table files are laid out and subtration.DB is left out, so Table1 cannot open.
    TestWorld world({u"sys.db"_s, u"fillblank.db"_s, u"changcolor.db"_s});
    openWindow(world);
    QVERIFY(!Form17->Table1->active());
    QVERIFY(Form17->DBChart1->showsNoDataNote());
    QVERIFY(Form17->DBChart2->showsNoDataNote());
    QVERIFY(bars()->values().isEmpty());
    QVERIFY(pieSlices().isEmpty());

    press(4);
    // A press on the unopened table gives exactly one error box, and its text names the file.
    QCOMPARE(world.dialogs.errors().size(), 1);
    QVERIFY2(world.dialogs.errors().first().contains(u"subtration.DB"_s),
             qPrintable(world.dialogs.errors().first()));
    QVERIFY(Form17->isVisible());

    // Still usable: the charts switch, and the next press is reported the same way.
    QTest::mouseClick(Form17->RadioButton1, Qt::LeftButton);
    QVERIFY(Form17->DBChart1->widget()->isVisible());
    Form17->DBChart1->widget()->grab();
    press(11);
    // The list of boxes is never cleared, so a second press makes the count 2.
    QCOMPARE(world.dialogs.errors().size(), 2);
    QVERIFY(Form17->isVisible());
}

void StatisticsTest::aMissingRecordIsReportedNotCountedElsewhere_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("button");
    QTest::addColumn<Counts>("remaining");

    // Deleting the row with the highest rowid leaves five records, so record 6, which button 2
    // targets, is gone. The second row empties the table.
    QTest::newRow("five records, + on the gray row (record 6)")
        << u"DELETE FROM subtration WHERE rowid = (SELECT MAX(rowid) FROM subtration)"_s << 2
        << Counts{0, 0, 0, 0, 0};
    QTest::newRow("no records, + on the red row") << u"DELETE FROM subtration"_s << 4 << Counts{};
}

void StatisticsTest::aMissingRecordIsReportedNotCountedElsewhere()
{
    QFETCH(QString, sql);
    QFETCH(int, button);
    QFETCH(Counts, remaining);
    TestWorld world;
    alterFile(world, sql);
    openWindow(world);

    press(button);
    QCOMPARE(world.dialogs.errors().size(), 1);
    // The table is not left in edit state after the failure.
    QVERIFY(!Form17->Table1->editing());
    // The remaining records are unchanged, so the step was not applied to some other record.
    QCOMPARE(storedCounts(world), remaining);
    verifyChartsShow(remaining);
}

void StatisticsTest::chartsStayReadableWithNegativeAndZeroCounts_data()
{
    QTest::addColumn<Counts>("counts");
    QTest::newRow("mixed") << Counts{3, 0, -2, 5, 1, 0};
    QTest::newRow("all zero") << Counts{0, 0, 0, 0, 0, 0};
    QTest::newRow("all negative") << Counts{-1, -4, -1, -2, -9, -1};
    QTest::newRow("one positive") << Counts{0, -1, 0, 0, 2, 0};
    QTest::newRow("large") << Counts{1200, 35, 0, 480, 9, 77};
}

void StatisticsTest::chartsStayReadableWithNegativeAndZeroCounts()
{
    QFETCH(Counts, counts);
    TestWorld world;
    storeCounts(world, counts);
    openWindow(world);
    verifyChartsShow(counts);

    const bool anyPositive = std::any_of(counts.begin(), counts.end(), [](qint64 c) { return c > 0; });
    // The pie shows its note exactly when no count is positive. The bar chart never shows one.
    QCOMPARE(Form17->DBChart1->showsNoDataNote(), !anyPositive);
    QVERIFY(!Form17->DBChart2->showsNoDataNote());
    // A value mark on every slice that is drawn; none dangling from an empty one.
    const QList<QPieSlice *> slices = pieSlices();
    // Only positive slices get a visible label.
    for (qsizetype i = 0; i < counts.size(); ++i)
        QCOMPARE(slices.at(i)->isLabelVisible(), counts.at(i) > 0);

    // Both charts paint, and a press from here still counts on.
    Form17->DBChart2->widget()->grab();
    QTest::mouseClick(Form17->RadioButton1, Qt::LeftButton);
    Form17->DBChart1->widget()->grab();
    // Button 3 takes 1 away from record 1. In the mixed row, 3 becomes 2.
    press(3); // "-" on red
    counts[0] -= 1;
    QCOMPARE(storedCounts(world), counts);
    verifyChartsShow(counts);
    Form17->DBChart1->widget()->grab();
    QVERIFY(world.dialogs.shown.isEmpty());
}

void StatisticsTest::aStepPastTheLimitsIsRefusedAndNothingStored_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("why");
    // At the largest qint64, adding 1 would overflow, and at the smallest, subtracting 1 would.
    // The error is expected to contain the given text.
    QTest::newRow("+ at the largest count") << std::numeric_limits<qint64>::max() << 4
                                            << u"最大值"_s;
    QTest::newRow("- at the smallest count") << std::numeric_limits<qint64>::min() << 3
                                             << u"最小值"_s;
}

void StatisticsTest::aStepPastTheLimitsIsRefusedAndNothingStored()
{
    QFETCH(qint64, count);
    QFETCH(int, button);
    QFETCH(QString, why);
    TestWorld world;
    const Counts counts{count, 0, 0, 0, 0, 0};
    storeCounts(world, counts);
    openWindow(world);

    press(button); // on the red row: record 1
    QCOMPARE(world.dialogs.errors().size(), 1);
    QVERIFY2(world.dialogs.errors().first().contains(why), qPrintable(world.dialogs.errors().first()));
    QVERIFY(!Form17->Table1->editing());
    // The refused step leaves the file exactly as it was stored.
    QCOMPARE(storedCounts(world), counts);
    verifyChartsShow(counts);
}

void StatisticsTest::theValueAxisNeverHoldsMoreThanAFewDozenTicks()
{
    TestWorld world;
    openWindow(world);
    const QList<QAbstractAxis *> axes = bars()->chart()->axes(Qt::Vertical);
    // The bar chart has exactly one vertical axis.
    QCOMPARE(axes.size(), 1);
    auto *axis = qobject_cast<QValueAxis *>(axes.first());
    QVERIFY(axis);

    // The axis lays out its ticks at each of these signals: check what it would lay out.
    double mostTicks = 0;
    int changes = 0;
    auto check = [&] {
        ++changes;
        // The tick count is the span divided by the interval. A range from 0 to 1000 with an
        // interval of 100 counts as 10 ticks.
        mostTicks = std::max(mostTicks, (axis->max() - axis->min()) / axis->tickInterval());
    };
    connect(axis, &QValueAxis::rangeChanged, this, check);
    connect(axis, &QValueAxis::minChanged, this, check);
    connect(axis, &QValueAxis::maxChanged, this, check);
    connect(axis, &QValueAxis::tickIntervalChanged, this, check);

    // The counts step through large, very large, negative and small values. After each one the
    // data source is refreshed and pending events are run.
    for (const qint64 count : {qint64(0), qint64(1'000), qint64(100'000), qint64(2'147'483'647),
                               qint64(-100'000), qint64(3)}) {
        const Counts counts{count, 0, 0, 0, 0, 0};
        storeCounts(world, counts);
        Form17->DataSource1->refresh();
        QCoreApplication::processEvents();
        verifyChartsShow(counts); // shown by the stored value, however large
        // The most ticks seen across all axis changes so far must stay at 40 or fewer.
        QVERIFY2(mostTicks <= 40, qPrintable(u"count %1: %2 ticks"_s.arg(count).arg(mostTicks)));
        // The axis must span both zero and the count.
        QVERIFY(axis->min() <= double(std::min<qint64>(count, 0)));
        QVERIFY(axis->max() >= double(count));
    }
    // At least one signal fired, so the tick check actually ran.
    QVERIFY(changes > 0);
}

void StatisticsTest::aLongTableShowsItsSixCountsAndANote()
{
    TestWorld world;
    storeCounts(world, {1, 2, 3, 4, 5, 6});
    openWindow(world);
    // With only the six records, the note stays hidden.
    QVERIFY(!Form17->LabelNote->isVisible());

    // Rows the window is not for, far more than a quadratic read would finish: every one of
    // them read for each record would be 10^9 row reads.
    alterFile(world, u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000)"
                     " INSERT INTO subtration (Num1) SELECT i FROM n"_s);
    // Moving the table makes the charts read again. The note appears after that, so QTRY polls for
    // it.
    Form17->Table1->first();
    QTRY_VERIFY(Form17->LabelNote->isVisible());
    verifyChartsShow({1, 2, 3, 4, 5, 6});
    // The note text is expected to include the number of extra rows, 30000.
    QVERIFY2(Form17->LabelNote->text().contains(u"另有 30000 条记录"_s), qPrintable(Form17->LabelNote->text()));

    // The rows still count: "+" on the gray row changes record 6 alone.
    press(2);
    QVERIFY(world.dialogs.errors().isEmpty());
    QTRY_COMPARE(bars()->values(), asReals({1, 2, 3, 4, 5, 7}));
    // The first eight num1 values are the six counts, with record 6 now at 7, followed by the
    // first two inserted rows, 1 and 2.
    QCOMPARE(Form17->Table1->fieldValues(u"num1"_s, 8), (QVariantList{1, 2, 3, 4, 5, 7, 1, 2}));
}

QTEST_MAIN(StatisticsTest)
#include "test_statistics.moc"
