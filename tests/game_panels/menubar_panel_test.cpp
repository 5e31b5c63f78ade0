// The menu bar down the left of the game screens, built from its authored layout inside the
// global panels: the manager's menu, the manager switch, the sub-options, the players
// waiting, play and pause, and the help button.
#include "game_panels/bars/bw4_menubar_panel.h"

#include "global_bars.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "game_panels/bars/menu_bar_buttons.h"
#include "managers/client_records/client_human.h"
#include "platform/image.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"
#include "widgets/modal_menu.h"
#include "widgets/popup_button.h"

#include <vector>

namespace {

// Each test publishes keyed values, lets a broadcast carry them to the widgets, and then reads
// menus, labels, visibility and enabled states back from the child widgets it finds by id. The
// fixture supplies one club whose side plays in a league and one nation with its own side, so a
// manager can be given either or both. Managers are published by address and so have to stay alive
// while the panels can still read them. Published values persist from one broadcast to the next,
// so the steps within a test build on each other and their order matters.
class MenuBar : public GlobalBars
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the menu bar is then looked up among the global
        // panels. If the lookup fails, the fatal assertion keeps the test body from running, so
        // tests use menu_bar without checking it.
        GlobalBars::SetUp();
        menu_bar = bar<BW4_MENUBAR_PANEL>(BW4_MENUBAR_PANEL::class_code);
        ASSERT_NE(menu_bar, nullptr);
        // Long and short names differ so that a test can tell which one a label uses: the squad
        // item takes the short "Kestrel Vale", the competition item the long "Arvonian First
        // Division".
        nation.long_name = RAW_STRING("Republic of Arvonia");
        nation.short_name = RAW_STRING("Arvonia");
        club.long_name = RAW_STRING("Kestrel Vale Athletic");
        club.short_name = RAW_STRING("Kestrel Vale");
        club.set_nation(&nation);
        league.set_long_name(RAW_STRING("Arvonian First Division"));
        league.set_short_name(RAW_STRING("First Division"));
        // The competition item depends on these links. With the side neither in a division nor
        // listed among the club's teams, the menu goes straight from "News" to "Club Confidence".
        first.set_division(&league);
        club.get_teams().add(&first);
    }
    void TearDown() override
    {
        // The records go before the panels that may point at them.
        GlobalBars::TearDown();
    }

    // Flattens a drop-down's menu into its texts, with "----" for a separator, so that order and
    // grouping can be compared in one go. A missing widget, one that is no POPUP_BUTTON and a
    // button without a menu all give an empty list, so an empty result alone does not say which it
    // was.
    std::vector<std::string> menu_of(uint32_t id) const
    {
        std::vector<std::string> texts;
        auto *popup = dynamic_cast<POPUP_BUTTON *>(menu_bar->find_child(id));
        MENU_ITEM_REF items;
        if (popup)
            popup->get_menu_source(items);
        for (int32_t i = 0; items && i < items->count_items(); ++i) {
            const MENU_ITEM *item = items->get_item(i);
            texts.push_back(item->is_separator() ? "----" : text_of(item->get_text()));
        }
        return texts;
    }
    // Publishes the flags and the manager before a single broadcast, so the widgets see both
    // change together. A null human stands for a screen without a manager.
    void publish_manager(CLIENT_HUMAN *human, uint8_t flags)
    {
        publish(code("mgrf"), TYPED_VALUE::construct_unsigned_char(flags));
        publish(code("mngr"), TYPED_VALUE::construct_pointer(human));
        broadcast(false);
    }

    BW4_MENUBAR_PANEL *menu_bar = nullptr;
    NATION nation;
    CLUB club;
    // Members are initialised in declaration order, so the club and the nation must stay above the
    // sides that are given their addresses.
    TEAM first{TEAM_BASE::first_team, &club, 1};
    TEAM national{TEAM_BASE::first_team, &nation, 1};
    COMP league;
};

