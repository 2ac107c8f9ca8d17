#include "services/historylog.h"

#include "services/services.h"
#include "tables/apperror.h"
#include "tables/tables.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>

#include <atomic>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

const auto kFileName = u"history.db"_s;
constexpr int kBusyTimeoutMs = 5000;
const auto kTimeFormat = u"yyyy-MM-ddTHH:mm:ss"_s;

const auto kCreate = uR"(CREATE TABLE IF NOT EXISTS history (
    id INTEGER PRIMARY KEY,
    answered_at TEXT NOT NULL,
    activity TEXT NOT NULL,
    question TEXT NOT NULL,
    answer TEXT NOT NULL,
    is_right INTEGER NOT NULL,
    msecs_taken INTEGER NOT NULL,
    child TEXT NOT NULL DEFAULT ''))"_s;
// One row at most: the name the parent set last.
const auto kCreateCurrentChild = uR"(CREATE TABLE IF NOT EXISTS current_child (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    name TEXT NOT NULL))"_s;

QString newConnectionName()
{
    static std::atomic<quint64> counter{0};
    return u"abacolo-history-"_s + QString::number(++counter);
}

QString damaged()
{
    return u"答题记录文件 “"_s + kFileName + u"” 已损坏或不是有效的记录文件"_s;
}

// Opens the file under `connection`; a file that does not exist yet (or is still empty,
// being made by another copy) is made, any other file must already look like a database.
QSqlDatabase openFile(const QString &path, const QString &connection, bool create)
{
    const QFileInfo info(path);
    const bool exists = info.exists();
    if (exists && (!info.isFile() || (info.size() > 0 && !sqliteHeaderLooksValid(path))))
        throw AppError(damaged());
    if (!exists && !create)
        throw AppError(u"找不到答题记录文件 “"_s + kFileName + u"”"_s);

    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    // An existing file is opened for writing too where it may be (a read-only file is read
    // only): a reader of a log in write-ahead mode shares its index of the log's pages.
    url.setQuery(create ? u"mode=rwc"_s : u"mode=rw"_s);
    db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    db.setConnectOptions(u"QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT="_s
                         + QString::number(kBusyTimeoutMs));
    if (!db.open())
        throw AppError(u"答题记录文件 “"_s + kFileName + u"” 无法打开："_s + engineFailureCause(db.lastError()));
    return db;
}

// The time of a row, invalid when it is not a time of a day. The stored form is fixed, so it
// is read by hand: the general parser would be most of the time of reading many rows.
QDateTime timeOfRow(const QString &text)
{
    const QStringView t(text);
    if (t.size() == 19 && t[4] == u'-' && t[7] == u'-' && t[10] == u'T' && t[13] == u':' && t[16] == u':') {
        const QDate date(t.mid(0, 4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt());
        const QTime time(t.mid(11, 2).toInt(), t.mid(14, 2).toInt(), t.mid(17, 2).toInt());
        if (date.isValid() && date.year() > 0 && time.isValid())
            return QDateTime(date, time);
    }
    return QDateTime();
}

// A stored time that has the form of one: digits in their places, hours below 24. Whether
// its day exists is known from the day asked for (a range of one day's prefix) or checked
// by hand.
const auto kTimeHasItsForm = uR"((length(answered_at) = 19
    AND answered_at GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-5][0-9]'
    AND substr(answered_at, 12, 2) < '24'
    AND substr(answered_at, 1, 4) > '0000'
    AND substr(answered_at, 6, 2) BETWEEN '01' AND '12'
    AND substr(answered_at, 9, 2) BETWEEN '01' AND '31'))"_s;

// The rows of one day: the stored time begins with the day.
QString dayStart(QDate day)
{
    return day.toString(u"yyyy-MM-dd"_s) + u'T';
}

QString dayEnd(QDate day)
{
    return day.toString(u"yyyy-MM-dd"_s) + u'U';   // the letter after 'T'
}

void dropConnection(const QString &connection)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

enum class Access { Read, Write };

// A statement's failure: a file SQLite cannot read is damaged, anything else says why.
[[noreturn]] void failSql(const QSqlError &error, Access access = Access::Write)
{
    const QString code = error.nativeErrorCode();
    if (code == u"11"_s || code == u"26"_s) // SQLITE_CORRUPT, SQLITE_NOTADB
        throw AppError(damaged());
    throw AppError(u"答题记录文件 “"_s + kFileName + (access == Access::Read ? u"” 无法读取："_s : u"” 无法写入："_s)
                   + engineFailureCause(error));
}

void exec(QSqlQuery &query, const QString &sql, Access access = Access::Write)
{
    if (!query.exec(sql))
        failSql(query.lastError(), access);
}

