// The reference records of the world: continents, cities, stadiums, awards, sponsors, media
// sources, languages, regions, weather and the clubs' starting debts, each the own class of its table.
#pragma once

#include "database/database_record.h"
#include "foundation/array.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"

#include <cstdint>

class CLUB;
class COMP;
class NATION;
class DATABASE;
class LANGUAGE;
class NATION;
class RULE_GROUP;
class TEAM_BASE;

// A continent; its flag is set when it holds a playable nation.
class CONTINENT : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    CONTINENT() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Its one text, the adjective ("continentality"), whatever the format.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "continent"; }

    RAW_STRING continentality;

    // Its club competitions' rule group, none until the rule groups bind.
    RULE_GROUP *rule_group = nullptr;

    uint8_t playable_nation = 0;
};

// A city.
class CITY : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    CITY() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "city"; }

    RAW_STRING name;
    RAW_STRING local_name;
};

// A stadium.
class STADIUM : public DATABASE_RECORD
{
public:
    STADIUM() = default;

    // Its club, read before it, then the common part.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Forgets its club once the club has left its table.
    void drop_removed_references();

    // Its owning club, set when the built-in records are made.
    CLUB *club = nullptr;
};

// A move of a team to other stadiums between two dates.
class STADIUM_CHANGE : public DATABASE_RECORD
{
public:
    STADIUM_CHANGE() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Forgets its team once the team has left its table.
    void drop_removed_references();

    TEAM_BASE *team = nullptr;
    STADIUM *first_stadium = nullptr;
    STADIUM *second_stadium = nullptr;
    STADIUM *third_stadium = nullptr;
    QV_SHORT_DATE first_date;
    QV_SHORT_DATE second_date;
    int32_t value = 0;
    uint8_t flag = 0;
};

// A debt a club begins a new game with.
class STARTING_CLUB_DEBT : public DATABASE_RECORD
{
public:
    STARTING_CLUB_DEBT() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // Forgets its club once the club has left its table.
    void drop_removed_references();

    CLUB *club = nullptr;
};

// An award given by a body of voters.
class AWARD : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    AWARD() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    QV_SHORT_DATE get_date() const { return date; }

    // The long name for a format asking for it, else the short name.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "award"; }

    RAW_STRING long_name;
    RAW_STRING short_name;
    uint32_t colours[3] = {};
    CONTINENT *continent = nullptr;
    NATION *nation = nullptr;
    uint8_t kind = 0;
    uint8_t period = 0;
    uint8_t voters = 0;
    uint8_t formation = 0;
    uint8_t age_limit = 0;
    uint8_t voting_scope = 0;
    QV_SHORT_DATE date;
    // The competition the award belongs to, or none.
    COMP *comp = nullptr;
};

// A sponsor.
class SPONSOR : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    SPONSOR() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "sponsor"; }

    RAW_STRING name;
    RAW_STRING business;
};

// A newspaper, broadcaster or other source of the media.
class MEDIA_SOURCE : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    MEDIA_SOURCE() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The name the source is quoted by.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "media_source"; }

    RAW_STRING name;
    RAW_STRING display_name;
    ARRAY<int32_t, int8_t> id_list;
};

// A language, with where its texts begin in the language file (-1 none).
class LANGUAGE : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    LANGUAGE() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "language"; }

    RAW_STRING name;
    int32_t text_offset = -1;
};

// Reads the texts of one language, from the stream's position, into the world's records.
bool read_language_section(DATABASE &database, DATA_STREAM &stream, LANGUAGE &language);

// A region; only its common part is stored.
class REGION : public DATABASE_RECORD
{
public:
    REGION() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    RAW_STRING name;
};

// A kind of weather.
class WEATHER : public DATABASE_RECORD
{
public:
    WEATHER() = default;

    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    RAW_STRING name;
};
