/*
 * Draws a shape with dashed cut lines across it and reports which line the user clicks.
 * lineGeometry derives each line's position from the shape's bounding box, and painting, hit
 * testing and pointOnLine all use it. setCut replaces the shape and lines and clears the mark.
 * setMarkedLine draws one line with a mark pen and, when that line halves the shape, tints one
 * half. A click counts only for a left press followed by its release, and lineClicked carries the
 * nearest line within reach.
 */
#include "activities/cutview.h"

#include "activities/shapedrawing.h"
#include "activities/stagepalette.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace abacolo {

namespace {

// How far from a line a click still means it, and how far lines reach past the shape.
constexpr double HitDistance = 26;
// Lines reach this far past the shape on both ends, so they read as cuts across it.
constexpr double Overhang = 28;
const QColor OtherHalfColour(255, 202, 40);
const QColor LineColour(255, 255, 255);

} // namespace

CutView::CutView(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void CutView::setCut(ShapeKind shape, const QList<CutLine> &lines)
{
    m_shape = shape;
    m_lines = lines;
    m_marked = -1;
    update();
}

void CutView::setMarkedLine(int line, StageMark mark)
{
    m_marked = line;
    m_mark = mark;
    update();
}

QRectF CutView::shapeBounds() const
{
    // The inset of Overhang plus 6 keeps the lines' overhanging ends inside the widget, with 6
    // pixels to spare.
    const QRectF box = QRectF(rect()).adjusted(Overhang + 6, Overhang + 6, -Overhang - 6, -Overhang - 6);
    return shapePath(m_shape, box).boundingRect();
}

QLineF CutView::lineGeometry(int i) const
{
    const CutLine &cut = m_lines.at(i);
    const QRectF bounds = shapeBounds();
    if (cut.orientation == Qt::Vertical) {
        // at is a share of the bounds: at 0.5 in bounds from 34 to 234 gives x = 134.
        const double x = bounds.left() + bounds.width() * cut.at;
        return {x, bounds.top() - Overhang, x, bounds.bottom() + Overhang};
    }
    const double y = bounds.top() + bounds.height() * cut.at;
    return {bounds.left() - Overhang, y, bounds.right() + Overhang, y};
}

QPoint CutView::pointOnLine(int i) const
{
    const QLineF line = lineGeometry(i);
    // A third of the way along: away from where an upright and a level line cross.
    return line.pointAt(0.3).toPoint();
}

int CutView::lineAt(const QPointF &at) const
{
    int nearest = -1;
    // Starting from HitDistance, only lines within 26 pixels can win; with <=, a tie goes to the
    // later line.
    double best = HitDistance;
    for (int i = 0; i < m_lines.size(); ++i) {
        const double distance = distanceToSegment(at, lineGeometry(i));
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void CutView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(Overhang + 6, Overhang + 6, -Overhang - 6, -Overhang - 6);
    const QPainterPath shape = shapePath(m_shape, box);
    painter.setPen(QPen(StagePalette::Blue.lighter(150), 3));
    painter.setBrush(StagePalette::Blue);
    painter.drawPath(shape);

    // A marked line that halves the shape shows the two halves in two colours.
    if (m_marked >= 0 && m_lines.at(m_marked).halves()) {
        const QRectF bounds = shapeBounds();
        QRectF half = bounds;
        // The tinted half is the right or the bottom half of the bounds, cut to the shape; the
        // rest keeps the shape's blue.
        if (m_lines.at(m_marked).orientation == Qt::Vertical)
            half.setLeft(bounds.center().x());
        else
            half.setTop(bounds.center().y());
        QPainterPath halfPath;
        halfPath.addRect(half);
        painter.setPen(Qt::NoPen);
        painter.setBrush(OtherHalfColour);
        painter.drawPath(shape.intersected(halfPath));
    }

    for (int i = 0; i < m_lines.size(); ++i) {
        const bool marked = i == m_marked;
        // Unmarked lines are dashed white at 5 pixels; the marked one uses the mark's pen at 9.
        painter.setPen(marked ? stageMarkPen(m_mark, 9) : QPen(LineColour, 5, Qt::DashLine, Qt::RoundCap));
        painter.drawLine(lineGeometry(i));
    }
}

void CutView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void CutView::mouseDoubleClickEvent(QMouseEvent *)
{
    // A double click counts once: its second press takes nothing.
    m_pressed = false;
}

void CutView::mouseReleaseEvent(QMouseEvent *event)
{
    // std::exchange reads and clears the flag at once, so a release with no matching press, or a
    // double click's second release, does nothing.
    if (event->button() != Qt::LeftButton || !std::exchange(m_pressed, false))
        return;
    const int line = lineAt(event->position());
    // -1 means no line lies within reach, and then nothing is emitted.
    if (line >= 0)
        Q_EMIT lineClicked(line);
}

} // namespace abacolo
