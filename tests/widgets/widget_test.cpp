// The widget base: its properties, the events of its life, routing to targets, its
// pointer role and its saved state, with a screen (without a window) as the current one.
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// Its preferred size differs from the 9 by 5 the layout test starts with, so each axis shows
// whether it was taken over.
class SIZED_WIDGET : public RECORDING_WIDGET
{
public:
    int16_t get_preferred_width() const override { return 42; }
    int16_t get_preferred_height() const override { return 17; }
};

class Widget : public testing::Test
{
protected:
    void SetUp() override
    {
        screen.make_current();
        screen.send_init();
        // Setting up may leave flags on the screen; clearing them all lets a test read layout_flag
        // as the result of its own steps.
        screen.clear_screen_flags(~0u);
    }

    // The key is an array of five characters, four for the code and the closing zero, so a short
    // key has to be padded with spaces, as in "id  ". A missing property fails the test here;
    // answers() below is for keys that may be missing.
    static TYPED_VALUE get(const WIDGET &widget, const char (&key)[5])
    {
        TYPED_VALUE value;
        EXPECT_TRUE(widget.get_property(code(key), value)) << key;
        return value;
    }
    static bool answers(const WIDGET &widget, const char (&key)[5])
    {
        TYPED_VALUE value;
        return widget.get_property(code(key), value);
    }

    RECORDING<SCREEN, code("tscn")> screen;
};

} // namespace

TEST_F(Widget, RedrawsNothingUntilItIsInitialised)
{
    auto *widget = new RECORDING_WIDGET;
    widget->set_rectangle(RECTANGLE(10, 10, 10, 10));
    EXPECT_EQ(widget->get_flags().get_value(), 7u);
    screen.add_child(widget, false, -1);
    // Being a child of the screen is not enough: until send_init() the request is dropped rather
    // than kept for later, which is why the count after it is 1 and not 2.
    widget->invalidate();
    EXPECT_EQ(screen.count_dirty_rectangles(), 0);
    widget->send_init();
    EXPECT_TRUE(widget->is_initialised());
    widget->invalidate();
    ASSERT_EQ(screen.count_dirty_rectangles(), 1);
    // The dirty rectangle reaches 4 beyond the widget on each side: x and y are 10 - 4 = 6, width
    // and height 10 + 2 * 4 = 18.
    EXPECT_EQ(*screen.get_dirty_rectangle(0), RECTANGLE(6, 6, 18, 18));

    // A hidden widget or one without an area asks for nothing either.
    screen.redraw();
    // The redraw has emptied the list, so the count below speaks for this invalidate() alone.
    widget->set_property(code("widt"), TYPED_VALUE::construct_short(0));
    widget->invalidate();
    EXPECT_EQ(screen.count_dirty_rectangles(), 0);
}

TEST_F(Widget, TakesPositionsRelativeToItsParentAndKeepsWindowCoordinates)
{
    auto *parent = new RECORDING_CONTAINER;
    parent->set_rectangle(RECTANGLE(100, 50, 300, 200));
    screen.add_child(parent, false, -1);
    auto *child = new RECORDING_WIDGET;
    parent->add_child(child, false, -1);

    // Setting takes 5 from the parent's left edge at 100; reading gives the window's 105. Writing
    // back a value just read would therefore move the child.
    child->set_property(code("left"), TYPED_VALUE::construct_short(5));
    EXPECT_EQ(child->get_x(), 105);
    EXPECT_EQ(get(*child, "left").get_short(), 105);
    child->set_property(code("top "), TYPED_VALUE::construct_short(7));
    EXPECT_EQ(child->get_y(), 57);
    // The size has to be set before the right and bottom edges, since these are turned into a
    // position with the size of that moment.
    child->set_property(code("widt"), TYPED_VALUE::construct_short(20));
    child->set_property(code("heig"), TYPED_VALUE::construct_short(10));
    // Its right edge at 50 in the parent: x = 150 - 20 + 1.
    child->set_property(code("rght"), TYPED_VALUE::construct_short(50));
    EXPECT_EQ(child->get_x(), 131);
    // The bottom edge works like the right one: y = 50 + 20 - 10 + 1 = 61.
    child->set_property(code("botm"), TYPED_VALUE::construct_short(20));
    EXPECT_EQ(child->get_y(), 61);
    // Both keys can only be set: they move the widget and are not stored, so asking for them gives
    // no answer.
    EXPECT_FALSE(answers(*child, "rght"));
    EXPECT_FALSE(answers(*child, "botm"));
    // Only the origin is shifted by the parent's 100 and 50; width and height are taken as given.
    child->set_property(code("rect"), TYPED_VALUE::construct_rectangle(RECTANGLE(1, 2, 3, 4)));
    EXPECT_EQ(get(*child, "rect").get_rectangle(), RECTANGLE(101, 52, 3, 4));

    // Without a container above it, a position is the window's.
    RECORDING_WIDGET alone;
    // The right edge is set twice because a later change of width does not move the widget back to
    // it. The second time counts with the width of 20: 50 - 20 + 1 = 31.
    alone.set_property(code("rght"), TYPED_VALUE::construct_short(50));
    alone.set_property(code("widt"), TYPED_VALUE::construct_short(20));
    alone.set_property(code("rght"), TYPED_VALUE::construct_short(50));
    EXPECT_EQ(alone.get_x(), 31);

    // Keys no class stores are kept; 'stxt' answers the text.
    EXPECT_FALSE(answers(alone, "text"));
    alone.set_property(code("text"), TYPED_VALUE::construct_text("Respond"));
    EXPECT_EQ(text_of(get(alone, "stxt").get_string()), "Respond");
    alone.set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("abcd")));
    EXPECT_EQ(alone.get_id(), code("abcd"));
    EXPECT_EQ(get(alone, "id  ").get_unsigned_long(), code("abcd"));
}

