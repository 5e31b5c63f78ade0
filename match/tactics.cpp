#include "match/tactics.h"

#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// A run of adjacent bits of an option word of which one should be set, and the option
// taken when none is.
struct OPTION_GROUP
{
    uint8_t first;
    uint8_t last;
    uint8_t default_bit;
};

constexpr OPTION_GROUP team_instruction_groups[] = {
    {0, 3, 0},    // passing style
    {4, 8, 4},    // passing focus
    {9, 11, 9},   // tackling
    {12, 14, 12}, // closing down
    {15, 16, 15}, // first yes/no switch
    {17, 18, 17}, // second yes/no switch
    {19, 20, 19}, // third yes/no switch
    {21, 25, 21}, // mentality
};
// Marking: no default, so a tactic may leave it unset; an old tactic's upgrade sets zonal.
constexpr OPTION_GROUP team_marking_group = {26, 27, 26};

constexpr OPTION_GROUP team_set_piece_groups[] = {
    {0, 5, 0},    // corners on the left
    {6, 11, 6},   // corners on the right
    {12, 18, 12}, // free kicks on the left
    {19, 25, 19}, // free kicks on the right
    {26, 29, 26}, // throw-ins on the left
    {30, 33, 30}, // throw-ins on the right
};

constexpr OPTION_GROUP player_instruction_groups[] = {
    {0, 4, 0},    // passing: the team's
    {5, 6, 5},    // long shots
    {7, 10, 7},   // closing down: the team's
    {11, 14, 13}, // tackling: normal, not the team's
    {15, 17, 15}, // marking: the team's
    {18, 23, 23}, // mentality: the team's, the group's last option
    {24, 25, 24}, // crossing
    {26, 28, 26}, // cross from
    {29, 33, 29}, // cross aim
    {34, 35, 34}, // free role
    {36, 37, 36}, // forward runs
    {38, 39, 38}, // run with ball
    {40, 41, 40}, // through balls
    {42, 43, 42}, // hold up ball
    {44, 47, 44}, // the goalkeepers' group
};

constexpr OPTION_GROUP defending_free_kick_group = {0, 6, 0};
constexpr OPTION_GROUP defending_corner_group = {15, 23, 15};
constexpr OPTION_GROUP other_set_piece_groups[] = {
    {7, 14, 7},   // attacking free kicks
    {24, 35, 24}, // attacking corners
    {36, 42, 36}, // attacking throw-ins on the left
    {43, 49, 43}, // attacking throw-ins on the right
};

constexpr uint64_t group_mask(const OPTION_GROUP &group)
{
    const uint64_t up_to_last = group.last >= 63 ? ~uint64_t(0) : (uint64_t(1) << (group.last + 1)) - 1;
    return up_to_last & ~((uint64_t(1) << group.first) - 1);
}

// Sets the group's default option when none of its options is set; answers whether it did.
bool fill_group(uint64_t &word, const OPTION_GROUP &group)
{
    if (word & group_mask(group))
        return false;
    word |= uint64_t(1) << group.default_bit;
    return true;
}

// The defaults of every group of the old tactics' team words, zonal marking included.
constexpr uint32_t upgraded_team_instructions = 0x042A9211;
constexpr uint32_t upgraded_team_set_pieces = 0x44081041;

struct UPGRADE_WORDS
{
    uint64_t instructions;
    uint64_t set_pieces;
};

