/*
 * Builds a small in-memory football world and checks how the two American club cups choose their
 * entrants, set up their stages and pay their clubs. The fixture fills a database with continents,
 * nations and competition records; a test then adds sides, records past winners through the
 * manager and makes a cup for one season. Entrants are checked by pointer, against the sides
 * add_team returned, while round and stage settings are read straight from create_stage_settings.
 * Cups, sides and histories live until the end of a test, so rows that build a cup in the same
 * world first clear the old history and afterwards each entered side's continental cup.
 */
#include "../foundation/file_fixture.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/cup_stage.h"
#include "competitions/group_stage.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/rule_group_manager.h"
#include "competitions/stage.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "report_capture.h"
#include "rules/continental_club_cups.h"
#include "rules/nam_comps.h"
#include "rules/sam_comps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

// A national competition of the world, running, with nothing of its own to build.
class NATIONAL_COMP : public ACTUAL_COMP
{
public:
    NATIONAL_COMP(int32_t id, uint8_t type) : ACTUAL_COMP(id, type, 0) {}
    void create_first_stages(bool) override {}
};

// Unique ids of nations that SetUp registers. Ids under 1000 are put on continent 4 and the rest
// on continent 6, so the first two fall on one continent and the last two on the other.
constexpr int32_t mexico = 379;
constexpr int32_t united_states = 390;
constexpr int32_t venezuela = 1658;
constexpr int32_t colombia = 1653;

// The nations of both American cups with their continents, a competition manager that
// keeps the competitions' histories, and the Mexican first division and the United
// States' Open Cup running.
class AmericanCups : public FILE_FIXTURE
{
protected:
    // The order matters: the database must exist before any record is added to its tables, and
    // continents come before nations because each nation is linked to one. The manager is handed
    // to rule_groups, and the fixture keeps a plain pointer to it just to record histories.
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        database.emplace();
        rule_groups.emplace();
        manager = new COMP_MANAGER;
        rule_groups->set_comp_manager(manager);
        for (const int32_t id : {4, 6}) {
            auto *continent = new CONTINENT;
            continent->set_unique_id(id);
            database->get_table(table_ids::continents)->add_record(continent);
            continents[id] = continent;
        }
        for (const int32_t id : {362,  366,  370,  373,  376,  377,  379,  382,  389,  390,
                                 1649, 1650, 1651, 1652, 1653, 1654, 1655, 1656, 1657, 1658}) {
            auto *nation = new NATION;
            nation->set_unique_id(id);
            // For example, 379 is given continent 4 and 1653 continent 6. A new nation whose id
            // breaks this split would need its own mapping here.
            nation->set_continent(continents[id < 1000 ? 4 : 6]);
            database->get_table(table_ids::nations)->add_record(nation);
            nations[id] = nation;
        }
        // These are the ids the tests expect back: 6, 17, 18 and 20 name the rounds of the
        // northern cup, and 7, 17, 18, 20, 28 and 73 appear in the southern cup's final placings.
        for (const int32_t id : {6, 7, 17, 18, 20, 28, 73})
            database->get_table(table_ids::stage_names)->add_record(new STAGE_NAME(RAW_STRING("Round"), id));
        mexican_league =
            new NATIONAL_COMP(continental_club_cups::mexican_first_division, comp_types::top_league);
        open_cup = new NATIONAL_COMP(nam_comp_ids::usa_open_cup, comp_types::national_cup);
        // A plain COMP is enough here, since it just carries past winners under the southern cup's
        // id. The cup that is actually played is a separate object from make. The other two
        // records are ACTUAL_COMPs because tests switch them on and off by their start day.
        south_record = new COMP;
        south_record->set_unique_id(sam_comp_ids::champions_cup);
        for (COMP *comp : std::vector<COMP *>{mexican_league, open_cup, south_record})
            database->get_table(table_ids::competitions)->add_record(comp);
        // Several tests expect a report to have been captured exactly once, so anything captured
        // before the test body must not count.
        clear_captured_reports();
    }

    void TearDown() override
    {
        // Cups from make are put in no table by the fixture, so this list is what frees them. They
        // go while the rule groups and the database still exist, and those two are then taken down
        // in the reverse order of their creation.
        for (ACTUAL_COMP *comp : made)
            delete comp;
        rule_groups.reset();
        database.reset();
        FILE_FIXTURE::TearDown();
    }

    // A side of a club of the nation, the first team unless another kind is given; the team
    // table is walked in the order the sides are made.
    TEAM *add_team(int32_t nation_id, int16_t reputation, uint8_t kind = TEAM_BASE::first_team)
    {
        auto *club = new CLUB;
        // The map's index operator yields a null nation for an id that SetUp did not register, so
        // a test that needs another nation must add it there first.
        club->set_nation(nations[nation_id]);
        club->set_unique_id(next_id);
        // The group stage test compares this balance with the prize itself, and expects 0 for a
        // club left out, so clubs must start with nothing.
        club->set_finance(new CLUB_FINANCE_BASE(0));
        database->get_table(table_ids::clubs)->add_record(club);
        auto *team = new TEAM(kind, club, 1);
        // Club and side share one number, and the counter moves on just once per call, after both
        // have taken it.
        team->set_unique_id(next_id++);
        team->set_reputation(reputation);
        database->get_table(table_ids::teams)->add_record(team);
        // The link is needed both ways: the side was given its club when constructed, and here the
        // club's own list learns of the side.
        club->get_teams().add(team);
        return team;
    }

    // A null winner is a valid entry: it records that the season took place without a champion,
    // which differs from having no history at all.
    void record_season(COMP *comp, int16_t year, TEAM *winner)
    {
        manager->add_comp_history(comp, year, winner, nullptr, nullptr, nullptr);
    }

    // The season year selects the season the cup is made for, and the long name is what its
    // reports begin with. The cup stays alive until TearDown, so sides that point to it from an
    // earlier row do not dangle.
    template <class T> T *make(uint16_t season)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        comp->set_long_name(RAW_STRING("Champions Cup"));
        made.push_back(comp);
        return comp;
    }

    // Held as optionals so that SetUp and TearDown decide the moment and order of creation and
    // destruction, rather than the fixture's constructor and destructor.
    std::optional<DATABASE> database;
    std::optional<RULE_GROUP_MANAGER> rule_groups;
    COMP_MANAGER *manager = nullptr;
    std::map<int32_t, CONTINENT *> continents;
    std::map<int32_t, NATION *> nations;
    NATIONAL_COMP *mexican_league = nullptr;
    NATIONAL_COMP *open_cup = nullptr;
    COMP *south_record = nullptr;
    std::vector<ACTUAL_COMP *> made;
    int32_t next_id = 1;
};

