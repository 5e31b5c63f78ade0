// The game's side of the club screen's reply records: a squad row with the columns the
// screen asked for, the teams linked to the one shown, the three blocks of a team
// selection and the squad numbers block. The screen reads each back with its readers in
// team_screen_rows.h.
#pragma once

#include "game_screens/team_screen_rows.h"

#include <cstdint>

class ACTUAL_COMP;
class DATA_STREAM;
class FIXTURE;
class HUMAN_NON_PLAYER;
class PLAYER;
class SQUAD_NUMBERS_EDIT_SESSION;
class SQUAD_SELECTION_EDIT_SESSION;
class TEAM_BASE;

// What a squad row is written for.
struct SQUAD_ROW_CONTEXT
{
    TEAM_BASE *shown = nullptr;
    // None when no human manager asked: nothing is hidden from the reader then.
    HUMAN_NON_PLAYER *human = nullptr;
    const FIXTURE *next_fixture = nullptr;
    uint8_t mode = 0;
    // Mode 1 only.
    const SQUAD_SELECTION_EDIT_SESSION *registration = nullptr;
};

// A side's league: the first of its competitions, else its club's league.
ACTUAL_COMP *league_of(const TEAM_BASE *team);

// The player's status value for the shown team and its next fixture: the first advisory
// that applies (a bit of the low word, or a code in the high word), then the low flags of
// where he plays and where he is contracted.
uint64_t squad_status_value(const PLAYER *player, const SQUAD_ROW_CONTEXT &context);

// One row: the person, status value and value, team kind and age, in mode 1 the
// registration state, then each field's value. Attributes and statistics go once however
// often they are asked; a code above the last ends the row. A player without a playing
// record gets no row (true, nothing written).
bool write_squad_row(DATA_STREAM &stream, PLAYER *player, const SQUAD_ROW_CONTEXT &context,
                     const TS_SQUAD_FIELD *fields, int32_t field_count);

// The teams linked to the shown one, in the order they are written; at most
// max_linked_teams.
void collect_linked_teams(TEAM_BASE *shown, TS_LINKED_TEAMS &teams);
bool write_linked_teams(DATA_STREAM &stream, const TS_LINKED_TEAMS &teams);

// From the highest slot down to slot 0 each slot's byte -(slot + 2) when it is free, else
// the slot and its holder; then -1. Without a session only the -1.
bool write_squad_numbers(DATA_STREAM &stream, const SQUAD_NUMBERS_EDIT_SESSION *session);
// The same for a table of holders' person indices (-1 free), slot_count at most 100.
bool write_squad_number_slots(DATA_STREAM &stream, const int32_t *holders, int32_t slot_count);

// The position names of the 23 places of the team's current set (empty where none).
bool write_position_names(DATA_STREAM &stream, const TEAM_BASE *team);
// The current set's index and its 23 players (none where a place is empty).
bool write_selected_players(DATA_STREAM &stream, const TEAM_BASE *team);
// The human's sets of this team, each index and name, then -1.
bool write_saved_tactics(DATA_STREAM &stream, const HUMAN_NON_PLAYER *human, const TEAM_BASE *team);

// The moves under way that concern the shown team: first the bids the human has made and
// not yet seen through (those he rejected or withdrew only hide the market's offer they
// stand for), then the market's offers he may see; a null team ends the list.
bool write_transfer_offers(DATA_STREAM &stream, TEAM_BASE *shown, HUMAN_NON_PLAYER *human);