// The words an old tactic's slot gets for its position: defenders stand off and mark at
// set pieces, wide players cross often, midfielders and forwards form the wall and come
// short at throw-ins on their own side.
UPGRADE_WORDS get_upgrade_words(uint16_t code)
{
    using namespace position_bits;
    const bool on_right = code & right;
    const bool on_left = code & left;
    const bool on_right_centre = code & right_centre;
    const bool on_left_centre = code & left_centre;
    if (code & goalkeeper)
        return {0x0000155425808921, 0x0000081001008081};
    if (code & (sweeper | defender)) {
        if (on_right)
            return {0x0000155426808921, 0x0000102004080208};
        if (on_left)
            return {0x0000155426808921, 0x0000102004100208};
        return {0x0000155425808921, 0x0001020008200208};
    }
    if ((code & defensive_midfielder) && on_right)
        return {0x0000156426808921, 0x0000102004080208};
    if ((code & defensive_midfielder) && on_left)
        return {0x0000156426808921, 0x0000102004100208};
    if (code & (defensive_midfielder | midfielder | attacking_midfielder)) {
        if (on_right)
            return {0x00001594268088A1, 0x0000201008010410};
        if (on_left)
            return {0x00001594268088A1, 0x0000084008010410};
        if (on_right_centre)
            return {0x00001554258088A1, 0x0000201004010410};
        if (on_left_centre)
            return {0x00001554258088A1, 0x0000084004010410};
        return {0x00001554258088A1, 0x0000204008010410};
    }
    if (on_right)
        return {0x00001594268088A1, 0x0000201008010410};
    if (on_left)
        return {0x00001594268088A1, 0x0000084008010410};
    if (on_right_centre)
        return {0x00001554258088A1, 0x0000201040020410};
    if (on_left_centre)
        return {0x00001554258088A1, 0x0000084080020410};
    return {0x00001554258088A1, 0x0000081010020410};
}

// Slots 1-10 of the formation templates; slot 0 is the goalkeeper's.
struct FORMATION_TEMPLATE
{
    uint8_t index;
    uint16_t codes[10];
};

constexpr FORMATION_TEMPLATE formation_templates[] = {
    {1, {0x0202, 0x0104, 0x0404, 0x0088, 0x0808, 0x0110, 0x0210, 0x0410, 0x0140, 0x0440}},
    {2, {0x0204, 0x0104, 0x0404, 0x0088, 0x0808, 0x0110, 0x0210, 0x0410, 0x0140, 0x0440}},
    {3, {0x0104, 0x0404, 0x0084, 0x0804, 0x0090, 0x0810, 0x0110, 0x0410, 0x0140, 0x0440}},
    {4, {0x0104, 0x0404, 0x0084, 0x0804, 0x0110, 0x0410, 0x0210, 0x0240, 0x0140, 0x0440}},
    {5, {0x0104, 0x0404, 0x0084, 0x0804, 0x0110, 0x0410, 0x00C0, 0x0840, 0x0140, 0x0440}},
    // Four at the back here, not three, whatever its name says.
    {6, {0x0104, 0x0404, 0x0204, 0x0804, 0x0110, 0x0410, 0x00C0, 0x0840, 0x0140, 0x0440}},
    {7, {0x0104, 0x0404, 0x0084, 0x0804, 0x0208, 0x0410, 0x0110, 0x0220, 0x0140, 0x0440}},
    {8, {0x0104, 0x0404, 0x0084, 0x0804, 0x0090, 0x0810, 0x0110, 0x0410, 0x0210, 0x0240}},
    {9, {0x0104, 0x0404, 0x0204, 0x0810, 0x0090, 0x0410, 0x0110, 0x0140, 0x0440, 0x0240}},
    {11, {0x0104, 0x0404, 0x0204, 0x0810, 0x0090, 0x0410, 0x0110, 0x0120, 0x0420, 0x0240}},
    {12, {0x0104, 0x0404, 0x0084, 0x0804, 0x0210, 0x0410, 0x0110, 0x0120, 0x0420, 0x0240}},
};

// The order of sides within a line when slots are sorted; 0 for a code whose side bits
// are none of the five.
int32_t get_side_rank(uint16_t code)
{
    switch (code & position_bits::sides) {
    case position_bits::right:
        return 1;
    case position_bits::left:
        return 2;
    case position_bits::right_centre:
        return 3;
    case position_bits::centre:
        return 4;
    case position_bits::left_centre:
        return 5;
    default:
        return 0;
    }
}

// Whether slot a sorts before slot b. A side outside the five ranks equal to every side,
// which is no strict order: the sort that uses it must not rely on transitivity.
bool sorts_before(uint16_t a, uint16_t b)
{
    const int32_t line_a = a & position_bits::lines;
    const int32_t line_b = b & position_bits::lines;
    if (line_a != line_b)
        return line_a < line_b;
    const int32_t rank_a = get_side_rank(a);
    const int32_t rank_b = get_side_rank(b);
    return rank_a != 0 && rank_b != 0 && rank_a < rank_b;
}

