// Staff members' career figures: their stream form, and how matches, transfers and moves
// between clubs fill them.
#include "managers/awards/staff_records.h"

#include "../../foundation/byte_stream.h"
#include "person_records_world.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/persons/job.h"
#include "managers/transfers/transfer_offer.h"
#include "match/match_stats.h"

#include <gtest/gtest.h>

namespace {

namespace kinds = person_history_kinds;

// A league of the fixture's nation, rated at level 10.
class LEAGUE : public ACTUAL_COMP
{
public:
    // The level is the competition's factor in the points formula: a win over a side of reputation
    // 5000 is worth 900 x 10 x 10 x 50 / 100,000 = 45.
    explicit LEAGUE(uint8_t type) : ACTUAL_COMP(77, type, 1) { set_reputation_level(10); }
    // Does nothing, so a league can be built on the stack for a single match without any stages of
    // its own.
    void create_first_stages(bool) override {}
};

// An offer with its part-exchange list in the test's hands.
class OFFER : public TRANSFER_OFFER
{
public:
    // Empty slots count too: for {nullptr, &given} this answers 2, so whoever walks the list has
    // to pass over the null entry. The cast to a byte would wrap beyond 255 entries.
    uint8_t get_exchange_count() const override { return static_cast<uint8_t>(exchanges.size()); }
    // Null comes back both for an index outside the list and for an empty slot inside it, so null
    // does not mark the end; the count does.
    EXCHANGED_PERSON *get_exchange(int32_t index) const override
    {
        return index >= 0 && index < static_cast<int32_t>(exchanges.size()) ? exchanges[index] : nullptr;
    }
    // Plain pointers, not owned here: an exchanged person lives in the test and must outlast the
    // call that processes the offer.
    std::vector<EXCHANGED_PERSON *> exchanges;
};

// Gives teams 0 and 1 a manager each, so that one match or transfer between them can be checked
// from both ends. The game date is day 100 of 2003 until a test moves it.
class StaffRecords : public PERSON_RECORDS_WORLD
{
protected:
    static constexpr int32_t home_manager = 1;
    static constexpr int32_t away_manager = 3;

    void SetUp() override
    {
        // The base fills the database first; before that there are no teams or persons to link.
        PERSON_RECORDS_WORLD::SetUp();
        // The link is set in both directions, team to manager and person to club. Matches and
        // transfers are given as teams, and the manager is reached through them, so a team without
        // this link has nobody to credit.
        team(0)->set_manager(person(home_manager));
        team(1)->set_manager(person(away_manager));
        person(home_manager)->set_club_team(team(0));
        person(away_manager)->set_club_team(team(1));
    }

    // Dereferences without a check, counting on a record being there even straight after
    // delete_staff_records, as the friendly's zero check does. Take the reference anew after a
    // deletion; one held from before belongs to the old record.
    STAFF_RECORDS &records(int32_t index) const { return *staff(index)->get_staff_records(); }

