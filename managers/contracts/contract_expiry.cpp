// What happens to a club contract as time passes: renewals offered at fixed distances
// before its end, reminders to human managers, youth players kept or marked for release,
// rolling contracts and free transfers at the end, and the season-end release.
#include "managers/contracts/contract_manager.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person_parts.h"
#include "database/persons/squad_statuses.h"
#include "foundation/error_reporter.h"
#include "managers/contracts/contract_support.h"
#include "managers/human_non_players.h"
#include "managers/shortlists/shortlist_man.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/contract_expiry_news.h"
#include "news/news.h"

namespace {

using squad_statuses::backup;
using squad_statuses::first_team;
using squad_statuses::hot_prospect;
using squad_statuses::key_player;
using squad_statuses::not_needed;
using squad_statuses::rotation;
using squad_statuses::youngster;

// The closed window of a news item marked handled.
constexpr uint8_t handled_window = 2;

// A default cell is all zeros, and a zero factor means no offer, so a cell left out of the table
// would simply offer nothing.
struct RENEWAL
{
    double factor = 0.0;
    uint8_t flag = 0;
};

// The renewal by squad status (rows 1-2-5, 3, 4-6) and reminder (1 = 7 days ... 5 = 365);
// factor 0 is none.
constexpr RENEWAL renewals[3][5] = {
    {{1.1, 1}, {1.05, 0}, {1.05, 0}, {1.05, 0}, {1.05, 0}},
    {{1.025, 1}, {0, 0}, {1.0, 1}, {1.0, 1}, {0, 0}},
    {{1.0, 1}, {0, 0}, {0, 0}, {1.0, 1}, {0, 0}},
};

// A member of staff counts as first-team staff unless his contract gives him another
// squad status. The terms a computer club agrees with one carry none: read as none, no
// club ever offered to keep a man it had signed, and he left at his contract's end. The
// world's staff contracts, and the terms a human's negotiator offers, say first team.
uint8_t squad_status_of(PERSON *person, const CONTRACT *contract, const TEAM_CONTAINER *club)
{
    // A player's status is asked of the player for the given club; only staff fall through to the
    // contract, where zero or a negative value reads as first team.
    if (const ACTUAL_PLAYER *player = PERSON::as_actual_player(person))
        return player->get_squad_status(club);
    const int8_t status = contract->get_squad_status();
    return status > 0 ? uint8_t(status) : first_team;
}

// His birthday in the year.
QV_SHORT_DATE birthday_in(const PERSON *person, int32_t year)
{
    const QV_SHORT_DATE born = person->get_date_of_birth();
    QV_SHORT_DATE date;
    int32_t day = born.get_day_of_month();
    const int32_t month = born.get_month();
    // A man born on 29 February gets 28 February in a common year such as 2026, so the date set
    // below exists in that year's calendar.
    day = std::min(day, QV_SHORT_DATE::get_days_in_month(month, uint16_t(year)));
    date.set_date(day, month, uint16_t(year), 0);
    return date;
}

// Handled news asks nothing: the copies to the shortlisting humans are for reading.
void mark_handled(NEWS_ITEM &news)
{
    news.set_status(NEWS_ITEM::no_response);
    news.set_response_window(handled_window);
    news.mark_changed();
}

} // namespace

// Sets the status and nothing more. check_contract passes over a marked contract from then on, and
// the player leaves when release_youth_players finds the mark.
void CONTRACT_MANAGER::mark_for_release(CONTRACT *contract)
{
    contract->set_transfer_status(release_mark_status);
}

