// The eight kinds of offer beside the plain approach. Each is made by the factory from its
// stored kind byte and answers its kind; their own terms come with the full transfer, the
// loan, trial and first-option offers and the co-ownership, enquiry, draft and league swap
// offers. Each writes the common part and then its own terms, except the draft pick, whose
// own fields come first.
#pragma once

#include "database/clubs/club_draft_pick.h"
#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/qv_date.h"
#include "managers/transfers/full_transfer_offer.h"
#include "managers/transfers/transfer_offer.h"

class COMP;
class CONTRACT_OFFER;
class PLAYER_FIRST_OPTION_INFO;

// The loan lengths loans, loan contracts and the transfer rules share: bit n-1 for a loan
// of n months (n = 1 to 12), or the end of the season.
namespace loan_lengths {
constexpr uint16_t longest_month_bit = 2048;
constexpr uint16_t season = 4096;
} // namespace loan_lengths

// The months a loan length stands for: 1 to 12 for the month bits, 0 for any other code
// (the season-long loan included).
uint8_t loan_length_to_months(uint16_t loan_length);

// A loan, a trial and a draft pick carry their own contract offer, which goes to the
// person as soon as the offer is accepted: the one the offer builds, the caller's. None
// for any other kind, or when memory runs out.
CONTRACT_OFFER *build_carried_contract_offer(const TRANSFER_OFFER &offer);

class LOAN_OFFER : public TRANSFER_OFFER
{
public:
    // The record version from which a loan carries its wage share.
    static constexpr uint8_t wage_share_version = 2;

    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;
    // The common copy; the loan terms only from another loan.
    TRANSFER_OFFER *copy_values(const TRANSFER_OFFER &other) override;
    bool completes_without_contract() const override { return true; }
    uint8_t get_kind() const override { return offer_kinds::loan; }

    // The day the loan ends: today plus the months at 30.44 days each; for a season-long
    // loan the start of the next close season under the borrowing team's rules. A length
    // that is no single valid bit, or a season-long loan without rules, ends today.
    QV_SHORT_DATE get_end_date() const;
    // The loan contract the person is offered, from today to the end date at the loan fee
    // a week, under the borrowing club; the caller's. None when memory runs out.
    CONTRACT_OFFER *build_contract_offer() const;

    uint16_t loan_length = 4;
    // The fee for which the borrowing club may buy him later; -1 none.
    int32_t future_fee = -1;
    // Handed unchanged to the loan contract.
    uint8_t loan_flags = 3;
    // The percentage of his wage the borrowing club pays.
    uint8_t wage_share = 0;
};

class TRIAL_OFFER : public TRANSFER_OFFER
{
public:
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;
    TRANSFER_OFFER *copy_values(const TRANSFER_OFFER &other) override;
    bool completes_without_contract() const override { return true; }
    uint8_t get_kind() const override { return offer_kinds::trial; }

    // Today plus the trial's weeks.
    QV_SHORT_DATE get_end_date() const;
    // A trial contract under the buying club from today to the end date; the caller's.
    // None when memory runs out.
    CONTRACT_OFFER *build_contract_offer() const;

    // The trial's length in weeks.
    uint8_t trial_weeks = 1;
};

class FIRST_OPTION_OFFER : public TRANSFER_OFFER
{
public:
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;
    TRANSFER_OFFER *copy_values(const TRANSFER_OFFER &other) override;
    // The price of the option and twice what is paid for it now.
    int32_t get_value_of_offer_to_selling_team(bool strip) override;
    uint8_t get_kind() const override { return offer_kinds::first_option; }

    int32_t get_option_price() const { return option_price; }
    uint8_t get_option_years() const { return option_years; }
    // The buying club's option on the person at the option price, for the option's years;
    // the caller's. None without a person or memory.
    PLAYER_FIRST_OPTION_INFO *build_first_option_info() const;

    // The price at which the buying club may take him up.
    int32_t option_price = 0;
    uint8_t option_years = 0;
};

class COOWN_OFFER : public TRANSFER_OFFER
{
public:
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;
    TRANSFER_OFFER *copy_values(const TRANSFER_OFFER &other) override;
    uint8_t get_kind() const override { return offer_kinds::coown; }

    // 0 the holding club, 1 the buying team.
    uint8_t club_choice = 1;
    // -1 none.
    int32_t buyout_fee = -1;
    uint8_t coown_years = 1;
};

class ENQUIRY_OFFER : public TRANSFER_OFFER
{
public:
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;
    TRANSFER_OFFER *copy_values(const TRANSFER_OFFER &other) override;
    uint8_t get_kind() const override { return offer_kinds::enquiry; }

    // 1 when the player's own club offers him to other clubs.
    uint8_t offered_to_clubs = 0;
};

class DRAFT_OFFER : public TRANSFER_OFFER
{
public:
    // The pick's own fields, then the common part.
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;
    bool completes_without_contract() const override { return true; }
    uint8_t get_kind() const override { return offer_kinds::draft; }

    // The drafting club's league contract, held by the league body and already accepted;
    // the caller's. None without a draft competition or memory.
    CONTRACT_OFFER *build_contract_offer() const;

    // The league competition whose draft made the pick; none until the pick is applied.
    COMP *draft_comp = nullptr;
    // The draft's team group: 0 for team kinds 4 to 7, 1 for team kind 8.
    uint8_t draft_group = 0;
};

// Players and draft picks exchanged between clubs of a league whose body holds the
// contracts. Each list holds at most 127 entries, the most its count byte tells.
class LEAGUE_SWAP_OFFER : public TRANSFER_OFFER
{
public:
    // Appends the person with no value credited and no answer yet; a full list refuses him.
    void add_exchange(PERSON *exchanged) override;
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;
    // The common copy; the other's exchange list and draft allocations replace these only
    // when it has such lists.
    TRANSFER_OFFER *copy_values(const TRANSFER_OFFER &other) override;
    uint8_t get_kind() const override { return offer_kinds::league_swap; }
    uint8_t get_exchange_count() const override { return static_cast<uint8_t>(exchanges.get_count()); }
    EXCHANGED_PERSON *get_exchange(int32_t index) const override;
    ARRAY<EXCHANGED_PERSON, int8_t> *get_exchanges() override { return &exchanges; }
    // Whether the buying team may add the person: the market allows the exchange with the
    // team that holds the offer's person and he is not in the list yet. No transfer dates
    // are compared within a league.
    bool can_add_exchange(const PERSON *exchanged) const override;
    bool involves_person(const PERSON *someone) const override;
    ARRAY<DRAFT_ALLOCATION_INFO *, int8_t> *get_draft_allocations() override { return &draft_allocations; }
    uint8_t get_draft_allocation_count() const override
    {
        return static_cast<uint8_t>(draft_allocations.get_count());
    }
    // The weekly wage of the person's club contract; 0 without one.
    int32_t get_wage_at(const PERSON *someone) const override;
    // The main person's answer, or the agreement byte of a person given in exchange.
    bool set_contract_status(const PERSON *someone, uint8_t status) override;
    const ARRAY<DRAFT_ALLOCATION_INFO *, int8_t> *get_draft_allocations() const override
    {
        return &draft_allocations;
    }

    STEP_ARRAY<EXCHANGED_PERSON, int8_t, 1> exchanges;
    // The buying club's picks that go to the holding club with the deal; owned, at most 127.
    DEL_ARRAY<DRAFT_ALLOCATION_INFO *, int8_t> draft_allocations;
};
