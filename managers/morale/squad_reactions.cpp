// The squads' reactions to events: a player joining or leaving a club, a club's interest
// in a player, a bid turned down and a match played. Each reaction walks the first teams
// concerned, lets the team-mates raise or clear their event reasons, gathers the players
// it changed into lists and reports every list that is not empty to the humans as one
// morale news item of the media.
#include "managers/morale/morale_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "database/persons/relationship.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_values.h"
#include "match/match_stats.h"
#include "news/kinds/morale_news.h"
#include "news/news.h"

#include <algorithm>

namespace {

// Returns null when there is no database, so a caller must test the table before reading a person
// from it, as process_match_result does for each entry.
DATABASE_TABLE *person_table()
{
    DATABASE *database = get_database();
    return database ? database->get_table(table_ids::persons) : nullptr;
}

namespace high_reasons {
// Bits of the contract's high happiness word. They are tested with holds() and passed as the high
// mask, the last of the two arguments when reasons are added or cleared.
constexpr uint32_t rival_signing = 0x00000001;
constexpr uint32_t replacement_rumours = 0x00000002;
constexpr uint32_t too_many_rivals = 0x00000004;
constexpr uint32_t manager_listening = 0x00000008;
constexpr uint32_t competition_for_places = 0x00000010;
constexpr uint32_t sale_of_star = 0x00000020;
constexpr uint32_t sale_of_youngster = 0x00000040;
constexpr uint32_t match_reaction = 0x00040000;
} // namespace high_reasons

namespace low_reasons {
// Bits of the low word, which reuse values of the high one: 0x00000004 is first_team_place here
// but too_many_rivals above. A mask put in the wrong argument would therefore change an unrelated
// reason without any error.
constexpr uint32_t first_team_place = 0x00000004;
constexpr uint32_t manager = 0x00000008;
constexpr uint32_t first_team_football = 0x00000010;
constexpr uint32_t victimised_by_ref = 0x02000000;
} // namespace low_reasons

namespace story_codes {
// Each code travels with the high bit of the same name in a news item. form_not_rewarded is the
// exception: it goes into a person relationship of the media, not into a morale item.
constexpr uint8_t replacement_rumours = 20;
constexpr uint8_t too_many_rivals = 21;
constexpr uint8_t competition_for_places = 22;
constexpr uint8_t manager_listening = 45;
constexpr uint8_t form_not_rewarded = 49;
constexpr uint8_t rival_signing = 85;
constexpr uint8_t sale_of_star = 86;
constexpr uint8_t sale_of_youngster = 87;
} // namespace story_codes

// The last argument of the second sending of a morale item.
constexpr uint8_t near_importance = 6;
// Used for rumours, rivals, signings and the listening reason; the sales and the competition for
// places go out with near_importance.
constexpr uint8_t far_importance = 10;
constexpr uint8_t answer_window = 2;
// Of a match's player entries, those the reactions look at.
constexpr int32_t match_entries = 20;
// A nation whose players are quick to feel victimised by foreign referees.
constexpr int32_t touchy_nation_id = 769;
constexpr int32_t stat_red_cards = 12;
constexpr int32_t stat_appearances = 29;
constexpr int32_t stat_average_rating = 31;
constexpr int32_t all_competitions = 5;

using PERSON_LIST = PERSON::PERSON_LIST;

// Squad sizes a club is measured against. Below lower, places can become a grievance at a club
// that lost a player; above it, that grievance can end at the club that gained one. Below upper,
// complaints about rivals can be dropped. target stands in for a real count.
struct SQUAD_BOUNDS
{
    int32_t lower;
    int32_t target;
    int32_t upper;
};

// The upper end of each reputation band is exclusive: a club of 5249 gets 22, 26 and 32, one of
// 5250 gets 22, 28 and 35.
SQUAD_BOUNDS squad_bounds(const TEAM_CONTAINER *club)
{
    const int32_t reputation = club->get_reputation();
    if (reputation < 2500)
        return {18, 25, 30};
    if (reputation < 5250)
        return {22, 26, 32};
    if (reputation < 7250)
        return {22, 28, 35};
    return {22, 30, 40};
}

// Only the position bits are kept, so other flags in the mask can't make two players look alike.
// Missing playing data gives 0, which has_positions and is_rival both treat as a player who
// doesn't count.
uint16_t position_flags(const ACTUAL_PLAYER *player)
{
    const PLAYING_DATA *data = player->get_playing_data();
    return data ? static_cast<uint16_t>(data->get_natural_positions().get_flags() & position_flags::positions) : 0;
}

int32_t count_bits(uint16_t flags)
{
    int32_t count = 0;
    // Each pass removes the lowest set bit, so the loop runs once per bit: 1100 becomes 1000, then
    // 0, and the count is 2.
    for (; flags != 0; flags = static_cast<uint16_t>(flags & (flags - 1)))
        ++count;
    return count;
}

bool has_positions(const ACTUAL_PLAYER *player)
{
    return position_flags(player) != 0;
}

// W is a rival of R: both play few position groups, share one, and R is at least as well
// known.
bool is_rival(const ACTUAL_PLAYER *w, const ACTUAL_PLAYER *r)
{
    // The order of the arguments matters. With w at 5000 and r at 6000 the test can hold, but with
    // the two swapped it fails; only equal reputations work both ways. A player with four or more
    // position bits is nobody's rival.
    const uint16_t wf = position_flags(w);
    const uint16_t rf = position_flags(r);
    return wf != 0 && rf != 0 && count_bits(wf) <= 3 && count_bits(rf) <= 3 &&
           r->get_current_reputation() >= w->get_current_reputation() && (wf & rf) != 0;
}

// A container that isn't a CLUB, or a division that isn't an ACTUAL_COMP, counts as not running,
// which sends count_squad to its fixed figures.
bool is_competition_running(const TEAM_CONTAINER *club)
{
    const CLUB *actual = dynamic_cast<const CLUB *>(club);
    const auto *league = actual ? dynamic_cast<const ACTUAL_COMP *>(actual->get_division()) : nullptr;
    return league && league->is_active(true);
}

// The club's players who count for its squad, and the rivals of R among them.
void count_squad(const TEAM_CONTAINER *club, const ACTUAL_PLAYER *r, int32_t &squad, int32_t &rivals)
{
    // Without a running league the players aren't counted. The target size lies between lower and
    // upper, so no squad looks too small or too full, and 2 rivals fail both the "more than 2" and
    // the "fewer than 2" tests of the callers.
    if (!is_competition_running(club)) {
        squad = squad_bounds(club).target;
        rivals = 2;
        return;
    }
    squad = 0;
    rivals = 0;
    // A player counts when either his reputation or 50 times his ability is above 70 percent of
    // the club's reputation. At a club of 6000 the bar is 4200, so an ability of 85 (4250) is
    // enough even for an unknown player.
    const double bar = 0.7 * club->get_reputation();
    // All teams of the club are counted, although the reactions themselves only walk the first
    // team. Players on loan or on trial are left out.
    for (int32_t t = 0; t < club->get_team_count(); ++t) {
        auto *team = dynamic_cast<TEAM *>(club->get_team(t));
        for (int32_t i = 0; team && i < team->get_players().get_count(); ++i) {
            ACTUAL_PLAYER *w = PERSON::as_actual_player(team->get_players().get(i).get());
            if (!w || !has_positions(w) || w->is_on_loan() || w->is_on_trial())
                continue;
            if (w->get_current_reputation() <= bar && 50.0 * w->get_current_ability() <= bar)
                continue;
            ++squad;
            // r himself may already be in the squad. He adds to its size but must not be counted
            // as his own rival.
            if (w != r && is_rival(w, r))
                ++rivals;
        }
    }
}

// Accepts a null club and also gives null when the first team isn't a TEAM, so one test of the
// result covers both cases.
TEAM *first_team_of(const TEAM_CONTAINER *club)
{
    return club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
}

// Reads the high word only and needs a contract that isn't null; low reasons are tested directly
// by the callers.
bool holds(const CONTRACT *contract, uint32_t bit)
{
    return (contract->get_happiness_high() & bit) != 0;
}

// One team-mate can qualify through several branches of the same pass, for example twice for
// star_raised. Without this check the news would name him twice and count him twice.
void add_unique(PERSON_LIST &list, PERSON *person)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i) == person)
            return;
    list.add(person);
}

