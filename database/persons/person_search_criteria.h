// One set of criteria for finding persons: the person-search screen, its saved list and
// filter files and the scouts' searches all hold their criteria in it, and the scouted-person
// finder asks every candidate whether he matches.
//
// Most criteria are grouped options of one 64-bit word: one option of each group means any
// value and leaves the group untested. The record streams itself in the layout of the list
// files ".slf" and filter files ".sff", which are the user's and are read as outside input.
#pragma once

#include "foundation/chunk_parser.h"
#include "foundation/raw_string.h"

#include <cstdint>

class DATA_STREAM;
class NATION;
class PERSON;
class REGION;

// Splits a search text into words: white space separates, every other run is one word.
class WORD_PARSER : public CHUNK_PARSER
{
};

namespace search_options {
// Low word.
constexpr uint64_t nationality_any = 0x2;
constexpr uint64_t nationality_reference = 0x4;
constexpr uint64_t nationality_may_work = 0x8;
constexpr uint64_t nationality_link_114502 = 0x10;
constexpr uint64_t nationality_nation = 0x20;
constexpr uint64_t nationality_region = 0x40;
constexpr uint64_t nationality_last = 0x80;
constexpr uint64_t language_any = 0x100;
constexpr uint64_t language_chosen = 0x200;
constexpr uint64_t workplace_any = 0x400;
constexpr uint64_t workplace_reference = 0x800;
constexpr uint64_t workplace_abroad = 0x1000;
constexpr uint64_t workplace_nation = 0x2000;
constexpr uint64_t workplace_region = 0x4000;
constexpr uint64_t workplace_last = 0x8000;
constexpr uint64_t value_any = 0x10000;
constexpr uint64_t value_bands = 0x20000;
constexpr uint64_t transfer_any = 0x40000;
constexpr uint64_t transfer_listed = 0x80000;
constexpr uint64_t loan_listed = 0x100000;
constexpr uint64_t contract_any = 0x200000;
constexpr uint64_t contract_unprotected = 0x400000;
constexpr uint64_t contract_undated = 0x800000;
constexpr uint64_t contract_ending = 0x1000000;
constexpr uint64_t side_any = 0x2000000;
constexpr uint64_t side_left = 0x4000000;
constexpr uint64_t side_centre = 0x8000000;
constexpr uint64_t side_right = 0x10000000;
constexpr uint64_t job_any = 0x20000000;
constexpr uint64_t job_chosen = 0x40000000;
constexpr uint64_t include_injured = 0x80000000;
// High word, as bits of the whole value.
constexpr uint64_t exclude_injured = 0x1ull << 32;
constexpr uint64_t interest_any = 0x2ull << 32;
constexpr uint64_t interest_in_reach = 0x4ull << 32;
constexpr uint64_t attributes_any = 0x8ull << 32;
constexpr uint64_t attributes_ranged = 0x10ull << 32;
constexpr uint64_t skills_any = 0x20ull << 32;
constexpr uint64_t skills_ranged = 0x40ull << 32;
constexpr uint64_t text_any = 0x80ull << 32;
constexpr uint64_t text_words = 0x100ull << 32;
constexpr uint64_t position_any = 0x2000ull << 32;
constexpr uint64_t age_any = 0x200000ull << 32;
constexpr uint64_t age_range = 0x400000ull << 32;

constexpr uint64_t defaults = 0x00202AAAull << 32 | 0xA2250502ull;
} // namespace search_options

class PERSON_SEARCH_CRITERIA
{
public:
    static constexpr int32_t attribute_count = 42;
    static constexpr int32_t skill_count = 12;
    // The only layout of the files; any other version word is refused.
    static constexpr uint16_t format_version = 1;

    PERSON_SEARCH_CRITERIA() { reset(); }
    PERSON_SEARCH_CRITERIA(const PERSON_SEARCH_CRITERIA &other) { copy_from(other); }
    PERSON_SEARCH_CRITERIA &operator=(const PERSON_SEARCH_CRITERIA &other)
    {
        copy_from(other);
        return *this;
    }

    void reset();
    void copy_from(const PERSON_SEARCH_CRITERIA &other);

    // The list and filter file layout. read answers false, reporting why, for a stream that
    // ends early or holds another format version; the record is then left at its defaults.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    // Selects an option; several bits at once add positions. True when the criteria changed.
    bool set_criterion(uint64_t value, NATION *nation);
    // Whether the candidate (the person a finder's entry names) matches for the human
    // manager's person. May correct the stored age and value bounds, as the test reads them.
    bool matches(PERSON *candidate, PERSON *human);

    bool set_job_kind(uint8_t kind);
    bool set_language_choice(uint8_t choice);
    bool set_workplace_nation(NATION *nation);
    bool set_workplace_region(REGION *region);
    bool set_nationality_nation(NATION *nation);
    bool set_nationality_region(REGION *region);
    bool set_value_bands(uint8_t minimum, uint8_t maximum);

    // The minimum entry of a skill (staff) or attribute range.
    uint8_t &get_range_minimum(int32_t index, bool staff);

    // The nation and region the options "reference nation" speak of.
    static NATION *reference_nation(PERSON *human, NATION *given);
    static REGION *reference_region(PERSON *human, NATION *given);

    // The money figure a value band 0-8 stands for.
    static int32_t get_value_band_figure(uint8_t band);

    uint64_t criteria = 0;
    uint64_t last_nationality_option = 0;
    uint64_t last_workplace_option = 0;
    NATION *nationality_nation = nullptr;
    REGION *nationality_region = nullptr;
    uint8_t language_choice = 0;
    NATION *workplace_nation = nullptr;
    REGION *workplace_region = nullptr;
    uint8_t job_kind = 0;
    uint8_t attribute_min[attribute_count] = {};
    uint8_t attribute_max[attribute_count] = {};
    uint8_t spare_byte_1 = 0;
    uint8_t spare_byte_2 = 0;
    uint8_t skill_min[skill_count] = {};
    uint8_t skill_max[skill_count] = {};
    uint8_t spare_byte_3 = 0;
    uint8_t spare_byte_4 = 0;
    RAW_STRING text;
    uint8_t value_band_min = 0;
    uint8_t value_band_max = 0;
    uint8_t age_min = 0;
    uint8_t age_max = 0;

private:
    bool read_fields(DATA_STREAM &stream);
};
