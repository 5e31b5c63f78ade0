/*
 * Runs the clubs' money on the game clock: at the day's work slot it finishes due ground projects,
 * charges loans on the first of the month and regulates clubs once a week. Regulation reads a
 * club's financial state, moves its decay, embargo and receivership to suit, and may pass a rescue
 * on that ends in a new loan. A new game turns debts into loans first and then runs a lighter form
 * of the same regulation. The draws made here share one generator, so the order of clubs and of
 * draws decides the results. Loans and projects live in two owning lists, saved and loaded in the
 * same order.
 */
#include "managers/finance/finance_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/rule_group_manager.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/club_finance_judgements.h"
#include "database/clubs/club_finance_periods.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "foundation/error_reporter.h"
#include "foundation/exact_cast.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "game/game.h"
#include "kernel/kept_process.h"
#include "managers/finance/finance_internals.h"
#include "managers/manager_jobs/manager_manager.h"
#include "news/kinds/club_finance_news.h"
#include "news/kinds/stadium_news.h"
#include "news/news.h"

#include <algorithm>
#include <memory>
#include <type_traits>

namespace {

using finance_internals::draw_below;
using finance_internals::full_finances_of;
using finance_internals::game_today;
using finance_internals::send_to_club_manager;

const char *const file_name = "finance_manager";

// The stored size of each record, for the bound on a file's counts.
constexpr int32_t loan_stream_size = 4 + 4 + 4 + 4 + 1;
// A project takes 22 bytes here and 24 with work_flags_size added, which load does only for files
// that keep the flags.
constexpr int32_t expansion_stream_size = 4 + 4 + 4 + 1 + 1 + 4 + 2 + 2;
constexpr int32_t work_flags_size = 2;
constexpr int16_t first_version = 1;
// The first version to keep each stadium project's work flags.
constexpr int16_t work_flags_version = 2;

DATABASE_TABLE *table(int32_t id)
{
    DATABASE *database = get_database();
    return database ? database->get_table(id) : nullptr;
}

// Gives none for a record that is not a CLUB. Since full_finances_of accepts a null club, the
// monthly and weekly loops need to test only the finance: if that exists, so does the club.
CLUB *club_at(const DATABASE_TABLE &clubs, int32_t index)
{
    return exact_or_dynamic_cast<CLUB>(clubs.get_record(index));
}

int32_t clamp_money(int64_t amount)
{
    return saturate_money(amount);
}

// A club keeps full finances when its league is running in its nation, when it is a big
// club, or when it is a league's own body.
bool earns_full_finances(const CLUB *club)
{
    const COMP *league = club->get_division();
    if (league && league->is_active(true) && club->get_nation())
        return true;
    return club->get_reputation() > 6250 || club->is_league_body();
}

void send_to_club_and_interested(NEWS_ITEM &item, CLUB *club, uint8_t importance)
{
    if (NEWS *news = get_news())
        news->send_news_to_club_and_interested_humans(item, club, importance);
}

void send_embargo_news(CLUB *club, uint8_t imposed)
{
    TRANSFER_EMBAGO_NEWS item;
    item.setup(club, imposed);
    send_to_club_and_interested(item, club, 7);
}

void lift_embargo(CLUB *club, CLUB_FINANCE &finance)
{
    // The news goes out only if an embargo was in force, so regulation can call this every week
    // without repeating it.
    if (!finance.is_under_transfer_embargo())
        return;
    finance.lift_transfer_embargo();
    send_embargo_news(club, 0);
}

// The credit a bank gives a club of that standing.
int64_t credit_limit(int64_t r)
{
    // The bands meet at their edges, so a small change of standing never makes the credit jump:
    // 6750 gives 13000000 by either formula, 4750 gives 8000000 and 1500 gives 1500000. Change one
    // slope and its constant must change with it.
    if (r > 6750)
        return 3500 * r - 10625000;
    if (r > 4750)
        return 2500 * r - 3875000;
    if (r > 1500)
        return 2000 * r - 1500000;
    return 1000 * r;
}

bool owns_ground(const CLUB *club, const STADIUM *ground)
{
    return ground && ground->get_owner() == club;
}

PERSON *first_team_manager(const CLUB *club)
{
    const TEAM_BASE *first = club->get_first_team();
    const TEAM *team = exact_or_dynamic_cast<const TEAM>(first);
    return team ? team->get_manager() : nullptr;
}

void announce_budget(CLUB *club, const CLUB_FINANCE_BASE &finance, int32_t flags)
{
    CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS item;
    item.setup(club, finance.get_season_transfer_budget(), finance.get_revenue_share(), flags,
               first_team_manager(club));
    send_to_club_manager(item, club);
}

// A count, then the records; a stadium project with its work flags after it.
template <class RECORD> bool write_records(FILE_STREAM &file, const DEL_STEP_ARRAY<RECORD *, int32_t, 1> &list)
{
    if (!file.write_long(list.get_count()))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        if (!list.get(i)->write(file))
            return false;
        if constexpr (std::is_same_v<RECORD, STADIUM_EXPANSION>) {
            if (!list.get(i)->write_work_flags(file))
                return false;
        }
    }
    return true;
}

