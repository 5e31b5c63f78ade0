/*
 * Turns the stored facts of a club's finances into news text and carries those facts to and from a
 * stream. Part 0 gives the headline and part 1 the body, and other parts are refused with false. A
 * build picks a text row from amounts, flags and sources, translates it, and then fills in the
 * club, the cash and the other values, so the fields must have been set up or read back first.
 * Each reader mirrors its writer field by field and stops at the first failure; some kinds also
 * report that failure.
 */
#include "news/kinds/club_finance_news.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "news/kinds/finance_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_references.h"

using namespace finance_texts;
using transfer_news::read_comp;
using transfer_news::read_person;
using transfer_news::write_comp;
using transfer_news::write_person;
using news_references::read_club;

namespace {

constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;

// The manager's attribute bytes when he is no actual non-player, and the reputation
// without a club.
constexpr uint8_t default_attribute = 10;
// With this value the budget limits come to 875,000 for the low one, 4,375,000 for the high one
// and 7,000,000 for the hefty one.
constexpr int16_t reputation_without_club = 3500;
// The budget below which nothing is available, and the reputation multiples the budget
// sentences compare with.
constexpr int32_t no_budget = 1000;
constexpr int32_t low_multiple = 250;
constexpr int32_t high_multiple = 1250;
constexpr int32_t hefty_multiple = 2000;
// A second amount of injected money at most this is small.
constexpr int32_t small_amount = 50000;
constexpr int32_t local_sponsor_amount = 100000;
// The nations whose fans the merchandise headline names.
constexpr int32_t china_id = 110;
constexpr int32_t japan_id = 116;

// The nation is cleared before the database is tried, so a missing database gives false and no
// nation, not a stale pointer.
bool read_nation(DATA_STREAM &stream, NATION *&nation)
{
    DATABASE *database = get_database();
    nation = nullptr;
    return database && database->read_nation_reference(nation, stream);
}

// Without a club the result is 0, which also brings the injection threshold down to 0.
int32_t reputation_of(const CLUB *club)
{
    return club ? club->get_reputation() : 0;
}

void fill_club(RAW_STRING &text, const CLUB *club, int8_t variant = link_variant)
{
    if (club)
        text.insert_client(1, club, variant);
}

// The row is translated into a string of its own and then joined after a blank line, which keeps
// the text already in the output. Placeholders are left open here, so the caller fills them after
// this call.
void append_paragraph(RAW_STRING &output, int32_t row)
{
    RAW_STRING paragraph;
    translate_row(paragraph, row);
    output.append_text("\n\n");
    output.append(paragraph);
}

// A kind that stops at the first failure reports it.
bool reported(bool done, const char *what)
{
    // The result passes through unchanged, so a whole chain of reads or writes can be wrapped in
    // one call. The chain has finished before this runs, and the message can't tell which field
    // failed.
    if (!done)
        report_error(true, what, 0);
    return done;
}

// The newspaper an article of the club's nation appears in: the first source that lists
// the nation, else the world's first.
const MEDIA_SOURCE *newspaper_of(const CLUB *club)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::media_sources) : nullptr;
    // An empty table has no first record to fall back on, so it's ruled out here along with a
    // missing one.
    if (!table || table->get_count() == 0)
        return nullptr;
    const NATION *nation = club ? club->get_nation() : nullptr;
    // Table order decides between several sources that list the same nation. Without a nation the
    // loop is skipped and the fallback is used.
    for (int32_t i = 0; nation && i < table->get_count(); ++i) {
        const auto *source = dynamic_cast<const MEDIA_SOURCE *>(table->get_record(i));
        for (int32_t j = 0; source && j < source->id_list.get_count(); ++j)
            if (source->id_list.get(j) == nation->get_unique_id())
                return source;
    }
    // The cast gives null if the first record is no media source, so callers must still test the
    // result.
    return dynamic_cast<const MEDIA_SOURCE *>(table->get_record(0));
}

} // namespace

bool CLUB_FINANCE_NEWS::concerns_team(const TEAM_BASE *team) const
{
    return names_team(team, {}, {club});
}

// ---- the season's transfer budget

void CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS::setup(CLUB *new_club, int32_t new_budget, int32_t new_share,
                                                   int32_t new_flags, PERSON *new_manager)
{
    club = new_club;
    budget = new_budget;
    share = new_share;
    flags = new_flags;
    manager = new_manager;
    // Which of the manager's attributes these are is not said; they are stored and never
    // shown.
    first_attribute = default_attribute;
    second_attribute = default_attribute;
    // The reputation is taken once and stored with the item, so the wording of the body doesn't
    // shift when the club's reputation later changes.
    reputation = club ? club->get_reputation() : reputation_without_club;
}

bool CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS::build_text(const PERSON *viewer, RAW_STRING &output,
                                                        int32_t part) const
{
    if (part == 0) {
        translate_row(output, budget_headline);
        fill_club(output, club);
        return true;
    }
    if (part != 1)
        return false;
    // With a reputation of 4,000 the low limit is 1,000,000, the high one 5,000,000 and the hefty
    // one 8,000,000. A normal budget of 6,000,000 then reads as normal_high, while exactly
    // 5,000,000 is still normal because the comparisons are strict. With the short-of-money flag,
    // 900,000 is paltry and 1,000,000 is poor_given.
    const int64_t low = int64_t(low_multiple) * reputation;
    // The order of the tests is the priority: a budget under 1,000 overrides the other outcomes,
    // then come overspent, normal, modest and short of money. This starting row stays when none of
    // those flags is set. Masks of two bits match on either bit. The lack of confidence counts
    // just within the normal budget and below the low limit; its row is written with the namespace
    // because the class has a flag of the same name, which would be found first.
    int32_t row = around;
    if (budget < no_budget)
        row = (flags & short_of_money) ? none_poor : none_available;
    else if (flags & overspent)
        row = extravagant;
    else if (flags & normal_budget)
        row = (flags & no_confidence) && budget < low               ? finance_texts::no_confidence
              : budget > int64_t(hefty_multiple) * reputation        ? hefty
              : budget > int64_t(high_multiple) * reputation         ? normal_high
                                                                     : normal;
    else if (flags & modest_budget)
        row = budget > int64_t(high_multiple) * reputation ? modest_high : modest;
    else if (flags & short_of_money)
        row = budget < low ? paltry : poor_given;
    translate_row(output, row);
    // A share of 100 is all, 51 to 99 most, 1 to 50 small and 0 none, so exactly half counts as
    // small.
    append_paragraph(output, share == 100 ? share_all : share > 50 ? share_most : share == 0 ? share_none : share_small);
    // The values go in after both paragraphs are joined, so that placeholders in the second one
    // can be filled too.
    fill_club(output, club);
    output.insert_cash(1, CASH(budget));
    return true;
}

bool CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The second attribute goes before the first, and the flags before the share. The reader
    // relies on this order; two fields of equal width swapped on one side would be exchanged
    // without any read failing.
    return reported(DATABASE::write_club_reference(club, stream) && write_person(stream, manager) &&
                        stream.write_long(budget) && stream.write_long(flags) && stream.write_long(share) &&
                        stream.write_char(second_attribute) && stream.write_char(first_attribute) &&
                        stream.write_short(reputation),
                    "CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS::write_kind_data - The budget could not be written.");
}

bool CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Fields are filled as the chain advances, so after a failure the item holds a mix of new and
    // earlier values and shouldn't be used.
    return reported(read_club(stream, club) && read_person(stream, manager) && stream.read_long(budget) &&
                        stream.read_long(flags) && stream.read_long(share) && stream.read_char(second_attribute) &&
                        stream.read_char(first_attribute) && stream.read_short(reputation),
                    "CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS::read_kind_data - The budget could not be read.");
}

// ---- a foreign star's merchandise

bool CLUB_MERCHANDISE_INCREASE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // Without a nation the id is -1, which matches neither named nation and leads to the general
    // foreign headline.
    const int32_t nation_id = nation ? nation->get_unique_id() : -1;
    if (part == 0) {
        translate_row(output, nation_id == china_id   ? chinese_headline
                              : nation_id == japan_id ? japanese_headline
                                                      : foreign_headline);
    } else if (part == 1) {
        // The source decides both the wording and whether a newspaper has to be found: the
        // director's text needs none.
        translate_row(output, source ? director_praise : article_praise);
        if (!source)
            if (const MEDIA_SOURCE *paper = newspaper_of(club)) {
                RAW_STRING name;
                // The paper is looked up each time the text is built and isn't stored with the
                // item. If none is found the article text remains, without a name inserted.
                paper->get_text(name, "");
                output.insert_string(1, name);
            }
        if (player)
            output.insert_client(1, player, link_variant);
        if (nation)
            output.insert_client(1, nation, link_variant);
    } else {
        return false;
    }
    // Reached for the headline and the body alike, as both take the club.
    fill_club(output, club);
    return true;
}

