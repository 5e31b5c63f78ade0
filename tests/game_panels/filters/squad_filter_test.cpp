// The squad lists' filter: the squad, position and hide rules, their stream form and the
// panels that edit them.
#include "../../foundation/byte_stream.h"

#include "database/persons/actual_persons.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_panels/filters/squad_filter.h"
#include "game_panels/filters/squad_filter_panels.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/basic_button.h"
#include "widgets/boxes.h"
#include "widgets/check_box.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// An item of a foreign kind, which the squad and position rules must refuse before they read any
// squad data from it.
class OTHER_ITEM : public FILTERABLE
{
public:
    uint32_t get_kind() const override { return 0x6E61746Eu; } // 'natn'
};

const FILTER_CONTEXT context;

TEST(SquadFilterItem, TeamTypesAndAvailabilityFollowTheirRules)
{
    SQUAD_FILTER_ITEM item;
    // Valid team types run from 0 to 16. The 31 would still fit in a 32-bit word, so the limit is
    // the type range and not the word size; a shift by -1 would be undefined.
    for (const int32_t bad : {17, -1, 31})
        item.add_team_type(bad);
    EXPECT_EQ(item.team_types, 0u);
    item.add_team_type(16);
    // Each team type t is kept as the bit 1 << t, so 16 gives 0x10000.
    EXPECT_EQ(item.team_types, 0x10000u);

    ACTUAL_PLAYER player;
    // In the first word 0x80 or 0x80000000 makes the player unavailable and 0x100 does not; in the
    // second, 1 does and 2 does not. Either word is enough on its own.
    const struct
    {
        uint32_t status;
        uint32_t second;
        bool unavailable;
    } cases[] = {{0x80, 0, true}, {0, 1, true}, {0x100, 0, false}, {0x80000000u, 0, true}, {0, 2, false}, {0, 0, false}};
    for (const auto &c : cases) {
        const SQUAD_FILTER_ITEM row(&player, nullptr, c.status, c.second);
        EXPECT_EQ(row.unavailable != 0, c.unavailable) << std::hex << c.status << " " << c.second;
        // Without a squad he is never out on loan.
        EXPECT_EQ(row.loaned_out, 0);
    }
    // Both words would make a player unavailable, yet without a player the item stays neutral.
    const SQUAD_FILTER_ITEM nobody(nullptr, nullptr, 0x80, 1);
    EXPECT_EQ(nobody.unavailable, 0);
    EXPECT_EQ(nobody.team_types, 0u);
}

TEST(SquadFilterRules, TheSquadRuleShowsOnlyOfferedTeamTypes)
{
    SQUAD_FILTER_ITEM offered;
    // Types 0 and 2 give the bits 1 and 4, so the offered set is 5.
    offered.add_team_type(0);
    offered.add_team_type(2);
    // The second item gives the types shown at the start, here none. The third argument says
    // whether the all switch is offered, the fourth whether it is on.
    SQUAD_FILTER_RULE rule(offered, SQUAD_FILTER_ITEM(), true, false);
    // The arguments are the team type, the position bits, loaned out and unavailable.
    const SQUAD_FILTER_ITEM senior(0, 0x0FFF, false, false);
    const SQUAD_FILTER_ITEM both(2, 0x0FFF, false, false);
    EXPECT_FALSE(rule.matches(senior, context));
    // The argument is a bit, not a type number: 1 stands for team type 0, which is offered.
    rule.set_team_type(1, true);
    EXPECT_TRUE(rule.shows_team_type(1));
    EXPECT_TRUE(rule.matches(senior, context));
    EXPECT_FALSE(rule.matches(OTHER_ITEM(), context));
    // Bit 1 (team type 1) is not offered: nothing changes, and it never shows.
    rule.set_team_type(2, true);
    EXPECT_EQ(rule.shown, 1u);
    // Writing the field directly gets round the check in set_team_type. The bit still does not
    // show, because shows_team_type also looks at the offered set.
    rule.shown |= 2;
    EXPECT_FALSE(rule.shows_team_type(2));
    rule.all = 1;
    // Team type 2 is offered but not ticked, so only the all flag lets this item pass.
    EXPECT_TRUE(rule.matches(both, context));

    // A copy takes the sets only.
    SQUAD_FILTER_RULE copy;
    copy.copy_from(rule);
    EXPECT_EQ(copy.offered, rule.offered);
    EXPECT_EQ(copy.shown, rule.shown);
    // The source has its all flag set at this point, so a 0 here shows that the flag was left out
    // of the copy on purpose and was not just equal.
    EXPECT_EQ(copy.all, 0);
    EXPECT_EQ(copy.all_offered, 0);
}

