/*
 * Spreads the press's work over the clock: a tick handles one slice of the persons table and one
 * of the clubs table, then moves both slices on. For a person in the slice, the story markers in
 * his relationship list go from newest to oldest to the handler for their kind, and afterwards his
 * memories lose a level. Handlers change the list being walked, so the marker's index is passed by
 * reference and checked again on every round. The slice positions are kept in state, which can be
 * written to a stream and read back. The remaining methods send finished stories to their readers
 * and build phrases for them.
 */
#include "managers/media_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture_name.h"
#include "competitions/team_comp_stats.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/relationship.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/message.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "managers/morale/morale_manager.h"
#include "news/kinds/morale_news.h"
#include "news/news.h"

#include <algorithm>

namespace {

const DATABASE_TABLE *find_table(int32_t id)
{
    const DATABASE *database = get_database();
    return database ? database->get_table(id) : nullptr;
}

int32_t table_size(int32_t id)
{
    const DATABASE_TABLE *table = find_table(id);
    return table ? table->get_count() : 0;
}

// The next slice of a walk over a table. A slice that reached the end, or lies past it
// after the table shrank or a smaller game was loaded, starts again at the front.
void move_slice(int32_t &start, int32_t &end, int32_t size, int32_t table_count)
{
    // With 100 records and size 40 the slices are 0-40, 40-80, 80-100 and then 0-40 again. The
    // restart doesn't cut end to the table, so callers clamp it before walking. A size of 0 would
    // leave the slice empty for good.
    if (end >= table_count || end < 0) {
        start = 0;
        end = size;
        return;
    }
    start = end;
    end = std::min(end + size, table_count);
}

// The stories that wait while the person's story cooldown runs.
bool is_cooldown_gated(uint8_t kind)
{
    return kind == story_marker_kinds::wants_to_leave || kind == story_marker_kinds::contract ||
           kind == story_marker_kinds::club_interest || kind == story_marker_kinds::morale_reaction;
}

// The memories the story pass counts down.
bool is_memory(uint8_t kind)
{
    return (kind >= 64 && kind <= 66) || (kind >= story_marker_kinds::complaint_memory && kind <= 88);
}

constexpr uint8_t answer_window = 2;
constexpr uint8_t interested_importance = 6;

// send_story calls this once the first club has been served, so whoever gets the item later has no
// response to give.
void close_response(MEDIA_NEWS_ITEM &item)
{
    item.manager_concerned = 0;
    item.set_status(NEWS_ITEM::no_response);
    item.set_response_window(answer_window);
    item.mark_changed();
}

} // namespace


MEDIA_MANAGER *get_media_manager()
{
    return dynamic_cast<MEDIA_MANAGER *>(PROCESS_TABLE::find_process(process_ids::media_manager));
}

MEDIA_MANAGER::MEDIA_MANAGER() : PROCESS(process_ids::media_manager) {}

MEDIA_MANAGER::~MEDIA_MANAGER() = default;

bool MEDIA_WALK_STATE::write(DATA_STREAM &stream) const
{
    // read takes the fields in this order, so both must change together. The first failed write
    // skips the rest.
    return stream.write_long(person_slice_start) && stream.write_long(person_slice_end) &&
           stream.write_long(club_slice_start) && stream.write_long(club_slice_end) &&
           stream.write_long(club_slice_size) && agent_approach_date.pack(stream) && run_story_date.pack(stream);
}

bool MEDIA_WALK_STATE::read(DATA_STREAM &stream)
{
    // Filled apart from the live state, so a short stream or a failed range check leaves the
    // current walk as it was.
    MEDIA_WALK_STATE read;
    if (!stream.read_long(read.person_slice_start) || !stream.read_long(read.person_slice_end) ||
        !stream.read_long(read.club_slice_start) || !stream.read_long(read.club_slice_end) ||
        !stream.read_long(read.club_slice_size) || !read.agent_approach_date.unpack(stream) ||
        !read.run_story_date.unpack(stream))
        return false;
    // Only negative and reversed slices are refused. Ends past the tables may pass, because the
    // walks clamp them and move_slice starts over. A club_slice_size of 0 is valid and makes
    // process_club_slice work it out.
    if (read.person_slice_start < 0 || read.person_slice_end < read.person_slice_start ||
        read.club_slice_start < 0 || read.club_slice_end < read.club_slice_start || read.club_slice_size < 0)
        return false;
    *this = read;
    return true;
}

