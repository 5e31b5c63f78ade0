// An accepted offer on its way to completion: once the persons have agreed and their work
// permits are settled, both clubs confirm, and on the day the move takes effect the
// buyer's money, the squad-composition limits and the transfer rules must still allow it.
#include "managers/transfers/transfer_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture_rules.h"
#include "competitions/squad_selection_rules.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/clubs/transfer_info.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract_offer.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "managers/finance/finance_manager.h"
#include "managers/shortlists/shortlist_entry.h"
#include "managers/shortlists/shortlist_man.h"
#include "news/kinds/transfer_completion_news.h"
#include "news/kinds/transfer_rejection_news.h"
#include "news/news.h"

#include <algorithm>
#include <vector>

namespace {

// The contract offer waits for a work-permit decision.
constexpr uint8_t awaiting_permit = 0x40;
constexpr uint8_t terms_agreed = 2;
// The jobs of a manager: such a move completes without the completed news.
constexpr uint8_t manager_job = 16;
constexpr uint8_t caretaker_manager_job = 18;
constexpr int32_t closed_days = 10;
// The blocking reasons of a deal.
constexpr int16_t cannot_afford = 3;
constexpr int16_t squad_limit = 41;
// A star target's deal is paid for with a loan over this many years.
constexpr int32_t deal_loan_years = 3;
constexpr int32_t any_lender = -1;
constexpr uint8_t star_search = 1;
// The most a squad's size above its required minimum may make up for another shortfall.
constexpr int32_t most_slack = 50;
// A buyer may go a tenth over his funds.
constexpr double affordable_share = 0.9090909090909091;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

bool is_run_by_active_human(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side && side->is_human_managed(false);
}

bool is_run_by_human(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side && side->is_human_managed(true);
}

bool awaits_permit(const PERSON *person, const TEAM_BASE *team)
{
    const CONTRACT_OFFER *contract_offer = person && team ? person->find_contract_offer(team, false) : nullptr;
    return contract_offer && (contract_offer->get_flags() & awaiting_permit);
}

const SHORTLIST_ENTRY *shortlist_entry_of(const CLUB *club, const PERSON *person)
{
    const SHORTLIST_MAN *shortlists = get_shortlist_man();
    return shortlists && club ? shortlists->find_shortlist_entry(club, person) : nullptr;
}

int32_t wage_at(const PLAYER *player, const TEAM_BASE *team)
{
    const CONTRACT *contract = player && team ? player->get_contract_with(team) : nullptr;
    return contract ? contract->weekly_wage : 0;
}

// A player who moves, with the weekly wage he counts at.
struct MOVING_PLAYER
{
    const PLAYER *player;
    int32_t wage;
};

// Whether the club keeps within the limits of its running league once the players have
// left and joined; the first limit broken goes to out_detail.
bool keeps_squad_limits(const CLUB &club, const std::vector<MOVING_PLAYER> &leaving,
                        const std::vector<MOVING_PLAYER> &joining, SQUAD_SELECTION_RULE *out_detail)
{
    const CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO *info = club.get_squad_selection_totals();
    const SQUAD_SELECTION_PLAYER_VALUES *current = info ? info->get_total_values() : nullptr;
    if (!current)
        return true;
    const auto *league = dynamic_cast<const ACTUAL_COMP *>(club.get_main_comp());
    if (!league || !league->is_active(true))
        return true;
    const FIXTURE_RULES *fixture_rules = league->get_fixture_rules(-1);
    const SQUAD_SELECTION_RULES *rules = fixture_rules ? fixture_rules->get_rule_list() : nullptr;
    if (!rules)
        return true;
    const TEAM_BASE *first = club.get_first_team();
    const auto values_of = [&](const std::vector<MOVING_PLAYER> &players) {
        std::vector<SQUAD_SELECTION_PLAYER_VALUES> values(players.size());
        for (size_t i = 0; i < players.size(); ++i)
            values[i].setup(players[i].player, first, rules, players[i].wage);
        return values;
    };
    return squad_limits_hold(*rules, *current, values_of(leaving), values_of(joining), out_detail);
}

} // namespace

