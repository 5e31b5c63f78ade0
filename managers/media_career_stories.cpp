// The press's stories of a player's career: a big name's arrival and a long-serving
// player's farewell after a transfer, transfer rumours, his wish to leave, his contract
// and an agent's approach, each a marker on the player whose step picks the story and
// often the next marker.
#include "managers/media_manager.h"

#include "competitions/player_stats_info.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/player.h"
#include "foundation/random.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_story_support.h"
#include "managers/morale/morale_values.h"
#include "news/kinds/media_news.h"
#include "news/kinds/speculation_news.h"
#include "news/news.h"

#include <cstddef>

using namespace media_stories;

namespace {

// Added to the player's national reputation before a buying club is compared with him, so a club
// somewhat above him still counts as smaller. For a player of 6500, a club of 7249 is below him
// and one of 7250 is not.
constexpr int32_t big_name_gap = 750;
// The test against this is strict: a local reputation of 6250 is not enough, 6251 is.
constexpr int32_t big_name_local_reputation = 6250;
constexpr int16_t board_delight = 500;
constexpr uint8_t signing_importance = 5;
constexpr uint8_t story_importance = 6;
// An agent approaches the press at most once in this many days, in the whole game.
constexpr int32_t agent_approach_days = 31;

namespace story_flags {
// Bits of the flags that a farewell or leave-request step gives its news item and then tests for
// the follow-up. The leave request's opening step carries 62, which is reactions 1 to 4 (0x2 + 0x4
// + 0x8 + 0x10) plus stays (0x20). The farewell's 25 is computer_may_stop (0x1) with 0x8 and 0x10,
// and there those last two bits choose the next story instead of a manager's reaction.
constexpr uint32_t computer_may_stop = 0x1;
constexpr uint32_t reaction_1 = 0x2;
constexpr uint32_t reaction_2 = 0x4;
constexpr uint32_t reaction_3 = 0x8;
constexpr uint32_t reaction_4 = 0x10;
constexpr uint32_t stays = 0x20;
constexpr uint32_t goes_on = 0x40;
constexpr uint32_t last_word = 0x80;
} // namespace story_flags

// The rumour's follow-ups, by their flags.
namespace rumour_flags {
// The rumour's opening step carries 12, both unsettling bits together. Some bits have the same
// values as in story_flags but another meaning, so the two sets must not be mixed.
constexpr uint32_t unsettles_listed = 0x4;
constexpr uint32_t unsettles = 0x8;
constexpr uint32_t answer_due = 0x10;
constexpr uint32_t stays = 0x20;
constexpr uint32_t goes_on = 0x40;
} // namespace rumour_flags

// A rumour that unsettles a player shows in his contract as this reason of the second mask,
// the one a transfer-listed player carries too.
constexpr uint32_t unsettled_reason = 0x80;

// The cooldown after a story: 2 to 9 passes.
void add_cooldown(MEDIA_MANAGER &media, RANDOM &random, PERSON *player, TEAM_BASE *team)
{
    // The draw gives 0 to 7, hence the lower bound of 2 and the upper of 9.
    const uint8_t passes = static_cast<uint8_t>(2 + MEDIA_MANAGER::draw_below(random, 8));
    media.add_person_relationship(player, team, story_marker_kinds::cooldown, passes, 0);
}

// Either mask of the contract being non-zero counts as a grievance. The contract must not be null,
// so callers test it first.
bool has_reasons(const CONTRACT *contract)
{
    return contract->get_happiness_low() != 0 || contract->get_happiness_high() != 0;
}

// A player of the local fame the big-name stories need, and the first team of the club.
bool is_big_name(PERSON *player)
{
    return PERSON::as_player(player) && local_reputation(player) > big_name_local_reputation;
}

} // namespace