bool is_pitch_slot(int32_t slot)
{
    return slot >= 0 && slot < TACTICS::slot_count;
}

const FILE_TYPE tactic_file_type(".tac");
// The open_without_header order byte of the old files, which hold every value most
// significant byte first.
constexpr int8_t old_file_order = 1;

// A name that stays inside the folder it is given: names come from users and peers.
bool is_plain_name(const FILE_NAME &file_name)
{
    const char *text = file_name.get_text();
    return text[0] != 0 && text[0] != '.' && !std::strchr(text, '/') && !std::strchr(text, '\\');
}

// An old file's text: a 32-bit length N, then, when N is not 0, N + 1 bytes of 8-bit text
// ending in a zero byte; the text ends at its first zero byte. A length the file cannot
// still hold fails before anything is taken for it.
bool read_old_text(FILE_STREAM &file, int32_t file_length, RAW_STRING &text)
{
    int32_t length = 0;
    if (!file.read_long(length) || length < 0)
        return false;
    if (length == 0) {
        text.assign_text("");
        return true;
    }
    if (length >= file_length - file.tell())
        return false;
    std::vector<char> bytes(static_cast<size_t>(length) + 2, 0);
    if (!file.read_bytes(bytes.data(), length + 1))
        return false;
    text.assign_text(bytes.data());
    return true;
}

} // namespace

int32_t get_line_index(uint16_t code)
{
    for (int32_t line = 0; line < 6; ++line)
        if (code & (1 << line))
            return line;
    return 6;
}

void split_position_code(uint16_t code, uint16_t &line, uint16_t &side)
{
    using namespace position_bits;
    line = code & forward;
    for (uint16_t bit = goalkeeper; bit <= attacking_midfielder; bit <<= 1)
        if (code & bit) {
            line = bit;
            break;
        }
    if (code & left)
        side = left;
    else if (code & left_centre)
        side = left_centre;
    else if (code & (centre | goalkeeper))
        side = centre;
    else if (code & right_centre)
        side = right_centre;
    else
        side = code & right;
}

TACTICS::TACTICS() : tag("bw4")
{
    name.translate("unnamed", 0);
}

TACTICS::TACTICS(uint8_t formation) : TACTICS()
{
    set_formation(formation);
}

bool TACTICS::pack(DATA_STREAM &stream) const
{
    if (!name.pack(stream) || !tag.pack(stream) || !description.pack(stream) ||
        !stream.write_long(stored_value) || !stream.write_char(stored_byte))
        return false;
    for (const PLAYER_TACTICS &slot : player_tactics)
        if (!slot.pack(stream))
            return false;
    return team_tactics.pack(stream);
}

bool TACTICS::unpack(DATA_STREAM &stream)
{
    if (!name.unpack(stream) || !tag.unpack(stream) || !description.unpack(stream) ||
        !stream.read_long(stored_value) || !stream.read_char(stored_byte))
        return false;
    for (PLAYER_TACTICS &slot : player_tactics)
        if (!slot.unpack(stream))
            return false;
    if (!team_tactics.unpack(stream))
        return false;
    normalise_after_reading();
    return true;
}

bool TACTICS::load(const FOLDER &folder, const FILE_NAME &file_name, bool *as_stored)
{
    if (as_stored)
        *as_stored = false;
    if (!is_plain_name(file_name))
        return false;
    convert_old_file(folder, file_name);
    FILE_STREAM file;
    if (!file.open(folder, file_name, tactic_file_type, FILE_STREAM::read_binary, 0, 0))
        return false;
    version = static_cast<uint8_t>(file.get_version() & 0xFF);
    if (!unpack(file)) {
        file.close();
        return false;
    }
    file.close();
    bool upgraded = false;
    update_positions(&upgraded);
    // The upgrade is kept, so the file is upgraded once; a failed save leaves the old file
    // to be upgraded again at its next load.
    if (upgraded)
        save(folder, file_name);
    else if (as_stored)
        *as_stored = true;
    return true;
}

