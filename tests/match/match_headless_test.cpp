#include "match/match.h"

#include "tiny_world.h"
#include "../foundation/byte_stream.h"
#include "tools/headless/headless_game.h"
#include "tools/headless/match_play.h"

#include "calendar_dates.h"
#include "competitions/fixture.h"
#include "competitions/player_stats_manager.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/random.h"
#include "game/game.h"
#include "match/match_actions.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/person_pos_container.h"
#include "open_test_rules.h"
#include "platform/dynlib.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// The test association plays no competition of its own here: its clubs are kept, each
// with a squad, and the match is set up from a fixture between two of them.
// One tiny world and one game made from it by the headless driver, for the whole suite.
class MatchInAGame : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<TINY_WORLD>();
        DYNLIB::register_table({"TST", open_test_rules::entry_points, 4});
        driver = std::make_unique<HEADLESS_GAME>(world->program.string());
        const QV_SHORT_DATE start = day(1, 1, 2002);
        made = world->written && driver->create_new_game({{"TST", true, -1}}, &start);
    }

    static void TearDownTestSuite()
    {
        driver.reset();
        DYNLIB::release_registrations();
        world.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        clear_captured_reports();
    }

    // First teams of the test association with a squad, in table order: a club abroad may
    // keep a player or two of note and no more.
    static std::vector<TEAM *> sides_with_squads()
    {
        std::vector<TEAM *> found;
        const DATABASE_TABLE *teams = get_database()->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (team && team->get_kind() == TEAM_BASE::first_team && !team->is_national() &&
                team->get_nation() && team->get_nation()->is_playable() && team->get_players().get_count() > 0)
                found.push_back(team);
        }
        return found;
    }

    static std::unique_ptr<TINY_WORLD> world;
    static std::unique_ptr<HEADLESS_GAME> driver;
    static bool made;
};

std::unique_ptr<TINY_WORLD> MatchInAGame::world;
std::unique_ptr<HEADLESS_GAME> MatchInAGame::driver;
bool MatchInAGame::made = false;

TEST_F(MatchInAGame, AFixtureOfTheGameSetsUpAndIsDeletedCleanly)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    FIXTURE fixture;
    fixture.home_team = sides[0];
    fixture.away_team = sides[1];
    fixture.venue = sides[0]->get_stadium();
    fixture.substitution_rule = 0;
    fixture.date = get_database()->get_current_date();

    for (const bool quick : {false, true}) {
        auto match = std::make_unique<MATCH>(true);
        match->setup_from_fixture(fixture, RANDOM_SEED(2024, 77), quick, false);
        ASSERT_TRUE(match->is_usable());
        EXPECT_EQ(match->is_quick_simulation(), quick);
        EXPECT_EQ(match->list_size, 18);
        for (const MATCH_TEAM *side : match->teams) {
            const int32_t squad = dynamic_cast<TEAM *>(side->team)->get_players().get_count();
            int32_t filled = 0;
            for (int32_t slot = 0; slot < 18; ++slot)
                filled += side->players[slot]->get_person() ? 1 : 0;
            EXPECT_EQ(side->manager->player_count, filled);
            EXPECT_GE(filled, 11);
            EXPECT_LE(filled, std::min<int32_t>(squad, 18));
            EXPECT_FALSE(side->long_name.is_empty());
            EXPECT_GT(side->reputation, 0);
        }
        EXPECT_EQ(match->teams[0]->at_home, fixture.venue ? 1 : 0);
        EXPECT_EQ(match->stadium->stadium, fixture.venue);

        // Kick-off borrows a plot for every figure of a match played in full.
        for (MATCH_TEAM *side : match->teams)
            side->prepare_kick_off(match.get());
        EXPECT_EQ(match->teams[1]->squad[10]->has_plot(), !quick);
        EXPECT_EQ(match->stats->sides[1].players[0].person, match->teams[1]->players[0]->get_person()->get_index());
        match->prepare_kick_off(0, false);
        EXPECT_EQ(match->started, 1);
        match.reset();
    }
    // Every plot went back to the pool.
    const int32_t tables = count_path_tables();
    PERSON_POS_CONTAINER *taken[40] = {};
    for (PERSON_POS_CONTAINER *&table : taken)
        table = acquire_path_table();
    EXPECT_EQ(count_path_tables(), tables);
    for (PERSON_POS_CONTAINER *table : taken)
        release_path_table(table);
    EXPECT_TRUE(get_captured_reports().empty());
}

// Both sides of a fixture of the game take the pitch with eleven different players in the
// slots of one of the nineteen formations, a captain among them, and the same seed gives
// the same squads, with the same positions, roles and bench flags.
TEST_F(MatchInAGame, BothSidesFieldElevenOfAFormationWithACaptainTheSameForTheSameSeed)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    FIXTURE fixture;
    fixture.home_team = sides[0];
    fixture.away_team = sides[1];
    fixture.venue = sides[0]->get_stadium();
    fixture.substitution_rule = 0;
    fixture.date = get_database()->get_current_date();

    std::vector<PERSON *> squads[2];
    std::vector<int16_t> codes[2];
    for (int32_t run = 0; run < 2; ++run) {
        std::vector<PERSON *> &squad = squads[run];
        MATCH match;
        match.setup_from_fixture(fixture, RANDOM_SEED(31, 4), false, false);
        ASSERT_TRUE(match.is_usable());
        for (MATCH_TEAM *side : match.teams)
            side->prepare_kick_off(&match);
        for (const MATCH_TEAM *side : match.teams) {
            const MATCH_MANAGER &boss = *side->manager;
            std::vector<PERSON *> eleven;
            for (int32_t slot = 0; slot < MATCH_MANAGER::formation_slots; ++slot) {
                PERSON *person = side->players[slot]->get_person();
                ASSERT_NE(person, nullptr) << slot;
                EXPECT_EQ(std::count(eleven.begin(), eleven.end(), person), 0) << slot;
                EXPECT_NE(boss.slot_codes[slot], 0) << slot;
                eleven.push_back(person);
            }
            ASSERT_GE(boss.captain_slot, 0);
            EXPECT_LT(boss.captain_slot, MATCH_MANAGER::formation_slots);
            EXPECT_NE(boss.captain_id, -1);
            const auto known = std::find_if(std::begin(MATCH_MANAGER::templates), std::end(MATCH_MANAGER::templates),
                                            [&](const FORMATION_TEMPLATE_FILE &entry) {
                                                return entry.code == boss.formation_code;
                                            });
            EXPECT_NE(known, std::end(MATCH_MANAGER::templates)) << boss.formation_code;
            for (int32_t slot = 0; slot < match.list_size; ++slot)
                squad.push_back(side->players[slot]->get_person());
            codes[run].insert(codes[run].end(), std::begin(boss.slot_codes), std::end(boss.slot_codes));
            codes[run].insert(codes[run].end(), std::begin(boss.second_codes), std::end(boss.second_codes));
        }
    }
    EXPECT_EQ(squads[0], squads[1]);
    EXPECT_EQ(codes[0], codes[1]);
    EXPECT_TRUE(get_captured_reports().empty());
}


// ---- The quick simulation

// A fixture of the game between its first two sides with a squad, under the match rules.
FIXTURE quick_fixture(const std::vector<TEAM *> &sides, uint16_t rules)
{
    FIXTURE fixture;
    fixture.home_team = sides[0];
    fixture.away_team = sides[1];
    fixture.venue = sides[0]->get_stadium();
    fixture.substitution_rule = 0;
    fixture.match_rules = rules;
    fixture.date = get_database()->get_current_date();
    return fixture;
}

// A quick match set up and prepared for kick-off, not yet played.
std::unique_ptr<MATCH> prepared_quick_match(const FIXTURE &fixture, const RANDOM_SEED &seed)
{
    auto match = std::make_unique<MATCH>();
    match->setup_from_fixture(fixture, seed, true, false);
    if (match->is_usable())
        match->prepare_kick_off(0, false);
    return match;
}