// Returns false both when the table has no offer for the case and when make_contract_offer reports
// none. A status outside the three rows, such as not_needed, leaves row at -1 and is refused
// before the table is indexed.
bool CONTRACT_MANAGER::offer_renewal(PERSON *person, TEAM_CONTAINER *club, uint8_t squad_status, int32_t reminder)
{
    int32_t row = -1;
    if (squad_status == key_player || squad_status == first_team || squad_status == hot_prospect)
        row = 0;
    else if (squad_status == rotation)
        row = 1;
    else if (squad_status == backup || squad_status == youngster)
        row = 2;
    if (row < 0 || reminder < 1 || reminder > 5)
        return false;
    // A rotation player 91 days from the end has reminder 3, so row 1, column 2 gives factor 1.0
    // with flag 1. At 30 days his cell is zero and no offer is made.
    const RENEWAL &renewal = renewals[row][reminder - 1];
    if (renewal.factor == 0.0)
        return false;
    return person->make_contract_offer(club, nullptr, renewal.factor, 0, renewal.flag, 0);
}

// The reminder dates must already be set for today, as run_daily_pass does before its loop. The
// contract is taken by reference because an expiry can end it and leave the caller's pointer null.
// A reason of 1 tells the caller that it was marked for release, and the pass then skips that
// person's loan and wage rise.
void CONTRACT_MANAGER::check_contract(PERSON *person, CONTRACT *&contract, uint8_t &reason)
{
    if (!person || !contract || !contract->get_employer())
        return;
    if (contract->transfer_status & release_mark)
        return;
    const int32_t age = person->get_age(nullptr);
    if (age < 17)
        return;
    TEAM_CONTAINER *employer = contract->get_employer();
    TEAM_BASE *first = employer->get_first_team();
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    // This comes before the end date is looked at, so while such an offer is found even a contract
    // that has reached its end is left alone. Staff are not held back this way.
    if (player && first && person->find_contract_offer(first, false))
        return;

    const QV_SHORT_DATE today = contract_support::today();
    const QV_SHORT_DATE end = contract->get_end_date();
    // Asked of every contract of the world each day, and needed by few: whether a human
    // follows the player and his youth side are worked out where they are needed. Both
    // only read, so they give there what they would have given here.
    const auto human_follows = [&] {
        auto *first_side = dynamic_cast<TEAM *>(first);
        PERSON *manager = nullptr;
        return first_side && first_side->is_human_managed(false, manager) &&
               contract_support::interested_human(person) != nullptr;
    };

    // Without an end date there are no reminders to match, so offers are tried on each daily
    // check. When a human follows him the offers are skipped and only the fortnightly review
    // remains.
    if (contract_support::has_no_end_date(end)) {
        if (!human_follows() && first) {
            TEAM_CONTAINER *club = first->get_owner();
            TEAM *youth = nullptr;
            if (employer->is_club() && player && age < 24)
                youth = static_cast<CLUB *>(employer)->get_youth_team();
            // Within the age limit the youth decision is final for the day: he is kept or marked,
            // and neither the offers by squad status nor the fortnightly review is reached.
            if (youth && age <= youth->get_age_limit()) {
                uint8_t keep_reason = 0;
                if (will_club_keep_youth_player(player, youth, keep_reason)) {
                    if (!person->make_contract_offer(club, nullptr, 1.1, 0, 1, keep_reason)) {
                        mark_for_release(contract);
                        reason = 1;
                    } else if (contract && age == 17 && keep_reason != 1 && keep_reason != 2) {
                        // With an age limit of 19, a player of 17 kept in 2024 gets his birthday
                        // in 2026 (2024 + 19 - 17) as the end. Those kept for ability or
                        // appearances, reasons 1 and 2, go on without an end date.
                        contract->end_date = birthday_in(person, today.get_year() + youth->get_age_limit() - 17);
                    }
                } else {
                    mark_for_release(contract);
                    reason = 1;
                }
                return;
            }
            bool offered = false;
            switch (squad_status_of(person, contract, club)) {
            case key_player:
            case first_team:
            case hot_prospect:
                offered = person->make_contract_offer(club, nullptr, 1.1, 0, 1, 0);
                break;
            case rotation:
                // From 34 on a rotation player gets no offer here and falls through to the
                // fortnightly review, as do the statuses without a case.
                offered = age < 34 && person->make_contract_offer(club, nullptr, 1.05, 0, 1, 0);
                break;
            case youngster:
                offered = person->make_contract_offer(club, nullptr, 1.0, 0, 1, 0);
                break;
            default:
                break;
            }
            if (offered)
                return;
        }
        // A rolling contract is reviewed once a fortnight.
        if (age > 16 && (person->get_unique_id() + today.get_day_of_year()) % 14 == 0)
            contract_expired(person, contract);
        return;
    }

    // A date already past counts as well as today, so an end missed on its own day is still dealt
    // with at the next check.
    if (!end.is_after(today)) {
        contract_expired(person, contract);
        return;
    }

    int32_t reminder = 0;
    const uint32_t end_value = end.get_value();
    // The match is to the exact day: an end 30 days ahead gives reminder 2, one 29 days ahead
    // gives none. A reminder day that is missed does not come back.
    for (int32_t r = 1; r <= 5 && reminder == 0; ++r)
        if (end_value == get_reminder_date(r).get_value())
            reminder = r;
    // Staff have no reminders at 182 and 365 days, only at 91, 30 and 7.
    if (!player && reminder > 3)
        reminder = 0;
    // A contract with no reminder due today, nearly every one, is told first.
    if (reminder == 0)
        return;
    // The contract's own status is enough for the refusals below. A member of staff with none
    // passes them and is counted as first team when the offer is made.
    const int8_t status = contract->get_squad_status();
    // A contract must be 70 days old before a reminder counts: one begun on 1 July is passed over
    // until 9 September.
    if (today.is_before(contract->get_start_date().add_days(70)) || (player && person->has_agreed_move()) ||
        status == youngster || status == not_needed || !first)
        return;
    if (human_follows()) {
        // A human hears of it at 91, 30 and 7 days. The earlier two reminders end here without
        // news and without an automatic offer.
        if (reminder > 3)
            return;
        CONTRACT_EXPIRES_SOON_NEWS news;
        news.setup(person, contract, uint8_t(reminder));
        if (NEWS *sender = get_news())
            sender->send_news_to_team(news, first);
        return;
    }
    if (TEAM_CONTAINER *club = first->get_owner())
        offer_renewal(person, club, squad_status_of(person, contract, club), reminder);
}

