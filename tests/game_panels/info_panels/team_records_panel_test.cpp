// The pages of a team's history over a game the headless driver made of the tiny world:
// the honours list, the league and cup histories, the records, the landmarks and a record
// season by season, read from the bytes the game side writes or a test writes by hand,
// and the popup the screen fills on a page's first reply.
#include "club_side.h"
#include "open_test_rules.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_panels/info_panels/team_records_panel.h"
#include "game_screens/team_records_screen.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/team_container_history.h"
#include "managers/tcr_records.h"
#include "screen_framework/widget_xml_parser.h"
#include "tools/headless/headless_game.h"
#include "widgets/boxes.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"
#include "widgets/scrolling_box.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using screen_codes = TEAM_RECORDS_SCREEN;

// "(none)" stands for a widget that is missing or has no text property, so a test can tell that
// apart from a text that is there but empty, such as the description of an unknown landmark.
std::string text_of_widget(const WIDGET *widget)
{
    TYPED_VALUE value;
    return widget && widget->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

// Data rows count from 0; row -1 is the heading row, as the league test reads it.
std::string cell_text(const TABLE &table, int32_t column, int32_t row)
{
    return text_of_widget(table.get_cell(column, row));
}

std::string title_of(const TEAM_RECORDS_PANEL &panel)
{
    // The const is cast away for the lookup alone. A child of another class gives null from the
    // cast and so ends as "(none)".
    auto *box = dynamic_cast<TITLED_BOX *>(const_cast<TEAM_RECORDS_PANEL &>(panel).find_child(TEAM_RECORDS_PANEL::title_box_id));
    TYPED_VALUE value;
    return box && box->get_property(TITLED_BOX::title_key, value) ? text_of(value.get_string()) : "(none)";
}

// An empty list means either that the panel has no popup or that the popup handed over no source,
// which is why the loop tests source before it asks for a count.
std::vector<std::string> popup_items(const TEAM_RECORDS_PANEL &panel)
{
    std::vector<std::string> items;
    MENU_ITEM_REF source;
    if (POPUP_BUTTON *popup = panel.get_view_popup())
        popup->get_menu_source(source);
    for (int32_t i = 0; source && i < source->count_items(); ++i)
        items.push_back(text_of(source->get_item(i)->get_text()));
    return items;
}

// The screen with the season flag a data reply would have set.
class RECORDS_SCREEN : public TEAM_RECORDS_SCREEN
{
public:
    using TEAM_RECORDS_SCREEN::TEAM_RECORDS_SCREEN;
    // Must be called before the reply is delivered, since read_data gets the screen as an argument
    // and builds the season labels then.
    void set_season_across_years(bool across) { season_across_years = across; }
};

// The game is made once for the whole suite and shared, while the screen is new for each test. A
// test that changed the world or the side would be felt by those that run after it.
class TeamRecordsPanel : public testing::Test
{
protected:
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, first_club_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test uses a side that was
        // never made, and each one reports the driver's reason. TearDown still runs, and resetting
        // an empty screen pointer does no harm.
        ASSERT_TRUE(made) << driver->get_failure();
        register_toolkit_classes();
        register_widget_classes();
        screen = std::make_unique<RECORDS_SCREEN>(side);
        screen->make_current();
        screen->send_init();
    }
    void TearDown() override
    {
        screen.reset();
        // SetUp made this test's screen the current one, so that is undone as well before the next
        // test starts.
        SCREEN::make_no_screen_current();
    }


    // The page code becomes the widget's id before the panel joins the screen. The same codes
    // choose the page in write_data, so a test passes one code to both. The panel is handed to the
    // screen, and the tests never delete it.
    TEAM_RECORDS_PANEL *add_page(uint32_t page)
    {
        auto *panel = new TEAM_RECORDS_PANEL;
        panel->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(page));
        screen->add_child(panel, true, -1);
        return panel;
    }
    void deliver(TEAM_RECORDS_PANEL &panel, QVOS_MSG &reply)
    {
        // A reply that was just written stands at its end. Going back to the start lets the panel
        // read it, and lets a test deliver the same reply twice.
        reply.seek(0);
        panel.read_data(reply, *screen);
    }
    // Two of the world's competitions, for the hand-written replies.
    static ACTUAL_COMP *comp(int32_t n)
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        // found goes up only for records that passed the checks before it, so inactive ones use up
        // no number. For n = 1 the first active competition compares 0 with 1 and the second
        // compares 1 with 1 and is returned. With too few of them the result is null, which the
        // tests assert against.
        for (int32_t i = 0, found = 0; i < comps->get_count(); ++i)
            if (auto *c = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); c && c->is_active(true) && found++ == n)
                return c;
        return nullptr;
    }
    static void write_years(QVOS_MSG &reply, const std::vector<int16_t> &years)
    {
        // The count goes first, so an empty list is a single 0 and still holds its place among a
        // competition's three lists.
        reply.write_short(int16_t(years.size()));
        for (const int16_t year : years)
            reply.write_short(year);
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    // A plain pointer set along with the world by the suite's set-up; nothing here deletes it.
    static TEAM *side;
    std::unique_ptr<RECORDS_SCREEN> screen;
};

