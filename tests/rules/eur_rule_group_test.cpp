#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_round.h"
#include "competitions/cup_settings.h"
#include "competitions/stage.h"
#include "competitions/discipline_rules.h"
#include "competitions/eur_seeding.h"
#include "competitions/fixture_rules.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/eur_comps.h"
#include "rules/eur_rule_group.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Europe with one nation and its league.
class EuropeanGroup : public testing::Test
{
protected:
    void SetUp() override
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(EUR_SEEDING::europe);
        europe->three_letter = RAW_STRING("EUR");
        database->get_table(table_ids::continents)->add_record(europe);
        nation = new NATION;
        nation->set_unique_id(765);
        nation->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(nation);
        league = new COMP;
        league->set_unique_id(11);
        league->set_nation(nation);
        database->get_table(table_ids::competitions)->add_record(league);
    }

    void TearDown() override
    {
        for (ACTUAL_COMP *comp : made)
            delete comp;
        DYNLIB::release_registrations();
        FIXTURE_RULES::clear_registry();
        database.reset();
    }

    TEAM *add_team(int32_t id, COMP *cup, uint8_t stage)
    {
        auto *club = new CLUB;
        club->set_nation(nation);
        database->get_table(table_ids::clubs)->add_record(club);
        club->set_unique_id(id);
        auto *team = new TEAM(TEAM_BASE::first_team, club, 1);
        team->set_unique_id(id);
        team->set_division(league);
        team->set_continental_cup(cup);
        team->set_continental_cup_stage(stage);
        database->get_table(table_ids::teams)->add_record(team);
        club->get_teams().add(team);
        return team;
    }

    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *nation = nullptr;
    COMP *league = nullptr;
    std::vector<ACTUAL_COMP *> made;
};

} // namespace

