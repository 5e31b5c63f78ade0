// Fans' polls: whether the supporters back the manager, and whether a player left out of
// the side deserves a first-team place.
#include "managers/media_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/player_stats_manager.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/player.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/random.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_story_support.h"
#include "news/kinds/media_news.h"
#include "news/news.h"

#include <algorithm>
#include <cstdint>

using namespace media_stories;

namespace {

constexpr uint8_t poll_importance = 5;
// Appearances count up to this many in a player's figure.
constexpr int32_t appearance_cap = 20;

namespace poll_kinds {
constexpr uint8_t manager = 1;
constexpr uint8_t player = 5;
constexpr uint8_t manager_pressed = 10;
} // namespace poll_kinds

// What the first team's league tells of its players this season.
struct LEAGUE_VIEW
{
    COMP_STATS *stats = nullptr;
    // The average match rating over all players.
    double average = 0;
};

// The league of a club's first team, played this season in a league of its own kind, with
// the team's record and the players' average rating; false when any is missing.
bool view_league(TEAM *team, LEAGUE_VIEW &view)
{
    auto *league = team ? dynamic_cast<ACTUAL_COMP *>(team->get_division()) : nullptr;
    if (!league || !league->is_active(true) || league->get_stage_list_count() == 0)
        return false;
    const uint8_t type = league->get_type_code();
    if (type != comp_types::top_league && type != comp_types::lower_league)
        return false;
    view.stats = league->get_comp_stats();
    const PLAYER_STATS_MANAGER *ratings = get_player_stats_manager();
    if (!view.stats || !view.stats->get_team_stats(team, false) || !ratings)
        return false;
    view.average = ratings->get_average_rating(false);
    return true;
}

// A player's figure: his standing at the club, moved by how far his league rating lies from
// the average, the more the more he played.
int32_t player_figure(const LEAGUE_VIEW &view, PERSON *person)
{
    const ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    const int32_t standing = player ? player->get_club_importance(false) : 0;
    const int32_t appearances =
        std::min(static_cast<int32_t>(view.stats->get_person_value(person, 1)), appearance_cap);
    const double rating = view.stats->get_person_value(person, 17);
    return standing + static_cast<int32_t>((rating - view.average) * appearances * (standing / 200));
}

// The undecided share beside a figure of X percent.
int32_t undecided_share(RANDOM &random, int32_t figure)
{
    if (figure >= 30 && figure <= 55)
        return 8 + MEDIA_MANAGER::draw_below(random, 8);
    if (figure >= 90)
        return MEDIA_MANAGER::draw_below(random, 100 - figure);
    return 4 + MEDIA_MANAGER::draw_below(random, 6);
}

int8_t percent(int32_t value)
{
    return static_cast<int8_t>(std::clamp(value, 0, 100));
}

} // namespace

void MEDIA_MANAGER::process_poll_marker(ACTUAL_PERSON *person, const STORY_MARKER &marker, int32_t index)
{
    remove_person_relationship(person, index);
    TEAM_BASE *target = team_target(marker);
    TEAM_BASE *team = person ? person->get_club_team() : nullptr;
    CLUB *club = club_of(team);
    if (!target || !target->get_club() || !club || !club->get_nation())
        return;
    int8_t yes = 0;
    int8_t no = 0;
    int8_t undecided = 0;
    uint16_t story = 0;
    switch (marker.sub_kind) {
    case poll_kinds::manager:
        story = 125;
        get_manager_poll(person, yes, no, undecided);
        break;
    case poll_kinds::manager_pressed:
        story = 123;
        get_manager_poll(person, yes, no, undecided);
        break;
    case poll_kinds::player:
        story = 124;
        get_player_poll(person, yes, no, undecided);
        break;
    default:
        return;
    }
    MEDIA_POLL_NEWS item;
    item.setup(team, person, target, story, yes, no, undecided, 0, false);
    NEWS *news = get_news();
    if (!news)
        return;
    // The club's own manager reads it as his; every other copy is a plain one.
    item.manager_concerned = 1;
    news->send_news_to_team(item, team);
    item.manager_concerned = 0;
    news->send_news_to_team_and_interested_humans(item, team, poll_importance);
}

