/*
 * Keeps one SDL playback device fed by queueing, and converts sounds to the form it plays.
 * open_audio starts SDL's audio part if it is not running, opens the device and lets it run;
 * queue_audio then adds frames, and get_queued_audio_frames tells a caller how far ahead it is.
 * These share the device id, where zero means closed, so queueing before a successful open just
 * answers false. convert_samples uses a stream of its own and works without an open device.
 */
#include "platform/host/host_audio.h"

#include <SDL2/SDL.h>

namespace host {

namespace {

SDL_AudioDeviceID device = 0;
// Whether the audio part of SDL was started here, and so is stopped here.
bool started_audio = false;

void stop_audio()
{
    if (started_audio)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_audio = false;
}

} // namespace

bool open_audio()
{
    if (device)
        return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        started_audio = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = audio_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = audio_channels;
    wanted.samples = 1024;
    // A null callback is what puts the device in queueing mode; SDL_QueueAudio refuses a device
    // that has one.
    wanted.callback = nullptr;
    // SDL converts to whatever the hardware takes: the queue is always in this form.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device) {
        stop_audio();
        return false;
    }
    // SDL opens a device paused, so nothing would play without this.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void close_audio()
{
    if (!device)
        return;
    SDL_CloseAudioDevice(device);
    device = 0;
    stop_audio();
}

bool is_audio_open()
{
    return device != 0;
}

int32_t get_queued_audio_frames()
{
    // A frame is 2 channels of 2 bytes, so 17,640 queued bytes are 4,410 frames, a tenth of a
    // second.
    return device ? static_cast<int32_t>(SDL_GetQueuedAudioSize(device) / (audio_channels * 2)) : 0;
}

bool queue_audio(const int16_t *frames, int32_t frame_count)
{
    if (!device || !frames || frame_count <= 0)
        return false;
    return SDL_QueueAudio(device, frames, static_cast<Uint32>(frame_count) * audio_channels * 2) == 0;
}

bool convert_samples(const uint8_t *samples, uint32_t length, int32_t bits, int32_t channels, uint32_t rate,
                     uint32_t max_frames, std::vector<int16_t> &frames, bool &too_long)
{
    too_long = false;
    frames.clear();
    if (!samples || (bits != 8 && bits != 16) || (channels != 1 && channels != 2) || rate == 0 || rate > max_sound_rate)
        return false;
    const uint32_t frame_bytes = static_cast<uint32_t>(channels * bits / 8);
    // A part frame at the end is dropped: 10 bytes of 16-bit stereo are 2 frames of 4 bytes.
    const uint64_t in_frames = length / frame_bytes;
    // The stream holds all it makes: its size is checked before it is asked.
    const uint64_t out_frames = in_frames * audio_rate / rate + 1;
    if (out_frames > max_frames) {
        too_long = true;
        return false;
    }
    SDL_AudioStream *stream = SDL_NewAudioStream(bits == 8 ? AUDIO_U8 : AUDIO_S16LSB, static_cast<Uint8>(channels),
                                                 static_cast<int>(rate), AUDIO_S16SYS, audio_channels, audio_rate);
    if (!stream)
        return false;
    bool ok = in_frames == 0 ||
              SDL_AudioStreamPut(stream, samples, static_cast<int>(in_frames * frame_bytes)) == 0;
    // The resampler holds back its last samples until it is flushed; without this the end of the
    // sound would be missing.
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    const int available = ok ? SDL_AudioStreamAvailable(stream) : 0;
    if (ok && available > 0) {
        const size_t count = static_cast<size_t>(available) / (audio_channels * 2);
        if (count > max_frames + 64) {
            too_long = true;
            ok = false;
        } else {
            frames.resize(count * audio_channels);
            const int got = SDL_AudioStreamGet(stream, frames.data(), static_cast<int>(count * audio_channels * 2));
            ok = got >= 0;
            frames.resize(ok ? static_cast<size_t>(got) / 2 / audio_channels * audio_channels : 0);
        }
    }
    SDL_FreeAudioStream(stream);
    if (!ok)
        frames.clear();
    return ok;
}

} // namespace host
