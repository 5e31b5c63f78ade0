// The driver's human managers: one joins the game in the driver's window and takes a job,
// his open questions are answered by default before each continue, and every human's
// inbox can be written out as text.

#include "tools/headless/headless_game.h"

#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/clubs/nation.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/job_talks_edit_sessions.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "managers/human_non_players.h"
#include "match/matchday_manager.h"
#include "foundation/filter.h"
#include "news/news_filter_context.h"
#include "news/news_item.h"
#include "tools/headless/season_report.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

// Brings human managers into a game that runs without screens and does for them what their windows
// would. add_human and take_job put a manager in charge of a team, attach_loaded_humans ties saved
// ones to the driver's window again, and close_human_questions, see_day_fixtures and
// prepare_watched_matches settle what a human would otherwise do by hand. Two members carry state
// between calls: human_clubs holds the club each human had at the last look, and news_lines
// collects text until take_news_lines hands it out. note_lost_jobs refreshes the first and appends
// to the second, so each change of job here ends with a call of it.
const char *const category_names[] = {"Competitions", "Messages", "Transfers", "Contracts",
                                      "Media",        "Records",  "Discipline"};

// Pads with a zero to two digits: 7 gives "07". A wider value is kept whole, so 123 stays "123";
// the 16 characters hold the longest int32_t with its sign.
std::string two_digits(int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", value);
    return text;
}

// Gives "YYYY-MM-DD HH:MM". The month counts from 0, hence the 1 added, and the time code is hours
// times 100 plus minutes: month 7, day 5 and code 930 give "-08-05 09:30" after the year.
std::string item_date_text(const QV_DATE &date)
{
    const int32_t time = date.get_time_code();
    return std::to_string(date.get_year()) + "-" + two_digits(date.get_month() + 1) + "-" +
           two_digits(date.get_day_of_month()) + " " + two_digits(time / 100) + ":" + two_digits(time % 100);
}

// The read flag counts only for an item that wants no response. Any status other than the three
// named falls to the default and shows as responded.
std::string status_text(const NEWS_ITEM &item)
{
    switch (item.status()) {
    case NEWS_ITEM::needs_response:
        return "Needs Response";
    case NEWS_ITEM::response_optional:
        return "Response Optional";
    case NEWS_ITEM::no_response:
        return item.is_read() ? "Read" : "Unread";
    default:
        return "Read & Responded";
    }
}

// A category past the end of the name table is written as its number instead of read out of
// bounds: 2 gives "Transfers", 9 gives "9".
std::string category_text(uint8_t category)
{
    return category < std::size(category_names) ? category_names[category] : std::to_string(category);
}

// The item's headline or body as the human sees it, without link markup.
std::string item_text(const NEWS_ITEM &item, const HUMAN_NON_PLAYER *human, int32_t part)
{
    RAW_STRING text;
    item.build_text(human, text, part);
    text.strip_link_markup();
    // A body of several lines keeps the item's indent on each.
    std::string lines = utf8(text.get_text());
    // One character is replaced by three, newline and two spaces, and the search goes on after
    // those three. Searching from the same place would find the newline just put back and never
    // end.
    for (size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at + 3))
        lines.replace(at, 1, "\n  ");
    return lines;
}

std::string human_name(const HUMAN_NON_PLAYER *human)
{
    RAW_STRING name;
    human->get_text(name, "full");
    return utf8(name.get_text());
}

// Every club of a league the game plays, and his own, keeps full books, as the finance
// manager's set-up gives them to the clubs whose books a world gives.
void give_club_books(CLUB *his)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    for (int32_t i = 0; clubs && i < clubs->get_count(); ++i) {
        // A record that is not a CLUB becomes null here, and each later look-up passes the null
        // on, so the test below needs no separate exit.
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(i));
        const COMP *league = club ? club->get_division() : nullptr;
        const CLUB_FINANCE_BASE *books = club ? club->get_finance() : nullptr;
        if (club && (club == his || (league && league->is_active(true))) && (!books || !books->is_full_finance()))
            club->ensure_full_finances(false);
    }
}

} // namespace

