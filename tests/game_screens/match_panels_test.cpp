// The match screen's panels over statistics made by hand: the controls and the Actions
// menu's match options, the title bar, the incident lists and the match details, the
// report, and the team and player statistics. Each panel finds the screen's controller
// through 'cntr' and shows the statistics the controller holds.
#include "report_capture.h"
#include "text_helpers.h"

#include "database/clubs/team.h"
#include "foundation/message.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/buttons/record_buttons.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_controls_panel.h"
#include "game_screens/match_incidents_panels.h"
#include "game_screens/match_report_panel.h"
#include "game_screens/match_screen.h"
#include "game_screens/match_stats_panel.h"
#include "game_screens/match_team_stats_panels.h"
#include "game_screens/match_titlebar_panel.h"
#include "match/match.h"
#include "match/match_protocol.h"
#include "match/match_server_world.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/boxes.h"
#include "widgets/button.h"
#include "widgets/clickable_text.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/picture.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Feeds hand-made match statistics to the screen's own controller, builds panels by class code and
// reads back the texts, colours and rows they show. The fixture's statistics record is shared with
// the controller, so a test moves the match on by changing its fields and posting an update or a
// reset to the panel. Where the server has a part, a reply is written field by field into a
// message, rewound and handed to the controller. Tests that attach the controller detach it again
// at their end.
constexpr uint32_t id_of(const char *c)
{
    // Reads four characters without looking at the length, so an id has to be at least that long.
    // It takes a plain pointer because many ids here come from loops over string lists.
    return (uint32_t(uint8_t(c[0])) << 24) | (uint32_t(uint8_t(c[1])) << 16) |
           (uint32_t(uint8_t(c[2])) << 8) | uint32_t(uint8_t(c[3]));
}

// A missing widget or property gives "(none)", which keeps it apart from a property that is there
// but empty, "". The value goes through assign_value, and the tests compare scores and figures as
// text, such as "3".
std::string property_text(const WIDGET *widget, uint32_t key)
{
    TYPED_VALUE value;
    if (!widget || !widget->get_property(key, value))
        return "(none)";
    RAW_STRING text;
    text.assign_value(value);
    return text_of(text);
}

std::string text_of_widget(const WIDGET *widget)
{
    return property_text(widget, WIDGET::text_key);
}

uint32_t colour_of(const WIDGET *widget)
{
    TYPED_VALUE value;
    // Zero stands for a missing widget or a widget without a colour. The colours written out in
    // the tests have FF in their top byte, so an absent one can't equal them.
    if (!widget || !widget->get_property(0x636F6C72u, value)) // 'colr'
        return 0;
    return value.get_colour().get_value();
}

bool flag_of(const MENU_ITEM *item, uint32_t key)
{
    // Only the value 1 counts as set. A null item reads as false, so a true result also shows that
    // the item was found.
    return item && item->get_value(key).get_long() == 1;
}

// The ids of a menu's items in order.
std::vector<std::string> ids_of(const MENU_ITEM_SOURCE &menu)
{
    std::vector<std::string> ids;
    for (int32_t i = 0; i < menu.count_items(); ++i) {
        const uint32_t id = menu.get_item(i)->get_id();
        // Unpacks the id from the top byte down, the reverse of id_of: 0x7265706C becomes "repl".
        // A failed comparison then prints readable ids in menu order.
        ids.push_back(std::string{char(id >> 24), char(id >> 16), char(id >> 8), char(id)});
    }
    return ids;
}

// The controller lives inside the screen and points at stats, which is declared after the screen
// and so destroyed before it. TearDown therefore takes the pointer back while both are still
// there.
class MatchPanels : public testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        // Both sets of classes have to be registered before make() can create a widget from its
        // class code.
        register_toolkit_classes();
        register_widget_classes();
        // The screen has to be current before the controller is published, since that property is
        // set on whichever screen is current.
        screen.make_current();
        controller().set_match_stats(&stats);
        SCREEN::set_current_screen_property(MATCH_PANEL::controller_key,
                                            TYPED_VALUE::construct_pointer(&controller()));
    }
    void TearDown() override
    {
        // The panels go first, while the screen is still current and the controller they found
        // still has its statistics.
        panels.clear();
        controller().set_match_stats(nullptr);
        SCREEN::make_no_screen_current();
    }

    MATCH_CONTROLLER &controller() { return screen.get_controller(); }

    // Creates the widget as a layout would, by class code and properties, and keeps it in panels
    // until TearDown. The reference stays good when the vector grows, because the vector moves its
    // unique_ptrs and not the widgets. A null result is reported with EXPECT because the ASSERT
    // macros can't be used in a function that returns a value.
    template <class T> T &make(uint32_t class_code, const PROPERTY_LIST &properties = PROPERTY_LIST())
    {
        WIDGET *made = create_widget(class_code, properties);
        EXPECT_NE(made, nullptr);
        panels.emplace_back(made);
        made->send_init();
        return *dynamic_cast<T *>(made);
    }

    static void post(WIDGET &panel, uint32_t type)
    {
        EVENT event(type, 0);
        panel.handle_event(type, event);
    }
    // Sends the general 'allg' update, which the controls react to; post() is for events that need
    // no property, such as the panels' own update and reset.
    static void update(WIDGET &panel)
    {
        EVENT event(WIDGET::update_type, 0);
        event.set_value(id_of("allg"), TYPED_VALUE::construct_long(1));
        panel.handle_event(WIDGET::update_type, event);
    }

    void add_incident(uint8_t side, int8_t player, uint8_t kind, uint8_t minute, int32_t tick = 0)
    {
        // Appends at the current count and raises it, so calls must stay within the record's
        // capacity.
        MATCH_INCIDENT &incident = stats.incidents[stats.incident_count++];
        incident.side = side;
        incident.player = player;
        incident.kind = kind;
        incident.minute = minute;
        // A tick of zero means "take it from the minute": minute 12 gives 3840. Tests that care
        // about the exact tick pass their own.
        incident.tick = tick ? tick : minute * 320;
    }

    // The controller joins a finished match of the store: the join reply holds no match,
    // the statistics and their stored number. Statistics travel only with a world loaded.
    void join_stored_match()
    {
        world = std::make_unique<SEEDED_MATCH_SERVER>();
        // The hand-made record is taken away first, so the statistics found at the end can only be
        // those read from the reply.
        controller().set_match_stats(nullptr);
        controller().attach(&screen, 20270101, 4, 1, nullptr);
        QVOS_MSG reply;
        MATCH_SESSION_START head;
        head.session = 9;
        head.client = 1;
        ASSERT_TRUE(head.write(reply));
        // The zero says that no match follows. The reading side takes the fields in the order
        // written here: the head, this number, the statistics, the stored number.
        reply.write_unsigned_long(0);
        ASSERT_TRUE(stats.pack(reply));
        reply.write_long(3);
        // Back to the start, as the controller reads from the message's current position.
        reply.seek(0);
        controller().receive_server_message(MATCH_CONTROLLER::reply_joined, reply);
        // The 3 was written last, so getting it back also shows that everything before it was read
        // at its right length.
        ASSERT_EQ(controller().get_stored_match_number(), 3);
        ASSERT_NE(controller().get_match_stats(), nullptr);
    }

    // The menu the screen publishes as its Actions.
    MENU_ITEM_SOURCE *actions()
    {
        // The menu is looked up afresh on each call. After a rebuild the tests ask again instead
        // of keeping the earlier pointer; null means that no menu has been published.
        TYPED_VALUE value;
        if (!screen.get_property(id_of("acts"), value))
            return nullptr;
        return static_cast<MENU_ITEM_SOURCE *>(value.get_pointer());
    }

    std::unique_ptr<SEEDED_MATCH_SERVER> world;
    MATCH_SCREEN screen{-1, -1, 1, 0};
    MATCH_STATS stats;
    std::vector<std::unique_ptr<WIDGET>> panels;
};

