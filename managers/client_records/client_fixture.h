// A fixture or result as the screens read it. Every screen is a client of the game, so a
// fixture reaches it as a compact stream written on the game side for one asking human
// manager: a 32-bit flags word saying which sections follow, then only those sections.
// The screen side reads it back into a CLIENT_FIXTURE that holds everything it shows.
#pragma once

#include "competitions/fixture_name.h"
#include "competitions/squad_selection_rules.h"
#include "database/persons/scouted_club_tag.h"
#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "managers/tactics/squad_availability_report.h"

#include <cstdint>

class CITY;
class COMP;
class DATA_STREAM;
class EVENT;
class FIXTURE;
class HUMAN_NON_PLAYER;
class PERSON;
class STADIUM;
class TEAM_BASE;
struct PENDING_FRIENDLY;

// The flags word: a bit either names a section of the stream or marks the fixture for
// the screen.
namespace client_fixture_flags {
// Both teams' places in their current leagues.
constexpr uint32_t positions = 0x1;
// The score: the fixture is a result.
constexpr uint32_t played = 0x2;
// Both teams' current leagues.
constexpr uint32_t leagues = 0x8;
// Marker: the asking manager watches the fixture as an onlooker.
constexpr uint32_t watched = 0x10;
constexpr uint32_t home_team = 0x20;
constexpr uint32_t away_team = 0x40;
// Marker: an unplayed friendly of the asking manager's own team.
constexpr uint32_t own_friendly = 0x80;
constexpr uint32_t date = 0x100;
// A planned friendly: its text stands for the fixture's name and order.
constexpr uint32_t planned_friendly = 0x200;
constexpr uint32_t weather = 0x400;
// Venue, tie rules, both squads' availability and the strength for the odds.
constexpr uint32_t details = 0x800;
constexpr uint32_t scouting = 0x1000;
constexpr uint32_t squad_rules = 0x2000;
constexpr uint32_t aggregate = 0x4000;
// Marker: played at a neutral ground.
constexpr uint32_t neutral = 0x8000;
// Marker: the first fixture after now.
constexpr uint32_t next_fixture = 0x10000;
constexpr uint32_t line_ups = 0x20000;
// Every bit a stream may carry; a flags word with any other bit is not one of ours.
constexpr uint32_t known = 0x3FFFB;
} // namespace client_fixture_flags

// The tie-break rule bits of a fixture's tie_rules and tie_rules2.
namespace client_tie_rules {
constexpr uint16_t extra_time = 0x1;
constexpr uint16_t penalties = 0x2;
constexpr uint16_t away_goals = 0x4;
constexpr uint16_t away_goals_after_extra_time = 0x8;
constexpr uint16_t us_shoot_out = 0x10;
constexpr uint16_t golden_goal = 0x20;
constexpr uint16_t higher_seeding = 0x40;
constexpr uint16_t higher_league_position = 0x100;
constexpr uint8_t best_of_three = 0x1;
constexpr uint8_t replay = 0x4;
} // namespace client_tie_rules

// One side's team as the reader found it.
class CLIENT_FIXTURE_TEAM
{
public:
    TEAM_BASE *team = nullptr;
    // The team's current league; none when not sent.
    COMP *competition = nullptr;
    // 255 none.
    uint8_t position = 255;
};

class CLIENT_FIXTURE
{
public:
    using TEAM_ARRAY = DEL_STEP_ARRAY<CLIENT_FIXTURE_TEAM *, int8_t, 5>;
    using PERSON_LIST = STEP_ARRAY<PERSON *, uint8_t, 4>;
    using BYTE_LIST = STEP_ARRAY<uint8_t, uint8_t, 4>;

    // A side has twenty-three players in a match: no line-up list holds more.
    static constexpr int32_t max_line_up = 23;

    // By order, then by the name of the club or nation of the first home team.
    struct SORT_BY_ORDER
    {
        static int compare(const void *a, const void *b);
    };

    CLIENT_FIXTURE();
    CLIENT_FIXTURE(const CLIENT_FIXTURE &) = delete;
    CLIENT_FIXTURE &operator=(const CLIENT_FIXTURE &) = delete;

    // Reads one fixture as write_client_fixture wrote it. With extra_team, that team
    // joins the side the stream left out. A cut stream fails and keeps what was read; so
    // do a flags word with a bit no writer sets and a list longer than a match squad.
    bool unpack(DATA_STREAM &message, TEAM_BASE *extra_team);