// A count, then that many records, as many as the bytes left can hold; a stadium project
// with its work flags when the file keeps them. A record of a club the world no longer
// holds is read and dropped: there is nobody to keep it for.
template <class RECORD>
bool read_club_records(FILE_STREAM &file, int32_t record_size, bool work_flags,
                       DEL_STEP_ARRAY<RECORD *, int32_t, 1> &list)
{
    int32_t count = 0;
    // The position is taken after the count has been read, so only the bytes behind it are
    // counted. With 100 bytes left and 17 to a loan, a count of 5 passes and 6 is refused before
    // any record is made. For projects the bound is loose, as the loans' bytes follow them.
    if (!file.read_long(count) || count < 0 || count > (file.get_length() - file.tell()) / record_size)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<RECORD>();
        if (!record->read(file))
            return false;
        if constexpr (std::is_same_v<RECORD, STADIUM_EXPANSION>) {
            if (work_flags && !record->read_work_flags(file))
                return false;
        }
        // The list takes ownership only once add has succeeded; until then the unique_ptr holds
        // the record and deletes it when it has no club or could not be added.
        if (record->club && list.add(record.get()) >= 0)
            record.release();
    }
    return true;
}

} // namespace

// The generator starts from a fixed pair, not the clock: a game seeds it before its first
// draw.
FINANCE_MANAGER::FINANCE_MANAGER() : PROCESS(process_ids::finance_manager), random(RANDOM_SEED()) {}

void FINANCE_MANAGER::clear()
{
    loans.clear(true, true);
    stadium_expansions.clear(true, true);
}

void FINANCE_MANAGER::seed_random()
{
    GAME *game = get_game();
    // Without a game the generator falls back to the same fixed seed the constructor uses.
    random.set_seed(game ? game->take_process_seed(game_today().get_value(), process_ids::finance_manager) : RANDOM_SEED());
}

void FINANCE_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (kind != process_events::clock_tick || !message)
        return;
    const GAME *game = get_game();
    if (!game || !get_manager_manager() || !game->is_game_in_progress())
        return;
    int16_t time_code = 0;
    if (!message->read_short(time_code) || time_code != work_time)
        return;
    // The generator starts afresh from the game at each use, so that a loaded game draws
    // what the saved one would have.
    seed_random();
    const QV_SHORT_DATE now = game_today();
    complete_due_expansions(now);
    // The month's repayments come before the week's regulation when both fall on one day.
    if (now.get_day_of_month() == 1)
        take_loan_repayments();
    if (now.get_day_of_week() == 1)
        regulate_clubs();
}

void FINANCE_MANAGER::complete_due_expansions(const QV_SHORT_DATE &now)
{
    // Each project is looked at once; a project finishing today is done tomorrow.
    for (int32_t i = 0; i < stadium_expansions.get_count();) {
        STADIUM_EXPANSION *expansion = stadium_expansions.get(i);
        if (expansion && expansion->completion_date.is_before(now)) {
            complete_stadium_expansion(*expansion);
            // The index stays put after a removal, because the next project has moved into this
            // place; advancing as well would skip it.
            stadium_expansions.remove(i, true, true);
            continue;
        }
        ++i;
    }
}

