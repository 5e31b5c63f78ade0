/*
 * Exercises contracts from raw bytes up to the texts drawn from their fields, on a small database
 * of three clubs and three nations. The reading tests build a record by hand for a chosen version,
 * load it, resolve the employer in a second step, and compare what is saved with the newest
 * layout. The remaining tests mostly set fields directly and run tables of cases placed on either
 * side of each limit. Months count from 0 throughout, so date(1, 5, 2004) is 1 June 2004. Results
 * that depend on today follow the current date held by the database, which the fixture sets before
 * each test.
 */
#include "database/persons/contract.h"

#include "../../foundation/byte_stream.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/relationship.h"
#include "database/wage_text.h"
#include "foundation/array.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"
#include "text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using BYTES = std::vector<uint8_t>;

// Builds the expected bytes independently of the stream class under test, so an error in that
// class cannot cancel itself out.
struct BYTES_OUT
{
    BYTES bytes;
    void byte(uint8_t value) { bytes.push_back(value); }
    // The low byte goes first: 0xFFE2 becomes E2 FF.
    void word(uint16_t value)
    {
        for (int i = 0; i < 2; ++i)
            bytes.push_back(uint8_t(value >> (8 * i)));
    }
    void long_word(uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(value >> (8 * i)));
    }
};

// The base part of a contract as a file of the version holds it.
BYTES base_part(int16_t version, uint8_t kind, uint8_t squad_number = 9)
{
    BYTES_OUT out;
    // Only the oldest layouts lead with the kind, which moves every later field along by one byte.
    // From 70 on the kind argument has no effect on the result.
    if (version < 70)
        out.byte(kind);
    out.byte(1);              // employer kind: a nation
    out.long_word(2);         // employer index
    out.long_word(1250);      // weekly wage
    out.word(150);            // end date: day of year
    out.word(2006);           //           year
    out.byte(3);              // squad status
    out.byte(0x21);           // transfer status
    // The two words use different bits, so swapping them or dropping one shows up: together they
    // must read as 0x0000010220000010.
    out.long_word(0x20000010); // reasons, low word
    out.long_word(0x00000102); //          high word
    // Both forms hold -30. Reading the narrow form from an old record would still give -30 from
    // the first byte, but every field after it would then be one byte out.
    if (version < 46)
        out.word(0xFFE2); // happiness, 16 bits: -30
    else
        out.byte(0xE2);
    out.byte(5);            // band
    out.byte(55);           // standing
    out.byte(squad_number); // squad number
    if (version < 95) {
        // The filler ends these records, so a loader that skips too little or too much is found by
        // the stream position, not by a wrong field.
        for (int i = 0; i < 16; ++i)
            out.byte(0xAB); // two values no longer kept
    } else {
        out.byte(7); // extra flag
    }
    if (version >= 105) {
        out.word(200); // start date
        out.word(2003);
    }
    if (version >= 108) {
        out.byte(4); // matches played in a row
        out.byte(2); // matches missed in a row
    }
    // The length tells the layouts apart: 34 bytes for 108, 32 for 107, 28 for 95 to 104, 43 for
    // 70 to 94, 44 for 46 to 69 and 45 for 45.
    return out.bytes;
}

// Fresh clubs, nations and date for each test, so a test may move the date or fill more tables
// without touching the next one.
class Contracts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Indexes 0 to 2 exist in both tables. Other tests rely on index 2 being a nation, index 1
        // a club, and index 7 being empty.
        for (int32_t i = 0; i < 3; ++i) {
            clubs[i] = new CLUB;
            database.get_table(table_ids::clubs)->set_record(clubs[i], i, true);
            nations[i] = new NATION;
            database.get_table(table_ids::nations)->set_record(nations[i], i, true);
        }
        // Methods such as get_remaining_wages and is_expiring_soon are given no date and count
        // from this one, 1 June 2004. Changing it alters the expected day counts further down.
        set_today(1, 5, 2004);
    }

    // The month is zero-based, as in date below. Tests call this again to step across a limit, as
    // with the last protected day.
    void set_today(int32_t day, int32_t month, uint16_t year)
    {
        QV_DATE today;
        today.set_date_and_time(1500, day, month, year, 0);
        database.set_current_date(today);
    }

    static QV_SHORT_DATE date(int32_t day, int32_t month, uint16_t year)
    {
        QV_SHORT_DATE result;
        result.set_date(day, month, year, 0);
        return result;
    }

    DATABASE database;
    CLUB *clubs[3] = {};
    NATION *nations[3] = {};
};

} // namespace

