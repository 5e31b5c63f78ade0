/*
 * Tests the six continental World Cup qualifying zones on a database of made-up nations, each with
 * one national side whose reputation sets its strength. A test adds nations, names the hosts on
 * the finals, and has start() put a zone through its dates, host count and first stages. It then
 * checks who entered, how the groups were drawn, and the settings of later stages, which are made
 * on demand without playing a match. The hosts have to be set before start(), because the zone
 * takes its host count from the finals there. A recurring check is that the zone's position bands,
 * the ranges of final places it describes, add up to its entrants.
 */
#include "../foundation/byte_stream.h"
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
#include "competitions/league_team.h"
#include "competitions/rule_group_manager.h"
#include "competitions/stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "rules/national_tournaments.h"
#include "rules/wc_comps.h"
#include "rules/wc_zones.h"
#include "rules/wc_zones_shared.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nt = national_tournaments;

namespace {

// The month is passed on as it is and counts from zero: noon(1, 0, 2004) is 1 January 2004.
QV_DATE noon(int32_t day, int32_t month, uint16_t year)
{
    QV_DATE date;
    date.set_date_and_time(1200, day, month, year, 0);
    return date;
}

std::vector<int> group_sizes(const GROUP_STAGE &groups)
{
    std::vector<int> sizes;
    for (int32_t g = 0; g < groups.get_group_count(); ++g)
        sizes.push_back(groups.get_group(g)->get_team_count());
    return sizes;
}

int32_t band_total(ACTUAL_COMP &comp, int16_t &bands)
{
    // The first call asks only for the number of bands, with no description to fill; the loop then
    // fetches each band and adds up its places. The number goes back through the parameter, so a
    // test can check it or compare place codes with it.
    bands = 0;
    comp.get_position_description(0, nullptr, &bands);
    int32_t total = 0;
    for (uint8_t i = 0; i < bands; ++i) {
        STAGE_POSITION_DESCRIPTION band;
        if (comp.get_position_description(i, &band, nullptr))
            total += band.count;
    }
    return total;
}

// The band a side's fate code names, with its places.
STAGE_POSITION_DESCRIPTION band_of(ACTUAL_COMP &comp, uint8_t code)
{
    STAGE_POSITION_DESCRIPTION band;
    // Set to an id that no stage name here has, since SetUp files 1 to 99. If the lookup fails,
    // the comparison with a round's name fails too and cannot match by accident.
    band.id = -2;
    comp.get_position_description(code, &band, nullptr);
    return band;
}

// Every round of the cup that sends its sides nowhere places its winners in a band of its
// own round that went through (or won) and its losers in one of its own round that lost.
void expect_fates_in_own_bands(ACTUAL_COMP &comp, const CUP_SETTINGS &cup, const std::string &what)
{
    // An ASSERT in here ends only this function, and the calling test goes on. Rounds whose
    // winners or losers have a next round are passed over for that side, because its final place
    // is not settled there.
    for (int32_t r = 0; r < cup.get_rounds().get_count(); ++r) {
        const CUP_ROUND *round = cup.get_round(r);
        ASSERT_NE(round->stage_name, nullptr) << what;
        const int32_t name = round->stage_name->get_unique_id();
        if (round->next_round_winner == CUP_ROUND::no_round) {
            const uint8_t code = round->get_place_codes(cup_sides::winner).current;
            const STAGE_POSITION_DESCRIPTION band = band_of(comp, code);
            EXPECT_EQ(band.id, name) << what << ": winners' band " << int(code);
            // Outcome 8 is a side that went through and 0 one that won; a deciding round may give
            // its winners either. Losers must always have outcome 1.
            EXPECT_TRUE(band.code == 8 || band.code == 0)
                << what << ": winners' band " << int(code) << " outcome " << int(band.code);
        }
        if (round->next_round_loser == CUP_ROUND::no_round) {
            const uint8_t code = round->get_place_codes(cup_sides::loser).current;
            const STAGE_POSITION_DESCRIPTION band = band_of(comp, code);
            EXPECT_EQ(band.id, name) << what << ": losers' band " << int(code);
            EXPECT_EQ(band.code, 1) << what << ": losers' band " << int(code);
        }
    }
}

// Nations of every continent with their national sides, the World Cup finals in the
// competition table, and a competition manager for the zones' dates.
class WcZones : public FILE_FIXTURE
{
protected:
    // The base fixture comes first, then the database, then the competition manager that start()
    // gives its dates to. Reports are cleared at the end, so that a test counts only what it
    // causes itself.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        database.emplace();
        rule_groups.emplace();
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        // The ids are the ones the zones look for: 1 is Africa, 2 Asia, 3 Europe, 4 North and
        // Central America, 5 Oceania and 6 South America.
        for (int32_t id = 1; id <= 6; ++id) {
            auto *continent = new CONTINENT;
            continent->set_unique_id(id);
            database->get_table(table_ids::continents)->add_record(continent);
            continents[id] = continent;
        }
        // These regions split North and Central America: nations in 3 and 12 belong to its list A,
        // those in 9 and 4 to its list B.
        for (const int32_t id : {3, 4, 9, 12}) {
            auto *region = new REGION;
            region->set_unique_id(id);
            database->get_table(table_ids::regions)->add_record(region);
            regions[id] = region;
        }
        // Rounds and bands refer to stage names by id, so the ids must exist. The text is the same
        // for every one, which is why the tests compare ids.
        for (int32_t id = 1; id < 100; ++id)
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        database->set_current_date(noon(1, 7, 2002));
        finals = new WC_WORLD_CUP;
        finals->set_long_name(RAW_STRING("World Cup"));
        database->get_table(table_ids::competitions)->add_record(finals);
        finals->set_season_year(QV_SHORT_DATE(182, 2002));
        clear_captured_reports();
    }

    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the zones first, while the manager and the
        // records they refer to are still there, and the base fixture last.
        made.clear();
        rule_groups.reset();
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    NATION *add_nation(int32_t id, int32_t continent, int16_t reputation, int32_t region = -1)
    {
        auto *nation = new NATION;
        nation->set_unique_id(id);
        nation->set_continent(continents[continent]);
        // The default of -1 leaves the nation without a region, a case of its own in the North and
        // Central American zone.
        if (region > 0)
            nation->set_region(regions[region]);
        database->get_table(table_ids::nations)->add_record(nation);
        nations[id] = nation;
        auto *side = new NATIONAL_TEAM(TEAM_BASE::first_team, nation, 1);
        side->set_national(true);
        side->set_unique_id(next_team_id++);
        side->set_reputation(reputation);
        side->set_name(RAW_STRING(("Side " + std::to_string(id)).c_str()));
        database->get_table(table_ids::teams)->add_record(side);
        // Adding the side to the nation's own list as well as the teams table lets first_team_of
        // find it, and side() depends on that.
        nation->get_teams().add(side);
        return nation;
    }

