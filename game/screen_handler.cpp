/*
 * Carries out the requests that client windows of any game screen send under negative codes, and
 * sends the replies some of them need. handle_screen_request notes the window, offers the code to
 * the person-action hook and then picks the action itself; the actions that need a window known to
 * the game go through handle_human_request. Values are taken from the message in a fixed order,
 * and an action handled here runs once its reads have succeeded. Replies leave through send_reply,
 * addressed by the request's own connection.
 */
#include "game/screen_handler.h"

#include "competitions/fixture.h"
#include "competitions/fixture_reference.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_state_writer.h"
#include "game/client_window.h"
#include "game/game.h"
#include "game/game_screen_side.h"
#include "game/shared_screen_state.h"
#include "managers/human_non_players.h"
#include "match/matchday_manager.h"
#include "screen_framework/screen_server.h"

#include <memory>

namespace {

// A person reference in the world database's network form: the human manager it names,
// or null when it cannot be read or names anyone else.
HUMAN_NON_PLAYER *read_human(MESSAGE &message)
{
    DATABASE *database = get_database();
    PERSON *person = nullptr;
    if (!database || !database->read_person_reference(person, message))
        return nullptr;
    // The cast gives null for a null person as well as for one of another class, so callers have a
    // single pointer to test.
    return dynamic_cast<HUMAN_NON_PLAYER *>(person);
}

// A has-password byte, then the text, which is sent either way.
bool read_password(MESSAGE &message, RAW_STRING &password, bool &given)
{
    uint8_t has_password = 0;
    if (!message.read_char(has_password) || !password.unpack(message))
        return false;
    // Set once both reads have succeeded. Callers pass the password on by this flag and not by its
    // text, so an empty password that was given differs from none.
    given = has_password != 0;
    return true;
}

// The reply's head for the requesting window, and the reply sent to it through the process
// that took the request.
void send_reply(MESSAGE &reply, const SELECT_SCREEN_INFO &request)
{
    // A request that names no process is answered through the game itself; with neither, the reply
    // is dropped.
    PROCESS *server = request.server ? request.server : get_game();
    if (server)
        server->send(reply, process_ids::screen_client_manager, request.connection);
}

// The window's human follows the fixture, or stops following it; one of today's is the
// match day's to look at again.
void follow_fixture(GAME &game, MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    FIXTURE_ID fixture;
    if (!fixture.unpack(message))
        return;
    HUMAN_NON_PLAYER *human = game.get_human_for_client(request);
    if (!human)
        return;
    // Done before the match day is looked up, so the choice stands even when there is no match day
    // to tell.
    human->follow_fixture(fixture);
    const DATABASE *database = get_database();
    MATCHDAY_MANAGER *matchday = get_matchday_manager();
    if (!database || !matchday)
        return;
    const QV_SHORT_DATE today(database->get_current_date());
    if (fixture.get_date().get_value() == today.get_value())
        matchday->recheck_followed_matches(human);
}

// A holiday request of the continue dialog carries no values: he goes with his options as
// they are, and no return date.
void go_on_holiday(GAME &game, MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    int16_t options = -1;
    QV_SHORT_DATE date;
    // The end is tested first: an empty message keeps -1 and the empty date, while one that holds
    // anything must hold both values or the request is dropped.
    if (!message.at_end() && (!message.read_short(options) || !date.unpack(message)))
        return;
    // The 1 sends him away; back_from_holiday calls the same method with 0 and names the human to
    // bring back.
    game.set_manager_holiday(request, 1, nullptr, options, &date, 0, nullptr);
}

void send_competition_data(const SELECT_SCREEN_INFO &request)
{
    // The reply goes out only when its head and its data were both written, so a window never gets
    // a list cut short by a failed write.
    QVOS_MSG reply;
    if (SCREEN_SERVER::start_reply(reply, game_server_codes::competition_list, request) &&
        write_competition_data(reply))
        send_reply(reply, request);
}

void handle_human_request(GAME &game, MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    // Requests of a window the game does not know are dropped unanswered.
    if (!game.find_window(request))
        return;
    // Shared by the two cases that read a password. Cases with initialised locals of their own
    // need braces, since a jump to a later label may not pass an initialisation.
    bool given = false;
    RAW_STRING password;
    switch (request.request_code) {
    case game_request_codes::go_on_holiday:
        go_on_holiday(game, message, request);
        break;
    case game_request_codes::holiday_dialog: {
        QVOS_MSG reply;
        // The callee fills this message and sends it too, so nothing is left to do with it here.
        send_holiday_dialog_data(reply, request);
        break;
    }
    case game_request_codes::retire:
        game.resign_current_human(request);
        break;
    case game_request_codes::competition_data:
        send_competition_data(request);
        break;
    case game_request_codes::select_human: {
        HUMAN_NON_PLAYER *human = read_human(message);
        if (human)
            game.select_human(request, human);
        break;
    }
    case game_request_codes::back_from_holiday: {
        HUMAN_NON_PLAYER *human = read_human(message);
        if (human && read_password(message, password, given))
            game.set_manager_holiday(request, 0, human, 0, nullptr, 1, given ? &password : nullptr);
        break;
    }
    case game_request_codes::add_manager:
        game.add_new_manager(request);
        break;
    case game_request_codes::follow_fixture:
        follow_fixture(game, message, request);
        break;
    case game_request_codes::attach_human: {
        HUMAN_NON_PLAYER *human = read_human(message);
        uint8_t known = 0;
        // The order of the tests is the order of the values in the message: person, known byte,
        // then password. Swapping them would misread the request.
        if (human && message.read_char(known) && read_password(message, password, given))
            game.attach_human(human, request, known, given ? &password : nullptr);
        break;
    }
    case game_request_codes::detach_human: {
        uint8_t to_holiday = 0;
        if (message.read_char(to_holiday))
            game.detach_current_human(request, to_holiday);
        break;
    }
    case game_request_codes::resign_from_team: {
        DATABASE *database = get_database();
        TEAM_BASE *team = nullptr;
        // The pointer is tested as well as the read's result, so resign_manager is never called
        // with a null team.
        if (database && database->read_team_reference(team, message) && team)
            game.resign_manager(request, team);
        break;
    }
    default:
        break;
    }
}

} // namespace

