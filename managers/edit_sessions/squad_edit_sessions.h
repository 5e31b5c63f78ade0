// The sessions that change which squad a player belongs to, or his shirt number: a move
// between the sides of his club, a call-up to one of the nation's sides a human manager
// runs, and a working table of a team's squad numbers while the user renumbers them.
// Each acts only for what its owner manages: his club's players and sides, his nation's
// sides, his own team's numbers; anything else is refused with nothing changed.
#pragma once

#include "managers/edit_session.h"

#include <cstdint>

class HUMAN_NON_PLAYER;
class PERSON;
class PLAYER;
class TEAM_BASE;

class SET_PLAYER_SQUAD_EDIT_SESSION : public EDIT_SESSION
{
public:
    SET_PLAYER_SQUAD_EDIT_SESSION() = default;
    // The owner is attached when the session is added to the manager.
    SET_PLAYER_SQUAD_EDIT_SESSION(HUMAN_NON_PLAYER *human, PERSON *player, TEAM_BASE *team);

    // Null when the human may move the player to the team; else the text the screen shows.
    static const char *get_refusal(const HUMAN_NON_PLAYER *human, const PERSON *player, const TEAM_BASE *team);

    uint16_t get_type() const override { return edit_session_types::set_player_squad; }
    // Both ways alike: he leaves the club's human tactics, gets a training schedule for
    // the team and moves to the club's side of its kind; nothing when he is there already.
    bool apply(bool for_real) override;
    int32_t get_key1() const override;
    int32_t get_key2() const override;
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    TEAM_BASE *team = nullptr;
    PERSON *player = nullptr;
};

class NATION_CALLUP_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr uint8_t add_to_squad = 1;
    static constexpr uint8_t remove_from_squad = 2;
    static constexpr uint8_t add_to_shortlist = 3;
    static constexpr uint8_t remove_from_shortlist = 4;
    static constexpr uint8_t may_proceed = 0;
    static constexpr uint8_t not_now = 1;
    static constexpr uint8_t not_allowed = 2;

    NATION_CALLUP_EDIT_SESSION() = default;
    // The side of the kind of the nation whose national team he manages; none without one.
    NATION_CALLUP_EDIT_SESSION(HUMAN_NON_PLAYER *human, PERSON *player, uint8_t action, int32_t team_kind);

    // Sets the status; whether the action can go ahead.
    bool check();
    // Steps through the nation's sides to the next the player can join, or to his own
    // side with the action to drop him.
    void next_team();

    uint16_t get_type() const override { return edit_session_types::nation_callup; }
    // Both ways alike; false for a person who is not a player, and nothing is done for a
    // status other than 0 or a side of a nation the owner does not manage.
    bool apply(bool for_real) override;
    int32_t get_key1() const override;
    int32_t get_key2() const override { return action; }
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    PERSON *player = nullptr;
    TEAM_BASE *team = nullptr;
    uint8_t action = 0;
    uint8_t status = may_proceed;
};

class SQUAD_NUMBERS_EDIT_SESSION : public EDIT_SESSION
{
public:
    static constexpr int32_t number_count = 100;

    SQUAD_NUMBERS_EDIT_SESSION() { clear_numbers(); }
    // With from selection 1 the selection mode follows his team selection for the team.
    SQUAD_NUMBERS_EDIT_SESSION(TEAM_BASE *team, HUMAN_NON_PLAYER *human, int32_t news_id, uint8_t from_selection);

    // Rebuilt from the squad numbers the club's players hold for the team.
    void fill_numbers();
    // A negative number asks for the first free one. Giving a number another player
    // holds hands him the first player's old one; every change is tentative until the
    // session is applied. False, nothing changed, for a number above 99, for 0, and for
    // a person who is no player of the team's club.
    bool set_number(int32_t player_index, int32_t number);
    // Tentative numbers go, real ones stay.
    void cancel_tentative();
    // The squad manager numbers the team's players, tentatively.
    void auto_number();
    // The player index holding the number; -1 none or outside 0-99.
    int32_t get_holder(int32_t number) const;

    uint16_t get_type() const override { return edit_session_types::squad_numbers; }
    // Both ways alike: the squad-numbers news is answered and the tentative numbers become
    // real.
    bool apply(bool for_real) override;
    int32_t get_key1() const override;
    int32_t get_key2() const override { return -1; }
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    TEAM_BASE *team = nullptr;
    int32_t news_id = -1;
    int32_t numbers[number_count];
    uint8_t from_selection = 0;
    uint8_t selection_mode = 255;

private:
    void clear_numbers();
    PLAYER *find_club_player(int32_t player_index) const;
};
