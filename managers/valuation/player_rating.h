// The rating every comparison of players rests on: how much a player is worth to a team
// in a position, through a judge's eyes, under criteria bits each caller chooses; its
// cheap form from the position and the current ability; and the scaling of a rating by
// the player's command of the club's language. PLAYER's members of the same names answer
// from here. Nothing is changed and nothing is allocated: squad selection asks for
// thousands of these a match day.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class CLUB;
class CONTRACT;
class NON_PLAYER;
class PLAYER;
class TEAM_BASE;

// The criteria bits of a rating; each switches one term.
namespace value_criteria {
constexpr uint32_t form = 0x2;
constexpr uint32_t international_rating = 0x4;
constexpr uint32_t morale = 0x8;
constexpr uint32_t world_reputation = 0x10;
constexpr uint32_t local_reputation = 0x20;
constexpr uint32_t national_reputation = 0x40;
constexpr uint32_t judged_ability = 0x80;
constexpr uint32_t judged_potential = 0x100;
constexpr uint32_t plain_side = 0x200;
constexpr uint32_t plain_position = 0x400;
constexpr uint32_t no_fitness = 0x800;
constexpr uint32_t judge_and_age = 0x1000;
constexpr uint32_t team_influence = 0x2000;
constexpr uint32_t senior_judgement = 0x4000;
constexpr uint32_t tactic_roles = 0x8000;
constexpr uint32_t market_contract = 0x10000;
constexpr uint32_t squad_status_contract = 0x20000;
constexpr uint32_t recent_form = 0x40000;
constexpr uint32_t earlier_choices = 0x80000;
constexpr uint32_t caps_penalty = 0x100000;
constexpr uint32_t rest_candidate = 0x200000;
constexpr uint32_t noted_position = 0x400000;
constexpr uint32_t no_work_permit_checks = 0x800000;
constexpr uint32_t nationality_penalty = 0x1000000;
constexpr uint32_t under_24_only = 0x2000000;
constexpr uint32_t match_practice = 0x8000000;
constexpr uint32_t gentle_fatigue = 0x10000000;
// Exactly this set answers the position score alone.
constexpr uint32_t position_score_only = 0x800;
} // namespace value_criteria

// The fixed refusals, which callers test for before they compare.
namespace value_refusals {
constexpr int32_t unusable = -10000;
constexpr int32_t too_old = -1000000;
} // namespace value_refusals

// What the slot asks of him: the slot's and a second position's flags (0 none; equal to
// the slot's it is ignored) and whether a squad-selection caller named a holder and
// earlier choices. choices holds five words: [0] the unique id of the player holding the
// slot, [1]-[3] those of the first three earlier choices, [4] a seed of a small
// per-person variation (0 none).
struct VALUE_REQUEST
{
    uint16_t position = 0;
    uint32_t criteria = 0;
    TEAM_BASE *team = nullptr;
    NON_PLAYER *judge = nullptr;
    const int32_t *choices = nullptr;
    // A floor below which the running ability refuses him (-1 none); strict makes it 0
    // and arms the check.
    int32_t min_value = -1;
    int64_t role_bits = 0;
    int32_t role_flags = 0;
    uint16_t alt_position = 0;
    int32_t strict = 0;
};

// The full rating; larger is better. -10000: unusable (no playing data, too old for the
// under-24 criterion, below the floor); -1000000: over 42 under the senior criterion;
// below -25000: far short of fitness.
int32_t rate_player_value_to_club(const PLAYER &player, const VALUE_REQUEST &request);
// While one lives, the ratings its thread works out are not counted in the market's
// counters: work threads rate side by side, and whoever takes an answer counts it.
class UNCOUNTED_RATINGS
{
public:
    UNCOUNTED_RATINGS();
    ~UNCOUNTED_RATINGS();
    UNCOUNTED_RATINGS(const UNCOUNTED_RATINGS &) = delete;
    UNCOUNTED_RATINGS &operator=(const UNCOUNTED_RATINGS &) = delete;

private:
    bool outer;
};
// The position and side ratings, feet, jumping and pace the position terms read.
struct POSITION_RATINGS
{
    uint8_t goalkeeper = 0;
    uint8_t sweeper = 0;
    uint8_t defender = 0;
    uint8_t defensive_midfielder = 0;
    uint8_t midfielder = 0;
    uint8_t attacking_midfielder = 0;
    uint8_t attacker = 0;
    uint8_t wing_back = 0;
    uint8_t right_side = 0;
    uint8_t left_side = 0;
    uint8_t central = 0;
    uint8_t free_role = 0;
    uint8_t jumping = 0;
    uint8_t left_foot = 0;
    uint8_t pace = 0;
    uint8_t right_foot = 0;
};

