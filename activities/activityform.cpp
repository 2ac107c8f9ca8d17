/*
 * Builds the activity window's fixed layout and runs the question cycle and answer sequences that
 * every activity shares. newQuestion draws through the subclass's drawQuestion until the result
 * differs from m_lastQuestion, then calls showQuestion, which in the shown activities ends in
 * ask(). ask() resets the wrong-try count and starts the answer timer. answered() logs through
 * record() and then takes rewardAndMoveOn or countWrong; both step the ladder first, and both end
 * in the virtual moveOn.
 */
#include "activities/activityform.h"

#include "activities/stagepalette.h"
#include "services/activitycatalog.h"
#include "services/answerlog.h"
#include "services/datadirectory.h"
#include "services/random.h"
#include "services/services.h"
#include "toolkit/controlsheet.h"
#include "toolkit/fonts.h"
#include "toolkit/handlers.h"
#include "toolkit/imagebutton.h"
#include "toolkit/panel.h"
#include "toolkit/skin.h"
#include "toolkit/skinframe.h"
#include "training/flagrow.h"
#include "training/flagshow.h"

#include <QLabel>


using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

// The window's client area, as the trainings'.
constexpr QSize ClientSize(1018, 733);

// Draws before a question other than the one just asked is taken anyway (a level that has
// a single question).
constexpr int DrawsForANewQuestion = 20;

} // namespace

ActivityForm::ActivityForm(const QString &instanceName, const QString &activity, int highestLevel,
                           Services &services)
    : Form(instanceName, activityName(activity), ClientSize)
    , suiFileTheme1(new FileTheme(this))
    , m_services(services)
    , m_activity(activity)
    , m_ladder(highestLevel)
{
    // Once for the run; the activity's name keeps windows made in one second apart.
    m_random.seed(services.clock.secondsNow() + qHash(activity));
    setStaysOnTop(true);
    setPlacement(Placement::MainWindowCentre);
    suiForm1->setColor(Qt::black);

    requestLabel = new QLabel(suiForm1);
    requestLabel->setObjectName(u"requestLabel"_s);
    requestLabel->setGeometry(150, 36, 718, 64);
    requestLabel->setAlignment(Qt::AlignCenter);
    requestLabel->setFont(uiFont(40, true));
    setControlStyleSheet(requestLabel, u"color: white; background: transparent;"_s);

    starsLabel = new QLabel(suiForm1);
    starsLabel->setObjectName(u"starsLabel"_s);
    starsLabel->setGeometry(870, 44, 136, 40);
    starsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    starsLabel->setFont(uiFont(26));
    setControlStyleSheet(starsLabel, u"color: %1; background: transparent;"_s.arg(StagePalette::Mark.name()));

    stage = new Panel(u"stage"_s, suiForm1, Qt::black);
    // Inset 3 px on each side, so 1012 wide, running from y 104 down to 640; the flag row below
    // starts at 650.
    stage->setGeometry(3, 104, ClientSize.width() - 6, 536);

    flagRow = new FlagRow(u"flagRow"_s, suiForm1, QPoint(152, 650), 1, 1);
    // Only the first flag is wired; its click opens Form13 through flagClick.
    onEvent(flagRow->flag(1), &QAbstractButton::clicked, this, [this](auto &&...) { flagClick(); });

    suiFileTheme1->setThemeFile(DataDirectory() + u"/skin/diamond.ssk"_s);
    suiForm1->setColor(Qt::black);
    showStars();
}

ImageButton *ActivityForm::flag(int n) const
{
    return flagRow->flag(n);
}

void ActivityForm::openFromTopic()
{
    // A window that is shown asks its question as it shows.
    if (isVisible())
        newQuestion();
    Show();
}

void ActivityForm::FormShow()
{
    // Asked as the window shows, not when it becomes active: activation comes some time after
    // the window is mapped, and the stage would show the question before meanwhile.
    newQuestion();
}

void ActivityForm::flagClick()
{
    Form13->ShowModal();
}

void ActivityForm::newQuestion()
{
    QString drawn;
    // Up to 20 draws look for a question unlike the last one. If every draw repeats it, as on a
    // level with one question, the 20th is kept.
    for (int draw = 0; draw < DrawsForANewQuestion; ++draw) {
        drawn = drawQuestion(m_random, m_ladder.level());
        if (drawn != m_lastQuestion)
            break;
    }
    m_lastQuestion = drawn;
    showQuestion();
}

void ActivityForm::ask(const QString &request, const QString &clip)
{
    // Counted per request: every ask(), including a further step of the same question, starts
    // again from zero.
    m_wrongTries = 0;
    m_request = request;
    requestLabel->setText(request);
    m_services.cues.PlayCue(clip);
    // The start time for record(): an answer given 3400 ms after this is logged as taking 3400 ms.
    m_askedAt = m_services.clock.elapsedMs();
}

void ActivityForm::answered(const QString &question, const QString &given, bool right)
{
    record(question, given, right);
    if (right)
        rewardAndMoveOn();
    else
        countWrong();
}

void ActivityForm::record(const QString &question, const QString &given, bool right)
{
    // Each entry holds the activity key, the question and given text, whether it was right, and
    // the milliseconds since ask() set m_askedAt.
    m_services.answers.record(
        {m_activity, question, given, right, m_services.clock.elapsedMs() - m_askedAt});
}

void ActivityForm::rewardAndMoveOn()
{
    // The ladder moves before moveOn, so the next question is drawn at the level just reached.
    stepLadder(true);
    flagAndCheer();
    m_services.clock.hold(PauseAfterRight);
    moveOn();
}

void ActivityForm::countWrong()
{
    stepLadder(false);
    // Before the third wrong try nothing else happens, and the same question stays on the stage.
    if (!wrongCueShowsAnswer())
        return;
    showAnswerMarked();
    m_services.clock.hold(PauseAfterAnswerShown);
    moveOn();
}

void ActivityForm::showAnswerMarked()
{
    showAnswer();
    // Written after showAnswer, so the label keeps these words until the next ask() writes a
    // request.
    requestLabel->setText(AnswerShownText);
}

void ActivityForm::moveOn()
{
    newQuestion();
}

void ActivityForm::flagAndCheer()
{
    flagRow->addFlag(flagCount, flagSet, m_services.pictures);
    m_services.cues.PlayCue(u"vright"_s);
}

bool ActivityForm::wrongCueShowsAnswer()
{
    m_services.cues.PlayCue(u"vwrong"_s);
    // Pre-increment: the first wrong try counts 1, so with TriesBeforeAnswer at 3 the cue that
    // returns true is the third.
    return ++m_wrongTries == TriesBeforeAnswer;
}

void ActivityForm::stepLadder(bool right)
{
    if (right)
        m_ladder.right();
    else
        m_ladder.wrong();
    showStars();
}

void ActivityForm::showStars()
{
    // Filled stars for the level and hollow ones for the rest up to the highest: level 2 of 5
    // shows two filled and three hollow.
    starsLabel->setText(QString(level(), QChar(0x2605)) +
                        QString(m_ladder.highest() - level(), QChar(0x2606)));
    starsLabel->setToolTip(u"第 %1 级"_s.arg(level()));
}

} // namespace abacolo
