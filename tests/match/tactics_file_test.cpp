/*
 * Saves, loads and converts tactic files in a temporary folder and checks the bytes on disk as
 * well as the loaded tactic. A current file is read and left alone, while one of an older version
 * or of the old form is brought up to date and written back by the load itself. Input that is no
 * tactic file, or a name that is not plain, is refused without changing the folder. The tests list
 * the whole folder and compare file times to show whether a load or save wrote anything.
 */
#include "match/tactics.h"

#include "../foundation/byte_stream.h"
#include "../foundation/file_fixture.h"
#include "old_tactic_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

namespace {

// A tactic that differs from every default: a formation, a chosen team instruction, a
// player word off its default, texts with a character above 127 and both stored values.
TACTICS make_tactics()
{
    TACTICS tactics(3);
    // The hex escape ends only because "s" is no hex digit. A letter from a to f after it would be
    // taken into the escape.
    tactics.name.assign_text("Pr\xE9ssing");
    tactics.tag.assign_text("mine");
    tactics.description.assign_text("High line");
    // Four different bytes, so that a wrong byte order shows.
    tactics.stored_value = 0x01020304;
    tactics.stored_byte = 7;
    tactics.set_team_instruction(0x4000000);
    tactics.set_team_instruction(0x40);
    PLAYER_TACTICS player;
    // The slot's tactics are read into a copy, so they must be set again after the change to take
    // effect.
    tactics.get_player_tactics(9, player);
    player.instructions = 0x0000155425808924;
    player.set_piece_instructions = 0x0000081010020410;
    tactics.set_player_tactics(9, player);
    // Brings the tactic into the form that loading leaves it in. Without this a loaded copy might
    // differ from it through the normalising alone.
    tactics.normalise_after_reading();
    return tactics;
}

PLAYER_TACTICS slot_of(const TACTICS &tactics, int32_t slot)
{
    PLAYER_TACTICS player;
    tactics.get_player_tactics(slot, player);
    return player;
}

class TacticsFile : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        // A folder below the root, so that a name with "../" has a real place to point to outside
        // it.
        place = root / "tactics";
        fs::create_directories(place);
        folder = folder_at(place);
    }

    fs::path file(const char *name) const { return place / (std::string(name) + ".tac"); }

    // Every entry of the folder: a save leaves nothing of its own behind.
    std::set<std::string> entries() const
    {
        // A set, because a directory is listed in no fixed order.
        std::set<std::string> names;
        for (const fs::directory_entry &entry : fs::directory_iterator(place))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Dates the file back, so that a rewrite shows in its time.
    void date_back(const char *name) const
    {
        // Two days is far more than the resolution of any file time, so a write during the test
        // cannot land on the same value.
        fs::last_write_time(file(name), fs::file_time_type::clock::now() - std::chrono::hours(48));
    }

    fs::path place;
    FOLDER folder;
};

// Twelve bytes: a zero before each character of ".tac", another zero, the version with its low
// byte first, and a last zero. The "c" is therefore byte 7 and the low byte of the version is byte
// 9, the two that later tests overwrite.
BYTES header_of(uint16_t version)
{
    return {0, '.', 0, 't', 0, 'a', 0, 'c', 0, static_cast<uint8_t>(version), static_cast<uint8_t>(version >> 8), 0};
}

} // namespace

TEST_F(TacticsFile, ACurrentFileLoadsAsSavedAndIsNotRewritten)
{
    TACTICS saved = make_tactics();
    ASSERT_TRUE(saved.save(folder, "press"));
    EXPECT_EQ(entries(), std::set<std::string>{"press.tac"});

    // The stream's header with version 10, then the tactic's stream form.
    BYTE_STREAM body;
    // The expected file is put together from the tactic's own stream form, so this test fixes the
    // header and the order of the parts, not the layout of the body.
    ASSERT_TRUE(saved.pack(body));
    BYTES expected = header_of(10);
    expected.insert(expected.end(), body.bytes.begin(), body.bytes.end());
    const BYTES bytes = read_bytes(file("press"));
    EXPECT_EQ(bytes, expected);

    date_back("press");
    // The time is read back and not computed, as the file system may round what was set.
    const auto time = fs::last_write_time(file("press"));
    TACTICS loaded;
    ASSERT_TRUE(loaded.load(folder, "press"));
    EXPECT_TRUE(loaded == saved);
    EXPECT_STREQ(loaded.description.get_text(), "High line");
    EXPECT_EQ(loaded.stored_byte, 7);
    EXPECT_EQ(slot_of(loaded, 9).instructions, 0x0000155425808924u);
    EXPECT_EQ(read_bytes(file("press")), bytes);
    // Equal bytes alone would not show a rewrite with the same contents. The unchanged time does.
    EXPECT_EQ(fs::last_write_time(file("press")), time);

    // Saving again replaces the file whole.
    loaded.description.assign_text("Deep");
    ASSERT_TRUE(loaded.save(folder, "press"));
    EXPECT_EQ(entries(), std::set<std::string>{"press.tac"});
    TACTICS again;
    ASSERT_TRUE(again.load(folder, "press"));
    EXPECT_STREQ(again.description.get_text(), "Deep");
}

