/*
 * Runs a two-page practice window. On the ordering page, five pictures are dragged into five boxes
 * between two captions. On the colouring page, seven colour tiles are dragged into seven boxes
 * under captions taken from the colour table. Both pages fill the same client area, and the one
 * raised last is in front. Every drag goes press, move, release through shared handlers that keep
 * the grab point in the file-wide dragging, grabX and grabY; the release snaps the control into a
 * box, rescores and records the first finished answer of each question. The question buttons deal
 * from the arrangement tables with a clock-seeded random number, and the check boxes step Table1
 * between colour records whose fields recolour the tiles.
 */
#include "sheets/games4_1.h"

#include "services/datadirectory.h"
#include "services/pictures.h"
#include "services/random.h"
#include "services/services.h"
#include "sheets/colourtext.h"
#include "sheets/practicerules.h"
#include "tables/apperror.h"
#include "tables/tables.h"
#include "toolkit/bevel.h"
#include "toolkit/colourtile.h"
#include "toolkit/controlsheet.h"
#include "toolkit/dbtext.h"
#include "toolkit/fonts.h"
#include "toolkit/handlers.h"
#include "toolkit/mousewatch.h"
#include "toolkit/panel.h"
#include "toolkit/picturecard.h"
#include "toolkit/skin.h"
#include "toolkit/skinframe.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace abacolo {

TForm5 *Form5 = nullptr;

namespace games4_1 {
// Shared by every draggable control on both pages, so only one drag is followed at a time; set on
// press and cleared on release.
bool dragging = false;
// grabX and grabY hold the press point in the grabbed control's own coordinates; each move shifts
// the control by the pointer's offset from this point.
int grabX = 0;
int grabY = 0;
// The 1-based OrderThemes entry the next ordering question uses; it runs 1 … 5, wraps back to 1,
// and persists across questions and activations.
int orderTheme = 1;
} // namespace games4_1

using games4_1::dragging;
using games4_1::grabX;
using games4_1::grabY;
using games4_1::orderTheme;

namespace {

// Ordering boxes and pictures are 140 × 140; colouring boxes and tiles are 120 × 120.
constexpr int PictureBoxSize = 140;
constexpr int TileSize = 120;
// Fuchsia colours the score labels; Orange repaints Image11 on every activation.
const QColor Fuchsia(255, 0, 255);
const QColor Orange(255, 128, 64);

// The time in the system's format with hours, minutes and seconds (its long format without
// the time zone).
QString systemTimeText(const QTime &time)
{
    const QLocale system = QLocale::system();
    const QString longFormat = system.timeFormat(QLocale::LongFormat);
    QString format;
    bool quoted = false;
    // Each unquoted 't' (the zone) is dropped; a quote flips the quoted state and is itself kept,
    // so literal text inside quotes survives even if it holds a t. Example: "h:mm:ss AP t" becomes
    // "h:mm:ss AP ".
    for (const QChar c : longFormat) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        format.append(c);
    }
    // simplified() trims the space left at the end and collapses a double space left where the
    // zone stood between other parts.
    return system.toString(time, format.simplified());
}

// The pictures of the new-question and hint buttons, 48 × 48.
QPixmap questionGlyph()
{
    // A gradient ball with a white rim, then a "?" outline centred on it.
    QPixmap glyph(48, 48);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient ball(QPointF(18, 16), 30);
    ball.setColorAt(0, QColor(255, 236, 130));
    ball.setColorAt(1, QColor(255, 143, 0));
    p.setPen(QPen(Qt::white, 2.5));
    p.setBrush(ball);
    p.drawEllipse(QRectF(3, 3, 42, 42));
    QPainterPath mark;
    QFont font = uiFont(32, true);
    mark.addText(0, 0, font, u"?"_s);
    // The text path is laid out from its baseline at (0, 0), so its bounding box is shifted until
    // its centre sits on the pixmap centre (24, 24).
    const QRectF bounds = mark.boundingRect();
    mark.translate(24 - bounds.center().x(), 24 - bounds.center().y());
    p.setPen(QPen(QColor(200, 90, 0), 2));
    p.setBrush(Qt::white);
    p.drawPath(mark);
    return glyph;
}

