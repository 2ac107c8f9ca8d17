/*
 * Turns rows of the answer log into spreadsheet text and reads them back. historyCsv() writes the
 * header and one line per row, each cell going through field(), which puts an apostrophe before
 * formula-like cells and then quotes cells holding separators. rowsFromCsv() checks the byte order
 * mark and the header, splits the text with records(), and strips the apostrophes column by column
 * with fromText(). The first bad record throws AppError through unreadable(), so no rows come back
 * at all. The activity name column is written for people and never read back.
 */
#include "progress/historycsv.h"

#include "progress/progressreport.h"
#include "services/activitycatalog.h"
#include "tables/apperror.h"
#include "tables/exportfile.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace abacolo {

namespace {

const QByteArray ByteOrderMark("\xEF\xBB\xBF");
// rowsFromCsv() compares the first record to this list exactly and needs every record to have as
// many fields, so changing it makes files written earlier unreadable.
const QStringList Header{u"时间"_s, u"孩子"_s, u"活动"_s, u"活动代号"_s, u"题目"_s,
                         u"回答"_s, u"对错"_s, u"用时（毫秒）"_s};
// Has no milliseconds, so a time read back is rounded down to the second.
const auto TimeFormat = u"yyyy-MM-dd HH:mm:ss"_s;
const auto Right = u"对"_s;
const auto Wrong = u"错"_s;

// A spreadsheet runs a cell that begins like a formula; such a cell is written after an
// apostrophe, which spreadsheets take as "text follows", and read back without it. A cell
// that itself begins with an apostrophe before such a start gains one more, so every text
// comes back as it was.
bool needsMark(QStringView text)
{
    // Leading apostrophes are skipped: for "''=1", first is 2 and '=' needs a mark, so it is
    // written "'''=1".
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u'\'')
        ++first;
    // Empty cells and cells of apostrophes alone are written as they are.
    if (first == text.size())
        return false;
    switch (text.at(first).unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
}

QString asText(const QString &text)
{
    return needsMark(text) ? u'\'' + text : text;
}

QString fromText(const QString &cell)
{
    // The apostrophe is dropped only where asText() would have added it, so "'abc" comes back
    // unchanged.
    return cell.startsWith(u'\'') && needsMark(QStringView(cell).mid(1)) ? cell.mid(1) : cell;
}

QString field(const QString &cell)
{
    // The mark goes in before quoting, so it ends up inside the quotes; a"b becomes "a""b".
    const QString text = asText(cell);
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

// The records of `text`, each a list of fields; quoted fields may hold line breaks.
QList<QStringList> records(const QString &text)
{
    QList<QStringList> result;
    QStringList record;
    QString current;
    // `wasQuoted` records that the current field opened with a quote, so a later quote in that
    // field is kept as text and does not open quoting again.
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                current.append(u'"');
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                current.append(c);
            }
        } else if (c == u'"' && current.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == u',') {
            record.append(std::exchange(current, {}));
            wasQuoted = false;
        } else if (c == u'\n' || c == u'\r') {
            // CR LF counts as one break, and a lone CR or LF also ends a record. A blank line
            // gives one empty field, which fails the field count.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            record.append(std::exchange(current, {}));
            result.append(std::exchange(record, {}));
            wasQuoted = false;
        } else {
            current.append(c);
        }
    }
    // Keeps a last record that has no final break; `wasQuoted` keeps a trailing "" as one empty
    // field.
    if (!current.isEmpty() || !record.isEmpty() || wasQuoted) {
        record.append(current);
        result.append(record);
    }
    return result;
}

[[noreturn]] void unreadable(qsizetype record, const QString &why)
{
    // `record` counts the header as 0, so the number counts records from 1; a quoted line break
    // makes it differ from the physical line.
    throw AppError(u"表格文件第 "_s + QString::number(record + 1) + u" 行无法读取："_s + why);
}

} // namespace

QByteArray historyCsv(const QList<HistoryRow> &rows)
{
    QString text = Header.join(u',') + u"\r\n"_s;
    for (const HistoryRow &row : rows) {
        const QStringList fields{row.answeredAt.toString(TimeFormat),
                                 row.child,
                                 activityName(row.answered.activity),
                                 row.answered.activity,
                                 row.answered.question,
                                 row.answered.answer,
                                 row.answered.right ? Right : Wrong,
                                 QString::number(row.answered.msecsTaken)};
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text.append(u',');
            text.append(field(fields.at(i)));
        }
        text.append(u"\r\n"_s);
    }
    return ByteOrderMark + text.toUtf8();
}

QList<HistoryRow> rowsFromCsv(const QByteArray &csv)
{
    if (!csv.startsWith(ByteOrderMark))
        throw AppError(u"这不是成长记录导出的表格文件（开头缺少 UTF-8 标记）"_s);
    const QList<QStringList> all = records(QString::fromUtf8(csv.mid(ByteOrderMark.size())));
    if (all.isEmpty() || all.first() != Header)
        throw AppError(u"这不是成长记录导出的表格文件（第一行不是表头）"_s);
    QList<HistoryRow> rows;
    for (qsizetype r = 1; r < all.size(); ++r) {
        const QStringList &f = all.at(r);
        if (f.size() != Header.size())
            unreadable(r, u"应有 "_s + QString::number(Header.size()) + u" 列，实际 "_s + QString::number(f.size()) + u" 列"_s);
        HistoryRow row;
        row.answeredAt = QDateTime::fromString(f.at(0), TimeFormat);
        if (!row.answeredAt.isValid())
            unreadable(r, u"时间 “"_s + f.at(0) + u"” 不对"_s);
        row.child = fromText(f.at(1));
        row.answered.activity = fromText(f.at(3));
        row.answered.question = fromText(f.at(4));
        row.answered.answer = fromText(f.at(5));
        // Compared raw, since the two words never begin like a formula and so never carry a mark.
        if (f.at(6) != Right && f.at(6) != Wrong)
            unreadable(r, u"对错一栏应是 “对” 或 “错”"_s);
        row.answered.right = f.at(6) == Right;
        bool ok = false;
        // fromText() is needed because a negative time such as -5 was written as '-5.
        row.answered.msecsTaken = fromText(f.at(7)).toLongLong(&ok);
        if (!ok)
            unreadable(r, u"用时 “"_s + f.at(7) + u"” 不是整数"_s);
        rows.append(row);
    }
    return rows;
}

void saveHistoryCsv(const QString &path, const QList<HistoryRow> &rows)
{
    writeExportFile(path, ExportKind::Csv, historyCsv(rows));
}

} // namespace abacolo
