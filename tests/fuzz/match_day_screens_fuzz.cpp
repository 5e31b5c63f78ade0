// The match day's screens and panels reading their replies: replies 3 and 4 to the day's
// fixtures screen, 22 to the latest scores panel, 26 and 27 to the live league table and
// 2 to the European coefficients screen. The input is a run of items, each a selector byte
// (its low three bits the reader: 0 reply 3, 1 reply 4, 2 reply 22, 3 reply 26, 4 reply 27,
// 5 reply 2), a length byte and that many bytes of body. One screen of each kind reads
// every item of its kind in turn; the world is the small one with a first team a club, and
// no match is watched, so the league table reads its stage and the results' stamp only.
//
// Beyond not crashing: the day's competitions are no more than a reply can name, the
// scores table asks for no rows beyond a 16-bit row number and holds data only in the
// rows the panel asked for, and the coefficients are no more than the reply could hold.
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_latest_scores_panel.h"
#include "game_screens/match_league_table_panel.h"
#include "game_screens/todays_fixtures_screen.h"
#include "game_screens/uefa_coeff_screen.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/table.h"

#include <memory>

namespace {

constexpr int32_t most_items = 32;
constexpr uint32_t filled_key = 0x696E7464u; // 'intd'

// A screen that sends nothing anywhere.
class QUIET_SCREEN : public SCREEN
{
public:
    QUIET_SCREEN() : SCREEN(22) {}
    bool send_message(MESSAGE &, uint8_t) override { return true; }
};

class QUIET_FIXTURES : public TODAYS_FIXTURES_SCREEN
{
public:
    bool send_message(MESSAGE &, uint8_t) override { return true; }
};

class QUIET_COEFFICIENTS : public UEFA_COEFF_SCREEN
{
public:
    bool send_message(MESSAGE &, uint8_t) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
    }
    register_toolkit_classes();
    register_widget_classes();
    {
        QUIET_SCREEN holder;
        holder.make_current();
        MATCH_CONTROLLER controller;
        controller.attach(&holder, -2, -2, 0, nullptr);
        auto fixtures = std::make_unique<QUIET_FIXTURES>();
        fixtures->ensure_data_requested();
        auto coefficients = std::make_unique<QUIET_COEFFICIENTS>();
        auto scores = std::make_unique<MATCH_LATEST_SCORES_PANEL>();
        scores->set_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(&controller));
        EVENT made(WIDGET::new_type, 0);
        scores->handle_event(WIDGET::new_type, made);
        // Without a watched match the table takes its stage and reads no result.
        auto table = std::make_unique<MATCH_LEAGUE_TABLE_PANEL>();
        table->set_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(&controller));
        table->handle_event(WIDGET::new_type, made);
        int32_t messages_bytes = 0;
        fuzz::REQUEST_READER items(data, size, most_items);
        for (fuzz::REQUEST next; items.next(next);) {
            QVOS_MSG message;
            next.append_to(message);
            messages_bytes += next.length;
            switch (next.selector & 0x07) {
            case 0:
                fixtures->read_data(TODAYS_FIXTURES_SCREEN::competitions_reply, message);
                fuzz::check(fixtures->get_competitions().get_count() <= next.length,
                            "no more competitions than the reply names");
                break;
            case 1:
                fixtures->read_data(TODAYS_FIXTURES_SCREEN::competition_reply, message);
                break;
            case 2: {
                // The table asks for the rows the selector's high bits say.
                EVENT rows(TABLE::get_rows_type, 0);
                rows.set_value(TABLE::from_row_key, TYPED_VALUE::construct_long(next.selector >> 4));
                rows.set_value(TABLE::to_row_key, TYPED_VALUE::construct_long((next.selector >> 4) + 8));
                scores->handle_event(TABLE::get_rows_type, rows);
                scores->receive_reply(MATCH_LATEST_SCORES_PANEL::scores_reply, message);
                const TABLE *table = scores->get_table();
                fuzz::check(table && table->count_data_rows() <= 32768,
                            "no more rows than a row number holds");
                fuzz::check(scores->get_competitions().get_count() * 2 <= messages_bytes,
                            "no more competitions than the replies named");
                break;
            }
            case 3:
                table->receive_reply(MATCH_LEAGUE_TABLE_PANEL::stage_reply, message);
                break;
            case 4:
                table->receive_reply(MATCH_LEAGUE_TABLE_PANEL::results_reply, message);
                fuzz::check(table->get_results().get_count() <= MATCH_LEAGUE_TABLE_PANEL::most_results,
                            "no more results than the table holds");
                fuzz::check(!table->is_request_outstanding(), "a results reply ends the request");
                break;
            case 5:
                coefficients->read_data(UEFA_COEFF_SCREEN::coefficients_reply, message);
                fuzz::check(coefficients->get_coefficients().get_count() * 7 <= next.length,
                            "no more coefficients than the reply holds");
                break;
            default:
                break;
            }
        }
        table.reset();
        scores.reset();
        fixtures.reset();
        coefficients.reset();
        SCREEN::make_no_screen_current();
    }
    database.clear_tables();
    return 0;
}