void handle_screen_request(MESSAGE &message, SELECT_SCREEN_INFO &request)
{
    GAME *game = get_game();
    if (!game)
        return;
    // Comes before any action because handle_human_request drops windows the game cannot find; a
    // window noted by this request can then pass that test.
    if (is_client_tracking_on())
        game->add_or_update_window(request);
    if (request.request_code >= 0)
        return;
    // The person-action requests come from any screen's person links.
    const GAME_SCREEN_SIDE &screens = get_game_screen_side();
    // Either hook may be unset. A code claimed as a person action ends here even without a
    // handler, and does not fall through to the switch.
    if (screens.is_person_action_request && screens.is_person_action_request(request.request_code)) {
        if (screens.handle_person_action_request)
            screens.handle_person_action_request(*game, message, request);
        return;
    }
    // Readiness, stopping and marks go straight to the game; the grouped codes further down must
    // first pass the window test.
    switch (request.request_code) {
    case game_request_codes::set_ready: {
        uint8_t ready = 0;
        if (message.read_char(ready))
            game->set_manager_ready(request, ready, nullptr, 0, 0, 0, nullptr);
        break;
    }
    case game_request_codes::stop:
        // The same call as set_ready with 0, but with nothing read from the message.
        game->set_manager_ready(request, 0, nullptr, 0, 0, 0, nullptr);
        break;
    case game_request_codes::acknowledge_mark: {
        int16_t time_code = 0;
        if (message.read_short(time_code))
            game->acknowledge_mark(request, time_code);
        break;
    }
    case game_request_codes::go_on_holiday:
    case game_request_codes::holiday_dialog:
    case game_request_codes::retire:
    case game_request_codes::competition_data:
    case game_request_codes::select_human:
    case game_request_codes::back_from_holiday:
    case game_request_codes::add_manager:
    case game_request_codes::follow_fixture:
    case game_request_codes::attach_human:
    case game_request_codes::detach_human:
    case game_request_codes::resign_from_team:
        handle_human_request(*game, message, request);
        break;
    default:
        // Any other negative code is a screen's own server message or unused.
        break;
    }
}

void send_holiday_dialog_data(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    const GAME *game = get_game();
    const DATABASE *database = get_database();
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr;
    if (!human || !database)
        return;
    // The club team comes first, the national team stands in when he has no club team, and the
    // result is null when he has neither.
    TEAM_BASE *team = human->get_club_team() ? human->get_club_team() : human->get_national_team();
    const QV_SHORT_DATE today(database->get_current_date());
    // The fixture belongs to this function and is deleted when it returns.
    const std::unique_ptr<FIXTURE> next(get_manager_next_fixture(human));
    // The chain writes the fields in the order the window must read them and stops at the first
    // failure, which leaves the reply unsent. A byte tells whether a fixture date follows: without
    // a next fixture the message ends with that 0.
    const bool written =
        SCREEN_SERVER::start_reply(message, game_server_codes::holiday_dialog_data, request) &&
        database->write_person_reference(human, message, 0) &&
        DATABASE::write_team_reference(team, message, 0, false) && message.write_short(human->away_options) &&
        today.pack(message) && message.write_char(next ? 1 : 0) && (!next || QV_SHORT_DATE(next->date).pack(message));
    if (written)
        send_reply(message, request);
}