QPixmap hintGlyph()
{
    QPixmap glyph(48, 48);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    // Rays.
    p.setPen(QPen(QColor(255, 241, 118), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The rays run from radius 17 to 22 around the bulb centre; since y points down, the negative
    // angles fan over the top, and 0 and 180 point to the sides.
    const QPointF centre(24, 19);
    for (int angle : {-150, -115, -65, -30, 0, 180}) {
        const qreal rad = qDegreesToRadians(qreal(angle));
        const QPointF dir(std::cos(rad), std::sin(rad));
        p.drawLine(centre + dir * 17, centre + dir * 22);
    }
    // Glass.
    QRadialGradient glass(QPointF(20, 14), 16);
    glass.setColorAt(0, QColor(255, 253, 220));
    glass.setColorAt(1, QColor(255, 202, 40));
    p.setPen(QPen(QColor(230, 150, 0), 1.5));
    p.setBrush(glass);
    QPainterPath bulb;
    bulb.addEllipse(QRectF(12, 7, 24, 24));
    QPainterPath neck;
    neck.addRoundedRect(QRectF(18, 24, 12, 10), 3, 3);
    // Bulb and neck are united into one path so the outline has no seam where they overlap.
    p.drawPath(bulb.united(neck));
    // Screw base.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 144, 156));
    p.drawRoundedRect(QRectF(18, 34, 12, 4), 1.5, 1.5);
    p.setBrush(QColor(96, 125, 139));
    p.drawRoundedRect(QRectF(19, 38.5, 10, 3.5), 1.5, 1.5);
    p.drawEllipse(QRectF(21.5, 41, 5, 4));
    return glyph;
}

// Where each control stands, and the left edges and areas of the boxes, for the rules.
template<typename Control, size_t N>
std::array<QPoint, N> positions(const std::array<Control *, N> &controls)
{
    // Top-left corners in parent coordinates, in array order, so element i of the result belongs
    // to controls[i].
    std::array<QPoint, N> at;
    for (size_t i = 0; i < N; ++i)
        at[i] = controls[i]->pos();
    return at;
}

template<size_t N>
std::array<int, N> leftEdges(const std::array<Bevel *, N> &boxes)
{
    // Only x is taken, because the rules compare columns.
    std::array<int, N> lefts{};
    for (size_t i = 0; i < N; ++i)
        lefts[i] = boxes[i]->x();
    return lefts;
}

// Each control dropped over a box moves into it and comes to the front.
template<typename Control, size_t Controls, size_t Boxes>
void snapIntoBoxes(const std::array<Control *, Controls> &controls,
                   const std::array<Bevel *, Boxes> &boxes, int line)
{
    // The areas keep the order of boxes, so the index snapBox returns names the box to move into.
    std::array<QRect, Boxes> areas;
    for (size_t i = 0; i < Boxes; ++i)
        areas[i] = boxes[i]->geometry();
    for (Control *control : controls) {
        // A control for which snapBox finds no box stays where it was dropped.
        if (const std::optional<size_t> box = snapBox(control->geometry(), areas, line)) {
            control->move(boxes[*box]->pos());
            control->raise();
        }
    }
}

QProgressBar *makeBar(const QString &name, QWidget *page, QRect geometry)
{
    auto *bar = new QProgressBar(page);
    bar->setObjectName(name);
    bar->setOrientation(Qt::Horizontal);
    // The 0 … 100 range matches the scores; bars start hidden, and only the hint buttons show
    // them.
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(true);
    bar->setFont(uiFont(9, true));
    bar->setGeometry(geometry);
    bar->hide();
    return bar;
}

// The score labels: big, bold, fuchsia and glowing.
QLabel *makeScoreLabel(const QString &name, const QString &text, QWidget *page, QPoint at)
{
    QLabel *label = makeLabel(name, text, page, at, uiFont(32, true), Fuchsia);
    label->setFixedWidth(57);
    // A zero-offset drop shadow works as a yellow halo around the glyphs; the label owns the
    // effect.
    auto *glow = new QGraphicsDropShadowEffect(label);
    glow->setOffset(0, 0);
    glow->setBlurRadius(14);
    glow->setColor(QColor(255, 235, 59));
    label->setGraphicsEffect(glow);
    // Shown only when the ordering scores 100.
    label->hide();
    return label;
}

} // namespace

// The pages are built before FormCreate and placePages, which size and place them.
TForm5::TForm5(Services &services)
    : Form(u"Form5"_s, u"自己练一练"_s, QSize(1018, 733))
    , suiFileTheme1(new FileTheme(this))
    , Table1(new Table(services.session, u"changcolor.db"_s, this))
    , Timer1(new Timer(u"Timer1"_s, this, 1000, true))
    , m_services(services)
    , m_ordering(services.clock, services.answers, u"ordering"_s)
    , m_colouring(services.clock, services.answers, u"colouring"_s)
{
    Table1->setObjectName(u"Table1"_s);
    setStaysOnTop(true);
    setPlacement(Placement::MainWindowCentre);

    createColouringPage();
    createOrderingPage(); // in front of the colouring page
    // Each tick rewrites the window caption with the time of day.
    Timer1->setOnTimer([this] { Timer1Timer(); });

    // FormCreate changes the height to 768, so placePages runs after it and fits the pages to the
    // final size.
    FormCreate();
    placePages();
}

void TForm5::FormCreate()
{
    // Only the height changes from the 733 passed to the base; the width stays at 1018.
    resize(width(), 768);
    suiFileTheme1->setThemeFile(DataDirectory() + u"/skin/diamond.ssk"_s);
}

void TForm5::placePages()
{
    // resizeEvent can arrive before both pages exist, and placing one page alone would be
    // pointless.
    if (!Panel1 || !Panel2)
        return;
    const int border = suiForm1->skin().borderWidth;
    const int top = suiForm1->titleHeight();
    // Both pages take the same rectangle inside the skin border and below the title bar; only
    // stacking decides which one is seen. Example: border 4 and title 30 on a 1018 × 768 window
    // give (4, 30, 1010, 734).
    const QRect page(border, top, width() - 2 * border, height() - top - border);
    Panel1->setGeometry(page);
    Panel2->setGeometry(page);
}

void TForm5::resizeEvent(QResizeEvent *event)
{
    // The base handles the resize first, then the pages follow the new size.
    Form::resizeEvent(event);
    placePages();
}

QPushButton *TForm5::makeButton(const QString &name, QWidget *page, QRect geometry,
                                const QPixmap &glyph, const QString &hint)
{
    auto *button = new QPushButton(page);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setIcon(QIcon(glyph));
    // The 42 × 42 icon nearly fills the roughly 56 × 49 buttons.
    button->setIconSize(QSize(42, 42));
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    // The picture fills the button: no room is left for padding.
    setControlStyleSheet(button, u"QPushButton { padding: 0px; }"_s);
    return button;
}

// Press and move go to handlers shared by both pages. Only the release differs: a picture drop
// snaps, recounts and scores the order, while a tile drop snaps and scores the colours. The
// MouseWatch is a child of the control.
void TForm5::watchDrags(QWidget *control, bool isPicture)
{
    control->setCursor(Qt::OpenHandCursor);
    auto *watch = new MouseWatch(control);
    onEvent(watch, &MouseWatch::pressed, this,
            [this, control](QPoint at, Qt::MouseButton) { Image1MouseDown(control, at); });
    onEvent(watch, &MouseWatch::moved, this,
            [this, control](QPoint at) { Image1MouseMove(control, at); });
    if (isPicture) {
        onEvent(watch, &MouseWatch::released, this,
                [this, control](QPoint, Qt::MouseButton) { Image1MouseUp(control); });
    } else {
        onEvent(watch, &MouseWatch::released, this,
                [this, control](QPoint, Qt::MouseButton) { Image6MouseUp(control); });
    }
}

void TForm5::createColouringPage()
{
    Panel2 = new Panel(u"Panel2"_s, suiForm1, Qt::black);
    const QColor white(Qt::white);

    // Boxes 1 … 7 from the left.
    const std::array<int, 7> boxLefts{56, 184, 312, 440, 568, 696, 824};
    // Bevels are numbered from the right: Bevel12 is leftmost and Bevel6 rightmost.
    std::array<Bevel **, 7> boxes{&Bevel12, &Bevel11, &Bevel10, &Bevel9, &Bevel8, &Bevel7, &Bevel6};
    for (int j = 0; j < 7; ++j) {
        *boxes[j] = new Bevel(u"Bevel"_s + QString::number(12 - j), Panel2);
        (*boxes[j])->setGeometry(boxLefts[j], 109, TileSize, TileSize);
        // m_colourBoxes therefore runs right to left. Example: j = 0 stores Bevel12 (x 56) in
        // m_colourBoxes[6], and j = 6 stores Bevel6 (x 824) in m_colourBoxes[0].
        m_colourBoxes[6 - j] = *boxes[j];
    }

    // The captions above the boxes follow the current colour set.
    const std::array<int, 7> captionLefts{80, 208, 336, 464, 592, 720, 840};
    std::array<DBText **, 7> captions{&DBText1, &DBText2, &DBText3, &DBText4,
                                      &DBText5, &DBText6, &DBText7};
    for (int j = 0; j < 7; ++j) {
        auto *caption = new DBText(u"DBText"_s + QString::number(j + 1), Panel2);
        caption->setGeometry(captionLefts[j], 61, 75, 41);
        caption->setAlignment(Qt::AlignCenter);
        caption->setFont(uiFont(20, true));
        caption->setAttribute(Qt::WA_TranslucentBackground);
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, white);
        caption->setPalette(palette);
        // Bound to fields Bt1 … Bt7 of Table1's current record, so stepping the table changes the
        // captions with no code here.
        caption->setDataField(Table1, u"Bt"_s + QString::number(j + 1));
        *captions[j] = caption;
    }

    // Never shown; its y (213) is the line used by the colouring snap and by both scoring rules.
    Label9 = makeLabel(u"Label9"_s, u"----"_s, Panel2, QPoint(16, 213), uiFont(12), white);
    Label9->hide();

    // The tiles, in their colours from creation.
    const std::array<int, 7> tileLefts{48, 184, 320, 448, 576, 704, 832};
    const std::array<QColor, 7> tileColours{QColor(255, 0, 0), QColor(255, 0, 255),
                                            QColor(255, 255, 0), QColor(0, 128, 0),
                                            QColor(0, 0, 0), QColor(0, 0, 255),
                                            QColor(128, 0, 128)};
    std::array<ColourTile **, 7> tiles{&Image12, &Image11, &Image10, &Image9,
                                       &Image8, &Image7, &Image6};
    for (int j = 0; j < 7; ++j) {
        const int number = 12 - j;
        *tiles[j] = new ColourTile(u"Image"_s + QString::number(number), Panel2, tileColours[j]);
        (*tiles[j])->setGeometry(tileLefts[j], 259, TileSize, TileSize);
        // number − 6 equals 6 − j, so m_tiles[i] starts in the same column as m_colourBoxes[i]:
        // m_tiles[0] is Image6 under Bevel6, and m_tiles[6] is Image12 under Bevel12.
        m_tiles[number - 6] = *tiles[j];
    }
    // Stacked in ascending number, as the snapping handles them.
    for (ColourTile *tile : m_tiles)
        tile->raise();
    // false: tile releases go to Image6MouseUp.
    for (ColourTile *tile : m_tiles)
        watchDrags(tile, false);

    suiProgressBar2 = makeBar(u"suiProgressBar2"_s, Panel2, QRect(48, 391, 905, 12));

    suiCheckBox1 = new QCheckBox(u"色彩一"_s, Panel2);
    suiCheckBox1->setObjectName(u"suiCheckBox1"_s);
    suiCheckBox1->setChecked(true);
    suiCheckBox2 = new QCheckBox(u"色彩二"_s, Panel2);
    suiCheckBox2->setObjectName(u"suiCheckBox2"_s);
    // adjustSize sizes each box to its bold text before it is moved into place.
    for (QCheckBox *box : {suiCheckBox1, suiCheckBox2}) {
        box->setFont(uiFont(16, true));
        // White words on the dark page; the box keeps its own dark mark on white.
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, white);
        box->setPalette(palette);
        box->setCursor(Qt::PointingHandCursor);
        box->adjustSize();
    }
    suiCheckBox1->move(432, 423);
    suiCheckBox2->move(528, 423);

    suiButton5 = makeButton(u"suiButton5"_s, Panel2, QRect(424, 488, 56, 49), questionGlyph(),
                            u"出题"_s);
    suiButton3 = makeButton(u"suiButton3"_s, Panel2, QRect(536, 487, 56, 49), hintGlyph(),
                            u"提示"_s);

    // Never shown: the buttons that move through the colour sets, which the check boxes click.
    Panel4 = new Panel(u"Panel4"_s, Panel2, QColor(240, 240, 240), Panel::Border::Single);
    Panel4->setGeometry(8, 389, 209, 249);
    // "next" steps Table1 forward and "prew" steps it back; both recolour the tiles.
    Button1 = new QPushButton(u"next"_s, Panel4);
    Button1->setObjectName(u"Button1"_s);
    Button1->setGeometry(16, 208, 75, 25);
    Button2 = new QPushButton(u"prew"_s, Panel4);
    Button2->setObjectName(u"Button2"_s);
    Button2->setGeometry(112, 208, 75, 25);
    Panel4->hide();

    // The lambdas accept any arguments, so the clicked signal's checked flag is ignored.
    onEvent(suiButton5, &QPushButton::clicked, this, [this](auto...) { suiButton5Click(); });
    onEvent(suiButton3, &QPushButton::clicked, this, [this](auto...) { suiButton3Click(); });
    onEvent(suiCheckBox1, &QCheckBox::clicked, this, [this](auto...) { suiCheckBox1Click(); });
    onEvent(suiCheckBox2, &QCheckBox::clicked, this, [this](auto...) { suiCheckBox2Click(); });
    onEvent(Button1, &QPushButton::clicked, this, [this](auto...) { Button1Click(); });
    onEvent(Button2, &QPushButton::clicked, this, [this](auto...) { Button2Click(); });
}

