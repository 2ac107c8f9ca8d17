#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace abacolo {

class Table;

// The data source of the statistics charts: one count per record of a table, in the table's
// order, read from one field, for the first `limit` records; the records after them are only
// counted. It follows the table: whenever the table's current record changes (a move, a post,
// opening or closing) it reads the counts again once the event loop is free, and says so when
// they changed. A closed table has no counts.
//
// Reading is one query that leaves the table's current record alone, so a table of any length
// is read in one pass; it never reads in the middle of an edit.
class CountSource : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CountSource)

public:
    CountSource(Table *table, const QString &field, int limit, QObject *parent);

    const QList<qint64> &counts() const { return m_counts; }
    // The records after the first `limit`, which have no count here.
    int ignored() const { return m_ignored; }
    Table *table() const { return m_table; }

    // Reads the counts now. Raises AppError when the table cannot be read.
    void refresh();

Q_SIGNALS:
    void countsChanged();

private:
    void tableChanged();
    QList<qint64> readCounts();

    Table *m_table;
    QString m_field;
    int m_limit;
    QList<qint64> m_counts;
    int m_ignored = 0;
    bool m_pending = false;
};

} // namespace abacolo