// The indexes the progress view counts over: by time, and by child and time.
void makeIndexes(QSqlQuery &query, bool withChild)
{
    exec(query, u"CREATE INDEX IF NOT EXISTS history_time ON history (answered_at)"_s);
    if (withChild)
        exec(query, u"CREATE INDEX IF NOT EXISTS history_child_time ON history (child, answered_at)"_s);
}

QStringList columnsOfHistory(QSqlQuery &query)
{
    exec(query, u"PRAGMA table_info(history)"_s);
    QStringList columns;
    while (query.next())
        columns.append(query.value(1).toString());
    return columns;
}

// The tables, made where missing; a log from before the child's name gains its column. A
// table of that name that is not the log is left alone.
void makeTables(QSqlQuery &query)
{
    exec(query, kCreate);
    const QStringList columns = columnsOfHistory(query);
    if (!columns.contains(u"answered_at"_s))
        throw AppError(u"答题记录文件 “"_s + kFileName + u"” 无法写入：其中的表不是答题记录"_s);
    if (!columns.contains(u"child"_s))
        exec(query, u"ALTER TABLE history ADD COLUMN child TEXT NOT NULL DEFAULT ''"_s);
    exec(query, kCreateCurrentChild);
    makeIndexes(query, true);
}

// The column as stored: a null string would be bound as NULL.
QString text(const QString &value)
{
    return value.isNull() ? u""_s : value;
}

} // namespace

HistoryLog::HistoryLog(Clock &clock, Dialogs &dialogs, QString file)
    : m_clock(clock)
    , m_dialogs(dialogs)
    , m_file(std::move(file))
{
}

HistoryLog::~HistoryLog()
{
    // A last try for answers a busy file kept back.
    if (!m_unwritten.isEmpty()) {
        try {
            writeUnwritten();
        } catch (const AppError &) {
        }
    }
    close();
}

QString HistoryLog::filePath() const
{
    return m_file;
}

void HistoryLog::record(const AnsweredQuestion &answered)
{
    // The time is the answer's, also when it is written later. Answers kept back are
    // bounded: a log that cannot be written for thousands of answers drops the oldest.
    constexpr qsizetype MostKept = 1000;
    if (m_unwritten.size() >= MostKept)
        m_unwritten.removeFirst();
    m_unwritten.append({QDateTime::fromSecsSinceEpoch(m_clock.secondsNow()).toString(kTimeFormat), answered});
    try {
        writeUnwritten();
    } catch (const AppError &e) {
        // The next answer tries again with a fresh connection; the trouble is told only once.
        close();
        if (m_reported)
            return;
        m_reported = true;
        m_dialogs.showError(e.message()
                            + u"。答题照常进行，答案先记在程序里，等文件能写时再写入；文件保持原样。"_s);
    }
}

void HistoryLog::open()
{
    const QString connection = newConnectionName();
    try {
        QSqlDatabase db = openFile(filePath(), connection, true);
        QSqlQuery query(db);
        exec(query, u"PRAGMA busy_timeout = "_s + QString::number(kBusyTimeoutMs));
        // Every commit is on disk before it returns.
        exec(query, u"PRAGMA synchronous = FULL"_s);
        makeTables(query);
        // Readers of another copy never block a write, nor a write them. A file another copy
        // is reading in the old mode stays in it until the next open; that is no fault.
        (void)query.exec(u"PRAGMA journal_mode = WAL"_s);
    } catch (...) {
        dropConnection(connection);
        throw;
    }
    m_connection = connection;
}

void HistoryLog::close()
{
    if (m_connection.isEmpty())
        return;
    dropConnection(m_connection);
    m_connection.clear();
}

void HistoryLog::writeUnwritten()
{
    if (m_connection.isEmpty())
        open();
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // One statement is one transaction: each row is whole or absent, and waits out another
    // copy's write.
    if (!query.prepare(u"INSERT INTO history (answered_at, activity, question, answer, is_right, msecs_taken, child)"
                       " VALUES (?, ?, ?, ?, ?, ?, COALESCE((SELECT name FROM current_child), ''))"_s))
        failSql(query.lastError());
    while (!m_unwritten.isEmpty()) {
        const Unwritten &row = m_unwritten.first();
        query.addBindValue(row.at);
        query.addBindValue(text(row.answered.activity));
        query.addBindValue(text(row.answered.question));
        query.addBindValue(text(row.answered.answer));
        query.addBindValue(row.answered.right ? 1 : 0);
        query.addBindValue(row.answered.msecsTaken);
        if (!query.exec())
            failSql(query.lastError());
        m_unwritten.removeFirst();
    }
}