// Sends no news itself. It leaves markers that process_signing_marker and process_farewell_marker
// later turn into stories. The buying and the selling side are judged separately, and each adds at
// most one marker, so a single transfer can start both an arrival and a farewell.
void MEDIA_MANAGER::transfer_completed(PERSON *player, TEAM_CONTAINER *buying_club, TEAM_CONTAINER *selling_club)
{
    // The selling club may be null, which merely rules out the farewell.
    if (!player || !buying_club)
        return;
    const int32_t reputation = national_reputation(player);
    // This gate covers the farewell too: he must be at least 19, with a national reputation of
    // 4250 or more, and the buyer must have a first team to hang the marker on.
    if (player->get_age(nullptr) <= 18 || reputation <= 4249 || !buying_club->get_first_team())
        return;
    RANDOM random;
    TEAM_BASE *buying_team = buying_club->get_first_team();
    // Only a club has a nation; a national side's call-up is no signing.
    CLUB *buyer = dynamic_cast<CLUB *>(buying_club);
    CLUB *seller = dynamic_cast<CLUB *>(selling_club);
    const int32_t age = player->get_age(nullptr);
    const bool below_him = buying_club->get_reputation() < reputation + big_name_gap;

    // The three kinds of arrival below are tried in order, and scheduled keeps a later one from
    // adding a second marker. A kind that fails its own draw leaves scheduled false, so the next
    // still gets its chance.
    if (buying_club->get_manager() && player->get_club_team() && is_big_name(player)) {
        // A veteran star winding down his career at a smaller club.
        bool scheduled = below_him && (professionalism(player) > 10 || loyalty(player) >= 7) && age > 33 &&
                         draw_below(random, 3) != 0;
        if (scheduled)
            add_person_relationship(player, buying_team, story_marker_kinds::big_name_signing, 25, 0);
        // A headline signing: a star at a smaller club, or one of the very biggest names.
        if (!scheduled && (below_him || reputation >= 8751) && draw_below(random, 2) != 0 &&
            buyer && buyer->get_nation()) {
            adjust_board_confidence(buyer, board_delight);
            add_person_relationship(player, buying_team, story_marker_kinds::big_name_signing, 5, 0);
            // Without this the displaced-player case below could add another signing marker and
            // raise the board's confidence a second time.
            scheduled = true;
        }
        // A signing that pushes an established player aside.
        if (!scheduled && below_him && professionalism(player) > 10 && loyalty(player) > 6 &&
            draw_below(random, 3) != 0) {
            // The squad may already hold the new man, so he is passed in to be left out. With
            // restrict false, an established player qualifies whatever his contract's reasons.
            PERSON *displaced = find_displaced_player(buying_club, player, false, random);
            if (displaced && buyer && buyer->get_nation()) {
                adjust_board_confidence(buyer, board_delight);
                // The marker points at the displaced player and not at a team.
                // process_signing_marker then finds the club through him and names him in story
                // 31.
                if (buying_club->get_manager())
                    add_person_relationship_to_person(player, displaced, story_marker_kinds::big_name_signing, 10);
            }
        }
    }

    // selling_team can be non-null only when selling_club is, so testing it first is what makes
    // the call on selling_club in the next condition valid.
    TEAM_BASE *selling_team = selling_club ? selling_club->get_first_team() : nullptr;
    if (!selling_team || !selling_club->get_manager() || !player->get_club_team() || !is_big_name(player))
        return;
    // The cast cannot give null here, because is_big_name has already required that the person is
    // a player. Keep that test ahead of this line.
    const PLAYER *playing = PERSON::as_player(player);
    const PLAYER_STATS_INFO *stats = playing->get_stats_info();
    // Long service means at least 33 years of age, more than 1825 days (five years) at the club,
    // at least 151 appearances for it and a loyalty of 13 or more. Missing statistics rule the
    // story out.
    if (age <= 32 || player->get_days_at_club(false) <= 1825 || !stats || stats->get_club_appearances() <= 150 ||
        loyalty(player) <= 12 || !seller || !seller->get_nation())
        return;
    // The draw merely picks between two openings of the same farewell: step 5 becomes story 40 and
    // step 10 story 41.
    if (draw_below(random, 2) != 0)
        add_person_relationship(player, selling_team, story_marker_kinds::long_serving_leaves, 5, 0);
    else
        add_person_relationship(player, selling_team, story_marker_kinds::long_serving_leaves, 10, 0);
}

