/*
 * Works out wind, precipitation and temperature for a place on a day. Creating or loading a game
 * draws a few values per city from the game's seed and keeps them in one array indexed like the
 * city table; a weather question then holds those values against the thresholds of the climate
 * period for the day of the year. The computed weather itself is not stored, so asking twice for
 * the same city and day gives the same answer. The table pointers must be found before the draw,
 * and until values exist a query about a city leaves the caller's conditions as they were.
 */
#include "managers/weather_manager.h"

#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "game/game.h"

#include <new>

namespace {

// Precipitation codes.
constexpr uint8_t dry = 0;
constexpr uint8_t wet = 1;
constexpr uint8_t drizzle = 2;
constexpr uint8_t shower = 3;
constexpr uint8_t downpour = 5;
constexpr uint8_t sleet = 6;
constexpr uint8_t hail = 7;
constexpr uint8_t light_snow = 8;
constexpr uint8_t heavy_snow = 9;

// The band a place without a city is given: 7 to 13 degrees.
constexpr int32_t mild_band = 2;

// The band's temperature on the day: n = day x band picks a degree within the band.
int8_t band_temperature(int32_t band, int16_t day_of_year)
{
    // Day 100 in band 2 gives 200, 200 % 7 is 4, and 4 + 7 makes 11 degrees.
    const int32_t n = day_of_year * band;
    switch (band) {
    case 0:
        return static_cast<int8_t>(n % 6 + 1);
    // Runs from -5 to 0, the one band that can fall below freezing and so bring frozen() into
    // play.
    case 1:
        return static_cast<int8_t>(n % 6 - 5);
    case 2:
        return static_cast<int8_t>(n % 7 + 7);
    case 4:
        return static_cast<int8_t>(n % 7 + 22);
    case 5:
        return static_cast<int8_t>(n % 6 + 29);
    case 6:
        return static_cast<int8_t>(n % 6 + 35);
    default:
        return static_cast<int8_t>(n % 8 + 14);
    }
}

// The first threshold the value lies below, counted from first; count when none.
int32_t first_above(int32_t value, const uint8_t *thresholds, int32_t count)
{
    // A value equal to a threshold is past it: with 20, 50, 80 a value of 50 gives 2. The bytes
    // are read as signed, so a stored 255 counts as -1 and no value of 0 or more lies below it.
    for (int32_t i = 0; i < count; ++i)
        if (value < static_cast<int8_t>(thresholds[i]))
            return i;
    return count;
}

// Below freezing rain turns to ice, by the city's kind of snow.
uint8_t frozen(uint8_t precipitation, uint8_t snow_kind)
{
    switch (precipitation) {
    case wet:
        return sleet;
    case drizzle:
    case shower:
        return snow_kind == 1 ? hail : snow_kind == 2 ? light_snow : sleet;
    case downpour:
        // A downpour freezes harder than drizzle or a shower: kind 2 gives heavy instead of light
        // snow, and the remaining kind light snow instead of sleet.
        return snow_kind == 1 ? hail : snow_kind == 2 ? heavy_snow : light_snow;
    default:
        return precipitation;
    }
}

// Tries the venue's city, then the home side's stadium, then the capital of the home side's
// nation. Null is a valid answer, for which compute_weather uses the mild band.
const CITY *fixture_city(const FIXTURE &fixture)
{
    if (fixture.venue && fixture.venue->get_city())
        return fixture.venue->get_city();
    const TEAM_BASE *home = fixture.home_team;
    if (!home)
        return nullptr;
    // A home side that is not a TEAM has no stadium to ask here and falls through to its nation.
    const auto *side = dynamic_cast<const TEAM *>(home);
    if (const STADIUM *stadium = side ? side->get_stadium() : nullptr; stadium && stadium->get_city())
        return stadium->get_city();
    const NATION *nation = home->get_nation();
    return nation ? nation->get_capital_city() : nullptr;
}

const char *const wind_texts[] = {nullptr, "Breezy", "Gusty", "Strong Wind", "Gale"};
// Indexed by precipitation code. Code 4 has no text, and its null must stay so that the later
// codes keep their places.
const char *const precipitation_texts[] = {"Dry",      "Wet",   "Drizzle", "Shower",     nullptr,
                                           "Downpour", "Sleet", "Hail",    "Light Snow", "Heavy Snow"};

} // namespace

WEATHER_MANAGER::~WEATHER_MANAGER()
{
    free_city_values();
}