// The texts of a side's list: each row's name and minutes, hidden rows left out.
std::vector<std::string> rows_of(MATCH_INCIDENTS_PANEL &list)
{
    std::vector<std::string> rows;
    for (int32_t i = 0; i < list.count_children(); ++i) {
        auto *row = dynamic_cast<CONTAINER *>(list.get_child(i));
        // A hidden row is left out here but still counts as a child of the list, which is how the
        // tests tell reused rows from removed ones.
        if (!row || !row->is_shown())
            continue;
        RAW_STRING minutes;
        TYPED_VALUE value;
        if (row->get_child(1)->get_property(WIDGET::text_key, value))
            minutes = value.get_string();
        // After full time the minutes carry link markup. Without it the same row reads the same
        // before and after the whistle.
        minutes.strip_link_markup();
        // Child 0 is the name and child 1 the minutes. These statistics name no people, so the
        // name part is empty and a row reads " | 12" or " own goal | 55".
        rows.push_back(text_of_widget(row->get_child(0)) + " | " + text_of(minutes));
    }
    return rows;
}

} // namespace

// ---- The controls

TEST_F(MatchPanels, TheActionsMenuHoldsTheMatchOptionsInOrderAndTicksTheSpeedAndMode)
{
    auto &controls = make<MATCH_CONTROLS_PANEL>(MATCH_CONTROLS_PANEL::class_code);
    // The last speed, 3.0, is none of the four on offer, so no entry may be ticked for it.
    const struct
    {
        double speed;
        const char *ticked;
    } speeds[] = {{4.0, "vfst"}, {2.0, "fast"}, {1.0, "medm"}, {0.5, "slow"}, {3.0, nullptr}};
    for (const auto &each : speeds) {
        controls.build_match_options(each.speed, 2);
        MENU_ITEM_SOURCE *menu = actions();
        ASSERT_NE(menu, nullptr);
        // The same panel builds its menu five times in this loop, and it still holds four items
        // each time: a build replaces the options and does not add to them.
        EXPECT_EQ(ids_of(*menu), (std::vector<std::string>{"repl", "atac", "htac", "optm"}));
        auto *options = dynamic_cast<MENU_ITEM_SOURCE *>(menu->find_item_by_id(id_of("optm"), false));
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(ids_of(*options), (std::vector<std::string>{"mtsp", "hlht", "svmt"}));
        auto *speed_menu = dynamic_cast<MENU_ITEM_SOURCE *>(options->find_item_by_id(id_of("mtsp"), false));
        ASSERT_NE(speed_menu, nullptr);
        // Counting the ticks catches a menu that marks the right speed and also keeps the tick of
        // the one before.
        int ticks = 0;
        for (const char *id : {"vfst", "fast", "medm", "slow"}) {
            const bool ticked = flag_of(speed_menu->find_item_by_id(id_of(id), false), MENU_ITEM::tick_key);
            ticks += ticked;
            // The null test comes first because comparing a std::string with a null pointer is
            // undefined; the speed of 3.0 has no ticked id.
            EXPECT_EQ(ticked, each.ticked && std::string(id) == each.ticked) << id << " at " << each.speed;
        }
        EXPECT_EQ(ticks, each.ticked ? 1 : 0);
        // The 2 passed to the build is the mode whose entry is 'keyh'.
        EXPECT_TRUE(flag_of(menu->find_item_by_id_recursive(id_of("keyh")), MENU_ITEM::tick_key));
        EXPECT_TRUE(flag_of(menu->get_item(0), MENU_ITEM::hidden_key)) << "Exit Highlight waits for a replay";
        // Its choices go straight to the panel.
        EXPECT_EQ(menu->find_item_by_id_recursive(id_of("fast"))->get_value(EVENT::direct_key).get_pointer(),
                  static_cast<EVENT_HANDLER *>(&controls));
    }
    // Saving waits for the full time, and the sides' tactics end with it.
    MENU_ITEM *save = actions()->find_item_by_id_recursive(id_of("svmt"));
    EXPECT_TRUE(flag_of(save, MENU_ITEM::disabled_key));
    for (const char *side : {"htac", "atac"})
        EXPECT_FALSE(flag_of(actions()->find_item_by_id_recursive(id_of(side)), MENU_ITEM::disabled_key)) << side;
    controller().set_play_state(MATCH_CONTROLLER::play_state_full_time);
    // The menu built before the whistle is brought up to date in place, with no new build: saving
    // opens and both tactics entries grey.
    controls.refresh_match_options(controller());
    EXPECT_FALSE(flag_of(actions()->find_item_by_id_recursive(id_of("svmt")), MENU_ITEM::disabled_key));
    for (const char *side : {"htac", "atac"})
        EXPECT_TRUE(flag_of(actions()->find_item_by_id_recursive(id_of(side)), MENU_ITEM::disabled_key)) << side;
    // A menu built after the whistle has them greyed from the start.
    controls.build_match_options(1.0, 2);
    for (const char *side : {"htac", "atac"})
        EXPECT_TRUE(flag_of(actions()->find_item_by_id_recursive(id_of(side)), MENU_ITEM::disabled_key)) << side;
    // The speed and mode ticks follow the controller.
    controller().set_speed(0.5);
    controls.refresh_match_options(controller());
    EXPECT_TRUE(flag_of(actions()->find_item_by_id_recursive(id_of("slow")), MENU_ITEM::tick_key));
    EXPECT_FALSE(flag_of(actions()->find_item_by_id_recursive(id_of("fast")), MENU_ITEM::tick_key));
    EXPECT_TRUE(flag_of(actions()->find_item_by_id_recursive(id_of("exte")), MENU_ITEM::tick_key))
        << "mode 1";
}

