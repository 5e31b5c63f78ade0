/*
 * Drives the tactics manager in a small temporary world: loading formation templates, keeping one
 * record of tactics sets per human manager, and saving both to tactics_man.dat and reading them
 * back. The fixture gives a test its own world, where clubs and humans are built first and then
 * handed to the manager, because the number of sets in a new record follows the sides the human's
 * club has. The save tests write through the manager, or write the file by hand, and then load it
 * and compare counts, owners, sets and bytes. Captured reports are checked alongside return
 * values, so a load that works but complains still fails where silence is expected.
 */
#include "managers/tactics/tactics_manager.h"

#include "tactics_world.h"

#include "foundation/file_name.h"
#include "database/persons/job.h"
#include "foundation/file_stream.h"
#include "managers/people/regeneration_manager.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The order matters as well as the names: the entry at position i is compared with default tactic
// i. The missing-file test relies on it too, since 2-3-5 stands at position 3 and 2-4-4 right
// behind it.
const char *const table_order[] = {
    "4-4-2_BW4", "5-3-2_BW4", "4-3-3_BW4", "2-3-5_BW4", "2-4-4_BW4", "2-5-3_BW4", "3-2-5_BW4",
    "3-3-4_BW4", "3-4-3_BW4", "3-5-2_BW4", "4-2-4_BW4", "4-5-1_BW4", "5-2-3_BW4", "5-4-1_BW4",
};

// Entry i belongs to side i of the club and its value is the position of the set that side uses.
// {0, 3, 2} means the second side plays with set 3 while the other two keep the sets made for
// them.
std::vector<int16_t> current_sets_of(const HUMAN_TACTICS_DATA &record)
{
    std::vector<int16_t> entries;
    for (int32_t i = 0; i < record.get_current_sets().get_count(); ++i)
        entries.push_back(record.get_current_sets().get(i));
    return entries;
}

std::vector<uint8_t> file_bytes(const std::filesystem::path &path)
{
    // Binary mode keeps the platform from translating line ends, which would spoil the byte
    // comparison and the patch offsets.
    std::ifstream in(path, std::ios::binary);
    // The stream buffer iterator reads raw characters without skipping whitespace, and the empty
    // braces become its end-of-stream partner. A file that cannot be opened yields an empty
    // vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

} // namespace

class TacticsManager : public ::testing::Test
{
protected:
    // The templates are written in the world's constructor, which can only record the outcome in a
    // flag. Asserting it here stops a test before its body runs against an empty data folder.
    void SetUp() override { ASSERT_TRUE(world.templates_written); }

    FOLDER saved() const { return FOLDER(FOLDER::temporary_folder); }
    // Must name the same file the manager reads and writes, because the byte checks and the
    // damaged copies go through this path and not through the manager.
    std::filesystem::path saved_file() const { return std::filesystem::path(saved().get_path()) / "tactics_man.dat"; }

    void remove_template(const char *name)
    {
        // Compares the name without its extension, so callers pass the plain formation name. A
        // name that matches nothing removes nothing and raises no failure here.
        for (const auto &entry : std::filesystem::directory_iterator(world.data_path()))
            if (entry.path().stem() == name)
                std::filesystem::remove(entry.path());
    }

