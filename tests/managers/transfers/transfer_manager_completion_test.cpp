// Carrying out an agreed move: the money and the shares of a later sale, instalments,
// part-exchange players, free transfers, a player leaving a squad without a contract, a
// loan turned into a transfer, loans and trials and their end, first options, and the
// records a move leaves.
#include "managers/transfers/transfer_manager.h"

#include "market_world.h"

#include "competitions/squad_selection_rules.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/transfer_info.h"
#include "database/persons/contract_offer.h"
#include "database/persons/light_persons.h"
#include "foundation/message.h"
#include "managers/transfers/transfer_offer_kinds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

using market_world::MARKET_WORLD;

namespace {

// The market with a first option blocked for one team.
class COMPLETING_MARKET : public TRANSFER_MANAGER
{
public:
    // Blocks an offer only when the asking team is the one held in blocked_team; a null team is
    // never blocked. While blocked_team is null the market therefore blocks nothing. out_reason is
    // written only on the blocking path, and out_detail is left untouched on both.
    uint8_t is_offer_blocked(TRANSFER_OFFER *offer, TEAM_BASE *team, int16_t &out_reason,
                             SQUAD_SELECTION_RULE *out_detail) override
    {
        if (!team || team != blocked_team)
            return 0;
        out_reason = 41;
        return 2;
    }

