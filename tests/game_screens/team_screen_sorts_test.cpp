// The squad list's orders and the rows' advisories, on rows made by hand: each order as
// the list would sort by it, each status value as the row's button and link show it, and
// the registration rules' texts.
#include "competitions/squad_selection_rules.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person_name.h"
#include "foundation/raw_string.h"
#include "game_screens/team_screen_rows.h"
#include "widgets/event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace columns = squad_columns;

class SquadRows : public testing::Test
{
protected:
    // Rows named "<surname>, <initial>" from the given pairs, in that order.
    void make_rows(std::initializer_list<std::pair<const char *, const char *>> people)
    {
        for (const auto &[first, second] : people) {
            names.push_back(std::make_unique<PERSON_NAME>());
            names.back()->set_text(RAW_STRING(first));
            names.push_back(std::make_unique<PERSON_NAME>());
            names.back()->set_text(RAW_STRING(second));
            players.push_back(std::make_unique<ACTUAL_PLAYER>());
            players.back()->set_first_name(names[names.size() - 2].get());
            players.back()->set_second_name(names.back().get());
            rows.emplace_back();
            rows.back().person = players.back().get();
        }
    }
    // The surnames after sorting by the column.
    std::string sorted(uint8_t code, uint8_t kind = 0)
    {
        std::vector<TS_SQUAD_PLAYER> order = rows;
        std::stable_sort(order.begin(), order.end(), [&](const TS_SQUAD_PLAYER &a, const TS_SQUAD_PLAYER &b) {
            return TS_SQUAD_PLAYER::compare(a, b, code, kind) < 0;
        });
        std::string text;
        for (const TS_SQUAD_PLAYER &row : order) {
            RAW_STRING name;
            row.person->get_text(name, "reversed_initial");
            text += std::string(text.empty() ? "" : " ") + name.get_text();
        }
        return text;
    }

    std::vector<std::unique_ptr<PERSON_NAME>> names;
    std::vector<std::unique_ptr<ACTUAL_PLAYER>> players;
    std::vector<TS_SQUAD_PLAYER> rows;
};

TEST_F(SquadRows, EachColumnSortsItsOwnWayAndTiesGoByName)
{
    make_rows({{"Carl", "Moss"}, {"Adam", "Moss"}, {"Ben", "Ash"}});
    // Squad numbers 1, none, 3: numbered first, the rest after.
    rows[0].squad_number = -1;
    rows[1].squad_number = 3;
    rows[2].squad_number = -3; // waiting to be confirmed as number 1
    EXPECT_EQ(sorted(columns::squad_number), "Ash, B Moss, A Moss, C");

    // Equal wages fall back on surname, then initial.
    for (TS_SQUAD_PLAYER &row : rows)
        row.wage = 500;
    EXPECT_EQ(sorted(columns::wage), "Ash, B Moss, A Moss, C");

    // No ratings make 5 x 27 quarters = 33; five 7s make 35 and go first.
    std::fill(std::begin(rows[0].ratings), std::end(rows[0].ratings), uint8_t(7));
    rows[2].ratings[0] = 6;
    EXPECT_EQ(sorted(columns::form), "Moss, C Ash, B Moss, A");

    // The scouts' score goes lowest first, the value highest first.
    rows[0].score_player = 10;
    rows[1].score_player = -5;
    rows[2].score_player = 20;
    rows[0].value = 10;
    rows[1].value = -5;
    rows[2].value = 20;
    EXPECT_EQ(sorted(columns::score_player), "Moss, A Moss, C Ash, B");
    EXPECT_EQ(sorted(columns::value), "Ash, B Moss, C Moss, A");

    // A statistic column sorts by the statistic its sub-index names.
    rows[1].statistics.counters[2] = 9;
    rows[0].statistics.counters[2] = 4;
    EXPECT_EQ(sorted(columns::statistic, 2), "Moss, A Moss, C Ash, B");

    // The columns without an order keep the list as it was.
    EXPECT_EQ(sorted(columns::attribute, 3), "Moss, C Moss, A Ash, B");
    EXPECT_EQ(sorted(columns::name), "Ash, B Moss, A Moss, C");
}

