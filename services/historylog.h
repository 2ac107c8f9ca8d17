#pragma once

#include "services/answerlog.h"
#include "services/datadirectory.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace abacolo {

class Clock;
class Dialogs;

// One row of "history.db".
struct HistoryRow
{
    QDateTime answeredAt; // local time of day, to the second
    AnsweredQuestion answered;
    QString child;          // the child's name current when it was written; empty before any
};

// The answer log, "history.db" in the user's data folder: one row per answered question.
//
// The file is made on first use. Each row is committed before record() returns. The file is
// kept in write-ahead mode, so a copy reading the log never blocks another copy's writes, and
// a writer waits for another writer's lock rather than failing. An answer that still cannot
// be written is kept and written with the next one. A file that cannot be read as the log is
// never touched: the first failure is reported once through the dialogs, later ones are not,
// and the activity goes on.
//
// The file also keeps the current child's name, set by the parent; each row is written under
// the name current at that moment. A log written before names existed gains the column on
// first use, its rows kept (with no name).
class HistoryLog : public AnswerLog
{
public:
    // `file` is the log's file; the program's log is where AnswerLogFile() says.
    HistoryLog(Clock &clock, Dialogs &dialogs, QString file = AnswerLogFile());
    ~HistoryLog() override;
    HistoryLog(const HistoryLog &) = delete;
    HistoryLog &operator=(const HistoryLog &) = delete;

    void record(const AnsweredQuestion &answered) override;

    QString filePath() const;
    // The current child's name, empty when none was set or the file does not exist yet;
    // raises AppError when the file cannot be read.
    static QString currentChild(const QString &filePath);
    // Makes `name` current for the rows written from now on (the file is made if need be);
    // raises AppError when the file cannot be written.
    static void setCurrentChild(const QString &filePath, const QString &name);

private:
    struct Unwritten
    {
        QString at;
        AnsweredQuestion answered;
    };

    void open();
    void close();
    void writeUnwritten();

    Clock &m_clock;
    Dialogs &m_dialogs;
    QString m_file;
    QString m_connection; // empty while the file is not open
    QList<Unwritten> m_unwritten;
    bool m_reported = false;
};

// How often a question of an activity was answered, and how often rightly.
struct QuestionCount
{
    QString activity;
    QString question;
    int asked = 0;
    int right = 0;
};

// A look at the log for the progress view. The counting is done by the database over indexed
// columns, one day at a time, so neither time nor memory grows with the rows outside the
// days looked at; each call is a read of its own that holds no lock on the file afterwards.
// A row whose time cannot be read is left out of every count and only counted as unreadable.
// `child` chooses the rows of one child's name; none means every row. Each call raises
// AppError when the file cannot be read.
class HistoryReader
{
public:
    // A log not made yet: no rows.
    HistoryReader() = default;
    // Opens an existing log.
    explicit HistoryReader(const QString &filePath);
    ~HistoryReader();
    HistoryReader(const HistoryReader &) = delete;
    HistoryReader &operator=(const HistoryReader &) = delete;

    // Rows whose time is not a time of a day ("not a date", empty, "0000-…", 30 February).
    qint64 unreadableRows() const;
    // The names rows were written under, in the order of their first answer; no empty name.
    QStringList children() const;
    // The first day from `from` on with an answer.
    std::optional<QDate> practisedDayFrom(QDate from, const std::optional<QString> &child) const;
    // The questions answered on `day`, with their counts, in no particular order.
    QList<QuestionCount> questionsOn(QDate day, const std::optional<QString> &child) const;
    // Time spent answering on `day`: each answer from its question on screen to the click,
    // at most five minutes (a child who walked away was not practising), answers given
    // together (a sheet) counted once.
    qint64 practiceMsecsOn(QDate day, const std::optional<QString> &child) const;
    // The rows of the days from `first` to `last`, in the order written.
    QList<HistoryRow> rows(QDate first, QDate last, const std::optional<QString> &child) const;

private:
    QString m_connection;
    QString m_child;       // the child column, or '' in a log from before names
};

} // namespace abacolo
