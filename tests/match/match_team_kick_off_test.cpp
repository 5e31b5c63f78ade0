/*
 * Checks where players are sent when play stops: kick-off places, the run back after a goal,
 * celebrations and the walk off the pitch. The static spot and score functions are tested with
 * plain numbers. The rest runs on a started league match from SideMoves, where kickers is the side
 * about to kick off and waiting the other; Celebration adds a scorer and a scene with score and
 * time left. Several tests set the match's shared fields, such as the taker, the ball fetcher and
 * the break's end, before a call and read them after it. A last test checks that a quick match
 * leaves all this alone.
 */
#include "match_world.h"

#include "foundation/random.h"
#include "match/match.h"
#include "match/match_actions.h"
#include "match/match_ball.h"
#include "match/match_geometry.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The centre spot of a pitch 750 wide and 1100 long. The last coordinates are one less than those
// sizes because counting starts at 0.
constexpr int32_t b = 375;
constexpr int32_t c = 550;
constexpr int32_t last_x = 749;
constexpr int32_t last_y = 1099;

TEST(KickOffSpot, KeepsTheCentreRingForTheTakers)
{
    // In the first row the line is 450 and the jitter makes it 470, which is 60 across and 80
    // along from the centre: exactly 100, so the spot is kept. With 21 the distance is just over
    // 99, and the code picks the fixed place. Mirrored rows are turned about the centre: 435, 470
    // becomes 315, 630, since the pairs add up to 750 and 1100.
    const struct
    {
        int32_t tx, ty;
        uint16_t code;
        bool low_end, kicks_off;
        int32_t jitter_x, jitter_y;
        int32_t x, y;
    } cases[] = {
        // Up to the line 100 short of halfway, then jittered: exactly 100 from the
        // centre spot keeps the spot, one nearer goes to the ring's fixed places.
        {435, 600, 0x210, true, true, 0, 20, 435, 470},
        {435, 600, 0x210, true, true, 0, 21, 375, 450},
        {435, 600, 0x240, true, true, 0, 21, 475, 550},
        {435, 600, 0x120, true, true, 0, 21, 275, 500},
        {435, 600, 0x408, true, true, 0, 21, 475, 400},
        {435, 600, 0x810, true, true, 0, 21, 375, 450},
        // The side defending the far end, mirrored.
        {315, 500, 0x210, false, true, 0, -20, 315, 630},
        {315, 500, 0x120, false, true, 0, -21, 475, 600},
        {315, 500, 0x240, false, true, 0, -21, 275, 550},
        // Out wide the side comes up to halfway itself; a goalkeeper stays deep.
        {600, 900, 0x210, true, true, 3, 4, 603, 550},
        {375, 50, 0x201, true, true, 0, 0, 375, 133},
        // The side not kicking off: drawn in towards the middle, 20 short of halfway,
        // a wide midfielder a little further in.
        {100, 900, 0x890, true, false, 5, -3, 181, 530},
        {100, 900, 0x884, true, false, 5, -3, 160, 530},
        {375, 600, 0x210, true, false, 0, 0, 375, 450},
        {375, 400, 0x240, false, false, 0, 0, 275, 550},
    };
    // The row is called k because b and c are the centre spot handed to the function.
    for (const auto &k : cases) {
        int32_t x = 0;
        int32_t y = 0;
        MATCH_TEAM::get_kick_off_spot(k.tx, k.ty, k.code, k.low_end, k.kicks_off, b, c, k.jitter_x, k.jitter_y, x, y);
        EXPECT_EQ(x, k.x) << std::hex << k.code << std::dec << " " << k.tx << "," << k.ty;
        EXPECT_EQ(y, k.y) << std::hex << k.code << std::dec << " " << k.tx << "," << k.ty;
    }
    // The higher score takes the kick-off, so 0x440 comes before 0x140. 0x640 has all the bits of
    // 0x440 and one more, yet scores only 10: sharing bits with the best code is not enough.
    EXPECT_EQ(MATCH_TEAM::get_kick_off_taker_score(0x440), 100);
    EXPECT_EQ(MATCH_TEAM::get_kick_off_taker_score(0x140), 90);
    EXPECT_EQ(MATCH_TEAM::get_kick_off_taker_score(0x210), 20);
    EXPECT_EQ(MATCH_TEAM::get_kick_off_taker_score(0x204), 10);
    EXPECT_EQ(MATCH_TEAM::get_kick_off_taker_score(0x640), 10);
}

