// The physio's report: what he recognises of a player by his insight, his contact with
// the player and the player's fame, the report's texts, and its stream form.
#include "managers/people/physio_report_data.h"

#include "../../foundation/byte_stream.h"
#include "staff_report_world.h"

#include "database/persons/light_persons.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <string>

using staff_report_world::PLAYER_DETAILS;
using staff_report_world::WORLD;

namespace {

std::string body_of(const PHYSIO_REPORT_DATA &report, int32_t variant = 1)
{
    RAW_STRING output;
    EXPECT_TRUE(report.get_text(output, variant));
    output.strip_link_markup();
    return output.get_text();
}

constexpr const char *no_concerns_text = "has indicated in his report that he has no immediate concerns";
constexpr const char *no_contact_text = "has not had enough contact with";

} // namespace

// A physio who sees little (his physiotherapy far below his ability) still recognises what
// everyone knows of a famous player, and no physio can judge a newcomer unless he is
// outstanding.
TEST(PhysioReport, TheJudgementByContactFameAndProneness)
{
    const struct
    {
        const char *label;
        PLAYER_DETAILS details;
        uint32_t flags;
        const char *text;
    } cases[] = {
        {"joined yesterday", {.days_at_club = 1}, 0x10 | 0x04, no_contact_text},
        {"joined yesterday, outstanding", {.days_at_club = 1, .current_ability = 161}, 0x04, no_concerns_text},
        {"joined yesterday, a talent of 101 and 161", {.days_at_club = 1, .current_ability = 101, .potential_ability = 161},
         0x04, no_concerns_text},
        {"famous, prone and athletic",
         {.playing = 18, .home_reputation = 4251},
         0x02 | 0x20,
         "In his report, physio Piet Harlan indicates that he believes Tomas Venner to be a fine athlete who is unfortunately "
         "rather prone to injuries."},
        {"famous, robust and unfit", {.playing = 3, .home_reputation = 4251}, 0x08 | 0x40, "will rarely succumb"},
        {"unknown, prone and athletic, unseen", {.playing = 18, .home_reputation = 4250}, 0x04, no_concerns_text},
        {"proneness 10, professional",
         {.personality = 15, .home_reputation = 9000},
         0x04 | 0x400,
         "Piet Harlan has indicated in his report that he has no immediate concerns regarding Tomas Venner's "
         "fitness.\n\nHe also mentions that Tomas Venner's professional approach to his health should help minimise injuries in the future."},
        {"proneness 10, lax", {.personality = 5, .home_reputation = 9000}, 0x04 | 0x800, no_concerns_text},
        {"famous, prone and lax",
         {.personality = 5, .playing = 18, .home_reputation = 9000},
         0x02 | 0x20 | 0x800,
         "\n\nHe believes that this injury problem is not helped by Tomas Venner's lax approach to his health and diet."},
    };
    for (const auto &c : cases) {
        WORLD world;
        ACTUAL_NON_PLAYER *physio = world.add_staff(100, 10, -100);
        ACTUAL_PLAYER *player = world.add_player(c.details);
        ASSERT_LT(PHYSIO_REPORT_DATA::get_insight(physio), 30) << c.label;
        PHYSIO_REPORT_DATA report;
        report.build(physio, player);
        EXPECT_EQ(report.flags, c.flags) << c.label;
        EXPECT_NE(body_of(report).find(c.text), std::string::npos) << c.label << ": " << body_of(report);
        EXPECT_EQ(report.valid, 1) << c.label;
        EXPECT_EQ(report.days_left, -1) << c.label;
        EXPECT_EQ(report.days_total, -1) << c.label;
    }
}

// Without names the persons read as nothing; without both persons nothing is judged.
TEST(PhysioReport, PersonsWithoutNamesAndMissingPersons)
{
    WORLD world;
    ACTUAL_NON_PLAYER *physio = world.add_staff(100);
    PHYSIO_REPORT_DATA report;
    report.build(physio, nullptr);
    EXPECT_EQ(report.flags, 0u);
    EXPECT_EQ(report.has_player, 0);
    EXPECT_EQ(report.valid, 0);
    EXPECT_EQ(body_of(report, 0), "Physio report on ");
    EXPECT_EQ(body_of(report), "Piet Harlan has indicated in his report that he has no immediate concerns regarding "
                               "'s fitness.");
    RAW_STRING ignored;
    EXPECT_FALSE(report.get_text(ignored, 2));
}