    // None (with "array access out of bounds") past the side's end.
    TEAM_BASE *get_home_team(int32_t n) const;
    TEAM_BASE *get_away_team(int32_t n) const;
    TEAM_BASE *get_opponent(const TEAM_BASE *team) const;
    bool is_home(const TEAM_BASE *team) const;
    // 3 neutral, 1 home, 2 away, as the team sees the match.
    uint8_t get_venue_code(const TEAM_BASE *team) const;
    uint8_t get_home_position() const;
    uint8_t get_away_position() const;
    // The same three stage names.
    bool equal(const CLIENT_FIXTURE &other) const;

    // The 'LINK' and 'VWFX' action events of the fixture's date and first home team; none
    // without the date.
    EVENT *link_event() const;
    EVENT *view_event();

    // The panels' texts; each writes into the given string and answers whether it made one.
    bool get_aggregate_text(RAW_STRING &out) const;
    bool get_rules_text(RAW_STRING &out) const;
    bool get_home_news(RAW_STRING &title, RAW_STRING &text) const;
    bool get_away_news(RAW_STRING &title, RAW_STRING &text) const;
    bool get_team_news(RAW_STRING &title, RAW_STRING &text, TEAM_BASE *team,
                       const SQUAD_AVAILABILITY_REPORT &report) const;
    bool get_odds_text(RAW_STRING &out) const;
    bool get_lineup_text(RAW_STRING &out, bool home) const;
    bool get_scorers_text(RAW_STRING &out, bool home) const;
    bool get_players_off_text(RAW_STRING &out, bool home) const;
    bool get_attendance_text(RAW_STRING &out) const;
    bool get_weather_text(RAW_STRING &out) const;

    uint32_t flags = 0;
    QV_DATE date;
    TEAM_ARRAY home;
    TEAM_ARRAY away;
    int8_t home_goals = -1;
    int8_t away_goals = -1;
    uint8_t home_result_kind = 0;
    uint8_t away_result_kind = 0;
    uint8_t home_aggregate = 0;
    uint8_t away_aggregate = 0;
    uint8_t home_aggregate_result = 255;
    uint8_t away_aggregate_result = 255;
    FIXTURE_NAME name;
    RAW_STRING text;
    int16_t order = 0;
    STADIUM *stadium = nullptr;
    CITY *city = nullptr;
    uint16_t tie_rules = 0;
    uint8_t tie_rules2 = 0;
    uint8_t home_rank = 0;
    uint8_t away_rank = 0;
    uint8_t weather[4] = {0, 0, 3, 0};
    SCOUTED_CLUB_TAG scouting;
    SQUAD_SELECTION_RULES rules;
    uint8_t sub_rule = 0;
    SQUAD_AVAILABILITY_REPORT home_availability;
    SQUAD_AVAILABILITY_REPORT away_availability;
    float strength = 0;
    PERSON_LIST home_players;
    BYTE_LIST home_ratings;
    int8_t home_first_sub = -1;
    PERSON_LIST home_scorers;
    BYTE_LIST home_goal_counts;
    PERSON_LIST home_off;
    PERSON_LIST away_players;
    BYTE_LIST away_ratings;
    int8_t away_first_sub = -1;
    PERSON_LIST away_scorers;
    BYTE_LIST away_goal_counts;
    PERSON_LIST away_off;
    int32_t attendance = 0;

private:
    bool read_line_up(DATA_STREAM &message, bool home_side);
};

using CLIENT_FIXTURE_ARRAY = DEL_STEP_ARRAY<CLIENT_FIXTURE *, int16_t, 10>;

// Writes the fixture (or the planned friendly, when no fixture is given) for the asking
// manager (none for no one) with the sections the flags ask for, less those whose data is
// missing. With an omitted team the stream carries only the other side; the reader knows
// the omitted one. False on the first failed write.
bool write_client_fixture(DATA_STREAM &message, HUMAN_NON_PLAYER *human, const FIXTURE *fixture,
                          const PENDING_FRIENDLY *planned_friendly, uint32_t flags,
                          const TEAM_BASE *omitted_team);
bool write_client_fixture(DATA_STREAM &message, HUMAN_NON_PLAYER *human, const FIXTURE &fixture,
                          uint32_t flags, const TEAM_BASE *omitted_team);