std::unique_ptr<MATCH> played_quick_match(const FIXTURE &fixture, const RANDOM_SEED &seed)
{
    std::unique_ptr<MATCH> match = prepared_quick_match(fixture, seed);
    if (match->is_usable()) {
        EXPECT_EQ(match->run(5, 0, 0, 0, -1), 0);
    }
    return match;
}

std::vector<uint8_t> stats_bytes(const MATCH &match)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(match.stats->pack(stream));
    return stream.bytes;
}

int32_t count_incidents(const MATCH_STATS &stats, uint8_t side, uint8_t kind)
{
    int32_t n = 0;
    for (int32_t i = 0; i < stats.incident_count; ++i)
        n += stats.incidents[i].side == side && stats.incidents[i].kind == kind ? 1 : 0;
    return n;
}

// What every decided quick match has: it is finished, each side has its closing figures,
// every player who took part has a mark and the match has its man of the match.
void expect_decided_and_rated(const MATCH &match)
{
    EXPECT_TRUE(match.state_flags & match_states::finished) << std::hex << match.state_flags;
    EXPECT_EQ(match.stats->final_minute, 90);
    EXPECT_EQ(match.stats->full_match, 0);
    EXPECT_NE(match.stats->result.home.outcome, outcomes::undecided);
    EXPECT_NE(match.stats->result.away.outcome, outcomes::undecided);
    EXPECT_NE(match.stats->man_of_the_match, -1);
    for (int32_t side = 0; side < 2; ++side) {
        const MATCH_TEAM_STATS &figures = match.stats->sides[side];
        EXPECT_GE(figures.throw_ins, 25) << side;
        EXPECT_LT(figures.throw_ins, 50) << side;
        EXPECT_GT(figures.attacks, 0) << side;
        EXPECT_EQ(figures.goals_for, match.teams[side]->goals) << side;
        EXPECT_LE(figures.shots_on_target, figures.shots) << side;
        for (int32_t slot = 0; slot < 11; ++slot) {
            EXPECT_GE(figures.players[slot].rating, 1) << side << " " << slot;
            EXPECT_LE(figures.players[slot].rating, 10) << side << " " << slot;
        }
    }
}

// One seed pair gives the same statistics byte for byte, whichever match object plays it;
// another seed pair gives others. A second run of a decided match changes nothing.
TEST_F(MatchInAGame, AQuickMatchReplaysFromItsSeedPairAndIsDecidedOnce)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    const FIXTURE fixture = quick_fixture(sides, 0);
    std::unique_ptr<MATCH> first = played_quick_match(fixture, RANDOM_SEED(11, 22));
    ASSERT_TRUE(first->is_usable());
    const std::vector<uint8_t> bytes = stats_bytes(*first);
    expect_decided_and_rated(*first);
    EXPECT_EQ(first->state_flags, 0x220208u);
    EXPECT_EQ(first->quick_minute, 90);
    const uint8_t home = first->stats->result.home.outcome;
    const int32_t home_goals = first->teams[0]->goals;
    const int32_t away_goals = first->teams[1]->goals;
    EXPECT_EQ(home, home_goals > away_goals ? outcomes::won : home_goals < away_goals ? outcomes::lost : outcomes::drawn);
    EXPECT_EQ(first->stats->result.home.goals, home_goals);
    EXPECT_EQ(count_incidents(*first->stats, 0, 1) + count_incidents(*first->stats, 0, 3), home_goals);

    // Played again, the decided match does no work and draws nothing.
    RANDOM after = first->random;
    EXPECT_EQ(first->run(5, 0, 0, 0, -1), 0);
    EXPECT_EQ(stats_bytes(*first), bytes);
    EXPECT_EQ(first->random.get_number(100000), after.get_number(100000));

    EXPECT_EQ(stats_bytes(*played_quick_match(fixture, RANDOM_SEED(11, 22))), bytes);
    EXPECT_NE(stats_bytes(*played_quick_match(fixture, RANDOM_SEED(11, 23))), bytes);
    EXPECT_TRUE(get_captured_reports().empty());
}

// Under a golden goal, the first goal of extra time ends the match at once with result
// codes 6 and 10; the match still ends finished, rated and with its closing figures.
TEST_F(MatchInAGame, AGoldenGoalEndsAQuickMatchFinishedAndRated)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    const FIXTURE fixture = quick_fixture(sides, match_rules::extra_time_when_level | match_rules::golden_goal);
    bool found = false;
    for (uint32_t seed = 1; seed < 400 && !found; ++seed) {
        std::unique_ptr<MATCH> match = played_quick_match(fixture, RANDOM_SEED(7, seed));
        ASSERT_TRUE(match->is_usable());
        const SIDE_RESULT &home = match->stats->result.home;
        const SIDE_RESULT &away = match->stats->result.away;
        if (home.outcome != outcomes::won_on_golden_goal && away.outcome != outcomes::won_on_golden_goal)
            continue;
        found = true;
        const bool home_won = home.outcome == outcomes::won_on_golden_goal;
        EXPECT_EQ(home_won ? away.outcome : home.outcome, outcomes::lost) << seed;
        EXPECT_EQ(match->state_flags, 0x1220208u) << seed;
        EXPECT_GT(match->quick_minute, 90) << seed;
        EXPECT_EQ(home.extra_time_goals, match->teams[0]->goals) << seed;
        EXPECT_EQ(away.extra_time_goals, match->teams[1]->goals) << seed;
        EXPECT_EQ(std::abs(match->teams[0]->goals - match->teams[1]->goals), 1) << seed;
        expect_decided_and_rated(*match);
        const std::vector<uint8_t> bytes = stats_bytes(*match);
        EXPECT_EQ(match->run(5, 0, 0, 0, -1), 0);
        EXPECT_EQ(stats_bytes(*match), bytes) << seed;
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(get_captured_reports().empty());
}

// A shoot-out level after five kicks each goes on one kick a side until one side leads
// after as many kicks as the other.
TEST_F(MatchInAGame, ALevelQuickShootOutGoesOnOneKickASideUntilOneLeads)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    const FIXTURE fixture = quick_fixture(sides, match_rules::shoot_out_when_level);
    int32_t shoot_outs = 0;
    bool sudden_death = false;
    for (uint32_t seed = 1; seed < 600 && !sudden_death; ++seed) {
        std::unique_ptr<MATCH> match = played_quick_match(fixture, RANDOM_SEED(3, seed));
        ASSERT_TRUE(match->is_usable());
        const MATCH_STATS &stats = *match->stats;
        if (stats.result.home.shootout_goals < 0 && stats.result.away.shootout_goals < 0)
            continue;
        ++shoot_outs;
        expect_decided_and_rated(*match);
        EXPECT_EQ(match->state_flags, 0x2200208u);
        int32_t kicks[2] = {};
        int32_t scored[2] = {};
        for (int32_t side = 0; side < 2; ++side) {
            scored[side] = count_incidents(stats, static_cast<uint8_t>(side), 7);
            kicks[side] = scored[side] + count_incidents(stats, static_cast<uint8_t>(side), 8);
            EXPECT_EQ(stats.sides[side].shoot_out_goals, scored[side]) << seed;
        }
        ASSERT_NE(scored[0], scored[1]) << seed;
        const int32_t winner = scored[0] > scored[1] ? 0 : 1;
        EXPECT_EQ((winner == 0 ? stats.result.home : stats.result.away).outcome, outcomes::won_on_penalties);
        EXPECT_EQ(count_incidents(stats, static_cast<uint8_t>(winner), 16), 1) << seed;
        if (kicks[0] > 5 || kicks[1] > 5) {
            sudden_death = true;
            EXPECT_EQ(kicks[0], kicks[1]) << seed;
            EXPECT_EQ(std::abs(scored[0] - scored[1]), 1) << seed;
        }
    }
    EXPECT_GT(shoot_outs, 0);
    EXPECT_TRUE(sudden_death);
    EXPECT_TRUE(get_captured_reports().empty());
}

