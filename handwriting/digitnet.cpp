/*
 * A small network turns a mark's feature vector into one probability per digit class, and writes
 * and reads itself as little-endian bytes. probabilities standardises the features, sums them into
 * a ReLU hidden layer, then applies a softmax over the class sums. One scratch buffer holds both
 * the standardised inputs and the hidden units. serialised writes the tag, the two sizes, then
 * mean, invSpread, w1, b1, w2 and b2 as raw float bits. load reads them in that same order after
 * checking the tag, the sizes and the exact length.
 */
#include "handwriting/digitnet.h"

#include "handwriting/inkfeatures.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace abacolo {

namespace {

// The first eight bytes of every saved net; load refuses data that does not start with them.
constexpr char Tag[8] = { 'A', 'B', 'D', 'G', 'N', 'E', 'T', '2' };

// Lowest byte first, whatever the host's byte order: 0x01020304 is written as 04 03 02 01.
void putWord(std::string &out, std::uint32_t word)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(char((word >> (8 * i)) & 0xff));
}

// The inverse of putWord. Each byte goes through uint8_t first, so a char above 127 does not
// sign-extend into the upper bytes.
std::uint32_t wordAt(const char *data)
{
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i)
        word |= std::uint32_t(std::uint8_t(data[i])) << (8 * i);
    return word;
}

} // namespace

// Each value is (feature − mean) × invSpread, kept within ±5: a feature of 12 with mean 2 and
// invSpread 1 gives 10, stored as 5. features must hold at least inputs values.
void DigitNet::standardise(const std::vector<float> &features, float *x) const
{
    // Marks far from any digit (many ends, many turns) stay within a few spreads.
    for (int i = 0; i < inputs; ++i)
        x[i] = std::clamp((features[size_t(i)] - mean[size_t(i)]) * invSpread[size_t(i)], -5.0f, 5.0f);
}

void DigitNet::hiddenLayer(const float *x, float *h) const
{
    // Input by input, so that each unit sums in the same order however the loop is compiled.
    for (int j = 0; j < hidden; ++j)
        h[j] = b1[size_t(j)];
    // w1 is laid out input by input: row i holds the weights from input i to every hidden unit.
    for (int i = 0; i < inputs; ++i) {
        const float xi = x[i];
        const float *row = &w1[size_t(i) * size_t(hidden)];
        for (int j = 0; j < hidden; ++j)
            h[j] += xi * row[j];
    }
    // Negative sums become 0 (ReLU).
    for (int j = 0; j < hidden; ++j)
        h[j] = h[j] > 0 ? h[j] : 0;
}

std::array<double, DigitNet::Classes> DigitNet::outputs(const float *h) const
{
    float sums[Classes];
    for (int k = 0; k < Classes; ++k)
        sums[k] = b2[size_t(k)];
    for (int j = 0; j < hidden; ++j) {
        const float hj = h[j];
        // w2 is laid out hidden unit by hidden unit: row j holds the weights from unit j to every
        // class.
        const float *row = &w2[size_t(j) * Classes];
        for (int k = 0; k < Classes; ++k)
            sums[k] += hj * row[k];
    }
    // The largest sum is subtracted before exponentiating, so no exponent is above zero. Sums of 2
    // and 0 give weights 1 and about 0.135, or about 0.88 and 0.12 after dividing by the total.
    double top = sums[0];
    for (float sum : sums)
        top = std::max(top, double(sum));
    std::array<double, Classes> out {};
    double total = 0;
    for (int k = 0; k < Classes; ++k) {
        out[size_t(k)] = portableExp(double(sums[k]) - top);
        total += out[size_t(k)];
    }
    for (double &value : out)
        value /= total;
    return out;
}

std::array<double, DigitNet::Classes> DigitNet::probabilities(const std::vector<float> &features) const
{
    // One buffer: the first inputs floats take the standardised features and the rest take the
    // hidden units.
    std::vector<float> x(std::size_t(inputs) + std::size_t(hidden));
    standardise(features, x.data());
    hiddenLayer(x.data(), x.data() + inputs);
    return outputs(x.data() + inputs);
}

std::string DigitNet::serialised() const
{
    std::string out(Tag, sizeof Tag);
    putWord(out, std::uint32_t(inputs));
    putWord(out, std::uint32_t(hidden));
    // This order is the file format, and load reads the arrays back in the same order.
    for (const std::vector<float> *array : { &mean, &invSpread, &w1, &b1, &w2, &b2 }) {
        for (float value : *array)
            putWord(out, std::bit_cast<std::uint32_t>(value));
    }
    return out;
}

bool DigitNet::load(const char *data, std::size_t size, int expectedInputs)
{
    // The tag and both sizes must be present before anything else is read.
    if (size < sizeof Tag + 8 || std::memcmp(data, Tag, sizeof Tag) != 0)
        return false;
    const std::uint32_t in = wordAt(data + sizeof Tag);
    const std::uint32_t mid = wordAt(data + sizeof Tag + 4);
    // The input count must match what the caller's features provide. A hidden size of 1 to 4096
    // keeps the length computed next within bounds.
    if (int(in) != expectedInputs || mid == 0 || mid > 4096)
        return false;
    // Counts every float in order. With in = 2 and mid = 3, that is 2 + 2 + 6 + 3 floats plus 4 ×
    // Classes for w2 and b2.
    const std::size_t floats = 2 * std::size_t(in) + std::size_t(mid) * in + mid + std::size_t(Classes) * mid + Classes;
    // The length must match exactly, so truncated data or trailing bytes are refused before any
    // read, and the reads below stay within data.
    if (size != sizeof Tag + 8 + 4 * floats)
        return false;
    // Built apart and moved in only at the end, so a refused load leaves the current net as it
    // was.
    DigitNet net;
    net.inputs = int(in);
    net.hidden = int(mid);
    const char *at = data + sizeof Tag + 8;
    const auto read = [&at](std::vector<float> &array, std::size_t count) {
        array.resize(count);
        for (float &value : array) {
            value = std::bit_cast<float>(wordAt(at));
            at += 4;
        }
    };
    read(net.mean, in);
    read(net.invSpread, in);
    read(net.w1, std::size_t(in) * mid);
    read(net.b1, mid);
    read(net.w2, std::size_t(mid) * Classes);
    read(net.b2, Classes);
    *this = std::move(net);
    return true;
}

} // namespace abacolo