// Sets only the first slices. With fewer persons than slots_per_day the first one is empty, and
// move_slice then opens one of persons_per_tick.
void MEDIA_MANAGER::setup()
{
    state.person_slice_start = 0;
    state.person_slice_end = table_size(table_ids::persons) / slots_per_day;
    state.club_slice_start = 0;
    state.club_slice_end = table_size(table_ids::clubs) / slots_per_day;
}

void MEDIA_MANAGER::clear()
{
    finished_tournaments.clear(false, true);
    reset_state();
    for (auto &random : story_randoms)
        random.reset();
}

// Does nothing until a game is in progress, and a tick whose time code can't be read is dropped
// whole. Both walks run whatever the code is; only the tournament countdown waits for code 0.
void MEDIA_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (kind != process_events::clock_tick || !message)
        return;
    GAME *game = get_game();
    if (!game) {
        report_error(false, "MORALE_MANAGER::create() - Unable to get pointer to game process", 0);
        return;
    }
    if (!game->is_game_in_progress())
        return;
    int16_t time_code = 0;
    if (!message->read_short(time_code))
        return;
    if (time_code == 0)
        count_tournaments_down();
    process_story_markers();
    process_club_slice();
}

void MEDIA_MANAGER::count_tournaments_down()
{
    // A removal brings the next entry into slot i, so i moves on only when the entry stays. A
    // countdown of 3 is removed on the third call.
    for (int32_t i = 0; i < finished_tournaments.get_count();) {
        _major_tournament_finished_structure *entry = finished_tournaments.get_element_address(i);
        if (--entry->countdown <= 0)
            finished_tournaments.remove(i, false, true);
        else
            ++i;
    }
}

void MEDIA_MANAGER::process_club_slice()
{
    const DATABASE_TABLE *clubs = find_table(table_ids::clubs);
    // Without a table the count is 0, so the loop below never touches the null pointer.
    const int32_t count = clubs ? clubs->get_count() : 0;
    // Below 73 clubs a share of the table rounds down to nothing; the pass must still move.
    if (state.club_slice_size == 0)
        state.club_slice_size = std::max(1, count / slots_per_day);
    const int32_t end = std::min(state.club_slice_end, count);
    for (int32_t i = std::max(0, state.club_slice_start); i < end; ++i) {
        auto *club = dynamic_cast<TEAM_CONTAINER *>(clubs->get_record(i));
        TEAM_BASE *first_team = club ? club->get_first_team() : nullptr;
        // A club without a first team, or whose first team has no owner, is passed over and its
        // run memories don't age here.
        if (first_team && first_team->get_owner())
            age_run_memories(club);
    }
    move_slice(state.club_slice_start, state.club_slice_end, state.club_slice_size, count);
}

// Markers are handled before memories age, so a memory added by a handler loses its first level in
// the same pass. Levels count visits to the person, not ticks; a larger table means longer waits
// between visits.
void MEDIA_MANAGER::process_story_markers()
{
    GAME *game = get_game();
    if (!game) {
        report_error(false, "SHORTLIST_TEST_SCREEN::create() - Unable to get pointer to game process", 0);
        return;
    }
    if (!game->is_game_in_progress())
        return;
    const DATABASE_TABLE *persons = find_table(table_ids::persons);
    const int32_t count = persons ? persons->get_count() : 0;
    const int32_t end = std::min(state.person_slice_end, count);
    for (int32_t i = std::max(0, state.person_slice_start); i < end; ++i) {
        ACTUAL_PERSON *person = PERSON::as_actual_person(persons->get_person(i));
        if (!person)
            continue;
        // From the newest marker back: a handler may add the next marker of its story,
        // which waits for the next pass. The index only ever falls, so the walk ends.
        for (int32_t index = person->get_relationship_count() - 1; index >= 0; --index) {
            // A handler may have taken more than its own entry.
            index = std::min(index, static_cast<int32_t>(person->get_relationship_count()) - 1);
            const RELATIONSHIP *entry = index >= 0 ? person->get_relationship(index) : nullptr;
            if (!entry)
                break;
            const uint8_t kind = entry->kind;
            // The list also holds entries that are no stories, such as memories, and these are
            // left alone. A cooldown is spent by is_story_cooldown_active instead.
            if (kind < story_marker_kinds::player_form || kind > story_marker_kinds::morale_reaction ||
                kind == 32 || kind == story_marker_kinds::cooldown)
                continue;
            // Asking about the cooldown uses up a level of it, so the kind has to be tested first;
            // other stories must not spend it.
            if (is_cooldown_gated(kind) && is_story_cooldown_active(person, index))
                continue;
            // If the cooldown was just removed, the entries have shifted and index may be one
            // lower, so the old pointer no longer serves.
            entry = person->get_relationship(index);
            if (!entry)
                break;
            // The fields go over by value because a handler may remove the entry. In a marker,
            // level holds the sub-kind; in cooldowns and memories it is a counter.
            handle_story_marker(person, entry->kind, entry->target_type, static_cast<uint8_t>(entry->level),
                                entry->extra, entry->target, index);
        }
        age_person_memories(person);
    }
    move_slice(state.person_slice_start, state.person_slice_end, persons_per_tick, count);
}