// Gives the sides in entry order, which the northern cup's test compares exactly; a null stage
// gives an empty list. A CUP_STAGE pointer picks this overload, because adding const is a closer
// match than converting to the base class. The const_cast is there to call get_entry through the
// const pointer.
std::vector<TEAM *> teams_of(const CUP_STAGE *cup)
{
    std::vector<TEAM *> teams;
    for (int32_t i = 0; cup && i < cup->get_entry_count(); ++i)
        teams.push_back(const_cast<CUP_STAGE *>(cup)->get_entry(i)->team);
    return teams;
}

// Serves the other kinds of stage, such as leagues and single groups. Copying into a vector lets
// the tests sort and compare the result; a null stage gives an empty one.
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

} // namespace

// Read backwards, the history gives a for 2001, b for 2000, nobody for 1999, a again for 1998 and
// c for 1997, hence a, b, c. The fourth place then goes by reputation to the side with 8000, ahead
// of the one with 7000.
TEST_F(AmericanCups, MexicosPlacesGoToItsChampionsNewestFirstEachOnce)
{
    TEAM *a = add_team(mexico, 9000);
    TEAM *b = add_team(mexico, 5000);
    TEAM *c = add_team(mexico, 4000);
    TEAM *best_other = add_team(mexico, 8000);
    add_team(mexico, 7000);
    // A reserve side better known than any: Mexico's places go to first teams only.
    add_team(mexico, 9500, 1);
    // Five seasons, three champions, one of them twice and one season without a winner.
    record_season(mexican_league, 1997, c);
    // This older title must not earn a second place, nor move a behind b.
    record_season(mexican_league, 1998, a);
    record_season(mexican_league, 1999, nullptr);
    record_season(mexican_league, 2000, b);
    record_season(mexican_league, 2001, a);
    auto *cup = make<SAM_LIBER_CUP>(2002);
    const struct
    {
        int32_t places;
        bool league_running;
        // In the last row b drops out although it is a champion: by reputation alone, 9000 and
        // 8000 beat its 5000.
        std::vector<TEAM *> expected;
    } cases[] = {
        {4, true, {a, b, c, best_other}},
        {2, true, {a, b}},
        // Without the league in the game its champions are unknown: the best first teams.
        {2, false, {a, best_other}},
    };
    for (const auto &row : cases) {
        mexican_league->set_start_day(row.league_running ? ACTUAL_COMP::start_at_once
                                                         : ACTUAL_COMP::switched_off);
        // A fresh list for each row, since the call fills it. The returned count must match the
        // places asked for, and the order of the list is checked too.
        ARRAY<TEAM *, int16_t> list;
        EXPECT_EQ(continental_club_cups::fill_nation_places(*cup, mexico, row.places, list), row.places);
        std::vector<TEAM *> listed;
        for (int32_t i = 0; i < list.get_count(); ++i)
            listed.push_back(list.get(i));
        EXPECT_EQ(listed, row.expected) << row.places << " " << row.league_running;
    }
}