bool TACTICS::save(const FOLDER &folder, const FILE_NAME &file_name)
{
    if (!is_plain_name(file_name))
        return false;
    update_positions();
    FILE_STREAM file;
    if (!file.open_replacing(folder, file_name, tactic_file_type, FILE_STREAM::write_binary, current_version, 0))
        return false;
    // A file cut short by a full disk must not take the place of a whole one.
    return pack(file) && file.close();
}

void TACTICS::convert_old_file(const FOLDER &folder, const FILE_NAME &file_name)
{
    if (!is_plain_name(file_name))
        return;
    FILE_STREAM file;
    if (!file.open_without_header(folder, file_name, tactic_file_type, old_file_order, FILE_STREAM::read_binary))
        return;
    const int32_t file_length = file.get_length();
    // A current file never passes: its type characters are 16 bits wide.
    uint8_t first = 1;
    char type[4] = {};
    uint16_t file_version = 0;
    uint8_t ignored = 0;
    if (!file.read_char(first) || !file.read_bytes(type, 4) || !file.read_short(file_version) ||
        !file.read_char(ignored) || first != 0 || std::memcmp(type, tactic_file_type.get_text(), 4) != 0)
        return;
    version = static_cast<uint8_t>(file_version & 0xFF);
    if (!read_old_text(file, file_length, name) || !read_old_text(file, file_length, tag) ||
        !read_old_text(file, file_length, description) || !file.read_long(stored_value) ||
        !file.read_char(stored_byte))
        return;
    for (PLAYER_TACTICS &slot : player_tactics)
        if (!slot.unpack(file))
            return;
    if (!team_tactics.unpack(file))
        return;
    normalise_after_reading();
    file.close();
    update_positions();
    version = current_version;
    save(folder, file_name);
}

bool TACTICS::operator==(const TACTICS &other) const
{
    if (!name.equals(other.name) || !tag.equals(other.tag) || stored_value != other.stored_value ||
        version != other.version || team_tactics != other.team_tactics)
        return false;
    for (int32_t slot = 0; slot < slot_count; ++slot)
        if (player_tactics[slot] != other.player_tactics[slot])
            return false;
    return true;
}

void TACTICS::get_position_string(int32_t slot, STRING &text, const char *style) const
{
    if (slot < 0 || slot >= sheet_slot_count) {
        report_error(true, "TACTICS::get_position_string() - Invalid index. Pure bollocks, and you know it.",
                     0);
        slot = 0;
    }
    if (!style) {
        report_error(
            true, "TACTICS::get_position_string() - I am sorry but this is not acceptable: null string.", 0);
        return;
    }
    text.clear();
    if (slot >= slot_count) {
        text.translate("SB<%number#1>", 0);
        text.insert_number(1, slot - 10);
        return;
    }
    using namespace position_bits;
    const uint16_t code = player_tactics[slot].position_flags;
    // The goalkeeper and the sweeper are named by their line alone.
    if (code & goalkeeper) {
        text.translate("GK", 0);
        return;
    }
    if (code & sweeper) {
        text.translate("SW", 0);
        return;
    }
    static const struct
    {
        uint16_t bit;
        const char *key;
    } line_keys[] = {{defender, "D"},
                     {defensive_midfielder, "DM"},
                     {midfielder, "M"},
                     {attacking_midfielder, "AM"},
                     {forward, "F"}};
    STRING line_text;
    for (const auto &line : line_keys)
        if (code & line.bit) {
            line_text.translate(line.key, 0);
            break;
        }
    if (RAW_STRING("no-sides").equals(RAW_STRING(style))) {
        text.assign_text("<%string#1>");
        text.insert_string(1, line_text);
        return;
    }
    STRING side_text;
    if (code & left)
        side_text.translate("L", 0);
    else if (code & (left_centre | centre | right_centre))
        side_text.translate("C", 0);
    else if (code & right)
        side_text.translate("R", 0);
    text.assign_text("<%string#1><%string#2>");
    text.insert_string(1, line_text);
    text.insert_string(2, side_text);
}

