// Buyers for players: the clubs whose slots could take a player who has become
// available, the slot that could take a player his club offers round, and the sale of a
// club's top player when it runs out of money.

#include "managers/shortlists/shortlist_man.h"

#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/playing_data.h"
#include "database/persons/position_mask.h"
#include "foundation/array.h"
#include "foundation/exact_cast.h"
#include "foundation/qv_date.h"
#include "managers/human_non_players.h"
#include "managers/human_shortlist.h"
#include "managers/market_counters.h"
#include "managers/shortlists/shortlist_checks.h"
#include "managers/transfers/transfer_manager.h"
#include "managers/transfers/transfer_offer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace shortlist_checks;

namespace {

// A route whose move is this far away or more is not open to a newly available player.
constexpr int32_t longest_wait = 90;
// The most a star may cost.
constexpr int64_t star_fee_limit = 100000000;
// The fit a buyer of a club's top player must reach before any buyer is found.
constexpr int32_t lowest_buyer_fit = -2000;

// How much his sale would weigh with his club. No person keeps a sale weight, so every
// player weighs alike.
double sale_weight(const PERSON *)
{
    return 1.0;
}

// How readily a club parts with a player of the squad status.
double sale_factor(uint8_t squad_status)
{
    switch (squad_status) {
    case 1:
        return 0.5;
    case 3:
        return 1.25;
    case 4:
        return 2.5;
    case 5:
        return 1.3;
    case 6:
        return 2.0;
    case 7:
        return 5.0;
    default:
        return 1.0;
    }
}

bool holds_or_wants(const CLUB_SHORTLIST &shortlist, int32_t person)
{
    for (const SHORTLIST_ENTRY &entry : shortlist.entries)
        if (entry.holder == person || entry.target == person)
            return true;
    return false;
}

// His fit for a club at each squad status and for a transfer or a loan, each worked out
// once: the slots of one club ask it again and again.
class FIT_CACHE
{
public:
    FIT_CACHE(const PLAYER &player, CLUB &club) : player(player), club(club) {}
    int32_t get(bool for_transfer, uint8_t status)
    {
        const size_t key = (for_transfer ? 0 : 8) + std::min<size_t>(status, 7);
        if (!known[key]) {
            fits[key] = player.get_squad_fit(&club, for_transfer, static_cast<int8_t>(status));
            known[key] = true;
        }
        return fits[key];
    }

private:
    const PLAYER &player;
    CLUB &club;
    int32_t fits[16] = {};
    bool known[16] = {};
};

// His worth for the slot's positions under the criteria, to the team, as the judge sees it.
int32_t rating_of(const PLAYER &player, const SHORTLIST_ENTRY &entry, uint32_t criteria, TEAM_BASE *team,
                  NON_PLAYER *judge)
{
    return player.get_value_to_club(entry.position_flags, criteria, team, judge, nullptr, -2000000000, 0, 0, 0, 0, 0);
}

TEAM *first_team_of(const TEAM_CONTAINER *club)
{
    return club ? exact_or_dynamic_cast<TEAM>(club->get_first_team()) : nullptr;
}

} // namespace

