#include "calendar_dates.h"
#include "competitions/discipline_rules.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/reserve_league_info.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/stage.h"
#include "competitions/stage_fate_action.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "rules/esp_leagues.h"
#include "rules/esp_rule_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Spain with its leagues, the amateur level and the city its regional groups are
// bounded by.
class SpainRules : public testing::Test
{
protected:
    void SetUp() override
    {
        database.emplace();
        europe = new CONTINENT;
        europe->set_unique_id(3);
        database->get_table(table_ids::continents)->add_record(europe);
        spain = new NATION;
        spain->set_unique_id(esp_ids::nation);
        spain->three_letter_code = RAW_STRING("ESP");
        spain->set_continent(europe);
        database->get_table(table_ids::nations)->add_record(spain);
        // In id order, as the table is searched.
        for (const int32_t id : {esp_ids::first_division, esp_ids::second_division, esp_ids::group_1,
                                 esp_ids::group_2, esp_ids::group_3, esp_ids::group_4, esp_ids::amateur_level,
                                 esp_ids::third_level}) {
            auto *record = new COMP;
            record->set_unique_id(id);
            record->set_nation(spain);
            database->get_table(table_ids::competitions)->add_record(record);
        }
        auto *city = new CITY;
        city->set_unique_id(esp_ids::region_city);
        city->location_x = 40.0f;
        city->location_y = -3.5f;
        database->get_table(table_ids::cities)->add_record(city);
        QV_DATE now;
        now.assign_short_date(day(1, 7, 2002));
        database->set_current_date(now);
    }

    void TearDown() override
    {
        for (ACTUAL_COMP *comp : made)
            delete comp;
        DYNLIB::release_registrations();
        database.reset();
    }

    template <class T> T *make(uint16_t season = 2002)
    {
        auto *comp = new T;
        comp->set_season_year_value(season);
        made.push_back(comp);
        if (auto *parent = dynamic_cast<PARENT_COMP *>(static_cast<ACTUAL_COMP *>(comp)))
            for (int32_t i = 0; i < parent->get_children().get_count(); ++i)
                made.push_back(parent->get_children().get(i));
        return comp;
    }

    std::optional<DATABASE> database;
    CONTINENT *europe = nullptr;
    NATION *spain = nullptr;
    std::vector<ACTUAL_COMP *> made;
};

template <class T> std::unique_ptr<T> settings_of(ACTUAL_COMP &comp, int8_t stage, int16_t &count)
{
    return std::unique_ptr<T>(dynamic_cast<T *>(comp.create_stage_settings(stage, count)));
}

std::vector<uint32_t> sorted_dates(const LEAGUE_SETTINGS &settings)
{
    std::vector<uint32_t> values;
    for (int32_t i = 0; i < settings.get_match_dates().get_count(); ++i)
        values.push_back(QV_SHORT_DATE(settings.get_match_dates().get(i)->date).get_value());
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

TEST_F(SpainRules, BindingGivesSpainsSettingsWithoutFixtureRuleSets)
{
    DYNLIB::register_table(esp_rule_table);
    RULE_GROUP group(rule_group_kinds::nation, spain, europe);
    ASSERT_TRUE(group.bind_entry_points());
    RULE_GROUP_SETTINGS *settings = group.get_settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->season_start_day, 190);
    EXPECT_EQ(settings->lead_in_days, 35);
    ASSERT_EQ(settings->get_league_level_count(), 3);
    const int32_t leagues[] = {67, 68, 121091};
    for (int32_t level = 0; level < 3; ++level) {
        ASSERT_NE(settings->get_league_comp(level), nullptr) << level;
        EXPECT_EQ(settings->get_league_comp(level)->get_unique_id(), leagues[level]);
    }
    EXPECT_EQ(settings->default_depth, 1);
    EXPECT_EQ(settings->depth, 1);
    EXPECT_EQ(settings->get_kick_off_time_for_weekday(1), 1700);
    EXPECT_EQ(settings->get_kick_off_time_for_weekday(7), 2000);
    EXPECT_EQ(settings->get_kick_off_time_for_weekday(4), 2000);
    EXPECT_EQ(settings->get_fixture_rules_count(), 0);
    EXPECT_EQ(settings->get_reserve_leagues().flags, 32);
    ASSERT_EQ(settings->get_reserve_leagues().definitions.get_count(), 1);

    group.create_discipline_rules();
    ASSERT_EQ(settings->get_discipline_rules_count(), 2);
    for (int32_t set = 0; set < 2; ++set) {
        const DISCIPLINE_RULES *discipline = settings->get_discipline_rules(set);
        ASSERT_NE(discipline, nullptr);
        EXPECT_EQ(discipline->get_scheme(), set == 0 ? 3 : 6);
        ASSERT_EQ(discipline->get_ban_lengths().get_count(), 1);
        EXPECT_EQ(discipline->get_ban_lengths().get(0), 1);
        EXPECT_EQ(discipline->get_second_pair_second(), 3);
    }
}

