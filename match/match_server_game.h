// The game's match server (process 30): the match server's hooks filled with the running
// game's data (the match day's watched fixtures and live matches, the human managers
// behind a client, the stored results), and the day's latest scores the latest-scores
// screen and the match screen's scores panel ask for.
#pragma once

#include "foundation/array.h"
#include "competitions/fixture_reference.h"
#include "foundation/del_array.h"
#include "foundation/select_screen_info.h"
#include "match/match_server.h"

#include <cstdint>

class ACTUAL_COMP;
class FOLDER;
class LEAGUE_STAGE;
class MATCH_STATS;

// One incident of a side in the latest scores; a player who scores again keeps one
// incident whose further minutes and ticks hold his later goals.
class LATEST_SCORE_INCIDENT
{
public:
    PERSON *player = nullptr;
    uint8_t minute = 0;
    ARRAY<uint8_t, int8_t> further_minutes;
    int32_t tick = 0;
    ARRAY<int32_t, int8_t> further_ticks;
    uint8_t kind = 0;
    uint8_t player_slot = 0;
};

using LATEST_SCORE_INCIDENT_LIST = DEL_STEP_ARRAY<LATEST_SCORE_INCIDENT *, int16_t, 10>;

struct LATEST_SCORE_SIDE
{
    TEAM_BASE *team = nullptr;
    LATEST_SCORE_INCIDENT_LIST incidents;
};

namespace latest_score_states {
constexpr uint8_t final_score = 0;
constexpr uint8_t not_played = 1;
constexpr uint8_t live = 2;
} // namespace latest_score_states

class LATEST_SCORE_INFO
{
public:
    // The viewer tick of a final score: beyond every incident.
    static constexpr int32_t final_viewer_tick = 10000000;

    // The incidents of the statistics (kinds 1 to 8, goals first); with final, the
    // score is final and shown whole.
    void update_from_stats(const MATCH_STATS &stats, bool final);
    // The side's goals before the cutoff tick (-1 every one); without all_minutes only
    // those of the first 90 minutes.
    uint8_t count_goals(int32_t side, int32_t cutoff, bool all_minutes) const;

    LATEST_SCORE_SIDE sides[2];
    uint8_t state = latest_score_states::not_played;
    int32_t viewer_tick = -1;
    ACTUAL_COMP *competition = nullptr;
    uint8_t stage_bytes[2] = {255, 255};
};

class COMP_LATEST_SCORES
{
public:
    ACTUAL_COMP *competition = nullptr;
    uint8_t rule_group_kind = 255;
    DEL_STEP_ARRAY<LATEST_SCORE_INFO *, int16_t, 50> fixtures;
};

using LATEST_SCORES_LIST = DEL_STEP_ARRAY<COMP_LATEST_SCORES *, int16_t, 10>;

namespace latest_scores_replies {
constexpr int32_t latest_scores = 0x16;
constexpr int32_t stored_match = 0x17;
constexpr int32_t replay = 0x19;
constexpr int32_t stage_table = 0x1a;
constexpr int32_t stage_scores = 0x1b;
} // namespace latest_scores_replies

class MATCH_SERVER_GAME : public MATCH_SERVER
{
public:
    // The rows request 9 sends when it names neither a first nor a last row.
    static constexpr int16_t default_last_row = 30;

    MATCH_SERVER_GAME() = default;
    ~MATCH_SERVER_GAME() override = default;

    void clear() override;
    void link_closed(int16_t connection) override;
    void handle_request(MESSAGE &message, const SELECT_SCREEN_INFO &request) override;
    MATCH_SESSION *open_session(const FIXTURE_ID &fixture, bool advance_play) override;
    bool get_watched_fixture(const SELECT_SCREEN_INFO &request, FIXTURE_ID &fixture) override;
    MATCH *create_live_match(const FIXTURE_ID &fixture) override;
    bool write_probe_reply(MESSAGE &message) override { return true; }
    bool may_act_for_team(const SELECT_SCREEN_INFO &request, const TEAM_BASE *team, PERSON **manager) override;
    void store_speed(double speed, const SELECT_SCREEN_INFO &request) override;
    void store_highlight_mode(uint8_t mode, const SELECT_SCREEN_INFO &request) override;
    void set_live_match_watched(bool watched) override;
    void add_pre_played_result(MATCH &match) override;
    // The stored match of a played fixture, for the requester's screen: its one replay
    // session, turned to this result when it showed another.
    MATCH_SESSION *find_replay_session(const FIXTURE_ID &fixture, const SELECT_SCREEN_INFO &request) override;
    void session_finished(MATCH_SESSION *session) override;
    // Whether the session's match is of a league table its screen can show.
    uint8_t get_league_table_flag(const MATCH_SESSION *session) const override;

    // The match day opens a batch: the list is emptied, then built from the day's
    // fixtures, one entry for each cup and one for each league record kind.
    void clear_latest_scores() { latest_scores.clear(true, false); }
    void build_latest_scores(const DEL_STEP_ARRAY<FIXTURE *, int16_t, 100> &fixtures,
                             const ARRAY<ACTUAL_COMP *, int16_t> &comps);
    // A played fixture's statistics: its score becomes final.
    void add_final_score(const MATCH_STATS &stats);
    // The entry a competition's scores are shown under, or none.
    COMP_LATEST_SCORES *find_entry(const ACTUAL_COMP *comp) const;
    const LATEST_SCORES_LIST &get_latest_scores() const { return latest_scores; }
    // The league table of a running competition's stage: the stage itself, or the group
    // of a group stage; none for an index outside the lists or a cup.
    static LEAGUE_STAGE *get_league_stage(const ACTUAL_COMP *comp, int32_t stage_index, int32_t group_index);
    // "matches" in the program's folder, made when missing; false when it cannot be.
    static bool get_matches_folder(FOLDER &folder);

    // A fixture's rows of the latest scores, each numbered from the counter; only those
    // numbered from first to last are written. False when the message cannot take more.
    // The cutoff is held to the fixture's viewer tick unless the fixture is the one the
    // requester watches.
    bool write_score_rows(MESSAGE &message, const LATEST_SCORE_INFO &fixture, int32_t cutoff, int16_t &counter,
                          int16_t first, int16_t last, bool watched = false) const;

private:
    void send_latest_scores(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    void send_stage_scores(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    void open_replay(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    // Request 10: the whole match of the requester's replay session, read from the store
    // at the first asking and kept in the session, sent in 0x17 to the viewer.
    void send_stored_match(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    LATEST_SCORE_INFO *find_fixture(const ACTUAL_COMP *comp, const TEAM_BASE *home) const;
    // The furthest tick the viewers of a live session have seen; -1 with none.
    int32_t get_live_viewer_tick() const;
    const MATCH_SESSION *find_live_session_of_home(const TEAM_BASE *home) const;
    // A live session of the team's home fixture today.
    bool has_live_session_today(const TEAM_BASE *home) const;

    LATEST_SCORES_LIST latest_scores;
};

// The game's match server, or null while it does not exist.
MATCH_SERVER_GAME *get_match_server_game();
