/*
 * Turns the ids and number texts of an edit script into records and checked values. The typed
 * lookups cast whatever record_by_id finds, so a record of another type comes back as null, just
 * like a missing one.
 */
#include "tools/headless/edit_lookups.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"

#include <cstdlib>

namespace edit_lookups {

DATABASE_RECORD *record_by_id(int32_t table, int32_t id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *records = database ? database->get_table(table) : nullptr;
    return records ? records->find_by_id(id) : nullptr;
}

PERSON *person_by_id(int32_t id)
{
    return dynamic_cast<PERSON *>(record_by_id(table_ids::persons, id));
}

TEAM_BASE *team_or_his(const HUMAN_NON_PLAYER *human, int32_t id)
{
    return id == -1 ? human->get_club_team() : dynamic_cast<TEAM_BASE *>(record_by_id(table_ids::teams, id));
}

bool read_number(const std::string &text, int32_t low, int32_t high, int32_t &value)
{
    char *end = nullptr;
    const long long read = std::strtoll(text.c_str(), &end, 10);
    // Text such as "12x" leaves end on the x and is refused; empty text leaves it on the
    // terminator and needs its own test. A number too long for 64 bits comes back clamped, which
    // still lies outside any 32-bit bounds.
    if (text.empty() || *end || read < low || read > high)
        return false;
    value = static_cast<int32_t>(read);
    return true;
}

bool read_amount(const std::string &text, int32_t &value)
{
    return read_number(text, INT32_MIN, INT32_MAX, value);
}

bool read_value(const std::string &text, int32_t &value)
{
    return read_number(text, -1, 2000000000, value);
}

} // namespace edit_lookups
