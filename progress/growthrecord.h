#pragma once

#include "progress/progressreport.h"
#include "toolkit/form.h"

#include <memory>

class QButtonGroup;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace abacolo {

class DayChartView;
class FileTheme;
class ShareChartView;
struct Services;

// The parent's window "成长记录": over the answer log of the data folder, for this week, this
// month or all days and for one child or all, the answers of each day as right and wrong
// with the minutes practised, each activity's share of right answers against the period
// before, the hardest questions, the streak, and one sentence of advice with a worksheet
// that trains the weakest activity. The child's name set here is the one answers are
// written under from then on. "导出" saves the rows shown as a spreadsheet file, or the view
// as PDF. The log is read again each time the window is shown.
class TGrowthRecordForm : public Form
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TGrowthRecordForm)

public:
    explicit TGrowthRecordForm(Services &services);

    FileTheme *suiFileTheme1;

    QComboBox *childNameBox;      // the child answering now; editable
    QPushButton *childNameButton; // "确定"
    QLabel *childNameHint;
    QComboBox *viewedChildBox;    // "全部孩子" or one name
    QRadioButton *weekButton;     // "本周"
    QRadioButton *monthButton;    // "本月"
    QRadioButton *allButton;      // "全部"
    QPushButton *exportButton;    // "导出", with its menu
    QWidget *reportArea;          // what the PDF shows
    QLabel *summaryLabel;
    QLabel *streakLabel;
    // The charts, made when the first report is drawn (the window first shown): until then null.
    DayChartView *dayChart = nullptr;
    ShareChartView *activityChart = nullptr;
    QTableWidget *hardestTable;
    QLabel *adviceLabel;
    QPushButton *practiceButton;  // opens the advised worksheet

    QString logFile() const;
    const ProgressReport &report() const { return m_report; }
    // Rows of the log that cannot be read, left out of every figure.
    qint64 unreadableRows() const { return m_unreadable; }
    // The rows of the child and period shown.
    QList<HistoryRow> shownRows() const;

    // Reads the log again and shows it; a log that cannot be read is reported once and
    // shows as empty.
    void reload();
    void FormShow() override;

    // Handlers.
    void PeriodClick(Period period);
    void ViewedChildChange();
    void ChildNameConfirm();
    void PracticeClick();
    void ExportCsvClick();
    void ExportPdfClick();

    // What the export entries write, to a file chosen beforehand. The PDF is a report on A4:
    // the child and period in its title, the charts as drawn, the tables and advice as text.
    void exportCsv(const QString &path) const;
    void exportPdf(const QString &path);

private:
    void buildLayout();
    // The charts come from the chart module: they are made for the first report drawn, not
    // at start-up with the window hidden.
    void makeCharts();
    void refresh();
    void showDays();
    void showActivities();
    void showHardest();
    void fillChildBoxes(const QStringList &names);
    std::optional<QString> viewedChild() const;
    // The log to count from: an empty one when there is none or it cannot be read.
    std::unique_ptr<HistoryReader> openLog() const;
    QString viewTitle() const;
    void paintReport(QPainter &painter, const QRect &page) const;
    // A table of text under its title in `area`, columns `widths` parts of its width; returns
    // the bottom of the table.
    static int paintTable(QPainter &painter, const QRect &area, const QString &title, const QStringList &headers,
                          const QList<double> &widths, const QList<QStringList> &rows);
    QString suggestedFileName(const QString &suffix) const;

    Services &m_services;
    bool m_logReadable = true;   // false after the log failed to be read, until reloaded
    qint64 m_unreadable = 0;
    Period m_period = Period::Week;
    ProgressReport m_report;
    QHBoxLayout *m_chartRow = nullptr;
};

extern TGrowthRecordForm *GrowthRecordForm;

} // namespace abacolo
