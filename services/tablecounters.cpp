#include "services/tablecounters.h"

#include "services/sysdatamoudle.h"
#include "tables/apperror.h"
#include "tables/tables.h"

#include <QtNumeric>

#include <limits>

using namespace Qt::StringLiterals;

namespace abacolo {

void TableCounters::IncrementCounter(const QString &field)
{
    if (!DataModule1)
        throw AppError(u"进度表 “sys.db” 尚未创建。"_s);
    Table &table = *DataModule1->Table1;
    TableEdit edit(table);
    Field counter = table.fieldByName(field);
    // A counter that holds no value counts from 0. A counter at the largest value it can
    // hold stays there: it never wraps, and never stops the activity that counts.
    qint64 raised = 0;
    if (qAddOverflow(counter.asVariant().toLongLong(), qint64(1), &raised))
        raised = std::numeric_limits<qint64>::max();
    counter.setAsVariant(raised);
    edit.post();
}

} // namespace abacolo
