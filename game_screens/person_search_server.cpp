/*
 * Answers the requests of a client's person search window and carries out the changes they ask
 * for. handle_person_search_request finds the game, the database and the asking human, packs them
 * into a CONTEXT and picks one handler by request code. The search handlers share state through
 * the human's PERSON_SEARCH_EDIT_SESSION, which answer_data creates on demand and the rest merely
 * look up. answer_data settles which search is meant, merges the sent view settings into it,
 * fetches the results and writes one window of rows. Fields are read and written in a fixed order,
 * so a changed write here needs the matching change in its reader.
 */
#include "game_screens/person_search_server.h"
#include "game_screens/person_search_protocol.h"

#include "competitions/actual_comp.h"
#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person_search.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "database/persons/scouted_person.h"
#include "database/persons/scouted_person_tag.h"
#include "foundation/array.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game_panels/dialogs/search_filters_dialog.h"
#include "kernel/process.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/person_search_edit_session.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/people/scout_manager.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"
#include "screen_framework/screen_server.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace person_search_codes;

// The statistics of a player's record of this category are the ones the rows show.
constexpr int32_t row_stats_category = 5;
// The search kinds by view code, in the order of the view codes below.
constexpr struct
{
    // settle_search reads this table both ways: from a view code to the search kind, and, for the
    // initial view, from the current search's kind back to its view code.
    uint32_t view;
    uint8_t kind;
} views_by_kind[] = {
    {view_shortlist, PERSON_SEARCH::shortlist},     {view_player_search, PERSON_SEARCH::player_search},
    {view_staff_search, PERSON_SEARCH::staff_search}, {view_scout_search, PERSON_SEARCH::scout_search},
    {view_draft, PERSON_SEARCH::draft},
};

// The attribute lists of the "Attributes" sub-views, nine each.
constexpr uint8_t physical[] = {35, 36, 37, 14, 41, 38, 39, 40, 22};
// These index staff skills, while the other lists index player attributes. attribute_list reports
// which of the two applies through as_staff, so a list must not be returned without setting that
// flag to match.
constexpr uint8_t physical_staff[] = {6, 0, 1, 8, 9, 5, 2, 3, 4};
// write_attributes reads filtered_places entries from whichever list is chosen, so a list shorter
// than that would be read past its end.
constexpr uint8_t mental[] = {23, 24, 25, 27, 28, 30, 6, 33, 34};
constexpr uint8_t goalkeeping[] = {35, 36, 4, 41, 38, 18, 32, 6, 40};
constexpr uint8_t defensive[] = {35, 14, 41, 17, 38, 32, 39, 40, 21};
constexpr uint8_t attacking[] = {26, 11, 12, 13, 29, 15, 31, 18, 20};

// A search's view settings live in its stored list settings.
uint32_t columns_of(const PERSON_SEARCH &search)
{
    return uint32_t(search.list_setting_1);
}
uint32_t sort_key_of(const PERSON_SEARCH &search)
{
    return uint32_t(search.list_setting_2);
}

// Lives for one request. The references can be bound without checks in the handlers because
// handle_person_search_request has already refused a missing database, game or human. The message
// is a read cursor shared by the handlers and their helpers, so the order of reads matters.
struct CONTEXT
{
    MESSAGE &message;
    const SELECT_SCREEN_INFO &request;
    GAME &game;
    DATABASE &database;
    HUMAN_NON_PLAYER &human;
};

CLUB *club_of(const PERSON &person)
{
    // A person's container need not be a club. The static_cast is valid only because is_club is
    // asked first; any other container, like no container at all, gives null, which callers treat
    // as "has no club".
    TEAM_CONTAINER *club = person.get_club();
    return club && club->is_club() ? static_cast<CLUB *>(club) : nullptr;
}

PERSON_SEARCH_EDIT_SESSION *find_session(HUMAN_NON_PLAYER &human)
{
    const EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    // The manager hands back a general session, so the cast also turns a session of another type
    // into null. Callers have one case to test for: no usable session.
    return sessions ? dynamic_cast<PERSON_SEARCH_EDIT_SESSION *>(
                          sessions->find_edit_session(&human, edit_session_types::person_search, -1, -1))
                    : nullptr;
}

void send(MESSAGE &reply, const SELECT_SCREEN_INFO &request)
{
    // A request that names no server process is answered through the game process. With neither of
    // them the reply is dropped silently.
    if (PROCESS *server = request.server ? request.server : get_game())
        server->send(reply, process_ids::screen_client_manager, request.connection);
}

// Every window of every human showing the searches asks for its data again.
void refresh_all(GAME &game)
{
    game.send_screen_message(refresh_message, screen_id, nullptr, nullptr);
}

bool read_view(CONTEXT &context, uint32_t &view, PSS_VIEW_RECORD &record)
{
    // The view code precedes the record in the message, and the && keeps that order. Handlers with
    // fields of their own call this first, since those fields follow the record.
    return context.message.read_unsigned_long(view) && record.read(context.message, context.database);
}

PERSON *person_at(const DATABASE &database, int32_t index)
{
    const DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    // The index comes from the client, so both ends are checked: -1 and an index equal to the
    // count give null. The upper bound is the table's current count, not a fixed limit.
    return index >= 0 && index < persons->get_count() ? dynamic_cast<PERSON *>(persons->get_record(index)) : nullptr;
}

// ---- the offered lists

bool is_nation_offered(const NATION *nation)
{
    // A nation that is not modelled still gets in when its football standard is 9 or more; 8 is
    // left out. is_comp_offered applies the same rule to a competition's nation.
    return nation && (nation->is_modelled() || nation->get_football_standard() >= 9);
}

