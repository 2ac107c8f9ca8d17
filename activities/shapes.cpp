/*
 * Runs the shape-finding activity: up to MostShapes cards are created hidden, and each question
 * shows one card per drawn shape item. drawQuestion returns the asked shape's name as the
 * question's text. showQuestion centres the used cards, hides the rest and gives each card a
 * painter for its item. A click is right only on the question's answer index.
 */
#include "activities/shapes.h"

#include "activities/shapedrawing.h"
#include "activities/stagebutton.h"
#include "toolkit/handlers.h"
#include "toolkit/panel.h"

using namespace Qt::StringLiterals;

namespace abacolo {

TShapesForm *ShapesForm = nullptr;

namespace {
constexpr int CardSide = 150;
constexpr int CardGap = 14;
constexpr int CardTop = 170; // on the stage
} // namespace

TShapesForm::TShapesForm(Services &services)
    : ActivityForm(u"ShapesForm"_s, u"shapes"_s, ShapeLevels, services)
{
    for (int i = 0; i < MostShapes; ++i) {
        auto *card = new StageButton(u"shapeCard"_s + QString::number(i + 1), stage);
        card->hide();
        onAnswer(card, &QAbstractButton::clicked, [this, i](auto &&...) { shapeCardClick(i); });
        m_cards.at(size_t(i)) = card;
    }
}

QString TShapesForm::drawQuestion(RandomGenerator &random, int level)
{
    m_question = drawShapeQuestion(random, level);
    return shapeName(m_question.asked);
}

void TShapesForm::showQuestion()
{
    const int count = int(m_question.items.size());
    // Five cards take 5 × 150 + 4 × 14 = 806 pixels, so on a 1000-pixel stage left is 97.
    const int left = (stage->width() - count * CardSide - (count - 1) * CardGap) / 2;
    for (int i = 0; i < MostShapes; ++i) {
        StageButton *card = m_cards.at(size_t(i));
        card->setMarked(false);
        if (i >= count) {
            card->hide();
            continue;
        }
        const ShapeItem item = m_question.items.at(i);
        card->setGeometry(left + i * (CardSide + CardGap), CardTop, CardSide, CardSide);
        // The item is copied into the content so the card can repaint it at any later time.
        card->setContent([item](QPainter &painter, const QRectF &area) { paintShape(painter, item, area); });
        card->show();
    }
    const ShapeKind asked = m_question.asked;
    ask(u"找一找"_s + shapeName(asked), shapeClip(asked));
}

void TShapesForm::shapeCardClick(int i)
{
    // Ignores indexes past the drawn items, so the at() below stays in range.
    if (i >= m_question.items.size())
        return;
    const bool right = i == m_question.answerIndex();
    if (right)
        m_cards.at(size_t(i))->setMarked(true);
    // Reports the clicked card's shape name as the given answer.
    answered(request(), shapeName(m_question.items.at(i).kind), right);
}

void TShapesForm::showAnswer()
{
    m_cards.at(size_t(m_question.answerIndex()))->setMark(StageMark::Shown);
}

} // namespace abacolo
