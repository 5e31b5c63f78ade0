// The press on named national squads: a national manager who packs his squad with players
// of the club side he also runs, and every human's notice of his players called up.
#include "managers/media_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "foundation/del_array.h"
#include "managers/human_non_players.h"
#include "news/kinds/call_up.h"
#include "news/kinds/national_news_support.h"
#include "news/kinds/national_squad_news.h"
#include "news/news.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// More of his club side's players than this in his squad draws the press.
constexpr int32_t biased_squad_limit = 10;
constexpr uint8_t biased_importance = 7;
constexpr int16_t opponent_days = 7;

// A side counts as national by its own flag or by having a NATION as its owner. Null is accepted
// and gives false, which lets report_call_ups pass on the result of a failed cast.
bool is_national_side(const TEAM_BASE *team)
{
    return team && (team->is_national() || dynamic_cast<NATION *>(team->get_owner()));
}

// A null player ranks as 0, so the sort in report_call_ups can compare without testing its
// pointers.
int16_t national_reputation(const PLAYER *player)
{
    return player ? player->get_home_reputation() : 0;
}

} // namespace

// Counts the squad members who play for the very side the manager has at club level. Nothing is
// sent for a side that no human manages, or for a manager without a club team.
void MEDIA_MANAGER::check_biased_selection(TEAM_BASE *national_team, ACTUAL_COMP *competition,
                                           const FIXTURE *fixture)
{
    auto *side = dynamic_cast<TEAM *>(national_team);
    PERSON *manager = nullptr;
    if (!side || !side->is_human_managed(false, manager))
        return;
    // Whatever the check above left in manager is replaced by the side's own manager, whose club
    // team is the one compared.
    manager = side->get_manager();
    TEAM_BASE *club_side = manager ? manager->get_club_team() : nullptr;
    if (!club_side)
        return;
    auto &squad = side->get_players();
    int32_t count = 0;
    for (int32_t i = 0; i < squad.get_count(); ++i) {
        const PLAYER *member = squad.get(i).get();
        if (member && member->get_club_team() == club_side)
            ++count;
    }
    // Ten club players pass without a story; the eleventh triggers it.
    if (count <= biased_squad_limit)
        return;
    NEWS *news = get_news();
    if (!news)
        return;
    MEDIA_BIASED_SQUAD_SELECTION item;
    // The count is capped before it is narrowed to eight bits, since 256 would otherwise wrap
    // round to 0.
    item.setup(national_team, club_side, manager, static_cast<uint8_t>(std::min(count, 255)), competition, fixture,
               1);
    news->send_news_to_team(item, national_team);
    // The same item goes out twice. The flag may be cleared only after the first send, so that the
    // wider second send carries it as 0.
    item.addressed_to_manager = 0;
    news->send_news_to_team_and_interested_humans(item, national_team, biased_importance);
}

// Sends at most one item to each human, gathering the call-ups from all the fixtures given. A null
// competition marks the fixtures as friendlies, for which the coming opponents are added.
void MEDIA_MANAGER::report_call_ups(const ARRAY<const FIXTURE *, int32_t> &fixtures, ACTUAL_COMP *competition)
{
    const HUMAN_NON_PLAYERS *humans = get_human_registry();
    NEWS *news = get_news();
    if (!humans || !news)
        return;
    COMP_MANAGER *calendar = get_comp_manager();
    for (int32_t h = 0; h < humans->get_count(); ++h) {
        const HUMAN_NON_PLAYER *human = humans->get_human(h);
        TEAM_BASE *team = human ? human->get_club_team() : nullptr;
        // Players are matched by club and not by team, so those of the club's other sides count
        // too, unlike in check_biased_selection.
        const TEAM_CONTAINER *club = team ? team->get_club() : nullptr;
        if (!club)
            continue;
        // Created afresh for each human, so one manager's call-ups do not carry over into the next
        // one's news.
        DEL_STEP_ARRAY<CALL_UP *, int8_t, 2> call_ups;
        for (int32_t f = 0; f < fixtures.get_count(); ++f) {
            const FIXTURE *fixture = fixtures.get(f);
            if (!fixture)
                continue;
            for (TEAM_BASE *opponent_of : {fixture->home_team, fixture->away_team}) {
                auto *side = dynamic_cast<TEAM *>(opponent_of);
                if (!is_national_side(side))
                    continue;
                // His club's players in the squad, the best known first.
                std::vector<PLAYER *> players;
                auto &squad = side->get_players();
                for (int32_t i = 0; i < squad.get_count(); ++i) {
                    PLAYER *member = squad.get(i).get();
                    if (member && member->get_club() == club)
                        players.push_back(member);
                }
                if (players.empty())
                    continue;
                // Sorting must come before the cut to player_limit below, so that the least known
                // drop out. The stable sort keeps squad order among players of equal reputation.
                std::stable_sort(players.begin(), players.end(), [](const PLAYER *a, const PLAYER *b) {
                    return national_reputation(a) > national_reputation(b);
                });
                auto call_up = std::make_unique<CALL_UP>();
                call_up->national_team = side;
                // For sides other than the first team, the manager field is left as CALL_UP set it
                // up.
                if (side->get_kind() == TEAM::first_team)
                    call_up->manager = side->get_manager();
                for (PLAYER *player : players)
                    if (call_up->players.get_count() < CALL_UP::player_limit)
                        call_up->players.add(player);
                // A friendly squad names the sides it meets in the week from the fixture.
                if (!competition && calendar) {
                    // The search starts on the fixture's own date, so a match on the 1st looks
                    // ahead to the 8th.
                    const QV_DATE to = fixture->date.add_days(opponent_days);
                    const std::unique_ptr<FIXTURE_LIST> coming(
                        calendar->collect_fixtures(fixture->date, to, true, nullptr, side, false, -1, -1));
                    if (coming)
                        national_news::add_opponents(call_up->opponents, side, *coming);
                }
                // The array counts in int8_t, whose highest value is 127. Further call-ups are
                // dropped, and the unique_ptr frees them.
                if (call_ups.get_count() >= 127)
                    continue;
                // Ownership passes to the array only once the add has succeeded; after a failed
                // one the unique_ptr still holds the call-up and deletes it.
                if (call_ups.add(call_up.get()) >= 0)
                    call_up.release();
            }
        }
        // A human with none of his players called up receives no item at all.
        if (call_ups.get_count() == 0)
            continue;
        PLAYER_IN_NATIONAL_SQUAD_NEWS item;
        item.setup(team, call_ups, competition);
        news->send_news_to_team(item, team);
    }
}
