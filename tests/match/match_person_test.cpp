#include "match/match_person.h"

#include "match_world.h"

#include "database/clubs/reference_records.h"
#include "database/persons/actual_person.h"
#include "database/persons/person_data.h"
#include "match/match.h"
#include "match/match_geometry.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_team.h"
#include "match/person_pos_container.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

// A figure whose plot the test fills in itself, as a run's planning will.
struct PLOTTED_FIGURE : MATCH_PERSON
{
    using MATCH_PERSON::plot;

    // Entry i of a plot from the start tick: x 10 + i, y 20 + 2 i, action i + 1, speed
    // 16 i, facing 45 + i, accumulated exertion 5 i, exertion 5 + i.
    void fill_plot(int32_t start, int32_t entries)
    {
        for (int32_t i = 0; i < entries; ++i) {
            PERSON_POS &entry = plot->entries[i];
            entry.x = 10 + i;
            entry.y = 20 + 2 * i;
            entry.action = static_cast<uint8_t>(i + 1);
            entry.speed = 16 * i;
            entry.facing = static_cast<int16_t>(45 + i);
            entry.accumulated_exertion = 5 * i;
            entry.exertion = 5 + i;
        }
        plot_start_tick = start;
        plot_end_tick = start + entries - 1;
        const PERSON_POS &last = plot->entries[entries - 1];
        end_x = last.x;
        end_y = last.y;
        end_action = last.action;
        end_facing = last.facing;
        end_speed = 77;
    }
};

class MatchFigure : public testing::Test
{
protected:
    static void SetUpTestSuite() { MATCH::build_tables(); }
};

TEST_F(MatchFigure, ReadsItsPlotTickByTickAndHoldsTheEndStateFromItsLastTick)
{
    MATCH match;
    PLOTTED_FIGURE figure;
    figure.setup(&match);
    ASSERT_TRUE(figure.has_plot());
    match.now = 100;
    figure.place(10, 20, 45);
    figure.fill_plot(100, 4);

    const struct
    {
        int32_t tick;
        int32_t x, y;
        uint8_t action;
        int16_t facing;
        int32_t speed, exertion;
        bool moved;
    } cases[] = {
        {99, 10, 20, 1, 45, 0, 0, false},   {100, 10, 20, 1, 45, 0, 0, false}, {102, 12, 24, 3, 47, 32, 10, true},
        // At the end tick and after it: the end state with its end speed, not 0.
        {103, 13, 26, 4, 48, 77, 15, true}, {5000, 13, 26, 4, 48, 77, 15, true},
    };
    for (const auto &c : cases) {
        int32_t at_x = 0, at_y = 0, speed = 0, exertion = 0;
        uint8_t action = 0;
        int16_t facing = 0;
        EXPECT_EQ(figure.get_plot_state(at_x, at_y, action, facing, speed, exertion, c.tick), c.moved) << c.tick;
        EXPECT_EQ(at_x, c.x) << c.tick;
        EXPECT_EQ(at_y, c.y) << c.tick;
        EXPECT_EQ(action, c.action) << c.tick;
        EXPECT_EQ(facing, c.facing) << c.tick;
        EXPECT_EQ(speed, c.speed) << c.tick;
        EXPECT_EQ(exertion, c.exertion) << c.tick;
    }

    // The loop passes the figure's own fields: it moves once, then stands where it is.
    match.now = 102;
    EXPECT_TRUE(figure.update_from_plot(figure.x, figure.y, figure.direction, figure.speed, figure.pending_exertion));
    EXPECT_EQ(figure.x, 12);
    EXPECT_EQ(figure.y, 24);
    EXPECT_EQ(figure.direction, 47);
    EXPECT_EQ(figure.speed, 32);
    EXPECT_EQ(figure.pending_exertion, 10);
    EXPECT_FALSE(figure.update_from_plot(figure.x, figure.y, figure.direction, figure.speed, figure.pending_exertion));

    int32_t end_x = 0, end_y = 0;
    EXPECT_FALSE(figure.get_plot_end(end_x, end_y));
    EXPECT_EQ(end_x, 13);
    EXPECT_EQ(end_y, 26);
    match.now = 103;
    EXPECT_TRUE(figure.get_plot_end(end_x, end_y));
}

