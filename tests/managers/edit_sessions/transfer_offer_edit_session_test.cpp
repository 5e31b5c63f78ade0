// The transfer offer form and its context (the stream, the comparison, the form filled from
// an offer) and the session that carries them: its keys, the answers it gives through the
// manager's inbox, the withdrawal, the standing answer to other offers, the checks before
// a commit and its stream.
#include "managers/edit_sessions/transfer_offer_edit_session.h"

#include "competitions/comp.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/transfer_offer_news.h"
#include "tests/foundation/byte_stream.h"
#include "tests/managers/contracts/contract_world.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace contract_test;

namespace {

// A market that allows the kinds the test names and records the answers it is given.
class DEAL_MARKET : public RECORDING_MARKET
{
public:
    // The team and person are ignored: only the set of allowed kinds decides. A test makes the
    // market refuse a kind by changing or clearing that set.
    bool can_make_offer(const TEAM_BASE *team, const PERSON *person, uint8_t type) const override
    {
        return allowed.count(type) != 0;
    }
    // Notes the offer's number with the detail it came with and reports success. The offer itself
    // is left alone, so any change of state a test sees was not made here.
    bool accept_offer(TRANSFER_OFFER *offer, int32_t detail) override
    {
        accepted.emplace_back(offer->get_offer_id(), detail);
        return true;
    }
    // The 16-bit reason is widened on the way in, so that rejections and acceptances are held in
    // lists of the same type and can be checked against the same expected values.
    void reject_offer(TRANSFER_OFFER *offer, int16_t reason) override
    {
        rejected.emplace_back(offer->get_offer_id(), reason);
    }
    // Only the number is kept; the reason and the news flag are dropped, so a test can tell that
    // the news of a withdrawal went out but not with which reason.
    void send_offer_rejected_news(TRANSFER_OFFER *offer, uint8_t reason, bool with_news) override
    {
        withdrawn.push_back(offer->get_offer_id());
    }

    // The kinds allowed at the start of each test; 8 is not among them.
    std::set<uint8_t> allowed = {1, 2, 3, 4, 5, 6, 7, 9};
    std::vector<std::pair<int32_t, int32_t>> accepted;
    std::vector<std::pair<int32_t, int32_t>> rejected;
    std::vector<int32_t> withdrawn;
};

class TransferOffer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old market is destroyed before the new one is built. Assigning straight away would
        // build the second while the first still existed.
        world.market.reset();
        world.market = std::make_unique<DEAL_MARKET>();
        // The world keeps ownership; this pointer only gives the tests the recording lists and the
        // allowed set, which the base type does not have.
        market = static_cast<DEAL_MARKET *>(world.market.get());
        human = world.add_human();
        // Added without naming a team, unlike the stranger below, who is put at the rival. The
        // tests treat this one as the human's own player, so offers for him are his to answer.
        mine = world.add_player(25);
        rival = add_club_team();
        other = add_club_team();
        // The rival has to exist by now, because the player's contract is given that team's club
        // as employer.
        stranger = add_player_at(rival);
    }

    // Builds a club with a single team and enters both in the world's tables, each under a fresh
    // id. The ids matter because sessions are keyed by the index of the team and of the person.
    TEAM *add_club_team()
    {
        auto *club = new CLUB;
        club->set_nation(world.nation);
        world.add(table_ids::clubs, club, world.next_id++);
        auto *team = new TEAM;
        team->set_owner(club);
        team->set_reputation(3000);
        club->get_teams().add(team);
        world.add(table_ids::teams, team, world.next_id++);
        club->set_finance(new STEADY_FINANCE);
        return team;
    }

    // A registered offer of the kind from the team for the person, at the fee.
    TRANSFER_OFFER *register_offer(TEAM_BASE *team, PERSON *person, int32_t fee, uint8_t kind = 1)
    {
        TRANSFER_OFFER *offer = create_transfer_offer(kind);
        offer->setup(person, team, fee);
        offer->set_fee(fee);
        // A negative result counts as a failed registration. EXPECT is used since ASSERT only
        // compiles in functions that return nothing, and this one returns the offer.
        EXPECT_GE(market->add_transfer_offer(offer, true), 0);
        return offer;
    }

    // An item of his inbox about the offer, with the serial id.
    TRANSFER_OFFER_NEWS *inform(const TRANSFER_OFFER *offer, int32_t serial)
    {
        // The item is tied to the offer by number and found by its serial. It starts as needing a
        // response, so a test can tell an item that was dealt with from one left untouched.
        auto *item = new TRANSFER_OFFER_NEWS;
        item->offer_number = offer->get_offer_id();
        item->set_serial_id(serial);
        item->set_status(NEWS_ITEM::needs_response);
        human->add_news_item(item, true);
        return item;
    }

    // The deal about the offer as the screen opens it from the news item of the serial,
    // with the action and reason the manager sends.
    TRANSFER_OFFER_EDIT_SESSION *answer(const TRANSFER_OFFER *offer, int32_t serial, uint8_t action, uint16_t reason)
    {
        // Passes both of the offer's identifiers, its number and its serial, and then the serial
        // of the news item. A news serial that belongs to no item gives a session without one.
        auto *session = new TRANSFER_OFFER_EDIT_SESSION(human, offer->get_buying_team(), offer->get_person(),
                                                        offer->get_offer_id(), offer->get_serial(), serial, 0);
        sessions.add_edit_session(human, session);
        // The action is put straight into the submitted form, bypassing submit and its checks. The
        // tests can therefore apply an answer on its own, and refusals are tested separately
        // through submit.
        session->get_submitted_state().action = action;
        session->get_submitted_state().reason = reason;
        return session;
    }

    // A player of the team, under contract with its club.
    OFFER_PLAYER *add_player_at(TEAM *team, int32_t age = 24)
    {
        OFFER_PLAYER *player = world.add_player(age, 2, 1000, 400, team);
        // The employer is set to the club that owns the team, so that the contract and the team
        // name the same club.
        player->get_main_contract()->set_employer(team->get_owner());
        return player;
    }

    // Members are built in the order declared: the variable's initialiser reads this folder's
    // path, and the world and the session manager are created with the variable already in place.
    // Moving them would change that.
    TEMP_FOLDER settings;
    SCOPED_VARIABLE config{"XDG_CONFIG_HOME", settings.path.string()};
    CONTRACT_WORLD world;
    // Declared after the world, so it is destroyed before it, while the teams, persons and offers
    // its sessions refer to still exist.
    EDIT_SESSION_MANAGER sessions;
    // This pointer and those below are borrowed from the world and filled in by SetUp; the fixture
    // deletes none of them.
    DEAL_MARKET *market = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
    OFFER_PLAYER *mine = nullptr;
    OFFER_PLAYER *stranger = nullptr;
    TEAM *rival = nullptr;
    TEAM *other = nullptr;
};

