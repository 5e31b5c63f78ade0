// A person of the football world, the record every kind of person is made from. Each
// object holds exactly one PERSON part, reached from any of its other parts.
#pragma once

#include "database/database_record.h"
#include "foundation/text_template.h"

#include <cstdint>

class ACTUAL_NON_PLAYER;
class ACTUAL_PERSON;
class ACTUAL_PLAYER;
class CLIENT_PERSON;
class HUMAN_NON_PLAYER;
class NATION;
class NON_PLAYER;
class OFFICIAL;
class PERSON_NAME;
class PLAYER;
class RETIRED_PERSON;
class TEAM_BASE;
class VIRTUAL_PLAYER;

// The person kinds' record type codes.
namespace person_kinds {
constexpr int8_t actual_non_player = 1;
constexpr int8_t actual_player = 2;
constexpr int8_t actual_player_and_non_player = 3;
constexpr int8_t official = 4;
constexpr int8_t retired_person = 5;
constexpr int8_t virtual_non_player = 6;
constexpr int8_t virtual_player = 7;
constexpr int8_t youth_player = 8;
constexpr int8_t human_non_player = 9;
} // namespace person_kinds

class PERSON : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    ~PERSON() override = default;

    // The flag byte and the common part, whatever the whole flag says; then the person is
    // filed into the person table at index.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    // The flag byte and the common part; no type code.
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "person"; }

    // The person's names, or none; a person that keeps a name only as text puts it into
    // the scratch record.
    virtual PERSON_NAME *get_first_name(PERSON_NAME *scratch) const { return nullptr; }
    virtual PERSON_NAME *get_second_name(PERSON_NAME *scratch) const { return nullptr; }
    virtual PERSON_NAME *get_common_name(PERSON_NAME *scratch) const { return nullptr; }
    // True only for the person of a human manager.
    virtual bool is_human() const { return false; }
    virtual NATION *get_nationality() const { return nullptr; }
    // The club side he belongs to, or none.
    virtual TEAM_BASE *get_club_team() const { return nullptr; }
    // Forgets every club and team that has left its table, as a new game drops clubs.
    virtual void drop_removed_references() {}

    uint8_t get_flags() const { return flags; }
    void set_flags(uint8_t value) { flags = value; }

    // Checked casts: null for a null person and for a person of another kind.
    static ACTUAL_PERSON *as_actual_person(PERSON *person);
    static ACTUAL_PLAYER *as_actual_player(PERSON *person);
    static ACTUAL_NON_PLAYER *as_actual_non_player(PERSON *person);
    static PLAYER *as_player(PERSON *person);
    static NON_PLAYER *as_non_player(PERSON *person);
    static HUMAN_NON_PLAYER *as_human_non_player(PERSON *person);
    static VIRTUAL_PLAYER *as_virtual_player(PERSON *person);
    static OFFICIAL *as_official(PERSON *person);
    static RETIRED_PERSON *as_retired_person(PERSON *person);
    static CLIENT_PERSON *as_client_person(PERSON *person);
    static PERSON *as_person(PERSON *person) { return person; }

protected:
    PERSON() = default;

private:
    uint8_t flags = 0;
};

// A new, empty person of the kind that code 1-9 names; null for any other code.
PERSON *create_person(int8_t code);
