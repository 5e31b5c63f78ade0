// Scouted persons: star ratings from the estimates, the stream of an entry and the sort
// orders of a list of entries.
#include "database/persons/scouted_person.h"

#include "../../foundation/byte_stream.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The contract starts out null and get_main_contract passes that on, so a player counts as having
// none until a test assigns one.
class LISTED_PLAYER : public ACTUAL_PLAYER
{
public:
    explicit LISTED_PLAYER(std::string name) : name(std::move(name)) {}
    // The format is ignored: whichever one a caller asks for, the text is the plain name.
    uint8_t get_text(RAW_STRING &output, const char *format) const override
    {
        output.append_text(name.c_str());
        return 0;
    }
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return 25; }
    CONTRACT *get_main_contract() const override { return contract.get(); }

    std::string name;
    std::unique_ptr<FULL_CONTRACT> contract;
};

using ORDER = int (*)(const void *, const void *);

// The list is taken by value, so the caller's order survives and one list can be sorted several
// times. A null entry and an entry without a person both come out as "-". Any person present must
// be a LISTED_PLAYER, since the name is read straight through the cast.
std::vector<std::string> sorted_names(std::vector<SCOUTED_PERSON *> entries, ORDER order)
{
    // qsort passes pointers to the array's elements, so an order receives the address of a
    // SCOUTED_PERSON pointer, and that pointer may be null.
    std::qsort(entries.data(), entries.size(), sizeof(SCOUTED_PERSON *), order);
    std::vector<std::string> names;
    for (const SCOUTED_PERSON *entry : entries)
        names.push_back(entry && entry->person ? dynamic_cast<LISTED_PLAYER *>(entry->person)->name : "-");
    return names;
}

} // namespace

