#include "match/match_manager.h"

#include "match_world.h"

#include "database/persons/playing_data.h"
#include "match/manager_sort_orders.h"
#include "match/match.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "match/tactics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr uint16_t defender_centre = 0x204;
constexpr uint16_t midfielder_centre = 0x210;
constexpr uint16_t attacker_centre = 0x240;

// A player rated for the lines by the items (goalkeeper, defender, midfielder, attacker).
void rate(MATCH_PLAYER &player, int8_t keeper, int8_t defence, int8_t midfield, int8_t attack)
{
    player.playing_data.set_item(playing_items::goalkeeper, keeper);
    player.playing_data.set_item(playing_items::sweeper, defence);
    player.playing_data.set_item(playing_items::defender, defence);
    player.playing_data.set_item(playing_items::defensive_midfielder, midfield);
    player.playing_data.set_item(playing_items::midfielder, midfield);
    player.playing_data.set_item(playing_items::attacking_midfielder, midfield);
    player.playing_data.set_item(playing_items::attacker, attack);
}

std::vector<MATCH_PLAYER *> assign(MATCH_MANAGER &manager, std::vector<MATCH_PLAYER *> candidates,
                                   std::vector<int16_t> codes, int32_t bench = 0)
{
    std::vector<MATCH_PLAYER *> result(codes.size(), nullptr);
    const int32_t main = static_cast<int32_t>(codes.size()) - bench;
    EXPECT_TRUE(manager.assign_players_to_positions(candidates.data(), static_cast<int32_t>(candidates.size()),
                                                    codes.data(), main, bench, result.data(), nullptr, nullptr,
                                                    nullptr, 0));
    return result;
}

TEST(SlotMatcher, AManWantedInTwoSlotsKeepsTheOneWhereHeIsHardestToReplace)
{
    MATCH_MANAGER manager;
    MATCH_PLAYER x, y, z;
    rate(x, 0, 15, 0, 14);
    rate(y, 0, 14, 0, 5);
    rate(z, 0, 3, 0, 4);
    const auto result = assign(manager, {&x, &y, &z}, {defender_centre, attacker_centre});
    EXPECT_EQ(result, (std::vector<MATCH_PLAYER *>{&y, &x}));

    // Fewer men than slots: each goes where he is best, displacing a weaker holder.
    const auto short_list = assign(manager, {&z, &x}, {defender_centre, attacker_centre, midfielder_centre});
    EXPECT_EQ(short_list, (std::vector<MATCH_PLAYER *>{&x, &z, nullptr}));

    // The men left over go to the bench places.
    const auto benched = assign(manager, {&z, &y, &x}, {attacker_centre, defender_centre}, 1);
    EXPECT_EQ(benched[0], &x);
    EXPECT_EQ(benched[1], &y);
    MATCH_PLAYER *none = nullptr;
    EXPECT_FALSE(manager.assign_players_to_positions(&none, 1, std::vector<int16_t>{defender_centre}.data(), 1, 0,
                                                     &none, nullptr, nullptr, nullptr, 0));
}

TEST(SlotMatcher, ASwapThatLeavesASlotWorseThanTheWorstNowIsRefusedThoughTheSumRises)
{
    // Nobody is rated for the centre, so every fit is 0 at best and each judgement is the
    // fit times 456 (their form is even): in defence, midfield and attack w fits -170, 0
    // and 0, x -60, -10 and -170, y (listed as a sweeper) -70, -60 and -170. The conflicts
    // leave y (-70) in the defence and x (-10) in midfield; their swap lifts the worst
    // slot from -70 to -60 and is made. Swapping back would raise the sum from -120 to -80
    // but sink a slot to -70 again: refused, and the passes end.
    MATCH_MANAGER manager;
    MATCH_PLAYER w, x, y;
    rate(w, 0, 0, 20, 20);
    rate(x, 0, 9, 19, 0);
    rate(y, 0, 8, 9, 0);
    y.playing_data.set_item(playing_items::sweeper, 10);
    manager.selection_flags = 0x4000001;
    const auto result = assign(manager, {&w, &x, &y}, {defender_centre, midfielder_centre, attacker_centre});
    EXPECT_EQ(result, (std::vector<MATCH_PLAYER *>{&x, &y, &w}));
    EXPECT_EQ(manager.selection_flags, 0x4000001u);
}

