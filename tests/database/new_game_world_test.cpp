/*
 * Builds small databases in memory and checks the steps that turn a loaded world into a new game:
 * choosing the clubs that stay, dropping the rest, and making the staff that clubs and nations
 * lack, down to their names. WORLD holds the database and adds records in the order of the calls,
 * and that order matters because new positions and the limit on extra clubs follow it.
 * select_clubs leaves its result in the records' indexes, where -1 means not kept;
 * drop_unselected_clubs is then checked for the tables and pointers it leaves. Tests that look at
 * drawn names fix the seed, so a run can be repeated.
 */
#include "database/new_game_world.h"

#include "../competitions/comp_fixture.h"
#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person_name.h"
#include "database/persons/person_records.h"
#include "database/persons/starting_records.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A small world built record by record, each appended to its table in unique-id order.
class WORLD
{
public:
    explicit WORLD(uint8_t size) { database.set_database_size(size); }

    // The argument's static type comes back unchanged, so a caller can create, add and keep a
    // record in one expression.
    template <class T> T *append(int32_t table_id, T *record)
    {
        // The id is set before add_record, so the record enters its table already carrying it. One
        // counter serves whichever table is named.
        record->set_unique_id(next_id++);
        database.get_table(table_id)->add_record(record);
        return record;
    }
    // Continent ids are passed in, not counted, because select_clubs depends on them: at standing
    // 17 and size 2 a playable continent 9 keeps 20 clubs and a playable continent 3 keeps 10.
    CONTINENT *continent(int32_t unique_id, bool playable)
    {
        CONTINENT *continent = new CONTINENT;
        continent->flag = playable ? 1 : 0;
        continent->set_unique_id(unique_id);
        database.get_table(table_ids::continents)->add_record(continent);
        return continent;
    }
    // A negative id, the default, means the next one from the counter. Tests pass a fixed id where
    // behaviour hangs on it, such as 765 for a nation whose clubs are thinned out. The continent
    // may be null.
    NATION *nation(int8_t standing, bool playable, CONTINENT *continent, int32_t unique_id = -1)
    {
        NATION *nation = new NATION;
        nation->set_standing(standing);
        nation->set_playable(playable);
        nation->set_continent(continent);
        if (unique_id < 0)
            return append(table_ids::nations, nation);
        nation->set_unique_id(unique_id);
        database.get_table(table_ids::nations)->add_record(nation);
        return nation;
    }
    // A club with its first team of that reputation, playing in the division.
    CLUB *club(NATION *nation, int16_t reputation, COMP *division = nullptr, uint8_t status = 0)
    {
        CLUB *club = append(table_ids::clubs, new CLUB);
        club->set_nation(nation);
        club->set_status(status);
        team(club, reputation, division);
        return club;
    }
    TEAM *team(TEAM_CONTAINER *owner, int16_t reputation, COMP *division = nullptr, int32_t kind = 0)
    {
        // Both branches end up as a TEAM pointer, so append returns a TEAM for a nation and for a
        // club alike.
        TEAM *team = append(table_ids::teams, owner->is_nation() ? new NATIONAL_TEAM(kind, owner, 1)
                                                                 : new TEAM(kind, owner, 1));
        team->set_reputation(reputation);
        team->set_division(division);
        // A team is reached through the team table and through its owner's list. club() sets no
        // reputation on the club itself, so the one a club reports in these tests comes from the
        // team added here.
        owner->get_teams().add(team);
        return team;
    }
    ACTUAL_COMP *running_league(NATION *nation)
    {
        // The staff test sets this class against a plain COMP, its idle competition; the
        // difference decides whether a division's clubs get coaches, scouts and physios.
        ACTUAL_COMP *comp = append(table_ids::competitions, new TEST_COMP);
        comp->set_nation(nation);
        return comp;
    }
    // Names "<prefix>0" .. in the table, each of weight 1; answers the first position.
    int32_t names(int32_t table_id, const std::string &prefix, int32_t count)
    {
        DATABASE_TABLE *table = database.get_table(table_id);
        // Counted before the loop, this is the position of the first new name: after five earlier
        // names the block starts at 5. Callers hand it to set_names together with the count.
        const int32_t first = table->get_count();
        for (int32_t i = 0; i < count; ++i) {
            PERSON_NAME *name = append(table_id, new PERSON_NAME);
            name->set_text(RAW_STRING((prefix + std::to_string(i)).c_str()));
            name->set_weight(1);
        }
        return first;
    }

    int32_t count(int32_t table_id) const { return database.get_table(table_id)->get_count(); }
    template <class T> T *at(int32_t table_id, int32_t index) const
    {
        // The cast gives null for a record of another class, so a wrong type fails a check instead
        // of being misread.
        return dynamic_cast<T *>(database.get_table(table_id)->get_record(index));
    }

