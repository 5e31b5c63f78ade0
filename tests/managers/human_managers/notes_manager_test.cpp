// The human managers' notes: numbering, replacing and removing, reminders as the days go
// by, the saved file, and the screen message that sets a note.
#include "../../database/world_fixture.h"
#include "../../foundation/file_fixture.h"
#include "../enrolled_human.h"

#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "managers/human_managers/notes_manager.h"
#include "managers/human_non_players.h"
#include "news/kinds/notes_news.h"
#include "news/news.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives a NOTES_MANAGER over a small filled database in which one enrolled human files notes on
// two person records. The fixture's set hands notes in and texts reads them back in list order, so
// a test can state a run of calls and the list it must leave. Reminders depend on set_today moving
// the database's current date and on tick being called after it; those that fire reach a
// REMINDER_NEWS, which is handed to nobody and so has to be constructed before the tick. Saving
// goes through a temporary folder, and the screen message is built by hand and passed straight to
// receive_message.
constexpr uint32_t code(const char (&text)[5])
{
    // The first character lands in the top byte: "sdte" gives 0x73647465. Going through uint8_t
    // first keeps a character above 127 from spreading its sign into the higher bytes.
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 |
           uint32_t(uint8_t(text[2])) << 8 | uint32_t(uint8_t(text[3]));
}

// Keeps the reminders it was handed, with their recipient.
class REMINDER_NEWS : public NEWS
{
public:
    // Returns false for an item of another kind and leaves it unrecorded; a note reminder is
    // recorded and reported as sent.
    bool send_news_to_human(NEWS_ITEM &item, HUMAN_NON_PLAYER *human, uint8_t importance) override
    {
        const auto *reminder = dynamic_cast<const NOTES_NEWS_ITEM *>(&item);
        if (!reminder)
            return false;
        sent.push_back({human, reminder->person, reminder->note.text.get_text()});
        return true;
    }

    struct SENT
    {
        HUMAN_NON_PLAYER *human;
        PERSON *person;
        std::string text;
    };
    std::vector<SENT> sent;
};

class NotesManager : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        // Reports captured by an earlier test would add to the exact count of one checked for the
        // file that cannot be opened.
        clear_captured_reports();
        world_fixture::fill_world(database, false);
        world_fixture::add_persons(database);
        player = world_fixture::record_at<PERSON>(database, table_ids::persons, 0);
        staff = world_fixture::record_at<PERSON>(database, table_ids::persons, 1);
        human = enrol_new_human(registry);
        // Months count from 0, so this is 10 March 2004.
        set_today(QV_SHORT_DATE(10, 2, 2004, 0));
    }

    void set_today(const QV_SHORT_DATE &date)
    {
        QV_DATE now;
        now.set_date_and_time(0, date.get_day_of_month(), date.get_month(), date.get_year(), 0);
        database.set_current_date(now);
    }

    // The caller receives a heap note. With the default id the manager picks the number; another
    // id files the note under that id.
    static NOTE *make_note(const char *text, int32_t id = NOTE::unfiled)
    {
        auto *note = new NOTE;
        note->id = id;
        note->text = text;
        return note;
    }

    // A null about means the player, so this helper cannot try a null person. The note dies on
    // return while texts still finds it later, so set_note has to keep a copy of its own.
    bool set(const char *text, int32_t id = NOTE::unfiled, PERSON *about = nullptr)
    {
        std::unique_ptr<NOTE> note(make_note(text, id));
        return notes.set_note(human, about ? about : player, *note);
    }

    // The texts of the manager's notes on the person, first to last.
    std::vector<std::string> texts(PERSON *about) const
    {
        // Someone with no entry yields an empty vector, the same as an entry without notes; where
        // the difference matters, tests look at get_human_notes directly.
        std::vector<std::string> out;
        PERSON_NOTES *found = nullptr;
        if (notes.get_person_notes(human, about, found))
            for (int32_t i = 0; i < found->get_count(); ++i)
                out.push_back(found->get(i)->text.get_text());
        return out;
    }

    // Members are destroyed last to first: the manager, whose entries point at humans and persons,
    // goes before the registry and the database.
    DATABASE database;
    HUMAN_NON_PLAYERS registry;
    NOTES_MANAGER notes;
    PERSON *player = nullptr;
    PERSON *staff = nullptr;
    HUMAN_NON_PLAYER *human = nullptr;
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(NotesManager, NumbersNewNotesReplacesByIdAndRemovesEmptiedEntries)
{
    EXPECT_TRUE(set("Hurt his ankle."));
    EXPECT_TRUE(set("Wants a new contract."));
    EXPECT_EQ(notes.get_last_note_id(), 2);
    EXPECT_EQ(texts(player), (Texts{"Hurt his ankle.", "Wants a new contract."}));

    // The same id replaces the note and moves it to the end.
    EXPECT_TRUE(set("Back in training.", 1));
    EXPECT_EQ(texts(player), (Texts{"Wants a new contract.", "Back in training."}));
    EXPECT_EQ(notes.get_last_note_id(), 2);

    // An empty text with id -1 removes nothing and gives out no number.
    set("", NOTE::unfiled);
    EXPECT_EQ(texts(player).size(), 2u);
    EXPECT_EQ(notes.get_last_note_id(), 2);

    // Emptying the person's notes takes his entry and then the manager's with it.
    EXPECT_TRUE(set("", 1));
    EXPECT_TRUE(set("", 2));
    // Notes 1 and 2 were the only ones, so with the second gone the human has no entry at all, and
    // the getter gives null, not an empty list.
    EXPECT_EQ(notes.get_human_notes(human), nullptr);
    EXPECT_FALSE(set("", 2));
    EXPECT_FALSE(notes.set_note(nullptr, player, *std::unique_ptr<NOTE>(make_note("x"))));
}

