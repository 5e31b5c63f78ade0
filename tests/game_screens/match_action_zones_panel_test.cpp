// The action zones panel: the thirds' shares of play and of possession for the chosen
// period, the periods the popup offers as the match goes on, and its title.
#include "game_screens/match_action_zones_panel.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/pitch_action_zones.h"
#include "game_screens/match_controller.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Drives the action zones panel on its own: set-up makes a screen current, publishes the
// controller on it, gives the controller a new match and sends the panel its creation event. A
// test then changes the match's state flags or statistics, or sends a period choice, and the
// helpers read the result back from the panel's child widgets. The controller has to be on the
// screen before the creation event, so that the panel finds it from the start.
class MatchActionZones : public testing::Test
{
protected:
    void SetUp() override
    {
        register_toolkit_classes();
        register_widget_classes();
        screen.make_current();
        SCREEN::set_current_screen_property(MATCH_PANEL::controller_key,
                                            TYPED_VALUE::construct_pointer(&controller));
        // The test keeps no pointer to this match: match() and stats() ask the controller for it
        // at each call, so they follow whatever match the controller holds.
        controller.set_match_object(new MATCH, true);
        // The panel is a plain member that was added to no screen, so the test itself sends the
        // creation event.
        EVENT made(WIDGET::new_type, 0);
        panel.handle_event(WIDGET::new_type, made);
    }
    // Runs before the fixture's members are destroyed, so the current screen is not left pointing
    // at a destroyed one.
    void TearDown() override { SCREEN::make_no_screen_current(); }

    MATCH &match() { return *controller.get_match_object(); }
    MATCH_STATS &stats() { return *controller.get_match_object()->stats; }
    void refresh()
    {
        EVENT update(MATCH_CONTROLLER::panels_update_type, 0);
        panel.handle_event(MATCH_CONTROLLER::panels_update_type, update);
    }
    // The popup's items that can be chosen, by name.
    std::string enabled_periods()
    {
        // The cast gives null both for a missing child and for one of another type, so either
        // shows up as "(no popup)" in the failed comparison.
        auto *popup = dynamic_cast<POPUP_BUTTON *>(panel.find_child(MATCH_ACTION_ZONES_PANEL::popup_id));
        if (!popup)
            return "(no popup)";
        MENU_ITEM_REF menu;
        popup->get_menu_source(menu);
        std::string names;
        for (int32_t i = 0; menu.get() && i < menu.get()->count_items(); ++i) {
            const MENU_ITEM *item = menu.get()->get_item(i);
            // An item counts as enabled unless its disabled property reads exactly 1. A popup
            // without a menu gives an empty text, which differs from "(no popup)".
            if (item->get_value(MENU_ITEM::disabled_key).get_long() != 1)
                names += std::string(names.empty() ? "" : ", ") + item->get_text().get_text();
        }
        return names;
    }
    // Reads a label or a bar of the pitch as a number. The negative results are errors, -1 for no
    // pitch and -2 for no child or no value, so neither can be taken for a share of 0 to 100.
    int32_t pitch_value(uint32_t key)
    {
        auto *pitch =
            dynamic_cast<PITCH_ACTION_ZONES *>(panel.find_child(MATCH_ACTION_ZONES_PANEL::pitch_id));
        if (!pitch)
            return -1;
        WIDGET *child = pitch->find_child(key);
        TYPED_VALUE value;
        if (!child ||
            (!child->get_property(0x76616C75u, value) && !child->get_property(WIDGET::text_key, value)))
            return -2; // 'valu'
        // A child that holds its number as text is converted, so "33" gives 33; text that does not
        // begin with a number would read as 0.
        if (value.get_type() == TYPED_VALUE::type_string)
            return std::atoi(value.get_string().get_text());
        return value.get_long();
    }
    std::string title()
    {
        TYPED_VALUE value;
        WIDGET *box = panel.find_child(MATCH_ACTION_ZONES_PANEL::box_id);
        return box && box->get_property(TITLED_BOX::title_key, value) ? value.get_string().get_text()
                                                                      : "(none)";
    }

    // Members are destroyed in reverse order, so the panel goes first, then the controller, and
    // the screen that carries the controller's pointer last.
    SCREEN screen{22};
    MATCH_CONTROLLER controller;
    MATCH_ACTION_ZONES_PANEL panel;
};

} // namespace