// Puts the player on the transfer list at a price. The status is assigned, not added to, so
// whatever was set there before is replaced.
void list(ACTUAL_PLAYER *player, int32_t asking_price)
{
    player->get_main_contract()->transfer_status = transfer_status_flags::listed;
    player->set_asking_price(asking_price);
}

// ---- the form

TEST_F(TransferOffer, FormStreamLeadsWithKindActionReasonAndPoliciesInTheirOrder)
{
    TRANSFER_OFFER_STATE state;
    state.kind = 3;
    state.action = 2;
    // The two bytes differ so that their order shows: the low byte 05 has to come out before the
    // high byte 01.
    state.reason = 0x0105;
    // Policy n gets the value 10 + n, so a byte in the stream names its policy: 13 is policy 3 and
    // 11 is policy 1. Any change of order shows up at once.
    for (int32_t n = 1; n <= TRANSFER_OFFER_STATE::policy_count; ++n)
        state.policies[n - 1] = uint8_t(10 + n);
    BYTE_STREAM out;
    ASSERT_TRUE(state.write(out));
    // Kind, action, reason, then policies 3, 1, 4, 2, 6, 5.
    const std::vector<uint8_t> head = {3, 2, 0x05, 0x01, 13, 11, 14, 12, 16, 15};
    // Guards the comparison below, which would otherwise step past the end of a shorter stream.
    ASSERT_GE(out.bytes.size(), head.size());
    EXPECT_EQ(std::vector<uint8_t>(out.bytes.begin(), out.bytes.begin() + long(head.size())), head);
}

TEST_F(TransferOffer, FormAndContextComeBackWholeAndAShortStreamFails)
{
    TRANSFER_OFFER_STATE state;
    state.kind = 9;
    state.fee = 450000;
    state.clause_amounts[2] = 5000;
    state.clause_counts[2] = 20;
    state.exchanged_persons.add({stranger, 80000, 1});
    state.draft_picks.add(new CLUB_DRAFT_PICK);
    state.add_club(rival->get_club());
    TRANSFER_OFFER_CONTEXT context;
    context.team = world.team;
    context.person = mine;
    context.offer_number = 4;
    context.allowed_kinds[TRANSFER_OFFER_CONTEXT::allow_trial] = 1;
    context.dates[2] = QV_SHORT_DATE(100, 2003);
    context.rule_terms.add({1, 2, 300});
    context.clubs.add(other->get_club());
    context.remaining_budget = 777;

    BYTE_STREAM first;
    ASSERT_TRUE(state.write(first));
    ASSERT_TRUE(context.write(first));
    BYTE_STREAM in(1, first.bytes);
    TRANSFER_OFFER_STATE state_again;
    // A club is put in before reading. The count of one checked further down shows that reading
    // replaces the list; if it appended, there would be two.
    state_again.add_club(world.club);
    TRANSFER_OFFER_CONTEXT context_again;
    ASSERT_TRUE(state_again.read(in));
    ASSERT_TRUE(context_again.read(in));
    EXPECT_TRUE(state_again.compare(state));
    ASSERT_EQ(state_again.clubs.get_count(), 1);
    EXPECT_EQ(state_again.clubs.get(0), rival->get_club());
    EXPECT_EQ(context_again.remaining_budget, 777);
    BYTE_STREAM second;
    ASSERT_TRUE(state_again.write(second));
    ASSERT_TRUE(context_again.write(second));
    // Comparing the bytes covers what compare leaves out, such as the clubs, and the whole of the
    // context, of which only the budget is checked by name.
    EXPECT_EQ(second.bytes, first.bytes);

    // Tries every fifth length from 0 up to, but not including, the full size. A cut may fall
    // after the form, which then reads well, so the failure is asked of the two reads together.
    for (size_t n = 0; n < first.bytes.size(); n += 5) {
        BYTE_STREAM part(1, std::vector<uint8_t>(first.bytes.begin(), first.bytes.begin() + long(n)));
        TRANSFER_OFFER_STATE cut_state;
        TRANSFER_OFFER_CONTEXT cut_context;
        EXPECT_FALSE(cut_state.read(part) && cut_context.read(part)) << n;
    }
}

