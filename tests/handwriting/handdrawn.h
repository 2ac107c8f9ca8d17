/*
 * Builds the hand-drawn test ink shared by the digit reader and command-line tests. `line` and
 * `arc` turn corners or an ellipse into densely sampled strokes, `joined` chains two strokes into
 * one, and `transformed` and `backwards` return scaled, shifted, slanted or reversed copies of an
 * ink. `cases` composes these into a fixed list of named rows, each pairing its ink with the digit
 * it should read as, or -1 for a mark that must read as no digit. No helper keeps state and each
 * returns a new value, so one stroke can be reused in several rows without the variants affecting
 * each other.
 */
#pragma once

// Digits drawn by hand in code, in a box 100 wide and 160 tall (y downward), in the ways
// children are taught to write them, and marks that are no digit at all.
#include "handwriting/ink.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace handdrawn {

using namespace Qt::StringLiterals;
using abacolo::Ink;
using abacolo::InkPoint;
using abacolo::Stroke;

// The polyline through the corners, sampled every `step` units as a pen would.
inline Stroke line(std::initializer_list<InkPoint> corners, double step = 4)
{
    Stroke stroke;
    // Null until the first corner, which is pushed as is. Each later corner adds only the points
    // after the previous one, so a shared corner is never stored twice.
    const InkPoint *previous = nullptr;
    for (const InkPoint &corner : corners) {
        if (previous) {
            const double length = std::hypot(corner.x - previous->x, corner.y - previous->y);
            // There is at least one piece even between repeated corners of zero length. For
            // example, corners 40 apart with step 4 give 10 pieces, and 41 apart give ceil(10.25)
            // = 11 pieces of about 3.7, so no gap exceeds step.
            const int pieces = std::max(1, int(std::ceil(length / step)));
            for (int i = 1; i <= pieces; ++i) {
                // t runs over (0, 1] and ends exactly on the corner, so the next segment starts
                // from it.
                const double t = double(i) / pieces;
                stroke.push_back({ previous->x + t * (corner.x - previous->x),
                                   previous->y + t * (corner.y - previous->y) });
            }
        } else {
            stroke.push_back(corner);
        }
        // Points into the initializer_list's backing array, which lives for the whole call.
        previous = &corner;
    }
    return stroke;
}

// An elliptic arc from angle `from` to `to` (radians; 0 is right, growing clockwise on screen).
inline Stroke arc(double cx, double cy, double rx, double ry, double from, double to, int points = 60)
{
    Stroke stroke;
    // Takes points + 1 samples, including both ends, so a full turn repeats its first point at the
    // end.
    for (int i = 0; i <= points; ++i) {
        // A larger `from` than `to` runs the other way. With y downward, -π/2 to -5π/2 starts at
        // the top and turns anticlockwise on screen.
        const double a = from + (to - from) * i / points;
        stroke.push_back({ cx + rx * std::cos(a), cy + ry * std::sin(a) });
    }
    return stroke;
}