    // Nations first, first + 1 ... of the continent, reputations rising from 100 by 10.
    void add_nations(int32_t first, int32_t count, int32_t continent, int32_t region = -1)
    {
        // Strength rises with the id, so tests can name the weakest and the strongest by number:
        // of 55 nations starting at 1, nation 1 has 100 and nation 55 has 640.
        for (int32_t i = 0; i < count; ++i)
            add_nation(first + i, continent, static_cast<int16_t>(100 + 10 * i), region);
    }

    TEAM *side(int32_t nation_id) { return nt::first_team_of(nations[nation_id]); }

    // Takes nation ids, with -1 for no host. The choice stays on the finals until the next call,
    // so a test that starts several zones sets it again whenever the hosts should change.
    void host(int32_t host_id, int32_t co_host_id)
    {
        HOST_COMP_CHOICE choice;
        choice.set(host_id, co_host_id);
        finals->set_host_choice(choice);
    }

    // A zone of the class, its season set from today, its dates with the manager, and its
    // first stages built on its opening day.
    template <class T> T *start()
    {
        // The vector owns the zones through pointers, so a zone returned earlier stays valid when
        // another is started and the vector grows.
        made.push_back(std::make_unique<T>());
        T *zone = static_cast<T *>(made.back().get());
        zone->set_long_name(RAW_STRING("Zone"));
        zone->set_season_year(QV_SHORT_DATE(182, 2002));
        zone->add_round_dates();
        // The manager's dates are sorted after the zone has added its own and before the clock is
        // moved to 2004.
        manager->sort_major_fixture_dates();
        database->set_current_date(noon(1, 0, 2004));
        // The hosts have to be counted before the first stages are built, because the size of the
        // field and of the groups depends on how many places they take.
        zone->on_host_chosen();
        zone->create_first_stages(true);
        return zone;
    }

    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
    WC_WORLD_CUP *finals = nullptr;
    std::map<int32_t, CONTINENT *> continents;
    std::map<int32_t, REGION *> regions;
    std::map<int32_t, NATION *> nations;
    std::vector<std::unique_ptr<ACTUAL_COMP>> made;
    int32_t next_team_id = 1;
};

} // namespace

TEST_F(WcZones, EditionsOpenOnTheirDatesAndFeedTheFinalsTwoYearsOn)
{
    const struct
    {
        std::unique_ptr<ACTUAL_COMP> zone;
        int32_t id;
        std::vector<int> opening;
    } zones[] = {
        {std::make_unique<WC_AFRICA>(), 100104, {15, 1, 2004}},
        {std::make_unique<WC_ASIA>(), 100102, {15, 2, 2004}},
        {std::make_unique<WC_CONCACAF>(), 100101, {15, 0, 2004}},
        {std::make_unique<WC_EUROPE>(), 100105, {15, 2, 2004}},
        {std::make_unique<WC_OCEANIA>(), 100100, {15, 11, 2004}},
        {std::make_unique<WC_SOUTH_AMERICA>(), 100103, {20, 0, 2004}},
    };
    for (const auto &z : zones) {
        // Set in 2002, each zone must answer 2004 as its season. The months of the opening days
        // count from zero, so {15, 1, 2004} is 15 February and {15, 11, 2004} is 15 December.
        z.zone->set_season_year(QV_SHORT_DATE(182, 2002));
        EXPECT_EQ(z.zone->get_unique_id(), z.id);
        EXPECT_EQ(z.zone->get_type_code(), comp_types::world_qualifying);
        EXPECT_EQ(z.zone->get_season_year(), 2004) << z.id;
        const QV_SHORT_DATE opening = z.zone->get_start_marker_date();
        EXPECT_EQ(std::vector<int>({opening.get_day_of_month(), opening.get_month(), opening.get_year()}),
                  z.opening)
            << z.id;
    }
}

