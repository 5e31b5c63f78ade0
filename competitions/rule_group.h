// The unit the football world is governed in: one association, or the competitions of a
// continent or of the world. A group's rules are entry points found by registry key (its
// code in lower case and a suffix); a replacement library named by the code may stand in
// for the built-in ones.
#pragma once

#include "foundation/array.h"
#include "foundation/data_stream.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "platform/dynlib.h"

#include <cstdint>

class ACTUAL_COMP;
class CONTINENT;
class FOLDER;
class CONTINENTAL_CUP_SEEDING;
class DISCIPLINE_RULES;
class DIVISION_MIN_COUNTS;
class FIXTURE_RULES;
class NATION;
class RULE_GROUP;
class RULE_GROUP_SETTINGS;
class TRANSFER_RULES;
struct SQUAD_SELECTION_TEAM;

// The kinds of group.
namespace rule_group_kinds {
constexpr uint8_t world_cup = 0;
constexpr uint8_t international = 1;
constexpr uint8_t worldwide_club = 2;
constexpr uint8_t asia = 3;
constexpr uint8_t north_america = 4;
constexpr uint8_t europe = 5;
constexpr uint8_t africa = 6;
constexpr uint8_t oceania = 7;
constexpr uint8_t south_america = 8;
constexpr uint8_t nation = 9;
} // namespace rule_group_kinds

// The signatures of the entry points, by suffix.
namespace rule_entry_points {
using GET_SETTINGS = RULE_GROUP_SETTINGS *(*)();
using SETUP_TRANSFER_RULES = TRANSFER_RULES *(*)();
using SETUP_CONTINENTAL_CUP_SEEDING = CONTINENTAL_CUP_SEEDING *(*)();
using SETUP_COMPS = void (*)(RULE_GROUP *group, uint8_t depth);
using SETUP_DISCIPLINE_RULES = void (*)(uint8_t index, DISCIPLINE_RULES *rules);
using SETUP_FIXTURE_RULES = void (*)(uint8_t index, FIXTURE_RULES *rules);
using GET_MINIMUM_DIVISION_TEAMS = void (*)(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts);
using UPDATE_SETTINGS = void (*)(RULE_GROUP_SETTINGS *settings, uint16_t season_year);
using GET_SQUAD_SELECTION_TEAMS = void (*)(uint8_t set_index, uint8_t date_position,
                                           ARRAY<SQUAD_SELECTION_TEAM, int16_t> *list);

constexpr const char *get_settings = "_get_settings";
constexpr const char *setup_transfer_rules = "_setup_transfer_rules";
constexpr const char *setup_continental_cup_seeding = "_setup_continental_cup_seeding";
constexpr const char *setup_comps = "_setup_comps";
constexpr const char *setup_discipline_rules = "_setup_discipline_rules";
constexpr const char *setup_fixture_rules = "_setup_fixture_rules";
constexpr const char *get_minimum_division_teams = "_get_minimum_division_teams";
constexpr const char *update_settings = "_update_settings";
constexpr const char *get_squad_selection_teams = "_get_squad_selection_teams";
} // namespace rule_entry_points

// A competition whose season start waits for its start day.
class COMP_TO_SETUP : public DATA_STREAM_CLIENT
{
public:
    COMP_TO_SETUP() = default;
    COMP_TO_SETUP(ACTUAL_COMP *comp, uint8_t start_argument) : comp(comp), start_argument(start_argument) {}

    // The competition reference, then the start argument.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    ACTUAL_COMP *comp = nullptr;
    // 1 at a new game, 0 at a season roll.
    uint8_t start_argument = 0;
};

class RULE_GROUP
{
public:
    RULE_GROUP() = default;
    RULE_GROUP(uint8_t kind, NATION *nation, CONTINENT *continent);
    // Unbinds itself from its nation or continent, so neither keeps a dangling group.
    ~RULE_GROUP();
    RULE_GROUP(const RULE_GROUP &) = delete;
    RULE_GROUP &operator=(const RULE_GROUP &) = delete;

    // Forms the code, opens the library, takes the settings and the transfer rules (set
    // up for 2002) and the seeding, and records the group in its nation or continent.
    // False when the library, the settings or the transfer rules cannot be had; what was
    // taken before stays.
    bool bind_entry_points();
    // The entry point under the lower-case code and the suffix, or none.
    DYNLIB::FUNCTION find_entry_point(const char *suffix) const;
    // False when the group has no such entry point.
    bool get_minimum_division_teams(uint8_t deepest_level, DIVISION_MIN_COUNTS *counts) const;
    // The teams named for the set's deadline date at the position; false when the group
    // has no such entry point.
    bool get_squad_selection_teams(uint8_t set_index, uint8_t date_position,
                                   ARRAY<SQUAD_SELECTION_TEAM, int16_t> *list) const;
    // One set per slot the settings ask for, each filled by the entry point (a warning
    // and the defaults when there is none).
    void create_discipline_rules();
    void create_fixture_rules();
    // At a season roll the entry point fills the existing sets again in place, so that
    // whatever names a set by its index or registration keeps it.
    void refill_fixture_rules();