void TForm5::createOrderingPage()
{
    Panel1 = new Panel(u"Panel1"_s, suiForm1, Qt::black);
    const QColor white(Qt::white);
    const std::array<int, 5> lefts{136, 288, 440, 592, 744};

    std::array<Bevel **, 5> boxes{&Bevel1, &Bevel2, &Bevel3, &Bevel4, &Bevel5};
    for (int k = 0; k < 5; ++k) {
        *boxes[k] = new Bevel(u"Bevel"_s + QString::number(k + 1), Panel1);
        (*boxes[k])->setGeometry(lefts[k], 94, PictureBoxSize, PictureBoxSize);
        // m_orderBoxes runs left to right, so index k is the box at lefts[k].
        m_orderBoxes[k] = *boxes[k];
    }

    Label1 = makeLabel(u"Label1"_s, u"大"_s, Panel1, QPoint(80, 142), uiFont(40, true), white);
    Label5 = makeLabel(u"Label5"_s, u"小"_s, Panel1, QPoint(896, 142), uiFont(40, true), white);

    // The counts use the application's text colour, not the white of the other captions on this
    // page.
    const QColor systemText = QApplication::palette().color(QPalette::WindowText);
    const std::array<int, 5> countLefts{200, 360, 512, 664, 816};
    const std::array<QString, 5> countNames{u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Label6"_s,
                                            u"Label7"_s};
    for (int k = 0; k < 5; ++k) {
        // One count per box, just under its column; Label5 is skipped in the names because it is
        // the "小" caption.
        m_counts[k] = makeLabel(countNames[k], u"0"_s, Panel1, QPoint(countLefts[k], 246),
                                uiFont(16), systemText);
    }
    // The named members point at the same labels that m_counts holds.
    Label2 = m_counts[0];
    Label3 = m_counts[1];
    Label4 = m_counts[2];
    Label6 = m_counts[3];
    Label7 = m_counts[4];

    std::array<PictureCard **, 5> pictures{&Image1, &Image2, &Image3, &Image4, &Image5};
    for (int k = 0; k < 5; ++k) {
        auto *picture = new PictureCard(u"Image"_s + QString::number(k + 1), Panel1);
        // The pictures start in the row under the boxes, one per column.
        picture->setGeometry(lefts[k], 284, PictureBoxSize, PictureBoxSize);
        // The layout's pictures until the first question: the big-to-small set.
        m_services.pictures.LoadPictureResource(*picture, u"hm"_s + QString::number(k + 1));
        // true: picture releases go to Image1MouseUp.
        watchDrags(picture, true);
        m_pictures[k] = picture;
        *pictures[k] = picture;
    }

    suiProgressBar1 = makeBar(u"suiProgressBar1"_s, Panel1, QRect(232, 443, 569, 12));
    Label24 = makeScoreLabel(u"Label24"_s, u"100"_s, Panel1, QPoint(456, 492));
    Label23 = makeScoreLabel(u"Label23"_s, u"分!!"_s, Panel1, QPoint(520, 492));

    // The left button deals a new ordering question, and the right one toggles the score bar.
    suiButton2 = makeButton(u"suiButton2"_s, Panel1, QRect(440, 572, 57, 49), questionGlyph(),
                            u"出题"_s);
    suiButton1 = makeButton(u"suiButton1"_s, Panel1, QRect(536, 572, 56, 49), hintGlyph(),
                            u"提示"_s);
    onEvent(suiButton2, &QPushButton::clicked, this, [this](auto...) { suiButton2Click(); });
    onEvent(suiButton1, &QPushButton::clicked, this, [this](auto...) { suiButton1Click(); });
}

