// The clubs' interest in persons: both sides of it (the club's slots and approached
// persons, the person's list of shortlisting clubs) kept in step, the queries other
// managers ask, and the shortlists' reactions to moves, injuries and retirements.

#include "managers/shortlists/shortlist_man.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "foundation/array.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "managers/human_managers/notes_manager.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/morale/morale_manager.h"
#include "managers/morale/morale_values.h"
#include "managers/transfers/transfer_offer.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <algorithm>
#include <vector>

namespace {

// The club whose repeated shortlisting is traced.
constexpr int32_t traced_club_id = 840;
// Above this reputation a club's interest unsettles a player of a much smaller team.
constexpr int16_t bigger_club_reputation = 4250;
constexpr int16_t bigger_club_margin = 750;

int16_t reputation_of(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_reputation() : 0;
}

// How much more easily a player is unsettled, by his loyalty; 0 when he is not.
double unsettling_factor(const PERSON *player)
{
    const int32_t loyal = loyalty(player);
    if (loyal <= 5)
        return 1.2;
    if (loyal <= 9)
        return 1.1;
    if (loyal <= 14)
        return 1.05;
    return 0.0;
}

CLUB *buying_club_of(const TRANSFER_OFFER *offer)
{
    const TEAM_BASE *team = offer ? offer->get_buying_team() : nullptr;
    return team ? team->get_club() : nullptr;
}

// The slot gives up its target, and the offer it had out for him with its terms.
void abandon_target(SHORTLIST_ENTRY &entry)
{
    entry.offer_id = -1;
    entry.bid_percent = 0;
    entry.loan_state = 0;
    entry.target = -1;
}

// The buying club's slot an offer's end lets go: the one of its man that holds the offer's
// number, and only without one the first that holds or wants him. He may hold another of
// the club's slots himself (a player-coach it approaches for its manager's post plays in
// one of its player slots), and that slot must not be taken for the one whose offer ended:
// the other would keep a number that is soon another offer's, and wait on it. A slot of
// another man that still holds the number from an older offer is not this offer's.
SHORTLIST_ENTRY *slot_of_offer(SHORTLIST_MAN &shortlists, CLUB *club, const TRANSFER_OFFER *offer)
{
    CLUB_SHORTLIST *shortlist = club ? shortlists.get_club_shortlist(club->get_index()) : nullptr;
    const int32_t number = offer ? offer->get_offer_id() : -1;
    const PERSON *person = offer ? offer->get_person() : nullptr;
    if (shortlist && number >= 0 && person) {
        const int32_t index = person->get_index();
        const size_t count = std::min<size_t>(shortlist->count, shortlist->entries.size());
        for (size_t i = 0; i < count; ++i) {
            const SHORTLIST_ENTRY &entry = shortlist->entries[i];
            if (entry.offer_id == number && (entry.holder == index || entry.target == index))
                return &shortlist->entries[i];
        }
    }
    return shortlists.find_shortlist_entry(club, offer ? offer->get_person() : nullptr);
}

// A copy of his list: the reactions change it while it is walked.
std::vector<CLUB *> approaching_clubs_of(const ACTUAL_PERSON *person)
{
    std::vector<CLUB *> clubs;
    const auto &list = person->get_approaching_clubs();
    for (int32_t i = 0; i < list.get_count(); ++i)
        clubs.push_back(list.get(i));
    return clubs;
}

} // namespace

SHORTLIST_ENTRY *SHORTLIST_MAN::find_shortlist_entry(const TEAM_CONTAINER *club, const PERSON *person) const
{
    if (!club || !person)
        return nullptr;
    CLUB_SHORTLIST *shortlist = const_cast<SHORTLIST_MAN *>(this)->get_club_shortlist(club->get_index());
    if (!shortlist)
        return nullptr;
    const int32_t index = person->get_index();
    const int32_t count = std::min<int32_t>(shortlist->count, static_cast<int32_t>(shortlist->entries.size()));
    for (int32_t i = 0; i < count; ++i) {
        SHORTLIST_ENTRY &entry = shortlist->entries[static_cast<size_t>(i)];
        if (entry.holder == index || entry.target == index)
            return &entry;
    }
    return nullptr;
}

