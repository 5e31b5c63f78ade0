// The players' reactions to the events of their squads, each on the player's contract with
// the side: a star player or a youngster sold, rumours that the club wants to replace him,
// a rival signed, too many rivals. Type 1 raises the reason after the event, 2 raises it
// without the usual conditions, 0 clears it (after an event or on the daily pass) and -1
// clears it when its cause has gone. Each answers whether it raised or cleared the reason.
#include "managers/morale/morale_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/relationship.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_values.h"
#include "managers/morale/person_links.h"

namespace {

namespace high_reasons {
// Each reason is one bit of the contract's second unhappiness word, so several can stand together;
// the bit goes in as the second argument of the add and clear calls, with 0 for the first word.
constexpr uint32_t rival_signing = 0x00000001;
constexpr uint32_t replacement_rumours = 0x00000002;
constexpr uint32_t too_many_rivals = 0x00000004;
constexpr uint32_t sale_of_star = 0x00000020;
constexpr uint32_t sale_of_youngster = 0x00000040;
} // namespace high_reasons

// The links a sale or a signing leaves on the player toward the other player, and the
// memory of it.
constexpr uint8_t star_sold_link = 19;
constexpr uint8_t youngster_sold_link = 20;
constexpr uint8_t rival_signed_link = 22;
constexpr int8_t event_link_strength = 100;
// Kind and value are separate numbers here: 22 is both the link kind of a signed rival and the
// value stored in the star memory, and 86 is both the memory's link kind and the story of a sale.
// The memory kind is shared by three events, which only the value tells apart.
constexpr uint8_t memory_kind = 86;
constexpr int8_t memory_strength = 10;
constexpr uint8_t star_memory = 22;
constexpr uint8_t youngster_memory = 23;
constexpr uint8_t rival_memory = 24;
constexpr uint8_t sale_story = 86;
constexpr uint8_t rumours_story = 20;

// Reads the contract without a null test, so has_all must have passed first.
bool holds(const CONTRACT *contract, uint32_t bit)
{
    return (contract->get_happiness_high() & bit) != 0;
}

// The reason of the second word raised, with its trace.
void add_high_reason(MORALE_MANAGER &morale, ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                     uint32_t bit)
{
    // Only the contract's bit and the trace are written here; links and memories are left to the
    // callers that want them.
    contract->add_unhappiness_reasons(0, bit);
    morale.write_morale_trace(player, side, 0, bit, true);
}

// The reason of the second word settled: happiness recovers by the step, with the trace.
void clear_high_reason(MORALE_MANAGER &morale, ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                       uint32_t bit, int32_t step)
{
    // The last argument of the trace tells the two directions apart: false for a reason cleared,
    // true for one raised. The happiness step differs by caller, 5 for rivals and 20 for rumours.
    contract->clear_unhappiness_reasons(0, bit);
    MORALE_MANAGER::step_happiness(contract, step);
    morale.write_morale_trace(player, side, 0, bit, false);
}

// A side that is not a TEAM counts as 0, so a test against this value less 500 then compares with
// -500 and holds back no player whose reputation is 0 or more.
int32_t side_reputation(TEAM_BASE *side)
{
    const TEAM *team = dynamic_cast<const TEAM *>(side);
    return team ? team->get_reputation() : 0;
}

// The current reputation when the person is a player, and 0 for null or anyone else. The reactions
// can therefore be called without another player, but their reputation tests then run against 0.
int32_t national_reputation(const PERSON *person)
{
    const PLAYER *player = person ? PERSON::as_player(const_cast<PERSON *>(person)) : nullptr;
    return player ? player->get_current_reputation() : 0;
}

// A null other is skipped quietly, so a reason can be raised or cleared with no link or memory to
// go with it.
void add_link(ACTUAL_PLAYER *player, PERSON *other, uint8_t kind, int8_t level, uint8_t value)
{
    if (!other)
        return;
    add_person_link(player, other, kind, level, value);
}

// Removes every link of the kind, whichever person it points to. It runs from the last entry down,
// so a removal cannot shift an entry that is still to be visited.
void remove_links(ACTUAL_PLAYER *player, uint8_t kind)
{
    for (int32_t i = player->get_relationship_count() - 1; i >= 0; --i) {
        const RELATIONSHIP *link = player->get_relationship(i);
        if (link && link->kind == kind)
            player->remove_relationship(i);
    }
}

// Without a media manager the fact is dropped, while the change on the contract still goes ahead.
void record_fact(ACTUAL_PLAYER *player, TEAM_BASE *side, uint8_t kind, uint8_t story)
{
    if (MEDIA_MANAGER *media = get_media_manager())
        media->add_person_relationship(player, side, kind, story, 0);
}

// The other player is left out of the test on purpose of the callers' flow: he may be null, and
// the helpers that take him allow for it.
bool has_all(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side)
{
    return player && contract && side;
}

// Returns 0 both for a missing club and for a standing of exactly 0, which is why the callers test
// the club again before they use the number.
int32_t under_achievement(TEAM_BASE *side)
{
    const CLUB *club = side->get_club();
    return club ? club->expectation_standing : 0;
}

} // namespace

