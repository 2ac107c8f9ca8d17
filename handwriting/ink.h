#pragma once

#include <vector>

namespace abacolo {

// One written character as the pen gave it: each stroke is the pen's points from pen-down to
// pen-up, in the order they were sampled, y growing downward.
struct InkPoint
{
    double x = 0;
    double y = 0;
};

using Stroke = std::vector<InkPoint>;
using Ink = std::vector<Stroke>;

} // namespace abacolo