// The sort hands over pointers to list elements, hence the double pointer. y - x puts the higher
// reputation first: 7000 against 4000 gives -3000. Someone who isn't a player sorts as 0.
int compare_reputations(const void *a, const void *b)
{
    const PLAYER *first = PERSON::as_player(*static_cast<PERSON *const *>(a));
    const PLAYER *second = PERSON::as_player(*static_cast<PERSON *const *>(b));
    const int32_t x = first ? first->get_current_reputation() : 0;
    const int32_t y = second ? second->get_current_reputation() : 0;
    return y - x;
}

// A list becomes news: sorted by national reputation, highest first, its first person is
// the item's main person and the rest its further persons. The club's human is sent the
// item first, able to answer it; every other human once after him.
void send_morale_news(PERSON_LIST &list, bool raised, TEAM_CONTAINER *club, PERSON *other, uint8_t story,
                      uint32_t high_mask, uint8_t importance, bool sort)
{
    NEWS *news = get_news();
    CLUB *actual = dynamic_cast<CLUB *>(club);
    if (!news || !actual || list.get_count() == 0)
        return;
    if (sort && list.get_count() > 1)
        list.sort(compare_reputations);
    PERSON *main_person = list.get(0);
    if (!main_person)
        return;
    PERSON_LIST rest;
    for (int32_t i = 1; i < list.get_count(); ++i)
        rest.add(list.get(i));
    TEAM *first_team = first_team_of(club);
    PERSON *manager = first_team ? first_team->get_manager() : nullptr;
    // The count is capped before it is narrowed to a byte; 300 further persons would otherwise
    // become 44.
    const auto concerned = static_cast<uint8_t>(std::min<int32_t>(rest.get_count(), 255));
    if (raised) {
        MEDIA_PLAYER_MORALE_NEWS item;
        item.setup(actual, manager, main_person, nullptr, other, nullptr, nullptr, concerned, story, 0, high_mask,
                   &rest);
        item.mark_changed();
        item.set_status(NEWS_ITEM::response_optional);
        item.set_response_window(answer_window);
        item.manager_concerned = 1;
        // This sending must come before the status and manager_concerned are reset below, because
        // the same item is reused for the other humans and they must not be able to answer it.
        news->send_news_to_club(item, club);
        // Stays null when the club has no manager or he isn't a human. He is passed to the second
        // sending as the one to leave out, since he already has the item.
        HUMAN_NON_PLAYER *club_human = manager ? PERSON::as_human_non_player(manager) : nullptr;
        item.set_status(NEWS_ITEM::no_response);
        item.manager_concerned = 0;
        news->send_news_to_person_and_team_humans(item, nullptr, first_team, importance, club_human);
        return;
    }
    // A cleared reason needs no answer, so there is a single sending and nobody is left out of it.
    MEDIA_REMOVE_PLAYER_MORALE_NEWS item;
    item.setup(actual, manager, main_person, nullptr, other, nullptr, nullptr, concerned, story, 0, high_mask, &rest);
    item.mark_changed();
    item.set_status(NEWS_ITEM::no_response);
    item.set_response_window(answer_window);
    news->send_news_to_person_and_team_humans(item, nullptr, first_team, importance, nullptr);
}

} // namespace