// Checks everything it can before it touches the game, then fills in the edit session the game
// opens for a new manager and lets that session create him. Each refusal goes through fail, so the
// caller finds the reason in get_failure.
bool HEADLESS_GAME::add_human(const std::string &name, int32_t team_id, const HUMAN_DETAILS &details)
{
    GAME &game = get_game();
    DATABASE *database = get_database();
    if (!kernel || !game.is_game_in_progress() || !database)
        return fail("no game for a human manager");
    const size_t space = name.find(' ');
    // The name is cut at its first space: "FIRST MID LAST" gives "FIRST" and "MID LAST". A name
    // with no space, with a space in front, or with nothing after the space is refused, so neither
    // part is empty.
    if (name.empty() || space == 0 || space == std::string::npos || space + 1 >= name.size())
        return fail("the human manager's name \"" + name + "\" is not FIRST SURNAME");
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    TEAM_BASE *team = teams ? dynamic_cast<TEAM_BASE *>(teams->find_by_id(team_id)) : nullptr;
    if (!team || !team->get_owner())
        return fail("the world has no team " + std::to_string(team_id));
    // The team's nation stands unless the details name another; an id that is not in the nations
    // table is refused, not replaced by the default.
    NATION *nationality = team->get_nation();
    if (details.nation_id != -1) {
        const DATABASE_TABLE *nations = database->get_table(table_ids::nations);
        nationality = nations ? dynamic_cast<NATION *>(nations->find_by_id(details.nation_id)) : nullptr;
        if (!nationality)
            return fail("the world has no nation " + std::to_string(details.nation_id));
    }

    // The books come before the manager is created, because a board without them signs him under
    // no contract.
    if (details.club_books)
        give_club_books(team->get_club());

    // The window is looked for first, so a second human joins the one already there.
    const SELECT_SCREEN_INFO key = window_key();
    if (!game.find_window(key))
        game.add_window(key, false);
    HUMAN_NON_PLAYER *human = game.add_new_manager(key);
    // The session is found again under the new human and the add-manager type. A refused human, a
    // missing session manager or a session of another type all end as null and share one failure.
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    auto *session = human && sessions ? dynamic_cast<ADD_MANAGER_EDIT_SESSION *>(sessions->find_edit_session(
                                            human, edit_session_types::add_manager, -1, -1))
                                      : nullptr;
    if (!session)
        return fail("no human manager could join the game");
    // What the add-manager screen would send.
    session->first_name = RAW_STRING(name.substr(0, space).c_str());
    session->last_name = RAW_STRING(name.substr(space + 1).c_str());
    session->nationality = nationality;
    session->date_of_birth = details.born;
    session->favourite_club_id = details.favourite_club_id;
    session->set_team(team);
    if (!session->create_manager()) {
        RAW_STRING refusal = session->get_refusal();
        refusal.strip_link_markup();
        // One line, as every step reports.
        std::string text = utf8(refusal.get_text());
        // A blank line becomes one space, and the single newlines left over follow in the replace
        // below: "A\n\nB\nC" ends as "A B C".
        for (size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at))
            text.replace(at, 2, " ");
        std::replace(text.begin(), text.end(), '\n', ' ');
        return fail("the human manager was refused: " + text);
    }
    sessions->discard_edit_session(human, session);
    // Enters the new human's club in human_clubs. He is not in the map yet, so this look writes no
    // line, but a later loss of the club has something to be compared with.
    note_lost_jobs();
    return true;
}

// Repeats the checks the screens would make and stops at the first that fails. The human is the
// window's current one, so with several humans in the window the others are not considered.
bool HEADLESS_GAME::take_job(int32_t team_id)
{
    const CLIENT_WINDOW *window = kernel ? get_game().find_window(window_key()) : nullptr;
    HUMAN_NON_PLAYER *human = window ? window->current_human : nullptr;
    DATABASE *database = get_database();
    if (!human || !database)
        return fail("no human manager to take a job");
    const DATABASE_TABLE *teams = database->get_table(table_ids::teams);
    TEAM_BASE *team = teams ? dynamic_cast<TEAM_BASE *>(teams->find_by_id(team_id)) : nullptr;
    if (const char *refusal = APPLY_FOR_JOB_EDIT_SESSION::get_refusal(human, team))
        return fail(refusal);
    CLUB *club = team->get_club();
    const auto *side = dynamic_cast<const TEAM *>(team);
    // Three cases share this refusal: a team that has no club, a side of the club other than its
    // first, and one the add-manager rules do not allow.
    if (!club || club->get_first_team() != team || !ADD_MANAGER_EDIT_SESSION::can_take_team(team))
        return fail("Only the first team of a club can be taken.");
    if (human->get_club_team())
        return fail("You already manage a club.");
    // The driver hires nobody's man away: only a post the club has left vacant is taken.
    if (!side || side->get_appointed_manager())
        return fail("The club has a manager.");
    // The contract object is made before the club or the human is changed, so a failure here
    // leaves both as they were.
    FULL_CONTRACT *contract = ADD_MANAGER_EDIT_SESSION::contract_maker();
    if (!contract)
        return fail("The manager's contract could not be made.");
    const QV_SHORT_DATE today(database->get_current_date());
    // The order matters: he joins the club's people first, then the contract is set up between him
    // and the club and handed to him, and the game's own appointment below finds him already under
    // contract.
    club->add_person(human, job_codes::manager, nullptr, &today, 255);
    contract->setup_terms(human, club, 0, -1, job_codes::manager);
    human->add_contract(contract);
    // The game's own appointment: his board's record, the club's books and his news.
    get_game().take_job(window_key(), team);
    note_lost_jobs();
    return true;
}