class SideMoves : public testing::Test
{
protected:
    // A match that is null or quick stops the set-up and with it the test. In a quick match the
    // calls under test would do nothing, so checks on movement would mislead.
    void SetUp() override
    {
        match = world.start_league_match();
        ASSERT_NE(match, nullptr);
        ASSERT_FALSE(match->is_quick_simulation());
        kickers = match->kick_off_side;
        ASSERT_NE(kickers, nullptr);
        waiting = kickers->other_side;
    }

    // Squad slots can be empty, so null is passed over. The order of the squad is kept, which lets
    // tests speak of the first or second player when scores are level.
    std::vector<MATCH_PLAYER *> on_pitch(const MATCH_TEAM &side) const
    {
        std::vector<MATCH_PLAYER *> players;
        for (MATCH_PLAYER *player : side.squad)
            if (player && player->is_on_pitch())
                players.push_back(player);
        return players;
    }

    std::vector<MATCH_PLAYER *> off_pitch(const MATCH_TEAM &side) const
    {
        std::vector<MATCH_PLAYER *> players;
        for (MATCH_PLAYER *player : side.squad)
            if (player && !player->is_on_pitch())
                players.push_back(player);
        return players;
    }

    // The world is declared before the match and so is destroyed after it. The two side pointers
    // belong to the match and are only borrowed.
    MATCH_WORLD world;
    std::unique_ptr<MATCH> match;
    MATCH_TEAM *kickers = nullptr;
    MATCH_TEAM *waiting = nullptr;
};

