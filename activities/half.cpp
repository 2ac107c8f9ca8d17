/*
 * Runs the half activity in one of two modes chosen by the drawn question: moving fruit between
 * two plates, or picking a cut line in a CutView. In fruit mode, m_onEmptyPlate holds one flag per
 * fruit in play, and it is the only record of where fruit lies. Drops and showAnswer change the
 * flags, and arrangePlates then places every piece from the flags alone. doneClick checks the
 * count on the second plate with isHalf, and lineClick checks the clicked line with halves(). Each
 * handler returns at once when the question is of the other mode.
 */
#include "activities/half.h"

#include "activities/cutview.h"
#include "activities/draggable.h"
#include "activities/stagebutton.h"
#include "activities/stagepalette.h"
#include "services/pictures.h"
#include "services/services.h"
#include "toolkit/fonts.h"
#include "toolkit/handlers.h"
#include "toolkit/panel.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace abacolo {

THalfForm *HalfForm = nullptr;

namespace {

// The plates are the same size, side by side, with a 52-pixel gap (40+440+52 = 532).
const QRect FullPlatePlace(40, 30, 440, 330);
const QRect EmptyPlatePlace(532, 30, 440, 330);
constexpr int FruitSide = 80;
// A cell 10 pixels wider than a fruit leaves a gap between neighbours.
constexpr int FruitCell = 90;
constexpr int FruitPerRow = 4;

// A round white plate with a rim.
class Plate : public QWidget
{
public:
    Plate(const QString &name, QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(name);
    }

    void setMark(StageMark mark)
    {
        m_mark = mark;
        update();
    }
    StageMark mark() const { return m_mark; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The same inset rectangle is used for the mark ring below, so a marked plate shows a
        // coloured rim over the grey one.
        const QRectF plate = QRectF(rect()).adjusted(4, 4, -4, -4);
        painter.setPen(QPen(QColor(200, 200, 210), 6));
        painter.setBrush(QColor(245, 245, 250));
        painter.drawEllipse(plate);
        painter.setPen(QPen(QColor(220, 220, 228), 3));
        painter.setBrush(Qt::NoBrush);
        // The inner ring is inset 40 pixels across and 30 down.
        painter.drawEllipse(plate.adjusted(40, 30, -40, -30));
        if (m_mark != StageMark::None) {
            painter.setPen(stageMarkPen(m_mark, 6));
            painter.drawEllipse(QRectF(rect()).adjusted(4, 4, -4, -4));
        }
    }

private:
    StageMark m_mark = StageMark::None;
};

// Places `count` things on a plate in rows of four, centred.
QList<QPoint> plateSlots(const QRect &plate, int count)
{
    // Gives centres, not corners. For 6 fruit on FullPlatePlace, whose centre is (259, 194): there
    // are 2 rows; row 0 holds 4 at x 124, 214, 304, 394 with y 149; row 1 holds 2 at x 214 and 304
    // with y 239. A count of 0 gives an empty list.
    QList<QPoint> slots;
    // Rounds up, so a part row still counts as a row.
    const int rows = (count + FruitPerRow - 1) / FruitPerRow;
    for (int i = 0; i < count; ++i) {
        const int row = i / FruitPerRow;
        // The last row may be short, and it is centred on its own.
        const int inRow = std::min(FruitPerRow, count - row * FruitPerRow);
        const int x = plate.center().x() - inRow * FruitCell / 2 + (i % FruitPerRow) * FruitCell
                      + FruitCell / 2;
        const int y = plate.center().y() - rows * FruitCell / 2 + row * FruitCell + FruitCell / 2;
        slots.append(QPoint(x, y));
    }
    return slots;
}

} // namespace

THalfForm::THalfForm(Services &services)
    : ActivityForm(u"HalfForm"_s, u"half"_s, HalfLevels, services)
    , fullPlate(new Plate(u"fullPlate"_s, stage))
    , emptyPlate(new Plate(u"emptyPlate"_s, stage))
    , doneButton(new StageButton(u"doneButton"_s, stage))
    , cutView(new CutView(u"cutView"_s, stage))
{
    fullPlate->setGeometry(FullPlatePlace);
    emptyPlate->setGeometry(EmptyPlatePlace);
    doneButton->setGeometry(406, 390, 200, 110);
    doneButton->setText(u"好了"_s);
    doneButton->setFont(uiFont(56, true));
    doneButton->setFaceColor(StagePalette::DoneFace);
    onAnswer(doneButton, &QAbstractButton::clicked, [this](auto &&...) { doneClick(); });
    cutView->setGeometry(266, 20, 480, 480);
    onAnswer(cutView, &CutView::lineClicked, [this](int line) { lineClick(line); });
    // All MostFruit pieces are made once and hidden; a question shows only the first
    // m_question.fruit of them.
    for (int i = 0; i < MostFruit; ++i) {
        auto *piece = new Draggable(u"fruit"_s + QString::number(i + 1), stage);
        piece->resize(FruitSide, FruitSide);
        piece->hide();
        // Each piece reports its own index with the centre where it was let go.
        onEvent(piece, &Draggable::dropped, this, [this, i](QPoint centre) {
            // Let go during a pause: it goes back where it lay.
            if (HandlerGate::handlingHeldInput())
                arrangePlates();
            else
                fruitDropped(i, centre);
        });
        m_fruit.at(size_t(i)) = piece;
    }
}

