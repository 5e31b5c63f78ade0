/*
 * Drives ACTUAL_COMP through the TEST_COMP and TEST_STAGE fixtures and checks what it leaves
 * behind: its stage list, teams, statistics and flags. Refused input is judged twice, by the
 * return value and by the number of captured reports. The second-team notices keep a memory that
 * no single competition owns, so their tests forget it before they start. The rule group test
 * sends its data the long way round: entry points are registered under a nation's code, bound by
 * the group, and only then read through a competition.
 */
#include "comp_fixture.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture_rules.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/host_comp_choice.h"
#include "competitions/stage.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/qv_date.h"
#include "news/news_item.h"
#include "platform/dynlib.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A league that notes the row flags its notices ask for.
class ROW_LEAGUE : public TEST_COMP
{
public:
    // Senior and lower leagues alike are built with the lower_league type, so in the notice tests
    // the level is what sets them apart.
    ROW_LEAGUE(int32_t id, int8_t level) : TEST_COMP(id, comp_types::lower_league, level) {}

    // Only records the call and changes no row. The order is kept, so a notice that acted twice
    // would show as one entry too many.
    void set_row_flags(TEAM *team, uint8_t bits, bool set) override { calls.push_back({team, bits, set}); }

    struct CALL
    {
        TEAM *team;
        uint8_t bits;
        bool set;
        // Lets EXPECT_EQ compare whole call lists. Teams are compared by address, so a
        // like-looking team of another club does not match.
        bool operator==(const CALL &other) const
        {
            return team == other.team && bits == other.bits && set == other.set;
        }
    };
    std::vector<CALL> calls;
};

// A club with a first team in the senior league and a second team in a lower one.
struct CLUB_SIDES
{
    // Declared before the teams so that it is destroyed after them, since both hold it as their
    // owner.
    CLUB club;
    TEAM first;
    TEAM second;

    // Club and teams point at each other by the addresses of these members, so an object must stay
    // where it was built: a copy's links would still lead to the original.
    CLUB_SIDES(COMP *senior, COMP *lower)
    {
        first.set_owner(&club);
        second.set_owner(&club);
        club.get_teams().add(&first);
        club.get_teams().add(&second);
        first.set_division(senior);
        second.set_division(lower);
    }
};

// A nation's rules modelled two levels deep, with two rule sets of which the second has
// its second byte set.
RULE_GROUP_SETTINGS *trc_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    // A depth of 1 takes in levels 0 and 1. The last test relies on this: its competition at level
    // 1 is playable and the one at level 2 is not.
    settings->depth = 1;
    settings->add_fixture_rule_sets(2);
    return settings;
}

// Gives the two sets different contents, so a test can tell from the flag which one it was handed:
// set 0 answers 0 and set 1 answers 1.
void trc_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    rules->set_uses_squad_numbers(index == 1);
}

// The casts drop the signatures, so whoever calls an entry must cast it back to the exact type of
// the function here. The number of rows is passed separately at registration and has to follow any
// change to this table.
const DYNLIB::ENTRY_POINT trc_entry_points[] = {
    {"trc_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(trc_get_settings)},
    {"trc_setup_fixture_rules", reinterpret_cast<DYNLIB::FUNCTION>(trc_setup_fixture_rules)},
};

} // namespace

