// Pop-up buttons on a screen: enabling by items, the arrow the skin asks for, stepping,
// the fixed label, the hold period on the host's own ticks, saved states, the captioned
// kind and the menu-bar kind.
#include "widgets/popup_button.h"

#include "offscreen_window.h"
#include "recording_widgets.h"
#include "text_helpers.h"

#include "foundation/typed_list.h"
#include "foundation/typed_value.h"
#include "platform/host/host.h"
#include "screen_framework/resources.h"
#include "screen_framework/screen.h"
#include "screen_framework/skin_manager.h"
#include "widgets/button.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/modal_menu.h"

#include "widgets/state_image_set.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts pop-up buttons into a recording container on a recording screen, drives them through
// properties, mouse events and direct calls, and reads back the selection, the label, the open
// menu and the events that rise to the container. Tests usually add a button and its items first
// and then call init(), because the first selection and the arrow are settled there. After that,
// an 'itsl' event shows that a choice was reported, and its absence that a selection was quiet.
// Menu entries report an action instead.
TYPED_VALUE s(const char *text);

class PopupButton : public testing::Test
{
protected:
    void SetUp() override
    {
        // The skin is loaded before any button is made, since the looks, the arrow and its width
        // come from it.
        SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), false);
        screen.make_current();
        screen.set_rectangle(RECTANGLE(0, 0, 800, 600));
        parent = new RECORDING_CONTAINER;
        parent->set_rectangle(RECTANGLE(0, 0, 800, 600));
        screen.add_child(parent, true, -1);
    }
    // Deferred widgets are deleted first, while the pictures and resources they may use are still
    // loaded.
    void TearDown() override
    {
        screen.delete_deferred();
        // The shared looks forget the skin's pictures, so later tests start without it.
        unload_all_state_images();
        clear_resources();
    }
    // Returns the pointer with its own type, so that the captioned and menu kinds keep their extra
    // methods. The 20, 20, 200 and 22 set here are the numbers the anchor and caption checks are
    // worked from.
    template <class KIND> KIND *add(KIND *popup)
    {
        popup->set_rectangle(RECTANGLE(20, 20, 200, 22));
        parent->add_child(popup, true, -1);
        return popup;
    }
    // Holds at most four items, as there are four names; a larger count would read past the array.
    // The ids count up in the code's last letter, 'opt0', 'opt1' and so on, because that letter is
    // the lowest byte.
    POPUP_BUTTON *filled(int32_t count = 3)
    {
        POPUP_BUTTON *popup = add(new POPUP_BUTTON);
        const char *names[] = {"Squad", "Tactics", "Fixtures", "Training"};
        for (int32_t i = 0; i < count; ++i)
            popup->add_item(RAW_STRING(names[i]), code("opt0") + uint32_t(i), 0);
        return popup;
    }
    void init() { screen.send_init(); }
    // Takes exactly four letters and the closing zero, so a type name of the wrong length does not
    // compile.
    static void post(WIDGET &widget, const char (&type)[5])
    {
        EVENT event(code(type));
        widget.post_event(event);
    }
    // Counts since the container was made and is not reset, so later checks in a test expect a
    // running total or compare with a count taken earlier.
    int selections() const { return parent->count(code("itsl")); }

    // Declared before the screen, so it is constructed first and destroyed after it; the screen
    // has the window's set-up for its whole life.
    OFFSCREEN_WINDOW offscreen; // the program folder and the host's ticks
    RECORDING<SCREEN, code("pscn")> screen;
    // Made anew in SetUp and handed to the screen; nothing in the fixture deletes it.
    RECORDING_CONTAINER *parent = nullptr;
};

TYPED_VALUE s(const char *text)
{
    return TYPED_VALUE::construct_string(RAW_STRING(text));
}

std::string label_of(POPUP_BUTTON &popup)
{
    return text_of(popup.get_label().get_text());
}

} // namespace