TEST_F(WcZones, HostsCountByContinentAndForNorthAndCentralAmericaByEachNationsRegion)
{
    // One nation in a list A region, one in a list B region, one with no region, and one African.
    // With 13 and 10 as hosts, each zone must count only its own: one for list A and one for
    // Africa.
    add_nation(10, 4, 500, 3);
    add_nation(11, 4, 500, 9);
    add_nation(12, 4, 500);
    add_nation(13, 1, 500);
    const struct
    {
        int32_t host, co_host;
        int a, b, africa;
    } cases[] = {
        {10, -1, 1, 0, 0},
        {11, 10, 1, 1, 0},
        // A nation without a region passes every region's test: it counts once, with the
        // list it plays in.
        {12, -1, 0, 1, 0},
        {13, 10, 1, 0, 1},
        {-1, -1, 0, 0, 0},
    };
    for (const auto &c : cases) {
        host(c.host, c.co_host);
        auto *zone = start<WC_CONCACAF>();
        EXPECT_EQ(std::vector<int>({zone->get_hosts_a(), zone->get_hosts_b()}), std::vector<int>({c.a, c.b}))
            << c.host << " " << c.co_host;
        EXPECT_EQ(start<WC_AFRICA>()->get_hosts(), c.africa) << c.host;
    }
    // Finals that are not played have no hosts.
    host(13, -1);
    // Nation 13 is still the host and still African, so the zero can come only from the finals
    // being switched off.
    finals->set_start_day(ACTUAL_COMP::switched_off);
    EXPECT_EQ(start<WC_AFRICA>()->get_hosts(), 0);
}

TEST_F(WcZones, AfricaFitsItsFirstRoundAndGroupsToItsHosts)
{
    // 55 nations, 1 the weakest ... 55 the best-known.
    add_nations(1, 55, 1);
    add_nation(60, 3, 100);
    const struct
    {
        int32_t host, co_host;
        // The winners of the first round fill the groups exactly: 50 teams leave 25 for five
        // groups of five, and 48 leave 24 for four groups of six or six groups of four.
        int first_round, stages;
        std::vector<int> groups;
        // The least-known nation still entered, and the best-known.
        int32_t lowest_entered, top_entered;
    } cases[] = {
        {60, -1, 50, 2, {5, 5, 5, 5, 5}, 6, 55},
        // Its host is left out, and one more nation at the bottom.
        {55, -1, 48, 2, {6, 6, 6, 6}, 7, 54},
        {55, 54, 48, 3, {4, 4, 4, 4, 4, 4}, 6, 53},
    };
    for (const auto &c : cases) {
        host(c.host, c.co_host);
        auto *zone = start<WC_AFRICA>();
        auto *cup = dynamic_cast<CUP_STAGE *>(zone->get_stage(0));
        ASSERT_NE(cup, nullptr) << c.host;
        EXPECT_EQ(cup->get_entry_count(), c.first_round) << c.host;
        EXPECT_EQ(zone->get_stage_count(), c.stages) << c.host;
        std::set<TEAM *> entered;
        for (int32_t i = 0; i < cup->get_entry_count(); ++i)
            entered.insert(cup->get_entry(i)->team);
        EXPECT_TRUE(entered.count(side(c.lowest_entered))) << c.host;
        EXPECT_FALSE(entered.count(side(c.lowest_entered - 1))) << c.host;
        EXPECT_TRUE(entered.count(side(c.top_entered))) << c.host;
        EXPECT_EQ(zone->get_byes().get_count(), 0) << c.host;

        int16_t teams = -1;
        // The settings are made anew by each call and belong to the caller, so the test holds them
        // in a unique_ptr. They can be had for a stage that has not been built yet.
        std::unique_ptr<STAGE_SETTINGS> made_groups(zone->create_stage_settings(1, teams));
        auto *groups = dynamic_cast<GROUP_SETTINGS *>(made_groups.get());
        ASSERT_NE(groups, nullptr);
        std::vector<int> sizes;
        for (int32_t g = 0; g < groups->group_count; ++g)
            sizes.push_back(groups->get_group_settings(g)->team_count);
        EXPECT_EQ(sizes, c.groups) << c.host;
        // Groups of four leave four of the ten match days out.
        EXPECT_EQ(groups->get_group_settings(0)->get_match_dates().get_count(), c.groups[0] == 4 ? 6 : 10);
        teams = -1;
        // Only with two hosts is there a third stage: six groups give six winners for three
        // places, so they meet in play-offs. In the other cases stage 2 must have no settings.
        std::unique_ptr<STAGE_SETTINGS> playoffs(zone->create_stage_settings(2, teams));
        EXPECT_EQ(playoffs != nullptr, c.stages == 3) << c.host;
        // Five go to the finals whatever the hosts: the groups' winners, or with two hosts
        // the three play-off winners.
        STAGE_POSITION_DESCRIPTION first;
        ASSERT_TRUE(zone->get_position_description(0, &first, nullptr));
        // The first band holds the sides that reach the finals, so it shrinks with the hosts: 5, 4
        // and 3 places for none, one and two.
        EXPECT_EQ(first.count + zone->get_hosts(), 5) << c.host;
        // The bands hold every entrant.
        int16_t bands = 0;
        EXPECT_EQ(band_total(*zone, bands), c.first_round) << c.host;
    }
}

