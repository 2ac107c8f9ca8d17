#pragma once

#include "activities/halfrules.h"
#include "activities/stagemark.h"

#include <QWidget>

namespace abacolo {

// A shape with lines across it; the child clicks the line to cut along. A marked line (chosen
// or shown) is drawn bold, and when it halves the shape the two halves take two colours.
class CutView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CutView)

public:
    CutView(const QString &name, QWidget *parent);

    void setCut(ShapeKind shape, const QList<CutLine> &lines);
    void setMarkedLine(int line, StageMark mark = StageMark::Chosen); // -1: none
    int markedLine() const { return m_marked; }
    StageMark lineMark() const { return m_marked < 0 ? StageMark::None : m_mark; }

    // Where line i crosses the middle of the shape, in the view's coordinates: a point on it.
    QPoint pointOnLine(int i) const;
    // The line nearest to `at` if it is near enough to mean it, else -1.
    int lineAt(const QPointF &at) const;

Q_SIGNALS:
    void lineClicked(int line);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF shapeBounds() const;
    QLineF lineGeometry(int i) const;

    ShapeKind m_shape = ShapeKind::Circle;
    QList<CutLine> m_lines;
    int m_marked = -1;
    StageMark m_mark = StageMark::Chosen;
    bool m_pressed = false;
};

} // namespace abacolo