// All the pointers are fetched anew, even when one turns out missing; only the first missing one
// is reported. The operation name serves the error text alone.
bool WEATHER_MANAGER::find_tables(const char *operation)
{
    const DATABASE *database = get_database();
    club_table = database ? database->get_table(table_ids::clubs) : nullptr;
    city_table = database ? database->get_table(table_ids::cities) : nullptr;
    weather_table = database ? database->get_table(table_ids::weather) : nullptr;
    game = get_game();
    const char *missing = !club_table      ? "Unable to get club table pointer"
                          : !city_table    ? "Unable to get city table pointer"
                          : !weather_table ? "Unable to get weather table pointer"
                          : !game          ? "Unable to get pointer to game process"
                                           : nullptr;
    if (!missing)
        return true;
    RAW_STRING text("WEATHER_MANAGER::");
    text.append_text(operation);
    text.append_text("() - ");
    text.append_text(missing);
    report_error_string(false, text, 0);
    return false;
}

void WEATHER_MANAGER::setup()
{
    find_tables("setup");
}

void WEATHER_MANAGER::clear()
{
    free_city_values();
}

void WEATHER_MANAGER::free_city_values()
{
    delete[] city_weather;
    city_weather = nullptr;
    // The count falls with the array, so get_city_values refuses every index until the next draw.
    city_count = 0;
}

void WEATHER_MANAGER::create()
{
    // A game made without the start-up set-up (a driver, a test) finds them here.
    if (!city_table || !game)
        find_tables("setup");
    draw_city_values();
}

// Nothing is read from the folder, because the seed is enough to draw the same values again. When
// a table is missing the load fails before the old values are touched.
bool WEATHER_MANAGER::load(const FOLDER &)
{
    if (!find_tables("load"))
        return false;
    draw_city_values();
    return true;
}

void WEATHER_MANAGER::draw_city_values()
{
    free_city_values();
    const int32_t count = city_table ? city_table->get_count() : 0;
    if (count <= 0)
        return;
    // A failed allocation leaves no array and a count of 0, which readers treat as having no
    // values.
    city_weather = new (std::nothrow) CITY_WEATHER[count];
    if (!city_weather)
        return;
    city_count = count;
    // The same game draws the same values however often it is loaded: the pair comes
    // from the game's seed alone, not from its date or its count of draws.
    RANDOM random(mix_random_seed(game ? game->get_random_seed() : 0, 0, process_ids::weather_manager));
    // The draws share one sequence, so their order is part of the result: adding, dropping or
    // moving one would change the weather of existing games from that point on.
    for (int32_t i = 0; i < count; ++i) {
        CITY_WEATHER &entry = city_weather[i];
        const int32_t p1 = random.get_number(100);
        const int32_t p2 = random.get_number(100);
        // Averaging two draws favours middling values over extremes: 10 and 85 give 47.
        entry.precipitation_value = static_cast<uint8_t>((p1 + p2) / 2);
        const int32_t t1 = random.get_number(100);
        const int32_t t2 = random.get_number(100);
        entry.temperature_value = static_cast<uint8_t>((t1 + t2) / 2);
        entry.snow_kind = static_cast<uint8_t>(random.get_number(3));
    }
}

const CITY_WEATHER *WEATHER_MANAGER::get_city_values(int32_t city_index) const
{
    if (!city_weather || city_index < 0 || city_index >= city_count)
        return nullptr;
    return &city_weather[city_index];
}