std::unique_ptr<TINY_WORLD> TeamRecordsPanel::world;
std::unique_ptr<HEADLESS_GAME> TeamRecordsPanel::driver;
bool TeamRecordsPanel::made = false;
TEAM *TeamRecordsPanel::side = nullptr;

} // namespace

TEST_F(TeamRecordsPanel, HonoursListAPlaceARowAndNameEachCompetitionOnce)
{
    ACTUAL_COMP *first = comp(0);
    ACTUAL_COMP *second = comp(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    TEAM_RECORDS_PANEL *panel = add_page(screen_codes::competitions_category);
    QVOS_MSG reply;
    reply.write_long(screen_codes::honours_entry);
    get_database()->write_comp_reference(first, reply);
    // Each competition is followed by three lists in a fixed order: winner, runner up, third.
    // Empty lists give no row, so the first competition makes two rows and the second makes one,
    // three in all.
    write_years(reply, {1998, 2001});
    write_years(reply, {2000});
    write_years(reply, {});
    get_database()->write_comp_reference(second, reply);
    write_years(reply, {});
    write_years(reply, {});
    write_years(reply, {1999});
    deliver(*panel, reply);

    EXPECT_EQ(title_of(*panel), "Honours");
    EXPECT_TRUE(panel->get_honours_scroller()->is_shown());
    EXPECT_FALSE(panel->get_records_table()->is_shown());
    EXPECT_FALSE(panel->get_league_table()->is_shown());
    GROUP_BOX *list = panel->get_honours_list();
    ASSERT_EQ(list->count_children(), 3);
    // The null marks a row whose competition was already named by the row above. The second
    // competition's first row is its third place, so that row carries the name.
    const struct { const STRING_CLIENT *comp; const char *place; const char *years; } rows[] = {
        {first, "Winner", "1998, 2001"}, {nullptr, "Runner Up", "2000"}, {second, "Third Placed", "1999"}};
    for (int32_t i = 0; i < 3; ++i) {
        auto *row = dynamic_cast<CONTAINER *>(list->get_child(i));
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->count_children(), 3);
        auto *button = dynamic_cast<COMP_BUTTON *>(row->get_child(0));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->get_object(), rows[i].comp) << i;
        EXPECT_EQ(text_of_widget(row->get_child(1)), rows[i].place);
        EXPECT_EQ(text_of_widget(row->get_child(2)), rows[i].years);
    }

    // A side that never placed shows the title over an empty list; the old rows go.
    QVOS_MSG none;
    // The entry alone, with no competition after it, is a complete reply; the title comes from the
    // entry.
    none.write_long(screen_codes::honours_entry);
    deliver(*panel, none);
    EXPECT_EQ(title_of(*panel), "Honours");
    EXPECT_EQ(list->count_children(), 0);
}