// A player of a club in the buyer's own league is warned of; the clubs' leagues are their
// first teams' divisions, which is all a club read from a file knows of its league.
TEST_F(TransferOffer, ThePlayerOfAClubInTheBuyersLeagueIsWarnedOf)
{
    COMP league;
    COMP elsewhere;
    TRANSFER_OFFER_CONTEXT context;
    context.team = other;
    context.person = stranger;
    const struct
    {
        COMP *theirs;
        COMP *ours;
        // Two clubs without a division do not count as sharing one, although the two null pointers
        // are equal. That is what the last case is for.
        bool warned;
    } cases[] = {{&league, &league, true}, {&league, &elsewhere, false}, {nullptr, nullptr, false}};
    for (const auto &c : cases) {
        rival->set_division(c.theirs);
        other->set_division(c.ours);
        // Masks out the one warning under test, since the result may carry others that do not
        // matter here.
        EXPECT_EQ((context.compute_warnings() & TRANSFER_OFFER_CONTEXT::same_league_warning) != 0, c.warned)
            << c.theirs << " " << c.ours;
    }
    // The two competitions are locals and end with this test, while the teams belong to the
    // fixture's world. Without the reset the teams would be left pointing at destroyed objects
    // during teardown.
    rival->set_division(nullptr);
    other->set_division(nullptr);
}

TEST_F(TransferOffer, ExchangesCompareAsASetAndTheClubsNeverCount)
{
    TRANSFER_OFFER_STATE a;
    TRANSFER_OFFER_STATE b;
    // Both forms get the same two entries in opposite order, and only the second form gets a club.
    // They must still compare equal.
    a.exchanged_persons.add({mine, 1, 0});
    a.exchanged_persons.add({stranger, 2, 0});
    b.exchanged_persons.add({stranger, 2, 0});
    b.exchanged_persons.add({mine, 1, 0});
    b.add_club(rival->get_club());
    EXPECT_TRUE(a.compare(b));
    // Entry 1 of the second form is his own player. Only the person is replaced, with the amount
    // and the count of entries unchanged, so the difference found must be the person.
    b.exchanged_persons.set({world.add_player(30), 1, 0}, 1, false);
    EXPECT_FALSE(a.compare(b));

    // The list of clubs stops at 100.
    TRANSFER_OFFER_STATE clubs;
    for (int32_t i = 0; i < 101; ++i)
        clubs.add_club(add_club_team()->get_club());
    EXPECT_EQ(clubs.clubs.get_count(), 100);
    EXPECT_FALSE(clubs.add_club(clubs.clubs.get(0)));
}

// The first case is the plain offer that meets the fee. Each of the others changes a single thing,
// so a failure points at the one condition that broke. The exchange carries no money at all:
// having a player in it is enough to fail.
TEST_F(TransferOffer, AFeeIsMetOnlyByAPlainCashOffer)
{
    const struct
    {
        const char *what;
        uint8_t date;
        uint8_t instalment_months;
        bool exchange;
        int32_t fee;
        bool met;
    } cases[] = {
        {"the same fee", 1, 0, false, 1000000, true},
        {"a lower fee", 1, 0, false, 400000, false},
        {"end of season", 4, 0, false, 1000000, false},
        {"instalments", 1, 6, false, 1000000, false},
        {"an exchange", 1, 0, true, 1000000, false},
    };
    for (const auto &c : cases) {
        TRANSFER_OFFER_STATE state;
        state.date_option = c.date;
        state.instalment_months = c.instalment_months;
        state.fee = c.fee;
        if (c.exchange)
            state.exchanged_persons.add({mine, 0, 0});
        EXPECT_EQ(state.meets_fee(1000000), c.met) << c.what;
    }
}

