#include "match/match_official.h"

#include "match_world.h"

#include "match/match.h"
#include "match/match_actions.h"
#include "match/match_ball.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MatchOfficials : public testing::Test
{
protected:
    void SetUp() override
    {
        clear_captured_reports();
        match = world.start_league_match();
        ASSERT_NE(match, nullptr);
        low = match->get_side_defending_low_end();
        high = match->get_side_defending_high_end();
        offender = low->squad[5];
        victim = high->squad[9];
        referee = match->referee;
        // Open play in midfield, well clear of either goal.
        offender->x = victim->x = 375;
        offender->y = 560;
        victim->y = 580;
        match->ball_x = 375;
        match->ball_y = 570;
        match->ball_z = 0;
    }

    // The full queues' warnings are this fixture's own.
    void TearDown() override { clear_captured_reports(); }

    // A defender of the low end stands between the victim and the goal he attacks, its
    // last man: the victim has no clear run at goal of his own.
    void close_the_way_to_goal() const
    {
        MATCH_PLAYER *last = low->squad[2];
        last->x = 375;
        last->y = 300;
        low->deepest_player = last;
    }

    // Whether the victim has a chance at goal: marked through on goal, or a clear run of
    // his own with the way to goal open; neither when he is not marked and a defender
    // stands in his way.
    struct CHANCE_CASE
    {
        bool marked;
        bool way_closed;
        bool chance;
    };
    static constexpr CHANCE_CASE chance_cases[] = {{true, true, true}, {false, false, true}, {false, true, false}};
    void set_chance(const CHANCE_CASE &c) const
    {
        victim->through_on_goal = c.marked ? 1 : 0;
        if (c.way_closed)
            close_the_way_to_goal();
        else
            low->deepest_player = nullptr;
    }

    // Makes the victim go down, ticks ago (0: at this very tick). A dive meets no ball, so
    // its meeting tick is left as an earlier decision had it.
    void dive(int32_t ticks_ago = 0) const
    {
        victim->current.action = ME_TAKE_A_DIVE;
        victim->current.decided_at_tick = match->now - ticks_ago;
        victim->current.tick = -1;
    }

    MATCH_WORLD world;
    std::unique_ptr<MATCH> match;
    MATCH_TEAM *low = nullptr;
    MATCH_TEAM *high = nullptr;
    MATCH_PLAYER *offender = nullptr;
    MATCH_PLAYER *victim = nullptr;
    MATCH_REFEREE *referee = nullptr;
};

} // namespace

// A player who has fouled nobody yet draws a = b = 0: a two-footed tackle has severity 9
// exactly, so the first card draw r alone decides a sending-off (9 > r + 5).
TEST_F(MatchOfficials, FirstFoulStartsFromTheTableSeverity)
{
    offender->match_stats->fouls_made = 0;
    int sent_off = 0;
    int other = 0;
    for (int i = 0; i < 300; ++i) {
        RANDOM copy = match->random;
        EXPECT_EQ(copy.get_number(0), 0);
        EXPECT_EQ(copy.get_number(0), 0);
        const bool pulled_out = copy.get_number(100) == 0;
        const int32_t r = copy.get_number(20);
        int32_t card = -1;
        int32_t kind = -1;
        const int32_t seen = referee->judge_foul(offender, nullptr, ME_TWO_FOOTED_TACKLE, card, kind, false);
        if (pulled_out) {
            EXPECT_EQ(seen, ME_SLIDE_TACKLE);
            EXPECT_EQ(card, card_codes::none);
            continue;
        }
        EXPECT_EQ(seen, ME_TWO_FOOTED_TACKLE);
        EXPECT_EQ(kind, foul_kinds::dangerous_play);
        if (r < 4) {
            EXPECT_EQ(card, card_codes::sending_off) << r;
            ++sent_off;
        } else {
            EXPECT_NE(card, card_codes::sending_off) << r;
            ++other;
        }
    }
    EXPECT_GT(sent_off, 20);
    EXPECT_GT(other, 100);
}

// The draw that decides whether the referee acts on a jump for the ball is roll(e): a
// dive begun at this tick makes it three times likelier in open play, and near certain in
// the box; a dive begun a tick earlier is no longer the one of this contact.
TEST_F(MatchOfficials, ADiveChangesTheLeniency)
{
    const struct
    {
        bool in_box;
        int32_t dived_ticks_ago; // -1: no dive
        bool chance;
        int32_t leniency;
    } cases[] = {
        {false, -1, false, 10}, {false, 0, false, 3}, {false, 1, false, 10},
        {true, -1, false, 210}, {true, 0, false, 8},  {true, 0, true, 75},
    };
    offender->match_stats->fouls_made = 0;
    close_the_way_to_goal();
    for (const auto &c : cases) {
        offender->y = c.in_box ? 100 : 560;
        victim->y = c.in_box ? 80 : 540;
        victim->current.action = ME_RUN_WITH_BALL;
        victim->through_on_goal = c.chance ? 1 : 0;
        // The ball nearer the goal the victim attacks than he is.
        match->ball_y = c.in_box ? 70 : 530;
        int acted = 0;
        for (int i = 0; i < 400; ++i) {
            if (c.dived_ticks_ago >= 0)
                dive(c.dived_ticks_ago);
            RANDOM copy = match->random;
            copy.get_number(0);
            copy.get_number(0);
            const bool acts = copy.get_number(c.leniency) == 0;
            int32_t card = 0;
            int32_t kind = 0;
            const int32_t seen = referee->judge_foul(offender, victim, ME_JUMP_FOR_BALL, card, kind, true);
            ASSERT_EQ(seen != ME_JUMP_FOR_BALL, acts) << c.leniency << " at " << i;
            acted += acts ? 1 : 0;
        }
        if (c.leniency < 100) {
            EXPECT_GT(acted, 0) << c.leniency;
        }
    }
}