// The whole list is compared, so an item that is added, dropped or moved fails here, as does a
// misplaced separator.
TEST_F(MenuBar, AClubManagersMenuRunsInItsOrderAndANationalOneLeavesTheClubItemsOut)
{
    CLIENT_HUMAN human;
    human.club_team = &first;
    publish_manager(&human, 0);
    EXPECT_EQ(menu_of(code("mang")),
              (std::vector<std::string>{"Kestrel Vale Squad", "----", "News", "Arvonian First Division",
                                        "Club Confidence", "All Notes", "All Transfers", "Job Information", "----",
                                        "Player/Staff Search", "Quick Search", "----", "Manager Options", "----",
                                        "Go On Holiday", "Resign From Club", "----", "Retire"}));
    EXPECT_TRUE(menu_bar->find_child(code("mang"))->is_enabled());

    CLIENT_HUMAN coach;
    coach.national_team = &national;
    // The coach differs from the first manager in three ways at once: a national side instead of a
    // club, the inactive mark, and a flags value of 1. The expected list covers them together,
    // with "Return From Holiday" where the other menu had "Go On Holiday".
    coach.inactive = 1;
    publish_manager(&coach, 1);
    EXPECT_EQ(menu_of(code("mang")),
              (std::vector<std::string>{"Arvonia Squad", "----", "News", "National Confidence", "All Notes",
                                        "All Transfers", "Job Information", "----", "Quick Search", "----",
                                        "Return From Holiday", "Resign From Nation", "----", "Retire"}));

    // A club without sides plays in no division: no competition item, and nothing fails.
    CLUB empty;
    empty.short_name = RAW_STRING("Empty Town");
    // The side names the club as its owner but is not added to the club's teams and has no
    // division. "Club Confidence" therefore stands at index 3, where the first manager's menu had
    // the league's name.
    TEAM loose{TEAM_BASE::first_team, &empty, 1};
    CLIENT_HUMAN stranded;
    stranded.club_team = &loose;
    publish_manager(&stranded, 0);
    const std::vector<std::string> items = menu_of(code("mang"));
    // Fatal, because the lines below index up to 3 and would run past the end of a shorter list.
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[2], "News");
    EXPECT_EQ(items[3], "Club Confidence");

    // With no manager the button stays in place but has no menu, falls back to the label "Manager
    // Options" and is disabled.
    publish_manager(nullptr, 0);
    EXPECT_TRUE(menu_of(code("mang")).empty());
    EXPECT_EQ(text_of_widget(menu_bar->find_child(code("mang"))), "Manager Options");
    EXPECT_FALSE(menu_bar->find_child(code("mang"))->is_enabled());
    // Covers all four managers published above, so the club without a division and the null
    // manager must also pass without a report.
    EXPECT_TRUE(get_captured_reports().empty());
}

// The manager's menu keeps his name as its label when one of its items is chosen: the
// choice read "Player/Staff Searc" there until the next screen.
TEST_F(MenuBar, AChoiceInTheManagersMenuLeavesHisName)
{
    CLIENT_HUMAN human;
    human.club_team = &first;
    publish(code("user"), TYPED_VALUE::construct_text("Tom Tester"));
    publish_manager(&human, 0);
    auto *manager = dynamic_cast<POPUP_BUTTON *>(menu_bar->find_child(code("mang")));
    ASSERT_NE(manager, nullptr);
    // Checks the starting label, since the last line of the test proves nothing unless the name
    // was showing before the choice.
    ASSERT_EQ(text_of_widget(manager), "Tom Tester");
    MENU_ITEM_REF items;
    manager->get_menu_source(items);
    ASSERT_TRUE(items);
    // The item has to come from the button's own menu, because the event below carries its address
    // and not its text.
    MENU_ITEM *search = nullptr;
    for (int32_t i = 0; i < items->count_items(); ++i)
        if (MENU_ITEM *item = items->get_item(i); item && text_of(item->get_text()) == "Player/Staff Search")
            search = item;
    ASSERT_NE(search, nullptr);
    // Stands in for opening the menu and clicking: the event that reports a choice is made by hand
    // and given straight to the button.
    EVENT chosen(MODAL_MENU::chosen_type);
    chosen.set_value(MODAL_MENU::item_key, TYPED_VALUE::construct_pointer(search));
    manager->handle_event(MODAL_MENU::chosen_type, chosen);
    EXPECT_EQ(text_of_widget(manager), "Tom Tester");
}