    DATABASE database;

private:
    // Counted ids start at 1000, clear of the small fixed ids the tests pass. A fixed id above
    // that, such as 99999, has to stay beyond what the counter reaches.
    int32_t next_id = 1000;
};

// Whether the generator drew exactly that many numbers since it was seeded.
bool drew(RANDOM &random, const RANDOM_SEED &seed, int32_t draws)
{
    // A second generator with the same seed makes the expected number of draws, and the next
    // number of both is compared. The range 1000 need not match the ranges used by the code under
    // test, as long as a draw moves the generator on by the same step whatever its range.
    RANDOM replay(seed);
    for (int32_t i = 0; i < draws; ++i)
        replay.get_number(1000);
    // The wide range makes a chance match very unlikely. The comparison takes a number from random
    // as well, so call this after the draws to be counted, and once per seeding.
    return random.get_number(1 << 30) == replay.get_number(1 << 30);
}

} // namespace

TEST(SelectClubs, KeepsTheStrongestClubsANationsStandingAllows)
{
    // The nation is not playable, so its clubs stay only when chosen by reputation.
    const struct
    {
        // Standing 17 on a playable continent 9 keeps 10, 15 or 20 clubs as the size goes from 0
        // to 2. With the continent closed it keeps 5 at each size, while standing 6 then keeps
        // none at size 0 and 3 at size 2.
        int8_t standing;
        int32_t continent_id;
        bool continent_playable;
        uint8_t size;
        int32_t kept;
    } cases[] = {
        {17, 9, true, 0, 10},  {17, 9, true, 1, 15},  {17, 9, true, 2, 20},  {17, 9, false, 0, 5},
        {17, 9, false, 1, 5},  {17, 9, false, 2, 5},  {6, 9, false, 0, 0},   {6, 9, false, 2, 3},
        {12, 9, true, 1, 8},   {17, 3, true, 2, 10},  {17, 4, true, 0, 7},   {15, 1, true, 2, 5},
    };
    for (const auto &c : cases) {
        WORLD world(c.size);
        NATION *nation = world.nation(c.standing, false, world.continent(c.continent_id, c.continent_playable));
        // Reputations in a mixed order, so the weakest chosen club is replaced again and again.
        std::vector<int16_t> reputations;
        // 7 and 25 share no factor, so the remainder takes each value from 0 to 24 once. The
        // reputations run from 1000 to 3400 without ties and start 1000, 1700, 2400, 3100, 1300.
        for (int16_t i = 0; i < 25; ++i)
            reputations.push_back(int16_t(1000 + ((i * 7) % 25) * 100));
        std::vector<CLUB *> clubs;
        for (const int16_t reputation : reputations)
            clubs.push_back(world.club(nation, reputation));
        // Starting at -1 shows that select_clubs sets the count and does not add to it. Each club
        // has one team here, so both counts agree.
        int32_t teams = -1;
        EXPECT_EQ(world.database.select_clubs(teams), c.kept) << int(c.standing) << " " << int(c.size);
        EXPECT_EQ(teams, c.kept);
        // With 10 clubs kept the weakest has 1000 + 15 * 100 = 2500, and 2500 to 3400 are ten
        // values. With none kept the bound is 3500, above the strongest club.
        const int16_t weakest_kept = int16_t(1000 + (25 - c.kept) * 100);
        for (const CLUB *club : clubs)
            EXPECT_EQ(club->get_index() >= 0, club->get_reputation() >= weakest_kept)
                << int(c.standing) << " " << int(c.size) << " " << club->get_reputation();
    }
}

TEST(SelectClubs, PairedContinentsTakeTheirFixedCountWhenTheOtherIsPlayable)
{
    // Continent 6 stays closed in both rounds; what changes is the flag of continent 4. When that
    // is clear the nation gets 5, the same as standing 17 on the closed continent 9 in the table
    // above.
    for (const bool other_playable : {true, false}) {
        WORLD world(2);
        world.continent(4, other_playable);
        NATION *nation = world.nation(17, false, world.continent(6, false));
        // Twelve clubs are more than the nine expected, so the limit and not the supply decides
        // the result.
        for (int16_t i = 0; i < 12; ++i)
            world.club(nation, int16_t(1000 + i));
        int32_t teams = 0;
        EXPECT_EQ(world.database.select_clubs(teams), other_playable ? 9 : 5);
    }
}

TEST(SelectClubs, AContinentHoldsAPlayableNationOnceOneOfItsNationsIsPlayed)
{
    // The world file's flag is clear; a nation of the continent chosen for the game makes
    // its neighbours keep the continent's fixed count.
    for (const bool played : {true, false}) {
        WORLD world(0);
        CONTINENT *continent = world.continent(3, false);
        // The flag stays clear in both rounds, so modelled alone makes the difference. Standing 9
        // at size 0 chooses nothing by itself, hence the 0 in the second round.
        continent->modelled = played ? 1 : 0;
        NATION *nation = world.nation(9, false, continent);
        for (int16_t i = 0; i < 12; ++i)
            world.club(nation, int16_t(1000 + i));
        int32_t teams = 0;
        EXPECT_EQ(world.database.select_clubs(teams), played ? 10 : 0) << played;
    }
}

