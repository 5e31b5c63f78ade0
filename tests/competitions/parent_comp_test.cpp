#include "../foundation/file_fixture.h"
#include "comp_fixture.h"

#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/parent_comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/folder.h"
#include "foundation/qv_date.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TEST_CHILD : public CHILD_COMP
{
public:
    explicit TEST_CHILD(int32_t unique_id) : CHILD_COMP(unique_id, comp_types::lower_league) {}
    void create_first_stages(bool start) override {}
    int8_t get_team_count_change() const override { return change; }
    bool get_start_date(QV_SHORT_DATE &out, int8_t stage_index) override
    {
        out = start;
        return true;
    }

    // A league of the teams, with settings for their count.
    LEAGUE_STAGE *add_league(const std::vector<TEAM *> &teams)
    {
        ARRAY<TEAM *, int16_t> list;
        for (TEAM *team : teams)
            list.add(team);
        auto *stage = new LEAGUE_STAGE(0, list, nullptr);
        add_stage(stage, true);
        auto *settings = new LEAGUE_SETTINGS;
        settings->team_count = static_cast<int8_t>(teams.size());
        stage->set_table_settings(settings);
        return stage;
    }

    QV_SHORT_DATE start;
    int8_t change = 0;
};

class TEST_PARENT : public PARENT_COMP
{
public:
    TEST_PARENT() : PARENT_COMP(500, comp_types::lower_league, 2) {}
    void child_season_complete(CHILD_COMP *child) override { told.push_back(child); }

    std::vector<CHILD_COMP *> told;
};

// A stage whose state the test sets: 2 finished.
class STATE_STAGE : public TEST_STAGE
{
public:
    uint8_t get_state(bool flag) override { return state; }
    uint8_t state = 0;
};

// Teams of invented clubs, each at a ground in a city of its own.
struct REGION_WORLD
{
    TEAM *add_team(float x, float y, COMP *division = nullptr, bool ground = true)
    {
        clubs.push_back(std::make_unique<CLUB>());
        clubs.back()->short_name = RAW_STRING("Club");
        auto *team = new TEAM(TEAM_BASE::first_team, clubs.back().get(), 1);
        team->set_unique_id(2000 + static_cast<int32_t>(clubs.size()));
        database.get_table(table_ids::teams)->add_record(team);
        clubs.back()->get_teams().add(team);
        if (ground) {
            cities.push_back(std::make_unique<CITY>());
            cities.back()->location_x = x;
            cities.back()->location_y = y;
            stadiums.push_back(std::make_unique<STADIUM>());
            stadiums.back()->set_city(cities.back().get());
            team->set_stadium(stadiums.back().get());
        }
        team->set_division(division);
        list.add(team);
        return team;
    }

    // A child per strip of the first coordinate: [0, 10], [10, 20], ...; the second from 0 to 100.
    void add_strips(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) {
            children.push_back(std::make_unique<TEST_CHILD>(600 + i));
            TEST_CHILD *child = children.back().get();
            child->first_min = 10.0f * i;
            child->first_max = 10.0f * (i + 1);
            child->second_min = 0;
            child->second_max = 100;
            parent.set_child(child, i);
        }
    }

    // How many of the teams play in each child.
    std::vector<int32_t> counts() const
    {
        std::vector<int32_t> out(children.size(), 0);
        for (int32_t t = 0; t < list.get_count(); ++t)
            for (size_t c = 0; c < children.size(); ++c)
                if (list.get(t)->get_division() == children[c].get())
                    ++out[c];
        return out;
    }

    ~REGION_WORLD()
    {
        for (int32_t t = 0; t < list.get_count(); ++t)
            list.get(t)->set_division(nullptr);
        database.clear_tables();
    }

    DATABASE database;
    std::vector<std::unique_ptr<CLUB>> clubs;
    std::vector<std::unique_ptr<CITY>> cities;
    std::vector<std::unique_ptr<STADIUM>> stadiums;
    TEST_PARENT parent;
    std::vector<std::unique_ptr<TEST_CHILD>> children;
    ARRAY<TEAM *, int16_t> list;
};

} // namespace