bool SHORTLIST_MAN::has_club_record(const CLUB *club) const
{
    const CLUB_SHORTLIST *shortlist = club ? get_club_shortlist(club->get_index()) : nullptr;
    return shortlist && shortlist->size_class != shortlist_sizes::none;
}

bool SHORTLIST_MAN::is_already_shortlisted(const ACTUAL_PERSON *person, const CLUB *club) const
{
    if (!person || !club || !person->has_approaching_club(club))
        return false;
    if (club->get_unique_id() != traced_club_id)
        return true;
    FILE_STREAM file;
    if (!file.open_without_header(FOLDER(FOLDER::program_folder), FILE_NAME("shortlist"), FILE_TYPE(".out"), 0,
                                  FILE_STREAM::append_text))
        return true;
    RAW_STRING line("******ALREADY_ON*(<%date#1-short>) Club: <%club#1-short> - Player: <%person#1-short> ");
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    line.insert_client(1, &today);
    line.insert_client(1, person->get_club());
    line.insert_client(1, person);
    file.print_format("%s\n", line.get_text());
    file.close();
    return true;
}

void SHORTLIST_MAN::add_shortlisted_person(PERSON *person, CLUB *club)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (!actual || !club || club->is_human_managed(true) || is_already_shortlisted(actual, club))
        return;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    TEAM_BASE *his_team = player ? player->get_club_team() : nullptr;
    CONTRACT *contract = his_team ? player->get_contract_with(his_team) : nullptr;
    if (club->get_reputation() > bigger_club_reputation && contract &&
        reputation_of(his_team) + bigger_club_margin < club->get_reputation()) {
        const double factor = unsettling_factor(player);
        if (factor > 0)
            if (MORALE_MANAGER *morale = get_morale_manager())
                morale->react_to_bigger_club_interest(player, contract, his_team, factor);
    }
    // A club never becomes interested in its own man.
    if (actual->get_club() == club)
        return;
    actual->add_approaching_club(club);
    club->add_approached_person(person);
    if (player) {
        uint8_t &count = interested_club_counts[person->get_index()];
        if (count < UINT8_MAX)
            ++count;
    }
}

bool SHORTLIST_MAN::remove_shortlisted_staff(PERSON *person, CLUB *club)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (!actual || !club)
        return false;
    const bool listed = actual->remove_approaching_club(club);
    const bool approached = club->remove_approached_person(person);
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    const auto found = interested_club_counts.find(person->get_index());
    if (listed && approached && player && found != interested_club_counts.end()) {
        if (--found->second == 0)
            interested_club_counts.erase(found);
    }
    return true;
}

void SHORTLIST_MAN::get_shortlisting_clubs(const PERSON *person, ARRAY<CLUB *, int32_t> &clubs, bool all)
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(const_cast<PERSON *>(person));
    if (!actual)
        return;
    const auto &list = actual->get_approaching_clubs();
    for (int32_t i = list.get_count() - 1; i >= 0; --i) {
        CLUB *club = list.get(i);
        if (!club)
            continue;
        if (!all) {
            const SHORTLIST_ENTRY *entry = find_shortlist_entry(club, person);
            if (actual->get_club() == club || (entry && entry->max_fee <= 0))
                continue;
        }
        clubs.add(club);
    }
}

bool SHORTLIST_MAN::is_team_interested_in_person(const PERSON *person, const TEAM_BASE *team) const
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(const_cast<PERSON *>(person));
    if (!actual || !team || actual->get_approaching_club_count() < 2)
        return false;
    const auto &list = actual->get_approaching_clubs();
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const CLUB *club = list.get(i);
        if (club && club->get_first_team() == team && find_shortlist_entry(club, person))
            return true;
    }
    return false;
}

TEAM_BASE *SHORTLIST_MAN::get_best_interested_team_excluding(const PERSON *person, const TEAM_BASE *excluded,
                                                             bool same_nation_only) const
{
    return get_best_interested_team_excluding(person, excluded, nullptr, same_nation_only);
}

