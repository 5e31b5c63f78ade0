#include "competitions/comp.h"

#include "competitions/comp_records.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/link_properties.h"
#include "database/stored_reference_stream.h"
#include "foundation/data_stream.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t comp_key = 0x636F6D70u; // 'comp'

// The standing's scale; an older file's 1-10,000 figure is read as one step per 500.
constexpr int16_t max_reputation_level = 20;
constexpr int16_t figure_per_level = 500;

// Names of more than this many characters are split over two lines.
constexpr int32_t one_line_length = 10;

// The competitions the news and statistics screens leave out, by unique id.
constexpr int32_t non_competitive_ids[] = {114553, 108530, 114554, 115064, 20, 104551, 1301432};

// Colours until a competition has its own: white on black.
constexpr COLOUR default_foreground = colour_white;
constexpr COLOUR default_background = colour_black;

bool is_black(COLOUR colour)
{
    return (colour.get_value() & 0x00FFFFFFu) == 0;
}

bool format_is(const char *format, const char *name)
{
    return std::strcmp(format, name) == 0;
}

// The texts an age-group or reserve competition prints instead of its names: the plain
// name, "3letter" and "sentence".
struct KIND_TEXTS
{
    uint8_t kind;
    const char *name;
    const char *three_letter;
    const char *sentence;
};

constexpr KIND_TEXTS kind_texts[] = {
    {comp_kinds::reserves, "Reserves", "Res", "reserve"},
    {comp_kinds::friendly, nullptr, nullptr, "friendly"},
    {comp_kinds::under_19, "Under 19s", "U19", "under 19s"},
    {comp_kinds::under_21, "Under 21s", "U21", "under 21s"},
    {comp_kinds::under_18, "Under 18s", "U18", "under 18s"},
};

const char *kind_text(uint8_t kind, const char *format)
{
    for (const KIND_TEXTS &texts : kind_texts) {
        if (texts.kind != kind)
            continue;
        if (format[0] == '\0' || format_is(format, "long") || format_is(format, "short"))
            return texts.name;
        if (format_is(format, "3letter"))
            return texts.three_letter;
        if (format_is(format, "sentence"))
            return texts.sentence;
        return nullptr;
    }
    return nullptr;
}

// Replaces the blank nearest the middle by a line break, looking in windows that widen
// from the middle.
void split_in_two_lines(RAW_STRING &text)
{
    const int32_t length = text.get_length();
    if (length <= one_line_length)
        return;
    for (int32_t width = 2; width < length; width += 2) {
        const int32_t start = (length - width) / 2;
        const int32_t blank = text.find_char(start, ' ');
        if (blank >= 0 && blank - start < width) {
            text.set_char(blank, '\n');
            return;
        }
    }
}

} // namespace

bool COMP::load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
                bool host)
{
    const int16_t version = database.get_layout_version();
    if (!stream.read_char(long_name_grammar) || !stream.read_char(short_name_grammar) ||
        !stream.read_char(three_letter_grammar))
        return false;
    if (!foreground_colour.read(stream) || !background_colour.read(stream))
        return false;
    if (version >= comp_versions::three_colours) {
        if (!trim_colour.read(stream))
            return false;
    } else {
        trim_colour = foreground_colour;
    }
    if (!stream.read_short(reputation_level))
        return false;
    if (version < comp_versions::reputation_level)
        reputation_level = static_cast<int16_t>(reputation_level / figure_per_level);
    reputation_level = std::clamp<int16_t>(reputation_level, 0, max_reputation_level);
    kind = comp_kinds::ordinary;
    if (version >= comp_versions::kind && !stream.read_char(kind))
        return false;
    level = 0;
    if (version >= comp_versions::level) {
        // Between these versions the trim colour came after the level.
        if (!stream.read_char(level) || (version < comp_versions::three_colours && !trim_colour.read(stream)))
            return false;
    }
    if (kind == comp_kinds::made_in_play && (!short_name.unpack(stream) || !long_name.unpack(stream)))
        return false;
    if (!read_reference(continent, stream) || !read_reference(nation, stream) || !read_reference(club, stream) ||
        !read_reference(history, stream) || !stream.read_long(history_index))
        return false;
    option_byte_b = 0;
    if (version >= comp_versions::option_byte && !stream.read_char(option_byte_b))
        return false;
    return load_and_file(stream, database, table_ids::competitions, index, host);
}