// Neighbouring cases pin the limits: at reference 10000 and reputation 5000, an estimate of 22751
// earns five stars and 22750 four. The same estimate is passed for ability and potential, yet
// 20600 against 20000 gives 3 and 4, so the two ratings do not share one scale.
TEST(ScoutedPerson, StarRatings)
{
    const struct {
        int32_t estimate, reference, reputation;
        uint8_t ability, potential;
    } cases[] = {
        {22751, 10000, 5000, 5, 5}, {22750, 10000, 5000, 4, 4}, {12000, 10000, 5000, 3, 3},
        {20600, 20000, 5000, 3, 4}, {8001, 10000, 0, 3, 3},     {7001, 10000, 0, 2, 2},
        {6001, 10000, 0, 1, 1},     {6000, 10000, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOUTED_PERSON entry;
        entry.set_values(c.estimate, c.estimate, c.reference, c.reputation, 1, nullptr, nullptr, nullptr);
        EXPECT_EQ(entry.ability_rating, c.ability) << c.estimate << " " << c.reference;
        EXPECT_EQ(entry.potential_rating, c.potential) << c.estimate << " " << c.reference;
    }
}

TEST(ScoutedPerson, StreamRoundTrip)
{
    DATABASE database;
    auto *player = new LISTED_PLAYER("Vreet, Oslan");
    database.get_table(table_ids::persons)->add_record(player);
    SCOUTED_PERSON entry(player);
    EXPECT_EQ(entry.list_mark, 255);
    // The value -5 needs a signed field and 70000 one wider than 16 bits, so a narrower layout
    // would show in the comparisons below.
    entry.set_values(-5, 70000, 100, 1, SCOUTED_PERSON::report_due, nullptr, nullptr, nullptr);
    entry.list_mark = 7;
    BYTE_STREAM out;
    ASSERT_TRUE(entry.pack(out));
    const std::vector<uint8_t> head = {0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(out.bytes.begin(), out.bytes.begin() + 5), head);
    SCOUTED_PERSON back;
    // unpack is handed no database, yet has to arrive at the very same player object, which is why
    // he was put into the persons table first.
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(back.unpack(in));
    EXPECT_EQ(back.person, player);
    EXPECT_EQ(back.ability_estimate, -5);
    EXPECT_EQ(back.potential_estimate, 70000);
    EXPECT_EQ(back.list_mark, 7);
    EXPECT_EQ(back.flags, SCOUTED_PERSON::report_due);
    // A stream just one byte short must already be refused.
    std::vector<uint8_t> cut(out.bytes.begin(), out.bytes.end() - 1);
    BYTE_STREAM cut_in(1, cut);
    EXPECT_FALSE(back.unpack(cut_in));
}

TEST(ScoutedPerson, SortOrders)
{
    LISTED_PLAYER a("Aldo"), b("Brisk"), c("Corm"), d("Dane");
    a.contract = std::make_unique<FULL_CONTRACT>();
    a.contract->weekly_wage = 900;
    a.contract->end_date = QV_SHORT_DATE(10, 2008);
    c.contract = std::make_unique<FULL_CONTRACT>();
    c.contract->weekly_wage = 300;
    c.contract->end_date = QV_SHORT_DATE(10, 2006);
    SCOUTED_PERSON ea(&a), eb(&b), ec(&c), ed(&d), empty;
    ea.list_mark = 255;
    eb.list_mark = 0;
    ec.list_mark = 200;
    ed.list_mark = 0;
    const std::vector<SCOUTED_PERSON *> list = {&ea, &eb, nullptr, &ec, &empty, &ed};

    using NAMES = std::vector<std::string>;
    // Higher marks come first, but 255, the mark of a new entry, goes behind 0: 200, 0, 0, 255.
    // Brisk and Dane tie at 0 and fall back on their names.
    EXPECT_EQ(sorted_names(list, scouted_person_order::by_mark), (NAMES{"Corm", "Brisk", "Dane", "Aldo", "-", "-"}));
    // Without a contract first, in both orders; the names settle ties.
    EXPECT_EQ(sorted_names(list, scouted_person_order::by_contract_wage),
              (NAMES{"Brisk", "Dane", "Corm", "Aldo", "-", "-"}));
    // Corm has both the lower wage and the earlier end, 300 and 2006 against Aldo's 900 and 2008,
    // so the two contract orders give the same list.
    EXPECT_EQ(sorted_names(list, scouted_person_order::by_contract_end),
              (NAMES{"Brisk", "Dane", "Corm", "Aldo", "-", "-"}));
    EXPECT_EQ(sorted_names(list, scouted_person_order::by_name), (NAMES{"Aldo", "Brisk", "Corm", "Dane", "-", "-"}));
}

TEST(ScoutedPerson, WholeRangesSortCleanly)
{
    std::vector<std::unique_ptr<LISTED_PLAYER>> players;
    std::vector<std::unique_ptr<SCOUTED_PERSON>> entries;
    std::vector<SCOUTED_PERSON *> list;
    for (int32_t i = 0; i < 200; ++i) {
        // Only 37 different names serve 200 players, so entries 0 and 37 are both "P0" and the
        // name order meets real ties.
        players.push_back(std::make_unique<LISTED_PLAYER>("P" + std::to_string(i % 37)));
        auto entry = std::make_unique<SCOUTED_PERSON>(players.back().get());
        // 97 shares no factor with 256, so the 200 marks all differ; entry 95 gets 255.
        entry->list_mark = static_cast<uint8_t>(i * 97 % 256);
        // Signs alternate and the size grows until the cast wraps, from entry 101 on. Entries 99
        // and 100 hold 2126008764 and -2147483600, whose difference does not fit 32 bits, so an
        // order that merely subtracted would get them wrong.
        entry->ability_estimate = static_cast<int32_t>(int64_t(i) * 21474836 * (i % 2 ? 1 : -1));
        entry->ability_rating = static_cast<uint8_t>(i % 6);
        entry->potential_rating = static_cast<uint8_t>(i * 7 % 6);
        list.push_back(entry.get());
        entries.push_back(std::move(entry));
    }
    list.push_back(nullptr);
    const ORDER orders[] = {scouted_person_order::by_mark, scouted_person_order::by_estimated_ability,
                            scouted_person_order::by_best_rating, scouted_person_order::by_ability,
                            scouted_person_order::by_name};
    for (ORDER order : orders) {
        std::vector<SCOUTED_PERSON *> sorted = list;
        std::qsort(sorted.data(), sorted.size(), sizeof(SCOUTED_PERSON *), order);
        // Every pair agrees with the order in both directions.
        for (size_t i = 0; i < sorted.size(); ++i)
            for (size_t j = i + 1; j < sorted.size(); ++j) {
                // Comparing all pairs and not just neighbours also exposes an order that is not
                // transitive, which qsort may otherwise hide.
                const int forward = order(&sorted[i], &sorted[j]);
                const int backward = order(&sorted[j], &sorted[i]);
                ASSERT_LE(forward, 0) << i << " " << j;
                ASSERT_EQ(forward == 0, backward == 0) << i << " " << j;
            }
        EXPECT_EQ(sorted.back(), nullptr);
    }
}
