// The transfer manager's clock: the ring of sixty day slots, the due offers of each tick,
// work-permit decisions at their time codes, the monthly instalments, the year's close and
// the removal of a person from the world.
#include "managers/transfers/transfer_manager.h"

#include "report_capture.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract_offer.h"
#include "foundation/message.h"
#include "managers/transfers/transfer_offer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records, in order, what the clock hands on.
class WATCHED_MANAGER : public TRANSFER_MANAGER
{
public:
    struct PAYMENT
    {
        int32_t amount;
        CLUB *payer;
        CLUB *payee;
        PERSON *person;
        uint8_t kind;
        bool last;
    };

    // The base method is not called, so nothing is done to the offer beyond noting it. The record
    // is made before on_process runs, which lets the callback tell a first processing from a later
    // one by the size of processed.
    void process_due_offer(TRANSFER_OFFER *offer) override
    {
        log.push_back("offer " + std::to_string(offer->get_offer_id()));
        processed.push_back(offer);
        if (on_process)
            on_process(offer);
    }
    void decide_work_permit(WORK_PERMIT_DECISION_DATE *decision) override
    {
        log.push_back("decision " + std::to_string(decision->time_code));
    }
    void pay_transfer_money(int32_t amount, CLUB *payer, CLUB *payee, PERSON *person, uint8_t kind,
                            TRANSFER_OFFER *offer, bool last, bool no_money) override
    {
        payments.push_back({amount, payer, payee, person, kind, last});
    }
    void close_transfer_year() override { log.push_back("year closed"); }

    // What the offer's processing does besides being recorded.
    std::function<void(TRANSFER_OFFER *)> on_process;
    std::vector<std::string> log;
    std::vector<TRANSFER_OFFER *> processed;
    std::vector<PAYMENT> payments;
};

class TransferClock : public testing::Test
{
protected:
    TransferClock()
    {
        manager.run_setup();
        clear_captured_reports();
    }

    // Packs the value that set_from_value takes: the year from bit 17, the day of the year,
    // counted from 0, in bits 8 to 16, and the quarter-hour slot in the low 8 bits. Year 2003, day
    // 100, slot 20 gives 262562836. Slot 0 has time code 0; slot 1 is 600 and each further slot
    // adds a quarter-hour, so slot 2 is 615, 13 is 900, 25 is 1200 and 72 is 2345.
    static QV_DATE moment(uint16_t year, int32_t day, uint8_t slot)
    {
        QV_DATE date;
        date.set_from_value((uint32_t(year) << 17) | (uint32_t(day) << 8) | slot);
        return date;
    }

    // The clock reaches the moment and tells the market.
    void tick(const QV_DATE &now) { tick(manager, now); }
    // The date is set before the event is sent, because the message carries the time code alone
    // and the day has to come from the database. seek(0) takes the message back to its start for
    // reading.
    void tick(TRANSFER_MANAGER &market, const QV_DATE &now)
    {
        database.set_current_date(now);
        QVOS_MSG message;
        message.write_short(int16_t(now.get_time_code()));
        message.seek(0);
        market.receive_process_event(process_events::clock_tick, &message);
    }

    // A new offer filed in the table at the number.
    TRANSFER_OFFER *file_offer(int32_t number) { return file_offer(manager, number); }
    // The number goes on the offer and is its index in the table as well. The ring keeps numbers,
    // not offers, so an offer has to be filed under its number to be found when its slot is
    // collected.
    static TRANSFER_OFFER *file_offer(TRANSFER_MANAGER &market, int32_t number)
    {
        auto *offer = new TRANSFER_OFFER;
        offer->set_offer_id(number);
        market.get_offers().set(offer, number, true);
        return offer;
    }

    static bool slot_holds(const TRANSFER_MANAGER &market, int32_t slot, int32_t number)
    {
        for (auto *node = market.get_ring_slot(slot).first; node; node = node->next)
            if (*node->value == number)
                return true;
        return false;
    }

    static bool today_holds(const TRANSFER_MANAGER &market, const TRANSFER_OFFER *offer)
    {
        const auto &today = market.get_todays_offers();
        for (int32_t i = 0; i < today.get_count(); ++i)
            if (today.get(i) == offer)
                return true;
        return false;
    }

    // Declared before manager, so the database is built first and destroyed last, and the manager
    // has it for its whole life.
    DATABASE database;
    WATCHED_MANAGER manager;
};

} // namespace