TEST_F(SideMoves, KickOffPlacesPutTheTakersOnTheSpotAndTheSubstitutesByTheLine)
{
    // Nobody has a taker's code: the first two in squad order take it.
    for (MATCH_PLAYER *player : on_pitch(*kickers))
        player->position_flags = player->is_goalkeeper() ? 0x201 : 0x204;
    // With the taker cleared, the one found afterwards must have been chosen by the call.
    match->set_piece_taker = nullptr;
    kickers->place_for_kick_off();
    std::vector<MATCH_PLAYER *> players = on_pitch(*kickers);
    ASSERT_GE(players.size(), 11u);
    EXPECT_EQ(match->set_piece_taker, players[0]);
    EXPECT_EQ(std::vector<int32_t>({players[0]->x, players[0]->y, players[0]->direction}),
              std::vector<int32_t>({b, c, 270}));
    // The second man stands 20 to the side of the spot, turned the opposite way to the taker.
    EXPECT_EQ(std::vector<int32_t>({players[1]->x, players[1]->y, players[1]->direction}),
              std::vector<int32_t>({b - 20, c, 90}));
    // The checks are mirrored: a side defending the low end must stay at or below halfway, the
    // other at or above it.
    const bool low = kickers->defends_low_end();
    for (size_t i = 2; i < players.size(); ++i) {
        const MATCH_PLAYER &p = *players[i];
        // These players are put straight onto their places, which also become their home spots, so
        // the action to move to position has no distance to cover.
        EXPECT_EQ(p.current.action, ME_MOVE_TO_TACTIC_POS);
        EXPECT_EQ(p.home_x, p.x);
        EXPECT_EQ(p.home_y, p.y);
        EXPECT_TRUE(low ? p.y <= c : p.y >= c) << i << " at " << p.y;
    }
    const std::vector<MATCH_PLAYER *> bench = off_pitch(*kickers);
    ASSERT_FALSE(bench.empty());
    for (const MATCH_PLAYER *sub : bench) {
        // Substitutes stand 50 outside the touchline, 20 apart by list index. Index 11 gives 750 -
        // 220 = 530 for the low end and 350 + 220 = 570 for the high one.
        const int32_t step = 20 * sub->team_list_index;
        EXPECT_EQ(sub->x, -50);
        EXPECT_EQ(sub->y, low ? c + 200 - step : c - 200 + step);
        EXPECT_EQ(sub->direction, 90);
    }
    // The rearmost and foremost outfield players by where they now stand.
    ASSERT_NE(kickers->deepest_player, nullptr);
    for (const MATCH_PLAYER *p : players) {
        // The goalkeeper is left out because he may stand behind the deepest outfield player.
        if (!p->is_goalkeeper()) {
            EXPECT_TRUE(low ? p->y >= kickers->deepest_player->y : p->y <= kickers->deepest_player->y);
        }
    }

    // The best codes take it, whatever their squad order.
    players[7]->position_flags = 0x140;
    players[9]->position_flags = 0x440;
    kickers->place_for_kick_off();
    EXPECT_EQ(match->set_piece_taker, players[9]);
    EXPECT_EQ(std::vector<int32_t>({players[9]->x, players[9]->y}), std::vector<int32_t>({b, c}));
    EXPECT_EQ(std::vector<int32_t>({players[7]->x, players[7]->y}), std::vector<int32_t>({b - 20, c}));

    // The side waiting stays 20 short of halfway, takers and all.
    for (MATCH_PLAYER *player : on_pitch(*waiting))
        player->position_flags = player->is_goalkeeper() ? 0x201 : 0x204;
    waiting->place_for_kick_off();
    // Placing the side that waits must not change the taker, who belongs to the side kicking off.
    EXPECT_EQ(match->set_piece_taker, players[9]);
    for (const MATCH_PLAYER *p : on_pitch(*waiting))
        EXPECT_TRUE(waiting->defends_low_end() ? p->y <= c - 20 : p->y >= c + 20) << p->y;
}

TEST_F(SideMoves, TheTakersRunBackToTheCentreSpotWithTheFetcherLast)
{
    for (MATCH_TEAM *side : {kickers, waiting})
        for (MATCH_PLAYER *player : on_pitch(*side))
            player->position_flags = player->is_goalkeeper() ? 0x201 : 0x204;
    const std::vector<MATCH_PLAYER *> players = on_pitch(*kickers);
    // A taker on the pitch already stays the taker.
    match->set_piece_taker = players[5];
    match->ball_fetcher = nullptr;
    kickers->send_to_kick_off();
    EXPECT_EQ(match->set_piece_taker, players[5]);
    EXPECT_EQ(std::vector<int32_t>({players[0]->end_x, players[0]->end_y, players[0]->end_facing}),
              std::vector<int32_t>({b, c, 270}));
    EXPECT_EQ(std::vector<int32_t>({players[1]->end_x, players[1]->end_y, players[1]->end_facing}),
              std::vector<int32_t>({b - 20, c, 90}));
    // The players run and are not put in place, so the run ends at a later tick.
    EXPECT_GT(players[3]->plot_end_tick, match->now);

    // The best taker fetching the ball carries it on to the centre spot and takes the
    // kick-off; a fetcher of the side waiting ends at his own spot.
    players[0]->place(100, 100, 0);
    match->ball_fetcher = players[0];
    kickers->send_to_kick_off();
    EXPECT_EQ(match->set_piece_taker, players[0]);
    EXPECT_EQ(std::vector<int32_t>({players[0]->end_x, players[0]->end_y, players[0]->end_facing}),
              std::vector<int32_t>({b, c, 270}));

    MATCH_PLAYER *other_fetcher = on_pitch(*waiting)[4];
    other_fetcher->place(700, c, 0);
    // He already has a run from earlier, so the tick is noted to show that this call gave him a
    // longer one.
    const int32_t before = other_fetcher->plot_end_tick;
    match->ball_fetcher = other_fetcher;
    waiting->send_to_kick_off();
    EXPECT_GT(other_fetcher->plot_end_tick, before);
    EXPECT_TRUE(waiting->defends_low_end() ? other_fetcher->end_y <= c - 20 : other_fetcher->end_y >= c + 20);
}

