/*
 * Checks that clubs, their finances and their language entries survive being written to and read
 * from byte streams, including older layouts and broken input. club_bytes turns a CLUB_LAYOUT into
 * the bytes of one record, and load_club hands them to CLUB::load after telling the database which
 * version they follow. The tests compare the loaded fields and, for the current version, save the
 * club again and compare the bytes, so club_bytes has to stay in step with both directions. Loaded
 * clubs belong to the test and not to the database, so the table slot is emptied after a load that
 * succeeds.
 */
#include "database/clubs/team_container.h"

#include "database/clubs/club_finance.h"

#include "../../foundation/byte_stream.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A club record as a file holds it, after its type code, written field by field.
struct CLUB_LAYOUT
{
    // The defaults are values that the loader takes unchanged: a minimum of 2000 is above its
    // floor of 1500, and a maximum of 30000 is above its floor of 10000. A default that the loader
    // corrects would come back different from save and break the byte comparisons.
    int16_t version = database_versions::current;
    bool host = true;
    uint8_t youth_a = 12;
    uint8_t youth_b = 7;
    uint8_t status = 1;
    int32_t average = 20000;
    int32_t minimum = 2000;
    int32_t maximum = 30000;
    // Written whatever the version, yet a club read below version 89 ends up with 0 here.
    uint8_t club_flags = 1;
    // The club's standing against its board's expectation, in the word after the chairman.
    int16_t standing = -6;
    uint8_t directors = 1;
    uint8_t finance_kind = 2;
    // The finances' own stream form, written after their kind.
    std::vector<uint8_t> finance = {};
    bool deal = true;
    int16_t offers = 2;
    // Goes into the stream independently of infos, so a case that fills infos has to set the
    // matching count itself.
    int16_t transfer_infos = 0;
    // Each transfer info's kind byte and own form.
    std::vector<uint8_t> infos = {};
    uint8_t links = 1;
    int16_t approached = 2;
    uint8_t duty_counts = 1;
};

