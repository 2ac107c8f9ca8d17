/*
 * Writes failure detail as one "abacolo:"-prefixed line to standard error.
 */
#include "tables/apperror.h"

#include <cstdio>

namespace abacolo {

void reportDetail(const QString &detail)
{
    std::fprintf(stderr, "abacolo: %s\n", detail.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace abacolo
