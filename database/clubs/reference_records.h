// The reference records of the world: continents, cities, stadiums, awards, sponsors, media
// sources, languages, regions, weather and the clubs' starting debts, each the own class of its table.
#pragma once

#include "database/database_record.h"
#include "foundation/array.h"
#include "database/stored_reference.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"
#include "platform/colour.h"

#include <cstdint>

class CLUB;
class COMP;
class NATION;
class DATABASE;
class LANGUAGE;
class NATION;
class NEWS_ITEM_LOOP_ARRAY;
class PERSON;
class RULE_GROUP;
class TEAM_BASE;
class WEATHER;

// A continent with its name forms and its federation's names.
class CONTINENT : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    CONTINENT();
    ~CONTINENT() override;

    // The grammar codes, the weight and the flag; on the host the rule group is unbound.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "continent"; }

    // True when every word of the text is found in one of its names.
    bool matches_search_text(const RAW_STRING &text) const;
    // One entry of the language file's continent list; an id that names no continent is
    // read and dropped.
    static bool read_language_entry(DATABASE &database, DATA_STREAM &stream);
    // The exact inverse of the reader, for the world builder's language file.
    bool write_language_entry(DATA_STREAM &stream) const;
    // True when the continent holds a playable nation: the world file says so, or one of
    // its nations' rule groups is played in this game.
    bool holds_playable_nation() const { return flag != 0 || modelled != 0; }

    RAW_STRING name;
    uint8_t name_grammar_code = 0;
    RAW_STRING three_letter;
    RAW_STRING continentality;
    RAW_STRING federation;
    uint8_t federation_grammar_code = 0;
    RAW_STRING federation_short;
    uint8_t federation_short_grammar_code = 0;
    float weight = 0;
    uint8_t flag = 0;
    DEL_STEP_ARRAY<RAW_STRING *, int8_t, 2> alternative_names;
    // Its club competitions' rule group, none until the rule groups bind; never stored.
    RULE_GROUP *rule_group = nullptr;
    NEWS_ITEM_LOOP_ARRAY *news = nullptr;
    // Set once a rule group of one of its nations is played; never stored.
    uint8_t modelled = 0;
};

// A city with its nation, its climate and its place on the map.
class CITY : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    CITY() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "city"; }

    // The distance in the game's units, clamped to 32 bits; 0 when the positions give no
    // finite figure.
    int32_t get_distance(const CITY &other) const;
    static bool read_language_entry(DATABASE &database, DATA_STREAM &stream, int16_t language_version);
    // The exact inverse of the reader at that version of the language file.
    bool write_language_entry(DATA_STREAM &stream, int16_t language_version) const;

    NATION *get_nation() const { return nation.get(); }
    void set_nation(NATION *value) { nation.set(value); }
    WEATHER *get_weather() const { return weather.get(); }
    void set_weather(WEATHER *value) { weather.set(value); }

    RAW_STRING name;
    uint8_t name_grammar_code = 0;
    float location_x = 0;
    float location_y = 0;
    uint8_t extra_byte = 0;
    RAW_STRING local_name;
    uint8_t local_name_grammar_code = 0;
    int16_t figure = 0;

private:
    STORED_REFERENCE<NATION> nation;
    STORED_REFERENCE<WEATHER> weather;
};

// The city of that unique id, by a search of the city table; none when absent.
CITY *find_city_by_id(const DATABASE &database, int32_t unique_id);