// Writes the fields in the order the loader reads them, under the same version gates. Counts go
// out as given: a negative one adds no entries, while 128 is followed by all 128 of them, so the
// refusal of 128 comes from the count and not from a stream that ends early.
std::vector<uint8_t> club_bytes(const CLUB_LAYOUT &l)
{
    BYTE_STREAM s;
    s.write_long(-1);
    // Older clubs have neither nickname nor youth ratings in the stream; they load with an empty
    // nickname and ratings of 10.
    if (l.version >= 60) {
        s.write_char(1);
        RAW_STRING("The Herons").pack(s);
        s.write_char(2);
        RAW_STRING("Harbury W.").pack(s);
        s.write_char(l.youth_a);
        s.write_char(l.youth_b);
    }
    // With host false everything down to the container part is left out, the finances,
    // sponsorship, offers and links among it.
    if (l.host) {
        s.write_char(l.status);
        s.write_long(l.average);
        s.write_long(l.minimum);
        s.write_long(l.maximum);
        s.write_char(4);
        s.write_char(l.club_flags);
        s.write_long(7);
        s.write_short(l.standing);
        s.write_char(l.directors);
        for (int32_t i = 0; i < l.directors; ++i)
            s.write_long(8 + i);
        s.write_char(0);
        s.write_char(l.finance_kind);
        // The body is spliced in without a length, so finance_kind has to match it. Kind 1 in
        // front of a minimal body makes the load fail.
        s.bytes.insert(s.bytes.end(), l.finance.begin(), l.finance.end());
        s.write_long(l.deal ? 1 : 0);
        if (l.deal) {
            s.write_long(3);
            s.write_long(250000);
            s.write_short(100);
            s.write_short(2005);
            s.write_char(4);
        }
        s.write_short(l.offers);
        for (int32_t i = 0; i < l.offers; ++i)
            s.write_long(40 + i);
        // The count is one byte wide before version 30, so the version 28 case covers this narrow
        // form as well as the missing approached list.
        if (l.version >= 30)
            s.write_short(l.transfer_infos);
        else
            s.write_char(static_cast<uint8_t>(l.transfer_infos));
        s.bytes.insert(s.bytes.end(), l.infos.begin(), l.infos.end());
        s.write_char(l.links);
        for (int32_t i = 0; i < l.links; ++i) {
            s.write_long(5);
            // The stream holds this pair in the reverse of its order in memory: the 1 written
            // first is read into values[1], the 0 after it into values[0].
            s.write_char(1);
            s.write_char(0);
        }
        // The three training codes fill 12 bytes from version 97 and 6 before it.
        for (int32_t code : {3, 4, 5})
            l.version >= 97 ? s.write_long(code) : s.write_short(static_cast<int16_t>(code));
        if (l.version >= 29) {
            s.write_short(l.approached);
            for (int32_t i = 0; i < l.approached; ++i)
                s.write_long(20 + i);
        }
        if (l.version >= 55) {
            s.write_char(l.duty_counts);
            for (int32_t i = 0; i < l.duty_counts; ++i) {
                s.write_short(30);
                s.write_short(2004);
                s.write_char(3);
            }
        }
        if (l.version >= 87)
            s.write_char(1);
        // The linked player's index. No player in the test's database has it, so the loaded club's
        // linked player is null, but save still has to write the 9 again.
        if (l.version >= 100)
            s.write_long(9);
    }
    // The container part and the common part.
    s.write_char(0);
    s.write_char(0);
    s.write_char(0);
    RAW_STRING("Harbury Wanderers").pack(s);
    RAW_STRING("Harbury").pack(s);
    s.write_char(0);
    // The host flag also shapes the tail of the record, by two bytes here.
    if (l.host) {
        s.write_char(0);
        s.write_char(0);
    }
    s.write_long(0);
    s.write_long(812);
    return s.bytes;
}

std::vector<uint8_t> finance_bytes(const CLUB_FINANCE_BASE &finance)
{
    BYTE_STREAM s;
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed save is reported
    // and whatever was written is still returned.
    EXPECT_TRUE(finance.save(s));
    return s.bytes;
}

// Minimal finances with a balance, and full ones with books in every period.
std::vector<uint8_t> basic_finance_bytes()
{
    return finance_bytes(CLUB_FINANCE_BASE(-1234567));
}

std::vector<uint8_t> full_finance_bytes()
{
    CLUB_FINANCE finance(nullptr, 750000);
    // These bookings bring the balance to 750000 - 500 + 20000 + 1000000 = 1769500. The field test
    // spells out the same sum, so a change here has to be made there too.
    finance.pay_wages(500);
    finance.receive_sponsorship(20000);
    finance.receive_players_sold(1000000);
    finance.impose_transfer_embargo();
    return finance_bytes(finance);
}

// Reads the layout as record 0 of the clubs table and reports through loaded whether CLUB::load
// accepted it. The club is returned either way, so callers have to check loaded before they rely
// on its fields.
std::unique_ptr<CLUB> load_club(DATABASE &database, const CLUB_LAYOUT &layout, bool *loaded)
{
    // The record does not carry its version; the loader goes by the database's, so this has to
    // come before load.
    database.set_version(layout.version);
    BYTE_STREAM stream(1, club_bytes(layout));
    auto club = std::make_unique<CLUB>();
    *loaded = club->load(stream, true, database, table_ids::clubs, 0, layout.host);
    if (*loaded) {
        // Bytes left over would mean that the loader passed over something club_bytes wrote, even
        // though load returned true.
        EXPECT_TRUE(stream.at_end());
        // The unique_ptr will delete the club, so the table must not be left pointing at it.
        database.get_table(table_ids::clubs)->set_record(nullptr, 0, false);
    }
    return club;
}

} // namespace

