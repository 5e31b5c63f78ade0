// The requests of a person's actions, as a peer's window sends them. The input is a run of
// requests, each a selector byte, a length byte and that many bytes of body (fewer at the
// input's end): the selector's low four bits pick the code, -962 and the fourteen after it
// (15 one past the range), bit 4 sends it from a window the game never saw. Every input
// starts from the same small game: the local window with one human who runs a club of two
// sides, two coaches and one player, and another club of two sides with its own player,
// and a coach of no club.
//
// Beyond not crashing: a request files at most one report per coach of the club, only from
// the known window, and every report comes from a coach of the human's club on his own
// player; the other club's player never changes sides.
#include "fuzz_local_human.h"
#include "fuzz_requests.h"
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/person_actions.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/human_non_players.h"
#include "news/kinds/staff_report_news.h"
#include "news/news.h"

namespace {

constexpr int32_t most_requests = 32;
constexpr uint32_t person_screen = 12;

PERSON *add_person(DATABASE &database, int8_t kind, TEAM *team, uint8_t job)
{
    PERSON *person = create_person(kind);
    person->set_unique_id(900 + database.get_table(table_ids::persons)->get_count());
    database.get_table(table_ids::persons)->add_record(person);
    person->set_club_team(team);
    person->set_club_job(job);
    if (team && job == job_codes::coach) {
        STORED_REFERENCE<NON_PLAYER> entry;
        entry.set(PERSON::as_non_player(person));
        team->get_coaching_staff().add(entry);
    }
    return person;
}

TEAM *add_side(DATABASE &database, CLUB *club, int32_t kind, int32_t unique_id)
{
    TEAM *team = new TEAM(kind, club, 0);
    team->set_unique_id(unique_id);
    database.get_table(table_ids::teams)->add_record(team);
    club->get_teams().add(team);
    return team;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    fuzz::build_small_world(database, true);
    CLUB *club = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(0));
    CLUB *other = dynamic_cast<CLUB *>(database.get_table(table_ids::clubs)->get_record(1));
    TEAM *first = add_side(database, club, TEAM::first_team, 70);
    add_side(database, club, 1, 71);
    TEAM *other_first = add_side(database, other, TEAM::first_team, 72);
    add_side(database, other, 1, 73);
    add_person(database, person_kinds::actual_player, first, job_codes::player);
    add_person(database, person_kinds::actual_non_player, first, job_codes::coach);
    add_person(database, person_kinds::actual_non_player, first, job_codes::coach);
    add_person(database, person_kinds::actual_non_player, nullptr, job_codes::coach);
    PERSON *other_player = add_person(database, person_kinds::actual_player, other_first, job_codes::player);
    constexpr int32_t club_coaches = 2;
    {
        HUMAN_NON_PLAYERS registry;
        NEWS news;
        EDIT_SESSION_MANAGER sessions;
        GAME game;
        HUMAN_NON_PLAYER *human = fuzz::attach_local_human(game, registry, person_screen);
        human->set_club_team(first);
        first->set_manager(human);

        fuzz::REQUEST_READER requests(data, size, most_requests);
        for (fuzz::REQUEST next; requests.next(next);) {
            const uint8_t selector = next.selector;
            QVOS_MSG message;
            next.append_to(message);
            SELECT_SCREEN_INFO request;
            request.connection = -1;
            request.client_key = (selector & 0x10) ? 9 : 1;
            request.screen_serial = 1;
            request.screen_id = person_screen;
            request.request_code = person_action_requests::squad_move + (selector & 0x0F);
            const int32_t before = human->get_news_count();
            create_screen(person_screen, 1, &message, &request);
            const int32_t after = human->get_news_count();
            fuzz::check(after <= before + club_coaches, "a request files one report per coach at most");
            if (after > before)
                fuzz::check((selector & 0x10) == 0, "only the known window is acted for");
            for (int32_t i = before; i < after; ++i) {
                const auto *item = dynamic_cast<const COACH_REPORT_NEWS_ITEM *>(human->get_news_item(i));
                if (!item)
                    continue;
                fuzz::check(item->report.coach && item->report.coach->get_club() == club &&
                                PERSON::as_player(item->report.player) && item->report.player->get_club() == club,
                            "a report comes from a coach of the club on its own player");
            }
            fuzz::check(other_player->get_club_team() == other_first, "another club's player stays where he is");
            while (human->get_news_count() > 40)
                human->remove_news_item(0);
        }
        first->set_manager(nullptr);
    }
    database.clear_tables();
    return 0;
}
