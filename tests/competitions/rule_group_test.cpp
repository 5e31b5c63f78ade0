/*
 * Checks how a RULE_GROUP is named, dated, switched on and bound to the functions that supply its
 * rules. Small entry-point tables stand in for associations: the fixture registers them with
 * DYNLIB under upper-case codes, a group looks its table up by the code of its nation, continent
 * or kind, and the tests then inspect the settings, the nation and the continent. The entry points
 * record their calls in one global, which the fixture resets for each test. Tests that need no
 * binding build a group directly and set its state by hand.
 */
#include "competitions/rule_group.h"

#include "comp_fixture.h"
#include "competitions/comp.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_rules.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the test association's entry points were asked.
struct CALLS
{
    // Counts calls through several codes, because the TST, TSN, TSC_C and WC tables share one
    // settings function.
    int settings = 0;
    int transfer_rules = 0;
    // Set indexes in the order they were asked for, so a comparison checks the order as well as
    // the number.
    std::vector<int> discipline_sets;
    std::vector<int> fixture_sets;
    int minimum_division_teams = 0;
};
// Has to be global: the entry points are plain functions and get no pointer to the running test.
CALLS calls;

// The test association: a close season from 1 June to 31 July, so its season runs from
// August to May.
class TST_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override
    {
        // Ignores season_year and writes its dates in the year 2000; once a group is bound, the
        // rules report 2002 and the season dates fall in 2002 and 2003.
        set_transfer_template_year(2000);
        // Months count from zero, so 5 is June and 6 is July. The season starts on the day after
        // the close season ends: 31 July gives 1 August.
        add_close_season(0, 1, 5, 2000, 0, 31, 6, 2000);
    }
};

RULE_GROUP_SETTINGS *tst_get_settings()
{
    ++calls.settings;
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->set_season_start(1, 7);
    // Two league ids make the league level count of 2 that the tests read from both the settings
    // and the nation.
    settings->add_league_id(1000);
    settings->add_league_id(1001);
    // Only the numbers of sets are given here. The sets themselves appear when the group's create
    // methods run, with indexes 0 and 1 for discipline and 0 to 2 for fixtures.
    settings->set_discipline_rules_count(2);
    settings->add_fixture_rule_sets(3);
    return settings;
}

// Hands back rules that are still empty; setup_rules fills them later, during the bind, once the
// year is known.
TRANSFER_RULES *tst_setup_transfer_rules()
{
    ++calls.transfer_rules;
    return new TST_TRANSFER_RULES;
}

void tst_setup_comps(RULE_GROUP *, uint8_t) {}

void tst_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    calls.discipline_sets.push_back(index);
    // The test reads this list as one ban length, so -1 ends the list and is not a length itself.
    rules->set_booking_rule(0, 3, {1, -1});
}

void tst_setup_fixture_rules(uint8_t index, FIXTURE_RULES *rules)
{
    calls.fixture_sets.push_back(index);
    // Differs from the 0 that a set keeps when no entry point fills it, so the flag shows that
    // this function ran.
    rules->set_flags(2);
    // Set 1 alone gets a deadline date, which lets the refill test follow a single registration
    // while sets 0 and 2 stay plain.
    if (index == 1) {
        // A static setting shared by the whole class, not a property of this one set.
        FIXTURE_RULES::set_registration_reference_year(2000);
        rules->add_deadline_date(25, 0, 0, 31, 7, 2000, 0, nullptr);
    }
}

void tst_get_squad_selection_teams(uint8_t set_index, uint8_t position, ARRAY<SQUAD_SELECTION_TEAM, int16_t> *list)
{
    // Packs both arguments into one number: set 2 and position 3 give 23, while swapped arguments
    // would give 32.
    list->add({nullptr, nullptr, static_cast<uint8_t>(set_index * 10 + position)});
}

void tst_get_minimum_division_teams(uint8_t, DIVISION_MIN_COUNTS *)
{
    // Never touches the counts it is given, which is why the tests can pass nullptr for them.
    ++calls.minimum_division_teams;
}