TEST_F(TransferOffer, AChoiceOutsideItsMaskFallsToTheMasksLowestBit)
{
    // Worked through: 1 is not in 0x06 (bits 2 and 4), so it becomes 2, while 4 is in it and stays
    // although it is not the lowest. An empty mask leaves 0. A choice of 0 is in no mask, so with
    // 0x30 it becomes 0x10.
    const struct
    {
        uint16_t choice;
        uint16_t mask;
        uint16_t kept;
    } cases[] = {{1, 0x06, 2}, {1, 0, 0}, {4, 0x06, 4}, {0, 0x30, 0x10}};
    for (const auto &c : cases)
        EXPECT_EQ(TRANSFER_OFFER_CONTEXT::normalise_choice(c.choice, c.mask), c.kept) << c.choice << " " << c.mask;
}

TEST_F(TransferOffer, ADraftPickReadFromAnOfferBecomesTheFirstAllowedKind)
{
    // First means first in the order the form tries the kinds, not the smallest number: with 5 and
    // 7 allowed the result is 7. With nothing allowed the form still gets kind 1.
    const struct
    {
        std::set<uint8_t> allowed;
        uint8_t kind;
    } cases[] = {{{1, 3, 7}, 1}, {{3, 4}, 3}, {{7, 5}, 7}, {{}, 1}};
    for (const auto &c : cases) {
        // Replaces the whole set, so nothing allowed in an earlier case carries over into this
        // one.
        market->allowed = c.allowed;
        DRAFT_OFFER pick;
        pick.setup(stranger, world.team, 0);
        TRANSFER_OFFER_STATE state;
        TRANSFER_OFFER_CONTEXT context;
        context.fill_from_offer(state, pick, TRANSFER_OFFER_CONTEXT::negotiate_mode);
        EXPECT_EQ(state.kind, c.kind) << c.allowed.size();
    }
}

TEST_F(TransferOffer, TheFormTakesItsPricesFromTheAskingPrice)
{
    // An enquiry the club priced keeps its fee; one it did not takes the asking price, or
    // nothing when the player is not listed.
    const struct
    {
        int32_t listed_at;
        uint8_t priced;
        int32_t fee;
    } enquiries[] = {{300000, 0, 300000}, {-1, 0, 0}, {300000, 1, 123000}};
    // A price of -1 stands for a player who is not listed. The enquiry itself is always set up at
    // 123,000, so that figure in the form means the fee was kept, and 300,000 means the asking
    // price took its place.
    for (const auto &c : enquiries) {
        // A new player for each case, as listing changes his contract and would reach into the
        // next one.
        OFFER_PLAYER *player = add_player_at(rival);
        if (c.listed_at >= 0)
            list(player, c.listed_at);
        ENQUIRY_OFFER enquiry;
        enquiry.setup(player, world.team, 123000);
        enquiry.offered_to_clubs = c.priced;
        TRANSFER_OFFER_STATE state;
        TRANSFER_OFFER_CONTEXT context;
        context.fill_from_offer(state, enquiry, TRANSFER_OFFER_CONTEXT::negotiate_mode);
        EXPECT_EQ(state.kind, TRANSFER_OFFER_STATE::transfer_kind);
        EXPECT_EQ(context.from_enquiry, 1);
        EXPECT_EQ(state.fee, c.fee) << c.listed_at << " " << int(c.priced);
    }
    // The first option's fee is a tenth of the asking price, at least 10,000.
    for (const auto &[asking, option_fee] : {std::pair{60000, 10000}, std::pair{250000, 25000}}) {
        // At 60,000 a tenth is 6,000, which is raised to 10,000; at 250,000 it is 25,000 and
        // stands. The fee for taking up the option is the full asking price and the co-ownership
        // fee is half of it, 30,000 and 125,000.
        OFFER_PLAYER *player = add_player_at(rival);
        list(player, asking);
        FULL_TRANSFER_OFFER bid;
        bid.setup(player, world.team, 0);
        TRANSFER_OFFER_STATE state;
        TRANSFER_OFFER_CONTEXT context;
        context.fill_from_offer(state, bid, TRANSFER_OFFER_CONTEXT::negotiate_mode);
        EXPECT_EQ(state.first_option_fee, option_fee) << asking;
        EXPECT_EQ(state.first_option_set_fee, asking);
        EXPECT_EQ(state.coown_fee, asking / 2);
    }
}

// ---- the session

TEST_F(TransferOffer, OneDealOfATeamForAPlayerIsOpenAtATime)
{
    // The three -1 values take the places of the offer's number, its serial and the news item's
    // serial: a new deal that starts from no offer.
    auto *first = new TRANSFER_OFFER_EDIT_SESSION(human, world.team, stranger, -1, -1, -1, 0);
    sessions.add_edit_session(human, first);
    EXPECT_EQ(first->get_key1(), world.team->get_index());
    EXPECT_EQ(first->get_key2(), stranger->get_index());
    // Built only to ask whether it matches the first one's keys. It is never given to the manager,
    // which is why the test deletes it itself.
    auto *second = new TRANSFER_OFFER_EDIT_SESSION(human, world.team, stranger, -1, -1, -1, 0);
    EXPECT_TRUE(second->matches(first->get_key1(), first->get_key2()));
    // The 1 is the session kind, the same number create_edit_session takes to build a session of
    // this type.
    EXPECT_EQ(sessions.find_edit_session(human, 1, world.team->get_index(), stranger->get_index()), first);
    delete second;
    // The picking screens find the session waiting for their pick, and no other.
    EXPECT_FALSE(first->matches(TRANSFER_OFFER_EDIT_SESSION::exchange_pick_key, -1));
    // The pending flag alone makes the session answer to the exchange key. The club key stays
    // unmatched, so the two kinds of pick cannot be mixed up.
    first->set_exchange_pick_pending(true);
    EXPECT_TRUE(first->matches(TRANSFER_OFFER_EDIT_SESSION::exchange_pick_key, -1));
    EXPECT_FALSE(first->matches(TRANSFER_OFFER_EDIT_SESSION::club_pick_key, -1));
}