// Each row sits at a version where the layout changes or just beside it, so moving a limit by one
// breaks a row.
TEST_F(Contracts, TheBasePartReadsEveryVersionsLayoutAndWritesTheNewest)
{
    const struct
    {
        // Zero stands for the current format and is not an old version, so the loader must not
        // treat it as lower than 45.
        int16_t version;
        int8_t happiness;
        uint8_t extra_flag;
        int8_t squad_number;
        uint16_t start_year;
        uint8_t played;
        uint8_t missed;
    } cases[] = {
        {0, -30, 7, 9, 2003, 4, 2},   // this game's own save
        {108, -30, 7, 9, 2003, 4, 2}, // the runs of matches are kept
        {107, -30, 7, 9, 2003, 0, 0}, // lost: begun again
        {106, -30, 7, 9, 2003, 0, 0},
        {105, -30, 7, 9, 2003, 0, 0}, // the start date is kept
        {104, -30, 7, 9, 1900, 0, 0}, // lost: signed long ago
        {95, -30, 7, 9, 1900, 0, 0},
        {94, -30, 0, 9, 1900, 0, 0}, // the two dropped values, no extra flag
        {70, -30, 0, 9, 1900, 0, 0},
        {69, -30, 0, 9, 1900, 0, 0}, // the kind byte repeated
        {50, -30, 0, 9, 1900, 0, 0},
        {46, -30, 0, 9, 1900, 0, 0},
        {45, -30, 0, 9, 1900, 0, 0}, // a 16-bit happiness
    };
    for (const auto &c : cases) {
        database.set_version(c.version);
        // Version 0 has no layout of its own in base_part, where it would count as older than 46,
        // so the 108 bytes are used for it.
        const BYTES bytes = base_part(c.version == 0 ? 108 : c.version, contract_kinds::trial);
        BYTE_STREAM in(1, bytes);
        TRIAL_CONTRACT contract;
        ASSERT_TRUE(contract.load(in, database)) << c.version;
        // Everything must be consumed, no more and no less, because whatever follows the contract
        // in a real stream would otherwise be read from the wrong place.
        EXPECT_EQ(in.position, int32_t(bytes.size())) << c.version;
        // Loading keeps just the employer's kind and index. The pointer appears in resolve, which
        // lets a contract be read before the club or nation it refers to.
        EXPECT_EQ(contract.get_employer(), nullptr) << "not before the resolving pass";
        ASSERT_TRUE(contract.resolve(database));
        EXPECT_EQ(contract.get_employer(), nations[2]) << c.version;
        EXPECT_EQ(contract.weekly_wage, 1250);
        EXPECT_EQ(contract.end_date.get_value(), QV_SHORT_DATE(150, 2006).get_value());
        EXPECT_EQ(contract.get_squad_status(), 3);
        EXPECT_EQ(contract.transfer_status, 0x21);
        // The low word is written first but fills bits 0 to 31; the high word 0x102 fills bits 33
        // and 40.
        EXPECT_EQ(contract.happiness_reasons, 0x0000010220000010ull);
        EXPECT_EQ(contract.happiness, c.happiness) << c.version;
        EXPECT_EQ(contract.contract_band, 5);
        EXPECT_EQ(contract.status_standing, 55);
        EXPECT_EQ(contract.squad_number, c.squad_number);
        EXPECT_EQ(contract.extra_flag, c.extra_flag) << c.version;
        EXPECT_EQ(contract.start_date.get_year(), c.start_year) << c.version;
        EXPECT_EQ(contract.spare_a, c.played) << c.version;
        EXPECT_EQ(contract.spare_b, c.missed) << c.version;

        // Saving takes no version: whatever was read, the result has the newest layout, with
        // defaults in the fields the old record lacked.
        BYTE_STREAM out;
        ASSERT_TRUE(contract.save(out));
        BYTES newest = base_part(108, contract_kinds::trial);
        // Offsets count from the employer kind at 0, as this layout has no contract kind byte.
        // Index takes 1 to 4, wage 5 to 8, end date 9 to 12, the reasons 15 to 22, happiness 23
        // and squad number 26, which puts the extra flag at 27.
        newest[27] = c.extra_flag;
        if (c.start_year == 1900) {
            // A missing start date is saved as day 0 of 1900. The year 0x076C goes out low byte
            // first.
            newest[28] = newest[29] = 0;
            newest[30] = 0x6C; // 1900
            newest[31] = 0x07;
        }
        newest[32] = c.played;
        newest[33] = c.missed;
        EXPECT_EQ(out.bytes, newest) << c.version;
    }
}

TEST_F(Contracts, OldFilesTurnASquadNumberOf0IntoNoneAndRefuseAnotherKind)
{
    // The limit is 50: in 49 a stored 0 means no number and becomes -1, while from 50 on 0 is kept
    // as a number.
    const struct
    {
        int16_t version;
        int8_t squad_number;
    } numbers[] = {{49, -1}, {50, 0}, {105, 0}};
    for (const auto &c : numbers) {
        database.set_version(c.version);
        BYTE_STREAM in(1, base_part(c.version, contract_kinds::trial, 0));
        TRIAL_CONTRACT contract;
        ASSERT_TRUE(contract.load(in, database));
        EXPECT_EQ(contract.squad_number, c.squad_number) << c.version;
    }

    // Before 70 the contract repeats its kind; a different one is a damaged record.
    database.set_version(69);
    // A loan byte is offered to a trial contract. The load must return false at that first byte
    // and not go on with a record of another kind.
    BYTE_STREAM in(1, base_part(69, contract_kinds::loan));
    TRIAL_CONTRACT trial;
    EXPECT_FALSE(trial.load(in, database));
}

