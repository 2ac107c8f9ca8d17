/*
 * Paints worksheets on a paged device in a fixed page space of tenths of a millimetre, scaled to
 * the device's width. paintWorksheet asks exercisePageCount and answerPageCount how many pages
 * there are, then draws each page in turn: exercise pages first, then answer-key pages, each with
 * a footer numbering all pages together. An exercise page holds a heading and then either one
 * picture-matching layout or a grid of cells, where each cell is drawn according to the sheet's
 * kind. The page counts and the drawing use the same grid functions, so the counts match what each
 * page holds. saveWorksheetPdf paints into a memory buffer and hands the bytes to the export
 * writer, and preparePrinter gives a printer the same full-paper A4 layout.
 */
#include "worksheets/sheetpainter.h"

#include "worksheets/sheetfont.h"
#include "worksheets/worksheet.h"

#include "tables/apperror.h"
#include "tables/exportfile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

// The page in tenths of a millimetre: A4 portrait with generous margins.
constexpr qreal PageWidth = 2100;
constexpr qreal PageHeight = 2970;
constexpr qreal Margin = 180;
constexpr qreal Top = 150;
// The exercise area is 1740 wide and 2180 high. It starts at 560, below the heading's rule at Top
// + 360 = 510, and stops 230 above the bottom edge, which leaves room for the footer at PageHeight
// - 150.
const QRectF Body(Margin, 560, PageWidth - 2 * Margin, PageHeight - 560 - 230);

// Type sizes, in the same units: 26 pt title, 22 pt exercises, 16 pt lines, 14 pt answers.
constexpr int TitleSize = 92;
constexpr int ExerciseSize = 78;
constexpr int LineSize = 56;
constexpr int AnswerSize = 49;
constexpr int SmallSize = 34;

// Ink is for the child's work, Guide for numbers, footers and example strokes, and Faint for
// digits to trace and row separators.
const QColor Ink(0, 0, 0);
const QColor Guide(120, 120, 120);
const QColor Faint(200, 200, 200);

// Round caps and joins make thick outlines and traced strokes end smoothly instead of squarely.
QPen pen(const QColor &colour, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
}

// These kinds are one prompt line each. gridOf lays them out by prompt width, and drawExercise
// sends them to drawTextExercise through its default case.
bool isText(Kind kind)
{
    switch (kind) {
    case Kind::Addition:
    case Kind::Subtraction:
    case Kind::AdditionChain:
    case Kind::SubtractionChain:
    case Kind::MixedChain:
    case Kind::MissingAddend:
    case Kind::SplitSum:
    case Kind::MissingSubtrahend:
    case Kind::SplitDifference:
    case Kind::Multiplication:
    case Kind::Division:
    case Kind::DivisionWithRemainder:
        return true;
    default:
        return false;
    }
}

// These kinds fill one whole page with drawLines and bypass the exercise grid.
bool isLines(Kind kind)
{
    return kind == Kind::HorizontalLines || kind == Kind::VerticalLines || kind == Kind::SlantedLines;
}

// A page as columns × rows cells. perPage is how many exercises one page takes, both for counting
// pages and for choosing which exercises a page draws.
struct Grid
{
    int columns;
    int rows;
    int perPage() const { return columns * rows; }
};

// A grid for `count` pictures, as square as the body allows.
Grid pictureGrid(qsizetype count)
{
    // Five pictures, for example, get 2 columns × 3 rows. Anything above nine gets 3×3, and the
    // rest go onto further pages.
    if (count <= 1)
        return {1, 1};
    if (count == 2)
        return {1, 2};
    if (count <= 4)
        return {2, 2};
    if (count <= 6)
        return {2, 3};
    return {3, 3};
}

// Where the exercise number goes before a text exercise.
constexpr qreal NumberWidth = 90;

