/*
 * Runs the addition exercise window: the constructor lays out eleven answer buttons, two picture
 * groups, an answer column and a flag row, and wires every click and timer to the handlers below.
 * Each question is drawn by Button1Click and then Button2Click, in that order, because the second
 * group and the recorded question read the firstCount that the first one sets. An answer goes
 * through judge to RightAnswer or WrongAnswer. Either may fill the answer column through ShowSum
 * and start Timer3, whose one tick draws the next question and stops the timer. FrameAnimation
 * swaps the frames of the pictures of all three columns once a second.
 */
#include "training/addtrain.h"

#include "services/datadirectory.h"
#include "services/pictures.h"
#include "services/services.h"
#include "toolkit/fonts.h"
#include "toolkit/handlers.h"
#include "toolkit/imagebutton.h"
#include "toolkit/panel.h"
#include "toolkit/skin.h"
#include "toolkit/skinframe.h"
#include "toolkit/speedbutton.h"
#include "toolkit/timer.h"
#include "training/flagrow.h"
#include "training/flagshow.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace abacolo {

// Global handle the subtraction window uses to reach WrongAnswer; it has to point at a live
// TForm14 before any wrong subtraction answer is judged.
TForm14 *Form14 = nullptr;

namespace {

using Places = std::array<QPoint, 10>;

// Where places 1 … 10 stand within each column's panel.
constexpr Places FirstGroupPlaces{{
    {32, 24}, {32, 96}, {32, 168}, {32, 240}, {32, 312},
    {120, 24}, {120, 96}, {120, 168}, {120, 240}, {112, 312},
}};
constexpr Places SecondGroupPlaces{{
    {24, 24}, {24, 96}, {24, 168}, {24, 240}, {24, 312},
    {112, 24}, {112, 96}, {112, 168}, {112, 240}, {112, 312},
}};
constexpr Places AnswerPlaces{{
    {40, 24}, {40, 96}, {40, 168}, {40, 240}, {40, 312},
    {120, 24}, {120, 96}, {120, 168}, {128, 240}, {120, 312},
}};

// Each column's internal button: hidden, one pixel high.
constexpr QRect TriggerGeometry(8, 390, 75, 1);

} // namespace

