/*
 * Runs group stages through result routing, ranking across groups, carried records, schedule
 * entries, saving and proxies. GROUP_WORLD supplies the database, competition and teams.
 * make_stage builds a stage with its settings but leaves it outside the competition, so a test can
 * still change the settings before add hands the stage over; tables are read after that. Results
 * go in through book, while set_record writes figures straight into a row, which lets the ranking
 * tests choose a table without playing matches. Groups, rows, rounds and days of the year count
 * from 0.
 */
#include "../foundation/byte_stream.h"
#include "group_world.h"

#include "competitions/comp_schedule_date.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/team_comp_stats.h"
#include "competitions/virtual_group_stage.h"

#include <gtest/gtest.h>

namespace {

// A 1-0 home win. The default group 255 names no group, so the stage has to find one from the
// round; an index such as 1 names the group outright.
RESULT round_result(TEAM *home, TEAM *away, uint8_t round, uint8_t group = 255)
{
    RESULT result = make_result(home, away, 1, 0);
    result.round_number = round;
    result.group_index = group;
    return result;
}

void book(STAGE &stage, RESULT result)
{
    uint8_t first = 0;
    uint8_t second = 0;
    stage.process_match(result, first, second);
}

// Writes the figures that rows are compared by and leaves the matches played alone. No sort
// follows, so the row index a test writes to is also the team's place in its group.
void set_record(LEAGUE_TEAM &row, int16_t points, int16_t goals_for, int16_t goals_against)
{
    row.overall.points = points;
    row.overall.goals_for = goals_for;
    row.overall.goals_against = goals_against;
}

LEAGUE_DATE *date_at(int16_t day_of_year)
{
    return new LEAGUE_DATE(make_slot_date(QV_SHORT_DATE(day_of_year, 2003), 37), nullptr, 1, -1);
}

} // namespace

TEST(GroupStage, EveryTeamInEveryGroupRoutesResultsByRound)
{
    // Two groups of the same six teams, ten matches each: rounds 0-9 and 10-19.
    GROUP_WORLD world(6, 2);
    GROUP_STAGE *stage = world.add(world.make_stage(draw_kinds::every_group, {6, 6}));
    // Group 0 takes the first ten rounds, so round 12 falls to group 1 as its round 2 (12 - 10).
    book(*stage, round_result(world.teams[0], world.teams[1], 12));
    EXPECT_EQ(stage->get_group(0)->find_table_row(world.teams[0])->overall.played, 0);
    EXPECT_EQ(stage->get_group(1)->find_table_row(world.teams[0])->overall.played, 1);
    book(*stage, round_result(world.teams[0], world.teams[1], 9));
    EXPECT_EQ(stage->get_group(0)->find_table_row(world.teams[0])->overall.played, 1);
    EXPECT_TRUE(get_captured_reports().empty());

    // A round beyond every group, or a group index beyond the groups, is not booked.
    book(*stage, round_result(world.teams[0], world.teams[1], 20));
    // Index 2 is one past the last of two groups. Round 3 alone would fit group 0, so a bad group
    // index is refused and not replaced by a choice from the round.
    book(*stage, round_result(world.teams[0], world.teams[1], 3, 2));
    EXPECT_EQ(stage->get_group(0)->find_table_row(world.teams[0])->overall.played, 1);
    EXPECT_EQ(stage->get_group(1)->find_table_row(world.teams[0])->overall.played, 1);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 2);

    // A named group takes the result whatever its round.
    book(*stage, round_result(world.teams[2], world.teams[3], 0, 1));
    EXPECT_EQ(stage->get_group(1)->find_table_row(world.teams[2])->overall.played, 1);
    EXPECT_EQ(stage->get_table_changed(), 1);
}

// The span covers the dates of both groups, and neither end has to come from group 0: the start,
// day 213, is group 1's and the end, day 230, is group 0's.
TEST(GroupStage, StartsWithItsEarliestGroupAndEndsWithItsLatest)
{
    GROUP_WORLD world(4, 1);
    GROUP_STAGE *stage = world.make_stage(draw_kinds::list_order, {2, 2});
    stage->get_group_settings()->get_group_settings(0)->add_match_date(date_at(216));
    stage->get_group_settings()->get_group_settings(0)->add_match_date(date_at(230));
    stage->get_group_settings()->get_group_settings(1)->add_match_date(date_at(213));
    world.add(stage);
    QV_SHORT_DATE start;
    QV_SHORT_DATE end;
    stage->get_start_date(start);
    stage->get_end_date(end);
    EXPECT_EQ(start.get_day_of_year(), 213);
    EXPECT_EQ(end.get_day_of_year(), 230);

    GROUP_STAGE empty;
    // start still holds day 213 from above, so the 0 shows that a stage without groups resets the
    // date and does not leave the old value in place.
    empty.get_start_date(start);
    EXPECT_EQ(start.get_day_of_year(), 0);
}

