// Whom a player man-marks when his manager names nobody, whether he is his side's last man,
// and the ranking of the team-mates he passes to most.

#include "match/match_player.h"

#include "match/match.h"
#include "match/match_manager.h"
#include "match/match_team.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace {

constexpr uint16_t goalkeeper_bit = 0x1;
constexpr uint16_t sweeper_bit = 0x2;
constexpr uint16_t defender_bit = 0x4;
constexpr uint16_t defensive_midfield_bit = 0x8;
constexpr uint16_t midfielder_bit = 0x10;
constexpr uint16_t attacking_midfield_bit = 0x20;
constexpr uint16_t attacker_bit = 0x40;
constexpr uint16_t left_lane = 0x80;
constexpr uint16_t inside_left_lane = 0x100;
constexpr uint16_t centre_lane = 0x200;
constexpr uint16_t inside_right_lane = 0x400;
constexpr uint16_t right_lane = 0x800;

// From this data version a wide back of a side facing three central attackers with two
// central defenders marks nobody by default.
constexpr uint16_t free_wide_back_version = 102;
// A team-mate within this distance of the deepest man's y is level with him.
constexpr int32_t level_distance = 50;

bool is_one_of(uint16_t value, std::initializer_list<uint16_t> codes)
{
    for (const uint16_t code : codes)
        if (value == code)
            return true;
    return false;
}

// The lines and lanes that face each other: a back takes an attacker and the reverse, a
// holding midfielder an attacking one and the reverse, a midfielder a midfielder; the left
// lane faces the right one and each inside lane the other, the centre the centre.
bool is_facing_position(uint16_t own, uint16_t other)
{
    const bool lines = ((own & (sweeper_bit | defender_bit)) && (other & attacker_bit)) ||
                       ((own & defensive_midfield_bit) && (other & attacking_midfield_bit)) ||
                       ((own & midfielder_bit) && (other & midfielder_bit)) ||
                       ((own & attacking_midfield_bit) && (other & defensive_midfield_bit)) ||
                       ((own & attacker_bit) && (other & (sweeper_bit | defender_bit)));
    const bool lanes = ((own & left_lane) && (other & right_lane)) ||
                       ((own & inside_left_lane) && (other & inside_right_lane)) ||
                       ((own & centre_lane) && (other & centre_lane)) ||
                       ((own & inside_right_lane) && (other & inside_left_lane)) ||
                       ((own & right_lane) && (other & left_lane));
    return lines && lanes;
}

// The wide pairings of a player's exact position: whether the opponent in the position is
// his man in this pass (0 the first, 1 the second).
bool is_wide_pairing(uint16_t own, uint16_t other, int32_t pass, bool outnumbered, bool pressed)
{
    const bool second = pass == 1;
    switch (own) {
    case 0x84:
    case 0x88:
        if (outnumbered)
            return other == 0x440;
        return is_one_of(other, {0x810, 0x820, 0x840}) || (second && other == 0x808);
    case 0x804:
    case 0x808:
        if (outnumbered)
            return other == 0x140;
        return is_one_of(other, {0x90, 0xA0, 0xC0}) || (second && other == 0x88);
    case 0x204:
        return second && other == 0x220;
    case 0x90:
    case 0xA0:
        if (pressed || outnumbered)
            return is_one_of(other, {0x810, 0x820}) ||
                   (second && (other == 0x410 || (own == 0x90 && other == 0x840)));
        return is_one_of(other, {0x804, 0x808}) ||
               (second && (other == 0x810 || other == 0x410 || (own == 0x90 && other == 0x840)));
    case 0x810:
    case 0x820:
        if (pressed || outnumbered)
            return is_one_of(other, {0x90, 0xA0}) ||
                   (second && (other == 0x110 || (own == 0x810 && other == 0xC0)));
        return is_one_of(other, {0x84, 0x88}) ||
               (second && (other == 0x90 || other == 0x110 || (own == 0x810 && other == 0xC0)));
    default:
        return false;
    }
}

} // namespace

MATCH_PLAYER *MATCH_PLAYER::choose_marking_target()
{
    if ((position_flags & goalkeeper_bit) || !opposition)
        return nullptr;
    const MATCH_MANAGER *manager = team ? team->manager : nullptr;
    const bool outnumbered =
        manager && manager->opposing_central_attackers == 3 && manager->own_central_defenders == 2;
    const bool pressed = manager && manager->under_pressure;
    const uint16_t own = position_flags;
    if (outnumbered) {
        const bool wide_back = is_one_of(own, {0x84, 0x88, 0x804, 0x808});
        if (wide_back && match && match->data_version >= free_wide_back_version)
            return nullptr;
        if (!wide_back && own != 0x204 && (own & defender_bit))
            return nullptr;
    }
    const int32_t count = opposition->squad_size < squad_places ? opposition->squad_size : squad_places;
    for (int32_t pass = 0; pass < 2; ++pass)
        for (int32_t i = 0; i < count; ++i) {
            MATCH_PLAYER *other = opposition->squad[i];
            if (!other || !other->is_in_play() || other->is_goalkeeper())
                continue;
            const uint16_t flags = other->position_flags;
            if (is_wide_pairing(own, flags, pass, outnumbered, pressed) || is_facing_position(own, flags))
                return other;
        }
    return nullptr;
}

bool MATCH_PLAYER::is_deepest_player(bool level) const
{
    const MATCH_PLAYER *deepest = team ? team->deepest_player : nullptr;
    if (!level)
        return deepest == this;
    return deepest && std::abs(y - deepest->y) < level_distance;
}

void MATCH_PLAYER::sort_pass_partners(const MATCH_PLAYER *receiver)
{
    if (receiver && receiver != this && receiver->team_list_index < squad_places)
        ++passes_to[receiver->team_list_index];
    // The whole list of twenty-three, substitutes included, so that a man who comes on
    // later is there to be found; the walks over it skip those not on the pitch.
    if (!pass_partners[0] && team) {
        int32_t filled = 0;
        for (MATCH_PLAYER *mate : team->squad)
            if (mate)
                pass_partners[filled++] = mate;
        while (filled < squad_places)
            pass_partners[filled++] = nullptr;
    }
    int32_t count = 0;
    while (count < squad_places && pass_partners[count])
        ++count;
    const auto passes = [this](const MATCH_PLAYER *mate) {
        return mate->team_list_index < squad_places ? passes_to[mate->team_list_index] : 0;
    };
    // Most passes first by repeated exchange; he himself always goes to the end.
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j)
            if (pass_partners[i] == this ||
                (pass_partners[j] != this && passes(pass_partners[i]) < passes(pass_partners[j])))
                std::swap(pass_partners[i], pass_partners[j]);
}
