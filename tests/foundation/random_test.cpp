#include "byte_stream.h"
#include "report_capture.h"

#include "foundation/array.h"
#include "foundation/random.h"
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

// What a draw of n gives for one output of the reference generator.
int32_t expected_draw(uint32_t reference_output, int32_t n)
{
    const uint64_t v = reference_output & 0x7FFFFFFFu;
    return static_cast<int32_t>((v * static_cast<uint64_t>(n)) >> 31);
}

} // namespace

TEST(Random, DrawsTheReferenceWordsFromTheLastDown)
{
    // The state seeded from 5489 is the reference MT19937's; its outputs are the
    // tempered words 0..623 in order, and the draws take them from 623 down.
    std::mt19937 reference(5489);
    std::vector<uint32_t> outputs(2 * 624);
    for (uint32_t &o : outputs)
        o = reference();

    RANDOM random(RANDOM_SEED(0, 5489));
    const int32_t sizes[] = {(1 << 30) - 1, 100, 7, 1000000};
    for (int32_t k = 0; k < 624; ++k) {
        const int32_t n = sizes[k % 4];
        ASSERT_EQ(random.get_number(n), expected_draw(outputs[623 - k], n)) << "draw " << k;
    }
    // The 625th draw regenerates the state first.
    for (int32_t k = 0; k < 624; ++k)
        ASSERT_EQ(random.get_number((1 << 30) - 1), expected_draw(outputs[624 + 623 - k], (1 << 30) - 1))
            << k;
}

TEST(Random, AValueSeenBeforeDrawsTheSameWords)
{
    // The first generator of a value may seed its state in full and the later ones take
    // their first words from what it left; every one draws the reference words, through
    // the first few, past them and past the first regeneration. A value beyond the pair's
    // range (a generator seeded with a pair as given) seeds its state in full every time.
    const uint32_t values[] = {0, 1, 5489, 77777, 99999, 100000, 105489};
    const int32_t lengths[] = {1, 3, 4, 5, 7, 8, 9, 700};
    for (const uint32_t value : values) {
        std::mt19937 reference(value);
        std::vector<uint32_t> outputs(2 * 624);
        for (uint32_t &o : outputs)
            o = reference();
        for (int32_t pass = 0; pass < 2; ++pass)
            for (const int32_t length : lengths) {
                RANDOM random(RANDOM_SEED(3, value));
                for (int32_t k = 0; k < length; ++k) {
                    const uint32_t word = outputs[k < 624 ? 623 - k : 624 + 1247 - k];
                    ASSERT_EQ(random.get_number(1000003), expected_draw(word, 1000003))
                        << value << " pass " << pass << " length " << length << " draw " << k;
                }
            }
        // A generator seeded again part way starts from the first word again.
        RANDOM again(RANDOM_SEED(3, value));
        again.get_number(10);
        again.get_number(10);
        again.set_seed(RANDOM_SEED(3, value));
        EXPECT_EQ(again.get_number(1000003), expected_draw(outputs[623], 1000003)) << value;
    }
}

TEST(Random, ASeedPairReplaysItsDraws)
{
    RANDOM a(RANDOM_SEED(12, 34567));
    std::vector<int32_t> first;
    for (int32_t i = 0; i < 1000; ++i)
        first.push_back(a.get_number(i % 50 + 1));

    RANDOM b;
    b.set_seed(a.get_seed());
    RANDOM c(RANDOM_SEED(12, 34568));
    bool differs = false;
    for (int32_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(b.get_number(i % 50 + 1), first[i]) << i;
        differs = differs || c.get_number(i % 50 + 1) != first[i];
    }
    EXPECT_TRUE(differs);

    // A pair is kept below 100,000, but the state comes from the second value as given.
    RANDOM reduced(RANDOM_SEED(100001, 105489));
    EXPECT_EQ(reduced.get_seed().first, 1u);
    EXPECT_EQ(reduced.get_seed().second, 5489u);
    RANDOM plain(RANDOM_SEED(1, 5489));
    bool same = true;
    for (int32_t i = 0; i < 20; ++i)
        same = same && reduced.get_number(1000) == plain.get_number(1000);
    EXPECT_FALSE(same);
}

TEST(Random, NumbersStayInRange)
{
    RANDOM random(RANDOM_SEED(1, 2));
    bool seen[2] = {};
    for (int32_t i = 0; i < 2000; ++i) {
        EXPECT_EQ(random.get_number(1), 0);
        const int32_t two = random.get_number(2);
        ASSERT_TRUE(two == 0 || two == 1);
        seen[two] = true;
        const int32_t big = random.get_number((1 << 30) - 1);
        ASSERT_TRUE(big >= 0 && big < (1 << 30) - 1);
        EXPECT_EQ(random.get_number(0), 0);
        const int32_t negative = random.get_number(-5);
        ASSERT_TRUE(negative >= -5 && negative <= 0);
    }
    EXPECT_TRUE(seen[0] && seen[1]);

    const RANDOM fresh;
    EXPECT_LT(fresh.get_seed().first, 100000u);
    EXPECT_LT(fresh.get_seed().second, 100000u);
}

