// The transfer calendar a rule set lays out each time it is set up, and what a new game
// begins with: its starting loans, and the permits (or nationalities) of the foreign
// players already at clubs.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"

#include "competitions/rule_group.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/job.h"
#include "database/persons/relationship.h"
#include "database/persons/starting_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using market_world::MARKET_WORLD;

namespace {

// An October window and a close season.
class OCTOBER_RULES : public TRANSFER_RULES
{
public:
    // The dates are written for a template season beginning in 2000, with months counted from 0,
    // so month 9 is October and the window runs from 1 to 31 October. Set up for 2002, the same
    // window lands in October 2002 and again in October 2003.
    void setup_rules(uint16_t season_year) override
    {
        set_transfer_template_year(2000);
        add_window(0, 1, 9, 2000, 0, 31, 9, 2000, window_kinds::general, 255, 255);
        add_close_season(0, 1, 5, 2001, 0, 31, 6, 2001);
    }
};

// The day counts from 1 and the month from 0: 15, 0, 2002 is 15 January 2002, at 12:00.
void set_today(DATABASE &database, int32_t day, int32_t month, uint16_t year)
{
    QV_DATE date;
    date.set_date_and_time(1200, day, month, year, 0);
    database.set_current_date(date);
}

// The rule set is never handed the market, yet its set-up fills the market's calendar, so the
// date, the market and the rule group must all be in place before setup_for_year. From 15 January
// 2002 the 600 days end in early September 2003, which leaves out October 2003; from 15 October
// 2002 they end in June 2004, which lets it in.
TEST(TransferCalendar, ARuleSetLaysOutItsWindowsWithinTheHorizon)
{
    const struct
    {
        int32_t day;
        int32_t month;
        uint16_t year;
        std::vector<uint8_t> kinds;
        std::vector<uint16_t> years;
    } cases[] = {
        // The October before has passed and the one after next is beyond 600 days.
        {15, 0, 2002, {0, 1}, {2002, 2002}},
        // The window has opened: only its deadline is still to come.
        {15, 9, 2002, {1, 0, 1}, {2002, 2003, 2003}},
    };
    for (const auto &c : cases) {
        DATABASE database;
        set_today(database, c.day, c.month, c.year);
        TRANSFER_MANAGER market;
        NATION nation;
        RULE_GROUP group(rule_group_kinds::nation, &nation, nullptr);
        OCTOBER_RULES rules;
        rules.set_rule_group(&group);
        // An entry of other rules stays through the rebuilds.
        auto *other = new TRANSFER_DEADLINE_DAY;
        // Day 20 of the year, counted from 0, is 21 January 2003. In the second case that falls
        // between the deadline of October 2002 and the opening of October 2003, so the order check
        // below also covers an entry the rules did not add.
        other->date = QV_SHORT_DATE(20, 2003);
        market.get_deadline_days().add(other);
        rules.setup_for_year(2002);
        // The foreign entry is counted too: 3 in the first case, 4 in the second.
        const int32_t first_count = market.get_deadline_days().get_count();
        // Set up again, the rule set keeps one set of entries.
        rules.setup_for_year(2002);
        ASSERT_EQ(market.get_deadline_days().get_count(), first_count);

        std::vector<uint8_t> kinds;
        std::vector<uint16_t> years;
        bool other_kept = false;
        for (int32_t i = 0; i < market.get_deadline_days().get_count(); ++i) {
            const TRANSFER_DEADLINE_DAY *day = market.get_deadline_days().get(i);
            ASSERT_NE(day, nullptr);
            if (i > 0) {
                // Entries may share a date, but none may come before its predecessor.
                EXPECT_FALSE(day->date.is_before(market.get_deadline_days().get(i - 1)->date));
            }
            if (day == other) {
                other_kept = true;
                continue;
            }
            EXPECT_EQ(day->rules_owner, &group);
            // The close season is never on the calendar.
            EXPECT_EQ(day->index, 0);
            kinds.push_back(day->kind);
            years.push_back(day->date.get_year());
        }
        EXPECT_TRUE(other_kept);
        EXPECT_EQ(kinds, c.kinds) << c.day << "." << c.month + 1 << "." << c.year;
        EXPECT_EQ(years, c.years) << c.day << "." << c.month + 1 << "." << c.year;
    }
}

// The game starts at midnight on 1 July 2002 and the current time is noon of that day. The
// starting loans are emptied last, so that each test sees just those it adds.
class NewGame : public testing::Test
{
protected:
    NewGame()
    {
        world.set_date(1, 6);
        QV_DATE start;
        start.set_date_and_time(0, 1, 6, 2002, 0);
        world.database.set_game_start_date(start);
        market.run_setup();
        world.database.get_table(table_ids::starting_loans)->clear();
    }

    ACTUAL_PLAYER *player_at(int32_t club, NATION *nationality)
    {
        ACTUAL_PLAYER *player = world.add_player(club);
        player->set_club_job(job_codes::player);
        player->set_nationality(nationality);
        return player;
    }