QString HistoryLog::currentChild(const QString &filePath)
{
    if (!QFileInfo::exists(filePath))
        return QString();
    const QString connection = newConnectionName();
    QString name;
    try {
        QSqlDatabase db = openFile(filePath, connection, false);
        QSqlQuery query(db);
        // A log made before names existed has no such table: no name was set.
        if (db.tables().contains(u"current_child"_s)) {
            exec(query, u"SELECT name FROM current_child"_s, Access::Read);
            if (query.next())
                name = query.value(0).toString();
        }
    } catch (...) {
        dropConnection(connection);
        throw;
    }
    dropConnection(connection);
    return name;
}

void HistoryLog::setCurrentChild(const QString &filePath, const QString &name)
{
    const QString connection = newConnectionName();
    try {
        QSqlDatabase db = openFile(filePath, connection, true);
        QSqlQuery query(db);
        exec(query, u"PRAGMA busy_timeout = "_s + QString::number(kBusyTimeoutMs));
        makeTables(query);
        if (!query.prepare(u"INSERT OR REPLACE INTO current_child (id, name) VALUES (1, ?)"_s))
            failSql(query.lastError());
        query.addBindValue(text(name));
        if (!query.exec())
            failSql(query.lastError());
    } catch (...) {
        dropConnection(connection);
        throw;
    }
    dropConnection(connection);
}

namespace {

constexpr qint64 LongestAnswerMsecs = 5 * 60 * 1000;

// A query of the reader, bound in order; raises AppError when it fails.
QSqlQuery select(const QString &connection, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        failSql(query.lastError(), Access::Read);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        failSql(query.lastError(), Access::Read);
    return query;
}

// The condition and values of one child's rows, or of everyone's.
QString ofChild(const QString &column, const std::optional<QString> &child, QVariantList &values)
{
    if (!child)
        return QString();
    values.append(text(*child));
    return u" AND "_s + column + u" = ?"_s;
}

} // namespace

HistoryReader::HistoryReader(const QString &filePath)
    : m_connection(newConnectionName())
{
    try {
        QSqlDatabase db = openFile(filePath, m_connection, false);
        QSqlQuery query(db);
        exec(query, u"PRAGMA busy_timeout = "_s + QString::number(kBusyTimeoutMs), Access::Read);
        const QStringList columns = columnsOfHistory(query);
        for (const auto &column : {u"answered_at"_s, u"activity"_s, u"question"_s, u"is_right"_s, u"msecs_taken"_s}) {
            if (!columns.contains(column))
                throw AppError(u"答题记录文件 “"_s + kFileName + u"” 无法读取：其中的表不是答题记录"_s);
        }
        // A log from before the child's name, not yet opened for writing, has no such column.
        m_child = columns.contains(u"child"_s) ? u"child"_s : u"''"_s;
        // A log written before the indexes gains them here when the file may be written; a
        // file that may not is counted without them, more slowly.
        try {
            makeIndexes(query, columns.contains(u"child"_s));
        } catch (const AppError &) {
        }
    } catch (...) {
        dropConnection(m_connection);
        throw;
    }
}

HistoryReader::~HistoryReader()
{
    if (!m_connection.isEmpty())
        dropConnection(m_connection);
}

qint64 HistoryReader::unreadableRows() const
{
    if (m_connection.isEmpty())
        return 0;
    // Rows without the form of a time, and, of those with it, the days after the 28th that do
    // not exist (few distinct days, checked by hand).
    QSqlQuery query = select(m_connection,
                             u"SELECT CASE WHEN COALESCE("_s + kTimeHasItsForm + u", 0) THEN substr(answered_at, 1, 10) END,"
                             " COUNT(*) FROM history WHERE NOT COALESCE("_s + kTimeHasItsForm
                             + u", 0) OR substr(answered_at, 9, 2) > '28' GROUP BY 1"_s, {});
    qint64 unreadable = 0;
    while (query.next()) {
        const QVariant day = query.value(0);
        if (day.isNull() || !QDate::fromString(day.toString(), u"yyyy-MM-dd"_s).isValid())
            unreadable += query.value(1).toLongLong();
    }
    return unreadable;
}

QStringList HistoryReader::children() const
{
    if (m_connection.isEmpty() || m_child != u"child"_s)
        return {};
    // Each name found by the index in one step, then put in the order of its first answer.
    QList<std::tuple<QString, qint64, QString>> found;   // first answer, its row, name
    QString after = u""_s;   // a null string would be bound as NULL
    for (;;) {
        QSqlQuery next = select(m_connection, u"SELECT MIN(child) FROM history WHERE child > ?"_s, {after});
        if (!next.next() || next.value(0).isNull())
            break;
        after = next.value(0).toString();
        QSqlQuery first = select(m_connection,
                                 u"SELECT answered_at, id FROM history WHERE child = ? ORDER BY answered_at, id LIMIT 1"_s,
                                 {after});
        if (first.next())
            found.append({first.value(0).toString(), first.value(1).toLongLong(), after});
    }
    std::sort(found.begin(), found.end());
    QStringList names;
    for (const auto &[at, id, name] : std::as_const(found))
        names.append(name);
    return names;
}

