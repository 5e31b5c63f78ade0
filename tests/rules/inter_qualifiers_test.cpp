/*
 * Checks how the European, African and Asian qualifying competitions for national sides choose
 * entrants, build stages and settings, describe final places and save themselves. The fixture
 * builds a small database; a test then adds nations, adds the finals with their host choice, makes
 * the qualifying for a given day and calls create_first_stages before looking at the result. That
 * order matters, because the qualifying works from the nations, the finals and the current date
 * already in the database. Settings are asked for by stage index, and the place codes in them are
 * indexes into the bands of get_position_description. Months count from 0 throughout, so 7 is
 * August.
 */
#include "../foundation/file_fixture.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_date.h"
#include "competitions/league_fixture_list.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/fixture.h"
#include "competitions/rule_group_manager.h"
#include "competitions/stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "rules/inter_qualifiers.h"
#include "rules/national_tournaments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nt = national_tournaments;
namespace ids = inter_qualifier_ids;

namespace {

// A finals tournament that enters its hosts (and, asked, holders) as the real finals do.
class TEST_FINALS : public NATIONAL_TOURNAMENT
{
public:
    // Just the id varies between tests; the other values are the same for the European, African
    // and Asian finals, so nothing checked here may depend on them differing.
    explicit TEST_FINALS(int32_t id)
        : NATIONAL_TOURNAMENT({id, comp_types::continental_finals, 2, 2000, 0, 0, 1, 0, 15, 10, -1, 2})
    {
    }
    // Left empty on purpose: the finals serve as the holder of a host choice and a list of
    // qualified sides, and no test needs them to have stages of their own.
    void create_first_stages(bool) override {}
};

// The month counts from 0: noon(20, 7, 2002) is 20 August 2002. Passing a calendar month number
// would shift the date by a month and could move a check to the wrong side of a match day.
QV_DATE noon(int32_t day, int32_t month, uint16_t year)
{
    QV_DATE date;
    date.set_date_and_time(1200, day, month, year, 0);
    return date;
}

// Day, month from 0, and year in one vector, so a failed comparison prints the three together. 4
// October 2003 comes back as {4, 9, 2003}.
std::vector<int> day_of(const QV_DATE &date)
{
    return {date.get_day_of_month(), date.get_month(), date.get_year()};
}

// A set, so the order in which the draw seated the sides does not matter to the comparison. It
// would also hide a side entered twice, which is why the tests check team counts separately where
// that matters.
std::set<int32_t> ids_of(const LEAGUE_STAGE &group)
{
    std::set<int32_t> found;
    for (int32_t i = 0; i < group.get_team_count(); ++i)
        found.insert(group.get_row(i)->team->get_unique_id());
    return found;
}

// Nations of the three continents whose national sides take their nations' ids, the
// finals the qualifying feed, and a competition manager.
class InterQualifiers : public FILE_FIXTURE
{
protected:
    // The base fixture comes first, then the database, then the rule groups that receive the
    // manager. Tests rely on the tables and the manager being in place before they add a nation or
    // make a competition.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        database.emplace();
        rule_groups.emplace();
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        // Ids 1, 2 and 3 serve as Africa, Asia and Europe in the tests below; the map keeps plain
        // pointers to the records handed to the table.
        for (int32_t id = 1; id <= 6; ++id) {
            auto *continent = new CONTINENT;
            continent->set_unique_id(id);
            database->get_table(table_ids::continents)->add_record(continent);
            continents[id] = continent;
        }
        // The position bands refer to stage names by id. The text is the same for all of them, so
        // the tests tell bands apart by id and code, not by name.
        for (const int32_t id : {21, 28, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 63, 73})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        database->set_current_date(noon(1, 7, 2002));
        // Reports raised during the set-up must not count towards the exact report counts a test
        // expects.
        clear_captured_reports();
    }

