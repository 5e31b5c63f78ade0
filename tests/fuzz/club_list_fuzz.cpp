// The club list's two readers: the game side's list request and the screen's reply. The
// input is a run of items, each a selector byte, a length byte and that many bytes of
// body (fewer at the input's end): bit 0 of the selector makes the body a reply for the
// screen, whose category is the selector's bits 4-7; otherwise a list request. Every
// input starts from the same small world: three nations, two continents, three clubs and
// two competitions.
//
// Beyond not crashing: the screen lists no more teams than the world has. (Without a
// kernel the handler's replies go nowhere; its reading of the request is what runs.)
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game_screens/club_list_screen.h"
#include "screen_framework/screen_server.h"

namespace {

constexpr int32_t most_items = 32;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, true);
    {
        SCREEN_SERVER server;
        fuzz::REQUEST_READER items(data, size, most_items);
        for (fuzz::REQUEST next; items.next(next);) {
            QVOS_MSG message;
            next.append_to(message);
            if (next.selector & 0x01) {
                CLUB_LIST_SCREEN screen(next.selector >> 4, nullptr, nullptr);
                screen.read_data(CLUB_LIST_SCREEN::list_reply, message);
                fuzz::check(screen.get_entries().size() <=
                                size_t(database.get_table(table_ids::teams)->get_count()),
                            "no more teams than the world has");
                continue;
            }
            SELECT_SCREEN_INFO request;
            request.server = &server;
            request.client_key = 1;
            request.screen_serial = 1;
            request.screen_id = CLUB_LIST_SCREEN::screen_id;
            request.request_code = CLUB_LIST_SCREEN::list_request;
            handle_club_list_request(message, request);
        }
    }
    database.clear_tables();
    return 0;
}