// Every call spends a level, so two gated markers spend two in one pass. From level 3 the first
// two calls return true and leave 2 and 1; the third removes the cooldown and lets its marker
// through. Without a cooldown nothing changes.
bool MEDIA_MANAGER::is_story_cooldown_active(ACTUAL_PERSON *person, int32_t &index)
{
    if (!person)
        return false;
    for (int32_t i = 0; i < person->get_relationship_count(); ++i) {
        RELATIONSHIP *entry = person->get_relationship(i);
        if (!entry || entry->kind != story_marker_kinds::cooldown)
            continue;
        if (entry->level > 1) {
            --entry->level;
            return true;
        }
        // With the cooldown at 2 and the marker at 5, the marker ends up at 4, and the caller's
        // index has to follow.
        person->remove_relationship(i);
        // The marker being handled moved down with the entries behind the cooldown.
        if (i < index)
            --index;
        return false;
    }
    return false;
}

// Kinds with a handler return from inside the switch; only press_statement breaks out to the code
// below. The local copy of the marker lets a handler read it after its entry has gone. Kinds not
// listed stay in the list.
void MEDIA_MANAGER::handle_story_marker(ACTUAL_PERSON *person, uint8_t kind, uint8_t target_type, uint8_t sub_kind,
                                        uint8_t value, DATABASE_RECORD *target, int32_t &index)
{
    const STORY_MARKER marker{kind, target_type, sub_kind, value, target};
    switch (kind) {
    case story_marker_kinds::player_form:
        return process_form_marker(person, marker, index);
    case story_marker_kinds::big_name_signing:
        return process_signing_marker(person, marker, index);
    case story_marker_kinds::long_serving_leaves:
        return process_farewell_marker(person, marker, index);
    case story_marker_kinds::transfer_rumour:
        return process_rumour_marker(person, marker, index);
    case story_marker_kinds::wants_to_leave:
        return process_leave_request_marker(person, marker, index);
    case story_marker_kinds::contract:
        return process_contract_marker(person, marker, index);
    case story_marker_kinds::fans_poll:
        return process_poll_marker(person, marker, index);
    case story_marker_kinds::complaint:
        return process_complaint_marker(person, marker, index);
    case story_marker_kinds::complaint_over:
        return process_complaint_over_marker(person, marker, index);
    case story_marker_kinds::club_interest:
        return process_speculation_marker(person, marker, index);
    case story_marker_kinds::agent_approach:
        return process_agent_approach_marker(person, marker, index);
    case story_marker_kinds::morale_reaction:
        return process_team_mate_marker(person, marker, index);
    case story_marker_kinds::press_statement:
        break;
    default:
        return;
    }
    // A statement is made once, whatever it was about; only one about a team is news.
    person->remove_relationship(index);
    // By now the statement is used up, even when there is no morale manager or the target is no
    // team.
    MORALE_MANAGER *morale = get_morale_manager();
    if (target_type == relationship_targets::team && morale)
        morale->press_statement_story(person, dynamic_cast<TEAM_BASE *>(target), sub_kind, value);
}

