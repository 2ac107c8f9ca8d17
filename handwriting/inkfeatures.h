#pragma once

#include "handwriting/ink.h"

#include <vector>

namespace abacolo {

// The strokes reduced to what the digit looks like: position, size, slant, sampling rate, the
// number of strokes, their order and the direction each was drawn in leave no trace.
//
// The ink is resampled by arc length, centred on its centre of mass, deslanted by its second
// moments and scaled to a unit box whose aspect ratio is only partly kept (a 1 stays narrow
// without shrinking to nothing). Each short piece of the path then adds its length, split
// between the two nearest of eight orientations, to an 8 x 8 grid through a Gaussian window.
// Two 4 x 4 grids add where strokes end and where they turn sharply.
namespace inkfeatures {

constexpr int GridSize = 8;
constexpr int Orientations = 8;
constexpr int Count = GridSize * GridSize * Orientations + 2 * 4 * 4;

// Points the whole path is resampled to.
constexpr int PathPoints = 128;

} // namespace inkfeatures

// The path resampled and normalised as described above; strokes too short for one step keep a
// single point. Empty when the ink has no extent at all (nothing, or a single point).
Ink normalisedInk(const Ink &ink);

// The feature vector of normalised ink (inkfeatures::Count values); all zero when the ink has
// no path.
std::vector<float> inkFeatures(const Ink &normalised);

// The path length of normalised ink divided by the size of its box: a few units for a digit,
// many for a scribble that goes back and forth over itself.
double inkDensity(const Ink &normalised);

// e^x computed the same way on every machine, so that a model trained again comes out the same
// to the last bit.
double portableExp(double x);

} // namespace abacolo
