/*
 * Keeps the per-team rows of a league table: reading and writing them, setting them to a starting
 * state and finding a team's record against a given opponent. A LEAGUE_TEAM holds overall, home
 * and away LEAGUE_TEAM_RECORDs plus an optional list of head-to-head records, and its save and
 * load pass the stream through each record in turn. The stream has no field tags, so both
 * directions must keep the same order and widths. Any failed read or write ends the operation with
 * false.
 */
#include "competitions/league_team.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/data_stream.h"

bool read_league_team_reference(TEAM *&team, DATA_STREAM &stream)
{
    // Cleared first, so the caller holds null on failure, without a database, or when the
    // reference is not a TEAM.
    team = nullptr;
    DATABASE *database = get_database();
    // With no database the reference can't be resolved, but its mode byte and 32-bit index are
    // still consumed so that the next field is read from the right place.
    if (!database) {
        uint8_t mode = 0;
        int32_t index = -1;
        return stream.read_char(mode) && stream.read_long(index);
    }
    TEAM_BASE *read = nullptr;
    if (!database->read_team_reference(read, stream))
        return false;
    // A TEAM_BASE of another kind becomes null here, yet the read still counts as a success.
    team = dynamic_cast<TEAM *>(read);
    return true;
}

int32_t LEAGUE_TEAM_RECORD::get_column(uint8_t column) const
{
    switch (column) {
    case table_columns::played:
        return played;
    case table_columns::won:
        return won;
    case table_columns::drawn:
        return drawn;
    case table_columns::lost:
        return lost;
    case table_columns::goals_for:
        return goals_for;
    case table_columns::goals_against:
        return goals_against;
    case table_columns::goal_difference:
        // Derived on demand and never stored; 30 scored and 42 conceded gives -12.
        return goals_for - goals_against;
    case table_columns::points:
        return points;
    default:
        return 0;
    }
}

bool LEAGUE_TEAM_RECORD::save(DATA_STREAM &stream) const
{
    return DATABASE::write_team_reference(record, stream, 0, false) &&
           stream.write_char(static_cast<uint8_t>(played)) && stream.write_char(static_cast<uint8_t>(results)) &&
           stream.write_char(static_cast<uint8_t>(won)) && stream.write_char(static_cast<uint8_t>(drawn)) &&
           stream.write_char(static_cast<uint8_t>(lost)) && stream.write_short(goals_for) &&
           stream.write_short(goals_against) && stream.write_short(points);
}

bool LEAGUE_TEAM_RECORD::load(DATA_STREAM &stream)
{
    return read_league_team_reference(record, stream) && stream.read_char(played) && stream.read_char(results) &&
           stream.read_char(won) && stream.read_char(drawn) && stream.read_char(lost) &&
           stream.read_short(goals_for) && stream.read_short(goals_against) && stream.read_short(points);
}

// Leaves the team pointer as it is. With a team_count of 20, worst_position starts at 19 and 19
// head-to-head entries are added, one per opponent.
void LEAGUE_TEAM::reset(int8_t row_index, int8_t team_count, uint8_t matches, bool keep_head_to_head)
{
    index = row_index;
    overall = home = away = LEAGUE_TEAM_RECORD();
    fate = row_fates::none;
    best_position = 0;
    worst_position = static_cast<int8_t>(team_count - 1);
    flags = 0;
    head_to_head_rank = 0;
    position_history.clear(false, true);
    for (int32_t i = 0; i < matches; ++i)
        position_history.add(0);
    head_to_head.clear(false, true);
    has_head_to_head = keep_head_to_head;
    for (int32_t i = 0; keep_head_to_head && i < team_count - 1; ++i)
        head_to_head.add(LEAGUE_TEAM_RECORD());
}

bool LEAGUE_TEAM::save(DATA_STREAM &stream) const
{
    if (!DATABASE::write_team_reference(team, stream, 0, false) || !stream.write_char(static_cast<uint8_t>(index)) ||
        !stream.write_char(static_cast<uint8_t>(fate)) || !stream.write_char(static_cast<uint8_t>(best_position)) ||
        !stream.write_char(static_cast<uint8_t>(worst_position)) || !stream.write_short(flags) ||
        !overall.save(stream) || !home.save(stream) || !away.save(stream) ||
        !stream.write_char(has_head_to_head ? 1 : 0))
        return false;
    // No entry count is written; load works it out from team_count.
    for (int32_t i = 0; has_head_to_head && i < head_to_head.get_count(); ++i)
        if (!head_to_head.get_element_address(i)->save(stream))
            return false;
    return true;
}

// team_count must match the size used when the row was saved, since team_count - 1 head-to-head
// entries are read. On failure the row may be left partly filled. position_history is not in the
// stream and stays untouched.
bool LEAGUE_TEAM::load(DATA_STREAM &stream, int8_t team_count)
{
    uint8_t follows = 0;
    if (!read_league_team_reference(team, stream) || !stream.read_char(index) || !stream.read_char(fate) ||
        !stream.read_char(best_position) || !stream.read_char(worst_position) || !stream.read_short(flags) ||
        !overall.load(stream) || !home.load(stream) || !away.load(stream) || !stream.read_char(follows))
        return false;
    head_to_head_rank = 0;
    head_to_head.clear(false, true);
    has_head_to_head = follows != 0;
    if (!has_head_to_head)
        return true;
    if (team_count < 1)
        return false;
    for (int32_t i = 0; i < team_count - 1; ++i) {
        LEAGUE_TEAM_RECORD entry;
        if (!entry.load(stream))
            return false;
        head_to_head.add(entry);
    }
    return true;
}

// Returns the opponent's entry, claiming a free one on first use, or null when the list is full or
// empty.
LEAGUE_TEAM_RECORD *LEAGUE_TEAM::find_head_to_head(TEAM *opponent)
{
    LEAGUE_TEAM_RECORD *empty = nullptr;
    for (int32_t i = 0; i < head_to_head.get_count(); ++i) {
        LEAGUE_TEAM_RECORD *entry = head_to_head.get_element_address(i);
        if (entry->record == opponent)
            return entry;
        // Only remember the first free entry and keep scanning, as the opponent may sit further
        // on: with entries A, null, B, a search for B must return the third, not claim the second.
        if (!entry->record && !empty)
            empty = entry;
    }
    if (empty)
        empty->record = opponent;
    return empty;
}