    // A file of the older form: the formations, then a human count and nothing more.
    void write_old_file(int16_t human_count, int16_t version)
    {
        FILE_STREAM file;
        // The version given here goes in with the file and is what lets a load tell the older form
        // from the present one.
        ASSERT_TRUE(file.open(saved(), FILE_NAME("tactics_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              version, 0));
        const TACTICS first = world.read_template("3-5-2_BW4");
        // The order is the file's layout: a formation count of 1, that one formation, then the
        // human count. The && chain stops at the first write that fails, so a half-written file is
        // not taken for a good one.
        ASSERT_TRUE(file.write_short(1) && first.pack(file) && file.write_short(human_count));
        ASSERT_TRUE(file.close());
    }

    TACTICS_WORLD world;
};

TEST_F(TacticsManager, TheFourteenFormationsLoadInTheirOrder)
{
    world.tactics.load_default_tactics();
    EXPECT_TRUE(get_captured_reports().empty());
    ASSERT_EQ(world.tactics.get_default_tactic_count(), 14);
    // Compares contents with a fresh read of the named template, so a formation loaded into the
    // wrong position fails and the message names it.
    for (int16_t i = 0; i < 14; ++i)
        EXPECT_TRUE(*world.tactics.get_default_tactic(i) == world.read_template(table_order[i])) << table_order[i];
    // One past the end and one below the start both give null, and the report check that follows
    // shows that asking for them is not treated as an error.
    EXPECT_EQ(world.tactics.get_default_tactic(14), nullptr);
    EXPECT_EQ(world.tactics.get_default_tactic(-1), nullptr);
    EXPECT_TRUE(get_captured_reports().empty());

    // A new game starts the human records afresh as well.
    world.tactics.add_human(world.add_human(world.add_club(1)));
    world.tactics.load_default_tactics();
    EXPECT_EQ(world.tactics.get_human_count(), 0);
}

TEST_F(TacticsManager, AMissingFormationIsNamedAndTheLaterOnesMoveUp)
{
    // Takes out the entry at position 3, in the middle of the table, so there are formations on
    // both sides of the gap.
    remove_template("2-3-5_BW4");
    world.tactics.load_default_tactics();
    // One report names the formation that failed and a second notes the short total. The order is
    // checked too, since the count can only be compared once the loading is over.
    ASSERT_EQ(get_captured_reports().size(), 2u);
    EXPECT_EQ(get_captured_reports()[0].body, "Failed to load tactic 2-3-5_BW4.");
    EXPECT_EQ(get_captured_reports()[1].body, "Expected tactics count and actual count differ.");
    ASSERT_EQ(world.tactics.get_default_tactic_count(), 13);
    // No hole is left behind: 2-4-4 moves from position 4 to 3, and the last one, 5-4-1, from 13
    // to 12. A position therefore identifies a formation only when the full table has loaded.
    EXPECT_TRUE(*world.tactics.get_default_tactic(3) == world.read_template("2-4-4_BW4"));
    EXPECT_TRUE(*world.tactics.get_default_tactic(12) == world.read_template("5-4-1_BW4"));
}

TEST_F(TacticsManager, HumanRecordsAreFoundAddedAndRemovedByTheirManager)
{
    // Clubs of two and three sides give the two records different set counts, so a lookup that
    // returned the wrong record would show.
    HUMAN_NON_PLAYER *first = world.add_human(world.add_club(2));
    HUMAN_NON_PLAYER *second = world.add_human(world.add_club(3));
    HUMAN_NON_PLAYER *without = world.add_human(nullptr);
    world.tactics.add_human(first);
    world.tactics.add_human(second);

    // Starts at a value no found record can have, so the 1 checked below must have been written by
    // the lookup.
    int16_t position = -1;
    ASSERT_NE(world.tactics.find_human_tactics_data(second, &position), nullptr);
    EXPECT_EQ(position, 1);
    // The free function is called without a manager and must still reach this world's records,
    // giving the very same object and not a copy.
    EXPECT_EQ(find_human_tactics_data(first), world.tactics.get_human_tactics_data(0));
    EXPECT_EQ(world.tactics.find_human_tactics_data(nullptr), nullptr);
    EXPECT_EQ(world.tactics.count_human_tactics_infos(first), 2);
    EXPECT_EQ(world.tactics.count_human_tactics_infos(second), 3);
    // This human is in the registry but was not added to the manager, so he has no record and
    // counts zero sets instead of failing.
    EXPECT_EQ(world.tactics.count_human_tactics_infos(without), 0);
    EXPECT_EQ(world.tactics.get_human_tactics_info(second, -1), world.tactics.get_human_tactics_info(second, 0));
    EXPECT_EQ(world.tactics.get_human_tactics_info(without, 0), nullptr);

    PLAYER *player = world.add_player();
    // The pointer leads into the stored record, so the changes made through it are what the
    // clearing below has to undo. Both a slot and a duty are filled because this call empties
    // both.
    TACTICS_INFO *set = world.tactics.get_human_tactics_info(first, 1);
    set->set_selected_player(9, player->get_index());
    set->roles.captain = player->get_index();
    world.tactics.clear_human_selections(first);
    EXPECT_EQ(set->get_selected_player(9), -1);
    EXPECT_EQ(set->roles.captain, -1);

    // Removing someone who has no record, or nobody at all, leaves the two records alone and
    // raises no report.
    world.tactics.remove_human(without);
    world.tactics.remove_human(nullptr);
    EXPECT_EQ(world.tactics.get_human_count(), 2);
    world.tactics.remove_human(first);
    ASSERT_EQ(world.tactics.get_human_count(), 1);
    // The remaining record closes the gap, moving from position 1 to 0, so positions must not be
    // kept across a removal.
    EXPECT_EQ(world.tactics.get_human_tactics_data(0)->get_owner(), second);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(TacticsManager, ARetiringPersonLeavesEverySetWithHisDuties)
{
    CLUB *club = world.add_club(2);
    HUMAN_NON_PLAYER *human = world.add_human(club);
    world.tactics.add_human(human);
    PLAYER *leaving = world.add_player();
    PLAYER *staying = world.add_player();
    TACTICS_INFO *first = world.tactics.get_human_tactics_info(human, 0);
    TACTICS_INFO *second = world.tactics.get_human_tactics_info(human, 1);
    // Puts a player into two sets and gives him duties in the first. He goes into the corner list
    // twice on purpose: a removal that stopped at the first match would leave him there once.
    const auto name_on_sheets = [&](const PLAYER *player) {
        first->set_selected_player(5, player->get_index());
        second->set_selected_player(12, player->get_index());
        first->roles.captain = player->get_index();
        first->roles.insert_set_piece_taker(set_piece_kinds::corner_left, -1, player->get_index());
        first->roles.insert_set_piece_taker(set_piece_kinds::corner_left, -1, player->get_index());
    };
    // Checks both directions: the leaver is gone from slots, captaincy and corners, while the one
    // who stays keeps slot 6, the second set's captaincy and his place in the corner list. The
    // list had three entries and must come down to one.
    const auto expect_off_sheets = [&](const char *what) {
        EXPECT_EQ(first->get_selected_player(5), -1) << what;
        EXPECT_EQ(second->get_selected_player(12), -1) << what;
        EXPECT_EQ(first->get_selected_player(6), staying->get_index()) << what;
        EXPECT_EQ(first->roles.captain, -1) << what;
        EXPECT_EQ(second->roles.captain, staying->get_index()) << what;
        ASSERT_EQ(first->roles.get_set_piece_taker_count(set_piece_kinds::corner_left), 1) << what;
        EXPECT_EQ(first->roles.get_set_piece_taker_index(set_piece_kinds::corner_left, 0), staying->get_index())
            << what;
    };
    // The staying player's entries are made once, before either removal, and must survive both of
    // them.
    first->set_selected_player(6, staying->get_index());
    second->roles.captain = staying->get_index();
    first->roles.insert_set_piece_taker(set_piece_kinds::corner_left, -1, staying->get_index());

    // By the time the sets hear of him his contracts have ended: the side he had is given.
    name_on_sheets(leaving);
    ASSERT_EQ(leaving->get_club_team(), nullptr);
    // The side is passed in because the player no longer leads to one; it is the link to the club
    // whose human's sets must be searched.
    world.tactics.process_retirement(leaving, TACTICS_WORLD::side(club, 0));
    expect_off_sheets("told of his side");

    // The whole removal of a player of the club, who leaves it before the sets are told.
    PLAYER *retiring = world.add_player();
    // Unlike the first player, this one really belongs to the club, so the removal has a contract
    // to end before the tactics manager hears of it.
    ASSERT_TRUE(club->add_person(retiring, job_codes::player, TACTICS_WORLD::side(club, 0), nullptr, 255));
    name_on_sheets(retiring);
    REGENERATION_MANAGER regeneration;
    // Nothing here calls the tactics manager directly; the sets are cleared only if the removal
    // passes the news on with the side he had.
    ASSERT_TRUE(regeneration.remove_person(retiring));
    expect_off_sheets("removed from the world");

    // A person who had no side is not looked for.
    first->set_selected_player(1, staying->get_index());
    world.tactics.process_retirement(staying, nullptr);
    EXPECT_EQ(first->get_selected_player(1), staying->get_index());
    EXPECT_TRUE(get_captured_reports().empty());
    // A null player is reported once and nothing else happens. The silence check stands before
    // this call because the report would break it.
    world.tactics.process_retirement(nullptr, nullptr);
    EXPECT_EQ(count_captured_reports("TACTICS_MANAGER::process_retirement - NULL player retiring...?"), 1);
}

TEST_F(TacticsManager, ASavedGameComesBackWithTheSameSetsAndBytes)
{
    world.tactics.load_default_tactics();
    CLUB *club = world.add_club(3);
    HUMAN_NON_PLAYER *first = world.add_human(club);
    HUMAN_NON_PLAYER *second = world.add_human(world.add_club(1));
    world.tactics.add_human(first);
    world.tactics.add_human(second);
    PLAYER *player = world.add_player();
    world.tactics.get_human_tactics_info(first, 2)->set_selected_player(3, player->get_index());
    HUMAN_TACTICS_DATA *record = world.tactics.find_human_tactics_data(first);
    // A copy, so giving it another formation leaves set 1 as it was.
    TACTICS_INFO extra = *record->get_tactics_info(1);
    extra.tactic = world.read_template("4-2-4_BW4");
    // The club's three sides already hold sets 0 to 2, so the added one lands at position 3.
    ASSERT_EQ(record->add_tactics_info(extra), 3);
    // Makes the second side use a set whose position differs from the side's own, which proves
    // that the current-set list is saved and not just rebuilt as 0, 1, 2.
    ASSERT_TRUE(record->set_current_tactics_info(TACTICS_WORLD::side(club, 1), 3));

    ASSERT_TRUE(world.tactics.save(saved()));
    const std::vector<uint8_t> bytes = file_bytes(saved_file());
    // Sets are kept by value because the records they come from are dropped by the clear that
    // follows.
    std::vector<std::vector<TACTICS_INFO>> sets;
    for (int16_t h = 0; h < 2; ++h) {
        sets.emplace_back();
        for (int16_t i = 0; i < world.tactics.get_human_tactics_data(h)->get_count(); ++i)
            sets.back().push_back(*world.tactics.get_human_tactics_data(h)->get_tactics_info(i));
    }

    // Emptying the manager first means that whatever is found after the load came from the file.
    world.tactics.clear();
    ASSERT_TRUE(world.tactics.load(saved()));
    EXPECT_TRUE(get_captured_reports().empty());
    EXPECT_EQ(world.tactics.get_default_tactic_count(), 14);
    ASSERT_EQ(world.tactics.get_human_count(), 2);
    const HUMAN_NON_PLAYER *owners[] = {first, second};
    for (int16_t h = 0; h < 2; ++h) {
        const HUMAN_TACTICS_DATA *loaded = world.tactics.get_human_tactics_data(h);
        // The world's persons were not reloaded, so the owner read from the file must resolve to
        // the same object as before.
        EXPECT_EQ(loaded->get_owner(), owners[h]);
        ASSERT_EQ(loaded->get_count(), int16_t(sets[h].size()));
        for (int16_t i = 0; i < loaded->get_count(); ++i)
            EXPECT_TRUE(*loaded->get_tactics_info(i) == sets[h][i]) << h << " " << i;
    }
    EXPECT_EQ(current_sets_of(*world.tactics.get_human_tactics_data(0)), (std::vector<int16_t>{0, 3, 2}));
    EXPECT_EQ(current_sets_of(*world.tactics.get_human_tactics_data(1)), (std::vector<int16_t>{0}));

    // Saving again right after the load must give identical bytes, which catches a value that is
    // dropped or altered on the way through even if no getter shows it.
    ASSERT_TRUE(world.tactics.save(saved()));
    EXPECT_EQ(file_bytes(saved_file()), bytes);
}

// A side added to his club since the save gets its set when the record is read.
TEST_F(TacticsManager, ALoadedRecordGainsASetForANewSide)
{
    world.tactics.load_default_tactics();
    CLUB *club = world.add_club(1);
    HUMAN_NON_PLAYER *human = world.add_human(club);
    world.tactics.add_human(human);
    ASSERT_TRUE(world.tactics.save(saved()));
    // The side is created after the save, so the file holds one set while the club now has two
    // sides. It has to enter both the club's own list and the teams table to be a full part of the
    // world.
    auto *reserves = new TEAM(1, club, 0);
    reserves->set_unique_id(999);
    club->get_teams().add(reserves);
    world.database.get_table(table_ids::teams)->add_record(reserves);

    ASSERT_TRUE(world.tactics.load(saved()));
    const HUMAN_TACTICS_DATA *record = world.tactics.find_human_tactics_data(human);
    ASSERT_EQ(record->get_count(), 2);
    EXPECT_EQ(record->get_tactics_info(1)->get_team(), reserves);
    // The new side gains a set, but the current-set list stays as it was saved, with its single
    // entry.
    EXPECT_EQ(current_sets_of(*record), (std::vector<int16_t>{0}));
}

TEST_F(TacticsManager, AnOlderFileRebuildsARecordForEachRegisteredHuman)
{
    HUMAN_NON_PLAYER *first = world.add_human(world.add_club(2));
    HUMAN_NON_PLAYER *second = world.add_human(nullptr);
    const TACTICS first_formation = world.read_template("3-5-2_BW4");
    // The same two humans are loaded with a matching count and with one that is too high. The
    // manager is not cleared in between, so the second round also shows that a load replaces the
    // earlier records instead of adding to them.
    for (const int16_t count : {2, 5}) {
        write_old_file(count, 3);
        ASSERT_TRUE(world.tactics.load(saved())) << count;
        EXPECT_TRUE(get_captured_reports().empty()) << count;
        ASSERT_EQ(world.tactics.get_default_tactic_count(), 1) << count;
        // Five in the file but two registered: two records, for the two.
        ASSERT_EQ(world.tactics.get_human_count(), 2) << count;
        EXPECT_EQ(world.tactics.get_human_tactics_data(0)->get_owner(), first);
        EXPECT_EQ(world.tactics.get_human_tactics_data(1)->get_owner(), second);
        EXPECT_EQ(world.tactics.count_human_tactics_infos(first), 2);
        // A human without a club still gets one set, though he has no side to make it for.
        EXPECT_EQ(world.tactics.count_human_tactics_infos(second), 1);
        EXPECT_TRUE(world.tactics.get_human_tactics_info(first, 1)->tactic == first_formation);
    }
    // A count below the number registered limits the result: with two humans enrolled, 1 in the
    // file gives one record, just as 5 gave two. The smaller number decides.
    write_old_file(1, 3);
    ASSERT_TRUE(world.tactics.load(saved()));
    EXPECT_EQ(world.tactics.get_human_count(), 1);
}

// Without the file the formations come from their files and every registered human gets
// a fresh record, so that later sets have a formation to start from.
TEST_F(TacticsManager, AMissingFileRebuildsFromTheFormationFiles)
{
    HUMAN_NON_PLAYER *human = world.add_human(world.add_club(3));
    // A missing file still counts as a successful load, even though the failed opening is reported
    // once.
    ASSERT_TRUE(world.tactics.load(saved()));
    EXPECT_EQ(count_captured_reports("Cannot open file to read"), 1);
    EXPECT_EQ(world.tactics.get_default_tactic_count(), 14);
    ASSERT_EQ(world.tactics.get_human_count(), 1);
    EXPECT_EQ(world.tactics.count_human_tactics_infos(human), 3);
    EXPECT_EQ(current_sets_of(*world.tactics.find_human_tactics_data(human)), (std::vector<int16_t>{0, 1, 2}));
}

TEST_F(TacticsManager, ADamagedFileFailsTheLoad)
{
    world.tactics.load_default_tactics();
    world.tactics.add_human(world.add_human(world.add_club(2)));
    ASSERT_TRUE(world.tactics.save(saved()));
    const std::vector<uint8_t> whole = file_bytes(saved_file());
    const auto write_bytes = [&](std::vector<uint8_t> bytes) {
        std::ofstream out(saved_file(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    };
    // After the 12-byte header: the formation count.
    const struct
    {
        const char *what;
        size_t at;
        std::vector<uint8_t> patch;
        size_t keep;
    } cases[] = {
        {"a negative formation count", 12, {0xFF, 0xFF}, whole.size()},
        {"a formation count beyond the file", 12, {0x7F, 0x7F}, whole.size()},
        {"a file cut inside the human record", 0, {}, whole.size() - 3},
        {"a file cut inside the formations", 0, {}, 200},
    };
    for (const auto &c : cases) {
        // Starts again from the undamaged bytes, so damage does not add up from case to case. Both
        // patches use two equal bytes, so they read as -1 and 32639 in either byte order.
        std::vector<uint8_t> bytes(whole.begin(), whole.begin() + std::ptrdiff_t(c.keep));
        for (size_t i = 0; i < c.patch.size(); ++i)
            bytes[c.at + i] = c.patch[i];
        write_bytes(bytes);
        EXPECT_FALSE(world.tactics.load(saved())) << c.what;
    }
}

TEST_F(TacticsManager, ASaveThatCannotBeWrittenFails)
{
    world.tactics.load_default_tactics();
    // A directory now stands where the file should go, so opening it for writing fails whatever
    // rights the test runs with.
    std::filesystem::create_directories(saved_file());
    EXPECT_FALSE(world.tactics.save(saved()));
    EXPECT_EQ(count_captured_reports("Cannot open save file"), 1);
}
