// The team choice's two readers: the list requests its game-side handler reads and the
// reply chunks the screen reads. The input is a run of items, each a selector byte, a
// length byte and that many bytes of body (fewer at the input's end): bit 0 of the
// selector makes the body a chunk for the screen (bit 1 its first-chunk flag), otherwise
// a list request (bit 4 with another request code). Every input starts from the same
// small world: three nations, the first with a rule group modelled in full detail.
//
// Beyond not crashing: the screen's lists stay within their signed indices. (Without a
// kernel the handler's replies go nowhere; its reading of the request is what runs.)
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game_screens/select_team_screen.h"

namespace {

constexpr int32_t most_items = 32;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, true);
    {
        RULE_GROUP_MANAGER rule_groups;
        auto *nation = dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(0));
        auto *group = new RULE_GROUP(rule_group_kinds::nation, nation, nullptr);
        group->active = 1;
        nation->set_rule_group(group);
        rule_groups.add_group(group);

        QVOS_MSG none;
        SELECT_TEAM_SCREEN screen(none);
        fuzz::REQUEST_READER items(data, size, most_items);
        for (fuzz::REQUEST next; items.next(next);) {
            QVOS_MSG message;
            next.append_to(message);
            if (next.selector & 0x01) {
                screen.read_chunk(message, (next.selector & 0x02) != 0);
                fuzz::check(screen.get_nations().size() <= SELECT_TEAM_SCREEN::most_nations &&
                                screen.get_divisions().size() <= SELECT_TEAM_SCREEN::most_divisions &&
                                screen.get_teams().size() <= SELECT_TEAM_SCREEN::most_teams,
                            "the lists stay within their indices");
                continue;
            }
            SELECT_SCREEN_INFO request;
            request.server = &rule_groups;
            request.client_key = 1;
            request.screen_serial = 1;
            request.screen_id = SELECT_TEAM_SCREEN::screen_id;
            request.request_code = (next.selector & 0x10) ? 0 : SELECT_TEAM_SCREEN::list_request;
            select_team_server_handler(message, request);
        }
    }
    database.clear_tables();
    return 0;
}
