// The touchline manager's briefing of markers and set-piece roles, the choice of a
// restart's taker and the shoot-out's order of kickers, on a played match of two club
// sides.
#include "match/match.h"

#include "match_world.h"

#include "database/persons/person.h"
#include "match/manager_sort_orders.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/player_tactics.h"
#include "match/tactic_roles.h"
#include "match/tactics.h"
#include "match/team_tactics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr uint64_t bit(int32_t number)
{
    return uint64_t(1) << number;
}

// The next draw of both generators agrees once the copy has made the draws given.
void expect_draws(RANDOM before, RANDOM after, const std::vector<int32_t> &ranges, const char *what)
{
    for (const int32_t range : ranges)
        before.get_number(range);
    EXPECT_EQ(before.get_number(1 << 30), after.get_number(1 << 30)) << what;
}

std::vector<MATCH_PLAYER *> outfield_of(const MATCH_TEAM &side)
{
    std::vector<MATCH_PLAYER *> found;
    for (MATCH_PLAYER *player : side.squad)
        if (player && player->is_on_pitch() && !player->is_goalkeeper())
            found.push_back(player);
    return found;
}

std::vector<MATCH_PLAYER *> sorted(std::vector<MATCH_PLAYER *> players, PLAYER_ORDER order)
{
    sort_players(players.data(), static_cast<int32_t>(players.size()), order);
    return players;
}

int32_t count_with(const std::vector<MATCH_PLAYER *> &players, int32_t number)
{
    return static_cast<int32_t>(std::count_if(players.begin(), players.end(), [number](const MATCH_PLAYER *p) {
        return (p->set_piece_instructions & bit(number)) != 0;
    }));
}

class MatchSetPieces : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        world = std::make_unique<MATCH_WORLD>();
        grounds[0] = world->add_ground(world->cities[0], 185);
        grounds[1] = world->add_ground(world->cities[1], 186);
        sides[0] = world->add_club_side(world->nations[0], grounds[0], 20);
        sides[1] = world->add_club_side(world->nations[0], grounds[1], 20);
    }

    static void TearDownTestSuite() { world.reset(); }

    void SetUp() override
    {
        FIXTURE fixture = MATCH_WORLD::make_fixture(world->league, sides[0], sides[1], grounds[0]);
        match = std::make_unique<MATCH>();
        match->setup_from_fixture(fixture, RANDOM_SEED(21, 22), false, true);
        match->prepare_kick_off(0, false);
        ASSERT_TRUE(match->is_usable());
        // The second half of normal time, twenty minutes to play.
        match->state_flags = match_states::normal_time | match_states::second_half | match_states::timed_play;
        match->now = match->clock = 20000;
        match->period_end_tick = match->now + 20 * 320;
        home = match->teams[0];
        away = match->teams[1];
        // Distinct values for every order the briefing sorts by.
        for (MATCH_TEAM *side : match->teams)
            for (int32_t i = 0; i < MATCH_TEAM::player_slots; ++i)
                if (MATCH_PLAYER *p = side->squad[i]) {
                    p->match_jumping = 1 + (i * 7) % 19;
                    p->match_heading = 1 + (i * 5) % 17;
                    p->match_bravery = 1 + (i * 3) % 20;
                    p->match_anticipation = 1 + (i * 11) % 20;
                    p->acceleration = 1 + (i * 13) % 20;
                    p->match_long_shots = 1 + (i * 9) % 20;
                    p->match_crossing = 1 + (i * 4) % 20;
                }
    }

    // A player's tactic slot with the roles given, each in place of its group.
    void set_slot_roles(MATCH_PLAYER &player, std::initializer_list<int32_t> numbers)
    {
        TACTICS &tactics = *home->manager->get_tactics();
        PLAYER_TACTICS slot;
        tactics.get_player_tactics(player.formation_slot, slot);
        const struct
        {
            int32_t first, last;
        } groups[] = {{0, 6}, {7, 14}, {15, 23}, {24, 35}, {36, 42}, {43, 49}};
        for (const int32_t number : numbers)
            for (const auto &group : groups)
                if (number >= group.first && number <= group.last) {
                    for (int32_t b = group.first; b <= group.last; ++b)
                        slot.set_piece_instructions &= ~bit(b);
                    slot.set_piece_instructions |= bit(number);
                }
        tactics.set_player_tactics(player.formation_slot, slot);
    }

    // A restart of the kind for the side (the home side unless named) at the spot.
    void restart(int32_t kind, int32_t at_x, int32_t at_y, MATCH_TEAM *side = nullptr)
    {
        match->restart_kind = kind;
        match->restart_side = match->possession_side = side ? side : home;
        match->restart_x = at_x;
        match->restart_y = at_y;
    }

    // The x of a spot on the side's left, seen from where it attacks.
    int32_t left_x(const MATCH_TEAM *side = nullptr) const
    {
        return (side ? side : home)->defends_low_end() ? 20 : match->stadium->width - 20;
    }

    static std::unique_ptr<MATCH_WORLD> world;
    static STADIUM *grounds[2];
    static TEAM *sides[2];
    std::unique_ptr<MATCH> match;
    MATCH_TEAM *home = nullptr;
    MATCH_TEAM *away = nullptr;
};

