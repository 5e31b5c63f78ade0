// The match screen's pages over a real session of the match tests' seeded fixture, in a
// window on SDL's offscreen driver, watched on the local connection to full time: the
// incident lists name the scorers and a goal's minute replays it in the highlights page
// with its controls; "Exit Highlight" goes back; the report, the statistics and the
// players' pages fill. Each page is written as a picture.
#include "text_helpers.h"
#include "watched_match_window.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/match_controls_panel.h"
#include "game_screens/match_highlights_panel.h"
#include "game_screens/match_incidents_panels.h"
#include "game_screens/match_report_panel.h"
#include "game_screens/match_screen.h"
#include "game_screens/match_stats_panel.h"
#include "game_screens/match_team_stats_panels.h"
#include "match/match_server_world.h"
#include "match/match_stats.h"
#include "platform/host/host.h"
#include "widgets/boxes.h"
#include "widgets/clickable_text.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/multi_box.h"
#include "widgets/popup_button.h"
#include "widgets/selection_list.h"
#include "widgets/table.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MatchPages : public WATCHED_MATCH_WINDOW
{
protected:
    void SetUp() override
    {
        host::set_manual_ticks(100000);
        open_window(1024, 768, 52);
        server->seed = RANDOM_SEED(2, 4);
    }
    void TearDown() override
    {
        WATCHED_MATCH_WINDOW::TearDown();
        host::clear_manual_ticks();
    }

    void show_page(uint32_t page)
    {
        screen->make_current();
        screen->set_child_property(MATCH_CONTROLLER::panels_container_id, MULTI_BOX::selected_key,
                                   TYPED_VALUE::construct_unsigned_long(page));
        run(3, 100);
    }

    template <class T> T *find(uint32_t id) { return dynamic_cast<T *>(screen->find_child(id)); }
};

bool shown_in_tree(WIDGET *widget)
{
    for (WIDGET *at = widget; at; at = at->get_parent_container())
        if (!at->is_shown())
            return false;
    return widget != nullptr;
}

std::string text_property(WIDGET *widget, uint32_t property)
{
    TYPED_VALUE value;
    if (!widget || !widget->get_property(property, value))
        return "(none)";
    return text_of(value.get_string());
}

} // namespace

