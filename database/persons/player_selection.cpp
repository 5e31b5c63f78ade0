#include "database/persons/player_selection.h"

#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/persons/contract.h"
#include "database/persons/player.h"
#include "managers/valuation/player_rating.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int32_t placement_iterations = 10000;
constexpr int32_t conflict_iterations = 10000;
constexpr int32_t swap_passes = 100;
constexpr int32_t rule_iterations = 10000;
constexpr uint16_t goalkeeper_slot = 0x0001;
constexpr uint8_t keeper_needed = 10;
constexpr uint8_t natural_keeper = 20;

// A player's value at a slot, kept once worked out: the placing and swapping passes ask
// for the same pairs again and again, and a value is worth several hundred lookups. Nothing
// a selection does changes what a player is worth to it, so a kept value is the one that
// would be worked out again.
struct VALUE_CACHE
{
    int32_t slots = 0;
    // Candidate by candidate, slot by slot.
    std::vector<int32_t> values;
    std::vector<uint8_t> known;
};

// One call's view of the caller's arrays and how a player is valued at a slot.
struct SELECTION
{
    PLAYER *const *candidates = nullptr;
    int32_t candidate_count = 0;
    const uint16_t *masks = nullptr;
    const uint16_t *second_masks = nullptr;
    PLAYER **result = nullptr;
    int32_t *scores = nullptr;
    uint32_t criteria = 0;
    TEAM *team = nullptr;
    const int32_t *match_context = nullptr;
    NON_PLAYER *judge = nullptr;
    bool by_fit = false;
    VALUE_CACHE *cache = nullptr;

    // The candidate's value at the slot, worked out once per call.
    int32_t candidate_value(int32_t candidate, int32_t slot) const
    {
        if (!cache || slot >= cache->slots)
            return work_out(candidates[candidate], slot);
        const size_t at = size_t(candidate) * size_t(cache->slots) + size_t(slot);
        if (!cache->known[at]) {
            cache->values[at] = work_out(candidates[candidate], slot);
            cache->known[at] = 1;
        }
        return cache->values[at];
    }

    // A player held in a slot is one of the candidates: his value is kept under the first
    // place he has in the list.
    int32_t value(const PLAYER *player, int32_t slot) const { return value_of(place_of(player), player, slot); }

    // The first place the player has in the list, or -1: -1 too when nothing is kept.
    int32_t place_of(const PLAYER *player) const
    {
        for (int32_t c = 0; cache && c < candidate_count; ++c) {
            if (candidates[c] == player)
                return c;
        }
        return -1;
    }

    // The value of the player at the place found for him.
    int32_t value_of(int32_t place, const PLAYER *player, int32_t slot) const
    {
        return place >= 0 ? candidate_value(place, slot) : work_out(player, slot);
    }

    int32_t work_out(const PLAYER *player, int32_t slot) const
    {
        if (by_fit)
            return player->get_fit_for_position(masks[slot], 0, team, judge, match_context, -1);
        return player->get_value_to_club(masks[slot], criteria, team, judge, match_context, -1, 0, 0, 0,
                                         second_masks ? second_masks[slot] : uint16_t(0), 0);
    }
};

// Fewer candidates than slots: each goes where he is worth most, unless the holder there
// is worth at least as much. Answers how many players the goalkeeper check took out.
int32_t place_few_candidates(const SELECTION &s, int32_t starting, std::vector<int32_t> &counts)
{
    int32_t placed = 0;
    for (int32_t iteration = 0; placed < s.candidate_count && iteration < placement_iterations; ++iteration) {
        bool moved = false;
        for (int32_t c = 0; c < s.candidate_count; ++c) {
            PLAYER *player = s.candidates[c];
            if (!player || counts[c])
                continue;
            int32_t best_slot = -1;
            int32_t best_value = 0;
            for (int32_t k = 0; k < starting; ++k) {
                const int32_t v = s.candidate_value(c, k);
                if (s.result[k] && s.value(s.result[k], k) >= v)
                    continue;
                if (best_slot < 0 || v > best_value) {
                    best_slot = k;
                    best_value = v;
                }
            }
            if (best_slot < 0)
                continue;
            if (PLAYER *holder = s.result[best_slot]) {
                for (int32_t h = 0; h < s.candidate_count; ++h) {
                    if (s.candidates[h] == holder && counts[h]) {
                        counts[h] = 0;
                        --placed;
                        break;
                    }
                }
            }
            s.result[best_slot] = player;
            s.scores[best_slot] = best_value;
            counts[c] = 1;
            ++placed;
            moved = true;
        }
        // A round that moves nobody would be repeated unchanged.
        if (!moved)
            break;
    }

    // A keeper's slot needs a keeper, and a natural keeper does not play outfield.
    int32_t removed = 0;
    for (int32_t k = 0; k < starting; ++k) {
        PLAYER *player = s.result[k];
        if (!player)
            continue;
        const uint8_t rating = player->get_goalkeeper_rating();
        const bool keeper_slot = (s.masks[k] & goalkeeper_slot) != 0;
        if (keeper_slot ? rating >= keeper_needed : rating != natural_keeper)
            continue;
        for (int32_t c = 0; c < s.candidate_count; ++c) {
            if (s.candidates[c] == player)
                counts[c] = 0;
        }
        s.result[k] = nullptr;
        s.scores[k] = 0;
        ++removed;
    }
    return removed;
}

