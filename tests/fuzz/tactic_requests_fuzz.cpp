// The tactics screen's requests as a peer's window sends them to the tactic server. The
// input is a run of requests, each a selector byte, a 16-bit length (low byte first) and
// that many bytes of body (fewer at the input's end): the selector's low two bits are the request code (0
// cancel, 1 update, 2 fetch, 3 in-match change), bit 2 sends code 9 instead, bit 4 sends
// it from a window the game never saw. Every input starts from the same small game (see
// tactic_requests_world.h).
//
// Beyond not crashing: the window's human has at most one open tactic session; his team's
// stored set only ever holds players of his club or no one, whatever the peer sends; the
// other human's stored set never changes.
#include "fuzz_support.h"
#include "tactic_requests_world.h"

#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/tactics/tactic_server_game.h"
#include "match/tactics_info.h"

#include <algorithm>

namespace {

constexpr int32_t most_requests = 32;

int32_t count_tactic_sessions(const HUMAN_NON_PLAYER *human)
{
    int32_t count = 0;
    for (int32_t i = 0; i < human->edit_sessions.get_count(); ++i)
        if (human->edit_sessions.get(i)->get_type() == edit_session_types::tactic)
            ++count;
    return count;
}

bool holds_only_own_players(const TACTICS_INFO &set, const fuzz::TACTIC_WORLD &world)
{
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot) {
        const int32_t person = set.get_selected_player(slot);
        bool own = person == -1;
        for (int32_t i = 0; i < fuzz::first_club_players && !own; ++i)
            own = person == world.players[size_t(i)]->get_index();
        if (!own)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    {
        HUMAN_NON_PLAYERS registry;
        TACTICS_MANAGER tactics;
        EDIT_SESSION_MANAGER sessions;
        GAME game;
        TACTIC_SERVER_GAME server;
        const fuzz::TACTIC_WORLD world = fuzz::build_tactic_world(database, &registry, &tactics, &game);
        const TACTICS_INFO other_before = *tactics.get_tactics_info(world.teams[1], -1);

        size_t at = 0;
        for (int32_t n = 0; n < most_requests && at + 3 <= size; ++n) {
            const uint8_t selector = data[at];
            const size_t length = std::min<size_t>(data[at + 1] | (size_t(data[at + 2]) << 8), size - at - 3);
            at += 3;
            QVOS_MSG message;
            if (length > 0)
                message.write_bytes(data + at, static_cast<int32_t>(length));
            message.seek(0);
            at += length;
            SELECT_SCREEN_INFO request;
            request.connection = -1;
            request.client_key = (selector & 0x10) ? 9 : 1;
            request.screen_serial = 1;
            request.screen_id = fuzz::tactics_screen;
            request.request_code = (selector & 0x04) ? 9 : (selector & 0x03);
            server.handle_request(message, request);

            fuzz::check(count_tactic_sessions(world.humans[0]) <= 1, "one open tactic session at most");
            const TACTICS_INFO *own = tactics.get_tactics_info(world.teams[0], -1);
            fuzz::check(own && holds_only_own_players(*own, world), "his set holds only his club's players");
            const TACTICS_INFO *other = tactics.get_tactics_info(world.teams[1], -1);
            fuzz::check(other && *other == other_before, "the other human's set never changes");
        }
        sessions.clear();
    }
    database.clear_tables();
    return 0;
}
