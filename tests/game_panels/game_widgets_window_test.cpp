// The game's widgets over a game the headless driver made of the tiny world, with one
// human manager, in a window on SDL's offscreen driver: a player, the human's side in
// yellow, a club, a nation's badge, a competition and a fixture's title filled from the
// game's records; a click on the player asks the screen to open him, and a player's name
// dragged onto another's reaches the screen with both names' lists.
#include "offscreen_window.h"
#include "open_test_rules.h"
#include "png_writer.h"
#include "recording_widgets.h"
#include "staged_screen.h"
#include "text_helpers.h"
#include "tiny_world.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/fixture_name.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/draggable_label.h"
#include "game_panels/buttons/record_buttons.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "platform/control.h"
#include "platform/dynlib.h"
#include "screen_framework/resources.h"
#include "screen_framework/skin_manager.h"
#include "screen_framework/widget_xml_parser.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"
#include "widgets/drag_record.h"
#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr uint32_t human_yellow = 0xFFFFF000u;
constexpr uint32_t badge_blue = 0xFF002080u;

// A screen standing in for the game's: it keeps the lists a drop carried, read while the
// drag record lives.
class WIDGETS_SCREEN : public RECORDING<STAGED_SCREEN, code("gwsc")>
{
public:
    WIDGETS_SCREEN() { colour = COLOUR(0xFFF0EEE6u); }

    bool handle_event(uint32_t type, EVENT &event) override
    {
        if (type == DRAG_RECORD::drop_type && event.has_property(DRAG_RECORD::record_key)) {
            const auto *record = static_cast<DRAG_RECORD *>(event.get_pointer(DRAG_RECORD::record_key));
            ++drops;
            if (record->has_property(DRAG_PROPERTIES::source_list_key))
                source.emplace(record->get_value(DRAG_PROPERTIES::source_list_key).get_property_list());
            if (record->has_property(DRAG_PROPERTIES::target_list_key))
                target.emplace(record->get_value(DRAG_PROPERTIES::target_list_key).get_property_list());
        }
        return RECORDING<STAGED_SCREEN, code("gwsc")>::handle_event(type, event);
    }

    int drops = 0;
    std::optional<PROPERTY_LIST> source;
    std::optional<PROPERTY_LIST> target;
};

template <class T> T *placed(T *widget, int16_t x, int16_t y, int16_t width, int16_t height)
{
    widget->set_rectangle(RECTANGLE(x, y, width, height));
    return widget;
}

RECTANGLE rectangle_of(const WIDGET &widget)
{
    return widget.get_rectangle();
}

POINT centre_of(const WIDGET &widget)
{
    const RECTANGLE r = widget.get_rectangle();
    return POINT(int16_t(r.left + r.width / 2), int16_t(r.top + r.height / 2));
}

std::string text_of_widget(const WIDGET &widget)
{
    TYPED_VALUE value;
    return widget.get_property(WIDGET::text_key, value) ? text_of(value.get_string()) : "(none)";
}

std::string filled(const char *format, const STRING_CLIENT &record)
{
    RAW_STRING text(format);
    text.insert_client(1, &record, -1);
    return text_of(text);
}

uint32_t colour_of(const WIDGET &widget)
{
    TYPED_VALUE value;
    return widget.get_property(code("colr"), value) ? value.get_colour().get_value() : 0;
}

// Pixels of the colour inside the widget's rectangle, as the window shows them.
int count_pixels(const OFFSCREEN_WINDOW &window, const WIDGET &widget, uint32_t colour)
{
    const RECTANGLE r = rectangle_of(widget);
    int found = 0;
    for (int32_t y = r.top; y < r.top + r.height; ++y)
        for (int32_t x = r.left; x < r.left + r.width; ++x)
            found += window.pixel(x, y) == colour;
    return found;
}

// Dark pixels, the text's ink, inside the widget's rectangle.
int count_ink(const OFFSCREEN_WINDOW &window, const WIDGET &widget)
{
    const RECTANGLE r = rectangle_of(widget);
    int found = 0;
    for (int32_t y = r.top; y < r.top + r.height; ++y)
        for (int32_t x = r.left; x < r.left + r.width; ++x) {
            const uint32_t p = window.pixel(x, y);
            found += ((p >> 16) & 0xFF) < 80 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80;
        }
    return found;
}

