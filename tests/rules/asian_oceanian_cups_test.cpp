/*
 * Checks the Asian and Oceanian club cups against a small world built in memory for each test:
 * which clubs enter and in what order, how stages follow one another, where fixtures are played,
 * what is saved, and which settings and placings the stages carry. The fixture supplies nations, a
 * history keeper and helpers that add clubs. A test adds its clubs and past winners first, then
 * makes a cup for a season and starts it, because the entry lists are drawn from what the world
 * holds at that moment. Small reading functions turn stages, lists and venue decisions into plain
 * values that can be compared whole.
 */
#include "../foundation/file_fixture.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group_manager.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/memory_stream.h"
#include "foundation/random.h"
#include "report_capture.h"
#include "rules/asi_comps.h"
#include "rules/oce_comps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// A national competition of the world, running, with nothing of its own to build.
class NATIONAL_COMP : public ACTUAL_COMP
{
public:
    NATIONAL_COMP(int32_t id, uint8_t type, int8_t level) : ACTUAL_COMP(id, type, level) {}
    void create_first_stages(bool) override {}
};

// Must stay among the nation ids that SetUp creates: add_team looks the nation up with the map's
// operator[], which gives a null nation for an id it does not know.
constexpr int32_t australia = 1435;

// Asian and Oceanian nations, a competition manager that keeps the histories, the records
// of both cups (whose histories name their holders) and Australia's league.
class ContinentalCups : public FILE_FIXTURE
{
protected:
    // Builds from the bottom up: the database before the manager, and the continents before the
    // nations that point to them. The competition manager is handed to the rule groups and is not
    // deleted by this fixture; the member pointer is kept only so that tests can add histories.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        database.emplace();
        rule_groups.emplace();
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        for (const int32_t id : {2, 5}) {
            auto *continent = new CONTINENT;
            continent->set_unique_id(id);
            database->get_table(table_ids::continents)->add_record(continent);
            continents[id] = continent;
        }
        for (const int32_t id : {106, 108, 110, 114, 116, 126, 133, 135, 1435, 1437, 1438, 1439, 1440, 1441, 1442,
                                 1444}) {
            auto *nation = new NATION;
            nation->set_unique_id(id);
            // The id alone decides the continent: 110 is below 1000 and joins continent 2, while
            // 1437 joins continent 5. A nation added to the list with an id on the wrong side of
            // 1000 would land among the other cup's nations.
            nation->set_continent(continents[id < 1000 ? 2 : 5]);
            database->get_table(table_ids::nations)->add_record(nation);
            nations[id] = nation;
        }
        // These records share one text, so only the id tells them apart; that is why the settings
        // tests compare stage names by unique id.
        for (const int32_t id : {18, 19, 20, 73, 76, 77, 147, 148, 149, 150, 151, 152})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        // A plain record carrying the cup's id, kept in the competitions table to hold the past
        // winners. The cup objects that the tests make are separate and are not put in the table,
        // yet a winner recorded here is the holder they enter.
        asian_record = new COMP;
        asian_record->set_unique_id(asi_comp_ids::champions_league);
        australian_league = new NATIONAL_COMP(oce_comp_ids::australian_league, comp_types::top_league, 0);
        for (COMP *comp : std::vector<COMP *>{asian_record, australian_league})
            database->get_table(table_ids::competitions)->add_record(comp);
        // Comes last so that nothing reported while the world was built is counted by a test.
        clear_captured_reports();
    }

    // The competitions go first, while the clubs, nations and manager they refer to still exist;
    // the base fixture goes last, the reverse of SetUp. Only competitions outside the database
    // table belong in the list deleted here, so the Asian record and the Australian league are
    // left out of it.
    void TearDown() override
    {
        for (ACTUAL_COMP *comp : made)
            delete comp;
        rule_groups.reset();
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    // A side of a club of the nation with a ground of its own, the first team unless
    // another kind is given; the team table is walked in the order the sides are made.
    TEAM *add_team(int32_t nation_id, int16_t reputation, uint8_t kind = TEAM_BASE::first_team)
    {
        // The club, its side and its ground are all new, so no two sides share a stadium and a
        // venue check can tell from the ground alone whose it is.
        auto *club = new CLUB;
        club->set_nation(nations[nation_id]);
        club->set_unique_id(next_id);
        club->set_finance(new CLUB_FINANCE_BASE(0));
        database->get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM(kind, club, 1);
        // Club and side share a number and the ground takes the next: the first call gives club 1,
        // team 1 and stadium 2, the second gives club 3, team 3 and stadium 4. The shared number
        // does no harm because the two live in different tables.
        team->set_unique_id(next_id++);
        team->set_reputation(reputation);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        auto *ground = new STADIUM;
        ground->set_unique_id(next_id++);
        database->get_table(table_ids::stadiums)->add_record(ground);
        team->set_stadium(ground);
        return team;
    }

    // Records the winner alone and passes null for the other three arguments. Call it before the
    // cup is started, since a later entry cannot change lists that are already drawn.
    void record_season(COMP *comp, int16_t year, TEAM *winner)
    {
        manager->add_comp_history(comp, year, winner, nullptr, nullptr, nullptr);
    }

    // Sets the season year before anything else can ask for dates or last season's winner, and the
    // long name because the reports that tests count begin with it. TearDown deletes the result,
    // so a test must not delete it or keep it in a smart pointer.
    template <class T> T *make(uint16_t season)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        comp->set_long_name(RAW_STRING("Champions Cup"));
        made.push_back(comp);
        return comp;
    }

    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
    std::map<int32_t, CONTINENT *> continents;
    std::map<int32_t, NATION *> nations;
    COMP *asian_record = nullptr;
    NATIONAL_COMP *australian_league = nullptr;
    // Competitions that TearDown deletes: those from make, and any that a test creates itself and
    // pushes here.
    std::vector<ACTUAL_COMP *> made;
    int32_t next_id = 1;
};

