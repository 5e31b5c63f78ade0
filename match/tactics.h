// A tactic: where each of a team's eleven players stands and how he plays, and how the
// team as a whole plays. The tactics screen edits it, a computer manager builds it during
// a match, the match players read their target positions and instructions from it every
// tick, and it travels in saved games, messages, tactics sets, tactic changes and tactic
// files.
//
// Position codes: a 16-bit code of one line bit and one side bit (the goalkeeper is the
// line bit alone, 0 is no position), which gives 31 pitch positions. A team sheet has
// 23 slots: 0-10 on the pitch, each with its PLAYER_TACTICS, and 11-22 the substitutes.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/string.h"
#include "match/player_tactics.h"
#include "match/team_tactics.h"

#include <cstdint>

class FILE_NAME;
class FOLDER;

namespace position_bits {
constexpr uint16_t goalkeeper = 0x0001;
constexpr uint16_t sweeper = 0x0002;
constexpr uint16_t defender = 0x0004;
constexpr uint16_t defensive_midfielder = 0x0008;
constexpr uint16_t midfielder = 0x0010;
constexpr uint16_t attacking_midfielder = 0x0020;
constexpr uint16_t forward = 0x0040;
constexpr uint16_t left = 0x0080;
constexpr uint16_t left_centre = 0x0100;
constexpr uint16_t centre = 0x0200;
constexpr uint16_t right_centre = 0x0400;
constexpr uint16_t right = 0x0800;
constexpr uint16_t lines = 0x007F;
constexpr uint16_t sides = 0x0F80;
} // namespace position_bits

// 0 goalkeeper, 1 sweeper, 2 defender, 3 defensive midfielder, 4 midfielder, 5 attacking
// midfielder, 6 a forward or a code without a line bit; the lowest line bit decides.
int32_t get_line_index(uint16_t code);
// The line bit (the lowest of 0x01-0x20 set, else the forward bit if set) and the side
// bit (left, left-centre, centre, right-centre, right tried in that order); the
// goalkeeper counts as a centre player.
void split_position_code(uint16_t code, uint16_t &line, uint16_t &side);