// Gives functions of different signatures the one type a table can hold. The compiler no longer
// checks the signature after this, so each function must match exactly what its caller casts it
// back to.
template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

// Each name is the lower-case code followed by the function's role, while the table itself is
// registered under the upper-case code.
const DYNLIB::ENTRY_POINT tst_entry_points[] = {
    {"tst_get_settings", entry(tst_get_settings)},
    {"tst_setup_transfer_rules", entry(tst_setup_transfer_rules)},
    {"tst_setup_comps", entry(tst_setup_comps)},
    {"tst_setup_discipline_rules", entry(tst_setup_discipline_rules)},
    {"tst_setup_fixture_rules", entry(tst_setup_fixture_rules)},
    {"tst_get_minimum_division_teams", entry(tst_get_minimum_division_teams)},
    {"tst_get_squad_selection_teams", entry(tst_get_squad_selection_teams)},
};

// An association with settings only: it has no transfer rules and no rule-set entry points.
const DYNLIB::ENTRY_POINT tsn_entry_points[] = {
    {"tsn_get_settings", entry(tst_get_settings)},
};

// The club competitions of a continent coded "TSC".
const DYNLIB::ENTRY_POINT tsc_entry_points[] = {
    {"tsc_c_get_settings", entry(tst_get_settings)},
    {"tsc_c_setup_transfer_rules", entry(tst_setup_transfer_rules)},
};

// The World Cup: settings and no transfer rules.
const DYNLIB::ENTRY_POINT wc_entry_points[] = {
    {"wc_get_settings", entry(tst_get_settings)},
};

// An association whose settings entry point gives none.
RULE_GROUP_SETTINGS *tse_get_settings()
{
    return nullptr;
}

// Has transfer and fixture rules on purpose, so a test can show what happens to them when there
// are no settings to hold them.
const DYNLIB::ENTRY_POINT tse_entry_points[] = {
    {"tse_get_settings", entry(tse_get_settings)},
    {"tse_setup_transfer_rules", entry(tst_setup_transfer_rules)},
    {"tse_setup_fixture_rules", entry(tst_setup_fixture_rules)},
};

// Adds 1 to the month, which counts from zero, and pads nothing: day 1 of month 7 in 2002 reads
// "1.8.2002".
std::string text_of(const QV_SHORT_DATE &date)
{
    return std::to_string(date.get_day_of_month()) + "." + std::to_string(date.get_month() + 1) + "." +
           std::to_string(date.get_year());
}

class RuleGroupBinding : public testing::Test
{
protected:
    RuleGroupBinding()
    {
        // The global outlives each test, so without this the counts of earlier tests would add up.
        calls = CALLS();
        // The last value is the number of entries in the array and must be changed together with
        // it.
        DYNLIB::register_table({"TST", tst_entry_points, 7});
        DYNLIB::register_table({"TSN", tsn_entry_points, 1});
        DYNLIB::register_table({"TSC_C", tsc_entry_points, 2});
        DYNLIB::register_table({"TSE", tse_entry_points, 3});
        DYNLIB::register_table({"WC", wc_entry_points, 1});
        // A default only: tests that need another association overwrite the code before they bind
        // their group.
        nation.three_letter_code = RAW_STRING("TST");
        nation.set_continent(&continent);
        continent.three_letter = RAW_STRING("TSC");
    }
    ~RuleGroupBinding() override { DYNLIB::release_registrations(); }

    // Declared before the nation, which points to it, so it is built first and destroyed last.
    CONTINENT continent;
    NATION nation;
};

} // namespace

TEST(RuleGroupNames, SeasonYears)
{
    // The second year keeps two digits: 2099 + 1 = 2100 is written "00", and 2009 gives "10".
    const struct
    {
        uint16_t year;
        bool across;
        const char *text;
    } cases[] = {
        {2002, true, "2002/03"},
        {2099, true, "2099/00"},
        {2009, true, "2009/10"},
        {2002, false, "2002"},
    };
    for (const auto &c : cases) {
        RAW_STRING text;
        format_season_years(c.year, c.across, text);
        EXPECT_STREQ(text.get_text(), c.text) << c.year << " " << c.across;
    }
}