// exercisePageCount and drawExercisePage both call this, so the page count and each page's slice
// of exercises agree.
Grid gridOf(const Worksheet &sheet)
{
    const Kind kind = sheet.recipe.kind;
    const auto count = sheet.exercises.size();
    if (isText(kind)) {
        // Two columns where the longest exercise fits in half the width, else one.
        const QFontMetricsF metrics(sheetFont(ExerciseSize));
        qreal widest = 0;
        for (const Exercise &exercise : sheet.exercises)
            widest = qMax(widest, metrics.horizontalAdvance(exercise.prompt));
        // Half the body less 20 is 850. A widest prompt of 700 plus the 90 for its number gives
        // 790, so it gets two columns.
        const int columns = widest + NumberWidth < Body.width() / 2 - 20 ? 2 : 1;
        // Rows are capped at 12. For example, 30 prompts in two columns would need 15 rows, so a
        // page takes 24 and the remaining 6 go to a second page.
        return {columns, int(qMin<qsizetype>(12, (count + columns - 1) / columns))};
    }
    switch (kind) {
    case Kind::ColumnAddition:
    case Kind::ColumnSubtraction:
    case Kind::ColumnMultiplication: return {4, 3};
    case Kind::CircleCount: return {1, 5};
    case Kind::CountPictures: return {2, 4};
    case Kind::TraceDigits:
    case Kind::WriteDigits: return {1, 4};
    case Kind::FillSequence: return {1, 8};
    case Kind::ColourShapes: return {1, 1};
    // SlantedLines and the other line kinds get a single cell. Every remaining kind gets
    // pictureGrid, sized by its number of exercises.
    default: return isLines(kind) ? Grid{1, 1} : pictureGrid(count);
    }
}

// The index is 0-based but the line is numbered from 1. Exercise index 2 with answer "7" gives "3.
// 7".
QString answerLine(const Worksheet &sheet, int index)
{
    return QString::number(index + 1) + u". "_s + sheet.exercises.at(index).answer;
}

