/*
 * Ties the match server to the running game: live matches come from the matchday manager, replays
 * from stored results, and score requests are answered from entries kept for each competition.
 * build_latest_scores makes the entries, match statistics refill them, and the send methods cut
 * them off by tick. An entry may hold goals its viewers have not reached, so a fixture's
 * viewer_tick, copied from its live session, limits what others are shown. The entries have to be
 * built before scores are added, because a score without an entry is dropped.
 */
#include "match/match_server_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/fixture_reference.h"
#include "competitions/group_stage.h"
#include "competitions/league_stage.h"
#include "competitions/match_stats_manager.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/record_lookup.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "match/match.h"
#include "match/match_protocol.h"
#include "match/match_stats.h"
#include "match/matchday_manager.h"
#include "screen_framework/screen_server.h"

#include <memory>

namespace {

// The connection number of the local screen, the only one send_stored_match answers.
constexpr int16_t local_connection = -1;

// Incidents of a later kind (substitutions and the like) are not shown.
constexpr uint8_t last_shown_kind = 8;
// Kinds 1 to 3 are goals, and 2 is the own goal.
constexpr uint8_t last_goal_kind = 3;
// The limit is inclusive: a goal with minute 90 counts as normal time, one with minute 91 does
// not.
constexpr uint8_t minutes_of_normal_time = 90;

namespace row_kinds {
// Written after the row number, this byte tells the reader which fields follow: teams and goals, a
// pair of incidents, or nothing more.
constexpr uint8_t fixture = 0;
constexpr uint8_t incidents = 1;
constexpr uint8_t more_to_come = 2;
} // namespace row_kinds

// Leaves out own goals, so that they are not merged with goals the same player scored for his own
// side.
bool is_scorer_kind(uint8_t kind)
{
    return kind == 1 || kind == 3;
}

// A reference that names something other than a running competition fails the read; an
// empty one reads as none.
bool read_running_comp(MESSAGE &message, ACTUAL_COMP *&comp)
{
    // Cleared first, so that a failed read leaves the caller with no competition rather than an
    // old one.
    comp = nullptr;
    DATABASE *database = get_database();
    COMP *read = nullptr;
    if (!database || !database->read_comp_reference(read, message))
        return false;
    if (!read)
        return true;
    // A competition that exists but is of another class makes the cast null, and the caller then
    // drops the whole request.
    comp = dynamic_cast<ACTUAL_COMP *>(read);
    return comp != nullptr;
}

// The latest scores never show what the viewers of a live match have not reached: a
// negative tick (nobody has watched yet) shows nothing, not everything.
int32_t shown_cutoff(const LATEST_SCORE_INFO &fixture, int32_t asked)
{
    // Takes the lower of the two ticks, with -1 as a request without a limit. With viewer_tick at
    // 300, an asked tick of 200 gives 200, while 500 and -1 both give 300.
    const int32_t cutoff = asked == -1 || asked > fixture.viewer_tick ? fixture.viewer_tick : asked;
    // A negative result must not get through, because count_goals takes -1 as no limit; at 0 no
    // incident with a tick of 0 or more passes the test.
    return cutoff < 0 ? 0 : cutoff;
}

// Writes one half of an incident row: kind, player, first minute, then the further minutes already
// shown, closed by -1. A side with nothing in this row is a single 0 byte, so the reader must look
// at the kind before expecting more.
bool write_side_incident(MESSAGE &message, const LATEST_SCORE_INCIDENT *incident, int32_t cutoff)
{
    if (!incident)
        return message.write_char(0);
    const DATABASE *database = get_database();
    if (!message.write_char(incident->kind) || !database ||
        !database->write_person_reference(incident->player, message, 1) || !message.write_short(incident->minute))
        return false;
    const int32_t further = incident->further_ticks.get_count();
    // Ticks and minutes are parallel lists, the tick deciding whether the minute at the same index
    // may be sent. The second bound guards against a shorter list of minutes.
    for (int32_t i = 0; i < further && i < incident->further_minutes.get_count(); ++i)
        if (incident->further_ticks.get(i) < cutoff && !message.write_short(incident->further_minutes.get(i)))
            return false;
    return message.write_short(-1);
}

// The next incident of the list shown before the cutoff, from index on; those passed over
// are gone for good.
const LATEST_SCORE_INCIDENT *next_shown(const LATEST_SCORE_INCIDENT_LIST &list, int32_t &index, int32_t cutoff)
{
    // The index is left on the incident returned, not after it, so the caller has to step on
    // before asking again. At the end of the list it stays at the count.
    while (index < list.get_count()) {
        const LATEST_SCORE_INCIDENT *incident = list.get(index);
        if (incident && incident->tick < cutoff)
            return incident;
        ++index;
    }
    return nullptr;
}

} // namespace

