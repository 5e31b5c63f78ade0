/*
 * Lets a form edit a copy of a manager's staff options and puts the copy back on apply. The
 * constructor tidies the manager's own options, takes them as the initial state and copies that to
 * the current one; has_changed compares the two. set_staff touches only the current state, and
 * apply writes it to the club or national options, chosen by the team. Staff are held in the
 * options by index, with -1 for none, so validate_options runs wherever an index could name
 * someone who has left the club.
 */
#include "managers/edit_sessions/manager_options_edit_session.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/data_stream.h"
#include "managers/edit_sessions/edit_session_manager.h"

namespace {

constexpr uint8_t index_only = 0;
// The highest number a count of one byte can hold.
constexpr int32_t most_listed = 255;

// Every field of an entry that the form can change has to be compared here, or has_changed would
// miss an edit to it.
bool same_entry(const STAFF_OPTIONS::TEAM_ENTRY &a, const STAFF_OPTIONS::TEAM_ENTRY &b)
{
    return a.renewals_by_assistant == b.renewals_by_assistant && a.coach_takes_friendlies == b.coach_takes_friendlies &&
           a.staff == b.staff && a.human_controls == b.human_controls &&
           a.use_current_tactics == b.use_current_tactics;
}

// The pointer leads into the human himself, so a write through it changes his options at once. No
// team at all counts as a club side.
STAFF_OPTIONS *options_for(HUMAN_NON_PLAYER *human, const TEAM_BASE *team)
{
    if (!human)
        return nullptr;
    return team && team->is_national() ? &human->national_options : &human->club_options;
}

} // namespace

bool MANAGER_OPTIONS_STATE::write(DATA_STREAM &stream) const
{
    return options.write(stream);
}

bool MANAGER_OPTIONS_STATE::read(DATA_STREAM &stream)
{
    return options.read(stream);
}

// A state of another class never compares equal. The two settings shared by all sides are checked
// first, then each side's entry.
bool MANAGER_OPTIONS_STATE::compare(const SIMPLE_FORM_STATE &other) const
{
    const auto *state = dynamic_cast<const MANAGER_OPTIONS_STATE *>(&other);
    if (!state)
        return false;
    const STAFF_OPTIONS &a = options;
    const STAFF_OPTIONS &b = state->options;
    if (a.assistant_handles_training != b.assistant_handles_training ||
        a.assistant_arranges_friendlies != b.assistant_arranges_friendlies)
        return false;
    for (int32_t i = 0; i < STAFF_OPTIONS::team_count; ++i)
        if (!same_entry(a.team[i], b.team[i]))
            return false;
    return true;
}

// A state of another class is ignored and the options stay as they were.
void MANAGER_OPTIONS_STATE::copy(const SIMPLE_FORM_STATE &other)
{
    if (const auto *state = dynamic_cast<const MANAGER_OPTIONS_STATE *>(&other))
        options = state->options;
}

void MANAGER_OPTIONS_STAFF::clear()
{
    manager = nullptr;
    assistant = nullptr;
    teams.clear(false, false);
    people.clear(false, false);
}

// Can be called again, since the old lists go first. Without a club the loop never runs and only
// the manager and, for a TEAM, its assistant are filled in.
void MANAGER_OPTIONS_STAFF::fill(HUMAN_NON_PLAYER *human, const TEAM_BASE *team)
{
    clear();
    manager = human;
    const TEAM_CONTAINER *club = team ? team->get_owner() : nullptr;
    if (const auto *side = dynamic_cast<const TEAM *>(team))
        assistant = side->get_assistant_manager();
    // The assistant goes in ahead of the loop so that he heads the list. The loop then skips him,
    // as he may also stand among a side's coaching staff.
    if (assistant)
        people.add(assistant);
    for (int32_t t = 0; club && t < club->get_team_count(); ++t) {
        TEAM_BASE *side = club->get_team(t);
        if (!side)
            continue;
        teams.add(side);
        // Every side of the club is listed, but only one that is a TEAM has coaching staff to add.
        auto *own = dynamic_cast<TEAM *>(side);
        for (int32_t i = 0; own && i < own->get_coaching_staff().get_count(); ++i) {
            PERSON *member = own->get_coaching_staff().get(i).get();
            if (member && member != assistant)
                people.add(member);
        }
    }
}

