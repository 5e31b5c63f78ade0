// The touchline manager's placing of his players in the formation's slots: the matcher of
// candidates to slots by their suitability, the repick of the eleven on the pitch, and the
// spreading of a short side's lines across the width.
#include "match/match_manager.h"

#include "match/match.h"
#include "match/match_player.h"
#include "match/match_team.h"
#include "match/tactics.h"

#include <algorithm>
#include <vector>

namespace {

// The matcher's bounds: no review can spin, however the ratings fall.
constexpr int32_t placement_round_limit = 10000;
constexpr int32_t conflict_round_limit = 10000;
constexpr int32_t swap_pass_limit = 100;
// The spare men are cut off at this many in the order they were given, not by rating, so a later
// and better man can miss the bench.
constexpr int32_t bench_candidate_limit = 50;
constexpr int32_t rebalance_move_limit = 64;

constexpr uint32_t bench_selection_flag = 0x200;
// A repick of a short side sets this for filling the slots and for finding the worst-fitting man,
// but the swap passes are rated with it masked off.
constexpr uint32_t short_side_selection_flag = 0x4000000;
constexpr uint32_t repick_selection_flags = 0x8800;

constexpr uint16_t goalkeeper_code = 0x1;
constexpr uint16_t left = 0x80;
constexpr uint16_t left_centre = 0x100;
constexpr uint16_t centre = 0x200;
constexpr uint16_t right_centre = 0x400;
constexpr uint16_t right = 0x800;
// The five bits together make 0xF80. Masking a slot code with them gives where across the width
// the slot lies, and masking them out leaves the role bits.
constexpr uint16_t side_bits = left | left_centre | centre | right_centre | right;
// The role bits a slot code may carry, taken one at a time when a short side is spread. A code
// with two of them is counted in both groups.
constexpr uint16_t group_roles[] = {0x2, 0x4, 0x8, 0x10, 0x20, 0x40};

constexpr int32_t substitution_hold_ticks = 160;

// The candidates, the slots and what a rating is asked with.
class SLOT_MATCHER
{
public:
    // The manager and the candidate list are held by reference and the arrays as bare pointers, so
    // they must outlive the matcher. The list must not grow or be reordered meanwhile, since both
    // holders and kept ratings go by index into it. A negative slot count becomes 0.
    SLOT_MATCHER(const MATCH_MANAGER &manager, const std::vector<MATCH_PLAYER *> &candidates, const int16_t *codes,
                 const int16_t *seconds, const int32_t *first_pairs, const int32_t *second_pairs, int32_t slot_count)
        : manager(manager), candidates(candidates), codes(codes), seconds(seconds), first_pairs(first_pairs),
          second_pairs(second_pairs), slot_count(std::max(slot_count, 0))
    {
    }

    // A rating is a full suitability judgement of the man as he stands, and no man changes
    // while the matcher places them: each is worked out once for the selection flags it is
    // asked with, and kept.
    int32_t rate(int32_t candidate, int32_t slot) const
    {
        if (candidate < 0 || slot < 0 || slot >= slot_count || size_t(candidate) >= candidates.size())
            return rate_now(candidate, slot);
        // The set last asked for is asked for again nearly every time: it is looked at
        // first. Of several sets under the same flags the last in the list is the one used.
        KEPT_RATINGS *kept = last_kept;
        // The flags are read from the manager at each call and are not an argument. A caller who
        // changes selection_flags between two calls is therefore answered from another set of
        // ratings.
        if (!kept || kept->flags != manager.selection_flags) {
            kept = nullptr;
            // A set not yet used has flags 0 and no ratings. Without the test for empty it would
            // pass for a set worked out under flags of 0, and the index below would run into an
            // empty vector.
            for (KEPT_RATINGS &held : kept_ratings)
                if (held.flags == manager.selection_flags && !held.ratings.empty())
                    kept = &held;
            if (!kept) {
                // The sets are overwritten in turn, so a fourth set of flags drops the one first
                // filled. That costs only the work of rating again.
                kept = &kept_ratings[next_kept];
                next_kept = (next_kept + 1) % kept_flag_sets;
                kept->flags = manager.selection_flags;
                kept->ratings.assign(candidates.size() * size_t(slot_count), unknown_rating);
            }
            last_kept = kept;
        }
        // One row for each candidate, one column for each slot: with 11 slots, candidate 2 in slot
        // 3 is at 2 * 11 + 3 = 25.
        int32_t &rating = kept->ratings[size_t(candidate) * size_t(slot_count) + size_t(slot)];
        if (rating == unknown_rating)
            rating = rate_now(candidate, slot);
        return rating;
    }

