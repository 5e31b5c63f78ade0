// The press on played matches: the account of a full international for the nation's
// humans, of a reserve or youth match for the human who runs the club, and the piece on
// the star or the flop of a big match between two first teams.
#include "managers/media_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture_name.h"
#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/record_lookup.h"
#include "foundation/random.h"
#include "game/game.h"
#include "managers/morale/morale_values.h"
#include "match/match_stats.h"
#include "news/kinds/match_summary_news.h"
#include "news/news.h"

#include <algorithm>

namespace {

constexpr uint8_t goal_incident = 1;
constexpr uint8_t injury_incident = 6;
constexpr uint8_t sending_off_incident = 15;
constexpr uint8_t player_mode = 0;
constexpr uint8_t report_mode = 1;
// Stars and flops alike need this many minutes, so a starter taken off at 79 is out and one taken
// off at 80 still counts.
constexpr int32_t full_match_minutes = 80;
// Compared with a strict "greater than", and one side above it is enough: 5001 against 1000 is a
// big match, 5000 against 5000 is not.
constexpr int16_t big_match_reputation = 5000;
constexpr uint8_t big_match_importance = 10;
// Competitions whose matches the press leave alone: friendlies of under-21 sides and
// friendly tournaments.
constexpr uint8_t quiet_comp_types[] = {9, 13};

// Team kinds whose reputation the press mark down: the reserve and under-23/21 sides, and
// harder the under-19 and under-18 sides.
bool is_reserve_kind(int32_t kind)
{
    return kind == 1 || kind == 3 || kind == 9 || kind == 10;
}

bool is_youth_kind(int32_t kind)
{
    return kind == 11 || kind == 12;
}

// Gives 0 for a null team and for one that is no TEAM, so callers may pass either side of a
// fixture unchecked.
int32_t reputation_of(const TEAM_BASE *team)
{
    const auto *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_reputation() : 0;
}

// A club's first team shares the kind, so the owner's type decides. A team without an owner fails
// the cast and answers false.
bool is_senior_national_side(const TEAM_BASE *team)
{
    return team && team->get_kind() == TEAM::first_team && dynamic_cast<NATION *>(team->get_owner());
}

// A first team whose club or nation has its first team.
bool is_first_team(const TEAM_BASE *team)
{
    return team && team->get_kind() == TEAM::first_team && team->get_owner() &&
           team->get_owner()->get_first_team();
}

// A side other than a first team whose club's first team any human runs.
bool is_human_club_side(const TEAM_BASE *team)
{
    if (!team || team->get_kind() == TEAM::first_team)
        return false;
    const TEAM_CONTAINER *club = team->get_club();
    return club && club->is_human_managed(true);
}

bool is_human_person(const PERSON *person)
{
    return person && person->is_human();
}

// The detail value of an incident (for a goal, how fine it was) and a goal's description
// flags; a flag word left unset describes nothing.
int32_t detail_value(const MATCH_INCIDENT &incident)
{
    return incident.value_2;
}

uint32_t goal_flags(const MATCH_INCIDENT &incident)
{
    return incident.value_1 < 0 ? 0 : static_cast<uint32_t>(incident.value_1);
}

// Every walk over the incidents ends at this count, so a stored count below 0 or above the array's
// capacity cannot take a loop outside the array.
int32_t incident_count(const MATCH_STATS &stats)
{
    return std::clamp<int32_t>(stats.incident_count, 0, MATCH_STATS::incident_capacity);
}

// The actual player with playing data a slot names; none for an empty slot, an index
// outside the person table or a person who is no such player.
ACTUAL_PLAYER *slot_player(const MATCH_PLAYER_STATS &slot)
{
    if (slot.person < 0)
        return nullptr;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(find_person_at(slot.person));
    return player && player->get_playing_data() ? player : nullptr;
}

// The event a match summary or report tells of: the incident's kind, minute, detail value
// and description flags.
struct STAR_EVENT
{
    uint8_t event = MATCH_SUMMARY_NEWS::nothing;
    uint8_t kind = 0;
    uint8_t minute = 0;
    int32_t detail = 0;
    uint32_t flags = 0;