TEST_F(TransferClock, TheRingWakesEachOfferOnItsDueDay)
{
    const uint16_t year = 2003;
    const int32_t start = 100;
    // The slot is the position plus the days to the due day, modulo 60: 10 + 100 = 110 gives 50,
    // first reached after 40 days and again after 100. A sum below 0 goes to slot 0, as for
    // yesterday from position 0, while 30 - 5 = 25 comes round after 55 days. An offer is taken at
    // the first tick later than its due moment, so one due at slot 20 is processed at 21.
    const struct
    {
        const char *what;
        uint8_t position;
        int32_t due_day;
        uint8_t due_slot;
        int32_t slot;
        // Days on which the slot comes round before the offer is due.
        std::vector<int32_t> passed_over;
        int32_t processed_day;
        uint8_t processed_slot;
    } cases[] = {
        {"today at a later quarter-hour", 3, 0, 20, 3, {}, 0, 21},
        {"100 days ahead", 10, 100, 0, 50, {40}, 100, 1},
        {"150 days ahead", 10, 150, 0, 40, {30, 90}, 150, 1},
        {"yesterday at slot 0", 0, -1, 0, 0, {}, 0, 1},
        {"5 days ago", 30, -5, 0, 25, {}, 55, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WATCHED_MANAGER market;
        market.run_setup();
        market.set_ring_position(c.position);
        market.set_last_day(QV_SHORT_DATE(int16_t(start), year));
        // Scheduled during the day's first tick.
        database.set_current_date(moment(year, start, 0));
        TRANSFER_OFFER *offer = file_offer(market, 7);
        market.schedule_offer(offer, moment(year, start + c.due_day, c.due_slot));
        ASSERT_TRUE(slot_holds(market, c.slot, 7));
        // An offer that falls in the current slot has to join today's list at once, since the ring
        // does not collect that slot again for sixty days.
        EXPECT_EQ(today_holds(market, offer), c.slot == c.position);

        // Day 0 runs from slot 1 to 25, enough for the case due at slot 20; later days need only
        // the collecting tick 0 and tick 1 behind it. Both loops stop at the first processing, so
        // day and slot can be compared there.
        for (int32_t day = 0; day <= c.processed_day && market.processed.empty(); ++day) {
            const bool passing = std::find(c.passed_over.begin(), c.passed_over.end(), day) != c.passed_over.end();
            for (uint8_t slot = day == 0 ? 1 : 0; slot <= (day == 0 ? 25 : 1) && market.processed.empty(); ++slot) {
                tick(market, moment(year, start + day, slot));
                if (slot == 0 && passing) {
                    EXPECT_TRUE(today_holds(market, offer)) << "collected on day " << day;
                }
                if (!market.processed.empty()) {
                    EXPECT_EQ(day, c.processed_day);
                    EXPECT_EQ(slot, c.processed_slot);
                }
            }
        }
        ASSERT_EQ(market.processed.size(), 1u);
        EXPECT_EQ(market.processed[0], offer);
        // The slot keeps the number, and the first entry of today's offers is emptied.
        EXPECT_TRUE(slot_holds(market, c.slot, 7));
        EXPECT_EQ(market.get_todays_offers().get(0), nullptr);
    }
}

TEST_F(TransferClock, OffersDueTogetherGoInDueOrderAndByNumber)
{
    manager.set_last_day(QV_SHORT_DATE(40, 2004));
    database.set_current_date(moment(2004, 40, 0));
    TRANSFER_OFFER *late = file_offer(1);
    TRANSFER_OFFER *second = file_offer(5);
    TRANSFER_OFFER *first = file_offer(3);
    TRANSFER_OFFER *undated = file_offer(8);
    manager.schedule_offer(late, moment(2004, 40, 10));
    manager.schedule_offer(second, moment(2004, 40, 4));
    manager.schedule_offer(first, moment(2004, 40, 4));
    // Without a date the offer sorts ahead of the others, so it holds entry 0 of today's list.
    manager.schedule_offer(undated, QV_DATE());
    // Rescheduled into the same slot, the number is filed once.
    manager.schedule_offer(first, moment(2004, 40, 4));
    int32_t count = 0;
    for (auto *node = manager.get_ring_slot(0).first; node; node = node->next)
        count += *node->value == 3 ? 1 : 0;
    EXPECT_EQ(count, 1);

    // The two due at slot 4 go at tick 5, number 3 before 5, and the one due at slot 10 goes at
    // tick 11.
    for (uint8_t slot = 1; slot <= 11; ++slot)
        tick(moment(2004, 40, slot));
    // The undated offer is passed over; the copy of the rescheduled one is passed over as
    // the offer just processed.
    EXPECT_EQ(manager.log, (std::vector<std::string>{"offer 3", "offer 5", "offer 1"}));
    // Each processed offer empties the first entry, the undated offer's, and leaves its own.
    const auto &today = manager.get_todays_offers();
    EXPECT_EQ(today.get(0), nullptr);
    EXPECT_EQ(today.get(1), first);
    EXPECT_EQ(today.get(today.get_count() - 1), late);

    // Two ticks at time code 0 on one date move the ring once.
    tick(moment(2004, 41, 0));
    EXPECT_EQ(manager.get_ring_position(), 1);
    tick(moment(2004, 41, 0));
    EXPECT_EQ(manager.get_ring_position(), 1);
    // A number that names no offer is passed over when its slot is collected.
    manager.get_offers().set(nullptr, 5, true);
    // From position 59 the next day wraps to slot 0, which still holds the numbers 1, 3, 5 and 8;
    // 5 no longer names an offer, so three are collected.
    manager.set_ring_position(59);
    tick(moment(2004, 42, 0));
    EXPECT_EQ(manager.get_ring_position(), 0);
    EXPECT_EQ(manager.get_todays_offers().get_count(), 3);
}

TEST_F(TransferClock, AnOfferDueInTheDaysLastQuarterHourIsTakenAtTheNextDaysFirstTick)
{
    manager.set_last_day(QV_SHORT_DATE(80, 2004));
    database.set_current_date(moment(2004, 80, 71));
    TRANSFER_OFFER *late = file_offer(4);
    TRANSFER_OFFER *later = file_offer(6);
    // Due at slot 72, it has not yet passed when tick 72 comes, and the day has no later tick.
    manager.schedule_offer(late, moment(2004, 80, 72));
    // Sixty days on falls in today's slot too.
    manager.schedule_offer(later, moment(2004, 140, 0));
    ASSERT_TRUE(today_holds(manager, later));
    tick(moment(2004, 80, 72));
    EXPECT_TRUE(manager.log.empty());
    // The leftover offer lies in yesterday's slot, not in the one this tick collects, so it must
    // not be lost when today's list is changed for the new day's.
    tick(moment(2004, 81, 0));
    EXPECT_EQ(manager.log, std::vector<std::string>{"offer 4"});
    // An offer not yet due waits for its own slot.
    EXPECT_FALSE(today_holds(manager, later));
}

TEST_F(TransferClock, AWorkPermitIsDecidedAtItsTimeCodeOrAtTheNextTickOnceItHasPassed)
{
    const auto decision = [&](int16_t time_code, int16_t day) {
        auto *entry = new WORK_PERMIT_DECISION_DATE;
        entry->time_code = time_code;
        entry->day = day;
        entry->year = 2004;
        manager.get_work_permit_decisions().add(entry);
    };
    manager.set_last_day(QV_SHORT_DATE(200, 2004));
    // 615 is slot 2, so tick 1 leaves it and tick 2 takes it; the other decision is for the next
    // day and stays in the list throughout.
    decision(615, 200);
    decision(1200, 201);
    tick(moment(2004, 200, 1));
    EXPECT_TRUE(manager.log.empty());
    tick(moment(2004, 200, 2));
    EXPECT_EQ(manager.log, std::vector<std::string>{"decision 615"});
    EXPECT_EQ(manager.get_work_permit_decisions().get_count(), 1);
    EXPECT_EQ(count_captured_reports("work permit"), 0);

    // One whose moment went by unticked (yesterday's, or a time code no tick has) is taken
    // at the next tick with a warning; tomorrow's waits.
    manager.log.clear();
    decision(615, 199);
    // Ticks fall on quarter-hours, so none has time code 601, and this decision is overdue at tick
    // 3, time code 630.
    decision(601, 200);
    tick(moment(2004, 200, 3));
    EXPECT_EQ(manager.log, (std::vector<std::string>{"decision 601", "decision 615"}));
    EXPECT_EQ(count_captured_reports("work permit"), 2);
    ASSERT_EQ(manager.get_work_permit_decisions().get_count(), 1);
    EXPECT_EQ(manager.get_work_permit_decisions().get(0)->day, 201);
}

TEST_F(TransferClock, InstalmentsArePaidOnTheFirstOfEachMonthUntilNoneAreLeft)
{
    CLUB payer, payee;
    ACTUAL_PLAYER *player = new ACTUAL_PLAYER;
    database.get_table(table_ids::persons)->set_record(player, 4, true);
    // Three payments are left, and 4 is the player's index in the persons table; the second entry
    // has one payment left and -1 for no person.
    PENDING_INSTALLMENT entry{250000, &payer, &payee, 3, 4};
    linked_list_append(manager.get_instalments(), &entry, true);
    PENDING_INSTALLMENT nobody{1000, &payee, &payer, 1, -1};
    linked_list_append(manager.get_instalments(), &nobody, true);

    // 30 and 31 January, then the firsts of February, March and April (2004 is a leap
    // year), each at 900 and 1200.
    const int32_t days[] = {29, 30, 31, 60, 91};
    for (const int32_t day : days) {
        tick(moment(2004, day, 13));
        tick(moment(2004, day, 25));
    }
    ASSERT_EQ(manager.payments.size(), 4u);
    const bool lasts[] = {false, true, false, true};
    const int32_t amounts[] = {250000, 1000, 250000, 250000};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(manager.payments[i].amount, amounts[i]) << i;
        EXPECT_EQ(manager.payments[i].last, lasts[i]) << i;
        EXPECT_EQ(manager.payments[i].kind, TRANSFER_MANAGER::instalment_payment);
    }
    EXPECT_EQ(manager.payments[0].payer, &payer);
    EXPECT_EQ(manager.payments[0].payee, &payee);
    EXPECT_EQ(manager.payments[0].person, player);
    EXPECT_EQ(manager.payments[1].person, nullptr);
    EXPECT_EQ(manager.get_instalments().count, 0);
    EXPECT_EQ(manager.get_instalments().first, nullptr);
}