    // Compared by address only. A test sets it between registering an offer and completing it, so
    // the block meets the completion and not the registration.
    TEAM_BASE *blocked_team = nullptr;
};

// Fixture with one world for the whole suite and a fresh market for each test. Players, contracts
// and club entries made by one test stay in the world for the next, so tests add their own players
// and compare counters with a value read beforehand. Instalments and past transfers are read from
// the market, which starts anew.
class CompleteTransfer : public testing::Test
{
protected:
    // Built once, before the first test; the fixture constructor then brings back the date and the
    // finances that the tests count on.
    static void SetUpTestSuite() { world = new MARKET_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    CompleteTransfer()
    {
        // The date comes before run_setup, so the market is set up on 10 March (months count from
        // 0). The instalment tests build on this: their first pay day is the first of April.
        world->set_date(10, 2);
        market.run_setup();
        // The clubs outlive the test, so each gets a new finance with the same opening balance.
        // Without this, the exact balances checked below would depend on which tests ran before.
        for (CLUB *club : world->clubs)
            club->set_finance(new CLUB_FINANCE_BASE(start_balance));
    }

    static int32_t balance(int32_t club) { return world->clubs[club]->get_finance()->get_balance(); }
    // Adds up clubs 0 to 3, the ones these tests trade between. Equal sums before and after a move
    // show that whatever one club paid another received, which the single balances don't show at a
    // glance.
    static int64_t total_balance()
    {
        int64_t sum = 0;
        for (int32_t i = 0; i < 4; ++i)
            sum += balance(i);
        return sum;
    }

    // A player of the club (its index) registered as a member of its first team.
    static ACTUAL_PLAYER *squad_player(int32_t club)
    {
        ACTUAL_PLAYER *player = world->add_player(club);
        // His team is cleared first, so that the team he reports afterwards comes from the
        // registration with the club below.
        player->set_club_team(nullptr);
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(
            world->clubs[club]->add_person(player, job_codes::player, world->teams[club], nullptr, 255));
        return player;
    }

    // The club's contract put to the person: a full contract, or a loan or trial one.
    static void offer_contract(PERSON *person, int32_t club, uint8_t kind = contract_kinds::full)
    {
        // The kind should match the offer being completed: the loan test passes a loan contract
        // for a LOAN_OFFER, the trial test a trial contract for a TRIAL_OFFER.
        CONTRACT *contract = create_contract(kind);
        contract->set_employer(world->clubs[club]);
        contract->set_job_code(job_codes::player);
        auto *offer = new CONTRACT_OFFER;
        offer->init(contract);
        // A failure here leaves only this helper, not the calling test, which would then run on
        // without the contract offer.
        ASSERT_TRUE(PERSON::as_actual_person(person)->add_contract_offer(offer));
    }

    // The share of the player's next sale the club owes the former club.
    static void owe_share(int32_t club, PERSON *player, int32_t former_club, uint8_t percentage)
    {
        // The entry sits with the club that owes, and names the club to be paid. For owe_share(0,
        // player, 2, 20), club 0 passes 20% of what it gets for him to club 2.
        world->clubs[club]->add_transfer_info(
            new NEXT_SALE_PERCENTAGE_INFO(player, world->clubs[former_club], percentage));
    }

    static TRANSFER_INFO *share_of(int32_t club, const PERSON *player)
    {
        return world->clubs[club]->find_next_sale_share(player);
    }

    // Fills in the common fields, hands the offer to the market and returns the same pointer.
    // Tests use it to set instalments, exchange players or option terms after registration but
    // before completion, and to read the state afterwards. A negative result from the market means
    // the offer was not taken.
    template <class OFFER> OFFER *registered(OFFER *offer, PERSON *person, int32_t team, int32_t fee)
    {
        offer->set_person(person);
        offer->set_buying_team(world->teams[team]);
        offer->set_fee(fee);
        offer->set_job(job_codes::player);
        EXPECT_GE(market.add_transfer_offer(offer, true), 0);
        return offer;
    }

    // Searches from the end of the list, so a person with several records yields the latest one.
    // HistoryKindFollowsTheOffer needs this, as it records the same player once per row. Returns
    // null when he has no record.
    const PAST_TRANSFER *history_of(const PERSON *person) const
    {
        const auto &records = market.get_past_transfers();
        for (int32_t i = records.get_count() - 1; i >= 0; --i)
            if (records.get(i)->get_person() == person)
                return records.get(i);
        return nullptr;
    }

    // The clock at 09:00 on the first of the month (0-11), when instalments are paid.
    void pay_day(int32_t month)
    {
        // The month goes in unchecked and the year is fixed, so callers must stay within 0 to 11.
        // The longest plan here has six payments and ends at month 8, September.
        world->set_date(1, month);
        QV_DATE now = world->database.get_current_date();
        now.set_date_and_time(900, 1, month, 2002, 0);
        world->database.set_current_date(now);
        // The tick carries the time in its message, the same 900 that was just put on the database
        // clock. The message is rewound after writing, so that the market reads from its start.
        QVOS_MSG message;
        message.write_short(900);
        message.seek(0);
        market.receive_process_event(process_events::clock_tick, &message);
    }

    // Large enough for the highest fee used, 40,000,000, so the paying club's balance stays above
    // zero.
    static constexpr int32_t start_balance = 50000000;
    static MARKET_WORLD *world;
    COMPLETING_MARKET market;
};

MARKET_WORLD *CompleteTransfer::world = nullptr;

TEST_F(CompleteTransfer, SaleMovesMoneyAndPassesOnTheFormerClubsShare)
{
    // 40,000,000 x 60 does not fit in 32 bits before the division.
    const struct
    {
        int32_t fee;
        uint8_t percentage;
        int32_t share;
    } cases[] = {
        {1000000, 20, 200000},
        {40000000, 60, 24000000},
    };
    for (const auto &c : cases) {
        // Every row is checked against start_balance, so the money moved by the previous row must
        // be wiped out first.
        for (CLUB *club : world->clubs)
            club->set_finance(new CLUB_FINANCE_BASE(start_balance));
        // A new player for each row, so that the share, the record and the contracts checked below
        // belong to this sale alone.
        ACTUAL_PLAYER *player = squad_player(0);
        owe_share(0, player, 2, c.percentage);
        auto *offer = registered(new FULL_TRANSFER_OFFER, player, 1, c.fee);
        const int64_t before = total_balance();

        market.complete_transfer(offer);

        EXPECT_EQ(balance(1), start_balance - c.fee) << c.fee;
        // For the first row: 50,000,000 + 1,000,000 - 200,000 leaves the seller 50,800,000, and
        // the former club ends on 50,200,000.
        EXPECT_EQ(balance(0), start_balance + c.fee - c.share) << c.fee;
        EXPECT_EQ(balance(2), start_balance + c.share) << c.fee;
        EXPECT_EQ(total_balance(), before);
        EXPECT_EQ(share_of(0, player), nullptr) << "settled by the fee, the share goes";
        EXPECT_EQ(player->get_club_team(), world->teams[1]);
        EXPECT_EQ(offer->get_state(), offer_states::completed);
        const PAST_TRANSFER *record = history_of(player);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->transfer_type, past_transfer_kinds::transfer);
        EXPECT_EQ(record->fee, c.fee);
        EXPECT_EQ(record->from_team, world->teams[0]);
        // He agreed no contract, yet joins: he is given the club's terms, not left without one.
        const CONTRACT *contract = player->get_contract_with(world->teams[1]);
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->get_contract_kind(), contract_kinds::full);
        EXPECT_EQ(player->get_contract_with(world->teams[0]), nullptr);
    }
}

