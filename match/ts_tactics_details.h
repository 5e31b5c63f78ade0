// The working copy of one side's selection and tactics that the tactics and team-selection
// screens edit, before a match and while it is played: the manager's tactics set, a
// summary of each selected player, and during a match the substitutions planned but not
// yet sent, how many more he may make and the match's statistics, from which it learns
// who is on the pitch, injured, booked or sent off. It keeps an undo list of earlier
// states and takes in the tactic changes the match has made since the copy was sent.
//
// Selection slots are 0-22 (0-10 the starting eleven by formation position, 11-22 the
// substitutes); a formation slot is 0-10, 255 none. A pitch on a screen draws the copy a
// screen publishes as its 'deta' property.
#pragma once

#include "foundation/del_array.h"
#include "match/tactics_info.h"
#include "match/ts_player.h"
#include "match/ts_substitution.h"

#include <cstdint>

class MATCH_PLAYER_STATS;
class MATCH_STATS;
class MATCH_TEAM_STATS;
class PERSON;
class RAW_STRING;
class TACTIC_CHANGE;

// One complete state of the working data.
class TS_TACTICS_DETAILS_INFO
{
public:
    static constexpr int32_t pair_count = 11;

    TS_TACTICS_DETAILS_INFO() = default;
    TS_TACTICS_DETAILS_INFO(const TS_TACTICS_DETAILS_INFO &other) { *this = other; }
    // The set, the counted substitutions, the edited flag and the pairs; of each player
    // the person and, when there is one, every figure but the sent-off and booked marks,
    // which stay the target's.
    TS_TACTICS_DETAILS_INFO &operator=(const TS_TACTICS_DETAILS_INFO &other);

    // The edited flag does not count.
    bool operator==(const TS_TACTICS_DETAILS_INFO &other) const;
    bool operator!=(const TS_TACTICS_DETAILS_INFO &other) const { return !(*this == other); }

    // The pairs that bring a player on for another: both slots set.
    int32_t count_planned_substitutions() const;

    TACTICS_INFO info;
    // Brought on, taken off; 255 each when free. A pair that brings nobody on takes an
    // injured player off without a replacement.
    TS_SUBSTITUTION substitutions[pair_count];
    uint8_t substitutions_counted = 0;
    TS_PLAYER players[TACTICS_INFO::selection_count];
    // Set by the screen when the user edits.
    uint8_t edited = 0;
};

class TS_TACTICS_DETAILS
{
public:
    static constexpr int32_t slot_count = TACTICS_INFO::selection_count;
    static constexpr int32_t undo_limit = 20000;

    // Pre-match, every slot empty and every pair free.
    explicit TS_TACTICS_DETAILS(void *owner = nullptr) : owner(owner) {}
    TS_TACTICS_DETAILS(const TS_TACTICS_DETAILS &) = delete;
    TS_TACTICS_DETAILS &operator=(const TS_TACTICS_DETAILS &) = delete;

    // Match mode: a match's statistics while the lock value is negative. A lock value of
    // 0 or more makes the copy behave as outside a match, report no slot figures and
    // refuse every substitution.
    void set_match_stats(const MATCH_STATS *stats) { match_stats = stats; }
    bool is_match_mode() const { return match_stats && lock_value < 0; }

    // A change the match made since the copy was sent; nothing before a match.
    void process_tactical_change(const TACTIC_CHANGE *change);

    // The undo list: a copy of the working state at the end, the oldest dropped beyond
    // the limit; only when the last entry differs from the working state; the last entry
    // back into the working state (false when there is none).
    void push_undo();
    void push_undo_if_changed();
    bool undo();
    int32_t get_undo_count() const { return undo_list.get_count(); }

    // Empties each slot whose player has become unavailable to his side.
    void drop_unavailable_players();
    // What the screen's panels would fill in on showing the copy, filled in as it is
    // received, so that a copy only looked at reads as unchanged: the first man on the
    // pitch captains a side that has no captain among its men, and a team word that holds
    // neither marking bit says zonal marking, as its row reads it.
    void complete_as_shown();

