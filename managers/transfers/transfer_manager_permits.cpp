// Work permits and the match day: the permit holders' counts and the appearance clauses
// after every played match, the applications for permits and their decisions, and the
// permit a player keeps as he moves.

#include "managers/transfers/transfer_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/national_teams.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_person.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/person.h"
#include "match/match_stats.h"
#include "news/kinds/transfer_clause_news.h"
#include "news/kinds/transfer_hold_up_news.h"
#include "news/kinds/transfer_question_news.h"
#include "news/news.h"

#include <algorithm>
#include <vector>

namespace {

// The permit bits of a contract offer.
namespace permit_bits {
constexpr uint8_t not_needed = 1;
// This bit outlasts the tests. decide_work_permit clears the other bits one by one, and with this
// one left the byte is 2, not 0, so apply_for_work_permit does not take the offer for an unchecked
// one and hand it all its tests again.
constexpr uint8_t needed = 2;
constexpr uint8_t granted = 4;
constexpr uint8_t first_test = 8;
constexpr uint8_t second_test = 16;
constexpr uint8_t appeal = 32;
// Set while a decision is awaited. It keeps a second application from being filed for the same
// contract offer, and decide_work_permit uses it to find the offer whose day has come.
constexpr uint8_t pending = 64;
} // namespace permit_bits

// The rules' permit tests the bits stand for.
constexpr uint8_t first_test_rule = 0;
constexpr uint8_t appeal_rule = 1;
// The rule numbers do not follow the order of use: the tests run 0, then 3, and the appeal, rule
// 1, comes last. Do not compare them to see which stage is later.
constexpr uint8_t second_test_rule = 3;

constexpr int32_t lineup_places = MATCH_TEAM_STATS::player_count;
constexpr uint16_t count_ceiling = UINT16_MAX;
constexpr uint8_t clause_ceiling = UINT8_MAX;

// Only league matches of a club's senior side count towards a permit.
bool counts_for_permits(const ACTUAL_COMP *comp, const TEAM *team)
{
    return comp && team && team->get_kind() == NATIONAL_TEAMS::senior_kind &&
           (comp->get_type_code() == comp_types::top_league || comp->get_type_code() == comp_types::lower_league);
}

ACTUAL_PLAYER *lineup_player(const DATABASE_TABLE &persons, int32_t index)
{
    // An index outside the table gives null, and so does a record that is no player; the caller
    // then passes over that place in the lineup.
    if (index < 0 || index >= persons.get_count())
        return nullptr;
    return PERSON::as_actual_player(dynamic_cast<PERSON *>(persons.get_record(index)));
}

CLUB *employer_club(const PERSON *person)
{
    const CONTRACT *contract = person ? person->get_main_contract() : nullptr;
    // The employer may be a container other than a club. The cast then gives null and the player's
    // appearance clauses are left alone.
    return contract ? dynamic_cast<CLUB *>(contract->get_employer()) : nullptr;
}

// The count moves on without wrapping: a clause that waits for 255 or more games or goals
// still completes.
void add_to_count(uint8_t &count, int32_t added)
{
    // The sum is made in int32_t before it is cut to the ceiling: 250 and 10 make 260 and are
    // stored as 255, where a byte alone would have come round to 4.
    count = static_cast<uint8_t>(std::min<int32_t>(int32_t(count) + added, clause_ceiling));
}

} // namespace

// ---- the match day

void TRANSFER_MANAGER::process_match(const MATCH_STATS &stats)
{
    const bool full_international = stats.result.is_full_international();
    for (int32_t side = 0; side < 2; ++side)
        count_side_permits(stats, side, full_international);
}