// Rebuilds both sides' lists from the statistics each time, so calling it again as a match goes on
// does not double anything. The entries hold every goal the statistics know, seen or not; hiding
// is left to the cutoffs used on sending.
void LATEST_SCORE_INFO::update_from_stats(const MATCH_STATS &stats, bool final)
{
    if (final)
        state = latest_score_states::final_score;
    sides[0].incidents.clear(true, false);
    sides[1].incidents.clear(true, false);
    // The count is held between 0 and the capacity of the array, so that a bad value in the
    // statistics cannot lead the loops outside it.
    const int32_t count = stats.incident_count < 0 ? 0
                          : stats.incident_count > MATCH_STATS::incident_capacity ? MATCH_STATS::incident_capacity
                                                                                   : stats.incident_count;
    // The first pass takes the goals and the second the other incidents, so each list has its
    // goals at the top whatever order the match produced them in.
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (int32_t i = 0; i < count; ++i) {
            const MATCH_INCIDENT &incident = stats.incidents[i];
            if (incident.kind > last_shown_kind || incident.side > 1)
                continue;
            const bool goal = incident.kind >= 1 && incident.kind <= last_goal_kind;
            if (goal != (pass == 0))
                continue;
            const int32_t side = incident.side;
            // The slot number, not the person, identifies the scorer when goals are merged. A
            // player of -1 becomes slot 255, so goals without a player fall together.
            const auto slot = static_cast<uint8_t>(incident.player);
            LATEST_SCORE_INCIDENT_LIST &own = sides[side].incidents;
            LATEST_SCORE_INCIDENT *earlier = nullptr;
            // A player's later goals join his first entry: goals in minutes 12 and 70 give one
            // entry with minute 12 and a further minute 70. Other kinds get an entry each time.
            if (is_scorer_kind(incident.kind))
                for (int32_t k = 0; k < own.get_count() && !earlier; ++k)
                    if (LATEST_SCORE_INCIDENT *entry = own.get(k);
                        entry && is_scorer_kind(entry->kind) && entry->player_slot == slot)
                        earlier = entry;
            if (earlier) {
                // Both lists must grow together, since the readers pair them by index.
                earlier->further_minutes.add(incident.minute);
                earlier->further_ticks.add(incident.tick);
                continue;
            }
            auto *entry = new LATEST_SCORE_INCIDENT;
            // A player number outside the team's slots still gets an entry, only without a person.
            if (incident.player >= 0 && incident.player < MATCH_TEAM_STATS::player_count)
                entry->player = find_person_at(stats.sides[side].players[incident.player].person);
            entry->minute = incident.minute;
            entry->tick = incident.tick;
            entry->kind = incident.kind;
            entry->player_slot = slot;
            // A goal for the other side (an own goal) is listed on that side.
            sides[incident.kind == 2 ? 1 - side : side].incidents.add(entry);
        }
    }
    // A match that is over has no viewers to wait for, so the cutoff moves to the final value. It
    // holds because the send methods refresh viewer_tick only for fixtures in the live state.
    if (final)
        viewer_tick = final_viewer_tick;
}

// Counts a side's goals before the cutoff, which itself is excluded; -1 means no cutoff. An entry
// with tick 100 and further ticks 200 and 400 gives 2 at a cutoff of 400 and 3 at 401. With
// all_minutes false, goals after minute 90 are left out as well.
uint8_t LATEST_SCORE_INFO::count_goals(int32_t side, int32_t cutoff, bool all_minutes) const
{
    if (side < 0 || side > 1)
        return 0;
    const LATEST_SCORE_INCIDENT_LIST &list = sides[side].incidents;
    uint8_t goals = 0;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const LATEST_SCORE_INCIDENT *incident = list.get(i);
        if (!incident || incident->kind < 1 || incident->kind > last_goal_kind)
            continue;
        // This passes over the entry's further goals too, which relies on them being later than
        // the first.
        if (cutoff != -1 && incident->tick >= cutoff)
            continue;
        if (!all_minutes && incident->minute > minutes_of_normal_time)
            continue;
        ++goals;
        for (int32_t k = 0; k < incident->further_ticks.get_count(); ++k) {
            if (cutoff != -1 && incident->further_ticks.get(k) >= cutoff)
                continue;
            if (!all_minutes && k < incident->further_minutes.get_count() &&
                incident->further_minutes.get(k) > minutes_of_normal_time)
                continue;
            ++goals;
        }
    }
    return goals;
}

// The sessions go before the scores, while the entries they may refer to through the server are
// still there.
void MATCH_SERVER_GAME::clear()
{
    MATCH_SERVER::clear();
    clear_latest_scores();
}

