/*
 * Drives the growth record window inside a test world whose clock stands at seven in the evening
 * on `Today`. Each test writes an answer history to the window's log file, opens the window, and
 * checks its labels, charts, hardest-questions table, advice, child selection and exports. init
 * builds and starts a fresh world for each test and cleanup destroys it, so no log, dialog or
 * child name carries over. Helpers reach into the chart module's widgets to read bar values and
 * drawn texts, and run external PDF tools on the exported report. Further tests cover a damaged
 * log, unreadable rows, a very large log and the layout of the charts' texts.
 */
#include "charts/progresscharts.h"
#include "progress/growthrecord.h"
#include "progress/historycsv.h"
#include "services/activitycatalog.h"
#include "services/datadirectory.h"
#include "shell/mainform.h"
#include "shell/menupanel.h"
#include "tables/apperror.h"
#include "tests/support/historyfixture.h"
#include "tests/support/testworld.h"
#include "toolkit/groupbar.h"
#include "worksheets/worksheetpreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBarSet>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QBarCategoryAxis>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace abacolo;
using namespace abacolo::test;

namespace {

// Every test's clock is set on this day, so this week runs from the Monday two days earlier up to
// today.
const QDate Today(2026, 3, 4);   // a Wednesday

void click(QWidget *widget)
{
    // Clicks the widget's centre, as a user would, so the button's own click handling runs.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // Returns empty bytes when the file cannot be opened, so comparisons fail instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Returns empty text when the program cannot start, times out or exits with an error, which
    // makes the checks on its output fail.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Counts visible top-level growth record windows, to show that a second click opens no other.
int visibleGrowthWindows()
{
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<TGrowthRecordForm *>(window) && window->isVisible())
            ++shown;
    }
    return shown;
}

// The bars of the charts as the chart module draws them.
QList<QBarSet *> dayBars()
{
    // The view widgets are cast to the chart module's types to reach the series behind the drawn
    // bars.
    return dynamic_cast<DayChart *>(GrowthRecordForm->dayChart)->answers()->barSets();
}

QList<QBarSet *> shareBars()
{
    return dynamic_cast<ShareChart *>(GrowthRecordForm->activityChart)->shares()->barSets();
}

// Copies a bar set's values in bar order.
QList<qreal> values(const QBarSet *set)
{
    QList<qreal> all;
    for (int i = 0; i < set->count(); ++i)
        all.append(set->at(i));
    return all;
}

// The shares of one period, in the menu's order of the activities (the chart draws them from
// the bottom up).
QList<qreal> sharesOf(const QString &period)
{
    for (QBarSet *set : shareBars()) {
        if (set->label() == period) {
            QList<qreal> shares = values(set);
            // Reversed so that index 0 is the activity first in the menu.
            std::reverse(shares.begin(), shares.end());
            return shares;
        }
    }
    // Returns an empty list when no bar set carries that period's label.
    return {};
}

QStringList columnLabels(DayChartView *view)
{
    const QList<QAbstractAxis *> axes = dynamic_cast<DayChart *>(view)->chart()->axes(Qt::Horizontal);
    // Returns an empty list when the chart has no horizontal axis; otherwise the first horizontal
    // axis is read as the category axis.
    return axes.isEmpty() ? QStringList() : qobject_cast<QBarCategoryAxis *>(axes.first())->categories();
}

// The texts a chart draws (titles, axis labels, the bars' figures, the legend) with where
// they lie in the view.
QList<std::pair<QString, QRectF>> textsOf(QChartView *view)
{
    QList<std::pair<QString, QRectF>> texts;
    for (QGraphicsItem *item : view->scene()->items()) {
        // Hidden items are skipped, so only text a viewer could see is checked.
        if (!item->isVisible())
            continue;
        QString text;
        if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            text = simple->text();
        else if (auto *rich = dynamic_cast<QGraphicsTextItem *>(item))
            text = rich->toPlainText();
        // Both plain and rich text items count; other items and empty texts are left out.
        if (!text.isEmpty())
            texts.append({text, item->sceneBoundingRect()});
    }
    return texts;
}

