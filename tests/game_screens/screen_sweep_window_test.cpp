// The screens a new manager meets in his first hour, each opened in a window on SDL's
// offscreen driver at 800 by 600 and at 1024 by 768 over a game the headless driver made
// of the tiny world, the bars showing the game's date: the opening screen, the new game's
// nations and its form for a new manager (his date of birth among its boxes), his club's
// status, squad, finances and fixtures, tactics, a player's three pages, the news,
// today's fixtures and his club's competition, and two of their dialogs: the form's
// calendar and the tactics' "Confirm Changes?". Every caption and text fits its box and
// none runs out of what its containers show, nor does a table or a scrolling box, whose
// rows may run on below but never out at the side; one too long for its box ends in an
// ellipsis and has a hint; every label reads at 4.5:1 or more against the ground drawn
// behind it; no two sibling texts are drawn over each other; nothing is reported while a
// screen opens. Each screen's picture is kept in the build folder's "screen_sweep".
#include "club_side.h"
#include "game_screen_window.h"
#include "png_writer.h"
#include "report_capture.h"
#include "screen_sweep_checks.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game/screen_factory.h"
#include "game_screens/add_manager_screen.h"
#include "game_screens/comp_screen.h"
#include "game_screens/game_status_screen.h"
#include "game_screens/global_screen.h"
#include "game_screens/match_screen.h"
#include "game_screens/news_screen.h"
#include "game_screens/person_screen.h"
#include "game_screens/setup_screen.h"
#include "game_screens/start_new_game_screen.h"
#include "game_screens/tactic_screen.h"
#include "game_screens/team_screen.h"
#include "game_screens/todays_fixtures_screen.h"
#include "managers/client_records/client_human.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "managers/human_non_players.h"
#include "match/ts_tactics_details.h"
#include "platform/control.h"
#include "screen_framework/screen_settings.h"
#include "screen_framework/widget_xml_parser.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"
#include "widgets/modal_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The open test rules, with the test association's leagues named in two levels as a real
// association's are, so that the new-game screen lists the nation with its depths. The
// world's records of the two ids stand for them: the tiny world's English and American
// top leagues, which no rule group of this game runs.
RULE_GROUP_SETTINGS *settings_with_league_levels()
{
    RULE_GROUP_SETTINGS *settings = open_test_rules::get_settings();
    settings->add_league_id(world_ids::english_top_division);
    settings->add_league_id(world_ids::united_states_league);
    return settings;
}

const DYNLIB::ENTRY_POINT rules_with_league_levels[] = {
    {"tst_get_settings", open_test_rules::entry(settings_with_league_levels)},
    {"tst_setup_transfer_rules", open_test_rules::entry(open_test_rules::setup_transfer_rules)},
    {"tst_setup_comps", open_test_rules::entry(open_test_rules::setup_comps)},
    {"tst_get_minimum_division_teams", open_test_rules::entry(open_test_rules::get_minimum_division_teams)},
};