TEST_F(CompleteTransfer, AgreedContractGoesWithHimAndHisOtherOffersGo)
{
    ACTUAL_PLAYER *player = squad_player(0);
    offer_contract(player, 1);
    offer_contract(player, 3);
    // Taken before the move, because the offers are gone afterwards. Index 0 is the buying club's
    // offer, as it was added first. The later comparison is by address: the very contract he
    // agreed must become his, not a copy of it.
    const CONTRACT *agreed = player->get_contract_offer(0)->get_contract();
    market.complete_transfer(registered(new FULL_TRANSFER_OFFER, player, 1, 500000));
    EXPECT_EQ(player->get_contract_with(world->teams[1]), agreed);
    EXPECT_EQ(player->get_contract_offer_count(), 0);
}

TEST_F(CompleteTransfer, TwoClubsOwingEachOtherAShareMakeFinitePayments)
{
    ACTUAL_PLAYER *player = squad_player(0);
    // Club 0 owes club 2 and club 2 owes club 0. Of the 1,000,000 fee, 200,000 goes to club 2 and
    // there it must stop. If that payment counted as a sale too, 40,000 would go back, then 8,000
    // out again, and so on.
    owe_share(0, player, 2, 20);
    owe_share(2, player, 0, 20);
    const int64_t before = total_balance();
    market.complete_transfer(registered(new FULL_TRANSFER_OFFER, player, 1, 1000000));
    EXPECT_EQ(balance(1), start_balance - 1000000);
    EXPECT_EQ(balance(0), start_balance + 800000);
    EXPECT_EQ(balance(2), start_balance + 200000);
    EXPECT_EQ(total_balance(), before);
    EXPECT_NE(share_of(2, player), nullptr) << "a share passed on is no sale of the player";
}

TEST_F(CompleteTransfer, InstalmentsArePaidMonthlyWithTheShareOnEach)
{
    ACTUAL_PLAYER *player = squad_player(0);
    owe_share(0, player, 2, 20);
    auto *offer = registered(new FULL_TRANSFER_OFFER, player, 1, 0);
    // instalment_amount is the total over all months, not the monthly sum: 600,000 over 6 months
    // gives entries of 100,000. With a fee of 0 nothing is paid at completion.
    offer->instalment_amount = 600000;
    offer->instalment_months = 6;
    market.complete_transfer(offer);

    // Fatal on failure, because the next line reads through the first entry of the list.
    ASSERT_EQ(market.get_instalments().count, 1);
    const PENDING_INSTALLMENT &entry = *market.get_instalments().first->value;
    EXPECT_EQ(entry.amount, 100000);
    EXPECT_EQ(entry.payer, world->clubs[1]);
    EXPECT_EQ(entry.payee, world->clubs[0]);
    EXPECT_EQ(entry.months_left, 6);
    EXPECT_NE(share_of(0, player), nullptr) << "the share waits for the instalments after he left";

    for (int32_t month = 1; month <= 6; ++month) {
        // The move is made in March, month 2, so the first round pays on the first of April and
        // the sixth on the first of September.
        pay_day(2 + month);
        EXPECT_EQ(balance(1), start_balance - 100000 * month) << month;
        // Of each 100,000 the seller keeps 80,000 and passes 20,000 on. The checks are cumulative,
        // so a payment missed or made twice shows up in the month it happens.
        EXPECT_EQ(balance(0), start_balance + 80000 * month) << month;
        EXPECT_EQ(balance(2), start_balance + 20000 * month) << month;
        // The share must survive the first five payments and go with the sixth. Dropped earlier,
        // the former club would lose its part of the remaining instalments; kept longer, it would
        // still bind the club after the sale is settled.
        EXPECT_EQ(share_of(0, player) == nullptr, month == 6) << month;
    }
    EXPECT_EQ(market.get_instalments().count, 0);
}