std::unique_ptr<MATCH_WORLD> MatchSetPieces::world;
STADIUM *MatchSetPieces::grounds[2] = {};
TEAM *MatchSetPieces::sides[2] = {};

TEST_F(MatchSetPieces, DefendingCornersLeaveForwardAsManyAsTheScoreAndClockCall)
{
    const struct
    {
        uint8_t attack, defend;
        int8_t own_goals, other_goals;
        int32_t minutes_left, forward, back;
    } cases[] = {
        {0, 0, 0, 0, 20, 1, 2}, // level
        {1, 0, 0, 1, 0, 3, 0},  // chasing, behind with no time left
        {1, 0, 0, 1, 3, 2, 1},  // chasing and behind
        {1, 0, 1, 1, 3, 2, 2},  // chasing, level late on
        {0, 1, 1, 0, 20, 0, 4}, // holding a lead
        {0, 1, 1, 1, 20, 1, 3}, // holding a draw
        {0, 0, 1, 0, 20, 1, 3}, // ahead, attacking bias above 8
    };
    for (const auto &c : cases) {
        SetUp();
        MATCH_MANAGER &manager = *home->manager;
        manager.attack_flag = c.attack;
        manager.defend_flag = c.defend;
        manager.attacking_bias = 10;
        home->goals = c.own_goals;
        away->goals = c.other_goals;
        match->period_end_tick = match->now + c.minutes_left * 320;
        manager.setup_markers();

        const std::vector<MATCH_PLAYER *> outfield = outfield_of(*home);
        ASSERT_EQ(outfield.size(), 10u);
        const int32_t F = c.forward;
        EXPECT_EQ(count_with(outfield, 18), 8 - F) << c.forward << c.back;
        EXPECT_EQ(count_with(outfield, 20), 1);
        EXPECT_EQ(count_with(outfield, 19), 1);
        EXPECT_EQ(count_with(outfield, 17), F);
        EXPECT_EQ(count_with(outfield, 2), F);
        EXPECT_EQ(manager.set_piece_counts[set_piece_count::corner_forward], F);
        EXPECT_EQ(manager.set_piece_counts[set_piece_count::free_kick_forward], F);
        EXPECT_EQ(manager.set_piece_counts[set_piece_count::corner_back], c.back);
        EXPECT_EQ(manager.set_piece_counts[set_piece_count::free_kick_back], c.back);
        // The ones left forward are the last in the set-piece order.
        const std::vector<MATCH_PLAYER *> order = sorted(outfield, compare_attacking_set_piece);
        for (size_t l = 0; l < order.size(); ++l)
            EXPECT_EQ((order[l]->set_piece_instructions & bit(17)) != 0, int32_t(l) >= 10 - F) << l;
    }
}

