/*
 * Checks the records a club keeps about its transfers, from their bytes on disk to the money they
 * yield. The early tests build a record by kind from an in-memory stream, save it again and
 * compare the bytes, then follow its person reference through a compaction of the person table.
 * The later ones hand records to a CLUB and work through its calls, which find, pay out, count and
 * remove them. Several of those calls shorten the club's list as a side effect, so the order of
 * the steps and the record counts between them matter.
 */
#include "database/clubs/transfer_info.h"

#include "../../foundation/byte_stream.h"
#include "competitions/squad_selection_rules.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A failed save is reported but does not stop the test, so the bytes written up to that point are
// still returned for comparison.
std::vector<uint8_t> saved(const TRANSFER_INFO &info)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(info.save(stream));
    return stream.bytes;
}

// Sets read_all when the kind is known, the load succeeds and no byte is left over, so a record
// that reads too little fails just like one that reads too much. An unknown kind returns null with
// read_all false.
std::unique_ptr<TRANSFER_INFO> loaded(uint8_t kind, const std::vector<uint8_t> &bytes, int16_t version,
                                      bool *read_all)
{
    std::unique_ptr<TRANSFER_INFO> info(TRANSFER_INFO::create(kind));
    BYTE_STREAM stream(1, bytes);
    *read_all = info && info->load(stream, version) && stream.at_end();
    return info;
}

// Persons in the slots of the person table, the database's own.
struct PEOPLE
{
    DATABASE database;
    // Entry i is the person in table slot i, so a stored index of 3 means players[3] until the
    // table is compacted.
    std::vector<ACTUAL_PLAYER *> players;

    explicit PEOPLE(int32_t count)
    {
        DATABASE_TABLE *persons = database.get_table(table_ids::persons);
        for (int32_t i = 0; i < count; ++i) {
            players.push_back(new ACTUAL_PLAYER);
            persons->set_record(players.back(), i, true);
        }
    }
};

} // namespace

