// The game side of the competition screen (screen 11): it reads a request for one view of
// a competition, decides which views the competition offers, and answers with the common
// header, the competitions of its rule group and the view's body. A request naming no
// running competition, or one the screens keep hidden, gets no answer at all.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>

class ACTUAL_COMP;
class DATABASE;
class FIXTURE_MANAGER;
class HUMAN_NON_PLAYER;
class MESSAGE;
class STAGE_NAME;
struct SELECT_SCREEN_INFO;

namespace comp_screen_views {
constexpr uint32_t stages = 0;
constexpr uint32_t results = 1;
constexpr uint32_t fixtures = 2;
constexpr uint32_t history = 3;
constexpr uint32_t average_points = 4;
constexpr uint32_t qualifiers = 5;
constexpr uint32_t team_stats = 8;
constexpr uint32_t player_stats = 9;
constexpr uint32_t schedule = 11;
} // namespace comp_screen_views

// The available-views bits of the reply header.
namespace comp_screen_available {
constexpr uint8_t average_points = 1;
constexpr uint8_t qualified_teams = 2;
constexpr uint8_t statistics = 8;
constexpr uint8_t seeded_teams = 16;
} // namespace comp_screen_available

namespace comp_screen_codes {
constexpr uint32_t screen_id = 11;
constexpr int32_t request = 1;
constexpr int32_t reply = 2;
// The answer for a competition the screen is not shown for.
constexpr int32_t not_shown = 3;
// The comp groups count is a byte.
constexpr int32_t max_comp_groups = 255;
// A cup tie's side lists at most this many teams.
constexpr int32_t max_side_candidates = 10;
// Match days are looked for within this many years of the date asked for.
constexpr int32_t search_years = 5;
// A statistics reply stops adding rows once it is longer than this.
constexpr int32_t stats_reply_limit = 800;
// The player statistics list at most this many players.
constexpr int32_t max_player_rows = 100;
// The statistic kinds the views name; another kind is answered as the view's default.
constexpr uint8_t last_stat_kind = 17;
constexpr uint8_t default_team_stat_kind = 3;
constexpr uint8_t default_player_stat_kind = 17;
} // namespace comp_screen_codes

// A fixture date of day 1 of 1900 stands for none (the server takes today).
QV_SHORT_DATE no_fixture_date();
bool is_no_fixture_date(const QV_SHORT_DATE &date);

// What the writers read besides the competition: the world, its calendar, today and the
// asking human manager (none without one).
struct COMP_SCREEN_SOURCE
{
    DATABASE *database = nullptr;
    FIXTURE_MANAGER *calendar = nullptr;
    QV_SHORT_DATE today;
    HUMAN_NON_PLAYER *human = nullptr;
};

// The handler the screen factory calls for screen 11 on the game side.
void comp_screen_server(MESSAGE &request, const SELECT_SCREEN_INFO &record);

// The reply's fields after its header, for the request positioned after its code. False
// when nothing is to be sent: the request cannot be read, names no running competition or
// one hidden from the screens, or the reply cannot be written.
bool write_comp_screen_reply(MESSAGE &request, MESSAGE &reply, const COMP_SCREEN_SOURCE &source);
// The answer to a request write_comp_screen_reply has none for (a competition not running
// or kept from the screens, a record no rule group runs, a reference the world does not
// hold): the competition asked for, or none. The screen that asked is never left waiting.
bool write_comp_not_shown_reply(MESSAGE &request, MESSAGE &reply, DATABASE &database);

// 0 "Draw", 1 "Rounds", 2 "Stages", 3 "Table", 4 "Tables", 5 "Groups".
uint8_t comp_stage_kind(const ACTUAL_COMP &comp);

bool write_comp_stage_list(MESSAGE &reply, const ACTUAL_COMP &comp, const DATABASE &database);
// The chosen stage and sub and what is shown of them. Indices that name nothing fall back
// to the defaults; none reaches past the competition's stages, rounds or groups.
bool write_comp_stage_view(MESSAGE &reply, ACTUAL_COMP &comp, uint8_t stage, uint8_t sub,
                           const STAGE_NAME *link_stage, const STAGE_NAME *link_sub);
// The match day found from the date (mode 0 results, 1 fixtures) with its neighbours; the
// date becomes the day found.
// The past seasons, the latest first, each with its winner, runner-up, third and host, then
// a year of 0.
bool write_comp_history(MESSAGE &reply, const ACTUAL_COMP &comp);
// The seasons, the teams ranked by their average and each team's points per season and
// games.
bool write_comp_average_points(MESSAGE &reply, ACTUAL_COMP &comp);
// The qualified or seeded teams with their reasons, then no team.
bool write_comp_qualified_teams(MESSAGE &reply, const ACTUAL_COMP &comp);
// The count, then each of the competition's schedule dates.
bool write_comp_schedule(MESSAGE &reply, ACTUAL_COMP &comp);
// The teams and players ranked by the kind; a kind outside 1-17 is the view's default.
// False when the reply stopped at its size limit (it is still complete and is sent).
bool write_comp_team_stats(MESSAGE &reply, ACTUAL_COMP &comp, uint8_t kind);
bool write_comp_player_stats(MESSAGE &reply, ACTUAL_COMP &comp, uint8_t kind, const DATABASE &database);

bool write_comp_fixture_day(MESSAGE &reply, ACTUAL_COMP &comp, QV_SHORT_DATE &date, uint8_t mode,
                            uint8_t search_forward, const COMP_SCREEN_SOURCE &source);