// An ordinary foul is booked when its severity beats a draw below 10 (16 once booked)
// by more than 2: a first trip (5) three times in ten, a shirt tug (4) twice, a push or
// an obstruction (3) once; a booked man's trip three times in sixteen.
TEST_F(MatchOfficials, TheBookingThresholdOfAnOrdinaryFoul)
{
    const struct
    {
        int32_t action;
        int32_t severity;
        uint8_t bookings;
    } cases[] = {
        {ME_TRIP_OPPONENT, 5, 0}, {ME_SHIRT_TUG, 4, 0}, {ME_OBSTRUCT, 3, 0}, {ME_TRIP_OPPONENT, 5, 1},
    };
    offender->match_stats->fouls_made = 0;
    close_the_way_to_goal();
    victim->through_on_goal = 0;
    for (const auto &c : cases) {
        offender->match_stats->yellow_cards = c.bookings;
        int booked = 0;
        int graded = 0;
        for (int i = 0; i < 2000; ++i) {
            victim->current.action = ME_RUN_WITH_BALL;
            RANDOM copy = match->random;
            copy.get_number(0);
            copy.get_number(0);
            const bool let_go = copy.get_number(50) == 0;
            const int32_t r = copy.get_number(20);
            copy.get_number(20);
            const int32_t r3 = copy.get_number(6 * c.bookings + 10);
            int32_t card = -1;
            int32_t kind = -1;
            const int32_t seen = referee->judge_foul(offender, victim, c.action, card, kind, false);
            if (let_go) {
                ASSERT_EQ(seen, ME_FORCE_OPPONENT_TO_LOSE_BALL);
                continue;
            }
            ASSERT_EQ(seen, c.action);
            ASSERT_EQ(kind, foul_kinds::ordinary);
            ASSERT_LE(c.severity, r + 5);
            const bool booking = c.severity > r3 + MATCH_REFEREE::booking_margin;
            ASSERT_EQ(card == card_codes::booking, booking) << c.action << " " << r3 << " at " << i;
            ++graded;
            booked += booking ? 1 : 0;
        }
        ASSERT_GT(graded, 1900) << c.action;
        const int32_t margin = MATCH_REFEREE::booking_margin;
        const double expected =
            c.severity <= margin ? 0.0 : static_cast<double>(c.severity - margin) / (6 * c.bookings + 10);
        EXPECT_NEAR(static_cast<double>(booked) / graded, expected, 0.03) << c.action << " " << +c.bookings;
    }
}

// A slide tackle the referee acts on is two-footed when the tackler's aggression of the
// day beats a draw below 200, else a trip.
TEST_F(MatchOfficials, AnAggressiveTacklerGoesInTwoFooted)
{
    offender->match_stats->fouls_made = 0;
    close_the_way_to_goal();
    victim->through_on_goal = 0;
    for (const int32_t aggression : {0, 60, 200}) {
        offender->match_aggression = aggression;
        int two_footed = 0;
        int trips = 0;
        for (int i = 0; i < 1000; ++i) {
            victim->current.action = ME_RUN_WITH_BALL;
            RANDOM copy = match->random;
            copy.get_number(0);
            copy.get_number(0);
            const bool acts = copy.get_number(10) == 0;
            const bool fierce = acts && aggression > copy.get_number(200);
            int32_t card = 0;
            int32_t kind = 0;
            const int32_t seen = referee->judge_foul(offender, victim, ME_SLIDE_TACKLE, card, kind, false);
            ASSERT_EQ(seen, !acts ? ME_SLIDE_TACKLE : fierce ? ME_TWO_FOOTED_TACKLE : ME_TRIP_OPPONENT)
                << aggression << " at " << i;
            two_footed += fierce ? 1 : 0;
            trips += acts && !fierce ? 1 : 0;
        }
        EXPECT_EQ(two_footed > 0, aggression > 0) << aggression;
        EXPECT_EQ(trips > 0, aggression < 200) << aggression;
    }
}

// A watcher weighs a tackle by how well it was won, the quality of the contact the
// tackler's decision carries: above 100 it widens the draw whose 0 sees a foul.
TEST_F(MatchOfficials, AWellWonTackleIsSeenAsAFoulMoreRarely)
{
    MATCH_PLAYER *mate = low->squad[3];
    close_the_way_to_goal();
    victim->through_on_goal = 0;
    victim->current.action = ME_RUN_WITH_BALL;
    const struct
    {
        int32_t detail;
        int32_t range;
    } cases[] = {{-300, 20}, {100, 20}, {2100, 2020}};
    for (const auto &c : cases) {
        offender->decision.detail = c.detail;
        int seen = 0;
        for (int i = 0; i < 2000; ++i) {
            offender->current.action = ME_SLIDE_TACKLE;
            RANDOM copy = match->random;
            const bool foul = copy.get_number(c.range) == 0;
            uint8_t severity = 0;
            const int32_t code = mate->perceive_challenge(offender, severity, victim, false);
            ASSERT_EQ(code != ME_SLIDE_TACKLE, foul) << c.detail << " at " << i;
            seen += foul ? 1 : 0;
        }
        EXPECT_NEAR(seen / 2000.0, 1.0 / c.range, 0.02) << c.detail;
    }
}