class Celebration : public SideMoves
{
protected:
    void SetUp() override
    {
        SideMoves::SetUp();
        scorers = match->teams[0];
        scorer = on_pitch(*scorers)[9];
        match->credited_scorer = scorer;
        // Everyone starts at the same distance from the ball with no action chosen, so a
        // celebration found later comes from the call, and a test need only change the players it
        // wants to differ.
        for (MATCH_TEAM *side : match->teams)
            for (MATCH_PLAYER *p : side->squad)
                if (p) {
                    p->ball_distance = 100;
                    p->decision.action = 0;
                }
    }

    // The second half with the minutes left, the score after the goal.
    void set_scene(int32_t minutes_left, int32_t own, int32_t theirs, int32_t expectation, int32_t kind, bool derby,
                   int32_t scorer_goals)
    {
        // The two half flags exclude each other, so the first is cleared as the second is set.
        match->state_flags = (match->state_flags & ~match_states::first_half) | match_states::second_half;
        // A minute is 320 ticks, so 30 minutes put the end of the period 9,600 ticks ahead.
        match->period_end_tick = match->now + minutes_left * 320;
        scorers->goals = static_cast<int8_t>(own);
        scorers->other_side->goals = static_cast<int8_t>(theirs);
        scorers->manager->expectation = expectation;
        match->competition_kind = kind;
        match->derby = derby ? 1 : 0;
        scorer->match_stats->goals = static_cast<uint8_t>(scorer_goals);
        // Left over from an earlier row, these two would make a run that fetches nothing look like
        // one that does.
        match->ball_fetcher = nullptr;
        match->quick_restart = 0;
        // The side that conceded kicks off.
        match->kick_off_side = scorers->other_side;
    }

    MATCH_TEAM *scorers = nullptr;
    MATCH_PLAYER *scorer = nullptr;
};

// The four ways a scorer may go, each checked by its own formula below: to a corner or beside the
// goal, to the middle of the attacking half, to around the centre spot, or after the ball.
enum class RUN
{
    corner,
    muted,
    centre,
    fetch
};