TEST_F(TransferClock, TheYearClosesAfterTheFirstDueOffersAndDecisionsOfNewYearsDay)
{
    // Position 59 on day 364, 31 December, puts the turn to slot 0 on New Year's Day. The offer
    // below is 64 days overdue, and 59 - 64 is below 0, hence slot 0.
    manager.set_ring_position(59);
    manager.set_last_day(QV_SHORT_DATE(364, 2003));
    database.set_current_date(moment(2003, 364, 40));
    // Due long ago, it lands in slot 0 and is collected on New Year's Day.
    manager.schedule_offer(file_offer(2), moment(2003, 300, 10));
    auto *entry = new WORK_PERMIT_DECISION_DATE{0, 0, 2004, nullptr, nullptr};
    manager.get_work_permit_decisions().add(entry);
    tick(moment(2004, 0, 0));
    EXPECT_EQ(manager.log, (std::vector<std::string>{"offer 2", "decision 0", "year closed"}));
    EXPECT_EQ(manager.get_ring_position(), 0);
}

TEST_F(TransferClock, APersonLeavingTheWorldTakesHisPermitAndHisDecisionsWithHim)
{
    ACTUAL_PLAYER *leaving = new ACTUAL_PLAYER;
    ACTUAL_PLAYER *staying = new ACTUAL_PLAYER;
    database.get_table(table_ids::persons)->set_record(leaving, 0, true);
    database.get_table(table_ids::persons)->set_record(staying, 1, true);
    for (PERSON *person : {static_cast<PERSON *>(leaving), static_cast<PERSON *>(staying)}) {
        auto *permit = new WORK_PERMIT;
        permit->person_index = person->get_index();
        manager.add_work_permit(permit, person);
    }
    for (PERSON *person : {static_cast<PERSON *>(leaving), static_cast<PERSON *>(staying)})
        manager.get_work_permit_decisions().add(new WORK_PERMIT_DECISION_DATE{1200, 10, 2030, person, nullptr});

    // A message that names no person changes nothing.
    QVOS_MSG broken;
    // One byte is not a person reference, so no person can be read from it, and both permits and
    // decisions must stay.
    broken.write_char(1);
    broken.seek(0);
    manager.receive_process_event(process_events::person_removed, &broken);
    EXPECT_GE(manager.find_work_permit(leaving), 0);
    EXPECT_EQ(manager.get_work_permit_decisions().get_count(), 2);

    QVOS_MSG message;
    ASSERT_TRUE(database.write_person_reference(leaving, message, 0));
    message.seek(0);
    manager.receive_process_event(process_events::person_removed, &message);
    EXPECT_EQ(manager.find_work_permit(leaving), -1);
    EXPECT_EQ(leaving->get_flags() & person_flags::holds_work_permit, 0);
    // The list closes up after the removal: the permit added second is now found at 0.
    EXPECT_EQ(manager.find_work_permit(staying), 0);
    ASSERT_EQ(manager.get_work_permit_decisions().get_count(), 1);
    EXPECT_EQ(manager.get_work_permit_decisions().get(0)->person, staying);
}