// The FrameAnimation member creates Timer1 and Timer2 and routes their ticks back to Timer1Timer
// and Timer2Timer, which pass the current pictureSet on to tick().
TForm14::TForm14(Services &services)
    : Form(u"Form14"_s, u"数一数有几个"_s, QSize(1015, 733))
    , suiFileTheme1(new FileTheme(this))
    , m_services(services)
    , m_answer(services.clock, services.answers, u"addition"_s)
    , m_animation(this, services.pictures, [this] { Timer1Timer(); }, [this] { Timer2Timer(); })
{
    setStaysOnTop(true);
    setPlacement(Placement::MainWindowCentre);

    // Answer buttons "0" … "10" across the top.
    using Handler = void (TForm14::*)();
    // Index k holds the handler of the button showing k, and each of those handlers calls
    // judge(k).
    const std::array<Handler, 11> answerHandlers{
        &TForm14::SpeedButton1Click, &TForm14::suiButton2Click,  &TForm14::suiButton3Click,
        &TForm14::suiButton4Click,   &TForm14::suiButton5Click,  &TForm14::suiButton6Click,
        &TForm14::suiButton7Click,   &TForm14::suiButton8Click,  &TForm14::suiButton9Click,
        &TForm14::suiButton10Click,  &TForm14::suiButton11Click,
    };
    for (int k = 0; k <= 10; ++k) {
        auto *button = new SpeedButton(u"suiButton"_s + QString::number(k + 1), suiForm1);
        // Buttons step 80 pixels from x = 68, so "0" starts at 68 and "10" at 868; only the "3"
        // button is 81 pixels square.
        const int side = k == 3 ? 81 : 80;
        button->setGeometry(68 + 80 * k, 47, side, side);
        button->setText(QString::number(k));
        button->setFont(songFont(40));
        button->setCaptionColor(Qt::white);
        const Handler handler = answerHandlers.at(size_t(k));
        // The generic lambda swallows the clicked(bool) argument and calls the member handler
        // through its pointer.
        onEvent(button, &QAbstractButton::clicked, this,
                [this, handler](auto &&...) { (this->*handler)(); });
        m_answers.at(size_t(k)) = button;
    }
    // Named aliases of m_answers: suiButtonN is the button that answers N − 1.
    suiButton1 = m_answers[0];
    suiButton2 = m_answers[1];
    suiButton3 = m_answers[2];
    suiButton4 = m_answers[3];
    suiButton5 = m_answers[4];
    suiButton6 = m_answers[5];
    suiButton7 = m_answers[6];
    suiButton8 = m_answers[7];
    suiButton9 = m_answers[8];
    suiButton10 = m_answers[9];
    suiButton11 = m_answers[10];

    Label1 = makeLabel(u"Label1"_s, u"+"_s, suiForm1, QPoint(338, 299), uiFont(53, true),
                       Qt::white);
    Label2 = makeLabel(u"Label2"_s, u"="_s, suiForm1, QPoint(656, 307), uiFont(53, true),
                       Qt::white);

    // The three columns: first group, second group, answer.
    Panel2 = makeGroupPanel(u"Panel2"_s, suiForm1, QPoint(80, 155));
    m_first = makePicturePlaces(Panel2, 10, FirstGroupPlaces);
    // Clicking this hidden trigger draws a new first group through Button1Click; Button2 does the
    // same for the second group, while Button3 gets no handler.
    Button1 = makeTrigger(u"Button1"_s, u"Button1"_s, Panel2, TriggerGeometry);
    onEvent(Button1, &QAbstractButton::clicked, this, [this](auto &&...) { Button1Click(); });

    Panel1 = makeGroupPanel(u"Panel1"_s, suiForm1, QPoint(400, 155));
    m_second = makePicturePlaces(Panel1, 20, SecondGroupPlaces);
    Button2 = makeTrigger(u"Button2"_s, u"0"_s, Panel1, TriggerGeometry);
    onEvent(Button2, &QAbstractButton::clicked, this, [this](auto &&...) { Button2Click(); });

    Panel3 = makeGroupPanel(u"Panel3"_s, suiForm1, QPoint(720, 155));
    // RightAnswer clears these numbers before ShowSum writes them back one at a time.
    m_sum = makePicturePlaces(Panel3, 30, AnswerPlaces);
    Button3 = makeTrigger(u"Button3"_s, u"Button3"_s, Panel3, TriggerGeometry);
    // The answer pictures carry their numbers from the start.
    for (int place = 1; place <= 10; ++place)
        m_sum.at(size_t(place - 1))->setText(QString::number(place));

    // The public names run against place order: place 1 of the first group is suiImageButton10 and
    // place 10 is suiImageButton1, and likewise 20 … 11 and 30 … 21 for the other columns.
    suiImageButton10 = m_first[0];
    suiImageButton9 = m_first[1];
    suiImageButton8 = m_first[2];
    suiImageButton7 = m_first[3];
    suiImageButton6 = m_first[4];
    suiImageButton5 = m_first[5];
    suiImageButton4 = m_first[6];
    suiImageButton3 = m_first[7];
    suiImageButton2 = m_first[8];
    suiImageButton1 = m_first[9];
    suiImageButton20 = m_second[0];
    suiImageButton19 = m_second[1];
    suiImageButton18 = m_second[2];
    suiImageButton17 = m_second[3];
    suiImageButton16 = m_second[4];
    suiImageButton15 = m_second[5];
    suiImageButton14 = m_second[6];
    suiImageButton13 = m_second[7];
    suiImageButton12 = m_second[8];
    suiImageButton11 = m_second[9];
    suiImageButton30 = m_sum[0];
    suiImageButton29 = m_sum[1];
    suiImageButton28 = m_sum[2];
    suiImageButton27 = m_sum[3];
    suiImageButton26 = m_sum[4];
    suiImageButton25 = m_sum[5];
    suiImageButton24 = m_sum[6];
    suiImageButton23 = m_sum[7];
    suiImageButton22 = m_sum[8];
    suiImageButton21 = m_sum[9];

    // The flag row.
    m_flagRow = new FlagRow(u"Panel4"_s, suiForm1, QPoint(120, 568), 31, 7);
    // Panel4 and suiImageButton31 … 40 alias the flag row and its flags 1 … 10; only flag 1 gets a
    // click handler.
    Panel4 = m_flagRow;
    suiImageButton31 = m_flagRow->flag(1);
    suiImageButton32 = m_flagRow->flag(2);
    suiImageButton33 = m_flagRow->flag(3);
    suiImageButton34 = m_flagRow->flag(4);
    suiImageButton35 = m_flagRow->flag(5);
    suiImageButton36 = m_flagRow->flag(6);
    suiImageButton37 = m_flagRow->flag(7);
    suiImageButton38 = m_flagRow->flag(8);
    suiImageButton39 = m_flagRow->flag(9);
    suiImageButton40 = m_flagRow->flag(10);
    onEvent(suiImageButton31, &QAbstractButton::clicked, this,
            [this](auto &&...) { suiImageButton31Click(); });

    // The animation runs from creation on, also while the window is hidden; the third timer
    // waits a second between an answer shown and the next addition.
    Timer1 = m_animation.timer1();
    Timer2 = m_animation.timer2();
    // The answer column is animated as well, so its pictures already show the current frame when
    // ShowSum reveals them.
    for (const PicturePlaces *column : {&m_first, &m_second, &m_sum})
        m_animation.animate(*column);
    // The false leaves Timer3 stopped until an answer enables it.
    Timer3 = new Timer(u"Timer3"_s, this, 1000, false);
    Timer3->setOnTimer([this] { Timer3Timer(); });

    FormCreate();
}