bool squad_limits_hold(const SQUAD_SELECTION_RULES &rules, const SQUAD_SELECTION_PLAYER_VALUES &current,
                       const std::vector<SQUAD_SELECTION_PLAYER_VALUES> &leaving,
                       const std::vector<SQUAD_SELECTION_PLAYER_VALUES> &joining, SQUAD_SELECTION_RULE *out_detail)
{
    const int32_t count = rules.get_count();
    SQUAD_SELECTION_PLAYER_VALUES totals;
    totals.copy(current);
    // A squad above its required size may make up for a shortfall elsewhere, up to a point.
    uint8_t size_at = 0;
    int32_t slack = most_slack;
    if (const SQUAD_SELECTION_RULE *size = rules.find_rule(squad_rule_kinds::squad_size, size_at))
        slack = std::min<int32_t>(totals.get_value(size_at) - size->limit, most_slack);

    std::vector<bool> marked(size_t(count), false);
    const auto move = [&](const SQUAD_SELECTION_PLAYER_VALUES &values, bool joins) {
        totals.swap_player(joins ? nullptr : &values, joins ? &values : nullptr);
        for (int32_t i = 0; i < count; ++i)
            if (values.get_value(i) != 0)
                marked[size_t(i)] = true;
    };
    for (const SQUAD_SELECTION_PLAYER_VALUES &values : leaving)
        move(values, false);
    for (const SQUAD_SELECTION_PLAYER_VALUES &values : joining)
        move(values, true);

    for (int32_t i = 0; i < count; ++i) {
        const SQUAD_SELECTION_RULE *rule = rules.get_rule(i);
        if (!rule || !marked[size_t(i)])
            continue;
        const int64_t total = totals.get_value(i);
        bool broken = true;
        if (rule->direction == SQUAD_SELECTION_RULE::at_most)
            broken = total > rule->limit;
        else if (rule->direction == SQUAD_SELECTION_RULE::at_least)
            broken = total + slack < rule->limit;
        if (broken) {
            if (out_detail)
                *out_detail = *rule;
            return false;
        }
    }
    return true;
}

bool TRANSFER_MANAGER::process_agreed_offer(TRANSFER_OFFER *offer)
{
    if (!offer || offer->get_contract_status() != terms_agreed)
        return false;
    PERSON *person = offer->get_person();
    TEAM_BASE *buying = offer->get_buying_team();
    TEAM_BASE *holder = offer->get_holding_club();
    if (awaits_permit(person, buying))
        return false;
    for (int32_t i = 0; i < offer->get_exchange_count(); ++i) {
        const EXCHANGED_PERSON *exchange = offer->get_exchange(i);
        if (exchange && (exchange->contract_status != terms_agreed || awaits_permit(exchange->person, holder)))
            return false;
    }
    const uint8_t kind = offer->get_kind();
    if (kind != offer_kinds::first_option && kind != offer_kinds::draft && kind != offer_kinds::league_swap) {
        // Every permit still needed is applied for at once; the decisions bring the deal
        // back here.
        bool applied = person && buying && apply_for_work_permit(person, buying, offer, 0);
        TEAM_BASE *current = person ? person->get_contract_first_team() : nullptr;
        for (int32_t i = 0; i < offer->get_exchange_count(); ++i) {
            const EXCHANGED_PERSON *exchange = offer->get_exchange(i);
            if (exchange && exchange->person && current &&
                apply_for_work_permit(exchange->person, current, offer, 0))
                applied = true;
        }
        if (applied)
            return false;
    }
    offer->set_state(offer_states::awaiting_confirmation);

    const bool human_party = is_run_by_human(buying) || is_run_by_human(holder);
    const bool confirmation_news = kind != offer_kinds::draft && human_party;
    TRANSFER_OFFER_CONFIRMATION_NEWS news;
    if (confirmation_news)
        news.setup(offer);

    const auto cancel_if_blocked = [this, offer, buying](TEAM_BASE *team) {
        int16_t reason = 0;
        SQUAD_SELECTION_RULE detail;
        if (is_offer_blocked(offer, team, reason, &detail) == 0)
            return false;
        cancel_offer(offer, buying, reason, &detail);
        return true;
    };
    if (!is_run_by_active_human(buying) || kind == offer_kinds::draft) {
        if (cancel_if_blocked(buying))
            return true;
        confirm_offer(offer, buying);
    }
    if (!holder) {
        confirm_offer(offer, nullptr);
    } else if (!is_run_by_active_human(holder) || offer->get_is_free_transfer() || kind == offer_kinds::first_option) {
        if (cancel_if_blocked(holder))
            return true;
        confirm_offer(offer, holder);
    }

    NEWS *news_process = get_news();
    if (confirmation_news && news_process) {
        news.confirming_team = buying;
        news_process->send_news_to_team(news, buying);
        const TEAM_CONTAINER *holding_club = holder ? holder->get_owner() : nullptr;
        if (holder && !offer->get_is_free_transfer() && kind != offer_kinds::first_option &&
            !(holding_club && holding_club->is_league_body())) {
            news.confirming_team = holder;
            news_process->send_news_to_team(news, holder);
        }
    }
    return true;
}