// A chunk that starts at the period's end minute plays no minute but still ends the period
// and asks for the managers' review (two draws); substitution rule 19 skips the review.
TEST_F(MatchInAGame, AChunkOfNoMinutesEndsThePeriodAndRule19SkipsTheReview)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    for (const uint8_t rule : {uint8_t{0}, uint8_t{19}}) {
        FIXTURE fixture = quick_fixture(sides, 0);
        fixture.substitution_rule = rule;
        std::unique_ptr<MATCH> match = prepared_quick_match(fixture, RANDOM_SEED(5, 6));
        ASSERT_TRUE(match->is_usable());
        match->quick_minute = 45;
        RANDOM draws = match->random;
        EXPECT_TRUE(match->play_quick_chunk());
        EXPECT_EQ(match->quick_minute, 45);
        EXPECT_EQ(match->state_flags, 0x220291u);
        EXPECT_EQ(match->quick_period_end_minute, 90);
        const int32_t made = rule == 19 ? 1 : 3;
        for (int32_t i = 0; i < made; ++i)
            draws.get_number(10);
        EXPECT_EQ(match->random.get_number(1000000), draws.get_number(1000000)) << int(rule);
    }
}

// A minute's card as its draws give it: sent off when f > r, else booked when g > r / 30
// (whole numbers); a player without a discipline risk draws 0 and is never carded.
TEST(QuickCard, FollowsItsDraws)
{
    const struct { int32_t r, f, g, card; } cases[] = {
        {119, 3, 4, quick_cards::booked},   {120, 3, 4, quick_cards::none},  {119, 3, 3, quick_cards::none},
        {2, 3, 0, quick_cards::sent_off},   {3, 3, 4, quick_cards::booked},  {0, 0, 0, quick_cards::none},
        {999, 0, 0, quick_cards::none},     {29, 0, 1, quick_cards::booked}, {30, 0, 1, quick_cards::none},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MATCH::get_quick_card(c.r, c.f, c.g), c.card) << c.r << " " << c.f << " " << c.g;
}

// The card step takes the player, the side, r and f, and g unless he was sent off, from the
// match's own generator, and no more: a replica that draws the same numbers ends where the
// match's generator ends. A player already booked keeps his one yellow card.
TEST_F(MatchInAGame, QuickCardStepTakesItsDrawsAndBooksAPlayerOnce)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    std::unique_ptr<MATCH> match = prepared_quick_match(quick_fixture(sides, 0), RANDOM_SEED(8, 13));
    ASSERT_TRUE(match->is_usable());
    const int32_t list = std::min<int32_t>(match->list_size, MATCH_TEAM::player_slots);
    for (MATCH_TEAM *side : match->teams)
        for (MATCH_PLAYER *player : side->players)
            if (player)
                player->discipline_risk = 400;
    int32_t bookings = 0, repeats = 0, dismissals = 0;
    for (int32_t step = 0; step < 400; ++step) {
        RANDOM replica = match->random;
        const int32_t i = replica.get_number(list);
        const int32_t s = replica.get_number(2);
        MATCH_PLAYER *player = match->teams[s]->players[i];
        int32_t card = quick_cards::none;
        const bool booked_before = player && player->is_booked();
        const int32_t yellow_before = player && player->match_stats ? player->match_stats->yellow_cards : 0;
        if (player && player->takes_part()) {
            const int32_t r = replica.get_number(1000);
            const int32_t f = replica.get_number(player->discipline_risk);
            card = MATCH::get_quick_card(r, f, 0);
            if (card != quick_cards::sent_off)
                card = MATCH::get_quick_card(r, f, replica.get_number(player->discipline_risk));
            // A dismissal adds its stoppage, a first booking its stoppage.
            if (card == quick_cards::sent_off) {
                replica.get_number(160);
            } else if (card == quick_cards::booked && !booked_before) {
                replica.get_number(40);
            }
        }
        EXPECT_EQ(match->play_quick_card(list, 10), card == quick_cards::sent_off) << step;
        EXPECT_EQ(match->random.get_number(1 << 30), replica.get_number(1 << 30)) << step;
        if (card == quick_cards::sent_off) {
            ++dismissals;
            EXPECT_FALSE(player->is_on_pitch()) << step;
        } else if (card == quick_cards::booked) {
            ASSERT_NE(player->match_stats, nullptr);
            EXPECT_EQ(player->match_stats->yellow_cards, 1) << step;
            EXPECT_EQ(player->match_stats->yellow_cards, booked_before ? yellow_before : yellow_before + 1) << step;
            (booked_before ? repeats : bookings) += 1;
        }
    }
    EXPECT_GT(bookings, 0);
    EXPECT_GT(repeats, 0);
    EXPECT_GT(dismissals, 0);
}

// Each home attack in a row adds 5 to the momentum and the first away attack takes it back
// to 0; away attacks count it down the same way.
TEST_F(MatchInAGame, QuickMomentumSwingsWithTheAttacks)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    std::unique_ptr<MATCH> match = prepared_quick_match(quick_fixture(sides, 0), RANDOM_SEED(1, 1));
    ASSERT_TRUE(match->is_usable());
    const struct { int32_t side; int16_t momentum; } attacks[] = {{0, 5}, {0, 10}, {0, 15}, {1, 0}, {1, -5},
                                                                  {1, -10}, {0, 0}, {0, 5}};
    for (const auto &attack : attacks) {
        match->record_quick_attack(attack.side);
        EXPECT_EQ(match->quick_momentum, attack.momentum);
    }
    EXPECT_EQ(match->stats->sides[0].attacks, 5);
    EXPECT_EQ(match->stats->sides[1].attacks, 3);
    EXPECT_EQ(match->stats->sides[0].kick_off_attacks[1], 5);
}

// A side's strengths and every player's shares as a minute leaves them.
std::vector<int32_t> quick_figures(const MATCH_TEAM &side)
{
    std::vector<int32_t> figures(std::begin(side.quick_strengths), std::end(side.quick_strengths));
    figures.push_back(side.quick_strength);
    for (const MATCH_PLAYER *player : side.squad) {
        if (!player)
            continue;
        figures.push_back(player->quick_value);
        figures.push_back(player->quick_keeping);
        figures.insert(figures.end(), std::begin(player->quick_defence), std::end(player->quick_defence));
        figures.insert(figures.end(), std::begin(player->quick_attack), std::end(player->quick_attack));
    }
    return figures;
}

// A player whose position words, attributes or condition change between two minutes has
// the next minute's shares a side that kept none of his shares gives him, whatever the
// minute before kept of him.
TEST_F(MatchInAGame, QuickStrengthsFollowAPlayersChangesBetweenMinutes)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    const auto outfield_player = [](MATCH_TEAM &side) -> MATCH_PLAYER * {
        for (MATCH_PLAYER *player : side.squad)
            if (player && player->takes_part() && !player->is_goalkeeper())
                return player;
        return nullptr;
    };
    const struct
    {
        const char *change;
        void (*apply)(MATCH_PLAYER &);
    } changes[] = {
        {"position", [](MATCH_PLAYER &p) { p.position_flags = (p.position_flags & 0x40) ? 0x204 : 0x240; }},
        {"second position", [](MATCH_PLAYER &p) { p.alt_position_flags = (p.alt_position_flags & 0x60) ? 0 : 0x40; }},
        {"heading", [](MATCH_PLAYER &p) { p.playing_data.set_item(15, p.playing_data.get_item(15) > 10 ? 1 : 20); }},
        {"ability", [](MATCH_PLAYER &p) { p.current_ability = static_cast<int16_t>(p.current_ability > 100 ? 40 : 180); }},
        {"condition", [](MATCH_PLAYER &p) { p.condition = 6000; }},
    };
    // A minute worked out, the player changed, the next minute; the reference side forgets
    // every share it kept before that minute.
    const auto second_minute = [&](const auto &change, bool forget, std::vector<int32_t> *first) {
        std::unique_ptr<MATCH> match = prepared_quick_match(quick_fixture(sides, 0), RANDOM_SEED(3, 4));
        EXPECT_TRUE(match->is_usable());
        MATCH_TEAM &side = *match->teams[0];
        side.compute_quick_strengths();
        if (first)
            *first = quick_figures(side);
        MATCH_PLAYER *player = outfield_player(side);
        EXPECT_NE(player, nullptr);
        if (player)
            change.apply(*player);
        if (forget)
            for (MATCH_PLAYER *any : side.squad)
                if (any)
                    any->quick_base.known = false;
        side.compute_quick_strengths();
        return quick_figures(side);
    };
    for (const auto &change : changes) {
        std::vector<int32_t> before;
        const std::vector<int32_t> warm = second_minute(change, false, &before);
        EXPECT_EQ(warm, second_minute(change, true, nullptr)) << change.change;
        EXPECT_NE(warm, before) << change.change;
    }
}

