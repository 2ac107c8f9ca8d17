/*
 * Draws an analogue clock from one count of minutes since twelve, and lets the user turn its hands
 * while it is settable. setTime normalises that count and repaints. Painting and hit testing both
 * place the hands through pointAt, so what is drawn and what a press takes agree. A press picks a
 * hand into m_dragged through handAt, and each move turns the pointer's angle into a new time
 * through minutesAfterDrag, emitting timeChanged only when the time changes. Release drops the
 * hand, as does setSettable.
 */
#include "activities/clockface.h"

#include "activities/clockrules.h"
#include "activities/shapedrawing.h"
#include "activities/stagepalette.h"
#include "toolkit/fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

// The hands stop short of the numbers, so that every number stays readable.
constexpr double MinuteHandLength = 0.64;
constexpr double HourHandLength = 0.42;
// How far from a hand a press still takes it, in pixels.
constexpr double GrabDistance = 36;

} // namespace

ClockFace::ClockFace(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
}

void ClockFace::setTime(int sinceTwelve)
{
    // The double modulo wraps negatives too: -30 gives -30 + 720 = 690, i.e. 11:30.
    m_sinceTwelve = ((sinceTwelve % 720) + 720) % 720;
    update();
}

void ClockFace::setMark(StageMark mark)
{
    m_mark = mark;
    update();
}

void ClockFace::setSettable(bool settable)
{
    m_settable = settable;
    m_dragged.reset();
    setCursor(settable ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

double ClockFace::radius() const
{
    // 8 pixels of margin inside the smaller side: a 450 by 450 face has radius 217.
    return std::min(width(), height()) / 2.0 - 8;
}

QPointF ClockFace::pointAt(double angle, double share) const
{
    const double radians = qDegreesToRadians(angle);
    const QPointF centre = QRectF(rect()).center();
    // Sine for x and minus cosine for y turn "clockwise from twelve" into widget coordinates,
    // where y grows downward; 90° gives a point straight right, at the three.
    return centre + QPointF(std::sin(radians), -std::cos(radians)) * radius() * share;
}

QPoint ClockFace::minuteHandTip() const
{
    // Six degrees per minute past the hour: 150 minutes gives 30 × 6 = 180°, the six.
    return pointAt(m_sinceTwelve % 60 * 6.0, MinuteHandLength).toPoint();
}

QPoint ClockFace::hourHandTip() const
{
    // Half a degree per minute since twelve: 150 minutes gives 75°, between the two and the three.
    return pointAt(m_sinceTwelve / 2.0, HourHandLength).toPoint();
}

std::optional<ClockHand> ClockFace::handAt(const QPointF &at) const
{
    const QPointF centre = QRectF(rect()).center();
    const bool nearLong = distanceToSegment(at, QLineF(centre, minuteHandTip())) <= GrabDistance;
    const bool nearShort = distanceToSegment(at, QLineF(centre, hourHandTip())) <= GrabDistance;
    // When a press is near both hands, its distance from the centre decides: beyond the hour
    // hand's length of 0.42 radius it takes the long hand.
    if (nearLong && nearShort) {
        // The hands overlap: beyond the short hand's reach it is the long one.
        const QPointF from = at - centre;
        return std::hypot(from.x(), from.y()) > radius() * HourHandLength ? ClockHand::Long
                                                                          : ClockHand::Short;
    }
    if (nearLong)
        return ClockHand::Long;
    if (nearShort)
        return ClockHand::Short;
    return std::nullopt;
}

void ClockFace::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double r = radius();

    // The face: a cream dial in a thick blue rim.
    painter.setPen(QPen(StagePalette::Blue, r * 0.07));
    painter.setBrush(StagePalette::Paper);
    painter.drawEllipse(centre, r, r);

    // Minute marks, longer at the hours, and the twelve numbers.
    for (int mark = 0; mark < 60; ++mark) {
        const bool hour = mark % 5 == 0;
        // Every fifth mark is an hour mark, both thicker and longer, starting at 0.87 of the
        // radius instead of 0.9.
        painter.setPen(QPen(QColor(90, 90, 100), hour ? 4 : 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(pointAt(mark * 6.0, hour ? 0.87 : 0.9), pointAt(mark * 6.0, 0.94));
    }
    painter.setFont(uiFont(int(r * 0.15), true));
    painter.setPen(QColor(40, 40, 60));
    for (int number = 1; number <= 12; ++number) {
        const QPointF at = pointAt(number * 30.0, 0.75);
        // Each number is centred in a box 0.3 by 0.24 radius around its point at 0.75 radius, 30°
        // apart.
        painter.drawText(QRectF(at - QPointF(r * 0.15, r * 0.12), QSizeF(r * 0.3, r * 0.24)),
                         Qt::AlignCenter, QString::number(number));
    }

    // The short hand, then the long one above it.
    const double hourAngle = m_sinceTwelve / 2.0;
    const double minuteAngle = m_sinceTwelve % 60 * 6.0;
    // The hour hand is painted first so that the minute hand lies over it where they cross.
    painter.setPen(QPen(QColor(40, 53, 147), r * 0.075, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, pointAt(hourAngle, HourHandLength));
    painter.setPen(QPen(QColor(229, 57, 53), r * 0.045, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, pointAt(minuteAngle, MinuteHandLength));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 60));
    painter.drawEllipse(centre, r * 0.06, r * 0.06);

    if (m_mark != StageMark::None) {
        painter.setPen(stageMarkPen(m_mark, 6));
        painter.setBrush(Qt::NoBrush);
        // The ring runs round the whole widget, inset 4 pixels, not round the dial.
        painter.drawEllipse(QRectF(rect()).adjusted(4, 4, -4, -4));
    }
}

void ClockFace::mousePressEvent(QMouseEvent *event)
{
    if (!m_settable || event->button() != Qt::LeftButton)
        return;
    m_dragged = handAt(event->position());
    if (m_dragged)
        setCursor(Qt::ClosedHandCursor);
}

void ClockFace::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragged)
        return;
    const QPointF from = event->position() - QRectF(rect()).center();
    // Within a tenth of the radius of the centre the angle swings wildly with tiny moves, so such
    // moves are ignored.
    if (std::hypot(from.x(), from.y()) < radius() * 0.1)
        return; // too near the middle to tell a direction
    // atan2(x, -y) measures clockwise from twelve, matching pointAt: a point straight right of the
    // centre gives 90°.
    const double angle = qRadiansToDegrees(std::atan2(from.x(), -from.y()));
    const int moved = minutesAfterDrag(m_sinceTwelve, *m_dragged, angle);
    // Small moves often leave the time as it was, e.g. the long hand moved within the upper half
    // stays at :00; no signal is sent then.
    if (moved == m_sinceTwelve)
        return;
    setTime(moved);
    // Emitted after setTime, so the value is already normalised.
    Q_EMIT timeChanged(m_sinceTwelve);
}

void ClockFace::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_dragged)
        return;
    m_dragged.reset();
    setCursor(Qt::OpenHandCursor);
}

} // namespace abacolo
