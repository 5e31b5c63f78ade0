// The persons a person's close links tie him to at clubs: team mates he gets on with or
// not, and the managers and assistants he is close to.
#include "database/persons/contract.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "database/persons/relationship.h"
#include "foundation/array.h"

namespace {

// Only the closest links count.
constexpr int8_t close_level = 3;

// The club that owns his club team, none when he has no team or it is a nation's.
CLUB *club_of(const PERSON *person)
{
    const TEAM_BASE *team = person ? person->get_club_team() : nullptr;
    return team ? dynamic_cast<CLUB *>(team->get_owner()) : nullptr;
}

// The other person of a close link, when he is at a club.
PERSON *close_person_at_club(const PERSON &person, int32_t index)
{
    const RELATIONSHIP *link = person.get_relationship(index);
    if (!link || link->level != close_level || link->target_type != relationship_targets::person)
        return nullptr;
    PERSON *other = dynamic_cast<PERSON *>(link->target);
    return club_of(other) ? other : nullptr;
}

bool passes(const PERSON &other, uint8_t job_test)
{
    const uint8_t job = other.get_club_job();
    switch (job_test) {
    case related_job_tests::player:
        return job_is_player(job);
    case related_job_tests::assistant_manager:
        return job_is_assistant_manager(job);
    case related_job_tests::manager:
        return job_is_manager(job);
    default:
        return false;
    }
}

int compare_table_indices(const void *a, const void *b)
{
    const int32_t first = (*static_cast<PERSON *const *>(a))->get_index();
    const int32_t second = (*static_cast<PERSON *const *>(b))->get_index();
    return first < second ? -1 : first > second ? 1 : 0;
}

} // namespace

bool collect_related_persons(PERSON *person, ARRAY<PERSON *, int32_t> &list, uint8_t kind, bool same_club_only)
{
    if (!person || !person->get_club_team())
        return false;
    const CLUB *own_club = club_of(person);
    const int32_t count = person->get_relationship_count();
    for (int32_t i = 0; i < count; ++i) {
        const RELATIONSHIP *link = person->get_relationship(i);
        if (!link || link->kind != kind)
            continue;
        PERSON *other = close_person_at_club(*person, i);
        if (!other || !passes(*other, related_job_tests::player))
            continue;
        if (same_club_only && club_of(other) != own_club)
            continue;
        list.add(other);
    }
    list.sort(compare_table_indices);
    return true;
}

PERSON *find_related_person(PERSON *person, uint8_t kind, uint8_t job_test, int32_t &index)
{
    if (!person || !person->get_club_team())
        return nullptr;
    const CLUB *own_club = club_of(person);
    const int32_t count = person->get_relationship_count();
    for (int32_t i = 0; i < count; ++i) {
        const RELATIONSHIP *link = person->get_relationship(i);
        if (!link || link->kind != kind)
            continue;
        PERSON *other = close_person_at_club(*person, i);
        if (other && passes(*other, job_test) && club_of(other) == own_club) {
            index = i;
            return other;
        }
    }
    return nullptr;
}
