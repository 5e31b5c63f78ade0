// The driver's edit script: what a human manager would do on the screens, one action a
// line, run for the human attached to the driver's window. Each kind of edit session
// enters its line form in the table below; an action refused stops the script with the
// kind's text, and nothing of the refused action is kept.

#include "tools/headless/headless_game.h"
#include "tools/headless/contract_edits.h"
#include "tools/headless/answer_edit_forms.h"
#include "tools/headless/edit_lookups.h"
#include "tools/headless/manager_edit_forms.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "game/client_window.h"
#include "game/game.h"
#include "managers/discipline/awol_manager.h"
#include "managers/discipline/fine_manager.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/squad_edit_sessions.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "managers/edit_sessions/training_edit_session.h"
#include "managers/manager_jobs/manager_manager.h"
#include "news/kinds/absence_news.h"
#include "tools/headless/friendly_edits.h"
#include "tools/headless/transfer_offer_edits.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// A script longer than this is no script.
constexpr int32_t longest_script = 100000;

// How a kind's session is opened, edited and committed from a script line.
struct EDIT_KIND_FORM
{
    const char *name;
    // The session the keys name, found among his open ones or made and attached; null
    // with the kind's refusal text, nothing made.
    EDIT_SESSION *(*open)(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                          std::string &refusal);
    // False with the refusal text for a field or value the kind does not take.
    bool (*set)(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal);
    // The commit the kind's screen makes.
    bool replace_equal;
    // What the kind's screen asks before it commits; none asks nothing.
    bool (*check)(EDIT_SESSION *session, std::string &refusal) = nullptr;
};

TEAM_BASE *team_by_id(int32_t id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;
    return teams ? dynamic_cast<TEAM_BASE *>(teams->find_by_id(id)) : nullptr;
}

// "open training TEAM -1": the training of the club of the team with that unique id (-1
// his own club) on the training debug screen. The session itself has no keys.
EDIT_SESSION *open_training(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                            std::string &refusal)
{
    if (key2 != -1) {
        refusal = "The training session takes no second key.";
        return nullptr;
    }
    const TEAM_BASE *team = key1 == -1 ? human->get_club_team() : team_by_id(key1);
    if (const char *text = EDIT_SESSION_MANAGER::get_team_refusal(human, team)) {
        refusal = text;
        return nullptr;
    }
    if (EDIT_SESSION *open = manager.find_edit_session(human, edit_session_types::training, -1, -1))
        return open;
    auto *session = new TRAINING_EDIT_SESSION(team->get_owner());
    manager.add_edit_session(human, session);
    return session;
}

bool set_nothing(EDIT_SESSION *, const std::string &field, const std::string &, std::string &refusal)
{
    refusal = "The session has no field \"" + field + "\".";
    return false;
}

using edit_lookups::person_by_id;
using edit_lookups::read_value;

// "open squad TEAM PLAYER": the player with that unique id moves to the side of his club
// with that unique id, as the person menu does it; nothing to set.
EDIT_SESSION *open_squad(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                         std::string &refusal)
{
    TEAM_BASE *team = team_by_id(key1);
    PERSON *player = person_by_id(key2);
    if (const char *text = SET_PLAYER_SQUAD_EDIT_SESSION::get_refusal(human, player, team)) {
        refusal = text;
        return nullptr;
    }
    auto *session = new SET_PLAYER_SQUAD_EDIT_SESSION(human, player, team);
    manager.add_edit_session(human, session);
    return session;
}

// "open callup PLAYER KIND": the player with that unique id and the side of that kind of
// the nation he manages; "set action 1-4" checks the action, "set next 1" steps to the
// next side as the team screen does.
EDIT_SESSION *open_callup(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                          std::string &refusal)
{
    PERSON *player = person_by_id(key1);
    if (!player) {
        refusal = "There is no such player.";
        return nullptr;
    }
    auto *session = new NATION_CALLUP_EDIT_SESSION(human, player, 0, key2);
    if (!session->team) {
        delete session;
        refusal = "You do not manage a national side of that kind.";
        return nullptr;
    }
    manager.add_edit_session(human, session);
    return session;
}

