// Where a side stands: rivals, the manager's post, divisions and the season's start, the
// squad's mood, honours and the orders of lists of sides.
#include "../../competitions/comp_fixture.h"

#include "competitions/comp_records.h"
#include "competitions/rule_group.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/person_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A league whose place in the modelled pyramid the test decides.
class TEST_LEAGUE : public TEST_COMP
{
public:
    // The parameter hides the member of the same name: in the initialiser the outer playable is
    // the member, the inner one the argument. Id and competition type are fixed, so a test varies
    // only the level and whether the league is modelled.
    TEST_LEAGUE(int8_t league_level, bool playable) : TEST_COMP(-1, comp_types::top_league, league_level), playable(playable)
    {
    }
    bool is_playable_level() const override { return playable; }
    bool playable;
};

// Sides of several clubs, each club's first team listed by its club.
struct CLUBS
{
    // The vector of clubs gets its full size here and must not grow later: each side holds the
    // address of its club, and a reallocation would leave those addresses dangling. The sides sit
    // behind unique_ptr, so their own addresses hold while the vector of sides grows.
    explicit CLUBS(int32_t count) : clubs(count)
    {
        for (CLUB &club : clubs) {
            sides.push_back(std::make_unique<TEAM>(TEAM_BASE::first_team, &club, 1));
            club.get_teams().add(sides.back().get());
        }
    }
    TEAM &side(int32_t i) { return *sides[i]; }
    // Declared before sides, so the sides are destroyed while their clubs still exist.
    std::vector<CLUB> clubs;
    std::vector<std::unique_ptr<TEAM>> sides;
};

// Runs a comparison function through ARRAY::sort and hands the result back as a std::vector, which
// can be compared whole. The list is taken by value, so the caller's order is untouched. Callers
// name T, as it cannot be deduced from a braced list.
template <class T> std::vector<T *> sorted(std::vector<T *> list, int (*compare)(const void *, const void *))
{
    ARRAY<T *, int32_t> array;
    for (T *item : list)
        array.add(item);
    array.sort(compare);
    std::vector<T *> out;
    for (int32_t i = 0; i < array.get_count(); ++i)
        out.push_back(array.get(i));
    return out;
}

} // namespace

TEST(TeamStanding, RivalryIsBetweenFirstTeamsOnlyAndFollowsTheOwnersLinks)
{
    CLUBS f(2);
    TEAM reserves(1, &f.clubs[0], 1);
    f.clubs[0].get_teams().add(&reserves);
    // This decoy is added first and has the higher level, 9, so the later answer of 3 proves that
    // the link's kind is matched and not merely its target.
    RELATIONSHIP unrelated;
    unrelated.kind = 4;
    unrelated.level = 9;
    unrelated.set_target(&f.clubs[1]);
    RELATIONSHIP rival;
    rival.kind = 6;
    rival.level = 3;
    rival.set_target(&f.clubs[1]);
    ASSERT_TRUE(f.clubs[0].add_link(unrelated));
    EXPECT_EQ(f.side(0).get_rivalry_level(&f.side(1)), 0);
    ASSERT_TRUE(f.clubs[0].add_link(rival));
    EXPECT_EQ(f.side(0).get_rivalry_level(&f.side(1)), 3);
    // The link is the owner's own: the other club holds none back.
    EXPECT_EQ(f.side(1).get_rivalry_level(&f.side(0)), 0);
    EXPECT_EQ(reserves.get_rivalry_level(&f.side(1)), 0);
    EXPECT_EQ(f.side(0).get_rivalry_level(nullptr), 0);
}

