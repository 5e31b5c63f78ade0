#include "competitions/actual_comp.h"
#include "competitions/discipline_rules.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/find_nation.h"
#include "platform/dynlib.h"
#include "report_capture.h"
#include "rules/afr_rule_group.h"
#include "rules/asi_comps.h"
#include "rules/asi_rule_group.h"
#include "rules/eur_rule_group.h"
#include "rules/inter_rule_group.h"
#include "rules/nam_comps.h"
#include "rules/nam_rule_group.h"
#include "rules/oce_comps.h"
#include "rules/oce_rule_group.h"
#include "rules/sam_comps.h"
#include "rules/sam_rule_group.h"
#include "rules/wc_rule_group.h"
#include "rules/wwclub_rule_group.h"

#include <gtest/gtest.h>

#include <optional>
#include <typeinfo>
#include <vector>

namespace {

// The six continents of the world.
class ContinentalGroups : public testing::Test
{
protected:
    void SetUp() override
    {
        database.emplace();
        const char *codes[] = {"AFR", "ASI", "EUR", "NAM", "OCE", "SAM"};
        for (int32_t id = 1; id <= 6; ++id) {
            auto *continent = new CONTINENT;
            continent->set_unique_id(id);
            continent->three_letter = RAW_STRING(codes[id - 1]);
            database->get_table(table_ids::continents)->add_record(continent);
        }
        for (const DYNLIB::TABLE *table : {&nam_c_rule_table, &sam_c_rule_table, &asi_c_rule_table, &afr_c_rule_table,
                                           &oce_c_rule_table, &wwclub_rule_table, &wc_rule_table, &inter_rule_table})
            DYNLIB::register_table(*table);
    }

    void TearDown() override
    {
        DYNLIB::release_registrations();
        database.reset();
    }

    std::optional<DATABASE> database;
};

// The discipline set as its four setters leave it: kind, bookings, ban lengths, the two
// dismissal options and the two periods.
std::vector<int> discipline_row(const DISCIPLINE_RULES &rules)
{
    std::vector<int> row = {rules.get_booking_kind(), rules.get_scheme()};
    for (int32_t i = 0; i < rules.get_ban_lengths().get_count(); ++i)
        row.push_back(rules.get_ban_lengths().get(i));
    for (const int value :
         {rules.get_first_dismissal_option(), rules.get_dismissal_option(), rules.get_ban_period_kind(),
          rules.get_scope_kind(), rules.get_second_pair_first(), rules.get_second_pair_second()})
        row.push_back(value);
    return row;
}

} // namespace

TEST_F(ContinentalGroups, EachGroupBindsItsSettingsCloseSeasonAndDiscipline)
{
    const std::vector<int> shared = {0, 6, 1, 1, 0, 0, 3, 0, 3};
    const struct
    {
        uint8_t kind;
        int32_t continent;
        const char *code;
        int16_t season_start_day;
        std::vector<int> discipline;
        // The close season's length in days; -1 no transfer rules.
        int32_t close_season_days;
        const std::type_info *rules_class;
    } cases[] = {
        // 19 July; from Sunday 30 July to Wednesday 18 October 2000.
        {rule_group_kinds::north_america, 4, "nam_c", 199, shared, 80, &typeid(NAM_TRANSFER_RULES)},
        {rule_group_kinds::south_america, 6, "sam_c", 199, shared, 80, &typeid(SAM_TRANSFER_RULES)},
        // 20 July.
        {rule_group_kinds::asia, 2, "asi_c", 200, shared, 80, &typeid(ASI_TRANSFER_RULES)},
        // 15 January; bans of one match and then two after two bookings.
        {rule_group_kinds::africa,
         1,
         "afr_c",
         14,
         {0, 2, 1, 2, 1, 0, 0, 3, 0, 3},
         80,
         &typeid(AFR_TRANSFER_RULES)},
        // 7 June; Europe's close season, from Sunday 10 June to Friday 31 August 2001.
        {rule_group_kinds::oceania, 5, "oce_c", 157, shared, 82, &typeid(OCE_TRANSFER_RULES)},
        // The Asian settings, bans without periods and no transfer rules of its own.
        {rule_group_kinds::worldwide_club, 0, "wwclub", 200, {0, 6, 1, 1, 0, 0, 0, 0, 0}, -1, nullptr},
        // The national sides' groups: 20 August, the continental discipline, no transfer rules.
        {rule_group_kinds::world_cup, 0, "wc", 231, shared, -1, nullptr},
        {rule_group_kinds::international, 0, "inter", 231, shared, -1, nullptr},
    };
    for (const auto &c : cases) {
        RULE_GROUP group(c.kind, nullptr, c.continent ? find_continent_by_id(c.continent) : nullptr);
        // Without transfer rules the bind stops after the settings, which the group keeps.
        EXPECT_EQ(group.bind_entry_points(), c.close_season_days >= 0) << c.code;
        EXPECT_STREQ(group.get_code().get_text(), c.code);
        RULE_GROUP_SETTINGS *settings = group.get_settings();
        ASSERT_NE(settings, nullptr) << c.code;
        EXPECT_EQ(settings->season_start_day, c.season_start_day) << c.code;
        // Only the African group seeds its cups itself.
        EXPECT_EQ(group.get_continental_seeding() != nullptr, c.kind == rule_group_kinds::africa) << c.code;

        group.create_discipline_rules();
        ASSERT_EQ(settings->get_discipline_rules_count(), 1) << c.code;
        ASSERT_NE(settings->get_discipline_rules(0), nullptr) << c.code;
        EXPECT_EQ(discipline_row(*settings->get_discipline_rules(0)), c.discipline) << c.code;
        // A second set asked for is filled as the first.
        const auto fill = reinterpret_cast<rule_entry_points::SETUP_DISCIPLINE_RULES>(
            group.find_entry_point(rule_entry_points::setup_discipline_rules));
        ASSERT_NE(fill, nullptr) << c.code;
        DISCIPLINE_RULES second;
        fill(1, &second);
        EXPECT_EQ(discipline_row(second), c.discipline) << c.code;

        TRANSFER_RULES *transfers = settings->get_transfer_rules();
        if (c.close_season_days < 0) {
            EXPECT_EQ(transfers, nullptr);
            EXPECT_EQ(group.find_entry_point(rule_entry_points::setup_transfer_rules), nullptr);
            continue;
        }
        ASSERT_NE(transfers, nullptr) << c.code;
        EXPECT_EQ(typeid(*transfers), *c.rules_class) << c.code;
        // Set up for 2002 at the bind, then for 2003: one close season all the same.
        transfers->setup_for_year(2003);
        ASSERT_EQ(transfers->get_window_count(), 1) << c.code;
        const TRANSFER_WINDOW *close = transfers->get_window(0);
        EXPECT_EQ(close->window_kind, window_kinds::close_season) << c.code;
        EXPECT_EQ(close->end_day - close->start_day, c.close_season_days) << c.code;
        EXPECT_EQ(transfers->get_work_permit_rule_count(), 0) << c.code;
        EXPECT_EQ(transfers->get_loan_rule_count(), 0) << c.code;
    }
}

