// The weather of fixtures and cities, and its text.
#include "managers/weather_manager.h"

#include "../foundation/file_fixture.h"
#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "platform/host/host.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A threshold no value reaches and one every value does (compared as signed bytes).
constexpr uint8_t above_all = 127;
constexpr uint8_t below_all = 0x80;

// Thresholds that put every value at position pos of the list: all below it pass, the
// rest stop it there; count means past the end.
void place_at(uint8_t *thresholds, int32_t count, int32_t pos)
{
    for (int32_t i = 0; i < count; ++i)
        thresholds[i] = i < pos ? below_all : above_all;
}

// Temperature bands by their position in the thresholds: 1, 0, 2, 3, 4, 5, 6.
int32_t band_position(int32_t band)
{
    const int32_t positions[] = {1, 0, 2, 3, 4, 5, 6};
    return positions[band];
}

class WeatherManager : public FILE_FIXTURE
{
protected:
    static constexpr int32_t city_count = 30;

    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        clear_captured_reports();
        for (int32_t i = 0; i < 2; ++i) {
            climates[i] = new WEATHER;
            const int16_t starts[] = {60, 150, 240, 320};
            for (int32_t p = 0; p < WEATHER::period_count; ++p)
                climates[i]->periods[p].start_day = starts[p];
            database.get_table(table_ids::weather)->add_record(climates[i]);
        }
        nation = new NATION;
        database.get_table(table_ids::nations)->add_record(nation);
        for (int32_t i = 0; i < city_count; ++i) {
            cities[i] = new CITY;
            cities[i]->set_nation(nation);
            cities[i]->set_weather(climates[1]);
            database.get_table(table_ids::cities)->add_record(cities[i]);
        }
        stadium = new STADIUM;
        database.get_table(table_ids::stadiums)->add_record(stadium);
        manager.create();
    }

    // Every period of the city's climate set so that its values give this weather.
    void set_weather(int32_t wind_position, int32_t rain_position, int32_t band)
    {
        for (WEATHER_PERIOD &period : climates[1]->periods) {
            place_at(period.wind_bands, 5, wind_position);
            place_at(period.precipitation_bands, 5, rain_position);
            place_at(period.temperature_bands, 7, band_position(band));
        }
    }

    WEATHER_CONDITIONS fixture_weather(CITY *city, int16_t day_of_year)
    {
        stadium->set_city(city);
        FIXTURE fixture;
        fixture.venue = stadium;
        fixture.date.assign_short_date(QV_SHORT_DATE(day_of_year, 2003));
        WEATHER_CONDITIONS conditions;
        manager.get_fixture_weather(conditions, fixture);
        return conditions;
    }

    // The first city of that snow kind.
    CITY *city_of_snow_kind(uint8_t kind)
    {
        for (CITY *city : cities)
            if (manager.get_city_values(city->get_index())->snow_kind == kind)
                return city;
        return nullptr;
    }

    DATABASE database;
    GAME game;
    WEATHER_MANAGER manager;
    WEATHER *climates[2] = {};
    NATION *nation = nullptr;
    CITY *cities[city_count] = {};
    STADIUM *stadium = nullptr;
};

TEST_F(WeatherManager, EveryCityHasValuesInRangeAndANewDrawOfOneGameIsTheSame)
{
    ASSERT_EQ(manager.get_city_count(), city_count);
    std::string first;
    for (int32_t i = 0; i < city_count; ++i) {
        const CITY_WEATHER *values = manager.get_city_values(i);
        ASSERT_NE(values, nullptr);
        EXPECT_LT(values->precipitation_value, 100);
        EXPECT_LT(values->temperature_value, 100);
        EXPECT_LT(values->snow_kind, 3);
        first += std::to_string(values->precipitation_value) + "," + std::to_string(values->temperature_value) + "," +
                 std::to_string(values->snow_kind) + ";";
    }
    ASSERT_TRUE(manager.load(FOLDER(FOLDER::temporary_folder)));
    std::string again;
    for (int32_t i = 0; i < city_count; ++i) {
        const CITY_WEATHER *values = manager.get_city_values(i);
        again += std::to_string(values->precipitation_value) + "," + std::to_string(values->temperature_value) + "," +
                 std::to_string(values->snow_kind) + ";";
    }
    EXPECT_EQ(again, first);
    EXPECT_EQ(manager.get_city_values(city_count), nullptr);
    EXPECT_EQ(manager.get_city_values(-1), nullptr);
}