// Each case is loaded, compared field by field and saved back to identical bytes, then tried with
// every shorter input and every smaller write limit. The four cases cover a host and a non-host
// club without finances, and host clubs with minimal and with full ones.
TEST(ClubStream, TheNewestLayoutReadsAndWritesFieldForField)
{
    const struct
    {
        bool host;
        uint8_t finance_kind;
        std::vector<uint8_t> finance;
    } cases[] = {
        {true, 2, {}},
        {false, 2, {}},
        {true, 0, basic_finance_bytes()},
        {true, 1, full_finance_bytes()},
    };
    for (const auto &c : cases) {
        const bool host = c.host;
        CLUB_LAYOUT layout;
        layout.host = host;
        // A season counter, a buy-back right and squad-selection totals with their date.
        layout.transfer_infos = 3;
        layout.infos = {0, 4, 7, 2, 0, 0, 0, 0x10, 0x27, 0, 0, 5, 0, 0, 0,
                        3, 1, 1, 9, 0, 0, 0, 0, 0x20, 0x00, 0xD5, 0x07};
        layout.finance_kind = c.finance_kind;
        layout.finance = c.finance;
        SCOPED_TRACE(testing::Message() << "finance kind " << int(c.finance_kind));
        DATABASE database;
        bool loaded = false;
        const std::unique_ptr<CLUB> club = load_club(database, layout, &loaded);
        ASSERT_TRUE(loaded) << host;
        EXPECT_STREQ(club->nickname.get_text(), "The Herons");
        EXPECT_EQ(club->youth_rating_a, 12);
        if (host) {
            ASSERT_NE(club->sponsorship, nullptr);
            EXPECT_EQ(club->sponsorship->amount, 250000);
            EXPECT_EQ(club->get_offer_ids().get_count(), 2);
            EXPECT_EQ(club->get_club_link_count(), 1);
            EXPECT_EQ(club->get_club_link(0)->values[0], 0);
            EXPECT_EQ(club->get_club_link(0)->values[1], 1);
            EXPECT_EQ(club->training_codes[2], 5);
            EXPECT_EQ(club->get_approached_persons().get_count(), 2);
            EXPECT_EQ(club->get_int_duty_counts().get_count(), 1);
            EXPECT_EQ(club->finance_state, 1);
            EXPECT_EQ(club->expectation_standing, -6);
            const CLUB_FINANCE_BASE *finance = club->get_finance();
            // Kinds 0 and 1 build minimal and full finances, and kind 2 leaves the pointer null.
            ASSERT_EQ(finance != nullptr, c.finance_kind != 2);
            if (finance) {
                EXPECT_EQ(finance->is_full_finance(), c.finance_kind == 1);
                EXPECT_EQ(finance->get_club(), club.get());
                EXPECT_EQ(finance->get_balance(), c.finance_kind == 1 ? 750000 - 500 + 20000 + 1000000 : -1234567);
                EXPECT_EQ(finance->is_under_transfer_embargo(), c.finance_kind == 1);
            }
        }
        BYTE_STREAM saved;
        ASSERT_TRUE(club->save(saved, true, host));
        // save puts one byte in front that club_bytes leaves out, so it is checked alone and the
        // comparison starts at offset 1.
        EXPECT_EQ(saved.bytes[0], 0);
        const std::vector<uint8_t> whole = club_bytes(layout);
        EXPECT_EQ(std::vector<uint8_t>(saved.bytes.begin() + 1, saved.bytes.end()), whole) << host;
        // Every proper prefix has to be refused, from the empty one to the one a single byte
        // short. A read whose result went unchecked would let one of them through.
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            BYTE_STREAM part(1, std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
            CLUB cut_club;
            ASSERT_FALSE(cut_club.load(part, true, database, table_ids::clubs, 0, host)) << cut;
        }
        // The limits stop one below the full size, leading byte included, so a failure at any
        // write has to reach save's result.
        for (int32_t limit = 0; limit < static_cast<int32_t>(saved.bytes.size()); ++limit) {
            BYTE_STREAM limited;
            limited.write_limit = limit;
            ASSERT_FALSE(club->save(limited, true, host)) << limit;
        }
    }
}

