// The shortlists' test world: a database of clubs with first teams and players whose
// positions, loyalty and valuations the test sets, a game in progress and the shortlist
// manager, in a fresh program folder. Today is 1 July 2004.
#pragma once

#include "../../foundation/file_fixture.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "foundation/qv_date.h"
#include "game/game.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <vector>

class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game, bool on) { game.in_progress = on ? 1 : 0; }
    static void set_random_seed(GAME &game, uint32_t seed) { game.random_seed = seed; }
};

namespace shortlist_test {

class TEST_PLAYER : public ACTUAL_PLAYER
{
public:
    uint8_t get_data_value(int32_t item) const override { return item >= 0 && item < 12 ? ratings[item] : 0; }
    bool is_central_defender() const override { return centre_back; }
    uint8_t get_attribute_3() const override { return loyal; }
    int32_t get_transfer_value(const TEAM_CONTAINER *, bool, int32_t) const override { return 1234; }
    int32_t get_transfer_fee_value(const CLUB *, const CLUB *, uint16_t *, uint8_t, uint8_t) const override
    {
        return 5678;
    }

    // Goalkeeper, sweeper, defender, defensive midfielder, midfielder, attacking
    // midfielder, attacker, wing back, free role, right, left, central.
    uint8_t ratings[12] = {};
    bool centre_back = false;
    uint8_t loyal = 10;
};

// A club's money as the test sets it: its financial state, what it can spend, the wage it
// offers anyone and whether it is barred from signing.
class TEST_FINANCE : public CLUB_FINANCE_BASE
{
public:
    explicit TEST_FINANCE(int8_t state = 0, int32_t funds = 0) : CLUB_FINANCE_BASE(funds), state(state) {}
    int8_t get_financial_state() const override { return state; }
    int32_t get_wage_guideline(const PERSON *, uint8_t, int32_t) const override { return 1000000; }
    bool is_under_transfer_embargo() const override { return embargo; }
    int8_t state;
    bool embargo = false;
};

// The market's answers the shortlists ask for, where the test sets them: whether a
// player's contract lets a club approach him for nothing (and the compensation due), and
// whether a lender agrees to a loan.
class SHORTLIST_MARKET : public TRANSFER_MANAGER
{
public:
    SHORTLIST_MARKET() { run_setup(); }
    bool can_approach_for_free_transfer(PERSON *, const TEAM_BASE *, uint8_t &route, QV_SHORT_DATE &,
                                        int32_t &compensation) const override
    {
        route = 1;
        compensation = free_compensation;
        return free_approach;
    }
    bool computer_rate_loan(TEAM_BASE *, TEAM_BASE *, ACTUAL_PLAYER *, const SHORTLIST_ENTRY *,
                            int8_t) const override
    {
        return lends;
    }
    bool free_approach = false;
    int32_t free_compensation = 0;
    bool lends = true;
};

// One review of a club's requirements as it was asked for.
struct REVIEW
{
    int32_t club;
    const PERSON *excluded;
    uint8_t flags;
    int32_t offer_key;
    bool operator==(const REVIEW &) const = default;
};

// The shortlists with the clubs each clock visit handled and the reviews asked for, in
// order.
class VISITING_SHORTLISTS : public SHORTLIST_MAN
{
public:
    void process_club(CLUB *club) override { visits.push_back(club->get_index()); }
    void update_club_requirements(int32_t club_index, PERSON *excluded, uint8_t flags, int32_t offer_key) override
    {
        reviews.push_back({club_index, excluded, flags, offer_key});
    }
    std::vector<int32_t> visits;
    std::vector<REVIEW> reviews;
};

// The world with the shortlists of the test's own kind.
template <class SHORTLISTS> class SHORTLIST_WORLD_OF : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        clear_captured_reports();
        GAME_TEST_ACCESS::set_in_progress(game, true);
        GAME_TEST_ACCESS::set_random_seed(game, 77);
        set_date(1, 6, 2004);
    }

    void set_date(int32_t day_of_month, int32_t month, uint16_t year, int32_t time = 0)
    {
        QV_DATE now;
        now.set_date_and_time(time, day_of_month, month, year, 0);
        database.set_current_date(now);
    }

    // A club whose first team has the reputation (the club's too).
    CLUB *add_club(int16_t reputation = 5000, int32_t unique_id = -1)
    {
        auto *club = new CLUB;
        club->set_unique_id(unique_id < 0 ? next_id++ : unique_id);
        database.get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 0);
        team->set_reputation(reputation);
        club->get_teams().add(team);
        team->set_unique_id(next_id++);
        database.get_table(table_ids::teams)->add_record(team);
        return club;
    }

    static TEAM *first_team(const CLUB *club) { return dynamic_cast<TEAM *>(club->get_first_team()); }

    // A player of the club's first team with a contract of the kind; none for no club.
    TEST_PLAYER *add_player(CLUB *club = nullptr, uint8_t kind = contract_kinds::full)
    {
        auto *player = new TEST_PLAYER;
        player->set_unique_id(next_id++);
        database.get_table(table_ids::persons)->add_record(player);
        if (TEAM *team = club ? first_team(club) : nullptr) {
            CONTRACT *contract = create_contract(kind);
            contract->set_employer(club);
            player->add_contract(contract);
            player->set_club_team(team);
            STORED_REFERENCE<PLAYER> entry;
            entry.set(player);
            team->get_players().add(entry);
        }
        return player;
    }

    // The club's shortlist made to hold count empty slots.
    CLUB_SHORTLIST &give_slots(const CLUB *club, uint8_t count)
    {
        CLUB_SHORTLIST *shortlist = shortlists.get_club_shortlist(club->get_index());
        EXPECT_NE(shortlist, nullptr);
        shortlist->size_class = shortlist_sizes::full;
        shortlist->club = club->get_index();
        shortlist->count = count;
        shortlist->entries.assign(count, SHORTLIST_ENTRY());
        return *shortlist;
    }

    DATABASE database;
    GAME game;
    SHORTLISTS shortlists;
    int32_t next_id = 1;
};

using SHORTLIST_WORLD = SHORTLIST_WORLD_OF<VISITING_SHORTLISTS>;

} // namespace shortlist_test