    int32_t rate_now(int32_t candidate, int32_t slot) const
    {
        // The first pair holds the slot's two instruction words; the second pair's first
        // value the word they are read with, the side's own when none is given.
        const int32_t *first = first_pairs ? first_pairs + 2 * slot : nullptr;
        const int32_t *second = second_pairs ? second_pairs + 2 * slot : nullptr;
        return candidates[size_t(candidate)]->get_position_suitability(
            static_cast<uint16_t>(codes[slot]), manager.selection_flags, first ? static_cast<uint32_t>(first[0]) : 0,
            first ? static_cast<uint32_t>(first[1]) : 0,
            second ? static_cast<uint32_t>(second[0]) : manager.team_instructions,
            seconds ? static_cast<uint16_t>(seconds[slot]) : uint16_t(0));
    }

    // The candidates (indexes) into the slots first to first + count of holders.
    void fill(const std::vector<int32_t> &group, int32_t first, int32_t count, std::vector<int32_t> &holders) const
    {
        // The slots in the range must be empty (-1) on entry, because place_each takes a man it
        // finds there for one of its own group. Equal numbers go to the second way, which relies
        // on there being a man for each slot. An empty group with slots to fill leaves them at -1.
        if (static_cast<int32_t>(group.size()) < count)
            place_each(group, first, count, holders);
        else
            take_best_then_resolve(group, first, count, holders);
    }

private:
    // Fewer candidates than slots: each goes where he rates best among the slots that are
    // empty or held by a man who rates lower there, and the man he displaces tries again.
    void place_each(const std::vector<int32_t> &group, int32_t first, int32_t count,
                    std::vector<int32_t> &holders) const
    {
        std::vector<uint8_t> placed(group.size(), 0);
        // This ends by itself while the ratings stand still: a placing either fills an empty slot
        // or strictly raises the rating of a held one, and a filled slot is never emptied. As
        // there are fewer men than slots, a man still waiting also has at least one empty slot to
        // go to.
        for (int32_t round = 0; round < placement_round_limit; ++round) {
            if (std::find(placed.begin(), placed.end(), 0) == placed.end())
                break;
            for (size_t k = 0; k < group.size(); ++k) {
                if (placed[k])
                    continue;
                const int32_t candidate = group[k];
                int32_t best = -1;
                int32_t best_rating = 0;
                for (int32_t slot = first; slot < first + count; ++slot) {
                    const int32_t rating = rate(candidate, slot);
                    const int32_t holder = holders[size_t(slot)];
                    // A tie leaves the holder where he is. Were equal ratings allowed to displace,
                    // two equal men could push each other out of the same slot until the round
                    // limit.
                    if (holder >= 0 && rate(holder, slot) >= rating)
                        continue;
                    if (best < 0 || rating > best_rating) {
                        best = slot;
                        best_rating = rating;
                    }
                }
                if (best < 0)
                    continue;
                // The displaced man is marked as waiting again and is seen later in this round if
                // he stands after k, otherwise in the next. He must belong to the group, or the
                // search would give an index past the end of placed.
                if (const int32_t holder = holders[size_t(best)]; holder >= 0)
                    placed[size_t(std::find(group.begin(), group.end(), holder) - group.begin())] = 0;
                holders[size_t(best)] = candidate;
                placed[k] = 1;
            }
        }
    }