TEST_F(WcZones, AsiaDropsItsWeakestToFortyDrawsItsTenBestApartAndWaitsForNorthAndCentralAmerica)
{
    // Forty-five nations are five too many for ten groups of four, so ids 1 to 5, the weakest,
    // must be missing and id 6 is the last one in.
    add_nations(1, 45, 2);
    auto *zone = start<WC_ASIA>();
    auto *groups = dynamic_cast<GROUP_STAGE *>(zone->get_stage(0));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(group_sizes(*groups), std::vector<int>(10, 4));
    std::set<TEAM *> entered;
    for (int32_t g = 0; g < 10; ++g)
        for (int32_t i = 0; i < 4; ++i)
            entered.insert(groups->get_group(g)->get_row(i)->team);
    for (int32_t id = 1; id <= 5; ++id)
        EXPECT_FALSE(entered.count(side(id))) << id;
    EXPECT_TRUE(entered.count(side(6)));
    // The ten best-known are in pot 1, one in each group; so are the next ten.
    for (const int32_t first : {36, 26}) {
        // Ten sides found in ten different groups means one in each. Ids 36 to 45 are the first
        // pot and 26 to 35 the second.
        std::set<LEAGUE_STAGE *> seeded;
        for (int32_t id = first; id < first + 10; ++id)
            seeded.insert(groups->find_team_group(side(id)));
        EXPECT_EQ(seeded.size(), 10u) << first;
    }
    // Without the North and Central American zone the play-off is no stage of it; with
    // that zone played it is the fourth, whatever the hosts.
    EXPECT_EQ(zone->get_stage_count(), 3);
    // The other zone only has to be in the competitions table to count as played; it is never
    // started here. Switching it off takes the fourth stage away again.
    auto *partner = new WC_CONCACAF;
    database->get_table(table_ids::competitions)->add_record(partner);
    EXPECT_EQ(start<WC_ASIA>()->get_stage_count(), 4);
    partner->set_start_day(ACTUAL_COMP::switched_off);
    EXPECT_EQ(start<WC_ASIA>()->get_stage_count(), 3);

    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_final(zone->create_stage_settings(1, teams));
    auto *final_groups = dynamic_cast<GROUP_SETTINGS *>(made_final.get());
    ASSERT_NE(final_groups, nullptr);
    // Ten group winners make two groups of five. Two from each go straight through, and the third
    // of each gets a play-off place.
    EXPECT_EQ(std::vector<int>({final_groups->group_count, final_groups->get_group_settings(0)->team_count,
                                final_groups->get_group_settings(0)->promotion_places,
                                final_groups->get_group_settings(0)->upper_playoff_places}),
              (std::vector<int>{2, 5, 2, 1}));
    teams = -1;
    // Settings are answered by stage index even though this zone counts only three stages, so the
    // play-off's dates can be checked here. Month 11 is December, so the first leg is on 3
    // December 2005 and the second four days later.
    std::unique_ptr<STAGE_SETTINGS> made_playoff(zone->create_stage_settings(3, teams));
    auto *playoff = dynamic_cast<CUP_SETTINGS *>(made_playoff.get());
    ASSERT_NE(playoff, nullptr);
    ASSERT_EQ(playoff->get_rounds().get_count(), 1);
    const CUP_ROUND *legs = playoff->get_rounds().get(0);
    EXPECT_EQ(std::vector<int>({legs->legs, legs->team_count, legs->match_date.get_day_of_month(),
                                legs->match_date.get_month(), legs->match_date.get_year(), legs->days_between_legs}),
              (std::vector<int>{2, 2, 3, 11, 2005, 4}));
    // The forty and the other zone's side of the inter-zone play-off, which plays its
    // stage of this zone.
    int16_t bands = 0;
    EXPECT_EQ(band_total(*zone, bands), 41);
}

TEST_F(WcZones, AsiasPlayOffWaitsForItsOtherZoneAndIsDroppedWithoutIt)
{
    add_nations(1, 40, 2);
    auto *partner = new WC_CONCACAF;
    database->get_table(table_ids::competitions)->add_record(partner);
    auto *zone = start<WC_ASIA>();
    ASSERT_EQ(zone->get_stage_count(), 4);
    // The final groups and a single match whose team for the play-off is not known.
    ARRAY<TEAM *, int16_t> ten;
    ARRAY<TEAM *, int16_t> two;
    // The later stages are put together by hand from the ten strongest sides, with 39 and 40 in
    // the single match, because no fixture is played in this test.
    for (int32_t id = 31; id <= 40; ++id)
        ten.add(side(id));
    two.add(side(39));
    two.add(side(40));
    ASSERT_TRUE(wc_zones::add_group_stage(*zone, 1, ten, nullptr));
    ASSERT_TRUE(wc_zones::add_cup_stage(*zone, 2, two));
    zone->get_stage(2)->set_finished(1);

    // North and Central America's final round is still to come: Asia waits for it.
    clear_captured_reports();
    // The list count is the number of stages built and the stage count the number planned. While
    // the other zone may still supply an opponent both stay as they are, at 3 and 4, and nothing
    // is reported.
    zone->try_build_inter_zone_playoff();
    EXPECT_EQ(zone->get_stage_list_count(), 3);
    EXPECT_EQ(zone->get_stage_count(), 4);
    EXPECT_TRUE(get_captured_reports().empty());

    // Once that zone is not played the edition ends without the play-off.
    partner->set_start_day(ACTUAL_COMP::switched_off);
    // Now the planned count falls to the three stages already built, the results are marked as
    // pending and a single report says why the play-off is left out.
    zone->try_build_inter_zone_playoff();
    EXPECT_EQ(zone->get_stage_list_count(), 3);
    EXPECT_EQ(zone->get_stage_count(), 3);
    EXPECT_EQ(zone->is_results_pending(), 1);
    EXPECT_EQ(count_captured_reports(
                  "Zone - no North and Central American zone is played; the inter-zone play-off is not."),
              1);
}

