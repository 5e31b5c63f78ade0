/*
 * Checks Belgium's competition rules against a small world built in memory. The fixture fills a
 * database with a continent, a nation and stage names, and its helpers then add competitions,
 * clubs and past winners. Some tests only ask a competition for the settings of a stage and
 * compare the numbers. Others create the first stages, write final tables by hand and report
 * stages as finished, then look at which play-off stages appeared and who is in them. Order
 * matters in those: competitions are held first, clubs join their divisions next, stages are
 * created from them, and the tables are filled before the finish is reported.
 */
#include "calendar_dates.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/group_stage.h"
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/division_min_counts.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "rules/association_recipes.h"
#include "rules/bel_cups.h"
#include "rules/bel_leagues.h"
#include "rules/bel_rule_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Belgium, its stage names and whichever of its competitions a test makes, all held by
// the world as the game holds them.
class BelgiumRules : public testing::Test
{
protected:
    // The database comes first because everything else is added to its tables. The current date, 1
    // June 2002, lies before the earliest dates the tests look for: the cup draw on 19 June and
    // the first league match on 10 August.
    void SetUp() override
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        belgium = new NATION;
        belgium->set_unique_id(bel_ids::nation);
        belgium->three_letter_code = RAW_STRING("BEL");
        belgium->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(belgium);
        // The stage names all share one text, since the tests look at ids, numbers and clubs and
        // never at a round's name.
        for (const int32_t id : {6, 7, 8, 9, 10, 11, 12, 17, 18, 20, 21, 108, 111, 117, 137})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        QV_DATE now;
        now.assign_short_date(day(1, 6, 2002));
        database->set_current_date(now);
    }

    void TearDown() override
    {
        // Registrations are made through a static call rather than on the database, so resetting
        // the database would not be the step that drops them. They are released after each test so
        // that the rule table registered by the binding test does not carry over into the next.
        DYNLIB::release_registrations();
        database.reset();
    }

    // Kept in id order, as a loaded world keeps them, for the look-ups by id.
    void hold(COMP *comp)
    {
        comp->set_nation(belgium);
        DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
        comps->add_record(comp);
        comps->sort(DATABASE_RECORD::compare_unique_ids, true);
    }

    // A plain record for each id the test does not make for real.
    void hold_plain(std::initializer_list<int32_t> ids)
    {
        for (const int32_t id : ids) {
            auto *record = new COMP;
            // The id has to be set before hold, which sorts the table by it.
            record->set_unique_id(id);
            hold(record);
        }
    }

    // Makes a competition of the real class and enters it in the world. The id is not set here, so
    // it comes from the class's own constructor. A parent's children are held as records of their
    // own, which is why comp(6600089) finds a fourth division group once BEL_FOURTH is made. The
    // default season 2002 is the one that starts in August 2002 and ends in May 2003.
    template <class T> T *make(uint16_t season = 2002)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        hold(comp);
        if (auto *parent = dynamic_cast<PARENT_COMP *>(comp))
            for (int32_t i = 0; i < parent->get_children().get_count(); ++i) {
                parent->get_children().get(i)->set_season_year_value(season);
                hold(parent->get_children().get(i));
            }
        return comp;
    }

    // Searches the table anew at each call. Callers use the result without a check, so the
    // competition must already be held, by make or hold_plain, before its id is asked for here.
    COMP *comp(int32_t id) { return dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(id)); }

    // Adds a club with one first team, tied both ways: the team is given its division, and the
    // club lists the team. Club and team draw ids from one counter, so the first club is 10001,
    // its team 10002 and the next club 10003. Ids thus rise in the order of adding, which leaves
    // both tables in id order without the sort that hold needs.
    TEAM *add_club(COMP *division, int16_t reputation = 100, COMP *last_division = nullptr)
    {
        auto *club = new CLUB;
        club->set_nation(belgium);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(++next_id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(++next_id);
        team->set_division(division);
        team->set_last_division(last_division);
        team->set_reputation(reputation);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    // Reputation climbs by one per club, so a batch of 18 gets 100 to 117 and no two clubs of a
    // batch are level on it.
    std::vector<TEAM *> add_clubs(COMP *division, int32_t count)
    {
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < count; ++i)
            teams.push_back(add_club(division, static_cast<int16_t>(100 + i)));
        return teams;
    }

    // Either team may be null, for a competition with no known winner. Each call adds a new
    // history and points the competition at it, so a second call for the same id replaces what the
    // competition answers, even though the earlier record stays in the table.
    void record(int32_t comp_id, TEAM *winner, TEAM *runner_up)
    {
        auto *history = new COMP_HISTORY;
        history->comp = comp(comp_id);
        history->teams[COMP_HISTORY::winner] = winner;
        history->teams[COMP_HISTORY::runner_up] = runner_up;
        database->get_table(table_ids::competition_histories)->add_record(history);
        comp(comp_id)->set_history(history);
    }

    // Held as an optional so that SetUp and TearDown decide when the world begins and ends.
    std::optional<DATABASE> database;
    // Plain pointers to records added to the database's tables; they are of no use once TearDown
    // has reset it.
    CONTINENT *europe = nullptr;
    NATION *belgium = nullptr;
    // The last id handed out. The test framework builds a new fixture for each test, so the count
    // starts again at 10000 every time.
    int32_t next_id = 10000;
};