// The cup comes last but is a real stage, so it takes index 1 from the first proxy. The proxies
// move from 1 and 2 to 2 and 3 and keep their order.
TEST(ActualComp, ARealStageGoesBeforeTheProxiesAndRaisesTheirIndices)
{
    TEST_COMP comp;
    auto *league = new TEST_STAGE(stage_types::league);
    auto *first_proxy = new TEST_STAGE(stage_types::proxy_league);
    auto *second_proxy = new TEST_STAGE(stage_types::proxy_cup);
    auto *cup = new TEST_STAGE(stage_types::cup);
    for (TEST_STAGE *stage : {league, first_proxy, second_proxy, cup})
        ASSERT_TRUE(comp.add_stage(stage, true));
    EXPECT_EQ(comp.get_stage(0), league);
    EXPECT_EQ(comp.get_stage(1), cup);
    EXPECT_EQ(comp.get_stage(2), first_proxy);
    EXPECT_EQ(comp.get_stage(3), second_proxy);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(comp.get_stage(i)->get_index(), i);
        EXPECT_EQ(comp.get_stage(i)->get_comp(), &comp);
        // A count of 1 for the moved proxies too shows that a shift renumbers a stage without
        // setting it up again.
        EXPECT_EQ(static_cast<TEST_STAGE *>(comp.get_stage(i))->setups, 1);
    }
}

TEST(ActualComp, AStageAtItsOwnIndexLeavesEmptyEntriesThatWalksPassOver)
{
    TEST_COMP comp;
    // League and group both ask for index 2. The later one gets it and pushes the league to 3. The
    // proxy at 5 then stretches the list to six entries, with 0, 1 and 4 empty.
    auto *league = new TEST_STAGE(stage_types::league, 2);
    auto *group = new TEST_STAGE(stage_types::group, 2);
    auto *proxy = new TEST_STAGE(stage_types::proxy_group, 5);
    ASSERT_TRUE(comp.add_stage(league, false));
    ASSERT_TRUE(comp.add_stage(group, false));
    ASSERT_TRUE(comp.add_stage(proxy, false));
    EXPECT_EQ(comp.get_stage_list_count(), 6);
    EXPECT_EQ(comp.get_stage(0), nullptr);
    EXPECT_EQ(comp.get_stage(2), group);
    EXPECT_EQ(comp.get_stage(3), league);
    EXPECT_EQ(comp.get_stage(5), proxy);
    EXPECT_EQ(comp.get_league_stage(3), league);
    // The typed getters answer null for a stage of another type as well as for an empty entry, and
    // neither counts as an error: the report count is still 0 after them.
    EXPECT_EQ(comp.get_league_stage(2), nullptr);
    EXPECT_EQ(comp.get_group_stage(2), group);
    EXPECT_EQ(comp.get_cup_stage(3), nullptr);
    EXPECT_EQ(comp.get_cup_stage(1), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 0);
    // The list ends at index 5, so 6 is the first index past it. Unlike an empty entry, each read
    // outside the list is reported.
    EXPECT_EQ(comp.get_stage(6), nullptr);
    EXPECT_EQ(comp.get_stage(-1), nullptr);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 2);

    // Only real stages that took a result end their day.
    league->set_table_changed(1);
    proxy->set_table_changed(1);
    comp.end_stages();
    // The proxy was marked as changed too, so its 0 comes from being a proxy, while the group's 0
    // comes from having no result.
    EXPECT_EQ(league->end_of_day_steps, 1);
    EXPECT_EQ(group->end_of_day_steps, 0);
    EXPECT_EQ(proxy->end_of_day_steps, 0);

    // An automatic real stage still goes before the proxy, past the empty entries.
    auto *cup = new TEST_STAGE(stage_types::cup);
    ASSERT_TRUE(comp.add_stage(cup, true));
    // The cup takes the proxy's place at 5 rather than filling the gaps at 0, 1 or 4, and the
    // proxy moves up to 6.
    EXPECT_EQ(comp.get_stage(5), cup);
    EXPECT_EQ(proxy->get_index(), 6);
}

