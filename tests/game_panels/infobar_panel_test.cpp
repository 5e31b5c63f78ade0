// The info bar at the foot of the game screens, built from its authored layout inside the
// global panels: the screen's actions as buttons or one popup, a row held while a dialog
// is open, the continue button's faces, the related items and the match controls.
#include "game_panels/bars/infobar_panel.h"

#include "global_bars.h"

#include "game_panels/buttons/info_action_button.h"
#include "platform/image.h"
#include "screen_framework/skin_manager.h"
#include "widgets/boxes.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/popup_button.h"

#include <vector>

namespace {

constexpr uint32_t actions_id = code("acts");

class InfoBar : public GlobalBars
{
protected:
    void SetUp() override
    {
        GlobalBars::SetUp();
        info = bar<INFOBAR_PANEL>(INFOBAR_PANEL::class_code);
        ASSERT_NE(info, nullptr);
        row = dynamic_cast<CONTAINER *>(info->find_child(actions_id));
        ASSERT_NE(row, nullptr);
    }

    // An Actions menu of the labels, each raising its own code.
    void publish_actions(const std::vector<std::string> &labels)
    {
        actions = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
        for (const std::string &label : labels) {
            char action[5] = "ACT0";
            action[3] = label[0];
            actions->add_item(RAW_STRING(label.c_str()), code_from(action), code_from(action));
        }
        publish(code("acts"), TYPED_VALUE::construct_pointer(actions.get()));
    }
    static uint32_t code_from(const char *text)
    {
        return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) |
               (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
    }
    // The action row's labels in child order, after the screen's deferred deletions.
    std::vector<std::string> row_labels()
    {
        screen->delete_deferred();
        std::vector<std::string> labels;
        for (int32_t i = 0; i < row->count_children(); ++i)
            labels.push_back(text_of_widget(row->get_child(i)));
        return labels;
    }

    bool idle_receiver() const
    {
        for (int32_t i = 0; i < SCREEN::count_idle_receivers(); ++i)
            if (SCREEN::get_idle_receiver(i) == info)
                return true;
        return false;
    }