// Gives the caller ownership of the settings a competition creates for a stage. The result is null
// when there are none or when they are of another kind than T, so the callers' null checks also
// test the kind. The count goes both ways: most tests pass -1 and read back the number of teams,
// while the third division test passes in a group's size.
template <class T> std::unique_ptr<T> settings_of(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(comp.create_stage_settings(stage, count)));
}

// Reduces a date to the single number of its short form, so that two dates can be compared, and
// printed on failure, as integers.
uint32_t day_value(const QV_DATE &date)
{
    return QV_SHORT_DATE(date).get_value();
}

// The table ends in list order, the first team top.
void finish_table(LEAGUE_STAGE &table)
{
    // The teams are listed before any row is changed and each row is then found by its team, so a
    // rank comes from this list and not from where a row stands later. With 18 teams everyone has
    // played 34 matches; the first gets 18 wins and 54 points, the last 1 win and 3 points. No two
    // teams are level, so tie rules never decide the order. Fates are left alone, and tests that
    // need them set them afterwards.
    const int32_t count = table.get_team_count();
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < count; ++i)
        teams.push_back(table.get_row(i)->team);
    const int16_t played = static_cast<int16_t>((count - 1) * 2);
    for (int32_t i = 0; i < count; ++i) {
        LEAGUE_TEAM *row = table.find_table_row(teams[i]);
        row->overall.played = played;
        row->overall.results = played;
        row->overall.won = static_cast<int16_t>(count - i);
        row->overall.points = static_cast<int16_t>(3 * (count - i));
    }
}

// Copies a stage's teams in the stage's own order, which the tests depend on when they check who
// stands at a given index.
std::vector<TEAM *> teams_of(STAGE &stage)
{
    ARRAY<TEAM *, int16_t> list;
    stage.get_teams(list);
    std::vector<TEAM *> out;
    for (int32_t i = 0; i < list.get_count(); ++i)
        out.push_back(list.get(i));
    return out;
}

// Meant for competitions whose stage 0 is a league table, such as the second division or a third
// division group. For the third division itself stage 0 is the relegation cup, and the cast would
// give null.
LEAGUE_STAGE *table_of(ACTUAL_COMP &comp)
{
    return dynamic_cast<LEAGUE_STAGE *>(comp.get_stage(0));
}

} // namespace

TEST_F(BelgiumRules, BindingGivesBelgiumsSettingsAndRuleSets)
{
    // The table must be registered before the group binds, since binding looks for Belgium's
    // functions among the registered ones.
    DYNLIB::register_table(bel_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, belgium, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 180);
    EXPECT_EQ(settings->lead_in_days, 42);
    ASSERT_EQ(settings->get_league_level_count(), 3);
    EXPECT_EQ(settings->default_depth, 2);
    EXPECT_EQ(settings->depth, 2);
    EXPECT_EQ(settings->weekday_kick_off, 2000);
    EXPECT_EQ(settings->saturday_kick_off, 2000);
    EXPECT_EQ(settings->sunday_kick_off, 1500);
    EXPECT_EQ(settings->get_reserve_leagues().definitions.get_count(), 5);

    // France's discipline body.
    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_scheme(), 2);
    EXPECT_EQ(discipline->get_first_dismissal_option(), 1);

    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 2);
    // The two fixture rule sets differ in their squad demands. The first asks for at least two
    // players under 21. The second has no list, so null is the expected answer there. Both use
    // squad numbers.
    const SQUAD_SELECTION_RULES *young = settings->get_fixture_rules(0)->get_rule_list();
    ASSERT_NE(young, nullptr);
    ASSERT_EQ(young->get_count(), 1);
    EXPECT_EQ(young->get_rule(0)->kind, squad_rule_kinds::under_21);
    EXPECT_EQ(young->get_rule(0)->direction, SQUAD_SELECTION_RULE::at_least);
    EXPECT_EQ(young->get_rule(0)->limit, 2);
    EXPECT_EQ(settings->get_fixture_rules(1)->get_rule_list(), nullptr);
    for (int32_t set = 0; set < 2; ++set)
        EXPECT_TRUE(settings->get_fixture_rules(set)->uses_squad_numbers()) << set;
}