TEST(GroupStage, ExtraPlacesGoToTheBestRowOfTheZoneAcrossGroups)
{
    GROUP_WORLD world(8, 2);
    GROUP_STAGE *stage = world.add(world.make_stage(draw_kinds::list_order, {4, 4}));
    for (int32_t g = 0; g < 2; ++g)
        stage->get_group(g)->get_league_settings()->promotion_places = 2;
    // One place from the middle zone, the rows below the promotion places, which here opens at row
    // 2. The 0 after the zone gives the fate qualified, where a 1 gives the upper play-off. A
    // group size of 0 lets these groups of four take part.
    stage->get_group_settings()->set_extra_fate_places(1, extra_place_zones::middle, 0, 0, 1);
    // The third-placed rows: group 1's has the better goal difference on equal points.
    set_record(*stage->get_group(0)->get_row(2), 4, 3, 3);
    set_record(*stage->get_group(1)->get_row(2), 4, 4, 2);
    stage->rank_extra_fate_places();
    EXPECT_EQ(stage->get_group(1)->get_row(2)->fate, row_fates::qualified);
    EXPECT_EQ(stage->get_group(0)->get_row(2)->fate, row_fates::none);
    // The group that gains the place has its promotion zone widened from 2 to 3, so its settings
    // agree with the fate on the row.
    EXPECT_EQ(stage->get_group(1)->get_league_settings()->promotion_places, 3);
    EXPECT_EQ(stage->get_group(0)->get_league_settings()->promotion_places, 2);
}

// A runner-up sent on across the groups stands in the competition's placings with the
// group winners, and again when its table is brought up to date, where its own position
// would leave it among the sides that went out; the runner-up left behind stays there.
TEST(GroupStage, ARunnerUpGivenAnExtraPlaceStandsWithTheGroupWinners)
{
    GROUP_WORLD world(8, 2);
    GROUP_STAGE *stage = world.add(world.make_stage(draw_kinds::list_order, {4, 4}));
    static const uint8_t codes[] = {0, 1, 2, 3};
    for (int32_t g = 0; g < 2; ++g) {
        LEAGUE_SETTINGS *rules = stage->get_group(g)->get_league_settings();
        rules->promotion_places = 1;
        rules->set_fixture_orders(codes, codes, codes);
    }
    stage->get_group_settings()->set_extra_fate_places(1, extra_place_zones::middle, 0, 4, 1);
    COMP_STATS *stats = world.comp->setup_comp_stats();
    // Entries are asked for with true up front because band_of looks them up with false and reads
    // straight through the answer.
    for (TEAM *team : world.teams)
        stats->get_team_stats(team, true);
    // Points come before goal difference: 10 points with +3 here beat 9 points with +5 in group 1.
    set_record(*stage->get_group(0)->get_row(1), 10, 6, 3);
    set_record(*stage->get_group(1)->get_row(1), 9, 8, 3);
    const auto band_of = [&](int32_t group, int32_t kind) {
        return stats->get_team_stats(stage->get_group(group)->get_row(1)->team, false)->positions[kind];
    };
    stage->rank_extra_fate_places();
    EXPECT_EQ(stage->get_group(0)->get_row(1)->fate, row_fates::qualified);
    for (const int32_t kind : {position_kinds::current, position_kinds::best_possible, position_kinds::worst_possible})
        EXPECT_EQ(band_of(0, kind), 0) << kind;
    // This works the placing out again from the row, which is still second in its group. The extra
    // place has to count here too, or the team would drop back to band 1.
    stage->get_group(0)->update_comp_stats(*stage->get_group(0)->get_row(1));
    EXPECT_EQ(band_of(0, position_kinds::current), 0);
    stage->get_group(1)->update_comp_stats(*stage->get_group(1)->get_row(1));
    EXPECT_EQ(band_of(1, position_kinds::current), 1);
}