// A null stage gives an empty list, so a stage that was never made shows up as a failed comparison
// and not as a crash.
std::vector<TEAM *> teams_of(STAGE *stage)
{
    ARRAY<TEAM *, int16_t> list;
    if (stage)
        stage->get_teams(list);
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        teams.push_back(list.get(i));
    return teams;
}

// Keeps the order of the entries and keeps empty ones as null, so both a club's place and a gap
// can be compared. A null stage, or one that is not a cup, gives an empty list.
std::vector<TEAM *> entries_of(STAGE *stage)
{
    std::vector<TEAM *> teams;
    auto *cup = dynamic_cast<CUP_STAGE *>(stage);
    for (int32_t i = 0; cup && i < cup->get_entry_count(); ++i)
        teams.push_back(cup->get_entry(i)->team);
    return teams;
}

// The order matters: the group stage takes the direct entrants from this list in turn, so a test
// that compares it also fixes who meets whom.
std::vector<TEAM *> qualified_of(const ACTUAL_COMP &comp)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < comp.get_qualified_teams().get_count(); ++i)
        teams.push_back(comp.get_qualified_teams().get(i)->team);
    return teams;
}

// The teams of each group of a group stage.
std::vector<std::set<TEAM *>> groups_of(STAGE *stage)
{
    // Sets are used because the order of clubs inside a group does not matter, while the vector
    // keeps the groups themselves in order.
    std::vector<std::set<TEAM *>> groups;
    auto *group_stage = dynamic_cast<GROUP_STAGE *>(stage);
    for (int32_t g = 0; group_stage && g < group_stage->get_group_count(); ++g) {
        const std::vector<TEAM *> teams = teams_of(group_stage->get_group(g));
        // Empty groups are dropped to match blocks_of, which never yields an empty block. With
        // eleven clubs in a stage of four groups, both give three sets, of 4, 4 and 3.
        if (!teams.empty())
            groups.emplace_back(teams.begin(), teams.end());
    }
    return groups;
}

// The list in blocks of four, as a group stage drawn in list order holds it.
std::vector<std::set<TEAM *>> blocks_of(const std::vector<TEAM *> &teams)
{
    std::vector<std::set<TEAM *>> blocks;
    for (size_t first = 0; first < teams.size(); first += 4)
        blocks.emplace_back(teams.begin() + static_cast<std::ptrdiff_t>(first),
                            teams.begin() + static_cast<std::ptrdiff_t>(std::min(first + 4, teams.size())));
    return blocks;
}

ARRAY<TEAM *, int16_t> array_of(const std::vector<TEAM *> &teams)
{
    ARRAY<TEAM *, int16_t> list;
    for (TEAM *team : teams)
        list.add(team);
    return list;
}

// The first call passes no band and asks only for the count; the loop then reads one band at a
// time. A band that is refused is left out, so the list comes back short and the caller's
// comparison fails. The index just past the end must be refused as well. The index is a single
// byte, so the count has to stay below 256.
std::vector<std::vector<int>> bands_of(ACTUAL_COMP &comp)
{
    std::vector<std::vector<int>> bands;
    int16_t count = 0;
    comp.get_position_description(0, nullptr, &count);
    for (uint8_t i = 0; i < count; ++i) {
        STAGE_POSITION_DESCRIPTION band;
        if (comp.get_position_description(i, &band, nullptr))
            bands.push_back({band.count, band.id, band.code});
    }
    STAGE_POSITION_DESCRIPTION beyond;
    EXPECT_FALSE(comp.get_position_description(static_cast<uint8_t>(count), &beyond, nullptr));
    return bands;
}

// Where the competition sends a fixture of the stage and group: the stadium it names, or
// none and the fallback venue code.
struct VENUE
{
    // The field order is the one in which at() and fallback() fill the struct. Equality covers all
    // three fields: a named ground must leave the code as it was, and a fallback must leave the
    // ground null.
    bool named = false;
    STADIUM *ground = nullptr;
    uint8_t code = venue_codes::competition_choice;
    bool operator==(const VENUE &) const = default;
};

// Fills in only the four fixture fields given here and lets the competition decide. The code goes
// in as the competition's choice and comes back changed when no ground is named, so the value
// returned shows which of the two answers was given.
VENUE venue_of(ACTUAL_COMP &comp, uint8_t stage, uint8_t group, TEAM *home)
{
    FIXTURE fixture;
    fixture.competition = &comp;
    fixture.stage_index = stage;
    fixture.group_index = group;
    fixture.home_team = home;
    VENUE venue;
    venue.named = comp.choose_venue(&fixture, venue.code);
    venue.ground = fixture.venue;
    return venue;
}

VENUE at(STADIUM *ground)
{
    return {true, ground, venue_codes::competition_choice};
}

VENUE fallback(uint8_t code)
{
    return {false, nullptr, code};
}

} // namespace

