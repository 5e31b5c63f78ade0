// A club's transfer obligations and season counters, and its draft picks.
#include "competitions/squad_selection_rules.h"
#include "database/clubs/club_draft_pick.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/persons/person.h"

// On false the info still belongs to the caller, which is why find_transfer_info and
// set_squad_selection_totals delete it themselves.
bool CLUB::add_transfer_info(TRANSFER_INFO *info)
{
    return info && transfer_infos.add(info) >= 0;
}

// Matches by address, not by content, and removes at most one entry.
void CLUB::remove_transfer_info(const TRANSFER_INFO *info)
{
    for (int32_t i = transfer_infos.get_count() - 1; i >= 0; --i)
        if (transfer_infos.get(i) == info) {
            transfer_infos.remove(i, true, true);
            return;
        }
}

// Returns the first entry of the kind. With create set, a missing one is made and added; if the
// list refuses it, it is deleted here and null comes back, so a non-null result is always in the
// club's list.
TRANSFER_INFO *CLUB::find_transfer_info(uint8_t kind, bool create)
{
    for (int32_t i = 0; i < transfer_infos.get_count(); ++i)
        if (TRANSFER_INFO *info = transfer_infos.get(i); info && info->get_kind() == kind)
            return info;
    if (!create)
        return nullptr;
    TRANSFER_INFO *info = TRANSFER_INFO::create(kind);
    if (info && !add_transfer_info(info)) {
        delete info;
        return nullptr;
    }
    return info;
}

void CLUB::remove_transfer_infos_for(const PERSON *player)
{
    if (!player)
        return;
    // Runs backwards so that a removal shifts only entries already looked at.
    for (int32_t i = transfer_infos.get_count() - 1; i >= 0; --i) {
        const TRANSFER_INFO *info = transfer_infos.get(i);
        // Depends on the numeric order of the kinds: those below first_option are passed over
        // before get_person is asked.
        if (info && info->get_kind() >= transfer_info_kinds::first_option && info->get_person() == player)
            transfer_infos.remove(i, true, true);
    }
}

// Also clears expired options, whichever player they concern, so a lookup can shorten the list.
// That is why the loop runs on after a match, while found keeps the first one. A null team accepts
// an option for any club.
PLAYER_FIRST_OPTION_INFO *CLUB::find_first_option(const PERSON *player, const TEAM_BASE *team)
{
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    PLAYER_FIRST_OPTION_INFO *found = nullptr;
    for (int32_t i = 0; i < transfer_infos.get_count();) {
        auto *option = dynamic_cast<PLAYER_FIRST_OPTION_INFO *>(transfer_infos.get(i));
        if (option && option->has_expired(today)) {
            transfer_infos.remove(i, true, true);
            // The next entry has moved into place i, so i stays.
            continue;
        }
        if (!found && option && option->get_person() == player &&
            (!team || option->option_club.get() == team->get_club()))
            found = option;
        ++i;
    }
    return found;
}

uint8_t CLUB::get_season_count(uint8_t kind) const
{
    for (int32_t i = 0; i < transfer_infos.get_count(); ++i)
        if (const auto *counter = dynamic_cast<const SEASON_COUNT_INFO *>(transfer_infos.get(i));
            counter && counter->get_kind() == kind)
            return counter->season_count;
    return 0;
}

uint8_t CLUB::raise_season_count(uint8_t kind)
{
    // Checked before the lookup, which would otherwise create an entry of whatever kind was asked
    // for.
    if (kind != transfer_info_kinds::loans_in_season && kind != transfer_info_kinds::discovery_players_in_season)
        return 0;
    auto *counter = dynamic_cast<SEASON_COUNT_INFO *>(find_transfer_info(kind, true));
    return counter ? counter->raise() : 0;
}

void CLUB::reset_season_transfer_infos()
{
    for (int32_t i = transfer_infos.get_count() - 1; i >= 0; --i) {
        const TRANSFER_INFO *info = transfer_infos.get(i);
        // Entries are removed, not zeroed: get_season_count reads a missing counter as 0, and
        // raise_season_count makes a new one.
        if (info && info->resets_each_season())
            transfer_infos.remove(i, true, true);
    }
}