TEST_F(Contracts, AReadCutShortFailsAndAnUnknownEmployerIsNone)
{
    database.set_version(108);
    const BYTES bytes = base_part(108, contract_kinds::full);
    // Stops at each length from 0 to 33 of the 34 bytes, so the cut falls inside as well as
    // between fields. Each missing byte must make the load fail and not leave a default in its
    // place.
    for (size_t length = 0; length < bytes.size(); ++length) {
        BYTE_STREAM in(1, BYTES(bytes.begin(), bytes.begin() + length));
        TRIAL_CONTRACT contract;
        EXPECT_FALSE(contract.load(in, database)) << length;
    }
    // The three pairs are a club that exists, a club index with no record, and a nation index of
    // -1. The load succeeds for all of them, since the index is not looked up until resolve.
    for (const auto &[kind, index] : {std::pair<uint8_t, uint8_t>{0, 1}, {0, 7}, {1, 0xFF}}) {
        BYTES changed = bytes;
        changed[0] = kind;
        changed[1] = index;
        // Fills the upper three index bytes to match the lowest: 0xFF gives 0xFFFFFFFF, which is
        // -1, and anything else stays a small positive number.
        changed[2] = changed[3] = changed[4] = index == 0xFF ? 0xFF : 0;
        BYTE_STREAM in(1, changed);
        TRIAL_CONTRACT contract;
        ASSERT_TRUE(contract.load(in, database));
        contract.resolve(database);
        EXPECT_EQ(contract.get_employer(), index == 1 ? clubs[1] : nullptr) << int(index);
    }
}

TEST_F(Contracts, TheFactoryMakesTheFourKindsAndNothingElse)
{
    // The valid kinds have a gap between 2 and 5, so a range check in the factory would not do.
    // Kind 0 also starts differently, with happiness 0 and job 0 where the others have 100 and the
    // player's job.
    for (const uint8_t kind : {0, 1, 2, 5}) {
        std::unique_ptr<CONTRACT> contract(create_contract(kind));
        ASSERT_NE(contract, nullptr) << int(kind);
        EXPECT_EQ(contract->get_kind(), kind);
        EXPECT_EQ(contract->get_squad_status(), -1);
        EXPECT_EQ(contract->happiness, kind == 0 ? 0 : 100);
        EXPECT_EQ(contract->get_job(), kind == 0 ? 0 : job_codes::player);
    }
    // The values next to the valid ones and the largest byte must give null, so a caller has to
    // check the result before using it.
    for (const int kind : {3, 4, 6, 255})
        EXPECT_EQ(create_contract(uint8_t(kind)), nullptr) << kind;
}

TEST_F(Contracts, TheProtectedPeriodRunsFromTheStartDateByAge)
{
    // The two are born a year apart on the same day, so on 1 November 2001 one is 27 and the other
    // exactly 28. That puts the age limit between them.
    ACTUAL_PLAYER player;
    player.set_date_of_birth(date(1, 10, 1974)); // 27 on 1 November 2001
    ACTUAL_PLAYER older;
    older.set_date_of_birth(date(1, 10, 1973));
    const struct
    {
        QV_SHORT_DATE start;
        const PERSON *person;
        QV_SHORT_DATE until;
    } cases[] = {
        {QV_SHORT_DATE(), &player, date(30, 5, 2007)},        // no start date: to the end
        {date(31, 9, 2001), &player, date(30, 5, 2007)},      // signed before the rules
        {date(1, 10, 2001), &player, date(1, 10, 2004)},      // under 28: three years
        {date(1, 10, 2001), &older, date(1, 10, 2003)},       // 28: two years
        {date(29, 1, 2004), &older, date(28, 1, 2006)},       // the day kept inside its month
    };
    for (const auto &c : cases) {
        TRIAL_CONTRACT contract;
        contract.start_date = c.start;
        contract.end_date = date(30, 5, 2007);
        EXPECT_EQ(contract.get_protected_until(c.person).get_value(), c.until.get_value())
            << c.start.get_year() << "/" << c.start.get_day_of_year();
    }

    TRIAL_CONTRACT contract;
    contract.start_date = date(1, 10, 2001);
    // The last day is not included: with protection until 1 November 2003, 30 October is protected
    // and 1 November is not. The younger player has until 1 November 2004 and stays protected.
    set_today(30, 9, 2003);
    EXPECT_TRUE(contract.is_protected(&older));
    set_today(1, 10, 2003);
    EXPECT_FALSE(contract.is_protected(&older));
    EXPECT_TRUE(contract.is_protected(&player));
    // The kind decides before the dates do: the same start date that protects a trial contract
    // gives a league contract no protection.
    LEAGUE_CONTRACT league;
    league.start_date = contract.start_date;
    EXPECT_FALSE(league.is_protected(&player));
}

