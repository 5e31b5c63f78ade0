#include "match/match.h"

bool MATCH::pack(DATA_STREAM &stream) const
{
    return stream.write_char(quick_simulation) && stream.write_long(home_team_index) &&
           stream.write_long(away_team_index);
}

bool MATCH::unpack(DATA_STREAM &stream)
{
    return stream.read_char(quick_simulation) && stream.read_long(home_team_index) &&
           stream.read_long(away_team_index);
}