    // Runs against the order of SetUp: the competitions go first, while the database and rule
    // groups they were built on still exist, and the base fixture is torn down last.
    void TearDown() override
    {
        made.clear();
        rule_groups.reset();
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    // The nation and its side get the same id, so a group's team ids can be compared directly with
    // nation ids. Reputation is put on the side and ranking on the nation, which lets a test hold
    // one constant and order the sides by the other. The continent id must be 1 to 6: the map
    // lookup would otherwise insert a null.
    NATION *add_nation(int32_t id, int32_t continent, int16_t reputation, int16_t ranking = 0)
    {
        auto *nation = new NATION;
        nation->set_unique_id(id);
        nation->set_continent(continents[continent]);
        nation->ranking_position = ranking;
        database->get_table(table_ids::nations)->add_record(nation);
        nations[id] = nation;
        auto *side = new NATIONAL_TEAM(TEAM_BASE::first_team, nation, 1);
        side->set_national(true);
        side->set_unique_id(id);
        side->set_reputation(reputation);
        side->set_name(RAW_STRING(("Side " + std::to_string(id)).c_str()));
        database->get_table(table_ids::teams)->add_record(side);
        nation->get_teams().add(side);
        return nation;
    }

    // Europe's 52: 752-802 and 119, the higher the id the better known.
    void add_europe()
    {
        // 51 ids with reputations from 7520 to 8020. Nation 119 gets 5000, below them all, so 752
        // is the least known of the others.
        for (int32_t id = 752; id <= 802; ++id)
            add_nation(id, 3, static_cast<int16_t>(id * 10));
        add_nation(119, 3, 5000);
    }

    // The nation must already have been added; looking up an unknown id would insert a null into
    // the map and pass it on.
    TEAM *side(int32_t nation_id) { return nt::first_team_of(nations[nation_id]); }

    // The finals in the competition table, for the qualifying to link, with their hosts.
    TEST_FINALS *add_finals(int32_t id, int32_t host, int32_t co_host)
    {
        // A host of -1 means undecided, and a co-host of -1 means there is none. The host choice
        // has to be set before enter_hosts, which works from the finals it is given. Call this
        // before make, so that the finals are in the table when the qualifying looks for them.
        auto *finals = new TEST_FINALS(id);
        finals->set_long_name(RAW_STRING("Finals"));
        database->get_table(table_ids::competitions)->add_record(finals);
        HOST_COMP_CHOICE choice;
        choice.set(host, co_host);
        finals->set_host_choice(choice);
        nt::enter_hosts(*finals, true);
        return finals;
    }

    // Takes a competition through the steps it needs before create_first_stages: the current date
    // and season year first, then the round dates, the manager's sorting of them, and last the
    // news that the host is chosen. The fixture owns the object; the returned pointer stays good
    // until TearDown, even when a second call makes the vector grow, because the vector holds
    // pointers and not the objects. T must derive from ACTUAL_COMP.
    template <class T> T *make(const QV_DATE &today)
    {
        made.push_back(std::make_unique<T>());
        made.back()->set_long_name(RAW_STRING("Qualifying"));
        database->set_current_date(today);
        // The season year is only a proposal: the Asian qualifying given 2002 ends up in 2003, so
        // tests assert the year they rely on.
        made.back()->set_season_year(QV_SHORT_DATE(today.get_day_of_year(), today.get_year()));
        made.back()->add_round_dates();
        manager->sort_major_fixture_dates();
        made.back()->on_host_chosen();
        return static_cast<T *>(made.back().get());
    }

    // Optionals, so that the database and rule groups are created after the base set-up and
    // destroyed at a chosen point in TearDown instead of by member order.
    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
    std::map<int32_t, CONTINENT *> continents;
    std::map<int32_t, NATION *> nations;
    std::vector<std::unique_ptr<ACTUAL_COMP>> made;
};

// Row g - 1 holds group g, for groups 1 to 9. The 45 ids are all different; taking them and the
// host 788 from 752-802 leaves 762, 769, 775, 782 and 795, which form group 0.
const int32_t europe_fixed_groups[9][5] = {
    {759, 764, 780, 786, 790}, {755, 758, 763, 783, 784}, {773, 777, 787, 792, 797},
    {767, 771, 774, 779, 793}, {754, 772, 785, 796, 800}, {765, 778, 781, 794, 799},
    {753, 757, 760, 761, 766}, {756, 768, 776, 801, 802}, {752, 770, 789, 791, 798},
};

} // namespace