TEST_F(Contracts, HappinessReasonsReplaceOneAnotherByTheirRules)
{
    // Named by position in the 64-bit set but valued within the high word, so bit33 is 0x02 here
    // and 1 << 33 in happiness_reasons.
    const uint32_t bit32 = 0x01, bit33 = 0x02, bit34 = 0x04, bit36 = 0x10, bit37 = 0x20;
    const struct
    {
        const char *what;
        uint32_t held_high;
        uint32_t low, high;
        uint32_t now_low, now_high;
        int happiness;
    } cases[] = {
        {"a sale upsets no one worried about his place", bit33, 0, bit37, 0, bit33, 50},
        {"a sale upsets the others", 0, 0, bit37, 0, bit37, 30},
        {"no competition clears the rivals", bit32 | bit34, 0, bit36, 0, bit36, 35},
        {"no rival players while there is no competition", bit36, 0, bit34, 0, bit36, 50},
        {"rival players end the rumours", bit33, 0, bit34, 0, bit34, 30},
        {"a signed rival ends the rumours", bit33, 0, bit32, 0, bit32, 30},
        {"rumours while there is no competition", bit36, 0, bit33, 0, bit36, 50},
        {"nothing at all", 0, 0, 0, 0, 0, -61},
        {"the first reason in the order weighs", 0, 0x2000 | 0x1, 0, 0x2001, 0, 35},
        {"reason 51 comes before 40", 0, 0, 0x80000 | 0x100, 0, 0x80100, 30},
    };
    for (const auto &c : cases) {
        TRIAL_CONTRACT contract;
        contract.happiness = 50;
        contract.happiness_reasons = uint64_t(c.held_high) << 32;
        contract.add_unhappiness_reasons(c.low, c.high);
        EXPECT_EQ(contract.get_happiness_low(), c.now_low) << c.what;
        EXPECT_EQ(contract.get_happiness_high(), c.now_high) << c.what;
        EXPECT_EQ(contract.happiness, c.happiness) << c.what;
    }

    TRIAL_CONTRACT low_already;
    // Happiness stops at -100: -20 less 111 would be -131, which does not even fit the 8-bit
    // field.
    low_already.happiness = -20;
    low_already.add_unhappiness_reasons(0, 0);
    EXPECT_EQ(low_already.happiness, -100);
    low_already.add_unhappiness_reasons(0x10, 0x2);
    // Clearing takes away just the reason given, leaving bit 33, and gives back none of the
    // happiness it cost.
    low_already.clear_unhappiness_reasons(0x10, 0);
    EXPECT_EQ(low_already.happiness_reasons, 0x200000000ull);
    EXPECT_EQ(low_already.happiness, -100);
}

TEST_F(Contracts, ReasonsAreCountedListedAndTellWhetherHeIsUnhappy)
{
    TEXT_LIST texts;
    // The return value counts reasons while the list counts lines: with no reasons it returns 0
    // and still adds one contented line.
    EXPECT_EQ(list_happiness_reasons(0, 0, texts), 0);
    ASSERT_EQ(texts.get_count(), 1);
    EXPECT_EQ(text_of(texts.get(0)), "Happy to stay at club");
    EXPECT_EQ(CONTRACT::count_happiness_reasons(0, 0), 0);

    texts.clear(false, true);
    // Here the returned 2 is the number of lines, as bit 29 alone has two texts.
    // count_happiness_reasons sees one reason, so the two counts must not be swapped for one
    // another.
    EXPECT_EQ(list_happiness_reasons(0x20000000, 0, texts), 2);
    ASSERT_EQ(texts.get_count(), 2);
    EXPECT_EQ(text_of(texts.get(0)), "Worried by lack of club harmony");
    EXPECT_EQ(text_of(texts.get(1)), "Unhappy at the lack of harmony at the club");
    EXPECT_EQ(CONTRACT::count_happiness_reasons(0x20000000, 0), 1);

    // 49 has no text and 50 no reason; 51 is listed before 40.
    texts.clear(false, true);
    // The high word holds 51 (0x80000), 40 (0x100), 49 (0x20000) and 50 (0x40000). The last two
    // add neither a line nor a count, so with reason 0 the total is 3.
    EXPECT_EQ(list_happiness_reasons(0x1, 0x80100 | 0x20000 | 0x40000, texts), 3);
    ASSERT_EQ(texts.get_count(), 3);
    EXPECT_EQ(text_of(texts.get(0)), "Wants to move to a bigger club");
    EXPECT_EQ(text_of(texts.get(1)), "Unhappy at being withdrawn from international squad");
    EXPECT_EQ(text_of(texts.get(2)), "Finding it difficult to settle in the area");
    EXPECT_EQ(CONTRACT::count_happiness_reasons(0x1, 0x80100 | 0x20000 | 0x40000), 3);
    // The result is the bit itself and not its number, chosen by the listing order and not by size
    // or position. With nothing but reason 49 held there is no main reason and the result is 0.
    EXPECT_EQ(CONTRACT::get_main_happiness_reason(0, 0x80100), 1ull << 51);
    EXPECT_EQ(CONTRACT::get_main_happiness_reason(0, 0x20000), 0u);

    const struct
    {
        uint64_t reasons;
        int8_t happiness;
        bool unhappy;
        bool leaving;
    } cases[] = {
        {0, -100, false, false},
        {1ull << 0, 100, true, false},       // always
        {1ull << 1, 0, false, false},        // below 0
        {1ull << 1, -1, true, false},
        {1ull << 11, -30, false, false},     // below -30
        {1ull << 11, -31, true, false},
        {1ull << 10, -100, false, false},    // never
        {1ull << 49, -1, true, false},       // no text, still a reason to be unhappy
        {1ull << 5, 10, false, true},        // wants to leave whatever his happiness
        {1ull << 27, 10, true, true},
        {1ull << 40, 10, false, true},
        {1ull << 47, 10, true, true},
        {1ull << 42, 10, false, false},
    };
    for (const auto &c : cases) {
        TRIAL_CONTRACT contract;
        contract.happiness_reasons = c.reasons;
        contract.happiness = c.happiness;
        EXPECT_EQ(contract.is_unhappy(), c.unhappy) << std::hex << c.reasons << std::dec << " " << int(c.happiness);
        EXPECT_EQ(contract.wants_to_leave(), c.leaving) << std::hex << c.reasons;
    }
}

