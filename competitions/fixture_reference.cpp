/*
 * Stores fixtures as small values: teams and competitions go out as references or plain indexes
 * and are looked up again in the database. The three pairs of SHORT_FIXTURE stream methods share
 * pack_common and unpack_common, which branch on a form and must keep the same field order. A raw
 * read leaves bare team indexes behind, so resolve has to follow it. The rest compares matches by
 * goal margin and fills score templates whose numbered tags decide which number is printed first.
 */
#include "competitions/fixture_reference.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"

#include <cstring>

namespace {

namespace forms {
// The form is not written to the stream, so a reader has to use the method that matches the
// writer.
constexpr int32_t compact = 0;
constexpr int32_t fixed = 1;
constexpr int32_t raw = 2;
} // namespace forms

// A team by its index as the network sees it; none outside the team table.
TEAM_BASE *team_at(int32_t index)
{
    const DATABASE *database = get_database();
    if (!database || index < 0)
        return nullptr;
    // An index is refused here once it lies beyond both counts. With 100 teams in the table and
    // 120 entries in the map, 110 is still looked up and 120 gives none.
    DATABASE *writable = const_cast<DATABASE *>(database);
    if (index >= writable->get_client_team_map().get_count() &&
        index >= database->get_table(table_ids::teams)->get_count())
        return nullptr;
    return database->get_team_by_network_index(index);
}

// Gives -1 for no record, which team_at turns back into none, so a missing team survives the round
// trip.
int32_t index_of(const DATABASE_RECORD *record)
{
    return record ? record->get_index() : -1;
}

int32_t margin(const SHORT_FIXTURE &fixture)
{
    return fixture.goals_for - fixture.goals_against;
}

} // namespace

void FIXTURE_ID::set(const TEAM_BASE *team, const QV_SHORT_DATE &date)
{
    date_key = date.get_value();
    team_index = index_of(team);
}

TEAM_BASE *FIXTURE_ID::get_team() const
{
    return team_at(team_index);
}

QV_SHORT_DATE FIXTURE_ID::get_date() const
{
    QV_SHORT_DATE date;
    date.set_from_value(date_key);
    return date;
}

bool FIXTURE_ID::pack(DATA_STREAM &stream) const
{
    return stream.write_unsigned_long(date_key) && stream.write_long(team_index);
}

bool FIXTURE_ID::unpack(DATA_STREAM &stream)
{
    return stream.read_unsigned_long(date_key) && stream.read_long(team_index);
}

// The template decides the order and the inserts stay the same: for 1-3 the team lost, so number 2
// comes first and the text is 3-1. A draw takes the same branch and returns false.
bool SHORT_FIXTURE::get_score_text(RAW_STRING &output) const
{
    const bool won = goals_against < goals_for;
    output = won ? "<%number#1>-<%number#2>" : "<%number#2>-<%number#1>";
    output.insert_number(1, goals_for);
    output.insert_number(2, goals_against);
    return won;
}

int8_t SHORT_FIXTURE::get_result_value() const
{
    if (goals_for > goals_against)
        return 3;
    if (goals_for < goals_against)
        return -3;
    // Goals are level here, so one side's count is enough to tell 0-0 (1) from 2-2 (2).
    return goals_for == 0 ? 1 : 2;
}

bool SHORT_FIXTURE::is_bigger_win_than(const SHORT_FIXTURE *other) const
{
    if (!other || margin(*this) <= 0)
        return false;
    // With equal margins the higher score wins, so 4-1 beats 3-0. An identical score returns
    // false, so a scan that keeps the best so far stays with the earlier match.
    return margin(*other) < margin(*this) || (margin(*other) == margin(*this) && other->goals_for < goals_for);
}

// The mirror of is_bigger_win_than: 1-4 is heavier than 0-3, as both lose by three.
bool SHORT_FIXTURE::is_heavier_defeat_than(const SHORT_FIXTURE *other) const
{
    if (!other || margin(*this) >= 0)
        return false;
    return margin(*other) > margin(*this) ||
           (margin(*other) == margin(*this) && other->goals_against < goals_against);
}

bool SHORT_FIXTURE::has_more_goals_than(const SHORT_FIXTURE *other) const
{
    // Only a goalless match is out of the running; a heavy defeat counts like a win.
    if (!other || goals_for + goals_against == 0)
        return false;
    return goals_for + goals_against > other->goals_for + other->goals_against;
}

void SHORT_FIXTURE::set_comp(const COMP *comp)
{
    comp_index = comp ? comp->get_index() : -1;
}

COMP *SHORT_FIXTURE::get_comp() const
{
    const DATABASE *database = get_database();
    if (comp_index == -1 || !database)
        return nullptr;
    return dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->get_record(comp_index));
}