TEST(RuleGroupNames, ByKind)
{
    CONTINENT continent;
    // An invented name shows that a continental group takes its name from the continent it is
    // given, not from its kind.
    continent.name = RAW_STRING("Middle Lands");
    const struct
    {
        uint8_t kind;
        const CONTINENT *continent;
        const char *name;
    } cases[] = {
        {rule_group_kinds::world_cup, nullptr, "World Cup"},
        {rule_group_kinds::international, nullptr, "International"},
        {rule_group_kinds::worldwide_club, nullptr, "Worldwide Club"},
        {rule_group_kinds::europe, &continent, "Middle Lands"},
        {rule_group_kinds::nation, nullptr, "Friendly"},
    };
    for (const auto &c : cases) {
        RAW_STRING name;
        get_rule_group_name(c.kind, nullptr, c.continent, name);
        // The cast makes a failure print a number; a uint8_t would be streamed as a character.
        EXPECT_STREQ(name.get_text(), c.name) << int(c.kind);
    }
}

TEST(RuleGroupSeason, AcrossYearsByTheSeasonDates)
{
    // Days count from 0 within their year, so 200 is 20 July and 134 is 15 May. The World Cup and
    // international kinds answer false even for dates that span two years.
    const struct
    {
        const char *what;
        uint8_t kind;
        QV_SHORT_DATE start, end;
        bool across;
    } cases[] = {
        {"20 July to 15 May", rule_group_kinds::nation, QV_SHORT_DATE(200, 2002), QV_SHORT_DATE(134, 2003), true},
        {"1 March to 30 November", rule_group_kinds::nation, QV_SHORT_DATE(59, 2002), QV_SHORT_DATE(333, 2002),
         false},
        // The calendar's drift carries a season's last day of December into January.
        {"31 March to 2 January", rule_group_kinds::nation, QV_SHORT_DATE(89, 2003), QV_SHORT_DATE(1, 2004), false},
        {"the World Cup", rule_group_kinds::world_cup, QV_SHORT_DATE(200, 2002), QV_SHORT_DATE(134, 2003), false},
        {"international tournaments", rule_group_kinds::international, QV_SHORT_DATE(200, 2002),
         QV_SHORT_DATE(134, 2003), false},
        {"a continent's clubs", rule_group_kinds::europe, QV_SHORT_DATE(200, 2002), QV_SHORT_DATE(134, 2003),
         true},
    };
    for (const auto &c : cases) {
        RULE_GROUP group(c.kind, nullptr, nullptr);
        group.set_season_start(c.start);
        group.set_season_end(c.end);
        EXPECT_EQ(group.is_season_across_years(), c.across) << c.what;
    }
}

TEST(RuleGroupSeason, StartedBeforeComparesYearThenDay)
{
    RULE_GROUP group(rule_group_kinds::nation, nullptr, nullptr);
    group.set_season_start(QV_SHORT_DATE(200, 2002));
    EXPECT_TRUE(group.has_season_started_before(QV_SHORT_DATE(201, 2002)));
    // Day 10 is smaller than 200, but the later year decides.
    EXPECT_TRUE(group.has_season_started_before(QV_SHORT_DATE(10, 2003)));
    // The comparison is strict: a season that starts on the day itself has not started before it.
    EXPECT_FALSE(group.has_season_started_before(QV_SHORT_DATE(200, 2002)));
    EXPECT_FALSE(group.has_season_started_before(QV_SHORT_DATE(300, 2001)));
}

TEST(RuleGroupKinds, ClubInternationalKinds)
{
    // Kinds 2 to 8 are the club ones; the kinds on either side, up to and including the nation's,
    // must answer false.
    for (uint8_t kind = 0; kind <= rule_group_kinds::nation; ++kind)
        EXPECT_EQ(RULE_GROUP(kind, nullptr, nullptr).is_club_international_group(), kind >= 2 && kind <= 8)
            << int(kind);
}

