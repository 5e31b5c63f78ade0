// The injury manager's saved file "injury_manager" and the players' injury histories.
#include "managers/people/injury_manager.h"

#include "../../foundation/byte_stream.h"
#include "../../foundation/file_fixture.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/player_injury.h"
#include "foundation/file_stream.h"
#include "managers/people/injury_records.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Expected sizes and damage offsets below count from the end of this header, so the tests don't
// depend on what the header holds.
constexpr int32_t header = FILE_STREAM::header_size;

// The world is kept tiny on purpose: three persons at indexes 0 to 2 and one club at index 0. A
// load checks references against these tables, so person 3 and club 1 are the first values out of
// range; adding records here would make the damage cases valid.
class InjuryManager : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        clear_captured_reports();
        for (int32_t i = 0; i < 3; ++i) {
            players[i] = new ACTUAL_PLAYER;
            database.get_table(table_ids::persons)->add_record(players[i]);
        }
        database.get_table(table_ids::clubs)->add_record(new CLUB);
    }

    // The day counts within the year, so 120 is a legal day. The caller takes the new object over
    // and hands it to one of the manager's lists.
    static RECOVERY *recovery(int16_t light_day, int16_t full_day, int32_t person, uint8_t slot)
    {
        auto *r = new RECOVERY;
        r->light_training_date = QV_SHORT_DATE(light_day, 2003);
        r->full_training_date = QV_SHORT_DATE(full_day, 2003);
        r->person = person;
        r->injury_slot = slot;
        return r;
    }

    // The saved file's bytes after its header.
    BYTES saved() const
    {
        const FOLDER folder(FOLDER::temporary_folder);
        // The header is included in what is returned, so callers start reading at offset header.
        return read_bytes(fs::path(folder.build_path(FILE_NAME("injury_manager"), FILE_TYPE(".dat")).get_text()));
    }

    // Opening the stream for writing puts the header in place, so the first header bytes of the
    // argument are skipped and serve only to keep offsets equal to those of saved(). When nothing
    // follows the header, the write is left out and the file ends there.
    void write_saved(const BYTES &bytes) const
    {
        const FOLDER folder(FOLDER::temporary_folder);
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME("injury_manager"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0));
        ASSERT_TRUE(bytes.size() <= header || file.write_bytes(bytes.data() + header, int32_t(bytes.size()) - header));
        ASSERT_TRUE(file.close());
    }

    // Declared ahead of the manager, so it is built first and destroyed last; the players below
    // are plain pointers to records added to its table.
    DATABASE database;
    ACTUAL_PLAYER *players[3] = {};
    INJURY_MANAGER manager;
};

TEST_F(InjuryManager, AGameWithoutInjuriesSavesThreeZeroCounts)
{
    ASSERT_TRUE(manager.save(FOLDER(FOLDER::temporary_folder)));
    const BYTES bytes = saved();
    // Each list begins with a four-byte count, and an empty list is nothing more: 3 x 4 = 12
    // bytes.
    ASSERT_EQ(bytes.size(), size_t(header + 12));
    EXPECT_EQ(BYTES(bytes.begin() + header, bytes.end()), BYTES(12, 0));
}

