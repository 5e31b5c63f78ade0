// The match sounds table: its configuration's lines, the weighted choice of a row's
// sample and the channels each kind of sample takes.
#include "scoped_variable.h"
#include "temp_folder.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "match/match_sounds.h"
#include "platform/sound_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct PLAYED
{
    int32_t channel;
    std::string name;
    int32_t volume;
    int32_t pan;
    bool loop;
};

// A player that records what it is asked and sounds nothing; a channel sounds while the
// test says so.
class RECORDING_PLAYER : public SOUND_PLAYER
{
public:
    void stop(int32_t channel) override { stopped.push_back(channel); }
    bool play(int32_t channel, const FILE_NAME &name, int32_t volume, int32_t pan, bool loop) override
    {
        played.push_back({channel, name.get_text(), volume, pan, loop});
        busy[channel] = true;
        return true;
    }
    bool is_playing(int32_t channel) const override { return channel >= 0 && channel < 10 && busy[channel]; }

    std::vector<PLAYED> played;
    std::vector<int32_t> stopped;
    bool busy[10] = {};
};

class TEST_SOUNDS : public MATCH_SOUNDS
{
public:
    RECORDING_PLAYER *player = nullptr;

protected:
    std::unique_ptr<SOUND_PLAYER> make_device() override
    {
        auto made = std::make_unique<RECORDING_PLAYER>();
        player = made.get();
        return made;
    }
};

class MatchSounds : public testing::Test
{
protected:
    MatchSounds()
    {
        const fs::path program = folder.path / "a" / "b" / "bin";
        fs::create_directories(program);
        fs::create_directories(folder.path / "a" / "b" / "data" / "sounds");
        program_variable.emplace("BW4_PROGRAM_FOLDER", program.string());
    }
    ~MatchSounds() override { FOLDER::remove_run_folder(); }

    // The configuration written, then the viewer's set-up.
    TEST_SOUNDS &set_up(const std::string &text)
    {
        std::ofstream(folder.path / "a" / "b" / "data" / "sounds" / "match_sounds.cfg", std::ios::binary) << text;
        sounds.setup(-100, 70, 100, 35, 55);
        return sounds;
    }

    TEMP_FOLDER folder;
    std::optional<SCOPED_VARIABLE> program_variable;
    TEST_SOUNDS sounds;
};

TEST_F(MatchSounds, TheConfigurationsLinesMakeRowsAndWhatIsNoSampleIsPassedOver)
{
    set_up("# crowd\n\n3, cheer, yes, 0, 2\n"
           "25,roar,no,1,1\r\n"
           "4,short,0,1\n"
           "5,a_name_far_too_long_for_it_,0,1,1\n"
           "6,../escape,0,1,1\n"
           "-3,negative,0,1,1\n"
           "300,far,0,1,1\n"
           "7,fine,ok,2,5\n"
           "no comma here\n"
           "8,after,0,0,1\n");
    ASSERT_EQ(sounds.get_row_count(), 26) << "row 25 made rows 4-24 empty";
    ASSERT_EQ(sounds.get_row(3).size(), 1u);
    EXPECT_STREQ(sounds.get_row(3)[0].name.get_text(), "cheer");
    EXPECT_EQ(sounds.get_row(3)[0].loop, 1);
    EXPECT_EQ(sounds.get_row(3)[0].weight, 2);
    EXPECT_EQ(sounds.get_row(25)[0].kind, 1);
    for (const int32_t row : {4, 5, 6, 24})
        EXPECT_TRUE(sounds.get_row(row).empty()) << row;
    ASSERT_EQ(sounds.get_row(7).size(), 1u);
    EXPECT_EQ(sounds.get_row(7)[0].loop, 1);
    EXPECT_TRUE(sounds.get_row(8).empty()) << "the line without a comma ended the loading";

    // A second set-up stops the channels and reads the table afresh; a missing file leaves
    // it empty and every row silent.
    fs::remove(folder.path / "a" / "b" / "data" / "sounds" / "match_sounds.cfg");
    sounds.setup(-100, 70, 100, 35, 55);
    EXPECT_EQ(sounds.get_row_count(), 0);
    ASSERT_NE(sounds.player, nullptr);
    EXPECT_EQ(sounds.player->stopped, (std::vector<int32_t>{-1}));
    sounds.play_row(3, true);
    EXPECT_TRUE(sounds.player->played.empty());
}

TEST_F(MatchSounds, ARowPlaysOneSampleByWeightOnTheChannelItsKindGives)
{
    // Weights 3 and 1: the first about three times in four.
    set_up("0,heavy,0,0,3\n0,light,0,0,1\n"
           "20,crowd,1,0,1\n"
           "21,loop,1,1,1\n22,loop2,1,1,1\n23,centre,1,2,1\n");
    std::srand(7);
    int32_t heavy = 0;
    for (int32_t i = 0; i < 400; ++i) {
        sounds.player->played.clear();
        sounds.play_row(0, true);
        ASSERT_EQ(sounds.player->played.size(), 1u);
        heavy += sounds.player->played[0].name == "heavy" ? 1 : 0;
    }
    EXPECT_GT(heavy, 260);
    EXPECT_LT(heavy, 340);

    // Kind 0 on the position's channel with its volume and pan, the channel stopped first.
    sounds.player->played.clear();
    sounds.play_row(20, true);
    sounds.play_row(20, false);
    ASSERT_EQ(sounds.player->played.size(), 2u);
    EXPECT_EQ(sounds.player->played[0].channel, 0);
    EXPECT_EQ(sounds.player->played[0].volume, 70);
    EXPECT_EQ(sounds.player->played[0].pan, -100);
    EXPECT_TRUE(sounds.player->played[0].loop);
    EXPECT_EQ(sounds.player->played[1].channel, 1);
    EXPECT_EQ(sounds.player->played[1].volume, 35);
    EXPECT_EQ(sounds.player->played[1].pan, 100);

    // A looping row is not started again while it sounds; another goes to the next free
    // channel; the centred kind plays at the centre volume; with 2-9 busy nothing starts.
    sounds.player->played.clear();
    sounds.play_row(21, true);
    sounds.play_row(21, false);
    sounds.play_row(22, true);
    sounds.play_row(23, true);
    ASSERT_EQ(sounds.player->played.size(), 3u);
    EXPECT_EQ(sounds.player->played[0].channel, 2);
    EXPECT_EQ(sounds.player->played[1].channel, 3);
    EXPECT_EQ(sounds.player->played[2].channel, 4);
    EXPECT_EQ(sounds.player->played[2].volume, 55);
    EXPECT_EQ(sounds.player->played[2].pan, 0);
    for (bool &busy : sounds.player->busy)
        busy = true;
    sounds.player->played.clear();
    sounds.play_row(22, true);
    EXPECT_TRUE(sounds.player->played.empty());
    sounds.play_row(99, true);
    sounds.play_row(-1, true);
    EXPECT_TRUE(sounds.player->played.empty());
}

} // namespace