// Sixteen places: eight nations with one side each, then four for the United States and four for
// Mexico. The stage's entries must come in exactly that order.
TEST_F(AmericanCups, TheNorthAmericanCupTakesEightNationsTheUnitedStatesAndMexico)
{
    // The order of these ids is part of the expectation, as firsts is filled in the same order and
    // heads the expected list.
    const int32_t single[] = {366, 376, 382, 370, 362, 373, 389, 377};
    std::vector<TEAM *> firsts;
    // Each nation's best first team goes; its second never.
    for (const int32_t nation : single) {
        // The weaker side is made first, so picking the first side found in the table would fail
        // the test.
        add_team(nation, 2000);
        firsts.push_back(add_team(nation, 3000));
    }
    std::vector<TEAM *> american;
    // Reputations fall along the list, so american[4] is fifth best and can get in just as the
    // Open Cup's holder. When it does, american[3] gives way.
    for (int16_t r : {6000, 5000, 4000, 3000, 2000})
        american.push_back(add_team(united_states, r));
    TEAM *a = add_team(mexico, 9000);
    TEAM *b = add_team(mexico, 8000);
    TEAM *c = add_team(mexico, 7000);
    TEAM *d = add_team(mexico, 6000);
    record_season(mexican_league, 2000, c);
    record_season(mexican_league, 2001, b);

    const struct
    {
        const char *label;
        bool open_cup_running;
        TEAM *holder;
        // In the first row a holder is recorded but must be ignored, since the Open Cup is
        // switched off. In the third the holder already has a place through its own nation, so it
        // is not entered twice and all four American places go by reputation.
        std::vector<TEAM *> americans;
    } cases[] = {
        {"the Open Cup not played", false, american[4], {american[0], american[1], american[2], american[3]}},
        {"its holder first", true, american[4], {american[4], american[0], american[1], american[2]}},
        {"its holder among the first eight",
         true,
         firsts[0],
         {american[0], american[1], american[2], american[3]}},
        {"no holder", true, nullptr, {american[0], american[1], american[2], american[3]}},
    };
    for (const auto &row : cases) {
        open_cup->set_start_day(row.open_cup_running ? ACTUAL_COMP::start_at_once
                                                     : ACTUAL_COMP::switched_off);
        // Clears the previous row's holder before a new one is recorded; the row without a holder
        // relies on this.
        open_cup->set_history(nullptr);
        if (row.holder)
            record_season(open_cup, 2002, row.holder);
        auto *cup = make<NAM_CHAMPIONS_CUP>(2003);
        cup->create_first_stages(true);
        ASSERT_EQ(cup->get_stage_list_count(), 1) << row.label;
        auto *stage = dynamic_cast<CUP_STAGE *>(cup->get_stage(0));
        ASSERT_NE(stage, nullptr);
        std::vector<TEAM *> expected = firsts;
        expected.insert(expected.end(), row.americans.begin(), row.americans.end());
        // Mexico's two champions, the newest first, then its best other first teams.
        for (TEAM *team : {b, c, a, d})
            expected.push_back(team);
        EXPECT_EQ(teams_of(stage), expected) << row.label;
        for (TEAM *team : expected)
            EXPECT_EQ(team->get_continental_cup(), cup) << row.label;
        // The same sides are used in the next row, which must not find them still marked with this
        // row's cup.
        for (TEAM *team : expected)
            team->set_continental_cup(nullptr);
    }
}