TEST_F(Widget, SizesItselfOnlyAlongAWholeAxis)
{
    // The widget starts at 9 by 5 and prefers 42 by 17. One side alone leaves its axis as it was;
    // "left,right" together makes a whole axis, the same as "horizontal".
    const struct
    {
        const char *sides;
        int16_t width, height;
    } cases[] = {{"horizontal", 42, 5}, {"left", 9, 5},  {"left,right", 42, 5},
                 {"vertical", 9, 17},   {"all", 42, 17}, {"top", 9, 5}};
    for (const auto &c : cases) {
        SIZED_WIDGET widget;
        widget.set_rectangle(RECTANGLE(0, 0, 9, 5));
        widget.set_property(code("asiz"), TYPED_VALUE::construct_text(c.sides));
        // The sides are taken in when set, but the key does not answer.
        EXPECT_FALSE(answers(widget, "asiz"));
        EVENT layout(code("layo"), 5);
        widget.post_event(layout);
        EXPECT_EQ(widget.get_width(), c.width) << c.sides;
        EXPECT_EQ(widget.get_height(), c.height) << c.sides;
        // An ordinary pass leaves no sized mark.
        EXPECT_FALSE(widget.has_flags(WIDGET_FLAGS::sized)) << c.sides;
    }

    // A sizing pass leaves the mark, so a second sizing request is skipped.
    SIZED_WIDGET widget;
    // The sides may come as a number as well as a text.
    widget.set_property(code("asiz"), TYPED_VALUE::construct_long(3));
    widget.request_own_layout();
    EXPECT_TRUE(widget.has_flags(WIDGET_FLAGS::sized));
    EXPECT_EQ(widget.count(code("layo")), 1);
    // request_own_layout() sends the same 'layo' event as an ordinary pass, with 'szng' set to 1.
    // That value is what makes the widget keep the sized mark.
    EXPECT_EQ(widget.last(code("layo"))->get_value(code("szng")).get_long(), 1);
    widget.request_own_layout();
    EXPECT_EQ(widget.count(code("layo")), 1);
}

TEST_F(Widget, AnEventWithAMaskReachesNoHiddenWidget)
{
    offered_log().clear();
    RECORDING_WIDGET widget;
    widget.attach(new RECORDING_ATTACHMENT(true), true);
    widget.hide();
    // The log is shared by all recording widgets; it is cleared again so that whatever attaching
    // and hiding wrote does not count.
    offered_log().clear();
    EVENT event(code("test"), 0);
    event.set_value(EVENT::mask_key, TYPED_VALUE::construct_unsigned_long(2));
    EXPECT_FALSE(widget.post_event(event));
    // An empty log shows that the attachment was not offered the event either, not just that
    // nobody took it.
    EXPECT_TRUE(offered_log().empty());
    offered_log().clear();
}