// --- Window events -------------------------------------------------------------------------

void TForm5::FormActivate()
{
    // Every activation deals a new ordering question and so advances the theme. Image11's creation
    // colour (fuchsia) is also replaced by orange each time.
    suiButton2Click();
    Image11->setColor(Orange);
}

void TForm5::showColouringPage()
{
    // Raising Panel2 covers Panel1 without hiding it; showOrderingPage raises Panel1 again.
    Panel2->raise();
    suiButton5->setVisible(true);
    suiButton3->setVisible(true);
    suiButton5Click(); // performs a click: a new colouring question
}

void TForm5::showOrderingPage()
{
    Panel1->raise();
}

void TForm5::openTables(const QString &directory)
{
    // The directory is set before activation, so the table opens changcolor.db there; after that,
    // the captions bound to Bt fields can show the record.
    Table1->setDatabaseName(directory);
    Table1->setActive(true);
}

void TForm5::Timer1Timer()
{
    // Runs once per Timer1 tick with the clock service's time.
    suiForm1->setCaption(u"当前时间："_s + systemTimeText(m_services.clock.timeOfDay()));
}

// --- Dragging ------------------------------------------------------------------------------

void TForm5::Image1MouseDown(QWidget *control, QPoint at)
{
    // at is in the control's own coordinates; keeping it lets each move hold this point under the
    // pointer.
    grabX = at.x();
    grabY = at.y();
    dragging = true;
    // The control in hand passes over the others.
    control->raise();
    control->setCursor(Qt::ClosedHandCursor);
}