bool is_club_offered(CLUB *club)
{
    if (!club || !club->get_nation() || !club->get_nation()->is_modelled())
        return false;
    auto *team = dynamic_cast<TEAM *>(club->get_first_team());
    if (!team)
        return false;
    const COMP *division = team->get_division();
    // A club whose first team has no division is still offered; only a division that exists and is
    // not active rules it out.
    return !division || division->is_active(true);
}

bool is_comp_offered(COMP *record, const QV_SHORT_DATE &today)
{
    // Reference records of other competition types fail this cast and are left out, so the tests
    // below can rely on the members of ACTUAL_COMP.
    auto *comp = dynamic_cast<ACTUAL_COMP *>(record);
    if (!comp)
        return false;
    const NATION *nation = comp->get_nation();
    // Level 100 rules a competition out only in a modelled nation; elsewhere the level is not
    // looked at.
    if (!nation || !comp->is_active(true) || (nation->is_modelled() && comp->get_level() == 100))
        return false;
    const uint8_t kind = comp->get_kind();
    if (kind == 1 || kind == 2 || kind == 3 || comp->is_complete_flag())
        return false;
    switch (comp->get_type_code()) {
    case 2: case 3: case 4: case 5: case 7: case 10: case 11: case 14:
        return false;
    default:
        break;
    }
    QV_SHORT_DATE start;
    QV_SHORT_DATE end;
    if (!comp->get_start_date(start, -1) || !comp->get_end_date(end, -1))
        return false;
    // A competition that has not begun passes, and one that began up to 7 days ago still does: 7
    // days gives 7 > 7, which is false, while 8 days rules it out. The is_before test comes first
    // so that days are counted only from a past start.
    if (start.is_before(today) && today.get_days_since(start) > 7)
        return false;
    // An end date equal to today still counts as running, because only an end before today rules
    // the competition out.
    return !end.is_before(today) && is_nation_offered(nation);
}

template <class TEST>
bool write_offered(DATA_STREAM &reply, const DATABASE &database, int32_t table_id, TEST test,
                   bool (*write)(const DATABASE &, DATABASE_RECORD *, DATA_STREAM &))
{
    // Two passes are needed because the count goes out ahead of the records. The test must give
    // the same answer in both passes: a record that changed its answer in between would make the
    // count differ from the entries, and everything after it would be misread.
    const DATABASE_TABLE *table = database.get_table(table_id);
    int32_t count = 0;
    for (int32_t i = 0; i < table->get_count(); ++i)
        count += test(table->get_record(i)) ? 1 : 0;
    if (!reply.write_long(count))
        return false;
    for (int32_t i = 0; i < table->get_count(); ++i)
        if (DATABASE_RECORD *record = table->get_record(i); test(record) && !write(database, record, reply))
            return false;
    return true;
}

bool write_offered_lists(DATA_STREAM &reply, const DATABASE &database)
{
    // The date is fetched once and captured by the competition test, so both passes of
    // write_offered judge against the same day. The four lists go out as nations, clubs,
    // competitions and regions, each with its own count.
    const QV_SHORT_DATE today = database.get_current_date();
    auto write_16 = [](const DATABASE &, DATABASE_RECORD *record, DATA_STREAM &stream) {
        return DATABASE::write_record_reference_16(record, stream);
    };
    auto write_club = [](const DATABASE &, DATABASE_RECORD *record, DATA_STREAM &stream) {
        return DATABASE::write_club_reference(dynamic_cast<CLUB *>(record), stream);
    };
    auto write_comp = [](const DATABASE &data, DATABASE_RECORD *record, DATA_STREAM &stream) {
        return data.write_comp_reference(dynamic_cast<COMP *>(record), stream);
    };
    return write_offered(
               reply, database, table_ids::nations,
               [](DATABASE_RECORD *record) { return is_nation_offered(dynamic_cast<NATION *>(record)); }, write_16) &&
           write_offered(
               reply, database, table_ids::clubs,
               [](DATABASE_RECORD *record) { return is_club_offered(dynamic_cast<CLUB *>(record)); }, write_club) &&
           write_offered(
               reply, database, table_ids::competitions,
               [&today](DATABASE_RECORD *record) { return is_comp_offered(dynamic_cast<COMP *>(record), today); },
               write_comp) &&
           write_offered(
               reply, database, table_ids::regions,
               [](DATABASE_RECORD *record) { return dynamic_cast<REGION *>(record) != nullptr; }, write_16);
}

// ---- searches

PSS_SCOUT_ASSIGNMENT assignment_of(const PERSON_SEARCH &search)
{
    // Copies the fields of a scout search into the form that goes over the wire. assign_scout
    // reads the same type back from the client, so the two directions share one layout.
    PSS_SCOUT_ASSIGNMENT assignment;
    assignment.scout = search.scout;
    assignment.nation = search.nation;
    assignment.club = search.club;
    assignment.region = search.region;
    assignment.competition = search.competition;
    assignment.youth = search.youth_scouting;
    assignment.next_opposition = search.opponent_scouting;
    assignment.saved = search.results_flag;
    return assignment;
}

