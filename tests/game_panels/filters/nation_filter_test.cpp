// The nation lists' filter: its rules by nation and by continent, their stream form as a
// peer sends it, and the panels that edit them.
#include "../../foundation/byte_stream.h"
#include "../../database/world_fixture.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "screen_framework/widget_xml_parser.h"
#include "game_panels/filters/nation_filter.h"
#include "game_panels/filters/nation_filter_panels.h"
#include "widgets/basic_button.h"
#include "widgets/boxes.h"
#include "widgets/check_box.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// Appends the value low byte first, so 9 becomes 09 00 00 00. The cast to unsigned before the
// shift makes -1 come out as four FF bytes whatever the shift.
void put_long(BYTES &bytes, int32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
}

// Copies the list into a vector so that a test can compare order, length and content in one step.
std::vector<int32_t> values(const NATION_INDEX_LIST &list)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.get_count(); ++i)
        out.push_back(list.get(i));
    return out;
}

// Nations 0-9 named so that their name order is 3, 1, 4, 0, 2, ...; nation 7 has no
// continent. Continents "Oria", "Aldes", "Aldes" (equal names keep table order).
class NationFilter : public testing::Test
{
protected:
    // The continents go in before the nations because each nation but 7 is linked to continent 0,
    // "Oria". The lists the tests compare hold table indexes 0 to 9, not the 100 + i passed to
    // put.
    void SetUp() override
    {
        using namespace table_ids;
        const char *nation_names[] = {"Kelda", "Brenn", "Morva", "Arlund", "Corrin",
                                      "Zemla", "Tavia", "Orrin", "Pell", "Quessa"};
        for (const char *name : {"Oria", "Aldes", "Aldes"}) {
            auto *continent = static_cast<CONTINENT *>(world_fixture::put(database, continents, new CONTINENT, 0));
            continent->name.assign_text(name);
        }
        CONTINENT *home = world_fixture::record_at<CONTINENT>(database, continents, 0);
        for (int32_t i = 0; i < 10; ++i) {
            auto *nation = static_cast<NATION *>(world_fixture::put(database, nations, new NATION, 100 + i));
            nation->short_name.assign_text(nation_names[i]);
            if (i != 7)
                nation->set_continent(home);
        }
    }
    NATION *nation(int32_t index) { return world_fixture::record_at<NATION>(database, table_ids::nations, index); }

    // Googletest builds a new fixture object for each test, so changes to these tables do not
    // reach the next test. The rules are never handed this database, yet they take their
    // candidates from its tables.
    DATABASE database;
    const FILTER_CONTEXT context;
};

// Reports the nation filter's item kind without being a NATION_FILTER_ITEM, so a rule that goes by
// the kind alone and then reads a nation from it would fail here.
class OTHER_ITEM : public FILTERABLE
{
public:
    uint32_t get_kind() const override { return NATION_FILTER::item_kind; }
};

