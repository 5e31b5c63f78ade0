// The small widgets of the bars: the game date, the progress panel and the match clock,
// each following the current screen.
#include "game_panels/bars/progress_panel.h"
#include "game_panels/buttons/game_date.h"
#include "game_panels/buttons/match_time_box.h"

#include "global_bars.h"

#include "foundation/qv_date.h"
#include "game_screens/match_controller.h"
#include "widgets/event.h"
#include "widgets/progress_bar.h"

#include <memory>

namespace {

// Makes single widgets apart from the bars and sends them the updates they would get from a
// screen. The widgets read their values from the current screen, so a test first sets a property
// there and then calls update().
class BarWidgets : public GlobalBars
{
protected:
    // Creates the widget by its class code and initialises it, so that its children can be looked
    // up at once. The caller owns the result; null means that the code did not produce a T, which
    // the tests assert against.
    template <class T> std::unique_ptr<T> make(uint32_t class_code)
    {
        auto *made = dynamic_cast<T *>(create_widget(class_code, PROPERTY_LIST()));
        if (made)
            made->send_init();
        return std::unique_ptr<T>(made);
    }
    // Key 0 sends an event that names no key, and all adds the 'allg' mark of a whole-screen
    // update.
    static void update(CONTAINER &widget, uint32_t key, bool all = false)
    {
        EVENT event(WIDGET::update_type, 0);
        if (key != 0)
            event.set_value(key, TYPED_VALUE::construct_long(1));
        if (all)
            event.set_value(code("allg"), TYPED_VALUE::construct_bool(true));
        widget.post_event(event);
    }
};

TEST_F(BarWidgets, TheGameDateShowsTheScreensDateInItsTemplateAndHidesItsBoxWithout)
{
    auto shown = make<GAME_DATE>(GAME_DATE::class_code);
    ASSERT_NE(shown, nullptr);
    WIDGET *date = shown->find_child(code("date"));
    WIDGET *box = shown->find_child(code("dbox"));
    ASSERT_NE(date, nullptr);
    ASSERT_NE(box, nullptr);
    // 16 August 2003 (months count from 0), slot 37 (15:00), packed as the screens publish it.
    const uint32_t packed = QV_SHORT_DATE(16, 7, 2003, 0).get_value() | 37u;
    screen->set_property(code("date"), TYPED_VALUE::construct_unsigned_long(packed));
    // The date refreshes even on a key that has nothing to do with it, whereas the match clock
    // ignores this same key.
    update(*shown, code("zzzz"));
    EXPECT_EQ(text_of_widget(date, code("valu")), "Saturday\n16.8.2003\n15:00") << "weekday, short date, time";
    EXPECT_TRUE(box->is_shown());

    // A template of its own shows from the next update.
    shown->set_property(GAME_DATE::format_key, TYPED_VALUE::construct_text("<%date#1-short>"));
    // Setting the template alone does not redraw: the old three lines stay until update() runs.
    EXPECT_EQ(text_of_widget(date, code("valu")), "Saturday\n16.8.2003\n15:00");
    update(*shown, 0);
    EXPECT_EQ(text_of_widget(date, code("valu")), "16.8.2003");

    // This screen has no date property at all. It is a local object, so the fixture's screen must
    // be made current again before the test ends.
    SCREEN other(31);
    other.make_current();
    update(*shown, 0);
    EXPECT_FALSE(box->is_shown());
    EXPECT_EQ(text_of_widget(date, code("valu")), "16.8.2003") << "the text stays";
    screen->make_current();

    // Nought is the date published while no game is open: no "1.1.1900 0:00", no box.
    screen->set_property(code("date"), TYPED_VALUE::construct_unsigned_long(0));
    update(*shown, 0);
    EXPECT_FALSE(box->is_shown());
    // Here the text is emptied too, unlike with the missing property above, which left the old
    // text standing.
    EXPECT_EQ(text_of_widget(date, code("valu")), "");
    screen->set_property(code("date"), TYPED_VALUE::construct_unsigned_long(packed));
    update(*shown, 0);
    EXPECT_TRUE(box->is_shown());
    EXPECT_EQ(text_of_widget(date, code("valu")), "16.8.2003");
}

TEST_F(BarWidgets, TheProgressPanelPassesTheBarsValuesThroughAndIsTheScreensUntilItGoes)
{
    auto *first = bar<PROGRESS_PANEL>(PROGRESS_PANEL::class_code);
    ASSERT_NE(first, nullptr);
    auto *inner = dynamic_cast<PROGRESS_BAR *>(first->find_child(code("prog")));
    ASSERT_NE(inner, nullptr);
    TYPED_VALUE value;
    ASSERT_TRUE(SCREEN::get_current_screen_property(code("prgp"), value));
    EXPECT_EQ(value.get_pointer(), first) << "announced when the screen was built";

    // Both values are set on the panel and must arrive in the bar inside it; reading 'valu' from
    // the panel goes the other way.
    first->set_property(code("maxv"), TYPED_VALUE::construct_long(10));
    first->set_property(code("valu"), TYPED_VALUE::construct_long(4));
    EXPECT_EQ(inner->get_maximum(), 10);
    EXPECT_EQ(inner->get_value(), 4);
    ASSERT_TRUE(first->get_property(code("valu"), value));
    EXPECT_EQ(value.get_long(), 4);
    // 4 + 3 gives 7, and 7 + 9 would give 16, which is cut to the maximum of 10.
    first->step(3);
    first->step(9);
    EXPECT_EQ(inner->get_value(), 10) << "a step stops at the maximum";

    // A second panel built into the screen takes its place; the first's 'kill' leaves it.
    {
        auto second = make<PROGRESS_PANEL>(PROGRESS_PANEL::class_code);
        ASSERT_NE(second, nullptr);
        // make() only initialises the panel. It is the built event that makes it announce itself
        // under 'prgp'.
        EVENT built(SCREEN::built_type, 0);
        second->post_event(built);
        ASSERT_TRUE(SCREEN::get_current_screen_property(code("prgp"), value));
        EXPECT_EQ(value.get_pointer(), second.get());
        EVENT kill(PROGRESS_PANEL::kill_type, 0);
        // A panel withdraws the property only while it points to that panel, so the kill of the
        // first must not remove the second.
        first->post_event(kill);
        ASSERT_TRUE(SCREEN::get_current_screen_property(code("prgp"), value));
        EXPECT_EQ(value.get_pointer(), second.get());
    }
    // A panel deleted while announced takes itself away.
    ASSERT_TRUE(SCREEN::get_current_screen_property(code("prgp"), value));
    // The block has deleted the second panel. The property is still there but holds null, so
    // nobody can reach the deleted object through it.
    EXPECT_EQ(value.get_pointer(), nullptr);

    // Without its bar: writes stay on the panel, reads answer nothing, steps do nothing.
    PROGRESS_PANEL bare;
    // This panel never got its init, so it has no bar to pass the value to.
    bare.set_property(code("maxv"), TYPED_VALUE::construct_long(7));
    // The -5 is a marker: get_property() answers true for the key yet must leave the value as it
    // was.
    TYPED_VALUE untouched = TYPED_VALUE::construct_long(-5);
    EXPECT_TRUE(bare.get_property(code("maxv"), untouched));
    EXPECT_EQ(untouched.get_long(), -5);
    bare.step(2);
}

TEST_F(BarWidgets, TheMatchClockShowsThePeriodAndWholeMinutes)
{
    MATCH_TIME_BOX clock;
    clock.send_init();
    WIDGET *period = clock.find_child(MATCH_TIME_BOX::period_id);
    WIDGET *minutes = clock.find_child(MATCH_TIME_BOX::minutes_id);
    ASSERT_NE(period, nullptr);
    ASSERT_NE(minutes, nullptr);
    // Before the first update the parts show the texts they were built with.
    EXPECT_EQ(text_of_widget(period, code("valu")), "First Half");
    EXPECT_EQ(text_of_widget(minutes, code("valu")), "40");

    MATCH_CONTROLLER controller;
    controller.set_match_object(new MATCH, true);
    screen->set_property(MATCH_CONTROLLER::screen_key, TYPED_VALUE::construct_pointer(&controller));
    // A minute is 320 counts and the division drops the rest: 28800 / 320 = 90, while 319 still
    // shows 0 and 320 shows 1.
    const struct
    {
        int32_t counter;
        const char *minutes;
    } cases[] = {{28800, "90"}, {319, "0"}, {320, "1"}, {0, "0"}};
    for (const auto &c : cases) {
        // The counter is changed behind the clock's back, so only the update for the controller's
        // key brings the new minutes in.
        controller.get_match_object()->clock = c.counter;
        update(clock, MATCH_CONTROLLER::screen_key);
        EXPECT_EQ(text_of_widget(minutes, code("valu")), c.minutes) << c.counter;
    }
    // The expected text is asked from MATCH, so the test does not depend on the period a new match
    // starts in.
    RAW_STRING name;
    MATCH::get_period_name(controller.get_match_object()->get_period_code(), name);
    EXPECT_EQ(text_of_widget(period, code("valu")), text_of(name));
    EXPECT_TRUE(clock.is_shown());

    // A whole-screen update of a screen without a controller hides the clock; one that
    // names neither key changes nothing.
    SCREEN other(31);
    other.make_current();
    update(clock, code("zzzz"));
    EXPECT_TRUE(clock.is_shown());
    // The flag alone is enough to make the clock look for a controller, and finding none it hides.
    update(clock, 0, true);
    EXPECT_FALSE(clock.is_shown());
    screen->make_current();
}

} // namespace