    // Copies the values instead of keeping a pointer to the incident. A later call overwrites
    // every field, which the summary relies on when a stronger event replaces a weaker one.
    void take(const MATCH_INCIDENT &incident, uint8_t new_event)
    {
        event = new_event;
        kind = incident.kind;
        minute = incident.minute;
        detail = detail_value(incident);
        flags = goal_flags(incident);
    }
};

// The player's finest goal for the side (the first of equal ones); false when he scored none.
bool find_best_goal(const MATCH_STATS &stats, int32_t side, int32_t slot, STAR_EVENT &out)
{
    // The slot is an index into one side's players, so side and slot must both match: slot 9
    // exists on each side. When no goal matches, the output is left untouched.
    const MATCH_INCIDENT *best = nullptr;
    for (int32_t i = 0; i < incident_count(stats); ++i) {
        const MATCH_INCIDENT &incident = stats.incidents[i];
        if (incident.kind != goal_incident || incident.side != side || incident.player != slot)
            continue;
        // The strict comparison keeps the earlier goal when two have the same detail value: with
        // 3, 7, 7 the second goal is kept.
        if (!best || detail_value(incident) > detail_value(*best))
            best = &incident;
    }
    if (!best)
        return false;
    // The caller has already chosen the event, such as several goals or a form phrase. It is put
    // back because take would replace it, and only the goal's details should be added.
    const uint8_t event = out.event;
    out.take(*best, event);
    return true;
}

uint8_t rating_class(uint8_t rating)
{
    // Ratings outside 5 to 9 fold into the end classes: 3 becomes 5 and 10 becomes 9.
    return static_cast<uint8_t>(std::clamp<int32_t>(rating, 5, 9));
}

int8_t side_goals(const MATCH_STATS &stats, int32_t side)
{
    return static_cast<int8_t>(stats.sides[side].goals_for);
}

FIXTURE_NAME fixture_name_of(const MATCH_STATS &stats)
{
    FIXTURE_NAME name;
    stats.result.get_fixture_name(name, false);
    return name;
}

TEAM_BASE *side_team(const MATCH_STATS &stats, int32_t side)
{
    return side == 0 ? stats.result.home_team : stats.result.away_team;
}

// The draws of a match's stories follow from its two sides.
uint32_t team_key(const TEAM_BASE *home, const TEAM_BASE *away)
{
    const uint32_t a = home ? static_cast<uint32_t>(home->get_unique_id()) : 0;
    const uint32_t b = away ? static_cast<uint32_t>(away->get_unique_id()) : 0;
    // Only the home id is multiplied, so the return fixture gets another key: ids 1 and 2 give
    // 2654435763, ids 2 and 1 give 1013904227. The arithmetic is unsigned, so an overflow simply
    // wraps. A missing side counts as 0.
    return a * 2654435761u ^ b;
}

} // namespace

// Sets the family's generator to a state that depends only on the game's seed, the day, the key
// and the source. Calling it again with the same facts restarts the same sequence, so a story must
// seed once before its first draw and not between draws.
void MEDIA_MANAGER::seed_story_draws(uint8_t source, uint32_t key)
{
    if (source >= std::size(story_randoms))
        return;
    const GAME *game = get_game();
    const DATABASE *database = get_database();
    const uint32_t day = database ? database->get_current_date().get_value() : 0;
    // Multiplying the process id by 8 leaves room for the source below it, so the four generators
    // of this process get different values here even for the same match on the same day.
    const RANDOM_SEED seed = mix_random_seed((game ? game->get_random_seed() : 0) ^ key, day,
                                             process_ids::media_manager * 8u + source);
    if (!story_randoms[source])
        story_randoms[source] = std::make_unique<RANDOM>(seed);
    else
        story_randoms[source]->set_seed(seed);
}

int32_t MEDIA_MANAGER::draw_story(uint8_t source, int32_t n)
{
    if (source >= std::size(story_randoms))
        return 0;
    // A family drawn from before any story has seeded it starts from key 0, so the generator
    // exists by the time it is used.
    if (!story_randoms[source])
        seed_story_draws(source, 0);
    return draw_below(*story_randoms[source], n);
}