// Each player refreshed after his captain in a minute blends with the captain as his own
// refresh left him, and each one before with the captain as the minute found him.
TEST_F(MatchInAGame, QuickStrengthsBlendWithTheCaptainAsTheMinuteHasHim)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    std::unique_ptr<MATCH> match = prepared_quick_match(quick_fixture(sides, 0), RANDOM_SEED(5, 6));
    ASSERT_TRUE(match->is_usable());
    MATCH_TEAM &side = *match->teams[0];
    ASSERT_NE(side.manager, nullptr);
    std::vector<MATCH_PLAYER *> order;
    for (MATCH_PLAYER *player : side.squad)
        if (player && player->takes_part())
            order.push_back(player);
    ASSERT_GE(order.size(), 9u);
    // The captain late in the order, so that the men refreshed before him are many.
    const size_t captain_index = order.size() - 2;
    MATCH_PLAYER *captain = order[captain_index];
    for (int32_t slot = 0; slot < MATCH_TEAM::player_slots; ++slot)
        if (side.players[slot] == captain)
            side.manager->captain_slot = static_cast<int8_t>(slot);
    // A keenness his refresh works out again: his values move with it.
    captain->motivation = 400;
    side.compute_quick_strengths();
    ASSERT_LT(captain->motivation, 400);
    const auto value_of = [](const MATCH_PLAYER &p, int32_t which) {
        return which == 0 ? p.match_anticipation : which == 1 ? p.match_marking : p.match_work_rate;
    };
    const struct
    {
        int32_t byte;
        uint32_t flags;
    } values[] = {{29, 0x54029}, {17, 0x54029}, {42, 0x10200}};
    int32_t before_moved = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == captain)
            continue;
        for (int32_t v = 0; v < 3; ++v) {
            const int32_t now = order[i]->compute_match_attribute(values[v].byte, values[v].flags);
            if (i > captain_index)
                EXPECT_EQ(value_of(*order[i], v), now) << "player " << i << ", byte " << values[v].byte;
            else if (value_of(*order[i], v) != now)
                ++before_moved;
        }
    }
    EXPECT_GT(before_moved, 0);
}

// A man's balance is his record's fatigue when the match is set up, and a quick minute
// takes 15 in a hundred off the value of a man off balance: always beyond 1,024 of it
// either way (875 and a draw below 150), never within 875. His value is otherwise cut only
// by his consistency's 5 in a hundred before his condition scales it.
TEST_F(MatchInAGame, AQuickMinuteWeighsABalanceFarFromLevel)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    std::vector<ACTUAL_PLAYER *> squad;
    for (int32_t i = 0; i < sides[0]->get_players().get_count(); ++i)
        if (ACTUAL_PLAYER *player = PERSON::as_actual_player(sides[0]->get_players().get(i).get()))
            squad.push_back(player);
    ASSERT_FALSE(squad.empty());
    std::vector<int16_t> kept;
    for (const ACTUAL_PLAYER *player : squad)
        kept.push_back(player->get_fatigue());
    const auto set_fatigue = [](ACTUAL_PLAYER &player, int32_t fatigue) {
        player.adjust_fatigue(fatigue - player.get_fatigue());
    };
    const struct
    {
        int16_t fatigue;
        bool off_balance;
    } cases[] = {{1500, true}, {1025, true}, {875, false}, {0, false}, {-875, false}, {-1025, true}, {-1500, true}};
    for (const auto &c : cases) {
        for (ACTUAL_PLAYER *player : squad)
            set_fatigue(*player, c.fatigue);
        std::unique_ptr<MATCH> match = prepared_quick_match(quick_fixture(sides, 0), RANDOM_SEED(7, 8));
        ASSERT_TRUE(match->is_usable());
        MATCH_TEAM &home = *match->teams[0];
        home.compute_quick_strengths();
        int32_t checked = 0;
        for (const MATCH_PLAYER *player : home.squad) {
            if (!player || !player->takes_part())
                continue;
            EXPECT_EQ(player->get_balance(), c.fatigue);
            const int32_t o = player->quick_base.value;
            const int32_t scale = MATCH_TEAM::get_quick_condition_scale(player->condition);
            const int32_t cut = static_cast<int32_t>(o * 0.85) * scale / 10000;
            const int32_t uncut = static_cast<int32_t>(o * 0.95) * scale / 10000;
            if (c.off_balance)
                EXPECT_LE(player->quick_value, cut) << c.fatigue << " " << o;
            else
                EXPECT_GE(player->quick_value, uncut) << c.fatigue << " " << o;
            ++checked;
        }
        EXPECT_GE(checked, 11) << c.fatigue;
    }
    for (size_t i = 0; i < squad.size(); ++i)
        set_fatigue(*squad[i], kept[i]);
}

// The side operations' rules: the manager's term, the condition a player's figures are
// scaled by, the defender to blame four times in five none, and the rating every player
// starts his end-of-match rating from.
TEST_F(MatchInAGame, QuickSideOperationsFollowTheirRules)
{
    const struct { int32_t ability; int32_t term; } managers[] = {{0, 0}, {19, 0}, {20, 1}, {119, 5},
                                                                  {120, 6}, {130, 7}, {200, 14}};
    for (const auto &manager : managers)
        EXPECT_EQ(MATCH_TEAM::get_quick_manager_term(manager.ability), manager.term) << manager.ability;
    // The home term: 50 at least, the gap's 25th part on top up to 150, and a name's extra.
    const struct { int32_t r, q, term; } grounds[] = {
        {8000, 7000, 140}, {5000, 5000, 50}, {5000, 6000, 50}, {7500, 9000, 75}, {6000, 3500, 150},
        {6001, 3500, 150}, {9000, 6000, 275}, {8751, 8751, 175}, {7251, 7250, 75}};
    for (const auto &g : grounds)
        EXPECT_EQ(MATCH_TEAM::get_quick_home_term(g.r, g.q), g.term) << g.r << " " << g.q;
    const struct { int32_t condition; int32_t scale; } conditions[] = {
        {10000, 10000}, {9001, 9001}, {9000, 9000}, {7000, 8000}, {5000, 7000}, {1000, 5000}, {0, 5000}};
    for (const auto &c : conditions)
        EXPECT_EQ(MATCH_TEAM::get_quick_condition_scale(c.condition), c.scale) << c.condition;

    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    std::unique_ptr<MATCH> match = prepared_quick_match(quick_fixture(sides, 0), RANDOM_SEED(9, 9));
    ASSERT_TRUE(match->is_usable());
    MATCH_TEAM &home = *match->teams[0];
    home.compute_quick_strengths();
    // The goalkeeper's share is half his form term and 10, on top of the manager's half term.
    const MATCH_PLAYER *keeper = nullptr;
    for (const MATCH_PLAYER *player : home.squad)
        if (player && player->takes_part() && player->is_goalkeeper())
            keeper = player;
    ASSERT_NE(keeper, nullptr);
    ASSERT_NE(home.manager, nullptr);
    EXPECT_EQ(keeper->quick_keeping, keeper->form_term / 2 + 10);
    EXPECT_EQ(home.quick_strengths[5],
              MATCH_TEAM::get_quick_manager_term(home.manager->current_ability) / 2 + keeper->quick_keeping);
    int32_t none = 0;
    constexpr int32_t tries = 2000;
    for (int32_t i = 0; i < tries; ++i)
        none += home.choose_quick_player(1, 2, nullptr) ? 0 : 1;
    EXPECT_GT(none, tries * 4 / 5 - 100);
    EXPECT_LT(none, tries * 4 / 5 + 100);
    // Kinds 4 and 5 have no team-mate who made the chance.
    EXPECT_EQ(home.choose_quick_player(4, 1, nullptr), nullptr);
    EXPECT_EQ(home.choose_quick_player(5, 1, nullptr), nullptr);
    MATCH_PLAYER *taker = home.choose_quick_player(2, 0, nullptr);
    ASSERT_NE(taker, nullptr);
    EXPECT_FALSE(taker->is_goalkeeper());
    EXPECT_NE(home.choose_quick_player(2, 1, taker), taker);

    // Without goals, assists or a clean sheet a player keeps 5,750 and what his figures of
    // the match bring, or falls below it by his inconsistency; a low match form adds nothing.
    for (MATCH_PLAYER *player : home.squad)
        if (player && !(player->position_flags & 0xF))
            player->form_term = 120;
    home.rate_players_quick();
    int32_t checked = 0;
    for (MATCH_PLAYER *player : home.squad) {
        if (!player || (player->position_flags & 0xF) || !player->match_stats)
            continue;
        ++checked;
        const MATCH_PLAYER_STATS &s = *player->match_stats;
        const bool striker = (player->position_flags & 0x40) && (player->position_flags & 0x700);
        const int32_t figures = 500 * s.key_passes - 10 * s.pass_attempts + 25 * s.passes_completed +
                                275 * s.key_tackles - 25 * s.tackles_attempted + 40 * s.tackles_won -
                                25 * s.crosses_attempted + 75 * s.crosses_completed + 275 * s.key_headers -
                                25 * s.headers_attempted + 40 * s.headers_won - 35 * s.fouls_made - 45 * s.offsides +
                                (striker ? 75 * s.runs_past_opponent : s.runs_past_opponent * 75 / 2);
        const int32_t rating = player->rating_points - figures;
        EXPECT_TRUE(rating == 5750 || (rating <= 5750 - 350 && rating > 5750 - 350 - 750)) << rating;
        if (player->takes_part()) {
            EXPECT_GT(s.pass_attempts + s.fouls_made, 0);
        }
    }
    EXPECT_GT(checked, 0);
}