bool write_searches(DATA_STREAM &reply, const DATABASE &database, const PERSON_SEARCH_EDIT_SESSION &session)
{
    // The cap keeps the listed positions below no_search, the value that stands for "none" when a
    // search is named by its index.
    const int32_t count = std::min<int32_t>(session.searches.get_count(), PERSON_SEARCH_EDIT_SESSION::no_search);
    if (!reply.write_char(uint8_t(count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const PERSON_SEARCH &search = *session.searches.get(i);
        if (!reply.write_char(search.search_id))
            return false;
        // The assignment follows only a scout search's id byte. A reader has to look at the id to
        // know whether more bytes belong to this entry.
        if (search.search_id == PERSON_SEARCH::scout_search && !assignment_of(search).write(reply, database))
            return false;
    }
    return true;
}

// The attributes, players' or staff's by index order, whose criterion asks more than 1;
// the first nine.
void filtered_attributes(PERSON_SEARCH &search, uint8_t (&list)[filtered_places])
{
    // Places that stay unused keep no_index, for which write_attributes sends 0. The client gets a
    // full list of places however few criteria are set.
    std::fill(std::begin(list), std::end(list), no_index);
    const bool staff = search.search_id == PERSON_SEARCH::staff_search;
    const int32_t count = staff ? PERSON_SEARCH_CRITERIA::skill_count : PERSON_SEARCH_CRITERIA::attribute_count;
    int32_t placed = 0;
    // Minimums of 1, 5, 1 and 12 for indexes 0 to 3 put 1 and 3 into the list. The loop also stops
    // once the places are full, so placed never passes the end of the array.
    for (int32_t i = 0; i < count && placed < filtered_places; ++i)
        if (search.criteria.get_range_minimum(i, staff) > 1)
            list[placed++] = uint8_t(i);
}

// ---- rows

struct ROW_CONTEXT
{
    const DATABASE &database;
    HUMAN_NON_PLAYER &human;
    PERSON_SEARCH &search;
    uint32_t columns = 0;
    // Points at a local array of answer_data, so a ROW_CONTEXT must not outlive that call.
    const uint8_t *filtered = nullptr;
    // May be null; write_row and write_draft then behave as if there were no offer and no draft.
    TRANSFER_MANAGER *transfers = nullptr;
};

TEAM *first_team_of(TEAM_CONTAINER *owner)
{
    return owner ? dynamic_cast<TEAM *>(owner->get_first_team()) : nullptr;
}

COMP *division_of(TEAM *team)
{
    return team ? team->get_division() : nullptr;
}

bool write_general(DATA_STREAM &reply, const ROW_CONTEXT &context, PERSON &person)
{
    CLUB *club = club_of(person);
    TEAM *team = first_team_of(club);
    const bool staff = context.search.search_id == PERSON_SEARCH::staff_search;
    // National team staff without a club are shown with their nation's first team. The division
    // written below is still looked up from the club, so it is null for them.
    if (staff && !club && !job_is_player(person.get_national_job()))
        team = first_team_of(person.get_nationality());
    if (!DATABASE::write_team_reference(team, reply, 0, false) ||
        !DATABASE::write_record_reference_16(person.get_nationality(), reply) ||
        !context.database.write_comp_reference(division_of(first_team_of(club)), reply))
        return false;
    if (staff) {
        uint8_t job = person.get_club_job();
        // The national job replaces the club job only when there is no club. Someone who holds
        // both is listed under the club job.
        if (!club && person.get_national_job() != 0)
            job = person.get_national_job();
        return reply.write_char(job);
    }
    const PLAYER *player = PERSON::as_player(&person);
    const PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
    // The last field depends on the search: one byte of job for staff, two bytes of position flags
    // for the rest. A person who is not a player still sends a 0 here, so the row keeps its
    // length.
    return reply.write_unsigned_short(data ? data->get_positions().get_flags() : 0);
}

// The league competition of the league body that holds the contract.
COMP *league_of_body(const DATABASE &database, const TEAM_CONTAINER *body)
{
    // Scans the whole competition table and takes the first match, so the cost falls on each row
    // with a league contract. A null body stops the loop before its first step and gives null.
    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    for (int32_t i = 0; body && i < comps->get_count(); ++i)
        if (auto *comp = dynamic_cast<COMP *>(comps->get_record(i)); comp && comp->get_league_body_club() == body)
            return comp;
    return nullptr;
}

bool write_contract(DATA_STREAM &reply, const ROW_CONTEXT &context, PERSON &person)
{
    const CONTRACT *contract = person.get_main_contract();
    // 0xFF tells the reader there is no contract. The remaining fields are written all the same,
    // with a null team, a wage of 0 and a default date, so the layout after the kind byte does not
    // shrink.
    const uint8_t kind = contract ? contract->get_kind() : uint8_t(0xFF);
    if (!reply.write_char(kind))
        return false;
    TEAM_CONTAINER *employer = contract ? contract->get_employer() : nullptr;
    bool written = false;
    // For this kind the employer is a league body and not a club, so a competition reference goes
    // out instead of a team reference. The kind byte written before it tells the reader which of
    // the two to expect.
    if (kind == contract_kinds::league)
        written = context.database.write_comp_reference(league_of_body(context.database, employer), reply);
    else
        written = DATABASE::write_team_reference(employer && employer->is_club() ? employer->get_first_team() : nullptr,
                                                 reply, 0, false);
    const QV_SHORT_DATE end = contract ? contract->get_end_date() : QV_SHORT_DATE();
    return written && reply.write_long(contract ? contract->weekly_wage : 0) && end.pack(reply);
}

const PLAYER_STATS *row_stats(PERSON &person)
{
    // Gives null at the first missing link: not a player, no statistics, or no record of the
    // category. counter and figure turn that null into 0, so the writers below need no branch of
    // their own.
    const PLAYER *player = PERSON::as_player(&person);
    const PLAYER_STATS_INFO *info = player ? player->get_stats_info() : nullptr;
    return info ? info->get_category_stats(row_stats_category) : nullptr;
}

int16_t counter(const PLAYER_STATS *stats, int32_t index)
{
    return stats ? int16_t(stats->get_value(index)) : 0;
}

float figure(const PLAYER_STATS *stats, int32_t statistic)
{
    return stats ? float(stats->get_derived_value(statistic)) : 0.0f;
}

bool write_stats(DATA_STREAM &reply, PERSON &person)
{
    const PLAYER_STATS *stats = row_stats(person);
    if (!reply.write_short(stats ? int16_t(stats->get_derived_value(29)) : 0))
        return false;
    // The braces list the statistics in the order they go onto the wire. Reordering them, or
    // moving one between the short and the float loop, changes the message layout.
    for (const int32_t index : {2, 6, 13})
        if (!reply.write_short(counter(stats, index)))
            return false;
    for (const int32_t statistic : {52, 43, 46, 48, 31})
        if (!reply.write_float(figure(stats, statistic)))
            return false;
    return true;
}

bool write_more_stats(DATA_STREAM &reply, PERSON &person)
{
    const PLAYER_STATS *stats = row_stats(person);
    // Nine shorts in wire order, then one float. The order is deliberate and not ascending, so
    // sorting the list would attach values to the wrong columns.
    for (const int32_t index : {3, 4, 5, 11, 12, 9, 10, 7, 8})
        if (!reply.write_short(counter(stats, index)))
            return false;
    return reply.write_float(figure(stats, 31));
}

const uint8_t *attribute_list(const ROW_CONTEXT &context, bool &as_staff)
{
    const bool staff = context.search.search_id == PERSON_SEARCH::staff_search;
    // The first matching flag wins. With both the physical and the filtered flag set, the physical
    // list is returned. Only those two lists switch to staff skills in a staff search; the four in
    // between are read as player attributes, so a person who is not a player gets zeros there.
    as_staff = false;
    const uint32_t columns = context.columns;
    if (columns & columns_physical) {
        as_staff = staff;
        return staff ? physical_staff : physical;
    }
    if (columns & columns_mental)
        return mental;
    if (columns & columns_goalkeeping)
        return goalkeeping;
    if (columns & columns_defensive)
        return defensive;
    if (columns & columns_attacking)
        return attacking;
    if (columns & columns_filtered) {
        as_staff = staff;
        return context.filtered;
    }
    return nullptr;
}

bool write_attributes(DATA_STREAM &reply, const ROW_CONTEXT &context, PERSON &person)
{
    bool as_staff = false;
    const uint8_t *list = attribute_list(context, as_staff);
    const PLAYER *player = PERSON::as_player(&person);
    const NON_PLAYER *staff = PERSON::as_non_player(&person);
    // A fixed number of bytes goes out whatever the list holds. A null list, an unused place, an
    // index out of range or a person of the wrong type all yield 0 instead of a shorter row.
    for (int32_t i = 0; i < filtered_places; ++i) {
        const uint8_t index = list ? list[i] : no_index;
        uint8_t value = 0;
        if (index != no_index) {
            if (as_staff)
                value = staff && index < PERSON_SEARCH_CRITERIA::skill_count
                            ? uint8_t(std::max<int8_t>(staff->get_staff_skill(index), 0))
                            : 0;
            else
                value = player && index < PERSON_SEARCH_CRITERIA::attribute_count ? player->get_attribute(index) : 0;
        }
        if (!reply.write_char(value))
            return false;
    }
    return true;
}

bool write_scout_report(DATA_STREAM &reply, const ROW_CONTEXT &context, PERSON &person)
{
    ARRAY<SCOUTED_PERSON_TAG *, int32_t> reports;
    if (SCOUT_MANAGER *scouting = get_scout_manager())
        scouting->get_person_reports(&person, &context.human, reports);
    // A lone 0 byte means no report, and the row ends there. With reports, a 1 comes first and the
    // full set of fields follows.
    if (reports.get_count() == 0)
        return reply.write_char(0);
    // The count travels as a short, so it is capped; 40000 reports would otherwise turn into a
    // negative number.
    const int16_t entries = int16_t(std::min<int32_t>(reports.get_count(), INT16_MAX));
    RAW_STRING last;
    // Only the text of the last report in the list is sent. A null entry there leaves the text as
    // constructed, and the row is still written.
    if (SCOUTED_PERSON_TAG *report = reports.get(reports.get_count() - 1))
        report->get_text(last, "short");
    // The reports keep no match figures of their own: the totals and the average are 0.
    return reply.write_char(1) && reply.write_short(entries) && reply.write_short(0) && reply.write_short(0) &&
           reply.write_short(0) && reply.write_double(0.0) && last.pack(reply);
}

bool write_other(DATA_STREAM &reply, PERSON &person)
{
    const PLAYER *player = PERSON::as_player(&person);
    const PLAYER_STATS_INFO *info = player ? player->get_stats_info() : nullptr;
    if (!DATABASE::write_record_reference_16(person.get_nationality(), reply) ||
        !reply.write_char(person.get_international_caps()) || !reply.write_char(person.get_international_goals()))
        return false;
    // The ratings take a fixed number of bytes, with zeros for someone without statistics, so the
    // fields after them stay at the same place.
    for (int32_t i = 0; i < PLAYER_STATS_INFO::recent_count; ++i)
        if (!reply.write_char(info ? uint8_t(info->ratings[i]) : 0))
            return false;
    return reply.write_char(0) && reply.write_char(100);
}

bool write_tail(DATA_STREAM &reply, const ROW_CONTEXT &context, PERSON &person)
{
    // A row carries one tail at most, and the order of these tests decides when several flags are
    // set. The flags go to the client in the view record ahead of the rows, so its reader must
    // test them in the same order. With no matching flag the row ends after its common fields.
    const uint32_t columns = context.columns;
    if (columns & columns_general)
        return write_general(reply, context, person);
    if (columns & columns_contract)
        return write_contract(reply, context, person);
    if (columns & columns_stats)
        return write_stats(reply, person);
    if (columns & columns_more_stats)
        return write_more_stats(reply, person);
    if (columns & columns_attributes)
        return write_attributes(reply, context, person);
    if (columns & columns_scout_report)
        return write_scout_report(reply, context, person);
    if (columns & columns_other)
        return write_other(reply, person);
    return true;
}

int32_t score_of(const ROW_CONTEXT &context, const SCOUTED_PERSON &entry, PERSON &person)
{
    // One nonzero figure is enough to count as rated: a rating of 3 with an estimate of 0 gives a
    // score of 0. Only when both are 0 does a player fall through to the staff case, which applies
    // in a staff search to someone who is also a non-player.
    if (PERSON::as_player(&person) && (entry.ability_rating != 0 || entry.ability_estimate != 0))
        return entry.ability_estimate;
    if (context.search.search_id == PERSON_SEARCH::staff_search && PERSON::as_non_player(&person))
        return person.get_reputation_seen_by(&context.human, false);
    return 0;
}

bool write_row(DATA_STREAM &reply, const ROW_CONTEXT &context, const SCOUTED_PERSON &entry)
{
    // The entry must hold a person, since the pointer is dereferenced unchecked. answer_data skips
    // entries without one before calling.
    PERSON &person = *entry.person;
    const PLAYER *player = PERSON::as_player(&person);
    if (!context.database.write_person_reference(&person, reply, 0) ||
        !reply.write_long(player ? player->get_known_value() : 0) ||
        !reply.write_long(score_of(context, entry, person)) ||
        !reply.write_char(std::max(entry.ability_rating, entry.potential_rating)) ||
        !reply.write_char(person.get_age(nullptr)))
        return false;
    // Draft rows carry one extra club reference before the tail. It is null when no offer exists
    // for the person, so draft rows do not differ in layout among themselves.
    if (context.search.search_id == PERSON_SEARCH::draft) {
        const TRANSFER_OFFER *offer = context.transfers ? context.transfers->find_draft_offer(&person) : nullptr;
        const TEAM_BASE *team = offer ? offer->get_buying_team() : nullptr;
        if (!DATABASE::write_club_reference(team ? team->get_club() : nullptr, reply))
            return false;
    }
    return write_tail(reply, context, person);
}

// ---- the draft block

bool write_draft(DATA_STREAM &reply, const DATABASE &database, TRANSFER_MANAGER *transfers, uint8_t unchanged)
{
    CURRENT_TRANSFER_DRAFT *draft = transfers ? transfers->get_current_draft() : nullptr;
    // Without a draft the block is empty: the panel then tells the draft is over.
    if (!draft)
        return reply.write_char(0) && reply.write_char(0) && reply.write_char(0) && reply.write_char(unchanged) &&
               database.write_person_reference(nullptr, reply, 0) && DATABASE::write_club_reference(nullptr, reply);
    const CLUB *due = draft->get_current_club();
    const TEAM *team = due ? dynamic_cast<TEAM *>(due->get_first_team()) : nullptr;
    HUMAN_NON_PLAYER *manager = team ? PERSON::as_human_non_player(team->get_manager()) : nullptr;
    // A human manager who is not active is sent as null, the same as a team run by the computer or
    // no team due at all.
    if (manager && !manager->is_active())
        manager = nullptr;
    if (!reply.write_char(draft->round) || !reply.write_char(draft->position) ||
        !reply.write_char(draft->get_rounds()) || !reply.write_char(unchanged) ||
        !database.write_person_reference(manager, reply, 0))
        return false;
    auto &order = draft->get_pick_order();
    for (int32_t i = 0; i < order.get_count(); ++i) {
        const DRAFT_ORDER_PICK *pick = order.get(i);
        // A null club reference ends the list, so a pick without a club has to be skipped: written
        // out, it would look like the end and hide the picks after it.
        if (!pick || !pick->club)
            continue;
        if (!DATABASE::write_club_reference(pick->club, reply) ||
            !database.write_person_reference(pick->picked, reply, 0) || !reply.write_char(pick->round) ||
            !reply.write_char(pick->done))
            return false;
    }
    return DATABASE::write_club_reference(nullptr, reply);
}

// ---- requests

uint8_t settle_search(const PERSON_SEARCH_EDIT_SESSION &session, uint32_t &view, const PSS_VIEW_RECORD &record)
{
    const int32_t count = session.searches.get_count();
    if (view == view_scout_search) {
        // A named scout must have a search of his own, or the result is no_search. Without a
        // usable scout any scout search will do, and with none at all the view is changed to the
        // player search. view is a reference, so the caller's reply carries the view actually
        // shown.
        if (record.scout && PERSON::as_non_player(record.scout))
            return session.find_search(PERSON_SEARCH::scout_search, record.scout);
        const uint8_t any = session.find_search(PERSON_SEARCH::scout_search);
        if (any != PERSON_SEARCH_EDIT_SESSION::no_search)
            return any;
        view = view_player_search;
        return session.find_search(PERSON_SEARCH::player_search);
    }
    if (view == view_initial) {
        // A current index past the end falls back to the first search. The session must hold at
        // least one search here, which answer_data makes sure of before calling.
        const uint8_t index = session.current_search < count ? session.current_search : 0;
        for (const auto &entry : views_by_kind)
            if (entry.kind == session.searches.get(index)->search_id) {
                view = entry.view;
                return index;
            }
        return PERSON_SEARCH_EDIT_SESSION::no_search;
    }
    // Other views map straight to their search kind; an unknown code ends as no_search, and
    // answer_data then sends nothing.
    for (const auto &entry : views_by_kind)
        if (entry.view == view)
            return session.find_search(entry.kind);
    return PERSON_SEARCH_EDIT_SESSION::no_search;
}

// Codes 1, 5 and 6.
void answer_data(CONTEXT &context, int32_t code)
{
    uint32_t view = 0;
    PSS_VIEW_RECORD record;
    if (!read_view(context, view, record))
        return;
    // New criteria are read whole before anything changes.
    PERSON_SEARCH_CRITERIA criteria;
    // The criteria follow the view record only for this request code, so reading them for another
    // code would fail or consume unrelated bytes.
    if (code == new_criteria_request && !criteria.read(context.message))
        return;
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    PERSON_SEARCH_EDIT_SESSION *session = find_session(context.human);
    if (!session) {
        if (!sessions)
            return;
        session = new PERSON_SEARCH_EDIT_SESSION(&context.human);
        // Once added, the session is left to the manager. If adding fails, nobody else holds it,
        // so it is deleted here and the request goes unanswered.
        if (!sessions->add_edit_session(&context.human, session)) {
            delete session;
            return;
        }
    }
    // The reset comes before settle_search, since the index must be found among the searches as
    // they stand afterwards.
    if (code == plain_data_request)
        session->reset();
    // A session without a search answers nothing.
    if (session->searches.get_count() == 0)
        return;
    const uint8_t index = settle_search(*session, view, record);
    if (index == PERSON_SEARCH_EDIT_SESSION::no_search || index >= session->searches.get_count())
        return;
    PERSON_SEARCH &search = *session->searches.get(index);
    // On a switch, the settings in the record still describe the search the client was showing.
    // They are replaced by the stored settings of the new search; otherwise the merge below would
    // write the old window's sort and columns into it.
    if (index != session->current_search) {
        session->current_search = index;
        session->results_valid = 0;
        record.column_flags = columns_of(search);
        record.sort_key = sort_key_of(search);
        record.descending = search.list_setting_5;
        record.attribute_index = search.list_setting_3;
        record.statistic_index = search.list_setting_4;
        record.stored_first_row = search.list_setting_6;
        // A stored row from a saved game may be anything: the sums are kept in range.
        record.first_row = int32_t(std::clamp<int64_t>(int64_t(record.stored_first_row) - switch_lead, 0,
                                                       INT32_MAX - switch_window));
        // The clamp above leaves room for switch_window, so this addition cannot overflow.
        record.last_row = record.first_row + switch_window;
    }
    // Tracks whether the client's view settings or criteria changed anything. It is separate from
    // results_valid, as some changes alter the view without a new search, and it is sent only
    // within the draft block.
    uint8_t unchanged = 1;
    if (code == new_criteria_request) {
        search.criteria = criteria;
        session->results_valid = 0;
        unchanged = 0;
    }
    // A first row below 0 other than "keep" asks from the top.
    if (record.first_row < -1)
        record.first_row = 0;
    // A plain request ignores the order and row settings in the record and takes what the search
    // has stored. For other codes, a sort key of 0, an index of no_index and a first row of -1
    // mean "keep", so the client can change one setting without knowing the rest.
    if (code != plain_data_request) {
        // A change of the order runs the search again, so that the rows come sorted anew.
        if (record.sort_key != 0 && record.sort_key != sort_key_of(search)) {
            search.list_setting_2 = int32_t(record.sort_key);
            session->results_valid = 0;
            unchanged = 0;
        }
        if (record.attribute_index != no_index && record.attribute_index != search.list_setting_3) {
            search.list_setting_3 = record.attribute_index;
            session->results_valid = 0;
            unchanged = 0;
        }
        if (record.statistic_index != no_index && record.statistic_index != search.list_setting_4) {
            search.list_setting_4 = record.statistic_index;
            session->results_valid = 0;
            unchanged = 0;
        }
        // Scrolling moves the window over results that are already there, so results_valid is left
        // alone.
        if (record.first_row != -1 && record.first_row != search.list_setting_6) {
            search.list_setting_6 = record.first_row;
            unchanged = 0;
        }
        // The direction is applied when rows are picked from the results further down, so turning
        // the order round needs no new search either.
        if (record.descending != search.list_setting_5) {
            search.list_setting_5 = record.descending;
            unchanged = 0;
        }
    }
    // The merged settings are copied back because this same record is sent in the reply, and the
    // client must learn the values in force, not its own "keep" marks.
    record.sort_key = sort_key_of(search);
    record.attribute_index = search.list_setting_3;
    record.statistic_index = search.list_setting_4;
    record.first_row = std::max(0, search.list_setting_6);
    // The flag is cleared before the record goes back, so a client that returns the record
    // unchanged does not ask for another run.
    if (record.recompute) {
        session->results_valid = 0;
        record.recompute = 0;
    }
    ARRAY<SCOUTED_PERSON *, int32_t> results;
    uint8_t extra = 0;
    // Has to come after the changes above, which decide through results_valid whether the stored
    // results can still be used.
    session->get_results(results, extra);
    const int32_t count = results.get_count();

    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, data_reply, context.request))
        return;
    const CLUB *club = club_of(context.human);
    const PERSON *assistant = club ? club->get_assistant_manager() : nullptr;
    const DATABASE &database = context.database;
    const PERSON *scout = search.search_id == PERSON_SEARCH::scout_search ? search.scout : nullptr;
    // The total number of results goes out here although only a window of rows follows, so the
    // client can size its list. A failed write returns without sending, so no partial reply
    // leaves.
    if (!reply.write_unsigned_long(view) || !reply.write_char(index) ||
        !database.write_person_reference(assistant, reply, 0) || !write_offered_lists(reply, database) ||
        !write_searches(reply, database, *session) || !database.write_person_reference(scout, reply, 0) ||
        !reply.write_char(search.search_id) || !reply.write_long(count))
        return;
    // Flags of 0 mean "keep the columns". The record is updated before it is written, because its
    // flags tell the client which tail the rows have.
    if (record.column_flags != 0)
        search.list_setting_1 = int32_t(record.column_flags);
    record.column_flags = columns_of(search);
    if (!record.write(reply, database))
        return;
    uint8_t filtered[filtered_places];
    filtered_attributes(search, filtered);
    // The list itself is sent only with this flag, as the client knows the fixed lists by their
    // column group but not which attributes the criteria picked.
    if ((record.column_flags & columns_filtered) && !reply.write_bytes(filtered, filtered_places))
        return;

    ROW_CONTEXT rows{database, context.human, search, record.column_flags, filtered, get_transfer_manager()};
    // last is inclusive. With first at 0, 25 results and last_row at 40, it is at most 24. With no
    // results it is -1 or less, so the loop does not run. The sums use 64 bits so that a large
    // first row cannot overflow.
    const int32_t first = record.first_row;
    // At most most_rows rows, and none past the results.
    const int32_t last =
        int32_t(std::min({int64_t(record.last_row), int64_t(count) - 1, int64_t(first) + most_rows - 1}));
    for (int32_t i = first; i <= last; ++i) {
        // A descending view reads the same results from the far end: of 25 results, row 0 takes
        // entry 24 and row 24 takes entry 0.
        const SCOUTED_PERSON *entry = results.get(search.list_setting_5 ? count - 1 - i : i);
        if (entry && entry->person && !write_row(reply, rows, *entry))
            return;
    }
    // A null person marks the end of the rows. Entries without a person are skipped, so the number
    // of rows cannot be worked out from the window alone.
    if (!database.write_person_reference(nullptr, reply, 0))
        return;
    if (search.search_id == PERSON_SEARCH::draft && !write_draft(reply, database, rows.transfers, unchanged))
        return;
    send(reply, context.request);
}