    // Builds the competitions through the entry point (an active group only) and takes
    // them, each handed to the collector when one is given. False when an active group has
    // no such entry point.
    bool setup_comps(ARRAY<ACTUAL_COMP *, int32_t> *collector);
    // The first-season year from the season dates and the game's start, and season 2002.
    void init_first_season(const QV_SHORT_DATE &start);
    // Switches off the competitions below the depth and starts or queues the others.
    bool start_new_game(const QV_SHORT_DATE &start);
    // The group's share of every clock event.
    void process_tick();
    // The group's record of the rule-group file; each competition's own file goes into the
    // folder between the queued starts and the seeding. The code is read and discarded, and
    // below version 3 of the manager's file an old extra byte too.
    bool save(DATA_STREAM &stream, const FOLDER &folder) const;
    bool load(DATA_STREAM &stream, const FOLDER &folder, uint16_t manager_version);
    // The game's current season year: the year of the group that last built or stepped
    // its competitions.
    static uint16_t season_year();
    static void set_current_season_year(uint16_t year);

    bool is_club_international_group() const;
    bool is_season_across_years() const;
    const QV_SHORT_DATE &get_season_start() const { return season_start; }
    const QV_SHORT_DATE &get_season_end() const { return season_end; }
    void set_season_start(const QV_SHORT_DATE &date) { season_start = date; }
    void set_season_end(const QV_SHORT_DATE &date) { season_end = date; }
    const QV_SHORT_DATE &get_previous_season_end() const { return previous_season_end; }
    void set_previous_season_end(const QV_SHORT_DATE &date) { previous_season_end = date; }
    // The season start lies before the date.
    bool has_season_started_before(const QV_SHORT_DATE &date) const;
    // A year of the World Cup finals, or of the European Championship finals for the
    // European groups; with the entry check, only when the nation's first team takes part.
    bool is_international_finals_year(bool check_entry) const;
    // The active flag changes only while the group has no competitions; a nation's
    // modelled flag follows, and its continent becomes modelled too.
    void set_active(bool flag);

    uint8_t get_kind() const { return kind; }
    NATION *get_nation() const { return nation; }
    CONTINENT *get_continent() const { return continent; }
    const RAW_STRING &get_code() const { return code; }
    // None until bound, and for a group whose bind found no settings.
    RULE_GROUP_SETTINGS *get_settings() const { return settings; }
    // The seeding its settings hold, or none.
    CONTINENTAL_CUP_SEEDING *get_continental_seeding() const;
    ARRAY<ACTUAL_COMP *, int8_t> &get_comps() { return comps; }
    // The first of the group's competitions of that type code, or none.
    ACTUAL_COMP *find_comp_by_type(uint8_t type_code) const;
    DEL_ARRAY<COMP_TO_SETUP *, int16_t> &get_queued_starts() { return queued_starts; }
    uint16_t get_season_year() const { return own_season_year; }
    void set_season_year(uint16_t year) { own_season_year = year; }
    bool is_foreground() const { return foreground != 0; }
    void set_foreground(bool value) { foreground = value ? 1 : 0; }
    uint8_t get_fixture_group() const { return fixture_group; }
    void set_fixture_group(uint8_t value) { fixture_group = value; }
    uint8_t get_index() const { return index; }
    void set_index(uint8_t value) { index = value; }
    uint8_t get_file_flag() const { return file_flag; }
    bool is_unplayable() const { return unplayable != 0; }
    void set_unplayable(bool value) { unplayable = value ? 1 : 0; }

    // Set when the group's competitions are played in this game.
    uint8_t active = 0;

private:
    // The running competitions the group drives; the competition table owns them.
    ARRAY<ACTUAL_COMP *, int8_t> comps;
    NATION *nation = nullptr;
    CONTINENT *continent = nullptr;
    uint8_t foreground = 1;
    DYNLIB library;
    RAW_STRING code;
    RULE_GROUP_SETTINGS *settings = nullptr;
    uint8_t fixture_group = 255;
    uint8_t kind = 0;
    DEL_ARRAY<COMP_TO_SETUP *, int16_t> queued_starts;
    uint16_t own_season_year = 2002;
    uint8_t index = 0;
    // Carried unchanged through the group file.
    uint8_t file_flag = 1;
    QV_SHORT_DATE season_start;
    QV_SHORT_DATE season_end;
    QV_SHORT_DATE previous_season_end;
    uint8_t unplayable = 0;

    bool roll_season(const QV_SHORT_DATE &today);
    // A parent's children take the group, the parent and its level, and go to the collector.
    void link_children(ACTUAL_COMP *comp, ARRAY<ACTUAL_COMP *, int32_t> *collector);
    // The reserve and youth leagues, built after the group's own competitions start.
    void setup_reserves();
    void run_queued_starts(const QV_SHORT_DATE &today);
    bool is_roll_due(const QV_SHORT_DATE &today) const;
    void queue_start(ACTUAL_COMP *comp, uint8_t start_argument);
    void advance_season_year(const QV_SHORT_DATE &today, int16_t start_day_of_year);
    void restore_rolled_settings();
};

// "World Cup", "International" or "Worldwide Club"; a continent's name; a nation's name,
// or "Friendly" without one.
void get_rule_group_name(uint8_t kind, const NATION *nation, const CONTINENT *continent, RAW_STRING &output);
// "2002/03" for a season across two calendar years, else "2002".
void format_season_years(uint16_t year, bool across_years, RAW_STRING &output);
// The new-game screen's order of groups: groups without a nation first, then by their
// nations' names.
int32_t compare_rule_groups_by_nation(const RULE_GROUP *a, const RULE_GROUP *b);