// A note filed under an id the client chose raises the last id given out: a note filed
// later gets a number of its own and takes no earlier note's place. Past the last number
// there is none left to give: a new note is refused and nothing changes.
TEST_F(NotesManager, AClientChosenIdRaisesTheLastIdSoNoLaterNoteReplacesIt)
{
    // No note exists yet, so id 2 is filed as given and lifts the counter to 2; the two unnumbered
    // notes after it get 3 and 4.
    EXPECT_TRUE(set("Chosen by the client.", 2));
    EXPECT_EQ(notes.get_last_note_id(), 2);
    EXPECT_TRUE(set("Numbered here."));
    EXPECT_TRUE(set("And again."));
    EXPECT_EQ(notes.get_last_note_id(), 4);
    EXPECT_EQ(texts(player), (Texts{"Chosen by the client.", "Numbered here.", "And again."}));
    // A lower chosen id leaves the count where it is.
    EXPECT_TRUE(set("Low.", 1, staff));
    EXPECT_EQ(notes.get_last_note_id(), 4);

    EXPECT_TRUE(set("The last id.", INT32_MAX, staff));
    EXPECT_EQ(notes.get_last_note_id(), INT32_MAX);
    // One more would be INT32_MAX + 1, which an int32_t cannot hold.
    EXPECT_FALSE(set("No number left."));
    EXPECT_EQ(texts(player).size(), 3u);
    EXPECT_EQ(notes.get_last_note_id(), INT32_MAX);
}

TEST_F(NotesManager, DeletesAPersonsNotesAndClearsAManagersButKeepsHisEntry)
{
    set("One.");
    set("Two.");
    set("About the coach.", NOTE::unfiled, staff);
    EXPECT_TRUE(notes.delete_person_notes(human, player));
    EXPECT_TRUE(texts(player).empty());
    EXPECT_EQ(texts(staff), (Texts{"About the coach."}));
    EXPECT_FALSE(notes.delete_person_notes(human, player));

    notes.clear_human_notes(human);
    ASSERT_NE(notes.get_human_notes(human), nullptr);
    EXPECT_EQ(notes.get_human_notes(human)->get_count(), 0);

    // Changed notes are set the last first; deleted ones go by id.
    NOTE_LIST changed;
    changed.add(make_note("First."));
    changed.add(make_note("Second."));
    NOTE_LIST deleted;
    // Both notes carry the unfiled id. "Second." is set and numbered first, so "First." ends up
    // with the highest id, and the deletion by last id below takes "First." away.
    EXPECT_TRUE(notes.update_notes(human, player, changed, deleted));
    EXPECT_EQ(texts(player), (Texts{"Second.", "First."}));
    deleted.add(make_note("", notes.get_last_note_id()));
    EXPECT_TRUE(notes.update_notes(human, player, NOTE_LIST(), deleted));
    EXPECT_EQ(texts(player), (Texts{"Second."}));
}

