// The friendly screens' requests as a peer's window sends them. The input is a run of
// requests, each a selector byte, a length byte and that many bytes of body (fewer at the
// input's end): selector bit 0 picks the form (screen 42) or the date screen (43), bits
// 4-5 the code (the form: 1, 3, 1, 7; the date screen: 1, 3, 5, 7). Every input starts
// from the same small game: the local window with one human running the first of two club
// sides.
//
// Beyond not crashing: the arrangement stays one a saved game can hold (four opponents and
// four dates at most, a name within its bound), so it always writes.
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
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/friendly_edit_sessions.h"
#include "managers/human_non_players.h"
#include "tests/foundation/byte_stream.h"

namespace {

constexpr int32_t most_requests = 32;
constexpr int32_t form_codes[4] = {1, 3, 1, 7};
constexpr int32_t date_codes[4] = {1, 3, 5, 7};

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
        HUMAN_NON_PLAYER *human = fuzz::attach_local_human(game, registry, 42);
        human->set_club_team(own);
        fuzz::REQUEST_READER requests(data, size, most_requests);
        for (fuzz::REQUEST next; requests.next(next);) {
            QVOS_MSG message;
            next.append_to(message);
            const bool form = (next.selector & 1) == 0;
            SELECT_SCREEN_INFO request;
            request.connection = -1;
            request.client_key = 1;
            request.screen_serial = 1;
            request.screen_id = form ? 42 : 43;
            request.request_code = (form ? form_codes : date_codes)[(next.selector >> 4) & 3];
            create_screen(request.screen_id, 1, &message, &request);
            if (auto *session = dynamic_cast<FRIENDLY_EDIT_SESSION *>(
                    sessions.find_edit_session(human, FRIENDLY_EDIT_SESSION::type, own->get_index(), -1))) {
                BYTE_STREAM saved;
                fuzz::check(session->write(saved), "the arrangement stays one a saved game holds");
            }
        }
        human->set_club_team(nullptr);
    }
    database.clear_tables();
    return 0;
}