TEST(SlotMatcher, LinesOfAShortSideSpreadToTheMiddle)
{
    MATCH_MANAGER manager;
    const auto codes_of = [&manager](std::vector<int32_t> slots) {
        std::vector<int16_t> codes;
        for (const int32_t slot : slots)
            codes.push_back(manager.slot_codes[slot]);
        std::sort(codes.begin(), codes.end());
        return codes;
    };
    const auto set_line = [&manager](std::vector<int16_t> codes) {
        for (int32_t slot = 0; slot < MATCH_MANAGER::formation_slots; ++slot) {
            manager.slot_codes[slot] = slot < static_cast<int32_t>(codes.size()) ? codes[size_t(slot)] : 0;
            manager.slot_filled[slot] = slot < static_cast<int32_t>(codes.size()) ? 1 : 0;
            manager.get_tactics()->set_position_flags(slot, static_cast<uint16_t>(manager.slot_codes[slot]));
        }
    };

    // The right-centre back of a flat four is sent off: right, left-centre and left
    // close up to left-centre, centre and right-centre.
    set_line({1, 0x804, 0x104, 0x84});
    manager.adapt_tactics_to_eleven();
    EXPECT_EQ(codes_of({1, 2, 3}), (std::vector<int16_t>{0x104, 0x204, 0x404}));
    EXPECT_EQ(manager.slot_codes[0], 1);
    EXPECT_EQ(manager.get_tactics()->get_position_flags(1), manager.slot_codes[1]);
    EXPECT_EQ(manager.slot_codes[4], 0);

    // Two left of a line move in from the flanks; one alone goes to the centre; four with
    // a centre man send him to the right.
    const struct
    {
        std::vector<int16_t> line;
        std::vector<int16_t> spread;
    } cases[] = {
        {{0x810, 0x90}, {0x110, 0x410}},
        {{0x140}, {0x240}},
        {{0x804, 0x104, 0x204, 0x404}, {0x84, 0x104, 0x404, 0x804}},
    };
    for (const auto &c : cases) {
        std::vector<int16_t> with_keeper{1};
        with_keeper.insert(with_keeper.end(), c.line.begin(), c.line.end());
        set_line(with_keeper);
        manager.adapt_tactics_to_eleven();
        std::vector<int32_t> slots;
        for (int32_t s = 1; s <= static_cast<int32_t>(c.line.size()); ++s)
            slots.push_back(s);
        EXPECT_EQ(codes_of(slots), c.spread) << c.line.size();
    }

    // Three men on one code move together and can never cover all three middle places:
    // the spread stops once a look moves nobody.
    set_line({1, 0x104, 0x104, 0x104});
    uint16_t bits = 0x100;
    manager.rebalance_position_group(bits, 3, 0x4);
    EXPECT_EQ(codes_of({1, 2, 3}), (std::vector<int16_t>{0x204, 0x204, 0x204}));
    EXPECT_EQ(bits, 0x200);
}

// ---- The sort orders

TEST(ManagerSortOrders, EqualKeysGoByTheHigherPersonIdAndAMissingManLast)
{
    const PLAYER_ORDER orders[] = {
        compare_for_substitution,    compare_for_substitution_plain, compare_corner_stay_back,
        compare_throw_back,          compare_aerial,                 compare_aerial_throw,
        compare_attacking_set_piece, compare_wall,                   compare_right_throw_taker,
        compare_left_throw_taker,    compare_throw_lurker,           compare_left_throw_receiver,
        compare_right_throw_receiver,
    };
    MATCH_PLAYER low, high;
    for (MATCH_PLAYER *p : {&low, &high}) {
        p->position_flags = 0x110;
        p->match_jumping = 12;
        p->match_throw_ins = 9;
    }
    low.person_id = 5;
    high.person_id = 9;
    MATCH_PLAYER *a = &low;
    MATCH_PLAYER *b = &high;
    MATCH_PLAYER *none = nullptr;
    for (size_t i = 0; i < std::size(orders); ++i) {
        EXPECT_GT(orders[i](a, b), 0) << i;
        EXPECT_LT(orders[i](b, a), 0) << i;
        EXPECT_GT(orders[i](none, a), 0) << i;
        EXPECT_LT(orders[i](a, none), 0) << i;
        EXPECT_EQ(orders[i](none, none), 0) << i;
    }
    // The keys differ: the better header first, whatever the ids.
    low.match_heading = 15;
    EXPECT_LT(compare_aerial(a, b), 0);
}

