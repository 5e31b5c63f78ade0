// The training manager's side of the human managers' training: their entries, coach lists
// and the default coach schedules.
#include "managers/training/training_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/player.h"

#include <memory>

namespace {

// Staff attributes the default coach schedules are chosen by.
enum class COACHING { goalkeepers, outfield, man_management };

int32_t coaching_value(const TRAINING_COACH *coach, COACHING kind)
{
    // A null coach, a coach without staff and a staff member without attribute data each count as
    // 0, so two entries can be compared without checking them first.
    const ACTUAL_NON_PLAYER *staff = coach && coach->staff ? coach->staff->get_actual_non_player() : nullptr;
    if (!staff)
        return 0;
    switch (kind) {
    case COACHING::goalkeepers:
        return staff->get_coaching_goalkeepers();
    case COACHING::outfield:
        return staff->get_coaching_outfield();
    case COACHING::man_management:
        return staff->get_man_management();
    }
    return 0;
}

// The coach without a schedule yet who is best at the first attribute, then at the
// second; the first in the list wins a full tie. Coaches of any kind are considered.
TRAINING_COACH *best_free_coach(const TRAINING_COACH_LIST &list, COACHING first, COACHING second)
{
    TRAINING_COACH *best = nullptr;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        TRAINING_COACH *coach = list.get(i);
        // One schedule of any kind takes a coach out of the running, so calls with a schedule
        // added in between pick a different coach each time. The result is null when no one is
        // left.
        if (!coach || coach->schedules.get_count() > 0)
            continue;
        // The strict comparisons keep the earlier coach on equal values. With (first, second) of
        // (15, 10), (15, 12) and (15, 12) the second coach is returned.
        if (!best || coaching_value(coach, first) > coaching_value(best, first) ||
            (coaching_value(coach, first) == coaching_value(best, first) &&
             coaching_value(coach, second) > coaching_value(best, second)))
            best = coach;
    }
    return best;
}

// Adds the staff member to the gathering list unless he is already in it; only staff
// members can coach.
void gather(TRAINING_COACH_LIST &list, PERSON *person, uint8_t non_coach)
{
    NON_PLAYER *staff = PERSON::as_non_player(person);
    // The first gathering of a person decides his non_coach flag; a later one is ignored.
    if (!staff || list.find_coach(person) >= 0)
        return;
    auto *coach = new TRAINING_COACH;
    coach->staff = staff;
    coach->non_coach = non_coach;
    list.add(coach);
}

// The members of each side's second staff list, side by side.
void collect_second_staff(const TEAM_CONTAINER *club, ARRAY<PERSON *, int32_t> &list)
{
    for (int32_t i = 0; i < club->get_team_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(club->get_team(i));
        if (!team)
            continue;
        auto &second = team->get_second_players();
        for (int32_t j = 0; j < second.get_count(); ++j)
            if (PERSON *person = second.get(j).get())
                list.add(person);
    }
}

// Null when the club has no assistant manager. The club itself must not be null.
PERSON *first_assistant_manager(const TEAM_CONTAINER *club)
{
    ARRAY<PERSON *, int32_t> assistants;
    club->collect_assistant_managers(&assistants);
    return assistants.get_count() > 0 ? assistants.get(0) : nullptr;
}

} // namespace

TRAINING_MANAGER *get_training_manager()
{
    return dynamic_cast<TRAINING_MANAGER *>(PROCESS_TABLE::find_process(process_ids::training_manager));
}

TRAINING_HUMAN_INFO *TRAINING_MANAGER::find_human_training_info(const HUMAN_NON_PLAYER *human) const
{
    for (int32_t i = 0; human && i < human_training.get_count(); ++i)
        if (TRAINING_HUMAN_INFO *info = human_training.get(i); info && info->human == human)
            return info;
    return nullptr;
}

