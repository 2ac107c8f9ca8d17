#pragma once

#include <QString>

#include <cstdio>

namespace abacolo {

// The worksheets from the command line, without a window or a display (the caller has made a
// QGuiApplication on the offscreen platform). Each returns the exit code: 0 done, 2 a wrong or
// ambiguous request (nothing written), 1 the output could not be written; what went wrong is
// told on the standard error in Chinese.

// Every entry, one a line: number, tab, group, caption.
int listWorksheets(std::FILE *out);

// The options of one sheet as given: --worksheet N|CAPTION [--tab TAB] [--group GROUP]
// [--seed N] --pdf FILE.
struct WorksheetRequest
{
    QString wanted;
    QString tab;
    QString group;
    QString seed;
    QString pdf;
};

int writeWorksheet(const WorksheetRequest &request);

} // namespace abacolo