// The base class must take out the clients first: only then do the replays of the lost connection
// have none left and get dropped. The game sends its match states last, when both lists are up to
// date.
void MATCH_SERVER_GAME::link_closed(int16_t connection)
{
    MATCH_SERVER::link_closed(connection);
    drop_unwatched_replays();
    if (GAME *game = get_game())
        game->send_match_states();
}

void MATCH_SERVER_GAME::handle_request(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    switch (request.request_code) {
    case match_requests::latest_scores:
        send_latest_scores(message, request);
        return;
    case match_requests::stored_match:
        send_stored_match(message, request);
        return;
    case match_requests::replay:
        open_replay(message, request);
        return;
    case match_requests::stage_scores:
        send_stage_scores(message, request);
        return;
    default:
        break;
    }
    // The base server handles the remaining codes. After a leave the match states are sent out
    // even if the request named no client.
    MATCH_SERVER::handle_request(message, request);
    if (request.request_code == match_requests::leave)
        if (GAME *game = get_game())
            game->send_match_states();
}

MATCH_SESSION *MATCH_SERVER_GAME::open_session(const FIXTURE_ID &fixture, bool advance_play)
{
    MATCH_SESSION *session = MATCH_SERVER::open_session(fixture, advance_play);
    const MATCH *match = session ? session->get_match() : nullptr;
    // Marking the fixture live makes the score requests look for its session and take the viewers'
    // tick from it. A fixture without an entry in the latest scores is still played, only not
    // listed.
    if (match && match->stats)
        if (LATEST_SCORE_INFO *info = find_fixture(match->stats->result.competition, match->stats->result.home_team))
            info->state = latest_score_states::live;
    return session;
}

// Clears the id before the lookup, so a false result leaves no earlier fixture behind; join then
// drops the request.
bool MATCH_SERVER_GAME::get_watched_fixture(const SELECT_SCREEN_INFO &request, FIXTURE_ID &fixture)
{
    fixture = FIXTURE_ID();
    const GAME *game = get_game();
    const MATCHDAY_MANAGER *matchday = get_matchday_manager();
    if (!game || !matchday)
        return false;
    return matchday->get_viewed_fixture_id(game->get_human_for_client(request), fixture);
}

MATCH *MATCH_SERVER_GAME::create_live_match(const FIXTURE_ID &fixture)
{
    MATCHDAY_MANAGER *matchday = get_matchday_manager();
    return matchday ? matchday->create_live_match(fixture) : nullptr;
}

// Permission follows from the human found: the requester must be the present manager of that team.
// The out parameter is optional and becomes null on refusal.
bool MATCH_SERVER_GAME::may_act_for_team(const SELECT_SCREEN_INFO &request, const TEAM_BASE *team, PERSON **manager)
{
    const GAME *game = get_game();
    HUMAN_NON_PLAYER *human = game ? game->get_present_manager_of_team(request, team) : nullptr;
    if (manager)
        *manager = human;
    return human != nullptr;
}

// The speed is kept on the human behind the request, so it belongs to the person and not to the
// session. A request with no human is ignored.
void MATCH_SERVER_GAME::store_speed(double speed, const SELECT_SCREEN_INFO &request)
{
    const GAME *game = get_game();
    if (HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr)
        human->match_view_rate = speed;
}

void MATCH_SERVER_GAME::store_highlight_mode(uint8_t mode, const SELECT_SCREEN_INFO &request)
{
    const GAME *game = get_game();
    if (HUMAN_NON_PLAYER *human = game ? game->get_human_for_client(request) : nullptr)
        human->match_view_mode = mode;
}

void MATCH_SERVER_GAME::set_live_match_watched(bool watched)
{
    if (MATCHDAY_MANAGER *matchday = get_matchday_manager())
        matchday->set_live_match_watched(watched);
}

void MATCH_SERVER_GAME::add_pre_played_result(MATCH &match)
{
    if (!match.stats)
        return;
    // Passing false keeps the fixture's state and viewer_tick as they are. The whole result is
    // stored now, but goals past that tick stay hidden until the viewers get there.
    if (LATEST_SCORE_INFO *info = find_fixture(match.stats->result.competition, match.stats->result.home_team))
        info->update_from_stats(*match.stats, false);
}

