// A full contract's own terms and clauses: its stream form, the clause look-ups and texts,
// and how squad statuses rank against one another.
#include "database/database.h"
#include "database/persons/contract.h"
#include "foundation/cash.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

namespace {

// Files before this version numbered the wage clauses from 4: their yearly rise was kept
// under two kinds, and both are the one yearly rise now.
constexpr int16_t wage_clauses_renumbered_version = 103;

struct CLAUSE_TEXTS
{
    const char *name;
    // Slot #1 is filled by clause_text with the clause's value after the text is copied.
    const char *description;
};

// By kind 0-5; the in-force kinds 9 and 10 borrow the descriptions of kinds 1 and 2.
const CLAUSE_TEXTS clause_texts[] = {
    {"Minimum Fee Release Clause", "Minimum fee release clause of <%cash#1-long-roundlarge>"},
    {"Relegation Release Clause", "Relegation release clause of <%cash#1-long-roundlarge>"},
    {"Non Promotion Release Clause", "Non-promotion release clause of <%cash#1-long-roundlarge>"},
    {"Yearly Wage Rise", "Yearly wage rise of <%number#1>%"},
    {"Promotion Wage Rise", "Promotion wage rise of <%number#1>%"},
    {"Relegation Wage Drop", "Relegation wage drop of <%number#1>%"},
};

// Relegation and non-promotion clauses count only in their in-force form; kinds 1 and 2 answer
// false.
bool is_release_kind(uint8_t kind)
{
    return kind == clause_kinds::minimum_fee_release || kind == clause_kinds::relegation_release_in_force ||
           kind == clause_kinds::non_promotion_release_in_force;
}

// Statuses 1 to 6 rank as their number; on trial, none and not needed rank below them.
int32_t status_rank(int8_t status)
{
    // A higher rank means a lower standing: 8, 0 and 7 become 9, 10 and 11, clear of 1 to 6.
    switch (status) {
    case 8:
        return 9;
    case 0:
        return 10;
    case 7:
        return 11;
    default:
        return status;
    }
}

} // namespace

bool FULL_CONTRACT::load(DATA_STREAM &stream, DATABASE &database)
{
    uint8_t count = 0;
    if (!stream.read_char(full_time) || !stream.read_char(spare_c) || !stream.read_short(spare_d) ||
        !stream.read_long(appearance_bonus) || !stream.read_long(goal_bonus) || !stream.read_long(assist_bonus) ||
        !stream.read_long(clean_sheet_bonus) || !stream.read_char(count) || !stream.read_long(signing_on_fee) ||
        !stream.read_char(length_code) || !stream.read_char(job))
        return false;
    // The count is kept in a signed byte: a larger one is a damaged record.
    if (count > max_clauses)
        return false;
    const int16_t version = database.get_layout_version();
    // Drops the clauses of an earlier load or add_clause, so those read next do not pile on top of
    // them.
    remove_clauses();
    for (uint8_t i = 0; i < count; ++i) {
        CONTRACT_CLAUSE clause;
        if (!stream.read_char(clause.kind) || !stream.read_long(clause.value))
            return false;
        // Old 4 becomes 3, joining the 3 that stays; old 5 and 6 become 4 and 5, and higher kinds
        // move down one too, so 10 becomes 9.
        if (version < wage_clauses_renumbered_version && clause.kind > clause_kinds::yearly_wage_rise)
            --clause.kind;
        if (clauses.add(clause) < 0)
            return false;
    }
    return CONTRACT::load(stream, database);
}

// Must keep load's field order, with the count ahead of the signing-on fee. Kinds go out in the
// present numbering, so they must be read back under version 103 or later, or load would shift
// them again.
bool FULL_CONTRACT::save(DATA_STREAM &stream) const
{
    if (!stream.write_char(full_time) || !stream.write_char(spare_c) || !stream.write_short(uint16_t(spare_d)) ||
        !stream.write_long(appearance_bonus) || !stream.write_long(goal_bonus) || !stream.write_long(assist_bonus) ||
        !stream.write_long(clean_sheet_bonus) || !stream.write_char(uint8_t(clauses.get_count())) ||
        !stream.write_long(signing_on_fee) || !stream.write_char(length_code) || !stream.write_char(job))
        return false;
    for (int32_t i = 0; i < clauses.get_count(); ++i) {
        const CONTRACT_CLAUSE *clause = clauses.get_element_address(i);
        if (!stream.write_char(clause->kind) || !stream.write_long(clause->value))
            return false;
    }
    return CONTRACT::save(stream);
}