TEST_F(MenuBar, TheDropDownLabelsStayOnOneLine)
{
    // Without a manager the button reads "Manager Options", which wraps in the column's
    // width; a long name does too.
    CLIENT_HUMAN human;
    human.club_team = &first;
    // The empty string selects the case without a manager. It runs first, before this test has
    // published any name.
    for (const char *user : {"", "Bartholomew Featherstonehaugh-Smythe"}) {
        if (*user) {
            publish(code("user"), TYPED_VALUE::construct_text(user));
            publish_manager(&human, 0);
        } else {
            publish_manager(nullptr, 0);
        }
        // The line count is read after a real draw into an image. A button that lacks the property
        // fails with a message saying that it was expected to be drawn.
        IMAGE image;
        image.create(1024, 768, COLOUR(0xFFFFFFFFu));
        menu_bar->draw_tree(image);
        for (const uint32_t id : {code("mang"), code("gmop"), code("clbs"), code("reci")}) {
            const WIDGET *button = menu_bar->find_child(id);
            ASSERT_NE(button, nullptr);
            TYPED_VALUE lines;
            ASSERT_TRUE(button->get_property(code("lnes"), lines)) << text_of_widget(button) << " was drawn";
            EXPECT_EQ(lines.get_long(), 1) << text_of_widget(button);
        }
    }
}

TEST_F(MenuBar, TheRecentItemsFollowTheManagerOnTheScreen)
{
    auto *recent = dynamic_cast<POPUP_BUTTON *>(menu_bar->find_child(code("reci")));
    ASSERT_NE(recent, nullptr);
    // Returns the menu's address, so the checks below compare identity: an equal address means
    // that the button kept its menu and did not build another with the same items.
    auto source = [&] {
        MENU_ITEM_REF items;
        recent->get_menu_source(items);
        return items.get();
    };
    // Both managers have the same side, so their menus have the same number of items and only the
    // address tells them apart.
    CLIENT_HUMAN first_manager;
    first_manager.club_team = &first;
    CLIENT_HUMAN second_manager;
    second_manager.club_team = &first;

    publish_manager(&first_manager, 0);
    const MENU_ITEM_SOURCE *shown = source();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->count_items(), 2);
    EXPECT_EQ(text_of(shown->get_item(0)->get_text()), "People");
    EXPECT_EQ(text_of(shown->get_item(1)->get_text()), "Teams");
    // The next screen with the same manager keeps the same menu.
    broadcast(true);
    EXPECT_EQ(source(), shown);
    // An update naming neither the manager nor the whole screen leaves it.
    publish(code("mngr"), TYPED_VALUE::construct_pointer(&second_manager));
    EVENT names_the_user(WIDGET::update_type, EVENT::no_bubbling_flag);
    names_the_user.set_value(code("user"), TYPED_VALUE::construct_text("Other"));
    // Posted to this one button, so the other widgets do not see the event.
    recent->post_event(names_the_user);
    EXPECT_EQ(source(), shown);
    // The next update holding the manager takes the new manager's menu.
    publish_manager(&second_manager, 0);
    EXPECT_NE(source(), shown);
    EXPECT_EQ(source()->count_items(), 2);
    // A screen without a manager leaves the menu as it was.
    const MENU_ITEM_SOURCE *second = source();
    // Unlike the manager's own button, which loses its menu when the manager is null, this one
    // keeps the last menu it was given.
    publish_manager(nullptr, 0);
    EXPECT_EQ(source(), second);
}

TEST_F(MenuBar, AMatchDayDisablesManagerOptions)
{
    CLIENT_HUMAN human;
    human.club_team = &first;
    publish_manager(&human, 0);
    auto *popup = dynamic_cast<POPUP_BUTTON *>(menu_bar->find_child(code("mang")));
    ASSERT_NE(popup, nullptr);
    // Only -2 and -7 disable the item. Having -3 in the list shows that those two values are
    // picked out singly and not as a range, and 0 straight after -7 shows that the item is enabled
    // again.
    for (const int32_t state : {-2, -7, 0, -3, 5}) {
        publish(code("cont"), TYPED_VALUE::construct_long(state));
        broadcast(false);
        // The menu is fetched again after each broadcast, so the check does not rest on an item
        // from an earlier menu.
        MENU_ITEM_REF items;
        popup->get_menu_source(items);
        const MENU_ITEM *options = items->find_item_by_id(BW4_MENUBAR_PANEL::manager_options_id, false);
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->is_enabled(), state != -2 && state != -7) << state;
    }
}

