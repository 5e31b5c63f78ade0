// Self-drawn buttons: pressed and hovered states shown only when there is something to
// send, the events sent on release, the caption, icon and picture placed inside the
// margins, and the toggle button's frame.
#include "widgets/button.h"

#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_value.h"
#include "platform/font_table.h"
#include "platform/image.h"
#include "platform/outline_font.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/basic_button.h"
#include "widgets/dialog.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Measures 5 pixels a character and notes where and what it draws.
class NOTING_FONT : public OUTLINE_FONT
{
public:
    bool is_loaded() const override { return true; }
    void set_style(uint8_t, uint8_t, uint8_t) override {}
    int16_t ascent() const override { return 10; }
    int16_t line_height() const override { return 12; }
    // The style plays no part, so "Go" is 10 wide in whatever look the button has.
    int16_t text_width(const RAW_STRING &text, uint8_t) const override
    {
        return int16_t(text.get_length() * 5);
    }
    // Nothing reaches the image; each call adds one entry, so the index in the list is the order
    // of the drawings. The y position is not kept.
    bool draw_text(IMAGE_BASE *, int16_t x, int16_t, COLOUR colour, const RAW_STRING &text,
                   FONT_CELL_CALLBACK) override
    {
        drawn.push_back({x, text_of(text), colour});
        return false;
    }
    struct DRAWN
    {
        int16_t x;
        std::string text;
        COLOUR colour;
    };
    // Grows until a test clears it, so a test that draws repeatedly either counts on from the
    // earlier entries or empties the list first.
    std::vector<DRAWN> drawn;
};

// The buttons sit directly on a recording screen, so an event that a button sends or leaves
// unanswered is counted there. The fonts are set by the tests themselves, as they are local to
// them.
class Buttons : public testing::Test
{
protected:
    void SetUp() override
    {
        screen.make_current();
        screen.send_init();
        offered_log().clear();
    }
    // The redraw at the end uses up the dirty rectangle that adding the button causes, so a test
    // can count the redraws of its own steps from zero. The buttons of one test share the default
    // place unless given another; events are posted to them directly, so the overlap does not
    // matter.
    template <class KIND = BUTTON> KIND *add(const RECTANGLE &rectangle = RECTANGLE(10, 10, 80, 24))
    {
        auto *button = new KIND;
        button->set_rectangle(rectangle);
        screen.add_child(button, true, -1);
        screen.redraw();
        return button;
    }
    // A key code of 0 stands for none and leaves 'code' out of the event, as for the mouse events.
    static bool post(WIDGET &widget, uint32_t type, int32_t key_code = 0)
    {
        EVENT event(type, 0);
        if (key_code)
            event.set_value(code("code"), TYPED_VALUE::construct_long(key_code));
        return widget.post_event(event);
    }

    RECORDING<SCREEN, code("tscn")> screen;
};

} // namespace