MATCH_SESSION *MATCH_SERVER_GAME::find_replay_session(const FIXTURE_ID &fixture, const SELECT_SCREEN_INFO &request)
{
    // A replay session is its screen's: one for each screen the screen server knows, so
    // that no peer grows the list.
    if (!is_known_screen(request))
        return nullptr;
    COMP_MANAGER *comps = get_comp_manager();
    const FIXTURE *stored = comps ? comps->find_fixture_by_id(fixture) : nullptr;
    // Only a fixture already played can be replayed, and this check is also what makes the cast to
    // RESULT below valid.
    if (!stored || !stored->is_result())
        return nullptr;
    const auto &result = static_cast<const RESULT &>(*stored);
    MATCH_SESSION *own = find_replay_session_of(request, get_replay_sessions());
    // A screen asking again for the match it is already shown gets its session back, without the
    // statistics being loaded a second time.
    if (const MATCH_STATS *shown = own ? own->get_statistics() : nullptr;
        shown && shown->result.competition == result.competition && shown->result.home_team == result.home_team)
        return own;
    // Held by a unique_ptr until release hands them to a session, so a failed load frees them.
    auto statistics = std::make_unique<MATCH_STATS>();
    if (!result.load_match_stats(*statistics))
        return nullptr;
    if (own) {
        // The screen's session is given the new match instead of a second session being added,
        // which keeps to one replay for each screen.
        own->set_replay(statistics.release(), result.stats_key);
        return own;
    }
    // Replays whose viewers have gone are cleared away before the list grows.
    drop_unwatched_replays();
    auto *session = new MATCH_SESSION(*this, fixture, make_handle(), statistics.release(), result.stats_key);
    // The client has to be added before the session joins the list, since drop_unwatched_replays
    // deletes a session without clients. On failure no list owns the session yet, so it is deleted
    // here.
    if (!session->add_client(request, 0)) {
        delete session;
        return nullptr;
    }
    // The list deletes a session it cannot take.
    return add_replay_session(session) ? session : nullptr;
}

void MATCH_SERVER_GAME::session_finished(MATCH_SESSION *session)
{
    if (MATCHDAY_MANAGER *matchday = get_matchday_manager())
        matchday->store_finished_match(session);
}

uint8_t MATCH_SERVER_GAME::get_league_table_flag(const MATCH_SESSION *session) const
{
    const MATCH *match = session ? session->get_match() : nullptr;
    if (!match || !match->stats)
        return 0;
    // No stage here keeps fixtures apart from its table: every league fixture counts in it.
    const RESULT &result = match->stats->result;
    return get_league_stage(result.competition, result.stage_index, result.group_index) ? 1 : 0;
}

// Finds the stage that holds a league table: the stage itself when it is a league, or the group at
// group_index when it is a group stage that is not a cup. Bad indices, an inactive competition and
// other stages give null, so callers may pass indices straight from a message. For a plain league
// stage the group index is ignored.
LEAGUE_STAGE *MATCH_SERVER_GAME::get_league_stage(const ACTUAL_COMP *comp, int32_t stage_index, int32_t group_index)
{
    if (!comp || !comp->is_active(true) || stage_index < 0 || stage_index >= comp->get_stage_list_count())
        return nullptr;
    STAGE *stage = comp->get_stage(stage_index);
    if (!stage)
        return nullptr;
    if (stage->is_league())
        return dynamic_cast<LEAGUE_STAGE *>(stage);
    if (!stage->is_group() || stage->is_cup())
        return nullptr;
    const auto *groups = dynamic_cast<const GROUP_STAGE *>(stage);
    if (!groups || group_index < 0 || group_index >= groups->get_group_count())
        return nullptr;
    return groups->get_group(group_index);
}

// Passing true closes the fixture: its state becomes final and its viewer_tick no longer holds
// goals back.
void MATCH_SERVER_GAME::add_final_score(const MATCH_STATS &stats)
{
    if (LATEST_SCORE_INFO *info = find_fixture(stats.result.competition, stats.result.home_team))
        info->update_from_stats(stats, true);
}

COMP_LATEST_SCORES *MATCH_SERVER_GAME::find_entry(const ACTUAL_COMP *comp) const
{
    if (!comp)
        return nullptr;
    const uint8_t kind = comp->get_kind();
    // Competitions of a league record kind share one entry for each kind, so a lookup may return
    // an entry whose competition is another one. Callers that need the exact competition have to
    // compare it on the fixture.
    const bool league = COMP::is_league_record_kind(kind);
    for (int32_t i = 0; i < latest_scores.get_count(); ++i) {
        COMP_LATEST_SCORES *entry = latest_scores.get(i);
        if (!entry || !entry->competition)
            continue;
        if (entry->competition == comp || (league && entry->competition->get_kind() == kind))
            return entry;
    }
    return nullptr;
}