// The answer key's columns and how many lines go on a page.
Grid answerGrid(const Worksheet &sheet)
{
    // The widest answer line decides how many columns fit, and these must match what
    // drawAnswerPage then draws.
    const QFontMetricsF metrics(sheetFont(AnswerSize));
    qreal widest = 0;
    for (int i = 0; i < sheet.exercises.size(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(answerLine(sheet, i)));
    // Each column is the widest line plus a 60 gap, bounded to 1…3 columns. A widest line of 400
    // gives 1740 / 460 = 3.78, so 3 columns.
    const int columns = qBound(1, int(Body.width() / (widest + 60)), 3);
    // Answer lines start at Top + 270 = 420 and stop 230 above the bottom. 2320 / (49 × 1.9) =
    // 24.9, so at most 24 lines per column.
    const int rows = int((PageHeight - 420 - 230) / (AnswerSize * 1.9));
    return {columns, qBound(1, int((sheet.exercises.size() + columns - 1) / columns), rows)};
}

// --- The parts of a page -------------------------------------------------------------------

void drawHeading(QPainter &p, const Worksheet &sheet)
{
    // The title is centred in a band of 130. Below it come the blanks for name, date and score on
    // the right, then the instruction on the left, then a rule across the margins at Top + 360.
    p.setPen(Ink);
    p.setFont(sheetFont(TitleSize, true));
    p.drawText(QRectF(Margin, Top, Body.width(), 130), Qt::AlignHCenter | Qt::AlignVCenter, sheet.title);
    p.setFont(sheetFont(LineSize));
    p.drawText(QRectF(Margin, Top + 150, Body.width(), 80), Qt::AlignRight | Qt::AlignVCenter,
               u"姓名＿＿＿ 日期＿＿＿ 得分＿＿＿"_s);
    p.drawText(QRectF(Margin, Top + 250, Body.width(), 80), Qt::AlignLeft | Qt::AlignVCenter, sheet.instruction);
    p.setPen(pen(Ink, 4));
    p.drawLine(QPointF(Margin, Top + 360), QPointF(PageWidth - Margin, Top + 360));
}

// The footer shows the sheet's seed as its set number and the page as "page of pages". It counts
// exercise and answer pages together, starting from 1.
void drawFooter(QPainter &p, const Worksheet &sheet, int page, int pages)
{
    p.setPen(Guide);
    p.setFont(sheetFont(SmallSize));
    p.drawText(QRectF(Margin, PageHeight - 150, Body.width(), 60), Qt::AlignHCenter | Qt::AlignVCenter,
               u"套号 %1　　第 %2 页，共 %3 页"_s.arg(sheet.seed).arg(page).arg(pages));
}

// The number is 1-based and drawn within the leftmost NumberWidth of the cell.
void drawNumber(QPainter &p, const QRectF &cell, int index)
{
    p.setPen(Guide);
    p.setFont(sheetFont(SmallSize));
    p.drawText(QRectF(cell.left(), cell.top(), NumberWidth, cell.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(index + 1) + u"."_s);
}

void drawTextExercise(QPainter &p, const QRectF &cell, const Exercise &exercise, int index)
{
    drawNumber(p, cell, index);
    p.setPen(Ink);
    p.setFont(sheetFont(ExerciseSize));
    p.drawText(cell.adjusted(NumberWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, exercise.prompt);
}

// One number written digit by digit, right-aligned at `right`, so the columns line up.
void drawDigits(QPainter &p, const QString &digits, qreal right, qreal baseline, qreal digitWidth)
{
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Each character sits a whole number of digit widths left of `right`. "47" with width 60
        // and right 500 puts "4" at 380 and "7" at 440, so units always line up.
        const qreal x = right - (digits.size() - i) * digitWidth;
        p.drawText(QRectF(x, baseline - ExerciseSize * 1.2, digitWidth, ExerciseSize * 1.2),
                   Qt::AlignHCenter | Qt::AlignBottom, digits.mid(i, 1));
    }
}

// This needs numbers.at(0) and numbers.at(1). The two operands are stacked on baselines one and
// two line heights down, with a rule just under the second.
void drawColumnExercise(QPainter &p, const QRectF &cell, const Exercise &exercise, int index, Kind kind)
{
    drawNumber(p, QRectF(cell.left(), cell.top(), NumberWidth, ExerciseSize * 1.4), index);
    p.setPen(Ink);
    const QFont font = sheetFont(ExerciseSize);
    p.setFont(font);
    // Digit slots are 1.25 times the width of "0", which spaces the digits out for writing between
    // them.
    const qreal digit = QFontMetricsF(font).horizontalAdvance(u"0"_s) * 1.25;
    // Five digit slots after the number column. Operands of up to four digits fill the right four
    // slots and never reach the sign.
    const qreal right = cell.left() + NumberWidth + digit * 5;
    const qreal line = ExerciseSize * 1.35;
    const QString sign = kind == Kind::ColumnAddition ? u"+"_s : kind == Kind::ColumnSubtraction ? u"−"_s : u"×"_s;
    drawDigits(p, QString::number(exercise.numbers.at(0)), right, cell.top() + line, digit);
    drawDigits(p, QString::number(exercise.numbers.at(1)), right, cell.top() + 2 * line, digit);
    // The single sign character lands at right - 5 × digit, the first slot after the number
    // column, level with the second operand.
    drawDigits(p, sign, right - digit * 4, cell.top() + 2 * line, digit);
    p.setPen(pen(Ink, 6));
    const qreal rule = cell.top() + 2 * line + 30;
    p.drawLine(QPointF(right - digit * 4.2, rule), QPointF(right + 10, rule));
}

void drawPicture(QPainter &p, Art art, const QRectF &box, const QPen &outline)
{
    p.setPen(outline);
    // The brush is cleared so a fill left over from an earlier dot or arrow does not fill the
    // picture.
    p.setBrush(Qt::NoBrush);
    p.drawPath(artPath(art, box));
}

// The figures of an exercise, from its unit square into `area`.
void drawFigures(QPainter &p, const QRectF &area, const Exercise &exercise, const QPen &outline)
{
    for (const Figure &figure : exercise.figures) {
        // A figure's box is in fractions of the unit square. Box (0.5, 0, 0.5, 0.5) in an 800 ×
        // 600 area at (100, 200) becomes (500, 200, 400, 300), which is then inset by 10 on each
        // side.
        const QRectF box(area.left() + figure.box.left() * area.width(), area.top() + figure.box.top() * area.height(),
                         figure.box.width() * area.width(), figure.box.height() * area.height());
        drawPicture(p, figure.art, box.adjusted(10, 10, -10, -10), outline);
    }
}

// `count` copies of a picture in rows of five, as large as `area` allows.
void drawCopies(QPainter &p, Art art, int count, const QRectF &area, const QPen &outline)
{
    const int perRow = 5;
    const int rows = (count + perRow - 1) / perRow;
    // The side is a fifth of the width or half the height, whichever is smaller, so two rows fit
    // the height. The filled rows are centred vertically. Seven copies make two rows, and copy 6
    // sits at column 1 of row 1.
    const qreal side = qMin(area.width() / perRow, area.height() / 2);
    for (int i = 0; i < count; ++i) {
        const QRectF box(area.left() + (i % perRow) * side, area.top() + (area.height() - rows * side) / 2 + (i / perRow) * side,
                         side, side);
        drawPicture(p, art, box.adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08), outline);
    }
}

// numbers.first() is how many pictures to draw. The remaining numbers are the choices printed to
// the right of them, and a faint line closes the row.
void drawCircleCount(QPainter &p, const QRectF &cell, const Exercise &exercise, int index)
{
    drawNumber(p, cell, index);
    const QRectF pictures(cell.left() + NumberWidth, cell.top() + 20, cell.width() * 0.55, cell.height() - 40);
    drawCopies(p, exercise.figures.first().art, exercise.numbers.first(), pictures, pen(Ink, 5));
    p.setPen(Ink);
    p.setFont(sheetFont(ExerciseSize));
    const QList<int> offered = exercise.numbers.mid(1);
    const qreal left = pictures.right() + 60;
    // The space is divided into at least five slots, so three choices take the first three fifths
    // instead of spreading across the whole width.
    const qreal step = (cell.right() - left) / qMax<qsizetype>(5, offered.size());
    for (qsizetype i = 0; i < offered.size(); ++i)
        p.drawText(QRectF(left + i * step, cell.top(), step, cell.height()), Qt::AlignCenter, QString::number(offered.at(i)));
    p.setPen(pen(Faint, 3));
    p.drawLine(QPointF(cell.left(), cell.bottom()), QPointF(cell.right(), cell.bottom()));
}

// Inside a rounded frame, the copies fill the left side and a blank 200 square on the right is
// drawn for the child's count.
void drawCountPictures(QPainter &p, const QRectF &cell, const Exercise &exercise, int index)
{
    const QRectF frame = cell.adjusted(15, 15, -15, -15);
    p.setPen(pen(Guide, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 30, 30);
    drawNumber(p, QRectF(frame.left() + 20, frame.top(), NumberWidth, 80), index);
    const qreal box = 200;
    drawCopies(p, exercise.figures.first().art, exercise.numbers.first(),
               QRectF(frame.left() + 30, frame.top() + 70, frame.width() - box - 80, frame.height() - 100), pen(Ink, 5));
    p.setPen(pen(Ink, 6));
    p.drawRect(QRectF(frame.right() - box - 30, frame.center().y() - box / 2, box, box));
}

// 田字格: a square with a dashed cross through the middle.
void drawTianCell(QPainter &p, const QRectF &cell)
{
    // The dashed cross is drawn first, and the solid border then goes over its ends. Clearing the
    // brush keeps drawRect from filling the square.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(Guide, 3, Qt::DashLine));
    p.drawLine(QPointF(cell.center().x(), cell.top()), QPointF(cell.center().x(), cell.bottom()));
    p.drawLine(QPointF(cell.left(), cell.center().y()), QPointF(cell.right(), cell.center().y()));
    p.setPen(pen(Ink, 5));
    p.drawRect(cell);
}

// The boxes of each digit of a number inside a cell.
QList<QRectF> digitBoxes(const QRectF &cell, int count)
{
    // The cell is split into `count` equal slots, with one square box centred in each.
    QList<QRectF> boxes;
    const qreal width = cell.width() / count;
    for (int i = 0; i < count; ++i) {
        const QRectF slot(cell.left() + i * width, cell.top(), width, cell.height());
        // For several digits a box may be up to 1.6 slot widths, so boxes overlap the slot edges.
        // In a 300 square with two digits, each slot is 150 wide and the box side is min(240, 300)
        // × 0.9 = 216. A single digit gets 270.
        const qreal side = qMin(slot.width() * (count > 1 ? 1.6 : 1.0), slot.height()) * 0.9;
        QRectF box(0, 0, side, side);
        box.moveCenter(slot.center());
        boxes.append(box);
    }
    return boxes;
}

// A digit to trace: grey strokes, a dot where each stroke starts; the model also numbers its
// strokes and shows their direction.
void drawTraceDigit(QPainter &p, const QRectF &cell, int number, bool model)
{
    // Each digit gets its strokes from digitStrokes inside its box, with a line width of 6% of the
    // cell height. Grey strokes are used for the model and faint ones for the copies.
    const QString digits = QString::number(number);
    const QList<QRectF> boxes = digitBoxes(cell, int(digits.size()));
    for (qsizetype d = 0; d < digits.size(); ++d) {
        const QList<QPainterPath> strokes = digitStrokes(digits.at(d).digitValue(), boxes.at(d));
        const qreal width = cell.height() * 0.06;
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(model ? Guide : Faint, width));
        for (const QPainterPath &stroke : strokes)
            p.drawPath(stroke);
        for (qsizetype s = 0; s < strokes.size(); ++s) {
            const QPainterPath &stroke = strokes.at(s);
            const QPointF start = stroke.pointAtPercent(0);
            // With no pen, the start dot and the arrow become filled discs and triangles in Ink.
            // The stroke number then switches to the Ink pen, and the next stroke resets it.
            p.setPen(Qt::NoPen);
            p.setBrush(Ink);
            p.drawEllipse(start, width * 0.55, width * 0.55);
            if (!model)
                continue;
            // An arrow a little way along the stroke, and the stroke's number beside its start.
            const qreal at = stroke.percentAtLength(qMin(stroke.length() * 0.3, cell.height() * 0.28));
            const QPointF tip = stroke.pointAtPercent(at);
            QTransform turn;
            turn.translate(tip.x(), tip.y());
            // angleAtPercent counts degrees anticlockwise, while rotate turns clockwise on this
            // y-down page. The sign is therefore flipped so the triangle's tip, which points along
            // local +x, follows the stroke.
            turn.rotate(-stroke.angleAtPercent(at));
            const qreal head = width * 0.9;
            QPainterPath arrow;
            arrow.moveTo(turn.map(QPointF(head * 0.6, 0)));
            arrow.lineTo(turn.map(QPointF(-head * 0.6, -head * 0.55)));
            arrow.lineTo(turn.map(QPointF(-head * 0.6, head * 0.55)));
            arrow.closeSubpath();
            p.drawPath(arrow);
            p.setPen(Ink);
            p.setFont(sheetFont(SmallSize, true));
            p.drawText(QRectF(start.x() - 70, start.y() - 60, 50, 50), Qt::AlignCenter, QString::number(s + 1));
        }
    }
}

// Six 田字格 cells are centred in the row. When tracing, the first four hold the digits, and only the
// first is the model with numbered strokes and arrows. When writing, only the first holds a solid
// digit. The remaining cells stay empty for the child.
void drawDigitRow(QPainter &p, const QRectF &row, const Exercise &exercise, bool tracing)
{
    const int cells = 6;
    const qreal side = qMin(row.width() / cells, row.height() * 0.8);
    const qreal left = row.center().x() - side * cells / 2;
    const int number = exercise.numbers.first();
    for (int i = 0; i < cells; ++i) {
        const QRectF cell(left + i * side, row.center().y() - side / 2, side, side);
        drawTianCell(p, cell);
        if (tracing && i < 4) {
            drawTraceDigit(p, cell, number, i == 0);
        } else if (!tracing && i == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(Ink);
            p.drawPath(glyphPath(QString::number(number), cell.adjusted(side * 0.22, side * 0.2, -side * 0.22, -side * 0.2)));
        }
    }
}

// Each number gets a box. Indices in exercise.blanks keep their box empty for the child to fill.
void drawSequence(QPainter &p, const QRectF &row, const Exercise &exercise, int index)
{
    drawNumber(p, row, index);
    const auto count = exercise.numbers.size();
    // Eight numbers across the full body give (1740 - 90) / 8 = 206 per box, unless 75% of the row
    // height is smaller.
    const qreal side = qMin((row.width() - NumberWidth) / count, row.height() * 0.75);
    p.setFont(sheetFont(ExerciseSize * 3 / 4));
    for (qsizetype i = 0; i < count; ++i) {
        const QRectF box(row.left() + NumberWidth + i * side, row.center().y() - side / 2, side, side);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(Ink, 5));
        p.drawRect(box);
        if (!exercise.blanks.contains(int(i)))
            p.drawText(box, Qt::AlignCenter, QString::number(exercise.numbers.at(i)));
    }
}