// As many candidates as slots or more: each slot takes its best player, and a player best
// at several slots gives up those whose loss hurts least.
void place_many_candidates(const SELECTION &s, int32_t starting, std::vector<int32_t> &counts)
{
    std::vector<int32_t> holders(starting, -1);
    int32_t conflicts = 0;
    for (int32_t k = 0; k < starting; ++k) {
        int32_t best = -1;
        int32_t best_value = 0;
        for (int32_t c = 0; c < s.candidate_count; ++c) {
            if (!s.candidates[c])
                continue;
            const int32_t v = s.candidate_value(c, k);
            if (best < 0 || v > best_value) {
                best = c;
                best_value = v;
            }
        }
        if (best < 0)
            continue;
        holders[k] = best;
        s.result[k] = s.candidates[best];
        s.scores[k] = best_value;
        if (++counts[best] >= 2)
            ++conflicts;
    }

    for (int32_t iteration = 0; conflicts > 0 && iteration < conflict_iterations; ++iteration) {
        bool moved = false;
        for (int32_t c = 0; c < s.candidate_count; ++c) {
            if (counts[c] < 2)
                continue;
            int32_t win_slot = -1;
            int32_t win_replacement = -1;
            int32_t win_loss = 0;
            int32_t win_value = 0;
            for (int32_t k = 0; k < starting; ++k) {
                if (holders[k] != c)
                    continue;
                const int32_t v = s.candidate_value(c, k);
                int32_t replacement = -1;
                int32_t replacement_value = 0;
                for (int32_t r = 0; r < s.candidate_count; ++r) {
                    if (r == c || !s.candidates[r])
                        continue;
                    const int32_t rv = s.candidate_value(r, k);
                    if (rv >= v && counts[r] > 0)
                        continue;
                    if (replacement < 0 || rv > replacement_value) {
                        replacement = r;
                        replacement_value = rv;
                    }
                }
                const int32_t loss = replacement < 0 ? v : v - replacement_value;
                if (win_slot < 0 || win_replacement < 0 || loss < win_loss) {
                    win_slot = k;
                    win_replacement = replacement;
                    win_loss = loss;
                    win_value = replacement_value;
                }
            }
            if (win_slot < 0 || win_replacement < 0)
                continue;
            if (++counts[win_replacement] >= 2)
                ++conflicts;
            holders[win_slot] = win_replacement;
            s.result[win_slot] = s.candidates[win_replacement];
            s.scores[win_slot] = win_value;
            --counts[c];
            --conflicts;
            moved = true;
        }
        // A pass that changes nothing would be repeated unchanged.
        if (!moved)
            break;
    }
}

// Exchanges two slots when the squad is worth more after it: two starters when their
// values at each other's slots sum higher, a bench player when he is worth more at the
// starting slot than its holder.
void swap_pass(const SELECTION &s, int32_t starting, int32_t total)
{
    // Each slot's holder's place in the list, found again only when the holder changes:
    // every pair of slots asks for both holders' values at both.
    std::vector<const PLAYER *> found_for(size_t(total), nullptr);
    std::vector<int32_t> places(size_t(total), -1);
    const auto place_at = [&](int32_t slot) {
        if (found_for[size_t(slot)] != s.result[slot]) {
            found_for[size_t(slot)] = s.result[slot];
            places[size_t(slot)] = s.place_of(s.result[slot]);
        }
        return places[size_t(slot)];
    };
    for (int32_t pass = 0; pass < swap_passes; ++pass) {
        bool swapped = false;
        for (int32_t i = 0; i < starting && !swapped; ++i) {
            PLAYER *a_player = s.result[i];
            if (!a_player)
                continue;
            const int32_t a_place = place_at(i);
            const int32_t a = s.value_of(a_place, a_player, i);
            for (int32_t j = i + 1; j < total; ++j) {
                PLAYER *q_player = s.result[j];
                if (!q_player)
                    continue;
                const int32_t q_place = place_at(j);
                const int32_t b = s.value_of(q_place, q_player, i);
                const bool swap =
                    j < starting ? a + s.value_of(q_place, q_player, j) < b + s.value_of(a_place, a_player, j)
                                 : a < b;
                if (!swap)
                    continue;
                s.result[i] = q_player;
                s.result[j] = a_player;
                std::swap(s.scores[i], s.scores[j]);
                swapped = true;
                break;
            }
        }
        if (!swapped)
            return;
    }
}