TEST_F(MatchSetPieces, TheWallIsTheFirstFiveInWallOrderAndKeepsItsCornerRoles)
{
    home->manager->setup_markers();
    const std::vector<MATCH_PLAYER *> wall = sorted(outfield_of(*home), compare_wall);
    for (size_t i = 0; i < wall.size(); ++i) {
        const MATCH_PLAYER &p = *wall[i];
        const bool in_wall = i < 5;
        EXPECT_EQ((p.set_piece_instructions & bit(4)) != 0, in_wall) << i;
        EXPECT_EQ(p.wall_rank, in_wall ? int32_t(i) : -1) << i;
        // No default is left in the defending groups; each man has one corner role, and
        // marking or staying forward at free kicks beside what he had there before.
        EXPECT_FALSE(p.set_piece_instructions & (bit(0) | bit(15))) << i;
        EXPECT_EQ(std::popcount(p.set_piece_instructions & 0x1E0000u), 1) << i;
        EXPECT_GE(std::popcount(p.set_piece_instructions & 0xCu), 1) << i;
    }
    // The goalkeeper keeps the defaults and no order.
    MATCH_PLAYER *keeper = home->get_goalkeeper();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->set_piece_instructions, 0x81001008081ull);
    EXPECT_EQ(keeper->wall_rank, -1);
}

TEST_F(MatchSetPieces, ThrowInsComeShortOnlyBeyondEightOnThePitch)
{
    const struct
    {
        int32_t sent_off, come_short;
    } cases[] = {{0, 3}, {2, 1}, {3, 0}, {4, 0}};
    for (const auto &c : cases) {
        SetUp();
        std::vector<MATCH_PLAYER *> outfield = outfield_of(*home);
        for (int32_t i = 0; i < c.sent_off; ++i)
            outfield[size_t(i)]->pitch_status = pitch_statuses::sent_off;
        home->manager->setup_markers();
        outfield = outfield_of(*home);
        for (const int32_t offset : {0, 7}) {
            EXPECT_EQ(count_with(outfield, 42 + offset), 1) << c.sent_off;
            EXPECT_EQ(count_with(outfield, 38 + offset), c.come_short) << c.sent_off;
            EXPECT_EQ(count_with(outfield, 37 + offset), std::min<int32_t>(5, int32_t(outfield.size()) - 1 -
                                                                                   c.come_short))
                << c.sent_off;
        }
        // The left throw's short men are numbered from 1; with none short nobody is.
        std::vector<int32_t> ranks;
        for (const MATCH_PLAYER *p : outfield)
            if (p->throw_left_come_short_rank != -1)
                ranks.push_back(p->throw_left_come_short_rank);
        std::sort(ranks.begin(), ranks.end());
        for (size_t i = 0; i < ranks.size(); ++i)
            EXPECT_EQ(ranks[i], int32_t(i) + 1);
        EXPECT_EQ(int32_t(ranks.size()), c.come_short);
    }
}