TEST_F(Celebration, TheScoreDecidesWhereTheScorerRuns)
{
    const struct
    {
        int32_t minutes_left, own, theirs, expectation, kind;
        bool derby;
        int32_t scorer_goals;
        RUN run;
    } cases[] = {
        // Four ahead: a hat-trick is still celebrated at a corner, two goals are not.
        {30, 4, 0, 2, 4, false, 3, RUN::corner},
        {30, 4, 0, 2, 4, false, 2, RUN::muted},
        // A side expecting much hardly celebrates a two-goal lead.
        {30, 4, 0, 3, 4, false, 3, RUN::muted},
        {30, 1, 0, 3, 4, false, 1, RUN::corner},
        // A friendly is muted, unless it is a derby.
        {30, 4, 0, 2, 3, false, 3, RUN::muted},
        {30, 4, 0, 2, 3, true, 3, RUN::corner},
        // Trailing by one with 15 minutes left: the ball is fetched at once.
        {15, 1, 2, 0, 4, false, 1, RUN::fetch},
        {15, 1, 2, 0, 3, false, 1, RUN::centre},
        {15, 1, 2, 0, 3, true, 1, RUN::fetch},
        {15, 1, 2, -1, 4, false, 1, RUN::centre},
        {15, 1, 3, 0, 4, false, 1, RUN::centre},
        {25, 1, 2, 0, 4, false, 1, RUN::centre},
        // Level while expecting to win is chasing too.
        {15, 2, 2, 3, 4, false, 1, RUN::fetch},
    };
    for (const auto &k : cases) {
        set_scene(k.minutes_left, k.own, k.theirs, k.expectation, k.kind, k.derby, k.scorer_goals);
        // Confirms that the scene gives the minutes the row asks for, since chasing the score
        // depends on them: one behind is fetched with 15 left but not with 25.
        ASSERT_EQ(match->get_minutes_remaining(), k.minutes_left);
        // The rows share one match, so the last row's action is wiped first.
        scorer->decision.action = 0;
        // A copy of the generator from before the call. Drawing from it in the same order gives
        // the numbers that the celebration used.
        RANDOM replay = match->random;
        scorers->celebrate_goal();
        const std::string label = std::to_string(k.own) + "-" + std::to_string(k.theirs) + " expecting " +
                                  std::to_string(k.expectation) + " kind " + std::to_string(k.kind);
        if (k.run == RUN::fetch) {
            EXPECT_EQ(match->ball_fetcher, scorer) << label;
            EXPECT_EQ(match->quick_restart, 1) << label;
            // The ball goes back to the centre spot; he follows it and then makes for his
            // kick-off place in his own half.
            EXPECT_EQ(std::vector<int32_t>({match->balls[0]->target_x, match->balls[0]->target_y}),
                      std::vector<int32_t>({b, c}))
                << label;
            EXPECT_TRUE(scorers->defends_low_end() ? scorer->end_y <= c : scorer->end_y >= c) << label;
            // The break lasts exactly as long as the fetcher's run, so play restarts as soon as he
            // is in place.
            EXPECT_EQ(match->break_end_tick, scorer->plot_end_tick) << label;
            EXPECT_LE(match->next_decision_tick, match->now + 8) << label;
            continue;
        }
        EXPECT_EQ(match->ball_fetcher, nullptr) << label;
        ASSERT_EQ(scorer->decision.action, ME_CELEBRATE_GOAL) << label;
        EXPECT_EQ(scorer->decision.move_flags, 0x10);
        // The target's draws replayed in the order they are made.
        const auto between = [&replay](int32_t lo, int32_t hi) { return lo + replay.get_number(hi - lo); };
        int32_t x = 0;
        int32_t y = 0;
        const bool high = scorer->attacks_up != 0;
        if (k.run == RUN::centre) {
            x = b + between(-200, 200);
            y = c + between(-100, 100);
        } else if (k.run == RUN::muted) {
            x = b + between(-200, 200);
            // The middle of the half he attacks: 549 + 275 = 824 at the high end and 275 at the
            // low end, give or take 200.
            y = (high ? last_y : 0) / 2 + c / 2 + between(-200, 200);
        } else {
            // 0 and 1 are the two corners; 2 is one side of the goal and both 3 and 4 the other. A
            // draw of 60 for a corner gives an x of 10 or 739, so a spot may lie up to 50 outside
            // the pitch.
            const int32_t corner = replay.get_number(5);
            if (corner <= 1) {
                x = corner == 0 ? replay.get_number(200) - 50 : last_x - replay.get_number(200) + 50;
                y = high ? last_y - replay.get_number(200) + 50 : replay.get_number(200) - 50;
            } else {
                x = corner == 2 ? b - replay.get_number(200) - 50 : b + replay.get_number(200) + 50;
                // Beside the goal he runs 20 past the goal line, so y needs no draw.
                y = high ? last_y + 20 : -20;
            }
        }
        EXPECT_EQ(std::vector<int32_t>({scorer->decision.x, scorer->decision.y}), std::vector<int32_t>({x, y}))
            << label;
    }
}