class ScreenSweep : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        made = make_tiny_managed_game(world, driver, side, first_club_side, rules_with_league_levels) &&
               driver->continue_days(1);
        match_filed = made && file_next_match();
    }
    // A match of the side three days on against another first team of its nation, in its
    // running competition. The side's nation is not modelled by this game, so the match is
    // filed in the calendar of the worldwide club rule group, which every club's fixtures
    // are looked for in: the club screen's squad strip then marks the bench the match
    // names apart from the men it leaves out, as it does in a season.
    static bool file_next_match()
    {
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        TEAM *other = nullptr;
        for (int32_t i = 0; !other && i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
                team && team != side && !team->is_national() && team->get_kind() == TEAM_BASE::first_team &&
                team->get_nation() == side->get_nation())
                other = team;
        const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
        const RULE_GROUP *worldwide = groups ? groups->find_by_kind(rule_group_kinds::worldwide_club) : nullptr;
        auto *competition = dynamic_cast<ACTUAL_COMP *>(side->get_division());
        COMP_MANAGER *comps = get_comp_manager();
        if (!other || !worldwide || !competition || !comps)
            return false;
        const QV_SHORT_DATE day = QV_SHORT_DATE(get_database()->get_current_date()).add_days(3);
        DAY_LIST *calendar = comps->get_day_list(day, worldwide->get_fixture_group());
        if (!calendar)
            return false;
        auto *match = new FIXTURE;
        match->competition = competition;
        match->home_team = side;
        match->away_team = other;
        match->fixture_kind = 1;
        match->date.assign_short_date(day);
        // A three o'clock kick-off: the day's first quarter-hour slot is six o'clock.
        match->date.add_minutes(15 + (15 - 6) * 60);
        if (calendar->add(match) < 0) {
            delete match;
            return false;
        }
        // As the fixture list's own filing does: the game answers a fixture's details
        // only for the years a team's calendar holds.
        side->note_fixture_year(int16_t(day.get_year()));
        other->note_fixture_year(int16_t(day.get_year()));
        return true;
    }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        // The window's manager is Ann Lee at her club, as the game tells a window it knows.
        own.person = side->get_manager()->get_index();
        own.club_team = side;
        CLIENT_GAME_STATE &state = get_client_game_state();
        kept_human = state.own_human;
        state.own_human = &own;
        // The date the game's server tells its windows: the bars show the game's day. The
        // game is open from the first screen on, as it is to a window that joins it, and
        // not only once the status screen has told the window so.
        kept_date = state.game_date;
        kept_open = state.game_open;
        state.game_date = get_database()->get_current_date();
        state.game_open = true;
    }
    void TearDown() override
    {
        CLIENT_GAME_STATE &state = get_client_game_state();
        state.own_human = kept_human;
        state.game_date = kept_date;
        state.game_open = kept_open;
    }

    CLIENT_HUMAN own;
    CLIENT_HUMAN *kept_human = nullptr;
    QV_DATE kept_date;
    bool kept_open = false;

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static bool match_filed;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> ScreenSweep::world;
std::unique_ptr<HEADLESS_GAME> ScreenSweep::driver;
bool ScreenSweep::made = false;
bool ScreenSweep::match_filed = false;
TEAM *ScreenSweep::side = nullptr;

// One screen of the sweep: its name, its screen id, how it is opened from the window's
// first screen, and the sub-option (page) it is then turned to, or -1.
struct SWEPT_SCREEN
{
    const char *name;
    uint32_t screen_id;
    std::function<void(GLOBAL_SCREEN &)> open;
    int32_t page = -1;
    // What the opening changed in the game, put back once the screen is swept.
    std::function<void()> put_back = [] {};
    // What is then done on the screen, such as opening one of its dialogs, or nothing.
    std::function<void(SCREEN &)> then = nullptr;
};

// The human who manages the team.
HUMAN_NON_PLAYER *manager_of(const TEAM *team)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t i = 0; registry && team && i < registry->get_count(); ++i)
        if (HUMAN_NON_PLAYER *human = registry->get_human(i); human && human->get_club_team() == team)
            return human;
    return nullptr;
}

// The calendar of the add-manager form's date of birth.
void choose_date_of_birth(SCREEN &shown)
{
    ACTION_EVENT choose(ADD_MANAGER_SCREEN::birth_date_action);
    static_cast<GLOBAL_SCREEN &>(shown).handle_action(ADD_MANAGER_SCREEN::birth_date_action, choose);
}

// A team instruction changed and Confirm Changes pressed: the screen asks "Confirm
// Changes?".
void confirm_changed_tactics(SCREEN &shown)
{
    auto &tactics = static_cast<TACTIC_SCREEN &>(shown);
    TS_TACTICS_DETAILS *details = tactics.get_details();
    if (!details)
        return;
    details->push_undo();
    TEAM_TACTICS team;
    details->get_team_tactics(team);
    team.instructions ^= 0x2;
    details->set_team_tactics(team);
    EVENT confirm(ACTION_EVENT::action_type, 0);
    tactics.handle_action(TACTIC_SCREEN::actions::confirm, confirm);
}

void open_person(GLOBAL_SCREEN &from, const PLAYER *player)
{
    ACTION_EVENT link(GLOBAL_SCREEN::link_action);
    link.set_value(code("pers"), TYPED_VALUE::construct_long(player->get_index()));
    from.handle_action(GLOBAL_SCREEN::link_action, link);
}

