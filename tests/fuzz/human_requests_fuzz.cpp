// The requests a window sends to the game's common request handler, as it reads them. The
// input is a run of requests, each a selector byte, a length byte and that many bytes of
// body (fewer at the input's end). The selector's low four bits pick the code (modulo the
// fifteen codes: -981, -979, -978, -977, -976, -974, -973, -972, -971, -970, -969, -968,
// -967, -966 and the person action -952), bit 4 sends it from a window the game never saw (which it does not register:
// a new local window would take every other client's humans, as opening one does), bit 5
// lets the request of the known window update it. Every input starts from the same small
// game: the local window with one human, an absent human with a password, and a human of
// another client at his own window. (Each password costs a deliberately slow hash, so the
// other client's human has none: being present elsewhere must keep him by itself.)
//
// Beyond not crashing: the other client's human is never taken, shown or changed by the
// local client's requests; every human a window lists is present at that window's client
// and listed once.
#include "fuzz_requests.h"
#include "fuzz_support.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game_screens/person_actions.h"
#include "game/client_window.h"
#include "game/game.h"
#include "game/shared_screen_state.h"
#include "game/screen_handler.h"
#include "managers/human_non_players.h"
#include "match/matchday_manager.h"
#include "tests/managers/enrolled_human.h"


namespace {

constexpr int32_t codes[] = {
    game_request_codes::set_ready,        game_request_codes::go_on_holiday,
    game_request_codes::holiday_dialog,   game_request_codes::retire,
    game_request_codes::competition_data, game_request_codes::select_human,
    game_request_codes::back_from_holiday, game_request_codes::add_manager,
    game_request_codes::acknowledge_mark, game_request_codes::stop,
    game_request_codes::follow_fixture,   game_request_codes::attach_human,
    game_request_codes::detach_human,     game_request_codes::resign_from_team,
    PERSON_ACTIONS::coach_report_request,
};
constexpr int32_t code_count = sizeof(codes) / sizeof(codes[0]);
constexpr int32_t most_requests = 32;

SELECT_SCREEN_INFO window_key(int16_t connection, uint32_t window)
{
    SELECT_SCREEN_INFO key;
    key.connection = connection;
    key.client_key = window;
    key.screen_serial = 1;
    key.screen_id = game_status_screen_id;
    return key;
}

void check_windows(const GAME &game)
{
    for (int32_t w = 0; w < game.get_window_count(); ++w) {
        const CLIENT_WINDOW *window = game.get_window(w);
        for (int32_t i = 0; i < window->get_human_count(); ++i) {
            const HUMAN_NON_PLAYER *human = window->get_human(i);
            fuzz::check(human->client_id == window->get_client_number(),
                        "a window's human is present at its client");
            for (int32_t j = i + 1; j < window->get_human_count(); ++j)
                fuzz::check(window->get_human(j) != human, "a window lists a human once");
        }
        fuzz::check(!window->current_human || window->has_human(window->current_human),
                    "a window shows one of its own humans");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    {
        HUMAN_NON_PLAYERS registry;
        MATCHDAY_MANAGER matchday;
        GAME game;
        HUMAN_NON_PLAYER *local = enrol_new_human(registry);
        local->client_id = HUMAN_NON_PLAYER::local_client;
        local->in_game = 1;
        HUMAN_NON_PLAYER *absent = enrol_new_human(registry);
        absent->in_game = 1;
        absent->set_password(RAW_STRING("Bilby"));
        game.add_window(window_key(-1, 1));
        HUMAN_NON_PLAYER *other = enrol_new_human(registry);
        other->in_game = 1;
        other->client_id = 3;
        game.add_window(window_key(3, 1));
        CLIENT_WINDOW *other_window = game.find_window(window_key(3, 1));
        fuzz::check(other_window && other_window->add_human(other),
                    "the other client's window takes his human");
        other_window->current_human = other;
        database.add_person(new ACTUAL_NON_PLAYER);
        TEAM_BASE *team = new TEAM_BASE(0, nullptr, 0);
        team->set_unique_id(70);
        database.get_table(table_ids::teams)->set_record(team, 0, true);

        fuzz::REQUEST_READER requests(data, size, most_requests);
        for (fuzz::REQUEST next; requests.next(next);) {
            const uint8_t selector = next.selector;
            QVOS_MSG message;
            next.append_to(message);
            const bool unknown = (selector & 0x10) != 0;
            set_client_tracking(!unknown && (selector & 0x20) != 0);
            SELECT_SCREEN_INFO request = window_key(-1, unknown ? 9 : 1);
            request.request_code = codes[(selector & 0x0F) % code_count];
            handle_screen_request(message, request);

            fuzz::check(other->client_id == 3 && !other->is_away(), "the other client keeps his human");
            fuzz::check(other_window->has_human(other) && other_window->current_human == other,
                        "his window still shows him");
            bool listed = false;
            for (int32_t i = 0; i < registry.get_count(); ++i)
                listed = listed || registry.get_human(i) == other;
            fuzz::check(listed, "the other client's human stays in the game");
            check_windows(game);
        }
        set_client_tracking(false);
    }
    database.clear_tables();
    return 0;
}