// Works out the leave minute first, then subtracts the on minute for a substitute. In a match of
// 90 minutes a starter taken off at 70 has 70, a substitute on at 60 who stays has 30, and one on
// at 60 and off at 75 has 15.
uint8_t MEDIA_MANAGER::get_minutes_played(const MATCH_PLAYER_STATS &player, bool started, int32_t match_length)
{
    // A substitution fills the second leave minute, a first taken-off minute the first; a
    // player who went off injured or was sent off left at that minute.
    int32_t leave = player.spare_byte > 0      ? player.spare_byte
                    : player.minute_taken_off > 0 ? player.minute_taken_off
                                                  : 0;
    if (leave == 0) {
        const int32_t injured = player.minute_injured;
        const int32_t sent_off = player.minute_sent_off;
        // With both minutes set the earlier one ended his match: injured at 40 and sent off at 55
        // gives 40. With only one set the other is 0, so the larger is the real minute; with
        // neither the result stays 0 and the match length is used.
        if (injured > 0 && sent_off > 0)
            leave = std::min(injured, sent_off);
        else
            leave = std::max(injured, sent_off);
    }
    if (leave == 0)
        leave = match_length;
    int32_t minutes = leave;
    if (!started)
        minutes = player.minute_brought_on > 0 ? leave - player.minute_brought_on : 0;
    return static_cast<uint8_t>(minutes);
}

// The codes rise from 1 for a defeat by four or more, through 4 for a draw, to 7 for a win by four
// or more. A 0-2 defeat gives 2 and a 3-0 win gives 6.
uint8_t MEDIA_MANAGER::get_result_code(int32_t d)
{
    if (d <= -4)
        return 1;
    if (d <= -2)
        return 2;
    if (d == -1)
        return 3;
    if (d == 0)
        return 4;
    if (d == 1)
        return 5;
    if (d <= 3)
        return 6;
    return 7;
}

int32_t MEDIA_MANAGER::get_adjusted_reputation(const TEAM_BASE *team)
{
    if (!team)
        return 0;
    const int32_t r = reputation_of(team);
    // The markdown has a floor, which applies to reserve sides below 6000 and youth sides below
    // 7500. A reserve side of 8000 drops to 4000 and one of 5000 to 2000. Weak sides can go below
    // 0, which is fine because only differences are used.
    if (is_reserve_kind(team->get_kind()))
        return r - std::max(r / 2, 3000);
    // A youth side loses two thirds, but at least 5000: 9000 becomes 3000 and 6000 becomes 1000.
    if (is_youth_kind(team->get_kind()))
        return r - std::max(2 * r / 3, 5000);
    return r;
}

uint8_t MEDIA_MANAGER::get_expectation_code(const TEAM_BASE *team, const TEAM_BASE *opponent)
{
    // Code 5 is the clear favourite and 1 the clear outsider. Each limit belongs to the higher
    // code, so the two views need not mirror each other: 7000 against 5500 is +1500 and code 4,
    // while the opponent's -1500 is code 3.
    const int32_t e = get_adjusted_reputation(team) - get_adjusted_reputation(opponent);
    if (e >= 5000)
        return 5;
    if (e >= 1500)
        return 4;
    if (e >= -1500)
        return 3;
    if (e >= -5000)
        return 2;
    return 1;
}

