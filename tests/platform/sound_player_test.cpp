// Sounds on SDL's dummy audio device, which plays its queue away in real time: what the
// channels hold and what they mix.
#include "platform/sound_player.h"

#include "foundation/file_name.h"
#include "platform/host/host.h"
#include "platform/host/host_audio.h"
#include "platform/main_loop.h"
#include "picture_writers.h"
#include "platform_fixture.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace picture_writers;
using platform_fixture::SCOPED_VARIABLE;
using platform_fixture::TEMP_FOLDER;

namespace {

// Packs samples as 16-bit little-endian bytes, the order wave files use: 1000 is 0x03E8 and
// becomes E8 03, and -2 becomes FE FF.
std::string samples16(std::initializer_list<int16_t> values)
{
    std::string out;
    for (int16_t v : values) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    }
    return out;
}

// n frames of a stereo 16-bit sound at 44,100 Hz, every frame (left, right).
WAVE stereo(int32_t frames, int16_t left, int16_t right)
{
    WAVE wave;
    wave.channels = 2;
    wave.block_align = 4;
    for (int32_t i = 0; i < frames; ++i)
        wave.data += samples16({left, right});
    return wave;
}

// Gives each test a folder of its own for sounds and a player that reads from it. Tests write a
// wave file with add(), start it with play() and pull the result with mixed(), which moves the
// channels on by as many frames as it returns.
class SoundPlayer : public testing::Test
{
protected:
    // The program folder is set to "bin", and the sounds are found in "data/sounds" beside it. The
    // variable is built from temp.path, so temp has to stay declared before program; player comes
    // last and so is destroyed while both still exist.
    SoundPlayer() : program("BW4_PROGRAM_FOLDER", (temp.path / "bin").string())
    {
        std::filesystem::create_directories(temp.path / "bin");
        std::filesystem::create_directories(temp.path / "data" / "sounds");
    }
    void SetUp() override { ASSERT_TRUE(host::is_audio_open()) << "the dummy device opens"; }
    // Volumes, pans and the mix are reached without the player object, so channel state is shared
    // between tests and has to be released here. The flag is global too, and one test leaves it at
    // 0.
    void TearDown() override
    {
        player.shut_down();
        play_sounds_flag = 1;
    }

    void add(const char *name, const WAVE &wave) const { add_bytes(name, wave_bytes(wave)); }
    void add_bytes(const char *name, const std::string &bytes) const
    {
        platform_fixture::write_file(temp.path / "data" / "sounds" / (std::string(name) + ".wav"), bytes);
    }

    // The next frames the channels mix.
    static std::vector<int16_t> mixed(int32_t frames)
    {
        // Each frame is a left and a right sample. The buffer starts out as 12345 so that silence
        // counts only if the mixer really wrote zeros.
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
        mix_sounds(out.data(), frames);
        return out;
    }

    TEMP_FOLDER temp;
    SCOPED_VARIABLE program;
    SOUND_PLAYER player;
};

} // namespace

TEST_F(SoundPlayer, VolumeAndPanAreHundredthsOfADecibel)
{
    add("tone", stereo(8, 1000, 1000));
    const struct
    {
        // Volume is held to 0 to 100 and gives (volume - 100) * 50, so 50 is -2500 and 1 is -4950,
        // except that 0 drops to -10000. Pan is held to -100 to 100 and multiplied by 100, so 37
        // is 3700 and 250 is 10000.
        int32_t volume, pan, level, position;
    } cases[] = {
        {0, 0, -10000, 0},     {50, -100, -2500, -10000}, {100, 250, 0, 10000},
        {1, 0, -4950, 0},      {120, -300, 0, -10000},    {-5, 37, -10000, 3700},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(player.play(4, FILE_NAME("tone"), c.volume, c.pan, false)) << c.volume << " " << c.pan;
        EXPECT_EQ(SOUND_PLAYER::get_volume(4), c.level) << c.volume;
        EXPECT_EQ(SOUND_PLAYER::get_pan(4), c.position) << c.pan;
    }
    EXPECT_FALSE(player.play(10, FILE_NAME("tone"), 100, 0, false));
    EXPECT_FALSE(player.play(-2, FILE_NAME("tone"), 100, 0, false));
    EXPECT_FALSE(player.is_playing(10));
    EXPECT_FALSE(player.is_playing(-1));
    EXPECT_FALSE(player.play(0, FILE_NAME("absent"), 100, 0, false));
}