    // Slot figures. An empty slot (person index -1) answers -1 for the rating and goals
    // and 0 for the condition and the marks. In match mode they come from the side's
    // match statistics, before a match from the player's summary; a lock value of 0 or
    // more gives the empty answers.
    double get_rating(uint8_t slot) const;
    int32_t get_goals(uint8_t slot) const;
    int32_t get_condition(uint8_t slot) const;
    bool is_injured(uint8_t slot) const;
    bool is_sent_off(uint8_t slot) const;
    bool is_booked(uint8_t slot) const;
    uint8_t get_squad_number(uint8_t slot) const;
    uint8_t get_minute_injured(uint8_t slot) const;
    uint8_t get_minute_sent_off(uint8_t slot) const;
    // 255 for a change planned but not yet made.
    uint8_t get_minute_taken_off(uint8_t slot) const;
    uint8_t get_minute_brought_on(uint8_t slot) const;
    bool has_been_taken_off(uint8_t slot) const;
    // The tactic slot 0-10 the slot's player fills, -1 none. Before a match the starting
    // eleven fill their own slots.
    int32_t get_formation_slot(uint8_t slot) const;

    // Slot texts. The positions he can play in the long or short form, empty for an empty
    // slot.
    void get_position_text(uint8_t slot, RAW_STRING &text, bool long_form) const;
    // A person's text in a name format ("surname", "short", ...; none the default name),
    // by selection slot or by person index; empty when there is nobody.
    void get_person_text(uint8_t slot, RAW_STRING &text, const char *format) const;
    void get_person_text(int32_t person_index, RAW_STRING &text, const char *format) const;
    // "Unknown" for a slot outside 0-22 or an empty one.
    void get_morale_text(uint8_t slot, RAW_STRING &text) const;
    // The tactic's text for the position his formation slot stands in, or for the slot
    // itself when he is off the pitch or has none.
    void get_tactic_position_text(uint8_t slot, RAW_STRING &text, const char *format) const;

    // Captain.
    PERSON *get_selected_person(uint8_t slot) const;
    // None when the captain is not one of the 23 selected.
    PERSON *get_captain() const;
    // False when the slot is empty or its player already is captain.
    bool set_captain(uint8_t slot);

    // Substitution rules
    //
    // Warns for a slot outside 0-22. Before a match the starting eleven are on the pitch;
    // during one, whoever the match has on it, changed by the planned pairs.
    bool is_player_on_pitch(uint8_t slot) const;
    // A drag of slot a onto slot b: swaps two players' positions in the tactic, or plans
    // a substitution. True when something was done or nothing needed doing; a refusal
    // changes nothing, and one for the limit says so in a dialog.
    bool substitute(uint8_t slot_a, uint8_t slot_b);
    bool can_substitute() const;
    // Plans an injured player's leaving without a replacement. Always true.
    bool take_off_injured(uint8_t slot);
    // The pair 0-10 that takes the slot off, -1 none (always -1 before a match).
    int32_t find_planned_substitution(uint8_t slot) const;
    // The selection slot of whoever will fill the position, -1 nobody.
    int32_t get_player_for_position(uint16_t position_code) const;
    bool has_goalkeeper() const;
    // Whether every injured player is off or planned off; false outside a match.
    bool injured_players_replaced() const;

    // The working tactic and roles. A slot of the player-tactics operations is a selection
    // slot: during a match it is turned into his formation slot (nothing for none), before
    // one a substitute is refused.
    bool get_player_tactics(uint8_t slot, PLAYER_TACTICS &player_tactics) const;
    bool set_player_tactics(uint8_t slot, const PLAYER_TACTICS &player_tactics);
    bool has_player_instruction(uint8_t slot, uint64_t mask) const;
    bool has_set_piece_instruction(uint8_t slot, uint64_t mask) const;
    void get_team_tactics(TEAM_TACTICS &team) const { working.info.tactic.get_team_tactics(team); }
    void set_team_tactics(const TEAM_TACTICS &team) { working.info.tactic.set_team_tactics(team); }
    void set_tactics(const TACTICS &tactics) { working.info.tactic = tactics; }
    bool move_position(uint16_t from, uint16_t to) { return working.info.tactic.move_position(from, to); }

