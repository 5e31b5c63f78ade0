// A scout's report on a player: the flags his setup chooses, the long, short and headline
// texts and the stream at both versions.
#include "database/persons/scouted_person_tag.h"

#include "../../foundation/byte_stream.h"
#include "../../support/report_capture.h"
#include "competitions/player_stats_info.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/scouted_person.h"
#include "foundation/raw_string.h"
#include "competitions/transfer_rules.h"
#include "managers/transfers/transfer_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A player of 25 with 400 days at his club and every figure at a middling 10. One field, personal,
// answers for four separate attributes, so a test raises or lowers them all at once.
class REPORTED_PLAYER : public ACTUAL_PLAYER
{
public:
    REPORTED_PLAYER()
    {
        for (uint8_t &item : items)
            item = 10;
    }
    uint8_t get_text(RAW_STRING &output, const char *format) const override
    {
        output.append_text("Oslan Vreet");
        return 0;
    }
    uint8_t get_age(const QV_SHORT_DATE *date) const override { return 25; }
    int16_t get_days_at_club(bool approximate) const override { return 400; }
    uint8_t get_data_value(int32_t item) const override { return item >= 0 && item < 64 ? items[item] : 0; }
    // Determination is read from the same array as the other figures, so filling the array changes
    // it as well.
    uint8_t get_kind_attribute() const override { return items[determination]; }
    uint8_t get_attribute_3() const override { return personal; }
    uint8_t get_attribute_4() const override { return personal; }
    uint8_t get_attribute_5() const override { return personal; }
    uint8_t get_attribute_7() const override { return personal; }
    const PLAYER_STATS_INFO *get_stats_info() const override { return stats; }

    static constexpr int32_t determination = 61;
    uint8_t items[64];
    uint8_t personal = 10;
    // Null stands for a player without season figures.
    const PLAYER_STATS_INFO *stats = nullptr;
};

// A scout of perfect judgement who notices everything.
class REPORTING_SCOUT : public ACTUAL_NON_PLAYER
{
public:
    uint8_t get_text(RAW_STRING &output, const char *format) const override
    {
        output.append_text("Vask");
        return 0;
    }
    TEAM_BASE *get_club_team() const override { return team; }
    int8_t get_judging_ability() const override { return 20; }
    int16_t get_home_reputation() const override { return 16; }
    uint8_t get_skill_display_value(int8_t bonus) const override { return 20; }

    TEAM_BASE *team = nullptr;
};

// Says that everybody needs a work permit, lets only test 3 succeed and gives the decision measure
// 1, which leads to the permit sentence in the report.
class PERMITTING_MANAGER : public TRANSFER_MANAGER
{
public:
    bool needs_work_permit(const PERSON *person, const TEAM_BASE *side) const override { return true; }
    uint8_t meets_work_permit_test(const PERSON *person, const TEAM_BASE *side, uint8_t test) const override
    {
        return test == 3 ? 1 : 0;
    }
    bool get_work_permit_decision_date(const TEAM_BASE *side, WORK_PERMIT_APPLICATION &out,
                                       uint8_t test) const override
    {
        out.measure = 1;
        return true;
    }
};

// The tag is not const because asking for a text may choose the opening and store it in the tag.
std::string text_of(SCOUTED_PERSON_TAG &tag, const char *format)
{
    RAW_STRING output;
    tag.get_text(output, format);
    return output.to_c_string();
}

class ScoutReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        team.set_owner(&club);
        scout.team = &team;
        // 3 + 6 = 9 leaves 0 when divided by 3, which selects the first opening, "Scout Vask
        // recommends". Other ids would change the texts expected below.
        player.set_unique_id(3);
        scout.set_unique_id(6);
    }

    SCOUTED_PERSON_TAG report()
    {
        // This entry is gone once the function returns, so setup has to take over from it whatever
        // the texts need later.
        SCOUTED_PERSON entry(&player);
        entry.ability_rating = 4;
        entry.potential_rating = 2;
        SCOUTED_PERSON_TAG tag;
        tag.setup(&entry, &scout, nullptr);
        return tag;
    }

    DATABASE database;
    CLUB club;
    TEAM team;
    REPORTED_PLAYER player;
    REPORTING_SCOUT scout;
};

// Used as a mask for none or at least one of these notes; it does not tell which one is set.
constexpr uint32_t bad_notes = 0x2000 | 0x4000 | 0x8000 | 0x10000 | 0x20000 | 0x40000 | 0x80000 | 0x800000;

} // namespace

