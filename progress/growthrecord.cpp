/*
 * Shows a child's practice record in a window. The answer log is read through HistoryReader and
 * summarised by makeReport for the chosen child and period; the summary line, the streak, two
 * charts, a table of the hardest questions, the advice and a practice button are all drawn from
 * that one m_report. reload() re-reads the child names and the current child and then calls
 * refresh(), which rebuilds m_report and redraws every part. The click handlers change m_period,
 * the viewed child or the current child and then go through one of these two. When reading the log
 * throws AppError, m_logReadable is cleared and an empty reader is used until the next reload; the
 * same report can also be saved as CSV rows or painted onto an A4 PDF page.
 */
#include "progress/growthrecord.h"

#include "progress/historycsv.h"
#include "services/activitycatalog.h"
#include "services/charts.h"
#include "services/datadirectory.h"
#include "services/services.h"
#include "tables/apperror.h"
#include "tables/exportfile.h"
#include "toolkit/controlsheet.h"
#include "toolkit/fonts.h"
#include "toolkit/handlers.h"
#include "toolkit/skin.h"
#include "toolkit/skinframe.h"
#include "worksheets/curriculum.h"
#include "worksheets/worksheetpreview.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace abacolo {

TGrowthRecordForm *GrowthRecordForm = nullptr;

namespace {

// The first entry of the viewed-child box, standing for every child; viewedChild() turns index 0
// into nullopt.
const auto AllChildren = u"全部孩子"_s;

// Period::All and any value not listed fall through to "全部".
QString periodName(Period period)
{
    switch (period) {
    case Period::Week: return u"本周"_s;
    case Period::Month: return u"本月"_s;
    case Period::All: break;
    }
    return u"全部"_s;
}

// Month and day without padding or year, as "M/d".
QString shortDate(QDate day)
{
    return QString::number(day.month()) + u'/' + QString::number(day.day());
}

// A one-day span shows a single date; a longer span shows two dates joined by an en dash.
QString spanText(DaySpan span)
{
    const auto format = u"yyyy年M月d日"_s;
    return span.first == span.last ? span.first.toString(format)
                                   : span.first.toString(format) + u"–"_s + span.last.toString(format);
}

// The first day of a bar, as its label says it.
QString barLabel(QDate first, BarLength length)
{
    switch (length) {
    case BarLength::Day: return shortDate(first);
    case BarLength::Week: return shortDate(first) + u"起"_s;
    // Month bars show year and month as "year/month"; year bars fall through to "N年".
    case BarLength::Month: return QString::number(first.year()) + u'/' + QString::number(first.month());
    case BarLength::Year: break;
    }
    return QString::number(first.year()) + u"年"_s;
}

QString barTitle(BarLength length)
{
    const auto unit = length == BarLength::Day ? u"每天"_s
        : length == BarLength::Week            ? u"每周"_s
        : length == BarLength::Month           ? u"每月"_s
                                               : u"每年"_s;
    return unit + u"答题（道）与练习时间（分钟）"_s;
}

// Rounds to whole percent: 0.456 gives "46%".
QString percent(double share)
{
    return QString::number(qRound(share * 100)) + u'%';
}

// The trend of an activity against the period before: "↑8%", "↓3%", "持平", or "新" when it
// was not practised before.
QString trendText(const ActivityTally &tally)
{
    if (!tally.previousShare)
        return u"新"_s;
    // The change is in percentage points, not relative: a share of 0.62 against 0.55 gives 7,
    // shown as "↑7%".
    const int change = qRound((tally.share() - *tally.previousShare) * 100);
    if (change == 0)
        return u"持平"_s;
    return (change > 0 ? u"↑"_s : u"↓"_s) + QString::number(std::abs(change)) + u'%';
}

} // namespace

TGrowthRecordForm::TGrowthRecordForm(Services &services)
    : Form(u"GrowthRecordForm"_s, u"成长记录"_s, QSize(1018, 733))
    , suiFileTheme1(new FileTheme(this))
    , m_services(services)
{
    setPlacement(Placement::MainWindowCentre);
    buildLayout();
    // The theme file is set after the layout exists.
    suiFileTheme1->setThemeFile(DataDirectory() + u"/skin/diamond.ssk"_s);
}