TEST_F(ContinentalCups, TheAsianListsTakeTheHolderTheLeadingNationsThenTheRotationUntilNoClubIsLeft)
{
    // Nation 126 is western but in neither rotation: its clubs enter only as holder.
    TEAM *holder = add_team(126, 100);
    // Ninety times the holder's reputation, yet it must stay out: reputation does not bring in a
    // club whose nation is not listed.
    TEAM *unlisted = add_team(126, 9000);
    // 110's leagues are not played: any first team, the best-known first; never its reserves.
    TEAM *chinese_a = add_team(110, 8000);
    TEAM *chinese_b = add_team(110, 7000);
    // Better known than both first teams of 110, so it would head that nation's clubs if the kind
    // of side were not checked.
    TEAM *chinese_reserves = add_team(110, 9900, 1);
    // 116's are: only its top division, in last season's order.
    nations[116]->set_modelled(true);
    auto *top = new NATIONAL_COMP(9001, comp_types::top_league, 0);
    auto *second = new NATIONAL_COMP(9002, comp_types::lower_league, 1);
    made.push_back(top);
    made.push_back(second);
    // Made first and better known than the club that finished above it, so only last season's
    // positions can put japanese_first ahead. The club of the lower division has the highest
    // reputation of the three and still must not enter.
    TEAM *japanese_second = add_team(116, 1000);
    TEAM *japanese_first = add_team(116, 500);
    TEAM *japanese_lower = add_team(116, 9999);
    for (TEAM *team : {japanese_second, japanese_first}) {
        team->set_division(top);
        team->set_last_division(top);
    }
    japanese_second->set_last_position(2);
    japanese_first->set_last_position(1);
    japanese_lower->set_division(second);
    TEAM *korean = add_team(135, 3000);
    TEAM *western_a = add_team(108, 2000);
    TEAM *western_b = add_team(108, 1000);
    // East: 133 leads, and a club its league placed in a cup of standing goes before a
    // better-known one; 114 leads; 106 follows in the rotation.
    TEAM *saudi_known = add_team(133, 6000);
    TEAM *saudi_placed = add_team(133, 1000);
    // A local record that serves only as the place being held. Entering the cup has to clear it
    // from the club, which is checked further down.
    COMP place;
    place.set_reputation_level(15);
    saudi_placed->set_continental_cup_place(&place, 1);
    TEAM *eastern_lead = add_team(114, 1000);
    TEAM *rotation_a = add_team(106, 3000);
    TEAM *rotation_b = add_team(106, 2000);
    TEAM *rotation_c = add_team(106, 1000);
    // The cup below is for 2002, so the winner of 2001 is its holder.
    record_season(asian_record, 2001, holder);

    auto *cup = make<ASI_CHAMPIONS_LEAGUE>(2002);
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    // West: the holder, 110, 116 and 135 lead (140 has no club), the rotation brings 108,
    // 110 and 116 again, then 108's second; a turn that finds nobody ends the list short.
    // The first four of each region go straight to the groups.
    EXPECT_EQ(qualified_of(*cup), (std::vector<TEAM *>{holder, chinese_a, japanese_first, korean, saudi_placed,
                                                       eastern_lead, rotation_a, saudi_known}));
    // Each cup lists the rest from the last taken to the first.
    EXPECT_EQ(entries_of(cup->get_stage(0)), (std::vector<TEAM *>{western_b, japanese_second, chinese_b, western_a}));
    // The eastern list is saudi_placed, eastern_lead, rotation_a, saudi_known, rotation_b,
    // rotation_c. The first four are direct entrants and the last two, read backwards, are the
    // entries of this cup.
    EXPECT_EQ(entries_of(cup->get_stage(1)), (std::vector<TEAM *>{rotation_c, rotation_b}));
    for (TEAM *team : {holder, chinese_a, japanese_first, korean, saudi_placed, eastern_lead, rotation_a,
                       saudi_known, western_b, japanese_second, chinese_b, western_a, rotation_c, rotation_b})
        EXPECT_EQ(team->get_continental_cup(), cup) << team->get_unique_id();
    EXPECT_EQ(saudi_placed->get_continental_place(), nullptr);
    for (TEAM *team : {unlisted, chinese_reserves, japanese_lower})
        EXPECT_EQ(team->get_continental_cup(), nullptr) << team->get_unique_id();

    // Without clubs for a qualifying cup the season is not played.
    auto *empty = make<ASI_CHAMPIONS_LEAGUE>(2003);
    // Moves the six eastern clubs to a nation of the other continent, which leaves the east with
    // none. One region without clubs is enough to call off the whole season, although the western
    // clubs are still there: no stages, the complete flag set and a single report.
    for (TEAM *team : {saudi_known, saudi_placed, eastern_lead, rotation_a, rotation_b, rotation_c})
        team->get_club()->set_nation(nations[1437]);
    empty->create_first_stages(true);
    EXPECT_EQ(empty->get_stage_list_count(), 0);
    EXPECT_EQ(empty->is_complete_flag(), 1);
    EXPECT_EQ(count_captured_reports("Champions Cup - no clubs for its qualifying cups; not played this season."),
              1);
}

