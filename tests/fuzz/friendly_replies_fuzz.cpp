// The friendly screens' reply readers. The input is a run of replies, each a selector
// byte, a length byte and that many bytes of body (fewer at the input's end): selector
// bits 0-1 pick the form's state reply, the date screen's fixtures reply or its day
// states (3 another code, read by the form). Every input starts from the same small world
// of two club sides, with the form and the date screen built for the first, neither in a
// window.
//
// Beyond not crashing: the form keeps no more slots than its rows and a known kind, and the
// date screen's day list stays within its bound.
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "game_screens/friendly_date_screen.h"
#include "game_screens/friendly_screen.h"
#include "game_screens/friendly_server.h"

namespace {

constexpr int32_t most_replies = 32;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, false);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    TEAM *own = nullptr;
    for (int32_t i = 0; i < 2; ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        if (!own)
            own = team;
    }
    {
        FRIENDLY_SCREEN form(own, QV_SHORT_DATE(), -1);
        FRIENDLY_DATE_SCREEN dates(own);
        fuzz::REQUEST_READER replies(data, size, most_replies);
        for (fuzz::REQUEST next; replies.next(next);) {
            QVOS_MSG message;
            next.append_to(message);
            switch (next.selector & 3) {
            case 0:
                form.read_data(friendly_codes::state_reply, message);
                break;
            case 1:
                dates.read_data(friendly_codes::fixtures_reply, message);
                break;
            case 2:
                dates.read_data(friendly_codes::days_reply, message);
                break;
            default:
                form.read_data(7, message);
                break;
            }
            fuzz::check(form.get_chosen().size() <= static_cast<size_t>(FRIENDLY_SCREEN::slot_rows) &&
                            form.get_opposition_slots() <= FRIENDLY_SCREEN::slot_rows &&
                            form.get_kind() <= 3,
                        "the form keeps its rows and a known kind");
            fuzz::check(dates.get_day_flags().get_count() <= FRIENDLY_FLAG_LIST::most_days,
                        "the day list keeps its bound");
        }
    }
    database.clear_tables();
    return 0;
}
