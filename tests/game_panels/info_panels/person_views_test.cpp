// The person panels of each view of the person screen, made in the order the screen makes
// them: unit cases for which panels a view gets, then a player and a manager of a game the
// headless driver made, shown in the offscreen window with each view's pictures written.
#include "offscreen_window.h"
#include "open_test_rules.h"
#include "png_writer.h"
#include "scoped_variable.h"
#include "temp_folder.h"
#include "text_helpers.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "competitions/player_stats.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/non_playing_data.h"
#include "database/persons/player.h"
#include "database/persons/player_ban.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/class_info.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/info_panels/contract_panels.h"
#include "game_panels/info_panels/non_player_profile_panel.h"
#include "game_panels/info_panels/non_player_records_panel.h"
#include "game_panels/info_panels/person_information_panels.h"
#include "game_panels/info_panels/person_views.h"
#include "game_panels/info_panels/player_advanced_stats_panel.h"
#include "game_panels/info_panels/player_availability_panel.h"
#include "game_panels/info_panels/player_happiness_panel.h"
#include "game_panels/info_panels/player_profile_panel.h"
#include "game_panels/info_panels/transfer_panels.h"
#include "game_screens/person_actions.h"
#include "managers/awards/staff_records.h"
#include "managers/awards/staff_records_summary.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/morale/player_happiness_info.h"
#include "news/player_description.h"
#include "platform/control.h"
#include "platform/dynlib.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "staged_screen.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"
#include "widgets/scroll_bar.h"
#include "widgets/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the panels of each person view from a real player and a real manager and checks their
// contents and their places in a window. SCREEN_DATA gathers the records of one person and points
// a set of panel values at them; PERSON_VIEW_SCREEN passes those values to the view builder and
// lays out what it made. The suite shares one small managed game, made once before its tests. A
// view is shown first, then the window is stepped, and only then are panels looked up, since each
// rebuild replaces them. A second test fills an information panel put together by hand, without
// the game's persons.
std::string text_of_child(CONTAINER &panel, uint32_t id)
{
    TYPED_VALUE value;
    WIDGET *child = panel.find_child(id);
    if (!child || !child->get_property(WIDGET::text_key, value))
        return "(none)";
    return text_of(value.get_string());
}

// Looks at direct children only and returns the first that fits, or null. A panel inside a group
// box is not found from the screen; the box has to be searched itself.
template <class T> T *find_of_kind(CONTAINER &parent)
{
    for (int32_t i = 0; i < parent.count_children(); ++i)
        if (auto *found = dynamic_cast<T *>(parent.get_child(i)))
            return found;
    return nullptr;
}

// Tries all direct children before going down into any container, so a match close to the parent
// wins over one deeper in an earlier child. The parent itself is not considered.
template <class T> T *find_in_tree(CONTAINER &parent)
{
    if (T *found = find_of_kind<T>(parent))
        return found;
    for (int32_t i = 0; i < parent.count_children(); ++i)
        if (auto *container = dynamic_cast<CONTAINER *>(parent.get_child(i)))
            if (T *found = find_in_tree<T>(*container))
                return found;
    return nullptr;
}

// What the person screen would hold of one person: the records it reads from its reply,
// filled here from the game itself.
struct SCREEN_DATA
{
    std::array<int8_t, 42> attributes{};
    std::array<int8_t, 12> staff_attributes{};
    POSITION_MASK positions;
    PS_CONTRACT contract;
    PS_INJURY_LIST injuries;
    PLAYER_BAN_LIST bans;
    UPCOMING_BAN_LIST upcoming;
    PERSON_ACTIONS actions;
    QV_SHORT_DATE birth;
    PS_TRANSFER_INFO transfer;
    PLAYER_HAPPINESS_INFO happiness;
    PLAYER_DESCRIPTION description;
    PLAYER_STATS stats[6];
    // All null until a player is filled in; the second test passes them on in that state.
    const PLAYER_STATS *stats_records[6] = {};
    STAFF_RECORDS_SUMMARY records;
    // Holds addresses of the members above. A filled object must therefore stay where it is: the
    // values in a copy would still point into the original.
    PERSON_PANEL_VALUES values;

