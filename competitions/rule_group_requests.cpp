// The fixture panels ask the rule-group manager for a fixture's details. A panel's request
// names the panel; the answer goes back to the asking window's screen client manager with
// code -1000, the panel's id and the event type the panel takes it as.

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
#include "screen_framework/screen_server.h"

namespace {

namespace rule_group_requests {
constexpr int32_t fixture_details = 0;
} // namespace rule_group_requests

constexpr int32_t widget_reply = -1000;
constexpr int32_t fixture_details_reply = 4;

// What the fixture info panel shows: the details of a match to come, or what happened in a
// played one.
constexpr uint32_t unplayed_details = 0x7D00;
constexpr uint32_t played_details = client_fixture_flags::line_ups;

// A day the team's calendar holds: the years it has fixtures in. Any other year would make
// the calendar swap in a year file for nothing.
bool is_in_calendar(const TEAM_BASE *side, const QV_DATE &date)
{
    const auto *team = dynamic_cast<const TEAM *>(side);
    const int32_t year = date.get_year();
    return team && year >= team->get_first_fixture_year() && year <= team->get_last_fixture_year();
}

} // namespace

void RULE_GROUP_MANAGER::receive_message(MESSAGE &message, uint8_t source, int16_t connection)
{
    SELECT_SCREEN_INFO info;
    if (!comp_manager || !read_request_header(message, source, connection, info))
        return;
    if (info.request_code == rule_group_requests::fixture_details)
        send_fixture_details(message, info);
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
