#include "database/clubs/team_container.h"

#include "../../foundation/byte_stream.h"
#include "database/database.h"
#include "database/database_file_format.h"
#include "database/database_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A club record as a file holds it, after its type code, written field by field.
struct CLUB_LAYOUT
{
    int16_t version = database_versions::current;
    bool host = true;
    uint8_t youth_a = 12;
    uint8_t youth_b = 7;
    uint8_t status = 1;
    int32_t average = 20000;
    int32_t minimum = 2000;
    int32_t maximum = 30000;
    uint8_t club_flags = 1;
    uint8_t directors = 1;
    uint8_t finance_kind = 2;
    bool deal = true;
    int16_t offers = 2;
    int16_t transfer_infos = 0;
    uint8_t links = 1;
    int16_t approached = 2;
    uint8_t duty_counts = 1;
};

std::vector<uint8_t> club_bytes(const CLUB_LAYOUT &l)
{
    BYTE_STREAM s;
    s.write_long(-1);
    if (l.version >= 60) {
        s.write_char(1);
        RAW_STRING("The Herons").pack(s);
        s.write_char(2);
        RAW_STRING("Harbury W.").pack(s);
        s.write_char(l.youth_a);
        s.write_char(l.youth_b);
    }
    if (l.host) {
        s.write_char(l.status);
        s.write_long(l.average);
        s.write_long(l.minimum);
        s.write_long(l.maximum);
        s.write_char(4);
        s.write_char(l.club_flags);
        s.write_long(7);
        s.write_short(0);
        s.write_char(l.directors);
        for (int32_t i = 0; i < l.directors; ++i)
            s.write_long(8 + i);
        s.write_char(0);
        s.write_char(l.finance_kind);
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
        if (l.version >= 30)
            s.write_short(l.transfer_infos);
        else
            s.write_char(static_cast<uint8_t>(l.transfer_infos));
        for (int32_t i = 0; i < l.transfer_infos; ++i)
            s.write_char(1);
        s.write_char(l.links);
        for (int32_t i = 0; i < l.links; ++i) {
            s.write_long(5);
            s.write_char(1);
            s.write_char(0);
        }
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
    if (l.host) {
        s.write_char(0);
        s.write_char(0);
    }
    s.write_long(0);
    s.write_long(812);
    return s.bytes;
}

std::unique_ptr<CLUB> load_club(DATABASE &database, const CLUB_LAYOUT &layout, bool *loaded)
{
    database.set_version(layout.version);
    BYTE_STREAM stream(1, club_bytes(layout));
    auto club = std::make_unique<CLUB>();
    *loaded = club->load(stream, true, database, table_ids::clubs, 0, layout.host);
    if (*loaded) {
        EXPECT_TRUE(stream.at_end());
        database.get_table(table_ids::clubs)->set_record(nullptr, 0, false);
    }
    return club;
}

} // namespace

TEST(ClubStream, TheNewestLayoutReadsAndWritesFieldForField)
{
    for (const bool host : {true, false}) {
        CLUB_LAYOUT layout;
        layout.host = host;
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
        }
        BYTE_STREAM saved;
        ASSERT_TRUE(club->save(saved, true, host));
        EXPECT_EQ(saved.bytes[0], 0);
        const std::vector<uint8_t> whole = club_bytes(layout);
        EXPECT_EQ(std::vector<uint8_t>(saved.bytes.begin() + 1, saved.bytes.end()), whole) << host;
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            BYTE_STREAM part(1, std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
            CLUB cut_club;
            ASSERT_FALSE(cut_club.load(part, true, database, table_ids::clubs, 0, host)) << cut;
        }
        for (int32_t limit = 0; limit < static_cast<int32_t>(saved.bytes.size()); ++limit) {
            BYTE_STREAM limited;
            limited.write_limit = limit;
            ASSERT_FALSE(club->save(limited, true, host)) << limit;
        }
    }
}

TEST(ClubStream, GatesCorrectionsAndCounts)
{
    const struct
    {
        const char *what;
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
        {"no finances of another code", {.finance_kind = 7}, true},
        {"basic finances", {.finance_kind = 0}, false},
        {"full finances", {.finance_kind = 1}, false},
        {"a transfer info", {.transfer_infos = 1}, false},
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
        EXPECT_EQ(club->get_status(), c.layout.status == 0 ? 2 : c.layout.status) << c.what;
        EXPECT_EQ(club->youth_rating_a, v < 60 || c.layout.youth_a == 0 ? 10 : c.layout.youth_a) << c.what;
        EXPECT_EQ(club->youth_rating_b, v < 60 || c.layout.youth_b == 25 ? 10 : c.layout.youth_b) << c.what;
        EXPECT_EQ(club->minimum_attendance, c.layout.minimum < 1500 ? 1500 : c.layout.minimum) << c.what;
        const int64_t raised = c.layout.maximum < 1 ? int64_t(c.layout.average) * 5 / 4 : c.layout.maximum;
        const int64_t expected_maximum = raised > INT32_MAX ? INT32_MAX : raised < 10000 ? 10000 : raised;
        EXPECT_EQ(club->maximum_attendance, expected_maximum) << c.what;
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
        EXPECT_STREQ(club->nickname.get_text(), language_version >= 60 ? "The Herons" : "Old");
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            BYTE_STREAM part(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
            EXPECT_FALSE(CLUB::read_language_entry(database, part, language_version)) << cut;
        }
        // A club the world lacks: read and dropped.
        BYTE_STREAM other(1, entry(813, language_version));
        EXPECT_TRUE(CLUB::read_language_entry(database, other, language_version));
        EXPECT_TRUE(other.at_end());
    }
}