    // Copies what the panels need out of the person and then stores the addresses of the copies in
    // values. Parts that do not apply are left at their defaults, so a manager keeps no player
    // attributes and a person without a main contract a blank contract. The viewer is used only
    // for a player's happiness.
    void fill(PERSON *person, const PERSON *viewer, const QV_SHORT_DATE &today)
    {
        values.is_player = PERSON::as_player(person) != nullptr;
        actions.person = person;
        actions.team = person->get_club_team();
        actions.has_transfer_details = true;
        birth = person->get_date_of_birth();
        if (const CONTRACT *main = person->get_main_contract()) {
            contract.kind = PS_CONTRACT::full_kind;
            contract.full_time = main->is_full_time() ? 1 : 0;
            contract.wage = main->weekly_wage;
            contract.start_date = main->get_start_date();
            contract.end_date = main->get_end_date();
            contract.squad_status = main->get_squad_status();
            contract.protected_flag = 1;
            contract.bonuses[0] = main->get_appearance_bonus();
            contract.bonuses[1] = main->get_goal_bonus();
        }
        // The difference of the years alone, without regard to the birthday: born in 1980 and seen
        // in 2002 gives 22. The clamp keeps the result within the unsigned byte it is stored in.
        contract.age = uint8_t(std::clamp(today.get_year() - birth.get_year(), 0, 255));
        values.actions = &actions;
        values.birth_date = &birth;
        values.transfer = &transfer;
        values.contract = &contract;
        if (PLAYER *player = PERSON::as_player(person)) {
            for (int32_t a = 0; a < 42; ++a) {
                const uint8_t value = player->get_attribute(a);
                // Values from 0 to 20 pass unchanged and anything larger becomes -1; 20 stays 20,
                // while 21 and 200 both turn into -1.
                attributes[size_t(a)] = value > 20 ? int8_t(-1) : int8_t(value);
            }
            // Without playing data the position mask stays as constructed, but its address is
            // still passed on.
            if (const PLAYING_DATA *playing = player->get_playing_data())
                positions = playing->get_positions();
            values.attributes = attributes.data();
            values.positions = &positions;
            values.left_foot = player->get_left_foot();
            values.right_foot = player->get_right_foot();
            // Fixed figures instead of the player's own, so the expected texts do not depend on
            // the generated world. The test counts on 94 being shown as "Fully fit".
            values.condition = 94;
            values.morale = 30;
            values.fitness = 0x1000;
            values.withdrawal = 0;
            happiness.fill(person, viewer);
            values.happiness = &happiness;
            values.description = &description;
            values.personality = 1;
            for (int32_t kind = 0; kind < 6; ++kind) {
                // Record 1 gets figures of its own: 12 appearances, 4 goals and 1080 minutes,
                // against 2, 0 and 180 in the others. Either way it comes to 90 minutes an
                // appearance.
                stats[kind].add_value(player_stat_ids::appearances, kind == 1 ? 12 : 2);
                stats[kind].add_value(player_stat_ids::goals, kind == 1 ? 4 : 0);
                stats[kind].add_value(player_stat_ids::minutes, kind == 1 ? 1080 : 180);
                stats_records[kind] = &stats[kind];
            }
            values.statistics = PLAYER_ADVANCED_STATS_PANEL::person_screen_statistics;
            values.statistics_records = stats_records;
            // Written after the address of transfer was stored, which is fine because the panels
            // read through the pointer later.
            transfer.value = 400000;
            transfer.asking_price = 600000;
        }
        values.injuries = &injuries;
        values.bans = &bans;
        values.upcoming_bans = &upcoming;
        // A person of another class skips this whole block and keeps has_staff_data and records at
        // their defaults.
        if (auto *staff = dynamic_cast<ACTUAL_NON_PLAYER *>(person)) {
            values.has_staff_data = staff->get_staff_data() != nullptr;
            // The twelve values shown are entries 16 to 27 of the person's data, each limited to 0
            // to 20. If there is no data they stay 0 and has_staff_data is false.
            if (const NON_PLAYING_DATA *data = staff->get_staff_data())
                for (int32_t i = 0; i < 12; ++i)
                    staff_attributes[size_t(i)] = int8_t(std::clamp<int32_t>(data->attributes[16 + i], 0, 20));
            values.staff_attributes = staff_attributes.data();
            values.formation = 1;
            values.playing_style = 10;
            values.mentality = 12;
            values.pressing = 14;
            values.marking = 6;
            values.coaching = 10;
            // The summary is offered only when the person has records; its pointer is what the
            // information view of a manager depends on.
            if (STAFF_RECORDS *staff_records = staff->get_staff_records()) {
                records.fill(*staff_records, today);
                values.records = &records;
            }
        }
    }
};