TEST(SquadFilterRules, PositionGroupsAndSidesOverlap)
{
    POSITION_FILTER_RULE rule;
    // All twelve low bits start set. Bits above them, such as 0x2000, are not part of the default.
    EXPECT_EQ(rule.positions.get_flags(), 0x0FFF);
    const SQUAD_FILTER_ITEM keeper(0, 0x0001, false, false);
    const SQUAD_FILTER_ITEM back(0, 0x0008 | 0x0100, false, false); // one position bit, one side
    // A position bit without a side bit: an outfield player needs one of each that the rule also
    // has, so this one fails even against the default.
    const SQUAD_FILTER_ITEM sideless(0, 0x0010, false, false);
    EXPECT_TRUE(rule.matches(keeper, context));
    EXPECT_TRUE(rule.matches(back, context));
    EXPECT_FALSE(rule.matches(sideless, context));
    EXPECT_FALSE(rule.matches(OTHER_ITEM(), context));

    rule.set_group(POSITION_FILTER_RULE::defence, false);
    EXPECT_FALSE(rule.positions.has(0x0008));
    // The groups share bits, yet clearing defence still leaves midfield counted as set.
    EXPECT_TRUE(rule.has_group(POSITION_FILTER_RULE::midfield));
    // The side bit 0x0100 is still set in the rule; the player fails because his only position
    // bit, 0x0008, went with the group.
    EXPECT_FALSE(rule.matches(back, context));
    rule.set_group(POSITION_FILTER_RULE::defence, true);
    // The defence group also covers 0x2000, which the default lacks. Clearing a group and setting
    // it again therefore ends at 0x2FFF, not at the 0x0FFF it started from.
    EXPECT_EQ(rule.positions.get_flags(), 0x2FFF);
    // The keeper passes whatever the sides.
    for (const uint32_t side : {POSITION_FILTER_RULE::left, POSITION_FILTER_RULE::centre, POSITION_FILTER_RULE::right})
        rule.set_side(side, false);
    EXPECT_TRUE(rule.matches(keeper, context));
    // His position bit 0x0008 is back, but 0x0100 belongs to the centre side, which has just been
    // cleared.
    EXPECT_FALSE(rule.matches(back, context));
}

TEST(SquadFilterRules, TheHideRuleHidesLoanedOutAndUnavailablePlayers)
{
    SQUAD_FILTER filter;
    // The rule is not given to the filter, so the test keeps and frees it. A rule made this way
    // hides nobody until its flags are set.
    std::unique_ptr<FILTER_RULE> made(filter.create_rule(HIDE_PLAYER_FILTER_RULE::rule_type));
    auto *rule = dynamic_cast<HIDE_PLAYER_FILTER_RULE *>(made.get());
    ASSERT_NE(rule, nullptr);
    const SQUAD_FILTER_ITEM loaned(0, 1, true, false);
    const SQUAD_FILTER_ITEM unavailable(0, 1, false, true);
    const SQUAD_FILTER_ITEM fit(0, 1, false, false);
    EXPECT_TRUE(rule->matches(loaned, context));
    EXPECT_TRUE(rule->matches(unavailable, context));
    rule->set_hide_loaned(true);
    rule->set_hide_unavailable(true);
    EXPECT_FALSE(rule->matches(loaned, context));
    EXPECT_FALSE(rule->matches(unavailable, context));
    EXPECT_TRUE(rule->matches(fit, context));
}