void TGrowthRecordForm::buildLayout()
{
    // Placed by hand below the form's title bar, with 12 px on the left and right; the sizes
    // follow the 1018 x 733 passed to Form.
    auto *content = new QWidget(suiForm1);
    content->setObjectName(u"content"_s);
    content->setGeometry(12, suiForm1->titleHeight() + 6, 1018 - 24, 733 - suiForm1->titleHeight() - 14);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    // The controls: the child answering now, whose answers are shown, which days, export.
    auto *controls = new QHBoxLayout;
    controls->setSpacing(8);
    auto *nameLabel = new QLabel(u"孩子的名字："_s, content);
    childNameBox = new QComboBox(content);
    childNameBox->setObjectName(u"childNameBox"_s);
    childNameBox->setEditable(true);
    // NoInsert keeps typed names out of the list; ChildNameConfirm reads the typed text through
    // currentText().
    childNameBox->setInsertPolicy(QComboBox::NoInsert);
    childNameBox->lineEdit()->setPlaceholderText(u"输入名字"_s);
    childNameBox->lineEdit()->setMaxLength(20);
    childNameBox->setMinimumWidth(120);
    childNameButton = new QPushButton(u"确定"_s, content);
    childNameButton->setObjectName(u"childNameButton"_s);
    childNameButton->setCursor(Qt::PointingHandCursor);
    childNameHint = new QLabel(content);
    childNameHint->setObjectName(u"childNameHint"_s);
    setControlStyleSheet(childNameHint, u"color: #546e7a;"_s);
    auto *viewLabel = new QLabel(u"查看："_s, content);
    viewedChildBox = new QComboBox(content);
    viewedChildBox->setObjectName(u"viewedChildBox"_s);
    viewedChildBox->setMinimumWidth(110);
    weekButton = new QRadioButton(periodName(Period::Week), content);
    monthButton = new QRadioButton(periodName(Period::Month), content);
    allButton = new QRadioButton(periodName(Period::All), content);
    // The checked button is not read back: m_period alone decides the report, and only PeriodClick
    // changes it.
    weekButton->setChecked(true);
    exportButton = new QPushButton(u"导出"_s, content);
    exportButton->setObjectName(u"exportButton"_s);
    exportButton->setCursor(Qt::PointingHandCursor);
    auto *exportMenu = new QMenu(exportButton);
    QAction *csvAction = exportMenu->addAction(u"答题记录存为表格（CSV）…"_s);
    QAction *pdfAction = exportMenu->addAction(u"成长报告存为 PDF（A4）…"_s);
    exportButton->setMenu(exportMenu);
    for (QWidget *w : std::initializer_list<QWidget *>{nameLabel, childNameBox, childNameButton, childNameHint, viewLabel,
                                                       viewedChildBox, weekButton, monthButton, allButton, exportButton})
        w->setFont(uiFont(12, w == weekButton || w == monthButton || w == allButton));
    controls->addWidget(nameLabel);
    controls->addWidget(childNameBox);
    controls->addWidget(childNameButton);
    // The hint takes the stretch and pushes the viewing controls and export to the right.
    controls->addWidget(childNameHint, 1);
    controls->addWidget(viewLabel);
    controls->addWidget(viewedChildBox);
    controls->addSpacing(8);
    controls->addWidget(weekButton);
    controls->addWidget(monthButton);
    controls->addWidget(allButton);
    controls->addSpacing(8);
    controls->addWidget(exportButton);
    column->addLayout(controls);

    reportArea = new QWidget(content);
    reportArea->setObjectName(u"reportArea"_s);
    // The report area is painted white behind its labels and charts.
    reportArea->setAutoFillBackground(true);
    QPalette palette = reportArea->palette();
    palette.setColor(QPalette::Window, Qt::white);
    reportArea->setPalette(palette);
    auto *report = new QVBoxLayout(reportArea);
    report->setContentsMargins(8, 6, 8, 8);
    report->setSpacing(6);

    auto *heading = new QHBoxLayout;
    summaryLabel = new QLabel(reportArea);
    summaryLabel->setObjectName(u"summaryLabel"_s);
    summaryLabel->setFont(uiFont(13, true));
    streakLabel = new QLabel(reportArea);
    streakLabel->setObjectName(u"streakLabel"_s);
    streakLabel->setFont(uiFont(14, true));
    setControlStyleSheet(streakLabel, u"color: #e65100;"_s);
    heading->addWidget(summaryLabel, 1);
    heading->addWidget(streakLabel);
    report->addLayout(heading);

    // The charts are made with the first report drawn, as the window is first shown.
    m_chartRow = new QHBoxLayout;
    // Left empty here; makeCharts fills it the first time refresh runs.
    report->addLayout(m_chartRow, 1);

    auto *bottom = new QHBoxLayout;
    auto *hardestColumn = new QVBoxLayout;
    auto *hardestTitle = new QLabel(u"最难的题（答错最多的十道）"_s, reportArea);
    hardestTitle->setFont(uiFont(12, true));
    // Four columns, matching the four cells showHardest puts in each row.
    hardestTable = new QTableWidget(0, 4, reportArea);
    hardestTable->setObjectName(u"hardestTable"_s);
    // Each try is an answer: a question answered wrongly and then rightly counts twice.
    hardestTable->setHorizontalHeaderLabels({u"题目"_s, u"练习"_s, u"作答次数"_s, u"答错次数"_s});
    hardestTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hardestTable->setSelectionMode(QAbstractItemView::NoSelection);
    hardestTable->setFocusPolicy(Qt::NoFocus);
    hardestTable->verticalHeader()->hide();
    hardestTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    hardestTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    hardestTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hardestTable->setFont(uiFont(10));
    // All ten rows in view, none behind a scroll bar.
    const int rowHeight = hardestTable->fontMetrics().height() + 4;
    hardestTable->verticalHeader()->setMinimumSectionSize(rowHeight);
    hardestTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    hardestTable->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Exactly ten rows fit below the header; with the scroll bar off, any rows past ten would be
    // hidden.
    hardestTable->setFixedHeight(rowHeight * 10 + hardestTable->horizontalHeader()->sizeHint().height()
                                 + 2 * hardestTable->frameWidth());
    hardestColumn->addWidget(hardestTitle);
    hardestColumn->addWidget(hardestTable);
    bottom->addLayout(hardestColumn, 1);

    auto *adviceColumn = new QVBoxLayout;
    auto *adviceTitle = new QLabel(u"建议"_s, reportArea);
    adviceTitle->setFont(uiFont(12, true));
    adviceLabel = new QLabel(reportArea);
    adviceLabel->setObjectName(u"adviceLabel"_s);
    adviceLabel->setWordWrap(true);
    adviceLabel->setFont(uiFont(13));
    adviceLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setControlStyleSheet(adviceLabel, u"QLabel { background: #fff8e1; border: 1px solid #ffe082; border-radius: 6px; padding: 8px; }"_s);
    practiceButton = new QPushButton(reportArea);
    practiceButton->setObjectName(u"practiceButton"_s);
    practiceButton->setFont(uiFont(12, true));
    practiceButton->setCursor(Qt::PointingHandCursor);
    adviceColumn->addWidget(adviceTitle);
    adviceColumn->addWidget(adviceLabel, 1);
    adviceColumn->addWidget(practiceButton, 0, Qt::AlignLeft);
    bottom->addLayout(adviceColumn, 1);
    report->addLayout(bottom);
    column->addWidget(reportArea, 1);

    // The group keeps the three period buttons exclusive; each lambda captures its own period by
    // value.
    auto *periods = new QButtonGroup(this);
    for (auto [button, period] : {std::pair{weekButton, Period::Week}, std::pair{monthButton, Period::Month},
                                  std::pair{allButton, Period::All}}) {
        periods->addButton(button);
        button->setCursor(Qt::PointingHandCursor);
        // The handlers ignore the signal's arguments and call the form's methods directly.
        onEvent(button, &QAbstractButton::clicked, this, [this, period](auto &&...) { PeriodClick(period); });
    }
    onEvent(viewedChildBox, &QComboBox::activated, this, [this](auto &&...) { ViewedChildChange(); });
    onEvent(childNameButton, &QAbstractButton::clicked, this, [this](auto &&...) { ChildNameConfirm(); });
    // Pressing Enter in the name field confirms the name, just as the button does.
    onEvent(childNameBox->lineEdit(), &QLineEdit::returnPressed, this, [this](auto &&...) { ChildNameConfirm(); });
    onEvent(practiceButton, &QAbstractButton::clicked, this, [this](auto &&...) { PracticeClick(); });
    onEvent(csvAction, &QAction::triggered, this, [this](auto &&...) { ExportCsvClick(); });
    onEvent(pdfAction, &QAction::triggered, this, [this](auto &&...) { ExportPdfClick(); });
}