TEST_F(TacticsFile, AnOlderVersionIsUpgradedAndRewritten)
{
    ASSERT_TRUE(make_tactics().save(folder, "old"));
    BYTES bytes = read_bytes(file("old"));
    // Only the version is lowered from 10 to 9. The body stays as saved, so every difference after
    // loading comes from the upgrade.
    bytes[9] = 9;
    write_bytes(file("old"), bytes);

    TACTICS loaded;
    ASSERT_TRUE(loaded.load(folder, "old"));
    EXPECT_EQ(loaded.version, 10);
    // Sorted: the goalkeeper, then the back four right, left, right-centre, left-centre.
    const uint16_t order[] = {0x0001, 0x0804, 0x0084, 0x0404, 0x0104};
    for (int32_t slot = 0; slot < 5; ++slot)
        EXPECT_EQ(loaded.get_position_flags(slot), order[slot]) << slot;
    EXPECT_EQ(slot_of(loaded, 1).instructions, 0x0000155426808921u);
    EXPECT_EQ(slot_of(loaded, 1).set_piece_instructions, 0x0000102004080208u);
    TEAM_TACTICS team;
    loaded.get_team_tactics(team);
    // Only the bits of this mask are required and others may be set as well. Among them is
    // 0x4000000, which make_tactics chose.
    EXPECT_EQ(team.instructions & 0x042A9211u, 0x042A9211u);

    const BYTES rewritten = read_bytes(file("old"));
    // Stops the test before the slice below could run past the end of a short file.
    ASSERT_GE(rewritten.size(), 12u);
    EXPECT_EQ(BYTES(rewritten.begin(), rewritten.begin() + 12), header_of(10));
    TACTICS again;
    ASSERT_TRUE(again.load(folder, "old"));
    // The second load reads the rewritten file, so the upgrade must have been saved whole and must
    // not change the tactic further.
    EXPECT_TRUE(again == loaded);
    EXPECT_EQ(entries(), std::set<std::string>{"old.tac"});
}

TEST_F(TacticsFile, AnOldFormFileIsConvertedToTheCurrentForm)
{
    const TACTICS original = make_tactics();
    write_bytes(file("legacy"), write_old_tactic_file(original, 10));

    TACTICS loaded;
    ASSERT_TRUE(loaded.load(folder, "legacy"));
    // Texts as 8-bit characters, numbers most significant byte first.
    EXPECT_STREQ(loaded.name.get_text(), "Pr\xE9ssing");
    EXPECT_STREQ(loaded.tag.get_text(), "mine");
    EXPECT_STREQ(loaded.description.get_text(), "High line");
    EXPECT_EQ(loaded.stored_value, 0x01020304);
    EXPECT_EQ(loaded.stored_byte, 7);
    // The checks above tell which field went wrong. This one covers the whole tactic.
    EXPECT_TRUE(loaded == original);

    const BYTES rewritten = read_bytes(file("legacy"));
    ASSERT_GE(rewritten.size(), 12u);
    EXPECT_EQ(BYTES(rewritten.begin(), rewritten.begin() + 12), header_of(10));
    // The file is dated back only after the first load has converted it, so the unchanged time
    // shows that the second load found the current form and wrote nothing.
    date_back("legacy");
    const auto time = fs::last_write_time(file("legacy"));
    TACTICS again;
    ASSERT_TRUE(again.load(folder, "legacy"));
    EXPECT_TRUE(again == original);
    EXPECT_EQ(fs::last_write_time(file("legacy")), time);
    EXPECT_EQ(entries(), std::set<std::string>{"legacy.tac"});
}

