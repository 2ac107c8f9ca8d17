#include "handwriting/inkfeatures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace abacolo {

namespace {

using namespace inkfeatures;

// The orientations 0°, 22.5°, ..., 157.5° as unit vectors (y downward), and 180° closing the
// last sector. Written out rather than computed so that no library's sine enters a feature.
constexpr double C1 = 0.92387953251128674; // cos 22.5°
constexpr double S1 = 0.38268343236508978; // sin 22.5°
constexpr double H = 0.70710678118654752;  // cos 45°
constexpr double Axes[Orientations + 1][2] = {
    { 1, 0 }, { C1, S1 }, { H, H }, { S1, C1 }, { 0, 1 }, { -S1, C1 }, { -H, H }, { -C1, S1 }, { -1, 0 },
};

// Window of the grid cells: cells are 0.25 wide over the unit box [-1, 1].
constexpr double CellWidth = 2.0 / GridSize;
constexpr double WindowSigma = 0.8 * CellWidth;
constexpr int DirectionCount = GridSize * GridSize * Orientations;
constexpr int CoarseSize = 4;
constexpr int CoarseCells = CoarseSize * CoarseSize;
constexpr double CoarseWidth = 2.0 / CoarseSize;
constexpr double CoarseSigma = 0.7 * CoarseWidth;

// The Gaussian window's weight of each cell along one axis for a piece at `at`. Each weight is
// the one before times a ratio that itself shrinks by a constant factor: two exponentials
// instead of one per cell. Pieces far outside the box weigh nothing anywhere; clamped, they
// keep the products finite.
void window(double at, double *weights)
{
    at = std::clamp(at, -3.0, 3.0);
    constexpr double TwoVariances = 2 * WindowSigma * WindowSigma;
    static const double shrink = portableExp(-2 * CellWidth * CellWidth / TwoVariances);
    const double first = -1 + CellWidth / 2 - at;
    weights[0] = portableExp(-first * first / TwoVariances);
    double ratio = portableExp(-(2 * first * CellWidth + CellWidth * CellWidth) / TwoVariances);
    for (int c = 1; c < GridSize; ++c) {
        weights[c] = weights[c - 1] * ratio;
        ratio *= shrink;
    }
}

double cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

double length(const InkPoint &a, const InkPoint &b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// Strokes without repeated points; strokes left empty are dropped.
Ink withoutRepeats(const Ink &ink)
{
    Ink result;
    for (const Stroke &stroke : ink) {
        Stroke kept;
        for (const InkPoint &point : stroke) {
            if (kept.empty() || kept.back().x != point.x || kept.back().y != point.y)
                kept.push_back(point);
        }
        if (!kept.empty())
            result.push_back(std::move(kept));
    }
    return result;
}

// Points every `step` along each stroke, the stroke's end included.
Ink resampled(const Ink &ink, double step)
{
    Ink result;
    for (const Stroke &stroke : ink) {
        Stroke out { stroke.front() };
        double carried = 0; // path walked since the last point put out
        for (size_t i = 1; i < stroke.size(); ++i) {
            const InkPoint &a = stroke[i - 1];
            const InkPoint &b = stroke[i];
            const double segment = length(a, b);
            double at = step - carried; // distance along this segment of the next point
            while (at <= segment) {
                const double t = at / segment;
                out.push_back({ a.x + t * (b.x - a.x), a.y + t * (b.y - a.y) });
                at += step;
            }
            carried = segment - (at - step);
        }
        if (carried > step * 1e-6)
            out.push_back(stroke.back());
        result.push_back(std::move(out));
    }
    return result;
}

} // namespace

double portableExp(double x)
{
    if (x < -700)
        return 0;
    if (x > 700)
        return HUGE_VAL;
    constexpr double Ln2 = 0.69314718055994531;
    const double k = std::floor(x / Ln2 + 0.5);
    const double r = x - k * Ln2;
    // Taylor series of e^r for |r| <= ln 2 / 2 (the next term is below 1e-17), by Horner's rule.
    constexpr auto Coefficients = [] {
        std::array<double, 15> c {};
        c[0] = 1;
        for (int n = 1; n < 15; ++n)
            c[size_t(n)] = c[size_t(n) - 1] / n;
        return c;
    }();
    double sum = Coefficients[14];
    for (int n = 13; n >= 0; --n)
        sum = sum * r + Coefficients[size_t(n)];
    return std::ldexp(sum, int(k));
}

Ink normalisedInk(const Ink &ink)
{
    const Ink clean = withoutRepeats(ink);
    double pathLength = 0;
    for (const Stroke &stroke : clean) {
        for (size_t i = 1; i < stroke.size(); ++i)
            pathLength += length(stroke[i - 1], stroke[i]);
    }
    if (!(pathLength > 0) || !std::isfinite(pathLength))
        return {};
    Ink path = resampled(clean, pathLength / (PathPoints - 1));

    // Centre of mass and second moments of the evenly spaced points.
    double count = 0, cx = 0, cy = 0;
    for (const Stroke &stroke : path) {
        for (const InkPoint &p : stroke) {
            cx += p.x;
            cy += p.y;
            ++count;
        }
    }
    cx /= count;
    cy /= count;
    double mxx = 0, myy = 0, mxy = 0;
    for (const Stroke &stroke : path) {
        for (const InkPoint &p : stroke) {
            mxx += (p.x - cx) * (p.x - cx);
            myy += (p.y - cy) * (p.y - cy);
            mxy += (p.x - cx) * (p.y - cy);
        }
    }
    mxx /= count;
    myy /= count;
    mxy /= count;

    // Deslant: the shear that leaves x uncorrelated with y.
    const double shear = myy > 0 ? std::clamp(mxy / myy, -1.0, 1.0) : 0.0;
    mxx = mxx - 2 * shear * mxy + shear * shear * myy;
    const double width = 4 * std::sqrt(std::max(mxx, 0.0));
    const double height = 4 * std::sqrt(std::max(myy, 0.0));
    const double longer = std::max(width, height);
    // The shorter side keeps the square root of its share of the longer one.
    const auto scaleOf = [&](double side) {
        if (!(side > longer * 1e-9))
            return 0.0;
        return side == longer ? 2 / side : 2 * std::sqrt(side / longer) / side;
    };
    const double sx = scaleOf(width);
    const double sy = scaleOf(height);
    for (Stroke &stroke : path) {
        for (InkPoint &p : stroke)
            p = { (p.x - cx - shear * (p.y - cy)) * sx, (p.y - cy) * sy };
    }
    return path;
}

std::vector<float> inkFeatures(const Ink &normalised)
{
    std::vector<double> planes(Count, 0.0);
    double gx[GridSize];
    double gy[GridSize];
    for (const Stroke &stroke : normalised) {
        for (size_t i = 1; i < stroke.size(); ++i) {
            double dx = stroke[i].x - stroke[i - 1].x;
            double dy = stroke[i].y - stroke[i - 1].y;
            if (dx == 0 && dy == 0)
                continue;
            // Drawn up or down is the same line.
            if (dy < 0 || (dy == 0 && dx < 0)) {
                dx = -dx;
                dy = -dy;
            }
            int sector = 0;
            while (sector < Orientations - 1 && cross(Axes[sector + 1][0], Axes[sector + 1][1], dx, dy) >= 0)
                ++sector;
            const double along = cross(dx, dy, Axes[sector + 1][0], Axes[sector + 1][1]) / S1;
            const double next = cross(Axes[sector][0], Axes[sector][1], dx, dy) / S1;
            const double mx = (stroke[i].x + stroke[i - 1].x) / 2;
            const double my = (stroke[i].y + stroke[i - 1].y) / 2;
            window(mx, gx);
            window(my, gy);
            double *first = &planes[size_t(sector) * GridSize * GridSize];
            double *second = &planes[size_t((sector + 1) % Orientations) * GridSize * GridSize];
            for (int row = 0; row < GridSize; ++row) {
                for (int column = 0; column < GridSize; ++column) {
                    const double w = gy[row] * gx[column];
                    first[row * GridSize + column] += along * w;
                    second[row * GridSize + column] += next * w;
                }
            }
        }
    }
    double total = 0;
    for (double value : planes)
        total += value;
    std::vector<float> features(Count, 0.0f);
    if (total > 0) {
        for (int i = 0; i < DirectionCount; ++i)
            features[size_t(i)] = float(std::sqrt(std::max(planes[size_t(i)], 0.0) / total));
    }
    // Where strokes end and where they turn sharply, on a coarse grid: what tells a flat-topped
    // 3 from a 5 or a 7 from a 1 with its flag, which the directions blur.
    double ends[CoarseCells] = {}, turns[CoarseCells] = {};
    const auto add = [](double *grid, const InkPoint &p, double weight) {
        for (int r = 0; r < CoarseSize; ++r) {
            for (int c = 0; c < CoarseSize; ++c) {
                const double dx = p.x - (-1 + (c + 0.5) * CoarseWidth), dy = p.y - (-1 + (r + 0.5) * CoarseWidth);
                grid[r * CoarseSize + c] += weight * portableExp(-(dx * dx + dy * dy) / (2 * CoarseSigma * CoarseSigma));
            }
        }
    };
    for (const Stroke &stroke : normalised) {
        if (stroke.size() < 2)
            continue;
        add(ends, stroke.front(), 1);
        add(ends, stroke.back(), 1);
        for (size_t i = 2; i < stroke.size(); ++i) {
            const double ax = stroke[i - 1].x - stroke[i - 2].x, ay = stroke[i - 1].y - stroke[i - 2].y;
            const double bx = stroke[i].x - stroke[i - 1].x, by = stroke[i].y - stroke[i - 1].y;
            const double la = std::sqrt(ax * ax + ay * ay), lb = std::sqrt(bx * bx + by * by);
            if (la <= 0 || lb <= 0)
                continue;
            const double cosine = (ax * bx + ay * by) / (la * lb);
            // Turns of more than 60 degrees between neighbouring pieces.
            if (cosine < 0.5)
                add(turns, stroke[i - 1], 0.5 - cosine);
        }
    }
    for (int i = 0; i < CoarseCells; ++i) {
        features[size_t(DirectionCount + i)] = float(std::sqrt(ends[i]));
        features[size_t(DirectionCount + CoarseCells + i)] = float(std::sqrt(turns[i]));
    }
    return features;
}

double inkDensity(const Ink &normalised)
{
    double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL, path = 0;
    for (const Stroke &stroke : normalised) {
        for (size_t i = 0; i < stroke.size(); ++i) {
            left = std::min(left, stroke[i].x);
            right = std::max(right, stroke[i].x);
            top = std::min(top, stroke[i].y);
            bottom = std::max(bottom, stroke[i].y);
            if (i > 0)
                path += length(stroke[i - 1], stroke[i]);
        }
    }
    const double side = std::max(right - left, bottom - top);
    return side > 0 ? path / side : 0.0;
}

} // namespace abacolo