// Handles the new club first, then the old one, and sends the news only when both walks are
// complete, so that each list is reported once. A null old_club is allowed and skips the second
// half; an old_club without a first team stops everything.
void MORALE_MANAGER::react_to_transfer(PERSON *person, TEAM_CONTAINER *new_club, TEAM_CONTAINER *old_club, bool sold)
{
    ACTUAL_PLAYER *r = PERSON::as_actual_player(person);
    TEAM *new_team = first_team_of(new_club);
    TEAM *old_team = first_team_of(old_club);
    if (!r || !new_team || (old_club && !old_team))
        return;
    const int32_t reputation = r->get_current_reputation();
    const int32_t age = r->get_age(nullptr);
    // Only players of at least 19 with a reputation of 4250 or more stir a dressing room.
    if (reputation <= 4249 || age <= 18)
        return;
    PERSON_LIST star_raised, star_over, young_raised, young_over, places_raised, places_over, rumours_over,
        rivals_raised, rivals_over, signing_raised, signing_over, listening_raised;

    {
        const SQUAD_BOUNDS bounds = squad_bounds(new_club);
        int32_t s = 0;
        int32_t v = 0;
        count_squad(new_club, r, s, v);
        // True when the club is at least 750 above a player of 7750 or less, for example 6750
        // against 6000. Such an arrival is too small for the club to make up for an earlier sale.
        const bool stays_above = reputation <= 7750 && new_club->get_reputation() >= reputation + 750;
        for (int32_t i = 0; i < new_team->get_players().get_count(); ++i) {
            ACTUAL_PLAYER *w = PERSON::as_actual_player(new_team->get_players().get(i).get());
            CONTRACT *contract = w && w != r ? w->get_contract_with(new_team) : nullptr;
            if (!contract)
                continue;
            const bool rival = is_rival(w, r);
            if (bounds.lower < s && holds(contract, high_reasons::competition_for_places) &&
                check_competition_for_places(w, contract, new_team, false))
                add_unique(places_over, w);
            // Needs three or more rivals. The newcomer must be above 5750, or above 3250 at a club
            // more than 1500 below him: a player of 5000 matters at a club of 3400 but not at one
            // of 3500.
            if (v > 2 && rival &&
                (reputation > 5750 || (reputation > 3250 && new_club->get_reputation() < reputation - 1500))) {
                // Three or four rivals make it a complaint about this signing; from five on it
                // becomes one about too many rivals. The two exclude each other here.
                if (v < 5) {
                    if (react_to_rival_signing(w, contract, new_team, r, 1))
                        add_unique(signing_raised, w);
                } else if (react_to_too_many_rivals(w, contract, new_team, r, 1)) {
                    add_unique(rivals_raised, w);
                }
            }
            // The reason bit is tested before each call, so only a team-mate who still resents a
            // sale can be won over by the newcomer.
            if (!stays_above) {
                if (holds(contract, high_reasons::sale_of_star) &&
                    react_to_sale_of_star_player(w, contract, new_team, r, -1))
                    add_unique(star_over, w);
                if (holds(contract, high_reasons::sale_of_youngster) &&
                    react_to_sale_of_youngster(w, contract, new_team, r, -1))
                    add_unique(young_over, w);
            }
            // The rumour has come true, so it is dropped and may turn into stronger reasons. The
            // signing is tried at once, the other two only when a draw on the team-mate's own
            // attribute gives 0.
            if (holds(contract, high_reasons::replacement_rumours) && rival) {
                react_to_replacement_rumours(w, contract, new_team, r, 0);
                if (react_to_rival_signing(w, contract, new_team, r, 2))
                    add_unique(signing_raised, w);
                RANDOM fresh;
                if (fresh.get_number(pressure(w)) == 0 && react_to_too_many_rivals(w, contract, new_team, r, 2))
                    add_unique(rivals_raised, w);
                if (fresh.get_number(professionalism(w)) == 0 && check_manager_listening(w, contract, new_team, true))
                    add_unique(listening_raised, w);
            }
        }
    }

    if (old_team) {
        const SQUAD_BOUNDS bounds = squad_bounds(old_club);
        int32_t s = 0;
        int32_t v = 0;
        count_squad(old_club, r, s, v);
        const int32_t old_reputation = old_club->get_reputation();
        for (int32_t i = 0; i < old_team->get_players().get_count(); ++i) {
            ACTUAL_PLAYER *z = PERSON::as_actual_player(old_team->get_players().get(i).get());
            CONTRACT *contract = z && z != r ? z->get_contract_with(old_team) : nullptr;
            if (!contract)
                continue;
            const bool rival = is_rival(z, r);
            const int32_t z_reputation = z->get_current_reputation();
            // A sale upsets z unless the squad has 40 or more with at least four rivals, or z is
            // himself a rival and two or more remain. A z of 7750 or less who is 750 or more below
            // the club is also left out: 5000 at a club of 5750 stays quiet.
            if (sold && age <= 30 && (s < 40 || v < 4) && (!rival || v < 2) &&
                !(z_reputation <= 7750 && old_reputation - 750 >= z_reputation)) {
                // Age or fame at home makes the sold player a star: a 22-year-old with a home
                // reputation of 4800 counts as one, with 4000 he counts as a youngster.
                if (age > 23 || r->get_home_reputation() > 4749) {
                    if (react_to_sale_of_star_player(z, contract, old_team, r, 1))
                        add_unique(star_raised, z);
                } else if (react_to_sale_of_youngster(z, contract, old_team, r, 1)) {
                    add_unique(young_raised, z);
                }
            }
            // A second way to the same grievance, independent of sold and of the squad size. Here
            // it is the reputation of r, not of z, that is compared with the club, and a rival
            // whose professionalism draw exceeds 4 is unmoved.
            if (age >= 24 && age <= 30) {
                RANDOM fresh;
                const bool unmoved = rival && fresh.get_number(professionalism(z)) > 4;
                if (!unmoved && !(reputation <= 7750 && old_reputation - 750 >= reputation) &&
                    react_to_sale_of_star_player(z, contract, old_team, r, 2))
                    add_unique(star_raised, z);
            }
            if (reputation > 4250 && s < bounds.lower && check_competition_for_places(z, contract, old_team, true))
                add_unique(places_raised, z);
            // Worked out again for each team-mate from the lists as filled so far, so the result
            // depends on the order of the squad: one upset player silences the good news of those
            // after him.
            const bool no_sale = star_raised.get_count() == 0 && young_raised.get_count() == 0;
            // no_sale comes last on purpose of order: the reaction still runs after a sale and
            // only its entry in the list is withheld. In the block below, no_sale prevents the
            // calls themselves.
            if ((s < bounds.upper || v < 2) && holds(contract, high_reasons::too_many_rivals) && rival &&
                react_to_too_many_rivals(z, contract, old_team, r, 0) && no_sale)
                add_unique(rivals_over, z);
            if (s < bounds.upper && no_sale) {
                if (holds(contract, high_reasons::replacement_rumours) && (rival || v < 2) &&
                    react_to_replacement_rumours(z, contract, old_team, r, 0))
                    add_unique(rumours_over, z);
                if (holds(contract, high_reasons::rival_signing) && (rival || v < 2) &&
                    react_to_rival_signing(z, contract, old_team, r, 0))
                    add_unique(signing_over, z);
            }
        }
    }

    // Empty lists are dropped inside send_morale_news, so no test is needed here. Where a reason
    // has both a raised and an ended list, the two share the story code and the bit, and the flag
    // selects the kind of item.
    send_morale_news(star_raised, true, old_club, r, story_codes::sale_of_star, high_reasons::sale_of_star,
                     near_importance, true);
    send_morale_news(star_over, false, new_club, r, story_codes::sale_of_star, high_reasons::sale_of_star,
                     near_importance, true);
    send_morale_news(young_raised, true, old_club, r, story_codes::sale_of_youngster, high_reasons::sale_of_youngster,
                     near_importance, true);
    send_morale_news(young_over, false, new_club, r, story_codes::sale_of_youngster, high_reasons::sale_of_youngster,
                     near_importance, true);
    send_morale_news(places_raised, true, old_club, r, story_codes::competition_for_places,
                     high_reasons::competition_for_places, near_importance, true);
    send_morale_news(places_over, false, new_club, r, story_codes::competition_for_places,
                     high_reasons::competition_for_places, near_importance, true);
    send_morale_news(rumours_over, false, new_club, r, story_codes::replacement_rumours,
                     high_reasons::replacement_rumours, far_importance, true);
    send_morale_news(rivals_raised, true, new_club, r, story_codes::too_many_rivals, high_reasons::too_many_rivals,
                     far_importance, true);
    send_morale_news(rivals_over, false, old_club, r, story_codes::too_many_rivals, high_reasons::too_many_rivals,
                     far_importance, true);
    send_morale_news(signing_raised, true, new_club, r, story_codes::rival_signing, high_reasons::rival_signing,
                     far_importance, true);
    send_morale_news(signing_over, false, old_club, r, story_codes::rival_signing, high_reasons::rival_signing,
                     far_importance, true);
    send_morale_news(listening_raised, true, new_club, r, story_codes::manager_listening,
                     high_reasons::manager_listening, far_importance, true);
}