TEST(TeamStanding, AManagerPostIsVacantWithoutAManagerOrWithOnlyACaretaker)
{
    CLUBS f(1);
    TEAM &side = f.side(0);
    EXPECT_TRUE(side.has_vacant_manager_post());

    ACTUAL_NON_PLAYER caretaker;
    caretaker.set_club_job(26);
    STORED_REFERENCE<NON_PLAYER> listed;
    listed.set(&caretaker);
    side.get_coaching_staff().add(listed);
    // set_manager has not been called: get_manager falls back on the listed staff member with job
    // 26. The vacancy check therefore cannot rest on get_manager being null and has to tell a
    // caretaker from a manager.
    ASSERT_EQ(side.get_manager(), &caretaker);
    EXPECT_TRUE(side.has_vacant_manager_post());

    ACTUAL_NON_PLAYER manager;
    manager.set_club_job(16);
    side.set_manager(&manager);
    EXPECT_FALSE(side.has_vacant_manager_post());
    // The caretaker is still listed, so the side is back in its vacant state and the league alone
    // decides the next two answers.
    side.set_manager(nullptr);

    // A side below the modelled pyramid has no post to fill.
    TEST_LEAGUE outside(9, false);
    side.set_division(&outside);
    EXPECT_FALSE(side.has_vacant_manager_post());
    TEST_LEAGUE inside(1, true);
    side.set_division(&inside);
    EXPECT_TRUE(side.has_vacant_manager_post());
    // The leagues were declared after f and die before it, so the side lets go of them here.
    side.set_division(nullptr);
}

// A lower level number means a higher division, 0 over 1, and the comparison is strict, so equal
// levels give false. The side's own league must be modelled, and both clubs must belong to one
// nation.
TEST(TeamStanding, AHigherDivisionIsOneUpTheSameNationsModelledPyramid)
{
    NATION home;
    NATION abroad;
    TEST_LEAGUE top(0, true);
    TEST_LEAGUE second(1, true);
    TEST_LEAGUE unmodelled(0, false);
    const struct { const char *what; COMP *own; COMP *theirs; NATION *their_nation; bool higher; } cases[] = {
        {"top over second", &top, &second, &home, true},
        {"second under top", &second, &top, &home, false},
        {"same level", &top, &top, &home, false},
        {"another nation", &top, &second, &abroad, false},
        {"no division of theirs", &top, nullptr, &home, false},
        {"no division of its own", nullptr, &second, &home, false},
        {"an unmodelled league", &unmodelled, &second, &home, false},
    };
    for (const auto &c : cases) {
        CLUBS f(2);
        f.clubs[0].set_nation(&home);
        f.clubs[1].set_nation(c.their_nation);
        f.side(0).set_division(c.own);
        f.side(1).set_division(c.theirs);
        EXPECT_EQ(f.side(0).is_in_higher_division_than(&f.side(1)), c.higher) << c.what;
    }
    // Both nations are null and so equal as pointers, and levels 0 and 1 would answer true; a
    // missing nation has to be ruled out on its own.
    CLUBS nationless(2);
    nationless.side(0).set_division(&top);
    nationless.side(1).set_division(&second);
    EXPECT_FALSE(nationless.side(0).is_in_higher_division_than(&nationless.side(1)));
}

// Today is 10 July 2004; the league's group starts its season on 1 August unless a case
// moves it.
TEST(TeamStanding, PreseasonInAHigherDivision)
{
    DATABASE database;
    QV_DATE now;
    // Months count from 0: 6 is July here, and 7 is August in the short date below.
    now.set_date_and_time(0, 10, 6, 2004, 0);
    database.set_current_date(now);
    RULE_GROUP group;
    // Each spoiled competition meets the other conditions, so its case fails for one reason:
    // off_above has level 12 against 8 but is switched off, off_league has the group and level of
    // league but is switched off, and no_group lacks just the rule group.
    TEST_COMP league, above, level, off_above, no_group, off_league;
    for (TEST_COMP *comp : {&league, &no_group, &off_league})
        comp->set_reputation_level(8);
    for (TEST_COMP *comp : {&league, &off_league})
        comp->set_rule_group(&group);
    above.set_reputation_level(9);
    level.set_reputation_level(8);
    off_above.set_reputation_level(12);
    off_above.set_start_day(ACTUAL_COMP::switched_off);
    off_league.set_start_day(ACTUAL_COMP::switched_off);
    const QV_SHORT_DATE august(1, 7, 2004, 0);
    // The season must start strictly after today, with the year weighed before the month: 1
    // January 2005 lies ahead although month 0 is below 6, and 1 August 2003 lies behind although
    // month 7 is above it.
    const struct
    {
        const char *what;
        COMP *division;
        COMP *second;
        QV_SHORT_DATE start;
        bool preseason;
    } cases[] = {
        {"before the season", &league, &above, august, true},
        {"the day it starts", &league, &above, QV_SHORT_DATE(10, 6, 2004, 0), false},
        {"the day after the start", &league, &above, QV_SHORT_DATE(9, 6, 2004, 0), false},
        {"a start earlier in the next year", &league, &above, QV_SHORT_DATE(1, 0, 2005, 0), true},
        {"a start later in the last year", &league, &above, QV_SHORT_DATE(1, 7, 2003, 0), false},
        {"the second no higher", &league, &level, august, false},
        {"the second switched off", &league, &off_above, august, false},
        {"no second competition", &league, nullptr, august, false},
        {"a division without rule group", &no_group, &above, august, false},
        {"the division switched off", &off_league, &above, august, false},
        {"no division", nullptr, &above, august, false},
    };
    for (const auto &c : cases) {
        CLUBS f(1);
        f.side(0).set_division(c.division);
        f.side(0).set_extra_comp(c.second);
        group.set_season_start(c.start);
        EXPECT_EQ(f.side(0).is_preseason_in_higher_division(), c.preseason) << c.what;
    }
}

