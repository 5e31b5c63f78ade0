// Carrying out an agreed move: the money between the clubs (fee, instalments, add-on
// clauses, buy-back rights and the shares former clubs hold of a later sale), the person
// leaving his old team and joining the new one with the contract he agreed, the shorter
// paths of loans, trials and first options, the history line, and every manager that
// keeps something about the person.
#include "managers/transfers/transfer_manager.h"

#include "competitions/comp_manager.h"
#include "competitions/player_stats_info.h"
#include "competitions/player_stats_manager.h"
#include "competitions/squad_manager.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/club_draft_pick.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/persons/relationship.h"
#include "game/game.h"
#include "managers/awards/person_record_manager.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_manager.h"
#include "managers/people/scout_manager.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/tactics/tactics_manager.h"
#include "managers/team_container_record_manager.h"
#include "managers/training/training_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/contract_end_news.h"
#include "news/kinds/transfer_clause_news.h"
#include "news/news.h"

#include <algorithm>
#include <vector>

namespace {

// A finished offer is looked at once more, and removed, this many days on.
constexpr int32_t completed_days = 10;
// A recorded first option moves nobody, and record_first_option has it looked at again after this
// shorter wait instead of completed_days.
constexpr int32_t first_option_days = 2;
constexpr int32_t all_sets = -1;
// The relationship level that moves a person into a club proper.
constexpr uint8_t joins_club = 255;

// Without a database the date is a default-built one, so callers can stamp a record without
// testing for null first.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// Takes null, so a team getter can be passed straight in. The result can be null as well, and
// callers test it before using the club.
CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

// The active human who runs the team, or none.
HUMAN_NON_PLAYER *active_human_of(const TEAM_BASE *team)
{
    // The cast gives null both for a null team and for a team that is not a TEAM, so one test
    // covers the two cases.
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    PERSON *manager = nullptr;
    if (!side || !side->is_human_managed(false, manager))
        return nullptr;
    return PERSON::as_human_non_player(manager);
}

// The staff whose move changes a human's training staff.
bool trains_players(uint8_t job)
{
    return job_is_physio(job) || job_is_coach(job) || job_is_assistant_manager(job);
}

// Only pointers are compared and the contract itself is never read. That lets end_loan ask, after
// a club has let a person go, whether the contract it was given is still on his list.
bool holds_contract(const ACTUAL_PERSON *person, const CONTRACT *contract)
{
    for (int32_t i = 0; person && contract && i < person->get_contract_count(); ++i)
        if (person->get_contract(i) == contract)
            return true;
    return false;
}

// Counts a contract of the kind with whichever employer. take_up_first_option uses it to avoid
// giving a second full contract to someone who already holds one.
bool holds_contract_of_kind(const ACTUAL_PERSON *person, uint8_t kind)
{
    for (int32_t i = 0; person && i < person->get_contract_count(); ++i)
        if (person->get_contract(i) && person->get_contract(i)->get_contract_kind() == kind)
            return true;
    return false;
}

// The player's statistics record takes up his new team's figures.
void refresh_player_stats(PERSON *person)
{
    // Staff and players without a full player record are passed over. The season's figures are
    // restored before the totals are recomputed, and the moving methods call this last, when squad
    // and contracts are settled.
    PLAYER *player = PERSON::as_player(person);
    if (!player || !PERSON::as_actual_player(person))
        return;
    if (PLAYER_STATS_MANAGER *stats = get_player_stats_manager())
        stats->restore_season_stats(person);
    if (const PLAYER_STATS_INFO *info = player->get_stats_info())
        info->recompute_totals();
}

// Called before the person changes sides, while his figures still belong to the spell that is
// ending. Loans and trials, and their return, pass a fee of -1, so they differ from a free move
// with a fee of 0. Without a club nothing is archived.
void record_stats_move(PERSON *person, CLUB *club, int32_t fee, bool exchange, bool loan)
{
    if (!club || !PERSON::as_actual_player(person))
        return;
    if (PLAYER_STATS_MANAGER *stats = get_player_stats_manager())
        stats->archive_player_stats(person, club, fee, exchange, loan, false);
}

// The payments of a next-sale share that a transfer's fee settles.
uint8_t fee_settles(const TRANSFER_OFFER &offer)
{
    // Builds a mask with one bit for each kind of add-on the offer carries. An offer with 10
    // league games and no other add-on gives just the after_league_games bit. The mask and the
    // instalment flag tell the share record what is still to come after the fee.
    uint8_t carried = 0;
    if (offer.get_league_games_count() >= 1)
        carried |= 1 << APPEARANCE_MONEY_INFO::after_league_games;
    if (offer.get_international_games_count() >= 1)
        carried |= 1 << APPEARANCE_MONEY_INFO::after_international_games;
    if (offer.get_paid_league_games() >= 1)
        carried |= 1 << APPEARANCE_MONEY_INFO::per_league_game;
    if (offer.get_league_goals_count() >= 1)
        carried |= 1 << APPEARANCE_MONEY_INFO::after_league_goals;
    // This has to agree with by_instalments in settle_transfer_payments. If the two differed, a
    // share could wait for instalments that were never booked, or be closed while some are still
    // running.
    const bool instalments = offer.get_instalment_months() >= 1 && offer.get_instalment_amount() >= 1;
    return NEXT_SALE_PERCENTAGE_INFO::transfer_fee_payments(carried, instalments);
}

// The club's shares of the player's next sale that a sale already made still owes parts
// of (its fee received, instalments or add-on money to come). The club forgets its
// records about a player who leaves it; these belong to the sale that took him away.
struct KEPT_SHARE
{
    CLUB *former_club;
    uint8_t percentage;
    uint8_t pending;
};

// Copies the values instead of keeping pointers, because the club's own records about the person
// go when he is removed from it. move_person takes the copies just before that and hands them to
// restore_shares just after.
std::vector<KEPT_SHARE> shares_owed_on_sale(const CLUB *club, const PERSON *person)
{
    std::vector<KEPT_SHARE> kept;
    for (int32_t i = 0; club && i < club->get_transfer_info_count(); ++i) {
        const auto *share = dynamic_cast<const NEXT_SALE_PERCENTAGE_INFO *>(club->get_transfer_info(i));
        // Two conditions select a share: something is still pending, and the fee bit is no longer
        // among it, which means a sale has begun to pay out. A share still waiting for its fee is
        // not kept and goes with the player.
        if (share && share->get_person() == person && share->pending_payments != 0 &&
            !(share->pending_payments & NEXT_SALE_PERCENTAGE_INFO::transfer_fee_payment))
            kept.push_back({share->former_club.get(), share->sale_percentage, share->pending_payments});
    }
    return kept;
}

void restore_shares(CLUB *club, PERSON *person, const std::vector<KEPT_SHARE> &kept)
{
    for (const KEPT_SHARE &entry : kept) {
        auto *share = new NEXT_SALE_PERCENTAGE_INFO(person, entry.former_club, entry.percentage);
        // The pending bits come from the copy and replace what the constructor set, so parts
        // already paid before the move are not waited for a second time.
        share->pending_payments = entry.pending;
        // The club takes ownership only when it accepts the record; a refused one still belongs to
        // this function and has to be deleted here.
        if (!club->add_transfer_info(share))
            delete share;
    }
}

// The first team of the club he leaves: his contract's, or, for a player of the generated
// worlds' starting squads, who hold no contracts at all, his squad's.
TEAM_BASE *first_team_left(const PERSON *person)
{
    if (TEAM_BASE *team = person->get_contract_first_team())
        return team;
    // The cast drops const only because the lookup takes a plain pointer; nothing is changed
    // through it.
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(const_cast<PERSON *>(person));
    const TEAM_BASE *side = person->get_club_team();
    TEAM_CONTAINER *owner = side ? side->get_owner() : nullptr;
    // The squad is used only for a person with no contracts at all. Someone who holds a contract
    // that yields no first team gets null here, even if he plays in a club's squad, and so does
    // someone whose squad belongs to no club.
    if (!actual || actual->get_contract_count() != 0 || !owner || !owner->is_club())
        return nullptr;
    return owner->get_first_team();
}

} // namespace

