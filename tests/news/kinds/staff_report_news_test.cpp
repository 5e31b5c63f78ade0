// The staff's reports: the coach's and the physio's report streamed through the registry,
// the coach's positions by the news stream's version, and a report without a player.
#include "../../foundation/byte_stream.h"
#include "../news_text_fixture.h"
#include "catalogue_check.h"

#include "database/persons/position_mask.h"
#include "news/kinds/staff_report_news.h"
#include "news/news_kinds.h"
#include "screen_framework/screen.h"

#include "foundation/message.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using news_text_fixture::NEWS_TEXT_WORLD;
using news_text_fixture::plain;

namespace {

// Counts what a screen would send.
class COUNTING_SCREEN : public SCREEN
{
public:
    // No window hosts the screen: its requests begin as a window's would, with key 0.
    bool begin_message(MESSAGE &message, int32_t code) const override
    {
        // The message is emptied first, so that the header starts at its beginning.
        message.reset();
        // The header is key, screen serial, screen id and code, in that order. The chain stops at
        // the first write that fails and the result is then false.
        return message.write_unsigned_long(0) && message.write_unsigned_long(get_screen_serial()) &&
               message.write_unsigned_long(get_screen_id()) && message.write_long(code);
    }
    // The message is dropped and success reported, so a caller carries on as if it had been
    // delivered; only the count shows that something was sent.
    bool send_message(MESSAGE &, uint8_t) override
    {
        ++sent;
        return true;
    }
    int32_t sent = 0;
};

// The world is built once and shared by the tests, which use its people and teams without putting
// anything back.
class StaffReportNews : public testing::Test
{
protected:
    static void SetUpTestSuite() { world = new NEWS_TEXT_WORLD; }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }

    static std::string text(const NEWS_ITEM &item, int32_t part)
    {
        RAW_STRING output;
        EXPECT_TRUE(item.build_text(nullptr, output, part));
        return plain(output);
    }

    static NEWS_TEXT_WORLD *world;
};

NEWS_TEXT_WORLD *StaffReportNews::world = nullptr;

} // namespace

TEST_F(StaffReportNews, BothReportsStreamThroughTheRegistryWithTheirTexts)
{
    COACH_REPORT_NEWS_ITEM coach;
    // The staff member comes first and the player second: Harlan reports on Venner. Exchanged,
    // they would swap places in the headline.
    coach.setup(world->persons[4], world->persons[0]);
    coach.report.current_word = 0x04;
    coach.report.positions.set_flags(position_flags::defender);
    news_text_fixture::check_catalogue_item(coach, NEWS_ITEM::category_transfers);
    EXPECT_EQ(text(coach, 0), "Harlan files report on Venner");
    EXPECT_EQ(coach.report.valid, 1);
    // Setup fills the note attachment as well as the report, so both must name the same player.
    EXPECT_EQ(coach.attachment.person, world->persons[0]);
    EXPECT_EQ(coach.attachment.note.category, COACH_REPORT_NEWS_ITEM::report_note);

    PHYSIO_REPORT_NEWS_ITEM physio;
    physio.setup(world->persons[5], world->persons[1]);
    news_text_fixture::check_catalogue_item(physio, NEWS_ITEM::category_transfers);
    EXPECT_EQ(text(physio, 0), "Physio report on Aldo Brisk");
    // The physio has only just met the player.
    EXPECT_EQ(text(physio, 1),
              "Rune Okafor indicates that he has not had enough contact with Aldo Brisk to be able to make a "
              "judgement as to his general fitness.");
    // A report is about the clubs of the staff member and the player.
    EXPECT_TRUE(physio.concerns_team(world->teams[1]));
    // Both the physio and his player belong to teams[1], so the other club has no part in this
    // report.
    EXPECT_FALSE(physio.concerns_team(world->teams[0]));
    EXPECT_TRUE(coach.concerns_team(world->teams[0]));
    EXPECT_FALSE(coach.concerns_team(world->teams[2]));
}

TEST_F(StaffReportNews, TheCoachsPositionsAreReadFromVersion26On)
{
    COACH_REPORT_NEWS_ITEM item;
    item.setup(world->persons[4], world->persons[0]);
    item.report.positions.set_flags(position_flags::defender);
    BYTE_STREAM full;
    ASSERT_TRUE(item.write(full));
    // A version-25 file has no positions: the two bytes before the note part go.
    BYTE_STREAM note;
    // The note is written on its own only to learn its length, which locates the positions in the
    // full stream.
    ASSERT_TRUE(item.attachment.write(note));
    std::vector<uint8_t> older = full.bytes;
    // This holds only while the note is written last and the positions directly before it. With 40
    // bytes in full and a note of 10, bytes 28 and 29 are cut out.
    older.erase(older.end() - static_cast<std::ptrdiff_t>(note.bytes.size()) - 2,
                older.end() - static_cast<std::ptrdiff_t>(note.bytes.size()));

    const struct
    {
        uint16_t version;
        // The bytes are held by reference, so both vectors must outlive the table.
        const std::vector<uint8_t> &bytes;
        // Version 25 is the last without positions and has to end up with the default, while 26
        // and 27 read the defender flag that was written.
        uint16_t positions;
    } cases[] = {{25, older, COACH::empty_positions},
                 {26, full.bytes, position_flags::defender},
                 {27, full.bytes, position_flags::defender}};
    // The version is a global that reading depends on, so it is saved here and put back after the
    // loop. The checks in the loop are EXPECTs because an ASSERT would leave the test before that.
    const uint16_t saved = news_stream_version;
    for (const auto &c : cases) {
        news_stream_version = c.version;
        COACH_REPORT_NEWS_ITEM copy;
        BYTE_STREAM in(1, c.bytes);
        EXPECT_TRUE(copy.read(in)) << c.version;
        // Reading the right values is not enough: two bytes left over or missing would shift
        // whatever follows the item in a longer stream.
        EXPECT_TRUE(in.at_end()) << c.version;
        EXPECT_EQ(copy.report.positions.get_flags(), c.positions) << c.version;
        EXPECT_EQ(copy.report.player, world->persons[0]) << c.version;
        EXPECT_EQ(copy.attachment.person, world->persons[0]) << c.version;
    }
    news_stream_version = saved;
}

TEST_F(StaffReportNews, AReportWithoutAPlayerAttachesNoNoteAndAddingSendsNothing)
{
    PHYSIO_REPORT_NEWS_ITEM item;
    item.setup(world->persons[5], nullptr);
    EXPECT_EQ(item.attachment.person, nullptr);
    EXPECT_EQ(item.attachment.status, NOTE_ATTACHMENT::plain_status);
    EXPECT_EQ(item.report.valid, 0);
    COUNTING_SCREEN screen;
    // With no person attached there is nothing to note, so neither the screen nor the attachment
    // may count a message.
    item.attachment.add_to_notes(&item, &screen);
    EXPECT_EQ(screen.sent, 0);
    EXPECT_EQ(item.attachment.sent, 0);
    // The headline is still built without a player; the name is simply empty, which leaves the
    // space at the end.
    EXPECT_EQ(text(item, 0), "Physio report on ");

    COACH_REPORT_NEWS_ITEM coach;
    coach.setup(world->persons[4], nullptr);
    EXPECT_EQ(coach.attachment.person, nullptr);
    // Setup without a player gives no position flags, which is checked apart from the default that
    // a new item starts with.
    EXPECT_EQ(coach.report.positions.get_flags(), 0);
    // A new report is empty, with the default positions.
    EXPECT_EQ(COACH_REPORT_NEWS_ITEM().report.positions.get_flags(), COACH::empty_positions);
}