void SHORTLIST_MAN::find_buyers_for_person(PERSON *person, TEAM_BASE *only_team, int32_t fee)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    const DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    // A move agreed already ends the search before any club is asked.
    if (!player || !clubs || player->has_agreed_move())
        return;
    ++market_counters.buyer_searches;
    CLUB *own_club = dynamic_cast<CLUB *>(player->get_club());
    TEAM_BASE *his_team = player->get_club_team();
    const NATION *nation = player->get_nationality();
    const NATION *own_nation = own_club ? own_club->get_nation() : nullptr;
    const int32_t index = player->get_index();
    const int32_t age = player->get_age(nullptr);
    const bool priced = fee >= 0;
    // His worth at his own club, whoever buys.
    const int64_t v = own_club ? player->get_transfer_fee_value(own_club, nullptr, nullptr, 1, 1) : 0;
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    const CLUB *only_club = only_team ? only_team->get_club() : nullptr;
    if (only_team && (!only_club || only_club->get_first_team() != only_team))
        return;

    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        CLUB *club = exact_or_dynamic_cast<CLUB>(clubs->get_record(i));
        if (!club || (only_club && club != only_club))
            continue;
        // Most of the world's clubs keep no shortlist: they are passed over before their
        // first team is looked for among their sides.
        CLUB_SHORTLIST *shortlist = get_club_shortlist(club->get_index());
        if (!shortlist || shortlist->size_class == shortlist_sizes::none || club == own_club)
            continue;
        TEAM *x = first_team_of(club);
        const CLUB_FINANCE_BASE *finance = club->get_finance();
        if (!x || !finance || !club->can_scout_player(player))
            continue;
        const TRANSFER_RULES *rules = transfers ? transfers->get_rules_for_team(x) : nullptr;
        const int32_t d1 = days_to_move(rules, x, player);
        // The rules keep no other calendar for loans.
        const int32_t d2 = d1;

        // Small clubs shop at home, and a foreigner playing abroad must be known there.
        const NATION *club_nation = club->get_nation();
        const bool abroad = own_club && own_nation != club_nation;
        const int32_t club_reputation = club->get_reputation();
        if (club_reputation < 5000 && nation && club_nation && nation != club_nation && abroad)
            continue;
        if (player->is_foreign_to_nation(club_nation, true) && abroad && player->get_home_reputation() < 3250)
            continue;

        // Without a price set he may be borrowed: top divisions take him when they play,
        // when he is one of theirs or when the side is big; lower divisions when they play
        // or he is one of theirs.
        uint8_t k = 0;
        if (!priced && own_club) {
            const COMP *division = x->get_division();
            const bool playing = is_active(division);
            const bool home = nation && nation == x->get_nation();
            if (division && division->get_league_level() == 0 && (playing || home || x->get_reputation() > 6000))
                k = 1;
            else if (division && division->get_league_level() > 0 && (playing || home))
                k = 2;
        }
        if (holds_or_wants(*shortlist, index))
            continue;

        const int8_t state = finance->get_financial_state();
        NON_PLAYER *manager = PERSON::as_non_player(x->get_manager());
        NON_PLAYER *judge = manager ? manager : club->get_judge(false);
        FIT_CACHE fits(*player, *club);
        int32_t loan_assessment = -1;
        int64_t fee_value = -1;
        const int32_t count = std::min<int32_t>(shortlist->count, static_cast<int32_t>(shortlist->entries.size()));
        for (int32_t s = 0; s < count; ++s) {
            SHORTLIST_ENTRY &entry = shortlist->entries[static_cast<size_t>(s)];
            bool transfer_open = d1 < longest_wait;
            bool loan_open = (k == 1 || k == 2) && d2 < longest_wait;
            if (!transfer_open && !loan_open)
                continue;
            if (entry.offer_id >= 0 || (entry.target >= 0 && entry.target == entry.holder))
                continue;
            if (entry.job != job_codes::player || !player->can_play_positions(POSITION_MASK(entry.position_flags)))
                continue;
            if (entry.squad_status == 5 && age > 23)
                continue;
            if (loan_open) {
                if (loan_assessment < 0)
                    loan_assessment = transfers ? transfers->computer_assess_loan(player, x) : 0;
                if (loan_assessment == 255 ||
                    (transfers && !transfers->computer_rate_loan(x, his_team, player, &entry, 50)))
                    loan_open = false;
            }
            // Each route needs him willing to come that way.
            if (transfer_open && fits.get(true, entry.squad_status) < -2000)
                transfer_open = false;
            if (loan_open && fits.get(false, entry.squad_status) < -2000)
                loan_open = false;
            if (!transfer_open && !loan_open)
                continue;

            // The price screen: a star may cost what he costs; anyone else must fit the
            // slot's money and the ceiling for his position and age, or come free.
            double f = 0.7;
            bool star = false;
            if (transfer_open) {
                if (!priced && entry.target < 0)
                    f = std::max(0.7 - static_cast<double>(v) / 1000000.0, 0.2);
                if (!priced && (entry.squad_status == 1 || entry.squad_status == 2) &&
                    ((state == 2 &&
                      (get_need_level(entry) == 2 || player->get_home_reputation() > club_reputation / 2 + 5000)) ||
                     (state == 1 && entry.target < 0)))
                    star = is_judged_star(*club, player);
                if (!star) {
                    const double price = f * static_cast<double>(v);
                    const int64_t allowance = std::max<int64_t>(fee, entry.max_fee);
                    if (price > static_cast<double>(allowance) ||
                        (price > least_fee_ceiling &&
                         get_fee_ceiling(player, entry.squad_status, entry.position_flags) < price)) {
                        uint8_t route = 0;
                        QV_SHORT_DATE end_date;
                        int32_t compensation = 0;
                        transfer_open = !priced && transfers &&
                                        transfers->can_approach_for_free_transfer(player, x, route, end_date,
                                                                                  compensation) &&
                                        compensation <= entry.max_fee;
                    }
                }
                if (!transfer_open && !loan_open)
                    continue;
            }

            const uint32_t criteria = criteria_for_status(entry.squad_status, club_reputation);
            const int32_t w = rating_of(*player, entry, criteria, x, judge);
            if (w < entry.wage_level)
                continue;
            if (star && w < x->get_wage_demand(1, nullptr))
                star = false;

            int32_t o = 0;
            if (transfer_open) {
                o = club->judge_wanted_player_worth(player, &entry);
                if (fee_value < 0)
                    fee_value = own_club ? player->get_transfer_fee_value(own_club, club, nullptr, 1, 1) : 0;
                const double limit = star ? static_cast<double>(star_fee_limit)
                                          : static_cast<double>(std::max<int64_t>(fee, entry.max_fee));
                if (static_cast<double>(fee_value) > std::min(o / f, limit)) {
                    transfer_open = false;
                } else if (transfers) {
                    uint8_t route = 0;
                    if (transfers->computer_assess_signing(player, x, &entry, route) == 255)
                        transfer_open = false;
                }
                if (!transfer_open && !loan_open)
                    continue;
                if (!transfer_open)
                    o = 0;
            }

            // The rating less a third of a per cent for each day the move waits.
            const int32_t days = transfer_open ? d1 : d2;
            const int32_t adjusted = w + static_cast<int32_t>(static_cast<int64_t>(w) * -(days / 3) / 100);
            if (entry.target >= 0) {
                PLAYER *current = PERSON::as_actual_player(person_at(entry.target));
                if (!current || rating_of(*current, entry, criteria, x, manager) >= adjusted)
                    continue;
            }

            const int32_t replaced = entry.target;
            entry.target = index;
            entry.countdown = 0;
            if (!transfer_open) {
                entry.search_mode = 3;
                entry.loan_state = k;
                entry.max_fee = 0;
            } else {
                entry.loan_state = 0;
                entry.search_mode = star ? 1 : 4;
                entry.max_fee = star ? o : std::min(entry.max_fee, o);
            }
            if (replaced >= 0) {
                entry.lost_target = replaced;
                remove_interest_in(replaced, club);
            }
            add_shortlisted_person(player, club);
            // One slot of a club is enough.
            break;
        }
    }
}

