// The match panels' base: finding the screen's controller, telling it which panel is
// shown, and the statistics and period a panel shows.
#include "game_screens/match_panel.h"

#include "foundation/class_info.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game_screens/match_controller.h"
#include "match/match.h"
#include "match/match_stats.h"
#include "screen_framework/screen.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Drives a bare panel through the events a screen would send it and checks what it takes from the
// controller. Each test starts with a current screen and a controller that is not yet published,
// so when the controller goes under controller_key, before or after a panel is made, is part of
// what is tested. Events go straight to handle_event. The period and statistics tests then change
// the controller or its match and ask the same panel again.
constexpr uint32_t code(const char (&c)[5])
{
    // Each character goes through uint8_t first, so one above 0x7F is not sign-extended into the
    // higher bytes. The first character lands in the top byte: "cntr" gives 0x636E7472.
    return (uint32_t(uint8_t(c[0])) << 24) | (uint32_t(uint8_t(c[1])) << 16) | (uint32_t(uint8_t(c[2])) << 8) |
           uint32_t(uint8_t(c[3]));
}

// The base made whole for the test: a panel of no kind of its own.
class TEST_PANEL : public MATCH_PANEL
{
public:
    // The id is what the controller is expected to record when the panel is shown; create() leaves
    // it at zero.
    explicit TEST_PANEL(uint32_t id = 0) { set_property(id_key, TYPED_VALUE::construct_unsigned_long(id)); }
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        class INFO : public PERSISTANT_CLASS_INFO
        {
        public:
            INFO() : PERSISTANT_CLASS_INFO(0x746D706Eu, widget_category, "TEST_MATCH_PANEL") {}
            PERSISTENT *create() const override { return new TEST_PANEL; }
        };
        // Made once, on the first call, and not deleted, so the reference handed out stays good
        // for as long as the program runs.
        static const INFO *info = new INFO;
        return *info;
    }
};

// The controller is a member of the fixture and SetUp does not publish it. A test that needs it
// sets controller_key on the current screen itself, which is why "no controller" can be checked
// first.
class MatchPanel : public testing::Test
{
protected:
    void SetUp() override { screen.make_current(); }
    void TearDown() override { SCREEN::make_no_screen_current(); }

    // The key is the message: the panel is told what changed by which property the event carries,
    // with 1 as its value.
    static void update(MATCH_PANEL &panel, uint32_t key)
    {
        EVENT event(WIDGET::update_type, 0);
        event.set_value(key, TYPED_VALUE::construct_long(1));
        panel.handle_event(WIDGET::update_type, event);
    }
    static void shown(MATCH_PANEL &panel)
    {
        EVENT event(WIDGET::shown_type, 0);
        panel.handle_event(WIDGET::shown_type, event);
    }
    static std::string period_text(const MATCH_PANEL &panel)
    {
        // The starting text would show up in a failure if the panel returned true without writing
        // a name; a refusal reads "(none)" instead.
        RAW_STRING text("untouched");
        if (!panel.get_period_text(text))
            return "(none)";
        return text.get_text();
    }

    SCREEN screen{22};
    MATCH_CONTROLLER controller;
};

} // namespace

TEST_F(MatchPanel, APanelMadeBeforeTheControllerIsPublishedFindsItLater)
{
    // Through an update naming the controller or all, and through asking.
    for (uint32_t key : {code("cntr"), code("allg")}) {
        TEST_PANEL panel;
        // The second pass would otherwise begin with the controller the first pass published, and
        // the null expected next would not hold.
        SCREEN::set_current_screen_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(nullptr));
        EXPECT_EQ(panel.get_controller(), nullptr);
        SCREEN::set_current_screen_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(&controller));
        update(panel, code("zzzz"));
        update(panel, key);
        EXPECT_EQ(panel.get_controller(), &controller);
    }
    TEST_PANEL asking;
    EXPECT_EQ(asking.get_controller(), &controller);

    // Set on the panel itself it wins over the screen's until the next 'cntr' update.
    MATCH_CONTROLLER other;
    // A controller set on the panel holds only until an update names 'cntr': the panel then goes
    // back to the screen's, so other gives way to the fixture's controller.
    TEST_PANEL told;
    EXPECT_TRUE(told.set_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(&other)));
    EXPECT_EQ(told.get_controller(), &other);
    update(told, code("cntr"));
    EXPECT_EQ(told.get_controller(), &controller);
    MESSAGE reply(0);
    EXPECT_FALSE(told.receive_reply(20, reply));
}