void HEADLESS_GAME::attach_loaded_humans()
{
    GAME &game = get_game();
    HUMAN_NON_PLAYERS *registry = get_human_registry();
    if (!registry)
        return;
    const SELECT_SCREEN_INFO key = window_key();
    if (!game.find_window(key))
        game.add_window(key, false);
    // The driver's humans have no passwords: the empty one leaves each his continue state.
    const RAW_STRING own_password;
    for (int32_t h = 0; h < registry->get_count(); ++h) {
        HUMAN_NON_PLAYER *human = registry->get_human(h);
        // Humans whose client id belongs to another connection are left alone.
        if (human && human->client_id == key.connection)
            game.attach_human(human, key, 1, &own_password);
    }
}

std::string HEADLESS_GAME::describe_humans() const
{
    std::string text;
    // Without a kernel or a registry the loop does not run and the text stays empty.
    const HUMAN_NON_PLAYERS *registry = kernel ? get_human_registry() : nullptr;
    for (int32_t h = 0; registry && h < registry->get_count(); ++h) {
        const HUMAN_NON_PLAYER *human = registry->get_human(h);
        if (!human)
            continue;
        TEAM_BASE *team = human->get_club_team();
        text += "human " + human_name(human) +
                (team ? " manages " + team_name(team) + " id " + std::to_string(team->get_unique_id()) : " has no club") +
                "\n";
        // A team that is not a TEAM, or no team at all, gives null here, and the human's line
        // stands without players.
        auto *side = dynamic_cast<TEAM *>(team);
        for (int32_t p = 0; side && p < side->get_players().get_count(); ++p) {
            const PLAYER *player = side->get_players().get(p).get();
            if (!player)
                continue;
            RAW_STRING name("<%person#1>");
            name.insert_client(1, player);
            name.strip_link_markup();
            text += "  player " + utf8(name.get_text()) + " id " + std::to_string(player->get_unique_id()) + "\n";
        }
    }
    return text;
}

// Compares each human's present club with the one in human_clubs, where -1 means none. From 5 to
// -1 or from 5 to 9 writes a line about club 5; from -1 to 9, or a human seen for the first time,
// writes none.
void HEADLESS_GAME::note_lost_jobs()
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h) {
        HUMAN_NON_PLAYER *human = registry->get_human(h);
        const TEAM_BASE *team = human ? human->get_club_team() : nullptr;
        const TEAM_CONTAINER *club = team ? team->get_owner() : nullptr;
        const int32_t now = club ? club->get_unique_id() : -1;
        const auto known = human_clubs.find(human->get_unique_id());
        if (known != human_clubs.end() && known->second != -1 && known->second != now) {
            const DATABASE_TABLE *clubs = get_database() ? get_database()->get_table(table_ids::clubs) : nullptr;
            const auto *left = clubs ? dynamic_cast<const CLUB *>(clubs->find_by_id(known->second)) : nullptr;
            RAW_STRING name("<%club#1>");
            if (left)
                name.insert_client(1, left);
            name.strip_link_markup();
            news_lines.push_back("human " + human_name(human) + " lost his job at " + utf8(name.get_text()));
        }
        // Stored after the comparison and for every human, so one loss gives one line however
        // often this is called.
        human_clubs[human->get_unique_id()] = now;
    }
}