// Within an entry the home team alone identifies a fixture, so a team is expected to be at home
// once at most among the scores listed.
LATEST_SCORE_INFO *MATCH_SERVER_GAME::find_fixture(const ACTUAL_COMP *comp, const TEAM_BASE *home) const
{
    const COMP_LATEST_SCORES *entry = find_entry(comp);
    if (!entry || !home)
        return nullptr;
    for (int32_t i = 0; i < entry->fixtures.get_count(); ++i)
        if (LATEST_SCORE_INFO *info = entry->fixtures.get(i); info && info->sides[0].team == home)
            return info;
    return nullptr;
}

void MATCH_SERVER_GAME::build_latest_scores(const DEL_STEP_ARRAY<FIXTURE *, int16_t, 100> &fixtures,
                                            const ARRAY<ACTUAL_COMP *, int16_t> &comps)
{
    // Entries come first because the fixtures below are sorted into them through find_entry; a
    // fixture whose competition has no entry is left out.
    for (int32_t i = 0; i < comps.get_count(); ++i) {
        ACTUAL_COMP *comp = comps.get(i);
        if (!comp)
            continue;
        const COMP_LATEST_SCORES *present = find_entry(comp);
        // For a league record kind, the entry of any competition of that kind is enough, so two
        // leagues of one kind lead to one entry.
        if (present && (present->competition == comp || COMP::is_league_record_kind(comp->get_kind())))
            continue;
        auto *entry = new COMP_LATEST_SCORES;
        entry->competition = comp;
        const RULE_GROUP *group = comp->get_rule_group();
        // 255 is written for a competition without a rule group.
        entry->rule_group_kind = group ? group->get_kind() : 255;
        latest_scores.add(entry);
    }
    for (int32_t i = 0; i < fixtures.get_count(); ++i) {
        const FIXTURE *fixture = fixtures.get(i);
        COMP_LATEST_SCORES *entry = fixture ? find_entry(fixture->competition) : nullptr;
        if (!entry)
            continue;
        auto *info = new LATEST_SCORE_INFO;
        info->sides[0].team = fixture->home_team;
        info->sides[1].team = fixture->away_team;
        // The fixture keeps its own competition because the entry may be shared; send_stage_scores
        // filters by it and by the two stage bytes.
        info->competition = fixture->competition;
        info->stage_bytes[0] = fixture->stage_index;
        info->stage_bytes[1] = fixture->group_index;
        entry->fixtures.add(info);
    }
}

// The furthest tick among the live sessions, or -1 when there is none or no session has a tick
// above that.
int32_t MATCH_SERVER_GAME::get_live_viewer_tick() const
{
    int32_t furthest = -1;
    const MATCH_SESSION_LIST &sessions = get_live_sessions();
    for (int32_t i = 0; i < sessions.get_count(); ++i)
        if (const MATCH_SESSION *session = sessions.get(i); session && session->viewer_tick > furthest)
            furthest = session->viewer_tick;
    return furthest;
}

const MATCH_SESSION *MATCH_SERVER_GAME::find_live_session_of_home(const TEAM_BASE *home) const
{
    const MATCH_SESSION_LIST &sessions = get_live_sessions();
    for (int32_t i = 0; home && i < sessions.get_count(); ++i) {
        const MATCH_SESSION *session = sessions.get(i);
        const MATCH *match = session ? session->get_match() : nullptr;
        if (match && match->stats && match->stats->result.home_team == home)
            return session;
    }
    return nullptr;
}

// Looks for a live session of this home team on the current date. Both keys are shifted by 8 bits
// to drop the slot: 0x12302 and 0x12305 both become 0x123 and count as the same day.
bool MATCH_SERVER_GAME::has_live_session_today(const TEAM_BASE *home) const
{
    const DATABASE *database = get_database();
    if (!home || !database)
        return false;
    // A fixture's key keeps its kick-off slot in the low byte, as a packed date does.
    const uint32_t today = database->get_current_date().get_value() >> 8;
    const MATCH_SESSION_LIST &sessions = get_live_sessions();
    for (int32_t i = 0; i < sessions.get_count(); ++i) {
        const MATCH_SESSION *session = sessions.get(i);
        if (session && session->get_fixture().get_team_index() == home->get_index() &&
            session->get_fixture().get_date_key() >> 8 == today)
            return true;
    }
    return false;
}

