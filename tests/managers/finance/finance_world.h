// A hand-made world for the finance tests: the database holding a game, the game in
// progress, the manager-jobs process, one nation with a running league, and clubs with
// full finances and their own grounds. The clock stands at 1 March 2003, slot 0.
#pragma once

#include "competitions/actual_comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/message.h"
#include "game/game.h"
#include "managers/finance/finance_manager.h"
#include "managers/manager_jobs/manager_manager.h"
#include "news/kinds/club_finance_news.h"
#include "news/kinds/stadium_news.h"
#include "news/news.h"
#include "report_capture.h"

#include <vector>

// Builds a small game state in memory so the finance process can be driven directly by a test.
// Constructing FINANCE_WORLD marks the game as in progress, adds a nation and a league, sets the
// clock and seeds the random numbers. Tests then add clubs, move the date with set_today and send
// clock events through tick. Records are linked by raw pointers and entered in the database
// tables, with ids drawn from one shared counter. CLUB_NEWS_RECORDER takes the place of the news
// process and flattens each item sent to a club into a SENT_ITEM, in the order of sending.
class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game) { game.in_progress = 1; }
};

namespace finance_test {

// Building the first stages does nothing and the league reports itself active whatever it is
// asked, so clubs can belong to a running league without fixtures being set up.
class LEAGUE : public ACTUAL_COMP
{
public:
    explicit LEAGUE(int32_t unique_id) : ACTUAL_COMP(unique_id, comp_types::top_league, 0) {}
    void create_first_stages(bool) override {}
    bool is_active(bool) const override { return true; }
};

// One finance item sent to a club's human manager, with the figures the tests look at.
struct SENT_ITEM
{
    uint16_t kind = 0;
    TEAM_CONTAINER *to = nullptr;
    // Its meaning depends on kind: the ground work for expansion news, debts_remain for a loan
    // repayment, the flags of a budget or the sort of cash injection. It stays -1 for a dividend.
    int32_t work = -1;
    // A number of places for expansion news, lack_of_funds for a cancelled one, and a sum of money
    // for the others.
    int32_t figure = 0;
    int32_t months = 0;
    int32_t closed = 0;
    STADIUM *stadium = nullptr;
    STADIUM *temporary = nullptr;
};

// The news process, keeping what the finance process sends to clubs.
class CLUB_NEWS_RECORDER : public NEWS
{
public:
    // Copies the figures out, because item is only a reference and may be gone once the call
    // returns. Nothing is passed on to the base class.
    bool send_news_to_club(NEWS_ITEM &item, TEAM_CONTAINER *club) override
    {
        SENT_ITEM sent;
        sent.kind = item.type_id();
        sent.to = club;
        if (const auto *started = dynamic_cast<const STADIUM_EXPANSION_STARTED_NEWS *>(&item)) {
            sent.work = started->work;
            sent.figure = started->size;
            sent.months = started->months;
            sent.closed = started->capacity_reduced;
            sent.stadium = started->stadium;
            sent.temporary = started->temporary;
        } else if (const auto *completed = dynamic_cast<const STADIUM_EXPANSION_COMPLETED_NEWS *>(&item)) {
            sent.work = completed->work;
            sent.figure = completed->size;
            sent.stadium = completed->stadium;
        } else if (const auto *cancelled = dynamic_cast<const STADIUM_EXPANSION_CANCELLED_NEWS *>(&item)) {
            sent.work = cancelled->work;
            sent.figure = cancelled->lack_of_funds;
        } else if (const auto *repaid = dynamic_cast<const LOAN_REPAYMENT_NEWS *>(&item)) {
            sent.figure = repaid->amount;
            sent.work = repaid->debts_remain;
        } else if (const auto *dividend = dynamic_cast<const DIVIDEND_PAYOUT_NEWS *>(&item)) {
            sent.figure = dividend->amount;
        } else if (const auto *budget = dynamic_cast<const CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS *>(&item)) {
            sent.figure = budget->budget;
            sent.work = budget->flags;
        } else if (const auto *injection = dynamic_cast<const CLUB_CASH_INJECTION_NEWS *>(&item)) {
            sent.figure = injection->amount;
            sent.work = injection->injection;
        }
        // Reached for every item, so a kind without a branch above is still recorded, with its
        // kind and club and the default figures.
        sent_items.push_back(sent);
        return true;
    }