bool CLUB_MERCHANDISE_INCREASE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The nation goes out as a 16-bit reference, which read_nation has to match on the way back.
    return DATABASE::write_club_reference(club, stream) && write_person(stream, player) &&
           DATABASE::write_record_reference_16(nation, stream) && stream.write_long(source);
}

bool CLUB_MERCHANDISE_INCREASE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, player) && read_nation(stream, nation) &&
           stream.read_long(source);
}

// ---- money put into the club

void CLUB_CASH_INJECTION_NEWS::setup(CLUB *new_club, int32_t new_amount, int32_t new_second_amount,
                                     uint8_t new_injection, uint8_t new_source, uint8_t new_years)
{
    club = new_club;
    amount = new_amount;
    second_amount = new_second_amount;
    injection = new_injection;
    source = new_source;
    years = new_years;
}

bool CLUB_CASH_INJECTION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    const int32_t reputation = reputation_of(club);
    // The threshold grows with the square of the reputation: 4,000 gives 16,000,000 times 0.025,
    // or 400,000, and 1,000 gives 25,000. The square is worked out in floating point so that it
    // can't overflow 32 bits.
    const int64_t threshold = static_cast<int64_t>(double(reputation) * reputation * 0.025);
    // The figure for the first cash placeholder; one case of new owners replaces it below.
    int32_t shown = amount;
    // A negative row means that nothing was chosen, which is how an unknown kind of injection
    // comes out of either switch.
    int32_t row = -1;
    if (part == 0) {
        switch (injection) {
        case transfer_funds:
            row = funds_headline;
            break;
        case new_owners:
            row = new_board_headline;
            break;
        case share_issue:
            row = shares_headline;
            break;
        case sponsorship:
            row = sponsorship_headline;
            break;
        case public_company:
            row = plc_headline;
            break;
        case debts_paid:
        case running_costs:
            // Only money from the bank is called a loan in the headline; the board's and the
            // chairman's share the other one.
            row = source == from_bank ? loan_headline : injection_headline;
            break;
        default:
            break;
        }
    } else if (part == 1) {
        switch (injection) {
        case transfer_funds:
            // The order matters, as each test relies on the earlier ones having failed. At a
            // threshold of 25,000, a second amount of 60,000 is injected_available and 40,000 is
            // injected_small_share, being above the threshold but not above 50,000. At a threshold
            // of 400,000, 300,000 is injected_very_small, as is 0. A negative amount can't pass
            // the first two tests, because the threshold is never below 0.
            row = second_amount > threshold && second_amount > small_amount ? injected_available
                  : second_amount > threshold                              ? injected_small_share
                  : second_amount < 0                                      ? injected_none_left
                                                                           : injected_very_small;
            break;
        case new_owners:
            // Transfer money is mentioned when it beats both the fixed limit and the club's own
            // threshold. It then takes the place of the main amount, so both cash placeholders get
            // the same figure. Otherwise the main amount alone picks the row: up to and including
            // 50,000 it's the package, above that the debts.
            if (second_amount > small_amount && second_amount > threshold) {
                row = new_board_funds;
                shown = second_amount;
            } else {
                row = amount <= small_amount ? new_board_package : new_board_debts;
            }
            break;
        case debts_paid:
            // A source that is neither the board nor the bank is worded as the chairman, even if
            // its value is none of the three constants. The running costs below follow the same
            // rule.
            row = source == from_board ? debts_board : source == from_bank ? debts_bank : debts_chairman;
            break;
        case running_costs:
            row = source == from_board ? running_board : source == from_bank ? running_bank : running_chairman;
            break;
        case share_issue:
            row = shares_issued;
            break;
        case sponsorship:
            // A deal of exactly 100,000 already counts as the larger kind.
            row = amount < local_sponsor_amount ? sponsor_local : sponsor_deal;
            break;
        case public_company:
            row = plc;
            break;
        default:
            break;
        }
    } else {
        return false;
    }
    // An unknown kind of injection gives an empty text but still counts as built, unlike a part
    // outside 0 and 1, which returns false.
    if (row < 0) {
        output.clear();
        return true;
    }
    translate_row(output, row);
    // The same values are offered whichever row was picked, so a new row can use them without a
    // change here, provided it keeps this numbering: cash 1 is the shown figure, cash 2 the second
    // amount and number 1 the years.
    fill_club(output, club);
    output.insert_cash(1, CASH(shown));
    output.insert_cash(2, CASH(second_amount));
    output.insert_number(1, years);
    // A chairman's loan names the club's chairman.
    if (const PERSON *chairman = club ? club->get_chairman() : nullptr)
        output.insert_client(2, chairman, link_variant);
    return true;
}