// Each case changes a few fields of a valid record. Versions 28, 54, 59, 96 and 99 each sit one
// below a gate in club_bytes; the other cases hold values that the loader corrects or accepts as
// they are, or codes and counts it has to refuse.
TEST(ClubStream, GatesCorrectionsAndCounts)
{
    const struct
    {
        const char *what;
        // Designated initialisers must name the fields in the order CLUB_LAYOUT declares them;
        // those left out keep their defaults.
        CLUB_LAYOUT layout;
        bool loads;
    } cases[] = {
        {"version 28", {.version = 28}, true},
        {"version 54", {.version = 54}, true},
        {"version 59", {.version = 59}, true},
        {"version 96", {.version = 96}, true},
        {"version 99", {.version = 99}, true},
        {"status 0 and youth ratings 0 and 25", {.youth_a = 0, .youth_b = 25, .status = 0}, true},
        {"a low minimum attendance", {.minimum = 1000}, true},
        {"no maximum, a large average", {.average = 40000, .maximum = 0}, true},
        {"no maximum, a small average", {.average = 4000, .maximum = 0}, true},
        {"no maximum, the largest average", {.average = INT32_MAX, .maximum = -5}, true},
        {"a low maximum", {.maximum = 5000}, true},
        {"a standing above a byte's", {.standing = 300}, true},
        {"a standing below a byte's", {.standing = -300}, true},
        {"no finances of another code", {.finance_kind = 7}, true},
        {"full finances with a minimal body", {.finance_kind = 1, .finance = basic_finance_bytes()}, false},
        {"a season counter", {.transfer_infos = 1, .infos = {1, 5}}, true},
        {"a transfer info of kind 8", {.transfer_infos = 1, .infos = {8, 5}}, false},
        {"a negative transfer info count", {.transfer_infos = -1}, false},
        {"128 directors", {.directors = 128}, false},
        {"128 club links", {.links = 128}, false},
        {"128 duty counts", {.duty_counts = 128}, false},
        {"a negative offer count", {.offers = -1}, false},
        {"a negative approached count", {.approached = -1}, false},
    };
    for (const auto &c : cases) {
        DATABASE database;
        bool loaded = false;
        const std::unique_ptr<CLUB> club = load_club(database, c.layout, &loaded);
        ASSERT_EQ(loaded, c.loads) << c.what;
        if (!loaded) {
            // A refused club is deleted at the end of this pass, so it must not have stayed in the
            // table.
            EXPECT_EQ(database.get_table(table_ids::clubs)->get_count(), 0) << c.what;
            continue;
        }
        const int16_t v = c.layout.version;
        EXPECT_EQ(club->get_approached_persons().get_count(), v >= 29 ? 2 : 0) << c.what;
        EXPECT_EQ(club->get_int_duty_counts().get_count(), v >= 55 ? 1 : 0) << c.what;
        EXPECT_EQ(club->nickname.get_length(), v >= 60 ? 10 : 0) << c.what;
        EXPECT_EQ(club->training_codes[0], 3) << c.what;
        EXPECT_EQ(club->get_linked_player(), nullptr) << c.what;
        EXPECT_EQ(club->club_flags, v >= 89 ? 1 : 0) << c.what;
        // Status 0 is replaced by 2 on loading.
        EXPECT_EQ(club->get_status(), c.layout.status == 0 ? 2 : c.layout.status) << c.what;
        // The youth ratings 0 and 25 are both replaced by 10, the value a club also gets when its
        // version has no ratings.
        EXPECT_EQ(club->youth_rating_a, v < 60 || c.layout.youth_a == 0 ? 10 : c.layout.youth_a) << c.what;
        EXPECT_EQ(club->youth_rating_b, v < 60 || c.layout.youth_b == 25 ? 10 : c.layout.youth_b) << c.what;
        EXPECT_EQ(club->minimum_attendance, c.layout.minimum < 1500 ? 1500 : c.layout.minimum) << c.what;
        // A maximum below 1 is derived from the average, then held between 10000 and INT32_MAX. An
        // average of 40000 gives 50000, and 4000 gives 5000, raised to 10000. INT32_MAX gives
        // 2684354558, which only fits because the sum is done in 64 bits, and is cut back to
        // INT32_MAX.
        const int64_t raised = c.layout.maximum < 1 ? int64_t(c.layout.average) * 5 / 4 : c.layout.maximum;
        const int64_t expected_maximum = raised > INT32_MAX ? INT32_MAX : raised < 10000 ? 10000 : raised;
        EXPECT_EQ(club->maximum_attendance, expected_maximum) << c.what;
        // The 16-bit word is held to the range of a signed byte: 300 becomes 127 and -300 becomes
        // -128.
        EXPECT_EQ(club->expectation_standing, std::clamp<int16_t>(c.layout.standing, -128, 127)) << c.what;
    }

    // A linked player's index is read from version 100 and written back as read.
    DATABASE database;
    bool loaded = false;
    const std::unique_ptr<CLUB> club = load_club(database, CLUB_LAYOUT(), &loaded);
    ASSERT_TRUE(loaded);
    BYTE_STREAM saved;
    ASSERT_TRUE(club->save(saved, true, true));
    const std::vector<uint8_t> whole = club_bytes(CLUB_LAYOUT());
    EXPECT_EQ(std::vector<uint8_t>(saved.bytes.begin() + 1, saved.bytes.end()), whole);
}