QString TGrowthRecordForm::logFile() const
{
    return AnswerLogFile();
}

void TGrowthRecordForm::makeCharts()
{
    // makeCharts runs on every refresh; after the first call the charts exist and it returns at
    // once.
    if (dayChart)
        return;
    dayChart = m_services.charts.newDayChart(barTitle(BarLength::Day), reportArea);
    dayChart->widget()->setObjectName(u"dayChart"_s);
    activityChart = m_services.charts.newShareChart(u"各项练习答对的比例（%）"_s, reportArea);
    activityChart->widget()->setObjectName(u"activityChart"_s);
    m_chartRow->addWidget(dayChart->widget(), 1);
    m_chartRow->addWidget(activityChart->widget(), 1);
    // Made as the window is first shown: on the screen with its first frame.
    dayChart->widget()->show();
    activityChart->widget()->show();
}

void TGrowthRecordForm::FormShow()
{
    reload();
}

std::unique_ptr<HistoryReader> TGrowthRecordForm::openLog() const
{
    // A missing log file, or one found unreadable since the last reload, gives a reader with no
    // file, so the report shows no records instead of an error.
    if (!m_logReadable || !QFileInfo::exists(logFile()))
        return std::make_unique<HistoryReader>();
    return std::make_unique<HistoryReader>(logFile());
}