TEST_F(PopupButton, WithoutItemsItIsDisabledAndSelectsNothingUntilOneIsAdded)
{
    POPUP_BUTTON *popup = add(new POPUP_BUTTON);
    POPUP_BUTTON *other = filled();
    // Before 'init' the button has not decided yet, which is a different value from having decided
    // that there is nothing to select.
    EXPECT_EQ(popup->get_selection(), POPUP_BUTTON::undecided);
    init();
    EXPECT_FALSE(popup->is_enabled());
    EXPECT_EQ(popup->get_selection(), POPUP_BUTTON::no_selection);
    TYPED_VALUE cursor;
    EXPECT_FALSE(popup->get_property(WIDGET::cursor_key, cursor)) << "a disabled button names no pointer";
    // The item comes after 'init', so adding it has to enable the button by itself.
    popup->add_item(RAW_STRING("Squad"), code("sqad"), 0);
    EXPECT_TRUE(popup->is_enabled());
    ASSERT_TRUE(popup->get_property(WIDGET::cursor_key, cursor));
    EXPECT_EQ(cursor.get_long(), 1);

    // A filled popup decides on its first item and shows it.
    EXPECT_TRUE(other->is_enabled());
    EXPECT_EQ(other->get_selection(), code("opt0"));
    EXPECT_EQ(label_of(*other), "Squad");
}

TEST_F(PopupButton, TheArrowFollowsTheFaceLooksDescription)
{
    POPUP_BUTTON *skinned = filled();
    skinned->set_property(LABELLED_BUTTON_WITH_ICON::icon_shown_key, TYPED_VALUE::construct_bool(false));
    // A face of its own that says nothing about the arrow.
    POPUP_BUTTON *plain = filled();
    PROPERTY_LIST face;
    face.set_value(code("imod"), TYPED_VALUE::construct_long(1));
    PROPERTY_LIST looks;
    looks.set_value(code("nprp"), TYPED_VALUE::construct_property_list(face));
    // The face is nested inside the looks, which are set before 'init' so that they are in place
    // when the arrow is decided.
    plain->set_property(code("aprn"), TYPED_VALUE::construct_property_list(looks));
    init();
    EXPECT_TRUE(skinned->is_icon_shown()) << "\"menu/button\" has 'darr' true; 'icen' before 'init' is overwritten";
    EXPECT_FALSE(plain->is_icon_shown());
    EXPECT_GT(skinned->get_icon_width(), 0);

    // The menu opens against the label area from the button's left; to the right it adds
    // the arrow's width.
    RECTANGLE label;
    skinned->get_label_rectangle(label);
    EXPECT_EQ(skinned->get_menu_anchor().left, 20);
    EXPECT_EQ(skinned->get_menu_anchor().width, 200);
    skinned->set_property(POPUP_BUTTON::mode_key, TYPED_VALUE::construct_long(MODAL_MENU::to_right));
    // The label's right edge is in screen coordinates, so the button's left, 20, is taken off to
    // get a width.
    EXPECT_EQ(skinned->get_menu_anchor().width, label.left + label.width - 20 + skinned->get_icon_width());
}

