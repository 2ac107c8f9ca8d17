// Trains the digit model from the handwriting training file:
//
//   train_digits TRAINING-FILE MODEL-FILE            the shipped model, from every sample
//   train_digits TRAINING-FILE MODEL-FILE SITE       trained without SITE's samples, then reads
//                                                    them: accuracy and confusions on stdout
//
// Each epoch sees every sample once more, turned, slanted, stretched and bent a little at
// random, and one made-up mark that is no digit (a scribble, a dash, loops, crossed bars) to
// every ten samples.
//
// Single-threaded, seeded and free of library maths whose last bit may differ between
// machines, so the same file makes the same model byte for byte.
#include "handwriting/digitnet.h"
#include "handwriting/digitreader.h"
#include "handwriting/inkfeatures.h"
#include "handwriting/inkfile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace abacolo;

namespace {

constexpr int Hidden = 128;
constexpr int Classes = DigitNet::Classes;
constexpr int Epochs = 30;
constexpr double FirstRate = 0.01;
constexpr double LastRate = 0.001;
constexpr double Decay = 1e-5;

struct Sample
{
    Ink ink;
    int digit = 0;
    std::string site;
};

class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high).
    double uniform(double low, double high) { return low + (high - low) * double(next() >> 11) / 9007199254740992.0; }
    std::size_t below(std::size_t n) { return std::size_t(next() % n); }

private:
    std::uint64_t m_state;
};

bool readSamples(const char *file, std::vector<Sample> &samples)
{
    std::FILE *stream = std::fopen(file, "r");
    if (!stream) {
        std::fprintf(stderr, "cannot read %s\n", file);
        return false;
    }
    InkFileReader reader(stream);
    Ink ink;
    std::string label;
    InkFileReader::Status status;
    while ((status = reader.next(ink, label)) == InkFileReader::Status::Character) {
        char digit = 0;
        char site[16] = {};
        if (std::sscanf(label.c_str(), " %c %15s", &digit, site) != 2 || digit < '0' || digit > '9') {
            std::fprintf(stderr, "%s:%ld: no label\n", file, reader.line());
            std::fclose(stream);
            return false;
        }
        samples.push_back({ ink, digit - '0', site });
    }
    std::fclose(stream);
    if (status != InkFileReader::Status::End) {
        std::fprintf(stderr, "%s:%ld: malformed\n", file, reader.line());
        return false;
    }
    return true;
}

