/*
 * Runs the memory board. One pool of MostCards buttons is made once, and each board lays out and
 * shows only as many as it has cards. The per-card flags m_up and m_matched, together with
 * m_firstTurned (the first card of an open pair, or -1), carry the state between clicks, and
 * turn() redraws a card from its flag. A second click completes a turn: a pair is kept and
 * disabled, while a mismatch plays a cue, holds the clock and turns both cards back. When every
 * card is matched, boardCleared records one answer row, steps the level and draws the next board.
 */
#include "activities/memorypairs.h"

#include "activities/countedthings.h"
#include "activities/stagebutton.h"
#include "activities/stagepalette.h"
#include "services/pictures.h"
#include "services/services.h"
#include "toolkit/fonts.h"
#include "toolkit/handlers.h"
#include "toolkit/panel.h"

using namespace Qt::StringLiterals;

namespace abacolo {

TMemoryForm *MemoryForm = nullptr;

namespace {

constexpr int CardGap = 12;

// Columns of the board by its cards: 6 in three, 8 and more in four.
int columnsFor(int cards)
{
    return cards <= 6 ? 3 : 4;
}

// Cards as large as the stage lets four rows of them be.
QSize cardSizeFor(int cards)
{
    return cards <= 12 ? QSize(200, 160) : QSize(150, 120);
}

} // namespace

TMemoryForm::TMemoryForm(Services &services)
    : ActivityForm(u"MemoryForm"_s, u"memory"_s, MemoryLevels, services)
{
    for (int i = 0; i < MostCards; ++i) {
        auto *card = new StageButton(u"card"_s + QString::number(i + 1), stage);
        card->setFont(uiFont(72, true));
        card->hide();
        onAnswer(card, &QAbstractButton::clicked, [this, i](auto &&...) { cardClick(i); });
        m_cards.at(size_t(i)) = card;
    }
}

QString TMemoryForm::drawQuestion(RandomGenerator &random, int level)
{
    m_board = drawMemoryBoard(random, level);
    // The picture name followed by each card's number in board order, with 个 after pictured cards.
    QString drawn = m_board.picture;
    for (const MemoryCard &card : std::as_const(m_board.cards))
        drawn += (card.numeral ? u" %1"_s : u" %1个"_s).arg(card.number);
    return drawn;
}

void TMemoryForm::showQuestion()
{
    m_picture = m_services.pictures.picture(m_board.picture);
    const int count = int(m_board.cards.size());
    // Resets all per-board state, sized to this board's cards.
    m_up = QList<bool>(count, false);
    m_matched = QList<bool>(count, false);
    m_firstTurned = -1;
    m_turns = 0;
    m_wrongTurns = 0;

    const int columns = columnsFor(count);
    const QSize cardSize = cardSizeFor(count);
    const int rows = (count + columns - 1) / columns;
    // Centres the grid: 8 cards make 4 columns by 2 rows of 200×160, a block 836 pixels wide
    // (4×200 + 3×12).
    const int left = (stage->width() - columns * cardSize.width() - (columns - 1) * CardGap) / 2;
    const int top = (stage->height() - rows * cardSize.height() - (rows - 1) * CardGap) / 2;
    for (int i = 0; i < MostCards; ++i) {
        StageButton *card = m_cards.at(size_t(i));
        // Re-enables cards that were matched and disabled on the previous board.
        card->setEnabled(true);
        if (i >= count) {
            card->hide();
            continue;
        }
        // Card i goes to column i % columns and row i / columns.
        card->setGeometry(QRect(QPoint(left + i % columns * (cardSize.width() + CardGap),
                                       top + i / columns * (cardSize.height() + CardGap)),
                                cardSize));
        turn(i, false);
        card->show();
    }
    ask(u"翻牌，找一样多"_s, u"find_pairs"_s);
}

void TMemoryForm::turn(int i, bool up)
{
    m_up[i] = up;
    StageButton *card = m_cards.at(size_t(i));
    if (!up) {
        card->setFaceColor(StagePalette::CardBack);
        card->setTextColor(Qt::white);
        card->setText(u"?"_s);
        card->setContent({});
        return;
    }
    const MemoryCard &shown = m_board.cards.at(i);
    card->setFaceColor(StagePalette::Paper);
    card->setTextColor(StagePalette::Ink);
    // A face-up card shows either the numeral or the painted group, and the other is cleared, so
    // it never shows both.
    if (shown.numeral) {
        card->setText(QString::number(shown.number));
        card->setContent({});
    } else {
        card->setText(QString());
        // The pixmap and count are captured by value so the painter can draw after this call
        // returns.
        const QPixmap picture = m_picture;
        const int count = shown.number;
        card->setContent([picture, count](QPainter &painter, const QRectF &area) {
            paintCountedGroup(painter, area, picture, count);
        });
    }
}

void TMemoryForm::cardClick(int i)
{
    // Ignores hidden cards and cards already up or matched, so clicking the first card again does
    // not complete a turn.
    if (i >= m_board.cards.size() || m_up.at(i) || m_matched.at(i))
        return;
    turn(i, true);
    if (m_firstTurned < 0) {
        m_firstTurned = i;
        return;
    }
    // The open pair is cleared before it is judged, so the next click starts a new pair whether or
    // not these two match.
    const int first = std::exchange(m_firstTurned, -1);
    ++m_turns;
    if (cardsPair(m_board.cards.at(first), m_board.cards.at(i))) {
        for (const int kept : {first, i}) {
            m_matched[kept] = true;
            m_cards.at(size_t(kept))->setEnabled(false);
        }
        // A pair records no answer; only a cleared board adds a row to the log.
        flagAndCheer();
        if (cleared())
            boardCleared();
        return;
    }
    ++m_wrongTurns;
    m_services.cues.PlayCue(u"vwrong"_s);
    // The clock is held before both cards are turned down again.
    m_services.clock.hold(PauseOnMismatch);
    turn(first, false);
    turn(i, false);
}

bool TMemoryForm::cleared() const
{
    // Cleared when no unmatched card remains.
    return !m_matched.contains(false);
}

void TMemoryForm::boardCleared()
{
    record(u"翻牌配对 %1对"_s.arg(m_board.pairs()), u"翻了%1次"_s.arg(m_turns), true);
    // The level steps by boardWentWell, given the pair count and the turns that did not pair,
    // while the log shows all turns.
    stepLadder(boardWentWell(m_board.pairs(), m_wrongTurns));
    m_services.clock.hold(PauseAfterRight);
    newQuestion();
}

} // namespace abacolo
