/*
 * Reads and writes three colours in index order, stopping at the first failure; older versions
 * hold two, and reading fills in the third.
 */
#include "database/clubs/colour_triple.h"

#include "platform/colour.h"

bool read_colour_triple(DATA_STREAM &stream, int16_t version, COLOUR (&colours)[3])
{
    if (!colours[0].read(stream) || !colours[1].read(stream))
        return false;
    if (version >= colour_triple_version)
        return colours[2].read(stream);
    // At version 89 nothing more is read here.
    colours[2] = colours[0];
    return true;
}

bool write_colour_triple(DATA_STREAM &stream, const COLOUR (&colours)[3])
{
    return colours[0].write(stream) && colours[1].write(stream) && colours[2].write(stream);
}
