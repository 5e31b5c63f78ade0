/*
 * Runs a notes manager against a small database built anew for each test, with one person from its
 * table and one human manager. Notes go in through file_note and are looked up again by manager,
 * person and id, so the tests see what was stored and not what was passed in. Due reminders go to
 * a news process that records them, which lets a test check recipient, text and status after each
 * call of send_reminders. A reminder has to be armed at filing before any later day can send it.
 */
#include "../database/world_fixture.h"

#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "managers/notes_manager.h"
#include "news/kinds/notes_news.h"
#include "news/news.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps the reminders it was handed, with their recipient.
class REMINDER_NEWS : public NEWS
{
public:
    // Copies the text and status out of the item, so the record stays usable after the sender
    // drops it. An item of another kind is refused with false and leaves no trace in sent.
    bool send_news_to_human(NEWS_ITEM &item, HUMAN_NON_PLAYER *human, uint8_t importance) override
    {
        const auto *reminder = dynamic_cast<const NOTES_NEWS_ITEM *>(&item);
        if (!reminder)
            return false;
        sent.push_back({human, reminder->person, reminder->note.text.get_text(), reminder->status()});
        return true;
    }

    struct SENT
    {
        HUMAN_NON_PLAYER *human;
        PERSON *person;
        std::string text;
        uint8_t status;
    };
    std::vector<SENT> sent;
};

class NotesManager : public testing::Test
{
protected:
    void SetUp() override
    {
        world_fixture::fill_world(database, false);
        world_fixture::add_persons(database);
        person = world_fixture::record_at<PERSON>(database, table_ids::persons, 0);
        // This manager is never put into the database, so the fixture owns him, while person
        // belongs to the persons table.
        human.reset(dynamic_cast<HUMAN_NON_PLAYER *>(create_person(person_kinds::human_non_player)));
        QV_DATE today;
        // The day is fixed because arming compares with it: it lies after day 10 and before day
        // 200 of 2004, which the reminder cases below rely on.
        today.set_date_and_time(900, 10, 3, 2004, 0);
        database.set_current_date(today);
    }

    // With the default id the note counts as new and gets the next free id; with a filed id it
    // addresses that note.
    static void write_note(NOTE &note, const char *text, int32_t id = NOTE::unfiled)
    {
        note.id = id;
        note.text = text;
    }

    DATABASE database;
    NOTES_MANAGER notes;
    PERSON *person = nullptr;
    std::unique_ptr<HUMAN_NON_PLAYER> human;
};

} // namespace

// Filing the same unfiled note twice gives two notes, ids 0 and 1: equal text is not treated as a
// duplicate.
TEST_F(NotesManager, FilesANewNoteUnderItsPersonWithTheNextId)
{
    NOTE first;
    write_note(first, "Hurt his ankle.");
    notes.file_note(human.get(), person, first);
    notes.file_note(human.get(), person, first);
    EXPECT_EQ(notes.get_note_count(), 2);
    ASSERT_NE(notes.find_note(human.get(), person, 0), nullptr);
    EXPECT_STREQ(notes.find_note(human.get(), person, 1)->text.get_text(), "Hurt his ankle.");

    // A filed note is changed in place; without text it goes.
    NOTE changed;
    write_note(changed, "Back in training.", 1);
    notes.file_note(human.get(), person, changed);
    EXPECT_EQ(notes.get_note_count(), 2);
    EXPECT_STREQ(notes.find_note(human.get(), person, 1)->text.get_text(), "Back in training.");
    NOTE emptied;
    write_note(emptied, "", 0);
    notes.file_note(human.get(), person, emptied);
    EXPECT_EQ(notes.find_note(human.get(), person, 0), nullptr);
    EXPECT_EQ(notes.get_note_count(), 1);
    // Nothing is filed without a manager or a person.
    notes.file_note(nullptr, person, first);
    notes.file_note(human.get(), nullptr, first);
    EXPECT_EQ(notes.get_note_count(), 1);
}