class TACTICS : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t slot_count = 11;
    static constexpr int32_t sheet_slot_count = 23;
    static constexpr uint8_t current_version = 10;
    // find_slot_by_position's answer when no slot holds the position.
    static constexpr uint8_t no_slot = 255;

    // Every default, every position code 0.
    TACTICS();
    // The same, then the position codes of the formation template; positions are not
    // computed until update_positions.
    explicit TACTICS(uint8_t formation);

    // Name, tag, description, the two stored values, the eleven slots and the team
    // tactics; the version is not written (tactic files keep it in their header).
    bool pack(DATA_STREAM &stream) const override;
    // Reads the same, then fills the natural codes left 0 and the empty option groups
    // with their defaults. Positions are kept as read.
    bool unpack(DATA_STREAM &stream) override;

    // Tactic files (".tac"): the file stream's header, whose version is the tactic's, then
    // the stream form above. A file in the older headerless form is converted to the
    // current form the first time it is loaded. The name must be a plain name, without a
    // path separator and not beginning with "."; any other answers false. Nothing is
    // reported: the callers say what failed.
    //
    // A tactic older than the current version is upgraded and saved back at once.
    // as_stored, when given, is set when the tactic was read without an upgrade: the file
    // holds it as it stands. (An older headerless file is rewritten by its conversion.)
    bool load(const FOLDER &folder, const FILE_NAME &file_name, bool *as_stored = nullptr);
    // Upgrades and recomputes the positions first. The file is replaced only once the new
    // one is complete: a save that fails leaves the old file as it was.
    bool save(const FOLDER &folder, const FILE_NAME &file_name);
    // Rewrites an older headerless file in the current form; silent, and it leaves every
    // other file as it is. A damaged file stops it with the tactic partly filled.
    void convert_old_file(const FOLDER &folder, const FILE_NAME &file_name);

    // Names, tags, the 32-bit stored value, the versions, the team words and the eleven
    // slots; the description and the 8-bit stored value do not count.
    bool operator==(const TACTICS &other) const;
    bool operator!=(const TACTICS &other) const { return !(*this == other); }

    // The slot's text: "SB1" to "SB12" for the substitutes, else the line and side of the
    // slot's position; style "no-sides" leaves the side out. A slot outside 0-22 warns
    // and slot 0 is used; a null style warns and leaves the text as it was.
    void get_position_string(int32_t slot, STRING &text, const char *style) const;

    // A slot outside 0-10 warns and slot 0 is used; the second form reads the slot's
    // tactics where they are kept, for a caller that wants one value of them.
    void get_player_tactics(int32_t slot, PLAYER_TACTICS &player_tactics) const;
    const PLAYER_TACTICS &get_player_tactics(int32_t slot) const;
    // Then recomputes the positions of every slot.
    void set_player_tactics(int32_t slot, const PLAYER_TACTICS &player_tactics);
    void get_team_tactics(TEAM_TACTICS &team) const { team = team_tactics; }
    // Takes the words as they are, without filling empty groups.
    void set_team_tactics(const TEAM_TACTICS &team) { team_tactics = team; }
    // Selects the option of one team instruction bit, clearing the rest of its group;
    // any value that is not the bit of a known option warns and changes nothing.
    bool set_team_instruction(uint32_t bit);

    // A slot outside 0-10 answers 0 or false.
    uint16_t get_position_flags(int32_t slot) const;
    uint16_t get_natural_position_flags(int32_t slot) const;
    // Does not recompute positions; false, with nothing changed, outside 0-10.
    bool set_position_flags(int32_t slot, uint16_t code);
    bool has_player_instruction(int32_t slot, uint64_t mask) const;
    bool has_set_piece_instruction(int32_t slot, uint64_t mask) const;

    // Each empty option group gets its default option; no bit is ever cleared.
    void normalise_player_instructions();
    void normalise_set_piece_instructions();
    // The marking group is left as it is: a tactic may leave it unset.
    void normalise_team_instructions();
    void normalise_team_set_pieces();
    // What every read tactic goes through: each natural code left 0 becomes the current
    // code, then every empty option group of the four words takes its default.
    void normalise_after_reading();

    // Formations and target positions
    //
    // Sets the eleven codes from the formation template (0 empties every slot; 10 and
    // 13 on set none) and makes every natural code the current one.
    void set_formation(uint8_t formation);
    // Upgrades a tactic older than the current version (setting changed when given),
    // then recomputes the 24 target positions of every slot.
    void update_positions(bool *changed = nullptr);
    // Orders the slots by line, then by side: right, left, right-centre, centre,
    // left-centre.
    void sort_slots_by_position();
    // The first slot whose current code holds the position; no_slot when none does.
    uint8_t find_slot_by_position(uint16_t code) const;
    // Swaps with the slot at the new position, or moves there when it is free; false
    // when no slot stands at the old position.
    bool move_position(uint16_t from, uint16_t to);
    bool swap_players(int32_t slot_a, int32_t slot_b);
    bool set_current_position(uint16_t from, uint16_t code);
    // False also when the slot's natural code already is the new one.
    bool set_natural_position(uint16_t from, uint16_t code);
    // Whether the line of the code can take one more player in its middle: true for the
    // goalkeeper, for a line with no central player or with one in the centre itself.
    bool check_position_line(uint16_t code) const;

    STRING name;
    STRING tag;
    STRING description;
    int32_t stored_value = 0;
    uint8_t stored_byte = 0;
    // Tactic files set it from their header; below the current version the next
    // update_positions upgrades the tactic.
    uint8_t version = current_version;

private:
    void upgrade();
    void compute_positions(int32_t phase);

    PLAYER_TACTICS player_tactics[slot_count];
    TEAM_TACTICS team_tactics;
};