// Unlike the result and expectation codes, this one runs downwards: 1 is far the better side and 5
// far the worse.
uint8_t MEDIA_MANAGER::get_performance_code(const MATCH_STATS &stats, int32_t side)
{
    const int32_t possession[2] = {stats.sides[0].possession[0], stats.sides[1].possession[0]};
    const int64_t total = int64_t(possession[0]) + possession[1];
    double value[2];
    for (int32_t s = 0; s < 2; ++s) {
        // Without recorded possession the share is 0 for both sides, which avoids a division by
        // zero and leaves the shots alone to decide.
        const double share = total > 0 ? possession[s] * 100.0 / static_cast<double>(total) : 0.0;
        // Only possession above 35 per cent earns points. With 60 to 40 possession and 14 to 6
        // shots the sides get 25 + 14 = 39 and 5 + 6 = 11; the lead of 28 gives code 1 to the
        // first side and code 5 to the second.
        value[s] = std::max(share - 35.0, 0.0) + stats.sides[s].shots;
    }
    const int32_t v = static_cast<int32_t>(value[side]) - static_cast<int32_t>(value[1 - side]);
    if (v >= 25)
        return 1;
    if (v >= 8)
        return 2;
    if (v >= -8)
        return 3;
    if (v >= -25)
        return 4;
    return 5;
}

uint8_t MEDIA_MANAGER::is_evening_slot(uint8_t slot)
{
    // Slot 0 carries no time. Leaving here also keeps the subtraction below from going negative.
    if (slot == 0)
        return 0;
    // Builds the time as hours times 100 plus minutes: slot 45 gives 1100 and answers 0, slot 46
    // gives 1115 and answers 1.
    const int32_t time = 100 * ((slot - 1) / 4) + 15 * ((slot - 1) % 4);
    return time > 1104 ? 1 : 0;
}

void MEDIA_MANAGER::process_match(MATCH_STATS &stats)
{
    if (GAME *game = get_game(); game && !game->is_game_in_progress())
        return;
    if (!get_player_stats_manager())
        return;
    if (const ACTUAL_COMP *comp = stats.result.competition)
        for (const uint8_t type : quiet_comp_types)
            if (comp->get_type_code() == type)
                return;
    TEAM_BASE *home = stats.result.home_team;
    TEAM_BASE *away = stats.result.away_team;
    // The three cases are tried in order and the first two return, so a match leads to at most one
    // kind of story.
    if (is_senior_national_side(home) && is_senior_national_side(away)) {
        write_match_summary(stats, report_mode);
        return;
    }
    if (is_human_club_side(home) || is_human_club_side(away)) {
        write_match_summary(stats, player_mode);
        return;
    }
    // Seeding comes before the draw below, so whether this pairing gets a report on this day does
    // not depend on which matches were handled earlier.
    seed_story_draws(story_draws::match, team_key(home, away));
    // The draw stands last, so it is made only for a match that qualifies; one in five of those
    // goes on to a report.
    if (is_first_team(home) && is_first_team(away) &&
        (reputation_of(home) > big_match_reputation || reputation_of(away) > big_match_reputation) &&
        draw_story(story_draws::match, 5) == 0)
        write_big_match_report(stats);
}