TEST_F(BelgiumRules, SixCompetitionsAtAnySizeAndTheDivisionLimits)
{
    // The same six competitions, in the same order and with the same children, must come out for
    // each of the four sizes.
    for (const uint8_t size : {0, 1, 2, 3}) {
        RULE_GROUP group(rule_group_kinds::nation, belgium, europe);
        bel_setup_comps(&group, size);
        std::vector<int32_t> ids;
        std::vector<std::vector<int32_t>> children;
        for (int32_t i = 0; i < group.get_comps().get_count(); ++i) {
            ACTUAL_COMP *made = group.get_comps().get(i);
            ids.push_back(made->get_unique_id());
            // These competitions never enter the database, so the test deletes them itself.
            // Children go first, while the parent's list of them can still be read. Each parent
            // adds one inner list, which is why the expected value has two: one for the third
            // division's groups and one for the fourth's.
            if (auto *parent = dynamic_cast<PARENT_COMP *>(made)) {
                children.emplace_back();
                for (int32_t c = 0; c < parent->get_children().get_count(); ++c) {
                    children.back().push_back(parent->get_children().get(c)->get_unique_id());
                    delete parent->get_children().get(c);
                }
            }
            delete made;
        }
        // The list still points at the deleted competitions, so it is emptied before the group
        // goes out of scope at the end of the pass.
        group.get_comps().clear(false, true);
        EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 8154824, 146961, 1301404, 1301403})) << int(size);
        EXPECT_EQ(children, (std::vector<std::vector<int32_t>>{{3, 4}, {6600088, 6600089, 6600090, 6600091}}));
    }

    hold_plain({1, 2, 3, 4, 6600088, 6600089, 6600090, 6600091});
    // The counts are taken from the database first and the limits written into them afterwards. No
    // clubs have been added, so the limits checked below cannot stem from how many teams a
    // division happens to have.
    DIVISION_MIN_COUNTS counts;
    counts.count_division_teams(*database);
    bel_get_minimum_division_teams(2, &counts);
    const struct
    {
        int32_t id;
        int16_t minimum, maximum;
    } limits[] = {{1, 18, 18}, {2, 18, 18}, {3, 15, 16}, {4, 15, 16}, {6600088, 16, -1}, {6600091, 16, -1}};
    for (const auto &limit : limits) {
        // Entries are found by the record's position in the competitions table, not by its id. The
        // position is read after all the records are held, because each hold sorts the table
        // again.
        const DIVISION_MIN_COUNT &entry = counts.by_comp.get(comp(limit.id)->get_index());
        EXPECT_EQ(entry.minimum, limit.minimum) << limit.id;
        // A negative maximum of any size is treated as -1, so for the fourth division groups only
        // the sign counts. The other limits must match exactly.
        EXPECT_EQ(entry.maximum < 0 ? -1 : entry.maximum, limit.maximum) << limit.id;
    }
}

TEST_F(BelgiumRules, FirstDivisionPlaysTheSeasonAndPaysByPlace)
{
    hold_plain({2});
    BEL_FIRST *first = make<BEL_FIRST>();
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*first, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 18);
    ASSERT_EQ(settings->get_tie_rules().get_count(), 1);
    EXPECT_EQ(settings->get_tie_rules().get(0), tie_rules::matches_won);
    EXPECT_EQ(settings->relegation_places, 2);
    EXPECT_EQ(settings->substitution_rule, 0);
    EXPECT_EQ(settings->tv_final_dates_left_out, 2);
    EXPECT_EQ(settings->get_tv_dates().get_count(), 3);
    ASSERT_NE(settings->get_playoff_config(), nullptr);
    const uint8_t *playoff = settings->get_playoff_config()->bytes;
    // Title, continental places and the last safe place, level on points and wins.
    EXPECT_EQ(std::vector<uint8_t>(playoff, playoff + 5), (std::vector<uint8_t>{1, 0, 1, 1, 1}));
    EXPECT_EQ(playoff[7], 1);
    // Eighteen clubs meeting twice need 2 x 17 = 34 dates. They are sorted first so that index 0
    // is the opening day and index 33 the last, whatever order the settings list them in.
    LEAGUE_DATE_ARRAY &dates = settings->get_match_dates();
    ASSERT_EQ(dates.get_count(), 34);
    dates.sort_by_date();
    EXPECT_EQ(day_value(dates.get(0)->date), day(10, 8, 2002).get_value());
    EXPECT_EQ(day_value(dates.get(33)->date), day(25, 5, 2003).get_value());
    EXPECT_EQ(first->create_stage_settings(1, count), nullptr);

    EXPECT_EQ(first->get_tv_money(nullptr), 250000);
    // Places count from zero: 0 is the champion and 17 the last of 18. Place 18 is just past the
    // table and 255 far beyond it, and both must pay nothing.
    const struct
    {
        uint8_t place;
        int32_t money;
    } merit[] = {{0, 550000}, {1, 500000}, {4, 375000}, {16, 65000}, {17, 50000}, {18, 0}, {255, 0}};
    for (const auto &entry : merit)
        EXPECT_EQ(first->get_merit_money(entry.place, 18), entry.money) << int(entry.place);
}