TEST_F(MatchFigure, PlacingWithoutAFacingFacesTheMiddleOfTheAttackedGoalLine)
{
    MATCH match;
    match.now = 40;
    PLOTTED_FIGURE figure;
    figure.setup(&match);
    figure.turn_sense = 1;
    figure.pending_exertion = 9;
    figure.attacks_up = 1;
    figure.place(375, 100, -1);
    EXPECT_EQ(figure.direction, 0);
    figure.attacks_up = 0;
    figure.place(100, 1000, -1);
    // Towards (375, 0), not straight down the pitch.
    EXPECT_EQ(figure.direction, get_direction(100, 1000, 375, 0));
    EXPECT_EQ(figure.direction, 164);
    EXPECT_EQ(figure.end_facing, 164);
    EXPECT_EQ(figure.placement_facing, 164);
    EXPECT_EQ(figure.run_direction, 164);
    EXPECT_EQ(figure.plot->entries[0].facing, 164);
    EXPECT_EQ(figure.plot->entries[0].x, 100);
    EXPECT_EQ(figure.end_y, 1000);
    EXPECT_EQ(figure.turn_sense, 0);
    EXPECT_EQ(figure.pending_exertion, 0);
    EXPECT_EQ(figure.plot_start_tick, 40);
    EXPECT_EQ(figure.plot_end_tick, 40);
    EXPECT_EQ(figure.placement_tick, 40);
}

// A figure of a quick match, or one whose table the pool could not give, keeps its state
// through every plot operation.
TEST_F(MatchFigure, AFigureWithoutAPlotKeepsItsCurrentState)
{
    MATCH quick;
    quick.quick_simulation = 1;
    MATCH_PERSON set_up;
    set_up.setup(&quick);
    MATCH_PERSON never_set_up;
    for (MATCH_PERSON *figure : {&set_up, &never_set_up}) {
        ASSERT_FALSE(figure->has_plot());
        figure->x = 30;
        figure->y = 40;
        figure->direction = 12;
        figure->speed = 5;
        figure->recent_exertion = 123;
        figure->place(300, 400, -1);
        EXPECT_EQ(figure->x, 30);
        int32_t at_x = 0, at_y = 0, speed = 0, exertion = 0;
        uint8_t action = 9;
        int16_t facing = 0;
        EXPECT_FALSE(figure->get_plot_state(at_x, at_y, action, facing, speed, exertion, 10));
        EXPECT_EQ(at_x, 30);
        EXPECT_EQ(facing, 12);
        EXPECT_EQ(speed, 5);
        EXPECT_FALSE(figure->update_from_plot(figure->x, figure->y, figure->direction, figure->speed,
                                              figure->pending_exertion));
        EXPECT_EQ(figure->y, 40);
        EXPECT_TRUE(figure->get_plot_end(at_x, at_y));
        EXPECT_EQ(at_y, 40);
        EXPECT_EQ(figure->get_recent_exertion(), 123);
        figure->change_condition(-30);
        EXPECT_EQ(figure->condition_fine, MATCH_PERSON::full_condition - 45);
    }
}