// Pictures with a dot each on two sides; the child joins each picture's dot to its twin's.
void drawLines(QPainter &p, const QRectF &area, const Worksheet &sheet)
{
    // numbers.first() of each exercise is the position of its twin on the opposite side. In the
    // vertical layout, exercise 0 with twin 2 among four has its top picture at 0.5 step and its
    // twin below at 2.5 step.
    const Kind kind = sheet.recipe.kind;
    const auto count = sheet.exercises.size();
    const qreal dot = 18;
    const QPen outline = pen(Ink, 5);
    const auto mark = [&p, dot](QPointF at) {
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(at, dot, dot);
    };
    if (kind == Kind::VerticalLines) {
        const qreal step = area.width() / count;
        // Pictures take 80% of a position's step but never more than 300.
        const qreal side = qMin(step * 0.8, 300.0);
        for (qsizetype i = 0; i < count; ++i) {
            const Exercise &exercise = sheet.exercises.at(i);
            const qreal x = area.left() + (i + 0.5) * step;
            drawPicture(p, exercise.figures.first().art, QRectF(x - side / 2, area.top(), side, side), outline);
            mark(QPointF(x, area.top() + side + 60));
            const qreal x2 = area.left() + (exercise.numbers.first() + 0.5) * step;
            mark(QPointF(x2, area.bottom() - side - 60));
            drawPicture(p, exercise.figures.first().art, QRectF(x2 - side / 2, area.bottom() - side, side, side), outline);
        }
        // The dashed example runs straight down from the top dot at position 0 to the bottom dot
        // at the same position.
        if (count > 0) {
            // The first line drawn for the child to see how.
            const qreal x = area.left() + 0.5 * step;
            p.setPen(pen(Guide, 5, Qt::DashLine));
            p.drawLine(QPointF(x, area.top() + side + 60), QPointF(x, area.bottom() - side - 60));
        }
        return;
    }
    // All other line kinds put pictures on the left and twins on the right. Only HorizontalLines
    // gets the dashed example line, and SlantedLines gets none.
    const qreal step = area.height() / count;
    const qreal side = qMin(step * 0.8, 300.0);
    for (qsizetype i = 0; i < count; ++i) {
        const Exercise &exercise = sheet.exercises.at(i);
        const qreal y = area.top() + (i + 0.5) * step;
        drawPicture(p, exercise.figures.first().art, QRectF(area.left(), y - side / 2, side, side), outline);
        mark(QPointF(area.left() + side + 60, y));
        const qreal y2 = area.top() + (exercise.numbers.first() + 0.5) * step;
        mark(QPointF(area.right() - side - 60, y2));
        drawPicture(p, exercise.figures.first().art, QRectF(area.right() - side, y2 - side / 2, side, side), outline);
    }
    if (kind == Kind::HorizontalLines && count > 0) {
        const qreal y = area.top() + 0.5 * step;
        p.setPen(pen(Guide, 5, Qt::DashLine));
        p.drawLine(QPointF(area.left() + side + 60, y), QPointF(area.right() - side - 60, y));
    }
}

