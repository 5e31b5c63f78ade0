/*
 * Keeps a manager's tactic sets and, for each team of the club or nation they work for, which set
 * is current. tactics_infos owns the sets; current_sets is indexed by a team's place in its
 * container, and its entries are positions in tactics_infos, or own_team_set to follow the
 * manager's own team. Code that moves sets must therefore correct current_sets too, as
 * remove_tactics_info() does. pack() and unpack() have to keep the same field order.
 */
#include "managers/tactics/human_tactics_data.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_record.h"
#include "database/database_table.h"
#include "database/persons/generated_persons.h"
#include "database/persons/human_non_player.h"
#include "managers/tactics/tactics_manager.h"
#include "match/tactics_info.h"

#include <new>

namespace {

// The smallest stream forms: a team sheet's 23 person indices, and a current-set entry.
constexpr int64_t least_set_bytes = int64_t(TACTICS_INFO::selection_count) * 4;
constexpr int64_t current_entry_bytes = 2;

// Two null teams are not the same team, so a set without a team matches nothing. Different objects
// with equal unique ids do match.
bool same_team(const TEAM_BASE *a, const TEAM_BASE *b)
{
    return a && b && (a == b || a->get_unique_id() == b->get_unique_id());
}

} // namespace

HUMAN_TACTICS_DATA::HUMAN_TACTICS_DATA()
{
    if (TACTICS_INFO *set = make_set()) {
        if (tactics_infos.add(set) < 0)
            delete set;
    }
    current_sets.add(0);
}

HUMAN_TACTICS_DATA::HUMAN_TACTICS_DATA(HUMAN_NON_PLAYER *manager) : owner(manager)
{
    const TEAM_CONTAINER *container = get_team_container();
    if (!container) {
        if (TACTICS_INFO *set = make_set()) {
            if (tactics_infos.add(set) < 0)
                delete set;
        }
        current_sets.add(0);
        return;
    }
    // Sets are added in the container's order to an empty list, so as long as each can be made,
    // team i gets set i: three teams give entries 0, 1 and 2.
    for (int16_t i = 0; i < container->get_team_count(); ++i) {
        ensure_team_tactics_info(container->get_team(i));
        current_sets.add(i);
    }
}

HUMAN_TACTICS_DATA::~HUMAN_TACTICS_DATA()
{
    tactics_infos.clear(true, true);
}

// The caller owns the set until tactics_infos takes it, and must delete it if that fails. Manager
// and team are left for ensure_team_tactics_info() to fill in.
TACTICS_INFO *HUMAN_TACTICS_DATA::make_set() const
{
    TACTICS_INFO *set = new (std::nothrow) TACTICS_INFO;
    if (!set)
        return nullptr;
    // Without a default formation loaded the set keeps its own 4-4-2: a null formation
    // copied would be no tactic at all. Its empty option groups take their defaults as a
    // read tactic's do, so that the set saved and loaded again is the set as it was.
    const TACTICS_MANAGER *manager = get_tactics_manager();
    if (const TACTICS *first = manager ? manager->get_default_tactic(0) : nullptr)
        set->tactic = *first;
    else
        set->tactic.normalise_after_reading();
    return set;
}

bool HUMAN_TACTICS_DATA::pack(DATA_STREAM &stream) const
{
    // The order is version, owner, set count, sets, entry count, entries. A null set stops the
    // save, since the count already written would promise more sets than follow.
    const DATABASE *database = get_database();
    if (!database || !stream.write_short(record_version) || !database->write_person_reference(owner, stream, 0) ||
        !stream.write_short(tactics_infos.get_count()))
        return false;
    for (int32_t i = 0; i < tactics_infos.get_count(); ++i) {
        const TACTICS_INFO *set = tactics_infos.get(i);
        if (!set || !set->pack(stream))
            return false;
    }
    if (!stream.write_short(current_sets.get_count()))
        return false;
    for (int32_t i = 0; i < current_sets.get_count(); ++i)
        if (!stream.write_short(current_sets.get(i)))
            return false;
    return true;
}