    // As many candidates as slots or more: each slot takes its best man, and a man taken
    // by several keeps the slot where he is hardest to replace.
    void take_best_then_resolve(const std::vector<int32_t> &group, int32_t first, int32_t count,
                                std::vector<int32_t> &holders) const
    {
        // Counted by index into the whole candidate list, not by place in the group: the bench's
        // group holds only the spare men, but under their indexes in the full list.
        std::vector<int32_t> uses(candidates.size(), 0);
        for (int32_t slot = first; slot < first + count; ++slot) {
            int32_t best = -1;
            int32_t best_rating = 0;
            for (const int32_t candidate : group) {
                const int32_t rating = rate(candidate, slot);
                // The test on best lets the first man in even when his rating is below zero. On
                // equal ratings the man earlier in the group keeps the slot.
                if (best < 0 || rating > best_rating) {
                    best = candidate;
                    best_rating = rating;
                }
            }
            holders[size_t(slot)] = best;
            if (best >= 0)
                ++uses[size_t(best)];
        }
        const auto any_twice = [&]() {
            return std::any_of(group.begin(), group.end(), [&](int32_t c) { return uses[size_t(c)] > 1; });
        };
        for (int32_t round = 0; round < conflict_round_limit && any_twice(); ++round) {
            // A man gives up at most one slot each time he is reached, so one who was best in
            // three slots needs two turns. His count is lowered only while it is above 1, so a man
            // once taken always keeps a slot.
            for (const int32_t candidate : group) {
                if (uses[size_t(candidate)] <= 1)
                    continue;
                int32_t chosen_slot = -1;
                int32_t chosen_replacement = -1;
                int32_t smallest_loss = 0;
                for (int32_t slot = first; slot < first + count; ++slot) {
                    if (holders[size_t(slot)] != candidate)
                        continue;
                    const int32_t own = rate(candidate, slot);
                    int32_t replacement = -1;
                    int32_t replacement_rating = 0;
                    for (const int32_t other : group) {
                        if (other == candidate)
                            continue;
                        const int32_t rating = rate(other, slot);
                        // A man who already has a slot may step in only where he rates below the
                        // present holder, while one with no slot may step in at any rating. Each
                        // handover to a man in use thus lowers the slot's rating, which keeps two
                        // men from passing a slot back and forth.
                        if (rating >= own && uses[size_t(other)] != 0)
                            continue;
                        if (replacement < 0 || rating > replacement_rating) {
                            replacement = other;
                            replacement_rating = rating;
                        }
                    }
                    if (replacement < 0)
                        continue;
                    const int32_t loss = own - replacement_rating;
                    // The slot given up is the one that loses least. If a man holds two slots at
                    // 80 and 75 and the best replacements rate 70 and 74, the losses are 10 and 1,
                    // so he leaves the second and keeps the first.
                    if (chosen_slot < 0 || loss < smallest_loss) {
                        chosen_slot = slot;
                        chosen_replacement = replacement;
                        smallest_loss = loss;
                    }
                }
                if (chosen_slot < 0)
                    continue;
                holders[size_t(chosen_slot)] = chosen_replacement;
                // The replacement may now hold two slots himself. The conflict then passes to him
                // and is settled later in this round or in the next one.
                ++uses[size_t(chosen_replacement)];
                --uses[size_t(candidate)];
            }
        }
    }

    // The ratings worked out under one set of selection flags: the main slots', the
    // bench's and the swaps' are asked with their own.
    static constexpr int32_t kept_flag_sets = 3;
    // A row-by-column table of ratings together with the flags they hold for; an empty table means
    // the set has not been used.
    struct KEPT_RATINGS
    {
        uint32_t flags = 0;
        std::vector<int32_t> ratings;
    };
    // No suitability comes to this: it marks a rating not yet worked out.
    static constexpr int32_t unknown_rating = INT32_MIN;