TEST(TransferInfo, EveryKindReadsAndWritesItsLayout)
{
    // Numbers are stored low byte first: 0x40 0x42 0x0F 0x00 in kind 2 is 1000000, and 0xD5 0x07
    // in kind 3 is the year 2005. Four bytes of 0xFF are -1, which serves as a plain value in kind
    // 3 and as a club reference in kind 5.
    const struct
    {
        uint8_t kind;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {0, {7}},
        {1, {2}},
        {2, {0x40, 0x42, 0x0F, 0x00, 3}},
        // Totals of two values, and the date's slot, day and year.
        {3, {1, 2, 0x05, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 4, 0x20, 0x00, 0xD5, 0x07}},
        {4, {3, 0, 0, 0, 0x10, 0x27, 0, 0, 9, 0, 0, 0, 0x64, 0x00, 0xD6, 0x07}},
        {5, {3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 20, 0x2F}},
        {6, {3, 0, 0, 0, 9, 0, 0, 0, 0xA0, 0x86, 0x01, 0x00, 10, 4, 2}},
        {7, {3, 0, 0, 0, 0x20, 0xA1, 0x07, 0x00, 9, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        bool read_all = false;
        const std::unique_ptr<TRANSFER_INFO> info = loaded(c.kind, c.bytes, database_versions::current, &read_all);
        ASSERT_TRUE(read_all) << int(c.kind);
        EXPECT_EQ(info->get_kind(), c.kind);
        // Kinds 0 and 1 are the season counters; the others outlive the season reset.
        EXPECT_EQ(info->resets_each_season(), c.kind <= 1) << int(c.kind);
        EXPECT_EQ(saved(*info), c.bytes) << int(c.kind);
        // Cut anywhere, the record does not load; short of room, it does not save.
        for (size_t cut = 0; cut < c.bytes.size(); ++cut) {
            // The prefixes run from no bytes at all to one short of the full record, so a failure
            // of each single read has to reach the caller.
            const std::unique_ptr<TRANSFER_INFO> part(
                loaded(c.kind, std::vector<uint8_t>(c.bytes.begin(), c.bytes.begin() + cut), 105, &read_all));
            EXPECT_FALSE(read_all) << int(c.kind) << " cut at " << cut;
        }
        for (int32_t limit = 0; limit < static_cast<int32_t>(c.bytes.size()); ++limit) {
            BYTE_STREAM limited;
            limited.write_limit = limit;
            EXPECT_FALSE(info->save(limited)) << int(c.kind) << " limit " << limit;
        }
    }
    // 8 is the first number past the known kinds and 255 the largest a byte holds. The helper that
    // loads records relies on the null returned here.
    for (const int kind : {8, 9, 255})
        EXPECT_EQ(TRANSFER_INFO::create(static_cast<uint8_t>(kind)), nullptr) << kind;
}

TEST(TransferInfo, SquadSelectionTotalsKeepTheirDateFromVersion88AndCheckTheirCount)
{
    // Version 87 holds no date; the record keeps the empty one and writes it when saved.
    bool read_all = false;
    // The bytes are the presence mark, a count of one and the value 6. With nothing after them, a
    // load that looked for a date would run out of data.
    std::unique_ptr<TRANSFER_INFO> info = loaded(3, {1, 1, 6, 0, 0, 0}, 87, &read_all);
    ASSERT_TRUE(read_all);
    auto *totals = static_cast<CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO *>(info.get());
    ASSERT_NE(totals->get_total_values(), nullptr);
    EXPECT_EQ(totals->get_total_values()->get_value(0), 6);
    EXPECT_EQ(totals->values_date.get_year(), 1900);
    EXPECT_EQ(totals->values_date.get_day_of_year(), 0);
    // Saving takes no version, so five date bytes now follow the value: slot 0, day 0 and 0x076C,
    // which is 1900.
    EXPECT_EQ(saved(*info), (std::vector<uint8_t>{1, 1, 6, 0, 0, 0, 0, 0, 0, 0x6C, 0x07}));

    // Without totals only the presence byte 0 goes before the date.
    CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO empty;
    EXPECT_EQ(saved(empty), (std::vector<uint8_t>{0, 0, 0, 0, 0x6C, 0x07}));

    // A count of values the record cannot hold fails it before anything is grown.
    info = loaded(3, {1, 200, 1, 0, 0, 0}, 87, &read_all);
    EXPECT_FALSE(read_all);
}

TEST(TransferInfo, APlayersRecordNamesHimAfterThePersonTableIsCompacted)
{
    PEOPLE people(4);
    DATABASE &database = people.database;
    // Emptying slot 1 leaves a gap, so compacting moves the person in slot 3 down to slot 2.
    database.get_table(table_ids::persons)->set_record(nullptr, 1, true);
    people.players[1] = nullptr;
    bool read_all = false;
    std::unique_ptr<TRANSFER_INFO> info = loaded(5, {3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 20, 0x2F}, 105, &read_all);
    ASSERT_TRUE(read_all);
    // Before the persons are in, the index looks him up; outside the table there is none.
    EXPECT_EQ(info->get_person(), people.players[3]);
    database.set_load_phase(2);
    // Resolving has to come before the compaction: index 3 still leads to the right person here,
    // but afterwards he sits at 2 and the stored number would be stale.
    ASSERT_TRUE(info->resolve(database));
    database.get_table(table_ids::persons)->compact();
    ASSERT_EQ(people.players[3]->get_index(), 2);
    EXPECT_EQ(info->get_person(), people.players[3]);
    EXPECT_EQ(info->get_person_index(), 2);
    // The index written is the person's present one, not the 3 that was loaded.
    EXPECT_EQ(saved(*info)[0], 2);

    // Index 9 lies beyond the table, so there is no person to return, yet the question whom the
    // clause concerns is still answered from the stored index.
    std::unique_ptr<TRANSFER_INFO> outside = loaded(6, {9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 0, 0},
                                                    105, &read_all);
    ASSERT_TRUE(read_all);
    EXPECT_EQ(outside->get_person(), nullptr);
    EXPECT_TRUE(outside->is_appearance_money_for(9));
    EXPECT_FALSE(outside->is_appearance_money_for(2));
}

TEST(TransferInfo, NextSaleSharesPassThePercentageOnUntilNoPaymentIsPending)
{
    PEOPLE people(1);
    ACTUAL_PLAYER *player = people.players[0];
    CLUB holder;
    CLUB former;
    former.set_index(0);
    auto *share = new NEXT_SALE_PERCENTAGE_INFO(player, &former, 50);
    // Each bit is one kind of payment still awaited; 0x2F has bits 0 to 3 and bit 5 set.
    EXPECT_EQ(share->pending_payments, 0x2F);
    ASSERT_TRUE(holder.add_transfer_info(share));

    // The fee of a transfer without instalments or add-ons settles every pending payment.
    const uint8_t fee = NEXT_SALE_PERCENTAGE_INFO::transfer_fee_payments(0, false);
    EXPECT_EQ(fee, 0x3F);
    CLUB *payee = nullptr;
    // Half of 50000000 is 25000000. The fee mask 0x3F covers all bits of 0x2F, so nothing stays
    // pending and the club drops the record; share must not be used after this call.
    EXPECT_EQ(holder.receive_payment_for(player, 50000000, fee, payee), 25000000);
    EXPECT_EQ(payee, &former);
    EXPECT_EQ(holder.get_transfer_info_count(), 0);

    // With instalments and a clause of kind 2 carried, those two stay pending.
    NEXT_SALE_PERCENTAGE_INFO partial(player, &former, 10);
    // Mask 0x04 is bit 2, for clause kind 2. Instalments keep bit 1 pending and the clause keeps
    // bit 5, hence 0x22 out of 0x2F.
    EXPECT_EQ(partial.receive_payment(&holder, 1000, NEXT_SALE_PERCENTAGE_INFO::transfer_fee_payments(0x04, true)),
              100);
    EXPECT_EQ(partial.pending_payments, 0x22);
    // Ten per cent of 999 is 99.9, cut to 99. Paying the clause clears bit 5 and leaves 0x02, so
    // the record is not yet settled.
    EXPECT_EQ(partial.receive_payment(&holder, 999, NEXT_SALE_PERCENTAGE_INFO::clause_payment(2)), 99);
    EXPECT_EQ(partial.pending_payments, 0x02);
    EXPECT_FALSE(partial.is_settled());

    // A former club that holds the record itself is owed nothing and keeps waiting.
    auto *own = new NEXT_SALE_PERCENTAGE_INFO(player, &holder, 30);
    ASSERT_TRUE(holder.add_transfer_info(own));
    // The payee still points to the former club from the earlier call, so the null below shows
    // that the call resets it even when nothing is owed.
    EXPECT_EQ(holder.receive_payment_for(player, 1000000, fee, payee), 0);
    EXPECT_EQ(payee, nullptr);
    ASSERT_EQ(holder.get_transfer_info_count(), 1);
    EXPECT_EQ(own->pending_payments, 0x2F);
}

TEST(TransferInfo, AppearanceMoneyPaysByItsClause)
{
    PEOPLE people(1);
    ACTUAL_PLAYER *player = people.players[0];
    CLUB payee;
    // The matches column is an upper limit, since play stops once the clause has gone. In the
    // first row the target of 3 is reached after three payments and the fourth match is not
    // played. In the last row two goals a game make 2, 4 and 6, so the target of 5 is passed in
    // the third.
    const struct
    {
        const char *what;
        uint8_t clause_kind;
        uint8_t target;
        bool league, international;
        int32_t goals;
        int32_t matches;
        std::vector<int32_t> paid;
    } cases[] = {
        {"per league game, three games", 2, 3, true, false, 0, 4, {500, 500, 500}},
        {"after three league games", 0, 3, true, false, 0, 4, {0, 0, 500}},
        {"after two international games", 1, 2, true, true, 0, 3, {0, 500}},
        {"international games never count league games", 1, 1, true, false, 0, 3, {0, 0, 0}},
        {"after five league goals, two a game", 3, 5, true, false, 2, 4, {0, 0, 500}},
    };
    for (const auto &c : cases) {
        CLUB club;
        ASSERT_TRUE(club.add_transfer_info(new APPEARANCE_MONEY_INFO(player, &payee, c.clause_kind, c.target, 500)));
        ARRAY<APPEARANCE_MONEY_DUE, int16_t> dues;
        std::vector<int32_t> paid;
        // The record count is tested before each match because a clause that has been paid out is
        // removed from the club.
        for (int32_t m = 0; m < c.matches && club.get_transfer_info_count() > 0; ++m)
            paid.push_back(club.count_appearance_money(player, c.league, c.international, c.goals, &dues));
        EXPECT_EQ(paid, c.paid) << c.what;
        // Paid out in full, the clause goes.
        EXPECT_EQ(club.get_transfer_info_count(), c.paid.back() ? 0 : 1) << c.what;
        for (int32_t i = 0; i < dues.get_count(); ++i)
            EXPECT_EQ(dues.get(i).payee, &payee) << c.what;
    }
}

TEST(TransferInfo, ClubsKeepCountersOptionsAndDropRecordsAsPlayersAndClubsGo)
{
    PEOPLE people(2);
    ACTUAL_PLAYER *leaving = people.players[0];
    ACTUAL_PLAYER *staying = people.players[1];
    DATABASE &database = people.database;
    QV_DATE today;
    today.set_date(1, 7, 2005, 0);
    // The current date must be set before an option is made, because its expiry is counted from
    // it. No 29 February falls within the two years, so they come to 2 x 365 = 730 days.
    database.set_current_date(today);
    CLUB club;
    CLUB other;
    other.set_index(3);
    TEAM other_first(TEAM_BASE::first_team, &other, 1);
    other.get_teams().add(&other_first);

    // The season counters are made when first raised and go at the season reset.
    EXPECT_EQ(club.get_season_count(0), 0);
    EXPECT_EQ(club.raise_season_count(0), 1);
    EXPECT_EQ(club.raise_season_count(0), 2);
    EXPECT_EQ(club.raise_season_count(1), 1);
    // A kind that is not a counter gives 0 and adds no record, which the total of 9 below
    // confirms: two counters and seven added records.
    EXPECT_EQ(club.raise_season_count(4), 0);
    EXPECT_EQ(club.get_season_count(0), 2);

    // A first option of two years lasts 730 days.
    auto *option = new PLAYER_FIRST_OPTION_INFO(leaving, &other, 100000, 2);
    EXPECT_EQ(option->expiry_date.get_days_since(today), 730);
    auto *old_option = new PLAYER_FIRST_OPTION_INFO(staying, &other, 100000, 0);
    old_option->expiry_date = today.subtract_days(1);
    for (TRANSFER_INFO *info : std::initializer_list<TRANSFER_INFO *>{
             option, old_option, new NEXT_SALE_PERCENTAGE_INFO(leaving, &other, 10),
             new APPEARANCE_MONEY_INFO(leaving, &other, 0, 5, 1000), new PLAYER_BUY_BACK_INFO(leaving, &other, 5),
             new PLAYER_BUY_BACK_INFO(staying, &other, 5), new MONTHLY_INSTALLMENT_INFO})
        ASSERT_TRUE(club.add_transfer_info(info));
    EXPECT_EQ(club.get_transfer_info_count(), 9);
    // The option names the club, while the search is given a team; the first team leads to its
    // club.
    EXPECT_EQ(club.find_first_option(leaving, &other_first), option);
    // The option ran out yesterday, so the search returns nothing and also removes it, taking the
    // count from 9 to 8.
    EXPECT_EQ(club.find_first_option(staying, nullptr), nullptr);
    EXPECT_EQ(club.get_transfer_info_count(), 8);

    club.reset_season_transfer_infos();
    // The two counters go, 8 - 2 = 6, and the lookup of kind 0 must not make a new one.
    EXPECT_EQ(club.get_transfer_info_count(), 6);
    EXPECT_EQ(club.find_transfer_info(0, false), nullptr);

    // A leaving player takes the records of kinds 4 to 7 about him along.
    club.remove_transfer_infos_for(leaving);
    // Four records about the leaving player go, one of each kind from 4 to 7. The other player's
    // buy-back and the instalment remain, in their old order.
    ASSERT_EQ(club.get_transfer_info_count(), 2);
    EXPECT_EQ(club.get_transfer_info(0)->get_kind(), 7);
    EXPECT_EQ(club.get_transfer_info(0)->get_person(), staying);
    EXPECT_EQ(club.get_transfer_info(1)->get_kind(), 2);

    // Once the buying club has gone, its buy-back right goes with it.
    other.set_index(-1);
    club.drop_removed_references();
    ASSERT_EQ(club.get_transfer_info_count(), 1);
    EXPECT_EQ(club.get_transfer_info(0)->get_kind(), 2);
}

TEST(TransferInfo, TheSquadSelectionTotalsAreOneRecordPerClub)
{
    CLUB club;
    QV_DATE date;
    date.set_date(3, 2, 2006, 0);
    // The second pass must replace the totals of the first, so one record is left and it holds 9
    // rather than 4.
    for (const int32_t value : {4, 9}) {
        auto *values = new SQUAD_SELECTION_PLAYER_VALUES;
        values->add_value(value);
        club.set_squad_selection_totals(values, date);
    }
    ASSERT_EQ(club.get_transfer_info_count(), 1);
    ASSERT_NE(club.get_squad_selection_totals(), nullptr);
    EXPECT_EQ(club.get_squad_selection_totals()->get_total_values()->get_value(0), 9);
    EXPECT_EQ(club.get_squad_selection_totals()->values_date.get_year(), 2006);
}

TEST(TransferInfo, APlayerAnswersTheNextSaleShareHisMainClubOwes)
{
    PEOPLE people(2);
    ACTUAL_PLAYER *player = people.players[0];
    CLUB club;
    TEAM first(TEAM_BASE::first_team, &club, 1);
    club.get_teams().add(&first);
    // Without a contract there is no employing club to ask, so the answer is null.
    EXPECT_EQ(player->get_club_transfer_info(), nullptr);
    FULL_CONTRACT *contract = new FULL_CONTRACT;
    contract->set_employer(&club);
    player->add_contract(contract);
    CLUB former;
    // Two decoys come before the record wanted: the right kind for another player, then the right
    // player with another kind. The search has to match both kind and person to reach the third.
    auto *other = new NEXT_SALE_PERCENTAGE_INFO(people.players[1], &former, 10);
    auto *his = new NEXT_SALE_PERCENTAGE_INFO(player, &former, 10);
    ASSERT_TRUE(club.add_transfer_info(other));
    ASSERT_TRUE(club.add_transfer_info(new PLAYER_BUY_BACK_INFO(player, &former, 1)));
    ASSERT_TRUE(club.add_transfer_info(his));
    EXPECT_EQ(player->get_club_transfer_info(), his);
}