// The screens of a new manager's first hour, of his club and of its competition.
std::vector<SWEPT_SCREEN> swept_screens(TEAM *own, PLAYER *player)
{
    // The tiny world's club plays in "Friendlies", which the game shows no screen of: the
    // competition screen says so.
    COMP *division = own ? own->get_division() : nullptr;
    // The form a new game opens for its first manager: the game side answers only a human
    // who is not yet in the game.
    const auto joining = [own](GLOBAL_SCREEN &from) {
        if (HUMAN_NON_PLAYER *human = manager_of(own))
            human->in_game = 0;
        from.goto_screen(new ADD_MANAGER_SCREEN);
    };
    const auto joined = [own] {
        if (HUMAN_NON_PLAYER *human = manager_of(own))
            human->in_game = 1;
    };
    return {
        {"opening", SETUP_SCREEN::screen_id, [](GLOBAL_SCREEN &from) { from.goto_screen(new SETUP_SCREEN); }},
        {"new_game", START_NEW_GAME_SCREEN::screen_id,
         [](GLOBAL_SCREEN &from) { from.goto_screen(new START_NEW_GAME_SCREEN); }},
        {"add_manager", ADD_MANAGER_SCREEN::screen_id, joining, -1, joined},
        {"add_manager_date_of_birth", ADD_MANAGER_SCREEN::screen_id, joining, -1, joined, choose_date_of_birth},
        {"status", GAME_STATUS_SCREEN::screen_id,
         [](GLOBAL_SCREEN &from) { from.goto_screen(new GAME_STATUS_SCREEN(0, 0)); }},
        {"club", TEAM_SCREEN::screen_id, [own](GLOBAL_SCREEN &from) { from.goto_screen(new TEAM_SCREEN(own, nullptr)); }},
        {"club_finances", TEAM_SCREEN::screen_id,
         [own](GLOBAL_SCREEN &from) { from.goto_screen(new TEAM_SCREEN(own, nullptr)); },
         int32_t(TEAM_SCREEN::finances_view)},
        {"club_fixtures", TEAM_SCREEN::screen_id,
         [own](GLOBAL_SCREEN &from) { from.goto_screen(new TEAM_SCREEN(own, nullptr)); },
         int32_t(TEAM_SCREEN::fixtures_view)},
        {"tactics", TACTIC_SCREEN::screen_id,
         [own](GLOBAL_SCREEN &from) { from.goto_screen(new TACTIC_SCREEN(own, 0, -1)); }},
        {"tactics_confirm_changes", TACTIC_SCREEN::screen_id,
         [own](GLOBAL_SCREEN &from) { from.goto_screen(new TACTIC_SCREEN(own, 0, -1)); }, -1, [] {},
         confirm_changed_tactics},
        {"person_profile", PERSON_SCREEN::screen_id, [player](GLOBAL_SCREEN &from) { open_person(from, player); }},
        {"person_information", PERSON_SCREEN::screen_id, [player](GLOBAL_SCREEN &from) { open_person(from, player); },
         int32_t(PERSON_SCREEN::information_page)},
        {"person_history", PERSON_SCREEN::screen_id, [player](GLOBAL_SCREEN &from) { open_person(from, player); },
         int32_t(PERSON_SCREEN::history_page)},
        {"news", NEWS_SCREEN::screen_id, [](GLOBAL_SCREEN &from) { from.goto_screen(new NEWS_SCREEN()); }},
        {"todays_fixtures", TODAYS_FIXTURES_SCREEN::screen_id,
         [](GLOBAL_SCREEN &from) { from.goto_screen(new TODAYS_FIXTURES_SCREEN()); }},
        {"competition", COMP_SCREEN::screen_id,
         [division](GLOBAL_SCREEN &from) { from.goto_screen(new COMP_SCREEN(division, nullptr, nullptr, nullptr)); }},
    };
}

} // namespace