TEST_F(MatchPanel, AShownPanelTellsTheControllerWhichKeepsTheLastPanelBesideTheHighlights)
{
    TEST_PANEL lonely;
    shown(lonely); // no controller: nothing to tell, no crash

    SCREEN::set_current_screen_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(&controller));
    TEST_PANEL pitch(code("mpit"));
    TEST_PANEL highlights(code("hilg"));
    shown(pitch);
    EXPECT_EQ(controller.get_shown_panel(), code("mpit"));
    EXPECT_EQ(controller.get_last_panel(), code("mpit"));
    shown(highlights);
    EXPECT_EQ(controller.get_shown_panel(), code("hilg"));
    // Showing 'hilg' moves the shown panel but leaves the last one at 'mpit', so the controller
    // still knows which page was up before the highlights.
    EXPECT_EQ(controller.get_last_panel(), code("mpit"));
    shown(highlights); // a repeat changes nothing
    shown(pitch);
    EXPECT_EQ(controller.get_shown_panel(), code("mpit"));
}

TEST_F(MatchPanel, ThePeriodShownHoldsTheFirstHalfThroughHalfTimeAndFullTimeAtTheWhistle)
{
    TEST_PANEL panel;
    EXPECT_FALSE(panel.update_period()) << "no controller";
    EXPECT_EQ(panel.get_period(), MATCH_PANEL::no_period);
    EXPECT_EQ(period_text(panel), "(none)");

    SCREEN::set_current_screen_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(&controller));
    // Nothing here deletes this match, which is passed with true; the panels' tests pass false
    // with a match on their own stack.
    controller.set_match_object(new MATCH, true);
    MATCH &match = *controller.get_match_object();
    using namespace match_states;
    // The rows are one sequence on one panel, and changed is measured against the row before, so
    // they can't be reordered freely. The two "Extra Time" rows share a name but are different
    // periods, hence true for both. The "Full Time" row keeps the flags of the one above it and
    // differs only in play state, 5 after 3.
    const struct
    {
        uint32_t flags;
        int32_t play_state;
        bool changed;
        const char *text;
    } cases[] = {
        {timed_play | normal_time | first_half | break_time, 0, true, "First Half"}, // kick-off
        {timed_play | normal_time | first_half, 3, false, "First Half"},
        {timed_play | normal_time | break_time, 4, false, "First Half"}, // half time
        {timed_play | normal_time, 3, true, "Second Half"},
        {timed_play | extra_time | first_half, 3, true, "Extra Time"},
        {timed_play | extra_time, 3, true, "Extra Time"},
        {timed_play | extra_time, 5, true, "Full Time"},
        {0, 3, true, "(none)"}, // the shoot-out has no period name here
    };
    for (const auto &c : cases) {
        match.state_flags = c.flags;
        controller.set_play_state(c.play_state);
        // update_period moves the panel on as well as answering, so it is called once per row,
        // after both the flags and the play state are set and before the text is read.
        EXPECT_EQ(panel.update_period(), c.changed) << c.text << " " << c.flags;
        EXPECT_EQ(period_text(panel), c.text) << c.flags;
    }
}

TEST_F(MatchPanel, TheStatisticsShownAreTheControllersElseItsMatchs)
{
    TEST_PANEL panel;
    EXPECT_EQ(panel.get_match_stats(), nullptr);
    SCREEN::set_current_screen_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(&controller));
    controller.set_match_object(new MATCH, true);
    ASSERT_NE(controller.get_match_object()->stats, nullptr);
    // Addresses are compared, here and below: the panel hands out the very record that the
    // controller or its match holds, and one given to the controller goes before the match's own.
    EXPECT_EQ(panel.get_match_stats(), controller.get_match_object()->stats);
    auto own = std::make_unique<MATCH_STATS>();
    controller.set_match_stats(own.get());
    EXPECT_EQ(panel.get_match_stats(), own.get());
}
