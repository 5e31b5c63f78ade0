// The title bar and the two rows of tabs over the game screens, built from their authored
// layouts inside the global panels, and the bars' own drop-down buttons.
#include "game_panels/bars/bar_popup_buttons.h"
#include "game_panels/bars/bw4_titlebar_panel.h"
#include "game_panels/bars/menu_bar_buttons.h"
#include "game_panels/bars/tab_panel.h"

#include "global_bars.h"

#include "foundation/qv_date.h"
#include "platform/colour.h"
#include "screen_framework/skin_manager.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/picture.h"
#include "widgets/state_image_set.h"
#include "widgets/tab_strip.h"

namespace {

class TitleAndTabs : public GlobalBars
{
protected:
    void SetUp() override
    {
        GlobalBars::SetUp();
        title = bar<BW4_TITLEBAR_PANEL>(code("bwtp"));
        upper = bar<BW3_TAB_PANEL>(code("tab1"));
        lower = bar<BW3_TAB_PANEL>(code("tab2"));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(upper, nullptr);
        ASSERT_NE(lower, nullptr);
    }
    static int32_t strip_value(const BW3_TAB_PANEL &row, uint32_t key)
    {
        TYPED_VALUE value;
        const WIDGET *strip = const_cast<BW3_TAB_PANEL &>(row).find_child(BW3_TAB_PANEL::tabs_id);
        return strip && strip->get_property(key, value) ? value.get_long() : -1;
    }

    BW4_TITLEBAR_PANEL *title = nullptr;
    BW3_TAB_PANEL *upper = nullptr;
    BW3_TAB_PANEL *lower = nullptr;
};

TEST_F(TitleAndTabs, TheTitleBarFollowsTheScreensTitleSubtitleManagerAndDate)
{
    WIDGET *subtitle_box = title->find_child(code("subb"));
    WIDGET *date_box = title->find_child(code("dbox"));
    ASSERT_NE(subtitle_box, nullptr);
    ASSERT_NE(date_box, nullptr);
    publish(code("titl"), TYPED_VALUE::construct_text("Game Status"));
    publish(code("subt"), TYPED_VALUE::construct_text("Today"));
    publish(code("user"), TYPED_VALUE::construct_text("Ann Lee"));
    publish(code("team"), TYPED_VALUE::construct_text("Kestrel Vale"));
    publish(code("date"), TYPED_VALUE::construct_unsigned_long(QV_SHORT_DATE(16, 7, 2003, 0).get_value() | 37u));
    broadcast(false);
    EXPECT_EQ(text_of_widget(title->find_child(code("sect")), code("valu")), "Game Status");
    EXPECT_EQ(text_of_widget(title->find_child(code("user")), code("valu")), "Ann Lee");
    EXPECT_EQ(text_of_widget(title->find_child(code("team")), code("valu")), "Kestrel Vale");
    EXPECT_TRUE(subtitle_box->is_shown());
    EXPECT_EQ(title->get_height(), 60) << "hei1";
    EXPECT_TRUE(date_box->is_shown());
    // The date itself shows in the title bar's own line.
    auto *date = dynamic_cast<CONTAINER *>(title->find_child(code("date")));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(text_of_widget(date->find_child(code("date")), code("valu")), "Saturday 16.8.2003 15:00");
    // Nought, the date while no game is open, shows neither a date nor its box.
    publish(code("date"), TYPED_VALUE::construct_unsigned_long(0));
    broadcast(false);
    EXPECT_FALSE(date_box->is_shown());
    EXPECT_EQ(text_of_widget(date->find_child(code("date")), code("valu")), "");
    publish(code("date"), TYPED_VALUE::construct_unsigned_long(QV_SHORT_DATE(16, 7, 2003, 0).get_value() | 37u));
    broadcast(false);
    EXPECT_TRUE(date_box->is_shown());

    publish(code("subt"), TYPED_VALUE::construct_text(""));
    broadcast(false);
    EXPECT_FALSE(subtitle_box->is_shown());
    EXPECT_EQ(title->get_height(), 54) << "hei2";
    EXPECT_EQ(text_of_widget(title->find_child(code("subs")), code("valu")), "Today") << "the old text stays";

    publish(code("mttb"), TYPED_VALUE::construct_long(1));
    broadcast(false);
    EXPECT_FALSE(title->is_shown());
    publish(code("mttb"), TYPED_VALUE::construct_long(0));
    broadcast(false);
    EXPECT_TRUE(title->is_shown());

    // A screen without a date hides the box; an empty related-items list hides it too.
    SCREEN other(31);
    other.make_current();
    MENU_ITEM_REF none(new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id));
    publish(code("also"), TYPED_VALUE::construct_pointer(none.get()));
    other.broadcast_update(true);
    EXPECT_FALSE(date_box->is_shown());
    EXPECT_FALSE(title->find_child(code("also"))->is_shown());
    screen->make_current();
}

