#include "match/match_manager.h"

#include "../foundation/byte_stream.h"
#include "match_world.h"

#include "database/persons/player.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_team.h"
#include "match/tactic_roles.h"
#include "match/tactics.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr const char *no_template = "MATCH_MANAGER::load_tactics() - could not load tactics";

class MatchManager : public testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        ASSERT_TRUE(world.templates_written);
        grounds[0] = world.add_ground(world.cities[0], 1);
        grounds[1] = world.add_ground(world.cities[1], 2);
        sides[0] = world.add_club_side(world.nations[0], grounds[0], 20, 5000);
        sides[1] = world.add_club_side(world.nations[1], grounds[1], 3, 3000);
    }

    void set_up(uint8_t substitution_rule = 1)
    {
        FIXTURE fixture = MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]);
        fixture.substitution_rule = substitution_rule;
        match.setup_from_fixture(fixture, RANDOM_SEED(1, 2), false, false);
        ASSERT_TRUE(match.is_usable());
    }

    MATCH_MANAGER &boss(int32_t side) { return *match.teams[side]->manager; }

    static const char *template_of(int32_t index) { return MATCH_MANAGER::templates[index].file_name; }

    // A manager at a chosen point of a match: no flags, no preference, level score.
    MATCH_MANAGER &ready(int32_t staff_byte_0, int32_t bias)
    {
        MATCH_MANAGER &m = boss(0);
        m.staff_attributes[0] = static_cast<int8_t>(staff_byte_0);
        m.attacking_bias = bias;
        m.natural_bias = 10;
        m.attack_flag = m.defend_flag = 0;
        m.setting_up = 0;
        m.preferred_formation = MATCH_MANAGER::no_preference;
        m.personal_random = 1;
        m.central_midfield_count = m.central_defence_count = m.central_attack_count = 0;
        match.started = 1;
        match.period_number = 2;
        match.minutes_remaining = 3;
        match.teams[0]->goals = 0;
        match.teams[1]->goals = 0;
        return m;
    }

    MATCH_WORLD world;
    STADIUM *grounds[2] = {};
    TEAM *sides[2] = {};
    MATCH match;
};

TEST_F(MatchManager, ATeamWithoutManagerOrAssistantTakesADrawnStaffRecord)
{
    set_up();
    const MATCH_MANAGER &m = boss(0);
    EXPECT_EQ(m.get_person(), nullptr);
    for (int32_t i = 0; i < MATCH_MANAGER::staff_attribute_count; ++i)
        EXPECT_EQ(m.staff_attributes[i], i + 1) << i;
    EXPECT_EQ(m.national_reputation, 0);
    EXPECT_EQ(m.local_reputation, 0);
    EXPECT_EQ(m.world_reputation, 0);
    EXPECT_EQ(m.current_ability, 5000 / 50);
    EXPECT_EQ(m.fifth_value, 5000 / 50);
    EXPECT_EQ(m.preferred_formation, MATCH_MANAGER::no_preference);
    EXPECT_EQ(m.spare_value, -1);
    // The skills are read blended with the ability.
    EXPECT_EQ(m.get_staff_attribute(3), 4);
    EXPECT_EQ(m.get_staff_attribute(22), (100 + 2 * 23) / 10);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchManager, AnEmptyStaffTableLeavesTheStandInWithoutStaffValuesAndOneWarning)
{
    world.database.get_table(table_ids::non_playing_data)->clear();
    set_up();
    for (const int8_t attribute : boss(0).staff_attributes)
        EXPECT_EQ(attribute, 0);
    EXPECT_EQ(boss(0).current_ability, 100);
    EXPECT_EQ(count_captured_reports("no staff data"), 2);
    EXPECT_EQ(get_captured_reports().size(), 2u);
    EXPECT_NE(match.teams[0]->players[0]->get_person(), nullptr);
}

