// The team operations of the tactics manager: one team's set found through its human
// manager, then one thing read or changed in it.
#include "managers/tactics/tactics_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/player.h"
#include "database/record_lookup.h"
#include "foundation/error_reporter.h"
#include "foundation/string.h"
#include "managers/tactics/human_tactics_data.h"
#include "match/tactics.h"
#include "match/tactics_info.h"

namespace {

// With 23 slots, 0 and 22 pass while -1 and 23 fail. The operations that write to a slot given by
// the caller test it here first.
bool is_slot(int32_t slot)
{
    return slot >= 0 && slot < TACTICS_INFO::selection_count;
}

PLAYER *player_at(int32_t index)
{
    return PERSON::as_player(find_person_at(index));
}

// A null player and a negative index both become -1, so callers need one test. They must make it
// before searching, because -1 also marks an empty slot and a search for it would find one.
int32_t index_of(const PLAYER *player)
{
    return player && player->get_index() >= 0 ? player->get_index() : -1;
}

// Any human manager counts, active or away: his sets are his either way.
const HUMAN_NON_PLAYER *human_manager_of(const TEAM_BASE *team)
{
    // The cast gives null for a null team and for one that is not a TEAM, so both count as having
    // no human manager.
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    if (!side || !side->is_human_managed(true))
        return nullptr;
    return PERSON::as_human_non_player(side->get_manager());
}

} // namespace

HUMAN_TACTICS_DATA *TACTICS_MANAGER::find_team_tactics_data(const TEAM_BASE *team) const
{
    // A team without a human manager passes null on, which the look-up answers with null.
    return find_human_tactics_data(human_manager_of(team));
}

// The other operations reach a set through here. The pointer leads to the stored set itself, so
// what they write takes effect at once with nothing to commit, and it must not be deleted or used
// after the record is gone.
TACTICS_INFO *TACTICS_MANAGER::get_tactics_info(const TEAM_BASE *team, int16_t set_position) const
{
    const HUMAN_TACTICS_DATA *record = find_team_tactics_data(team);
    if (!record)
        return nullptr;
    // A current entry of -1 stands for the set of the manager's own team, which the
    // record's own look-up follows.
    if (set_position == current_set)
        set_position = record->get_current_index(team);
    return record->get_tactics_info(set_position);
}

bool TACTICS_MANAGER::set_tactics_info(const TEAM_BASE *team, const TACTICS_INFO &info, int16_t set_position)
{
    TACTICS_INFO *set = get_tactics_info(team, set_position);
    if (!set)
        return false;
    // The caller may hand back the very set it got from get_tactics_info; there is then nothing to
    // copy, and the answer is still true.
    if (set != &info)
        *set = info;
    return true;
}

TACTICS *TACTICS_MANAGER::get_team_tactics(const TEAM_BASE *team, int16_t set_position) const
{
    TACTICS_INFO *set = get_tactics_info(team, set_position);
    return set ? &set->tactic : nullptr;
}

PLAYER *TACTICS_MANAGER::get_selected_player(const TEAM_BASE *team, int32_t slot, int16_t set_position) const
{
    const TACTICS_INFO *set = get_tactics_info(team, set_position);
    // The slot is tested before the set is read. An index that belongs to no player, such as the
    // -1 of an empty slot, comes out as null.
    return set && is_slot(slot) ? player_at(set->get_selected_player(slot)) : nullptr;
}

int8_t TACTICS_MANAGER::find_player_slot(const TEAM_BASE *team, const PLAYER *player, int16_t set_position) const
{
    const TACTICS_INFO *set = get_tactics_info(team, set_position);
    const int32_t index = index_of(player);
    if (!set || index < 0)
        return -1;
    // The narrowing loses nothing, as slots end at 22 and -1 stands for not selected.
    return static_cast<int8_t>(set->find_selected_player(index));
}