// Picks an established first-team player by a weighted lottery: each candidate draws a number
// below his own weight and the highest draw wins. Fame, professionalism, loyalty and prime age
// raise the chance without settling the choice. With restrict set, only players whose contract
// shows one of the 0x60 reasons take part. Returns null when nobody qualifies.
PERSON *MEDIA_MANAGER::find_displaced_player(TEAM_CONTAINER *club, PERSON *new_player, bool restrict,
                                             RANDOM &random)
{
    auto *team = first_team_of(club);
    if (!team)
        return nullptr;
    PERSON *best = nullptr;
    // A score must beat this strictly, so a candidate who draws 0 is not chosen, and on a tie the
    // earlier one in the squad stays.
    int32_t best_score = 0;
    ARRAY<STORED_REFERENCE<PLAYER>, int16_t> &players = team->get_players();
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER *candidate = players.get(i).get();
        // The reputation floor also keeps the draw's bound below positive: the lowest that passes,
        // 4251, less the largest age deduction of 1500, still leaves 2751 before the other terms.
        if (!candidate || !candidate->get_playing_data() || candidate == new_player ||
            candidate->get_current_reputation() <= 4250)
            continue;
        const CONTRACT *contract = candidate->get_contract_with(team);
        if (!contract || (restrict && (contract->get_happiness_high() & 0x60) == 0))
            continue;
        // A player already on the market is no established one.
        if (candidate->get_transfer_offer_count() != 0)
            continue;
        const int32_t age = candidate->get_age(nullptr);
        // The weight peaks from 28 to 33. A player of 20 loses 750, one of 30 gains 250, and from
        // 34 on age counts neither way.
        const int32_t age_term = age <= 18 ? -1500 : age <= 22 ? -750 : age <= 27 ? -250 : age <= 33 ? 250 : 0;
        // For example, reputation 6000, professionalism 15, loyalty 10 and age 30 give 6000 + 300
        // + 200 + 250 = 6750, so his score lies between 0 and 6749.
        const int32_t score = draw_below(random, candidate->get_current_reputation() + 20 * professionalism(candidate) +
                                                     20 * loyalty(candidate) + age_term);
        if (score > best_score) {
            best_score = score;
            best = candidate;
        }
    }
    return best;
}

// Tells one signing story and may add the next marker. Steps 5, 10 and 25 open a chain, while 15,
// 20 and 30 close it, so an arrival yields at most two stories.
void MEDIA_MANAGER::process_signing_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index)
{
    // The marker goes first, while index still points at it and before a follow-up is added to the
    // same player. Every later return therefore leaves it used up, and the story is not told
    // twice.
    remove_person_relationship(player, index);
    CLUB *club = nullptr;
    PERSON *team_mate = nullptr;
    // A marker aimed at a team gives the club directly; one aimed at a team mate gives the club he
    // belongs to now. If neither target is there, club stays null and the story is dropped.
    if (TEAM_BASE *team = team_target(marker)) {
        club = club_of(team);
    } else if ((team_mate = person_target(marker))) {
        club = own_club(team_mate);
        if (club && !club->get_manager())
            return;
    }
    if (!player || !club || !club->get_nation())
        return;
    const bool computer = is_computer_club(club);
    uint16_t story = 0;
    switch (marker.sub_kind) {
    case 5: story = 30; break;
    case 10: story = 31; break;
    case 15: story = 32; break;
    case 20: story = 33; break;
    case 25: story = 34; break;
    case 30: story = 35; break;
    default: return;
    }
    MEDIA_BIG_NAME_PURCHASE_NEWS item;
    item.setup(club, club->get_manager(), player, story == 31 ? team_mate : nullptr, story, 1, false);
    if (NEWS *news = get_news())
        news->send_news_to_interested_humans(item, player, signing_importance);

    const bool continuing = marker.sub_kind == 5 || marker.sub_kind == 10 || marker.sub_kind == 25;
    if (!continuing)
        return;
    RANDOM random;
    // At a computer-run club the chain may stop here on a draw of 0 out of 0 to 2; at a human's
    // club it goes straight on to the player's character.
    if (computer && draw_below(random, 3) == 0)
        return;
    TEAM_BASE *first_team = club->get_first_team();
    if (ambition(player) > 12 && player->get_age(nullptr) >= 30 && draw_below(random, 3) != 0) {
        add_person_relationship(player, first_team, story_marker_kinds::big_name_signing, 30, 0);
        return;
    }
    // The two branches draw separately. A professional player whose first draw is 0 gets a second
    // draw for step 20, and if that is 0 too the chain ends.
    if (professionalism(player) >= 11 && draw_below(random, 2) != 0 && first_team)
        add_person_relationship(player, first_team, story_marker_kinds::big_name_signing, 15, 0);
    else if (professionalism(player) >= 11 && draw_below(random, 2) != 0)
        add_person_relationship(player, first_team, story_marker_kinds::big_name_signing, 20, 0);
}