// Picks how one exercise is drawn from the sheet's kind. Glyph and shape kinds draw solid Ink
// outlines for colouring or dotted Guide outlines for tracing, inside the cell inset by 20. Kinds
// not listed are drawn as a text prompt.
void drawExercise(QPainter &p, const QRectF &cell, const Worksheet &sheet, int index)
{
    const Exercise &exercise = sheet.exercises.at(index);
    const QRectF inner = cell.adjusted(20, 20, -20, -20);
    switch (sheet.recipe.kind) {
    case Kind::ColumnAddition:
    case Kind::ColumnSubtraction:
    case Kind::ColumnMultiplication: drawColumnExercise(p, cell, exercise, index, sheet.recipe.kind); return;
    case Kind::CircleCount: drawCircleCount(p, cell, exercise, index); return;
    case Kind::CountPictures: drawCountPictures(p, cell, exercise, index); return;
    case Kind::TraceDigits: drawDigitRow(p, cell, exercise, true); return;
    case Kind::WriteDigits: drawDigitRow(p, cell, exercise, false); return;
    case Kind::FillSequence: drawSequence(p, cell, exercise, index); return;
    case Kind::ColourGlyphs:
        p.setPen(pen(Ink, 7));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glyphPath(exercise.glyphs, inner.adjusted(40, 40, -40, -40)));
        return;
    case Kind::TraceGlyphs:
        p.setPen(pen(Guide, 6, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glyphPath(exercise.glyphs, inner.adjusted(40, 40, -40, -40)));
        return;
    case Kind::ColourShapes:
    case Kind::ColourObjects: drawFigures(p, inner, exercise, pen(Ink, 7)); return;
    case Kind::TraceShapes:
    case Kind::TraceObjects: drawFigures(p, inner, exercise, pen(Guide, 7, Qt::DotLine)); return;
    default: drawTextExercise(p, cell, exercise, index); return;
    }
}