TEST_F(MatchFigure, TheExertionRingHoldsTheLastTicksOfThePlot)
{
    MATCH match;
    PLOTTED_FIGURE figure;
    figure.setup(&match);
    figure.fill_plot(10, 3);
    // What the ring held for ticks 9 and 13 is replaced: neither lies in the plot.
    figure.exertion_ring[9] = 100;
    figure.exertion_ring[13] = 100;
    figure.recent_exertion = 200;
    match.now = 14;
    match.accounted_tick = 8;
    EXPECT_EQ(figure.get_recent_exertion(), 5 + 6 + 7);
    EXPECT_EQ(figure.get_recent_exertion(), 5 + 6 + 7);
    EXPECT_EQ(figure.exertion_ring[13], 0);

    // Accounted up to now: the sum stands as it is.
    match.accounted_tick = 14;
    figure.plot->entries[0].exertion = 500;
    EXPECT_EQ(figure.get_recent_exertion(), 18);

    // After a long gap the ring holds the last 160 ticks, not the oldest of the gap.
    match.now = 1000;
    match.accounted_tick = -1;
    figure.fill_plot(990, 6);
    EXPECT_EQ(figure.get_recent_exertion(), 5 + 6 + 7 + 8 + 9 + 10);
    EXPECT_EQ(figure.exertion_ring[990 % 160], 5);
}

// The ring as a full pass over the last 160 ticks leaves it at every update.
struct REBUILT_RING
{
    int32_t slots[MATCH_PERSON::exertion_ring_size] = {};
    int32_t sum = 0;

    void update(const PLOTTED_FIGURE &figure, const MATCH &match)
    {
        const int32_t size = MATCH_PERSON::exertion_ring_size;
        if (match.accounted_tick >= match.now)
            return;
        for (int32_t t = match.now; t >= std::max({match.accounted_tick + 1, match.now - size + 1, 0}); --t) {
            int32_t &slot = slots[t % size];
            sum -= slot;
            const int32_t index = std::min(t - figure.plot_start_tick, PERSON_POS_CONTAINER::entry_count - 1);
            slot = t >= figure.plot_start_tick && t <= figure.plot_end_tick ? figure.plot->get_exertion(index) : 0;
            sum += slot;
        }
    }
};

TEST_F(MatchFigure, TheExertionRingKeptTickByTickIsTheRingRebuiltInFull)
{
    MATCH match;
    match.ball_x = 375;
    match.ball_y = 550;
    PLOTTED_FIGURE figure;
    figure.setup(&match);
    figure.place(300, 200, 0);
    REBUILT_RING rebuilt;
    int32_t replots = 0;
    int32_t busiest = 0;
    const auto check = [&](const char *step) {
        rebuilt.update(figure, match);
        ASSERT_EQ(figure.get_recent_exertion(), rebuilt.sum) << step << " at " << match.now;
        for (int32_t i = 0; i < MATCH_PERSON::exertion_ring_size; ++i)
            ASSERT_EQ(figure.exertion_ring[i], rebuilt.slots[i]) << step << " at " << match.now << " slot " << i;
        busiest = std::max(busiest, rebuilt.sum);
    };
    const auto knock = [&](int32_t amount) {
        const int32_t before = figure.recent_exertion;
        figure.change_condition(amount);
        const int32_t third = before - figure.recent_exertion;
        rebuilt.slots[match.now % MATCH_PERSON::exertion_ring_size] -= third;
        rebuilt.sum -= third;
    };
    for (int32_t tick = 0; tick <= 1500; ++tick) {
        // A long gap, a spell with the match accounting a few ticks behind, one with it
        // accounting up to the last tick at every look, as the full match does, and a
        // figure placed afresh.
        match.now = tick < 700 ? tick : tick + 300;
        match.accounted_tick = tick >= 400 && tick < 420 ? match.now - 5 : -1;
        if (tick >= 1100 && tick < 1300)
            match.accounted_tick = match.now - 1;
        if (tick == 900)
            figure.place(600, 900, -1);
        if (tick % 37 == 0) {
            figure.plot_path(100 + tick * 7 % 550, 100 + tick * 13 % 900, 40 + tick % 120, 0, -1, 3);
            ++replots;
        } else if (tick % 53 == 5) {
            figure.extend_path(375, 550, 60, 0, 4);
            ++replots;
        } else if (tick % 29 == 3) {
            figure.hold_position(4, 5);
            ++replots;
        }
        // Some ticks nobody looks at the figure, as when the match skips a tick.
        if (tick % 9 == 4 || tick % 23 == 10)
            continue;
        if (tick % 11 == 0)
            knock(tick % 2 ? 300 : -(tick % 500) - 100);
        check("first look");
        if (tick % 7 == 0) {
            // A second look in the same tick, once after a knock.
            if (tick % 14 == 0)
                knock(-250);
            check("second look");
        }
    }
    EXPECT_GT(replots, 60);
    EXPECT_GT(busiest, 500);
}