void FINANCE_MANAGER::take_loan_repayments()
{
    DATABASE_TABLE *clubs = table(table_ids::clubs);
    if (!clubs)
        return;
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        CLUB *club = club_at(*clubs, i);
        CLUB_FINANCE *finance = full_finances_of(club);
        if (!finance)
            continue;
        // The club's month is run before its loans are charged. get_club_loans deletes the loans
        // that ended before today, so those are no longer charged, while one ending today still
        // pays. pay_interest is given the whole monthly repayment, which covers a share of the sum
        // as well as the interest.
        finance->run_month();
        ARRAY<LOAN *, int32_t> running;
        get_club_loans(club, running);
        for (int32_t n = 0; n < running.get_count(); ++n)
            finance->pay_interest(running.get(n)->monthly_repayment);
    }
}

void FINANCE_MANAGER::regulate_clubs()
{
    DATABASE_TABLE *clubs = table(table_ids::clubs);
    if (!clubs)
        return;
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        CLUB *club = club_at(*clubs, i);
        CLUB_FINANCE *finance = full_finances_of(club);
        if (!finance)
            continue;
        finance->run_week(get_board_confidence(club));
        finance_regulation(club, true);
        // Stored after the regulation, so that the club shows the state its rescue or new loan has
        // left it in, not the one it began the week with.
        club->finance_state = static_cast<uint8_t>(finance->get_financial_state());
    }
}

// ---- the new game

void FINANCE_MANAGER::setup_new_game()
{
    clear();
    seed_random();
    DATABASE *database = get_database();
    if (!database || !database->get_table(table_ids::nations)) {
        report_error(false, "FINANCE_MANAGER::setup() - Unable to get nation table pointer", 0);
        return;
    }
    if (!database->get_table(table_ids::clubs)) {
        report_error(false, "FINANCE_MANAGER::setup() - Unable to get club table pointer", 0);
        return;
    }
    if (!get_game()) {
        report_error(false, "FINANCE_MANAGER::setup() - Unable to get pointer to game process", 0);
        return;
    }
    if (!get_manager_manager()) {
        report_error(false, "FINANCE_MANAGER::setup() - Unable to get pointer to manager_manager process", 0);
        return;
    }
    // The steps run only once all the tables and processes they need are known to exist. Starting
    // debts come first, so that their loans are already in the list when setup_club_finances
    // regulates each club. Both steps may draw for a lender, so swapping them would also change
    // the draws.
    take_starting_debts();
    set_nation_defaults();
    setup_club_finances();
}

void FINANCE_MANAGER::take_starting_debts()
{
    DATABASE_TABLE *debts = table(table_ids::starting_club_debts);
    if (!debts)
        return;
    for (int32_t i = 0; i < debts->get_count(); ++i) {
        const auto *debt = dynamic_cast<const STARTING_CLUB_DEBT *>(debts->get_record(i));
        if (!debt || (debt->debt_amount == 0 && debt->starting_transfer_budget == 0))
            continue;
        TEAM_BASE *team = debt->team.get();
        CLUB *club = team ? team->get_club() : nullptr;
        if (!club || !earns_full_finances(club))
            continue;
        // The finance is fetched only after this call, because a club with light finances gives
        // none from full_finances_of until it has been raised to full ones.
        club->ensure_full_finances(false);
        CLUB_FINANCE *finance = full_finances_of(club);
        if (!finance)
            continue;
        // The record keeps no lender, so the loan chooses its own.
        if (debt->debt_amount != 0)
            setup_loan(club, debt->debt_amount, debt->get_repayment_years(), -1);
        if (debt->starting_transfer_budget != 0)
            finance->transfer_budget_left = debt->starting_transfer_budget;
    }
    debts->clear();
}

