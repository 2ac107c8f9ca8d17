#pragma once

#include "services/chartmodule.h"
#include "services/displaymode.h"
#include "services/historylog.h"
#include "services/messagedialogs.h"
#include "services/pictures.h"
#include "services/random.h"
#include "services/services.h"
#include "services/soundcues.h"
#include "services/systemclock.h"
#include "services/tablecounters.h"
#include "tables/tables.h"

namespace abacolo {

// The program's own services, made once in the order they depend on one another; the program
// and the benchmarks that start the window set both make them here, so they cannot drift
// apart (the answer log in the user's folder, say).
struct ProgramServices
{
    ProgramServices();
    Q_DISABLE_COPY_MOVE(ProgramServices)

    SystemClock clock;
    RandomGenerator random;
    MessageDialogs dialogs;
    SoundCues cues;
    Pictures pictures;
    TableCounters counters;
    TableSession session;
    ScreenDisplay display;
    HistoryLog answers;
    ChartModule charts;
    // What the windows receive.
    Services services;
};

} // namespace abacolo
