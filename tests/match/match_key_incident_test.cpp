/*
 * Pins down the byte layout of a key incident and the rules around it: reading back, highlight
 * modes, copying, resetting and the limit on entries. Incidents are written to an in-memory
 * stream, the bytes are compared with a hand-built list, and another record is read from them. The
 * layout carries no field names, so one wrong width would shift everything after it.
 */
#include "match/match_key_incident.h"

#include "../foundation/byte_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Writes to a fresh stream and hands back its bytes. A failed write marks the calling test as
// failed but does not stop it, so the bytes may then be incomplete.
std::vector<uint8_t> written(const MATCH_KEY_INCIDENT &incident)
{
    BYTE_STREAM stream;
    EXPECT_TRUE(incident.write(stream));
    return stream.bytes;
}

} // namespace

TEST(MatchKeyIncident, TheEmptyIncidentTravelsWithItsMinusOnes)
{
    const MATCH_KEY_INCIDENT empty;
    // A text length of four bytes, four values of four bytes each, then fields of 1, 4, 2, 1, 1
    // and 1 bytes: 30 in all.
    const std::vector<uint8_t> expected = {
        0x00, 0x00, 0x00, 0x00,             // text: no characters
        0xFF, 0xFF, 0xFF, 0xFF,             // start tick
        0xFF, 0xFF, 0xFF, 0xFF,             // end tick, before the first event
        0xFF, 0xFF, 0xFF, 0xFF,             // first event
        0xFF, 0xFF, 0xFF, 0xFF,             // short end tick
        0x00,                               // importance
        0xFF, 0xFF, 0xFF, 0xFF,             // key event
        0xFF, 0xFF,                         // event type
        0x00, 0x00,                         // event only, minute
        0x00,                               // no entries
    };
    const std::vector<uint8_t> bytes = written(empty);
    EXPECT_EQ(bytes, expected);

    BYTE_STREAM stream(1, bytes);
    // Each field starts with a value the empty record does not have, so one that read leaves alone
    // shows up as a 5, a 1 or the old text.
    MATCH_KEY_INCIDENT back(RAW_STRING("x"), 5, 5, 5, 5, 5, 5, 5, 1, 5);
    ASSERT_TRUE(back.read(stream));
    EXPECT_EQ(back.text.get_length(), 0);
    EXPECT_EQ(back.start_tick, -1);
    EXPECT_EQ(back.first_event, -1);
    EXPECT_EQ(back.end_tick, -1);
    EXPECT_EQ(back.short_end_tick, -1);
    EXPECT_EQ(back.importance, 0);
    EXPECT_EQ(back.key_event, -1);
    EXPECT_EQ(back.event_type, -1);
    EXPECT_EQ(back.event_only, 0);
    EXPECT_EQ(back.minute, 0);
    EXPECT_EQ(back.events.get_count(), 0);
    EXPECT_TRUE(stream.at_end());
}