TEST_F(MenuBar, PlayModeTakesTheContinueButtonsPlace)
{
    WIDGET *play = menu_bar->find_child(code("mtpl"));
    WIDGET *button = menu_bar->find_child(code("cont"));
    ASSERT_NE(play, nullptr);
    ASSERT_NE(button, nullptr);
    // A play mode of 2 shows "Pause", 1 shows "Play", and 0 hides the play button and brings the
    // continue button back.
    publish(code("mplm"), TYPED_VALUE::construct_long(2));
    broadcast(false);
    EXPECT_TRUE(play->is_shown());
    EXPECT_EQ(text_of_widget(play), "Pause");
    EXPECT_FALSE(button->is_shown());
    publish(code("mplm"), TYPED_VALUE::construct_long(1));
    broadcast(false);
    EXPECT_EQ(text_of_widget(play), "Play");
    publish(code("mplm"), TYPED_VALUE::construct_long(0));
    // The same key names the continue button and the published value behind its label. A positive
    // value is shown in brackets, so 12 gives "Continue Game (12)".
    publish(code("cont"), TYPED_VALUE::construct_long(12));
    broadcast(false);
    EXPECT_FALSE(play->is_shown());
    EXPECT_TRUE(button->is_shown());
    EXPECT_EQ(text_of_widget(button), "Continue Game (12)");
}

TEST_F(MenuBar, TheSwitchListNeedsTwoManagersAndSkipsOneWhoPressedContinue)
{
    WIDGET *list = menu_bar->find_child(code("chpl"));
    ASSERT_NE(list, nullptr);
    // The list is published by address and changed in place below, so each change is followed by
    // another publish and broadcast before the menu is read.
    BW4_MENUBAR_PANEL::HUMANS humans;
    auto *ann = new CLIENT_HUMAN;
    ann->club_team = &first;
    humans.add(ann);
    publish(code("clhu"), TYPED_VALUE::construct_pointer(&humans));
    broadcast(false);
    EXPECT_FALSE(list->is_shown()) << "one manager";

    auto *bo = new CLIENT_HUMAN;
    bo->club_team = &first;
    bo->national_team = &national;
    // Only this manager has a person number. It comes back as the "pers" value of his item, which
    // tells the switch whom to change to.
    bo->person = 7;
    humans.add(bo);
    publish(code("clhu"), TYPED_VALUE::construct_pointer(&humans));
    broadcast(false);
    EXPECT_TRUE(list->is_shown());
    auto *popup = dynamic_cast<POPUP_BUTTON *>(list);
    MENU_ITEM_REF items;
    popup->get_menu_source(items);
    ASSERT_EQ(items->count_items(), 2);
    EXPECT_EQ(text_of(items->get_item(0)->get_text()), "(Kestrel Vale)") << "no person record: the sides alone";
    // A manager with two sides has both in the brackets, the club first and then the nation,
    // parted by a slash.
    EXPECT_EQ(text_of(items->get_item(1)->get_text()), "(Kestrel Vale/Arvonia)");
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(items->get_item(i)->get_value(code("actn")).get_unsigned_long(), code("CPLY")) << i;
        EXPECT_TRUE(items->get_item(i)->is_enabled()) << i;
    }
    EXPECT_EQ(items->get_item(1)->get_value(code("pers")).get_long(), 7);

    // One who has pressed continue cannot be switched to.
    bo->continue_flag = 1;
    publish(code("clhu"), TYPED_VALUE::construct_pointer(&humans));
    broadcast(false);
    // Fetched again, as the items held from before the broadcast may belong to the earlier menu.
    popup->get_menu_source(items);
    EXPECT_FALSE(items->get_item(1)->is_enabled());
    // The item stays in the list but loses its action as well as being disabled, so it has no
    // switch to send.
    EXPECT_FALSE(items->get_item(1)->has_property(code("actn")));
    publish(code("clhu"), TYPED_VALUE::construct_null());
    broadcast(false);
    EXPECT_FALSE(list->is_shown());
}