TEST(SelectClubs, ExtraClubsOfPlayableNationsAreLimitedInAReducedWorld)
{
    const struct
    {
        uint8_t size;
        // These follow from a limit of 100 extra clubs below size 2. At size 0 stronger is the
        // first extra and 99 of the 105 follow. At size 1 the best of the 105 is chosen by
        // reputation and 100 extras join it, which makes 101. At size 2 the limit does not apply.
        int32_t kept_of_105;
        bool weak_club_kept;
    } cases[] = {{0, 99, false}, {1, 101, false}, {2, 105, true}};
    for (const auto &c : cases) {
        WORLD world(c.size);
        CONTINENT *elsewhere = world.continent(9, false);
        // Of a thinned nation: the weak semi-professional club goes, a stronger one stays.
        NATION *thinned = world.nation(6, true, elsewhere, 765);
        // The two clubs differ by one point, so at size 0, where neither is chosen by reputation,
        // 500 and 501 mark the exact boundary. They are made before the 105 clubs, which puts
        // stronger first in line for the limit.
        CLUB *weak = world.club(thinned, 500, nullptr, 3);
        CLUB *stronger = world.club(thinned, 501, nullptr, 3);
        // Standing 6 chooses no club at size 0 and one at size 1.
        NATION *nation = world.nation(6, true, elsewhere, 900);
        std::vector<CLUB *> clubs;
        for (int16_t i = 0; i < 105; ++i)
            clubs.push_back(world.club(nation, int16_t(2000 + i)));
        int32_t teams = 0;
        world.database.select_clubs(teams);
        EXPECT_EQ(weak->get_index() >= 0, c.weak_club_kept) << int(c.size);
        EXPECT_GE(stronger->get_index(), 0);
        EXPECT_EQ(std::count_if(clubs.begin(), clubs.end(), [](const CLUB *club) { return club->get_index() >= 0; }),
                  c.kept_of_105)
            << int(c.size);
        // At size 0 the thinned nation's stronger club is the first extra one, so the 100th
        // of this nation is the 101st extra club; at size 1 that club is chosen instead.
        if (c.size == 0) {
            // Extras are taken in table order, not by strength: clubs[98] with 2098 stays while
            // clubs[99] with 2099 goes.
            EXPECT_GE(clubs[98]->get_index(), 0);
            EXPECT_EQ(clubs[99]->get_index(), -1);
        }
    }
}

TEST(SelectClubs, ClubsNamedByPlayForContinentsHistoriesAndLeagueBodiesStay)
{
    // Standing 1 at size 0 chooses no club by reputation. That is why plain goes in spite of its
    // 9000, and why a club of the closed nation needs another reason to stay.
    WORLD world(0);
    CONTINENT *elsewhere = world.continent(9, false);
    NATION *closed = world.nation(1, false, elsewhere);
    NATION *open = world.nation(1, true, elsewhere);
    COMP *continental = world.append(table_ids::competitions, new COMP);
    continental->set_continent(elsewhere);
    COMP *closed_cup = world.append(table_ids::competitions, new COMP);
    closed_cup->set_nation(closed);

    CLUB *plain = world.club(closed, 9000);
    CLUB *continental_club = world.club(closed, 100);
    // The cup belongs to a continent, so being entered in it keeps the club although its nation is
    // closed. The cast is needed because the first team comes back as a TEAM_BASE.
    dynamic_cast<TEAM *>(continental_club->get_first_team())->set_continental_cup(continental);
    CLUB *history_club = world.club(closed, 100);
    CLUB *closed_history_club = world.club(closed, 100);
    LEAGUE_BODY_CLUB *body = world.append(table_ids::clubs, new LEAGUE_BODY_CLUB);

    COMP_HISTORY *history = world.append(table_ids::competition_histories, new COMP_HISTORY);
    // This history names no competition, and that is enough to keep the club. Slot 1 is used so
    // that a search of slot 0 alone would miss it.
    history->teams[1] = history_club->get_first_team();
    COMP_HISTORY *closed_history = world.append(table_ids::competition_histories, new COMP_HISTORY);
    // The closed nation's competition makes the difference here: an entry like the one above no
    // longer keeps its club.
    closed_history->comp = closed_cup;
    closed_history->teams[0] = closed_history_club->get_first_team();
    // A national team has no club and is always kept.
    TEAM *national = world.team(open, 5000);

    int32_t teams = 0;
    // The three clubs and the three teams kept do not match one to one. The clubs are
    // continental_club, history_club and body; the teams are those of the first two and the
    // national team, since body has none. Indexes are given out in table order without gaps, so
    // continental_club gets 0 though it was added second.
    EXPECT_EQ(world.database.select_clubs(teams), 3);
    EXPECT_EQ(plain->get_index(), -1);
    EXPECT_EQ(continental_club->get_index(), 0);
    EXPECT_EQ(history_club->get_index(), 1);
    EXPECT_EQ(closed_history_club->get_index(), -1);
    EXPECT_EQ(body->get_index(), 2);
    EXPECT_EQ(teams, 3);
    EXPECT_EQ(national->get_index(), 2);
    EXPECT_EQ(plain->get_first_team()->get_index(), -1);
}

