/*
 * Plays WAV files on a fixed set of channels by mixing them in software and topping up the audio
 * device's queue. play loads a file into a channel through read_wave_file, then turns volume and
 * pan into one gain for each side. feed_sound_device has to be called regularly: it asks
 * mix_sounds for the frames the queue lacks, and only that mixing moves a channel forward and ends
 * a finished sound. Player and mixer share the channel array, so stopping a sound just resets its
 * entry.
 */
#include "platform/sound_player.h"

#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "platform/host/host_audio.h"

#include <cmath>
#include <cstring>

uint8_t play_sounds_flag = 1;

namespace {

constexpr int32_t header_size = 44;
constexpr uint16_t pcm_format = 1;
// The longest sound a channel holds, and the most bytes of samples read for one: the
// match's sounds last seconds.
constexpr uint32_t max_sound_frames = host::audio_rate * 300;
constexpr uint32_t max_sound_bytes = 64u << 20;
// What a pass keeps queued: enough that a slow frame is not heard, little enough that a
// new sound starts at once.
constexpr int32_t queued_frames = host::audio_rate / 10;

struct CHANNEL
{
    SOUND sound;
    bool loaded = false;
    bool playing = false;
    bool looping = false;
    int32_t position = 0;
    int32_t volume = 0;
    int32_t pan = 0;
    float left_gain = 0;
    float right_gain = 0;
};

CHANNEL channels[SOUND_PLAYER::channel_count];

void empty(CHANNEL &channel)
{
    channel = CHANNEL();
}

// A level in hundredths of a decibel as a factor; silence is 0.
float gain_of(int32_t level)
{
    if (level <= SOUND_PLAYER::silence)
        return 0;
    // A factor of ten in amplitude is 20 dB, or 2000 of these units: -2000 gives 0.1 and -600
    // about 0.5.
    return static_cast<float>(std::pow(10.0, level / 2000.0));
}

int32_t clamp(int32_t value, int32_t low, int32_t high)
{
    return value < low ? low : (value > high ? high : value);
}

// Built byte by byte, so host byte order and alignment do not matter: 44 AC 00 00 gives 44100. The
// casts keep a high top byte from shifting into a sign bit.
uint32_t little32(const uint8_t *bytes)
{
    return bytes[0] | static_cast<uint32_t>(bytes[1]) << 8 | static_cast<uint32_t>(bytes[2]) << 16 |
           static_cast<uint32_t>(bytes[3]) << 24;
}

uint16_t little16(const uint8_t *bytes)
{
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

bool is_channel(int32_t channel)
{
    return channel >= 0 && channel < SOUND_PLAYER::channel_count;
}

} // namespace

// too_large is kept apart from refused because load reports only the former as an error.
WAVE_READ read_wave_file(FILE_STREAM &stream, SOUND &sound)
{
    sound.samples.clear();
    uint8_t header[header_size];
    if (!stream.read_exactly(header, header_size) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0 || std::memcmp(header + 12, "fmt", 3) != 0)
        return WAVE_READ::refused;
    const uint16_t format = little16(header + 20);
    const uint16_t channels = little16(header + 22);
    const uint32_t rate = little32(header + 24);
    const uint16_t block_align = little16(header + 32);
    const uint16_t bits = little16(header + 34);
    const uint32_t length = little32(header + 40);
    const int32_t bytes = bits / 8;
    // A block must hold one sample of every channel: 0 would divide, less would read past it.
    if (format != pcm_format || (bits != 8 && bits != 16) || channels == 0 ||
        block_align < static_cast<uint32_t>(channels) * static_cast<uint32_t>(bytes))
        return WAVE_READ::refused;
    // The data length comes from the header, and must lie within the file.
    const int32_t file_length = stream.get_length();
    // The first test keeps the subtraction from going negative, which the cast would turn into a
    // huge limit.
    if (file_length < header_size || length > static_cast<uint32_t>(file_length - header_size))
        return WAVE_READ::refused;
    if (length > max_sound_bytes)
        return WAVE_READ::too_large;
    std::vector<uint8_t> data(length);
    if (length > 0 && !stream.read_exactly(data.data(), static_cast<int32_t>(length)))
        return WAVE_READ::refused;
    // Beyond two channels the first two play.
    const int32_t kept = channels > 1 ? 2 : 1;
    // An incomplete last block is dropped. With four 16-bit channels in blocks of 8 bytes, the
    // first 4 bytes of each block are kept.
    const uint32_t frames = length / block_align;
    std::vector<uint8_t> packed(static_cast<size_t>(frames) * kept * bytes);
    for (uint32_t f = 0; f < frames; ++f)
        std::memcpy(packed.data() + static_cast<size_t>(f) * kept * bytes, data.data() + static_cast<size_t>(f) * block_align,
                    static_cast<size_t>(kept * bytes));
    bool too_long = false;
    if (!host::convert_samples(packed.data(), static_cast<uint32_t>(packed.size()), bits, kept, rate,
                               max_sound_frames, sound.samples, too_long))
        return too_long ? WAVE_READ::too_large : WAVE_READ::refused;
    return WAVE_READ::read;
}

void SOUND_PLAYER::start()
{
    if (host::is_audio_open())
        return;
    for (CHANNEL &channel : channels)
        empty(channel);
    // A device that does not open leaves the player silent: the game goes on without sound.
    host::open_audio();
}

void SOUND_PLAYER::shut_down()
{
    host::close_audio();
    for (CHANNEL &channel : channels)
        empty(channel);
}

void SOUND_PLAYER::stop(int32_t channel)
{
    if (!host::is_audio_open())
        return;
    if (channel == -1) {
        for (CHANNEL &each : channels)
            empty(each);
    } else if (is_channel(channel)) {
        empty(channels[channel]);
    }
}

bool SOUND_PLAYER::play(int32_t channel, const FILE_NAME &name, int32_t volume, int32_t pan, bool loop)
{
    if (!host::is_audio_open())
        return false;
    // With sounds switched off the request counts as done and no file is read.
    if (!play_sounds_flag)
        return true;
    if (!is_channel(channel))
        return false;
    stop(channel);
    if (!load(channel, name))
        return false;
    // load resets the channel, so gains, position and flags can only be set after it.
    CHANNEL &c = channels[channel];
    c.pan = clamp(pan, -100, 100) * 100;
    // Volumes 0 to 100 map to -5000 to 0: 75 gives -1250, a factor of about 0.24. Volume 0 becomes
    // silence, whose factor is exactly 0.
    const int32_t attenuation = clamp(volume, 0, 100) * 50 - 5000;
    c.volume = attenuation <= -5000 ? silence : attenuation;
    // The pan attenuates the side away from it.
    const float level = gain_of(c.volume);
    // A pan of 30 is held as 3000, so the left side takes -3000, a factor of about 0.03, while the
    // right keeps the full level.
    c.left_gain = level * gain_of(c.pan > 0 ? -c.pan : 0);
    c.right_gain = level * gain_of(c.pan < 0 ? c.pan : 0);
    c.position = 0;
    c.looping = loop;
    c.playing = true;
    return true;
}

// The position counts mixed frames, not heard ones, so this can turn false while the end of the
// sound is still in the device's queue.
bool SOUND_PLAYER::is_playing(int32_t channel) const
{
    if (!host::is_audio_open() || !is_channel(channel))
        return false;
    const CHANNEL &c = channels[channel];
    return c.loaded && c.playing && (c.looping || c.position < c.sound.get_frame_count());
}

// Leaves the channel loaded but not playing; play starts it. If the file cannot be opened the
// channel keeps its content, while a file that opens but is not accepted leaves it empty.
bool SOUND_PLAYER::load(int32_t channel, const FILE_NAME &name)
{
    if (!host::is_audio_open() || !is_channel(channel))
        return false;
    FOLDER folder(FOLDER::data_folder);
    if (!folder.enter_subfolder("sounds"))
        return false;
    FILE_STREAM stream;
    if (!stream.open_without_header(folder, name, FILE_TYPE(".wav"), 0, FILE_STREAM::read_binary))
        return false;
    CHANNEL &c = channels[channel];
    empty(c);
    const WAVE_READ read = read_wave_file(stream, c.sound);
    stream.close();
    if (read != WAVE_READ::read) {
        empty(c);
        if (read == WAVE_READ::too_large)
            report_error(true, "DirectSound ERROR: Out of memory", 0);
        return false;
    }
    c.loaded = true;
    return true;
}

// In hundredths of a decibel, not the 0 to 100 given to play: 75 reads back as -1250.
int32_t SOUND_PLAYER::get_volume(int32_t channel)
{
    return is_channel(channel) && channels[channel].loaded ? channels[channel].volume : 0;
}

int32_t SOUND_PLAYER::get_pan(int32_t channel)
{
    return is_channel(channel) && channels[channel].loaded ? channels[channel].pan : 0;
}

void mix_sounds(int16_t *frames, int32_t frame_count)
{
    if (!frames || frame_count <= 0)
        return;
    // Channels are summed as floats and limited only at the end, so 30000 plus 10000 gives 32767
    // instead of wrapping to a negative sample.
    std::vector<float> mixed(static_cast<size_t>(frame_count) * 2, 0.0f);
    for (CHANNEL &c : channels) {
        const int32_t length = c.sound.get_frame_count();
        if (!c.loaded || !c.playing)
            continue;
        // An empty sound has no frame at position 0 either, so looping back could not help it.
        if (length == 0) {
            c.playing = false;
            continue;
        }
        for (int32_t f = 0; f < frame_count; ++f) {
            if (c.position >= length) {
                if (!c.looping) {
                    c.playing = false;
                    break;
                }
                c.position = 0;
            }
            mixed[static_cast<size_t>(f) * 2] += c.sound.samples[static_cast<size_t>(c.position) * 2] * c.left_gain;
            mixed[static_cast<size_t>(f) * 2 + 1] +=
                c.sound.samples[static_cast<size_t>(c.position) * 2 + 1] * c.right_gain;
            ++c.position;
        }
        // Ends a sound whose last frame was also the last of this pass, so the next pass need not
        // visit it.
        if (!c.looping && c.position >= length)
            c.playing = false;
    }
    for (size_t i = 0; i < mixed.size(); ++i) {
        const float v = std::nearbyint(mixed[i]);
        frames[i] = static_cast<int16_t>(v > 32767.0f ? 32767 : (v < -32768.0f ? -32768 : v));
    }
}

void feed_sound_device()
{
    if (!host::is_audio_open())
        return;
    bool any = false;
    for (const CHANNEL &c : channels)
        any = any || (c.loaded && c.playing);
    if (!any)
        return;
    // Only the shortfall is mixed: were the target 4410 frames, 3000 still queued would leave
    // 1410.
    const int32_t wanted = queued_frames - host::get_queued_audio_frames();
    if (wanted <= 0)
        return;
    std::vector<int16_t> frames(static_cast<size_t>(wanted) * 2);
    mix_sounds(frames.data(), wanted);
    host::queue_audio(frames.data(), wanted);
}