SHORTLIST_ENTRY *SHORTLIST_MAN::find_entry_for_offered_player(const TRANSFER_OFFER *offer)
{
    TEAM_BASE *buying = offer ? offer->get_buying_team() : nullptr;
    CLUB *club = buying ? buying->get_club() : nullptr;
    ACTUAL_PLAYER *player = offer ? PERSON::as_actual_player(offer->get_person()) : nullptr;
    const PLAYING_DATA *playing = player ? player->get_playing_data() : nullptr;
    CLUB_SHORTLIST *shortlist = club ? get_club_shortlist(club->get_index()) : nullptr;
    if (!shortlist || !playing || !player->get_club_team())
        return nullptr;

    // What does not depend on the slot: free to move, fit soon and allowed to work there.
    if (player->is_unavailable_for_transfer() != 0 || player->has_agreed_move() || injury_days_left(player) > 10)
        return nullptr;
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    const NATION *club_nation = club->get_nation();
    const CLUB *own_club = dynamic_cast<const CLUB *>(player->get_club());
    if (transfers && player->is_foreign_to_nation(club_nation, true) && player->get_home_reputation() < 3250 &&
        own_club && own_club->get_nation() != club_nation && transfers->needs_work_permit(player, buying))
        return nullptr;

    const POSITION_MASK natural = playing->get_natural_positions();
    const int32_t age = player->get_age(nullptr);
    const int32_t value = player->get_value();
    const TEAM *buying_side = dynamic_cast<const TEAM *>(buying);
    NON_PLAYER *manager = buying_side ? PERSON::as_non_player(buying_side->get_manager()) : nullptr;
    const int32_t count = std::min<int32_t>(shortlist->count, static_cast<int32_t>(shortlist->entries.size()));
    for (int32_t s = 0; s < count; ++s) {
        SHORTLIST_ENTRY &entry = shortlist->entries[static_cast<size_t>(s)];
        if (entry.holder < 0 || entry.holder == entry.target || entry.offer_id >= 0 ||
            !natural.matches(POSITION_MASK(entry.position_flags)))
            continue;
        if ((entry.squad_status == 5 && age > 23) || entry.max_fee < value)
            continue;
        if (own_club != club && player->get_squad_fit(club, true, static_cast<int8_t>(entry.squad_status)) < 2000)
            continue;
        const uint32_t criteria = criteria_for_status(entry.squad_status, club->get_reputation());
        if (rating_of(*player, entry, criteria, buying, manager) <= entry.wage_level)
            continue;
        if (transfers && transfers->is_move_blocked(player, buying, nullptr))
            continue;
        uint8_t route = 0;
        if (transfers && transfers->computer_assess_signing(player, buying, &entry, route) == 255)
            continue;
        return &entry;
    }
    return nullptr;
}

