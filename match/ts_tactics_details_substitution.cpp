// The rules a drag on the tactics screen obeys: before a match it swaps two starting
// players' positions; during one it plans a substitution, kept as a pair until the
// manager confirms.
#include "match/ts_tactics_details.h"

#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "kernel/screen_side.h"
#include "match/match_stats.h"

#include <utility>

namespace {

constexpr uint8_t free_slot = 255;
constexpr uint16_t goalkeeper_code = 0x0001;

bool is_selection_slot(uint8_t slot)
{
    return slot < TS_TACTICS_DETAILS::slot_count;
}

void show_limit_dialog()
{
    RAW_STRING title;
    RAW_STRING text;
    title.translate("Substitution", 0);
    text.translate("You cannot make any more substitutions.", 0);
    if (get_screen_side().show_ok_box)
        get_screen_side().show_ok_box(title, text);
}

} // namespace

int32_t TS_TACTICS_DETAILS::find_free_pair() const
{
    for (int32_t i = 0; i < TS_TACTICS_DETAILS_INFO::pair_count; ++i)
        if (working.substitutions[i].brought_on == free_slot && working.substitutions[i].taken_off == free_slot)
            return i;
    return -1;
}

void TS_TACTICS_DETAILS::clear_captain_if(uint8_t slot)
{
    TACTIC_ROLES &roles = working.info.roles;
    if (!is_empty(slot) && working.info.get_selected_player(slot) == roles.captain &&
        working.info.find_selected_player(roles.captain) >= 0)
        roles.captain = -1;
}

bool TS_TACTICS_DETAILS::can_substitute() const
{
    if (!is_match_mode())
        return lock_value < 0;
    return working.count_planned_substitutions() + working.substitutions_counted < substitutions_allowed;
}

bool TS_TACTICS_DETAILS::substitute(uint8_t a, uint8_t b)
{
    if (!is_selection_slot(a) || !is_selection_slot(b)) {
        report_error(true, "substitute - invalid index", 0);
        return false;
    }
    if (a == b)
        return false;
    const bool in_match = is_match_mode();
    if (in_match && (is_sent_off(a) || is_sent_off(b)))
        return false;

    // Before a match every slot stands for its own place, the substitutes' too.
    const int32_t place_a = in_match ? get_formation_slot(a) : a;
    const int32_t place_b = in_match ? get_formation_slot(b) : b;
    // An injured man with no place on the pitch cannot take part in a change.
    if ((is_injured(a) && place_a < 0) || (is_injured(b) && place_b < 0))
        return false;

    bool on_a = is_player_on_pitch(a);
    bool on_b = is_player_on_pitch(b);
    bool spare_a = !on_a && place_a >= 0;
    bool spare_b = !on_b && place_b >= 0;
    if ((on_a && on_b) || (on_a && spare_b) || (on_b && spare_a)) {
        const int32_t tactic_a = get_formation_slot(a);
        const int32_t tactic_b = get_formation_slot(b);
        if (tactic_a >= 0 && tactic_b >= 0)
            working.info.tactic.swap_players(tactic_a, tactic_b);
        return true;
    }

    // From here b comes on and a goes off.
    if ((on_b && !on_a) || (spare_b && !spare_a)) {
        std::swap(a, b);
        std::swap(on_a, on_b);
        std::swap(spare_a, spare_b);
    } else if (!on_a && !on_b && !spare_a) {
        return false;
    }
    if (in_match && (find_planned_substitution(b) >= 0 || is_sent_off(b)))
        return false;
    if (!can_substitute()) {
        show_limit_dialog();
        return false;
    }

    // A substitute of a planned substitute replaces the man first taken off, in that
    // pair; any other substitution needs a free pair, and without one the drag is refused
    // before the places change, or the screen would show a change the match never gets.
    int32_t replaced_pair = -1;
    for (int32_t i = 0; in_match && i < TS_TACTICS_DETAILS_INFO::pair_count; ++i)
        if (working.substitutions[i].brought_on == a && is_selection_slot(working.substitutions[i].taken_off)) {
            replaced_pair = i;
            break;
        }
    if (in_match && !on_b && replaced_pair < 0 && find_free_pair() < 0) {
        show_limit_dialog();
        return false;
    }

    std::swap(working.players[a].formation_slot, working.players[b].formation_slot);
    if (!in_match || on_b)
        return true;
    if (replaced_pair >= 0) {
        TS_SUBSTITUTION &pair = working.substitutions[replaced_pair];
        a = pair.taken_off;
        pair = TS_SUBSTITUTION();
    }
    TS_SUBSTITUTION &pair = working.substitutions[find_free_pair()];
    pair.brought_on = b;
    pair.taken_off = a;
    clear_captain_if(a);
    return true;
}

bool TS_TACTICS_DETAILS::take_off_injured(uint8_t slot)
{
    if (!is_match_mode() || !is_player_on_pitch(slot))
        return true;
    const int32_t free = find_free_pair();
    if (free < 0)
        return true;
    working.substitutions[free].brought_on = free_slot;
    working.substitutions[free].taken_off = slot;
    clear_captain_if(slot);
    return true;
}

int32_t TS_TACTICS_DETAILS::get_player_for_position(uint16_t position_code) const
{
    const uint8_t place = working.info.tactic.find_slot_by_position(position_code);
    if (place == TACTICS::no_slot)
        return -1;
    if (!is_match_mode())
        return place;
    int32_t slot = -1;
    for (int32_t s = 0; s < slot_count; ++s)
        if (working.players[s].formation_slot == place) {
            slot = s;
            break;
        }
    // Follow the planned pairs to whoever comes on last; the pairs are few, so a round of
    // them that never ends names nobody.
    for (int32_t step = 0; slot >= 0 && step <= TS_TACTICS_DETAILS_INFO::pair_count; ++step) {
        const int32_t pair = find_planned_substitution(uint8_t(slot));
        if (pair < 0)
            return slot;
        const uint8_t on = working.substitutions[pair].brought_on;
        slot = is_selection_slot(on) ? on : -1;
    }
    return -1;
}

bool TS_TACTICS_DETAILS::has_goalkeeper() const
{
    // Outside a match the position's own slot answers, filled or not.
    const int32_t slot = get_player_for_position(goalkeeper_code);
    return slot >= 0 && !is_empty(uint8_t(slot));
}

bool TS_TACTICS_DETAILS::injured_players_replaced() const
{
    if (!is_match_mode())
        return false;
    for (int32_t slot = 0; slot < slot_count; ++slot) {
        const uint8_t s = uint8_t(slot);
        if (!is_empty(s) && get_minute_injured(s) != 0 && get_minute_taken_off(s) == 0)
            return false;
    }
    return true;
}
