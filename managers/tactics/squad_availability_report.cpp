/*
 * Turns a filled report into a byte stream and back, and words it for the player. The person lists
 * are reached through pointers to members, so one table drives the reset, the write and the read,
 * and another drives the search for a reason that blocks the match. The confirmation message stops
 * at the first obstacle it meets and otherwise gathers its remarks as paragraphs ending in a
 * question. Team news uses the same lists but names or counts the players by group. The nation and
 * injury lists have no person of their own: they are matched by position to the players they
 * describe.
 */
#include "managers/tactics/squad_availability_report.h"

#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/injury.h"
#include "database/persons/person.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

#include <new>
#include <type_traits>

namespace {

// Given to each person reference written here, so the default captain and the listed persons share
// one form, and read() can take them back through the same call.
constexpr uint8_t index_only = 0;
// Serves three purposes: the number of players that must be picked, the end of the slots a captain
// may stand in (0 to 10), and the part of the squad size that is added to the bench.
constexpr int32_t starting_places = 11;

// The blocking reasons, in the order the confirmation looks at them, with their texts for
// one player and for more.
struct BLOCKING_TEXTS
{
    // A pointer to member rather than to a list, so the constant table belongs to no single
    // report; it is joined to one with this->*list.
    SQUAD_AVAILABILITY_REPORT::PERSON_LIST SQUAD_AVAILABILITY_REPORT::*list;
    const char *one;
    const char *more;
};

// The first entry whose list is not empty gives the whole message. With one banned and two injured
// players only the ban is reported, and the injuries come up once the ban is dealt with. A new
// reason needs an entry here, a case in get_reason_list and a place in streamed_lists, or it will
// not block, be filled by code, or be reset and streamed.
const BLOCKING_TEXTS blocking_texts[] = {
    {&SQUAD_AVAILABILITY_REPORT::duty_players,
     "<%string#1 - player> is away on international duty, and is unavailable for this match.",
     "<%string#1 - players list> are away on international duty, and are unavailable for this match."},
    {&SQUAD_AVAILABILITY_REPORT::loaned_out, "<%string#1 - player> has been loaned out to another club.",
     "<%string#1 - players list> have been loaned out to other clubs."},
    {&SQUAD_AVAILABILITY_REPORT::played_today,
     "<%string#1 - player> has already been involved in another match today for a different team.",
     "<%string#1 - players list> have already been involved in another match today for a different team."},
    {&SQUAD_AVAILABILITY_REPORT::in_opposition_squad,
     "<%string#1 - player> is in the squad for the opposition team and cannot be picked.",
     "<%string#1 - players list> are in the squad for the opposition team and cannot be picked."},
    {&SQUAD_AVAILABILITY_REPORT::cup_tied, "<%string#1 - player> is cup-tied for this match.",
     "<%string#1 - players list> are cup-tied for this match."},
    {&SQUAD_AVAILABILITY_REPORT::absent_without_permission,
     "<%string#1 - player> cannot play as he is absent without permission.",
     "<%string#1 - players list> cannot play as they are absent without permission."},
    {&SQUAD_AVAILABILITY_REPORT::ineligible, "<%string#1 - player> is ineligible for this match.",
     "<%string#1 - players list> are ineligible for this match."},
    {&SQUAD_AVAILABILITY_REPORT::banned, "<%string#1 - player> is banned for this match.",
     "<%string#1 - players list> are banned for this match."},
    {&SQUAD_AVAILABILITY_REPORT::injured, "<%string#1 - player> is injured, and is unavailable for this match.",
     "<%string#1 - players list> are injured, and are unavailable for this match."},
    {&SQUAD_AVAILABILITY_REPORT::no_work_permit,
     "<%string#1 - player> does not have a work permit, and is unavailable for this match.",
     "<%string#1 - players list> do not have work permits, and are unavailable for this match."},
};

// Writes a count byte and then one reference for each person, the layout read_persons expects. A
// failure part way leaves the bytes already written in the stream.
bool write_persons(const DATABASE &database, const SQUAD_AVAILABILITY_REPORT::PERSON_LIST &list,
                   DATA_STREAM &stream)
{
    if (!stream.write_char(list.get_count()))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!database.write_person_reference(list.get(i), stream, index_only))
            return false;
    return true;
}

