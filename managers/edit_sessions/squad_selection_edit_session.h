// Type 11: a human manager's answer to a squad registration: he marks the players of his
// club to be added to or dropped from the squad registered for a competition. The marks
// are kept on the players at once, so the counts and the rules see them; the session
// counts the squad, checks the rules, and its apply closes the question and makes the
// marks final. Only his own inbox's question and his own club's players are taken.
#pragma once

#include "competitions/squad_selection_rules.h"
#include "foundation/array.h"
#include "managers/edit_session.h"

#include <cstdint>

class CLUB;
class HUMAN_NON_PLAYER;
class PLAYER;
class SQUAD_SELECTION_NEWS;
class TEAM_BASE;

class SQUAD_SELECTION_EDIT_SESSION : public EDIT_SESSION
{
public:
    // Registration states a player keeps for a club and competition slot.
    static constexpr uint8_t registered = 25;
    static constexpr uint8_t marked_for_addition = 26;
    static constexpr uint8_t marked_for_removal = 27;
    static constexpr uint8_t barred = 28;
    // Flag bits for the screen.
    static constexpr uint8_t can_add = 0x01;
    static constexpr uint8_t can_remove = 0x02;
    static constexpr uint8_t marked = 0x04;
    static constexpr uint8_t may_toggle = 0x08;
    static constexpr uint8_t all_rules_met = 255;

    // Re-made from a saved game.
    SQUAD_SELECTION_EDIT_SESSION() = default;
    // Invalid unless the news item is his, asks for a squad registration and waits for
    // his answer, and the team is his to answer for.
    SQUAD_SELECTION_EDIT_SESSION(TEAM_BASE *team, HUMAN_NON_PLAYER *human, uint8_t competition_slot,
                                 int32_t news_serial_id);

    void toggle_player(int32_t person_index);
    void undo_changes();
    void auto_select();
    void recount();
    uint8_t get_player_flags(const PLAYER *player) const;
    uint8_t count_swaps() const;
    uint8_t get_size_hint() const;
    uint8_t first_unmet_rule() const;

    uint16_t get_type() const override { return edit_session_types::squad_selection; }
    // The question is closed either way; for real the marks become the registration,
    // for his own club's players only.
    bool apply(bool for_real) override;
    int32_t get_key1() const override;
    int32_t get_key2() const override { return competition_slot; }
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;

    TEAM_BASE *team = nullptr;
    uint8_t competition_slot = 0;
    uint8_t registered_at_start = 0;
    uint8_t eligible = 0;
    uint8_t squad_count = 0;
    uint8_t removals = 0;
    int32_t news_serial_id = 0;
    uint8_t squad_limit = 0;
    uint8_t replacement_limit = 0;
    uint8_t invalid = 0;
    SQUAD_SELECTION_RULES rules;
    uint8_t stage_code = 0;
    STEP_ARRAY<int32_t, int8_t, 30> changes;
    SQUAD_SELECTION_PLAYER_VALUES totals;

private:
    CLUB *get_club() const;
    int8_t slot() const { return static_cast<int8_t>(competition_slot); }
    // The club's real players, side by side in the club's team order.
    template <class VISIT> void for_each_player(VISIT visit) const;
    bool is_club_player(const PLAYER *player) const;
    bool find_registration(const PLAYER *player, uint8_t &kind) const;
    bool get_values(const PLAYER *player, SQUAD_SELECTION_PLAYER_VALUES &values) const;
    void forget_change(int32_t person_index);
    void add_change(int32_t person_index);
};
