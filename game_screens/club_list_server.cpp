// The game side of the club list: the teams of the category asked for, each followed by
// its running division where the category lists a nation's clubs.
#include "game_screens/club_list_screen.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game_panels/filters/nation_filter.h"
#include "kernel/process.h"
#include "screen_framework/screen_server.h"

#include <algorithm>

namespace {

namespace category = club_list_categories;

constexpr int32_t under_21_kind = 10;

// Gives null for a club without a division; is_running takes that as not running.
COMP *division_of(const CLUB &club)
{
    return club.get_division();
}

// A competition the game runs; with strict, also one this game's set-up kept.
bool is_running(const COMP *comp, bool strict)
{
    return comp && comp->is_active(strict);
}

// Writes one entry of the reply: the team, then, with with_comp, a competition reference that may
// be null. The two shapes of list differ, so the reader has to go by the category at the head of
// the reply to know whether a competition follows each team.
bool write_entry(const DATABASE &database, MESSAGE &reply, const TEAM_BASE *team, bool with_comp, const COMP *comp)
{
    return DATABASE::write_team_reference(team, reply, 0, false) &&
           (!with_comp || database.write_comp_reference(comp, reply));
}

// Walks the nation table and writes at most one side for each nation. A null continent takes in
// the whole world. A nation without the side asked for is passed over, since a null team is what
// handle_club_list_request writes to end the list.
bool write_national_sides(const DATABASE &database, MESSAGE &reply, uint32_t kind, const CONTINENT *continent)
{
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (int32_t i = 0; nations && i < nations->get_count(); ++i) {
        const auto *nation = dynamic_cast<const NATION *>(nations->get_record(i));
        if (!nation || (continent && nation->get_continent() != continent))
            continue;
        const TEAM_BASE *team =
            kind == category::nations ? nation->get_team(0) : nation->get_team_of_kind(under_21_kind);
        if (team && !write_entry(database, reply, team, false, nullptr))
            return false;
    }
    return true;
}

// Goes through the clubs by network index, leaving out league bodies and clubs without a nation. A
// null nation lets every nation's clubs through.
bool write_nation_clubs(const DATABASE &database, MESSAGE &reply, uint32_t kind, const NATION *nation)
{
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    const int32_t count = clubs ? clubs->get_count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const CLUB *club = database.get_club_by_network_index(i);
        if (!club || club->is_league_body() || !club->get_nation() || (nation && club->get_nation() != nation))
            continue;
        const TEAM_BASE *team = club->get_team(0);
        if (!team)
            continue;
        const COMP *division = division_of(*club);
        const bool running = is_running(division, false);
        // The categories test the division with different strength: league clubs need one that is
        // active, non-league clubs one that is not active or none, playable clubs one that passes
        // the strict test. The all and world categories drop nothing here.
        if ((kind == category::league_clubs && !running) || (kind == category::non_league_clubs && running) ||
            (kind == category::playable_clubs && !is_running(division, true)))
            continue;
        if (!write_entry(database, reply, team, true, running ? division : nullptr))
            return false;
    }
    return true;
}

// Gives 0 when the first team is missing or is not a TEAM, so that the sort can call it for any
// club.
int16_t first_team_reputation(const CLUB *club)
{
    const auto *team = dynamic_cast<const TEAM *>(club->get_team(0));
    return team ? team->get_reputation() : 0;
}

// The continent's clubs by their first teams' reputation, highest first, those without a
// team last.
bool write_continent_clubs(const DATABASE &database, MESSAGE &reply, uint32_t kind, const CONTINENT *continent)
{
    std::vector<const CLUB *> collected;
    const DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    const int32_t count = clubs ? clubs->get_count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const CLUB *club = database.get_club_by_network_index(i);
        if (club && !club->is_league_body() && club->get_nation() &&
            (!continent || club->get_nation()->get_continent() == continent))
            collected.push_back(club);
    }
    // The sort is stable, so clubs of equal reputation keep their index order. The major and other
    // lists are asked for separately and cut from this same ranking; an order that varied could
    // put a club on the boundary in both lists or in neither.
    std::stable_sort(collected.begin(), collected.end(), [](const CLUB *a, const CLUB *b) {
        const bool a_team = a->get_team(0) != nullptr;
        const bool b_team = b->get_team(0) != nullptr;
        if (a_team != b_team)
            return a_team;
        return first_team_reputation(a) > first_team_reputation(b);
    });
    int32_t from = 0;
    int32_t to = 0;
    club_list_positions(static_cast<int32_t>(collected.size()), kind, from, to);
    // Clubs without a first team count towards the quarter but write nothing, so the reply can
    // hold fewer teams than the range has places.
    for (int32_t i = from; i < to; ++i)
        if (const TEAM_BASE *team = collected[static_cast<std::size_t>(i)]->get_team(0))
            if (!write_entry(database, reply, team, false, nullptr))
                return false;
    return true;
}

} // namespace

// With 50 clubs the quarter is 12: major takes 0 to 12, other 12 to 24. With 1000 it is held to
// 100: 0 to 100 and 100 to 200. With 3 it is 0 and both ranges are empty.
void club_list_positions(int32_t count, uint32_t kind, int32_t &from, int32_t &to)
{
    const int32_t quarter = std::min(std::max(count, 0) / 4, 100);
    from = kind == category::major_clubs ? 0 : quarter;
    to = kind == category::major_clubs ? quarter : std::min(2 * quarter, count);
}

void handle_club_list_request(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    if (!database)
        return;
    uint32_t kind = 0;
    NATION_FILTER filter;
    NATION *nation = nullptr;
    CONTINENT *continent = nullptr;
    // The filter is read past and not used: the category, nation and continent choose.
    if (!message.read_unsigned_long(kind) || !filter.unpack(message) ||
        !database->read_nation_reference(nation, message) || !database->read_continent_reference(continent, message))
        return;
    // The category goes back at the head of the reply. One not handled below gets an empty list,
    // not silence.
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, CLUB_LIST_SCREEN::list_reply, request) || !reply.write_unsigned_long(kind))
        return;
    bool written = true;
    switch (kind) {
    case category::nations:
    case category::under_21s:
        written = write_national_sides(*database, reply, kind, continent);
        break;
    case category::major_clubs:
    case category::other_clubs:
        written = write_continent_clubs(*database, reply, kind, continent);
        break;
    case category::league_clubs:
    case category::non_league_clubs:
    case category::all_clubs:
    case category::playable_clubs:
    case category::world_clubs:
        written = write_nation_clubs(*database, reply, kind, nation);
        break;
    default:
        break;
    }
    // The null team closes the list, as no count is sent. If any write failed the reply is dropped
    // whole.
    if (!written || !DATABASE::write_team_reference(nullptr, reply, 0, false))
        return;
    PROCESS *server = request.server ? request.server : PROCESS_TABLE::find_process(process_ids::screen_server);
    if (server)
        server->send(reply, process_ids::screen_client_manager, request.connection);
}