// Adds to the list without emptying it, so read() has to reset the report first. Persons read
// before a failure stay in the list.
bool read_persons(DATABASE &database, SQUAD_AVAILABILITY_REPORT::PERSON_LIST &list, DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        // Starts as null in each round, so an entry cannot carry over the person of the one before
        // it.
        PERSON *person = nullptr;
        if (!database.read_person_reference(person, stream))
            return false;
        list.add(person);
    }
    return true;
}

// Shared by the nation and the injury lists, whose entries are records of a database table.
// read_indices takes each reference back as a 16-bit index.
template <class LIST> bool write_indices(const LIST &list, DATA_STREAM &stream)
{
    if (!stream.write_char(list.get_count()))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!DATABASE::write_record_reference_16(list.get(i), stream))
            return false;
    return true;
}

// An index that names no record of the table is passed over; a stream that ends is not.
template <class LIST> bool read_indices(const DATABASE &database, LIST &list, int32_t table_id, DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    const DATABASE_TABLE *table = database.get_table(table_id);
    for (int32_t i = 0; i < count; ++i) {
        // The index is taken from the stream before it is judged, so an entry that is passed over
        // still uses up its two bytes and the next field is read from the right place.
        int16_t index = -1;
        if (!stream.read_short(index))
            return false;
        // An empty entry is kept as null because these lists are matched by position with a person
        // list: for an injured player without an injury, dropping it would give him the injury of
        // the next one.
        if (index == -1) {
            list.add(nullptr);
            continue;
        }
        if (!table || index < 0 || index >= table->get_count())
            continue;
        using RECORD = std::remove_pointer_t<decltype(list.get(0))>;
        // The record type comes from the list's own element type; decltype does not run get(0), so
        // an empty list is no problem. A record of another class becomes null and still holds its
        // position.
        list.add(dynamic_cast<RECORD *>(table->get_record(index)));
    }
    return true;
}

// The persons lists in their stream order.
SQUAD_AVAILABILITY_REPORT::PERSON_LIST SQUAD_AVAILABILITY_REPORT::*const streamed_lists[] = {
    &SQUAD_AVAILABILITY_REPORT::duty_players,
    &SQUAD_AVAILABILITY_REPORT::loaned_out,
    &SQUAD_AVAILABILITY_REPORT::ineligible,
    &SQUAD_AVAILABILITY_REPORT::banned,
    &SQUAD_AVAILABILITY_REPORT::injured,
    &SQUAD_AVAILABILITY_REPORT::no_work_permit,
    &SQUAD_AVAILABILITY_REPORT::takers_not_in_eleven,
    &SQUAD_AVAILABILITY_REPORT::doubtful,
    &SQUAD_AVAILABILITY_REPORT::debutants,
    &SQUAD_AVAILABILITY_REPORT::played_today,
    &SQUAD_AVAILABILITY_REPORT::in_opposition_squad,
    &SQUAD_AVAILABILITY_REPORT::cup_tied,
    &SQUAD_AVAILABILITY_REPORT::absent_without_permission,
};

// Puts a blank line between paragraphs but none before the first, which is why text left in the
// output by the caller would end up at the head of the message.
void append_paragraph(RAW_STRING &output, const RAW_STRING &text)
{
    if (output.get_length() > 0)
        output.append_text("\n\n");
    output.append_text(text.get_text());
}

// The list takes over the new string and deletes it when it is cleared with deletion. When memory
// runs out the line is left out and the others still appear.
void add_line(SQUAD_AVAILABILITY_REPORT::TEXT_LIST &lines, const RAW_STRING &text)
{
    if (auto *line = new (std::nothrow) RAW_STRING(text))
        lines.add(line);
}

} // namespace

// Only the rules copy is owned. Persons, nations and injuries are records of the database and are
// left alone.
SQUAD_AVAILABILITY_REPORT::~SQUAD_AVAILABILITY_REPORT()
{
    delete rules_copy;
}

// Also run by the constructor, where the member initialisers have already made rules_copy null, so
// the delete inside set_rules has nothing to free.
void SQUAD_AVAILABILITY_REPORT::reset()
{
    first_eleven_count = 0;
    bench_count = 0;
    beyond_squad_count = 0;
    // Lies outside the slots 0 to 10, so the confirmation treats it as no captain chosen.
    captain_slot = -1;
    default_captain = nullptr;
    reserved_value = 0;
    bench_size = 0;
    missing_numbers = 0;
    set_rules(nullptr);
    rule_totals.clear();
    // streamed_lists names each person list of the report, so this loop clears them all; a person
    // list missing there would keep its old entries. The lists below hold other types and are
    // cleared one by one.
    for (PERSON_LIST SQUAD_AVAILABILITY_REPORT::*list : streamed_lists)
        (this->*list).clear(false, false);
    duty_nations.clear(false, false);
    injured_injuries.clear(false, false);
    doubtful_injuries.clear(false, false);
}

