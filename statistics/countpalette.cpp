/*
 * Maps a record number to one of sixteen fixed colours and its Chinese name, both read from the
 * same table entry so a colour and its name always agree.
 */
#include "statistics/countpalette.h"

#include <array>

namespace abacolo {

namespace {

struct PaletteEntry
{
    QRgb rgb;
    const char16_t *name;
};

constexpr std::array<PaletteEntry, 16> Palette{{
    {qRgb(255, 0, 0), u"红色"},
    {qRgb(0, 128, 0), u"绿色"},
    {qRgb(255, 255, 0), u"黄色"},
    {qRgb(0, 0, 255), u"蓝色"},
    {qRgb(255, 255, 255), u"白色"},
    {qRgb(128, 128, 128), u"灰色"},
    {qRgb(255, 0, 255), u"紫红色"},
    {qRgb(0, 128, 128), u"蓝绿色"},
    {qRgb(0, 0, 128), u"藏青色"},
    {qRgb(128, 0, 0), u"栗色"},
    {qRgb(0, 255, 0), u"亮绿色"},
    {qRgb(128, 128, 0), u"橄榄色"},
    {qRgb(128, 0, 128), u"紫色"},
    {qRgb(192, 192, 192), u"银色"},
    {qRgb(0, 255, 255), u"青色"},
    {qRgb(0, 0, 0), u"黑色"},
}};

const PaletteEntry &paletteEntry(int record)
{
    const int size = int(Palette.size());
    // The second modulo keeps the index in 0..15 for zero and negative records too: record 17
    // gives 0, and record 0 gives ((−1 % 16) + 16) % 16 = 15.
    return Palette.at(size_t(((record - 1) % size + size) % size));
}

} // namespace

QColor countColour(int record)
{
    return QColor::fromRgb(paletteEntry(record).rgb);
}

QString countColourName(int record)
{
    return QString::fromUtf16(paletteEntry(record).name);
}

} // namespace abacolo