// Positive when the given status ranks below the contract's own, negative when above. Status 8
// against an own 2 gives 9 - 2 = 7; 0 against 7 gives 10 - 11 = -1.
int8_t FULL_CONTRACT::compare_squad_status(int8_t status) const
{
    return int8_t(status_rank(status) - status_rank(get_squad_status()));
}

CONTRACT_CLAUSE *FULL_CONTRACT::get_clause(int32_t index) const
{
    return const_cast<CONTRACT_CLAUSE *>(clauses.get_element_address(index));
}

CONTRACT_CLAUSE *FULL_CONTRACT::find_clause(uint8_t clause_kind) const
{
    // The first match wins: add_clause accepts duplicates, and a later clause of the same kind is
    // not reached.
    for (int32_t i = 0; i < clauses.get_count(); ++i)
        if (get_clause(i)->kind == clause_kind)
            return get_clause(i);
    return nullptr;
}

CONTRACT_CLAUSE *FULL_CONTRACT::get_cheapest_release_clause() const
{
    CONTRACT_CLAUSE *cheapest = nullptr;
    for (int32_t i = 0; i < clauses.get_count(); ++i) {
        CONTRACT_CLAUSE *clause = get_clause(i);
        // The earlier of two equal values stays. Given a minimum fee of 5000 and a kind 1 clause
        // of 3000, the 5000 clause is returned; were the other kind 9, it would be the 3000 one.
        if (is_release_kind(clause->kind) && (!cheapest || clause->value < cheapest->value))
            cheapest = clause;
    }
    return cheapest;
}

bool FULL_CONTRACT::add_clause(uint8_t kind, int32_t value)
{
    CONTRACT_CLAUSE clause;
    clause.kind = kind;
    clause.value = value;
    // Testing the cap first leaves a full list untouched. It is the cap load enforces too, so a
    // longer list could not be read back.
    return clauses.get_count() < max_clauses && clauses.add(clause) >= 0;
}

void clause_name(uint8_t kind, RAW_STRING &output)
{
    // Kinds 9 and 10 lie past the table, so here they leave output as it was; clause_text maps
    // them back first.
    if (kind < sizeof clause_texts / sizeof clause_texts[0])
        output = clause_texts[kind].name;
}

void clause_text(const CONTRACT_CLAUSE &clause, RAW_STRING &output, uint8_t &in_force)
{
    uint8_t kind = clause.kind;
    in_force = 0;
    if (kind == clause_kinds::relegation_release_in_force || kind == clause_kinds::non_promotion_release_in_force) {
        in_force = 1;
        // Has to precede the look-up and the cash test below: kind 9 becomes 1, which has a
        // description and is shown as money.
        kind = kind == clause_kinds::relegation_release_in_force ? clause_kinds::relegation_release
                                                                  : clause_kinds::non_promotion_release;
    }
    if (kind < sizeof clause_texts / sizeof clause_texts[0])
        output = clause_texts[kind].description;
    if (kind <= clause_kinds::non_promotion_release)
        output.insert_cash(1, CASH(clause.value));
    else
        output.insert_number(1, clause.value);
}

// The arguments cannot be swapped: 13 wanted passes with 0 held, while 0 wanted fails with 13
// held. A wanted kind without a case, such as 9, matches nothing.
bool clause_kinds_compatible(uint8_t wanted, uint8_t held)
{
    switch (wanted) {
    case 0:
        return held == 0 || held == 1 || held == 2 || held == 12 || held == 14;
    case 1:
    case 2:
        return held <= 2;
    case 3:
    case 4:
    case 5:
        return held == wanted;
    case 12:
    case 13:
    case 14:
        return held == 0 || held == wanted;
    default:
        return false;
    }
}