TEST_F(WeatherManager, TheBandGivesTheTemperatureByTheDayOfTheYear)
{
    const struct
    {
        int32_t band;
        int16_t day;
        int32_t temperature;
    } cases[] = {
        {0, 0, 1},    {0, 77, 1},   {0, 364, 1},  {6, 0, 35},   {6, 77, 35},  {6, 364, 35}, {1, 0, -5},
        {2, 0, 7},    {3, 0, 14},   {4, 0, 22},   {5, 0, 29},   {1, 5, 0},    {2, 3, 13},   {3, 5, 21},
        {4, 3, 22 + 12 % 7},        {5, 5, 29 + 25 % 6},        {1, 3, -2},
    };
    CITY *city = cities[0];
    for (const auto &c : cases) {
        set_weather(5, 0, c.band);
        const WEATHER_CONDITIONS conditions = fixture_weather(city, c.day);
        EXPECT_EQ(conditions.temperature, c.temperature) << "band " << c.band << " day " << c.day;
        EXPECT_EQ(conditions.wind, 0);
    }
}

TEST_F(WeatherManager, WindAndRainFollowTheirThresholds)
{
    const uint8_t rain_codes[] = {0, 1, 2, 3, 5, 0};
    const uint8_t wind_codes[] = {0, 1, 2, 3, 4, 0};
    for (int32_t position = 0; position <= 5; ++position) {
        set_weather(position, position, 3);
        const WEATHER_CONDITIONS conditions = fixture_weather(cities[0], 100);
        EXPECT_EQ(conditions.wind, wind_codes[position]) << position;
        EXPECT_EQ(conditions.precipitation, rain_codes[position]) << position;
        EXPECT_EQ(conditions.snow_kind, manager.get_city_values(0)->snow_kind);
    }
}

TEST_F(WeatherManager, BelowFreezingRainTurnsToIceByTheCitysSnowKind)
{
    // Day 3 in band 1 is -2 degrees.
    const struct
    {
        int32_t rain_position;
        uint8_t snow_kind;
        uint8_t precipitation;
    } cases[] = {
        {2, 0, 6}, {2, 1, 7}, {2, 2, 8}, {3, 0, 6}, {3, 1, 7}, {3, 2, 8},
        {4, 0, 8}, {4, 1, 7}, {4, 2, 9}, {1, 0, 6}, {1, 2, 6}, {0, 1, 0},
    };
    for (const auto &c : cases) {
        CITY *city = city_of_snow_kind(c.snow_kind);
        ASSERT_NE(city, nullptr) << int(c.snow_kind);
        set_weather(0, c.rain_position, 1);
        const WEATHER_CONDITIONS conditions = fixture_weather(city, 3);
        ASSERT_EQ(conditions.temperature, -2);
        EXPECT_EQ(conditions.precipitation, c.precipitation) << c.rain_position << " snow " << int(c.snow_kind);
    }
}

TEST_F(WeatherManager, ADayBeforeTheFirstPeriodUsesTheFourth)
{
    set_weather(0, 0, 6);
    place_at(climates[1]->periods[3].temperature_bands, 7, band_position(0));
    // Day 10 lies before the first period's start (60), so in the fourth period.
    EXPECT_EQ(fixture_weather(cities[0], 10).temperature, 1);
    EXPECT_EQ(fixture_weather(cities[0], 330).temperature, 1);
    EXPECT_EQ(fixture_weather(cities[0], 100).temperature, 35);
}

TEST_F(WeatherManager, TheClimateFallsBackOnTheCapitalsThenTheFirstRecord)
{
    set_weather(0, 0, 6);
    for (WEATHER_PERIOD &period : climates[0]->periods)
        place_at(period.temperature_bands, 7, band_position(0));
    CITY *city = cities[2];
    city->set_weather(nullptr);
    nation->set_capital_city(cities[0]);
    EXPECT_EQ(fixture_weather(city, 100).temperature, 35);
    nation->set_capital_city(nullptr);
    EXPECT_EQ(fixture_weather(city, 100).temperature, 1);
}

TEST_F(WeatherManager, AFixtureWithoutACityIsCalmDryAndMild)
{
    set_weather(4, 4, 6);
    CLUB club;
    TEAM home(TEAM_BASE::first_team, &club, 1);
    for (int16_t day : {0, 50, 200, 364}) {
        FIXTURE fixture;
        fixture.home_team = &home;
        fixture.date.assign_short_date(QV_SHORT_DATE(day, 2003));
        WEATHER_CONDITIONS conditions;
        conditions.snow_kind = 2;
        manager.get_fixture_weather(conditions, fixture);
        EXPECT_EQ(conditions.wind, 0);
        EXPECT_EQ(conditions.precipitation, 0);
        EXPECT_EQ(conditions.snow_kind, 0);
        EXPECT_GE(conditions.temperature, 7) << day;
        EXPECT_LE(conditions.temperature, 13) << day;
    }
    // The home side's ground gives the city when the fixture names no venue.
    STADIUM ground;
    ground.set_city(cities[1]);
    home.set_stadium(&ground);
    FIXTURE fixture;
    fixture.home_team = &home;
    fixture.date.assign_short_date(QV_SHORT_DATE(100, 2003));
    WEATHER_CONDITIONS conditions;
    manager.get_fixture_weather(conditions, fixture);
    EXPECT_EQ(conditions.temperature, 35);
}