void TACTICS::get_player_tactics(int32_t slot, PLAYER_TACTICS &out) const
{
    out = get_player_tactics(slot);
}

const PLAYER_TACTICS &TACTICS::get_player_tactics(int32_t slot) const
{
    if (!is_pitch_slot(slot)) {
        report_error(true, "TACTICS::get_player_tactics() - Invalid index", 0);
        slot = 0;
    }
    return player_tactics[slot];
}

void TACTICS::set_player_tactics(int32_t slot, const PLAYER_TACTICS &in)
{
    if (!is_pitch_slot(slot)) {
        report_error(true, "TACTICS::set_player_tactics() - Invalid index", 0);
        slot = 0;
    }
    player_tactics[slot] = in;
    update_positions();
}

bool TACTICS::set_team_instruction(uint32_t bit)
{
    if (std::has_single_bit(bit)) {
        const int32_t number = std::countr_zero(bit);
        for (const OPTION_GROUP &group : team_instruction_groups)
            if (number >= group.first && number <= group.last) {
                team_tactics.instructions = (team_tactics.instructions & ~uint32_t(group_mask(group))) | bit;
                return true;
            }
        if (number >= team_marking_group.first && number <= team_marking_group.last) {
            team_tactics.instructions =
                (team_tactics.instructions & ~uint32_t(group_mask(team_marking_group))) | bit;
            return true;
        }
    }
    report_error(true, "Unknown Team Instruction Set", 0);
    return false;
}

uint16_t TACTICS::get_position_flags(int32_t slot) const
{
    return is_pitch_slot(slot) ? player_tactics[slot].position_flags : 0;
}

uint16_t TACTICS::get_natural_position_flags(int32_t slot) const
{
    return is_pitch_slot(slot) ? player_tactics[slot].natural_position_flags : 0;
}

bool TACTICS::set_position_flags(int32_t slot, uint16_t code)
{
    if (!is_pitch_slot(slot))
        return false;
    player_tactics[slot].position_flags = code;
    return true;
}

bool TACTICS::has_player_instruction(int32_t slot, uint64_t mask) const
{
    return is_pitch_slot(slot) && (player_tactics[slot].instructions & mask) != 0;
}

bool TACTICS::has_set_piece_instruction(int32_t slot, uint64_t mask) const
{
    return is_pitch_slot(slot) && (player_tactics[slot].set_piece_instructions & mask) != 0;
}

void TACTICS::normalise_player_instructions()
{
    for (PLAYER_TACTICS &slot : player_tactics)
        for (const OPTION_GROUP &group : player_instruction_groups)
            fill_group(slot.instructions, group);
}

void TACTICS::normalise_set_piece_instructions()
{
    for (PLAYER_TACTICS &slot : player_tactics) {
        // A defending group chosen afresh has no target yet.
        if (fill_group(slot.set_piece_instructions, defending_free_kick_group))
            slot.targets[3] = 255;
        if (fill_group(slot.set_piece_instructions, defending_corner_group))
            slot.targets[2] = 255;
        for (const OPTION_GROUP &group : other_set_piece_groups)
            fill_group(slot.set_piece_instructions, group);
    }
}

void TACTICS::normalise_team_instructions()
{
    uint64_t word = team_tactics.instructions;
    for (const OPTION_GROUP &group : team_instruction_groups)
        fill_group(word, group);
    team_tactics.instructions = static_cast<uint32_t>(word);
}

void TACTICS::normalise_team_set_pieces()
{
    for (const OPTION_GROUP &group : team_set_piece_groups)
        fill_group(team_tactics.set_pieces, group);
}

void TACTICS::normalise_after_reading()
{
    for (PLAYER_TACTICS &slot : player_tactics)
        if (slot.natural_position_flags == 0)
            slot.natural_position_flags = slot.position_flags;
    normalise_player_instructions();
    normalise_set_piece_instructions();
    normalise_team_instructions();
    normalise_team_set_pieces();
}