TEST(ParentComp, RegionScoreFollowsTheSmallestMargin)
{
    REGION_WORLD world;
    TEST_CHILD child(600);
    child.first_min = 10;
    child.first_max = 20;
    child.second_min = 10;
    child.second_max = 20;
    // The first coordinate past the maximum by the margin; the second well inside.
    const struct
    {
        float x;
        uint8_t score;
    } cases[] = {{26, 0},     {25, 10},    {24, 10}, {22.5f, 15}, {21.5f, 20}, {20.5f, 30},
                 {19.5f, 50}, {18.5f, 70}, {17, 80}, {15, 100},   {16, 80}};
    for (const auto &c : cases)
        EXPECT_EQ(child.get_region_score(world.add_team(c.x, 15)), c.score) << c.x;

    // An unset bound counts as no margin at all.
    TEST_CHILD open(601);
    open.first_max = 20;
    EXPECT_EQ(open.get_region_score(world.add_team(5, 15)), 50);
    EXPECT_EQ(open.get_region_score(world.add_team(30, 15)), 0);

    for (TEAM *team : {world.add_team(0, 15), world.add_team(15, 0), world.add_team(15, 15, nullptr, false)})
        EXPECT_EQ(child.get_region_score(team), CHILD_COMP::no_score);
    EXPECT_EQ(child.get_region_score(nullptr), CHILD_COMP::no_score);
}

TEST(ParentComp, TeamsWithoutCapacitiesAreSharedWithTheRemainderToTheLaterChildren)
{
    REGION_WORLD world;
    world.add_strips(2);
    for (int32_t i = 0; i < 37; ++i)
        world.add_team(0, 0, nullptr, false);
    world.parent.allocate_teams(world.list, nullptr, nullptr);
    EXPECT_EQ(world.counts(), (std::vector<int32_t>{18, 19}));
    EXPECT_EQ(count_captured_reports("PARENT_COMP::allocate_teams()"), 0);
}

TEST(ParentComp, ATeamNoChildHasRoomForLosesItsDivisionWithAWarning)
{
    clear_captured_reports();
    REGION_WORLD world;
    world.add_strips(2);
    for (int32_t i = 0; i < 21; ++i)
        world.add_team(5, 50, &world.parent);
    const int16_t capacities[] = {10, 10};
    world.parent.allocate_teams(world.list, capacities, nullptr);
    EXPECT_EQ(world.counts(), (std::vector<int32_t>{10, 10}));
    EXPECT_EQ(world.list.get(20)->get_division(), nullptr);
    EXPECT_EQ(count_captured_reports("PARENT_COMP::allocate_teams() - No room for Club in "), 1);

    // A negative capacity is no room; the first child takes what fits.
    REGION_WORLD second;
    second.add_strips(2);
    for (int32_t i = 0; i < 3; ++i)
        second.add_team(15, 50);
    const int16_t negative[] = {2, -4};
    second.parent.allocate_teams(second.list, negative, nullptr);
    EXPECT_EQ(second.counts(), (std::vector<int32_t>{2, 0}));
}

TEST(ParentComp, GroundsOffTheMapGoHomeOrToTheFirstChildWithRoom)
{
    REGION_WORLD world;
    world.add_strips(2);
    TEAM *inside = world.add_team(5, 50);
    TEAM *home_second = world.add_team(0, 50, world.children[1].get());
    TEAM *homeless = world.add_team(15, 0);
    const int16_t capacities[] = {2, 2};
    world.parent.allocate_teams(world.list, capacities, nullptr);
    EXPECT_EQ(inside->get_division(), world.children[0].get());
    EXPECT_EQ(home_second->get_division(), world.children[1].get());
    // Its city lies in the second strip, but a coordinate of 0 is never scored.
    EXPECT_EQ(homeless->get_division(), world.children[0].get());
}