TEST_F(SoundPlayer, ChannelsMixWithTheirLevelsAndEndUnlessTheyLoop)
{
    add("left", stereo(3, 1000, 1000));
    add("loud", stereo(2, 30000, -30000));
    add("quiet", stereo(1, 8000, 8000));
    // Frame 0 holds all three sounds: 1000 + 30000 on the left and -30000 + 450 on the right.
    // "quiet" ends after one frame and "left" after three, while the two frames of "loud" go
    // round, so frame 3 is "loud" alone.
    ASSERT_TRUE(player.play(0, FILE_NAME("left"), 100, -100, false));
    ASSERT_TRUE(player.play(1, FILE_NAME("loud"), 100, 0, true));
    ASSERT_TRUE(player.play(2, FILE_NAME("quiet"), 50, 100, false));
    EXPECT_TRUE(player.is_playing(0));
    // -25 dB is 0.0562 of the level: 8000 gives 450 on the right, nothing on the left.
    EXPECT_EQ(mixed(4), (std::vector<int16_t>{31000, -29550, 31000, -30000, 31000, -30000, 30000, -30000}));
    EXPECT_FALSE(player.is_playing(0));
    EXPECT_FALSE(player.is_playing(2));
    EXPECT_TRUE(player.is_playing(1));
    // The loop goes round again: two sounds at full level are clipped.
    ASSERT_TRUE(player.play(3, FILE_NAME("loud"), 100, 0, false));
    // 30000 + 30000 is past what 16 bits hold, so the sum has to stop at 32767 and -32768 and must
    // not wrap to the other sign.
    EXPECT_EQ(mixed(2), (std::vector<int16_t>{32767, -32768, 32767, -32768}));

    // Stopping every channel leaves nothing to mix.
    player.stop(-1);
    EXPECT_FALSE(player.is_playing(1));
    EXPECT_EQ(mixed(2), (std::vector<int16_t>{0, 0, 0, 0}));
}

TEST_F(SoundPlayer, PlaySoundsOffAnswersTrueAndLeavesTheChannelsAlone)
{
    add("crowd", stereo(4, 100, 100));
    ASSERT_TRUE(player.play(2, FILE_NAME("crowd"), 50, 0, true));
    play_sounds_flag = 0;
    // The file doesn't exist, yet the answer is true: with the flag off the name is not checked,
    // and the sound already on the channel keeps its volume.
    EXPECT_TRUE(player.play(2, FILE_NAME("absent"), 100, 100, false));
    EXPECT_TRUE(player.play(5, FILE_NAME("crowd"), 100, 0, false));
    EXPECT_TRUE(player.is_playing(2));
    EXPECT_EQ(SOUND_PLAYER::get_volume(2), -2500);
    EXPECT_FALSE(player.is_playing(5));
}

TEST_F(SoundPlayer, WaveFilesOfEightAndSixteenBitsAndAnyChannelsLoad)
{
    WAVE mono;
    // 8-bit samples are unsigned around 0x80, so 0xC0 is (192 - 128) * 256 = 16384, and the single
    // channel is heard on both sides.
    mono.bits = 8;
    mono.block_align = 1;
    mono.data = std::string(4, static_cast<char>(0xC0));
    // Of six channels the first two are kept as left and right, and the other four are dropped.
    WAVE six;
    six.channels = 6;
    six.block_align = 12;
    six.data = samples16({100, 200, 300, 400, 500, 600, -100, -200, -300, -400, -500, -600});
    WAVE padded = stereo(0, 0, 0);
    // The frame is 6 bytes although its two samples fill 4, so the reader has to step by the block
    // alignment; stepping by sample size would play the 99s.
    padded.block_align = 6;
    padded.data = samples16({700, 800, 99, -700, -800, 99});
    const struct
    {
        const char *name;
        WAVE wave;
        std::vector<int16_t> first_frames;
    } cases[] = {
        {"mono8", mono, {16384, 16384, 16384, 16384}},
        {"stereo16", stereo(2, 1000, -2000), {1000, -2000, 1000, -2000}},
        {"six", six, {100, 200, -100, -200}},
        {"padded", padded, {700, 800, -700, -800}},
    };
    for (const auto &c : cases) {
        add(c.name, c.wave);
        ASSERT_TRUE(player.play(0, FILE_NAME(c.name), 100, 0, false)) << c.name;
        EXPECT_EQ(mixed(2), c.first_frames) << c.name;
    }

    // Another rate is converted once to the device's: twice the frames at half the rate.
    WAVE half = stereo(400, 5000, 5000);
    half.rate = 22050;
    add("half", half);
    ASSERT_TRUE(player.play(0, FILE_NAME("half"), 100, 0, false));
    int32_t frames = 0;
    // The limit of 2000 frames ends the loop if the sound never stops. Frames are counted in tens,
    // so the count can run up to 9 past the true end, which the tolerance of 20 below takes in.
    while (player.is_playing(0) && frames < 2000) {
        mixed(10);
        frames += 10;
    }
    EXPECT_NEAR(frames, 800, 20);
}