void answer_criteria(CONTEXT &context)
{
    uint32_t view = 0;
    PSS_VIEW_RECORD record;
    if (!read_view(context, view, record))
        return;
    PERSON_SEARCH_EDIT_SESSION *session = find_session(context.human);
    // The comparison also covers a session with no searches, since an index of 0 is not below a
    // count of 0.
    if (!session || session->current_search >= session->searches.get_count())
        return;
    const PERSON_SEARCH &search = *session->searches.get(session->current_search);
    SEARCH_FILTER_CONTEXT filter;
    // Unlike answer_data, this neither creates a session nor changes the search; it reports the
    // criteria of the current one together with the filter data set up for this human.
    filter.setup(&context.human, search);
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, criteria_reply, context.request) || !search.criteria.write(reply) ||
        !filter.write(reply))
        return;
    send(reply, context.request);
}

void assign_scout(CONTEXT &context)
{
    uint32_t view = 0;
    PSS_VIEW_RECORD record;
    uint8_t kind = 0;
    PSS_SCOUT_ASSIGNMENT assignment;
    if (!read_view(context, view, record) || !context.message.read_char(kind) ||
        !assignment.read(context.message, context.database))
        return;
    PERSON_SEARCH_EDIT_SESSION *session = find_session(context.human);
    if (!session) {
        report_error(true, "PERSON_SEARCH_SCREEN::server_receive - Tried to update data but found no edit session.",
                     0);
        return;
    }
    // Only a non-player who already has a scout search in this session can be assigned, so the
    // client cannot bring in another person as a scout.
    PERSON *scout = assignment.scout && PERSON::as_non_player(assignment.scout) ? assignment.scout : nullptr;
    if (!scout || session->find_search(PERSON_SEARCH::scout_search, scout) == PERSON_SEARCH_EDIT_SESSION::no_search)
        return;
    // The first place given decides: nation, club, region, competition, then the youth
    // and next-opponents flags.
    NATION *nation = assignment.nation;
    // Each line gives way to the choices before it. If a nation and a club both arrive, the club
    // becomes null; if a club and a region arrive, the region does. assign_scout on the session
    // thus gets one place at most, and the flags count only when there is none.
    CLUB *club = nation ? nullptr : assignment.club;
    REGION *region = nation || club ? nullptr : assignment.region;
    COMP *competition = nation || club || region ? nullptr : assignment.competition;
    const bool place = nation || club || region || competition;
    const bool youth = !place && assignment.youth;
    const bool opponents = !place && !youth && assignment.next_opposition;
    session->assign_scout(scout, club, competition, nation, region, opponents, youth);
}