bool CLUB_CASH_INJECTION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The kind of injection, the source and the years take one byte each, in that order.
    return reported(DATABASE::write_club_reference(club, stream) && stream.write_long(amount) &&
                        stream.write_long(second_amount) && stream.write_char(injection) &&
                        stream.write_char(source) && stream.write_char(years),
                    "CLUB_CASH_INJECTION_NEWS::write_kind_data - The injection could not be written.");
}

bool CLUB_CASH_INJECTION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // The kind and source are accepted as they come, without a range check; build_text copes with
    // unknown values by its default cases.
    return reported(read_club(stream, club) && stream.read_long(amount) && stream.read_long(second_amount) &&
                        stream.read_char(injection) && stream.read_char(source) && stream.read_char(years),
                    "CLUB_CASH_INJECTION_NEWS::read_kind_data - The injection could not be read.");
}

// ---- the receivers

bool FINANCIAL_RECOVERY_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        translate_row(output, recovery_headline);
    else if (part == 1)
        translate_row(output, recovery);
    else
        return false;
    fill_club(output, club);
    return true;
}

// Bankruptcy differs from recovery just in its kind number and its texts. The stored data and the
// test of whom it concerns are inherited, so a change to those in the recovery class changes both.
bool BANKRUPTCY_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        translate_row(output, bankruptcy_headline);
    else if (part == 1)
        translate_row(output, bankruptcy);
    else
        return false;
    fill_club(output, club);
    return true;
}

bool FINANCIAL_RECOVERY_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The club is the whole stored record, and the bankruptcy item uses the same format.
    return DATABASE::write_club_reference(club, stream);
}

bool FINANCIAL_RECOVERY_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club);
}

bool FINANCIAL_RECOVERY_NEWS::concerns(PERSON *person)
{
    const NATION *nation = club ? club->get_nation() : nullptr;
    // The cast works as a filter and its result isn't used further. A null person fails it too, so
    // the calls on the person below are reached with a real one.
    const auto *actual = dynamic_cast<const ACTUAL_PERSON *>(person);
    if (!nation || !actual)
        return false;
    // What the person belongs to need not be a club; when the cast fails, nationality alone
    // decides. Both a foreigner at a club in the nation and a national at a club abroad are
    // concerned.
    const auto *own = dynamic_cast<const CLUB *>(person->get_club());
    return (own && own->get_nation() == nation) || person->get_nationality() == nation;
}

// ---- dividends

bool DIVIDEND_PAYOUT_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        translate_row(output, dividend_headline);
    else if (part == 1)
        translate_row(output, dividend);
    else
        return false;
    // A dividend item holds no club, so the amount is the single value filled in.
    output.insert_cash(1, CASH(amount));
    return true;
}

bool DIVIDEND_PAYOUT_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return stream.write_long(amount);
}

bool DIVIDEND_PAYOUT_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return stream.read_long(amount);
}

// ---- the board's extra funds

void CLUB_BOARD_BUDGET_INCREASE_NEWS::setup(CLUB *new_club, int32_t new_increase, int32_t new_budget,
                                            int32_t new_previous_share, int32_t new_share, int32_t new_reasons,
                                            PERSON *new_manager, COMP *new_comp)
{
    // The increase comes before the new budget and the previous share before the new one. They are
    // neighbouring integers of one type, so the compiler won't notice a caller that swaps them.
    club = new_club;
    increase = new_increase;
    budget = new_budget;
    previous_share = new_previous_share;
    share = new_share;
    reasons = new_reasons;
    manager = new_manager;
    comp = new_comp;
}