TEST_F(WeatherManager, NothingIsWrittenWithoutValuesOrClimates)
{
    set_weather(4, 4, 6);
    manager.clear();
    WEATHER_CONDITIONS conditions;
    conditions = fixture_weather(cities[0], 100);
    EXPECT_EQ(conditions.wind, 0);
    EXPECT_EQ(conditions.precipitation, 0);
    EXPECT_EQ(conditions.temperature, 3);
    EXPECT_EQ(conditions.snow_kind, 0);

    manager.create();
    // A city that is not in the table has no values.
    CITY stranger;
    stranger.set_index(city_count + 5);
    WEATHER_CONDITIONS outside;
    manager.get_city_weather(outside, &stranger);
    EXPECT_EQ(outside.temperature, 3);

    database.get_table(table_ids::weather)->clear();
    conditions = WEATHER_CONDITIONS();
    manager.get_city_weather(conditions, nullptr);
    EXPECT_EQ(conditions.temperature, 3);
}

TEST_F(WeatherManager, TheTextNamesWindRainAndTheTemperatureInTheChosenScale)
{
    const struct
    {
        uint8_t scale;
        uint8_t wind;
        uint8_t precipitation;
        int8_t temperature;
        const char *text;
    } cases[] = {
        {0, 0, 0, 3, "Dry 3\xB0" "C"},
        {0, 4, 0, 3, "Gale 3\xB0" "C"},
        {0, 1, 1, 12, "Breezy Wet 12\xB0" "C"},
        {0, 2, 8, -4, "Gusty Light Snow -4\xB0" "C"},
        {0, 3, 9, -1, "Strong Wind Heavy Snow -1\xB0" "C"},
        {0, 0, 4, 3, "Invalid Precipitation 3\xB0" "C"},
        {0, 7, 5, 3, "Downpour 3\xB0" "C"},
        {2, 0, 2, 10, "Drizzle 283K"},
        {1, 0, 3, -5, "Shower 23\xB0" "F"},
        {1, 0, 6, 5, "Sleet 41\xB0" "F"},
        {1, 0, 7, -3, "Hail 27\xB0" "F"},
        {1, 0, 0, 1, "Dry 33\xB0" "F"},
    };
    for (const auto &c : cases) {
        game.set_temperature_scale(c.scale);
        WEATHER_CONDITIONS conditions;
        conditions.wind = c.wind;
        conditions.precipitation = c.precipitation;
        conditions.temperature = c.temperature;
        RAW_STRING text;
        manager.get_description(text, conditions);
        EXPECT_STREQ(text.get_text(), c.text);
    }
}

TEST(TemperatureUnits, NameEveryScaleAndNoOther)
{
    const struct
    {
        int32_t scale;
        bool short_form;
        const char *text;
    } cases[] = {
        {0, false, "Celsius"}, {1, false, "Fahrenheit"}, {2, false, "Kelvin"},
        {0, true, "\xB0" "C"}, {1, true, "\xB0" "F"},    {2, true, "K"},
    };
    for (const auto &c : cases) {
        RAW_STRING text;
        EXPECT_TRUE(get_temperature_unit_text(text, c.scale, c.short_form));
        EXPECT_STREQ(text.get_text(), c.text);
    }
    RAW_STRING text("x");
    EXPECT_FALSE(get_temperature_unit_text(text, 3, false));
    EXPECT_TRUE(text.is_empty());
    EXPECT_FALSE(get_temperature_unit_text(text, -1, true));
}

} // namespace

namespace {

// An error ends the program; the child shows its box on its error stream.
void show_on_stderr(const char *, const char *body, void *)
{
    std::fprintf(stderr, "%s\n", body);
}

TEST(WeatherManagerSetup, AMissingTableOrGameIsAnErrorReportedInTheOrderOfChecking)
{
    EXPECT_EXIT(
        {
            host::set_message_box_sink(show_on_stderr, nullptr);
            WEATHER_MANAGER manager;
            manager.setup();
        },
        testing::ExitedWithCode(255), "WEATHER_MANAGER::setup\\(\\) - Unable to get club table pointer");
    EXPECT_EXIT(
        {
            host::set_message_box_sink(show_on_stderr, nullptr);
            WEATHER_MANAGER manager;
            manager.load(FOLDER(FOLDER::temporary_folder));
        },
        testing::ExitedWithCode(255), "WEATHER_MANAGER::load\\(\\) - Unable to get club table pointer");
    EXPECT_EXIT(
        {
            host::set_message_box_sink(show_on_stderr, nullptr);
            DATABASE database;
            WEATHER_MANAGER manager;
            manager.load(FOLDER(FOLDER::temporary_folder));
        },
        testing::ExitedWithCode(255),
        "WEATHER_MANAGER::load\\(\\) - Unable to get pointer to game process");
}

} // namespace
