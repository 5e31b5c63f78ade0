/*
 * Builds, stores and streams two stories about named national squads. Each item is filled by its
 * setup, which takes what the text will need, so the texts are later built from the item's own
 * fields and not from the calendar. The call-up notice has a second stage: its instructions screen
 * is opened from the item, record_instructions files the answer and changes the status, and from
 * then on the body also lists those instructions. Reading a stream must follow the exact order of
 * writing, and starts by emptying the lists because the readers append.
 */
#include "news/kinds/national_squad_news.h"

#include "competitions/comp.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "news/kinds/comp_news_support.h"
#include "news/kinds/national_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_screens.h"

#include <new>

using namespace national_texts;
using comp_news::as_link;
using transfer_news::read_comp;
using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_comp;
using transfer_news::write_person;
using transfer_news::write_team;

namespace {

// Fills one numbered placeholder with a linked name; with no client the placeholder is left as it
// is.
void insert(RAW_STRING &text, int16_t index, const STRING_CLIENT *client)
{
    if (client)
        text.insert_client(index, client, as_link);
}

// Writes at most 127 persons. The count is capped before it is written, so it always agrees with
// the number of references behind it: a list of 130 is written as the count 127 and its first 127
// persons.
bool write_persons(DATA_STREAM &stream, const ARRAY<PERSON *, int32_t> &list)
{
    const int32_t count = list.get_count() < PLAYER_IN_NATIONAL_SQUAD_NEWS::list_limit
                              ? list.get_count()
                              : PLAYER_IN_NATIONAL_SQUAD_NEWS::list_limit;
    if (!stream.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!write_person(stream, list.get(i)))
            return false;
    return true;
}

// Appends to the list, which the caller empties first. A count above 127 is refused because
// write_persons cannot have produced it. After a failure the list may hold the persons read so
// far.
bool read_persons(DATA_STREAM &stream, ARRAY<PERSON *, int32_t> &list)
{
    uint8_t count = 0;
    if (!stream.read_char(count) || count > PLAYER_IN_NATIONAL_SQUAD_NEWS::list_limit)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        PERSON *person = nullptr;
        if (!read_person(stream, person))
            return false;
        list.add(person);
    }
    return true;
}

// Replaces the target's contents, so the two must be different lists. The cap is the one
// write_persons uses, so whatever an item holds can be saved whole.
void copy_persons(ARRAY<PERSON *, int32_t> &to, const ARRAY<PERSON *, int32_t> &from)
{
    to.clear(false, false);
    for (int32_t i = 0; i < from.get_count() && i < PLAYER_IN_NATIONAL_SQUAD_NEWS::list_limit; ++i)
        to.add(from.get(i));
}

// output += one row filled with the person.
void append_person_row(RAW_STRING &output, int32_t row, const PERSON *person)
{
    // The row is filled in a string of its own, so that placeholder 1 can only mean this person,
    // and joined to the output afterwards.
    RAW_STRING piece;
    translate_row(piece, row);
    insert(piece, 1, person);
    output.append(piece);
}

// The names run on: the first alone, each further one after ", ", the last after " and ".
void append_names(RAW_STRING &output, const ARRAY<PERSON *, int32_t> &names)
{
    const int32_t count = names.get_count();
    // The first position is tested before the last, so a single name takes the first row and gets
    // no " and ".
    for (int32_t i = 0; i < count; ++i)
        append_person_row(output, i == 0 ? called_name_first : i == count - 1 ? called_name_last_in_line
                                                                              : called_name_next,
                          names.get(i));
}

} // namespace

// ---- the press on a biased selection

void MEDIA_BIASED_SQUAD_SELECTION::setup(TEAM_BASE *national, TEAM_BASE *club, PERSON *boss, uint8_t count,
                                         COMP *for_comp, const FIXTURE *fixture, uint8_t addressed)
{
    national_team = national;
    club_side = club;
    manager = boss;
    club_players = count;
    comp = for_comp;
    addressed_to_manager = addressed;
    opponents.clear(false, false);
    // With a competition the body takes a wording for that competition, so the opponents are left
    // empty.
    if (comp)
        return;
    // The search starts at the given fixture's date, so that match can be among those found.
    // Without a fixture it starts at the current date, and with no database either the list stays
    // empty.
    if (fixture) {
        national_news::fill_opponents(opponents, national, fixture->date);
    } else if (const DATABASE *database = get_database()) {
        national_news::fill_opponents(opponents, national, database->get_current_date());
    }
}

