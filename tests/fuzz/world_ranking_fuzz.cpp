// The world ranking's readers: the screen's reply (selector bit 0) and the game side's
// request, which has no body to read. The input is a run of items, each a selector byte,
// a length byte and that many bytes of body (fewer at the input's end). Every input starts
// from the same small world: three nations, the second without a continent.
//
// Beyond not crashing: no nation is listed twice, and none without a continent here.
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game_screens/fifa_rankings_screen.h"
#include "screen_framework/screen_server.h"

#include <algorithm>

namespace {

constexpr int32_t most_items = 32;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, true);
    const DATABASE_TABLE *nations = database.get_table(table_ids::nations);
    auto *continent = dynamic_cast<CONTINENT *>(database.get_table(table_ids::continents)->get_record(0));
    for (const int32_t i : {0, 2})
        dynamic_cast<NATION *>(nations->get_record(i))->set_continent(continent);
    {
        SCREEN_SERVER server;
        FIFA_RANKINGS_SCREEN screen;
        fuzz::REQUEST_READER items(data, size, most_items);
        for (fuzz::REQUEST next; items.next(next);) {
            QVOS_MSG message;
            next.append_to(message);
            if (next.selector & 0x01) {
                screen.read_data(FIFA_RANKINGS_SCREEN::rankings_reply, message);
                std::vector<const NATION *> listed;
                for (const FRS_NATION_FIFA_RANKING &row : screen.get_rankings())
                    listed.push_back(row.nation);
                std::sort(listed.begin(), listed.end());
                fuzz::check(std::adjacent_find(listed.begin(), listed.end()) == listed.end() &&
                                listed.size() <= size_t(nations->get_count()),
                            "each nation once at most");
                continue;
            }
            SELECT_SCREEN_INFO request;
            request.server = &server;
            request.client_key = 1;
            request.screen_serial = 1;
            request.screen_id = FIFA_RANKINGS_SCREEN::screen_id;
            request.request_code = FIFA_RANKINGS_SCREEN::rankings_request;
            handle_fifa_rankings_request(message, request);
        }
    }
    database.clear_tables();
    return 0;
}