TEST_F(CompleteTransfer, ARetiredPlayersInstalmentsPayTheShareAsTheGameLoadedSinceWould)
{
    // He retires between the instalments: a retired person takes his index and his id, and
    // the old record lives on outside the table, as the regeneration leaves them.
    ACTUAL_PLAYER *player = squad_player(0);
    owe_share(0, player, 2, 20);
    auto *offer = registered(new FULL_TRANSFER_OFFER, player, 1, 0);
    offer->instalment_amount = 200000;
    offer->instalment_months = 2;
    market.complete_transfer(offer);
    // Read before the replacement, since the successor has to be put into exactly this slot.
    const int32_t index = player->get_index();
    auto *retired = new RETIRED_PERSON(player->get_unique_id(), RAW_STRING("Old"), RAW_STRING("Boy"));
    retired->set_unique_id(player->get_unique_id());
    world->database.replace_person(retired, index);

    // A loaded game's share names him by his index, so it names his successor.
    NEXT_SALE_PERCENTAGE_INFO loaded;
    loaded.set_person_index(index);
    ASSERT_EQ(loaded.get_person(), retired);
    EXPECT_NE(share_of(0, retired), nullptr)
        << "the running game's share names the one who holds his index too";

    // 200,000 over two months is 100,000 a payment, split 80,000 and 20,000 as it would be for an
    // active player.
    for (int32_t month = 1; month <= 2; ++month) {
        pay_day(2 + month);
        EXPECT_EQ(balance(0), start_balance + 80000 * month) << month;
        EXPECT_EQ(balance(2), start_balance + 20000 * month) << month;
    }
    EXPECT_EQ(share_of(0, retired), nullptr) << "the last instalment settles the share";
}

TEST_F(CompleteTransfer, InstalmentRemainderIsPaidSoTheWholeTotalArrives)
{
    ACTUAL_PLAYER *player = squad_player(0);
    auto *offer = registered(new FULL_TRANSFER_OFFER, player, 1, 1000);
    // 600,005 over 6 months is 100,000 a month with 5 left over. The test fixes only the total,
    // 1,000 + 600,005 = 601,005, and not which payment carries the 5.
    offer->instalment_amount = 600005;
    offer->instalment_months = 6;
    market.complete_transfer(offer);
    EXPECT_EQ(market.get_instalments().first->value->amount, 100000);
    for (int32_t month = 1; month <= 6; ++month)
        pay_day(2 + month);
    EXPECT_EQ(balance(1), start_balance - 601005);
    EXPECT_EQ(balance(0), start_balance + 601005);
}

TEST_F(CompleteTransfer, PartExchangePlayerMovesTheOtherWayForNothing)
{
    ACTUAL_PLAYER *player = squad_player(0);
    ACTUAL_PLAYER *exchanged = squad_player(1);
    // His share is settled by his value, though no money moves for him.
    owe_share(1, exchanged, 3, 10);
    auto *offer = registered(new FULL_TRANSFER_OFFER, player, 1, 700000);
    offer->add_exchange(exchanged);
    // The value is the basis for his former club's share, 10% of 300,000 = 30,000. It is not taken
    // off the fee: the buyer still pays the full 700,000.
    offer->get_exchange(0)->value = 300000;
    market.complete_transfer(offer);

    EXPECT_EQ(player->get_club_team(), world->teams[1]);
    EXPECT_EQ(exchanged->get_club_team(), world->teams[0]);
    const PAST_TRANSFER *record = history_of(exchanged);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->fee, 0);
    EXPECT_EQ(record->transfer_type, past_transfer_kinds::part_exchange);
    // Both players' records carry the part-exchange kind, the bought one's as well as the one
    // given for him.
    EXPECT_EQ(history_of(player)->transfer_type, past_transfer_kinds::part_exchange);
    // The buying club passes 10% of his value on to the club it owes, in real money.
    EXPECT_EQ(balance(1), start_balance - 700000 - 30000);
    EXPECT_EQ(balance(0), start_balance + 700000);
    EXPECT_EQ(balance(3), start_balance + 30000);
    EXPECT_EQ(share_of(1, exchanged), nullptr);
}