TEST_F(TacticsFile, WhatIsNoTacticFileAnswersFalseAndStaysAsItWas)
{
    const TACTICS tactics = make_tactics();
    const BYTES old_form = write_old_tactic_file(tactics, 10);
    BYTE_STREAM body;
    ASSERT_TRUE(tactics.pack(body));
    BYTES current = header_of(10);
    current.insert(current.end(), body.bytes.begin(), body.bytes.end());
    BYTES other_type = current;
    // Turns the ".tac" of the header into ".tax", with everything behind it still valid.
    other_type[7] = 'x';
    // An old text claiming more than the file holds.
    BYTES long_text = old_form;
    long_text[8] = 0x7F;
    // Each input spoils one thing in a file that is otherwise good, or cuts it short: the current
    // form lacks just its last byte, and the header has 11 of its 12 bytes.
    const struct
    {
        const char *what;
        BYTES bytes;
    } cases[] = {
        {"old form, first byte 1", write_old_tactic_file(tactics, 10, 1)},
        {"old form, another tag", write_old_tactic_file(tactics, 10, 0, ".bwt")},
        {"current form, another type", other_type},
        {"old form cut short", BYTES(old_form.begin(), old_form.end() - 5)},
        {"old form, a text too long", long_text},
        {"current form cut short", BYTES(current.begin(), current.end() - 1)},
        {"header cut short", BYTES(current.begin(), current.begin() + 11)},
        {"empty", {}},
    };
    for (const auto &c : cases) {
        write_bytes(file("bad"), c.bytes);
        TACTICS loaded;
        EXPECT_FALSE(loaded.load(folder, "bad")) << c.what;
        // A refused file must keep its exact bytes, since loading is also what rewrites files and
        // a wrong guess would destroy it.
        EXPECT_EQ(read_bytes(file("bad")), c.bytes) << c.what;
        EXPECT_EQ(entries(), std::set<std::string>{"bad.tac"}) << c.what;
    }
    TACTICS missing;
    EXPECT_FALSE(missing.load(folder, "missing"));
}

TEST_F(TacticsFile, OnlyPlainNamesAreLoadedOrSaved)
{
    TACTICS tactics = make_tactics();
    ASSERT_TRUE(tactics.save(folder, "plain"));
    // Both copies are valid tactic files at places that the names below would reach. A false
    // answer for them therefore comes from the name and not from a missing file.
    fs::copy_file(file("plain"), place / ".hidden.tac");
    fs::copy_file(file("plain"), root / "outside.tac");
    for (const char *name : {"", ".hidden", "../outside", "sub/plain", "sub\\plain", "..", "."}) {
        TACTICS loaded;
        EXPECT_FALSE(loaded.load(folder, name)) << name;
        EXPECT_FALSE(tactics.save(folder, name)) << name;
    }
    // Neither loading nor saving under the refused names has added a file here.
    EXPECT_EQ(entries(), (std::set<std::string>{".hidden.tac", "plain.tac"}));
    EXPECT_EQ(read_bytes(root / "outside.tac"), read_bytes(file("plain")));
}

TEST_F(TacticsFile, AConversionOrUpgradeThatCannotBeSavedLeavesTheOldFile)
{
    const BYTES old_form = write_old_tactic_file(make_tactics(), 10);
    write_bytes(file("kept"), old_form);
    ASSERT_TRUE(make_tactics().save(folder, "older"));
    BYTES older = read_bytes(file("older"));
    older[9] = 9;
    write_bytes(file("older"), older);
    // The folder is read-only, and the places of the new files are taken, which stops even
    // a writer that folder permissions do not stop.
    fs::create_directory(place / "kept.tac.new");
    fs::create_directory(place / "older.tac.new");
    // From here until the permission is given back only EXPECT is used. A failing ASSERT would
    // leave the test at once, with the folder still read-only.
    fs::permissions(place, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    TACTICS loaded;
    // Converting the old form counts as failed when it cannot be saved, unlike the version upgrade
    // below, which still answers true.
    EXPECT_FALSE(loaded.load(folder, "kept"));
    EXPECT_FALSE(loaded.save(folder, "kept"));
    // The upgraded tactic is still the one asked for; the file is upgraded at a later load.
    TACTICS upgraded;
    EXPECT_TRUE(upgraded.load(folder, "older"));
    EXPECT_EQ(upgraded.version, 10);
    // Entries can be removed from a folder only with write permission, so it must be back before
    // the test ends.
    fs::permissions(place, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(read_bytes(file("kept")), old_form);
    EXPECT_EQ(read_bytes(file("older")), older);
    // The two directories standing in the way are still there, and no other leftovers have joined
    // them.
    EXPECT_EQ(entries(), (std::set<std::string>{"kept.tac.new", "kept.tac", "older.tac.new", "older.tac"}));
}