void MORALE_MANAGER::react_to_interest(PERSON *person, TEAM_CONTAINER *club, TEAM_CONTAINER *own_club)
{
    ACTUAL_PLAYER *r = PERSON::as_actual_player(person);
    TEAM *team = first_team_of(club);
    if (!r || !team || (own_club && !first_team_of(own_club)))
        return;
    const int32_t reputation = r->get_current_reputation();
    if (reputation <= 4249 || r->get_age(nullptr) <= 18)
        return;
    int32_t s = 0;
    int32_t v = 0;
    count_squad(club, r, s, v);
    PERSON_LIST list;
    // v doesn't change in the loop, so this condition is really a guard: with two rivals or fewer
    // nobody reacts. As count_squad gives 2 when no league is running, interest then has no effect
    // at all.
    for (int32_t i = 0; v > 2 && i < team->get_players().get_count(); ++i) {
        ACTUAL_PLAYER *w = PERSON::as_actual_player(team->get_players().get(i).get());
        CONTRACT *contract = w && w != r ? w->get_contract_with(team) : nullptr;
        if (!contract || contract->happiness_reasons != 0 || !is_rival(w, r))
            continue;
        // The same threshold as for a signing in react_to_transfer, written the other way round as
        // a reason to skip.
        if (reputation <= 5750 && !(reputation >= 3251 && club->get_reputation() < reputation - 1500))
            continue;
        // The limit rises with the number of rivals. With v at 4, both attributes must be below 9;
        // with v at 8, below 13, so more of the squad can react.
        if (pressure(w) < v + 5 && ambition(w) < v + 5 && react_to_replacement_rumours(w, contract, team, r, 1))
            add_unique(list, w);
    }
    if (list.get_count() == 0)
        return;
    // The calmest of them speaks for them; the item names no further persons.
    PERSON *main_person = list.get(0);
    // The strict comparison keeps the earliest player on a tie. The others in the list have
    // already had their reaction; only the news leaves them out.
    for (int32_t i = 1; i < list.get_count(); ++i)
        if (pressure(list.get(i)) < pressure(main_person))
            main_person = list.get(i);
    PERSON_LIST one;
    one.add(main_person);
    send_morale_news(one, true, club, r, story_codes::replacement_rumours, high_reasons::replacement_rumours,
                     far_importance, false);
}