// The stand-in for the person screen: it shows one view, remade on each rebuild. As the
// screen does, it makes the view's panels while its rectangle is its place in the bars at
// the origin and places them inside it; the rebuild's layout then moves them with it.
class PERSON_VIEW_SCREEN : public SCREEN
{
public:
    // Both fields are set before the rebuild because build_contents reads them. Only the address
    // of the values is kept, so they must outlive any later rebuild of this view.
    void show_view(int32_t new_view, const PERSON_PANEL_VALUES *new_values)
    {
        view = new_view;
        values = new_values;
        rebuild();
    }
    void build_contents() override
    {
        // Until show_view has been called there are no values, and the screen comes up empty. The
        // count is kept so that a test can compare it with the children actually present.
        made = values ? person_views::build(*this, view, *values) : 0;
        const RECTANGLE place = get_rectangle();
        // The screen's own places for what it made: the panels at the sizes their layouts
        // give them, a player's statistics below his availability or below the staff
        // tables; the staff and information views take the whole place.
        int16_t below_first = 0;
        WIDGET *first = nullptr;
        for (int32_t i = 0; i < count_children(); ++i) {
            WIDGET *child = get_child(i);
            RECTANGLE r = child->get_rectangle();
            if (dynamic_cast<GROUP_BOX *>(child)) {
                // Directly below the first panel, with a fixed height of 104.
                r = RECTANGLE(place.left, below_first, 500, 104);
            } else if (dynamic_cast<PLAYER_STATS_PANEL *>(child)) {
                // With the profile first, the availability box lies between it and the statistics.
                // Its height of 104 and a gap of 6 make the 110; below the staff tables nothing
                // comes between, so nothing is added.
                const bool under_box = dynamic_cast<PLAYER_PROFILE_PANEL *>(first) != nullptr;
                r.left = place.left;
                r.top = int16_t(below_first + (under_box ? 110 : 0));
            } else if (dynamic_cast<NON_PLAYER_PROFILE_PANEL *>(child)) {
                // A player's staff tables leave the rest of the place to his statistics.
                r = RECTANGLE(place.left, place.top, place.width, values->is_player ? int16_t(190) : place.height);
            } else if (!dynamic_cast<PLAYER_PROFILE_PANEL *>(child)) {
                r = place;
            }
            // The first child is moved to the corner of the place whatever was worked out above,
            // and it sets the line for those that follow. With a top of 40 and a height of 190 the
            // next panel starts at 40 + 190 + 6 = 236.
            if (!first) {
                r.left = place.left;
                r.top = place.top;
                first = child;
                below_first = int16_t(r.top + r.height + 6);
            }
            child->set_layout_rectangle(r);
        }
    }

    int32_t view = person_views::profile;
    const PERSON_PANEL_VALUES *values = nullptr;
    int32_t made = 0;
};

// The first shown widget under the root that pokes out of its parent's rectangle (the
// root out of the area), so that it is cut where it is drawn; null when none does.
const WIDGET *outside(const WIDGET &widget, const RECTANGLE &area)
{
    // A hidden widget ends the search for its whole subtree.
    if (!widget.is_shown())
        return nullptr;
    const RECTANGLE r = widget.get_rectangle();
    // Edges may touch: in an area from 0 to 100 a child at 60 may be 40 wide, but not 41. A widget
    // without width or height is not reported itself, yet its children are still checked against
    // it.
    if (r.width > 0 && r.height > 0 &&
        (r.left < area.left || r.top < area.top || r.left + r.width > area.left + area.width ||
         r.top + r.height > area.top + area.height))
        return &widget;
    // Children are measured against this widget's own rectangle, not against the root, so the
    // result is the first one cut off by its direct parent.
    if (const auto *container = dynamic_cast<const CONTAINER *>(&widget))
        for (int32_t i = 0; i < container->count_children(); ++i)
            if (const WIDGET *child = container->get_child(i))
                if (const WIDGET *found = outside(*child, r))
                    return found;
    return nullptr;
}

// Null becomes "none", so comparing with that word both checks that nothing sticks out and, on
// failure, prints the widget and its rectangle.
std::string described(const WIDGET *widget)
{
    if (!widget)
        return "none";
    RAW_STRING text;
    widget->describe(text);
    const RECTANGLE r = widget->get_rectangle();
    return text_of(text) + " at " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.width) + "x" + std::to_string(r.height);
}

