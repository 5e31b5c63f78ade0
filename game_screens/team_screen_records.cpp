// The club screen's side of its replies' records: squad rows, linked teams, the team
// selection, squad numbers and transfer rows, each read as the game writes it.
#include "game_screens/team_screen_rows.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "managers/transfers/past_transfer.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

namespace columns = squad_columns;

// The codes the server writes nothing for end a row.
constexpr uint8_t last_code = columns::asking_price;

bool read_short_date(DATA_STREAM &stream, QV_SHORT_DATE &date)
{
    return date.unpack(stream);
}

} // namespace

// Reads a fixed head and then the columns in the order of fields. Nothing in the row gives its
// length, so fields and mode must be the ones the reply was written with; otherwise later values
// are read from the wrong bytes.
bool TS_SQUAD_PLAYER::read(DATA_STREAM &stream, DATABASE &database, const TS_SQUAD_FIELD *fields,
                           int32_t field_count, uint8_t mode)
{
    int64_t status = 0;
    if (!stream.read_int64(status) || !stream.read_long(value))
        return false;
    // Read as signed and kept as unsigned; the conversion leaves the flag bits as they were.
    status_flags = uint64_t(status);
    if (!stream.read_char(team_kind) || !stream.read_char(age))
        return false;
    // Only rows of mode 1 carry this byte. Reading it in another mode would shift everything after
    // it by one.
    if (mode == 1 && !stream.read_char(registration_state))
        return false;
    // The attributes come as one block, and so do the statistics, however many columns show them.
    // With three attribute columns the first reads attribute_count bytes and the other two read
    // nothing.
    bool attributes_read = false;
    bool statistics_read = false;
    for (int32_t i = 0; i < field_count; ++i) {
        const uint8_t code = fields[i].type;
        // Ends the row with success, not just this column: a field placed after such a code is not
        // read, even if its own code is lower.
        if (code > last_code)
            return true;
        bool read = true;
        switch (code) {
        case columns::name:
        // The name column brings the position flags too. If both columns are present the flags are
        // read twice, and the second reading replaces the first.
        case columns::positions: {
            uint16_t flags = 0;
            read = stream.read_short(flags);
            positions.set_flags(flags);
            break;
        }
        case columns::squad_number:
            read = stream.read_char(squad_number);
            break;
        case columns::form:
            read = stream.read_bytes(ratings, rating_count);
            break;
        case columns::morale:
            read = stream.read_char(morale);
            break;
        case columns::condition:
            read = stream.read_short(condition);
            break;
        case columns::club:
            read = database.read_team_reference(team, stream);
            break;
        case columns::nationality:
            read = database.read_nation_reference(nation, stream);
            break;
        // Age, value and status are already in the head; as columns they are sent again, have to
        // be read again, and replace the earlier value.
        case columns::age:
            read = stream.read_char(age);
            break;
        case columns::caps:
            read = stream.read_char(caps);
            break;
        case columns::international_goals:
            read = stream.read_char(international_goals);
            break;
        case columns::wage:
            read = stream.read_long(wage);
            break;
        case columns::contract_expiry:
            read = read_short_date(stream, contract_expiry);
            break;
        case columns::contract_protected:
            read = stream.read_char(contract_protected);
            break;
        case columns::value:
            read = stream.read_long(value);
            break;
        case columns::score_player:
            read = stream.read_long(score_player);
            break;
        case columns::squad_status:
            read = stream.read_char(squad_status);
            break;
        case columns::attribute:
            if (!attributes_read) {
                attributes_read = true;
                read = stream.read_bytes(attributes, attribute_count);
            }
            break;
        case columns::status_value:
            read = stream.read_int64(status);
            status_flags = uint64_t(status);
            break;
        case columns::statistic:
            if (!statistics_read) {
                statistics_read = true;
                // A zero here means that no statistics follow, so unpack must not be called.
                uint8_t has = 0;
                read = stream.read_char(has);
                has_statistics = has != 0;
                if (read && has_statistics)
                    read = statistics.unpack(stream);
            }
            break;
        case columns::notes:
            read = stream.read_short_array(note_counts, note_kind_count);
            break;
        case columns::offer_option:
            read = stream.read_char(offer_option);
            break;
        case columns::asking_price:
            read = stream.read_long(asking_price);
            break;
        default:
            break;
        }
        if (!read)
            return false;
    }
    return true;
}

