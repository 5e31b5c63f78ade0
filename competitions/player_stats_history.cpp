/*
 * Builds, merges, describes and stores one closed period of a player with a team.
 * from_playing_history fills a period from a career line, add_counters takes in the statistics of
 * another period, and get_fee_text words the ending from fee and kind together. pack and unpack
 * must keep the same field order; the category records come last, and their length when read
 * depends on the file version held by PLAYER_STATS.
 */
#include "competitions/player_stats_history.h"

#include "competitions/comp.h"
#include "database/database.h"
#include "database/persons/person_records.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"

namespace {

uint16_t record_version = 0;

} // namespace

uint16_t PLAYER_STATS_HISTORY::get_record_version()
{
    return record_version;
}

void PLAYER_STATS_HISTORY::set_record_version(uint16_t version)
{
    record_version = version;
}

void PLAYER_STATS_HISTORY::from_playing_history(const PLAYING_HISTORY &line)
{
    year = line.year;
    team = line.team;
    competition = nullptr;
    fee = -1;
    kind = line.on_loan ? period_endings::loan : period_endings::ordinary;
    // All categories are emptied first, so a reused object keeps nothing but the counters set
    // below.
    for (PLAYER_STATS &category : stats)
        category.clear();
    // The line's appearances are all entered as starts and the substitute counter stays 0, so code
    // that adds the two still gets the right number of games.
    for (const int32_t category : {stat_categories::league, stat_categories::overall}) {
        stats[category].counters[player_stat_ids::appearances] = line.appearances;
        stats[category].counters[player_stat_ids::goals] = line.goals;
    }
}

void PLAYER_STATS_HISTORY::add_counters(const PLAYER_STATS_HISTORY &other)
{
    // Only statistics are merged; year, team, competition, fee and kind remain those of this
    // record.
    for (int32_t i = 0; i < stat_categories::stored_count; ++i)
        stats[i].add_counters(other.stats[i]);
}

void PLAYER_STATS_HISTORY::get_fee_text(RAW_STRING &output) const
{
    output.clear();
    // The fee is tested before the kind. A positive fee shows the sum even for a loan, 0 shows a
    // word, and a negative one shows Loan for a loan and otherwise leaves the text empty.
    if (fee > 0) {
        if (kind == period_endings::exchange)
            output.translate("<%cash#1-roundlarge-short> p/x", 0);
        else
            output = "<%cash#1-roundlarge-short>";
        output.insert_cash(1, CASH(fee));
    } else if (fee == 0) {
        const char *word = kind == period_endings::exchange          ? "Exch"
                           : kind == period_endings::free_under_rule ? "Bos"
                                                                     : "Free";
        output.translate(word, 0);
    } else if (kind == period_endings::loan) {
        output.translate("Loan", 0);
    }
}

bool PLAYER_STATS_HISTORY::pack(DATA_STREAM &stream) const
{
    if (!stream.write_unsigned_short(record_version) || !stream.write_unsigned_short(uint16_t(year)) ||
        !DATABASE::write_team_reference(team, stream, 0, false) ||
        !DATABASE::write_comp_reference(competition, stream, false) || !stream.write_long(fee) ||
        !stream.write_char(kind))
        return false;
    for (const PLAYER_STATS &category : stats)
        if (!category.pack(stream))
            return false;
    return true;
}

bool PLAYER_STATS_HISTORY::unpack(DATA_STREAM &stream)
{
    uint16_t version = 0;
    uint16_t stored_year = 0;
    if (!stream.read_short(version) || !stream.read_short(stored_year))
        return false;
    record_version = version;
    // The year travels as an unsigned value, so the default -1 is stored as 65535 and this cast
    // turns it back into -1.
    year = int16_t(stored_year);
    team = nullptr;
    competition = nullptr;
    // Without a world the references are read and left as none.
    if (DATABASE *database = get_database()) {
        if (!database->read_team_reference(team, stream) || !database->read_comp_reference(competition, stream))
            return false;
    } else {
        // These widths must match what pack writes for the two references; otherwise the fee and
        // everything after it would be read from the wrong position.
        uint8_t mode = 0;
        int32_t team_index = -1;
        int16_t comp_index = -1;
        if (!stream.read_char(mode) || !stream.read_long(team_index) || !stream.read_short(comp_index))
            return false;
    }
    if (!stream.read_long(fee) || !stream.read_char(kind))
        return false;
    for (PLAYER_STATS &category : stats)
        if (!category.unpack(stream))
            return false;
    return true;
}
