// The person search screen's requests as a peer's window sends them to the game side. The
// input is a run of requests, each a selector byte, a length byte and that many bytes of
// body (fewer at the input's end): the selector's low four bits choose the code (1, 3, 5,
// 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, and two the screen does not know), bit 4 sends it
// from a window the game never saw. With bit 5 the body goes to the screen instead, as the
// reply the low two bits choose (2, 4, 16) or, for 3, as its history record. Every input starts from the same small game: the local
// window with the club's human manager, his five searches and a draft in which another
// club picks first.
//
// Beyond not crashing: the manager never holds more than one person search session, its
// current search is one of its copies, its shortlist copy names nobody twice, and an
// automatic pick is made only while the manager's own club is due; the screen holds no
// more results than there are persons and no more offered records than their tables.
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "person_search_world.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/scouted_person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/person_search_protocol.h"
#include "game_screens/person_search_screen.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/person_search_edit_session.h"
#include "managers/human_non_players.h"
#include "managers/people/scout_manager.h"
#include "managers/transfers/transfer_manager.h"

namespace {

using namespace person_search_codes;

constexpr int32_t most_requests = 24;
constexpr int32_t codes[16] = {data_request,          criteria_request,  new_criteria_request, plain_data_request,
                               draft_next_pick,       draft_offer,       draft_to_human,       draft_automatic_pick,
                               assign_scout_request,  commit_request,    remove_from_shortlist, load_list_request,
                               save_list_request,     store_view_request, 16,                  99};

void check_session(const HUMAN_NON_PLAYER &human)
{
    int32_t open = 0;
    const PERSON_SEARCH_EDIT_SESSION *session = nullptr;
    for (int32_t i = 0; i < human.edit_sessions.get_count(); ++i)
        if (human.edit_sessions.get(i)->get_type() == edit_session_types::person_search) {
            ++open;
            session = dynamic_cast<const PERSON_SEARCH_EDIT_SESSION *>(human.edit_sessions.get(i));
        }
    fuzz::check(open <= 1, "at most one person search session is open");
    if (!session)
        return;
    fuzz::check(session->current_search == PERSON_SEARCH_EDIT_SESSION::no_search ||
                    session->current_search < session->searches.get_count(),
                "the current search is one of the copies");
    const uint8_t position = session->find_search(PERSON_SEARCH::shortlist);
    if (position == PERSON_SEARCH_EDIT_SESSION::no_search)
        return;
    const PERSON_SEARCH *shortlist = session->searches.get(position);
    for (int32_t i = 0; i < shortlist->results.get_count(); ++i)
        for (int32_t j = 0; j < i; ++j)
            fuzz::check(shortlist->results.get(i)->person != shortlist->results.get(j)->person,
                        "the shortlist copy names nobody twice");
}

// The screen reading its replies; what it would send goes nowhere.
class FUZZ_SCREEN : public PERSON_SEARCH_SCREEN
{
public:
    using PERSON_SEARCH_SCREEN::PERSON_SEARCH_SCREEN;
    bool send_message(MESSAGE &, uint8_t) override { return true; }
};

void read_as_screen(DATABASE &database, QVOS_MSG &message, uint8_t selector)
{
    constexpr int32_t replies[] = {data_reply, criteria_reply, list_reply};
    const auto size_of = [&](int32_t table) { return size_t(database.get_table(table)->get_count()); };
    if ((selector & 3) == 3) {
        FUZZ_SCREEN restored(static_cast<MESSAGE &>(message));
        fuzz::check(restored.get_panel() == view_initial ||
                        PERSON_SEARCH_SCREEN::list_panel_code(restored.get_panel()) != 0xFFFFFFFFu ||
                        restored.get_panel() == view_draft,
                    "a restored panel is one of the screen's");
        return;
    }
    FUZZ_SCREEN screen(0);
    screen.read_data(replies[selector & 3], message);
    fuzz::check(screen.get_result_count() >= 0 && size_t(screen.get_result_count()) <= size_of(table_ids::persons),
                "the results are at most the persons");
    fuzz::check(screen.get_results().size() <= size_t(screen.get_result_count()) || screen.get_results().empty(),
                "the result list is sized to the count");
    fuzz::check(screen.get_nations().size() <= size_of(table_ids::nations) &&
                    screen.get_clubs().size() <= size_of(table_ids::clubs) &&
                    screen.get_comps().size() <= size_of(table_ids::competitions) &&
                    screen.get_regions().size() <= size_of(table_ids::regions),
                "the offered lists are at most their tables");
    fuzz::check(screen.get_filtered_attributes()[9] == 255, "the filtered list keeps its end marker");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static HUMAN_NON_PLAYER *human = fuzz::build_person_search_world(database);
    fuzz::check(human != nullptr, "the world has its manager");
    {
        HUMAN_NON_PLAYERS registry;
        EDIT_SESSION_MANAGER sessions;
        SCOUT_MANAGER scouting;
        TRANSFER_MANAGER market;
        GAME game;
        fuzz::reset_person_searches(database, *human);
        market.get_current_drafts().add(fuzz::make_person_search_draft(database));
        human->client_id = HUMAN_NON_PLAYER::local_client;
        human->in_game = 1;
        registry.add_human(human);
        SELECT_SCREEN_INFO window;
        window.connection = -1;
        window.client_key = 1;
        window.screen_serial = 1;
        window.screen_id = screen_id;
        game.add_window(window);
        if (CLIENT_WINDOW *held = game.find_window(window)) {
            held->add_human(human);
            held->current_human = human;
        }
        fuzz::REQUEST_READER requests(data, size, most_requests);
        for (fuzz::REQUEST next; requests.next(next);) {
            QVOS_MSG message;
            next.append_to(message);
            if (next.selector & 0x20) {
                message.seek(0);
                read_as_screen(database, message, next.selector);
                continue;
            }
            SELECT_SCREEN_INFO request = window;
            request.client_key = (next.selector & 0x10) ? 9 : 1;
            request.request_code = codes[next.selector & 15];
            const CURRENT_TRANSFER_DRAFT *draft = market.get_current_draft();
            const int16_t before = draft ? draft->next_pick : 0;
            const CLUB *due = draft ? draft->get_current_club() : nullptr;
            create_screen(screen_id, 1, &message, &request);
            if (request.request_code == draft_automatic_pick && draft)
                fuzz::check(draft->next_pick == before || (due && due == human->get_club()),
                            "an automatic pick only for the manager's own club");
            check_session(*human);
        }
        sessions.drop_human_sessions(human, false);
    }
    return 0;
}
