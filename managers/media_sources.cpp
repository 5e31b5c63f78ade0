// Who the press quotes about a team: a rival manager of similar standing, a former player
// or manager of the club, the nation's pundit, a newspaper or broadcaster that covers the
// team, or a manager the club favours or dislikes.
#include "managers/media_manager.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/relationship.h"
#include "foundation/array.h"
#include "foundation/exact_cast.h"
#include "foundation/random.h"

#include <cstdlib>
#include <vector>

namespace {

// The club links the media read.
constexpr uint8_t favoured_person_link = 1;
constexpr uint8_t disliked_person_link = 2;
constexpr uint8_t former_figure_link = 14;
constexpr uint8_t pundit_link = 15;
// A former-figure link at this level is a former player; any other, a former manager.
constexpr int8_t former_player_level = 100;

// The limit is exclusive: for a side of reputation 5000, rivals from 4001 to 5999 qualify, while
// 4000 and 6000 do not.
constexpr int32_t rival_reputation_gap = 1000;

// A side that is not a TEAM counts as 0. It then fails the strict reputation tests in
// choose_media_source, unless the nation's own reputation is negative.
int32_t reputation_of(const TEAM_BASE *team)
{
    const auto *side = exact_or_dynamic_cast<const TEAM>(team);
    return side ? side->get_reputation() : 0;
}

// The first link of the kind on the list whose target is a person.
PERSON *first_person_link(TEAM_CONTAINER *list, uint8_t kind, int8_t *level)
{
    // The list is tested in the loop condition, so a null list simply finds nobody.
    for (int32_t i = 0; list && i < list->get_link_count(); ++i) {
        const RELATIONSHIP *link = list->get_link(i);
        if (!link || link->kind != kind || link->target_type != relationship_targets::person)
            continue;
        // A link of the right kind whose target gives no person record is passed over, and the
        // search goes on to the next link.
        PERSON *person = link->target ? link->target->get_person_record() : nullptr;
        if (!person)
            continue;
        // The level is written only when a person is found, so a caller's starting value survives
        // a failed search. Callers with no use for the level pass null.
        if (level)
            *level = link->level;
        return person;
    }
    return nullptr;
}

// The side the person manages: his club side first, else his national side.
TEAM_BASE *managed_team(const PERSON *person)
{
    // The job and the team must both be present. A club manager with no club team falls through to
    // the national test, and a person who manages both sides is reported with his club side.
    if (job_is_manager(person->get_club_job()) && person->get_club_team())
        return person->get_club_team();
    if (job_is_manager(person->get_national_job()) && person->get_national_team())
        return person->get_national_team();
    return nullptr;
}

// The first link of the kind on the list naming a manager who works for a side.
PERSON *first_manager_link(TEAM_CONTAINER *list, uint8_t kind, TEAM_BASE *&team)
{
    // Unlike first_person_link, finding the person is not enough here: a linked person who manages
    // no side is skipped and the next link is tried. The team is written only together with a
    // non-null return, so a failed search leaves the caller's value as it was.
    for (int32_t i = 0; list && i < list->get_link_count(); ++i) {
        const RELATIONSHIP *link = list->get_link(i);
        if (!link || link->kind != kind || link->target_type != relationship_targets::person)
            continue;
        PERSON *person = link->target ? link->target->get_person_record() : nullptr;
        TEAM_BASE *side = person ? managed_team(person) : nullptr;
        if (side) {
            team = side;
            return person;
        }
    }
    return nullptr;
}

// A source passes when the filter holds the bit for its own kind. An empty filter passes nothing,
// and neither does a source of a kind not listed here.
bool passes_kind_filter(uint8_t kind, uint32_t filter)
{
    switch (kind) {
    case media_source_kinds::magazine:
        return (filter & speaker_flags::magazine) != 0;
    case media_source_kinds::newspaper:
        return (filter & speaker_flags::newspaper) != 0;
    case media_source_kinds::broadcaster:
        return (filter & speaker_flags::broadcaster) != 0;
    default:
        return false;
    }
}

} // namespace