TEST_F(BelgiumRules, SecondDivisionStagesPeriodTablesAndPlayOffs)
{
    hold_plain({1});
    BEL_SECOND *second = make<BEL_SECOND>();
    make<BEL_THIRD>();
    make<BEL_FOURTH>();
    int16_t count = -1;
    auto table = settings_of<LEAGUE_SETTINGS>(*second, 0, count);
    ASSERT_NE(table, nullptr);
    // Read together for 18 clubs: the first goes up, the next four reach the play-off league, the
    // sixteenth enters the play-off cup and the last two go down.
    EXPECT_EQ(table->promotion_places, 1);
    EXPECT_EQ(table->upper_playoff_places, 4);
    EXPECT_EQ(table->lower_playoff_places, 1);
    EXPECT_EQ(table->relegation_places, 2);
    // Index 1 is the stage of period tables checked next, so the main table is linked to them.
    EXPECT_EQ(table->linked_stage_mode, 2);
    EXPECT_EQ(table->linked_stage_index, 1);

    count = -1;
    auto periods = settings_of<GROUP_SETTINGS>(*second, 1, count);
    ASSERT_NE(periods, nullptr);
    EXPECT_EQ(periods->draw_kind, draw_kinds::every_group);
    ASSERT_EQ(periods->get_group_settings_count(), 3);
    // The three periods split the season between them: 10 + 12 + 12 = 34 matches, the full
    // programme of an 18-club division. Each period has a single action, aimed at the division
    // itself, which is how winning a period shows up in the main table.
    const uint8_t matches[] = {10, 12, 12};
    for (int32_t g = 0; g < 3; ++g) {
        const LEAGUE_SETTINGS *group = periods->get_group_settings(g);
        EXPECT_EQ(group->matches_per_team, matches[g]) << g;
        EXPECT_EQ(group->fixtures_at_setup, 0);
        ASSERT_EQ(group->get_fate_actions().get_count(), 1);
        const auto *mark = dynamic_cast<const LEAGUE_FATE_ACTION_SET_LEAGUE_FATE *>(group->get_fate_actions().get(0));
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->fate_code, 2);
        EXPECT_EQ(mark->new_fate, 2);
        EXPECT_EQ(mark->target, second);
    }

    // The play-off league: Sundays and Thursdays from 11 May.
    count = -1;
    auto league = settings_of<LEAGUE_SETTINGS>(*second, 2, count);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(league->fixture_kind, 4);
    LEAGUE_DATE_ARRAY &dates = league->get_match_dates();
    // Four clubs meeting twice need 2 x 3 = 6 match days. A fifth club would have no dates to play
    // on, which is why the entry to this league is cut to four.
    ASSERT_EQ(dates.get_count(), 6);
    dates.sort_by_date();
    const int32_t days[] = {11, 15, 18, 22, 25, 29};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(day_value(dates.get(i)->date), day(days[i], 5, 2003).get_value()) << i;

    count = -1;
    auto cup = settings_of<CUP_SETTINGS>(*second, 3, count);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(count, 7);
    ASSERT_EQ(cup->get_rounds().get_count(), 3);
    // Six clubs start and leave three winners; one more joins to make four, which gives two ties
    // and then a final. That accounts for the count of seven above.
    const int16_t entering[] = {6, 1, 0};
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(cup->get_round(i)->new_entrants, entering[i]) << i;
    EXPECT_EQ(cup->get_round(2)->venue_code, 3);
    EXPECT_EQ(cup->get_fate_actions().get_count(), 8);
    // A side that goes out without a place keeps the cup from ever finishing.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_NE(cup->get_round(i)->get_place_codes(cup_sides::loser).current, 255) << i;
    EXPECT_EQ(cup->get_round(2)->get_place_codes(cup_sides::winner).current, 0);
    EXPECT_EQ(cup->get_round(2)->get_place_codes(cup_sides::loser).current, 1);
}