TEST_F(NationFilter, TheWorldRuleOffersNationsWithAContinentByNameAndPassesOnlyThoseTicked)
{
    // The first argument is the world flag, the second the single choice flag.
    NATION_FILTER_RULE rule(true, false);
    // By name: Arlund 3, Brenn 1, Corrin 4, Kelda 0, Morva 2, Pell 8, Quessa 9, Tavia 6, Zemla 5.
    // Orrin, nation 7, would stand between Morva and Pell but has no continent.
    EXPECT_EQ(values(rule.get_candidates()), (std::vector<int32_t>{3, 1, 4, 0, 2, 8, 9, 6, 5}));
    // A world rule starts with all its candidates ticked, so the selection equals the candidate
    // list slot by slot.
    EXPECT_EQ(values(rule.get_selection()), values(rule.get_candidates()));
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(rule.matches(NATION_FILTER_ITEM(nation(i)), context), i != 7) << i;
    // An item may carry no nation; the rule refuses it although everything on offer is ticked.
    EXPECT_FALSE(rule.matches(NATION_FILTER_ITEM(nullptr), context));

    // Several choices: clearing one leaves the others.
    rule.set_selected(4, false);
    EXPECT_FALSE(rule.is_selected(4));
    EXPECT_FALSE(rule.matches(NATION_FILTER_ITEM(nation(4)), context));
    EXPECT_TRUE(rule.matches(NATION_FILTER_ITEM(nation(0)), context));
    // Not a candidate: nothing changes.
    rule.set_selected(7, true);
    EXPECT_FALSE(rule.is_selected(7));
    EXPECT_FALSE(rule.matches(NATION_FILTER_ITEM(nation(7)), context));
    // The all flag passes anything, even an item of no nation.
    rule.set_all(true);
    EXPECT_TRUE(rule.matches(OTHER_ITEM(), context));
    EXPECT_TRUE(rule.matches(NATION_FILTER_ITEM(nation(7)), context));

    // A copy is a rule of its own.
    NATION_FILTER_RULE copy(false, true);
    // The target was built with both flags the other way round, so the checks below hold only if
    // copying overwrites the flags as well as the lists.
    copy.copy_from(rule);
    EXPECT_TRUE(copy.get_world());
    EXPECT_TRUE(copy.get_all());
    EXPECT_FALSE(copy.is_single_choice());
    EXPECT_EQ(values(copy.get_selection()), values(rule.get_selection()));
}

