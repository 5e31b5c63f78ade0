// Filling positions from a pool: the few- and many-candidate placements, the goalkeeper
// check, the bench, the swap pass and the squad rules.
#include "database/persons/player_selection.h"

#include "competitions/squad_selection_rules.h"
#include "database/persons/actual_persons.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// A player worth a set figure at each slot mask, with a keeper rating and an age.
class VALUED_PLAYER : public ACTUAL_PLAYER
{
public:
    // The defaults keep a player out of the special cases: a keeper rating of 1 is under the 10 a
    // keeper slot asks for, and an age of 25 does not count for the young rule.
    VALUED_PLAYER(std::map<uint16_t, int32_t> values, uint8_t keeper = 1, uint8_t age = 25)
        : values(std::move(values)), keeper(keeper), age(age)
    {
    }

    // Answers from the values map by position mask alone and ignores the team, the judge and the
    // rest. A mask without an entry is worth 0, so a test lists just the slots that matter to it.
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value, int64_t role_bits, int64_t role_extra,
                              int32_t role_flags, uint16_t second_position, int32_t strict) const override
    {
        criteria_seen[position] = criteria;
        const auto found = values.find(position);
        return found == values.end() ? 0 : found->second;
    }
    // Reads a map of its own, which lets a test give fits that contradict the values and so tell
    // which of the two a selection used.
    int32_t get_fit_for_position(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                                 const int32_t *choices, int32_t min_value) const override
    {
        const auto found = fits.find(position);
        return found == fits.end() ? 0 : found->second;
    }
    uint8_t get_goalkeeper_rating() const override { return keeper; }
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return age; }

    std::map<uint16_t, int32_t> values;
    std::map<uint16_t, int32_t> fits;
    uint8_t keeper;
    uint8_t age;
    mutable std::map<uint16_t, uint32_t> criteria_seen;
};

// An odd mask, while slot() yields even ones from 0x1000 up (slot(5) is 0x100A), so no outfield
// slot can be taken for the keeper's.
constexpr uint16_t keeper_slot = 0x0001;
// Outfield slot n asks for a mask of its own.
constexpr uint16_t slot(int n) { return uint16_t(0x1000 + 2 * n); }

// Owns the players and keeps a second vector of plain pointers in the same order, the form the
// selection takes. The players sit on the heap, so the pointers stay valid while both vectors
// grow.
struct POOL
{
    VALUED_PLAYER *add(std::map<uint16_t, int32_t> values, uint8_t keeper = 1, uint8_t age = 25)
    {
        players.push_back(std::make_unique<VALUED_PLAYER>(std::move(values), keeper, age));
        list.push_back(players.back().get());
        return players.back().get();
    }

    std::vector<std::unique_ptr<VALUED_PLAYER>> players;
    std::vector<PLAYER *> list;
};

// A sentinel that a slot outside the selection must keep.
PLAYER *const untouched = reinterpret_cast<PLAYER *>(uintptr_t(0x10));

// The masks hold the starting slots first, then the bench, and may outnumber the two together: the
// surplus entries show whether the selection wrote past its slots. A caller that passes scores
// must have sized the vector already.
uint16_t pick(POOL &pool, const std::vector<uint16_t> &masks, uint8_t starting, uint8_t bench,
              std::vector<PLAYER *> &result, uint8_t widen = 0, const SQUAD_SELECTION_RULES *rules = nullptr,
              const int32_t *context = nullptr, std::vector<int32_t> *scores = nullptr)
{
    // Filled with the sentinel, not null, so that a slot cleared by the selection differs from one
    // it never reached.
    result.assign(masks.size(), untouched);
    return select_best_players_for_positions(pool.list.data(), uint16_t(pool.list.size()), masks.data(), starting,
                                             bench, result.data(), 0x5982, nullptr, context, nullptr, widen,
                                             nullptr, scores ? scores->data() : nullptr, rules, 0);
}