void TRANSFER_MANAGER::confirm_offer(TRANSFER_OFFER *offer, TEAM_BASE *confirming_team)
{
    if (!offer)
        return;
    const uint8_t state = offer->get_state();
    const bool buyer = confirming_team && confirming_team == offer->get_buying_team();
    // A club taking on a man it already employs (its own coach made manager) is both sides
    // of the deal: once it has confirmed as the buyer, its next confirmation is the
    // holder's, or the deal would wait for ever.
    const bool holder = !buyer || confirming_team == offer->get_holding_club();
    if (state == offer_states::awaiting_confirmation)
        offer->set_state(buyer ? offer_states::confirmed_by_buyer : offer_states::confirmed_by_holder);
    else if ((buyer && state == offer_states::confirmed_by_holder) ||
             (holder && state == offer_states::confirmed_by_buyer))
        offer->set_state(offer_states::confirmed);
    if (offer->get_state() != offer_states::confirmed)
        return;
    // A deal agreed in the hours after a deadline, before the day's work has cancelled the
    // offers it stops, goes as they go: the window it was to be done in has shut.
    if (is_past_deadline(*offer)) {
        cancel_at_deadline(offer);
        return;
    }
    if (offer->get_transfer_date_type() != transfer_date_types::immediate) {
        QV_SHORT_DATE date;
        get_offer_completion_date(date, offer);
        if (date.is_after(today())) {
            FUTURE_TRANSFER_NEWS news;
            if (news.setup(offer, date))
                send_offer_news(offer, news);
            auto *entry = new FUTURE_TRANSFER;
            entry->date = date;
            entry->offer_id = offer->get_offer_id();
            if (future_transfers.add(entry) < 0)
                delete entry;
            offer->set_state(offer_states::agreed_for_date);
            future_transfers_unsorted = 1;
            return;
        }
    }
    if (offer->get_job() != manager_job && offer->get_job() != caretaker_manager_job) {
        TRANSFER_COMPLETED_NEWS news;
        if (news.setup(offer))
            send_offer_news(offer, news);
    }
    schedule_offer_in_days(offer, closed_days, 0);
    complete_transfer(offer);
}

uint8_t TRANSFER_MANAGER::is_offer_blocked(TRANSFER_OFFER *offer, TEAM_BASE *team, int16_t &out_reason,
                                           SQUAD_SELECTION_RULE *out_detail)
{
    if (!offer || !team)
        return 0;
    PERSON *person = offer->get_person();
    const bool buyer = team == offer->get_buying_team();
    CLUB *club = team->get_club();
    CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    if (buyer && finance && !offer->get_deal_loan_taken()) {
        // The deal is borrowed for once: the daily run and the confirmations ask again.
        const SHORTLIST_ENTRY *entry = shortlist_entry_of(club, person);
        const bool star = entry && entry->search_mode == star_search;
        const bool computer_option =
            offer->get_kind() == offer_kinds::first_option && !is_run_by_human(club->get_first_team());
        if (star || computer_option) {
            offer->set_deal_loan_taken(1);
            const int32_t amount = offer->get_total_value();
            // The loan pays its principal into the club's account, booked as other
            // income so the books follow the balance, and the same goes to the deal's
            // funds; a record without books holds its funds in its balance.
            FINANCE_MANAGER *finances = get_finance_manager();
            if (finances && finances->setup_loan(club, amount, deal_loan_years, any_lender) &&
                finance->is_full_finance())
                finance->receive_other(amount);
            finance->add_to_transfer_budget(amount);
        }
    }
    // An option already granted on him is kept by the club that holds his contract.
    CLUB *holding_club = person ? dynamic_cast<CLUB *>(person->get_contract_club()) : nullptr;
    if (offer->get_kind() == offer_kinds::first_option && PERSON::as_actual_person(person) && holding_club &&
        holding_club->find_first_option(person, nullptr)) {
        if (out_detail) {
            out_detail->kind = squad_rule_kinds::first_option_taken;
            out_detail->direction = -1;
            out_detail->limit = 0;
        }
        out_reason = squad_limit;
        return 2;
    }
    QV_SHORT_DATE completion;
    get_offer_completion_date(completion, offer);
    if (completion.get_value() != today().get_value())
        return 0;
    if (buyer && is_run_by_human(team) && !can_buyer_afford(offer)) {
        out_reason = cannot_afford;
        return 1;
    }
    if (!check_squad_limits(offer, team, out_detail)) {
        out_reason = squad_limit;
        return 1;
    }
    if (const TRANSFER_RULES *rules = get_rules_for_team(team)) {
        uint8_t refusal = 0;
        SQUAD_SELECTION_RULE restriction;
        const int32_t answer = rules->check_offer(*offer, team, refusal, restriction);
        if (answer != 0) {
            out_reason = static_cast<int16_t>(answer);
            if (out_detail)
                *out_detail = restriction;
            return 1;
        }
    }
    return 0;
}

