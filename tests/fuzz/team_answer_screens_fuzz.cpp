// The answer screens of a team's manager: the first byte's top bit picks the screen (clear
// the confidence screen, set the national call-up screen) and its other bits a reader:
// bit 0 clear, the game side's request, the request code in bits 1-6, which without a game
// answers nothing; set: bit 1 clear the screen's reply (for the call-up screen bit 2 picks
// the committed reply over the state reply), bit 1 set the screen as the history rebuilds
// it from its arguments.
//
// Beyond not crashing: a confidence reply, read whole or cut short, leaves the screen with
// its data; no call-up reply confirms, and the committed one carries no state.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game_screens/manager_screen.h"
#include "game_screens/nation_callup_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 16384)
        return 0;
    fuzz::build_small_world(database, true);
    QVOS_MSG body;
    body.write_bytes(data + 1, int32_t(size - 1));
    body.seek(0);
    if (data[0] & 0x80) {
        if ((data[0] & 1) == 0) {
            SELECT_SCREEN_INFO record;
            record.screen_id = NATION_CALLUP_SCREEN::screen_id;
            record.request_code = (data[0] & 0x7F) >> 1;
            fuzz::check(!NATION_CALLUP_SCREEN::server_receive(body, record), "no game, no reply");
            return 0;
        }
        if ((data[0] & 2) == 0) {
            NATION_CALLUP_SCREEN screen(nullptr, NATION_CALLUP_SCREEN::add_to_squad, 0);
            const bool committed = (data[0] & 4) != 0;
            screen.read_data(committed ? NATION_CALLUP_SCREEN::committed_reply : NATION_CALLUP_SCREEN::state_reply,
                             body);
            fuzz::check(!screen.is_confirmed(), "a reply confirms nothing");
            fuzz::check(!committed || !screen.is_data_received(), "the committed reply carries no state");
            return 0;
        }
        NATION_CALLUP_SCREEN rebuilt(body);
        fuzz::check(!rebuilt.is_data_received(), "a screen made again asks for its data");
        return 0;
    }
    if ((data[0] & 1) == 0) {
        SELECT_SCREEN_INFO record;
        record.screen_id = MANAGER_SCREEN::screen_id;
        record.request_code = (data[0] & 0x7F) >> 1;
        fuzz::check(!MANAGER_SCREEN::server_receive(body, record), "no game, no reply");
        return 0;
    }
    if ((data[0] & 2) == 0) {
        MANAGER_SCREEN screen(nullptr, nullptr);
        screen.read_data(MANAGER_SCREEN::data_reply, body);
        fuzz::check(screen.has_data(), "any reply is taken as the screen's data");
        return 0;
    }
    MANAGER_SCREEN rebuilt(body);
    fuzz::check(!rebuilt.has_data(), "a screen made again asks for its data");
    return 0;
}