// Denying a clear chance ends in a sending-off nineteen times in twenty however mild the
// foul, and the no-card flag does not spare him; violent conduct is not such a foul. The
// chance is the victim's when he is marked through on goal or has a clear run of his own.
TEST_F(MatchOfficials, DenyingAChanceIsASendingOff)
{
    offender->match_stats->fouls_made = 0;
    // The victim attacks the low end, and the ball is nearer that goal than he is.
    match->ball_y = 540;
    victim->y = 580;
    offender->y = 560;
    for (const CHANCE_CASE &c : chance_cases) {
        set_chance(c);
        int graded = 0;
        int sent_off = 0;
        for (int i = 0; i < 1000; ++i) {
            int32_t card = 0;
            int32_t kind = 0;
            if (referee->judge_foul(offender, victim, ME_SHIRT_TUG, card, kind, true) != ME_SHIRT_TUG)
                continue;
            ++graded;
            // Without the chance the no-card flag shows no card at all.
            EXPECT_TRUE(card == card_codes::none || (c.chance && card == card_codes::denied_chance)) << card;
            if (card == card_codes::denied_chance) {
                EXPECT_EQ(kind, foul_kinds::professional);
                ++sent_off;
            }
        }
        ASSERT_GT(graded, 900) << c.marked << c.way_closed;
        EXPECT_NEAR(static_cast<double>(sent_off) / graded, c.chance ? 0.95 : 0.0, 0.025)
            << c.marked << c.way_closed;
    }
}

// A first piece of violent conduct is listed and holds play while the referee walks over;
// a second by a player listed at booking level makes his entry a sending-off for the
// worse of the two acts, the new card going to the spare slot.
TEST_F(MatchOfficials, ViolentConductIsListedAndASecondActSendsOff)
{
    offender->match_stats->fouls_made = 0;
    const auto card_for = [&](int32_t action) {
        for (int i = 0; i < 100; ++i) {
            int32_t card = 0;
            int32_t kind = 0;
            referee->judge_foul(offender, victim, action, card, kind, false);
            if (card != card_codes::none)
                return card;
        }
        return 0;
    };
    match->hold_play_tick = 0;
    ASSERT_NE(card_for(ME_SHOVE_OPPONENT), 0);
    ASSERT_EQ(match->violent_conduct_count, 1);
    EXPECT_EQ(match->violent_conduct[0].player, offender);
    EXPECT_EQ(match->violent_conduct[0].code, ME_SHOVE_OPPONENT);
    EXPECT_GE(match->hold_play_tick, match->now + 40);
    EXPECT_GT(referee->plot_end_tick, match->now);

    match->violent_conduct[0].card = card_codes::booking;
    const int32_t second = card_for(ME_EYEBALL_OPPONENT);
    ASSERT_NE(second, 0);
    EXPECT_EQ(match->violent_conduct_count, 1);
    EXPECT_EQ(match->violent_conduct[0].card, card_codes::sending_off);
    // A shove ranks above eyeballing.
    EXPECT_EQ(match->violent_conduct[0].code, ME_SHOVE_OPPONENT);
    EXPECT_EQ(match->violent_conduct[0].kind, foul_kinds::threatening);
    EXPECT_EQ(match->violent_conduct_spare_card, second);
}

// Misconduct by a substitute is never queued, except the word for a booked player's
// dissent; a player on the pitch who hits the referee is always sent off.
TEST_F(MatchOfficials, MisconductOffThePitchIsOnlyEverAWord)
{
    MATCH_PLAYER *substitute = low->squad[15];
    ASSERT_FALSE(substitute->is_on_pitch());
    substitute->match_stats->yellow_cards = 1;
    for (const int32_t code : {ME_DISSENT, ME_HIT_REF, ME_SWEAR_AT_REF, ME_KICK_BALL_AWAY, ME_TAKE_A_DIVE})
        for (int i = 0; i < 60; ++i)
            referee->judge_misconduct(substitute, code, false);
    ASSERT_GT(match->misconduct_count, 0);
    for (int32_t i = 0; i < match->misconduct_count; ++i) {
        const MISCONDUCT_ENTRY &entry = match->misconduct_queue[i];
        EXPECT_EQ(entry.outcome, card_codes::word);
        EXPECT_TRUE(entry.code == ME_DISSENT || entry.code == ME_TAKE_A_DIVE) << entry.code;
        EXPECT_EQ(entry.reason, misconduct_reasons::dissent_or_diving);
    }

    match->misconduct_count = 0;
    referee->judge_misconduct(offender, ME_HIT_REF, false);
    ASSERT_EQ(match->misconduct_count, 1);
    EXPECT_EQ(match->misconduct_queue[0].outcome, card_codes::sending_off);
    EXPECT_EQ(match->misconduct_queue[0].reason, misconduct_reasons::laying_hands_on_referee);
    // The no-card flag lets him off.
    referee->judge_misconduct(offender, ME_HIT_REF, true);
    EXPECT_EQ(match->misconduct_count, 1);
}

// The queue is bounded: an entry beyond it is dropped with a warning, never written past it.
TEST_F(MatchOfficials, AFullMisconductQueueDropsTheDecision)
{
    for (int32_t i = 0; i < MATCH::misconduct_queue_size; ++i)
        ASSERT_TRUE(match->queue_misconduct(offender, ME_DISSENT, 1, 5));
    EXPECT_EQ(count_captured_reports("misconduct queue is full"), 0);
    referee->judge_misconduct(offender, ME_HIT_REF, false);
    EXPECT_EQ(match->misconduct_count, MATCH::misconduct_queue_size);
    EXPECT_EQ(count_captured_reports("misconduct queue is full"), 1);
}

