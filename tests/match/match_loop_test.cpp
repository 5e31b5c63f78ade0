#include "match/match.h"

#include "../foundation/byte_stream.h"
#include "match_world.h"

#include "database/persons/actual_persons.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct SEEN_EVENT
{
    int32_t id;
    uint8_t person, side, other_person, other_side;
};

// A watcher that keeps every event it is given.
class EVENT_LOG : public MATCH_EVENT_HANDLER
{
public:
    bool raise_event(int32_t event_id, uint8_t person, uint8_t side, uint8_t other_person, uint8_t other_side,
                     int32_t number, uint8_t report_form) override
    {
        seen.push_back({event_id, person, side, other_person, other_side});
        return true;
    }

    const SEEN_EVENT *find(int32_t id) const
    {
        for (const SEEN_EVENT &e : seen)
            if (e.id == id)
                return &e;
        return nullptr;
    }

    std::vector<SEEN_EVENT> seen;
};

class MatchLoop : public testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        grounds[0] = world.add_ground(world.cities[0], 170);
        grounds[1] = world.add_ground(world.cities[1], 171);
        for (int i = 0; i < 2; ++i)
            sides[i] = world.add_club_side(world.nations[0], grounds[i], 20);
    }

    std::unique_ptr<MATCH> prepared(int32_t rules = 0, RANDOM_SEED seed = RANDOM_SEED(8, 9))
    {
        FIXTURE fixture = MATCH_WORLD::make_fixture(world.league, sides[0], sides[1], grounds[0]);
        fixture.match_rules = static_cast<uint16_t>(rules);
        auto match = std::make_unique<MATCH>();
        match->setup_from_fixture(fixture, seed, false, true);
        match->prepare_kick_off(0, false);
        return match;
    }

    // The match raises its events to a log the test reads.
    static EVENT_LOG *watch(MATCH &match)
    {
        auto log = std::make_unique<EVENT_LOG>();
        EVENT_LOG *seen = log.get();
        match.replace_event_handler(std::move(log));
        match.events_on = 1;
        return seen;
    }

    static std::vector<uint8_t> stats_bytes(const MATCH &match)
    {
        BYTE_STREAM stream;
        EXPECT_TRUE(match.stats->pack(stream));
        return stream.bytes;
    }

    MATCH_WORLD world;
    STADIUM *grounds[2] = {};
    TEAM *sides[2] = {};
};

TEST_F(MatchLoop, EachModeReturnsAfterItsTicks)
{
    const struct
    {
        int32_t mode, a, b, played;
    } cases[] = {{0, 0, 0, 1}, {1, 0, 0, 40}, {2, 0, 0, 480}, {3, 0, 0, 480}, {6, 1, 2, 496}, {7, 0, 0, 1}};
    for (const auto &c : cases) {
        auto match = prepared();
        ASSERT_TRUE(match->is_usable());
        EXPECT_EQ(match->run(c.mode, 1, static_cast<int8_t>(c.a), static_cast<int8_t>(c.b), -1), c.played)
            << c.mode;
        EXPECT_EQ(match->now, c.played) << c.mode;
    }
    // At a period end mode 0 returns 0 and the half-time break has begun.
    auto half = prepared();
    half->now = half->period_end_tick + half->stoppage_ticks + 1;
    EXPECT_EQ(half->run(0, 0, 0, 0, -1), 0);
    EXPECT_TRUE(half->state_flags & match_states::break_time);
    EXPECT_TRUE(half->state_flags & match_states::second_half);
    EXPECT_EQ(half->next_decision_tick, half->break_end_tick);

    // A stop tick ends any mode there.
    auto match = prepared();
    EXPECT_EQ(match->run(5, 0, 0, 0, 25), 25);
    // Outside timed play mode 8 returns at once.
    match->state_flags = match_states::shoot_out;
    EXPECT_EQ(match->run(8, 0, 0, 0, -1), 0);
    EXPECT_EQ(match->now, 25);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchLoop, AMatchPlayedThroughEndsOnTimeAndReplays)
{
    auto first = prepared();
    EXPECT_EQ(first->run(5, 0, 0, 0, -1), 0);
    EXPECT_TRUE(first->state_flags & match_states::finished);
    // The players decide: the ball is played and shot at.
    EXPECT_GT(first->stats->sides[0].passes_attempted + first->stats->sides[1].passes_attempted, 0);
    EXPECT_GT(first->stats->sides[0].shots + first->stats->sides[1].shots, 0);
    // Two halves, the half-time break and both stoppages, each of a few minutes.
    EXPECT_GT(first->now, 14400 + 19201);
    EXPECT_LT(first->now, 14400 + 19201 + 2 * 6 * 480);
    // Finished, it plays no more.
    const int32_t end = first->now;
    EXPECT_EQ(first->run(0, 0, 0, 0, -1), 0);
    EXPECT_EQ(first->now, end);

    auto second = prepared();
    second->run(5, 0, 0, 0, -1);
    EXPECT_EQ(second->now, end);
    EXPECT_EQ(second->state_checksum, first->state_checksum);
    EXPECT_EQ(stats_bytes(*second), stats_bytes(*first));
    // Nothing is reported: among others, no ball brought back for a kick-off is held
    // beyond what its plot can keep.
    EXPECT_TRUE(get_captured_reports().empty());
}

