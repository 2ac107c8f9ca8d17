#pragma once

#include "handwriting/ink.h"

#include <vector>

namespace abacolo {

struct DigitNet;

// A digit the writing could be and how likely it is (0 to 1).
struct DigitGuess
{
    int digit = 0;
    double score = 0;
};

// Reads one handwritten character as a digit. Position, size, slant, sampling rate, the number
// of strokes and their order do not matter.
class DigitReader
{
public:
    // Reads with the model built into the program, loaded when a reader first reads.
    DigitReader();
    // Reads with the given model (training and its checks).
    explicit DigitReader(const DigitNet &net);

    // The digits the ink could be, best first, each at least 1 % likely; empty when it is no
    // digit at all: nothing written, a dot, a scribble, or a mark no digit is likely for.
    std::vector<DigitGuess> read(const Ink &ink) const;

private:
    const DigitNet *m_net;
};

} // namespace abacolo