TEST_F(MatchOfficials, TheRefereeKeepsBehindThePlayAndOffTheLines)
{
    // The attack goes down the pitch and the ball is near the corner flag.
    match->possession_side = high;
    match->mean_x = 375;
    match->mean_y = 200;
    match->ball_x = 740;
    match->ball_y = 20;
    match->balls[0]->plot_end_tick = match->now;
    // Close enough that his sixteen ticks of run reach the target.
    referee->place(645, 175, 0);
    referee->follow_play();
    int32_t end_x = 0;
    int32_t end_y = 0;
    referee->get_plot_end(end_x, end_y);
    // Spot (2 x 740 / 3 + 375 / 3, 2 x 20 / 3 + 200 / 3) = (618, 79): he trails the attack
    // by 100 and stands to its right, held 100 inside the touchline.
    EXPECT_EQ(end_x, 649);
    EXPECT_EQ(end_y, 179);

    // While the referee is held, he does not move.
    const int32_t before = referee->plot_end_tick;
    match->referee_paused = 1;
    match->now += 20;
    referee->follow_play();
    EXPECT_EQ(referee->plot_end_tick, before);
}

TEST_F(MatchOfficials, LinesmenKeepLevelWithTheLastDefender)
{
    MATCH_LINESMAN *first = match->linesmen[0];
    MATCH_LINESMAN *second = match->linesmen[1];
    const auto end_of = [](MATCH_PERSON *figure) {
        int32_t end_x = 0;
        int32_t end_y = 0;
        figure->get_plot_end(end_x, end_y);
        return std::pair<int32_t, int32_t>(end_x, end_y);
    };
    // Everybody of the low end's side is far up the pitch: he stays at the halfway mark.
    MATCH_PLAYER defender;
    defender.y = 700;
    low->deepest_player = &defender;
    first->place(-20, 480, 90);
    first->follow_play();
    EXPECT_EQ(end_of(first), std::make_pair(-20, 490));
    defender.y = 300;
    high->deepest_player = &defender;
    second->place(770, 600, 270);
    second->follow_play();
    EXPECT_EQ(end_of(second), std::make_pair(770, 610));

    // By the gap: a jog within 80, a sprint facing the play up to 120, a flat sprint beyond.
    const struct
    {
        int32_t gap;
        bool sprint;
        int32_t flags;
    } cases[] = {{60, false, run_flags::bisect_ball_and_across},
                 {100, true, run_flags::bisect_ball_and_across},
                 {200, true, 0x10}};
    for (const auto &c : cases) {
        defender.y = 300;
        first->place(-20, 300 + c.gap, 90);
        const int32_t speed = c.sprint ? first->get_sprinting_speed() : first->get_running_speed();
        const int32_t expected = first->estimate_arrival(-20, 300, speed, c.flags);
        first->follow_play();
        EXPECT_EQ(first->plot_end_tick, expected) << c.gap;
        EXPECT_EQ(end_of(first), std::make_pair(-20, 300)) << c.gap;
    }

    // A side down to its goalkeeper has no line: he stays where he is.
    low->deepest_player = nullptr;
    first->place(-20, 333, 90);
    first->follow_play();
    EXPECT_EQ(end_of(first).second, 333);
}

// ---- The cards ----

TEST_F(MatchOfficials, AStraightSendingOffForAHandballRecordsItsIncident)
{
    const struct
    {
        int32_t code;
        uint8_t kind;
        int32_t victim_index;
    } cases[] = {{500, 12, -1}, {504, 13, 9}};
    for (const auto &c : cases) {
        MATCH_PLAYER *player = c.code == 500 ? offender : low->squad[6];
        referee->incident = FIGURE_INCIDENT{};
        referee->incident.figure = player;
        referee->incident.second_figure = victim;
        referee->incident.kind = c.code;
        referee->incident.value = card_codes::denied_chance;
        // The offence's tick is noted for a replay of the card; without one, the card's.
        referee->incident.tick = c.code == 500 ? 1234 : -1;
        match->card_offender = player;
        const int8_t before = match->stats->incident_count;
        match->show_card();
        EXPECT_EQ(match->referee_noted_tick, c.code == 500 ? 1234 : match->now) << c.code;
        EXPECT_EQ(player->pitch_status, pitch_statuses::sent_off) << c.code;
        EXPECT_EQ(match->card_offender, nullptr);
        EXPECT_FALSE(referee->has_incident());
        bool found = false;
        for (int8_t i = before; i < match->stats->incident_count; ++i) {
            const MATCH_INCIDENT &incident = match->stats->incidents[i];
            if (incident.kind == c.kind) {
                found = true;
                EXPECT_EQ(incident.value_2, c.victim_index) << c.code;
                EXPECT_EQ(incident.value_1, 0) << c.code;
            }
        }
        EXPECT_TRUE(found) << c.code;
    }
}

