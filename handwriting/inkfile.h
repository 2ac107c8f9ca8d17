#pragma once

#include "handwriting/ink.h"

#include <cstdio>
#include <string>

namespace abacolo {

// Reads written characters one at a time from a text stream:
//
//   # 7 apb            optional: a line starting with '#' (the training file's label)
//   120,40 121,41 ...  one stroke: the pen's points "x,y", separated by blanks
//   130,90 131,88 ...  the next stroke of the same character
//                      one or more blank lines between characters
//
// Only the current character is held, however long the stream.
class InkFileReader
{
public:
    explicit InkFileReader(std::FILE *stream);
    ~InkFileReader();
    InkFileReader(const InkFileReader &) = delete;
    InkFileReader &operator=(const InkFileReader &) = delete;

    enum class Status { Character, End, Malformed, Unreadable };

    // The next character and the text of the '#' line before it (without the '#'), if any.
    // Malformed: line() is the number of the bad line; Unreadable: the stream failed.
    Status next(Ink &ink, std::string &label);
    long line() const { return m_line; }

private:
    bool parseStroke(const char *text, std::size_t length, Stroke &stroke) const;

    std::FILE *m_stream;
    char *m_buffer = nullptr;
    std::size_t m_capacity = 0;
    long m_line = 0;
};

} // namespace abacolo