// Settles only the first sale clause found for the player and returns what it owes; payee stays
// null when that is nothing.
int32_t CLUB::receive_payment_for(const PERSON *player, int32_t payment, uint8_t payments, CLUB *&payee)
{
    payee = nullptr;
    for (int32_t i = 0; i < transfer_infos.get_count(); ++i) {
        auto *share = dynamic_cast<NEXT_SALE_PERCENTAGE_INFO *>(transfer_infos.get(i));
        if (!share || !player || share->get_person() != player)
            continue;
        const int32_t owed = share->receive_payment(this, payment, payments);
        if (owed != 0)
            payee = share->former_club.get();
        // Done after the payee is read, since the clause may no longer exist once removed.
        if (share->is_settled())
            transfer_infos.remove(i, true, true);
        return owed;
    }
    return 0;
}

// Unlike receive_payment_for, this adds up every clause for the player: amounts of 5000 and 2000
// give 7000 and two entries in dues. A clause that is paid out is removed once its due is noted.
int32_t CLUB::count_appearance_money(const PERSON *player, bool league_game, bool international_game,
                                     int32_t league_goals, ARRAY<APPEARANCE_MONEY_DUE, int16_t> *dues)
{
    if (!player)
        return 0;
    int64_t total = 0;
    for (int32_t i = 0; i < transfer_infos.get_count();) {
        auto *clause = dynamic_cast<APPEARANCE_MONEY_INFO *>(transfer_infos.get(i));
        if (!clause || clause->get_person() != player) {
            ++i;
            continue;
        }
        const int32_t amount = clause->count_match(league_game, international_game, league_goals);
        if (amount != 0) {
            total += amount;
            if (dues)
                dues->add(APPEARANCE_MONEY_DUE{clause->payee_club.get(), amount});
        }
        if (clause->is_paid_out())
            transfer_infos.remove(i, true, true);
        else
            ++i;
    }
    // The sum is kept in 64 bits and held to the int32_t range only here.
    return static_cast<int32_t>(total > INT32_MAX ? INT32_MAX : total < INT32_MIN ? INT32_MIN : total);
}

CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO *CLUB::get_squad_selection_totals() const
{
    for (int32_t i = 0; i < transfer_infos.get_count(); ++i)
        if (auto *totals = dynamic_cast<CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO *>(transfer_infos.get(i)))
            return totals;
    return nullptr;
}

void CLUB::set_squad_selection_totals(SQUAD_SELECTION_PLAYER_VALUES *values, const QV_DATE &date)
{
    // A club keeps one set of totals.
    while (CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO *old = get_squad_selection_totals())
        remove_transfer_info(old);
    auto *totals = new CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO;
    totals->set_total_values(values);
    totals->values_date = date;
    // The old totals are gone by now, so if the add fails the club holds none and
    // check_squad_selection returns true.
    if (!add_transfer_info(totals))
        delete totals;
}

bool CLUB::add_draft_pick(uint8_t draft_kind, int8_t round, int8_t pick)
{
    RELATIONSHIP link;
    make_draft_pick_link(link, draft_kind, get_team(0), round, pick);
    return add_link(link);
}

// Updates the pick where it now lies. One of other_clubs may hold it, so the search starts with
// this club (c = -1) and goes on through them; only when none has it is a new pick added to this
// club.
void CLUB::set_draft_pick(const COMP *league, uint8_t draft_kind, int8_t round, int8_t pick,
                          const ARRAY<CLUB *, int16_t> *other_clubs)
{
    const int32_t others = other_clubs ? other_clubs->get_count() : 0;
    for (int32_t c = -1; c < others; ++c) {
        CLUB *holder = c < 0 ? this : other_clubs->get(c);
        if (!holder)
            continue;
        uint8_t position = 255;
        for (int32_t n = 0; RELATIONSHIP *link = holder->get_draft_pick(n, position); ++n) {
            COMP *comp = nullptr;
            uint8_t kind = 255;
            int8_t link_round = 0;
            int8_t link_pick = 0;
            read_draft_pick_link(*link, comp, kind, link_round, link_pick);
            const TEAM_BASE *team = dynamic_cast<const TEAM_BASE *>(link->target);
            // The link's target team tells whose pick it is, so one held by another club is still
            // found as this club's. Rewriting the link in place leaves it with its holder.
            if (comp == league && kind == draft_kind && link_round == round && team && team->get_owner() == this) {
                make_draft_pick_link(*link, draft_kind, get_team(0), round, pick);
                return;
            }
        }
    }
    add_draft_pick(draft_kind, round, pick);
}
