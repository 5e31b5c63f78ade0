// The edit session of a new human manager: the details he enters on the add-manager
// screen (names, nationality, date of birth, favourite club, an optional password and the
// team he takes), and the routine that makes him a working manager of that team. It is
// never committed, applied or saved: the screen's server side fills it, runs the routine
// when he confirms, and discards it once he exists.
#pragma once

#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "managers/edit_session.h"

#include <cstdint>

class CLUB;
class FULL_CONTRACT;
class HUMAN_NON_PLAYER;
class NATION;
class TEAM_BASE;

class ADD_MANAGER_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr int32_t no_team = -1;
    static constexpr int32_t no_favourite_club = -2;
    // The longest name and password he may enter, in characters.
    static constexpr int32_t longest_name = 32;
    static constexpr int32_t longest_password = 32;

    explicit ADD_MANAGER_EDIT_SESSION(HUMAN_NON_PLAYER *manager = nullptr) : manager(manager) {}

    uint16_t get_type() const override { return edit_session_types::add_manager; }

    // The team's unique id, -1 without a team.
    void set_team(const TEAM_BASE *team);
    void set_team_id(int32_t id) { team_id = id; }
    void set_favourite_club(const CLUB *club);
    // By unique id in the team table; none when no team has it.
    TEAM_BASE *get_team() const;
    bool is_done() const { return done != 0; }

    // Puts the manager in charge of the team with his contract, enrols him with every part
    // of the game that keeps something of each human manager and announces the
    // appointment. Everything that can refuse is checked first, so a refusal (the text in
    // get_refusal) leaves the game as it was.
    bool create_manager();
    // Why the last creation was refused, as the screen shows it; empty after a success.
    const RAW_STRING &get_refusal() const { return refusal; }

    // Whether a new human manager may take charge of the team: a first team that no human
    // runs, of a club whose league is running and whose association is played, or of a
    // nation that has staff enough to choose from.
    static bool can_take_team(const TEAM_BASE *team);

    // Where the new manager's contract comes from: a new one, or null when it cannot be
    // had. Tests put a failing maker in its place.
    using CONTRACT_MAKER = FULL_CONTRACT *(*)();
    static CONTRACT_MAKER contract_maker;

    // The record being set up.
    HUMAN_NON_PLAYER *manager = nullptr;
    RAW_STRING first_name;
    RAW_STRING last_name;
    NATION *nationality = nullptr;
    QV_SHORT_DATE date_of_birth;
    // The password typed twice; only used with use_password set.
    RAW_STRING password;
    RAW_STRING password_check;
    uint8_t use_password = 0;
    int32_t team_id = no_team;
    int32_t favourite_club_id = no_favourite_club;

private:
    bool refuse(const char *text, const TEAM_BASE *team);

    uint8_t done = 0;
    RAW_STRING refusal;
};