// A card worked off the first queue on a free kick brings the kick 100 nearer the carded
// side's goal, never within 200 of its line, and a kick already that near stays.
TEST_F(MatchOfficials, ACardOnAFreeKickMovesTheSpot)
{
    const struct
    {
        bool low_end;
        int32_t from;
        int32_t to;
    } cases[] = {{true, 250, 200}, {true, 400, 300}, {true, 150, 150}, {false, 850, 899}, {false, 600, 700}};
    for (const auto &c : cases) {
        MATCH_PLAYER *carded = (c.low_end ? low : high)->squad[3];
        carded->match_stats->yellow_cards = 0;
        match->state_flags |= match_phases::foul_free_kick;
        match->restart_y = c.from;
        match->free_kick_moved = 0;
        ASSERT_TRUE(match->queue_card(0, carded, card_codes::booking, misconduct_reasons::dissent_or_diving));
        EXPECT_TRUE(match->work_card_queue());
        EXPECT_EQ(match->restart_y, c.to) << c.from;
        EXPECT_EQ(match->free_kick_moved, 1);
        EXPECT_EQ(match->card_queue_counts[0], 0);
        EXPECT_EQ(carded->match_stats->yellow_cards, 1);
    }
    // Without a free kick nothing moves.
    match->state_flags &= ~match_phases::foul_free_kick;
    match->restart_y = 400;
    ASSERT_TRUE(match->queue_card(0, low->squad[4], card_codes::word, 0));
    EXPECT_FALSE(match->work_card_queue());
    EXPECT_EQ(match->restart_y, 400);
}

TEST_F(MatchOfficials, QueuedSendingOffsAndAFullQueue)
{
    MATCH_PLAYER *player = high->squad[7];
    ASSERT_TRUE(match->queue_card(1, player, card_codes::sending_off, misconduct_reasons::foul_language));
    match->card_queue_hold_ticks[0] = 5000;
    match->work_second_card_queue();
    EXPECT_EQ(player->pitch_status, pitch_statuses::sent_off);
    EXPECT_EQ(match->card_queue_counts[1], 0);
    EXPECT_EQ(match->card_queue_hold_ticks[0], -1);
    const MATCH_INCIDENT &last = match->stats->incidents[match->stats->incident_count - 1];
    bool found = false;
    for (int8_t i = 0; i < match->stats->incident_count; ++i)
        found = found || (match->stats->incidents[i].kind == 15 && match->stats->incidents[i].value_1 == 8);
    EXPECT_TRUE(found) << int(last.kind);

    for (int32_t i = 0; i < MATCH::card_queue_size; ++i)
        ASSERT_TRUE(match->queue_card(0, low->squad[i % 11], card_codes::word, 0));
    EXPECT_FALSE(match->queue_card(0, low->squad[0], card_codes::word, 0));
    EXPECT_EQ(match->card_queue_counts[0], MATCH::card_queue_size);
    EXPECT_EQ(count_captured_reports("card queue is full"), 1);
}

// Once play stops the referee's decisions wait in the card queues: his misconduct calls
// in the first, held 40 ticks, the violent conduct he listed in the second, held until he
// has walked over; a player already sent off gets nothing more. Then the queues deal
// them: the sent-off player is carded no further, however often he is named.
TEST_F(MatchOfficials, PlayStoppedTheRefereesListsGoToTheCardQueues)
{
    MATCH_PLAYER *dissenter = low->squad[7];
    MATCH_PLAYER *gone = low->squad[8];
    MATCH_PLAYER *brawler = high->squad[6];
    dissenter->match_stats->yellow_cards = 0;
    gone->pitch_status = pitch_statuses::sent_off;
    match->card_queue_counts[0] = match->card_queue_counts[1] = 0;
    match->card_queue_hold_ticks[0] = match->card_queue_hold_ticks[1] = -1;
    ASSERT_TRUE(match->queue_misconduct(dissenter, ME_DISSENT, card_codes::booking,
                                        misconduct_reasons::dissent_or_diving));
    ASSERT_TRUE(match->queue_misconduct(gone, ME_SWEAR_AT_REF, card_codes::booking,
                                        misconduct_reasons::foul_language));
    ASSERT_TRUE(match->list_violent_conduct(brawler, ME_PUNCH_OPPONENT, card_codes::sending_off,
                                            foul_kinds::violent_conduct));
    ASSERT_TRUE(match->list_violent_conduct(brawler, ME_SHOVE_OPPONENT, card_codes::booking,
                                            foul_kinds::violent_conduct));
    match->hold_play_tick = match->now + 90;

    match->take_referee_lists();
    EXPECT_EQ(match->misconduct_count, 0);
    EXPECT_EQ(match->violent_conduct_count, 0);
    ASSERT_EQ(match->card_queue_counts[0], 1);
    EXPECT_EQ(match->card_queues[0][0].player, dissenter);
    EXPECT_EQ(match->card_queues[0][0].level, card_codes::booking);
    EXPECT_EQ(match->card_queues[0][0].reason, misconduct_reasons::dissent_or_diving);
    EXPECT_EQ(match->card_queue_hold_ticks[0], match->now + 40);
    ASSERT_EQ(match->card_queue_counts[1], 2);
    EXPECT_EQ(match->card_queues[1][0].level, card_codes::sending_off);
    EXPECT_EQ(match->card_queues[1][0].reason, foul_kinds::violent_conduct);
    EXPECT_EQ(match->card_queue_hold_ticks[1], match->now + 90);

    const int32_t red_cards = brawler->match_stats->red_cards;
    const int32_t yellow_cards = brawler->match_stats->yellow_cards;
    match->work_second_card_queue();
    EXPECT_EQ(brawler->pitch_status, pitch_statuses::sent_off);
    EXPECT_EQ(brawler->match_stats->red_cards, red_cards + 1);
    EXPECT_EQ(brawler->match_stats->yellow_cards, yellow_cards);
    match->work_card_queue();
    EXPECT_EQ(dissenter->match_stats->yellow_cards, 1);

    // Nothing listed, nothing queued.
    match->take_referee_lists();
    EXPECT_EQ(match->card_queue_counts[0] + match->card_queue_counts[1], 0);
}