TEST_F(NotesManager, RemindersFireOnTheirDayAndRepeatAtTheirRate)
{
    REMINDER_NEWS news;
    const QV_SHORT_DATE now(10, 2, 2004, 0);
    const struct
    {
        const char *text;
        uint32_t kind;
        uint32_t repeat;
        QV_SHORT_DATE due;
        uint8_t active;
        // The day it first fires (none when it never does) and the next date it is set to.
        QV_SHORT_DATE fires;
        // A one-time reminder keeps its date. A repeating one moves on by its step: 15 December
        // 2004 goes to 15 January 2005, crossing the year, and 31 January 2005 goes to 28
        // February, the day being cut to the length of the shorter month.
        QV_SHORT_DATE next;
    } cases[] = {
        {"no reminder", NOTE::no_reminder, NOTE::once, now, 0, QV_SHORT_DATE(), QV_SHORT_DATE()},
        {"yesterday", code("sdte"), NOTE::once, now.subtract_days(1), 0, QV_SHORT_DATE(), QV_SHORT_DATE()},
        {"today", code("sdte"), NOTE::once, now, 1, now, now},
        {"monthly in December", code("sdte"), code("mnth"), QV_SHORT_DATE(15, 11, 2004, 0), 1,
         QV_SHORT_DATE(15, 11, 2004, 0), QV_SHORT_DATE(15, 0, 2005, 0)},
        {"three-monthly in October", code("sdte"), code("3mth"), QV_SHORT_DATE(31, 9, 2004, 0), 1,
         QV_SHORT_DATE(31, 9, 2004, 0), QV_SHORT_DATE(31, 0, 2005, 0)},
        {"monthly on the 31st", code("sdte"), code("mnth"), QV_SHORT_DATE(31, 0, 2005, 0), 1,
         QV_SHORT_DATE(31, 0, 2005, 0), QV_SHORT_DATE(28, 1, 2005, 0)},
        {"yearly", code("sdte"), code("year"), QV_SHORT_DATE(1, 2, 2005, 0), 1, QV_SHORT_DATE(1, 2, 2005, 0),
         QV_SHORT_DATE(1, 2, 2006, 0)},
        {"weekly", code("sdte"), code("week"), now.add_days(3), 1, now.add_days(3), now.add_days(10)},
    };
    for (const auto &c : cases) {
        // A fresh manager per row keeps an earlier row's repeating note from firing into this one.
        NOTES_MANAGER manager;
        news.sent.clear();
        // The row before may have left the date up to 800 days on. It has to go back before the
        // note is filed, because whether a reminder starts active is judged against today: the one
        // due yesterday starts inactive.
        set_today(now);
        manager.reset_check_date();
        std::unique_ptr<NOTE> note(make_note(c.text));
        note->reminder_kind = c.kind;
        note->repeat = c.repeat;
        note->reminder_date = c.due;
        ASSERT_TRUE(manager.set_note(human, player, *note));
        PERSON_NOTES *entry = nullptr;
        ASSERT_TRUE(manager.get_person_notes(human, player, entry));
        // Refers to the manager's own copy, so the changes made by later ticks show through it.
        const NOTE &kept = *entry->get(0);
        EXPECT_EQ(kept.reminder_active, c.active) << c.text;
        if (!c.active) {
            set_today(now.add_days(800));
            manager.tick();
            EXPECT_TRUE(news.sent.empty()) << c.text;
            continue;
        }
        // Nothing the day before; on the day it fires once, whatever the ticks.
        if (c.fires.is_after(now)) {
            set_today(c.fires.subtract_days(1));
            manager.tick();
            EXPECT_TRUE(news.sent.empty()) << c.text;
        }
        set_today(c.fires);
        manager.tick();
        manager.tick();
        ASSERT_EQ(news.sent.size(), 1u) << c.text;
        EXPECT_EQ(news.sent[0].human, human);
        EXPECT_EQ(news.sent[0].person, player);
        EXPECT_EQ(news.sent[0].text, c.text);
        EXPECT_EQ(kept.reminder_active, c.repeat == NOTE::once ? 0 : 1) << c.text;
        EXPECT_EQ(kept.reminder_date.get_value(), c.next.get_value()) << c.text;
    }
}

TEST_F(NotesManager, ADueDayMissedFiresAtTheNextCheck)
{
    REMINDER_NEWS news;
    notes.reset_check_date();
    std::unique_ptr<NOTE> note(make_note("Ask about his knee."));
    note->reminder_kind = code("sdte");
    note->reminder_date = QV_SHORT_DATE(20, 2, 2004, 0);
    notes.set_note(human, player, *note);
    // No tick runs between 10 and 25 March, so the due day, the 20th, passes unchecked. The
    // manager has to fire for a date already behind it, not just for an exact match with today.
    set_today(QV_SHORT_DATE(25, 2, 2004, 0));
    notes.tick();
    EXPECT_EQ(news.sent.size(), 1u);
}