TEST_F(MatchPanels, AMatchWatchedFromItsStatisticsHasNeitherSubmenuNorTactics)
{
    // Its period line names its end, where no clock runs to fill it.
    PROPERTY_LIST line;
    // The line has to be on the screen before the join, because joining is what writes "Full Time"
    // into it.
    line.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id_of("time")));
    auto *period = dynamic_cast<LABEL *>(screen.create_child(LABEL::class_code, &line));
    ASSERT_NE(period, nullptr);
    join_stored_match();
    EXPECT_EQ(text_of(period->get_text()), "Full Time");
    auto &controls = make<MATCH_CONTROLS_PANEL>(MATCH_CONTROLS_PANEL::class_code);
    controls.build_match_options(1.0, 1);
    ASSERT_NE(actions(), nullptr);
    // Compared with a live match, both tactics entries are gone from the top, and the options keep
    // only 'svmt', without the speed and mode submenus.
    EXPECT_EQ(ids_of(*actions()), (std::vector<std::string>{"repl", "optm"}));
    auto *options = dynamic_cast<MENU_ITEM_SOURCE *>(actions()->find_item_by_id(id_of("optm"), false));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(ids_of(*options), (std::vector<std::string>{"svmt"}));
    // Undoes the attach made inside join_stored_match, before the fixture takes the screen down.
    controller().detach();
}

TEST_F(MatchPanels, TheControlsTurnActionsIntoCallsAndExitHighlightGoesOnToTheScreen)
{
    auto &controls = make<MATCH_CONTROLS_PANEL>(MATCH_CONTROLS_PANEL::class_code);
    // One event serves every call here, as handle_action is given the action code separately.
    ACTION_EVENT event(0);
    // False means the action is left for others to handle. Leaving a replay returns false even
    // though the panel knows it, just as the unknown 'zzzz' does, while play is taken.
    EXPECT_FALSE(controls.handle_action(MATCH_CONTROLS_PANEL::exit_replay_action, event));
    EXPECT_TRUE(controls.handle_action(MATCH_CONTROLS_PANEL::play_action, event));
    EXPECT_FALSE(controls.handle_action(id_of("zzzz"), event));
    // Without a controller every action is taken and nothing happens.
    SCREEN::set_current_screen_property(MATCH_PANEL::controller_key, TYPED_VALUE::construct_pointer(nullptr));
    auto &lone = make<MATCH_CONTROLS_PANEL>(MATCH_CONTROLS_PANEL::class_code);
    EXPECT_TRUE(lone.handle_action(MATCH_CONTROLS_PANEL::exit_replay_action, event));
    EXPECT_TRUE(lone.handle_action(id_of("zzzz"), event));

    // The proposed save name is a plain file name.
    const struct
    {
        const char *name;
        const char *plain;
    } names[] = {{"Ashford v Thornes", "Ashford v Thornes"},
                 {"A/B v C:D", "A_B v C_D"},
                 {"St. Kilda* v \"Q?\" <|>\\", "St. Kilda_ v _Q__ ____"},
                 {"Caf\xE9 v \x01", "Caf\xE9 v _"}};
    for (const auto &each : names)
        EXPECT_EQ(text_of(MATCH_CONTROLS_PANEL::plain_file_name(RAW_STRING(each.name))), each.plain)
            << each.name;
}

TEST_F(MatchPanels, APendingTacticsChangeShowsWaitingOnThatSidesButtonUntilTheNextStatus)
{
    controller().attach(&screen, 20270101, 4, 1, nullptr);
    auto &controls = make<MATCH_CONTROLS_PANEL>(MATCH_CONTROLS_PANEL::class_code);
    // The buttons are made by hand with their own captions, because the test has to see the old
    // caption come back once the waiting is over.
    for (const char *id : {"htac", "atac"}) {
        PROPERTY_LIST button(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id_of(id)));
        button.set_value(WIDGET::text_key,
                         TYPED_VALUE::construct_text(id[0] == 'h' ? "Home Tactics" : "Away Tactics"));
        controls.create_child(BUTTON::class_code, &button);
    }
    // The reply is two bytes, the status and then the side, with 0 for home and 1 for away. The
    // update afterwards is what lets the panel put the new state on its buttons.
    const auto status = [&](uint8_t value, uint8_t side) {
        QVOS_MSG reply;
        reply.write_char(value);
        reply.write_char(side);
        reply.seek(0);
        controller().receive_server_message(MATCH_CONTROLLER::reply_tactics_status, reply);
        update(controls);
    };
    status(2, 1);
    EXPECT_EQ(text_of_widget(controls.find_child(id_of("atac"))), "Waiting");
    EXPECT_EQ(text_of_widget(controls.find_child(id_of("htac"))), "Home Tactics");
    // A repeated status must not take "Waiting" for the button's own caption. If it did, the
    // status of 0 below would bring back "Waiting" instead of "Away Tactics".
    status(2, 1);
    EXPECT_EQ(text_of_widget(controls.find_child(id_of("atac"))), "Waiting");
    status(0, 1);
    EXPECT_EQ(text_of_widget(controls.find_child(id_of("atac"))), "Away Tactics");
    // The other side now waits, and the away button keeps the caption it got back.
    status(2, 0);
    EXPECT_EQ(text_of_widget(controls.find_child(id_of("htac"))), "Waiting");
    EXPECT_EQ(text_of_widget(controls.find_child(id_of("atac"))), "Away Tactics");
    controller().detach();
}

