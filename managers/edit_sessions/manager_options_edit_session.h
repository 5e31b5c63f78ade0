// Type 23: what a human manager lets his assistant and staff do for him, for his club or
// for the national side he runs, edited on the manager options form. The form keeps the
// options as they were and as edited; committing gives the edited ones to the manager.
#pragma once

#include "database/persons/staff_options.h"
#include "foundation/array.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/simple_form_state.h"

#include <cstdint>

class DATA_STREAM;
class DATABASE;
class HUMAN_NON_PLAYER;
class PERSON;
class TEAM_BASE;

class MANAGER_OPTIONS_STATE : public SIMPLE_FORM_STATE
{
public:
    // The options' stream form, the staff members by index.
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;
    bool compare(const SIMPLE_FORM_STATE &other) const override;
    void copy(const SIMPLE_FORM_STATE &other) override;

    STAFF_OPTIONS options;
};

// The people the form offers for the sides of the club: the manager himself, the club's
// sides, the assistant manager and then every other staff member of every side.
struct MANAGER_OPTIONS_STAFF
{
    PERSON *manager = nullptr;
    STEP_ARRAY<TEAM_BASE *, int8_t, 4> teams;
    PERSON *assistant = nullptr;
    STEP_ARRAY<PERSON *, int16_t, 8> people;

    void fill(HUMAN_NON_PLAYER *human, const TEAM_BASE *team);
    void clear();
    // Counts of one byte: a list longer than that is cut short.
    bool write(DATA_STREAM &stream, const DATABASE &database) const;
    bool read(DATA_STREAM &stream, DATABASE &database);
};

class MANAGER_OPTIONS_EDIT_SESSION : public EDIT_SESSION
{
public:
    // Re-made from a saved game: default options, no staff.
    MANAGER_OPTIONS_EDIT_SESSION() = default;
    // Staff assignments of people who no longer work for the team's club are cleared in
    // the human's own options first: they show as unassigned, whatever the form does.
    MANAGER_OPTIONS_EDIT_SESSION(HUMAN_NON_PLAYER *human, TEAM_BASE *team);

    // Null when the human may change the options for the team; else the text the screen
    // shows, and no session is made.
    static const char *get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team);

    // The staff member for the side's entry (0-2); none clears it. False, nothing
    // changed, for an entry outside 0-2 or a person who is no staff member of the club.
    bool set_staff(int32_t entry, const PERSON *staff);
    bool has_changed() const { return !current.compare(initial); }

    uint16_t get_type() const override { return edit_session_types::manager_options; }
    // Both ways alike: the edited options become the owner's national options for a
    // national side, else his club options; nothing for a side he does not run. A staff
    // member who is no longer the club's reads as unassigned.
    bool apply(bool for_real) override;
    int32_t get_key1() const override;
    int32_t get_key2() const override { return -1; }
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    TEAM_BASE *team = nullptr;
    MANAGER_OPTIONS_STATE current;
    MANAGER_OPTIONS_STATE initial;
    MANAGER_OPTIONS_STAFF staff;
};