TEST(TeamStanding, UnhappyPlayersAreCountedAmongTheClubsFirstFifty)
{
    CLUBS f(1);
    CLUB other;
    TEAM reserves(1, &f.clubs[0], 1);
    f.clubs[0].get_teams().add(&reserves);
    // temper goes into attribute 5, reason adds an unhappiness reason to the contract, and
    // with_club makes the tested club the employer. A temper of 14 still counts, 15 no longer
    // does.
    struct PLAYER_CASE { uint8_t temper; bool reason; bool with_club; bool on_reserves; };
    // Counted: a short temper, a reason, a contract with this club; anywhere in the club.
    std::vector<PLAYER_CASE> cases = {
        {14, true, true, false}, {14, true, true, true}, {15, true, true, false},
        {14, false, true, false}, {14, true, false, false}, {1, true, true, true},
    };
    // Beyond the first fifty nobody counts.
    while (cases.size() < 55)
        cases.push_back({1, true, true, true});
    std::vector<std::unique_ptr<ACTUAL_PLAYER>> players;
    std::vector<std::unique_ptr<PERSON_DATA>> data;
    for (const PLAYER_CASE &c : cases) {
        players.push_back(std::make_unique<ACTUAL_PLAYER>());
        data.push_back(std::make_unique<PERSON_DATA>());
        data.back()->set_attribute(5, static_cast<int8_t>(c.temper));
        players.back()->set_person_data(data.back().get());
        // Belonging to the club is decided by the contract's employer: the fifth player stands in
        // the first team's list but is employed by other, and is not counted.
        CONTRACT *contract = new FULL_CONTRACT;
        contract->set_employer(c.with_club ? &f.clubs[0] : &other);
        if (c.reason)
            contract->add_unhappiness_reasons(0, 0x4);
        players.back()->add_contract(contract);
        // Players are entered in case order, which matters because the limit of fifty runs through
        // the first team's list and then the reserves'.
        STORED_REFERENCE<PLAYER> entry;
        entry.set(players.back().get());
        (c.on_reserves ? reserves : f.side(0)).get_players().add(entry);
    }
    // The first team's four come first, one of them unhappy; then the first 46 of the
    // reserves' 51, every one of them unhappy.
    EXPECT_EQ(f.side(0).count_unhappy_players(), 1 + 46);
    EXPECT_EQ(f.side(0).get_unhappy_player_count(), 47);
    // Any side of the club counts the same players.
    EXPECT_EQ(reserves.count_unhappy_players(), 47);
}

