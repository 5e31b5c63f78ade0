// The club screen's squad rows and selection places, as the screen keeps them from its
// replies; the squad panel and its cells read them.
#pragma once

#include "competitions/player_stats.h"
#include "database/persons/position_mask.h"
#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "foundation/string.h"
#include "game_panels/info_panels/squad_cells.h"

#include <cstdint>

class DATABASE;
class DATA_STREAM;
class EVENT;
class NATION;
class PERSON;
class TEAM_BASE;
struct SQUAD_SELECTION_RULE;

// One requested column of the squad table: its code and, for attributes, statistics and
// notes, the sub-index.
using TS_SQUAD_FIELD = SQUAD_COLUMN;
using TS_SQUAD_FIELDS = STEP_ARRAY<TS_SQUAD_FIELD, int8_t, 5>;

namespace team_screen_rows {
// The longest column view holds ten columns; the squad numbers view adds one.
constexpr int32_t max_fields = 11;
// The places of a team selection.
constexpr int32_t place_count = 23;
// The slots a squad number can take.
constexpr int32_t number_slot_count = 100;
// The screen's lists count their entries in signed bytes (linked teams) and signed
// 16-bit values (rows, tactics, transfers).
constexpr int32_t max_linked_teams = 127;
constexpr int32_t max_rows = 32767;
} // namespace team_screen_rows

// One player's row of the squad list.
class TS_SQUAD_PLAYER
{
public:
    static constexpr int32_t attribute_count = 42;
    static constexpr int32_t note_kind_count = 5;
    static constexpr int32_t rating_count = 5;
    // The status-flag bits that mark a player who is not available.
    static constexpr uint64_t unavailable_flags = 0x80ull | 0x1000ull | 0x2000ull | 0x4000ull | 0x8000ull |
                                                  0x10000ull | 0x20000ull | 0x80000000ull | 0x100000000ull;
    // The status that shows no icon.
    static constexpr uint8_t no_status = 5;

    TS_SQUAD_PLAYER();
    virtual ~TS_SQUAD_PLAYER() = default;
    TS_SQUAD_PLAYER(const TS_SQUAD_PLAYER &) = default;
    TS_SQUAD_PLAYER &operator=(const TS_SQUAD_PLAYER &) = default;

    // The advisory of the status value. Level: 0 cannot play (bad), 1 cannot play, 2
    // should not play, 3 warning, 4 advisory, 5 nothing to show; view type 3 (squad
    // registration) shows only what keeps a player out of the squad, and a player the
    // competition does not accept.
    virtual uint8_t get_status(uint8_t view_type) const;
    // The abbreviation and the long text, both empty without an advisory.
    virtual void get_status_texts(uint8_t view_type, RAW_STRING &text, RAW_STRING &explanation) const;
    // A link to the person-screen panel that explains the advisory; false without a person.
    virtual bool get_status_action(EVENT &event) const;
    // The long text of a fitness or injury advisory, else empty.
    virtual void get_condition_note(RAW_STRING &output) const;

    bool is_unavailable() const { return (status_flags & unavailable_flags) != 0; }
    // The order of two rows for a column code and sub-index: below 0 when a goes first,
    // ties by name. Codes without an order answer 0, leaving the list as it is.
    static int32_t compare(const TS_SQUAD_PLAYER &a, const TS_SQUAD_PLAYER &b, uint8_t code, uint8_t kind);

    // The rest of a row after its person: the status value and the value, the team kind
    // and the age, in mode 1 the registration state, then each field's value. False at the
    // first value the stream cannot give; a code the server writes nothing for ends the
    // row there, and attributes and statistics are read once however often they are asked.
    bool read(DATA_STREAM &stream, DATABASE &database, const TS_SQUAD_FIELD *fields, int32_t field_count,
              uint8_t mode);

    PERSON *person = nullptr;
    // The kind of the owner's side he belongs to, -1 none.
    int8_t team_kind = -1;
    uint8_t registration_state = 0;
    // False when the server found no statistics record for him.
    bool has_statistics = false;
    POSITION_MASK positions;
    uint8_t age = 0;
    // Weekly, -1 none.
    int32_t wage = -1;
    int32_t score_player = 0;
    uint8_t squad_status = 255;
    QV_SHORT_DATE contract_expiry;
    int32_t value = 0;
    uint8_t contract_protected = 0;
    // Bits 1, 2 and 4 choose the name's colour, 8 the asterisk; unavailable_flags.
    uint64_t status_flags = 0;
    uint8_t national_squad_kind = 0;
    // Bit 1 removed, 2 added, 4 marked, 8 can be changed.
    uint8_t competition_squad = 0;
    // Percent.
    uint16_t condition = 0;
    // 0 where there is none.
    uint8_t ratings[rating_count] = {};
    // -1 none, -(n + 2) for a number n waiting to be confirmed.
    int8_t squad_number = -1;
    TEAM_BASE *team = nullptr;
    NATION *nation = nullptr;
    uint8_t caps = 0;
    uint8_t international_goals = 0;
    uint8_t morale = 0;
    PLAYER_STATS statistics;
    // -1 for each the viewer does not know.
    int8_t attributes[attribute_count];
    // Discipline, injury, contract, training, match.
    int16_t note_counts[note_kind_count] = {};
    uint8_t offer_option = 0;
    // -1 unknown, 0 none.
    int32_t asking_price = -1;
};

// The text of a squad registration rule in the rules list; empty for a rule it does not
// word.
void registration_rule_text(const SQUAD_SELECTION_RULE &rule, RAW_STRING &output);