void WEATHER_MANAGER::compute_weather(WEATHER_CONDITIONS &conditions, const CITY *city,
                                      int16_t day_of_year) const
{
    // Returns before writing anything, even for a null city, so callers must fill in their
    // defaults first.
    if (!weather_table || weather_table->get_count() == 0)
        return;
    const auto *first_climate = dynamic_cast<const WEATHER *>(weather_table->get_record(0));
    if (!city) {
        conditions.wind = 0;
        conditions.precipitation = dry;
        conditions.snow_kind = 0;
        conditions.temperature = band_temperature(mild_band, day_of_year);
        return;
    }
    // Between a clear and the next create or load there are no city values to read; a
    // city beyond the table has none either. The caller keeps its defaults.
    const CITY_WEATHER *values = get_city_values(city->get_index());
    if (!values)
        return;
    const WEATHER *climate = city->get_weather();
    // A city without a climate borrows that of its nation's capital, and failing that the first
    // weather record.
    if (!climate) {
        const NATION *nation = city->get_nation();
        const CITY *capital = nation ? nation->get_capital_city() : nullptr;
        climate = capital ? capital->get_weather() : nullptr;
    }
    if (!climate)
        climate = first_climate;
    if (!climate)
        return;
    const WEATHER_PERIOD &period = climate->periods[climate->get_period(day_of_year)];

    conditions.snow_kind = values->snow_kind;
    const int32_t v = values->temperature_value;
    // The temperature value picks the wind as well, so the two are tied together for a city. A
    // value past all five bands means calm.
    const int32_t wind = first_above(v, period.wind_bands, 5);
    conditions.wind = static_cast<uint8_t>(wind < 5 ? wind : 0);
    const int32_t rain = first_above(values->precipitation_value, period.precipitation_bands, 5);
    // Indexed by band, not by code: band 4 is a downpour, code 5. The sixth entry answers for a
    // value past all the thresholds.
    const uint8_t rain_codes[] = {dry, wet, drizzle, shower, downpour, dry};
    conditions.precipitation = rain_codes[rain];
    // Puts the bands in order of warmth, since band 1 is colder than band 0. A value past all
    // seven thresholds takes band 3, 14 to 21 degrees.
    const uint8_t bands[] = {1, 0, 2, 3, 4, 5, 6, 3};
    const int32_t band = bands[first_above(v, period.temperature_bands, 7)];
    conditions.temperature = band_temperature(band, day_of_year);
    // Needs the temperature, precipitation and snow kind already set. At exactly 0 degrees rain
    // stays rain.
    if (conditions.temperature < 0)
        conditions.precipitation = frozen(conditions.precipitation, conditions.snow_kind);
}

void WEATHER_MANAGER::get_fixture_weather(WEATHER_CONDITIONS &conditions, const FIXTURE &fixture) const
{
    compute_weather(conditions, fixture_city(fixture), fixture.date.get_day_of_year());
}

void WEATHER_MANAGER::get_city_weather(WEATHER_CONDITIONS &conditions, const CITY *city) const
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    compute_weather(conditions, city, database->get_current_date().get_day_of_year());
}

void WEATHER_MANAGER::get_description(RAW_STRING &output, const WEATHER_CONDITIONS &conditions) const
{
    output.assign_text("");
    RAW_STRING wind;
    if (conditions.wind >= 1 && conditions.wind <= 4)
        wind.translate(wind_texts[conditions.wind], 0);
    RAW_STRING precipitation;
    if (conditions.precipitation == dry) {
        // Dry is named only when there is no wind to name, so a dry, gusty day reads as the wind
        // and the temperature.
        if (wind.is_empty())
            precipitation.translate(precipitation_texts[dry], 0);
    } else if (conditions.precipitation < 10 && precipitation_texts[conditions.precipitation]) {
        precipitation.translate(precipitation_texts[conditions.precipitation], 0);
    } else {
        // Reached by code 4, which has no text, and by codes of 10 and above.
        precipitation.translate("Invalid Precipitation", 0);
    }

    const GAME *scale_holder = game ? game : get_game();
    const uint8_t scale = scale_holder ? scale_holder->get_temperature_scale() : 0;
    int32_t degrees = conditions.temperature;
    if (scale == 1)
        // The product is cut towards zero before it is taken from 32: -3 gives 27.
        degrees = 32 + degrees * 18 / 10;
    else if (scale == 2)
        degrees += 273;
    // A scale outside 0 to 2 leaves the degrees unconverted and the unit empty.
    RAW_STRING unit;
    get_temperature_unit_text(unit, scale, true);
    RAW_STRING temperature;
    temperature.translate("<%number#1><%string#1>", 0);
    temperature.insert_number(1, degrees);
    temperature.insert_string(1, unit);

    for (const RAW_STRING *part : {&wind, &precipitation}) {
        if (part->is_empty())
            continue;
        output.append(*part);
        output.append_text(" ");
    }
    output.append(temperature);
}

bool get_temperature_unit_text(RAW_STRING &output, int32_t scale, bool short_form)
{
    const char *const names[] = {"Celsius", "Fahrenheit", "Kelvin"};
    // The literals are split because C and F are hex digits and would otherwise be read as part of
    // the escape.
    const char *const units[] = {"\xB0" "C", "\xB0" "F", "K"};
    if (scale < 0 || scale > 2) {
        output.assign_text("");
        return false;
    }
    output.translate(short_form ? units[scale] : names[scale], 0);
    return true;
}

WEATHER_MANAGER *get_weather_manager()
{
    return dynamic_cast<WEATHER_MANAGER *>(PROCESS_TABLE::find_process(process_ids::weather_manager));
}