void TGrowthRecordForm::reload()
{
    // Each reload gives an unreadable log another try.
    m_logReadable = true;
    m_unreadable = 0;
    QString current;
    QStringList names;
    try {
        const std::unique_ptr<HistoryReader> log = openLog();
        names = log->children();
        m_unreadable = log->unreadableRows();
        // The current child is read last; if an earlier step throws, current stays empty and the
        // name field is cleared.
        current = HistoryLog::currentChild(logFile());
    } catch (const AppError &e) {
        m_logReadable = false;
        names.clear();
        m_services.dialogs.showError(e.message() + u"。成长记录暂时显示为空；文件保持原样。"_s);
    }
    // This runs after a failed read too, leaving only "全部孩子" in the viewed box.
    fillChildBoxes(names);
    childNameBox->setEditText(current);
    childNameHint->setText(current.isEmpty() ? u"（填了名字，答题就记在名字下）"_s
                                             : u"答题记在“"_s + current + u"”名下"_s);
    refresh();
}

void TGrowthRecordForm::fillChildBoxes(const QStringList &names)
{
    const QString viewed = viewedChildBox->currentText();
    childNameBox->clear();
    childNameBox->addItems(names);
    viewedChildBox->clear();
    viewedChildBox->addItem(AllChildren);
    viewedChildBox->addItems(names);
    // findText gives -1 when the child viewed before is no longer listed; max with 0 then falls
    // back to all children.
    viewedChildBox->setCurrentIndex(std::max(0, int(viewedChildBox->findText(viewed))));
}

std::optional<QString> TGrowthRecordForm::viewedChild() const
{
    return viewedChildBox->currentIndex() > 0 ? std::optional(viewedChildBox->currentText()) : std::nullopt;
}

QList<HistoryRow> TGrowthRecordForm::shownRows() const
{
    // The log is opened again for each call and filtered to the report's current span and viewed
    // child, so the rows match what is shown.
    return openLog()->rows(m_report.span.first, m_report.span.last, viewedChild());
}

