/*
 * Builds the clock activity's stage: a clock face, with a column of three answer buttons to its
 * right and a done button in that column's middle slot. drawQuestion stores a ClockQuestion, and
 * showQuestion then sets the stage up for reading or for setting the hands. choiceClick and
 * doneClick each ignore clicks of the other kind of question, mark a right answer and report
 * through answered. showAnswer marks the right choice, or turns the hands to the right time and
 * rings them.
 */
#include "activities/clock.h"

#include "activities/clockface.h"
#include "activities/stagebutton.h"
#include "activities/stagepalette.h"
#include "toolkit/fonts.h"
#include "toolkit/handlers.h"
#include "toolkit/panel.h"

using namespace Qt::StringLiterals;

namespace abacolo {

// Starts null; nothing in this file assigns it.
TClockForm *ClockForm = nullptr;

namespace {
const QRect FacePlace(90, 40, 450, 450);
constexpr int ChoiceLeft = 640;
// With buttons 120 high, tops of 50, 205 and 360 leave 35-pixel gaps between them (50 + 120 = 170,
// then 205).
constexpr std::array<int, 3> ChoiceTops{50, 205, 360};
const QSize ChoiceSize(280, 120);
} // namespace

TClockForm::TClockForm(Services &services)
    : ActivityForm(u"ClockForm"_s, u"clock"_s, ClockLevels, services)
    , clockFace(new ClockFace(u"clockFace"_s, stage))
    , doneButton(new StageButton(u"doneButton"_s, stage))
{
    clockFace->setGeometry(FacePlace);
    for (int i = 0; i < 3; ++i) {
        auto *choice = new StageButton(u"choice"_s + QString::number(i + 1), stage);
        choice->setGeometry(QRect(QPoint(ChoiceLeft, ChoiceTops.at(size_t(i))), ChoiceSize));
        choice->setFont(uiFont(56, true));
        // i is captured by value, so each button reports its own index 0, 1 or 2.
        onAnswer(choice, &QAbstractButton::clicked, [this, i](auto &&...) { choiceClick(i); });
        m_choices.at(size_t(i)) = choice;
    }
    // The done button shares the middle choice's place; showQuestion never shows both kinds at
    // once, so they do not overlap on screen.
    doneButton->setGeometry(QRect(QPoint(ChoiceLeft, ChoiceTops[1]), ChoiceSize));
    doneButton->setText(u"好了"_s);
    doneButton->setFont(uiFont(56, true));
    doneButton->setFaceColor(StagePalette::DoneFace);
    onAnswer(doneButton, &QAbstractButton::clicked, [this](auto &&...) { doneClick(); });
}

QString TClockForm::drawQuestion(RandomGenerator &random, int level)
{
    m_question = drawClockQuestion(random, level);
    return (m_question.setHands ? u"拨到 "_s : u"认识时间 "_s) + m_question.time.written();
}

void TClockForm::showQuestion()
{
    const bool setting = m_question.setHands;
    // A setting question starts at twelve, a time drawClockQuestion never draws for setting, so
    // the hands never start already right.
    clockFace->setTime(setting ? 0 : m_question.time.sinceTwelve());
    clockFace->setMark(StageMark::None);
    clockFace->setSettable(setting);
    doneButton->setVisible(setting);
    // Marks from the previous question are cleared before the new one is shown.
    doneButton->setMarked(false);
    for (int i = 0; i < 3; ++i) {
        StageButton *choice = m_choices.at(size_t(i));
        choice->setMarked(false);
        choice->setVisible(!setting);
        if (!setting)
            choice->setText(m_question.choices.at(i).spoken());
    }
    if (setting)
        ask(u"拨到"_s + m_question.time.spoken(), m_question.time.setClip());
    else
        ask(u"现在几点？"_s, u"what_time"_s);
}

void TClockForm::choiceClick(int i)
{
    if (m_question.setHands)
        return;
    const bool right = i == m_question.answerIndex();
    if (right)
        m_choices.at(size_t(i))->setMarked(true);
    answered(u"认识时间 "_s + m_question.time.written(), m_question.choices.at(i).spoken(), right);
}

void TClockForm::doneClick()
{
    if (!m_question.setHands)
        return;
    // fromSinceTwelve maps 0 to hour 12, so e.g. 150 minutes reads back as 2:30 and compares equal
    // to the question's time.
    const ClockTime shown = ClockTime::fromSinceTwelve(clockFace->time());
    const bool right = shown == m_question.time;
    if (right)
        doneButton->setMarked(true);
    answered(u"拨到 "_s + m_question.time.written(), shown.spoken(), right);
}

void TClockForm::showAnswer()
{
    if (m_question.setHands) {
        clockFace->setTime(m_question.time.sinceTwelve());
        clockFace->setMark(StageMark::Shown);
    } else {
        m_choices.at(size_t(m_question.answerIndex()))->setMark(StageMark::Shown);
    }
}

} // namespace abacolo