// ---- completing

void TRANSFER_MANAGER::complete_transfer(TRANSFER_OFFER *offer)
{
    if (!offer)
        return;
    PERSON *person = offer->get_person();
    TEAM_BASE *buying = offer->get_buying_team();
    // Taken before anyone moves: the part-exchange players go to this team.
    TEAM_BASE *old_team = person ? first_team_left(person) : nullptr;
    // A manager, or the caretaker standing in for one, hired away leaves his club's post
    // empty; the club is run by a caretaker from today, as after a sacking.
    const uint8_t old_job = person ? person->get_club_job() : 0;
    // Worked out before the switch, because afterwards the person's job and team are those of the
    // new club. National posts are left out.
    CLUB *post_left = old_team && !old_team->is_national() &&
                              (job_is_manager(old_job) || job_is_caretaker_manager(old_job))
                          ? old_team->get_club()
                          : nullptr;
    switch (offer->get_kind()) {
    case offer_kinds::loan:
    case offer_kinds::trial:
        if (person && buying)
            move_person_on_loan(person, buying, offer);
        break;
    case offer_kinds::first_option:
        take_up_first_option(offer);
        break;
    default: {
        if (TEAM_CONTAINER_RECORD_MANAGER *records = get_team_container_record_manager())
            records->process_transfer(offer);
        // Must come before move_person. The seller is found through the person's present contract,
        // and the shares owed to former clubs are still among the seller's records; after the move
        // both would point elsewhere or be gone.
        settle_transfer_payments(offer);
        // Also has to precede move_person: the club receiving the picks is read from the person's
        // league placing, which the move changes to the buying team. Afterwards receiver and buyer
        // would be the same club and no pick would change hands.
        if (offer->get_kind() == offer_kinds::league_swap)
            transfer_swap_allocations(offer);
        add_buy_back_info(offer);
        add_next_sale_percentage_info(offer);
        if (person && buying)
            move_person(person, buying, offer);
        // Runs after the move so that get_club_job gives the job he has at the new club, which
        // decides whether he joins the human's training staff.
        if (person && buying && person->is_non_player() && PERSON::as_actual_person(person)) {
            if (SCOUT_MANAGER *scouts = get_scout_manager())
                scouts->process_scout_move(person, old_team, buying);
            HUMAN_NON_PLAYER *human = active_human_of(buying);
            TRAINING_MANAGER *training = get_training_manager();
            if (human && training && trains_players(person->get_club_job()))
                training->add_coach(human, person);
        }
        // The same offer is passed for the exchanged people. move_person sees that they are not
        // the offer's main person and records their fee as 0. When there is no old team they have
        // nowhere to go and stay where they are.
        for (int32_t i = 0; old_team && i < offer->get_exchange_count(); ++i)
            if (const EXCHANGED_PERSON *exchange = offer->get_exchange(i))
                if (exchange->person)
                    move_person(exchange->person, old_team, offer);
        break;
    }
    }
    // Set whichever branch ran, including a loan lacking a person or team and a first option that
    // gave no contract.
    offer->set_state(offer_states::completed);
    // Waits until the move is done, so that the manager has already left the post the caretaker is
    // to fill.
    if (post_left)
        MANAGER_MANAGER::appoint_caretaker(post_left);
    if (SHORTLIST_MAN *shortlists = get_shortlist_man())
        shortlists->process_completed_transfer(offer, old_team);
    if (PERSON_RECORD_MANAGER *records = get_person_record_manager())
        records->process_transfer(*offer, old_team);
    schedule_offer_in_days(offer, completed_days, 0);
    if (HUMAN_NON_PLAYER *human = PERSON::as_human_non_player(person))
        if (GAME *game = get_game())
            game->send_client_state_to_client(human);
}