// Index 1 serves the national team, the manager, the competition, the number and the string alike,
// so a template tells its placeholders apart by the kind of value as well as by the index. The
// club side is the second team. The string is inserted even when there are no opponents, which
// puts an empty phrase in its place.
void MEDIA_BIASED_SQUAD_SELECTION::fill_text(RAW_STRING &text) const
{
    insert(text, 1, national_team);
    insert(text, 2, club_side);
    insert(text, 1, manager);
    insert(text, 1, comp);
    text.insert_number(1, club_players);
    RAW_STRING names;
    national_news::opponents_phrase(opponents, names);
    text.insert_string(1, names);
}

// The viewer plays no part: whether the manager is spoken to as "you" depends on the flag given in
// setup. A part other than 0 or 1 returns false and leaves the output untouched.
bool MEDIA_BIASED_SQUAD_SELECTION::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        // The headline names the club side.
        translate_row(output, biased_headline);
        insert(output, 1, club_side);
        return true;
    }
    if (part != 1)
        return false;
    // Two choices pick one of four rows. With the flag set and no competition, for example, the
    // row is biased_you_squad.
    if (addressed_to_manager)
        translate_row(output, comp ? biased_you_comp : biased_you_squad);
    else
        translate_row(output, comp ? biased_comp : biased_squad);
    fill_text(output);
    return true;
}

bool MEDIA_BIASED_SQUAD_SELECTION::write_kind_data(DATA_STREAM &stream) const
{
    // The chain stops at the first failed write. Its order is the stream format, so a change here
    // needs the same change in read_kind_data.
    return write_team(stream, national_team) && write_team(stream, club_side) && write_person(stream, manager) &&
           write_comp(stream, comp) && stream.write_char(club_players) && stream.write_char(addressed_to_manager) &&
           national_news::write_opponents(stream, opponents);
}

bool MEDIA_BIASED_SQUAD_SELECTION::read_kind_data(DATA_STREAM &stream)
{
    // read_opponents appends, so without this an item read twice would hold the old opponents as
    // well.
    opponents.clear(false, false);
    return read_team(stream, national_team) && read_team(stream, club_side) && read_person(stream, manager) &&
           read_comp(stream, comp) && stream.read_char(club_players) && stream.read_char(addressed_to_manager) &&
           national_news::read_opponents(stream, opponents);
}

// True for either of the two sides in the story and for each listed opponent; the competition and
// the manager are not looked at.
bool MEDIA_BIASED_SQUAD_SELECTION::concerns_team(const TEAM_BASE *team) const
{
    if (names_team(team, {national_team, club_side}))
        return true;
    for (int32_t i = 0; i < opponents.get_count(); ++i)
        if (names_team(team, {opponents.get(i)}))
            return true;
    return false;
}

// ---- the club's call-up notice

PLAYER_IN_NATIONAL_SQUAD_NEWS::~PLAYER_IN_NATIONAL_SQUAD_NEWS() = default;

// Makes the item's own copy of every call-up and counts the players as it goes. Empty entries in
// the given list are passed over. Earlier copies are cleared first, so a second setup starts
// afresh.
void PLAYER_IN_NATIONAL_SQUAD_NEWS::setup(TEAM_BASE *club, const ARRAY<CALL_UP *, int8_t> &given, COMP *for_comp)
{
    call_ups.clear(true, false);
    int32_t total = 0;
    for (int32_t i = 0; i < given.get_count(); ++i) {
        const CALL_UP *source = given.get(i);
        if (!source)
            continue;
        auto *copy = new (std::nothrow) CALL_UP;
        // When memory runs out this call-up is left out, and its players are not counted either.
        if (!copy)
            continue;
        copy->copy(*source);
        // The array owns a copy only once it has been added. After a refused add the copy still
        // belongs to this method, which has to free it before it stops.
        if (call_ups.add(copy) < 0) {
            delete copy;
            break;
        }
        // Counted after the add, so the total covers just the call-ups the item really keeps.
        total += copy->players.get_count();
    }
    comp = for_comp;
    club_team = club;
    // The field has 8 bits, so the total stops at 255; a sum of 300 would otherwise wrap to 44.
    total_called_up = static_cast<uint8_t>(total < 255 ? total : 255);
    transfer_news::set_item_status(*this, response_optional);
}