TEST_F(NotesManager, SaveAndLoadKeepTheNotesAndTheCounterInReversedLists)
{
    set("One.");
    set("Two.");
    set("About the coach.", NOTE::unfiled, staff);
    HUMAN_NON_PLAYER *other = enrol_new_human(registry);
    notes.set_note(other, player, *std::unique_ptr<NOTE>(make_note("His own.")));
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(notes.save(folder));

    NOTES_MANAGER loaded;
    ASSERT_TRUE(loaded.load(folder));
    // Four notes were numbered across both humans, since the counter belongs to the manager and
    // not to a human.
    EXPECT_EQ(loaded.get_last_note_id(), 4);
    const HUMAN_NOTES_LIST &list = loaded.get_notes();
    ASSERT_EQ(list.get_count(), 2);
    // The order turns round at each level: humans, persons and notes. The human added second comes
    // first here, the coach comes before the player, and "Two." before "One.".
    EXPECT_EQ(list.get(0)->human, other);
    EXPECT_EQ(list.get(1)->human, human);
    const HUMAN_NOTES &mine = *list.get(1);
    ASSERT_EQ(mine.get_count(), 2);
    EXPECT_EQ(mine.get(0)->person, staff);
    EXPECT_EQ(mine.get(1)->person, player);
    ASSERT_EQ(mine.get(1)->get_count(), 2);
    EXPECT_STREQ(mine.get(1)->get(0)->text.get_text(), "Two.");
    EXPECT_EQ(mine.get(1)->get(0)->id, 2);
    EXPECT_STREQ(mine.get(1)->get(1)->text.get_text(), "One.");

    // The counter goes on from where it was.
    std::unique_ptr<NOTE> next(make_note("Three."));
    loaded.set_note(human, player, *next);
    EXPECT_EQ(loaded.get_last_note_id(), 5);
}

TEST_F(NotesManager, AMissingFileWarnsAndLoadsEmptyADamagedOneFails)
{
    set("Kept before the load.");
    const FOLDER folder(FOLDER::temporary_folder);
    EXPECT_TRUE(notes.load(folder));
    EXPECT_EQ(count_captured_reports("NOTES_MANAGER::load() - Could not open data to file."), 1);
    EXPECT_EQ(notes.get_notes().get_count(), 0);

    set("Saved.");
    ASSERT_TRUE(notes.save(folder));
    const fs::path file =
        fs::path(folder.build_path(FILE_NAME("notes_manager"), FILE_TYPE(".dat")).get_text());
    // Three bytes off the end leave a file that opens but runs out while being read; the load then
    // fails and leaves the list empty, not half filled.
    fs::resize_file(file, fs::file_size(file) - 3);
    EXPECT_FALSE(notes.load(folder));
    EXPECT_EQ(notes.get_notes().get_count(), 0);
}

TEST_F(NotesManager, TheSetNoteMessageTakesOnlyAWholeBoundedNoteOnAPerson)
{
    GAME game;
    human->client_id = HUMAN_NON_PLAYER::local_client;
    human->in_game = 1;
    SELECT_SCREEN_INFO key;
    key.connection = -1;
    key.client_key = 1;
    key.screen_serial = 1;
    key.screen_id = 44;
    // The message names a client and a screen but no human; he comes from the matching window, so
    // the window has to exist and have its current_human set before anything is sent.
    game.add_window(key);
    CLIENT_WINDOW *window = game.find_window(key);
    ASSERT_NE(window, nullptr);
    window->add_human(human);
    window->current_human = human;

    const auto send = [&](uint32_t client, int32_t person, const std::string &text, int32_t cut) {
        QVOS_MSG message;
        message.write_unsigned_long(client);
        message.write_unsigned_long(1);
        message.write_unsigned_long(44);
        message.write_long(NOTES_MANAGER::set_note_message);
        // Built apart from the header so that cut shortens only the end of the note.
        QVOS_MSG body;
        body.write_long(person);
        body.write_char(0);
        body.write_long(7);
        NOTE note;
        note.text = text.c_str();
        note.write(body);
        message.write_bytes(body.get_body(), body.get_length() - cut);
        message.seek(0);
        notes.receive_message(message, process_ids::screen_client_manager, -1);
    };
    // One character over the limit; the last send uses exactly longest_text and is accepted, so
    // the bound is inclusive.
    const std::string too_long(size_t(NOTE::longest_text + 1), 'x');
    const struct
    {
        const char *what;
        uint32_t client;
        int32_t person;
        std::string text;
        int32_t cut;
    } refused[] = {
        {"an over-long text", 1, 0, too_long, 0},
        {"a cut body", 1, 0, "Cut short.", 3},
        {"no person", 1, -1, "About nobody.", 0},
        {"an unknown person", 1, 999, "About a stranger.", 0},
        {"a client without a human", 9, 0, "From nowhere.", 0},
    };
    for (const auto &c : refused) {
        send(c.client, c.person, c.text, c.cut);
        // The human has never had a note, so null shows that not even an empty entry was made for
        // the refused message.
        EXPECT_EQ(notes.get_human_notes(human), nullptr) << c.what;
    }
    // Also proves that the setup can deliver a note, so the refusals above are not down to a
    // window that was never found.
    send(1, 0, std::string(size_t(NOTE::longest_text), 'y'), 0);
    EXPECT_EQ(texts(player).size(), 1u);
}