// The second half is played as the first: its kick-off is taken and both sides keep the
// ball, pass and shoot until the whistle at full time.
TEST_F(MatchLoop, TheSecondHalfIsPlayedFromItsKickOffToFullTime)
{
    const RANDOM_SEED seeds[] = {RANDOM_SEED(8, 2), RANDOM_SEED(3, 5)};
    for (const RANDOM_SEED &seed : seeds) {
        auto match = prepared(0, seed);
        const auto second_half_begun = [&] {
            const uint32_t wanted = match_states::second_half | match_states::timed_play;
            return (match->state_flags & wanted) == wanted && !(match->state_flags & match_states::break_time);
        };
        for (int32_t tick = 0; tick < 40000 && !second_half_begun(); ++tick)
            match->run(0, 0, 0, 0, -1);
        ASSERT_TRUE(second_half_begun()) << std::hex << match->state_flags;
        const int32_t started = match->now;
        int32_t passes[2] = {}, shots = 0;
        for (int32_t side = 0; side < 2; ++side) {
            passes[side] = match->stats->sides[side].passes_attempted;
            shots += match->stats->sides[side].shots;
            EXPECT_EQ(match->stats->sides[side].possession[2], 0);
        }

        match->run(5, 0, 0, 0, -1);
        EXPECT_TRUE(match->state_flags & match_states::finished);
        EXPECT_GT(match->now, started + 14400);
        int32_t second_half_shots = -shots;
        for (int32_t side = 0; side < 2; ++side) {
            const MATCH_TEAM_STATS &figures = match->stats->sides[side];
            EXPECT_GT(figures.passes_attempted, passes[side] + 5) << side;
            // Each side had the ball in play for a good part of the half (much of a half is a
            // loose ball that nobody holds).
            EXPECT_GT(figures.possession[2], 14400 / 24) << side;
            second_half_shots += figures.shots;
        }
        EXPECT_GT(second_half_shots, 0) << seed.first << "," << seed.second;
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

// A squad whose every attribute is the one value: every personal value and playing
// attribute (those kept beside the ability are set to read as the value too), and every
// position and side rated 20.
TEAM *add_rated_side(MATCH_WORLD &world, STADIUM *ground, int32_t value,
                     std::vector<std::unique_ptr<PERSON_DATA>> &personal,
                     std::vector<std::unique_ptr<PLAYING_DATA>> &playing)
{
    TEAM *team = world.add_club_side(world.nations[0], ground, 0);
    for (int32_t i = 0; i < 16; ++i) {
        ACTUAL_PLAYER *player = PERSON::as_actual_player(world.add_person(person_kinds::actual_player));
        personal.push_back(std::make_unique<PERSON_DATA>());
        for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
            personal.back()->set_attribute(a, static_cast<int8_t>(value));
        player->set_person_data(personal.back().get());
        player->set_current_ability(100);
        int8_t bonus = -125;
        while (bonus < 125 && player->get_skill_display_value(bonus) < value)
            ++bonus;
        playing.push_back(std::make_unique<PLAYING_DATA>());
        for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
            playing.back()->set_item(item, static_cast<int8_t>(item < 12 ? 20 : item <= 36 ? bonus : value));
        player->set_playing_data(playing.back().get());
        STORED_REFERENCE<PLAYER> entry;
        entry.set(player);
        team->get_players().add(entry);
    }
    return team;
}

// Ten seeded matches of a side rated 16 throughout against one rated 6: each is played to
// full time with nothing reported and eleven a side at the end, and the strong side
// outscores the weak one over them.
TEST_F(MatchLoop, TheStrongerSideOutscoresTheWeakerOverTenFullMatches)
{
    std::vector<std::unique_ptr<PERSON_DATA>> personal;
    std::vector<std::unique_ptr<PLAYING_DATA>> playing;
    TEAM *strong = add_rated_side(world, grounds[0], 16, personal, playing);
    TEAM *weak = add_rated_side(world, grounds[1], 6, personal, playing);
    ASSERT_EQ(strong->get_players().get_count(), 16);
    ASSERT_EQ(strong->get_players().get(0).get()->get_attribute(0), 16);
    int32_t goals[2] = {};
    // Seed 10's match is ended early by the match's rare draw for an abandonment; 12 stands
    // in for it.
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 12u}) {
        // Half the matches at each ground.
        const bool strong_home = seed % 2 == 1;
        FIXTURE fixture = MATCH_WORLD::make_fixture(world.league, strong_home ? strong : weak,
                                                    strong_home ? weak : strong, grounds[strong_home ? 0 : 1]);
        MATCH match;
        match.setup_from_fixture(fixture, RANDOM_SEED(21, seed), false, true);
        match.prepare_kick_off(0, false);
        ASSERT_TRUE(match.is_usable()) << seed;
        match.run(5, 0, 0, 0, -1);
        EXPECT_TRUE(match.state_flags & match_states::finished) << seed;
        for (int32_t side = 0; side < 2; ++side)
            EXPECT_GE(match.teams[side]->players_on_pitch, 7) << seed;
        goals[strong_home ? 0 : 1] += match.teams[0]->goals;
        goals[strong_home ? 1 : 0] += match.teams[1]->goals;
    }
    EXPECT_GT(goals[0], goals[1]);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(MatchLoop, ATieThatNeedsAWinnerIsEndedAtTheTickLimitWithOneWarning)
{
    auto match = prepared(match_rules::extra_time_when_level | match_rules::shoot_out_when_level);
    // Level and still playing when the last tick comes.
    match->now = MATCH::tick_limit - 40;
    EXPECT_EQ(match->run(5, 0, 0, 0, -1), 0);
    EXPECT_EQ(match->now, MATCH::tick_limit);
    EXPECT_TRUE(match->state_flags & match_states::finished);
    EXPECT_EQ(count_captured_reports("MATCH::run() - The match reached its last tick and was ended"), 1);
    const uint8_t home = match->stats->result.home.outcome;
    const uint8_t away = match->stats->result.away.outcome;
    EXPECT_TRUE((home == outcomes::won_on_penalties && away == outcomes::lost) ||
                (away == outcomes::won_on_penalties && home == outcomes::lost))
        << int(home) << " " << int(away);
    EXPECT_EQ(match->run(5, 0, 0, 0, -1), 0);
    EXPECT_EQ(count_captured_reports("MATCH::run() - The match reached its last tick and was ended"), 1);
}

// A cup tie level at full time and after extra time is decided by its shoot-out, kick by
// kick, long before the last tick: each kick is taken from the spot after the taker's
// run-up, and the line the ball crosses or the keeper who stops it decides it.
TEST_F(MatchLoop, ALevelCupTiePlaysExtraTimeAndAShootOutToItsEndByTheClock)
{
    auto match = prepared(match_rules::extra_time_when_level | match_rules::shoot_out_when_level, RANDOM_SEED(31, 1));
    // Level from a minute before the end of normal time, and again of extra time, until
    // the next part of the tie begins, whatever the play gives: a goal in the last
    // minute would otherwise decide it.
    const auto level_to_the_end = [&match](uint32_t next_part) {
        EXPECT_EQ(match->run(run_modes::run_on, 0, 0, 0, -1), 0);
        match->run(run_modes::run_through, 0, 0, 0, match->period_end_tick - 320);
        for (int32_t ticks = 0;
             ticks < 20000 && !(match->state_flags & (next_part | match_states::finished)); ++ticks) {
            match->teams[1]->goals = match->teams[0]->goals;
            match->stats->result.away.goals = match->stats->result.home.goals;
            match->run(run_modes::run_through, 0, 0, 0, match->now + 1);
        }
    };
    level_to_the_end(match_states::extra_time);
    ASSERT_TRUE(match->state_flags & match_states::extra_time) << std::hex << match->state_flags;
    level_to_the_end(match_states::shoot_out);
    match->run(run_modes::run_through, 0, 0, 0, -1);

    ASSERT_TRUE(match->state_flags & match_states::finished);
    EXPECT_LT(match->now, MATCH::tick_limit);
    EXPECT_EQ(count_captured_reports("MATCH::run() - The match reached its last tick and was ended"), 0);
    const SIDE_RESULT &home = match->stats->result.home;
    const SIDE_RESULT &away = match->stats->result.away;
    EXPECT_NE(home.shootout_goals, away.shootout_goals);
    const bool home_won = home.shootout_goals > away.shootout_goals;
    EXPECT_EQ(home.outcome, home_won ? outcomes::won_on_penalties : outcomes::lost);
    EXPECT_EQ(away.outcome, home_won ? outcomes::lost : outcomes::won_on_penalties);
    // At least three kicks a side, each decided in play at its own tick.
    int32_t kicks[2] = {};
    int32_t last_tick = 0;
    for (int32_t i = 0; i < match->stats->incident_count; ++i) {
        const MATCH_INCIDENT &incident = match->stats->incidents[i];
        if (!incident.is_shoot_out_kick())
            continue;
        ASSERT_LT(incident.side, 2);
        ++kicks[incident.side];
        EXPECT_GT(incident.tick, last_tick);
        last_tick = incident.tick;
    }
    EXPECT_GE(kicks[0], 3);
    EXPECT_GE(kicks[1], 3);
    EXPECT_LT(last_tick, match->now);
}

TEST_F(MatchLoop, AMatchNeverPreparedIsNotRun)
{
    FIXTURE fixture = MATCH_WORLD::make_fixture(world.league, sides[0], sides[1], grounds[0]);
    MATCH match;
    match.setup_from_fixture(fixture, RANDOM_SEED(1, 2), false, true);
    EXPECT_EQ(match.run(5, 0, 0, 0, -1), 0);
    EXPECT_EQ(match.now, 0);
    EXPECT_EQ(count_captured_reports("MATCH::run() - The kick-off is not prepared"), 1);
}

TEST_F(MatchLoop, TheStoppageIsAnnouncedInWholeMinutesAndAPenaltyHoldsThePeriodOpen)
{
    auto match = prepared();
    match->run(0, 0, 0, 0, -1);
    match->stoppage_ticks = 300;
    match->now = match->period_end_tick - 319;
    match->state_flags &= ~match_states::ball_in_play;
    match->run(0, 0, 0, 0, -1);
    EXPECT_EQ(match->stoppage_ticks, 460);
    EXPECT_EQ(match->injury_minutes_shown, 1);
    EXPECT_EQ(match->stoppage_announced, 1);

    // Time is up, but a penalty is about to be taken.
    match->now = match->period_end_tick + match->stoppage_ticks + 1;
    match->next_decision_tick = match->now + 1000;
    match->restart_kind = restart_kinds::penalty;
    match->set_piece_taker = match->teams[0]->squad[9];
    for (int i = 0; i < 200; ++i)
        match->run(0, 0, 0, 0, -1);
    EXPECT_TRUE(match->state_flags & match_states::first_half);
    // Taken, it is still waited for.
    match->set_piece_taker = nullptr;
    match->last_restart_kind = restart_kinds::penalty;
    match->last_restart_hold_tick = match->now + 80;
    int32_t ticks = 0;
    for (; (match->state_flags & match_states::first_half) && ticks < 200; ++ticks)
        match->run(0, 0, 0, 0, -1);
    // 81 ticks held (the last of them the tick plus 80), and the one that ends it.
    EXPECT_EQ(ticks, 82);
    EXPECT_TRUE(match->state_flags & match_states::second_half);
}

TEST_F(MatchLoop, AFreeKicksKindFollowsWhereTheFoulWas)
{
    auto match = prepared();
    // The offenders defend y = 0; the victims defend the far goal line.
    MATCH_TEAM &offenders = *match->get_side_defending_low_end();
    const int32_t far = match->stadium->length - 1;
    const struct
    {
        int32_t x, y, kind;
    } cases[] = {{375, far - 240, 15}, {375, 270, 7}, {375, 330, 8}, {375, 420, 11},
                 {30, 800, 13},        {375, 800, 14}, {10, 60, 10}};
    for (const auto &c : cases)
        EXPECT_EQ(match->get_free_kick_kind(offenders, c.x, c.y), c.kind) << c.x << " " << c.y;
}

TEST_F(MatchLoop, ABallOverTheLineOffADefenderGivesACorner)
{
    auto match = prepared();
    match->run(0, 0, 0, 0, -1);
    MATCH_TEAM &low = *match->get_side_defending_low_end();
    match->state_flags |= match_states::ball_in_play;
    match->last_toucher = low.squad[3];
    match->ball_x = 500;
    match->ball_y = 0;
    match->line_crossed = 1;
    match->award_ball_out();
    EXPECT_EQ(match->restart_kind, restart_kinds::corner);
    EXPECT_EQ(match->restart_x, match->stadium->width - 1);
    EXPECT_EQ(match->restart_y, 5);
    EXPECT_EQ(match->restart_side, low.other_side);
    EXPECT_EQ(match->restart_counter, 40);
    EXPECT_EQ(low.other_side->team_stats->corners, 1);
    EXPECT_TRUE(match->state_flags & match_phases::corner);
    EXPECT_FALSE(match->state_flags & match_states::ball_in_play);
}

TEST_F(MatchLoop, AThrowInsKindFollowsTheSpotAndTheThrowersReach)
{
    // The low end's defenders put the ball over the touchline; the other side throws
    // towards y = 0.
    const struct
    {
        int32_t y, long_throw;
        uint8_t for_injury;
        int32_t kind;
    } cases[] = {
        {800, 1, 0, restart_kinds::quick_throw_in},      // deep in the throwers' own half
        {650, 1, 0, restart_kinds::quick_throw_in},      // 449 from their goal line
        {500, 1, 0, restart_kinds::throw_in},            // midfield
        {250, 1, 0, restart_kinds::throw_in},            // 250 out, the throw reaches 181
        {250, 70, 0, restart_kinds::throw_in_into_area}, // the throw reaches 250
        {250, 69, 0, restart_kinds::throw_in},           // one short
        {100, 1, 0, restart_kinds::throw_in_into_area},  // level with the penalty area
        {500, 1, 1, restart_kinds::quick_throw_in},      // the ball was put out for an injury
    };
    for (const auto &c : cases) {
        auto match = prepared();
        match->run(0, 0, 0, 0, -1);
        MATCH_TEAM &low = *match->get_side_defending_low_end();
        MATCH_TEAM &throwers = *low.other_side;
        for (MATCH_PLAYER *player : throwers.squad)
            if (player)
                player->match_throw_ins = c.long_throw;
        match->state_flags |= match_states::ball_in_play;
        match->last_toucher = low.squad[3];
        match->ball_put_out_for_injury = c.for_injury;
        match->ball_x = 0;
        match->ball_y = c.y;
        match->line_crossed = 3;
        match->award_ball_out();
        EXPECT_EQ(match->restart_kind, c.kind) << c.y << " " << c.long_throw;
        EXPECT_EQ(match->restart_side, &throwers);
        ASSERT_NE(match->set_piece_taker, nullptr) << c.y;
        EXPECT_EQ(match->set_piece_taker->team, &throwers);
        EXPECT_EQ(match->restart_y, c.y);
        EXPECT_EQ(throwers.team_stats->throw_ins, 1);
        EXPECT_TRUE(match->state_flags & match_phases::throw_in);
    }
}

TEST_F(MatchLoop, PossessionIsAveragedOverItsSpan)
{
    auto match = prepared();
    match->possession_side = match->teams[0];
    match->now = 2000;
    match->last_possession_tick = 1840;
    match->update_possession();
    EXPECT_EQ(match->possession_share, 4500);
    // The update counts in the whole match and in the first half.
    const MATCH_TEAM_STATS &home = *match->teams[0]->team_stats;
    EXPECT_EQ(home.possession[0], 1);
    EXPECT_EQ(home.possession[1], 1);
    EXPECT_EQ(home.possession[2], 0);
    // After a break the span counts no more than its length.
    match->possession_side = match->teams[1];
    match->now = 10000;
    match->last_possession_tick = 8000;
    match->update_possession();
    EXPECT_GE(match->possession_share, 0);
    EXPECT_LE(match->possession_share, 10000);
}

TEST_F(MatchLoop, TheSideOnTheBallGainsTheTicksSinceTheLastCount)
{
    auto match = prepared();
    match->possession_side = match->teams[1];
    match->last_restart_work_tick = 3000;
    match->now = 3040;
    match->count_time_on_ball();
    match->now = 3050;
    match->count_time_on_ball();
    // Nobody on the ball: the ticks are nobody's, and the count starts again.
    match->possession_side = nullptr;
    match->now = 3070;
    match->count_time_on_ball();
    match->possession_side = match->teams[0];
    match->now = 3075;
    match->count_time_on_ball();
    // In the second half.
    match->state_flags |= match_states::second_half;
    match->now = 3090;
    match->count_time_on_ball();
    EXPECT_EQ(match->time_on_ball[1][0], 50);
    EXPECT_EQ(match->time_on_ball[1][1], 50);
    EXPECT_EQ(match->time_on_ball[0][0], 20);
    EXPECT_EQ(match->time_on_ball[0][1], 5);
    EXPECT_EQ(match->time_on_ball[0][2], 15);
    EXPECT_EQ(match->last_restart_work_tick, 3090);
}

TEST_F(MatchLoop, AThirdOffsideCostsSeventySeven)
{
    auto match = prepared();
    match->run(0, 0, 0, 0, -1);
    MATCH_PLAYER *offender = match->teams[0]->squad[9];
    offender->match_stats->offsides = 2;
    const int32_t before = offender->rating_points;
    match->referee->set_incident(offender, 300, 600, 512, 0, nullptr, 0, 0, 0);
    match->award_whistle();
    EXPECT_EQ(offender->rating_points - before, -77);
    EXPECT_EQ(offender->match_stats->offsides, 3);
    EXPECT_EQ(match->restart_side, match->teams[1]);
    EXPECT_TRUE(match->state_flags & match_phases::free_kick);
    EXPECT_FALSE(match->referee->has_incident());
}

TEST_F(MatchLoop, AFoulIsDescribedAboutBothPlayersAndAHurtVictimSaysSo)
{
    for (const bool hurt : {false, true}) {
        auto match = prepared();
        match->run(0, 0, 0, 0, -1);
        EVENT_LOG *events = watch(*match);
        MATCH_PLAYER *offender = match->teams[0]->squad[4];
        MATCH_PLAYER *victim = match->teams[1]->squad[8];
        if (hurt)
            victim->pitch_status = pitch_statuses::injured_on_pitch;
        // A trip (503) in midfield.
        match->referee->set_incident(offender, 300, 550, 503, 0, victim, 0, 0, 0);
        match->award_whistle();
        const SEEN_EVENT *described = events->find(8173);
        ASSERT_NE(described, nullptr) << hurt;
        EXPECT_EQ(described->person, offender->team_list_index);
        EXPECT_EQ(described->side, 0);
        EXPECT_EQ(described->other_person, victim->team_list_index);
        EXPECT_EQ(described->other_side, 1);
        const SEEN_EVENT *said = events->find(8413);
        EXPECT_EQ(said != nullptr, hurt);
        if (said) {
            EXPECT_EQ(said->person, victim->team_list_index);
            EXPECT_EQ(said->side, 1);
        }
        EXPECT_EQ(offender->match_stats->fouls_made, 1);
        EXPECT_EQ(victim->match_stats->fouls_against, 1);
        EXPECT_EQ(match->restart_side, match->teams[1]);
        EXPECT_TRUE(match->state_flags & match_phases::foul_free_kick);
    }
}

// The card the referee judged a foul worth is the card he shows once he has called the
// player over, whatever the free kick's new phase forgot; the offence is his until then.
TEST_F(MatchLoop, TheCardJudgedAtTheFoulIsShownAfterTheWhistle)
{
    const struct
    {
        int32_t card;
        int32_t bookings;
        bool sent_off;
        int32_t event_id;
    } cases[] = {{card_codes::word, 0, false, 8458},
                 {card_codes::booking, 1, false, 8185},
                 {card_codes::sending_off, 0, true, 8184}};
    for (const auto &c : cases) {
        auto match = prepared();
        match->run(0, 0, 0, 0, -1);
        EVENT_LOG *events = watch(*match);
        MATCH_PLAYER *offender = match->teams[0]->squad[4];
        MATCH_PLAYER *victim = match->teams[1]->squad[8];
        const int32_t side_bookings = offender->team->team_stats->yellow_cards;
        // A trip in midfield that the referee judged worth the card.
        match->referee->set_incident(offender, 300, 550, ME_TRIP_OPPONENT, ME_TRIP_OPPONENT, victim, c.card,
                                     foul_kinds::ordinary, 0);
        match->award_whistle();
        ASSERT_EQ(match->card_offender, offender) << c.card;
        EXPECT_EQ(match->referee->incident.value, c.card);
        for (int32_t tick = 0; tick < 2000 && match->card_offender; ++tick)
            match->run(0, 0, 0, 0, -1);
        ASSERT_EQ(match->card_offender, nullptr) << c.card;
        EXPECT_NE(events->find(c.event_id), nullptr) << c.card;
        EXPECT_EQ(offender->match_stats->yellow_cards, c.bookings) << c.card;
        EXPECT_EQ(offender->team->team_stats->yellow_cards, side_bookings + c.bookings) << c.card;
        EXPECT_EQ(offender->pitch_status == pitch_statuses::sent_off, c.sent_off) << c.card;
        EXPECT_FALSE(match->referee->has_incident()) << c.card;
    }
}

// A booking whistled as time runs out is shown before the half ends, even when the restart
// looks again only well after the card tick: the kick-off after the break would forget it.
TEST_F(MatchLoop, ABookingWhistledAsTimeRunsOutIsShownBeforeTheHalfEnds)
{
    auto match = prepared();
    match->run(0, 0, 0, 0, -1);
    match->stoppage_ticks = 0;
    match->stoppage_announced = 1;
    match->now = match->period_end_tick - 5;
    MATCH_PLAYER *offender = match->teams[0]->squad[4];
    MATCH_PLAYER *victim = match->teams[1]->squad[8];
    match->referee->set_incident(offender, 300, 550, ME_TRIP_OPPONENT, ME_TRIP_OPPONENT, victim,
                                 card_codes::booking, foul_kinds::ordinary, 0);
    match->award_whistle();
    ASSERT_EQ(match->card_offender, offender);
    ASSERT_GT(match->card_tick, match->period_end_tick);
    match->next_decision_tick = match->card_tick + 200;
    const auto first_half = [&] { return (match->state_flags & match_states::first_half) != 0; };
    for (int32_t tick = 0; tick < 2000 && first_half() && match->card_offender; ++tick)
        match->run(0, 0, 0, 0, -1);
    EXPECT_TRUE(first_half());
    EXPECT_EQ(match->card_offender, nullptr);
    // Shown, the card holds the half no longer.
    for (int32_t tick = 0; tick < 2000 && first_half(); ++tick)
        match->run(0, 0, 0, 0, -1);
    EXPECT_TRUE(match->state_flags & match_states::second_half);
    EXPECT_EQ(offender->match_stats->yellow_cards, 1);
    EXPECT_EQ(offender->team->team_stats->yellow_cards, 1);
    EXPECT_TRUE(get_captured_reports().empty());
}

// The tick's work reads where the ball is before the players measure their distance to it:
// a man's distance is to the ball at this tick, not at the last tick worked on.
TEST_F(MatchLoop, PlayersMeasureTheirDistanceToTheBallWhereItIsThisTick)
{
    auto match = prepared();
    match->run(0, 0, 0, 0, -1);
    match->state_flags |= match_states::ball_in_play;
    MATCH_BALL &ball = *match->balls[0];
    const int32_t was_x = match->ball_x, was_y = match->ball_y;
    // The ball has gone on since the last worked tick, well clear of everybody.
    ball.place(was_x + 150, was_y + 120, 0);
    match->skip_flag = 0;
    match->play_in_play_work();
    EXPECT_EQ(match->ball_x, was_x + 150);
    EXPECT_EQ(match->ball_y, was_y + 120);
    int32_t measured = 0;
    for (MATCH_TEAM *side : match->teams)
        for (MATCH_PLAYER *p : side->squad)
            if (p && p->is_on_pitch() && p->has_plot()) {
                EXPECT_EQ(p->ball_distance, p->get_table_distance_to_ball()) << p->team_list_index;
                ++measured;
            }
    EXPECT_EQ(measured, 22);
}

TEST_F(MatchLoop, AGoalScoredWhileAFoulIsPendingIsBookedAndTakenBack)
{
    auto match = prepared();
    match->run(0, 0, 0, 0, -1);
    EVENT_LOG *events = watch(*match);
    MATCH_TEAM &defenders = *match->get_side_defending_low_end();
    MATCH_TEAM &scorers = *defenders.other_side;
    // An attacker trips a defender, and play goes on into the goal at y = 0.
    match->referee->set_incident(scorers.squad[9], 300, 200, 503, 0, defenders.squad[4], match->now, 0, 0);
    match->state_flags |= match_states::ball_in_play;
    MATCH_BALL &ball = *match->balls[0];
    ball.place(match->stadium->centre_x, -5, 0);
    ball.scoring_side = &scorers;
    const int32_t scored_at = match->now;
    // As the loop does before the in-play work of a tick.
    match->skip_flag = 0;
    match->play_in_play_work();

    EXPECT_EQ(scorers.goals, 1);
    EXPECT_EQ(match->pending_goal_side, &scorers);
    const SEEN_EVENT *marked = events->find(8429);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->side, scorers.is_away);
    const int32_t wait = match->next_decision_tick - scored_at;
    EXPECT_TRUE(wait == 24 || wait == 32 || wait == 40) << wait;
    EXPECT_TRUE(match->referee->has_incident());

    // At the next decision tick the goal comes off and the foul is given (the victim's
    // decision being due, there is work to do; every player may decide from the start,
    // so the first tick's pass left him keeping his decision).
    defenders.squad[4]->may_decide_early = 1;
    defenders.squad[4]->next_decision_tick = 0;
    defenders.squad[4]->keeps_decision = 0;
    for (int32_t i = 0; i < 100 && match->now <= scored_at + wait; ++i)
        match->run(0, 0, 0, 0, -1);
    EXPECT_EQ(scorers.goals, 0);
    EXPECT_EQ(match->pending_goal_side, nullptr);
    EXPECT_EQ(match->restart_side, &defenders);
    EXPECT_TRUE(match->state_flags & match_phases::foul_free_kick);
    EXPECT_EQ(scorers.squad[9]->match_stats->fouls_made, 1);
}