TEST_F(Buttons, WithoutAClickEventNothingIsSentIndentedOrPointedAt)
{
    BUTTON *button = add();
    // The flags are set directly to give the state of a button held down under the mouse, without
    // posting the events that lead to it.
    button->add_flags(WIDGET_FLAGS::pressed | WIDGET_FLAGS::mouse_over);
    TYPED_VALUE value;
    // Without an event to send the button does not answer for the pointer, although the mouse is
    // over it.
    EXPECT_FALSE(button->get_property(code("curs"), value));
    EXPECT_FALSE(post(*button, EVENT::click_type));
    EXPECT_FALSE(post(*button, EVENT::double_click_type));
    EXPECT_FALSE(post(*button, EVENT::key_type, 4));
    // Each went on up to the screen unanswered.
    EXPECT_EQ(screen.count(EVENT::click_type), 1);
    EXPECT_EQ(screen.count(EVENT::double_click_type), 1);
    EXPECT_EQ(screen.count(ACTION_EVENT::action_type), 0);

    // Drawn flat: the caption stays at the margin. With something to send, the held
    // button's content moves a pixel right and down.
    NOTING_FONT font;
    FONT_TABLE::set_font(1, &font);
    button->set_property(code("text"), TYPED_VALUE::construct_text("OK"));
    IMAGE image;
    image.create(120, 50, COLOUR(0xFFFFFFFFu));
    // The first of three drawings of the same held button, still without an event. Its caption
    // starts at 10 + 3 = 13, the left edge and the margin.
    button->draw(image);
    // From here there is something to send, and that alone makes the next drawing start at 14.
    button->set_property(code("actn"), TYPED_VALUE::construct_text("OK"));
    button->draw(image);
    button->clear_flags(WIDGET_FLAGS::mouse_over);
    button->draw(image);
    // The slot is emptied before the checks: a failed ASSERT leaves the function at once, and the
    // table would keep a pointer to a local font.
    FONT_TABLE::set_font(1, nullptr);
    ASSERT_EQ(font.drawn.size(), 3u);
    EXPECT_EQ(font.drawn[0].x, 13);
    EXPECT_EQ(font.drawn[1].x, 14);
    EXPECT_EQ(font.drawn[2].x, 13) << "pressed but not over it: not indented";
    button->add_flags(WIDGET_FLAGS::mouse_over);
    ASSERT_TRUE(button->get_property(code("curs"), value));
    // The pointer's number follows the state: 2 while the button is held under the mouse, and 1
    // below when the mouse is merely over it.
    EXPECT_EQ(value.get_long(), 2);
    button->clear_flags(WIDGET_FLAGS::pressed);
    ASSERT_TRUE(button->get_property(code("curs"), value));
    EXPECT_EQ(value.get_long(), 1);
    // The hint is the container's to answer until one is set.
    EXPECT_FALSE(button->get_property(code("hint"), value));
    button->set_property(code("hint"), TYPED_VALUE::construct_text("Picks the side"));
    ASSERT_TRUE(button->get_property(code("hint"), value));
    EXPECT_EQ(text_of(value.get_string()), "Picks the side");
    // Setting a hint also turns on the hint bit in the look's type.
    EXPECT_NE(button->get_look().type.get_value() & BUTTON_TYPE_FLAGS::hint, 0u);
}

// A button that cannot be pressed draws its caption in the skin's disabled colour, even
// when its layout gave it a colour of its own; enabled again, it takes that colour back.
TEST_F(Buttons, ADisabledButtonGreysItsCaptionWhateverItsColour)
{
    BUTTON *button = add();
    NOTING_FONT font;
    FONT_TABLE::set_font(1, &font);
    button->set_property(code("text"), TYPED_VALUE::construct_text("Resume Last Game"));
    // Given before the button is disabled, so the later check can show that disabling did not
    // overwrite it.
    button->set_property(code("colr"), TYPED_VALUE::construct_colour(COLOUR(0xFF000000u)));
    const COLOUR disabled = SKIN_MANAGER::get_instance()->get_disabled_text_colour();
    // With equal colours the test would pass even if the disabled state had no effect, so it stops
    // here.
    ASSERT_FALSE(disabled == COLOUR(0xFF000000u)) << "the skin's disabled colour differs from the caption's";
    IMAGE image;
    image.create(120, 50, COLOUR(0xFFFFFFFFu));
    button->disable();
    button->draw(image);
    button->enable();
    button->draw(image);
    FONT_TABLE::set_font(1, nullptr);
    ASSERT_EQ(font.drawn.size(), 2u);
    EXPECT_TRUE(font.drawn[0].colour == disabled);
    // Enabled again, the button draws in its stored colour without anything being set anew: the
    // disabled colour is chosen for the drawing and does not replace the button's own.
    EXPECT_TRUE(font.drawn[1].colour == COLOUR(0xFF000000u));
}