// Writes `times` answers of `activity` on `day` from nine o'clock, the first `right` right.
QList<HistoryRow> answersOf(QDate day, const QString &activity, int times, int right, const QString &question = u"1+1"_s)
{
    QList<HistoryRow> rows;
    for (int i = 0; i < times; ++i)
        rows.append(answerAt(day, QTime(9, 0).addSecs(i * 10), activity, question, i < right));
    return rows;
}

} // namespace

class GrowthRecordTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void theHelpEntryOpensOneWindowInFront();
    void showsTheLogOfThisWeek();
    void adviceOpensTheWorksheet();
    void emptyLogShowsAnEmptyView();
    void damagedLogIsReportedOnceAndShowsEmpty();
    void opensAHundredThousandAnswers();
    void childrenSwitchByName();
    void exportsWhatIsShown();
    void readsTheLogTheAnswersAreWrittenTo();
    void weeksFromASundayAreWeeks();
    void tenHardestInView();
    void shareFiguresAreReadable();
    void unreadableRowsAreCounted();

private:
    void open();
    // Recreated by init before each test.
    std::unique_ptr<TestWorld> m_world;
};

void GrowthRecordTest::init()
{
    m_world = std::make_unique<TestWorld>();
    // The clock is fixed before start, so the world and the window compute their periods from that
    // moment.
    m_world->clock.seconds = QDateTime(Today, QTime(19, 0)).toSecsSinceEpoch();
    m_world->start();
}

void GrowthRecordTest::cleanup()
{
    m_world.reset();
}

void GrowthRecordTest::open()
{
    // Lets pending events run, so the view is filled in before the checks read it.
    GrowthRecordForm->Show();
    QCoreApplication::processEvents();
}

void GrowthRecordTest::theHelpEntryOpensOneWindowInFront()
{
    auto *panel = mymainForm->findChild<MenuPanel *>(u"RzPageControl1"_s);
    QAbstractButton *entry = panel->helpBar->item(0, 2);
    QCOMPARE(entry->text(), u"成长记录"_s);
    QVERIFY(!GrowthRecordForm->isVisible());
    click(entry);
    QVERIFY(GrowthRecordForm->isVisible());
    // The main window is activated again before the second click. The check then shows that the
    // click raises and activates the one existing window instead of opening another.
    mymainForm->activateWindow();
    click(entry);
    QCOMPARE(visibleGrowthWindows(), 1);
    QVERIFY(QTest::qWaitForWindowActive(GrowthRecordForm));
    QCOMPARE(QApplication::activeWindow(), GrowthRecordForm);
    QCOMPARE(GrowthRecordForm->windowTitle(), u"成长记录"_s);
    // No log yet: opening the window makes none.
    QVERIFY(!QFile::exists(GrowthRecordForm->logFile()));
}