void HEADLESS_GAME::prepare_watched_matches()
{
    const CLIENT_WINDOW *window = kernel ? get_game().find_window(window_key()) : nullptr;
    const MATCHDAY_MANAGER *matchday = get_matchday_manager();
    for (int32_t h = 0; window && matchday && h < window->get_human_count(); ++h) {
        HUMAN_NON_PLAYER *human = window->get_human(h);
        VIEWED_FIXTURE_HUMAN *watcher = nullptr;
        const VIEWED_FIXTURE *viewed = matchday->get_viewed_fixture(human, &watcher);
        // Left alone are fixtures he does not manage a side in and those whose session has already
        // started.
        if (!viewed || !watcher || watcher->interest != interest_kinds::manages_side || viewed->session_started)
            continue;
        // As the team selection screen sends him on: the assistant fills any empty place
        // and the sheet is confirmed as it stands.
        TEAM_SELECTION_EDIT_SESSION *selection = find_team_selection_session(human, watcher->team, true);
        // A sheet already confirmed is kept as it stands, so calling this again changes nothing
        // for it.
        if (!selection || selection->is_confirmed())
            continue;
        selection->auto_select(viewed->fixture, nullptr);
        selection->confirm();
    }
}

void HEADLESS_GAME::see_day_fixtures()
{
    const CLIENT_WINDOW *window = kernel ? get_game().find_window(window_key()) : nullptr;
    MATCHDAY_MANAGER *matchday = get_matchday_manager();
    for (int32_t h = 0; window && matchday && h < window->get_human_count(); ++h)
        matchday->mark_interests_seen(window->get_human(h));
}

void HEADLESS_GAME::close_human_questions()
{
    // Called first so that a lost job is told before the questions closed in the same round.
    note_lost_jobs();
    const CLIENT_WINDOW *window = kernel ? get_game().find_window(window_key()) : nullptr;
    for (int32_t h = 0; window && h < window->get_human_count(); ++h) {
        HUMAN_NON_PLAYER *human = window->get_human(h);
        // The count is read again on each turn, because handling an item may change the list.
        for (int32_t i = 0; i < human->get_news_count(); ++i) {
            NEWS_ITEM *item = human->get_news_item(i);
            if (item->status() != NEWS_ITEM::needs_response)
                continue;
            // The recheck may settle the question by itself, so the status is read again before
            // the default answer is given.
            item->recheck(human);
            if (item->status() == NEWS_ITEM::needs_response)
                item->mark_handled(human);
            // A kind that keeps no default answer would hold his continue for ever: the
            // question lapses instead.
            const bool lapsed = item->status() == NEWS_ITEM::needs_response;
            if (lapsed) {
                item->set_status(NEWS_ITEM::no_response);
                item->mark_changed();
            }
            // Every question found open gets a line, whether the recheck, the default answer or
            // the lapse closed it. The status after "answered" is the number of the enum, not its
            // text.
            news_lines.push_back("question closed for " + human_name(human) + ": " +
                                 std::to_string(item->get_serial_id()) + " type " +
                                 std::to_string(item->type_id()) +
                                 (lapsed ? " lapsed" : " answered " + std::to_string(item->status())) + ": " +
                                 item_text(*item, human, 0));
        }
    }
}

std::vector<std::string> HEADLESS_GAME::take_news_lines()
{
    note_lost_jobs();
    std::vector<std::string> taken;
    // The swap leaves the member empty, so each line is handed out once.
    taken.swap(news_lines);
    return taken;
}

bool HEADLESS_GAME::write_inboxes(const std::string &path, const FILTER *filter)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    if (!kernel || !registry)
        return fail("no game whose inboxes could be written");
    // Opening replaces an existing file; binary mode keeps "\n" as it is on every platform.
    std::ofstream out(path, std::ios::binary);
    for (int32_t h = 0; h < registry->get_count(); ++h) {
        HUMAN_NON_PLAYER *human = registry->get_human(h);
        const NEWS_FILTER_CONTEXT context(PERSON::as_person(human));
        std::vector<const NEWS_ITEM *> listed;
        for (int32_t i = 0; i < human->get_news_count(); ++i) {
            const NEWS_ITEM *item = human->get_news_item(i);
            if (!filter || filter->matches(*item, context))
                listed.push_back(item);
        }
        // The heading counts the whole inbox even under a filter; the number listed is added after
        // it only then.
        out << "human " << human_name(human) << ": " << human->get_news_count() << " items, "
            << human->unread_count << " unread";
        if (filter)
            out << ", " << listed.size() << " listed";
        out << "\n";
        for (const NEWS_ITEM *item : listed) {
            out << item->get_serial_id() << " type " << item->type_id() << " "
                << item_date_text(item->get_date()) << " " << category_text(item->category()) << " "
                << status_text(*item) << "\n"
                << "  " << item_text(*item, human, 0) << "\n"
                << "  " << item_text(*item, human, 1) << "\n";
        }
    }
    // The flush brings out errors still waiting in the buffer, so the one test below covers a file
    // that did not open as well as a write that failed.
    out.flush();
    if (!out)
        return fail("the inboxes could not be written to " + path);
    return true;
}
