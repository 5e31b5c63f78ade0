// The contract panels: the kind and bonus texts of the contract summary, and which lines a
// contract shows.
#include "text_helpers.h"

#include "database/persons/contract.h"
#include "foundation/cash.h"
#include "foundation/typed_value.h"
#include "game_panels/info_panels/contract_panels.h"
#include "game_screens/person_screen_records.h"
#include "widgets/boxes.h"
#include "widgets/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using IDS = CONTRACT_PANEL_CHILDREN;

// Lines are boxes holding their value; the kind, wage and end have no line of their own.
template <class PANEL> void add_children(PANEL &panel)
{
    // The id goes on before the parent takes the widget, because text() and shown() later find
    // children by id through find_child. The widget is made with new and handed over; nothing here
    // deletes it.
    auto add_value = [](CONTAINER &parent, uint32_t id) {
        auto *value = new TEXT;
        value->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(id));
        parent.add_child(value, false, -1);
    };
    for (const uint32_t id : {IDS::kind_id, IDS::wage_id, IDS::end_id})
        add_value(panel, id);
    const std::pair<uint32_t, uint32_t> lines[] = {{IDS::start_line_id, IDS::start_id},
                                                   {IDS::status_line_id, IDS::status_id},
                                                   {IDS::bonus_line_id, IDS::bonus_id},
                                                   {IDS::clause_line_id, IDS::clause_id}};
    // The value sits inside the box under its own id, so find_child on the panel has to reach
    // through the box. Hiding a line hides the box, while the value inside keeps its text and can
    // still be read.
    for (const auto &line : lines) {
        auto *box = new GROUP_BOX;
        box->set_property(WIDGET::id_key, TYPED_VALUE::construct_unsigned_long(line.first));
        add_value(*box, line.second);
        panel.add_child(box, false, -1);
    }
    panel.send_init();
}

// A missing child and a child without text both read as "(none)", so a wrong id fails as a plain
// text mismatch rather than as a null pointer.
std::string text(CONTAINER &panel, uint32_t id)
{
    TYPED_VALUE value;
    WIDGET *child = panel.find_child(id);
    if (!child || !child->get_property(WIDGET::text_key, value))
        return "(none)";
    return text_of(value.get_string());
}

// A missing child counts as hidden. The false results at the end of the panel test mean something
// only because the same boxes' values were read from the filled contract first.
bool shown(CONTAINER &panel, uint32_t id)
{
    WIDGET *child = panel.find_child(id);
    return child && child->is_shown();
}

// The expected date goes through the text markup instead of a literal, so it follows the short
// date format in force.
std::string date_text(const QV_SHORT_DATE &date)
{
    RAW_STRING text("<%date#1-short>");
    text.insert_client_ref(1, date);
    return text_of(text);
}

} // namespace

TEST(ContractSummary, KindAndBonusTexts)
{
    // The rows differ in few inputs at a time. At kind 0 with the 2006 end, age 16 gives the youth
    // text and 25 the full time one; at 17 the 1900 end gives month to month. Kind -1 gives "N/A"
    // even at age 12.
    const struct
    {
        int8_t kind;
        uint8_t full_time;
        uint8_t age;
        QV_SHORT_DATE end;
        const char *text;
    } kinds[] = {
        {0, 1, 16, {100, 2006}, "Youth Contract"},
        {0, 1, 17, {1, 1900}, "Full Time Month To Month Contract"},
        {0, 0, 17, {1, 1900}, "Part Time Month To Month Contract"},
        {0, 1, 25, {100, 2006}, "Full Time Contract"},
        {0, 0, 25, {100, 2006}, "Part Time Contract"},
        {1, 1, 25, {100, 2006}, "Loan Contract"},
        {2, 1, 25, {100, 2006}, "Trial Contract"},
        {-1, 1, 12, {100, 2006}, "N/A"},
    };
    for (const auto &c : kinds) {
        PS_CONTRACT contract;
        contract.kind = c.kind;
        contract.full_time = c.full_time;
        contract.age = c.age;
        contract.end_date = c.end;
        RAW_STRING text;
        contract.get_kind_text(text);
        // The casts to int make the failure message print numbers, since the 8-bit fields would be
        // streamed as characters.
        EXPECT_EQ(text_of(text), c.text) << int(c.kind) << " " << int(c.age);
    }
    PS_CONTRACT contract;
    // Index 1 alone holds a sum, so the calls for 0 and 4 must return false and leave the output
    // as it was, which the text "kept" shows.
    contract.bonuses[1] = 1500;
    RAW_STRING text("kept");
    EXPECT_FALSE(contract.get_bonus_text(0, text));
    EXPECT_FALSE(contract.get_bonus_text(4, text));
    EXPECT_EQ(text_of(text), "kept");
    ASSERT_TRUE(contract.get_bonus_text(1, text));
    RAW_STRING expected("<%cash#1-roundsmall-long> goal bonus");
    expected.insert_cash(1, CASH(1500));
    EXPECT_EQ(text_of(text), text_of(expected));
}