// The settings are asked for directly, without clubs or stages, so the numbers of sides and the
// dates come from the cup and its season alone.
TEST_F(AmericanCups, TheNorthAmericanCupPlaysFourTwoLeggedRoundsInTheSeasonsSecondYear)
{
    auto *cup = make<NAM_CHAMPIONS_CUP>(2003);
    // Starts at a value no stage could have, so the 16 checked below must have been written by the
    // call. The returned settings belong to the caller, hence the unique_ptr.
    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> made_settings(cup->create_stage_settings(0, teams));
    auto *settings = dynamic_cast<CUP_SETTINGS *>(made_settings.get());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(teams, 16);
    EXPECT_EQ(cup->create_stage_settings(1, teams), nullptr);
    const struct
    {
        int32_t name;
        // Sides, ties, new entrants, then the prizes for the winner, the loser and both. Each
        // round halves the field, 16 sides making 8 ties and so on, and all 16 enter in the first
        // round. The final pays its winner and loser separately instead of a sum to both.
        std::vector<int> shape;
    } rounds[] = {
        {6, {16, 8, 16, 0, 0, 50000}},
        {17, {8, 4, 0, 0, 0, 100000}},
        {18, {4, 2, 0, 0, 0, 200000}},
        {20, {2, 1, 0, 1000000, 500000, 0}},
    };
    ASSERT_EQ(settings->get_rounds().get_count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        const CUP_ROUND *round = settings->get_rounds().get(i);
        const auto &r = rounds[i];
        ASSERT_NE(round->stage_name, nullptr);
        EXPECT_EQ(round->stage_name->get_unique_id(), r.name);
        EXPECT_EQ(std::vector<int>({round->team_count, round->tie_count, round->new_entrants,
                                    round->winner_prize, round->loser_prize, round->both_prize}),
                  r.shape)
            << r.name;
        EXPECT_EQ(std::vector<int>({round->legs, round->days_between_legs, round->second_leg_kick_off,
                                    round->draw_flags, round->fixture_kind, round->substitution_rule,
                                    round->first_match_rules, round->second_match_rules}),
                  (std::vector<int>{2, 7, 1930, 8, 2, 0, 0, 47}))
            << r.name;
    }
    // The season of 2003 runs from October 2003: the first draw falls in January 2004 and
    // the first legs on the Wednesdays 44, 65, 100 and 114 days after it; each later draw
    // the day after the round's second leg, the final's on the second semi-final's evening.
    const CUP_ROUND *first = settings->get_rounds().get(0);
    // Months count from 0, so 0 is January.
    EXPECT_EQ(std::vector<int>({first->draw_date.get_month(), first->draw_date.get_year()}),
              (std::vector<int>{0, 2004}));
    std::vector<int32_t> after_first_draw;
    for (int32_t i = 0; i < 4; ++i)
        after_first_draw.push_back(QV_SHORT_DATE(settings->get_rounds().get(i)->match_date)
                                       .get_days_since(QV_SHORT_DATE(first->draw_date)));
    EXPECT_EQ(after_first_draw, (std::vector<int32_t>{44, 65, 100, 114}));
    // With second legs seven days after the first, the draws fall on days 44 + 8 = 52, 65 + 8 = 73
    // and, for the final, 100 + 7 = 107, each ahead of its own round's first leg on day 65, 100 or
    // 114.
    for (int32_t i = 1; i < 4; ++i) {
        const CUP_ROUND *before = settings->get_rounds().get(i - 1);
        const CUP_ROUND *round = settings->get_rounds().get(i);
        EXPECT_EQ(QV_SHORT_DATE(round->draw_date).get_days_since(QV_SHORT_DATE(before->match_date)),
                  i == 3 ? 7 : 8)
            << i;
    }

    // Without a club anywhere the season is not played and completes without a winner.
    auto *empty = make<NAM_CHAMPIONS_CUP>(2003);
    // No side has been added in this test, so the entry list comes out empty. No stage is created,
    // and the cup must mark itself complete.
    empty->create_first_stages(true);
    EXPECT_EQ(empty->get_stage_list_count(), 0);
    EXPECT_EQ(empty->is_complete_flag(), 1);
    EXPECT_EQ(
        count_captured_reports("Champions Cup - no clubs for its knockout cup; not played this season."), 1);
}

