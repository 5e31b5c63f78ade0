#include "competitions/eur_seeding.h"

#include "../foundation/byte_stream.h"
#include "comp_fixture.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/team_comp_stats.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "report_capture.h"
#include "tools/world_builder/world_european_pasts.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char *no_group_warning = "EUR_SEEDING::set_continental_cup() - team should have active rule group";

RULE_GROUP_SETTINGS *tst_get_settings()
{
    return new RULE_GROUP_SETTINGS;
}

TRANSFER_RULES *tst_setup_transfer_rules()
{
    return new TRANSFER_RULES;
}

template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

const DYNLIB::ENTRY_POINT tst_entry_points[] = {
    {"tst_get_settings", entry(tst_get_settings)},
    {"tst_setup_transfer_rules", entry(tst_setup_transfer_rules)},
};

QV_DATE noon_of(int32_t day, int32_t month, uint16_t year)
{
    QV_DATE date;
    date.set_date_and_time(1200, day, month, year, 0);
    return date;
}

// Europe of 48 nations, ids 752 to 799 in table order (Liechtenstein 778 among them), each
// with a league of clubs, and one nation of another continent. The builder gives them their
// pasts; the coefficients are then set so that the table order is the ranking.
class EurSeeding : public testing::Test
{
protected:
    static constexpr int32_t nation_count = 48;
    static constexpr int32_t clubs_per_nation = 10;

    EurSeeding()
    {
        DYNLIB::register_table({"TST", tst_entry_points, 2});
        elsewhere = add<CONTINENT>(table_ids::continents, 1);
        europe = add<CONTINENT>(table_ids::continents, 3);
        for (int32_t i = 0; i < nation_count; ++i)
            add_nation(752 + i, europe, clubs_per_nation);
        outsider = add_nation(900, elsewhere, 2);
        for (const int32_t id : {european_comp_ids::champions_league, european_comp_ids::uefa_cup,
                                 european_comp_ids::intertoto_cup}) {
            auto *comp = new TEST_COMP(id, comp_types::other_cup, 0);
            database.get_table(table_ids::competitions)->add_record(comp);
            comp->set_reputation_level(static_cast<int16_t>(18 - 4 * static_cast<int32_t>(cups.size())));
            cups.push_back(comp);
        }
        world_european_pasts::fill(database, 7);
        for (int32_t i = 0; i < nation_count; ++i)
            set_coefficient(nations[i], static_cast<float>(100 - i));
        database.set_current_date(noon_of(1, 5, 2002));
        RULE_GROUP::set_current_season_year(2002);
        seeding = std::make_unique<EUR_SEEDING>();
        clear_captured_reports();
    }
    ~EurSeeding() override
    {
        RULE_GROUP::set_current_season_year(2002);
        DYNLIB::release_registrations();
        for (NATION *nation : nations)
            nation->set_rule_group(nullptr);
    }

    template <class T> T *add(int32_t table, int32_t id)
    {
        auto *record = new T;
        record->set_unique_id(id);
        database.get_table(table)->add_record(record);
        return record;
    }
    NATION *add_nation(int32_t id, CONTINENT *continent, int32_t clubs)
    {
        NATION *nation = add<NATION>(table_ids::nations, id);
        nation->set_continent(continent);
        nation->set_nation_reputation(static_cast<int16_t>(9000 - id));
        auto *league = new TEST_COMP(id * 10, comp_types::top_league, 0);
        database.get_table(table_ids::competitions)->add_record(league);
        leagues.push_back(league);
        std::vector<TEAM *> &own = teams[nation];
        for (int32_t c = 0; c < clubs; ++c) {
            CLUB *club = add<CLUB>(table_ids::clubs, id * 100 + c);
            club->set_nation(nation);
            auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
            database.get_table(table_ids::teams)->add_record(team);
            team->set_reputation(static_cast<int16_t>(5000 - 10 * c));
            team->set_division(league);
            club->get_teams().add(team);
            own.push_back(team);
        }
        if (continent == europe)
            nations.push_back(nation);
        return nation;
    }
    static void set_coefficient(NATION *nation, float value)
    {
        ARRAY<float, int8_t> &values = nation->get_coefficient_history();
        values.clear(false, true);
        for (int32_t y = 0; y < 5; ++y)
            values.add(y == 0 ? value : 0.0f);
    }
    NATION *nation_of(int32_t id) const
    {
        for (NATION *nation : nations)
            if (nation->get_unique_id() == id)
                return nation;
        return nullptr;
    }
    // A nation group of the TST rules for the nation, played in this game.
    RULE_GROUP *bind_group(NATION *nation, int16_t start_day, int32_t end_month, uint16_t first_season_year)
    {
        nation->three_letter_code = RAW_STRING("TST");
        group = std::make_unique<RULE_GROUP>(rule_group_kinds::nation, nation, europe);
        EXPECT_TRUE(group->bind_entry_points());
        group->active = 1;
        nation->set_modelled(true);
        RULE_GROUP_SETTINGS *settings = group->get_settings();
        settings->season_start_day = start_day;
        settings->first_season_year = first_season_year;
        QV_SHORT_DATE end;
        end.set_date(31, end_month, 2003, 0);
        group->set_season_end(end);
        return group.get();
    }
    // Per stage, how many of the nation's teams (every nation's with none) play in the cup.
    std::array<int32_t, 4> entered(const ACTUAL_COMP *cup, const NATION *nation = nullptr) const
    {
        std::array<int32_t, 4> counts = {};
        for (const auto &[owner, own] : teams)
            for (const TEAM *team : own)
                if ((!nation || owner == nation) && team->get_continental_cup() == cup &&
                    team->get_continental_cup_stage() < 4)
                    ++counts[team->get_continental_cup_stage()];
        return counts;
    }
    std::array<int32_t, 4> place_sums(int32_t cup) const
    {
        std::array<int32_t, 4> sums = {};
        for (int32_t i = 0; i < seeding->get_nations().get_count(); ++i) {
            const EURO_NATION *entry = seeding->get_nations().get(i);
            for (int32_t s = 0; s < 4; ++s)
                sums[s] += cup == 0 ? entry->champions_league_places[s]
                           : cup == 1 ? (s < 2 ? entry->uefa_cup_places[s] : 0)
                                      : (s < 3 ? entry->intertoto_cup_places[s] : 0);
        }
        return sums;
    }
    // The nation's league in the group, its clubs finishing in team order.
    void add_league(RULE_GROUP *own, NATION *nation, TEST_COMP &league)
    {
        league.set_nation(nation);
        own->get_comps().add(&league);
        ARRAY<TEAM *, int16_t> list;
        for (TEAM *team : teams[nation])
            list.add(team);
        league.setup_team_stats(&list, -1, 0, 0);
        for (int32_t i = 0; i < static_cast<int32_t>(teams[nation].size()); ++i)
            league.get_comp_stats()->get_team_stats(teams[nation][i], false)->positions[position_kinds::current] =
                static_cast<uint8_t>(i + 1);
    }
    // Every team out of the cups, and a new seeding.
    void reset()
    {
        for (auto &[nation, own] : teams)
            for (TEAM *team : own) {
                team->set_continental_cup(nullptr);
                team->set_continental_cup_place(nullptr, 0);
            }
        seeding = std::make_unique<EUR_SEEDING>();
    }
    void set_holder(ACTUAL_COMP *cup, TEAM *team)
    {
        auto *history = new COMP_HISTORY;
        history->comp = cup;
        history->teams[COMP_HISTORY::winner] = team;
        database.get_table(table_ids::competition_histories)->add_record(history);
        cup->set_history(history);
    }