// ---- What a match leaves its players

// Checks that every starter on the pitch at the whistle is recorded tired, at the
// condition the match ran him down to: the walk off then lifts him by twenty ticks'
// recovery (135,000) up to his condition before the match, so a man it did not lift that
// far was recorded at about what he has now less that. Answers their mean record in
// percent, 0 when there is none.
double expect_starters_recorded_as_left(const MATCH &match)
{
    int32_t sum = 0;
    int32_t count = 0;
    for (const MATCH_TEAM *side : match.teams)
        for (int32_t entry = 0; entry < 11; ++entry) {
            const MATCH_PLAYER *player = side->players[entry];
            if (!player || !player->get_person() || !player->is_on_pitch() || !player->match_stats)
                continue;
            const int32_t recorded = player->match_stats->condition;
            EXPECT_LT(recorded, player->condition / 100) << side->is_away << " " << entry;
            // The walk off's own steps cost a little too.
            if (player->condition_fine < player->condition * 100 - 10000) {
                EXPECT_NEAR(recorded, (player->condition_fine - 135000) / 10000, 1) << side->is_away << " " << entry;
            }
            sum += recorded;
            ++count;
        }
    return count > 0 ? double(sum) / count : 0;
}

TEST_F(MatchInAGame, AFullMatchRecordsItsPlayersAsTiredAsItLeftThem)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    FIXTURE fixture = quick_fixture(sides, 0);
    fixture.substitution_rule = 1;
    auto match = std::make_unique<MATCH>();
    match->setup_from_fixture(fixture, RANDOM_SEED(5, 7), false, true);
    ASSERT_TRUE(match->is_usable());
    match->prepare_kick_off(0, false);
    match->run(5, 0, 0, 0, -1);
    ASSERT_TRUE(match->state_flags & match_states::finished) << std::hex << match->state_flags;
    EXPECT_GT(expect_starters_recorded_as_left(*match), 0);
}

// Every simulated minute drains each man on the pitch by FIT x 200 - 4,250, a goalkeeper
// by FIT x 300 - 4,250, half as much again, in full while he is fresh; at the whistle the
// starters are recorded as the minutes left them.
TEST_F(MatchInAGame, TheQuickSimulationDrainsItsPlayersMinuteByMinute)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    const FIXTURE fixture = quick_fixture(sides, 0);
    std::unique_ptr<MATCH> match = prepared_quick_match(fixture, RANDOM_SEED(11, 22));
    ASSERT_TRUE(match->is_usable());
    MATCH_TEAM &home = *match->teams[0];
    const struct { int32_t fitness; int32_t keeper_change; int32_t outfield_change; } steps[] = {
        {10, -1875, -3375}, {5, -4125, -4875}, {15, 375, -1875}, {0, -6375, -6375}};
    for (const auto &step : steps) {
        std::vector<int32_t> before;
        for (MATCH_PLAYER *player : home.squad) {
            before.push_back(player ? player->condition_fine : 0);
            if (player)
                player->quick_fitness = step.fitness;
        }
        home.drain_quick_condition();
        int32_t keepers = 0;
        int32_t drained = 0;
        for (size_t i = 0; i < std::size(home.squad); ++i) {
            const MATCH_PLAYER *player = home.squad[i];
            if (!player)
                continue;
            const int32_t change = !player->takes_part()   ? 0
                                   : player->is_goalkeeper() ? step.keeper_change
                                                             : step.outfield_change;
            EXPECT_EQ(player->condition_fine - before[i], change) << step.fitness << " " << i;
            keepers += player->takes_part() && player->is_goalkeeper() ? 1 : 0;
            drained += player->takes_part() ? 1 : 0;
        }
        EXPECT_EQ(keepers, 1);
        EXPECT_EQ(drained, 11);
    }

    std::unique_ptr<MATCH> played = played_quick_match(fixture, RANDOM_SEED(11, 22));
    ASSERT_TRUE(played->state_flags & match_states::finished);
    EXPECT_GT(expect_starters_recorded_as_left(*played), 0);
}