TEST_F(MatchManager, SubstitutionsByRuleCodeAndExpectationByReputation)
{
    const struct
    {
        uint8_t rule;
        uint8_t allowed;
    } rules[] = {{0, 3}, {8, 3}, {9, 7}, {10, 3}, {15, 3}, {16, 5}, {17, 5}, {18, 12}, {19, 0}, {20, 5}};
    set_up();
    for (const auto &c : rules) {
        match.substitution_rule = c.rule;
        boss(0).prepare_for_match(&match, true);
        EXPECT_EQ(boss(0).substitutions_left, c.allowed) << int(c.rule);
    }

    const struct
    {
        int16_t own;
        int16_t other;
        bool home;
        int32_t expected;
    } expectations[] = {
        {6200, 5000, true, 2}, {6200, 5000, false, 1}, {8000, 3000, true, 3},
        {3000, 8000, false, -3}, {5000, 5999, true, 0}, {5000, 6000, false, -1},
    };
    for (const auto &c : expectations) {
        const int32_t own_side = c.home ? 0 : 1;
        match.teams[own_side]->reputation = c.own;
        match.teams[1 - own_side]->reputation = c.other;
        MATCH_MANAGER &m = boss(own_side);
        m.prepare_for_match(&match, c.home);
        EXPECT_EQ(m.expectation, c.expected) << c.own << " " << c.other << " " << c.home;
        EXPECT_EQ(m.setting_up, 0);
        EXPECT_EQ(m.previous_formation_code, m.formation_code);
    }
}

// Staff byte 0 of 1 makes every willingness draw 0: the late attacking templates and the
// bias rules never apply, whatever the score and the clock.
TEST_F(MatchManager, AManagerWhoIsNeverWillingKeepsToTheSteadyTemplates)
{
    set_up();
    const char *late[] = {"2-3-5_BW4", "2-4-4_BW4", "2-5-3_BW4", "3-2-5_BW4", "3-3-4_BW4",
                          "3-4-3_BW4", "4-2-4_BW4", "5-2-3_BW4"};
    for (int32_t bias = 1; bias <= 20; ++bias)
        for (const bool attack : {false, true})
            for (const int8_t behind : {0, 3}) {
                MATCH_MANAGER &m = ready(1, bias);
                m.attack_flag = attack ? 1 : 0;
                m.central_attack_count = 2;
                match.teams[1]->goals = behind;
                const char *chosen = template_of(m.choose_formation());
                for (const char *name : late)
                    EXPECT_STRNE(chosen, name) << bias << " " << attack << " " << int(behind);
            }
}

// Bias 20 with the attack flag is 30; chasing with 3 minutes left and staff byte 2 the
// side goes to 2-3-5 exactly when the willingness draw is 1.
TEST_F(MatchManager, ChasingLateTheSideThrowsMenForwardOnlyWhenWilling)
{
    set_up();
    int32_t seen[2] = {};
    for (int32_t round = 0; round < 12; ++round) {
        MATCH_MANAGER &m = ready(2, 20);
        m.attack_flag = 1;
        match.teams[1]->goals = 1;
        RANDOM copy = match.random;
        const int32_t willing = copy.get_number(2);
        ++seen[willing];
        const char *chosen = template_of(m.choose_formation());
        EXPECT_STREQ(chosen, willing ? "2-3-5_BW4" : "4-4-2_BW4") << round;
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);

    // Level on aggregate but behind on away goals counts as chasing too.
    MATCH_MANAGER &m = ready(2, 20);
    m.attack_flag = 1;
    match.rule_flags = 0x4;
    match.teams[0]->carried_goals = 2;
    match.teams[1]->carried_goals = 1;
    match.teams[1]->goals = 1;
    {
        RANDOM copy = match.random;
        const bool willing = copy.get_number(2) != 0;
        EXPECT_STREQ(template_of(m.choose_formation()), willing ? "2-3-5_BW4" : "4-4-2_BW4");
    }
}