TEST_F(TransferOffer, AnOfferAskedForByANumberThatIsGoneIsNotFound)
{
    const TRANSFER_OFFER *offer = register_offer(rival, mine, 500000);
    TRANSFER_OFFER_SERVER_CONTEXT request;
    request.team = rival;
    request.person = mine;
    request.offer_number = offer->get_offer_id();
    request.opened_by_number = 1;
    // The request's offer_id is compared with the offer's serial, while offer_number picks the
    // offer. With the serial one too high the number still leads to an existing offer, yet it must
    // count as gone, because it is not the one that was asked for.
    for (const auto &[id, lost] : {std::pair{offer->get_serial(), false}, std::pair{offer->get_serial() + 1, true}}) {
        request.offer_id = id;
        // Made on the stack and not handed to the manager, so it ends with each turn of the loop.
        TRANSFER_OFFER_EDIT_SESSION session(human, request);
        EXPECT_EQ(session.is_not_found(), lost) << id;
        if (!lost) {
            EXPECT_EQ(session.get_current_state().fee, 500000);
        }
    }
    // The request's stream comes back whole.
    BYTE_STREAM out;
    ASSERT_TRUE(request.write(out));
    BYTE_STREAM in(1, out.bytes);
    TRANSFER_OFFER_SERVER_CONTEXT again;
    ASSERT_TRUE(again.read(in));
    EXPECT_EQ(again.team, rival);
    EXPECT_EQ(again.offer_id, request.offer_id);
}

TEST_F(TransferOffer, AnswersMarkTheNewsItemAndReachTheMarket)
{
    // The first three cases have their news item and the last three do not. Without it the same
    // actions must leave everything as it was: the item still needs a response and the market
    // hears nothing.
    const struct
    {
        uint8_t action;
        uint16_t reason;
        bool with_item;
        uint8_t status;
    } cases[] = {
        {TRANSFER_OFFER_STATE::accept_action, 2, true, 0},
        {TRANSFER_OFFER_STATE::reject_action, 3, true, 5},
        {TRANSFER_OFFER_STATE::counter_action, 0, true, 6},
        {TRANSFER_OFFER_STATE::accept_action, 2, false, NEWS_ITEM::needs_response},
        {TRANSFER_OFFER_STATE::reject_action, 3, false, NEWS_ITEM::needs_response},
        {TRANSFER_OFFER_STATE::counter_action, 0, false, NEWS_ITEM::needs_response},
    };
    int32_t serial = 50;
    for (const auto &c : cases) {
        // Each case gets its own offer and a news item with a new serial. Items of earlier cases
        // are not removed, so a repeated serial could lead to one already answered.
        TRANSFER_OFFER *offer = register_offer(rival, mine, 500000);
        TRANSFER_OFFER_NEWS *item = inform(offer, ++serial);
        market->accepted.clear();
        market->rejected.clear();
        // Adding 1000 gives a serial no item has, since the loop only reaches 56.
        TRANSFER_OFFER_EDIT_SESSION *session = answer(offer, c.with_item ? serial : serial + 1000, c.action, c.reason);
        // The pass with false comes first and the one with true is the real one. The market's
        // lists are checked after both and must hold a single entry, so an answer sent in both
        // passes would fail.
        session->apply(false);
        session->apply(true);
        const std::string what = std::to_string(c.action) + (c.with_item ? " with its item" : " without");
        EXPECT_EQ(item->status(), c.status) << what;
        const std::vector<std::pair<int32_t, int32_t>> none;
        const std::vector<std::pair<int32_t, int32_t>> answered = {{offer->get_offer_id(), c.reason}};
        const bool answers = c.with_item && c.action != TRANSFER_OFFER_STATE::counter_action;
        EXPECT_EQ(market->accepted, answers && c.action == TRANSFER_OFFER_STATE::accept_action ? answered : none)
            << what;
        EXPECT_EQ(market->rejected, answers && c.action == TRANSFER_OFFER_STATE::reject_action ? answered : none)
            << what;
        // An acceptance also leaves its reason on the item, here the 2 from the table.
        if (c.with_item && c.action == TRANSFER_OFFER_STATE::accept_action) {
            EXPECT_EQ(item->availability_reason, 2);
        }
        // A counter goes to neither of the market's lists. What it changes is the offer's state,
        // and that only when the news item was found.
        if (c.action == TRANSFER_OFFER_STATE::counter_action) {
            EXPECT_EQ(offer->get_state(), c.with_item ? offer_states::negotiating : offer_states::registered) << what;
        }
        // Both go, so that the next case starts with one offer from the rival for this player and
        // with no open session for it.
        sessions.discard_edit_session(human, session);
        market->remove_offer(offer);
    }
}