TEST(ManagerSortOrders, AHurtManThenAFalseGoalkeeperHeadBothSubstitutionOrders)
{
    MATCH_PLAYER players[5];
    for (int32_t i = 0; i < 5; ++i) {
        players[i].person_id = 100 + i;
        players[i].position_flags = 0x210;
        players[i].current_suitability = 1000 * (i + 1);
        players[i].pitch_status = pitch_statuses::on_pitch;
    }
    // An outfield man in goal (rated 8 there) who suits his place better than anyone.
    players[3].position_flags = 0x1;
    players[3].playing_data.set_item(playing_items::goalkeeper, 8);
    players[3].current_suitability = 50000;
    // A real goalkeeper is no candidate for it.
    players[4].position_flags = 0x1;
    players[4].playing_data.set_item(playing_items::goalkeeper, 20);
    // Badly hurt, and only knocked (kind 3).
    players[2].pitch_status = pitch_statuses::injured_on_pitch;
    players[2].injury_severity = 1;
    players[1].pitch_status = pitch_statuses::injured_on_pitch;
    players[1].injury_severity = 3;

    for (const PLAYER_ORDER order : {compare_for_substitution, compare_for_substitution_plain}) {
        MATCH_PLAYER *list[5] = {&players[4], &players[3], &players[2], &players[1], &players[0]};
        sort_players(list, 5, order);
        EXPECT_EQ(list[0], &players[2]);
        EXPECT_EQ(list[1], &players[3]);
        EXPECT_EQ(list[2], &players[0]);
    }
    // Short-handed, a defender is kept longer and an attacking man goes sooner.
    players[0].position_flags = 0x204;
    players[1].position_flags = 0x240;
    players[1].pitch_status = pitch_statuses::on_pitch;
    MATCH_PLAYER *list[3] = {&players[0], &players[1], &players[4]};
    sort_players(list, 3, compare_for_substitution);
    EXPECT_EQ(std::vector<MATCH_PLAYER *>(list, list + 3),
              (std::vector<MATCH_PLAYER *>{&players[1], &players[4], &players[0]}));
}

// ---- The manager in a match

class ManagerDecisions : public testing::Test
{
protected:
    void SetUp() override
    {
        match = world.start_league_match();
        ASSERT_TRUE(match);
        home = match->teams[0];
        manager = home->manager;
        ASSERT_GE(match->list_size, 14);
        ASSERT_NE(match->competition, nullptr);
    }

    void at_minute(int32_t minute, int32_t minutes_left_in_half)
    {
        match->clock = (minute - 1) * 320;
        match->state_flags = (match->state_flags & ~match_states::first_half) | match_states::second_half;
        match->period_end_tick = match->now + minutes_left_in_half * 320;
    }

    // The eleven rated 5 for every line and side, the bench 20: every bench man suits
    // better, on either flank and in the centre too.
    void make_bench_better()
    {
        for (int32_t slot = 0; slot < match->list_size; ++slot)
            if (MATCH_PLAYER *p = home->players[slot]) {
                const int8_t r = slot < 11 ? 5 : 20;
                rate(*p, slot == 0 || slot == 12 ? 20 : 1, r, r, r);
                for (const int32_t side : {playing_items::right_side, playing_items::left_side, playing_items::central})
                    p->playing_data.set_item(side, r);
            }
    }

    int32_t come_on_count() const
    {
        int32_t count = 0;
        for (int32_t slot = 11; slot < match->list_size; ++slot)
            if (home->players[slot] && home->players[slot]->is_on_pitch())
                ++count;
        return count;
    }

    MATCH_WORLD world;
    std::unique_ptr<MATCH> match;
    MATCH_TEAM *home = nullptr;
    MATCH_MANAGER *manager = nullptr;
};