TEST(DropUnselectedClubs, LeavesDenseTablesAndNoReferenceToADroppedClubOrTeam)
{
    WORLD world(0);
    CONTINENT *elsewhere = world.continent(9, false);
    NATION *closed = world.nation(1, false, elsewhere);
    NATION *open = world.nation(1, true, elsewhere);
    // 40 matches neither nation's number of clubs, so the 2 and 0 expected later must come from a
    // fresh count.
    closed->set_club_count(40);
    open->set_club_count(40);
    CLUB *dropped = world.club(closed, 100);
    TEAM *dropped_reserves = world.team(dropped, 50, nullptr, 1);
    CLUB *kept = world.club(open, 100);
    CLUB *also_dropped = world.club(closed, 90);
    CLUB *kept_too = world.club(open, 90);
    TEAM *national = world.team(open, 3000);
    // A league body whose competition is missing has no nation; it is kept, counted nowhere.
    LEAGUE_BODY_CLUB *body = world.append(table_ids::clubs, new LEAGUE_BODY_CLUB);
    // Links are made by unique id. The one to the dropped club comes first, so the remaining link
    // has to move from position 1 to position 0.
    world.database.add_club_link(kept->get_unique_id(), dropped->get_unique_id(), 1);
    world.database.add_club_link(kept->get_unique_id(), kept_too->get_unique_id(), 2);

    TEAM_BASE *dropped_team = dropped->get_first_team();
    STADIUM *stadium = world.append(table_ids::stadiums, new STADIUM);
    stadium->set_owner(dropped);
    STADIUM_CHANGE *change = world.append(table_ids::stadium_changes, new STADIUM_CHANGE);
    change->team.set(dropped_team);
    // The counterpart to the record above: a reference to a kept team has to survive the pass that
    // clears the other.
    STADIUM_CHANGE *kept_change = world.append(table_ids::stadium_changes, new STADIUM_CHANGE);
    kept_change->team.set(kept->get_first_team());
    // A history of a closed nation's competition keeps none of its clubs.
    COMP_HISTORY *history = world.append(table_ids::competition_histories, new COMP_HISTORY);
    history->comp = world.append(table_ids::competitions, new COMP);
    // This nation is needed: a history without a competition keeps the clubs it names, as the
    // previous test shows, and dropped would then stay because of its reserves.
    history->comp->set_nation(closed);
    history->teams[0] = national;
    history->teams[2] = dropped_reserves;
    PLAYING_HISTORY *career = world.append(table_ids::playing_histories, new PLAYING_HISTORY);
    career->team = dropped_team;
    STARTING_LOAN *loan = world.append(table_ids::starting_loans, new STARTING_LOAN);
    loan->team.set(dropped_team);
    STARTING_FUTURE_TRANSFER *transfer =
        world.append(table_ids::starting_future_transfers, new STARTING_FUTURE_TRANSFER);
    transfer->team.set(dropped_reserves);
    STARTING_CLUB_DEBT *debt = world.append(table_ids::starting_club_debts, new STARTING_CLUB_DEBT);
    debt->team.set(also_dropped->get_first_team());
    ACTUAL_NON_PLAYER *person = world.append(table_ids::persons, new ACTUAL_NON_PLAYER);
    FULL_CONTRACT *old_job = new FULL_CONTRACT;
    old_job->set_employer(dropped);
    FULL_CONTRACT *national_job = new FULL_CONTRACT;
    national_job->set_employer(open);
    // The contract to be removed goes in first, so national_job has to move up to position 0. Its
    // employer is a nation and is not affected by the drop.
    person->add_contract(old_job);
    person->add_contract(national_job);
    // A person replaced earlier is still reached through old pointers.
    ACTUAL_NON_PLAYER *replaced = new ACTUAL_NON_PLAYER;
    FULL_CONTRACT *replaced_job = new FULL_CONTRACT;
    replaced_job->set_employer(also_dropped);
    replaced->add_contract(replaced_job);
    // This person is not in the persons table, so the list of removed persons is the way by which
    // the drop reaches his contract.
    world.database.get_removed_persons().add(replaced);

    // From here on the checks read kept records and the fields that pointed at dropped ones, but
    // not a dropped club or team itself.
    world.database.drop_unselected_clubs();

    const DATABASE_TABLE &clubs = *world.database.get_table(table_ids::clubs);
    ASSERT_EQ(clubs.get_count(), 3);
    EXPECT_EQ(clubs.get_record(0), kept);
    EXPECT_EQ(clubs.get_record(1), kept_too);
    EXPECT_EQ(clubs.get_record(2), body);
    const DATABASE_TABLE &teams = *world.database.get_table(table_ids::teams);
    ASSERT_EQ(teams.get_count(), 3);
    EXPECT_EQ(teams.get_record(0), kept->get_first_team());
    EXPECT_EQ(teams.get_record(1), kept_too->get_first_team());
    EXPECT_EQ(teams.get_record(2), national);
    // An index must equal the position in the table once the gaps are closed: kept moves from 1 to
    // 0, body from 4 to 2 and the national team from 5 to 2.
    for (const DATABASE_TABLE *table : {&clubs, &teams})
        for (int32_t i = 0; i < table->get_count(); ++i)
            EXPECT_EQ(table->get_record(i)->get_index(), i);
    EXPECT_EQ(open->get_club_count(), 2);
    EXPECT_EQ(closed->get_club_count(), 0);

    ASSERT_EQ(kept->get_club_link_count(), 1);
    EXPECT_EQ(kept->get_club_link(0)->club, kept_too);
    EXPECT_EQ(stadium->get_owner(), nullptr);
    EXPECT_EQ(change->team.get(), nullptr);
    EXPECT_EQ(kept_change->team.get(), kept->get_first_team());
    // The slots of a history keep their places: slot 2 becomes null and nothing moves up.
    EXPECT_EQ(history->teams[0], national);
    EXPECT_EQ(history->teams[2], nullptr);
    EXPECT_EQ(career->team, nullptr);
    EXPECT_EQ(loan->team.get(), nullptr);
    EXPECT_EQ(transfer->team.get(), nullptr);
    EXPECT_EQ(debt->team.get(), nullptr);
    ASSERT_EQ(person->get_contract_count(), 1);
    EXPECT_EQ(person->get_contract(0), national_job);
    EXPECT_EQ(replaced->get_contract_count(), 0);
}

