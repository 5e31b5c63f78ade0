/*
 * Sets up the running state and moves it through a stream in one fixed layout. pack and unpack
 * name the same fields in the same order, so they must change together, and stored_size with them.
 */
#include "managers/tcr_record_state.h"

#include "foundation/data_stream.h"

#include <initializer_list>

TCR_RECORD_STATE::TCR_RECORD_STATE()
{
    // A current run starts at no games, not at "no record".
    for (RUN_RECORD *run : {&won_run, &lost_run, &unbeaten_run, &winless_run})
        run->count = 0;
}

bool TCR_RECORD_STATE::pack(DATA_STREAM &stream) const
{
    // The widths add up to stored_size: 16 bytes of slots, 1 + 1 + 2 + 4 of tallies, 48 for the
    // four runs and 2 for the seasons, 74 in all.
    return stream.write_long(records_history_slot) && stream.write_long(league_history_slot) &&
           stream.write_long(cup_history_slot) && stream.write_long(history_slot) &&
           stream.write_char(matches_counted) && stream.write_char(home_games) && stream.write_short(home_games_total) &&
           stream.write_long(attendance_total) && won_run.pack(stream) && lost_run.pack(stream) &&
           unbeaten_run.pack(stream) && winless_run.pack(stream) && stream.write_short(seasons_counted);
}

bool TCR_RECORD_STATE::unpack(DATA_STREAM &stream)
{
    // The chain stops at the first failed read: earlier fields are already overwritten, later ones
    // keep their values.
    return stream.read_long(records_history_slot) && stream.read_long(league_history_slot) &&
           stream.read_long(cup_history_slot) && stream.read_long(history_slot) && stream.read_char(matches_counted) &&
           stream.read_char(home_games) && stream.read_short(home_games_total) && stream.read_long(attendance_total) &&
           won_run.unpack(stream) && lost_run.unpack(stream) && unbeaten_run.unpack(stream) &&
           winless_run.unpack(stream) && stream.read_short(seasons_counted);
}