void FINANCE_MANAGER::set_nation_defaults()
{
    DATABASE_TABLE *nations = table(table_ids::nations);
    if (!nations)
        return;
    for (int32_t i = 0; i < nations->get_count(); ++i) {
        auto *nation = dynamic_cast<NATION *>(nations->get_record(i));
        if (!nation)
            continue;
        const int32_t id = nation->get_unique_id();
        // 0xFF marks a wage level not yet set, as 0.0 does for host_float_value below. Only unset
        // values are filled in, so whatever the nation's own data holds is kept.
        if (nation->get_wage_level() == 0xFF) {
            uint8_t tier = 2;
            switch (id) {
            case 801: case 789: case 785: case 1435: tier = 3; break;
            case 769: tier = 1; break;
            case 765: case 796: case 776: tier = 0; break;
            default: break;
            }
            nation->set_wage_level(tier);
        }
        if (nation->host_float_value == 0.0f) {
            float factor = 0.25f;
            if (nation->club_wealth_level == 1) {
                switch (id) {
                case 765: case 776: case 796: case 116: factor = 1.0f; break;
                case 390: factor = 0.75f; break;
                case 771: case 769: case 793: case 784: factor = 0.65f; break;
                case 1651: case 1649: case 797: case 757: case 788: factor = 0.55f; break;
                case 764: case 786: case 768: factor = 0.35f; break;
                default: factor = 0.3f; break;
                }
            }
            nation->host_float_value = factor;
        }
    }
}

void FINANCE_MANAGER::setup_club_finances()
{
    DATABASE_TABLE *clubs = table(table_ids::clubs);
    if (!clubs)
        return;
    for (int32_t i = 0; i < clubs->get_count(); ++i) {
        CLUB *club = club_at(*clubs, i);
        if (!club || !club->get_finance())
            continue;
        if (!club->get_finance()->is_full_finance() && earns_full_finances(club))
            club->ensure_full_finances(false);
        // Fetched afresh, since ensure_full_finances may have put another object in place of the
        // one tested above.
        CLUB_FINANCE_BASE *finance = club->get_finance();
        finance->attach_to_club(club);
        const int64_t reputation = club->get_reputation();
        const int64_t balance = finance->get_money();
        // At reputation 5000 a balance of -6000000 lies below the bound of -5000000: a loan of
        // 5100000 is made and the balance becomes -900000. The sum is added to the balance here
        // because setup_loan pays nothing in. This must precede the regulation, which judges the
        // club by its new balance.
        if (reputation > 4250 && balance < -1000 * reputation) {
            // Most of a big club's debt is carried as a loan.
            const int32_t loan = clamp_money(static_cast<int64_t>(-static_cast<double>(balance) * 0.85));
            finance->set_money(clamp_money(balance + loan));
            setup_loan(club, loan, -1, -1);
        }
        finance_regulation(club, false);
        if (get_news()) {
            club->finance_state = static_cast<uint8_t>(finance->get_financial_state());
            announce_budget(club, *finance, 0);
        }
    }
}

// ---- loans

int32_t FINANCE_MANAGER::get_loan_reputation(const CLUB *club) const
{
    int64_t r = club ? club->get_reputation() : 0;
    if (const CLUB_FINANCE *finance = full_finances_of(club)) {
        // Each state applies a factor or a fixed step, whichever moves the standing further. In
        // state 2 a reputation of 3000 becomes 5000, as the step of 2000 beats the half; from 4000
        // up the factor decides. In state -2 a reputation of 2000 would come to -1000 and ends at
        // 0.
        switch (finance->get_financial_state()) {
        case 2: r = std::max<int64_t>(static_cast<int64_t>(r * 1.5), r + 2000); break;
        case 1: r = std::max<int64_t>(static_cast<int64_t>(r * 1.25), r + 1000); break;
        case -1: r = std::min<int64_t>(r * 2 / 3, r - 1500); break;
        case -2: r = std::min<int64_t>(r / 2, r - 3000); break;
        default: break;
        }
    }
    // A small club in trouble has no standing left to borrow on, not a wrapped-round one.
    return static_cast<int32_t>(std::clamp<int64_t>(r, 0, 32767));
}

int32_t FINANCE_MANAGER::get_credit_limit(const CLUB *club) const
{
    return saturate_money(credit_limit(get_loan_reputation(club)));
}