// One place of the team selection: its position's label and the person picked for it.
class TS_PLAYER_SELECTION
{
public:
    RAW_STRING position;
    PERSON *person = nullptr;
    bool warning = false;
};

using TS_SQUAD_ROWS = DEL_STEP_ARRAY<TS_SQUAD_PLAYER *, int16_t, 50>;

// The columns of a squad request or reply: their count, at most max_fields, then each
// column's code and sub-index. A longer list or a cut one reads as a failure.
bool read_squad_fields(DATA_STREAM &stream, TS_SQUAD_FIELD *fields, int32_t &count);
bool write_squad_fields(DATA_STREAM &stream, const TS_SQUAD_FIELD *fields, int32_t count);

// Rows until a null person (with null_ended) or until the stream ends, appended; a row
// whose status value or value cannot be read is dropped and ends the list, as does a
// list longer than the rows can count. False when a row was cut.
bool read_squad_rows(DATA_STREAM &stream, DATABASE &database, const TS_SQUAD_FIELD *fields, int32_t field_count,
                     uint8_t mode, bool null_ended, TS_SQUAD_ROWS &rows);

// A team linked to the one shown: kind 0 another side of its owner, 2 the first team of
// a linked club, 3 a team of its league, 4 a national side.
struct TS_LINKED_TEAM
{
    TEAM_BASE *team = nullptr;
    uint8_t kind = 0;
};
using TS_LINKED_TEAMS = STEP_ARRAY<TS_LINKED_TEAM, int8_t, 10>;

// A count byte and that many teams with their kinds, appended (teams the client cannot
// name are skipped); at most max_linked_teams are kept.
bool read_linked_teams(DATA_STREAM &stream, DATABASE &database, TS_LINKED_TEAMS &teams);
// By kind; two sides of the owner by team kind; else by their owners' names.
void sort_linked_teams(TS_LINKED_TEAMS &teams);

// The 23 places of the team selection.
class TEAM_SELECTION
{
public:
    TEAM_SELECTION() { clear(); }
    void clear();
    // The index of the first place whose player has the unique id, 255 none.
    uint8_t find_place(int32_t unique_id) const;
    TS_PLAYER_SELECTION places[team_screen_rows::place_count];
};

// One saved tactic of the team.
class TS_TEAM_SELECTION_INFO
{
public:
    STRING name;
    int16_t index = -1;
    int16_t position = 0;
    // Renaming and deleting are offered only for an editable selection.
    uint16_t editable = 1;
};
using TEAM_SELECTIONS = DEL_STEP_ARRAY<TS_TEAM_SELECTION_INFO *, int16_t, 5>;

// The three blocks of a team selection, in the order a reply carries them. The players
// block sets each place's warning from the rows: a listed player whose advisory level is
// 0 or 1. The tactics list ends at index -1 and replaces the one held. Each answers false
// when the stream ends first; changed is set when a place took another name or player.
bool read_position_names(DATA_STREAM &stream, TEAM_SELECTION &selection, bool &changed);
bool read_selected_players(DATA_STREAM &stream, DATABASE &database, const TS_SQUAD_ROWS &rows,
                           TEAM_SELECTION &selection, int16_t &current_tactic, bool &changed);
bool read_saved_tactics(DATA_STREAM &stream, TEAM_SELECTIONS &tactics);
// The position in the list of the saved tactic with the tactic index, -1 none.
int16_t find_saved_tactic(const TEAM_SELECTIONS &tactics, int16_t index);

// The holder of each squad number, none for a free one.
struct TS_SQUAD_NUMBERS
{
    PERSON *holders[team_screen_rows::number_slot_count] = {};
};
// Entries until the byte -1: a byte below -1 frees slot (-value - 2), any other byte is a
// slot and its holder follows. Every row's squad number becomes the slot that holds its
// person (-1 none). A slot outside 0-99 ends the block as a failure, since what follows
// it cannot be known; so does a stream that ends first.
bool read_squad_numbers(DATA_STREAM &stream, DATABASE &database, TS_SQUAD_NUMBERS &numbers, TS_SQUAD_ROWS &rows,
                        bool &changed);

// One row of the transfers tab.
class TS_TRANSFER
{
public:
    QV_SHORT_DATE date;
    PERSON *person = nullptr;
    TEAM_BASE *to_team = nullptr;
    TEAM_BASE *from_team = nullptr;
    int32_t fee = 0;
    uint8_t kind = 0;
    // The category and direction the table shows it under; 255 no category.
    uint8_t category = 255;
    uint8_t direction = 0;
};
using TS_TRANSFERS = DEL_STEP_ARRAY<TS_TRANSFER *, int16_t, 1>;

// The offers in progress until a null buying team, appended; direction 3 for the shown
// team's own buying, else 4.
bool read_transfer_offers(DATA_STREAM &stream, DATABASE &database, const TEAM_BASE *shown, TS_TRANSFERS &rows);
// Completed moves until the stream ends, appended; the first direction of a pair when
// the player joined the shown team's owner.
bool read_transfer_history(DATA_STREAM &stream, const TEAM_BASE *shown, TS_TRANSFERS &rows);
// The category of an offer's status byte: 0 gives 1, 1 gives 2, 5-8 give 3, 10 gives 4,
// 11-13 give 5, 17-18 give 6, 19 gives 7, anything else 255.
uint8_t transfer_offer_category(uint8_t status);
