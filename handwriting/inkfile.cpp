/*
 * Parses the ink text format one line at a time. next() reads each line with POSIX getline into a
 * buffer the reader owns and frees in its destructor, then trims blanks and sorts the line: a
 * blank line ends a character, a '#' line is its label, and any other line is one stroke for
 * parseStroke. parseStroke reads "x,y" pairs through parseNumber, which takes plain fixed-notation
 * decimals only. m_line counts the lines read, so that a Malformed result can name the bad line.
 */
#include "handwriting/inkfile.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdio.h>

namespace abacolo {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A plain decimal number: an optional minus, digits, optionally a point and more digits.
const char *parseNumber(const char *at, const char *end, double &value)
{
    // A digit must come right after the optional minus, so "+1", ".5" and a lone "-" are refused
    // before from_chars sees them.
    const char *digits = at < end && *at == '-' ? at + 1 : at;
    if (digits >= end || !isDigit(*digits))
        return nullptr;
    const auto [stop, error] = std::from_chars(at, end, value, std::chars_format::fixed);
    // from_chars takes "3." with its point, and the stop[-1] check refuses that trailing point.
    if (error != std::errc() || !std::isfinite(value) || stop[-1] == '.')
        return nullptr;
    return stop;
}

} // namespace

InkFileReader::InkFileReader(std::FILE *stream)
    : m_stream(stream)
{
}

InkFileReader::~InkFileReader()
{
    std::free(m_buffer);
}

bool InkFileReader::parseStroke(const char *text, std::size_t length, Stroke &stroke) const
{
    const char *at = text;
    const char *end = text + length;
    while (true) {
        while (at < end && isBlank(*at))
            ++at;
        // The end of the line counts as success only once at least one point was read.
        if (at == end)
            return !stroke.empty();
        InkPoint point;
        at = parseNumber(at, end, point.x);
        // The comma must follow x directly: "1 ,2" and "1" alone are malformed.
        if (!at || at == end || *at != ',')
            return false;
        at = parseNumber(at + 1, end, point.y);
        // y must end the line or be followed by a blank, so "1,2,3" and "1,2x" are malformed.
        if (!at || (at < end && !isBlank(*at)))
            return false;
        stroke.push_back(point);
    }
}

InkFileReader::Status InkFileReader::next(Ink &ink, std::string &label)
{
    ink.clear();
    label.clear();
    bool labelled = false;
    long labelLine = 0;
    while (true) {
        // At end of stream, a character with no blank line after it is still returned; the next
        // call then finds nothing and gives End.
        const ssize_t read = ::getline(&m_buffer, &m_capacity, m_stream);
        if (read < 0) {
            if (std::ferror(m_stream))
                return Status::Unreadable;
            if (!ink.empty())
                return Status::Character;
            // A label with no strokes after it is Malformed, and m_line goes back to the label's
            // own line so the message names that line.
            if (labelled)
                m_line = labelLine;
            return labelled ? Status::Malformed : Status::End;
        }
        ++m_line;
        std::size_t length = std::size_t(read);
        // '\r' counts as a blank, so lines ending in "\r\n" are read the same as lines ending in
        // "\n".
        while (length > 0 && (m_buffer[length - 1] == '\n' || isBlank(m_buffer[length - 1])))
            --length;
        std::size_t start = 0;
        while (start < length && isBlank(m_buffer[start]))
            ++start;
        if (start == length) {
            if (!ink.empty())
                return Status::Character;
            // A blank line straight after a label is an error; blank lines between characters are
            // skipped.
            if (labelled)
                return Status::Malformed;
            continue;
        }
        if (m_buffer[start] == '#') {
            // A label must come first in a character and only once; a '#' line after strokes or
            // after another label is malformed.
            if (!ink.empty() || labelled)
                return Status::Malformed;
            label.assign(m_buffer + start + 1, length - start - 1);
            labelled = true;
            labelLine = m_line;
            continue;
        }
        Stroke stroke;
        if (!parseStroke(m_buffer + start, length - start, stroke))
            return Status::Malformed;
        ink.push_back(std::move(stroke));
    }
}

} // namespace abacolo
