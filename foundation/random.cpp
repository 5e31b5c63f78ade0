#include "foundation/random.h"

#include "foundation/number_clamp.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

// The C library's generator is seeded once per run, by the first generator made.
bool library_generator_unseeded = true;

void seed_library_generator()
{
    if (!library_generator_unseeded)
        return;
    library_generator_unseeded = false;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

constexpr double radians_per_degree = 0.017453292519943295;

} // namespace

bool RANDOM_SEED::pack(DATA_STREAM &stream) const
{
    return stream.write_unsigned_long(first) && stream.write_unsigned_long(second);
}

bool RANDOM_SEED::unpack(DATA_STREAM &stream)
{
    return stream.read_unsigned_long(first) && stream.read_unsigned_long(second);
}

RANDOM::RANDOM()
{
    seed_library_generator();
    // The first value taken becomes the second of the pair.
    seed.second = static_cast<uint32_t>(std::rand()) % RANDOM_SEED::modulus;
    seed.first = static_cast<uint32_t>(std::rand()) % RANDOM_SEED::modulus;
    seed_state(seed.second);
}

RANDOM::RANDOM(const RANDOM_SEED &pair)
{
    seed_library_generator();
    set_seed(pair);
}

void RANDOM::set_seed(const RANDOM_SEED &pair)
{
    seed_state(pair.second);
    seed.first = pair.first % RANDOM_SEED::modulus;
    seed.second = pair.second % RANDOM_SEED::modulus;
}

void RANDOM::seed_state(uint32_t value)
{
    state[0] = value;
    for (int32_t i = 1; i < state_size; ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + static_cast<uint32_t>(i);
    regenerate();
}

void RANDOM::regenerate()
{
    for (int32_t k = 0; k < state_size; ++k) {
        const uint32_t y = (state[k] & 0x80000000u) | (state[(k + 1) % state_size] & 0x7FFFFFFFu);
        state[k] = state[(k + 397) % state_size] ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
    }
    remaining = state_size;
}

int32_t RANDOM::get_number(int32_t n)
{
    if (remaining <= 0)
        regenerate();
    uint32_t y = state[--remaining];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    const uint32_t v = (y & 0x7FFFFFFFu) ^ (y >> 18);
    // floor(v * n / 2^31): the upper half of v times 2n, kept exact for any n.
    return static_cast<int32_t>((static_cast<int64_t>(v) * n) >> 31);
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
