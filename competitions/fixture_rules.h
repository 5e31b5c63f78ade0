// One numbered player-registration rule set of a rule group; competitions and cup rounds
// name a set by its index. It carries the squad rules its matches are played under.
#pragma once

#include "foundation/del_array.h"

#include <cstdint>

class ACTUAL_COMP;
class PLAYER;
class QV_SHORT_DATE;
class RULE_GROUP;
class SQUAD_SELECTION_RULES;
class TEAM_BASE;

// A date by which the clubs named for it register their squads, and what then happens.
class SQUAD_SELECTION_DEADLINE_DATE
{
public:
    // Flags: clear the registration first; keep totals; release the unregistered; release
    // them into the league body's draft team; totals only; the date's rules take over.
    static constexpr uint8_t clear_first = 0x01;
    static constexpr uint8_t keep_totals = 0x02;
    static constexpr uint8_t release_rest = 0x04;
    static constexpr uint8_t release_to_draft = 0x08;
    static constexpr uint8_t totals_only = 0x10;
    static constexpr uint8_t rules_take_over = 0x20;

    SQUAD_SELECTION_DEADLINE_DATE() = default;
    ~SQUAD_SELECTION_DEADLINE_DATE();
    SQUAD_SELECTION_DEADLINE_DATE(const SQUAD_SELECTION_DEADLINE_DATE &) = delete;
    SQUAD_SELECTION_DEADLINE_DATE &operator=(const SQUAD_SELECTION_DEADLINE_DATE &) = delete;

    uint8_t places = 0;
    // Days from the registration reference calendar start; 365 and more is the next year.
    int16_t day_offset = 0;
    int8_t changes = 0;
    uint8_t flags = 0;
    // Owned; none when the date brings no rules.
    SQUAD_SELECTION_RULES *rule_list = nullptr;
};

// An entry of a rule group's squad-selection list for a deadline date.
struct SQUAD_SELECTION_TEAM
{
    TEAM_BASE *team = nullptr;
    ACTUAL_COMP *comp = nullptr;
    // 0: the team does not register at this date.
    uint8_t selection_code = 0;
};

struct REGISTRATION_DATE_RANGE
{
    uint8_t value = 0;
    int16_t start_offset = 0;
    int16_t end_offset = 0;
};

class FIXTURE_RULES
{
public:
    // Match eligibility flags: trial players stay out of competitive matches; a B team
    // fields nobody over 24.
    static constexpr uint8_t no_trial_players = 0x01;
    static constexpr uint8_t b_team_age_limit = 0x02;

    // Registration option: appearances under the registration are counted (cup-tying).
    static constexpr uint8_t counts_appearances = 0x01;

    explicit FIXTURE_RULES(uint8_t index) : index(index) {}
    // Empties the set's registry slot.
    virtual ~FIXTURE_RULES();
    FIXTURE_RULES(const FIXTURE_RULES &) = delete;
    FIXTURE_RULES &operator=(const FIXTURE_RULES &) = delete;

    // The program-wide registry of the sets that register squads, by registration index.
    // Indices are handed out 0, 1, 2 ... as sets receive their first deadline date, so the
    // groups must build their sets in the same order at every new game and load.
    static FIXTURE_RULES *get_registration(int32_t registration_index);
    static void clear_registry();
    // Day offsets count from the calendar start of this year; the groups use 2000.
    static void set_registration_reference_year(uint16_t year);
    static uint16_t get_registration_reference_year();

    // Weekday 1-7 moves the date to the nearest such day, 0 leaves it; month 0-11. The
    // first date gives the set its registration index.
    bool add_deadline_date(uint8_t places, int8_t changes, int32_t weekday, int32_t day, int32_t month,
                           uint16_t year, uint8_t flags, SQUAD_SELECTION_RULES *rules);
    void add_registration_range(uint8_t value, int32_t start_weekday, int32_t start_day, int32_t start_month,
                                uint16_t start_year, int32_t end_weekday, int32_t end_day, int32_t end_month,
                                uint16_t end_year);
    int32_t get_deadline_date_count() const { return deadline_dates.get_count(); }
    SQUAD_SELECTION_DEADLINE_DATE *get_deadline_date(int32_t i) const { return deadline_dates.get(i); }
    int32_t get_registration_range_count() const { return ranges.get_count(); }
    const REGISTRATION_DATE_RANGE &get_registration_range(int32_t i) const { return *ranges.get_element_address(i); }
    // A set filled again at a season roll keeps its index, slot, calendar days and the
    // rules in force; its dates and ranges go so that the entry point can give them anew.
    void clear_for_refill();

    // Run once the rule group's entry point has filled the set, at a new game and a load:
    // the rules of the date last passed take over, and the clubs get their totals.
    void apply_current_deadline_date();
    // A day of the registration calendar, by its offset: each date of that day is applied.
    void process_deadline_day(int32_t day_offset, RULE_GROUP *group);
    void apply_deadline_date(int32_t position, const SQUAD_SELECTION_DEADLINE_DATE &date, RULE_GROUP *group);

    uint8_t get_index() const { return index; }
    bool uses_squad_numbers() const { return squad_numbers != 0; }
    void set_uses_squad_numbers(bool value) { squad_numbers = value ? 1 : 0; }
    // 1: appearances of registered players are counted (cup-tying).
    uint8_t get_registration_options() const { return registration_options; }
    void set_registration_options(uint8_t value) { registration_options = value; }
    // The program-wide index of the set's registration; 255 none.
    uint8_t get_registration_index() const { return registration_index; }
    void set_registration_index(uint8_t value) { registration_index = value; }
    bool keeps_totals() const { return totals != 0; }
    void set_keeps_totals(bool value) { totals = value ? 1 : 0; }
    // Match eligibility flags 1 and 2.
    uint8_t get_flags() const { return flags; }
    void set_flags(uint8_t value) { flags = value; }
    // The squad rules, none until a set is given; the set takes the list over and deletes
    // the one it held.
    SQUAD_SELECTION_RULES *get_rule_list() const { return rule_list; }
    void set_rule_list(SQUAD_SELECTION_RULES *rules);

    // Whether the player may play for the team in a match of the competition (none for a
    // match outside one) under this set.
    bool is_player_eligible(const PLAYER *player, const TEAM_BASE *team, const ACTUAL_COMP *comp) const;

private:
    // The date's rule list becomes the set's; a date without one takes the set's away.
    void take_rules_of(const SQUAD_SELECTION_DEADLINE_DATE &date);
    // Registered (or provisionally registered) with the team's club under the set's index.
    bool is_registered(const PLAYER *player, const TEAM_BASE *team) const;

    uint8_t index;
    uint8_t squad_numbers = 0;
    uint8_t registration_options = 0;
    uint8_t registration_index = 255;
    SQUAD_SELECTION_RULES *rule_list = nullptr;
    uint8_t totals = 0;
    uint8_t flags = 0;
    DEL_STEP_ARRAY<SQUAD_SELECTION_DEADLINE_DATE *, int8_t, 4> deadline_dates;
    STEP_ARRAY<REGISTRATION_DATE_RANGE, int8_t, 4> ranges;
};