TEST_F(PopupButton, ValueSelectsQuietlyAndAFixedLabelKeepsItsText)
{
    POPUP_BUTTON *popup = filled();
    init();
    popup->set_property(code("valu"), TYPED_VALUE::construct_unsigned_long(code("opt2")));
    EXPECT_EQ(popup->get_selection(), code("opt2"));
    EXPECT_EQ(label_of(*popup), "Fixtures");
    EXPECT_EQ(selections(), 0) << "'valu' and 'slct' select quietly";

    popup->set_property(POPUP_BUTTON::fixed_label_key, TYPED_VALUE::construct_bool(true));
    popup->set_property(code("text"), s("Show"));
    // Unlike the quiet property, a step reports its choice: from 'opt2' back to 'opt1', with one
    // 'itsl' event. The fixed label must not follow it.
    popup->step(-1);
    EXPECT_EQ(popup->get_selection(), code("opt1"));
    EXPECT_EQ(label_of(*popup), "Show");
    ASSERT_EQ(selections(), 1);
    const EVENT &sent = *parent->last(code("itsl"));
    EXPECT_EQ(sent.get_value(code("slct")).get_unsigned_long(), code("opt1"));
    EXPECT_EQ(sent.get_value(code("valu")).get_unsigned_long(), code("opt1")) << "the id stands in for 'valu'";
    EXPECT_EQ(text_of(sent.get_value(code("text")).get_string()), "Tactics") << "the item's properties travel";

    // A selection no item stands for.
    popup->set_property(POPUP_BUTTON::fixed_label_key, TYPED_VALUE::construct_bool(false));
    // The id and text are taken as given although no item has them. The choice is still reported,
    // so the count goes to 2, but the event's item pointer is null.
    popup->select_by_text(RAW_STRING("All clubs"), code("all "), false);
    EXPECT_EQ(popup->get_selection(), code("all "));
    EXPECT_EQ(label_of(*popup), "All clubs");
    ASSERT_EQ(selections(), 2);
    EXPECT_EQ(parent->last(code("itsl"))->get_value(code("slct")).get_unsigned_long(), code("all "));
    EXPECT_EQ(parent->last(code("itsl"))->get_pointer(code("item")), nullptr);
}

TEST_F(PopupButton, StepsOverWhatCannotBeChosenAndNeverWraps)
{
    POPUP_BUTTON *popup = filled(4);
    // The reference gives access to the button's own items, so the flag set on the item below
    // takes effect in the button.
    MENU_ITEM_REF source;
    popup->get_menu_source(source);
    source->get_item(1)->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(1));
    init();
    const struct
    {
        uint32_t from;
        int32_t delta;
        uint32_t to;
    } cases[] = {
        {code("opt0"), 1, code("opt2")},  // the disabled item is passed over
        {code("opt2"), -1, code("opt0")},
        {code("opt3"), 1, code("opt3")},  // past the end
        {code("opt0"), -1, code("opt0")}, // before the start
        {code("none"), 1, code("opt0")},  // an unlisted selection starts at the first item
        {code("none"), -1, code("opt0")},
        {code("opt0"), 3, code("opt3")},
    };
    // Every case sets its own start, quietly, so the order of the cases does not matter. An id
    // that no item has is accepted as a start, and a step in either direction then goes to the
    // first item.
    for (const auto &c : cases) {
        popup->set_property(code("slct"), TYPED_VALUE::construct_unsigned_long(c.from));
        popup->step(c.delta);
        EXPECT_EQ(popup->get_selection(), c.to) << std::hex << c.from << " " << std::dec << c.delta;
    }
}

// Both ways of opening exclude the exact period. Holding opens the menu once more than hold_period
// ticks have passed, and a release opens it only when fewer have passed, so a press of exactly
// that length does neither.
TEST_F(PopupButton, OpensOnAQuickReleaseOrAfterTheHoldPeriodNeverAtIt)
{
    POPUP_BUTTON *popup = filled();
    init();
    host::set_manual_ticks(20000);
    post(*popup, "msdn");
    host::advance_manual_ticks(POPUP_BUTTON::hold_period);
    post(*popup, "mssd");
    EXPECT_EQ(popup->get_open_menu(), nullptr) << "held exactly one period";
    post(*popup, "msup");
    EXPECT_EQ(popup->get_open_menu(), nullptr) << "released exactly one period after the press";

    // A new press starts the count again; without that the ticks of the first press would already
    // be enough.
    post(*popup, "msdn");
    host::advance_manual_ticks(POPUP_BUTTON::hold_period);
    post(*popup, "mssd");
    EXPECT_EQ(popup->get_open_menu(), nullptr);
    host::advance_manual_ticks(1);
    post(*popup, "mssd");
    ASSERT_NE(popup->get_open_menu(), nullptr);
    // Tells the two ways apart: a menu opened by holding tracks the button that is still down, and
    // one opened by a quick release does not.
    EXPECT_TRUE(popup->get_open_menu()->is_press_drag()) << "opened by holding";
    popup->get_open_menu()->cancel();
    EXPECT_EQ(popup->get_open_menu(), nullptr);

    post(*popup, "msdn");
    host::advance_manual_ticks(POPUP_BUTTON::hold_period - 1);
    post(*popup, "msup");
    ASSERT_NE(popup->get_open_menu(), nullptr);
    EXPECT_FALSE(popup->get_open_menu()->is_press_drag());
    MODAL_MENU *first = popup->get_open_menu();
    post(*popup, "msdn");
    post(*popup, "msup");
    EXPECT_EQ(popup->get_open_menu(), first) << "no second menu while one is open";
    // Closes the menu so that it is not left open when the fixture takes the screen down.
    first->cancel();
}