// Returns true only when the option was booked and the offer completed. A blocked offer is
// cancelled with the reason found, and false is returned. The person's squad and contracts are not
// touched here.
bool TRANSFER_MANAGER::record_first_option(TRANSFER_OFFER *offer)
{
    if (!offer)
        return false;
    int16_t reason = 0;
    SQUAD_SELECTION_RULE detail;
    // Any result other than 0 means blocked. The call fills in reason and detail, which are passed
    // on so the cancellation can say why.
    if (is_offer_blocked(offer, offer->get_buying_team(), reason, &detail) != 0) {
        cancel_offer(offer, nullptr, reason, &detail);
        return false;
    }
    const TEAM_BASE *holding = offer->get_holding_club();
    CLUB *holding_club = holding && !holding->is_national() ? holding->get_club() : nullptr;
    // The option record goes to the club that holds the player, as that is the club bound by it.
    // Without such a club, or with another class of offer, no record is made, yet the money and
    // the completed state still follow.
    if (const auto *option = dynamic_cast<const FIRST_OPTION_OFFER *>(offer); option && holding_club) {
        PLAYER_FIRST_OPTION_INFO *info = option->build_first_option_info();
        if (info && !holding_club->add_transfer_info(info))
            delete info;
    }
    settle_transfer_payments(offer);
    offer->set_state(offer_states::completed);
    schedule_offer_in_days(offer, first_option_days, 0);
    return true;
}

// ---- money

void TRANSFER_MANAGER::settle_transfer_payments(TRANSFER_OFFER *offer)
{
    PERSON *person = offer ? offer->get_person() : nullptr;
    // Someone without a contract team has no seller, so nothing at all is booked for him: no fee,
    // no add-ons and no instalments.
    TEAM_BASE *holder = person ? person->get_contract_first_team() : nullptr;
    if (!holder)
        return;
    CLUB *seller = holder->get_club();
    CLUB *buyer = club_of(offer->get_buying_team());

    // The monthly amount is a whole division of the instalments' total: what it leaves
    // over goes with the fee, so the seller is paid the whole total. An instalment total
    // with no months to pay it over is paid with the fee too.
    const int32_t months = offer->get_instalment_months();
    const int32_t total = std::max(offer->get_instalment_amount(), 0);
    const bool by_instalments = months >= 1 && total >= 1;
    // With a total of 1000 over 12 months, 1000 % 12 = 4 goes with the fee and the monthly amount
    // below is 1000 / 12 = 83. Twelve payments make 996, and the 4 brings them to 1000. With 0
    // months the whole 1000 is added to the fee.
    const int32_t with_fee = by_instalments ? total % months : total;
    // The sum is made in 64 bits before it is cut back to the money range, since two large 32-bit
    // amounts could overflow when added.
    const int32_t fee = saturate_money(int64_t(std::max(offer->get_fee(), 0)) + with_fee);
    // Called even when the fee is 0. The payment is still noted, and a former club's share still
    // learns that the fee stage of the sale is over.
    pay_transfer_money(fee, buyer, seller, person, transfer_payments::fee, offer, true, false);

    // Payer and payee change places: the buying club gives up the exchanged player, so it counts
    // as the one selling him at the agreed value. No cash moves for that value, but a share a
    // former club holds in him is worked out on it and paid in real money.
    for (int32_t i = 0; i < offer->get_exchange_count(); ++i)
        if (const EXCHANGED_PERSON *exchange = offer->get_exchange(i))
            if (exchange->person)
                pay_transfer_money(exchange->value, seller, buyer, exchange->person, transfer_payments::fee,
                                   offer, true, true);

    const struct
    {
        int32_t count;
        int32_t amount;
        uint8_t kind;
    } add_ons[] = {
        {offer->get_league_games_count(), offer->get_league_games_fee(),
         APPEARANCE_MONEY_INFO::after_league_games},
        {offer->get_international_games_count(), offer->get_international_games_fee(),
         APPEARANCE_MONEY_INFO::after_international_games},
        {offer->get_paid_league_games(), offer->get_fee_per_league_game(),
         APPEARANCE_MONEY_INFO::per_league_game},
        {offer->get_league_goals_count(), offer->get_league_goals_fee(),
         APPEARANCE_MONEY_INFO::after_league_goals},
    };
    // The buying club keeps these records, as it will owe the money, and they name the seller as
    // the one to be paid. A count of 0 means the clause was not agreed. With either club missing
    // there is nobody to owe or to receive, so nothing is recorded.
    for (const auto &add_on : add_ons) {
        if (add_on.count <= 0 || !buyer || !seller)
            continue;
        auto *info = new APPEARANCE_MONEY_INFO(person, seller, add_on.kind,
                                               static_cast<uint8_t>(add_on.count), add_on.amount);
        if (!buyer->add_transfer_info(info))
            delete info;
    }

    // Only the evenly divided part is queued here. The remainder went out with the fee above, so
    // both calculations must use the same total and months or the seller's sum will no longer add
    // up.
    if (by_instalments) {
        PENDING_INSTALLMENT entry;
        entry.amount = total / months;
        entry.payer = buyer;
        entry.payee = club_of(offer->get_holding_club());
        entry.months_left = static_cast<uint8_t>(months);
        entry.person_index = person->get_index();
        linked_list_append(instalments, &entry, true);
    }
}