void remove_persons(CONTEXT &context)
{
    uint32_t view = 0;
    PSS_VIEW_RECORD record;
    int32_t count = 0;
    if (!read_view(context, view, record) || !context.message.read_long(count))
        return;
    SCOUT_MANAGER *scouting = get_scout_manager();
    if (!scouting)
        return;
    // A count of 0 is the form for clearing the whole shortlist, and it needs an index of -1 after
    // it as confirmation. Any other value, or a message that ends here, leaves the list alone.
    if (count == 0) {
        int32_t index = 0;
        if (context.message.read_long(index) && index == -1)
            scouting->clear_shortlist(&context.human);
        return;
    }
    // A count beyond any list is refused before anything is read; each index is read as
    // it comes, so a cut message stops where it ends.
    if (count < 0 || count > most_listed_persons)
        return;
    for (int32_t i = 0; i < count; ++i) {
        int32_t index = -1;
        // Removals made before a cut message ends are kept. An index that leads to no person is
        // passed over, and the loop goes on.
        if (!context.message.read_long(index))
            return;
        if (PERSON *person = person_at(context.database, index))
            scouting->remove_person_from_shortlist(person, &context.human);
    }
}

void load_list(CONTEXT &context)
{
    uint32_t view = 0;
    PSS_VIEW_RECORD record;
    int32_t count = 0;
    if (!read_view(context, view, record) || !context.message.read_long(count) || count < 0 ||
        count > most_listed_persons || !club_of(context.human))
        return;
    PERSON_SEARCH_EDIT_SESSION *session = find_session(context.human);
    if (!session)
        return;
    bool added = false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t index = -1;
        // Breaks instead of returning, so that persons added before a cut message ended still lead
        // to the refresh below.
        if (!context.message.read_long(index))
            break;
        PERSON *person = person_at(context.database, index);
        if (person && session->add_person_to_shortlist(person))
            added = true;
    }
    // Sent only if the list changed, and only to this human's windows, whereas the draft handlers
    // refresh the windows of every human.
    if (added)
        context.game.send_screen_message(refresh_message, screen_id, nullptr, &context.human);
}

