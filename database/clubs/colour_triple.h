// The three stored colours (foreground, background, trim) of awards, clubs, nations and
// competitions.
#pragma once

#include <cstdint>

class COLOUR;
class DATA_STREAM;

// The first version whose files hold the trim colour beside the other two.
constexpr int16_t colour_triple_version = 90;

// Three colours from a file of that version, two before it with the trim taken from the
// foreground; false at the first failed read.
bool read_colour_triple(DATA_STREAM &stream, int16_t version, COLOUR (&colours)[3]);
// Always all three.
bool write_colour_triple(DATA_STREAM &stream, const COLOUR (&colours)[3]);