TEST_F(MatchManager, PreferredFormationsAndTheFirstHalfDamping)
{
    set_up();
    const struct
    {
        uint8_t preferred;
        bool defend;
        const char *expected;
    } cases[] = {
        {9, false, "3-4-3_BW4"}, {5, false, "4-2-4_BW4"}, {4, false, "4-3-3_BW4"},  {10, false, "3-4-1-2_BW4"},
        {11, false, "3-4-2-1_BW4"}, {12, false, "4-3-2-1_BW4"}, {8, false, "4-5-1_BW4"}, {1, false, "5-3-2SW_BW4"},
        {9, true, "4-4-2_BW4"},  {5, true, "4-4-2_BW4"},
    };
    for (const auto &c : cases) {
        // Bias 30 chasing late with a willing staff byte: only the defend flag stops
        // preferences 9 and 5 (the defend flag takes 10 off again).
        MATCH_MANAGER &m = ready(2, 30);
        m.preferred_formation = c.preferred;
        m.defend_flag = c.defend ? 1 : 0;
        if (c.defend)
            m.attacking_bias = 14;
        match.teams[1]->goals = 1;
        RANDOM copy = match.random;
        const bool willing = copy.get_number(2) != 0;
        const char *chosen = template_of(m.choose_formation());
        if (c.preferred == 9 || c.preferred == 5 || !willing)
            EXPECT_STREQ(chosen, c.expected) << int(c.preferred) << " " << c.defend;
        else
            EXPECT_STREQ(chosen, "2-3-5_BW4") << int(c.preferred);
    }

    // With 5 minutes left a willing manager plays 4-2-4 on a bias over 18; in the first
    // half without flags 20 becomes 17 and the next rule gives 4-3-3.
    int32_t checked = 0;
    for (int32_t round = 0; round < 12; ++round)
        for (const int8_t period : {1, 2}) {
            MATCH_MANAGER &m = ready(20, 20);
            match.period_number = period;
            match.minutes_remaining = 5;
            RANDOM copy = match.random;
            const bool willing = copy.get_number(20) != 0;
            const char *chosen = template_of(m.choose_formation());
            if (!willing)
                continue;
            EXPECT_STREQ(chosen, period == 1 ? "4-3-3_BW4" : "4-2-4_BW4");
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

// A squad of 14: slot 12 is the bench goalkeeper only when the second draw of its pair is
// 0; the other bench slots go by the first draw (bias 10: defender below 3, midfielder
// below 6, else attacker).
TEST_F(MatchManager, BenchCodesAreDrawnWithTheGoalkeeperOnAOneInTenDraw)
{
    set_up(2);
    ASSERT_EQ(match.list_size, 14);
    int32_t keepers = 0;
    for (int32_t round = 0; round < 40; ++round) {
        MATCH_MANAGER &m = ready(2, 10);
        match.started = 0;
        RANDOM copy = match.random;
        copy.get_number(2);
        int32_t expected[3] = {};
        for (int32_t bench = 0; bench < 3; ++bench) {
            const int32_t r = copy.get_number(10);
            const int32_t v = copy.get_number(10);
            expected[bench] = bench == 1 && v == 0 ? 1 : r < 3 ? 4 : r < 6 ? 16 : 64;
        }
        m.load_tactics(true);
        for (int32_t bench = 0; bench < 3; ++bench) {
            EXPECT_EQ(m.slot_codes[11 + bench], expected[bench]) << round << " " << bench;
            EXPECT_EQ(m.second_codes[11 + bench], 0);
        }
        keepers += m.slot_codes[12] == 1 ? 1 : 0;
    }
    EXPECT_GT(keepers, 0);
    EXPECT_LT(keepers, 20);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchManager, AMissingTemplateFallsBackToFourFourTwoAndWithoutThatToTheBuiltInOne)
{
    set_up();
    const std::filesystem::path data = world.folder.path / "database" / "data";
    std::filesystem::path chosen_file;
    for (const auto &entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename().string().rfind("4-5-1_BW4", 0) == 0)
            chosen_file = entry.path();
    ASSERT_FALSE(chosen_file.empty());
    std::filesystem::remove(chosen_file);

    MATCH_MANAGER &m = ready(1, 10);
    m.preferred_formation = 8;
    m.load_tactics(false);
    EXPECT_EQ(count_captured_reports(no_template), 1);
    EXPECT_EQ(m.formation_code, 442);
    EXPECT_EQ(m.slot_codes[1], m.get_tactics()->get_position_flags(1));

    for (const auto &entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename().string().rfind("4-4-2_BW4", 0) == 0)
            std::filesystem::remove(entry.path());
    clear_captured_reports();
    m.load_tactics(false);
    EXPECT_EQ(count_captured_reports(no_template), 1);
    EXPECT_EQ(m.formation_code, 442);
    for (int32_t slot = 0; slot < MATCH_MANAGER::formation_slots; ++slot)
        EXPECT_NE(m.slot_codes[slot], 0) << slot;
    EXPECT_EQ(m.slot_codes[0], 1);
}

TEST_F(MatchManager, TheSquadComesFromTheTeamsPlayersEachOnceWithTheFormationsCodes)
{
    set_up();
    const MATCH_TEAM &home = *match.teams[0];
    std::vector<PERSON *> seen;
    for (int32_t slot = 0; slot < match.list_size; ++slot) {
        PERSON *person = home.players[slot]->get_person();
        if (!person)
            continue;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), person), 0) << slot;
        seen.push_back(person);
        EXPECT_EQ(home.players[slot]->position_flags, static_cast<uint16_t>(boss(0).slot_codes[slot])) << slot;
    }
    EXPECT_GE(seen.size(), 11u);
    EXPECT_EQ(boss(0).player_count, seen.size());
    EXPECT_NE(boss(0).captain_id, -1);
    EXPECT_EQ(boss(0).slot_codes[0], 1);
    // Three players: a short eleven, no one twice.
    EXPECT_EQ(boss(1).player_count, 3);
    EXPECT_TRUE(get_captured_reports().empty());
}