// The league has four places, two for Mexico and two for Venezuela. A holder from Mexico is
// skipped and the next in line moves up; a holder from elsewhere changes nothing. A side sent by
// its own league takes one of its nation's places ahead of better-known sides.
TEST_F(AmericanCups, TheSouthAmericanHolderNeverPlaysThePreliminaryLeague)
{
    TEAM *a = add_team(mexico, 9000);
    TEAM *b = add_team(mexico, 8000);
    TEAM *c = add_team(mexico, 7000);
    TEAM *v1 = add_team(venezuela, 5000);
    TEAM *v2 = add_team(venezuela, 4000);
    TEAM *v3 = add_team(venezuela, 3000);
    TEAM *brazilian = add_team(1651, 9900);
    record_season(mexican_league, 2000, b);
    record_season(mexican_league, 2001, a);
    const struct
    {
        const char *label;
        TEAM *holder;
        // The Venezuelan club its league sent to the cup.
        TEAM *sent;
        // With a as holder, Mexico's places go to b, champion of 2000, and then to c, the best of
        // the rest. With v3 sent, just one Venezuelan place is left, and v1 takes it ahead of v2.
        std::vector<TEAM *> expected;
    } cases[] = {
        // Without a holder the first Mexican champion stays at the head of the list.
        {"no holder", nullptr, nullptr, {a, b, v1, v2}},
        {"a Mexican holder", a, nullptr, {b, c, v1, v2}},
        {"a Brazilian holder", brazilian, nullptr, {a, b, v1, v2}},
        {"a Venezuelan sent by its league", nullptr, v3, {a, b, v3, v1}},
    };
    for (const auto &row : cases) {
        south_record->set_history(nullptr);
        if (row.holder)
            record_season(south_record, 2001, row.holder);
        auto *cup = make<SAM_LIBER_CUP>(2002);
        // The place names a particular cup, so it can be given only once the cup exists, and it
        // must be there before the first stage chooses its sides.
        if (row.sent)
            row.sent->set_continental_cup_place(cup, 0);
        cup->create_first_stages(true);
        ASSERT_EQ(cup->get_stage_list_count(), 1) << row.label;
        auto *league = dynamic_cast<LEAGUE_STAGE *>(cup->get_stage(0));
        ASSERT_NE(league, nullptr) << row.label;
        std::vector<TEAM *> entered = teams_of(league);
        std::vector<TEAM *> expected = row.expected;
        // Sorting by pointer means this test checks who entered, not in which order.
        std::sort(entered.begin(), entered.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entered, expected) << row.label;
        for (TEAM *team : row.expected) {
            EXPECT_EQ(team->get_continental_cup(), cup) << row.label;
            team->set_continental_cup(nullptr);
        }
        if (row.sent) {
            // Entering the cup uses up the place the league gave; it must not linger once the side
            // is in.
            EXPECT_EQ(row.sent->get_continental_place(), nullptr);
        }
        if (row.holder) {
            // The holder is not marked as taking part at this point; the next test has it entering
            // at the group stage.
            EXPECT_EQ(row.holder->get_continental_cup(), nullptr) << row.label;
        }
    }
}