TRAINING_HUMAN_INFO *TRAINING_MANAGER::find_club_training_info(const TEAM_CONTAINER *club) const
{
    for (int32_t i = 0; club && i < human_training.get_count(); ++i)
        if (TRAINING_HUMAN_INFO *info = human_training.get(i); info && info->club == club)
            return info;
    return nullptr;
}

TRAINING_COACH_LIST *TRAINING_MANAGER::get_human_coach_list(const HUMAN_NON_PLAYER *human) const
{
    // The result points into the entry, which manager_changed deletes, so it is not to be held
    // across a change of manager.
    TRAINING_HUMAN_INFO *info = find_human_training_info(human);
    return info ? &info->coaches : nullptr;
}

TRAINING_OPTIONS *TRAINING_MANAGER::get_human_training_options(const HUMAN_NON_PLAYER *human) const
{
    TRAINING_HUMAN_INFO *info = find_human_training_info(human);
    return info ? &info->options : nullptr;
}

// For a human manager the old entry is dropped and, on joining, built anew from human->get_club(),
// so his club has to be set before this is called. The team is only read for other managers, whose
// club just switches its default training codes.
void TRAINING_MANAGER::manager_changed(PERSON *person, TEAM_BASE *team, bool joining)
{
    HUMAN_NON_PLAYER *human = PERSON::as_human_non_player(person);
    if (!human) {
        if (CLUB *club = team ? team->get_club() : nullptr)
            club->set_default_training_codes(!joining);
        return;
    }
    // Runs backwards so that a removal does not shift an entry still to be visited.
    for (int32_t i = human_training.get_count() - 1; i >= 0; --i)
        if (const TRAINING_HUMAN_INFO *info = human_training.get(i); info && info->human == human)
            human_training.remove(i, true, true);
    if (joining)
        create_human_training_info(human);
}

TRAINING_HUMAN_INFO *TRAINING_MANAGER::create_human_training_info(HUMAN_NON_PLAYER *human)
{
    CLUB *club = human ? dynamic_cast<CLUB *>(human->get_club()) : nullptr;
    if (!club)
        return nullptr;
    club->set_default_training_codes(true);
    auto *info = new TRAINING_HUMAN_INFO(human, club);
    human_training.add(info);
    // The list has to be filled before schedules are handed out, because the defaults are chosen
    // among its entries.
    sync_coach_list(info->coaches, club);
    assign_default_coach_schedules(info->coaches, first_assistant_manager(club));
    for (int32_t t = club->get_team_count() - 1; t >= 0; --t) {
        auto *team = dynamic_cast<TEAM *>(club->get_team(t));
        if (!team)
            continue;
        auto &players = team->get_players();
        for (int32_t i = 0; i < players.get_count(); ++i)
            if (PLAYER *player = players.get(i).get())
                assign_player_training_schedule(player, team);
    }
    return info;
}

// Brings the list into line with the club's present staff without rebuilding it: coaches who stay
// keep their entry and its schedules, those who left are deleted, and newcomers come in without a
// schedule.
void TRAINING_MANAGER::sync_coach_list(TRAINING_COACH_LIST &list, const TEAM_CONTAINER *club)
{
    if (!club)
        return;
    TRAINING_COACH_LIST staff;
    ARRAY<PERSON *, int32_t> found;
    club->collect_assistant_managers(&found);
    for (int32_t i = found.get_count() - 1; i >= 0; --i)
        gather(staff, found.get(i), 0);
    found.clear(false, false);
    club->collect_staff(found);
    for (int32_t i = found.get_count() - 1; i >= 0; --i)
        gather(staff, found.get(i), 0);
    found.clear(false, false);
    collect_second_staff(club, found);
    // Comes last because gather skips people already present: someone who also turned up in the
    // two collections above keeps a non_coach of 0.
    for (int32_t i = found.get_count() - 1; i >= 0; --i)
        gather(staff, found.get(i), 1);

    for (int32_t i = list.get_count() - 1; i >= 0; --i) {
        const TRAINING_COACH *coach = list.get(i);
        // An entry without staff goes too, since find_coach gives -1 for null.
        if (!coach || staff.find_coach(coach->staff) < 0)
            list.remove(i, true, true);
    }
    const PERSON *head = first_assistant_manager(club);
    for (int32_t i = 0; i < staff.get_count(); ++i) {
        const TRAINING_COACH *member = staff.get(i);
        if (list.find_coach(member->staff) >= 0)
            continue;
        auto *coach = new TRAINING_COACH;
        coach->staff = member->staff;
        coach->non_coach = member->non_coach;
        // A new entry for the first assistant manager goes to the front, where
        // get_general_training_comment looks for a speaker when the player has no coach. An entry
        // he already has is not moved.
        if (head && static_cast<const PERSON *>(member->staff) == head)
            list.insert(coach, 0);
        else
            list.add(coach);
    }
}