TEST_F(MatchFigure, AnArrivalAskedByATickIsExactUpToItAndLaterBeyond)
{
    MATCH match;
    match.now = 50;
    match.ball_x = 375;
    match.ball_y = 550;
    PLOTTED_FIGURE figure;
    figure.setup(&match);
    figure.place(300, 200, 0);
    const int32_t end_before = figure.plot_end_tick;
    const struct
    {
        int32_t x, y, speed;
    } runs[] = {{300, 200, 60}, {320, 230, 200}, {100, 900, 120}, {700, 50, 250}, {300, 40000, 30}};
    for (const auto &run : runs) {
        const int32_t arrival = figure.estimate_arrival(run.x, run.y, run.speed, 0);
        for (const int32_t latest : {match.now, arrival - 5, arrival - 1, arrival, arrival + 3}) {
            const int32_t bounded = figure.estimate_arrival_by(run.x, run.y, run.speed, 0, latest);
            if (arrival <= latest)
                EXPECT_EQ(bounded, arrival) << run.x << "," << run.y << " by " << latest;
            else
                EXPECT_GT(bounded, latest) << run.x << "," << run.y << " by " << latest;
        }
        EXPECT_GT(arrival, match.now);
    }
    // Asking changes nothing about the figure.
    EXPECT_EQ(figure.plot_end_tick, end_before);
    EXPECT_EQ(figure.x, 300);
}

TEST_F(MatchFigure, AChangeOfConditionIsWeighedByHowFreshTheFigureIs)
{
    MATCH match;
    match.now = 333;
    const struct
    {
        int32_t condition, amount, change;
    } cases[] = {
        // The thresholds weigh hundredths of a per cent: 975,000 is still fresh, 974,999
        // (97.49 %) already feels the change less.
        {1000000, -1000, -1500}, {975000, -1000, -1500}, {974999, -1000, -1200}, {874999, -1000, -525},
        {774999, -1000, -225},   {424999, -1000, -18},   {9749, -1000, -18},     {1000000, 101, 151},
        {0, -3, -0},
    };
    for (const auto &c : cases) {
        MATCH_PERSON figure;
        figure.setup(&match);
        figure.condition_fine = c.condition;
        figure.change_condition(c.amount);
        EXPECT_EQ(figure.condition_fine, c.condition + c.change) << c.condition << " " << c.amount;
        // A knock counts a third of it as exertion of this tick.
        EXPECT_EQ(figure.exertion_ring[333 % 160], -(c.change / 3)) << c.condition;
        EXPECT_EQ(figure.recent_exertion, -(c.change / 3)) << c.condition;
    }
}