// The rows end in one of two ways: with a null person if null_ended is set, otherwise with the end
// of the stream. On failure the rows read so far stay in the list.
bool read_squad_rows(DATA_STREAM &stream, DATABASE &database, const TS_SQUAD_FIELD *fields,
                     int32_t field_count, uint8_t mode, bool null_ended, TS_SQUAD_ROWS &rows)
{
    while (rows.get_count() < team_screen_rows::max_rows) {
        if (!null_ended && stream.at_end())
            return true;
        PERSON *person = nullptr;
        if (!database.read_person_reference(person, stream))
            return false;
        // A null person is the proper end of a null-ended block and an error in the other kind.
        if (!person)
            return null_ended;
        auto *row = new TS_SQUAD_PLAYER();
        row->person = person;
        if (!row->read(stream, database, fields, field_count, mode)) {
            // The row is not in the list yet, so it has to be deleted here.
            delete row;
            return false;
        }
        rows.add(row);
    }
    // More rows than the list can hold: the rest of the reply cannot be found.
    return false;
}

// Adds to teams without emptying it first. Entries with no team, or beyond max_linked_teams, are
// still read to their end, so that the stream stands at the right place for what follows.
bool read_linked_teams(DATA_STREAM &stream, DATABASE &database, TS_LINKED_TEAMS &teams)
{
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        TS_LINKED_TEAM entry;
        if (!database.read_team_reference(entry.team, stream) || !stream.read_char(entry.kind))
            return false;
        if (entry.team && teams.get_count() < team_screen_rows::max_linked_teams)
            teams.add(entry);
    }
    return true;
}

// Groups the teams by kind, which build_linked_teams_menu relies on for its separators. Kind 0 is
// ordered by the team's own kind before the name. The teams are dereferenced, so none may be null;
// read_linked_teams leaves such entries out.
void sort_linked_teams(TS_LINKED_TEAMS &teams)
{
    std::vector<TS_LINKED_TEAM> order;
    for (int32_t i = 0; i < teams.get_count(); ++i)
        order.push_back(teams.get(i));
    // Stable, so teams that compare equal keep the order in which they came.
    std::stable_sort(order.begin(), order.end(), [](const TS_LINKED_TEAM &a, const TS_LINKED_TEAM &b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        if (a.kind == 0 && a.team->get_kind() != b.team->get_kind())
            return a.team->get_kind() < b.team->get_kind();
        return TEAM_BASE::compare_teams_by_container_name(a.team, b.team) < 0;
    });
    for (int32_t i = 0; i < int32_t(order.size()); ++i)
        teams.set(order[size_t(i)], i, false);
}

void TEAM_SELECTION::clear()
{
    for (TS_PLAYER_SELECTION &place : places) {
        place.position.clear();
        place.person = nullptr;
        place.warning = false;
    }
}

// Compares unique ids and skips empty places. 255 means not found, so it cannot also be a valid
// place.
uint8_t TEAM_SELECTION::find_place(int32_t unique_id) const
{
    for (int32_t i = 0; i < team_screen_rows::place_count; ++i)
        if (places[i].person && places[i].person->get_unique_id() == unique_id)
            return uint8_t(i);
    return 255;
}

// Reads one name per place, with no count in the stream. changed is only ever set to true here, so
// the caller sets it to false first and can collect the result of several reads in it.
bool read_position_names(DATA_STREAM &stream, TEAM_SELECTION &selection, bool &changed)
{
    for (TS_PLAYER_SELECTION &place : selection.places) {
        STRING name;
        if (!name.unpack(stream))
            return false;
        // Has to come before the assignment below, which overwrites the old name.
        if (std::string_view(name.get_text()) != place.position.get_text())
            changed = true;
        place.position = name;
    }
    return true;
}