LOAN *FINANCE_MANAGER::setup_loan(CLUB *club, int32_t amount, int32_t years, int32_t lender_kind)
{
    const int64_t r = get_loan_reputation(club);
    const int64_t limit = credit_limit(r);

    // Works out a base term from the loan's size against the standing, rounded down to a multiple
    // of 5 and kept within 3 to 20. For 12750000 at a standing of 5000, s is 5000, m is 12 and o
    // is 25, so t becomes 10. It matters only when no term was given.
    const int64_t s = std::max<int64_t>(r / 2 + 2500, 1);
    const int64_t m = amount / (200 * s);
    const int64_t o = r / 250 + 5;
    int64_t t = std::min(o, m) < 3 ? 3 : std::min(o, m);
    t = std::clamp<int64_t>(t / 5 * 5, 3, 20);

    const bool given = years != -1;
    double rate = 6.25;
    int64_t y = years;
    // The rate rises with the loan's share of the credit limit. For a given term of 10 years and a
    // limit of 8000000, a loan of 3000000 costs 4.25, 7000000 costs 5.0, 9000000 costs 5.5 and
    // 10000000 costs 6.25. A loan that chooses its own term stops at the second branch, so it
    // never pays more than 5.0.
    if (amount < limit / 2 || years == 1) {
        rate = 4.25;
        if (!given)
            y = std::max<int64_t>(t - 15, 1);
    } else if (amount < limit || !given || years < 4) {
        rate = 5.0;
        if (!given)
            y = std::max<int64_t>(t - 10, 3);
    } else if (amount < limit * 1.25 || years < 6) {
        rate = 5.5;
    }
    // A given term of no whole year (a starting debt of a few months) runs for one: a
    // term of 0 would share the repayment over no years at all.
    y = std::clamp<int64_t>(y, 1, 80);

    // Simple interest on the full sum for every year, then spread over the months, 0.08333
    // standing for a twelfth. 12750000 over 3 years at 5.0 totals 14662500, which is about 407275
    // a month. The product is a double, so a large loan cannot overflow an integer on the way.
    const double total = static_cast<double>(y) * amount * rate * 0.01 + amount;
    auto loan = std::make_unique<LOAN>();
    loan->club = club;
    loan->amount = amount;
    loan->monthly_repayment = money_from_real(total * 0.08333 / static_cast<double>(y));
    // The upper bound of 80 years on y keeps the day count at 29200 or less, within the 16 bits of
    // the cast; 90 years would not fit.
    loan->end_date = game_today().add_days(static_cast<int16_t>(365 * y));

    if (lender_kind == -1 || lender_kind == 0xFF) {
        lender_kind = lender_kinds::bank;
        if (const NON_PLAYER *chairman = club ? club->get_chairman() : nullptr) {
            const club_finance_rules::CHAIRMAN_FIGURES figures = club_finance_rules::chairman_figures(*chairman);
            // The chairman lends only if the first draw is not 0 and the personal_2 draw falls
            // below the attribute_1 draw; a tie stays with the bank. An attribute_11 of 0 or 1 can
            // only draw 0, so such a chairman never lends. The later draws are made only when the
            // first succeeds.
            if (draw_below(random, figures.attribute_11) != 0) {
                const int32_t b = draw_below(random, figures.attribute_1);
                const int32_t c = draw_below(random, figures.personal_2);
                if (c < b)
                    lender_kind = lender_kinds::chairman;
            }
        }
    }
    loan->lender_kind = static_cast<uint8_t>(lender_kind);
    LOAN *made = loan.get();
    // If the list refuses the loan, the unique_ptr deletes it and the caller gets none. Otherwise
    // the list owns it and the returned pointer is only borrowed.
    if (loans.add(made) < 0)
        return nullptr;
    loan.release();
    return made;
}

void FINANCE_MANAGER::get_club_loans(const CLUB *club, ARRAY<LOAN *, int32_t> &out)
{
    const QV_SHORT_DATE now = game_today();
    for (int32_t i = 0; i < loans.get_count();) {
        LOAN *loan = loans.get(i);
        if (loan && loan->club == club) {
            // A loan ending today still counts as running. The pointers put in out belong to the
            // loans list and must not be deleted or kept past the loan's removal.
            if (loan->end_date.is_before(now)) {
                loans.remove(i, true, true);
                continue;
            }
            out.add(loan);
        }
        ++i;
    }
}