void MEDIA_MANAGER::write_match_summary(MATCH_STATS &stats, uint8_t mode)
{
    // Player mode asks for a human manager at the team's owner, report mode for a modelled nation.
    // The nation is known to exist after the latter, which the sending at the end relies on.
    const auto qualifies = [mode](const TEAM_BASE *team) {
        if (!team || !team->get_owner())
            return false;
        if (mode == player_mode)
            return is_human_person(team->get_owner()->get_manager());
        const NATION *nation = team->get_nation();
        return nation && nation->is_modelled();
    };
    // The home side is asked first, so when both sides qualify there is one account, told from the
    // home side.
    int32_t side = -1;
    if (get_player_stats_manager() && qualifies(side_team(stats, 0)))
        side = 0;
    else if (qualifies(side_team(stats, 1)))
        side = 1;
    if (side < 0)
        return;
    TEAM_BASE *subject = side_team(stats, side);
    TEAM_BASE *opponent = side_team(stats, 1 - side);
    const MATCH_TEAM_STATS &own = stats.sides[side];

    const uint8_t result = get_result_code(int32_t(own.goals_for) - stats.sides[1 - side].goals_for);
    const uint8_t expectation = get_expectation_code(subject, opponent);
    const uint8_t performance = get_performance_code(stats, side);
    const uint8_t evening = is_evening_slot(stats.result.date.get_slot());

    // The star played most of the match and was rated highest; a later slot wins a tie.
    int32_t star_slot = -1;
    ACTUAL_PLAYER *star = nullptr;
    for (int32_t slot = 0; slot < MATCH_TEAM_STATS::player_count; ++slot) {
        const MATCH_PLAYER_STATS &entry = own.players[slot];
        ACTUAL_PLAYER *player = slot_player(entry);
        if (!player || get_minutes_played(entry, slot < 11, stats.final_minute) < full_match_minutes)
            continue;
        // The star's slot is read only once a star exists, because the first half of the test
        // guards the index of -1.
        if (!star || entry.rating >= own.players[star_slot].rating) {
            star = player;
            star_slot = slot;
        }
    }
    uint8_t stars_rating = 0;
    uint8_t star_goals = 0;
    if (star) {
        stars_rating = rating_class(own.players[star_slot].rating);
        star_goals = own.players[star_slot].goals;
    }

    STAR_EVENT event;
    if (star && star_goals >= 2) {
        // Set before the goal search, which keeps it. If no goal incident is listed for him, the
        // story still says he scored several, with the goal's details left at 0.
        event.event = MATCH_SUMMARY_NEWS::scored_several;
        find_best_goal(stats, side, star_slot, event);
    } else if (star) {
        // A goal beats an injury, an injury beats a sending-off; within a kind the last
        // one listed counts.
        const struct
        {
            uint8_t kind;
            uint8_t event;
        } passes[] = {{sending_off_incident, MATCH_SUMMARY_NEWS::sent_off},
                      {injury_incident, MATCH_SUMMARY_NEWS::injured},
                      {goal_incident, MATCH_SUMMARY_NEWS::scored}};
        // The passes run from weakest to strongest and each match overwrites the last. A star who
        // scored at 20 and was sent off at 85 is therefore reported for his goal.
        for (const auto &pass : passes)
            for (int32_t i = 0; i < incident_count(stats); ++i) {
                const MATCH_INCIDENT &incident = stats.incidents[i];
                if (incident.kind == pass.kind && incident.side == side && incident.player == star_slot)
                    event.take(incident, pass.event);
            }
    }

    MATCH_SUMMARY_NEWS item;
    item.setup(subject, opponent, side_goals(stats, side), side_goals(stats, 1 - side), static_cast<uint8_t>(side),
               result, expectation, performance, stats.result.venue, fixture_name_of(stats), evening, nullptr,
               nullptr, event.kind, event.minute, event.detail, event.flags, nullptr, mode, star, stars_rating,
               star_goals, event.event);
    NEWS *news = get_news();
    if (!news)
        return;
    if (mode == player_mode)
        news->send_news_to_team(item, subject);
    else
        news->send_news_to_nation_humans(item, subject->get_nation(), -1, -1);
}