TEST_F(ScoutReport, WithoutAClubOnlyTheOpening)
{
    scout.team = nullptr;
    SCOUTED_PERSON_TAG tag = report();
    // Joining the three words with OR gives 0 only if each of them is 0.
    EXPECT_EQ(tag.report_flags | tag.form_flags | tag.notes, 0u);
    EXPECT_EQ(text_of(tag, "long"), "Scout Vask recommends 25 year old Oslan Vreet as .");
    EXPECT_EQ(text_of(tag, "Title"), "Scout watches Oslan Vreet");
    const std::string short_text = text_of(tag, "tag");
    // A date follows "On ", so the text is checked in two pieces on either side of it.
    EXPECT_EQ(short_text.rfind("On "), 0u);
    EXPECT_NE(short_text.find(", scout Vask did not rate  Oslan Vreet."), std::string::npos) << short_text;
    EXPECT_EQ(text_of(tag, "other"), "");

    SCOUTED_PERSON_TAG none;
    none.setup(nullptr, &scout, nullptr);
    // With both missing only the person is reported, as he is checked first. That makes two
    // reports about the person and one about the scout.
    none.setup(nullptr, nullptr, nullptr);
    SCOUTED_PERSON entry(&player);
    none.setup(&entry, nullptr, nullptr);
    EXPECT_EQ(count_captured_reports("SCOUTED_PERSON_TAG::setup - no scouted person provided."), 2);
    EXPECT_EQ(count_captured_reports("SCOUTED_PERSON_TAG::setup - no scout provided."), 1);
    EXPECT_EQ(none.player, nullptr);
}

TEST_F(ScoutReport, PositionFlags)
{
    constexpr uint32_t attacker = 0x200000, defender = 0x400000, solid = 0x100000, midfielder = 0x800000,
                       winger = 0x2000000, wingback = 0x4000000;
    const struct {
        // The first two cases differ only in the central figure: 15 makes an attacker of him and
        // 10 a winger. In the third, 16 for both defence and midfield gives defender and wingback
        // but not midfielder.
        uint8_t defender_rating, midfielder, attacking_midfielder, attacker_rating, central;
        uint32_t set, clear;
    } cases[] = {
        {10, 10, 15, 15, 15, attacker, winger},
        {10, 10, 15, 15, 10, winger, attacker},
        {16, 16, 10, 10, 10, defender | wingback, midfielder | solid},
    };
    for (const auto &c : cases) {
        player.items[2] = c.defender_rating;
        player.items[4] = c.midfielder;
        player.items[5] = c.attacking_midfielder;
        player.items[6] = c.attacker_rating;
        player.items[11] = c.central;
        const SCOUTED_PERSON_TAG tag = report();
        // All bits of set must be present and none of clear; flags outside both are left open.
        EXPECT_EQ(tag.report_flags & c.set, c.set) << int(c.attacker_rating) << " " << int(c.central);
        EXPECT_EQ(tag.report_flags & c.clear, 0u) << int(c.attacker_rating) << " " << int(c.central);
    }
}

TEST_F(ScoutReport, TraitsAndPermit)
{
    // Nothing hands this manager to the report. That he exists while the report is made is enough
    // for him to be asked about the permit.
    PERMITTING_MANAGER transfers;
    player.items[53] = 18; // leadership
    player.personal = 18;  // loyalty and the other personal attributes
    SCOUTED_PERSON_TAG tag = report();
    // The mask covers 0x2000, 0x800 and 0x400, so the expected 0x2800 also demands that 0x400 is
    // clear.
    EXPECT_EQ(tag.report_flags & 0x2C00, 0x2800u);
    EXPECT_EQ(tag.notes & 0x63, 0x63u);
    const std::string text = text_of(tag, "");
    EXPECT_EQ(text, "Scout Vask recommends 25 year old Oslan Vreet as a good signing.\n\n"
                    "A work permit would most likely be given.\n\n"
                    "Vask also adds that he is a leader and also loyal.");

    // However low his attributes, a player not set up by the new game shows no bad traits.
    for (uint8_t &item : player.items)
        item = 1;
    player.personal = 1;
    EXPECT_EQ(report().notes & bad_notes, 0u);
    // This flag is the only change between the two reports, so it alone decides whether the same
    // low attributes show up as bad notes.
    player.set_flags(0x08);
    SCOUTED_PERSON_TAG warned = report();
    EXPECT_NE(warned.notes & bad_notes, 0u);
    const std::string warning = text_of(warned, "report");
    EXPECT_NE(warning.find(".\n\nVask warns you however that he is disloyal and weak."), std::string::npos) << warning;
}