// ---- The title bar

TEST_F(MatchPanels, TheTitleBarNamesTheTeamsOncePerResetAndShowsScoreAndAggregate)
{
    auto &bar = make<MATCH_TITLEBAR_PANEL>(MATCH_TITLEBAR_PANEL::class_code);
    // The children of its layout, made here when the layout is not at hand.
    for (const char *id : {"tea1", "tea2", "hgls", "agls", "aggs"}) {
        if (!bar.find_child(id_of(id))) {
            PROPERTY_LIST child(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id_of(id)));
            bar.create_child(id_of("labl"), &child);
        }
        // A marker in every child shows later which ones an update wrote to and which it left
        // alone.
        bar.set_child_property(id_of(id), WIDGET::text_key, TYPED_VALUE::construct_text("kept"));
    }
    // The teams are locals while stats belongs to the fixture, so its pointers to them are cleared
    // at the end of the test.
    TEAM home, away;
    home.set_name(RAW_STRING("Ashford"));
    away.set_name(RAW_STRING("Thornes"));
    stats.result.home_team = &home;
    stats.result.away_team = &away;
    stats.sides[0].colour_1 = COLOUR(0xFF102030u);
    stats.sides[1].colour_1 = COLOUR(0xFF405060u);
    const auto value = [&](const char *id) {
        // Names and goals are read by value, the aggregate by text. On these children the two
        // meet: the "kept" written as text is what 'hgls' gives as its value before any score.
        return property_text(bar.find_child(id_of(id)), CONTAINER::value_key);
    };
    bar.set_child_value(id_of("tea1"), TYPED_VALUE::construct_text("Old"));

    // Before kick-off: no score, no aggregate; a name already there is kept.
    post(bar, MATCH_CONTROLLER::panels_update_type);
    EXPECT_EQ(value("tea1"), "Old");
    EXPECT_EQ(value("hgls"), "kept");
    EXPECT_EQ(text_of_widget(bar.find_child(id_of("aggs"))), "kept");

    // After a reset the names are written again, in the sides' colours.
    post(bar, MATCH_CONTROLLER::panels_reset_type);
    EXPECT_EQ(value("tea1"), "");
    // The goals, 3-1, and the aggregate, 3-2, differ on purpose, so the line "Agg 3-2" can't have
    // been made from the match's own score.
    stats.result.home.goals = 3;
    stats.result.away.goals = 1;
    stats.result.home.aggregate_goals = 3;
    stats.result.away.aggregate_goals = 2;
    post(bar, MATCH_CONTROLLER::panels_update_type);
    EXPECT_NE(value("tea1"), "");
    EXPECT_NE(value("tea2"), "");
    EXPECT_EQ(colour_of(bar.find_child(id_of("tea1"))), 0xFF102030u);
    EXPECT_EQ(colour_of(bar.find_child(id_of("tea2"))), 0xFF405060u);
    EXPECT_EQ(colour_of(bar.find_child(id_of("aggs"))), 0xFF405060u);
    EXPECT_EQ(value("hgls"), "3");
    EXPECT_EQ(value("agls"), "1");
    EXPECT_EQ(text_of_widget(bar.find_child(id_of("aggs"))), "Agg 3-2");
    // Once set, they stay until the next reset.
    bar.set_child_value(id_of("tea1"), TYPED_VALUE::construct_text("Shown"));
    post(bar, WIDGET::shown_type);
    EXPECT_EQ(value("tea1"), "Shown");

    // A match played back: its statistics hold the final 3-1 while the pitch stands at
    // 1-0, and the bar shows the score on the pitch, as the screen's own score does.
    MATCH shown;
    MATCH_TEAM home_side;
    MATCH_TEAM away_side;
    home_side.goals = 1;
    away_side.goals = 0;
    shown.teams[0] = &home_side;
    shown.teams[1] = &away_side;
    // The match is a local, hence false. With a match object present the bar takes its goals from
    // the two teams, 1 and 0, and not from the 3-1 in the statistics.
    controller().set_match_object(&shown, false);
    post(bar, MATCH_CONTROLLER::panels_update_type);
    EXPECT_EQ(value("hgls"), "1");
    EXPECT_EQ(value("agls"), "0");
    // The match is withdrawn and its team pointers cleared before the locals go. They are
    // destroyed in reverse order, the two sides before the match, which would otherwise end
    // pointing at teams already gone.
    controller().set_match_object(nullptr, false);
    shown.teams[0] = nullptr;
    shown.teams[1] = nullptr;
    stats.result.home_team = nullptr;
    stats.result.away_team = nullptr;
}

// ---- The incident lists