TEST(Random, OnlyTheSeedPairIsStreamed)
{
    RANDOM random(RANDOM_SEED(12345, 678));
    BYTE_STREAM s(1);
    ASSERT_TRUE(random.pack(s));
    EXPECT_EQ(s.bytes, (std::vector<uint8_t>{0x39, 0x30, 0, 0, 0xA6, 0x02, 0, 0}));

    // Unpacking takes the pair but leaves the state: restoring means set_seed with it.
    RANDOM other(RANDOM_SEED(1, 1));
    RANDOM twin(RANDOM_SEED(1, 1));
    ASSERT_TRUE(other.unpack(s));
    EXPECT_EQ(other.get_seed().first, 12345u);
    EXPECT_EQ(other.get_seed().second, 678u);
    EXPECT_EQ(other.get_number(1000000), twin.get_number(1000000));

    BYTE_STREAM cut(1, {1, 0, 0, 0, 2, 0});
    EXPECT_FALSE(other.unpack(cut));
}

TEST(Random, ShuffleMixesOnlyTheGivenRange)
{
    ARRAY<int32_t, int32_t> list;
    for (int32_t i = 0; i < 10; ++i)
        list.add(i);
    bool moved = false;
    for (int32_t round = 0; round < 20 && !moved; ++round) {
        shuffle(list, 2, 5);
        std::vector<int32_t> inside;
        for (int32_t i = 0; i < 10; ++i) {
            if (i < 2 || i > 5)
                ASSERT_EQ(list.get(i), i);
            else
                inside.push_back(list.get(i));
        }
        moved = inside != std::vector<int32_t>{2, 3, 4, 5};
        std::sort(inside.begin(), inside.end());
        ASSERT_EQ(inside, (std::vector<int32_t>{2, 3, 4, 5}));
    }
    EXPECT_TRUE(moved);

    // The whole list by default; a range beyond the entries only exchanges those that exist.
    shuffle(list);
    shuffle(list, 8, 20);
    std::vector<int32_t> all;
    for (int32_t i = 0; i < list.get_count(); ++i)
        all.push_back(list.get(i));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST(Random, ScaledSineAndCosineTruncateTowardZero)
{
    const struct
    {
        int16_t angle;
        int32_t length;
        int32_t sine;
        int32_t cosine;
    } cases[] = {
        {0, 100, 0, 100},  {90, 100, 100, 0}, {-90, 100, -100, 0},  {180, 100, 0, -100},
        {30, 100, 49, 86}, {60, 100, 86, 50}, {45, 1000, 707, 707}, {270, 50, -50, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(scaled_sin(c.angle, c.length), c.sine) << c.angle;
        EXPECT_EQ(scaled_cos(c.angle, c.length), c.cosine) << c.angle;
    }
}

TEST(Random, FreshPairsRepeatForTheSameTicksAndComeFromTheSourceWhenItHasOne)
{
    const auto pairs_at = [](uint32_t ticks) {
        // Another tick in between starts the count again, as a new run would.
        host::set_manual_ticks(ticks + 1);
        RANDOM other;
        host::set_manual_ticks(ticks);
        std::vector<std::pair<uint32_t, uint32_t>> pairs;
        for (int i = 0; i < 3; ++i) {
            RANDOM random;
            pairs.emplace_back(random.get_seed().first, random.get_seed().second);
            EXPECT_LT(random.get_seed().first, RANDOM_SEED::modulus);
            EXPECT_LT(random.get_seed().second, RANDOM_SEED::modulus);
        }
        return pairs;
    };
    const auto first = pairs_at(5000);
    EXPECT_EQ(pairs_at(5000), first);
    // Each generator of one tick has a pair of its own; another tick gives others.
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(pairs_at(6000), first);

    // A source that has a pair gives it; one that has none leaves it to the ticks.
    struct SOURCE
    {
        bool has_pair;
        int asked = 0;
    } source{true};
    set_random_seed_source(
        [](void *context, RANDOM_SEED &pair) {
            auto *s = static_cast<SOURCE *>(context);
            ++s->asked;
            pair = RANDOM_SEED(7, 11);
            return s->has_pair;
        },
        &source);
    RANDOM given;
    EXPECT_EQ(given.get_seed().first, 7u);
    EXPECT_EQ(given.get_seed().second, 11u);
    source.has_pair = false;
    host::set_manual_ticks(5000);
    RANDOM from_ticks;
    EXPECT_EQ(std::make_pair(from_ticks.get_seed().first, from_ticks.get_seed().second), first[0]);
    EXPECT_EQ(source.asked, 2);
    set_random_seed_source(nullptr, nullptr);
    host::clear_manual_ticks();
}