TEST_F(ContinentalCups, TheAsianGroupStageComesOnceBothCupsAreOverWithAHostFromEachGroup)
{
    // Seven nations with three clubs apiece, none of them modelled and no past winner recorded, so
    // both regions have more than the four clubs that go straight to the groups and both
    // qualifying cups are made.
    for (const int32_t nation : {110, 116, 135, 108, 133, 114, 106})
        for (int16_t r : {3000, 2000, 1000})
            add_team(nation, r);
    auto *cup = make<ASI_CHAMPIONS_LEAGUE>(2002);
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    const std::vector<TEAM *> direct = qualified_of(*cup);
    ASSERT_EQ(direct.size(), 8u);
    // Whichever cup ends first, the group stage waits for the other, and comes once.
    for (const int8_t index : {1, 0, 0}) {
        cup->get_stage(index)->set_finished(1);
        cup->on_stage_finished(cup->get_stage(index));
        EXPECT_EQ(cup->get_stage_list_count(), index == 1 ? 2 : 3);
    }
    // No tie was played, so there are no cup winners and the groups hold only the eight direct
    // entrants, two blocks of four. The comparison uses the copy taken earlier because the cup
    // empties its own list once the groups are made.
    EXPECT_EQ(groups_of(cup->get_stage(2)), blocks_of(direct));
    EXPECT_TRUE(cup->get_qualified_teams().get_count() == 0);

    // Two direct entrants and two cup winners to each group, western winners first (the
    // winners of another continent, so that the lists stay as they were).
    std::vector<TEAM *> winners;
    for (int32_t i = 0; i < 8; ++i)
        winners.push_back(add_team(1437, 500));
    const struct
    {
        const char *label;
        int32_t western, eastern;
        // The expected list in short form: zero and above is a place among the direct entrants,
        // and a negative number counts the cup winners from 1, western ones first. So 0, 1, -1, -2
        // is the first two direct entrants and then the first two western winners.
        std::vector<int> order;
    } cases[] = {
        {"all there", 4, 4, {0, 1, -1, -2, 2, 3, -3, -4, 4, 5, -5, -6, 6, 7, -7, -8}},
        // Three winners only: the list closes up, the last group holds three.
        {"three winners", 3, 0, {0, 1, -1, -2, 2, 3, -3, 4, 5, 6, 7}},
    };
    for (const auto &row : cases) {
        auto *groups_cup = make<ASI_CHAMPIONS_LEAGUE>(2002);
        groups_cup->create_first_stages(true);
        // The expected list is built from the clubs of the first cup, so this new cup must have
        // drawn the same eight before its groups can be compared.
        ASSERT_EQ(qualified_of(*groups_cup), direct);
        std::vector<TEAM *> western(winners.begin(), winners.begin() + row.western);
        std::vector<TEAM *> eastern(winners.begin() + 4, winners.begin() + 4 + row.eastern);
        groups_cup->add_group_stage(array_of(western), array_of(eastern));
        std::vector<TEAM *> expected;
        // Western winners sit at 0 to 3 of the winners and eastern ones at 4 to 7, even when fewer
        // are used. With four western, -5 becomes 4 - 4 + 4 = 4, the first eastern winner. With
        // three winners in all, the second group is direct entrants 2 and 3, winner 3 and direct
        // entrant 4, and the last group is 5, 6 and 7.
        for (const int position : row.order)
            expected.push_back(position >= 0 ? direct[static_cast<size_t>(position)]
                                             : winners[static_cast<size_t>(-position - 1 < row.western
                                                                                ? -position - 1
                                                                                : -position - 1 - row.western + 4)]);
        auto *groups = dynamic_cast<GROUP_STAGE *>(groups_cup->get_stage(2));
        ASSERT_NE(groups, nullptr) << row.label;
        EXPECT_EQ(groups_of(groups), blocks_of(expected)) << row.label;
        EXPECT_EQ(groups_cup->get_qualified_teams().get_count(), 0) << row.label;
        // Each block of four draws its host from its own clubs; the group plays its three
        // match days at the host's ground, any other fixture at the home side's.
        const int32_t blocks = static_cast<int32_t>((expected.size() + 3) / 4);
        ASSERT_EQ(groups_cup->get_host_teams().get_count(), blocks) << row.label;
        for (int32_t g = 0; g < blocks; ++g) {
            TEAM *host = groups_cup->get_host_teams().get(g);
            const auto first = expected.begin() + 4 * g;
            EXPECT_NE(std::find(first, std::min(first + 4, expected.end()), host), std::min(first + 4, expected.end()))
                << row.label << " " << g;
            // The host list is read by group number when a venue is chosen, so host g must belong
            // to group g. The fixture tried next has the block's first club at home, whether or
            // not that club is the host.
            EXPECT_EQ(groups->find_team_group(host), groups->get_group(g)) << row.label << " " << g;
            EXPECT_EQ(venue_of(*groups_cup, 2, static_cast<uint8_t>(g), expected[4 * g]), at(host->get_stadium()))
                << row.label << " " << g;
        }
        // The first group number without a host falls back to the home side's ground.
        EXPECT_EQ(venue_of(*groups_cup, 2, static_cast<uint8_t>(blocks), expected[0]),
                  fallback(venue_codes::home_ground))
            << row.label;
        for (const uint8_t stage : {0, 1, 3})
            EXPECT_EQ(venue_of(*groups_cup, stage, 0, expected[0]), fallback(venue_codes::home_ground)) << row.label;
    }
}