void MEDIA_MANAGER::age_person_memories(ACTUAL_PERSON *person)
{
    if (!person)
        return;
    // Level 3 drops to 2, then 1, and the third visit removes the entry. After a removal i stays,
    // as the next entry has moved into its place.
    for (int32_t i = 0; i < person->get_relationship_count();) {
        RELATIONSHIP *entry = person->get_relationship(i);
        if (entry && is_memory(entry->kind)) {
            if (entry->level <= 1) {
                person->remove_relationship(i);
                continue;
            }
            --entry->level;
        }
        ++i;
    }
}

// Duplicates aren't looked for: each call adds an entry of its own, with its own countdown.
void MEDIA_MANAGER::add_finished_major_tournament(ACTUAL_COMP *competition)
{
    _major_tournament_finished_structure entry;
    entry.competition = competition;
    entry.countdown = tournament_days;
    finished_tournaments.add(entry);
}

ACTUAL_COMP *MEDIA_MANAGER::get_starring_tournament(PERSON *player) const
{
    if (!player)
        return nullptr;
    // The first tournament in list order that settles the matter ends the search: under 3
    // appearances gives null, an average of 7 gives the tournament, and a lower one moves on.
    for (int32_t i = 0; i < finished_tournaments.get_count(); ++i) {
        ACTUAL_COMP *competition = finished_tournaments.get_element_address(i)->competition;
        COMP_STATS *stats = competition ? competition->get_comp_stats() : nullptr;
        const PERSON_COMP_STATS *entry = stats ? stats->get_person_stats(player, false) : nullptr;
        if (!entry)
            continue;
        if (entry->appearances < 3)
            return nullptr;
        // The check above rules out a division by zero. Three appearances with a sum of 21 average
        // 7 and pass.
        if (entry->rating_sum / entry->appearances >= 7)
            return competition;
    }
    return nullptr;
}

// One item serves all readers and its status changes between the sends, so the order matters: club
// comes first, while a response may still be open. Both clubs need the clubs flag and shortlisted
// needs its own, but interested is served whenever it is given.
void MEDIA_MANAGER::send_story(MEDIA_NEWS_ITEM &item, uint8_t send_flags, TEAM_CONTAINER *club,
                               TEAM_CONTAINER *second_club, PERSON *shortlisted, PERSON *interested)
{
    item.manager_concerned = 1;
    uint8_t status = NEWS_ITEM::no_response;
    auto *complaint = dynamic_cast<MEDIA_PLAYER_MORALE_NEWS *>(&item);
    if (complaint && get_morale_manager()) {
        TEAM_BASE *first_team = club ? club->get_first_team() : nullptr;
        // Only a complaint can be open to a response, and only if one of two lookups finds an
        // answer for its reasons. The second is asked just when the first found none.
        if (MORALE_MANAGER::get_talks_answers_for_reasons(complaint->mask_1, complaint->mask_2, first_team) != 0)
            status = NEWS_ITEM::response_optional;
        if (status != NEWS_ITEM::response_optional &&
            MORALE_MANAGER::get_answer_options(1, complaint->mask_1, complaint->mask_2) != 0)
            status = NEWS_ITEM::response_optional;
    }
    item.set_status(status);
    item.set_response_window(answer_window);
    item.mark_changed();

    NEWS *news = get_news();
    if (send_flags & story_send_flags::clubs) {
        if (news && club)
            news->send_news_to_club(item, club);
        close_response(item);
        if (news && second_club)
            news->send_news_to_club(item, second_club);
    }
    // Needed for calls without the clubs flag, where nothing has closed the response yet.
    close_response(item);
    if (news && (send_flags & story_send_flags::shortlisters) && shortlisted)
        news->send_news_to_shortlisting_humans(item, shortlisted);
    if (news && interested)
        news->send_news_to_interested_humans(item, interested, interested_importance);
}