TEST(PlayerSelection, NoCandidatesClearsBothGroupsAndNoSlotsAnswersZero)
{
    POOL pool;
    std::vector<PLAYER *> result;
    EXPECT_EQ(pick(pool, {keeper_slot, slot(1), slot(2)}, 2, 1, result), 0);
    EXPECT_EQ(result, std::vector<PLAYER *>(3, nullptr));

    pool.add({{slot(1), 5}});
    EXPECT_EQ(pick(pool, {slot(1)}, 0, 0, result), 0);
}

TEST(PlayerSelection, AKeeperSlotNeedsARatingOfTen)
{
    for (const uint8_t rating : {9, 10}) {
        POOL pool;
        VALUED_PLAYER *keeper = pool.add({{keeper_slot, 50}}, rating);
        std::vector<PLAYER *> result;
        std::vector<int32_t> scores(2, -1);
        // The answer is 1 even in the round where nobody is placed, so it tells that a selection
        // ran, not that slots were filled.
        EXPECT_EQ(pick(pool, {keeper_slot, slot(1)}, 2, 0, result, 0, nullptr, nullptr, &scores), 1);
        EXPECT_EQ(result[0], rating >= 10 ? keeper : nullptr) << int(rating);
        EXPECT_EQ(scores[0], rating >= 10 ? 50 : 0) << int(rating);
    }
}

TEST(PlayerSelection, FewCandidatesTakeTheirBestSlotsAndANaturalKeeperOutfieldWidensTheBench)
{
    std::vector<uint16_t> masks = {keeper_slot};
    for (int n = 1; n < 11; ++n)
        masks.push_back(slot(n));
    // Room for the widened bench: one slot per starting slot, the last left unasked.
    masks.insert(masks.end(), 11, keeper_slot);

    // Five players for eleven starting slots and a bench count of 0. With widen set, taking the
    // keeper out of the outfield adds one bench place, index 11, and he fills it; without it he is
    // left out.
    for (const uint8_t widen : {0, 1}) {
        POOL pool;
        // Worth 90 at slot(5) against 40 in goal, so he is first placed outfield. His rating of 20
        // then gets him removed, while the goal goes to the second keeper, worth 60 there.
        VALUED_PLAYER *keeper = pool.add({{keeper_slot, 40}, {slot(5), 90}}, 20);
        VALUED_PLAYER *second = pool.add({{keeper_slot, 60}}, 12);
        VALUED_PLAYER *a = pool.add({{slot(1), 70}, {slot(2), 80}});
        VALUED_PLAYER *b = pool.add({{slot(2), 75}, {slot(3), 30}});
        VALUED_PLAYER *c = pool.add({{slot(9), 20}});
        std::vector<PLAYER *> result;
        ASSERT_EQ(pick(pool, masks, 11, 0, result, widen), 1);
        EXPECT_EQ(result[0], second);
        // b lost slot 2 to a, who is worth more there, and went to his next best.
        EXPECT_EQ(result[2], a);
        EXPECT_EQ(result[3], b);
        EXPECT_EQ(result[9], c);
        EXPECT_EQ(result[5], nullptr) << "the natural keeper is taken out of the outfield";
        EXPECT_EQ(result[11], widen ? keeper : untouched) << int(widen);
        EXPECT_EQ(result[12], untouched) << "one removal widens the bench by one";
    }
}