TEST_F(TeamRecordsPanel, LeagueHistoryLabelsTheSeasonByTheFlagAndHeadsItsColumnsOnce)
{
    ACTUAL_COMP *league = comp(0);
    ASSERT_NE(league, nullptr);
    TC_LEAGUE_HISTORY line;
    line.comp = league;
    line.season_year = 1998;
    // Positions count from 0, so 2 reads as "3rd" below.
    line.position = 2;
    line.table_row.record = side;
    line.table_row.played = 30;
    line.table_row.won = 15;
    line.table_row.drawn = 5;
    line.table_row.lost = 10;
    line.table_row.goals_for = 40;
    line.table_row.goals_against = 52;
    line.table_row.points = 50;
    TEAM_RECORDS_PANEL *panel = add_page(screen_codes::competitions_category);
    // The second pass goes to the same panel, so it also proves that a new reply replaces the old
    // row and heading instead of adding to them.
    for (const bool across : {true, false}) {
        screen->set_season_across_years(across);
        QVOS_MSG reply;
        reply.write_long(screen_codes::domestic_leagues_entry);
        ASSERT_TRUE(line.pack(reply));
        deliver(*panel, reply);
        EXPECT_EQ(title_of(*panel), "Domestic Leagues");
        TABLE &table = *panel->get_league_table();
        EXPECT_TRUE(table.is_shown());
        EXPECT_FALSE(panel->get_honours_scroller()->is_shown());
        ASSERT_EQ(table.count_data_rows(), 1);
        EXPECT_EQ(cell_text(table, 0, 0), across ? "1998/99" : "1998");
        std::vector<std::string> numbers;
        // Column 2 holds the division's button and is checked on its own. The other nine run from
        // position to points, with the goal difference worked out as 40 - 52 = -12 in column 9.
        for (int32_t column = 1; column <= 10; ++column)
            if (column != 2)
                numbers.push_back(cell_text(table, column, 0));
        EXPECT_EQ(numbers, (std::vector<std::string>{"3rd", "30", "15", "5", "10", "40", "52", "-12", "50"}));
        auto *division = dynamic_cast<COMP_BUTTON *>(table.get_cell(2, 0));
        ASSERT_NE(division, nullptr);
        EXPECT_EQ(division->get_object(), league);
        EXPECT_EQ(table.count_rows() - table.count_data_rows(), 1) << "one heading row";
        EXPECT_EQ(cell_text(table, 9, -1), "G.D.");
    }
}

TEST_F(TeamRecordsPanel, ACompetitionThatIsMissingOrNotActiveGetsOnlyItsEntryAndATitle)
{
    const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
    int32_t inactive = -1;
    for (int32_t i = 0; i < comps->get_count() && inactive < 0; ++i)
        if (auto *c = dynamic_cast<COMP *>(comps->get_record(i)); c && !c->is_active(true))
            inactive = i;
    // One index just past the last record and one below the first; an inactive competition joins
    // them only if the world has one.
    std::vector<int32_t> entries = {comps->get_count(), -3};
    if (inactive >= 0)
        entries.push_back(inactive);
    TEAM_RECORDS_PANEL *panel = add_page(screen_codes::competitions_category);
    for (const int32_t entry : entries) {
        QVOS_MSG reply;
        EXPECT_FALSE(TEAM_RECORDS_PANEL::write_data(side, screen_codes::competitions_category, entry, reply)) << entry;
        // The return value does not tell whether anything was written: false comes with these four
        // bytes, while the unknown page below returns true with none.
        EXPECT_EQ(reply.get_length(), 4) << "the entry alone";
        deliver(*panel, reply);
        // If no inactive competition was found, inactive is still -1, which matches neither entry,
        // so the title is checked for both.
        if (entry != inactive) {
            EXPECT_EQ(title_of(*panel), "");
        }
        EXPECT_EQ(panel->get_records_table()->count_data_rows(), 0);
    }
    // A page of no kind writes nothing and is still answered.
    QVOS_MSG other;
    EXPECT_TRUE(TEAM_RECORDS_PANEL::write_data(side, 0x78787878u, 0, other));
    EXPECT_EQ(other.get_length(), 0);
}