// A group's own order may rest on a rule that the comparison across groups does not apply, so a
// row must not overtake another row of its own group.
TEST(GroupStage, ExtraPlacesKeepEachGroupsRowsInTableOrder)
{
    GROUP_WORLD world(8, 2);
    GROUP_STAGE *stage = world.add(world.make_stage(draw_kinds::list_order, {4, 4}));
    for (int32_t g = 0; g < 2; ++g)
        stage->get_group(g)->get_league_settings()->promotion_places = 2;
    // Two upper play-off places from the whole middle zone (places 3 and 4).
    stage->get_group_settings()->set_extra_fate_places(2, extra_place_zones::middle, 1, 4, 255);
    LEAGUE_STAGE *a = stage->get_group(0);
    LEAGUE_STAGE *b = stage->get_group(1);
    // Head-to-head put group 0's third above its fourth, who has the better goal difference;
    // group 1's third lies between them.
    set_record(*a->get_row(2), 4, 2, 2);
    set_record(*a->get_row(3), 4, 5, 2);
    set_record(*b->get_row(2), 4, 3, 2);
    set_record(*b->get_row(3), 1, 0, 4);
    // On figures alone group 0's fourth (+3) would lead, then group 1's third (+1), then group 0's
    // third (0). Held behind its own third, the fourth cannot use its difference, and the two
    // places go to the two thirds.
    stage->rank_extra_fate_places();
    EXPECT_EQ(b->get_row(2)->fate, row_fates::upper_playoff);
    EXPECT_EQ(a->get_row(2)->fate, row_fates::upper_playoff);
    EXPECT_EQ(a->get_row(3)->fate, row_fates::none);
    // A zone is stored as a plain count of places. That works because the rows taken are the
    // topmost of the middle zone, which the kept table order ensures.
    EXPECT_EQ(a->get_league_settings()->upper_playoff_places, 1);
    EXPECT_EQ(b->get_league_settings()->upper_playoff_places, 1);

    // Groups of another size take no part; fewer candidates than places give what there is.
    GROUP_WORLD other(8, 2);
    GROUP_STAGE *sized = other.add(other.make_stage(draw_kinds::list_order, {4, 4}));
    sized->get_group_settings()->set_extra_fate_places(5, extra_place_zones::promotion, 0, 3, 255);
    sized->get_group(0)->get_league_settings()->promotion_places = 1;
    sized->rank_extra_fate_places();
    EXPECT_EQ(sized->get_group(0)->get_row(0)->fate, row_fates::none);
    EXPECT_EQ(sized->get_group(0)->get_league_settings()->promotion_places, 1);
}

// The range picks rows by their position in each group, counting both ends, and the picked rows
// are then ranked against each other. From 1 to 1 means the runners-up.
TEST(GroupStage, TheBestPlacedTeamsAcrossGroupsAreTheBestRunnersUp)
{
    GROUP_WORLD world(9, 3);
    GROUP_STAGE *stage = world.add(world.make_stage(draw_kinds::list_order, {3, 3, 3}));
    // The runners-up have 4, 6 and 5 points, so group 0's misses the cut of two. Group 2's leader
    // has 9 points and must still stay out of the list.
    set_record(*stage->get_group(0)->get_row(1), 4, 2, 2);
    set_record(*stage->get_group(1)->get_row(1), 6, 2, 2);
    set_record(*stage->get_group(2)->get_row(1), 5, 2, 2);
    set_record(*stage->get_group(2)->get_row(0), 9, 2, 2);
    ARRAY<TEAM *, int16_t> best;
    stage->get_best_placed_teams(1, 1, 2, best);
    ASSERT_EQ(best.get_count(), 2);
    EXPECT_EQ(best.get(0), stage->get_group(1)->get_row(1)->team);
    EXPECT_EQ(best.get(1), stage->get_group(2)->get_row(1)->team);
    // No upper bound and more asked for than there are.
    ARRAY<TEAM *, int16_t> all;
    stage->get_best_placed_teams(0, 255, 20, all);
    EXPECT_EQ(all.get_count(), 9);
    EXPECT_EQ(all.get(0), stage->get_group(2)->get_row(0)->team);
    // Collecting by position appends to what the list holds and answers the count added; an
    // empty range adds nobody.
    EXPECT_EQ(stage->collect_teams_by_position(1, 1, 9, all), 3);
    // The three runners-up were among the nine teams already held, so appending does not remove
    // duplicates: 9 + 3 = 12.
    EXPECT_EQ(all.get_count(), 12);
    EXPECT_EQ(all.get(9), stage->get_group(1)->get_row(1)->team);
    EXPECT_EQ(stage->collect_teams_by_position(2, 1, 9, all), 0);
}