// Works as process_signing_marker does, but for the club he left. Steps 5 and 10 open the
// farewell; 15 and 20 carry no flags and so end it.
void MEDIA_MANAGER::process_farewell_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index)
{
    remove_person_relationship(player, index);
    TEAM_BASE *team = team_target(marker);
    CLUB *club = club_of(team);
    if (!player || !club || !club->get_nation())
        return;
    uint16_t story = 0;
    uint32_t flags = 0;
    switch (marker.sub_kind) {
    case 5: story = 40; flags = 25; break;
    case 10: story = 41; flags = 25; break;
    case 15: story = 42; break;
    case 20: story = 43; break;
    default: return;
    }
    MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS item;
    item.setup(club, club->get_manager(), player, nullptr, story, flags, false);
    if (NEWS *news = get_news())
        news->send_news_to_team_and_interested_humans(item, team, signing_importance);

    RANDOM random;
    if ((flags & story_flags::computer_may_stop) && is_computer_club(club) && draw_below(random, 3) == 0)
        return;
    TEAM_BASE *first_team = club->get_first_team();
    // Bit 0x8 offers step 15 first, and the return keeps step 20 from being added as well. Bit
    // 0x10 is the fallback, with a draw of its own.
    if ((flags & 0x8) && professionalism(player) > 10 && draw_below(random, 2) != 0 && first_team) {
        add_person_relationship(player, first_team, story_marker_kinds::long_serving_leaves, 15, 0);
        return;
    }
    if ((flags & 0x10) && professionalism(player) > 10 && draw_below(random, 2) != 0)
        add_person_relationship(player, first_team, story_marker_kinds::long_serving_leaves, 20, 0);
}

