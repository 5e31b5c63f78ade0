// A team's history screen in a window on SDL's offscreen driver, over a game the headless
// driver made of the tiny world and played a few days, the club's history given a title,
// a league place, a cup run and a past season's records: the first request and every
// later one go through the game's screen server and come back as the screen's replies.
// The records page shows first; the competitions page lists its entries once the
// competitions have come, each of its requests answered by the list before the data; a
// national side's screen offers what a nation keeps; a page chosen before the screen is
// ready asks nothing; the history builds the screen again as it was left.
#include "club_side.h"
#include "offscreen_window.h"
#include "open_test_rules.h"
#include "png_writer.h"
#include "staged_screen.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "foundation/typed_value.h"
#include "game/screen_factory.h"
#include "game/widget_classes.h"
#include "kernel/kernel.h"
#include "game_panels/info_panels/team_records_panel.h"
#include "game_screens/team_records_screen.h"
#include "managers/awards/history_file_desc.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/tcr_record_state.h"
#include "managers/team_container_history.h"
#include "managers/team_container_record_manager.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen_server.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "tools/headless/headless_game.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/multi_box.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

#include "game_screen_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using records = TEAM_RECORDS_SCREEN;

// The screen as the window shows it, noting each request it sends and each reply it
// reads.
class WATCHED_SCREEN : public TEAM_RECORDS_SCREEN
{
public:
    using TEAM_RECORDS_SCREEN::TEAM_RECORDS_SCREEN;
    bool send_message(MESSAGE &message, uint8_t target) override
    {
        requests.emplace_back(get_category(), get_entry(get_category()));
        return TEAM_RECORDS_SCREEN::send_message(message, target);
    }
    void read_data(int32_t code, MESSAGE &message) override
    {
        replies.push_back(code);
        TEAM_RECORDS_SCREEN::read_data(code, message);
    }
    std::vector<std::pair<uint32_t, int32_t>> requests;
    std::vector<int32_t> replies;
};

std::vector<std::string> menu_texts(const MENU_ITEM_SOURCE *source, bool shown_only)
{
    std::vector<std::string> texts;
    for (int32_t i = 0; source && i < source->count_items(); ++i)
        if (const MENU_ITEM *item = source->get_item(i); item && !(shown_only && item->get_bool(MENU_ITEM::hidden_key)))
            texts.push_back(text_of(item->get_text()));
    return texts;
}

std::vector<std::string> popup_texts(POPUP_BUTTON *popup)
{
    MENU_ITEM_REF source;
    if (popup)
        popup->get_menu_source(source);
    return menu_texts(source.get(), false);
}

std::string text_of_cell_or_none(const TABLE &table, int32_t column, int32_t row)
{
    TYPED_VALUE value;
    const WIDGET *cell = table.get_cell(column, row);
    return cell && cell->get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

TEAM_RECORDS_PANEL *page(CONTAINER &screen, uint32_t id)
{
    return dynamic_cast<TEAM_RECORDS_PANEL *>(screen.find_child(id));
}

class TeamRecordsScreen : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(3);
        if (made)
            made = give_history();
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    // A league of the nation, else the running competition.
    static ACTUAL_COMP *a_league(const NATION *nation)
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        for (int32_t i = 0; i < comps->get_count(); ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
                comp && comp->get_nation() == nation && comp->get_type_code() == comp_types::top_league)
                return comp;
        return running_competition();
    }
    // Last season's title and final place, a cup run and that season's records.
    static bool give_history()
    {
        TEAM_CONTAINER_RECORD_MANAGER *manager = get_team_container_record_manager();
        TEAM_CONTAINER *club = side->get_owner();
        ACTUAL_COMP *league = a_league(side->get_nation());
        if (!manager || !club || !club->record_state || !league)
            return false;
        manager->process_league_win(side, league);
        TC_LEAGUE_HISTORY place;
        place.comp = league;
        place.season_year = 2001;
        place.position = 0;
        place.table_row.record = side;
        place.table_row.played = 18;
        place.table_row.won = 12;
        place.table_row.drawn = 4;
        place.table_row.lost = 2;
        place.table_row.goals_for = 35;
        place.table_row.goals_against = 14;
        place.table_row.points = 40;
        manager->get_league_history_desc()->append_entry(club->record_state->league_history_slot, place);
        TCR_RECORDS_HISTORY season;
        season.season_year = 2001;
        season.records.highest_attendance = 18250;
        manager->get_records_history_desc()->append_entry(club->record_state->records_history_slot, season);
        return true;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> TeamRecordsScreen::world;
std::unique_ptr<HEADLESS_GAME> TeamRecordsScreen::driver;
bool TeamRecordsScreen::made = false;
TEAM *TeamRecordsScreen::side = nullptr;

} // namespace