TEST_F(MatchPanels, ASidesListNamesEachScorerOnceWithHisMinutesThenTheRest)
{
    // The class code decides whose side a list shows; the type is the same for both. With
    // shoot_out_key set, the same home class lists the kicks of the shoot-out instead.
    auto &home = make<MATCH_INCIDENTS_PANEL>(HOME_MATCH_INCIDENTS_PANEL::class_code);
    auto &away = make<MATCH_INCIDENTS_PANEL>(AWAY_MATCH_INCIDENTS_PANEL::class_code);
    PROPERTY_LIST kicks(MATCH_INCIDENTS_PANEL::shoot_out_key, TYPED_VALUE::construct_long(1));
    auto &home_kicks = make<MATCH_INCIDENTS_PANEL>(HOME_MATCH_INCIDENTS_PANEL::class_code, kicks);

    add_incident(0, 9, 1, 12);  // goal
    add_incident(1, 4, 5, 30);  // away sent off
    add_incident(0, 9, 1, 40);  // goal
    add_incident(1, 2, 2, 55);  // away own goal: the home list's
    add_incident(0, 3, 6, 60);  // home injured
    add_incident(0, 9, 3, 77);  // penalty goal
    add_incident(0, 7, 4, 80);  // missed penalty
    add_incident(0, 30, 1, 85); // no such player: skipped
    add_incident(0, 9, 9, 86);  // a kind never listed
    add_incident(0, 7, 7, 120); // shoot-out: scored
    add_incident(0, 8, 8, 120); // shoot-out: missed
    add_incident(1, 1, 7, 120);
    for (MATCH_INCIDENTS_PANEL *list : {&home, &away, &home_kicks})
        post(*list, MATCH_CONTROLLER::panels_update_type);

    // The three goals of player 9 share one row, although the own goal and the injury come between
    // them, and the penalty is marked "pen". The away side's own goal stands in the home list.
    // Player 30, kind 9 and the shoot-out kicks give no row.
    EXPECT_EQ(rows_of(home), (std::vector<std::string>{" | 12, 40, pen 77", " own goal | 55", " injured | 60",
                                                       " missed penalty | 80"}));
    EXPECT_EQ(rows_of(away), (std::vector<std::string>{" sent off | 30"}));
    // Only the home side's two kicks are listed, without minutes; the away side's scored kick is
    // left out.
    EXPECT_EQ(rows_of(home_kicks), (std::vector<std::string>{" scored | ", " missed | "}));
    auto *own_goal = dynamic_cast<CONTAINER *>(home.get_child(1));
    ASSERT_NE(own_goal, nullptr);
    // Row 1 is the own goal and row 3 the missed penalty, in the order of the list checked above.
    EXPECT_EQ(colour_of(own_goal->get_child(0)), MATCH_INCIDENTS_PANEL::own_goal_colour);
    EXPECT_EQ(colour_of(dynamic_cast<CONTAINER *>(home.get_child(3))->get_child(0)),
              MATCH_INCIDENTS_PANEL::missed_colour);

    // A shorter list (a replay of an earlier moment) hides the rows it no longer needs and
    // shows them again later.
    const int8_t all = stats.incident_count;
    stats.incident_count = 1;
    post(home, MATCH_CONTROLLER::panels_update_type);
    EXPECT_EQ(rows_of(home), (std::vector<std::string>{" | 12"}));
    // Four children with one shown: the other three are hidden, not destroyed, and the same four
    // serve again when the count goes back up.
    EXPECT_EQ(home.count_children(), 4);
    stats.incident_count = all;
    post(home, MATCH_CONTROLLER::panels_update_type);
    EXPECT_EQ(rows_of(home).size(), 4u);
    EXPECT_EQ(home.count_children(), 4);
}

TEST_F(MatchPanels, APeersCountsAndIndicesNeverReachBeyondTheRecord)
{
    auto &home = make<MATCH_INCIDENTS_PANEL>(HOME_MATCH_INCIDENTS_PANEL::class_code);
    // Fills the whole record with players outside the squad, on both sides of the range: the even
    // places hold -1, -3, -5 and so on, the odd ones 24, 26 and up.
    for (int8_t i = 0; i < MATCH_STATS::incident_capacity; ++i)
        add_incident(0, static_cast<int8_t>(i % 2 ? 23 + i : -1 - i), 5, 10);
    // A count beyond the record's fifty reads no further than them.
    stats.incident_count = 127;
    // One entry gets a valid player, so exactly one row is right; any more would come from a bad
    // index or from memory past the record.
    stats.incidents[0].player = 1;
    post(home, MATCH_CONTROLLER::panels_update_type);
    EXPECT_EQ(rows_of(home), (std::vector<std::string>{" sent off | 10"}));
    // A negative count is treated as no incidents at all, and the row shown before is hidden.
    stats.incident_count = -5;
    post(home, MATCH_CONTROLLER::panels_update_type);
    EXPECT_TRUE(rows_of(home).empty());
    stats.incident_count = 0;
}

TEST_F(MatchPanels, AfterFullTimeAGoalsMinutesAreLinksThatReplayIt)
{
    auto &home = make<MATCH_INCIDENTS_PANEL>(HOME_MATCH_INCIDENTS_PANEL::class_code);
    // The ticks are given outright and differ from what the minutes would make, 3840 and 24640, so
    // a link that worked its tick out from the minute would fail below.
    add_incident(0, 9, 1, 12, 3850);
    add_incident(0, 9, 3, 77, 24700);
    post(home, MATCH_CONTROLLER::panels_update_type);
    auto *minutes = dynamic_cast<TEXT *>(dynamic_cast<CONTAINER *>(home.get_child(0))->get_child(1));
    ASSERT_NE(minutes, nullptr);
    // Hot spots are counted on text that has been wrapped to a rectangle. The update after full
    // time writes new text, so it is wrapped again before the second count.
    minutes->get_text().wrap(RECTANGLE(0, 0, 300, 40));
    EXPECT_EQ(minutes->get_text().count_hot_spots(), 0) << "no links while the match goes on";

    controller().set_play_state(MATCH_CONTROLLER::play_state_full_time);
    // The play state alone changes nothing on the panel; this update rewrites the minutes, now as
    // links.
    post(home, MATCH_CONTROLLER::panels_update_type);
    minutes->get_text().wrap(RECTANGLE(0, 0, 300, 40));
    // An ASSERT, because the loop below reads both hot spots by index.
    ASSERT_EQ(minutes->get_text().count_hot_spots(), 2);
    const int32_t ticks[] = {3850, 24700};
    for (int32_t i = 0; i < 2; ++i) {
        // The click event's own properties travel inside the link under 'clke': the action to
        // send, and in 'inf1' the tick to replay. Each minute has its own link, though both stand
        // in one row.
        const PROPERTY_LIST click =
            minutes->get_text().get_hot_spot(i)->properties.get_value(id_of("clke")).get_property_list();
        EXPECT_EQ(click.get_value(id_of("actn")).get_unsigned_long(),
                  MATCH_INCIDENTS_PANEL::view_highlight_action);
        EXPECT_EQ(click.get_value(id_of("inf1")).get_long(), ticks[i]);
    }
}