TEST_F(WcZones, NorthAndCentralAmericaSplitsItsListsByRegion)
{
    // 26 nations of the Caribbean regions, 9 of the others, one without a region, and
    // one of those the zone never enters.
    add_nations(1, 13, 4, 3);
    add_nations(20, 13, 4, 12);
    add_nations(40, 5, 4, 9);
    add_nations(50, 3, 4, 4);
    add_nation(60, 4, 2000);
    add_nation(917496, 4, 50, 3);
    host(1, -1);
    auto *zone = start<WC_CONCACAF>();
    EXPECT_EQ(std::vector<int>({zone->get_hosts_a(), zone->get_hosts_b()}), (std::vector<int>{1, 0}));
    // Two stages are built at the start: the knock-out for list A and the groups for list B.
    auto *cup = dynamic_cast<CUP_STAGE *>(zone->get_stage(0));
    auto *groups = dynamic_cast<GROUP_STAGE *>(zone->get_stage(1));
    ASSERT_NE(cup, nullptr);
    ASSERT_NE(groups, nullptr);
    // 22 play the first round and the strongest of the 23 enters the second.
    EXPECT_EQ(cup->get_entry_count(), 23);
    EXPECT_EQ(group_sizes(*groups), (std::vector<int>{3, 3}));
    // Left for the play-offs and the semi-final groups: 25 - 23 of list A and 9 - 6.
    EXPECT_EQ(zone->get_list_a().get_count(), 2);
    EXPECT_EQ(zone->get_list_b().get_count(), 3);
    for (int32_t i = 0; i < cup->get_entry_count(); ++i)
        EXPECT_NE(cup->get_entry(i)->team, side(917496));

    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_cup(zone->create_stage_settings(0, teams));
    auto *knock_out = dynamic_cast<CUP_SETTINGS *>(made_cup.get());
    ASSERT_NE(knock_out, nullptr);
    std::vector<std::vector<int>> rounds;
    for (int32_t r = 0; r < knock_out->get_rounds().get_count(); ++r) {
        const CUP_ROUND *round = knock_out->get_rounds().get(r);
        rounds.push_back({round->team_count, round->tie_count, round->new_entrants, round->days_between_legs});
    }
    // Each row is teams, ties, new entrants and days between legs. Eleven winners and one new side
    // make 12, then six play for three places.
    EXPECT_EQ(rounds, (std::vector<std::vector<int>>{{22, 11, 22, 14}, {12, 6, 1, 14}, {6, 3, 0, 14}}));
    teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_final(zone->create_stage_settings(4, teams));
    auto *final_round = dynamic_cast<LEAGUE_SETTINGS *>(made_final.get());
    ASSERT_NE(final_round, nullptr);
    // Six teams meeting twice need 5 * 2 = 10 dates. Two places go straight to the finals and one
    // leads to the inter-zone play-off.
    EXPECT_EQ(std::vector<int>({final_round->team_count, final_round->promotion_places,
                                final_round->upper_playoff_places, final_round->get_match_dates().get_count()}),
              (std::vector<int>{6, 2, 1, 10}));
    int16_t bands = 0;
    // The 25 nations of list A and the 9 of list B make 34, so those still waiting in the lists
    // are counted as entrants as well.
    EXPECT_EQ(band_total(*zone, bands), 34);
    EXPECT_EQ(bands, 11);
    // No team for the play-off before the final round has been played.
    EXPECT_EQ(zone->get_playoff_team(), nullptr);
}

TEST_F(WcZones, NorthAndCentralAmericaBuildsFromShortListsWithoutEmptyPlaces)
{
    // Five and two nations are far fewer than the first stages usually take. Everyone is then used
    // at once, so nothing is left in the lists, and the entries must be real sides and not empty
    // places.
    add_nations(1, 5, 4, 3);
    add_nations(20, 2, 4, 9);
    auto *zone = start<WC_CONCACAF>();
    auto *cup = dynamic_cast<CUP_STAGE *>(zone->get_stage(0));
    auto *groups = dynamic_cast<GROUP_STAGE *>(zone->get_stage(1));
    ASSERT_NE(cup, nullptr);
    ASSERT_NE(groups, nullptr);
    for (int32_t i = 0; i < cup->get_entry_count(); ++i)
        EXPECT_NE(cup->get_entry(i)->team, nullptr) << i;
    EXPECT_EQ(zone->get_list_a().get_count(), 0);
    EXPECT_EQ(zone->get_list_b().get_count(), 0);
}