bool TRANSFER_MANAGER::can_buyer_afford(TRANSFER_OFFER *offer)
{
    if (!offer)
        return true;
    const uint8_t kind = offer->get_kind();
    if (kind == offer_kinds::trial || kind == offer_kinds::loan || kind == offer_kinds::draft ||
        kind == offer_kinds::league_swap)
        return true;
    PERSON *person = offer->get_person();
    if (person && person->is_human())
        return true;
    CLUB *club = offer->get_buying_team() ? offer->get_buying_team()->get_club() : nullptr;
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    if (!finance)
        return true;
    const int64_t value = std::min<int64_t>(offer->get_value_of_offer_to_buying_team(true), offer->get_total_value());
    const SHORTLIST_ENTRY *entry = shortlist_entry_of(club, person);
    if (entry && entry->job != 1)
        return true;
    const int64_t funds = std::max<int64_t>(finance->get_available_funds(), 0);
    return double(funds) >= double(value) * affordable_share;
}

bool TRANSFER_MANAGER::check_squad_limits(TRANSFER_OFFER *offer, TEAM_BASE *team, SQUAD_SELECTION_RULE *out_detail)
{
    if (!offer || !team || offer->get_kind() == offer_kinds::draft)
        return true;
    const CLUB *club = team->get_club();
    if (!club || team->get_kind() != TEAM_BASE::first_team)
        return true;
    const bool buying_club = offer->get_buying_team() && offer->get_buying_team()->get_club() == club;
    std::vector<MOVING_PLAYER> leaving;
    std::vector<MOVING_PLAYER> joining;
    TEAM_BASE *holder = offer->get_holding_club();
    for (int32_t i = 0; i < offer->get_exchange_count(); ++i) {
        const EXCHANGED_PERSON *exchange = offer->get_exchange(i);
        const PLAYER *player = exchange ? PERSON::as_actual_player(exchange->person) : nullptr;
        if (!player)
            continue;
        if (buying_club)
            leaving.push_back({player, wage_at(player, player->get_club_team())});
        else
            joining.push_back({player, offer->get_wage_at(exchange->person)});
    }
    if (const PLAYER *player = PERSON::as_actual_player(offer->get_person())) {
        if (buying_club)
            joining.push_back({player, offer->get_wage_at(offer->get_person())});
        else
            leaving.push_back({player, wage_at(player, holder)});
    }
    return keeps_squad_limits(*club, leaving, joining, out_detail);
}

bool TRANSFER_MANAGER::check_squad_limits_for_move(const TEAM_BASE *team, const PLAYER *leaving,
                                                   const PLAYER *joining, SQUAD_SELECTION_RULE *out_detail) const
{
    const CLUB *club = team ? team->get_club() : nullptr;
    if (!club)
        return true;
    std::vector<MOVING_PLAYER> out;
    std::vector<MOVING_PLAYER> in;
    if (leaving)
        out.push_back({leaving, wage_at(leaving, leaving->get_club_team())});
    if (joining)
        in.push_back({joining, wage_at(joining, joining->get_club_team())});
    return keeps_squad_limits(*club, out, in, out_detail);
}

bool classify_contract_offer(int32_t round, float ratio, int32_t margin, int32_t &out_code)
{
    out_code = 0;
    // The bands of the margin between what the person thinks the contract worth and what
    // it is offered as: the larger the margin, the less of it he lets go.
    const int32_t band = margin > 40000 ? 0 : margin > 15000 ? 1 : margin > 4000 ? 2 : 3;
    const double r = ratio;
    struct ANSWER
    {
        int32_t code;
        bool answer;
    };
    ANSWER result{10, false};
    if (round == 1) {
        static const double first[4][5] = {
            {0.7, 0.5, 0.3, 0.15, 0.05},
            {0.9, 0.7, 0.5, 0.25, 0.1},
            {1.1, 0.9, 0.7, 0.35, 0.15},
            {1.5, 1.2, 1.0, 0.5, 0.2},
        };
        const double *t = first[band];
        if (r > t[0])
            result = {2, false};
        else if (r > t[1])
            result = {1, false};
        else if (r >= t[2])
            result = {0, false};
        else if (r > t[3])
            result = {5, true};
        else if (r >= t[4])
            result = {0, true};
        else
            result = {6, true};
    } else if (round == 2) {
        static const double second[4][2] = {{0.2, 0.1}, {0.3, 0.15}, {0.4, 0.2}, {0.5, 0.25}};
        const double *t = second[band];
        if (r >= t[0])
            result = {3, false};
        else if (r >= t[1])
            result = {8, true};
        else
            result = {7, true};
    } else if (round == 3) {
        static const double third[4] = {0.1, 0.1, 0.2, 0.3};
        result = r >= third[band] ? ANSWER{4, false} : ANSWER{9, true};
    }
    out_code = result.code;
    return result.answer;
}