// A person listed twice in the team could be picked for two slots: he keeps the first,
// the later one is left empty and the set-up goes on with a warning naming him.
TEST_F(MatchManager, TheSamePersonInTwoSlotsKeepsTheFirstAndIsReported)
{
    TEAM *doubled = world.add_club_side(world.nations[1], grounds[1], 12);
    sides[1] = doubled;
    STORED_REFERENCE<PLAYER> again;
    PLAYER *twice = doubled->get_players().get(0).get();
    again.set(twice);
    for (int32_t i = 0; i < 6; ++i)
        doubled->get_players().add(again);
    set_up();
    const MATCH_TEAM &away = *match.teams[1];
    int32_t slots_holding = 0;
    for (int32_t slot = 0; slot < match.list_size; ++slot)
        slots_holding += away.players[slot]->get_person() == twice ? 1 : 0;
    EXPECT_EQ(slots_holding, 1);
    EXPECT_GE(count_captured_reports("is picked twice for"), 1);
    EXPECT_EQ(count_captured_reports("is picked twice for"), int(get_captured_reports().size()));
}

// After the tactic and the takers: control flags, formation code, selection flags and bias
// (32 bits each), the 28 staff bytes, the captain id and the reserved word.
TEST_F(MatchManager, StreamsItsChoicesInTheirOrderAndReadsThemBack)
{
    using BYTES = std::vector<uint8_t>;
    set_up();
    MATCH_MANAGER &m = boss(0);
    m.control_flags = 0x8;
    m.formation_code = 442;
    m.selection_flags = 0x4000001;
    m.attacking_bias = 12;
    m.captain_id = 0x01020304;
    m.slot_codes[22] = 64;
    m.preferred_formation = 9;
    BYTE_STREAM prefix;
    ASSERT_TRUE(m.get_tactics()->pack(prefix));
    ASSERT_TRUE(m.get_set_piece_takers()->pack(prefix));
    BYTE_STREAM out;
    ASSERT_TRUE(m.pack(out));
    ASSERT_GT(out.bytes.size(), prefix.bytes.size() + 52);
    const auto head = out.bytes.begin() + static_cast<std::ptrdiff_t>(prefix.bytes.size());
    EXPECT_EQ(BYTES(head, head + 16), BYTES({8, 0, 0, 0, 0xBA, 1, 0, 0, 1, 0, 0, 4, 12, 0, 0, 0}));
    for (int32_t i = 0; i < MATCH_MANAGER::staff_attribute_count; ++i)
        EXPECT_EQ(head[16 + i], i + 1) << i;
    EXPECT_EQ(BYTES(head + 44, head + 52), BYTES({4, 3, 2, 1, 0, 0, 0, 0}));

    MATCH_MANAGER back;
    back.match = &match;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(back.unpack(in));
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(back.slot_codes[22], 64);
    EXPECT_EQ(back.preferred_formation, 9);
    BYTE_STREAM again;
    ASSERT_TRUE(back.pack(again));
    EXPECT_EQ(again.bytes, out.bytes);
    for (size_t length = 0; length < out.bytes.size(); length += 29) {
        MATCH_MANAGER cut;
        cut.match = &match;
        BYTE_STREAM cut_in(1, BYTES(out.bytes.begin(), out.bytes.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_FALSE(cut.unpack(cut_in)) << length;
    }
}

} // namespace