class PersonViews : public testing::Test
{
protected:
    // The game is made once for the suite, with a_side passed in to choose the team. A failure is
    // only remembered here; the test that needs the game asserts it.
    static void SetUpTestSuite() { made = make_tiny_managed_game(world, driver, side, a_side); }
    static void TearDownTestSuite() { end_tiny_managed_game(world, driver); }
    void SetUp() override
    {
        // The driver's kernel serves without windows; this test's window is a player's.
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
    }

    // A first team of a club of the running competition a new manager may take.
    static TEAM *a_side()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        ACTUAL_COMP *running = nullptr;
        // Takes the first competition that is active and looks no further.
        for (int32_t i = 0; i < comps->get_count() && !running; ++i)
            if (auto *comp = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i)); comp && comp->is_active(true))
                running = comp;
        if (!running)
            return nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            // Passes over national teams, teams without a club, sides other than the club's first,
            // and sides without players. The nation has to match only when the competition has
            // one.
            if (!team || team->is_national() || !team->get_club() || team->get_club()->get_first_team() != team ||
                team->get_players().get_count() < 1 ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            // The division is assigned before the session is asked. This changes the shared world,
            // also for a candidate that is then refused.
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                return team;
        }
        return nullptr;
    }
    static HUMAN_NON_PLAYER *the_human()
    {
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        // The human is recognised by managing the chosen side, so this works only after the game
        // has set that side.
        for (int32_t i = 0; i < persons->get_count(); ++i)
            if (auto *human = dynamic_cast<HUMAN_NON_PLAYER *>(persons->get_record(i)); human && human->get_club_team() == side)
                return human;
        return nullptr;
    }
    // The first player of the human's side.
    static PERSON *a_player()
    {
        auto &players = side->get_players();
        // An entry may hold no player; it is skipped, and null comes back only when none is left.
        for (int16_t i = 0; i < players.get_count(); ++i)
            if (PLAYER *player = players.get(i).get())
                return player;
        return nullptr;
    }

    // Static because the game outlasts the single test objects, each of which is made anew for its
    // test.
    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
    static TEAM *side;
};

std::unique_ptr<TINY_WORLD> PersonViews::world;
std::unique_ptr<HEADLESS_GAME> PersonViews::driver;
bool PersonViews::made = false;
TEAM *PersonViews::side = nullptr;

} // namespace

