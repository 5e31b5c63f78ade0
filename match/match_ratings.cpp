// The ratings at the end of a match: each player's running rating becomes a mark from 1
// to 10 and the man of the match is chosen; then each side is rated by its players'
// marks weighted by their minutes on the pitch.
#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_stats.h"
#include "match/match_team.h"

#include <algorithm>
#include <limits>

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
        const int32_t played = player->get_minutes_played();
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
    // The sides are rated again at every refresh of a played match; the players' new
    // reputations and confidence are worked out once, when it is over.
    const bool final_rating = (state_flags & match_states::finished) && !players_rated;
    if (final_rating)
        players_rated = 1;
    for (int32_t side = 0; side < 2; ++side) {
        if (!teams[side])
            continue;
        const int32_t rating = compute_side_rating(side);
        if (teams[side]->manager)
            teams[side]->manager->update_reputations_after_match(rating);
        teams[side]->update_team_rating(rating);
        for (int32_t entry = 0; final_rating && entry < list_length(*this); ++entry)
            if (MATCH_PLAYER *player = teams[side]->players[entry])
                player->rate_for_team();
    }
}

// ---- A player's rating

void MATCH_PLAYER::add_rating(int32_t points)
{
    rating_points += points;
    if (match_stats)
        match_stats->rating = static_cast<uint8_t>(std::clamp((rating_points + 500) / 1000, 1, 10));
    rating_tally += points;
    if (team)
        team->rating_total += points;
    if (points >= -10 && points <= 10)
        return;
    const MATCH_MANAGER *manager = team ? team->manager : nullptr;
    const int32_t base = manager ? manager->confidence_base : 0;
    // Worked wide: the byte the value is kept in would wrap below 1 and above 126.
    int32_t changed = confidence;
    if (points > 10) {
        if (random(base + 10000) < 2 * points)
            changed += 1 + random(points / 100);
    } else if (random(base - 10000) > 2 * points) {
        changed -= 1 + random(-points / 100);
    }
    confidence = static_cast<uint8_t>(std::clamp(changed, 1, 20));
    confidence_term = 100 - 10 * confidence;
    if (nerves > 0) {
        if (points > 0)
            nerves = std::max(nerves - random(points / 10), 0);
        else
            nerves = std::min(nerves + random(-points / 10), 100);
    }
    compute_match_attributes(0);
}

void MATCH_PLAYER::recover_condition(int32_t units, bool record_first)
{
    if (record_first) {
        if (match_stats)
            match_stats->condition = static_cast<int8_t>(condition_fine / 10000);
        compute_unfamiliarity();
    }
    condition_fine = static_cast<int32_t>(std::min<int64_t>(int64_t(condition) * 100, int64_t(condition_fine) + int64_t(units) * 6750));
}

namespace {

// The matches whose stars are remembered: a fine display there lifts a reputation to
// at least a good one.
bool is_big_match(int32_t category)
{
    return category == competition_categories::major_tournament || category == competition_categories::champions_league;
}

// How much the match counts, 1 (a friendly) to 20.
int32_t get_match_importance(const MATCH &match)
{
    if (!match.competition)
        return 5;
    if (match.competition_kind == competition_categories::friendly)
        return 1;
    int32_t e = match.competition_value;
    if (match.competition_kind == competition_categories::major_tournament)
        e = std::max(e, 15);
    return std::min(e, 20);
}

// One reputation moved a tenth of the way to the figure the display earns, by no more
// than the cap (which grows with a reputation of 7,000 or more), within 1-10,000.
int32_t blend_reputation(int32_t r, int32_t a, int32_t average, int32_t e, bool big, int32_t cap_base)
{
    int64_t g = int64_t(a) - 10 * int64_t(average);
    if (g < -1000)
        g = -(g * g / 1000);
    int64_t target = r + g * e / 100;
    if (big && a > 7000)
        target = std::max<int64_t>(target, std::min(7000 + (a - 7000) / 2, 8500));
    const int32_t cap = r / 1000 > 6 ? r / 1000 + cap_base - 6 : cap_base;
    const int64_t step = std::clamp<int64_t>((target - r) / 10, -cap, cap);
    return static_cast<int32_t>(std::clamp<int64_t>(r + step, 1, 10000));
}

} // namespace