TEST(RuleGroupActivation, TheFlagHoldsOnceCompetitionsExistButTheNationFollows)
{
    CONTINENT continent;
    NATION nation;
    nation.set_continent(&continent);
    RULE_GROUP group(rule_group_kinds::nation, &nation, &continent);

    group.set_active(true);
    EXPECT_EQ(group.active, 1);
    EXPECT_TRUE(nation.is_modelled());
    EXPECT_EQ(continent.modelled, 1);
    // A chosen nation is playable, so a new game keeps its clubs and people.
    EXPECT_TRUE(nation.is_playable());

    TEST_COMP league;
    group.get_comps().add(&league);
    // With a competition in the group its own flag stays at 1, yet the nation still loses both of
    // its marks. The two can therefore disagree, and neither may be read in place of the other.
    group.set_active(false);
    EXPECT_EQ(group.active, 1);
    EXPECT_FALSE(nation.is_modelled());
    EXPECT_FALSE(nation.is_playable());
    // A continent once modelled stays so.
    EXPECT_EQ(continent.modelled, 1);

    // Only a nation's group touches a nation.
    NATION other;
    RULE_GROUP continental(rule_group_kinds::europe, nullptr, &continent);
    continental.set_active(true);
    EXPECT_EQ(continental.active, 1);
    EXPECT_FALSE(other.is_modelled());
    EXPECT_FALSE(other.is_playable());
}

TEST(RuleGroupFinals, FinalsYearsAndTheEntryCheck)
{
    DATABASE database;
    DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    auto *world_cup = new COMP;
    world_cup->set_unique_id(1301385);
    ASSERT_TRUE(comps->add_record(world_cup));

    CONTINENT europe;
    europe.set_unique_id(3);
    NATION nation;
    nation.set_continent(&europe);
    RULE_GROUP group(rule_group_kinds::nation, &nation, &europe);

    // 2002 and 2006 leave 2 when divided by 4 and 2004 leaves 0; all three count for this
    // continent, and the odd years do not.
    const struct
    {
        uint16_t year;
        bool finals_year;
    } years[] = {{2002, true}, {2006, true}, {2004, true}, {2003, false}, {2005, false}};
    for (const auto &y : years) {
        group.set_season_year(y.year);
        // Passing false skips the entry check, so no team or competition has to exist for this
        // answer.
        EXPECT_EQ(group.is_international_finals_year(false), y.finals_year) << y.year;
    }

    // Without a first team nobody is entered.
    group.set_season_year(2002);
    EXPECT_FALSE(group.is_international_finals_year(true));
    NATIONAL_TEAM first(TEAM_BASE::first_team, &nation, 1);
    nation.get_teams().add(&first);
    // Having a first team is not enough; it must also be entered in the competition, which
    // set_extra_comp does next.
    EXPECT_FALSE(group.is_international_finals_year(true));
    first.set_extra_comp(world_cup);
    EXPECT_TRUE(group.is_international_finals_year(true));
    // The European finals competition is not in this world.
    group.set_season_year(2004);
    // The team is still entered in the World Cup, but that entry does not count for 2004.
    EXPECT_FALSE(group.is_international_finals_year(true));

    // Outside Europe an even year not 2 mod 4 is no finals year.
    CONTINENT elsewhere;
    elsewhere.set_unique_id(6);
    RULE_GROUP far(rule_group_kinds::nation, nullptr, &elsewhere);
    far.set_season_year(2004);
    EXPECT_FALSE(far.is_international_finals_year(false));
    far.set_season_year(2002);
    // 2002 is a finals year, but a group without a nation has no team that could be entered, so
    // the answer is false.
    EXPECT_FALSE(far.is_international_finals_year(true));
}