TEST_F(CompleteTransfer, APlayerWithoutAnyContractLeavesTheSquadHeWasIn)
{
    // As in the generated worlds, whose starting players hold no contracts.
    ACTUAL_PLAYER *player = squad_player(0);
    // Removes the first contract until none is left; counting an index upwards would skip entries
    // as the list shrinks.
    while (player->get_contract_count() > 0)
        player->remove_contract(player->get_contract(0));
    market.complete_transfer(registered(new FULL_TRANSFER_OFFER, player, 1, 100000));
    // The clubs are asked as well as the player. His own team could be right while the old club
    // still lists him, which would leave him in two squads.
    EXPECT_EQ(world->clubs[0]->find_team_of_person(player), nullptr);
    EXPECT_EQ(world->clubs[1]->find_team_of_person(player), world->teams[1]);
    EXPECT_EQ(player->get_club_team(), world->teams[1]);
    ASSERT_NE(player->get_contract_with(world->teams[1]), nullptr);
    // Exactly one contract, so the terms he is given on joining are not added twice.
    EXPECT_EQ(player->get_contract_count(), 1);
    ASSERT_NE(history_of(player), nullptr);
    EXPECT_EQ(history_of(player)->from_team, world->teams[0]);
}

TEST_F(CompleteTransfer, FreeTransferAtContractEndIsRecordedAsSuch)
{
    ACTUAL_PLAYER *player = squad_player(0);
    auto *offer = registered(new FULL_TRANSFER_OFFER, player, 1, 0);
    offer->set_is_free_transfer(1);
    market.complete_transfer(offer);
    ASSERT_NE(history_of(player), nullptr);
    EXPECT_EQ(history_of(player)->transfer_type, past_transfer_kinds::free_transfer);
}

// A world may start its players in squads without contracts: such a player is a free
// agent to the market, but he leaves the squad he plays in when he moves.
TEST_F(CompleteTransfer, APlayerWithoutAContractLeavesTheSquadHePlaysIn)
{
    // Built by hand and not through squad_player. The running id shared by the whole world gives
    // him a slot of his own in the persons table.
    auto *player = PERSON::as_actual_player(create_person(person_kinds::actual_player));
    world_fixture::put(world->database, table_ids::persons, player, world->next_person_id++);
    ASSERT_TRUE(world->clubs[2]->add_person(player, job_codes::player, world->teams[2], nullptr, 255));
    // Looks through the team's own list by address, so the result doesn't depend on what the
    // player says about his team.
    const auto in_squad = [player](TEAM *team) {
        for (int32_t i = 0; i < team->get_players().get_count(); ++i)
            if (team->get_players().get(i).get() == player)
                return true;
        return false;
    };
    auto *offer = registered(new FULL_TRANSFER_OFFER, player, 1, 0);
    offer->set_is_free_transfer(3);
    market.complete_transfer(offer);
    EXPECT_FALSE(in_squad(world->teams[2]));
    EXPECT_TRUE(in_squad(world->teams[1]));
    EXPECT_EQ(player->get_club_team(), world->teams[1]);
}

TEST_F(CompleteTransfer, HistoryKindFollowsTheOffer)
{
    ACTUAL_PLAYER *player = squad_player(0);
    ACTUAL_PLAYER *other = squad_player(1);
    // The same exchange player turns a full transfer into a part exchange, but a league swap into
    // a kind of its own. The free mark counts only without a fee: with 5,000 to pay, the move is a
    // plain transfer.
    const struct
    {
        uint8_t kind;
        uint8_t job;
        uint8_t free;
        int32_t fee;
        bool exchange;
        uint8_t expected;
        int32_t amount;
    } cases[] = {
        {offer_kinds::full_transfer, job_codes::player, 0, 800000, false, past_transfer_kinds::transfer,
         800000},
        {offer_kinds::full_transfer, job_codes::player, 1, 0, false, past_transfer_kinds::free_transfer, 0},
        // A free transfer for a fee is a transfer.
        {offer_kinds::full_transfer, job_codes::player, 1, 5000, false, past_transfer_kinds::transfer, 5000},
        {offer_kinds::full_transfer, job_codes::player, 0, 800000, true, past_transfer_kinds::part_exchange,
         800000},
        {offer_kinds::approach, job_codes::coach, 0, 0, false, past_transfer_kinds::staff_move, 0},
        {offer_kinds::draft, job_codes::player, 0, 0, false, past_transfer_kinds::draft, 0},
        {offer_kinds::league_swap, job_codes::player, 0, 0, false, past_transfer_kinds::league_swap, 0},
        {offer_kinds::league_swap, job_codes::player, 0, 0, true,
         past_transfer_kinds::league_swap_part_exchange, 0},
    };
    for (const auto &c : cases) {
        // These offers are never registered with the market, so the test owns and frees them. The
        // record is written directly, without carrying out a move, which lets the same two players
        // serve every row.
        std::unique_ptr<TRANSFER_OFFER> offer(create_transfer_offer(c.kind));
        offer->set_person(player);
        offer->set_job(c.job);
        offer->set_is_free_transfer(c.free);
        offer->set_fee(c.fee);
        if (c.exchange)
            offer->add_exchange(other);
        market.record_past_transfer(player, world->teams[1], world->teams[0], offer.get());
        const PAST_TRANSFER *record = history_of(player);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->transfer_type, c.expected) << int(c.kind) << " " << c.fee;
        EXPECT_EQ(record->fee, c.amount) << int(c.kind) << " " << c.fee;
        EXPECT_EQ(record->job, c.job);
        if (c.exchange) {
            // The exchange player goes the other way, so the teams are swapped. He shares the
            // offer, whose fee may be 800,000, yet that amount belongs to the bought player's
            // record alone.
            market.record_past_transfer(other, world->teams[0], world->teams[1], offer.get());
            EXPECT_EQ(history_of(other)->fee, 0) << "a part-exchange player's line carries no amount";
        }
    }
    // Without an offer the move is a release, of a player or of staff.
    market.record_past_transfer(player, nullptr, world->teams[1], nullptr);
    EXPECT_EQ(history_of(player)->transfer_type, past_transfer_kinds::player_release);
    EXPECT_EQ(history_of(player)->job, 0);
}

