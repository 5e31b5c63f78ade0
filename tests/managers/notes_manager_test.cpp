#include "../database/world_fixture.h"

#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "managers/notes_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class NotesManager : public testing::Test
{
protected:
    void SetUp() override
    {
        world_fixture::fill_world(database, false);
        world_fixture::add_persons(database);
        person = world_fixture::record_at<PERSON>(database, table_ids::persons, 0);
        human.reset(dynamic_cast<HUMAN_NON_PLAYER *>(create_person(person_kinds::human_non_player)));
        QV_DATE today;
        today.set_date_and_time(900, 10, 3, 2004, 0);
        database.set_current_date(today);
    }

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
    int32_t id = 0;
    for (const auto &c : cases) {
        NOTE note;
        write_note(note, "Contract review.");
        note.trigger = c.trigger;
        note.reminder_date = c.when;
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
    EXPECT_EQ(notes.get_note_count(), 0);
}