TEST_F(ManagerDecisions, OutsideAFriendlyTwoSubstitutionsAReviewUntilTheLastFiveMinutes)
{
    make_bench_better();
    manager->substitutions_left = 3;
    at_minute(60, 30);
    // Every man on the pitch fit and bitterly unhappy with his contract: those taken off
    // likely take it badly.
    for (int32_t slot = 0; slot < 11; ++slot) {
        home->players[slot]->condition_fine = 1000000;
        home->players[slot]->contract_happiness = -30000;
    }
    manager->make_tactical_change(4);
    EXPECT_EQ(come_on_count(), 2);
    EXPECT_EQ(manager->substitutions_left, 1);
    EXPECT_EQ(home->players_on_pitch, 11);
    EXPECT_EQ(manager->last_change_tick, match->clock);
    int32_t replaced = 0;
    for (int32_t slot = 0; slot < 11; ++slot)
        if (home->players[slot]->pitch_status == pitch_statuses::substituted) {
            ++replaced;
            EXPECT_EQ(home->players[slot]->formation_slot, -1);
            ASSERT_GE(home->players[slot]->replaced_by, 11);
            EXPECT_EQ(home->players[home->players[slot]->replaced_by]->replaces, slot);
            EXPECT_TRUE(home->players[slot]->rating_byte & rating_flags::upset_at_substitution) << slot;
        } else {
            EXPECT_FALSE(home->players[slot]->rating_byte & rating_flags::upset_at_substitution) << slot;
        }
    EXPECT_EQ(replaced, 2);
    for (int32_t slot = 11; slot < match->list_size; ++slot)
        if (home->players[slot]->is_on_pitch()) {
            EXPECT_EQ(home->players[slot]->match_stats->minute_brought_on, 60);
            EXPECT_GE(home->players[slot]->formation_slot, 0);
        }

    // With four minutes left all that are left go on.
    ASSERT_GE(match->list_size - 11, 5);
    manager->substitutions_left = 3;
    at_minute(87, 4);
    manager->make_tactical_change(4);
    EXPECT_EQ(come_on_count(), 5);
    EXPECT_EQ(manager->substitutions_left, 0);
}

TEST_F(ManagerDecisions, ARoutineReviewLateOnWaitsTwentyFourHundredTicksAfterTheLastChange)
{
    make_bench_better();
    manager->substitutions_left = 3;
    at_minute(80, 10);
    // The bias and flags settled: no formation change comes in between.
    manager->update_attacking_bias();
    const struct
    {
        int32_t since;
        int32_t substitutes;
    } cases[] = {{1890, 0}, {2910, 2}};
    for (const auto &c : cases) {
        manager->last_change_tick = match->clock - c.since;
        manager->make_tactical_change(0);
        EXPECT_EQ(come_on_count(), c.substitutes) << c.since;
    }
}

TEST_F(ManagerDecisions, WithNoSubstitutionsLeftABadlyHurtManStillGoesOffAndTheElevenIsRepicked)
{
    manager->substitutions_left = 0;
    manager->injury_review = 1;
    at_minute(50, 40);
    MATCH_PLAYER &hurt = *home->players[5];
    MATCH_PLAYER &knocked = *home->players[6];
    hurt.pitch_status = knocked.pitch_status = pitch_statuses::injured_on_pitch;
    hurt.injury_severity = 2;
    knocked.injury_severity = 4;
    manager->make_tactical_change(0);
    EXPECT_EQ(hurt.pitch_status, pitch_statuses::off_injured);
    EXPECT_EQ(knocked.pitch_status, pitch_statuses::injured_on_pitch);
    EXPECT_EQ(home->players_on_pitch, 10);
    EXPECT_EQ(manager->injury_review, 0);
    EXPECT_EQ(come_on_count(), 0);
    EXPECT_EQ(std::count(std::begin(manager->slot_filled), std::end(manager->slot_filled), 1), 10);
}

TEST_F(ManagerDecisions, BeforeMinuteThirtyOneTheFormationStays)
{
    // A formation change reloads the slots' codes; a mark in one shows whether it came.
    manager->substitutions_left = 0;
    const struct
    {
        int32_t minute;
        bool changed;
    } cases[] = {{30, false}, {31, true}};
    for (const auto &c : cases) {
        at_minute(c.minute, 60);
        manager->slot_codes[7] = 0x7FF;
        manager->make_tactical_change(2);
        EXPECT_EQ(manager->slot_codes[7] != 0x7FF, c.changed) << c.minute;
    }
}

TEST_F(ManagerDecisions, EqualReputationsAtHomeLiftANaturalFifteenToEighteen)
{
    home->reputation = match->teams[1]->reputation = 5000;
    manager->staff_attributes[0] = 10;
    manager->setting_up = 1;
    manager->update_attacking_bias();
    EXPECT_EQ(manager->natural_bias, 15);
    EXPECT_EQ(manager->attacking_bias, 18);
    EXPECT_EQ(manager->strength_cut, 0);
}

