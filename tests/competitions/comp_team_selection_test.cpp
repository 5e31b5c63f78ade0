/*
 * Runs team selection against a small world of two nations and four competitions, then checks
 * duplicate trimming and the entry of round dates into the manager's templates. The selection
 * tests add sides, set the last-season or cup fields that a selection reads, call a select or pick
 * method, and compare both the returned count and the filled list. Lists are turned into vectors
 * where order matters and into sets where the draw is random. The round date test compares the
 * entries left in the manager's shared list field by field.
 */
#include "schedule_world.h"

#include "competitions/comp_manager.h"
#include "competitions/major_fixture_date.h"
#include "competitions/parent_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

// A concrete child competition that builds no stages, so it can serve as a division for teams
// without any fixtures.
class TEST_CHILD : public CHILD_COMP
{
public:
    using CHILD_COMP::CHILD_COMP;
    void create_first_stages(bool start) override {}
};

// Keeps the list's order and repeats, so comparing the result checks those as well as membership.
std::vector<TEAM *> teams_of(const ARRAY<TEAM *, int16_t> &list)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        teams.push_back(list.get(i));
    return teams;
}

// Two nations, a running top league (100) and second league (101), a parent (200) with a
// running child (201), and the clubs' sides the tests add.
class TeamSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The loop variable has to be a reference to the array slot. It fills the slot, and its
        // address minus the array's start gives the index, so the ids become 1 and 2.
        for (NATION *&nation : nations) {
            nation = new NATION;
            nation->set_unique_id(&nation - nations + 1);
            database.get_table(table_ids::nations)->add_record(nation);
        }
        top = add_comp(new TEST_COMP(100, comp_types::top_league, 0));
        second = add_comp(new TEST_COMP(101, comp_types::lower_league, 1));
        parent = add_comp(new PARENT_COMP(200, comp_types::lower_league, 2));
        child = add_comp(new TEST_CHILD(201, comp_types::lower_league));
        // Through this link a selection for id 200 reaches teams whose division is 201.
        parent->set_child(child, 0);
    }
    // Empties the tables while the fixture's members still exist, before the database's own
    // destructor runs.
    void TearDown() override { database.clear_tables(); }

    // Returns the caller's own type, so the fixture can keep typed pointers and call set_child
    // without a cast. Every competition gets the first nation.
    template <class C> C *add_comp(C *comp)
    {
        comp->set_nation(nations[0]);
        database.get_table(table_ids::competitions)->add_record(comp);
        return comp;
    }

    // A side of a new club of the nation (the first nation without one).
    TEAM *add_team(COMP *league, int16_t reputation, int32_t kind = TEAM_BASE::first_team, NATION *nation = nullptr)
    {
        auto *club = new CLUB;
        club->set_nation(nation ? nation : nations[0]);
        database.get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM(kind, club, 1);
        team->set_unique_id(next_id++);
        team->set_reputation(reputation);
        team->set_division(league);
        database.get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    DATABASE database;
    NATION *nations[2] = {};
    TEST_COMP *top = nullptr;
    TEST_COMP *second = nullptr;
    PARENT_COMP *parent = nullptr;
    TEST_CHILD *child = nullptr;
    // Counting from 5000 keeps these ids apart from 109132 and 109133, which one test assigns by
    // hand.
    int32_t next_id = 5000;
};

TEST_F(TeamSelection, SelectionNeverTakesANationalSideOrTheWorldsOwnTeams)
{
    TEAM *kept = add_team(top, 100);
    // These two have the highest reputations in the league, so any order by strength would put
    // them first if their ids did not rule them out.
    TEAM *reserved[2] = {add_team(top, 900), add_team(top, 800)};
    reserved[0]->set_unique_id(109132);
    reserved[1]->set_unique_id(109133);
    // Built by hand because add_team gives each side a club, while a national side hangs directly
    // on its nation.
    auto *national = new TEAM(TEAM_BASE::first_team, nations[0], 1);
    national->set_national(true);
    national->set_division(top);
    database.get_table(table_ids::teams)->add_record(national);
    TEAM *reserve = add_team(top, 700, 2);

    // Whatever the filters, only the clubs' ordinary sides come.
    for (bool first_only : {false, true}) {
        ARRAY<TEAM *, int16_t> list;
        const int16_t count = top->select_comp_teams(100, list, -1, 1, first_only, -1, false);
        // The league is running, so reputation does not decide the order: kept with 100 comes
        // before reserve with 700.
        const std::vector<TEAM *> expected =
            first_only ? std::vector<TEAM *>{kept} : std::vector<TEAM *>{kept, reserve};
        EXPECT_EQ(teams_of(list), expected);
        EXPECT_EQ(count, static_cast<int16_t>(expected.size()));
    }
    ARRAY<TEAM *, int16_t> any;
    // With -1 for both the competition and the nation neither narrows the search, yet the national
    // side and the two reserved ids must still stay out.
    top->select_comp_teams(-1, any, -1, -1, false, -1, false);
    for (TEAM *team : teams_of(any))
        EXPECT_TRUE(team == kept || team == reserve);
}