// A quick match's player figures: drawn for the men who played, scaled by their minutes,
// and left alone for a substitute who never came on.
TEST_F(MatchInAGame, QuickFiguresCountTheMenWhoPlayed)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    std::unique_ptr<MATCH> match = prepared_quick_match(quick_fixture(sides, 0), RANDOM_SEED(4, 7));
    ASSERT_TRUE(match->is_usable());
    MATCH_TEAM &home = *match->teams[0];
    MATCH_PLAYER *outfield = nullptr;
    MATCH_PLAYER *keeper = nullptr;
    MATCH_PLAYER *bench = nullptr;
    for (MATCH_PLAYER *player : home.squad) {
        if (!player || !player->match_stats)
            continue;
        if (player->pitch_status == pitch_statuses::on_bench && !bench)
            bench = player;
        else if (player->is_on_pitch() && player->is_goalkeeper() && !keeper)
            keeper = player;
        else if (player->is_on_pitch() && !player->is_goalkeeper() && !outfield)
            outfield = player;
    }
    ASSERT_TRUE(outfield && keeper && bench);
    MATCH_PLAYER_STATS &s = *outfield->match_stats;
    const auto draws_left = [&match]() {
        RANDOM copy = match->random;
        return copy.get_number(1000000);
    };

    // The minutes: the first of his substitution, sending off, coming on (from 90, or from
    // 120 after 90) and injury; only below 90 do they scale.
    const struct
    {
        uint8_t off, sent, on, hurt;
        int32_t minutes;
    } minutes[] = {{0, 0, 0, 0, -1}, {60, 0, 0, 0, 60}, {0, 30, 0, 0, 30}, {0, 0, 70, 0, 20},
                   {0, 0, 100, 0, 20}, {0, 0, 0, 44, 44}, {75, 20, 0, 0, 75}, {0, 0, 30, 80, 60}};
    for (const auto &m : minutes) {
        s.minute_taken_off = m.off;
        s.minute_sent_off = m.sent;
        s.minute_brought_on = m.on;
        s.minute_injured = m.hurt;
        EXPECT_EQ(outfield->get_quick_minutes(), m.minutes) << int(m.off) << int(m.sent) << int(m.on);
    }
    EXPECT_FALSE(MATCH_PLAYER::scales_quick_figures(-1));
    EXPECT_FALSE(MATCH_PLAYER::scales_quick_figures(90));
    EXPECT_TRUE(MATCH_PLAYER::scales_quick_figures(89));
    s.minute_taken_off = s.minute_sent_off = s.minute_brought_on = s.minute_injured = 0;

    // The same draws with and without coming on at 60: the attempts scale by 30 / 90, with
    // a draw below 5 on top.
    const RANDOM start = match->random;
    outfield->quick_sim_passing();
    const int32_t whole = s.pass_attempts;
    EXPECT_GT(whole, 0);
    EXPECT_LE(s.passes_completed, s.pass_attempts);
    match->random = start;
    s.minute_brought_on = 60;
    outfield->quick_sim_passing();
    EXPECT_GE(s.pass_attempts, whole * 30 / 90);
    EXPECT_LT(s.pass_attempts, whole * 30 / 90 + 5);
    s.minute_brought_on = 0;

    // A substitute who never came on: nothing drawn, nothing written.
    bench->rating_points = 5750;
    const int32_t next = draws_left();
    bench->run_quick_rating_steps();
    EXPECT_EQ(draws_left(), next);
    EXPECT_EQ(bench->rating_points, 5750);
    EXPECT_EQ(bench->match_stats->pass_attempts + bench->match_stats->fouls_made, 0);

    // A keeper: no crosses, offsides or runs, and his rating kept by those steps.
    keeper->match_stats->crosses_attempted = 7;
    keeper->match_stats->offsides = 7;
    keeper->match_stats->runs_past_opponent = 7;
    keeper->rating_points = 5750;
    keeper->quick_sim_crossing();
    keeper->quick_sim_offsides();
    keeper->quick_sim_dribbles();
    EXPECT_EQ(keeper->match_stats->crosses_attempted, 7);
    EXPECT_EQ(keeper->match_stats->offsides, 7);
    EXPECT_EQ(keeper->match_stats->runs_past_opponent, 7);
    EXPECT_EQ(keeper->rating_points, 5750);

    // Crosses are added to what he had, and rated on the totals.
    s.crosses_attempted = 5;
    s.crosses_completed = 2;
    outfield->rating_points = 0;
    outfield->quick_sim_crossing();
    EXPECT_GE(s.crosses_attempted, 5);
    EXPECT_GE(s.crosses_completed, 2);
    EXPECT_LE(s.crosses_completed, s.crosses_attempted);
    EXPECT_EQ(outfield->rating_points, -25 * s.crosses_attempted + 75 * s.crosses_completed);

    // His fouls: at least one and his bookings, on his side's total too.
    s.yellow_cards = 1;
    const int32_t side_fouls = home.team_stats->fouls;
    outfield->quick_sim_fouls();
    EXPECT_GE(s.fouls_made, 2);
    EXPECT_EQ(home.team_stats->fouls, side_fouls + s.fouls_made);
    s.yellow_cards = 0;

    // Key passes count his assists twice: in the base and on top.
    s.assists = 3;
    outfield->quick_sim_passing();
    EXPECT_GE(s.key_passes, 3);
    s.assists = 0;

    // The heading table dips at 11: a man of no position heads as often as the entry says.
    const uint16_t flags = outfield->position_flags;
    const uint16_t alt = outfield->alt_position_flags;
    outfield->position_flags = outfield->alt_position_flags = 0;
    int32_t headers[2];
    for (const int32_t value : {10, 11}) {
        outfield->match_heading = value;
        outfield->quick_sim_heading();
        headers[value - 10] = s.headers_attempted;
    }
    EXPECT_EQ(headers[0], 3);
    EXPECT_EQ(headers[1], 2);

    // A defender's offsides and runs are written one time in eight, else left as they were.
    outfield->position_flags = 0x204;
    int32_t written = 0;
    constexpr int32_t tries = 800;
    for (int32_t i = 0; i < tries; ++i) {
        s.offsides = 200;
        s.runs_past_opponent = 200;
        outfield->rating_points = 0;
        outfield->quick_sim_offsides();
        outfield->quick_sim_dribbles();
        const bool wrote_offsides = s.offsides != 200;
        const bool wrote_runs = s.runs_past_opponent != 200;
        written += wrote_offsides + wrote_runs;
        if (!wrote_offsides && !wrote_runs) {
            EXPECT_EQ(outfield->rating_points, 0);
        }
    }
    EXPECT_GT(written, 2 * tries / 8 - 60);
    EXPECT_LT(written, 2 * tries / 8 + 60);
    outfield->position_flags = flags;
    outfield->alt_position_flags = alt;
}

} // namespace

namespace {

// The line without its closing seconds.
std::string without_time(const std::string &line)
{
    return line.substr(0, line.rfind(','));
}

// A match played in full from its seed gets going: the kick-off is taken, the ball comes
// into play and the players decide on it, passing it about.
TEST_F(MatchInAGame, AFullMatchTakesItsKickOffAndPlaysOn)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    FIXTURE fixture;
    fixture.home_team = sides[0];
    fixture.away_team = sides[1];
    fixture.venue = sides[0]->get_stadium();
    fixture.date = get_database()->get_current_date();
    auto match = std::make_unique<MATCH>(true);
    match->setup_from_fixture(fixture, RANDOM_SEED(5, 6), false, true);
    ASSERT_TRUE(match->is_usable());
    match->prepare_kick_off(0, false);

    // Before the kick-off nobody has played the ball; within a few seconds the kick-off
    // pass is played and the ball is in play.
    ASSERT_EQ(match->last_passer, nullptr);
    int32_t ticks = 0;
    while (!(match->last_passer && (match->state_flags & match_states::ball_in_play)) && ticks < 200)
        ticks += match->run(run_modes::one_tick, 0, 0, 0, -1);
    ASSERT_TRUE(match->state_flags & match_states::ball_in_play) << std::hex << match->state_flags;
    EXPECT_GT(ticks, 8);
    EXPECT_EQ(match->last_restart_kind, MATCH::kick_off_restart);
    EXPECT_EQ(match->last_kick_code, ME_KICK_OFF_PASS);
    EXPECT_EQ(match->restart_counter, 0);
    EXPECT_NE(match->last_passer, nullptr);
    EXPECT_FALSE(match->state_flags & match_phases::kick_off);

    // Ten minutes on, both sides have tried passes of their own choosing.
    match->run(run_modes::run_through, 0, 0, 0, 10 * 320);
    for (const MATCH_TEAM *side : match->teams) {
        ASSERT_NE(side->team_stats, nullptr);
        EXPECT_GT(side->team_stats->passes_attempted, 0) << side->is_away;
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchInAGame, AFixturePlayedInFullFromASeedReplays)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    MATCH_PLAY_REQUEST request;
    request.home_id = sides[0]->get_unique_id();
    request.away_id = sides[1]->get_unique_id();
    request.seed_a = 5;
    request.seed_b = 7;
    request.repeat = 2;
    std::vector<std::string> lines;
    std::string failure;
    ASSERT_TRUE(play_full_match(request, lines, failure)) << failure;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(without_time(lines[0]), without_time(lines[1]));
    EXPECT_EQ(lines[0].rfind("match ", 0), 0u) << lines[0];

    // Another seed draws other stoppage times: the match ends at another tick.
    request.seed_b = 8;
    request.repeat = 1;
    std::vector<std::string> other;
    ASSERT_TRUE(play_full_match(request, other, failure)) << failure;
    EXPECT_NE(without_time(other[0]), without_time(lines[0]));