TEST_F(TeamRecordsScreen, AClubsHistoryComesPageByPageThroughTheScreenServer)
{
    // The kernel carries the window's requests to the game's own screens and the replies back.
    GAME_SCREEN_WINDOW game_window(true, 1024, 768);
    ASSERT_NE(game_window.offscreen.window, nullptr);
    ASSERT_NE(game_window.kernel, nullptr);
    ASSERT_NE(game_window.server, nullptr);
    OFFSCREEN_WINDOW &offscreen = game_window.offscreen;
    STAGED_SCREEN *first = game_window.first;
    const auto settle = [&] { game_window.settle(4); };
    settle();
    auto *screen = new WATCHED_SCREEN(side);
    first->goto_screen(screen);
    settle();
    ASSERT_EQ(SCREEN::get_current_screen(), screen);

    // The records page first, asked for once the screen was built.
    ASSERT_TRUE(screen->is_ready());
    ASSERT_FALSE(screen->requests.empty());
    EXPECT_EQ(screen->requests.front(), std::make_pair(records::records_category, 0));
    EXPECT_EQ(screen->replies, std::vector<int32_t>{records::data_reply});
    TEAM_RECORDS_PANEL *club_records = page(*screen, records::records_category);
    ASSERT_NE(club_records, nullptr);
    EXPECT_TRUE(club_records->is_shown());
    EXPECT_EQ(club_records->get_records_table()->count_data_rows(), 32);
    EXPECT_EQ(popup_texts(club_records->get_view_popup()), (std::vector<std::string>{"Modern Day", "This Season"}));
    EXPECT_TRUE(write_png(offscreen.temp.path / "team_records.png", *offscreen.window));

    // The competitions page chosen in the pages' popup: the list of competitions comes
    // before the page's data, and the popup offers them after its own two entries.
    auto *pages = dynamic_cast<MULTI_BOX *>(screen->find_child(SCREEN::panels_id));
    ASSERT_NE(pages, nullptr);
    auto *chooser = dynamic_cast<POPUP_BUTTON *>(pages->get_bottom_control());
    ASSERT_NE(chooser, nullptr);
    screen->replies.clear();
    chooser->select_by_id(records::competitions_category, false, true);
    settle();
    EXPECT_EQ(screen->get_category(), records::competitions_category);
    EXPECT_EQ(screen->requests.back(), std::make_pair(records::competitions_category, records::honours_entry));
    EXPECT_EQ(screen->replies, (std::vector<int32_t>{records::competitions_reply, records::data_reply}));
    TEAM_RECORDS_PANEL *histories = page(*screen, records::competitions_category);
    ASSERT_NE(histories, nullptr);
    const std::vector<std::string> offered = popup_texts(histories->get_view_popup());
    ASSERT_GE(offered.size(), 3u) << "the club's league is among its competitions";
    EXPECT_EQ(offered[0], "Honours");
    EXPECT_EQ(offered[1], "Domestic Leagues");
    EXPECT_EQ(int32_t(offered.size()) - 2, screen->get_competitions().get_count());

    // Its league history, chosen in the page's popup, whose menu delivers the entry's
    // action: the list comes again before the data.
    screen->replies.clear();
    ACTION_EVENT chosen(records::competition_view_action);
    chosen.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(records::domestic_leagues_entry));
    histories->get_view_popup()->route_event_to_target(chosen);
    settle();
    EXPECT_EQ(histories->get_view_popup()->get_selection(), uint32_t(records::domestic_leagues_entry));
    EXPECT_EQ(screen->requests.back(), std::make_pair(records::competitions_category, records::domestic_leagues_entry));
    EXPECT_EQ(screen->replies, (std::vector<int32_t>{records::competitions_reply, records::data_reply}));
    TABLE *leagues = histories->get_league_table();
    ASSERT_TRUE(leagues->is_shown());
    ASSERT_GE(leagues->count_data_rows(), 1);
    EXPECT_EQ(text_of_cell_or_none(*leagues, 1, 0), "1st");
    EXPECT_TRUE(write_png(offscreen.temp.path / "team_records_leagues.png", *offscreen.window));

    // The history keeps the page and every entry.
    QVOS_MSG saved;
    screen->write_request(saved);
    saved.seek(0);
    auto *again = reinterpret_cast<TEAM_RECORDS_SCREEN *>(create_screen(records::screen_id, 2, &saved, nullptr));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_team(), side);
    EXPECT_EQ(again->get_category(), records::competitions_category);
    for (const uint32_t category : {records::competitions_category, records::records_category,
                                    records::positions_category, records::players_category})
        EXPECT_EQ(again->get_entry(category), screen->get_entry(category)) << category;
    EXPECT_EQ(again->get_entry(records::competitions_category), records::domestic_leagues_entry);
    delete again;
}