void SHORTLIST_MAN::try_to_sell_top_player_to_raise_funds(TEAM *team)
{
    CLUB *club = team ? team->get_club() : nullptr;
    if (!club)
        return;
    const CLUB_FINANCE_BASE *finance = club->get_finance();
    const bool in_debt = finance && finance->get_financial_state() == -2;
    TRANSFER_MANAGER *transfers = get_transfer_manager();
    const TRANSFER_RULES *rules = transfers ? transfers->get_rules_for_team(team) : nullptr;
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();

    // A copy of the squad: the buyers' searches on the way must not change the walk.
    std::vector<ACTUAL_PLAYER *> squad;
    auto &players = team->get_players();
    for (int32_t j = 0; j < players.get_count(); ++j)
        if (ACTUAL_PLAYER *player = PERSON::as_actual_player(players.get(j).get()))
            if (!job_has_staff_role(player->get_club_job()))
                squad.push_back(player);

    ACTUAL_PLAYER *chosen = nullptr;
    double heaviest = 0.0;
    for (ACTUAL_PLAYER *player : squad) {
        // Key players go only when the club is in debt.
        const CONTRACT *contract = player->get_contract_with(team);
        const uint8_t status = contract ? static_cast<uint8_t>(contract->get_squad_status()) : 7;
        if (status == 1 && !in_debt)
            continue;
        const int64_t value = player->get_value();
        const int64_t asking = player->get_asking_price();
        if (asking > std::min(std::max(value + 500000, 2 * value), value + 5000000))
            continue;
        if (days_to_move(rules, team, player) > 30)
            continue;
        if (player->get_home_reputation() > 100)
            find_buyers_for_person(player, nullptr, -1);
        const double m = sale_weight(player);
        if (m == 0.0 || player->is_on_loan() || player->has_agreed_move())
            continue;
        if (contract && contract->days_until_end(&today) < 100)
            continue;
        double w = std::max(static_cast<double>(asking) * m, m * 100000.0) * sale_factor(status);
        if (const SHORTLIST_ENTRY *slot = find_shortlist_entry(club, player)) {
            if (slot->target == player->get_index())
                w *= 0.5;
            const uint8_t need = get_need_level(*slot);
            if (need == 1)
                w *= 1.2;
            else if (need == 2)
                w *= 2.0;
        } else {
            w *= 1.5;
        }
        if (!chosen || w > heaviest) {
            chosen = player;
            heaviest = w;
        }
    }
    if (!chosen)
        return;

    // The clubs that want him and can pay, each as willing to have him as the ones taken
    // before on average.
    const int64_t value = chosen->get_value();
    std::vector<CLUB *> buyers;
    int64_t fit_total = 0;
    int32_t accepted = 0;
    const auto take_if_willing = [&](CLUB *buyer, uint8_t status) {
        const int32_t average = accepted > 0 ? static_cast<int32_t>(fit_total / accepted) : lowest_buyer_fit;
        const int32_t fit = chosen->get_squad_fit(buyer, true, static_cast<int8_t>(status));
        if (fit < average)
            return;
        buyers.push_back(buyer);
        fit_total += fit;
        ++accepted;
    };
    const auto can_pay = [value](const CLUB *buyer) {
        const CLUB_FINANCE_BASE *money = buyer->get_finance();
        return money && money->get_available_funds() >= value;
    };
    const auto &list = chosen->get_approaching_clubs();
    std::vector<CLUB *> interested;
    for (int32_t i = 0; i < list.get_count(); ++i)
        interested.push_back(list.get(i));
    for (CLUB *buyer : interested) {
        const SHORTLIST_ENTRY *slot = buyer ? find_shortlist_entry(buyer, chosen) : nullptr;
        if (!slot || slot->offer_id >= 0 || slot->search_mode != 4 || !can_pay(buyer))
            continue;
        if (transfers && transfers->is_move_blocked(chosen, buyer->get_first_team(), nullptr))
            continue;
        take_if_willing(buyer, slot->squad_status);
    }
    if (const HUMAN_NON_PLAYERS *humans = get_human_registry())
        for (int32_t i = 0; i < humans->get_count(); ++i) {
            const HUMAN_NON_PLAYER *human = humans->get_human(i);
            TEAM_BASE *human_team = human ? human->get_club_team() : nullptr;
            CLUB *buyer = human_team ? human_team->get_club() : nullptr;
            if (!buyer || buyer == club || std::find(buyers.begin(), buyers.end(), buyer) != buyers.end() ||
                !is_person_shortlisted_by_human(chosen, human) || !can_pay(buyer))
                continue;
            take_if_willing(buyer, get_expected_squad_status(human_team, chosen));
        }
    if (buyers.empty() || !transfers)
        return;
    ARRAY<CLUB *, int32_t> offered_to;
    for (CLUB *buyer : buyers)
        offered_to.add(buyer);
    transfers->computer_offer_player_to_clubs(chosen, offered_to);
}
