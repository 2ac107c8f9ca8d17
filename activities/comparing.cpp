/*
 * Builds the comparing activity: two large group buttons left and right, with a column of three
 * sign buttons between them. drawQuestion stores a ComparingQuestion. showQuestion fills each side
 * with a painted group of pictures or with a number, and decides which buttons take clicks: the
 * groups when pickTheMore is set, the signs otherwise. groupClick and signClick ignore clicks of
 * the wrong kind, mark a right answer and report it through answered. showAnswer marks the greater
 * group or the right sign.
 */
#include "activities/comparing.h"

#include "activities/countedthings.h"
#include "activities/stagebutton.h"
#include "services/pictures.h"
#include "services/services.h"
#include "toolkit/fonts.h"
#include "toolkit/handlers.h"
#include "toolkit/panel.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace abacolo {

TComparingForm *ComparingForm = nullptr;

namespace {

// The groups stand left and right, the signs in a column between them.
const QRect LeftGroupPlace(40, 50, 400, 380);
// The groups end at 440 and start at 578, and the 100-wide signs at 459 leave 19 pixels on each
// side (459 − 440, 578 − 559).
const QRect RightGroupPlace(578, 50, 400, 380);
constexpr int SignSide = 100;
constexpr int SignLeft = 459;
// Tops of 70, 190 and 310 with sides of 100 leave 20-pixel gaps.
constexpr std::array<int, 3> SignTops{70, 190, 310};

} // namespace

TComparingForm::TComparingForm(Services &services)
    : ActivityForm(u"ComparingForm"_s, u"comparing"_s, ComparingLevels, services)
    , leftGroup(new StageButton(u"leftGroup"_s, stage))
    , rightGroup(new StageButton(u"rightGroup"_s, stage))
{
    leftGroup->setGeometry(LeftGroupPlace);
    rightGroup->setGeometry(RightGroupPlace);
    for (StageButton *side : {leftGroup, rightGroup}) {
        // The large font is for the numbers written on the groups when they show no pictures.
        side->setFont(uiFont(150, true));
    }
    onAnswer(leftGroup, &QAbstractButton::clicked, [this](auto &&...) { groupClick(true); });
    onAnswer(rightGroup, &QAbstractButton::clicked, [this](auto &&...) { groupClick(false); });

    for (const Relation relation : {Relation::Greater, Relation::Less, Relation::Equal}) {
        auto *sign = new StageButton(u"sign"_s + relationSign(relation), stage);
        // SignTops and m_signs are indexed by the relation's underlying value, so each of these
        // relations must have a value from 0 to 2; at() throws otherwise.
        sign->setGeometry(SignLeft, SignTops.at(size_t(relation)), SignSide, SignSide);
        sign->setText(relationSign(relation));
        sign->setFont(uiFont(64, true));
        onAnswer(sign, &QAbstractButton::clicked, [this, relation](auto &&...) { signClick(relation); });
        m_signs.at(size_t(relation)) = sign;
    }
}

QString TComparingForm::drawQuestion(RandomGenerator &random, int level)
{
    m_question = drawComparingQuestion(random, level);
    return questionText();
}

void TComparingForm::showQuestion()
{
    showSide(leftGroup, m_question.left);
    showSide(rightGroup, m_question.right);
    for (StageButton *sign : m_signs) {
        sign->setMarked(false);
        sign->setVisible(!m_question.pickTheMore);
    }
    // Only the first level's groups are buttons; later the signs are.
    leftGroup->setAttribute(Qt::WA_TransparentForMouseEvents, !m_question.pickTheMore);
    // While the signs are in use, clicks pass through the groups, so the groups cannot be
    // answered.
    rightGroup->setAttribute(Qt::WA_TransparentForMouseEvents, !m_question.pickTheMore);
    leftGroup->setCursor(m_question.pickTheMore ? Qt::PointingHandCursor : Qt::ArrowCursor);
    rightGroup->setCursor(m_question.pickTheMore ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_question.pickTheMore)
        ask(u"哪边多？"_s, u"which_more"_s);
    else
        ask(u"比一比，选符号"_s, u"choose_sign"_s);
}

void TComparingForm::showSide(StageButton *side, int amount)
{
    side->setMarked(false);
    if (m_question.pictures) {
        side->setText(QString());
        const QPixmap picture = m_services.pictures.picture(m_question.picture);
        // picture and amount are captured by value, so the content still paints after this method
        // returns.
        side->setContent([picture, amount](QPainter &painter, const QRectF &area) {
            paintCountedGroup(painter, area, picture, amount);
        });
    } else {
        // The content is emptied before the number is written, so pictures of an earlier question
        // do not stay on the side.
        side->setContent({});
        side->setText(QString::number(amount));
    }
}

QString TComparingForm::questionText() const
{
    // The ring stands where the sign goes: 7 and 5 give "7 ○ 5".
    return u"%1 ○ %2"_s.arg(m_question.left).arg(m_question.right);
}

void TComparingForm::groupClick(bool leftSide)
{
    if (!m_question.pickTheMore)
        return;
    // A click is right when the clicked side is the larger one: for 7 on the left and 5 on the
    // right, a left click gives true == true.
    const bool right = leftSide == (m_question.left > m_question.right);
    if (right)
        (leftSide ? leftGroup : rightGroup)->setMarked(true);
    answered(u"哪边多：%1 和 %2"_s.arg(m_question.left).arg(m_question.right),
             leftSide ? u"左边"_s : u"右边"_s, right);
}

void TComparingForm::signClick(Relation relation)
{
    if (m_question.pickTheMore)
        return;
    // The relation is judged by the question's own answer(), not by comparing here.
    const bool right = relation == m_question.answer();
    if (right)
        signButton(relation)->setMarked(true);
    answered(questionText(), relationSign(relation), right);
}

void TComparingForm::showAnswer()
{
    if (m_question.pickTheMore)
        (m_question.left > m_question.right ? leftGroup : rightGroup)->setMark(StageMark::Shown);
    else
        signButton(m_question.answer())->setMark(StageMark::Shown);
}

} // namespace abacolo