TEST_F(TransferClock, AGameClosedKeepsTheMarketsOwnRules)
{
    ASSERT_NE(manager.get_default_rules(), nullptr);
    TRANSFER_OFFER *offer = file_offer(0);
    offer->set_state(offer_states::agreed_for_date);
    manager.schedule_offer(offer, moment(2004, 3, 0));
    manager.get_future_transfers().add(new FUTURE_TRANSFER);
    // This empties the offers, the future transfers, today's list and all sixty slots but leaves
    // the default rules. clear drops those as well, after which the question about a work permit
    // is answered with false instead of needing them.
    manager.clear_transfer_data();
    EXPECT_EQ(manager.get_offers().get_count(), 0);
    EXPECT_EQ(manager.get_future_transfers().get_count(), 0);
    EXPECT_EQ(manager.get_todays_offers().get_count(), 0);
    for (int32_t slot = 0; slot < TRANSFER_MANAGER::ring_size; ++slot)
        EXPECT_EQ(manager.get_ring_slot(slot).count, 0);
    EXPECT_NE(manager.get_default_rules(), nullptr);
    EXPECT_EQ(manager.get_rules_for_team(nullptr), manager.get_default_rules());
    manager.clear();
    EXPECT_EQ(manager.get_default_rules(), nullptr);
    EXPECT_FALSE(manager.needs_work_permit(nullptr, nullptr));
}