TEST_F(SpainRules, NonEuLimitsAreHigherInTheFirstSeasonAndNoneBelowTheNationalDivisions)
{
    const COMP *first = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(67));
    const COMP *second = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(68));
    const COMP *group = dynamic_cast<COMP *>(database->get_table(table_ids::competitions)->find_by_id(69));
    const struct
    {
        uint16_t season;
        uint8_t first, second;
    } cases[] = {{2002, 4, 3}, {2003, 3, 2}, {2007, 3, 2}};
    for (const auto &c : cases) {
        ESP_TRANSFER_RULES rules;
        rules.setup_rules(c.season);
        ASSERT_NE(rules.find_non_eu_limit(first), nullptr);
        EXPECT_EQ(rules.find_non_eu_limit(first)->limit, c.first) << c.season;
        EXPECT_EQ(rules.find_non_eu_limit(second)->limit, c.second) << c.season;
        ASSERT_NE(rules.find_non_eu_limit(group), nullptr);
        EXPECT_EQ(rules.find_non_eu_limit(group)->limit, 0) << c.season;
    }
}

TEST_F(SpainRules, TheThirdLevelsGroupsAreBoundedByTheOneCity)
{
    ESP_SECOND_B *parent = make<ESP_SECOND_B>();
    ASSERT_EQ(parent->get_children().get_count(), 4);
    constexpr float unset = CHILD_COMP::unset_bound;
    const struct
    {
        int32_t id;
        float first_max, first_min, second_max, second_min;
    } groups[] = {{69, unset, 40.0f, -3.5f, unset},
                  {70, unset, 40.0f, unset, -3.5f},
                  {71, 40.0f, unset, unset, -3.5f},
                  {72, 40.0f, unset, unset, unset}};
    for (int32_t i = 0; i < 4; ++i) {
        const CHILD_COMP *group = parent->get_children().get(i);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->get_unique_id(), groups[i].id);
        EXPECT_EQ(group->first_max, groups[i].first_max) << groups[i].id;
        EXPECT_EQ(group->first_min, groups[i].first_min) << groups[i].id;
        EXPECT_EQ(group->second_max, groups[i].second_max) << groups[i].id;
        EXPECT_EQ(group->second_min, groups[i].second_min) << groups[i].id;
    }
}

TEST_F(SpainRules, TheNationalDivisionsLastRoundMovesWithTheSeasonsParity)
{
    const struct
    {
        int32_t id;
        uint16_t season;
        QV_SHORT_DATE first, last;
        uint8_t down;
    } cases[] = {
        {67, 2002, day(1, 9, 2002), day(22, 6, 2003), 3},
        {68, 2002, day(1, 9, 2002), day(29, 6, 2003), 4},
        {67, 2003, day(31, 8, 2003), day(23, 5, 2004), 3},
        {68, 2003, day(31, 8, 2003), day(23, 5, 2004), 4},
    };
    for (const auto &c : cases) {
        ACTUAL_COMP *league = c.id == 67 ? static_cast<ACTUAL_COMP *>(make<ESP_FIRST>(c.season))
                                         : static_cast<ACTUAL_COMP *>(make<ESP_SECOND>(c.season));
        int16_t count = -1;
        auto settings = settings_of<LEAGUE_SETTINGS>(*league, 0, count);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(count, c.id == 67 ? 20 : 22);
        EXPECT_EQ(settings->relegation_places, c.down);
        const std::vector<uint32_t> dates = sorted_dates(*settings);
        ASSERT_EQ(dates.size(), static_cast<size_t>(2 * (count - 1))) << c.id << " " << c.season;
        EXPECT_EQ(dates.front(), c.first.get_value()) << c.id << " " << c.season;
        EXPECT_EQ(dates.back(), c.last.get_value()) << c.id << " " << c.season;
        count = -1;
        EXPECT_EQ(settings_of<STAGE_SETTINGS>(*league, 1, count), nullptr);
    }
}

TEST_F(SpainRules, AGroupSendsItsTopFourAndItsSixteenthOnAndRelegatesFour)
{
    ESP_SECOND_B *parent = make<ESP_SECOND_B>();
    CHILD_COMP *group = parent->get_children().get(0);
    group->set_season_year_value(2002);
    int16_t count = -1;
    auto settings = settings_of<LEAGUE_SETTINGS>(*group, 0, count);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(count, 20);
    EXPECT_EQ(settings->promotion_places, 0);
    EXPECT_EQ(settings->upper_playoff_places, 4);
    EXPECT_EQ(settings->lower_playoff_places, 1);
    EXPECT_EQ(settings->relegation_places, 4);
    std::vector<int32_t> next_stages;
    for (int32_t i = 0; i < settings->get_fate_actions().get_count(); ++i)
        if (const auto *next =
                dynamic_cast<const LEAGUE_FATE_ACTION_QUALIFICATION *>(settings->get_fate_actions().get(i)))
            next_stages.push_back(next->fate_code * 1000 + next->next_stage.stage_name_id);
    EXPECT_EQ(next_stages, (std::vector<int32_t>{2117, 3111}));
    EXPECT_EQ(settings->get_fate_actions().get_count(), 4);
    const std::vector<uint32_t> dates = sorted_dates(*settings);
    ASSERT_EQ(dates.size(), 38u);
    EXPECT_LE(dates.back(), day(25, 5, 2003).get_value());

    STAGE_POSITION_DESCRIPTION description;
    for (uint8_t position = 0; position < 4; ++position) {
        ASSERT_TRUE(group->get_position_description(position, &description, nullptr));
        EXPECT_EQ(description.code, position == 0 ? 3 : 1);
        EXPECT_EQ(description.id, position == 0 ? -1 : 117);
        EXPECT_EQ(description.count, 1);
    }
}