bool HUMAN_TACTICS_DATA::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    int16_t version = 0;
    PERSON *person = nullptr;
    if (!database || !stream.read_short(version) || !database->read_person_reference(person, stream))
        return false;
    owner = PERSON::as_human_non_player(person);

    // The old sets go before the new count is read, so a failure from here on leaves the sets read
    // so far, not the former ones.
    tactics_infos.clear(true, true);
    int16_t set_count = 0;
    // Tests the count before any set is allocated: 23 indices of 4 bytes make at least 92 bytes a
    // set, so a count of 10 needs 920 in the stream.
    if (!stream.read_short(set_count) || set_count < 0 || !stream_holds(stream, set_count * least_set_bytes))
        return false;
    for (int32_t i = 0; i < set_count; ++i) {
        TACTICS_INFO *set = new (std::nothrow) TACTICS_INFO;
        if (!set)
            return false;
        if (!set->unpack(stream) || tactics_infos.add(set) < 0) {
            delete set;
            return false;
        }
    }

    current_sets.clear(false, true);
    int16_t current_count = 0;
    if (!stream.read_short(current_count) || current_count < 0 ||
        !stream_holds(stream, current_count * current_entry_bytes))
        return false;
    for (int32_t i = 0; i < current_count; ++i) {
        int16_t entry = 0;
        if (!stream.read_short(entry))
            return false;
        // Entries are stored as read, own_team_set included; get_current_tactics_info() tests the
        // range when it uses one.
        current_sets.add(entry);
    }
    return true;
}

TACTICS_INFO *HUMAN_TACTICS_DATA::get_tactics_info(int16_t position) const
{
    if (position == own_team_set)
        return get_current_tactics_info(nullptr);
    if (position < 0 || position >= tactics_infos.get_count())
        return nullptr;
    return tactics_infos.get(position);
}

int16_t HUMAN_TACTICS_DATA::add_tactics_info(const TACTICS_INFO &info)
{
    TACTICS_INFO *copy = new (std::nothrow) TACTICS_INFO(info);
    if (!copy)
        return -1;
    const int16_t position = tactics_infos.add(copy);
    if (position < 0)
        delete copy;
    return position;
}

bool HUMAN_TACTICS_DATA::remove_tactics_info(int16_t position)
{
    if (position < 0 || position >= tactics_infos.get_count())
        return false;
    tactics_infos.remove(position, true, true);
    // The sets behind the removed one move down a place, and the entries pointing at them must
    // follow. Removing position 1 turns entries 0, 2, 3 into 0, 1, 2.
    for (int32_t i = 0; i < current_sets.get_count(); ++i) {
        int16_t *entry = current_sets.get_element_address(i);
        if (*entry > position)
            --*entry;
    }
    return true;
}

TACTICS_INFO *HUMAN_TACTICS_DATA::find_team_tactics_info(const TEAM_BASE *team) const
{
    if (!team || !owner)
        return nullptr;
    // The first set for the team is the answer; later ones for the same team, which
    // add_tactics_info() allows, are not reached.
    for (int32_t i = 0; i < tactics_infos.get_count(); ++i) {
        TACTICS_INFO *set = tactics_infos.get(i);
        if (set && same_team(set->get_team(), team))
            return set;
    }
    return nullptr;
}

TACTICS_INFO *HUMAN_TACTICS_DATA::ensure_team_tactics_info(TEAM_BASE *team)
{
    if (!team || !owner)
        return nullptr;
    // Looking first keeps repeated calls from adding duplicates, so refresh_teams() can run over
    // the whole container.
    if (TACTICS_INFO *found = find_team_tactics_info(team))
        return found;
    TACTICS_INFO *set = make_set();
    if (!set)
        return nullptr;
    set->manager = owner;
    set->set_team(team);
    const int16_t position = tactics_infos.add(set);
    if (position < 0) {
        delete set;
        return nullptr;
    }
    return tactics_infos.get(position);
}

void HUMAN_TACTICS_DATA::refresh_teams()
{
    const TEAM_CONTAINER *container = get_team_container();
    for (int32_t i = 0; container && i < container->get_team_count(); ++i)
        ensure_team_tactics_info(container->get_team(i));
}