// Reasons 1, 2, 8 and 9 go with keeping him; 3 to 7 and 10 with letting him go. False with reason
// 0 means that the question could not be judged, and check_contract marks the player for release
// then too.
bool CONTRACT_MANAGER::will_club_keep_youth_player(ACTUAL_PLAYER *player, TEAM *youth_team, uint8_t &reason)
{
    reason = 0;
    CLUB *club = youth_team ? youth_team->get_club() : nullptr;
    if (!player || !club)
        return false;
    // The judge is the manager, failing him the first side's assistant, failing him the first name
    // on the staff list.
    PERSON *judge = club->get_manager();
    auto *first = dynamic_cast<TEAM *>(club->get_first_team());
    if (!judge && first)
        judge = first->get_assistant_manager();
    if (!judge) {
        ARRAY<PERSON *, int32_t> staff;
        club->collect_staff(staff);
        if (staff.get_count() > 0)
            judge = staff.get(0);
    }
    // The cast gives null both for a missing judge and for one who is not a NON_PLAYER, so one
    // test covers the two cases.
    const auto *staff_judge = dynamic_cast<const NON_PLAYER *>(judge);
    if (!staff_judge)
        return false;

    // An ability of 65 counts as 6500 and keeps him at a club of reputation 6400, before anything
    // is drawn.
    if (int32_t(player->get_current_ability()) * 100 > club->get_reputation()) {
        reason = 1;
        return true;
    }
    if (player->get_club_total(PLAYER_CLUB_TOTALS::club_appearances) >= 5) {
        reason = 2;
        return true;
    }
    const int32_t age = player->get_age(nullptr);
    // The bar rises after 17: a value of 6 is above it at 17 but not at 18. In the four tests
    // below both the draw and the low value are needed to turn him away.
    const int32_t threshold = age == 17 ? 5 : 7;
    const int32_t p4 = player->get_attribute_4();
    const int32_t p6 = player->get_attribute_6();
    const int32_t attribute_24 = staff_judge->get_attribute(24);
    // The better the judge's rating, the smaller this number: 18 gives 3, 5 gives 16.
    const int32_t youngsters = 21 - staff_judge->get_working_with_youngsters();
    if (contract_support::draw(attribute_24, player, 0) == 0 && p6 <= threshold) {
        reason = 3;
        return false;
    }
    if (contract_support::draw(attribute_24, player, 1) == 0 && p4 <= threshold) {
        reason = 4;
        return false;
    }
    if (contract_support::draw(youngsters, player, 2) == 0 && p6 <= threshold) {
        reason = 5;
        return false;
    }
    if (contract_support::draw(youngsters, player, 3) == 0 && p4 <= threshold) {
        reason = 6;
        return false;
    }
    // At 17, an attribute of 15 gives a weight of 85, so a potential of 120 counts as 10200
    // against the club's reputation. A year later the weight is 75 and the same player counts as
    // 9000.
    const int32_t weight = staff_judge->get_attribute(23) + 60 + (age == 17 ? 10 : 0);
    // One draw serves both outcomes in opposite senses: a 4 keeps the player who reaches the
    // reputation and drops the one who falls short.
    const int32_t draw = contract_support::draw(club->youth_rating_b, player, 4);
    if (int32_t(player->get_potential_ability()) * weight >= club->get_reputation()) {
        reason = draw >= 3 ? 8 : 7;
        return draw >= 3;
    }
    reason = draw < 3 ? 9 : 10;
    return draw < 3;
}

