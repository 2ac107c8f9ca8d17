// Opens the growth record over a large answer log (a million answers unless told) and measures
// the time from the show to both charts painted, this week and all days, and the resident
// memory against the same view over an empty log: while shown, at its peak, after closing.
// Usage: growthrecord_bench [RUNS] [ANSWERS]; run it under a display (xvfb-run -a) or with
// QT_QPA_PLATFORM=offscreen.

#include "progress/growthrecord.h"
#include "services/charts.h"
#include "tests/support/testworld.h"

#include <QApplication>
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>

using namespace Qt::StringLiterals;
using namespace abacolo;

namespace {

// Notes the first paint of a widget after reset().
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    void reset() { painted = false; }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// A field of /proc/self/status in megabytes: "VmRSS", "VmHWM".
double statusMb(const char *field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

void resetPeak()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// `count` answers of six activities by two children over the 120 days up to `today`, a few
// days left out, three in four right, written by the database itself.
void fillLog(const QString &path, qint64 count, QDate today)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fill"_s);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot open %s", qPrintable(path));
        QSqlQuery query(db);
        query.prepare(uR"(INSERT INTO history (answered_at, activity, question, answer, is_right, msecs_taken, child)
            WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < :count - 1),
            b(i, back) AS (SELECT i, 119 - i * 120 / :count FROM n)
            SELECT strftime('%Y-%m-%dT%H:%M:%S', :today, '-' || (back + (back % 9 = 4)) || ' days',
                            '+' || (28800 + (i % 2000) * 20) || ' seconds'),
                   CASE i % 6 WHEN 0 THEN 'counting' WHEN 1 THEN 'addition' WHEN 2 THEN 'subtraction'
                              WHEN 3 THEN 'sheet' WHEN 4 THEN 'ordering' ELSE 'colouring' END,
                   (i % 10) || '+' || (i / 10 % 10), 'x', (i * 7) % 4 <> 0, 3000 + (i % 7) * 1000,
                   CASE WHEN i % 3 = 0 THEN '小红' ELSE '小明' END
            FROM b)"_s);
        query.bindValue(u":count"_s, count);
        query.bindValue(u":today"_s, today.toString(Qt::ISODate));
        if (!query.exec())
            qFatal("cannot fill %s: %s", qPrintable(path), qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(u"fill"_s);
}

struct Shown
{
    double week = 0;   // ms from the show to both charts painted
    double all = 0;    // ms from the click on 全部 to both charts painted
};

} // namespace

int main(int argc, char **argv)
{
    // As the program does at start: the C library reads the zone file once.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const qint64 answers = argc > 2 ? std::max(1LL, atoll(argv[2])) : 1'000'000;
    if (qEnvironmentVariableIsEmpty("ABACOLO_SOURCE_DIR"))
        qputenv("ABACOLO_SOURCE_DIR", ABACOLO_SOURCE_DIR);

    test::TestWorld world(QStringList{});
    const QDate today(2026, 3, 4);
    world.clock.seconds = QDateTime(today, QTime(19, 0)).toSecsSinceEpoch();
    TGrowthRecordForm form(world.services);
    HistoryLog::setCurrentChild(form.logFile(), QString());   // the empty log

    std::unique_ptr<PaintWatch> dayPaint;
    std::unique_ptr<PaintWatch> activityPaint;
    const auto waitForCharts = [&] {
        while (!dayPaint->painted || !activityPaint->painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    const auto resetWatches = [&] {
        dayPaint->reset();
        activityPaint->reset();
    };
    // One look as a parent takes it: the window shown on this week, then all days, then closed.
    const auto look = [&]() -> Shown {
        Shown shown;
        if (!form.weekButton->isChecked())
            form.weekButton->click();
        if (dayPaint)
            resetWatches();
        QElapsedTimer timer;
        timer.start();
        form.Show();
        if (!dayPaint) {
            const auto watch = [](QWidget *chart) {
                return std::make_unique<PaintWatch>(qobject_cast<QAbstractScrollArea *>(chart)->viewport());
            };
            dayPaint = watch(form.dayChart->widget());
            activityPaint = watch(form.activityChart->widget());
        }
        waitForCharts();
        shown.week = timer.nsecsElapsed() / 1e6;
        resetWatches();
        timer.restart();
        form.allButton->click();
        waitForCharts();
        shown.all = timer.nsecsElapsed() / 1e6;
        form.hide();
        QCoreApplication::processEvents();
        return shown;
    };

    // The empty log, twice: the first look lays the window out and loads the fonts.
    look();
    look();
    malloc_trim(0);
    const double emptyRss = statusMb("VmRSS");

    QElapsedTimer fill;
    fill.start();
    fillLog(form.logFile(), answers, today);
    const double fillMs = fill.nsecsElapsed() / 1e6;
    malloc_trim(0);
    resetPeak();
    const double beforeRss = statusMb("VmRSS");

    QList<double> weeks;
    QList<double> alls;
    double firstWeek = 0;
    for (int run = 0; run < runs + 1; ++run) {
        const Shown shown = look();
        if (form.report().asked != answers)
            qFatal("the log was not counted whole: %d of %lld", form.report().asked, answers);
        if (run == 0) {
            firstWeek = shown.week;   // with the indexes made, once for a log written before them
            continue;
        }
        weeks.append(shown.week);
        alls.append(shown.all);
    }
    const double peak = statusMb("VmHWM");
    malloc_trim(0);
    const double afterRss = statusMb("VmRSS");

    std::printf("growth record, %lld answers in the log (made in %.0f ms), %d runs (platform %s)\n", answers,
                fillMs, runs, qPrintable(QGuiApplication::platformName()));
    std::printf("  first show, making the indexes: %.0f ms\n", firstWeek);
    std::printf("  show on this week to both charts painted: median %.0f ms (min %.0f, max %.0f)\n", median(weeks),
                *std::min_element(weeks.begin(), weeks.end()), *std::max_element(weeks.begin(), weeks.end()));
    std::printf("  全部 to both charts painted: median %.0f ms (min %.0f, max %.0f)\n", median(alls),
                *std::min_element(alls.begin(), alls.end()), *std::max_element(alls.begin(), alls.end()));
    std::printf("  resident memory: empty log %.1f MB; before the large log's first show %.1f MB; peak while shown "
                "%.1f MB (+%.1f MB over the empty log); after closing %.1f MB (+%.1f MB)\n",
                emptyRss, beforeRss, peak, peak - emptyRss, afterRss, afterRss - emptyRss);
    return 0;
}