void TGrowthRecordForm::refresh()
{
    // The day comes from the services' clock in seconds, converted to a local date.
    const QDate today = QDateTime::fromSecsSinceEpoch(m_services.clock.secondsNow()).date();
    try {
        m_report = makeReport(*openLog(), viewedChild(), m_period, today);
    } catch (const AppError &e) {
        // The file went bad since it was opened: told once, shown empty until reloaded.
        m_logReadable = false;
        m_services.dialogs.showError(e.message() + u"。成长记录暂时显示为空；文件保持原样。"_s);
        // A report made from a reader with no file shows zeros; openLog keeps returning such a
        // reader until reload resets m_logReadable.
        m_report = makeReport(HistoryReader(), viewedChild(), m_period, today);
    }

    const qint64 msecs = std::accumulate(m_report.days.begin(), m_report.days.end(), qint64(0),
                                         [](qint64 sum, const DayTally &d) { return sum + d.practiceMsecs; });
    // Any time under a minute reads "不到 1" instead of 0; otherwise minutes are rounded, so 90000
    // ms gives qRound(1.5) = 2.
    const QString minutes = msecs > 0 && msecs < 60000 ? u"不到 1"_s : QString::number(qRound(msecs / 60000.0));
    QString summary = periodName(m_period) + u"（"_s + spanText(m_report.span) + u"）：答题 "_s
        + QString::number(m_report.asked) + u" 道，答对 "_s
        + (m_report.asked > 0 ? percent(double(m_report.right) / m_report.asked) : u"—"_s) + u"，练习 "_s + minutes
        + u" 分钟"_s;
    // m_unreadable is counted on reload only, not on each refresh.
    if (m_unreadable > 0)
        summary += u"（另有 "_s + QString::number(m_unreadable) + u" 条记录无法读取，未计入）"_s;
    summaryLabel->setText(summary);
    streakLabel->setText(u"连续练习 "_s + QString::number(m_report.streak) + u" 天"_s);
    // The charts must exist before showDays and showActivities use them.
    makeCharts();
    showDays();
    showActivities();
    showHardest();
    adviceLabel->setText(adviceText(m_report));
    // The button is shown only when the report names a worksheet to practise.
    practiceButton->setVisible(m_report.practice != nullptr);
    if (m_report.practice)
        practiceButton->setText(u"打印练习：“"_s + m_report.practice->caption + u"” ▶"_s);
}

void TGrowthRecordForm::showDays()
{
    QList<DayColumn> columns;
    for (const DayTally &day : m_report.days)
        columns.append({barLabel(day.span.first, m_report.barLength), day.right, day.wrong,
                        day.practiceMsecs / 60000.0});
    dayChart->showDays(barTitle(m_report.barLength), columns);
}

void TGrowthRecordForm::showActivities()
{
    // When there is no earlier span to compare with, trends and the second legend are left out.
    const bool compared = previousSpan(m_period, m_report.span).has_value();
    QList<ShareColumn> columns;
    for (const ActivityTally &tally : m_report.activities) {
        QString label = activityName(tally.activity) + u" "_s + QString::number(tally.asked) + u"道"_s;
        if (compared)
            label += u" "_s + trendText(tally);
        columns.append({label, int(qRound(tally.share() * 100)),
                        tally.previousShare ? int(qRound(*tally.previousShare * 100)) : 0});
    }
    activityChart->showShares(periodName(m_period),
                              compared ? (m_period == Period::Week ? u"上周"_s : u"上月"_s) : QString(),
                              columns);
}

