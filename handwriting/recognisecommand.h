#pragma once

namespace abacolo {

// Reads handwritten digits from the command line, without a window or a display:
//   --recognise FILE|-      one character after another (see InkFileReader), one line out for
//                           each: the digit read, or '?' when it is no digit
// Runs the command and returns the exit code: 0 done; 2 a wrong request or a malformed line
// (named on standard error, nothing printed); 1 the file could not be read.
int runRecogniseCommand(int argc, const char *const *argv);

} // namespace abacolo
