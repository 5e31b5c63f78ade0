// The game's random numbers: a Mersenne twister (MT19937) that answers whole numbers
// from 0 to n-1. A generator is seeded from a pair of numbers below 100,000 that it
// keeps and streams, so a sequence of draws (a match, say) can be repeated by
// seeding another generator with the same pair.
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>

template <class T, class I> class ARRAY;

class RANDOM_SEED : public DATA_STREAM_CLIENT
{
public:
    static constexpr uint32_t modulus = 100000;

    RANDOM_SEED() = default;
    RANDOM_SEED(uint32_t first, uint32_t second) : first(first), second(second) {}

    // first, then second, each as an unsigned 32-bit value (8 bytes).
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

    uint32_t first = 0;
    // The value the generator's state is seeded from.
    uint32_t second = 0;
};

class RANDOM : public DATA_STREAM_CLIENT
{
public:
    static constexpr int32_t state_size = 624;
    // The first outputs of a value kept for the generators made from it later.
    static constexpr int32_t opening_count = 8;

    // A fresh pair from the seed source: in a game, the game's; outside one, the host
    // layer's tick count and how many fresh generators that tick has made, so that a run
    // whose ticks are set from outside draws the same numbers every time.
    RANDOM();
    explicit RANDOM(const RANDOM_SEED &seed);
    void set_seed(const RANDOM_SEED &seed);
    const RANDOM_SEED &get_seed() const { return seed; }

    // A number from 0 to n-1 for n from 1 to 2^30-1: floor(v * n / 2^31) of the next
    // 31-bit output v. Every call draws one word, whatever n is; n = 0 gives 0 and a
    // negative n a number from n to 0.
    // Inline for the usual draw, a seeded state with words left: the match draws some
    // thousands a minute.
    int32_t get_number(int32_t n)
    {
        if (!seed_pending && remaining > 0)
            return scale_draw(temper(state[--remaining]), n);
        return draw_number(n);
    }

    // Only the seed pair is streamed. unpack does not re-seed: a caller restoring a
    // generator reads the pair and passes it to set_seed.
    bool pack(DATA_STREAM &stream) const override;
    bool unpack(DATA_STREAM &stream) override;

private:
    // The 31-bit output a word of the state gives.
    static uint32_t temper(uint32_t y)
    {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        return (y & 0x7FFFFFFFu) ^ (y >> 18);
    }
    // floor(v * n / 2^31): the upper half of v times 2n, kept exact for any n.
    static int32_t scale_draw(uint32_t v, int32_t n)
    {
        return static_cast<int32_t>((static_cast<int64_t>(v) * n) >> 31);
    }
    // A draw that seeds or regenerates the state first, or takes a known opening.
    int32_t draw_number(int32_t n);
    // The first opening_count outputs of the state seeded from the value, into words.
    static void make_openings(uint32_t value, uint32_t *words);
    // How far on the word is that a word of the state is regenerated from.
    static constexpr int32_t regeneration_shift = 397;
    void seed_state(uint32_t value);
    void regenerate();

    uint32_t state[state_size];
    // Words still to draw before the state is regenerated; the next draw takes
    // word remaining-1, so the words go from the last down to the first.
    int32_t remaining = 0;
    // The state is seeded at the first draw: many generators are made for a draw that
    // their caller's conditions then never ask for, and seeding costs a regeneration.
    // Until then the first outputs of a value seen before come from a table, and
    // remaining counts those drawn.
    bool seed_pending = false;
    uint32_t pending_value = 0;
    RANDOM_SEED seed;
};

// Where fresh generators take their pairs; null goes back to the tick count. The source
// is asked once for every generator made without a pair, and answers false when it has
// none to give (the tick count gives it then).
using RANDOM_SEED_SOURCE = bool (*)(void *context, RANDOM_SEED &pair);
void set_random_seed_source(RANDOM_SEED_SOURCE source, void *context);
RANDOM_SEED_SOURCE get_random_seed_source();
// A source for the calling thread alone, asked before the program's while it is set: a
// unit of work played off the game's thread takes its fresh pairs from its own seed, never
// from the game's run. Null takes it away.
void set_thread_random_seed_source(RANDOM_SEED_SOURCE source, void *context);
RANDOM_SEED_SOURCE get_thread_random_seed_source(void *&context);
// A pair from any three numbers, each of its halves below the modulus: the same numbers
// give the same pair.
RANDOM_SEED mix_random_seed(uint32_t a, uint32_t b, uint32_t c);
// Asks for the first outputs of the pair's value ahead of a generator that will be made
// from it, so that they are on their way by its first draw; nothing is drawn or kept.
void prefetch_random_openings(const RANDOM_SEED &pair);

// The sine and cosine of an angle in whole degrees times a length, truncated toward zero.
int32_t scaled_sin(int16_t angle, int32_t length);
int32_t scaled_cos(int16_t angle, int32_t length);

// Mixes the entries first..last of an array (-1 for first means 0, -1 for last the
// last index) with a generator made for the purpose: as many swaps as the range has
// entries, each between two positions drawn from the whole range, ends included.
// Positions beyond the array's count are drawn but never swapped.
template <class T, class I> void shuffle(ARRAY<T, I> &array, int32_t first = -1, int32_t last = -1)
{
    const int32_t count = array.get_count();
    if (first == -1)
        first = 0;
    if (last == -1)
        last = count - 1;
    if (first < 0 || last < first)
        return;
    const int32_t n = last - first + 1;
    RANDOM random;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t i = first + random.get_number(n);
        const int32_t j = first + random.get_number(n);
        if (i != j && i < count && j < count)
            array.swap(i, j);
    }
}
