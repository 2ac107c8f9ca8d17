#pragma once

#include "services/charts.h"

#include <QChartView>
#include <QList>
#include <QPointer>
#include <QString>

class QBarCategoryAxis;
class QGraphicsSimpleTextItem;
class QPieSeries;
class QStackedBarSeries;
class QValueAxis;

namespace abacolo {

class ChartShadow;
class ValueMark;

// A chart of counts (`DBChart`): titled in blue 16-pixel Song, light gray, no zooming or
// panning. A centred note "还没有数据" stands in for a chart with nothing to draw.
class CountChart : public QChartView, public CountChartView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CountChart)

public:
    CountChart(const QString &title, QWidget *parent);

    QWidget *widget() override { return this; }
    void showCounts(const QList<ColouredCount> &counts) override;
    bool showsNoDataNote() const override;
    QChart *chartItem() const { return m_chart; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    virtual void drawCounts(const QList<ColouredCount> &counts) = 0;
    void setNoteVisible(bool visible);
    // Places whatever depends on the plot area; the base centres the note.
    virtual void placeItems();

    QChart *m_chart;

private:
    void redraw();

    QList<ColouredCount> m_counts;
    ChartShadow *m_faceShadow;
    QGraphicsSimpleTextItem *m_note;
    QPointer<QWidget> m_redrawWaitsFor; // the hidden window whose showing redraws the chart
};

// The pie of the counts: one slice per record, in record order, unsorted, each in its
// record's colour. A pie cannot draw a count below 1, so a slice is as large as its count
// when that is positive and empty otherwise; every slice's label and legend entry still
// carry the stored count, and a value mark points at every slice that is drawn.
class PieCountChart : public CountChart
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PieCountChart)

public:
    PieCountChart(const QString &title, QWidget *parent);

    QPieSeries *pie() const { return m_series; }
    QObject *series() override;

protected:
    void drawCounts(const QList<ColouredCount> &counts) override;

private:
    void resizeSlices(qsizetype count);
    void hideShadowFromLegend();

    QPieSeries *m_shadow;
    QPieSeries *m_series;
};

// The bars of the counts: one bar per record in ascending record order, each in its record's
// colour, shaded darker to its right side, named under the axis by its colour's name, with a value
// mark on its end. Negative counts hang below the zero line.
//
// The series stacks one set per record, set k holding the count at category k and nothing
// elsewhere, which is how every bar gets a colour of its own.
class BarCountChart : public CountChart
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarCountChart)

public:
    BarCountChart(const QString &title, QWidget *parent);
    ~BarCountChart() override;

    QStackedBarSeries *bars() const { return m_series; }
    QObject *series() override;
    // The bar heights, in record order.
    QList<qreal> values() const;
    // The texts of the value marks, in record order.
    QStringList markTexts() const;

protected:
    void drawCounts(const QList<ColouredCount> &counts) override;
    void placeItems() override;

private:
    void resizeBars(const QList<ColouredCount> &counts);
    void fitAxis(const QList<ColouredCount> &counts);

    QStackedBarSeries *m_series;
    QBarCategoryAxis *m_categories;
    QValueAxis *m_values;
    QList<ValueMark *> m_marks;
    QList<ColouredCount> m_drawn;
};

} // namespace abacolo