namespace {

// A competition as its constructor leaves it.
template <class T> struct CONSTRUCTED : T
{
    std::vector<int32_t> window() const
    {
        return {this->window_start_month, this->window_start_year_offset, this->window_end_month,
                this->window_end_year_offset};
    }
};

} // namespace

TEST_F(ContinentalGroups, TheAmericanAsianAndOceanianGroupsMakeTheirCupsAndEveryGroupHasItsRules)
{
    const struct
    {
        void (*setup)(RULE_GROUP *, uint8_t);
        int32_t comp_id;
    } cases[] = {{nam_setup_comps, 1301417}, {sam_setup_comps, 102415}, {asi_setup_comps, 127286},
                 {oce_setup_comps, 127285}};
    for (const auto &c : cases) {
        RULE_GROUP group;
        c.setup(&group, 3);
        ASSERT_EQ(group.get_comps().get_count(), c.comp_id < 0 ? 0 : 1) << c.comp_id;
        if (c.comp_id < 0)
            continue;
        ACTUAL_COMP *comp = group.get_comps().get(0);
        EXPECT_EQ(comp->get_unique_id(), c.comp_id);
        EXPECT_EQ(comp->get_type_code(), comp_types::other_cup);
        EXPECT_EQ(comp->get_league_level(), -1);
        delete comp;
        group.get_comps().clear(false, true);
    }
    // October of the season year to August of the next; one stage, or three.
    CONSTRUCTED<NAM_CHAMPIONS_CUP> north;
    CONSTRUCTED<SAM_LIBER_CUP> south;
    EXPECT_EQ(north.window(), (std::vector<int32_t>{9, 0, 7, 1}));
    EXPECT_EQ(south.window(), (std::vector<int32_t>{9, 0, 7, 1}));
    EXPECT_EQ(north.get_stage_count(), 1);
    EXPECT_EQ(south.get_stage_count(), 3);
    // August to June with four stages; the Oceanian cup in the January after its season
    // year, every second year from 2000, with two.
    CONSTRUCTED<ASI_CHAMPIONS_LEAGUE> asian;
    CONSTRUCTED<OCE_CHAMPIONS_CUP> oceanian;
    EXPECT_EQ(asian.window(), (std::vector<int32_t>{7, 0, 5, 1}));
    EXPECT_EQ(oceanian.window(), (std::vector<int32_t>{0, 1, 0, 1}));
    EXPECT_EQ(asian.get_stage_count(), 4);
    EXPECT_EQ(oceanian.get_stage_count(), 2);
    EXPECT_EQ(std::vector<int32_t>({oceanian.get_cycle_years(), oceanian.get_cycle_base_year()}),
              (std::vector<int32_t>{2, 2000}));
    // The North American cup is first held in 2003.
    for (const uint16_t year : {2001, 2002, 2003, 2004}) {
        north.set_season_year_value(year);
        EXPECT_EQ(north.is_held_this_season(), year > 2002) << year;
    }

    // With every built-in table, every group has its rules, the national sides' too.
    DYNLIB::release_registrations();
    RULE_GROUP_MANAGER manager;
    manager.setup();
    clear_captured_reports();
    ASSERT_TRUE(manager.create_rule_groups(false));
    EXPECT_EQ(count_captured_reports("rule groups without rules"), 0);
    EXPECT_TRUE(get_captured_reports().empty());
    for (const uint8_t kind : {rule_group_kinds::world_cup, rule_group_kinds::international}) {
        const RULE_GROUP *national = manager.find_by_kind(kind);
        ASSERT_NE(national, nullptr) << int(kind);
        ASSERT_NE(national->get_settings(), nullptr) << int(kind);
        EXPECT_EQ(national->get_settings()->get_discipline_rules_count(), 1) << int(kind);
    }
    // The worldwide group is kept with its settings; each continent knows its group.
    for (int32_t id = 1; id <= 6; ++id)
        EXPECT_NE(find_continent_by_id(id)->rule_group, nullptr) << id;
    const RULE_GROUP *worldwide = manager.find_by_kind(rule_group_kinds::worldwide_club);
    ASSERT_NE(worldwide, nullptr);
    EXPECT_NE(worldwide->get_settings(), nullptr);
}