int64_t FINANCE_MANAGER::get_loan_burden(const CLUB *club) const
{
    // Only a reading: the loans that have ended are passed over, left for the monthly
    // repayments to delete, so that asking a club's state changes nothing.
    const QV_SHORT_DATE now = game_today();
    int64_t burden = 0;
    for (int32_t i = 0; i < loans.get_count(); ++i) {
        const LOAN *loan = loans.get(i);
        if (!loan || loan->club != club || loan->end_date.is_before(now))
            continue;
        // Months are counted as 30 days and capped at 24. A loan of 1200000 repaid at 50000 with
        // 90 days left weighs 400000 plus 3 repayments, 550000, which is under the cap of half the
        // sum, 600000.
        const int64_t months = std::min<int64_t>(loan->end_date.get_days_since(now) / 30, 24);
        burden += std::min<int64_t>(loan->amount / 2, loan->amount / 3 + months * loan->monthly_repayment);
    }
    return burden;
}

bool FINANCE_MANAGER::is_within_club_means(const CLUB *club, int32_t amount) const
{
    if (!club)
        return false;
    // These bands are a tenth of those in credit_limit, but on the club's plain reputation, not
    // the one moved by its financial state. A reputation of 5000 gives 862500, and a division of
    // level 10 raises that to 1112500.
    const int64_t r = club->get_reputation();
    int64_t limit = 100 * r;
    if (r > 6750)
        limit = 350 * r - 1062500;
    else if (r > 4750)
        limit = 250 * r - 387500;
    else if (r > 1500)
        limit = 200 * r - 150000;
    if (const COMP *league = club->get_division()) {
        const int32_t level = league->get_reputation_level();
        limit += level > 16 ? 1000000 : level > 12 ? 500000 : level > 8 ? 250000 : level > 4 ? 125000 : 75000;
    }
    return limit >= amount;
}

// ---- the weekly regulation

void FINANCE_MANAGER::finance_regulation(CLUB *club, bool weekly)
{
    const DATABASE *database = get_database();
    CLUB_FINANCE *finance = full_finances_of(club);
    if (!database || !database->holds_game() || !finance)
        return;
    finance->update_revenue_share();
    const int8_t state = finance->get_financial_state();
    const int32_t reputation = club->get_reputation();
    RESCUE_RESULT request;
    bool paid = false;

    if (state >= 0) {
        // A club that has recovered leaves receivership before anything else is decided. Only
        // value 1 brings the recovery news, and its embargo is lifted directly, so no embargo news
        // goes out beside it.
        if (finance->receivership == 1 || finance->receivership == 2) {
            if (finance->receivership == 1) {
                FINANCIAL_RECOVERY_NEWS item;
                item.set_club(club);
                send_to_club_and_interested(item, club, 10);
                finance->lift_transfer_embargo();
            }
            finance->receivership = 0;
        }
        lift_embargo(club, *finance);
    }

    // With weekly false, states -1 and up stop before any decay or rescue. State -2 tests weekly
    // later, so even the new game's set-up can impose an embargo or put a club into receivership.
    switch (state) {
    case 2:
        if (!weekly)
            return;
        // Healthy states wear the decay down by 1 a week, each to its own floor: 5 in state 2, 0
        // in state 1 and 10 in state 0.
        if (finance->get_stadium_decay() > 5)
            finance->add_to_stadium_decay(-1);
        decay_ground(club, weekly);
        return;
    case -1:
        lift_embargo(club, *finance);
        if (!weekly)
            return;
        if (owns_ground(club, club->get_stadium()))
            finance->add_to_stadium_decay(1);
        if (club->training_facilities == 20 && reputation < 7250 && draw_below(random, 10) == 0)
            --club->training_facilities;
        // The attempts stop at the first that succeeds, so at most one rescue is made a week and
        // request describes that one. The order of the attempts differs from state to state and
        // sets which is preferred.
        paid = finance->try_running_cost_injection(request) || finance->try_debt_rescue(request) ||
               finance->try_takeover(request);
        break;
    case -2:
        // A club already in receivership gets no further rescue, embargo or bankruptcy; only its
        // ground goes on decaying.
        if (finance->receivership == 1) {
            decay_ground(club, weekly);
            return;
        }
        // The draw comes last, so it is made only for a club that meets the other conditions. At
        // reputation 5000 the embargo has a chance of 1 in 100. If it is not imposed, the next
        // test draws again for receivership, 1 in 10 at 5000 and certain at 500 or below.
        if (!finance->is_under_transfer_embargo() && (club->get_nation() && (club->get_nation()->get_unique_id() == 765 ||
                                                                            club->get_nation()->get_unique_id() == 793)) &&
            reputation > 3250 && draw_below(random, reputation) < 50) {
            finance->impose_transfer_embargo();
            send_embargo_news(club, 1);
        } else if (draw_below(random, reputation) < 500) {
            finance->transfer_budget_left = 0;
            finance->revenue_share = 15;
            BANKRUPTCY_NEWS item;
            item.set_club(club);
            send_to_club_and_interested(item, club, 10);
            club->set_club_flags(club->get_club_flags() & ~1);
            finance->receivership = 1;
            return;
        }
        if (!weekly)
            return;
        paid = finance->try_takeover(request) || finance->try_debt_rescue(request) ||
               finance->try_board_investment(request);
        if (club->training_facilities == 20 && reputation < 7250 && draw_below(random, 10) == 0)
            --club->training_facilities;
        if (owns_ground(club, club->get_stadium()))
            finance->add_to_stadium_decay(3);
        break;
    default:
        if (!weekly)
            return;
        if (state == 1) {
            if (finance->get_stadium_decay() > 0)
                finance->add_to_stadium_decay(-1);
        } else if (finance->get_stadium_decay() > 10) {
            finance->add_to_stadium_decay(-1);
        }
        paid = finance->try_board_investment(request) || finance->try_running_cost_injection(request) ||
               finance->try_debt_rescue(request);
        break;
    }
    finance_rescue(club, paid, request);
    decay_ground(club, weekly);
}