// The temper a challenge is weighed against is a draw below the offender's temper, taken
// after the watcher's own draw: with no temper every jump he is seen to win is a push, a
// fierce one makes most of them an elbow.
TEST_F(MatchOfficials, TheTemperIsADrawBelowHisTemper)
{
    MATCH_PLAYER *mate = low->squad[2];
    victim->current.action = ME_RUN_WITH_BALL;
    victim->through_on_goal = 0;
    offender->decision.detail = 0;
    for (const int32_t temper : {0, 20000}) {
        offender->work_rate_bias = temper;
        int elbows = 0;
        int seen = 0;
        for (int i = 0; i < 400; ++i) {
            offender->current.action = ME_JUMP_FOR_BALL;
            RANDOM copy = match->random;
            if (copy.get_number(20) != 0) {
                uint8_t severity = 0;
                ASSERT_EQ(mate->perceive_challenge(offender, severity, victim, false), ME_JUMP_FOR_BALL);
                continue;
            }
            const int32_t k = copy.get_number(10000);
            const bool elbow = k < copy.get_number(temper);
            uint8_t severity = 0;
            const int32_t code = mate->perceive_challenge(offender, severity, victim, false);
            ASSERT_EQ(code, elbow ? ME_ELBOW_OPPONENT : ME_PUSH_OPPONENT) << temper << " at " << i;
            ++seen;
            elbows += elbow ? 1 : 0;
        }
        ASSERT_GT(seen, 5) << temper;
        EXPECT_EQ(elbows > 0, temper > 0) << temper;
    }
}

// With a card the referee and the offender meet on the way to the spot and the card is
// shown later; without one the card step follows at once.
TEST_F(MatchOfficials, CallingThePlayerOver)
{
    referee->incident = FIGURE_INCIDENT{};
    referee->incident.figure = offender;
    referee->incident.kind = 504;
    referee->incident.value = card_codes::booking;
    match->restart_x = 375;
    match->restart_y = 560;
    match->call_player_over(offender, card_codes::booking);
    EXPECT_EQ(match->card_offender, offender);
    EXPECT_GT(match->card_tick, match->now);
    EXPECT_GE(match->card_tick, referee->plot_end_tick);
    EXPECT_GE(match->card_tick, offender->plot_end_tick);
    EXPECT_LT(match->card_tick, std::max(referee->plot_end_tick, offender->plot_end_tick) + 80);

    referee->incident.value = card_codes::none;
    match->call_player_over(offender, card_codes::none);
    EXPECT_EQ(match->card_offender, nullptr);
    EXPECT_FALSE(referee->has_incident());
}

// ---- Offside as each figure sees it ----

namespace {

// The low end's side attacks up the pitch; the other side's last outfield man stands at
// y = 700, which is the offside line while the ball is behind him. Every other attacker
// is back in his own half, one stands at the y given.
class MatchOffside : public MatchOfficials
{
protected:
    void SetUp() override
    {
        MatchOfficials::SetUp();
        for (MATCH_TEAM *side : {low, high})
            for (int32_t i = 0; i < 11; ++i) {
                side->squad[i]->x = 375;
                side->squad[i]->y = side == low ? 300 : 900;
                side->squad[i]->direction = side == low ? 0 : 180;
            }
        last_man = high->squad[4];
        last_man->y = 700;
        high->deepest_player = last_man;
        attacker = low->squad[9];
        attacker->y = 780;
        low->most_advanced_player = attacker;
        match->ball_y = 500;
        match->balls[0]->received_tick = match->balls[0]->plot_end_tick;
    }

    MATCH_PLAYER *last_man = nullptr;
    MATCH_PLAYER *attacker = nullptr;
};

} // namespace

TEST_F(MatchOffside, ALinesmanJudgesOnlyTheSideHeCovers)
{
    int32_t margin = 0;
    MATCH_LINESMAN *first = match->linesmen[0];
    EXPECT_EQ(first->judge_offside_margin(low), -100);
    EXPECT_FALSE(first->judge_offside(attacker, margin, false));
    EXPECT_EQ(margin, -100);
    EXPECT_EQ(first->judge_offside_margin_at(low, 800, false), -100);
    EXPECT_EQ(first->find_offside_player(low, nullptr, nullptr, false, nullptr, false), nullptr);

    MATCH_LINESMAN *second = match->linesmen[1];
    MATCH_PLAYER *visitor = high->squad[9];
    visitor->y = 200;
    high->most_advanced_player = visitor;
    EXPECT_EQ(second->judge_offside_margin(high), 0);
    EXPECT_FALSE(second->judge_offside(visitor, margin, false));
    EXPECT_EQ(margin, -100);
    EXPECT_EQ(second->judge_offside_margin_at(high, 200, false), -100);
    EXPECT_EQ(second->find_offside_player(high, nullptr, nullptr, false, nullptr, false), nullptr);

    // The one he covers he does judge: the attacker 80 beyond the line.
    second->y = 700;
    EXPECT_EQ(second->judge_offside_margin(low), 80);
    EXPECT_TRUE(second->judge_offside(attacker, margin, false));
    EXPECT_GT(margin, 60);
    EXPECT_EQ(second->find_offside_player(low, nullptr, nullptr, false, nullptr, false), attacker);
}