// A ground: its name and city on every machine, its figures on the host only.
class STADIUM : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    STADIUM() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "stadium"; }

    // Forgets its club once the club has left its table.
    void drop_removed_owner();
    NATION *get_nation() const;
    static bool read_language_entry(DATABASE &database, DATA_STREAM &stream);
    bool write_language_entry(DATA_STREAM &stream) const;
    // The same record, or one of the pairs of records that stand for one ground.
    static bool is_same_ground(const STADIUM *a, const STADIUM *b);

    CITY *get_city() const { return city.get(); }
    void set_city(CITY *value) { city.set(value); }
    STADIUM *get_related_stadium() const { return related_stadium.get(); }
    void set_related_stadium(STADIUM *value) { related_stadium.set(value); }
    CLUB *get_owner() const { return owner.get(); }
    void set_owner(CLUB *value) { owner.set(value); }

    RAW_STRING name;
    uint8_t name_grammar_code = 0;
    int32_t capacity = 0;
    int32_t second_capacity = 0;
    int32_t reference_capacity = 0;
    int32_t ground_value = 0;
    uint8_t flags = 0;
    uint8_t level = 5;
    uint8_t ground_setting_3 = 0;
    int16_t length = 0;
    int16_t width = 0;
    uint8_t ground_setting_1 = 0;
    uint8_t ground_setting_2 = 0;

private:
    STORED_REFERENCE<CITY> city;
    STORED_REFERENCE<STADIUM> related_stadium;
    STORED_REFERENCE<CLUB> owner;
};

// A dated change of a side's ground: a move (kind 1) or a rebuilding (kind 2), with the
// ground used in the meantime.
class STADIUM_CHANGE : public DATABASE_RECORD
{
public:
    STADIUM_CHANGE() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Forgets its team once the team has left its table.
    void drop_removed_references();

    STORED_REFERENCE<TEAM_BASE> team;
    STORED_REFERENCE<STADIUM> old_stadium;
    STORED_REFERENCE<STADIUM> new_stadium;
    QV_SHORT_DATE start_date;
    QV_SHORT_DATE end_date;
    int32_t new_capacity = 0;
    uint8_t change_kind = 0;
    STORED_REFERENCE<STADIUM> temporary_stadium;
};

// The money position a club begins a new game with: a loan it carries and the transfer
// budget it has left, named through one of its teams.
class STARTING_CLUB_DEBT : public DATABASE_RECORD
{
public:
    // The starting budget is kept from this version on.
    static constexpr int16_t budget_version = 98;

    STARTING_CLUB_DEBT() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Forgets its team once the team has left its table.
    void purge_removed_team();
    // The loan lasts (months + 6) / 12 whole years.
    int32_t get_repayment_years() const { return (repayment_months + 6) / 12; }

    STORED_REFERENCE<TEAM_BASE> team;
    int32_t debt_amount = 0;
    int16_t repayment_months = 0;
    int32_t starting_transfer_budget = 0;
};

// An award given by a body of voters.
class AWARD : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    AWARD() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    // Links the continent, nation and competition by the indices the load read.
    bool resolve(bool whole, DATABASE &database, bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    QV_SHORT_DATE get_date() const { return date; }

    // The short name only for a format that asks for "short" and not "long".
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "award"; }

    // Whether the person may stand for the award; bit 0 of relaxed drops the side's
    // competition, nation and continent conditions.
    bool is_candidate(const PERSON *person, uint8_t relaxed) const;
    // Whether the manager may vote, by the award's voting scope.
    bool can_person_vote(const PERSON *manager) const;

    // One entry of the language file's award list; an id that names no award is read and
    // dropped. The writer is its exact inverse.
    static bool read_language_entry(DATABASE &database, DATA_STREAM &stream);
    bool write_language_entry(DATA_STREAM &stream) const;

    RAW_STRING long_name;
    uint8_t long_name_grammar_code = 0;
    RAW_STRING short_name;
    uint8_t short_name_grammar_code = 0;
    // Foreground, background and trim.
    COLOUR colours[3] = {COLOUR(0), COLOUR(0), COLOUR(0)};
    int16_t prestige = 0;
    CONTINENT *continent = nullptr;
    NATION *nation = nullptr;
    uint8_t kind = 0;
    uint8_t period = 0;
    // Who votes, as the award classification sets it; not stored.
    uint8_t voters = 0;
    uint8_t award_flag = 0;
    uint8_t formation = 0;
    uint8_t age_limit = 0;
    uint8_t award_byte_1 = 0;
    uint8_t award_byte_2 = 0;
    uint8_t voting_scope = 0;
    QV_SHORT_DATE date;
    // The competition the award belongs to, or none.
    COMP *comp = nullptr;