TEST_F(TitleAndTabs, TheTitleColoursReachOnlyTextsThatTakeThem)
{
    WIDGET *section = title->find_child(code("sect"));
    auto *plain = new LABEL;
    plain->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(code("xtra")));
    title->add_child(plain, true, -1);
    // The title is drawn plain, without an outline: in the screen's ink when it reads on
    // the light bar, else in the screen's outline colour when that does, else in the
    // nearest shade of the ink that does.
    const struct
    {
        uint32_t ink, outline, expected;
    } inks[] = {
        {0xFF203080u, 0xFFFFFFFFu, 0xFF203080u}, // dark blue reads: kept
        {0xFFFFFFFFu, 0xFF000000u, 0xFF000000u}, // white on the bar: its black outline instead
        {0xFFFFF000u, 0xFFFFFF80u, 0u},          // yellow and light yellow: a dark yellow
    };
    const COLOUR ground = SKIN_MANAGER::get_instance()->get_background_colour();
    for (const auto &c : inks) {
        publish(code("tcol"), TYPED_VALUE::construct_colour(COLOUR(c.ink)));
        publish(code("ocol"), TYPED_VALUE::construct_colour(COLOUR(c.outline)));
        broadcast(false);
        TYPED_VALUE colour;
        ASSERT_TRUE(section->get_property(code("colr"), colour));
        if (c.expected != 0) {
            EXPECT_EQ(colour.get_colour().get_value(), c.expected) << std::hex << c.ink;
        }
        EXPECT_GE(COLOUR::contrast(colour.get_colour(), ground), COLOUR::legible_contrast) << std::hex << c.ink;
        TYPED_VALUE outline;
        ASSERT_TRUE(section->get_property(code("ocol"), outline));
        EXPECT_EQ(outline.get_colour().get_alpha(), 0) << "no outline round the title";
    }
    TYPED_VALUE taken;
    ASSERT_TRUE(section->get_property(code("colr"), taken));
    TYPED_VALUE kept;
    plain->get_property(code("colr"), kept);
    EXPECT_NE(kept.get_colour().get_value(), taken.get_colour().get_value()) << "no 'uset': the layout's colour stays";
    // The subtitle is small body text: the bar's own dark ink, not the title's colours.
    WIDGET *subtitle = title->find_child(code("subs"));
    ASSERT_NE(subtitle, nullptr);
    TYPED_VALUE subtitle_colour;
    subtitle->get_property(code("colr"), subtitle_colour);
    EXPECT_NE(subtitle_colour.get_colour().get_value(), taken.get_colour().get_value());

    // In the skin's colour mode 0 the title bar leaves its pictures untinted while the
    // info bar tints its own.
    publish(code("bcol"), TYPED_VALUE::construct_colour(COLOUR(0xFF2040C0u)));
    broadcast(false);
    auto *title_picture = dynamic_cast<PICTURE *>(title->find_child(code("pict")));
    auto *info_picture = dynamic_cast<PICTURE *>(bar<CONTAINER>(code("infp"))->find_child(code("pict")));
    ASSERT_NE(title_picture, nullptr);
    ASSERT_NE(info_picture, nullptr);
    EXPECT_EQ(title_picture->get_threshold(), 0);
    EXPECT_EQ(info_picture->get_threshold(), 92);
}

TEST_F(TitleAndTabs, SubOptionsShareTheTwoRowsOfTabs)
{
    const struct
    {
        int32_t count;
        bool upper_shown, lower_shown;
        int32_t places, lower_offset;
    } cases[] = {{5, true, false, 5, -1}, {6, true, true, 3, 3}, {7, true, true, 4, 4}, {0, false, false, -1, -1}};
    for (const auto &c : cases) {
        MENU_ITEM_REF options(new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id));
        for (int32_t i = 0; i < c.count; ++i)
            options->add_item(RAW_STRING("Option"), static_cast<uint32_t>(i + 1), code("SUBO"));
        publish(code("subo"), TYPED_VALUE::construct_pointer(options.get()));
        broadcast(false);
        EXPECT_EQ(upper->is_shown(), c.upper_shown) << c.count;
        EXPECT_EQ(lower->is_shown(), c.lower_shown) << c.count;
        if (c.places > 0) {
            EXPECT_EQ(strip_value(*upper, code("tabs")), c.places) << c.count;
            EXPECT_EQ(strip_value(*upper, code("offs")), 0) << c.count;
        }
        if (c.lower_offset > 0) {
            EXPECT_EQ(strip_value(*lower, code("tabs")), c.places) << c.count;
            EXPECT_EQ(strip_value(*lower, code("offs")), c.lower_offset) << c.count;
        }
    }
    // A screen without sub-options hides both.
    publish(code("subo"), TYPED_VALUE::construct_null());
    broadcast(true);
    EXPECT_FALSE(upper->is_shown());
    EXPECT_FALSE(lower->is_shown());
}