// Example: grabbed at (30, 40), a move reported at (35, 38) shifts the control by (5, −2), which
// puts the grab point back under the pointer.
void TForm5::Image1MouseMove(QWidget *control, QPoint at)
{
    // Moves without a press, such as hovering, are ignored.
    if (!dragging)
        return;
    // The grabbed point stays under the pointer.
    control->move(control->x() + (at.x() - grabX), control->y() + (at.y() - grabY));
}

void TForm5::Image1MouseUp(QWidget *control)
{
    dragging = false;
    control->setCursor(Qt::OpenHandCursor);
    // Snapping comes first, so counting and scoring see the final positions.
    SnapOrderPictures();
    CountColumns();
    ScoreOrder();
}

void TForm5::Image6MouseUp(QWidget *control)
{
    dragging = false;
    control->setCursor(Qt::OpenHandCursor);
    // As for pictures: snap first, so the score reads the settled tiles.
    SnapColourTiles();
    ScoreColours();
}

// --- Snapping and marking ------------------------------------------------------------------

void TForm5::SnapOrderPictures()
{
    // The count row's y (Label2's) is the line handed to the snap for pictures.
    snapIntoBoxes(m_pictures, m_orderBoxes, Label2->y());
}

void TForm5::SnapColourTiles()
{
    snapIntoBoxes(m_tiles, m_colourBoxes, Label9->y());
}