// Moves a rumour one step along its chain: 5 leads to 10 or 15, both lead to 20, 20 may lead to
// 25, and 25 ends in 30, 35 or 40. Step 1 is a single story with no follow-up. The marker's team
// is the interested club, and the same team is handed on to each following marker.
void MEDIA_MANAGER::process_rumour_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index)
{
    remove_person_relationship(player, index);
    TEAM_BASE *interested_team = team_target(marker);
    CLUB *interested = club_of(interested_team);
    TEAM_BASE *own_team = player ? player->get_club_team() : nullptr;
    CLUB *own = club_of(own_team);
    PERSON *manager = interested ? interested->get_manager() : nullptr;
    if (!player || !interested || !own || !manager)
        return;

    uint32_t flags = 0;
    // 12 is both unsettling bits, 16 is answer_due, 160 contains stays (0x20) and 64 is goes_on.
    // The remaining steps keep 0 and so end the chain.
    switch (marker.sub_kind) {
    case 5: flags = 12; break;
    case 10:
    case 15: flags = 16; break;
    case 20: flags = 160; break;
    case 25: flags = 64; break;
    default: break;
    }
    struct RUMOUR
    {
        uint8_t sub_kind;
        uint16_t story;
        bool awaiting;
        uint16_t second_story;
        // Whose human hears the second story: the player's club or the interested one.
        bool second_to_own;
    };
    // Awaiting is set for step 20 alone, the one whose answer comes back through
    // apply_rumour_response. A second_story of 0 means there is none. A step absent from this
    // table is dropped without news.
    static constexpr RUMOUR rumours[] = {
        {1, 90, false, 0, false},   {5, 91, false, 0, false},    {10, 92, false, 0, false},
        {15, 93, false, 0, false},  {20, 94, true, 0, false},    {25, 95, false, 96, true},
        {30, 101, false, 98, false}, {35, 102, false, 99, false}, {40, 103, false, 100, false},
    };
    const RUMOUR *rumour = nullptr;
    for (const RUMOUR &r : rumours)
        if (r.sub_kind == marker.sub_kind)
            rumour = &r;
    if (!rumour)
        return;
    NEWS *news = get_news();
    // The involved club gets its own version before the general one goes out: at step 25 his club
    // hears 96 ahead of 95, at step 30 the interested club hears 98 ahead of 101.
    if (rumour->second_story != 0) {
        MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS second;
        second.setup(interested, own, manager, player, rumour->second_story, flags, false);
        if (news)
            news->send_news_to_club(second, rumour->second_to_own ? own : interested);
    }
    MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS item;
    item.setup(interested, own, manager, player, rumour->story, flags, rumour->awaiting);
    if (news)
        news->send_news_to_interested_humans(item, player, story_importance);

    RANDOM random;
    CONTRACT *contract = player->get_contract_with(own_team);
    if (flags & rumour_flags::unsettles) {
        // The talk unsettles a player with no grievance yet and little loyalty.
        if (contract && !has_reasons(contract) && loyalty(player) <= 11 && draw_below(random, 2) != 0) {
            // The new reason makes has_reasons true, so a later opening rumour cannot take this
            // branch again while it stands; it can take the one below, which looks for this very
            // reason.
            contract->add_unhappiness_reasons(0, unsettled_reason);
            add_person_relationship(player, interested_team, story_marker_kinds::transfer_rumour, 15, 0);
            return;
        }
    }
    if (flags & rumour_flags::unsettles_listed) {
        if (contract && (contract->get_happiness_high() & unsettled_reason) && loyalty(player) < 12 &&
            draw_below(random, 2) != 0) {
            add_person_relationship(player, interested_team, story_marker_kinds::transfer_rumour, 10, 0);
            return;
        }
    }
    if (flags & rumour_flags::answer_due) {
        add_person_relationship(player, interested_team, story_marker_kinds::transfer_rumour, 20, 0);
        return;
    }
    // The interested club's manager answers for a human club; the player decides at another.
    if (!is_computer_club(interested) || !(flags & rumour_flags::stays)) {
        if (flags & rumour_flags::goes_on) {
            static constexpr uint8_t endings[] = {30, 35, 40};
            add_person_relationship(player, interested_team, story_marker_kinds::transfer_rumour,
                                    endings[draw_below(random, 3)], 0);
        }
        return;
    }
    // The player's own decision needs a loyalty of at least 14 and a non-zero draw; otherwise the
    // rumour dies without a closing story.
    if (loyalty(player) > 13 && draw_below(random, 2) != 0)
        add_person_relationship(player, interested_team, story_marker_kinds::transfer_rumour, 25, 0);
}

// The human manager's counterpart to the loyalty draw in process_rumour_marker. Bit 0x20 is that
// step's stays bit and leads to step 25; an answer without it adds nothing, and the rumour ends.
void MEDIA_MANAGER::apply_rumour_response(TEAM_BASE *team, PERSON *player, uint32_t answer_flags)
{
    if (answer_flags & 0x20)
        add_person_relationship(player, team, story_marker_kinds::transfer_rumour, 25, 0);
}

