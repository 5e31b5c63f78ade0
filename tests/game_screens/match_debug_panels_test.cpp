// The match debug panels over a seeded league match of the match tests' small world: a
// figure picked on the pitch fills the values, the clock is copied into the time fields and
// a typed time is asked for within the match's bounds.
#include "match/match_server_world.h"

#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_debug_panels.h"
#include "game_screens/match_pitch_panel.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_team.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/edit_box.h"
#include "widgets/event.h"
#include "widgets/label.h"
#include "widgets/menu_item.h"
#include "widgets/pitch.h"
#include "widgets/popup_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Packs four characters into one number, the first in the top byte, so code("half") is 0x68616C66.
// The array of five takes a literal of exactly four characters and its closing zero; other lengths
// do not compile. The step through uint8_t keeps a character above 127 from spreading its sign
// into the higher bytes.
constexpr uint32_t code(const char (&c)[5])
{
    return (uint32_t(uint8_t(c[0])) << 24) | (uint32_t(uint8_t(c[1])) << 16) |
           (uint32_t(uint8_t(c[2])) << 8) | uint32_t(uint8_t(c[3]));
}

// The same packing for ids met as plain pointers in the loops below, where the array size is lost.
// Nothing checks the length here, so the text must have at least four characters.
uint32_t code_text(const char *c)
{
    return (uint32_t(uint8_t(c[0])) << 24) | (uint32_t(uint8_t(c[1])) << 16) |
           (uint32_t(uint8_t(c[2])) << 8) | uint32_t(uint8_t(c[3]));
}

// The screen the controller sends through: each request and its body are kept.
class KEEPING_SCREEN : public SCREEN
{
public:
    KEEPING_SCREEN() : SCREEN(22) {}
    bool begin_message(MESSAGE &message, int32_t request) const override
    {
        message.reset();
        pending = request;
        // Four values of four bytes make the 16 bytes that send_message skips; a value added here
        // must be counted there too.
        return message.write_unsigned_long(1) && message.write_unsigned_long(7) &&
               message.write_unsigned_long(22) && message.write_long(request);
    }
    bool send_message(MESSAGE &message, uint8_t) override
    {
        QVOS_MSG body;
        body.write_bytes(message.get_body() + 16, message.get_length() - 16);
        body.seek(0);
        std::vector<int32_t> longs;
        // The size is tested before the read, so at most eight values are taken, and a shorter
        // body ends the loop when a read fails.
        for (int32_t value = 0; longs.size() < 8 && body.read_long(value);)
            longs.push_back(value);
        // pending comes from the last begin_message, so a request has to be begun and sent before
        // the next is begun.
        sent.push_back({pending, longs});
        return true;
    }
    mutable int32_t pending = 0;
    std::vector<std::pair<int32_t, std::vector<int32_t>>> sent;
};

class MatchDebugPanels : public testing::Test
{
protected:
    void SetUp() override
    {
        register_toolkit_classes();
        register_widget_classes();
        ASSERT_TRUE(server.world.templates_written);
        MATCH *match = server.build_match();
        ASSERT_NE(match, nullptr);
        screen.make_current();
        controller.attach(&screen, -2, -2, 0, nullptr);
        controller.set_match_object(match, true);
        // The panel itself is not handed the controller: it is put on the current screen under the
        // panel's key, which is why make_current comes earlier.
        SCREEN::set_current_screen_property(MATCH_PANEL::controller_key,
                                            TYPED_VALUE::construct_pointer(&controller));
        // The children the layout gives it.
        for (const char *id : {"name", "sqno", "posn", "ttim", "bpos", "dbal", "dfac", "dlbr", "pmrk", "copp",
                               "cinp", "dflg", "cthr", "cntl", "lcnd", "dact", "lact"}) {
            auto *label = new LABEL;
            label->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(code_text(id)));
            panel.add_child(label, true, -1);
        }
        for (const char *id : {"half", "mins", "secs"}) {
            auto *edit = new EDIT_BOX;
            edit->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(code_text(id)));
            panel.add_child(edit, true, -1);
        }
    }
    // Runs before the fixture's members are destroyed, so the screen is no longer current when it
    // goes.
    void TearDown() override { SCREEN::make_no_screen_current(); }

    // Gives "(none)" for a missing child or one without the property, which keeps those cases
    // apart from a label that was cleared to "".
    std::string value(const char *id)
    {
        WIDGET *child = panel.find_child(code_text(id));
        TYPED_VALUE got;
        if (!child || !child->get_property(0x76616C75u, got)) // 'valu'
            return "(none)";
        return got.get_string().get_text();
    }
    void pick(const MATCH_PERSON *person)
    {
        // The event carries the person's pointer under the pitch's select key; a null person means
        // that no player was picked.
        EVENT picked(MATCH_CONTROLLER::pick_type, 0);
        picked.set_value(PITCH_WITH_PLAYERS::select_key,
                         TYPED_VALUE::construct_pointer(const_cast<MATCH_PERSON *>(person)));
        panel.handle_event(MATCH_CONTROLLER::pick_type, picked);
    }

    // Members are destroyed in reverse order: the panel first, then the controller and the screen,
    // and the server with its world last.
    SEEDED_MATCH_SERVER server;
    KEEPING_SCREEN screen;
    MATCH_CONTROLLER controller;
    MATCH_DEBUG_PANEL panel;
};

} // namespace