bool COMP::resolve(bool whole, DATABASE &database, bool host)
{
    database.resolve_continent(continent);
    database.resolve_nation(nation);
    database.resolve_club(club);
    database.resolve_comp_history(history);
    return true;
}

bool COMP::save(DATA_STREAM &stream, bool whole, bool host) const
{
    if (!write_type_code(stream, whole, 0) || !stream.write_char(long_name_grammar) ||
        !stream.write_char(short_name_grammar) || !stream.write_char(three_letter_grammar))
        return false;
    if (!foreground_colour.write(stream) || !background_colour.write(stream) || !trim_colour.write(stream))
        return false;
    if (!stream.write_short(reputation_level) || !stream.write_char(kind) || !stream.write_char(level))
        return false;
    if (kind == comp_kinds::made_in_play && (!short_name.pack(stream) || !long_name.pack(stream)))
        return false;
    if (!write_reference(continent, stream) || !write_reference(nation, stream) || !write_reference(club, stream) ||
        !write_reference(history, stream) || !stream.write_long(history_index) || !stream.write_char(option_byte_b))
        return false;
    return DATABASE_RECORD::save(stream, false, host);
}

bool COMP::is_hidden_from_screens() const
{
    static constexpr int32_t hidden_ids[] = {114553, 108530, 114554, 115064, 20, 104551, 1301432};
    for (const int32_t id : hidden_ids)
        if (get_unique_id() == id)
            return true;
    return false;
}

bool COMP::is_non_competitive() const
{
    for (const int32_t id : non_competitive_ids)
        if (get_unique_id() == id)
            return true;
    return false;
}

int16_t COMP::list_nations(ARRAY<TEAM_CONTAINER *, int16_t> &list) const
{
    list.clear(false, false);
    if (NATION *own = get_nation())
        list.add(own);
    return list.get_count();
}

int16_t COMP::list_continents(ARRAY<CONTINENT *, int8_t> &list) const
{
    list.clear(false, false);
    if (CONTINENT *own = get_continent())
        list.add(own);
    return list.get_count();
}

uint8_t COMP::get_text(RAW_STRING &output, const char *format) const
{
    if (!format)
        format = "";
    if (const char *text = kind_text(kind, format)) {
        output.assign_text(text);
        return long_name_grammar;
    }
    if (format[0] == '\0' || format_is(format, "long")) {
        output = long_name.is_empty() ? short_name : long_name;
        return long_name_grammar;
    }
    if (format_is(format, "short")) {
        output = short_name.is_empty() ? long_name : short_name;
        return short_name_grammar;
    }
    if (format_is(format, "3letter")) {
        output = three_letter_name;
        return 0;
    }
    if (format_is(format, "short2lines")) {
        output = short_name;
        split_in_two_lines(output);
        return short_name_grammar;
    }
    output = long_name;
    return long_name_grammar;
}

bool COMP::get_link_properties(PROPERTY_LIST &properties, int8_t variant) const
{
    set_record_link_properties(properties, comp_key, get_index());
    return true;
}

void COMP::init()
{
    history.set(nullptr);
    history_index = -1;
    long_name.clear();
    long_name_grammar = 0;
    short_name.clear();
    short_name_grammar = 0;
    three_letter_name.clear();
    three_letter_grammar = 0;
    continent.set(nullptr);
    nation.set(nullptr);
    club.set(nullptr);
    foreground_colour = COLOUR(0);
    background_colour = COLOUR(0);
    trim_colour = COLOUR(0);
    reputation_level = 1;
    transfer_flags = 0;
    kind = comp_kinds::ordinary;
    level = 0;
    option_byte_b = 0;
}

