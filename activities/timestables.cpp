/*
 * Runs the times-tables activity on a triangle of fact cards, one card per fact of
 * timesTable(LargestTable), at column first − 1 and row second − 1. The triangle's free upper
 * right holds a view of the asked fact's groups, and a 2 × 2 block of numbered choices sits below
 * it. m_shown is the fact the groups view shows, and showGroups repaints both the old and the new
 * shown card so only one is lit. Clicking a card plays its clip and shows its groups. A right
 * choice, or showAnswer, reveals the asked product.
 */
#include "activities/timestables.h"

#include "activities/countedthings.h"
#include "activities/stagebutton.h"
#include "activities/stagepalette.h"
#include "services/pictures.h"
#include "services/services.h"
#include "toolkit/fonts.h"
#include "toolkit/handlers.h"
#include "toolkit/panel.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace abacolo {

TTimesTablesForm *TimesTablesForm = nullptr;

namespace {

// The triangle fills the stage; its empty upper right holds the groups and the numbers.
constexpr int CellWidth = 112;
constexpr int CellHeight = 59;
constexpr int ChoiceGap = 8;
constexpr int CaptionHeight = 52; // "3 × 4 = 12" above the groups

const QColor GroupFace(58, 60, 72);

int cardIndex(int first, int second)
{
    // Row `second` holds `second` cards and follows 1 + 2 + … + (second − 1) cards, so (3, 4)
    // gives 6 + 2 = 8.
    return (second - 1) * second / 2 + first - 1;
}

// Each row a soft colour of its own, so the tables read as rows.
QColor rowFace(int second)
{
    // The hue moves 14 degrees per row, so row 1 has hue 190 and row 4 has hue 232.
    return QColor::fromHsv(190 + 14 * (second - 1), 42, 244);
}

// Drawn in the card's text colour.
StageButton::Content cardText(const QString &text)
{
    return [text](QPainter &painter, const QRectF &area) {
        // The longest rhymes need the face's whole width.
        painter.setFont(uiFont(18, true));
        // Widens the text area 10 pixels each way, into the face's inner padding.
        painter.drawText(area.adjusted(-10, 0, 10, 0), Qt::AlignCenter, text);
    };
}

// "3 × 4 = 12" centred in `area`, the product red as the counted numbers are.
void paintCaption(QPainter &painter, const QRectF &area, const TimesFact &fact, bool withProduct)
{
    const QString sum = u"%1 × %2 = "_s.arg(fact.first).arg(fact.second);
    const QString product = withProduct ? QString::number(fact.product()) : u"?"_s;
    painter.setFont(uiFont(40, true));
    const QFontMetricsF metrics(painter.font());
    // Both parts are measured so the joined caption can be centred, and the product is then drawn
    // just past the sum's width.
    const double width = metrics.horizontalAdvance(sum) + metrics.horizontalAdvance(product);
    QRectF line = area;
    line.setLeft(area.center().x() - width / 2);
    painter.setPen(Qt::white);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, sum);
    line.setLeft(line.left() + metrics.horizontalAdvance(sum));
    // A shown product is drawn in the counted red for dark faces, and "?" is drawn in white.
    painter.setPen(withProduct ? StagePalette::CountTextOnDark : QColor(Qt::white));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, product);
}

// `groups` boxes of `size` pictures each.
void paintGroups(QPainter &painter, const QRectF &area, const QPixmap &picture, int groups,
                 int size)
{
    // Each box is inset 3 pixels for its rounded face, and its pictures a further 3 pixels.
    for (const QRectF &box : groupBoxes(area, groups)) {
        const QRectF face = box.adjusted(3, 3, -3, -3);
        painter.setPen(QPen(GroupFace.lighter(160), 1.5));
        painter.setBrush(GroupFace);
        painter.drawRoundedRect(face, 10, 10);
        paintCountedGroup(painter, face.adjusted(3, 3, -3, -3), picture, size);
    }
}

} // namespace