class GameWidgetsWindow : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<TINY_WORLD>();
        DYNLIB::register_table({world_ids::test_nation_code, open_test_rules::entry_points, 4});
        driver = std::make_unique<HEADLESS_GAME>(world->program.string(), HEADLESS_GAME::default_start_ticks,
                                                 nullptr);
        // Mid-season, so that the association's league runs and a club may be taken.
        const QV_SHORT_DATE start(15, 3, 2002, 0);
        if (!world->written || !driver->create_new_game({{world_ids::test_nation_code, true, -1}}, &start))
            return;
        comp = running_comp();
        side = side_to_take(comp);
        made = side && driver->add_human("Ann Lee", side->get_unique_id());
    }

    static void TearDownTestSuite()
    {
        driver.reset();
        DYNLIB::release_registrations();
        world.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        // The driver's kernel serves without windows; this test's window is a player's.
        set_console_server(false);
        register_toolkit_classes();
        register_widget_classes();
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
    }
    void TearDown() override
    {
        offscreen.close();
        unload_all_state_images();
        clear_resources();
    }

    static ACTUAL_COMP *running_comp()
    {
        const DATABASE_TABLE *comps = get_database()->get_table(table_ids::competitions);
        for (int32_t i = 0; i < comps->get_count(); ++i)
            if (auto *found = dynamic_cast<ACTUAL_COMP *>(comps->get_record(i));
                found && found->is_active(true))
                return found;
        return nullptr;
    }

    // The first club's first team of the running competition's nation with players of its
    // own that a new manager may take; it is put in that competition, which runs its
    // fixtures.
    static TEAM *side_to_take(ACTUAL_COMP *running)
    {
        if (!running)
            return nullptr;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->is_national() || !team->get_club() ||
                team->get_club()->get_first_team() != team || team->get_players().get_count() < 3 ||
                (running->get_nation() && team->get_nation() != running->get_nation()))
                continue;
            team->set_division(running);
            if (ADD_MANAGER_EDIT_SESSION::can_take_team(team))
                return team;
        }
        return nullptr;
    }

    // Players of the human's side, in squad order.
    static std::vector<PERSON *> squad(int32_t wanted)
    {
        std::vector<PERSON *> found;
        auto &players = side->get_players();
        for (int16_t i = 0; i < players.get_count() && int32_t(found.size()) < wanted; ++i)
            if (PLAYER *player = players.get(i).get())
                found.push_back(player);
        return found;
    }

    static HUMAN_NON_PLAYER *the_human()
    {
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i)
            if (auto *human = dynamic_cast<HUMAN_NON_PLAYER *>(persons->get_record(i));
                human && human->get_club_team() == side)
                return human;
        return nullptr;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static ACTUAL_COMP *comp;
    static TEAM *side;
    static bool made;
    OFFSCREEN_WINDOW offscreen;
};

std::unique_ptr<TINY_WORLD> GameWidgetsWindow::world;
std::unique_ptr<HEADLESS_GAME> GameWidgetsWindow::driver;
ACTUAL_COMP *GameWidgetsWindow::comp = nullptr;
TEAM *GameWidgetsWindow::side = nullptr;
bool GameWidgetsWindow::made = false;

} // namespace