void COMP::copy_from(const COMP &other)
{
    if (&other == this)
        return;
    history = other.history;
    history_index = other.history_index;
    long_name = other.long_name;
    long_name_grammar = other.long_name_grammar;
    short_name = other.short_name;
    short_name_grammar = other.short_name_grammar;
    three_letter_name = other.three_letter_name;
    three_letter_grammar = other.three_letter_grammar;
    continent = other.continent;
    nation = other.nation;
    club = other.club;
    foreground_colour = other.foreground_colour;
    background_colour = other.background_colour;
    trim_colour = other.trim_colour;
    reputation_level = other.reputation_level;
    transfer_flags = other.transfer_flags;
    kind = other.kind;
    level = other.level;
    option_byte_b = other.option_byte_b;
}

uint8_t COMP::get_age_limit() const
{
    switch (kind) {
    case comp_kinds::under_19:
        return 19;
    case comp_kinds::under_21:
        return 21;
    case comp_kinds::under_18:
        return 18;
    default:
        return 100;
    }
}

bool COMP::is_league_record_kind(uint8_t kind)
{
    return kind == comp_kinds::reserves || kind == comp_kinds::under_19 || kind == comp_kinds::under_21 ||
           kind == comp_kinds::under_18;
}

bool COMP::matches_search_text(const RAW_STRING &search) const
{
    return long_name.get_unaccented().contains_words(search, true) ||
           short_name.get_unaccented().contains_words(search, true);
}

void COMP::get_foreground_colour(COLOUR &out) const
{
    // A nation's competitions wear its first kit, whatever colours of their own they hold.
    if (const NATION *own_nation = nation.get())
        out = COLOUR(own_nation->get_first_colour(0));
    else
        out = is_black(foreground_colour) && is_black(background_colour) ? default_foreground : foreground_colour;
}

void COMP::get_background_colour(COLOUR &out) const
{
    if (const NATION *own_nation = nation.get())
        out = COLOUR(own_nation->get_second_colour(0));
    else
        out = is_black(foreground_colour) && is_black(background_colour) ? default_background : background_colour;
}

bool COMP::read_names_by_value(DATA_STREAM &stream, DATABASE &database)
{
    int32_t id = -1;
    RAW_STRING read_long;
    RAW_STRING read_short;
    RAW_STRING read_three_letter;
    uint8_t long_grammar = 0;
    uint8_t short_grammar = 0;
    if (!stream.read_long(id) || !read_long.unpack(stream) || !stream.read_char(long_grammar) ||
        !read_short.unpack(stream) || !stream.read_char(short_grammar) || !read_three_letter.unpack(stream))
        return false;
    COMP *target = dynamic_cast<COMP *>(find_record_by_unique_id(*database.get_table(table_ids::competitions), id));
    if (!target)
        target = this;
    target->long_name = read_long;
    target->long_name_grammar = long_grammar;
    target->short_name = read_short;
    target->short_name_grammar = short_grammar;
    target->three_letter_name = read_three_letter;
    return true;
}

bool COMP::read_language_entry(DATABASE &database, DATA_STREAM &stream)
{
    int32_t id = -1;
    COMP read;
    if (!stream.read_long(id) || !read.long_name.unpack(stream) || !stream.read_char(read.long_name_grammar) ||
        !read.short_name.unpack(stream) || !stream.read_char(read.short_name_grammar) ||
        !read.three_letter_name.unpack(stream))
        return false;
    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    COMP *target = comps ? dynamic_cast<COMP *>(comps->find_by_id(id)) : nullptr;
    if (target) {
        target->long_name = read.long_name;
        target->long_name_grammar = read.long_name_grammar;
        target->short_name = read.short_name;
        target->short_name_grammar = read.short_name_grammar;
        target->three_letter_name = read.three_letter_name;
    }
    return true;
}

bool COMP::write_language_entry(DATA_STREAM &stream) const
{
    return stream.write_long(get_unique_id()) && long_name.pack(stream) && stream.write_char(long_name_grammar) &&
           short_name.pack(stream) && stream.write_char(short_name_grammar) && three_letter_name.pack(stream);
}

DATABASE_RECORD *find_record_by_unique_id(const DATABASE_TABLE &table, int32_t unique_id)
{
    for (int32_t i = 0; i < table.get_count(); ++i) {
        DATABASE_RECORD *record = table.get_record(i);
        if (record && record->get_unique_id() == unique_id)
            return record;
    }
    return nullptr;
}
