// The chat screen's requests as a peer's window sends them. The input is a run of
// requests, each a selector byte, a length byte and that many bytes of body (fewer at the
// input's end): the selector's low two bits choose the code (the refresh, the line, the
// closing or another), bit 4 sends it from a window the game never saw. Every input starts
// from the same small game: the local window with one human, showing the chat.
//
// Beyond not crashing: every request ends with the managers' cursor back at its start, so
// the next list begins with the first manager.
#include "fuzz_local_human.h"
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/chat_screen.h"
#include "managers/human_non_players.h"

namespace {

constexpr int32_t most_requests = 32;
constexpr int32_t codes[4] = {CHAT_SCREEN::refresh_request, CHAT_SCREEN::line_request, CHAT_SCREEN::closing_request,
                              7};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, true);
    {
        HUMAN_NON_PLAYERS registry;
        GAME game;
        fuzz::attach_local_human(game, registry, CHAT_SCREEN::screen_id);
        fuzz::REQUEST_READER requests(data, size, most_requests);
        for (fuzz::REQUEST next; requests.next(next);) {
            QVOS_MSG message;
            next.append_to(message);
            SELECT_SCREEN_INFO request;
            request.connection = -1;
            request.client_key = (next.selector & 0x10) ? 9 : 1;
            request.screen_serial = 1;
            request.screen_id = CHAT_SCREEN::screen_id;
            request.request_code = codes[next.selector & 3];
            create_screen(CHAT_SCREEN::screen_id, 1, &message, &request);
            QVOS_MSG piece;
            fuzz::check(CHAT_SCREEN::write_chat_managers(piece), "a list begins again from its first manager");
        }
    }
    database.clear_tables();
    return 0;
}