TEST(PlayerSelection, APlayerBestAtTwoSlotsKeepsTheOneHardestToReplace)
{
    POOL pool;
    // With b in slot 0 and a in slot 1 the two are worth 95 + 90 = 185; a and c there would be
    // worth 100 + 80 = 180.
    VALUED_PLAYER *a = pool.add({{slot(0), 100}, {slot(1), 90}, {slot(2), 10}});
    VALUED_PLAYER *b = pool.add({{slot(0), 95}, {slot(1), 40}, {slot(2), 10}});
    VALUED_PLAYER *c = pool.add({{slot(0), 10}, {slot(1), 80}, {slot(2), 10}});
    VALUED_PLAYER *d = pool.add({{slot(2), 50}});
    std::vector<PLAYER *> result;
    std::vector<int32_t> scores(4, -1);
    ASSERT_EQ(pick(pool, {slot(0), slot(1), slot(2), slot(3)}, 3, 1, result, 0, nullptr, nullptr, &scores), 1);
    // Giving up slot 0 loses 5 (b replaces him), slot 1 would lose 10.
    EXPECT_EQ(result, (std::vector<PLAYER *>{b, a, d, c}));
    EXPECT_EQ(scores[0], 95);
    EXPECT_EQ(scores[1], 90);
}

TEST(PlayerSelection, TheSwapPassExchangesStartersAndBringsABenchPlayerIn)
{
    {
        // a takes slot 0, b the next best; together they are worth more the other way round.
        POOL pool;
        // Slot by slot the pair is worth 50 + 10 = 60; exchanged it is worth 45 + 40 = 85. The
        // third slot stays null because nobody is left for it.
        VALUED_PLAYER *a = pool.add({{slot(0), 50}, {slot(1), 40}});
        VALUED_PLAYER *b = pool.add({{slot(0), 45}, {slot(1), 10}});
        std::vector<PLAYER *> result;
        ASSERT_EQ(pick(pool, {slot(0), slot(1), slot(2)}, 3, 0, result), 1);
        EXPECT_EQ(result, (std::vector<PLAYER *>{b, a, nullptr}));
    }
    {
        // The natural keeper is taken out of slot 1 and benched, then is worth more at
        // slot 2 than its holder.
        POOL pool;
        // His 30 at slot(2) beats p's 20, so the two exchange places and p goes to the bench. The
        // slot he was taken out of is not filled again, hence the null at index 1.
        VALUED_PLAYER *keeper = pool.add({{keeper_slot, 50}, {slot(1), 80}, {slot(2), 30}}, 20);
        VALUED_PLAYER *p = pool.add({{keeper_slot, 10}, {slot(1), 70}, {slot(2), 20}});
        std::vector<PLAYER *> result;
        ASSERT_EQ(pick(pool, {keeper_slot, slot(1), slot(2), keeper_slot}, 3, 1, result), 1);
        EXPECT_EQ(result, (std::vector<PLAYER *>{nullptr, nullptr, keeper, p}));
    }
}

TEST(PlayerSelection, TheBenchIsValuedAsABenchOnlyWithAMatchContext)
{
    const int32_t context = 1;
    for (const int32_t *given : {static_cast<const int32_t *>(nullptr), &context}) {
        POOL pool;
        pool.add({{slot(0), 50}});
        VALUED_PLAYER *sub = pool.add({{slot(0), 40}, {slot(1), 30}});
        std::vector<PLAYER *> result;
        ASSERT_EQ(pick(pool, {slot(0), slot(1)}, 1, 1, result, 0, nullptr, given), 1);
        EXPECT_EQ(result[1], sub);
        // slot(1) is used by the bench alone, so its entry shows how the bench was valued: 0x5982
        // as passed in, with 0x10000000 added when there is a context.
        EXPECT_EQ(sub->criteria_seen[slot(1)], given ? 0x10005982u : 0x5982u);
    }
}

TEST(PlayerSelection, APoolLargerThanAByteFillsStartersAndBenchOnce)
{
    POOL pool;
    std::vector<uint16_t> masks;
    for (int n = 0; n < 20; ++n)
        masks.push_back(slot(n));
    // More than 255, the most a byte can hold. As 997 is prime and i stays below it, no two
    // players are worth the same at one slot: for n = 0, player 27 has 999 % 997 = 2.
    for (int i = 0; i < 300; ++i) {
        std::map<uint16_t, int32_t> values;
        for (int n = 0; n < 20; ++n)
            values[slot(n)] = (i * 37 + n * 11) % 997;
        pool.add(values);
    }
    std::vector<PLAYER *> result;
    ASSERT_EQ(pick(pool, masks, 11, 9, result), 1);
    std::set<PLAYER *> chosen(result.begin(), result.end());
    // Twenty different entries mean that nobody was chosen twice. Null would count as one of them,
    // so it is ruled out separately.
    EXPECT_EQ(chosen.size(), 20u);
    EXPECT_EQ(chosen.count(nullptr), 0u);
}