// A varied copy of the ink: turned, slanted, stretched and bent a little about its box.
Ink distorted(const Ink &ink, Random &random)
{
    double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
    for (const Stroke &stroke : ink) {
        for (const InkPoint &p : stroke) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double half = std::max({ right - left, bottom - top, 1e-9 }) / 2;
    // A turn of up to about 12 degrees from its half-angle tangent, without a library sine.
    const double t = random.uniform(-0.105, 0.105);
    const double cosine = (1 - t * t) / (1 + t * t), sine = 2 * t / (1 + t * t);
    const double slant = random.uniform(-0.25, 0.25);
    const double stretchX = random.uniform(0.85, 1.15), stretchY = random.uniform(0.85, 1.15);
    double bend[4];
    for (double &b : bend)
        b = random.uniform(-0.08, 0.08);
    Ink out = ink;
    for (Stroke &stroke : out) {
        for (InkPoint &p : stroke) {
            double x = (p.x - cx) / half, y = (p.y - cy) / half;
            const double bx = x + bend[0] * x * y + bend[1] * y * y;
            const double by = y + bend[2] * x * y + bend[3] * x * x;
            x = (bx + slant * by) * stretchX;
            y = by * stretchY;
            p = { cosine * x - sine * y, sine * x + cosine * y };
        }
    }
    return out;
}

// A mark that is no digit, in a unit box: the eleventh class the network learns, made anew for
// every epoch. Circles are drawn by repeated small turns, so no library sine is needed.
Ink scribble(Random &random)
{
    const auto point = [&random] { return InkPoint { random.uniform(0, 1), random.uniform(0, 1) }; };
    Ink ink;
    const std::size_t kind = random.below(6);
    switch (kind) {
    case 0: { // a line wandering through random places
        Stroke stroke;
        const int corners = 5 + int(random.below(5));
        for (int i = 0; i < corners; ++i)
            stroke.push_back(point());
        ink.push_back(stroke);
        break;
    }
    case 1: { // a zigzag or wave, along any side
        Stroke stroke;
        const int teeth = 4 + int(random.below(8));
        const double depth = random.uniform(0.15, 1);
        const bool across = random.below(2) == 0;
        for (int i = 0; i <= teeth; ++i) {
            const double along = double(i) / teeth, side = 0.5 + (i % 2 ? depth : -depth) / 2;
            stroke.push_back(across ? InkPoint { along, side } : InkPoint { side, along });
        }
        ink.push_back(stroke);
        break;
    }
    case 2: { // loops round and round, the centre drifting and the radius changing
        Stroke stroke;
        const double t = random.uniform(0.08, 0.2);
        const double cosine = (1 - t * t) / (1 + t * t), sine = 2 * t / (1 + t * t);
        const int steps = int(random.uniform(2, 4) * 6.2832 / (2 * t));
        double dx = random.uniform(0.2, 0.5), dy = 0;
        double cx = 0.5, cy = 0.5;
        const double grow = random.uniform(-0.6, 0.6) / steps;
        const double driftX = random.uniform(-0.5, 0.5) / steps, driftY = random.uniform(-0.5, 0.5) / steps;
        for (int i = 0; i <= steps; ++i) {
            stroke.push_back({ cx + dx, cy + dy });
            const double x = cosine * dx - sine * dy, y = sine * dx + cosine * dy;
            dx = x * (1 + grow);
            dy = y * (1 + grow);
            cx += driftX;
            cy += driftY;
        }
        ink.push_back(stroke);
        break;
    }
    case 3: { // a lying dash: a bar far from upright
        const double y = random.uniform(0.3, 0.7), tilt = random.uniform(-0.5, 0.5);
        ink.push_back({ { 0, y - tilt / 2 }, { 1, y + tilt / 2 } });
        break;
    }
    case 4: { // two or three bars crossing near the middle
        const int bars = 2 + int(random.below(2));
        for (int i = 0; i < bars; ++i) {
            const InkPoint a = point();
            const double mx = random.uniform(0.4, 0.6), my = random.uniform(0.4, 0.6);
            ink.push_back({ a, { 2 * mx - a.x, 2 * my - a.y } });
        }
        break;
    }
    default: { // short dashes here and there
        const int dashes = 3 + int(random.below(4));
        for (int i = 0; i < dashes; ++i) {
            const InkPoint a = point();
            ink.push_back({ a, { a.x + random.uniform(-0.25, 0.25), a.y + random.uniform(-0.25, 0.25) } });
        }
        break;
    }
    }
    // Sampled densely as a pen would, at some size; stretched only when that keeps it no digit
    // (a stretched dash or pair of bars could stand upright as a 1 or a 7).
    const double width = random.uniform(30, 300);
    const double height = kind == 3 || kind == 4 ? width : random.uniform(30, 300);
    Ink sampled;
    for (const Stroke &stroke : ink) {
        Stroke out { { stroke.front().x * width, stroke.front().y * height } };
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const InkPoint a { stroke[i - 1].x * width, stroke[i - 1].y * height };
            const InkPoint b { stroke[i].x * width, stroke[i].y * height };
            const int pieces = 1 + int(std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)) / 3);
            for (int k = 1; k <= pieces; ++k)
                out.push_back({ a.x + (b.x - a.x) * k / pieces, a.y + (b.y - a.y) * k / pieces });
        }
        sampled.push_back(out);
    }
    return sampled;
}

std::vector<float> featuresOf(const Ink &ink)
{
    return inkFeatures(normalisedInk(ink));
}