// Works in three stages: note the payment, move the money, then see whether the payee owes a
// former club a part of it. The part passed on is paid by calling this method again with the
// percentage kind, which stops before the third stage.
void TRANSFER_MANAGER::pay_transfer_money(int32_t amount, CLUB *payer, CLUB *payee, PERSON *person,
                                          uint8_t kind, TRANSFER_OFFER *offer, bool last, bool no_money)
{
    TRANSFER_PAYMENT_NOTE note;
    note.serial = ++payment_note_serial;
    if (const DATABASE *database = get_database())
        note.date = QV_SHORT_DATE(database->get_current_date());
    note.amount = amount;
    note.payer = payer;
    note.payee = payee;
    note.person_index = person ? person->get_index() : -1;
    note.kind = kind;
    note.offer_serial = offer ? offer->get_serial() : 0;
    // A note is written for zero amounts and for exchange values too; this flag is what tells them
    // from payments that really changed a balance.
    note.moved = amount > 0 && !no_money;
    payment_notes.push_back(note);
    // Cut to zero only after the note is filled in, so the note keeps the amount as given while
    // the finances and the share never see a negative one.
    amount = std::max(amount, 0);
    if (amount != 0 && !no_money) {
        // The two sides are handled separately. If the payer has no club or no finances, the payee
        // is still credited, and the other way round.
        if (CLUB_FINANCE_BASE *finance = payer ? payer->get_finance() : nullptr)
            finance->pay_players_bought(amount);
        if (CLUB_FINANCE_BASE *finance = payee ? payee->get_finance() : nullptr)
            finance->receive_players_sold(amount);
    }
    // A share passed on is no sale of the player: passing on a share of it would send
    // money back and forth without end between two clubs that each owe the other one.
    if (kind == transfer_payments::percentage || !payee || !person)
        return;
    // The share is looked up with the payee, since the club being paid for the player is the one
    // that owes part of its income. A club named as its own former club owes itself nothing, and
    // its record is left as it is.
    auto *share = dynamic_cast<NEXT_SALE_PERCENTAGE_INFO *>(payee->find_next_sale_share(person));
    if (!share || share->former_club.get() == payee)
        return;
    // This tells the share which expected payments are now over. For 12 instalments the first 11
    // pass 0 and leave the instalment part open, and the last one closes it. A fee made under an
    // offer closes whatever that offer's terms do not leave for later.
    uint8_t settles = kind;
    if (kind == transfer_payments::instalment)
        settles = last ? NEXT_SALE_PERCENTAGE_INFO::instalment_payments : 0;
    else if (kind == transfer_payments::fee && offer)
        settles = fee_settles(*offer);
    // Club and percentage are copied out first, because the record may be removed a few lines
    // below while the payment and the news still need both values.
    CLUB *former_club = share->former_club.get();
    const uint8_t percentage = share->sale_percentage;
    const int32_t passed_on = share->receive_payment(payee, amount, settles);
    if (share->is_settled())
        payee->remove_transfer_info(share);
    if (passed_on <= 0 || !former_club)
        return;
    // No offer is passed on, so the note for this payment carries an offer serial of 0. It is
    // marked as moved, even when the payment that gave rise to it was an exchange value without
    // cash.
    pay_transfer_money(passed_on, payee, former_club, person, transfer_payments::percentage, nullptr, true,
                       false);
    // Only these four kinds are announced. Instalments are passed on without news, so the clubs do
    // not get an item every month.
    const bool told = kind == transfer_payments::fee || kind == transfer_payments::league_games ||
                      kind == transfer_payments::international_games ||
                      kind == transfer_payments::league_goals;
    NEWS *news = get_news();
    if (told && news) {
        NEXT_SALE_PERCENTAGE_NEWS item(former_club, payee, payer, percentage, passed_on, person, kind);
        news->send_news_to_club(item, payee);
        news->send_news_to_club(item, former_club);
    }
}

void TRANSFER_MANAGER::add_buy_back_info(TRANSFER_OFFER *offer)
{
    const TEAM_BASE *holding = offer ? offer->get_holding_club() : nullptr;
    const TEAM_BASE *buying = offer ? offer->get_buying_team() : nullptr;
    // A buy-back price of 0 or less means no such clause was agreed. National teams are excluded
    // on both sides because the right is one between clubs.
    if (!holding || !buying || holding->is_national() || buying->is_national() ||
        offer->get_extra_amount() <= 0)
        return;
    CLUB *seller = holding->get_club();
    CLUB *buyer = buying->get_club();
    if (!seller || !buyer)
        return;
    // The right is the selling club's to buy him back from the club that holds him, which
    // is where the minimum-fee rules look for it: the buying club keeps the record, naming
    // the seller. Kept by the seller it would leave with the player and never be read.
    auto *info = new PLAYER_BUY_BACK_INFO(offer->get_person(), seller, offer->get_extra_amount());
    if (!buyer->add_transfer_info(info))
        delete info;
}

