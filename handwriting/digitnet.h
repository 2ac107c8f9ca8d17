#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace abacolo {

// A network with one hidden layer of rectified units that maps ink features to the ten digits
// and an eleventh class, marks that are no digit. The inputs are standardised by the training
// set's mean and spread, kept with the weights.
struct DigitNet
{
    static constexpr int Classes = 11;
    static constexpr int NoDigit = 10;

    int inputs = 0;
    int hidden = 0;
    std::vector<float> mean;      // inputs
    std::vector<float> invSpread; // inputs
    std::vector<float> w1;      // inputs x hidden
    std::vector<float> b1;      // hidden
    std::vector<float> w2;      // hidden x Classes
    std::vector<float> b2;      // Classes

    // The probability of each class.
    std::array<double, Classes> probabilities(const std::vector<float> &features) const;

    // The steps of probabilities(), which training shares so that it computes exactly what
    // reading does: standardised inputs, the hidden layer, the probabilities from it.
    void standardise(const std::vector<float> &features, float *x) const;
    void hiddenLayer(const float *x, float *h) const;
    std::array<double, Classes> outputs(const float *h) const;

    // The model file: a tag, the two sizes, then every array as little-endian 32-bit floats.
    std::string serialised() const;
    // False, leaving the net as it was, when the bytes are no model of the expected shape.
    bool load(const char *data, std::size_t size, int expectedInputs);
};

} // namespace abacolo
