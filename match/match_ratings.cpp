// The ratings at the end of a match: each player's running rating becomes a mark from 1
// to 10 and the man of the match is chosen; then each side is rated by its players'
// marks weighted by their minutes on the pitch.
#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>

namespace {

constexpr int32_t starters = 11;
// A substitute who came on later than this cannot be man of the match.
constexpr int32_t latest_candidate_minute = 60;
constexpr int32_t home_ground_allowance = -10;
constexpr int32_t away_ground_allowance = 20;

int32_t list_length(const MATCH &match)
{
    return std::min<int32_t>(match.list_size, MATCH_TEAM::player_slots);
}

} // namespace

void MATCH::rate_players()
{
    man_of_the_match = nullptr;
    for (MATCH_TEAM *side : teams) {
        if (!side)
            continue;
        for (int32_t entry = 0; entry < list_length(*this); ++entry) {
            MATCH_PLAYER *player = side->players[entry];
            MATCH_PLAYER_STATS *record = player ? player->match_stats : nullptr;
            if (!record)
                continue;
            record->rating = static_cast<uint8_t>(std::clamp((player->rating_points + 500) / 1000, 1, 10));
            record->spare_byte = player->rating_byte;
            if (!player->get_person())
                continue;
            const bool candidate = entry < starters || (record->minute_brought_on >= 1 &&
                                                        record->minute_brought_on <= latest_candidate_minute);
            // Ties keep the player met first: home before away, list order.
            if (candidate && (!man_of_the_match || player->rating_points > man_of_the_match->rating_points)) {
                man_of_the_match = player;
                if (stats)
                    stats->man_of_the_match = record->person;
            }
        }
    }
}

int32_t MATCH::compute_side_rating(int32_t side_index)
{
    MATCH_TEAM *side = side_index == 0 || side_index == 1 ? teams[side_index] : nullptr;
    if (!side)
        return 0;
    int64_t weighted = 0;
    int64_t minutes = 0;
    for (int32_t entry = 0; entry < list_length(*this); ++entry) {
        MATCH_PLAYER *player = side->players[entry];
        MATCH_PLAYER_STATS *record = player ? player->match_stats : nullptr;
        if (!record || !player->get_person())
            continue;
        const bool bench = entry >= starters;
        if (bench && record->minute_brought_on == 0)
            continue;
        player->settle_statistics();
        int32_t end = record->minute_taken_off;
        if (end == 0)
            end = record->minute_injured;
        if (end == 0)
            end = record->minute_sent_off;
        if (end == 0)
            end = get_minute(clock);
        const int32_t played = bench ? end - record->minute_brought_on : end;
        // A player whose exit is recorded before he came on counts no minutes.
        if (played <= 0)
            continue;
        weighted += static_cast<int64_t>(played) * record->rating;
        minutes += played;
    }
    // A side none of whose players has minutes is rated 0.
    if (minutes == 0)
        return 0;
    return static_cast<int32_t>(weighted * 1000 / minutes) +
           (side->at_home ? home_ground_allowance : away_ground_allowance);
}

void MATCH::rate_teams()
{
    for (int32_t side = 0; side < 2; ++side) {
        if (!teams[side])
            continue;
        const int32_t rating = compute_side_rating(side);
        if (teams[side]->manager)
            teams[side]->manager->update_reputations_after_match(rating);
        teams[side]->update_team_rating(rating);
    }
}