int8_t TACTICS_MANAGER::get_captain_slot(const TEAM_BASE *team, int16_t set_position) const
{
    const TACTICS_INFO *set = get_tactics_info(team, set_position);
    // Without the test for a negative captain, the search below would look for -1 and report the
    // first empty slot as his.
    if (!set || set->roles.captain < 0)
        return -1;
    return static_cast<int8_t>(set->find_selected_player(set->roles.captain));
}

PLAYER *TACTICS_MANAGER::get_set_piece_taker(const TEAM_BASE *team, int8_t kind, int16_t n,
                                             int16_t set_position) const
{
    const TACTICS_INFO *set = get_tactics_info(team, set_position);
    return set ? player_at(set->roles.get_set_piece_taker_index(kind, n)) : nullptr;
}

int16_t TACTICS_MANAGER::get_set_piece_taker_count(const TEAM_BASE *team, int8_t kind, int16_t set_position) const
{
    const TACTICS_INFO *set = get_tactics_info(team, set_position);
    return set ? set->roles.get_set_piece_taker_count(kind) : 0;
}

void TACTICS_MANAGER::get_position_string(const TEAM_BASE *team, int32_t slot, STRING &text,
                                          int16_t set_position) const
{
    text = RAW_STRING();
    const TACTICS_INFO *set = get_tactics_info(team, set_position);
    if (set)
        set->tactic.get_position_string(slot, text, "");
}

bool TACTICS_MANAGER::place_player(const TEAM_BASE *team, const PLAYER *player, int32_t slot, int16_t set_position)
{
    TACTICS_INFO *set = get_tactics_info(team, set_position);
    const int32_t index = index_of(player);
    if (!set || !is_slot(slot) || index < 0)
        return false;
    // The old slot is emptied before the new one is written. If 57 stands in slot 3 and goes to
    // slot 10, held by 80, slot 3 becomes -1, slot 10 becomes 57 and 80 is out. In the other
    // order, placing him in the slot he already holds would remove him.
    const int32_t held = set->find_selected_player(index);
    if (held >= 0)
        set->set_selected_player(held, -1);
    set->set_selected_player(slot, index);
    return true;
}

bool TACTICS_MANAGER::clear_slot(const TEAM_BASE *team, int32_t slot, int16_t set_position)
{
    TACTICS_INFO *set = get_tactics_info(team, set_position);
    if (!set || !is_slot(slot))
        return false;
    set->set_selected_player(slot, -1);
    return true;
}

bool TACTICS_MANAGER::clear_selection(const TEAM_BASE *team, int16_t set_position)
{
    TACTICS_INFO *set = get_tactics_info(team, set_position);
    if (!set)
        return false;
    for (int32_t slot = 0; slot < TACTICS_INFO::selection_count; ++slot)
        set->set_selected_player(slot, -1);
    return true;
}

bool TACTICS_MANAGER::swap_slots(const TEAM_BASE *team, int32_t slot_a, int32_t slot_b, int16_t set_position)
{
    TACTICS_INFO *set = get_tactics_info(team, set_position);
    if (!set || !is_slot(slot_a) || !is_slot(slot_b))
        return false;
    // The first value is kept aside because the next line overwrites it. An empty slot takes part
    // like a filled one: with 57 in slot 4 and -1 in slot 12, he ends in 12 and slot 4 is empty.
    // Equal slots change nothing.
    const int32_t a = set->get_selected_player(slot_a);
    set->set_selected_player(slot_a, set->get_selected_player(slot_b));
    set->set_selected_player(slot_b, a);
    return true;
}