void TACTICS::set_formation(uint8_t formation)
{
    if (formation == 0)
        for (PLAYER_TACTICS &slot : player_tactics)
            slot.position_flags = 0;
    for (const FORMATION_TEMPLATE &formation_template : formation_templates)
        if (formation_template.index == formation) {
            player_tactics[0].position_flags = position_bits::goalkeeper;
            for (int32_t slot = 1; slot < slot_count; ++slot)
                player_tactics[slot].position_flags = formation_template.codes[slot - 1];
        }
    for (PLAYER_TACTICS &slot : player_tactics)
        slot.natural_position_flags = slot.position_flags;
}

void TACTICS::update_positions(bool *changed)
{
    if (version < current_version) {
        upgrade();
        if (changed)
            *changed = true;
    }
    compute_positions(0);
    compute_positions(1);
}

void TACTICS::upgrade()
{
    sort_slots_by_position();
    team_tactics.instructions |= upgraded_team_instructions;
    team_tactics.set_pieces |= upgraded_team_set_pieces;
    for (PLAYER_TACTICS &slot : player_tactics) {
        const UPGRADE_WORDS words = get_upgrade_words(slot.position_flags);
        slot.instructions = words.instructions;
        slot.set_piece_instructions = words.set_pieces;
    }
    version = current_version;
}

void TACTICS::compute_positions(int32_t phase)
{
    using namespace position_bits;
    // The code each slot plays in this phase: a one-phase alternative first; else, where
    // the slot has left its natural position, the deeper of the two when defending and
    // the more advanced when attacking.
    uint16_t effective[slot_count];
    for (int32_t i = 0; i < slot_count; ++i) {
        const PLAYER_TACTICS &slot = player_tactics[i];
        const uint16_t current = slot.position_flags;
        const uint16_t natural = slot.natural_position_flags;
        if (slot.alt_position_flags != 0 && (phase == 1) == (slot.alt_phase != 0))
            effective[i] = slot.alt_position_flags;
        else if (natural == 0 || natural == current)
            effective[i] = current;
        else if (phase == 0)
            effective[i] = get_line_index(current) >= get_line_index(natural) ? natural : current;
        else
            effective[i] = get_line_index(current) < get_line_index(natural) ? natural : current;
    }

    // A line spreads over 4 lanes without a centre player, else over 5, or 7 for three.
    int32_t line_count[7] = {};
    bool line_centred[7] = {};
    for (uint16_t code : effective) {
        const int32_t line = get_line_index(code);
        ++line_count[line];
        if (code & centre)
            line_centred[line] = true;
    }

    for (int32_t i = 0; i < slot_count; ++i) {
        const uint16_t code = effective[i];
        TACTICS_POSITIONS *positions = player_tactics[i].positions + phase * 12;
        if (code & goalkeeper) {
            for (int32_t k = 0; k < 3; ++k)
                for (int32_t d = 0; d < 4; ++d) {
                    TACTICS_POSITIONS &entry = positions[k * 4 + d];
                    const bool on_line = phase == 0 || d == 0;
                    entry.x = static_cast<uint8_t>(on_line ? 60 : 52 + 8 * k);
                    entry.y = static_cast<uint8_t>(on_line ? 0 : 6 * d);
                }
            continue;
        }
        const int32_t line = get_line_index(code);
        const int32_t lanes = line != 0 && !line_centred[line] ? 4 : line_count[line] == 3 ? 7 : 5;
        int32_t lane;
        if (code & left)
            lane = 0;
        else if (code & left_centre)
            lane = 1;
        else if (code & centre)
            lane = lanes == 7 ? 3 : 2;
        else if (code & right_centre)
            lane = lanes == 7 ? 5 : lanes == 5 ? 3 : 2;
        else
            lane = lanes == 7 ? 6 : lanes == 5 ? 4 : 3;
        const int32_t base_y = line * 90 / 7;
        const bool back = code & (sweeper | defender);
        for (int32_t k = 0; k < 3; ++k)
            for (int32_t d = 0; d < 4; ++d) {
                int32_t x;
                int32_t y;
                if (phase == 0) {
                    const int32_t width = code & defender ? 60 : 50;
                    const int32_t offset = lane * width / (lanes - 1);
                    const int32_t base_x = (120 - width) / 2 + offset;
                    if (d == 0 && k == 1 && back) {
                        x = (base_x / 2 + base_x / 2) / 2 + 30;
                        y = base_y - 30;
                    } else {
                        x = (((120 - width) * k) / 2 + offset) / 2 + base_x / 2;
                        y = (d * 30) / 2 + base_y - 30;
                    }
                } else {
                    x = (k * 30) / 2 + lane * 90 / (lanes - 1);
                    y = (d * 30) / 2 + base_y;
                }
                x = std::clamp(x, 10, 110);
                y = std::clamp(y, 3, 117);
                // Backs hold the line at 57, in attack only the central ones; forwards
                // never drop behind 59.
                if (back && y >= 57 && (phase == 0 || (code & (left_centre | centre | right_centre))))
                    y = 57;
                if ((code & forward) && y <= 59)
                    y = 59;
                TACTICS_POSITIONS &entry = positions[k * 4 + d];
                entry.x = static_cast<uint8_t>(x);
                entry.y = static_cast<uint8_t>(y);
            }
    }
}

