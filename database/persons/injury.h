// The world's catalogue of injury kinds (and of other absences: a course of treatment, a
// holiday), with the texts the screens, panels and the physio's report build from them.
#pragma once

#include "database/database_record.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"

#include <cstdint>

class PERSON;
class QV_SHORT_DATE;
class TEAM_BASE;

// Body-part types; rehabilitation covers the absences that are no injury proper, told
// apart by their unique ids.
namespace injury_types {
constexpr int8_t internal = 0;
constexpr int8_t rehabilitation = 12;
} // namespace injury_types

// How a player came by his injury.
namespace injury_causes {
constexpr uint8_t none = 0;
constexpr uint8_t match = 1;
constexpr uint8_t training = 2;
} // namespace injury_causes

class INJURY : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    // Files before this version carry no description.
    static constexpr int16_t description_version = 47;

    INJURY() = default;

    // The texts and type; from the description version on the description; with the host
    // flag the figures the injury manager draws from. False at the first failed read or
    // write.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The name, whatever the format.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "injury"; }

    // One entry of the language file's injury list; an id that names no injury is read
    // and dropped. False when the entry cannot be read.
    static bool read_language_entry(DATABASE &database, DATA_STREAM &stream);
    // The exact inverse of the reader, for the world builder's language file.
    bool write_language_entry(DATA_STREAM &stream) const;

    // The physio's sentence on the injury with the estimate of when the player is fit.
    void get_treatment_text(const PERSON *person, RAW_STRING &output, int32_t days_left) const;

    RAW_STRING name;
    uint8_t name_grammar_code = 0;
    // Used lower-cased inside sentences.
    RAW_STRING description;
    uint8_t description_grammar_code = 0;
    int8_t type = 0;
    // The host's figures. The lowest draw bounded by the rarity wins the choice of a kind,
    // so a small rarity makes the kind common.
    uint8_t rarity = 0;
    int16_t base_days = 0;
    int16_t extra_days = 0;
    // Per cent of the days out after which the player trains lightly.
    int8_t light_training_percent = 0;
    uint8_t can_recur = 0;
    // 0 fits every occasion.
    uint8_t occasion = 0;
};

// The translated name of a body-part type; "Injury" for a type outside the table.
void get_injury_type_text(int32_t type, RAW_STRING &output);

// The line telling how long a player is out. Short, only the duration; full, the kind
// and, by the cause, where he was hurt. Empty without an injury, and for a cause or
// rehabilitation kind the line has no words for.
void get_injury_absence_text(RAW_STRING &output, const INJURY *injury, bool full, uint8_t cause,
                             const QV_SHORT_DATE *injury_date, int32_t days_left, const TEAM_BASE *first_team,
                             const TEAM_BASE *second_team, int32_t first_goals, int32_t second_goals);
