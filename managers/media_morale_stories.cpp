// The press's stories of a player's morale: his complaint and its end, a club's interest
// in an unhappy player and his team-mates' reaction.
#include "managers/media_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "foundation/random.h"
#include "managers/media_story_support.h"
#include "managers/morale/morale_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "news/kinds/morale_news.h"

using namespace media_stories;

namespace {

// What a morale reason's story names besides the club, its manager and the player.
enum class REASON_GROUP
{
    // Reasons 0 to 40 need no record beyond the club.
    plain,
    // 41-49: the only group whose complaint-over story names the manager.
    manager,
    nation,
    // Reasons 53 to 61: the marker's team belongs to the other club, and the story's own club is
    // the player's.
    other_club,
    city,
    assistant,
    // Reasons 72 to 87: the marker points at a person instead of a team.
    person,
    // Reasons from 88 up, for which find_records fails and no story is sent.
    none,
};

// The tests run upwards, so each needs only its upper bound: 55 fails the test for 52 and passes
// the one for 61, which makes it other_club. A new range has to go in at its place in this order.
REASON_GROUP group_of(uint8_t reason)
{
    if (reason <= 40)
        return REASON_GROUP::plain;
    if (reason <= 49)
        return REASON_GROUP::manager;
    if (reason <= 52)
        return REASON_GROUP::nation;
    if (reason <= 61)
        return REASON_GROUP::other_club;
    if (reason <= 66)
        return REASON_GROUP::city;
    if (reason <= 71)
        return REASON_GROUP::assistant;
    if (reason <= 87)
        return REASON_GROUP::person;
    return REASON_GROUP::none;
}

// Records the reason's group does not call for stay null and are handed to the news item as null.
struct MORALE_STORY
{
    CLUB *club = nullptr;
    PERSON *manager = nullptr;
    NATION *nation = nullptr;
    PERSON *further = nullptr;
    CLUB *other_club = nullptr;
    CITY *city = nullptr;
};

// The records the reason's group names; false when one it needs is missing. The club's
// manager is looked up, and needed, only when asked.
bool find_records(PERSON *player, const STORY_MARKER &marker, bool with_manager, MORALE_STORY &story)
{
    const REASON_GROUP group = group_of(marker.sub_kind);
    if (group == REASON_GROUP::none)
        return false;
    // A null team is no failure yet, because the person group does without one.
    TEAM_BASE *team = team_target(marker);
    if (group == REASON_GROUP::person) {
        story.further = person_target(marker);
        story.club = own_club(player);
        if (!story.further)
            return false;
    } else if (!team) {
        return false;
    } else if (group == REASON_GROUP::other_club) {
        story.club = own_club(player);
        story.other_club = club_of(team);
        if (!story.other_club)
            return false;
    } else {
        // For these groups the club is that of the marker's team, which need not be the club that
        // employs the player.
        story.club = club_of(team);
    }
    if (!story.club)
        return false;
    // The group is tested first, so the lookup and its assignment happen just for that group. A
    // false return can leave the story half filled, and both callers then drop it.
    if (group == REASON_GROUP::nation && !(story.nation = story.club->get_nation()))
        return false;
    if (group == REASON_GROUP::city && !(story.city = story.club->get_city()))
        return false;
    if (group == REASON_GROUP::assistant && !(story.further = story.club->get_assistant_manager()))
        return false;
    if (with_manager && !(story.manager = story.club->get_manager()))
        return false;
    return true;
}

} // namespace

void MEDIA_MANAGER::process_complaint_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index)
{
    // The entry goes before any check, so a marker whose records are missing is used up and not
    // tried again.
    remove_person_relationship(player, index);
    MORALE_STORY story;
    if (!player || !find_records(player, marker, true, story))
        return;
    // Only the club that employs him knows which of its grievances he voices.
    uint32_t mask_1 = 0;
    // Both masks stay 0 when the club has no first team or the player has no contract with it; the
    // story still goes out.
    uint32_t mask_2 = 0;
    TEAM_BASE *first_team = story.club->get_first_team();
    if (first_team && player->get_contract_with(first_team))
        get_reason_masks(marker.sub_kind, mask_1, mask_2);
    MEDIA_PLAYER_MORALE_NEWS item;
    item.setup(story.club, story.manager, player, story.nation, story.further, story.other_club, story.city, 1,
               marker.sub_kind, mask_1, mask_2, nullptr);
    send_story(item, story_send_flags::clubs | story_send_flags::shortlisters, story.club, story.other_club, player,
               player);
}

// Works like the complaint, but with both masks 0 and the manager demanded for reasons 41 to 49
// alone. A club without a manager can therefore still get the end of a complaint about, say,
// reason 60.
void MEDIA_MANAGER::process_complaint_over_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index)
{
    remove_person_relationship(player, index);
    MORALE_STORY story;
    const bool with_manager = group_of(marker.sub_kind) == REASON_GROUP::manager;
    if (!player || !find_records(player, marker, with_manager, story))
        return;
    MEDIA_REMOVE_PLAYER_MORALE_NEWS item;
    item.setup(story.club, story.manager, player, story.nation, story.further, story.other_club, story.city, 1,
               marker.sub_kind, 0, 0, nullptr);
    send_story(item, story_send_flags::clubs | story_send_flags::shortlisters, story.club, story.other_club, player,
               player);
}

void MEDIA_MANAGER::process_speculation_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index)
{
    remove_person_relationship(player, index);
    TEAM_BASE *team = team_target(marker);
    SHORTLIST_MAN *shortlists = get_shortlist_man();
    if (!player || !team || !shortlists)
        return;
    // His own club's interest in him is no news.
    const TEAM_BASE *employer = player->get_contract_first_team();
    // Owners are compared, not teams, so interest from another team of the same club is dropped
    // too. A player without an employer passes.
    if (employer && employer->get_owner() == team->get_owner())
        return;
    RANDOM random;
    // One draw in three starts a new speculation; the other two carry on with one.
    if (draw_below(random, 3) == 0)
        shortlists->start_speculation(player, team);
    else
        shortlists->continue_speculation(player, team, nullptr, 0);
}

void MEDIA_MANAGER::process_team_mate_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index)
{
    remove_person_relationship(player, index);
    TEAM_BASE *team = team_target(marker);
    MORALE_MANAGER *morale = get_morale_manager();
    if (!player || !team || !morale)
        return;
    uint32_t mask_1 = 0;
    uint32_t mask_2 = 0;
    // Here the reason sits in the marker's value and sub_kind holds the reaction, whereas in the
    // complaint markers sub_kind is the reason.
    get_reason_masks(marker.value, mask_1, mask_2);
    morale->team_mate_story(player, team, get_reaction_flags(marker.sub_kind), mask_1, mask_2);
}