void TACTICS::sort_slots_by_position()
{
    // An insertion sort over the eleven slots: it needs no strict order of its comparison,
    // and equal slots keep their order.
    for (int32_t i = 1; i < slot_count; ++i) {
        const PLAYER_TACTICS moving = player_tactics[i];
        int32_t j = i;
        while (j > 0 && sorts_before(moving.position_flags, player_tactics[j - 1].position_flags)) {
            player_tactics[j] = player_tactics[j - 1];
            --j;
        }
        player_tactics[j] = moving;
    }
}

uint8_t TACTICS::find_slot_by_position(uint16_t code) const
{
    uint16_t line;
    uint16_t side;
    split_position_code(code, line, side);
    for (int32_t slot = 0; slot < slot_count; ++slot) {
        const uint16_t current = player_tactics[slot].position_flags;
        if ((line == position_bits::goalkeeper && (current & position_bits::goalkeeper)) ||
            ((current & line) && (current & side)))
            return static_cast<uint8_t>(slot);
    }
    return no_slot;
}

bool TACTICS::move_position(uint16_t from, uint16_t to)
{
    const uint8_t from_slot = find_slot_by_position(from);
    if (from_slot == no_slot)
        return false;
    const uint8_t to_slot = find_slot_by_position(to);
    if (to_slot != no_slot)
        return swap_players(from_slot, to_slot);
    player_tactics[from_slot].position_flags = to;
    player_tactics[from_slot].natural_position_flags = to;
    update_positions();
    return true;
}

bool TACTICS::swap_players(int32_t slot_a, int32_t slot_b)
{
    PLAYER_TACTICS a;
    PLAYER_TACTICS b;
    get_player_tactics(slot_a, a);
    get_player_tactics(slot_b, b);
    set_player_tactics(slot_a, b);
    set_player_tactics(slot_b, a);
    return true;
}

bool TACTICS::set_current_position(uint16_t from, uint16_t code)
{
    const uint8_t slot = find_slot_by_position(from);
    if (slot == no_slot)
        return false;
    player_tactics[slot].position_flags = code;
    update_positions();
    return true;
}

bool TACTICS::set_natural_position(uint16_t from, uint16_t code)
{
    const uint8_t slot = find_slot_by_position(from);
    if (slot == no_slot || player_tactics[slot].natural_position_flags == code)
        return false;
    player_tactics[slot].natural_position_flags = code;
    update_positions();
    return true;
}

bool TACTICS::check_position_line(uint16_t code) const
{
    uint16_t line;
    uint16_t side;
    split_position_code(code, line, side);
    if (line == position_bits::goalkeeper)
        return true;
    bool any = false;
    bool any_central = false;
    bool in_centre = false;
    for (const PLAYER_TACTICS &slot : player_tactics) {
        const uint16_t current = slot.position_flags;
        if (!(current & line))
            continue;
        any = true;
        if (current & (position_bits::left_centre | position_bits::centre | position_bits::right_centre))
            any_central = true;
        if (current & position_bits::centre)
            in_centre = true;
    }
    return any && (!any_central || in_centre);
}