TEST_F(ContinentalCups, TheAsianStagesAndPlacings)
{
    auto *cup = make<ASI_CHAMPIONS_LEAGUE>(2002);
    // The season is not started in this test, so the round dates are added by hand before the
    // settings that carry them are asked for.
    cup->add_round_dates();
    for (const int8_t index : {0, 1}) {
        // Starts at -1 so that a call that fails to set the number of teams is noticed. The
        // settings returned belong to the caller, hence the unique_ptr.
        int16_t teams = -1;
        std::unique_ptr<STAGE_SETTINGS> made_settings(cup->create_stage_settings(index, teams));
        auto *settings = dynamic_cast<CUP_SETTINGS *>(made_settings.get());
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(teams, 32);
        ASSERT_NE(settings->get_stage_name(), nullptr);
        EXPECT_EQ(settings->get_stage_name()->get_unique_id(), index == 0 ? 147 : 148);
        // Name, teams, ties and new entrants of each round. Sixteen clubs play 8 ties, the 8
        // winners meet 8 new clubs, the same happens again, and the last 8 play 4 ties. The
        // entrants add up to 16 + 8 + 8 = 32, and each cup yields 4 winners, two cups together
        // filling half of the 16 group places.
        const std::vector<std::vector<int>> rounds = {
            {149, 16, 8, 16}, {150, 16, 8, 8}, {151, 16, 8, 8}, {152, 8, 4, 0}};
        ASSERT_EQ(settings->get_rounds().get_count(), 4);
        for (int32_t i = 0; i < 4; ++i) {
            const CUP_ROUND *round = settings->get_rounds().get(i);
            EXPECT_EQ(std::vector<int>({round->stage_name->get_unique_id(), round->team_count, round->tie_count,
                                        round->new_entrants}),
                      rounds[i]);
            EXPECT_EQ(std::vector<int>({round->legs, round->draw_flags, round->fixture_kind, round->substitution_rule,
                                        round->second_match_rules, round->both_prize, round->venue_code,
                                        round->days_between_legs}),
                      (std::vector<int>{2, 8, 7, 0, 47, 0, 1, 14}))
                << i;
        }
        // The first legs on the Wednesdays nearest 16 August, 13 September, 11 October and
        // 15 November of the season year.
        const CUP_ROUND *first = settings->get_rounds().get(0);
        // Months count from zero, so 7 is August and the 10 below is November.
        EXPECT_EQ(std::vector<int>({first->match_date.get_month(), first->match_date.get_year()}),
                  (std::vector<int>{7, 2002}));
        EXPECT_EQ(std::vector<int>({settings->get_rounds().get(3)->match_date.get_month()}), std::vector<int>{10});
    }
    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> group_made(cup->create_stage_settings(2, teams));
    auto *groups = dynamic_cast<GROUP_SETTINGS *>(group_made.get());
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(teams, 16);
    EXPECT_EQ(groups->group_count, 4);
    // Groups are filled straight from the list. The mix of two direct entrants and two winners to
    // a group, and the match between host number and group number, both rest on this.
    EXPECT_EQ(groups->draw_kind, draw_kinds::list_order);
    for (int32_t g = 0; g < 4; ++g) {
        const LEAGUE_SETTINGS *group = groups->get_group_settings(g);
        ASSERT_NE(group, nullptr);
        // One club goes through from each of the four groups, which gives the four teams of the
        // last stage.
        EXPECT_EQ(std::vector<int>({group->team_count, group->meetings, group->promotion_places, group->flags,
                                    group->fixed_round_order}),
                  (std::vector<int>{4, 1, 1, 4, 1}));
        // Three match days in March of the next year, each at the competition's choice.
        ASSERT_EQ(group->get_match_dates().get_count(), 3) << g;
        for (int32_t d = 0; d < 3; ++d) {
            const LEAGUE_DATE *date = group->get_match_dates().get(d);
            EXPECT_EQ(std::vector<int>({date->date.get_month(), date->date.get_year(), date->venue_code}),
                      (std::vector<int>{2, 2003, venue_codes::competition_choice}))
                << g << " " << d;
        }
    }
    teams = -1;
    std::unique_ptr<STAGE_SETTINGS> final_made(cup->create_stage_settings(3, teams));
    auto *final_cup = dynamic_cast<CUP_SETTINGS *>(final_made.get());
    ASSERT_NE(final_cup, nullptr);
    EXPECT_EQ(teams, 4);
    ASSERT_EQ(final_cup->get_rounds().get_count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const CUP_ROUND *round = final_cup->get_rounds().get(i);
        EXPECT_EQ(std::vector<int>({round->stage_name->get_unique_id(), round->team_count, round->legs,
                                    round->draw_flags, round->second_match_rules}),
                  (std::vector<int>{i == 0 ? 18 : 20, i == 0 ? 4 : 2, 2, 4, 47}));
    }
    EXPECT_EQ(final_cup->get_rounds().get(1)->match_date.get_month(), 4);
    // The stages are numbered 0 to 3; an index past them gives null, so nothing is left to free.
    EXPECT_EQ(cup->create_stage_settings(4, teams), nullptr);
    // Rows hold count, stage name id and code, from the winner down. The counts add up to 72, the
    // 8 direct entrants and the 32 clubs of each qualifying cup: 4 reach the last stage, 12 go out
    // in the groups, and the cup rounds put out 8, 16, 16 and 16.
    EXPECT_EQ(bands_of(*cup), (std::vector<std::vector<int>>{{1, 20, 0},
                                                             {1, 20, 1},
                                                             {2, 18, 1},
                                                             {4, 73, 2},
                                                             {4, 73, 2},
                                                             {4, 73, 2},
                                                             {8, 152, 2},
                                                             {16, 151, 2},
                                                             {16, 150, 2},
                                                             {16, 150, 9}}));
}