// The 52 sides lose the host 788 and nation 119, leaving 50 for ten groups of five. Ten winners,
// five play-off winners and the host make 16 sides for the finals.
TEST_F(InterQualifiers, EuropeWithOneHostPlaysTenGroupsOfFiveAndFivePlayOffs)
{
    add_europe();
    add_finals(ids::europe_finals, 788, -1);
    auto *qualifying = make<INTER_EURO_CHAMP_QUAL>(noon(20, 7, 2002));
    ASSERT_EQ(qualifying->get_season_year(), 2002);
    qualifying->create_first_stages(false);
    EXPECT_EQ(qualifying->get_host_count(), 1);
    EXPECT_EQ(qualifying->get_stage_count(), 2);

    auto *groups = dynamic_cast<GROUP_STAGE *>(qualifying->get_stage(0));
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->get_group_count(), 10);
    // The fixed groups of the table, group 0 taking the five listed nowhere; Kazakhstan
    // sits the 2002 edition out and the host plays the finals.
    const std::set<int32_t> first_group{762, 769, 775, 782, 795};
    ASSERT_NE(groups->get_group(0), nullptr);
    EXPECT_EQ(ids_of(*groups->get_group(0)), first_group);
    for (int32_t g = 1; g < 10; ++g) {
        ASSERT_NE(groups->get_group(g), nullptr);
        EXPECT_EQ(ids_of(*groups->get_group(g)),
                  std::set<int32_t>(std::begin(europe_fixed_groups[g - 1]), std::end(europe_fixed_groups[g - 1])))
            << g;
    }
    EXPECT_EQ(groups->find_team_group(side(119)), nullptr);
    EXPECT_EQ(groups->find_team_group(side(788)), nullptr);
    // Pots in blocks of ten by reputation, the best known first.
    ASSERT_EQ(groups->get_team_count(), 50);
    // Pots count from 1 here: entries 0-9 are in pot 1 and entries 40-49 in pot 5. The Asian main
    // groups below count theirs from 0.
    for (int32_t i = 0; i < 50; ++i)
        EXPECT_EQ(groups->get_team_entry(i)->pot, 1 + i / 10) << i;

    // create_stage_settings writes the team count through this reference. It is put back to -1
    // before further calls so that a count left from an earlier stage cannot satisfy the check.
    int16_t teams = -1;
    // The caller receives a new object and has to delete it, hence the unique_ptr. The cast that
    // follows also checks that the stage is of the expected kind.
    std::unique_ptr<STAGE_SETTINGS> made_groups(qualifying->create_stage_settings(0, teams));
    auto *group_settings = dynamic_cast<GROUP_SETTINGS *>(made_groups.get());
    ASSERT_NE(group_settings, nullptr);
    EXPECT_EQ(teams, 50);
    EXPECT_EQ(std::vector<int>({group_settings->group_count, group_settings->naming_kind, group_settings->draw_kind}),
              (std::vector<int>{10, 1, draw_kinds::fixed_groups}));
    // Index 9 is the last of the ten groups, so this also shows that settings exist up to the end
    // of the range.
    const LEAGUE_SETTINGS *group = group_settings->get_group_settings(9);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(std::vector<int>({group->team_count, group->meetings, group->promotion_places,
                                group->upper_playoff_places, group->flags, group->fixture_kind}),
              (std::vector<int>{5, 2, 1, 1, 4, 9}));
    // Five sides need five rounds to meet once, with one side idle in each, so two meetings take
    // ten dates. The assertion also guards the reads of dates 0 and 9 below.
    ASSERT_EQ(group->get_match_dates().get_count(), 10);
    // The template's Saturdays moved into the edition: 31 August 2002 to 4 October 2003.
    EXPECT_EQ(day_of(group->get_match_dates().get(0)->date), (std::vector<int>{31, 7, 2002}));
    EXPECT_EQ(day_of(group->get_match_dates().get(9)->date), (std::vector<int>{4, 9, 2003}));

    // Five two-legged ties, drawn as soon as the groups are over (the draw's day, the Friday
    // of 30 May 2003, has passed by then), on a Saturday and the Wednesday after it in
    // November 2003.
    teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_playoffs(qualifying->create_stage_settings(1, teams));
    auto *playoffs = dynamic_cast<CUP_SETTINGS *>(made_playoffs.get());
    ASSERT_NE(playoffs, nullptr);
    EXPECT_EQ(teams, 10);
    ASSERT_EQ(playoffs->get_rounds().get_count(), 1);
    const CUP_ROUND *round = playoffs->get_round(0);
    // The second leg settles a level tie, so no tie waits for a replay.
    EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->legs, round->fixture_kind,
                                round->first_match_rules, round->second_match_rules}),
              (std::vector<int>{10, 5, 2, 9, 0, 15}));
    EXPECT_EQ(day_of(round->draw_date), (std::vector<int>{30, 4, 2003}));
    EXPECT_EQ(day_of(round->match_date), (std::vector<int>{8, 10, 2003}));
    // Saturday 8 November plus four days gives the second leg on Wednesday 12 November.
    EXPECT_EQ(round->days_between_legs, 4);
    // Two stages have indexes 0 and 1; asking for the one after the last gives null, not a
    // default.
    EXPECT_EQ(qualifying->create_stage_settings(2, teams), nullptr);

    // Seven bands: 10 winners, 5 play-off winners and 5 losers, then 10, 10, 10 and none.
    int16_t bands = 0;
    // With a null description and a place for the count, the call reports how many bands there
    // are. With a description and no count it fills in one band, and it returns false past the
    // last, which ends the loop below.
    ASSERT_TRUE(qualifying->get_position_description(0, nullptr, &bands));
    EXPECT_EQ(bands, 7);
    std::vector<int> counts;
    STAGE_POSITION_DESCRIPTION band;
    for (uint8_t i = 0; qualifying->get_position_description(i, &band, nullptr); ++i)
        counts.push_back(band.count);
    // The counts add up to the 50 entrants. The ten runners-up are split into 5 and 5 by the
    // play-offs, and the last band is empty because no group has a sixth side.
    EXPECT_EQ(counts, (std::vector<int>{10, 5, 5, 10, 10, 10, 0}));
}