TEST_F(EuropeanGroup, BindingGivesTheGroupsSettingsRuleSetsAndSeeding)
{
    DYNLIB::register_table(eur_c_rule_table);
    RULE_GROUP group(rule_group_kinds::europe, nullptr, europe);
    ASSERT_TRUE(group.bind_entry_points());
    EXPECT_STREQ(group.get_code().get_text(), "eur_c");
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    // 7 June, 13 days before England's 20 June.
    EXPECT_EQ(settings->season_start_day, 157);
    EXPECT_EQ(settings->get_league_level_count(), 0);
    EXPECT_EQ(settings->weekday_kick_off, 1930);
    EXPECT_EQ(settings->saturday_kick_off, 1500);
    EXPECT_NE(dynamic_cast<EUR_SEEDING *>(group.get_continental_seeding()), nullptr);

    // The close season alone, from Sunday 10 June to Friday 31 August, however often it
    // is set up.
    TRANSFER_RULES *transfers = settings->get_transfer_rules();
    ASSERT_NE(dynamic_cast<EUR_TRANSFER_RULES *>(transfers), nullptr);
    transfers->setup_for_year(2003);
    ASSERT_EQ(transfers->get_window_count(), 1);
    const TRANSFER_WINDOW *close = transfers->get_window(0);
    EXPECT_EQ(close->window_kind, window_kinds::close_season);
    EXPECT_EQ(close->end_day - close->start_day, 82);
    EXPECT_EQ(transfers->get_work_permit_rule_count(), 0);

    group.create_fixture_rules();
    ASSERT_EQ(settings->get_fixture_rules_count(), 2);
    const FIXTURE_RULES *plain = settings->get_fixture_rules(0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->get_rule_list(), nullptr);
    EXPECT_EQ(plain->get_deadline_date_count(), 0);
    const FIXTURE_RULES *registration = settings->get_fixture_rules(1);
    ASSERT_NE(registration, nullptr);
    ASSERT_NE(registration->get_rule_list(), nullptr);
    EXPECT_EQ(registration->get_flags(), FIXTURE_RULES::no_trial_players);
    ASSERT_EQ(registration->get_deadline_date_count(), 3);
    // Set alone, the dates count from the calendar of 2000: Friday 4 August 2000, Friday
    // 1 September 2000 and Wednesday 7 February 2001, each already on its weekday.
    FIXTURE_RULES::set_registration_reference_year(1990);
    FIXTURE_RULES direct(1);
    eur_setup_fixture_rules(1, &direct);
    EXPECT_EQ(FIXTURE_RULES::get_registration_reference_year(), 2000);
    FIXTURE_RULES exact(9);
    exact.add_deadline_date(0, 0, 0, 4, 7, 2000, 0, nullptr);
    const struct
    {
        int16_t days_after_first;
        uint8_t places;
        int8_t changes;
        uint8_t flags;
    } dates[] = {{0, 25, 0, SQUAD_SELECTION_DEADLINE_DATE::clear_first}, {28, 25, 0, 0}, {187, 25, 3, 0}};
    ASSERT_EQ(direct.get_deadline_date_count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const SQUAD_SELECTION_DEADLINE_DATE *date = direct.get_deadline_date(i);
        EXPECT_EQ(date->day_offset, exact.get_deadline_date(0)->day_offset + dates[i].days_after_first) << i;
        EXPECT_EQ(date->places, dates[i].places) << i;
        EXPECT_EQ(date->changes, dates[i].changes) << i;
        EXPECT_EQ(date->flags, dates[i].flags) << i;
        EXPECT_EQ(registration->get_deadline_date(i)->places, dates[i].places) << i;
    }
    // Set 0 is never touched.
    FIXTURE_RULES untouched(0);
    eur_setup_fixture_rules(0, &untouched);
    EXPECT_EQ(untouched.get_rule_list(), nullptr);
    EXPECT_EQ(untouched.get_deadline_date_count(), 0);

    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 1);
    const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(0);
    ASSERT_NE(discipline, nullptr);
    EXPECT_EQ(discipline->get_booking_kind(), 0);
    EXPECT_EQ(discipline->get_scheme(), 6);
    ASSERT_EQ(discipline->get_ban_lengths().get_count(), 1);
    EXPECT_EQ(discipline->get_ban_lengths().get(0), 1);
    EXPECT_EQ(discipline->get_first_dismissal_option(), 1);
    EXPECT_EQ(discipline->get_dismissal_option(), 0);
    EXPECT_EQ(discipline->get_ban_period_kind(), 0);
    EXPECT_EQ(discipline->get_scope_kind(), 3);
    EXPECT_EQ(discipline->get_second_pair_first(), 0);
    EXPECT_EQ(discipline->get_second_pair_second(), 3);
}

// A competition of the group as its constructor leaves it.
template <class T> struct CONSTRUCTED : T
{
    int8_t rules() const { return this->fixture_rules_index; }
    uint8_t flags() const { return this->option_flags; }
    std::vector<int32_t> window() const
    {
        return {this->window_start_month, this->window_start_year_offset, this->window_end_month,
                this->window_end_year_offset};
    }
};

struct CONSTRUCTION
{
    int32_t id;
    uint8_t type, flags;
    int8_t rules;
    std::vector<int32_t> window;
    int16_t start_day;
    int8_t stages;
};

template <class T> void expect_constructed(const CONSTRUCTION &e)
{
    CONSTRUCTED<T> comp;
    EXPECT_EQ(comp.get_unique_id(), e.id);
    EXPECT_EQ(comp.get_type_code(), e.type) << e.id;
    EXPECT_EQ(comp.flags(), e.flags) << e.id;
    EXPECT_EQ(comp.rules(), e.rules) << e.id;
    EXPECT_EQ(comp.window(), e.window) << e.id;
    EXPECT_EQ(comp.get_start_day(), e.start_day) << e.id;
    EXPECT_EQ(comp.get_stage_count(), e.stages) << e.id;
}