// Saves the state of a button with ticks, then restores two others made by hand. Restoring goes
// through choosing, so it toggles items and reports selections, where setting 'slct' does neither.
TEST_F(PopupButton, ASavedStateChoosesOnlyItsIdsStillAmongTheItemsEachOnce)
{
    POPUP_BUTTON *popup = filled(4);
    MENU_ITEM_REF source;
    popup->get_menu_source(source);
    popup->set_property(POPUP_BUTTON::save_ticks_key, TYPED_VALUE::construct_bool(true));
    MENU_ITEM *toggled = source->get_item(3);
    // Choosing this item swaps its text for the toggle text, which makes the number of times it
    // was chosen visible.
    toggled->set_value(MENU_ITEM::toggle_text_key, s("Training off"));
    toggled->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(1));
    // A tick of 0 still counts as carrying the property, so this item is saved too; items 0 and 2
    // have no tick and are not.
    source->get_item(1)->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(0));
    init();
    popup->set_property(code("slct"), TYPED_VALUE::construct_unsigned_long(code("opt2")));

    TYPED_VALUE saved;
    ASSERT_TRUE(popup->get_property(POPUP_BUTTON::state_key, saved));
    const PROPERTY_LIST &state = saved.get_property_list();
    EXPECT_EQ(state.get_value(code("slct")).get_unsigned_long(), code("opt2"));
    const TYPED_LIST &ticked = state.get_value(code("itms")).get_typed_list();
    ASSERT_EQ(ticked.get_count(), 2) << "every item carrying 'tick', set or not";
    EXPECT_EQ(ticked.value_at(0).get_unsigned_long(), code("opt1"));
    EXPECT_EQ(ticked.value_at(1).get_unsigned_long(), code("opt3"));

    // A stale state: a selection and a ticked id no longer among the items, and a ticked id
    // listed twice.
    PROPERTY_LIST stale;
    stale.set_value(code("slct"), TYPED_VALUE::construct_unsigned_long(code("gone")));
    TYPED_LIST ids;
    // One id is repeated and one belongs to no item. Choosing 'opt3' twice would toggle its text
    // back again, so the text check below catches a repeat.
    for (uint32_t id : {code("opt3"), code("lost"), code("opt3")})
        ids.add_copy(TYPED_VALUE::construct_unsigned_long(id));
    stale.set_value(code("itms"), TYPED_VALUE::construct_typed_list(ids));
    const int before = selections();
    popup->set_property(POPUP_BUTTON::state_key, TYPED_VALUE::construct_property_list(stale));
    EXPECT_EQ(text_of(toggled->get_text()), "Training off") << "chosen once: toggled once";
    EXPECT_EQ(selections(), before + 1) << "only the id found among the items was chosen";
    // The ticked item became the selection when it was chosen, in place of 'opt2'.
    EXPECT_EQ(popup->get_selection(), code("opt3")) << "the missing selection changed nothing more";

    // A saved state naming a present selection restores it, and reports it.
    PROPERTY_LIST fresh;
    fresh.set_value(code("slct"), TYPED_VALUE::construct_unsigned_long(code("opt0")));
    // This state has no 'itms' at all, so only the selection is restored, and that adds one more
    // report.
    popup->set_property(POPUP_BUTTON::state_key, TYPED_VALUE::construct_property_list(fresh));
    EXPECT_EQ(popup->get_selection(), code("opt0"));
    EXPECT_EQ(selections(), before + 2);
}