bool MORALE_MANAGER::react_to_sale_of_star_player(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                  PERSON *other, int32_t type)
{
    if (!has_all(player, contract, side))
        return false;
    const uint32_t bit = high_reasons::sale_of_star;
    const int32_t reputation = player->get_current_reputation();
    // Shared by types 1 and 2, which differ only in the conditions tested before it. The link is
    // removed when the reason is settled; the memory is not.
    const auto raise = [&]() {
        add_link(player, other, star_sold_link, event_link_strength, 0);
        contract->add_unhappiness_reasons(0, bit);
        add_link(player, other, memory_kind, memory_strength, star_memory);
        write_morale_trace(player, side, 0, bit, true);
        return true;
    };
    // Settles the reason with a happiness step of 15 and drops all star sale links. Callers must
    // have checked that the bit is held, or happiness would rise for a reason that never stood.
    const auto resolve = [&](bool with_memory) {
        record_fact(player, side, morale_fact_kinds::resolved, sale_story);
        contract->clear_unhappiness_reasons(0, bit);
        step_happiness(contract, 15);
        remove_links(player, star_sold_link);
        if (with_memory)
            add_link(player, other, memory_kind, memory_strength, star_memory);
        write_morale_trace(player, side, 0, bit, false);
        return true;
    };
    switch (type) {
    case 1:
        if (holds(contract, bit) || !contract->can_add_unhappiness_reasons(0, bit) || player->get_age(nullptr) <= 22 ||
            is_reason_ruled_out(player, contract, side, 0x0200023F, 0x110))
            return false;
        // Both traits must beat 14 plus a draw of their own: with draws of 2 and 1, determination
        // must be at least 17 and ambition at least 16. The second draw is made only if the first
        // test passes, so swapping them changes the numbers taken from draws().
        if (draws().get_number(4) + 14 >= determination(player) || draws().get_number(4) + 14 >= ambition(player))
            return false;
        // The one sold must have the higher reputation, and the player must stand above the side's
        // reputation less 500. For a side of 6000, a player of 5600 reacts to the sale of one of
        // 5700, but a player of 5500 does not.
        if (reputation >= national_reputation(other) || side_reputation(side) - 500 >= reputation)
            return false;
        return raise();
    case 2:
        if (holds(contract, bit) || is_reason_ruled_out(player, contract, side, 0x0200023F, 0x010) ||
            player->get_age(nullptr) <= 22)
            return false;
        if (draws().get_number(4) + 8 >= pressure(player) || temperament(player) >= 12 - draws().get_number(4))
            return false;
        record_fact(player, side, morale_fact_kinds::raised, sale_story);
        return raise();
    case -1:
        // The held test guards resolve, which has side effects. A known other player also leaves a
        // fresh memory behind.
        return holds(contract, bit) && resolve(other != nullptr);
    case 0: {
        if (!holds(contract, bit))
            return false;
        // A reason that is ruled out is settled at once, before any draw is made.
        if (is_reason_ruled_out(player, contract, side, 0x0200023F, 0))
            return resolve(false);
        RANDOM fresh;
        // Most of the chance lies here: unless this draw is 0 the reason stays for this pass,
        // whatever the club's standing.
        if (fresh.get_number(5) != 0)
            return false;
        const CLUB *club = side->get_club();
        const int32_t u = under_achievement(side);
        // With a standing above 2 a single draw decides, and only a 0 keeps the reason.
        if (club && u > 2)
            return fresh.get_number(pressure(player) + 1) != 0 && resolve(false);
        const int32_t calm = fresh.get_number(pressure(player) + 1);
        // Ambition works against settling, and a missing club or a negative standing widens the
        // draw: ambition 12 gives get_number(17) at a standing of 1 but get_number(22) at -1. A
        // tie keeps the reason, so 7 against 7 stays and 8 against 7 settles.
        const int32_t bar = fresh.get_number(ambition(player) + (club && u >= 0 ? 5 : 10));
        return calm > bar && resolve(false);
    }
    default:
        return false;
    }
}