// Kind, coverage and covered id are kept in host fields of the record. This reader, the two below
// and set_media_source_coverage must agree on which field holds which value, because
// choose_media_source reads them only through these functions.
uint8_t media_source_kind(const MEDIA_SOURCE &source)
{
    return source.media_host_byte_1;
}

uint8_t media_source_coverage(const MEDIA_SOURCE &source)
{
    return source.media_host_byte_2;
}

// What the id refers to depends on the coverage: a team, city, nation or continent. For coverage
// of any side, choose_media_source does not compare it.
int32_t media_source_covered_id(const MEDIA_SOURCE &source)
{
    return source.media_host_value;
}

void set_media_source_coverage(MEDIA_SOURCE &source, uint8_t kind, uint8_t coverage, int32_t covered_id)
{
    source.media_host_byte_1 = kind;
    source.media_host_byte_2 = coverage;
    source.media_host_value = covered_id;
}

// A count of zero or less never reaches the generator and gives 0. That is no valid index into an
// empty list, so a caller must rule out emptiness before using the result as one.
int32_t MEDIA_MANAGER::draw_below(RANDOM &random, int32_t n)
{
    return n > 0 ? random.get_number(n) : 0;
}

PERSON *MEDIA_MANAGER::find_rival_manager(TEAM_BASE *team)
{
    TEAM_BASE *rival_team = nullptr;
    return find_rival(team, rival_team);
}

// Takes the first fitting side in the order pick_random_comp_teams delivers the division's teams,
// not the side closest in reputation. The rival team is non-null exactly when a manager is
// returned.
PERSON *MEDIA_MANAGER::find_rival(TEAM_BASE *team, TEAM_BASE *&rival_team)
{
    rival_team = nullptr;
    auto *side = dynamic_cast<TEAM *>(team);
    // A side that is not a TEAM, or whose division is missing or not an ACTUAL_COMP, has no league
    // to draw from and so gets no rival.
    auto *league = side ? dynamic_cast<ACTUAL_COMP *>(side->get_division()) : nullptr;
    if (!league)
        return nullptr;
    ARRAY<TEAM *, int16_t> teams;
    league->pick_random_comp_teams(league->get_unique_id(), &teams, 0, false);
    const int32_t reputation = side->get_reputation();
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM *other = teams.get(i);
        if (!other || other == side)
            continue;
        PERSON *manager = other->get_manager();
        // Sides run by a human are passed over, so the manager returned here is not one of the
        // human players.
        if (manager && !other->is_human_managed(false) &&
            std::abs(other->get_reputation() - reputation) < rival_reputation_gap) {
            rival_team = other;
            return manager;
        }
    }
    return nullptr;
}

MEDIA_SOURCE *MEDIA_MANAGER::choose_media_source(TEAM_BASE *team, uint32_t kind_filter)
{
    NATION *nation = team ? team->get_nation() : nullptr;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::media_sources) : nullptr;
    if (!nation || !table)
        return nullptr;
    // National sides can be covered only through the nation case below; the other coverages all
    // require a club side.
    const bool club_side = !team->is_national();
    // Compared as reals and strictly: a side at exactly half its nation's standing is not
    // national news.
    const double reputation = reputation_of(team);
    // With a nation at 8000, a club needs more than 4000 for national sources, more than 5600 for
    // continental ones and more than 6800 for those that cover any side.
    const double nation_reputation = nation->get_nation_reputation();
    const auto *side = exact_or_dynamic_cast<const TEAM>(team);
    // The city is reached only through the stadium, so a club without a stadium matches no city
    // source.
    const STADIUM *stadium = club_side && side ? side->get_stadium() : nullptr;
    const CITY *city = stadium ? stadium->get_city() : nullptr;
    const CONTINENT *continent = nation->get_continent();

    // Holds pointers to the table's own records, so the source returned belongs to the database
    // and not to the caller.
    std::vector<MEDIA_SOURCE *> kept;
    for (int32_t i = 0; i < table->get_count(); ++i) {
        auto *source = exact_or_dynamic_cast<MEDIA_SOURCE>(table->get_record(i));
        if (!source || !passes_kind_filter(media_source_kind(*source), kind_filter))
            continue;
        const int32_t covered = media_source_covered_id(*source);
        bool passes = false;
        switch (media_source_coverage(*source)) {
        case media_coverage::team:
            passes = club_side && covered == team->get_unique_id();
            break;
        case media_coverage::city:
            passes = club_side && city && covered == city->get_unique_id();
            break;
        case media_coverage::nation:
            // The nation must match in either case, but a national side is excused from the
            // reputation test that a club has to meet.
            passes =
                covered == nation->get_unique_id() && (!club_side || reputation > nation_reputation * 0.5);
            break;
        case media_coverage::continent:
            passes = club_side && continent && covered == continent->get_unique_id() &&
                     reputation > nation_reputation * 0.7;
            break;
        case media_coverage::any:
            passes = club_side && reputation > nation_reputation * 0.85;
            break;
        default:
            break;
        }
        if (passes)
            kept.push_back(source);
    }
    // This has to come before the draw: with nothing kept, draw_below would return 0 and the index
    // would be out of range.
    if (kept.empty())
        return nullptr;
    RANDOM random;
    return kept[static_cast<size_t>(draw_below(random, static_cast<int32_t>(kept.size())))];
}