QString THalfForm::drawQuestion(RandomGenerator &random, int level)
{
    m_question = drawHalfQuestion(random, level);
    if (!m_question.cutting)
        return u"一半：%1个"_s.arg(m_question.fruit);
    QString drawn = u"分成两半："_s + shapeName(m_question.shape);
    for (const CutLine &line : std::as_const(m_question.lines))
        drawn += u' ' + line.name();
    return drawn;
}

void THalfForm::showQuestion()
{
    const bool cutting = m_question.cutting;
    fullPlate->setVisible(!cutting);
    emptyPlate->setVisible(!cutting);
    doneButton->setVisible(!cutting);
    doneButton->setMarked(false);
    // The cast holds because emptyPlate is constructed as a Plate.
    static_cast<Plate *>(emptyPlate)->setMark(StageMark::None);
    cutView->setVisible(cutting);
    // One flag per fruit, all false, so everything starts on the full plate; in cutting mode the
    // list is empty, so arrangePlates hides every piece.
    m_onEmptyPlate = QList<bool>(cutting ? 0 : m_question.fruit, false);
    if (cutting) {
        cutView->setCut(m_question.shape, m_question.lines);
    } else {
        const QPixmap picture = m_services.pictures.picture(m_question.picture);
        for (int i = 0; i < m_question.fruit; ++i) {
            // Only the pieces in play get the picture; the rest are hidden by arrangePlates.
            m_fruit.at(size_t(i))->setContent([picture](QPainter &painter, const QRectF &area) {
                painter.drawPixmap(area, picture, QRectF(picture.rect()));
            });
        }
    }
    arrangePlates();
    if (cutting)
        ask(u"哪条线分得对？"_s, u"find_half_cut"_s);
    else
        ask(u"分一半给空盘子"_s, u"move_half"_s);
}

void THalfForm::arrangePlates()
{
    // Each fruit takes the next free slot on its plate, so a plate's layout depends only on how
    // many lie there. With flags F T F F T F, fruit 0, 2, 3 and 5 fill the four full-plate slots
    // and fruit 1 and 4 fill the two on the empty plate.
    const int count = int(m_onEmptyPlate.size());
    const QList<QPoint> full = plateSlots(FullPlatePlace, int(m_onEmptyPlate.count(false)));
    const QList<QPoint> empty = plateSlots(EmptyPlatePlace, int(m_onEmptyPlate.count(true)));
    int onFull = 0;
    int onEmpty = 0;
    for (int i = 0; i < MostFruit; ++i) {
        Draggable *piece = m_fruit.at(size_t(i));
        if (i >= count) {
            piece->hide();
            continue;
        }
        const QPoint centre = m_onEmptyPlate.at(i) ? empty.at(onEmpty++) : full.at(onFull++);
        piece->move(centre - QPoint(FruitSide / 2, FruitSide / 2));
        piece->show();
        // Keeps fruit above the plates and the other stage widgets.
        piece->raise();
    }
}

StageMark THalfForm::emptyPlateMark() const
{
    return static_cast<const Plate *>(emptyPlate)->mark();
}

int THalfForm::fruitMoved() const
{
    return int(m_onEmptyPlate.count(true));
}

void THalfForm::fruitDropped(int i, QPoint centre)
{
    // Ignores a drop from a piece beyond the current fruit count, whose index has no flag.
    if (i >= m_onEmptyPlate.size())
        return;
    // Dropped on a plate, it lies there; anywhere else it goes back where it lay.
    if (emptyPlate->geometry().contains(centre))
        m_onEmptyPlate[i] = true;
    else if (fullPlate->geometry().contains(centre))
        m_onEmptyPlate[i] = false;
    // Rearranging after every drop also closes the gap the moved fruit left on its old plate.
    arrangePlates();
}

void THalfForm::doneClick()
{
    if (m_question.cutting)
        return;
    // The log shows the total and how many were moved; a right answer marks both the button and
    // the plate.
    const bool right = isHalf(m_question.fruit, fruitMoved());
    if (right) {
        doneButton->setMarked(true);
        static_cast<Plate *>(emptyPlate)->setMark(StageMark::Chosen);
    }
    answered(u"一半：%1个"_s.arg(m_question.fruit), u"%1个"_s.arg(fruitMoved()), right);
}

void THalfForm::lineClick(int line)
{
    if (!m_question.cutting)
        return;
    const CutLine &cut = m_question.lines.at(line);
    const bool right = cut.halves();
    // Only a right line is marked; a wrong click leaves no bold line.
    if (right)
        cutView->setMarkedLine(line);
    answered(u"分成两半："_s + shapeName(m_question.shape), cut.name(), right);
}

void THalfForm::showAnswer()
{
    if (m_question.cutting) {
        cutView->setMarkedLine(m_question.rightLine(), StageMark::Shown);
        return;
    }
    // Shows the answer by moving the first fruit/2 pieces: with 8 fruit, pieces 0 to 3 go to the
    // empty plate and 4 to 7 stay.
    for (int i = 0; i < m_onEmptyPlate.size(); ++i)
        m_onEmptyPlate[i] = i < m_question.fruit / 2;
    arrangePlates();
    static_cast<Plate *>(emptyPlate)->setMark(StageMark::Shown);
}

} // namespace abacolo