// Two hosts out of 52 leave 50 sides again, but for nine groups. Nine winners, the best runner-up
// and four play-off winners with the two hosts again make 16, which is why a ranking stage stands
// between the groups and the play-offs.
TEST_F(InterQualifiers, EuropeWithTwoHostsRanksItsRunnersUpBeforeThePlayOffs)
{
    add_europe();
    add_finals(ids::europe_finals, 755, 798);
    auto *qualifying = make<INTER_EURO_CHAMP_QUAL>(noon(20, 7, 2006));
    ASSERT_EQ(qualifying->get_season_year(), 2006);
    qualifying->create_first_stages(false);
    EXPECT_EQ(qualifying->get_host_count(), 2);
    EXPECT_EQ(qualifying->get_stage_count(), 3);
    auto *groups = dynamic_cast<GROUP_STAGE *>(qualifying->get_stage(0));
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->get_group_count(), 9);
    std::vector<int32_t> sizes;
    for (int32_t g = 0; g < 9; ++g)
        sizes.push_back(groups->get_group(g)->get_team_count());
    // The draw decides which groups get a sixth side, so only the sorted sizes can be compared:
    // four of 5 and five of 6 hold 20 + 30 = 50.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int32_t>{5, 5, 5, 5, 6, 6, 6, 6, 6}));
    // Kazakhstan plays from 2006; the hosts do not.
    EXPECT_NE(groups->find_team_group(side(119)), nullptr);
    EXPECT_EQ(groups->find_team_group(side(755)), nullptr);
    EXPECT_EQ(groups->find_team_group(side(798)), nullptr);

    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_groups(qualifying->create_stage_settings(0, teams));
    auto *group_settings = dynamic_cast<GROUP_SETTINGS *>(made_groups.get());
    ASSERT_NE(group_settings, nullptr);
    // The fixed groups belong to the 2002 edition; this one is drawn from pots.
    EXPECT_EQ(group_settings->draw_kind, draw_kinds::pots);
    ASSERT_NE(group_settings->get_sub_league(), nullptr);
    // Target stage 1 is the ranking made below, which draws its sides from the groups through this
    // sub-league.
    EXPECT_EQ(std::vector<int>({group_settings->get_sub_league()->target_stage,
                                group_settings->get_sub_league()->position,
                                group_settings->get_sub_league()->team_count, group_settings->keep_results}),
              (std::vector<int>{1, 1, 4, 1}));
    // With one host this is 1. Here a runner-up must pass through the ranking first, so the group
    // itself sends nobody to the play-offs.
    EXPECT_EQ(group_settings->get_group_settings(0)->upper_playoff_places, 0);

    teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_ranking(qualifying->create_stage_settings(1, teams));
    auto *ranking = dynamic_cast<LEAGUE_SETTINGS *>(made_ranking.get());
    ASSERT_NE(ranking, nullptr);
    // All nine ranked sides go on: one straight through and eight to the play-offs, where they
    // meet in four ties.
    EXPECT_EQ(std::vector<int>({teams, ranking->team_count, ranking->promotion_places, ranking->upper_playoff_places,
                                ranking->flags}),
              (std::vector<int>{9, 9, 1, 8, 4}));
    teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_playoffs(qualifying->create_stage_settings(2, teams));
    auto *playoffs = dynamic_cast<CUP_SETTINGS *>(made_playoffs.get());
    ASSERT_NE(playoffs, nullptr);
    EXPECT_EQ(teams, 8);
    EXPECT_EQ(playoffs->get_round(0)->tie_count, 4);
}