// collect_honours makes one entry per competition with three lists of years: years[0] for wins,
// years[1] for second places, years[2] for third. For a club's side, a season is left out when the
// side has no place in it, or when the competition is switched off or belongs to another nation or
// continent.
TEST(TeamStanding, HonoursFilterPlaceAndSortTheSeasons)
{
    CONTINENT europe;
    europe.set_unique_id(20);
    CONTINENT elsewhere;
    elsewhere.set_unique_id(10);
    NATION home;
    home.set_continent(&europe);
    home.set_nation_reputation(6000);
    NATION strong;
    strong.set_continent(&europe);
    strong.set_nation_reputation(9000);
    CLUBS f(2);
    f.clubs[0].set_nation(&home);
    TEAM &side = f.side(0);
    TEAM &stranger = f.side(1);

    TEST_COMP league(1), cup(2), continental(3), world(4), foreign(5), far_away(6), stopped(7);
    for (TEST_COMP *own : {&league, &cup, &stopped}) {
        own->set_nation(&home);
        own->set_continent(&europe);
    }
    league.set_reputation_level(12);
    cup.set_reputation_level(15);
    continental.set_continent(&europe);
    foreign.set_nation(&strong);
    foreign.set_continent(&europe);
    far_away.set_continent(&elsewhere);
    stopped.set_start_day(ACTUAL_COMP::switched_off);

    // records owns the histories and seasons merely points at them, so seasons has to be emptied
    // whenever records is.
    std::vector<std::unique_ptr<COMP_HISTORY>> records;
    ARRAY<COMP_HISTORY *, int32_t> seasons;
    const auto season = [&](COMP *comp, int16_t year, TEAM_BASE *winner, TEAM_BASE *second, TEAM_BASE *third) {
        records.push_back(std::make_unique<COMP_HISTORY>());
        records.back()->comp = comp;
        records.back()->year = year;
        records.back()->teams[COMP_HISTORY::winner] = winner;
        records.back()->teams[COMP_HISTORY::runner_up] = second;
        records.back()->teams[COMP_HISTORY::third] = third;
        seasons.add(records.back().get());
    };
    season(&league, 2001, &side, nullptr, nullptr);
    season(&league, 2002, &stranger, &side, nullptr);
    season(&league, 2003, &side, nullptr, nullptr);
    season(&league, 2004, &stranger, nullptr, nullptr); // no place of his
    season(&cup, 2002, &stranger, nullptr, &side);
    season(&continental, 2003, &stranger, &side, nullptr);
    season(&world, 2004, &side, nullptr, nullptr);
    season(&foreign, 2004, &side, nullptr, nullptr);  // another nation's
    season(&far_away, 2004, &side, nullptr, nullptr); // another continent's
    season(&stopped, 2004, &side, nullptr, nullptr);  // not running
    seasons.add(nullptr);

    DEL_ARRAY<TEAM_HONOURS_ENTRY *, int16_t> honours;
    side.collect_honours(seasons, honours);
    // Without a continent first; then the continent's own competition before its nations';
    // within the nation the better competition first.
    ASSERT_EQ(honours.get_count(), 4);
    EXPECT_EQ(honours.get(0)->comp, &world);
    EXPECT_EQ(honours.get(1)->comp, &continental);
    // The cup leads with level 15 against the league's 12, although the league's seasons were
    // entered first.
    EXPECT_EQ(honours.get(2)->comp, &cup);
    EXPECT_EQ(honours.get(3)->comp, &league);
    const TEAM_HONOURS_ENTRY &won = *honours.get(3);
    ASSERT_EQ(won.years[0].get_count(), 2);
    EXPECT_EQ(won.years[0].get(0), 2001);
    EXPECT_EQ(won.years[0].get(1), 2003);
    ASSERT_EQ(won.years[1].get_count(), 1);
    EXPECT_EQ(won.years[1].get(0), 2002);
    EXPECT_EQ(won.years[2].get_count(), 0);
    EXPECT_EQ(honours.get(2)->years[2].get(0), 2002);
    EXPECT_EQ(honours.get(1)->years[1].get(0), 2003);

    // A national side looks at every nation of its continent, the stronger nation first.
    NATIONAL_TEAM national(TEAM_BASE::first_team, &home, 1);
    records.clear();
    seasons.clear(false, false);
    season(&league, 2001, &national, nullptr, nullptr);
    season(&foreign, 2001, &national, nullptr, nullptr);
    season(&far_away, 2001, &national, nullptr, nullptr);
    // The list is refilled, not extended: it held four entries and now holds two. far_away falls
    // out by its continent, and foreign leads because its nation has 9000 against 6000.
    national.collect_honours(seasons, honours);
    ASSERT_EQ(honours.get_count(), 2);
    EXPECT_EQ(honours.get(0)->comp, &foreign);
    EXPECT_EQ(honours.get(1)->comp, &league);

    // The side that grew out of another claims its honours as well.
    side.set_unique_id(771);
    stranger.set_unique_id(584);
    records.clear();
    seasons.clear(false, false);
    season(&league, 1990, &stranger, nullptr, nullptr);
    // In the first round the stranger's wins counted for nothing here; the unique ids 771 and 584
    // are what ties the two sides together. The stranger keeps the honour too, as the next call
    // shows.
    side.collect_honours(seasons, honours);
    ASSERT_EQ(honours.get_count(), 1);
    EXPECT_EQ(honours.get(0)->years[0].get(0), 1990);
    stranger.collect_honours(seasons, honours);
    EXPECT_EQ(honours.get_count(), 1);

    // No season histories are kept.
    side.collect_honours(honours);
    // The overload without seasons has nothing to draw on and leaves the list empty, dropping the
    // entry from the call before.
    EXPECT_EQ(honours.get_count(), 0);
}