TEST_F(NotesManager, ArmsAReminderOnlyWithATriggerAndADayNotPassed)
{
    const struct
    {
        uint32_t trigger;
        QV_SHORT_DATE when;
        uint8_t reminder;
    } cases[] = {
        {NOTE::no_trigger, QV_SHORT_DATE(200, 2004), 0},
        {0x61656F63u, QV_SHORT_DATE(200, 2004), 1},
        {0x61656F63u, QV_SHORT_DATE(int16_t(database.get_current_date().get_day_of_year()), 2004), 1},
        {0x61656F63u, QV_SHORT_DATE(10, 2004), 0},
    };
    // Ids count from 0 and each case files one new note, so the id runs in step with the cases.
    int32_t id = 0;
    for (const auto &c : cases) {
        NOTE note;
        write_note(note, "Contract review.");
        note.trigger = c.trigger;
        note.reminder_date = c.when;
        // Starts from the opposite of the expected flag, so a manager that merely kept the
        // caller's value would fail each case.
        note.reminder = 1 - c.reminder;
        notes.file_note(human.get(), person, note);
        const NOTE *filed = notes.find_note(human.get(), person, id++);
        ASSERT_NE(filed, nullptr);
        EXPECT_EQ(filed->reminder, c.reminder) << c.when.get_day_of_year();
    }
}

TEST_F(NotesManager, DropsARequestItCannotPlace)
{
    // No game to name the sending manager, a short request, another code: nothing filed.
    for (int32_t code : {1, 2}) {
        QVOS_MSG message;
        message.write_unsigned_long(1);
        message.write_unsigned_long(1);
        message.write_unsigned_long(44);
        message.write_long(code);
        message.write_long(0);
        notes.receive_message(message, process_ids::screen_client_manager, -1);
    }
    // Counted after both messages, so a note filed by either would show.
    EXPECT_EQ(notes.get_note_count(), 0);
}

TEST_F(NotesManager, SendsDueRemindersAndMovesRepeatingOnesOn)
{
    const uint32_t contract_review = 0x61656F63u;
    // Months count from 0 here: 31, 0 is 31 January and 30, 3 is 30 April.
    const QV_SHORT_DATE due(31, 0, 2005, 0);
    const struct
    {
        const char *text;
        uint32_t repetition;
        // Also tells whether the reminder stays armed after sending. A rate the manager does not
        // know behaves like once: sent, disarmed, date unchanged.
        bool repeats;
        QV_SHORT_DATE moved_to;
    } cases[] = {
        {"once", NOTE::once, false, due},
        {"weekly", 0x7765656Bu, true, due.add_days(7)},
        // 31 January a month on is the last day of February.
        {"monthly", 0x6D6E7468u, true, QV_SHORT_DATE(28, 1, 2005, 0)},
        {"quarterly", 0x336D7468u, true, QV_SHORT_DATE(30, 3, 2005, 0)},
        {"yearly", 0x79656172u, true, QV_SHORT_DATE(31, 0, 2006, 0)},
        {"unknown rate", 0x78787878u, false, due},
    };
    for (const auto &c : cases) {
        NOTES_MANAGER manager;
        REMINDER_NEWS news;
        NOTE note;
        write_note(note, c.text);
        note.trigger = contract_review;
        note.repetition = c.repetition;
        note.reminder_date = due;
        manager.file_note(human.get(), person, note);
        // The pointer is read again after sending, so the manager must update the filed note in
        // place.
        const NOTE *filed = manager.find_note(human.get(), person, 0);
        ASSERT_NE(filed, nullptr);
        ASSERT_EQ(filed->reminder, 1);
        manager.send_reminders(news, due.subtract_days(1));
        EXPECT_TRUE(news.sent.empty()) << c.text;
        // A day missed still reminds.
        manager.send_reminders(news, due.add_days(2));
        ASSERT_EQ(news.sent.size(), 1u) << c.text;
        EXPECT_EQ(news.sent[0].human, human.get());
        EXPECT_EQ(news.sent[0].person, person);
        EXPECT_EQ(news.sent[0].text, c.text);
        EXPECT_EQ(news.sent[0].status, NEWS_ITEM::response_optional);
        EXPECT_EQ(filed->reminder, c.repeats ? 1 : 0) << c.text;
        // The next day is reckoned from the due day, not from the day of sending: the weekly note
        // sent on 2 February moves to 7 February, not to the 9th.
        EXPECT_EQ(filed->reminder_date.get_day_of_year(), c.moved_to.get_day_of_year()) << c.text;
        EXPECT_EQ(filed->reminder_date.get_year(), c.moved_to.get_year()) << c.text;
        // Nothing more is due that day.
        manager.send_reminders(news, due.add_days(2));
        EXPECT_EQ(news.sent.size(), 1u) << c.text;
    }
}