TEST_F(Contracts, StatusAndLevelTexts)
{
    // Gives every text function a new empty string, so a case that writes nothing is seen as ""
    // and not as the text of the case before.
    const auto text = [](auto write) {
        RAW_STRING output;
        write(output);
        return text_of(output);
    };
    const struct
    {
        int happiness;
        const char *level;
    } levels[] = {{76, "Superb"}, {75, "V Good"}, {46, "V Good"}, {45, "Good"}, {1, "Okay"},
                  {0, "Poor"},    {-34, "Poor"}, {-35, "V Poor"}};
    for (const auto &c : levels)
        EXPECT_EQ(text([&](RAW_STRING &o) { happiness_level_text(int8_t(c.happiness), o); }), c.level) << c.happiness;
    const struct
    {
        int morale;
        const char *level;
    } morale[] = {{19, "Superb"}, {18, "Very Good"}, {16, "Very Good"}, {13, "Good"},
                  {9, "Okay"},    {5, "Poor"},       {4, "Very Poor"}};
    for (const auto &c : morale)
        EXPECT_EQ(text([&](RAW_STRING &o) { morale_level_text(c.morale, o); }), c.level) << c.morale;

    const struct
    {
        int status;
        const char *name;
        const char *sentence;
    } statuses[] = {
        {-1, "-", "-"},
        {0, "-", "-"},
        {1, "Key Player", "This player is indispensable to the club"},
        {5, "Hot Prospect", "This player is a hot prospect for the future"},
        {7, "Not Needed", "This player is not needed by the club"},
        {8, "", ""},
        {-2, "", ""},
    };
    for (const auto &c : statuses) {
        EXPECT_EQ(text([&](RAW_STRING &o) { squad_status_text(int8_t(c.status), o, false); }), c.name) << c.status;
        EXPECT_EQ(text([&](RAW_STRING &o) { squad_status_text(int8_t(c.status), o, true); }), c.sentence);
    }
    // Age comes first, then status. At 24 the status Hot Prospect, 5, is refused; at 23 status 6
    // is still allowed, and at 30 status 4 is.
    EXPECT_FALSE(status_allowed_for_age(24, 5));
    EXPECT_TRUE(status_allowed_for_age(23, 6));
    EXPECT_TRUE(status_allowed_for_age(30, 4));

    const struct
    {
        uint8_t flags;
        const char *sentence;
    } transfers[] = {
        {0x03, "This player is transfer listed"},
        {0x0A, "This player is available for loan"},
        {0x28, "This player is transfer listed by request"},
        {0x14, "The club do not wish to sell this player"},
        {0x40, "The club do not wish to loan this player"},
        {0x24, "Unknown"},
        {0x00, "Unknown"},
    };
    for (const auto &c : transfers)
        EXPECT_EQ(text([&](RAW_STRING &o) { transfer_status_text(c.flags, o); }), c.sentence) << int(c.flags);

    TRIAL_CONTRACT contract;
    // Setting a status replaces the previous one but keeps 0x20: 0x20 then 0x01 gives 0x21, and
    // 0x04 then swaps out the 0x01 to give 0x24. Without 0x20 held, the new value simply takes
    // over.
    contract.set_transfer_status(0x20);
    contract.set_transfer_status(0x01);
    EXPECT_EQ(contract.transfer_status, 0x21);
    contract.set_transfer_status(0x04);
    EXPECT_EQ(contract.transfer_status, 0x24);
    TRIAL_CONTRACT plain;
    plain.set_transfer_status(0x01);
    plain.set_transfer_status(0x04);
    EXPECT_EQ(plain.transfer_status, 0x04);
}