    // Declared before the market, the world is built first and destroyed last, so its database
    // outlives the market.
    MARKET_WORLD world;
    TRANSFER_MANAGER market;
};

TEST_F(NewGame, StartingLoansBeginTheGameWhenTheirDatesAllowIt)
{
    const QV_SHORT_DATE none;
    const struct
    {
        const char *what;
        QV_SHORT_DATE start;
        QV_SHORT_DATE end;
        bool loaned;
    } cases[] = {
        {"runs from the set-up", none, QV_SHORT_DATE(1, 4, 2003, 0), true},
        {"starts after 1 August and after the game", QV_SHORT_DATE(2, 7, 2002, 0), QV_SHORT_DATE(1, 4, 2003, 0),
         false},
        {"ends before the game starts", none, QV_SHORT_DATE(31, 4, 2002, 0), false},
        {"has no end", QV_SHORT_DATE(1, 5, 2002, 0), none, false},
    };
    // The cases share one world, each with a player of his own. The set-up has to empty the loan
    // table even when it refuses a loan, or the next case would begin with a leftover.
    for (const auto &c : cases) {
        ACTUAL_PLAYER *player = player_at(0, world.nations[0]);
        CONTRACT *contract = player->get_main_contract();
        // 1 January 2003 is earlier than the loan's end on 1 May 2003, so a loan that is made has
        // to lengthen this contract, and a refused one must leave it at day 0 of 2003.
        contract->end_date = QV_SHORT_DATE(1, 0, 2003, 0);
        auto *loan = new STARTING_LOAN;
        loan->person.set(player);
        loan->team.set(world.teams[1]);
        loan->start_date = c.start;
        loan->end_date = c.end;
        world.database.get_table(table_ids::starting_loans)->add_record(loan);

        market.new_game_setup();
        EXPECT_EQ(world.database.get_table(table_ids::starting_loans)->get_count(), 0) << c.what;
        // The call may also give a trial contract; the cast turns that into null, as when there is
        // none.
        const auto *made = dynamic_cast<const LOAN_CONTRACT *>(player->get_latest_loan_or_trial_contract());
        ASSERT_EQ(made != nullptr, c.loaned) << c.what;
        if (!made) {
            EXPECT_EQ(contract->get_end_date().get_year(), 2003) << c.what;
            EXPECT_EQ(contract->get_end_date().get_day_of_year(), 0) << c.what;
            continue;
        }
        EXPECT_EQ(made->get_employer(), world.clubs[1]);
        EXPECT_TRUE(made->loan_setting & LOAN_CONTRACT::from_starting_loan);
        EXPECT_EQ(made->get_start_date().get_day_of_year(), world.database.get_current_date().get_day_of_year());
        // The loan outlasts his contract, which now runs as long.
        EXPECT_EQ(contract->get_end_date().get_value(), c.end.get_value()) << c.what;
    }
}

TEST_F(NewGame, ForeignPlayersGetPermitsOrAfterFiveYearsTheClubsNationality)
{
    // The association's own set-up adds no permit rule, so one is added before the new game. The
    // players are worth 1000000, below its 3000000, yet the newcomer still gets his permit: those
    // already at a club are not held to the figure.
    const_cast<TRANSFER_RULES *>(world.trw_rules())->add_work_permit_rule(3, 0, 2, 3000000, 0);
    ACTUAL_PLAYER *veteran = player_at(2, world.nations[0]);
    // Joining in April 1997 makes just over five years by 1 July 2002; the newcomer's April 1998
    // makes just over four.
    veteran->set_club_team_date(QV_SHORT_DATE(100, 1997));
    ACTUAL_PLAYER *newcomer = player_at(2, world.nations[0]);
    newcomer->set_club_team_date(QV_SHORT_DATE(100, 1998));
    ACTUAL_PLAYER *local = player_at(2, world.nations[1]);

    market.new_game_setup();
    EXPECT_EQ(market.find_work_permit(veteran), -1);
    EXPECT_EQ(market.find_work_permit(local), -1);
    EXPECT_TRUE(veteran->may_work_in_nation(world.nations[1]));
    ASSERT_EQ(market.get_work_permits().get_count(), 1);
    const WORK_PERMIT *permit = market.get_work_permits().get(0);
    EXPECT_EQ(market.find_work_permit(newcomer), 0);
    EXPECT_EQ(permit->person_index, newcomer->get_index());
    // The permit dates from the year he joined the club, not from the year the game starts.
    EXPECT_EQ(permit->year, 1998);
    EXPECT_EQ(permit->nation, world.nations[1]);
    EXPECT_EQ(permit->get_played_percentage(), 100);
    // The flag on the player and the entry in the market's list have to agree.
    EXPECT_TRUE(newcomer->get_flags() & person_flags::holds_work_permit);
}

} // namespace
