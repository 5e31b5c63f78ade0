// Whether a real player may turn out for a side: today's side, international duty,
// registration, bans served over a run of fixtures, the nations he may represent, and his
// recent international appearances.
#include "database/persons/actual_persons.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/discipline.h"
#include "competitions/fixture.h"
#include "competitions/fixture_rules.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/squad_manager.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/player_ban.h"
#include "database/persons/relationship.h"
#include "managers/transfers/transfer_manager.h"

#include <bit>
#include <memory>
#include <vector>

namespace {

// His nation keeps a bit for each of its last 16 international matches.
constexpr int32_t appearance_bits = 16;
// is_registered_for refuses on this kind alone; a link of kind 27 does not make it answer false.
constexpr uint8_t barred_from_registration = 28;
constexpr uint8_t dropped_from_registration = 27;

// Falls back to day 0 of 1900 when there is no database, so callers get a usable date without a
// null check of their own.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE(0, 1900);
}

// The cast turns a null record, or one that is not a TEAM, into null, so callers may pass whatever
// their getter returned.
const TEAM *playing_today(const DATABASE_RECORD *record, const QV_SHORT_DATE &day)
{
    const TEAM *team = dynamic_cast<const TEAM *>(record);
    return team && team->plays_today(day) ? team : nullptr;
}

// The competitions in which a loanee plays only with his loan's leave: the cups.
bool needs_cup_leave(uint8_t type)
{
    // The first test rests on the numeric order of comp_types: a type added between national_cup
    // and super_cup would need leave too. The regional leagues are named by themselves.
    return (type >= comp_types::national_cup && type <= comp_types::super_cup) || type == comp_types::regional_leagues;
}

} // namespace

// Asks his club side, then his national side, then each linked record, and returns the first that
// plays today. The order settles it when several play on one day; null means that none does.
TEAM_BASE *ACTUAL_PLAYER::get_match_team() const
{
    const QV_SHORT_DATE day = today();
    if (const TEAM *team = playing_today(get_club_team(), day))
        return const_cast<TEAM *>(team);
    if (const TEAM *team = playing_today(get_national_team(), day))
        return const_cast<TEAM *>(team);
    for (int32_t n = 0; n < count_linked_records(); ++n) {
        uint8_t code = 0;
        if (const TEAM *team = playing_today(get_linked_record(n, code), day))
            return const_cast<TEAM *>(team);
    }
    return nullptr;
}

// The answer comes from the national side's fixture blocks at the given date, not from today's.
// Without a national TEAM it is false.
bool ACTUAL_PLAYER::is_on_international_duty(const QV_SHORT_DATE &date) const
{
    const TEAM *national = dynamic_cast<const TEAM *>(get_national_team());
    return national && national->find_fixture_block_at(date);
}

// The search runs from the last link back, and the first match settles the answer. The match is
// copied to out before its kind is judged, so out is filled even when false is returned for a kind
// other than 25 or 26; is_registered_for relies on that. With no match out is left as it came.
bool ACTUAL_PLAYER::find_relationship(const CLUB *club, int8_t number, RELATIONSHIP &out) const
{
    for (int32_t i = get_relationship_count() - 1; i >= 0; --i) {
        const RELATIONSHIP *link = get_relationship(i);
        if (!link || !link->is_numbered_club_link() || link->target != club || link->level != number)
            continue;
        out = *link;
        return link->kind == 25 || link->kind == 26;
    }
    return false;
}

bool ACTUAL_PLAYER::is_registered_for(const CLUB *club, int8_t registration_number) const
{
    const FIXTURE_RULES *entry = FIXTURE_RULES::get_registration(registration_number);
    const SQUAD_SELECTION_RULES *rules = entry ? entry->get_rule_list() : nullptr;
    // An unknown registration number, or rules that ask for no registration, lets him play without
    // a look at his links.
    if (!entry || (rules && (rules->get_options() & SQUAD_SELECTION_RULES::no_registration_needed)))
        return true;
    RELATIONSHIP link;
    if (find_relationship(club, registration_number, link))
        return true;
    // Reached when the link found is not of kind 25 or 26, or when none was found and link still
    // has its default values.
    return link.kind != barred_from_registration;
}

// Reuses the first link with this number whichever club it names, so signing on elsewhere under
// the same number replaces the old registration instead of adding a second one.
bool ACTUAL_PLAYER::set_registration_link(CLUB *club, int8_t registration_number, uint8_t kind)
{
    for (int32_t i = 0; i < get_relationship_count(); ++i) {
        RELATIONSHIP *link = get_relationship(i);
        if (link && link->is_numbered_club_link() && link->level == registration_number) {
            link->kind = kind;
            link->target_type = relationship_targets::club;
            link->set_target(club);
            // The appearances kept by count_registration_appearance belong to the registration
            // replaced, so the count restarts.
            link->extra = 0;
            return true;
        }
    }
    RELATIONSHIP link;
    link.kind = kind;
    link.target_type = relationship_targets::club;
    link.level = registration_number;
    link.set_target(club);
    return add_relationship(link);
}