TEST_F(RuleGroupBinding, BindsTheRegisteredAssociationByItsNationsCode)
{
    RULE_GROUP group(rule_group_kinds::nation, &nation, &continent);
    ASSERT_TRUE(group.bind_entry_points());
    EXPECT_STREQ(group.get_code().get_text(), "tst");
    EXPECT_EQ(nation.get_rule_group(), &group);
    // A nation's group is recorded on the nation only; the continent's slot is kept for a
    // continental group.
    EXPECT_EQ(continent.rule_group, nullptr);
    ASSERT_NE(group.get_settings(), nullptr);
    EXPECT_EQ(calls.settings, 1);
    EXPECT_EQ(group.get_settings()->get_league_level_count(), 2);
    EXPECT_EQ(nation.get_league_level_count(), 2);

    // The transfer rules are set up for 2002, which fixes the season dates.
    const TRANSFER_RULES *rules = group.get_settings()->get_transfer_rules();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->get_rule_group(), &group);
    EXPECT_EQ(rules->get_year(), 2002);
    EXPECT_EQ(text_of(group.get_season_start()), "1.8.2002");
    EXPECT_EQ(text_of(group.get_season_end()), "30.5.2003");
    EXPECT_TRUE(group.is_season_across_years());
    EXPECT_TRUE(get_captured_reports().empty());

    // The result tells whether the entry point was found. The count of 1 afterwards also shows
    // that binding did not call it.
    EXPECT_TRUE(group.get_minimum_division_teams(1, nullptr));
    EXPECT_EQ(calls.minimum_division_teams, 1);
}

TEST_F(RuleGroupBinding, CreatesEachRuleSetThroughItsEntryPoint)
{
    RULE_GROUP group(rule_group_kinds::nation, &nation, &continent);
    ASSERT_TRUE(group.bind_entry_points());
    // Binding creates no rule sets: the index lists checked below hold one pass each, and that
    // pass comes from these two calls.
    group.create_discipline_rules();
    group.create_fixture_rules();
    EXPECT_EQ(calls.discipline_sets, (std::vector<int>{0, 1}));
    EXPECT_EQ(calls.fixture_sets, (std::vector<int>{0, 1, 2}));
    const RULE_GROUP_SETTINGS *settings = group.get_settings();
    for (int32_t i = 0; i < 2; ++i) {
        ASSERT_NE(settings->get_discipline_rules(i), nullptr) << i;
        EXPECT_EQ(settings->get_discipline_rules(i)->get_ban_lengths().get_count(), 1) << i;
    }
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_NE(settings->get_fixture_rules(i), nullptr) << i;
        // The entry point never sets an index, so the group must have given it to the set.
        EXPECT_EQ(settings->get_fixture_rules(i)->get_index(), i);
        EXPECT_EQ(settings->get_fixture_rules(i)->get_flags(), 2);
    }
    // Doing it again replaces the sets (the sanitizer would see the old ones leak).
    group.create_fixture_rules();
    // Three calls from the first creation and three from the second.
    EXPECT_EQ(calls.fixture_sets.size(), 6u);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(RuleGroupBinding, TheSquadSelectionListAndTheRefilledSetsComeFromTheEntryPoints)
{
    // The registry is static, so it has to be empty for the first registration to get index 0
    // whatever ran before.
    FIXTURE_RULES::clear_registry();
    RULE_GROUP group(rule_group_kinds::nation, &nation, &continent);
    ASSERT_TRUE(group.bind_entry_points());
    ARRAY<SQUAD_SELECTION_TEAM, int16_t> list;
    ASSERT_TRUE(group.get_squad_selection_teams(2, 3, &list));
    ASSERT_EQ(list.get_count(), 1);
    EXPECT_EQ(list.get(0).selection_code, 23);

    // A roll fills the sets again in place: the same set keeps its registration.
    group.create_fixture_rules();
    const RULE_GROUP_SETTINGS *settings = group.get_settings();
    FIXTURE_RULES *registering = settings->get_fixture_rules(1);
    ASSERT_EQ(registering->get_registration_index(), 0);
    group.refill_fixture_rules();
    // Three calls to create and three to refill: a refill asks the entry point again for every
    // set.
    EXPECT_EQ(calls.fixture_sets.size(), 6u);
    EXPECT_EQ(settings->get_fixture_rules(1), registering);
    EXPECT_EQ(registering->get_registration_index(), 0);
    // One date and not two, so the old dates are dropped before the entry point adds its own
    // again.
    EXPECT_EQ(registering->get_deadline_date_count(), 1);
    EXPECT_EQ(FIXTURE_RULES::get_registration(0), registering);
    EXPECT_EQ(FIXTURE_RULES::get_registration(1), nullptr);

    RULE_GROUP other(rule_group_kinds::nation, nullptr, nullptr);
    EXPECT_FALSE(other.get_squad_selection_teams(0, 0, &list)) << "no entry point";
    // The registered set belongs to this test's group, so the registry must not keep pointing to
    // it once the group is gone.
    FIXTURE_RULES::clear_registry();
}