int32_t HUMAN_TACTICS_DATA::get_team_position(const TEAM_BASE *team)
{
    // The answer 0 also stands for no team, no container or a team not found in it, so callers
    // cannot tell these from the first team's place.
    const TEAM_CONTAINER *container = team ? team->get_owner() : nullptr;
    for (int32_t i = 0; container && i < container->get_team_count(); ++i)
        if (same_team(container->get_team(i), team))
            return i;
    return 0;
}

int16_t HUMAN_TACTICS_DATA::get_current_index(const TEAM_BASE *team) const
{
    if (!team)
        return 0;
    return current_sets.get(get_team_position(team));
}

TACTICS_INFO *HUMAN_TACTICS_DATA::get_current_tactics_info(const TEAM_BASE *team) const
{
    if (!owner)
        return nullptr;
    const TEAM_BASE *own = get_own_team();
    if (!team)
        team = own;
    // The own-team entry is followed once: from the own team it has nowhere left to go.
    for (int32_t round = 0; round < 2 && team; ++round) {
        // Say another team's entry is own_team_set and the own team's is 3: the first round moves
        // on to the own team and the second answers set 3. If the own team's entry is own_team_set
        // as well, the answer is null.
        const int16_t entry = get_current_index(team);
        if (entry != own_team_set)
            return entry >= 0 && entry < tactics_infos.get_count() ? tactics_infos.get(entry) : nullptr;
        if (same_team(team, own))
            return nullptr;
        team = own;
    }
    return nullptr;
}

bool HUMAN_TACTICS_DATA::set_current_tactics_info(const TEAM_BASE *team, int16_t position)
{
    if (!team || position < 0 || position >= tactics_infos.get_count())
        return false;
    const TACTICS_INFO *set = tactics_infos.get(position);
    // A set that belongs to another team, or to none, leaves the entry as it was and still answers
    // true; false means no team or a position out of range.
    if (!set || !same_team(set->get_team(), team))
        return true;
    const int32_t place = get_team_position(team);
    if (int16_t *entry = current_sets.get_element_address(place))
        *entry = position;
    else
        report_array_out_of_bounds();
    return true;
}

void HUMAN_TACTICS_DATA::clear_selections()
{
    for (int32_t i = 0; i < tactics_infos.get_count(); ++i)
        if (TACTICS_INFO *set = tactics_infos.get(i))
            set->clear_selection();
}

int16_t HUMAN_TACTICS_DATA::drop_marked_virtual_players()
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    for (int32_t i = 0; persons && i < tactics_infos.get_count(); ++i) {
        TACTICS_INFO *set = tactics_infos.get(i);
        for (int32_t slot = 0; set && slot < TACTICS_INFO::selection_count; ++slot) {
            // Selections hold person table indices. Those outside the table, such as the -1
            // written below, are passed over, and only an unavailable VIRTUAL_PLAYER is taken out.
            const int32_t index = set->get_selected_player(slot);
            if (index < 0 || index >= persons->get_count())
                continue;
            const auto *generated = dynamic_cast<const VIRTUAL_PLAYER *>(persons->get_record(index));
            if (generated && generated->is_unavailable())
                set->set_selected_player(slot, -1);
        }
    }
    // Counts the sets, not the players dropped.
    return tactics_infos.get_count();
}

TEAM_BASE *HUMAN_TACTICS_DATA::get_own_team() const
{
    if (!owner)
        return nullptr;
    // The club team comes first here, while get_team_container() asks for the national team first.
    // A manager with both has the club side as own team but the national side's container.
    if (TEAM_BASE *club_team = owner->get_club_team())
        return club_team;
    return owner->get_national_team();
}

TEAM_CONTAINER *HUMAN_TACTICS_DATA::get_team_container() const
{
    if (!owner)
        return nullptr;
    if (const TEAM_BASE *national = owner->get_national_team())
        return national->get_owner();
    if (const TEAM_BASE *club_team = owner->get_club_team())
        return club_team->get_owner();
    return nullptr;
}