TEST_F(MatchSetPieces, AttackingSetPiecesKeepFiveBackAndDrawTheRestsRolesInOrder)
{
    MATCH_MANAGER &manager = *home->manager;
    const std::vector<MATCH_PLAYER *> outfield = outfield_of(*home);
    const std::vector<MATCH_PLAYER *> backs = sorted(outfield, compare_corner_stay_back);
    const std::vector<MATCH_PLAYER *> rest =
        sorted(std::vector<MATCH_PLAYER *>(backs.begin() + 5, backs.end()), compare_attacking_set_piece);
    ASSERT_EQ(rest.size(), 5u);

    // Replays the draws: four distinct corner roles, then the fifth man's chances.
    RANDOM replay = match->random;
    bool given[5] = {};
    std::vector<int32_t> roles;
    for (int32_t k = 0; k < 4; ++k) {
        int32_t d = replay.get_number(5);
        while (given[d])
            d = replay.get_number(5);
        given[d] = true;
        roles.push_back(28 + d);
    }
    const MATCH_PLAYER &fifth = *rest[4];
    int32_t fifth_role = 24;
    if (replay.get_number(100) < fifth.match_long_shots)
        fifth_role = 34;
    else if (replay.get_number(100) < fifth.match_crossing)
        fifth_role = 35;
    else if (replay.get_number(20) < manager.attacking_bias)
        fifth_role = 27;

    manager.setup_markers();
    EXPECT_EQ(replay.get_number(1 << 30), match->random.get_number(1 << 30)) << "the briefing's draws";
    for (size_t i = 0; i < 5; ++i) {
        const MATCH_PLAYER &p = *backs[i];
        EXPECT_EQ(p.set_piece_instructions & (bit(7) | bit(9) | bit(10)), bit(9)) << i;
        EXPECT_EQ(p.set_piece_instructions & 0xFFF000000ull, bit(26)) << i;
        EXPECT_EQ(p.corner_stay_back_rank, int32_t(i) + 1);
        EXPECT_EQ(p.free_kick_stay_back_rank, int32_t(i) + 1);
        EXPECT_EQ(p.throw_right_stay_back_rank, int32_t(i) + 1);
    }
    for (size_t k = 0; k < 5; ++k) {
        const MATCH_PLAYER &p = *rest[k];
        EXPECT_EQ(p.set_piece_instructions & (bit(7) | bit(9) | bit(10)), bit(10)) << k;
        EXPECT_EQ(p.set_piece_instructions & 0xFFF000000ull, bit(k < 4 ? roles[k] : fifth_role)) << k;
        EXPECT_EQ(p.corner_stay_back_rank, -1);
    }
}

TEST_F(MatchSetPieces, MarkingPairsGoByStrengthInTheAirAndAComputerSetsTheTeamInstructions)
{
    home->manager->setup_markers();
    std::vector<MATCH_PLAYER *> own = sorted(outfield_of(*home), compare_aerial);
    const std::vector<MATCH_PLAYER *> theirs = sorted(outfield_of(*away), compare_aerial);
    ASSERT_EQ(own.size(), theirs.size());
    for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(own[i]->set_piece_mark, theirs[i]);
        EXPECT_EQ(theirs[i]->set_piece_marker, own[i]);
    }
    // One of the home side is sent off: the pairs are made again, and the opponent left
    // over is marked by nobody, not by the man who marks another now.
    own[3]->pitch_status = pitch_statuses::sent_off;
    home->manager->setup_markers();
    own = sorted(outfield_of(*home), compare_aerial);
    for (size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(theirs[i]->set_piece_marker, own[i]);
    EXPECT_EQ(theirs.back()->set_piece_marker, nullptr);

    // The staff values of the stand-in are 1, 2, 3, ...: byte 3 is 4 (short passing),
    // byte 7 is 8 (zonal), byte 10 is 11 (closing down in their own half).
    TEAM_TACTICS words;
    home->manager->get_tactics()->get_team_tactics(words);
    ASSERT_EQ(home->manager->get_staff_attribute(7), 8);
    EXPECT_TRUE(words.instructions & (1u << 1));
    EXPECT_TRUE(words.instructions & (1u << 26));
    EXPECT_TRUE(words.instructions & (1u << 13));
    EXPECT_TRUE(words.instructions & (1u << 9));
    EXPECT_EQ(home->manager->team_instructions, words.instructions);
    for (const MATCH_PLAYER *p : own)
        EXPECT_EQ(p->team_instructions, words.instructions);
}