TEST_F(MatchLoop, AShootOutEndsWhenTheOtherSideCannotCatchUp)
{
    auto match = prepared();
    match->state_flags = match_states::shoot_out_running;
    for (MATCH_TEAM *side : match->teams) {
        side->shoot_out_kicks_left = 5;
        side->period_goals[MATCH_TEAM::period_goal_points - 1] = 0;
    }
    int32_t kicks = 0;
    for (int round = 0; round < 3; ++round)
        for (int side = 0; side < 2; ++side) {
            ASSERT_FALSE(match->state_flags & match_states::shoot_out_over) << round << " " << side;
            match->previous_taker = match->teams[side]->squad[9];
            match->decide_shoot_out_kick(side == 0, false);
            ++kicks;
        }
    EXPECT_EQ(kicks, 6);
    EXPECT_TRUE(match->state_flags & match_states::shoot_out_over);
    EXPECT_EQ(match->stats->result.home.shootout_goals, 3);
}

// A shoot-out kick that went into the net or wide while the ball was not in play is
// decided by where its plot took it: no line the clip can see was crossed, and with the
// taker still marked as having the ball every tick left him to think on it, so the
// shoot-out stood until the match's last tick.
TEST_F(MatchLoop, AShootOutKickStruckOutOfPlayIsDecidedWhereItWent)
{
    for (const bool into_the_net : {true, false}) {
        auto match = prepared();
        match->state_flags = match_states::shoot_out;
        match->next_decision_tick = match->now;
        for (int32_t tick = 0; tick < 4000 && (match->state_flags & match_states::shoot_out || match->next_kick_due);
             ++tick)
            match->run(run_modes::one_tick, 0, 0, 0, -1);
        ASSERT_TRUE(match->state_flags & match_states::shoot_out_running);
        ASSERT_FALSE(match->state_flags & match_states::ball_in_play);
        MATCH_PLAYER *taker = match->previous_taker;
        ASSERT_NE(taker, nullptr);

        MATCH_BALL &ball = *match->balls[0];
        const int32_t beyond = match->shoot_out_at_high_end ? match->stadium->length + 40 : -40;
        BALL_KICK kick;
        kick.target_x = match->stadium->centre_x + (into_the_net ? 0 : 200);
        kick.target_y = beyond;
        kick.target_height = 5;
        kick.speed = 900;
        kick.lift = 1;
        kick.tag = 300;
        ball.plot_kick(kick);
        ASSERT_EQ(ball.scoring_side != nullptr, into_the_net);
        taker->has_ball = 1;
        match->ball_player = nullptr;
        match->next_decision_tick = match->now;

        const int32_t before = match->stats->incident_count;
        for (int32_t tick = 0; tick < 2000 && match->stats->incident_count == before; ++tick)
            match->run(run_modes::one_tick, 0, 0, 0, -1);
        ASSERT_EQ(match->stats->incident_count, before + 1) << "the kick was never decided";
        EXPECT_EQ(match->stats->incidents[before].kind, into_the_net ? 7 : 8);
    }
}