TEST_F(MatchPages, AFinishedMatchsGoalReplaysFromItsMinuteAndEveryPageFills)
{
    ASSERT_NO_FATAL_FAILURE(open_screen());
    MATCH_CONTROLLER &controller = screen->get_controller();
    ASSERT_NE(controller.get_match_object(), nullptr);
    // The controls and the title bar are there; the controls' play button follows the
    // controller.
    auto *controls = find<MATCH_CONTROLS_PANEL>(MATCH_CONTROLLER::controls_panel_id);
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(text_property(controls->find_child(0x706C6179u), WIDGET::text_key), "Play"); // 'play'
    ASSERT_NE(screen->find_child(0x6D747470u), nullptr);                                   // 'mttp'

    for (int guard = 0; guard < 60 && controller.get_play_state() != MATCH_CONTROLLER::play_state_full_time;
         ++guard) {
        if (controller.get_play_state() == MATCH_CONTROLLER::play_state_paused)
            press_continue();
        run(400, 400);
    }
    ASSERT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_full_time);
    const MATCH_STATS *stats = controller.get_match_stats();
    ASSERT_NE(stats, nullptr);
    // Its first goal; an own goal would replay as any goal does.
    constexpr uint8_t own_goal = 2;
    int32_t goal = -1;
    for (int32_t i = 0; i < stats->incident_count && goal == -1; ++i)
        if (stats->incidents[i].is_goal() || stats->incidents[i].kind == own_goal)
            goal = i;
    ASSERT_NE(goal, -1) << "the match has a goal";
    const MATCH_INCIDENT scored = stats->incidents[goal];
    // An own goal is kept under its scorer's side and listed under the side it counts for.
    const uint8_t scoring_side = scored.kind == own_goal ? 1 - scored.side : scored.side;

    // The incidents page: the scorer's minutes are links now.
    show_page(MATCH_CONTROLLER::both_incidents_panel);
    picture("match_incidents.png");
    auto *details = find<BOTH_MATCH_INCIDENTS_PANELS>(MATCH_CONTROLLER::both_incidents_panel);
    ASSERT_NE(details, nullptr);
    auto *list = dynamic_cast<MATCH_INCIDENTS_PANEL *>(
        details->find_child(scoring_side == 0 ? BOTH_MATCH_INCIDENTS_PANELS::home_list_id
                                             : BOTH_MATCH_INCIDENTS_PANELS::away_list_id));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count_children(), 0);
    auto *minutes = dynamic_cast<TEXT *>(dynamic_cast<CONTAINER *>(list->get_child(0))->get_child(1));
    ASSERT_NE(minutes, nullptr);
    minutes->get_text().wrap(RECTANGLE(0, 0, 400, 60));
    ASSERT_GT(minutes->get_text().count_hot_spots(), 0);
    EXPECT_TRUE(shown_in_tree(details->find_child(BOTH_MATCH_INCIDENTS_PANELS::half_time_id)));

    // A click on the minute, as the text sends it: the goal is replayed on the highlights
    // page, whose controls show.
    const PROPERTY_LIST &spot = minutes->get_text().get_hot_spot(0)->properties;
    EVENT click(spot.get_value(WIDGET::click_event_key).get_property_list());
    click.reload_from_properties();
    minutes->route_event_to_target(click);
    ASSERT_NE(controller.get_replay_index(), -1);
    const MATCH_KEY_INCIDENT *replayed = controller.get_incident(controller.get_replay_index());
    ASSERT_NE(replayed, nullptr);
    EXPECT_LE(replayed->start_tick, click.get_value(MENU_ITEM::info_1_key).get_long());
    EXPECT_GE(replayed->end_tick, click.get_value(MENU_ITEM::info_1_key).get_long());
    run(6, 150);
    auto *highlights = find<MATCH_HIGHLIGHTS_PANEL>(MATCH_CONTROLLER::highlights_panel);
    ASSERT_NE(highlights, nullptr);
    EXPECT_TRUE(shown_in_tree(highlights));
    EXPECT_TRUE(shown_in_tree(highlights->find_child(MATCH_HIGHLIGHTS_PANEL::controls_id)));
    EXPECT_EQ(text_property(highlights->find_child(MATCH_HIGHLIGHTS_PANEL::pause_id), WIDGET::text_key),
              "Pause");
    EXPECT_EQ(text_property(highlights->find_child(MATCH_HIGHLIGHTS_PANEL::box_id), TITLED_BOX::title_key),
              "Full Time Highlights");
    picture("match_highlight.png");

    // Previous and next by what the mode shows: none before the first, none after the last.
    const int32_t index = controller.get_replay_index();
    const bool earlier = index > 0 && controller.find_shown_incident(index - 1, false) != -1;
    const bool later = controller.find_shown_incident(index + 1, true) != -1;
    EXPECT_EQ(!highlights->find_child(MATCH_HIGHLIGHTS_PANEL::previous_id)->is_enabled(), !earlier);
    EXPECT_EQ(!highlights->find_child(MATCH_HIGHLIGHTS_PANEL::next_id)->is_enabled(), !later);
    // "Only Commentary" shows none: both are disabled.
    controller.replay_incident(index, 3);
    highlights->refresh();
    EXPECT_FALSE(highlights->find_child(MATCH_HIGHLIGHTS_PANEL::previous_id)->is_enabled());
    EXPECT_FALSE(highlights->find_child(MATCH_HIGHLIGHTS_PANEL::next_id)->is_enabled());
    // Pause and play.
    ACTION_EVENT pause(MATCH_HIGHLIGHTS_PANEL::pause_action);
    EXPECT_TRUE(highlights->handle_action(MATCH_HIGHLIGHTS_PANEL::pause_action, pause));
    EXPECT_TRUE(controller.is_replay_paused());
    EXPECT_EQ(text_property(highlights->find_child(MATCH_HIGHLIGHTS_PANEL::pause_id), WIDGET::text_key),
              "Play");
    ACTION_EVENT again(MATCH_HIGHLIGHTS_PANEL::replay_action);
    EXPECT_TRUE(highlights->handle_action(MATCH_HIGHLIGHTS_PANEL::replay_action, again));
    EXPECT_FALSE(controller.is_replay_paused()) << "a replay starts running";

    // The speed list sets the replay speed and shows the controller's.
    auto *speeds = dynamic_cast<SELECTION_LIST *>(highlights->find_child(MATCH_HIGHLIGHTS_PANEL::speed_id));
    ASSERT_NE(speeds, nullptr);
    ASSERT_NE(speeds->get_popup(), nullptr);
    speeds->get_popup()->select_by_id(5, false, false);
    EXPECT_EQ(controller.get_replay_speed(), 5);
    controller.set_replay_speed(2);
    highlights->refresh();
    EXPECT_EQ(speeds->get_popup()->get_selection(), 2u);

    // The Actions menu while replaying: the tactics and options hidden, the exit shown.
    controls->refresh_match_options(controller);
    TYPED_VALUE acts;
    ASSERT_TRUE(screen->get_property(0x61637473u, acts)); // 'acts'
    auto *menu = static_cast<MENU_ITEM_SOURCE *>(acts.get_pointer());
    ASSERT_NE(menu, nullptr);
    MENU_ITEM *exit = menu->find_item_by_id(MATCH_CONTROLS_PANEL::exit_item, false);
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->is_visible());
    EXPECT_EQ(text_of(exit->get_text()),
              controller.get_next_replay() != -1 ? "Exit Highlights" : "Exit Highlight");
    for (uint32_t hidden : {MATCH_CONTROLS_PANEL::options_item, MATCH_CONTROLS_PANEL::home_tactics_id,
                            MATCH_CONTROLS_PANEL::away_tactics_id})
        EXPECT_FALSE(menu->find_item_by_id(hidden, false)->is_visible());
    EXPECT_FALSE(menu->find_item_by_id_recursive(MATCH_CONTROLS_PANEL::save_item)
                     ->get_value(MENU_ITEM::disabled_key)
                     .get_bool());

    // "Exit Highlight" ends the replay and is left for the screen as well.
    ACTION_EVENT leave(MATCH_CONTROLS_PANEL::exit_replay_action);
    EXPECT_FALSE(controls->handle_action(MATCH_CONTROLS_PANEL::exit_replay_action, leave));
    EXPECT_EQ(controller.get_replay_index(), -1);
    run(3, 100);
    EXPECT_FALSE(shown_in_tree(highlights->find_child(MATCH_HIGHLIGHTS_PANEL::controls_id)));
    EXPECT_FALSE(highlights->handle_action(MATCH_HIGHLIGHTS_PANEL::replay_action, again))
        << "nothing to replay";
    controls->refresh_match_options(controller);
    EXPECT_FALSE(menu->find_item_by_id(MATCH_CONTROLS_PANEL::exit_item, false)->is_visible());
    EXPECT_TRUE(menu->find_item_by_id(MATCH_CONTROLS_PANEL::options_item, false)->is_visible());

    // The report: a row per line of each key incident.
    show_page(MATCH_CONTROLLER::report_panel);
    auto *report = find<MATCH_REPORT_PANEL>(MATCH_CONTROLLER::report_panel);
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->get_content(), nullptr);
    EXPECT_GE(report->get_content()->count_children(), controller.count_incidents());
    EXPECT_GT(controller.count_incidents(), 0);
    EXPECT_EQ(text_property(report->find_child(MATCH_REPORT_PANEL::box_id), TITLED_BOX::title_key),
              "Match Report");
    picture("match_report.png");

    // The statistics: the figures are the match's.
    show_page(0x6D747374u); // 'mtst'
    auto *figures = find<MATCH_STATS_PANEL>(0x6D747374u);
    ASSERT_NE(figures, nullptr);
    ASSERT_NE(figures->get_table(), nullptr);
    EXPECT_EQ(text_property(figures->get_table()->get_cell(0, 0), WIDGET::text_key),
              std::to_string(stats->sides[0].shots));
    EXPECT_EQ(text_property(figures->get_table()->get_cell(2, 0), WIDGET::text_key),
              std::to_string(stats->sides[1].shots));
    picture("match_statistics.png");

    show_page(0x626D7473u); // 'bmts'
    auto *ratings = find<BOTH_MATCH_TEAM_STATS_PANELS>(0x626D7473u);
    ASSERT_NE(ratings, nullptr);
    ASSERT_NE(ratings->get_home_panel(), nullptr);
    ASSERT_NE(ratings->get_home_panel()->get_table(), nullptr);
    EXPECT_GE(ratings->get_home_panel()->get_table()->count_data_rows(), 11);
    picture("match_ratings.png");

    show_page(0x68666D73u); // 'hfms'
    auto *full = find<MATCH_TEAM_STATS_PANEL>(0x68666D73u);
    ASSERT_NE(full, nullptr);
    ASSERT_NE(full->get_table(), nullptr);
    EXPECT_GE(full->get_table()->count_data_rows(), 11);
    picture("match_home_players.png");
}