TTimesTablesForm::TTimesTablesForm(Services &services)
    : ActivityForm(u"TimesTablesForm"_s, u"times_tables"_s, TimesTablesLevels, services)
{
    // Centres a LargestTable × LargestTable grid on the stage, of which the triangle uses the
    // lower-left half.
    const int left = (stage->width() - LargestTable * CellWidth) / 2;
    const int top = (stage->height() - LargestTable * CellHeight) / 2;
    for (const TimesFact &fact : timesTable(LargestTable)) {
        auto *card = new StageButton(u"card_%1_%2"_s.arg(fact.first).arg(fact.second), stage);
        card->setGeometry(left + (fact.first - 1) * CellWidth, top + (fact.second - 1) * CellHeight,
                          CellWidth, CellHeight);
        // Captures fact by value so each card reports its own fact.
        onAnswer(card, &QAbstractButton::clicked, [this, fact](auto &&...) { cardClick(fact); });
        m_cards.at(size_t(cardIndex(fact.first, fact.second))) = card;
    }

    // Above the fourth row the triangle leaves five cells free: the groups; beside the
    // fifth to seventh rows two: the numbers, two by two.
    m_groupsView = new StageButton(u"groupsView"_s, stage);
    m_groupsView->setAttribute(Qt::WA_TransparentForMouseEvents); // shown, not clicked
    m_groupsView->setCursor(Qt::ArrowCursor);
    // The view spans five cells from column 4 over the top four rows, less a gap on its left and
    // half a gap below.
    m_groupsView->setGeometry(left + 4 * CellWidth + ChoiceGap, top, 5 * CellWidth - ChoiceGap,
                              4 * CellHeight - ChoiceGap / 2);
    // Two cells' width and three rows' height are each split in half. Choice i goes to column i %
    // 2 and row i / 2, so i = 3 sits at the right bottom.
    const int choiceWidth = (2 * CellWidth - ChoiceGap) / 2;
    const int choiceHeight = (3 * CellHeight - ChoiceGap) / 2;
    for (int i = 0; i < TimesTablesQuestion::ChoiceCount; ++i) {
        auto *choice = new StageButton(u"choice"_s + QString::number(i + 1), stage);
        choice->setGeometry(left + 7 * CellWidth + ChoiceGap + (i % 2) * choiceWidth,
                            top + 4 * CellHeight + ChoiceGap / 2 + (i / 2) * choiceHeight,
                            choiceWidth, choiceHeight);
        choice->setFont(uiFont(48, true));
        onAnswer(choice, &QAbstractButton::clicked, [this, i](auto &&...) { choiceClick(i); });
        m_choices.at(size_t(i)) = choice;
    }
}

StageButton *TTimesTablesForm::card(int first, int second) const
{
    return m_cards.at(size_t(cardIndex(first, second)));
}

QString TTimesTablesForm::drawQuestion(RandomGenerator &random, int level)
{
    m_question = drawTimesTablesQuestion(random, level);
    return m_question.fact.text();
}

void TTimesTablesForm::showQuestion()
{
    // Cleared before every card is repainted from the new question.
    m_revealed = false;
    for (const TimesFact &fact : timesTable(LargestTable))
        paintCard(fact);
    for (int i = 0; i < TimesTablesQuestion::ChoiceCount; ++i) {
        m_choices.at(size_t(i))->setMarked(false);
        m_choices.at(size_t(i))->setText(QString::number(m_question.choices.at(size_t(i))));
    }
    showGroups(m_question.fact, false);
    ask(m_question.fact.request(), m_question.fact.requestClip());
}

void TTimesTablesForm::paintCard(const TimesFact &fact)
{
    StageButton *shown = card(fact.first, fact.second);
    const bool hidden = isHidden(fact);
    // A card is lit only when it is the fact in the groups view and not hidden. The asked fact is
    // ringed whatever its face.
    const bool lit = fact == m_shown && !hidden;
    shown->setMarked(fact == m_question.fact);
    shown->setFaceColor(hidden ? StagePalette::DarkFace : lit ? StagePalette::LitFace : rowFace(fact.second));
    shown->setTextColor(hidden ? QColor(Qt::white) : lit ? StagePalette::CountText : StagePalette::Ink);
    shown->setContent(cardText(hidden ? fact.hidden() : fact.rhyme()));
}

void TTimesTablesForm::showGroups(const TimesFact &fact, bool withProduct)
{
    // m_shown is updated before either card is repainted, since paintCard reads it. The previous
    // card then loses its lit face and the new one gains it.
    const TimesFact before = m_shown;
    m_shown = fact;
    m_productShown = withProduct;
    paintCard(before);
    paintCard(fact);
    const QPixmap picture = m_services.pictures.picture(m_question.picture);
    // The caption fills the top CaptionHeight strip, and below it fact.first boxes of fact.second
    // pictures are drawn, so 3 × 4 shows three boxes of four.
    m_groupsView->setContent([picture, fact, withProduct](QPainter &painter, const QRectF &area) {
        paintCaption(painter, area.adjusted(0, 0, 0, CaptionHeight - area.height()), fact,
                     withProduct);
        paintGroups(painter, area.adjusted(0, CaptionHeight, 0, 0), picture, fact.first,
                    fact.second);
    });
}

void TTimesTablesForm::cardClick(const TimesFact &fact)
{
    // The hidden card asks its question again; an open one says its rhyme.
    const bool hidden = isHidden(fact);
    // The product is shown only for an open card; a hidden card keeps its "?".
    m_services.cues.PlayCue(hidden ? fact.requestClip() : fact.rhymeClip());
    showGroups(fact, !hidden);
}

void TTimesTablesForm::reveal()
{
    m_revealed = true;
    showGroups(m_question.fact, true);
}

void TTimesTablesForm::choiceClick(int i)
{
    // Read before reveal or showGroups change the stage, and reported as the given answer.
    const int given = m_question.choices.at(size_t(i));
    const bool right = i == m_question.answerIndex();
    if (right) {
        m_choices.at(size_t(i))->setMarked(true);
        reveal();
    } else {
        // Returns the view to the asked fact, which a card click may have replaced, with its
        // product still hidden.
        showGroups(m_question.fact, false); // back to the groups to count, after a look round
    }
    answered(m_question.fact.text(), QString::number(given), right);
}

void TTimesTablesForm::showAnswer()
{
    // Uses the shown ring, so an answer given to the child differs from one it chose.
    m_choices.at(size_t(m_question.answerIndex()))->setMark(StageMark::Shown);
    reveal();
}

} // namespace abacolo
