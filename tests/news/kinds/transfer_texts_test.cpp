// The catalogue of the transfer family's texts: every row, filled by its kind from the text
// world, leaves no placeholder; every kind of the family is set up, streamed through the
// registry and back to the same bytes, and its texts built with nothing left unfilled.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "competitions/squad_selection_rules.h"
#include "foundation/cash.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_clause_news.h"
#include "news/kinds/transfer_completion_news.h"
#include "news/kinds/transfer_contract_news.h"
#include "news/kinds/transfer_hold_up_news.h"
#include "news/kinds/transfer_offer_answer_news.h"
#include "news/kinds/transfer_offer_news.h"
#include "news/kinds/transfer_phrases.h"
#include "news/kinds/transfer_question_news.h"
#include "news/kinds/transfer_rejection_news.h"
#include "news/kinds/transfer_texts.h"
#include "news/news_kinds.h"
#include "news/player_description.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using news_text_fixture::has_placeholder;
using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;
using namespace transfer_texts;

namespace {

// The world is built once and shared by all three tests. A filled item holds pointers to its
// persons, teams and clubs, so it must not outlive the suite; the items here are locals or owned
// by a local list. The fill overloads are picked by the item's static type, so a caller must hold
// the concrete kind, not a NEWS_ITEM.
class TransferTexts : public testing::Test
{
protected:
    // Built when the suite starts and not during static initialisation, so nothing the world needs
    // has to be ready before main.
    static void SetUpTestSuite() { world = new NEWS_TEXT_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        // Cleared after the delete so that no dangling pointer is left; a repeated run of the
        // suite builds a new world.
        world = nullptr;
    }

    // Every record each kind can name.
    static void fill(TRANSFER_OFFER_NEWS &item)
    {
        item.player = world->persons[0];
        item.offering_team = world->teams[1];
        item.holding_team = world->teams[0];
        item.league_body = world->comp;
        item.nation = world->nations[0];
        item.offer_kind = offer_kinds::full_transfer;
        // Must agree with the loop below: three entries are set, persons[1] to persons[3]. The
        // offered player is persons[0], so nobody is both bought and given in exchange.
        item.exchange_count = 3;
        for (int32_t i = 0; i < 3; ++i)
            item.exchanged[i] = world->persons[i + 1];
        // Fee and value differ, as they do in the other kinds that hold both, so the two amounts
        // can be told apart in a failing row's text.
        item.fee = 900000;
        item.value = 1200000;
        item.loan_length = 8;
    }
    static void fill(TRANSFER_NEGOTIATION_NEWS &item)
    {
        item.player = world->persons[0];
        item.offering_team = world->teams[1];
        item.player_team = world->teams[0];
        // Counts the two entries set below; a higher count would claim an entry that this function
        // never filled.
        item.exchange_count = 2;
        item.exchanged[0] = world->persons[1];
        item.exchanged[1] = world->persons[2];
        item.asked_fee = 400000;
        item.asked_value = 650000;
    }
    static void fill(TRANSFER_OFFER_ACCEPTED_NEWS &item)
    {
        item.player = world->persons[0];
        item.offering_team = world->teams[1];
        item.accepting_team = world->teams[0];
        item.league_body = world->comp;
        item.reason = 81;
    }
    static void fill(TRANSFER_OFFER_CONTRACT_NEWS &item)
    {
        item.player = world->persons[0];
        item.buying_team = world->teams[1];
        item.selling_team = world->teams[0];
        item.contract_offered = 1;
        item.demands = 0x3;
        item.manner = 2;
        item.progress = 7;
    }
    // Here the sides are the other way round from most fills: teams[1] sells and teams[0] buys.
    // The player is also not the main player: persons[1] decides while persons[0] is the main one,
    // so rows naming both get two different names.
    static void fill(TRANSFER_CONTRACT_DECISION_NEWS &item)
    {
        item.player = world->persons[1];
        item.selling_team = world->teams[1];
        item.buying_team = world->teams[0];
        item.main_player = world->persons[0];
        item.selling_manager = world->persons[5];
        item.buying_manager = world->persons[4];
        item.decision = 2;
        item.offer_kind = offer_kinds::full_transfer;
        item.fee = 800000;
        item.fee_again = 800000;
        // A single bit, 0x10000. The literal is unsigned, so the shift stays in unsigned
        // arithmetic.
        item.join_flags = 1u << 16;
        item.squad_fit = 16000.0f;
        item.continental_comp = world->comp;
        item.city = world->city;
        // The number of rejections and the number of listed teams are separate fields: four
        // rejections are recorded, but three teams are named.
        item.rejected_count = 4;
        item.rejected_team_count = 3;
        // Lists teams[1], teams[2] and teams[3], so the world needs at least four teams. The
        // buying team, teams[0], is left out.
        for (int32_t i = 0; i < 3; ++i)
            item.rejected_teams[i] = world->teams[i + 1];
        item.manner = 2;
    }

