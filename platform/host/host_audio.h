// The sound device over SDL's audio: 44,100 Hz stereo signed 16-bit samples, fed by
// queueing what the program mixes itself (no callback thread), and the conversion of a
// sound's samples to that form. Plain C++ with no game types, like host.h.
#pragma once

#include <cstdint>
#include <vector>

namespace host {

constexpr int32_t audio_rate = 44100;
constexpr int32_t audio_channels = 2;
// The highest rate a sound may have: SDL's converter miscounts its buffers far above it
// (a wave file names any rate), and no recording has more.
constexpr uint32_t max_sound_rate = 384000;

// SDL's default audio device, playing; false when none opens.
bool open_audio();
void close_audio();
bool is_audio_open();
// Frames queued and not yet played; 0 without a device.
int32_t get_queued_audio_frames();
// Stereo frames, left sample first.
bool queue_audio(const int16_t *frames, int32_t frame_count);

// Samples of 8 bits (unsigned) or 16 bits (signed, little-endian), one or two channels
// interleaved, at the rate given (1 to max_sound_rate), as the device's stereo frames at
// 44,100 Hz. False when SDL cannot convert them; too_long, and false, when more than
// max_frames would result.
bool convert_samples(const uint8_t *samples, uint32_t length, int32_t bits, int32_t channels, uint32_t rate,
                     uint32_t max_frames, std::vector<int16_t> &frames, bool &too_long);

} // namespace host
