/*
 * Draws and tracks a paint-only button for the activity stages. Each setter stores its value and
 * calls update, so the next paint shows it. faceIn picks the face colour for the normal, hovered
 * or pressed state. paintEvent draws the rim and face, then the activity's content, then the text,
 * and last the mark ring. enterEvent and leaveEvent keep the hover flag that paintEvent reads.
 */
#include "activities/stagebutton.h"

#include "activities/stagepalette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace abacolo {

StageButton::StageButton(const QString &name, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void StageButton::setContent(Content content)
{
    m_content = std::move(content);
    update();
}

void StageButton::setMarked(bool marked)
{
    setMark(marked ? StageMark::Chosen : StageMark::None);
}

void StageButton::setMark(StageMark mark)
{
    m_mark = mark;
    update();
}

void StageButton::setTextColor(const QColor &colour)
{
    m_textColour = colour;
    update();
}

void StageButton::setFaceColor(const QColor &colour)
{
    m_face = colour;
    update();
}

QColor StageButton::faceIn(State state) const
{
    // True when the text is closer to white than the face is, as with white text on a dark face.
    const bool lightText = StagePalette::contrastRatio(m_textColour, Qt::white)
                           < StagePalette::contrastRatio(m_face, Qt::white);
    // Pressing moves the face away from the text: darker under light text and lighter under dark
    // text, by 15%.
    if (state == State::Down)
        return lightText ? m_face.darker(115) : m_face.lighter(115);
    if (state == State::Normal)
        return m_face;
    // Dark text only gains from more light; light text lets the face lighten so far only.
    const int most = m_face.lightness() < 100 ? 190 : 108;
    if (!lightText)
        return m_face.lighter(most);
    for (int factor = most; factor > 100; factor -= 5) {
        const QColor lit = m_face.lighter(factor);
        if (StagePalette::contrastRatio(lit, m_textColour) >= StagePalette::LeastContrast)
            return lit;
    }
    return m_face;
}

void StageButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(4, 4, -4, -4);
    const bool hovered = m_hovered && isEnabled();
    const State state = isDown() ? State::Down : hovered ? State::Hovered : State::Normal;
    // The rim brightens under the mouse too, for a face whose text leaves it little light.
    const QColor rim = m_face.lighter(m_face.lightness() < 100 ? 260 : 90);
    painter.setPen(QPen(hovered ? rim.lighter(130) : rim, hovered ? 4 : 2));
    painter.setBrush(faceIn(state));
    painter.drawRoundedRect(face, 18, 18);
    const QRectF inner = face.adjusted(10, 10, -10, -10);
    if (m_content) {
        // Saving and restoring keeps any font or pen the content sets from reaching the text and
        // ring drawn after it.
        painter.save();
        painter.setPen(m_textColour);
        m_content(painter, inner);
        painter.restore();
    }
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(m_textColour);
        painter.drawText(inner, Qt::AlignCenter, text());
    }
    if (marked()) {
        painter.setPen(stageMarkPen(m_mark, 6));
        painter.setBrush(Qt::NoBrush);
        // The ring lies in the 3-pixel margin outside the 4-pixel face inset, so it circles the
        // face without covering it.
        painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 20, 20);
    }
}

void StageButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void StageButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is not a second press: its release clicks nothing.
    event->accept();
}

void StageButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace abacolo
