#pragma once

#include "activities/stagepalette.h"

#include <QPen>

namespace abacolo {

// How an answer is marked on the stage: the child's right answer in a dashed warm ring, an
// answer the window shows after three wrong tries in a solid ring of another colour, so a
// child can tell the answer it found from the one it was shown.
enum class StageMark { None, Chosen, Shown };

inline QPen stageMarkPen(StageMark mark, double width)
{
    if (mark == StageMark::Shown)
        return QPen(StagePalette::Shown, width + 2, Qt::SolidLine, Qt::RoundCap);
    return QPen(StagePalette::Mark, width, Qt::DashLine, Qt::RoundCap);
}

} // namespace abacolo
