// A real player's condition, match fitness and fatigue caught up with the days passed
// whenever they are read. The player has no club unless a test gives him one, so every
// day he is not injured is a day of full training.
#include "database/persons/actual_persons.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person_data.h"
#include "database/persons/player_injury.h"
#include "database/persons/playing_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

constexpr int32_t natural_fitness_item = 63;
constexpr int32_t goalkeeper_item = 0;

class PlayerCondition : public testing::Test
{
protected:
    void SetUp() override
    {
        // The game started on 1 July 2002 at 9:00; today is 60 days on.
        QV_DATE start;
        start.set_date_and_time(36, 1, 6, 2002, 0);
        database.set_game_start_date(start);
        set_today(60);
        data.set_item(natural_fitness_item, 10);
        data.set_item(goalkeeper_item, 1);
        player.set_playing_data(&data);
        player.set_person_data(&personal);
        player.set_attribute_5(10);
        set_age(27);
    }

    // Days after the game's start.
    void set_today(int16_t days)
    {
        QV_DATE today;
        today.set_date_and_time(48, 1, 6, 2002, 0);
        const QV_SHORT_DATE day = QV_SHORT_DATE(today).add_days(days);
        today.set_date_and_time(48, day.get_day_of_month(), day.get_month(), day.get_year(), 0);
        database.set_current_date(today);
    }
    QV_SHORT_DATE today() const { return QV_SHORT_DATE(database.get_current_date()); }
    // Born on 1 January, years before today's year.
    void set_age(int32_t years)
    {
        player.set_date_of_birth(QV_SHORT_DATE(1, 0, uint16_t(today().get_year() - years), 0));
    }

    // His state as last brought up to date the given number of days ago.
    INJURY_STATUS &updated_days_ago(int16_t days, int32_t condition, int32_t fitness, int32_t fatigue)
    {
        INJURY_STATUS &status = *player.get_injury_status();
        player.set_fitness(condition);
        player.set_match_fitness(fitness);
        player.adjust_fatigue(fatigue - player.get_fatigue());
        status.update_date = today().subtract_days(days);
        // His match fitness holds until today unless a test says otherwise.
        status.fitness_date = today();
        return status;
    }

    // Injured days ago, for the given days to light training and in all.
    void injure(int16_t days_ago, int16_t light_day, int16_t days_out)
    {
        auto *injury = new PLAYER_INJURY;
        injury->injury_date = today().subtract_days(days_ago);
        injury->light_training_day = light_day;
        injury->days_out = days_out;
        ASSERT_TRUE(player.add_injury(injury));
    }

    DATABASE database;
    PLAYING_DATA data;
    PERSON_DATA personal;
    ACTUAL_PLAYER player;
};

TEST_F(PlayerCondition, ASecondReadTheSameDayChangesNothing)
{
    updated_days_ago(5, 6000, 9000, 300);
    const int16_t condition = player.get_fitness(false);
    const int16_t fatigue = player.get_fatigue();
    EXPECT_GT(condition, 6000);
    EXPECT_EQ(player.get_injury_status()->update_date.get_value(), today().get_value());
    EXPECT_EQ(player.get_fitness(false), condition);
    EXPECT_EQ(player.get_fatigue(), fatigue);
    EXPECT_EQ(player.get_match_fitness(false), 9000);
    EXPECT_EQ(player.get_injury_status()->days_since_match, 5);
}

// However long he went unread, at most 210 days are applied.
TEST_F(PlayerCondition, ThreeHundredDaysApplyTwoHundredAndTen)
{
    set_today(400);
    int16_t read[2][3] = {};
    for (const int16_t days : {210, 300}) {
        INJURY_STATUS &status = updated_days_ago(days, 3000, 8000, 1400);
        status.fitness_date = today().subtract_days(250);
        read[days == 300][0] = player.get_fitness(false);
        read[days == 300][1] = player.get_match_fitness(false);
        read[days == 300][2] = player.get_fatigue();
    }
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(read[1][i], read[0][i]) << i;
    EXPECT_EQ(player.get_injury_status()->days_since_match, 420);
}

// Resting while injured, he loses 150 - natural fitness - professionalism a day, down to
// (1.25 x natural fitness + 15) x 100 and no further.
TEST_F(PlayerCondition, AnInjuredRestingPlayerLosesConditionDownToHisFloor)
{
    const struct {
        int16_t days;
        int32_t condition;
    } cases[] = {
        {5, 9000 - 5 * 130},
        {40, 9000 - 40 * 130},
        {100, 2700},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.days);
        while (player.get_injury_count() > 0)
            player.remove_injury(0);
        injure(c.days, 150, 200);
        updated_days_ago(c.days, 9000, 10000, 0);
        EXPECT_EQ(player.get_fitness(false), c.condition);
        EXPECT_EQ(player.get_injury_count(), 1);
    }
}

TEST_F(PlayerCondition, AFullyFitPlayerInFullTrainingStaysFullyFit)
{
    updated_days_ago(30, 10000, 10000, 0);
    EXPECT_EQ(player.get_fitness(false), 10000);
    // From 9000 a day's 1500 takes him to 10500, of which only a tenth of what lies above
    // 9850 counts.
    updated_days_ago(1, 9000, 10000, 0);
    EXPECT_EQ(player.get_fitness(false), 9850 + 65);
}