void CONTRACT_MANAGER::send_contract_news(PERSON *person, const CONTRACT *contract, uint8_t leaves, uint8_t released)
{
    NEWS *sender = get_news();
    if (!sender)
        return;
    CONTRACT_EXPIRES_NEWS news;
    news.setup(person, contract, leaves, released);
    // The club's own team is told only when a human is interested in him; the shortlisting humans
    // are sent their copy either way.
    if (contract_support::interested_human(person))
        sender->send_news_to_team(news, contract_support::employer_first_team(contract));
    // Must follow the team's send. Marked any earlier, the item would reach the club's own manager
    // as already handled.
    mark_handled(news);
    sender->send_news_to_shortlisting_humans(news, person);
}

void CONTRACT_MANAGER::contract_expired(PERSON *person, CONTRACT *&contract)
{
    if (!person || !contract)
        return;
    // If he stays, the contract runs on under this date instead of its old end. It is written
    // before the decision, so get_remaining_wages below already sees the changed contract.
    contract->end_date = QV_SHORT_DATE(1, 1900);
    TEAM_CONTAINER *employer = contract->get_employer();
    int32_t threshold = 75000;
    bool in_trouble = false;
    CLUB_FINANCE_BASE *finance = nullptr;
    if (employer && employer->is_club()) {
        // A club of reputation 6000 has a limit of 150000; an employer that is not a club keeps
        // the fixed one.
        threshold = employer->get_reputation() * 25;
        finance = static_cast<CLUB *>(employer)->get_finance();
        const int8_t state = finance ? finance->get_financial_state() : 0;
        in_trouble = state == -1 || state == -2;
    }

    TRANSFER_MANAGER *market = get_transfer_manager();
    // Without a market nobody can be released: he stays.
    bool leaves = false;
    bool released = true;
    const int32_t age = person->get_age(nullptr);
    if (market && market->can_release(person, nullptr, false)) {
        const int32_t satisfaction = contract->status_standing;
        // Any one of these ends the contract whatever wages remain on it.
        if (squad_status_of(person, contract, employer) == 7 || satisfaction < -25 || age > 34) {
            leaves = true;
        } else if (contract->get_remaining_wages() < threshold) {
            // Without a finance record this is 0, but the next test asks for the record too, so
            // the 0 never makes a wage look too high.
            const int32_t payable =
                finance ? finance->get_wage_guideline(person, contract->get_job(), contract->get_squad_status()) : 0;
            if (in_trouble && finance && contract->weekly_wage > payable) {
                leaves = true;
            } else if (contract->is_unhappy()) {
                leaves = true;
                // He goes because he is unhappy, so the news is told that he leaves but was not
                // released.
                released = false;
            }
        } else {
            // With this much still to pay he goes only if his standing is below 0, he is over 25
            // and the club is not in trouble. A standing of -10 lets a man of 28 go but not one of
            // 25.
            leaves = !(satisfaction >= 0 || age <= 25 || in_trouble);
        }
    }
    if (leaves) {
        // The news is built from the contract, so it goes out before the release.
        send_contract_news(person, contract, 1, released ? 1 : 0);
        // The market needs no test here, since leaves can only become true inside the branch that
        // found one.
        market->release_on_free_transfer(person);
        // Clears the caller's pointer too; run_daily_pass tests it before looking for a yearly
        // wage rise.
        contract = nullptr;
        return;
    }
    send_contract_news(person, contract, 0, 0);
}