TEST_F(Widget, ShowsAndHidesOnlyWhenItsStateChanges)
{
    auto *widget = new RECORDING_WIDGET;
    screen.add_child(widget, true, -1);
    const uint32_t shown = code("shwn"), hidden = code("hidn");

    // The widget is already visible, so there is neither a 'shwn' event nor a request for layout.
    widget->show();
    EXPECT_EQ(widget->count(shown), 0);
    EXPECT_EQ(screen.get_screen_flags() & SCREEN::layout_flag, 0u);

    widget->hide();
    EXPECT_FALSE(widget->is_shown());
    EXPECT_EQ(widget->count(hidden), 1);
    EXPECT_EQ(widget->last(hidden)->get_flags(), 4u);
    EXPECT_NE(screen.get_screen_flags() & SCREEN::layout_flag, 0u);
    // The flag stays set until someone clears it; without this the second hide() could not be seen
    // to leave it alone.
    screen.clear_screen_flags(SCREEN::layout_flag);
    widget->hide();
    EXPECT_EQ(widget->count(hidden), 1);
    EXPECT_EQ(screen.get_screen_flags() & SCREEN::layout_flag, 0u);

    widget->show();
    EXPECT_EQ(widget->count(shown), 1);
    // The flag was still clear after the repeated hide(), so it is show() that has set it here.
    EXPECT_NE(screen.get_screen_flags() & SCREEN::layout_flag, 0u);

    // The same through the properties and the request events.
    EXPECT_TRUE(get(*widget, "hidn").get_bool() == false);
    // 'hidn' is both the property and the event that reports the change. Requests have codes of
    // their own: 'show' asks and 'shwn' reports, 'enab' asks and 'enbd' reports.
    widget->set_property(code("hidn"), TYPED_VALUE::construct_bool(true));
    EXPECT_TRUE(get(*widget, "hidn").get_bool());
    widget->send_event(code("show"));
    EXPECT_TRUE(widget->is_shown());
    widget->set_property(code("disa"), TYPED_VALUE::construct_bool(true));
    EXPECT_TRUE(get(*widget, "disa").get_bool());
    EXPECT_EQ(widget->count(code("dsbd")), 1);
    // The property has already disabled it, so the direct call changes nothing and the count stays
    // at 1.
    widget->disable();
    EXPECT_EQ(widget->count(code("dsbd")), 1);
    widget->send_event(code("enab"));
    EXPECT_TRUE(widget->is_enabled());
    EXPECT_EQ(widget->count(code("enbd")), 1);
}

TEST_F(Widget, ShowsItselfAloneAmongItsSiblings)
{
    RECORDING_WIDGET *children[3];
    for (auto *&child : children) {
        child = new RECORDING_WIDGET;
        screen.add_child(child, true, -1);
    }
    // Hidden first, so that 'shwx' has to show the widget itself as well as hide the other two.
    children[1]->hide();
    EXPECT_TRUE(children[1]->send_event(code("shwx")));
    EXPECT_FALSE(children[0]->is_shown());
    EXPECT_TRUE(children[1]->is_shown());
    EXPECT_FALSE(children[2]->is_shown());
}

