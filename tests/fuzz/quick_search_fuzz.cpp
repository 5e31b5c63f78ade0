// The quick search's three readers: the game side's club and people requests and the
// screen's two replies. The input is a run of items, each a selector byte, a length byte
// and that many bytes of body (fewer at the input's end): bit 0 of the selector makes the
// body a reply for the screen (bit 1 the people reply), otherwise a request (bit 1 the
// people request, bit 2 another client). Every input starts from the same small world:
// three nations, two continents, three clubs, two competitions and four people.
//
// Beyond not crashing: the cache keeps a record for each client that asked and no more,
// and the screen's people stay within what a reply may send.
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game_screens/db_search_screen.h"
#include "game_screens/db_search_server.h"
#include "screen_framework/screen_server.h"

namespace {

constexpr int32_t most_items = 32;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    for (int32_t i = 0; i < 4; ++i) {
        auto *player = new ACTUAL_PLAYER;
        player->set_unique_id(100 + i);
        player->set_nationality(dynamic_cast<NATION *>(nations->get_record(i % 3)));
        persons->add_record(player);
    }
    {
        SCREEN_SERVER server;
        DB_SEARCH_SCREEN screen;
        fuzz::REQUEST_READER items(data, size, most_items);
        for (fuzz::REQUEST next; items.next(next);) {
            QVOS_MSG message;
            next.append_to(message);
            if (next.selector & 0x01) {
                if (next.selector & 0x02)
                    screen.read_people_reply(message);
                else
                    screen.read_club_reply(message);
                fuzz::check(screen.get_people_results().size() <= size_t(db_search::most_people_sent),
                            "no more people than a reply sends");
                continue;
            }
            SELECT_SCREEN_INFO request;
            request.server = &server;
            request.client_key = (next.selector & 0x04) ? 2 : 1;
            request.screen_serial = 1;
            request.screen_id = db_search::screen_id;
            request.request_code = (next.selector & 0x02) ? db_search::people_request : db_search::club_request;
            handle_db_search_request(message, request);
            const DB_SEARCH_CACHE *cache = get_db_search_cache(&server);
            fuzz::check(cache && cache->count_records() <= 2, "one record for each client that asked");
        }
    }
    database.clear_tables();
    return 0;
}