private:
    // The table indices a load read, until resolved; -1 none.
    int32_t continent_index = -1;
    int32_t nation_index = -1;
    int32_t comp_index = -1;
};

// The award of that unique id, by a search of the award table; none when absent.
AWARD *find_award_by_id(const DATABASE &database, int32_t unique_id);

// A sponsor.
class SPONSOR : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    static constexpr int16_t flag_version = 78;

    SPONSOR() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The company's name, whatever the format.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "sponsor"; }

    RAW_STRING name;
    uint8_t name_grammar_code = 0;
    RAW_STRING business;
    uint8_t business_grammar_code = 0;
    uint8_t sponsor_flag = 0;
};

// A newspaper, broadcaster or other source of the media.
class MEDIA_SOURCE : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    static constexpr int16_t id_list_version = 86;

    MEDIA_SOURCE() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The name the source is quoted by, whatever the format.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "media_source"; }
    // The unique id, then the two names with their grammar codes; an id that names no
    // source is read and dropped.
    static bool read_language_entry(DATABASE &database, DATA_STREAM &stream);

    RAW_STRING name;
    uint8_t name_grammar_code = 0;
    RAW_STRING display_name;
    uint8_t display_name_grammar_code = 0;
    uint8_t media_byte = 0;
    // At most what its count byte can say.
    STEP_ARRAY<int32_t, uint8_t, 4> id_list;
    uint8_t media_host_byte_1 = 0;
    uint8_t media_host_byte_2 = 0;
    int32_t media_host_value = 0;
};

// The media source of that unique id, or none.
MEDIA_SOURCE *find_media_source_by_id(const DATABASE &database, int32_t unique_id);

// A language, with where its texts begin in the language file (-1 none).
class LANGUAGE : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    LANGUAGE() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The fixed English name of a known unique id, else the stored name.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "language"; }

    RAW_STRING name;
    uint8_t name_grammar_code = 0;
    int32_t text_offset = -1;
    // Kept and stored; nothing reads them.
    uint8_t extra_byte_1 = 0;
    uint8_t extra_byte_2 = 0;
    uint16_t extra_short_1 = 0;
    uint16_t extra_short_2 = 0;
    uint16_t extra_short_3 = 0;
};

// Reads the texts of one language, from the stream's position, into the world's records.
// False at the first entry that cannot be read, and for a list count the stream cannot
// hold; the texts applied before then stay.
bool read_language_section(DATABASE &database, DATA_STREAM &stream, LANGUAGE &language);

// A named group of nations; only its common part is stored, its texts come from the
// language file.
class REGION : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    REGION() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // A fixed English name by the unique id, translated; not the stored name.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "region"; }

    static bool read_language_entry(DATABASE &database, DATA_STREAM &stream);
    bool write_language_entry(DATA_STREAM &stream) const;
    static int compare_regions_by_name(const REGION *a, const REGION *b);

    RAW_STRING name;
    DEL_STEP_ARRAY<RAW_STRING *, int8_t, 2> member_names;
};

// One of a climate's four seasons and the thresholds its days' weather is drawn from.
struct WEATHER_PERIOD
{
    int16_t start_day = 0;
    uint8_t wind_bands[5] = {};
    uint8_t precipitation_bands[5] = {};
    uint8_t temperature_bands[7] = {};
};

// A climate.
class WEATHER : public DATABASE_RECORD
{
public:
    static constexpr int32_t period_count = 4;

    WEATHER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // 0-3; the last period runs over the new year.
    int32_t get_period(int16_t day_of_year) const;

    RAW_STRING name;
    WEATHER_PERIOD periods[period_count];
    uint8_t value_1 = 0;
    uint8_t value_2 = 0;
    uint8_t value_3 = 0;
};