void TRANSFER_MANAGER::add_next_sale_percentage_info(TRANSFER_OFFER *offer)
{
    const TEAM_BASE *holding = offer ? offer->get_holding_club() : nullptr;
    const TEAM_BASE *buying = offer ? offer->get_buying_team() : nullptr;
    if (!holding || !buying || holding->is_national() || buying->is_national() ||
        offer->get_next_sale_percentage() <= 0)
        return;
    CLUB *seller = holding->get_club();
    CLUB *buyer = buying->get_club();
    if (!seller || !buyer)
        return;
    // The buying club keeps the record and the seller is named as former club, because
    // pay_transfer_money looks for a share with whichever club is paid for the player. When the
    // buyer sells him later, it is the payee and the share is found.
    auto *info = new NEXT_SALE_PERCENTAGE_INFO(offer->get_person(), seller,
                                               static_cast<uint8_t>(offer->get_next_sale_percentage()));
    if (!buyer->add_transfer_info(info))
        delete info;
}

void TRANSFER_MANAGER::transfer_swap_allocations(TRANSFER_OFFER *offer)
{
    // The picks the swap lists go from the buying club to the club the league had placed
    // the person with, each link once.
    const ARRAY<DRAFT_ALLOCATION_INFO *, int8_t> *allocations = offer ? offer->get_draft_allocations() : nullptr;
    TEAM_BASE *buying_team = offer ? offer->get_buying_team() : nullptr;
    CLUB *buyer = buying_team ? buying_team->get_club() : nullptr;
    PERSON *person = offer ? offer->get_person() : nullptr;
    TEAM_BASE *placed = person ? person->get_league_allocated_team() : nullptr;
    CLUB *receiver = placed && !placed->is_national() ? placed->get_club() : nullptr;
    // A receiver equal to the buyer means the person is already placed there, so the picks have no
    // other club to go to.
    if (!allocations || allocations->get_count() == 0 || !buyer || !receiver || receiver == buyer)
        return;
    // Runs from the last link to the first, because links are removed on the way. Going upwards, a
    // removal could bring an unread link into the place just visited and it would be missed.
    for (int32_t i = buyer->get_link_count() - 1; i >= 0; --i) {
        const RELATIONSHIP *link = buyer->get_link(i);
        if (!link || (link->kind != draft_picks::superdraft_link && link->kind != draft_picks::waiver_draft_link))
            continue;
        COMP *comp = nullptr;
        uint8_t kind = 255;
        int8_t round = 0;
        int8_t pick = 0;
        read_draft_pick_link(*link, comp, kind, round, pick);
        bool listed = false;
        for (int32_t a = 0; a < allocations->get_count() && !listed; ++a) {
            const DRAFT_ALLOCATION_INFO *allocation = allocations->get(a);
            // All four values must match: draft competition, kind, round and pick. The link gives
            // its round as a signed number, so it is cast to the unsigned type the allocation uses
            // before the two are compared.
            listed = allocation && allocation->draft_comp == comp && allocation->draft_kind == kind &&
                     allocation->round == static_cast<uint8_t>(round) && allocation->pick == pick;
        }
        if (!listed)
            continue;
        // Copied because the pointer leads into the buyer's own list. The receiver gets the copy
        // first and the buyer gives up its link only if that worked, so a refused pick stays with
        // the buyer instead of being lost.
        const RELATIONSHIP handed = *link;
        if (receiver->add_link(handed))
            buyer->remove_link(i);
    }
}

// ---- moving people

void TRANSFER_MANAGER::record_past_transfer(PERSON *person, TEAM_BASE *new_team, TEAM_BASE *old_team,
                                            TRANSFER_OFFER *offer)
{
    if (!person)
        return;
    auto *record = new PAST_TRANSFER;
    record->person_index = person->get_index();
    record->to_team = new_team;
    record->from_team = old_team;
    record->date = today();
    // With an offer the entry describes a move; without one it is a release, told apart for
    // players and staff by the person's club job. The job must still be the old one, so the entry
    // has to be written before he leaves.
    if (offer) {
        using namespace past_transfer_kinds;
        const bool exchanges = offer->get_exchange_count() > 0;
        const bool swap = offer->get_kind() == offer_kinds::league_swap;
        record->job = offer->get_job();
        // The first matching test decides, so the order matters. A free move that includes
        // exchanged players is stored as free, and a staff member taken in a draft as a draft. A
        // move marked free but with a fee of 500 falls through to the later tests.
        if (offer->get_is_free_transfer() != 0 && offer->get_fee() == 0)
            record->transfer_type = free_transfer;
        else if (exchanges && swap)
            record->transfer_type = league_swap_part_exchange;
        else if (exchanges)
            record->transfer_type = part_exchange;
        else if (offer->get_kind() == offer_kinds::draft)
            record->transfer_type = draft;
        else if (job_has_staff_role(offer->get_job()))
            record->transfer_type = staff_move;
        else if (swap)
            record->transfer_type = league_swap;
        else
            record->transfer_type = transfer;
        // Exchanged people are entered with 0 so the fee appears once, with the main person. For a
        // league swap the field holds the number of picks instead of money: a swap for two picks
        // stores 2.
        if (offer->get_person() != person)
            record->fee = 0;
        else if (swap)
            record->fee = offer->get_draft_allocation_count();
        else
            record->fee = offer->get_fee_for_news(nullptr);
    } else {
        record->transfer_type = job_is_player(person->get_club_job()) ? past_transfer_kinds::player_release
                                                                      : past_transfer_kinds::staff_release;
    }
    past_transfers.add(record);
}