TEST_F(TeamSelection, RunningLeaguesOrderByLastFinishOthersByReputation)
{
    // Last season: a was 3rd and b 1st of the second league, c 2nd of the top league, d in
    // no league.
    TEAM *a = add_team(second, 900);
    TEAM *b = add_team(second, 100);
    TEAM *c = add_team(second, 500);
    TEAM *d = add_team(second, 700);
    const struct
    {
        TEAM *team;
        COMP *last;
        // d gets place 1 on purpose: without a last division even the best place must not lift it
        // above the others.
        uint8_t place;
    } finishes[] = {{a, second, 3}, {b, second, 1}, {c, top, 2}, {d, nullptr, 1}};
    for (const auto &finish : finishes) {
        finish.team->set_last_division(finish.last);
        finish.team->set_last_position(finish.place);
    }
    ARRAY<TEAM *, int16_t> running;
    EXPECT_EQ(top->select_comp_teams(101, running, -1, -1, true, -1, false), 4);
    // The last league counts before the place. c was only 2nd but in the top league, b (1st) and a
    // (3rd) follow from the second league, and d comes last. The reputation of 900 does not help
    // a.
    EXPECT_EQ(teams_of(running), (std::vector<TEAM *>{c, b, a, d}));

    // Once switched off, the league's order is by reputation: a 900, d 700, c 500, b 100. The
    // maximum of 2 is applied after sorting, since the first two sides added were a and b.
    second->set_start_day(ACTUAL_COMP::switched_off);
    ARRAY<TEAM *, int16_t> resting;
    EXPECT_EQ(top->select_comp_teams(101, resting, 2, -1, true, -1, false), 2);
    EXPECT_EQ(teams_of(resting), (std::vector<TEAM *>{a, d}));
}

TEST_F(TeamSelection, SelectionFiltersByChildNationLastLeagueAndTheList)
{
    TEAM *in_child = add_team(child, 300);
    TEAM *abroad = add_team(child, 200, TEAM_BASE::first_team, nations[1]);
    TEAM *listed = add_team(child, 100);
    // abroad gets no last division, which is what keeps it out of the second selection below.
    in_child->set_last_division(top);
    listed->set_last_division(top);

    ARRAY<TEAM *, int16_t> list;
    // Because listed is already there and the final argument is true, it is not added again. The
    // returned 1 counts only the newly added in_child, not the length of the list.
    list.add(listed);
    // The parent's id takes its child's teams; the nation leaves the one abroad out.
    EXPECT_EQ(top->select_comp_teams(200, list, -1, 1, true, -1, true), 1);
    EXPECT_EQ(teams_of(list), (std::vector<TEAM *>{listed, in_child}));
    ARRAY<TEAM *, int16_t> again;
    again.add(listed);
    // No nation is given here, so the last league, id 100, is what leaves abroad out. With the
    // final argument false, listed is added a second time, and the count of 2 covers the new
    // entries only.
    EXPECT_EQ(top->select_comp_teams(201, again, -1, -1, true, 100, false), 2);
    EXPECT_EQ(teams_of(again), (std::vector<TEAM *>{listed, in_child, listed}));
    (void)abroad;
}

TEST_F(TeamSelection, ARandomPickTakesEveryCandidateOnceAtMost)
{
    std::set<TEAM *> candidates;
    for (int16_t i = 0; i < 6; ++i)
        candidates.insert(add_team(child, i));
    add_team(top, 50);
    // Left out while the last argument asks for first sides only, and let in when it is false.
    // That is why the same child yields 6 candidates above and 7 below.
    add_team(child, 60, 2);

    ARRAY<TEAM *, int16_t> all;
    EXPECT_EQ(top->pick_random_comp_teams(200, &all, 10, true), 6);
    const std::vector<TEAM *> picked = teams_of(all);
    EXPECT_EQ(std::set<TEAM *>(picked.begin(), picked.end()), candidates);
    // The set comparison alone would hide a team picked twice, so the length is checked too.
    EXPECT_EQ(picked.size(), 6u);

    ARRAY<TEAM *, int16_t> three;
    EXPECT_EQ(top->pick_random_comp_teams(201, &three, 3, true), 3);
    const std::vector<TEAM *> some = teams_of(three);
    EXPECT_EQ(std::set<TEAM *>(some.begin(), some.end()).size(), 3u);
    // Below 1: every candidate, counted even without a list; no candidates, none.
    EXPECT_EQ(top->pick_random_comp_teams(201, nullptr, 0, false), 7);
    EXPECT_EQ(top->pick_random_comp_teams(999, &three, 4, false), 0);
}

