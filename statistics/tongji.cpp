/*
 * Builds the statistics window: six colour rows, each with a swatch and a "-" and a "+" button,
 * beside a pie chart and a bar chart of per-record counts. A button click goes through
 * suiButtonClick to a row, then through Rows to a record. changeCount then moves Table1 to that
 * record, changes its num1 inside a TableEdit, posts it and refreshes DataSource1. DataSource1's
 * countsChanged drives showCounts, which feeds both charts and the note label. The charts are made
 * on first show or on the first radio click. openTables must have run before any count changes,
 * because a closed Table1 makes first() raise AppError.
 */
#include "statistics/tongji.h"

#include "services/charts.h"
#include "services/datadirectory.h"
#include "services/services.h"
#include "statistics/countpalette.h"
#include "statistics/countsource.h"
#include "tables/apperror.h"
#include "tables/tables.h"
#include "toolkit/colourswatch.h"
#include "toolkit/controlsheet.h"
#include "toolkit/fonts.h"
#include "toolkit/handlers.h"
#include "toolkit/skin.h"
#include "toolkit/skinframe.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtNumeric>

#include <array>

using namespace Qt::StringLiterals;

namespace abacolo {

TForm17 *Form17 = nullptr;

namespace {

// The colour rows, top to bottom: where the swatch stands and which record the row counts.
// A row's buttons stand 23 pixels below its swatch's top.
struct ColourRow
{
    int top;
    int record;
};
// The rows stand 72 pixels apart. The gray top row counts record 6 and the others count records 1
// to 5, so recordOfRow(1) is 6 and recordOfRow(2) is 1.
constexpr std::array<ColourRow, 6> Rows{{
    {89, 6},  // gray
    {161, 1}, // red
    {233, 2}, // green
    {305, 3}, // yellow
    {377, 4}, // blue
    {449, 5}, // white
}};

constexpr int SwatchLeft = 40;
constexpr int SwatchSize = 65;
// Each button is 33 wide, so "-" covers x 128 to 161 and "+" covers 168 to 201, leaving a 7 pixel
// gap.
constexpr int MinusLeft = 128;
constexpr int PlusLeft = 168;
constexpr QSize ButtonSize(33, 25);

// Member pointers indexed by row index 0 to 5, so buildLayout can fill Shape1 to Shape6 in a loop;
// their order must match Rows.
const std::array<ColourSwatch *TForm17::*, 6> Swatches{
    &TForm17::Shape1, &TForm17::Shape2, &TForm17::Shape3,
    &TForm17::Shape4, &TForm17::Shape5, &TForm17::Shape6,
};
// Indexed by button number minus 1, so suiButton5 sits at index 4.
const std::array<QPushButton *TForm17::*, 12> Buttons{
    &TForm17::suiButton1, &TForm17::suiButton2,  &TForm17::suiButton3,  &TForm17::suiButton4,
    &TForm17::suiButton5, &TForm17::suiButton6,  &TForm17::suiButton7,  &TForm17::suiButton8,
    &TForm17::suiButton9, &TForm17::suiButton10, &TForm17::suiButton11, &TForm17::suiButton12,
};

// The "-" and "+" on a button this small: no padding, a large bold sign.
const QString StepButtonStyle = u"QPushButton { padding: 0px; font-size: 20px; font-weight: bold; }"_s;

} // namespace

// The row is 1 to 6; Rows.at throws std::out_of_range for any other row, and row 0 wraps to a huge
// size_t. suiButtonClick checks the range before calling this.
int TForm17::recordOfRow(int row)
{
    return Rows.at(size_t(row - 1)).record;
}

// Table1 is only created here, not opened (openTables does that). The charts are not made here
// either: makeCharts builds them later, when they are first needed.
TForm17::TForm17(Services &services)
    : Form(u"Form17"_s, u"统计"_s, QSize(1018, 733))
    , suiFileTheme1(new FileTheme(this))
    , Table1(new Table(services.session, u"subtration.DB"_s, this))
    , DataSource1(new CountSource(Table1, u"Num1"_s, int(Rows.size()), this))
    , m_services(services)
{
    Table1->setObjectName(u"Table1"_s);
    DataSource1->setObjectName(u"DataSource1"_s);
    setPlacement(Placement::MainWindowCentre);
    buildLayout();
    FormCreate();
}

void TForm17::buildLayout()
{
    // The raised frame at x 16 to 225 encloses the swatches (x 40 to 105) and both button columns
    // (up to x 201).
    Bevel1 = new QFrame(suiForm1);
    Bevel1->setObjectName(u"Bevel1"_s);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Bevel1->setLineWidth(2);
    Bevel1->setGeometry(16, 35, 209, 598);

    for (size_t i = 0; i < Rows.size(); ++i) {
        const ColourRow &row = Rows.at(i);
        // n is the 1-based row number, used in the names Shape n and in the button numbers.
        const int n = int(i) + 1;
        auto *swatch = new ColourSwatch(u"Shape"_s + QString::number(n), suiForm1,
                                        countColour(row.record));
        swatch->setGeometry(SwatchLeft, row.top, SwatchSize, SwatchSize);
        this->*Swatches.at(i) = swatch;

        for (int side = 0; side < 2; ++side) {
            // For row n, "-" is 2n−1 and "+" is 2n, so row 3 gets suiButton5 and suiButton6.
            const int button = 2 * n - 1 + side; // "-" odd, "+" even
            auto *push = new QPushButton(side == 0 ? u"-"_s : u"+"_s, suiForm1);
            push->setObjectName(u"suiButton"_s + QString::number(button));
            push->setGeometry(QRect(QPoint(side == 0 ? MinusLeft : PlusLeft, row.top + 23),
                                    ButtonSize));
            setControlStyleSheet(push, StepButtonStyle);
            push->setCursor(Qt::PointingHandCursor);
            // The lambda captures button by value, so each push reports its own number; the
            // variadic parameters absorb clicked's checked argument.
            onEvent(push, &QAbstractButton::clicked, this,
                    [this, button](auto &&...) { suiButtonClick(button); });
            this->*Buttons.at(size_t(button - 1)) = push;
        }
    }

    RadioButton2 = new QRadioButton(u"Bar统计图"_s, suiForm1);
    RadioButton2->setObjectName(u"RadioButton2"_s);
    RadioButton1 = new QRadioButton(u"Pie统计图"_s, suiForm1);
    RadioButton1->setObjectName(u"RadioButton1"_s);
    // Bar sits at x 504 and Pie at x 648, both at y 553, inside the area the charts later cover.
    // That is why makeCharts raises them again.
    for (auto [radio, left] : {std::pair{RadioButton2, 504}, std::pair{RadioButton1, 648}}) {
        radio->setFont(uiFont(15, true));
        radio->setCursor(Qt::PointingHandCursor);
        radio->move(left, 553);
        radio->adjustSize();
        radio->raise();
    }
    // Bar starts checked, matching makeCharts, which puts the bar chart in front.
    RadioButton2->setChecked(true);

    // Under the charts: a table longer than the six rows has more than the window is for.
    LabelNote = new QLabel(suiForm1);
    LabelNote->setObjectName(u"LabelNote"_s);
    LabelNote->setGeometry(232, 630, 777, 40);
    LabelNote->setWordWrap(true);
    LabelNote->setFont(uiFont(12));
    LabelNote->hide();
    onEvent(RadioButton1, &QAbstractButton::clicked, this, [this](auto &&...) { RadioButton1Click(); });
    onEvent(RadioButton2, &QAbstractButton::clicked, this, [this](auto &&...) { RadioButton2Click(); });
}

void TForm17::makeCharts()
{
    // Runs once: FormShow and both radio handlers call it, and every call after the first returns
    // here.
    if (DBChart1)
        return;
    DBChart1 = m_services.charts.newPieCountChart(u"Pie 统计图"_s, suiForm1);
    DBChart1->widget()->setObjectName(u"DBChart1"_s);
    DBChart1->widget()->setGeometry(232, 33, 777, 592);
    // The series may come back null; the assignment inside the condition stores it either way and
    // names it only when non-null.
    if ((Series1 = DBChart1->series()))
        Series1->setObjectName(u"Series1"_s);

    DBChart2 = m_services.charts.newBarCountChart(u"Bar 统计图"_s, suiForm1);
    DBChart2->widget()->setObjectName(u"DBChart2"_s);
    DBChart2->widget()->setGeometry(232, 35, 777, 582);
    if ((PieSeries1 = DBChart2->series()))
        PieSeries1->setObjectName(u"PieSeries1"_s);
    DBChart2->widget()->raise(); // the bar chart in front

    // Connected before the first showCounts, so every later count change redraws both charts and
    // the note.
    connect(DataSource1, &CountSource::countsChanged, this, &TForm17::showCounts);
    showCounts();
    // Made after the switches, which lie over them; shown with the window's first frame.
    DBChart1->widget()->show();
    DBChart2->widget()->show();
    // The charts were created after the radio buttons and overlap them (chart y 33 to 625 against
    // radio y 553), so the radios must be raised again to stay clickable.
    RadioButton2->raise();
    RadioButton1->raise();
}

// The charts draw each record's count in the record's colour.
void TForm17::showCounts()
{
    QList<ColouredCount> counts;
    const QList<qint64> &stored = DataSource1->counts();
    counts.reserve(stored.size());
    // Position i in the stored list is record i+1, so the first count is drawn in record 1's
    // colour and the sixth in record 6's.
    for (qsizetype i = 0; i < stored.size(); ++i)
        counts.append({stored.at(i), countColour(int(i) + 1), countColourName(int(i) + 1)});
    DBChart1->showCounts(counts);
    DBChart2->showCounts(counts);
    const int ignored = DataSource1->ignored();
    LabelNote->setText(u"表格 “subtration.DB” 中另有 "_s + QString::number(ignored)
                       + u" 条记录，与这六种颜色无关，没有显示。"_s);
    // The note shows only when there are extra records; with none it stays hidden.
    LabelNote->setVisible(ignored > 0);
}

void TForm17::FormShow()
{
    makeCharts();
}

void TForm17::openTables()
{
    // Opening raises AppError when the file is missing, corrupt or password-protected without a
    // match; first() then puts the current record at record 1.
    Table1->setActive(true);
    Table1->first();
}

void TForm17::FormCreate()
{
    // The height changes from the constructor's 733 to 768; the width stays.
    resize(width(), 768);
    suiFileTheme1->setThemeFile(DataDirectory() + u"/skin/diamond.ssk"_s);
}

void TForm17::RadioButton1Click()
{
    makeCharts();
    // The radios' checked states are set by hand here, not left to automatic exclusivity.
    DBChart2->widget()->hide();
    DBChart1->widget()->show();
    RadioButton2->setChecked(false);
    RadioButton1->setChecked(true);
}

void TForm17::RadioButton2Click()
{
    makeCharts();
    DBChart1->widget()->hide();
    DBChart2->widget()->show();
    RadioButton1->setChecked(false);
    RadioButton2->setChecked(true);
}

void TForm17::suiButtonClick(int button)
{
    // Numbers outside 1 to 12 are ignored without an error.
    if (button < 1 || button > 12)
        return;
    // Integer division pairs the buttons: 5 and 6 both give (5+1)/2 = (6+1)/2 = 3. Row 3 is record
    // 2, and odd 5 steps by −1.
    const int row = (button + 1) / 2;
    changeCount(recordOfRow(row), button % 2 == 1 ? -1 : +1);
}

void TForm17::changeCount(int record, int step)
{
    // first() also posts any edit in progress. moveBy clamps to the last record, so for record 4
    // in a two-record table this lands on record 2. An empty table gives recordNumber 0; the check
    // below catches both cases.
    Table1->first();
    if (record > 1)
        Table1->moveBy(record - 1);
    // A table with fewer records would leave us on another row's record, or an empty one
    // would have edit() add a record: neither may take this row's count.
    if (Table1->recordNumber() != record)
        throw AppError(u"表格 “"_s + Table1->tableName() + u"” 中没有第 "_s
                       + QString::number(record) + u" 条记录，无法记下这一行的数"_s);

    // TableEdit begins the write transaction and re-reads the record. If anything below throws
    // before post(), its destructor cancels and rolls back, so a refused change leaves the file as
    // it was.
    TableEdit edit(*Table1);
    // The field lookup ignores case, so "num1" finds the "Num1" column.
    Field count = Table1->fieldByName(u"num1"_s);
    const QVariant stored = count.asVariant();
    qint64 value = 0; // an empty count counts from 0
    if (!stored.isNull()) {
        bool ok = false;
        // A stored text such as "12" converts; text that is not an integer stops here with the
        // value quoted in the message.
        value = stored.toLongLong(&ok);
        if (!ok)
            throw AppError(u"表格 “"_s + Table1->tableName() + u"” 第 "_s
                           + QString::number(record) + u" 条记录的数不是整数："_s
                           + stored.toString());
    }
    qint64 changed = 0;
    // Refuses instead of wrapping: a count at the qint64 maximum cannot take +1, and one at the
    // minimum cannot take −1.
    if (qAddOverflow(value, qint64(step), &changed))
        throw AppError(u"表格 “"_s + Table1->tableName() + u"” 第 "_s
                       + QString::number(record) + u" 条记录的数已经到了能记下的"_s
                       + (step > 0 ? u"最大值，不能再加了"_s : u"最小值，不能再减了"_s));
    // setAsVariant marks the field changed; post() then writes it with an UPDATE by rowid and
    // commits.
    count.setAsVariant(QVariant::fromValue<qlonglong>(changed));
    edit.post();

    // Refreshed only after the commit, so the source reads the stored value.
    DataSource1->refresh();
    update();
}

} // namespace abacolo