void TRANSFER_MANAGER::move_person(PERSON *person, TEAM_BASE *new_team, TRANSFER_OFFER *offer)
{
    if (!person || !new_team)
        return;
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    // False for part-exchange players, who travel on the same offer. It keeps the main person's
    // fee from being used for them in the statistics and in default contract terms.
    const bool main_person = offer && offer->get_person() == person;
    const bool swap = offer && offer->get_kind() == offer_kinds::league_swap;
    const int32_t fee = main_person ? offer->get_fee() : 0;
    TEAM_CONTAINER *new_owner = new_team->get_owner();
    CLUB *new_club = new_team->get_club();

    // A league placing comes first, before any club contract. Someone with a league contract but
    // no placing has no old team at all, and the steps about leaving a club's contract are skipped
    // for him.
    TEAM_BASE *old_team = person->get_league_allocated_team();
    if (!old_team && !person->get_league_contract())
        old_team = first_team_left(person);
    CONTRACT *old_contract = old_team ? person->get_contract_with(old_team) : nullptr;
    // Read now because the contract is likely to be gone by the time the morale manager is told.
    // Only status 1 to 3 counts as important; 0 also stands for having no contract with the old
    // team.
    const int8_t status = old_contract ? old_contract->get_squad_status() : 0;
    const bool important = status >= 1 && status <= 3;
    TEAM_CONTAINER *old_owner = old_team ? old_team->get_owner() : nullptr;
    CLUB *old_club = old_team ? old_team->get_club() : nullptr;
    HUMAN_NON_PLAYER *human = PERSON::as_human_non_player(person);
    NEWS *news = get_news();
    if (human && old_team && news)
        news->close_news_about(human, old_team);

    // Both the history entry and the statistics read his present job or spell, so they come before
    // anything below changes squads or contracts.
    record_past_transfer(person, new_team, old_team, offer);
    record_stats_move(person, new_club, fee, !main_person, false);

    // A loan or trial at the buying club becomes the move itself: he stays in the side he
    // played for there. A loan anywhere else ends first.
    TEAM_BASE *joining_team = new_team;
    if (CONTRACT *loan = person->get_latest_loan_or_trial_contract()) {
        TEAM_CONTAINER *loan_owner = loan->get_employer();
        if (loan_owner && loan_owner == new_owner) {
            TEAM_BASE *loan_team = person->get_club_team();
            if (!loan_team || loan_team->get_owner() != loan_owner)
                loan_team = loan_owner->find_team_of_person(person);
            person->remove_contract(loan);
            if (loan_team) {
                loan_owner->remove_person(person, person->get_club_job(), loan_team, false);
                // If he was on loan in one of the buying club's lower sides, that side replaces
                // the team named in the offer. From here on joining_team, not new_team, is where
                // he is added and trained.
                joining_team = loan_team;
            }
            // His current side is set back to his own club's, in the team that still lists him or
            // else the old team. Without this the removal further down would see a side with
            // another owner and could not name the one he leaves.
            if (old_owner) {
                TEAM_BASE *own_side = old_owner->find_team_of_person(person);
                person->set_club_team(own_side ? own_side : old_team);
            }
        } else {
            end_loan(person, loan, false, nullptr);
        }
    }

    // A league swap keeps the league's contract, now placing him at the new team; it is
    // moved before his old club lets him go, which would otherwise end it with the rest.
    if (swap && old_contract && old_contract->get_contract_kind() == contract_kinds::league) {
        // The cast rests on the contract kind tested in the line above. Below, only the lowest bit
        // of league_spare is cleared and the others stay as they were.
        auto *league = static_cast<LEAGUE_CONTRACT *>(old_contract);
        league->set_allocated_team(new_team);
        league->league_spare &= static_cast<uint8_t>(~1u);
    }

    TACTICS_MANAGER *tactics = get_tactics_manager();
    PLAYER *player = PERSON::as_player(person);
    if (old_club && !old_team->is_national()) {
        if (tactics && player)
            tactics->remove_player_from_club_selections(old_club, player, all_sets);
        HUMAN_NON_PLAYER *old_human = active_human_of(old_team);
        TRAINING_MANAGER *training = get_training_manager();
        if (old_human && training && trains_players(person->get_club_job()))
            training->remove_coach(old_human, person);
        // The order is fixed: copy the shares, remove the person, put the shares back. The removal
        // drops the club's records about him, and former clubs would lose their part of
        // instalments and add-ons still to come.
        const std::vector<KEPT_SHARE> kept = shares_owed_on_sale(old_club, person);
        TEAM_BASE *side = person->get_club_team();
        // The side is named only if it belongs to the club he is leaving; otherwise null is
        // passed, so that another club's team is not handed over as one of its own.
        old_club->remove_person(person, person->get_club_job(),
                                side && side->get_owner() == old_club ? side : nullptr, true);
        restore_shares(old_club, person, kept);
    } else if (old_team && old_team->is_national() && old_owner) {
        if (tactics && player)
            tactics->remove_player_from_club_selections(old_owner, player, all_sets);
        old_owner->remove_person(person, person->get_national_job(), old_team, true);
    } else if (CLUB *holding = old_team ? nullptr : club_of(person->get_club_team());
               holding && holding != new_club) {
        // A player in a club's squad without a contract with it (a world may start its
        // players so) leaves that squad too, or he would play for two clubs.
        if (tactics && player)
            tactics->remove_player_from_club_selections(holding, player, all_sets);
        holding->remove_person(person, person->get_club_job(), person->get_club_team(), true);
    }

    // A swap is left out because its league contract now places him at the new team and has to
    // survive. Loan and trial contracts are not ended here either, as they were dealt with above.
    if (!swap && old_team) {
        // The club may already have ended it as he left.
        if (CONTRACT *left = person->get_contract_with(old_team))
            if (left->get_contract_kind() != contract_kinds::loan &&
                left->get_contract_kind() != contract_kinds::trial)
                person->remove_contract(left);
    }

    CONTRACT_OFFER *agreed = swap ? nullptr : person->find_contract_offer(new_team, false);
    const CONTRACT *agreed_contract = agreed ? agreed->get_contract() : nullptr;
    // Without an agreed contract, or with one that names no job, he joins as a player. A league
    // swap looks for no agreed contract, so it takes this default too.
    uint8_t job = agreed_contract ? agreed_contract->get_job() : job_codes::player;
    if (job == 0)
        job = job_codes::player;
    if (new_owner)
        new_owner->add_person(person, job, joining_team, nullptr, joins_club);
    if (ACTUAL_PLAYER *joined = PERSON::as_actual_player(person))
        joined->clear_status_flags();

    if (actual && agreed && agreed_contract) {
        CLUB_FINANCE_BASE *finance = new_club ? new_club->get_finance() : nullptr;
        if (finance && agreed_contract->get_signing_on_fee() > 0)
            finance->pay_signing_on_fees(agreed_contract->get_signing_on_fee());
        // Releasing the contract hands it from the offer to the person. The offers are all removed
        // just below, and a contract still inside one could go with it. The signing-on fee is read
        // before this point for the same reason.
        actual->add_contract(agreed->release_contract());
    } else if (actual && !swap && new_club) {
        // He has agreed no contract with the club, yet he joins it: rather than play for it
        // with no contract at all he is given the club's usual terms for his job.
        auto *contract = new FULL_CONTRACT;
        // The general terms are set first, then employer and job are written over them. The wage
        // comes last because its guideline uses the squad status as it stands in the finished
        // contract.
        contract->setup_terms(person, new_club, 0, fee, job);
        contract->set_employer(new_club);
        contract->set_job(job);
        if (const CLUB_FINANCE_BASE *finance = new_club->get_finance())
            contract->weekly_wage = finance->get_wage_guideline(person, job, contract->get_squad_status());
        actual->add_contract(contract);
    }
    // Offers from other clubs lapse as well once he has joined. The last one is taken each time
    // until none is left, so no index has to be adjusted. In a swap his offers are left alone.
    if (actual && !swap)
        while (actual->get_contract_offer_count() > 0)
            actual->remove_contract_offer(actual->get_contract_offer(actual->get_contract_offer_count() - 1));

    if (new_team->is_national())
        person->set_national_team_date(today());
    else
        person->set_club_team_date(today());

    COMP_MANAGER *competitions = get_comp_manager();
    SQUAD_MANAGER *squads = competitions ? competitions->get_squad_manager() : nullptr;
    if (squads && player && new_club)
        squads->check_cup_tied(player, new_club, old_club);

    // A deal with exchanged players brings no morale reaction for anyone in it, the main person
    // included. A move made without an offer does bring one.
    if (!offer || offer->get_exchange_count() == 0)
        if (MORALE_MANAGER *morale = get_morale_manager())
            morale->react_to_transfer(person, new_owner, old_owner, important);
    if (old_owner)
        if (MEDIA_MANAGER *media = get_media_manager())
            media->transfer_completed(person, new_owner, old_owner);
    // Uses joining_team, so a player whose loan became permanent gets the schedule of the side he
    // really plays in.
    if (player)
        if (TRAINING_MANAGER *training = get_training_manager())
            training->assign_player_training_schedule(player, joining_team);

    if (const TRANSFER_RULES *rules = new_club && offer ? get_rules_for_team(new_team) : nullptr)
        rules->count_discovery_signing(*new_club, *offer);
    update_work_permit(person, new_team);
    refresh_player_stats(person);
}