// The play-offs' winners stand among the play-offs' winners and their losers among their
// losers; with two hosts the runners-up ranking's first stands with the group winners and
// the rest among the play-offs' winners until they have played them; the bands hold every
// entrant.
TEST_F(InterQualifiers, EuropesPlayOffsAndRankingPlaceTheirSidesInTheirOwnBands)
{
    add_europe();
    // The play-offs are stage 1 with one host and stage 2 with two, where the ranking takes index
    // 1. Both editions have 50 entrants.
    const struct
    {
        int32_t host, co_host;
        uint16_t year;
        int8_t playoff_index;
        int32_t entrants;
    } cases[] = {{788, -1, 2002, 1, 50}, {755, 798, 2006, 2, 50}};
    // One finals object serves both cases and has its host choice replaced, so the table never
    // holds two finals with the same id.
    TEST_FINALS *finals = add_finals(ids::europe_finals, -1, -1);
    for (const auto &c : cases) {
        HOST_COMP_CHOICE choice;
        choice.set(c.host, c.co_host);
        // The choice must be in place before make, which tells the qualifying that the host is
        // chosen.
        finals->set_host_choice(choice);
        auto *qualifying = make<INTER_EURO_CHAMP_QUAL>(noon(20, 7, c.year));
        qualifying->create_first_stages(false);
        // Turns a place code into its band's stage name id and code. The id starts at -2, so a
        // description that was never filled in cannot pass for a real band.
        const auto band = [qualifying](uint8_t code) {
            STAGE_POSITION_DESCRIPTION found;
            found.id = -2;
            qualifying->get_position_description(code, &found, nullptr);
            return std::vector<int>{found.id, found.code};
        };
        int16_t teams = -1;
        std::unique_ptr<STAGE_SETTINGS> made_playoffs(
            qualifying->create_stage_settings(c.playoff_index, teams));
        auto *playoffs = dynamic_cast<CUP_SETTINGS *>(made_playoffs.get());
        ASSERT_NE(playoffs, nullptr) << c.year;
        const CUP_ROUND *round = playoffs->get_round(0);
        // The winners' and losers' bands share stage name 21, so the second number is what
        // separates them: 8 for the winners and 1 for the losers.
        EXPECT_EQ(band(round->get_place_codes(cup_sides::winner).current), (std::vector<int>{21, 8}))
            << c.year;
        EXPECT_EQ(band(round->get_place_codes(cup_sides::loser).current), (std::vector<int>{21, 1}))
            << c.year;

        int16_t bands = 0;
        ASSERT_TRUE(qualifying->get_position_description(0, nullptr, &bands));
        // Adding up the bands finds a side that belongs to no band or is counted in two, which
        // checking single bands would miss.
        int32_t total = 0;
        for (uint8_t i = 0; i < bands; ++i) {
            STAGE_POSITION_DESCRIPTION each;
            ASSERT_TRUE(qualifying->get_position_description(i, &each, nullptr));
            total += each.count;
        }
        EXPECT_EQ(total, c.entrants) << c.year;
        // The one-host edition has no runners-up ranking, and its stage 1 is the play-offs already
        // checked, so the rest applies to two hosts only.
        if (c.co_host < 0)
            continue;
        teams = -1;
        std::unique_ptr<STAGE_SETTINGS> made_ranking(qualifying->create_stage_settings(1, teams));
        auto *ranking = dynamic_cast<LEAGUE_SETTINGS *>(made_ranking.get());
        ASSERT_NE(ranking, nullptr);
        ASSERT_NE(ranking->get_standing_codes(), nullptr);
        const STANDING_CODES &codes = *ranking->get_standing_codes();
        // First place in the ranking is already through, so its current and worst outcomes are the
        // same band. The eight below can still lose a play-off, so their worst outcome is the
        // losers' band.
        EXPECT_EQ(band(codes.current[0]), (std::vector<int>{73, 8}));
        EXPECT_EQ(band(codes.worst[0]), (std::vector<int>{73, 8}));
        for (int32_t i = 1; i < ranking->team_count; ++i) {
            EXPECT_EQ(band(codes.current[i]), (std::vector<int>{21, 8})) << i;
            EXPECT_EQ(band(codes.worst[i]), (std::vector<int>{21, 1})) << i;
        }
    }
}

// Nation 119 still sits out in 2002, but no host is removed, so 51 sides compete for 50 places.
// Side 752, with the lowest reputation left at 7520, is the one dropped.
TEST_F(InterQualifiers, EuropeWithoutADecidedHostPlaysTheOneHostFormatWithNobodyLeftOut)
{
    add_europe();
    auto *finals = add_finals(ids::europe_finals, -1, -1);
    auto *qualifying = make<INTER_EURO_CHAMP_QUAL>(noon(20, 7, 2002));
    // Shows that the finals were found, so the reports below come from the undecided host and not
    // from missing finals.
    ASSERT_EQ(qualifying->get_linked_comp(), finals);
    qualifying->create_first_stages(false);
    EXPECT_EQ(qualifying->get_host_count(), 0);
    EXPECT_EQ(qualifying->get_stage_count(), 2);
    EXPECT_EQ(count_captured_reports(
                  "Qualifying - the finals have no host decided; played as with one host, nobody left out."),
              1);
    // 51 for the groups' 50: the least known is named and left out.
    EXPECT_EQ(count_captured_reports("Qualifying - more sides than the groups hold; left out: Side 752"), 1);
    auto *groups = dynamic_cast<GROUP_STAGE *>(qualifying->get_stage(0));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->get_team_count(), 50);
    // The side that hosts in the first test enters the groups here like any other.
    EXPECT_NE(groups->find_team_group(side(788)), nullptr);
    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_playoffs(qualifying->create_stage_settings(1, teams));
    EXPECT_NE(dynamic_cast<CUP_SETTINGS *>(made_playoffs.get()), nullptr);
    EXPECT_EQ(teams, 10);
}