TEST_F(Buttons, EveryWayOfGivingAnActionSendsIt)
{
    // Each row gives an action in one way together with the code that must arrive. A text is
    // turned into a code of four characters filled up with blanks, so "OK" is sent as "OK  ".
    const struct
    {
        const char *name;
        uint32_t key;
        TYPED_VALUE value;
        uint32_t sent;
    } cases[] = {
        {"'actn' a code", code("actn"), TYPED_VALUE::construct_text("OK"), code("OK  ")},
        {"'clke' a code", code("clke"), TYPED_VALUE::construct_text("OK"), code("OK  ")},
        {"'clke' a number", code("clke"), TYPED_VALUE::construct_unsigned_long(code("SAV?")), code("SAV?")},
        {"'clke' a list", code("clke"), TYPED_VALUE::construct_property_list([] {
             // The constructor takes only one entry, so the second is added inside a lambda, which
             // keeps the list within the table. The code sits in the list as a value of the event.
             PROPERTY_LIST list(code("evid"), TYPED_VALUE::construct_unsigned_long(code("actn")));
             list.set_value(code("actn"), TYPED_VALUE::construct_unsigned_long(code("LIST")));
             return list;
         }()),
         code("LIST")},
    };
    for (const auto &c : cases) {
        // A new button for each row, so an event left by the previous row cannot answer for a key
        // that failed to set one.
        BUTTON *button = add();
        ASSERT_TRUE(button->set_property(c.key, c.value)) << c.name;
        // The screen's count runs on through all rows, so each one is measured from where it
        // began.
        const int before = screen.count(ACTION_EVENT::action_type);
        EXPECT_TRUE(post(*button, EVENT::click_type)) << c.name;
        ASSERT_EQ(screen.count(ACTION_EVENT::action_type), before + 1) << c.name;
        EXPECT_EQ(screen.last(ACTION_EVENT::action_type)->get_value(code("actn")).get_unsigned_long(), c.sent)
            << c.name;
        // Return clicks; a double click without its own event is not a click.
        EXPECT_TRUE(post(*button, EVENT::key_type, 4)) << c.name;
        EXPECT_FALSE(post(*button, EVENT::double_click_type)) << c.name;
        // Two more than before: one for the click and one for Return. The double click added
        // nothing.
        EXPECT_EQ(screen.count(ACTION_EVENT::action_type), before + 2) << c.name;
    }

    // A dialog sets its buttons' actions by code.
    DIALOG dialog(1);
    auto *ok = new BUTTON;
    // The id is what the dialog is given below to name the button, so it has to be set before the
    // action.
    ok->set_property(code("id  "), TYPED_VALUE::construct_unsigned_long(DIALOG::ok_id));
    dialog.add_child(ok, false, -1);
    dialog.set_button_action(DIALOG::ok_id, code("DONE"));
    // Stops before the pointer is used if the dialog did not find the button by its id.
    ASSERT_NE(ok->get_click_event(), nullptr);
    EXPECT_EQ(ok->get_click_event()->get_type(), ACTION_EVENT::action_type);
    EXPECT_EQ(ok->get_click_event()->get_value(code("actn")).get_unsigned_long(), code("DONE"));
    EXPECT_EQ(ok->get_click_event()->get_value(code("evtg")).get_unsigned_long(), code("this"));

    // The double click has its own event.
    BUTTON *twice = add();
    twice->set_property(code("dcle"), TYPED_VALUE::construct_text("TWO"));
    // This button has no click event, so the two are independent: either can be set without the
    // other.
    EXPECT_TRUE(post(*twice, EVENT::double_click_type));
    EXPECT_EQ(screen.last(ACTION_EVENT::action_type)->get_value(code("actn")).get_unsigned_long(),
              code("TWO "));
}