TEAM_BASE *SHORTLIST_MAN::get_best_interested_team_excluding(const PERSON *person, const TEAM_BASE *excluded,
                                                             const TEAM_BASE *second_excluded,
                                                             bool same_nation_only) const
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(const_cast<PERSON *>(person));
    if (!actual || actual->get_approaching_club_count() < 2)
        return nullptr;
    const NATION *nation = excluded ? excluded->get_nation() : nullptr;
    TEAM_BASE *best = nullptr;
    const auto &list = actual->get_approaching_clubs();
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const CLUB *club = list.get(i);
        TEAM_BASE *team = club ? club->get_first_team() : nullptr;
        if (!team || team == excluded || team == second_excluded || !find_shortlist_entry(club, person))
            continue;
        if (same_nation_only && nation && team->get_nation() && team->get_nation() != nation)
            continue;
        if (!best || reputation_of(team) > reputation_of(best))
            best = team;
    }
    return best;
}

void SHORTLIST_MAN::process_completed_transfer(TRANSFER_OFFER *offer, TEAM_BASE *old_team)
{
    CLUB *club = buying_club_of(offer);
    PERSON *person = offer ? offer->get_person() : nullptr;
    // A slot of the club he leaves that still went after him, its own man when it chose
    // him, lets him go: the club does not set out to buy back the man it has just sold,
    // and his list of interested clubs no longer names it.
    CLUB *seller = old_team ? old_team->get_club() : nullptr;
    if (seller && seller != club)
        let_go_of(person, seller);
    // The players given in part exchange have joined the club he left: its slot that bid
    // for one of them in this deal has got him, as the buyer's slot has got its man. Left
    // holding the deal's number, the slot would wait on an offer that is over and keep
    // its own new player as a target, named in his list of interested clubs.
    for (int32_t i = 0; offer && seller && seller != club && i < offer->get_exchange_count(); ++i)
        if (const EXCHANGED_PERSON *exchange = offer->get_exchange(i))
            process_exchange_ended(*offer, exchange->person, seller, true);
    // The club he left looks at its squad and posts again, whoever hired him: a human's
    // club, or one that took him without a slot of its own, left its slot naming him as the
    // holder of the post he left.
    if (old_team)
        set_requirement_update(old_team->get_club(), true);
    SHORTLIST_ENTRY *entry = slot_of_offer(*this, club, offer);
    if (!entry)
        return;
    entry->bid_percent = 0;
    entry->loan_state = 0;
    entry->offer_id = -1;
    // A manager's move is the club's appointment; a human's notes belong to the job he
    // leaves.
    if (job_is_manager(offer->get_job()))
        if (MANAGER_MANAGER *managers = get_manager_manager())
            managers->on_manager_appointed(club, 0);
    if (PERSON::as_human_non_player(person))
        if (NOTES_MANAGER *notes = get_notes_manager())
            notes->clear_human_notes(person);
    entry->target = -1;
    remove_shortlisted_staff(person, club);
    set_requirement_update(club, true);
}

void SHORTLIST_MAN::let_go_of(PERSON *person, CLUB *club)
{
    CLUB_SHORTLIST *left = person && club ? get_club_shortlist(club->get_index()) : nullptr;
    if (!left)
        return;
    const int32_t index = person->get_index();
    const size_t count = std::min<size_t>(left->count, left->entries.size());
    for (size_t i = 0; i < count; ++i) {
        SHORTLIST_ENTRY &own = left->entries[i];
        if (own.target != index || own.holder == index)
            continue;
        abandon_target(own);
        set_requirement_update(club, true);
    }
    remove_shortlisted_staff(person, club);
}

void SHORTLIST_MAN::process_loan_ended(PERSON *person, CLUB *loan_club)
{
    // Chosen while he was the club's man, a slot may still go after him; his list of
    // interested clubs does not name the club he played for, and so it never will.
    if (loan_club && person && person->get_club() != loan_club)
        let_go_of(person, loan_club);
}