TEST(ParentComp, SwapsReturnTeamsToTheirCurrentDivisions)
{
    {
        REGION_WORLD world;
        world.add_strips(2);
        TEAM *first = world.add_team(15, 50, world.children[0].get());
        TEAM *second = world.add_team(5, 50, world.children[1].get());
        const int16_t capacities[] = {1, 1};
        world.parent.allocate_teams(world.list, capacities, nullptr);
        EXPECT_EQ(first->get_division(), world.children[0].get());
        EXPECT_EQ(second->get_division(), world.children[1].get());
    }
    {
        REGION_WORLD world;
        world.add_strips(3);
        // Each lies in the next one's strip.
        TEAM *a = world.add_team(15, 50, world.children[0].get());
        TEAM *b = world.add_team(25, 50, world.children[1].get());
        TEAM *c = world.add_team(5, 50, world.children[2].get());
        const int16_t capacities[] = {1, 1, 1};
        world.parent.allocate_teams(world.list, capacities, nullptr);
        EXPECT_EQ(a->get_division(), world.children[0].get());
        EXPECT_EQ(b->get_division(), world.children[1].get());
        EXPECT_EQ(c->get_division(), world.children[2].get());
    }
    {
        // A team new to the division is placed by its ground.
        REGION_WORLD world;
        world.add_strips(2);
        TEAM *newcomer = world.add_team(15, 50);
        world.parent.allocate_teams(world.list, nullptr, nullptr);
        EXPECT_EQ(newcomer->get_division(), world.children[1].get());
    }
}