TEST_F(GameWidgetsWindow, RecordsShowAsClickableNamesAndPlayersNamesDragOntoEachOther)
{
    const std::vector<PERSON *> players = squad(3);
    ASSERT_EQ(players.size(), 3u);
    HUMAN_NON_PLAYER *human = the_human();
    ASSERT_NE(human, nullptr);
    // A client's record of the side carries the mark the host sets on a side it sends
    // when a human manages it; this window shares the host's records, so the test sets
    // it as a sending would.
    ASSERT_TRUE(side->is_human_managed(false));
    side->set_human_marker(1);
    NATION *nation = side->get_nation();
    ASSERT_NE(nation, nullptr);
    // The world's stage names; the first two title a fixture of the competition.
    const DATABASE_TABLE *stage_names = get_database()->get_table(table_ids::stage_names);
    ASSERT_GE(stage_names->get_count(), 2);
    auto *first_stage = dynamic_cast<STAGE_NAME *>(stage_names->get_record(0));
    auto *second_stage = dynamic_cast<STAGE_NAME *>(stage_names->get_record(1));
    ASSERT_TRUE(first_stage && second_stage);

    auto *screen = new WIDGETS_SCREEN;
    auto *person = placed(new PERSON_BUTTON, 20, 20, 260, 22);
    person->setup(players[0]);
    // The human's side on a dark band, where its yellow reads.
    auto *band = placed(new RECORDING_WIDGET, 10, 48, 280, 26);
    band->colour = COLOUR(0xFF183878u);
    auto *team = placed(new TEAM_BUTTON, 20, 50, 260, 22);
    team->setup(side);
    auto *club = placed(new CLUB_BUTTON, 20, 80, 260, 22);
    club->setup(side->get_club());
    auto *badge = placed(new NATION_BUTTON, 20, 110, 60, 22);
    badge->set_property(nation_display_key, TYPED_VALUE::construct_long(2));
    badge->setup(nation);
    auto *competition = placed(new COMP_BUTTON, 20, 140, 260, 22);
    competition->setup(comp);
    auto *fixture = placed(new FIXTURE_NAME_BUTTON, 20, 170, 360, 22);
    {
        // The button keeps its own copy of the title.
        const FIXTURE_NAME name(comp, first_stage, second_stage, nullptr);
        fixture->setup(&name);
    }
    DRAGGABLE_LABEL *names[2] = {placed(new DRAGGABLE_LABEL, 20, 220, 180, 22),
                                 placed(new DRAGGABLE_LABEL, 20, 250, 180, 22)};
    for (int i = 0; i < 2; ++i) {
        const PERSON *who = players[i + 1];
        names[i]->set_property(
            WIDGET::text_key, TYPED_VALUE::construct_string(RAW_STRING(filled("<%person#1>", *who).c_str())));
        PROPERTY_LIST carried;
        carried.set_value(code("pers"), TYPED_VALUE::construct_long(who->get_index()));
        names[i]->set_property(DRAG_PROPERTIES::source_list_key,
                               TYPED_VALUE::construct_property_list(carried));
        names[i]->set_property(DRAG_PROPERTIES::target_list_key,
                               TYPED_VALUE::construct_property_list(carried));
    }
    for (WIDGET *widget : std::initializer_list<WIDGET *>{band, person, team, club, badge, competition,
                                                          fixture, names[0], names[1]})
        screen->stage(widget);
    // Room for the bars round the screen as well.
    offscreen.open(screen, 800, 600);
    ASSERT_NE(offscreen.window, nullptr);
    offscreen.step();
    offscreen.step();

    // Each shows its record's name.
    EXPECT_EQ(text_of_widget(*person), filled("<%person#1>", *players[0]));
    EXPECT_EQ(colour_of(*team), human_yellow);
    EXPECT_GT(count_pixels(offscreen, *team, human_yellow), 20) << "the side's name is drawn in yellow";
    for (const WIDGET *shown :
         std::initializer_list<const WIDGET *>{person, club, competition, fixture, names[0]})
        EXPECT_GT(count_ink(offscreen, *shown), 20) << text_of_widget(*shown);
    EXPECT_EQ(text_of_widget(*badge), text_of(nation->three_letter_code));
    EXPECT_FALSE(nation->three_letter_code.get_length() == 0);
    EXPECT_GT(count_pixels(offscreen, *badge, badge_blue), 10) << "the badge is drawn in its blue";
    EXPECT_FALSE(text_of_widget(*fixture).empty());
    ASSERT_TRUE(write_png(offscreen.temp.path / "game_widgets.png", *offscreen.window));

    // A click on the player asks the screen to open his record.
    screen->seen.clear();
    const POINT at = centre_of(*person);
    offscreen.click_at(at.x, at.y);
    const EVENT *link = screen->last(code("actn"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->get_value(code("actn")).get_unsigned_long(), code("LINK"));
    ASSERT_TRUE(link->has_property(code("pers")));
    EXPECT_EQ(link->get_value(code("pers")).get_long(), players[0]->get_index());

    // The first name dragged onto the second: the screen is told of the drop with the
    // lists of both.
    const POINT from = centre_of(*names[0]);
    const POINT to = centre_of(*names[1]);
    host::advance_manual_ticks(1000);
    offscreen.move(from.x, from.y);
    offscreen.press(true);
    offscreen.move(from.x + 6, from.y);
    offscreen.move(to.x, to.y);
    ASSERT_TRUE(write_png(offscreen.temp.path / "game_widgets_dragging.png", *offscreen.window));
    offscreen.press(false);
    EXPECT_EQ(screen->drops, 1);
    ASSERT_TRUE(screen->source.has_value());
    ASSERT_TRUE(screen->target.has_value());
    EXPECT_EQ(screen->source->get_value(code("pers")).get_long(), players[1]->get_index());
    EXPECT_EQ(screen->source->get_pointer(DRAG_PROPERTIES::source_key), names[0]);
    EXPECT_EQ(screen->target->get_value(code("pers")).get_long(), players[2]->get_index());
    EXPECT_EQ(screen->target->get_pointer(DRAG_PROPERTIES::target_key), names[1]);
}
