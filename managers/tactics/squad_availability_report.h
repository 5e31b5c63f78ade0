// Who cannot play for a team and why, whether the team sheet is complete and whether it
// keeps the competition's squad rules. The team selection fills it, either for a
// manager's current selection (the confirmation before a match) or for a whole squad (a
// fixture's team news); it travels from the game side to the screens in its stream form,
// and the screens word it through the confirmation message and the team-news lines.
#pragma once

#include "competitions/squad_selection_rules.h"
#include "foundation/array.h"
#include "foundation/del_array.h"

#include <cstdint>

class DATA_STREAM;
class INJURY;
class NATION;
class PERSON;
class RAW_STRING;

class SQUAD_AVAILABILITY_REPORT
{
public:
    // Every list is counted in a byte in the stream form: one that is full takes no more.
    using PERSON_LIST = STEP_ARRAY<PERSON *, uint8_t, 4>;
    using NATION_LIST = STEP_ARRAY<NATION *, uint8_t, 4>;
    using INJURY_LIST = STEP_ARRAY<INJURY *, uint8_t, 4>;
    using TEXT_LIST = DEL_STEP_ARRAY<RAW_STRING *, int16_t, 4>;

    SQUAD_AVAILABILITY_REPORT() { reset(); }
    ~SQUAD_AVAILABILITY_REPORT();
    SQUAD_AVAILABILITY_REPORT(const SQUAD_AVAILABILITY_REPORT &) = delete;
    SQUAD_AVAILABILITY_REPORT &operator=(const SQUAD_AVAILABILITY_REPORT &) = delete;

    void reset();
    // Counts, reserved value, captain slot, bench size and missing numbers, the default
    // captain, the thirteen person lists, the nations, the two injury lists, and the rules
    // with their totals behind a flag byte. A read starts with a reset; a nation or injury
    // index that names no record is passed over, anything else that fails ends it false.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    // The confirmation text; false when the selection may not go ahead. The caller passes
    // the output empty.
    bool get_selection_message(RAW_STRING &output) const;
    // Emptied first.
    void get_team_news(TEXT_LIST &lines) const;
    // "A", "A and B", "A, B, and C".
    static void join_player_names(const PERSON_LIST &list, RAW_STRING &output);

    // The reason list of an availability reason code 1-10; none outside them.
    PERSON_LIST *get_reason_list(uint8_t reason);
    // The owned copy replaces any held; none deletes it.
    void set_rules(const SQUAD_SELECTION_RULES *rules);

    uint8_t first_eleven_count = 0;
    uint8_t bench_count = 0;
    uint8_t beyond_squad_count = 0;
    int32_t captain_slot = -1;
    PERSON *default_captain = nullptr;
    int64_t reserved_value = 0;
    uint8_t bench_size = 0;
    uint8_t missing_numbers = 0;
    SQUAD_SELECTION_PLAYER_VALUES rule_totals;
    SQUAD_SELECTION_RULES *rules_copy = nullptr;

    PERSON_LIST duty_players;
    PERSON_LIST loaned_out;
    PERSON_LIST ineligible;
    PERSON_LIST banned;
    PERSON_LIST injured;
    PERSON_LIST no_work_permit;
    PERSON_LIST takers_not_in_eleven;
    PERSON_LIST played_today;
    PERSON_LIST in_opposition_squad;
    PERSON_LIST cup_tied;
    PERSON_LIST absent_without_permission;
    NATION_LIST duty_nations;
    INJURY_LIST injured_injuries;
    PERSON_LIST doubtful;
    INJURY_LIST doubtful_injuries;
    PERSON_LIST debutants;
};