TEST_F(BelgiumRules, PlayOffsAreBuiltOnceEveryTableTheyNeedHasFinished)
{
    hold_plain({1});
    BEL_SECOND *second = make<BEL_SECOND>();
    BEL_THIRD *third = make<BEL_THIRD>();
    make<BEL_FOURTH>();
    add_clubs(second, 18);
    auto *group_a = dynamic_cast<BEL_THIRD_REGION *>(third->get_children().get(0));
    auto *group_b = dynamic_cast<BEL_THIRD_REGION *>(third->get_children().get(1));
    add_clubs(group_a, 16);
    add_clubs(group_b, 15);
    add_clubs(comp(6600089), 20);
    // The casts give the braced list a single element type; the loop could not deduce one from
    // three different pointer classes.
    for (ACTUAL_COMP *league : {static_cast<ACTUAL_COMP *>(second), static_cast<ACTUAL_COMP *>(group_a),
                                static_cast<ACTUAL_COMP *>(group_b)}) {
        league->create_first_stages(true);
        ASSERT_EQ(league->get_stage_list_count(), 2);
    }

    // The second division finishes first: its play-off league at once, its cup waits.
    finish_table(*table_of(*second));
    second->on_stage_finished(second->get_stage(0));
    ASSERT_EQ(second->get_stage_list_count(), 3);
    const std::vector<TEAM *> league_teams = teams_of(*second->get_stage(2));
    EXPECT_EQ(league_teams.size(), 4u);
    // Reporting the same finish again must not build a second play-off league.
    second->on_stage_finished(second->get_stage(0));
    EXPECT_EQ(second->get_stage_list_count(), 3);

    // One group alone builds nothing.
    finish_table(*table_of(*group_a));
    group_a->on_stage_finished(group_a->get_stage(0));
    EXPECT_EQ(second->get_stage_list_count(), 3);
    EXPECT_EQ(third->get_stage_list_count(), 0);

    finish_table(*table_of(*group_b));
    group_b->on_stage_finished(group_b->get_stage(0));
    ASSERT_EQ(second->get_stage_list_count(), 4);
    // Three period places from each group, then the second division's sixteenth.
    const std::vector<TEAM *> cup_teams = teams_of(*second->get_stage(3));
    ASSERT_EQ(cup_teams.size(), 7u);
    EXPECT_EQ(cup_teams[0]->get_division(), group_a);
    EXPECT_EQ(cup_teams[3]->get_division(), group_b);
    EXPECT_EQ(cup_teams[6], table_of(*second)->get_row(15)->team);

    // The relegation cup: twelve of the fourth division, each group's fourteenth; 31 clubs
    // take five up directly.
    ASSERT_EQ(third->get_stage_list_count(), 1);
    const std::vector<TEAM *> relegation = teams_of(*third->get_stage(0));
    ASSERT_EQ(relegation.size(), 14u);
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(relegation[i]->get_division(), comp(6600089)) << i;
    // Rows count from zero, so row 13 is the fourteenth place. Twelve clubs and these two make the
    // fourteen entrants.
    EXPECT_EQ(relegation[12], table_of(*group_a)->get_row(13)->team);
    EXPECT_EQ(relegation[13], table_of(*group_b)->get_row(13)->team);
    EXPECT_EQ(third->get_extra_team_list().get_count(), 5);
    // Each group shows both cups.
    EXPECT_EQ(group_a->get_stage_list_count(), 4);

    // Late or repeated reports change nothing. In particular the list of clubs coming up stays at
    // five instead of growing with every call.
    third->child_stage_finished(group_b);
    second->on_stage_finished(second->get_stage(0));
    EXPECT_EQ(third->get_stage_list_count(), 1);
    EXPECT_EQ(third->get_extra_team_list().get_count(), 5);
    EXPECT_EQ(second->get_stage_list_count(), 4);
}

