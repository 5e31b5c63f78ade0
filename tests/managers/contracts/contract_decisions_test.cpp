// The persons' contract decisions: when they fall due, what the person makes of his
// offers, the clock that brings them round and the file "contract_man".
#include "contract_world.h"

#include "database/persons/actual_non_player.h"
#include "database/persons/job.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "managers/transfers/transfer_offer_kinds.h"
#include "news/kinds/contract_decision_news.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

using namespace contract_test;

namespace {

using BYTES = std::vector<uint8_t>;
// The tests deal only in the body of "contract_man": FILE_STREAM puts its own header in front when
// write_body writes, and saved_body cuts the same number of bytes off again.
constexpr size_t header = FILE_STREAM::header_size;

// The clock of the world's day at the time (hhmm).
void set_time(CONTRACT_WORLD &world, int32_t time)
{
    // This is a reference to the database's own date, so the new date is built in a separate
    // object and handed over only when it is complete.
    const QV_DATE &now = world.database.get_current_date();
    QV_DATE at;
    at.set_date_and_time(time, now.get_day_of_month(), now.get_month(), now.get_year(), 0);
    world.database.set_current_date(at);
}

// The world's clock is set before the event is sent, so the manager finds the same time in the
// database as in the message.
void tick(CONTRACT_WORLD &world, int32_t time)
{
    set_time(world, time);
    QVOS_MSG event;
    event.write_short(int16_t(time));
    // Writing leaves the position behind the short; without the rewind the receiver would start
    // reading past the time.
    event.seek(0);
    world.contracts.receive_process_event(process_events::clock_tick, &event);
}

// A member of staff of no club, whose offers are scored by their rating alone.
ACTUAL_NON_PLAYER *add_staff(CONTRACT_WORLD &world)
{
    auto *staff = new ACTUAL_NON_PLAYER;
    world.add(table_ids::persons, staff, world.next_id++);
    return staff;
}

// The offer keeps these very terms and does not copy them: once it is signed, the tests find the
// same pointer as the person's contract. Job 0 is a default that a test may overwrite through
// get_contract().
CONTRACT_OFFER *offer_from(TEAM_CONTAINER *club)
{
    auto *terms = new FULL_CONTRACT;
    terms->set_employer(club);
    terms->weekly_wage = 1000;
    terms->set_job(0);
    auto *offer = new CONTRACT_OFFER;
    offer->init(terms);
    return offer;
}

// A move of his is due today: his decisions come soon.
void add_deal_today(CONTRACT_WORLD &world, PERSON *person, int32_t number)
{
    // The person holds only the number, and the deal itself lies in the market under that number.
    // Both entries are needed, and two persons in one world need different numbers, or the second
    // deal would take the first one's place.
    auto *deal = new TRANSFER_OFFER;
    deal->set_offer_id(number);
    deal->set_transfer_date(world.today());
    world.market->get_offers().set(deal, number, true);
    person->add_transfer_offer(number);
}

// His live decision, the last filed.
const CONTRACT_DECISION_DATE &last_decision(CONTRACT_WORLD &world)
{
    // The list must not be empty, since a count of 0 would ask for entry -1. The list stands in
    // order of due time, so this is the entry due last. It is the newest one only as long as no
    // older decision is due after it.
    const auto &decisions = world.contracts.get_decisions();
    return *decisions.get(decisions.get_count() - 1);
}

// Works on a copy, because add_minutes changes the date it is called on and the world's clock must
// stand still.
QV_DATE minutes_from_now(CONTRACT_WORLD &world, int32_t minutes)
{
    QV_DATE date = world.database.get_current_date();
    date.add_minutes(minutes);
    return date;
}

// Reads the file with a plain stream and not through FILE_STREAM, so that the bytes are compared
// as they lie on disk. A file that is absent or holds no more than the header gives an empty body,
// which fails the comparison instead of reading out of range.
BYTES saved_body()
{
    const FOLDER folder(FOLDER::temporary_folder);
    std::ifstream in(folder.build_path(FILE_NAME("contract_man"), FILE_TYPE(".dat")).get_text(), std::ios::binary);
    const BYTES all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return all.size() > header ? BYTES(all.begin() + header, all.end()) : BYTES();
}

// A failed ASSERT leaves only this function, not the test that called it; the failure is still
// recorded. The function has to return void for ASSERT to compile.
void write_body(const BYTES &body)
{
    const FOLDER folder(FOLDER::temporary_folder);
    FILE_STREAM file;
    ASSERT_TRUE(file.open(folder, FILE_NAME("contract_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0));
    ASSERT_TRUE(body.empty() || file.write_bytes(body.data(), int32_t(body.size())));
    ASSERT_TRUE(file.close());
}

} // namespace

// Each case files one decision and checks three things: whom it names, that it falls between the
// two bounds, and that the person's key matches its due time. That key is what later tells a live
// decision from a stale one.
TEST(ContractDecisions, TheDelayFollowsTheDealsOnTheTableAndTheEvening)
{
    enum DEAL { none, transfer_today, draft };
    const struct
    {
        // The time is hhmm, the bounds are minutes counted from it. For the first case, 1095
        // minutes after 19:00 is 13:15 the next day, and 4379 minutes is 19:59 three days later.
        // Equal bounds, as in 15 and 15, mean that the delay is fixed.
        int32_t time;
        DEAL deal;
        int32_t earliest;
        int32_t latest;
    } cases[] = {
        // A month to think it over.
        {1900, none, 1095, 4379},
        // 90 minutes to 20:00 with a deal due today.
        {1830, transfer_today, 15, 15},
        // 360 minutes to 20:00.
        {1400, transfer_today, 60, 149},
        {1000, draft, 15, 15},
    };
    for (const auto &c : cases) {
        // A new world for each case, so the decision read back is the only one in the list and no
        // deal is left over from the case before.
        CONTRACT_WORLD world;
        OFFER_PLAYER *player = world.add_player(26);
        set_time(world, c.time);
        if (c.deal != none) {
            // Only the class of the deal differs between the two kinds; number, date and filing
            // are the same. The draft case therefore shows that the kind alone brings the decision
            // down to 15 minutes at 10:00, with ten hours left to 20:00.
            TRANSFER_OFFER *deal = c.deal == draft ? new DRAFT_OFFER : new TRANSFER_OFFER;
            deal->set_offer_id(5);
            deal->set_transfer_date(world.today());
            world.market->get_offers().set(deal, 5, true);
            player->add_transfer_offer(5);
        }
        world.contracts.schedule_contract_decision(player);
        const CONTRACT_DECISION_DATE &decision = last_decision(world);
        EXPECT_EQ(decision.person, player->get_index());
        EXPECT_GE(decision.due.get_value(), minutes_from_now(world, c.earliest).get_value()) << c.time;
        EXPECT_LE(decision.due.get_value(), minutes_from_now(world, c.latest).get_value()) << c.time;
        EXPECT_EQ(player->decision_key, CONTRACT_MANAGER::get_decision_key(decision.due)) << c.time;
    }
}

// Offers are told apart by the club that makes them: one club has at most one offer on a person's
// list, and the list takes 255.
TEST(ContractDecisions, AClubsSecondOfferReplacesItsFirstAndA256thOfferIsRefused)
{
    CONTRACT_WORLD world;
    ACTUAL_NON_PLAYER *staff = add_staff(world);
    EXPECT_EQ(world.contracts.add_contract_offer(staff, offer_from(world.club)), 1);
    CONTRACT_OFFER *second = offer_from(world.club);
    EXPECT_EQ(world.contracts.add_contract_offer(staff, second), 1);
    ASSERT_EQ(staff->get_contract_offer_count(), 1);
    // The newer offer stands in the only place. The first is no longer on the list, so nothing may
    // be read through a pointer to it.
    EXPECT_EQ(staff->get_contract_offer(0), second);
    EXPECT_EQ(world.contracts.find_contract_offer(staff, world.club), second);
    EXPECT_FALSE(world.contracts.has_accepted_contract_offer(staff));

    // The offers point to their clubs, so each club is allocated on its own: the vector may move
    // its pointers as it grows, but the clubs stay where they are.
    std::vector<std::unique_ptr<CLUB>> clubs;
    // With the world's club already on the list, i from 1 to 254 adds 254 more and makes 255. Each
    // needs a club of its own, as a repeated club would replace its offer and leave the count
    // unchanged.
    for (int32_t i = 1; i < 255; ++i) {
        clubs.push_back(std::make_unique<CLUB>());
        ASSERT_EQ(world.contracts.add_contract_offer(staff, offer_from(clubs.back().get())), 1);
    }
    ASSERT_EQ(staff->get_contract_offer_count(), 255);
    clubs.push_back(std::make_unique<CLUB>());
    // A refused offer stays with the caller, so the test has to free it. Accepted offers are
    // passed as bare pointers and belong to the list from then on.
    std::unique_ptr<CONTRACT_OFFER> refused(offer_from(clubs.back().get()));
    // Cleared just before the call, so that the count of 1 can only come from this refusal.
    clear_captured_reports();
    EXPECT_EQ(world.contracts.add_contract_offer(staff, refused.get()), 0);
    EXPECT_EQ(count_captured_reports("CONTRACT_MANAGER::add_contract_offer() - too many contract offers"), 1);
    EXPECT_EQ(staff->get_contract_offer_count(), 255);
    // His offers go before the clubs they name.
    while (staff->get_contract_offer_count() > 0)
        staff->remove_contract_offer(staff->get_contract_offer(0));
}

// The value is how far the offer lies from the demand, negative when it falls short. The larger
// allowance counts and its edge is included: at a demand of 1000 half is 500, so -500 passes and
// -600 fails; at 100 half is only 50, so 200 applies and -200 passes while -201 fails.
TEST(ContractDecisions, AnOfferIsAcceptableWithinHalfTheDemandedWageOr200)
{
    const struct
    {
        int32_t value;
        int32_t demanded;
        bool acceptable;
    } cases[] = {
        {-450, 1000, true}, {-500, 1000, true}, {-600, 1000, false},
        {-200, 100, true},  {-201, 100, false}, {0, 0, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CONTRACT_MANAGER::is_acceptable_rating(c.value, c.demanded), c.acceptable)
            << c.value << " " << c.demanded;
}

TEST(ContractDecisions, TheFirstOfEqualBestOffersWinsAndAStaleDecisionDoesNothing)
{
    CONTRACT_WORLD world;
    ACTUAL_NON_PLAYER *staff = add_staff(world);
    // He already has a contract with the world's club, which makes that club's offer a renewal. He
    // can then sign it without any move.
    auto *held = new FULL_CONTRACT;
    held->set_employer(world.club);
    staff->add_contract(held);
    CLUB other;
    world.contracts.ratings = {{world.club, 300}, {&other, 300}};
    CONTRACT_OFFER *renewal = offer_from(world.club);
    // Taken now because the offer is gone after signing, while its terms live on as his contract.
    const CONTRACT *winning_terms = renewal->get_contract();
    world.contracts.add_contract_offer(staff, renewal);
    // A copy, not a reference: the next offer files another decision and the list changes under
    // it.
    const CONTRACT_DECISION_DATE stale = last_decision(world);
    // Filed later the same night, the second offer reschedules him.
    set_time(world, 1900);
    world.contracts.add_contract_offer(staff, offer_from(&other));
    // If both decisions had the same key, the stale one would count as live and the next check
    // would prove nothing.
    ASSERT_NE(CONTRACT_MANAGER::get_decision_key(stale.due), staff->decision_key);

    // The key of this decision no longer matches the one he carries, so it must leave both offers
    // and the market untouched.
    world.contracts.process_contract_decision(stale);
    EXPECT_TRUE(world.market->accepted.empty());
    EXPECT_EQ(staff->get_contract_offer_count(), 2);

    world.contracts.process_contract_decision(last_decision(world));
    // Key 0 means that no decision is pending; it is cleared when the live one has run.
    EXPECT_EQ(staff->decision_key, 0);
    ASSERT_EQ(world.market->accepted.size(), 1u);
    // He signs the first, a renewal; the other went with its rejection.
    EXPECT_EQ(staff->get_contract_offer_count(), 0);
    // Still one contract: the renewal took the place of the old one and was not added beside it.
    ASSERT_EQ(staff->get_contract_count(), 1);
    EXPECT_EQ(staff->get_contract(0), winning_terms);
    EXPECT_FALSE(world.contracts.has_accepted_contract_offer(staff));
}

TEST(ContractDecisions, AnAcceptedOfferWithoutAMoveIsSignedOnlyInPlaceOfHisOwnAndAlwaysLeavesHisList)
{
    // A renewal: the club pays the signing-on fee, its human manager hears of it and the
    // offer goes.
    CONTRACT_WORLD world;
    // With a human in charge of the club, the signing has to produce news to the team.
    world.add_human();
    OFFER_PLAYER *player = world.add_player(26, 2, 1000, 100);
    auto *renewal = offer_from(world.club);
    auto *terms = static_cast<FULL_CONTRACT *>(renewal->get_contract());
    terms->set_signing_on_fee(40000);
    ASSERT_EQ(world.contracts.add_contract_offer(player, renewal), 1);
    const int32_t balance = world.finance->get_balance();
    // The list of the other offers to turn down, empty here because each person has only one. The
    // market is called directly, without a decision in between.
    const CONTRACT_MANAGER::OFFER_LIST none;
    world.market->person_accepts_contract(player, renewal, none);
    EXPECT_EQ(player->get_main_contract(), terms);
    EXPECT_EQ(player->get_contract_count(), 1);
    EXPECT_EQ(world.finance->get_balance(), balance - 40000);
    ASSERT_EQ(world.news.to_team.size(), 1u);
    EXPECT_EQ(world.news.to_team[0].type, CONTRACT_DECISION_NEWS::kind);
    EXPECT_EQ(world.news.to_team[0].team, world.team);
    EXPECT_EQ(world.news.to_shortlisters.size(), 1u);

    // A free agent, and a player only on loan at the offering club, sign nothing: the
    // offer lapses, no fee is paid and nobody is told he signed.
    world.news.to_team.clear();
    ACTUAL_NON_PLAYER *free_agent = add_staff(world);
    OFFER_PLAYER *loaned = world.add_player(24);
    CLUB parent;
    // His own contract moves to the parent club, so the world's club has him only on loan. Its
    // offer then matches no full contract that it could replace.
    loaned->get_main_contract()->set_employer(&parent);
    auto *loan = new LOAN_CONTRACT;
    loan->set_employer(world.club);
    loaned->add_contract(loan);
    // The casts give both pointers one common type, which the braced list needs for the loop.
    for (ACTUAL_PERSON *person : {static_cast<ACTUAL_PERSON *>(free_agent), static_cast<ACTUAL_PERSON *>(loaned)}) {
        const int32_t contracts = person->get_contract_count();
        CONTRACT_OFFER *offer = offer_from(world.club);
        // A fee above zero, so that a payment made by mistake would show in the balance.
        offer->get_contract()->set_signing_on_fee(5000);
        offer->set_state(contract_offer_states::accepted);
        ASSERT_EQ(world.contracts.add_contract_offer(person, offer), 1);
        world.market->person_accepts_contract(person, offer, none);
        // The offer has left the list by now, so the checks go through the person and no longer
        // through the pointer.
        EXPECT_EQ(person->get_contract_offer_count(), 0);
        EXPECT_FALSE(world.contracts.has_accepted_contract_offer(person));
        EXPECT_EQ(person->get_contract_count(), contracts);
    }
    EXPECT_EQ(loaned->get_contract(1), loan);
    // Only the renewal's 40000 is missing; neither 5000 has been paid.
    EXPECT_EQ(world.finance->get_balance(), balance - 40000);
    EXPECT_TRUE(world.news.to_team.empty());
    // The parent club is declared after the world and so is destroyed before it. The contract is
    // pointed back at a club that lives as long as the world does.
    loaned->get_main_contract()->set_employer(world.club);
}

TEST(ContractDecisions, WithNothingWorthTakingAHumanClubsOfferWaitsForItsManager)
{
    CONTRACT_WORLD world;
    world.add_human();
    ACTUAL_NON_PLAYER *staff = add_staff(world);
    CLUB acceptable;
    CLUB poor;
    // No rating reaches zero, so he signs nothing, not even the -100 that lies within the
    // allowance. The two offers from clubs without a human are dropped, while the human club's
    // stays although it is the worst at -5000: the manager may still improve it.
    world.contracts.ratings = {{&acceptable, -100}, {world.club, -5000}, {&poor, -600}};
    world.contracts.add_contract_offer(staff, offer_from(&acceptable));
    world.contracts.add_contract_offer(staff, offer_from(world.club));
    world.contracts.add_contract_offer(staff, offer_from(&poor));
    world.contracts.process_contract_decision(last_decision(world));
    EXPECT_TRUE(world.market->accepted.empty());
    ASSERT_EQ(staff->get_contract_offer_count(), 1);
    EXPECT_EQ(staff->get_contract_offer(0)->get_contract()->get_employer(), world.club);
    EXPECT_EQ(staff->get_contract_offer(0)->get_state(), contract_offer_states::waiting_for_human);
}

TEST(ContractDecisions, AnOfferIsScoredByItsWageEvenAtTheHighestSquadFit)
{
    CONTRACT_WORLD world;
    OFFER_PLAYER *player = world.add_player(26, 2, 1000, 100);
    player->fixed_fit = true;
    // The highest fit 32 bits can hold: adding even a wage of 1 to it in 32 bits would overflow.
    // The ratings are equal, so the wages of 2000 and 1000 are what sets the offers apart.
    player->fit = INT32_MAX;
    CLUB other;
    world.contracts.ratings = {{world.club, 300}, {&other, 300}};
    CONTRACT_OFFER *renewal = offer_from(world.club);
    CONTRACT *better = renewal->get_contract();
    better->weekly_wage = 2000;
    world.contracts.add_contract_offer(player, renewal);
    world.contracts.add_contract_offer(player, offer_from(&other));

    world.contracts.process_contract_decision(last_decision(world));
    ASSERT_EQ(world.market->accepted.size(), 1u);
    EXPECT_EQ(player->get_main_contract(), better);
}

// A manager two years in the post at a smaller club is offered the world's club's job at
// the wage he asks: he takes it. The facts of his post, unknown to the offer, must not be
// held against him.
TEST(ContractDecisions, AManagerInAPostAtASmallerClubTakesABiggerClubsJobAtHisDemand)
{
    CONTRACT_WORLD world;
    auto *small = new CLUB;
    small->set_nation(world.nation);
    world.add(table_ids::clubs, small, world.next_id++);
    auto *small_team = new TEAM;
    // Team and club are tied both ways: the team names its owner, and the club lists the team.
    small_team->set_owner(small);
    small_team->set_reputation(2000);
    small->get_teams().add(small_team);
    world.add(table_ids::teams, small_team, world.next_id++);

    ACTUAL_NON_PLAYER *manager = add_staff(world);
    // The person takes a bare pointer to these data, so the world's list owns them and keeps them
    // alive.
    world.personal.push_back(std::make_unique<PERSON_DATA>());
    // Attributes are numbered from 1, and the last number is the count itself.
    for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
        world.personal.back()->set_attribute(a, 10);
    manager->set_person_data(world.personal.back().get());
    manager->set_current_reputation(3000);
    // 45 x 366 is 16470 days, about a month more than 45 years, so he is 45 whichever leap years
    // fall in between.
    manager->set_date_of_birth(world.today().subtract_days(45 * 366));
    ASSERT_TRUE(small->add_person(manager, job_codes::manager, small_team, nullptr, 255));
    manager->set_club_team_date(world.today().subtract_days(730));
    // The case rests on the offered club being the bigger one; if the world's default reputation
    // fell to 2000 or below, the test stops here.
    ASSERT_GT(world.team->get_reputation(), small_team->get_reputation());

    CONTRACT_OFFER *offer = offer_from(world.club);
    // Replaces the job 0 that offer_from sets, so that the offer is for the same kind of post as
    // he holds.
    offer->get_contract()->set_job(job_codes::manager);
    // The offer meets his demand exactly.
    world.contracts.ratings = {{world.club, 0}};
    world.contracts.add_contract_offer(manager, offer);
    world.contracts.process_contract_decision(last_decision(world));
    ASSERT_EQ(world.market->accepted.size(), 1u);
    EXPECT_EQ(world.market->accepted[0], manager);
}

TEST(ContractDecisions, ARenewalAcceptedReplacesHisContract)
{
    CONTRACT_WORLD world;
    OFFER_PLAYER *player = world.add_player(26, 2, 1000, 100);
    auto *renewal = new CONTRACT_OFFER;
    auto *terms = new FULL_CONTRACT;
    terms->set_employer(world.club);
    terms->weekly_wage = 2500;
    renewal->init(terms);
    // The offer is already accepted when it is filed, so the decision has only to carry out the
    // signing. No ratings are set for this world.
    renewal->set_state(contract_offer_states::accepted);
    world.contracts.add_contract_offer(player, renewal);
    world.contracts.process_contract_decision(last_decision(world));
    EXPECT_EQ(player->get_main_contract(), terms);
    EXPECT_EQ(player->get_contract_count(), 1);
    EXPECT_EQ(player->get_contract_offer_count(), 0);
}

TEST(ContractClock, ADecisionFiledAfterItsSlotIsSkippedAndDroppedAtTheNextDay)
{
    CONTRACT_WORLD world;
    ACTUAL_NON_PLAYER *staff = add_staff(world);
    CLUB other;
    world.contracts.ratings = {{&other, 300}};
    // The move has to be on the table before the offer is filed, because the delay is worked out
    // at filing.
    add_deal_today(world, staff, 5);
    set_time(world, 1900);
    world.contracts.add_contract_offer(staff, offer_from(&other));
    // An hour to 20:00 with a move due today: due at 19:15, a slot the clock has already
    // passed.
    EXPECT_EQ(last_decision(world).due.get_time_code(), 1915);
    // A tick runs only the decisions due in its own slot. The one for 19:15 is passed over at
    // 19:30, yet the cursor moves on to 1.
    tick(world, 1930);
    EXPECT_TRUE(world.market->accepted.empty());
    EXPECT_EQ(world.contracts.get_next_decision(), 1);
    world.move_days(1);
    // The first tick of the new day removes the entries before the cursor and sets it back to 0,
    // so that it fits the shortened list.
    tick(world, 0);
    EXPECT_EQ(world.contracts.get_decisions().get_count(), 0);
    EXPECT_EQ(world.contracts.get_next_decision(), 0);
    EXPECT_TRUE(world.market->accepted.empty());
}

TEST(ContractClock, DecisionsOfOneSlotRunInOrderAndALoadedGameDoesNotRunThemAgain)
{
    CONTRACT_WORLD world;
    ACTUAL_NON_PLAYER *first = add_staff(world);
    ACTUAL_NON_PLAYER *second = add_staff(world);
    CLUB other;
    world.contracts.ratings = {{&other, 300}};
    add_deal_today(world, first, 5);
    add_deal_today(world, second, 6);
    set_time(world, 1900);
    world.contracts.add_contract_offer(first, offer_from(&other));
    world.contracts.add_contract_offer(second, offer_from(&other));
    // The slot before theirs: nothing may run early.
    tick(world, 1900);
    EXPECT_TRUE(world.market->accepted.empty());
    tick(world, 1915);
    EXPECT_EQ(world.market->accepted, (std::vector<PERSON *>{first, second}));

    // Saved and loaded at the same quarter hour, the cursor stands past both.
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(world.contracts.save(folder));
    ASSERT_TRUE(world.contracts.load(folder));
    // The cursor is stored in the file with the list. If it came back as 0, the next tick at 19:15
    // would run both decisions a second time.
    EXPECT_EQ(world.contracts.get_next_decision(), 2);
    tick(world, 1915);
    EXPECT_EQ(world.market->accepted.size(), 2u);
}

TEST(ContractClock, ALoadedGameKnowsHisNewestDecisionThoughAnOlderOneIsDueLater)
{
    CONTRACT_WORLD world;
    ACTUAL_NON_PLAYER *staff = add_staff(world);
    CLUB first;
    CLUB second;
    world.contracts.ratings = {{&first, 300}, {&second, 300}};
    // With nothing on the table his first decision is a day or more away; a move due today
    // brings the second to 19:15, and only that one counts.
    set_time(world, 1000);
    world.contracts.add_contract_offer(staff, offer_from(&first));
    // Copied before the second offer is filed, since that puts a new entry in front of this one.
    const QV_DATE older = last_decision(world).due;
    add_deal_today(world, staff, 5);
    set_time(world, 1900);
    world.contracts.add_contract_offer(staff, offer_from(&second));
    const int32_t live = staff->decision_key;
    // The newer decision comes first because the list is ordered by due time, not by filing.
    // Taking the last entry as the live one would therefore pick the wrong decision here.
    ASSERT_EQ(world.contracts.get_decisions().get(0)->due.get_time_code(), 1915);
    ASSERT_NE(live, CONTRACT_MANAGER::get_decision_key(older));

    // A saved game does not keep his key with him: the load finds it again.
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(world.contracts.save(folder));
    // Cleared by hand to stand for a freshly loaded person, whose key is not in any file.
    staff->decision_key = 0;
    ASSERT_TRUE(world.contracts.load(folder));
    EXPECT_EQ(staff->decision_key, live);
    // He accepts only if the key found by the load is the live one; with the older key this
    // decision would count as stale.
    tick(world, 1915);
    EXPECT_EQ(world.market->accepted, (std::vector<PERSON *>{staff}));
}

TEST(ContractClock, ALoanOrTrialEndsAtNoonOnItsEndDateOrWithoutOne)
{
    CONTRACT_WORLD world;
    CLUB other;
    OFFER_PLAYER *trialist = world.add_player(24);
    // No end date is set, so the trial is due at the first noon and at every noon after it.
    auto *trial = new TRIAL_CONTRACT;
    trial->set_employer(&other);
    trialist->add_contract(trial);
    OFFER_PLAYER *loaned = world.add_player(24);
    auto *loan = new LOAN_CONTRACT;
    loan->set_employer(&other);
    loan->end_date = world.today().add_days(1);
    loaned->add_contract(loan);
    tick(world, 1100);
    EXPECT_TRUE(world.market->ended_loans.empty());
    tick(world, 1200);
    EXPECT_EQ(world.market->ended_loans, (std::vector<CONTRACT *>{trial}));
    world.move_days(1);
    tick(world, 1200);
    // The world's market only records the call and leaves the contract in place, so the trial is
    // reported on both days: once on the first, then again ahead of the loan that ends today.
    EXPECT_EQ(world.market->ended_loans, (std::vector<CONTRACT *>{trial, trial, loan}));
}

TEST(ContractManagerFile, TheListReadsBackToTheSameBytesAndDamageIsRefused)
{
    CONTRACT_WORLD world;
    // Cursor 1, two decisions: person 3 at slot 0x29 (16:00) of day 60 of 2003, person 5
    // at slot 0 of day 61.
    const BYTES body = {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x29,
                        0x3C, 0x00, 0xD3, 0x07, 0x05, 0x00, 0x00, 0x00, 0x00, 0x3D, 0x00, 0xD3, 0x07};
    // The body is written by hand, so the loader is tested against fixed bytes and not against
    // whatever save happens to write.
    write_body(body);
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(world.contracts.load(folder));
    ASSERT_EQ(world.contracts.get_decisions().get_count(), 2);
    EXPECT_EQ(world.contracts.get_next_decision(), 1);
    // Slots are quarter hours and noon is slot 25. 0x29 is 41, 16 slots later, which is four hours
    // and so 16:00. By the same count 72 is 23:45, which makes 0x49, or 73, the first slot past
    // the day.
    EXPECT_EQ(world.contracts.get_decisions().get(0)->due.get_time_code(), 1600);
    EXPECT_EQ(world.contracts.get_decisions().get(1)->person, 5);
    ASSERT_TRUE(world.contracts.save(folder));
    EXPECT_EQ(saved_body(), body);

    // In the first case one whole decision precedes the cut, so a loader that kept what it had
    // read so far would be caught.
    const struct
    {
        const char *what;
        BYTES body;
    } damaged[] = {
        {"a cut decision", BYTES(body.begin(), body.end() - 3)},
        {"a cursor past the list", {0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"a negative cursor", {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},
        {"a huge count", {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"a slot past the day", {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x49,
                                 0x3C, 0x00, 0xD3, 0x07}},
    };
    for (const auto &c : damaged) {
        write_body(c.body);
        EXPECT_FALSE(world.contracts.load(folder)) << c.what;
        // A refused load leaves an empty list with its cursor at 0. The first case starts from the
        // two decisions loaded above, so it also shows that the former list does not survive.
        EXPECT_EQ(world.contracts.get_decisions().get_count(), 0) << c.what;
        EXPECT_EQ(world.contracts.get_next_decision(), 0) << c.what;
    }

    // A folder that has gone since it was chosen.
    FOLDER missing(folder);
    // This moves the copy into the subfolder while the first folder object keeps its path. The
    // ASSERT matters: were the copy still at the temporary folder, the removal below would delete
    // that instead.
    ASSERT_TRUE(missing.create_subfolder("contract_test_gone", true));
    std::filesystem::remove_all(missing.get_path());
    clear_captured_reports();
    EXPECT_FALSE(world.contracts.load(missing));
    EXPECT_EQ(count_captured_reports("CONTRACT_MANAGER::load() - cannot load save file"), 1);
    EXPECT_FALSE(world.contracts.save(missing));
    // The text is matched as save reports it; it has the same wording as the one from load, and
    // only the method name tells them apart.
    EXPECT_EQ(count_captured_reports("CONTRACT_MANAGER::save() - cannot load save file"), 1);
}