TEST_F(ContinentalCups, TheAsianHostListIsSavedAndALoadReplacesIt)
{
    std::vector<TEAM *> hosts;
    for (int32_t i = 0; i < 5; ++i)
        hosts.push_back(add_team(110, 1000));
    auto *cup = make<ASI_CHAMPIONS_LEAGUE>(2002);
    // Four qualified clubs and no cup winners make exactly one group, and so one host to save.
    for (int32_t i = 0; i < 4; ++i)
        cup->add_qualified_team(hosts[static_cast<size_t>(i)], 3, 1, false);
    cup->add_group_stage(array_of({}), array_of({}));
    ASSERT_EQ(cup->get_host_teams().get_count(), 1);
    MEMORY_STREAM stream;
    ASSERT_TRUE(cup->save_extra(stream));
    // A competition that held last season's hosts keeps only the saved one.
    auto *loaded = make<ASI_CHAMPIONS_LEAGUE>(2002);
    // The fifth club is this cup's only entrant and therefore its host. It never entered the saved
    // cup, so finding it after the load, or finding two hosts, would mean that the old list was
    // kept.
    loaded->add_qualified_team(hosts[4], 3, 1, false);
    loaded->add_group_stage(array_of({}), array_of({}));
    // Reading starts at the stream's position, which is at the end after writing.
    stream.seek(0);
    ASSERT_TRUE(loaded->load_extra(stream));
    ASSERT_EQ(loaded->get_host_teams().get_count(), 1);
    EXPECT_EQ(loaded->get_host_teams().get(0), cup->get_host_teams().get(0));

    // More hosts than groups, or a list that ends early, fail the read.
    const struct
    {
        uint8_t count;
        int32_t references;
        const char *report;
    } damaged[] = {
        {5, 5, "ASI_CHAMPIONS_LEAGUE::load_extra - The competition file names more hosts than groups."},
        {3, 2, "ASI_CHAMPIONS_LEAGUE::load_extra - A host of the competition file cannot be read."},
    };
    // The saved form is one byte for the number of hosts, then a team reference for each. The
    // first row writes all five references, so only the count, above the four groups, can make it
    // fail; the second promises three and holds two.
    for (const auto &row : damaged) {
        MEMORY_STREAM bad;
        bad.write_char(row.count);
        for (int32_t i = 0; i < row.references; ++i)
            DATABASE::write_team_reference(hosts[static_cast<size_t>(i)], bad, 0, false);
        bad.seek(0);
        // Cleared for every row so that the count of 1 belongs to this read alone.
        clear_captured_reports();
        EXPECT_FALSE(loaded->load_extra(bad)) << row.report;
        EXPECT_EQ(count_captured_reports(row.report), 1);
    }
}

TEST_F(ContinentalCups, TheOceanianHostNationFollowsTheSeasonYear)
{
    const struct
    {
        uint16_t year;
        std::set<int32_t> hosts;
    } cases[] = {
        {2000, {-1}},         {2002, {1435}}, {2004, {1444, 1441}}, {2006, {1438}}, {2008, {1437, 1439, 1440}},
        {2010, {1435}},       {2012, {1444, 1441}},
    };
    // A fixed seed makes the draws repeat from run to run. The generator is shared by all rows, so
    // adding or moving a row changes the draws of the ones after it.
    RANDOM random(RANDOM_SEED(17, 29));
    for (const auto &row : cases) {
        std::set<int32_t> drawn;
        // Sixty draws are plenty to see each nation of a set of three, and comparing whole sets
        // also catches a nation that should not be drawn. The value -1 stands for no host, as in
        // 2000. The hosts repeat after eight years: 2002 and 2010 agree, and so do 2004 and 2012.
        for (int32_t i = 0; i < 60; ++i)
            drawn.insert(OCE_CHAMPIONS_CUP::choose_host_nation(row.year, random));
        EXPECT_EQ(drawn, row.hosts) << row.year;
    }
}

TEST_F(ContinentalCups, TheOceanianCupTakesTheLastTwoAustralianChampionsIntoSeparateGroups)
{
    TEAM *champion = add_team(australia, 5000);
    TEAM *runner = add_team(australia, 6000);
    // The best-known Australian club, but never a champion. It is not kept in a variable because
    // the comparison of entrants below fails if it gets in.
    add_team(australia, 7000);
    std::vector<TEAM *> others;
    for (const int32_t nation : {1438, 1437, 1439, 1440, 1444, 1441})
        others.push_back(add_team(nation, 3000));
    TEAM *vanuatu = add_team(1442, 2000);

    // One season of history: not played.
    record_season(australian_league, 2001, champion);
    auto *early = make<OCE_CHAMPIONS_CUP>(2002);
    early->create_first_stages(true);
    EXPECT_EQ(early->get_stage_list_count(), 0);
    EXPECT_EQ(early->is_complete_flag(), 1);
    EXPECT_EQ(count_captured_reports(
                  "Champions Cup - fewer than two seasons of Australian champions; not played this season."),
              1);

    const struct
    {
        const char *label;
        TEAM *newest;
        std::vector<TEAM *> champions;
        bool with_vanuatu;
    } cases[] = {
        {"two champions", runner, {runner, champion}, false},
        {"one club twice", champion, {champion}, true},
    };
    for (const auto &row : cases) {
        // Drops the seasons of the row before, and the single season of the first check, so that
        // exactly two count. They are added oldest first: 2000 goes to the same club in both rows,
        // and 2001 decides whether there are two champions or one.
        australian_league->set_history(nullptr);
        manager->add_comp_history(australian_league, 2000, champion, nullptr, nullptr, nullptr);
        record_season(australian_league, 2001, row.newest);
        auto *cup = make<OCE_CHAMPIONS_CUP>(2002);
        cup->create_first_stages(true);
        ASSERT_EQ(cup->get_stage_list_count(), 1) << row.label;
        const HOST_COMP_CHOICE *hosts = cup->get_host_choice(false);
        ASSERT_NE(hosts, nullptr);
        ASSERT_NE(hosts->host, nullptr);
        EXPECT_EQ(hosts->host->get_unique_id(), australia);
        EXPECT_EQ(hosts->co_host, nullptr);
        auto *groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
        ASSERT_NE(groups, nullptr);
        std::vector<TEAM *> expected = row.champions;
        expected.insert(expected.end(), others.begin(), others.end());
        // The field is eight clubs: two champions and six others, or one champion, the six and the
        // club of 1442, which comes in only when a place is left over.
        if (row.with_vanuatu)
            expected.push_back(vanuatu);
        std::vector<TEAM *> entered;
        for (int32_t g = 0; g < groups->get_group_count(); ++g)
            for (TEAM *team : teams_of(groups->get_group(g)))
                entered.push_back(team);
        std::vector<TEAM *> sorted_expected = expected;
        // Sorted by address, an order with no meaning except that it is the same for both lists,
        // so the draw does not matter. Lists are compared and not sets, so a club entered twice
        // would fail.
        std::sort(entered.begin(), entered.end());
        std::sort(sorted_expected.begin(), sorted_expected.end());
        EXPECT_EQ(entered, sorted_expected) << row.label;
        for (TEAM *team : expected)
            EXPECT_EQ(team->get_continental_cup(), cup) << row.label;
        // The champions are drawn apart, each its group's host club.
        if (row.champions.size() == 2) {
            // The draw may put either champion in the first group, so the expected host is worked
            // out from where the club landed: host A belongs to group 0 and host B to group 1.
            EXPECT_NE(groups->find_team_group(runner), groups->find_team_group(champion));
            EXPECT_EQ(cup->get_host_team_a(), groups->find_team_group(runner) == groups->get_group(0) ? runner
                                                                                                      : champion);
            EXPECT_EQ(cup->get_host_team_b(), cup->get_host_team_a() == runner ? champion : runner);
        } else {
            // With a single champion, only the group it was drawn into has a host club; the other
            // side must be null.
            EXPECT_EQ(groups->find_team_group(champion) == groups->get_group(0) ? cup->get_host_team_a()
                                                                                 : cup->get_host_team_b(),
                      champion);
            EXPECT_EQ(groups->find_team_group(champion) == groups->get_group(0) ? cup->get_host_team_b()
                                                                                 : cup->get_host_team_a(),
                      nullptr);
        }
        // A club out of the cup plays in no continental competition any more.
        cup->on_team_out(others[0]);
        EXPECT_EQ(others[0]->get_continental_cup(), nullptr);
        // The next row enters the same clubs in a new cup, so the link is removed to make sure
        // that its own check sees a value set by that cup.
        for (TEAM *team : expected)
            team->set_continental_cup(nullptr);
    }
}