TEST_F(RuleGroupBinding, WithoutTransferRulesTheBindFailsAndKeepsItsSettings)
{
    nation.three_letter_code = RAW_STRING("TSN");
    RULE_GROUP group(rule_group_kinds::nation, &nation, &continent);
    // False does not mean that nothing was loaded: the settings stay, but the nation is not told
    // of the group.
    EXPECT_FALSE(group.bind_entry_points());
    EXPECT_STREQ(group.get_code().get_text(), "tsn");
    ASSERT_NE(group.get_settings(), nullptr);
    EXPECT_EQ(group.get_settings()->get_transfer_rules(), nullptr);
    EXPECT_EQ(nation.get_rule_group(), nullptr);
    EXPECT_FALSE(group.get_minimum_division_teams(1, nullptr));

    // Three fixture sets and no entry point to fill them: a warning each, and the defaults.
    group.create_fixture_rules();
    const std::vector<CAPTURED_REPORT> &reports = get_captured_reports();
    ASSERT_EQ(reports.size(), 3u);
    for (const CAPTURED_REPORT &report : reports) {
        EXPECT_EQ(report.caption, "Error in RULE_GROUP::create_fixture_rules()");
        EXPECT_EQ(report.body, "Cannot find setup_fixture_rules function for rule group");
    }
    for (int32_t i = 0; i < 3; ++i) {
        const FIXTURE_RULES *rules = group.get_settings()->get_fixture_rules(i);
        ASSERT_NE(rules, nullptr) << i;
        EXPECT_EQ(rules->get_index(), i);
        EXPECT_EQ(rules->get_flags(), 0);
        // 255 marks a set that has no registration.
        EXPECT_EQ(rules->get_registration_index(), 255);
    }

    clear_captured_reports();
    group.create_discipline_rules();
    EXPECT_EQ(count_captured_reports("Cannot find setup_discipline_rules function for rule group"), 2);
    ASSERT_FALSE(get_captured_reports().empty());
    EXPECT_EQ(get_captured_reports()[0].caption, "Error in RULE_GROUP::create_discipline_rules()");
    // The set exists although nothing filled it, and 3 is the scheme it starts with.
    EXPECT_EQ(group.get_settings()->get_discipline_rules(1)->get_scheme(), 3);
}