TEST_F(PersonViews, APlayerAndAManagerInTheWindow)
{
    ASSERT_TRUE(made) << driver->get_failure();
    HUMAN_NON_PLAYER *human = the_human();
    ASSERT_NE(human, nullptr);
    PERSON *player = a_player();
    ASSERT_NE(player, nullptr);
    // A fixed date, so that ages and lengths of service do not depend on the day the test runs.
    const QV_SHORT_DATE today(15, 3, 2002, 0);
    // Both data objects are declared before the window, so they are still alive when it is
    // destroyed.
    SCREEN_DATA player_data;
    player_data.fill(player, human, today);
    SCREEN_DATA manager_data;
    manager_data.fill(human, human, today);
    ASSERT_TRUE(player_data.values.is_player);
    ASSERT_FALSE(manager_data.values.is_player);
    ASSERT_TRUE(manager_data.values.has_staff_data);
    ASSERT_NE(manager_data.values.records, nullptr);

    OFFSCREEN_WINDOW offscreen;
    scan_base_folders();
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
    auto *screen = new PERSON_VIEW_SCREEN;
    offscreen.open(screen, 1280, 1024);
    // No view has been chosen yet, so this step runs with an empty screen.
    offscreen.step();

    // Shows one view and makes the checks common to them all. The values are passed by address, so
    // the data has to stay alive while the view is shown.
    auto show = [&](int32_t view, const SCREEN_DATA &data, const char *picture) {
        screen->show_view(view, &data.values);
        offscreen.step();
        offscreen.step();
        EXPECT_TRUE(write_png(offscreen.temp.path / picture, *offscreen.window)) << picture;
        EXPECT_GT(screen->get_x(), 0) << "the screen lies right of the menu column";
        EXPECT_GT(screen->get_y(), 0) << "the screen lies below the title bar";
        // Equal counts mean that the panels of the previous view are gone and that all the new
        // ones became children of the screen.
        EXPECT_EQ(screen->count_children(), screen->made);
        EXPECT_EQ(described(outside(*screen, screen->get_rectangle())), "none") << picture;
    };

    show(person_views::profile, player_data, "person_profile.png");
    EXPECT_EQ(screen->made, 3) << "the profile, the availability box and the statistics panel";
    auto *profile = find_of_kind<PLAYER_PROFILE_PANEL>(*screen);
    ASSERT_NE(profile, nullptr);
    auto *attributes = dynamic_cast<TABLE *>(profile->find_child(PLAYER_PROFILE_PANEL::mental_table_id));
    ASSERT_NE(attributes, nullptr) << "the profile loaded its layout";
    EXPECT_EQ(attributes->count_data_rows(), 12);
    auto *box = find_of_kind<GROUP_BOX>(*screen);
    ASSERT_NE(box, nullptr);
    // Searched for in the box, because the panel is not a direct child of the screen.
    auto *availability = find_of_kind<PLAYER_AVAILABILITY_PANEL>(*box);
    ASSERT_NE(availability, nullptr);
    EXPECT_EQ(text_of_child(*availability, PLAYER_AVAILABILITY_PANEL::condition_id), "Fully fit");
    EXPECT_EQ(text_of_child(*availability, PLAYER_AVAILABILITY_PANEL::injuries_id), "None");
    EXPECT_NE(find_of_kind<PLAYER_STATS_PANEL>(*screen), nullptr);

    show(person_views::information, player_data, "person_information.png");
    auto *information = find_of_kind<PLAYER_INFORMATION_PANEL>(*screen);
    ASSERT_NE(information, nullptr);
    ASSERT_NE(information->get_transfer_panel(), nullptr);
    ASSERT_NE(information->get_advanced_stats_panel(), nullptr);
    EXPECT_EQ(text_of_child(*information->get_transfer_panel(), TRANSFER_PANEL_CHILDREN::offers_id), "None");
    EXPECT_EQ(text_of_child(*information->get_contract_panel(), CONTRACT_PANEL_CHILDREN::kind_id).empty(), false);
    auto *stats = dynamic_cast<TABLE *>(information->get_advanced_stats_panel()->find_child(PLAYER_ADVANCED_STATS_PANEL::table_id));
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->count_data_rows(), 22);
    // Only asks that the field exists and has a text; the wording depends on the generated player.
    EXPECT_NE(text_of_child(*information->get_happiness_panel(), PLAYER_HAPPINESS_PANEL::state_id), "(none)");

    show(person_views::staff, manager_data, "person_staff.png");
    auto *staff = find_of_kind<NON_PLAYER_PROFILE_PANEL>(*screen);
    ASSERT_NE(staff, nullptr);
    auto *preferences = dynamic_cast<TABLE *>(staff->find_child(NON_PLAYER_PROFILE_PANEL::preferences_table_id));
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(preferences->count_data_rows(), 6);
    // Each preference's caption is as wide as its text, its value beside it.
    for (int32_t row = 0; row < preferences->count_data_rows(); ++row) {
        auto *line = dynamic_cast<CONTAINER *>(preferences->get_cell(0, row));
        // The null test comes first, so a cell of another kind fails here instead of being read.
        ASSERT_TRUE(line && line->count_children() == 2) << row;
        const WIDGET *caption = line->get_child(0);
        const WIDGET *value = line->get_child(1);
        EXPECT_GE(caption->get_width(), caption->get_preferred_width()) << described(caption);
        // Guards against a caption that passes the width check merely because its preferred width
        // is close to nothing.
        EXPECT_GT(caption->get_preferred_width(), 40) << described(caption);
        EXPECT_LE(caption->get_x() + caption->get_width(), value->get_x()) << described(value);
    }
    EXPECT_NE(staff->find_child(TRANSFER_PANEL_CHILDREN::birth_date_id), nullptr) << "a manager's details are made";
    // His details lie under the three tables, each panel with the height of its layout.
    auto *details = find_in_tree<NON_PLAYER_TRANSFER_PANEL>(*staff);
    auto *contract = find_in_tree<NON_PLAYER_CONTRACT_PANEL>(*staff);
    ASSERT_NE(details, nullptr);
    ASSERT_NE(contract, nullptr);
    // The casts give both pointers one common type, which the list in the loop needs.
    for (const WIDGET *panel : {static_cast<const WIDGET *>(details), static_cast<const WIDGET *>(contract)}) {
        EXPECT_GT(panel->get_y(), preferences->get_y() + preferences->get_height()) << described(panel);
        EXPECT_GT(panel->get_height(), 200) << described(panel);
    }
    // With details at 10 and 300 wide, the contract panel must start at 310 or further right:
    // touching is allowed, overlapping is not.
    EXPECT_GT(contract->get_x(), details->get_x() + details->get_width() - 1) << "side by side";
    EXPECT_EQ(find_of_kind<PLAYER_STATS_PANEL>(*screen), nullptr) << "not a player";

    show(person_views::information, manager_data, "person_records.png");
    auto *records = find_of_kind<NON_PLAYER_INFORMATION_PANEL>(*screen);
    ASSERT_NE(records, nullptr);
    ASSERT_NE(records->get_records_panel(), nullptr);
    auto *record_rows = dynamic_cast<TABLE *>(records->get_records_panel()->find_child(NON_PLAYER_RECORDS_PANEL::records_table_id));
    ASSERT_NE(record_rows, nullptr);
    EXPECT_EQ(record_rows->count_data_rows(), 13);
    auto *results = dynamic_cast<TABLE *>(records->get_records_panel()->find_child(NON_PLAYER_RECORDS_PANEL::results_table_id));
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->count_data_rows(), 3);
    for (TABLE *table : {record_rows, results})
        EXPECT_FALSE(table->get_scroll_bar()->is_shown()) << "every row in view: " << described(table);

    // Someone who is neither a player nor has records gets no information panel.
    SCREEN_DATA nobody;
    show(person_views::information, nobody, "person_nobody.png");
    EXPECT_EQ(screen->made, 0);
    EXPECT_EQ(screen->count_children(), 0);

    // Closed explicitly while the last data object still exists; it was declared after the window
    // and would otherwise be destroyed before it.
    offscreen.close();
    clear_resources();
}

