#include "foundation/random.h"

#include "foundation/number_clamp.h"

#include "platform/host/host.h"

#include <cmath>
#include <memory>

namespace {

RANDOM_SEED_SOURCE seed_source = nullptr;
void *seed_context = nullptr;
thread_local RANDOM_SEED_SOURCE thread_seed_source = nullptr;
thread_local void *thread_seed_context = nullptr;

// Outside a game: the tick the last fresh pair was taken at, and how many were taken then.
bool tick_seen = false;
uint32_t last_tick = 0;
uint32_t made_at_tick = 0;

RANDOM_SEED pair_from_ticks()
{
    const uint32_t tick = host::get_tick_count();
    if (!tick_seen || tick != last_tick) {
        tick_seen = true;
        last_tick = tick;
        made_at_tick = 0;
    }
    return mix_random_seed(tick, made_at_tick++, 0);
}

constexpr double radians_per_degree = 0.017453292519943295;

// A word of the regenerated state from the word in its place, the next and the far one.
uint32_t next_word(uint32_t word, uint32_t following, uint32_t far)
{
    const uint32_t y = (word & 0x80000000u) | (following & 0x7FFFFFFFu);
    return far ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
}

// The first outputs of the state seeded from each value below the modulus, kept once a
// generator has made them: the game makes thousands of generators a day for a few draws
// each (a player's openness to unhappiness takes up to seven of his), and seeding a
// state costs two passes over its 624 words. An output has 31 bits: the top bit of a
// value's first word marks the value known, so that one line of memory holds both the
// mark and the words.
constexpr int32_t opening_words = RANDOM::opening_count;
constexpr uint32_t known_mark = 0x80000000u;
struct alignas(32) OPENINGS
{
    uint32_t words[RANDOM_SEED::modulus][opening_words];
};

// One table a thread, so that a generator made off the game's thread never races it. The
// library is loaded with the program, so its thread's table is found at a fixed offset
// rather than asked of the loader at every draw.
OPENINGS &get_openings()
{
    [[gnu::tls_model("initial-exec")]] thread_local std::unique_ptr<OPENINGS> openings;
    if (!openings)
        openings = std::make_unique<OPENINGS>();
    return *openings;
}

} // namespace

bool RANDOM_SEED::pack(DATA_STREAM &stream) const
{
    return stream.write_unsigned_long(first) && stream.write_unsigned_long(second);
}

bool RANDOM_SEED::unpack(DATA_STREAM &stream)
{
    return stream.read_unsigned_long(first) && stream.read_unsigned_long(second);
}

void set_random_seed_source(RANDOM_SEED_SOURCE source, void *context)
{
    seed_source = source;
    seed_context = context;
}

RANDOM_SEED_SOURCE get_random_seed_source()
{
    return seed_source;
}

void set_thread_random_seed_source(RANDOM_SEED_SOURCE source, void *context)
{
    thread_seed_source = source;
    thread_seed_context = context;
}

RANDOM_SEED_SOURCE get_thread_random_seed_source(void *&context)
{
    context = thread_seed_context;
    return thread_seed_source;
}

RANDOM_SEED mix_random_seed(uint32_t a, uint32_t b, uint32_t c)
{
    // A 64-bit mix of the three: every input bit moves both halves of the pair.
    uint64_t x = (static_cast<uint64_t>(a) << 32 | b) ^ (static_cast<uint64_t>(c) * 0x9E3779B97F4A7C15ull);
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return RANDOM_SEED(static_cast<uint32_t>(x >> 32) % RANDOM_SEED::modulus,
                       static_cast<uint32_t>(x) % RANDOM_SEED::modulus);
}

RANDOM::RANDOM()
{
    RANDOM_SEED pair;
    if (thread_seed_source) {
        if (!thread_seed_source(thread_seed_context, pair))
            pair = RANDOM_SEED();
    } else if (!seed_source || !seed_source(seed_context, pair)) {
        pair = pair_from_ticks();
    }
    set_seed(pair);
}

RANDOM::RANDOM(const RANDOM_SEED &pair)
{
    set_seed(pair);
}

void RANDOM::set_seed(const RANDOM_SEED &pair)
{
    seed_pending = true;
    pending_value = pair.second;
    remaining = 0;
    seed.first = pair.first % RANDOM_SEED::modulus;
    seed.second = pair.second % RANDOM_SEED::modulus;
    // The value's line of the table lies anywhere in a megabyte and a half, and the first
    // draw waits on it: asked for now, it is on its way while the caller works up to it.
    prefetch_random_openings(pair);
}

