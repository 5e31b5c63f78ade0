// A human manager's delegation choices for the sides of the club or nation he runs: who
// trains and arranges friendlies, and for each of the first three sides who picks it and
// who handles its renewals.
#pragma once

#include <cstdint>

class DATA_STREAM;
class DATABASE;

class STAFF_OPTIONS
{
public:
    struct TEAM_ENTRY
    {
        uint8_t renewals_by_assistant = 0;
        uint8_t coach_takes_friendlies = 0;
        // Person table index; -1 none.
        int32_t staff = -1;
        uint8_t human_controls = 0;
        uint8_t use_current_tactics = 0;
    };
    static constexpr int32_t team_count = 3;

    // The choices of a new manager: he picks the first team, the others go to staff,
    // and the third side's renewals to his assistant.
    STAFF_OPTIONS();
    void set_defaults();

    // Two flag bytes, then per side four bytes and the staff member as a person reference
    // in its index-only form. The database's reader turns a message's index into this
    // machine's person, so only a message goes through it; a file keeps the index, which
    // means nothing before the person table has loaded.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);
    bool write_message(DATA_STREAM &stream, const DATABASE &database) const;
    bool read_message(DATA_STREAM &stream, DATABASE &database);

    uint8_t assistant_handles_training = 0;
    uint8_t assistant_arranges_friendlies = 0;
    TEAM_ENTRY team[team_count];

private:
    bool write_entry_flags(DATA_STREAM &stream, const TEAM_ENTRY &entry) const;
    bool read_entry_flags(DATA_STREAM &stream, TEAM_ENTRY &entry);
};
