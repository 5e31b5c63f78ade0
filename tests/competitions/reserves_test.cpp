/*
 * Checks how reserve leagues are counted, bounded, dated, built, saved, loaded and carried into a
 * next season. The plain tests call one function or one league directly, while the fixture tests
 * work on the shared database and manager of a small world. Those that need clubs add them first,
 * then start_with shapes the settings and runs the manager's setup steps. Results are read back
 * from the leagues listed in the settings, the division each squad names and the rows of a
 * league's stage, which have to agree. Calling setup_rule_group again on the same group stands for
 * the next season.
 */
#include "season_world.h"

#include "competitions/fixture.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/reserve_comps.h"
#include "competitions/reserve_league_info.h"
#include "competitions/reserves.h"
#include "foundation/folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// A league whose settings play two dates of August 2002: Saturday the 10th and Tuesday the 13th.
class SENIOR_COMP : public TEST_COMP
{
public:
    explicit SENIOR_COMP(int32_t unique_id) : TEST_COMP(unique_id) {}
    STAGE_SETTINGS *create_stage_settings(int8_t stage_index, int16_t &team_count) override
    {
        auto *settings = new LEAGUE_SETTINGS;
        // The team_count argument is left as it came; the six stands in the settings alone, and
        // the mirroring test expects it back through its own count.
        settings->team_count = 6;
        settings->meetings = 3;
        for (const int32_t day : {10, 13}) {
            QV_DATE date;
            // Months count from 0 here, so 7 is August.
            date.set_date_and_time(1500, day, 7, 2002, 0);
            settings->add_match_date(new LEAGUE_DATE(date, nullptr, 1, -1));
        }
        return settings;
    }
};

// A league whose season window the test reads.
class WINDOW_LEAGUE : public RESERVE_CHILD_COMP
{
public:
    // Built with no parent, as link_info is all the window test needs to fill the fields read
    // below.
    WINDOW_LEAGUE() : RESERVE_CHILD_COMP(900, nullptr, 0) {}
    std::vector<int32_t> window() const
    {
        return {window_start_month, window_start_year_offset, window_end_month, window_end_year_offset};
    }
    int32_t rules_index() const { return fixture_rules_index; }
};

// Holds the steps shared by the fixture tests. A test that needs squads calls add_clubs before
// start_with, because the squads and leagues are made during the start from the clubs then in the
// table.
class Reserves : public SEASON_FIXTURE
{
protected:
    // Clubs of the test association whose first teams play in the league of that id.
    void add_clubs(int32_t count, int32_t league_id, int16_t reputation)
    {
        DATABASE_TABLE *clubs = database->get_table(table_ids::clubs);
        DATABASE_TABLE *teams = database->get_table(table_ids::teams);
        // A league id that finds no COMP gives null here, and the teams would then be added with
        // no division.
        COMP *league =
            dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(league_id));
        for (int32_t i = 0; i < count; ++i) {
            auto *club = new CLUB;
            club->set_nation(nation[1]);
            club->short_name = RAW_STRING("Club");
            // The id comes from the record count before the add, so a second call carries on where
            // the first stopped and no id repeats while records are only added.
            club->set_unique_id(5000 + clubs->get_count());
            clubs->add_record(club);
            auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
            team->set_unique_id(6000 + teams->get_count());
            // Each club is one point below the one before: 18 clubs from 900 run down to 883.
            // Table order and reputation order are thus the same within a call.
            team->set_reputation(static_cast<int16_t>(reputation - i));
            team->set_division(league);
            teams->add_record(team);
            // The team is reachable both through the table and through its club, so both links
            // have to be made.
            club->get_teams().add(team);
        }
    }

    // The groups made and chosen, the settings shaped, the game started on 1 June 2002.
    template <class F> void start_with(F shape)
    {
        ASSERT_TRUE(manager->create_rule_groups(false));
        RULE_GROUP *first = nullptr;
        ASSERT_TRUE(manager->select_from_lists(RAW_STRING("TST"), RAW_STRING(""), first));
        first->get_settings()->depth = 1;
        // The settings are shaped after the group is chosen and before the competitions are set
        // up, since the leagues are built from what they say at that point.
        shape(*first->get_settings());
        ASSERT_TRUE(manager->setup_competitions(0));
        // Days count from 1: 151 days lie before 1 June in 2002, which makes it day 152.
        ASSERT_TRUE(manager->start_new_game(QV_SHORT_DATE(152, 2002)));
    }

    // Returned by reference, so a test that writes flags or parents changes the settings the next
    // setup, save or load works with.
    RESERVE_LEAGUE_SETTINGS &reserve() { return tst_group()->get_settings()->get_reserve_leagues(); }
    RESERVES &reserves() { return *manager->get_comp_manager()->get_reserves(); }

    // As a loaded world holds it: a plain record in the competition's place, which the
    // squads of its league name.
    void as_loaded_record(ACTUAL_COMP *comp)
    {
        auto *plain = new COMP;
        plain->copy_from(*comp);
        // The plain record takes over the id as well as the index, so a search by id finds it
        // where the competition was.
        plain->set_unique_id(comp->get_unique_id());
        const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
        // Squads are matched by pointer, so they are moved to the plain record while comp is still
        // at hand. Without this they would go on naming the old league object, and the load could
        // not be seen to bring them over to the new one.
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i)); team && team->get_division() == comp)
                team->set_division(plain);
        database->get_table(table_ids::competitions)->set_record(plain, comp->get_index(), true);
    }

    // Keeps table order, which the test of whole leagues relies on when it tells placed squads
    // from unplaced ones by their index.
    std::vector<TEAM *> squads_of_kind(int32_t kind) const
    {
        std::vector<TEAM *> out;
        const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
        for (int32_t i = 0; i < teams->get_count(); ++i)
            if (auto *team = dynamic_cast<TEAM *>(teams->get_record(i)); team && team->get_kind() == kind)
                out.push_back(team);
        return out;
    }

    // A set makes the comparison independent of row order, and a team entered twice counts once,
    // so the size is the number of different teams. A league whose stage 0 is absent or is no
    // LEAGUE_STAGE gives an empty set.
    static std::set<TEAM *> entrants(const ACTUAL_COMP *league)
    {
        std::set<TEAM *> out;
        const auto *stage = dynamic_cast<const LEAGUE_STAGE *>(league->get_stage(0));
        for (int32_t r = 0; stage && r < stage->get_team_count(); ++r)
            out.insert(stage->get_row(r)->team);
        return out;
    }
};

} // namespace