void TForm5::CountColumns()
{
    // For each box, counts the pictures whose left edge equals that box's exactly, so only
    // pictures snapped or dealt into a column count. Example: two pictures snapped into the third
    // box set Label4 to "2".
    for (size_t k = 0; k < m_orderBoxes.size(); ++k) {
        int count = 0;
        for (const PictureCard *picture : m_pictures) {
            if (picture->x() == m_orderBoxes[k]->x())
                ++count;
        }
        m_counts[k]->setText(QString::number(count));
        // Resized so a count stays fully visible after its text changes.
        m_counts[k]->adjustSize();
    }
}

void TForm5::ScoreOrder()
{
    const int line = Label9->y();
    const auto at = positions(m_pictures);
    const auto lefts = leftEdges(m_orderBoxes);
    // orderScore turns the positions, box edges and line into a value in the bar's 0 … 100 range.
    const int score = orderScore(at, lefts, line);
    suiProgressBar1->setValue(score);
    // The pictures start in the boxes, shuffled: moving them round is the task, and the task
    // is answered once it is done.
    if (score == 100 && !std::exchange(m_orderAnswered, true))
        m_ordering.given(arrangementText(at, lefts, line), true);
    // std::exchange above sets the flag and returns its old value, so only the first 100 after
    // each question is recorded. The cue and the score labels below repeat on every drop that
    // still scores 100.
    if (score == 100) {
        m_services.cues.PlayCue(u"vright"_s);
        Label23->show();
        Label24->show();
        Label24->setText(u"100"_s);
    }
    // Reported after every drop, whether or not an answer was recorded.
    m_ordering.report();
}