// A null club matches the links of any club. Flag -1 deletes the links; any other flag keeps them,
// with their kind changed to 27.
void ACTUAL_PLAYER::remove_registration_links(const CLUB *club, int8_t registration_number, int8_t flag)
{
    // Walked from the end, because removing entry i must not disturb the lower indices still to be
    // visited.
    for (int32_t i = get_relationship_count() - 1; i >= 0; --i) {
        RELATIONSHIP *link = get_relationship(i);
        if (!link || !link->is_numbered_club_link() || link->level != registration_number ||
            (club && link->target != club))
            continue;
        if (flag == -1)
            remove_relationship(i);
        else
            link->kind = dropped_from_registration;
    }
}

void ACTUAL_PLAYER::count_registration_appearance(const CLUB *club, int8_t registration_number)
{
    for (int32_t i = get_relationship_count() - 1; i >= 0; --i) {
        RELATIONSHIP *link = get_relationship(i);
        if (!link || !link->is_numbered_club_link() || link->target != club || link->level != registration_number)
            continue;
        // The count stops at 255 and stays there.
        if (link->extra < 255)
            ++link->extra;
        // One appearance goes to one link, the last that matches, even if an earlier link has the
        // same club and number.
        return;
    }
}

// Without a list of earlier fixtures, any ban that applies on the date suspends him. With one,
// those fixtures are first played through to see which bans will have been served by then.
bool ACTUAL_PLAYER::is_suspended_for(const COMP *comp, const FIXTURE *fixture, const FIXTURE_LIST *earlier) const
{
    const DISCIPLINE *discipline = get_discipline();
    // With no competition, or one not active, the answer is false whatever bans he has.
    if (get_ban_count() == 0 || !comp || !comp->is_active(true) || !discipline)
        return false;
    const QV_SHORT_DATE date = fixture ? QV_SHORT_DATE(fixture->date) : today();
    if (!earlier) {
        for (int32_t i = 0; i < get_ban_count(); ++i) {
            if (discipline->ban_applies(*get_ban(i), comp, date))
                return true;
        }
        return false;
    }
    // His bans are served on copies, so the answer changes nothing of his own.
    std::vector<std::unique_ptr<PLAYER_BAN>> bans;
    for (int32_t i = 0; i < get_ban_count(); ++i)
        bans.push_back(std::make_unique<PLAYER_BAN>(*get_ban(i)));
    // Each earlier fixture serves at most one ban, the first in his list that applies to it. A ban
    // of 2 matches with 1 served is gone after one such fixture, while a second ban waits for the
    // next.
    for (int32_t f = 0; f < earlier->get_count(); ++f) {
        const FIXTURE *played = earlier->get(f);
        if (!played)
            continue;
        const QV_SHORT_DATE played_on(played->date);
        for (size_t b = 0; b < bans.size(); ++b) {
            // Judged by the earlier fixture's own competition and date, so a match that a ban does
            // not cover does not shorten it.
            if (!discipline->ban_applies(*bans[b], played->competition, played_on))
                continue;
            // A ban for a time is not served by matches.
            if (bans[b]->matches < 0)
                break;
            const int32_t served = bans[b]->matches_served + 1;
            // Erasing shifts the later bans down; the break below leaves the loop before the index
            // is used again.
            if (served >= bans[b]->matches)
                bans.erase(bans.begin() + std::ptrdiff_t(b));
            else
                bans[b]->matches_served = uint8_t(served);
            break;
        }
    }
    for (const auto &ban : bans) {
        if (discipline->ban_applies(*ban, comp, date))
            return true;
    }
    return false;
}

// True by nationality, then by a further nationality link, then by a permit. A null nation skips
// the links, and matches the first test only if he has no nationality either.
bool ACTUAL_PLAYER::may_work_in_nation(const NATION *nation) const
{
    if (get_nationality() == nation)
        return true;
    for (int32_t i = 0; nation && i < get_relationship_count(); ++i) {
        const RELATIONSHIP *link = get_relationship(i);
        if (link && link->is_nationality_link() && link->target &&
            link->target->get_unique_id() == nation->get_unique_id())
            return true;
    }
    // Any permit will do, whichever nation granted it.
    const TRANSFER_MANAGER *transfers = get_transfer_manager();
    return transfers && transfers->find_work_permit(this) >= 0;
}