void CONTRACT_MANAGER::release_youth_players(NATION *nation)
{
    const DATABASE *database = get_database();
    DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    if (!clubs) {
        report_error(false, "CONTRACT_MANAGER::release_youth_players() - Unable to get club table pointer", 0);
        return;
    }
    TRANSFER_MANAGER *market = get_transfer_manager();
    for (int32_t c = 0; c < clubs->get_count(); ++c) {
        auto *club = dynamic_cast<CLUB *>(clubs->get_record(c));
        if (!club || club->get_nation() != nation)
            continue;
        for (int32_t t = 0; t < club->get_team_count(); ++t) {
            auto *side = dynamic_cast<TEAM *>(club->get_team(t));
            if (!side)
                continue;
            auto &players = side->get_players();
            // Walked from the last: a release takes the player out of the list.
            for (int32_t p = players.get_count() - 1; p >= 0; --p) {
                PERSON *person = players.get(p).get();
                ACTUAL_PLAYER *player = person && !person->is_virtual() ? PERSON::as_actual_player(person) : nullptr;
                const TEAM_BASE *contract_team = player ? player->get_contract_first_team() : nullptr;
                // A player in the side whose contract belongs to another club is passed over, so a
                // club releases only its own.
                if (!contract_team || contract_team->get_owner() != club)
                    continue;
                CONTRACT *contract = player->get_contract_with(side);
                if (!contract || !(contract->transfer_status & release_mark))
                    continue;
                if (NEWS *sender = get_news()) {
                    CONTRACT_EXPIRES_NEWS news;
                    news.setup(player, contract, 1, 1);
                    sender->send_news_to_team(news, contract_support::employer_first_team(contract));
                    mark_handled(news);
                    sender->send_news_to_shortlisting_humans(news, player);
                }
                // Read before the release and used after it, when a player above 130 may be put to
                // possible buyers.
                const int16_t potential = player->get_potential_ability();
                if (market)
                    market->release_on_free_transfer(player);
                if (potential > 130 && contract_support::draw(5, player, 5) != 0)
                    if (SHORTLIST_MAN *shortlists = get_shortlist_man())
                        shortlists->find_buyers_for_person(player, nullptr, -1);
                // A release can take out more than one entry. If p was 10 and 6 players remain, p
                // becomes 6 and the loop's step brings it to 5, the last of them.
                if (p > players.get_count())
                    p = players.get_count();
            }
        }
    }
}

void CONTRACT_MANAGER::send_expiring_contracts_news(NATION *nation)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    NEWS *sender = get_news();
    // A missing registry or news sender ends the loop before its first turn.
    for (int32_t i = 0; registry && sender && i < registry->get_count(); ++i) {
        HUMAN_NON_PLAYER *human = registry->get_human(i);
        TEAM_BASE *team = human ? human->get_club_team() : nullptr;
        if (!team || team->get_nation() != nation || !team->get_owner())
            continue;
        CONTRACT_EXPIRES_SOON_NEWS news;
        // Each human gets an item of his own, sent only when the setup reports true for his club.
        if (news.setup_club_list(team->get_owner()))
            sender->send_news_to_team(news, team);
    }
}