// The target table holds records among selected teams, not whole group records. At the end of a
// day the source takes its leader's matches against the rest of the top two and writes them to
// that team's row in the target. The target is marked as changed once the group has finished.
TEST(GroupStage, TheSubLeagueCarriesTheTopTeamsRecordsAgainstEachOther)
{
    GROUP_WORLD world(3, 1);
    TEAM *a = world.teams[0];
    TEAM *b = world.teams[1];
    TEAM *c = world.teams[2];
    GROUP_STAGE *stage = world.make_stage(draw_kinds::list_order, {3}, {}, -1, 1);
    stage->get_group_settings()->keep_results = 1;
    // Decides the unfinished group below, where a and b both have 3 points and b leads with +2
    // against +1.
    stage->get_group_settings()->get_group_settings(0)->add_tie_rule(tie_rules::goal_difference);
    // The row of each group's leader, from the records among its top two.
    stage->get_group_settings()->set_sub_league(1, 0, 2);
    // Added first, the stage takes index 0 and leaves 1, the index given to set_sub_league, for
    // the target.
    world.add(stage);
    ARRAY<TEAM *, int16_t> target_teams;
    // b is listed before a, so a standing first later on has to come from sorting.
    target_teams.add(b);
    target_teams.add(a);
    auto *target = new LEAGUE_STAGE(0, target_teams, nullptr);
    LEAGUE_SETTINGS *target_rules = GROUP_WORLD::group_rules(2);
    target_rules->add_tie_rule(tie_rules::goal_difference);
    target->set_table_settings(target_rules);
    world.comp->add_stage(target, true);
    ASSERT_EQ(target->get_index(), 1);
    target->set_table_changed(0);

    book(*stage, make_result(a, b, 1, 0));
    book(*stage, make_result(b, c, 3, 0));
    stage->end_of_day_step();
    // Unfinished: b leads the group; against a it lost, so the target sorts it below a.
    EXPECT_EQ(target->find_table_row(b)->overall.played, 1);
    // b's 3 points in the group came from c, who is outside the top two. What remains is the 0-1
    // defeat by a: one match, no points.
    EXPECT_EQ(target->find_table_row(b)->overall.points, 0);
    // a's row has not been written yet, but 0 points with a difference of 0 still beat b's 0
    // points with -1.
    EXPECT_EQ(target->get_row(0)->team, a);
    EXPECT_EQ(target->get_table_changed(), 0);

    book(*stage, make_result(c, a, 0, 0));
    stage->end_of_day_step();
    // Finished: a leads with 4 points, but only its win over b is carried.
    EXPECT_EQ(stage->get_group(0)->get_row(0)->team, a);
    EXPECT_EQ(target->find_table_row(a)->overall.points, 3);
    EXPECT_EQ(target->find_table_row(a)->overall.played, 1);
    EXPECT_EQ(target->get_table_changed(), 1);
    EXPECT_EQ(world.comp->get_results().get_count(), 3);
}

// A group with no settings must not hold up the stage. It has no teams, answers state 2 as a
// finished group does and is not counted as running, so the stage is finished as soon as group 0
// is.
TEST(GroupStage, AGroupWithoutSettingsIsEmptyAndFinished)
{
    GROUP_WORLD world(4, 1);
    GROUP_STAGE *stage = world.make_stage(draw_kinds::list_order, {2});
    // Two groups, settings for the first only.
    stage->get_group_settings()->group_count = 2;
    world.add(stage);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
    ASSERT_EQ(stage->get_group_count(), 2);
    EXPECT_EQ(stage->get_group(1)->get_team_count(), 0);
    EXPECT_EQ(stage->get_group(1)->get_state(false), 2);
    EXPECT_EQ(stage->count_running_groups(), 1);
    stage->get_group(0)->set_finished(1);
    EXPECT_EQ(stage->get_state(false), 2);
    EXPECT_EQ(stage->is_finished(), 1);
}