bool set_callup(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal)
{
    auto *callup = static_cast<NATION_CALLUP_EDIT_SESSION *>(session);
    int32_t number = -1;
    if (field == "next" && value == "1") {
        callup->next_team();
    } else if (field == "action" && read_value(value, number) && number >= 1 && number <= 4) {
        callup->action = static_cast<uint8_t>(number);
        callup->check();
    } else {
        return set_nothing(session, field, value, refusal);
    }
    if (callup->status == NATION_CALLUP_EDIT_SESSION::not_allowed) {
        refusal = "The player may not play for that side.";
        return false;
    }
    if (callup->status == NATION_CALLUP_EDIT_SESSION::not_now) {
        refusal = "The squad cannot be changed at the moment.";
        return false;
    }
    return true;
}

// "open numbers TEAM -1": the squad numbers of his club team (-1, or its unique id);
// "set PLAYER N" gives the player with that unique id the number (-1 the first free),
// "set auto 1" numbers the squad, "set cancel 1" drops the tentative numbers.
EDIT_SESSION *open_numbers(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                           std::string &refusal)
{
    TEAM_BASE *team = key1 == -1 ? human->get_club_team() : team_by_id(key1);
    if (key2 != -1 || !team || team != human->get_club_team()) {
        refusal = "You can only number the players of the team you manage.";
        return nullptr;
    }
    if (EDIT_SESSION *open = manager.find_edit_session(human, edit_session_types::squad_numbers, team->get_index(), -1))
        return open;
    auto *session = new SQUAD_NUMBERS_EDIT_SESSION(team, human, -1, 0);
    manager.add_edit_session(human, session);
    return session;
}

bool set_numbers(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal)
{
    auto *numbers = static_cast<SQUAD_NUMBERS_EDIT_SESSION *>(session);
    int32_t id = -1;
    int32_t number = -1;
    if (field == "auto" && value == "1") {
        numbers->auto_number();
    } else if (field == "cancel" && value == "1") {
        numbers->cancel_tentative();
    } else if (read_value(field, id) && read_value(value, number)) {
        const PERSON *player = person_by_id(id);
        if (!player || !numbers->set_number(player->get_index(), number)) {
            refusal = "Only a player of your club can be given a number, from 1 to 99.";
            return false;
        }
    } else {
        return set_nothing(session, field, value, refusal);
    }
    return true;
}

// "open selection TEAM -1": his team selection for the team (-1 his club team); "set auto
// 1" lets the assistant fill the empty places, a bench of twelve.
EDIT_SESSION *open_selection(EDIT_SESSION_MANAGER &, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                             std::string &refusal)
{
    TEAM_BASE *team = key1 == -1 ? human->get_club_team() : team_by_id(key1);
    if (key2 != -1) {
        refusal = "The team selection takes no second key.";
        return nullptr;
    }
    if (const char *text = EDIT_SESSION_MANAGER::get_team_refusal(human, team)) {
        refusal = text;
        return nullptr;
    }
    EDIT_SESSION *session = find_team_selection_session(human, team, true);
    if (!session)
        refusal = "The team has no team sheet to fill.";
    return session;
}

bool set_selection(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal)
{
    if (field != "auto" || value != "1")
        return set_nothing(session, field, value, refusal);
    static_cast<TEAM_SELECTION_EDIT_SESSION *>(session)->auto_select(nullptr, nullptr);
    return true;
}