TEST_F(MatchSetPieces, AHumansSideHasItsRolesCountedOnlyAndAQuickMatchIsNotBriefed)
{
    MATCH_MANAGER &manager = *home->manager;
    manager.control_flags = manager_controls::human;
    const std::vector<MATCH_PLAYER *> outfield = outfield_of(*home);
    for (MATCH_PLAYER *p : home->squad)
        if (p && p->is_on_pitch())
            set_slot_roles(*p, {0, 7, 15, 24, 36, 43});
    MATCH_PLAYER &a = *outfield[1];
    MATCH_PLAYER &b = *outfield[2];
    MATCH_PLAYER &c = *outfield[3];
    set_slot_roles(a, {26, 17, 4});
    set_slot_roles(b, {26, 4, 38});
    set_slot_roles(c, {25, 17, 37, 2});
    TEAM_TACTICS before_words;
    manager.get_tactics()->get_team_tactics(before_words);
    const RANDOM before = match->random;
    manager.setup_markers();
    expect_draws(before, match->random, {}, "a human's side is counted without draws");

    // The Stay Back man goes ahead of the two If Needed before him.
    EXPECT_EQ(c.corner_stay_back_rank, 1);
    EXPECT_EQ(b.corner_stay_back_rank, 2);
    EXPECT_EQ(a.corner_stay_back_rank, 3);
    EXPECT_EQ(manager.set_piece_counts[set_piece_count::corner_back], 3);
    EXPECT_EQ(manager.set_piece_counts[set_piece_count::corner_forward], 2);
    EXPECT_EQ(manager.set_piece_counts[set_piece_count::free_kick_forward], 1);
    EXPECT_EQ(manager.set_piece_counts[set_piece_count::left_throw_back], 1);
    EXPECT_EQ(manager.set_piece_counts[set_piece_count::free_kick_back], 0);
    EXPECT_EQ(a.wall_rank, 1);
    EXPECT_EQ(b.wall_rank, 2);
    EXPECT_EQ(c.wall_rank, -1);
    EXPECT_EQ(b.throw_left_come_short_rank, 1);
    EXPECT_EQ(c.throw_left_stay_back_rank, 1);
    EXPECT_EQ(manager.set_piece_figures[set_piece_figure::pressure], 0);
    // The players took up their slots again: their words are the tactic's.
    PLAYER_TACTICS slot;
    manager.get_tactics()->get_player_tactics(c.formation_slot, slot);
    EXPECT_EQ(c.set_piece_instructions, slot.set_piece_instructions);
    EXPECT_EQ(uint64_t(c.instructions) | uint64_t(c.instructions2) << 32, slot.instructions);
    TEAM_TACTICS after_words;
    manager.get_tactics()->get_team_tactics(after_words);
    EXPECT_EQ(after_words, before_words);

    // A quick match changes nothing and draws nothing.
    SetUp();
    match->quick_simulation = 1;
    std::vector<uint64_t> words;
    for (const MATCH_PLAYER *p : outfield_of(*home))
        words.push_back(p->set_piece_instructions ^ p->instructions ^ uint64_t(p->wall_rank));
    const RANDOM quick_before = match->random;
    home->manager->setup_markers();
    expect_draws(quick_before, match->random, {}, "quick");
    std::vector<uint64_t> words_after;
    for (const MATCH_PLAYER *p : outfield_of(*home))
        words_after.push_back(p->set_piece_instructions ^ p->instructions ^ uint64_t(p->wall_rank));
    EXPECT_EQ(words_after, words);
}

TEST_F(MatchSetPieces, PlacesThatFitTheRestartNameTheTakerAtOnce)
{
    // Either side, whichever end it defends, sees the left as its own.
    for (int32_t s = 0; s < 2; ++s) {
        SetUp();
        MATCH_TEAM &side = *match->teams[s];
        for (int32_t i = 1; i < 11; ++i) {
            side.squad[i]->position_flags = 0x210;
            side.squad[i]->set_piece_instructions &= ~(bit(42) | bit(49));
        }
        // A throw-in on the left: the first left defender in squad order, after the draws
        // of the men scored before him.
        side.squad[4]->position_flags = 0x84;
        side.squad[6]->position_flags = 0x84;
        restart(restart_kinds::throw_in, left_x(&side), 550, &side);
        RANDOM before = match->random;
        EXPECT_EQ(side.choose_set_piece_taker(false), side.squad[4]) << s;
        expect_draws(before, match->random, {10, 10, 10}, "throw-in");

        // A goal kick: the first goalkeeper on the pitch.
        side.squad[0]->pitch_status = pitch_statuses::sent_off;
        side.squad[7]->position_flags = 0x1;
        side.squad[9]->position_flags = 0x1;
        restart(restart_kinds::goal_kick, 315, 60, &side);
        EXPECT_EQ(side.choose_set_piece_taker(false), side.squad[7]) << s;

        // A long throw into the area on the left goes to the named left thrower.
        side.squad[8]->set_piece_instructions |= bit(42);
        restart(restart_kinds::throw_in_into_area, left_x(&side), 950, &side);
        EXPECT_EQ(side.choose_set_piece_taker(false), side.squad[8]) << s;
    }
}