void SHORTLIST_MAN::process_exchange_ended(const TRANSFER_OFFER &offer, PERSON *exchanged, CLUB *club,
                                           bool joined)
{
    const int32_t number = offer.get_offer_id();
    if (!exchanged || number < 0)
        return;
    const int32_t index = exchanged->get_index();
    // Without the club, every club's slots are looked at: the deal's number and the man
    // together name the slot, whoever holds the number now.
    const int32_t first = club ? club->get_index() : 0;
    const int32_t last = club ? club->get_index() + 1 : club_count;
    for (int32_t c = std::max(first, 0); c < last && c < club_count; ++c) {
        CLUB_SHORTLIST *shortlist = get_club_shortlist(c);
        const size_t count = shortlist ? std::min<size_t>(shortlist->count, shortlist->entries.size()) : 0;
        for (size_t i = 0; i < count; ++i) {
            SHORTLIST_ENTRY &slot = shortlist->entries[i];
            if (slot.offer_id != number || slot.target != index || slot.holder == index)
                continue;
            if (joined)
                abandon_target(slot);
            else
                slot.offer_id = -1;
            requirement_updates.insert(c);
        }
    }
    // A club is never interested in its own man.
    if (joined && club)
        remove_shortlisted_staff(exchanged, club);
}

void SHORTLIST_MAN::process_failed_transfer(TRANSFER_OFFER *offer)
{
    if (!offer)
        return;
    if (offer->get_kind() == offer_kinds::enquiry) {
        const auto *enquiry = dynamic_cast<const ENQUIRY_OFFER *>(offer);
        if (enquiry && enquiry->offered_to_clubs)
            return;
    }
    CLUB *club = buying_club_of(offer);
    PERSON *person = offer->get_person();
    if (SHORTLIST_ENTRY *entry = slot_of_offer(*this, club, offer)) {
        // The club does not ask him again this season.
        if (entry->job == job_codes::manager)
            record_manager_refusal(person, club);
        abandon_target(*entry);
        set_requirement_update(club, true);
    }
    remove_shortlisted_staff(person, club);
    for (int32_t i = 0; i < offer->get_exchange_count(); ++i)
        if (const EXCHANGED_PERSON *exchange = offer->get_exchange(i))
            process_exchange_ended(*offer, exchange->person, nullptr, false);
}

void SHORTLIST_MAN::process_player_injury(PERSON *player)
{
    const GAME *game = get_game();
    if (!game) {
        report_error(false, "SHORTLIST_MAN::process_player_injury() - Unable to get pointer to game process", 0);
        return;
    }
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(player);
    if (!game->is_game_in_progress() || !actual)
        return;
    for (CLUB *club : approaching_clubs_of(actual))
        if (club)
            update_club_requirements(club->get_index(), player, squad_review_flags::outside_review, -1);
    if (const TEAM_CONTAINER *own = actual->get_club())
        update_club_requirements(own->get_index(), nullptr, squad_review_flags::outside_review, -1);
}

void SHORTLIST_MAN::process_player_retirement(PERSON *person)
{
    if (!person) {
        report_error(true, " SHORTLIST_MAN::process_player_retirement - NULL Person.", 0);
        return;
    }
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(const_cast<PERSON *>(person));
    if (!actual)
        return;
    for (CLUB *club : approaching_clubs_of(actual)) {
        if (!club)
            continue;
        if (find_shortlist_entry(club, person))
            update_club_requirements(club->get_index(), person, squad_review_flags::outside_review, -1);
        else
            remove_shortlisted_staff(person, club);
    }
    // His list never names the club he played for, whose slot may still hold him: a youth
    // player released at the season's end is removed a month later, before his old club
    // has looked at its squad again. No slot keeps a person who has left the world.
    const int32_t index = person->get_index();
    // Whoever takes his place in the person table starts with no approaches.
    std::erase_if(manager_approaches, [index](const STAFF_APPROACH &approach) { return approach.person == index; });
    for (int32_t c = 0; index >= 0 && c < club_count; ++c) {
        CLUB_SHORTLIST *shortlist = get_club_shortlist(c);
        if (!shortlist)
            continue;
        bool held = false;
        for (SHORTLIST_ENTRY &entry : shortlist->entries) {
            if (entry.holder != index && entry.target != index)
                continue;
            held = true;
            if (entry.holder == index)
                entry.holder = -1;
            if (entry.target == index)
                abandon_target(entry);
        }
        if (held)
            requirement_updates.insert(c);
    }
}
