/*
 * Turns the friendly lines of an edit script into calls on the same edit sessions that the screens
 * use. A friendly is built up in steps: the driver opens a session, sets its fields one line at a
 * time, and runs the last check just before it commits, so the session carries the state from line
 * to line. Cancelling and instructing instead parse the rest of their own line and take effect
 * within the one call. Failures come back as false, or as null from the opening, with the reason
 * in the refusal text, on which the driver stops the script.
 */
#include "tools/headless/friendly_edits.h"
#include "tools/headless/edit_lookups.h"

#include "competitions/proposed_friendly.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/friendly_edit_sessions.h"
#include "managers/edit_sessions/int_friendly_inst_edit_session.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using edit_lookups::read_number;
using edit_lookups::record_by_id;

using edit_lookups::team_or_his;

// Takes one word off the line and leaves the range test, both ends included, to read_number. The
// word is used up even when it is refused, so a caller cannot try it again as something else.
bool read_word(std::istringstream &words, int32_t low, int32_t high, int32_t &value)
{
    std::string word;
    return static_cast<bool>(words >> word) && read_number(word, low, high, value);
}

// The day count is narrowed to 16 bits, so callers must bound it first; those here allow at most
// INT16_MAX. With no database the count starts from a default date.
QV_SHORT_DATE day_from_today(int32_t days)
{
    const DATABASE *database = get_database();
    const QV_SHORT_DATE now = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    return now.add_days(static_cast<int16_t>(days));
}

// Always false, so that a caller can set the text and leave in one statement.
bool refuse(std::string &refusal, const char *text)
{
    refusal = text;
    return false;
}

} // namespace