TEST(ClubStream, TheClubOwnsItsFinancesAndUpgradesThemKeepingTheBalance)
{
    // Reading a club again replaces the finances it held; those left over are the club's
    // to delete (the leak checker watches both).
    DATABASE database;
    bool loaded = false;
    CLUB_LAYOUT layout;
    layout.finance_kind = 1;
    layout.finance = full_finance_bytes();
    std::unique_ptr<CLUB> club = load_club(database, layout, &loaded);
    ASSERT_TRUE(loaded);
    layout.finance_kind = 0;
    layout.finance = basic_finance_bytes();
    BYTE_STREAM again(1, club_bytes(layout));
    // The same object is read a second time, full finances giving way to minimal ones; the
    // database still has the version that load_club set.
    ASSERT_TRUE(club->load(again, true, database, table_ids::clubs, 0, true));
    database.get_table(table_ids::clubs)->set_record(nullptr, 0, false);
    ASSERT_NE(club->get_finance(), nullptr);
    EXPECT_FALSE(club->get_finance()->is_full_finance());

    club->ensure_full_finances(false);
    ASSERT_TRUE(club->get_finance()->is_full_finance());
    EXPECT_EQ(club->get_finance()->get_money(), -1234567);
    EXPECT_EQ(club->get_finance()->get_club(), club.get());
    // Finances that are already full stay the same object, even when the salary-capped kind is
    // asked for.
    const CLUB_FINANCE_BASE *full = club->get_finance();
    club->ensure_full_finances(true);
    EXPECT_EQ(club->get_finance(), full);

    // A club without finances gets the salary-capped kind and keeps it, or the minimal
    // kind, which is then upgraded.
    CLUB capped;
    capped.ensure_full_finances(true);
    ASSERT_NE(capped.get_finance(), nullptr);
    EXPECT_FALSE(capped.get_finance()->is_full_finance());
    // The wage total tells the capped kind from the minimal one, since is_full_finance is false
    // for both.
    EXPECT_EQ(capped.get_finance()->get_wage_total(), 4000);
    CLUB plain;
    plain.ensure_full_finances(false);
    ASSERT_NE(plain.get_finance(), nullptr);
    EXPECT_TRUE(plain.get_finance()->is_full_finance());
    EXPECT_EQ(plain.get_finance()->get_money(), 0);

    // Replaced finances are deleted; setting the same ones again keeps them.
    plain.set_finance(new CLUB_FINANCE_BASE(5));
    // Deleting the old finances without first comparing the pointers would leave the club holding
    // freed memory here.
    plain.set_finance(plain.get_finance());
    EXPECT_EQ(plain.get_finance()->get_money(), 5);

    // The salary-capped kind is written as minimal finances and read back as those.
    capped.get_finance()->set_money(-80);
    BYTE_STREAM saved;
    ASSERT_TRUE(capped.save(saved, true, true));
    // load starts after the leading byte that save writes.
    saved.seek(1);
    CLUB reread;
    database.set_version(database_versions::current);
    ASSERT_TRUE(reread.load(saved, true, database, table_ids::clubs, 0, true));
    // reread is on the stack and is destroyed before database, which was declared earlier, so its
    // slot has to be emptied first.
    database.get_table(table_ids::clubs)->set_record(nullptr, 0, false);
    ASSERT_NE(reread.get_finance(), nullptr);
    EXPECT_FALSE(reread.get_finance()->is_full_finance());
    // 1000 instead of the capped kind's 4000 shows that the kind was lost in the stream, while the
    // money was kept.
    EXPECT_EQ(reread.get_finance()->get_wage_total(), 1000);
    EXPECT_EQ(reread.get_finance()->get_money(), -80);
}