void TForm5::ScoreColours()
{
    const int line = Label9->y();
    const auto at = positions(m_tiles);
    const auto lefts = leftEdges(m_colourBoxes);
    const int score = colourScore(at, lefts, line);
    suiProgressBar2->setValue(score);
    // Answered once, when every box holds a tile: right when each is in its own.
    const QString colours = arrangementText(at, lefts, line);
    // Only the first complete arrangement per question is recorded; suiButton5Click clears the
    // flag.
    if (!colours.contains(EmptyBox) && !std::exchange(m_colouringAnswered, true))
        m_colouring.given(colours, score == 100);
    // The cue plays on every drop that scores 100, not only on the recorded one.
    if (score == 100)
        m_services.cues.PlayCue(u"vright"_s);
    m_colouring.report();
}

// --- Questions and hints -------------------------------------------------------------------

void TForm5::suiButton2Click()
{
    // The last result is cleared first: score labels and bar are hidden.
    Label23->hide();
    Label24->hide();
    m_services.counters.IncrementCounter(u"num3"_s);
    suiProgressBar1->hide();

    // The theme's captions replace "大"/"小", and its pictures prefix names the five pictures to
    // load.
    const OrderTheme &theme = OrderThemes[orderTheme - 1];
    Label1->setText(theme.left.toString());
    Label1->adjustSize();
    Label5->setText(theme.right.toString());
    Label5->adjustSize();
    for (int k = 0; k < 5; ++k) {
        m_services.pictures.LoadPictureResource(*m_pictures[k],
                                                theme.pictures.toString() + QString::number(k + 1));
    }
    // Advances 1 → 2 … 5 → 1 for the next question.
    orderTheme = orderTheme < 5 ? orderTheme + 1 : 1;

    // Seeded with whole seconds, so two questions dealt within the same second get the same
    // arrangement.
    m_services.random.seed(m_services.clock.secondsNow());
    const int r = m_services.random.below(5);
    // Pictures are dealt 50 below the count row (246 + 50 = 296), each at a box's x, so they
    // already line up with the columns.
    const int top = Label2->y() + 50;
    // Column j gets picture OrderArrangements[r][j], a 1-based number: a value of 3 puts Image3
    // under Bevel(j + 1).
    for (int j = 0; j < 5; ++j)
        m_pictures[OrderArrangements[r][j] - 1]->move(m_orderBoxes[j]->x(), top);
    // The question is recorded as the left and right captions joined by an arrow.
    m_ordering.asked(Label1->text() + u"→"_s + Label5->text());
    // Re-arms the one-time answer recording in ScoreOrder.
    m_orderAnswered = false;
}