// Needs the squad rows to be read already, since the warnings come from them. As with the position
// names, changed is raised but not reset.
bool read_selected_players(DATA_STREAM &stream, DATABASE &database, const TS_SQUAD_ROWS &rows,
                           TEAM_SELECTION &selection, int16_t &current_tactic, bool &changed)
{
    if (!stream.read_short(current_tactic))
        return false;
    for (TS_PLAYER_SELECTION &place : selection.places) {
        PERSON *person = nullptr;
        if (!database.read_person_reference(person, stream))
            return false;
        if (person != place.person)
            changed = true;
        place.person = person;
        // A player with no row in the squad gets no warning; one with a row gets it when
        // get_status(1) is 0 or 1.
        place.warning = false;
        for (int32_t r = 0; person && r < rows.get_count(); ++r)
            if (const TS_SQUAD_PLAYER *row = rows.get(r); row && row->person == person)
                place.warning = row->get_status(1) <= 1;
    }
    return true;
}

// Replaces the old list. An index of -1 ends the block and has no name after it.
bool read_saved_tactics(DATA_STREAM &stream, TEAM_SELECTIONS &tactics)
{
    tactics.clear(true, false);
    while (tactics.get_count() < team_screen_rows::max_rows) {
        int16_t index = -1;
        if (!stream.read_short(index))
            return false;
        if (index == -1)
            return true;
        auto *tactic = new TS_TEAM_SELECTION_INFO();
        tactic->index = index;
        // Taken before the add, so the first tactic gets 0 and position equals its place in the
        // list.
        tactic->position = tactics.get_count();
        if (!tactic->name.unpack(stream)) {
            delete tactic;
            return false;
        }
        tactics.add(tactic);
    }
    return false;
}

// Turns a tactic's own index into its place in the list, or -1 if it is not there.
int16_t find_saved_tactic(const TEAM_SELECTIONS &tactics, int16_t index)
{
    for (int16_t i = 0; i < tactics.get_count(); ++i)
        if (tactics.get(i)->index == index)
            return i;
    return -1;
}

// Applies changes to the numbers already held: slots that are not named keep their holder. An
// entry of 0 or more is a slot followed by its holder, one below -1 frees a slot, and -1 ends the
// block.
bool read_squad_numbers(DATA_STREAM &stream, DATABASE &database, TS_SQUAD_NUMBERS &numbers,
                        TS_SQUAD_ROWS &rows, bool &changed)
{
    // Each slot is named at most twice (freed and held), so a longer block is bad.
    for (int32_t entries = 0; entries <= 2 * team_screen_rows::number_slot_count; ++entries) {
        // The loop's <= leaves one pass more than the entries allowed, for the end mark.
        int8_t entry = 0;
        if (!stream.read_char(entry))
            return false;
        if (entry == -1) {
            for (int32_t r = 0; r < rows.get_count(); ++r) {
                TS_SQUAD_PLAYER *row = rows.get(r);
                if (!row)
                    continue;
                // Each row is worked out afresh from the slots, so a player who lost a number goes
                // back to -1. If a player holds two slots, the higher one is kept.
                row->squad_number = -1;
                for (int32_t slot = 0; slot < team_screen_rows::number_slot_count; ++slot)
                    if (row->person && numbers.holders[slot] == row->person)
                        row->squad_number = int8_t(slot);
            }
            return true;
        }
        // Freed slots are shifted by two to keep clear of the end mark: -2 frees slot 0 and -7
        // frees slot 5.
        const int32_t slot = entry < -1 ? -entry - 2 : entry;
        if (slot < 0 || slot >= team_screen_rows::number_slot_count)
            return false;
        // Stays null for a freed slot, and storing it below is what empties the slot.
        PERSON *holder = nullptr;
        if (entry >= 0 && !database.read_person_reference(holder, stream))
            return false;
        if (numbers.holders[slot] != holder)
            changed = true;
        numbers.holders[slot] = holder;
    }
    return false;
}