const EDIT_KIND_FORM kind_forms[] = {
    {"training", open_training, set_nothing, false},
    {"squad", open_squad, set_nothing, false},
    {"callup", open_callup, set_callup, false},
    {"numbers", open_numbers, set_numbers, true},
    {"selection", open_selection, set_selection, true},
    {"friendly", friendly_edits::open_session, friendly_edits::set_field, false, friendly_edits::check_before_commit},
    {"options", headless_edit_forms::open_options, headless_edit_forms::set_options, true},
    {"registration", headless_edit_forms::open_registration, headless_edit_forms::set_registration, true},
    {"searches", headless_edit_forms::open_searches, headless_edit_forms::set_searches, false},
    {"tactic", headless_edit_forms::open_tactic, headless_edit_forms::set_tactic, false,
     headless_edit_forms::check_tactic},
    {"contract", contract_edits::open_session, contract_edits::set_field, false, contract_edits::check_before_commit},
    {"status", headless_answer_forms::open_status, headless_answer_forms::set_status, true,
     headless_answer_forms::check_status},
    {"job", headless_answer_forms::open_job, set_nothing, false},
    {"talks", headless_answer_forms::open_talks, headless_answer_forms::set_talks, false},
    {"conflict", headless_answer_forms::open_conflict, headless_answer_forms::set_conflict, false},
    {"offer", transfer_offer_edits::open_offer, transfer_offer_edits::set_field, false,
     transfer_offer_edits::check_before_commit},
    {"offer-news", transfer_offer_edits::open_answer, transfer_offer_edits::set_field, false,
     transfer_offer_edits::check_before_commit},
    {"offer-out", transfer_offer_edits::open_out, transfer_offer_edits::set_field, false,
     transfer_offer_edits::check_before_commit},
};

const EDIT_KIND_FORM *find_form(const std::string &name)
{
    for (const EDIT_KIND_FORM &form : kind_forms)
        if (name == form.name)
            return &form;
    return nullptr;
}

bool read_key(std::istringstream &words, int32_t &key)
{
    std::string word;
    if (!(words >> word))
        return false;
    char *end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (*end || value < -1 || value > 2000000000L)
        return false;
    key = static_cast<int32_t>(value);
    return true;
}

// A whole number of the line, of any sign, that a 32-bit value holds.
bool read_number(std::istringstream &words, int32_t &number)
{
    std::string word;
    if (!(words >> word))
        return false;
    char *end = nullptr;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    if (*end || value < INT32_MIN || value > INT32_MAX)
        return false;
    number = static_cast<int32_t>(value);
    return true;
}

// "fine PLAYER WEEKS REASON": the player's action menu fines him (0 weeks: a warning).
bool give_fine(HUMAN_NON_PLAYER *human, std::istringstream &words, std::string &refusal)
{
    int32_t id = -1;
    int32_t weeks = -1;
    int32_t reason = -1;
    if (!read_number(words, id) || !read_number(words, weeks) || !read_number(words, reason)) {
        refusal = "fine takes PLAYER WEEKS REASON";
        return false;
    }
    PERSON *person = person_by_id(id);
    if (const char *text = FINE_MANAGER::get_fine_refusal(human, person, weeks, reason)) {
        refusal = text;
        return false;
    }
    FINE_MANAGER *fines = get_fine_manager();
    if (!fines) {
        refusal = "The game keeps no fines.";
        return false;
    }
    fines->fine_player(person, weeks, reason);
    return true;
}

} // namespace

