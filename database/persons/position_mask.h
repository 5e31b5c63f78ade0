// The set of positions and sides in which positions are passed around, compared, sorted
// and printed: bits 0-6 the positions, 7-11 the sides, 12 free role, 13 central defender.
#pragma once

#include "foundation/text_template.h"

#include <cstdint>

namespace position_flags {
constexpr uint16_t goalkeeper = 0x0001;
constexpr uint16_t sweeper = 0x0002;
constexpr uint16_t defender = 0x0004;
constexpr uint16_t defensive_midfielder = 0x0008;
constexpr uint16_t midfielder = 0x0010;
constexpr uint16_t attacking_midfielder = 0x0020;
constexpr uint16_t attacker = 0x0040;
constexpr uint16_t left = 0x0080;
// The two further centre flags are set only with the centre itself, by the natural
// positions; they sort on either side of it.
constexpr uint16_t centre_second = 0x0100;
constexpr uint16_t centre = 0x0200;
constexpr uint16_t centre_third = 0x0400;
constexpr uint16_t right = 0x0800;
constexpr uint16_t free_role = 0x1000;
constexpr uint16_t central_defender = 0x2000;

constexpr uint16_t positions = 0x007F;
constexpr uint16_t sides = 0x0F80;
constexpr uint16_t any_centre = centre_second | centre | centre_third;
} // namespace position_flags

class POSITION_MASK : public STRING_CLIENT
{
public:
    POSITION_MASK() = default;
    explicit POSITION_MASK(uint16_t flags) : flags(flags) {}
    POSITION_MASK(const POSITION_MASK &) = default;
    POSITION_MASK &operator=(const POSITION_MASK &) = default;

    // The format's first word among "short", "medium", "long" and "lowercase" chooses the
    // form, no format the long one, any other text the letters. Lowercase replaces the
    // text with a news noun and answers its grammar code; the others append the
    // positions (after a "/" when the text is not empty) and the sides, and answer 0.
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    const char *get_type_name() const override { return "position"; }

    // Both hold the goalkeeper, or they share a side and a position.
    bool matches(const POSITION_MASK &other) const;

    uint16_t get_flags() const { return flags; }
    void set_flags(uint16_t value) { flags = value; }
    bool has(uint16_t flag) const { return (flags & flag) != 0; }
    void add(uint16_t flag) { flags = static_cast<uint16_t>(flags | flag); }

private:
    uint16_t flags = 0;
};

// Sorts goalkeepers first, then sweepers, defenders, the midfield from the back and
// attackers, each by side: left, right, then the centre flags.
int32_t position_sort_code(uint16_t flags);
// The noun a news text calls a player of these positions by, in the current language;
// answers the noun's grammar code (0 outside French, Spanish and Italian).
uint8_t position_noun(uint16_t flags, RAW_STRING &output);