// The nine nations supply 29 sides and the holder makes 30. The preliminary league is left empty
// here, so the two places it would fill out of 32 stay open.
TEST_F(AmericanCups, TheSouthAmericanGroupStageSeedsTheHolderAndPaysEveryClub)
{
    // Each nation with a club more than its places; Colombia's lowest-known sent by its
    // league beside the three its places take.
    const struct
    {
        int32_t nation;
        int32_t places;
    } nations_places[] = {{1649, 4}, {1651, 4}, {1657, 3}, {1655, 3}, {1653, 3},
                          {1652, 3}, {1654, 3}, {1656, 3}, {1650, 3}};
    std::vector<TEAM *> expected;
    // The holder comes from a nation in the table below and outranks every side there, yet must
    // not use up one of that nation's four places.
    TEAM *holder = add_team(1651, 9999);
    expected.push_back(holder);
    std::vector<TEAM *> colombian;
    for (const auto &row : nations_places) {
        for (int32_t i = 0; i < row.places; ++i) {
            // Reputations step down from 8000 by 100, so the expected order within a nation is the
            // order of creation. The extra side of 1000 made after them must miss out.
            TEAM *team = add_team(row.nation, static_cast<int16_t>(8000 - 100 * i));
            expected.push_back(team);
            if (row.nation == colombia)
                colombian.push_back(team);
        }
        add_team(row.nation, 1000);
    }
    record_season(south_record, 2001, holder);
    auto *cup = make<SAM_LIBER_CUP>(2002);
    // Colombia's league sent all three and one more: its quota is full, and the fourth
    // loses its place all the same.
    TEAM *left_out = add_team(colombia, 500);
    // These places must be given before the league stage is reported finished, because that is
    // when the group stage's entrants are gathered.
    for (TEAM *team : colombian)
        team->set_continental_cup_place(cup, 0);
    left_out->set_continental_cup_place(cup, 0);

    ARRAY<TEAM *, int16_t> none;
    auto *preliminary = new LEAGUE_STAGE(0, none, nullptr);
    ASSERT_TRUE(cup->add_stage(preliminary, true));
    // Reporting the empty league as finished stands in for playing it, and makes the cup build the
    // group stage, its second.
    cup->on_stage_finished(preliminary);
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    auto *groups = dynamic_cast<GROUP_STAGE *>(cup->get_stage(1));
    ASSERT_NE(groups, nullptr);
    // Drawn at once, eight to a pot in list order: the holder and the first seven clubs of
    // the list each head a group of their own, and so do the next eight.
    ASSERT_EQ(groups->get_group_count(), 8);
    // Indexes 0 to 7 form the first pot and 8 to 15 the second. After sorting, two sides in the
    // same group would leave equal neighbours, and unique would then return something before the
    // end.
    for (size_t pot = 0; pot < 2; ++pot) {
        std::vector<const LEAGUE_STAGE *> drawn;
        for (size_t i = 8 * pot; i < 8 * pot + 8; ++i) {
            const LEAGUE_STAGE *in = groups->find_team_group(expected[i]);
            ASSERT_NE(in, nullptr) << i;
            drawn.push_back(in);
        }
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end()) << pot;
    }
    // The pots above cover just 16 sides; the total of 30 shows that the groups hold no extra side
    // beyond the expected number.
    int32_t drawn_teams = 0;
    for (int32_t g = 0; g < groups->get_group_count(); ++g)
        drawn_teams += static_cast<int32_t>(teams_of(groups->get_group(g)).size());
    EXPECT_EQ(drawn_teams, static_cast<int32_t>(expected.size()));
    for (TEAM *team : expected) {
        EXPECT_EQ(team->get_continental_cup(), cup);
        // An exact match, so nobody is paid twice, not even the holder, who enters by another
        // route.
        EXPECT_EQ(team->get_club()->get_finance()->get_balance(), SAM_LIBER_CUP::group_stage_prize);
        EXPECT_EQ(team->get_continental_place(), nullptr);
    }
    EXPECT_EQ(left_out->get_continental_place(), nullptr);
    EXPECT_EQ(left_out->get_continental_cup(), nullptr);
    EXPECT_EQ(left_out->get_club()->get_finance()->get_balance(), 0);
}