    static void fill(TRANSFER_OFFER_REJECTED_NEWS &item)
    {
        item.player = world->persons[0];
        item.offering_team = world->teams[1];
        item.holding_team = world->teams[0];
        item.holding_league = world->comp;
        item.league_body = world->comp;
        item.offer_state = offer_states::rejected;
        item.offer_kind = offer_kinds::approach;
        // Two bits are set, 0x1000 and 0x100, so the reason is a combination and not a single
        // flag.
        item.reason = 0x1100;
        item.value = 650000;
        item.direct = 1;
    }
    static void fill(TRANSFER_OFFER_CANCELLED_NEWS &item)
    {
        item.player = world->persons[0];
        item.offering_team = world->teams[1];
        item.holding_team = world->teams[0];
        item.cancelling_team = world->teams[2];
        item.offer_kind = offer_kinds::approach;
        // This reason goes with the three rule fields below. Together they describe a limit of at
        // most 5 foreign players in the squad; with another reason these fields would have to be
        // chosen anew.
        item.reason = TRANSFER_OFFER_CANCELLED_NEWS::squad_rule;
        item.rule_kind = squad_rule_kinds::foreign_in_squad;
        item.rule_direction = SQUAD_SELECTION_RULE::at_most;
        item.rule_limit = 5;
    }
    static void fill(TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS &item)
    {
        item.player = world->persons[0];
        item.offering_team = world->teams[1];
        item.player_team = world->teams[0];
    }

    static void fill(AWAITING_WORK_PERMIT_NEWS &item)
    {
        // This kind is filled through its own setup, with the player, the club and a date in one
        // call, where the other fills assign the fields directly.
        item.setup(world->persons[0], world->clubs[1], QV_SHORT_DATE(16, 7, 2003, 0));
    }
    static void fill(TRANSFER_DEADLINE_NEWS &item)
    {
        item.nation = world->nations[0];
        item.days_ahead = 7;
        item.deadline = 1;
    }

    static void fill(TRANSFER_APPEARANCE_CLAUSE_NEWS &item)
    {
        item.player = world->persons[0];
        item.paying_club = world->clubs[1];
        item.receiving_club = world->clubs[0];
        // The same amount as the text "250,000" which the row test inserts by hand; change both
        // together.
        item.amount = 250000;
        item.target = 20;
    }

    static void fill(NEXT_SALE_PERCENTAGE_NEWS &item)
    {
        // Three different clubs take the three parts, so a row that names more than one of them
        // shows which club went where.
        item.receiving_club = world->clubs[2];
        item.paying_club = world->clubs[0];
        item.third_club = world->clubs[1];
        item.amount = 250000;
        item.percentage = 25;
        item.player = world->persons[0];
        item.payment_kind = NEXT_SALE_PERCENTAGE_NEWS::goals_fee;
    }

