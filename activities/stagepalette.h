#pragma once

// The colours the activity stages share, so the windows read as one set on their black stage.
// Every text on the stage keeps at least LeastContrast with what lies under it, in every state.
#include <QColor>

#include <array>
#include <cmath>

namespace abacolo::StagePalette {

inline constexpr QColor Mark(255, 204, 51);       // the right answer chosen, the level stars
inline constexpr QColor Shown(110, 215, 255);     // the answer shown after three wrong tries
inline constexpr QColor LitFace(255, 236, 170);   // a card or stone counted so far
inline constexpr QColor CountText(190, 25, 25);   // the number on a lit card
inline constexpr QColor CountTextOnDark(255, 138, 128); // a counted number on a dark face
inline constexpr QColor DarkFace(34, 34, 40);     // a card not yet turned or counted
inline constexpr QColor DoneFace(46, 125, 50);    // the "好了" button
inline constexpr QColor Paper(255, 250, 235);     // card and clock faces
inline constexpr QColor Ink(20, 20, 30);          // text on paper and on coloured bars
inline constexpr QColor Blue(66, 165, 245);       // shapes to cut, the clock's rim
inline constexpr QColor CardBack(21, 101, 192);   // memory cards face down
// The weights of the balance: a metal body lit from the left.
inline constexpr std::array<QColor, 3> Metal{QColor(70, 92, 102), QColor(84, 104, 114),
                                             QColor(52, 68, 76)};
// The columns of the bar graphs, by column.
inline constexpr std::array<QColor, 4> Bars{QColor(239, 83, 80), QColor(66, 165, 245),
                                            QColor(102, 187, 106), QColor(255, 167, 38)};

inline constexpr double LeastContrast = 4.5;

// The contrast ratio of two colours as the web's accessibility guidelines define it (1 … 21).
inline double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
               + 0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace abacolo::StagePalette