TEST_F(TransferOffer, AWithdrawalNeedsAnOfferNumber)
{
    TRANSFER_OFFER *offer = register_offer(world.team, stranger, 200000);
    TRANSFER_OFFER_NEWS *item = inform(offer, 60);
    // Without an offer number nothing changes, the news item included.
    TRANSFER_OFFER_EDIT_SESSION *nothing = answer(offer, 60, TRANSFER_OFFER_STATE::cancel_action, 0);
    // The news serial stays valid, so the missing number is the only thing that can stop the
    // withdrawal.
    nothing->get_context().offer_number = -1;
    nothing->apply(false);
    nothing->apply(true);
    EXPECT_EQ(item->status(), NEWS_ITEM::needs_response);
    EXPECT_EQ(offer->get_state(), offer_states::registered);
    EXPECT_TRUE(market->withdrawn.empty());

    TRANSFER_OFFER_EDIT_SESSION *cancel = answer(offer, 60, TRANSFER_OFFER_STATE::cancel_action, 0);
    // The first pass already marks the item and sets the offer to withdrawn, but the news to the
    // other side waits for the real pass. The market's list is therefore empty here and holds one
    // number after the second pass.
    cancel->apply(false);
    EXPECT_EQ(item->status(), 3);
    EXPECT_EQ(offer->get_state(), offer_states::withdrawn);
    EXPECT_TRUE(market->withdrawn.empty());
    cancel->apply(true);
    EXPECT_EQ(market->withdrawn, std::vector<int32_t>{offer->get_offer_id()});
}

TEST_F(TransferOffer, TheStandingAnswerTakesOrTurnsDownTheOtherOffers)
{
    list(mine, 1000000);
    TRANSFER_OFFER *answered = register_offer(rival, mine, 900000);
    inform(answered, 70);
    // Policy 6 turns the other offer down and policy 5 takes it, first as a pending state (22 or
    // 21) and then through the market. The remaining cases must do nothing: the forms of kind 3, 4
    // and 7, and the player who is not his own.
    const struct
    {
        uint8_t policy;
        uint8_t kind;
        bool own_player;
        uint8_t pending;
        const char *real;
    } cases[] = {
        {6, 1, true, 22, "rejected"},
        {5, 1, true, 21, "accepted"},
        {1, 3, true, offer_states::registered, ""},
        {1, 4, true, offer_states::registered, ""},
        {1, 7, true, offer_states::registered, ""},
        {1, 1, false, offer_states::registered, ""},
    };
    for (const auto &c : cases) {
        PERSON *player = c.own_player ? static_cast<PERSON *>(mine) : stranger;
        // The other club's offer is exactly the million the form asks for, so the fee is met. The
        // rival's offer the session is about stays at 900,000.
        TRANSFER_OFFER *exact = register_offer(other, player, 1000000, offer_kinds::approach);
        market->accepted.clear();
        market->rejected.clear();
        // The session gives no answer of its own, so whatever reaches the market comes from the
        // policy. The lists must name only the other club's offer.
        TRANSFER_OFFER_EDIT_SESSION *session = answer(answered, 70, TRANSFER_OFFER_STATE::no_action, 0);
        // The session was opened on an offer for his own player; the person is changed here so
        // that the last case is about the stranger instead.
        session->get_context().person = player;
        TRANSFER_OFFER_STATE &form = session->get_submitted_state();
        form.kind = c.kind;
        form.fee = 1000000;
        // Policies are numbered from 1 and stored from 0, hence the -1.
        form.policies[c.policy - 1] = 1;
        // Cleared in each round, as an earlier one leaves its policy number in the contract.
        mine->get_main_contract()->automatic_answer = 0;
        session->apply(false);
        const std::string what = std::to_string(c.policy) + " kind " + std::to_string(c.kind);
        EXPECT_EQ(exact->get_state(), c.pending) << what;
        // The contract looked at is his own player's even in the round about the stranger, where
        // it has to stay at 0.
        EXPECT_EQ(mine->get_main_contract()->automatic_answer, c.pending == offer_states::registered ? 0 : c.policy)
            << what;
        session->apply(true);
        const std::vector<std::pair<int32_t, int32_t>> none;
        const std::vector<std::pair<int32_t, int32_t>> taken = {{exact->get_offer_id(), 0}};
        EXPECT_EQ(market->rejected, std::string(c.real) == "rejected" ? taken : none) << what;
        EXPECT_EQ(market->accepted, std::string(c.real) == "accepted" ? taken : none) << what;
        sessions.discard_edit_session(human, session);
        market->remove_offer(exact);
    }
}