TEST_F(MatchDebugPanels, APickedPlayerFillsTheValuesAndNoneClearsAllButHisNumberAndTheBall)
{
    MATCH &match = *controller.get_match_object();
    MATCH_PLAYER *player = match.teams[1]->players[3];
    ASSERT_NE(player, nullptr);
    pick(player);
    EXPECT_EQ(panel.get_selected_side(), 1);
    EXPECT_EQ(panel.get_selected_slot(), 3);
    EXPECT_EQ(value("name"), std::string(player->name.get_text()));
    EXPECT_EQ(value("sqno"), std::to_string(player->shirt_number));
    EXPECT_EQ(value("posn"), std::to_string(player->x) + ", " + std::to_string(player->y));
    EXPECT_EQ(value("ttim"), std::to_string(match.now));
    EXPECT_NE(value("bpos"), "");
    EXPECT_EQ(value("dact"),
              std::string(MATCH_PLAYER::get_action_name(uint32_t(player->current.action)).get_text()));

    // The ball picks no player.
    pick(nullptr);
    EXPECT_EQ(panel.get_selected_side(), MATCH_DEBUG_PANEL::none);
    EXPECT_EQ(panel.get_selected_player(), nullptr);
    for (const auto *id : {"name", "posn", "ttim", "dbal", "dact", "lact", "pmrk"})
        EXPECT_EQ(value(id), "") << id;
    // The shirt number is still that of the earlier pick, which is why the player is compared here
    // after he was let go.
    EXPECT_EQ(value("sqno"), std::to_string(player->shirt_number));
    EXPECT_NE(value("bpos"), "");
}

TEST_F(MatchDebugPanels, GrabCopiesTheClockAndATypedTimeIsHeldToTheMatchsBounds)
{
    ACTION_EVENT grab(code("grab"));
    EXPECT_TRUE(panel.handle_action(code("grab"), grab));
    uint8_t period = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    controller.get_clock(period, minutes, seconds);
    EXPECT_EQ(value("half"), std::to_string(period));
    EXPECT_EQ(value("mins"), std::to_string(minutes));
    EXPECT_EQ(value("secs"), std::to_string(seconds));

    // Each field is held to its range by itself: 500 minutes become 120 and 75 seconds become 59
    // while period 3 stays; period 12 becomes 10 and -4 minutes become 0 while 30 seconds stay.
    // The last case lies within the bounds and goes out unchanged. The tick is -1 in all three.
    const struct
    {
        const char *half;
        const char *mins;
        const char *secs;
        std::vector<int32_t> asked; // tick, period, minute, second
    } cases[] = {
        {"3", "500", "75", {-1, 3, 120, 59}},
        {"12", "-4", "30", {-1, 10, 0, 30}},
        {"2", "44", "59", {-1, 2, 44, 59}},
    };
    for (const auto &c : cases) {
        panel.set_child_value(code("half"), TYPED_VALUE::construct_string(RAW_STRING(c.half)));
        panel.set_child_value(code("mins"), TYPED_VALUE::construct_string(RAW_STRING(c.mins)));
        panel.set_child_value(code("secs"), TYPED_VALUE::construct_string(RAW_STRING(c.secs)));
        ACTION_EVENT jump(code("rese"));
        EXPECT_TRUE(panel.handle_action(code("rese"), jump));
        ASSERT_FALSE(screen.sent.empty());
        EXPECT_EQ(screen.sent.back().first, MATCH_CONTROLLER::request_jump);
        // After the session and viewer handles.
        const std::vector<int32_t> &longs = screen.sent.back().second;
        // The slice compared next ends at the sixth value, so a shorter body must stop the test
        // here.
        ASSERT_GE(longs.size(), 6u);
        EXPECT_EQ(std::vector<int32_t>(longs.begin() + 2, longs.begin() + 6), c.asked) << c.mins;
    }
    ACTION_EVENT other(code("zzzz"));
    EXPECT_FALSE(panel.handle_action(code("zzzz"), other));
}

TEST_F(MatchDebugPanels, TheViewersListsGoToTheIncidentAndMatchPopups)
{
    auto *incidents = new POPUP_BUTTON;
    incidents->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(code("ince")));
    panel.add_child(incidents, true, -1);
    MENU_ITEM_REF menu(new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id));
    menu->add_item(RAW_STRING("Goal"), 1200);
    // The property is given a bare pointer, so menu must keep its reference until the panel has
    // handled the update.
    SCREEN::set_current_screen_property(code("ince"), TYPED_VALUE::construct_pointer(menu.get()));
    EVENT update(WIDGET::update_type, 0);
    // The update names the list by the same code as the screen's property and the popup's id; the
    // three must agree for the items to arrive.
    update.set_value(code("ince"), TYPED_VALUE::construct_long(1));
    panel.handle_event(WIDGET::update_type, update);
    MENU_ITEM_REF shown;
    incidents->get_menu_source(shown);
    ASSERT_TRUE(shown.get());
    ASSERT_EQ(shown.get()->count_items(), 1);
    EXPECT_EQ(shown.get()->get_item(0)->get_id(), 1200u);

    // The debug pitch panel holds an upright pitch and a debug panel side by side.
    MATCH_DEBUG_PITCH_PANEL pitch_panel;
    EVENT made(WIDGET::new_type, 0);
    pitch_panel.handle_event(WIDGET::new_type, made);
    ASSERT_EQ(pitch_panel.count_children(), 2);
    EXPECT_NE(dynamic_cast<MATCH_PITCH_PANEL *>(pitch_panel.get_child(0)), nullptr);
    EXPECT_NE(dynamic_cast<MATCH_DEBUG_PANEL *>(pitch_panel.get_child(1)), nullptr);
}
