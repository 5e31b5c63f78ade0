// The rule-group manager's requests from the fixture panels (a fixture's details, a team's
// season of fixtures, a friendly's cancel), as peers send them. The input is a run of
// requests, each a selector byte, a length byte and that many bytes of body (fewer at the
// input's end). The selector's low two bits pick the code (0, 1 or 3), bit 4 sends it from
// a window the game never saw, whose client has no human manager. Every input starts from
// the same small game: the local window with one human, one team and an empty calendar.
//
// Beyond not crashing: a request changes no team's calendar years.
#include "fuzz_local_human.h"
#include "fuzz_requests.h"
#include "fuzz_support.h"

#include "competitions/comp_manager.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "game/client_window.h"
#include "game/game.h"
#include "managers/human_non_players.h"

namespace {

constexpr int32_t most_requests = 32;
constexpr uint32_t status_screen = game_status_screen_id;
constexpr int32_t codes[] = {0, 1, 3};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    {
        auto *team = new TEAM;
        team->set_unique_id(7);
        database.get_table(table_ids::teams)->add_record(team);
        const int16_t first_year = team->get_first_fixture_year();
        const int16_t last_year = team->get_last_fixture_year();
        HUMAN_NON_PLAYERS registry;
        GAME game;
        fuzz::attach_local_human(game, registry, status_screen);
        RULE_GROUP_MANAGER groups;
        groups.set_comp_manager(new COMP_MANAGER);

        fuzz::REQUEST_READER requests(data, size, most_requests);
        for (fuzz::REQUEST next; requests.next(next);) {
            const uint8_t selector = next.selector;
            const bool unknown = (selector & 0x10) != 0;
            QVOS_MSG message;
            message.write_unsigned_long(unknown ? 9 : 1);
            message.write_unsigned_long(1);
            message.write_unsigned_long(status_screen);
            message.write_long(codes[(selector & 0x03) % 3]);
            next.append_to(message);
            groups.receive_message(message, process_ids::screen_client_manager, -1);
            fuzz::check(team->get_first_fixture_year() == first_year && team->get_last_fixture_year() == last_year,
                        "a request files nothing");
        }
    }
    database.clear_tables();
    return 0;
}