    request.away_id = request.home_id;
    EXPECT_FALSE(play_full_match(request, other, failure));
    EXPECT_NE(failure.find("no two teams"), std::string::npos);
}

// With the summary each play takes the next seed and adds its figures; the means close
// the list, and the whole list comes again from the same request.
TEST_F(MatchInAGame, ASummaryOfFullMatchesGivesEachPlaysFiguresAndTheirMeans)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    MATCH_PLAY_REQUEST request;
    request.home_id = sides[0]->get_unique_id();
    request.away_id = sides[1]->get_unique_id();
    request.seed_a = 5;
    request.seed_b = 7;
    request.repeat = 2;
    request.summary = true;
    std::vector<std::string> lines[2];
    std::string failure;
    for (std::vector<std::string> &list : lines) {
        ASSERT_TRUE(play_full_match(request, list, failure)) << failure;
        ASSERT_EQ(list.size(), 5u);
    }
    for (size_t i = 0; i < lines[0].size(); ++i)
        EXPECT_EQ(i % 2 == 0 && i < 4 ? without_time(lines[0][i]) : lines[0][i],
                  i % 2 == 0 && i < 4 ? without_time(lines[1][i]) : lines[1][i])
            << i;
    EXPECT_EQ(lines[0][1].rfind("summary 5,7: goals ", 0), 0u) << lines[0][1];
    EXPECT_EQ(lines[0][3].rfind("summary 5,8: goals ", 0), 0u) << lines[0][3];

    // Each play is the match its seed gives alone.
    MATCH_PLAY_REQUEST alone = request;
    alone.summary = false;
    alone.repeat = 1;
    for (const uint32_t b : {7u, 8u}) {
        alone.seed_b = b;
        std::vector<std::string> single;
        ASSERT_TRUE(play_full_match(alone, single, failure)) << failure;
        ASSERT_EQ(single.size(), 1u);
        EXPECT_EQ(without_time(single[0]), without_time(lines[0][2 * (b - 7)])) << b;
    }

    // The means add up the two plays' figures.
    int goals[2][2] = {}, fouls[2][2] = {};
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(std::sscanf(lines[0][2 * i + 1].c_str(), "summary %*u,%*u: goals %d-%d, shots %*d-%*d, on target "
                                                           "%*d-%*d, fouls %d-%d",
                              &goals[i][0], &goals[i][1], &fouls[i][0], &fouls[i][1]),
                  4)
            << lines[0][2 * i + 1];
    float mean_goals = -1, mean_fouls = -1;
    ASSERT_EQ(std::sscanf(lines[0][4].c_str(), "means of 2 matches: goals %f, shots a side %*f (%*f%% on target), "
                                               "fouls %f",
                          &mean_goals, &mean_fouls),
              2)
        << lines[0][4];
    EXPECT_FLOAT_EQ(mean_goals, (goals[0][0] + goals[0][1] + goals[1][0] + goals[1][1]) / 2.0f);
    EXPECT_FLOAT_EQ(mean_fouls, (fouls[0][0] + fouls[0][1] + fouls[1][0] + fouls[1][1]) / 2.0f);
    EXPECT_NE(lines[0][4].find("home wins "), std::string::npos) << lines[0][4];

    // Each side's passes close a play's line, and their mean a side closes the means.
    int passes[2][2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::string &line = lines[0][2 * i + 1];
        const size_t at = line.find(", passes ");
        ASSERT_NE(at, std::string::npos) << line;
        ASSERT_EQ(std::sscanf(line.c_str() + at, ", passes %d-%d (completed %*d-%*d)", &passes[i][0], &passes[i][1]), 2)
            << line;
    }
    EXPECT_GT(passes[0][0] + passes[0][1], 0);
    const size_t at = lines[0][4].find("; passes a side ");
    ASSERT_NE(at, std::string::npos) << lines[0][4];
    float mean_passes = -1;
    ASSERT_EQ(std::sscanf(lines[0][4].c_str() + at, "; passes a side %f", &mean_passes), 1) << lines[0][4];
    EXPECT_FLOAT_EQ(mean_passes, (passes[0][0] + passes[0][1] + passes[1][0] + passes[1][1]) / 4.0f);
}

TEST_F(MatchInAGame, AMatchKeptBeforeKickOffReplaysToTheSameLine)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    const std::filesystem::path matches = std::filesystem::path(FOLDER(FOLDER::program_folder).get_path()) / "matches";
    std::filesystem::remove_all(matches);
    MATCH_PLAY_REQUEST request;
    request.home_id = sides[0]->get_unique_id();
    request.away_id = sides[1]->get_unique_id();
    request.seed_a = 31;
    request.seed_b = 47;
    std::vector<std::string> lines;
    std::string failure;
    ASSERT_TRUE(play_full_match(request, lines, failure)) << failure;
    std::vector<std::string> kept;
    for (const auto &entry : std::filesystem::directory_iterator(matches))
        kept.push_back(entry.path().filename().string());
    ASSERT_EQ(kept.size(), 1u);

    for (const std::string &name : {kept[0], kept[0].substr(0, kept[0].size() - 4)}) {
        std::vector<std::string> replayed;
        ASSERT_TRUE(replay_match_file(name, replayed, failure)) << failure;
        ASSERT_EQ(replayed.size(), 1u);
        EXPECT_EQ(without_time(replayed[0]), without_time(lines[0])) << name;
    }
    for (const char *name : {"missing", "../matches/x", "a name longer than the 26 kept"}) {
        std::vector<std::string> none;
        EXPECT_FALSE(replay_match_file(name, none, failure)) << name;
        EXPECT_TRUE(none.empty());
        EXPECT_NE(failure.find("no match could be read"), std::string::npos) << failure;
    }
}

// A kept match replays as it played on its own day however the game has gone on: after
// thirty days, and with the store's ratings far from where they stood, which every
// player's motivation measures his form by. A file of the version before the match kept
// its rating norm still reads and plays the same match.
TEST_F(MatchInAGame, AKeptMatchReplaysAfterTheGameHasPlayedOnAsOnItsOwnDay)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    const std::filesystem::path matches =
        std::filesystem::path(FOLDER(FOLDER::program_folder).get_path()) / "matches";
    std::filesystem::remove_all(matches);
    MATCH_PLAY_REQUEST request;
    request.home_id = sides[0]->get_unique_id();
    request.away_id = sides[1]->get_unique_id();
    request.seed_a = 53;
    request.seed_b = 59;
    std::vector<std::string> lines;
    std::string failure;
    ASSERT_TRUE(play_full_match(request, lines, failure)) << failure;
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> kept;
    for (const auto &entry : std::filesystem::directory_iterator(matches))
        kept.push_back(entry.path().stem().string());
    ASSERT_EQ(kept.size(), 1u);

    // The same match in a file of version 105, as the program wrote them before.
    {
        MATCH match;
        ASSERT_TRUE(match.read_snapshot(FILE_NAME(kept[0].c_str())));
        FOLDER folder(FOLDER::program_folder);
        ASSERT_TRUE(folder.enter_subfolder("matches"));
        FILE_STREAM older;
        ASSERT_TRUE(
            older.open(folder, FILE_NAME("older"), FILE_TYPE(".pkm"), FILE_STREAM::write_binary, 105, 0));
        ASSERT_TRUE(match.pack(older));
        older.close();
    }
    std::vector<std::string> replayed;
    ASSERT_TRUE(replay_match_file("older", replayed, failure)) << failure;
    ASSERT_EQ(replayed.size(), 1u);
    EXPECT_EQ(without_time(replayed[0]), without_time(lines[0]));

    PLAYER_STATS_MANAGER *ratings = get_player_stats_manager();
    ASSERT_NE(ratings, nullptr);
    ASSERT_TRUE(driver->continue_days(30)) << driver->get_failure();
    const int32_t kept_sum = ratings->full_rating_sum;
    const int32_t kept_count = ratings->full_rating_count;
    const int32_t kept_quick_sum = ratings->quick_rating_sum;
    const int32_t kept_quick_count = ratings->quick_rating_count;
    ratings->full_rating_sum = ratings->quick_rating_sum = 9000;
    ratings->full_rating_count = ratings->quick_rating_count = 1000;
    replayed.clear();
    const bool read = replay_match_file(kept[0], replayed, failure);
    ratings->full_rating_sum = kept_sum;
    ratings->full_rating_count = kept_count;
    ratings->quick_rating_sum = kept_quick_sum;
    ratings->quick_rating_count = kept_quick_count;
    ASSERT_TRUE(read) << failure;
    ASSERT_EQ(replayed.size(), 1u);
    EXPECT_EQ(without_time(replayed[0]), without_time(lines[0]));
}