TEST_F(MatchPanels, TheDetailsShowTheHalfTimeLineOnceAndTheShootOutsKind)
{
    auto &details = make<BOTH_MATCH_INCIDENTS_PANELS>(BOTH_MATCH_INCIDENTS_PANELS::class_code);
    WIDGET *half_time = details.find_child(BOTH_MATCH_INCIDENTS_PANELS::half_time_id);
    WIDGET *heading = details.find_child(BOTH_MATCH_INCIDENTS_PANELS::shoot_out_id);
    ASSERT_NE(half_time, nullptr);
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(details.find_child(BOTH_MATCH_INCIDENTS_PANELS::details_id), nullptr);
    EXPECT_NE(details.find_child(BOTH_MATCH_INCIDENTS_PANELS::commentary_id), nullptr);
    post(details, MATCH_CONTROLLER::panels_update_type);
    EXPECT_FALSE(half_time->is_shown()) << "no half time yet";
    // The figures lie inside the details table, so the search goes through the table. A missing
    // table ends as "(none)" and not as a crash.
    const auto cell = [](CONTAINER &panel, uint32_t id) {
        auto *table = dynamic_cast<TABLE *>(panel.find_child(BOTH_MATCH_INCIDENTS_PANELS::details_id));
        return text_of_widget(table ? table->find_child(id) : nullptr);
    };
    EXPECT_EQ(cell(details, BOTH_MATCH_INCIDENTS_PANELS::stadium_id), "Unknown Stadium");
    EXPECT_EQ(cell(details, BOTH_MATCH_INCIDENTS_PANELS::attendance_id), "-");
    EXPECT_EQ(cell(details, BOTH_MATCH_INCIDENTS_PANELS::weather_id), "") << "no weather without its manager";

    SIDE_RESULT &home = stats.result.home;
    SIDE_RESULT &away = stats.result.away;
    // Half-time goals are what bring the line up; with none recorded it stayed hidden.
    home.half_time_goals = 1;
    away.half_time_goals = 0;
    post(details, MATCH_CONTROLLER::panels_update_type);
    EXPECT_EQ(text_of_widget(half_time), "Score at half time: 1-0");
    // Extra time and a shoot-out later: the line shown stays as it was.
    home.goals = 2;
    away.goals = 2;
    home.extra_time_goals = 2;
    away.extra_time_goals = 2;
    home.shootout_goals = 4;
    away.shootout_goals = 3;
    // With this rule value the heading reads "35 Yard Shootout"; with zero, below, it is the
    // penalties' heading.
    stats.result.match_rules = 0x10;
    post(details, MATCH_CONTROLLER::panels_update_type);
    // The line is written once for each panel, so this one still shows the short form although
    // later scores have come in. The long form can only be seen on a panel whose first update
    // comes after them.
    EXPECT_EQ(text_of_widget(half_time), "Score at half time: 1-0");
    EXPECT_TRUE(heading->is_shown());
    EXPECT_EQ(text_of_widget(heading), "35 Yard Shootout");

    // First shown after the shoot-out: the long line.
    auto &late = make<BOTH_MATCH_INCIDENTS_PANELS>(BOTH_MATCH_INCIDENTS_PANELS::class_code);
    stats.result.match_rules = 0;
    stats.attendance = 12345;
    post(late, MATCH_CONTROLLER::panels_update_type);
    EXPECT_EQ(text_of_widget(late.find_child(BOTH_MATCH_INCIDENTS_PANELS::half_time_id)),
              "HT 1-0 / FT 2-2 ET 2-2 Pens 4-3");
    EXPECT_EQ(text_of_widget(late.find_child(BOTH_MATCH_INCIDENTS_PANELS::shoot_out_id)),
              "Penalty Shoot-out");
    EXPECT_EQ(cell(late, BOTH_MATCH_INCIDENTS_PANELS::attendance_id), "12345");
}

// ---- The report

TEST_F(MatchPanels, TheReportEnablesTheLevelsItsIncidentsReachAndGivesEachEntryARow)
{
    // The highest importance in the list decides which levels can be chosen. A top of 5 gives the
    // extended one alone, 6 adds the key incidents, and 7 adds the goals.
    const struct
    {
        std::vector<int8_t> importances;
        bool goals, key, extended;
    } cases[] = {
        {{3, 5, 2}, false, false, true},
        {{3, 7, 1}, true, true, true},
        {{6, 2}, false, true, true},
    };
    for (const auto &each : cases) {
        MATCH_INCIDENT_LIST &incidents = controller().get_incidents();
        // The controller's list is shared by all the passes, so it is emptied before each case;
        // otherwise the row count would include the earlier incidents.
        incidents.clear(true, false);
        for (int8_t importance : each.importances)
            incidents.add(
                new MATCH_KEY_INCIDENT(RAW_STRING("Chance"), 100, -1, 150, 140, importance, -1, 8047, 0, 10));
        // Each case needs its own panel, because a report that has its rows does not build them
        // again.
        auto &report = make<MATCH_REPORT_PANEL>(MATCH_REPORT_PANEL::class_code);
        post(report, MATCH_CONTROLLER::panels_update_type);
        auto *popup = dynamic_cast<POPUP_BUTTON *>(report.find_child(MATCH_REPORT_PANEL::view_menu_id));
        ASSERT_NE(popup, nullptr);
        MENU_ITEM_REF items;
        popup->get_menu_source(items);
        ASSERT_TRUE(items);
        EXPECT_EQ(items->get_item(0)->is_enabled(), each.goals);
        EXPECT_EQ(items->get_item(1)->is_enabled(), each.key);
        EXPECT_EQ(items->get_item(2)->is_enabled(), each.extended);
        // These incidents have no commentary entries of their own, and each still gets one row.
        EXPECT_EQ(report.get_content()->count_children(), int32_t(each.importances.size()));
    }

    // Three commentary entries: three rows, the later two with an empty first cell.
    controller().get_incidents().clear(true, false);
    // One incident with three entries, so a row count of three can only come from the entries.
    auto *goal = new MATCH_KEY_INCIDENT(RAW_STRING("Goal"), 100, -1, 150, 140, 7, -1, 8142, 0, 23);
    goal->events.add(new MATCH_INCIDENT_EVENTS(RAW_STRING("Crossed in"), 8100));
    goal->events.add(new MATCH_INCIDENT_EVENTS(RAW_STRING("Headed home!"), 8142));
    goal->events.add(new MATCH_INCIDENT_EVENTS(RAW_STRING("Booked for the celebration"), 8183));
    controller().get_incidents().add(goal);
    auto &report = make<MATCH_REPORT_PANEL>(MATCH_REPORT_PANEL::class_code);
    post(report, MATCH_CONTROLLER::panels_update_type);
    CONTAINER *content = report.get_content();
    ASSERT_EQ(content->count_children(), 3);
    const auto cell = [&](int32_t row, int32_t column) {
        return dynamic_cast<CONTAINER *>(content->get_child(row))->get_child(column);
    };
    // The minute stands in the first cell of the incident's first row alone; the rows after it
    // hold an empty text there, so that the second column still lines up.
    EXPECT_EQ(text_of_widget(cell(0, 0)), "23 min");
    EXPECT_EQ(text_of_widget(cell(0, 1)), "Crossed in");
    EXPECT_NE(dynamic_cast<TEXT *>(cell(1, 0)), nullptr) << "an empty text lines the entry up";
    EXPECT_EQ(text_of_widget(cell(1, 0)), "");
    EXPECT_EQ(text_of_widget(cell(1, 1)), "Headed home!");
    // The colour is chosen for each entry, not for the incident: two rows of the same goal differ.
    EXPECT_EQ(colour_of(cell(1, 1)), 0xFF60C0FFu);
    EXPECT_EQ(colour_of(cell(2, 1)), 0xFFFFF000u);
    EXPECT_EQ(property_text(report.find_child(MATCH_REPORT_PANEL::box_id), TITLED_BOX::title_key),
              "Match Report");
    // Built once.
    post(report, MATCH_CONTROLLER::panels_update_type);
    EXPECT_EQ(content->count_children(), 3);
    // A click on any line replays that incident; an index outside the list does nothing.
    ACTION_EVENT outside(MATCH_REPORT_PANEL::view_one_action);
    // The list holds a single incident, at index 0, so 1 is the first index past its end. The
    // action still counts as taken, and no replay starts.
    outside.set_value(MENU_ITEM::info_1_key, TYPED_VALUE::construct_long(1));
    EXPECT_TRUE(report.handle_action(MATCH_REPORT_PANEL::view_one_action, outside));
    EXPECT_EQ(controller().get_replay_index(), -1);
}