TEST_F(ContinentalCups, TheOceanianFixturesGoToTheHostClubsGroundsOnlyInAustralia)
{
    TEAM *a = add_team(australia, 5000);
    TEAM *b = add_team(australia, 4000);
    TEAM *visitor = add_team(1438, 3000);
    TEAM *fijian = add_team(1437, 3000);
    record_season(australian_league, 2000, a);
    record_season(australian_league, 2001, b);
    auto *cup = make<OCE_CHAMPIONS_CUP>(2002);
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    // Which of the two champions hosts which group is left to the draw, so the test asks the cup
    // and does not assume it.
    TEAM *first = cup->get_host_team_a();
    TEAM *second = cup->get_host_team_b();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Group A at its host's ground, group B at the other's; the cup's semi-finals, match
    // for third place and final at the first.
    EXPECT_EQ(venue_of(*cup, 0, 0, visitor), at(first->get_stadium()));
    EXPECT_EQ(venue_of(*cup, 0, 1, visitor), at(second->get_stadium()));
    EXPECT_EQ(venue_of(*cup, 1, 255, visitor), at(first->get_stadium()));
    // Group 0 of stage 1 gives the same answer as 255: after the groups the stage alone decides,
    // not the group number.
    EXPECT_EQ(venue_of(*cup, 1, 0, fijian), at(first->get_stadium()));

    // Saved between the groups and the semi-finals, both hosts come back and save alike.
    MEMORY_STREAM stream;
    ASSERT_TRUE(cup->save_extra(stream));
    // Never started, so its host clubs can come only from the stream, and it has no host nation
    // until one is set further down.
    auto *loaded = make<OCE_CHAMPIONS_CUP>(2002);
    stream.seek(0);
    ASSERT_TRUE(loaded->load_extra(stream));
    EXPECT_EQ(loaded->get_host_team_a(), first);
    EXPECT_EQ(loaded->get_host_team_b(), second);
    MEMORY_STREAM again;
    ASSERT_TRUE(loaded->save_extra(again));
    // Has to stop the test when the sizes differ, because the comparison below reads as many bytes
    // from the first stream as the second one holds.
    ASSERT_EQ(again.get_size(), stream.get_size());
    EXPECT_TRUE(std::equal(again.get_bytes(), again.get_bytes() + again.get_size(), stream.get_bytes()));
    // Holds one of the two references that a load needs; the read must fail and report it once.
    MEMORY_STREAM short_stream;
    DATABASE::write_team_reference(first, short_stream, 0, false);
    short_stream.seek(0);
    EXPECT_FALSE(loaded->load_extra(short_stream));
    EXPECT_EQ(count_captured_reports(
                  "OCE_CHAMPIONS_CUP::load_extra - The competition file ends before its host clubs."),
              1);

    // One host known: every fixture at its ground. None: the host nation's grounds, or the
    // home side's without a host nation.
    MEMORY_STREAM one;
    // Null is a valid reference and means no host club. Here A is empty and B is known, so both
    // groups go to B's ground.
    DATABASE::write_team_reference(nullptr, one, 0, false);
    DATABASE::write_team_reference(second, one, 0, false);
    one.seek(0);
    ASSERT_TRUE(loaded->load_extra(one));
    for (const uint8_t group : {0, 1})
        EXPECT_EQ(venue_of(*loaded, 0, group, visitor), at(second->get_stadium()));
    MEMORY_STREAM none;
    DATABASE::write_team_reference(nullptr, none, 0, false);
    DATABASE::write_team_reference(nullptr, none, 0, false);
    none.seek(0);
    ASSERT_TRUE(loaded->load_extra(none));
    EXPECT_EQ(venue_of(*loaded, 0, 0, visitor), fallback(venue_codes::home_ground));
    HOST_COMP_CHOICE hosts;
    // The second value is the co-host, with -1 for none. With Australia as host nation but no host
    // club known, the answer changes from the home side's ground to a national one.
    hosts.set(australia, -1);
    loaded->set_host_choice(hosts);
    EXPECT_EQ(venue_of(*loaded, 0, 0, visitor), fallback(venue_codes::national_ground));
    // Another host nation: every fixture at one of its grounds, host clubs or not.
    hosts.set(1438, -1);
    // This cup still has both of its host clubs, which shows that they count for nothing once
    // another nation is the host. The loop covers both groups and the knockout stage.
    cup->set_host_choice(hosts);
    for (const auto &[stage, group] : {std::pair<uint8_t, uint8_t>{0, 0}, {0, 1}, {1, 255}})
        EXPECT_EQ(venue_of(*cup, stage, group, visitor), fallback(venue_codes::national_ground));
}