TEST(MatchKeyIncident, AFullIncidentWithEntriesWritesAndReadsBackByteForByte)
{
    // The constructor takes the first event before the end tick, while the stream holds the end
    // tick first. Distinct values with two different bytes reveal swapped fields and swapped byte
    // order alike: 0x0304 has to appear as 04 03, and after 0x0506.
    MATCH_KEY_INCIDENT full(RAW_STRING("G"), 0x0102, 0x0304, 0x0506, 0x0708, 7, 0x090A, 8142, 1, 88);
    full.events.add(new MATCH_INCIDENT_EVENTS(RAW_STRING("A"), 8142));
    full.events.add(new MATCH_INCIDENT_EVENTS(RAW_STRING(""), 8047));
    const std::vector<uint8_t> expected = {
        0x01, 0x00, 0x00, 0x00, 'G', 0x00, 0x00, 0x00, // text "G", its characters and zero as 16-bit values
        0x02, 0x01, 0x00, 0x00,                         // start tick
        0x06, 0x05, 0x00, 0x00,                         // end tick
        0x04, 0x03, 0x00, 0x00,                         // first event
        0x08, 0x07, 0x00, 0x00,                         // short end tick
        0x07,                                           // importance
        0x0A, 0x09, 0x00, 0x00,                         // key event
        0xCE, 0x1F,                                     // event type 8142
        0x01, 88,                                       // event only, minute
        0x02,                                           // two entries
        0x01, 0x00, 0x00, 0x00, 'A', 0x00, 0x00, 0x00, 0xCE, 0x1F, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x6F, 0x1F, 0x00, 0x00,
    };
    const std::vector<uint8_t> bytes = written(full);
    EXPECT_EQ(bytes, expected);

    BYTE_STREAM stream(1, bytes);
    MATCH_KEY_INCIDENT back;
    ASSERT_TRUE(back.read(stream));
    ASSERT_EQ(back.events.get_count(), 2);
    EXPECT_STREQ(back.events.get(0)->text.get_text(), "A");
    EXPECT_EQ(back.events.get(1)->event_type, 8047);
    EXPECT_EQ(written(back), bytes);

    // Reading stops at the first value the stream no longer holds, keeping what it read.
    for (size_t cut : {size_t(3), size_t(20), bytes.size() - 1}) {
        // The whole record is 54 bytes. A cut at 3 falls inside the text length, one at 20 just
        // before the short end tick, and one at 53 inside the second entry, which is why at most
        // one entry may have been kept.
        BYTE_STREAM short_stream(1, std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
        MATCH_KEY_INCIDENT partial;
        EXPECT_FALSE(partial.read(short_stream)) << cut;
        EXPECT_LE(partial.events.get_count(), 1) << cut;
    }
    // A failing write answers false.
    BYTE_STREAM full_stream;
    // Less than the 54 bytes of the record, so the write cannot be completed.
    full_stream.write_limit = 30;
    EXPECT_FALSE(full.write(full_stream));
}

TEST(MatchKeyIncident, AHighlightModeShowsTheIncidentsOfItsImportance)
{
    // Mode 2 shows importance 6 and up, mode 4 only 7 and mode 3 nothing, while 0, 1 and 9 show
    // all three.
    const struct
    {
        uint8_t mode;
        bool shown[3]; // importance 5, 6, 7
    } cases[] = {
        {0, {true, true, true}},    {1, {true, true, true}},   {2, {false, true, true}},
        {3, {false, false, false}}, {4, {false, false, true}}, {9, {true, true, true}},
    };
    for (const auto &c : cases)
        for (int8_t importance = 5; importance <= 7; ++importance) {
            MATCH_KEY_INCIDENT incident(RAW_STRING(), 0, 0, 0, 0, importance, 0, 8000, 0, 1);
            EXPECT_EQ(incident.is_shown_in_mode(c.mode), c.shown[importance - 5])
                << int(c.mode) << " " << int(importance);
        }
    // The comparison is signed: a negative importance is never key.
    MATCH_KEY_INCIDENT odd(RAW_STRING(), 0, 0, 0, 0, -1, 0, 8000, 0, 1);
    // Taken as unsigned, -1 would be 255 and would pass as 6 or more.
    EXPECT_FALSE(odd.is_shown_in_mode(2));
}

TEST(MatchKeyIncident, CopyingDetailsKeepsTheTargetsEntriesAndResetEmptiesAll)
{
    MATCH_KEY_INCIDENT source(RAW_STRING("Goal!"), 100, 3, -1, 140, 7, 4, 8142, 1, 12);
    source.events.add(new MATCH_INCIDENT_EVENTS(RAW_STRING("from source"), 8142));
    MATCH_KEY_INCIDENT target(RAW_STRING("old"), 1, 1, 1, 1, 1, 1, 8000, 0, 1);
    target.events.add(new MATCH_INCIDENT_EVENTS(RAW_STRING("kept"), 8047));

    // Copies the ten plain values, text included, but not the entries: the target keeps its own
    // one and gains none from the source.
    target.copy_details(source);
    EXPECT_STREQ(target.text.get_text(), "Goal!");
    EXPECT_EQ(target.start_tick, 100);
    EXPECT_EQ(target.first_event, 3);
    EXPECT_EQ(target.end_tick, -1);
    EXPECT_EQ(target.short_end_tick, 140);
    EXPECT_EQ(target.importance, 7);
    EXPECT_EQ(target.key_event, 4);
    EXPECT_EQ(target.event_type, 8142);
    EXPECT_EQ(target.event_only, 1);
    EXPECT_EQ(target.minute, 12);
    ASSERT_EQ(target.events.get_count(), 1);
    EXPECT_STREQ(target.events.get(0)->text.get_text(), "kept");
    // The text is a copy of its own.
    source.text = "changed";
    EXPECT_STREQ(target.text.get_text(), "Goal!");

    // A reset record writes exactly as the empty one.
    target.reset();
    EXPECT_EQ(target.events.get_count(), 0);
    EXPECT_EQ(written(target), written(MATCH_KEY_INCIDENT()));
}

TEST(MatchKeyIncident, ARecordHoldsAtMost127EntriesSoItsSignedCountNeverWraps)
{
    MATCH_KEY_INCIDENT incident(RAW_STRING(), 0, 0, 0, 0, 6, 0, 8000, 0, 1);
    for (int32_t i = 0; i < MATCH_KEY_INCIDENT::entry_limit; ++i)
        ASSERT_GE(incident.events.add(new MATCH_INCIDENT_EVENTS(RAW_STRING("e"), 8000 + i)), 0) << i;
    auto *extra = new MATCH_INCIDENT_EVENTS(RAW_STRING("e"), 8200);
    // A full list refuses with a negative answer and does not take the entry over, so the caller
    // still owns it and has to delete it.
    EXPECT_LT(incident.events.add(extra), 0);
    delete extra;

    const std::vector<uint8_t> bytes = written(incident);
    BYTE_STREAM stream(1, bytes);
    MATCH_KEY_INCIDENT back;
    ASSERT_TRUE(back.read(stream));
    EXPECT_EQ(back.events.get_count(), 127);
    EXPECT_EQ(back.events.get(126)->event_type, 8126);
    EXPECT_TRUE(stream.at_end());

    // A count byte above 127 reads as negative: a damaged record, with no entries read.
    std::vector<uint8_t> wrapped = written(MATCH_KEY_INCIDENT());
    // The count is the last byte of an empty record, and 0x80 is -128 as a signed byte.
    wrapped.back() = 0x80;
    BYTE_STREAM wrapped_stream(1, wrapped);
    MATCH_KEY_INCIDENT none;
    EXPECT_FALSE(none.read(wrapped_stream));
    EXPECT_EQ(none.events.get_count(), 0);
}