TEST(PlayerSelection, TheFitSelectionRatesByFitAndFillsOnlyTheStartingSlots)
{
    POOL pool;
    VALUED_PLAYER *a = pool.add({{slot(0), 90}});
    VALUED_PLAYER *b = pool.add({{slot(1), 90}});
    VALUED_PLAYER *c = pool.add({});
    // The fits run against the values: by value a would take slot(0) and b slot(1), by fit they
    // change places at 7 and 8. c, at 3 in both, displaces neither.
    a->fits = {{slot(0), 1}, {slot(1), 8}};
    b->fits = {{slot(0), 7}, {slot(1), 2}};
    c->fits = {{slot(0), 3}, {slot(1), 3}};
    std::vector<PLAYER *> result(3, untouched);
    const uint16_t masks[] = {slot(0), slot(1), slot(2)};
    ASSERT_EQ(select_players_for_positions_by_fit(pool.list.data(), 3, masks, 2, result.data(), nullptr, nullptr,
                                                  nullptr),
              1);
    EXPECT_EQ(result, (std::vector<PLAYER *>{b, a, untouched}));
    EXPECT_EQ(select_players_for_positions_by_fit(pool.list.data(), 0, masks, 2, result.data(), nullptr, nullptr,
                                                  nullptr),
              0);
    // Held b after the first call, so the null was written by the call with no candidates.
    EXPECT_EQ(result[0], nullptr);
}

// Rule kind 16 counts players of 21 or younger.
constexpr uint8_t young_rule = 16;

TEST(PlayerSelection, AnAtMostRuleReplacesTheCheapestCountingPlayerOrEmptiesHisSlot)
{
    for (const bool replacement_fits : {true, false}) {
        POOL pool;
        VALUED_PLAYER *young[4];
        // Worth 60, 70, 80 and 90 in their slots, and all four count at age 20, one more than the
        // rule allows.
        for (int n = 0; n < 4; ++n)
            young[n] = pool.add({{slot(n), 60 + n * 10}}, 1, 20);
        VALUED_PLAYER *old = pool.add({{slot(0), replacement_fits ? 30 : 0}}, 1, 30);
        SQUAD_SELECTION_RULES rules;
        ASSERT_TRUE(rules.add_rule(young_rule, 3, SQUAD_SELECTION_RULE::at_most));
        std::vector<PLAYER *> result;
        std::vector<int32_t> scores(4, -1);
        ASSERT_EQ(pick(pool, {slot(0), slot(1), slot(2), slot(3)}, 4, 0, result, 0, &rules, nullptr, &scores), 1);
        // Slot 0 scored least, so its holder costs least to give up; the best player there
        // who does not count takes it.
        EXPECT_EQ(result[0], replacement_fits ? old : nullptr);
        EXPECT_EQ(scores[0], replacement_fits ? 30 : 0);
        EXPECT_EQ(result[1], young[1]);
        EXPECT_EQ(result[3], young[3]);
    }
}

