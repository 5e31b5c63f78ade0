// Squad numbers and the dates by which clubs register their squads.
#pragma once

#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class ACTUAL_COMP;
class CLUB;
class FOLDER;
class MATCH_STATS;
class PLAYER;
class RESULT;
class SQUAD_SELECTION_RULES;
class TEAM_BASE;

// A day on which a rule group's registration set has a deadline date or the start or end
// of a registration range.
struct REGISTRATION_CALENDAR_ENTRY
{
    // The group's position in the rule-group manager's list and the set's in the group.
    uint8_t group_index = 0;
    uint8_t set_index = 0;
    // From the calendar start of the registration reference year; 365 and more is a day
    // of the year after.
    int16_t day_offset = 0;
    // 0 until the entry first fires.
    uint16_t year_processed = 0;
};

// The day a competition's clubs are given their squad numbers.
struct SQUAD_NUMBERS_DATE
{
    ACTUAL_COMP *comp = nullptr;
    QV_SHORT_DATE date;
};

class SQUAD_MANAGER
{
public:
    // The raw squad number of a player without one.
    static constexpr int8_t no_number = -1;

    SQUAD_MANAGER() = default;
    SQUAD_MANAGER(const SQUAD_MANAGER &) = delete;
    SQUAD_MANAGER &operator=(const SQUAD_MANAGER &) = delete;

    // Called by the rule-group manager once every rule group's sets exist at a new game:
    // the calendar, and the first numbers of the first teams whose competitions use them.
    void setup();
    // The noon step: the registration days that have come, then today's numbers dates.
    void daily_step();
    // After a played fixture: appearances under a registration that counts them.
    void count_registered_appearances(RESULT &result);
    void count_registered_appearances(const RESULT &result, const MATCH_STATS &stats);

    // "squad_man" ".dat": the calendar, the two calendar starts and the numbers dates.
    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;

    // The calendar from every rule group's sets, sorted by day offset.
    void rebuild_registration_calendar();
    void process_registration_calendar();
    int32_t get_calendar_count() const { return calendar.get_count(); }
    const REGISTRATION_CALENDAR_ENTRY &get_calendar_entry(int32_t i) const
    {
        return *calendar.get_element_address(i);
    }
    // Kept in date order; the entry goes before any of the same date.
    void add_squad_numbers_date(ACTUAL_COMP *comp, const QV_SHORT_DATE &date);
    int32_t get_numbers_date_count() const { return numbers_dates.get_count(); }
    const SQUAD_NUMBERS_DATE *get_numbers_date(int32_t i) const { return numbers_dates.get(i); }
    void issue_squad_numbers(ACTUAL_COMP *comp);

    // Numbers for the club of the team: existing ones kept (keep 1) or cleared, then the
    // team's best twenty by place and position, then the rest of the club. Provisional
    // numbers with provisional 1. A selection limit of 0 or more lets that many of the
    // human manager's selection have a number from 12 to 99 (99 shared when none is free).
    void assign_squad_numbers(TEAM_BASE *team, uint8_t keep, uint8_t provisional, int8_t selection_limit);
    void confirm_squad_numbers(TEAM_BASE *team);
    void make_squad_numbers_provisional(TEAM_BASE *team);

    // The club registers its best players up to the places (at most 50), dropping at most
    // the changes of those registered; provisional 1 makes the links a human's choice.
    void register_squad(CLUB *club, uint8_t places, int8_t changes, int8_t registration_index, uint8_t provisional,
                        const SQUAD_SELECTION_RULES *rules);
    // A human's answer is final: the club's marks for the registration become real, an
    // addition registered and a drop gone. The stage code names the registration's stage.
    void complete_registration(CLUB *club, uint8_t stage_code, int8_t registration_index);
    // With flag 4 or 8, the club lets its unregistered players go (with 8 into its league
    // body's draft team) and the registered lose their links.
    void release_unregistered_players(CLUB *club, uint8_t flags, int8_t registration_index);
    // A player who has played under a registration of the new club's for his old club is
    // barred from it at the new one.
    void check_cup_tied(PLAYER *player, CLUB *new_club, const CLUB *old_club);

private:
    STEP_ARRAY<REGISTRATION_CALENDAR_ENTRY, int16_t, 16> calendar;
    DEL_STEP_ARRAY<SQUAD_NUMBERS_DATE *, int16_t, 20> numbers_dates;
    QV_SHORT_DATE last_year_start;
    QV_SHORT_DATE this_year_start;
};