TEST(StaffTarget, GrowsWithReputationFromOneToSix)
{
    const struct
    {
        int16_t reputation;
        // 2833 and 2834 pin the first step from 1 to 2. The largest int16_t and a negative
        // reputation show that the result is held between 1 and 6.
        int32_t target;
    } cases[] = {{0, 1}, {1500, 1}, {2833, 1}, {2834, 2}, {9500, 6}, {10000, 6}, {INT16_MAX, 6}, {-2000, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(staff_target(c.reputation), c.target) << c.reputation;
}

TEST(AddMissingStaff, FillsClubsOfRunningLeaguesAndGivesEveryTeamAManager)
{
    WORLD world(1);
    CONTINENT *continent = world.continent(9, true);
    NATION *nation = world.nation(10, true, continent);
    TEAM *national = world.team(nation, 4000);
    COMP *league = world.running_league(nation);
    COMP *idle = world.append(table_ids::competitions, new COMP);
    CLUB *small = world.club(nation, 1500, league);
    CLUB *big = world.club(nation, 9500, league);
    // Outside a running league reputation decides whether a manager is made: 8000 gets one and
    // 7500 does not. Neither club gets other staff.
    CLUB *famous_idle = world.club(nation, 8000, idle);
    CLUB *plain_idle = world.club(nation, 7500, idle);
    CLUB *no_division = world.club(nation, 9000);
    NATION *thinned = world.nation(10, true, continent, 765);
    world.team(thinned, 1000);
    CLUB *thinned_small = world.club(thinned, 500, world.running_league(thinned));
    NATION *adrift = world.nation(10, true, nullptr, 99999);
    world.team(adrift, 1000);
    // The league is the one that fills small and big, so what leaves this club without staff lies
    // in its own nation.
    CLUB *adrift_club = world.club(adrift, 9000, league);
    // A club without a nation, as a league body of a missing competition, is passed over.
    CLUB *stateless = world.club(nullptr, 9000, league);
    LEAGUE_BODY_CLUB *body = world.append(table_ids::clubs, new LEAGUE_BODY_CLUB);
    world.team(body, 9000, league);
    // Taken after the set-up, so the difference at the end counts just the persons made by the
    // call.
    const int32_t persons_before = world.count(table_ids::persons);

    world.database.add_missing_staff();

    const struct
    {
        const CLUB *club;
        uint8_t staff;
        bool manager;
    } expected[] = {{small, 1, true},          {big, 6, true},       {famous_idle, 0, true},
                    {plain_idle, 0, false},    {no_division, 0, true}, {thinned_small, 0, false},
                    {adrift_club, 0, false},   {stateless, 0, false}, {body, 0, false}};
    int32_t generated = 0;
    for (const auto &e : expected) {
        EXPECT_EQ(e.club->get_coach_count(), e.staff) << e.club->get_reputation();
        EXPECT_EQ(e.club->get_scout_count(), e.staff) << e.club->get_reputation();
        EXPECT_EQ(e.club->get_physio_count(), e.staff) << e.club->get_reputation();
        EXPECT_EQ(e.club->get_manager() != nullptr, e.manager) << e.club->get_reputation();
        // The three groups of staff and the manager add up to 4 for small, 19 for big and 1 each
        // for famous_idle and no_division, 25 in all. The managers of the two nations bring the
        // number of new persons to 27.
        generated += 3 * e.staff + (e.manager ? 1 : 0);
    }
    ASSERT_NE(national->get_manager(), nullptr);
    EXPECT_EQ(national->get_manager(), nation->get_manager());
    // The nation of the thinned clubs has a continent and gets a manager too; the adrift one not.
    EXPECT_NE(thinned->get_manager(), nullptr);
    EXPECT_EQ(adrift->get_manager(), nullptr);
    EXPECT_EQ(world.count(table_ids::persons) - persons_before, generated + 2);

    const ACTUAL_PERSON *manager = PERSON::as_actual_person(big->get_manager());
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->get_contract_count(), 1);
    EXPECT_EQ(manager->get_contract(0)->get_employer(), big);
    EXPECT_EQ(manager->get_nationality(), nation);
}

// A world read from its files lists its clubs' staff without having added them: they
// count towards the target, and only the rest is made.
TEST(AddMissingStaff, CountsTheStaffTheClubsListAlready)
{
    WORLD world(1);
    NATION *nation = world.nation(10, true, world.continent(9, true));
    world.team(nation, 4000);
    CLUB *club = world.club(nation, 9500, world.running_league(nation));
    auto *first = dynamic_cast<TEAM *>(club->get_first_team());
    ASSERT_NE(first, nullptr);
    // The four listed persons are two coaches, one physio and one scout. With a target of 6 at
    // reputation 9500 that leaves 4, 5 and 5 to be made; if the listed ones were ignored, the
    // totals would be 8, 7 and 7.
    for (int32_t i = 0; i < 4; ++i) {
        STORED_REFERENCE<NON_PLAYER> listed;
        listed.set(world.append(table_ids::persons, new ACTUAL_NON_PLAYER));
        (i < 2 ? first->get_coaching_staff() : i < 3 ? first->get_physio_staff() : club->get_scouts()).add(listed);
    }
    world.database.add_missing_staff();
    EXPECT_EQ(club->count_coaching_staff(), 6);
    EXPECT_EQ(club->count_physio_staff(), 6);
    EXPECT_EQ(club->get_scouts().get_count(), 6);
}

TEST(CreateStaffMember, MakesAStaffMemberWithHisDataAndContract)
{
    for (const bool for_nation : {false, true}) {
        WORLD world(1);
        // Five names on either side put the nation's own first names at positions 5 to 105, so a
        // draw from outside its block can be noticed.
        world.names(table_ids::first_names, "Outsider", 5);
        NATION *nation = world.nation(10, true, world.continent(9, true));
        // 101 is the smallest number of names at which the draw is made from the nation's own
        // block; with 100 it goes by language.
        const int32_t first = world.names(table_ids::first_names, "Aldo", 101);
        world.names(table_ids::first_names, "Outsider", 5);
        const int32_t second = world.names(table_ids::second_names, "Brenk", 101);
        nation->set_names(table_ids::first_names, first, 101);
        nation->set_names(table_ids::second_names, second, 101);
        CLUB *club = world.club(nation, 3000);
        QV_DATE today;
        today.set_date(1, 6, 2002, 0);
        world.database.set_current_date(today);
        // 5000 lies above the ids handed out by the fixture, which end at 1214 here. The person,
        // the personal data and the staff data share this one id, so the counter moves on by one
        // and not by three.
        world.database.set_next_unique_id(5000);
        RANDOM random(RANDOM_SEED(12, 345));

        // The two branches have unrelated pointer types as far as the conditional is concerned, so
        // one is cast to the common base and the other converts to it.
        TEAM_CONTAINER *employer = for_nation ? static_cast<TEAM_CONTAINER *>(nation) : club;
        ACTUAL_NON_PLAYER *person = world.database.create_staff_member(nation, random, employer);
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->get_unique_id(), 5000);
        EXPECT_EQ(world.database.get_next_unique_id(), 5001);
        EXPECT_EQ(world.at<PERSON>(table_ids::persons, person->get_index()), person);
        EXPECT_EQ(person->get_nationality(), nation);
        const PERSON_NAME *first_name = person->get_first_name(nullptr);
        const PERSON_NAME *second_name = person->get_second_name(nullptr);
        ASSERT_NE(first_name, nullptr);
        ASSERT_NE(second_name, nullptr);
        EXPECT_TRUE(first_name->get_index() >= first && first_name->get_index() < first + 101);
        EXPECT_TRUE(second_name->get_index() >= second && second_name->get_index() < second + 101);
        EXPECT_EQ(person->get_common_name(nullptr), nullptr);

        const QV_SHORT_DATE &birth = person->get_date_of_birth();
        // With today in 2002, the years 1942 to 1967 lie 35 to 60 years back.
        EXPECT_GE(birth.get_year(), 1942);
        EXPECT_LE(birth.get_year(), 1967);
        EXPECT_LE(birth.get_month(), 10);
        EXPECT_GE(birth.get_day_of_month(), 1);
        // A day of at most 27 exists in every month, so no birth date needs correcting for a short
        // one.
        EXPECT_LE(birth.get_day_of_month(), 27);

        const DATABASE_TABLE &data = *world.database.get_table(table_ids::person_data);
        const PERSON_DATA *personal = dynamic_cast<PERSON_DATA *>(data.get_record(data.get_count() - 1));
        ASSERT_NE(personal, nullptr);
        EXPECT_EQ(personal->get_unique_id(), 5000);
        // Attributes are numbered from 1, so the loop has to include attribute_count itself.
        for (int32_t number = 1; number <= PERSON_DATA::attribute_count; ++number)
            EXPECT_EQ(personal->get_attribute(number), 0) << number;
        const DATABASE_TABLE &staff_data = *world.database.get_table(table_ids::non_playing_data);
        ASSERT_EQ(staff_data.get_count(), 1);
        EXPECT_EQ(staff_data.get_record(0)->get_unique_id(), 5000);

        ASSERT_EQ(person->get_contract_count(), 1);
        const FULL_CONTRACT *contract = dynamic_cast<const FULL_CONTRACT *>(person->get_contract(0));
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->get_employer(), employer);
        // This field tells the two kinds of employer apart; the terms checked below are the same
        // for a club and a nation.
        EXPECT_EQ(contract->employer_kind, for_nation ? 1 : 0);
        EXPECT_EQ(contract->get_squad_status(), 2);
        EXPECT_EQ(contract->happiness, 0);
        EXPECT_EQ(contract->status_standing, 25);
        EXPECT_EQ(contract->contract_band, 2);
        EXPECT_EQ(contract->full_time, 1);
        EXPECT_EQ(contract->spare_c, 0);
        EXPECT_EQ(contract->spare_d, 0);
        EXPECT_EQ(contract->weekly_wage, 0);
        EXPECT_EQ(contract->end_date.get_year(), 1900);
    }
}