// Follows the star sale closely, but has no type 2, tells the media nothing and recovers by 5
// instead of 15.
bool MORALE_MANAGER::react_to_sale_of_youngster(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                PERSON *other, int32_t type)
{
    if (!has_all(player, contract, side))
        return false;
    const uint32_t bit = high_reasons::sale_of_youngster;
    // Removes the youngster links but leaves the memory; the other player is not used when
    // settling.
    const auto resolve = [&]() {
        contract->clear_unhappiness_reasons(0, bit);
        step_happiness(contract, 5);
        remove_links(player, youngster_sold_link);
        write_morale_trace(player, side, 0, bit, false);
        return true;
    };
    switch (type) {
    case 1: {
        const int32_t reputation = player->get_current_reputation();
        if (holds(contract, bit) || !contract->can_add_unhappiness_reasons(0, bit) || player->get_age(nullptr) <= 22 ||
            is_reason_ruled_out(player, contract, side, 0x0200023F, 0x110))
            return false;
        if (draws().get_number(4) + 14 >= determination(player) || draws().get_number(4) + 14 >= ambition(player))
            return false;
        if (reputation >= national_reputation(other) || side_reputation(side) - 500 >= reputation)
            return false;
        add_link(player, other, youngster_sold_link, event_link_strength, 0);
        contract->add_unhappiness_reasons(0, bit);
        add_link(player, other, memory_kind, memory_strength, youngster_memory);
        write_morale_trace(player, side, 0, bit, true);
        return true;
    }
    case -1:
        return holds(contract, bit) && resolve();
    case 0: {
        if (!holds(contract, bit))
            return false;
        // The mask leaves out 0x02000000, which the raising case passes, so the two calls are not
        // interchangeable.
        if (is_reason_ruled_out(player, contract, side, 0x0000023F, 0))
            return resolve();
        RANDOM fresh;
        if (fresh.get_number(5) != 0)
            return false;
        const CLUB *club = side->get_club();
        const int32_t u = under_achievement(side);
        if (club && u > 2)
            return fresh.get_number(pressure(player) + 5) != 0 && resolve();
        const int32_t calm = fresh.get_number(pressure(player) + 5);
        // The same contest as for a star, with wider draws: with ambition 12, get_number(17) at a
        // standing of 0 or more and get_number(37) otherwise.
        const int32_t bar = fresh.get_number(ambition(player) + (club && u >= 0 ? 5 : 25));
        return calm > bar && resolve();
    }
    default:
        return false;
    }
}

// Type -1 is not handled and answers false; type 0 clears without any draw or condition beyond the
// bit being held.
bool MORALE_MANAGER::react_to_too_many_rivals(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                              PERSON *other, int32_t type)
{
    if (!has_all(player, contract, side))
        return false;
    const uint32_t bit = high_reasons::too_many_rivals;
    switch (type) {
    case 1: {
        if (holds(contract, bit) || !contract->can_add_unhappiness_reasons(0, bit) ||
            is_reason_ruled_out(player, contract, side, 0x0000047F, 0))
            return false;
        // The other may be at most 750 below the player: for a player of 6000, one of 5250 still
        // counts and one of 5249 does not.
        if (national_reputation(other) + 750 < player->get_current_reputation())
            return false;
        RANDOM fresh;
        // Each trait has its own draw, and both must stay under 10 less that draw: with draws of 2
        // and 2, pressure and temperament must each be 7 or lower.
        if (pressure(player) >= 10 - fresh.get_number(4) || temperament(player) >= 10 - fresh.get_number(4))
            return false;
        add_high_reason(*this, player, contract, side, bit);
        return true;
    }
    case 2:
        if (holds(contract, bit))
            return false;
        add_high_reason(*this, player, contract, side, bit);
        return true;
    case 0:
        if (!holds(contract, bit))
            return false;
        clear_high_reason(*this, player, contract, side, bit, 5);
        return true;
    default:
        return false;
    }
}

