// Process 19, the weather of the game world: every city gets a few values of its own when
// a game is created or loaded, and the weather of a fixture or of a city today follows
// from them and the city's climate record for the season. A match keeps its fixture's
// weather from set-up; the client's fixture records show a city's weather today.
#pragma once

#include "kernel/process.h"

#include <cstdint>

class CITY;
class DATABASE_TABLE;
class FIXTURE;
class FOLDER;
class GAME;
class RAW_STRING;

// The four weather bytes a match keeps (the client's fixture record sends the first three).
struct WEATHER_CONDITIONS
{
    // 0 calm, 1 breezy, 2 gusty, 3 strong wind, 4 gale.
    uint8_t wind = 0;
    // 0 dry, 1 wet, 2 drizzle, 3 shower, 5 downpour, 6 sleet, 7 hail, 8 light snow,
    // 9 heavy snow; 4 is not used.
    uint8_t precipitation = 0;
    // Degrees Celsius.
    int8_t temperature = 3;
    // The city's snow kind, 0 without a city.
    uint8_t snow_kind = 0;
};

// A city's own values, drawn afresh for every new game and load and never saved.
struct CITY_WEATHER
{
    // 0-99.
    uint8_t precipitation_value = 0;
    // 0-99; the wind is read from it too.
    uint8_t temperature_value = 0;
    // 0-2: what rain below freezing turns into.
    uint8_t snow_kind = 0;
};

class WEATHER_MANAGER : public PROCESS
{
public:
    WEATHER_MANAGER() : PROCESS(process_ids::weather_manager) {}
    ~WEATHER_MANAGER() override;

    // Looks up the club, city and weather tables and the game; a missing one is an error.
    void setup() override;
    // Frees the city values: no weather is given until the next create or load.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }

    // A new game's city values.
    void create();
    // A loaded game reads no file: the tables and the game are looked up again and the
    // city values drawn again. The draws come from the game's seed alone, so every load of
    // a game gives the values its new game had.
    bool load(const FOLDER &folder);

    // The weather of the fixture on its date. Nothing is written, and the caller keeps its
    // defaults, while the world has no climate records or no city values are held.
    void get_fixture_weather(WEATHER_CONDITIONS &conditions, const FIXTURE &fixture) const;
    // The weather of the city (none: no city) today, in the same way.
    void get_city_weather(WEATHER_CONDITIONS &conditions, const CITY *city) const;
    // The text shown for a weather: wind, precipitation and the temperature in the game's
    // scale, each followed by a blank before the next.
    void get_description(RAW_STRING &output, const WEATHER_CONDITIONS &conditions) const;

    // The values of the city at that table index; none outside the table or while none
    // are held.
    const CITY_WEATHER *get_city_values(int32_t city_index) const;
    int32_t get_city_count() const { return city_count; }

private:
    // False at the first missing one; operation names the reporter's text.
    bool find_tables(const char *operation);
    void draw_city_values();
    void free_city_values();
    // The weather of the city (or none) on that day of the year.
    void compute_weather(WEATHER_CONDITIONS &conditions, const CITY *city, int16_t day_of_year) const;

    DATABASE_TABLE *city_table = nullptr;
    DATABASE_TABLE *club_table = nullptr;
    DATABASE_TABLE *weather_table = nullptr;
    GAME *game = nullptr;
    // One entry per city table index, or none.
    CITY_WEATHER *city_weather = nullptr;
    int32_t city_count = 0;
};

// The name of a temperature scale (0 Celsius, 1 Fahrenheit, 2 Kelvin), or its short unit
// text; any other scale gives an empty text and false.
bool get_temperature_unit_text(RAW_STRING &output, int32_t scale, bool short_form);

// The weather manager, or none while it does not exist.
WEATHER_MANAGER *get_weather_manager();