// Group 3 has five sides meeting twice, 20 matches in all. The current date divides them into
// results and fixtures still to play: 6 and 14 on 21 November 2002, 0 and 20 on 1 August. Group 2
// gets nothing, so the real matches are tied to the one group.
TEST_F(InterQualifiers, TheFirstEuropeanEditionEntersGroupThreesRealMatches)
{
    add_europe();
    add_finals(ids::europe_finals, 788, -1);
    auto *qualifying = make<INTER_EURO_CHAMP_QUAL>(noon(20, 7, 2002));
    qualifying->create_first_stages(false);
    auto *groups = dynamic_cast<GROUP_STAGE *>(qualifying->get_stage(0));
    ASSERT_NE(groups, nullptr);
    LEAGUE_STAGE *group_3 = groups->get_group(3);
    ASSERT_NE(group_3, nullptr);
    const struct
    {
        QV_DATE today;
        int32_t group;
        int played;
        int to_play;
    } cases[] = {
        {noon(21, 10, 2002), 3, 6, 14},
        {noon(1, 7, 2002), 3, 0, 20},
        {noon(1, 7, 2002), 2, 0, 0},
    };
    for (const auto &c : cases) {
        // The date is set before the call because add_real_results decides by it which matches
        // already have a score. A new list for each case keeps the counts from adding up.
        database->set_current_date(c.today);
        LEAGUE_STAGE *group = groups->get_group(c.group);
        LEAGUE_FIXTURE_LIST fixtures(group);
        qualifying->add_real_results(group, fixtures);
        int played = 0;
        int to_play = 0;
        // A played match is stored as a RESULT and one to come is not, so the cast sorts them. The
        // conditional yields the counter itself, which is then incremented.
        for (int32_t i = 0; i < fixtures.get_count(); ++i)
            ++(dynamic_cast<const RESULT *>(fixtures.get(i)) ? played : to_play);
        EXPECT_EQ(std::vector<int>({played, to_play}), (std::vector<int>{c.played, c.to_play}))
            << day_of(c.today)[0] << "." << day_of(c.today)[1] << " group " << c.group;
    }
    // The first played match as it was: San Marino 0, Poland 2.
    database->set_current_date(noon(21, 10, 2002));
    LEAGUE_FIXTURE_LIST fixtures(group_3);
    qualifying->add_real_results(group_3, fixtures);
    const auto *opener = dynamic_cast<const RESULT *>(fixtures.get(0));
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(std::vector<int>({opener->home_team->get_unique_id(), opener->away_team->get_unique_id(),
                                opener->home.goals, opener->away.goals}),
              (std::vector<int>{792, 787, 0, 2}));
    EXPECT_EQ(day_of(opener->date), (std::vector<int>{7, 7, 2002}));

    // A later edition enters none.
    auto *later = make<INTER_EURO_CHAMP_QUAL>(noon(20, 7, 2006));
    LEAGUE_FIXTURE_LIST none(group_3);
    later->add_real_results(group_3, none);
    EXPECT_EQ(none.get_count(), 0);
}

