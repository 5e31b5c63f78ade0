/*
 * Opens and edits the edit sessions a human manager works through. An opener checks its keys, asks
 * the session manager for a session already open under the same human, type and keys, and only
 * when there is none creates one and attaches it with add_edit_session. A setter then changes that
 * session by field name, and check_tactic judges a tactic session without altering it. The refusal
 * text is written only when a call fails. Setters cast the session statically without checking its
 * kind, so each must be given a session from its matching opener.
 */
#include "tools/headless/manager_edit_forms.h"
#include "tools/headless/edit_lookups.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/manager_options_edit_session.h"
#include "managers/edit_sessions/person_search_edit_session.h"
#include "managers/edit_sessions/squad_selection_edit_session.h"
#include "managers/edit_sessions/tactic_edit_session.h"
#include "managers/tactics/tactic_server_game.h"
#include "news/kinds/squad_selection_news.h"

#include <cstdlib>

namespace headless_edit_forms {

namespace {

using edit_lookups::person_by_id;
using edit_lookups::read_value;
using edit_lookups::record_by_id;

// Returns false in every case, so a setter can end with this call as its own result.
bool no_field(const std::string &field, std::string &refusal)
{
    refusal = "The session has no field \"" + field + "\".";
    return false;
}

// Accepts exactly one character, so "01", "true" and an empty value all fail. The flag is written
// only after that test, which leaves the session's option as it was when the value is refused.
bool read_flag(const std::string &value, uint8_t &flag)
{
    if (value != "0" && value != "1")
        return false;
    flag = value == "1" ? 1 : 0;
    return true;
}

} // namespace

EDIT_SESSION *open_options(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                           std::string &refusal)
{
    // Null results when the record found is not a team. The pointer goes through the refusal check
    // below before anything here reads through it.
    TEAM_BASE *team =
        key1 == -1 ? human->get_club_team() : dynamic_cast<TEAM_BASE *>(record_by_id(table_ids::teams, key1));
    if (key2 != -1) {
        refusal = "The options take no second key.";
        return nullptr;
    }
    if (const char *text = MANAGER_OPTIONS_EDIT_SESSION::get_refusal(human, team)) {
        refusal = text;
        return nullptr;
    }
    // The search goes by the team's index, not by the key that was passed. Opening with -1 and
    // opening with the club team's own id therefore reach the same session.
    if (EDIT_SESSION *open = manager.find_edit_session(human, edit_session_types::manager_options, team->get_index(), -1))
        return open;
    auto *session = new MANAGER_OPTIONS_EDIT_SESSION(human, team);
    manager.add_edit_session(human, session);
    return session;
}

bool set_options(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal)
{
    auto *options = static_cast<MANAGER_OPTIONS_EDIT_SESSION *>(session);
    STAFF_OPTIONS &edited = options->current.options;
    if (field == "training" || field == "friendlies") {
        // A reference into the session's own options, so read_flag writes the accepted value
        // straight into them.
        uint8_t &flag = field == "training" ? edited.assistant_handles_training : edited.assistant_arranges_friendlies;
        if (!read_flag(value, flag)) {
            refusal = "The option takes 0 or 1.";
            return false;
        }
        return true;
    }
    // The size test comes first, so reading the sixth character is always in range, and "staff" or
    // "staff12" falls through to the unknown field refusal.
    if (field.size() == 6 && field.compare(0, 5, "staff") == 0 && field[5] >= '1' && field[5] <= '3') {
        int32_t id = -1;
        const PERSON *staff = nullptr;
        // The order matters: the value must parse, then any id but -1 must name a person, and only
        // then is the slot set. With -1 the lookup is skipped and a null person is passed on. The
        // slot counts from zero, so "staff2" sets slot 1. An id that names nobody is refused and
        // never taken for -1.
        if (!read_value(value, id) || (id != -1 && !(staff = person_by_id(id))) ||
            !options->set_staff(field[5] - '1', staff)) {
            refusal = "Only a member of your club's staff can be given a side.";
            return false;
        }
        return true;
    }
    return no_field(field, refusal);
}

EDIT_SESSION *open_registration(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1,
                                int32_t key2, std::string &refusal)
{
    // With a second key the inbox is not searched at all, so that case ends in the same refusal as
    // an unknown serial.
    NEWS_ITEM *item = key2 == -1 ? human->find_news_item(key1) : nullptr;
    // The kind is compared before the static cast, since a news item of another kind must not be
    // read as a registration question.
    auto *question = item && item->type_id() == SQUAD_SELECTION_NEWS::kind_id ? static_cast<SQUAD_SELECTION_NEWS *>(item)
                                                                               : nullptr;
    if (!question) {
        refusal = "There is no squad registration to answer.";
        return nullptr;
    }
    // The registration class serves as the second key of the session, so one team can have
    // separate sessions open for different classes.
    const auto slot = static_cast<uint8_t>(question->registration_class);
    if (EDIT_SESSION *open = manager.find_edit_session(human, edit_session_types::squad_selection,
                                                       question->team ? question->team->get_index() : -1, slot))
        return open;
    auto *session = new SQUAD_SELECTION_EDIT_SESSION(question->team, human, slot, key1);
    // The constructor reports failure through this flag. The session is deleted before it is ever
    // attached, so the manager never holds a pointer to it.
    if (session->invalid) {
        delete session;
        refusal = "The squad selection failed.";
        return nullptr;
    }
    manager.add_edit_session(human, session);
    return session;
}

bool set_registration(EDIT_SESSION *session, const std::string &field, const std::string &value,
                      std::string &refusal)
{
    auto *selection = static_cast<SQUAD_SELECTION_EDIT_SESSION *>(session);
    if (field == "undo" && value == "1") {
        selection->undo_changes();
    } else if (field == "auto" && value == "1") {
        // Earlier marks are undone first, so the automatic choice does not build on them.
        selection->undo_changes();
        selection->auto_select();
    } else if (field == "toggle") {
        int32_t id = -1;
        const PERSON *player = read_value(value, id) ? person_by_id(id) : nullptr;
        // The result of a toggle is judged by comparing the squad count and the number of changes
        // before and after. If neither has moved, the toggle did nothing and is refused.
        const uint8_t before = selection->squad_count;
        const int32_t changes = selection->changes.get_count();
        if (player)
            selection->toggle_player(player->get_index());
        if (!player || (before == selection->squad_count && changes == selection->changes.get_count())) {
            refusal = "Only a player of your club can be marked.";
            return false;
        }
    } else {
        return no_field(field, refusal);
    }
    return true;
}

EDIT_SESSION *open_searches(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                            std::string &refusal)
{
    if (key1 != -1 || key2 != -1) {
        refusal = "The searches take no keys.";
        return nullptr;
    }
    // Both keys are fixed at -1, so the human and the session type alone identify the session.
    if (EDIT_SESSION *open = manager.find_edit_session(human, edit_session_types::person_search, -1, -1))
        return open;
    auto *session = new PERSON_SEARCH_EDIT_SESSION(human);
    manager.add_edit_session(human, session);
    return session;
}

bool set_searches(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal)
{
    auto *searches = static_cast<PERSON_SEARCH_EDIT_SESSION *>(session);
    if (field != "shortlist" && field != "unlist")
        return no_field(field, refusal);
    int32_t id = -1;
    // An unreadable value and an id that names nobody both end as null and share one refusal.
    PERSON *person = read_value(value, id) ? person_by_id(id) : nullptr;
    if (!person) {
        refusal = "There is no such person.";
        return false;
    }
    const bool done =
        field == "shortlist" ? searches->add_person_to_shortlist(person) : searches->remove_person_from_shortlist(person);
    if (!done)
        refusal = "You have no shortlist.";
    return done;
}

EDIT_SESSION *open_tactic(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                          std::string &refusal)
{
    TEAM_BASE *team =
        key1 == -1 ? human->get_club_team() : dynamic_cast<TEAM_BASE *>(record_by_id(table_ids::teams, key1));
    if (key2 != -1) {
        refusal = "The tactic takes no second key.";
        return nullptr;
    }
    if (const char *text = EDIT_SESSION_MANAGER::get_team_refusal(human, team)) {
        refusal = text;
        return nullptr;
    }
    // As the tactics screen opens it: his open session shows what was committed meanwhile.
    if (auto *open = dynamic_cast<TACTIC_EDIT_SESSION *>(
            manager.find_edit_session(human, edit_session_types::tactic, team->get_index(), -1))) {
        // Only a session that was already open is reloaded; a new one is returned as constructed.
        open->reload();
        return open;
    }
    auto *session = new TACTIC_EDIT_SESSION(team);
    manager.add_edit_session(human, session);
    return session;
}

bool set_tactic(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal)
{
    if (field != "formation")
        return no_field(field, refusal);
    // The range is tested before the number is narrowed to eight bits; without it 300 would wrap
    // to 44. A temporary tactic is then built from the number, and one whose position flags at 1
    // are zero is refused, so the session's tactic is untouched until the number is accepted.
    int32_t formation = -1;
    // A number no formation has would leave the slots as they stand.
    if (!edit_lookups::read_number(value, 1, 255, formation) ||
        TACTICS(static_cast<uint8_t>(formation)).get_position_flags(1) == 0) {
        refusal = "There is no formation " + value + ".";
        return false;
    }
    TACTICS &tactic = static_cast<TACTIC_EDIT_SESSION *>(session)->tactic.tactic;
    tactic.set_formation(static_cast<uint8_t>(formation));
    tactic.update_positions();
    return true;
}

bool check_tactic(EDIT_SESSION *session, std::string &refusal)
{
    const auto *tactic = static_cast<TACTIC_EDIT_SESSION *>(session);
    if (const char *text = TACTIC_SERVER_GAME::get_selection_refusal(tactic->get_team(), tactic->tactic)) {
        refusal = text;
        return false;
    }
    return true;
}

} // namespace headless_edit_forms