TEST_F(NationFilter, ASingleChoiceSelectsOneCandidateOrNone)
{
    // The starting choice is nation 7, which is not a candidate. The rule then starts with no
    // choice at all and does not fall back to the first candidate.
    NATION_FILTER_RULE outside(NATION_FILTER_ITEM(nation(7)), true);
    EXPECT_TRUE(outside.is_single_choice());
    // The selection has one slot for each of the nine candidates, and -1 marks a slot that is not
    // selected.
    EXPECT_EQ(values(outside.get_selection()), std::vector<int32_t>(9, -1));
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_FALSE(outside.matches(NATION_FILTER_ITEM(nation(i)), context));

    NATION_FILTER_RULE rule(NATION_FILTER_ITEM(nation(0)), true);
    EXPECT_TRUE(rule.is_selected(0));
    // The choice is taken whatever 'on' says, and the earlier one goes.
    rule.set_selected(5, false);
    EXPECT_TRUE(rule.is_selected(5));
    EXPECT_FALSE(rule.is_selected(0));
    // Nation 5, Zemla, is last by name, so its index stands in slot 8. A slot holds the table
    // index of its candidate, not a yes or no.
    EXPECT_EQ(values(rule.get_selection()), (std::vector<int32_t>{-1, -1, -1, -1, -1, -1, -1, -1, 5}));
    // An index that is not a candidate is ignored before the old choice is cleared; otherwise the
    // rule would be left with nothing selected.
    rule.set_selected(42, true);
    EXPECT_TRUE(rule.is_selected(5));

    // Continents by name; equal names keep their table order; nothing selected.
    CONTINENT_FILTER_RULE continents(true);
    // Both "Aldes" records, 1 and 2, come before "Oria", 0. The sort has to be stable for 1 to
    // stay ahead of 2.
    EXPECT_EQ(values(continents.get_candidates()), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(values(continents.get_selection()), (std::vector<int32_t>{-1, -1, -1}));
    CONTINENT *second = world_fixture::record_at<CONTINENT>(database, table_ids::continents, 2);
    // The braces matter: with round brackets this line would declare a function taking a parameter
    // named second, not a rule. Continent 2 is the second candidate, so it fills slot 1.
    CONTINENT_FILTER_RULE chosen{CONTINENT_FILTER_ITEM(second)};
    EXPECT_EQ(values(chosen.get_selection()), (std::vector<int32_t>{-1, 2, -1}));
    EXPECT_TRUE(chosen.matches(CONTINENT_FILTER_ITEM(second), context));
    // Two slots hold -1 here, so an item without a continent must not be taken for one of the
    // unselected slots.
    EXPECT_FALSE(chosen.matches(CONTINENT_FILTER_ITEM(nullptr), context));
}

TEST_F(NationFilter, TheRulesPackAsTheyAreSentAndRefuseAStreamTheyCannotTrust)
{
    NATION_FILTER_RULE rule(true, false);
    NATION_INDEX_LIST offered;
    offered.add(5);
    offered.add(9);
    rule.set_candidates(offered, false);
    rule.set_selected(5, true);
    BYTE_STREAM out;
    ASSERT_TRUE(rule.pack(out));
    // The form is two flag bytes, the last index (count minus one, so 1 for two candidates), then
    // the pairs from last to first, and the world flag. Each pair is the selection entry followed
    // by its candidate: -1 and 9, then 5 and 5. That makes 2 + 5 * 4 + 1 = 23 bytes.
    BYTES expected = {0, 0};
    for (const int32_t v : {1, -1, 9, 5, 5})
        put_long(expected, v);
    expected.push_back(1);
    EXPECT_EQ(out.bytes, expected);

    // Built with the opposite flags, so the world flag and the several-choice state found below
    // can only have come from the stream.
    NATION_FILTER_RULE read(false, true);
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(read.unpack(in));
    // Nothing may be left over: a reader that stops early would put whatever follows in the same
    // stream out of step.
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(values(read.get_candidates()), (std::vector<int32_t>{5, 9}));
    EXPECT_EQ(values(read.get_selection()), (std::vector<int32_t>{5, -1}));
    EXPECT_TRUE(read.get_world());
    EXPECT_FALSE(read.is_single_choice());

    // Empty lists: the flags, -1 and the world flag; read back empty.
    NATION_FILTER_RULE empty(true, false);
    empty.set_candidates(NATION_INDEX_LIST(), false);
    BYTE_STREAM empty_out;
    ASSERT_TRUE(empty.pack(empty_out));
    BYTES empty_bytes = {0, 0};
    put_long(empty_bytes, -1);
    empty_bytes.push_back(1);
    EXPECT_EQ(empty_out.bytes, empty_bytes);
    BYTE_STREAM empty_in(1, empty_bytes);
    // This rule still holds 5 and 9 from the stream before, so reading an empty list has to clear
    // the old entries.
    ASSERT_TRUE(read.unpack(empty_in));
    EXPECT_TRUE(values(read.get_candidates()).empty());

    // A write that fails is told.
    BYTE_STREAM full;
    // Six bytes take the two flags and the first long, so the write fails once the pairs begin and
    // not at the start.
    full.write_limit = 6;
    EXPECT_FALSE(rule.pack(full));

    // More pairs than the table has, a cut stream: refused, the rule unchanged.
    NATION_FILTER_RULE kept(true, false);
    const std::vector<int32_t> before = values(kept.get_selection());
    BYTES huge = {0, 0};
    // The value stands where the last index belongs and would announce a million pairs, far more
    // than the ten nations in the table.
    put_long(huge, 999'999);
    // Five bytes less removes the world flag and the candidate of the last pair, so the stream
    // ends in the middle of a pair.
    BYTES cut(expected.begin(), expected.end() - 5);
    // Here all the pairs can be read and only the world flag is missing. The rule must still keep
    // its old lists, so unpack may not store anything until the last byte has been read.
    BYTES no_world(expected.begin(), expected.end() - 1);
    for (const BYTES *bytes : {&huge, &cut, &no_world}) {
        BYTE_STREAM bad(1, *bytes);
        EXPECT_FALSE(kept.unpack(bad));
        // The same rule goes through all three streams, so damage done by one would also show in
        // the rounds after it.
        EXPECT_EQ(values(kept.get_selection()), before);
    }
    // A selection entry that is neither -1 nor its candidate reads as not selected.
    BYTES odd = {0, 0};
    for (const int32_t v : {1, 4, 9, 5, 5})
        put_long(odd, v);
    odd.push_back(0);
    BYTE_STREAM odd_in(1, odd);
    ASSERT_TRUE(kept.unpack(odd_in));
    EXPECT_EQ(values(kept.get_candidates()), (std::vector<int32_t>{5, 9}));
    EXPECT_EQ(values(kept.get_selection()), (std::vector<int32_t>{5, -1}));
}

TEST_F(NationFilter, TheFilterMakesItsTwoRulesAndReadsBackExactlyTheStoredOnes)
{
    NATION_FILTER defaults;
    EXPECT_EQ(defaults.get_mode(), 1);
    // No rule has been added, so nothing refuses the item, not even for the nation without a
    // continent.
    EXPECT_TRUE(defaults.matches(NATION_FILTER_ITEM(nation(7)), context));
    // This is the same value that marks an unselected slot, which is why a rule cannot simply
    // search its selection for the index of an item.
    EXPECT_EQ(NATION_FILTER_ITEM(nullptr).get_index(), -1);
    // A rule type of another filter gives null, so a caller has to check the result before using
    // it.
    EXPECT_EQ(defaults.create_rule(0x73716672u), nullptr); // 'sqfr'
    // The new rule belongs to the caller until it is given to a filter; here it never is, so the
    // unique_ptr frees it.
    std::unique_ptr<FILTER_RULE> continent(defaults.create_rule(CONTINENT_FILTER_RULE::rule_type));
    auto *made = dynamic_cast<CONTINENT_FILTER_RULE *>(continent.get());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->is_single_choice());
    EXPECT_EQ(made->get_flag(), 1);

    NATION_FILTER sent;
    // The rules are passed to add_rule as raw pointers and not deleted here, so the test counts on
    // the filter to own them.
    auto *continents = new CONTINENT_FILTER_RULE(false);
    continents->set_selected(0, true);
    sent.add_rule(continents);
    sent.add_rule(new NATION_FILTER_RULE(NATION_FILTER_ITEM(nation(3)), true));
    BYTE_STREAM out;
    ASSERT_TRUE(sent.pack(out));

    NATION_FILTER received;
    // This rule is put in so that unpack has something to replace: the count afterwards is 2, not
    // 3.
    received.add_rule(new NATION_FILTER_RULE(true, false));
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(received.unpack(in));
    EXPECT_TRUE(in.at_end());
    ASSERT_EQ(received.get_rule_count(), 2);
    const auto *first = dynamic_cast<const CONTINENT_FILTER_RULE *>(received.get_rule(0));
    const auto *second = dynamic_cast<const NATION_FILTER_RULE *>(received.get_rule(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Continent 0 is last by name and so stands in slot 2. An index of 0 is a real choice, which
    // is why unselected slots hold -1.
    EXPECT_EQ(values(first->get_selection()), (std::vector<int32_t>{-1, -1, 0}));
    EXPECT_FALSE(first->is_single_choice());
    // Nation 3 is first by name and so stands in slot 0.
    EXPECT_EQ(values(second->get_selection()), (std::vector<int32_t>{3, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(second->is_single_choice());
    EXPECT_TRUE(received.all_rules_flagged());
    // Both rules must agree: continent 0 and nation 3.
    EXPECT_FALSE(received.matches(NATION_FILTER_ITEM(nation(3)), context));
}

// Adds the widget classes to the database fixture, with helpers that build a panel's children by
// hand and replay clicks without a screen.
class NationFilterPanel : public NationFilter
{
protected:
    void SetUp() override
    {
        // The override hides the base version, so it has to be called by name; without it the
        // tables would be empty and the rules would have no candidates. The classes are registered
        // afterwards, before a test creates children by class code.
        NationFilter::SetUp();
        register_toolkit_classes();
        register_widget_classes();
    }
    // The layout's parts: the switch inside its area, then the candidates' area.
    void build(NATION_FILTER_BASE_PANEL &panel, bool with_area)
    {
        PROPERTY_LIST area_properties;
        area_properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(NATION_FILTER_BASE_PANEL::all_area_id));
        auto *switch_area = dynamic_cast<CONTAINER *>(panel.create_child(GROUP_BOX::class_code, &area_properties));
        // A failed ASSERT leaves only this helper, not the test that called it, and all and area
        // then keep their earlier values.
        ASSERT_NE(switch_area, nullptr);
        PROPERTY_LIST switch_properties;
        switch_properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(NATION_FILTER_BASE_PANEL::all_id));
        all = dynamic_cast<CHECK_BOX *>(switch_area->create_child(CHECK_BOX::class_code, &switch_properties));
        ASSERT_NE(all, nullptr);
        // Without the area the panel has just the switch. The continent panel needs this too,
        // since its candidates' area has another id that the test adds itself.
        if (!with_area)
            return;
        PROPERTY_LIST candidate_properties;
        candidate_properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(0x6E637472u)); // 'nctr'
        area = dynamic_cast<CONTAINER *>(panel.create_child(GROUP_BOX::class_code, &candidate_properties));
        ASSERT_NE(area, nullptr);
    }
    // What a click on the box sends.
    static bool click(NATION_FILTER_BASE_PANEL &panel, CHECK_BOX &box)
    {
        // The box carries its click event as a property list. The helper reads the action from it,
        // adds the list and the new value to an event, and gives that to the panel.
        TYPED_VALUE sent;
        EXPECT_TRUE(box.get_property(WIDGET::click_event_key, sent));
        PROPERTY_LIST event_properties = sent.get_property_list();
        ACTION_EVENT event(event_properties.get_value(ACTION_EVENT::action_key).get_unsigned_long());
        event.add_properties(event_properties);
        // The value sent is the state the box would change to. The box itself is not changed, so a
        // test that clicks twice must set its state in between.
        const int32_t now = box.get_state() == CHECK_BOX::on ? CHECK_BOX::off : CHECK_BOX::on;
        event.set_value(CHECK_BOX::value_key, TYPED_VALUE::construct_long(now));
        EXPECT_EQ(event.get_value(NATION_FILTER_BASE_PANEL::rule_key).get_pointer(), &panel);
        // The tests expect false even when the panel has acted on the event, so the effect has to
        // be read from the rule.
        return panel.handle_action(event.get_value(ACTION_EVENT::action_key).get_unsigned_long(), event);
    }

    // Both point to children of the panel built last; a second call of build in the same test
    // replaces them.
    CHECK_BOX *all = nullptr;
    CONTAINER *area = nullptr;
};

TEST_F(NationFilterPanel, ABoxPerCandidateInNameOrderAndTheAllSwitchDisablesThem)
{
    NATION_FILTER_PANEL panel;
    build(panel, true);
    NATION_FILTER_RULE rule(true, false);
    // Brenn is nation 1 and also second by name, so it is the box at position 1 that starts off.
    rule.set_selected(1, false);
    panel.set_property(0x76616C75u, TYPED_VALUE::construct_pointer(&rule)); // 'valu'
    panel.set_rule(&rule);
    ASSERT_EQ(area->count_children(), 9);
    EXPECT_TRUE(all->is_shown());
    EXPECT_EQ(all->get_state(), CHECK_BOX::off);
    for (int32_t i = 0; i < 9; ++i) {
        auto *box = dynamic_cast<CHECK_BOX *>(area->get_child(i));
        ASSERT_NE(box, nullptr);
        // RADIO_BUTTON derives from CHECK_BOX, so the cast above would succeed for a radio button
        // too. This check is what proves a plain check box.
        EXPECT_EQ(dynamic_cast<RADIO_BUTTON *>(box), nullptr);
        TYPED_VALUE text;
        ASSERT_TRUE(box->get_property(0x74657874u, text)); // 'text'
        EXPECT_EQ(text.get_string().compare(nation(rule.get_candidates().get(i))->short_name), 0);
        EXPECT_EQ(box->get_state(), i == 1 ? CHECK_BOX::off : CHECK_BOX::on) << i;
    }
    EXPECT_TRUE(area->is_enabled());

    // Unticking Arlund (first) and ticking the switch: everything passes, the boxes are
    // disabled; unticked again, the earlier ticks count.
    auto *arlund = dynamic_cast<CHECK_BOX *>(area->get_child(0));
    EXPECT_FALSE(click(panel, *arlund));
    EXPECT_FALSE(rule.is_selected(3));
    EXPECT_FALSE(click(panel, *all));
    EXPECT_TRUE(rule.get_all());
    EXPECT_FALSE(area->is_enabled());
    EXPECT_TRUE(rule.matches(NATION_FILTER_ITEM(nation(3)), context));
    // The click above did not change the switch, so it is set on by hand; the next click then
    // sends off.
    all->set_property(CHECK_BOX::selected_key, TYPED_VALUE::construct_bool(true));
    EXPECT_FALSE(click(panel, *all));
    EXPECT_FALSE(rule.get_all());
    EXPECT_TRUE(area->is_enabled());
    // The all flag only overrides the selection and does not erase it: Arlund was unticked by the
    // click, Brenn before the panel was bound.
    EXPECT_FALSE(rule.matches(NATION_FILTER_ITEM(nation(3)), context));
    EXPECT_FALSE(rule.matches(NATION_FILTER_ITEM(nation(1)), context));
    EXPECT_TRUE(rule.matches(NATION_FILTER_ITEM(nation(0)), context));
}

TEST_F(NationFilterPanel, ASingleChoiceShowsRadioButtonsAndNoSwitch)
{
    CONTINENT_FILTER_PANEL panel;
    build(panel, false);
    PROPERTY_LIST candidate_properties;
    candidate_properties.set_value(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(0x63637472u)); // 'cctr'
    auto *continents = dynamic_cast<CONTAINER *>(panel.create_child(GROUP_BOX::class_code, &candidate_properties));
    ASSERT_NE(continents, nullptr);
    CONTINENT_FILTER_RULE rule(true);
    panel.set_rule(&rule);
    ASSERT_EQ(continents->count_children(), 3);
    // The whole area around the switch is hidden, not just the check box, because a single choice
    // has no use for passing everything.
    EXPECT_FALSE(panel.find_child(NATION_FILTER_BASE_PANEL::all_area_id)->is_shown());
    auto *last = dynamic_cast<RADIO_BUTTON *>(continents->get_child(2));
    ASSERT_NE(last, nullptr);
    TYPED_VALUE text;
    ASSERT_TRUE(last->get_property(0x74657874u, text));
    EXPECT_EQ(text.get_string().compare(RAW_STRING("Oria")), 0);
    EXPECT_FALSE(click(panel, *last));
    // The third button stands for Oria, so the click puts index 0 in slot 2 and leaves the other
    // slots at -1.
    EXPECT_EQ(values(rule.get_selection()), (std::vector<int32_t>{-1, -1, 0}));
}

TEST_F(NationFilterPanel, WithoutItsAreaOrItsRuleThePanelStillWorks)
{
    NATION_FILTER_PANEL panel;
    build(panel, false);
    // Never bound: the actions change nothing.
    ACTION_EVENT all_on(NATION_FILTER_BASE_PANEL::all_action);
    all_on.set_value(CHECK_BOX::value_key, TYPED_VALUE::construct_long(1));
    EXPECT_FALSE(panel.handle_action(NATION_FILTER_BASE_PANEL::all_action, all_on));
    NATION_FILTER_RULE rule(true, false);
    panel.set_rule(&rule);
    // The one child is the switch's area: binding a rule does not create the missing candidates'
    // area.
    EXPECT_EQ(panel.count_children(), 1);
    EXPECT_FALSE(panel.handle_action(NATION_FILTER_BASE_PANEL::all_action, all_on));
    // The same event that did nothing before binding now reaches the rule, so the switch works
    // without any candidate boxes.
    EXPECT_TRUE(rule.get_all());
    // Bound twice: the boxes are built once.
    NATION_FILTER_PANEL full;
    build(full, true);
    full.set_rule(&rule);
    full.set_rule(&rule);
    // A second binding that added boxes again would give 18.
    EXPECT_EQ(area->count_children(), 9);
    // The rule still has its all flag from the first panel, so the area is already disabled when
    // it is bound, without a click.
    EXPECT_FALSE(area->is_enabled());
}

} // namespace