TEST_F(SoundPlayer, DamagedWaveFilesAreRefused)
{
    const std::string good = wave_bytes(stereo(4, 1, 2));
    // Overwrites bytes in a copy of the good file without changing its length, so each case has
    // one broken field. Values with zero bytes are passed with an explicit length, since a plain
    // literal would end at the first zero.
    const auto changed = [&](size_t at, const std::string &bytes) {
        std::string file = good;
        file.replace(at, bytes.size(), bytes);
        return file;
    };
    const struct
    {
        const char *what;
        std::string file;
    } cases[] = {
        {"RIFF", changed(0, "RIFX")},
        {"WAVE", changed(8, "WAVF")},
        {"fmt", changed(12, "fmx")},
        {"float samples", changed(20, std::string("\x03\x00", 2))},
        {"no channels", changed(22, std::string("\x00\x00", 2))},
        {"rate 0", changed(24, std::string(4, '\0'))},
        {"rate of 5,000,000", changed(24, std::string("\x40\x4B\x4C\x00", 4))},
        {"block alignment 0", changed(32, std::string("\x00\x00", 2))},
        {"block alignment below the channels' samples", changed(32, std::string("\x03\x00", 2))},
        {"24 bits", changed(34, std::string("\x18\x00", 2))},
        {"data length past the file", changed(40, std::string("\x11\x00\x00\x00", 4))},
        {"data length of 4 GB", changed(40, std::string("\xFF\xFF\xFF\xFF", 4))},
        {"header cut short", good.substr(0, 43)},
    };
    for (const auto &c : cases) {
        add_bytes("damaged", c.file);
        EXPECT_FALSE(player.play(1, FILE_NAME("damaged"), 100, 0, false)) << c.what;
        EXPECT_FALSE(player.is_playing(1)) << c.what;
    }
    // Damaged files are refused without a report, unlike the sound that is too long at the end of
    // this test.
    EXPECT_TRUE(get_captured_reports().empty());
    // The data length is always the header's: a file longer than it plays that much.
    add_bytes("longer", changed(40, std::string("\x08\x00\x00\x00", 4)));
    // 8 bytes are two stereo frames, so the channel is finished after two although the file holds
    // four.
    ASSERT_TRUE(player.play(1, FILE_NAME("longer"), 100, 0, false));
    mixed(2);
    EXPECT_FALSE(player.is_playing(1));

    // A sound longer than a channel holds (400 frames at 1 Hz) is a warning.
    WAVE slow = stereo(400, 1, 1);
    // Converted to the device's rate, 400 seconds come to over 17 million frames.
    slow.rate = 1;
    add("slow", slow);
    EXPECT_FALSE(player.play(1, FILE_NAME("slow"), 100, 0, false));
    EXPECT_EQ(count_captured_reports("DirectSound ERROR: Out of memory"), 1);
}

TEST_F(SoundPlayer, ThePlatformPassKeepsATenthOfASecondQueued)
{
    add("long", stereo(44100, 500, 500));
    feed_sound_device();
    EXPECT_EQ(host::get_queued_audio_frames(), 0) << "nothing playing, nothing queued";
    ASSERT_TRUE(player.play(0, FILE_NAME("long"), 100, 0, false));
    feed_sound_device();
    const int32_t queued = host::get_queued_audio_frames();
    EXPECT_GT(queued, 0);
    EXPECT_LE(queued, host::audio_rate / 10);
    // The device plays it away in real time (the machine may be busy: up to 5 s), and the
    // next pass tops it up from the sound.
    const uint32_t began = host::get_tick_count();
    // Subtracting unsigned ticks stays right even if the counter wraps. The loop ends on a drained
    // queue or on the time limit, and the assertion after it tells the two apart.
    while (host::get_queued_audio_frames() >= queued && host::get_tick_count() - began < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_LT(host::get_queued_audio_frames(), queued);
    feed_sound_device();
    // One device buffer (1,024 frames) may have gone since.
    EXPECT_GE(host::get_queued_audio_frames(), host::audio_rate / 10 - 2048);
    EXPECT_TRUE(player.is_playing(0));
}

TEST_F(SoundPlayer, ShuttingDownReleasesEveryChannel)
{
    add("tone", stereo(100, 10, 10));
    ASSERT_TRUE(player.play(6, FILE_NAME("tone"), 100, 0, true));
    player.shut_down();
    EXPECT_FALSE(host::is_audio_open());
    EXPECT_FALSE(player.is_playing(6));
    // With the device closed play() fails, where switching sounds off by the flag answers true.
    EXPECT_FALSE(player.play(6, FILE_NAME("tone"), 100, 0, true));
    player.start();
    // Starting again opens the device with empty channels: the looping sound from before does not
    // come back.
    EXPECT_FALSE(player.is_playing(6));
    EXPECT_EQ(SOUND_PLAYER::get_volume(6), 0);
    EXPECT_EQ(mixed(1), (std::vector<int16_t>{0, 0}));
}