// Level with the line an official makes no distance draw and sees it exactly; a player
// level with it still draws his bias and sees it within 50.
TEST_F(MatchOffside, AJudgeLevelWithTheLineSeesItExactly)
{
    MATCH_LINESMAN *second = match->linesmen[1];
    second->y = 700;
    const RANDOM before = match->random;
    EXPECT_EQ(second->judge_offside_margin(low), 80);
    RANDOM copy = before;
    EXPECT_EQ(copy.get_number(1 << 30), match->random.get_number(1 << 30));

    MATCH_PLAYER *defender = high->squad[2];
    defender->y = 700;
    defender->direction = 0;
    bool drew = false;
    for (int i = 0; i < 50; ++i) {
        RANDOM ahead = match->random;
        const int32_t margin = defender->judge_offside_margin(low);
        EXPECT_GE(margin, 80 - 30) << i;
        EXPECT_LE(margin, 80 + 30) << i;
        drew = drew || ahead.get_number(1 << 30) != match->random.get_number(1 << 30);
    }
    EXPECT_TRUE(drew);
}

TEST_F(MatchOffside, ErrorsNeverMoveTheLineByMoreThanFifty)
{
    MATCH_PLAYER *far_judge = high->squad[0];
    far_judge->y = 1080;
    far_judge->direction = 90;
    MATCH_REFEREE *far_referee = referee;
    far_referee->y = 20;
    int32_t smallest = 1000;
    int32_t largest = -1000;
    for (int i = 0; i < 300; ++i) {
        for (MATCH_PERSON *judge :
             {static_cast<MATCH_PERSON *>(far_judge), static_cast<MATCH_PERSON *>(far_referee)}) {
            const int32_t margin = judge->judge_offside_margin(low);
            smallest = std::min(smallest, margin);
            largest = std::max(largest, margin);
            const int32_t at = judge->judge_offside_margin_at(low, 780, true);
            EXPECT_GE(at, 30);
            EXPECT_LE(at, 130);
        }
    }
    EXPECT_GE(smallest, 80 - 50);
    EXPECT_LE(largest, 80 + 50);
    EXPECT_LT(smallest, 60);
    EXPECT_GT(largest, 100);
}

// Nobody is judged offside in his own half, and with the pass coming to rest more than
// 50 short of the line nobody is involved.
TEST_F(MatchOffside, OwnHalfAndABallFallingShortFindNobody)
{
    int32_t margin = 0;
    attacker->y = 530;
    low->most_advanced_player = attacker;
    last_man->y = 520;
    for (MATCH_PERSON *judge :
         {static_cast<MATCH_PERSON *>(referee), static_cast<MATCH_PERSON *>(high->squad[2])}) {
        for (int i = 0; i < 20; ++i) {
            EXPECT_FALSE(judge->judge_offside(attacker, margin, true));
            EXPECT_EQ(judge->find_offside_player(low, nullptr, nullptr, false, nullptr, true), nullptr);
        }
    }

    attacker->y = 800;
    last_man->y = 700;
    MATCH_BALL &ball = *match->balls[0];
    ball.rest_y = 600;
    EXPECT_EQ(referee->find_offside_player(low, nullptr, nullptr, false, &ball, false), nullptr);
    ball.rest_y = 800;
    EXPECT_EQ(referee->find_offside_player(low, nullptr, nullptr, false, &ball, false), attacker);
    // The reference player is never chosen.
    EXPECT_EQ(referee->find_offside_player(low, attacker, nullptr, false, &ball, false), nullptr);
}

// ---- How a figure sees a challenge ----

// The first draw after the bias decides whether a shirt tug is seen at all: R(3 - f),
// with b = 0 unbiased (and no bias draw), 5 for a lenient team-mate and -5 for a harsh
// opponent whose third personal attribute is 0 or 1.
TEST_F(MatchOfficials, TheBiasOfTheWatcher)
{
    MATCH_PLAYER *mate = low->squad[2];
    MATCH_PLAYER *opponent = high->squad[2];
    offender->current.action = ME_SHIRT_TUG;
    victim->current.action = ME_RUN_WITH_BALL;
    const struct
    {
        MATCH_PLAYER *judge;
        bool biased;
        int32_t attribute;
        int32_t range;
    } cases[] = {{mate, false, 0, 3},    {mate, true, 0, 1},     {mate, true, 1, 1},
                 {opponent, true, 0, 5}, {opponent, true, 1, 5}, {opponent, false, 1, 3}};
    for (const auto &c : cases) {
        c.judge->personal_attributes[2] = c.attribute;
        int seen = 0;
        for (int i = 0; i < 200; ++i) {
            RANDOM copy = match->random;
            if (c.biased)
                copy.get_number(c.attribute);
            const bool missed = copy.get_number(c.range) == 0;
            uint8_t severity = 0;
            const int32_t code = c.judge->perceive_challenge(offender, severity, victim, c.biased);
            ASSERT_EQ(code == ME_FORCE_OPPONENT_TO_LOSE_BALL, missed) << c.range << " at " << i;
            if (!missed) {
                EXPECT_EQ(code, ME_SHIRT_TUG);
                // A rule may leave the caller's severity as it was.
                EXPECT_LE(severity, 4);
                ++seen;
            }
        }
        EXPECT_EQ(seen == 0, c.range == 1) << c.range;
    }
}