// Rows are numbered across all fixtures through counter, which moves on for rows outside first to
// last as well, so numbers do not depend on the part asked for. With two home incidents and one
// away, the fixture is row 0, the incidents are rows 1 and 2, and row 3 is passed without being
// written; the next fixture starts at 4. False means that a write failed.
bool MATCH_SERVER_GAME::write_score_rows(MESSAGE &message, const LATEST_SCORE_INFO &fixture, int32_t cutoff,
                                         int16_t &counter, int16_t first, int16_t last, bool watched) const
{
    // For a match the requester watches, her own tick is used as it is; otherwise the fixture's
    // viewers set the limit.
    const int32_t shown = watched ? cutoff : shown_cutoff(fixture, cutoff);
    auto in_range = [&](int16_t row) { return row >= first && row <= last; };
    int16_t row = counter++;
    if (in_range(row)) {
        if (!message.write_short(row) || !message.write_char(row_kinds::fixture) ||
            !DATABASE::write_team_reference(fixture.sides[0].team, message, 2, true) ||
            !DATABASE::write_team_reference(fixture.sides[1].team, message, 2, true) ||
            !message.write_char(fixture.count_goals(0, shown, true)) ||
            !message.write_char(fixture.count_goals(1, shown, true)) ||
            !message.write_char(has_live_session_today(fixture.sides[0].team) ? 1 : 0))
            return false;
    }
    const LATEST_SCORE_INCIDENT_LIST &home = fixture.sides[0].incidents;
    const LATEST_SCORE_INCIDENT_LIST &away = fixture.sides[1].incidents;
    int32_t home_index = 0;
    int32_t away_index = 0;
    // Each round takes at least one incident of a list, so the lists bound it.
    while (true) {
        // The number passed over here matches the one a more_to_come row would take, so both
        // endings use up one row after the incidents.
        if (home_index >= home.get_count() && away_index >= away.get_count()) {
            ++counter;
            return true;
        }
        const LATEST_SCORE_INCIDENT *home_incident = next_shown(home, home_index, shown);
        const LATEST_SCORE_INCIDENT *away_incident = next_shown(away, away_index, shown);
        row = counter++;
        // Incidents remain in a list but none lies before the cutoff. The row tells the screen
        // that more is coming without saying what.
        if (!home_incident && !away_incident) {
            // What follows is not shown yet.
            return !in_range(row) || (message.write_short(row) && message.write_char(row_kinds::more_to_come));
        }
        if (in_range(row) &&
            (!message.write_short(row) || !message.write_char(row_kinds::incidents) ||
             !write_side_incident(message, home_incident, shown) || !write_side_incident(message, away_incident, shown)))
            return false;
        // Both indices step on even when one side had nothing; an index past the end is harmless,
        // as the tests use >= and <.
        ++home_index;
        ++away_index;
    }
}

// Sends a window of score rows for one competition, with the list of all competitions when asked.
// The reply goes out only once every part has been written; a failure on the way ends the request
// in silence.
void MATCH_SERVER_GAME::send_latest_scores(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    if (latest_scores.get_count() == 0)
        return;
    int32_t tick = 0;
    ACTUAL_COMP *first_comp = nullptr;
    ACTUAL_COMP *second_comp = nullptr;
    uint8_t list_flag = 0;
    int16_t first_row = 0;
    int16_t last_row = 0;
    if (!message.read_long(tick) || !read_running_comp(message, first_comp) ||
        !read_running_comp(message, second_comp) || !message.read_char(list_flag) ||
        !message.read_short(first_row) || !message.read_short(last_row))
        return;
    const MATCHDAY_MANAGER *matchday = get_matchday_manager();
    // The first competition named wins, then the second, then the one the matchday manager
    // proposes. With none of them find_entry returns null and nothing is sent.
    ACTUAL_COMP *comp = first_comp    ? first_comp
                        : second_comp ? second_comp
                        : matchday    ? matchday->get_first_comp_of_interest()
                                      : nullptr;
    // A range of 0 to 0 means that the requester gave none, so the header row alone cannot be
    // asked for this way.
    if (first_row == 0 && last_row == 0)
        last_row = default_last_row;
    const COMP_LATEST_SCORES *entry = find_entry(comp);
    const DATABASE *database = get_database();
    if (!entry || !database)
        return;
    // A negative tick leaves the choice to the server, which takes the furthest live viewer. It
    // stays at -1 when no session is live.
    if (tick < 0)
        tick = get_live_viewer_tick();

    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, latest_scores_replies::latest_scores, request) ||
        !database->get_current_date().pack(reply) || !reply.write_char(list_flag))
        return;
    if (list_flag) {
        for (int32_t i = 0; i < latest_scores.get_count(); ++i) {
            const COMP_LATEST_SCORES *listed = latest_scores.get(i);
            if (!database->write_comp_reference(listed->competition, reply) ||
                !reply.write_char(listed->rule_group_kind))
                return;
        }
        // An empty reference ends the list, since no count is sent ahead of it.
        if (!database->write_comp_reference(nullptr, reply))
            return;
    }
    if (!database->write_comp_reference(comp, reply))
        return;
    int16_t counter = 0;
    for (int32_t i = 0; i < entry->fixtures.get_count(); ++i) {
        LATEST_SCORE_INFO *fixture = entry->fixtures.get(i);
        if (!fixture)
            continue;
        // The match the requester watches is shown to her own tick: its viewers report
        // theirs only after each step, and her screen already shows what came before.
        bool watched = false;
        if (fixture->state == latest_score_states::live)
            if (const MATCH_SESSION *session = find_live_session_of_home(fixture->sides[0].team)) {
                // Refreshed before the rows are written, because shown_cutoff reads viewer_tick
                // from the fixture.
                fixture->viewer_tick = session->viewer_tick;
                watched = tick >= 0 && session->find_client_of(request);
            }
        // A negative tick that stays so (no live session) is the fixture's own.
        if (!write_score_rows(reply, *fixture, tick < 0 ? -1 : tick, counter, first_row, last_row, watched))
            return;
    }
    // A row number of -1 ends the rows. The total after it includes rows outside the range, so the
    // screen can tell how long the full list is.
    if (!reply.write_short(-1) || !reply.write_short(counter))
        return;
    send_reply(reply, request);
}