TEST(PlayerSelection, AnAtLeastRuleCountsEmptySlots)
{
    // With limit 3, 1 player + 1 empty slot = 2 is too few; dropping the player of 30 leaves 1 + 2
    // = 3.
    for (const int32_t limit : {2, 3}) {
        POOL pool;
        VALUED_PLAYER *young = pool.add({{slot(0), 60}}, 1, 20);
        VALUED_PLAYER *old = pool.add({{slot(1), 50}}, 1, 30);
        SQUAD_SELECTION_RULES rules;
        ASSERT_TRUE(rules.add_rule(young_rule, limit, SQUAD_SELECTION_RULE::at_least));
        std::vector<PLAYER *> result;
        ASSERT_EQ(pick(pool, {slot(0), slot(1), slot(2)}, 3, 0, result, 0, &rules), 1);
        EXPECT_EQ(result[0], young);
        // One counting player and one empty slot meet 2; for 3 the player who does not
        // count goes, and nobody is left to take his place.
        EXPECT_EQ(result[1], limit == 2 ? old : nullptr) << limit;
    }
}

TEST(SquadSelectionPlayerValues, ReplacementCostsAndBetterReplacements)
{
    SQUAD_SELECTION_RULES rules;
    rules.add_rule(young_rule, 3, SQUAD_SELECTION_RULE::at_most);
    rules.add_rule(young_rule, 2, SQUAD_SELECTION_RULE::at_least);
    // One figure per rule, in the order the rules were added: 8 under the at-most rule, 0 under
    // the at-least rule.
    SQUAD_SELECTION_PLAYER_VALUES totals;
    totals.add_value(8);
    totals.add_value(0);
    EXPECT_EQ(totals.get_replacement_cost(1, 70, 0, rules, 0), 70);
    EXPECT_EQ(totals.get_replacement_cost(2, 70, 0, rules, 4), 70);
    // A player who adds 0 to an at-most total cannot bring it down, so dropping him is ruled out.
    // The next check rules out dropping one who counts towards an at-least rule.
    EXPECT_EQ(totals.get_replacement_cost(0, 70, 0, rules, 4), SQUAD_SELECTION_PLAYER_VALUES::never_dropped);
    EXPECT_EQ(totals.get_replacement_cost(1, 70, 1, rules, 4), SQUAD_SELECTION_PLAYER_VALUES::never_dropped);
    EXPECT_EQ(totals.get_replacement_cost(1, 2000000000, 0, rules, 1), 2147483647) << "held, not wrapped";

    auto vector = [](std::initializer_list<int32_t> values) {
        SQUAD_SELECTION_PLAYER_VALUES v;
        for (const int32_t value : values)
            v.add_value(value);
        return v;
    };
    const SQUAD_SELECTION_PLAYER_VALUES holder = vector({1, 1});
    // n is how many of the rules are compared. The last of them must be strictly better than the
    // holder's 1 and the earlier ones must not be worse: {0, 2} with n = 2 passes, as 0 is under 1
    // for at most and 2 is over 1 for at least.
    const struct { std::initializer_list<int32_t> candidate; int32_t n; bool better; } cases[] = {
        {{0, 1}, 1, true},  // fewer under the at-most rule
        {{1, 1}, 1, false}, // no better under the last rule
        {{2, 2}, 2, false}, // worse under an earlier at-most rule
        {{0, 2}, 2, true},
        {{0, 0}, 2, false}, // worse under the at-least rule
    };
    for (const auto &c : cases)
        EXPECT_EQ(vector(c.candidate).is_better_replacement(holder, rules, c.n), c.better) << c.n;

    SQUAD_SELECTION_PLAYER_VALUES sum;
    // The null entry is skipped, giving 1 + 1 = 2 for each rule. Swapping the holder {1, 1} for
    // {0, 5} then gives 2 - 1 + 0 = 1 and 2 - 1 + 5 = 6.
    const SQUAD_SELECTION_PLAYER_VALUES *list[] = {&holder, nullptr, &holder};
    ASSERT_TRUE(sum.add_all(list, 3));
    const SQUAD_SELECTION_PLAYER_VALUES in = vector({0, 5});
    ASSERT_TRUE(sum.swap_player(&holder, &in));
    EXPECT_EQ(sum.get_value(0), 1);
    EXPECT_EQ(sum.get_value(1), 6);
}

} // namespace