void save_list(CONTEXT &context)
{
    uint32_t view = 0;
    PSS_VIEW_RECORD record;
    uint8_t search_index = 0;
    if (!read_view(context, view, record) || !context.message.read_char(search_index))
        return;
    PERSON_SEARCH_EDIT_SESSION *session = find_session(context.human);
    if (!session)
        return;
    ARRAY<SCOUTED_PERSON *, int32_t> results;
    uint8_t extra = 0;
    session->get_results(results, extra);
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, list_reply, context.request) || !reply.write_long(results.get_count()))
        return;
    for (int32_t i = 0; i < results.get_count(); ++i) {
        const SCOUTED_PERSON *entry = results.get(i);
        // An entry without a person is written as -1 and not skipped, because the count is already
        // in the reply and has to match the values that follow.
        if (!reply.write_long(entry && entry->person ? entry->person->get_unique_id() : -1))
            return;
    }
    send(reply, context.request);
}

void store_view(CONTEXT &context)
{
    uint32_t view = 0;
    PSS_VIEW_RECORD record;
    if (!read_view(context, view, record))
        return;
    PERSON_SEARCH_EDIT_SESSION *session = find_session(context.human);
    if (!session || session->current_search >= session->searches.get_count())
        return;
    PERSON_SEARCH &search = *session->searches.get(session->current_search);
    // Saves the view without running the search and without a reply. The row comes from
    // stored_first_row, not first_row, and a negative one becomes 0.
    search.list_setting_6 = std::max(0, record.stored_first_row);
    search.list_setting_5 = record.descending;
    search.list_setting_1 = int32_t(record.column_flags);
    search.list_setting_2 = int32_t(record.sort_key);
    search.list_setting_3 = record.attribute_index;
    search.list_setting_4 = record.statistic_index;
}