TEST_F(TransferClock, APersonKnowsOfAnAgreedMoveAndWithdrawsHisPendingOffers)
{
    ACTUAL_PLAYER player;
    TRANSFER_OFFER *agreed = file_offer(2);
    player.add_transfer_offer(2);
    // 9 names no offer in the table and -1 is no table number at all; both must be passed over,
    // not taken for an agreed move.
    player.add_transfer_offer(9);
    player.add_transfer_offer(-1);
    EXPECT_FALSE(player.has_agreed_move());
    agreed->set_state(offer_states::agreed_for_date);
    EXPECT_TRUE(player.has_agreed_move());

    database.set_current_date(moment(2004, 50, 30));
    auto *tied = new CONTRACT_OFFER;
    tied->set_transfer_offer_number(2);
    auto *loose = new CONTRACT_OFFER;
    loose->set_transfer_offer_number(40);
    ASSERT_TRUE(player.add_contract_offer(tied));
    ASSERT_TRUE(player.add_contract_offer(loose));
    player.withdraw_pending_contract_offers();
    EXPECT_EQ(player.get_contract_offer_count(), 0);
    EXPECT_EQ(agreed->get_state(), offer_states::withdrawn);
    // The withdrawn offer falls due ten days on at slot 0: day 50 becomes 60, and the current
    // quarter-hour is dropped.
    EXPECT_EQ(agreed->get_due_date().get_value(), moment(2004, 60, 0).get_value());
}

TEST_F(TransferClock, AnOfferRescheduledForLaterTodayLeavesTheNextOfferInItsPlace)
{
    manager.set_last_day(QV_SHORT_DATE(90, 2004));
    database.set_current_date(moment(2004, 90, 0));
    TRANSFER_OFFER *answered = file_offer(1);
    TRANSFER_OFFER *waiting = file_offer(2);
    // A counter-offer carries the number of the offer it answers and a later serial.
    auto counter = std::make_unique<TRANSFER_OFFER>();
    // The counter-offer stays out of the table, where number 2 belongs to waiting, so the test
    // keeps ownership of it.
    counter->set_offer_id(2);
    counter->set_serial(9);
    waiting->set_serial(4);
    manager.schedule_offer(counter.get(), moment(2004, 90, 4));
    manager.schedule_offer(answered, moment(2004, 90, 3));
    manager.schedule_offer(waiting, moment(2004, 90, 4));
    // Its first processing looks at the answered offer again three quarter-hours on.
    manager.on_process = [&](TRANSFER_OFFER *offer) {
        // processed already holds the offer when the callback runs, so a size of 1 means the first
        // processing; when the offer comes back at tick 9, no new time is set.
        if (offer == answered && manager.processed.size() == 1)
            manager.schedule_offer(offer, moment(2004, 90, 8));
    };
    // All three are overdue at tick 5. Giving the first a new time changes today's list while it
    // is being gone through, and the next offer must be neither skipped nor taken twice.
    tick(moment(2004, 90, 5));
    ASSERT_EQ(manager.processed.size(), 3u);
    EXPECT_EQ(manager.processed[1], waiting) << "equal due times go by number, then serial";
    EXPECT_EQ(manager.processed[2], counter.get());
    tick(moment(2004, 90, 8));
    EXPECT_EQ(manager.processed.size(), 3u);
    tick(moment(2004, 90, 9));
    ASSERT_EQ(manager.processed.size(), 4u);
    EXPECT_EQ(manager.processed[3], answered);
}
