// The English keys of the player conflict stories: one table of rows (conflict kind, the
// grievances a row tells of, headline or body, the point of the dispute it needs, the
// template), tried in order so that the first row that fits wins. A kind, grievance or
// history with no row has no template.
#pragma once

#include <cstdint>

namespace player_conflict_texts {

// The grievance the dispute is about, as a set so that a row may tell of several.
enum GRIEVANCE : uint16_t
{
    underachievement = 0x001,
    rival_signing = 0x002,
    replacement_rumours = 0x004,
    too_many_rivals = 0x008,
    too_few_rivals = 0x010,
    key_player_sold = 0x020,
    youngster_sold = 0x040,
    speculation = 0x080,
    no_complaint = 0x100,
};

// The bit of the dispute's history a row needs; always for a row that needs none. The
// manager's later moves follow the player's reply, the player's reply the manager's answer.
enum HISTORY_BIT : uint16_t
{
    always = 0,
    manager_dismissed = 1,
    manager_slammed = 4,
    manager_understood = 8,
    player_slammed = 128,
    player_apologised = 256,
};

struct PLAYER_CONFLICT_TEXT_ROW
{
    uint8_t conflict_kind;
    uint16_t grievances;
    // 0 the headline, 1 the body.
    uint8_t part;
    uint16_t history_bit;
    const char *text;
};

// Every row, in the order they are tried.
const PLAYER_CONFLICT_TEXT_ROW *get_rows(int32_t &count);

// The grievance of the two reason masks: the first complaint set of underachievement
// (mask 1 bit 0x40000000), then mask 2 bits 1, 2, 4, 16, 32, 64 and 128; no_complaint
// when none is.
GRIEVANCE find_grievance(uint32_t mask_1, uint32_t mask_2);

// The template of the first row for the kind, grievance and part whose history bit is set
// in the history; none when no row fits.
const char *find_text(uint16_t conflict_kind, GRIEVANCE grievance, int32_t part, uint16_t history);

} // namespace player_conflict_texts
