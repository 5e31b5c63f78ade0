// A transfer bid: a fee now, part of it perhaps in monthly instalments, money due on league
// games, caps, goals and promotion, a share of the player's next sale and players given in
// exchange. Both clubs value such a package in money, a computer buyer builds one from its
// shortlist entry, and the selling club raises it into its counter-offer.
#pragma once

#include "foundation/array.h"
#include "managers/transfers/transfer_offer.h"

#include <cstdint>

struct SHORTLIST_ENTRY;

class FULL_TRANSFER_OFFER : public TRANSFER_OFFER
{
public:
    // The base set-up, with every term of the package cleared (the exchange list stays);
    // a full transfer is never reported suitable, so the answer is false.
    bool setup(PERSON *new_person, TEAM_BASE *team, int32_t new_fee) override;
    // Appends the person with no value credited and no answer yet. The stored count is one
    // byte, so the list takes no more than its index type holds and a person past that is
    // refused.
    void add_exchange(PERSON *exchanged) override;
    bool write(DATA_STREAM &stream) const override;
    bool read(DATA_STREAM &stream) override;
    // The base copy; the other's exchange list replaces this one only when it has one, and
    // every term comes from the other's getters (0 for the kinds without them).
    TRANSFER_OFFER *copy_values(const TRANSFER_OFFER &other) override;
    // What the package is worth to the selling club in money now; with strip, every term
    // worth nothing to it is taken out of the offer.
    int32_t get_value_of_offer_to_selling_team(bool strip) override;
    // What the package costs the buying club.
    int32_t get_value_of_offer_to_buying_team(bool include_exchanges) override;
    int32_t get_exchange_value_to_selling_team() const override;
    int32_t get_exchange_value_to_buying_team() const override;
    uint8_t get_kind() const override { return offer_kinds::full_transfer; }
    // The fee and the instalments; has_add_ons tells whether more may be paid later.
    int32_t get_fee_for_news(bool *has_add_ons) const override;
    uint8_t get_exchange_count() const override { return static_cast<uint8_t>(exchanges.get_count()); }
    EXCHANGED_PERSON *get_exchange(int32_t index) const override;
    ARRAY<EXCHANGED_PERSON, int8_t> *get_exchanges() override { return &exchanges; }
    int32_t get_league_games_fee() const override { return league_games_fee; }
    int8_t get_league_games_count() const override { return league_games_count; }
    int32_t get_international_games_fee() const override { return international_games_fee; }
    int8_t get_international_games_count() const override { return international_games_count; }
    int32_t get_fee_per_league_game() const override { return fee_per_league_game; }
    int8_t get_paid_league_games() const override { return paid_league_games; }
    int32_t get_league_goals_fee() const override { return league_goals_fee; }
    int8_t get_league_goals_count() const override { return league_goals_count; }
    int8_t get_instalment_months() const override { return instalment_months; }
    int32_t get_instalment_amount() const override { return instalment_amount; }
    int8_t get_next_sale_percentage() const override { return next_sale_percentage; }
    int32_t get_extra_amount() const override { return extra_amount; }
    int32_t get_promotion_fee() const override { return promotion_fee; }
    // Whether the buying team may add the person: he can be registered within ten days of
    // the offer's player, the market allows the exchange and he is not in the list yet.
    bool can_add_exchange(const PERSON *exchanged) const override;
    uint8_t get_extra_flag_a() const override { return extra_flag_a; }
    uint8_t get_extra_flag_b() const override { return extra_flag_b; }
    bool involves_person(const PERSON *someone) const override;
    int32_t get_add_on_total() const override;
    // The main person's answer, or the agreement byte of a person given in exchange.
    bool set_contract_status(const PERSON *someone, uint8_t status) override;

    // The selling club rewrites the terms into its counter-offer, raising them in at most
    // three passes until they come close to the player's worth. An offer already worth
    // more is left as it is. False, with a warning and the offer unchanged, without the
    // player or either club's finances.
    bool selling_team_negotiate_offer();
    // A computer buyer's whole bid from its shortlist entry for the player. False, after a
    // warning, when the entry names no one usable or a club has no finances; the terms set
    // before the failing check stay, and the caller drops the offer.
    bool buying_team_setup_new_offer(TEAM_BASE *team, const SHORTLIST_ENTRY &entry);

    STEP_ARRAY<EXCHANGED_PERSON, int8_t, 1> exchanges;
    int32_t league_games_fee = 0;
    int8_t league_games_count = 0;
    int32_t international_games_fee = 0;
    int8_t international_games_count = 0;
    int32_t fee_per_league_game = 0;
    int8_t paid_league_games = 0;
    int32_t league_goals_fee = 0;
    int8_t league_goals_count = 0;
    int8_t instalment_months = 0;
    int32_t instalment_amount = 0;
    int8_t next_sale_percentage = 0;
    // An amount and two flags the offer form carries; the second counts as an add-on in
    // the news.
    int32_t extra_amount = 0;
    uint8_t extra_flag_a = 0;
    uint8_t extra_flag_b = 0;
    int32_t promotion_fee = 0;

private:
    // Every term of the package back to 0.
    void clear_terms();
};