// Saved and loaded, the lists come back in their saved order (not re-sorted), field by
// field, and the history files are in reach.
TEST_F(InjuryManager, SavedListsLoadAsTheyWere)
{
    auto *danger = new INJURY_DANGER_DATE;
    // Saved as day, then year, two bytes each with the low byte first: day 40 gives 40, 0 and 2003
    // = 0x07D3 gives 0xD3, 0x07.
    danger->date = QV_SHORT_DATE(40, 2003);
    danger->injury = 2;
    danger->club = 0;
    manager.get_danger_dates().add(danger);
    // Day 90 goes in ahead of day 30, so a load that sorted by date would swap the two and fail
    // the comparison below.
    manager.get_light_training().add(recovery(90, 120, 2, 1));
    manager.get_light_training().add(recovery(30, 60, 0, 0));
    manager.get_full_training().add(recovery(10, 20, 1, 255));
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(manager.save(folder));
    const BYTES bytes = saved();
    // The danger date's stream form: date, injury, club and the third reference, -1.
    EXPECT_EQ(BYTES(bytes.begin() + header, bytes.begin() + header + 20),
              (BYTES{1, 0, 0, 0, 40, 0, 0xD3, 0x07, 2, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Three counts take 12 bytes, the danger date 16 (a date and three references of 4 each), and
    // each of the three recoveries 13: two dates of 4, the person 4 and the slot 1.
    EXPECT_EQ(bytes.size(), size_t(header + 12 + 16 + 3 * 13));

    // A second manager over the same database, so the saved person and club indexes still resolve
    // while the first manager's lists stay available for comparison.
    INJURY_MANAGER loaded_manager;
    ASSERT_TRUE(loaded_manager.load(folder));
    ASSERT_NE(loaded_manager.get_history_desc(), nullptr);
    EXPECT_STREQ(loaded_manager.get_history_desc()->get_index_name().get_text(), "injury_histories_id");
    EXPECT_EQ(loaded_manager.get_history_desc()->get_record_size(), 11);
    ASSERT_EQ(loaded_manager.get_danger_dates().get_count(), 1);
    const INJURY_DANGER_DATE *d = loaded_manager.get_danger_dates().get(0);
    EXPECT_EQ(d->date.get_value(), danger->date.get_value());
    EXPECT_EQ(d->injury, 2);
    EXPECT_EQ(d->club, 0);
    const struct {
        DEL_STEP_ARRAY<RECOVERY *, int32_t, 10> &saved;
        DEL_STEP_ARRAY<RECOVERY *, int32_t, 10> &loaded;
    } lists[] = {{manager.get_light_training(), loaded_manager.get_light_training()},
                 {manager.get_full_training(), loaded_manager.get_full_training()}};
    for (const auto &list : lists) {
        ASSERT_EQ(list.loaded.get_count(), list.saved.get_count());
        for (int32_t i = 0; i < list.saved.get_count(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(list.loaded.get(i)->light_training_date.get_value(), list.saved.get(i)->light_training_date.get_value());
            EXPECT_EQ(list.loaded.get(i)->full_training_date.get_value(), list.saved.get(i)->full_training_date.get_value());
            EXPECT_EQ(list.loaded.get(i)->person, list.saved.get(i)->person);
            EXPECT_EQ(list.loaded.get(i)->injury_slot, list.saved.get(i)->injury_slot);
        }
    }
    // Saved again, the same bytes.
    ASSERT_TRUE(loaded_manager.save(folder));
    // Comparing the bytes also covers what the checks above leave out, such as the danger date's
    // third reference.
    EXPECT_EQ(saved(), bytes);
}

// A file cut anywhere, or naming what the world does not hold, fails the load and leaves
// no list half read; the history files stay in reach all the same.
TEST_F(InjuryManager, ADamagedFileFailsTheLoad)
{
    // One entry in each list gives 4 + 16 + 4 + 13 + 4 + 13 = 54 bytes after the header, so the
    // cuts below fall inside every count and every kind of record.
    manager.get_light_training().add(recovery(30, 60, 0, 0));
    auto *danger = new INJURY_DANGER_DATE;
    danger->club = 0;
    manager.get_danger_dates().add(danger);
    manager.get_full_training().add(recovery(10, 20, 1, 255));
    const FOLDER folder(FOLDER::temporary_folder);
    ASSERT_TRUE(manager.save(folder));
    const BYTES whole = saved();

    // Starts with nothing behind the header and stops one byte short of the whole file, which is
    // the only length that may load.
    for (size_t cut = header; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        write_saved(BYTES(whole.begin(), whole.begin() + cut));
        INJURY_MANAGER loaded;
        EXPECT_FALSE(loaded.load(folder));
        // Counts are not negative, so a sum of 0 means all three are empty. A cut in the last list
        // must therefore also drop the two lists already read in full.
        EXPECT_EQ(loaded.get_danger_dates().get_count() + loaded.get_light_training().get_count() +
                      loaded.get_full_training().get_count(),
                  0);
        EXPECT_NE(loaded.get_history_desc(), nullptr);
    }

    // Byte offsets after the header: the danger count, the danger date's club, the light
    // count and its recovery's person.
    const struct {
        // The club sits at 4 + 8: past the danger count, then the date and the injury. The person
        // sits at 4 + 16 + 4 + 8: past the whole danger list, the light count and the recovery's
        // two dates.
        const char *what;
        size_t at;
        int32_t value;
    } damage[] = {
        {"a negative count", 0, -1},
        {"a count beyond the file", 0, 1000},
        {"a club beyond its table", 4 + 8, 1},
        {"a negative club other than none", 4 + 8, -2},
        {"a person beyond his table", 4 + 16 + 4 + 8, 3},
    };
    for (const auto &d : damage) {
        SCOPED_TRACE(d.what);
        BYTES bytes = whole;
        // Overwrites four bytes, low byte first as the file stores them: 1000 = 0x3E8 becomes E8
        // 03 00 00, and -2 becomes FE FF FF FF.
        for (int32_t b = 0; b < 4; ++b)
            bytes[header + d.at + b] = uint8_t(uint32_t(d.value) >> (8 * b));
        write_saved(bytes);
        INJURY_MANAGER loaded;
        EXPECT_FALSE(loaded.load(folder));
    }
    // The undamaged bytes go through the same helper and load, which shows that the failures above
    // come from the damage and not from the way the file is rewritten.
    write_saved(whole);
    INJURY_MANAGER loaded;
    EXPECT_TRUE(loaded.load(folder));
}

// A new game forgets the last game's injuries and keeps its players' healed injuries in
// "injury_histories" of the temporary folder, 11 bytes each.
TEST_F(InjuryManager, ANewGameStartsEmptyWithItsHistoryFiles)
{
    manager.get_danger_dates().add(new INJURY_DANGER_DATE);
    manager.get_light_training().add(recovery(10, 20, 0, 0));
    manager.get_full_training().add(recovery(10, 20, 1, 0));
    manager.setup_new_game();
    EXPECT_EQ(manager.get_danger_dates().get_count(), 0);
    EXPECT_EQ(manager.get_light_training().get_count(), 0);
    EXPECT_EQ(manager.get_full_training().get_count(), 0);
    const HISTORY_FILE_DESC *desc = manager.get_history_desc();
    ASSERT_NE(desc, nullptr);
    EXPECT_TRUE(desc->get_index_name().equals("injury_histories_id"));
    EXPECT_TRUE(desc->get_data_name().equals("injury_histories_dt"));
    EXPECT_EQ(desc->get_record_size(), 11);
    EXPECT_TRUE(desc->get_folder().equals(FOLDER(FOLDER::temporary_folder)));
}

// Without its file a game neither saves nor loads as if it had no injuries.
TEST_F(InjuryManager, AFileThatCannotBeOpenedFailsSaveAndLoad)
{
    const FOLDER folder(FOLDER::temporary_folder);
    // Has to run before anything is saved, since it relies on the file being absent.
    EXPECT_FALSE(manager.load(folder));
    EXPECT_EQ(count_captured_reports("INJURY_MANAGER::load() - Could not load data from file."), 1);
    EXPECT_NE(manager.get_history_desc(), nullptr);
    // A directory bearing the file's own name blocks opening it for writing, whatever rights the
    // test runs with.
    fs::create_directories(fs::path(folder.build_path(FILE_NAME("injury_manager"), FILE_TYPE(".dat")).get_text()));
    EXPECT_FALSE(manager.save(folder));
    EXPECT_EQ(count_captured_reports("INJURY_MANAGER::save() - Could not save data to file."), 1);
}

// A player's healed injuries, oldest first; none for one who has none, for anyone else,
// and for a chain emptied when he retired.
TEST_F(InjuryManager, APlayersHistoryIsHisChain)
{
    // Gives the manager its history files without a new game or a load; append_record below goes
    // through this description.
    manager.make_history_desc();
    EXPECT_EQ(manager.get_injury_history(players[0]), nullptr);
    EXPECT_EQ(manager.get_injury_history(nullptr), nullptr);
    INJURY_STATUS *status = players[0]->get_injury_status();
    // A slot of -1 means no chain has been started, and the history is then null, not an empty
    // list.
    EXPECT_EQ(status->history_slot, -1);
    EXPECT_EQ(manager.get_injury_history(players[0]), nullptr);

    for (const int16_t days : {12, 40}) {
        INJURY_HISTORY healed;
        healed.injury = 3;
        healed.cause = 1;
        healed.injury_date = QV_SHORT_DATE(100, 2003);
        healed.days_out = days;
        // The first append starts a chain and changes history_slot from -1 to 0; the second finds
        // 0 there and lengthens the same chain. That is why the status's own field is passed and
        // not a copy.
        manager.get_history_desc()->append_record(status->history_slot, healed, nullptr);
    }
    EXPECT_EQ(status->history_slot, 0);
    // The caller owns the list it gets back, so it is held in a unique_ptr, as is the one asked
    // for through the person.
    std::unique_ptr<HISTORY_RECORD_LIST> history(manager.get_injury_history(players[0]));
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->get_count(), 2);
    const auto *first = static_cast<const INJURY_HISTORY *>(history->get(0));
    EXPECT_EQ(first->injury, 3);
    EXPECT_EQ(first->cause, 1);
    EXPECT_EQ(first->injury_date.get_value(), QV_SHORT_DATE(100, 2003).get_value());
    EXPECT_EQ(first->days_out, 12);
    EXPECT_EQ(static_cast<const INJURY_HISTORY *>(history->get(1))->days_out, 40);
    // The person asks the process at its id for the same chain.
    std::unique_ptr<HISTORY_RECORD_LIST> asked(players[0]->get_injury_history());
    ASSERT_NE(asked, nullptr);
    ASSERT_EQ(asked->get_count(), 2);
    EXPECT_EQ(static_cast<const INJURY_HISTORY *>(asked->get(1))->days_out, 40);
    EXPECT_EQ(players[1]->get_injury_history(), nullptr);

    manager.get_history_desc()->clear_chain(status->history_slot);
    EXPECT_EQ(manager.get_injury_history(players[0]), nullptr);
    // Clearing empties the chain but leaves the slot with the player, so a null history does not
    // imply a slot of -1.
    EXPECT_EQ(status->history_slot, 0);
}

// The comparers take pointers to list elements, which are themselves pointers. The two recoveries
// are ordered oppositely by their two dates, so a comparer reading the wrong date gives the wrong
// sign. Day 300 of 2002 against day 10 of 2003 also shows that the year outranks the day.
TEST(InjuryRecords, ListsSortByTheirDates)
{
    RECOVERY early;
    early.light_training_date = QV_SHORT_DATE(300, 2002);
    early.full_training_date = QV_SHORT_DATE(20, 2003);
    RECOVERY late;
    late.light_training_date = QV_SHORT_DATE(10, 2003);
    late.full_training_date = QV_SHORT_DATE(5, 2003);
    RECOVERY *a = &early;
    RECOVERY *b = &late;
    RECOVERY *none = nullptr;
    EXPECT_EQ(RECOVERY::compare_light_training(&a, &b), -1);
    EXPECT_EQ(RECOVERY::compare_full_training(&a, &b), 1);
    EXPECT_EQ(RECOVERY::compare_full_training(&a, &a), 0);
    // A null element sorts ahead of a recovery from either side, so the comparers must test for
    // null before reading a date.
    EXPECT_EQ(RECOVERY::compare_light_training(&none, &a), -1);
    EXPECT_EQ(RECOVERY::compare_light_training(&a, &none), 1);
}

} // namespace
