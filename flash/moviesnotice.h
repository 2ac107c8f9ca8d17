#pragma once

namespace abacolo {

class SkinFrame;

// Covers a movie chooser with a note on how to get the movies when their package is not
// installed, so that a parent learns what is missing instead of a child pressing buttons
// that show nothing. Call it each time the chooser is shown: the note follows what is
// installed now.
void coverIfMoviesMissing(SkinFrame *chooser);

} // namespace abacolo