TEST_F(Celebration, TeamMatesJoinNearTheScorerWhenTheyCareEnough)
{
    set_scene(30, 1, 0, 0, 4, false, 1);
    std::vector<MATCH_PLAYER *> mates = on_pitch(*scorers);
    // The scorer is taken out so that he is not checked as his own team-mate. He was tenth in the
    // list, so the indexes 2 and 4 used below are not affected.
    mates.erase(std::find(mates.begin(), mates.end(), scorer));
    // Too far from the ball to care, and a spirit so high that his reach takes in a
    // distance at which no spot near the scorer can be drawn.
    mates[2]->ball_distance = 5000;
    mates[4]->spirit = 30000;
    mates[4]->ball_distance = 60000;
    scorers->celebrate_goal();
    const int32_t tx = scorer->decision.x;
    const int32_t ty = scorer->decision.y;
    // The latest arrival counts the scorer too, as the break must not end before he is there.
    int32_t last = scorer->plot_end_tick;
    for (size_t i = 0; i < mates.size(); ++i) {
        const MATCH_PLAYER &p = *mates[i];
        if (i == 2) {
            EXPECT_NE(p.decision.action, ME_CELEBRATE_GOAL);
            continue;
        }
        ASSERT_EQ(p.decision.action, ME_CELEBRATE_GOAL) << i;
        last = std::max(last, p.plot_end_tick);
        if (i == 4) {
            // Fifty draws found nothing: he runs to the scorer's own spot.
            EXPECT_EQ(std::vector<int32_t>({p.decision.x, p.decision.y}), std::vector<int32_t>({tx, ty}));
            continue;
        }
        const int32_t gap = get_distance(p.decision.x, p.decision.y, tx, ty);
        // Mates gather around him, no nearer than 20 and no further than 100, and no more than 50
        // outside the pitch.
        EXPECT_GE(gap, 20) << i;
        EXPECT_LE(gap, 100) << i;
        EXPECT_GE(p.decision.x, -50);
        EXPECT_LE(p.decision.x, last_x + 50);
        EXPECT_GE(p.decision.y, -50);
        EXPECT_LE(p.decision.y, last_y + 50);
    }
    // Substitutes stay where they are after an ordinary goal.
    for (const MATCH_PLAYER *sub : off_pitch(*scorers))
        EXPECT_NE(sub->decision.action, ME_CELEBRATE_GOAL);
    const int32_t wait = match->break_end_tick - last;
    // After the last man arrives the break goes on for 0, 8, 16, 24 or 32 ticks.
    EXPECT_TRUE(wait >= 0 && wait <= 32 && wait % 8 == 0) << wait;
}

TEST_F(Celebration, AGoldenGoalIsCelebratedByTheWholeSquad)
{
    set_scene(10, 1, 0, 0, 4, false, 1);
    match->state_flags |= match_states::golden_goal;
    // The scene needs both the golden goal flag and the mark that the goal has been scored.
    match->golden_goal_scored = 1;
    scorers->celebrate_goal();
    ASSERT_EQ(scorer->decision.action, ME_CELEBRATE_GOAL);
    int32_t last = scorer->plot_end_tick;
    int32_t substitutes = 0;
    for (const MATCH_PLAYER *p : scorers->squad) {
        if (!p || p == scorer)
            continue;
        substitutes += p->is_on_pitch() ? 0 : 1;
        ASSERT_EQ(p->decision.action, ME_CELEBRATE_GOAL);
        // The scorer may end further out than the others are allowed to, so his spot is first
        // brought within 20 of the pitch and the 200 is counted from there.
        EXPECT_LE(std::abs(p->decision.x - std::clamp(scorer->end_x, -20, last_x + 20)), 200);
        EXPECT_GE(p->decision.x, -20);
        EXPECT_LE(p->decision.x, last_x + 20);
        EXPECT_GE(p->decision.y, -20);
        EXPECT_LE(p->decision.y, last_y + 20);
        last = std::max(last, p->plot_end_tick);
    }
    // Shows that the loop did meet players from the bench, without whom it would prove nothing
    // about the whole squad.
    EXPECT_GT(substitutes, 0);
    EXPECT_GE(match->break_end_tick, last);

    // Without a figure and outside a golden goal nobody moves and play goes on at once.
    match->state_flags &= ~match_states::golden_goal;
    waiting->celebrate_victory(nullptr);
    // The break ends on the very next tick, as there is nobody to wait for.
    EXPECT_EQ(match->break_end_tick, match->now + 1);
    for (const MATCH_PLAYER *p : waiting->squad) {
        if (p) {
            EXPECT_NE(p->decision.action, ME_CELEBRATE_GOAL);
        }
    }
    // A goal without a credited scorer ends the celebration at once too.
    match->credited_scorer = nullptr;
    // The call before left this at the value expected below, so it is reset to show that this call
    // sets it again.
    match->break_end_tick = 0;
    scorers->celebrate_goal();
    EXPECT_EQ(match->break_end_tick, match->now + 1);
}