TEST_F(ScreenSweep, TheFirstHoursScreensShowTheirTextsWholeAtBothWindowSizes)
{
    const std::vector<SWEPT_SCREEN> screens = swept_screens(side, side->get_players().get(0).get());
    ASSERT_TRUE(match_filed) << "the side has no next match: its squad strip would show no bench apart";
    const QV_SHORT_DATE today(get_database()->get_current_date());
    ASSERT_NE(get_comp_manager()->find_fixture(today, today.add_days(7), side, nullptr, nullptr, true), nullptr)
        << "the club screen looks for the side's next match where the game does";
    ASSERT_NE(side->get_division(), nullptr);
    const auto *division = dynamic_cast<const ACTUAL_COMP *>(side->get_division());
    ASSERT_TRUE(!division || division->is_hidden_from_screens() || !division->is_active(true))
        << "the club's division is a competition the game shows no screen of";
    const std::filesystem::path pictures = std::filesystem::current_path() / "screen_sweep";
    std::filesystem::create_directories(pictures);

    for (const auto &[width, height] : {std::pair<int16_t, int16_t>{800, 600}, {1024, 768}}) {
        for (const SWEPT_SCREEN &swept : screens) {
            const std::string name = std::string(swept.name) + "_" + std::to_string(width);
            SCOPED_TRACE(name);
            clear_captured_reports();
            GAME_SCREEN_WINDOW game_window(true, width, height);
            ASSERT_NE(game_window.offscreen.window, nullptr);
            auto *first = new GLOBAL_SCREEN(0);
            SCREEN::get_current_screen()->goto_screen(first);
            game_window.settle(4);
            swept.open(*first);
            game_window.settle(8);
            SCREEN *shown = SCREEN::get_current_screen();
            EXPECT_NE(shown, first) << "the screen did not open";
            if (shown == first) {
                game_window.offscreen.close();
                swept.put_back();
                continue;
            }
            if (swept.page >= 0) {
                ACTION_EVENT turn(GLOBAL_SCREEN::sub_option_action);
                turn.set_value(WIDGET::id_key, TYPED_VALUE::construct_long(swept.page));
                static_cast<GLOBAL_SCREEN *>(shown)->handle_action(GLOBAL_SCREEN::sub_option_action, turn);
                game_window.settle(8);
            }
            if (swept.then) {
                swept.then(*shown);
                game_window.settle(8);
                const auto *sheet = dynamic_cast<const MODAL_SHEET *>(shown->get_top_layer());
                EXPECT_TRUE(sheet && sheet->is_dark()) << "no dialog was opened over the screen";
            }
            EXPECT_TRUE(write_png(pictures / (name + ".png"), *game_window.offscreen.window));
            CONTAINER *root = shown->get_window_root();
            ASSERT_NE(root, nullptr);
            screen_sweep::expect_texts_read_whole(*root, *game_window.offscreen.window, width, height);
            for (const CAPTURED_REPORT &report : get_captured_reports()) {
                // Each window of the test takes the program's run folder away as it closes,
                // while the game made before them all keeps writing its year files there:
                // the program's one window lives as long as its game.
                if (report.body.find("Could not write fixtures file") != std::string::npos)
                    continue;
                ADD_FAILURE() << "reported while the screen opened: " << report.caption << ": " << report.body;
            }
            game_window.offscreen.close();
            swept.put_back();
        }
    }
}

// Every screen the factory knows is swept here or by a window of its own, or is named
// below with what keeps it out: a screen added to the factory fails until it is.
TEST(ScreenSweepCover, EveryRegisteredScreenIsSweptOrNamedAsLeftOut)
{
    std::set<uint32_t> swept;
    for (const SWEPT_SCREEN &screen : swept_screens(nullptr, nullptr))
        swept.insert(screen.screen_id);
    // Swept in a window of its own: the match screen watches the match tests' seeded
    // session, a world of its own that this binary's sweep cannot hold beside the game.
    swept.insert(MATCH_SCREEN::screen_id);
    // Opened by their own tests and left out of the sweep's checks.
    const std::set<uint32_t> left_out = {
        3, 9, 16, 17, 18, 19, 20, 23, 24, 26, 27, 29, 31, 34, 35, 36, 37, 38, 39, 40, 42, 43,
        44, 46, 47, 48, 49, 50, 51, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
    };
    for (uint32_t id = 0; id < 256; ++id) {
        const bool registered = create_screen(id, screen_factory_modes::ask, nullptr, nullptr) != 0;
        if (!registered) {
            EXPECT_FALSE(swept.count(id) || left_out.count(id)) << "screen " << id << " is not registered";
            continue;
        }
        EXPECT_TRUE(swept.count(id) || left_out.count(id)) << "screen " << id << " is neither swept nor named";
        EXPECT_FALSE(swept.count(id) && left_out.count(id)) << "screen " << id << " is swept and named as left out";
    }
}