TEST(TeamStanding, ListsOfSidesSortByFinishDivisionStandingAndNation)
{
    CLUBS f(4);
    TEST_LEAGUE top(0, true), second(1, true), cup(0, true);
    top.set_reputation_level(15);
    second.set_reputation_level(8);
    cup.set_reputation_level(18);
    TEAM &a = f.side(0), &b = f.side(1), &c = f.side(2), &d = f.side(3);

    // Last finish: league level, then place; no league counts as level 100.
    a.set_last_division(&second);
    a.set_last_position(1);
    b.set_last_division(&top);
    b.set_last_position(7);
    c.set_last_division(&top);
    c.set_last_position(2);
    // a finished first but in the lower league, so it follows b, seventh in the top one: places
    // are compared only when the league level is equal.
    EXPECT_EQ(sorted<TEAM>({&a, &b, &c, &d}, &TEAM::compare_by_last_finish), (std::vector<TEAM *>{&c, &b, &a, &d}));

    a.set_division(&second);
    b.set_division(&top);
    c.set_division(&top);
    a.set_reputation(9000);
    b.set_reputation(4000);
    c.set_reputation(5000);
    d.set_reputation(9500);
    // Weakest first: d has no division, a plays in the second, then b with 4000 comes before c
    // with 5000. The division outweighs reputation, or a with 9000 and d with 9500 would come
    // last.
    EXPECT_EQ(sorted<TEAM>({&a, &b, &c, &d}, &TEAM::compare_by_division_standing),
              (std::vector<TEAM *>{&d, &a, &b, &c}));
    // Here the best come first, and d stays last despite the highest reputation.
    EXPECT_EQ(sorted<TEAM>({&a, &b, &c, &d}, &TEAM::compare_by_division_then_reputation),
              (std::vector<TEAM *>{&c, &b, &a, &d}));

    // The club's standing is its first team's, whichever side is listed.
    TEAM reserves_of_a(1, &f.clubs[0], 1);
    f.clubs[0].get_teams().add(&reserves_of_a);
    // reserves_of_a has no division of its own, just like d; placed by its first team in the
    // second division, it comes between c and d.
    EXPECT_EQ(sorted<TEAM>({&reserves_of_a, &c, &d}, &TEAM::compare_by_club_standing),
              (std::vector<TEAM *>{&c, &reserves_of_a, &d}));

    // A continental competition outranks the division.
    a.set_continental_cup(&cup);
    EXPECT_EQ(sorted<TEAM>({&a, &b, &c, &d}, &TEAM::compare_by_competition_standing_ascending),
              (std::vector<TEAM *>{&d, &b, &c, &a}));
    // This is not the ascending order reversed: b and c share a division, and b precedes c in both
    // results.
    EXPECT_EQ(sorted<TEAM>({&a, &b, &c, &d}, &TEAM::compare_by_competition_standing_descending),
              (std::vector<TEAM *>{&a, &b, &c, &d}));

    NATION first, fifth;
    first.ranking_position = 1;
    fifth.ranking_position = 5;
    f.clubs[0].set_nation(&fifth);
    f.clubs[2].set_nation(&first);
    // Lower ranking positions come first, 1 before 5; sides whose club has no nation follow
    // behind.
    EXPECT_EQ(sorted<TEAM>({&a, &b, &c, &d}, &TEAM::compare_by_nation), (std::vector<TEAM *>{&c, &a, &b, &d}));
}