TEST_F(MatchPanels, WithoutAReportThePanelWaitsSixIdlesThenSaysThereIsNone)
{
    // A finished match of the store: the report is asked of the server.
    join_stored_match();
    auto &report = make<MATCH_REPORT_PANEL>(MATCH_REPORT_PANEL::class_code);
    // The title is how the panel tells the user where it stands, so it is read anew at each stage
    // of the wait.
    const auto title = [&] {
        return property_text(report.find_child(MATCH_REPORT_PANEL::box_id), TITLED_BOX::title_key);
    };
    // The first update asks the server for the report and sets the panel to receive idles, which
    // do the counting.
    post(report, MATCH_CONTROLLER::panels_update_type);
    EXPECT_TRUE(controller().is_report_asked());
    EXPECT_EQ(title(), "Waiting for match report...");
    EXPECT_TRUE(report.has_flags(WIDGET_FLAGS::idle_receiver));
    for (int i = 0; i < 5; ++i)
        post(report, WIDGET::idle_type);
    EXPECT_TRUE(report.has_flags(WIDGET_FLAGS::idle_receiver)) << "five idles do nothing";
    // The sixth idle ends the wait and switches the idles off. The title stays, because the answer
    // has not come and the panel can't yet say there is no report.
    post(report, WIDGET::idle_type);
    EXPECT_FALSE(report.has_flags(WIDGET_FLAGS::idle_receiver));
    EXPECT_EQ(title(), "Waiting for match report...") << "the full match has not come";

    // The server's answer: no match. Then there is no report.
    QVOS_MSG none;
    // A single zero byte is the answer "no match".
    none.write_char(0);
    none.seek(0);
    controller().receive_server_message(MATCH_CONTROLLER::reply_full_match, none);
    // Loaded here means that the server has answered, even though no match came with it.
    EXPECT_TRUE(controller().is_full_match_loaded());
    // The update starts a new wait, and it takes six idles again before the panel gives up. This
    // time the answer is in, so the title changes and the view menu is hidden.
    post(report, MATCH_CONTROLLER::panels_update_type);
    for (int i = 0; i < 6; ++i)
        post(report, WIDGET::idle_type);
    EXPECT_EQ(title(), "There is no match report available.");
    EXPECT_FALSE(report.find_child(MATCH_REPORT_PANEL::view_menu_id)->is_shown());
    controller().detach();
}

// ---- The statistics

TEST_F(MatchPanels, TheMatchStatsShowEachSidesFiguresAndShares)
{
    auto &panel = make<MATCH_STATS_PANEL>(MATCH_STATS_PANEL::class_code);
    TABLE *table = panel.get_table();
    ASSERT_NE(table, nullptr);
    // Before any statistics the cells keep their first texts.
    controller().set_match_stats(nullptr);
    // With no statistics the update leaves the cells as they were made: "0" for a count and "-"
    // for a share.
    post(panel, MATCH_CONTROLLER::panels_update_type);
    EXPECT_EQ(text_of_widget(table->get_cell(0, 0)), "0");
    EXPECT_EQ(text_of_widget(table->get_cell(2, 8)), "-");
    controller().set_match_stats(&stats);

    MATCH_TEAM_STATS &home = stats.sides[0];
    MATCH_TEAM_STATS &away = stats.sides[1];
    home.shots = 7;
    home.shots_on_target = 3;
    away.shots = 2;
    away.shots_on_target = 5; // a peer's inconsistent record
    home.passes_attempted = 3;
    home.passes_completed = 2;
    away.passes_attempted = 5;
    away.passes_completed = 0;
    home.crosses_attempted = 0;
    away.crosses_attempted = -4;
    home.tackles_attempted = 9;
    home.tackles_won = 9;
    home.yellow_cards = 2;
    away.red_cards = 1;
    post(panel, MATCH_CONTROLLER::panels_update_type);
    // Off target is shots less those on target: 7 - 3 gives 4, while 2 - 5 is held at 0. A share
    // is cut down, not rounded, so 2 of 3 passes is 66%. None completed of 5 is "0%", but nothing
    // attempted, or a negative number such as -4, gives "-" and no division.
    const struct
    {
        int32_t row;
        const char *label, *home, *away;
    } rows[] = {
        {0, "Shots On Goal", "7", "2"},     {1, "On Target", "3", "5"},
        {2, "Off Target", "4", "0"},        {8, "Passes Completed", "66%", "0%"},
        {9, "Crosses Completed", "-", "-"}, {10, "Tackles Won", "100%", "-"},
        {12, "Yellow Cards", "2", "0"},     {13, "Red Cards", "0", "1"},
    };
    for (const auto &row : rows) {
        // get_cell takes the column first: 0 is home, 1 the label, 2 away.
        EXPECT_EQ(text_of_widget(table->get_cell(1, row.row)), row.label);
        EXPECT_EQ(text_of_widget(table->get_cell(0, row.row)), row.home) << row.label;
        EXPECT_EQ(text_of_widget(table->get_cell(2, row.row)), row.away) << row.label;
    }
    EXPECT_EQ(colour_of(table->get_cell(1, 12)), 0xFFFFF000u);
    EXPECT_EQ(colour_of(table->get_cell(1, 13)), 0xFFE00000u);
    EXPECT_NE(colour_of(table->get_cell(0, 12)), 0xFFFFF000u) << "no figure is coloured";
    RAW_STRING text;
    // The rows run from 0 to 13, so 14 is the first one refused at the top, and -1 the first
    // below.
    EXPECT_FALSE(MATCH_STATS_PANEL::get_row_label(14, text));
    EXPECT_FALSE(MATCH_STATS_PANEL::get_row_text(home, -1, text));
}