int32_t contract_wage(const PLAYER *player, const TEAM *team)
{
    const CONTRACT *contract = player->get_contract_with(team);
    return contract ? contract->weekly_wage : 0;
}

// Replaces or drops players until each squad rule holds, or no replacement helps it.
void enforce_squad_rules_on_selection(const SELECTION &s, int32_t total, const SQUAD_SELECTION_RULES &rules,
                                      std::vector<int32_t> &counts)
{
    using VALUES = SQUAD_SELECTION_PLAYER_VALUES;
    std::vector<std::unique_ptr<VALUES>> slot_values(total);
    std::vector<std::unique_ptr<VALUES>> candidate_values(s.candidate_count);
    std::vector<const VALUES *> list(total, nullptr);
    int32_t empty = 0;
    for (int32_t k = 0; k < total; ++k) {
        if (!s.result[k]) {
            ++empty;
            continue;
        }
        slot_values[k] = std::make_unique<VALUES>();
        if (!slot_values[k]->setup(s.result[k], s.team, &rules, contract_wage(s.result[k], s.team)))
            return;
        list[k] = slot_values[k].get();
    }
    VALUES totals;
    if (!totals.add_all(list.data(), total))
        return;

    for (int32_t r = 0; r < rules.get_count(); ++r) {
        const SQUAD_SELECTION_RULE *rule = rules.get_rule(r);
        for (int32_t iteration = 0; iteration < rule_iterations; ++iteration) {
            const int32_t t = totals.get_value(r);
            if ((rule->direction == SQUAD_SELECTION_RULE::at_most && t <= rule->limit) ||
                (rule->direction == SQUAD_SELECTION_RULE::at_least && int64_t(t) + empty >= rule->limit))
                break;
            int32_t h = -1;
            int32_t lowest = 0;
            for (int32_t k = 0; k < total; ++k) {
                if (!s.result[k])
                    continue;
                const int32_t cost =
                    totals.get_replacement_cost(slot_values[k]->get_value(r), s.scores[k], r, rules, total);
                if (cost < VALUES::never_dropped && (h < 0 || cost < lowest)) {
                    h = k;
                    lowest = cost;
                }
            }
            if (h < 0)
                break;
            int32_t best = -1;
            int32_t best_value = 0;
            for (int32_t c = 0; c < s.candidate_count; ++c) {
                PLAYER *candidate = s.candidates[c];
                if (!candidate || counts[c])
                    continue;
                if (!candidate_values[c]) {
                    auto made = std::make_unique<VALUES>();
                    if (!made->setup(candidate, s.team, &rules, contract_wage(candidate, s.team)))
                        return;
                    candidate_values[c] = std::move(made);
                }
                if (!candidate_values[c]->is_better_replacement(*slot_values[h], rules, r + 1))
                    continue;
                const int32_t v = s.candidate_value(c, h);
                if (v > 0 && (best < 0 || v > best_value)) {
                    best = c;
                    best_value = v;
                }
            }
            for (int32_t c = 0; c < s.candidate_count; ++c) {
                if (s.candidates[c] == s.result[h])
                    counts[c] = 0;
            }
            if (best >= 0) {
                counts[best] = 1;
                s.result[h] = s.candidates[best];
                s.scores[h] = best_value;
                auto incoming = std::make_unique<VALUES>(*candidate_values[best]);
                if (!totals.swap_player(slot_values[h].get(), incoming.get()))
                    return;
                slot_values[h] = std::move(incoming);
            } else {
                s.result[h] = nullptr;
                s.scores[h] = 0;
                ++empty;
                if (!totals.swap_player(slot_values[h].get(), nullptr))
                    return;
                slot_values[h].reset();
            }
        }
    }
}

