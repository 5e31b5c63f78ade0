// A staff member's 28 attributes, a record of the staff-data table. Attributes 0-19 are
// plain 1-20 values (0: the files give none); 20-27, the skills, come on the 1-20 scale
// and are kept relative to the staff member's current ability once a new game is made,
// so that a coach who improves improves in every skill at once.
#pragma once

#include "database/database_record.h"

#include <cstdint>

class ACTUAL_NON_PLAYER;
class DATA_STREAM;
class RANDOM;
class RAW_STRING;

class NON_PLAYING_DATA : public DATABASE_RECORD
{
public:
    static constexpr int32_t attribute_count = 28;
    static constexpr int32_t first_skill = 20;
    // Files before this version hold 22 bytes: attributes 0-13 and 20-27.
    static constexpr int16_t full_layout_version = 60;

    NON_PLAYING_DATA() = default;

    // The attributes in the layout of the version being read, then the common part;
    // false at the first failed read or write.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    // The 28 bytes alone, as the match manager keeps a manager's.
    bool pack_attributes(DATA_STREAM &stream) const;
    bool unpack_attributes(DATA_STREAM &stream);

    // What a new human manager starts from.
    void set_all_attributes_to_ten();

    // The name of skill number 0-11: kind 1 the short form, kind 2 the long one, any other
    // kind leaves the text alone. False, the text untouched, for another number.
    static bool staff_attribute_name(int32_t skill, RAW_STRING &output, int32_t kind);
    // Orders two skill numbers by their long names.
    static int compare_staff_attribute_names(int32_t first, int32_t second);

    // Fills what the people file left at 0 from a similar staff member of the world, then
    // shapes the result by the person's club job. Always true.
    bool generate_attributes(const ACTUAL_NON_PLAYER &person, RANDOM &random);
    // The skills become offsets from the current ability, in -100..100.
    void convert_skills_to_relative(int16_t current_ability);
    // How unlike the person (whose attributes these are) the other staff member is; lower
    // is closer.
    int32_t distance_to(const ACTUAL_NON_PLAYER &person, const ACTUAL_NON_PLAYER &other) const;
    // Centres the skills a little below his ability, leaving outliers be; a physio keeps
    // his physiotherapy and little else.
    void normalise_skills(const ACTUAL_NON_PLAYER &person);

    int8_t attributes[attribute_count] = {};
};