// The held copy is deleted before the new one is made, so the argument must not be that copy
// itself. If memory runs out the report is left without rules, and the confirmation then skips the
// rule check.
void SQUAD_AVAILABILITY_REPORT::set_rules(const SQUAD_SELECTION_RULES *rules)
{
    delete rules_copy;
    rules_copy = nullptr;
    if (!rules)
        return;
    rules_copy = new (std::nothrow) SQUAD_SELECTION_RULES;
    if (rules_copy)
        rules_copy->copy(*rules);
}

// The codes have their own numbering, which follows neither the order of blocking_texts nor that
// of the stream. The ten lists given here are the ten that block a match; doubtful players,
// debutants and set-piece takers have no code.
SQUAD_AVAILABILITY_REPORT::PERSON_LIST *SQUAD_AVAILABILITY_REPORT::get_reason_list(uint8_t reason)
{
    switch (reason) {
    case 1:
        return &no_work_permit;
    case 2:
        return &cup_tied;
    case 3:
        return &ineligible;
    case 4:
        return &duty_players;
    case 5:
        return &banned;
    case 6:
        return &injured;
    case 7:
        return &absent_without_permission;
    case 8:
        return &loaned_out;
    case 9:
        return &played_today;
    case 10:
        return &in_opposition_squad;
    default:
        return nullptr;
    }
}

// The order and width of the fields must match read() step by step, since nothing in the stream
// marks where a field begins. A false result may leave part of a record written.
bool SQUAD_AVAILABILITY_REPORT::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database)
        return false;
    if (!stream.write_char(first_eleven_count) || !stream.write_char(bench_count) ||
        !stream.write_char(beyond_squad_count) || !stream.write_int64(reserved_value) ||
        !stream.write_long(captain_slot) || !stream.write_char(bench_size) || !stream.write_char(missing_numbers) ||
        !database->write_person_reference(default_captain, stream, index_only))
        return false;
    for (PERSON_LIST SQUAD_AVAILABILITY_REPORT::*list : streamed_lists)
        if (!write_persons(*database, this->*list, stream))
            return false;
    if (!write_indices(duty_nations, stream) || !write_indices(injured_injuries, stream) ||
        !write_indices(doubtful_injuries, stream) || !stream.write_char(rules_copy ? 1 : 0))
        return false;
    // Without rules the record ends at the zero flag, and the totals are not written even if some
    // are held.
    return !rules_copy || (rules_copy->save(stream) && rule_totals.save(stream));
}

bool SQUAD_AVAILABILITY_REPORT::read(DATA_STREAM &stream)
{
    // Comes before the database test, so a failed read does not leave the earlier report in place.
    // What was read before a later failure does stay, so the contents count only when the answer
    // is true.
    reset();
    DATABASE *database = get_database();
    if (!database)
        return false;
    if (!stream.read_char(first_eleven_count) || !stream.read_char(bench_count) ||
        !stream.read_char(beyond_squad_count) || !stream.read_int64(reserved_value) ||
        !stream.read_long(captain_slot) || !stream.read_char(bench_size) || !stream.read_char(missing_numbers) ||
        !database->read_person_reference(default_captain, stream))
        return false;
    for (PERSON_LIST SQUAD_AVAILABILITY_REPORT::*list : streamed_lists)
        if (!read_persons(*database, this->*list, stream))
            return false;
    uint8_t has_rules = 0;
    if (!read_indices(*database, duty_nations, table_ids::nations, stream) ||
        !read_indices(*database, injured_injuries, table_ids::injuries, stream) ||
        !read_indices(*database, doubtful_injuries, table_ids::injuries, stream) || !stream.read_char(has_rules))
        return false;
    // The totals stay as the reset left them, cleared, since without rules nothing looks at them.
    if (!has_rules)
        return true;
    // Assigned directly because the reset has already deleted any earlier copy.
    rules_copy = new (std::nothrow) SQUAD_SELECTION_RULES;
    return rules_copy && rules_copy->load(stream) && rule_totals.load(stream);
}