TEST(PickRandomName, DrawsAsOftenAsTheNationsNamesAsk)
{
    const struct
    {
        int32_t table_id;
        int32_t names;
        bool by_nation;
        // The rows stand on both sides of a limit. 100 names of a nation are too few to draw from
        // directly, while 101 lead to 40 draws for a first name, 30 for a second and 20 for a
        // common one. Without by_nation, 10 names mean one draw and 11 mean three.
        int32_t draws;
    } cases[] = {
        // Without a first language the language path draws once from the whole table.
        {table_ids::first_names, 100, true, 1},   {table_ids::first_names, 101, true, 40},
        {table_ids::second_names, 101, true, 30}, {table_ids::common_names, 101, true, 20},
        {table_ids::first_names, 10, false, 1},   {table_ids::first_names, 11, false, 3},
    };
    const RANDOM_SEED seed(7, 77);
    for (const auto &c : cases) {
        WORLD world(1);
        NATION *nation = world.nation(10, true, nullptr);
        nation->set_names(c.table_id, world.names(c.table_id, "Name", c.names), c.names);
        RANDOM random(seed);
        const PERSON_NAME *name = world.database.pick_random_name(nation, c.table_id, c.by_nation, &random);
        ASSERT_NE(name, nullptr) << c.table_id << " " << c.names;
        EXPECT_EQ(name->get_index() < c.names, true);
        EXPECT_TRUE(drew(random, seed, c.draws)) << c.table_id << " " << c.names << " " << c.by_nation;
    }
}