void PLAYER_IN_NATIONAL_SQUAD_NEWS::record_instructions(const ARRAY<PERSON *, int32_t> &half_game,
                                                        const ARRAY<PERSON *, int32_t> &withdrawn)
{
    copy_persons(half_game_players, half_game);
    copy_persons(withdrawn_players, withdrawn);
    // The status is what makes build_body show the two lists, so it changes together with them.
    transfer_news::set_item_status(*this, instructed);
}

void PLAYER_IN_NATIONAL_SQUAD_NEWS::append_call_up_sentence(RAW_STRING &output, const CALL_UP &call_up) const
{
    const int32_t players = call_up.players.get_count();
    const bool by_manager = call_up.manager != nullptr;
    // A call-up without players takes the wording of two or three.
    const int32_t size_step = players == 1 ? 0 : players >= 4 ? 2 : 1;
    // Indexed by competition or none, then size of the group, then named manager or none. Five
    // players called by a manager without a competition give rows[0][2][0], which is
    // called_many_by_manager; one player in a competition with no manager gives rows[1][0][1],
    // called_one_to_squad_comp.
    static const int32_t rows[2][3][2] = {
        {{called_one_by_manager, called_one_to_squad},
         {called_few_by_manager, called_few_to_squad},
         {called_many_by_manager, called_many_to_squad}},
        {{called_one_by_manager_comp, called_one_to_squad_comp},
         {called_few_by_manager_comp, called_few_to_squad_comp},
         {called_many_by_manager_comp, called_many_to_squad_comp}},
    };
    RAW_STRING sentence;
    translate_row(sentence, rows[comp ? 1 : 0][size_step][by_manager ? 0 : 1]);
    RAW_STRING names;
    person_list_phrase(call_up.players, names);
    sentence.insert_string(1, names);
    insert(sentence, 1, call_up.national_team);
    insert(sentence, 1, call_up.manager);
    insert(sentence, 1, comp);
    sentence.insert_number(1, players);
    RAW_STRING against;
    national_news::opponents_phrase(call_up.opponents, against);
    // String 1 holds the players and string 2 the opponents. The second is inserted even when it
    // is empty, so that its placeholder does not stay in the sentence.
    sentence.insert_string(2, against);
    output.append(sentence);
    output.append_text("\n\n");
}

// Used when there are several call-ups: a heading with the total, then one line for each national
// side with its players. The total is that of the whole notice, not of one side.
void PLAYER_IN_NATIONAL_SQUAD_NEWS::append_call_up_list(RAW_STRING &output) const
{
    if (total_called_up == 1) {
        translate_row(output, called_list_one);
    } else {
        translate_row(output, called_list);
        output.insert_number(1, total_called_up);
    }
    for (int32_t i = 0; i < call_ups.get_count(); ++i) {
        const CALL_UP *call_up = call_ups.get(i);
        if (!call_up)
            continue;
        RAW_STRING line;
        translate_row(line, called_list_team);
        insert(line, 1, call_up->national_team);
        const int32_t count = call_up->players.get_count();
        for (int32_t k = 0; k < count; ++k) {
            // A lone player has a row of his own here, unlike in append_names. Three players take
            // called_name_first, called_name_next and called_name_last.
            const int32_t row = k == 0       ? (count == 1 ? called_name_alone : called_name_first)
                                : k == count - 1 ? called_name_last
                                                 : called_name_next;
            append_person_row(line, row, call_up->players.get(k));
        }
        output.append(line);
    }
}

// One call-up is told as a full sentence, several as a list, and none leaves the body without that
// section. The instructions follow only once they have been given.
void PLAYER_IN_NATIONAL_SQUAD_NEWS::build_body(RAW_STRING &output) const
{
    output.clear();
    if (call_ups.get_count() == 1) {
        if (const CALL_UP *only = call_ups.get(0))
            append_call_up_sentence(output, *only);
    } else if (call_ups.get_count() > 1) {
        append_call_up_list(output);
    }
    if (status() != instructed)
        return;
    const int32_t half = half_game_players.get_count();
    if (half > 0) {
        output.append_text("\n");
        append_names(output, half_game_players);
        append_row(output, half == 1 ? called_half_game_one : called_half_game_many);
    }
    const int32_t out = withdrawn_players.get_count();
    if (out > 0) {
        // One line break separates the instructions from the text above. It is written here only
        // if the half-game section has not already written it.
        if (half == 0)
            output.append_text("\n");
        append_names(output, withdrawn_players);
        append_row(output, out == 1 ? called_withdrawn_one : called_withdrawn_many);
    }
}