TEST_F(AmericanCups, TheSouthAmericanKnockoutPairsGroupWinnersWithOtherGroupsRunnersUp)
{
    auto *cup = make<SAM_LIBER_CUP>(2002);
    // The eight bands of the final placings, 34 clubs in all.
    const std::vector<std::vector<int>> bands = {{1, 20, 0}, {1, 20, 1}, {2, 18, 1}, {4, 17, 1},
                                                 {8, 7, 1},  {8, 73, 9}, {8, 73, 9}, {2, 28, 9}};
    int16_t count = 0;
    // Either output may be null: here just the number of bands is asked for, and below just one
    // description at a time.
    EXPECT_TRUE(cup->get_position_description(0, nullptr, &count));
    EXPECT_EQ(count, 8);
    for (uint8_t i = 0; i < 8; ++i) {
        STAGE_POSITION_DESCRIPTION description;
        ASSERT_TRUE(cup->get_position_description(i, &description, nullptr));
        EXPECT_EQ(std::vector<int>({description.count, description.id, description.code}), bands[i])
            << int(i);
    }
    STAGE_POSITION_DESCRIPTION beyond;
    EXPECT_FALSE(cup->get_position_description(8, &beyond, nullptr));

    // The stages' settings: a league of four, eight groups of four, a cup of sixteen with
    // the quarter-finals' and semi-finals' ties mapped.
    int16_t teams = -1;
    std::unique_ptr<STAGE_SETTINGS> league(cup->create_stage_settings(0, teams));
    ASSERT_NE(dynamic_cast<LEAGUE_SETTINGS *>(league.get()), nullptr);
    EXPECT_EQ(teams, 4);
    const auto *league_settings = static_cast<LEAGUE_SETTINGS *>(league.get());
    EXPECT_EQ(
        std::vector<int>({league_settings->team_count, league_settings->meetings, league_settings->flags,
                          league_settings->promotion_places, league_settings->fixture_kind,
                          league_settings->substitution_rule, league_settings->fixed_round_order}),
        (std::vector<int>{4, 2, 4, 2, 7, 0, 1}));
    // Reset before each call, so that a number left over from the previous stage cannot pass for
    // this one.
    teams = -1;
    std::unique_ptr<STAGE_SETTINGS> group(cup->create_stage_settings(1, teams));
    ASSERT_NE(dynamic_cast<GROUP_SETTINGS *>(group.get()), nullptr);
    EXPECT_EQ(teams, 32);
    EXPECT_EQ(static_cast<GROUP_SETTINGS *>(group.get())->get_group_settings_count(), 8);
    teams = -1;
    std::unique_ptr<STAGE_SETTINGS> knockout(cup->create_stage_settings(2, teams));
    auto *cup_settings = dynamic_cast<CUP_SETTINGS *>(knockout.get());
    ASSERT_NE(cup_settings, nullptr);
    EXPECT_EQ(teams, 16);
    ASSERT_EQ(cup_settings->get_rounds().get_count(), 4);
    const int32_t prizes[] = {550000, 650000, 1000000, 0};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(cup_settings->get_rounds().get(i)->both_prize, prizes[i]) << i;
    // The last round's shared prize is 0 because the final's money goes to the winner through this
    // separate field.
    EXPECT_EQ(cup_settings->get_rounds().get(3)->winner_prize, 2500000);
    EXPECT_EQ(cup->create_stage_settings(3, teams), nullptr);

    // A group stage that sends nobody on leaves the knockout without a club: the season is
    // passed over rather than waiting for ever.
    ARRAY<TEAM *, int16_t> none;
    // The league has to be added first so that the group stage gets index 1, the number under
    // which the cup makes group settings above.
    ASSERT_TRUE(cup->add_stage(new LEAGUE_STAGE(0, none, nullptr), true));
    auto *empty = new GROUP_STAGE(1, none, nullptr);
    ASSERT_TRUE(cup->add_stage(empty, true));
    ASSERT_EQ(empty->get_index(), 1);
    cup->on_stage_finished(empty);
    // Still two stages: no knockout was added. Both reports are expected, one for the number of
    // clubs found and one for the stage not being played.
    EXPECT_EQ(cup->get_stage_list_count(), 2);
    EXPECT_EQ(cup->is_complete_flag(), 1);
    EXPECT_EQ(
        count_captured_reports("Champions Cup - 0 clubs for the knockout stage; the places without one are "
                               "left out."),
        1);
    EXPECT_EQ(
        count_captured_reports("Champions Cup - no clubs for its knockout stage; not played this season."),
        1);
}
