#pragma once

#include "worksheets/worksheetcommand.h"

#include <QString>

#include <cstdio>
#include <optional>

namespace abacolo {

// What the program's arguments ask for. Qt's own options (-platform, -style …) are let through
// for the windows; anything else unknown is wrong.
struct CommandLine
{
    enum class Action { Start, Help, Version, ListWorksheets, Worksheet, Recognise, Wrong };
    Action action = Action::Start;
    WorksheetRequest worksheet;  // Worksheet
    QString problem;             // Wrong: what is wrong, in Chinese
};

CommandLine parseCommandLine(int argc, const char *const *argv);

// Answers every request but starting the windows, before any display is touched: the help and
// the version on `out`, the worksheets on the offscreen platform whatever Qt options were given,
// a wrong request with the help on `err`. Returns the exit code (0, 1 when the output could not
// be written, 2 for a wrong request); nothing when the program should start.
std::optional<int> answerCommandLine(int argc, const char *const *argv, std::FILE *out, std::FILE *err);

// Why the windows cannot open, in Chinese: the X11 platform (Qt's choice here, or asked for with
// -platform or QT_QPA_PLATFORM) without a display named in -display or DISPLAY. Empty when
// nothing is known to be missing. Qt would end the program with an abort instead.
QString missingDisplay(int argc, const char *const *argv);

} // namespace abacolo