// The threshold and the insight come from the two unique ids and the physio's skill, so
// asking again gives the same report while nothing changes.
TEST(PhysioReport, TheSamePhysioAndPlayerGiveTheSameReport)
{
    WORLD world;
    const struct
    {
        int16_t physio_ability;
        int32_t base;
    } cases[] = {{141, 25}, {140, 40}, {81, 40}, {80, 55}};
    for (const auto &c : cases) {
        ACTUAL_NON_PLAYER *physio = world.add_staff(c.physio_ability, 10, 40);
        ACTUAL_PLAYER *player = world.add_player({.days_at_club = 70, .playing = 19});
        const int32_t threshold = PHYSIO_REPORT_DATA::get_contact_threshold(physio, player);
        EXPECT_EQ(threshold, (physio->get_unique_id() + player->get_unique_id()) % 35 + 30 + c.base)
            << c.physio_ability;
        PHYSIO_REPORT_DATA first;
        first.build(physio, player);
        for (int32_t again = 0; again < 2; ++again) {
            PHYSIO_REPORT_DATA next;
            next.build(physio, player);
            EXPECT_EQ(PHYSIO_REPORT_DATA::get_contact_threshold(physio, player), threshold);
            EXPECT_EQ(PHYSIO_REPORT_DATA::get_insight(physio), PHYSIO_REPORT_DATA::get_insight(physio));
            EXPECT_EQ(next.flags, first.flags);
            EXPECT_EQ(body_of(next), body_of(first));
        }
    }
    EXPECT_EQ(PHYSIO_REPORT_DATA::get_contact_threshold(nullptr, world.add_player({})), 180);
}

TEST(PhysioReport, AgeClassesByPositionLimit)
{
    const struct
    {
        int32_t age;
        int8_t playing;
        uint8_t age_class;
    } cases[] = {
        {17, 10, 1}, {18, 10, 2}, {23, 10, 2}, {24, 10, 8},
        // No rating of 15: a limit of 30, 33 at 1.1 times, and never a veteran at 32 or less.
        {33, 10, 8}, {34, 10, 4},
        // Every rating of 15: the goalkeeper's limit of 34 gives 37.
        {37, 15, 8}, {38, 15, 4},
    };
    for (const auto &c : cases) {
        WORLD world;
        ACTUAL_PLAYER *player = world.add_player({.age = c.age, .playing = c.playing});
        EXPECT_EQ(PHYSIO_REPORT_DATA::get_age_class(player), c.age_class) << c.age << " " << int(c.playing);
    }
}

// A report reads back as written. A physio or player removed since (a retired record or
// nothing at his index) or no longer of his kind reads as none: the report keeps its other
// data, is no longer valid and names nobody there.
TEST(PhysioReport, RoundTripAndRemovedPersons)
{
    WORLD world;
    ACTUAL_NON_PLAYER *physio = world.add_staff(150, 10, 30);
    ACTUAL_PLAYER *player = world.add_player({.days_at_club = 3, .personality = 16});
    PHYSIO_REPORT_DATA report;
    report.build(physio, player);
    BYTE_STREAM out;
    ASSERT_TRUE(report.pack(out));
    {
        BYTE_STREAM in(1, out.bytes);
        PHYSIO_REPORT_DATA copy;
        ASSERT_TRUE(copy.unpack(in));
        EXPECT_TRUE(in.at_end());
        EXPECT_EQ(copy.physio, physio);
        EXPECT_EQ(copy.player, player);
        EXPECT_EQ(copy.flags, report.flags);
        EXPECT_EQ(copy.age_class, report.age_class);
        EXPECT_EQ(copy.has_player, 1);
        EXPECT_EQ(copy.valid, 1);
        EXPECT_EQ(copy.days_left, -1);
        EXPECT_EQ(copy.days_total, -1);
        EXPECT_EQ(copy.injury, nullptr);
        EXPECT_EQ(body_of(copy), body_of(report));
    }
    DATABASE_TABLE *persons = world.database.get_table(table_ids::persons);
    for (const bool retired : {true, false}) {
        for (PERSON *removed : {static_cast<PERSON *>(physio), static_cast<PERSON *>(player)}) {
            const int32_t index = removed->get_index();
            PERSON *stand_in = retired ? new RETIRED_PERSON(removed->get_unique_id(), RAW_STRING("Gone"),
                                                            RAW_STRING("Away"))
                                       : nullptr;
            ASSERT_TRUE(persons->set_record(stand_in, index, false));
            BYTE_STREAM in(1, out.bytes);
            PHYSIO_REPORT_DATA copy;
            EXPECT_TRUE(copy.unpack(in)) << index;
            EXPECT_TRUE(in.at_end());
            EXPECT_EQ(copy.physio, removed == physio ? nullptr : physio);
            EXPECT_EQ(copy.player, removed == player ? nullptr : player);
            EXPECT_EQ(copy.valid, 0);
            EXPECT_EQ(copy.flags, report.flags);
            EXPECT_EQ(body_of(copy).find("Away"), std::string::npos);
            EXPECT_EQ(body_of(copy).find('<'), std::string::npos);
            ASSERT_TRUE(persons->set_record(removed, index, false));
            delete stand_in;
        }
    }
    PHYSIO_REPORT_DATA swapped;
    swapped.build(player, physio);
    swapped.valid = 1;
    BYTE_STREAM swapped_out;
    ASSERT_TRUE(swapped.pack(swapped_out));
    BYTE_STREAM in(1, swapped_out.bytes);
    PHYSIO_REPORT_DATA copy;
    EXPECT_TRUE(copy.unpack(in));
    EXPECT_EQ(copy.physio, nullptr);
    EXPECT_EQ(copy.player, nullptr);
    EXPECT_EQ(copy.valid, 0);
}
