/*
 * Makes the answer log from the clock and dialogs, then bundles every service.
 */
#include "shell/programservices.h"

namespace abacolo {

ProgramServices::ProgramServices()
    : answers(clock, dialogs)
    , services{clock, random, dialogs, cues, pictures, counters, session, display, answers, charts}
{
}

} // namespace abacolo
