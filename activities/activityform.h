#pragma once

#include "activities/levels.h"
#include "services/random.h"
#include "toolkit/form.h"
#include "toolkit/handlers.h"

class QLabel;

namespace abacolo {

class FileTheme;
class FlagRow;
class ImageButton;
class Panel;
struct Services;

// What every activity window shares: the request written above a black stage and spoken when
// a question appears, the level as stars in the top corner, the flag row at the foot whose
// first flag opens the flag window, and the answer sequences. A right answer plays "vright",
// adds a flag and moves on after a short pause; a wrong one plays "vwrong" and the question
// stays, but the third wrong try at a question shows its answer, marked as shown, and moves
// on. Every answer goes to the answer log, timed from the question's appearance.
//
// The questions come from a generator seeded once, when the window is made, and a question is
// never the one just asked. What the child does during a pause reaches the window only after
// it, when the next question stands in its place: it answers nothing and is dropped.
class ActivityForm : public Form
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActivityForm)

public:
    // `activity` is the answer log's key of the activity; its caption is the activity's name.
    ActivityForm(const QString &instanceName, const QString &activity, int highestLevel,
                 Services &services);

    QLabel *requestLabel;
    QLabel *starsLabel;
    Panel *stage;      // where the question stands
    FlagRow *flagRow;
    FileTheme *suiFileTheme1;

    int flagCount = 0;
    int flagSet = 0;

    int level() const { return m_ladder.level(); }
    QString request() const { return m_request; }
    ImageButton *flag(int n) const;

    // Brings the window up from its topic with a new question, also when it is open already.
    // Going to another window and back keeps the question.
    void openFromTopic();

    // Event handlers.
    void FormShow() override;     // a new question, before the window is first painted
    void flagClick();             // the first flag: the flag window, modally

    // Draws a new question of the current level.
    void newQuestion();

    // The pauses of the answer sequences; the praise ("vright", 1.8 s) ends before the next
    // request starts.
    static constexpr int PauseAfterRight = 2000;
    static constexpr int PauseAfterAnswerShown = 2500;
    // The wrong try at a question that shows its answer.
    static constexpr int TriesBeforeAnswer = 3;
    // Written over the stage while an answer is shown.
    static inline const QString AnswerShownText = QStringLiteral("答案在这里");

protected:
    // Draws a question of `level` into the window's state without showing it, and returns
    // what tells it from other questions (the request and what it asks about).
    virtual QString drawQuestion(RandomGenerator &random, int level) = 0;
    // Shows the question drawn last on the stage and asks it.
    virtual void showQuestion() = 0;
    // Shows the right answer of the question on the stage, marked as shown. An activity whose
    // questions end only by the child's own doing (memory pairs) never shows one.
    virtual void showAnswer() {}

    // Connects what the child does on the stage to its handler, dropping what came during a
    // pause of the window's answer sequences.
    template<typename Sender, typename Signal, typename Handler>
    void onAnswer(const Sender *sender, Signal signal, Handler handler)
    {
        onEvent(sender, signal, this, [handler](auto &&...args) {
            if (!HandlerGate::handlingHeldInput())
                handler(args...);
        });
    }

    // Writes the request above the stage, speaks its clip and starts timing the answer.
    void ask(const QString &request, const QString &clip);
    // Records the answer, then runs the right or the wrong answer's sequence.
    void answered(const QString &question, const QString &given, bool right);
    // The parts of answered(), for an activity whose answers do not all end its question.
    void record(const QString &question, const QString &given, bool right);
    void rewardAndMoveOn();        // ladder up a step, flag, "vright", pause, move on
    void countWrong();             // ladder down a step, "vwrong"; the third try: the answer
    void stepLadder(bool right);
    void flagAndCheer();           // one more flag and "vright"
    bool wrongCueShowsAnswer();    // "vwrong"; true at the question's third wrong try
    void showAnswerMarked();       // the answer on the stage, and the words that say so
    // What follows a right answer, or an answer shown: a new question, unless the activity
    // asks more about the same one.
    virtual void moveOn();

    Services &m_services;

private:
    void showStars();

    QString m_activity;
    LevelLadder m_ladder;
    RandomGenerator m_random;
    QString m_lastQuestion;
    int m_wrongTries = 0;          // at the question on the stage
    QString m_request;
    qint64 m_askedAt = 0;
};

} // namespace abacolo