// Tries the requested kinds in a fixed order, and the first that finds someone ends the search; a
// later kind is reached only when the earlier ones were not asked for or found nobody. A media
// source fills source and leaves person null, while the other kinds do the reverse. The speaker's
// team is set for rival, favoured and disliked managers, but not for former figures or pundits.
uint8_t MEDIA_MANAGER::choose_speaker(uint32_t source_flags, TEAM_BASE *team, PERSON *&person,
                                      TEAM_BASE *&speaker_team, MEDIA_SOURCE *&source)
{
    // Cleared before the first return, so a result of nobody leaves all three outputs null.
    person = nullptr;
    speaker_team = nullptr;
    source = nullptr;
    NATION *nation = team ? team->get_nation() : nullptr;
    if (!nation || source_flags == 0)
        return speaker_kinds::nobody;
    // Former figures, favoured and disliked managers are looked up in the links of the team's
    // owner, but pundits in those of the nation. If the owner is null, those three searches find
    // nobody.
    TEAM_CONTAINER *owner = team->get_owner();

    if (source_flags & speaker_flags::rival) {
        TEAM_BASE *rival_team = nullptr;
        if (PERSON *rival = find_rival(team, rival_team)) {
            person = rival;
            // A caretaker works for the side he stands in at.
            speaker_team = managed_team(rival) ? managed_team(rival) : rival_team;
            return speaker_kinds::rival_manager;
        }
    }
    if (source_flags & speaker_flags::former_figure) {
        int8_t level = 0;
        if (PERSON *former = first_person_link(owner, former_figure_link, &level)) {
            person = former;
            return level == former_player_level ? speaker_kinds::former_player
                                                : speaker_kinds::former_manager;
        }
    }
    if (source_flags & speaker_flags::pundit) {
        if (PERSON *pundit = first_person_link(nation, pundit_link, nullptr)) {
            person = pundit;
            return speaker_kinds::pundit;
        }
    }
    // The flag for a source of any kind asks with an empty filter, which no kind passes:
    // it finds nobody, so it is not asked at all.
    for (const uint32_t flag :
         {speaker_flags::magazine, speaker_flags::newspaper, speaker_flags::broadcaster}) {
        if (!(source_flags & flag))
            continue;
        // Each kind is asked for separately, so a magazine that covers the team is taken before
        // any newspaper, and a newspaper before any broadcaster, instead of one draw across all
        // three.
        if (MEDIA_SOURCE *found = choose_media_source(team, flag)) {
            source = found;
            return speaker_kinds::media_source;
        }
    }
    if (source_flags & speaker_flags::favoured) {
        // The output can be passed straight in, because first_manager_link leaves it null on
        // failure and the disliked search below starts clean.
        if (PERSON *favoured = first_manager_link(owner, favoured_person_link, speaker_team)) {
            person = favoured;
            return speaker_kinds::favoured_manager;
        }
    }
    if (source_flags & speaker_flags::disliked) {
        if (PERSON *disliked = first_manager_link(owner, disliked_person_link, speaker_team)) {
            person = disliked;
            return speaker_kinds::disliked_manager;
        }
    }
    return speaker_kinds::nobody;
}
