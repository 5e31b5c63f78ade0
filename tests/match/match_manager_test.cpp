#include "match/match_manager.h"

#include "../foundation/byte_stream.h"
#include "match_world.h"

#include "competitions/comp_stats.h"
#include "competitions/player_stats_info.h"
#include "competitions/team_comp_stats.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "database/persons/player_injury.h"
#include "database/persons/playing_data.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "managers/tactics/tactics_manager.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/tactic_roles.h"
#include "match/tactics.h"
#include "platform/host/host_files.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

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

    // A half of normal time in play with the minutes left; the first half counts the
    // second half's 45 among them.
    void set_period(int32_t period, int32_t minutes_left)
    {
        match.state_flags = period == 1 ? 0x20250 : 0x20290;
        match.period_end_tick = match.now + (minutes_left - (period == 1 ? 45 : 0)) * 320;
    }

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
        set_period(2, 3);
        match.teams[0]->goals = 0;
        match.teams[1]->goals = 0;
        return m;
    }

    // A further team of the side's club with that many players of its own.
    TEAM *add_other_team(TEAM *first, int32_t kind, int32_t players)
    {
        auto *other = new TEAM(kind, first->get_owner(), 0);
        other->set_reputation(first->get_reputation());
        first->get_owner()->get_teams().add(other);
        world.database.get_table(table_ids::teams)->add_record(other);
        for (int32_t i = 0; i < players; ++i)
            add_player(other);
        return other;
    }

    ACTUAL_PLAYER *add_player(TEAM *side, int32_t match_fitness = 10000, int8_t consistency = 10)
    {
        auto *player = dynamic_cast<ACTUAL_PLAYER *>(world.add_person(person_kinds::actual_player));
        auto *data = new PLAYING_DATA;
        data->set_item(57, consistency);
        world.database.get_table(table_ids::playing_data)->add_record(data);
        player->set_playing_data(data);
        player->set_match_fitness(match_fitness);
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        side->get_players().add(entry);
        return player;
    }

    static bool holds(const MATCH_TEAM &side, const PERSON *person)
    {
        for (const MATCH_PLAYER *player : side.players)
            if (player && player->get_person() == person)
                return true;
        return false;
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
            set_period(period, 5);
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

// The formation files are kept once read, as long as each is the file that was read: a
// tactic saved over one while the game runs (a human's, or an editor's) is read again.
TEST_F(MatchManager, AFormationFileSavedOverWhileTheGameRunsIsReadAgain)
{
    // Every stamp settled at once, so the first read is kept and the save must be seen.
    host::set_stamp_settling(0);
    struct SETTLING_BACK
    {
        ~SETTLING_BACK() { host::set_stamp_settling(2000000000); }
    } settling_back;
    set_up();
    const FOLDER folder(FOLDER::database_folder);
    const FILE_NAME chosen_name("4-5-1_BW4");
    const std::string path = folder.build_path(chosen_name, FILE_TYPE(".tac")).get_text();
    host::FILE_STAMP first;
    ASSERT_TRUE(host::get_stamp(path, first));

    MATCH_MANAGER &m = ready(1, 10);
    m.preferred_formation = 8;
    m.load_tactics(false);
    m.load_tactics(false);
    ASSERT_EQ(m.formation_code, 451);
    TACTICS before = *m.get_tactics();

    TACTICS other;
    ASSERT_TRUE(other.load(folder, FILE_NAME("4-4-2_BW4")));
    ASSERT_TRUE(other.save(folder, chosen_name));
    host::FILE_STAMP second;
    ASSERT_TRUE(host::get_stamp(path, second));
    EXPECT_FALSE(second.same_as(first));

    m.load_tactics(false);
    EXPECT_EQ(m.formation_code, 451);
    bool moved = false;
    for (int32_t slot = 0; slot < TACTICS::slot_count; ++slot) {
        EXPECT_EQ(m.get_tactics()->get_position_flags(slot), other.get_position_flags(slot)) << slot;
        EXPECT_EQ(m.slot_codes[slot], other.get_position_flags(slot)) << slot;
        moved = moved || before.get_position_flags(slot) != other.get_position_flags(slot);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(get_captured_reports().empty());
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

// The bench rule: each line once in the order goalkeeper, defender (bias 17 or less),
// midfielder, attacker, unless covered already, and then codes drawn by the bias; every
// bench slot takes one draw whether it is used or not.
TEST_F(MatchManager, TheBenchRuleCoversEachLineOnceThenDrawsByTheBias)
{
    set_up(0);
    ASSERT_EQ(match.list_size, 18);
    const struct
    {
        int32_t bias;
        uint32_t covered;
        int32_t fixed;
        int16_t first[4];
    } cases[] = {
        {10, 0, 4, {1, 4, 16, 64}},
        {18, 0, 3, {1, 16, 64}},
        {2, 0, 3, {1, 4, 16}},
        {10, 1, 3, {4, 16, 64}},
    };
    for (const auto &c : cases) {
        MATCH_MANAGER &m = boss(0);
        m.attacking_bias = c.bias;
        RANDOM copy = match.random;
        int32_t draws[7] = {};
        for (int32_t &r : draws)
            r = copy.get_number(10);
        m.assign_bench_codes(c.covered, match.list_size);
        const int32_t d = c.bias / -5;
        for (int32_t k = 0; k < 7; ++k) {
            const int32_t drawn = draws[k] < d + 5 ? 4 : draws[k] < d + 8 ? 16 : 64;
            EXPECT_EQ(m.slot_codes[11 + k], k < c.fixed ? c.first[k] : drawn) << c.bias << " " << k;
            EXPECT_EQ(m.second_codes[11 + k], 0);
        }
        EXPECT_EQ(match.random.get_number(1000), copy.get_number(1000)) << c.bias;
    }
    // Nothing is stored for the club yet: there is no tactic to copy and nothing changes.
    const int16_t before = boss(0).slot_codes[11];
    RANDOM copy = match.random;
    EXPECT_FALSE(boss(0).set_up_positions(sides[0]));
    EXPECT_EQ(boss(0).slot_codes[11], before);
    EXPECT_EQ(match.random.get_number(1000), copy.get_number(1000));
}

// A tactics manager that keeps a tactic and a picked squad for one team.
class PICKING_TACTICS : public TACTICS_MANAGER
{
public:
    const TACTICS *get_team_tactics(const TEAM_BASE *team) const override { return team == side ? &tactic : nullptr; }
    const TACTIC_ROLES *get_team_roles(const TEAM_BASE *team) const override { return team == side ? &roles : nullptr; }
    PERSON *get_squad_player(const TEAM_BASE *team, int32_t slot) const override
    {
        return team == side && slot >= 0 && slot < MATCH_MANAGER::squad_slots ? picks[slot] : nullptr;
    }

    const TEAM_BASE *side = nullptr;
    TACTICS tactic;
    TACTIC_ROLES roles;
    PERSON *picks[MATCH_MANAGER::squad_slots] = {};
};

// The picked squad: the players come out slot by slot, slots 0-10 with the tactic's
// position flags; an empty slot keeps its outputs and is not counted; a bench goalkeeper
// rated 16 covers the goalkeeper, so the bench rule starts at the defender. The bench takes
// one draw per slot, and a squad size above 23 is held to 23.
TEST_F(MatchManager, APickedSquadComesFromTheTacticsManagerAndItsBenchCoversPositions)
{
    set_up(0);
    ASSERT_EQ(match.list_size, 18);
    MATCH_MANAGER &m = boss(0);
    m.attacking_bias = 10;
    PERSON *players[MATCH_MANAGER::squad_slots] = {};
    uint16_t flags[MATCH_MANAGER::squad_slots] = {};
    uint16_t roles[MATCH_MANAGER::squad_slots] = {};
    {
        // Without a tactics manager nobody is picked and nothing is copied.
        RANDOM copy = match.random;
        EXPECT_EQ(m.set_up_picked_squad(sides[0], 18, players, flags, roles), 0);
        for (int32_t k = 0; k < 7; ++k)
            copy.get_number(10);
        EXPECT_EQ(match.random.get_number(1000), copy.get_number(1000));
        EXPECT_FALSE(m.set_up_positions(sides[0]));
    }

    PICKING_TACTICS tactics_manager;
    tactics_manager.side = sides[0];
    tactics_manager.tactic = TACTICS(3);
    tactics_manager.tactic.update_positions();
    ACTUAL_PLAYER *keeper = add_player(sides[0]);
    keeper->get_playing_data()->set_item(0, 16);
    auto &squad = sides[0]->get_players();
    for (int32_t slot = 0; slot < 11; ++slot)
        tactics_manager.picks[slot] = squad.get(slot).get();
    tactics_manager.picks[3] = nullptr;
    tactics_manager.picks[11] = keeper;
    for (uint16_t &flag : flags)
        flag = 0xBEEF;
    const uint16_t untouched = 0xBEEF;

    // Held to 23 slots: twelve bench slots, twelve draws.
    RANDOM copy = match.random;
    for (int32_t k = 0; k < 12; ++k)
        copy.get_number(10);
    EXPECT_EQ(m.set_up_picked_squad(sides[0], 40, players, flags, roles), 11);
    EXPECT_EQ(match.random.get_number(1000), copy.get_number(1000));
    for (int32_t slot = 0; slot < 11; ++slot) {
        if (slot == 3) {
            EXPECT_EQ(players[slot], nullptr);
            EXPECT_EQ(flags[slot], untouched);
            continue;
        }
        EXPECT_EQ(players[slot], tactics_manager.picks[slot]) << slot;
        EXPECT_EQ(flags[slot], tactics_manager.tactic.get_position_flags(slot)) << slot;
        EXPECT_EQ(m.slot_codes[slot], tactics_manager.tactic.get_position_flags(slot)) << slot;
    }
    EXPECT_EQ(players[11], keeper);
    EXPECT_EQ(flags[11], untouched);
    // Goalkeeper covered: defender, midfielder, attacker, then drawn to slot 22.
    const int16_t fixed[3] = {4, 16, 64};
    for (int32_t slot = 11; slot < MATCH_MANAGER::squad_slots; ++slot) {
        const int32_t k = slot - 11;
        if (k < 3) {
            EXPECT_EQ(m.slot_codes[slot], fixed[k]) << slot;
            continue;
        }
        EXPECT_TRUE(m.slot_codes[slot] == 4 || m.slot_codes[slot] == 16 || m.slot_codes[slot] == 64) << slot;
    }

    // The team's stored tactic: slots 0-10 from it, the bench by the rule from nothing
    // covered, up to the match's squad size.
    copy = match.random;
    for (int32_t k = 0; k < 7; ++k)
        copy.get_number(10);
    ASSERT_TRUE(m.set_up_positions(sides[0]));
    EXPECT_EQ(match.random.get_number(1000), copy.get_number(1000));
    const int16_t bench[4] = {1, 4, 16, 64};
    for (int32_t slot = 0; slot < 15; ++slot)
        EXPECT_EQ(m.slot_codes[slot], slot < 11 ? tactics_manager.tactic.get_position_flags(slot) : bench[slot - 11])
            << slot;

    // A sheet naming a player in two slots (one sent from a client, or read back): he
    // plays in the first of them only, and the second stays empty.
    tactics_manager.picks[3] = tactics_manager.picks[5];
    tactics_manager.picks[12] = tactics_manager.picks[0];
    PERSON *again[MATCH_MANAGER::squad_slots] = {};
    EXPECT_EQ(m.set_up_picked_squad(sides[0], 18, again, flags, roles), 11);
    EXPECT_EQ(again[3], tactics_manager.picks[5]);
    EXPECT_EQ(again[5], nullptr);
    EXPECT_EQ(again[0], tactics_manager.picks[0]);
    EXPECT_EQ(again[12], nullptr);
}

// The season figures a match player shows: from his statistics and club totals for a
// club side; caps and international goals for a national side; and for the team codes and
// the friendly that keep none, or without statistics, -1000 with both ratings the store's
// average (680 here) over 10; a national side shows that average too.
TEST_F(MatchManager, AMatchPlayerShowsTheFiguresOfHisSeason)
{
    set_up();
    ACTUAL_PLAYER *player = add_player(sides[0]);
    player->set_international_caps(17);
    player->set_international_goals(4);
    PLAYER_CLUB_TOTALS *totals = player->get_club_totals(true);
    for (int8_t i = 0; i < PLAYER_CLUB_TOTALS::count; ++i)
        totals->counters[i] = static_cast<int16_t>(10 + i);
    auto stats = std::make_unique<PLAYER_STATS_INFO>(player);
    stats->add_rating(7);
    stats->add_rating(9);
    MATCH_PLAYER &shown = *match.teams[0]->players[0];
    shown.team = match.teams[0];
    const int32_t average = static_cast<int32_t>(stats->get_stat(31, 5, 6.5) * 10.0);
    const int32_t form = static_cast<int32_t>(stats->get_recent_form() * 10.0);
    const int32_t second = static_cast<int32_t>(stats->get_stat(2, 5, 6.5));
    const int32_t twenty_ninth = static_cast<int32_t>(stats->get_stat(29, 5, 6.5));
    constexpr int32_t u = -1000;
    enum { club, national, coded, friendly, no_stats };
    const struct
    {
        int situation;
        int32_t team_code;
        int32_t figures[10];
    } cases[] = {
        {club, 0, {average, form, stats->get_club_appearances(), 11, 10, 15, 14, 13, second, twenty_ninth}},
        {national, 0, {68, 68, 17, 4, u, u, u, u, u, u}},
        {coded, 1, {68, 68, u, u, u, u, u, u, u, u}},
        {coded, 16, {68, 68, u, u, u, u, u, u, u, u}},
        {friendly, 0, {68, 68, u, u, u, u, u, u, u, u}},
        {no_stats, 0, {68, 68, u, u, u, u, u, u, u, u}},
    };
    for (const auto &c : cases) {
        auto *coded_side = new TEAM(c.team_code, sides[0]->get_owner(), 0);
        world.database.get_table(table_ids::teams)->add_record(coded_side);
        match.teams[0]->team = c.situation == coded ? coded_side : sides[0];
        match.teams[0]->national_side = c.situation == national ? 1 : 0;
        match.competition_kind = c.situation == friendly ? competition_categories::friendly : 0;
        player->statistics_entry = c.situation == no_stats ? nullptr : stats.get();
        shown.average_rating = shown.recent_form_rating = u;
        shown.set_up_season_figures(player);
        const int32_t got[10] = {shown.average_rating, shown.recent_form_rating, shown.club_appearances,
                                 shown.club_total_1,   shown.club_total_0,       shown.club_total_5,
                                 shown.club_total_4,   shown.club_total_3,       shown.statistic_2,
                                 shown.statistic_29};
        for (int32_t i = 0; i < 10; ++i)
            EXPECT_EQ(got[i], c.figures[i]) << c.situation << " " << c.team_code << " figure " << i;
    }
    player->statistics_entry = nullptr;
    match.teams[0]->team = sides[0];
    match.teams[0]->national_side = 0;
}

// A squad place takes the person's playing data, fitness, reputations and ability (with
// his temporary modifier), his contract's happiness and reasons, and shirts that skip 13;
// an empty place takes the empty values. The technical items enter the match blended
// with his ability.
TEST_F(MatchManager, ASquadPlaceTakesThePersonsDataAndAnEmptyPlaceTheEmptyValues)
{
    set_up();
    ACTUAL_PLAYER *player = add_player(sides[0], 8000);
    player->set_current_ability(140);
    player->set_potential_ability(170);
    player->set_ability_modifier(-5);
    player->set_home_reputation(3000);
    player->set_world_reputation(1000);
    player->set_fitness(9000);
    PLAYING_DATA *data = player->get_playing_data();
    data->set_item(playing_items::attacker, 20);
    data->set_item(14, 10);   // finishing, relative to his ability
    data->set_item(53, 15);   // influence
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(sides[0]->get_owner());
    contract->happiness = -20;
    contract->happiness_reasons = 0x1234;
    player->add_contract(contract);

    MATCH_PLAYER &place = *match.teams[0]->players[3];
    place.team = match.teams[0];
    place.setup_from_person(&match, 3, player, 0x40, 0x20, sides[0]);
    EXPECT_EQ(place.shirt_number, 4);
    EXPECT_EQ(place.is_real_player, 1);
    EXPECT_EQ(place.current_ability, 135);
    EXPECT_EQ(place.potential_ability, 170);
    EXPECT_EQ(place.national_reputation, 3000);
    EXPECT_EQ(place.world_reputation, 1000);
    EXPECT_EQ(place.condition, 9000);
    EXPECT_EQ(place.match_fitness, 8000);
    EXPECT_EQ(place.playing_data.get_item(playing_items::attacker), 20);
    EXPECT_EQ(place.playing_data.get_item(57), 10);
    EXPECT_EQ(place.match_influence, 15);
    EXPECT_EQ(place.contract_happiness, -20);
    EXPECT_EQ(place.unhappiness_reasons, 0x1234u);
    EXPECT_EQ(place.contract_extra_byte, 0);
    EXPECT_EQ(place.position_flags, 0x40);
    EXPECT_EQ(place.alt_position_flags, 0x20);
    place.compute_match_attributes(0);
    EXPECT_EQ(place.get_effective_attribute(14), place.compute_match_attribute(14, 0x44021));
    EXPECT_EQ(place.get_effective_attribute(playing_items::attacker), 20);
    EXPECT_EQ(place.shooting, 135);
    // Confidence is middling until persons keep one; a player's captaincy is his
    // Influence, and a captain a human named outscores every other.
    EXPECT_EQ(place.confidence, 10);
    EXPECT_EQ(place.captaincy_score, 15);
    MATCH_MANAGER *manager = match.teams[0]->manager;
    ASSERT_NE(manager, nullptr);
    const uint32_t controls = manager->control_flags;
    const int32_t captain = manager->captain_id;
    manager->captain_id = player->get_unique_id();
    for (const auto &[flags, score] : {std::pair{manager_controls::human, 10000015},
                                       {manager_controls::stored_tactic, 10000015},
                                       {manager_controls::assistant_picks, 15}}) {
        manager->control_flags = flags;
        place.setup_from_person(&match, 3, player, 0x40, 0x20, sides[0]);
        EXPECT_EQ(place.captaincy_score, score) << flags;
    }
    manager->control_flags = controls;
    manager->captain_id = captain;

    for (const auto &[squad_place, shirt] : {std::pair{0, 1}, {11, 12}, {12, 14}, {22, 24}}) {
        place.setup_from_person(&match, static_cast<uint8_t>(squad_place), player, 0x40, 0, sides[0]);
        EXPECT_EQ(place.shirt_number, shirt) << squad_place;
    }

    place.setup_from_person(&match, 5, nullptr, 0x4, 0x8, sides[0]);
    EXPECT_EQ(place.shirt_number, -1);
    EXPECT_EQ(place.is_real_player, 0);
    EXPECT_EQ(place.current_ability, 0);
    EXPECT_EQ(place.condition, 10000);
    EXPECT_EQ(place.average_rating, 68);
    EXPECT_EQ(place.club_total_1, -1000);
    EXPECT_EQ(place.contract_extra_byte, -50);
    EXPECT_EQ(place.contract_days, -1);
    EXPECT_EQ(place.unhappiness_reasons, 0u);
    EXPECT_EQ(place.playing_data.get_item(playing_items::attacker), 0);
    EXPECT_EQ(place.position_flags, 0x4);
}

// The contract kind of a player whose contract is with the club of the match player's
// team, 255 for anyone else; the value a human manager kept for the player in his eleven.
TEST_F(MatchManager, AMatchPlayerTakesHisContractKindAndTheManagersElevenValue)
{
    set_up();
    ACTUAL_PLAYER *player = add_player(sides[0]);
    MATCH_PLAYER &shown = *match.teams[0]->players[0];
    shown.team = match.teams[0];
    match.teams[1]->players[0]->team = match.teams[1];
    EXPECT_EQ(shown.get_contract_kind(player), 255);
    auto *contract = new FULL_CONTRACT;
    contract->set_employer(sides[0]->get_owner());
    player->add_contract(contract);
    ASSERT_EQ(player->get_main_contract(), contract);
    EXPECT_EQ(shown.get_contract_kind(player), contract->get_contract_kind());
    EXPECT_EQ(match.teams[1]->players[0]->get_contract_kind(player), 255);
    EXPECT_EQ(shown.get_contract_kind(nullptr), 255);

    EXPECT_EQ(player->get_manager_eleven_value(sides[0]), 0);
    auto *human = dynamic_cast<HUMAN_NON_PLAYER *>(world.add_person(person_kinds::human_non_player));
    ASSERT_NE(human, nullptr);
    sides[0]->set_manager(human);
    ACTUAL_PLAYER *other = add_player(sides[0]);
    human->set_kept_selection_entry(2, other, 5);
    human->set_kept_selection_entry(4, player, 9);
    human->set_kept_selection_entry(6, player, 3);
    EXPECT_EQ(player->get_manager_eleven_value(sides[0]), 9);
    EXPECT_EQ(other->get_manager_eleven_value(sides[0]), 5);
    // Past the eleven, or a team whose manager is no human: nothing.
    human->set_kept_selection_entry(4, nullptr, 0);
    human->set_kept_selection_entry(6, nullptr, 0);
    human->set_kept_selection_entry(12, player, 7);
    EXPECT_EQ(player->get_manager_eleven_value(sides[0]), 0);
    EXPECT_EQ(other->get_manager_eleven_value(sides[1]), 0);
}

// Against another club, a first team short of players takes those of its reserves, who
// have no match of their own within two days.
TEST_F(MatchManager, TheClubsFurtherTeamsLendTheirPlayers)
{
    sides[0] = world.add_club_side(world.nations[0], grounds[0], 5, 5000);
    TEAM *reserves = add_other_team(sides[0], 1, 12);
    set_up();
    EXPECT_EQ(boss(0).player_count, match.list_size);
    int32_t lent = 0;
    for (int32_t i = 0; i < reserves->get_players().get_count(); ++i)
        lent += holds(*match.teams[0], reserves->get_players().get(i).get()) ? 1 : 0;
    EXPECT_EQ(lent, match.list_size - 5);
}

// A club's team may hold men who also play for its other teams (a draft league's waiver
// side holds the players of its Superdraft sides). Each man is a candidate once, so with
// exactly enough different men every squad slot gets one of them and nothing is reported:
// for a first team whose further team shares its players, and for a reserve side that
// also calls up first-team players the further team already lends.
TEST_F(MatchManager, AManOfTwoOfTheClubsTeamsIsACandidateOnce)
{
    const int32_t squad = 11 + get_substitutes_on_bench(1);
    for (const bool reserve_side : {false, true}) {
        SCOPED_TRACE(reserve_side ? "reserve side" : "first team");
        clear_captured_reports();
        TEAM *first = world.add_club_side(world.nations[0], grounds[0], reserve_side ? 0 : 5, 5000);
        std::vector<PLAYER *> shared;
        for (int32_t i = 0; i < first->get_players().get_count(); ++i)
            shared.push_back(first->get_players().get(i).get());
        TEAM *side = first;
        int32_t called_up = 0;
        if (reserve_side) {
            for (; called_up < 4; ++called_up)
                shared.push_back(add_player(first, 9000));
            side = add_other_team(first, 1, 4);
        }
        TEAM *further = add_other_team(first, 8, squad - side->get_players().get_count() - called_up);
        for (PLAYER *player : shared) {
            STORED_REFERENCE<PLAYER> entry;
            entry.set(player);
            further->get_players().add(entry);
        }
        FIXTURE fixture = MATCH_WORLD::make_fixture(nullptr, side, sides[1], grounds[0]);
        fixture.substitution_rule = 1;
        match.setup_from_fixture(fixture, RANDOM_SEED(1, 2), false, false);
        ASSERT_TRUE(match.is_usable());
        ASSERT_EQ(match.list_size, squad);

        std::vector<const PERSON *> seen;
        for (int32_t slot = 0; slot < squad; ++slot) {
            const PERSON *person = match.teams[0]->players[slot]->get_person();
            EXPECT_NE(person, nullptr) << slot;
            EXPECT_TRUE(!person || std::count(seen.begin(), seen.end(), person) == 0) << slot;
            seen.push_back(person);
        }
        for (const PLAYER *player : shared)
            EXPECT_TRUE(holds(*match.teams[0], player));
        EXPECT_EQ(boss(0).player_count, squad);
        EXPECT_TRUE(get_captured_reports().empty()) << get_captured_reports().front().body;
    }
}

// Nobody judges the ability of a side without a manager: it rates its players by their
// standing instead, so a youngster fresh from the youth team does not take the place of
// the established keeper because he is the fitter.
TEST_F(MatchManager, ASideWithoutAManagerPicksByStandingNotByFreshness)
{
    sides[0] = world.add_club_side(world.nations[0], grounds[0], 0, 8000);
    ASSERT_EQ(sides[0]->get_manager(), nullptr);
    const auto keeper = [this](int16_t reputation, int32_t match_fitness) {
        ACTUAL_PLAYER *player = add_player(sides[0], match_fitness);
        PLAYING_DATA *data = player->get_playing_data();
        data->set_item(playing_items::goalkeeper, PLAYING_DATA::natural_rating);
        data->set_item(playing_items::central, PLAYING_DATA::natural_rating);
        player->set_current_reputation(reputation);
        return player;
    };
    const ACTUAL_PLAYER *youngster = keeper(400, 10000);
    const ACTUAL_PLAYER *established = keeper(8000, 6000);
    set_up();
    EXPECT_EQ(boss(0).get_person(), nullptr);
    EXPECT_EQ(match.teams[0]->players[0]->get_person(), established);
    EXPECT_NE(match.teams[0]->players[0]->get_person(), youngster);
}

// A reserve side calls up first-team players short of match practice (below 95 per cent)
// whose consistency is over 3 and who may play for it; the first team has no match soon.
// Their coming marks the selection as one with outside players.
TEST_F(MatchManager, FirstTeamPlayersShortOfPracticeDropDownToTheReserves)
{
    sides[0] = world.add_club_side(world.nations[0], grounds[0], 0, 5000);
    TEAM *reserves = add_other_team(sides[0], 1, 4);
    const struct
    {
        int32_t match_fitness;
        int8_t consistency;
        bool barred;
        bool joins;
    } cases[] = {
        {9000, 10, false, true}, {8000, 4, false, true}, {9500, 10, false, false},
        {9000, 3, false, false}, {9000, 10, true, false},
    };
    std::vector<ACTUAL_PLAYER *> first_team;
    for (const auto &c : cases) {
        first_team.push_back(add_player(sides[0], c.match_fitness, c.consistency));
        if (c.barred)
            first_team.back()->set_status_flags(0x01);
    }
    FIXTURE fixture = MATCH_WORLD::make_fixture(nullptr, reserves, sides[1], grounds[0]);
    match.setup_from_fixture(fixture, RANDOM_SEED(1, 2), false, false);
    ASSERT_TRUE(match.is_usable());
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(holds(*match.teams[0], first_team[i]), cases[i].joins) << i;
    EXPECT_EQ(boss(0).selection_flags & 0x8000000u, 0x8000000u);

    // A club run by a human keeps its first-team players.
    HUMAN_NON_PLAYER *human = dynamic_cast<HUMAN_NON_PLAYER *>(world.add_person(person_kinds::human_non_player));
    sides[0]->set_manager(human);
    match.setup_from_fixture(fixture, RANDOM_SEED(1, 2), false, false);
    for (const ACTUAL_PLAYER *player : first_team)
        EXPECT_FALSE(holds(*match.teams[0], player));
}

// An away human (on holiday, or with no window open) leaves the side to his assistant;
// option bit 7 has the assistant pick it, bit 6 would field the club's stored tactic, of
// which none is kept, so a template is chosen.
TEST_F(MatchManager, AnAwayHumansOptionsDecideWhatHisAssistantDoes)
{
    auto *human = dynamic_cast<HUMAN_NON_PLAYER *>(world.add_person(person_kinds::human_non_player));
    sides[0]->set_manager(human);
    const struct
    {
        uint8_t away;
        int16_t client;
        int16_t options;
        uint32_t controls;
    } cases[] = {
        {1, HUMAN_NON_PLAYER::local_client, 0x80, 0x8 | 0x4},
        {0, HUMAN_NON_PLAYER::absent_client, 0, 0x8},
        {1, HUMAN_NON_PLAYER::local_client, 0x40, 0x8},
        {0, HUMAN_NON_PLAYER::local_client, 0xC0, 0x1},
    };
    for (const auto &c : cases) {
        human->away = c.away;
        human->client_id = c.client;
        human->away_options = c.options;
        set_up();
        const MATCH_MANAGER &m = boss(0);
        EXPECT_EQ(m.control_flags, c.controls) << int(c.away) << " " << c.options;
        if (c.controls & 0x8) {
            EXPECT_EQ((m.selection_flags & 0x400000u) != 0, (c.options & 0x80) != 0) << c.options;
            EXPECT_NE(m.formation_code, 0);
            EXPECT_EQ(m.slot_codes[0], 1);
        }
    }
}

// On a match day of his holiday his assistant picks the side from men who may play: of
// three of the club's best central midfielders, the one hurt and the one absent without
// leave stay out of it; the third plays.
TEST_F(MatchManager, AnAwayHumansAssistantLeavesOutTheHurtAndTheAbsent)
{
    auto *human = dynamic_cast<HUMAN_NON_PLAYER *>(world.add_person(person_kinds::human_non_player));
    sides[0]->set_manager(human);
    human->away = 1;
    human->client_id = HUMAN_NON_PLAYER::local_client;
    human->away_options = 0x80;
    FIXTURE fixture = MATCH_WORLD::make_fixture(world.league, sides[0], sides[1], grounds[0]);
    const QV_SHORT_DATE day(fixture.date);
    std::vector<ACTUAL_PLAYER *> best;
    for (int32_t n = 0; n < 3; ++n) {
        ACTUAL_PLAYER *player = add_player(sides[0]);
        PLAYING_DATA *data = player->get_playing_data();
        data->set_item(playing_items::midfielder, PLAYING_DATA::natural_rating);
        data->set_item(playing_items::central, PLAYING_DATA::natural_rating);
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            if (item > playing_items::central && item != 57)
                data->set_item(item, 20);
        player->set_current_ability(190);
        player->set_current_reputation(9000);
        player->set_world_reputation(9000);
        best.push_back(player);
    }
    auto *injury = new PLAYER_INJURY;
    injury->injury_date = day;
    injury->light_training_day = 60;
    injury->days_out = 90;
    ASSERT_TRUE(best[0]->add_injury(injury));
    best[1]->set_status_flags(0x01);
    const uint8_t expected_reasons[] = {unavailable_reasons::injured, unavailable_reasons::status_flag};
    for (size_t i = 0; i < std::size(expected_reasons); ++i) {
        uint8_t reason = 0;
        EXPECT_FALSE(best[i]->get_availability(sides[0], day, &fixture, reason, nullptr)) << i;
        EXPECT_EQ(reason, expected_reasons[i]) << i;
    }

    match.setup_from_fixture(fixture, RANDOM_SEED(1, 2), false, false);
    ASSERT_TRUE(match.is_usable());
    EXPECT_EQ(boss(0).control_flags & 0x8u, 0x8u) << "his assistant picks the side";
    for (size_t i = 0; i < std::size(expected_reasons); ++i)
        EXPECT_FALSE(holds(*match.teams[0], best[i])) << i;
    EXPECT_TRUE(holds(*match.teams[0], best[2])) << "the fit one of the three plays";
}

// This match's weight: the competition's standing x 333 + the opponent's reputation / 3,
// a fifth more away, x 1.75 against a comparable club (which marks the match important),
// x 1.5 against a rival, and x 1.5 a goal down on aggregate.
TEST_F(MatchManager, WeighsThisMatchByCompetitionOpponentAndScore)
{
    world.league->set_reputation_level(12);
    FIXTURE fixture = MATCH_WORLD::make_fixture(world.league, sides[0], sides[1], grounds[0]);
    match.setup_from_fixture(fixture, RANDOM_SEED(1, 2), false, false);
    ASSERT_TRUE(match.is_usable());
    const int32_t home_base = 12 * 333 + 3000 / 3;
    const int32_t away_base = 12 * 333 + 5000 / 3;
    bool important = false;
    EXPECT_EQ(boss(0).weigh_this_match(important), home_base);
    EXPECT_FALSE(important);
    EXPECT_EQ(boss(1).weigh_this_match(important), away_base * 120 / 100);

    match.teams[1]->carried_goals = 1;
    EXPECT_EQ(boss(0).weigh_this_match(important), home_base * 150 / 100);
    match.teams[1]->carried_goals = 2;
    EXPECT_EQ(boss(0).weigh_this_match(important), home_base);
    match.teams[1]->carried_goals = 0;

    MATCH_WORLD::add_link(sides[0], 5, relationship_targets::club, sides[1]->get_owner(), 40);
    EXPECT_EQ(boss(0).weigh_this_match(important), home_base * 150 / 100);
    EXPECT_FALSE(important);
    sides[0]->set_division(world.league);
    sides[1]->set_division(world.league);
    sides[1]->set_reputation(4500);
    EXPECT_EQ(boss(0).weigh_this_match(important), (12 * 333 + 4500 / 3) * 175 / 100);
    EXPECT_TRUE(important);

    // Reputations 2,000 apart are no longer comparable; a fixture of kind 7 still marks
    // the match important.
    important = false;
    sides[1]->set_reputation(3000);
    match.stats->result.fixture_kind = 7;
    EXPECT_EQ(boss(0).weigh_this_match(important), home_base * 150 / 100);
    EXPECT_TRUE(important);
}

// The next fixture's weight: the same base, a tenth more at another ground of the nation,
// a fifth more abroad, a later cup round by the predicted place (halved without one),
// then by the days to it.
TEST_F(MatchManager, WeighsTheNextFixtureByWhereWhenAndHowFar)
{
    world.league->set_reputation_level(10);
    TEST_COMP *cup = world.add_comp(5100);
    cup->set_reputation_level(6);
    FIXTURE fixture = MATCH_WORLD::make_fixture(world.league, sides[0], sides[1], grounds[0]);
    match.setup_from_fixture(fixture, RANDOM_SEED(1, 2), false, false);
    ASSERT_TRUE(match.is_usable());
    TEAM *third = world.add_club_side(world.nations[0], world.add_ground(world.cities[0], 3), 0, 6000);

    const auto next = [&](TEAM_BASE *home, TEAM_BASE *away, int32_t days, ACTUAL_COMP *comp, uint8_t kind) {
        FIXTURE f = MATCH_WORLD::make_fixture(comp, home, away, nullptr);
        f.date = match.date.add_days(static_cast<int16_t>(days));
        f.fixture_kind = kind;
        return f;
    };
    const int32_t league_base = 10 * 333 + 6000 / 3;
    const int32_t cup_base = 6 * 333 + 6000 / 3;
    const struct
    {
        TEAM_BASE *home;
        int32_t days;
        ACTUAL_COMP *comp;
        uint8_t kind;
        int32_t weight;
    } cases[] = {
        {sides[0], 4, world.league, 2, league_base},
        {sides[0], 1, world.league, 2, league_base * 136 / 100},
        {sides[0], 3, world.league, 2, league_base * 112 / 100},
        {sides[0], 7, world.league, 2, league_base * 64 / 100},
        {sides[0], 9, world.league, 2, league_base},
        {third, 4, world.league, 2, league_base * 110 / 100},
        {sides[0], 4, cup, 6, cup_base / 2},
        {sides[0], 2, cup, 7, cup_base / 2 * 124 / 100},
    };
    for (const auto &c : cases) {
        const FIXTURE f = next(c.home, c.home == sides[0] ? static_cast<TEAM_BASE *>(third) : sides[0], c.days,
                               c.comp, c.kind);
        EXPECT_EQ(boss(0).weigh_next_fixture(f), c.weight) << c.days << " " << int(c.kind);
    }
    // Abroad, and a cup round with a predicted place of 2nd: x 6 / 2.
    TEAM *foreign = world.add_club_side(world.nations[1], world.add_ground(world.cities[1], 4), 0, 6000);
    EXPECT_EQ(boss(0).weigh_next_fixture(next(foreign, sides[0], 4, world.league, 2)), league_base * 120 / 100);
    cup->setup_comp_stats()->get_team_stats(sides[0], true)->positions[position_kinds::predicted] = 1;
    EXPECT_EQ(match.get_predicted_position(sides[0], cup), 2);
    EXPECT_EQ(boss(0).weigh_next_fixture(next(sides[0], third, 4, cup, 6)), cup_base * 6 / 2);
    // A round no later than this match's is weighed as it is.
    match.stats->result.fixture_kind = 6;
    EXPECT_EQ(boss(0).weigh_next_fixture(next(sides[0], third, 4, cup, 6)), cup_base);
}

TEST_F(MatchManager, PredictedPlacesAndRestModes)
{
    set_up();
    world.league->setup_comp_stats()->get_team_stats(sides[0], true);
    EXPECT_EQ(match.get_predicted_position(sides[0], nullptr), -1);
    EXPECT_EQ(match.get_predicted_position(sides[1], world.league), -1);
    EXPECT_EQ(match.get_predicted_position(sides[0], world.league), -1);
    world.league->setup_comp_stats()->get_team_stats(sides[0], true)->positions[position_kinds::predicted] = 0;
    EXPECT_EQ(match.get_predicted_position(sides[0], world.league), 1);

    const struct
    {
        int32_t next_weight, weight, quality, kept, mode;
    } modes[] = {
        {9001, 4500, 151, 36, 0}, {9000, 4500, 151, 36, 1}, {9001, 4500, 150, 36, 1},
        {9001, 5000, 151, 36, 1}, {9001, 4500, 151, 35, 1}, {9801, 7000, 141, 29, 2},
        {9800, 7000, 141, 29, 2}, {7701, 7000, 121, 0, 2},  {7700, 7000, 121, 0, 3},
        {9901, 9000, 200, 40, 3}, {7701, 7000, 120, 40, 3},
    };
    for (const auto &c : modes)
        EXPECT_EQ(MATCH_MANAGER::choose_rest_mode(c.next_weight, c.weight, c.quality, c.kept, 3), c.mode)
            << c.next_weight << " " << c.weight << " " << c.quality << " " << c.kept;
}

// Resting for the next fixture takes the picked players out of the candidates; in a match
// weighing over 8,000 the fit leaders are never rested.
TEST_F(MatchManager, RestedPlayersLeaveTheCandidatesButFitLeadersPlayABigMatch)
{
    set_up();
    MATCH_MANAGER &m = boss(0);
    FIXTURE next = MATCH_WORLD::make_fixture(nullptr, sides[0], sides[1], grounds[0]);
    next.date = match.date.add_days(3);
    auto &players = sides[0]->get_players();
    for (const int32_t weight : {5000, 8001}) {
        std::vector<PLAYER *> candidates;
        for (int32_t i = 0; i < players.get_count(); ++i)
            candidates.push_back(players.get(i).get());
        for (int32_t k = 1; k <= 3; ++k)
            m.leaders[k] = candidates[k - 1];
        m.rotation_mode = 2;
        const int32_t left = m.rest_players(next, weight, candidates.data(), int32_t(candidates.size()));
        EXPECT_EQ(left, players.get_count() - 3) << weight;
        candidates.resize(left);
        if (weight > 8000) {
            for (int32_t k = 1; k <= 3; ++k)
                EXPECT_EQ(std::count(candidates.begin(), candidates.end(), m.leaders[k]), 1) << k;
        }
    }
}

// Streams of data version 13 and older keep the formation code as a text: digits read
// as a number, anything else as a four-character code.
TEST_F(MatchManager, OlderStreamsKeepTheFormationCodeAsAText)
{
    using BYTES = std::vector<uint8_t>;
    set_up();
    MATCH_MANAGER &m = boss(0);
    m.formation_code = 442;
    BYTE_STREAM now;
    ASSERT_TRUE(m.pack(now));
    BYTE_STREAM prefix;
    ASSERT_TRUE(m.get_tactics()->pack(prefix));
    ASSERT_TRUE(m.get_set_piece_takers()->pack(prefix));
    const auto at = static_cast<std::ptrdiff_t>(prefix.bytes.size() + 4);

    match.data_version = 13;
    BYTE_STREAM old;
    ASSERT_TRUE(m.pack(old));
    MATCH_MANAGER back;
    back.match = &match;
    BYTE_STREAM in(1, old.bytes);
    ASSERT_TRUE(back.unpack(in));
    EXPECT_TRUE(in.at_end());
    EXPECT_EQ(back.formation_code, 442);

    for (const auto &[text, code] : {std::pair<const char *, int32_t>{"SW32", 0x53573332}, {"532", 532}}) {
        BYTE_STREAM form;
        ASSERT_TRUE(RAW_STRING(text).pack(form));
        BYTES spliced(now.bytes.begin(), now.bytes.begin() + at);
        spliced.insert(spliced.end(), form.bytes.begin(), form.bytes.end());
        spliced.insert(spliced.end(), now.bytes.begin() + at + 4, now.bytes.end());
        MATCH_MANAGER read;
        read.match = &match;
        BYTE_STREAM text_in(1, spliced);
        ASSERT_TRUE(read.unpack(text_in)) << text;
        EXPECT_EQ(read.formation_code, code) << text;
    }
}

} // namespace