// Statuses outside these groups, such as 2 to 4, 9, 14 to 16 and those above 19, give 255.
uint8_t transfer_offer_category(uint8_t status)
{
    if (status == 0)
        return 1;
    if (status == 1)
        return 2;
    if (status >= 5 && status <= 8)
        return 3;
    if (status == 10)
        return 4;
    if (status >= 11 && status <= 13)
        return 5;
    if (status == 17 || status == 18)
        return 6;
    if (status == 19)
        return 7;
    return 255;
}

// A null buying team ends the block, so that team is read before a row is made.
bool read_transfer_offers(DATA_STREAM &stream, DATABASE &database, const TEAM_BASE *shown, TS_TRANSFERS &rows)
{
    while (rows.get_count() < team_screen_rows::max_rows) {
        TEAM_BASE *buying = nullptr;
        if (!database.read_team_reference(buying, stream))
            return false;
        if (!buying)
            return true;
        auto *row = new TS_TRANSFER();
        row->to_team = buying;
        uint8_t status = 0;
        // The && chain fixes the reading order and stops at the first failure.
        bool read = database.read_team_reference(row->from_team, stream) &&
                    database.read_person_reference(row->person, stream) && stream.read_long(row->fee) &&
                    stream.read_char(status) && stream.read_char(row->kind);
        // Only status 19 is followed by a date; in other rows none may be read.
        if (read && status == 19)
            read = read_short_date(stream, row->date);
        if (!read) {
            delete row;
            return false;
        }
        row->direction = buying == shown ? 3 : 4;
        row->category = transfer_offer_category(status);
        rows.add(row);
    }
    return false;
}

// Has no end mark and reads until the stream is empty, so nothing may follow the history in the
// reply.
bool read_transfer_history(DATA_STREAM &stream, const TEAM_BASE *shown, TS_TRANSFERS &rows)
{
    const TEAM_CONTAINER *owner = shown ? shown->get_owner() : nullptr;
    while (!stream.at_end()) {
        // Tested only while data is left, so exactly max_rows moves still succeed.
        if (rows.get_count() >= team_screen_rows::max_rows)
            return false;
        PAST_TRANSFER move;
        if (!move.read(stream))
            return false;
        auto *row = new TS_TRANSFER();
        row->date = move.get_date();
        row->person = move.get_person();
        row->to_team = move.get_to_team();
        row->from_team = move.get_from_team();
        row->fee = move.get_fee();
        row->kind = move.transfer_type;
        // Each group has a pair of directions, the first for joining and the next for leaving:
        // kind 7 gives 5 or 6, kind 9 gives 7 or 8, and other kinds 1 or 2. 3 and 4 belong to
        // read_transfer_offers.
        uint8_t first = 1;
        if (row->kind == 3 || row->kind == 7)
            first = 5;
        else if (row->kind == 6 || row->kind == 9)
            first = 7;
        // Compares owners, not teams, so a move to another team of the same owner counts as
        // joining. Without a shown team every move counts as leaving.
        const bool joined = owner && row->to_team && row->to_team->get_owner() == owner;
        row->direction = joined ? first : uint8_t(first + 1);
        rows.add(row);
    }
    return true;
}

// fields must have room for max_fields entries. A larger number is refused before count or the
// array is touched.
bool read_squad_fields(DATA_STREAM &stream, TS_SQUAD_FIELD *fields, int32_t &count)
{
    uint8_t n = 0;
    if (!stream.read_char(n) || n > team_screen_rows::max_fields)
        return false;
    count = n;
    for (int32_t i = 0; i < count; ++i)
        if (!stream.read_char(fields[i].type) || !stream.read_char(fields[i].kind))
            return false;
    return true;
}

// Writes the layout that read_squad_fields takes in: a count byte, then type and kind for each
// field. count has to be from 0 to max_fields, or the reader refuses it.
bool write_squad_fields(DATA_STREAM &stream, const TS_SQUAD_FIELD *fields, int32_t count)
{
    if (!stream.write_char(uint8_t(count)))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!stream.write_char(fields[i].type) || !stream.write_char(fields[i].kind))
            return false;
    return true;
}