void TACTICS_MANAGER::change_selection(const TEAM_BASE *team, int32_t person_in, int32_t person_out, int32_t slot,
                                       int16_t set_position)
{
    TACTICS_INFO *set = get_tactics_info(team, set_position);
    if (!set)
        return;
    // Which persons exist picks the case, not the sign of the numbers alone, so an index beyond
    // the person table counts as not given. When neither exists, nothing changes.
    const bool has_in = find_person_at(person_in) != nullptr;
    const bool has_out = find_person_at(person_out) != nullptr;
    if (has_in && has_out) {
        const int32_t slot_in = set->find_selected_player(person_in);
        const int32_t slot_out = set->find_selected_player(person_out);
        // The slot argument plays no part here. With person_in in slot 14 and person_out in slot
        // 6, they end in 6 and 14. Both must be selected already, so a player from outside the 23
        // does not come in this way.
        if (slot_in >= 0 && slot_out >= 0)
            swap_slots(team, slot_in, slot_out, set_position);
    } else if (has_out) {
        const int32_t slot_out = set->find_selected_player(person_out);
        if (slot_out >= 0)
            set->set_selected_player(slot_out, -1);
    } else if (has_in && is_slot(slot)) {
        // As in place_player, he leaves his old slot before taking the new one, which keeps him
        // from standing in two slots. Whoever held the new slot drops out.
        const int32_t held = set->find_selected_player(person_in);
        if (held >= 0)
            set->set_selected_player(held, -1);
        set->set_selected_player(slot, person_in);
    }
}

bool TACTICS_MANAGER::remove_player_from_club_selections(const TEAM_CONTAINER *club, const PLAYER *player,
                                                         int16_t set_position)
{
    const int32_t index = index_of(player);
    bool changed = false;
    // A null club or a player without an index ends the loop before its first pass, giving false.
    for (int32_t i = 0; club && index >= 0 && i < club->get_team_count(); ++i) {
        TACTICS_INFO *set = get_tactics_info(club->get_team(i), set_position);
        // A team that no human runs has no set and is passed over like one that did not select
        // him, so the remaining teams are still searched.
        const int32_t slot = set ? set->find_selected_player(index) : -1;
        if (slot < 0)
            continue;
        set->set_selected_player(slot, -1);
        changed = true;
    }
    return changed;
}

void TACTICS_MANAGER::store_holiday_selection(HUMAN_NON_PLAYER *human)
{
    const TEAM_BASE *team = human ? human->get_club_team() : nullptr;
    // Without a club team the line-up kept from before stays untouched, unlike the case of a team
    // without a set, which overwrites it.
    if (!team)
        return;
    const TACTICS_INFO *set = get_tactics_info(team, current_set);
    // A team whose set cannot be found leaves no tactic to take the flags from: every
    // entry is stored empty.
    for (int32_t entry = 0; entry < HUMAN_NON_PLAYER::kept_selection_size; ++entry) {
        const PERSON *person = set ? find_person_at(set->get_selected_player(entry)) : nullptr;
        // Only starting places have position flags in the tactic. Entry 4 takes the flags of slot
        // 4, while entry 13 keeps its person but gets 0, as asking the tactic for slot 13 would go
        // past its places.
        const uint16_t flags = set && entry < TACTICS::slot_count ? set->tactic.get_position_flags(entry) : 0;
        human->set_kept_selection_entry(entry, person, static_cast<int16_t>(flags));
    }
}

int32_t TACTICS_MANAGER::get_selection_index(const TEAM_BASE *team, const PLAYER *player, int32_t tactic) const
{
    // The argument is a set position despite its name; -1 survives the narrowing and still means
    // the current set.
    return find_player_slot(team, player, static_cast<int16_t>(tactic));
}

const TACTICS *TACTICS_MANAGER::get_team_tactics(const TEAM_BASE *team) const
{
    // The second argument selects the overload that takes a set position, so this does not call
    // itself.
    return get_team_tactics(team, current_set);
}

const TACTIC_ROLES *TACTICS_MANAGER::get_team_roles(const TEAM_BASE *team) const
{
    const TACTICS_INFO *set = get_tactics_info(team, current_set);
    // The roles are part of the stored set, so the pointer shows later changes and lasts only as
    // long as that set.
    return set ? &set->roles : nullptr;
}

PERSON *TACTICS_MANAGER::get_squad_player(const TEAM_BASE *team, int32_t slot) const
{
    // A slot outside 0-22, an empty slot and an unresolved team all give null, so callers cannot
    // tell them apart.
    return get_selected_player(team, slot, current_set);
}