void drawExercisePage(QPainter &p, const Worksheet &sheet, int page)
{
    drawHeading(p, sheet);
    // A line sheet is a single page, so `page` is not needed here.
    if (isLines(sheet.recipe.kind)) {
        drawLines(p, Body, sheet);
        return;
    }
    const Grid grid = gridOf(sheet);
    const qreal width = Body.width() / grid.columns;
    const qreal height = Body.height() / grid.rows;
    // With 24 exercises per page, page 1 draws exercises 24 to 47, or fewer if the sheet ends
    // earlier.
    const int first = page * grid.perPage();
    const int last = qMin(int(sheet.exercises.size()), first + grid.perPage());
    for (int i = first; i < last; ++i) {
        // Down the first column, then the next.
        const int place = i - first;
        // Cells are filled down each column before the next. With 12 rows, place 13 goes to column
        // 1, row 1.
        const QRectF cell(Body.left() + (place / grid.rows) * width, Body.top() + (place % grid.rows) * height, width, height);
        drawExercise(p, cell, sheet, i);
    }
}

// The answer key has its own smaller heading instead of drawHeading: a line for parents, the
// sheet's title, and a rule at Top + 220. After that come numbered answers filled down then
// across, like the exercise cells.
void drawAnswerPage(QPainter &p, const Worksheet &sheet, int page)
{
    p.setPen(Ink);
    p.setFont(sheetFont(LineSize, true));
    p.drawText(QRectF(Margin, Top, Body.width(), 100), Qt::AlignHCenter | Qt::AlignVCenter,
               u"答案（家长用）"_s);
    p.setFont(sheetFont(AnswerSize));
    p.drawText(QRectF(Margin, Top + 110, Body.width(), 80), Qt::AlignHCenter | Qt::AlignVCenter, sheet.title);
    p.setPen(pen(Guide, 3));
    p.drawLine(QPointF(Margin, Top + 220), QPointF(PageWidth - Margin, Top + 220));

    const Grid grid = answerGrid(sheet);
    const qreal width = Body.width() / grid.columns;
    // The line height is fixed at AnswerSize × 1.9, the same step answerGrid divides by when it
    // counts rows.
    const qreal height = AnswerSize * 1.9;
    const int first = page * grid.perPage();
    const int last = qMin(int(sheet.exercises.size()), first + grid.perPage());
    p.setPen(Ink);
    p.setFont(sheetFont(AnswerSize));
    for (int i = first; i < last; ++i) {
        const int place = i - first;
        const QRectF line(Margin + (place / grid.rows) * width, Top + 270 + (place % grid.rows) * height, width, height);
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, answerLine(sheet, i));
    }
}

} // namespace

