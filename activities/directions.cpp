/*
 * Builds the directions stage, a grid of square buttons and four arrow buttons, and keeps the
 * animal's walk in step with them. showQuestion works from the question that drawQuestion stored.
 * It rebuilds the ArrowWalk and the list of walked squares, clears the marks and redraws. A square
 * click is judged at once against the goal. An arrow click goes through ArrowWalk::press, and each
 * step or arrival appends the new position to m_walked so showGrid can shade the trail and paint
 * the animal on its current square. showAnswer rings the goal square.
 */
#include "activities/directions.h"

#include "activities/stagebutton.h"
#include "services/pictures.h"
#include "services/services.h"
#include "toolkit/fonts.h"
#include "toolkit/handlers.h"
#include "toolkit/panel.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace abacolo {

TDirectionsForm *DirectionsForm = nullptr;

namespace {

constexpr int SquareSide = 86;
constexpr int SquareGap = 4;
const QPoint GridOrigin(30, 43); // on the stage
constexpr int ArrowSide = 92;
constexpr int ArrowPadColumn = 810; // the up and down buttons' left edge
constexpr int ArrowPadRow = 186;    // the left and right buttons' top edge

const QColor SquareFace(38, 52, 44);
const QColor WalkedFace(60, 100, 70);

// Lays the arrows out as a cross with an empty middle at (810, 186): each arrow is ArrowSide plus
// a 4-pixel gap away. Right lands at (810+92+4, 186) = (906, 186), Left at (714, 186), Up at (810,
// 90) and Down at (810, 282).
QPoint arrowPlace(Heading heading)
{
    switch (heading) {
    case Heading::Right:
        return {ArrowPadColumn + ArrowSide + 4, ArrowPadRow};
    case Heading::Left:
        return {ArrowPadColumn - ArrowSide - 4, ArrowPadRow};
    case Heading::Up:
        return {ArrowPadColumn, ArrowPadRow - ArrowSide - 4};
    case Heading::Down:
        // Down falls through to the return below, so the function returns on every path, including
        // a value outside the four headings.
        break;
    }
    return {ArrowPadColumn, ArrowPadRow + ArrowSide + 4};
}

// Row-major index into m_squares; showGrid turns an index back into a point with % and /.
int squareIndex(QPoint at)
{
    return at.y() * DirectionsQuestion::Columns + at.x();
}

} // namespace

TDirectionsForm::TDirectionsForm(Services &services)
    : ActivityForm(u"DirectionsForm"_s, u"directions"_s, DirectionsLevels, services)
{
    for (int row = 0; row < DirectionsQuestion::Rows; ++row) {
        for (int column = 0; column < DirectionsQuestion::Columns; ++column) {
            const QPoint at(column, row);
            auto *square = new StageButton(u"square_%1_%2"_s.arg(column + 1).arg(row + 1), stage);
            // Each square is a pitch of SquareSide+SquareGap = 90 pixels from the last, so column
            // 2, row 1 starts at (30+180, 43+90) = (210, 133).
            square->setGeometry(QRect(GridOrigin + QPoint(column, row) * (SquareSide + SquareGap),
                                      QSize(SquareSide, SquareSide)));
            square->setFaceColor(SquareFace);
            onAnswer(square, &QAbstractButton::clicked, [this, at](auto &&...) { squareClick(at); });
            // Stored by squareIndex so that square() and showGrid find the same button for a grid
            // point.
            m_squares.at(size_t(squareIndex(at))) = square;
        }
    }
    for (const Heading heading : {Heading::Right, Heading::Left, Heading::Up, Heading::Down}) {
        auto *arrow = new StageButton(u"arrow"_s + headingName(heading), stage);
        arrow->setGeometry(QRect(arrowPlace(heading), QSize(ArrowSide, ArrowSide)));
        arrow->setText(headingArrow(heading));
        arrow->setFont(uiFont(60, true));
        arrow->setFaceColor(QColor(40, 70, 120));
        onAnswer(arrow, &QAbstractButton::clicked, [this, heading](auto &&...) { arrowClick(heading); });
        // Stored by the heading's enum value, which is how arrowButton reads it back.
        m_arrows.at(size_t(heading)) = arrow;
    }
}

StageButton *TDirectionsForm::square(QPoint at) const
{
    return m_squares.at(size_t(squareIndex(at)));
}

QString TDirectionsForm::drawQuestion(RandomGenerator &random, int level)
{
    m_question = drawDirectionsQuestion(random, level);
    // The same walk from another square is another question.
    return u"%1 %2,%3"_s.arg(m_question.request()).arg(m_question.start.x()).arg(m_question.start.y());
}

void TDirectionsForm::showQuestion()
{
    // The walk is rebuilt from the new question so the animal restarts on the start square, and
    // m_walked starts with that square so it is shaded before any arrow is pressed.
    m_walk = ArrowWalk(m_question);
    m_walked = {m_question.start};
    // Clears the previous question's chosen or shown mark.
    for (StageButton *square : m_squares)
        square->setMarked(false);
    showGrid();
    ask(m_question.request(), m_question.clip());
}

void TDirectionsForm::showGrid()
{
    // The picture is fetched once per redraw and captured by value into the painter of the one
    // square holding the animal.
    const QPixmap animal = m_services.pictures.picture(m_question.animal);
    for (int i = 0; i < int(m_squares.size()); ++i) {
        const QPoint at(i % DirectionsQuestion::Columns, i / DirectionsQuestion::Columns);
        StageButton *square = m_squares.at(size_t(i));
        square->setFaceColor(m_walked.contains(at) ? WalkedFace : SquareFace);
        if (at == m_walk.position()) {
            square->setContent([animal](QPainter &painter, const QRectF &area) {
                // Draws the animal in the largest centred square that fits the area; in an 86×70
                // area it would be 70×70, offset 8 pixels from the left.
                const double side = std::min(area.width(), area.height());
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawPixmap(QRectF(area.center().x() - side / 2, area.center().y() - side / 2,
                                          side, side),
                                   animal, QRectF(animal.rect()));
            });
        } else {
            // Clears the animal from every other square, including the one it just left.
            square->setContent({});
        }
    }
}

void TDirectionsForm::squareClick(QPoint at)
{
    // A square click is judged only against the goal, whatever arrows were pressed before; the
    // answer is logged by row and column counted from 1.
    const bool right = at == m_question.goal();
    if (right)
        square(at)->setMarked(true);
    answered(m_question.request(), u"第%1行第%2格"_s.arg(at.y() + 1).arg(at.x() + 1), right);
}

void TDirectionsForm::arrowClick(Heading heading)
{
    // Built from the arrows pressed so far plus this one, before press is called, so the logged
    // answer includes the arrow just pressed.
    const QString pressed = m_walk.pressedArrows() + headingArrow(heading);
    switch (m_walk.press(heading)) {
    case ArrowWalk::Outcome::Stepped:
        m_walked.append(m_walk.position());
        showGrid();
        break;
    case ArrowWalk::Outcome::Arrived:
        m_walked.append(m_walk.position());
        showGrid();
        square(m_walk.position())->setMarked(true);
        // Only arrival is a right answer; a plain step answers nothing.
        answered(m_question.request(), pressed, true);
        break;
    case ArrowWalk::Outcome::Wrong:
        // On a wrong press this code neither appends to the trail nor redraws.
        answered(m_question.request(), pressed, false);
        break;
    }
}

void TDirectionsForm::showAnswer()
{
    // Uses the Shown mark, not setMarked, so the revealed goal looks different from a square the
    // child found.
    square(m_question.goal())->setMark(StageMark::Shown);
}

} // namespace abacolo
