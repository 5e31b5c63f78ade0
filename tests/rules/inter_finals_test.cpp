/*
 * Drives the national-team tournament classes through a small invented world and compares the
 * entrants, draws, stage settings, bands and history records they produce with tables written out
 * in the tests. The fixture owns the database, the rule groups and the competitions made, and a
 * test fills the world with just the nations it needs. A typical test makes a competition, calls
 * open_edition to fix the date and season year, names a host or adds entrants, and then lists the
 * entrants or creates the stages. Settings objects are turned into rows of integers by the helpers
 * at the top, so a whole knock-out is compared at once. Months are counted from zero throughout,
 * so month 5 is June.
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
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/rule_group_manager.h"
#include "competitions/stadium_manager.h"
#include "competitions/stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "rules/inter_americas.h"
#include "rules/inter_finals.h"
#include "rules/inter_oceania.h"
#include "rules/inter_world_tournaments.h"
#include "rules/national_tournaments.h"
#include "rules/wc_comps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nt = national_tournaments;

namespace {

// The month counts from zero, so noon(1, 7, 2002) is 1 August 2002.
QV_DATE noon(int32_t day, int32_t month, uint16_t year)
{
    QV_DATE date;
    date.set_date_and_time(1200, day, month, year, 0);
    return date;
}

// Leaves the time of day out, so a date with a kick-off compares equal to a bare day, month and
// year; tests that care about the kick-off read the time code themselves.
std::vector<int> day_of(const QV_DATE &date)
{
    return {date.get_day_of_month(), date.get_month(), date.get_year()};
}

// Copies the pointers in list order, so comparing two results checks the order of the teams as
// well as which ones are there.
std::vector<TEAM *> teams_of(const ARRAY<TEAM *, int16_t> &list)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        teams.push_back(list.get(i));
    return teams;
}

// The bands of a tournament, as count, stage name and outcome.
std::vector<std::vector<int>> bands_of(ACTUAL_COMP &comp)
{
    int16_t band_count = 0;
    // With no band to fill, the call serves just to report how many bands there are; the loop
    // below then passes no count and asks for one band at a time.
    EXPECT_TRUE(comp.get_position_description(0, nullptr, &band_count));
    std::vector<std::vector<int>> bands;
    for (uint8_t i = 0; i < band_count; ++i) {
        STAGE_POSITION_DESCRIPTION band;
        EXPECT_TRUE(comp.get_position_description(i, &band, nullptr));
        bands.push_back({band.count, band.id, band.code});
    }
    STAGE_POSITION_DESCRIPTION beyond;
    // The index one past the last band must be refused, which ties the reported count to what can
    // really be read.
    EXPECT_FALSE(comp.get_position_description(band_count, &beyond, nullptr));
    return bands;
}

// Stage name, teams, ties, entrants, next rounds of winners and losers, draw flags and
// fixture flags of each round; a stored round's "following" reads 255.
std::vector<std::vector<int>> rounds_of(const CUP_SETTINGS &settings)
{
    std::vector<std::vector<int>> rounds;
    for (int32_t r = 0; r < settings.get_rounds().get_count(); ++r) {
        const CUP_ROUND *round = settings.get_rounds().get(r);
        // A round without a stage name gives -1. A winner's target equal to the next index is
        // folded into 255, so both spellings of "the following round" compare equal: round 0
        // pointing to 1 reads 255, while round 0 pointing to 2 keeps its 2. The loser's target is
        // not folded.
        std::vector<int> got = {round->stage_name ? round->stage_name->get_unique_id() : -1,
                                round->team_count,
                                round->tie_count,
                                round->new_entrants,
                                round->next_round_winner == r + 1 ? 255 : round->next_round_winner,
                                round->next_round_loser,
                                round->draw_flags,
                                round->first_match_rules};
        // These three values are the same for the rounds of all the tournaments tested, so they
        // are checked here and left out of the expected tables.
        EXPECT_EQ(std::vector<int>({round->legs, round->fixture_kind, round->substitution_rule}),
                  (std::vector<int>{1, 9, 0}));
        rounds.push_back(got);
    }
    return rounds;
}

// Nations of every continent, each with its senior side (and an under-23 side when
// asked), a competition manager, and the stage names the tournaments use.
class InterFinals : public FILE_FIXTURE
{
protected:
    // The database comes first because the later steps add records to it. The reports are cleared
    // last, so anything captured while building the world does not reach a test's counts.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        database.emplace();
        rule_groups.emplace();
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        // The continent ids 1 to 6 are the values add_nation takes as its second argument; 0 there
        // means a nation without a continent.
        for (int32_t id = 1; id <= 6; ++id) {
            auto *continent = new CONTINENT;
            continent->set_unique_id(id);
            database->get_table(table_ids::continents)->add_record(continent);
            continents[id] = continent;
        }
        for (const int32_t id : {7, 17, 18, 19, 20, 73, 76, 77, 78, 79})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        database->set_current_date(noon(1, 7, 2002));
        clear_captured_reports();
    }

    // Takes things down in the reverse of the order they were built: competitions before the rule
    // groups, and both before the database whose teams and nations they refer to.
    void TearDown() override
    {
        made.clear();
        rule_groups.reset();
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    // Registers the nation and its sides in the database tables and in the nations map. A
    // continent of 0 leaves the nation without one, and a ranking of 0 means unranked. Team ids
    // come from their own counter, so they differ from the nation's id; the team name carries the
    // nation's id instead, as in "Side 56", which is how reports are matched.
    NATION *add_nation(int32_t id, int32_t continent, int16_t ranking = 0, bool with_under_23 = false)
    {
        auto *nation = new NATION;
        nation->set_unique_id(id);
        if (continent > 0)
            nation->set_continent(continents[continent]);
        nation->ranking_position = ranking;
        database->get_table(table_ids::nations)->add_record(nation);
        nations[id] = nation;
        // Kind 0 is the senior side and kind 9 the under-23 side. The second is made on request,
        // so a test can also have a nation that lacks one.
        for (const int32_t kind : {0, 9}) {
            if (kind == 9 && !with_under_23)
                continue;
            auto *side = new NATIONAL_TEAM(kind, nation, 1);
            side->set_national(true);
            side->set_unique_id(next_team_id++);
            side->set_reputation(1000);
            side->set_name(RAW_STRING(("Side " + std::to_string(id)).c_str()));
            database->get_table(table_ids::teams)->add_record(side);
            nation->get_teams().add(side);
        }
        return nation;
    }

    // The nation must have been added first: indexing the map with an unknown id inserts a null
    // nation and passes that on.
    TEAM *side(int32_t nation_id) { return nt::first_team_of(nations[nation_id]); }
    // Needs a nation already added, because the map's pointer is used at once. The cast gives null
    // when the nation has no side of kind 9.
    TEAM *under_23(int32_t nation_id)
    {
        return dynamic_cast<TEAM *>(nations[nation_id]->get_team_of_kind(9));
    }

    // The fixture keeps ownership and hands back a plain pointer that stays valid until TearDown.
    // The long name is what the competition's reports begin with, hence the "Finals - " in the
    // expected messages.
    template <class T> T *make()
    {
        made.push_back(std::make_unique<T>());
        made.back()->set_long_name(RAW_STRING("Finals"));
        return static_cast<T *>(made.back().get());
    }

    // A competition record of the id that the class finds by id, with last season's
    // finalists.
    template <class T> T *with_history(TEAM *winners, TEAM *runners_up)
    {
        // The record goes into the competitions table, where other tournaments look it up, so its
        // history stays visible to whatever runs later in the same test. A test that also wants
        // the answer without history must ask for it before calling this.
        T *comp = make<T>();
        database->get_table(table_ids::competitions)->add_record(comp);
        // Ownership ends here because the table now lists the record. TearDown clears the made
        // list before the database, so keeping it would destroy a record the table still points
        // to. The list is left with a harmless null slot.
        made.back().release();
        manager->add_comp_history(comp, 2002, winners, runners_up, nullptr, nullptr);
        return comp;
    }

    // Takes nation ids, not team ids; -1 stands for no nation, as co-host or as host.
    static void host(ACTUAL_COMP &comp, int32_t host_id, int32_t co_host_id)
    {
        HOST_COMP_CHOICE choice;
        choice.set(host_id, co_host_id);
        comp.set_host_choice(choice);
    }

    // The edition of the year, its templates entered.
    void open_edition(ACTUAL_COMP &comp, const QV_DATE &today)
    {
        // The date is set before the season year and the round dates are added after both, then
        // sorted. The year read back can be later than the one set here: a tournament moves on to
        // its next edition, so opening in August 2002 gives 2004 for several of them.
        database->set_current_date(today);
        comp.set_season_year(QV_SHORT_DATE(today.get_day_of_year(), today.get_year()));
        comp.add_round_dates();
        manager->sort_major_fixture_dates();
    }

    // Held as an optional so that SetUp can build it after the base fixture is ready and TearDown
    // can destroy it at a chosen moment, not when the members go.
    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
    std::map<int32_t, CONTINENT *> continents;
    std::map<int32_t, NATION *> nations;
    // Competitions owned by the fixture. Entries are null for those that with_history has passed
    // to the database.
    std::vector<std::unique_ptr<ACTUAL_COMP>> made;
    // Shared by senior and under-23 sides, so no two teams of a test have the same id.
    int32_t next_team_id = 1;
};

} // namespace

// Africa, Asia and Europe draw their first sixteen with the hosts and holders in pot 1,
// name the rest, and play the knock-out from the groups' A1, B2, A2, B1 ... places.
TEST_F(InterFinals, TheQualifiedListChampionshipsDrawHostsApartAndFeedTheQuarterFinalsFromTheGroups)
{
    // Seventeen nations, one more than the sixteen places, so that the last one added has to be
    // left out.
    for (int32_t id = 40; id < 57; ++id)
        add_nation(id, 1 + id % 6);
    const struct
    {
        const char *label;
        // Makes the competition when its turn comes in the loop, so the cases do not share state
        // through a common object.
        std::function<ACTUAL_COMP *()> make_comp;
        int edition;
        // Expected as the last column of each knock-out row; the three tournaments differ in it.
        int fixture_flags;
        // With a match for third place the knock-out has four rounds and the semi-finals name
        // their targets; without it there are three and winners simply go on.
        bool third_place;
        std::vector<int> final_day;
    } cases[] = {
        {"Africa", [this] { return make<INTER_AFRICA_NATIONS_CUP>(); }, 2004, 3, true, {15, 1, 2004}},
        {"Asia", [this] { return make<INTER_ASIA_NATIONS_CUP>(); }, 2004, 35, true, {31, 6, 2004}},
        {"Europe", [this] { return make<INTER_EURO_CHAMP>(); }, 2004, 35, false, {11, 6, 2004}},
    };
    for (const auto &c : cases) {
        ACTUAL_COMP *finals = c.make_comp();
        open_edition(*finals, noon(1, 7, 2002));
        EXPECT_EQ(finals->get_season_year(), c.edition) << c.label;
        // Nation 40 is never passed to add_qualified_team below. It gets in by being host, and
        // with the holders 41 and the fifteen from 42 to 56 that makes seventeen.
        host(*finals, 40, -1);
        finals->on_host_chosen();
        finals->add_qualified_team(side(41), nt::reasons::holders, nt::edition_entry, false);
        for (int32_t id = 42; id < 57; ++id)
            finals->add_qualified_team(side(id), nt::reasons::qualified, nt::edition_entry, false);
        auto *championship = dynamic_cast<INTER_QUALIFIED_FINALS *>(finals);
        ASSERT_NE(championship, nullptr);
        ARRAY<TEAM *, int16_t> teams;
        ARRAY<uint8_t, int16_t> pots;
        championship->list_entrants(teams, pots);
        ASSERT_EQ(pots.get_count(), 16) << c.label;
        // The host and the holders lead the list and share pot 1; the other fourteen are in pot 2.
        // The pots stop at sixteen even though seventeen sides were entered.
        for (int32_t i = 0; i < 16; ++i)
            EXPECT_EQ(pots.get(i), i < 2 ? 1 : 2) << c.label << " " << i;

        // list_entrants has already run on the same seventeen sides, so the captured reports are
        // emptied to make the count below belong to create_first_stages alone.
        clear_captured_reports();
        finals->create_first_stages(false);
        // The seventeenth gets no pot: named and left out.
        EXPECT_EQ(count_captured_reports("Finals - more than 16 qualified teams; left out: Side 56"), 1)
            << c.label;
        auto *groups = dynamic_cast<GROUP_STAGE *>(finals->get_stage(0));
        auto *knock_out = dynamic_cast<CUP_STAGE *>(finals->get_stage(1));
        ASSERT_NE(groups, nullptr) << c.label;
        ASSERT_NE(knock_out, nullptr) << c.label;
        ASSERT_EQ(groups->get_group_count(), 4);
        for (int32_t g = 0; g < 4; ++g)
            EXPECT_EQ(groups->get_group(g)->get_team_count(), 4) << c.label;
        EXPECT_EQ(groups->find_team_group(side(56)), nullptr);
        ASSERT_NE(groups->find_team_group(side(40)), nullptr);
        // Being in the same pot must keep host and holders in different groups.
        EXPECT_NE(groups->find_team_group(side(40)), groups->find_team_group(side(41))) << c.label;
        // The knock-out has its eight places from the start, before a group match is played; the
        // links checked further down say which group place fills which slot.
        EXPECT_EQ(knock_out->get_entry_count(), 8);

        // Starts at a value no stage would give, so the check that follows proves the call wrote
        // the team count. The settings returned belong to the caller, hence the unique_ptr.
        int16_t count = -1;
        std::unique_ptr<STAGE_SETTINGS> group_made(finals->create_stage_settings(0, count));
        auto *group_settings = dynamic_cast<GROUP_SETTINGS *>(group_made.get());
        ASSERT_NE(group_settings, nullptr);
        EXPECT_EQ(count, 16);
        EXPECT_EQ(group_settings->draw_kind, draw_kinds::pots);
        const LEAGUE_SETTINGS *group_a = group_settings->get_group_settings(0);
        ASSERT_NE(group_a, nullptr);
        EXPECT_EQ(group_a->get_match_dates().get_count(), 3) << c.label;
        // Four teams with two going through, which over four groups gives the eight the knock-out
        // takes. Three match dates are enough for four teams to meet once each.
        EXPECT_EQ(std::vector<int>({group_a->team_count, group_a->promotion_places, group_a->flags}),
                  (std::vector<int>{4, 2, 4}));

        count = -1;
        std::unique_ptr<STAGE_SETTINGS> cup_made(finals->create_stage_settings(1, count));
        auto *settings = dynamic_cast<CUP_SETTINGS *>(cup_made.get());
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, 8);
        // There are just two stages, so the index after the knock-out yields no settings.
        EXPECT_EQ(finals->create_stage_settings(2, count), nullptr);
        const int f = c.fixture_flags;
        // Columns are those of rounds_of. In the four-round form the semi-finals in row 1 send
        // winners to round 3, the final, and losers to round 2, the match for third place. In the
        // three-round form the final follows directly, so both targets read 255.
        const std::vector<std::vector<int>> expected_rounds =
            c.third_place ? std::vector<std::vector<int>>{{17, 8, 4, 8, 255, 255, 4, f},
                                                          {18, 4, 2, 0, 3, 2, 4, f},
                                                          {19, 2, 1, 0, 255, 255, 4, f},
                                                          {20, 2, 1, 0, 255, 255, 4, f}}
                          : std::vector<std::vector<int>>{{17, 8, 4, 8, 255, 255, 4, f},
                                                          {18, 4, 2, 0, 255, 255, 4, f},
                                                          {20, 2, 1, 0, 255, 255, 4, f}};
        EXPECT_EQ(rounds_of(*settings), expected_rounds) << c.label;
        // A link ties a knock-out slot to a group and a place counted from zero. Sources 76 to 79
        // stand for groups A to D, so {0, 76, 0} puts A1 in slot 0 and {1, 77, 1} puts B2 in slot
        // 1. Slots 2 and 3 take A2 and B1, and the second half repeats the pattern with C and D.
        std::vector<std::vector<int>> links;
        for (int32_t i = 0; i < settings->get_team_links().get_count(); ++i) {
            const CUP_TEAM_LEAGUE_LINK link = settings->get_team_links().get(i);
            links.push_back({link.slot, link.source, link.key});
        }
        EXPECT_EQ(links, (std::vector<std::vector<int>>{{0, 76, 0},
                                                        {1, 77, 1},
                                                        {2, 76, 1},
                                                        {3, 77, 0},
                                                        {4, 78, 0},
                                                        {5, 79, 1},
                                                        {6, 78, 1},
                                                        {7, 79, 0}}))
            << c.label;
        // Taken from the end of the list because its index is 3 with a match for third place and 2
        // without.
        const CUP_ROUND *final_round = settings->get_rounds().get(settings->get_rounds().get_count() - 1);
        EXPECT_EQ(day_of(final_round->match_date), c.final_day) << c.label;
        EXPECT_EQ(final_round->venue_code, 6) << c.label;
    }
}

// Tests both sides of the limit. Seven sides create no stage and set the complete flag, with one
// report; eight create both stages with no such report, although the groups have room for sixteen.
TEST_F(InterFinals, AQualifiedListChampionshipShortOfEightSidesIsNotPlayed)
{
    for (int32_t id = 40; id < 48; ++id)
        add_nation(id, 1);
    for (const int32_t sides : {7, 8}) {
        // A new competition for each size, so the entrants of the first pass do not add to those
        // of the second.
        auto *finals = make<INTER_ASIA_NATIONS_CUP>();
        open_edition(*finals, noon(1, 7, 2002));
        for (int32_t id = 40; id < 40 + sides; ++id)
            finals->add_qualified_team(side(id), nt::reasons::qualified, nt::edition_entry, false);
        clear_captured_reports();
        finals->create_first_stages(false);
        EXPECT_EQ(finals->get_stage_list_count(), sides < 8 ? 0 : 2) << sides;
        EXPECT_EQ(finals->is_complete_flag(), sides < 8 ? 1 : 0) << sides;
        EXPECT_EQ(count_captured_reports("Finals - only 7 qualified teams, fewer than the 8 of the "
                                         "knock-out; not played this season."),
                  sides < 8 ? 1 : 0);
    }
}

// Oceania chooses its own host, draws three of each list of five, plays in June when New
// Zealand hosts and in September and October at Australia's shared ground otherwise.
TEST_F(InterFinals, OceaniaHostsDrawsAndGrounds)
{
    // The two lists share no nation and neither holds a host, so a drawn side can be traced to the
    // list it came from.
    const std::vector<int32_t> first_draw = {1437, 129532, 1439, 1440, 1443};
    const std::vector<int32_t> second_draw = {129504, 1436, 1444, 1441, 1442};
    for (const int32_t id : {1435, 1438})
        add_nation(id, 5);
    for (const auto *list : {&first_draw, &second_draw})
        for (const int32_t id : *list)
            add_nation(id, 5);
    const struct
    {
        QV_DATE today;
        int edition;
        int host;
        // The months 5, 8 and 9 here are June, September and October. Nation 1438 is the June host
        // and 1435 the later one.
        std::vector<int> opener;
        std::vector<int> final_day;
    } cases[] = {
        {noon(1, 7, 2002), 2004, 1438, {21, 5, 2004}, {30, 5, 2004}},
        {noon(1, 11, 2005), 2006, 1435, {22, 8, 2006}, {1, 9, 2006}},
    };
    for (const auto &c : cases) {
        auto *cup = make<INTER_OCE_NATIONS_CUP>();
        open_edition(*cup, c.today);
        ASSERT_EQ(cup->get_season_year(), c.edition);
        clear_captured_reports();
        // No host is set before this call, so the choice read back below was made by the cup
        // itself while it created its stages.
        cup->create_first_stages(false);
        EXPECT_EQ(count_captured_reports(nullptr), 0);
        ASSERT_NE(cup->get_host_choice(false), nullptr);
        ASSERT_NE(cup->get_host_choice(false)->host, nullptr);
        EXPECT_EQ(cup->get_host_choice(false)->host->get_unique_id(), c.host);
        EXPECT_EQ(cup->get_host_choice(false)->co_host, nullptr);

        // Eight: the two hosts, three of the first five and three of the second five.
        auto *groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
        ASSERT_NE(groups, nullptr);
        ASSERT_EQ(groups->get_group_count(), 2);
        std::map<int32_t, int32_t> drawn_from;
        // A set, so its size of 8 also proves that no side was placed twice.
        std::set<TEAM *> drawn;
        for (int32_t g = 0; g < 2; ++g)
            for (int32_t i = 0; i < groups->get_group(g)->get_team_count(); ++i)
                drawn.insert(groups->get_group(g)->get_row(i)->team);
        ASSERT_EQ(drawn.size(), 8u);
        EXPECT_TRUE(drawn.count(side(1435)) && drawn.count(side(1438)));
        // Which three of five come out may vary, so the test counts the sides drawn from each list
        // and does not name them. Key 0 is the first list and key 1 the second.
        for (const auto *list : {&first_draw, &second_draw})
            for (const int32_t id : *list)
                drawn_from[list == &first_draw ? 0 : 1] += drawn.count(side(id)) ? 1 : 0;
        EXPECT_EQ(drawn_from, (std::map<int32_t, int32_t>{{0, 3}, {1, 3}}));
        EXPECT_NE(groups->find_team_group(side(1435)), groups->find_team_group(side(1438)));

        int16_t count = -1;
        std::unique_ptr<STAGE_SETTINGS> group_made(cup->create_stage_settings(0, count));
        auto *group_settings = dynamic_cast<GROUP_SETTINGS *>(group_made.get());
        ASSERT_NE(group_settings, nullptr);
        const LEAGUE_SETTINGS *group_a = group_settings->get_group_settings(0);
        ASSERT_EQ(group_a->get_match_dates().get_count(), 3);
        EXPECT_EQ(day_of(group_a->get_match_dates().get(0)->date), c.opener);
        // The date names no ground of its own; this code leaves the ground to choose_venue, which
        // the next test covers.
        EXPECT_EQ(group_a->get_match_dates().get(0)->venue_code, venue_codes::competition_choice);
        count = -1;
        std::unique_ptr<STAGE_SETTINGS> cup_made(cup->create_stage_settings(1, count));
        auto *settings = dynamic_cast<CUP_SETTINGS *>(cup_made.get());
        ASSERT_NE(settings, nullptr);
        // Two groups feed four places, so the knock-out starts at the semi-finals: winners go to
        // round 2, the final, and losers to round 1, the match for third place. The winners' 2 is
        // not folded to 255 because it skips a round.
        EXPECT_EQ(rounds_of(*settings), (std::vector<std::vector<int>>{{18, 4, 2, 4, 2, 1, 4, 35},
                                                                       {19, 2, 1, 0, 255, 255, 4, 35},
                                                                       {20, 2, 1, 0, 255, 255, 4, 35}}));
        EXPECT_EQ(day_of(settings->get_rounds().get(2)->match_date), c.final_day);
        EXPECT_EQ(settings->get_rounds().get(2)->match_date.get_time_code(), 1930);
    }
}

// choose_venue answers through three channels that must agree: the return value, the venue code it
// overwrites, and the fixture's venue. A false answer still replaces the code, with 2, and leaves
// the venue null; a true one gives 16 and the shared ground.
TEST_F(InterFinals, OceaniasGroundIsTheSharedOneOnlyWhenAustraliaHostsAndTheWorldHasIt)
{
    add_nation(1435, 5);
    add_nation(1438, 5);
    auto *cup = make<INTER_OCE_NATIONS_CUP>();
    FIXTURE fixture;
    const struct
    {
        int32_t host;
        // The ground is added once and stays in the database, so the case without it has to come
        // first.
        bool ground_exists;
        bool answer;
        // The code expected after the call, which starts from competition_choice in each case.
        uint8_t code;
    } cases[] = {
        {1435, false, false, 2},
        {1435, true, true, 16},
        {-1, true, true, 16},
        {1438, true, false, 2},
    };
    // Stays null until a case asks for the ground. In the last case it exists and is still not
    // used, because 1438 hosts; with no host at all, -1, it is used.
    STADIUM *ground = nullptr;
    for (const auto &c : cases) {
        if (c.ground_exists && !ground) {
            ground = new STADIUM;
            ground->set_unique_id(INTER_OCE_NATIONS_CUP::shared_ground);
            database->get_table(table_ids::stadiums)->add_record(ground);
        }
        host(*cup, c.host, -1);
        uint8_t code = venue_codes::competition_choice;
        // An earlier case may have set the venue, so it is cleared to make a null below mean that
        // this call left it alone.
        fixture.venue = nullptr;
        EXPECT_EQ(cup->choose_venue(&fixture, code), c.answer) << c.host;
        EXPECT_EQ(code, c.code) << c.host;
        EXPECT_EQ(fixture.venue, c.answer ? ground : nullptr) << c.host;
    }
}

TEST_F(InterFinals, ANationTheWorldLacksIsLeftOutWithAWarningAndTheDrawTakesThoseThere)
{
    // All five of the second list are present but just three of the first, exactly as many as are
    // drawn from it.
    for (const int32_t id : {1435, 1438, 1437, 129532, 1439, 129504, 1436, 1444, 1441, 1442})
        add_nation(id, 5);
    auto *cup = make<INTER_OCE_NATIONS_CUP>();
    open_edition(*cup, noon(1, 7, 2002));
    cup->create_first_stages(false);
    // 1440 and 1443 are missing: the three drawn of the first list are the three there.
    EXPECT_EQ(count_captured_reports("Finals - nation 1440 has no side; left out."), 1);
    EXPECT_EQ(count_captured_reports("Finals - nation 1443 has no side; left out."), 1);
    auto *groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(0));
    ASSERT_NE(groups, nullptr);
    // These five are certain to take part whatever the draw does: two hosts and the three left of
    // the first list. The second list's three may vary, so they are covered by the total of 8
    // below.
    for (const int32_t id : {1435, 1438, 1437, 129532, 1439})
        EXPECT_NE(groups->find_team_group(side(id)), nullptr) << id;
    EXPECT_EQ(groups->get_group(0)->get_team_count() + groups->get_group(1)->get_team_count(), 8);
}

// A group stage left short sends on fewer teams than the knock-out's order reads.
TEST_F(InterFinals, TheKnockOutOrderSkipsPlacesBeyondAShortList)
{
    for (int32_t id = 1; id <= 8; ++id)
        add_nation(id, 4);
    // Position i of the result takes the team at index order[i] of the old list. An index past the
    // end is skipped and the later ones close up. With six teams the indexes 7 and 6 drop out,
    // which gives 1, 4, 3, 2, 5, 6; with three, what remains is 0, 2, 1, giving 1, 3, 2.
    const int8_t order[] = {0, 3, 2, 1, 4, 7, 6, 5};
    const struct
    {
        // How many teams the list holds before reordering; the order passed in keeps its eight
        // entries throughout, and an empty list must stay empty.
        int32_t size;
        std::vector<int32_t> expected;
    } cases[] = {
        {8, {1, 4, 3, 2, 5, 8, 7, 6}},
        {6, {1, 4, 3, 2, 5, 6}},
        {3, {1, 3, 2}},
        {0, {}},
    };
    for (const auto &c : cases) {
        ARRAY<TEAM *, int16_t> list;
        for (int32_t id = 1; id <= c.size; ++id)
            list.add(side(id));
        inter_finals::reorder(list, order, 8);
        std::vector<TEAM *> expected;
        for (const int32_t id : c.expected)
            expected.push_back(side(id));
        EXPECT_EQ(teams_of(list), expected) << c.size;
    }
}

// The Gold Cup's five fixed sides and seven drawn, in four groups of three on one match day
// per template part.
TEST_F(InterFinals, TheGoldCupDrawsSevenToItsFiveAndPlaysGroupsOfThree)
{
    // The fixed sides are expected in just this order at the head of the entrants; the other two
    // lists are drawn from, four of seven and three of seven.
    const std::vector<int32_t> fixed = {390, 364, 379, 135, 1651};
    const std::vector<int32_t> first = {362, 366, 370, 373, 376, 381, 382};
    const std::vector<int32_t> second = {129514, 388, 129517, 129520, 383, 917508, 129523};
    for (const auto *list : {&fixed, &first, &second})
        for (const int32_t id : *list)
            add_nation(id, 4);
    auto *cup = make<INTER_GOLD_CUP>();
    open_edition(*cup, noon(1, 7, 2002));
    EXPECT_EQ(cup->get_season_year(), 2004);
    ARRAY<TEAM *, int16_t> teams;
    cup->list_entrants(teams);
    ASSERT_EQ(teams.get_count(), 12);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(teams.get(i), side(fixed[i])) << i;
    // Counts the entrants in positions from up to but not including to whose nation is in the
    // list. Positions 0 to 4 are the fixed sides, 5 to 8 come from the first list and 9 to 11 from
    // the second, so the order of the blocks is checked but not who was drawn.
    const auto drawn_of = [&](const std::vector<int32_t> &list, int32_t from, int32_t to) {
        int32_t found = 0;
        for (int32_t i = from; i < to; ++i)
            found +=
                std::count_if(list.begin(), list.end(), [&](int32_t id) { return side(id) == teams.get(i); });
        return found;
    };
    EXPECT_EQ(drawn_of(first, 5, 9), 4);
    EXPECT_EQ(drawn_of(second, 9, 12), 3);

    int16_t count = -1;
    std::unique_ptr<STAGE_SETTINGS> group_made(cup->create_stage_settings(0, count));
    auto *group_settings = dynamic_cast<GROUP_SETTINGS *>(group_made.get());
    ASSERT_NE(group_settings, nullptr);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(std::vector<int>({group_settings->group_count, group_settings->draw_kind}),
              (std::vector<int>{4, 10}));
    // Group C plays on 21, 23 and 25 January 2000 moved to 2004, all at the second ground.
    const LEAGUE_SETTINGS *group_c = group_settings->get_group_settings(2);
    ASSERT_NE(group_c, nullptr);
    // Three teams have three pairings, so the three dates hold one match each while the third side
    // rests.
    EXPECT_EQ(group_c->team_count, 3);
    ASSERT_EQ(group_c->get_match_dates().get_count(), 3);
    for (int32_t d = 0; d < 3; ++d)
        EXPECT_EQ(group_c->get_match_dates().get(d)->venue_code, 9) << d;
    count = -1;
    std::unique_ptr<STAGE_SETTINGS> cup_made(cup->create_stage_settings(1, count));
    auto *settings = dynamic_cast<CUP_SETTINGS *>(cup_made.get());
    ASSERT_NE(settings, nullptr);
    // Four groups and eight quarter-final places, so the rows match the four-round knock-outs of
    // the other championships.
    EXPECT_EQ(rounds_of(*settings), (std::vector<std::vector<int>>{{17, 8, 4, 8, 255, 255, 4, 3},
                                                                   {18, 4, 2, 0, 3, 2, 4, 3},
                                                                   {19, 2, 1, 0, 255, 255, 4, 3},
                                                                   {20, 2, 1, 0, 255, 255, 4, 3}}));
    // Each quarter-final its own slot.
    EXPECT_EQ(settings->get_rounds().get(0)->get_offset_dates().get_count(), 4);
}

// Copa America's ten and two guests: the Gold Cup's last finalists, or the two invited
// nations without its history; fixed group dates with their second kick-offs.
TEST_F(InterFinals, CopaAmericaGuestsAndFixedGroupDates)
{
    // The ten South American sides, expected first and in rising id order.
    for (int32_t id = 1649; id <= 1658; ++id)
        add_nation(id, 6);
    // Nation 362 exists from the start but is not one of the two invited, so it must be missing
    // from the first listing and can come in just through the Gold Cup's history.
    for (const int32_t id : {390, 379, 362})
        add_nation(id, 4);
    auto *cup = make<INTER_COPA_AMERICA>();
    open_edition(*cup, noon(1, 7, 2003));
    EXPECT_EQ(cup->get_season_year(), 2004);
    ARRAY<TEAM *, int16_t> teams;
    cup->list_entrants(teams);
    std::vector<TEAM *> expected;
    for (int32_t id = 1649; id <= 1658; ++id)
        expected.push_back(side(id));
    // This listing has to be made before with_history runs, because the Gold Cup record then stays
    // in the database for the rest of the test.
    std::vector<TEAM *> without = expected;
    without.push_back(side(390));
    without.push_back(side(379));
    EXPECT_EQ(teams_of(teams), without);

    // The runners-up 1651 are already among the ten, so they are not added a second time and no
    // invited nation takes the free place: the list has eleven sides.
    with_history<INTER_GOLD_CUP>(side(362), side(1651));
    teams.clear(false, true);
    cup->list_entrants(teams);
    // Brazil plays as South America's: only the winners come as guests.
    std::vector<TEAM *> with = expected;
    with.push_back(side(362));
    EXPECT_EQ(teams_of(teams), with);

    int16_t count = -1;
    std::unique_ptr<STAGE_SETTINGS> group_made(cup->create_stage_settings(0, count));
    auto *group_settings = dynamic_cast<GROUP_SETTINGS *>(group_made.get());
    ASSERT_NE(group_settings, nullptr);
    EXPECT_EQ(count, 12);
    // The knock-out below takes eight. Two extra places leave six, two from each of the three
    // groups; the extra two are picked from one further row per group.
    ASSERT_NE(group_settings->get_extra_places(), nullptr);
    EXPECT_EQ(group_settings->get_extra_places()->places, 2);
    EXPECT_EQ(group_settings->get_extra_places()->rows_per_group, 1);
    // Day, month, year, kick-off, venue, and the second kick-off's offset, time and venue.
    const std::vector<std::vector<int>> openers = {{14, 6, 2004, 1500, 6, 0, 1900, 8},
                                                   {15, 6, 2004, 1500, 7, 0, 1900, 9},
                                                   {16, 6, 2004, 1500, 7, 0, 1900, 6}};
    for (int32_t g = 0; g < 3; ++g) {
        const LEAGUE_SETTINGS *group = group_settings->get_group_settings(g);
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->get_match_dates().get_count(), 3) << g;
        const LEAGUE_DATE *opener = group->get_match_dates().get(0);
        ASSERT_EQ(opener->offsets.get_count(), 1);
        const OFFSET_DATE second = opener->offsets.get(0);
        EXPECT_EQ(std::vector<int>({opener->date.get_day_of_month(), opener->date.get_month(),
                                    opener->date.get_year(), opener->date.get_time_code(), opener->venue_code,
                                    second.day_offset, second.kick_off, second.venue_code}),
                  openers[g])
            << g;
    }
    count = -1;
    std::unique_ptr<STAGE_SETTINGS> cup_made(cup->create_stage_settings(1, count));
    auto *settings = dynamic_cast<CUP_SETTINGS *>(cup_made.get());
    ASSERT_NE(settings, nullptr);
    // The same path through the rounds as the Gold Cup, but with 0 in the draw flags column where
    // the other tournaments here have 4.
    EXPECT_EQ(rounds_of(*settings), (std::vector<std::vector<int>>{{17, 8, 4, 8, 255, 255, 0, 35},
                                                                   {18, 4, 2, 0, 3, 2, 0, 35},
                                                                   {19, 2, 1, 0, 255, 255, 0, 35},
                                                                   {20, 2, 1, 0, 255, 255, 0, 35}}));
    // Index 3 is the final, since the match for third place takes index 2.
    const CUP_ROUND *final_round = settings->get_rounds().get(3);
    EXPECT_EQ(std::vector<int>({final_round->match_date.get_time_code(), final_round->venue_code}),
              (std::vector<int>{1900, 6}));
}

// The confederations cup's fixed eight of 2003; later, the host and the listed holders,
// runners-up for holders already in, then the strongest by ranking.
TEST_F(InterFinals, ConfederationsCupEntrants)
{
    // Ranks 20 to 27 put these eight behind nations 60 to 69, which are added later with ranks 1
    // to 10, so they cannot fill places in the 2005 part of the test.
    int16_t rank = 20;
    for (const int32_t id : {1651, 11, 1653, 769, 116, 1438, 799, 390})
        add_nation(id, 3, rank++);
    auto *cup = make<INTER_FIFA_CONFED>();
    open_edition(*cup, noon(1, 7, 2002));
    ASSERT_EQ(cup->get_season_year(), 2003);
    ARRAY<TEAM *, int16_t> teams;
    cup->list_entrants(teams);
    std::vector<TEAM *> fixed;
    // The order counts too: the entrants must come out in the order of this list, not by ranking
    // or table order.
    for (const int32_t id : {1651, 11, 1653, 769, 116, 1438, 799, 390})
        fixed.push_back(side(id));
    EXPECT_EQ(teams_of(teams), fixed);

    // 2005: nations 60-69 ranked 1-10; 60 hosts and won the World Cup, whose runners-up 61
    // come instead; Africa's finalists 60 and 61 are both in and add nobody; Europe's
    // winners 62.
    for (int32_t id = 60; id < 70; ++id)
        add_nation(id, 3, static_cast<int16_t>(id - 59));
    // Two traps for the ranking step: 70 has the best rank but no continent, and 71 has rank 0,
    // which would put it first if it were read as a plain number.
    add_nation(70, 0, 1);
    add_nation(71, 3, 0);
    // Nation 60 is in as host before the holders are looked at, which is what makes its World Cup
    // win pass the place to 61.
    with_history<WC_WORLD_CUP>(side(60), side(61));
    with_history<INTER_AFRICA_NATIONS_CUP>(side(60), side(61));
    with_history<INTER_EURO_CHAMP>(side(62), side(63));
    auto *later = make<INTER_FIFA_CONFED>();
    open_edition(*later, noon(1, 7, 2004));
    ASSERT_EQ(later->get_season_year(), 2005);
    host(*later, 60, -1);
    teams.clear(false, true);
    later->list_entrants(teams);
    std::vector<int32_t> got_ids;
    for (TEAM *team : teams_of(teams))
        got_ids.push_back(team->get_nation()->get_unique_id());
    ASSERT_EQ(got_ids.size(), 8u);
    // The first three places follow the order of the rules, and the ranking fills the other five.
    // Nation 63, the European runners-up, gets in that way too: with 60, 61 and 62 present, the
    // next ranks 4 to 8 are nations 63 to 67.
    EXPECT_EQ(std::vector<int32_t>(got_ids.begin(), got_ids.begin() + 3), (std::vector<int32_t>{60, 61, 62}));
    // Then the strongest left by ranking; the side of no continent (ranked 1) never, and
    // the unranked 71 counts as 1000.
    EXPECT_EQ(std::vector<int32_t>(got_ids.begin() + 3, got_ids.end()),
              (std::vector<int32_t>{63, 64, 65, 66, 67}));
}

// The Olympic tournament's under-23 sides: 4, 4, 1, 2, 2 and 3 from Europe, Africa,
// Oceania, North and Central America, South America and Asia, strongest first, without
// Europe's region 14 when the world has that region.
TEST_F(InterFinals, TheOlympicTournamentTakesEachContinentsStrongestUnder23Sides)
{
    const struct
    {
        // The rows are in the order the entrants must be listed, which is not the order of the
        // continent ids. The places add up to sixteen: 4 + 4 + 1 + 2 + 2 + 3.
        int32_t continent;
        int32_t places;
    } continents_order[] = {{3, 4}, {1, 4}, {5, 1}, {4, 2}, {6, 2}, {2, 3}};
    int32_t id = 100;
    // Six nations for each continent, with the strongest added last, so taking them in table order
    // would give the wrong sides. Europe gets ids 100 to 105 with ranks 6 to 1, making 105 its
    // strongest.
    for (const auto &c : continents_order)
        for (int32_t rank = 6; rank >= 1; --rank)
            add_nation(id++, c.continent, static_cast<int16_t>(rank), true);
    // A nation with no under-23 side never comes.
    add_nation(id++, 3, 0, false);

    // The world without the region has to be tried first, because the region stays in the database
    // once it is added.
    for (const bool with_region : {false, true}) {
        if (with_region) {
            auto *region = new REGION;
            region->set_unique_id(INTER_OLYMPICS::excluded_region);
            database->get_table(table_ids::regions)->add_record(region);
            // Europe's strongest two (ranked 1 and 2) are in the region.
            nations[105]->set_region(region);
            nations[104]->set_region(region);
        }
        auto *olympics = make<INTER_OLYMPICS>();
        ARRAY<TEAM *, int16_t> teams;
        olympics->list_entrants(teams);
        std::vector<TEAM *> expected;
        int32_t first = 100;
        for (const auto &c : continents_order) {
            // The continent's six are ranked 6 down to 1 in table order.
            std::vector<int32_t> ids;
            // Walks the six ids backwards to get them strongest first. Once 105 and 104 are left
            // out, Europe has exactly 103, 102, 101 and 100 for its four places; a larger quota
            // would read past the end of ids.
            for (int32_t k = 5; k >= 0; --k)
                if (!(with_region && c.continent == 3 && (first + k == 105 || first + k == 104)))
                    ids.push_back(first + k);
            for (int32_t k = 0; k < c.places; ++k)
                expected.push_back(under_23(ids[static_cast<size_t>(k)]));
            // Moves on to the next continent's block of six, in step with the loop that added the
            // nations.
            first += 6;
        }
        EXPECT_EQ(teams_of(teams), expected) << with_region;
        EXPECT_EQ(teams.get_count(), 16);
    }
}

// The bands sum to each tournament's entrants, and the stages' fates name them: every
// group place a band there is, and each knock-out round's losers a band of that round
// (Europe, without a match for third place, puts both semi-finals' losers in one).
TEST_F(InterFinals, BandsSumToTheEntrants)
{
    const struct
    {
        const char *label;
        std::function<ACTUAL_COMP *()> make_comp;
        // The number of sides the counts of all the bands must add up to.
        int entrants;
        size_t band_count;
    } cases[] = {
        {"Africa", [this] { return make<INTER_AFRICA_NATIONS_CUP>(); }, 16, 7},
        {"Europe", [this] { return make<INTER_EURO_CHAMP>(); }, 16, 6},
        {"Asia", [this] { return make<INTER_ASIA_NATIONS_CUP>(); }, 16, 7},
        {"Oceania", [this] { return make<INTER_OCE_NATIONS_CUP>(); }, 8, 6},
        {"Gold Cup", [this] { return make<INTER_GOLD_CUP>(); }, 12, 6},
        {"Copa America", [this] { return make<INTER_COPA_AMERICA>(); }, 12, 7},
        {"Confederations cup", [this] { return make<INTER_FIFA_CONFED>(); }, 8, 6},
        {"Olympics", [this] { return make<INTER_OLYMPICS>(); }, 16, 7},
    };
    for (const auto &c : cases) {
        // No edition is opened and no nation added: the bands and settings are read from a freshly
        // made competition.
        ACTUAL_COMP *comp = c.make_comp();
        const std::vector<std::vector<int>> bands = bands_of(*comp);
        EXPECT_EQ(bands.size(), c.band_count) << c.label;
        int32_t sum = 0;
        for (const auto &band : bands)
            sum += band[0];
        EXPECT_EQ(sum, c.entrants) << c.label;
        ASSERT_FALSE(bands.empty());
        // Band 0 is the winners': one side, stage name 20 for the final, and outcome 0.
        EXPECT_EQ(bands.front(), (std::vector<int>{1, 20, 0})) << c.label;

        int16_t teams = -1;
        std::unique_ptr<STAGE_SETTINGS> made_groups(comp->create_stage_settings(0, teams));
        const auto *groups = dynamic_cast<const GROUP_SETTINGS *>(made_groups.get());
        ASSERT_NE(groups, nullptr) << c.label;
        for (int32_t g = 0; g < groups->group_count; ++g) {
            const LEAGUE_SETTINGS *group = groups->get_group_settings(g);
            ASSERT_NE(group, nullptr) << c.label;
            ASSERT_NE(group->get_standing_codes(), nullptr) << c.label;
            // A standing code is an index into the bands counted from zero, so it must be below
            // their number. It is checked for the places that go through as well as for those that
            // go out.
            for (int32_t place = 0; place < group->team_count; ++place)
                EXPECT_LT(group->get_standing_codes()->current[place], bands.size())
                    << c.label << " " << place;
        }
        teams = -1;
        std::unique_ptr<STAGE_SETTINGS> made_cup(comp->create_stage_settings(1, teams));
        const auto *cup = dynamic_cast<const CUP_SETTINGS *>(made_cup.get());
        ASSERT_NE(cup, nullptr) << c.label;
        for (int32_t r = 0; r < cup->get_rounds().get_count(); ++r) {
            const CUP_ROUND *round = cup->get_round(r);
            // The band that a side losing in this round ends up in.
            const uint8_t code = round->get_place_codes(cup_sides::loser).current;
            ASSERT_LT(code, bands.size()) << c.label << " round " << r;
            const int32_t name = round->stage_name ? round->stage_name->get_unique_id() : -1;
            // The match for third place is played by the semi-finals' losers.
            EXPECT_EQ(bands[code][1], name == 19 ? 18 : name) << c.label << " round " << r;
        }
    }
}

// A continental championship writes its final's winners, runners-up and third into its
// history once an edition; a world tournament leaves it to the framework.
TEST_F(InterFinals, TheContinentalChampionshipsRecordTheirWinnersOnceAnEdition)
{
    for (int32_t id = 1; id <= 5; ++id)
        add_nation(id, 4);
    const struct
    {
        const char *label;
        std::function<ACTUAL_COMP *()> make_comp;
        // Whether record_winners is expected to write a history record for this tournament at all.
        bool records;
    } cases[] = {
        {"Gold Cup", [this] { return make<INTER_GOLD_CUP>(); }, true},
        {"Olympics", [this] { return make<INTER_OLYMPICS>(); }, false},
    };
    for (const auto &c : cases) {
        ACTUAL_COMP *comp = c.make_comp();
        open_edition(*comp, noon(1, 7, 2002));
        // Nation 5 hosts but is not in the knock-out, so its place in the record can come from
        // nothing but the host choice.
        host(*comp, 5, -1);
        ARRAY<TEAM *, int16_t> teams;
        for (int32_t id = 1; id <= 4; ++id)
            teams.add(side(id));
        // The stage is built by hand and not a match is played; the final places are simply
        // written into its entries.
        CUP_STAGE cup(inter_finals::knock_out_index, teams, nullptr, false);
        ASSERT_EQ(cup.get_entry_count(), 4);
        // Final places count from zero, 0 being the winners. Entries 0 to 3 get 2, 3, 0 and 1, so
        // side 3 wins, side 4 is runner-up, side 1 third and side 2 fourth. Shifting them by two
        // keeps the result from matching the order of entry.
        for (int32_t i = 0; i < 4; ++i)
            cup.get_entry(i)->final_place = static_cast<uint8_t>((i + 2) % 4);
        inter_finals::record_winners(*comp, &cup);
        const COMP_HISTORY *history = comp->get_history();
        ASSERT_EQ(history != nullptr, c.records) << c.label;
        // The Olympic case ends here, having shown that no history was written.
        if (!history)
            continue;
        EXPECT_EQ(history->year, comp->get_season_year());
        EXPECT_EQ(std::vector<const TEAM_BASE *>(
                      {history->teams[COMP_HISTORY::winner], history->teams[COMP_HISTORY::runner_up],
                       history->teams[COMP_HISTORY::third], history->teams[COMP_HISTORY::host_team]}),
                  (std::vector<const TEAM_BASE *>{side(3), side(4), side(1), side(5)}));
        // Told again, the edition adds no second record.
        const int32_t index = comp->get_history_index();
        // Side 1 now holds the winners' place and side 3 has dropped to last, so a second record,
        // or an overwrite of the first, would show up in the index or in the winner read below.
        cup.get_entry(0)->final_place = 0;
        cup.get_entry(2)->final_place = 3;
        inter_finals::record_winners(*comp, &cup);
        EXPECT_EQ(comp->get_history_index(), index);
        EXPECT_EQ(comp->get_history()->teams[COMP_HISTORY::winner], side(3));
    }
}