// Works in two passes. The first goes through the lineup, moves the appearance clauses on and
// counts a match played for each permit holder, noting his permit. The second goes through the
// club's squads and counts a match missed for available holders whose permit was not noted.
void TRANSFER_MANAGER::count_side_permits(const MATCH_STATS &stats, int32_t side, bool full_international)
{
    DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons)
        return;
    auto *team = dynamic_cast<TEAM *>(side == 0 ? stats.result.home_team : stats.result.away_team);
    // This is false for a null team as well, so the later code may use the team freely once it has
    // seen that the match counts.
    const bool counts = counts_for_permits(stats.result.competition, team);
    std::vector<const WORK_PERMIT *> played;

    const MATCH_TEAM_STATS &lineup = stats.sides[side];
    for (int32_t place = 0; place < lineup_places; ++place) {
        const MATCH_PLAYER_STATS &entry = lineup.players[place];
        if (!entry.took_part(place))
            continue;
        ACTUAL_PLAYER *player = lineup_player(*persons, entry.person);
        if (!player)
            continue;
        if (CLUB *employer = employer_club(player)) {
            // Last to first, so that a completed clause leaves the ones still to walk in
            // their places.
            for (int32_t i = employer->get_transfer_info_count() - 1; i >= 0; --i) {
                // A payment may have taken records off the list.
                i = std::min<int32_t>(i, employer->get_transfer_info_count() - 1);
                // If the payments emptied the list, the line above makes the index -1, which must
                // not reach get_transfer_info.
                if (i < 0)
                    break;
                auto *clause = dynamic_cast<APPEARANCE_MONEY_INFO *>(employer->get_transfer_info(i));
                if (!clause || !clause->is_appearance_money_for(player->get_index()))
                    continue;
                // True means the clause is complete. It is taken off the list only here, after
                // advance_appearance_clause has finished reading its amount and target for the
                // news.
                if (advance_appearance_clause(player, *clause, full_international, *employer, entry.goals))
                    employer->remove_transfer_info(clause);
            }
        }
        // The clauses have been dealt with by now, whatever the competition; only the permit
        // counts depend on the kind of match.
        if (!counts)
            continue;
        const int32_t at = find_work_permit(player);
        if (at < 0)
            continue;
        WORK_PERMIT *permit = work_permits.get(at);
        if (permit->matches_played < count_ceiling)
            ++permit->matches_played;
        played.push_back(permit);
    }
    // The order of the two tests matters: the team may be null when the match does not count.
    if (!counts || !team->get_club())
        return;

    // Every permit holder of the club who could have played and did not has missed it.
    const CLUB *club = team->get_club();
    // All the club's teams are walked, not just the one that played, so a permit holder listed in
    // another of its sides can miss the match too.
    for (int32_t t = 0; t < club->get_team_count(); ++t) {
        auto *club_team = dynamic_cast<TEAM *>(club->get_team(t));
        if (!club_team)
            continue;
        auto &players = club_team->get_players();
        for (int32_t p = 0; p < players.get_count(); ++p) {
            ACTUAL_PLAYER *player = PERSON::as_actual_player(players.get(p).get());
            const int32_t at = find_work_permit(player);
            if (at < 0)
                continue;
            WORK_PERMIT *permit = work_permits.get(at);
            // Permits are compared by address, so a man who played is recognised in whichever
            // squad list he turns up.
            if (std::find(played.begin(), played.end(), permit) != played.end())
                continue;
            uint8_t reason = 0;
            if (player->get_availability(club_team, stats.result.date, &stats.result, reason, nullptr) &&
                permit->matches_missed < count_ceiling)
                ++permit->matches_missed;
        }
    }
}

// Moves one clause on by one match and returns true once it is complete, which tells the caller to
// remove it. False keeps it on the employer's list, whether it moved or not.
bool TRANSFER_MANAGER::advance_appearance_clause(PERSON *player, APPEARANCE_MONEY_INFO &clause,
                                                 bool full_international, CLUB &employer, uint8_t goals)
{
    CLUB *payee = clause.payee_club.get();
    const auto complete = [&](uint8_t payment) {
        // A payment of 0 means that nothing is due now and only the news goes out. The clause paid
        // per game uses this, as its last game has already been paid for.
        if (payment != 0)
            pay_transfer_money(clause.clause_amount, &employer, payee, player, payment, nullptr, true, false);
        TRANSFER_APPEARANCE_CLAUSE_NEWS item;
        item.player = player;
        item.paying_club = &employer;
        item.receiving_club = payee;
        item.amount = clause.clause_amount;
        item.target = clause.target_count;
        item.clause_kind = clause.clause_kind;
        if (NEWS *news = get_news()) {
            news->send_news_to_club(item, &employer);
            if (payee && payee != &employer)
                news->send_news_to_club(item, payee);
        }
        return true;
    };
    // The count stops at its ceiling, and a target of 0 (a count too large for its byte)
    // is met at the first match that counts, so every clause can complete.
    const auto reached = [&clause]() { return clause.count_so_far >= clause.target_count; };

    // Full internationals move only the international clause, and club matches never do. This
    // comes before the loan test, so a player out on loan still earns his international
    // appearances.
    if (full_international) {
        if (clause.clause_kind != APPEARANCE_MONEY_INFO::after_international_games)
            return false;
        add_to_count(clause.count_so_far, 1);
        return reached() && complete(transfer_payments::international_games);
    }
    // Club matches played on loan do not bring the clause any nearer to completion.
    const ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
    if (actual && actual->is_on_loan())
        return false;
    switch (clause.clause_kind) {
    case APPEARANCE_MONEY_INFO::after_league_games:
        add_to_count(clause.count_so_far, 1);
        return reached() && complete(transfer_payments::league_games);
    case APPEARANCE_MONEY_INFO::per_league_game:
        add_to_count(clause.count_so_far, 1);
        // Each game is paid as it is played, and the flag from reached() marks the last payment.
        // With a target of 3 there are three payments, the third with true, and then the clause
        // completes.
        pay_transfer_money(clause.clause_amount, &employer, payee, player, transfer_payments::per_game, nullptr,
                           reached(), false);
        return reached() && complete(0);
    case APPEARANCE_MONEY_INFO::after_league_goals:
        // Leaving here keeps a goalless match from completing a clause, even one whose target is
        // 0.
        if (goals == 0)
            return false;
        // Goals may carry the count past the target, which is why reached() tests for at least: 4
        // goals so far and 3 today make 7, and a target of 5 is met with a single payment.
        add_to_count(clause.count_so_far, goals);
        return reached() && complete(transfer_payments::league_goals);
    default:
        return false;
    }
}

