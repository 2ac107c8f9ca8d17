#pragma once

#include "activities/clockrules.h"
#include "activities/stagemark.h"

#include <QWidget>

#include <optional>

namespace abacolo {

// An analogue clock face drawn by our own code: twelve numbers, a short hour hand and a long
// minute hand. When it is settable, either hand can be taken with the mouse and turned, as a
// toy clock is set: the short hand from hour to hour, the long one to the twelve or the six.
class ClockFace : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClockFace)

public:
    ClockFace(const QString &name, QWidget *parent);

    // Minutes since twelve o'clock (0 … 719).
    void setTime(int sinceTwelve);
    int time() const { return m_sinceTwelve; }

    // A ring round the face: the time shown is the answer.
    void setMark(StageMark mark);
    StageMark mark() const { return m_mark; }

    void setSettable(bool settable);
    bool settable() const { return m_settable; }

    // Where the tips of the hands are, in the face's coordinates.
    QPoint minuteHandTip() const;
    QPoint hourHandTip() const;
    // The point at `angle` degrees clockwise from twelve, `share` of the radius out.
    QPointF pointAt(double angle, double share) const;

Q_SIGNALS:
    void timeChanged(int sinceTwelve);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    double radius() const;
    // The hand a press at `at` takes, if any.
    std::optional<ClockHand> handAt(const QPointF &at) const;

    int m_sinceTwelve = 0;
    bool m_settable = false;
    std::optional<ClockHand> m_dragged;
    StageMark m_mark = StageMark::None;
};

} // namespace abacolo