TEST(ReserveLeagues, LeagueCountsFollowTheWantedSizeOrTheMatches)
{
    // With a size above 0 the squads are divided into whole leagues: 30 by 13 gives 2. With -1 the
    // results agree with a home and away season: 22 matches are 2 * 11, a league of twelve, so 24
    // squads give 2 leagues and 36 give 3. Against 30 matches, twelve squads still get one league
    // and eleven get none, which marks the lower limit.
    const struct
    {
        int32_t teams, matches, size, leagues;
    } cases[] = {
        {30, 24, 13, 2}, {30, 24, 0, 0},  {40, 30, -1, 2}, {11, 30, -1, 0},
        {12, 30, -1, 1}, {24, 30, -2, 0}, {24, 22, -1, 2}, {36, 22, -1, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(compute_reserve_league_count(c.teams, c.matches, c.size), c.leagues)
            << c.teams << " " << c.matches << " " << c.size;
}

TEST(ReserveLeagues, RegionsCutTheLongerSideOfTheBox)
{
    ARRAY<RESERVE_CHILD_COMP *, int8_t> leagues;
    RESERVE_CHILD_COMP first(901, nullptr, 0);
    RESERVE_CHILD_COMP second(902, nullptr, 0);
    leagues.add(&first);
    leagues.add(&second);
    RESERVE_REGION_BOX box;
    // The two points span 20 on the first axis (10 to 30) and 10 on the second (50 to 60), so the
    // first is cut at 20. The first league takes the upper half, and both keep the second axis
    // whole.
    box.add(10, 50);
    box.add(30, 60);
    assign_reserve_regions(leagues, box);
    EXPECT_EQ(std::vector<float>({first.first_max, first.first_min, second.first_max, second.first_min}),
              std::vector<float>({30, 20, 20, 10}));
    EXPECT_EQ(second.second_max, 60);
    EXPECT_EQ(second.second_min, 50);

    // The third point stretches the second axis to 50 to 90, a span of 40 against 20, so the cut
    // moves there and falls at 70. The first axis must go back to its full range, which shows that
    // bounds of the earlier call do not linger.
    box.add(20, 90);
    assign_reserve_regions(leagues, box);
    EXPECT_EQ(std::vector<float>({first.second_max, first.second_min, second.second_max, second.second_min}),
              std::vector<float>({90, 70, 70, 50}));
    EXPECT_EQ(first.first_max, 30);

    // Without a box nothing bounds the leagues.
    assign_reserve_regions(leagues, RESERVE_REGION_BOX());
    EXPECT_EQ(first.second_max, CHILD_COMP::unset_bound);
    EXPECT_EQ(second.first_min, CHILD_COMP::unset_bound);
    // The leagues are locals declared after the array and so are destroyed before it; it is
    // emptied while they still live.
    leagues.clear(false, true);
}

TEST(ReserveLeagues, ADefinitionsDatesGiveTheLeaguesSeasonWindow)
{
    RESERVE_LEAGUE_INFO info;
    info.first_date[0] = 20;
    info.first_date[1] = 7;
    info.last_date[0] = 10;
    info.last_date[1] = 4;
    info.fixture_rules_index = 2;
    WINDOW_LEAGUE league;
    league.link_info(&info);
    // The start month is one below the 7 of first_date, while the end month is the 4 of last_date.
    // As 4 comes before 6 in the year, the end falls in the following year, offset 1. The days, 20
    // and 10, leave no trace in the window.
    EXPECT_EQ(league.window(), (std::vector<int32_t>{6, 0, 4, 1}));
    EXPECT_EQ(league.rules_index(), 2);
}

TEST_F(Reserves, AMirroringLeaguePlaysTheEveningBeforeTheSeniorSide)
{
    auto *senior = new SENIOR_COMP(200000);
    // The league finds its senior competition by comp_id, so the senior has to be in the table
    // before the settings are asked for.
    database->get_table(table_ids::competitions)->add_record(senior);
    RESERVE_LEAGUE_INFO info;
    info.kind = 3;
    info.comp_id = 200000;
    RESERVE_CHILD_COMP league(901, nullptr, 0);
    league.link_info(&info);
    // Starts at a value no league can have, so the 6 expected below must have been written by the
    // call.
    int16_t count = -1;
    // The caller owns the settings that create_stage_settings returns.
    std::unique_ptr<STAGE_SETTINGS> made(league.create_stage_settings(0, count));
    auto *settings = dynamic_cast<LEAGUE_SETTINGS *>(made.get());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(settings->meetings, 3);
    EXPECT_EQ(settings->flags, 1);
    EXPECT_EQ(settings->fixture_kind, 1);
    EXPECT_EQ(settings->get_tie_rules().get_count(), 2);
    ASSERT_EQ(settings->get_match_dates().get_count(), 2);
    const struct
    {
        // Each date moves back one day: Saturday the 10th becomes Friday the 9th, Tuesday the 13th
        // becomes Monday the 12th. Weekdays count from Sunday as 1, so Friday is 6 and Monday 2.
        int32_t day, weekday;
    } expected[] = {{9, 6}, {12, 2}};
    for (int32_t i = 0; i < 2; ++i) {
        const QV_DATE &date = settings->get_match_dates().get(i)->date;
        EXPECT_EQ(date.get_day_of_month(), expected[i].day) << i;
        EXPECT_EQ(date.get_day_of_week(), expected[i].weekday) << i;
        EXPECT_EQ(date.get_slot(), 57) << i;
    }

    // No settings from a senior competition that is not running, nor for one squad alone.
    senior->set_start_day(ACTUAL_COMP::switched_off);
    EXPECT_EQ(league.create_stage_settings(0, count), nullptr);
    // A definition of another kind replaces the mirroring one, so the null below comes from the
    // count of one and not from the senior being switched off.
    RESERVE_LEAGUE_INFO own;
    own.kind = 1;
    league.link_info(&own);
    count = 1;
    EXPECT_EQ(league.create_stage_settings(0, count), nullptr);
    EXPECT_EQ(league.create_stage_settings(1, count), nullptr);
}

TEST_F(Reserves, TheFlagsBuildTheKindsInTheirOrder)
{
    start_with([](RULE_GROUP_SETTINGS &) {});
    const struct
    {
        uint8_t flags;
        std::vector<int32_t> order;
    } cases[] = {{9, {0, 1}}, {33, {0, 3}}, {0x18, {2, 1}}};
    for (const auto &c : cases) {
        // The parents made before stay with the competition table.
        for (auto *&parent : reserve().parents)
            parent = nullptr;
        reserve().flags = c.flags;
        reserves().setup_rule_group(tst_group());
        std::vector<int32_t> built;
        for (int32_t index = 0; index < reserve_kinds::count; ++index)
            if (const RESERVE_PARENT_COMP *parent = reserve().parents[index]) {
                EXPECT_EQ(parent->get_reserve_kind(), index);
                EXPECT_EQ(parent->get_age_limit(), std::vector<int32_t>({100, 19, 21, 18})[index]);
                built.push_back(index);
            }
        ASSERT_EQ(built.size(), 2u) << int(c.flags);
        // Ids are used as the record of build order: the parent made earlier has the lower one.
        const int32_t first = reserve().parents[c.order[0]]->get_unique_id();
        EXPECT_LT(first, reserve().parents[c.order[1]]->get_unique_id()) << int(c.flags);
    }
}

TEST_F(Reserves, AOneLevelDefinitionGoesDownALevelToFillWholeLeagues)
{
    // The 28 squads fill two leagues of twelve. The 18 of the upper level are not enough for that,
    // so the first 6 of the level below join them and its last 4 stay without a division.
    add_clubs(18, 1000, 900);
    add_clubs(10, 1001, 500);
    RESERVE_LEAGUE_INFO *info = nullptr;
    start_with([&](RULE_GROUP_SETTINGS &settings) {
        settings.get_reserve_leagues().flags = 1;
        info = settings.add_reserve_league(0, 0, 22, 12, 0);
    });
    const std::vector<TEAM *> squads = squads_of_kind(1);
    ASSERT_EQ(squads.size(), 28u);
    int32_t placed = 0;
    for (size_t i = 0; i < squads.size(); ++i) {
        const bool expected = i < 24;
        EXPECT_EQ(squads[i]->get_division() != nullptr, expected) << i;
        placed += squads[i]->get_division() ? 1 : 0;
    }
    EXPECT_EQ(placed, 24);
    ASSERT_EQ(info->leagues.get_count(), 2);
    // The two sets add up to 24 only if no squad is entered twice within a league; with 24 squads
    // placed, the stages and the divisions tell the same story.
    EXPECT_EQ(entrants(info->leagues.get(0)).size() + entrants(info->leagues.get(1)).size(), 24u);
}

TEST_F(Reserves, ALeagueSizeOfNoTeamsBuildsNothingAndSaysWhichGroup)
{
    add_clubs(8, 1000, 900);
    RESERVE_LEAGUE_INFO *info = nullptr;
    start_with([&](RULE_GROUP_SETTINGS &settings) {
        settings.get_reserve_leagues().flags = 1;
        info = settings.add_reserve_league_range(0, 14, 0, 0, 0, 1);
    });
    EXPECT_EQ(info->leagues.get_count(), 0);
    // The setup itself still succeeds, as start_with asserts it; the refusal shows in the report,
    // made once, and in the empty league list.
    EXPECT_EQ(
        count_captured_reports("RESERVES::setup_reserve_kind() - A reserve league of 0 teams in rule group "),
        1);
}

TEST_F(Reserves, ANewGameSeasonAndSavedGameOfOneDefinition)
{
    // Ten squads in leagues of four make two leagues, with two squads left over.
    add_clubs(8, 1000, 900);
    add_clubs(2, 1001, 500);
    RESERVE_LEAGUE_INFO *info = nullptr;
    start_with([&](RULE_GROUP_SETTINGS &settings) {
        settings.get_reserve_leagues().flags = 1;
        info = settings.add_reserve_league(0, 0, 6, 4, 0);
        info->first_date[0] = 20;
        info->first_date[1] = 7;
        info->last_date[0] = 10;
        info->last_date[1] = 4;
    });
    // Every club has its reserve squad, every nation its two youth sides.
    const std::vector<TEAM *> squads = squads_of_kind(1);
    ASSERT_EQ(squads.size(), 10u);
    for (NATION *each : nation)
        for (const int32_t kind : {9, 10})
            EXPECT_NE(each->get_team_of_kind(kind), nullptr) << kind;

    RESERVE_PARENT_COMP *parent = reserve().parents[0];
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(info->leagues.get_count(), 2);
    EXPECT_EQ(parent->get_children().get_count(), 2);
    std::vector<std::set<TEAM *>> before;
    for (int32_t i = 0; i < 2; ++i) {
        RESERVE_CHILD_COMP *league = info->leagues.get(i);
        EXPECT_EQ(league->get_parent(), parent);
        EXPECT_EQ(league->get_long_name().get_text(), std::string("Reserves"));
        std::set<TEAM *> held;
        // Membership is kept twice, as the division of the squad and as the rows of the stage.
        // Both are gathered here and must match, and the set is kept to compare with the loaded
        // leagues.
        for (TEAM *squad : squads)
            if (squad->get_division() == league)
                held.insert(squad);
        EXPECT_EQ(held.size(), 4u) << i;
        EXPECT_EQ(entrants(league), held) << i;
        const auto *settings = dynamic_cast<const LEAGUE_SETTINGS *>(league->get_stage(0)->get_settings());
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->meetings, 2);
        EXPECT_GT(settings->get_match_dates().get_count(), 0);
        before.push_back(held);
    }

    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(reserves().save(folder));
    // The ids are noted now, because the list and the parent's place are emptied before the load
    // and the ids are what ties the loaded leagues to the saved ones.
    const int32_t parent_id = parent->get_unique_id();
    const int32_t ids[] = {info->leagues.get(0)->get_unique_id(), info->leagues.get(1)->get_unique_id()};
    // As a loaded game finds them: the group's settings built afresh, the world's records plain.
    as_loaded_record(info->leagues.get(0));
    as_loaded_record(info->leagues.get(1));
    as_loaded_record(parent);
    reserve().parents[0] = nullptr;
    info->leagues.clear(false, true);
    ASSERT_TRUE(reserves().load(folder));
    RESERVE_PARENT_COMP *loaded = reserve().parents[0];
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->get_unique_id(), parent_id);
    ASSERT_EQ(info->leagues.get_count(), 2);
    const DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
    for (int32_t i = 0; i < 2; ++i) {
        RESERVE_CHILD_COMP *league = info->leagues.get(i);
        EXPECT_EQ(league->get_unique_id(), ids[i]);
        // The loaded league must also have taken the plain record's place in the table, not just
        // be listed in the settings.
        EXPECT_EQ(comps->find_by_id(ids[i]), league);
        EXPECT_EQ(league->get_parent(), loaded);
        EXPECT_EQ(entrants(league), before[i]) << i;
        for (TEAM *squad : before[i])
            EXPECT_EQ(squad->get_division(), league);
    }
    const ACTUAL_COMP *league_before_reload = info->leagues.get(0);

    // A file cut short leaves nothing of what it read behind; nor does a file whose
    // competitions are running already.
    const fs::path file = fs::path(folder.get_path()) / "reserves.dat";
    const BYTES bytes = read_bytes(file);
    // The places are emptied before the failing loads, so that anything a failed load put there
    // would show. The competitions themselves stay in the table and are picked up again from there
    // further down.
    reserve().parents[0] = nullptr;
    info->leagues.clear(false, true);
    // The file is still whole at this point; the load is refused because its ids now belong to
    // running competitions, and the table must keep the very same object.
    EXPECT_FALSE(reserves().load(folder));
    EXPECT_EQ(reserve().parents[0], nullptr);
    EXPECT_EQ(info->leagues.get_count(), 0);
    EXPECT_EQ(comps->find_by_id(ids[0]), league_before_reload);
    write_bytes(file, BYTES(bytes.begin(), bytes.end() - 2));
    EXPECT_FALSE(reserves().load(folder));
    EXPECT_EQ(reserve().parents[0], nullptr);
    EXPECT_EQ(info->leagues.get_count(), 0);
    // Nor does a parent whose kind is not the one of its place: the body is the parent's
    // index and kind, the league count and the two ids, then no parent for each other kind.
    BYTES other_kind = bytes;
    // Counted from the end, so that whatever comes before the body does not matter: 1 byte of
    // kind, 1 of league count, 8 for two ids and 12 for the three other kinds put the kind 22
    // bytes from the end.
    const size_t kind_at = other_kind.size() - (1 + 1 + 2 * 4 + 3 * 4);
    ASSERT_EQ(other_kind[kind_at], 0);
    // One value is the kind of another place, the other lies outside the four kinds.
    for (const uint8_t kind : {uint8_t(1), uint8_t(255)}) {
        other_kind[kind_at] = kind;
        write_bytes(file, other_kind);
        EXPECT_FALSE(reserves().load(folder)) << int(kind);
        EXPECT_EQ(reserve().parents[0], nullptr) << int(kind);
        EXPECT_EQ(info->leagues.get_count(), 0) << int(kind);
    }
    // Put back by hand what the failing loads were tested without; the setup below needs the
    // parent and both leagues in their places to use them again instead of making new ones.
    reserve().parents[0] = loaded;
    info->leagues.set(dynamic_cast<RESERVE_CHILD_COMP *>(comps->find_by_id(ids[0])), 0, false);
    info->leagues.set(dynamic_cast<RESERVE_CHILD_COMP *>(comps->find_by_id(ids[1])), 1, false);

    // The next season wants one league of all eight: the first is used again, the second rests.
    info->teams_per_league = 8;
    reserves().setup_rule_group(tst_group());
    // The resting league stays in the list, switched off, but is no longer among the parent's
    // children.
    ASSERT_EQ(info->leagues.get_count(), 2);
    EXPECT_EQ(info->leagues.get(0)->get_unique_id(), ids[0]);
    EXPECT_EQ(entrants(info->leagues.get(0)).size(), 8u);
    EXPECT_EQ(info->leagues.get(0)->get_start_day(), ACTUAL_COMP::start_at_once);
    EXPECT_EQ(info->leagues.get(1)->get_start_day(), ACTUAL_COMP::switched_off);
    EXPECT_EQ(loaded->get_children().get_count(), 1);
}