    // A played match between teams 0 and 1; an extra-time score of -1 was not played.
    MATCH_STATS match(int8_t home, int8_t away, int8_t home_extra = -1, int8_t away_extra = -1) const
    {
        MATCH_STATS stats;
        stats.result.home_team = team(0);
        stats.result.away_team = team(1);
        // Kind 2 counts in the managers' figures; the friendly case sets kind 1 to be passed over.
        stats.result.fixture_kind = 2;
        stats.result.home.goals = home;
        stats.result.away.goals = away;
        stats.result.home.extra_time_goals = home_extra;
        stats.result.away.extra_time_goals = away_extra;
        return stats;
    }
};

// A default record and one filled in, written and read back; cut short it fails.
TEST_F(StaffRecords, ReadBackAsWrittenIn170Bytes)
{
    BYTE_STREAM fresh;
    ASSERT_TRUE(STAFF_RECORDS().pack(fresh));
    ASSERT_EQ(fresh.bytes.size(), 170u);
    // The record signing starts below any fee, with no part-exchange flag either way.
    const BYTES purchase = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00,
                            0x6C, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(BYTES(fresh.bytes.begin(), fresh.bytes.begin() + 16), purchase);

    STAFF_RECORDS written;
    written.purchase_person = person(0);
    written.purchase_fee = 1250000;
    written.purchase_exchange = 1;
    written.sale_to = team(2);
    written.longest_team = team(1);
    written.longest_end.assign_short_date(QV_SHORT_DATE(40, 2004));
    written.matches = 38;
    // A negative count shows that the sign survives the stream.
    written.goals_against = -3;
    // This does not fit in 32 bits, whose unsigned limit is 4,294,967,295, so it shows that the
    // money travels as a 64-bit figure.
    written.money_spent = 5000000000LL;
    written.national_jobs = 2;
    written.month_league_points = 77;
    written.spare_nation_b = world_fixture::record_at<NATION>(database, table_ids::nations, 1);
    BYTE_STREAM stream;
    ASSERT_TRUE(written.pack(stream));
    // The size does not depend on the contents: with references set or null the record takes the
    // same 170 bytes.
    ASSERT_EQ(stream.bytes.size(), 170u);

    STAFF_RECORDS read;
    ASSERT_TRUE(read.unpack(stream));
    // References are compared by pointer: the stream must lead back to the same record in the
    // database, not to a copy of it.
    EXPECT_EQ(read.purchase_person, person(0));
    EXPECT_EQ(read.purchase_fee, 1250000);
    EXPECT_EQ(read.purchase_exchange, 1);
    EXPECT_EQ(read.sale_to, team(2));
    EXPECT_EQ(read.longest_team, team(1));
    EXPECT_EQ(read.longest_end.get_value(), written.longest_end.get_value());
    EXPECT_EQ(read.matches, 38);
    EXPECT_EQ(read.goals_against, -3);
    EXPECT_EQ(read.money_spent, 5000000000LL);
    EXPECT_EQ(read.national_jobs, 2);
    EXPECT_EQ(read.month_league_points, 77);
    EXPECT_EQ(read.spare_nation_b, written.spare_nation_b);
    // Never set in the written record, so a null reference has to come back as null.
    EXPECT_EQ(read.sale_person, nullptr);

    // One byte short, 169 of 170: a record that ends early must be refused, not filled up with
    // defaults.
    BYTE_STREAM cut(1, BYTES(stream.bytes.begin(), stream.bytes.end() - 1));
    EXPECT_FALSE(STAFF_RECORDS().unpack(cut));
}

TEST_F(StaffRecords, AMatchCountsForBothManagers)
{
    // The expected figures are the home side's. The away side is checked against the same row
    // mirrored: its wins are the home losses and its goals for are the home goals against.
    const struct
    {
        const char *what;
        MATCH_STATS stats;
        int16_t home_wins, home_draws, home_losses;
        int32_t home_for, home_against;
    } cases[] = {
        {"a 2-1 home win", match(2, 1), 1, 0, 0, 2, 1},
        {"a 0-3 away win", match(0, 3), 0, 0, 1, 0, 3},
        {"extra time's scores", match(1, 1, 1, 2), 0, 0, 1, 1, 2},
        // The shoot-out decides the tie but the match was drawn.
        {"a drawn tie won on penalties", match(2, 2, 2, 2), 0, 1, 0, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Figures add up from match to match; without a new record the second row would find 2
        // matches instead of 1.
        staff(home_manager)->delete_staff_records();
        staff(away_manager)->delete_staff_records();
        MATCH_STATS stats = c.stats;
        // The 5-4 shoot-out is set in each row, so it must neither turn the 2-2 draw into a win
        // nor add to the goals.
        stats.result.home.shootout_goals = 5;
        stats.result.away.shootout_goals = 4;
        manager.process_match(&stats);
        const STAFF_RECORDS &home = records(home_manager);
        const STAFF_RECORDS &away = records(away_manager);
        EXPECT_EQ(home.matches, 1);
        EXPECT_EQ(home.wins, c.home_wins);
        EXPECT_EQ(home.draws, c.home_draws);
        EXPECT_EQ(home.losses, c.home_losses);
        // An extra-time score replaces the earlier one and is not added to it: 1-1 followed by 1-2
        // gives 1 for and 2 against, not 2 and 3.
        EXPECT_EQ(home.goals_for, c.home_for);
        EXPECT_EQ(home.goals_against, c.home_against);
        EXPECT_EQ(away.matches, 1);
        EXPECT_EQ(away.wins, c.home_losses);
        EXPECT_EQ(away.draws, c.home_draws);
        EXPECT_EQ(away.losses, c.home_wins);
        EXPECT_EQ(away.goals_for, c.home_against);
        EXPECT_EQ(away.goals_against, c.home_for);
    }

    // A friendly is not recorded, nor a match without statistics; a side without a
    // manager is passed over.
    staff(home_manager)->delete_staff_records();
    MATCH_STATS friendly = match(3, 0);
    friendly.result.fixture_kind = 1;
    // The record was deleted just before, so a 3-0 win wrongly counted would show at once.
    manager.process_match(&friendly);
    manager.process_match(nullptr);
    EXPECT_EQ(records(home_manager).matches, 0);
    team(1)->set_manager(nullptr);
    MATCH_STATS alone = match(3, 0);
    manager.process_match(&alone);
    // Neither the friendly nor the null call left anything, so this single win comes from the
    // match against the side without a manager.
    EXPECT_EQ(records(home_manager).wins, 1);
}

// Points: the result (900 a win, 300 a draw) weighted by the opponent's reputation in
// steps of 500 and the competition's level; the month's league points only from a
// nation's league.
TEST_F(StaffRecords, AMatchGivesPointsByResultOpponentAndCompetition)
{
    // Each side is weighted by the other's reputation in whole steps of 500: 5000 gives 10, and
    // 2400 gives 4 with the rest dropped. A draw is therefore worth 300 x 10 x 10 x 50 / 100,000 =
    // 15 to the home side but 6 to the away side, and an away win 900 x 4 x 10 x 50 / 100,000 =
    // 18.
    team(0)->set_reputation(2400);
    team(1)->set_reputation(5000);
    const struct
    {
        uint8_t type;
        bool nation;
        int8_t home, away;
        int32_t home_points, away_points, home_league, away_league;
    } cases[] = {
        // 900 x 10 x 10 x 50 / 100,000 and 300 x 4 x 10 x 50 / 100,000.
        {comp_types::top_league, true, 2, 0, 45, 0, 45, 0},
        {comp_types::lower_league, true, 1, 1, 15, 6, 15, 6},
        {comp_types::top_league, false, 0, 1, 0, 18, 0, 0},
        {2, true, 0, 1, 0, 18, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.type));
        staff(home_manager)->delete_staff_records();
        staff(away_manager)->delete_staff_records();
        LEAGUE league(c.type);
        // The third row has a league type but no nation, the fourth a nation but another type.
        // Both give the away side its 18 points and no league points, so both conditions are
        // needed.
        if (c.nation)
            league.set_nation(world_fixture::record_at<NATION>(database, table_ids::nations, 0));
        MATCH_STATS stats = match(c.home, c.away);
        // The statistics hold only a pointer; the league lives until the end of this round, beyond
        // the call that reads it.
        stats.result.competition = &league;
        manager.process_match(&stats);
        for (const int32_t side : {0, 1}) {
            const STAFF_RECORDS &own = records(side == 0 ? home_manager : away_manager);
            const int32_t points = side == 0 ? c.home_points : c.away_points;
            EXPECT_EQ(own.year_points, points) << side;
            EXPECT_EQ(own.month_points, points) << side;
            EXPECT_EQ(own.club_season_points, points) << side;
            // Points from these matches go to the club season's figure and leave the national one
            // at zero.
            EXPECT_EQ(own.national_season_points, 0) << side;
            EXPECT_EQ(own.month_league_points, side == 0 ? c.home_league : c.away_league) << side;
        }
    }
}

// Person 0 moves from team 1 (the away manager's) to team 0 (the home manager's).
TEST_F(StaffRecords, ATransferKeepsTheRecordSigningAndSaleAndWritesEveryoneSLines)
{
    person(player)->set_club_job(job_codes::player);
    OFFER offer;
    offer.set_buying_team(team(0));
    offer.set_person(person(player));
    offer.set_job(job_codes::player);
    offer.set_fee(0);
    // The offer names the buyer; the selling club is passed apart, and its manager gets the sale
    // figures.
    manager.process_transfer(offer, team(1));
    // A first signing for nothing is still his record: no fee lies below the start.
    EXPECT_EQ(records(home_manager).purchase_fee, 0);
    EXPECT_EQ(records(home_manager).purchase_person, person(player));
    EXPECT_EQ(records(home_manager).purchase_from, team(1));
    EXPECT_EQ(records(home_manager).purchase_to, team(0));
    EXPECT_EQ(records(home_manager).purchase_exchange, 0);
    // The record sale starts below any fee as well, so a free transfer sets it to 0.
    EXPECT_EQ(records(away_manager).sale_fee, 0);

    set_date(120, 2003);
    offer.set_fee(0);
    // This second free move counts as a signing too: fees of 0, 0 and 300,000 make 3 players
    // bought and 300,000 spent.
    manager.process_transfer(offer, team(1));
    offer.set_fee(300000);
    manager.process_transfer(offer, team(1));
    const STAFF_RECORDS &buyer = records(home_manager);
    EXPECT_EQ(buyer.purchase_fee, 300000);
    EXPECT_EQ(buyer.purchase_date.get_day_of_year(), 120);
    EXPECT_EQ(buyer.players_bought, 3);
    EXPECT_EQ(buyer.money_spent, 300000);
    EXPECT_EQ(records(away_manager).players_sold, 3);
    EXPECT_EQ(records(away_manager).money_received, 300000);

    // An equal fee later does not replace the record.
    set_date(130, 2003);
    manager.process_transfer(offer, team(1));
    EXPECT_EQ(records(home_manager).purchase_date.get_day_of_year(), 120);

    // Each move gave the buyer a kind-60 line, the seller a kind-61 and the player a kind-62.
    for (const auto &[index, kind] :
         {std::pair{home_manager, kinds::signed_someone}, std::pair{away_manager, kinds::let_someone_go},
          std::pair{player, kinds::changed_club}}) {
        const std::vector<PERSON_HISTORY> lines = history_of(index);
        // Four calls gave four lines in order, so index 2 is the third call's, the first one with
        // a fee of 300,000.
        ASSERT_EQ(lines.size(), 4u) << index;
        EXPECT_EQ(lines[2].kind, kind) << index;
        // For the two managers team_b is the other club in the deal; for the player it is the club
        // he joins.
        EXPECT_EQ(lines[2].team_b, kind == kinds::let_someone_go   ? team(0)
                                   : kind == kinds::signed_someone ? team(1)
                                                                   : team(0));
        EXPECT_EQ(lines[2].person, kind == kinds::changed_club ? nullptr : person(player));
        EXPECT_EQ(lines[2].value0, 300000) << index;
        EXPECT_EQ(lines[2].value2, job_codes::player) << index;
    }
}

TEST_F(StaffRecords, APartExchangeCountsBothWaysAndAStaffMoveOnlyWritesLines)
{
    person(player)->set_club_job(job_codes::player);
    ACTUAL_NON_PLAYER *coach = staff(4);
    coach->set_club_job(job_codes::coach);
    coach->set_club_team(team(0));
    EXCHANGED_PERSON given{coach, 250000, 2};
    OFFER offer;
    offer.set_person(person(player));
    offer.set_buying_team(team(0));
    offer.set_job(job_codes::player);
    offer.set_fee(1000000);
    // The empty slot comes first, so the process must step over it and still reach the coach
    // behind it.
    offer.exchanges = {nullptr, &given};
    manager.process_transfer(offer, team(1));
    const STAFF_RECORDS &buyer = records(home_manager);
    EXPECT_EQ(buyer.purchase_exchange, 1);
    EXPECT_EQ(buyer.players_bought, 1);
    EXPECT_EQ(buyer.players_sold, 1);
    // The fee and the exchanged person's value are booked apart, not set against each other: the
    // buyer shows 1,000,000 spent and 250,000 received, not 750,000 spent. The coach given in
    // exchange counts in the players' figures.
    EXPECT_EQ(buyer.money_spent, 1000000);
    EXPECT_EQ(buyer.money_received, 250000);
    const STAFF_RECORDS &seller = records(away_manager);
    EXPECT_EQ(seller.sale_exchange, 1);
    EXPECT_EQ(seller.players_sold, 1);
    EXPECT_EQ(seller.players_bought, 1);
    EXPECT_EQ(seller.money_received, 1000000);
    EXPECT_EQ(seller.money_spent, 250000);

    // The buyer signed the player and let the coach go; the seller the reverse; the coach
    // joins the seller's team.
    const std::vector<PERSON_HISTORY> bought = history_of(home_manager);
    // The line for the player himself comes first, the one for the exchanged coach second.
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[1].kind, kinds::let_someone_go);
    EXPECT_EQ(bought[1].person, coach);
    EXPECT_EQ(bought[1].value1, 1);
    const std::vector<PERSON_HISTORY> sold = history_of(away_manager);
    ASSERT_EQ(sold.size(), 2u);
    EXPECT_EQ(sold[1].kind, kinds::signed_someone);
    EXPECT_EQ(sold[1].value2, 1);
    const std::vector<PERSON_HISTORY> moved = history_of(4);
    ASSERT_EQ(moved.size(), 1u);
    // For the person who moves, team_a is the club he leaves and team_b the one he joins.
    EXPECT_EQ(moved[0].team_a, team(0));
    EXPECT_EQ(moved[0].team_b, team(1));
    // This is the coach's own club job; the offer's job, that of a player, belongs to the person
    // it was made for.
    EXPECT_EQ(moved[0].value2, job_codes::coach);