TEST(ActualComp, A128thStageIsRefusedAndStaysTheCallers)
{
    TEST_COMP comp;
    for (int32_t i = 0; i < ACTUAL_COMP::max_stages; ++i)
        ASSERT_TRUE(comp.add_stage(new TEST_STAGE(stage_types::league), true)) << i;
    EXPECT_EQ(comp.get_stage_list_count(), 127);
    EXPECT_EQ(comp.get_stage(126)->get_index(), 126);
    for (const bool automatic : {true, false}) {
        // The holder frees the stage here because a refused one is never taken over. Its own index
        // 0 lies inside the list, so the refusal in the non-automatic round is due to the full
        // list and not to a bad index.
        std::unique_ptr<TEST_STAGE> extra(new TEST_STAGE(stage_types::proxy_cup, 0));
        EXPECT_FALSE(comp.add_stage(extra.get(), automatic));
        EXPECT_EQ(extra->setups, 0);
        EXPECT_EQ(extra->get_comp(), nullptr);
    }
    EXPECT_EQ(comp.get_stage_list_count(), 127);
    EXPECT_EQ(count_captured_reports("no more than 127 stages"), 2);
}

TEST(ActualComp, QualifiedTeamsAreOnePerTeamAndAgeAndAgeOverTwoResets)
{
    TEAM team, other;
    TEST_COMP comp;
    comp.add_qualified_team(&team, 3, 0, false);
    // Same team and same age as the entry before, so nothing is added even though the kind
    // differs.
    comp.add_qualified_team(&team, 1, 0, false);
    EXPECT_EQ(comp.get_qualified_teams().get_count(), 1);
    comp.add_qualified_team(&team, 1, 1, false);
    EXPECT_EQ(comp.get_qualified_teams().get_count(), 2);
    // Team and age match an entry already present, yet the count rises to 3: with the last
    // argument true, a duplicate is let in.
    comp.add_qualified_team(&team, 3, 1, true);
    EXPECT_EQ(comp.get_qualified_teams().get_count(), 3);
    EXPECT_TRUE(comp.is_qualified(&team));
    EXPECT_FALSE(comp.is_qualified(&other));
    EXPECT_TRUE(comp.has_qualifier_not_of_kind_3());

    comp.reset_season();
    // A reset adds a year to each age and drops what reaches 2. The two entries of age 1 go and
    // the one of age 0 stays with age 1. Its kind is still 3, so the refused second add did not
    // overwrite it. The next reset takes it to 2 and out.
    ASSERT_EQ(comp.get_qualified_teams().get_count(), 1);
    EXPECT_EQ(comp.get_qualified_teams().get(0)->age, 1);
    EXPECT_EQ(comp.get_qualified_teams().get(0)->kind, 3);
    EXPECT_FALSE(comp.has_qualifier_not_of_kind_3());
    comp.reset_season();
    EXPECT_EQ(comp.get_qualified_teams().get_count(), 0);
}

TEST(ActualComp, ASeasonResetEmptiesTheSeasonAndKeepsTheTeamList)
{
    // The teams are declared before the competition and so outlive it, as it keeps pointers to
    // them.
    TEAM kept, extra, entrant;
    TEST_COMP comp;
    comp.add_stage(new TEST_STAGE, true);
    comp.get_team_list().add(&kept);
    comp.add_to_extra_team_list(&extra);
    comp.setup_comp_stats()->add_team_stats(&entrant);
    comp.set_complete(1);
    comp.set_results_pending(1);
    comp.reset_season();
    EXPECT_EQ(comp.get_stage_list_count(), 0);
    EXPECT_EQ(comp.get_team_list().get_count(), 1);
    EXPECT_EQ(comp.get_extra_team_list().get_count(), 0);
    EXPECT_EQ(comp.get_comp_stats()->get_count(), 0);
    // An entry can be reached from the team as well as from the competition, so a reset has to
    // undo both sides. The statistics object itself remains, only empty.
    EXPECT_EQ(entrant.find_comp_stats(&comp), nullptr);
    EXPECT_EQ(comp.is_complete_flag(), 0);
    EXPECT_EQ(comp.is_results_pending(), 0);
}

