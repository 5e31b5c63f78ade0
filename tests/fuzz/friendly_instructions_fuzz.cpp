// The international friendly instructions screen's readers: the requests its game-side
// handler reads from a peer's window and the screen state the history rebuilds it from.
// The input is a run of items, each a selector byte, a length byte and that many bytes of
// body (fewer at the input's end): selector bit 0 picks a request (bits 4-5 the code 1, 2,
// 3 or 5) or a state to build the screen from. Every input starts from the same small game:
// the local window with one human at the first of two club sides.
//
// Beyond not crashing: a screen built from a state holds at most 127 players, each with an
// instruction the screen offers, and no request leaves more than one session open.
#include "fuzz_local_human.h"
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/int_friendly_inst_screen.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/int_friendly_inst_edit_session.h"
#include "managers/human_non_players.h"

namespace {

constexpr int32_t most_items = 32;
constexpr int32_t codes[4] = {1, 2, 3, 5};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    TEAM *own = nullptr;
    for (int32_t i = 0; i < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        if (!own)
            own = team;
    }
    {
        HUMAN_NON_PLAYERS registry;
        EDIT_SESSION_MANAGER sessions;
        GAME game;
        HUMAN_NON_PLAYER *human = fuzz::attach_local_human(game, registry, INT_FRIENDLY_INST_SCREEN::screen_id);
        human->set_club_team(own);
        fuzz::REQUEST_READER items(data, size, most_items);
        for (fuzz::REQUEST next; items.next(next);) {
            QVOS_MSG message;
            next.append_to(message);
            if ((next.selector & 1) == 0) {
                SELECT_SCREEN_INFO request;
                request.connection = -1;
                request.client_key = 1;
                request.screen_serial = 1;
                request.screen_id = INT_FRIENDLY_INST_SCREEN::screen_id;
                request.request_code = codes[(next.selector >> 4) & 3];
                create_screen(request.screen_id, 1, &message, &request);
                int32_t open = 0;
                for (int32_t i = 0; i < human->edit_sessions.get_count(); ++i)
                    open += human->edit_sessions.get(i)->get_type() == INT_FRIENDLY_INST_ES::type;
                fuzz::check(open <= 1, "one instruction session at most");
            } else {
                INT_FRIENDLY_INST_SCREEN screen(message);
                fuzz::check(screen.get_players().get_count() <= INT_FRIENDLY_INST_SCREEN::most_players,
                            "at most 127 players");
                for (int32_t i = 0; i < screen.get_instructions().get_count(); ++i)
                    fuzz::check(screen.get_instructions().get(i) >= INT_FRIENDLY_INST_SCREEN::none &&
                                    screen.get_instructions().get(i) <= INT_FRIENDLY_INST_SCREEN::withdraw,
                                "an instruction the screen offers");
            }
        }
        human->set_club_team(nullptr);
    }
    database.clear_tables();
    return 0;
}