TEST(ParentComp, ReallocationGivesAChildThatIsNotRunningNoRoom)
{
    REGION_WORLD world;
    world.add_strips(2);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < 4; ++i)
        teams.push_back(world.add_team(15, 50, world.children[1].get()));
    TEAM *outsider = world.add_team(15, 50);
    world.children[0]->add_league({teams[0], teams[1], teams[2]});
    world.parent.reallocate_teams();
    // The second strip has no stage: its teams go to the first, which holds three. The
    // fourth waits in the parent; a team of no division was never the parent's.
    EXPECT_EQ(world.counts(), (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(outsider->get_division(), nullptr);
    EXPECT_EQ(teams[3]->get_division(), &world.parent);
}

// The season's end: each child takes its table's count and its change, the clubs going to
// the child whose bounds fit them (an unset bound is met with no room to spare, so a club
// inside the others scores 50); a club more than the places waits in the parent.
TEST(ParentComp, SeasonEndSharesTheDivisionOutByRegionAndKeepsTheSurplusInTheParent)
{
    clear_captured_reports();
    REGION_WORLD world;
    // The west below 10 on the first coordinate, the centre from 10 to 20, the east above.
    for (int32_t i = 0; i < 3; ++i) {
        world.children.push_back(std::make_unique<TEST_CHILD>(600 + i));
        world.parent.set_child(world.children.back().get(), i);
    }
    world.parent.set_long_name("Division");
    TEST_CHILD &west = *world.children[0];
    TEST_CHILD &centre = *world.children[1];
    TEST_CHILD &east = *world.children[2];
    west.first_max = 10;
    centre.first_min = 10;
    centre.first_max = 20;
    east.first_min = 20;
    EXPECT_EQ(centre.get_region_score(world.add_team(15, 50)), 50);
    world.list.clear(false, true);

    // Last season's tables: the west three, the centre two, one short of the three it
    // should hold, the east three. One club of the east has left the division and three came
    // down into the parent: ten clubs for nine places.
    TEAM *w1 = world.add_team(5, 50, &west);
    TEAM *w2 = world.add_team(6, 50, &west);
    TEAM *w3 = world.add_team(7, 50, &west);
    TEAM *c1 = world.add_team(15, 50, &centre);
    TEAM *c2 = world.add_team(16, 50, &centre);
    TEAM *e1 = world.add_team(25, 50, &east);
    TEAM *e2 = world.add_team(26, 50, &east);
    TEAM *e3 = world.add_team(27, 50, &east);
    west.add_league({w1, w2, w3});
    centre.add_league({c1, c2});
    east.add_league({e1, e2, e3});
    centre.change = 1;
    e3->set_division(nullptr);
    TEAM *down_west = world.add_team(8, 50, &world.parent);
    TEAM *down_centre = world.add_team(12, 50, &world.parent);
    TEAM *down_east = world.add_team(28, 50, &world.parent);
    world.parent.reallocate_teams();

    EXPECT_EQ(world.counts(), (std::vector<int32_t>{3, 3, 3}));
    for (TEAM *team : {w1, w2, w3})
        EXPECT_EQ(team->get_division(), &west);
    for (TEAM *team : {c1, c2, down_centre})
        EXPECT_EQ(team->get_division(), &centre);
    for (TEAM *team : {e1, e2, down_east})
        EXPECT_EQ(team->get_division(), &east);
    // The west was full and the other regions lie too far off: the newcomer from the west
    // waits in the parent for the next season's end.
    EXPECT_EQ(down_west->get_division(), &world.parent);
    EXPECT_EQ(e3->get_division(), nullptr);
    EXPECT_EQ(count_captured_reports(
                  "PARENT_COMP::reallocate_teams() - Division has no room in its regions for 1 of its clubs;"),
              1);
    EXPECT_EQ(count_captured_reports("PARENT_COMP::allocate_teams()"), 0);
}

TEST(ParentComp, AFateThroughTheChildrenReachesTheChildHoldingTheTeam)
{
    REGION_WORLD world;
    world.add_strips(2);
    TEAM *first = world.add_team(5, 50);
    TEAM *second = world.add_team(5, 50);
    TEAM *third = world.add_team(15, 50);
    TEAM *fourth = world.add_team(15, 50);
    TEAM *stranger = world.add_team(15, 50);
    world.children[0]->add_league({first, second});
    LEAGUE_STAGE *league = world.children[1]->add_league({third, fourth});
    EXPECT_TRUE(world.parent.set_team_fate(fourth, 1, 0, row_fates::relegated));
    EXPECT_EQ(league->find_table_row(fourth)->fate, row_fates::relegated);
    EXPECT_FALSE(world.parent.set_team_fate(stranger, 1, 0, row_fates::relegated));
    // Without through-children the parent's own stage answers, and it has none.
    EXPECT_FALSE(world.parent.set_team_fate(third, 0, 0, row_fates::relegated));
}

TEST(ParentComp, TheParentAnswersForItsChildren)
{
    REGION_WORLD world;
    world.add_strips(2);
    auto *running = new STATE_STAGE;
    world.children[1]->set_stage_count(1);
    world.children[1]->add_stage(running, true);
    EXPECT_FALSE(world.parent.is_complete(true, false, -1, true));
    running->state = 2;
    EXPECT_TRUE(world.parent.is_complete(true, false, -1, true));

    world.children[0]->start = QV_SHORT_DATE(200, 2002);
    world.children[1]->start = QV_SHORT_DATE(100, 2002);
    QV_SHORT_DATE start;
    EXPECT_TRUE(world.parent.get_start_date(start, -1));
    EXPECT_EQ(start.get_day_of_year(), 200);

    world.parent.set_start_day(ACTUAL_COMP::switched_off);
    for (const auto &child : world.children)
        EXPECT_FALSE(child->is_active(true));
}

TEST(ParentComp, AChildTellsItsParentOnceTheStagesItHasAreOver)
{
    REGION_WORLD world;
    world.add_strips(1);
    TEST_CHILD &child = *world.children[0];
    // Planned with a second stage, which its parent adds once its children are over.
    child.set_stage_count(2);
    auto *table = new STATE_STAGE;
    child.add_stage(table, true);
    child.set_results_pending(1);
    child.process_stages(false);
    EXPECT_TRUE(world.parent.told.empty());

    table->state = 2;
    child.set_results_pending(1);
    child.process_stages(false);
    ASSERT_EQ(world.parent.told.size(), 1u);
    EXPECT_EQ(world.parent.told[0], &child);
    // Without a result it has nothing more to say.
    child.process_stages(false);
    EXPECT_EQ(world.parent.told.size(), 1u);
}

class ParentCompFile : public FILE_FIXTURE
{
};

TEST_F(ParentCompFile, AChildWhoseFileFailsFailsTheParent)
{
    REGION_WORLD world;
    world.add_strips(2);
    world.children[0]->first_max = 12.5f;
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(world.parent.save(folder));

    TEST_PARENT read;
    TEST_CHILD first(600);
    TEST_CHILD second(601);
    read.set_child(&first, 0);
    read.set_child(&second, 1);
    ASSERT_TRUE(read.load(folder));
    EXPECT_EQ(first.first_max, 12.5f);
    EXPECT_EQ(second.first_min, 10.0f);
    EXPECT_EQ(second.second_max, 100.0f);

    // A child whose file is not there.
    TEST_CHILD missing(777);
    read.set_child(&missing, 1);
    EXPECT_FALSE(read.load(folder));
    read.get_children().clear(false, true);
}