TEST_F(WcZones, EuropeWithTwoHostsPlaysNineGroupsAndSixInItsPlayOffs)
{
    add_nations(1, 52, 3);
    host(51, 52);
    auto *zone = start<WC_EUROPE>();
    EXPECT_EQ(zone->get_hosts(), 2);
    auto *groups = dynamic_cast<GROUP_STAGE *>(zone->get_stage(0));
    ASSERT_NE(groups, nullptr);
    // Fifty nations remain without the two hosts: five groups of six and four of five.
    EXPECT_EQ(group_sizes(*groups), (std::vector<int>{6, 6, 6, 6, 6, 5, 5, 5, 5}));
    // The nine best-known are in pot 1: one in each group.
    for (int32_t id = 42; id <= 50; ++id)
        ASSERT_NE(groups->find_team_group(side(id)), nullptr) << id;
    std::set<LEAGUE_STAGE *> seeded;
    for (int32_t id = 42; id <= 50; ++id)
        seeded.insert(groups->find_team_group(side(id)));
    EXPECT_EQ(seeded.size(), 9u);

    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_league(zone->create_stage_settings(1, teams));
    auto *league = dynamic_cast<LEAGUE_SETTINGS *>(made_league.get());
    ASSERT_NE(league, nullptr);
    // The nine runners-up are ranked in a table of their own. None goes straight through, and the
    // best six play three ties, which matches the six teams and three ties of the play-off
    // settings.
    EXPECT_EQ(std::vector<int>({league->team_count, league->promotion_places, league->upper_playoff_places,
                                league->fixed_round_order}),
              (std::vector<int>{9, 0, 6, 6}));
    teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_playoffs(zone->create_stage_settings(2, teams));
    auto *playoffs = dynamic_cast<CUP_SETTINGS *>(made_playoffs.get());
    ASSERT_NE(playoffs, nullptr);
    EXPECT_EQ(teams, 6);
    EXPECT_EQ(playoffs->get_rounds().get(0)->tie_count, 3);
    int16_t bands = 0;
    EXPECT_EQ(band_total(*zone, bands), 50);
}

TEST_F(WcZones, OceaniaKeepsItsTwoStrongestApartAndPlaysTheHostsGroupAtTheSharedGround)
{
    // Thirteen nations with equal reputation, three of which the zone never enters, leave ten for
    // two groups of five. With reputations equal, 1435 and 1438 must be kept apart by who they
    // are.
    for (const int32_t id : {1435, 1437, 1438, 1439, 1440, 1441, 1442, 1444, 129532, 918745, 1450, 1451, 1452})
        add_nation(id, 5, 500);
    auto *ground = new STADIUM;
    ground->set_unique_id(425030);
    database->get_table(table_ids::stadiums)->add_record(ground);
    // One draw could put the two in different groups by luck, so the zone is started and drawn
    // eight times.
    for (int32_t draw = 0; draw < 8; ++draw) {
        auto *zone = start<WC_OCEANIA>();
        auto *groups = dynamic_cast<GROUP_STAGE *>(zone->get_stage(0));
        ASSERT_NE(groups, nullptr);
        EXPECT_EQ(group_sizes(*groups), (std::vector<int>{5, 5}));
        ASSERT_NE(groups->find_team_group(side(1435)), nullptr);
        EXPECT_NE(groups->find_team_group(side(1435)), groups->find_team_group(side(1438))) << draw;
        for (const int32_t never : {1439, 129532, 918745})
            EXPECT_EQ(groups->find_team_group(side(never)), nullptr) << never;
        const HOST_COMP_CHOICE *choice = zone->get_host_choice(false);
        ASSERT_NE(choice, nullptr);
        ASSERT_NE(choice->host, nullptr);
        ASSERT_NE(choice->co_host, nullptr);
    }
    // The venue by the fixture's group: the host's own group looks at the host, any other
    // at the co-host; only 1435 plays at the shared ground, or a group whose nation is not
    // known; in a world without that ground the venue chooser finds one.
    auto *zone = start<WC_OCEANIA>();
    const struct
    {
        int32_t host, co_host;
        uint8_t group;
        bool shared;
    } cases[] = {
        {1435, 1438, 0, true}, {1435, 1438, 1, false}, {1438, 1435, 1, true}, {1437, 1438, 0, false},
    };
    // Group 0 goes by the host and group 1 by the co-host. With 1438 as host and 1435 as co-host
    // it is therefore group 1 that gets the shared ground. When the ground is used the fixture
    // gets the venue and code 0; otherwise the venue stays null and the code becomes 2.
    for (const auto &c : cases) {
        HOST_COMP_CHOICE choice;
        choice.set(c.host, c.co_host);
        zone->set_host_choice(choice);
        FIXTURE fixture;
        fixture.group_index = c.group;
        uint8_t code = 0;
        EXPECT_EQ(zone->choose_venue(&fixture, code), c.shared) << c.host << " " << int(c.group);
        EXPECT_EQ(fixture.venue, c.shared ? ground : nullptr);
        EXPECT_EQ(code, c.shared ? 0 : 2);
    }
    // Emptying the ground's place in the table makes a world without it. The same host, co-host
    // and group that got the ground in the first case must now be refused.
    database->get_table(table_ids::stadiums)->set_record(nullptr, ground->get_index(), true);
    HOST_COMP_CHOICE choice;
    choice.set(1435, 1438);
    zone->set_host_choice(choice);
    FIXTURE fixture;
    fixture.group_index = 0;
    uint8_t code = 0;
    EXPECT_FALSE(zone->choose_venue(&fixture, code));
    EXPECT_EQ(code, 2);

    // The final's two legs in June of the year after the edition.
    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_final(zone->create_stage_settings(1, teams));
    auto *final_round = dynamic_cast<CUP_SETTINGS *>(made_final.get());
    ASSERT_NE(final_round, nullptr);
    const CUP_ROUND *legs = final_round->get_rounds().get(0);
    // Month 5 is June, counting from zero: the first leg is on 22 June 2005 and the second four
    // days later.
    EXPECT_EQ(std::vector<int>({legs->legs, legs->match_date.get_day_of_month(), legs->match_date.get_month(),
                                legs->match_date.get_year(), legs->days_between_legs}),
              (std::vector<int>{2, 22, 5, 2005, 4}));
}