// A level fixture played in full to a shoot-out: its roles, takers and kickers replay, the
// same state checksum and statistics bytes every time.
TEST_F(MatchInAGame, AFullMatchDecidedOnPenaltiesReplaysFromItsSeed)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    MATCH_PLAY_REQUEST request;
    request.home_id = sides[0]->get_unique_id();
    request.away_id = sides[1]->get_unique_id();
    request.seed_a = 5;
    request.seed_b = 6;
    // Penalties straight after normal time, so that a level match comes among the first
    // few seeds.
    request.rules = match_rules::shoot_out_when_level;
    request.repeat = 1;
    std::vector<std::string> lines;
    std::string failure;
    int home = 0, away = 0, home_kicks = -1, away_kicks = -1;
    // The first of a few seeds whose match ends level after normal time.
    for (;; ++request.seed_b) {
        ASSERT_LT(request.seed_b, 60u) << "no level match";
        lines.clear();
        // A match called off (the weather may do it) is no tie.
        if (!play_full_match(request, lines, failure))
            continue;
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(std::sscanf(lines[0].c_str(), "match %d-%d (outcomes %*d %*d, shoot-out %d-%d)", &home, &away,
                              &home_kicks, &away_kicks),
                  4)
            << lines[0];
        if (home == away)
            break;
    }
    request.repeat = 2;
    lines.clear();
    ASSERT_TRUE(play_full_match(request, lines, failure)) << failure;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(without_time(lines[0]), without_time(lines[1]));
    EXPECT_NE(home_kicks, away_kicks) << lines[0];
    EXPECT_GE(std::min(home_kicks, away_kicks), 0) << lines[0];
}
} // namespace

namespace {

// What a played match leaves: its tick, checksum, statistics bytes and stream bytes.
struct PLAYED
{
    int32_t now = 0;
    int32_t checksum = 0;
    std::vector<uint8_t> stats;
    std::vector<uint8_t> stream;
};

PLAYED played(const MATCH &match)
{
    PLAYED out;
    out.now = match.now;
    out.checksum = static_cast<int32_t>(match.state_checksum);
    MESSAGE stats(0);
    MESSAGE stream(0);
    if (match.stats && match.stats->pack(stats))
        out.stats.assign(stats.get_body(), stats.get_body() + stats.get_length());
    if (match.pack(stream))
        out.stream.assign(stream.get_body(), stream.get_body() + stream.get_length());
    return out;
}

} // namespace

// The match day plays its fixtures side by side, a batch of ticks of one between those of
// another however the main loop's passes fall: each plays as it does alone.
TEST_F(MatchInAGame, MatchesPlayedSideBySideEachPlayAsAlone)
{
    const std::vector<TEAM *> sides = sides_with_squads();
    ASSERT_GE(sides.size(), 2u);
    // The two clubs meet twice, once at each ground.
    FIXTURE fixtures[2];
    for (int32_t i = 0; i < 2; ++i) {
        fixtures[i].home_team = sides[i];
        fixtures[i].away_team = sides[1 - i];
        fixtures[i].venue = sides[i]->get_stadium();
        fixtures[i].date = get_database()->get_current_date();
        fixtures[i].substitution_rule = 1;
    }
    const RANDOM_SEED seeds[2] = {RANDOM_SEED(5, 6), RANDOM_SEED(9, 11)};
    const auto make = [&](int32_t i) {
        auto match = std::make_unique<MATCH>(true);
        match->setup_from_fixture(fixtures[i], seeds[i], false, true);
        // The watched match is played from its packed form, with its commentary.
        if (i == 0) {
            MESSAGE packed(0);
            EXPECT_TRUE(match->pack(packed));
            match = std::make_unique<MATCH>();
            packed.seek(0);
            EXPECT_TRUE(match->unpack(packed));
        }
        match->prepare_kick_off(0, i == 0);
        return match;
    };
    const int32_t stop = 46 * 320;
    PLAYED alone[2];
    for (int32_t i = 0; i < 2; ++i) {
        std::unique_ptr<MATCH> match = make(i);
        ASSERT_TRUE(match->started);
        match->run(run_modes::run_through, 0, 0, 0, stop);
        alone[i] = played(*match);
        ASSERT_FALSE(alone[i].stream.empty());
    }
    EXPECT_NE(alone[0].stream, alone[1].stream);

    // Batches of ticks for each, in turn: the second begins at once or later.
    struct PATTERN
    {
        int32_t first_batch, second_batch, second_starts, first_mode;
    } patterns[] = {{50, 50, 0, run_modes::run_through},
                    {50, 7, 0, run_modes::run_through},
                    {1, 50, 300, run_modes::one_tick},
                    {320, 13, 2000, run_modes::forty_ticks}};
    for (const PATTERN &pattern : patterns) {
        std::unique_ptr<MATCH> match[2];
        match[0] = make(0);
        const int32_t batch[2] = {pattern.first_batch, pattern.second_batch};
        for (int32_t rounds = 0; rounds < 100000; ++rounds) {
            if (!match[1] && match[0]->now >= pattern.second_starts)
                match[1] = make(1);
            bool more = false;
            for (int32_t i = 0; i < 2; ++i) {
                if (!match[i] || match[i]->now >= stop)
                    continue;
                if (i == 0 && pattern.first_mode != run_modes::run_through)
                    for (int32_t k = 0; k < batch[0] && match[0]->now < stop; ++k)
                        match[0]->run(pattern.first_mode, 0, 0, 0, pattern.first_mode == run_modes::one_tick ? 0 : stop);
                else
                    match[i]->run(run_modes::run_through, 0, 0, 0, std::min(stop, match[i]->now + batch[i]));
                more = true;
            }
            if (!more)
                break;
        }
        for (int32_t i = 0; i < 2; ++i) {
            ASSERT_TRUE(match[i]);
            const PLAYED side_by_side = played(*match[i]);
            EXPECT_EQ(side_by_side.now, alone[i].now) << i << " " << pattern.first_batch;
            EXPECT_EQ(side_by_side.checksum, alone[i].checksum) << i << " " << pattern.first_batch;
            EXPECT_EQ(side_by_side.stats, alone[i].stats) << i << " " << pattern.first_batch;
            EXPECT_EQ(side_by_side.stream, alone[i].stream) << i << " " << pattern.first_batch;
        }
    }
}

// A match is built whenever a viewer or a session wants a copy: building one takes no pair
// from the game's run of fresh pairs, so the draws made after it stay those of the day.
TEST_F(MatchInAGame, BuildingAMatchTakesNoFreshPairFromTheGame)
{
    const RANDOM_SEED_SOURCE game_source = get_random_seed_source();
    ASSERT_NE(game_source, nullptr);
    int32_t taken = 0;
    set_random_seed_source(
        [](void *context, RANDOM_SEED &pair) {
            ++*static_cast<int32_t *>(context);
            pair = RANDOM_SEED(1, 2);
            return true;
        },
        &taken);
    {
        const MATCH plain;
        const auto kept = std::make_unique<MATCH>(true);
        EXPECT_EQ(taken, 0);
        const RANDOM fresh;
        EXPECT_EQ(taken, 1) << "the source is asked by a fresh generator";
    }
    set_random_seed_source(game_source, get_game());
}