TEST(SquadAdvisories, TheStatusValueGivesOneAdvisory)
{
    constexpr uint64_t code1 = uint64_t{1} << 32;
    const struct
    {
        uint64_t value;
        uint8_t age;
        uint8_t view;
        uint8_t registration;
        const char *abbreviation;
        const char *text;
        uint8_t level;
        uint32_t panel;
        int32_t section;
    } cases[] = {
        // The game gives only the first advisory: an injured, unhappy player is injured.
        {0x10000, 25, 1, 0, "Inj", "Injured", 0, 0x70707070u, 0},
        {0x8000000, 16, 1, 0, "Yth", "Youth Contract", 4, 0x70636E74u, 2},
        {0x8000000, 17, 1, 0, "Ctr", "Out of contract", 4, 0x70636E74u, 2},
        // The low flags are no advisory.
        {0xF, 25, 1, 0, "", "", 5, 0x70636E74u, 3},
        {code1 | 0x1000, 25, 1, 0, "Err", "Unknown Advisery!", 4, 0x70636E74u, 3},
        {code1, 25, 1, 0, "Ine", "Is in opposition squad", 1, 0x7061766Cu, 2},
        {uint64_t{2} << 32, 25, 1, 0, "45", "Play for 45 mins", 4, 0x70707070u, 0},
        {0x40, 25, 1, 0, "SI", "Senior International", 1, 0x7061766Cu, 2},
        {0x200 | 0x2, 25, 1, 0, "Lst", "Transfer listed", 4, 0x70636E74u, 2},
        {0x40000000, 25, 1, 0, "Fut", "Unsure of future", 4, 0x70686170u, 2},
        {0x400000, 25, 1, 0, "Yel", "One yellow card away from suspension", 3, 0x70707070u, 0},
        {0x100000, 25, 1, 0, "Rst", "Needs a rest", 2, 0x70707070u, 0},
        // Registration shows only what keeps a player out of the squad.
        {0x100000, 25, 3, 0, "Rst", "Needs a rest", 5, 0x70707070u, 0},
        {0x1000, 25, 3, 0, "Wpm", "Needs work permit", 1, 0x7061766Cu, 2},
        {0x20000, 25, 3, 0, "Abs", "Absent", 0, 0x7061766Cu, 2},
        {0x100, 25, 3, 0x10, "Ine", "Ineligible for next match", 0, 0x70686170u, 2},
    };
    ACTUAL_PLAYER person;
    for (const auto &c : cases) {
        TS_SQUAD_PLAYER row;
        row.person = &person;
        row.status_flags = c.value;
        row.age = c.age;
        row.registration_state = c.registration;
        RAW_STRING abbreviation;
        RAW_STRING text;
        row.get_status_texts(c.view, abbreviation, text);
        EXPECT_STREQ(abbreviation.get_text(), c.abbreviation) << std::hex << c.value;
        EXPECT_STREQ(text.get_text(), c.text) << std::hex << c.value;
        EXPECT_EQ(row.get_status(c.view), c.level) << std::hex << c.value;
        EVENT link;
        ASSERT_TRUE(row.get_status_action(link));
        EXPECT_EQ(link.get_value(0x70616E6Cu).get_unsigned_long(), c.panel) << std::hex << c.value;
        EXPECT_EQ(link.get_value(0x73656374u).get_long(), c.section) << std::hex << c.value;
    }
    TS_SQUAD_PLAYER nobody;
    EVENT link;
    EXPECT_FALSE(nobody.get_status_action(link));
}

TEST(SquadAdvisories, FitnessAdvisoriesExplainTheCondition)
{
    TS_SQUAD_PLAYER row;
    RAW_STRING note;
    row.status_flags = 0x200000;
    row.get_condition_note(note);
    EXPECT_STREQ(note.get_text(), "Lacks Match Practice");
    row.status_flags = 0x100;
    row.get_condition_note(note);
    EXPECT_STREQ(note.get_text(), "");
}

TEST(SquadAdvisories, RegistrationRulesAreWordedByKindAndDirection)
{
    const struct
    {
        uint8_t kind;
        int8_t direction;
        int32_t limit;
        const char *text;
    } cases[] = {
        {16, SQUAD_SELECTION_RULE::at_least, 2, "Min of 2 Under-21 Players"},
        {16, SQUAD_SELECTION_RULE::at_most, 2, ""},
        {23, SQUAD_SELECTION_RULE::at_least, 4, "Min of 4 Under-23 Players"},
        {3, SQUAD_SELECTION_RULE::at_most, 5, "Max of 5 Foreign Players"},
        {18, SQUAD_SELECTION_RULE::at_most, 3, "Max of 3 Non EU Players"},
        {9, SQUAD_SELECTION_RULE::at_most, 25, "Maximum Squad Size of 25 Players"},
        {9, SQUAD_SELECTION_RULE::at_least, 25, ""},
        {12, SQUAD_SELECTION_RULE::at_most, 1, ""},
    };
    for (const auto &c : cases) {
        SQUAD_SELECTION_RULE rule;
        rule.kind = c.kind;
        rule.direction = c.direction;
        rule.limit = c.limit;
        RAW_STRING text("left over");
        registration_rule_text(rule, text);
        EXPECT_STREQ(text.get_text(), c.text) << int(c.kind) << " " << int(c.direction);
    }
    SQUAD_SELECTION_RULE salary;
    salary.kind = 0;
    salary.direction = SQUAD_SELECTION_RULE::at_most;
    salary.limit = 52 * 1000;
    RAW_STRING text;
    registration_rule_text(salary, text);
    EXPECT_EQ(std::string(text.get_text()).rfind("Max Squad Salary of ", 0), 0u) << text.get_text();
}

} // namespace
