// A team's history screen against a small world of three clubs with a side each, two
// competitions and a stage name: a page's data as a peer's reply carries it, the
// screen's two replies, and the game side's request. The first byte picks the page (its
// low four bits, one value naming no page), its bit 4 the season flag and bits 5-6 the
// reader: the page's data after its id, a data reply or a competitions list read by the
// screen that holds the page, or a request as the screen server hands it on.
//
// Beyond not crashing: the records page never shows more than its 32 records, the
// honours list at most a row for each place an entry can hold, a second reading asks
// the screen for the popup's choices no more, and the competitions list never holds more
// than its count allows.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/comp_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/select_screen_info.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/info_panels/team_records_panel.h"
#include "game_screens/team_records_screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include <memory>

namespace {

constexpr uint32_t pages[] = {
    TEAM_RECORDS_SCREEN::competitions_category, TEAM_RECORDS_SCREEN::records_category,
    TEAM_RECORDS_SCREEN::landmarks_category,    TEAM_RECORDS_SCREEN::attendances_category,
    TEAM_RECORDS_SCREEN::positions_category,    TEAM_RECORDS_SCREEN::players_category,
    TEAM_RECORDS_SCREEN::results_category,      TEAM_RECORDS_SCREEN::sequences_category,
    TEAM_RECORDS_SCREEN::transfers_category,    0x78787878u,
};

class FUZZ_SCREEN : public TEAM_RECORDS_SCREEN
{
public:
    using TEAM_RECORDS_SCREEN::TEAM_RECORDS_SCREEN;
    void set_season_across_years(bool across) { season_across_years = across; }
};

int32_t count_items(const TEAM_RECORDS_PANEL &panel)
{
    MENU_ITEM_REF source;
    if (POPUP_BUTTON *popup = panel.get_view_popup())
        popup->get_menu_source(source);
    return source ? source->count_items() : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 16384)
        return 0;
    fuzz::build_small_world(database, true);
    DATABASE_TABLE *clubs = database.get_table(table_ids::clubs);
    TEAM *side = nullptr;
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(100 + i);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        side = side ? side : team;
    }
    database.get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Final"), 1));
    register_toolkit_classes();
    register_widget_classes();

    const uint32_t page = pages[(data[0] & 0x0F) % (sizeof(pages) / sizeof(pages[0]))];
    const int32_t reader = (data[0] >> 5) & 3;
    QVOS_MSG reply;
    reply.write_bytes(data + 1, int32_t(size - 1));
    reply.seek(0);
    if (reader == 3) {
        SELECT_SCREEN_INFO request;
        request.screen_id = TEAM_RECORDS_SCREEN::screen_id;
        request.request_code = TEAM_RECORDS_SCREEN::data_request;
        TEAM_RECORDS_SCREEN::server_receive(reply, request);
        return 0;
    }

    auto screen = std::make_unique<FUZZ_SCREEN>(side);
    screen->set_season_across_years((data[0] & 0x10) != 0);
    PROPERTY_LIST holder(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(SCREEN::panels_id));
    auto *pages_box = dynamic_cast<CONTAINER *>(screen->create_child(GROUP_BOX::class_code, &holder));
    auto *panel = new TEAM_RECORDS_PANEL;
    panel->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(page));
    if (pages_box)
        pages_box->add_child(panel, true, -1);
    else
        screen->add_child(panel, true, -1);
    screen->send_init();

    if (reader == 2) {
        screen->read_data(TEAM_RECORDS_SCREEN::competitions_reply, reply);
        fuzz::check(screen->get_competitions().get_count() <= TEAM_RECORDS_SCREEN::max_competitions,
                    "no more competitions than the count allows");
        return 0;
    }
    int32_t items = 0;
    for (int32_t pass = 0; pass < 2; ++pass) {
        reply.seek(0);
        if (reader == 1)
            screen->read_data(TEAM_RECORDS_SCREEN::data_reply, reply);
        else
            panel->read_data(reply, *screen);
        if (pass == 0)
            items = count_items(*panel);
        else
            fuzz::check(count_items(*panel) == items, "the popup is filled once");
        if (page == TEAM_RECORDS_SCREEN::records_category)
            fuzz::check(panel->get_records_table()->count_data_rows() <= 32, "no more rows than records");
        if (GROUP_BOX *honours = panel->get_honours_list())
            fuzz::check(honours->count_children() <= 3 * int32_t(size), "a row for each place at most");
    }
    return 0;
}