TEST(GroupStage, FatesReachTheGroupOfTheTeamThroughTheCompetition)
{
    GROUP_WORLD world(4, 1);
    GROUP_STAGE *stage = world.add(world.make_stage(draw_kinds::list_order, {2, 2}));
    EXPECT_EQ(world.comp->set_team_fate(world.teams[3], 0, 0, row_fates::qualified), 1);
    EXPECT_EQ(stage->get_group(1)->find_table_row(world.teams[3])->fate, row_fates::qualified);
    EXPECT_EQ(world.comp->set_team_fate(world.teams[3], 0, 5, row_fates::qualified), 0);
    EXPECT_EQ(stage->find_team_group(world.teams[2]), stage->get_group(1));
    EXPECT_EQ(stage->find_team_row(world.teams[0]), stage->get_group(0)->find_table_row(world.teams[0]));
    // Null is possible even for a team that a group holds: team 3's row was found through group 1
    // above.
    EXPECT_EQ(stage->find_team_row(world.teams[3]), nullptr);
}

TEST(GroupStage, TheScheduleListsMatchDaysOrTheWholeStage)
{
    GROUP_WORLD world(4, 1);
    const auto settings_with = [](int32_t first_dates, int32_t second_dates) {
        auto *settings = new GROUP_SETTINGS;
        settings->group_count = 2;
        for (int32_t g = 0; g < 2; ++g) {
            LEAGUE_SETTINGS *rules = GROUP_WORLD::group_rules(2);
            // Group 1 plays the day after group 0, weekly from 2 August (day 213).
            for (int32_t i = 0; i < (g == 0 ? first_dates : second_dates); ++i)
                rules->add_match_date(date_at(static_cast<int16_t>(213 + g + 7 * i)));
            settings->set_group_settings(g, rules);
        }
        // No stage takes these settings, so the pointer owns them. Each call below uses it as a
        // temporary that frees them at the end of the statement, and the filled list is read after
        // that.
        return std::unique_ptr<GROUP_SETTINGS>(settings);
    };

    COMP_SCHEDULE_DATE_LIST days;
    settings_with(3, 3)->list_schedule_entries(days, world.comp, nullptr, false);
    ASSERT_EQ(days.get_count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(days.get(i)->kind, schedule_kinds::group_stage) << i;
        EXPECT_EQ(days.get(i)->date_index, i) << i;
        // Dates are paired by their index in each group. For i = 1 group 0's day 220 is joined
        // with group 1's day 221, and the length of 1 counts the days after the first.
        EXPECT_EQ(days.get(i)->get_day_of_year(), 213 + 7 * i) << i;
        EXPECT_EQ(days.get(i)->length, 1) << i;
    }

    const struct
    {
        int32_t first;
        int32_t second;
    } whole_cases[] = {{11, 11}, {3, 4}};
    // Eleven dates each are equal in number but too many to list singly, and three and four do not
    // pair off. Both cases give one entry for the whole stage.
    for (const auto &c : whole_cases) {
        COMP_SCHEDULE_DATE_LIST whole;
        settings_with(c.first, c.second)->list_schedule_entries(whole, world.comp, nullptr, false);
        ASSERT_EQ(whole.get_count(), 1) << c.first;
        EXPECT_EQ(whole.get(0)->get_day_of_year(), 213) << c.first;
        // Days from 213 to the last date of either group, the second term including group 1's day
        // of delay. For 11 and 11 this is max(70, 71) = 71, for 3 and 4 it is max(14, 22) = 22.
        const int32_t last = std::max(7 * (c.first - 1), 1 + 7 * (c.second - 1));
        EXPECT_EQ(whole.get(0)->length, last) << c.first;
    }
}

TEST(GroupStage, MergingAnEntryStretchesItEitherWay)
{
    COMP_SCHEDULE_DATE entry(QV_SHORT_DATE(100, 2003));
    entry.length = 2;
    COMP_SCHEDULE_DATE later(QV_SHORT_DATE(105, 2003));
    later.length = 1;
    entry.merge(later);
    EXPECT_EQ(entry.get_day_of_year(), 100);
    // Day 100 with length 2 ends on day 102, day 105 with length 1 on day 106, and 106 - 100 = 6.
    EXPECT_EQ(entry.length, 6);
    COMP_SCHEDULE_DATE earlier(QV_SHORT_DATE(360, 2002));
    earlier.length = 0;
    entry.merge(earlier);
    EXPECT_EQ(entry.get_year(), 2002);
    EXPECT_EQ(entry.get_day_of_year(), 360);
    // The start moves back 105 days, 5 to the end of 2002 and 100 into 2003. The end stays on day
    // 106, so the length grows by the same amount.
    EXPECT_EQ(entry.length, 6 + 105);
    // An entry inside keeps the span.
    COMP_SCHEDULE_DATE inside(QV_SHORT_DATE(1, 2003));
    entry.merge(inside);
    EXPECT_EQ(entry.length, 6 + 105);
}