bool MANAGER_OPTIONS_STAFF::write(DATA_STREAM &stream, const DATABASE &database) const
{
    // The teams' count is a signed byte: it always fits the count's byte.
    const int32_t team_count = teams.get_count();
    if (!database.write_person_reference(manager, stream, index_only) ||
        !stream.write_char(static_cast<uint8_t>(team_count)))
        return false;
    for (int32_t i = 0; i < team_count; ++i)
        if (!DATABASE::write_team_reference(teams.get(i), stream, index_only, false))
            return false;
    // The loop below uses the cut count too, so the byte and the entries agree. With 300 people
    // 255 are written; uncut, the byte would hold 44 and a reader would stop far too early.
    const int32_t people_count = people.get_count() < most_listed ? people.get_count() : most_listed;
    if (!database.write_person_reference(assistant, stream, index_only) ||
        !stream.write_char(static_cast<uint8_t>(people_count)))
        return false;
    for (int32_t i = 0; i < people_count; ++i)
        if (!database.write_person_reference(people.get(i), stream, index_only))
            return false;
    return true;
}

// Follows write step by step: manager, sides, assistant, people, each list after its count. A
// failure leaves what was read so far in place.
bool MANAGER_OPTIONS_STAFF::read(DATA_STREAM &stream, DATABASE &database)
{
    clear();
    uint8_t count = 0;
    if (!database.read_person_reference(manager, stream) || !stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        TEAM_BASE *side = nullptr;
        if (!database.read_team_reference(side, stream))
            return false;
        teams.add(side);
    }
    if (!database.read_person_reference(assistant, stream) || !stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        PERSON *member = nullptr;
        if (!database.read_person_reference(member, stream))
            return false;
        people.add(member);
    }
    return true;
}

MANAGER_OPTIONS_EDIT_SESSION::MANAGER_OPTIONS_EDIT_SESSION(HUMAN_NON_PLAYER *human, TEAM_BASE *for_team)
    : team(for_team)
{
    owner = human;
    staff.fill(human, team);
    // Validation works on the human's own options, before they are copied, so the initial state
    // has no departed staff. Done after the copy, the tidying would look like an edit by the user.
    if (STAFF_OPTIONS *options = options_for(human, team)) {
        HUMAN_NON_PLAYER::validate_options(*options, team ? team->get_owner() : nullptr);
        initial.options = *options;
    }
    // Both states start out equal, so has_changed is false until something is edited. Without a
    // human both hold default options.
    current.copy(initial);
}

const char *MANAGER_OPTIONS_EDIT_SESSION::get_refusal(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team)
{
    return EDIT_SESSION_MANAGER::get_team_refusal(human, team);
}

bool MANAGER_OPTIONS_EDIT_SESSION::set_staff(int32_t entry, const PERSON *member)
{
    if (entry < 0 || entry >= STAFF_OPTIONS::team_count)
        return false;
    // A scratch set of options tests the person: his index goes into entry 0, whichever entry is
    // meant, and validation resets it to -1 if he is not the club's. For entry 2 and index 41, a
    // 41 that survives is stored in entry 2. No person gives -1, which clears the entry.
    STAFF_OPTIONS check;
    check.team[0].staff = member ? member->get_index() : -1;
    HUMAN_NON_PLAYER::validate_options(check, team ? team->get_owner() : nullptr);
    if (member && check.team[0].staff == -1)
        return false;
    current.options.team[entry].staff = check.team[0].staff;
    return true;
}

// The owner is checked again here because a session read from a stream has not passed through
// get_refusal. The whole set of options is replaced, not just the edited entries.
bool MANAGER_OPTIONS_EDIT_SESSION::apply(bool)
{
    STAFF_OPTIONS *options = options_for(owner, team);
    // A saved game's session may name a side he does not run: nothing is changed.
    if (!options || get_refusal(owner, team))
        return true;
    *options = current.options;
    // Between the commit and the real apply a staff member may have left the club.
    HUMAN_NON_PLAYER::validate_options(*options, team ? team->get_owner() : nullptr);
    return true;
}

int32_t MANAGER_OPTIONS_EDIT_SESSION::get_key1() const
{
    return team ? team->get_index() : -1;
}

// Only the edited options and the team are stored. The initial state and the staff lists are not,
// so after read they are still what the constructor made them.
bool MANAGER_OPTIONS_EDIT_SESSION::write(DATA_STREAM &stream) const
{
    return current.write(stream) && DATABASE::write_team_reference(team, stream, index_only, false);
}

bool MANAGER_OPTIONS_EDIT_SESSION::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    return database && current.read(stream) && database->read_team_reference(team, stream);
}