// ---- applications and decisions

void TRANSFER_MANAGER::check_work_permit_need(const PERSON *person, CONTRACT_OFFER &contract_offer) const
{
    const CONTRACT *contract = contract_offer.get_contract();
    const TEAM_CONTAINER *employer = contract ? contract->get_employer() : nullptr;
    // The rules are looked up through the employer's first team. An employer without teams, or
    // none at all, falls back on the default rules.
    const TEAM_BASE *first_team = employer && employer->get_team_count() > 0 ? employer->get_team(0) : nullptr;
    const TRANSFER_RULES *rules = first_team ? get_rules_for_team(first_team) : default_rules;
    // Having no rules at all counts as needing no permit.
    if (!rules || !rules->needs_work_permit(person)) {
        contract_offer.set_flags(permit_bits::not_needed);
        return;
    }
    uint8_t flags = 0;
    if (rules->find_work_permit_rule(first_test_rule))
        flags |= permit_bits::first_test;
    if (rules->find_work_permit_rule(second_test_rule))
        flags |= permit_bits::second_test;
    if (rules->find_work_permit_rule(appeal_rule))
        flags |= permit_bits::appeal | permit_bits::needed;
    else if (flags & (permit_bits::first_test | permit_bits::second_test))
        flags |= permit_bits::needed;
    // With all three rules present the flags are 8 + 16 + 32 + 2 = 58; with the appeal rule alone
    // they are 34. If the rules have none of the three, the flags stay 0 and the next application
    // checks the need again.
    contract_offer.set_flags(flags);
}

// Puts a decision date in the diary for the person's contract offer from the team. False means
// there is no such offer with a contract, or that its permit is not needed or already granted.
// True does not prove that a new application was filed, since one already pending gives true as
// well.
bool TRANSFER_MANAGER::apply_for_work_permit(PERSON *person, TEAM_BASE *team, TRANSFER_OFFER *offer, uint8_t test)
{
    CONTRACT_OFFER *contract_offer = person && team ? person->find_contract_offer(team, false) : nullptr;
    if (!contract_offer || !contract_offer->get_contract())
        return false;
    if (contract_offer->get_flags() == 0)
        check_work_permit_need(person, *contract_offer);
    // Read only now, because the check above may just have filled the flags in.
    uint8_t flags = contract_offer->get_flags();
    if (flags & (permit_bits::not_needed | permit_bits::granted))
        return false;
    const DATABASE *database = get_database();
    if (!(flags & permit_bits::pending) && (test != first_test_rule || (flags & permit_bits::second_test)) &&
        database) {
        WORK_PERMIT_APPLICATION application;
        application.decision_date = database->get_current_date();
        get_work_permit_decision_date(team, application, test);
        flags |= permit_bits::pending;
        if (offer)
            offer->set_state(offer_states::awaiting_work_permit);
        QV_DATE date = application.decision_date;
        // A loan or trial cannot wait for an appeal: it is decided tomorrow, once.
        if (offer && (offer->get_kind() == offer_kinds::loan || offer->get_kind() == offer_kinds::trial)) {
            date.assign_short_date(database->get_current_date().add_days(1));
            flags &= static_cast<uint8_t>(~permit_bits::appeal);
        }
        // Stored with the pending bit set and, for a loan or trial, the appeal bit gone: 58
        // becomes 122 for an ordinary transfer and 90 for a loan.
        contract_offer->set_flags(flags);
        auto *decision = new WORK_PERMIT_DECISION_DATE;
        decision->time_code = static_cast<int16_t>(date.get_time_code());
        decision->day = static_cast<int16_t>(date.get_day_of_year());
        decision->year = date.get_year();
        decision->person = person;
        decision->team = contract_offer->get_contract()->get_employer();
        if (work_permit_decisions.add(decision) < 0)
            delete decision;
        // Only a wait of more than a day is news. A loan or trial is dated one day ahead, so it
        // never gets here, and the first test is left out too.
        if (date.get_days_since(database->get_current_date()) > 1 && test != first_test_rule && offer) {
            AWAITING_WORK_PERMIT_NEWS news;
            news.setup(person, dynamic_cast<CLUB *>(decision->team), date);
            send_offer_news(offer, news);
        }
    }
    return true;
}

