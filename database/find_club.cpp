/*
 * Fetches a club from the given database's club table or, when none is given, from the current
 * database's, answering null without one.
 */
#include "database/find_club.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

CLUB *find_club_by_id(const DATABASE &database, int32_t unique_id)
{
    return dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->find_by_id(unique_id));
}

CLUB *find_club_by_id(int32_t unique_id)
{
    const DATABASE *database = get_database();
    return database ? find_club_by_id(*database, unique_id) : nullptr;
}