void MEDIA_MANAGER::get_manager_poll(PERSON *manager, int8_t &yes, int8_t &no, int8_t &undecided)
{
    CLUB *club = manager ? dynamic_cast<CLUB *>(manager->get_club()) : nullptr;
    if (!get_manager_manager() || !club || !club->get_first_team())
        return;
    int32_t backing = get_board_confidence(club) / 100;
    const int32_t reputation = club->get_reputation();
    const int32_t goal = club->get_reputation_aim();
    // A club short of what it aims at doubts its manager a little more.
    if (reputation < goal)
        backing += static_cast<int32_t>(static_cast<double>(reputation) / goal * 20) - 10;
    RANDOM random;
    const int32_t share = backing < 30 || backing > 55 ? 4 + draw_below(random, 6) : 8 + draw_below(random, 8);
    yes = static_cast<int8_t>(backing);
    no = static_cast<int8_t>(100 - share - backing);
    undecided = static_cast<int8_t>(share);
}

void MEDIA_MANAGER::get_player_poll(PERSON *player, int8_t &yes, int8_t &no, int8_t &undecided)
{
    TEAM *team = first_team_of(player ? player->get_club() : nullptr);
    LEAGUE_VIEW view;
    if (!team || !view_league(team, view) || !is_first_team_status(player->get_contract_with(team)))
        return;
    const int32_t figure = player_figure(view, player);
    int32_t rival = 0;
    int32_t stronger = 0;
    find_position_rivals(player, team, figure, rival, stronger);
    if (rival == 0)
        rival = figure / 2;

    // Either the share backing him or the share against him comes from the two figures;
    // a figure of 0 is never divided by.
    bool backing = true;
    int32_t share = 0;
    if (rival > 0.9 * figure && rival < 1.1 * figure) {
        const double closeness = static_cast<double>(std::min(figure, rival)) / std::max(figure, rival);
        share = 100 / (std::max<int32_t>(stronger, 1) + 1) + static_cast<int32_t>((1 - closeness) * 100);
    } else if (figure == 0 && rival == 0) {
        share = 0;
    } else if (figure > rival ? figure != 0 : rival == 0) {
        share = (static_cast<int32_t>((1 - static_cast<double>(rival) / figure) * 150) + 100) / 2;
    } else {
        backing = false;
        share = (static_cast<int32_t>((1 - static_cast<double>(figure) / rival) * 150) + 100) / 2;
    }
    RANDOM random;
    const int32_t unsure = undecided_share(random, share);
    const int32_t rest = 100 - unsure - share;
    yes = percent(backing ? share : rest);
    no = percent(backing ? rest : share);
    undecided = percent(unsure);
}

void MEDIA_MANAGER::find_position_rivals(PERSON *player, TEAM_BASE *team, int32_t figure, int32_t &rival_figure,
                                         int32_t &stronger)
{
    auto *side = dynamic_cast<TEAM *>(team);
    LEAGUE_VIEW view;
    if (!player || !view_league(side, view))
        return;
    const POSITION_MASK positions = media_news::natural_positions(player);
    const bool central = positions.has(position_flags::centre);
    int32_t best = 1;
    int32_t second = 1;
    int32_t count = 0;
    ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &members = side->get_players();
    for (int32_t i = 0; i < members.get_count(); ++i) {
        PLAYER *member = members.get(i).get();
        if (!member)
            return;
        if (!member->get_playing_data() || member == player ||
            !media_news::natural_positions(member).matches(positions) || member->has_agreed_move())
            continue;
        const int32_t own = player_figure(view, member);
        if (own > best) {
            second = best;
            best = own;
        } else if (own > second) {
            second = own;
        }
        if (own > 1.1 * figure)
            ++count;
    }
    rival_figure = central ? second : best;
    stronger = count;
}

bool MEDIA_MANAGER::request_player_poll(TEAM_BASE *team, PERSON *player, bool forced)
{
    CLUB *club = club_of(team);
    if (!player || !job_is_player(player->get_club_job()) || !club)
        return false;
    const CONTRACT *contract = player->get_contract_with(team);
    int32_t bar = player->get_relation_level_kind3(club) > 0 ? 4 : 6;
    if (club->get_favoured_person_level(player) > 0)
        bar -= 2;
    const auto *side = dynamic_cast<const TEAM *>(team);
    const int32_t team_reputation = side ? side->get_reputation() : club->get_reputation();
    if (PERSON::as_player(player) && 0.7 * team_reputation < national_reputation(player))
        bar -= 2;
    if (!forced) {
        RANDOM random;
        if (draw_below(random, std::max(bar, 2)) == 0 || !is_first_team_status(contract))
            return false;
    }
    add_person_relationship(player, team, story_marker_kinds::fans_poll, poll_kinds::player, 0);
    return true;
}
