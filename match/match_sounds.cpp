/*
 * Turns a comma-separated configuration into rows of weighted samples and plays one sample of a
 * requested row. setup must come before play_row, since it makes the device and loads the table;
 * without a device or a matching row a play request does nothing. Kind 0 samples take the channel
 * of their position and replace what is there, while kinds 1 and 2 share a pool of channels in
 * which a row already sounding is not started twice.
 */
#include "match/match_sounds.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/random.h"
#include "platform/sound_player.h"

#include <cstdlib>

namespace {

// One line's fields, split at commas; blanks before a field are skipped.
class FIELDS
{
public:
    // Keeps a pointer into the line instead of a copy, so the line must outlive this object and
    // stay unchanged while fields are taken.
    explicit FIELDS(const RAW_STRING &line) : text(line.get_text()), length(line.get_length()) {}

    // The next field, and whether a comma ended it.
    RAW_STRING next(bool &ended_at_comma)
    {
        while (position < length && text[position] == ' ')
            ++position;
        const int32_t start = position;
        while (position < length && text[position] != ',')
            ++position;
        // Tells a field closed by a comma from the last one on the line. Blanks after a field's
        // text stay part of it, and once the line is used up each further call gives an empty
        // field.
        ended_at_comma = position < length;
        RAW_STRING field(text + start, position - start);
        if (ended_at_comma)
            ++position;
        return field;
    }

private:
    const char *text;
    int32_t length;
    int32_t position = 0;
};

// A sound is named by a plain file name: nothing that leaves the sounds folder.
bool is_plain_name(const RAW_STRING &name)
{
    if (name.get_length() == 0 || name.get_length() > MATCH_SOUND_SAMPLE::longest_name)
        return false;
    const char *text = name.get_text();
    // A leading dot rules out names such as ".."; separators and colons are looked for below.
    if (text[0] == '.')
        return false;
    for (int32_t i = 0; i < name.get_length(); ++i)
        if (text[i] == '/' || text[i] == '\\' || text[i] == ':')
            return false;
    return true;
}

} // namespace

// Defined here, where SOUND_PLAYER is a complete type: the header only declares it, and the
// unique_ptr has to be able to delete it.
MATCH_SOUNDS::~MATCH_SOUNDS() = default;

std::unique_ptr<SOUND_PLAYER> MATCH_SOUNDS::make_device()
{
    return std::make_unique<SOUND_PLAYER>();
}

void MATCH_SOUNDS::setup(int32_t new_first_pan, int32_t new_first_volume, int32_t new_second_pan,
                         int32_t new_second_volume, int32_t new_centre_volume)
{
    first_pan = new_first_pan;
    first_volume = new_first_volume;
    second_pan = new_second_pan;
    second_volume = new_second_volume;
    centre_volume = new_centre_volume;
    if (!device)
        device = make_device();
    else
        device->stop(-1);
    // -1 matches no row that play_row accepts, so rows remembered from before the set-up can't
    // hold back a new loop.
    for (int32_t &row : channel_rows)
        row = -1;
    load();
}

void MATCH_SOUNDS::load()
{
    // Emptied before the file is opened, so a failed open leaves no samples of an earlier load
    // behind.
    rows.clear();
    FOLDER folder(FOLDER::data_folder);
    FILE_STREAM file;
    if (!folder.enter_subfolder("sounds") ||
        !file.open(folder, FILE_NAME("match_sounds"), FILE_TYPE(".cfg"), FILE_STREAM::read_text, 0, 0)) {
        file.close();
        return;
    }
    RAW_STRING line;
    // The limit counts every line read, comments and skipped lines included.
    for (int32_t lines = 0; !file.at_end() && lines < most_lines; ++lines) {
        file.read_line(line);
        if (!read_line(line))
            break;
    }
    file.close();
}