void FINANCE_MANAGER::finance_rescue(CLUB *club, bool paid, RESCUE_RESULT &request)
{
    if (!paid)
        return;
    CLUB_FINANCE *finance = full_finances_of(club);
    uint8_t lender = 0;
    const bool needs_financing = request.kind == rescue_kinds::debts_paid || request.kind == rescue_kinds::running_costs;
    // A loan is considered only for a sum above a tenth of the debt and beyond the club's means.
    // On a balance of -10000000, a rescue of 1000000 is not enough and 1000001 is. With a balance
    // above 0 the first bound is at or below 0 and any positive sum passes it.
    if (needs_financing && request.amount > -finance->get_balance() / 10 &&
        !is_within_club_means(club, request.amount)) {
        bool borrow = false;
        NON_PLAYER *chairman = club->get_chairman();
        if (chairman) {
            const club_finance_rules::CHAIRMAN_FIGURES figures = club_finance_rules::chairman_figures(*chairman);
            // A chairman with personal_2 below 6 always borrows. Otherwise attribute_11 decides:
            // 15 or more never borrows, 5 or less always does, as its draw cannot reach 5, and 10
            // borrows half the time. Each rescue without a loan costs the chairman a point of
            // attribute_11, making later loans likelier.
            if (figures.personal_2 >= 6) {
                if (figures.attribute_11 >= 15 || draw_below(random, figures.attribute_11) >= 5)
                    chairman->decrement_attribute_11();
                else
                    borrow = true;
            } else {
                borrow = true;
            }
        } else {
            borrow = draw_below(random, 5) != 0;
        }
        if (borrow) {
            const LOAN *loan = setup_loan(club, request.amount, -1, -1);
            if (!loan) {
                report_error(false, "FINANCE_MANAGER::finance_regulation() - Unable to setup loan", 0);
                return;
            }
            lender = loan->lender_kind;
        }
    }
    // The lender stays 0 in the news when no loan was taken. A loan that could not be made
    // returned above, so no news goes out for it.
    CLUB_CASH_INJECTION_NEWS item;
    item.setup(club, request.amount, request.second_amount, static_cast<uint8_t>(request.kind), lender, 0);
    send_to_club_manager(item, club);
}

