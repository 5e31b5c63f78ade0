/*
 * Checks how a group stage spreads its teams over its groups under different draw kinds, along
 * with the group names, the news rule and the fixture rota. Most tests build a GROUP_WORLD, make a
 * stage from a draw kind and group sizes, and pass it to world.add, after which the groups are
 * already drawn. Pots, pairs and match dates therefore have to be set before that call. The result
 * is read back from the rows of the groups, and warnings from the captured reports. Several draws
 * are repeated in new worlds, so that one lucky result is not enough to pass.
 */
#include "group_world.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Every team of the world in exactly one group (or, with every_group, in every group).
void expect_each_team_once(const GROUP_STAGE &stage, const GROUP_WORLD &world, const char *what)
{
    std::map<const TEAM *, int32_t> seen;
    for (int32_t g = 0; g < stage.get_group_count(); ++g) {
        const LEAGUE_STAGE *group = stage.get_group(g);
        for (int32_t i = 0; i < group->get_team_count(); ++i)
            ++seen[group->get_row(i)->team];
    }
    // Both checks are needed: a team left out makes the map too small, while a team drawn twice
    // leaves the size alone and shows up as a count of two.
    EXPECT_EQ(seen.size(), world.teams.size()) << what;
    for (const auto &entry : seen)
        EXPECT_EQ(entry.second, 1) << what;
}

std::vector<uint8_t> pots_of(int32_t pot_count, int32_t per_pot)
{
    // Pots are filled one after the other in team order: pots_of(4, 8) gives 32 entries, eight
    // zeros first, so team i is in pot i / 8.
    std::vector<uint8_t> pots;
    for (int32_t p = 0; p < pot_count; ++p)
        for (int32_t i = 0; i < per_pot; ++i)
            pots.push_back(static_cast<uint8_t>(p));
    return pots;
}

} // namespace

