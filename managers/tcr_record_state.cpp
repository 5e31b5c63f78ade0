#include "managers/tcr_record_state.h"

#include "foundation/data_stream.h"

#include <initializer_list>

namespace {

bool pack_run(const RUN_RECORD &run, DATA_STREAM &stream)
{
    return stream.write_long(run.count) && run.start_date.pack(stream) && run.end_date.pack(stream);
}

bool unpack_run(RUN_RECORD &run, DATA_STREAM &stream)
{
    return stream.read_long(run.count) && run.start_date.unpack(stream) && run.end_date.unpack(stream);
}

} // namespace

TCR_RECORD_STATE::TCR_RECORD_STATE()
{
    // A current run starts at no games, not at "no record".
    for (RUN_RECORD *run : {&won_run, &lost_run, &unbeaten_run, &winless_run})
        run->count = 0;
}

bool TCR_RECORD_STATE::pack(DATA_STREAM &stream) const
{
    return stream.write_long(records_history_slot) && stream.write_long(league_history_slot) &&
           stream.write_long(cup_history_slot) && stream.write_long(history_slot) &&
           stream.write_char(matches_counted) && stream.write_char(home_games) && stream.write_short(home_games_total) &&
           stream.write_long(attendance_total) && pack_run(won_run, stream) && pack_run(lost_run, stream) &&
           pack_run(unbeaten_run, stream) && pack_run(winless_run, stream) && stream.write_short(seasons_counted);
}

bool TCR_RECORD_STATE::unpack(DATA_STREAM &stream)
{
    return stream.read_long(records_history_slot) && stream.read_long(league_history_slot) &&
           stream.read_long(cup_history_slot) && stream.read_long(history_slot) && stream.read_char(matches_counted) &&
           stream.read_char(home_games) && stream.read_short(home_games_total) && stream.read_long(attendance_total) &&
           unpack_run(won_run, stream) && unpack_run(lost_run, stream) && unpack_run(unbeaten_run, stream) &&
           unpack_run(winless_run, stream) && stream.read_short(seasons_counted);
}