TEST_F(RuleGroupBinding, ACodeNeitherBuiltInNorAllowedAsAFileFails)
{
    const struct
    {
        const char *what;
        const char *code;
    } cases[] = {{"an unknown code", "ZZZ"}, {"a lower-case code", "tst"}, {"no code", ""}};
    // Codes are matched by case: "tst" fails although "TST" is registered. The settings count
    // stays at 0, so each case fails before any entry point is called.
    for (const auto &c : cases) {
        nation.three_letter_code = RAW_STRING(c.code);
        RULE_GROUP group(rule_group_kinds::nation, &nation, &continent);
        EXPECT_FALSE(group.bind_entry_points()) << c.what;
        EXPECT_EQ(group.get_settings(), nullptr) << c.what;
        EXPECT_EQ(nation.get_rule_group(), nullptr) << c.what;
        EXPECT_EQ(calls.settings, 0) << c.what;
    }
    RULE_GROUP nationless(rule_group_kinds::nation, nullptr, nullptr);
    EXPECT_FALSE(nationless.bind_entry_points());

    // Replacement files allowed, but none lies beside the program.
    DYNLIB::set_library_files_allowed(true);
    nation.three_letter_code = RAW_STRING("ZZZ");
    RULE_GROUP without_file(rule_group_kinds::nation, &nation, &continent);
    EXPECT_FALSE(without_file.bind_entry_points());
    DYNLIB::set_library_files_allowed(false);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(RuleGroupBinding, TheWorldCupGroupKeepsItsSettingsThoughItHasNoTransferRules)
{
    RULE_GROUP world_cup(rule_group_kinds::world_cup, nullptr, nullptr);
    EXPECT_FALSE(world_cup.bind_entry_points());
    EXPECT_STREQ(world_cup.get_code().get_text(), "wc");
    ASSERT_NE(world_cup.get_settings(), nullptr);
    EXPECT_EQ(world_cup.get_settings()->get_league_level_count(), 2);

    // A continent's group without its continent never borrows the World Cup's rules.
    RULE_GROUP lost(rule_group_kinds::europe, nullptr, nullptr);
    EXPECT_FALSE(lost.bind_entry_points());
    EXPECT_EQ(lost.get_settings(), nullptr);
    // The one call came from the World Cup group; the group without a continent asked nobody.
    EXPECT_EQ(calls.settings, 1);
}

TEST_F(RuleGroupBinding, AContinentalGroupIsCodedByItsContinentAndRecordedThere)
{
    RULE_GROUP group(rule_group_kinds::europe, nullptr, &continent);
    ASSERT_TRUE(group.bind_entry_points());
    // The continent's code "TSC" gets the suffix "_c", which keeps its club competitions apart
    // from a nation with the same letters.
    EXPECT_STREQ(group.get_code().get_text(), "tsc_c");
    EXPECT_EQ(continent.rule_group, &group);
    // A nation without a group of its own falls back on its continent's.
    EXPECT_EQ(nation.get_rule_group(), &group);
}

TEST_F(RuleGroupBinding, ADeletedGroupLeavesNoPointerBehind)
{
    auto *continental = new RULE_GROUP(rule_group_kinds::europe, nullptr, &continent);
    auto *own = new RULE_GROUP(rule_group_kinds::nation, &nation, &continent);
    ASSERT_TRUE(continental->bind_entry_points());
    ASSERT_TRUE(own->bind_entry_points());
    EXPECT_EQ(nation.get_rule_group(), own);
    delete own;
    // Deleting the group clears the nation's own record, so the lookup falls back on the
    // continent's group, which is still there.
    EXPECT_EQ(nation.get_rule_group(), continental);
    delete continental;
    EXPECT_EQ(continent.rule_group, nullptr);
    EXPECT_EQ(nation.get_rule_group(), nullptr);

    // A group that never bound leaves another group's records alone.
    RULE_GROUP bound(rule_group_kinds::nation, &nation, &continent);
    ASSERT_TRUE(bound.bind_entry_points());
    {
        // The inner scope destroys the failed group before the check below. Its destructor may
        // clear a record only if that record points to the group itself, or the bound group would
        // be lost here.
        nation.three_letter_code = RAW_STRING("ZZZ");
        RULE_GROUP failed(rule_group_kinds::nation, &nation, &continent);
        EXPECT_FALSE(failed.bind_entry_points());
    }
    EXPECT_EQ(nation.get_rule_group(), &bound);
}

TEST_F(RuleGroupBinding, AGroupLeftWithoutSettingsIsKeptAndInert)
{
    nation.three_letter_code = RAW_STRING("TSE");
    RULE_GROUP group(rule_group_kinds::nation, &nation, &continent);
    // The transfer rules have nowhere to go and the season dates stay unset.
    EXPECT_TRUE(group.bind_entry_points());
    EXPECT_EQ(group.get_settings(), nullptr);
    // The transfer rules are still asked for once, even though no settings came back to hold them.
    EXPECT_EQ(calls.transfer_rules, 1);
    EXPECT_EQ(group.get_season_start().get_year(), 1900);
    // The settings hold the number of sets, so without them both create methods do nothing and
    // report nothing, although this table does have a fixture entry point.
    group.create_fixture_rules();
    group.create_discipline_rules();
    EXPECT_TRUE(calls.fixture_sets.empty());
    EXPECT_EQ(nation.get_league_level_count(), 0);
    EXPECT_TRUE(get_captured_reports().empty());
}