    std::vector<uint16_t> kinds() const
    {
        std::vector<uint16_t> out;
        for (const SENT_ITEM &sent : sent_items)
            out.push_back(sent.kind);
        return out;
    }

    std::vector<SENT_ITEM> sent_items;
};

class FINANCE_WORLD
{
public:
    FINANCE_WORLD()
    {
        GAME_TEST_ACCESS::set_in_progress(game);
        database.set_holds_game(true);
        nation = add_nation(1, 1);
        league = new LEAGUE(next_id++);
        league->set_nation(nation);
        league->set_reputation_level(10);
        add(table_ids::competitions, league, league->get_unique_id());
        set_today(1, 3, 2003);
        // A fixed seed makes the random draws repeat from run to run.
        finances.get_random().set_seed(RANDOM_SEED(1, 4242));
        clear_captured_reports();
    }
    // A copy would hold nation and league pointers into the first world's records.
    FINANCE_WORLD(const FINANCE_WORLD &) = delete;
    FINANCE_WORLD &operator=(const FINANCE_WORLD &) = delete;

    void add(int32_t table, DATABASE_RECORD *record, int32_t unique_id)
    {
        // Replaces whatever id the record had, and does so before the table receives it.
        record->set_unique_id(unique_id);
        database.get_table(table)->add_record(record);
    }

    NATION *add_nation(int32_t unique_id, uint8_t tier)
    {
        auto *made = new NATION;
        made->club_wealth_level = tier;
        add(table_ids::nations, made, unique_id);
        return made;
    }

    // A professional club of the reputation in the league, on its own ground of the
    // capacity, with full finances of the balance; no gates count in its state.
    CLUB *add_club(int16_t reputation, int32_t balance, int32_t capacity = 20000)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
        club->set_league_comp(league);
        club->set_status(1);
        club->average_attendance = 2500;
        // Club, team and ground take consecutive ids: after the league has used 100, the first
        // club gets 101, its team 102 and its ground 103.
        add(table_ids::clubs, club, next_id++);
        auto *team = new TEAM;
        team->set_owner(club);
        team->set_reputation(reputation);
        team->set_division(league);
        club->get_teams().add(team);
        add(table_ids::teams, team, next_id++);
        auto *ground = new STADIUM;
        ground->capacity = capacity;
        // The places beyond second_capacity are standing ones, so a ground of 20,000 starts with
        // 10,000 of them.
        ground->second_capacity = capacity / 2;
        ground->level = 0;
        ground->set_owner(club);
        add(table_ids::stadiums, ground, next_id++);
        team->set_stadium(ground);
        club->set_finance(new CLUB_FINANCE(club, balance));
        return club;
    }

    // The club must hold a full CLUB_FINANCE: with any other finance object the cast gives null,
    // and it is dereferenced unchecked.
    static CLUB_FINANCE &finance_of(const CLUB *club) { return *dynamic_cast<CLUB_FINANCE *>(club->get_finance()); }

    void set_today(int32_t day_of_month, int32_t month, uint16_t year)
    {
        // Months count from 1 for callers but from 0 in QV_DATE, so March goes in as 2. Moving the
        // date runs no work; that takes a tick.
        QV_DATE now;
        now.set_date_and_time(0, day_of_month, month - 1, year, 0);
        database.set_current_date(now);
    }
    QV_SHORT_DATE today() const { return QV_SHORT_DATE(database.get_current_date()); }

    // The finance process hears the clock at the time code.
    void tick(int16_t time_code)
    {
        QVOS_MSG event;
        event.write_short(time_code);
        // Writing leaves the position after the code; without the rewind the receiver would start
        // reading past it.
        event.seek(0);
        finances.receive_process_event(process_events::clock_tick, &event);
    }

    // Declared first, so it is built before the processes below and destroyed after them.
    DATABASE database;
    GAME game;
    MANAGER_MANAGER jobs;
    FINANCE_MANAGER finances;
    NATION *nation = nullptr;
    LEAGUE *league = nullptr;
    int32_t next_id = 100;
};

} // namespace finance_test