bool HEADLESS_GAME::run_edits(const std::string &path)
{
    const CLIENT_WINDOW *window = kernel ? get_game().find_window(window_key()) : nullptr;
    HUMAN_NON_PLAYER *human = window ? window->current_human : nullptr;
    EDIT_SESSION_MANAGER *manager = get_edit_session_manager();
    if (!human || !manager)
        return fail("no human manager to run the edits for");
    std::ifstream script(path, std::ios::binary);
    if (!script)
        return fail("the edit script " + path + " cannot be read");

    EDIT_SESSION *session = nullptr;
    const EDIT_KIND_FORM *form = nullptr;
    std::string line;
    for (int32_t number = 1; std::getline(script, line); ++number) {
        if (number > longest_script)
            return fail("the edit script is longer than " + std::to_string(longest_script) + " lines");
        const std::string where = "line " + std::to_string(number) + ": ";
        std::istringstream words(line);
        std::string action;
        if (!(words >> action) || action[0] == '#')
            continue;
        std::string refusal;
        if (action == "open") {
            std::string kind;
            int32_t key1 = -1;
            int32_t key2 = -1;
            if (!(words >> kind) || !read_key(words, key1) || !read_key(words, key2))
                return fail(where + "open takes KIND KEY1 KEY2");
            const EDIT_KIND_FORM *wanted = find_form(kind);
            if (!wanted)
                return fail(where + "no edit session kind \"" + kind + "\"");
            EDIT_SESSION *opened = wanted->open(*manager, human, key1, key2, refusal);
            if (!opened)
                return fail(where + refusal);
            session = opened;
            form = wanted;
        } else if (action == "set") {
            std::string field;
            std::string value;
            if (!(words >> field >> value))
                return fail(where + "set takes FIELD VALUE");
            if (!session)
                return fail(where + "no edit session is open");
            if (!form->set(session, field, value, refusal))
                return fail(where + refusal);
        } else if (action == "commit" || action == "discard") {
            if (!session)
                return fail(where + "no edit session is open");
            if (action == "commit" && form->check && !form->check(session, refusal))
                return fail(where + refusal);
            if (action == "commit")
                manager->commit_edit_session(session, form->replace_equal, false, false);
            else
                manager->discard_edit_session(human, session);
            session = nullptr;
            form = nullptr;
        } else if (action == "fine") {
            if (!give_fine(human, words, refusal))
                return fail(where + refusal);
        } else if (action == "awol" || action == "missed") {
            // The person screen's two actions on one of his own players: he goes absent
            // wanting a move, or misses training.
            int32_t id = -1;
            if (!read_key(words, id))
                return fail(where + action + " takes PLAYER");
            PERSON *player = person_by_id(id);
            const TEAM_BASE *team = human->get_club_team();
            AWOL_MANAGER *absences = get_awol_manager();
            if (!player || !team || player->get_club() != team->get_owner() || !absences)
                return fail(where + "Only a player of your club can be sent away or marked absent from training.");
            if (action == "awol")
                absences->player_goes_awol(player, PLAYER_AWOL_NEWS_ITEM::wants_to_leave);
            else
                absences->player_missed_training(player);
        } else if (action == "release" || action == "end-loan") {
            if (!(action == "release" ? contract_edits::release : contract_edits::end_loan)(human, words, refusal))
                return fail(where + refusal);
        } else if (action == "media") {
            if (!headless_answer_forms::answer_media(human, words, refusal))
                return fail(where + refusal);
        } else if (action == "answer") {
            if (!headless_answer_forms::answer_news(*manager, human, words, refusal))
                return fail(where + refusal);
        } else if (action == "cancel-friendly" || action == "instruct") {
            if (!(action == "instruct" ? friendly_edits::instruct : friendly_edits::cancel)(human, words, refusal))
                return fail(where + refusal);
        } else if (action == "board-request") {
            // The manager screen's board request: the board answers through the news.
            int32_t kind = -1;
            if (!read_number(words, kind) || kind < 0 || kind >= BOARD_REQUESTS::kind_count)
                return fail(where + "board-request takes KIND (0-4)");
            const TEAM_BASE *team = human->get_club_team();
            CLUB *club = team ? team->get_club() : nullptr;
            MANAGER_MANAGER *jobs = get_manager_manager();
            if (!club || !jobs)
                return fail(where + "Only the manager of a club can make a board request.");
            jobs->get_board_requests().make_request(club, static_cast<uint8_t>(kind));
        } else if (action == "take-job") {
            // The job screen's choice: a vacant club post for a human without one.
            int32_t team = -1;
            if (!read_key(words, team) || team < 0)
                return fail(where + "take-job takes TEAM");
            if (!take_job(team))
                return fail(where + failure);
            session = nullptr;
            form = nullptr;
        } else if (action == "days") {
            int32_t days = -1;
            if (!read_key(words, days) || days < 0)
                return fail(where + "days takes N");
            // Game time starting deletes or commits what is open.
            session = nullptr;
            form = nullptr;
            if (!continue_days(days))
                return false;
        } else {
            return fail(where + "\"" + action + "\" is no edit action");
        }
    }
    return true;
}