void MEDIA_MANAGER::describe_speaker(uint8_t source_kind, PERSON *person, TEAM_BASE *team, MEDIA_SOURCE *source,
                                     RAW_STRING &output)
{
    // One phrase per source kind: nobody, the rival, the two former figures, the pundit,
    // the media source, and the favoured and disliked managers, who read as the rival.
    const char *const phrases[] = {"a local newspaper",
                                   "<%team#1> manager <%person#1>",
                                   "former player <%person#1>",
                                   "former manager <%person#1>",
                                   "media pundit <%person#1>",
                                   "<%media_source#1>",
                                   "<%team#1> manager <%person#1>",
                                   "<%team#1> manager <%person#1>"};
    // A kind of 8 or more falls back to the local newspaper. All inserts can use number 1 because
    // person, team and source fill tags of different types.
    output.translate(source_kind < 8 ? phrases[source_kind] : phrases[0], 0);
    constexpr int8_t link_variant = 0;
    if (person)
        output.insert_client(1, person, link_variant);
    if (team)
        output.insert_client(1, team, link_variant);
    if (source)
        output.insert_client(1, source, link_variant);
}

// The bands are tested from the top, so each needs only its lower bound: 75 fails 76 and lands in
// the band from 61. Values of 1 and below get the last text. own_decision matters only from 76 to
// 94.
void MEDIA_MANAGER::get_poll_text(int8_t percentage, PERSON *player, RAW_STRING &output, bool own_decision)
{
    const char *text;
    if (percentage >= 95)
        text = "An overwhelming <%number#1> percent of fans back <%person#1-surname>{s} bid for first team "
               "football.";
    else if (percentage >= 76)
        text = own_decision ? "The vast majority of the fans disagree with your decision to leave "
                              "<%person#1-surname> out of the first team."
                            : "The vast majority of the fans disagree with the managers decision to leave "
                              "<%person#1-surname> out of the first team.";
    else if (percentage >= 61)
        text = "<%person#1-surname> received good backing from the fans with <%number#1> percent wanting him "
               "to play in the first team.";
    else if (percentage >= 51)
        text = "Just over half of the fans polled think <%person#1-surname> should be part of the first "
               "team.";
    else if (percentage >= 41)
        text = "Just under half of the fans polled think <%person#1-surname> should be part of the first "
               "team.";
    else if (percentage >= 26)
        text = "<%person#1-surname>{s} bid for first team football received some support from the fans polled "
               "but not enough to add any serious pressure onto the management.";
    else if (percentage >= 11)
        text = "<%person#1-surname>{s} bid for first team football received only a <%number#1> percent "
               "backing from the fans.";
    else if (percentage >= 2)
        text = "Only <%number#1> percent of fans feel <%person#1-surname> deserves a first team spot.";
    else
        text = "Remarkably not one single fan wanted <%person#1-surname> in the first team.";
    output.translate(text, 0);
    if (player)
        output.insert_client(1, player, 0);
    output.insert_number(1, percentage);
}

void MEDIA_MANAGER::get_scoreline_text(TEAM_BASE *team1, TEAM_BASE *team2, int8_t goals1, int8_t goals2,
                                       const FIXTURE_NAME *fixture_name, RAW_STRING &output)
{
    RAW_STRING name;
    if (fixture_name)
        fixture_name->get_text(name, "");
    // A name that comes out empty counts as none, so no text is chosen whose fixture tag would
    // stay blank.
    const bool named = !name.is_empty();
    const char *text;
    // The result is told from team1's side. A defeat swaps the number tags to put the winner's
    // goals first: goals 1 and 3 read as a 3 - 1 defeat, while the inserts below keep their order.
    if (goals1 > goals2)
        text = named ? "<%team#1-short>{s} <%number#1> - <%number#2> <%fixture_name#1> win over <%team#2-short>"
                     : "<%team#1-short>{s} <%number#1> - <%number#2> win over <%team#2-short>";
    else if (goals1 < goals2)
        text = named ? "<%team#1-short>{s} <%number#2> - <%number#1> <%fixture_name#1> defeat at the hands of "
                       "<%team#2-short>"
                     : "<%team#1-short>{s} <%number#2> - <%number#1> defeat at the hands of <%team#2-short>";
    else
        text = named ? "<%team#1-short>{s} <%number#1> - <%number#2> <%fixture_name#1> draw against <%team#2-short>"
                     : "<%team#1-short>{s} <%number#1> - <%number#2> draw against <%team#2-short>";
    output.translate(text, 0);
    constexpr int8_t link_variant = 0;
    if (team1)
        output.insert_client(1, team1, link_variant);
    if (team2)
        output.insert_client(2, team2, link_variant);
    output.insert_number(1, goals1);
    output.insert_number(2, goals2);
    if (named)
        output.insert_client(1, fixture_name);
}