TEST_F(Widget, RoutesAnEventToTheTargetItsCodeNames)
{
    auto *panel = new RECORDING_CONTAINER;
    panel->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("panl")));
    screen.add_child(panel, true, -1);
    auto *widget = new RECORDING_WIDGET;
    panel->add_child(widget, true, -1);
    auto *other = new RECORDING_WIDGET;
    other->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("othr")));
    other->add_flags(WIDGET_FLAGS::accepts_focus);
    screen.add_child(other, true, -1);
    // It stands in no tree, so only the handler stored in the event under direct_key can lead to
    // it.
    RECORDING_WIDGET direct;

    // Every possible receiver takes this type, so the first one offered the event ends the routing
    // and the log holds a single entry, the target itself.
    const uint32_t type = code("rout");
    for (auto *taker : std::initializer_list<RECORDING_WIDGET *>{widget, other, &direct})
        taker->takes.insert(type);
    panel->takes.insert(type);
    screen.takes.insert(type);
    // Levels count upwards from the widget: 0 is the widget, 1 its panel, and 9 runs past the top,
    // so nobody is reached. An unknown id, by contrast, falls back on the widget itself.
    const struct
    {
        const char *name;
        uint32_t target;
        int16_t level;
        bool focus_other;
        const void *reached;
    } cases[] = {
        {"no code", 0, 0, false, widget},
        {"this", code("this"), 0, false, widget},
        {"parent", code("prnt"), 0, false, panel},
        {"ancestor 1", code("ancs"), 1, false, panel},
        {"ancestor 0", code("ancs"), 0, false, widget},
        {"ancestor past the top", code("ancs"), 9, false, nullptr},
        {"direct", code("drct"), 0, false, &direct},
        {"no focus: the screen", code("focu"), 0, false, &screen},
        {"the focus", code("focu"), 0, true, other},
        {"root", code("root"), 0, false, &screen},
        {"screen", code("scrn"), 0, false, &screen},
        {"an id", code("othr"), 0, false, other},
        {"an id nobody has: the widget itself", code("zzzz"), 0, false, widget},
    };
    for (const auto &c : cases) {
        offered_log().clear();
        screen.set_focus(c.focus_other ? other : nullptr);
        // Changing the focus may write to the log too, so it is cleared again just before the
        // event that counts.
        offered_log().clear();
        EVENT event(type, 4);
        if (c.target != 0)
            event.set_value(EVENT::target_key, TYPED_VALUE::construct_unsigned_long(c.target));
        // Level and handler are set in every case, even where unused, so that the target code
        // alone decides who is reached.
        event.set_value(EVENT::level_key, TYPED_VALUE::construct_short(c.level));
        event.set_handler(EVENT::direct_key, &direct);
        const bool routed = widget->route_event_to_target(event);
        if (c.reached) {
            EXPECT_TRUE(routed) << c.name;
            // This has to stop the test on failure, because the next line reads the first entry.
            ASSERT_EQ(offered_log().size(), 1u) << c.name;
            EXPECT_EQ(offered_log()[0].receiver, c.reached) << c.name;
        } else {
            EXPECT_FALSE(routed) << c.name;
            EXPECT_TRUE(offered_log().empty()) << c.name;
        }
        // The code is back in place, or absent as it was.
        EXPECT_EQ(event.has_property(EVENT::target_key), c.target != 0) << c.name;
        // An absent property reads as 0, which is also the target of the row without a code, so
        // one comparison serves all rows.
        EXPECT_EQ(event.get_value(EVENT::target_key).get_unsigned_long(), c.target) << c.name;
    }
    screen.set_focus(nullptr);
    // The log outlasts the test, and its entries hold the addresses of receivers that end with it.
    offered_log().clear();
}

TEST_F(Widget, DescribesItselfWithItsIdAndAddress)
{
    RECORDING_WIDGET widget;
    RAW_STRING text;
    // The text is copied into a string of its own here, because the same buffer is filled again by
    // the second describe().
    const std::string plain = text_of(widget.describe(text));
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    // The address after it differs from run to run.
    EXPECT_EQ(plain.rfind("RECORDING (0x", 0), 0u) << plain;
    EXPECT_EQ(plain.back(), ')');
    widget.set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(code("abcd")));
    const std::string with_id = text_of(widget.describe(text));
    EXPECT_EQ(with_id.rfind("RECORDING 'abcd' (0x", 0), 0u) << with_id;
    // From the bracket on both texts must agree: the id is put in before the address and changes
    // nothing else.
    EXPECT_EQ(with_id.substr(with_id.find("(0x")), plain.substr(plain.find("(0x")));
    EXPECT_EQ(widget.get_category(), code("widg"));
}

TEST_F(Widget, AnswersThePointerRoleOfItsState)
{
    // The role is 1, plus 1 for the bit 0x40 and plus 2 for 0x100, so 0x946 gives 4. It needs both
    // 0x800 and 0x4: 0x802 lacks the second and 0x006 the first, and then there is no answer at
    // all.
    const struct
    {
        uint32_t flags;
        bool answers;
        int32_t role;
    } cases[] = {
        {0x806, true, 1},
        {0x846, true, 2},
        {0x906, true, 3},
        {0x946, true, 4},
        {0x802, false, 0} /* disabled */,
        {0x006, false, 0} /* not mouse-sensitive */,
    };
    for (const auto &c : cases) {
        RECORDING_WIDGET widget;
        // A new widget starts with flags set; without clearing them the rows would not be the
        // exact state.
        widget.clear_flags(~0u);
        widget.add_flags(c.flags);
        // The 7 must never come back: the answer is worked out from the flags, even after the
        // property was set.
        widget.set_property(code("curs"), TYPED_VALUE::construct_long(7));
        TYPED_VALUE role;
        EXPECT_EQ(widget.get_property(code("curs"), role), c.answers) << std::hex << c.flags;
        if (c.answers) {
            EXPECT_EQ(role.get_long(), c.role) << std::hex << c.flags;
        }
    }
}