TEST_F(TransferOffer, ACommitIsRefusedForAnotherClubsDealOrABadForm)
{
    // An offer his club made for another club's player, which his inbox tells of.
    TRANSFER_OFFER *made = register_offer(world.team, stranger, 300000);
    inform(made, 80);
    TRANSFER_OFFER_EDIT_SESSION *session = answer(made, 80, TRANSFER_OFFER_STATE::no_action, 0);
    // Submit works on the edited form, so that form is first made equal to the submitted one,
    // which leaves nothing but the action to object to.
    session->get_current_state().copy(session->get_submitted_state());
    const char *refusal = nullptr;
    EXPECT_FALSE(session->submit(TRANSFER_OFFER_STATE::accept_action, refusal));
    EXPECT_STREQ(refusal, "You can only answer offers for players of your own club.");
    // Another club's offer is not his to withdraw.
    TRANSFER_OFFER *elsewhere = register_offer(other, stranger, 300000);
    // Points the open session at an offer between two other clubs, the buyer being one and the
    // player's club the other. His club neither made nor received it.
    session->get_context().offer_number = elsewhere->get_offer_id();
    EXPECT_FALSE(session->submit(TRANSFER_OFFER_STATE::cancel_action, refusal));
    EXPECT_STREQ(refusal, "You can only withdraw an offer your club made or received.");

    // A new bid of his own: the form's values are checked.
    auto *bid = new TRANSFER_OFFER_EDIT_SESSION(human, world.team, add_player_at(other, 22), -1, -1, -1, 0);
    sessions.add_edit_session(human, bid);
    // Each edit spoils one value of a form that is otherwise in order, and the refusal is compared
    // word for word, so changing a message in the session means changing it here too.
    const struct
    {
        const char *what;
        void (*edit)(TRANSFER_OFFER_STATE &);
        const char *refusal;
    } cases[] = {
        {"negative fee", [](TRANSFER_OFFER_STATE &s) { s.fee = -5; },
         "The fee and the amounts of an offer cannot be negative."},
        {"kind not allowed", [](TRANSFER_OFFER_STATE &s) { s.kind = offer_kinds::draft; },
         "The club cannot make an offer of that kind for the player."},
        {"date outside the mask", [](TRANSFER_OFFER_STATE &s) { s.date_option = 4; },
         "The transfer date is not one the transfer rules allow."},
        {"no such player", [](TRANSFER_OFFER_STATE &s) { s.exchanged_persons.add({nullptr, 0, 0}); },
         "A player offered in exchange does not exist."},
        {"another club's standing answer", [](TRANSFER_OFFER_STATE &s) { s.policies[0] = 1; },
         "You can only set the answer to offers for players of your own club."},
    };
    for (const auto &c : cases) {
        // Undoes the edit of the case before. This relies on a refused submit leaving the
        // submitted form as it was.
        bid->get_current_state().copy(bid->get_submitted_state());
        c.edit(bid->get_current_state());
        EXPECT_FALSE(bid->submit(TRANSFER_OFFER_STATE::make_action, refusal)) << c.what;
        EXPECT_STREQ(refusal, c.refusal) << c.what;
        // A refused commit must not leave its action behind, or a later apply would carry it out.
        EXPECT_EQ(bid->get_action(), TRANSFER_OFFER_STATE::no_action) << c.what;
    }
    // The same form with a proper fee goes through, which shows that the refusals above came from
    // the edits and not from the session.
    bid->get_current_state().copy(bid->get_submitted_state());
    bid->get_current_state().fee = 250000;
    EXPECT_TRUE(bid->submit(TRANSFER_OFFER_STATE::make_action, refusal)) << refusal;
    EXPECT_EQ(bid->get_submitted_state().fee, 250000);

    // A bid in the name of a team he does not manage.
    auto *foreign = new TRANSFER_OFFER_EDIT_SESSION(human, rival, mine, -1, -1, -1, 0);
    sessions.add_edit_session(human, foreign);
    EXPECT_FALSE(foreign->submit(TRANSFER_OFFER_STATE::make_action, refusal));
    EXPECT_STREQ(refusal, "You can only make changes for a team you manage.");

    // A form sent short is refused and the edited one kept.
    BYTE_STREAM sent;
    bid->get_current_state().write(sent);
    // Three bytes short, so most of the form can be read before the stream runs out. The fee
    // checked at the end shows that a partial read does not reach the edited form.
    sent.bytes.resize(sent.bytes.size() - 3);
    BYTE_STREAM in(1, sent.bytes);
    EXPECT_FALSE(bid->receive_form(in, refusal));
    EXPECT_STREQ(refusal, "The transfer offer form arrived incomplete.");
    EXPECT_EQ(bid->get_current_state().fee, 250000);
}

