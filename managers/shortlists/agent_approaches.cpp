// A player's agent brings him to the human clubs' attention after his club's talks failed.
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "managers/human_non_players.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/valuation/squad_fit.h"
#include "news/kinds/speculation_news.h"
#include "news/news.h"

#include <algorithm>
#include <set>

namespace {

// The agent's story of a player who would talk to the club.
constexpr uint16_t approach_story = 3;
// The squad fit a player needs to be worth offering to a club.
constexpr int32_t least_fit = 2000;

// Whether the club is within reach of the player's standing: a young player by his
// promise, an older one by the reputation the club would know him by.
bool reaches_standing(const ACTUAL_PLAYER &player, const CLUB &club, const TEAM_BASE &human_team)
{
    const int32_t age = player.get_age(nullptr);
    double factor = 0.4;
    int32_t standing = player.get_potential_ability() * 50;
    if (age >= 24) {
        factor = age >= 33 ? 0.7 : 0.5;
        const TEAM_BASE *contract_team = player.get_contract_first_team();
        bool local = false;
        if (contract_team) {
            const NATION *his = contract_team->get_nation();
            const NATION *theirs = human_team.get_nation();
            local = his && theirs && his != theirs;
        } else {
            local = player.is_foreign_to_nation(club.get_nation(), true);
        }
        standing = local ? player.get_home_reputation() : player.get_current_reputation();
    }
    return club.get_reputation() * factor <= standing;
}

} // namespace

void SHORTLIST_MAN::send_agent_approaches(PERSON *person)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!player || player->get_transfer_tier() != 2)
        return;
    CLUB *own_club = dynamic_cast<CLUB *>(player->get_club());
    const PLAYING_DATA *playing = player->get_playing_data();
    const POSITION_MASK positions = playing ? playing->get_natural_positions() : POSITION_MASK();
    const HUMAN_NON_PLAYERS *humans = get_human_registry();
    NEWS *news = get_news();
    if (!humans || !news)
        return;

    // Two humans of one club would otherwise hear the same agent twice.
    std::set<const CLUB *> told;
    for (int32_t i = 0; i < humans->get_count(); ++i) {
        const HUMAN_NON_PLAYER *human = humans->get_human(i);
        TEAM_BASE *team = human ? human->get_club_team() : nullptr;
        CLUB *club = team ? team->get_club() : nullptr;
        if (!club || told.count(club))
            continue;
        uint32_t pros = 0;
        const int32_t fit =
            judge_squad_fit(*player, club, false, player->get_squad_status(club), &pros, nullptr);
        if (fit < least_fit)
            continue;
        const CLUB_SHORTLIST *shortlist = get_club_shortlist(club->get_index());
        if (!shortlist || shortlist->size_class == shortlist_sizes::none || shortlist->count == 0)
            continue;
        if (!reaches_standing(*player, *club, *team))
            continue;
        const size_t count = std::min<size_t>(shortlist->count, shortlist->entries.size());
        for (size_t e = 0; e < count; ++e) {
            const SHORTLIST_ENTRY &entry = shortlist->entries[e];
            if (entry.holder == entry.target)
                continue;
            const uint8_t need = get_need_level(entry);
            if ((need != 1 && need != 2) || !positions.matches(POSITION_MASK(entry.position_flags)))
                continue;
            MEDIA_AGENT_APPROACH_NEWS item;
            item.setup(club, own_club, player, approach_story, pros);
            news->send_news_to_club(item, club);
            told.insert(club);
            break;
        }
    }
}