TEST_F(CompleteTransfer, LoanPlayerBoughtByHisLoanClubStaysInItsSide)
{
    ACTUAL_PLAYER *player = squad_player(0);
    CLUB *loan_club = world->clubs[1];
    // A second side, if the club has one, tells staying where he plays apart from being put into
    // the first team. With a single team the first team is used instead.
    TEAM_BASE *loan_side = loan_club->get_team_count() > 1 ? loan_club->get_team(1) : world->teams[1];
    auto *loan = new LOAN_CONTRACT;
    loan->set_employer(loan_club);
    // He now holds two contracts: the one with club 0 and the loan with club 1. The purchase has
    // to end both and leave the full contract offered below.
    player->add_contract(loan);
    ASSERT_TRUE(loan_club->add_person(player, job_codes::player, loan_side, nullptr, 255));
    offer_contract(player, 1);

    market.complete_transfer(registered(new FULL_TRANSFER_OFFER, player, 1, 400000));

    EXPECT_EQ(player->get_club_team(), loan_side);
    EXPECT_EQ(player->get_latest_loan_or_trial_contract(), nullptr);
    const CONTRACT *contract = player->get_contract_with(world->teams[1]);
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->get_contract_kind(), contract_kinds::full);
    EXPECT_EQ(player->get_contract_with(world->teams[0]), nullptr);
}

TEST_F(CompleteTransfer, LoanGivesItsContractAndEndsBackAtHisClub)
{
    // The rules are handed out as const, so the cast is needed to add a limit for this test. It
    // must be in place before the loan is completed, as the season count is checked afterwards.
    const_cast<TRANSFER_RULES *>(market.get_default_rules())
        ->add_loan_limit(loan_rule_kinds::season_signings, 5, -1);
    // The club is shared by the suite and may already have loans counted, so the test checks for a
    // rise of one and not for a fixed number.
    const uint8_t loans_before = world->clubs[1]->get_season_count(transfer_info_kinds::loans_in_season);
    ACTUAL_PLAYER *player = squad_player(0);
    // Three offers with three fates: the loan club's becomes his loan contract, his own club's
    // stays open, and the third club's is dropped.
    offer_contract(player, 1, contract_kinds::loan);
    offer_contract(player, 0);
    offer_contract(player, 3);
    market.complete_transfer(registered(new LOAN_OFFER, player, 1, 2000));

    CONTRACT *loan = player->get_latest_loan_or_trial_contract();
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(loan->get_employer(), world->clubs[1]);
    EXPECT_EQ(player->get_club_team(), world->teams[1]);
    // During a loan the two differ: he plays for club 1, while his contract still ties him to club
    // 0. That tie is what brings him back when the loan ends.
    EXPECT_EQ(player->get_contract_first_team(), world->teams[0]);
    ASSERT_EQ(player->get_contract_offer_count(), 1) << "only his own club's offer stays";
    EXPECT_EQ(player->get_contract_offer(0)->get_contract()->get_employer(), world->clubs[0]);
    ASSERT_NE(history_of(player), nullptr);
    EXPECT_EQ(history_of(player)->transfer_type, past_transfer_kinds::loan);
    EXPECT_EQ(history_of(player)->fee, 2000);
    EXPECT_EQ(world->clubs[1]->get_season_count(transfer_info_kinds::loans_in_season), loans_before + 1);

    market.end_loan(player, loan, false, nullptr);
    EXPECT_EQ(player->get_latest_loan_or_trial_contract(), nullptr);
    EXPECT_EQ(player->get_club_team(), world->teams[0]);
    // Asked again for a contract he no longer holds, nothing happens.
    market.end_loan(player, loan, true, nullptr);
}