TEST(SquadFilterRules, TheFilterReadsBackItsRulesAndRefusesACutStream)
{
    SQUAD_FILTER sent;
    SQUAD_FILTER_ITEM offered;
    offered.add_team_type(0);
    offered.add_team_type(1);
    // Team types 0 and 1 are offered, the bits 1 and 2, which make the 3 in the stream; only type
    // 0 is shown, which makes the 1 after it.
    sent.add_rule(new SQUAD_FILTER_RULE(offered, SQUAD_FILTER_ITEM(0, 0, false, false), true, false));
    auto *positions = new POSITION_FILTER_RULE;
    positions->set_group(POSITION_FILTER_RULE::goal, false);
    sent.add_rule(positions);
    sent.add_rule(new HIDE_PLAYER_FILTER_RULE(true, false, true));
    BYTE_STREAM out;
    ASSERT_TRUE(sent.pack(out));
    // Texts, flag, count, then 'sqfr' 3, 1, 1, 0; 'psfr' 0x0FFE; 'vpfr' 1, 0, 1.
    const std::vector<uint8_t> tail = {'r', 'f', 'q', 's', 3, 0, 0, 0, 1, 0, 0, 0, 1, 0,
                                       'r', 'f', 's', 'p', 0xFE, 0x0F,
                                       'r', 'f', 'p', 'v', 1, 0, 1};
    // Checked before the tail is cut out, because an iterator moved to a point before the start of
    // a shorter vector would be undefined.
    ASSERT_GE(out.bytes.size(), tail.size());
    // Codes and numbers are stored low byte first, so 'sqfr' reads backwards in the bytes. The
    // position set takes two bytes: 0x0FFF without the goal bit 0x0001 is 0x0FFE, written FE 0F.
    EXPECT_EQ(std::vector<uint8_t>(out.bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), out.bytes.end()), tail);

    SQUAD_FILTER received;
    EXPECT_EQ(received.get_mode(), 1);
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(received.unpack(in));
    ASSERT_EQ(received.get_rule_count(), 3);
    EXPECT_TRUE(received.all_rules_flagged());
    // Every rule must pass: an outfield senior player who can be picked.
    EXPECT_TRUE(received.matches(SQUAD_FILTER_ITEM(0, 0x0108, false, false), context));
    // Each of the three items below breaks one rule: the goal position is cleared, the player is
    // unavailable, and team type 2 is neither offered nor shown.
    EXPECT_FALSE(received.matches(SQUAD_FILTER_ITEM(0, 0x0001, false, false), context));
    EXPECT_FALSE(received.matches(SQUAD_FILTER_ITEM(0, 0x0108, false, true), context));
    EXPECT_FALSE(received.matches(SQUAD_FILTER_ITEM(2, 0x0108, false, false), context));

    // The last rule ends in three one-byte flags, so the cuts remove one, two and then all three
    // of them. Each must make the whole filter fail, although the first two rules are complete.
    for (size_t cut = 1; cut <= 3; ++cut) {
        BYTE_STREAM short_in(1, std::vector<uint8_t>(out.bytes.begin(), out.bytes.end() - static_cast<std::ptrdiff_t>(cut)));
        SQUAD_FILTER partial;
        EXPECT_FALSE(partial.unpack(short_in)) << cut;
    }
    BYTE_STREAM full;
    // One byte too little lets everything but the very last flag be written, so the failure has to
    // come back from the last rule through the filter.
    full.write_limit = static_cast<int32_t>(out.bytes.size()) - 1;
    EXPECT_FALSE(sent.pack(full));
}

