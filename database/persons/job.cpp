/*
 * Answers questions about a job byte, words it as titles and takes roles out of it. The tests on
 * staff roles first strip the player bit through role_of, so a playing manager (17) is judged as a
 * manager (16). A caretaker's role satisfies two tests, that of caretaker and that of his usual
 * post, and both the titles and the removal of roles build on this.
 */
#include "database/persons/job.h"

#include "foundation/raw_string.h"

namespace {

uint8_t role_of(uint8_t job)
{
    return job & 0xFE;
}

// The comma depends on what the output already holds, so the titles come out in the order of the
// calls.
void add_title(RAW_STRING &output, const char *title)
{
    if (!output.is_empty())
        output.append_text(", ");
    output.append(RAW_STRING().translate(title, 0));
}

} // namespace

bool job_is_player(uint8_t job)
{
    return (job & job_codes::player) != 0;
}

bool job_is_not_player(uint8_t job)
{
    return !job_is_player(job);
}

bool job_has_staff_role(uint8_t job)
{
    return role_of(job) != 0;
}

bool job_is_chairman(uint8_t job)
{
    return role_of(job) == job_codes::chairman;
}

bool job_is_director(uint8_t job)
{
    const uint8_t role = role_of(job);
    return role == 6 || role == 8 || role == 10 || role == 24;
}

// Caretakers (26 and 28) are not counted here; a caller who wants them too must ask
// job_is_caretaker_manager.
bool job_is_manager(uint8_t job)
{
    const uint8_t role = role_of(job);
    return role == 16 || role == 18;
}

bool job_is_caretaker_manager(uint8_t job)
{
    const uint8_t role = role_of(job);
    return role == job_codes::caretaker_assistant || role == job_codes::caretaker_coach;
}

// True for a caretaker assistant (26) as well, which job_remove_role uses to tell which post he
// returns to.
bool job_is_assistant_manager(uint8_t job)
{
    const uint8_t role = role_of(job);
    return role == job_codes::assistant_manager || role == job_codes::caretaker_assistant;
}

bool job_is_coach(uint8_t job)
{
    const uint8_t role = role_of(job);
    return role == job_codes::coach || role == job_codes::caretaker_coach;
}

bool job_is_scout(uint8_t job)
{
    return role_of(job) == job_codes::scout;
}

bool job_is_physio(uint8_t job)
{
    return role_of(job) == job_codes::physiotherapist;
}

bool job_is_role_22(uint8_t job)
{
    return role_of(job) == 22;
}

bool job_is_team_staff(uint8_t job, bool outside_board)
{
    if (outside_board)
        return !job_is_chairman(job) && !job_is_director(job);
    // A playing coach (3) is matched as 2. A scout (14) and a mere player (role 0) fall to the
    // default, though both pass the outside-board test above.
    switch (role_of(job)) {
    case 2:
    case 12:
    case 16:
    case 18:
    case 20:
    case 26:
    case 28:
        return true;
    default:
        return false;
    }
}

RAW_STRING &job_title_text(RAW_STRING &output, uint8_t job, bool no_player_word)
{
    // Must come before the first add_title, which would otherwise set a comma after the caller's
    // old text.
    output.clear();
    const uint8_t role = role_of(job);
    if (job_is_chairman(job))
        add_title(output, "Chairman");
    if (job_is_director(job))
        add_title(output, "Director");
    // A caretaker is named for the post he stands in, and for nothing else.
    if (job_is_caretaker_manager(job)) {
        add_title(output, "Caretaker Manager");
        return output;
    }
    if (job_is_manager(job))
        add_title(output, "Manager");
    if (role == job_codes::assistant_manager)
        add_title(output, "Assistant Manager");
    if (role == job_codes::coach)
        add_title(output, "Coach");
    if (job_is_scout(job))
        add_title(output, "Scout");
    if (job_is_physio(job))
        add_title(output, "Physio");
    if (job_is_player(job) && !no_player_word)
        add_title(output, "Player");
    return output;
}

bool job_remove_role(uint8_t &job, uint8_t role)
{
    if (job == 0 || role == 0)
        return false;
    // Handles a role that is the whole byte, such as 16 from 16, so the cases below see only bytes
    // that differ from the role.
    if (role == job) {
        job = 0;
        return true;
    }
    switch (role) {
    // Clears bit 0 alone: 17 becomes 16 and the staff role stays.
    case job_codes::player:
        job &= 0xFE;
        break;
    case job_codes::coach:
        if (job == 3)
            job = 1;
        break;
    // The player bit survives the return: 27 is role 26 with the bit, so it becomes 20 | 1 = 21,
    // while 28 becomes 2.
    case job_codes::manager:
        // A caretaker goes back to the post he stood in from.
        if (job == 17)
            job = 1;
        else if (job_is_caretaker_manager(job))
            job = static_cast<uint8_t>((job_is_assistant_manager(job) ? job_codes::assistant_manager : job_codes::coach) |
                                       (job & job_codes::player));
        break;
    case job_codes::assistant_manager:
        if (job == 21)
            job = 1;
        break;
    default:
        break;
    }
    return true;
}