TEST_F(CompleteTransfer, TrialIsRecordedAsATrial)
{
    ACTUAL_PLAYER *player = squad_player(2);
    offer_contract(player, 3, contract_kinds::trial);
    market.complete_transfer(registered(new TRIAL_OFFER, player, 3, 0));
    ASSERT_NE(player->get_latest_loan_or_trial_contract(), nullptr);
    ASSERT_NE(history_of(player), nullptr);
    EXPECT_EQ(history_of(player)->transfer_type, past_transfer_kinds::trial);
}

TEST_F(CompleteTransfer, FirstOptionIsRecordedAndPaidUnlessBlocked)
{
    ACTUAL_PLAYER *blocked_player = squad_player(0);
    auto *blocked = registered(new FIRST_OPTION_OFFER, blocked_player, 1, 50000);
    // Set only after the offer was registered, so the refusal comes from record_first_option
    // itself. It must then return false, cancel the offer, move no money and leave no option with
    // the selling club.
    market.blocked_team = world->teams[1];
    EXPECT_FALSE(market.record_first_option(blocked));
    EXPECT_EQ(blocked->get_state(), offer_states::cancelled);
    EXPECT_EQ(balance(1), start_balance);
    EXPECT_EQ(world->clubs[0]->find_first_option(blocked_player, world->teams[1]), nullptr);

    // Lifted again, because the second offer comes from the same team and has to go through.
    market.blocked_team = nullptr;
    ACTUAL_PLAYER *player = squad_player(0);
    auto *offer = registered(new FIRST_OPTION_OFFER, player, 1, 50000);
    // Two separate amounts: the 50,000 fee is paid now for the option, while the 900,000 is only
    // stored with it. The balances below therefore move by 50,000.
    offer->option_price = 900000;
    offer->option_years = 3;
    EXPECT_TRUE(market.record_first_option(offer));
    // The option is kept by the player's present club and found by the player together with the
    // team that holds the right.
    const PLAYER_FIRST_OPTION_INFO *option = world->clubs[0]->find_first_option(player, world->teams[1]);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->option_fee, 900000);
    EXPECT_EQ(balance(1), start_balance - 50000);
    EXPECT_EQ(balance(0), start_balance + 50000);
    EXPECT_EQ(offer->get_state(), offer_states::completed);
    // Both moments are reduced to plain dates first, so the two days are counted without the time
    // of day.
    const QV_SHORT_DATE due(offer->get_due_date());
    EXPECT_EQ(due.get_days_since(QV_SHORT_DATE(world->database.get_current_date())), 2);
}

TEST_F(CompleteTransfer, SellersBuyBackRightIsKeptByTheBuyingClub)
{
    ACTUAL_PLAYER *player = squad_player(0);
    offer_contract(player, 1);
    auto *offer = registered(new FULL_TRANSFER_OFFER, player, 1, 300000);
    // Set on the seller's behalf: the amount at which club 0 may buy him back. It is not part of
    // the fee of 300,000.
    offer->extra_amount = 2000000;
    market.complete_transfer(offer);
    uint8_t source = 0;
    int32_t amount = 0;
    // Asked with the old club's team as the buyer, after the player has moved. Source and amount
    // start at zero, so the values checked below must have been filled in by the call.
    ASSERT_TRUE(market.get_minimum_fee(player, world->teams[0], source, amount));
    EXPECT_EQ(source, 14);
    EXPECT_EQ(amount, 2000000);
}

} // namespace