void MORALE_MANAGER::react_to_rejected_bid(PERSON *person, TEAM_CONTAINER *bidding_club,
                                           TEAM_CONTAINER *holding_club, bool forced, int32_t bid)
{
    if (!bidding_club)
        return;
    if (!forced) {
        RANDOM fresh;
        // The draw is added to a floor of 4250, so a better known bidder is more likely to turn
        // the player's head. forced skips this test but none of those below.
        if (bidding_club->get_reputation() < fresh.get_number(5750) + 4250)
            return;
    }
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    // A loyal player must have been at the club longer before a refusal bothers him: loyalty 5
    // asks for 80 days, loyalty 15 for 180.
    if (!player || player->get_days_at_club(false) < 10 * loyalty(player) + 30)
        return;
    TEAM_BASE *bidding_team = bidding_club->get_first_team();
    TEAM_BASE *side = holding_club ? holding_club->get_first_team() : nullptr;
    // Stays null without a holding club or when the player has no club team, and the test below
    // then ends the reaction.
    CONTRACT *contract = side && player->get_club_team() ? player->get_contract_with(side) : nullptr;
    if (!bidding_team || !contract)
        return;
    // Bids under 80 percent of the value are ignored: for a player valued at 1000000, anything
    // below 800000.
    if (bid < static_cast<int32_t>(0.8 * player->get_value()))
        return;
    if (is_reason_ruled_out(player, contract, bidding_team, 0x00080000, 0))
        return;
    check_bid_rejected(player, contract, side, bidding_team, true);
}