void TRAINING_MANAGER::assign_default_coach_schedules(TRAINING_COACH_LIST &list, PERSON *candidate)
{
    TRAINING_COACH *first_team = nullptr;
    // A given candidate who is not in the list leaves the first team without a coach at this step;
    // there is no falling back on the best one.
    if (candidate) {
        const int32_t index = list.find_coach(candidate);
        first_team = index >= 0 ? list.get(index) : nullptr;
    } else {
        first_team = best_free_coach(list, COACHING::outfield, COACHING::man_management);
    }
    if (first_team)
        first_team->schedules.add(TRAINING_SCHEDULE::first_team_group);
    // Each choice sees the schedules given before it. Once the first team has its coach, a list of
    // two leaves the other for the goalkeepers and no one for the reserves.
    if (TRAINING_COACH *keepers = best_free_coach(list, COACHING::goalkeepers, COACHING::man_management))
        keepers->schedules.add(TRAINING_SCHEDULE::goalkeepers_group);
    if (TRAINING_COACH *reserves = best_free_coach(list, COACHING::outfield, COACHING::man_management))
        reserves->schedules.add(TRAINING_SCHEDULE::reserve_team_group);

    // Non-coaching staff are only ever chosen above, on their merits.
    bool next_first_team = true;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        TRAINING_COACH *coach = list.get(i);
        if (!coach || coach->schedules.get_count() > 0 || coach->non_coach != 0)
            continue;
        // Goalkeeping 17 against outfield 12 gives the goalkeepers. 15 against 12 is under 16, and
        // 17 against 17 is no lead, so both of those join the rotation below.
        const int32_t keepers = coaching_value(coach, COACHING::goalkeepers);
        if (coaching_value(coach, COACHING::outfield) < keepers && keepers >= 16) {
            coach->schedules.add(TRAINING_SCHEDULE::goalkeepers_group);
        } else {
            // The turn flips only when it is used, so a goalkeeping coach in between does not
            // disturb the order of first team, reserves, first team.
            coach->schedules.add(next_first_team ? TRAINING_SCHEDULE::first_team_group
                                                 : TRAINING_SCHEDULE::reserve_team_group);
            next_first_team = !next_first_team;
        }
    }
}

void TRAINING_MANAGER::add_coach(HUMAN_NON_PLAYER *human, PERSON *staff)
{
    TRAINING_HUMAN_INFO *info = find_human_training_info(human);
    // The sync keeps the newcomer only if he is found among the club's staff, and it picks up
    // other staff changes as well. Without a club it does nothing and he stays.
    if (info && info->coaches.add_coach(staff))
        sync_coach_list(info->coaches, human->get_club());
}

void TRAINING_MANAGER::remove_coach(HUMAN_NON_PLAYER *human, PERSON *staff)
{
    // There is no sync here, because it would put back a person who is still on the club's staff.
    if (TRAINING_HUMAN_INFO *info = find_human_training_info(human))
        info->coaches.remove_coach(staff);
}