namespace friendly_edits {

// The team is checked before its index is used for the lookup, and nothing is made until the
// refusals are past.
EDIT_SESSION *open_session(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                           std::string &refusal)
{
    TEAM_BASE *team = team_or_his(human, key1);
    if (key2 != -1) {
        refusal = "The friendly takes no second key.";
        return nullptr;
    }
    if (const char *text = EDIT_SESSION_MANAGER::get_team_refusal(human, team)) {
        refusal = text;
        return nullptr;
    }
    // Sessions are found by human, kind and team, so opening the same team twice carries on with
    // the edits already made rather than starting afresh.
    if (EDIT_SESSION *open = manager.find_edit_session(human, edit_session_types::friendly, team->get_index(), -1))
        return open;
    auto *session = new FRIENDLY_EDIT_SESSION(human, team);
    manager.add_edit_session(human, session);
    return session;
}

// The cast relies on the driver pairing this function with sessions from open_session. Each branch
// tests its value before it changes the session, so a refused value leaves the fields as they
// were.
bool set_field(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal)
{
    auto *friendly = static_cast<FRIENDLY_EDIT_SESSION *>(session);
    int32_t number = -1;
    if (field == "kind") {
        if (!read_number(value, friendly_kinds::match, friendly_kinds::league, number))
            return refuse(refusal, "A friendly is a match (0), a tour (1), a cup (2) or a league (3).");
        friendly->set_kind(static_cast<uint8_t>(number));
        // The free days are worked out again after a change of kind, venue, nation or date; the
        // match rules and the name do not call for it.
        friendly->update_free_days();
    } else if (field == "venue") {
        if (!read_number(value, 0, 1, number))
            return refuse(refusal, "The venue is 1 at home or 0 away.");
        friendly->venue = static_cast<uint8_t>(number);
        friendly->update_free_days();
    } else if (field == "rules") {
        if (!read_number(value, 0, UINT16_MAX, number))
            return refuse(refusal, "The match rules are a number from 0 to 65535.");
        friendly->match_rules = static_cast<uint16_t>(number);
    } else if (field == "name") {
        // The length is counted in bytes, and a name of exactly the maximum is accepted.
        if (static_cast<int32_t>(value.size()) > PROPOSED_FRIENDLY_COMP::max_name_length)
            return refuse(refusal, "The name is too long.");
        friendly->name = RAW_STRING(value.c_str());
    } else if (field == "nation") {
        // An unreadable number, an unknown id and a record of another type all end as null and
        // share one refusal.
        auto *nation = read_number(value, 0, INT32_MAX, number)
                           ? dynamic_cast<NATION *>(record_by_id(table_ids::nations, number))
                           : nullptr;
        const auto &offered = friendly->tour_nations;
        if (!nation || std::find(offered.begin(), offered.end(), nation) == offered.end())
            return refuse(refusal, "The team cannot tour that country.");
        friendly->tour_nation = nation;
        // The new nation must be stored first, since the rebuild is passed nothing and works from
        // the session.
        friendly->rebuild_available_teams();
        friendly->update_free_days();
    } else if (field == "date") {
        // Day 0 is today, so the last day accepted is one less than the count.
        if (!read_number(value, 0, FRIENDLY_EDIT_SESSION::free_day_count - 1, number))
            return refuse(refusal, "A date is chosen from the next 28 days.");
        const QV_SHORT_DATE date = day_from_today(number);
        const uint8_t state = friendly->date_state(date);
        if (state == FRIENDLY_EDIT_SESSION::date_not_allowed)
            return refuse(refusal, "That date cannot be chosen.");
        friendly->toggle_date(date);
        friendly->update_free_days();
    } else if (field == "slot") {
        // Slots count from 0: when three opponents are needed, 0 to 2 pass and 3 is refused.
        if (!read_number(value, 0, FRIENDLY_EDIT_SESSION::no_slot - 1, number) ||
            number >= friendly->opponents_needed())
            return refuse(refusal, "There is no such opponent slot.");
        // The "set team" line that follows names no slot, so the choice is kept in the session
        // until then.
        friendly->choosing_slot = static_cast<uint8_t>(number);
        friendly->choosing = 1;
    } else if (field == "team") {
        TEAM_BASE *team = read_number(value, 0, INT32_MAX, number)
                              ? dynamic_cast<TEAM_BASE *>(record_by_id(table_ids::teams, number))
                              : nullptr;
        if (!friendly->can_choose_team(team))
            return refuse(refusal, "That team cannot be chosen as an opponent.");
        friendly->choose_team(team);
    } else if (field == "load") {
        if (!read_number(value, 0, INT16_MAX, number))
            return refuse(refusal, "The proposal is named by its first date, in days from today.");
        friendly->load_proposal(day_from_today(number));
    } else {
        refusal = "The session has no field \"" + field + "\".";
        return false;
    }
    return true;
}

bool check_before_commit(EDIT_SESSION *session, std::string &refusal)
{
    auto *friendly = static_cast<FRIENDLY_EDIT_SESSION *>(session);
    if (friendly->dates.empty())
        return refuse(refusal, "Choose the dates first.");
    const int32_t needed = friendly->opponents_needed();
    const auto &chosen = friendly->opponents;
    // The size is tested first because the search runs to begin() + needed, which would lie past
    // the end of a shorter list. With three needed, two entries are refused unsearched, while an
    // empty fourth entry does not matter.
    if (static_cast<int32_t>(chosen.size()) < needed ||
        std::find(chosen.begin(), chosen.begin() + needed, nullptr) != chosen.begin() + needed)
        return refuse(refusal, "Choose every opponent first.");
    // Runs last, once dates and opponents are complete; on failure clash_team decides whether a
    // team or the ground is blamed.
    if (!friendly->check_proposal())
        return refuse(refusal, friendly->clash_team ? "A team of the friendly is not free on those dates."
                                                    : "The ground is not free on those dates.");
    return true;
}

bool cancel(HUMAN_NON_PLAYER *human, std::istringstream &words, std::string &refusal)
{
    int32_t id = -1;
    int32_t days = -1;
    // The id may be -1, for his own club team, but the days may not be negative.
    if (!read_word(words, -1, INT32_MAX, id) || !read_word(words, 0, INT16_MAX, days))
        return refuse(refusal, "cancel-friendly takes TEAM DAYS");
    TEAM_BASE *team = team_or_his(human, id);
    if (const char *text = EDIT_SESSION_MANAGER::get_team_refusal(human, team))
        return refuse(refusal, text);
    if (!CANCEL_FRIENDLY_EDIT_SESSION::create_and_commit(human, team, day_from_today(days)))
        return refuse(refusal, "The cancellation cannot be made.");
    return true;
}

// Players and codes are gathered in two parallel lists: "instruct 7 101 2 102 0" gives players 101
// and 102 with codes 2 and 0, for news 7.
bool instruct(HUMAN_NON_PLAYER *human, std::istringstream &words, std::string &refusal)
{
    int32_t news_id = -1;
    if (!read_word(words, 0, INT32_MAX, news_id))
        return refuse(refusal, "instruct takes NEWS PLAYER CODE [PLAYER CODE ...]");
    std::vector<PERSON *> players;
    std::vector<uint8_t> codes;
    int32_t id = -1;
    int32_t code = -1;
    while (read_word(words, 0, INT32_MAX, id)) {
        // The limit is tested before the pair is added, so a line may name exactly most_players
        // players but not one more.
        if (!read_word(words, 0, UINT8_MAX, code) ||
            static_cast<int32_t>(players.size()) >= INT_FRIENDLY_INST_ES::most_players)
            return refuse(refusal, "instruct takes NEWS PLAYER CODE [PLAYER CODE ...]");
        // An id that is no person is still added, as null, which keeps both lists in step for
        // get_refusal to judge.
        players.push_back(dynamic_cast<PERSON *>(record_by_id(table_ids::persons, id)));
        codes.push_back(static_cast<uint8_t>(code));
    }
    if (players.empty() || !words.eof())
        return refuse(refusal, "instruct takes NEWS PLAYER CODE [PLAYER CODE ...]");
    if (const char *text = INT_FRIENDLY_INST_ES::get_refusal(human, players, news_id))
        return refuse(refusal, text);
    EDIT_SESSION_MANAGER *manager = get_edit_session_manager();
    auto *session = new INT_FRIENDLY_INST_ES(players, codes, news_id);
    // Until the manager accepts the session it belongs to this function, which must delete it on
    // failure.
    if (!manager || !manager->add_edit_session(human, session)) {
        delete session;
        return refuse(refusal, "The instructions cannot be given.");
    }
    // The screen carries the instructions out itself and never commits the session.
    session->apply_instructions();
    // Discarding comes after the instructions are applied, and the session is not touched again.
    manager->discard_edit_session(human, session);
    return true;
}

} // namespace friendly_edits