void TForm5::suiButton1Click()
{
    // This hint counts under num2, as the colouring question does; new ordering questions count
    // under num3.
    m_services.counters.IncrementCounter(u"num2"_s);
    suiProgressBar1->setVisible(!suiProgressBar1->isVisible());
}

void TForm5::suiButton5Click()
{
    m_services.counters.IncrementCounter(u"num2"_s);
    suiProgressBar2->hide();
    // Zeroed as well as hidden, so a later hint shows no old score before the first drop.
    suiProgressBar2->setValue(0);

    m_services.random.seed(m_services.clock.secondsNow());
    // r picks a ColourArrangements row, seeded from whole seconds as for ordering.
    const int r = m_services.random.below(6);
    // Tiles are dealt 40 below the hidden line (213 + 40 = 253), each at a box's x.
    const int top = Label9->y() + 40;
    // ColourArrangements holds tile numbers 6 … 12, and v − 6 indexes m_tiles, so 9 deals Image9.
    // Example: j = 0 puts the row's first tile under Bevel12, the leftmost box.
    for (int j = 0; j < 7; ++j) {
        // Box j + 1 from the left is Bevel(12 − j).
        m_tiles[ColourArrangements[r][j] - 6]->move(m_colourBoxes[6 - j]->x(), top);
    }
    m_colouring.asked(u"颜色配对"_s);
    // Re-arms the one-time recording in ScoreColours.
    m_colouringAnswered = false;
}

void TForm5::suiButton3Click()
{
    // Unlike the ordering hint, this toggle is not counted.
    suiProgressBar2->setVisible(!suiProgressBar2->isVisible());
}

// --- Colour sets ---------------------------------------------------------------------------

void TForm5::suiCheckBox1Click()
{
    // Colour set one steps Table1 back one record and set two steps forward; each box clears the
    // other, so the pair acts like a choice of one.
    Button2Click();
    suiCheckBox2->setChecked(false);
}

void TForm5::suiCheckBox2Click()
{
    Button1Click();
    suiCheckBox1->setChecked(false);
}

void TForm5::Button1Click()
{
    // The captions follow the new record through their binding; the tiles need ApplyColourSet.
    Table1->next();
    ApplyColourSet();
}

void TForm5::Button2Click()
{
    Table1->prior();
    ApplyColourSet();
}

void TForm5::ApplyColourSet()
{
    // All seven are converted before any tile is coloured: a bad one colours nothing.
    const QPalette desktop = QApplication::palette();
    std::array<QColor, 7> colours;
    for (int j = 0; j < 7; ++j) {
        const QString field = u"Color"_s + QString::number(j + 1);
        // Each ColorN field is text, either a colour name or a number, read against the desktop
        // palette.
        const QString text = Table1->fieldByName(field).asString();
        const std::optional<QColor> colour = colourFromText(text, desktop);
        if (!colour) {
            // The message quotes the unreadable text and its field name.
            throw AppError(u"颜色转换出错：“%1”（%2）既不是颜色名称，也不是数字。"_s
                               .arg(text, field));
        }
        colours[j] = *colour;
    }
    // Box j from the left and the tile that belongs in it, Image(13 − j), show field j.
    for (int j = 0; j < 7; ++j)
        m_tiles[6 - j]->setColor(colours[j]);
}

} // namespace abacolo