TEST_F(WcZones, SouthAmericaPlaysOneLeagueOfTenLessItsHosts)
{
    add_nations(1, 10, 6);
    const struct
    {
        int32_t host, co_host;
        // Ten teams meeting twice need 18 dates. Nine need 18 as well, since one side rests in
        // each round, and eight need 14. Each host takes one of the four direct places, while the
        // one play-off place stays.
        int teams, places, dates;
    } cases[] = {{-1, -1, 10, 4, 18}, {1, -1, 9, 3, 18}, {1, 2, 8, 2, 14}};
    for (const auto &c : cases) {
        host(c.host, c.co_host);
        auto *zone = start<WC_SOUTH_AMERICA>();
        auto *league = dynamic_cast<LEAGUE_STAGE *>(zone->get_stage(0));
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(league->get_team_count(), c.teams);
        const LEAGUE_SETTINGS *settings = league->get_league_settings();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(std::vector<int>({settings->promotion_places, settings->upper_playoff_places,
                                    settings->get_match_dates().get_count()}),
                  (std::vector<int>{c.places, 1, c.dates}))
            << c.teams;
        int16_t bands = 0;
        EXPECT_EQ(band_total(*zone, bands), c.teams);
    }
}

TEST_F(WcZones, TheZonesOwnFieldsGoWithTheGameAndAGoneSideIsPassedOver)
{
    add_nations(1, 26, 4, 3);
    add_nations(40, 10, 4, 9);
    auto *zone = start<WC_CONCACAF>();
    ASSERT_EQ(zone->get_list_a().get_count(), 2);
    ASSERT_EQ(zone->get_list_b().get_count(), 3);
    BYTE_STREAM written;
    // The fields are written by one zone and read into another that has already been started, so
    // the read has to replace what that zone holds.
    ASSERT_TRUE(zone->save_extra(written));
    auto *other = start<WC_CONCACAF>();
    BYTE_STREAM read(1, written.bytes);
    ASSERT_TRUE(other->load_extra(read));
    EXPECT_EQ(other->get_list_a().get_count(), 2);
    EXPECT_EQ(other->get_list_b().get_count(), 3);
    // Both zones use the same database, so a reference read back must lead to the very same side,
    // not to an equal one.
    EXPECT_EQ(other->get_list_b().get(2), zone->get_list_b().get(2));

    // A reference that no longer names a side is passed over.
    BYTE_STREAM gone;
    // The layout is the two host counts as single bytes, then list A as a short count with its
    // references, then list B the same way. This one promises two sides, but the second reference
    // names nobody, so list A ends up with one.
    ASSERT_TRUE(gone.write_char(1) && gone.write_char(0) && gone.write_short(2));
    ASSERT_TRUE(DATABASE::write_team_reference(side(1), gone, 0, false));
    ASSERT_TRUE(DATABASE::write_team_reference(nullptr, gone, 0, false));
    ASSERT_TRUE(gone.write_short(0));
    BYTE_STREAM gone_read(1, gone.bytes);
    ASSERT_TRUE(other->load_extra(gone_read));
    EXPECT_EQ(other->get_list_a().get_count(), 1);
    EXPECT_EQ(other->get_hosts_a(), 1);

    // A file that ends early is reported and answers false.
    BYTE_STREAM short_file(1, std::vector<uint8_t>{1});
    clear_captured_reports();
    EXPECT_FALSE(other->load_extra(short_file));
    EXPECT_EQ(count_captured_reports("WC_CONCACAF::load_extra - The competition file ends before its hosts in "
                                     "regions 9 and 4."),
              1);
    // Europe keeps a reference that is always none after its host count.
    auto *europe = start<WC_EUROPE>();
    BYTE_STREAM europe_written;
    ASSERT_TRUE(europe->save_extra(europe_written));
    BYTE_STREAM europe_read(1, europe_written.bytes);
    EXPECT_TRUE(europe->load_extra(europe_read));
    // Loading has to consume exactly what saving wrote, or whatever follows in a game file would
    // be read from the wrong position.
    EXPECT_TRUE(europe_read.at_end());
}