TEST(ActualComp, AnswersItsTypesDefaults)
{
    const struct
    {
        uint8_t type;
        uint8_t squad;
        bool takes_block;
    } cases[] = {{comp_types::top_league, 26, false},         {comp_types::world_finals, 22, true},
                 {comp_types::continental_finals, 22, true},  {comp_types::unused_tournament, 26, true},
                 {comp_types::friendly_tournament, 26, true}, {comp_types::world_qualifying, 26, false}};
    // A fixture block is taken at the first stage count, and only by the types marked true.
    // Changing the count from 3 to 4 must keep the same block; the other types stay below 0
    // throughout.
    for (const auto &c : cases) {
        TEST_COMP comp(1, c.type, -1);
        EXPECT_EQ(comp.get_squad_limit(), c.squad) << int(c.type);
        EXPECT_EQ(comp.get_fixture_block_id(), ACTUAL_COMP::no_fixture_block);
        comp.set_stage_count(3);
        const int16_t block = comp.get_fixture_block_id();
        EXPECT_EQ(block >= 0, c.takes_block) << int(c.type);
        comp.set_stage_count(4);
        EXPECT_EQ(comp.get_stage_count(), 4);
        EXPECT_EQ(comp.get_fixture_block_id(), block) << int(c.type);
    }
    TEST_COMP first(1, comp_types::friendly_tournament, -1);
    TEST_COMP second(2, comp_types::friendly_tournament, -1);
    first.set_stage_count(1);
    second.set_stage_count(1);
    // Blocks are numbered from a counter shared by all competitions. The loop above has already
    // used some, so only the difference between two neighbours can be checked, not a fixed number.
    EXPECT_EQ(second.get_fixture_block_id(), first.get_fixture_block_id() + 1);

    TEST_COMP comp;
    EXPECT_NE(comp.get_news(), nullptr);
    EXPECT_EQ(comp.get_min_rest_days(), 3);
    EXPECT_EQ(comp.get_draw_section(nullptr), 255);
    EXPECT_TRUE(comp.records_champion());
}

TEST(ActualComp, ActiveUnlessSwitchedOffAndTheStartMarkerNeedsAStartDay)
{
    TEST_COMP comp;
    comp.set_season_year_value(2004);
    const struct
    {
        // Day -3 switches the competition off, while -2, -1 and 0 leave it active without a start
        // date. From day 1 on, the marker falls in the season year plus the offset, 2004 + 1 =
        // 2005; otherwise it is day 0 of 1900.
        int16_t day;
        bool active;
        int16_t marker_day;
        uint16_t marker_year;
    } cases[] = {{-3, false, 0, 1900}, {-2, true, 0, 1900}, {-1, true, 0, 1900},
                 {0, true, 0, 1900},   {1, true, 1, 2005},  {200, true, 200, 2005}};
    for (const auto &c : cases) {
        comp.set_start_day(c.day);
        // Must follow set_start_day, which puts the offset back to 0, as the last check of this
        // test shows.
        comp.set_start_year_offset(1);
        EXPECT_EQ(comp.is_active(true), c.active) << c.day;
        // With false the switched-off day is not looked at, so even -3 counts as active.
        EXPECT_TRUE(comp.is_active(false)) << c.day;
        const QV_SHORT_DATE marker = comp.get_start_marker_date();
        EXPECT_EQ(marker.get_day_of_year(), c.marker_day) << c.day;
        EXPECT_EQ(marker.get_year(), c.marker_year) << c.day;
    }
    comp.set_start_day(10);
    EXPECT_EQ(comp.get_start_year_offset(), 0);
}