TEST_F(PersonViews, ALayoutWithoutTheStatisticsPanelFillsTheOtherFour)
{
    OFFSCREEN_WINDOW offscreen;
    scan_base_folders();
    PERSON_VIEW_SCREEN screen;
    // The second test has no window. A screen on the stack is made current by hand and released
    // again at the end.
    screen.make_current();
    auto *information = new PLAYER_INFORMATION_PANEL;
    screen.add_child(information, true, -1);
    // Creates four of the five panels by class code, with the same code as the id, as a layout
    // without the statistics panel would. The getters used below find them.
    for (const uint32_t kind : {PLAYER_TRANSFER_PANEL::class_code, PLAYER_CONTRACT_PANEL::class_code,
                                PLAYER_AVAILABILITY_PANEL::class_code, PLAYER_HAPPINESS_PANEL::class_code}) {
        PROPERTY_LIST id(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(kind));
        ASSERT_NE(information->create_child(kind, &id), nullptr);
    }
    // There is no person here, so the values are connected by hand to records in their default
    // state.
    SCREEN_DATA data;
    PLAYER_HAPPINESS_INFO happiness;
    data.values.is_player = true;
    data.values.actions = &data.actions;
    data.values.birth_date = &data.birth;
    data.values.transfer = &data.transfer;
    data.values.contract = &data.contract;
    data.values.injuries = &data.injuries;
    data.values.bans = &data.bans;
    data.values.upcoming_bans = &data.upcoming;
    data.values.happiness = &happiness;
    data.values.description = &data.description;
    data.values.statistics = PLAYER_ADVANCED_STATS_PANEL::person_screen_statistics;
    // An array of six null pointers; with no statistics panel there is nothing to show them in.
    data.values.statistics_records = data.stats_records;
    EXPECT_EQ(information->get_advanced_stats_panel(), nullptr);
    // Must pass over the absent statistics panel and still fill the other four, each of which is
    // checked below.
    person_views::fill_player_information(*information, data.values);
    EXPECT_EQ(text_of_child(*information->get_transfer_panel(), TRANSFER_PANEL_CHILDREN::offers_id), "None");
    // A blank contract has a text of its own, "N/A", which differs from the "(none)" of a missing
    // field.
    EXPECT_EQ(text_of_child(*information->get_contract_panel(), CONTRACT_PANEL_CHILDREN::kind_id), "N/A");
    // The condition was never set here, and the default reads "Match fit" where the first test's
    // 94 gave "Fully fit".
    EXPECT_EQ(text_of_child(*information->get_availability_panel(), PLAYER_AVAILABILITY_PANEL::condition_id), "Match fit");
    EXPECT_FALSE(information->get_happiness_panel()->find_child(PLAYER_HAPPINESS_PANEL::concerns_line_id)->is_shown())
        << "a player without a club";
    // The local screen is about to be destroyed, so it must not remain the current one.
    SCREEN::make_no_screen_current();
    clear_resources();
}