// Sends the fixtures of one stage or group whose score changed since the previous tick, after the
// league table if that was asked for. A previous tick of -1 sends them all.
void MATCH_SERVER_GAME::send_stage_scores(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    int32_t current_tick = 0;
    uint8_t table_flag = 0;
    int32_t previous_tick = -1;
    ACTUAL_COMP *comp = nullptr;
    uint8_t stage_bytes[2] = {};
    if (!message.read_long(current_tick) || !message.read_char(table_flag) || !message.read_long(previous_tick) ||
        !read_running_comp(message, comp) || !comp || !message.read_char(stage_bytes[0]) ||
        !message.read_char(stage_bytes[1]))
        return;
    // The table goes out as a message of its own, before the scores. If the stage has no table the
    // request ends here, scores included.
    if (table_flag) {
        const LEAGUE_STAGE *stage = get_league_stage(comp, stage_bytes[0], stage_bytes[1]);
        if (!stage)
            return;
        QVOS_MSG table;
        if (!SCREEN_SERVER::start_reply(table, latest_scores_replies::stage_table, request) ||
            !stage->pack_table(table))
            return;
        send_reply(table, request);
    }
    const COMP_LATEST_SCORES *entry = find_entry(comp);
    if (!entry)
        return;
    // Each fixture is counted at the requester's tick, never beyond what the viewers of its
    // live session have reached, except the match the requester watches: its viewers report
    // their tick only after each step, and she has seen it to her own tick. The tick handed
    // back, which comes again as the previous one, is the lowest a live session held a
    // fixture back to, so that a fixture is left out only when nothing changed since what
    // was sent of it: a goal before the cutoff sent, but not before the tick asked, still
    // reaches the table when the viewers catch up.
    const auto cutoff_of = [&](LATEST_SCORE_INFO &fixture, int32_t asked, bool &held) {
        held = false;
        // Only a fixture in the live state looks for a session; the others rely on the viewer_tick
        // they already hold.
        const MATCH_SESSION *session = fixture.state == latest_score_states::live
                                           ? find_live_session_of_home(fixture.sides[0].team)
                                           : nullptr;
        if (!session)
            return shown_cutoff(fixture, asked);
        fixture.viewer_tick = session->viewer_tick;
        // Returned without a limit and without marking the fixture as held, so the requester's own
        // match does not lower the stamp.
        if (session->find_client_of(request))
            return asked;
        const int32_t cutoff = shown_cutoff(fixture, asked);
        held = asked == -1 || cutoff < asked;
        return cutoff;
    };
    int32_t stamp = current_tick;
    bool held = false;
    // A pass of its own, because the stamp is written ahead of the fixtures and depends on all of
    // them.
    for (int32_t i = 0; i < entry->fixtures.get_count(); ++i) {
        LATEST_SCORE_INFO *fixture = entry->fixtures.get(i);
        if (!fixture || fixture->competition != comp || fixture->stage_bytes[0] != stage_bytes[0] ||
            fixture->stage_bytes[1] != stage_bytes[1])
            continue;
        // Asked at 500 with the viewers at 300, the stamp becomes 300. Next time 300 comes back as
        // the previous tick, so a goal at 400 counts as new once the viewers pass it; with a stamp
        // of 500 it would be taken as already sent.
        if (const int32_t cutoff = cutoff_of(*fixture, current_tick, held); held && (stamp == -1 || cutoff < stamp))
            stamp = cutoff;
    }
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, latest_scores_replies::stage_scores, request) || !reply.write_long(stamp))
        return;
    for (int32_t i = 0; i < entry->fixtures.get_count(); ++i) {
        LATEST_SCORE_INFO *fixture = entry->fixtures.get(i);
        if (!fixture || fixture->competition != comp || fixture->stage_bytes[0] != stage_bytes[0] ||
            fixture->stage_bytes[1] != stage_bytes[1])
            continue;
        const int32_t now = cutoff_of(*fixture, current_tick, held);
        if (previous_tick != -1) {
            // The old cutoff is worked out by the same rules as the new one, so equal goal counts
            // on both sides mean there is nothing new to send.
            const int32_t before = cutoff_of(*fixture, previous_tick, held);
            if (fixture->count_goals(0, before, true) == fixture->count_goals(0, now, true) &&
                fixture->count_goals(1, before, true) == fixture->count_goals(1, now, true))
                continue;
        }
        // The goals of normal time come first and the goals of all minutes after them, home before
        // away in each pair.
        if (!DATABASE::write_team_reference(fixture->sides[0].team, reply, 2, false) ||
            !DATABASE::write_team_reference(fixture->sides[1].team, reply, 2, false) ||
            !reply.write_char(fixture->count_goals(0, now, false)) ||
            !reply.write_char(fixture->count_goals(1, now, false)) ||
            !reply.write_char(fixture->count_goals(0, now, true)) || !reply.write_char(fixture->count_goals(1, now, true)))
            return;
    }
    // An empty team reference ends the list; it is sent even when no fixture changed, so the
    // requester still receives the new stamp.
    if (!DATABASE::write_team_reference(nullptr, reply, 2, false))
        return;
    send_reply(reply, request);
}