bool MORALE_MANAGER::react_to_replacement_rumours(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                                  PERSON *other, int32_t type)
{
    if (!has_all(player, contract, side))
        return false;
    const uint32_t bit = high_reasons::replacement_rumours;
    const int32_t reputation = player->get_current_reputation();
    switch (type) {
    case 1: {
        if (holds(contract, bit) || !contract->can_add_unhappiness_reasons(0, bit) ||
            is_reason_ruled_out(player, contract, side, 0x2000003F, 0x010))
            return false;
        const int32_t other_reputation = national_reputation(other);
        // One far better is accepted: for a player of 4600, another of 5600 or more raises
        // nothing.
        if (other_reputation - 1000 >= reputation)
            return false;
        const int32_t bar = side_reputation(side) - 500;
        // Both players must stand above the same bar. A side of 5000 sets it at 4500, so a player
        // of 4600 and another of 5500 pass, while either one at 4500 ends it.
        if (bar >= reputation || bar >= other_reputation)
            return false;
        if (pressure(player) >= draws().get_number(8) || temperament(player) >= draws().get_number(8))
            return false;
        add_high_reason(*this, player, contract, side, bit);
        return true;
    }
    case 0:
        if (!holds(contract, bit))
            return false;
        clear_high_reason(*this, player, contract, side, bit, 20);
        return true;
    // The held test comes last, so a number is taken from draws() even for a player without this
    // reason; moving the test forward would change the sequence. Unlike type 0, this way of
    // clearing is also told to the media.
    case -1:
        // The balance comes first: a player kept in the side draws nothing here.
        if (playing_time_balance(contract) <= 60 || draws().get_number(1000) != 0 || !holds(contract, bit))
            return false;
        record_fact(player, side, morale_fact_kinds::resolved, rumours_story);
        clear_high_reason(*this, player, contract, side, bit, 20);
        return true;
    default:
        return false;
    }
}

bool MORALE_MANAGER::react_to_rival_signing(ACTUAL_PLAYER *player, CONTRACT *contract, TEAM_BASE *side,
                                            PERSON *other, int32_t type)
{
    if (!has_all(player, contract, side))
        return false;
    const uint32_t bit = high_reasons::rival_signing;
    switch (type) {
    case 1: {
        if (holds(contract, bit) || !contract->can_add_unhappiness_reasons(0, bit) ||
            is_reason_ruled_out(player, contract, side, 0x0000043F, 0))
            return false;
        // The transfer status is read from his contract with his first team, which need not be the
        // contract passed in. With no such contract the test is skipped.
        const CONTRACT *main = player->get_contract_with(player->get_contract_first_team());
        if (main && (main->transfer_status & (transfer_status_flags::listed | transfer_status_flags::listed_by_request)))
            return false;
        // The time he must have been at the club grows with pressure: a value of 10 asks for 5 *
        // 10 + 30 = 80 days, and on day 80 he can react.
        if (player->get_days_at_club(false) < 5 * pressure(player) + 30)
            return false;
        if (national_reputation(other) + 750 < player->get_current_reputation())
            return false;
        if (pressure(player) >= 10 - draws().get_number(4) || temperament(player) >= draws().get_number(4) + 10)
            return false;
        // Written out rather than through add_high_reason because this case also leaves a link and
        // a memory; type 2 below leaves neither.
        contract->add_unhappiness_reasons(0, bit);
        add_link(player, other, rival_signed_link, event_link_strength, 0);
        add_link(player, other, memory_kind, memory_strength, rival_memory);
        write_morale_trace(player, side, 0, bit, true);
        return true;
    }
    case 2:
        if (holds(contract, bit))
            return false;
        add_high_reason(*this, player, contract, side, bit);
        return true;
    case 0:
        if (!holds(contract, bit))
            return false;
        clear_high_reason(*this, player, contract, side, bit, 5);
        return true;
    default:
        return false;
    }
}