// Appends second's points to a copy of first, adding nothing between first's last point and
// second's first.
inline Stroke joined(Stroke first, const Stroke &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Each point's x is first pushed right by slant times its height above the box's bottom edge (y =
// 160); then both axes are scaled and shifted by (dx, dy). For example, slant 0.35 moves a point
// at y = 12 right by 0.35 × 148 = 51.8, while points at y = 160 stay put.
inline Ink transformed(Ink ink, double scale, double dx, double dy, double slant = 0)
{
    for (Stroke &stroke : ink) {
        for (InkPoint &p : stroke)
            p = { (p.x + slant * (160 - p.y)) * scale + dx, p.y * scale + dy };
    }
    return ink;
}

// Strokes in the opposite order, each drawn the other way.
inline Ink backwards(Ink ink)
{
    // Reversing the list and then each stroke gives the same marks drawn in the opposite order and
    // direction.
    std::reverse(ink.begin(), ink.end());
    for (Stroke &stroke : ink)
        std::reverse(stroke.begin(), stroke.end());
    return ink;
}

constexpr double Pi = std::numbers::pi;

// One named row of the table: the ink to read and the digit expected first, or -1 when the ink
// should yield no digit.
struct Case
{
    QString name;
    Ink ink;
    int digit; // -1: no digit
};

// Strokes used by more than one row are built first as locals, so the variants differ only where a
// transform or reordering is applied.
inline QList<Case> cases()
{
    const Stroke two = line({ { 18, 45 }, { 25, 22 }, { 45, 10 }, { 68, 14 }, { 80, 32 }, { 78, 55 },
                              { 60, 85 }, { 15, 150 }, { 88, 150 } });
    const Ink three { line({ { 18, 28 }, { 38, 12 }, { 62, 12 }, { 78, 28 }, { 76, 52 }, { 60, 70 },
                             { 40, 76 }, { 62, 82 }, { 80, 100 }, { 82, 125 }, { 68, 145 }, { 45, 152 },
                             { 18, 140 } }) };
    const Stroke fiveBody = line({ { 25, 12 }, { 20, 72 }, { 40, 64 }, { 62, 66 }, { 80, 82 }, { 86, 108 },
                                   { 78, 135 }, { 55, 150 }, { 32, 150 }, { 15, 138 } });
    // The body is drawn first and the top bar second, and both begin at the same corner (25, 12).
    const Ink five { fiveBody, line({ { 25, 12 }, { 82, 12 } }) };
    const Ink seven { line({ { 12, 12 }, { 88, 12 }, { 65, 55 }, { 48, 100 }, { 38, 155 } }) };
    // Starts and ends at its rightmost point (80, 45), where the tails of the joined nines begin,
    // so each joined stroke has no jump.
    const Stroke nineLoop = arc(48, 45, 32, 35, 0, -2 * Pi);
    Stroke figureEight;
    // With x = 50 + 32 sin 2t and y = 80 - 70 cos t, the stroke starts at the top (50, 10),
    // crosses the middle (50, 80) at t = π/2 and reaches the bottom (50, 150) at t = π. It then
    // returns, so one stroke traces both loops.
    for (int i = 0; i <= 120; ++i) {
        const double t = 2 * Pi * i / 120;
        figureEight.push_back({ 50 + 32 * std::sin(2 * t), 80 - 70 * std::cos(t) });
    }
    Stroke zigzag;
    // Fourteen nearly flat lines alternate direction. Each is 4 lower than the last and drops 2
    // across the box, and they are chained so the pen sweeps back and forth.
    for (int i = 0; i < 14; ++i)
        zigzag = joined(zigzag, line({ { i % 2 ? 90.0 : 10.0, 20.0 + 4 * i }, { i % 2 ? 10.0 : 90.0, 22.0 + 4 * i } }));
    Stroke tangle;
    // Eight rings are chained into one stroke; ring i is shifted 3i right and 0, 2 or 4 down.
    for (int i = 0; i < 8; ++i)
        tangle = joined(tangle, arc(40 + 3 * i, 60 + 2 * (i % 3), 30, 26, 0, 2 * Pi, 30));
    Ink hatching;
    // Nine separate parallel slanted strokes, 10 apart.
    for (int i = 0; i < 9; ++i)
        hatching.push_back(line({ { 10.0 + 10 * i, 40 }, { 20.0 + 10 * i, 120 } }));

    // The three zeros differ only in start point and direction, and the two extra twos reuse the
    // 2's corners with steps 25 and 0.5. The huge 3 is scaled by 40 and moved far away. The last
    // rows cover no stroke, an empty stroke and a one-point stroke.
    return {
        { u"0 from the top, anticlockwise"_s, { arc(50, 80, 38, 70, -Pi / 2, -5 * Pi / 2) }, 0 },
        { u"0 from the bottom, clockwise"_s, { arc(50, 80, 38, 70, Pi / 2, 5 * Pi / 2) }, 0 },
        { u"0 from the right, closed past its start"_s, { arc(50, 80, 38, 70, 0, 2.15 * Pi) }, 0 },
        { u"1 a plain bar"_s, { line({ { 50, 10 }, { 50, 150 } }) }, 1 },
        { u"1 with its flag"_s, { line({ { 28, 40 }, { 50, 10 }, { 50, 150 } }) }, 1 },
        { u"2"_s, { two }, 2 },
        { u"2 sampled sparsely"_s, { line({ { 18, 45 }, { 25, 22 }, { 45, 10 }, { 68, 14 }, { 80, 32 }, { 78, 55 },
                                             { 60, 85 }, { 15, 150 }, { 88, 150 } }, 25) }, 2 },
        { u"2 sampled densely"_s, { line({ { 18, 45 }, { 25, 22 }, { 45, 10 }, { 68, 14 }, { 80, 32 }, { 78, 55 },
                                            { 60, 85 }, { 15, 150 }, { 88, 150 } }, 0.5) }, 2 },
        { u"3"_s, three, 3 },
        { u"3 huge, far from the origin"_s, transformed(three, 40, 10000, 5000), 3 },
        { u"3 tiny"_s, transformed(three, 0.1, 3, 3), 3 },
        { u"4 in two strokes"_s, { line({ { 60, 10 }, { 12, 105 }, { 90, 105 } }), line({ { 68, 55 }, { 68, 155 } }) }, 4 },
        { u"4 in one stroke"_s, { line({ { 68, 155 }, { 68, 10 }, { 12, 105 }, { 90, 105 } }) }, 4 },
        { u"4 open at the top"_s, { line({ { 20, 10 }, { 15, 95 }, { 88, 95 } }), line({ { 70, 10 }, { 70, 155 } }) }, 4 },
        { u"5 in two strokes"_s, five, 5 },
        { u"5 in two strokes the other way round"_s, backwards(five), 5 },
        { u"5 in one stroke"_s, { joined(line({ { 82, 12 }, { 25, 12 } }), fiveBody) }, 5 },
        { u"6"_s, { line({ { 72, 10 }, { 50, 28 }, { 30, 58 }, { 18, 95 }, { 18, 125 }, { 32, 148 }, { 55, 152 },
                           { 75, 140 }, { 84, 115 }, { 76, 95 }, { 55, 86 }, { 35, 92 }, { 20, 110 } }) }, 6 },
        { u"7"_s, seven, 7 },
        { u"7 with its bar"_s, { seven[0], line({ { 30, 82 }, { 78, 82 } }) }, 7 },
        { u"7 slanted"_s, transformed(seven, 1, 0, 0, 0.35), 7 },
        { u"8 in one stroke"_s, { figureEight }, 8 },
        { u"8 as two rings"_s, { arc(50, 45, 28, 35, Pi / 2, 5 * Pi / 2), arc(50, 117, 34, 37, -Pi / 2, 3 * Pi / 2) }, 8 },
        { u"9 with a curved tail"_s, { joined(nineLoop, line({ { 80, 45 }, { 80, 90 }, { 74, 125 }, { 60, 152 } })) }, 9 },
        { u"9 with a straight tail"_s, { joined(nineLoop, line({ { 80, 45 }, { 80, 155 } })) }, 9 },
        { u"9 with its tail a stroke of its own"_s, { nineLoop, line({ { 80, 30 }, { 80, 155 } }) }, 9 },
        { u"nothing written"_s, {}, -1 },
        { u"a stroke without points"_s, { Stroke {} }, -1 },
        { u"a single dot"_s, { Stroke { { 50, 50 } } }, -1 },
        { u"a dot with a tremble"_s, { Stroke { { 50, 50 }, { 51, 50 }, { 51, 51 }, { 50, 52 } } }, -1 },
        { u"a zigzag scribble"_s, { zigzag }, -1 },
        { u"a tangle of rings"_s, { tangle }, -1 },
        { u"hatching"_s, hatching, -1 },
    };
}

} // namespace handdrawn