void commit(CONTEXT &context)
{
    uint32_t view = 0;
    PSS_VIEW_RECORD record;
    // The club test stands after the read here, while for some other codes the dispatcher makes it
    // beforehand.
    if (!read_view(context, view, record) || !club_of(context.human))
        return;
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    if (PERSON_SEARCH_EDIT_SESSION *session = find_session(context.human); session && sessions)
        sessions->commit_edit_session(session, false, false, false);
}

// Codes 7, 9 and 10.
void draft_step(CONTEXT &context, int32_t code)
{
    uint32_t view = 0;
    PSS_VIEW_RECORD record;
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    if (!read_view(context, view, record) || !transfers)
        return;
    const bool automatic = code == draft_automatic_pick;
    if (automatic) {
        // The computer picks for a club only at its own manager's asking.
        CURRENT_TRANSFER_DRAFT *draft = transfers->get_current_draft();
        const CLUB *due = draft ? draft->get_current_club() : nullptr;
        // The null test is needed as well as the comparison: with no club due, a human without a
        // club would otherwise match null against null and set off a pick.
        if (!due || due != club_of(context.human))
            return;
    }
    // The first flag is true only for draft_to_human and the second only for draft_automatic_pick;
    // draft_next_pick passes false for both. The windows are refreshed afterwards so that they ask
    // for the state after the picks.
    transfers->make_draft_picks(code == draft_to_human, automatic);
    refresh_all(context.game);
}