void MEDIA_MANAGER::write_big_match_report(MATCH_STATS &stats)
{
    // This report has its own generator, so its number of draws does not disturb the one that
    // decided whether to write it.
    seed_story_draws(story_draws::big_match, team_key(side_team(stats, 0), side_team(stats, 1)));
    // The star, else the flop: a well-known regular who played most of the match at a
    // level far from his usual, and in form to match.
    const auto candidate = [&](int32_t side, int32_t slot, bool star) -> ACTUAL_PLAYER * {
        const MATCH_PLAYER_STATS &entry = stats.sides[side].players[slot];
        ACTUAL_PLAYER *player = slot_player(entry);
        TEAM_BASE *team = side_team(stats, side);
        if (!player || !team || player->get_home_reputation() < 5001 ||
            get_minutes_played(entry, slot < 11, stats.final_minute) < full_match_minutes)
            return nullptr;
        // A star needs a rating of 9 or more and a flop 5 or less, so no one can pass both
        // searches.
        if (star ? entry.rating < 9 : entry.rating > 5)
            return nullptr;
        const CONTRACT *contract = player->get_contract_with(team);
        if (!contract || !team->get_club() || consecutive_appearances(contract) < 4)
            return nullptr;
        const PLAYER_STATS_INFO *info = player->get_stats_info();
        if (!info || info->get_stat(0, 5, 6.5) < 5)
            return nullptr;
        const double form = info->get_recent_form();
        if (star ? form < 8.2 : form > 5.8)
            return nullptr;
        // Drawn last, so only players who meet every condition use up a draw, and each has one
        // chance in 15. Adding, dropping or moving a test changes which later players are drawn.
        return draw_story(story_draws::big_match, 15) == 0 ? player : nullptr;
    };
    const auto choose = [&](bool star, int32_t &chosen_side, int32_t &chosen_slot) -> ACTUAL_PLAYER * {
        ACTUAL_PLAYER *chosen = nullptr;
        int32_t best = 0;
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t slot = 0; slot < MATCH_TEAM_STATS::player_count; ++slot) {
                ACTUAL_PLAYER *player = candidate(side, slot, star);
                if (!player)
                    continue;
                const MATCH_PLAYER_STATS &entry = stats.sides[side].players[slot];
                // Goals lift a star's score, so a 9 with two goals (11) beats a 10 without any. A
                // flop is judged on his rating alone, the lowest winning. Equal scores go to the
                // later one in the walk, home side first.
                const int32_t score = star ? entry.rating + entry.goals : entry.rating;
                if (chosen && (star ? score < best : score > best))
                    continue;
                chosen = player;
                best = score;
                chosen_side = side;
                chosen_slot = slot;
            }
        return chosen;
    };

    int32_t side = -1;
    int32_t slot = -1;
    STAR_EVENT event;
    // These values stand for a flop, whose branch leaves them alone; a star replaces them with his
    // own.
    uint8_t stars_rating = 5;
    uint8_t star_goals = 0;
    ACTUAL_PLAYER *player = choose(true, side, slot);
    if (player) {
        const MATCH_PLAYER_STATS &entry = stats.sides[side].players[slot];
        // The statistics can be used unchecked here and for the flop below, because the candidate
        // test turned away any player without them.
        const double form = player->get_stats_info()->get_recent_form();
        // A chosen star has a form of at least 8.2, so the lowest band runs from there to 8.3:
        // 8.25 is superb, 8.45 exceptional, and 8.5 or more supreme.
        event.event = form < 8.3   ? MATCH_SUMMARY_NEWS::superb_form
                      : form < 8.4 ? MATCH_SUMMARY_NEWS::outstanding_form
                      : form < 8.5 ? MATCH_SUMMARY_NEWS::exceptional_form
                                   : MATCH_SUMMARY_NEWS::supreme_form;
        stars_rating = rating_class(entry.rating);
        star_goals = entry.goals;
        if (star_goals > 0)
            find_best_goal(stats, side, slot, event);
    } else {
        // Reached only when no star was drawn. The search goes on with the same generator, after
        // the draws the star search used.
        player = choose(false, side, slot);
        if (!player)
            return;
        // A chosen flop has a form of 5.8 or less: above 5.5 it is poor, at 5.5 or below abysmal.
        event.event = player->get_stats_info()->get_recent_form() > 5.5 ? MATCH_SUMMARY_NEWS::poor_form
                                                                        : MATCH_SUMMARY_NEWS::abysmal_form;
    }

    // The side is 0 or 1 here, since choose fills in side and slot whenever it returns a player.
    // The player's own team comes first, whether it was at home or away.
    TEAM_BASE *team1 = side_team(stats, side);
    TEAM_BASE *team2 = side_team(stats, 1 - side);
    MATCH_SUMMARY_NEWS item;
    // Result, expectation, performance and evening codes are passed as 0, because this piece is
    // about the player's form and works none of them out.
    item.setup(team1, team2, side_goals(stats, side), side_goals(stats, 1 - side), static_cast<uint8_t>(side), 0, 0,
               0, stats.result.venue, fixture_name_of(stats), 0, nullptr, nullptr, event.kind, event.minute,
               event.detail, event.flags, nullptr, player_mode, player, stars_rating, star_goals, event.event);
    if (NEWS *news = get_news())
        news->send_news_to_team_and_interested_humans(item, team1, big_match_importance);
}