TEST_F(Widget, SavesAndRestoresOnlyTheKeysItSaves)
{
    RECORDING_WIDGET widget;
    TYPED_VALUE saved;
    // With neither a key list nor a flag set, saving is refused and the property does not answer.
    EXPECT_FALSE(widget.save_state(saved, code("csta")));
    EXPECT_FALSE(answers(widget, "csta"));

    TYPED_LIST keys;
    keys.add_copy(TYPED_VALUE::construct_unsigned_long(code("valu")));
    // Giving the list of keys also turns on saves_current_state, so no separate switch is needed.
    widget.set_property(code("scst"), TYPED_VALUE::construct_typed_list(keys));
    EXPECT_TRUE(widget.has_flags(WIDGET_FLAGS::saves_current_state));
    widget.set_property(code("valu"), TYPED_VALUE::construct_long(7));
    // Set but not listed, so it has to be missing from the state below, whose count is 1.
    widget.set_property(code("text"), TYPED_VALUE::construct_text("mine"));
    ASSERT_TRUE(widget.get_property(code("csta"), saved));
    const PROPERTY_LIST &state = saved.get_property_list();
    ASSERT_EQ(state.get_count(), 1);
    EXPECT_EQ(state.get_value(code("valu")).get_long(), 7);

    // A state from an edited file: the foreign keys, a nested state among them, stay out.
    PROPERTY_LIST edited;
    edited.set_value(code("valu"), TYPED_VALUE::construct_long(9));
    edited.set_value(code("text"), TYPED_VALUE::construct_text("foreign"));
    edited.set_value(code("csta"), TYPED_VALUE::construct_property_list(edited));
    edited.set_value(code("hidn"), TYPED_VALUE::construct_bool(true));
    // Setting succeeds even though three of the four keys are left out. The same key list that
    // chose what to save filters what comes back: 'valu' becomes 9, the text stays "mine", and
    // 'hidn' does not hide the widget.
    EXPECT_TRUE(widget.set_property(code("csta"), TYPED_VALUE::construct_property_list(edited)));
    EXPECT_EQ(get(widget, "valu").get_long(), 9);
    EXPECT_EQ(text_of(get(widget, "text").get_string()), "mine");
    EXPECT_TRUE(widget.is_shown());

    // Without a key list the kind saves 'stat' and takes it back.
    RECORDING_WIDGET plain;
    plain.set_property(code("sdst"), TYPED_VALUE::construct_bool(true));
    plain.set_property(code("stat"), TYPED_VALUE::construct_long(3));
    ASSERT_TRUE(plain.save_state(saved, code("defs")));
    EXPECT_EQ(saved.get_property_list().get_value(code("stat")).get_long(), 3);
    // 'sdst' turned on the default state only; the current state has its own flag and is still
    // refused.
    EXPECT_FALSE(plain.save_state(saved, code("csta")));
    PROPERTY_LIST back;
    back.set_value(code("stat"), TYPED_VALUE::construct_long(5));
    // 'valu' is not a key this kind saves, so restoring passes over it while 'stat' becomes 5.
    back.set_value(code("valu"), TYPED_VALUE::construct_long(5));
    plain.restore_state(TYPED_VALUE::construct_property_list(back));
    EXPECT_EQ(get(plain, "stat").get_long(), 5);
    EXPECT_FALSE(answers(plain, "valu"));
    // 'defs' set does nothing; 'sdst' false clears the flag.
    EXPECT_TRUE(plain.set_property(code("defs"), TYPED_VALUE::construct_property_list(back)));
    plain.set_property(code("sdst"), TYPED_VALUE::construct_bool(false));
    EXPECT_FALSE(plain.has_flags(WIDGET_FLAGS::saves_default_state));
}

TEST_F(Widget, HandsAScreenUpToWhoeverShowsScreens)
{
    // Nobody takes it: the screen is destroyed rather than lost (the leak check sees it).
    RECORDING_WIDGET alone;
    alone.goto_screen(new SCREEN);
    // Without a screen no event is sent: the count below is still the 1 from the call before.
    alone.goto_screen(nullptr);
    EXPECT_EQ(alone.count(code("goto")), 1);
    // A step to the history uses the same 'goto' event, with its number under 'scin' in place of a
    // screen.
    alone.goto_history_screen(3);
    EXPECT_EQ(alone.last(code("goto"))->get_value(code("scin")).get_long(), 3);
}