TEST_F(TeamRecordsScreen, ANationalSideIsOfferedWhatANationKeeps)
{
    TEAM_BASE *national = nullptr;
    const DATABASE_TABLE *nations = get_database()->get_table(table_ids::nations);
    for (int32_t i = 0; i < nations->get_count() && !national; ++i)
        if (auto *nation = dynamic_cast<NATION *>(nations->get_record(i)))
            national = nation->get_team(0);
    ASSERT_NE(national, nullptr);
    ASSERT_TRUE(national->is_national());
    // The program's folders, as a window would have them.
    OFFSCREEN_WINDOW folders;
    scan_base_folders();
    WATCHED_SCREEN screen(national);
    screen.make_current();
    screen.rebuild();
    auto *pages = dynamic_cast<MULTI_BOX *>(screen.find_child(SCREEN::panels_id));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(menu_texts(pages->get_menu(), true),
              (std::vector<std::string>{"Honours and Histories", "Club Records", "Attendances", "Results", "Sequences",
                                        "Players"}));
    POPUP_BUTTON popup;
    EXPECT_TRUE(screen.fill_entry_popup(records::competitions_category, popup));
    EXPECT_EQ(popup_texts(&popup), std::vector<std::string>{"Honours"});
    popup.clear_items();
    EXPECT_TRUE(screen.fill_entry_popup(records::players_category, popup));
    const std::vector<std::string> players = popup_texts(&popup);
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(players.back(), "Most Capped Player");
    EXPECT_EQ(players.size(), 9u) << "no league records, none for club apps or goals";
    popup.clear_items();
    EXPECT_TRUE(screen.fill_entry_popup(records::results_category, popup));
    EXPECT_EQ(popup_texts(&popup), (std::vector<std::string>{"Biggest Win", "Biggest Defeat", "Highest Scoring Game"}));
    popup.clear_items();
    EXPECT_FALSE(screen.fill_entry_popup(records::landmarks_category, popup));
    EXPECT_TRUE(popup_texts(&popup).empty());
    SCREEN::make_no_screen_current();
    SCREEN::delete_global_panels();
}

TEST_F(TeamRecordsScreen, APageChosenBeforeTheScreenIsReadyChangesNothing)
{
    WATCHED_SCREEN screen(side);
    screen.set_category(records::competitions_category);
    EXPECT_FALSE(screen.is_ready());
    EXPECT_EQ(screen.get_category(), records::records_category);
    EXPECT_TRUE(screen.requests.empty());

    // A data reply for a page the screen lacks is dropped; so is one cut short.
    QVOS_MSG reply;
    reply.write_char(1);
    reply.write_unsigned_long(records::records_category);
    reply.seek(0);
    screen.read_data(records::data_reply, reply);
    EXPECT_FALSE(screen.is_season_across_years()) << "no pages: nothing read";
}
