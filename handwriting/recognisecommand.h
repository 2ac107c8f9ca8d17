#pragma once

namespace abacolo {

// Reads handwritten digits from the command line, without a window or a display:
//   --recognise FILE|-      one character after another (see InkFileReader), one line out for
//                           each: the digit read, or '?' when it is no digit
// True when the arguments ask for it.
bool isRecogniseCommand(int argc, char **argv);

// Runs the command and returns the exit code: 0 done; 2 a wrong request or a malformed line
// (named on standard error, nothing printed); 1 the file could not be read.
int runRecogniseCommand(int argc, char **argv);

} // namespace abacolo
