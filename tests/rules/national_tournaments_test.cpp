/*
 * Checks the rules of national-team finals: edition years, host and holder entries, choice of
 * entrants, host counts, and the World Cup's groups and knock-out. The fixture builds a small
 * database of continents, regions and stage names, and the tests add nations whose sides are
 * looked up by nation id. A competition is set up in a fixed order: season first, then dates,
 * hosts and qualified teams, and last the stages, since the stages are drawn from the entry list
 * built before them. The current date in the database is shared state that the season choice
 * depends on.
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

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nt = national_tournaments;

namespace {

// A finals tournament with nothing of its own to build.
class TEST_FINALS : public NATIONAL_TOURNAMENT
{
public:
    // 9100 is the id under which the link test later finds this competition in the database. Two
    // objects of this class therefore carry the same id, and just the one put in the competition
    // table can be found by it.
    TEST_FINALS()
        : NATIONAL_TOURNAMENT({9100, comp_types::continental_finals, 2, 2000, 0, 0, 1, 0, 15, 10, -1, 2})
    {
    }
    void create_first_stages(bool) override {}
};

// The World Cup with its window in view.
class WORLD_CUP_IN_VIEW : public WC_WORLD_CUP
{
public:
    // Reads window fields that the base class opens to derived classes. The order is start month,
    // start year offset, end month, end year offset, so {5, 0, 6, 0} is June to July within one
    // year, months being counted from 0.
    std::vector<int32_t> window() const
    {
        return {window_start_month, window_start_year_offset, window_end_month, window_end_year_offset};
    }
};

using ENTRIES = std::vector<std::pair<TEAM *, int>>;

// Keeps the order of the entry list, so a comparison with an expected list checks who entered, for
// what reason and in what order. It also expects the edition marker on the entries it passes,
// which is what lets a season reset drop them.
ENTRIES entries_of(const ACTUAL_COMP &comp)
{
    ENTRIES entries;
    for (int32_t i = 0; i < comp.get_qualified_teams().get_count(); ++i) {
        const COMP_QUALIFIED_TEAM *entry = comp.get_qualified_teams().get(i);
        EXPECT_EQ(entry->age, nt::edition_entry);
        entries.emplace_back(entry->team, entry->kind);
    }
    return entries;
}

std::vector<TEAM *> teams_of(const ARRAY<TEAM *, int16_t> &list)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        teams.push_back(list.get(i));
    return teams;
}

// Months count from 0 here: noon(20, 11, 2005) is 20 December 2005 and noon(27, 5, 2006) is 27
// June 2006. The time is written as hours and minutes in one number, so 1200 is midday and the
// final's 1500 is 15:00.
QV_DATE noon(int32_t day, int32_t month, uint16_t year)
{
    QV_DATE date;
    date.set_date_and_time(1200, day, month, year, 0);
    return date;
}

// Leaves the time of day out, so two dates with different kick-off times compare equal; the month
// it returns counts from 0.
std::vector<int> day_of(const QV_DATE &date)
{
    return {date.get_day_of_month(), date.get_month(), date.get_year()};
}

// Nations of every continent, each with its national side, and a competition manager.
class NationalTournaments : public FILE_FIXTURE
{
protected:
    // The database comes first because the steps after it fill its tables. The manager is handed
    // to the rule groups before a test can use it, and captured reports are cleared last so that a
    // test starts with none from the set-up.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        database.emplace();
        rule_groups.emplace();
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        for (int32_t id = 1; id <= 6; ++id) {
            auto *continent = new CONTINENT;
            continent->set_unique_id(id);
            database->get_table(table_ids::continents)->add_record(continent);
            continents[id] = continent;
        }
        // Three regions are enough for the host counts: two that hold a nation, 3 and 12, and one
        // that stays empty, 9.
        for (const int32_t id : {3, 9, 12}) {
            auto *region = new REGION;
            region->set_unique_id(id);
            database->get_table(table_ids::regions)->add_record(region);
            regions[id] = region;
        }
        // These are the names the World Cup looks up: 76 to 83 for its eight groups, 7 and 17 to
        // 20 for the knock-out rounds, and 73 for the places of sides that go out in the groups.
        for (const int32_t id : {7, 17, 18, 19, 20, 73, 76, 77, 78, 79, 80, 81, 82, 83})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        database->set_current_date(noon(1, 7, 2002));
        clear_captured_reports();
    }

    // Goes backwards through the set-up: the competitions are destroyed while the rule groups and
    // the database still exist, then the rule groups, then the database. The raw pointers in the
    // maps and in manager must not be used after this.
    void TearDown() override
    {
        made.clear();
        rule_groups.reset();
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    // A nation of the continent (none: no continent) with its national side of that
    // reputation unless told to have none.
    NATION *add_nation(int32_t id, int32_t continent, int16_t reputation = 1000, int32_t region = -1,
                       bool with_side = true)
    {
        auto *nation = new NATION;
        nation->set_unique_id(id);
        if (continent > 0)
            nation->set_continent(continents[continent]);
        // A region of -1, the default, leaves the nation without one; the host counts treat such a
        // nation differently from one in another region.
        if (region > 0)
            nation->set_region(regions[region]);
        database->get_table(table_ids::nations)->add_record(nation);
        nations[id] = nation;
        if (with_side) {
            // The side's unique id comes from a running counter and differs from the nation's id,
            // but its name carries the nation's id. Reports can so be checked by name: the side of
            // nation 72 is "Side 72".
            auto *side = new NATIONAL_TEAM(TEAM_BASE::first_team, nation, 1);
            side->set_national(true);
            side->set_unique_id(next_team_id++);
            side->set_reputation(reputation);
            side->set_name(RAW_STRING(("Side " + std::to_string(id)).c_str()));
            database->get_table(table_ids::teams)->add_record(side);
            nation->get_teams().add(side);
        }
        return nation;
    }

    // Looks the nation up with operator[], which puts a null pointer in the map for an unknown id.
    // Pass only ids already given to add_nation; for a nation without a side there is no team to
    // return.
    TEAM *side(int32_t nation_id) { return nt::first_team_of(nations[nation_id]); }

    // T must derive from ACTUAL_COMP and have a default constructor. The fixture owns the object
    // and the returned pointer stays valid until TearDown. The name "Finals" is the start of the
    // report texts that the World Cup tests look for.
    template <class T> T *make()
    {
        made.push_back(std::make_unique<T>());
        made.back()->set_long_name(RAW_STRING("Finals"));
        return static_cast<T *>(made.back().get());
    }

    // An id of -1 stands for no nation. This just stores the choice; entering the hosts is a
    // separate step, so a test can count hosts without any entries.
    static void host(ACTUAL_COMP &comp, int32_t host_id, int32_t co_host_id)
    {
        HOST_COMP_CHOICE choice;
        choice.set(host_id, co_host_id);
        comp.set_host_choice(choice);
    }

    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
    std::map<int32_t, CONTINENT *> continents;
    std::map<int32_t, REGION *> regions;
    std::map<int32_t, NATION *> nations;
    std::vector<std::unique_ptr<ACTUAL_COMP>> made;
    int32_t next_team_id = 1;
};

} // namespace

TEST_F(NationalTournaments, EditionsWindowsAndOpeningDates)
{
    std::vector<int> copa;
    std::vector<int> after_2002;
    std::vector<int> after_2003;
    // Scanning twelve years shows the gaps as well as the hits: the Copa list has to match in
    // full, while for the other two rules the first year held is what counts.
    for (uint16_t year = 2001; year <= 2012; ++year) {
        if (nt::copa_america_held(year))
            copa.push_back(year);
        if (nt::held_after_2002(year))
            after_2002.push_back(year);
        if (nt::held_after_2003(year))
            after_2003.push_back(year);
    }
    EXPECT_EQ(copa, (std::vector<int>{2004, 2007, 2009, 2011}));
    EXPECT_EQ(after_2002.front(), 2003);
    EXPECT_EQ(after_2003.front(), 2004);

    // The World Cup's 2002 edition is never held: a game of 2002 plays for the 2006 finals,
    // from the 28th of June to the 28th of July, opened on 20 December 2005. Once the
    // window has begun (on the 28th) the next edition is 2010's.
    // Made for a world that may drop it, it takes no fixture block until its season is set.
    const int16_t next_block = peek_next_fixture_block_id();
    // The block id is peeked at before the cup is made, and peeking takes nothing. Equal values
    // before and after therefore show that construction used up no block.
    auto *cup = make<WORLD_CUP_IN_VIEW>();
    EXPECT_EQ(cup->get_fixture_block_id(), ACTUAL_COMP::no_fixture_block);
    EXPECT_EQ(peek_next_fixture_block_id(), next_block);
    EXPECT_EQ(cup->window(), (std::vector<int32_t>{5, 0, 6, 0}));
    const struct
    {
        QV_DATE today;
        int season;
        std::vector<int> opening;
    } cases[] = {
        {noon(1, 7, 2002), 2006, {20, 11, 2005}},
        {noon(27, 5, 2006), 2006, {20, 11, 2005}},
        {noon(29, 5, 2006), 2010, {20, 11, 2009}},
    };
    // One cup goes through the three dates in turn, so its season moves on from 2006 to 2010 as it
    // would in a running game. The current date is set before the season year, and both get the
    // same day: 27 June 2006 still gives 2006, 29 June gives 2010.
    for (const auto &c : cases) {
        database->set_current_date(c.today);
        cup->set_season_year(QV_SHORT_DATE(c.today.get_day_of_year(), c.today.get_year()));
        EXPECT_EQ(cup->get_season_year(), c.season) << c.season;
        const QV_SHORT_DATE opening = cup->get_start_marker_date();
        EXPECT_EQ(std::vector<int>({opening.get_day_of_month(), opening.get_month(), opening.get_year()}), c.opening)
            << c.season;
    }
    // With a cycle of 4 years from 2002 the editions fall in 2002, 2006 and 2010. The block is
    // still the one peeked at the start, although the season was set three times, so later seasons
    // keep the first block.
    EXPECT_EQ(std::vector<int>({cup->get_unique_id(), cup->get_type_code(), cup->get_cycle_years(),
                                cup->get_cycle_base_year(), cup->get_stage_count(), cup->get_fixture_block_id()}),
              (std::vector<int>{1301385, comp_types::world_finals, 4, 2002, 2, next_block}));
}

// In the expected lists the number beside a nation is the reason for its entry, 0 for a host and 1
// for a holder. When winner 10 is also the host, winners_unless_host adds nobody, while
// winners_or_runners_up passes the place to runner-up 11. The World Cup takes host and co-host but
// no holders, and without a host its co-host does not enter either.
TEST_F(NationalTournaments, HostsAndHoldersEnterTheFinals)
{
    for (const int32_t id : {10, 11, 12, 13})
        add_nation(id, 3);
    // The host's own side won last time in "holders are the host".
    const struct
    {
        const char *label;
        bool world_cup;
        nt::HOLDERS rule;
        int32_t host, co_host;
        int32_t winners, runners_up;
        std::vector<std::pair<int32_t, int>> expected;
    } cases[] = {
        {"Africa without history", false, nt::HOLDERS::winners_unless_host, 10, -1, -1, -1, {{10, 0}}},
        {"Asia without history", false, nt::HOLDERS::winners_or_runners_up, 10, -1, -1, -1, {{10, 0}}},
        {"Africa, holders are the host", false, nt::HOLDERS::winners_unless_host, 10, -1, 10, 11, {{10, 0}}},
        {"Asia, holders are the host", false, nt::HOLDERS::winners_or_runners_up, 10, -1, 10, 11,
         {{10, 0}, {11, 1}}},
        {"Africa, other holders", false, nt::HOLDERS::winners_unless_host, 10, -1, 12, 11, {{10, 0}, {12, 1}}},
        {"Asia, other holders", false, nt::HOLDERS::winners_or_runners_up, 10, -1, 12, 11, {{10, 0}, {12, 1}}},
        {"no host nation", false, nt::HOLDERS::winners_unless_host, -1, -1, 12, 11, {{12, 1}}},
        {"World Cup, co-hosted", true, nt::HOLDERS::winners_unless_host, 10, 13, 12, 11, {{10, 0}, {13, 0}}},
        {"World Cup without a host", true, nt::HOLDERS::winners_unless_host, -1, 13, 12, 11, {}},
    };
    for (const auto &c : cases) {
        // The cast gives both branches one pointer type; pointers to two unrelated derived classes
        // could not be mixed in the conditional.
        ACTUAL_COMP *finals = c.world_cup ? static_cast<ACTUAL_COMP *>(make<WC_WORLD_CUP>()) : make<TEST_FINALS>();
        host(*finals, c.host, c.co_host);
        // The history has to be in place before the holders are entered, because it is where they
        // are read from. Winners of -1 mean that no earlier edition is recorded.
        if (c.winners != -1)
            manager->add_comp_history(finals, 2002, side(c.winners), side(c.runners_up), nullptr, nullptr);
        if (c.world_cup) {
            finals->on_host_chosen();
        } else {
            // Hosts go in before holders; the expected lists depend on that order, as in {10, 0}
            // followed by {12, 1}.
            nt::enter_hosts(*finals, false);
            nt::enter_holders(*finals, c.rule);
        }
        // A second call enters nobody twice.
        finals->on_host_chosen();
        ENTRIES expected;
        for (const auto &[nation, reason] : c.expected)
            expected.emplace_back(side(nation), reason);
        EXPECT_EQ(entries_of(*finals), expected) << c.label;
        // The edition's entries go with the season: none reaches the next edition.
        finals->reset_season();
        EXPECT_EQ(finals->get_qualified_teams().get_count(), 0) << c.label;
    }
}

TEST_F(NationalTournaments, EntrantsByContinentNationsAndDraws)
{
    // Table order 20, 21, 22, 23 in Africa; 24 in Asia; 25 African without a side.
    add_nation(20, 1, 3000)->ranking_position = 40;
    // Ranking runs from the lowest position up and 0 counts as a real position, so the order is 22
    // (0), 21 (10), 23 (25), 20 (40). Reputation from the lowest gives 21, 22, 20, 23, and a
    // maximum of 3 cuts off 23.
    add_nation(21, 1, 1000)->ranking_position = 10;
    add_nation(22, 1, 2000)->ranking_position = 0;
    add_nation(23, 1, 4000)->ranking_position = 25;
    add_nation(24, 2, 500);
    add_nation(25, 1, 0, -1, false);
    auto *finals = make<TEST_FINALS>();
    // Side 23 is in the finals as host and side 20 as a qualifier. Passing the finals to the
    // selection leaves out 23 alone, so the reason for the entry matters and not the entry itself.
    finals->add_qualified_team(side(23), nt::reasons::host, nt::edition_entry, false);
    finals->add_qualified_team(side(20), nt::reasons::qualified, nt::edition_entry, false);

    const struct
    {
        const char *label;
        nt::ENTRANT_ORDER order;
        bool skip_finals;
        int32_t maximum;
        std::vector<int32_t> expected;
    } cases[] = {
        {"table order", nt::ENTRANT_ORDER::table, false, -1, {20, 21, 22, 23}},
        {"by ranking", nt::ENTRANT_ORDER::ranking, false, -1, {22, 21, 23, 20}},
        {"by reputation, cut", nt::ENTRANT_ORDER::reputation_from_lowest, false, 3, {21, 22, 20}},
        // The host is left out; a qualifier stays.
        {"without the finals' host", nt::ENTRANT_ORDER::table, true, -1, {20, 21, 22}},
    };
    // The list starts with an Asian side to show that selection appends and keeps what is there.
    // Maximum and return value count the added teams, not the list: the case cut at 3 returns 3
    // and leaves four teams.
    for (const auto &c : cases) {
        ARRAY<TEAM *, int16_t> list;
        list.add(side(24));
        const int16_t added = nt::select_by_continent(list, 1, c.skip_finals ? finals : nullptr, c.order, c.maximum);
        std::vector<TEAM *> expected{side(24)};
        for (const int32_t id : c.expected)
            expected.push_back(side(id));
        EXPECT_EQ(teams_of(list), expected) << c.label;
        EXPECT_EQ(added, static_cast<int16_t>(c.expected.size())) << c.label;
    }
    // A finals competition that is not played holds nobody.
    finals->set_start_day(ACTUAL_COMP::switched_off);
    // The same finals are passed as before, yet host 23 is back among the four, because finals
    // that are switched off exclude no one.
    ARRAY<TEAM *, int16_t> all;
    nt::select_by_continent(all, 1, finals, nt::ENTRANT_ORDER::table, -1);
    EXPECT_EQ(all.get_count(), 4);

    // Fixed nations: one without a side and an id no nation has give no entry.
    const int32_t ids[] = {21, 25, 999, 24};
    ARRAY<TEAM *, int16_t> fixed;
    EXPECT_EQ(nt::select_by_nations(fixed, ids, 4), 2);
    EXPECT_EQ(teams_of(fixed), (std::vector<TEAM *>{side(21), side(24)}));

    // A draw mixes only its range and keeps the list's first entries.
    ARRAY<int32_t, int16_t> drawn;
    for (int32_t id = 0; id < 10; ++id)
        drawn.add(id);
    // Values equal their starting positions, which makes the draw easy to follow: positions 2 to 7
    // are mixed, then the list is cut to 6. Entries 0 and 1 stay put, the four after them come
    // from 2 to 7 in an unknown order, and 8 and 9 cannot appear.
    nt::shuffle_and_keep(drawn, 2, 7, 6);
    ASSERT_EQ(drawn.get_count(), 6);
    EXPECT_EQ(std::vector<int32_t>({drawn.get(0), drawn.get(1)}), (std::vector<int32_t>{0, 1}));
    for (int32_t i = 2; i < 6; ++i)
        EXPECT_TRUE(drawn.get(i) >= 2 && drawn.get(i) <= 7) << drawn.get(i);
}

// A region of -1 asks for the whole continent. With a region given, hosts 30 (region 3) and 31
// (region 12) give 1 for region 3 and 0 for region 9. Host 32 has no region and still counts for
// region 9, so a nation without a region is not filtered out.
TEST_F(NationalTournaments, HostsAreCountedByContinentAndRegion)
{
    add_nation(30, 4, 1000, 3);
    add_nation(31, 4, 1000, 12);
    add_nation(32, 4);
    add_nation(33, 3);
    add_nation(34, 0);
    const struct
    {
        int32_t host, co_host;
        int32_t continent, region;
        int32_t expected;
    } cases[] = {
        {30, -1, 4, -1, 1},  {30, -1, 3, -1, 0}, {30, 31, 4, -1, 2}, {30, 33, 4, -1, 1}, {33, 30, 4, -1, 1},
        {30, 31, 4, 3, 1},   {30, 31, 4, 12, 1}, {30, 31, 4, 9, 0},  {32, 31, 4, 9, 1},
        // The co-host counts only when the host lies on a continent.
        {34, 30, 4, -1, 0},  {-1, 30, 4, -1, 0},
    };
    for (const auto &c : cases) {
        auto *finals = make<TEST_FINALS>();
        host(*finals, c.host, c.co_host);
        EXPECT_EQ(finals->count_hosts_in_continent(c.continent, c.region), c.expected)
            << c.host << " " << c.co_host << " " << c.continent << " " << c.region;
    }
    EXPECT_EQ(make<TEST_FINALS>()->count_hosts_in_continent(4, -1), 0);

    // A qualifying competition counts through the finals it links while they are played;
    // finals that are missing or switched off have no hosts.
    auto *finals = new TEST_FINALS;
    database->get_table(table_ids::competitions)->add_record(finals);
    host(*finals, 30, 31);
    auto *qualifying = make<TEST_FINALS>();
    EXPECT_EQ(nt::link_finals(*qualifying, 9100), finals);
    EXPECT_EQ(nt::count_finals_hosts(*qualifying, 4, -1), 2);
    finals->set_start_day(ACTUAL_COMP::switched_off);
    // Switching off leaves the finals in the table; they are filtered when asked for, so the count
    // drops from 2 to 0 without a new link.
    EXPECT_EQ(nt::get_active_finals(*qualifying), nullptr);
    EXPECT_EQ(nt::count_finals_hosts(*qualifying, 4, -1), 0);
    EXPECT_EQ(nt::link_finals(*qualifying, 9999), nullptr);
    EXPECT_EQ(nt::count_finals_hosts(*qualifying, 4, -1), 0);
}

TEST_F(NationalTournaments, TheWorldCupDrawsItsHostsApartAndPlaysTheRoundOf16FromTheGroups)
{
    // Thirty-four nations, two more than the finals hold, are spread over the six continents by
    // id: nation 40 gives 1 + 40 % 6 = 5.
    for (int32_t id = 40; id < 74; ++id)
        add_nation(id, 1 + id % 6, static_cast<int16_t>(1000 + id));
    auto *cup = make<WC_WORLD_CUP>();
    cup->set_season_year(QV_SHORT_DATE(182, 2002));
    ASSERT_EQ(cup->get_season_year(), 2006);
    cup->add_round_dates();
    manager->sort_major_fixture_dates();
    host(*cup, 40, 41);
    // The hosts enter first and the other 32 follow in id order, which makes 34 entries. Sides 72
    // and 73 are the 33rd and 34th, and those are the two cut.
    cup->on_host_chosen();
    for (int32_t id = 42; id < 74; ++id)
        cup->add_qualified_team(side(id), nt::reasons::qualified, nt::edition_entry, false);
    database->set_current_date(noon(20, 11, 2005));
    cup->create_first_stages(false);

    // The two beyond the 32nd are named and left out.
    EXPECT_EQ(count_captured_reports("Finals - more than 32 qualified teams; left out: Side 72, Side 73"), 1);
    auto *groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    auto *knock_out = dynamic_cast<CUP_STAGE *>(cup->get_stage(1));
    ASSERT_NE(groups, nullptr);
    ASSERT_NE(knock_out, nullptr);
    ASSERT_EQ(groups->get_group_count(), 8);
    // A set drops duplicates, so 32 members out of 8 groups of 4 prove that no side was drawn
    // twice.
    std::set<TEAM *> drawn;
    for (int32_t g = 0; g < 8; ++g) {
        const LEAGUE_STAGE *group = groups->get_group(g);
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->get_team_count(), 4) << g;
        ASSERT_NE(group->get_stage_name(), nullptr);
        EXPECT_EQ(group->get_stage_name()->get_unique_id(), 76 + g);
        for (int32_t i = 0; i < 4; ++i)
            drawn.insert(group->get_row(i)->team);
    }
    EXPECT_EQ(drawn.size(), 32u);
    EXPECT_FALSE(drawn.count(side(72)) || drawn.count(side(73)));
    ASSERT_NE(groups->find_team_group(side(40)), nullptr);
    EXPECT_NE(groups->find_team_group(side(40)), groups->find_team_group(side(41)));
    // The knock-out already has its 16 places, but they stay without teams until the groups decide
    // who fills them.
    ASSERT_EQ(knock_out->get_entry_count(), 16);
    for (int32_t i = 0; i < 16; ++i)
        EXPECT_EQ(knock_out->get_entry(i)->team, nullptr) << i;

    // Group A on the 1998 schedule moved to 2006: three match days of two matches each,
    // the first of them on the Wednesday nearest 10 June at the host's first ground.
    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> group_made(cup->create_stage_settings(0, teams));
    auto *group_settings = dynamic_cast<GROUP_SETTINGS *>(group_made.get());
    ASSERT_NE(group_settings, nullptr);
    EXPECT_EQ(teams, 32);
    EXPECT_EQ(std::vector<int>({group_settings->group_count, group_settings->draw_kind, group_settings->naming_kind}),
              (std::vector<int>{8, draw_kinds::pots, 0}));
    const LEAGUE_SETTINGS *group_a = group_settings->get_group_settings(0);
    ASSERT_NE(group_a, nullptr);
    // Four teams meeting once play six matches, two on each of three days. Two go through from
    // each group, and 8 times 2 fills the 16 places of the knock-out.
    EXPECT_EQ(std::vector<int>({group_a->team_count, group_a->meetings, group_a->promotion_places, group_a->flags,
                                group_a->fixture_kind}),
              (std::vector<int>{4, 1, 2, 4, 9}));
    ASSERT_EQ(group_a->get_match_dates().get_count(), 3);
    const LEAGUE_DATE *opener = group_a->get_match_dates().get(0);
    // This is 7 June 2006. The 10th is a Saturday, so the Wednesday before it is three days away
    // and the one after it four.
    EXPECT_EQ(day_of(opener->date), (std::vector<int>{7, 5, 2006}));
    EXPECT_EQ(opener->venue_code, 6);

    teams = -1;
    std::unique_ptr<STAGE_SETTINGS> cup_made(cup->create_stage_settings(1, teams));
    auto *settings = dynamic_cast<CUP_SETTINGS *>(cup_made.get());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(teams, 16);
    EXPECT_EQ(cup->create_stage_settings(2, teams), nullptr);
    // Stage name, teams, ties, entrants, the next rounds of winners and losers.
    const std::vector<std::vector<int>> rounds = {{7, 16, 8, 16, 255, 255},
                                                  {17, 8, 4, 0, 255, 255},
                                                  {18, 4, 2, 0, 4, 3},
                                                  {19, 2, 1, 0, 255, 255},
                                                  {20, 2, 1, 0, 255, 255}};
    ASSERT_EQ(settings->get_rounds().get_count(), 5);
    // The value 255 stands for "the round that follows". Round 2 is the exception: its winners
    // skip to round 4, the final, and its losers go to round 3. As 4 is not 2 + 1, the adjustment
    // below leaves that entry alone.
    for (int32_t r = 0; r < 5; ++r) {
        const CUP_ROUND *round = settings->get_rounds().get(r);
        std::vector<int> got = {round->stage_name ? round->stage_name->get_unique_id() : -1, round->team_count,
                                round->tie_count, round->new_entrants, round->next_round_winner,
                                round->next_round_loser};
        // A stored round's "following" is its own index plus one.
        if (got[4] == r + 1)
            got[4] = 255;
        EXPECT_EQ(got, rounds[r]) << r;
        EXPECT_EQ(std::vector<int>({round->legs, round->draw_flags, round->first_match_rules, round->fixture_kind,
                                    round->substitution_rule}),
                  (std::vector<int>{1, 4, 35, 9, 0}))
            << r;
    }
    // A1-B2, A2-B1, C1-D2 ... G2-H1.
    std::vector<std::vector<int>> links;
    for (int32_t i = 0; i < settings->get_team_links().get_count(); ++i) {
        const CUP_TEAM_LEAGUE_LINK link = settings->get_team_links().get(i);
        links.push_back({link.slot, link.source, link.key});
    }
    // The slot is the size of the list before the push, so slots run from 0 to 15. Positions count
    // from 0: the first pair gives {0, 76, 0}, {1, 77, 1}, {2, 76, 1}, {3, 77, 0}, which is A1-B2
    // and A2-B1.
    std::vector<std::vector<int>> expected_links;
    for (int32_t pair = 0; pair < 4; ++pair)
        for (const auto &[group, position] : {std::pair{0, 0}, {1, 1}, {0, 1}, {1, 0}})
            expected_links.push_back(
                {static_cast<int>(expected_links.size()), 76 + 2 * pair + group, position});
    EXPECT_EQ(links, expected_links);
    std::vector<std::vector<int>> mappings;
    for (int32_t i = 0; i < settings->get_tie_mappings().get_count(); ++i) {
        const CUP_TIE_MAPPING mapping = settings->get_tie_mappings().get(i);
        mappings.push_back(
            {mapping.destination_round, mapping.destination_tie, mapping.source_ties[0], mapping.source_ties[1]});
    }
    // Each row is round, tie and the two ties of the round before that feed it. Ties 0, 3, 5 and 6
    // lead to one semi-final and 1, 2, 4 and 7 to the other, so two sides from one group cannot
    // meet again before the semi-finals are over. The final, round 4, draws on round 2.
    EXPECT_EQ(mappings, (std::vector<std::vector<int>>{
                            {1, 0, 0, 3}, {1, 1, 1, 2}, {1, 2, 4, 7}, {1, 3, 5, 6}, {2, 0, 0, 3}, {2, 1, 1, 2}, {4, 0, 0, 1}}));
    // The final at 15:00 on the Sunday nearest 12 July 2006, at the host's first ground.
    const CUP_ROUND *final_round = settings->get_rounds().get(4);
    EXPECT_EQ(day_of(final_round->match_date), (std::vector<int>{9, 6, 2006}));
    EXPECT_EQ(final_round->match_date.get_time_code(), 1500);
    EXPECT_EQ(final_round->venue_code, 6);

    // The first call passes no description and asks for the number of bands; the loop then fetches
    // them one at a time. The bands run from the winner down, and their counts 1 + 1 + 1 + 1 + 4 +
    // 8 + 8 + 8 cover the 32 sides.
    int16_t band_count = 0;
    ASSERT_TRUE(cup->get_position_description(0, nullptr, &band_count));
    std::vector<std::vector<int>> bands;
    int32_t places = 0;
    for (uint8_t i = 0; i < band_count; ++i) {
        STAGE_POSITION_DESCRIPTION band;
        ASSERT_TRUE(cup->get_position_description(i, &band, nullptr));
        bands.push_back({band.count, band.id, band.code});
        places += band.count;
    }
    EXPECT_EQ(bands, (std::vector<std::vector<int>>{
                         {1, 20, 0}, {1, 20, 1}, {1, 18, 1}, {1, 18, 1}, {4, 17, 1}, {8, 7, 1}, {8, 73, 9}, {8, 73, 9}}));
    EXPECT_EQ(places, 32);
    STAGE_POSITION_DESCRIPTION beyond;
    EXPECT_FALSE(cup->get_position_description(8, &beyond, nullptr));
}

TEST_F(NationalTournaments, AWorldCupShortOfSixteenSidesIsNotPlayed)
{
    for (int32_t id = 40; id < 56; ++id)
        add_nation(id, 1 + id % 6);
    // Sixteen sides give every group the two the knock-out takes; fewer would leave places
    // of the round of 16 that no group fills, and the finals would never end.
    for (const int32_t count : {0, 15, 16}) {
        auto *cup = make<WC_WORLD_CUP>();
        cup->set_season_year(QV_SHORT_DATE(182, 2002));
        cup->add_round_dates();
        manager->sort_major_fixture_dates();
        for (int32_t id = 40; id < 40 + count; ++id)
            cup->add_qualified_team(side(id), nt::reasons::qualified, nt::edition_entry, false);
        // Clearing here, after the set-up of this pass, ties the report count below to this one
        // call.
        clear_captured_reports();
        cup->create_first_stages(false);
        if (count < 16) {
            // Too few sides leave no half-built stages behind: the list is empty and the
            // competition counts as complete, so nothing waits for matches that will not come.
            EXPECT_EQ(cup->get_stage_list_count(), 0) << count;
            EXPECT_EQ(cup->is_complete_flag(), 1) << count;
            const std::string text = "Finals - only " + std::to_string(count) +
                                     " qualified teams, fewer than the 16 of the knock-out; not played this season.";
            EXPECT_EQ(count_captured_reports(text.c_str()), 1) << count;
            continue;
        }
        auto *groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
        ASSERT_NE(groups, nullptr);
        for (int32_t g = 0; g < 8; ++g)
            EXPECT_EQ(groups->get_group(g)->get_team_count(), 2) << g;
        EXPECT_EQ(cup->is_complete_flag(), 0);
        EXPECT_TRUE(get_captured_reports().empty());
    }
}
