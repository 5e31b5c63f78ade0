// The information screens' requests to the game and the game's replies to them, as bytes
// from a peer. The first input byte chooses what is read (its value modulo 6): 0 the hall
// of fame's reply (a count, then that many entries: three texts, a date, two 32-bit
// numbers) read by its screen; 1 a hall of fame request, the rest its 32-bit request
// code, answered from a list of the built-in entries; 2 the league chart's reply (a
// fixture name, a byte count of team references, a byte game count, then two lines, each
// a team reference and, for a team, a byte count of positions); 3 the league chart's
// request (a competition reference, two bytes, two team references) over a small world
// whose competitions run no stages; 4 the job list's reply (records of a competition
// reference, a 16-bit nation, a club and a person reference and a status byte) read by
// its screen; 5 the job list's request (a competition reference and a nation filter). The
// screens have no window or layout.
//
// Beyond not crashing: the hall of fame never holds more than its limit, a screen shown
// holds every entry its reply counted, only the list request is answered, a chart line
// without a team has no positions, no chart is sent for a competition not running, and
// the job list holds no more jobs than the world has clubs.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "database/database_table.h"
#include "game_screens/hall_of_fame_screen.h"
#include "game_screens/job_screen.h"
#include "game_screens/league_positions_screen.h"
#include "managers/awards/hall_of_fame_manager.h"

namespace {

void hall_of_fame_reply(QVOS_MSG &message)
{
    int32_t counted = 0;
    const bool counts = message.read_long(counted);
    message.seek(0);
    HALL_OF_FAME_SCREEN screen;
    screen.read_data(HALL_OF_FAME_SCREEN::list_reply, message);
    const int32_t held = screen.get_entries().get_count();
    fuzz::check(held <= HALL_OF_FAME_MANAGER::max_entries, "no more entries than the list's limit");
    const bool in_limit = counts && counted >= 0 && counted <= HALL_OF_FAME_MANAGER::max_entries;
    fuzz::check(!screen.has_received() || held == (in_limit ? counted : 0), "a shown list holds what it counted");
}

void hall_of_fame_request(QVOS_MSG &message)
{
    static HALL_OF_FAME_MANAGER *hall = [] {
        auto *made = new HALL_OF_FAME_MANAGER;
        made->setup_default_entries();
        return made;
    }();
    SELECT_SCREEN_INFO request;
    request.screen_id = HALL_OF_FAME_SCREEN::screen_id;
    if (!message.read_long(request.request_code))
        request.request_code = HALL_OF_FAME_SCREEN::list_request;
    const bool answered = HALL_OF_FAME_SCREEN::server_receive(message, request);
    fuzz::check(!answered || request.request_code == HALL_OF_FAME_SCREEN::list_request,
                "only the list request is answered");
    fuzz::check(hall->get_count() == 256, "a request changes nothing");
}

void league_chart_reply(QVOS_MSG &message)
{
    LEAGUE_POSITIONS_SCREEN screen(nullptr, 0, -1, nullptr);
    screen.read_data(LEAGUE_POSITIONS_SCREEN::data_reply, message);
    for (int32_t side = 0; side < 2; ++side)
        fuzz::check(screen.get_line(side).team || screen.get_line(side).positions.empty(),
                    "a line without a team has no positions");
}

void league_chart_request(QVOS_MSG &message)
{
    SELECT_SCREEN_INFO request;
    request.screen_id = LEAGUE_POSITIONS_SCREEN::screen_id;
    request.request_code = LEAGUE_POSITIONS_SCREEN::data_request;
    fuzz::check(!LEAGUE_POSITIONS_SCREEN::server_receive(message, request), "no chart of a competition not running");
}

void job_list_reply(QVOS_MSG &message, const DATABASE &database)
{
    JOB_SCREEN screen;
    screen.read_data(JOB_SCREEN::list_reply, message);
    fuzz::check(static_cast<int32_t>(screen.get_jobs().size()) <= database.get_table(table_ids::clubs)->get_count(),
                "no more jobs than clubs");
}

void job_list_request(QVOS_MSG &message, const DATABASE &database)
{
    SELECT_SCREEN_INFO request;
    request.screen_id = JOB_SCREEN::screen_id;
    request.request_code = JOB_SCREEN::list_request;
    JOB_SCREEN::server_receive(message, request);
    fuzz::check(database.get_table(table_ids::clubs)->get_count() == 3, "a request changes nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size == 0)
        return 0;
    fuzz::build_small_world(database, false);
    QVOS_MSG message;
    if (size > 1)
        message.write_bytes(data + 1, static_cast<int32_t>(size - 1));
    message.seek(0);
    switch (data[0] % 6) {
    case 0:
        hall_of_fame_reply(message);
        break;
    case 1:
        hall_of_fame_request(message);
        break;
    case 2:
        league_chart_reply(message);
        break;
    case 3:
        league_chart_request(message);
        break;
    case 4:
        job_list_reply(message, database);
        break;
    default:
        job_list_request(message, database);
        break;
    }
    database.clear_tables();
    return 0;
}