    DATABASE database;
    CONTINENT *europe = nullptr;
    CONTINENT *elsewhere = nullptr;
    std::vector<NATION *> nations;
    NATION *outsider = nullptr;
    std::vector<ACTUAL_COMP *> leagues;
    std::vector<ACTUAL_COMP *> cups;
    std::map<const NATION *, std::vector<TEAM *>> teams;
    std::unique_ptr<RULE_GROUP> group;
    std::unique_ptr<EUR_SEEDING> seeding;
};

} // namespace

TEST_F(EurSeeding, ANewGameRanksEveryEuropeanNationAndGivesItsPlaces)
{
    seeding->setup_first_season();
    EXPECT_EQ(seeding->get_allocation_date().get_year(), 2002);
    EXPECT_EQ(seeding->get_allocation_date().get_month(), 5);
    EXPECT_EQ(seeding->get_allocation_date().get_day_of_month(), 15);
    EXPECT_EQ(seeding->get_coefficient_date().get_day_of_month(), 30);
    for (int32_t c = 0; c < 3; ++c)
        EXPECT_EQ(seeding->get_comp(c), cups[c]);
    EXPECT_EQ(seeding->get_comp(3), nullptr);
    ASSERT_EQ(seeding->get_nations().get_count(), nation_count);
    EXPECT_EQ(seeding->find_nation_entry(outsider), nullptr);
    // Sorted by coefficient, the first five yearly values summed.
    EXPECT_EQ(seeding->get_nations().get(0)->nation, nations[0]);
    EXPECT_FLOAT_EQ(seeding->get_nations().get(0)->coefficient, 100.0f);
    EXPECT_EQ(seeding->get_nations().get(47)->nation, nations[47]);

    // 47 ranked nations fill the Champions League stages and the UEFA Cup's first exactly;
    // in 2002 Germany and Italy have their Intertoto places outside the ranking.
    EXPECT_EQ(place_sums(0), (std::array<int32_t, 4>{16, 18, 19, 18}));
    EXPECT_EQ(place_sums(1), (std::array<int32_t, 4>{36, 78, 0, 0}));
    EXPECT_EQ(place_sums(2), (std::array<int32_t, 4>{8 + 2, 12 + 2, 40 + 2, 0}));
    const EURO_NATION *liechtenstein = seeding->find_nation_entry(nation_of(778));
    EXPECT_EQ(liechtenstein->get_place_count(cups[0]) + liechtenstein->get_place_count(cups[1]) +
                  liechtenstein->get_place_count(cups[2]),
              0);
    EXPECT_EQ(seeding->find_nation_entry(nation_of(793))->get_place_count(cups[2]), 0);
    EXPECT_EQ(seeding->find_nation_entry(nation_of(793))->get_place_count(cups[0]), 1);
    EXPECT_EQ(seeding->find_nation_entry(nations[0])->get_place_count(leagues[0]), 0);

    const struct
    {
        int32_t id;
        std::array<uint8_t, 4> champions;
        std::array<uint8_t, 2> uefa;
        std::array<uint8_t, 3> intertoto_2002;
        std::array<uint8_t, 3> intertoto_2003;
    } cases[] = {
        {752, {2, 2, 0, 0}, {3, 0}, {1, 1, 0}, {1, 1, 0}}, // rank 0
        {757, {2, 1, 0, 0}, {3, 1}, {1, 1, 0}, {1, 1, 0}}, // rank 5
        {771, {0, 0, 1, 0}, {0, 3}, {1, 1, 1}, {0, 0, 1}}, // rank 19: Germany
        {776, {0, 0, 1, 0}, {0, 2}, {1, 1, 1}, {0, 0, 1}}, // rank 24: Italy
        // Liechtenstein takes no rank: the next nation has its rank 26.
        {779, {0, 0, 1, 0}, {0, 2}, {0, 0, 1}, {0, 0, 1}},
        {782, {0, 0, 0, 1}, {0, 2}, {0, 0, 1}, {0, 0, 1}}, // rank 29
        // Intertoto rank 40 in 2002, 42 in 2003.
        {796, {0, 0, 0, 1}, {0, 2}, {0, 0, 1}, {0, 0, 0}},
    };
    for (int32_t year : {2002, 2003}) {
        if (year == 2003) {
            RULE_GROUP::set_current_season_year(2003);
            seeding->assign_places();
            EXPECT_EQ(place_sums(2), (std::array<int32_t, 4>{8, 12, 40, 0}));
        }
        for (const auto &c : cases) {
            const EURO_NATION *entry = seeding->find_nation_entry(nation_of(c.id));
            ASSERT_NE(entry, nullptr);
            for (int32_t s = 0; s < 4; ++s)
                EXPECT_EQ(entry->champions_league_places[s], c.champions[s]) << c.id;
            for (int32_t s = 0; s < 2; ++s)
                EXPECT_EQ(entry->uefa_cup_places[s], c.uefa[s]) << c.id;
            for (int32_t s = 0; s < 3; ++s)
                EXPECT_EQ(entry->intertoto_cup_places[s], (year == 2002 ? c.intertoto_2002 : c.intertoto_2003)[s])
                    << c.id << " " << year;
        }
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(EurSeeding, TheAllocationFillsEveryStageWithClubsInOrderOfTheirLastFinish)
{
    seeding->setup_first_season();
    // A qualification from the world file that the allocation does not use.
    TEAM *unused = teams[nations[47]][9];
    unused->set_continental_cup_place(cups[1], 1);
    seeding->allocate_places();

    EXPECT_EQ(entered(cups[0]), (std::array<int32_t, 4>{16, 18, 19, 18}));
    EXPECT_EQ(entered(cups[1]), (std::array<int32_t, 4>{36, 78, 0, 0}));
    // Germany's and Italy's 2002 places find the stages full and go.
    EXPECT_EQ(entered(cups[2]), (std::array<int32_t, 4>{8, 12, 40, 0}));
    // The best placed go to the Champions League, the next to the UEFA Cup, the Intertoto Cup.
    const std::vector<TEAM *> &first = teams[nations[0]];
    const ACTUAL_COMP *expected[] = {cups[0], cups[0], cups[0], cups[0], cups[1],
                                     cups[1], cups[1], cups[2], cups[2], nullptr};
    for (int32_t c = 0; c < clubs_per_nation; ++c)
        EXPECT_EQ(first[c]->get_continental_cup(), expected[c]) << c;
    EXPECT_EQ(first[0]->get_continental_cup_stage(), 0);
    EXPECT_EQ(first[2]->get_continental_cup_stage(), 1);
    EXPECT_EQ(seeding->find_nation_entry(nations[0])->clubs_entered, 9);
    EXPECT_EQ(seeding->find_nation_entry(nation_of(778))->clubs_entered, 0);

    // Both competitions released: the Champions League and the Intertoto Cup at once, the
    // UEFA Cup on 1 August of its season.
    EXPECT_EQ(cups[0]->get_start_day(), ACTUAL_COMP::start_at_once);
    EXPECT_EQ(cups[1]->get_start_day(), 213);
    EXPECT_EQ(cups[1]->get_start_year_offset(), 0);
    EXPECT_EQ(cups[2]->get_start_day(), ACTUAL_COMP::start_at_once);
    // In 2002 the unused qualification goes; the working list is empty again.
    EXPECT_EQ(unused->get_continental_place(), nullptr);
    EXPECT_EQ(seeding->get_last_positions().get_count(), 0);
    EXPECT_TRUE(seeding->get_pending_places().get_count() == 0);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(EurSeeding, TitleHoldersEnterDirectlyAndTakeOneOfTheirNationsPlaces)
{
    const struct
    {
        const char *what;
        int32_t holder_nation;
        // The entries per stage of the holder's nation and of the nation ranked 15th.
        std::array<int32_t, 4> holder_nation_entered;
        std::array<int32_t, 4> fifteenth_entered;
    } cases[] = {
        // Ranked 30th: its stage-3 place goes. The others share 15 direct places, so the
        // last of them, ranked 9th, moves on a stage; in turn the 15th does.
        {"the 30th nation", 30, {1, 0, 0, 0}, {0, 0, 1, 0}},
        // Ranked first: a stage-1 place goes, which the 9th's moved place takes.
        {"the first nation", 0, {3, 1, 0, 0}, {0, 1, 0, 0}},
    };
    for (const auto &c : cases) {
        reset();
        NATION *nation = nations[c.holder_nation];
        TEAM *holder = teams[nation][5];
        set_holder(cups[0], holder);
        seeding->setup_first_season();
        seeding->allocate_places();
        EXPECT_EQ(holder->get_continental_cup(), cups[0]) << c.what;
        EXPECT_EQ(holder->get_continental_cup_stage(), 0) << c.what;
        EXPECT_EQ(entered(cups[0], nation), c.holder_nation_entered) << c.what;
        EXPECT_EQ(entered(cups[0], nations[9]), (std::array<int32_t, 4>{0, 1, 1, 0})) << c.what;
        EXPECT_EQ(entered(cups[0], nations[15]), c.fifteenth_entered) << c.what;
        EXPECT_EQ(entered(cups[0]), (std::array<int32_t, 4>{16, 18, 19, 18})) << c.what;
        cups[0]->set_history(nullptr);
    }
}

TEST_F(EurSeeding, TheUefaCupHolderIsKeptForTheCupAndCountsAgainstItsNation)
{
    TEAM *holder = teams[nations[0]][9];
    set_holder(cups[1], holder);
    seeding->setup_first_season();
    seeding->allocate_places();
    EXPECT_EQ(holder->get_continental_cup(), nullptr);
    EXPECT_EQ(holder->get_continental_place(), cups[1]);
    EXPECT_EQ(holder->get_continental_place_stage(), 255);
    // Three places, the holder's among them: two more clubs of the nation; 35 others.
    EXPECT_EQ(entered(cups[1], nations[0]), (std::array<int32_t, 4>{2, 0, 0, 0}));
    EXPECT_EQ(entered(cups[1]), (std::array<int32_t, 4>{35, 78, 0, 0}));
    EXPECT_EQ(seeding->find_nation_entry(nations[0])->clubs_entered, 9);
}

TEST_F(EurSeeding, AUefaCupHolderThatWonALeagueSeasonAlreadyOverPlaysAsChampion)
{
    // The holder's place was kept at the final; the nation's season of 2003 is played.
    const struct
    {
        const char *what;
        int32_t end_month;
        int32_t holder_finish;
        bool champion;
    } cases[] = {
        // A season ending in December: its champion goes to the Champions League, and the
        // UEFA Cup has no holder of its own.
        {"a winter season's champion", 11, 0, true},
        {"a winter season's sixth", 11, 5, false},
        // A summer season's clubs come from the season itself: the place stays kept.
        {"a summer season's champion", 5, 0, false},
    };
    for (const auto &c : cases) {
        reset();
        RULE_GROUP::set_current_season_year(2003);
        database.set_current_date(noon_of(1, 5, 2003));
        NATION *nation = nations[0];
        RULE_GROUP *own = bind_group(nation, 180, c.end_month, 2002);
        own->get_comps().add(leagues[0]);
        TEAM *holder = teams[nation][c.holder_finish];
        ASSERT_EQ(holder->get_last_division(), leagues[0]) << c.what;
        set_holder(cups[1], holder);
        holder->set_continental_cup_place(cups[1], 255);
        seeding->setup_first_season();
        seeding->allocate_places();
        if (c.champion) {
            EXPECT_EQ(holder->get_continental_cup(), cups[0]) << c.what;
            EXPECT_EQ(holder->get_continental_cup_stage(), 0) << c.what;
            EXPECT_EQ(holder->get_continental_place(), nullptr) << c.what;
            EXPECT_EQ(entered(cups[1])[0], 36) << c.what;
        } else {
            EXPECT_EQ(holder->get_continental_cup(), nullptr) << c.what;
            EXPECT_EQ(holder->get_continental_place(), cups[1]) << c.what;
            EXPECT_EQ(holder->get_continental_place_stage(), 255) << c.what;
        }
        if (c.end_month == 11) {
            EXPECT_EQ(teams[nation][0]->get_continental_cup(), cups[0]) << c.what;
            EXPECT_EQ(entered(cups[0], nation), (std::array<int32_t, 4>{2, 2, 0, 0})) << c.what;
        }
        own->get_comps().clear(false, true);
        cups[1]->set_history(nullptr);
    }
}

TEST_F(EurSeeding, PlacesBeyondAStagesCapacityMoveOnAndAreDroppedAtTheLast)
{
    // A 49th nation with clubs makes 48 ranked: the last one's stage-3 place finds the
    // stage full and goes; its UEFA Cup places still fit.
    NATION *extra = add_nation(803, europe, 4);
    set_coefficient(extra, 1.0f);
    seeding->setup_first_season();
    seeding->allocate_places();
    EXPECT_EQ(seeding->find_nation_entry(extra)->champions_league_places[3], 0);
    EXPECT_EQ(entered(cups[0], extra), (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(entered(cups[0]), (std::array<int32_t, 4>{16, 18, 19, 18}));
    EXPECT_EQ(entered(cups[1], extra), (std::array<int32_t, 4>{0, 2, 0, 0}));
}

TEST_F(EurSeeding, AnUnfillablePlaceIsDroppedWithAWarningAndTheAllocationEnds)
{
    // The top nation's clubs, but one, have gone; it is not played in this game.
    std::vector<TEAM *> &own = teams[nations[0]];
    for (size_t c = 1; c < own.size(); ++c)
        own[c]->set_continental_cup(leagues[5]);
    seeding->setup_first_season();
    seeding->allocate_places();
    EXPECT_EQ(own[0]->get_continental_cup(), cups[0]);
    EXPECT_EQ(count_captured_reports(no_group_warning), 3 + 3 + 2);
    EXPECT_EQ(entered(cups[0]), (std::array<int32_t, 4>{16 - 1, 18 - 2, 19, 18}));
    EXPECT_EQ(seeding->get_pending_places().get_count(), 0);
}

TEST_F(EurSeeding, AMissingCompetitionSkipsItsAllocationWithAWarning)
{
    cups[0]->set_unique_id(1);
    seeding->setup_first_season();
    EXPECT_EQ(seeding->get_comp(0), nullptr);
    seeding->allocate_places();
    EXPECT_EQ(count_captured_reports("competition missing"), 1);
    EXPECT_EQ(entered(cups[0]), (std::array<int32_t, 4>{}));
    EXPECT_EQ(entered(cups[1])[0], 36);
}

TEST_F(EurSeeding, ANationWhoseSeasonIsNotOverGetsPlacesHeldBack)
{
    RULE_GROUP::set_current_season_year(2003);
    database.set_current_date(noon_of(1, 5, 2003));
    NATION *nation = nations[0];
    // Past its first season, ending in June, starting on day 180.
    bind_group(nation, 180, 5, 2002);
    seeding->setup_first_season();
    seeding->allocate_places();
    EXPECT_EQ(entered(cups[0], nation), (std::array<int32_t, 4>{}));
    EXPECT_EQ(entered(cups[1], nation), (std::array<int32_t, 4>{}));
    // Four Champions League, three UEFA Cup, two Intertoto Cup places held.
    const EURO_NATION *entry = seeding->find_nation_entry(nation);
    EXPECT_EQ(entry->pending_count, 9);
    EXPECT_EQ(entry->clubs_entered, 0);
    ASSERT_EQ(seeding->get_pending_places().get_count(), 9);
    const FUTURE_EURO_TEAM *first = seeding->get_pending_places().get(0);
    EXPECT_EQ(first->comp, cups[0]);
    EXPECT_EQ(first->stage, 0);
    EXPECT_EQ(first->nation, nation);
    // The stage capacities count the held places.
    EXPECT_EQ(entered(cups[0]), (std::array<int32_t, 4>{14, 16, 19, 18}));

    const struct
    {
        int16_t start_day;
        bool skipped;
    } starts[] = {{180, false}, {210, false}, {211, true}, {100, true}, {165, false}, {164, true}};
    for (const auto &s : starts) {
        group->get_settings()->season_start_day = s.start_day;
        EXPECT_EQ(seeding->skip_group(group.get()), s.skipped) << s.start_day;
    }

    // A group in its first season, or with a season ending in winter, gets clubs.
    for (const int32_t variant : {0, 1}) {
        reset();
        bind_group(nations[0], 180, variant == 0 ? 5 : 11, variant == 0 ? 2003 : 2002);
        seeding->setup_first_season();
        seeding->allocate_places();
        EXPECT_EQ(seeding->get_pending_places().get_count(), 0) << variant;
        EXPECT_EQ(entered(cups[0], nations[0]), (std::array<int32_t, 4>{2, 2, 0, 0})) << variant;
    }
}

TEST_F(EurSeeding, HeldPlacesGoToTheClubsTheNationsLeagueChoosesOnceItIsComplete)
{
    RULE_GROUP::set_current_season_year(2003);
    database.set_current_date(noon_of(1, 5, 2003));
    NATION *nation = nations[0];
    RULE_GROUP *own = bind_group(nation, 180, 5, 2002);
    seeding->setup_first_season();
    seeding->allocate_places();
    ASSERT_EQ(seeding->get_pending_places().get_count(), 9);

    // A group without a top league enters nothing.
    EXPECT_FALSE(seeding->seed_group(own));
    EXPECT_EQ(count_captured_reports("EUR_SEEDING::enter_nation_clubs() - nation has no top league"), 1);

    // The nation's league, its clubs finishing in team order, and a cup not yet played.
    TEST_COMP league(-1, comp_types::top_league, 0);
    add_league(own, nation, league);
    TEST_COMP cup(-1, comp_types::national_cup, 0);
    cup.set_nation(nation);
    own->get_comps().add(&cup);

    // Still playing: nothing is entered and the places stay held.
    EXPECT_TRUE(seeding->seed_group(own));
    EXPECT_EQ(seeding->get_pending_places().get_count(), 9);
    EXPECT_EQ(entered(cups[0], nation), (std::array<int32_t, 4>{}));

    // Its Intertoto Cup places go when the cup asks for its first round (stage 2 or
    // above): none of this nation's.
    seeding->enter_pending_intertoto_teams(2);
    EXPECT_EQ(seeding->get_pending_places().get_count(), 9);

    league.set_complete(1);
    EXPECT_TRUE(seeding->seed_group(own));
    const struct
    {
        const ACTUAL_COMP *cup;
        uint8_t stage;
    } expected[] = {{cups[0], 0}, {cups[0], 0}, {cups[0], 1}, {cups[0], 1}, {cups[1], 0},
                    {cups[1], 0}, {cups[2], 0}, {cups[2], 1}, {nullptr, 0},  {nullptr, 0}};
    for (int32_t i = 0; i < clubs_per_nation; ++i) {
        const TEAM *team = teams[nation][i];
        EXPECT_EQ(team->get_continental_cup(), expected[i].cup) << i;
        if (expected[i].cup) {
            EXPECT_EQ(team->get_continental_cup_stage(), expected[i].stage) << i;
        }
        EXPECT_EQ(team->get_continental_place(), nullptr) << i;
    }
    // The cup still playing keeps its UEFA Cup place for its winner.
    ASSERT_EQ(seeding->get_pending_places().get_count(), 1);
    EXPECT_EQ(seeding->get_pending_places().get(0)->comp, cups[1]);
    EXPECT_EQ(seeding->find_nation_entry(nation)->pending_count, 1);
    own->get_comps().clear(false, true);
}

TEST_F(EurSeeding, HeldPlacesAreFilledByTheAllocationsCountsWhateverTheNewRankingGives)
{
    // 30 June comes between the allocation and the league's end: the new ranking gives the
    // nation fewer places, or more.
    for (const uint8_t now : {0, 3}) {
        reset();
        RULE_GROUP::set_current_season_year(2003);
        database.set_current_date(noon_of(1, 5, 2003));
        NATION *nation = nations[0];
        RULE_GROUP *own = bind_group(nation, 180, 5, 2002);
        seeding->setup_first_season();
        seeding->allocate_places();
        ASSERT_EQ(seeding->get_pending_places().get_count(), 9) << int(now);
        EURO_NATION *entry = seeding->find_nation_entry(nation);
        EXPECT_EQ(entry->allocated_places[0], 4);
        EXPECT_EQ(entry->allocated_places[1], 3);
        EXPECT_EQ(entry->allocated_places[2], 2);
        std::fill(std::begin(entry->champions_league_places), std::end(entry->champions_league_places), now);
        std::fill(std::begin(entry->uefa_cup_places), std::end(entry->uefa_cup_places), now);
        std::fill(std::begin(entry->intertoto_cup_places), std::end(entry->intertoto_cup_places), now);

        TEST_COMP league(-1, comp_types::top_league, 0);
        add_league(own, nation, league);
        league.set_complete(1);
        EXPECT_TRUE(seeding->seed_group(own)) << int(now);
        // Every held place has its club, and no club more is entered.
        EXPECT_EQ(seeding->get_pending_places().get_count(), 0) << int(now);
        EXPECT_EQ(entered(cups[0], nation), (std::array<int32_t, 4>{2, 2, 0, 0})) << int(now);
        EXPECT_EQ(entered(cups[1], nation), (std::array<int32_t, 4>{3, 0, 0, 0})) << int(now);
        EXPECT_EQ(entered(cups[2], nation), (std::array<int32_t, 4>{1, 1, 0, 0})) << int(now);
        own->get_comps().clear(false, true);
    }
}

TEST_F(EurSeeding, AClubTakenFromAKeptPlaceMakesTheLeagueCountAgain)
{
    RULE_GROUP::set_current_season_year(2003);
    database.set_current_date(noon_of(1, 5, 2003));
    NATION *nation = nations[0];
    RULE_GROUP *own = bind_group(nation, 180, 5, 2002);
    seeding->setup_first_season();
    seeding->allocate_places();
    TEST_COMP league(-1, comp_types::top_league, 0);
    add_league(own, nation, league);
    league.set_complete(1);
    // The third club holds a kept UEFA Cup place, and finished third: the league moves it
    // to the Champions League and is asked again.
    teams[nation][2]->set_continental_cup_place(cups[1], 255);
    EXPECT_TRUE(seeding->seed_group(own));
    const struct
    {
        const ACTUAL_COMP *cup;
        uint8_t stage;
    } expected[] = {{cups[0], 0}, {cups[0], 0}, {cups[0], 1}, {cups[0], 1}, {cups[1], 0},
                    {cups[1], 0}, {cups[1], 0}, {cups[2], 0}, {cups[2], 1}, {nullptr, 0}};
    for (int32_t i = 0; i < clubs_per_nation; ++i) {
        EXPECT_EQ(teams[nation][i]->get_continental_cup(), expected[i].cup) << i;
        if (expected[i].cup) {
            EXPECT_EQ(teams[nation][i]->get_continental_cup_stage(), expected[i].stage) << i;
        }
    }
    // The first UEFA Cup club after the recount entered without a held place, the other two
    // took two: one stays held.
    EXPECT_EQ(seeding->get_pending_places().get_count(), 1);
    EXPECT_EQ(seeding->find_nation_entry(nation)->pending_count, 1);
    own->get_comps().clear(false, true);
}

TEST_F(EurSeeding, ACupWinnerQualifiedBeforeItsLeagueHasEndedWaitsForTheLeague)
{
    // The cup's final is played before the allocation, the league's last round after it.
    for (const bool league_over : {false, true}) {
        reset();
        RULE_GROUP::set_current_season_year(2003);
        database.set_current_date(noon_of(1, 5, 2003));
        NATION *nation = nations[0];
        RULE_GROUP *own = bind_group(nation, 180, 5, 2002);
        TEST_COMP league(-1, comp_types::top_league, 0);
        add_league(own, nation, league);
        league.set_season_year_value(2002);
        if (league_over)
            league.set_complete(1);
        for (ACTUAL_COMP *cup : {cups[0], cups[1], cups[2]})
            cup->set_season_year_value(2003);
        TEAM *cup_winner = teams[nation][5];
        cup_winner->set_continental_cup_place(cups[1], 254);
        seeding->setup_first_season();
        seeding->allocate_places();
        // While the league plays on, every place waits: the cup's winner may yet win the
        // league and take the champion's place. Once it is over, the winner is entered.
        EXPECT_EQ(cup_winner->get_continental_cup(), league_over ? cups[1] : nullptr) << league_over;
        EXPECT_EQ(seeding->get_pending_places().get_count(), league_over ? 8 : 9) << league_over;
        own->get_comps().clear(false, true);
    }
}

TEST_F(EurSeeding, ACupOverBeforeItsLeagueLetsItsWinnerTakeTheLeaguesHigherPlace)
{
    // The cup's final is played while the league still plays; its winner leads the table.
    RULE_GROUP::set_current_season_year(2003);
    database.set_current_date(noon_of(1, 5, 2003));
    NATION *nation = nations[0];
    RULE_GROUP *own = bind_group(nation, 180, 5, 2002);
    seeding->setup_first_season();
    seeding->allocate_places();
    ASSERT_EQ(seeding->get_pending_places().get_count(), 9);
    TEST_COMP league(-1, comp_types::top_league, 0);
    add_league(own, nation, league);
    TEST_COMP cup(-1, comp_types::national_cup, 0);
    cup.set_nation(nation);
    own->get_comps().add(&cup);
    TEAM *winner = teams[nation][0];
    ARRAY<TEAM *, int16_t> entrants;
    entrants.add(winner);
    entrants.add(teams[nation][9]);
    cup.setup_team_stats(&entrants, -1, 0, 0);
    cup.get_comp_stats()->get_team_stats(winner, false)->positions[position_kinds::current] = 0;
    cup.get_comp_stats()->get_team_stats(teams[nation][9], false)->positions[position_kinds::current] = 1;
    cup.set_cup_place_mode(2);
    cup.set_complete(1);

    // Nothing is handed over yet: a UEFA Cup place now would keep the winner from the
    // champion's.
    EXPECT_TRUE(seeding->seed_group(own));
    EXPECT_EQ(winner->get_continental_cup(), nullptr);
    EXPECT_EQ(winner->get_continental_place(), nullptr);
    EXPECT_EQ(seeding->get_pending_places().get_count(), 9);

    // The league over, the winner takes its first place, and the cup's goes to its
    // runner-up, last in the league.
    league.set_complete(1);
    EXPECT_TRUE(seeding->seed_group(own));
    const ACTUAL_COMP *expected[] = {cups[0], cups[0], cups[0], cups[0], cups[1],
                                     cups[1], cups[2], cups[2], nullptr, cups[1]};
    for (int32_t i = 0; i < clubs_per_nation; ++i)
        EXPECT_EQ(teams[nation][i]->get_continental_cup(), expected[i]) << i;
    EXPECT_EQ(winner->get_continental_cup_stage(), 0);
    EXPECT_EQ(seeding->get_pending_places().get_count(), 0);
    own->get_comps().clear(false, true);
}

TEST_F(EurSeeding, AHandOverMadeAgainTakesBackThePlacesItsCountsNoLongerGive)
{
    RULE_GROUP::set_current_season_year(2003);
    database.set_current_date(noon_of(1, 5, 2003));
    NATION *nation = nations[0];
    RULE_GROUP *own = bind_group(nation, 180, 5, 2002);
    seeding->setup_first_season();
    TEST_COMP league(-1, comp_types::top_league, 0);
    add_league(own, nation, league);
    league.set_complete(1);
    EXPECT_TRUE(seeding->seed_group(own));
    EXPECT_EQ(teams[nation][3]->get_continental_place(), cups[0]);
    EXPECT_EQ(teams[nation][8]->get_continental_place(), cups[2]);
    // The last club has since won the Champions League, whose holder keeps a place of its
    // nation's: the table hands over one Champions League place fewer.
    teams[nation][9]->set_continental_cup_place(cups[0], 255);
    EXPECT_TRUE(seeding->seed_group(own));
    const ACTUAL_COMP *expected[] = {cups[0], cups[0], cups[0], cups[1], cups[1],
                                     cups[1], cups[2], cups[2], nullptr, cups[0]};
    for (int32_t i = 0; i < clubs_per_nation; ++i)
        EXPECT_EQ(teams[nation][i]->get_continental_place(), expected[i]) << i;
    own->get_comps().clear(false, true);
}

TEST_F(EurSeeding, ANationStartingLateHasOnlyItsIntertotoPlacesFilledByTheCup)
{
    RULE_GROUP::set_current_season_year(2003);
    database.set_current_date(noon_of(1, 5, 2003));
    NATION *nation = nations[0];
    RULE_GROUP *own = bind_group(nation, 230, 5, 2002);
    seeding->setup_first_season();
    seeding->allocate_places();
    EXPECT_TRUE(seeding->skip_group(own));
    TEST_COMP league(-1, comp_types::top_league, 0);
    add_league(own, nation, league);

    // The league is still playing its season of 2002, before the cup's of 2003: the places
    // pass over its first eight.
    league.set_season_year_value(2002);
    cups[2]->set_season_year_value(2003);
    seeding->enter_pending_intertoto_teams(0);
    EXPECT_EQ(teams[nation][8]->get_continental_cup(), cups[2]);
    EXPECT_EQ(teams[nation][8]->get_continental_cup_stage(), 0);
    EXPECT_EQ(teams[nation][9]->get_continental_cup(), cups[2]);
    EXPECT_EQ(teams[nation][9]->get_continental_cup_stage(), 1);
    EXPECT_EQ(entered(cups[0], nation), (std::array<int32_t, 4>{}));
    // The Champions League and UEFA Cup places stay held; the count is not changed here.
    EXPECT_EQ(seeding->get_pending_places().get_count(), 7);
    EXPECT_EQ(seeding->find_nation_entry(nation)->pending_count, 9);

    // A nation not played in this game names no clubs for its held places.
    int16_t counter = 0;
    ASSERT_TRUE(seeding->set_continental_cup(nullptr, cups[2], 1, counter, seeding->find_nation_entry(nation)));
    own->active = 0;
    seeding->enter_pending_intertoto_teams(0);
    EXPECT_EQ(seeding->get_pending_places().get_count(), 8);
    own->get_comps().clear(false, true);
}

TEST_F(EurSeeding, ALeagueRolledIntoTheCupsSeasonHandsItsIntertotoPlacesOverByItsLastTable)
{
    RULE_GROUP::set_current_season_year(2003);
    database.set_current_date(noon_of(1, 5, 2003));
    NATION *nation = nations[0];
    RULE_GROUP *own = bind_group(nation, 230, 5, 2002);
    seeding->setup_first_season();
    seeding->allocate_places();
    TEST_COMP league(-1, comp_types::top_league, 0);
    add_league(own, nation, league);
    // The league has started its season of 2003, whose table says nothing yet; its
    // champion of last season already plays in the UEFA Cup.
    league.set_season_year_value(2003);
    cups[2]->set_season_year_value(2003);
    teams[nation][0]->set_continental_cup(cups[1]);
    seeding->enter_pending_intertoto_teams(0);
    // The next two of last season's table take the two places; the champion keeps its own.
    EXPECT_EQ(teams[nation][0]->get_continental_cup(), cups[1]);
    EXPECT_EQ(teams[nation][1]->get_continental_cup(), cups[2]);
    EXPECT_EQ(teams[nation][1]->get_continental_cup_stage(), 0);
    EXPECT_EQ(teams[nation][2]->get_continental_cup(), cups[2]);
    EXPECT_EQ(teams[nation][2]->get_continental_cup_stage(), 1);
    EXPECT_EQ(seeding->get_pending_places().get_count(), 7);
    own->get_comps().clear(false, true);
}

TEST_F(EurSeeding, EuropeanMatchesEarnTheirNationsCoefficientPoints)
{
    seeding->setup_first_season();
    STAGE_NAME *names[4] = {};
    const int32_t ids[4] = {17, 18, 3, 4};
    for (int32_t i = 0; i < 4; ++i)
        names[i] = add<STAGE_NAME>(table_ids::stage_names, ids[i]);
    TEAM *home = teams[nations[0]][0];
    TEAM *away = teams[nations[1]][0];
    const struct
    {
        const char *what;
        int32_t cup;
        uint8_t stage_index;
        uint8_t group_index;
        uint8_t round_number;
        int32_t home_goals;
        int32_t away_goals;
        STAGE_NAME *round;
        STAGE_NAME *leg;
        int16_t home_points;
        int16_t away_points;
    } cases[] = {
        {"a group draw", 0, 1, 0, 3, 2, 2, nullptr, nullptr, 2, 2},
        {"a qualifying win", 0, 0, 0, 0, 1, 0, nullptr, nullptr, 2, 0},
        {"an away qualifying win", 0, 0, 2, 1, 0, 3, nullptr, nullptr, 0, 2},
        {"a group win", 0, 1, 0, 2, 3, 1, nullptr, nullptr, 4, 0},
        {"the first group match day", 0, 1, 0, 0, 1, 1, nullptr, nullptr, 4, 4},
        {"a semi-final first leg", 0, 2, 0, 0, 0, 1, names[1], names[2], 2, 6},
        {"a semi-final second leg", 0, 2, 0, 1, 0, 1, names[1], names[3], 0, 4},
        {"a single-match quarter-final", 0, 2, 0, 0, 1, 1, names[0], nullptr, 4, 4},
        {"a UEFA Cup first round draw", 1, 0, 0, 0, 0, 0, nullptr, nullptr, 1, 1},
        {"a UEFA Cup later round win", 1, 0, 3, 0, 2, 0, nullptr, nullptr, 4, 0},
        {"an Intertoto Cup match", 2, 1, 1, 0, 5, 0, names[1], names[2], 0, 0},
    };
    for (const auto &c : cases) {
        RESULT result;
        result.competition = cups[c.cup];
        result.home_team = home;
        result.away_team = away;
        result.stage_index = c.stage_index;
        result.group_index = c.group_index;
        result.round_number = c.round_number;
        result.second_stage_name = c.round;
        result.third_stage_name = c.leg;
        result.home.goals = static_cast<int8_t>(c.home_goals);
        result.away.goals = static_cast<int8_t>(c.away_goals);
        result.home.outcome = c.home_goals > c.away_goals   ? outcomes::won
                              : c.home_goals < c.away_goals ? outcomes::lost
                                                            : outcomes::drawn;
        result.away.outcome = c.home_goals > c.away_goals   ? outcomes::lost
                              : c.home_goals < c.away_goals ? outcomes::won
                                                            : outcomes::drawn;
        EURO_NATION *home_entry = seeding->find_nation_entry(nations[0]);
        EURO_NATION *away_entry = seeding->find_nation_entry(nations[1]);
        home_entry->season_points = 0;
        away_entry->season_points = 0;
        seeding->record_result(result);
        EXPECT_EQ(home_entry->season_points, c.home_points) << c.what;
        EXPECT_EQ(away_entry->season_points, c.away_points) << c.what;
        // A fixture not played yet and a team of no European nation count nothing.
        FIXTURE fixture(result);
        seeding->record_result(fixture);
        result.away_team = teams[outsider][0];
        seeding->record_result(result);
        EXPECT_EQ(home_entry->season_points, 2 * c.home_points) << c.what;
    }
    // The points stop at the 16-bit limit.
    EURO_NATION *entry = seeding->find_nation_entry(nations[0]);
    entry->season_points = 32766;
    RESULT win;
    win.competition = cups[0];
    win.home_team = home;
    win.away_team = away;
    win.stage_index = 1;
    win.away.outcome = outcomes::lost;
    seeding->record_result(win);
    EXPECT_EQ(entry->season_points, 32767);
}

TEST_F(EurSeeding, TheYearlyUpdateTurnsSeasonPointsIntoTheNewestValue)
{
    seeding->setup_first_season();
    EURO_NATION *top = seeding->find_nation_entry(nations[0]);
    EURO_NATION *low = seeding->find_nation_entry(nations[40]);
    top->season_points = 30;
    top->clubs_entered = 5;
    low->season_points = 1000;
    low->clubs_entered = 2;
    // 2002: the newest value is 0 whatever was earned; the points start again.
    seeding->update_coefficients(false);
    ASSERT_EQ(nations[0]->get_coefficient_history().get_count(), 5);
    EXPECT_FLOAT_EQ(nations[0]->get_coefficient_history().get(4), 0.0f);
    EXPECT_EQ(top->season_points, 0);
    EXPECT_EQ(low->season_points, 0);
    // The oldest value (the one that ranked them) is gone.
    EXPECT_FLOAT_EQ(top->coefficient, 0.0f);

    RULE_GROUP::set_current_season_year(2003);
    top->season_points = 30;
    low->season_points = 1000;
    EURO_NATION *none_entered = seeding->find_nation_entry(nations[3]);
    none_entered->season_points = 50;
    none_entered->clubs_entered = 0;
    seeding->update_coefficients(false);
    EXPECT_FLOAT_EQ(nations[0]->get_coefficient_history().get(4), 3.0f);
    EXPECT_FLOAT_EQ(low->coefficient, 250.0f);
    EXPECT_FLOAT_EQ(nations[3]->get_coefficient_history().get(4), 0.0f);
    EXPECT_EQ(low->season_points, 0);
    // Sorted by coefficient, highest first.
    EXPECT_EQ(seeding->get_nations().get(0), low);
    EXPECT_EQ(seeding->get_nations().get(1), top);
    EXPECT_TRUE(get_captured_reports().empty());

    // A nation with a short list: each missing year warns and counts nothing; an empty
    // list gains its newest value only.
    nations[5]->get_coefficient_history().clear(false, true);
    nations[6]->get_coefficient_history().clear(false, true);
    nations[6]->get_coefficient_history().add(2.5f);
    seeding->update_coefficients(true);
    EXPECT_FLOAT_EQ(seeding->find_nation_entry(nations[6])->coefficient, 2.5f);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 5 + 4);
    seeding->update_coefficients(false);
    EXPECT_EQ(nations[5]->get_coefficient_history().get_count(), 1);
}

TEST_F(EurSeeding, TheNoonStepAllocatesOn15JuneAndUpdatesOn30June)
{
    seeding->setup_first_season();
    const struct
    {
        int32_t day;
        int32_t month;
        uint16_t year;
        bool allocated;
        uint16_t allocation_year;
        uint16_t coefficient_year;
    } days[] = {
        {14, 5, 2002, false, 2002, 2002}, {15, 5, 2002, true, 2003, 2002}, {29, 5, 2002, false, 2003, 2002},
        {30, 5, 2002, false, 2003, 2003}, {1, 0, 2003, false, 2003, 2003},  {15, 5, 2003, true, 2004, 2003},
    };
    for (const auto &d : days) {
        cups[0]->set_start_day(ACTUAL_COMP::switched_off);
        database.set_current_date(noon_of(d.day, d.month, d.year));
        seeding->daily_step();
        EXPECT_EQ(cups[0]->get_start_day() == ACTUAL_COMP::start_at_once, d.allocated) << d.day << "." << d.month;
        EXPECT_EQ(seeding->get_allocation_date().get_year(), d.allocation_year) << d.day << "." << d.month;
        EXPECT_EQ(seeding->get_coefficient_date().get_year(), d.coefficient_year) << d.day << "." << d.month;
    }
}

TEST_F(EurSeeding, TheSeedingsRecordRoundTrips)
{
    RULE_GROUP::set_current_season_year(2003);
    bind_group(nations[2], 180, 5, 2002);
    seeding->setup_first_season();
    seeding->allocate_places();
    seeding->find_nation_entry(nations[2])->season_points = -7;
    seeding->find_nation_entry(nations[2])->allocated_places[1] = 9;

    BYTE_STREAM stream;
    ASSERT_TRUE(seeding->save(stream));
    const std::vector<uint8_t> bytes = stream.bytes;
    // Two dates, the nations, the held places, three competitions, the list.
    EXPECT_EQ(bytes.size(), 8 + 2 + 48 * 22 + 2 + 9 * 5 + 6 + 2);
    EUR_SEEDING loaded;
    stream.seek(0);
    ASSERT_TRUE(loaded.load(stream));
    EXPECT_TRUE(stream.at_end());
    BYTE_STREAM again;
    ASSERT_TRUE(loaded.save(again));
    EXPECT_EQ(again.bytes, bytes);
    EXPECT_EQ(loaded.get_comp(1), cups[1]);
    EXPECT_EQ(loaded.find_nation_entry(nations[2])->season_points, -7);
    EXPECT_EQ(loaded.find_nation_entry(nations[2])->pending_count, 9);
    EXPECT_EQ(loaded.get_pending_places().get(8)->comp, cups[2]);
    EXPECT_EQ(loaded.find_nation_entry(nations[2])->allocated_places[1], 9);

    // Damage anywhere fails the load.
    const size_t nations_at = 10;
    const size_t pending_at = nations_at + 48 * 22;
    const struct
    {
        const char *what;
        size_t at;
        std::vector<uint8_t> with;
        size_t cut;
    } damages[] = {
        {"a cut date", 0, {}, 3},
        {"a day outside the year", 0, {0x70, 0x01}, 0},
        {"a nation count beyond the bytes", 8, {0xFF, 0x7F}, 0},
        {"a negative nation count", 8, {0xFF, 0xFF}, 0},
        {"no nation", nations_at, {0xFF, 0xFF}, 0},
        {"a nation beyond the table", nations_at, {0x00, 0x70}, 0},
        {"a cut nation", 0, {}, nations_at + 30},
        {"a held-place count beyond the bytes", pending_at, {0x00, 0x70}, 0},
        {"a held place of no competition", pending_at + 2, {0xFF, 0xFF}, 0},
        {"a held place of no nation", pending_at + 2 + 3, {0xFF, 0xFF}, 0},
        {"a cut list count", 0, {}, bytes.size() - 1},
    };
    for (const auto &d : damages) {
        std::vector<uint8_t> damaged = bytes;
        if (d.cut)
            damaged.resize(d.cut);
        std::copy(d.with.begin(), d.with.end(), damaged.begin() + static_cast<std::ptrdiff_t>(d.at));
        BYTE_STREAM damaged_stream(1, damaged);
        EUR_SEEDING failed;
        EXPECT_FALSE(failed.load(damaged_stream)) << d.what;
    }
}