// Nobody is removed from the home club here: he is added to the borrowing team and keeps his own
// contract beside the loan or trial one. end_loan depends on that contract to find the way back.
void TRANSFER_MANAGER::move_person_on_loan(PERSON *person, TEAM_BASE *new_team, TRANSFER_OFFER *offer)
{
    if (!person || !new_team || !offer)
        return;
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    TEAM_CONTAINER *new_owner = new_team->get_owner();
    CLUB *new_club = new_team->get_club();
    const bool loan = offer->get_kind() == offer_kinds::loan;
    TEAM_BASE *home_team = person->get_contract_first_team();

    // Trials are not counted against the borrowing club's loan signings, and a loan is counted and
    // entered in the personal records only where transfer rules exist for that team.
    if (loan && new_club && !new_team->is_national())
        if (const TRANSFER_RULES *rules = get_rules_for_team(new_team)) {
            rules->count_loan_signing(*new_club, offer);
            if (PERSON_RECORD_MANAGER *records = get_person_record_manager())
                records->process_loan(person, home_team, new_team);
        }

    auto *record = new PAST_TRANSFER;
    record->person_index = person->get_index();
    record->to_team = new_team;
    // A league placing takes precedence over the contract club as the team he came from, as in
    // move_person.
    TEAM_BASE *allocated = person->get_league_allocated_team();
    record->from_team = allocated ? allocated : home_team;
    record->fee = offer->get_fee();
    record->job = offer->get_job();
    record->transfer_type = loan ? past_transfer_kinds::loan : past_transfer_kinds::trial;
    record->date = today();
    past_transfers.add(record);

    record_stats_move(person, new_club, -1, false, true);
    const uint8_t job = offer->get_job() != 0 ? offer->get_job() : job_codes::player;
    if (new_owner)
        new_owner->add_person(person, job, new_team, nullptr, joins_club);
    if (PLAYER *player = PERSON::as_player(person))
        if (TRAINING_MANAGER *training = get_training_manager())
            training->assign_player_training_schedule(player, new_team);

    // Read before the loan contract is added, so that it names the club he is lent by when the
    // offers below are sorted.
    const TEAM_CONTAINER *own_club = person->get_contract_club();
    // The index advances only when an offer is kept, because a removal brings the next one into
    // the same place. With offers from the borrowing club, his own club and a third club, the
    // first is signed and removed at 0, the second kept at 0, the third dropped at 1.
    for (int32_t i = 0; actual && i < actual->get_contract_offer_count();) {
        CONTRACT_OFFER *contract_offer = actual->get_contract_offer(i);
        const CONTRACT *contract = contract_offer ? contract_offer->get_contract() : nullptr;
        const TEAM_CONTAINER *employer = contract ? contract->get_employer() : nullptr;
        if (contract && employer && employer == new_owner) {
            actual->add_contract(contract_offer->release_contract());
            actual->remove_contract_offer(contract_offer);
        } else if (!employer || employer != own_club) {
            actual->remove_contract_offer(contract_offer);
        } else {
            ++i;
        }
    }
    refresh_player_stats(person);
}