// The zones' deciding rounds place their sides in the bands their final places describe:
// the play-offs' and the final's winners among those through, their losers among the
// losers. Europe's runners-up ranking places the best straight through with the group
// winners, those bound for the play-offs among their winners and any left out among their
// losers, and the bands hold every entrant.
TEST_F(WcZones, TheDecidingRoundsPlaceTheirSidesInTheirOwnBands)
{
    // The nations of four continents are set up together and the zones are started one after
    // another; each zone takes only the nations of its own continent.
    add_nations(1, 52, 3);
    add_nations(100, 50, 1);
    add_nations(300, 45, 2);
    for (const int32_t id : {1435, 1437, 1438, 1440, 1441, 1442, 1444, 1450, 1451, 1452})
        add_nation(id, 5, 500);
    const struct
    {
        const char *what;
        int32_t host, co_host;
        // Kept as a function and not as a ready zone, because the zone must be started after
        // host() has been called for its case. It also lets zones of different classes share one
        // table.
        std::function<ACTUAL_COMP *()> zone;
        int8_t cup_index;
        // Europe's runners-up ranking: straight through, to the play-offs, entrants.
        int32_t direct, playoffs, entrants;
    } cases[] = {
        {"Europe, no host", 200, -1, [this] { return start<WC_EUROPE>(); }, 2, 1, 8, 52},
        {"Europe, one host", 52, -1, [this] { return start<WC_EUROPE>(); }, 2, 0, 8, 51},
        {"Europe, two hosts", 51, 52, [this] { return start<WC_EUROPE>(); }, 2, 0, 6, 50},
        {"Oceania", 200, -1, [this] { return start<WC_OCEANIA>(); }, 1, -1, -1, 10},
        {"Africa, two hosts", 148, 149, [this] { return start<WC_AFRICA>(); }, 2, -1, -1, -1},
        // The inter-zone play-off's bands hold the other zone's side too.
        {"Asia, no host", 200, -1, [this] { return start<WC_ASIA>(); }, 3, -1, -1, 41},
        {"Asia, one host", 344, -1, [this] { return start<WC_ASIA>(); }, 3, -1, -1, 40},
    };
    // Nation 200 is South American, so as host it takes no place from the zones tested here.
    add_nation(200, 6, 100);
    for (const auto &c : cases) {
        host(c.host, c.co_host);
        ACTUAL_COMP *zone = c.zone();
        int16_t teams = -1;
        std::unique_ptr<STAGE_SETTINGS> made_cup(zone->create_stage_settings(c.cup_index, teams));
        auto *cup = dynamic_cast<CUP_SETTINGS *>(made_cup.get());
        ASSERT_NE(cup, nullptr) << c.what;
        expect_fates_in_own_bands(*zone, *cup, c.what);
        int16_t bands = 0;
        const int32_t total = band_total(*zone, bands);
        if (c.entrants > 0) {
            EXPECT_EQ(total, c.entrants) << c.what;
        }
        // Every table's places name a band there is.
        for (int8_t index = 0; index < 5; ++index) {
            teams = -1;
            std::unique_ptr<STAGE_SETTINGS> made(zone->create_stage_settings(index, teams));
            std::vector<const LEAGUE_SETTINGS *> tables;
            if (const auto *groups = dynamic_cast<const GROUP_SETTINGS *>(made.get()))
                for (int32_t g = 0; g < groups->group_count; ++g)
                    tables.push_back(groups->get_group_settings(g));
            if (const auto *league = dynamic_cast<const LEAGUE_SETTINGS *>(made.get()))
                tables.push_back(league);
            for (const LEAGUE_SETTINGS *table : tables) {
                ASSERT_NE(table, nullptr) << c.what;
                const STANDING_CODES *codes = table->get_standing_codes();
                // A table may have no standing codes, and the loop then does nothing. Where it has
                // them, the current, best and worst place each need an existing band, since a code
                // at or above the number of bands would describe nothing.
                for (int32_t i = 0; codes && i < table->team_count; ++i)
                    for (const uint8_t *kind : {codes->current, codes->best, codes->worst})
                        EXPECT_LT(kind[i], bands) << c.what << ", stage " << int(index) << ", place " << i;
            }
        }
        if (c.direct < 0)
            continue;
        teams = -1;
        std::unique_ptr<STAGE_SETTINGS> made_ranking(zone->create_stage_settings(1, teams));
        auto *ranking = dynamic_cast<LEAGUE_SETTINGS *>(made_ranking.get());
        ASSERT_NE(ranking, nullptr) << c.what;
        ASSERT_NE(ranking->get_standing_codes(), nullptr) << c.what;
        // The places are walked from the best runner-up down. With two hosts there are nine: none
        // goes straight through, the first six are bound for the play-offs and the last three are
        // out.
        for (int32_t i = 0; i < ranking->team_count; ++i) {
            const STAGE_POSITION_DESCRIPTION current =
                band_of(*zone, ranking->get_standing_codes()->current[i]);
            const STAGE_POSITION_DESCRIPTION worst = band_of(*zone, ranking->get_standing_codes()->worst[i]);
            const std::string place = std::string(c.what) + ", runner-up " + std::to_string(i + 1);
            // A runner-up going straight through cannot fall back, so its worst place has outcome
            // 8 too. One bound for the play-offs stands among their winners for now, but its worst
            // place is among their losers.
            if (i < c.direct) {
                EXPECT_EQ(std::vector<int>({current.id, current.code, worst.code}),
                          (std::vector<int>{73, 8, 8}))
                    << place;
            } else if (i < c.direct + c.playoffs) {
                EXPECT_EQ(std::vector<int>({current.id, current.code, worst.id, worst.code}),
                          (std::vector<int>{21, 8, 21, 1}))
                    << place;
            } else {
                EXPECT_EQ(std::vector<int>({current.id, current.code}), (std::vector<int>{21, 1})) << place;
            }
        }
    }
}
