// Sound playback: short wave files played on ten channels at a time, each with its own
// volume and stereo position, once or looping. The device and the channels are the
// process's; the channels are mixed on the main thread in every platform pass and about
// 100 ms of mixed sound is kept queued on the device. Without a device the player is
// silent and every operation does nothing.
#pragma once

#include <cstdint>
#include <vector>

class FILE_NAME;
class FILE_STREAM;

// The sound player's program-wide switch: 1 (the start) plays the program's sounds,
// 0 keeps it silent.
extern uint8_t play_sounds_flag;

class SOUND_PLAYER
{
public:
    static constexpr int32_t channel_count = 10;
    // Volume and pan as the device takes them, in hundredths of a decibel.
    static constexpr int32_t silence = -10000;

    // Starts the device.
    SOUND_PLAYER() { start(); }
    virtual ~SOUND_PLAYER() = default;
    SOUND_PLAYER(const SOUND_PLAYER &) = delete;
    SOUND_PLAYER &operator=(const SOUND_PLAYER &) = delete;

    // Opens the device unless it is open; every channel starts empty.
    void start();
    // Closes the device and empties every channel.
    void shut_down();
    // Channel -1 every channel, 0 to 9 that one: stopped and emptied.
    virtual void stop(int32_t channel);
    // Loads the sound "sounds/<name>.wav" of the data folder into the channel and plays it
    // from its start: volume 0-100 (100 full, 0 silent), pan -100 (left) to 100 (right).
    // With "Play Sounds" off, true at once and nothing changes.
    virtual bool play(int32_t channel, const FILE_NAME &name, int32_t volume, int32_t pan, bool loop);
    // True while the channel's sound has frames left to play, or loops.
    virtual bool is_playing(int32_t channel) const;
    bool load(int32_t channel, const FILE_NAME &name);

    // The channel's volume and pan as set for its sound; 0 without one.
    static int32_t get_volume(int32_t channel);
    static int32_t get_pan(int32_t channel);
};

// A sound as the device plays it: stereo frames at 44,100 Hz, left sample first.
struct SOUND
{
    std::vector<int16_t> samples;
    int32_t get_frame_count() const { return static_cast<int32_t>(samples.size() / 2); }
};

enum class WAVE_READ : uint8_t
{
    read,
    // Not a wave file the player takes.
    refused,
    // More than a sound may hold.
    too_large,
};

// The canonical 44-byte header ("RIFF", "WAVE", "fmt"), then the samples: PCM of 8 or 16
// bits on one channel or more (the first two play), a block alignment that holds a sample
// of every channel, and a data length within the file.
WAVE_READ read_wave_file(FILE_STREAM &stream, SOUND &sound);

// Adds the playing channels' next frames into the stereo frames given (cleared first),
// moving each channel on; a channel that reaches its end stops unless it loops.
void mix_sounds(int16_t *frames, int32_t frame_count);
// The platform pass's share: tops the device's queue up to about 100 ms of mixed sound.
void feed_sound_device();