    static void fill(TRANSFER_OFFER_CONFIRMATION_NEWS &item)
    {
        item.player = world->persons[0];
        item.offering_team = world->teams[1];
        item.holding_team = world->teams[0];
        // The confirming side is the offering team itself, teams[1], and not a third team.
        item.confirming_team = world->teams[1];
        item.offer_kind = offer_kinds::full_transfer;
        item.fee = 500000;
        item.value = 800000;
        item.exchange_count = 2;
        item.offer_number = 3;
        item.offer_stamp = 9;
        // As with a cancelled offer, this reason is set together with a rule direction and a
        // limit, here 4.
        item.reason = TRANSFER_OFFER_CONFIRMATION_NEWS::squad_rule;
        item.rule_direction = 1;
        item.rule_limit = 4;
        item.has_clauses = 1;
        item.set_status(TRANSFER_OFFER_CONFIRMATION_NEWS::not_confirmed);
    }
    static void fill(TRANSFER_COMPLETED_NEWS &item)
    {
        item.player = world->persons[0];
        item.buying_team = world->teams[1];
        item.selling_team = world->teams[0];
        item.offer_kind = offer_kinds::full_transfer;
        item.fee = 900000;
        item.exchange_count = 2;
        item.exchanged[0] = world->persons[1];
        item.exchanged[1] = world->persons[2];
        item.add_on = 300000;
        item.draft_comp = world->comp;
        item.contract_stage = TRANSFER_COMPLETED_NEWS::just_over_a_year;
        item.draft_allocations = 2;
    }
    static void fill(FUTURE_TRANSFER_NEWS &item)
    {
        item.player = world->persons[0];
        item.buying_team = world->teams[1];
        item.selling_team = world->teams[0];
        item.fee = 700000;
        item.value = 900000;
        item.transfer_date = QV_SHORT_DATE(180, 2004);
        item.exchange_count = 1;
        // One exchanged player, matching the count of 1, in entry 0. He is persons[2], so he is
        // not the player being transferred.
        item.exchanged[0] = world->persons[2];
        item.has_clauses = 1;
    }
    static void fill(WORK_PERMIT_DECISION_NEWS &item)
    {
        item.player = world->persons[0];
        item.buying_team = world->teams[1];
        item.player_team = world->teams[0];
        item.permit_flags = WORK_PERMIT_DECISION_NEWS::appeal_stage;
        item.stage = WORK_PERMIT_DECISION_NEWS::application;
        item.set_status(WORK_PERMIT_DECISION_NEWS::appeal);
    }
    static void fill(TRANSFER_DRAFT_DAY_NEWS &item)
    {
        item.comp = world->comp;
        item.team = world->teams[0];
        item.draft_kind = TRANSFER_DRAFT_DAY_NEWS::superdraft;
        item.rounds = 3;
        item.players_available = 40;
        item.set_status(NEWS_ITEM::response_optional);
    }
    static void fill(TRANSFER_DELAYED_NEWS &item)
    {
        item.player = world->persons[0];
        item.offering_team = world->teams[1];
        item.holding_team = world->teams[0];
        item.offer_state = TRANSFER_DELAYED_NEWS::asked_by_buyer;
        item.offer_number = 2;
        item.offer_stamp = 5;
        item.reason = TRANSFER_DELAYED_NEWS::cannot_afford;
        item.set_status(TRANSFER_DELAYED_NEWS::refused);
    }
    // Runs one row through the same steps as a real text: the row's key is translated first, as
    // the insert calls need a text whose placeholders they can replace, then fill_text puts the
    // values in. The caller must have checked that get_text(row) is not null. The plain form comes
    // back, ready for the two checks.
    static std::string filled_row(int32_t row, const std::function<void(RAW_STRING &)> &fill_text)
    {
        RAW_STRING text;
        text.translate(get_text(row), 0);
        fill_text(text);
        return plain(text);
    }

    static NEWS_TEXT_WORLD *world;
};

// A static data member that is not inline needs this one definition outside its class; without it
// the tests would not link.
NEWS_TEXT_WORLD *TransferTexts::world = nullptr;

// Braces, and percent signs but a percentage's own, belong to placeholders and grammar tokens only.
bool is_malformed(const std::string &text)
{
    // In "25%" the sign is at index 2 and follows '5', so it passes. In "%s" it is at index 0, and
    // in "25 %" it follows a space, so both count as malformed. The test for index 0 comes first
    // because text[at - 1] would otherwise read before the start. The search goes on after each
    // accepted sign, so a later stray one is still found.
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        // A percentage's own sign follows its digits.
        if (at == 0 || text[at - 1] < '0' || text[at - 1] > '9')
            return true;
    }
    // A brace is malformed wherever it stands, with no exception like the one for percent signs.
    return text.find('{') != std::string::npos || text.find('}') != std::string::npos;
}

} // namespace