TEST_F(TransferOffer, ACommittedBidIsRegisteredQuietlyThenForReal)
{
    auto *bid = new TRANSFER_OFFER_EDIT_SESSION(human, world.team, stranger, -1, -1, -1, 0);
    sessions.add_edit_session(human, bid);
    bid->get_current_state().fee = 350000;
    const char *refusal = nullptr;
    ASSERT_TRUE(bid->submit(TRANSFER_OFFER_STATE::make_action, refusal)) << refusal;
    // The first pass already registers an offer that can be found in the market. Its number is
    // kept to compare with the one found after the real pass.
    bid->apply(false);
    TRANSFER_OFFER *quiet = market->find_offer(stranger, world.team);
    ASSERT_NE(quiet, nullptr);
    EXPECT_EQ(quiet->get_fee(), 350000);
    const int32_t number = quiet->get_offer_id();
    bid->apply(true);
    const TRANSFER_OFFER *real = market->find_offer(stranger, world.team);
    ASSERT_NE(real, nullptr);
    // The number has to survive the second pass, so that whatever refers to the offer by number
    // still finds it.
    EXPECT_EQ(real->get_offer_id(), number);
    EXPECT_EQ(real->get_fee(), 350000);
    EXPECT_TRUE(stranger->has_approaching_club(world.club));

    // A kind the market refuses by then is dropped.
    market->allowed.clear();
    // The bid registered before is taken out first; otherwise the search below would find that one
    // and say nothing about the new attempt.
    market->remove_offer(market->find_offer(stranger, world.team));
    bid->apply(true);
    EXPECT_EQ(market->find_offer(stranger, world.team), nullptr);
}

TEST_F(TransferOffer, ADraftPickInAnotherDealOfHisIsNotFree)
{
    CLUB_DRAFT_PICK pick;
    pick.round = 1;
    pick.pick = 3;
    auto *swap = new TRANSFER_OFFER_EDIT_SESSION(human, world.team, stranger, -1, -1, -1, 0);
    sessions.add_edit_session(human, swap);
    // Shows the pick is free to begin with, so the change below can only come from the deal that
    // takes it in.
    EXPECT_TRUE(market->is_draft_pick_free(pick, world.club, mine));
    // The pick goes into the edited form and nothing is submitted: merely having it in an open
    // deal is enough to hold it. The list gets its own copy on the heap, while the local one is
    // used for the questions.
    swap->get_current_state().draft_picks.add(new CLUB_DRAFT_PICK(pick));
    EXPECT_FALSE(market->is_draft_pick_free(pick, world.club, mine));
    // The deal that holds it may keep it.
    EXPECT_TRUE(market->is_draft_pick_free(pick, world.club, stranger));
}

TEST_F(TransferOffer, SessionStreamComesBackWholeAndAShortOneFails)
{
    auto *deal = new TRANSFER_OFFER_EDIT_SESSION(human, world.team, stranger, -1, -1, -1, 0);
    sessions.add_edit_session(human, deal);
    deal->get_current_state().fee = 640000;
    // Gives the stream an entry of a list to carry, besides the plain values.
    deal->get_current_state().exchanged_persons.add({world.add_player(20), 5000, 1});
    const char *refusal = nullptr;
    // After this the edited and the submitted form hold the same values and the action is set, so
    // the stream has more to bring back than a fresh session would.
    ASSERT_TRUE(deal->submit(TRANSFER_OFFER_STATE::make_action, refusal)) << refusal;
    BYTE_STREAM first;
    ASSERT_TRUE(deal->write(first));

    // The manager builds an empty session from its kind alone and does not keep it here, so the
    // test owns it.
    std::unique_ptr<EDIT_SESSION> loaded(EDIT_SESSION_MANAGER::create_edit_session(1));
    ASSERT_NE(loaded, nullptr);
    BYTE_STREAM in(1, first.bytes);
    ASSERT_TRUE(loaded->read(in));
    // The factory returns the base type; the cast also proves that kind 1 gives a session of the
    // right class.
    auto *again = dynamic_cast<TRANSFER_OFFER_EDIT_SESSION *>(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->get_action(), TRANSFER_OFFER_STATE::make_action);
    EXPECT_EQ(again->get_key1(), world.team->get_index());
    EXPECT_EQ(again->get_key2(), stranger->get_index());
    // The keys and the form are checked by meaning first, and then the second stream byte for
    // byte, which also covers the parts not named here.
    EXPECT_TRUE(again->get_submitted_state().compare(deal->get_submitted_state()));
    BYTE_STREAM second;
    ASSERT_TRUE(again->write(second));
    EXPECT_EQ(second.bytes, first.bytes);
    // Every seventh length from 0, the full one left out. Each cut is read into a new session, so
    // nothing from an earlier read can help a later one.
    for (size_t n = 0; n < first.bytes.size(); n += 7) {
        std::unique_ptr<EDIT_SESSION> cut(EDIT_SESSION_MANAGER::create_edit_session(1));
        BYTE_STREAM part(1, std::vector<uint8_t>(first.bytes.begin(), first.bytes.begin() + long(n)));
        EXPECT_FALSE(cut->read(part)) << n;
    }
}

} // namespace