void MATCH_PLAYER::rate_for_team()
{
    MATCH_PLAYER_STATS *record = match_stats;
    if (!match || !record || !person)
        return;
    // A substitute who never came on has no display to be judged by.
    if (team_list_index >= starters && record->minute_brought_on == 0)
        return;
    const int32_t e = get_match_importance(*match);
    int32_t a = rating_points;
    if (a >= 8000) {
        if (record->goals == 0)
            a -= 500;
        if (record->assists == 0)
            a -= 250;
        if (record->shots != record->shots_on_target)
            a -= 250;
        if (record->red_cards != 0)
            a -= 500;
    }
    const bool big = is_big_match(match->competition_kind);
    const int32_t average = match->competition_figure;
    const int32_t national = blend_reputation(national_reputation, a, average, e, big, 22);
    const int32_t local = blend_reputation(local_reputation, a, average, e, big, 21);
    const int32_t world = blend_reputation(world_reputation, a, average, e, big, 22);
    record->new_reputations[0] = static_cast<int16_t>(national);
    record->new_reputations[1] = static_cast<int16_t>(local);
    record->new_reputations[2] = static_cast<int16_t>(world);

    const int32_t gain = national - national_reputation;
    int32_t j = gain * 300 / std::max<int32_t>(1, national_reputation) + a / 2000 + random(3);
    if (j < 0)
        j /= random(playing_data.get_item(consistency_byte) + 2) / 4 + 1;
    j = std::clamp(j, -20, 20);
    const int32_t moved = confidence + random(j);
    confidence = static_cast<uint8_t>(std::clamp<int32_t>(static_cast<int8_t>(moved), -20, 20));

    const int32_t played = get_minutes_played();
    mark_position_familiarity(played);
    roll_after_match(played);
    record->spare_byte = rating_byte;
}

int32_t MATCH_PLAYER::get_minutes_played() const
{
    const MATCH_PLAYER_STATS *record = match_stats;
    if (!record || !match)
        return 0;
    int32_t end = record->minute_taken_off;
    if (end == 0)
        end = record->minute_injured;
    if (end == 0)
        end = record->minute_sent_off;
    if (end == 0)
        end = get_current_minute();
    return std::max(end - record->minute_brought_on, 0);
}

void MATCH_PLAYER::mark_position_familiarity(int32_t played)
{
    // A starter needs more than half the match, a substitute more than an hour.
    const bool starter = team_list_index < starters;
    if (played <= (starter ? 45 : 60))
        return;
    // Brought up to the final whistle first.
    compute_unfamiliarity();
    const int32_t per_minute = unfamiliarity_minutes / played;
    if (per_minute >= 31)
        rating_byte |= rating_flags::far_out_of_position;
    else if (per_minute >= 21)
        rating_byte |= rating_flags::out_of_position;
    else if (per_minute >= 11)
        rating_byte |= rating_flags::somewhat_out_of_position;
}

void MATCH_PLAYER::roll_after_match(int32_t played)
{
    const MATCH_PLAYER_STATS &record = *match_stats;
    const int32_t incidents = (record.red_cards + record.goals) * 3 + record.assists;
    if (incidents < 4 || !check_discipline_reaction(2, nullptr))
        return;
    const MATCH_PERSON *official = match->referee;
    int64_t score = 100 * int64_t(record.red_cards) + 50 * int64_t(record.goals);
    score += get_relation_value(official, 2) - get_relation_value(official, 1);
    if (official)
        score += official->get_relation_value(this, 2) - official->get_relation_value(this, 1);
    const int64_t gap = int64_t(record.counters[0]) - played;
    score -= gap * gap;
    if (score > 0 && (unhappiness_reasons & 0x2000000))
        score *= 2;
    const int32_t bound = static_cast<int32_t>(std::clamp<int64_t>(score, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    const int32_t drawn = random(1000);
    if (drawn < random(bound))
        rating_byte |= rating_flags::after_match_roll;
}

void MATCH_PLAYER::roll_substitution_upset(const MATCH_PLAYER *replacement)
{
    MATCH_PLAYER_STATS *record = match_stats;
    if (!record || !match || (rating_byte & rating_flags::upset_at_substitution))
        return;
    const int32_t minutes = get_minutes_played();
    if (minutes <= 0)
        return;
    int64_t b = 90 - minutes;
    if (unhappiness_reasons & 0x400000)
        b += 100;
    // Taken off in a friendly a club side shrugs it off; a national side's man less so.
    if (match->competition_kind == competition_categories::friendly) {
        b -= 100;
        if (!(team && team->national_side))
            b -= 100;
    }
    const MATCH_MANAGER *manager = team ? team->manager : nullptr;
    b += get_relation_value(manager, 2) / 2 - get_relation_value(manager, 1) / 2 +
         get_relation_value(replacement, 2) / 2 - contract_happiness / 2;
    const int32_t steadiness = led_person_byte_18 - 10;
    const int32_t temperament = led_person_byte_16 - 10;
    b -= random(steadiness * steadiness);
    b -= random(temperament < 0 ? -(temperament * temperament) : temperament * temperament);
    const int32_t p = condition_fine / 10000;
    if (p > 74)
        b += (int64_t(rating_points) - 6000) / 50 + 4 * p - 300;
    else
        b -= int64_t(75 - p) * (75 - p);
    const int32_t bound = static_cast<int32_t>(std::clamp<int64_t>(b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    const int32_t drawn = random(1000);
    if (drawn < random(bound)) {
        rating_byte |= rating_flags::upset_at_substitution;
        record->spare_byte = rating_byte;
    }
}