// Runs on both sides of the version 60 gate, which adds the last two names. The club is found by
// the unique id at the head of the entry.
TEST(ClubStream, LanguageEntriesNameTheClubOfTheirIdAndEveryReadIsChecked)
{
    const auto entry = [](int32_t unique_id, int16_t language_version) {
        BYTE_STREAM s;
        s.write_long(unique_id);
        RAW_STRING("Harbury Wanderers FC").pack(s);
        s.write_char(3);
        RAW_STRING("Harbury").pack(s);
        s.write_char(1);
        RAW_STRING("Wanderers").pack(s);
        if (language_version >= 60) {
            s.write_char(5);
            RAW_STRING("The Herons").pack(s);
            s.write_char(6);
            RAW_STRING("HWFC").pack(s);
        }
        return s.bytes;
    };
    for (const int16_t language_version : {59, 60}) {
        DATABASE database;
        auto *club = new CLUB;
        club->set_unique_id(812);
        club->nickname = "Old";
        database.get_table(table_ids::clubs)->add_record(club);
        const std::vector<uint8_t> bytes = entry(812, language_version);
        BYTE_STREAM stream(1, bytes);
        ASSERT_TRUE(CLUB::read_language_entry(database, stream, language_version));
        EXPECT_TRUE(stream.at_end());
        EXPECT_STREQ(club->long_name.get_text(), "Harbury Wanderers FC");
        EXPECT_EQ(club->short_name_grammar, 1);
        EXPECT_STREQ(club->alt_name.get_text(), "Wanderers");
        // Below version 60 the entry has no nickname, so the one set earlier has to survive.
        EXPECT_STREQ(club->nickname.get_text(), language_version >= 60 ? "The Herons" : "Old");
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            BYTE_STREAM part(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
            EXPECT_FALSE(CLUB::read_language_entry(database, part, language_version)) << cut;
        }
        // A club the world lacks: read and dropped.
        BYTE_STREAM other(1, entry(813, language_version));
        // An unknown id still has to consume the whole entry and succeed, or the reader would
        // start the next entry in the wrong place.
        EXPECT_TRUE(CLUB::read_language_entry(database, other, language_version));
        EXPECT_TRUE(other.at_end());
    }
}