// Period winners below the play-off places send a fifth club to the second division's
// play-off league, whose dates hold four: it takes four, the period winners first.
TEST_F(BelgiumRules, PromotionLeagueTakesFourWithThePeriodWinnersFirst)
{
    hold_plain({1});
    BEL_SECOND *second = make<BEL_SECOND>();
    make<BEL_THIRD>();
    make<BEL_FOURTH>();
    add_clubs(second, 18);
    second->create_first_stages(true);
    ASSERT_EQ(second->get_stage_list_count(), 2);
    finish_table(*table_of(*second));
    LEAGUE_STAGE *table = table_of(*second);
    TEAM *rows[9];
    for (int32_t r = 0; r < 9; ++r)
        rows[r] = table->get_row(r)->team;
    auto *periods = dynamic_cast<GROUP_STAGE *>(second->get_stage(1));
    ASSERT_NE(periods, nullptr);
    ASSERT_EQ(periods->get_group_count(), 3);
    // The periods go to the champion, the ninth and the runner-up, in that order. The champion is
    // promoted directly, so that win gives no entry to the play-off league and two period winners
    // are left to place.
    const TEAM *winners[] = {rows[0], rows[8], rows[1]};
    for (int32_t p = 0; p < 3; ++p) {
        LEAGUE_STAGE *period = periods->get_group(p);
        ASSERT_NE(period, nullptr);
        for (int32_t r = 0; r < period->get_team_count(); ++r) {
            LEAGUE_TEAM *row = period->get_row(r);
            // Each period gets one clear leader, 30 points against 10 for everyone else, so its
            // winner does not hang on a tie rule.
            row->overall.played = 10;
            row->overall.points = static_cast<int16_t>(row->team == winners[p] ? 30 : 10);
        }
    }
    // The fates are set by hand: places two to five, and the ninth for its period. That makes five
    // clubs marked for four places.
    for (const int32_t r : {1, 2, 3, 4, 8})
        table->get_row(r)->fate = row_fates::upper_playoff;
    second->on_stage_finished(second->get_stage(0));
    ASSERT_GE(second->get_stage_list_count(), 3);
    const std::vector<TEAM *> league_teams = teams_of(*second->get_stage(2));
    // Period winners come first, in the order of the main table and not of the periods: the second
    // before the ninth, although the ninth won the earlier period. The third and fourth fill the
    // remaining places, and the fifth is left out.
    const std::vector<TEAM *> expected = {rows[1], rows[8], rows[2], rows[3]};
    EXPECT_EQ(league_teams, expected);
}

// A group's table sends its period winners and its play-off places on, which are four
// clubs when its champion won a period and its seventh another: the cup has room for three
// of each group and would never end with a club too many, holding the roll for ever.
TEST_F(BelgiumRules, PromotionCupTakesThreeOfEachGroupWithThePeriodWinnersFirst)
{
    hold_plain({1});
    BEL_SECOND *second = make<BEL_SECOND>();
    BEL_THIRD *third = make<BEL_THIRD>();
    make<BEL_FOURTH>();
    add_clubs(second, 18);
    auto *group_a = dynamic_cast<BEL_THIRD_REGION *>(third->get_children().get(0));
    auto *group_b = dynamic_cast<BEL_THIRD_REGION *>(third->get_children().get(1));
    add_clubs(group_a, 16);
    add_clubs(group_b, 16);
    add_clubs(comp(6600089), 20);
    for (ACTUAL_COMP *league : {static_cast<ACTUAL_COMP *>(second), static_cast<ACTUAL_COMP *>(group_a),
                                static_cast<ACTUAL_COMP *>(group_b)}) {
        league->create_first_stages(true);
        ASSERT_EQ(league->get_stage_list_count(), 2);
    }
    finish_table(*table_of(*second));
    // Reported before the groups, so the second division's sixteenth is already settled when the
    // cup is built. The cup itself appears only after the second group's report below.
    second->on_stage_finished(second->get_stage(0));

    finish_table(*table_of(*group_a));
    LEAGUE_STAGE *table = table_of(*group_a);
    TEAM *champion = table->get_row(0)->team;
    TEAM *runner_up = table->get_row(1)->team;
    TEAM *third_placed = table->get_row(2)->team;
    TEAM *seventh = table->get_row(6)->team;
    // The periods' winners: the champion, the runner-up and the seventh.
    auto *periods = dynamic_cast<GROUP_STAGE *>(group_a->get_stage(1));
    ASSERT_NE(periods, nullptr);
    ASSERT_EQ(periods->get_group_count(), 3);
    const TEAM *winners[] = {champion, runner_up, seventh};
    for (int32_t p = 0; p < 3; ++p) {
        LEAGUE_STAGE *period = periods->get_group(p);
        ASSERT_NE(period, nullptr);
        for (int32_t r = 0; r < period->get_team_count(); ++r) {
            LEAGUE_TEAM *row = period->get_row(r);
            row->overall.played = 10;
            row->overall.points = static_cast<int16_t>(row->team == winners[p] ? 30 : 10);
        }
    }
    // The play-off places below the champion and the seventh's period are marked.
    for (const int32_t r : {1, 2, 3, 6})
        table->get_row(r)->fate = row_fates::upper_playoff;
    group_a->on_stage_finished(group_a->get_stage(0));
    finish_table(*table_of(*group_b));
    group_b->on_stage_finished(group_b->get_stage(0));

    ASSERT_EQ(second->get_stage_list_count(), 4);
    const std::vector<TEAM *> cup_teams = teams_of(*second->get_stage(3));
    ASSERT_EQ(cup_teams.size(), 7u);
    EXPECT_EQ(cup_teams[0], runner_up);
    EXPECT_EQ(cup_teams[1], seventh);
    EXPECT_EQ(cup_teams[2], third_placed);
    for (int32_t i = 3; i < 6; ++i)
        EXPECT_EQ(cup_teams[i]->get_division(), group_b) << i;
    EXPECT_EQ(cup_teams[6], table_of(*second)->get_row(15)->team);
}