TEST(PickRandomName, ANationWithFewNamesBorrowsThoseOfItsLanguage)
{
    WORLD world(1);
    LANGUAGE *language = world.append(table_ids::languages, new LANGUAGE);
    // This replaces the id given by append. The speaker below gets no first language, so the fixed
    // ids 8 and 765 are the tie between language and nation and cannot be changed freely.
    language->set_unique_id(8);
    NATION *small = world.nation(10, true, nullptr, 100);
    small->set_first_language(language);
    // The nation's own names take positions 0 to 2 and the borrowed ones 3 to 42, so an index
    // below 3 would give away one of its own.
    small->set_names(table_ids::first_names, world.names(table_ids::first_names, "Own", 3), 3);
    NATION *speaker = world.nation(10, true, nullptr, 765);
    const int32_t first = world.names(table_ids::first_names, "Borrowed", 40);
    speaker->set_names(table_ids::first_names, first, 40);
    RANDOM random(RANDOM_SEED(1, 2));
    for (int32_t i = 0; i < 20; ++i) {
        const PERSON_NAME *name = world.database.pick_random_name(small, table_ids::first_names, true, &random);
        ASSERT_NE(name, nullptr);
        EXPECT_GE(name->get_index(), first);
    }
}

TEST(PickRandomName, AnEmptyNameTableGivesNone)
{
    WORLD world(1);
    NATION *nation = world.nation(10, true, nullptr);
    RANDOM random;
    for (const bool by_nation : {false, true}) {
        EXPECT_EQ(world.database.pick_random_name(nation, table_ids::first_names, by_nation, &random), nullptr);
        // With an empty table even a missing nation and a missing generator are accepted, and the
        // answer is still null.
        EXPECT_EQ(world.database.pick_random_name(nullptr, table_ids::common_names, by_nation, nullptr), nullptr);
    }
}