    INFOBAR_PANEL *info = nullptr;
    CONTAINER *row = nullptr;
    MENU_ITEM_REF actions;
};

TEST_F(InfoBar, UpToFourActionsAreButtonsLastFirstAndMoreAreOnePopup)
{
    publish_actions({"A", "B", "C"});
    broadcast(false);
    EXPECT_EQ(row_labels(), (std::vector<std::string>{"C", "B", "A"}));
    auto *first = dynamic_cast<INFO_ACTION_BUTTON *>(row->get_child(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->is_end()) << "the first appended carries the end mark";
    EXPECT_FALSE(dynamic_cast<INFO_ACTION_BUTTON *>(row->get_child(1))->is_end());
    // A click raises the item's action at the current screen.
    TYPED_VALUE click;
    ASSERT_TRUE(first->get_property(code("clke"), click));
    EXPECT_EQ(click.get_property_list().get_value(code("actn")).get_unsigned_long(), code("ACTC"));
    EXPECT_EQ(click.get_property_list().get_value(code("evtg")).get_unsigned_long(), code("scrn"));

    publish_actions({"A", "B", "C", "D"});
    broadcast(false);
    EXPECT_EQ(row_labels(), (std::vector<std::string>{"D", "C", "B", "A"})) << "the old buttons went";

    publish_actions({"A", "B", "C", "D", "E"});
    broadcast(false);
    screen->delete_deferred();
    ASSERT_EQ(row->count_children(), 1);
    auto *popup = dynamic_cast<POPUP_BUTTON *>(row->get_child(0));
    ASSERT_NE(popup, nullptr);
    MENU_ITEM_REF held;
    popup->get_menu_source(held);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->count_items(), 5);

    // A screen without actions empties the row.
    publish(code("acts"), TYPED_VALUE::construct_null());
    broadcast(true);
    EXPECT_TRUE(row_labels().empty());
}

// A button sized to its text reads it on one line: the contract form's "Offer Contract"
// wrapped its second word out of sight.
TEST_F(InfoBar, EachActionButtonReadsItsWholeTextOnOneLine)
{
    SKIN_MANAGER::get_instance()->load_skin(RAW_STRING("retro"), true);
    publish_actions({"Offer Contract", "Revert", "Withdraw Offer"});
    broadcast(false);
    screen->delete_deferred();
    screen->layout_pass();
    IMAGE image;
    image.create(1024, 768, COLOUR(0xFFFFFFFFu));
    info->draw_tree(image);
    ASSERT_EQ(row->count_children(), 3);
    for (int32_t i = 0; i < row->count_children(); ++i) {
        const WIDGET *button = row->get_child(i);
        TYPED_VALUE lines;
        ASSERT_TRUE(button->get_property(code("lnes"), lines)) << text_of_widget(button) << " was drawn";
        EXPECT_EQ(lines.get_long(), 1) << text_of_widget(button);
    }
}

// At 800 by 600 two long club names in the match's "<club> Tactics" ran the row past the
// Related button and out of the window: the widest captions are cut to the room, each
// with its whole text as its hint, and a window wide enough shows them whole again.
// The widths run from narrow to wide: each layout starts from the buttons' own widths.
TEST_F(InfoBar, ActionButtonsTooWideForTheRoomAreCutToItWithTheirWholeTextsAsHints)
{
    publish_actions({"Options", "Stowedford Athletic Wanderers Tactics", "Fenwilbury Borough United Tactics"});
    broadcast(false);
    screen->delete_deferred();
    ASSERT_EQ(row->count_children(), 3);
    const WIDGET *related = info->find_child(code("also"));
    ASSERT_NE(related, nullptr);
    for (const int16_t width : {int16_t(800), int16_t(1024), int16_t(1280)}) {
        SCOPED_TRACE(width);
        root->set_rectangle(RECTANGLE(0, 0, width, int16_t(width * 3 / 4)));
        screen->layout_pass();
        int32_t right = row->get_rectangle().left;
        for (int32_t i = 0; i < row->count_children(); ++i) {
            const WIDGET *button = row->get_child(i);
            const std::string text = text_of_widget(button);
            const RECTANGLE r = button->get_rectangle();
            EXPECT_GE(r.left, right) << text << " over the one before";
            right = r.get_right() + 1;
            EXPECT_LT(r.get_right(), related->get_rectangle().left) << text;
            EXPECT_LE(r.get_right(), width - 1) << text;
            const bool whole = button->get_preferred_width() <= r.width;
            EXPECT_EQ(text_of_widget(button, WIDGET::hint_key), whole ? "(none)" : text) << text;
            if (text == "Options" || width == 1280) {
                EXPECT_TRUE(whole) << text << " is cut";
            } else if (width == 800) {
                EXPECT_FALSE(whole) << text << " fits: the case shows nothing";
            }
        }
    }
}

TEST_F(InfoBar, AnOpenDialogHoldsTheRowUntilTheFirstIdleAfterItCloses)
{
    publish_actions({"A"});
    broadcast(false);
    ASSERT_EQ(row_labels(), (std::vector<std::string>{"A"}));

    EXPECT_FALSE(idle_receiver());
    auto *dialog = new PLAIN_BOX;
    root->add_child(dialog, false, -1);
    publish_actions({"X", "Y"});
    broadcast(true);
    EXPECT_EQ(row_labels(), (std::vector<std::string>{"A"}));
    EVENT idle(WIDGET::idle_type, 0);
    info->post_event(idle);
    EXPECT_EQ(row_labels(), (std::vector<std::string>{"A"})) << "still open";
    EXPECT_TRUE(idle_receiver());

    root->remove_child(root->count_children() - 1, false);
    delete dialog;
    info->post_event(idle);
    EXPECT_EQ(row_labels(), (std::vector<std::string>{"Y", "X"}));
    EXPECT_FALSE(idle_receiver()) << "done, the bar waits for idle calls no more";
}

TEST_F(InfoBar, TheContinueButtonShowsTheStatesFace)
{
    WIDGET *button = info->find_child(code("cont"));
    ASSERT_NE(button, nullptr);
    const struct
    {
        int32_t state;
        const char *text;
        bool enabled;
    } cases[] = {
        {-11, "Latest Scores", true}, {-8, "Continue Game", false},  {-7, "Back To Match", true},
        {-6, "On Holiday", true},     {-5, "Continue Game", false},  {-4, "Waiting", true},
        {-3, "Processing", false},    {-2, "Go To Match", true},     {-1, "Continue Game", true},
        {0, "Continue Game", true},   {12, "Continue Game (12)", true}, {-12, "Continue Game", true},
    };
    for (const auto &c : cases) {
        publish(code("cont"), TYPED_VALUE::construct_long(c.state));
        broadcast(false);
        EXPECT_EQ(text_of_widget(button), c.text) << c.state;
        EXPECT_EQ(button->is_enabled(), c.enabled) << c.state;
        EXPECT_EQ(text_of_widget(button, WIDGET::hint_key), "") << c.state;
    }
    // The match screen itself, which publishes its play mode, offers no way back to it.
    publish(code("mplm"), TYPED_VALUE::construct_long(0));
    publish(code("cont"), TYPED_VALUE::construct_long(-7));
    broadcast(false);
    EXPECT_EQ(text_of_widget(button), "Continue Game");
    EXPECT_FALSE(button->is_enabled());
    screen->set_property(code("mplm"), TYPED_VALUE::construct_null());
    // Any update refreshes it, whatever keys it names.
    publish(code("cont"), TYPED_VALUE::construct_long(-3));
    broadcast(false);
    publish(code("zzzz"), TYPED_VALUE::construct_long(1));
    EXPECT_EQ(text_of_widget(button), "Processing");
}

TEST_F(InfoBar, RelatedItemsFollowTheScreenAndTheMatchControlsItsFlags)
{
    WIDGET *related = info->find_child(code("also"));
    ASSERT_NE(related, nullptr);
    MENU_ITEM_REF items(new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id));
    items->add_item(RAW_STRING("Club"), code("club"), code("LINK"));
    publish(code("also"), TYPED_VALUE::construct_pointer(items.get()));
    broadcast(false);
    EXPECT_TRUE(related->is_shown());
    screen->set_property(code("also"), TYPED_VALUE::construct_null());
    SCREEN other(31);
    other.make_current();
    broadcast(true);
    EXPECT_FALSE(related->is_shown()) << "a screen without related items hides them";