TEST_F(Reserves, ALeagueLeftRestingTakesNoResultOfTheSeasonItPlayed)
{
    add_clubs(8, 1000, 900);
    RESERVE_LEAGUE_INFO *info = nullptr;
    start_with([&](RULE_GROUP_SETTINGS &settings) {
        settings.get_reserve_leagues().flags = 1;
        info = settings.add_reserve_league(0, 0, 6, 4, 0);
    });
    ASSERT_EQ(info->leagues.get_count(), 2);
    RESERVE_CHILD_COMP *resting = info->leagues.get(1);
    const auto *table = dynamic_cast<const LEAGUE_STAGE *>(resting->get_stage(0));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->get_team_count(), 4);
    // Every fixture of its season, home and away, each a home win.
    std::vector<RESULT> season;
    for (int32_t home = 0; home < 4; ++home)
        for (int32_t away = 0; away < 4; ++away) {
            if (home == away)
                continue;
            RESULT result;
            result.competition = resting;
            result.stage_index = 0;
            result.season_year = static_cast<int16_t>(resting->get_season_year());
            result.home_team = table->get_row(home)->team;
            result.away_team = table->get_row(away)->team;
            result.home.goals = 1;
            result.home.outcome = outcomes::won;
            result.away.outcome = outcomes::lost;
            season.push_back(result);
        }

    // The next season wants one league of all eight; the calendar still holds the second
    // league's fixtures, which are played after the build.
    info->teams_per_league = 8;
    reserves().setup_rule_group(tst_group());
    ASSERT_EQ(resting->get_start_day(), ACTUAL_COMP::switched_off);
    // The stage must be the same object after the rebuild, which also keeps the table pointer good
    // for the checks that follow.
    ASSERT_EQ(resting->get_stage(0), table);
    RESERVE_PARENT_COMP *parent = reserve().parents[0];
    // Reports made while building are dropped, so the empty list expected below speaks for the
    // results alone.
    clear_captured_reports();
    for (RESULT &result : season) {
        manager->get_comp_manager()->process_result(result);
        // The stages are closed after every result, as a finished table might otherwise go
        // unnoticed until the end.
        parent->end_stages();
        resting->end_stages();
    }
    EXPECT_EQ(resting->is_results_pending(), 0);
    EXPECT_FALSE(table->is_finished());
    for (int32_t r = 0; r < table->get_team_count(); ++r) {
        const LEAGUE_TEAM *row = table->get_row(r);
        EXPECT_EQ(row->overall.played, 0) << r;
        EXPECT_EQ(row->flags & (row_flags::champion | row_flags::minor_champion), 0) << r;
    }
    EXPECT_TRUE(get_captured_reports().empty());

    // The league in use books a result of its own.
    ACTUAL_COMP *used = info->leagues.get(0);
    const auto *used_table = dynamic_cast<const LEAGUE_STAGE *>(used->get_stage(0));
    ASSERT_NE(used_table, nullptr);
    // The copy keeps the stage index and the 1-0 home win; competition, year and teams are
    // replaced to fit the league in use. Its being booked shows that the zeros above come from the
    // league resting and not from the shape of the results.
    RESULT own = season.front();
    own.competition = used;
    own.season_year = static_cast<int16_t>(used->get_season_year());
    own.home_team = used_table->get_row(0)->team;
    own.away_team = used_table->get_row(1)->team;
    manager->get_comp_manager()->process_result(own);
    EXPECT_EQ(used->is_results_pending(), 1);
    EXPECT_EQ(used_table->find_table_row(own.home_team)->overall.played, 1);
}