TEST_F(MatchSetPieces, TheCountLookUpsFollowTheRestart)
{
    MATCH_MANAGER &manager = *home->manager;
    MATCH_MANAGER &other = *away->manager;
    for (int32_t i = 0; i < 6; ++i) {
        manager.set_piece_counts[i] = 10 + i;
        other.set_piece_counts[i] = 20 + i;
    }
    manager.opposing_central_attackers = 7;
    const int32_t centre = match->stadium->centre_x;
    const struct
    {
        int32_t kind, at_x;
        bool in_possession;
        int32_t forwards, back;
    } cases[] = {
        {restart_kinds::corner, 0, true, 24, 10},
        {10, 0, true, 24, 10},
        {restart_kinds::throw_in_into_area, centre - 1, true, 7, 12},
        {restart_kinds::throw_in_into_area, centre, true, 7, 13},
        {restart_kinds::throw_in_into_area, centre + 1, false, 7, 12},
        {restart_kinds::throw_in_into_area, centre, false, 7, 13},
        {7, centre, true, 25, 11},
    };
    for (const auto &c : cases) {
        restart(c.kind, c.at_x, 1000);
        match->possession_side = c.in_possession ? home : away;
        EXPECT_EQ(manager.get_forwards_left_up(), c.forwards) << c.kind << " " << c.at_x;
        EXPECT_EQ(manager.get_players_back(), c.back) << c.kind << " " << c.at_x;
    }

    // Six, two more a man the opponents have over the side, one less with the second
    // switch on, one more with the defend flag.
    home->players_on_pitch = 10;
    away->players_on_pitch = 11;
    manager.defend_flag = 0;
    manager.get_tactics()->set_team_instruction(1u << 17);
    EXPECT_EQ(manager.get_extra_cover_need(), 8);
    manager.get_tactics()->set_team_instruction(1u << 18);
    manager.defend_flag = 1;
    EXPECT_EQ(manager.get_extra_cover_need(), 7);
}

TEST_F(MatchSetPieces, AHumansEmptyCornerListScoresEveryOutfieldManScaled)
{
    home->manager->control_flags = manager_controls::human;
    home->manager->get_set_piece_takers()->clear();
    for (int32_t i = 0; i < 11; ++i) {
        home->squad[i]->match_corners = 3 + (i * 7) % 17;
        home->squad[i]->match_heading = 1 + (i * 3) % 11;
    }
    home->squad[5]->position_flags = 0x240;
    restart(restart_kinds::corner, 0, 1099);

    RANDOM replay = match->random;
    MATCH_PLAYER *expected = nullptr;
    int32_t best = 0;
    for (MATCH_PLAYER *p : home->squad) {
        if (!p || !p->is_on_pitch() || p->is_goalkeeper())
            continue;
        int32_t g = p->match_corners - p->match_heading;
        if ((p->position_flags & 0x40) && (p->position_flags & 0x700))
            g -= 10;
        int32_t f = g * (replay.get_number(50) + 75) / 100;
        f += replay.get_number(10) - 5;
        if (!expected || f > best) {
            expected = p;
            best = f;
        }
    }
    EXPECT_EQ(home->choose_set_piece_taker(false), expected);
    EXPECT_EQ(replay.get_number(1 << 30), match->random.get_number(1 << 30));
}

