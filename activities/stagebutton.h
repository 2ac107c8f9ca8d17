#pragma once

#include "activities/stagemark.h"

#include <QAbstractButton>
#include <functional>

namespace abacolo {

// A big button on an activity's black stage: a rounded face that lights up under the mouse,
// its content drawn by the activity, and a ring when it is marked as the answer (chosen or
// shown). Its text, and the content's unless the content says otherwise, is drawn in the
// text colour, which keeps StagePalette::LeastContrast with the face in every state. A double
// click counts as one click.
class StageButton : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StageButton)

public:
    using Content = std::function<void(QPainter &, const QRectF &)>;

    StageButton(const QString &name, QWidget *parent);

    // Draws the content into the face's inner area; no content shows only the face and text.
    void setContent(Content content);
    void setMarked(bool marked); // as chosen, or not at all
    void setMark(StageMark mark);
    StageMark mark() const { return m_mark; }
    bool marked() const { return m_mark != StageMark::None; }
    void setTextColor(const QColor &colour); // white unless set
    QColor textColor() const { return m_textColour; }
    // A face of its own colour instead of the dark one.
    void setFaceColor(const QColor &colour);

    enum class State { Normal, Hovered, Down };
    // The face in `state`: lit under the mouse as far as the text allows, and pressed away from
    // the text's colour.
    QColor faceIn(State state) const;

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Content m_content;
    StageMark m_mark = StageMark::None;
    bool m_hovered = false;
    QColor m_face{34, 34, 40};
    QColor m_textColour{Qt::white};
};

} // namespace abacolo