void MORALE_MANAGER::process_match_result(const MATCH_STATS &stats)
{
    if (!get_player_stats_manager())
        return;
    const RESULT &result = stats.result;
    // Home is 0 and away is 1, the same order in which stats.sides is indexed below.
    TEAM_BASE *sides[2] = {result.home_team, result.away_team};
    const NATION *home_nation = sides[0] ? sides[0]->get_nation() : nullptr;
    const bool one_nation = home_nation && sides[1] && sides[1]->get_nation() == home_nation;
    const DATABASE_TABLE *persons = person_table();
    for (int32_t s = 0; s < 2; ++s) {
        TEAM_BASE *side = sides[s];
        if (!side)
            continue;
        // Made once per side before any player is looked at, even if the side turns out not to be
        // a TEAM.
        make_club_statement(side);
        auto *team = dynamic_cast<TEAM *>(side);
        const int32_t side_reputation = team ? team->get_reputation() : 0;
        PERSON *side_manager = team ? team->get_manager() : nullptr;
        const bool human_side = side_manager && side_manager->is_human();
        for (int32_t e = 0; e < match_entries; ++e) {
            const MATCH_PLAYER_STATS &entry = stats.sides[s].players[e];
            // The entry holds an index into the person table, so it must be checked against both
            // ends before use. Unused or invalid entries are skipped, not treated as the end.
            if (!persons || entry.person < 0 || entry.person >= persons->get_count())
                continue;
            ACTUAL_PLAYER *player = PERSON::as_actual_player(persons->get_person(entry.person));
            if (!player || !has_positions(player) || player->is_virtual())
                continue;
            CONTRACT *contract = player->get_contract_with(side);
            if (!contract)
                continue;
            const int32_t reputation = player->get_current_reputation();
            // Either of the two lowest bits sends the player to the branch that can raise a
            // reason; with both clear, earlier reasons can be dropped instead.
            if (entry.spare_bytes[0] & 0x03) {
                const int8_t status = contract->get_squad_status();
                if (!(reputation <= 7250 && side_reputation - 750 >= reputation) && status >= 1 && status <= 3 &&
                    professionalism(player) <= 5 && draws().get_number(professionalism(player)) == 0)
                    contract->add_unhappiness_reasons(
                        0, holds(contract, high_reasons::match_reaction) ? high_reasons::manager_listening
                                                                         : high_reasons::match_reaction);
            } else {
                // The second step is always dropped here, while the first must also win a draw:
                // professionalism has to beat aggression. Draws of 6 and 4 clear it, 4 and 4 leave
                // it.
                if (holds(contract, high_reasons::manager_listening))
                    contract->clear_unhappiness_reasons(0, high_reasons::manager_listening);
                if (holds(contract, high_reasons::match_reaction)) {
                    const int32_t t = draws().get_number(professionalism(player));
                    const int32_t u = draws().get_number(player->get_aggression());
                    if (u < t)
                        contract->clear_unhappiness_reasons(0, high_reasons::match_reaction);
                }
            }
            // The order of the tests matters: the promise is only counted down for a side with a
            // human manager and an entry whose second spare byte is set.
            if (human_side && entry.spare_bytes[1] != 0 &&
                count_down_form_promise(player) == promise_kinds::form_contract) {
                const PLAYER_STATS_INFO *own = player->get_stats_info();
                const PLAYER_STATS_MANAGER *all = get_player_stats_manager();
                if (own && all) {
                    const double f = own->get_recent_form();
                    const double x = own->get_stat(stat_appearances, all_competitions, 6.5);
                    const double y = own->get_stat(stat_average_rating, all_competitions, 6.5);
                    // With five appearances or fewer his own average says too little, so the
                    // general average plus 0.35 is used. After 20 appearances at 7.00 he must
                    // exceed 7.15; a form of 7.20 then makes him unhappy that no contract has
                    // come.
                    const double expectation = x <= 5 ? all->get_average_rating(false) + 0.35 : y + 0.15;
                    if (expectation < f) {
                        if (MEDIA_MANAGER *media = get_media_manager())
                            media->add_person_relationship(player, side, morale_fact_kinds::raised,
                                                           story_codes::form_not_rewarded, 0);
                        contract->add_unhappiness_reasons(low_reasons::manager, 0);
                        if (side_manager) {
                            // The strength grows with temperament and is capped at 127:
                            // temperament 12 gives 60.
                            const int32_t level = std::min(127, 5 * temperament(player));
                            player->raise_relation_kind2(side_manager, static_cast<uint8_t>(level));
                        }
                    } else if (contract->get_happiness_low() & low_reasons::first_team_place) {
                        resolve_reason(player, contract, side, low_reasons::first_team_place, 0, 3, 0, true);
                    } else if (contract->get_happiness_low() & low_reasons::first_team_football) {
                        resolve_reason(player, contract, side, low_reasons::first_team_football, 0, 4, 0, true);
                    }
                }
            }
            // The match day records a mood only for the players it moved; 0 is no record.
            if (entry.spare_byte >= 1 && entry.spare_byte <= 20)
                player->set_form(entry.spare_byte);
            // one_nation also guarantees that home_nation isn't null, which the continent
            // comparison below relies on.
            if (one_nation && entry.spare_bytes[2] != 0 && reputation > 5750 && ambition(player) > 10 &&
                loyalty(player) < 15 && (sportsmanship(player) < 10 || temperament(player) < 10)) {
                const PLAYER_STATS_INFO *own = player->get_stats_info();
                const NATION *nationality = player->get_nationality();
                if (own && own->get_stat(stat_red_cards, all_competitions, 6.5) != 0 && nationality &&
                    nationality->get_continent() != home_nation->get_continent() &&
                    nationality->get_unique_id() == touchy_nation_id &&
                    !(contract->get_happiness_low() & low_reasons::victimised_by_ref)) {
                    RANDOM fresh;
                    // Either draw is enough, and the second is made only when the first fails. The
                    // reason is set directly in the low word, and the test above keeps a player
                    // who already holds it from drawing again.
                    if (fresh.get_number(3) == 0 || fresh.get_number(10) == 0)
                        contract->happiness_reasons |= low_reasons::victimised_by_ref;
                }
            }
        }
    }
}