TEST_F(MatchSetPieces, PenaltyTakersGoByTheirRecordAndAListedManSentOffIsPassedOver)
{
    for (MATCH_PLAYER *p : home->squad)
        if (p)
            p->match_penalty_taking = 12;
    MATCH_PLAYER &keeper = *home->squad[0];
    ASSERT_TRUE(keeper.is_goalkeeper());
    keeper.match_penalty_taking = 36;
    restart(restart_kinds::penalty, 375, 980);
    match->state_flags |= match_phases::penalty;

    // In the penalty phase nothing is drawn: the goalkeeper, a third of 36, ties with the
    // others and is first.
    RANDOM before = match->random;
    EXPECT_EQ(home->choose_set_piece_taker(false), &keeper);
    expect_draws(before, match->random, {}, "penalty phase");
    // Two penalties missed cost him 6.
    keeper.match_stats->penalties_taken = 2;
    EXPECT_EQ(home->choose_set_piece_taker(false), home->squad[1]);
    keeper.match_stats->penalties_taken = 0;

    // A human's list naming a man sent off first: the next on the list takes it; a list of
    // him alone leaves it to the scored choice.
    home->manager->control_flags = manager_controls::human;
    TACTIC_ROLES &lists = *home->manager->get_set_piece_takers();
    lists.clear();
    MATCH_PLAYER &gone = *home->squad[2];
    gone.pitch_status = pitch_statuses::sent_off;
    ASSERT_TRUE(lists.insert_set_piece_taker(set_piece_kinds::penalty, -1, gone.get_person()->get_index()));
    home->squad[9]->match_penalty_taking = 20;
    EXPECT_EQ(home->choose_set_piece_taker(false), home->squad[9]);
    ASSERT_TRUE(
        lists.insert_set_piece_taker(set_piece_kinds::penalty, -1, home->squad[7]->get_person()->get_index()));
    EXPECT_EQ(home->choose_set_piece_taker(false), home->squad[7]);
}

TEST_F(MatchSetPieces, APlayedShootOutLinesUpAtTheCentreSpotAndWaitsForTheRuns)
{
    home->squad[3]->pitch_status = pitch_statuses::sent_off;
    home->squad[8]->pitch_status = pitch_statuses::sent_off;
    match->shoot_out_ready_tick = match->now;

    // The draws: each round one jitter a man not yet listed, then his spot, across first.
    RANDOM replay = match->random;
    std::vector<int32_t> spots;
    for (int32_t round = 0; round < 11; ++round) {
        for (int32_t left = 9 - std::min(round, 9); left > 0; --left)
            replay.get_number(10);
        if (round < 9) {
            spots.push_back(-100 + replay.get_number(200));
            spots.push_back(-100 + replay.get_number(200));
        }
    }
    home->line_up_shoot_out();
    EXPECT_EQ(replay.get_number(1 << 30), match->random.get_number(1 << 30)) << "the line-up's draws";

    ASSERT_EQ(home->shoot_out_taker_count, 9);
    EXPECT_EQ(home->waiting_x, match->stadium->centre_x);
    EXPECT_EQ(home->waiting_y, match->stadium->centre_y);
    int32_t last_run = 0;
    for (int32_t i = 0; i < 9; ++i) {
        const MATCH_PLAYER &taker = *home->shoot_out_takers[i];
        EXPECT_TRUE(taker.shoot_out_flag);
        EXPECT_EQ(taker.end_x, home->waiting_x + spots[size_t(2 * i)]) << i;
        EXPECT_EQ(taker.end_y, home->waiting_y + spots[size_t(2 * i + 1)]) << i;
        last_run = std::max(last_run, taker.plot_end_tick);
    }
    EXPECT_GT(last_run, match->now);
    EXPECT_EQ(match->shoot_out_ready_tick, last_run);
    // Each was listed once.
    std::vector<MATCH_PLAYER *> listed(home->shoot_out_takers, home->shoot_out_takers + 9);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(std::unique(listed.begin(), listed.end()), listed.end());

    // The first kick is not due before the last man has reached his spot.
    away->line_up_shoot_out();
    match->shoot_out_kicking_side = 0;
    match->set_up_next_kick();
    EXPECT_GE(match->next_decision_tick, std::max(last_run, match->shoot_out_ready_tick));
}

} // namespace
