// A human's offer whose figures are out of range is refused with the first broken rule's
// text, and the market is left as it was.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"

#include "foundation/raw_string.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using market_world::MARKET_WORLD;

// Each case starts from an offer that passes, changes one thing and expects that rule's text. The
// cases cover amounts, lengths and percentages first and the players given in exchange last.
TEST(TransferOfferTerms, EachRuleRefusesWithItsTextAndChangesNothing)
{
    MARKET_WORLD world;
    world.set_date(10, 2);
    TRANSFER_MANAGER market;
    market.run_setup();
    ACTUAL_PLAYER *player = world.add_player(0);
    ACTUAL_PLAYER *team_mate = world.add_player(1);
    // Comes from the same club as the team mate but gets an open bid from a third club below. That
    // bid is the difference between them: the team mate may be given in exchange, this one may
    // not.
    ACTUAL_PLAYER *busy = world.add_player(1);
    TRANSFER_OFFER *open = create_transfer_offer(offer_kinds::full_transfer);
    open->set_person(busy);
    open->set_buying_team(world.teams[2]);
    // The market keeps this offer, so the test doesn't delete it. It is in the table before any
    // case runs, and the counts below are compared with the value just before each check, not with
    // zero.
    market.add_transfer_offer(open, true);

    const auto full = [](const std::function<void(FULL_TRANSFER_OFFER &)> &change) {
        // The change is captured by value because the argument is a temporary that is gone once
        // the table is built. The cast is unchecked, so this wrapper fits rows of the full
        // transfer kind only.
        return [change](TRANSFER_OFFER &offer) { change(static_cast<FULL_TRANSFER_OFFER &>(offer)); };
    };
    const struct
    {
        uint8_t kind;
        std::function<void(TRANSFER_OFFER &)> change;
        const char *text;
    } cases[] = {
        {offer_kinds::full_transfer, [](TRANSFER_OFFER &o) { o.set_fee(-1); },
         "The transfer fee is out of range."},
        {offer_kinds::loan, [](TRANSFER_OFFER &o) { o.set_fee(2000000001); },
         "The transfer fee is out of range."},
        {offer_kinds::full_transfer, full([](FULL_TRANSFER_OFFER &o) { o.promotion_fee = -5; }),
         "An add-on amount is out of range."},
        {offer_kinds::full_transfer, full([](FULL_TRANSFER_OFFER &o) { o.instalment_months = 5; }),
         "The instalment period is out of range."},
        {offer_kinds::full_transfer, full([](FULL_TRANSFER_OFFER &o) {
             // An amount to be paid over no months at all is refused as a wrong period, not as a
             // wrong amount.
             o.instalment_months = 0;
             o.instalment_amount = 1000;
         }),
         "The instalment period is out of range."},
        {offer_kinds::full_transfer, full([](FULL_TRANSFER_OFFER &o) {
             o.instalment_months = 12;
             // The period of 12 months is allowed, so the total is what fails: 400,001 against a
             // fee of 400,000.
             o.instalment_amount = o.get_fee() + 1;
         }),
         "The instalments come to more than the transfer fee."},
        {offer_kinds::full_transfer, full([](FULL_TRANSFER_OFFER &o) { o.league_goals_count = -1; }),
         "An add-on count is out of range."},
        {offer_kinds::full_transfer, full([](FULL_TRANSFER_OFFER &o) { o.next_sale_percentage = 51; }),
         "The next sale percentage is out of range."},
        {offer_kinds::loan, [](TRANSFER_OFFER &o) { static_cast<LOAN_OFFER &>(o).loan_length = 6; },
         "The loan length is out of range."},
        {offer_kinds::loan, [](TRANSFER_OFFER &o) { static_cast<LOAN_OFFER &>(o).loan_length = 8192; },
         "The loan length is out of range."},
        {offer_kinds::loan, [](TRANSFER_OFFER &o) { static_cast<LOAN_OFFER &>(o).wage_share = 101; },
         "The wage share is out of range."},
        {offer_kinds::trial, [](TRANSFER_OFFER &o) { static_cast<TRIAL_OFFER &>(o).trial_weeks = 0; },
         "The trial length is out of range."},
        {offer_kinds::first_option,
         [](TRANSFER_OFFER &o) { static_cast<FIRST_OPTION_OFFER &>(o).option_years = 6; },
         "The option length is out of range."},
        {offer_kinds::coown, [](TRANSFER_OFFER &o) { static_cast<COOWN_OFFER &>(o).coown_years = 0; },
         "The co-ownership length is out of range."},
        {offer_kinds::coown, [](TRANSFER_OFFER &o) { static_cast<COOWN_OFFER &>(o).buyout_fee = 50000001; },
         "The buyout fee is out of range."},
        {offer_kinds::full_transfer, [player](TRANSFER_OFFER &o) { o.add_exchange(player); },
         "The player cannot be given in exchange for himself."},
        {offer_kinds::full_transfer,
         [team_mate](TRANSFER_OFFER &o) {
             // Adding doesn't refuse a repeat, so the same player can be in the list twice when
             // the terms are checked.
             o.add_exchange(team_mate);
             o.add_exchange(team_mate);
         },
         "A player is given in exchange twice."},
        {offer_kinds::full_transfer, [busy](TRANSFER_OFFER &o) { o.add_exchange(busy); },
         "A player given in exchange cannot be offered."},
    };
    for (const auto &c : cases) {
        std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(c.kind));
        offer->set_person(player);
        offer->set_buying_team(world.teams[1]);
        offer->set_fee(400000);
        // The lengths are set inside their ranges so that the unchanged offer passes. A case that
        // breaks a length overwrites them afterwards.
        if (auto *trial = dynamic_cast<TRIAL_OFFER *>(offer.get()))
            trial->trial_weeks = 2;
        if (auto *option = dynamic_cast<FIRST_OPTION_OFFER *>(offer.get()))
            option->option_years = 3;
        RAW_STRING text;
        // Shows that the offer is good before the change, so the refusal below can only come from
        // what the case altered.
        EXPECT_TRUE(market.check_offer_terms(*offer, text)) << c.text;
        c.change(*offer);
        // Taken right before the refused check. A refusal must not use up a serial number, add to
        // the table or put a number in the player's own list.
        const int32_t serial = market.get_next_offer_serial();
        const int32_t count = market.get_offers().get_count();
        EXPECT_FALSE(market.check_offer_terms(*offer, text)) << c.text;
        EXPECT_STREQ(text.get_text(), c.text);
        EXPECT_EQ(market.get_next_offer_serial(), serial) << c.text;
        EXPECT_EQ(market.get_offers().get_count(), count) << c.text;
        EXPECT_EQ(player->get_transfer_offer_count(), 0) << c.text;
    }
    // The edges that are allowed.
    std::unique_ptr<FULL_TRANSFER_OFFER> edge(new FULL_TRANSFER_OFFER);
    edge->set_person(player);
    edge->set_buying_team(world.teams[1]);
    // The highest fee allowed; the loan case above fails with one more. The instalments may come
    // to the whole fee, as the amount is compared with it as a total and not multiplied by the 24
    // months.
    edge->set_fee(2000000000);
    edge->instalment_months = 24;
    edge->instalment_amount = 2000000000;
    edge->next_sale_percentage = 50;
    edge->league_games_count = 127;
    edge->add_exchange(team_mate);
    RAW_STRING text;
    EXPECT_TRUE(market.check_offer_terms(*edge, text));
}