TEST_F(BelgiumRules, ThirdDivisionGroupsRelegateByTheirSizeAndTakeTheirPlacesInTurn)
{
    hold_plain({2});
    BEL_THIRD *third = make<BEL_THIRD>();
    make<BEL_FOURTH>();
    auto *group = dynamic_cast<BEL_THIRD_REGION *>(third->get_children().get(0));
    // Here the count passed in is the group's size. Relegation places are whatever the group has
    // above 14: 16 gives 2, 15 gives 1, and 14 or fewer gives none, never a negative number.
    const struct
    {
        int16_t teams;
        uint8_t down;
    } sizes[] = {{16, 2}, {15, 1}, {14, 0}, {12, 0}};
    for (const auto &size : sizes) {
        int16_t count = size.teams;
        auto settings = settings_of<LEAGUE_SETTINGS>(*group, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->relegation_places, size.down) << size.teams;
    }
    int16_t count = -1;
    auto periods = settings_of<GROUP_SETTINGS>(*group, 1, count);
    ASSERT_NE(periods, nullptr);
    ASSERT_EQ(periods->get_group_settings_count(), 3);
    // The period winners are marked in the group's own table.
    const auto *mark =
        dynamic_cast<const LEAGUE_FATE_ACTION_SET_LEAGUE_FATE *>(periods->get_group_settings(2)->get_fate_actions().get(0));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->target, group);
    EXPECT_EQ(periods->get_group_settings(2)->matches_per_team, 10);

    add_clubs(group, 15);
    group->create_first_stages(true);
    // A group of 15 reports one club to gain, while the group of 16 below reports none.
    EXPECT_EQ(group->get_team_count_change(), 1);
    add_clubs(comp(6600088), 20);

    // The other group without its period tables: nothing is taken from the fourth
    // division, however often the groups report.
    auto *other = third->get_children().get(1);
    std::vector<TEAM *> others = add_clubs(other, 16);
    ARRAY<TEAM *, int16_t> list;
    for (TEAM *team : others)
        list.add(team);
    // Adding a table by hand, instead of calling create_first_stages, leaves this group with one
    // stage where it would otherwise have two. Both main tables are then finished, so the lack of
    // period tables is what holds everything back.
    auto *lone = new LEAGUE_STAGE(0, list, nullptr);
    ASSERT_TRUE(other->add_stage(lone, true));
    EXPECT_EQ(other->get_team_count_change(), 0);
    finish_table(*table_of(*group));
    finish_table(*lone);
    for (int32_t i = 0; i < 2; ++i) {
        third->child_stage_finished(other);
        EXPECT_EQ(third->get_stage_list_count(), 0);
        EXPECT_EQ(third->get_extra_team_list().get_count(), 0);
    }
}