// Finds the pending contract offer with this club, uses up its next test and acts on the result. A
// failed first test leads to the second, and a later failure to an appeal or to the person
// declining. Each further application sets the pending bit again and brings the offer back here on
// another day.
void TRANSFER_MANAGER::decide_work_permit(WORK_PERMIT_DECISION_DATE *decision)
{
    ACTUAL_PERSON *person = decision ? PERSON::as_actual_person(decision->person) : nullptr;
    TEAM_CONTAINER *club = decision ? decision->team : nullptr;
    if (!person || !club)
        return;
    CONTRACT_OFFER *contract_offer = nullptr;
    TRANSFER_OFFER *offer = nullptr;
    uint8_t test = appeal_rule;
    uint8_t stage = permit_bits::appeal;
    for (int32_t i = 0; i < person->get_contract_offer_count() && !contract_offer; ++i) {
        CONTRACT_OFFER *candidate = person->get_contract_offer(i);
        const CONTRACT *contract = candidate ? candidate->get_contract() : nullptr;
        if (!contract || !(candidate->get_flags() & permit_bits::pending) || contract->get_employer() != club)
            continue;
        uint8_t flags = candidate->get_flags() & static_cast<uint8_t>(~permit_bits::pending);
        // The earliest test still in the flags is the one being decided: first, then second, then
        // the appeal.
        if (flags & permit_bits::first_test) {
            test = first_test_rule;
            stage = permit_bits::first_test;
        } else if (flags & permit_bits::second_test) {
            test = second_test_rule;
            stage = permit_bits::second_test;
        } else {
            test = appeal_rule;
            stage = permit_bits::appeal;
        }
        // The test is struck off before it is judged, so a failed one cannot come up again when
        // the offer returns.
        flags &= static_cast<uint8_t>(~stage);
        candidate->set_flags(flags);
        offer = get_transfer_offer(candidate->get_transfer_offer_number());
        // An offer closed in the meantime is passed over, its pending bit already cleared, and the
        // search goes on. A contract offer with no transfer offer is still decided, but without
        // news or further processing.
        if (offer && offer->is_closed()) {
            offer = nullptr;
            continue;
        }
        contract_offer = candidate;
    }
    if (!contract_offer)
        return;

    TEAM_BASE *first_team = club->get_team_count() > 0 ? club->get_team(0) : nullptr;
    const TRANSFER_RULES *rules = first_team ? get_rules_for_team(first_team) : default_rules;
    // Without rules the permit is refused.
    const bool granted = rules && rules->check_work_permit(person, contract_offer, test);
    if (granted)
        contract_offer->set_flags(contract_offer->get_flags() | permit_bits::granted);
    // Failing the first test is not announced; the second is applied for at once. The pending bit
    // was cleared above, otherwise that application would not be filed.
    if (!granted && test == first_test_rule) {
        apply_for_work_permit(person, first_team, offer, second_test_rule);
        return;
    }
    if (offer) {
        WORK_PERMIT_DECISION_NEWS news;
        // The stage is passed separately because its bit is no longer in the flags.
        news.setup(person, first_team, contract_offer->get_flags(), stage, false);
        send_offer_news(offer, news);
    }
    if (granted) {
        if (offer)
            process_agreed_offer(offer);
        return;
    }
    // The appeal's own bit is gone once it has been decided, so there is no second one. From 122,
    // a failed first test leaves 50, a failed second 34, and a failed appeal 2, where this is
    // false.
    const bool may_appeal = (contract_offer->get_flags() & permit_bits::appeal) != 0;
    if (may_appeal && !club->is_human_managed(false)) {
        apply_for_work_permit(person, first_team, offer, appeal_rule);
        return;
    }
    if (!offer)
        return;
    // A human may still appeal from the news; otherwise the person cannot join.
    if (!may_appeal)
        person_declines(person, offer);
    process_agreed_offer(offer);
}

