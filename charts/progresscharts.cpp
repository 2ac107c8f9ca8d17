#include "charts/progresscharts.h"

#include "toolkit/fonts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <cmath>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

const QColor RightColour(0x66, 0xbb, 0x6a);
const QColor WrongColour(0xff, 0xa7, 0x26);
const QColor MinutesColour(0x1e, 0x88, 0xe5);
const QColor NowColour(0x42, 0xa5, 0xf5);
const QColor BeforeColour(0xb0, 0xbe, 0xc5);

QChart *newChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(uiFont(13, true));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(uiFont(10));
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// Drops the axes of the last view of a chart before new ones are attached.
void clearAxes(QChart *chart)
{
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

QBarSet *newBarSet(const QString &label, const QColor &colour)
{
    auto *set = new QBarSet(label);
    set->setColor(colour);
    set->setBorderColor(colour.darker(115));
    return set;
}

} // namespace

DayChart::DayChart(const QString &title, QWidget *parent)
    : QChartView(newChart(title), parent)
    , m_answers(new QStackedBarSeries(this))
    , m_minutes(new QLineSeries(this))
{
    setRenderHint(QPainter::Antialiasing);
    m_minutes->setName(u"练习分钟"_s);
    m_minutes->setPen(QPen(MinutesColour, 2.5));
    m_minutes->setPointsVisible(true);
    chart()->addSeries(m_answers);
    chart()->addSeries(m_minutes);
}

void DayChart::showDays(const QList<DayColumn> &days)
{
    QChart *chart = this->chart();
    clearAxes(chart);
    m_answers->clear();
    m_minutes->clear();
    QBarSet *right = newBarSet(u"答对"_s, RightColour);
    QBarSet *wrong = newBarSet(u"答错"_s, WrongColour);
    QStringList labels;
    int most = 0;
    double longest = 0;
    for (qsizetype i = 0; i < days.size(); ++i) {
        const DayColumn &day = days.at(i);
        right->append(day.right);
        wrong->append(day.wrong);
        m_minutes->append(double(i), day.minutes);
        most = std::max(most, day.right + day.wrong);
        longest = std::max(longest, day.minutes);
        labels.append(day.label);
    }
    m_answers->append(right);
    m_answers->append(wrong);

    auto *columns = new QBarCategoryAxis;
    columns->append(labels);
    columns->setLabelsFont(uiFont(labels.size() > 12 ? 7 : 9));
    if (labels.size() > 12)
        columns->setLabelsAngle(-90);
    auto *counts = new QValueAxis;
    counts->setRange(0, std::max(5, most));
    counts->setLabelFormat(u"%d"_s);
    counts->applyNiceNumbers();
    auto *minutes = new QValueAxis;
    minutes->setRange(0, std::max(5.0, std::ceil(longest)));
    minutes->setLabelFormat(u"%d"_s);
    minutes->setLinePenColor(MinutesColour);
    minutes->setLabelsColor(MinutesColour);
    minutes->applyNiceNumbers();
    for (QValueAxis *axis : {counts, minutes})
        axis->setLabelsFont(uiFont(9));
    chart->addAxis(columns, Qt::AlignBottom);
    chart->addAxis(counts, Qt::AlignLeft);
    chart->addAxis(minutes, Qt::AlignRight);
    m_answers->attachAxis(columns);
    m_answers->attachAxis(counts);
    m_minutes->attachAxis(columns);
    m_minutes->attachAxis(minutes);
}

ShareChart::ShareChart(const QString &title, QWidget *parent)
    : QChartView(newChart(title), parent), m_shares(new QBarSeries(this))
{
    setRenderHint(QPainter::Antialiasing);
    m_shares->setLabelsVisible(true);
    m_shares->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    m_shares->setLabelsFormat(u"@value%"_s);
    chart()->addSeries(m_shares);
}

void ShareChart::showShares(const QString &nowName, const QString &beforeName,
                            const QList<ShareColumn> &columns)
{
    QChart *chart = this->chart();
    clearAxes(chart);
    m_shares->clear();
    QBarSet *now = newBarSet(nowName, NowColour);
    QBarSet *before = beforeName.isEmpty() ? nullptr : newBarSet(beforeName, BeforeColour);
    QStringList labels;
    for (const ShareColumn &column : columns) {
        now->append(column.now);
        if (before)
            before->append(column.before);
        labels.append(column.label);
    }
    m_shares->append(now);
    if (before)
        m_shares->append(before);

    auto *names = new QBarCategoryAxis;
    names->append(labels);
    names->setLabelsFont(uiFont(9));
    auto *shares = new QValueAxis;
    shares->setRange(0, 100);
    shares->setLabelFormat(u"%d"_s);
    shares->setLabelsFont(uiFont(9));
    chart->addAxis(names, Qt::AlignBottom);
    chart->addAxis(shares, Qt::AlignLeft);
    m_shares->attachAxis(names);
    m_shares->attachAxis(shares);
}

} // namespace abacolo