void GrowthRecordTest::showsTheLogOfThisWeek()
{
    const QDate monday(2026, 3, 2);
    // Two answers fall a week earlier. This week has four: three on the Monday at 30 seconds each,
    // and one today at 60 seconds.
    writeHistory(GrowthRecordForm->logFile(), {
        answerAt(monday.addDays(-7), QTime(9, 0), u"addition"_s, u"7+8"_s, true),        // last week
        answerAt(monday.addDays(-7), QTime(9, 1), u"addition"_s, u"2+2"_s, true),
        answerAt(monday, QTime(9, 0), u"addition"_s, u"7+8"_s, false, 30'000),
        answerAt(monday, QTime(9, 1), u"addition"_s, u"7+8"_s, true, 30'000),
        answerAt(monday, QTime(9, 2), u"counting"_s, u"数一数 6"_s, true, 30'000),
        answerAt(Today, QTime(18, 0), u"addition"_s, u"6+7"_s, false, 60'000),
    });
    open();

    QVERIFY(GrowthRecordForm->weekButton->isChecked());
    // Of this week's 4 answers, 2 are right, hence 50%.
    QCOMPARE(GrowthRecordForm->summaryLabel->text(),
             u"本周（2026年3月2日–2026年3月4日）：答题 4 道，答对 50%，练习 3 分钟"_s);   // two and a half minutes
    QCOMPARE(GrowthRecordForm->streakLabel->text(), u"连续练习 1 天"_s);

    const QList<QBarSet *> days = dayBars();
    // There are two bar sets with one value per day from Monday to today. The first holds right
    // answers (Monday 2), and the second holds Monday's wrong 7+8 and today's wrong 6+7.
    QCOMPARE(days.size(), 2);
    QCOMPARE(days[0]->label(), u"答对"_s);
    QCOMPARE(values(days[0]), (QList<qreal>{2, 0, 0}));
    QCOMPARE(values(days[1]), (QList<qreal>{1, 0, 1}));

    // Shares of right answers, this week against last week.
    QCOMPARE(shareBars().size(), 2);
    // This week counting has 1 of 1 right and addition 1 of 3, shown as 33. Last week only
    // addition was answered, 2 of 2.
    QCOMPARE(sharesOf(u"本周"_s), (QList<qreal>{100, 33}));   // counting, addition
    QCOMPARE(sharesOf(u"上周"_s), (QList<qreal>{0, 100}));

    QTableWidget *hardest = GrowthRecordForm->hardestTable;
    // Only this week's questions with a wrong answer are listed, which excludes the always-right
    // counting question.
    QCOMPARE(hardest->rowCount(), 2);
    // As often wrong, the one never right first.
    QCOMPARE(hardest->horizontalHeaderItem(2)->text(), u"作答次数"_s);
    QCOMPARE(hardest->horizontalHeaderItem(3)->text(), u"答错次数"_s);
    QCOMPARE(hardest->item(0, 0)->text(), u"6+7"_s);
    QCOMPARE(hardest->item(0, 2)->text(), u"1"_s);
    QCOMPARE(hardest->item(0, 3)->text(), u"1"_s);
    QCOMPARE(hardest->item(1, 0)->text(), u"7+8"_s);
    QCOMPARE(hardest->item(1, 1)->text(), u"加法训练"_s);
    QCOMPARE(hardest->item(1, 2)->text(), u"2"_s);
    QCOMPARE(hardest->item(1, 3)->text(), u"1"_s);

    // Three answers of addition are too few to call it the weakest.
    QVERIFY(GrowthRecordForm->adviceLabel->text().contains(u"答满 5 道"_s));
    QVERIFY(!GrowthRecordForm->practiceButton->isVisible());

    // All days: no period before to compare with.
    click(GrowthRecordForm->allButton);
    // The all-days view has nothing to compare with, so it has a single share bar set, and it
    // counts all six answers.
    QCOMPARE(shareBars().size(), 1);
    QCOMPARE(GrowthRecordForm->report().asked, 6);
    QCOMPARE(dayBars().first()->count(), 10);   // 23 February to 4 March
    QVERIFY(m_world->dialogs.shown.isEmpty());
}

void GrowthRecordTest::adviceOpensTheWorksheet()
{
    // Five subtraction answers with one right are enough to name subtraction as weakest. The
    // practice button must show, and clicking it must open a worksheet preview of that kind.
    writeHistory(GrowthRecordForm->logFile(), answersOf(Today, u"subtraction"_s, 5, 1, u"9-4"_s));
    open();
    QPushButton *practice = GrowthRecordForm->practiceButton;
    QVERIFY(practice->isVisible());
    QVERIFY(GrowthRecordForm->report().practice);
    click(practice);
    auto *preview = GrowthRecordForm->findChild<WorksheetPreview *>();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(int(preview->sheet().recipe.kind), int(Kind::Subtraction));
    preview->close();
}

void GrowthRecordTest::emptyLogShowsAnEmptyView()
{
    open();
    QCOMPARE(GrowthRecordForm->report().asked, 0);
    // With no answers the week still shows its three days, each zero.
    QCOMPARE(values(dayBars().first()), (QList<qreal>{0, 0, 0}));
    QVERIFY(shareBars().first()->count() == 0);
    QCOMPARE(GrowthRecordForm->hardestTable->rowCount(), 0);
    QVERIFY(GrowthRecordForm->adviceLabel->text().contains(u"还没有答题记录"_s));
    QVERIFY(!GrowthRecordForm->practiceButton->isVisible());
    QCOMPARE(GrowthRecordForm->streakLabel->text(), u"连续练习 0 天"_s);
    QVERIFY(m_world->dialogs.shown.isEmpty());
}

void GrowthRecordTest::damagedLogIsReportedOnceAndShowsEmpty()
{
    const QString path = GrowthRecordForm->logFile();
    // 2000 answers are written, then every byte from offset 100 on is XORed with a fixed mask.
    // This keeps the start of the file but leaves the rest unreadable.
    writeHistory(path, manyAnswers(2000, Today));
    QByteArray damaged = readBytes(path);
    for (qsizetype i = 100; i < damaged.size(); ++i)
        damaged[i] = char(0x5A ^ damaged[i]);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    open();
    // Opening reports the damage in exactly one error dialog.
    QCOMPARE(m_world->dialogs.errors().size(), 1);
    QCOMPARE(m_world->dialogs.errors().first(),
             u"答题记录文件 “history.db” 已损坏或不是有效的记录文件。成长记录暂时显示为空；文件保持原样。"_s);
    QCOMPARE(GrowthRecordForm->report().asked, 0);
    QCOMPARE(GrowthRecordForm->hardestTable->rowCount(), 0);
    QCOMPARE(GrowthRecordForm->viewedChildBox->count(), 1);   // "全部孩子" alone
    // Another period shows the same empty view without a second message.
    click(GrowthRecordForm->monthButton);
    QCOMPARE(m_world->dialogs.errors().size(), 1);
    // The damaged file is left as it was, byte for byte, after opening and switching period.
    QCOMPARE(readBytes(path), damaged);
}

void GrowthRecordTest::opensAHundredThousandAnswers()
{
    const QList<HistoryRow> rows = manyAnswers(100'000, Today);
    writeHistory(GrowthRecordForm->logFile(), rows);
    open();
    click(GrowthRecordForm->allButton);
    const ProgressReport &report = GrowthRecordForm->report();
    // All answers are counted, and the right count matches the rows' own flags. The hardest table
    // stops at 10 rows, and the child box holds three entries, the whole-family entry among them.
    QCOMPARE(report.asked, 100'000);
    QCOMPARE(report.right, int(std::count_if(rows.begin(), rows.end(), [](const HistoryRow &r) { return r.answered.right; })));
    QCOMPARE(report.activities.size(), 6);
    QCOMPARE(GrowthRecordForm->hardestTable->rowCount(), 10);
    QCOMPARE(GrowthRecordForm->viewedChildBox->count(), 3);
    QVERIFY(m_world->dialogs.shown.isEmpty());
}

void GrowthRecordTest::childrenSwitchByName()
{
    HistoryLog log(m_world->clock, m_world->dialogs);
    log.record({u"addition"_s, u"1+1"_s, u"2"_s, true, 900});   // before any name
    open();
    QCOMPARE(GrowthRecordForm->childNameBox->currentText(), QString());

    // The parent enters a name and presses Enter.
    GrowthRecordForm->childNameBox->lineEdit()->setFocus();
    GrowthRecordForm->childNameBox->lineEdit()->insert(u" 小明 "_s);
    QTest::keyClick(GrowthRecordForm->childNameBox->lineEdit(), Qt::Key_Return);
    // The surrounding spaces are trimmed before the name is stored as the current child, and the
    // viewed child follows the new name.
    QCOMPARE(HistoryLog::currentChild(GrowthRecordForm->logFile()), u"小明"_s);
    QCOMPARE(GrowthRecordForm->viewedChildBox->currentText(), u"小明"_s);
    QCOMPARE(GrowthRecordForm->childNameHint->text(), u"答题记在“小明”名下"_s);
    log.record({u"addition"_s, u"2+2"_s, u"4"_s, true, 900});

    // The second child on the same computer.
    GrowthRecordForm->childNameBox->setEditText(u"小红"_s);
    // The second name is set with the button instead of Enter, and the answers after it are
    // recorded under it.
    click(GrowthRecordForm->childNameButton);
    log.record({u"counting"_s, u"数一数 3"_s, u"2"_s, false, 900});
    log.record({u"counting"_s, u"数一数 3"_s, u"3"_s, true, 900});

    // Hiding and showing again rereads the log. The viewed box then has index 0 for all children
    // plus one entry per name, with the last name set still selected.
    GrowthRecordForm->hide();
    open();
    QCOMPARE(GrowthRecordForm->childNameBox->currentText(), u"小红"_s);
    QComboBox *viewed = GrowthRecordForm->viewedChildBox;
    QCOMPARE(viewed->count(), 3);
    QCOMPARE(viewed->itemText(1), u"小明"_s);
    QCOMPARE(viewed->itemText(2), u"小红"_s);
    QCOMPARE(viewed->currentText(), u"小红"_s);
    // The second name has 2 answers and the first has 1. All children together have 4, including
    // the one recorded before any name.
    QCOMPARE(GrowthRecordForm->report().asked, 2);
    viewed->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which is sent only on a user's choice, so the test
    // sends it itself.
    Q_EMIT viewed->activated(1);
    QCOMPARE(GrowthRecordForm->report().asked, 1);
    viewed->setCurrentIndex(0);
    Q_EMIT viewed->activated(0);
    QCOMPARE(GrowthRecordForm->report().asked, 4);
    QVERIFY(m_world->dialogs.shown.isEmpty());
}

void GrowthRecordTest::exportsWhatIsShown()
{
    QList<HistoryRow> rows = manyAnswers(500, Today);
    writeHistory(GrowthRecordForm->logFile(), rows);
    open();
    click(GrowthRecordForm->monthButton);
    GrowthRecordForm->viewedChildBox->setCurrentText(u"小红"_s);
    // activated is emitted by hand because setting the text does not send it.
    Q_EMIT GrowthRecordForm->viewedChildBox->activated(GrowthRecordForm->viewedChildBox->currentIndex());

    // shownRows must match the report's count for the chosen month and child. The CSV must read
    // back the same rows in the same order, each carrying the chosen child's name.
    const QList<HistoryRow> shown = GrowthRecordForm->shownRows();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.size(), GrowthRecordForm->report().asked);
    const QString csv = QDir(m_world->dataDir()).filePath(u"导出.csv"_s);
    GrowthRecordForm->exportCsv(csv);
    const QList<HistoryRow> back = rowsFromCsv(readBytes(csv));
    QCOMPARE(back.size(), shown.size());
    for (qsizetype i = 0; i < back.size(); ++i) {
        QCOMPARE(back[i].answeredAt, shown[i].answeredAt);
        QCOMPARE(back[i].child, u"小红"_s);
        QCOMPARE(back[i].answered.question, shown[i].answered.question);
        QCOMPARE(back[i].answered.right, shown[i].answered.right);
    }

    // The PDF is a report on one A4 page whose text can be searched: its title, the summary,
    // every activity and every hardest question.
    const QString pdf = QDir(m_world->dataDir()).filePath(u"报告.pdf"_s);
    GrowthRecordForm->exportPdf(pdf);
    // Checks the PDF header first; pdfinfo and pdftotext then check the page count, the paper size
    // and the searchable text.
    QVERIFY(readBytes(pdf).startsWith("%PDF"));
    const QString info = run(u"pdfinfo"_s, {pdf});
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(info));
    QVERIFY2(info.contains(u"(A4)"_s), qPrintable(info));
    // Some characters come back as the radicals of the same glyph: compared in their plain form.
    const QString text = run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).normalized(QString::NormalizationForm_KC);
    QVERIFY2(text.contains(u"小红 · 本月"_s), qPrintable(text));
    QVERIFY2(text.contains(u"答题 "_s + QString::number(GrowthRecordForm->report().asked) + u" 道"_s), qPrintable(text));
    for (const ActivityTally &tally : GrowthRecordForm->report().activities)
        QVERIFY2(text.contains(activityName(tally.activity)), qPrintable(tally.activity));
    QVERIFY(!GrowthRecordForm->report().hardest.isEmpty());
    for (const QuestionTally &q : GrowthRecordForm->report().hardest)
        QVERIFY2(text.contains(q.question), qPrintable(q.question));
    QVERIFY(!text.contains(u"导出"_s));   // no control of the window

    // A folder that cannot be written: a clear message, nothing half written.
    try {
        // Exporting into a folder that does not exist must throw AppError with the write-failure
        // message; reaching QFAIL means nothing was thrown.
        GrowthRecordForm->exportCsv(u"/nonexistent-folder/导出.csv"_s);
        QFAIL("exported");
    } catch (const AppError &e) {
        QVERIFY2(e.message().startsWith(u"无法写入文件"_s), qPrintable(e.message()));
    }
}

void GrowthRecordTest::readsTheLogTheAnswersAreWrittenTo()
{
    // The program's log, made as the program makes it, is the one the view reads.
    HistoryLog log(m_world->clock, m_world->dialogs);
    // A log built from the world's clock and dialogs must use the very path the window reads,
    // inside the user data directory.
    QCOMPARE(log.filePath(), GrowthRecordForm->logFile());
    QCOMPARE(QFileInfo(log.filePath()).absolutePath(), QFileInfo(UserDataDirectory() + u"/x"_s).absolutePath());
    log.record({u"addition"_s, u"1+1"_s, u"2"_s, true, 900});
    open();
    QCOMPARE(GrowthRecordForm->report().asked, 1);
    QVERIFY(m_world->dialogs.shown.isEmpty());
}

void GrowthRecordTest::weeksFromASundayAreWeeks()
{
    // First practice on Sunday 11 January: all days are seven weeks and a half.
    const QDate sunday(2026, 1, 11);
    writeHistory(GrowthRecordForm->logFile(), {answerAt(sunday, QTime(9, 0), u"addition"_s, u"1+1"_s, true),
                                               answerAt(Today, QTime(9, 0), u"addition"_s, u"1+2"_s, true)});
    open();
    click(GrowthRecordForm->allButton);
    // Over the whole span each column is a week labelled by its first day. The Sunday of the first
    // answer stands alone in the first column, and the later columns start on Mondays, the last on
    // this week's.
    const QStringList labels = columnLabels(GrowthRecordForm->dayChart);
    QCOMPARE(labels.first(), u"1/11起"_s);
    QCOMPARE(labels.at(1), u"1/12起"_s);
    QCOMPARE(labels.last(), u"3/2起"_s);
    QCOMPARE(dynamic_cast<DayChart *>(GrowthRecordForm->dayChart)->chart()->title(), u"每周答题（道）与练习时间（分钟）"_s);
    click(GrowthRecordForm->weekButton);
    // The week view labels single days, starting with this week's Monday.
    QCOMPARE(columnLabels(GrowthRecordForm->dayChart).first(), u"3/2"_s);
    QCOMPARE(dynamic_cast<DayChart *>(GrowthRecordForm->dayChart)->chart()->title(), u"每天答题（道）与练习时间（分钟）"_s);
}

void GrowthRecordTest::tenHardestInView()
{
    QList<HistoryRow> rows;
    // Twelve questions, each answered wrong twice, are more than the table's 10 rows.
    for (int i = 0; i < 12; ++i)
        rows += answersOf(Today, u"addition"_s, 2, 0, QString::number(i) + u"+9"_s);
    writeHistory(GrowthRecordForm->logFile(), rows);
    open();
    QTableWidget *hardest = GrowthRecordForm->hardestTable;
    QCOMPARE(hardest->rowCount(), 10);
    // Each of the ten rows must lie inside the viewport, so none is reached only by scrolling.
    for (int r = 0; r < 10; ++r)
        QVERIFY2(hardest->viewport()->rect().contains(hardest->visualItemRect(hardest->item(r, 0))), qPrintable(QString::number(r)));
}

void GrowthRecordTest::shareFiguresAreReadable()
{
    // Many activities, this week against last, shares from 13 % to 100 %, two alike.
    const QStringList activities{u"counting"_s, u"addition"_s, u"subtraction"_s, u"sheet"_s, u"ordering"_s,
                                 u"colouring"_s, u"clock"_s, u"half"_s, u"times_tables"_s};
    QList<HistoryRow> rows;
    for (int i = 0; i < activities.size(); ++i) {
        // This week activity i has i + 1 of 8 right, and last week max(1, 8 - i). For example,
        // activity 0 is 1 of 8, shown as 13 %, this week and 8 of 8 last week. For the last
        // activity i + 1 exceeds 8, so all 8 are right.
        rows += answersOf(Today, activities[i], 8, i + 1, u"q"_s);
        rows += answersOf(Today.addDays(-7), activities[i], 8, std::max(1, 8 - int(i)), u"q"_s);
    }
    writeHistory(GrowthRecordForm->logFile(), rows);
    open();
    auto *view = dynamic_cast<ShareChart *>(GrowthRecordForm->activityChart);
    const QList<std::pair<QString, QRectF>> texts = textsOf(view);
    const QRectF inside = view->scene()->sceneRect();
    int figures = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const auto &[text, rect] = texts[i];
        // Every text must lie within the scene, be shown in full without an ellipsis, and not
        // overlap any later text. The 1-unit shrink lets neighbouring texts touch.
        QVERIFY2(inside.contains(rect), qPrintable(text));
        QVERIFY2(!text.contains(u"…"_s) && !text.contains(u"..."_s), qPrintable(text));
        static const QRegularExpression figure(u"^\\d+%$"_s);
        figures += figure.match(text).hasMatch() ? 1 : 0;
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!rect.adjusted(1, 1, -1, -1).intersects(texts[j].second),
                     qPrintable(text + u" over "_s + texts[j].first));
    }
    // Each of the two periods shows one percentage figure per activity.
    QCOMPARE(figures, 2 * int(activities.size()));
}

void GrowthRecordTest::unreadableRowsAreCounted()
{
    const QString path = GrowthRecordForm->logFile();
    writeHistory(path, {answerAt(Today, QTime(9, 0), u"addition"_s, u"1+1"_s, true)});
    {
        // A separate named connection writes rows straight into the history table, with
        // answered_at values that cannot be read as times. The block closes the connection's
        // handles before removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"bad"_s);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString &at : {u"not a date"_s, QString(u""_s), u"0000-01-01T00:00:00"_s})
            QVERIFY(query.exec(u"INSERT INTO history (answered_at, activity, question, answer, is_right, msecs_taken)"
                               " VALUES ('"_s + at + u"', 'addition', '1+1', '3', 0, 1000)"_s));
    }
    QSqlDatabase::removeDatabase(u"bad"_s);
    open();
    click(GrowthRecordForm->allButton);
    // The three bad rows are counted and left out of the report, which holds only the good answer
    // on its one day, and the summary mentions them.
    QCOMPARE(GrowthRecordForm->unreadableRows(), qint64(3));
    QCOMPARE(GrowthRecordForm->report().asked, 1);
    QCOMPARE(GrowthRecordForm->report().days.size(), 1);
    QVERIFY2(GrowthRecordForm->summaryLabel->text().contains(u"另有 3 条记录无法读取"_s),
             qPrintable(GrowthRecordForm->summaryLabel->text()));
    QVERIFY(m_world->dialogs.shown.isEmpty());
}

QTEST_MAIN(GrowthRecordTest)
#include "test_growthrecord.moc"
