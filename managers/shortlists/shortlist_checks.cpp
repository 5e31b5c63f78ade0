// The tests of a candidate that the searches, the buyers' search and the offered-player
// check share.

#include "managers/shortlists/shortlist_checks.h"

#include "competitions/comp.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/player_injury.h"
#include "foundation/qv_date.h"

namespace shortlist_checks {

// Statuses 5 and 4 ignore the club's reputation. For the rest, a reputation of 4249 adds the bit
// 0x1000000 to 0x5882 and 4250 does not.
uint32_t criteria_for_status(uint8_t squad_status, int32_t club_reputation)
{
    if (squad_status == 5)
        return 0x1005902;
    if (squad_status == 4)
        return 0x1005982;
    return club_reputation < 4250 ? 0x1005882 : 0x5882;
}

int32_t days_to_move(const TRANSFER_RULES *rules, const TEAM_BASE *team, const PERSON *person)
{
    const DATABASE *database = get_database();
    // Without rules or a database the answer is 0, which the buyers' search takes as a move open
    // today.
    if (!rules || !database)
        return 0;
    const QV_DATE when = rules->get_next_transfer_date(team, person, nullptr, nullptr);
    return QV_SHORT_DATE(when).get_days_since(QV_SHORT_DATE(database->get_current_date()));
}

int32_t injury_days_left(const ACTUAL_PLAYER *player)
{
    // The count is tested before injury 0 is fetched. Later injuries are not looked at, so a
    // longer one among them would not show.
    if (!player || !player->is_injured() || player->get_injury_count() <= 0)
        return 0;
    const PLAYER_INJURY *injury = player->get_injury(0);
    const DATABASE *database = get_database();
    const QV_SHORT_DATE now = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    return injury ? injury->get_days_left(&now) : 0;
}

bool is_active(const COMP *comp)
{
    return comp && comp->is_active(true);
}

bool is_judged_star(const CLUB &club, const PERSON *player)
{
    const int32_t reputation = club.get_reputation();
    const int32_t seen = club.get_reputation_seen_by(player, true);
    // Either judgement is enough, and it must exceed its bar, not just equal it. With a reputation
    // of 6000 the bars are 110 and 135; the division drops the remainder, so 6099 gives the same.
    return club.judge_player_ability(player, 1, seen) > reputation / 100 + 50 ||
           club.judge_player_ability(player, 2, seen) > reputation / 100 + 75;
}

} // namespace shortlist_checks