TEST(PickRandomName, KeepsTheHeaviestDrawAndPassesOverInitials)
{
    WORLD world(1);
    world.names(table_ids::first_names, "Fallback", 1);
    NATION *nation = world.nation(10, true, nullptr);
    const int32_t first = world.names(table_ids::first_names, "Name", 101);
    nation->set_names(table_ids::first_names, first, 101);
    DATABASE_TABLE &names = *world.database.get_table(table_ids::first_names);
    // Fallback holds position 0, so the nation's names are at 1 to 101. The even positions from 2
    // to 100 get weight 5, which is 50 names of the 101.
    for (int32_t i = first; i < first + 101; ++i)
        if (i % 2 == 0)
            dynamic_cast<PERSON_NAME *>(names.get_record(i))->set_weight(5);
    RANDOM random(RANDOM_SEED(3, 4));
    // A pick makes 40 draws here, so the chance that it meets no heavy name is (51/101)^40, about
    // one in 10^12.
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(world.database.pick_random_name(nation, table_ids::first_names, true, &random)->get_weight(), 5);

    // Nothing but initials: no draw is kept and the table's first name stands in.
    for (int32_t i = first; i < first + 101; ++i)
        dynamic_cast<PERSON_NAME *>(names.get_record(i))->set_text("J.");
    EXPECT_EQ(world.database.pick_random_name(nation, table_ids::first_names, true, &random), names.get_record(0));
    // Second names may be initials.
    nation->set_names(table_ids::second_names, world.names(table_ids::second_names, "J.", 101), 101);
    const PERSON_NAME *second = world.database.pick_random_name(nation, table_ids::second_names, true, &random);
    ASSERT_NE(second, nullptr);
    // Position 0 is where the fallback would come from, but it is also part of the nation's block.
    // The check therefore depends on the seed and on the number of picks made before it.
    EXPECT_NE(second->get_index(), 0);
}

TEST(DropUnselectedClubs, APersonReplacedBeforeTheWorldWasLoadedAgainIsLeftAlone)
{
    // A person replaced in the first world still names its club when that world goes.
    WORLD world(0);
    CONTINENT *elsewhere = world.continent(9, false);
    CLUB *first_worlds_club = world.club(world.nation(1, false, elsewhere), 100);
    ACTUAL_NON_PLAYER *replaced = world.append(table_ids::persons, new ACTUAL_NON_PLAYER);
    FULL_CONTRACT *job = new FULL_CONTRACT;
    job->set_employer(first_worlds_club);
    replaced->add_contract(job);
    // The old person leaves the persons table for the list of removed persons and takes his
    // contract with him.
    world.database.replace_person(new ACTUAL_NON_PLAYER, replaced->get_index());

    // The world is loaded again (its tables emptied and filled) and a new game made.
    ASSERT_TRUE(world.database.clear_tables());
    // The second world needs its own continent and nations, because records of the first must not
    // be used once its tables are cleared.
    CONTINENT *again = world.continent(9, false);
    CLUB *kept = world.club(world.nation(1, true, again), 100);
    world.club(world.nation(1, false, again), 90);
    world.database.drop_unselected_clubs();

    const DATABASE_TABLE &clubs = *world.database.get_table(table_ids::clubs);
    ASSERT_EQ(clubs.get_count(), 1);
    EXPECT_EQ(clubs.get_record(0), kept);
    ASSERT_EQ(world.database.get_removed_persons().get_count(), 1);
    // The contract stays, while the person replaced within the same world in the earlier drop test
    // loses his. This employer went with the first world, so the drop must not follow the pointer
    // to it.
    EXPECT_EQ(replaced->get_contract_count(), 1);
}
