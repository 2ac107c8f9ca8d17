#pragma once

#include <QColor>
#include <QString>

namespace abacolo {

// The sixteen colours the counts are drawn in, in record order: record k takes the k-th
// (counted from 1, starting again after the sixteenth).
QColor countColour(int record);
// The colour's name as the charts write it ("红色" for record 1).
QString countColourName(int record);

} // namespace abacolo