bool CLUB_BOARD_BUDGET_INCREASE_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        translate_row(output, increase_headline);
        fill_club(output, club);
        return true;
    }
    if (part != 1)
        return false;
    // The competition text needs both the competition and its reason flag. The flag is tested as a
    // bit, so other reasons may be set beside it; a flag without a competition falls back to the
    // text about finances.
    translate_row(output, comp && (reasons & earned_in_comp) ? increase_comp : increase_finances);
    output.append_text("\n\n");
    // The share is mentioned only when it changed: going from 50 to 75 adds a sentence with 75,
    // and the old figure isn't inserted. The number is filled in before the sentence is joined, so
    // it applies to that sentence and not to the main text.
    if (share != previous_share) {
        RAW_STRING sentence;
        translate_row(sentence, increase_share);
        sentence.insert_number(1, share);
        output.append(sentence);
    }
    if (comp)
        output.insert_client(1, comp, link_variant);
    // Cash 1 is the extra money and cash 2 the budget.
    output.insert_cash(1, CASH(increase));
    output.insert_cash(2, CASH(budget));
    return true;
}

bool CLUB_BOARD_BUDGET_INCREASE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The stream has the budget before the increase, the reverse of setup's parameters. The reader
    // follows the stream's order, not setup's.
    return DATABASE::write_club_reference(club, stream) && write_person(stream, manager) &&
           stream.write_long(budget) && stream.write_long(increase) && stream.write_long(reasons) &&
           stream.write_long(previous_share) && stream.write_long(share) && write_comp(stream, comp);
}

bool CLUB_BOARD_BUDGET_INCREASE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_club(stream, club) && read_person(stream, manager) && stream.read_long(budget) &&
           stream.read_long(increase) && stream.read_long(reasons) && stream.read_long(previous_share) &&
           stream.read_long(share) && read_comp(stream, comp);
}

// ---- the players' union's embargo

void TRANSFER_EMBAGO_NEWS::setup(CLUB *new_club, uint8_t new_embargo)
{
    club = new_club;
    embargo = new_embargo;
}

bool TRANSFER_EMBAGO_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // Any value other than 0 reads as a placed embargo, in the headline and the body alike.
    if (part == 0)
        translate_row(output, embargo ? embargo_placed_headline : embargo_lifted_headline);
    else if (part == 1)
        translate_row(output, embargo ? embargo_placed : embargo_lifted);
    else
        return false;
    // The club goes in with the plain variant here, whereas most kinds above use fill_club's
    // default.
    fill_club(output, club, plain_variant);
    return true;
}

bool TRANSFER_EMBAGO_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The embargo travels as a single byte behind the club.
    return reported(DATABASE::write_club_reference(club, stream) && stream.write_char(embargo),
                    "TRANSFER_EMBAGO_NEWS::write_kind_data - The embargo could not be written.");
}

bool TRANSFER_EMBAGO_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return reported(read_club(stream, club) && stream.read_char(embargo),
                    "TRANSFER_EMBAGO_NEWS::read_kind_data - The embargo could not be read.");
}

// ---- repaid debts

void LOAN_REPAYMENT_NEWS::setup(CLUB *new_club, int32_t new_amount, uint8_t new_debts_remain)
{
    club = new_club;
    amount = new_amount;
    debts_remain = new_debts_remain;
}

bool LOAN_REPAYMENT_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // The headline is the same for a full and a partial repayment; the remaining debts change just
    // the body.
    if (part == 0)
        translate_row(output, repayment_headline);
    else if (part == 1)
        translate_row(output, debts_remain ? repaid_part : repaid_all);
    else
        return false;
    fill_club(output, club, plain_variant);
    return true;
}

bool LOAN_REPAYMENT_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The amount precedes the club here, while the other kinds in this file that name a club write
    // it first. The reader below depends on that.
    return reported(stream.write_long(amount) && DATABASE::write_club_reference(club, stream) &&
                        stream.write_char(debts_remain),
                    "LOAN_REPAYMENT_NEWS::write_kind_data - The repayment could not be written.");
}

bool LOAN_REPAYMENT_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return reported(stream.read_long(amount) && read_club(stream, club) && stream.read_char(debts_remain),
                    "LOAN_REPAYMENT_NEWS::read_kind_data - The repayment could not be read.");
}