// Each family of rows is paired with the code that fills it, and every row between the family's
// ends is filled and checked. The final sum proves that no row was left outside the families. The
// items are filled up front because the table's lambdas capture them by reference, so they must
// stay alive until the loop has ended.
TEST_F(TransferTexts, EveryRowIsFilledByItsKind)
{
    TRANSFER_OFFER_NEWS offer;
    fill(offer);
    TRANSFER_NEGOTIATION_NEWS negotiation;
    fill(negotiation);
    TRANSFER_OFFER_ACCEPTED_NEWS accepted;
    fill(accepted);
    TRANSFER_OFFER_CONTRACT_NEWS contract;
    fill(contract);
    TRANSFER_CONTRACT_DECISION_NEWS decision;
    fill(decision);
    TRANSFER_OFFER_REJECTED_NEWS rejected;
    fill(rejected);
    TRANSFER_OFFER_CANCELLED_NEWS cancelled;
    fill(cancelled);
    TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS blocked;
    fill(blocked);
    AWAITING_WORK_PERMIT_NEWS permit;
    fill(permit);
    TRANSFER_DEADLINE_NEWS window;
    fill(window);
    TRANSFER_APPEARANCE_CLAUSE_NEWS clause;
    fill(clause);
    // The clause rows take their amount as ready text, so the test supplies it before
    // clause.fill_text runs.
    const RAW_STRING clause_amount("250,000");
    NEXT_SALE_PERCENTAGE_NEWS sell_on;
    fill(sell_on);
    TRANSFER_OFFER_CONFIRMATION_NEWS confirmation;
    fill(confirmation);
    TRANSFER_COMPLETED_NEWS completed;
    fill(completed);
    FUTURE_TRANSFER_NEWS future;
    fill(future);
    WORK_PERMIT_DECISION_NEWS permit_decision;
    fill(permit_decision);
    TRANSFER_DRAFT_DAY_NEWS draft_day;
    fill(draft_day);
    TRANSFER_DELAYED_NEWS delayed;
    fill(delayed);
    // A fixed sentence that takes the place of a built phrase. It goes in as an argument to the
    // contract and decision fills and as an inserted string elsewhere; the phrases themselves are
    // checked by the next test.
    const RAW_STRING phrase("feels the basic wage offered is unacceptable");
    const struct
    {
        // Both ends are exclusive. That is why the first family starts at -1, to take in row 0,
        // and why the joining row is reached by ending its family at rejected_reasons_two + 1.
        int32_t first;
        int32_t last;
        std::function<void(RAW_STRING &)> fill_text;
    } families[] = {
        {-1, offer_first,
         [&](RAW_STRING &text) {
             // The player list's own rows.
             for (int16_t i = 0; i < 3; ++i)
                 text.insert_client(int16_t(i + 1), world->persons[i], 0);
             // The list's rows may also hold a number, which goes in after the three names.
             text.insert_number(1, 4);
         }},
        {offer_first, offer_last, [&](RAW_STRING &text) { offer.fill_text(text, 900000); }},
        {negotiation_first, negotiation_last, [&](RAW_STRING &text) { negotiation.fill_text(text, 400000); }},
        {accepted_first, accepted_last, [&](RAW_STRING &text) { accepted.fill_text(text); }},
        {contract_first, contract_last, [&](RAW_STRING &text) { contract.fill_text(text, phrase); }},
        {decision_first, decision_last, [&](RAW_STRING &text) { decision.fill_text(text, phrase); }},
        // The holding club's reasons are filled as the rejection joins them: the league plain,
        // then two phrases into the joining row.
        {rejected_first, rejected_reasons_two,
         [&](RAW_STRING &text) { text.insert_client(1, world->comp, -1); }},
        {rejected_reason_future, rejected_reasons_two + 1,
         [&](RAW_STRING &text) {
             // The joining row needs two phrases. The same one serves for both, since the check
             // looks for unfilled slots and not for sense.
             text.insert_string(1, phrase);
             text.insert_string(2, phrase);
         }},
        {rejected_reasons_two, rejected_last, [&](RAW_STRING &text) { rejected.fill_text(text); }},
        {cancelled_first, cancelled_last, [&](RAW_STRING &text) { cancelled.fill_text(text); }},
        {blocked_first, blocked_last, [&](RAW_STRING &text) { blocked.fill_text(text); }},
        {hold_up_first, deadline_passed_headline, [&](RAW_STRING &text) { permit.fill_text(text); }},
        {awaiting_permit, hold_up_last, [&](RAW_STRING &text) { window.fill_text(text); }},
        {clause_first, clause_last,
         [&](RAW_STRING &text) {
             // The amount's text goes in first; the kind then fills the rest of the row.
             text.insert_string(1, clause_amount);
             clause.fill_text(text);
         }},
        {sell_on_first, sell_on_last, [&](RAW_STRING &text) { sell_on.fill_text(text); }},
        // The completion's sentences take what the kind fills by its offer's kind.
        {completed_first, completed_last,
         [&](RAW_STRING &text) {
             text.insert_number(1, 4);
             text.insert_number(2, 2);
             text.insert_client(1, world->comp, 0);
             text.insert_string(1, RAW_STRING("coach"));
             text.insert_string(2, phrase);
             text.insert_cash(1, CASH(900000));
             text.insert_cash(2, CASH(1200000));
             // A default description is enough to fill the slot, so no player has to be described.
             // It is a named local and therefore still alive when the text takes a reference to
             // it.
             const PLAYER_DESCRIPTION described;
             text.insert_client_ref(1, described, -1);
             completed.fill_text(text);
         }},
        {confirm_first, confirm_last,
         [&](RAW_STRING &text) {
             text.insert_number(1, 2);
             confirmation.fill_text(text);
         }},
        {future_first, future_last, [&](RAW_STRING &text) { future.fill_text(text); }},
        {permit_first, permit_last, [&](RAW_STRING &text) { permit_decision.fill_text(text); }},
        {draft_first, draft_last, [&](RAW_STRING &text) { draft_day.fill_text(text); }},
        {delayed_first, delayed_last, [&](RAW_STRING &text) { delayed.fill_text(text); }},
    };
    // Counts the rows really visited, for the sum after the loop.
    int32_t rows = 0;
    for (const auto &family : families) {
        // Starts one past first and stops one before last, so a family's marker rows are never
        // translated.
        for (int32_t row = family.first + 1; row < family.last; ++row) {
            // A null text inside a family must stop the test at once, because filled_row would
            // hand that null to translate.
            ASSERT_NE(get_text(row), nullptr) << row;
            const std::string text = filled_row(row, family.fill_text);
            EXPECT_FALSE(has_placeholder(text)) << row << ": " << text;
            EXPECT_FALSE(is_malformed(text)) << row << ": " << text;
            ++rows;
        }
    }
    // The table brings 17 pairs of first and last markers, from offer to delayed, which makes 34
    // rows without text. A row added outside the families above, or counted in two of them, breaks
    // this sum. A new family needs its entry in the table and raises 34 by 2.
    EXPECT_EQ(rows + 34, int32_t(row_count)) << "every row but the markers";
    // A marker has no text of its own, and an index equal to row_count is already past the table;
    // both give null.
    EXPECT_EQ(get_text(offer_first), nullptr);
    EXPECT_EQ(get_text(row_count), nullptr);
}