// Of 55 African sides, the 2002 edition leaves out four absentees, the host and the holders,
// giving 49: ten groups of four and three of three. Thirteen winners, the two sides already in and
// one runner-up make 16 for the finals.
TEST_F(InterQualifiers, AfricaLeavesHostAndHoldersOutAndFillsTheirPlacesWithRunnersUp)
{
    std::vector<int32_t> african;
    for (int32_t id = 5; id <= 55; ++id)
        african.push_back(id);
    for (const int32_t id : {129511, 917510, 918740, 919586})
        african.push_back(id);
    // Reputations are equal, so the ranking alone orders the sides: id 5 is first, 55 is 51st and
    // 919586 is 55th.
    int16_t ranking = 1;
    for (const int32_t id : african)
        add_nation(id, 1, 1000, ranking++);
    // A European side better than the Africans in both reputation and ranking; if continents were
    // not told apart, it would be counted as taking a place.
    add_nation(700, 3, 9000, 1);

    const int32_t fixed[13][4] = {
        {6, 15, 30, 38},  {18, 22, 27, 37},     {7, 46, 48, 54},  {9, 13, 35, 49},  {12, 25, 32, 50},
        {31, 42, 55, 129511}, {17, 19, 34, 43}, {20, 26, 40, 41}, {8, 28, 47, 53},  {16, 23, 29, 33},
        {10, 24, 45, 0},  {5, 14, 36, 0},       {21, 39, 52, 0},
    };
    // The host (51) and holders (11) are in the finals; so is a European guest, who takes
    // no African place.
    auto *finals = add_finals(ids::africa_finals, 51, -1);
    finals->add_qualified_team(side(11), nt::reasons::holders, nt::edition_entry, false);
    finals->add_qualified_team(side(700), nt::reasons::host, nt::edition_entry, false);
    auto *qualifying = make<INTER_AFRICA_NATIONS_QUAL>(noon(20, 7, 2002));
    ASSERT_EQ(qualifying->get_season_year(), 2002);
    // Set by hand before the stages are made, since make does not set it and the entrants are
    // taken from this continent.
    qualifying->set_continent(continents[1]);
    qualifying->create_first_stages(false);
    // Three sides stand in the finals' list, but only 51 and 11 are African.
    EXPECT_EQ(qualifying->get_places_taken(), 2);
    auto *groups = dynamic_cast<GROUP_STAGE *>(qualifying->get_stage(0));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->get_team_count(), 49);
    ASSERT_EQ(groups->get_group_count(), 13);
    for (int32_t g = 0; g < 13; ++g) {
        std::set<int32_t> expected;
        // Zeros fill the rows of the three-sided groups and are not ids.
        for (const int32_t id : fixed[g])
            if (id != 0)
                expected.insert(id);
        EXPECT_EQ(ids_of(*groups->get_group(g)), expected) << g;
    }
    for (const int32_t id : {919586, 918740, 917510, 44, 51, 11})
        EXPECT_EQ(groups->find_team_group(side(id)), nullptr) << id;

    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_groups(qualifying->create_stage_settings(0, teams));
    auto *settings = dynamic_cast<GROUP_SETTINGS *>(made_groups.get());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->draw_kind, draw_kinds::fixed_groups);
    ASSERT_NE(settings->get_extra_places(), nullptr);
    const EXTRA_FATE_PLACES &extra = *settings->get_extra_places();
    // The first value follows from the places taken: three are open to runners-up, less the two
    // held by the host and holders, which leaves one.
    EXPECT_EQ(std::vector<int>({extra.places, extra.zone, extra.fate_kind, extra.group_size, extra.rows_per_group}),
              (std::vector<int>{1, 255, 0, 4, 1}));
    // Group 12 is one of the three-sided groups, so its settings must differ in size from group
    // 0's. Three sides meeting twice play six matches, one on each of its six dates.
    const LEAGUE_SETTINGS *last = settings->get_group_settings(12);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::vector<int>({last->team_count, last->meetings, last->promotion_places}),
              (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(last->get_match_dates().get_count(), 6);

    // Without a host or holders and without the 2002 edition's absentees, the 55 are cut
    // to the 49 best ranked; all three places go to runners-up.
    finals->clear_qualified_teams();
    auto *later = make<INTER_AFRICA_NATIONS_QUAL>(noon(20, 7, 2004));
    ASSERT_EQ(later->get_season_year(), 2004);
    later->set_continent(continents[1]);
    later->create_first_stages(false);
    EXPECT_EQ(later->get_places_taken(), 0);
    auto *later_stage = dynamic_cast<GROUP_STAGE *>(later->get_stage(0));
    ASSERT_NE(later_stage, nullptr);
    EXPECT_EQ(later_stage->get_team_count(), 49);
    // The cut falls between 53, ranked 49th, and 54, ranked 50th; both sides of the edge are
    // checked.
    for (const int32_t id : {54, 55, 129511, 917510, 918740, 919586})
        EXPECT_EQ(later_stage->find_team_group(side(id)), nullptr) << id;
    EXPECT_NE(later_stage->find_team_group(side(53)), nullptr);
    teams = -1;
    std::unique_ptr<STAGE_SETTINGS> later_groups(later->create_stage_settings(0, teams));
    auto *later_settings = dynamic_cast<GROUP_SETTINGS *>(later_groups.get());
    ASSERT_NE(later_settings, nullptr);
    EXPECT_EQ(later_settings->draw_kind, draw_kinds::reputation_pots);
    EXPECT_EQ(later_settings->get_extra_places()->places, 3);

    // The runners-up sent on stand in the group winners' band, not among those out.
    const auto bands_of = [](INTER_AFRICA_NATIONS_QUAL &comp) {
        std::vector<int> counts;
        STAGE_POSITION_DESCRIPTION band;
        for (uint8_t i = 0; comp.get_position_description(i, &band, nullptr); ++i)
            counts.insert(counts.end(), {band.count, band.code});
        return counts;
    };
    // 14 is the 13 winners and one runner-up, 12 the other runners-up, 13 the third-placed and 10
    // the fourth-placed, as three groups have no fourth side. With three runners-up sent on, the
    // first two become 16 and 10; both editions still add up to 49.
    EXPECT_EQ(bands_of(*qualifying), (std::vector<int>{14, 8, 12, 9, 13, 9, 10, 9}));
    EXPECT_EQ(bands_of(*later), (std::vector<int>{16, 8, 10, 9, 13, 9, 10, 9}));
}