void MATCH_SERVER_GAME::open_replay(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    FIXTURE_ID fixture;
    if (!fixture.unpack(message))
        return;
    // The lookup does the work: it opens the requester's replay session or gives it the new match.
    // The reply carries only a yes or no, and a later join for the fixture finds that session.
    const bool available = find_replay_session(fixture, request) != nullptr;
    QVOS_MSG reply;
    if (!SCREEN_SERVER::start_reply(reply, latest_scores_replies::replay, request) ||
        !reply.write_char(available ? 1 : 0))
        return;
    send_reply(reply, request);
}

void MATCH_SERVER_GAME::send_stored_match(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    uint32_t session_handle = 0;
    uint32_t viewer_handle = 0;
    if (!message.read_unsigned_long(session_handle) || !message.read_unsigned_long(viewer_handle))
        return;
    // Only the local screen is sent a whole match this way, and only of its own replay.
    if (request.connection != local_connection)
        return;
    MATCH_SESSION *session = nullptr;
    const MATCH_SESSION_LIST &replays = get_replay_sessions();
    // Only replays are searched, so the handle of a live session finds nothing here. Handle 0
    // stops the loop before it starts.
    for (int32_t i = 0; session_handle != 0 && !session && i < replays.get_count(); ++i)
        if (MATCH_SESSION *replay = replays.get(i); replay && replay->get_handle() == session_handle)
            session = replay;
    const MATCH_CLIENT *viewer = session ? session->find_client(viewer_handle, request) : nullptr;
    // The client must also come from the same screen serial as the request, so an earlier screen's
    // handle is not enough.
    if (!viewer || viewer->context.screen_serial != request.screen_serial)
        return;
    // The whole match is loaded on the first request and kept on the session, so repeated requests
    // do not read it from the store again.
    if (!session->get_stored_match() && session->get_statistics()) {
        COMP_MANAGER *comps = get_comp_manager();
        MATCH_STATS_MANAGER *store = comps ? comps->get_match_stats_manager() : nullptr;
        if (store)
            session->keep_stored_match(store->load_match(session->get_match_number(), *session->get_statistics()));
    }
    const MATCH *match = session->get_stored_match();
    QVOS_MSG reply;
    // The answer follows the context the client was stored with. A byte of 0 and nothing after it
    // says that no stored match could be found.
    if (!SCREEN_SERVER::start_reply(reply, latest_scores_replies::stored_match, viewer->context) ||
        !reply.write_char(match ? 1 : 0) || (match && !match->pack(reply)))
        return;
    send_reply(reply, viewer->context);
}

bool MATCH_SERVER_GAME::get_matches_folder(FOLDER &folder)
{
    folder = FOLDER(FOLDER::program_folder);
    // The folder is changed even when the result is false, so callers should use it only after
    // true.
    return folder.create_subfolder("matches", true);
}

MATCH_SERVER_GAME *get_match_server_game()
{
    // Null when the registered match server is not the game's own kind, as well as when there is
    // none.
    return dynamic_cast<MATCH_SERVER_GAME *>(get_match_server());
}