void FINANCE_MANAGER::decay_ground(CLUB *club, bool weekly)
{
    CLUB_FINANCE *finance = full_finances_of(club);
    STADIUM *ground = club->get_stadium();
    // Nothing happens until the decay passes 50, so 50 itself is still spared, as is a club
    // without a division.
    if (!weekly || !finance || !ground || !club->get_division() || finance->get_stadium_decay() <= 50)
        return;
    const int32_t reputation = club->get_reputation();
    if ((ground->flags & 2) != 0 && reputation < 4250) {
        if (get_news()) {
            STADIUM_DECAY_NEWS decay;
            decay.setup(club, ground, 0, 0);
            send_to_club_manager(decay, club);
            // A chance of 1 in 3 clears flag 2. This branch leaves the decay as it is, so a club
            // that still meets the conditions comes back here the next week; once the flag is
            // gone, the capacity rule below takes over.
            if (draw_below(random, 3) == 0) {
                UNDERSOIL_HEATING_FAILURE_NEWS failure;
                send_to_club_manager(failure, club);
                ground->flags &= static_cast<uint8_t>(~2);
            }
        }
        if (club->training_facilities == 20)
            club->training_facilities = static_cast<uint8_t>(20 + draw_below(random, 4) + 1);
        else if (club->training_facilities > 1 && draw_below(random, club->training_facilities) != 0)
            --club->training_facilities;
        return;
    }
    // The chance of going on is the capacity over the reputation: 4000 places at a reputation of
    // 10000 give 40 in 100, and a capacity at or above the reputation makes it certain.
    if (ground->capacity <= 2750 || draw_below(random, reputation) >= ground->capacity)
        return;
    // A tenth of the capacity, rounded down to a multiple of 10: 12345 places give 1234 and then
    // 1230.
    const int32_t closed = static_cast<int32_t>(ground->capacity * 0.1) / 10 * 10;
    STADIUM_DECAY_NEWS decay;
    if (ground->second_capacity > closed) {
        ground->second_capacity -= closed;
        ground->capacity -= closed;
        decay.setup(club, ground, closed, 1);
    } else {
        decay.setup(club, ground, closed, 0);
    }
    send_to_club_manager(decay, club);
    ground->capacity -= closed;
    // Starting again from 20 spaces the closures out. In state -2, which adds 3 a week on an owned
    // ground, the decay needs 11 weeks to pass 50 again.
    finance->set_stadium_decay(20);
    uint8_t &level = club->training_facilities;
    // Better facilities fall faster: above 15 they lose 1 to 5 levels, from 8 to 15 exactly 1.
    // From 2 to 7 the loss is likely but not certain, 1 in 2 at level 2 and 6 in 7 at level 7.
    // Levels 0 and 1 stay.
    if (level > 15)
        level = static_cast<uint8_t>(std::max(0, level - 1 - draw_below(random, 5)));
    else if (level > 7)
        --level;
    else if (level > 1 && draw_below(random, level) != 0)
        --level;
}

void FINANCE_MANAGER::club_over_achieving(CLUB *club, ACTUAL_COMP *comp)
{
    check_board_budget_increase(club, comp);
}

// ---- the saved game

bool FINANCE_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version, 0))
        return false;
    const bool written = write_records(file, stadium_expansions) && write_records(file, loans);
    // The close comes first in the test so that it runs even after a failed write, and a failure
    // to close also fails the save.
    return file.close() && written;
}

bool FINANCE_MANAGER::load(const FOLDER &folder)
{
    clear();
    seed_random();
    FILE_STREAM file;
    // Any version is opened, and one this game never wrote refused.
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0))
        return false;
    const int16_t version = file.get_version();
    const bool work_flags = version >= work_flags_version;
    // The version is checked before any record is read, and the projects must be read before the
    // loans, as save writes them. A failure stops the reading but leaves in the lists the records
    // already added, until the next clear.
    const bool read = version >= first_version && version <= file_version &&
                      read_club_records(file, expansion_stream_size + (work_flags ? work_flags_size : 0), work_flags,
                                        stadium_expansions) &&
                      read_club_records(file, loan_stream_size, false, loans);
    file.close();
    return read;
}

FINANCE_MANAGER *get_finance_manager()
{
    return find_kept_process<FINANCE_MANAGER, process_ids::finance_manager>();
}
