/*
 * Runs the count-by-groups activity, in which a row of picture groups is counted on by its group
 * size and the child picks the count of the last group. The constructor builds MostGroups group
 * buttons that ignore the mouse, and ChoiceCount numbered choice buttons. drawQuestion stores a
 * drawn MultiplesQuestion and returns its sequence as the question's text. showQuestion then lays
 * out and shows only the question's groups, labels the choices, lights every group but the last,
 * and asks. A right choiceClick and showAnswer both light every group, and m_lit keeps the lit
 * count for isLit.
 */
#include "activities/multiples.h"

#include "activities/stagebutton.h"
#include "activities/stagepalette.h"
#include "services/pictures.h"
#include "services/services.h"
#include "toolkit/fonts.h"
#include "toolkit/handlers.h"
#include "toolkit/panel.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace abacolo {

TMultiplesForm *MultiplesForm = nullptr;

namespace {

constexpr int GroupWidth = 150;
constexpr int GroupHeight = 340;
constexpr int GroupGap = 12;
constexpr int GroupTop = 16; // on the stage
constexpr int CountHeight = 64; // the count under a group's pictures
constexpr int ChoiceWidth = 150;
constexpr int ChoiceHeight = 120;
constexpr int ChoiceGap = 40;
constexpr int ChoiceTop = 386;


// A group in columns of up to five, so twos stand as pairs and tens as two fives.
void paintColumns(QPainter &painter, const QRectF &area, const QPixmap &picture, int count)
{
    // Fills columns top to bottom, five pictures to a column. For 10 that gives rows 5 and columns
    // 2, for 2 it gives rows 2 and columns 1, and for 7 the second column holds only two.
    const int rows = std::min(count, 5);
    const int columns = (count + 4) / 5;
    // The cell is the largest square that fits both ways, capped at 84 pixels, and each picture
    // takes 88% of its cell, centred in it.
    const double cell = std::min({area.width() / columns, area.height() / rows, 84.0});
    const double side = cell * 0.88;
    const double left = area.center().x() - columns * cell / 2;
    const double top = area.center().y() - rows * cell / 2;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < count; ++i) {
        const QRectF place(left + (i / 5) * cell + (cell - side) / 2,
                           top + (i % 5) * cell + (cell - side) / 2, side, side);
        painter.drawPixmap(place, picture, QRectF(picture.rect()));
    }
}

} // namespace

TMultiplesForm::TMultiplesForm(Services &services)
    : ActivityForm(u"MultiplesForm"_s, u"multiples"_s, MultiplesLevels, services)
{
    for (int i = 0; i < MostGroups; ++i) {
        auto *group = new StageButton(u"group"_s + QString::number(i + 1), stage);
        group->setAttribute(Qt::WA_TransparentForMouseEvents); // counted, not clicked
        group->setCursor(Qt::ArrowCursor);
        m_groups.at(size_t(i)) = group;
    }
    // Centres the choice row: four choices would take 4 × 150 + 3 × 40 = 720 pixels, so on a
    // 1000-pixel stage left is 140.
    const int left = (stage->width() - MultiplesQuestion::ChoiceCount * ChoiceWidth -
                      (MultiplesQuestion::ChoiceCount - 1) * ChoiceGap) / 2;
    for (int i = 0; i < MultiplesQuestion::ChoiceCount; ++i) {
        auto *choice = new StageButton(u"choice"_s + QString::number(i + 1), stage);
        choice->setGeometry(left + i * (ChoiceWidth + ChoiceGap), ChoiceTop, ChoiceWidth,
                            ChoiceHeight);
        choice->setFont(uiFont(72, true));
        // Captures i by value so each button reports its own index to choiceClick.
        onAnswer(choice, &QAbstractButton::clicked, [this, i](auto &&...) { choiceClick(i); });
        m_choices.at(size_t(i)) = choice;
    }
}

QString TMultiplesForm::drawQuestion(RandomGenerator &random, int level)
{
    m_question = drawMultiplesQuestion(random, level);
    return m_question.sequence();
}

void TMultiplesForm::showQuestion()
{
    const int groups = m_question.groups;
    // For 3 groups the row is 3 × 150 + 2 × 12 = 474 pixels wide, so a 1000-pixel stage gives left
    // 263; the hidden groups are placed too, further right.
    const int left = (stage->width() - groups * GroupWidth - (groups - 1) * GroupGap) / 2;
    for (int i = 0; i < MostGroups; ++i) {
        StageButton *group = m_groups.at(size_t(i));
        group->setVisible(i < groups);
        group->setGeometry(left + i * (GroupWidth + GroupGap), GroupTop, GroupWidth, GroupHeight);
    }
    for (int i = 0; i < MultiplesQuestion::ChoiceCount; ++i) {
        m_choices.at(size_t(i))->setMarked(false);
        m_choices.at(size_t(i))->setText(QString::number(m_question.choices.at(size_t(i))));
    }
    // Leaves the last shown group dark with "?", since its count is the one to find.
    lightGroups(groups - 1);
    // Sizes 2 and 5 each have their own spoken request; any other size gets the tens request.
    switch (m_question.groupSize) {
    case 2:
        ask(u"两个两个数，下一个是几？"_s, u"count_by_2"_s);
        break;
    case 5:
        ask(u"五个五个数，下一个是几？"_s, u"count_by_5"_s);
        break;
    default:
        ask(u"十个十个数，下一个是几？"_s, u"count_by_10"_s);
        break;
    }
}

void TMultiplesForm::lightGroups(int count)
{
    // Stored so isLit answers for the groups lit by the latest call.
    m_lit = count;
    // The picture is loaded once and copied into every group's content.
    const QPixmap picture = m_services.pictures.picture(m_question.picture);
    const int size = m_question.groupSize;
    for (int i = 0; i < MostGroups; ++i) {
        const bool lit = i < count;
        // A lit group shows the running total, so with groups of 5 the third group (i = 2) shows
        // 15.
        const QString counted = lit ? QString::number((i + 1) * size) : u"?"_s;
        StageButton *group = m_groups.at(size_t(i));
        group->setFaceColor(lit ? StagePalette::LitFace : StagePalette::DarkFace);
        group->setTextColor(lit ? StagePalette::CountText : QColor(Qt::white));
        group->setContent([picture, size, counted](QPainter &painter, const QRectF &area) {
            // The pictures fill the area above a 64-pixel strip at the bottom, where the count is
            // written in the pen StageButton set to the text colour.
            paintColumns(painter, area.adjusted(0, 0, 0, -CountHeight), picture, size);
            painter.setFont(uiFont(56, true));
            painter.drawText(area.adjusted(0, area.height() - CountHeight, 0, 0), Qt::AlignCenter,
                             counted);
        });
    }
}

void TMultiplesForm::choiceClick(int i)
{
    // A right choice is ringed and lights every group, so the last count appears. A wrong one
    // changes nothing on the stage and is only reported.
    const bool right = i == m_question.answerIndex();
    if (right) {
        m_choices.at(size_t(i))->setMarked(true);
        lightGroups(m_question.groups);
    }
    answered(m_question.sequence(), QString::number(m_question.choices.at(size_t(i))), right);
}

void TMultiplesForm::showAnswer()
{
    // Rings the right choice with the shown mark, so it differs from the child's own chosen ring.
    m_choices.at(size_t(m_question.answerIndex()))->setMark(StageMark::Shown);
    lightGroups(m_question.groups);
}

} // namespace abacolo