void TRANSFER_MANAGER::accept_work_permit_refusal(PERSON *person, TEAM_BASE *team, TRANSFER_OFFER *offer,
                                                  CONTRACT_OFFER *contract_offer)
{
    if (!person || !offer)
        return;
    // The same two steps, in the same order, as when decide_work_permit refuses and no appeal is
    // left.
    person_declines(person, offer);
    process_agreed_offer(offer);
}

// ---- blocs

namespace {

// The bloc kind the permit rules test.
constexpr int32_t permit_bloc_kind = 3;
constexpr int32_t no_bloc = -1;

// The kind of the bloc the nation belongs to. The world's nations are given no bloc
// record, so every nation lies outside any bloc.
int32_t bloc_kind_of(const NATION *nation)
{
    (void)nation;
    return no_bloc;
}

} // namespace

// A person is foreign when the nation's bloc is of kind 3 and each nationality he has lies in a
// bloc of another kind. Kinds 1 and 2 would make him foreign; 1 and 3, or 1 and no bloc, would
// not. As bloc_kind_of answers -1 for every nation, the first test already ends the call with
// false.
bool TRANSFER_MANAGER::is_foreign_to_bloc(const PERSON *person, const NATION *nation) const
{
    if (!person || bloc_kind_of(nation) != permit_bloc_kind)
        return false;
    const NATION *first = person->get_nationality();
    const int32_t first_kind = bloc_kind_of(first);
    if (first_kind == no_bloc || first_kind == permit_bloc_kind)
        return false;
    const NATION *second = person->get_second_nationality();
    if (!second)
        return true;
    const int32_t second_kind = bloc_kind_of(second);
    return second_kind != no_bloc && second_kind != permit_bloc_kind;
}

// ---- the permit record

void TRANSFER_MANAGER::update_work_permit(PERSON *person, TEAM_BASE *new_team)
{
    // Brings the permit record into line with a move. A null new team is allowed: the default
    // rules then apply and the permit's nation is null.
    if (!person)
        return;
    const TRANSFER_RULES *rules = new_team ? get_rules_for_team(new_team) : default_rules;
    if (!rules || !rules->needs_work_permit(person)) {
        // A permit the new rules do not ask for is given up, so a later move to a team that does
        // ask starts a fresh record.
        if (person->get_flags() & person_flags::holds_work_permit)
            remove_work_permit(person);
        return;
    }
    const DATABASE *database = get_database();
    const uint16_t this_year = database ? database->get_current_date().get_year() : 0;
    NATION *nation = new_team ? new_team->get_nation() : nullptr;
    const int32_t at = find_work_permit(person);
    if (at >= 0) {
        WORK_PERMIT *permit = work_permits.get(at);
        // A move within one nation, or between grouped nations, keeps the permit's nation and
        // year; any other move starts it anew from this year.
        if (nation != permit->nation && !WORK_PERMIT::are_grouped_nations(nation, permit->nation)) {
            permit->nation = nation;
            permit->year = this_year;
        }
        // The match counts restart with every move, even when the nation and year are kept.
        permit->matches_played = 0;
        permit->matches_missed = 0;
        return;
    }
    auto *permit = new WORK_PERMIT;
    permit->person_index = person->get_index();
    permit->year = this_year;
    permit->nation = nation;
    add_work_permit(permit, person);
}

// Both nations must be in the list, so 765 with 801 gives true and 765 with 766 gives false. A
// null nation is never in the group, while a listed nation paired with itself gives true.
bool TRANSFER_MANAGER::are_both_in_compensation_group(const NATION *a, const NATION *b)
{
    static constexpr int32_t group[] = {765, 785, 789, 793, 801};
    const auto in_group = [](const NATION *nation) {
        return nation && std::find(std::begin(group), std::end(group), nation->get_unique_id()) != std::end(group);
    };
    return in_group(a) && in_group(b);
}