// What a rating works out before it looks at the position: the refusals, his age, club,
// contract and fitness, and the quality from the ability components, the person's
// variation and his morale.
struct PLAYER_RATING_START
{
    // A refusal or an ability below the floor: the answer at every position.
    bool answered = false;
    int32_t answer = 0;
    int32_t age = 0;
    const CLUB *valuing_club = nullptr;
    const TEAM_BASE *own_team = nullptr;
    bool at_own_club = false;
    const CONTRACT *contract = nullptr;
    int32_t days = 0;
    uint16_t natural = 0;
    int32_t fitness = 10000;
    int32_t fitness_percent = 100;
    int32_t quality = 0;
    // Kept starts take his position ratings too, which every position asks for.
    bool with_ratings = false;
    POSITION_RATINGS ratings;
};

// What a rating works out after the position score: the quality with every term of his
// fitness, relations, contract and club, and what of it reaches back to the position score.
struct PLAYER_RATING_TAIL
{
    // Fitness below 5750 answers from the fitness and the position score alone.
    bool far_from_fit = false;
    int32_t fitness_left = 0;
    // Lacking match practice, an outfield slot's score is blended towards 200.
    bool practice_blend = false;
    // A generated player at a club of a playable nation: his score falls by 120.
    bool generated_side = false;
    int32_t quality = 0;
};

// While one lives, the ratings of a player for requests alike but for the positions share
// that start and the finish's tail, worked out at the first of them: a squad's selection
// values every candidate at every slot, and nothing it does while it picks changes a player.
// Made on the stack around such a pass, and only there; the innermost one serves. A
// selection made while one lives shares it, so a caller keeps one around ratings of its
// own and the selection after them only when nothing between them changes a player.
class KEPT_RATING_STARTS
{
public:
    KEPT_RATING_STARTS();
    ~KEPT_RATING_STARTS();
    KEPT_RATING_STARTS(const KEPT_RATING_STARTS &) = delete;
    KEPT_RATING_STARTS &operator=(const KEPT_RATING_STARTS &) = delete;

    // The one that serves now, or none.
    static KEPT_RATING_STARTS *get_active();
    // The player's start for the request, worked out when none kept fits it.
    const PLAYER_RATING_START &find_start(const PLAYER &player, const VALUE_REQUEST &request);
    // The player's full rating for the request from his kept start and tail.
    int32_t rate_player(const PLAYER &player, const VALUE_REQUEST &request);

private:
    // What of the request the start reads.
    struct ENTRY
    {
        uint32_t criteria = 0;
        const TEAM_BASE *team = nullptr;
        const NON_PLAYER *judge = nullptr;
        bool with_choices = false;
        int32_t variation_seed = 0;
        int32_t min_value = 0;
        int32_t strict = 0;
        PLAYER_RATING_START start;
        // The finish's tail, the same at every slot but the one noted for him, and at
        // that one with its bonus; each worked out at the first slot that asks for it,
        // for the earlier choices and roles it was asked with.
        bool tails_known = false;
        int32_t choices[4] = {};
        int64_t role_bits = 0;
        int32_t role_flags = 0;
        uint16_t noted_position = 0;
        bool plain_known = false;
        bool noted_known = false;
        PLAYER_RATING_TAIL plain;
        PLAYER_RATING_TAIL noted;
    };
    ENTRY &find_entry(const PLAYER &player, const VALUE_REQUEST &request);

    // A deque: a start handed out stays where it is while later ones are added.
    std::deque<ENTRY> entries;
    // The entries' players in the same order, walked to find a player's entry.
    std::vector<const PLAYER *> players;
    // Where the last player was found: a pass asks for the candidates in the order their
    // entries were made, so the next one is looked for first.
    size_t last_found = 0;
    KEPT_RATING_STARTS *outer = nullptr;
};

// The cheap form: the same refusals and position score, with the current ability for
// the quality.
int32_t rate_player_quick_value_to_club(const PLAYER &player, const VALUE_REQUEST &request);
// The position score alone: the position and side terms and the blend with the second
// position; the quick form looks the wide midfielders and attackers up by one rating.
int32_t get_position_score(const PLAYER &player, uint16_t position, uint32_t criteria, uint16_t alt_position,
                           bool quick);
// Scales the rating in place by his skill in the first language of the club's nation and
// answers it; a final skill of 10 or more leaves the rating and answers the skill.
int32_t adjust_player_value_for_language(const PLAYER &player, const CLUB *club, int32_t &rating,
                                         uint32_t criteria);