// Thirty sides ranked from 129 (first) down to 100 (thirtieth): the first 21 get byes and the
// other nine play in the preliminary groups.
TEST_F(InterQualifiers, AsiaGivesTheStrongestByesAndPlaysTheRestInPreliminaryGroups)
{
    for (int16_t id = 100; id < 130; ++id)
        add_nation(id, 2, 1000, static_cast<int16_t>(130 - id));
    add_finals(ids::asia_finals, -1, -1);
    auto *qualifying = make<INTER_ASIA_NATIONS_QUAL>(noon(20, 7, 2002));
    // Not held in 2002.
    EXPECT_EQ(qualifying->get_season_year(), 2003);
    qualifying->create_first_stages(false);
    // The byes are kept in the competition's own list of qualified sides, best ranked first. They
    // have to be checked before the preliminary stage finishes, as that empties the list.
    const auto &byes = qualifying->get_qualified_teams();
    ASSERT_EQ(byes.get_count(), 21);
    for (int32_t i = 0; i < 21; ++i) {
        EXPECT_EQ(byes.get(i)->kind, nt::reasons::seeded);
        EXPECT_EQ(byes.get(i)->team, side(129 - i)) << i;
    }
    auto *preliminary = dynamic_cast<GROUP_STAGE *>(qualifying->get_stage(0));
    ASSERT_NE(preliminary, nullptr);
    EXPECT_EQ(preliminary->get_team_count(), 9);
    EXPECT_EQ(preliminary->find_team_group(side(129)), nullptr);
    EXPECT_NE(preliminary->find_team_group(side(100)), nullptr);

    // The main groups take the byes in their order, pots by position / 7, and the own list
    // is emptied.
    qualifying->on_stage_finished(preliminary);
    auto *main = dynamic_cast<GROUP_STAGE *>(qualifying->get_stage(1));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(qualifying->get_qualified_teams().get_count(), 0);
    // At least 21, so the check does not depend on how many sides come out of the preliminary
    // groups; it also guards the loop over the byes.
    ASSERT_GE(main->get_team_count(), 21);
    // Entries 0-6 are in pot 0, 7-13 in pot 1 and 14-20 in pot 2, so each of the seven groups can
    // take one bye from each pot.
    for (int32_t i = 0; i < 21; ++i)
        EXPECT_EQ(main->get_team_entry(i)->pot, i / 7) << i;
    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_main(qualifying->create_stage_settings(1, teams));
    auto *settings = dynamic_cast<GROUP_SETTINGS *>(made_main.get());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(std::vector<int>({settings->group_count, settings->draw_kind,
                                settings->get_group_settings(0)->promotion_places}),
              (std::vector<int>{7, draw_kinds::pots, 2}));
    // Six bands of seven.
    int16_t bands = 0;
    ASSERT_TRUE(qualifying->get_position_description(0, nullptr, &bands));
    EXPECT_EQ(bands, 6);
}

// Saving, loading and saving again must give the same bytes, which catches a field written but not
// read back, or read in another order. Two hosts are used so that the value differs from the 0 a
// competition without hosts has.
TEST_F(InterQualifiers, TheHostsAndPlacesBytesTravelWithTheCompetitionFile)
{
    add_europe();
    add_finals(ids::europe_finals, 755, 798);
    auto *qualifying = make<INTER_EURO_CHAMP_QUAL>(noon(20, 7, 2006));
    qualifying->create_first_stages(false);
    ASSERT_TRUE(qualifying->save(folder_at(root / "a")));
    INTER_EURO_CHAMP_QUAL loaded;
    ASSERT_TRUE(loaded.load(folder_at(root / "a")));
    EXPECT_EQ(loaded.get_host_count(), 2);
    fs::create_directories(root / "b");
    ASSERT_TRUE(loaded.save(folder_at(root / "b")));
    const std::string name = "comp_" + std::to_string(ids::europe_qualifying) + ".dat";
    const BYTES bytes = read_bytes(root / "a" / name);
    EXPECT_EQ(read_bytes(root / "b" / name), bytes);

    // A file cut before the byte is a failed load, named.
    ASSERT_FALSE(bytes.empty());
    // The host count is the last byte of the file, so dropping one byte removes exactly that field
    // and leaves all before it whole.
    EXPECT_EQ(bytes.back(), 2);
    write_bytes(root / "a" / name, BYTES(bytes.begin(), bytes.end() - 1));
    // Cleared so that the single report expected below can only come from loading the shortened
    // file.
    clear_captured_reports();
    INTER_EURO_CHAMP_QUAL cut;
    EXPECT_FALSE(cut.load(folder_at(root / "a")));
    EXPECT_EQ(count_captured_reports(
                  "INTER_EURO_CHAMP_QUAL::load_extra - The competition file ends before the host count."),
              1);

    // A competition that never had its stages made must still save and load, with no places taken.
    INTER_AFRICA_NATIONS_QUAL africa;
    ASSERT_TRUE(africa.save(folder_at(root / "a")));
    INTER_AFRICA_NATIONS_QUAL africa_loaded;
    ASSERT_TRUE(africa_loaded.load(folder_at(root / "a")));
    EXPECT_EQ(africa_loaded.get_places_taken(), 0);
}
