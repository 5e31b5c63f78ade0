// The fixture panels ask the rule-group manager for a fixture's details and for a team's
// season of fixtures, and cancel a friendly. A panel's request names the panel; the answer
// goes back to the asking window's screen client manager with code -1000, the panel's id
// and the event type the panel takes it as. A cancel is answered by nothing.

#include "competitions/rule_group_manager.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/message.h"
#include "foundation/qv_date.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "managers/client_records/client_fixture.h"
#include "managers/client_records/client_team_fixtures.h"
#include "managers/edit_sessions/friendly_edit_sessions.h"
#include "screen_framework/screen_server.h"

namespace {

namespace rule_group_requests {
constexpr int32_t fixture_details = 0;
constexpr int32_t team_fixtures = 1;
constexpr int32_t cancel_friendly = 3;
} // namespace rule_group_requests

constexpr int32_t widget_reply = -1000;
constexpr int32_t fixture_details_reply = 4;
constexpr int32_t team_fixtures_reply = 6;

// What the fixture info panel shows: the details of a match to come, or what happened in a
// played one; both with the date, by which the panel knows the answer for the fixture it
// shows from a late one.
constexpr uint32_t unplayed_details = 0x7D00;
constexpr uint32_t played_details = client_fixture_flags::line_ups | client_fixture_flags::date;

// A day the team's calendar holds: the years it has fixtures in. Any other year would make
// the calendar swap in a year file for nothing.
bool is_in_calendar(const TEAM_BASE *side, const QV_DATE &date)
{
    const auto *team = dynamic_cast<const TEAM *>(side);
    const int32_t year = date.get_year();
    return team && year >= team->get_first_fixture_year() && year <= team->get_last_fixture_year();
}

// A season of the team's calendar, or 0 for the current one.
bool is_season_in_calendar(const TEAM_BASE *side, uint16_t season)
{
    const auto *team = dynamic_cast<const TEAM *>(side);
    return team && (season == 0 || (season >= team->get_first_fixture_year() && season <= team->get_last_fixture_year()));
}

} // namespace

void RULE_GROUP_MANAGER::receive_message(MESSAGE &message, uint8_t source, int16_t connection)
{
    SELECT_SCREEN_INFO info;
    if (!comp_manager || !read_request_header(message, source, connection, info))
        return;
    if (info.request_code == rule_group_requests::fixture_details)
        send_fixture_details(message, info);
    else if (info.request_code == rule_group_requests::team_fixtures)
        send_team_fixtures(message, info);
    else if (info.request_code == rule_group_requests::cancel_friendly)
        cancel_friendly(message, info);
}

void RULE_GROUP_MANAGER::send_fixture_details(MESSAGE &request, const SELECT_SCREEN_INFO &info)
{
    DATABASE *database = get_database();
    uint32_t widget = 0;
    TEAM_BASE *team = nullptr;
    QV_DATE date;
    if (!database || !request.read_unsigned_long(widget) || !database->read_team_reference(team, request) ||
        !date.unpack(request) || !is_in_calendar(team, date))
        return;
    const FIXTURE *fixture = comp_manager->find_fixture(date, date, team, nullptr, nullptr, false);
    if (!fixture)
        return;
    const GAME *game = get_game();
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(info) : nullptr;
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, widget_reply, info) || !reply.write_unsigned_long(widget) ||
        !reply.write_long(fixture_details_reply) ||
        !write_client_fixture(reply, human, *fixture,
                              fixture->is_result() ? played_details : unplayed_details, nullptr))
        return;
    PROCESS *sender = info.server ? info.server : this;
    sender->send(reply, process_ids::screen_client_manager, info.connection);
}

void RULE_GROUP_MANAGER::send_team_fixtures(MESSAGE &request, const SELECT_SCREEN_INFO &info)
{
    DATABASE *database = get_database();
    uint32_t widget = 0;
    TEAM_BASE *team = nullptr;
    uint16_t season = 0;
    if (!database || !request.read_unsigned_long(widget) || !database->read_team_reference(team, request) ||
        !request.read_short(season) || !is_season_in_calendar(team, season))
        return;
    const GAME *game = get_game();
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(info) : nullptr;
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, widget_reply, info) || !reply.write_unsigned_long(widget) ||
        !reply.write_long(team_fixtures_reply) || !write_team_fixtures(reply, team, human, season))
        return;
    PROCESS *sender = info.server ? info.server : this;
    sender->send(reply, process_ids::screen_client_manager, info.connection);
}

void RULE_GROUP_MANAGER::cancel_friendly(MESSAGE &request, const SELECT_SCREEN_INFO &info)
{
    DATABASE *database = get_database();
    TEAM_BASE *team = nullptr;
    QV_SHORT_DATE date;
    if (!database || !database->read_team_reference(team, request) || !date.unpack(request) || !team)
        return;
    // The session is the asking window's manager's; it refuses another manager's team and
    // anything but an unplayed friendly.
    const GAME *game = get_game();
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(info) : nullptr;
    if (human)
        CANCEL_FRIENDLY_EDIT_SESSION::create_and_commit(human, team, date);
}
