// A Brazilian state league's record (how its championship is played) read from a damaged
// or hostile competition file, after the competition's own data.
//
// Beyond not crashing: a record that loads can be played (at least one group, two clubs a
// group, the places within the teams), saves again to the bytes it took, and a refused one
// leaves the record the league was built with.
#include "fuzz_support.h"

#include "competitions/stage.h"
#include "rules/bra_states.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    if (size > 1024)
        return 0;
    BRA_STATE_LEAGUE league(102426);
    const BRA_STATE_RECORD built = league.get_record();
    fuzz::BYTES_STREAM stream(data, size);
    const int32_t reports = fuzz::get_report_count();
    const bool loaded = league.load_extra(stream);
    const BRA_STATE_RECORD &record = league.get_record();
    if (!loaded) {
        fuzz::check(record.teams == built.teams && record.groups == built.groups &&
                        record.relegation_target == built.relegation_target,
                    "a refused record leaves the built one");
        fuzz::check(size < static_cast<size_t>(BRA_STATE_RECORD::stream_bytes) ||
                        fuzz::get_report_count() > reports,
                    "a whole record refused is reported");
        return 0;
    }
    fuzz::check(size >= static_cast<size_t>(BRA_STATE_RECORD::stream_bytes), "a loaded record was whole");
    fuzz::check(record.is_playable() && record.groups >= 1 && record.teams >= 2 * record.groups,
                "a loaded record can be played");
    fuzz::BYTES_STREAM saved;
    fuzz::check(league.save_extra(saved), "a loaded record saves");
    fuzz::check(saved.bytes.size() == static_cast<size_t>(BRA_STATE_RECORD::stream_bytes) &&
                    std::memcmp(saved.bytes.data(), data, saved.bytes.size()) == 0,
                "the same bytes");
    // Its championship's settings can be built.
    int16_t count = -1;
    delete league.create_stage_settings(0, count);
    count = -1;
    delete league.create_stage_settings(1, count);
    return 0;
}