TEST_F(EuropeanGroup, TheFourCompetitionsComeInOrderWithTheirSeasons)
{
    RULE_GROUP group(rule_group_kinds::europe, nullptr, europe);
    eur_setup_comps(&group, 0);
    ASSERT_EQ(group.get_comps().get_count(), 4);
    for (int32_t i = 0; i < 4; ++i)
        made.push_back(group.get_comps().get(i));
    group.get_comps().clear(false, true);
    EXPECT_NE(dynamic_cast<EUR_CHAMPIONS_LEAGUE *>(made[0]), nullptr);
    EXPECT_NE(dynamic_cast<EUR_UEFA_CUP *>(made[1]), nullptr);
    EXPECT_NE(dynamic_cast<EUR_INTERTOTO_CUP *>(made[2]), nullptr);
    EXPECT_NE(dynamic_cast<EUR_SUPER_CUP *>(made[3]), nullptr);

    // July to May of the next year, June to August of the next, September alone.
    expect_constructed<EUR_CHAMPIONS_LEAGUE>({1301394, 4, 2, 0, {6, 0, 4, 1}, -2, 4});
    expect_constructed<EUR_UEFA_CUP>({1301396, 4, 2, 1, {6, 0, 4, 1}, -2, 1});
    expect_constructed<EUR_INTERTOTO_CUP>({1301398, 4, 0, 0, {5, 0, 7, 1}, -2, 1});
    expect_constructed<EUR_SUPER_CUP>({1301397, 5, 0, 0, {8, 0, 8, 0}, -1, 1});
}

TEST_F(EuropeanGroup, SquadSelectionNamesTheEuropeanTeamsWithTheirCodes)
{
    RULE_GROUP group(rule_group_kinds::europe, nullptr, europe);
    eur_setup_comps(&group, 0);
    ACTUAL_COMP *comps[4];
    for (int32_t i = 0; i < 4; ++i) {
        comps[i] = group.get_comps().get(i);
        comps[i]->set_rule_group(&group);
        made.push_back(comps[i]);
    }
    group.get_comps().clear(false, true);
    ACTUAL_COMP *champions = comps[0];
    ACTUAL_COMP *uefa = comps[1];
    ACTUAL_COMP *intertoto = comps[2];
    add_team(1, champions, 0);
    add_team(2, champions, 1);
    add_team(3, champions, 3);
    add_team(4, uefa, 0);
    add_team(5, uefa, 1);
    add_team(6, intertoto, 2);
    // Neither a team without a European cup nor one in a cup of no continent.
    add_team(7, nullptr, 0);
    add_team(8, league, 1);

    const struct
    {
        uint8_t set, position;
        std::vector<int32_t> codes;
    } cases[] = {
        {1, 0, {0, 1, 1, 0, 1, 1}}, {1, 1, {2, 2, 2, 4, 4, 4}}, {1, 2, {3, 3, 3, 3, 3, 3}},
        {1, 3, {0, 0, 0, 0, 0, 0}}, {0, 0, {}},
    };
    for (const auto &c : cases) {
        ARRAY<SQUAD_SELECTION_TEAM, int16_t> list;
        eur_get_squad_selection_teams(c.set, c.position, &list);
        std::vector<int32_t> codes;
        for (int32_t i = 0; i < list.get_count(); ++i) {
            codes.push_back(list.get(i).selection_code);
            EXPECT_EQ(list.get(i).team->get_unique_id(), i + 1);
            EXPECT_EQ(list.get(i).comp, static_cast<TEAM *>(list.get(i).team)->get_continental_cup());
        }
        EXPECT_EQ(codes, c.codes) << int(c.set) << "/" << int(c.position);
    }
}

namespace {

// The holders of the UEFA Cup and the Champions League as their histories name them.
class EuropeanHolders : public EuropeanGroup
{
protected:
    void SetUp() override
    {
        EuropeanGroup::SetUp();
        uefa_record = add_comp_record(1301396);
        champions_record = add_comp_record(1301394);
    }

    COMP *add_comp_record(int32_t id)
    {
        auto *record = new COMP;
        record->set_unique_id(id);
        record->set_continent(europe);
        database->get_table(table_ids::competitions)->add_record(record);
        return record;
    }