// Checks the phrases that other texts take in as ready strings. Every record a phrase may name is
// inserted, whether or not that phrase uses it, so one sequence of calls serves a whole table.
TEST_F(TransferTexts, EveryPhraseIsFilledByItsBuilder)
{
    using namespace transfer_phrase_texts;
    const TEAM_BASE *holding = world->teams[0];
    const TEAM_BASE *buying = world->teams[1];
    for (int32_t row = 0; row < stay_phrase_count; ++row) {
        // A row of the table holds several keys, and all of them are checked, not just the first.
        for (const char *key : stay_phrases[row]) {
            RAW_STRING text;
            text.translate(key, 0);
            // Slot 1 is filled once for each type of record: person, competition, city, team,
            // nation and continent. The team alone also has a slot 2, with the holding team in 1
            // and the buying team in 2.
            text.insert_client(1, world->persons[4], 0);
            text.insert_client(1, world->comp, 0);
            text.insert_client(1, world->city, 0);
            text.insert_client(1, holding, 0);
            text.insert_client(2, buying, 0);
            text.insert_client(1, buying->get_nation(), 0);
            text.insert_client(1, world->continent, -1);
            EXPECT_FALSE(has_placeholder(plain(text))) << row << ": " << key;
            EXPECT_FALSE(is_malformed(plain(text))) << row << ": " << key;
        }
    }
    for (int32_t row = 0; row < join_phrase_count; ++row) {
        for (const char *key : join_phrases[row]) {
            RAW_STRING text;
            text.translate(key, 0);
            // These phrases name their two persons in slots 2 and 3, while the phrases above use
            // slot 1. The teams keep the same slots in both loops.
            text.insert_client(2, world->persons[5], 0);
            text.insert_client(3, world->persons[4], 0);
            text.insert_client(1, holding, 0);
            text.insert_client(2, buying, 0);
            text.insert_client(1, buying->get_nation(), -1);
            text.insert_client(1, world->comp, 0);
            text.insert_client(1, world->city, 0);
            EXPECT_FALSE(has_placeholder(plain(text))) << row << ": " << key;
            EXPECT_FALSE(is_malformed(plain(text))) << row << ": " << key;
        }
    }
}