TEST_F(MatchFigure, LinkingCopiesThePersonAndDrawsOncePerFigureInLinkOrder)
{
    MATCH_WORLD world;
    auto *continent = new CONTINENT;
    continent->set_unique_id(55);
    world.database.get_table(table_ids::continents)->add_record(continent);
    world.nations[0]->set_continent(continent);
    world.nations[0]->set_nation_reputation(4321);
    world.nations[1]->set_nation_reputation(1234);
    auto *spoken = new LANGUAGE;
    world.database.get_table(table_ids::languages)->add_record(spoken);
    world.nations[1]->get_languages().add(spoken);

    PERSON *person = world.add_person(person_kinds::actual_player);
    auto *data = new PERSON_DATA;
    world.database.get_table(table_ids::person_data)->add_record(data);
    for (int32_t n = 1; n <= 7; ++n)
        data->set_attribute(n, static_cast<int8_t>(10 + n));
    person->set_person_data(data);
    person->set_nationality(world.nations[0]);
    person->set_flags(0x04);
    PERSON *others[2] = {world.add_person(person_kinds::actual_player), world.add_person(person_kinds::actual_player)};
    // Sixty relationships: the fourth names no person, only the first fifty count.
    auto *actual = dynamic_cast<ACTUAL_PERSON *>(person);
    ASSERT_NE(actual, nullptr);
    for (int32_t i = 0; i < 60; ++i) {
        RELATIONSHIP link;
        link.kind = 5;
        link.target_type = relationship_targets::person;
        link.target = others[0];
        link.level = static_cast<int8_t>(20 + i);
        link.extra = 3;
        if (i == 3) {
            link.kind = 2;
            link.target_type = 0;
            link.target = nullptr;
        } else if (i == 4 || i == 52) {
            link.kind = 2;
            link.target = others[i == 4 ? 0 : 1];
        }
        ASSERT_TRUE(actual->add_relationship(link));
    }

    MATCH match;
    match.random.set_seed(RANDOM_SEED(31, 32));
    RANDOM fresh(RANDOM_SEED(31, 32));
    MATCH_TEAM side;
    side.team = world.add_club_side(world.nations[1], nullptr, 0);

    MATCH_PERSON linked;
    linked.team = &side;
    linked.set_person(&match, person);
    MATCH_PERSON nobody;
    nobody.set_person(&match, nullptr);
    MATCH_PERSON nobody_of_the_side;
    nobody_of_the_side.team = &side;
    nobody_of_the_side.set_person(&match, nullptr);
    EXPECT_EQ(linked.personal_random, fresh.get_number(100000));
    EXPECT_EQ(nobody.personal_random, fresh.get_number(100000));
    EXPECT_EQ(nobody_of_the_side.personal_random, fresh.get_number(100000));

    EXPECT_EQ(linked.person_id, person->get_unique_id());
    const int32_t attributes[6] = {15, 13, 16, 17, 14, 12};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(linked.personal_attributes[i], attributes[i]) << i;
    // He does not speak the language of his side's nation.
    EXPECT_EQ(linked.language_value, 0);
    EXPECT_EQ(linked.person_byte_value, 0x04);
    EXPECT_EQ(linked.nationality_id, world.nations[0]->get_unique_id());
    EXPECT_EQ(linked.second_nationality_id, -1);
    EXPECT_EQ(linked.nation_number, 4321);
    EXPECT_EQ(linked.nation_reference_id, 55);
    EXPECT_EQ(linked.age, person->get_age(nullptr));
    EXPECT_EQ(linked.relationship_count, 50);
    EXPECT_EQ(linked.relations[3].kind, 0);
    EXPECT_EQ(linked.relations[4].value, 24);
    EXPECT_EQ(linked.relations[4].second, relationship_targets::person);
    EXPECT_EQ(linked.relations[4].fourth, 3);
    EXPECT_EQ(linked.relations[4].other_id, others[0]->get_unique_id());

    MATCH_PERSON first_other;
    first_other.set_person(&match, others[0]);
    MATCH_PERSON second_other;
    second_other.set_person(&match, others[1]);
    EXPECT_EQ(linked.get_relation_value(&first_other, 2), 24);
    EXPECT_EQ(linked.get_relation_value(&first_other, 5), 20);
    EXPECT_EQ(linked.get_relation_value(&first_other, 1), 0);
    EXPECT_EQ(linked.get_relation_value(&second_other, 2), 0);
    EXPECT_EQ(linked.get_relation_value(nullptr, 2), 0);

    for (const MATCH_PERSON *empty : {&nobody, &nobody_of_the_side}) {
        EXPECT_EQ(empty->person_id, -1);
        EXPECT_EQ(empty->personal_attributes[5], 10);
        EXPECT_EQ(empty->language_value, 10);
        EXPECT_EQ(empty->age, 16);
        EXPECT_EQ(empty->nationality_id, -1);
        EXPECT_EQ(empty->relationship_count, 0);
    }
    // Without a person the side's nation gives the nation values.
    EXPECT_EQ(nobody.nation_number, 0);
    EXPECT_EQ(nobody.nation_reference_id, -1);
    EXPECT_EQ(nobody_of_the_side.nation_number, 1234);
}

