/*
 * Carries out a manager's requests for staff reports on the game's own records. A physio comes as
 * an index, is looked up in the person table and checked together with the player against the
 * manager's club before a news item goes to that club. Coach requests pass straight on to
 * send_coach_reports.
 */
#include "game_screens/person_actions.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/array.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "news/kinds/staff_report_news.h"
#include "news/news.h"

namespace {

// The club of the manager's club side, or none.
TEAM_CONTAINER *club_of(const PERSON *person)
{
    const TEAM_BASE *team = person ? person->get_club_team() : nullptr;
    return team ? team->get_owner() : nullptr;
}

} // namespace

bool PERSON_ACTIONS::request_physio_report(HUMAN_NON_PLAYER *human, int32_t physio_index, PERSON *player)
{
    DATABASE *database = get_database();
    NEWS *news = get_news();
    TEAM_CONTAINER *club = club_of(human);
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!news || !club || !persons || physio_index < 0 || physio_index >= persons->get_count())
        return false;
    PERSON *physio = dynamic_cast<PERSON *>(persons->get_record(physio_index));
    // club is known to be set by now, so a person without a club, for whom club_of gives null,
    // cannot match it. A record that is no person becomes null in the cast above.
    if (!PERSON::as_non_player(physio) || club_of(physio) != club || !job_is_physio(physio->get_club_job()) ||
        !PERSON::as_player(player) || club_of(player) != club)
        return false;
    PHYSIO_REPORT_NEWS_ITEM item;
    item.setup(physio, player);
    return news->send_news_to_club(item, club);
}

int32_t PERSON_ACTIONS::request_coach_reports(HUMAN_NON_PLAYER *human, PERSON *player, PERSON *coach)
{
    return send_coach_reports(human, player, coach);
}