TEST_F(TransferTexts, EveryKindStreamsThroughTheRegistryAndBuildsItsTexts)
{
    // Owns the items through their base class, so they are deleted before the suite's world is.
    std::vector<std::unique_ptr<NEWS_ITEM>> items;
    // The parameter is a pointer to the concrete kind, so fill resolves to that kind's overload.
    // It has to run before the item goes into the list, where the pointer is a plain NEWS_ITEM and
    // the kind is no longer known to the compiler.
    auto add = [&](auto *item) {
        fill(*item);
        items.emplace_back(item);
    };
    // One line for each of the 18 fill overloads. A new kind of the family needs both an overload
    // and a line here, as nothing in this test notices one that is left out.
    add(new TRANSFER_OFFER_NEWS);
    add(new TRANSFER_OFFER_ACCEPTED_NEWS);
    add(new TRANSFER_OFFER_CONTRACT_NEWS);
    add(new TRANSFER_NEGOTIATION_NEWS);
    add(new TRANSFER_CONTRACT_DECISION_NEWS);
    add(new TRANSFER_OFFER_REJECTED_NEWS);
    add(new TRANSFER_OFFER_CANCELLED_NEWS);
    add(new TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS);
    add(new AWAITING_WORK_PERMIT_NEWS);
    add(new TRANSFER_DEADLINE_NEWS);
    add(new TRANSFER_APPEARANCE_CLAUSE_NEWS);
    add(new NEXT_SALE_PERCENTAGE_NEWS);
    add(new TRANSFER_OFFER_CONFIRMATION_NEWS);
    add(new TRANSFER_COMPLETED_NEWS);
    add(new FUTURE_TRANSFER_NEWS);
    add(new WORK_PERMIT_DECISION_NEWS);
    add(new TRANSFER_DRAFT_DAY_NEWS);
    add(new TRANSFER_DELAYED_NEWS);
    // The shared check also gets the category that the whole family must report.
    for (const auto &item : items)
        news_text_fixture::check_catalogue_item(*item, NEWS_ITEM::category_transfers);
}