// Builds the text by wrapping the names so far in a new pattern for each player. For A, B and C
// the output goes from "A" to "A, B" to "A, B, and C". The test for exactly two comes before the
// test for the last one, which gives "A and B" without the comma.
void SQUAD_AVAILABILITY_REPORT::join_player_names(const PERSON_LIST &list, RAW_STRING &output)
{
    output = RAW_STRING();
    const int32_t count = list.get_count();
    for (int32_t i = 0; i < count; ++i) {
        RAW_STRING joined;
        if (i == 0)
            joined.translate("<%person#1>", 0);
        else if (count == 2)
            joined.translate("<%string#1 - person 1> and <%person#1>", 0);
        else if (i == count - 1)
            joined.translate("<%string#1 - player list>, and <%person#1>", 0);
        else
            joined.translate("<%string#1 - player list>, <%person#1>", 0);
        // Person and string tags are numbered separately, so both inserts use 1. The old output
        // goes into joined before it is replaced.
        joined.insert_client(1, list.get(i));
        joined.insert_string(1, output);
        output = joined;
    }
}

// Works from hard obstacles to mere remarks: unavailable players, too few in the eleven, broken
// squad rules, and then paragraphs that do not hold up the match. The first obstacle found returns
// false with its text alone.
bool SQUAD_AVAILABILITY_REPORT::get_selection_message(RAW_STRING &output) const
{
    for (const BLOCKING_TEXTS &blocking : blocking_texts) {
        const PERSON_LIST &list = this->*blocking.list;
        if (list.get_count() == 0)
            continue;
        RAW_STRING names;
        join_player_names(list, names);
        output.translate(list.get_count() == 1 ? blocking.one : blocking.more, 0);
        output.insert_string(1, names);
        return false;
    }

    // Reached only when no blocking list has an entry.
    if (first_eleven_count < starting_places) {
        if (first_eleven_count == 0)
            output.translate("You have not selected any outfield players. You must select eleven outfield players, "
                             "and may select a squad of up to <%number#1-text>.",
                             0);
        else if (first_eleven_count == 1)
            output.translate("You have only selected one outfield player. You must select eleven outfield players, "
                             "and may select a squad of up to <%number#1-text>.",
                             0);
        else
            output.translate("You have only selected <%number#2-text> outfield players. You must select eleven "
                             "outfield players, and may select a squad of up to <%number#1-text>.",
                             0);
        // The largest squad is the bench plus the eleven: a bench of 7 gives 18. The second number
        // is inserted for each wording, though only the last one shows it.
        output.insert_number(1, bench_size + starting_places);
        output.insert_number(2, first_eleven_count);
        return false;
    }

    if (rules_copy) {
        // The places still free. The eleven is complete by now, so with 11 picked this is the
        // bench size less the bench count: 7 less 5 leaves 2.
        const auto room = static_cast<int8_t>(bench_size - bench_count - first_eleven_count + starting_places);
        for (int32_t i = 0; i < rules_copy->get_count(); ++i) {
            const SQUAD_SELECTION_RULE *rule = rules_copy->get_rule(i);
            // The totals are matched to the rules by position, so they must be filled in the order
            // of the rules copy.
            const int32_t total = rule_totals.get_value(i);
            // A maximum is judged on the players picked, since adding more cannot mend it. A
            // minimum fails only when the free places cannot make it up: with 2 free and a limit
            // of 4, a total of 2 passes and a total of 1 is refused. Any other direction passes.
            const bool passes = rule->direction == SQUAD_SELECTION_RULE::at_most ? total <= rule->limit
                                : rule->direction == SQUAD_SELECTION_RULE::at_least ? total + room >= rule->limit
                                                                                    : true;
            if (passes)
                continue;
            output = RAW_STRING();
            rule->get_description(output, nullptr, total);
            return false;
        }
    }

    // A captain in slot 11 or beyond is not in the eleven and counts as not chosen. The remark
    // needs a default captain to name; without one nothing is said and the selection still goes
    // ahead.
    if ((captain_slot < 0 || captain_slot >= starting_places) && default_captain) {
        RAW_STRING text;
        text.translate("You have not selected a captain. <%person#1> will be selected as captain.", 0);
        text.insert_client(1, default_captain);
        append_paragraph(output, text);
    }
    if (takers_not_in_eleven.get_count() > 0) {
        RAW_STRING names;
        join_player_names(takers_not_in_eleven, names);
        RAW_STRING text;
        if (takers_not_in_eleven.get_count() == 1)
            text.translate("<%string#1 - player> has been specified as a set piece taker, but is not in the first "
                           "eleven.",
                           0);
        else
            text.translate("<%string#1 - players list> have been specified as set piece takers, but are not in the "
                           "first eleven.",
                           0);
        text.insert_string(1, names);
        append_paragraph(output, text);
    }
    // A short bench is only remarked on. With a bench size of 0 the test cannot hold, so no remark
    // appears.
    if (bench_count < bench_size) {
        RAW_STRING text;
        if (bench_count == 0)
            text.translate("You have not selected any substitutes from a possible <%number#1-text>.", 0);
        else if (bench_count == 1)
            text.translate("You have only selected one substitute from a possible <%number#1-text>.", 0);
        else
            text.translate("You have only selected <%number#2-text> substitutes from a possible <%number#1-text>.", 0);
        text.insert_number(1, bench_size);
        text.insert_number(2, bench_count);
        append_paragraph(output, text);
    }
    if (beyond_squad_count > 0) {
        RAW_STRING text;
        if (beyond_squad_count == 1)
            text.translate("You have selected one substitute outside the match squad.", 0);
        else
            text.translate("You have selected <%number#1-text> substitutes outside the match squad.", 0);
        text.insert_number(1, beyond_squad_count);
        append_paragraph(output, text);
    }
    // Missing squad numbers do not block either, but they also change the closing question below.
    if (missing_numbers > 0) {
        RAW_STRING text;
        if (missing_numbers == 1)
            text.translate("A squad number will have to be given to one player in the squad.", 0);
        else
            text.translate("Squad numbers will have to be given to <%number#1-text> players in the squad.", 0);
        text.insert_number(1, missing_numbers);
        append_paragraph(output, text);
    }
    // Added on each path that answers true, so the screen has a question to show even when there
    // was nothing to remark on.
    RAW_STRING question;
    question.translate(missing_numbers > 0 ? "Proceed to squad number selection?" : "Proceed to match?", 0);
    append_paragraph(output, question);
    return true;
}