TEST(GroupDraw, ListOrderFillsEachGroupUpToItsSize)
{
    GROUP_WORLD world(11, 3);
    // The sizes add up to the eleven teams, so every place is taken and no warning is due.
    GROUP_STAGE *stage = world.add(world.make_stage(draw_kinds::list_order, {4, 4, 3}));
    ASSERT_EQ(stage->get_group_count(), 3);
    for (int32_t i = 0; i < 11; ++i)
        EXPECT_EQ(GROUP_WORLD::group_of(*stage, world.teams[i]), i < 4 ? 0 : i < 8 ? 1 : 2) << i;
    // Drawn teams leave their entries.
    EXPECT_EQ(stage->get_team_entry(0)->team, nullptr);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(GroupDraw, PotsGiveEveryGroupOneTeamOfEachPot)
{
    for (int32_t run = 0; run < 5; ++run) {
        GROUP_WORLD world(32, 5);
        GROUP_STAGE *stage = world.add(world.make_stage(draw_kinds::pots, std::vector<int32_t>(8, 4), pots_of(4, 8)));
        expect_each_team_once(*stage, world, "pots");
        for (int32_t g = 0; g < 8; ++g) {
            // Team ids count from 2000 in list order, so the pot can be worked out from the id:
            // team 2017 gives 17 / 8, which is pot 2. A group of four with four different pots has
            // one team of each.
            std::set<int32_t> pots;
            const LEAGUE_STAGE *group = stage->get_group(g);
            for (int32_t i = 0; i < group->get_team_count(); ++i)
                pots.insert((group->get_row(i)->team->get_unique_id() - 2000) / 8);
            EXPECT_EQ(pots.size(), 4u) << g;
        }
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(GroupDraw, PotsNameTheTeamsNoGroupHadRoomFor)
{
    // Five teams, two groups of two.
    GROUP_WORLD world(5, 1);
    GROUP_STAGE *stage = world.add(world.make_stage(draw_kinds::pots, {2, 2}));
    ARRAY<TEAM *, int16_t> drawn;
    // Four places are filled although one team is left over. That team has to be named in the
    // report by its id, here 2004, the fifth counting from 2000.
    EXPECT_EQ(stage->get_teams(drawn), 4);
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_NE(get_captured_reports()[0].body.find("GROUP_STAGE::draw_by_pots"), std::string::npos);
    EXPECT_NE(get_captured_reports()[0].body.find("2004"), std::string::npos);
}

TEST(GroupDraw, ReputationPotsAreTheReputationInHundreds)
{
    GROUP_WORLD world(4, 1);
    // The division drops the remainder: 7550 becomes pot 75 and 99 becomes pot 0. Pot numbers may
    // thus lie far apart, and the draw still has to place all four teams.
    world.teams[0]->set_reputation(7550);
    world.teams[1]->set_reputation(99);
    GROUP_STAGE *stage = world.add(world.make_stage(draw_kinds::reputation_pots, {2, 2}));
    EXPECT_EQ(stage->get_team_entry(0)->pot, 75);
    EXPECT_EQ(stage->get_team_entry(1)->pot, 0);
    expect_each_team_once(*stage, world, "reputation pots");
}

TEST(GroupDraw, EveryGroupHoldsEveryTeamWhenAllPlayInEach)
{
    GROUP_WORLD world(6, 2);
    // Eighteen places for six teams. expect_each_team_once does not fit here, as it would count
    // every team three times, so the rows are checked directly.
    GROUP_STAGE *stage = world.add(world.make_stage(draw_kinds::every_group, {6, 6, 6}));
    ASSERT_EQ(stage->get_group_count(), 3);
    for (int32_t g = 0; g < 3; ++g)
        EXPECT_EQ(order_of(*stage->get_group(g)).size(), 6u) << g;
    for (const TEAM *team : world.teams)
        for (int32_t g = 0; g < 3; ++g)
            EXPECT_TRUE(stage->get_group(g)->find_table_row(team)) << g;
}

TEST(GroupDraw, SeededHalvesSplitTwoClubsOfOneNationInAPot)
{
    for (int32_t run = 0; run < 10; ++run) {
        // The first pot holds four pairs of clubs of one nation; every other team is the
        // only one of its nation.
        GROUP_WORLD world(32, 32);
        // Clubs 0 and 1, 2 and 3, 4 and 5, 6 and 7 come to share a nation. These are the first
        // eight teams, which pots_of puts in pot 0. The nations are changed before the stage is
        // added, because adding it makes the draw.
        for (int32_t k = 0; k < 4; ++k)
            world.clubs[2 * k + 1]->set_nation(world.nations[2 * k]);
        GROUP_STAGE *stage =
            world.add(world.make_stage(draw_kinds::seeded_halves, std::vector<int32_t>(8, 4), pots_of(4, 8)));
        expect_each_team_once(*stage, world, "seeded halves");
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t first = GROUP_WORLD::group_of(*stage, world.teams[2 * k]);
            const int32_t second = GROUP_WORLD::group_of(*stage, world.teams[2 * k + 1]);
            // The halves are groups 0 to 3 and 4 to 7. The two comparisons differ only when the
            // clubs are in different halves: groups 2 and 6 pass, groups 2 and 3 fail.
            EXPECT_NE(first < 4, second < 4) << k << ": " << first << " " << second;
        }
        for (int32_t g = 0; g < 8; ++g)
            EXPECT_EQ(stage->get_group(g)->get_team_count(), 4) << g;
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(GroupDraw, PairsNeverShareAGroup)
{
    for (int32_t run = 0; run < 10; ++run) {
        GROUP_WORLD world(16, 16);
        GROUP_STAGE *stage = world.make_stage(draw_kinds::pairs, {4, 4, 4, 4});
        // Teams 2k and 2k + 1 are a pair; the first of each is a pot-0 team.
        for (int32_t i = 0; i < 16; ++i) {
            // Team 6 gets pair 3 and pot 0, team 7 pair 3 and pot 1. The stage is added only after
            // this loop, since the draw reads both values.
            stage->set_team_pair(i, static_cast<uint8_t>(i / 2));
            stage->set_team_pot(i, static_cast<uint8_t>(i % 2));
        }
        world.add(stage);
        expect_each_team_once(*stage, world, "pairs");
        for (int32_t k = 0; k < 8; ++k)
            EXPECT_NE(GROUP_WORLD::group_of(*stage, world.teams[2 * k]),
                      GROUP_WORLD::group_of(*stage, world.teams[2 * k + 1]))
                << k;
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(GroupDraw, DrawsThatDoNotFitTheirGridStillDrawEveryTeam)
{
    const struct
    {
        uint8_t kind;
        std::vector<int32_t> sizes;
        int32_t teams;
        // Null means that the draw must raise no report at all.
        const char *warning;
    } cases[] = {
        // Seven groups cannot be split into halves.
        {draw_kinds::seeded_halves, {4, 4, 4, 4, 4, 4, 4}, 28, "GROUP_STAGE::draw_seeded_halves"},
        // Pots of other sizes than the group count neither.
        {draw_kinds::seeded_halves, {3, 3}, 6, "GROUP_STAGE::draw_seeded_halves"},
        // Two groups: the pairs draw walks only the groups there are.
        {draw_kinds::pairs, {4, 4}, 8, nullptr},
        {draw_kinds::pairs, {4, 4, 4, 4, 4}, 20, "GROUP_STAGE::draw_pairs"},
    };
    // In each case the sizes add up to the number of teams, so there is a place for everyone even
    // when the intended grid cannot be used.
    for (const auto &c : cases) {
        // Reports outlast the world of a case, so without this the warning of one case would be
        // counted in the next.
        clear_captured_reports();
        GROUP_WORLD world(c.teams, 2);
        GROUP_STAGE *stage = world.add(world.make_stage(c.kind, c.sizes));
        expect_each_team_once(*stage, world, c.warning ? c.warning : "pairs of two groups");
        if (c.warning)
            EXPECT_EQ(count_captured_reports(c.warning), 1) << c.warning;
        else
            EXPECT_TRUE(get_captured_reports().empty());
    }
}

TEST(GroupDraw, PreassignedAndFixedGroupsTakeTheirTeamsFirst)
{
    class SECTION_COMP : public TEST_COMP
    {
    public:
        using TEST_COMP::TEST_COMP;
        // The one team held in fixed asks for group 1. The others answer 255, which is no group of
        // this stage, and are placed where there is room.
        uint8_t get_draw_section(TEAM *team) override { return team == fixed ? 1 : 255; }
        TEAM *fixed = nullptr;
    };
    GROUP_WORLD world(4, 1);
    GROUP_STAGE *preassigned = world.make_stage(draw_kinds::preassigned, {2, 2});
    // Team 3 names group 0, team 0 a group that is not there.
    preassigned->set_team_pair(3, 0);
    // This draw kind reads the pair number as a group number. Team 3 takes a place in group 0 and
    // teams 1 and 2 fill group 1, so team 0, whose group 9 does not exist, ends up in the last
    // free place, in group 0.
    preassigned->set_team_pair(0, 9);
    for (int32_t i = 1; i < 3; ++i)
        preassigned->set_team_pair(i, 1);
    world.add(preassigned);
    EXPECT_EQ(GROUP_WORLD::group_of(*preassigned, world.teams[3]), 0);
    EXPECT_EQ(GROUP_WORLD::group_of(*preassigned, world.teams[0]), 0);
    EXPECT_EQ(GROUP_WORLD::group_of(*preassigned, world.teams[1]), 1);

    SECTION_COMP comp(7);
    comp.fixed = world.teams[0];
    GROUP_STAGE *fixed = world.make_stage(draw_kinds::fixed_groups, {2, 2});
    // The stage goes to comp and not through world.add, because comp is the one that overrides
    // get_draw_section. With team 0 in group 1, teams 1 and 2 fill group 0 and team 3 takes the
    // place left in group 1.
    comp.add_stage(fixed, true);
    EXPECT_EQ(GROUP_WORLD::group_of(*fixed, world.teams[0]), 1);
    EXPECT_EQ(GROUP_WORLD::group_of(*fixed, world.teams[1]), 0);
    EXPECT_EQ(GROUP_WORLD::group_of(*fixed, world.teams[3]), 1);
}

TEST(GroupDraw, GroupNamesFollowTheNamingKind)
{
    // The cases sit at the edges of each range. Naming 0 runs from 76 to 91 for groups 0 to 15,
    // then jumps to 138 for group 16 and ends with 141 at group 19. Naming 4 has two ids that do
    // not follow each other, 112 and 115. A group past the end, a negative group or naming 5 gives
    // -1.
    const struct
    {
        uint8_t naming;
        int32_t group;
        int32_t id;
    } cases[] = {{0, 0, 76},  {0, 15, 91},  {0, 16, 138}, {0, 19, 141}, {0, 20, -1}, {1, 0, 43},
                 {1, 9, 52},  {1, 10, -1},  {2, 0, 68},   {2, 1, 69},   {2, 2, -1},  {3, 3, 105},
                 {3, 4, -1},  {4, 0, 112},  {4, 1, 115},  {4, 2, -1},   {5, 0, -1},  {0, -1, -1}};
    // The cast makes a failure print the naming as a number; a uint8_t would be streamed as a
    // character.
    for (const auto &c : cases)
        EXPECT_EQ(get_group_stage_name_id(c.naming, c.group), c.id) << int(c.naming) << " " << c.group;
}

TEST(GroupDraw, OnlyTheDrawKindsThatKeepTheirGroupsSendNews)
{
    // The loop stops at joint_schedule, so a draw kind numbered above it would not be checked
    // here.
    for (int32_t kind = 0; kind <= draw_kinds::joint_schedule; ++kind) {
        const bool sends = kind == 0 || kind == 1 || kind == 8 || kind == 9;
        EXPECT_EQ(draw_kind_sends_news(static_cast<uint8_t>(kind)), sends) << kind;
    }
}

TEST(GroupDraw, TheRotaPlaysEveryTeamOnceOnEachSixFixtureDate)
{
    int32_t six_dates = 0;
    for (int32_t k = 0; k < 22; ++k) {
        std::set<std::pair<int32_t, int32_t>> playing;
        ROTA_FIXTURE fixture;
        int32_t count = 0;
        // The call returns false past the last fixture of a date, which leaves count at the number
        // of fixtures on it.
        for (; GROUP_STAGE::get_rota_fixture(k, count, fixture); ++count) {
            EXPECT_NE(fixture.home_group, fixture.away_group) << k;
            // The insert fails when a group and position is already in the set, so this catches a
            // team playing twice on one date.
            EXPECT_TRUE(playing.insert({fixture.home_group, fixture.home_position}).second) << k;
            EXPECT_TRUE(playing.insert({fixture.away_group, fixture.away_position}).second) << k;
        }
        // Six of the 22 dates have four fixtures and the other sixteen have six. Six fixtures take
        // twelve sides, which is three groups of four with nobody idle.
        const bool four = k == 2 || k == 5 || k == 8 || k == 12 || k == 15 || k == 18;
        EXPECT_EQ(count, four ? 4 : 6) << k;
        if (!four) {
            EXPECT_EQ(playing.size(), 12u) << k;
            ++six_dates;
        }
    }
    EXPECT_EQ(six_dates, 16);
    ROTA_FIXTURE first;
    ASSERT_TRUE(GROUP_STAGE::get_rota_fixture(0, 0, first));
    EXPECT_EQ(first.home_group, 2);
    EXPECT_EQ(first.home_position, 0);
    EXPECT_EQ(first.away_group, 1);
    EXPECT_EQ(first.away_position, 0);
    // The second six-fixture date turns the venues round.
    ROTA_FIXTURE second;
    ASSERT_TRUE(GROUP_STAGE::get_rota_fixture(1, 0, second));
    EXPECT_EQ(second.home_group, 1);
    // Dates count from 0 to 21, so 22 is the first one past the end.
    EXPECT_FALSE(GROUP_STAGE::get_rota_fixture(22, 0, second));
}

TEST(GroupDraw, SpecialFormatsShortOfDatesOrTeamsMakeNoFixturesAndWarn)
{
    // Puts the dates into the settings of the first group alone, one a day from day 10 of 2001, so
    // 20 dates end on day 29. It returns the stage so that the call can stand inside world.add,
    // which needs the dates in place.
    const auto with_dates = [](GROUP_STAGE *stage, int32_t count) {
        LEAGUE_SETTINGS *first = stage->get_group_settings()->get_group_settings(0);
        for (int32_t i = 0; i < count; ++i)
            first->add_match_date(new LEAGUE_DATE(make_slot_date(QV_SHORT_DATE(static_cast<int16_t>(10 + i), 2001), 37),
                                                  nullptr, 1, -1));
        return stage;
    };
    // The split and rota formats are tried once with fewer dates, 20 and 30, and once with 40
    // dates but one group a team short. The joint schedule has 40 dates both times, so there the
    // number or size of the groups is what does not fit.
    const struct
    {
        uint8_t kind;
        std::vector<int32_t> sizes;
        int32_t dates;
        const char *warning;
    } cases[] = {
        {draw_kinds::split_groups, {5, 5}, 20, "GROUP_STAGE::set_up_split_groups"},
        {draw_kinds::split_groups, {5, 4}, 40, "GROUP_STAGE::set_up_split_groups"},
        {draw_kinds::three_group_rota, {4, 4, 4}, 30, "GROUP_STAGE::set_up_three_group_rota"},
        {draw_kinds::three_group_rota, {4, 4, 3}, 40, "GROUP_STAGE::set_up_three_group_rota"},
        {draw_kinds::joint_schedule, {4, 4, 4}, 40, "GROUP_STAGE::set_up_joint_schedule"},
        {draw_kinds::joint_schedule, {5, 5, 5, 5}, 40, "GROUP_STAGE::set_up_joint_schedule"},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        int32_t teams = 0;
        for (int32_t size : c.sizes)
            teams += size;
        GROUP_WORLD world(teams, 3);
        GROUP_STAGE *stage = world.add(with_dates(world.make_stage(c.kind, c.sizes), c.dates));
        // One warning for the whole stage, not one for each group. The groups must still be made
        // and filled, as checked below.
        EXPECT_EQ(count_captured_reports(c.warning), 1) << c.warning << " " << c.dates;
        ASSERT_EQ(stage->get_group_count(), static_cast<int32_t>(c.sizes.size())) << c.warning;
        expect_each_team_once(*stage, world, c.warning);
        // The groups own their settings now; the stage's list is empty.
        EXPECT_EQ(stage->get_group_settings()->get_group_settings_count(), 0) << c.warning;
    }
}