TEST_F(TeamSelection, TheStrongestPickComesFromTheTopSeven)
{
    std::vector<TEAM *> by_strength;
    for (int16_t i = 0; i < 20; ++i)
        by_strength.push_back(add_team(second, static_cast<int16_t>(1000 - i * 10)));
    // Reputations run from 1000 down to 810. After reversing, the last seven entries are the
    // strongest, 940 to 1000.
    std::reverse(by_strength.begin(), by_strength.end());
    const std::set<TEAM *> top_seven(by_strength.end() - 7, by_strength.end());
    // The shuffle draws afresh each time: every draw must keep to the strongest seven.
    for (int32_t run = 0; run < 40; ++run) {
        // The extra teams go to a list held by the competition, not to the caller's. It is emptied
        // before each draw so that the 2 checked below describes this draw alone.
        second->get_extra_team_list().clear(false, false);
        ARRAY<TEAM *, int16_t> list;
        EXPECT_EQ(second->pick_strongest_teams(101, 3, 2, list), 3);
        std::vector<TEAM *> chosen = teams_of(list);
        const std::vector<TEAM *> extra = teams_of(second->get_extra_team_list());
        ASSERT_EQ(extra.size(), 2u);
        chosen.insert(chosen.end(), extra.begin(), extra.end());
        // Three chosen and two extra teams must be five different ones, so no team may land in
        // both lists.
        EXPECT_EQ(std::set<TEAM *>(chosen.begin(), chosen.end()).size(), 5u);
        for (TEAM *team : chosen)
            EXPECT_TRUE(top_seven.count(team));
    }
}

TEST_F(TeamSelection, TheStrongestPickWithTooFewCandidatesTakesWhatThereIs)
{
    std::set<TEAM *> all;
    for (int16_t i = 0; i < 4; ++i)
        all.insert(add_team(second, i));
    ARRAY<TEAM *, int16_t> list;
    // Four candidates cannot fill 3 places and 2 extra ones. The extra list still gets its two,
    // the main list goes short with two, and the return value counts the main list only.
    EXPECT_EQ(second->pick_strongest_teams(101, 3, 2, list), 2);
    std::vector<TEAM *> chosen = teams_of(list);
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_EQ(second->get_extra_team_list().get_count(), 2);
    const std::vector<TEAM *> extra = teams_of(second->get_extra_team_list());
    chosen.insert(chosen.end(), extra.begin(), extra.end());
    EXPECT_EQ(std::set<TEAM *>(chosen.begin(), chosen.end()), all);
}

TEST_F(TeamSelection, RegionalContinentalAndLastPlaceSelections)
{
    TEAM *a = add_team(top, 10);
    TEAM *b = add_team(top, 20);
    TEAM *c = add_team(top, 30, 2);
    a->set_extra_comp(second);
    c->set_extra_comp(second);
    a->set_continental_cup(parent);
    a->set_continental_cup_stage(1);
    b->set_continental_cup(parent);
    b->set_continental_cup_stage(0);
    const uint8_t places[] = {4, 1, 2};
    TEAM *teams[] = {a, b, c};
    for (int32_t i = 0; i < 3; ++i) {
        // All three now play in the top league but finished last season in the child, so the
        // selections by last place must follow the past division, not the present one.
        teams[i]->set_last_division(child);
        teams[i]->set_last_position(places[i]);
    }

    ARRAY<TEAM *, int16_t> regional;
    EXPECT_EQ(top->select_regional_league_teams(101, regional), 2);
    EXPECT_EQ(teams_of(regional), (std::vector<TEAM *>{a, c}));
    ARRAY<TEAM *, int16_t> any_stage;
    // Stage -1 accepts every stage, so b at stage 0 counts as well as a at stage 1.
    EXPECT_EQ(top->select_continental_cup_teams(200, -1, any_stage), 2);
    ARRAY<TEAM *, int16_t> stage_one;
    EXPECT_EQ(top->select_continental_cup_teams(200, 1, stage_one), 1);
    EXPECT_EQ(teams_of(stage_one), (std::vector<TEAM *>{a}));

    // By last place, best first; the parent's id reaches its running child.
    ARRAY<TEAM *, int16_t> every;
    EXPECT_EQ(top->select_teams_by_last_place(200, -1, 0, every, false), 3);
    EXPECT_EQ(teams_of(every), (std::vector<TEAM *>{b, c, a}));
    ARRAY<TEAM *, int16_t> first_two;
    // a finished 4th, outside the places asked for, and c finished 2nd but is not a first side, so
    // b alone remains.
    EXPECT_EQ(top->select_teams_by_last_place(201, 1, 2, first_two, true), 1);
    EXPECT_EQ(teams_of(first_two), (std::vector<TEAM *>{b}));
}