bool PLAYER_IN_NATIONAL_SQUAD_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        // The wording for one follows the number of players, not of call-ups, so two call-ups with
        // one player between them still take it.
        if (total_called_up == 1) {
            translate_row(output, called_one_headline);
        } else {
            translate_row(output, called_headline);
            output.insert_number(1, total_called_up);
        }
        return true;
    }
    if (part != 1)
        return false;
    build_body(output);
    return true;
}

void PLAYER_IN_NATIONAL_SQUAD_NEWS::button_text(RAW_STRING &output) const
{
    translate_row(output, instructions_button);
}

// Builds two lists that run side by side: the player at a position belongs to the national side at
// the same position. Two players of A and one of B give the sides A, A, B. Both adds sit under the
// same check, because skipping a missing player in only one list would shift all the pairs after
// him. The item's serial number goes along to identify the notice.
SCREEN *PLAYER_IN_NATIONAL_SQUAD_NEWS::screen_to_open()
{
    STEP_ARRAY<PERSON *, int32_t, 8> players;
    STEP_ARRAY<TEAM_BASE *, int32_t, 8> sides;
    for (int32_t i = 0; i < call_ups.get_count(); ++i) {
        const CALL_UP *call_up = call_ups.get(i);
        if (!call_up || !call_up->national_team)
            continue;
        for (int32_t k = 0; k < call_up->players.get_count(); ++k) {
            if (PERSON *player = call_up->players.get(k)) {
                players.add(player);
                sides.add(call_up->national_team);
            }
        }
    }
    return make_news_screen(get_news_screens().international_friendly_instructions, players, sides,
                            get_serial_id());
}

DATABASE_RECORD *PLAYER_IN_NATIONAL_SQUAD_NEWS::related_record() const
{
    return club_team;
}

// Closes the notice whoever handles it; the human is not consulted.
bool PLAYER_IN_NATIONAL_SQUAD_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    comp_news::close_item(*this);
    return true;
}

bool PLAYER_IN_NATIONAL_SQUAD_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    const int32_t count = call_ups.get_count();
    if (!write_team(stream, club_team) || !write_comp(stream, comp) ||
        !stream.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const CALL_UP *call_up = call_ups.get(i);
        // The count is already in the stream, so an empty entry cannot be skipped: the reader
        // would take the following bytes for a call-up. The whole write fails instead.
        if (!call_up || !call_up->write(stream))
            return false;
    }
    return stream.write_char(total_called_up) && write_persons(stream, half_game_players) &&
           write_persons(stream, withdrawn_players);
}

bool PLAYER_IN_NATIONAL_SQUAD_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Emptied before anything is read, so that a failed read or an older stream leaves no call-ups
    // or instructions from before.
    call_ups.clear(true, false);
    half_game_players.clear(false, false);
    withdrawn_players.clear(false, false);
    uint8_t count = 0;
    if (!read_team(stream, club_team) || !read_comp(stream, comp) || !stream.read_char(count) ||
        count > list_limit)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *call_up = new (std::nothrow) CALL_UP;
        if (!call_up)
            return false;
        // Filed before it is read, so that a record read in part is freed with the rest.
        if (call_ups.add(call_up) < 0) {
            delete call_up;
            return false;
        }
        if (!call_up->read(stream))
            return false;
    }
    if (!stream.read_char(total_called_up))
        return false;
    // Streams before version 20 end with the total. Reading on would take bytes that belong to
    // whatever follows, so the instruction lists stay empty and the read still succeeds.
    if (news_stream_version < instructions_version)
        return true;
    return read_persons(stream, half_game_players) && read_persons(stream, withdrawn_players);
}

// The notice concerns the club, each national side that called players up, and the opponents those
// call-ups list.
bool PLAYER_IN_NATIONAL_SQUAD_NEWS::concerns_team(const TEAM_BASE *team) const
{
    if (names_team(team, {club_team}))
        return true;
    for (int32_t i = 0; i < call_ups.get_count(); ++i) {
        const CALL_UP *call_up = call_ups.get(i);
        if (!call_up)
            continue;
        if (names_team(team, {call_up->national_team}))
            return true;
        for (int32_t k = 0; k < call_up->opponents.get_count(); ++k)
            if (names_team(team, {call_up->opponents.get(k)}))
                return true;
    }
    return false;
}