TEST_F(Contracts, LengthCodesGiveYearsAndEndDates)
{
    const QV_SHORT_DATE base = date(31, 0, 2003); // 31 January
    const struct
    {
        uint8_t code;
        uint8_t years;
        QV_SHORT_DATE end;
    } cases[] = {
        {0x01, 1, date(31, 0, 2004)}, // the base date's own month
        {0x02, 1, date(30, 5, 2004)}, // the month given, the day kept inside it
        {0x04, 2, date(30, 5, 2005)},
        {0x08, 3, date(30, 5, 2006)},
        {0x10, 4, date(30, 5, 2007)},
        {0x20, 5, date(30, 5, 2008)},
        {0x40, 5, date(31, 0, 2008)},
        {0x03, 0, QV_SHORT_DATE()},
        {0x00, 0, QV_SHORT_DATE()},
        {0x80, 0, QV_SHORT_DATE()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(length_code_years(c.code), c.years) << int(c.code);
        EXPECT_EQ(end_date_for_length_code(base, 5, c.code).get_value(), c.end.get_value()) << int(c.code);
    }
    // The day is shortened for the target year and not for the base year: 29 February 2004 plus
    // one year is 28 February 2005.
    EXPECT_EQ(end_date_for_length_code(date(29, 1, 2004), 1, 0x02).get_value(), date(28, 1, 2005).get_value());
}

TEST_F(Contracts, PromiseTextsListsCodesAndReplies)
{
    RAW_STRING text;
    // The sentences are joined with nothing between them, so a caller wanting separate lines needs
    // list_promises.
    promise_text(0x01 | 0x04 | 0x40, text);
    EXPECT_EQ(text_of(text), "You promised he'll be sold at the end of the season"
                             "You told him he's staying at the club"
                             "You told him he'll be selected for the first team when the time is right");

    TEXT_LIST list;
    // Flags do not mean the same here as in promise_text: 0x01 gives the sale promise there, but
    // no sale text appears in this list. Do not pass one function's flags to the other.
    EXPECT_EQ(list_promises(0x80 | 0x08 | 0x01 | 0x200, list), 3);
    ASSERT_EQ(list.get_count(), 3);
    EXPECT_EQ(text_of(list.get(0)), "You told him he's staying at the club");
    EXPECT_EQ(text_of(list.get(1)), "You told him he's not getting a new contract");
    EXPECT_EQ(text_of(list.get(2)), "You promised him opportunities in first team before end of the season");

    const struct
    {
        uint32_t flags;
        uint8_t code;
    } codes[] = {{0, 0}, {0x02, 0}, {0x01 | 0x80, 1}, {0x04, 2}, {0x08, 3}, {0x10, 4}, {0x20, 5}, {0x40, 6}, {0x80, 7}};
    for (const auto &c : codes)
        EXPECT_EQ(promise_code(c.flags), c.code) << c.flags;

    const struct
    {
        uint32_t flags;
        uint8_t code;
        const char *reply;
    } replies[] = {
        {0x100, 1, "You told him he's staying at the club\n"},
        {0x01, 2, "You promised he'll be sold at the end of the season\n"},
        {0x01 | 0x02, 3, ""}, // the first flag decides which codes count
        {0x02, 3, "You told him he's not getting a new contract\n"},
        {0x02, 4, "You promised him a new contract if he plays well\n"},
        {0x02, 5, "You promised him an improved contract at the end of the season\n"},
        {0x04, 6, "You told him he'll be selected for the first team when the time is right\n"},
        {0x10, 7, "You promised him opportunities in first team before end of the season\n"},
        {0x10, 1, ""},
        {0x08, 1, ""},
    };
    for (const auto &c : replies) {
        RAW_STRING reply;
        promise_reply_text(c.flags, c.code, reply);
        EXPECT_EQ(text_of(reply), c.reply) << c.flags << " " << int(c.code);
    }
}

TEST_F(Contracts, WagesShowInTheChosenPeriodWithItsRounding)
{
    ASSERT_TRUE(CASH::set_currency(0));
    const struct
    {
        uint8_t period;
        uint8_t flags;
        const char *text;
    } cases[] = {
        {wage_period_week, 0x00, "\xA3" "12.25K per week"},
        {wage_period_week, 0x02, "\xA3" "12,250 per week"},
        {wage_period_week, 0x22, "\xA3" "12,345 per week"},
        {wage_period_week, 0x0A, "\xA3" "12,250 p/w"},
        {wage_period_week, 0x06, "\xA3" "12,250"},
        {wage_period_month, 0x02, "\xA3" "49,500 per month"},
        {wage_period_month, 0x0A, "\xA3" "49,500 p/m"},
        {wage_period_year, 0x02, "\xA3" "650,000 per annum"},
        {wage_period_year, 0x22, "\xA3" "641,940 per annum"},
        {wage_period_year, 0x08, "\xA3" "650K p/a"},
    };
    for (const auto &c : cases) {
        // The period is a setting shared by all wage texts and not an argument, so it must be set
        // before each call and stays in force afterwards.
        set_wage_display_period(c.period);
        // Starts with text in it to show that the formatter replaces the contents and does not add
        // to them.
        RAW_STRING text("left over");
        format_wage_text(12345, text, c.flags);
        EXPECT_EQ(text_of(text), c.text) << int(c.period) << " " << int(c.flags);
    }

    set_wage_display_period(wage_period_month);
    EXPECT_EQ(get_wage_in_display_period(1000).get_amount(), 4000);
    set_wage_display_period(wage_period_year);
    EXPECT_EQ(get_wage_in_display_period(1000).get_amount(), 52000);
    // 536,870,911 * 52 is far beyond 32 bits, so the amount must stop at the largest value and not
    // wrap to a wrong or negative wage.
    EXPECT_EQ(get_wage_in_display_period(INT32_MAX / 4).get_amount(), INT32_MAX);
    set_wage_display_period(wage_period_week);
    EXPECT_EQ(get_wage_in_display_period(1000).get_amount(), 1000);
}

TEST_F(Contracts, DaysWagesSquadNumbersAndCopiedTerms)
{
    TRIAL_CONTRACT contract;
    const QV_SHORT_DATE now = date(1, 5, 2004);
    // An empty end date gives 0 days, but a null date argument gives 250 whatever the contract
    // holds.
    EXPECT_EQ(contract.days_until_end(&now), 0) << "no end date";
    EXPECT_EQ(contract.days_until_end(nullptr), 250);
    EXPECT_EQ(contract.days_since_start(nullptr), 250);
    contract.end_date = date(8, 5, 2004);
    contract.start_date = date(1, 0, 2004);
    EXPECT_EQ(contract.days_until_end(&now), 7);
    // January to May of the leap year 2004: 31 + 29 + 31 + 30 + 31 = 152.
    EXPECT_EQ(contract.days_since_start(&now), 152);

    // Wage times days goes beyond 32 bits long before it is divided.
    contract.weekly_wage = 100000;
    EXPECT_EQ(contract.get_remaining_wages(), 100000);
    contract.end_date = date(1, 5, 2030);
    // From 1 June 2004 to 1 June 2030 is 26 * 365 days plus 6 leap days, 9,496 in all, which gives
    // 135,657,142.
    EXPECT_EQ(contract.get_remaining_wages(), int32_t(int64_t(100000) * 9496 / 7));
    contract.weekly_wage = INT32_MAX;
    // The 64-bit result is held to the 32-bit limits at both ends, so a huge negative wage stays
    // negative as well.
    EXPECT_EQ(contract.get_remaining_wages(), INT32_MAX);
    contract.weekly_wage = INT32_MIN;
    EXPECT_EQ(contract.get_remaining_wages(), INT32_MIN);

    EXPECT_EQ(contract.get_squad_number(false), -1);
    // An unconfirmed number n is stored as -2 - n, which leaves -1 free to mean none. 126 becomes
    // -128, the lowest value 8 bits can hold, so 127 has to be refused. Passing true to
    // get_squad_number returns the stored form, false the number itself.
    ASSERT_TRUE(contract.set_unconfirmed_squad_number(126));
    EXPECT_EQ(contract.squad_number, -128);
    EXPECT_EQ(contract.get_squad_number(false), 126);
    EXPECT_EQ(contract.get_squad_number(true), -128);
    ASSERT_TRUE(contract.set_unconfirmed_squad_number(0));
    EXPECT_EQ(contract.get_squad_number(false), 0);
    EXPECT_EQ(contract.get_squad_number(true), -2);
    for (const int32_t number : {127, 200, -1}) {
        EXPECT_FALSE(contract.set_unconfirmed_squad_number(number)) << number;
        // A refused number must leave the earlier one, 0 stored as -2, untouched.
        EXPECT_EQ(contract.get_squad_number(true), -2);
    }

    FULL_CONTRACT other;
    other.status_standing = 25;
    other.transfer_status = 0x10;
    other.happiness_reasons = 0x300000001ull;
    other.happiness = -12;
    other.squad_number = 4;
    other.weekly_wage = 900;
    other.set_squad_status(2);
    contract.copy_terms_from(other);
    EXPECT_EQ(contract.status_standing, 25);
    EXPECT_EQ(contract.transfer_status, 0x10);
    EXPECT_EQ(contract.happiness_reasons, 0x300000001ull);
    EXPECT_EQ(contract.happiness, -12);
    EXPECT_EQ(contract.squad_number, 4);
    // Wage and squad status are not among the copied terms: the contract keeps its own wage and
    // its squad status of -1, though the other has 900 and 2.
    EXPECT_EQ(contract.weekly_wage, INT32_MIN);
    EXPECT_EQ(contract.get_squad_status(), -1);
}

TEST_F(Contracts, AContractRunsOutSoonByThePersonsPatience)
{
    ACTUAL_PLAYER patient; // no personal data: attribute 4 is 0, so 180 days
    const struct
    {
        QV_SHORT_DATE end;
        bool soon;
    } cases[] = {
        {QV_SHORT_DATE(), true},
        {date(1, 5, 2004).add_days(179), true},
        {date(1, 5, 2004).add_days(180), false},
        // Far ahead: the days left (about 32,870 and 36,525) do not fit in 16 bits.
        {date(1, 5, 2094), false},
        {date(1, 5, 2104), false},
    };
    for (const auto &c : cases) {
        TRIAL_CONTRACT contract;
        contract.end_date = c.end;
        EXPECT_EQ(contract.is_expiring_soon(&patient), c.soon) << c.end.get_day_of_year();
        // Without a person the answer must match that for someone whose attribute is 0, so null is
        // an accepted argument.
        EXPECT_EQ(contract.is_expiring_soon(nullptr), c.soon);
    }
}

TEST_F(Contracts, RelatedPersonsAreCloseLinksAtClubs)
{
    CLUB *own = clubs[0];
    CLUB *other = clubs[1];
    TEAM_BASE own_team(0, own, 1);
    TEAM_BASE other_team(0, other, 1);
    TEAM_BASE national_team(0, nations[0], 1);
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    // The index is the person's place in the table, deliberately different from the order of
    // creation, because the collected list is expected in index order.
    const auto make = [&](int32_t index, TEAM_BASE *team, uint8_t job) {
        auto *person = new ACTUAL_PLAYER_AND_NON_PLAYER;
        persons->set_record(person, index, true);
        person->set_club_team(team);
        person->set_club_job(job);
        return person;
    };
    ACTUAL_PLAYER_AND_NON_PLAYER *him = make(0, &own_team, 1);
    PERSON *mate = make(5, &own_team, 1);
    PERSON *earlier_mate = make(3, &own_team, 1);
    PERSON *away = make(4, &other_team, 1);
    PERSON *manager = make(6, &own_team, 16);
    PERSON *away_manager = make(7, &other_team, 17);
    PERSON *assistant = make(8, &own_team, 27);
    PERSON *national = make(9, &national_team, 1);
    const auto link = [&](uint8_t kind, PERSON *target, int8_t level) {
        RELATIONSHIP relationship;
        relationship.kind = kind;
        relationship.target_type = relationship_targets::person;
        relationship.level = level;
        relationship.set_target(target);
        ASSERT_TRUE(him->add_relationship(relationship));
    };
    // The position of each link matters: find_related_person reports it, counting from 0 over
    // links of every kind. The away manager is 6, the manager 7 and the assistant 8.
    link(19, mate, 3);
    link(19, away, 3);
    link(19, earlier_mate, 3);
    link(19, national, 3);  // not at a club
    link(19, manager, 3);   // does not play
    link(22, mate, 2);      // not close
    link(2, away_manager, 3);
    link(2, manager, 3);
    link(2, assistant, 3);

    PERSON::PERSON_LIST list;
    ASSERT_TRUE(collect_related_persons(him, list, 19, false));
    ASSERT_EQ(list.get_count(), 3);
    // Sorted by table index 3, 4, 5 and not by the order of the links, which was mate, away,
    // earlier mate.
    EXPECT_EQ(list.get(0), earlier_mate);
    EXPECT_EQ(list.get(1), away);
    EXPECT_EQ(list.get(2), mate);
    list.clear(false, true);
    ASSERT_TRUE(collect_related_persons(him, list, 19, true));
    // The true argument narrows the three to two, matching the two who share his club.
    EXPECT_EQ(list.get_count(), 2);
    list.clear(false, true);
    ASSERT_TRUE(collect_related_persons(him, list, 22, false));
    // A search that finds no one still returns true. False is kept for when it cannot be made at
    // all, with no person or with a person who has no club.
    EXPECT_EQ(list.get_count(), 0);
    EXPECT_FALSE(collect_related_persons(nullptr, list, 19, false));
    EXPECT_FALSE(collect_related_persons(make(10, nullptr, 1), list, 19, false));

    int32_t index = -1;
    EXPECT_EQ(find_related_person(him, 2, related_job_tests::manager, index), manager);
    EXPECT_EQ(index, 7) << "the manager of another club is passed over";
    EXPECT_EQ(find_related_person(him, 2, related_job_tests::assistant_manager, index), assistant);
    EXPECT_EQ(index, 8);
    // The search stops at the first link that fits, so the mate at 0 is returned although the
    // earlier mate at 2 would do too.
    EXPECT_EQ(find_related_person(him, 19, related_job_tests::player, index), mate);
    EXPECT_EQ(index, 0);
    index = -5;
    EXPECT_EQ(find_related_person(him, 18, related_job_tests::manager, index), nullptr);
    // When nothing is found the index is left as it was, so callers must go by the returned
    // pointer.
    EXPECT_EQ(index, -5);
}

TEST_F(Contracts, AReloadedGameKeepsEachContractsKindEmployerAndStartDate)
{
    ACTUAL_PLAYER player;
    for (const uint8_t kind : {contract_kinds::full, contract_kinds::loan, contract_kinds::trial,
                               contract_kinds::league}) {
        CONTRACT *contract = create_contract(kind);
        // The loan gets a nation and the others a club at the same index 2, so losing the employer
        // kind in the file would turn one into the other.
        contract->set_employer(kind == contract_kinds::loan ? static_cast<TEAM_CONTAINER *>(nations[1]) : clubs[2]);
        // Each kind gets its own year, so contracts that swap places or share a date are noticed.
        contract->start_date = date(1, 10, 2001 + kind);
        player.add_contract(contract);
    }
    BYTE_STREAM out;
    ASSERT_TRUE(player.save(out, true, true));

    database.set_version(0);
    BYTE_STREAM in(1, out.bytes);
    int8_t code = 0;
    // The saved person begins with a one-byte code that load does not read itself; it has to be
    // taken off the stream first.
    ASSERT_TRUE(in.read_char(code));
    auto *loaded = new ACTUAL_PLAYER;
    ASSERT_TRUE(loaded->load(in, true, database, table_ids::persons, 0, true));
    ASSERT_TRUE(loaded->resolve(true, database, true));
    ASSERT_EQ(loaded->get_contract_count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        const CONTRACT *contract = loaded->get_contract(i);
        // The kind is taken from the saved player at the same position, so the order of the
        // contracts must survive too, whatever order add_contract keeps them in.
        const uint8_t kind = player.get_contract(i)->get_kind();
        EXPECT_EQ(contract->get_kind(), kind);
        EXPECT_EQ(contract->get_employer(), player.get_contract(i)->get_employer()) << int(kind);
        EXPECT_EQ(contract->employer_kind, kind == contract_kinds::loan ? 1 : 0);
        // Protected by the date he signed, not to the end of his contract.
        EXPECT_EQ(contract->start_date.get_value(), date(1, 10, 2001 + kind).get_value()) << int(kind);
    }
}