void TGrowthRecordForm::showHardest()
{
    // Rows are rebuilt on every refresh; the table owns the new items, and setItem replaces the
    // old ones.
    hardestTable->setRowCount(int(m_report.hardest.size()));
    for (int r = 0; r < int(m_report.hardest.size()); ++r) {
        const QuestionTally &q = m_report.hardest.at(r);
        const QStringList cells{q.question, activityName(q.activity), QString::number(q.asked),
                                QString::number(q.wrong())};
        for (int c = 0; c < int(cells.size()); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            // The two count columns are centred; question and activity are left-aligned.
            item->setTextAlignment(c >= 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            hardestTable->setItem(r, c, item);
        }
    }
}

void TGrowthRecordForm::PeriodClick(Period period)
{
    m_period = period;
    refresh();
}

void TGrowthRecordForm::ViewedChildChange()
{
    refresh();
}

void TGrowthRecordForm::ChildNameConfirm()
{
    // simplified() trims the name and collapses inner runs of blanks, so " 小  明 " is stored as "小
    // 明".
    const QString name = childNameBox->currentText().simplified();
    HistoryLog::setCurrentChild(logFile(), name);
    // Reloading refills both boxes from the log before the new name is selected.
    reload();
    if (!name.isEmpty()) {
        // The child answering now is the one to look at; a new name has no answers yet.
        if (viewedChildBox->findText(name) < 0)
            viewedChildBox->addItem(name);
        viewedChildBox->setCurrentText(name);
        // setCurrentText does not emit activated, so the report has to be refreshed by hand.
        refresh();
    }
}

void TGrowthRecordForm::PracticeClick()
{
    if (!m_report.practice)
        return;
    // Window-modal over this window; it frees itself when closed.
    auto *preview = new WorksheetPreview(*m_report.practice, newSetSeed(), this);
    preview->open();
}

QString TGrowthRecordForm::viewTitle() const
{
    // Used as the PDF title and as the base of the suggested file name.
    return u"成长记录 · "_s + viewedChildBox->currentText() + u" · "_s + periodName(m_period);
}

QString TGrowthRecordForm::suggestedFileName(const QString &suffix) const
{
    QString name = viewTitle();
    // A title such as "成长记录 · 全部孩子 · 本周" becomes "成长记录-全部孩子-本周", placed in the home directory.
    name.replace(u" · "_s, u"-"_s);
    return QDir::home().filePath(name + u'.' + suffix);
}

void TGrowthRecordForm::ExportCsvClick()
{
    const QString path = QFileDialog::getSaveFileName(this, u"答题记录存为表格"_s, suggestedFileName(u"csv"_s),
                                                      u"表格文件 (*.csv)"_s);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        exportCsv(path);
}

void TGrowthRecordForm::ExportPdfClick()
{
    const QString path = QFileDialog::getSaveFileName(this, u"成长报告存为 PDF"_s, suggestedFileName(u"pdf"_s),
                                                      u"PDF 文件 (*.pdf)"_s);
    if (!path.isEmpty())
        exportPdf(path);
}

void TGrowthRecordForm::exportCsv(const QString &path) const
{
    saveHistoryCsv(path, shownRows());
}

void TGrowthRecordForm::exportPdf(const QString &path)
{
    // The path is checked before anything is drawn, and a refusal is thrown as AppError.
    if (const QString refusal = exportRefusal(path, ExportKind::Pdf); !refusal.isEmpty())
        throw AppError(refusal);
    // The PDF is built in memory; the file at path is not touched until writeExportFile.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bytes);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Pixels of the screen's size: the charts and fonts keep their proportions on paper.
        pdf.setResolution(96);
        pdf.setTitle(viewTitle());
        pdf.setCreator(u"成长记录"_s);
        QPainter painter;
        if (!painter.begin(&pdf))
            throw AppError(u"无法写入文件 “"_s + path + u"”：无法生成 PDF"_s);
        // The viewport is the page inside the 15 mm margins, measured in 96-dpi pixels.
        paintReport(painter, painter.viewport());
        // end() finishes the document; the inner scope then closes the writer before bytes.data()
        // is read.
        painter.end();
    }
    writeExportFile(path, ExportKind::Pdf, bytes.data());
}