    // A coach hired for a fee: lines for all three, no figure changes.
    STAFF_RECORDS before = records(home_manager);
    OFFER staff_move;
    staff_move.set_person(coach);
    staff_move.set_buying_team(team(0));
    staff_move.set_job(job_codes::coach);
    staff_move.set_fee(50000);
    manager.process_transfer(staff_move, team(1));
    // The earlier figures were copied by value; a reference would follow the live record and be
    // compared with itself.
    EXPECT_EQ(records(home_manager).purchase_fee, before.purchase_fee);
    EXPECT_EQ(records(home_manager).players_bought, before.players_bought);
    EXPECT_EQ(records(home_manager).money_spent, before.money_spent);
    EXPECT_EQ(records(away_manager).players_sold, 1);
    // Each manager had two lines from the exchange and the coach one, so the move adds one line
    // for each of the three.
    EXPECT_EQ(history_of(home_manager).size(), 3u);
    EXPECT_EQ(history_of(away_manager).size(), 3u);
    EXPECT_EQ(history_of(4).size(), 2u);
}

TEST_F(StaffRecords, AManagerSSpellsAreClosedWhenHeLeaves)
{
    // Movement 1 takes a job: it sets the current team and starts the spell on the game date, day
    // 100 of 2003.
    manager.process_manager_movement(person(home_manager), team(2), 1);
    EXPECT_EQ(records(home_manager).club_jobs, 1);
    EXPECT_EQ(records(home_manager).current_team, team(2));

    // Leaving the only club he joined: that spell is his longest and his shortest.
    set_date(300, 2004);
    manager.process_manager_movement(person(home_manager), team(2), 0);
    const STAFF_RECORDS &left = records(home_manager);
    EXPECT_EQ(left.current_team, nullptr);
    for (const auto &[team_of, start, end] :
         {std::tuple{left.longest_team, left.longest_start, left.longest_end},
          std::tuple{left.shortest_team, left.shortest_start, left.shortest_end}}) {
        EXPECT_EQ(team_of, team(2));
        EXPECT_EQ(start.get_day_of_year(), 100);
        EXPECT_EQ(start.get_year(), 2003);
        EXPECT_EQ(end.get_day_of_year(), 300);
        EXPECT_EQ(end.get_year(), 2004);
    }

    // A short second spell becomes the shortest; the longest stays. Taking the job after
    // a time without one closes no spell.
    manager.process_manager_movement(person(home_manager), team(3), 1);
    set_date(310, 2004);
    manager.process_manager_movement(person(home_manager), team(3), 2);
    // Movement 2 closed this spell as 0 closed the first. It ran 10 days, from day 300 to day 310,
    // against 565 for the spell with team 2.
    EXPECT_EQ(records(home_manager).shortest_team, team(3));
    EXPECT_EQ(records(home_manager).longest_team, team(2));
    EXPECT_EQ(records(home_manager).club_jobs, 2);

    const std::vector<PERSON_HISTORY> lines = history_of(home_manager);
    // One line for each movement, two jobs taken and two left, so index 3 is the last leaving.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3].kind, kinds::manager_move);
    EXPECT_EQ(lines[3].team_a, team(3));
    EXPECT_EQ(lines[3].value0, 2);

    // A national job counts apart and leaves the club spells alone.
    team(2)->set_national(true);
    manager.process_manager_movement(person(home_manager), team(2), 1);
    EXPECT_EQ(records(home_manager).national_jobs, 1);
    // Already null since he left team 3; the national job must not fill it.
    EXPECT_EQ(records(home_manager).current_team, nullptr);
    EXPECT_EQ(history_of(home_manager).size(), 5u);

    // A null person or a null team is reported, once for each call, and writes no history line.
    manager.process_manager_movement(nullptr, team(2), 1);
    manager.process_manager_movement(person(home_manager), nullptr, 1);
    EXPECT_EQ(count_captured_reports("PERSON_RECORD_MANAGER::process_manager_movement() : invalid parameter"),
              2);
    EXPECT_EQ(history_of(home_manager).size(), 5u);
}

} // namespace