TEST(ContractPanels, LinesThatDoNotApplyAreHidden)
{
    PLAYER_CONTRACT_PANEL player;
    add_children(player);
    NON_PLAYER_CONTRACT_PANEL staff;
    add_children(staff);

    PS_CONTRACT contract;
    contract.kind = PS_CONTRACT::full_kind;
    contract.full_time = 1;
    contract.wage = 2500;
    contract.start_date = QV_SHORT_DATE(0, 2003);
    contract.end_date = QV_SHORT_DATE(180, 2007);
    contract.squad_status = 7;
    contract.bonuses[2] = 500;
    contract.clauses = {{clause_kinds::yearly_wage_rise, 10}, {clause_kinds::minimum_fee_release, 900000},
                        {clause_kinds::relegation_wage_drop, 20}};
    std::string clauses;
    // The separator depends on the joined string so far, so the first clause gets none and the
    // order of the vector is the order expected on the line.
    for (const CONTRACT_CLAUSE &clause : contract.clauses) {
        RAW_STRING one;
        uint8_t in_force = 0;
        clause_text(clause, one, in_force);
        clauses += (clauses.empty() ? "" : ", ") + text_of(one);
    }
    RAW_STRING wage;
    format_wage_text(2500, wage, 18);
    RAW_STRING assist;
    ASSERT_TRUE(contract.get_bonus_text(2, assist));

    // The casts give the list one element type. The pointer comparison then picks the concrete
    // panel again, because fill is called on the derived types.
    for (CONTAINER *panel : {static_cast<CONTAINER *>(&player), static_cast<CONTAINER *>(&staff)}) {
        if (panel == &player)
            player.fill(contract);
        else
            staff.fill(contract);
        EXPECT_EQ(text(*panel, IDS::kind_id), "Full Time Contract");
        EXPECT_EQ(text(*panel, IDS::wage_id), text_of(wage));
        EXPECT_TRUE(shown(*panel, IDS::start_line_id)) << "day 0 of a real year is a date";
        EXPECT_EQ(text(*panel, IDS::start_id), date_text(contract.start_date));
        EXPECT_EQ(text(*panel, IDS::end_id), date_text(contract.end_date));
        EXPECT_EQ(text(*panel, IDS::status_id), "This player is not needed by the club");
        EXPECT_EQ(text(*panel, IDS::bonus_id), text_of(assist)) << "the assist bonus alone";
        EXPECT_EQ(text(*panel, IDS::clause_id), clauses);
    }

    // With just the kind set, the other fields keep their defaults. The player panel is refilled
    // without being rebuilt, so whatever the first contract showed has to be hidden by this call.
    PS_CONTRACT open_ended;
    open_ended.kind = PS_CONTRACT::full_kind;
    player.fill(open_ended);
    EXPECT_FALSE(shown(player, IDS::start_line_id));
    EXPECT_EQ(text(player, IDS::start_id), date_text(contract.start_date)) << "a hidden line keeps its text";
    // The end has no box to hide, so a contract without an end date says so in the value itself.
    EXPECT_EQ(text(player, IDS::end_id), "N/A");
    EXPECT_FALSE(shown(player, IDS::status_line_id));
    EXPECT_FALSE(shown(player, IDS::bonus_line_id));
    EXPECT_FALSE(shown(player, IDS::clause_line_id));

    TYPED_VALUE file;
    ASSERT_TRUE(staff.get_property(code("file"), file));
    EXPECT_EQ(text_of(file.get_string()), "non player contract");
}