    WIDGET *play = info->find_child(code("play"));
    WIDGET *home = info->find_child(code("htac"));
    ASSERT_NE(play, nullptr);
    ASSERT_NE(home, nullptr);
    publish(code("mpwt"), TYPED_VALUE::construct_text("Pause"));
    publish(code("mpwh"), TYPED_VALUE::construct_bool(false));
    publish(code("mpwd"), TYPED_VALUE::construct_bool(true));
    publish(code("htbp"), TYPED_VALUE::construct_bool(true));
    other.broadcast_update(false);
    EXPECT_EQ(text_of_widget(play), "Pause");
    EXPECT_TRUE(play->is_shown());
    EXPECT_FALSE(play->is_enabled());
    EXPECT_EQ(text_of_widget(home), "Waiting");
    publish(code("htbp"), TYPED_VALUE::construct_bool(false));
    other.broadcast_update(false);
    EXPECT_EQ(text_of_widget(home), "Home Tactics") << "its own text back";
    screen->make_current();
}

// A screen that keeps the actions it is given.
class ACTION_SCREEN : public SCREEN
{
public:
    ACTION_SCREEN() : SCREEN(32) {}
    bool handle_action(uint32_t action, EVENT &event) override
    {
        actions.push_back(action);
        return true;
    }
    std::vector<uint32_t> actions;
};

// The bars lie outside every screen's tree: what they ask of the screen must be aimed at
// it, or it rises to the window and is lost.
TEST_F(InfoBar, TheBarsButtonsThatActForTheScreenReachIt)
{
    CONTAINER *menu_bar = bar<CONTAINER>(code("bwmp"));
    ASSERT_NE(menu_bar, nullptr);
    const struct
    {
        CONTAINER *bar;
        uint32_t button;
        uint32_t action;
    } cases[] = {
        {info, code("cont"), code("CONT")}, {info, code("play"), code("PLAY")}, {info, code("htac"), code("HTAC")},
        {info, code("atac"), code("ATAC")}, {menu_bar, code("cont"), code("CONT")},
        // The match's play button stands in the continue button's place and acts as it.
        {menu_bar, code("mtpl"), code("CONT")},
    };
    ACTION_SCREEN shown;
    shown.make_current();
    for (const auto &c : cases) {
        WIDGET *button = c.bar->find_child(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        shown.actions.clear();
        EVENT click(code("clic"), 0);
        button->post_event(click);
        EXPECT_EQ(shown.actions, std::vector<uint32_t>{c.action}) << c.button;
    }
    screen->make_current();
}

} // namespace