TEST_F(Buttons, TheStatesRedrawButTheSameCaptionDoesNot)
{
    BUTTON *button = add();
    // Each row is one mouse event and the flags that must remain after it. Leaving while held
    // keeps the pressed flag, and only the release outside clears it. The button has no click
    // event, so the flags are kept even when nothing could be sent.
    const struct
    {
        uint32_t type;
        uint32_t flags;
    } steps[] = {
        {EVENT::mouse_enter_type, WIDGET_FLAGS::mouse_over},
        {EVENT::mouse_down_type, WIDGET_FLAGS::mouse_over | WIDGET_FLAGS::pressed},
        {EVENT::mouse_up_type, WIDGET_FLAGS::mouse_over},
        {EVENT::mouse_down_type, WIDGET_FLAGS::mouse_over | WIDGET_FLAGS::pressed},
        {EVENT::mouse_exit_type, WIDGET_FLAGS::pressed},
        {EVENT::mouse_up_outside_type, 0},
    };
    for (const auto &s : steps) {
        EXPECT_TRUE(post(*button, s.type));
        // Masked to the two flags under test, as the button has others that the mouse does not
        // change.
        EXPECT_EQ(button->get_flags().get_value() & (WIDGET_FLAGS::mouse_over | WIDGET_FLAGS::pressed),
                  s.flags);
        // Exactly one dirty rectangle for each step; the redraw then empties the list for the
        // next.
        EXPECT_EQ(screen.count_dirty_rectangles(), 1);
        screen.redraw();
    }
    button->set_property(code("text"), TYPED_VALUE::construct_text("Squad"));
    EXPECT_EQ(screen.count_dirty_rectangles(), 1);
    screen.redraw();
    // 'valu' is a second key for the same caption. The text is equal to the one already there, so
    // nothing becomes dirty.
    button->set_property(code("valu"), TYPED_VALUE::construct_text("Squad"));
    EXPECT_EQ(screen.count_dirty_rectangles(), 0);
    TYPED_VALUE text;
    ASSERT_TRUE(button->get_property(code("text"), text));
    EXPECT_EQ(text_of(text.get_string()), "Squad");
}

TEST_F(Buttons, TheIconTakesItsWidthAndAPixelBeforeTheText)
{
    NOTING_FONT text_font, icon_font;
    FONT_TABLE::set_font(1, &text_font);
    FONT_TABLE::set_font(7, &icon_font);
    BUTTON *button = add(RECTANGLE(10, 10, 80, 24));
    button->set_property(code("text"), TYPED_VALUE::construct_text("Go"));
    BUTTON_INFO info;
    info.text = "Go";
    info.icon_font = 7;
    info.icon_size = 10;
    info.icon_character = '>';
    IMAGE image;
    image.create(120, 50, COLOUR(0xFFFFFFFFu));
    // Each row gives the parts to show, the texts expected and where they start; -1 means that
    // nothing is drawn in that font. Half pixels go to the right: (6 - 5) / 2 puts the icon at 14
    // and not 13, and (74 - 5) / 2 = 34.5 puts it at 48.
    const struct
    {
        uint32_t type;
        std::vector<std::string> drawn;
        int16_t text_x;
        int16_t icon_x;
    } cases[] = {
        {BUTTON_TYPE_FLAGS::text, {"Go"}, 13, -1},
        // The icon is 5 wide, centred in its 6 columns from 13; the text starts at
        // 13 + 5 + 1.
        {BUTTON_TYPE_FLAGS::text | BUTTON_TYPE_FLAGS::icon, {">", "Go"}, 19, 14},
        // Alone it is centred in the whole content area, 74 wide from 13.
        {BUTTON_TYPE_FLAGS::icon, {">"}, -1, 48},
    };
    for (const auto &c : cases) {
        info.type = BUTTON_TYPE_FLAGS(c.type);
        // The same record is applied to the same button again with only the type changed, so the
        // differences between the rows come from the type.
        button->set_info(info);
        // Both fonts go on collecting, so the entries of the previous row have to go before the
        // drawing.
        text_font.drawn.clear();
        icon_font.drawn.clear();
        button->draw(image);
        std::vector<std::string> drawn;
        // The icons are gathered before the texts whatever the order of drawing, so the comparison
        // tells which parts were drawn and not which came first.
        for (const auto &d : icon_font.drawn)
            drawn.push_back(d.text);
        for (const auto &d : text_font.drawn)
            drawn.push_back(d.text);
        EXPECT_EQ(drawn, c.drawn) << c.type;
        if (c.text_x >= 0) {
            ASSERT_EQ(text_font.drawn.size(), 1u);
            EXPECT_EQ(text_font.drawn[0].x, c.text_x) << c.type;
        }
        if (c.type & BUTTON_TYPE_FLAGS::icon) {
            ASSERT_EQ(icon_font.drawn.size(), 1u);
            EXPECT_EQ(icon_font.drawn[0].x, c.icon_x) << c.type;
        }
    }
    // The caption's width and a line's height, with the margins; the icon does not count.
    EXPECT_EQ(button->get_preferred_width(), 10 + 3 + 3);
    // The last row left the button showing the icon alone, and still the size is that of the
    // caption: 10 + 6 = 16 wide and 12 + 6 = 18 high.
    EXPECT_EQ(button->get_preferred_height(), 12 + 3 + 3);
    FONT_TABLE::set_font(1, nullptr);
    FONT_TABLE::set_font(7, nullptr);
}