// Moves a player's wish to leave along its chain. Step 5 leads to one of 10, 15, 20, 25 or 30,
// chosen here for a computer club and by apply_leave_request_response for a human one. Steps 25
// and 30 may lead to 35, and 10, 15, 20 and 35 lead to the last step, 40.
void MEDIA_MANAGER::process_leave_request_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index)
{
    remove_person_relationship(player, index);
    TEAM_BASE *team = team_target(marker);
    CLUB *club = club_of(team);
    if (!player || !club)
        return;
    uint32_t flags = 0;
    uint16_t story = 0;
    switch (marker.sub_kind) {
    case 5: flags = 62; story = 110; break;
    case 10: flags = 128; story = 111; break;
    case 15: flags = 128; story = 112; break;
    case 20: flags = 128; story = 113; break;
    case 25: flags = 64; story = 114; break;
    case 30: flags = 64; story = 115; break;
    case 35: flags = 128; story = 116; break;
    case 40: story = 118; break;
    default: return;
    }
    NEWS *news = get_news();
    if (story == 118) {
        // His club's manager hears first how the story ends for him.
        MEDIA_PLAYER_REQUESTS_LEAVE_NEWS first;
        first.setup(club, club->get_manager(), player, 117, flags, false);
        if (news)
            news->send_news_to_club(first, club);
    }
    MEDIA_PLAYER_REQUESTS_LEAVE_NEWS item;
    item.setup(club, club->get_manager(), player, story, flags, story == 110);
    if (news)
        news->send_news_to_interested_humans(item, player, story_importance);

    RANDOM random;
    if (story == 111 || story == 112 || story == 113 || story == 116)
        add_cooldown(*this, random, player, team);

    if (is_computer_club(club)) {
        // The manager's reactions, from the mildest: each needs his ambition or his
        // determination above a draw that falls with the reaction.
        struct REACTION
        {
            uint32_t flag;
            int32_t range;
            int32_t base;
            uint8_t sub_kind;
            bool needs_contract;
        };
        static constexpr REACTION reactions[] = {
            {story_flags::reaction_1, 5, 10, 10, true},
            {story_flags::reaction_2, 4, 8, 15, true},
            {story_flags::reaction_3, 3, 7, 20, true},
            {story_flags::reaction_4, 2, 6, 25, false},
        };
        const auto *side = dynamic_cast<const TEAM *>(team);
        PERSON *manager = side ? side->get_manager() : nullptr;
        // The first reaction that passes wins. The draws run from 10 to 14, 8 to 11, 7 to 9 and 6
        // to 7, and beating one of the two is enough. A manager with ambition 12 and determination
        // 8 passes the first reaction only if its ambition draw is 10 or 11, but is certain of the
        // second, whose draws stop at 11.
        for (const REACTION &reaction : reactions) {
            if (!(flags & reaction.flag) || !manager)
                continue;
            const int32_t first = draw_below(random, reaction.range) + reaction.base;
            const int32_t second = draw_below(random, reaction.range) + reaction.base;
            if (ambition(manager) <= first && determination(manager) <= second)
                continue;
            // A player without a contract at his present team skips to the next reaction; the
            // fourth needs none and so remains open to him.
            if (reaction.needs_contract && !player->get_contract_with(player->get_club_team()))
                continue;
            add_person_relationship(player, team, story_marker_kinds::wants_to_leave, reaction.sub_kind, 0);
            return;
        }
        // The fallback when no reaction passed or the team has no manager. Since the opening step
        // carries this bit, a request at a computer club always gets a next step.
        if (flags & story_flags::stays) {
            add_person_relationship(player, team, story_marker_kinds::wants_to_leave, 30, 0);
            return;
        }
    }
    if (flags & story_flags::goes_on) {
        const int32_t first = draw_below(random, 8);
        const int32_t second = draw_below(random, 8);
        // Both qualities must fall short of their draws of 0 to 7, so a professionalism or loyalty
        // of 7 or more rules step 35 out.
        if (professionalism(player) < first && loyalty(player) < second) {
            add_person_relationship(player, team, story_marker_kinds::wants_to_leave, 35, 0);
            return;
        }
    }
    // This step's own marker was removed at the top, so the check finds only another one of the
    // kind, and the closing story is not added beside a chain still running.
    if ((flags & story_flags::last_word) && !has_relationship_kind(player, story_marker_kinds::wants_to_leave))
        add_person_relationship(player, team, story_marker_kinds::wants_to_leave, 40, 0);
}

