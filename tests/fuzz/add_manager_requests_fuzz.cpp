// The add-manager and game status screens' readers: the requests their game-side handlers
// read from a peer's window, and the replies the screens read. The input is a run of
// items, each a selector byte, a length byte and that many bytes of body (fewer at the
// input's end). Selector bits 0-1: 0 an add-manager request (bits 4-5 pick the code 1, 3,
// 6 or 2), 1 an add-manager reply (bits 4-5 pick 4, 5, 7 or 8), 2 a game status request,
// 3 a game status reply. Every input starts from the same small game: the local window
// with a manager still to be added, a world of three nations and three clubs.
//
// Beyond not crashing: the pending manager's names keep their bound, and the screens'
// lists stay within theirs.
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
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/add_manager_screen.h"
#include "game_screens/game_status_screen.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/human_non_players.h"

namespace {

constexpr int32_t most_items = 32;
constexpr int32_t request_codes[] = {1, 3, 6, 2};
constexpr int32_t reply_codes[] = {4, 5, 7, 8};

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
        HUMAN_NON_PLAYERS registry;
        EDIT_SESSION_MANAGER sessions;
        GAME game;
        SELECT_SCREEN_INFO key;
        key.connection = -1;
        key.client_key = 1;
        key.screen_serial = 1;
        key.screen_id = ADD_MANAGER_SCREEN::screen_id;
        game.add_window(key);
        HUMAN_NON_PLAYER *pending = game.add_new_manager(key);
        ADD_MANAGER_SCREEN form;
        GAME_STATUS_SCREEN status(0, 0);

        fuzz::REQUEST_READER items(data, size, most_items);
        for (fuzz::REQUEST next; items.next(next);) {
            const uint8_t kind = next.selector & 0x03;
            const uint8_t pick = (next.selector >> 4) & 0x03;
            QVOS_MSG message;
            next.append_to(message);
            switch (kind) {
            case 0:
            case 2: {
                SELECT_SCREEN_INFO request = key;
                request.screen_id = kind == 0 ? ADD_MANAGER_SCREEN::screen_id : GAME_STATUS_SCREEN::screen_id;
                request.request_code = kind == 0 ? request_codes[pick] : GAME_STATUS_SCREEN::status_request;
                create_screen(request.screen_id, 1, &message, &request);
                auto *session = pending ? dynamic_cast<ADD_MANAGER_EDIT_SESSION *>(sessions.find_edit_session(
                                              pending, edit_session_types::add_manager, -1, -1))
                                        : nullptr;
                fuzz::check(!session || (session->first_name.get_length() <= ADD_MANAGER_EDIT_SESSION::longest_name &&
                                         session->last_name.get_length() <= ADD_MANAGER_EDIT_SESSION::longest_name),
                            "a client's names keep their bound");
                break;
            }
            case 1:
                form.read_data(reply_codes[pick], message);
                fuzz::check(form.get_data().recent_teams.size() <= NEW_MANAGER_DATA::most_recent_teams &&
                                form.get_profiles().size() <= ADD_MANAGER_SCREEN::most_profiles,
                            "the form's rings keep their bound");
                break;
            default:
                status.read_data(GAME_STATUS_SCREEN::status_reply, message);
                fuzz::check(status.get_managers().size() <= GAME_STATUS_SCREEN::most_rows &&
                                status.get_leagues().size() <= GAME_STATUS_SCREEN::most_rows,
                            "the status lists keep their bound");
                break;
            }
        }
        get_add_manager_team_list().clear();
    }
    database.clear_tables();
    return 0;
}