int exercisePageCount(const Worksheet &sheet)
{
    if (isLines(sheet.recipe.kind))
        return 1;
    const int perPage = gridOf(sheet).perPage();
    // A rounded-up division with a minimum of one page. 30 exercises at 24 per page give (30 + 23)
    // / 24 = 2.
    return qMax(1, int((sheet.exercises.size() + perPage - 1) / perPage));
}

int answerPageCount(const Worksheet &sheet)
{
    const int perPage = answerGrid(sheet).perPage();
    return qMax(1, int((sheet.exercises.size() + perPage - 1) / perPage));
}

// Pages are drawn in order: every exercise page, then every answer page. Each one gets the footer
// with its 1-based number out of the total.
void paintWorksheet(const Worksheet &sheet, QPagedPaintDevice *device)
{
    QPainter p(device);
    p.setRenderHint(QPainter::Antialiasing);
    // Layout units map onto the device's full width. A device 4200 wide gives a scale of 2, and
    // the same factor is used vertically so proportions hold.
    const qreal scale = device->width() / PageWidth;
    p.scale(scale, scale);
    const int exercisePages = exercisePageCount(sheet);
    const int pages = exercisePages + answerPageCount(sheet);
    for (int page = 0; page < pages; ++page) {
        // The device starts on its first page, so a new page is needed only before the second and
        // each one after it.
        if (page > 0)
            device->newPage();
        if (page < exercisePages)
            drawExercisePage(p, sheet, page);
        else
            drawAnswerPage(p, sheet, page - exercisePages);
        drawFooter(p, sheet, page + 1, pages);
    }
}

void preparePrinter(QPrinter *printer, const Worksheet &sheet)
{
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    // A full-page paint area makes paintWorksheet's scaling reach the edges of the paper rather
    // than a margin-reduced rectangle.
    printer->setFullPage(true);
    printer->setDocName(sheet.title);
    printer->setCreator(u"Abacolo"_s);
}

bool saveWorksheetPdf(const Worksheet &sheet, const QString &file, QString *error)
{
    // Refused before the painting, which takes a while; checked again as the file is written.
    if (const QString refusal = exportRefusal(file, ExportKind::Pdf); !refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    // The PDF is built in memory and only written out by the single writeExportFile call below.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer lives only inside this block, so the writer and its painting are finished
        // before the buffer's bytes are taken.
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(sheet.title);
        writer.setCreator(u"Abacolo"_s);
        paintWorksheet(sheet, &writer);
    }
    // writeExportFile reports failure by throwing AppError, which becomes the false return with
    // the error's message.
    try {
        writeExportFile(file, ExportKind::Pdf, pdf.data());
    } catch (const AppError &e) {
        *error = e.message();
        return false;
    }
    return true;
}

} // namespace abacolo