TEST_F(TeamRecordsPanel, TheGameSidesRecordsReadAsTheirThirtyTwoRowsAndThePopupIsFilledOnce)
{
    TEAM_RECORDS_PANEL *panel = add_page(screen_codes::records_category);
    QVOS_MSG reply;
    // Entry 1 is the second choice in the popup, after "Modern Day", hence the title "This
    // Season".
    ASSERT_TRUE(TEAM_RECORDS_PANEL::write_data(side, screen_codes::records_category, 1, reply));
    deliver(*panel, reply);
    EXPECT_EQ(title_of(*panel), "This Season");
    TABLE &table = *panel->get_records_table();
    ASSERT_EQ(table.count_data_rows(), 32);
    EXPECT_EQ(cell_text(table, 0, 0), "Highest League Position");
    EXPECT_EQ(cell_text(table, 0, 31), "Fans Player Of The Year");
    EXPECT_EQ(cell_text(table, 1, 6), "-") << "no biggest win yet";
    EXPECT_EQ(popup_items(*panel), (std::vector<std::string>{"Modern Day", "This Season"}));
    deliver(*panel, reply);
    EXPECT_EQ(popup_items(*panel).size(), 2u) << "the popup is asked for once";

    // Landmarks offer no choices: the popup hides and stays hidden.
    TEAM_RECORDS_PANEL *landmarks = add_page(screen_codes::landmarks_category);
    QVOS_MSG history;
    ASSERT_TRUE(TEAM_RECORDS_PANEL::write_data(side, screen_codes::landmarks_category, 0, history));
    deliver(*landmarks, history);
    EXPECT_EQ(title_of(*landmarks), "Landmarks");
    EXPECT_FALSE(landmarks->get_view_popup()->is_shown());
}

TEST_F(TeamRecordsPanel, ALandmarkOfAnUnknownKindHasNoDescription)
{
    TEAM_CONTAINER_HISTORY promoted;
    promoted.date.set_date_and_time(0, 1, 5, 2001, 0);
    promoted.kind = TEAM_CONTAINER_HISTORY::promotion;
    promoted.comp = comp(0);
    // The copy keeps the date and the competition, so the kind is the only difference between the
    // rows and their date cells must be equal.
    TEAM_CONTAINER_HISTORY unknown = promoted;
    unknown.kind = 77;
    QVOS_MSG reply;
    // Landmarks are packed one after the other with no entry or count before them.
    ASSERT_TRUE(promoted.pack(reply));
    ASSERT_TRUE(unknown.pack(reply));
    TEAM_RECORDS_PANEL *panel = add_page(screen_codes::landmarks_category);
    deliver(*panel, reply);
    TABLE &table = *panel->get_records_table();
    ASSERT_EQ(table.count_data_rows(), 2);
    // Only the fixed words are looked for, as the rest depends on the world's data.
    EXPECT_NE(cell_text(table, 1, 0).find("Promotion from "), std::string::npos) << cell_text(table, 1, 0);
    EXPECT_EQ(cell_text(table, 0, 0), cell_text(table, 0, 1));
    EXPECT_EQ(cell_text(table, 1, 1), "");
}

TEST_F(TeamRecordsPanel, ASeasonBySeasonPageShowsARowAYearAndStopsAtYearZero)
{
    TCR_RECORDS records;
    records.highest_attendance = 31250;
    QVOS_MSG reply;
    // The page opens with one byte for the kind of record, and the same 3 is given to pack so that
    // each season holds only what that kind needs. Here it selects the highest attendance.
    reply.write_char(3);
    for (const int16_t year : {2002, 2001}) {
        reply.write_short(year);
        records.pack(reply, 3);
    }
    // Year 0 ends the list. The season 2000 written behind it must not be read, which leaves two
    // rows of the three packed.
    reply.write_short(0);
    reply.write_short(2000);
    records.pack(reply, 3);
    TEAM_RECORDS_PANEL *panel = add_page(screen_codes::attendances_category);
    deliver(*panel, reply);
    EXPECT_EQ(title_of(*panel), "Highest Attendance");
    TABLE &table = *panel->get_records_table();
    ASSERT_EQ(table.count_data_rows(), 2);
    EXPECT_EQ(cell_text(table, 0, 0), "2002");
    EXPECT_EQ(cell_text(table, 0, 1), "2001");
    // A set record must not read as the dash of an empty one; the number's format is left open.
    EXPECT_NE(cell_text(table, 1, 0), "-");

    // The game side's history of this season ends with its 0 too.
    QVOS_MSG written;
    ASSERT_TRUE(TEAM_RECORDS_PANEL::write_data(side, screen_codes::attendances_category, 3, written));
    deliver(*panel, written);
    EXPECT_GE(table.count_data_rows(), 1);
    // The reader must take the closing 0 as well, or the reply would not be at its end.
    EXPECT_TRUE(written.at_end());
}