// Covers six groups in a fixed order. Each adds at most two named lines or one summary, so there
// are never more than twelve lines. Loaned-out, cup-tied and other listed players get no line
// here.
void SQUAD_AVAILABILITY_REPORT::get_team_news(TEXT_LIST &lines) const
{
    lines.clear(true, false);
    // A group of three or more is summed up in one line; fewer are named one a line.
    const auto add_group = [&lines](const PERSON_LIST &group, const char *summary, auto &&add_player) {
        // Three suspended players give one line with the number 3, two give a line each, and an
        // empty group gives none.
        if (group.get_count() >= 3) {
            RAW_STRING text;
            text.translate(summary, 0);
            text.insert_number(1, group.get_count());
            add_line(lines, text);
            return;
        }
        for (int32_t i = 0; i < group.get_count(); ++i) {
            RAW_STRING text;
            // The callback sets the pattern and its own inserts first; the person can only be put
            // in once the pattern is there.
            add_player(text, i);
            text.insert_client(1, group.get(i));
            add_line(lines, text);
        }
    };
    // The nation is looked up at the player's own position, so whoever fills duty_players must add
    // to duty_nations in the same order.
    add_group(duty_players, "{upper}<%number#1-text> players away on international duty.",
              [this](RAW_STRING &text, int32_t i) {
                  text.translate("<%person#1> away on international duty with <%nation#1-short>", 0);
                  text.insert_client(1, duty_nations.get(i));
              });
    add_group(ineligible, "{upper}<%number#1-text> players ineligible.",
              [](RAW_STRING &text, int32_t) { text.translate("<%person#1> ineligible", 0); });
    add_group(banned, "{upper}<%number#1-text> players suspended.",
              [](RAW_STRING &text, int32_t) { text.translate("<%person#1> suspended", 0); });
    // Pairs injured with injured_injuries by position, in the same way as the nations above.
    add_group(injured, "{upper}<%number#1-text> players out injured.", [this](RAW_STRING &text, int32_t i) {
        text.translate("<%person#1> out (<%injury#1>)", 0);
        text.insert_client(1, injured_injuries.get(i));
    });
    // Has its own injury list, apart from that of the injured, so the positions here count within
    // the doubtful players alone.
    add_group(doubtful, "{upper}<%number#1-text> players doubtful.", [this](RAW_STRING &text, int32_t i) {
        text.translate("<%person#1> doubtful (<%injury#1>)", 0);
        text.insert_client(1, doubtful_injuries.get(i));
    });
    add_group(debutants, "{upper}<%number#1-text> players are set for their debuts.",
              [](RAW_STRING &text, int32_t) { text.translate("<%person#1> set for debut", 0); });
}