// Violent conduct can pass unseen; everything else is at least seen as some action.
TEST_F(MatchOfficials, OnlyViolentConductGoesUnseen)
{
    MATCH_PLAYER *mate = low->squad[2];
    mate->personal_attributes[2] = 0;
    int unseen = 0;
    for (int32_t code = ME_PUNCH_OPPONENT; code <= ME_EYEBALL_OPPONENT; ++code)
        for (int i = 0; i < 2000; ++i) {
            offender->current.action = code;
            uint8_t severity = 0;
            unseen += mate->perceive_challenge(offender, severity, victim, true) == 0 ? 1 : 0;
        }
    EXPECT_GT(unseen, 0);
    for (const int32_t code :
         {ME_HANDBALL, ME_SHIRT_TUG, ME_OBSTRUCT, ME_TWO_FOOTED_TACKLE, ME_TRIP_OPPONENT, ME_PUSH_OPPONENT,
          ME_ELBOW_OPPONENT, ME_FAIL_TO_WIN_TACKLE, ME_CONTROL_BALL, ME_JUMP_FOR_BALL, ME_SAVE_HELD,
          ME_GOALIE_SCATTER_BALL, ME_SLIDE_TACKLE, ME_BLOCK_TACKLE, ME_SHOULDER_CHARGE})
        for (MATCH_PLAYER *on : {victim, static_cast<MATCH_PLAYER *>(nullptr)})
            for (int i = 0; i < 300; ++i) {
                offender->current.action = code;
                uint8_t severity = 0;
                EXPECT_NE(mate->perceive_challenge(offender, severity, on, i % 2 == 0), 0) << code;
            }

    // A push on nobody is a jump for the ball from a height of 2; a handball that is not
    // seen becomes one only above 15.
    match->ball_player = nullptr;
    offender->current.action = ME_PUSH_OPPONENT;
    uint8_t severity = 0;
    for (const auto &[height, seen] : {std::pair{2, ME_JUMP_FOR_BALL}, std::pair{1, ME_CONTROL_BALL}}) {
        match->ball_z = height;
        EXPECT_EQ(mate->perceive_challenge(offender, severity, nullptr, false), seen) << height;
    }
    offender->current.action = ME_HANDBALL;
    for (const auto &[height, seen] : {std::pair{16, ME_JUMP_FOR_BALL}, std::pair{15, ME_CONTROL_BALL}}) {
        match->ball_z = height;
        bool met = false;
        for (int i = 0; i < 200 && !met; ++i) {
            const int32_t code = mate->perceive_challenge(offender, severity, nullptr, false);
            EXPECT_TRUE(code == ME_HANDBALL || code == seen) << height << " " << code;
            met = code == seen;
        }
        EXPECT_TRUE(met) << height;
    }
}

// A watcher takes a tug on a man with a chance at goal, marked through or with a clear
// run, as nearly always the worst of fouls; on a man with neither, never.
TEST_F(MatchOfficials, AFoulThatDeniesAChanceIsSeenAtItsWorst)
{
    MATCH_PLAYER *mate = low->squad[4];
    victim->current.action = ME_RUN_WITH_BALL;
    match->ball_y = 540;
    for (const CHANCE_CASE &c : chance_cases) {
        set_chance(c);
        int tugs = 0;
        int worst = 0;
        for (int i = 0; i < 400; ++i) {
            offender->current.action = ME_SHIRT_TUG;
            uint8_t severity = 0;
            if (mate->perceive_challenge(offender, severity, victim, false) != ME_SHIRT_TUG)
                continue;
            ++tugs;
            worst += severity == 4 ? 1 : 0;
        }
        ASSERT_GT(tugs, 100) << c.marked << c.way_closed;
        if (c.chance)
            EXPECT_GT(worst, tugs * 8 / 10) << c.marked << c.way_closed;
        else
            EXPECT_EQ(worst, 0) << c.way_closed;
    }
}

// A diving victim halves the range of the roll that decides whether the challenge is
// seen as a foul (a 0 means seen), and for the offences gives the larger range in which
// a 0 means the offence passes unseen.
TEST_F(MatchOfficials, ADivingVictimMakesTheOffenceEasierToSee)
{
    MATCH_PLAYER *mate = low->squad[2];
    match->contest_winner = nullptr;
    const struct
    {
        int32_t code;
        bool dive;
        int32_t range;
        // What a 0 makes of it; 0 for anything but the code itself.
        int32_t seen_as;
    } cases[] = {
        {ME_JUMP_FOR_BALL, false, 20, 0},
        {ME_JUMP_FOR_BALL, true, 10, 0},
        {ME_FAIL_TO_WIN_TACKLE, false, 50, 0},
        {ME_FAIL_TO_WIN_TACKLE, true, 25, 0},
        {ME_SLIDE_TACKLE, false, 20, 0},
        {ME_SLIDE_TACKLE, true, 10, 0},
        {ME_GOALIE_SCATTER_BALL, false, 20, ME_TRIP_OPPONENT},
        {ME_GOALIE_SCATTER_BALL, true, 10, ME_TRIP_OPPONENT},
        {ME_SHIRT_TUG, false, 3, 0},
        {ME_SHIRT_TUG, true, 50, 0},
        {ME_TRIP_OPPONENT, false, 20, 0},
        {ME_TRIP_OPPONENT, true, 200, 0},
    };
    for (const auto &c : cases) {
        victim->current.action = c.dive ? ME_TAKE_A_DIVE : ME_RUN_WITH_BALL;
        int hits = 0;
        for (int i = 0; i < 300; ++i) {
            offender->current.action = c.code;
            RANDOM copy = match->random;
            const bool zero = copy.get_number(c.range) == 0;
            uint8_t severity = 0;
            const int32_t code = mate->perceive_challenge(offender, severity, victim, false);
            const bool changed = c.seen_as ? code == c.seen_as : code != c.code;
            ASSERT_EQ(changed, zero) << c.code << " " << c.range << " at " << i;
            hits += zero ? 1 : 0;
        }
        // A wide range seldom rolls its 0 in a few hundred tries.
        if (c.range < 100) {
            EXPECT_GT(hits, 0) << c.code << " " << c.range;
        }
    }
}