namespace {

// A screen that keeps the actions it is given, and their option id.
class RECORDING_SCREEN : public SCREEN
{
public:
    RECORDING_SCREEN() : SCREEN(31) {}
    bool handle_action(uint32_t action, EVENT &event) override
    {
        actions.push_back({action, event.get_value(MENU_ITEM::id_key).get_unsigned_long()});
        return true;
    }
    std::vector<std::pair<uint32_t, uint32_t>> actions;
};

} // namespace

// A tab chosen on either row is the screen's action for that option, with its id, as the
// option's button on the menu bar is: the screen changes the page.
TEST_F(TitleAndTabs, AChosenTabIsTheScreensActionForItsOption)
{
    MENU_ITEM_REF options(new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id));
    for (int32_t i = 0; i < 7; ++i)
        options->add_item(RAW_STRING("Option"), static_cast<uint32_t>(i + 1), i % 2 ? code("SUBO") : code("SUBP"));
    publish(code("subo"), TYPED_VALUE::construct_pointer(options.get()));
    broadcast(false);
    RECORDING_SCREEN recorder;
    recorder.make_current();
    for (BW3_TAB_PANEL *row : {upper, lower}) {
        auto *strip = dynamic_cast<TAB_STRIP *>(row->find_child(BW3_TAB_PANEL::tabs_id));
        ASSERT_NE(strip, nullptr);
        // A click on the row's second tab.
        const RECTANGLE r = strip->get_rectangle();
        const int32_t x = strip->get_boundaries().size() > 2 ? (strip->get_boundaries()[1] + strip->get_boundaries()[2]) / 2 : -1;
        EVENT moved(code("msmv"), 0);
        moved.set_value(WIDGET::position_key, TYPED_VALUE::construct_coordinate(TYPED_VALUE::POINT(int16_t(x), int16_t(r.top + r.height / 2))));
        strip->post_event(moved);
        EVENT click(code("clic"), 0);
        strip->post_event(click);
    }
    screen->make_current();
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{code("SUBO"), 2}, {code("SUBO"), 6}};
    EXPECT_EQ(recorder.actions, expected);
}

TEST_F(TitleAndTabs, TheBarsDropDownsTakeTheirLooksAndReach)
{
    BW3_MENU_POPUP_BUTTON menu_button;
    menu_button.set_rectangle(RECTANGLE(10, 10, 80, 20));
    RECTANGLE outer;
    menu_button.get_outer_rectangle(outer);
    EXPECT_EQ(outer, RECTANGLE(8, 8, 84, 30));
    EXPECT_EQ(text_of(menu_button.get_state_images().get_name()), "menubar/popup");

    // The menu column's own buttons: the push button reaches round its label only, the
    // drop-down button as far as any widget, 2 pixels round it.
    MENU_OPTION_BUTTON option;
    option.set_rectangle(RECTANGLE(10, 10, 80, 20));
    RECTANGLE label;
    option.get_label_rectangle(label);
    option.get_outer_rectangle(outer);
    EXPECT_EQ(outer, label);
    EXPECT_NE(outer, RECTANGLE(8, 8, 84, 24));
    MENU_POPUP_BUTTON popup;
    popup.set_rectangle(RECTANGLE(10, 10, 80, 20));
    popup.get_outer_rectangle(outer);
    EXPECT_EQ(outer, RECTANGLE(8, 8, 84, 24));

    BW3_TITLEBAR_POPUP_BUTTON title_button;
    EXPECT_EQ(text_of(title_button.get_state_images().get_name()), "titlebar/popup");

    struct NOTED_STRIP : public BW3_TAB_STRIP
    {
        using BW3_TAB_STRIP::get_tab_look;
    } strip;
    strip.set_property(code("algn"), TYPED_VALUE::construct_unsigned_long(0x4));
    EXPECT_EQ(text_of(strip.get_tab_look(true).get_name()), "tab_selected");
    EXPECT_EQ(text_of(strip.get_tab_look(false).get_name()), "tab") << "whatever the style flags";
}

} // namespace