    // The pitch grid. A cell is a position code of one line bit and one side bit; the
    // goalkeeper's cell is his line bit, his side the centre.
    static void split_position_flags(uint16_t flags, uint16_t &row, uint16_t &column);
    // The tactic position 0-10 standing in the cell, -1 none.
    int32_t find_position(uint16_t flags) const;
    // Whether the cell's line stands spread across the whole width: a line with no
    // central man or with one in the very centre (always for the goalkeeper).
    bool get_position_spread(uint16_t flags) const { return check_position_line(flags); }
    // A position's run is the cell he goes to when the play goes the way of the run (its
    // natural cell, in the tactic's terms); the cell he stands in when he makes none.
    uint16_t get_run(uint16_t flags) const;
    // The position standing in the first cell runs to the second; the same cell clears
    // the run. True when the run changed.
    bool set_run(uint16_t from, uint16_t to);
    // The position in cell a moves to cell b, the one there, if any, to cell a.
    bool swap_positions(uint16_t a, uint16_t b) { return move_position(a, b); }
    bool set_natural_position(uint16_t from, uint16_t code)
    {
        return working.info.tactic.set_natural_position(from, code);
    }
    uint8_t find_slot_by_position(uint16_t code) const { return working.info.tactic.find_slot_by_position(code); }
    bool check_position_line(uint16_t code) const { return working.info.tactic.check_position_line(code); }
    int16_t get_set_piece_taker_count(int8_t kind) const { return working.info.roles.get_set_piece_taker_count(kind); }
    int32_t get_set_piece_taker(int8_t kind, int16_t n) const
    {
        return working.info.roles.get_set_piece_taker_index(kind, n);
    }
    bool insert_set_piece_taker(int8_t kind, int16_t position, int32_t person_index)
    {
        return working.info.roles.insert_set_piece_taker(kind, position, person_index);
    }
    bool remove_set_piece_taker(int8_t kind, int16_t n) { return working.info.roles.remove_set_piece_taker(kind, n); }
    int16_t find_set_piece_taker(int8_t kind, int32_t person_index) const
    {
        return working.info.roles.find_set_piece_taker(kind, person_index);
    }

    void *owner;
    uint32_t spare_values[2] = {};
    // Which side of the match statistics this side is: 0 home, 1 away, 255 not known.
    uint8_t side = 255;
    uint8_t spare_byte = 255;
    int32_t lock_value = -1;
    uint32_t spare_value = 0;
    const MATCH_STATS *match_stats = nullptr;
    // A one-byte mark for the copy's user: a pitch that shows a team nobody edits sets it.
    uint8_t mark = 0;
    uint8_t spare_mark = 0;
    // How many more substitutions the manager may plan, as the server counted them.
    uint8_t substitutions_allowed = 0;
    TS_TACTICS_DETAILS_INFO working;
    TS_TACTICS_DETAILS_INFO second;
    // The state last confirmed; the confirmation text compares the working state with it.
    TS_TACTICS_DETAILS_INFO confirmed;

private:
    bool is_empty(uint8_t slot) const;
    // The side's match figures, none outside match mode or for a side or slot out of range.
    const MATCH_TEAM_STATS *get_team_stats() const;
    const MATCH_PLAYER_STATS *get_match_player(uint8_t slot) const;
    bool is_planned_on(uint8_t slot) const;
    // The first pair with both slots free, -1 none.
    int32_t find_free_pair() const;
    // A player taken off stops being captain.
    void clear_captain_if(uint8_t slot);
    // The tactic slot of the player-tactics operations; -1 refused.
    int32_t get_tactic_slot(uint8_t slot) const;

    DEL_STEP_ARRAY<TS_TACTICS_DETAILS_INFO *, int16_t, 5> undo_list;
};