// The tests run in a fixed order and the first to fail gives the reason, so a banned and injured
// player is reported as suspended. When he is available, reason is left unwritten.
bool ACTUAL_PLAYER::get_availability(const TEAM_BASE *side, const QV_SHORT_DATE &date, const FIXTURE *fixture,
                                     uint8_t &reason, const FIXTURE_LIST *earlier) const
{
    using namespace unavailable_reasons;
    const auto refuse = [&reason](uint8_t code) {
        reason = code;
        return false;
    };
    const TEAM_CONTAINER *owner = side ? side->get_owner() : nullptr;
    const TEAM_BASE *employer_team = get_contract_first_team();
    if (!employer_team)
        employer_team = get_league_allocated_team();
    // Owners are compared, not sides, so a contract with the first team also covers the owner's
    // other sides.
    const bool employed_by_owner = employer_team && owner && employer_team->get_owner() == owner;

    // Without a fixture there is no competition to judge by, and no suspension is found.
    if (is_suspended_for(fixture ? fixture->competition : nullptr, fixture, earlier))
        return refuse(suspended);
    if (is_player_flag_a())
        return refuse(status_flag);
    // The permit is asked for only when the side's owner employs him.
    if (side && !may_work_in_nation(side->get_nation()) && employed_by_owner) {
        const TRANSFER_MANAGER *transfers = get_transfer_manager();
        if (transfers && transfers->needs_work_permit(this, side))
            return refuse(work_permit);
    }
    // This looks at today, whatever date was passed in.
    const TEAM_BASE *match_team = get_match_team();
    if (match_team && match_team != side)
        return refuse(other_side_today);
    // Stays null when the side is in neither place of the fixture, which also skips the loan test
    // against the parent club.
    const TEAM_BASE *opponent = nullptr;
    if (fixture && side && fixture->home_team == side)
        opponent = fixture->away_team;
    else if (fixture && side && fixture->away_team == side)
        opponent = fixture->home_team;
    if (opponent && is_linked_to_team(opponent))
        return refuse(linked_to_opponent);
    if (get_injury_state() == 2)
        return refuse(injured);
    const TEAM_BASE *club_team = get_club_team();
    // He is employed by this owner but his club side belongs to another, so he is not free for the
    // owner's sides. National sides are exempt.
    if (side && !side->is_national() && club_team && employed_by_owner && club_team->get_owner() != owner)
        return refuse(club_team_elsewhere);
    if (fixture) {
        const CONTRACT *contract = get_latest_loan_or_trial_contract();
        const LOAN_CONTRACT *loan = contract && contract->get_kind() == contract_kinds::loan
                                        ? static_cast<const LOAN_CONTRACT *>(contract)
                                        : nullptr;
        // The loan's terms bind him only in the sides of the club that has him on loan.
        if (loan && owner && loan->get_employer() == owner) {
            if (!(loan->loan_setting & LOAN_CONTRACT::plays_against_parent) && opponent &&
                (opponent == get_contract_first_team() || opponent == get_league_allocated_team()))
                return refuse(loan_or_rules);
            // A competition without a nation passes this test, whatever its type.
            const ACTUAL_COMP *comp = fixture->competition;
            if (!(loan->loan_setting & LOAN_CONTRACT::plays_in_cups) && comp && comp->get_nation() &&
                needs_cup_leave(comp->get_type_code()))
                return refuse(loan_or_rules);
        }
        const FIXTURE_RULES *rules = fixture->get_fixture_rules();
        if (rules && !rules->is_player_eligible(this, side, fixture->competition))
            return refuse(loan_or_rules);
    }
    if (side && !side->is_national() && is_on_international_duty(date))
        return refuse(international_duty);
    return true;
}

// Bit 0 stands for the latest match. With bits 1 stored at match 10, an appearance in match 12
// shifts by 2 and gives binary 101. Marking the same match twice shifts by 0 and changes nothing.
void ACTUAL_PLAYER::mark_international_appearance(uint16_t match_number)
{
    const int32_t gap = int32_t(match_number) - int32_t(international_match_number);
    // A count below the one stored (a nation's count started again) is a fresh start,
    // as a gap of 16 matches or more is.
    if (gap >= 0 && gap < appearance_bits)
        international_appearances = uint16_t((uint32_t(international_appearances) << gap) | 1u);
    else
        international_appearances = 1;
    international_match_number = match_number;
}

// Shifts in the matches played since the last update without marking him in them, then counts the
// bits left. Binary 101 three matches later is 101000, still 2; after 16 or more it is 0. Without
// a nationality the stored bits are counted as they stand.
int8_t ACTUAL_PLAYER::update_international_appearances()
{
    if (const NATION *nation = get_nationality()) {
        const uint16_t count = uint16_t(nation->pool_figure);
        const int32_t gap = int32_t(count) - int32_t(international_match_number);
        if (gap >= 0 && gap < appearance_bits)
            international_appearances = uint16_t(uint32_t(international_appearances) << gap);
        else
            international_appearances = 0;
        international_match_number = count;
    }
    return int8_t(std::popcount(international_appearances));
}

void ACTUAL_PLAYER::fill_international_appearances()
{
    // Caps of 14 or more set the lowest 14 bits, 6 to 13 set the lowest 13, and fewer leave the
    // field alone. The stored match number is not touched, so the next update shifts these bits
    // from it.
    const uint8_t caps = get_international_caps();
    if (caps > 13)
        international_appearances = 0x3FFF;
    else if (caps > 5)
        international_appearances = 0x1FFF;
}