TEST(ActualComp, AddingATeamToACupStageNeedsACupStage)
{
    TEAM team;
    team.set_reputation(4100);
    TEST_COMP comp;
    comp.add_stage(new TEST_STAGE(stage_types::league), true);
    comp.add_stage(new TEST_STAGE(stage_types::cup), true);
    EXPECT_EQ(comp.add_team_to_cup_stage(&team, 0), nullptr);
    EXPECT_EQ(comp.add_team_to_cup_stage(&team, 7), nullptr);
    EXPECT_EQ(count_captured_reports("ACTUAL_COMP::add_team_to_cup_stage - The stage is not a cup stage."), 2);
    // A stage beyond the list (a competition not played this season has none) is only
    // refused, with no read outside the list.
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 0);
    // The refusals come before any statistics are created, so a failed add leaves no trace.
    EXPECT_EQ(comp.get_comp_stats(), nullptr);

    TEAM_COMP_STATS *entry = comp.add_team_to_cup_stage(&team, 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->team, &team);
    // The strength is taken from the team's reputation. Adding the team again returns the same
    // entry instead of a second one.
    EXPECT_EQ(entry->strength, 4100);
    EXPECT_EQ(comp.add_team_to_cup_stage(&team, 1), entry);
    EXPECT_EQ(comp.get_comp_stats()->get_count(), 1);
}

TEST(ActualComp, TheHostChoiceIsCopiedAndHiddenWhenNotShown)
{
    TEST_COMP comp;
    EXPECT_EQ(comp.get_host_choice(false), nullptr);
    HOST_COMP_CHOICE choice;
    choice.show = 0;
    comp.set_host_choice(choice);
    HOST_COMP_CHOICE *own = comp.get_host_choice(false);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &choice);
    EXPECT_EQ(comp.get_host_choice(true), nullptr);
    choice.show = 1;
    comp.set_host_choice(choice);
    // The second choice is written into the copy the competition already has, so a pointer fetched
    // earlier stays valid and sees the new values.
    EXPECT_EQ(comp.get_host_choice(true), own);
}

TEST(ActualComp, EntrantsAndOtherTeamsComeFromTheStatistics)
{
    TEAM first, other;
    TEAM reserve;
    reserve.set_kind(2);
    TEST_COMP comp;
    COMP_STATS *stats = comp.setup_comp_stats();
    stats->add_team_stats(&first);
    stats->add_team_stats(&reserve);
    stats->add_team_stats(&other);
    stats->add_team_stats(nullptr);
    // Positions in the statistics count from 0 and a team's last position from 1, so this 2 is
    // recorded as 3 at the end of the test.
    stats->get_entry(0)->positions[position_kinds::current] = 2;

    // Starts at a value the call never gives here, so the checks prove that it is written each
    // time.
    uint8_t empty = 9;
    // Four entries were added, but the one without a team is not counted. Once two of the three
    // teams are listed, 3 - 2 = 1 remains.
    EXPECT_EQ(comp.count_unlisted_entrants(empty), 3);
    EXPECT_EQ(empty, 1);
    comp.list_other_teams(&other, nullptr);
    ASSERT_EQ(comp.get_team_list().get_count(), 2);
    EXPECT_EQ(comp.get_team_list().get(0), &first);
    EXPECT_EQ(comp.count_unlisted_entrants(empty), 1);
    EXPECT_EQ(empty, 0);
    comp.set_counts_entrants(0);
    // One entrant is still unlisted at this point; switching the counting off makes the answer 0
    // regardless.
    EXPECT_EQ(comp.count_unlisted_entrants(empty), 0);
    EXPECT_EQ(empty, 0);

    comp.record_final_positions();
    EXPECT_EQ(first.get_last_division(), &comp);
    EXPECT_EQ(first.get_last_position(), 3);
}