TEST_F(SideMoves, AtAPeriodsEndThePlayersWalkOffOverTheTouchline)
{
    // The mark is set on the whole squad, bench included, and must be gone from all of them,
    // though only those on the pitch are given a walk.
    for (MATCH_PLAYER *p : kickers->squad)
        if (p)
            p->reaction_pending = 1;
    match->next_decision_tick = 0;
    kickers->walk_off();
    int32_t last = 0;
    for (const MATCH_PLAYER *p : kickers->squad) {
        if (!p)
            continue;
        EXPECT_EQ(p->reaction_pending, 0);
        if (!p->is_on_pitch())
            continue;
        // They all head for one point, 100 outside the touchline at halfway.
        EXPECT_EQ(std::vector<int32_t>({p->end_x, p->end_y}), std::vector<int32_t>({-100, 550}));
        last = std::max(last, p->plot_end_tick);
    }
    EXPECT_GT(last, match->now);
    // The next decision waits until the slowest man has arrived.
    EXPECT_EQ(match->next_decision_tick, last);
}

TEST(SideMovesQuick, AQuickMatchMovesNobody)
{
    // The match is built by hand here because the one from SideMoves is never quick; the true in
    // the set-up call makes this one so.
    MATCH_WORLD world;
    STADIUM *ground = world.add_ground(world.cities[0], 5);
    TEAM *home = world.add_club_side(world.nations[0], ground, 16);
    TEAM *away = world.add_club_side(world.nations[0], world.add_ground(world.cities[1], 6), 16);
    MATCH match;
    match.setup_from_fixture(MATCH_WORLD::make_fixture(world.league, home, away, ground), RANDOM_SEED(3, 4), true,
                             false);
    match.prepare_kick_off(0, false);
    ASSERT_TRUE(match.is_quick_simulation());
    MATCH_TEAM &side = *match.teams[0];
    // Each call below gets something it could change: a pending reaction, a credited scorer and
    // two ticks with values easy to recognise.
    side.squad[9]->reaction_pending = 1;
    match.credited_scorer = side.squad[9];
    match.break_end_tick = 77;
    match.next_decision_tick = 88;
    // Keeps the generator as it was. If none of the calls drew a number, the next draw is the same
    // from this copy and from the match's; the wide range makes a chance match unlikely.
    const RANDOM before = match.random;
    side.place_for_kick_off();
    side.send_to_kick_off();
    side.celebrate_goal();
    side.celebrate_victory(nullptr);
    side.walk_off();
    EXPECT_EQ(match.break_end_tick, 77);
    EXPECT_EQ(match.next_decision_tick, 88);
    EXPECT_EQ(side.squad[9]->reaction_pending, 1);
    RANDOM after = match.random;
    RANDOM unchanged = before;
    EXPECT_EQ(after.get_number(1000000), unchanged.get_number(1000000));
}

} // namespace