TEST_F(MenuBar, SubOptionsBecomeButtonsAndTheWaitingCountShowsWhileAnyoneWaits)
{
    // This reference keeps the options alive to the end of the test, since only their bare address
    // is published.
    MENU_ITEM_REF options(new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id));
    options->add_item(RAW_STRING("Squad"), code("squa"), code("SUBO"));
    options->add_item(RAW_STRING("Tactics"), code("tact"), code("SUBO"))
        ->set_value(MENU_ITEM::tick_key, TYPED_VALUE::construct_long(1));
    options->add_item(RAW_STRING("Staff"), code("staf"), code("SUBO"))
        ->set_value(MENU_ITEM::disabled_key, TYPED_VALUE::construct_long(1));
    // A link option's record keys travel with its click; its looks do not.
    MENU_ITEM *league = options->add_item(RAW_STRING("First Division"), MENU_ITEM::no_id, code("LINK"));
    league->set_value(code("comp"), TYPED_VALUE::construct_long(7));
    // Set to a value the button must not pass on: the click is expected to carry "scrn" here
    // instead.
    league->set_value(code("evtg"), TYPED_VALUE::construct_unsigned_long(code("none")));
    publish(code("subo"), TYPED_VALUE::construct_pointer(options.get()));
    broadcast(false);
    auto *row = dynamic_cast<CONTAINER *>(menu_bar->find_child(code("opts")));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->count_children(), 4);
    // The ticked option, at index 1, is drawn in style 2 and the others in style 0. The disabled
    // one, at index 2, differs only in being disabled.
    const int32_t styles[] = {0, 2, 0, 0};
    for (int32_t i = 0; i < 4; ++i) {
        WIDGET *button = row->get_child(i);
        ASSERT_NE(dynamic_cast<MENU_OPTION_BUTTON *>(button), nullptr);
        TYPED_VALUE style;
        button->get_property(code("styl"), style);
        EXPECT_EQ(style.get_long(), styles[i]) << i;
        EXPECT_EQ(button->is_enabled(), i != 2) << i;
    }
    TYPED_VALUE click;
    // Each button keeps its click as a property list. A plain option's list holds its own id and
    // the event target, and has no "comp" key, which shows that one option's record keys do not
    // leak into another's click.
    row->get_child(1)->get_property(code("clke"), click);
    EXPECT_EQ(click.get_property_list().get_value(code("id  ")).get_unsigned_long(), code("tact"));
    EXPECT_EQ(click.get_property_list().get_value(code("evtg")).get_unsigned_long(), code("scrn"));
    EXPECT_FALSE(click.get_property_list().has_property(code("comp")));
    TYPED_VALUE link;
    row->get_child(3)->get_property(code("clke"), link);
    EXPECT_EQ(link.get_property_list().get_value(code("comp")).get_long(), 7);
    EXPECT_EQ(link.get_property_list().get_value(code("actn")).get_unsigned_long(), code("LINK"));
    EXPECT_EQ(link.get_property_list().get_value(code("evtg")).get_unsigned_long(), code("scrn"));
    EXPECT_FALSE(link.get_property_list().has_property(code("text")));

    WIDGET *counter = menu_bar->find_child(code("hmwt"));
    ASSERT_NE(counter, nullptr);
    // The label puts the waiting count before the active one, so 3 waiting of 4 active gives "3/4
    // Players". The last case follows two visible ones, so the counter has to hide again at 0; its
    // null text means that the label is not checked.
    const struct
    {
        uint16_t active, waiting;
        bool shown;
        const char *text;
    } cases[] = {{4, 3, true, "3/4 Players\nWaiting"}, {4, 2, true, "2/4 Players\nWaiting"}, {4, 0, false, nullptr}};
    for (const auto &c : cases) {
        publish(code("nhms"), TYPED_VALUE::construct_unsigned_short(c.active));
        publish(code("nhmw"), TYPED_VALUE::construct_unsigned_short(c.waiting));
        broadcast(false);
        EXPECT_EQ(counter->is_shown(), c.shown) << c.waiting;
        if (c.text) {
            EXPECT_EQ(text_of_widget(counter), c.text);
        }
    }
}

} // namespace