TEST(TeamListTrim, KeepsFirstOccurrencesUpToTheMaximum)
{
    TEAM teams[4];
    TEAM *a = &teams[0], *b = &teams[1], *c = &teams[2], *d = &teams[3];
    // The second case fixes the order of the two steps. Cutting a, b, a, c, b, d to three before
    // removing repeats would leave only a and b, whereas removing them first gives a, b, c.
    const struct
    {
        std::vector<TEAM *> list;
        int32_t maximum;
        std::vector<TEAM *> kept;
    } cases[] = {
        {{a, b, a, c, b, d}, 10, {a, b, c, d}},
        {{a, b, a, c, b, d}, 3, {a, b, c}},
        {{a, a, a}, 1, {a}},
        {{a, b}, 0, {}},
        {{}, 2, {}},
    };
    for (const auto &test : cases) {
        ARRAY<TEAM *, int16_t> list;
        for (TEAM *team : test.list)
            list.add(team);
        ACTUAL_COMP::remove_duplicates_and_truncate(list, test.maximum);
        EXPECT_EQ(teams_of(list), test.kept);
    }
}

// Held every second year from 2001.
class CYCLED_COMP : public TEST_COMP
{
public:
    explicit CYCLED_COMP(int32_t id) : TEST_COMP(id) { set_season_cycle(2, 2001); }
};

// Adds nothing to the base and only gives the round date test its own suite name.
class RoundDates : public SCHEDULE_FIXTURE
{
};

TEST_F(RoundDates, TheFormsEnterTemplatesInTheCompetitionsCycleOrTheirOwn)
{
    CYCLED_COMP comp(810);
    comp.set_fixture_template_year(1998);
    // The template year set through a competition ends up in the manager as its reference year,
    // and a later call replaces it.
    EXPECT_EQ(manager->get_reference_year(), 1998);
    comp.set_fixture_template_year(2000);
    // Wednesday 12 July 2000 at 19:45, keeping the top league to the bottom free.
    comp.add_round_date(1945, 4, 12, 6, 2000, 1, -1, 3, 255, -1);
    // The first two arguments are this entry's own first year and cycle, used in place of the
    // competition's 2001 and 2. Months count from 0, so 2 and 8 mean 2 September 2000, a Saturday.
    comp.add_round_date_with_cycle(2000, 4, 1500, 7, 2, 8, 2000, 2, 0, 1);
    const MAJOR_FIXTURE_DATE_LIST &list = manager->get_major_fixture_date_list();
    // Must stop the test on a wrong count, because the loop below reads entries 0 and 1.
    ASSERT_EQ(list.get_count(), 2);
    const struct
    {
        int16_t first_year;
        uint8_t cycle;
        int16_t time;
        int32_t round;
        int32_t match;
        uint8_t kind;
        uint8_t min_level;
        uint8_t max_level;
    } expected[] = {{2001, 2, 1945, 1, -1, 3, 255, 255}, {2000, 4, 1500, 2, 0, 1, 255, 255}};
    for (int32_t i = 0; i < 2; ++i) {
        const MAJOR_FIXTURE_DATE &entry = *list.get(i);
        EXPECT_EQ(entry.comp, &comp);
        EXPECT_EQ(entry.first_year, expected[i].first_year) << i;
        EXPECT_EQ(entry.cycle, expected[i].cycle) << i;
        EXPECT_EQ(entry.time, expected[i].time) << i;
        EXPECT_EQ(entry.round_id, expected[i].round) << i;
        EXPECT_EQ(entry.match_index, expected[i].match) << i;
        EXPECT_EQ(entry.kind, expected[i].kind) << i;
        EXPECT_EQ(entry.min_level, expected[i].min_level) << i;
        EXPECT_EQ(entry.max_level, expected[i].max_level) << i;
    }
    // Days are counted from 1 January 2000 as day 0. January to June have 182 days in that leap
    // year, and 11 more lead to 12 July.
    EXPECT_EQ(list.get(0)->day_offset, 193);
}

} // namespace