TEST_F(MatchActionZones, ThePopupOffersThePeriodsPlayedAsTheMatchGoesOn)
{
    using namespace match_states;
    // Extra time played is read from the viewer's statistics.
    controller.set_match_stats(&stats());
    // The goals of extra time are -1 until it has been played. After extra time the flags hold
    // neither normal_time nor extra_time, so the last but one row relies on the count of 1 to keep
    // "Extra Time" on offer.
    const struct
    {
        uint32_t flags;
        int8_t extra_time_goals;
        const char *enabled;
    } cases[] = {
        {timed_play | normal_time | first_half | break_time, -1, "Overall"},             // kick-off
        {timed_play | normal_time | first_half, -1, "First Half, Overall"},              // first half
        {timed_play | normal_time | break_time, -1, "First Half, Second Half, Overall"}, // half time
        {timed_play | normal_time, -1, "First Half, Second Half, Overall"},              // second half
        {timed_play | extra_time | first_half | break_time, -1, "First Half, Second Half, Overall"},
        {timed_play | extra_time | break_time, -1, "First Half, Second Half, Extra Time, Overall"},
        {timed_play | extra_time | first_half, -1, "First Half, Second Half, Extra Time, Overall"},
        {timed_play | extra_time, -1, "First Half, Second Half, Extra Time, Overall"},
        {timed_play, 1, "First Half, Second Half, Extra Time, Overall"}, // after extra time
        {timed_play | abandoned, -1, "Overall"},
    };
    // One panel goes through the rows in order, so a refresh must also take periods away again:
    // the abandoned match drops from four choices to "Overall".
    for (const auto &c : cases) {
        match().state_flags = c.flags;
        stats().result.home.extra_time_goals = c.extra_time_goals;
        refresh();
        EXPECT_EQ(enabled_periods(), c.enabled) << c.flags;
    }
}

TEST_F(MatchActionZones, TheSharesOfTheChosenPeriodGoToThePitch)
{
    // Counters 1, 1, 1 in the first half; no possession counts at all.
    stats().home_defending_third[1] = 1;
    stats().middle_third[1] = 1;
    stats().home_attacking_third[1] = 1;
    EVENT chosen(ACTION_EVENT::action_type, 0);
    chosen.set_value(POPUP_BUTTON::selected_key,
                     TYPED_VALUE::construct_long(MATCH_ACTION_ZONES_PANEL::first_half));
    EXPECT_TRUE(panel.handle_action(MATCH_ACTION_ZONES_PANEL::period_action, chosen));
    EXPECT_EQ(panel.get_chosen_period(), MATCH_ACTION_ZONES_PANEL::first_half);
    const struct
    {
        uint32_t key;
        int32_t value;
    } first_half[] = {
        {PITCH_ACTION_ZONES::defence_label_id, 33}, {PITCH_ACTION_ZONES::middle_label_id, 33},
        {PITCH_ACTION_ZONES::attack_label_id, 34},  {PITCH_ACTION_ZONES::defence_bar_id, 50},
        {PITCH_ACTION_ZONES::middle_bar_id, 50},    {PITCH_ACTION_ZONES::attack_bar_id, 50},
    };
    for (const auto &c : first_half)
        EXPECT_EQ(pitch_value(c.key), c.value) << std::hex << c.key;

    // The home side holds three quarters of the middle third's possession overall.
    stats().sides[0].possession_middle[0] = 30;
    stats().sides[1].possession_middle[0] = 10;
    chosen.set_value(POPUP_BUTTON::selected_key,
                     TYPED_VALUE::construct_long(MATCH_ACTION_ZONES_PANEL::overall));
    panel.handle_action(MATCH_ACTION_ZONES_PANEL::period_action, chosen);
    EXPECT_EQ(pitch_value(PITCH_ACTION_ZONES::middle_bar_id), 75);
    EXPECT_EQ(pitch_value(PITCH_ACTION_ZONES::defence_label_id), 0) << "nothing counted overall";
    EXPECT_FALSE(panel.handle_action(0x6F746872u, chosen)) << "another action is not the panel's";
}

TEST_F(MatchActionZones, ChoosingAPeriodTitlesTheBoxAndSelectsItInThePopup)
{
    EXPECT_EQ(title(), "Overall Action Zones");
    EVENT chosen(ACTION_EVENT::action_type, 0);
    chosen.set_value(POPUP_BUTTON::selected_key,
                     TYPED_VALUE::construct_long(MATCH_ACTION_ZONES_PANEL::second_half));
    panel.handle_action(MATCH_ACTION_ZONES_PANEL::period_action, chosen);
    EXPECT_EQ(title(), "Second Half Action Zones");
    // The event went to the panel and not to the popup, so the popup's selection can only have
    // been changed by the panel.
    auto *popup = dynamic_cast<POPUP_BUTTON *>(panel.find_child(MATCH_ACTION_ZONES_PANEL::popup_id));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->get_selection(), 2u);
}
