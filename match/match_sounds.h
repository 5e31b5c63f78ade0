// The crowd noise and effects of a watched match: rows of sound samples read from the
// match sounds configuration, one sample of a row chosen by weight and played on the
// channel of its kind, once or looping.
#pragma once

#include "foundation/raw_string.h"

#include <cstdint>
#include <memory>
#include <vector>

class SOUND_PLAYER;

struct MATCH_SOUND_SAMPLE
{
    // The sound's file name without its extension.
    static constexpr int32_t longest_name = 26;

    RAW_STRING name;
    uint8_t loop = 0;
    // 0 once on the position's channel; 1 looping on a free channel 2-9 with the position's
    // volume and pan; 2 the same with the centre volume, centred; any other nothing.
    int32_t kind = 0;
    int16_t weight = 0;
};

class MATCH_SOUNDS
{
public:
    // The first free-channel and the channels looked at for loops.
    static constexpr int32_t first_free_channel = 2;
    static constexpr int32_t free_channels = 8;
    // The highest row a line may name: a row number builds every row below it.
    static constexpr int32_t highest_row = 255;
    // The lines of the configuration read at most.
    static constexpr int32_t most_lines = 100000;

    MATCH_SOUNDS() = default;
    virtual ~MATCH_SOUNDS();
    MATCH_SOUNDS(const MATCH_SOUNDS &) = delete;
    MATCH_SOUNDS &operator=(const MATCH_SOUNDS &) = delete;

    // The two positions' pans and volumes and the centred loops' volume; the device is
    // made the first time, else its channels stopped; the table is read again.
    void setup(int32_t first_pan, int32_t first_volume, int32_t second_pan, int32_t second_volume,
               int32_t centre_volume);
    // Frees the table and reads "sounds/match_sounds.cfg" of the data folder; a missing
    // file leaves it empty.
    void load();
    // One sample of the row, chosen by weight, on the channel its kind gives.
    void play_row(int32_t row, bool first_position);

    int32_t get_row_count() const { return static_cast<int32_t>(rows.size()); }
    const std::vector<MATCH_SOUND_SAMPLE> &get_row(int32_t row) const { return rows[static_cast<size_t>(row)]; }

protected:
    // The platform's player; a test gives one that records.
    virtual std::unique_ptr<SOUND_PLAYER> make_device();

private:
    // False when loading stops at this line.
    bool read_line(const RAW_STRING &line);

    int32_t first_pan = -100;
    int32_t first_volume = 70;
    int32_t second_pan = 100;
    int32_t second_volume = 35;
    int32_t centre_volume = 55;
    std::unique_ptr<SOUND_PLAYER> device;
    std::vector<std::vector<MATCH_SOUND_SAMPLE>> rows;
    // The row last started on each of channels 2-9.
    int32_t channel_rows[free_channels] = {-1, -1, -1, -1, -1, -1, -1, -1};
};