TEST(ActualComp, SecondTeamNoticesMoveTheLowerLeaguesRowsOncePerTeam)
{
    struct CASE
    {
        int8_t lower_level;
        void (ACTUAL_COMP::*notice)(TEAM *);
        // The row calls expected on the lower league, at most one per case. An empty list means
        // that the level is too far down for that notice to touch a row.
        std::vector<std::pair<uint8_t, bool>> rows;
    };
    const CASE cases[] = {
        {1, &ACTUAL_COMP::on_team_promoted, {{0x10, false}}},
        {2, &ACTUAL_COMP::on_team_promoted, {}},
        {1, &ACTUAL_COMP::on_team_relegated, {{0x8, true}}},
        {2, &ACTUAL_COMP::on_team_relegated, {{0x20, true}}},
        {3, &ACTUAL_COMP::on_team_relegated, {}},
        {1, &ACTUAL_COMP::on_team_place_secured, {{0x4, false}}},
        {2, &ACTUAL_COMP::on_team_place_secured, {{0x10, false}}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(int(c.lower_level));
        // The memory of the last team outlives each round, and the next club may be built at the
        // same address, where its first notice would be taken for a repeat.
        ACTUAL_COMP::forget_second_team_notices();
        ROW_LEAGUE senior(1, 0);
        ROW_LEAGUE lower(2, c.lower_level);
        CLUB_SIDES sides(&senior, &lower);
        (senior.*c.notice)(&sides.first);
        (senior.*c.notice)(&sides.first);
        std::vector<ROW_LEAGUE::CALL> expected;
        for (const auto &row : c.rows)
            expected.push_back({&sides.second, row.first, row.second});
        // The notice was sent twice, so a single recorded call proves that the repeat was dropped.
        EXPECT_EQ(lower.calls, expected);
        // Holds for the cases without row calls too: the lower league is marked as pending whether
        // or not a row flag moved.
        EXPECT_EQ(lower.is_results_pending(), 1);
        EXPECT_TRUE(senior.calls.empty());
    }
}

TEST(ActualComp, SecondTeamNoticesNeedARunningLeagueAndForgetWithTheGame)
{
    ACTUAL_COMP::forget_second_team_notices();
    ROW_LEAGUE senior(1, 0);
    ROW_LEAGUE lower(2, 1);
    COMP plain_record;
    // Every club lives to the end: the notices remember the last team by its record, and a
    // club made where a gone one stood would be taken for it.
    CLUB_SIDES off(&senior, &lower);
    lower.set_start_day(ACTUAL_COMP::switched_off);
    senior.on_team_relegated(&off.first);
    EXPECT_TRUE(lower.calls.empty());
    EXPECT_EQ(lower.is_results_pending(), 0);
    lower.set_start_day(ACTUAL_COMP::start_at_once);
    // The refusal is not remembered: the notice acts once the league runs.
    senior.on_team_relegated(&off.first);
    EXPECT_EQ(lower.calls.size(), 1u);

    CLUB_SIDES not_running(&senior, &plain_record);
    // Neither notice may reach a league: this one is about the second team itself, and the next
    // one's second team plays in a plain record that is not a running competition.
    senior.on_team_relegated(&not_running.second);
    senior.on_team_relegated(&not_running.first);
    EXPECT_EQ(lower.calls.size(), 1u);

    // The memory of the last team goes with the game's tables.
    CLUB_SIDES again(&senior, &lower);
    lower.calls.clear();
    senior.on_team_relegated(&again.first);
    senior.on_team_relegated(&again.first);
    EXPECT_EQ(lower.calls.size(), 1u);
    DATABASE database;
    database.clear_tables();
    senior.on_team_relegated(&again.first);
    // The same team acts again right after the tables are cleared, although the notice just before
    // was dropped as a repeat.
    EXPECT_EQ(lower.calls.size(), 2u);
}

TEST(ActualComp, TheLinkedCompetitionIsARunningOneFoundByUniqueId)
{
    DATABASE database;
    DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    COMP *plain = new COMP;
    plain->set_unique_id(200);
    TEST_COMP *target = new TEST_COMP(300);
    comps->add_record(plain);
    comps->add_record(target);
    TEST_COMP comp;
    comp.set_linked_comp(300);
    EXPECT_EQ(comp.get_linked_comp(), target);
    comp.set_linked_comp(200);
    // The record with id 200 exists, but it is a plain COMP. The lookup answers null rather than
    // handing it out as a running competition.
    EXPECT_EQ(comp.get_linked_comp(), nullptr);
    comp.set_linked_comp(-1);
    EXPECT_EQ(comp.get_linked_comp(), nullptr);
}

TEST(ActualComp, NoProxyIsMadeForAStageOfNoProxyKindAndAnOwnIndexOutsideTheListIsRefused)
{
    TEST_COMP source_comp(1), comp(2);
    auto *group = new TEST_STAGE(stage_types::group);
    ASSERT_TRUE(source_comp.add_stage(group, true));
    EXPECT_FALSE(comp.add_virtual_stage(group, -1));
    EXPECT_EQ(comp.get_stage_list_count(), 0);
    // The source stage must not keep a link to a competition that got no proxy from it.
    EXPECT_EQ(group->get_linked_comps().get_count(), 0);
    EXPECT_EQ(count_captured_reports("ACTUAL_COMP::add_virtual_stage"), 1);

    // The nearest values on either side of the valid range 0 to 126.
    for (const int8_t index : {int8_t(-1), int8_t(127)}) {
        TEST_STAGE stage(stage_types::cup, index);
        EXPECT_FALSE(comp.add_stage(&stage, false)) << int(index);
        EXPECT_EQ(stage.setups, 0);
    }
    EXPECT_EQ(comp.get_stage_list_count(), 0);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 2);
}