// unpack_common reads the fields in exactly this order: date, competition, name, venue code,
// teams, goals, stats key. Changing it here without changing it there shifts what follows.
bool SHORT_FIXTURE::pack_common(DATA_STREAM &stream, int32_t form) const
{
    const DATABASE *database = get_database();
    if (!database || !date.pack(stream))
        return false;
    if (form == forms::raw ? !stream.write_long(comp_index) : !database->write_comp_reference(get_comp(), stream))
        return false;
    const bool name_written =
        form == forms::compact ? name.pack(stream) : form == forms::fixed ? name.pack_fixed(stream) : name.pack_raw(stream);
    if (!name_written || !stream.write_char(venue_code))
        return false;
    if (form == forms::raw) {
        if (!stream.write_long(index_of(team)) || !stream.write_long(index_of(opponent)))
            return false;
    } else if (!DATABASE::write_team_reference(team, stream, 0, false) ||
               !DATABASE::write_team_reference(opponent, stream, 0, false)) {
        return false;
    }
    // The casts keep the bits, so a negative count such as -1 goes out as 255.
    return stream.write_char(static_cast<uint8_t>(goals_for)) && stream.write_char(static_cast<uint8_t>(goals_against)) &&
           stream.write_long(stats_key);
}

bool SHORT_FIXTURE::unpack_common(DATA_STREAM &stream, int32_t form)
{
    DATABASE *database = get_database();
    if (!database || !date.unpack(stream))
        return false;
    if (form == forms::raw) {
        if (!stream.read_long(comp_index))
            return false;
    } else {
        COMP *comp = nullptr;
        if (!database->read_comp_reference(comp, stream))
            return false;
        set_comp(comp);
    }
    const bool name_read = form == forms::compact ? name.unpack(stream)
                           : form == forms::fixed ? name.unpack_fixed(stream)
                                                  : name.unpack_raw(stream);
    if (!name_read || !stream.read_char(venue_code))
        return false;
    if (form == forms::raw) {
        // Raw reads fill the index fields instead; clearing the pointers keeps a reused object
        // from still naming the teams of its previous match.
        team = nullptr;
        opponent = nullptr;
        if (!stream.read_long(raw_team) || !stream.read_long(raw_opponent))
            return false;
    } else if (!database->read_team_reference(team, stream) || !database->read_team_reference(opponent, stream)) {
        return false;
    }
    return stream.read_char(goals_for) && stream.read_char(goals_against) && stream.read_long(stats_key);
}

bool SHORT_FIXTURE::pack(DATA_STREAM &stream) const
{
    return pack_common(stream, forms::compact);
}

bool SHORT_FIXTURE::unpack(DATA_STREAM &stream)
{
    return unpack_common(stream, forms::compact);
}

bool SHORT_FIXTURE::pack_fixed(DATA_STREAM &stream) const
{
    return pack_common(stream, forms::fixed);
}

bool SHORT_FIXTURE::unpack_fixed(DATA_STREAM &stream)
{
    return unpack_common(stream, forms::fixed);
}

bool SHORT_FIXTURE::pack_raw(DATA_STREAM &stream) const
{
    return pack_common(stream, forms::raw);
}

bool SHORT_FIXTURE::unpack_raw(DATA_STREAM &stream)
{
    return unpack_common(stream, forms::raw);
}

// Call it once after a raw read: the indexes are reset to -1 at the end, so a second call would
// look up -1 and clear both teams. The database has to be loaded, as team_at gives none without
// it.
void SHORT_FIXTURE::resolve()
{
    name.resolve();
    team = team_at(raw_team);
    opponent = team_at(raw_opponent);
    raw_team = -1;
    raw_opponent = -1;
}

uint8_t SCORELINE::get_text(RAW_STRING &output, const char *format) const
{
    const char *template_text = nullptr;
    // The first word found in the format decides, and the format must not be null. For first 1 and
    // second 3, winner_loser prints 3 - 1 and loser_winner 1 - 3.
    if (std::strstr(format, "home_away"))
        template_text = "<%number#1> - <%number#2>";
    else if (std::strstr(format, "away_home"))
        template_text = "<%number#2> - <%number#1>";
    else if (std::strstr(format, "winner_loser"))
        template_text = second < first ? "<%number#1> - <%number#2>" : "<%number#2> - <%number#1>";
    else if (std::strstr(format, "loser_winner"))
        template_text = first < second ? "<%number#1> - <%number#2>" : "<%number#2> - <%number#1>";
    if (!template_text)
        return 0;
    output.translate(template_text, 0);
    output.insert_number(1, first);
    output.insert_number(2, second);
    return 0;
}

bool SCORELINE::pack(DATA_STREAM &stream) const
{
    return stream.write_char(static_cast<uint8_t>(first)) && stream.write_char(static_cast<uint8_t>(second)) &&
           DATABASE::write_team_reference(team, stream, 0, false) && date.pack(stream);
}

bool SCORELINE::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && stream.read_char(first) && stream.read_char(second) &&
           database->read_team_reference(team, stream) && date.unpack(stream);
}

void get_venue_letter(uint8_t venue_code, RAW_STRING &output)
{
    // Codes other than 1 and 2 count as neutral, including the 0 a new SHORT_FIXTURE starts with.
    if (venue_code == 1)
        output.translate("H<short for home>", 0);
    else if (venue_code == 2)
        output.translate("A<short for away>", 0);
    else
        output.translate("N<short for neutral stadium>", 0);
}