// His reading of the game in play tells his players what it found: a side behind late on
// chases the game, one whose opponents make chances often is under pressure, and one sitting
// on a late lead defends without being under pressure.
TEST_F(ManagerDecisions, TheReadingOfTheGameTellsThePlayersWhenTheSideChasesOrIsUnderPressure)
{
    MATCH_TEAM &away = *match->teams[1];
    ASSERT_NE(away.team_stats, nullptr);
    home->reputation = away.reputation = 5000;
    // A cautious natural bias, low enough that a late lead is sat on.
    manager->staff_attributes[0] = 2;
    manager->setting_up = 0;
    const struct
    {
        int32_t minute, left, own_goals, their_goals, their_shots, on_target;
        uint8_t attack, defend, chasing, pressed;
    } cases[] = {
        {30, 15, 0, 0, 10, 5, 0, 1, 0, 1},
        {85, 5, 0, 1, 0, 0, 1, 0, 1, 0},
        {88, 2, 1, 0, 0, 0, 0, 1, 0, 0},
        {30, 15, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        at_minute(c.minute, c.left);
        home->goals = c.own_goals;
        away.goals = c.their_goals;
        away.team_stats->shots = static_cast<uint8_t>(c.their_shots);
        away.team_stats->shots_on_target = static_cast<uint8_t>(c.on_target);
        // Left over from an earlier reading: the new one sets both afresh.
        manager->chasing_game = c.chasing ? 0 : 1;
        manager->under_pressure = c.pressed ? 0 : 1;
        manager->update_attacking_bias();
        EXPECT_EQ(manager->attack_flag, c.attack) << c.minute;
        EXPECT_EQ(manager->defend_flag, c.defend) << c.minute;
        EXPECT_EQ(manager->chasing_game, c.chasing) << c.minute;
        EXPECT_EQ(manager->under_pressure, c.pressed) << c.minute;
    }
    // Under pressure, one more opponent ahead of the ball is needed before his side breaks.
    manager->under_pressure = 0;
    const int32_t calm = manager->get_counter_attack_threshold();
    manager->under_pressure = 1;
    EXPECT_EQ(manager->get_counter_attack_threshold(), calm + 1);
}

TEST_F(ManagerDecisions, AGoalkeeperSentOffIsReplacedByTheManWhoFitsHisPlaceWorst)
{
    match->quick_simulation = 1;
    for (int32_t slot = 0; slot < 11; ++slot)
        rate(*home->players[slot], 0, 15, 15, 15);
    rate(*home->players[7], 0, 2, 2, 2);
    home->players[0]->leave_match(pitch_statuses::sent_off, -1, 30);
    manager->repick_eleven();
    EXPECT_EQ(home->players[7]->formation_slot, 0);
    EXPECT_TRUE(home->players[7]->is_goalkeeper());
    EXPECT_EQ(match->goalkeepers[0], home->players[7]);
    for (int32_t slot = 1; slot < 11; ++slot)
        EXPECT_TRUE(slot == 7 || home->players[slot]->formation_slot >= 1) << slot;
}

// The reviews bring substitutes who suit the places better on in quick league matches:
// never more than the rule allows a side, each for a man taken off, the minutes in both
// men's records; one seed pair plays the same match again.
TEST(QuickSubstitutions, SubstitutesComeOnForMenTakenOffAndASeedReplays)
{
    MATCH_WORLD world;
    STADIUM *grounds[2] = {world.add_ground(world.cities[0], 192), world.add_ground(world.cities[1], 193)};
    TEAM *sides[2] = {world.add_club_side(world.nations[0], grounds[0], 20),
                      world.add_club_side(world.nations[0], grounds[1], 20)};
    const FIXTURE fixture = MATCH_WORLD::make_fixture(world.league, sides[0], sides[1], grounds[0]);
    const auto play = [&fixture](int32_t seed) {
        auto match = std::make_unique<MATCH>();
        match->setup_from_fixture(fixture, RANDOM_SEED(40, seed), true, false);
        match->prepare_kick_off(0, false);
        EXPECT_TRUE(match->is_usable());
        for (MATCH_TEAM *team : match->teams)
            for (int32_t slot = 0; slot < match->list_size; ++slot)
                if (MATCH_PLAYER *p = team->players[slot]) {
                    const int8_t r = slot < 11 ? 10 : 20;
                    rate(*p, slot == 0 || slot == 12 ? 20 : 1, r, r, r);
                }
        match->run(5, 0, 0, 0, -1);
        return match;
    };
    int32_t substitutes = 0;
    for (int32_t seed = 1; seed <= 8; ++seed) {
        std::unique_ptr<MATCH> match = play(seed);
        for (int32_t side = 0; side < 2; ++side) {
            const MATCH_TEAM &team = *match->teams[side];
            int32_t on = 0;
            int32_t off = 0;
            for (int32_t slot = 0; slot < match->list_size; ++slot) {
                const MATCH_PLAYER *player = team.players[slot];
                if (!player || !player->match_stats)
                    continue;
                const MATCH_PLAYER_STATS &record = *player->match_stats;
                if (slot >= 11 && record.minute_brought_on > 0) {
                    ++on;
                    EXPECT_LE(record.minute_brought_on, 90);
                }
                if (player->pitch_status == pitch_statuses::substituted) {
                    ++off;
                    EXPECT_GE(record.minute_taken_off, slot >= 11 ? record.minute_brought_on : 1);
                }
            }
            EXPECT_EQ(on, off) << seed << " " << side;
            EXPECT_EQ(team.manager->substitutions_left, 3 - on) << seed << " " << side;
            substitutes += on;
        }
        if (seed == 1) {
            const std::unique_ptr<MATCH> again = play(seed);
            for (int32_t side = 0; side < 2; ++side)
                for (int32_t slot = 0; slot < match->list_size; ++slot)
                    EXPECT_EQ(again->stats->sides[side].players[slot].minute_brought_on,
                              match->stats->sides[side].players[slot].minute_brought_on);
        }
    }
    EXPECT_GT(substitutes, 8);
}

// ---- His reputations after the match

class ManagerReputation : public ManagerDecisions
{
protected:
    void rate_side(int32_t side_rating, int32_t figure, int16_t value, int16_t reputation)
    {
        match->competition_figure = figure;
        match->competition_value = value;
        match->competition_kind = competition_categories::home_league;
        manager->nationality_id = home->nation_id;
        manager->local_reputation = manager->national_reputation = manager->world_reputation = reputation;
        manager->update_reputations_after_match(side_rating);
    }
    std::vector<int16_t> values() const
    {
        const int16_t *v = match->stats->sides[0].manager_reputations;
        return {v[0], v[1], v[2]};
    }
};

TEST_F(ManagerReputation, ASideRatedAtItsCompetitionsMarkDrawsEachReputationTowardsTheFloor)
{
    // f = 10: the floor is 2,500; local and national move a twelfth of the way there, the
    // world value a hundred-and-second.
    rate_side(5000, 500, 10, 1000);
    EXPECT_EQ(values(), (std::vector<int16_t>{1000 + 1500 / 12, 1000 + 1500 / 12, 1000 + 1500 / 102}));
    // Above the floor already: a reputation stays where it was.
    rate_side(5000, 500, 10, 4000);
    EXPECT_EQ(values(), (std::vector<int16_t>{4000, 4000, 4000}));
}

TEST_F(ManagerReputation, ATopNationalReputationLosesAtMostAQuarterOfK)
{
    rate_side(1000, 500, 20, 10000);
    EXPECT_EQ(values()[1], 10000 - 250);
}

TEST_F(ManagerReputation, AWorldDivisorBroughtToZeroByAHighCompetitionValueTakesTheTargetWhole)
{
    // A stage of fixture value 17 raises f to the competition value: at 22 the world
    // divisor max(0 + 16, 21) - 22 + 1 is 0, and at 30 it is below 0.
    for (const int16_t value : {int16_t(22), int16_t(30)}) {
        match->fixture_value = 17;
        rate_side(9000, 500, value, 1000);
        match->competition_kind = competition_categories::champions_league;
        manager->update_reputations_after_match(9000);
        const int16_t world = values()[2];
        EXPECT_GT(world, 1000) << value;
        EXPECT_LE(world, 10000) << value;
    }
}

TEST_F(ManagerReputation, ANoRivalryFixtureOrNoCompetitionFigureChangesNothing)
{
    match->no_rivalry_fixture = 1;
    rate_side(9000, 500, 10, 1000);
    EXPECT_EQ(values(), (std::vector<int16_t>{0, 0, 0}));
    match->no_rivalry_fixture = 0;
    rate_side(9000, 0, 10, 1000);
    EXPECT_EQ(values(), (std::vector<int16_t>{0, 0, 0}));
    rate_side(9000, -5, 10, 1000);
    EXPECT_EQ(values(), (std::vector<int16_t>{0, 0, 0}));
}

} // namespace