TEST_F(ScoutReport, FormFromTheSeason)
{
    const struct {
        // Six starts are enough to judge his form and five are not: the last case has the same
        // rating of 8 as the first, yet sets no flag. A rating of 7 lies within 0.35 of the
        // average 6.8 and 6 does not, since 6.8 - 0.35 = 6.45.
        int32_t starts, goals, minutes;
        uint8_t attacker, rating;
        uint32_t form;
    } cases[] = {
        {6, 1, 540, 16, 8, 0x4 | 0x10},
        {6, 2, 540, 16, 7, 0x2},
        // A missing rating counts as 6, below the average of 6.8 by more than 0.35.
        {6, 2, 540, 10, 0, 0x20},
        {5, 0, 450, 16, 8, 0},
    };
    for (const auto &c : cases) {
        // The player only points at these figures, so the report has to be made within the same
        // pass, while they exist.
        PLAYER_STATS_INFO stats;
        stats.add_value(player_stat_ids::appearances, stat_categories::overall, c.starts);
        stats.add_value(player_stat_ids::goals, stat_categories::overall, c.goals);
        stats.add_value(player_stat_ids::minutes, stat_categories::overall, c.minutes);
        // Filling every entry with one value makes the average equal to that value, whichever
        // entries are counted.
        for (int8_t &rating : stats.ratings)
            rating = int8_t(c.rating);
        player.stats = &stats;
        player.items[6] = c.attacker;
        EXPECT_EQ(report().form_flags, c.form) << c.starts << " " << c.goals << " " << int(c.rating);
    }
}

TEST_F(ScoutReport, OpeningIsKeptAndStreamed)
{
    SCOUTED_PERSON_TAG tag = report();
    // 3 + 6 is 0 mod 3; once chosen, the opening stays whatever the ids become.
    const std::string first = text_of(tag, "long");
    EXPECT_EQ(tag.sentence_variant, 0);
    // 4 + 6 = 10 leaves 1, which would select another opening if the choice were made again.
    player.set_unique_id(4);
    EXPECT_EQ(text_of(tag, "long"), first);

    // A network client's persons all have unique id -1: the sum is still an opening.
    player.set_unique_id(-1);
    scout.set_unique_id(-1);
    // The sum is -2, and in C++ -2 % 3 is -2, which is no opening at all, so the remainder has to
    // be brought back into range.
    SCOUTED_PERSON_TAG client = report();
    EXPECT_EQ(text_of(client, "long").rfind("Scout Vask rates 25 year old", 0), 0u);
    player.set_unique_id(2147483647);
    scout.set_unique_id(2147483646);
    // The true sum 4294967293 leaves 1 when divided by 3. Added in 32 bits it would wrap to -3,
    // leave 0 and give the "recommends" opening.
    SCOUTED_PERSON_TAG large = report();
    EXPECT_EQ(text_of(large, "long").rfind("Scout Vask rates", 0), 0u);

    BYTE_STREAM out;
    ASSERT_TRUE(tag.pack(out));
    EXPECT_EQ(out.bytes[0], 2);
    // The last four bytes are the age, the opening and a two-byte club reputation, which puts the
    // opening third from the end.
    const size_t size = out.bytes.size();
    EXPECT_EQ(out.bytes[size - 3], 0); // the opening chosen
    SCOUTED_PERSON_TAG back;
    BYTE_STREAM in(1, out.bytes);
    ASSERT_TRUE(back.unpack(in));
    EXPECT_EQ(back.report_flags, tag.report_flags);
    EXPECT_EQ(back.age, 25);

    // A version 1 report has no age, opening or reputation: a 20-year-old, the first opening.
    std::vector<uint8_t> old(out.bytes.begin(), out.bytes.end() - 4);
    // Without those four bytes and with version 1 in front, the same report becomes one of the
    // older format.
    old[0] = 1;
    BYTE_STREAM old_in(1, old);
    ASSERT_TRUE(back.unpack(old_in));
    // The tag held 25 from the read before, so 20 shows that the defaults are written and old
    // values are not simply left standing.
    EXPECT_EQ(back.age, 20);
    EXPECT_EQ(back.club_reputation, 5000);
    // Player and scout were never added to the persons table, so they are set by hand before a
    // text can name them.
    back.player = &player;
    back.scout = &scout;
    EXPECT_EQ(text_of(back, "long").rfind("Scout Vask recommends 20 year old", 0), 0u);

    // A version this game never wrote, or a report cut short, is refused.
    std::vector<uint8_t> newer = out.bytes;
    newer[0] = 3;
    BYTE_STREAM newer_in(1, newer);
    EXPECT_FALSE(back.unpack(newer_in));
    std::vector<uint8_t> cut(out.bytes.begin(), out.bytes.end() - 1);
    BYTE_STREAM cut_in(1, cut);
    // Only the second byte of the reputation is gone, and that is enough for the read to fail.
    EXPECT_FALSE(back.unpack(cut_in));
}