// Builds the panels' children by id, as a layout would, and replays clicks. No database is needed,
// because these rules are made from items and flags.
class SquadFilterPanels : public testing::Test
{
protected:
    void SetUp() override
    {
        register_toolkit_classes();
        register_widget_classes();
    }
    // The caller casts the result to the type it expects and gets null if the widget is of another
    // type.
    static WIDGET *add(CONTAINER &parent, uint32_t class_code, uint32_t id)
    {
        PROPERTY_LIST properties;
        properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
        return parent.create_child(class_code, &properties);
    }
    // What a click on the box sends, handed to the panel; the event's action.
    static uint32_t click(CONTAINER &panel, CHECK_BOX &box)
    {
        TYPED_VALUE sent;
        EXPECT_TRUE(box.get_property(WIDGET::click_event_key, sent));
        const PROPERTY_LIST &properties = sent.get_property_list();
        const uint32_t action = properties.get_value(ACTION_EVENT::action_key).get_unsigned_long();
        ACTION_EVENT event(action);
        event.add_properties(properties);
        // The event carries the state the box would change to: 0 from an on box, 1 from an off
        // box.
        event.set_value(CHECK_BOX::value_key, TYPED_VALUE::construct_long(box.get_state() == CHECK_BOX::on ? 0 : 1));
        EXPECT_EQ(event.get_value(SQUAD_RULE_PANEL::rule_key).get_pointer(), &panel);
        EXPECT_FALSE(panel.handle_action(action, event));
        // The box takes over the value that was sent, so a second click on it sends the opposite
        // one.
        box.set_property(CHECK_BOX::value_key, event.get_value(CHECK_BOX::value_key));
        return action;
    }
};

TEST_F(SquadFilterPanels, TheSquadPanelOffersItsTeamTypesAndTheAllSwitchWhereAsked)
{
    SQUAD_FILTER_ITEM offered;
    offered.add_team_type(0);
    offered.add_team_type(2);
    SQUAD_FILTER_RULE club(offered, SQUAD_FILTER_ITEM(0, 0, false, false), true, false);
    SQUAD_FILTER_PANEL panel;
    auto *all = dynamic_cast<CHECK_BOX *>(add(panel, CHECK_BOX::class_code, SQUAD_FILTER_PANEL::all_id));
    auto *squads = dynamic_cast<CONTAINER *>(add(panel, GROUP_BOX::class_code, SQUAD_FILTER_PANEL::squads_id));
    ASSERT_NE(all, nullptr);
    ASSERT_NE(squads, nullptr);
    panel.set_property(0x76616C75u, TYPED_VALUE::construct_pointer(&club)); // 'valu'
    panel.set_rule(&club);
    // One box for each offered type, in bit order; type 1 is not offered and leaves no gap between
    // the two.
    ASSERT_EQ(squads->count_children(), 2);
    const char *names[] = {"Senior Squad", "A Team"};
    for (int32_t i = 0; i < 2; ++i) {
        TYPED_VALUE text;
        ASSERT_TRUE(squads->get_child(i)->get_property(0x74657874u, text)); // 'text'
        EXPECT_EQ(text.get_string().compare(RAW_STRING(names[i])), 0);
    }
    auto *a_team = dynamic_cast<CHECK_BOX *>(squads->get_child(1));
    EXPECT_EQ(dynamic_cast<CHECK_BOX *>(squads->get_child(0))->get_state(), CHECK_BOX::on);
    EXPECT_EQ(a_team->get_state(), CHECK_BOX::off);
    EXPECT_EQ(click(panel, *a_team), SQUAD_FILTER_PANEL::squad_action);
    // The click adds bit 4, for team type 2, to the 1 already shown.
    EXPECT_EQ(club.shown, 5u);

    // The switch turns the flag round twice, whatever it reports.
    all->set_property(CHECK_BOX::value_key, TYPED_VALUE::construct_long(1));
    click(panel, *all);
    EXPECT_EQ(club.all, 1);
    EXPECT_FALSE(squads->is_enabled());
    click(panel, *all);
    EXPECT_EQ(club.all, 0);
    EXPECT_TRUE(squads->is_enabled());

    // The training screen's rule offers no switch.
    SQUAD_FILTER_RULE training(offered, offered, false, false);
    SQUAD_FILTER_PANEL plain;
    WIDGET *hidden = add(plain, CHECK_BOX::class_code, SQUAD_FILTER_PANEL::all_id);
    auto *boxes = dynamic_cast<CONTAINER *>(add(plain, GROUP_BOX::class_code, SQUAD_FILTER_PANEL::squads_id));
    plain.set_rule(&training);
    plain.set_rule(&training);
    EXPECT_FALSE(hidden->is_shown());
    EXPECT_TRUE(boxes->is_enabled());
    // The rule was bound twice; a panel that built its boxes again would have four.
    EXPECT_EQ(boxes->count_children(), 2);
    // 0x20000 is the bit of type 17, one past the highest valid type, and such a bit has no name.
    EXPECT_EQ(SQUAD_FILTER_PANEL::get_team_type_name(0x20000).get_length(), 0);
}