TEST_F(PopupButton, TheCaptionedKindSplitsItsWidthAndTakesTheValueForBothTexts)
{
    auto *popup = add(new POPUP_WITH_LABEL);
    popup->add_item(RAW_STRING("Squad"), code("sqad"), 0);
    init();
    popup->set_property(POPUP_WITH_LABEL::caption_width_key, TYPED_VALUE::construct_short(0));
    EXPECT_EQ(popup->get_caption_rect().width, 102) << "(gap 4 + width 200) / 2";
    EXPECT_EQ(popup->get_caption_rect().left, 20);
    // The button part starts on the caption's last pixel, 20 + 102 - 1 = 121, so the two overlap
    // by one.
    EXPECT_EQ(popup->get_menu_anchor().left, 20 + 102 - 1);

    // A positive width is used as it is, 0 splits the space in half, and -1, tried at the end,
    // takes the caption's own width.
    popup->set_property(POPUP_WITH_LABEL::caption_width_key, TYPED_VALUE::construct_short(60));
    EXPECT_EQ(popup->get_caption_rect().width, 60);
    popup->set_property(code("text"), s("League:"));
    EXPECT_EQ(text_of(popup->get_caption().get_text()), "League:");
    EXPECT_EQ(label_of(*popup), "Squad") << "'text' is the caption's alone";
    // A string under 'valu' goes to the caption and the label alike, whereas the plain button
    // reads 'valu' as the id to select.
    popup->set_property(code("valu"), s("Division"));
    EXPECT_EQ(text_of(popup->get_caption().get_text()), "Division");
    EXPECT_EQ(label_of(*popup), "Division");
    EXPECT_EQ(popup->get_selection(), code("sqad")) << "'valu' is no selection here";
    popup->set_property(POPUP_WITH_LABEL::caption_width_key, TYPED_VALUE::construct_short(-1));
    EXPECT_EQ(popup->get_caption_rect().width, popup->get_caption().get_width());
}

TEST_F(PopupButton, AMenuBarEntryDeliversTheChosenItemsAction)
{
    MENU *menu = add(new MENU);
    MENU_ITEM *save = menu->add_item(RAW_STRING("Save Game"), code("save"), 0);
    // Gives the item an action code and two numbers. They come back in the action event as the
    // action, 'inf1' and 'inf2'.
    set_menu_item_info(save, MENU_ITEM_INFO{code("SAV?"), 7, -3});
    menu->add_item(RAW_STRING("Quit"), code("quit"), code("QUIT"));
    set_menu_item_info(nullptr, MENU_ITEM_INFO{code("SAV?"), 1, 2}); // nothing to set

    // Passed by address below and kept on the stack for the whole test, so the pointer is still
    // good when 'init' runs.
    BUTTON_INFO info;
    info.text = STRING(RAW_STRING("File"));
    menu->set_property(MENU::info_key, TYPED_VALUE::construct_pointer(&info));
    // A null record goes on to the pop-up button, which keeps it as a property.
    menu->set_property(MENU::info_key, TYPED_VALUE::construct_pointer(nullptr));
    init();
    // The null record set last has not wiped out the text taken from the first one.
    EXPECT_EQ(label_of(*menu), "File");

    menu->select_item(save, false);
    ASSERT_EQ(parent->count(ACTION_EVENT::action_type), 1) << "the action travels up from the entry";
    const EVENT &sent = *parent->last(ACTION_EVENT::action_type);
    EXPECT_EQ(sent.get_value(WIDGET::action_key).get_unsigned_long(), code("SAV?"));
    EXPECT_EQ(sent.get_value(code("inf1")).get_long(), 7);
    EXPECT_EQ(sent.get_value(code("inf2")).get_long(), -3);
    // For a menu entry the action takes the place of the usual selection report, so the container
    // must not see an 'itsl' as well.
    EXPECT_EQ(selections(), 0);
}