    void name_winner(COMP *record, TEAM *winner)
    {
        auto *history = new COMP_HISTORY;
        history->comp = record;
        history->year = 2001;
        history->teams[COMP_HISTORY::winner] = winner;
        database->get_table(table_ids::competition_histories)->add_record(history);
        record->set_history(history);
    }

    template <class T> T *make(uint16_t season)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        comp->set_long_name(RAW_STRING("European Super Cup"));
        made.push_back(comp);
        return comp;
    }

    COMP *uefa_record = nullptr;
    COMP *champions_record = nullptr;
};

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

TEST_F(EuropeanHolders, TheSuperCupPairsTheUefaCupHolderWithTheChampions)
{
    TEAM *champions = add_team(1, nullptr, 0);
    TEAM *uefa_holder = add_team(2, nullptr, 0);
    name_winner(champions_record, champions);
    name_winner(uefa_record, uefa_holder);
    auto *cup = make<EUR_SUPER_CUP>(2000);
    cup->create_first_stages(true);
    ASSERT_EQ(cup->get_stage_list_count(), 1);
    EXPECT_EQ(teams_of(cup->get_stage(0)), (std::vector<TEAM *>{uefa_holder, champions}));
    EXPECT_EQ(cup->is_complete_flag(), 0);

    int16_t count = -1;
    std::unique_ptr<CUP_SETTINGS> settings(dynamic_cast<CUP_SETTINGS *>(cup->create_stage_settings(0, count)));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(settings->team_count, 2);
    ASSERT_EQ(settings->get_rounds().get_count(), 1);
    const CUP_ROUND *final = settings->get_round(0);
    EXPECT_EQ(final->stage_name, nullptr);
    EXPECT_EQ(final->first_match_rules, 2);
    EXPECT_EQ(final->fixture_kind, 5);
    EXPECT_EQ(final->legs, 1);
    EXPECT_EQ(final->replays, 0);
    EXPECT_EQ(final->substitution_rule, 1);
    EXPECT_EQ(final->venue_code, 2);
    EXPECT_EQ(final->team_count, 2);
    EXPECT_EQ(final->tie_count, 1);
    EXPECT_EQ(final->new_entrants, 2);
    EXPECT_LE(final->winner_prize, 0);
    // Drawn Friday 18 August, played Friday 1 September at 14:00.
    EXPECT_EQ(final->draw_date.get_day_of_month(), 18);
    EXPECT_EQ(final->draw_date.get_month(), 7);
    EXPECT_EQ(final->match_date.get_day_of_month(), 1);
    EXPECT_EQ(final->match_date.get_month(), 8);
    EXPECT_EQ(final->match_date.get_year(), 2000);
    EXPECT_EQ(final->match_date.get_time_code(), 1400);
    EXPECT_EQ(cup->create_stage_settings(1, count), nullptr);
}

TEST_F(EuropeanHolders, ASuperCupWithoutBothHoldersIsNotPlayedAndCompletes)
{
    const struct
    {
        bool uefa_holder, champions;
    } cases[] = {{true, false}, {false, true}, {false, false}};
    for (const auto &c : cases) {
        clear_captured_reports();
        champions_record->set_history(nullptr);
        uefa_record->set_history(nullptr);
        if (c.uefa_holder)
            name_winner(uefa_record, add_team(10 + 2 * database->get_table(table_ids::teams)->get_count(), nullptr, 0));
        if (c.champions)
            name_winner(champions_record, add_team(11 + 2 * database->get_table(table_ids::teams)->get_count(), nullptr, 0));
        auto *cup = make<EUR_SUPER_CUP>(2002);
        cup->create_first_stages(true);
        EXPECT_EQ(cup->get_stage_list_count(), 0) << c.uefa_holder;
        EXPECT_EQ(cup->is_complete_flag(), 1) << c.uefa_holder;
        EXPECT_EQ(count_captured_reports("European Super Cup - no two clubs to play it this season."), 1);
    }
}