TEST_F(MatchFigure, TirednessSlowsEverySpeed)
{
    const struct
    {
        int32_t recent, tiredness, sprinting, running, walking, fast, jogging;
    } cases[] = {
        {0, 0, 184, 134, 70, 159, 102},    {1619, 0, 184, 134, 70, 159, 102}, {1620, 1, 182, 138, 69, 160, 103},
        {1800, 10, 164, 120, 60, 142, 90}, {90000, 10, 164, 120, 60, 142, 90},
    };
    for (const auto &c : cases) {
        MATCH_PERSON figure;
        figure.pace = 20;
        figure.hindrance = 6;
        figure.recent_exertion = c.recent;
        EXPECT_EQ(figure.get_tiredness(), c.tiredness) << c.recent;
        EXPECT_EQ(figure.get_sprinting_speed(), c.sprinting) << c.recent;
        // Tired, he runs no faster for being free of opponents.
        EXPECT_EQ(figure.get_running_speed(), c.running) << c.recent;
        EXPECT_EQ(figure.get_walking_speed(), c.walking) << c.recent;
        EXPECT_EQ(figure.get_fast_running_speed(), c.fast) << c.recent;
        EXPECT_EQ(figure.get_jogging_speed(), c.jogging) << c.recent;
    }
}

TEST_F(MatchFigure, DrawsComeFromTheMatchInTheOrderAsked)
{
    MATCH match;
    match.random.set_seed(RANDOM_SEED(41, 42));
    RANDOM fresh(RANDOM_SEED(41, 42));
    MATCH_PERSON figure;
    figure.match = &match;
    EXPECT_EQ(figure.random(0), 0);
    fresh.get_number(0);
    EXPECT_EQ(figure.random_between(5, 5), 5);
    fresh.get_number(0);
    const int32_t negative = figure.random(-5);
    EXPECT_EQ(negative, fresh.get_number(-5));
    EXPECT_LE(negative, 0);
    EXPECT_GT(negative, -5);
    EXPECT_EQ(figure.random_percent(3), fresh.get_number(300) / 100);
    EXPECT_EQ(figure.random_between_percent(4, 2), (200 + fresh.get_number(200)) / 100);
    MATCH_PERSON unlinked;
    EXPECT_EQ(unlinked.random(10), 0);
}

