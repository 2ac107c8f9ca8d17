#pragma once

#include "activities/activityform.h"
#include "activities/memoryrules.h"

#include <array>

namespace abacolo {

class StageButton;

// The memory game "智力游戏": face-down cards, each numeral paired with a card of that many
// pictures; the child turns two at a time and keeps the pairs that match: a match earns a
// flag, two cards that do not pair turn back after a moment. Turning cards that do not pair is
// how the game is played, not a wrong answer: the answer log has one row per cleared board,
// with how many times two cards were turned, and no pair is ever turned up for the child.
// A cleared board brings the next one.
class TMemoryForm : public ActivityForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMemoryForm)

public:
    explicit TMemoryForm(Services &services);

    static constexpr int MostCards = 16;
    // How long two cards that do not pair stay up.
    static constexpr int PauseOnMismatch = 1200;

    const MemoryBoard &board() const { return m_board; }
    StageButton *card(int i) const { return m_cards.at(size_t(i)); }
    bool faceUp(int i) const { return m_up.at(i); }
    bool matched(int i) const { return m_matched.at(i); }

    void cardClick(int i);

protected:
    QString drawQuestion(RandomGenerator &random, int level) override;
    void showQuestion() override;

private:
    void turn(int i, bool up);
    bool cleared() const;
    void boardCleared();

    MemoryBoard m_board;
    std::array<StageButton *, MostCards> m_cards{};
    QList<bool> m_up;
    QList<bool> m_matched;
    int m_firstTurned = -1;
    int m_turns = 0;       // two cards turned up, matching or not
    int m_wrongTurns = 0;
    QPixmap m_picture;
};

extern TMemoryForm *MemoryForm;

} // namespace abacolo