TEST_F(MatchLoop, APlayersEventWithoutASecondPersonNamesTheOtherSideForOne)
{
    // The object of a player's lone event is no one on the other side, so that a text
    // naming a second person takes that side's first rather than staying a bare marker.
    auto match = prepared();
    EVENT_LOG *events = watch(*match);
    for (const uint8_t side : {uint8_t(0), uint8_t(1)}) {
        MATCH_PLAYER *player = match->teams[side]->squad[3];
        ASSERT_NE(player, nullptr);
        events->seen.clear();
        ASSERT_TRUE(player->raise_event(8682, 0, 0));
        ASSERT_EQ(events->seen.size(), 1u);
        EXPECT_EQ(events->seen[0].person, player->team_list_index);
        EXPECT_EQ(events->seen[0].side, side);
        EXPECT_EQ(events->seen[0].other_person, 255);
        EXPECT_EQ(events->seen[0].other_side, 1 - side) << int(side);
    }
}

} // namespace

// The loop moves on the tick up to which the players' exertion rings are kept, so a ring
// holds what his runs cost over the last 160 ticks, the plots he has since given up
// included, and not only the share of the plot he is on now.
TEST_F(MatchLoop, APlayersRecentExertionKeepsTheRunsHeHasGivenUp)
{
    auto match = prepared();
    match->run(5, 0, 0, 0, 3 * 320);
    ASSERT_EQ(match->now, 3 * 320);
    EXPECT_GT(match->accounted_tick, match->now - 40);
    EXPECT_LE(match->accounted_tick, match->now);
    int32_t players = 0, beyond_the_plot = 0;
    for (MATCH_TEAM *side : match->teams)
        for (MATCH_PLAYER *p : side->squad) {
            if (!p || !p->is_on_pitch() || !p->has_plot())
                continue;
            ++players;
            // A tick's ring value is at most twice what it adds to the plot's running
            // total, so the present plot alone gives at most this much.
            int32_t x = 0, y = 0, speed = 0, from = 0, to = 0;
            uint8_t action = 0;
            int16_t facing = 0;
            const int32_t oldest = std::max(p->plot_start_tick, match->now - 159);
            p->get_plot_state(x, y, action, facing, speed, from, oldest);
            p->get_plot_state(x, y, action, facing, speed, to, match->now);
            // A knock or two of this tick adds a third of its cost besides.
            if (p->recent_exertion > 2 * (to - from) + 600)
                ++beyond_the_plot;
        }
    EXPECT_EQ(players, 22);
    EXPECT_GE(beyond_the_plot, 11);
}

// A ball in open play never lies where it stopped for minutes: in this match a player
// went down hurt as the man the ball was played to, and nobody went for it until he got
// up three minutes later.
TEST_F(MatchLoop, AnOpenPlayBallIsNeverLeftLyingStill)
{
    auto match = prepared(0, RANDOM_SEED(27, 192));
    int32_t still_x = -1, still_y = -1, still_since = 0, longest = 0;
    for (int32_t tick = 0; tick < 60000 && !(match->state_flags & match_states::finished); ++tick) {
        match->run(0, 0, 0, 0, -1);
        const bool open_play = (match->state_flags & match_states::ball_in_play) &&
                               !(match->state_flags & match_states::break_time);
        if (open_play && match->ball_x == still_x && match->ball_y == still_y) {
            longest = std::max(longest, match->now - still_since);
        } else {
            still_x = match->ball_x;
            still_y = match->ball_y;
            still_since = match->now;
        }
    }
    EXPECT_TRUE(match->state_flags & match_states::finished);
    EXPECT_LE(longest, 320);
}