TEST_F(Buttons, AnInfoGivesTheLookTheOverridesAndTheAction)
{
    BUTTON *button = add();
    // An event from before the record, there to show which records leave it and which replace it.
    button->set_property(code("actn"), TYPED_VALUE::construct_text("OLD"));
    BUTTON_INFO info;
    info.type = BUTTON_TYPE_FLAGS(BUTTON_TYPE_FLAGS::text | BUTTON_TYPE_FLAGS::no_focus);
    // The base font is given first and the overrides compete with it: style 1 gives way to 2, and
    // the horizontal size of 11 gives way as well.
    info.font.style = 1;
    info.font.horizontal_size = 11;
    info.style_override = 2;
    info.both_sizes_override = 14;
    info.size_override = 12;
    info.colour_override = COLOUR(0xFF102030u);
    info.font_override = 5;
    info.left_margin = 6;
    info.right_margin = 4;
    // No action and no event: the old event stays.
    button->set_property(code("info"), TYPED_VALUE::construct_pointer(&info));
    ASSERT_NE(button->get_click_event(), nullptr);
    EXPECT_EQ(button->get_click_event()->get_value(code("actn")).get_unsigned_long(), code("OLD "));
    const FONT_SPEC &font = button->get_look().font;
    EXPECT_EQ(font.style, 2);
    // The size override wins over the one for both sizes, but only across: 12 horizontally, while
    // the vertical size stays at 14.
    EXPECT_EQ(font.horizontal_size, 12);
    EXPECT_EQ(font.vertical_size, 14);
    EXPECT_EQ(font.colour, COLOUR(0xFF102030u));
    EXPECT_EQ(font.font, 5);
    // Without a scroll record the offset is the width between the margins: 80 - 6 - 4 = 70.
    EXPECT_EQ(button->get_scroll_offset(), 80 - 6 - 4);
    // The no-focus type takes away the highlighting alone; the button still reacts to the mouse.
    EXPECT_FALSE(button->has_flags(WIDGET_FLAGS::highlightable));
    EXPECT_TRUE(button->has_flags(WIDGET_FLAGS::mouse_sensitive));

    // An action code makes the event, with the two extra values.
    info.action = code("PICK");
    info.info_1 = 7;
    info.info_2 = -9;
    info.action_bytes[0] = 1;
    info.action_bytes[1] = 2;
    info.type = BUTTON_TYPE_FLAGS(BUTTON_TYPE_FLAGS::inert);
    // Set just before the record is applied, so the null below shows that the record removed it.
    button->set_property(code("dcle"), TYPED_VALUE::construct_text("TWO"));
    button->set_info(info);
    ASSERT_NE(button->get_click_event(), nullptr);
    EXPECT_EQ(button->get_click_event()->get_value(code("actn")).get_unsigned_long(), code("PICK"));
    EXPECT_EQ(button->get_click_event()->get_value(code("inf1")).get_long(), 7);
    EXPECT_EQ(button->get_click_event()->get_value(code("inf2")).get_long(), -9);
    EXPECT_EQ(button->get_double_click_event(), nullptr);
    // An inert button is taken out of the mouse's reach, though it has a click event.
    EXPECT_FALSE(button->has_flags(WIDGET_FLAGS::mouse_sensitive));
    WIDGET_EXTRA_INFO extra;
    // The extra info repeats the action as four words: the code, the two values and the packed
    // bytes. The negative value keeps its bits as an unsigned word.
    button->get_extra_info(extra);
    EXPECT_EQ(extra.words[0], code("PICK"));
    EXPECT_EQ(extra.words[1], 7u);
    EXPECT_EQ(extra.words[2], uint32_t(-9));
    // The first byte goes to the top of the word: 1 << 24 and 2 << 16 give 0x01020000.
    EXPECT_EQ(extra.words[3], 0x01020000u);

    // A ready event is taken from the record.
    info.click_event = std::make_unique<EVENT>(code("redy"), 0);
    // Only the width of 20 matters here; it replaces the 70 worked out from the margins.
    const RECTANGLE scroll(0, 0, 20, 0);
    info.scroll_record = &scroll;
    button->set_property(code("info"), TYPED_VALUE::construct_pointer(&info));
    // The button takes the event over and leaves the record's pointer empty, so a record can hand
    // its event to one button only.
    EXPECT_EQ(info.click_event, nullptr);
    ASSERT_NE(button->get_click_event(), nullptr);
    // The record still has the action code "PICK", so a ready event goes before a code.
    EXPECT_EQ(button->get_click_event()->get_type(), code("redy"));
    EXPECT_EQ(button->get_scroll_offset(), 20);
}