TEST_F(MatchFigure, LooksAtThePitchFromItsOwnSide)
{
    MATCH match;
    match.linesmen[0] = new MATCH_LINESMAN;
    match.linesmen[0]->match = &match;
    match.referee = new MATCH_REFEREE;
    MATCH_PERSON figure;
    figure.setup(&match);
    figure.x = 300;
    figure.y = 500;
    figure.direction = 90;
    EXPECT_EQ(figure.get_direction_to(300, 500), 90);
    EXPECT_EQ(figure.get_direction_to(300, 600), 0);
    int16_t refined = -1;
    EXPECT_EQ(figure.get_fine_direction_to(300, 500, refined), 90);
    EXPECT_EQ(refined, 90);
    EXPECT_EQ(figure.get_fine_direction_to(315, 600, refined), 11);
    EXPECT_EQ(refined, 6);
    EXPECT_EQ(figure.get_distance_to(330, 540, false), 50);
    // From the point 15 ahead along his facing.
    EXPECT_EQ(figure.get_distance_to(345, 500, true), 30);
    int16_t angle = 0;
    EXPECT_TRUE(figure.is_facing(400, 500, 10, &angle));
    EXPECT_EQ(angle, 0);
    EXPECT_FALSE(figure.is_facing(300, 600, 179, &angle));
    EXPECT_EQ(angle, 90);
    EXPECT_TRUE(figure.is_facing(300, 600, 180, nullptr));

    EXPECT_EQ(figure.get_near_post_x(), 335);
    EXPECT_EQ(figure.get_far_post_x(), 415);
    EXPECT_EQ(figure.get_near_touchline_x(), 0);
    figure.x = 375;
    EXPECT_EQ(figure.get_near_post_x(), 415);
    EXPECT_EQ(figure.get_far_post_x(), 415);
    EXPECT_EQ(figure.get_near_touchline_x(), 749);
    figure.attacks_up = 1;
    EXPECT_EQ(figure.get_behind_own_goal_y(), -25);
    EXPECT_EQ(figure.get_own_penalty_spot_y(), 120);
    figure.attacks_up = 0;
    EXPECT_EQ(figure.get_behind_own_goal_y(), 1124);
    EXPECT_EQ(figure.get_own_penalty_spot_y(), 979);

    EXPECT_EQ(figure.get_referee(), match.referee);
    EXPECT_FALSE(figure.is_first_linesman());
    EXPECT_TRUE(match.linesmen[0]->is_first_linesman());
}

TEST_F(MatchFigure, AFigureWithoutAPersonIsFoundOnlyByARelationNamingNone)
{
    MATCH_PERSON judge;
    MATCH_PERSON unknown;
    ASSERT_EQ(unknown.person_id, -1);
    EXPECT_EQ(judge.get_relation_value(&unknown, 1), 0);
    judge.relationship_count = 2;
    judge.relations[0] = {2, 3, 8, 0, -1};
    EXPECT_EQ(judge.get_relation_value(&unknown, 1), 0);
    judge.relations[1] = {1, 3, 6, 0, -1};
    EXPECT_EQ(judge.get_relation_value(&unknown, 1), 6);
    EXPECT_EQ(judge.get_relation_value(&unknown, 2), 8);
}

// The referee judges one incident at a time; an offside he waits on gives way.
TEST_F(MatchFigure, ARefereeHoldingAnythingButAnOffsideRefusesANewIncident)
{
    MATCH match;
    match.now = 70;
    match.referee = new MATCH_REFEREE;
    MATCH_PERSON offender;
    MATCH_PERSON victim;
    MATCH_REFEREE &referee = *match.referee;
    referee.match = &match;
    EXPECT_TRUE(referee.set_incident(&offender, 100, 200, 512, 512, nullptr, 0, 0, 0));
    EXPECT_EQ(referee.incident.tick, 70);
    match.now = 75;
    EXPECT_TRUE(referee.set_incident(&offender, 110, 210, 500, 4, &victim, 3, 1, 0));
    EXPECT_EQ(referee.incident.kind, 500);
    EXPECT_EQ(referee.incident.second_figure, &victim);
    EXPECT_EQ(referee.incident.x, 110);
    EXPECT_EQ(referee.incident.value, 3);
    EXPECT_EQ(referee.incident.flag_1, 1);
    EXPECT_EQ(referee.incident.tick, 75);
    EXPECT_FALSE(referee.set_incident(&victim, 0, 0, 512, 512, nullptr, 0, 0, 0));
    EXPECT_EQ(referee.incident.figure, &offender);
    // Anyone else takes every incident.
    victim.match = &match;
    EXPECT_TRUE(victim.set_incident(&offender, 1, 2, 700, 0, nullptr, 0, 0, 0));
    EXPECT_TRUE(victim.set_incident(&offender, 1, 2, 701, 0, nullptr, 0, 0, 0));
    EXPECT_EQ(victim.incident.kind, 701);
    referee.clear_incident();
    EXPECT_FALSE(referee.has_incident());
    EXPECT_EQ(referee.incident.tick, -1);
}

} // namespace