TEST(GroupStage, AStageMidSeasonSavesAndLoadsEqual)
{
    GROUP_WORLD world(6, 2);
    GROUP_STAGE *stage = world.make_stage(draw_kinds::list_order, {3, 3}, {1, 1, 2, 2, 3, 3});
    stage->get_group_settings()->set_sub_league(0, 1, 2);
    stage->get_group_settings()->set_extra_fate_places(1, 255, 0, 3, 1);
    world.add(stage);
    book(*stage, make_result(world.teams[0], world.teams[1], 2, 1));
    BYTE_STREAM out;
    ASSERT_TRUE(stage->save(out));

    GROUP_STAGE loaded;
    // The competition is set by hand before loading, and load has to leave it in place.
    loaded.set_comp(world.comp);
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(loaded.load(in));
    EXPECT_TRUE(in.at_end());
    ASSERT_EQ(loaded.get_group_count(), 2);
    EXPECT_EQ(loaded.get_team_count(), 6);
    EXPECT_EQ(loaded.get_team_entry(5)->pot, 3);
    EXPECT_EQ(loaded.get_group(0)->get_parent_stage(), &loaded);
    EXPECT_EQ(loaded.get_group(0)->find_table_row(world.teams[0])->overall.points, 3);
    EXPECT_EQ(loaded.get_group_settings()->get_sub_league()->position, 1);
    EXPECT_EQ(loaded.get_group_settings()->get_extra_places()->group_size, 3);
    EXPECT_EQ(loaded.get_comp(), world.comp);
    BYTE_STREAM again;
    ASSERT_TRUE(loaded.save(again));
    // Comparing a second save byte for byte also covers streamed values that have no check of
    // their own above.
    EXPECT_EQ(again.bytes, out.bytes);

    for (size_t cut = 0; cut < out.bytes.size(); cut += 7) {
        GROUP_STAGE partial;
        BYTE_STREAM short_in(1, std::vector<uint8_t>(out.bytes.begin(), out.bytes.begin() + cut));
        EXPECT_FALSE(partial.load(short_in)) << cut;
    }
}

TEST(GroupStage, ANegativeTeamCountFailsTheLoad)
{
    // No settings, then a team count of -1.
    BYTE_STREAM in(1, {0x00, 0xFF, 0xFF});
    GROUP_STAGE stage;
    // Two bytes of 0xFF are -1 as a signed 16-bit count. It has to fail the load and not pass for
    // an empty team list.
    EXPECT_FALSE(stage.load(in));
}

TEST(GroupStage, AProxyAnswersTheGroupsOfTheStageItShows)
{
    GROUP_WORLD world(4, 1);
    GROUP_STAGE *stage = world.add(world.make_stage(draw_kinds::list_order, {2, 2}));
    auto *showing = new TEST_COMP(101);
    world.database.get_table(table_ids::competitions)->add_record(showing);
    ASSERT_TRUE(showing->add_virtual_stage(stage, -1));
    auto *proxy = dynamic_cast<VIRTUAL_GROUP_STAGE *>(showing->get_stage(0));
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->get_stage_type(), stage_types::proxy_group);
    EXPECT_EQ(proxy->get_group_count(), 2);
    EXPECT_EQ(proxy->get_group(1), stage->get_group(1));
    EXPECT_EQ(stage->get_linked_comps().get(0), showing);

    BYTE_STREAM out;
    ASSERT_TRUE(proxy->save(out));
    VIRTUAL_GROUP_STAGE loaded;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(loaded.load(in));
    EXPECT_EQ(loaded.get_group_count(), 2);
    // The loaded proxy was given no stage and still ends at the same object, so the stream refers
    // to the source and does not copy its groups.
    EXPECT_EQ(loaded.get_source_stage(), stage);
    // Finished after the load, the source still shows through the proxy, whose state therefore
    // follows the source and is not a stored copy.
    stage->set_finished(1);
    EXPECT_EQ(loaded.get_state(false), 2);
}