void TRANSFER_MANAGER::take_up_first_option(TRANSFER_OFFER *offer)
{
    PERSON *person = offer ? offer->get_person() : nullptr;
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (!actual)
        return;
    const TEAM_CONTAINER *buying_club = club_of(offer->get_buying_team());
    const TEAM_CONTAINER *own_club = person->get_contract_club();
    bool given = false;
    for (int32_t i = 0; i < actual->get_contract_offer_count();) {
        CONTRACT_OFFER *contract_offer = actual->get_contract_offer(i);
        // Stops the loop on an empty entry, which would otherwise neither shrink the list nor move
        // the index on, and the loop would not end.
        if (!contract_offer)
            break;
        const CONTRACT *contract = contract_offer->get_contract();
        const TEAM_CONTAINER *employer = contract ? contract->get_employer() : nullptr;
        if (buying_club && employer == buying_club) {
            // The contract is given only if he holds no full contract with anyone. Otherwise the
            // club's offer is simply dropped, given stays false and no money is settled. A second
            // offer from the same club meets the contract just added and is dropped too.
            if (!holds_contract_of_kind(actual, contract_kinds::full)) {
                actual->add_contract(contract_offer->release_contract());
                given = true;
            }
            actual->remove_contract_offer(contract_offer);
        } else if (employer != own_club) {
            // Offers from other clubs lapse, while one from his own club is kept and the index
            // moves past it.
            actual->remove_contract_offer(contract_offer);
        } else {
            ++i;
        }
    }
    if (given)
        settle_transfer_payments(offer);
}

void TRANSFER_MANAGER::end_loan(PERSON *person, CONTRACT *loan_contract, bool send_news, TEAM_BASE *ended_by)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    // Does nothing unless the contract is still on his list, so ending the same loan a second time
    // has no effect.
    if (!actual || !holds_contract(actual, loan_contract))
        return;
    // Employer, clubs and home team are all read up front, because the contract may be gone once
    // the loan club has let him go.
    TEAM_CONTAINER *loan_owner = loan_contract->get_employer();
    CLUB *loan_club = dynamic_cast<CLUB *>(loan_owner);
    TEAM_BASE *loan_first_team = loan_owner ? loan_owner->get_first_team() : nullptr;
    TEAM_BASE *home_team = person->get_contract_first_team();
    NEWS *news = get_news();
    // The news item is set up while the contract still exists, since it needs its kind.
    // move_person ends loans without news, as the move itself follows at once.
    if (send_news && news) {
        LOAN_CONTRACT_EXPIRES_NEWS item;
        item.setup(person, loan_club, loan_contract->get_contract_kind(), ended_by);
        if (loan_first_team)
            news->send_news_to_team(item, loan_first_team);
        if (home_team)
            news->send_news_to_team(item, home_team);
    }

    // Has to run before he is taken out of the loan side, so the loan spell is closed under the
    // club he returns to.
    record_stats_move(person, club_of(home_team), -1, false, true);
    if (loan_owner) {
        if (TACTICS_MANAGER *tactics = get_tactics_manager())
            if (PLAYER *player = PERSON::as_player(person))
                tactics->remove_player_from_club_selections(loan_owner, player, all_sets);
        TEAM_BASE *side = person->get_club_team();
        loan_owner->remove_person(person, person->get_club_job(),
                                  side && side->get_owner() == loan_owner ? side : nullptr, false);
    }
    // The club may have let the contract go with him.
    if (holds_contract(actual, loan_contract))
        person->remove_contract(loan_contract);
    // He returns to whichever of his own club's teams still lists him, for example its reserves,
    // and to the first team only when none does. Without a home team his current side is not set
    // here.
    if (TEAM_CONTAINER *own = home_team ? home_team->get_owner() : nullptr) {
        TEAM_BASE *own_side = own->find_team_of_person(person);
        person->set_club_team(own_side ? own_side : home_team);
    }
    if (SHORTLIST_MAN *shortlists = get_shortlist_man())
        shortlists->process_loan_ended(person, loan_club);
    refresh_player_stats(person);
}
