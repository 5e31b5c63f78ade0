// The national squads: who is called up for each international and finals tournament,
// the nations' pools of candidates, the clubs' count of players away, the under-21
// friendly before a full international, caps and the release of a squad after its last
// fixture. The world ranking of national sides lives here too.
#pragma once

#include "foundation/array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class ACTUAL_COMP;
class COMP;
class DATA_STREAM;
class DATABASE_TABLE;
class FIFA_RANKINGS;
class FOLDER;
class FIXTURE;
class MATCH_STATS;
class NATION;
class NATIONAL_TEAM;
class PERSON;
class PLAYER;
class RESULT;
class TEAM_BASE;
class WORK_METER;

// An international of two national sides, kept and saved as it was given.
struct NATIONAL_FIXTURE
{
    uint16_t value = 0;
    TEAM_BASE *home = nullptr;
    TEAM_BASE *away = nullptr;
};

// The day the squads for a finals tournament are named.
struct INTERNATIONAL_FINALS_SQUAD_SELECTION_DATE
{
    ACTUAL_COMP *comp = nullptr;
    QV_SHORT_DATE date;
};

class NATIONAL_TEAMS
{
public:
    static constexpr int32_t friendly_comp_id = 114554;
    static constexpr int16_t file_version = 1;
    // The call-up dates are indexed by a signed byte.
    static constexpr int32_t callup_date_limit = 127;
    static constexpr int32_t goalkeeper_pool_size = 5;
    static constexpr int32_t outfield_pool_size = 15;
    // The lowest reputation of a pool that is not yet full.
    static constexpr int16_t open_pool_figure = 10000;
    static constexpr int32_t candidate_limit = 100;
    // Squads for a tournament are named this many days before it starts.
    static constexpr int16_t finals_selection_lead = 14;
    // The selection options of the team selection.
    static constexpr uint32_t senior_options = 2068;
    static constexpr uint32_t under_21_options = 1050900;
    static constexpr uint32_t friendly_option = 256;
    static constexpr uint32_t open_squad_option = 2048;
    static constexpr int32_t senior_kind = 0;
    static constexpr int32_t under_21_kind = 10;

    NATIONAL_TEAMS();
    ~NATIONAL_TEAMS();
    NATIONAL_TEAMS(const NATIONAL_TEAMS &) = delete;
    NATIONAL_TEAMS &operator=(const NATIONAL_TEAMS &) = delete;

    // A new game: the pools, every side's squad state and a first squad for the senior
    // and under-21 sides, the friendly competition and the world ranking.
    void setup();
    void daily_step();
    void process_match(RESULT &result);
    // Caps, goals, ties to a nation and the release of squads after their last fixture.
    void process_match(const RESULT &result, const MATCH_STATS &stats);

    // A human manager is asked through news unless forced; otherwise the computer picks.
    void select_squad(NATIONAL_TEAM *side, const FIXTURE *fixture, ACTUAL_COMP *tournament, bool forced);
    void add_finals_selection_date(ACTUAL_COMP *tournament, const QV_SHORT_DATE &start);
    // The under-21 friendly of the two nations on the day before a full international;
    // nations without under-21 sides get none.
    void add_under21_fixture(const FIXTURE &international);
    void squad_confirmed(NATIONAL_TEAM *side, ACTUAL_COMP *tournament, const FIXTURE *fixture);
    void drop_from_national_squad(PERSON *player);
    // An injured player: the squads that hold him are told. They pick no
    // replacement, so nothing changes.
    void process_player_injury(PERSON *player) {}
    void forget_comp(const COMP *comp);

    void build_nation_pools();
    static bool is_good_enough_for_pool(const PLAYER &player, const NATION &nation);
    // Offers the player to the pool of that age and position class.
    static void add_to_pool(NATION &nation, int32_t age_class, int32_t position_class, PERSON *player);
    static int32_t get_pool_size(int32_t position_class);
    static int32_t get_position_class(const PLAYER &player);

    void reschedule_clubs_for_callups();
    void select_for_coming_fixtures();
    void select_for_tournaments();
    void select_for_fixture(const FIXTURE &fixture, bool final);
    void notify_clubs_of_callups(NATIONAL_TEAM &side, const FIXTURE &fixture);
    // The clubs' humans hear which of their players the fixtures' squads called up.
    void report_call_ups(const ARRAY<FIXTURE *, int16_t> &fixtures);
    // Every real player of the side loses his first national-squad link.
    static void release_squad(NATIONAL_TEAM &side);
    // False, with a warning, when the list is full; a date already held is kept once.
    bool record_callup_date(const QV_SHORT_DATE &date);
    // The position codes of the squad places for a squad of 26 or 22; none otherwise.
    static const uint16_t *get_squad_positions(int32_t squad_size, int32_t &count);

    ARRAY<NATIONAL_FIXTURE, int32_t> &get_national_fixtures() { return national_fixtures; }
    ARRAY<INTERNATIONAL_FINALS_SQUAD_SELECTION_DATE, int16_t> &get_selection_dates() { return selection_dates; }
    ARRAY<QV_SHORT_DATE, int8_t> &get_callup_dates() { return callup_dates; }
    ACTUAL_COMP *get_friendly_comp() const { return friendly_comp; }
    FIFA_RANKINGS *get_rankings() const { return rankings; }
    // What measures the daily step and the matches' processing (call-ups, squads, caps and
    // the ranking); none, the default, measures nothing.
    void set_work_meter(WORK_METER *value) { meter = value; }

    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
    // The body of "national_teams" after its header; the world ranking is not part of it.
    bool read_body(DATA_STREAM &stream, int32_t length);
    bool write_body(DATA_STREAM &stream) const;

private:
    void find_friendly_comp();
    void pick_squad(NATIONAL_TEAM &side, const FIXTURE *fixture, ACTUAL_COMP *tournament);
    void record_fixture_callups(NATIONAL_TEAM &side, const FIXTURE &fixture);

    STEP_ARRAY<NATIONAL_FIXTURE, int32_t, 50> national_fixtures;
    ACTUAL_COMP *friendly_comp = nullptr;
    STEP_ARRAY<INTERNATIONAL_FINALS_SQUAD_SELECTION_DATE, int16_t, 5> selection_dates;
    FIFA_RANKINGS *rankings = nullptr;
    STEP_ARRAY<QV_SHORT_DATE, int8_t, 8> callup_dates;
    // The national sides of the teams table in slot order, drawn again whenever the
    // table's change stamp is not the one they were drawn at: every match looks them
    // over, and the table holds many more club sides than national ones.
    STEP_ARRAY<NATIONAL_TEAM *, int32_t, 50> national_sides;
    const DATABASE_TABLE *sides_table = nullptr;
    uint64_t sides_stamp = 0;
    WORK_METER *meter = nullptr;
};