std::optional<QDate> HistoryReader::practisedDayFrom(QDate from, const std::optional<QString> &child) const
{
    if (m_connection.isEmpty())
        return std::nullopt;
    QString start = dayStart(from);
    for (;;) {
        QVariantList values;
        const QString whose = ofChild(m_child, child, values);
        values.append(start);
        QSqlQuery query = select(m_connection, u"SELECT MIN(answered_at) FROM history WHERE 1"_s + whose
                                                   + u" AND answered_at >= ? AND "_s + kTimeHasItsForm, values);
        if (!query.next() || query.value(0).isNull())
            return std::nullopt;
        const QString at = query.value(0).toString();
        const QDate day = timeOfRow(at).date();
        if (day.isValid())
            return day;
        // A day that does not exist (30 February): on past it.
        start = at.left(10) + u'U';
    }
}

QList<QuestionCount> HistoryReader::questionsOn(QDate day, const std::optional<QString> &child) const
{
    if (m_connection.isEmpty())
        return {};
    QVariantList values;
    const QString whose = ofChild(m_child, child, values);
    values << dayStart(day) << dayEnd(day);
    QSqlQuery query = select(m_connection,
                             u"SELECT activity, question, COUNT(*), SUM(is_right <> 0) FROM history WHERE 1"_s + whose
                                 + u" AND answered_at >= ? AND answered_at < ? AND "_s + kTimeHasItsForm
                                 + u" GROUP BY activity, question"_s,
                             values);
    QList<QuestionCount> counts;
    while (query.next())
        counts.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(), query.value(3).toInt()});
    return counts;
}

qint64 HistoryReader::practiceMsecsOn(QDate day, const std::optional<QString> &child) const
{
    if (m_connection.isEmpty())
        return 0;
    QVariantList values;
    const QString whose = ofChild(m_child, child, values);
    values << dayStart(day) << dayEnd(day);
    // In the order the answers ended (the index's); each answer is at most five minutes long,
    // so only what was covered in the last five minutes can overlap what comes next.
    QSqlQuery query = select(m_connection,
                             u"SELECT answered_at, msecs_taken FROM history WHERE 1"_s + whose
                                 + u" AND answered_at >= ? AND answered_at < ? AND "_s + kTimeHasItsForm
                                 + u" ORDER BY answered_at"_s,
                             values);
    qint64 total = 0;
    QList<std::pair<qint64, qint64>> covered;   // disjoint, in order
    while (query.next()) {
        const QString at = query.value(0).toString();
        const qint64 end = (at.mid(11, 2).toInt() * 3600 + at.mid(14, 2).toInt() * 60 + at.mid(17, 2).toInt()) * qint64(1000);
        const qint64 start = end - std::clamp<qint64>(query.value(1).toLongLong(), 0, LongestAnswerMsecs);
        while (!covered.isEmpty() && covered.first().second < end - LongestAnswerMsecs)
            covered.removeFirst();
        qint64 overlap = 0;
        qint64 from = start;
        for (auto &[s, e] : covered)
            overlap += std::max<qint64>(0, std::min(e, end) - std::max(s, start));
        total += (end - start) - overlap;
        // The union gains [start, end]: merge the segments it touches.
        for (qsizetype i = covered.size() - 1; i >= 0; --i) {
            if (covered[i].second >= from && covered[i].first <= end) {
                from = std::min(from, covered[i].first);
                covered.removeAt(i);
            }
        }
        auto place = std::lower_bound(covered.begin(), covered.end(), std::pair(from, end));
        covered.insert(place, {from, end});
    }
    return total;
}

QList<HistoryRow> HistoryReader::rows(QDate first, QDate last, const std::optional<QString> &child) const
{
    if (m_connection.isEmpty())
        return {};
    QVariantList values;
    const QString whose = ofChild(m_child, child, values);
    values << dayStart(first) << dayEnd(last);
    QSqlQuery query = select(m_connection,
                             u"SELECT answered_at, activity, question, answer, is_right, msecs_taken, "_s + m_child
                                 + u" FROM history WHERE 1"_s + whose + u" AND answered_at >= ? AND answered_at < ? ORDER BY id"_s,
                             values);
    QList<HistoryRow> rows;
    while (query.next()) {
        HistoryRow row;
        row.answeredAt = timeOfRow(query.value(0).toString());
        if (!row.answeredAt.isValid())
            continue;
        row.answered.activity = query.value(1).toString();
        row.answered.question = query.value(2).toString();
        row.answered.answer = query.value(3).toString();
        row.answered.right = query.value(4).toInt() != 0;
        row.answered.msecsTaken = query.value(5).toLongLong();
        row.child = query.value(6).toString();
        rows.append(row);
    }
    return rows;
}

} // namespace abacolo