void TForm14::FormCreate()
{
    // The designed geometry is kept (not maximised): the window covers the 1024 × 768 screen
    // but for its frame, with every control where the layout puts it.
    resize(width(), 768);
    suiFileTheme1->setThemeFile(DataDirectory() + u"/skin/diamond.ssk"_s);
}

ImageButton *TForm14::flag(int n) const
{
    return m_flagRow->flag(n);
}

void TForm14::FormShow()
{
    // Activation comes some time after the window is mapped: drawn only then, the addition
    // last seen would show meanwhile.
    m_askedOnShow = false;
    // FormActivate sees the flag cleared and draws at once; setting it afterwards makes the
    // activation that follows this show return without drawing a second question.
    FormActivate();
    m_askedOnShow = true;
}

void TForm14::FormActivate()
{
    // std::exchange tests and clears the flag in one step, so it suppresses only one activation.
    if (std::exchange(m_askedOnShow, false))
        return;
    // Button1Click must come first: Button2Click reads the firstCount it has just set.
    Button1Click();
    Button2Click();
    suiForm1->setColor(Qt::black);
}

void TForm14::Button1Click()
{
    // Showing zero places hides the answer column before the new question appears.
    showFirstPlaces(m_sum, 0);
    drawFirstGroup(m_services, m_first, firstCount, pictureSet);
    // The new pictureSet shows in the current frame right away.
    m_animation.showSet(pictureSet);
}

void TForm14::Button2Click()
{
    drawSecondGroup(m_services, m_second, firstCount, secondCount);
    // Records the question as text, e.g. "3+4" for firstCount 3 and secondCount 4.
    m_answer.asked(QString::number(firstCount) + u'+' + QString::number(secondCount));
}

void TForm14::judge(int number)
{
    // For 3 + 4 only the "7" button is right; every other value goes to WrongAnswer.
    const bool right = number == firstCount + secondCount;
    m_answer.given(QString::number(number), right);
    if (right)
        RightAnswer();
    else
        WrongAnswer();
}

void TForm14::ShowSum()
{
    // Before the first question firstCount is -1 and secondCount 0, so the sum is -1 and the early
    // return applies.
    const int sum = firstCount + secondCount;
    // Nothing to show for 0, nor before the first addition.
    if (sum <= 0)
        return;
    showFirstPlaces(m_sum, sum);
    // Each number is painted at once and followed by a 500 ms hold, so a sum of 4 numbers its
    // pictures over about two seconds.
    for (int place = 1; place <= sum; ++place) {
        ImageButton *picture = m_sum.at(size_t(place - 1));
        picture->setText(QString::number(place));
        picture->repaint();
        m_services.clock.hold(500);
    }
}

void TForm14::RightAnswer()
{
    // flagCount and flagSet are handed to the flag row, which adds one flag.
    m_flagRow->addFlag(flagCount, flagSet, m_services.pictures);
    m_services.counters.IncrementCounter(u"num"_s);
    m_services.cues.PlayCue(u"vright"_s);
    m_answer.report();
    // Clearing every text first lets ShowSum reveal the numbers one by one instead of showing all
    // ten.
    for (ImageButton *picture : m_sum)
        picture->setText(QString());
    ShowSum();
    // A second click within the pause does not lengthen it.
    Timer3->setEnabled(true);
}

void TForm14::WrongAnswer()
{
    // Counted first: if the counter fails, the answer neither sounds nor counts as wrong.
    m_services.counters.IncrementCounter(u"num"_s);
    m_services.cues.PlayCue(u"vwrong"_s);
    m_answer.report();
    // Counted over the whole run: every third wrong answer shows the answer.
    if (++wrongCount < 3)
        return;
    // Counts 1 and 2 return early; the third shows the sum, restarts the count at 0 and lets the
    // pause bring a new question.
    ShowSum();
    wrongCount = 0;
    Timer3->setEnabled(true);
}

void TForm14::Timer1Timer()
{
    // Frame 1 of the current pictureSet; tick then hands over to Timer2.
    m_animation.tick(1, pictureSet);
}

void TForm14::Timer2Timer()
{
    m_animation.tick(2, pictureSet);
}

void TForm14::Timer3Timer()
{
    // Runs once per enabled pause: a new question in the required order, then Timer3 stops itself.
    Button1Click();
    Button2Click();
    Timer3->setEnabled(false);
}

void TForm14::suiImageButton31Click()
{
    // Opens Form13 modally; only flag 1 is wired to this.
    Form13->ShowModal();
}

} // namespace abacolo