// Turns the human manager's answer into the same next steps that the computer's reactions give.
// The table is read from the lowest bit and stops at the first match, so an answer of 0x6 adds
// step 10 alone.
void MEDIA_MANAGER::apply_leave_request_response(TEAM_BASE *team, PERSON *player, uint32_t answer_flags)
{
    static constexpr struct
    {
        uint32_t flag;
        uint8_t sub_kind;
    } answers[] = {{0x2, 10}, {0x4, 15}, {0x8, 20}, {0x10, 25}, {0x20, 30}};
    for (const auto &answer : answers)
        if (answer_flags & answer.flag) {
            add_person_relationship(player, team, story_marker_kinds::wants_to_leave, answer.sub_kind, 0);
            return;
        }
}

// Tells the contract story in up to three steps, 5, 10 and 15, where each next one depends on the
// state of his contract with the marker's team.
void MEDIA_MANAGER::process_contract_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index)
{
    remove_person_relationship(player, index);
    TEAM_BASE *team = team_target(marker);
    CLUB *club = club_of(team);
    if (!player || !club)
        return;
    uint16_t story = 0;
    uint32_t flags = 0;
    switch (marker.sub_kind) {
    case 5: story = 120; flags = 2; break;
    case 10: story = 121; flags = 4; break;
    case 15: story = 122; break;
    default: return;
    }
    MEDIA_PLAYER_CONTRACT_NEWS item;
    item.setup(club, club->get_manager(), player, story, flags, false);
    if (NEWS *news = get_news())
        news->send_news_to_interested_humans(item, player, story_importance);
    RANDOM random;
    if (story == 120 || story == 121)
        add_cooldown(*this, random, player, team);

    // Talks over a contract that runs out within 500 days; for the second step only while he
    // has no grievance. They count as held whenever the contract is there.
    const auto contract_talk = [&](uint8_t sub_kind) {
        CONTRACT *contract = player->get_contract_with(team);
        if (!contract)
            return false;
        // The current marker is already gone, so a hit here means another contract story is
        // waiting; the talks count as held and no second marker is added.
        if (has_relationship_kind(player, story_marker_kinds::contract))
            return true;
        const QV_SHORT_DATE date = today();
        // The limit is strict: 499 days left qualifies, 500 does not. Step 15 is added even if he
        // has a grievance.
        if (contract->days_until_end(&date) < 500 && (sub_kind != 10 || !has_reasons(contract)))
            add_person_relationship(player, team, story_marker_kinds::contract, sub_kind, 0);
        return true;
    };
    if ((flags & 0x2) && contract_talk(10))
        return;
    if (flags & 0x4)
        contract_talk(15);
}

// Tells the approach to the marker's club in one story, with the marker's step passed on as it is
// and no follow-up.
void MEDIA_MANAGER::process_agent_approach_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index)
{
    const QV_SHORT_DATE date = today();
    // One approach a month in the whole game: the others wait for a later pass.
    if (date.get_days_since(state.agent_approach_date) < agent_approach_days)
        return;
    // The date is shared by every player's marker, so it has to be set at once; otherwise the next
    // marker handled on the same day would pass the test too.
    state.agent_approach_date = date;
    remove_person_relationship(player, index);
    CLUB *club = club_of(team_target(marker));
    if (!player || !club)
        return;
    MEDIA_AGENT_APPROACH_NEWS item;
    item.setup(club, own_club(player), player, marker.sub_kind, 0);
    if (NEWS *news = get_news())
        news->send_news_to_club(item, club);
}