// Fatigue wears off 14 a day, but never below the floor of his age.
TEST_F(PlayerCondition, FatigueWearsOffDownToTheFloorOfHisAge)
{
    set_today(300);
    const struct {
        int32_t age;
        int32_t goalkeeper;
        int16_t days;
        int32_t fatigue;
        int32_t expected;
    } cases[] = {
        {27, 1, 210, 0, -1500},
        {16, 1, 210, 0, 500},
        {13, 1, 210, 0, 750},
        {34, 1, 210, 0, -500},
        {45, 1, 210, 0, -1500},
        {27, 1, 3, 0, -42},
        {27, 1, 3, -1200, -1203},
        // Jaded, he recovers faster: trunc(((1500 - 750) x 0.0053 + 1) x 14) = 69 a day.
        {27, 1, 3, 1500, 1500 - 3 * 69},
        // A goalkeeper is never more jaded than 1050.
        {27, 15, 3, 1500, 1050},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.age << " " << c.days << " " << c.fatigue);
        set_age(c.age);
        data.set_item(goalkeeper_item, int8_t(c.goalkeeper));
        updated_days_ago(c.days, 8000, 10000, c.fatigue);
        EXPECT_EQ(player.get_fatigue(), c.expected);
    }
}

// Match fitness holds until the fitness date; after it he loses 100 - professionalism / 2
// - natural fitness a day, down to (natural fitness + 50) x 100.
TEST_F(PlayerCondition, MatchFitnessFadesOnlyAfterTheFitnessDate)
{
    const struct {
        int16_t fit_until;
        int32_t fitness;
    } cases[] = {
        {5, 9000},
        {0, 9000},
        {-4, 9000 - 4 * 85},
        {-40, 6000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fit_until);
        INJURY_STATUS &status = updated_days_ago(40, 8000, 9000, 0);
        status.fitness_date = today().add_days(c.fit_until);
        EXPECT_EQ(player.get_match_fitness(false), c.fitness);
    }
}

TEST_F(PlayerCondition, AnInjuryPastItsReturnDateEndsAtTheFirstRead)
{
    injure(20, 5, 10);
    updated_days_ago(15, 7000, 10000, 0);
    EXPECT_EQ(player.get_injury_count(), 1);
    EXPECT_EQ(player.get_injury_state(), 0);
    EXPECT_EQ(player.get_injury_count(), 0);
    // Five days in light training, then ten of full training, from 7000: more than
    // five days of rest would leave.
    EXPECT_GT(player.get_fitness(false), 7000);
}

// A continental competition whose first stage starts on a given day.
class CONTINENTAL_CUP : public ACTUAL_COMP
{
public:
    explicit CONTINENTAL_CUP(const QV_SHORT_DATE &start)
        : ACTUAL_COMP(1, comp_types::continental_finals, 0), start(start)
    {
    }
    void create_first_stages(bool) override {}
    bool get_start_date(QV_SHORT_DATE &out, int8_t) override
    {
        out = start;
        return true;
    }
    QV_SHORT_DATE start;
};

// In 2005 a club without a season of its own ended its last on 21 June and starts the
// next on 1 July. Between the two its players rest until they report back halfway, then train
// lightly for a week; the days before the season's end were full training. A first team
// in a continental competition that starts before the season trains from four weeks
// after the competition's start instead, when that comes earlier.
TEST_F(PlayerCondition, AClubsOffSeasonRestsThenTrainsLightly)
{
    CLUB club;
    TEAM team(TEAM_BASE::first_team, &club, 0);
    club.get_teams().add(&team);
    player.set_club_team(&team);
    QV_SHORT_DATE first_of_june;
    first_of_june.set_date(1, 5, 2005, 0);
    QV_SHORT_DATE twentieth_of_june;
    twentieth_of_june.set_date(20, 5, 2005, 0);

    // From 3000, with rest 130 a day down to 2700, light training 300 a day and full
    // training 1500 a day.
    const struct {
        const char *what;
        int16_t today;
        int16_t days;
        const QV_SHORT_DATE *cup_start;
        int32_t condition;
    } cases[] = {
        // 27 June: back on 26 June; five days of rest, one of light training.
        {"27 June", 1092, 6, nullptr, 3000},
        // The season moves to 29 June: back on 25 June; four of rest, two of light.
        {"27 June, a cup from 1 June", 1092, 6, &first_of_june, 3300},
        // 30 June: a day of the old season, five of rest, four of light training.
        {"30 June", 1095, 10, nullptr, 3000 + 1500 - 5 * 130 + 4 * 300},
        // The season began on 29 June: ten days of full training.
        {"30 June, a cup from 1 June", 1095, 10, &first_of_june, 10000},
        // Four weeks after 20 June is after 1 July: the season's own start holds.
        {"30 June, a cup from 20 June", 1095, 10, &twentieth_of_june, 3000 + 1500 - 5 * 130 + 4 * 300},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CONTINENTAL_CUP> cup(c.cup_start ? new CONTINENTAL_CUP(*c.cup_start) : nullptr);
        team.set_continental_cup(cup.get());
        // The same club on the same day is otherwise answered from the last case.
        forget_condition_seasons();
        set_today(c.today);
        // The days since the last case pass first.
        player.get_fitness(false);
        updated_days_ago(c.days, 3000, 10000, -1500);
        EXPECT_EQ(player.get_fitness(false), c.condition);
        team.set_continental_cup(nullptr);
    }
    player.set_club_team(nullptr);
    forget_condition_seasons();
}

} // namespace