TEST(ActualComp, RuleSetsAndThePlayableDepthComeFromTheRuleGroup)
{
    // Registration, binding and creation have to come in this order, and the name must equal the
    // nation's three-letter code, or the group would not find the functions that supply its
    // settings.
    DYNLIB::register_table({"TRC", trc_entry_points, 2});
    NATION nation;
    nation.three_letter_code = RAW_STRING("TRC");
    RULE_GROUP group(rule_group_kinds::nation, &nation, nullptr);
    group.bind_entry_points();
    group.create_fixture_rules();
    ASSERT_NE(group.get_settings(), nullptr);

    TEST_COMP comp(1, comp_types::lower_league, 1);
    EXPECT_FALSE(comp.is_playable_level());
    EXPECT_EQ(comp.get_fixture_rules(-1), nullptr);
    EXPECT_EQ(comp.get_registration_flag(), 0);
    comp.set_rule_group(&group);
    // A rule group alone is not enough; the level counts as playable only once the nation is set
    // as well.
    EXPECT_FALSE(comp.is_playable_level());
    comp.set_nation(&nation);
    EXPECT_TRUE(comp.is_playable_level());
    TEST_COMP deeper(2, comp_types::lower_league, 2);
    deeper.set_rule_group(&group);
    deeper.set_nation(&nation);
    EXPECT_FALSE(deeper.is_playable_level());

    // With no index chosen, -1 gives the first set. Other values outside the two sets, such as 2
    // and -2, give null.
    EXPECT_EQ(comp.get_fixture_rules(-1), group.get_settings()->get_fixture_rules(0));
    EXPECT_EQ(comp.get_fixture_rules(1), group.get_settings()->get_fixture_rules(1));
    EXPECT_EQ(comp.get_fixture_rules(2), nullptr);
    EXPECT_EQ(comp.get_fixture_rules(-2), nullptr);
    EXPECT_EQ(comp.get_registration_flag(), 0);
    comp.set_fixture_rules_index(1);
    EXPECT_EQ(comp.get_registration_flag(), 1);
    comp.set_fixture_rules_index(5);
    // Index 5 has no rule set behind it, and the flag then reads 0 just as it does without a rule
    // group.
    EXPECT_EQ(comp.get_registration_flag(), 0);
    comp.set_fixture_rules_index(-1);
    EXPECT_EQ(comp.get_registration_flag(), 0);
    // Registrations are not tied to this test's objects, so they are released by hand to keep them
    // from reaching later tests.
    DYNLIB::release_registrations();
}