TEST_F(BelgiumRules, CupFillsItsFirstRoundToSeventySixAndPlacesEachLevel)
{
    hold_plain({2});
    BEL_FIRST *first = make<BEL_FIRST>();
    BEL_SECOND *second = make<BEL_SECOND>();
    BEL_THIRD *third = make<BEL_THIRD>();
    make<BEL_FOURTH>();
    std::vector<TEAM *> top;
    // The first of these clubs played in the second division last season. The cup places it with
    // that level although it now belongs to the first, which is why level 1 ends up with 17 clubs
    // and not 18.
    for (int32_t i = 0; i < 18; ++i)
        top.push_back(add_club(first, 500, i == 0 ? static_cast<COMP *>(second) : first));
    add_clubs(second, 18);
    add_clubs(third->get_children().get(0), 16);
    add_clubs(third->get_children().get(1), 15);
    add_clubs(comp(6600090), 50);

    BEL_CUP *cup = make<BEL_CUP>();
    cup->create_first_stages(true);
    auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->get_entry_count(), 112);
    int32_t by_placement[5] = {};
    for (int32_t i = 0; i < 112; ++i) {
        const CUP_TEAM_ENTRY *entry = stage->get_entry(i);
        ++by_placement[entry->level];
        // Entries run in blocks: 31 third division clubs, then 45 of the fourth to reach 76, then
        // 18 of the second and 18 of the first, 112 in all. Only the promoted club breaks the
        // pattern in the last block.
        const int32_t expected = i < 31 ? 3 : i < 76 ? 4 : i < 94 ? 2 : entry->team == top[0] ? 2 : 1;
        EXPECT_EQ(entry->level, expected) << i;
    }
    EXPECT_EQ(by_placement[1], 17);

    // A third division of 76 or more takes no fourth-division club.
    add_clubs(third->get_children().get(0), 50);
    // The group now has 66 clubs and the other 15, so the third division alone has 81. This second
    // cup is never held in the world; the test owns it, and look-ups by id still lead to the first
    // one.
    auto full = std::make_unique<BEL_CUP>();
    full->set_season_year_value(2002);
    full->create_first_stages(true);
    auto *full_stage = dynamic_cast<CUP_STAGE *>(full->get_stage(0));
    ASSERT_NE(full_stage, nullptr);
    for (int32_t i = 0; i < full_stage->get_entry_count(); ++i)
        EXPECT_NE(full_stage->get_entry(i)->team->get_division(), comp(6600090)) << i;

    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(*cup, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 112);
    ASSERT_EQ(settings->get_rounds().get_count(), 8);
    // The numbers must halve down to a final: 76 leave 38, plus 18 make 56, then 28, then 14, plus
    // 18 make 32, then 16, 8, 4 and 2. The rounds of eight and of four clubs have two legs, the
    // final one.
    const int16_t entering[] = {76, 18, 0, 18, 0, 0, 0, 0};
    const uint16_t flags[] = {2, 2, 2, 2, 0, 0, 256, 256};
    const uint8_t legs[] = {1, 1, 1, 1, 1, 2, 2, 1};
    for (int32_t i = 0; i < 8; ++i) {
        const CUP_ROUND *round = settings->get_round(i);
        EXPECT_EQ(round->new_entrants, entering[i]) << i;
        EXPECT_EQ(round->draw_flags, flags[i]) << i;
        EXPECT_EQ(round->legs, legs[i]) << i;
        EXPECT_EQ(round->fixture_kind, i >= 5 ? 5 : 3) << i;
    }
    EXPECT_EQ(settings->get_round(0)->first_match_rules, 2);
    EXPECT_EQ(settings->get_round(5)->second_match_rules, 15);
    EXPECT_EQ(settings->get_round(7)->venue_code, 2);
    EXPECT_EQ(QV_SHORT_DATE(settings->get_round(0)->draw_date).get_value(), day(19, 6, 2002).get_value());
}

TEST_F(BelgiumRules, SuperCupPlaysTheChampionAndTheHolderOrTheRunnerUp)
{
    hold_plain({1, 1301404});
    TEAM *a = add_club(comp(1));
    TEAM *b = add_club(comp(1));
    TEAM *c = add_club(comp(1));
    // When the champion also holds the cup, the runner-up steps in. A missing holder is not
    // replaced that way: the third case has a runner-up and still gives no match, just as the last
    // does without a champion.
    const struct
    {
        TEAM *champion, *runner_up, *holder;
        std::vector<TEAM *> expected;
    } cases[] = {
        {a, b, c, {a, c}},
        {a, b, a, {a, b}},
        {a, b, nullptr, {}},
        {nullptr, b, c, {}},
    };
    for (const auto &entry : cases) {
        record(1, entry.champion, entry.runner_up);
        record(1301404, entry.holder, nullptr);
        auto cup = std::make_unique<BEL_SUPER_CUP>();
        cup->set_season_year_value(2002);
        cup->create_first_stages(true);
        // With no match to play there is no stage, yet the competition must still count as
        // complete.
        if (entry.expected.empty()) {
            EXPECT_EQ(cup->get_stage_list_count(), 0);
            EXPECT_EQ(cup->is_complete_flag(), 1);
            continue;
        }
        ASSERT_EQ(cup->get_stage_list_count(), 1);
        EXPECT_EQ(teams_of(*cup->get_stage(0)), entry.expected);
    }
    // One report for each of the two cases without a pair, counted together after the loop.
    EXPECT_EQ(count_captured_reports("no two clubs"), 2);

    // The settings need neither a season nor a stage, so a bare cup is enough to read them.
    BEL_SUPER_CUP cup;
    int16_t count = -1;
    auto settings = settings_of<CUP_SETTINGS>(cup, 0, count);
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    EXPECT_EQ(settings->get_round(0)->first_match_rules, 2);
    EXPECT_EQ(settings->get_round(0)->substitution_rule, 9);
}