void draft_pass(CONTEXT &context)
{
    CLUB *club = club_of(context.human);
    TEAM_BASE *team = club ? club->get_first_team() : nullptr;
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    // Both are needed before the session below is created, since it is built for the team and only
    // handed on through the manager.
    if (!team || !sessions)
        return;
    // Built with a null second argument and used for this one submission; it is never added with
    // add_edit_session. The pick has to be submitted before the commit that carries it out.
    auto *session = new TRANSFER_OFFER_EDIT_SESSION(team, nullptr);
    session->submit_draft_pick();
    sessions->commit_edit_session(session, true, false, true);
    refresh_all(context.game);
}

} // namespace

bool handle_person_search_request(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    GAME *game = get_game();
    DATABASE *database = get_database();
    HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr;
    // False means the request was not taken here: something it depends on is missing, or the code
    // is unknown. True says only that the code was recognised, even if the handler then dropped
    // the request for a short message or a missing session.
    if (!database || !human)
        return false;
    CONTEXT context{message, request, *game, *database, *human};
    switch (request.request_code) {
    case data_request:
    case new_criteria_request:
    case plain_data_request:
        answer_data(context, request.request_code);
        return true;
    case criteria_request:
        answer_criteria(context);
        return true;
    case draft_next_pick:
    case draft_to_human:
    case draft_automatic_pick:
        draft_step(context, request.request_code);
        return true;
    case draft_offer:
        draft_pass(context);
        return true;
    case assign_scout_request:
        // Without a club the request counts as handled but nothing is done. load_list and commit
        // make the same test inside the handler, so they need none here.
        if (club_of(*human))
            assign_scout(context);
        return true;
    case commit_request:
        commit(context);
        return true;
    case remove_from_shortlist:
        remove_persons(context);
        return true;
    case load_list_request:
        load_list(context);
        return true;
    case save_list_request:
        if (club_of(*human))
            save_list(context);
        return true;
    case store_view_request:
        if (club_of(*human))
            store_view(context);
        return true;
    default:
        return false;
    }
}
