#include "handwriting/digitreader.h"

#include "handwriting/digitnet.h"
#include "handwriting/inkfeatures.h"

#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace abacolo {

namespace {

// A mark no wider and no taller than this, in the pen's units (pixels for a mouse or a touch
// screen), is a dot however it was drawn.
constexpr double DotSize = 2;
// Path length over the normalised box's side above which the ink goes back and forth over
// itself more than any digit does.
constexpr double ScribbleDensity = 9;
// More strokes than any way of writing a digit takes.
constexpr std::size_t MostStrokes = 6;
// The best digit must be at least this likely.
constexpr double LeastScore = 0.4;
constexpr double ListedScore = 0.01;

const DigitNet &builtInNet()
{
    static const DigitNet net = [] {
        QFile file(QStringLiteral(":/handwriting/digits.model"));
        DigitNet loaded;
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (!loaded.load(bytes.constData(), std::size_t(bytes.size()), inkfeatures::Count))
            qFatal("The digit model built into the program is missing or damaged.");
        return loaded;
    }();
    return net;
}

bool isDot(const Ink &ink)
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
    return right - left <= DotSize && bottom - top <= DotSize;
}

} // namespace

DigitReader::DigitReader()
    : m_net(nullptr)
{
}

DigitReader::DigitReader(const DigitNet &net)
    : m_net(&net)
{
}

std::vector<DigitGuess> DigitReader::read(const Ink &ink) const
{
    std::size_t strokes = 0;
    for (const Stroke &stroke : ink)
        strokes += stroke.empty() ? 0 : 1;
    if (strokes == 0 || strokes > MostStrokes || isDot(ink))
        return {};
    const Ink normalised = normalisedInk(ink);
    if (normalised.empty() || inkDensity(normalised) > ScribbleDensity)
        return {};
    const DigitNet &net = m_net ? *m_net : builtInNet();
    // The digits' scores among themselves. The network's class for marks that are no digit is
    // not trusted yet: it also claims cleanly drawn 0s started at the bottom and ruler-straight
    // 1s, so the rules above decide what is no digit.
    const auto p = net.probabilities(inkFeatures(normalised));
    const double digits = 1 - p[DigitNet::NoDigit];
    std::vector<DigitGuess> guesses;
    for (int digit = 0; digit < 10 && digits > 0; ++digit) {
        const double score = p[std::size_t(digit)] / digits;
        if (score >= ListedScore)
            guesses.push_back({ digit, score });
    }
    std::stable_sort(guesses.begin(), guesses.end(),
                     [](const DigitGuess &a, const DigitGuess &b) { return a.score > b.score; });
    if (guesses.empty() || guesses.front().score < LeastScore)
        return {};
    return guesses;
}

} // namespace abacolo