TEST_F(ContinentalCups, TheOceanianStagesAndPlacings)
{
    auto *cup = make<OCE_CHAMPIONS_CUP>(2002);
    cup->add_round_dates();
    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> group_made(cup->create_stage_settings(0, teams));
    auto *groups = dynamic_cast<GROUP_SETTINGS *>(group_made.get());
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(teams, 8);
    EXPECT_EQ(groups->group_count, 2);
    // The draw has to keep the two Australian champions in different groups, unlike the Asian
    // groups, which are filled in list order.
    EXPECT_EQ(groups->draw_kind, draw_kinds::seeded_halves);
    for (int32_t g = 0; g < 2; ++g) {
        const LEAGUE_SETTINGS *group = groups->get_group_settings(g);
        ASSERT_NE(group, nullptr);
        // Two clubs go through from each of the two groups, which makes the four teams of the
        // knockout stage.
        EXPECT_EQ(std::vector<int>({group->team_count, group->meetings, group->promotion_places}),
                  (std::vector<int>{4, 1, 2}));
        // Three days of January 2003, the second group's a day after the first's.
        std::vector<int> days;
        for (int32_t d = 0; d < group->get_match_dates().get_count(); ++d) {
            const LEAGUE_DATE *date = group->get_match_dates().get(d);
            EXPECT_EQ(std::vector<int>({date->date.get_month(), date->date.get_year(), date->venue_code}),
                      (std::vector<int>{0, 2003, venue_codes::competition_choice}));
            days.push_back(date->date.get_day_of_month());
        }
        EXPECT_EQ(days.size(), 3u);
        if (g == 1) {
            const LEAGUE_SETTINGS *before = groups->get_group_settings(0);
            // The check on the number of days does not stop the test, so the loop also stops at
            // the end of the list. Each day is compared with the same match day of the first
            // group.
            for (int32_t d = 0; d < 3 && d < static_cast<int32_t>(days.size()); ++d)
                EXPECT_EQ(days[static_cast<size_t>(d)], before->get_match_dates().get(d)->date.get_day_of_month() + 1);
        }
    }
    teams = -1;
    std::unique_ptr<STAGE_SETTINGS> cup_made(cup->create_stage_settings(1, teams));
    auto *knockout = dynamic_cast<CUP_SETTINGS *>(cup_made.get());
    ASSERT_NE(knockout, nullptr);
    EXPECT_EQ(teams, 4);
    ASSERT_EQ(knockout->get_rounds().get_count(), 3);
    // The semi-finals' winners go to the final, their losers to the match for third place.
    const std::vector<std::vector<int>> rounds = {
        {18, 4, 2, 4, 2, 1, 0, 1, 0, 2, 3, 2},
        {19, 2, 1, 0, CUP_ROUND::none, CUP_ROUND::none, 2, 2, 2, 3, 3, 3},
        {20, 2, 1, 0, CUP_ROUND::none, CUP_ROUND::none, 0, 0, 0, 1, 1, 1},
    };
    for (int32_t i = 0; i < 3; ++i) {
        const CUP_ROUND *round = knockout->get_rounds().get(i);
        // Places count from zero. A semi-final winner stands at 0 and can end no worse than 1; a
        // loser stands at 2 and can end no worse than 3. The two later rounds settle them, so
        // current, worst and best agree: 2 and 3 in the match for third place, 0 and 1 in the
        // final. Next rounds are indexes, so the semi-final's 2 is the final and its 1 is the
        // match for third place.
        const CUP_PLACE_CODES &won = round->get_place_codes(cup_sides::winner);
        const CUP_PLACE_CODES &lost = round->get_place_codes(cup_sides::loser);
        EXPECT_EQ(std::vector<int>({round->stage_name->get_unique_id(), round->team_count, round->tie_count,
                                    round->new_entrants, round->next_round_winner, round->next_round_loser,
                                    won.current, won.worst, won.best, lost.current, lost.worst, lost.best}),
                  rounds[i]);
        EXPECT_EQ(std::vector<int>({round->legs, round->first_match_rules, round->venue_code, round->draw_flags}),
                  (std::vector<int>{1, 35, venue_codes::competition_choice, 4}))
            << i;
        EXPECT_EQ(std::vector<int>({round->match_date.get_month(), round->match_date.get_year()}),
                  (std::vector<int>{0, 2003}))
            << i;
    }
    // Both semi-finals on one day, at 15:00 and 19:30.
    EXPECT_EQ(knockout->get_rounds().get(0)->get_offset_dates().get_count(), 2);
    EXPECT_EQ(cup->create_stage_settings(2, teams), nullptr);
    // The counts add up to the eight entrants: the four of the knockout stage are placed one by
    // one, and the four that go out in the groups come in two pairs.
    EXPECT_EQ(bands_of(*cup), (std::vector<std::vector<int>>{
                                  {1, 20, 0}, {1, 20, 1}, {1, 18, 1}, {1, 18, 1}, {2, 73, 9}, {2, 73, 9}}));
}