TEST_F(Buttons, AToggleShowsItsStateByItsFrameAndKeepsItsColour)
{
    TOGGLE_BUTTON *toggle = add<TOGGLE_BUTTON>();
    // The style is in place from the start, before any 'sltd' is set.
    EXPECT_EQ(toggle->get_look().box_style.get_value(), TOGGLE_BUTTON::unselected_style);
    EXPECT_EQ(toggle->get_look().text_alignment.get_value(), TEXT_ALIGN_FLAGS::left);
    // Selects, deselects and selects again, so both directions are covered and the second
    // selection must bring back exactly the style of the first.
    const struct
    {
        bool selected;
        uint32_t style;
    } steps[] = {
        {true, 0x104},
        {false, 0x110},
        {true, 0x104},
    };
    for (const auto &s : steps) {
        EXPECT_TRUE(toggle->set_property(code("sltd"), TYPED_VALUE::construct_bool(s.selected)));
        EXPECT_EQ(toggle->get_look().box_style.get_value(), s.style) << s.selected;
        // The background must not change with the state; the frame style alone tells the two
        // apart.
        EXPECT_EQ(toggle->get_look().background_colour, COLOUR(0xFFFFF000u)) << s.selected;
        EXPECT_EQ(screen.count_dirty_rectangles(), 1);
        screen.redraw();
    }
    TYPED_VALUE value;
    // The state can be set through this key but not read back: the button leaves the question
    // unanswered.
    EXPECT_FALSE(toggle->get_property(code("sltd"), value));
    // Every other key is a button's.
    toggle->set_property(code("text"), TYPED_VALUE::construct_text("Home"));
    ASSERT_TRUE(toggle->get_property(code("text"), value));
    EXPECT_EQ(text_of(value.get_string()), "Home");
}