    // Kept as a reference, not as a copy of its flags, because rate() has to see selection_flags
    // as they are at the moment of the call.
    const MATCH_MANAGER &manager;
    const std::vector<MATCH_PLAYER *> &candidates;
    const int16_t *codes;
    const int16_t *seconds;
    const int32_t *first_pairs;
    const int32_t *second_pairs;
    const int32_t slot_count;
    // Mutable because rating is const for the caller and filling the store changes no answer.
    mutable KEPT_RATINGS kept_ratings[kept_flag_sets];
    mutable int32_t next_kept = 0;
    // Points into kept_ratings of this same object, so the matcher is handed on by reference and
    // not copied.
    mutable KEPT_RATINGS *last_kept = nullptr;
};

// Whether the swap of the men in main slot i (x) and a later slot j (y) is made.
bool swap_wanted(const SLOT_MATCHER &matcher, int32_t i, int32_t j, int32_t x, int32_t y, bool j_on_bench)
{
    // Against a bench slot only the place on the pitch counts: the man on the bench comes in if he
    // rates higher there, whatever the other would rate on the bench. A tie changes nothing.
    if (j_on_bench)
        return matcher.rate(y, i) > matcher.rate(x, i);
    const int32_t x_i = matcher.rate(x, i);
    const int32_t y_j = matcher.rate(y, j);
    const int32_t x_j = matcher.rate(x, j);
    const int32_t y_i = matcher.rate(y, i);
    const int32_t now = std::min(x_i, y_j);
    const int32_t then = std::min(x_j, y_i);
    // Lifting the worse of the two places out of a negative rating comes before the sum. With -5
    // and 20 now against 3 and 2 after, the swap is made although the sum falls from 15 to 5.
    if (now < then && now < 0)
        return true;
    // An equal sum is refused, so two men who serve equally well either way are not swapped to and
    // fro on every pass.
    if (x_i + y_j >= x_j + y_i)
        return false;
    // A higher sum does not buy a slot worse off than the worst one now.
    return !(now > then && then < 0);
}

} // namespace