DigitNet train(const std::vector<const Sample *> &samples)
{
    const int inputs = inkfeatures::Count;
    DigitNet net;
    net.inputs = inputs;
    net.hidden = Hidden;

    // Standardise the inputs by the plain samples' mean and spread.
    std::vector<double> sum(size_t(inputs), 0.0);
    std::vector<double> squares(size_t(inputs), 0.0);
    for (const Sample *sample : samples) {
        const std::vector<float> f = featuresOf(sample->ink);
        for (int i = 0; i < inputs; ++i) {
            sum[size_t(i)] += f[size_t(i)];
            squares[size_t(i)] += double(f[size_t(i)]) * f[size_t(i)];
        }
    }
    net.mean.resize(size_t(inputs));
    net.invSpread.resize(size_t(inputs));
    for (int i = 0; i < inputs; ++i) {
        const double mean = sum[size_t(i)] / double(samples.size());
        const double variance = squares[size_t(i)] / double(samples.size()) - mean * mean;
        net.mean[size_t(i)] = float(mean);
        net.invSpread[size_t(i)] = float(1 / std::sqrt(std::max(variance, 0.0) + 1e-4));
    }

    Random random(20261213);
    const double limit1 = std::sqrt(6.0 / (inputs + Hidden));
    const double limit2 = std::sqrt(6.0 / (Hidden + Classes));
    net.w1.resize(size_t(Hidden) * inputs);
    for (float &w : net.w1)
        w = float(random.uniform(-limit1, limit1));
    net.b1.assign(Hidden, 0.0f);
    net.w2.resize(size_t(Hidden) * Classes);
    for (float &w : net.w2)
        w = float(random.uniform(-limit2, limit2));
    net.b2.assign(Classes, 0.0f);

    // One mark that is no digit to every ten digits.
    std::vector<std::size_t> order(samples.size() + samples.size() / 10);
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto x = std::vector<float>(size_t(inputs));
    auto h = std::vector<float>(size_t(Hidden));
    auto dh = std::vector<float>(size_t(Hidden));
    const float decay = float(Decay);
    const long steps = long(Epochs) * long(order.size());
    long step = 0;
    for (int epoch = 0; epoch < Epochs; ++epoch) {
        for (std::size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[random.below(i)]);
        double loss = 0;
        for (std::size_t n : order) {
            const bool digit = n < samples.size();
            const int target = digit ? samples[n]->digit : DigitNet::NoDigit;
            const Ink ink = digit ? samples[n]->ink : scribble(random);
            const float rate = float(FirstRate + (LastRate - FirstRate) * double(step++) / double(steps));
            net.standardise(featuresOf(distorted(ink, random)), x.data());
            net.hiddenLayer(x.data(), h.data());
            const std::array<double, Classes> p = net.outputs(h.data());
            loss -= std::log(std::max(p[size_t(target)], 1e-12));
            float g[Classes];
            for (int k = 0; k < Classes; ++k)
                g[k] = float(p[size_t(k)] - (k == target ? 1.0 : 0.0));
            for (int j = 0; j < Hidden; ++j) {
                float *row = &net.w2[size_t(j) * Classes];
                float back = 0;
                for (int k = 0; k < Classes; ++k) {
                    back += g[k] * row[k];
                    row[k] -= rate * (g[k] * h[size_t(j)] + decay * row[k]);
                }
                dh[size_t(j)] = h[size_t(j)] > 0 ? back : 0;
            }
            for (int k = 0; k < Classes; ++k)
                net.b2[size_t(k)] -= rate * g[k];
            for (int i = 0; i < inputs; ++i) {
                const float xi = x[size_t(i)];
                float *row = &net.w1[size_t(i) * Hidden];
                for (int j = 0; j < Hidden; ++j)
                    row[j] -= rate * (dh[size_t(j)] * xi + decay * row[j]);
            }
            for (int j = 0; j < Hidden; ++j)
                net.b1[size_t(j)] -= rate * dh[size_t(j)];
        }
        std::fprintf(stderr, "epoch %d: loss %.4f\n", epoch + 1, loss / double(order.size()));
    }
    return net;
}

// Reads the held-out digits as the program does, rules for no digit included: a digit read as
// no digit counts as wrong.
void report(const DigitNet &net, const std::vector<const Sample *> &held, const std::string &site)
{
    const DigitReader reader(net);
    int right = 0;
    int confusion[10][11] = {};
    for (const Sample *sample : held) {
        const std::vector<DigitGuess> guesses = reader.read(sample->ink);
        const int read = guesses.empty() ? 10 : guesses.front().digit;
        ++confusion[sample->digit][read];
        right += read == sample->digit;
    }
    std::printf("site %s: %d of %zu read right, %.2f %%\n", site.c_str(), right, held.size(),
                100.0 * right / double(held.size()));
    std::vector<std::pair<int, std::string>> pairs;
    for (int a = 0; a < 10; ++a) {
        for (int b = 0; b < 11; ++b) {
            if (a != b && confusion[a][b] > 0)
                pairs.push_back({ confusion[a][b], std::to_string(a) + "->" + (b == 10 ? "?" : std::to_string(b)) });
        }
    }
    std::sort(pairs.rbegin(), pairs.rend());
    std::printf("confusions (written->read, ? for no digit):");
    for (const auto &[count, pair] : pairs)
        std::printf(" %s %d", pair.c_str(), count);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s TRAINING-FILE MODEL-FILE [HELD-OUT-SITE]\n", argv[0]);
        return 2;
    }
    std::vector<Sample> samples;
    if (!readSamples(argv[1], samples))
        return 1;
    const std::string heldSite = argc == 4 ? argv[3] : "";
    std::vector<const Sample *> training, held;
    for (const Sample &sample : samples)
        (sample.site == heldSite ? held : training).push_back(&sample);
    if (!heldSite.empty() && held.empty()) {
        std::fprintf(stderr, "no sample of site %s\n", heldSite.c_str());
        return 2;
    }
    const DigitNet net = train(training);
    const std::string bytes = net.serialised();
    std::FILE *out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    if (!held.empty())
        report(net, held, heldSite);
    return 0;
}