uint16_t select(SELECTION s, int32_t starting, int32_t bench, uint8_t widen, const SQUAD_SELECTION_RULES *rules,
                bool nested)
{
    const int32_t most = starting + bench + (widen ? starting : 0);
    // The arrays the caller leaves out live for this call only.
    std::vector<PLAYER *> own_result;
    std::vector<int32_t> own_scores;
    if (!s.result) {
        own_result.assign(most, nullptr);
        s.result = own_result.data();
    }
    if (!s.scores) {
        own_scores.assign(most, 0);
        s.scores = own_scores.data();
    }
    if (s.candidate_count < 1) {
        for (int32_t k = 0; k < starting + bench; ++k)
            s.result[k] = nullptr;
        return 0;
    }
    if (starting == 0 && bench == 0)
        return 0;
    // Each call keeps its own values: the bench's are worked out with its own marks.
    VALUE_CACHE cache;
    cache.slots = most;
    cache.values.assign(size_t(s.candidate_count) * size_t(most), 0);
    cache.known.assign(size_t(s.candidate_count) * size_t(most), 0);
    s.cache = &cache;
    for (int32_t k = 0; k < starting + bench; ++k) {
        s.result[k] = nullptr;
        s.scores[k] = 0;
    }
    std::vector<int32_t> counts(s.candidate_count, 0);

    if (s.candidate_count < starting) {
        const int32_t removed = place_few_candidates(s, starting, counts);
        // Each player taken out opens a bench slot, and there are at most as many as
        // starting slots: the room the caller gave.
        if (widen)
            bench += removed;
    } else {
        place_many_candidates(s, starting, counts);
    }
    if (s.by_fit)
        return 1;

    if (bench > 0) {
        // A list the size of the pool, however many the starting slots left out.
        std::vector<PLAYER *> unselected;
        for (int32_t c = 0; c < s.candidate_count; ++c) {
            if (s.candidates[c] && counts[c] == 0)
                unselected.push_back(s.candidates[c]);
        }
        SELECTION b = s;
        b.candidates = unselected.data();
        b.candidate_count = int32_t(unselected.size());
        b.masks = s.masks + starting;
        b.second_masks = s.second_masks ? s.second_masks + starting : nullptr;
        b.result = s.result + starting;
        b.scores = s.scores + starting;
        if (s.match_context)
            b.criteria |= selection_criteria::bench;
        select(b, bench, 0, 0, nullptr, true);
    }

    swap_pass(s, starting, starting + bench);

    if (rules && !nested) {
        // The bench was picked with its own marks: every player holding a slot of either
        // group counts as selected, so no one is brought in twice.
        for (int32_t c = 0; c < s.candidate_count; ++c) {
            counts[c] = 0;
            for (int32_t k = 0; s.candidates[c] && k < starting + bench; ++k) {
                if (s.result[k] == s.candidates[c])
                    counts[c] = 1;
            }
        }
        enforce_squad_rules_on_selection(s, starting + bench, *rules, counts);
    }
    return 1;
}

} // namespace

uint16_t select_best_players_for_positions(PLAYER *const *candidates, uint16_t candidate_count,
                                           const uint16_t *masks, uint8_t starting, uint8_t bench,
                                           PLAYER **result, uint32_t criteria, TEAM *team,
                                           const int32_t *match_context, NON_PLAYER *judge, uint8_t widen,
                                           const uint16_t *second_masks, int32_t *scores,
                                           const SQUAD_SELECTION_RULES *rules, uint8_t nested)
{
    // Each candidate is valued at many slots: what of his value no slot changes is worked
    // out once for the whole call, the bench's and the squad rules' included. A caller that
    // rates the same players in the same way just before keeps its own around the call,
    // and the selection shares it.
    std::optional<KEPT_RATING_STARTS> kept_starts;
    if (!KEPT_RATING_STARTS::get_active())
        kept_starts.emplace();
    SELECTION s;
    s.candidates = candidates;
    s.candidate_count = candidates ? candidate_count : 0;
    s.masks = masks;
    s.second_masks = second_masks;
    s.result = result;
    s.scores = scores;
    s.criteria = criteria;
    s.team = team;
    s.match_context = match_context;
    s.judge = judge;
    return select(s, starting, bench, widen, rules, nested != 0);
}

uint16_t select_players_for_positions_by_fit(PLAYER *const *candidates, uint16_t candidate_count,
                                             const uint16_t *masks, uint8_t starting, PLAYER **result,
                                             TEAM *team, const int32_t *match_context, NON_PLAYER *judge)
{
    SELECTION s;
    s.candidates = candidates;
    s.candidate_count = candidates ? candidate_count : 0;
    s.masks = masks;
    s.result = result;
    s.team = team;
    s.match_context = match_context;
    s.judge = judge;
    s.by_fit = true;
    return select(s, starting, 0, 0, nullptr, false);
}