void TGrowthRecordForm::paintReport(QPainter &painter, const QRect &page) const
{
    const QColor ink(0x26, 0x32, 0x38);
    painter.setPen(ink);
    int y = page.top();
    // y is a cursor moving down the page; each line is drawn in a box of fixed height and then
    // moves it down by that height.
    const auto line = [&](const QString &text, const QFont &font, int height) {
        painter.setFont(font);
        const QRect box(page.left(), y, page.width(), height);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
        y += height;
    };
    line(viewTitle(), uiFont(22, true), 34);
    line(summaryLabel->text(), uiFont(12), 22);
    line(streakLabel->text(), uiFont(12), 22);
    y += 8;

    // The charts as drawn on screen, without their window, side by side, as lines and text.
    const int gap = 16;
    // Two equal columns with a 16 px gap; the same width is reused below for the two tables.
    const int chartWidth = (page.width() - gap) / 2;
    int chartsHeight = 0;
    int x = page.left();
    for (QWidget *chart : {dayChart->widget(), activityChart->widget()}) {
        auto *view = qobject_cast<QGraphicsView *>(chart);
        const QRectF scene = view->sceneRect();
        // Keeps the scene's aspect ratio: a 600 x 300 scene in a 340-wide column is drawn 170
        // high. The max with 1 keeps an empty scene from dividing by zero.
        const int height = qRound(scene.height() * chartWidth / std::max(1.0, scene.width()));
        // The scene is rendered as vector drawing, not copied from the screen as pixels.
        view->scene()->render(&painter, QRectF(x, y, chartWidth, height), scene);
        chartsHeight = std::max(chartsHeight, height);
        x += chartWidth + gap;
    }
    y += chartsHeight + 14;

    // The tables as text: each activity, and the hardest questions.
    QList<QStringList> activities;
    const bool compared = previousSpan(m_period, m_report.span).has_value();
    for (const ActivityTally &tally : m_report.activities)
        activities.append({activityName(tally.activity), QString::number(tally.asked), percent(tally.share()),
                           compared ? trendText(tally) : QString()});
    QList<QStringList> hardest;
    for (const QuestionTally &q : m_report.hardest)
        hardest.append({q.question, activityName(q.activity), QString::number(q.asked), QString::number(q.wrong())});
    const int tablesTop = y;
    // Both tables start at the same height, and the advice goes below whichever table ends lower.
    const int leftBottom = paintTable(painter, QRect(page.left(), tablesTop, chartWidth, page.bottom() - tablesTop),
                                      u"各项练习"_s, {u"练习"_s, u"答题"_s, u"答对"_s, compared ? u"比上期"_s : QString()},
                                      {0.44, 0.16, 0.18, 0.22}, activities);
    const int rightBottom = paintTable(painter,
                                       QRect(page.left() + chartWidth + gap, tablesTop, chartWidth, page.bottom() - tablesTop),
                                       u"最难的题（答错最多的十道）"_s,
                                       {u"题目"_s, u"练习"_s, u"作答次数"_s, u"答错次数"_s}, {0.34, 0.30, 0.18, 0.18}, hardest);
    y = std::max(leftBottom, rightBottom) + 14;

    painter.setPen(ink);
    line(u"建议"_s, uiFont(14, true), 24);
    painter.setFont(uiFont(13));
    // The advice takes whatever is left of the page below the tables.
    const QRect advice(page.left(), y, page.width(), page.bottom() - y);
    painter.drawText(advice, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, adviceLabel->text());
}

// Draws a titled table from the top of area and returns the y just below its last row. The title
// takes 26 px, and each row takes 20 px with a light rule under it. Column widths are fractions of
// the area's width, and a column missing from widths gets 0 from value(). With no rows, a "（没有）"
// line is drawn instead, with no rule under it.
int TGrowthRecordForm::paintTable(QPainter &painter, const QRect &area, const QString &title, const QStringList &headers,
                                  const QList<double> &widths, const QList<QStringList> &rows)
{
    const QColor ink(0x26, 0x32, 0x38);
    const QColor rule(0xb0, 0xbe, 0xc5);
    constexpr int RowHeight = 20;
    int y = area.top();
    painter.setPen(ink);
    painter.setFont(uiFont(14, true));
    painter.drawText(QRect(area.left(), y, area.width(), 24), Qt::AlignLeft | Qt::AlignVCenter, title);
    y += 26;
    const auto cells = [&](const QStringList &texts, const QFont &font) {
        painter.setFont(font);
        double x = area.left();
        for (qsizetype c = 0; c < texts.size(); ++c) {
            const double width = area.width() * widths.value(c);
            const QRectF box(x + 3, y, width - 6, RowHeight);
            // Text too long for its cell, less 3 px padding on each side, is cut off with an
            // ellipsis.
            const QString text = painter.fontMetrics().elidedText(texts[c], Qt::ElideRight, int(box.width()));
            painter.drawText(box, (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, text);
            x += width;
        }
        y += RowHeight;
        // The rule uses its own light colour; the pen goes back to ink for the next row's text.
        painter.setPen(rule);
        painter.drawLine(area.left(), y, area.right(), y);
        painter.setPen(ink);
    };
    cells(headers, uiFont(12, true));
    if (rows.isEmpty()) {
        painter.setFont(uiFont(12));
        painter.drawText(QRect(area.left() + 3, y, area.width(), RowHeight), Qt::AlignLeft | Qt::AlignVCenter, u"（没有）"_s);
        y += RowHeight;
    }
    for (const QStringList &row : rows)
        cells(row, uiFont(12));
    return y;
}

} // namespace abacolo
