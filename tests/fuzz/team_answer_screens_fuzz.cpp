// The answer screens of a team's manager: the first byte picks a reader (bit 0 clear: the
// game side's request to the confidence screen, the request code in the bits above, which
// without a game answers nothing; set: bit 1 clear the confidence screen's reply, the
// board's report, club, team and flag; bit 1 set the screen as the history rebuilds it
// from its arguments).
//
// Beyond not crashing: a reply, read whole or cut short, leaves the screen with its data.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game_screens/manager_screen.h"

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
    if ((data[0] & 1) == 0) {
        SELECT_SCREEN_INFO record;
        record.screen_id = MANAGER_SCREEN::screen_id;
        record.request_code = data[0] >> 1;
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
