/*
 * Turns the request codes that windows have in common into calls on the game.
 * handle_screen_request notes the window while tracking is on, carries out readiness, stop and
 * mark requests itself, and passes the codes about human managers to handle_human_request, which
 * first checks that the game knows the window. Arguments are read from the message in a fixed
 * order, and an action that needs them runs only once they have all been read.
 */
#include "screen_framework/screen_handler.h"

#include "competitions/fixture_reference.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "match/matchday_manager.h"
#include "screen_framework/shared_screen_state.h"

namespace {

// A person reference in the world database's network form: the human manager it names,
// or null when it cannot be read or names anyone else.
HUMAN_NON_PLAYER *read_human(MESSAGE &message)
{
    DATABASE *database = get_database();
    PERSON *person = nullptr;
    if (!database || !database->read_person_reference(person, message))
        return nullptr;
    // The cast gives null for a null person as well, so callers need a single test.
    return dynamic_cast<HUMAN_NON_PLAYER *>(person);
}

// A has-password byte, then the text, which is sent either way.
bool read_password(MESSAGE &message, RAW_STRING &password, bool &given)
{
    uint8_t has_password = 0;
    if (!message.read_char(has_password) || !password.unpack(message))
        return false;
    // Set only after both parts were read. Callers pass a null pointer when it is false, which
    // keeps an empty password distinct from none.
    given = has_password != 0;
    return true;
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
    // Done before the database and the match day are looked up, so the fixture is followed even
    // when either is absent.
    human->follow_fixture(fixture);
    const DATABASE *database = get_database();
    MATCHDAY_MANAGER *matchday = get_matchday_manager();
    if (!database || !matchday)
        return;
    const QV_SHORT_DATE today = database->get_current_date();
    if (fixture.get_date().get_value() == today.get_value())
        matchday->attach_human(human);
}

void handle_human_request(GAME &game, MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    // Requests of a window the game does not know are dropped unanswered.
    if (!game.find_window(request))
        return;
    // Declared ahead of the switch because two cases share them, and C++ does not allow a case
    // label to jump past an initialised variable. The cases with locals of their own have braces
    // for the same reason.
    bool given = false;
    RAW_STRING password;
    switch (request.request_code) {
    case game_request_codes::go_on_holiday: {
        int16_t options = 0;
        QV_SHORT_DATE date;
        // The order of the reads is the order of the values in the message; && keeps it and stops
        // at the first failure.
        if (message.read_short(options) && date.unpack(message))
            game.set_manager_holiday(request, 1, nullptr, options, &date, 0, nullptr);
        break;
    }
    case game_request_codes::resign:
        game.resign_current_human(request);
        break;
    case game_request_codes::select_human: {
        HUMAN_NON_PLAYER *human = read_human(message);
        if (human)
            game.select_human(request, human);
        break;
    }
    case game_request_codes::back_from_holiday: {
        HUMAN_NON_PLAYER *human = read_human(message);
        // The return passes 0 where the departure passes 1. It names the human from the message
        // and may carry a password, but has no options or date.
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
        // The human, the known byte, the password flag and the text follow one another in the
        // message, so these reads cannot change places.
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
    case game_request_codes::take_job: {
        DATABASE *database = get_database();
        TEAM_BASE *team = nullptr;
        // The team is tested as well as the read, so take_job is not called with a null team.
        if (database && database->read_team_reference(team, message) && team)
            game.take_job(request, team);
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
    // Comes before the switch because handle_human_request asks find_window about this same
    // window.
    if (is_client_tracking_on())
        game->add_or_update_window(request);
    switch (request.request_code) {
    case game_request_codes::set_ready: {
        uint8_t ready = 0;
        if (message.read_char(ready))
            game->set_manager_ready(request, ready, nullptr, 0, 0, 0, nullptr);
        break;
    }
    // Has the same effect as set_ready with a 0 byte, but reads nothing from the message.
    case game_request_codes::stop:
        game->set_manager_ready(request, 0, nullptr, 0, 0, 0, nullptr);
        break;
    case game_request_codes::acknowledge_mark: {
        int16_t time_code = 0;
        if (message.read_short(time_code))
            game->acknowledge_mark(request, time_code);
        break;
    }
    // Only these codes pass the find_window check; the three handled above reach the game without
    // it.
    case game_request_codes::go_on_holiday:
    case game_request_codes::resign:
    case game_request_codes::select_human:
    case game_request_codes::back_from_holiday:
    case game_request_codes::add_manager:
    case game_request_codes::follow_fixture:
    case game_request_codes::attach_human:
    case game_request_codes::detach_human:
    case game_request_codes::take_job:
        handle_human_request(*game, message, request);
        break;
    default:
        // The other common actions are answered as the screens that send them arrive.
        break;
    }
}