TEST_F(MatchPanels, ATeamsRowsFollowTheBenchAndTellWhatHappenedToEachPlayer)
{
    // Eleven starters and the bench: rule 1 has five substitutes and gives 16 rows, rule 19 gives
    // the eleven alone.
    const struct
    {
        uint8_t rule;
        int32_t rows;
    } benches[] = {{1, 11 + get_substitutes_on_bench(1)}, {19, 11}};
    for (const auto &bench : benches) {
        stats.result.substitution_rule = bench.rule;
        // The number of rows is settled when a panel first fills its table, so each rule gets a
        // new panel.
        auto &panel = make<MATCH_TEAM_STATS_PANEL>(HOME_FULL_MATCH_TEAM_STATS_PANEL::class_code);
        post(panel, MATCH_CONTROLLER::panels_update_type);
        ASSERT_NE(panel.get_table(), nullptr);
        EXPECT_EQ(panel.get_table()->count_data_rows(), bench.rows) << int(bench.rule);
    }
    // The expected count above is worked out with the same function the bench comes from, so the
    // five is checked here by itself.
    EXPECT_EQ(get_substitutes_on_bench(1), 5) << "the rule the first case stands for";

    stats.result.substitution_rule = 1;
    MATCH_PLAYER_STATS *players = stats.sides[1].players;
    // Every player gets a number and a rating, including those who don't play, so an empty cell
    // below is the panel's choice and not a missing figure.
    for (int32_t i = 0; i < MATCH_TEAM_STATS::player_count; ++i) {
        players[i].squad_number = static_cast<uint8_t>(i + 1);
        players[i].rating = 6;
    }
    // Player 4 goes off as 11 comes on. Player 6 has both an injury and a sending-off, to show
    // which one is told. Player 7 has yellows and a red, player 8 one yellow, and 255 means no
    // squad number.
    players[4].minute_taken_off = 60;
    players[11].minute_brought_on = 60;
    players[11].goals = 2;
    players[6].minute_injured = 30;
    players[6].minute_sent_off = 44;
    players[7].yellow_cards = 2;
    players[7].red_cards = 1;
    players[8].yellow_cards = 1;
    players[2].squad_number = 255;
    auto &panel = make<MATCH_TEAM_STATS_PANEL>(AWAY_MATCH_TEAM_STATS_PANEL::class_code);
    post(panel, MATCH_CONTROLLER::panels_update_type);
    TABLE *table = panel.get_table();
    ASSERT_NE(table, nullptr);
    const auto grey = [&](int32_t row) {
        // The grey mark is kept on the name's cell, column 2, as the text "1" or "0".
        return property_text(table->get_cell(2, row), MATCH_TEAM_STATS_PANEL::grey_key);
    };
    const auto info = [&](int32_t row) { return text_of_widget(table->get_cell(3, row)); };
    // Rating and goals: columns 4 and 5 of the short form.
    const auto figure = [&](int32_t row, int32_t column) {
        // Row first here, unlike get_cell, which takes the column first.
        return property_text(table->get_cell(column, row), CONTAINER::value_key);
    };
    EXPECT_EQ(info(4), "sub 60");
    // Greyed are those not on the pitch: a player taken off, and below, a substitute who stayed on
    // the bench. The one brought on is not.
    EXPECT_EQ(grey(4), "1");
    EXPECT_EQ(info(11), "on 60");
    EXPECT_EQ(grey(11), "0");
    EXPECT_EQ(figure(11, 5), "2");
    EXPECT_EQ(colour_of(table->get_cell(5, 11)), MATCH_TEAM_STATS_PANEL::goals_colour);
    EXPECT_EQ(info(6), "inj 30") << "the injury comes first";
    EXPECT_EQ(grey(12), "1") << "a substitute who never came on";
    // The rating of 6 is in the record but is not shown, since this substitute did not play.
    EXPECT_EQ(figure(12, 4), "");
    EXPECT_EQ(figure(0, 4), "6") << "a rating is shown for a starter";
    EXPECT_EQ(figure(0, 5), "") << "no goals, no number";
    const auto card = [&](int32_t row) {
        // A player without cards has no widget in column 1 at all; the cast turns that null, or a
        // cell of another kind, into "(none)".
        auto *picture = dynamic_cast<PICTURE *>(table->get_cell(1, row));
        return picture ? text_of(picture->get_name()) : std::string("(none)");
    };
    // The red card is shown in place of the two yellows, as there is room for one picture.
    EXPECT_EQ(card(7), "icons/red card");
    EXPECT_EQ(card(8), "icons/yellow card");
    EXPECT_EQ(table->get_cell(1, 0), nullptr) << "no cards, no picture";
    EXPECT_EQ(figure(0, 0), "1");
    EXPECT_EQ(figure(2, 0), "") << "no squad number";
    // An unbound name: no person with the index.
    auto *name = dynamic_cast<PERSON_BUTTON *>(table->get_cell(2, 0));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->get_object(), nullptr);
    EXPECT_EQ(text_of_widget(name), "");

    // After a reset and another match the rows are made again, with the new squad.
    post(panel, MATCH_CONTROLLER::panels_reset_type);
    // The reset empties the same table instead of replacing it, so the pointer and the lambdas
    // that hold it go on working.
    EXPECT_EQ(table->count_data_rows(), 0);
    players[0].squad_number = 40;
    post(panel, MATCH_CONTROLLER::panels_update_type);
    // The new number appears because the rows were made again from the changed squad.
    EXPECT_EQ(figure(0, 0), "40");
}