bool MATCH_SOUNDS::read_line(const RAW_STRING &line)
{
    if (line.get_length() == 0 || line.get_text()[0] == '#')
        return true;
    FIELDS fields(line);
    bool comma = false;
    // A line without a comma after its row number, or with row -1, ends the whole load; the faults
    // tested further down cost just their own line.
    const int32_t row = fields.next(comma).to_number_or_code();
    if (!comma || row == -1)
        return false;
    bool comma_after_name = false;
    bool comma_after_loop = false;
    bool comma_after_kind = false;
    MATCH_SOUND_SAMPLE sample;
    sample.name = fields.next(comma_after_name);
    const RAW_STRING loop = fields.next(comma_after_loop);
    const RAW_STRING kind = fields.next(comma_after_kind);
    bool comma_after_weight = false;
    const RAW_STRING weight = fields.next(comma_after_weight);
    // A line of fewer than five fields, an unusable name or a row outside 0-255 is no
    // sample: it is passed over.
    if (!comma_after_name || !comma_after_loop || !comma_after_kind || weight.get_length() == 0)
        return true;
    if (!is_plain_name(sample.name) || row < 0 || row > highest_row)
        return true;
    sample.loop = loop.to_bool() ? 1 : 0;
    sample.kind = kind.to_number_or_code();
    sample.weight = static_cast<int16_t>(weight.to_number_or_code());
    // The table only grows, so rows may come in any order: row 7 in an empty table makes eight
    // rows, 0 to 6 of them empty until lines fill them.
    if (row >= get_row_count())
        rows.resize(static_cast<size_t>(row) + 1);
    rows[static_cast<size_t>(row)].push_back(sample);
    return true;
}

void MATCH_SOUNDS::play_row(int32_t row, bool first_position)
{
    if (rows.empty() || row < 0 || row >= get_row_count() || !device)
        return;
    const std::vector<MATCH_SOUND_SAMPLE> &samples = rows[static_cast<size_t>(row)];
    // Counted wide: a long row of heavy samples passes what a draw can take, and the draw
    // is then made over the most it can.
    int64_t sum = 0;
    for (const MATCH_SOUND_SAMPLE &sample : samples)
        sum += sample.weight;
    constexpr int64_t largest_draw = (int64_t{1} << 30) - 1;
    // The choice is the viewer's, not the match's: it draws from a generator of its own.
    RANDOM draws(RANDOM_SEED(static_cast<uint32_t>(std::rand()), static_cast<uint32_t>(std::rand())));
    const int64_t r = sum > 0 ? draws.get_number(static_cast<int32_t>(sum < largest_draw ? sum : largest_draw)) : 0;
    const MATCH_SOUND_SAMPLE *chosen = nullptr;
    int64_t running = 0;
    // Picks the first sample whose running total exceeds the draw. Weights 3, 0 and 5 give totals
    // 3, 3 and 8: a draw of 2 takes the first, 3 to 7 the third, and the zero weight is never
    // taken. An empty row or one of zero weights chooses nothing.
    for (const MATCH_SOUND_SAMPLE &sample : samples) {
        running += sample.weight;
        if (running > r) {
            chosen = &sample;
            break;
        }
    }
    if (!chosen)
        return;
    const FILE_NAME name(chosen->name);
    const int32_t volume = first_position ? first_volume : second_volume;
    const int32_t pan = first_position ? first_pan : second_pan;
    // Stopping the position's channel first lets a new sample cut off the old one. Whether it
    // repeats comes from the sample's loop field, not from its kind.
    if (chosen->kind == 0) {
        const int32_t channel = first_position ? 0 : 1;
        device->stop(channel);
        device->play(channel, name, volume, pan, chosen->loop != 0);
        return;
    }
    if (chosen->kind != 1 && chosen->kind != 2)
        return;
    int32_t free_channel = -1;
    // The search goes on past the first free channel because the same row may be playing on a
    // later one: with channel 2 idle and the row on channel 6, stopping early would start it
    // twice. free_channel is an index from 0, not a channel number.
    for (int32_t i = 0; i < free_channels; ++i) {
        const int32_t channel = first_free_channel + i;
        if (device->is_playing(channel)) {
            if (channel_rows[i] == row)
                return;
        } else if (free_channel < 0) {
            free_channel = i;
        }
    }
    // With the whole pool busy the new sound is dropped; none of those playing gives way.
    if (free_channel < 0)
        return;
    if (chosen->kind == 1)
        device->play(first_free_channel + free_channel, name, volume, pan, chosen->loop != 0);
    else
        device->play(first_free_channel + free_channel, name, centre_volume, 0, chosen->loop != 0);
    // The entry stays after the sound ends, which does no harm: it is compared only while its
    // channel is playing.
    channel_rows[free_channel] = row;
}