TEST_F(SquadFilterPanels, ThePositionAndHidePanelsWriteTheirBoxesIntoTheRule)
{
    POSITION_FILTER_RULE rule;
    POSITION_FILTER_PANEL panel;
    // The order counts below: the boxes are used by position, with goal at 0 and centre at 5.
    const uint32_t ids[] = {0x676F616Cu, 0x6465666Eu, 0x6D696466u, 0x6174746Bu, 0x6C656674u, 0x63656E74u, 0x72676874u};
    std::vector<CHECK_BOX *> boxes;
    for (const uint32_t id : ids)
        boxes.push_back(dynamic_cast<CHECK_BOX *>(add(panel, CHECK_BOX::class_code, id)));
    // Cleared before the binding, so the box at position 5 must take its off state from the rule.
    rule.set_side(POSITION_FILTER_RULE::centre, false);
    panel.set_rule(&rule);
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->get_state(), i == 5 ? CHECK_BOX::off : CHECK_BOX::on) << i;
    // The centre box sends 'cntr' and ticks all three centre bits.
    EXPECT_EQ(click(panel, *boxes[5]), POSITION_FILTER_RULE::centre);
    // The centre side is three bits, 0x0100, 0x0200 and 0x0400, and one click on its box sets them
    // together.
    EXPECT_EQ(rule.positions.get_flags() & 0x0700, 0x0700);
    EXPECT_EQ(click(panel, *boxes[0]), POSITION_FILTER_RULE::goal);
    // The goal box started on, so the click sends off and clears the bit.
    EXPECT_FALSE(rule.positions.has(0x0001));

    HIDE_PLAYER_FILTER_RULE national(true, true, false);
    HIDE_PLAYER_FILTER_PANEL hide;
    auto *loaned = dynamic_cast<CHECK_BOX *>(add(hide, CHECK_BOX::class_code, HIDE_PLAYER_FILTER_PANEL::loaned_id));
    auto *unavailable = dynamic_cast<CHECK_BOX *>(add(hide, CHECK_BOX::class_code, HIDE_PLAYER_FILTER_PANEL::unavailable_id));
    hide.set_rule(&national);
    // A disabled box still shows the state of the rule, here on, though the user cannot change it.
    EXPECT_FALSE(loaned->is_enabled());
    EXPECT_EQ(loaned->get_state(), CHECK_BOX::on);
    EXPECT_EQ(click(hide, *unavailable), HIDE_PLAYER_FILTER_PANEL::unavailable_id);
    EXPECT_TRUE(national.hides_unavailable());
    // The helper gives the event straight to the panel, so the disabled box does not stop it and
    // the rule's flag is cleared.
    EXPECT_EQ(click(hide, *loaned), HIDE_PLAYER_FILTER_PANEL::loaned_action);
    EXPECT_FALSE(national.hides_loaned());

    // Unbound, a panel ignores the actions.
    HIDE_PLAYER_FILTER_PANEL unbound;
    // The event has neither a value nor a panel pointer, and no rule is bound, so the panel must
    // return before it uses any of them.
    ACTION_EVENT event(HIDE_PLAYER_FILTER_PANEL::loaned_action);
    EXPECT_FALSE(unbound.handle_action(HIDE_PLAYER_FILTER_PANEL::loaned_action, event));
}

} // namespace
