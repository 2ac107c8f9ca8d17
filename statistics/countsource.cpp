/*
 * Keeps a cached list of per-record counts from one table field and re-reads it on a zero-delay
 * timer after each record change. It signals only when the counts or the ignored tally actually
 * differ, and the pending flag folds a burst of changes into one read.
 */
#include "statistics/countsource.h"

#include "tables/tables.h"
#include "toolkit/handlers.h"

#include <QTimer>

#include <algorithm>

namespace abacolo {

CountSource::CountSource(Table *table, const QString &field, int limit, QObject *parent)
    : QObject(parent), m_table(table), m_field(field), m_limit(limit)
{
    connect(m_table, &Table::recordChanged, this, &CountSource::tableChanged);
}

void CountSource::tableChanged()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        HandlerGate::run(this, [this] {
            // A direct refresh() before the timer fires clears the flag, so the queued read is
            // skipped.
            if (m_pending)
                refresh();
        });
    });
}

void CountSource::refresh()
{
    m_pending = false;
    if (m_table->editing())
        return; // the post that ends the edit brings us back
    QList<qint64> counts;
    int ignored = 0;
    if (m_table->active()) {
        counts = readCounts();
        // With 30 records and a limit of 20, for example, this gives 20 counts and 10 ignored.
        ignored = std::max(0, m_table->recordCount() - int(counts.size()));
    }
    if (counts == m_counts && ignored == m_ignored)
        return;
    m_counts = counts;
    m_ignored = ignored;
    Q_EMIT countsChanged();
}

QList<qint64> CountSource::readCounts()
{
    QList<qint64> counts;
    const QVariantList values = m_table->fieldValues(m_field, m_limit);
    counts.reserve(values.size());
    for (const QVariant &value : values) {
        bool ok = false;
        const qint64 count = value.toLongLong(&ok);
        counts.append(ok ? count : 0); // an empty count shows as 0
    }
    return counts;
}

} // namespace abacolo