// Slots are numbered with the main ones first and the bench after them, in codes, the pairs and
// result alike. Men are handled as indexes into the cleaned candidate list and turned back into
// pointers at the end. The return is false when no candidate is left after cleaning; true does not
// promise that every slot is filled, so callers must expect null entries in result.
bool MATCH_MANAGER::assign_players_to_positions(MATCH_PLAYER *const *candidates, int32_t count, const int16_t *codes,
                                                int32_t main_count, int32_t bench_count, MATCH_PLAYER **result,
                                                const int16_t *seconds, const int32_t *first_pairs,
                                                const int32_t *second_pairs, uint32_t)
{
    main_count = std::max(main_count, 0);
    bench_count = std::max(bench_count, 0);
    const int32_t slot_count = main_count + bench_count;
    for (int32_t slot = 0; result && slot < slot_count; ++slot)
        result[slot] = nullptr;
    // Nulls are dropped, and so are repeats: a man listed twice would count as two candidates and
    // could be given two slots.
    std::vector<MATCH_PLAYER *> kept;
    for (int32_t i = 0; candidates && i < count; ++i)
        if (candidates[i] && std::find(kept.begin(), kept.end(), candidates[i]) == kept.end())
            kept.push_back(candidates[i]);
    if (kept.empty() || !codes || !result)
        return !kept.empty();

    const uint32_t saved_flags = selection_flags;
    const SLOT_MATCHER matcher(*this, kept, codes, seconds, first_pairs, second_pairs, slot_count);
    // Each entry is an index into kept, with -1 for an empty slot.
    std::vector<int32_t> holders(size_t(slot_count), -1);
    std::vector<int32_t> everyone(kept.size());
    for (size_t k = 0; k < kept.size(); ++k)
        everyone[k] = static_cast<int32_t>(k);
    matcher.fill(everyone, 0, main_count, holders);

    if (bench_count > 0) {
        std::vector<int32_t> spare;
        for (const int32_t candidate : everyone)
            if (std::find(holders.begin(), holders.begin() + main_count, candidate) == holders.begin() + main_count &&
                static_cast<int32_t>(spare.size()) < bench_candidate_limit)
                spare.push_back(candidate);
        // The flag has to stand while the bench is filled, since the matcher reads it at each
        // rating. The main slots are already settled without it.
        selection_flags |= bench_selection_flag;
        matcher.fill(spare, main_count, bench_count, holders);
        selection_flags = saved_flags;
    }

    // Pairs of slots swap their men while that serves the side; a pass ends at its first
    // swap and the next begins from the top.
    selection_flags &= ~short_side_selection_flag;
    // Each pass makes at most one swap, so the limit also bounds the number of swaps. Starting
    // again from the top lets a swap open up a better one among pairs already looked at.
    for (int32_t pass = 0; pass < swap_pass_limit; ++pass) {
        bool swapped = false;
        for (int32_t i = 0; i < main_count && !swapped; ++i) {
            const int32_t x = holders[size_t(i)];
            if (x < 0)
                continue;
            // Starting after i looks at each pair once. As i stays within the main slots, two
            // bench slots are never compared.
            for (int32_t j = i + 1; j < slot_count && !swapped; ++j) {
                const int32_t y = holders[size_t(j)];
                // An empty slot takes no part, so the swaps never move a man into a gap or leave a
                // new one.
                if (y < 0 || !swap_wanted(matcher, i, j, x, y, j >= main_count))
                    continue;
                std::swap(holders[size_t(i)], holders[size_t(j)]);
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
    selection_flags = saved_flags;

    for (int32_t slot = 0; slot < slot_count; ++slot)
        result[slot] = holders[size_t(slot)] >= 0 ? kept[size_t(holders[size_t(slot)])] : nullptr;
    return true;
}

// The 64 instruction bits of a slot are split with the low half first: 0x0000000500000003 gives 3
// and 5. Without a tactic, or for a slot out of range, both words are 0.
void MATCH_MANAGER::get_slot_instruction_words(int32_t slot, int32_t pair[2]) const
{
    pair[0] = pair[1] = 0;
    const TACTICS *tactic = get_tactics();
    if (!tactic || slot < 0 || slot >= TACTICS::slot_count)
        return;
    PLAYER_TACTICS taken;
    tactic->get_player_tactics(slot, taken);
    pair[0] = static_cast<int32_t>(static_cast<uint32_t>(taken.instructions));
    pair[1] = static_cast<int32_t>(static_cast<uint32_t>(taken.instructions >> 32));
}

// The men in play are matched to the formation's slots afresh, then each is told his slot and
// takes his place. Fewer men than slots makes a short side, which may also need a man put in goal
// and its lines respread. All of that must be settled before the last loop, because that loop acts
// on the final slot codes and placings.
void MATCH_MANAGER::repick_eleven()
{
    if (!team || !match)
        return;
    const int32_t list = std::min<int32_t>(match->list_size, squad_slots);
    MATCH_PLAYER *in_play[squad_slots] = {};
    int32_t count = 0;
    for (int32_t slot = 0; slot < list; ++slot)
        if (MATCH_PLAYER *player = team->players[slot]; player && player->is_in_play())
            in_play[count++] = player;
    const bool quick = match->is_quick_simulation();
    const bool short_side = count < formation_slots;
    // This stands before the slot codes and instruction words are used, so whatever it changes in
    // them counts in the placing below.
    if (short_side && !quick)
        load_tactics(false);

    const uint32_t saved_flags = selection_flags;
    // These flags replace the manager's own for the whole repick, and saved_flags brings those
    // back at the end. An early return added in between would have to restore them too.
    selection_flags = short_side ? repick_selection_flags | short_side_selection_flag : repick_selection_flags;
    MATCH_PLAYER *placed[formation_slots] = {};
    int32_t pairs[2 * formation_slots] = {};
    for (int32_t slot = 0; slot < formation_slots; ++slot)
        get_slot_instruction_words(slot, pairs + 2 * slot);
    assign_players_to_positions(in_play, count, slot_codes, formation_slots, 0, placed, second_codes, pairs, nullptr,
                                0);
    // Asks with the same codes, words and flags as the matcher's filling of the main slots, so the
    // figures compare with those that placed the men. The slot must hold a man.
    const auto own_rating = [this, &placed, &pairs](int32_t slot) {
        return placed[slot]->get_position_suitability(
            static_cast<uint16_t>(slot_codes[slot]), selection_flags, static_cast<uint32_t>(pairs[2 * slot]),
            static_cast<uint32_t>(pairs[2 * slot + 1]), team_instructions, static_cast<uint16_t>(second_codes[slot]));
    };

    if (short_side) {
        // A side without its goalkeeper puts the man who fits his own place worst in goal.
        for (int32_t goal = 0; goal < formation_slots; ++goal) {
            if (slot_codes[goal] != goalkeeper_code || placed[goal])
                continue;
            int32_t worst = -1;
            int32_t worst_rating = 0;
            for (int32_t slot = 0; slot < formation_slots; ++slot) {
                if (!placed[slot])
                    continue;
                const int32_t rating = own_rating(slot);
                if (worst < 0 || rating < worst_rating) {
                    worst = slot;
                    worst_rating = rating;
                }
            }
            // With nobody placed at all there is no one to put in goal.
            if (worst < 0)
                break;
            placed[goal] = placed[worst];
            // The place he leaves stays open. It is marked unfilled just below, and its code is
            // then cleared when the tactics are adapted.
            placed[worst] = nullptr;
            // Taking the larger value only ever lengthens the hold: at tick 1000, a hold until
            // 1100 becomes 1160, while one until 1200 stays.
            match->substitution_hold_tick = std::max(match->substitution_hold_tick, match->now + substitution_hold_ticks);
        }
        // adapt_tactics_to_eleven reads slot_filled to tell gaps from men, so it has to be brought
        // up to date first.
        for (int32_t slot = 0; slot < formation_slots; ++slot)
            slot_filled[slot] = placed[slot] ? 1 : 0;
        if (!quick)
            adapt_tactics_to_eleven();
    }

    const bool at_break = (match->state_flags & match_states::break_time) != 0;
    for (int32_t slot = 0; slot < formation_slots; ++slot) {
        MATCH_PLAYER *player = placed[slot];
        if (!player) {
            slot_filled[slot] = 0;
            continue;
        }
        const bool keeper_moving = !quick && player->is_goalkeeper() && !player->is_badly_injured();
        // A goalkeeper who changes slot thinks once here with his old slot still set and again
        // below with the new one. During a break he does neither.
        if (player->formation_slot != slot && keeper_moving && !at_break)
            player->think();
        // The slot must be set before he takes his position and before his attributes are worked
        // out, so that both find the new one.
        player->formation_slot = static_cast<int8_t>(slot);
        player->take_slot_position();
        // The question is put again rather than taken from keeper_moving, as his slot has been set
        // since then.
        if (!quick && player->is_goalkeeper() && !player->is_badly_injured()) {
            match->substitution_hold_tick = std::max(match->substitution_hold_tick, match->now + substitution_hold_ticks);
            if (!at_break)
                player->think();
        }
        player->compute_match_attributes(0);
        slot_filled[slot] = 1;
        if (player->is_goalkeeper())
            match->goalkeepers[side & 1] = player;
    }
    selection_flags = saved_flags;
}

// Slots are found by their code, not by number, so all slots that share the code move together.
// The tactic is given the same code to keep it in step with slot_codes.
void MATCH_MANAGER::change_slot_code(uint16_t from, uint16_t to)
{
    for (int32_t slot = 0; slot < formation_slots; ++slot) {
        if (static_cast<uint16_t>(slot_codes[slot]) != from)
            continue;
        slot_codes[slot] = static_cast<int16_t>(to);
        if (tactics)
            tactics->set_position_flags(slot, to);
    }
}

void MATCH_MANAGER::adapt_tactics_to_eleven()
{
    // A side with either of these flags keeps its formation as it is, gaps included.
    if (control_flags & (manager_controls::human | manager_controls::stored_tactic))
        return;
    for (int32_t slot = 0; slot < formation_slots; ++slot) {
        if (slot_filled[slot])
            continue;
        // The gaps are cleared before any group is looked at, so a later change of code by value
        // cannot catch an empty slot.
        slot_codes[slot] = 0;
        if (tactics)
            tactics->set_position_flags(slot, 0);
    }
    for (const uint16_t role : group_roles) {
        int32_t size = 0;
        uint16_t bits = 0;
        // The codes are read anew for each role, so a man already moved for one role is counted at
        // his new side for the next.
        for (int32_t slot = 0; slot < formation_slots; ++slot) {
            const auto code = static_cast<uint16_t>(slot_codes[slot]);
            if (slot_filled[slot] && code != goalkeeper_code && (code & role)) {
                ++size;
                bits |= code & side_bits;
            }
        }
        rebalance_position_group(bits, size, role);
    }
    if (tactics)
        tactics->update_positions();
}

// Only groups of one to four men are touched. The bits are the sides the group covers between
// them, and they are brought up to date after each move, so each choice sees the result of the one
// before.
void MATCH_MANAGER::rebalance_position_group(uint16_t &bits, int32_t size, uint16_t role)
{
    const auto in_group = [this, role](int32_t slot) {
        return slot_filled[slot] && (static_cast<uint16_t>(slot_codes[slot]) & role) != 0;
    };
    const auto side_of = [this](int32_t slot) { return static_cast<uint16_t>(slot_codes[slot] & side_bits); };
    const auto move = [&](int32_t slot, uint16_t to) {
        const auto from = static_cast<uint16_t>(slot_codes[slot]);
        // Only the side changes and the role stays: 0x104 moved to the centre becomes 0x204.
        change_slot_code(from, static_cast<uint16_t>((from & ~side_bits) | to));
        // Worked out again from all the men rather than by changing one bit, because a shared code
        // may have moved several at once, and another man may still cover the side that was left.
        bits = 0;
        for (int32_t s = 0; s < formation_slots; ++s)
            if (in_group(s))
                bits |= side_of(s);
    };
    // The order of the list is the order of preference; 0 means that all of the sides are covered.
    const auto first_missing = [&bits](std::initializer_list<uint16_t> sides) -> uint16_t {
        for (const uint16_t s : sides)
            if (!(bits & s))
                return s;
        return 0;
    };

    switch (size) {
    case 1:
        if (!(bits & centre))
            for (int32_t slot = 0; slot < formation_slots; ++slot)
                if (in_group(slot)) {
                    move(slot, centre);
                    break;
                }
        break;
    case 2:
        for (int32_t slot = 0; slot < formation_slots; ++slot) {
            if (!in_group(slot))
                continue;
            const uint16_t at = side_of(slot);
            // Men already at left or right centre stay. The comparison is with the whole side
            // value, so a code with two side bits matches none of these and is left alone.
            if (at != right && at != left && at != centre)
                continue;
            if (!(bits & right_centre))
                move(slot, right_centre);
            else if (!(bits & left_centre))
                move(slot, left_centre);
        }
        break;
    case 3: {
        constexpr uint16_t middle = left_centre | centre | right_centre;
        // Players who share side bits may never cover all three: the work stops at the
        // first look that moves nobody.
        for (int32_t moves = 0; moves < rebalance_move_limit && (bits & middle) != middle; ++moves) {
            int32_t moved = -1;
            uint16_t to = 0;
            // The empty centre is filled first from the men next to it. Wide men are looked at
            // only if none of them stands there.
            if (!(bits & centre))
                for (int32_t slot = 0; slot < formation_slots && moved < 0; ++slot)
                    if (in_group(slot) && (side_of(slot) == right_centre || side_of(slot) == left_centre)) {
                        moved = slot;
                        to = centre;
                    }
            for (int32_t slot = 0; slot < formation_slots && moved < 0; ++slot) {
                if (!in_group(slot))
                    continue;
                const uint16_t at = side_of(slot);
                // A wide man takes the nearest uncovered place, going across the centre only when
                // the nearer ones are taken.
                if (at == right)
                    to = first_missing({right_centre, centre, left_centre});
                else if (at == left)
                    to = first_missing({left_centre, centre, right_centre});
                else if ((at == left_centre || at == right_centre) && !(bits & centre))
                    to = centre;
                else
                    to = 0;
                if (to)
                    moved = slot;
            }
            if (moved < 0)
                break;
            move(moved, to);
        }
        break;
    }
    case 4:
        if (bits & centre)
            for (int32_t slot = 0; slot < formation_slots; ++slot)
                if (in_group(slot) && side_of(slot) == centre) {
                    // Four men leave the centre empty, and the first one found there goes out to a
                    // side. With left, left centre and right centre covered, he goes to the right.
                    // If all four other sides are covered he stays.
                    if (const uint16_t to = first_missing({right, left, right_centre, left_centre}))
                        move(slot, to);
                    break;
                }
        break;
    default:
        break;
    }
}