void prefetch_random_openings(const RANDOM_SEED &pair)
{
    if (pair.second < RANDOM_SEED::modulus)
        __builtin_prefetch(get_openings().words[pair.second]);
}

void RANDOM::seed_state(uint32_t value)
{
    state[0] = value;
    for (int32_t i = 1; i < state_size; ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + static_cast<uint32_t>(i);
    regenerate();
}

void RANDOM::make_openings(uint32_t value, uint32_t *words)
{
    // The seeding's chain runs its whole length, each word from the one before, but the
    // regeneration makes only the last words, the draws' first, and the few they are
    // made of: a word from the far range (227 on) takes a word made before it 227 back,
    // and the last word the first and the 396th made.
    uint32_t seeded[state_size];
    seeded[0] = value;
    for (int32_t i = 1; i < state_size; ++i)
        seeded[i] = 1812433253u * (seeded[i - 1] ^ (seeded[i - 1] >> 30)) + static_cast<uint32_t>(i);
    const auto made = [&seeded](int32_t k) {
        const auto early = [&seeded](int32_t j) {
            return next_word(seeded[j], seeded[j + 1], seeded[j + regeneration_shift]);
        };
        // A word of the far range, from a word of the near one (k < 454) or of the far
        // one, itself from a near one.
        const auto far = [&seeded, &early](int32_t j) {
            const int32_t back = j - (state_size - regeneration_shift);
            const uint32_t earlier = back < state_size - regeneration_shift
                                         ? early(back)
                                         : next_word(seeded[back], seeded[back + 1],
                                                     early(back - (state_size - regeneration_shift)));
            return next_word(seeded[j], seeded[j + 1], earlier);
        };
        if (k < state_size - 1)
            return far(k);
        return next_word(seeded[k], early(0), far(k + regeneration_shift - state_size));
    };
    for (int32_t k = 0; k < opening_count; ++k)
        words[k] = temper(made(state_size - 1 - k));
}

void RANDOM::regenerate()
{
    // Each word in turn from itself, the next word and the word 397 on, wrapping round to
    // the words already made; the three ranges spare the wrap's division on every word.
    // The first range goes in whole fours and then its last three words, so that the
    // compiler takes it four words at a time as it does the second, whose 396 words
    // divide by four.
    constexpr int32_t shift = regeneration_shift;
    constexpr int32_t unwrapped = state_size - shift;
    int32_t k = 0;
    for (; k < unwrapped - unwrapped % 4; ++k)
        state[k] = next_word(state[k], state[k + 1], state[k + shift]);
    for (; k < unwrapped; ++k)
        state[k] = next_word(state[k], state[k + 1], state[k + shift]);
    for (; k < state_size - 1; ++k)
        state[k] = next_word(state[k], state[k + 1], state[k + shift - state_size]);
    state[k] = next_word(state[k], state[0], state[k + shift - state_size]);
    remaining = state_size;
}

int32_t RANDOM::draw_number(int32_t n)
{
    uint32_t v = 0;
    if (seed_pending && pending_value < RANDOM_SEED::modulus) {
        uint32_t *opening = get_openings().words[pending_value];
        if (!(opening[0] & known_mark)) {
            // The table's words alone, without seeding the state: most generators draw
            // no further.
            make_openings(pending_value, opening);
            opening[0] |= known_mark;
        }
        if (remaining < opening_words) {
            v = opening[remaining++] & ~known_mark;
        } else {
            // Past the table: the state as it stands once the table's words are drawn.
            seed_pending = false;
            seed_state(pending_value);
            remaining -= opening_words;
        }
    } else if (seed_pending) {
        seed_pending = false;
        seed_state(pending_value);
    }
    if (!seed_pending) {
        if (remaining <= 0)
            regenerate();
        v = temper(state[--remaining]);
    }
    return scale_draw(v, n);
}

bool RANDOM::pack(DATA_STREAM &stream) const
{
    return seed.pack(stream);
}

bool RANDOM::unpack(DATA_STREAM &stream)
{
    return seed.unpack(stream);
}

int32_t scaled_sin(int16_t angle, int32_t length)
{
    return clamp_to_int32(std::sin(angle * radians_per_degree) * length);
}

int32_t scaled_cos(int16_t angle, int32_t length)
{
    return clamp_to_int32(std::cos(angle * radians_per_degree) * length);
}
