// A wave file from outside (a sound in the data folder's "sounds"), read as the sound
// player loads it and converted to the device's frames.
//
// Beyond not crashing: a sound read holds whole stereo frames, no more than a channel may
// hold; a refused or too large file leaves no samples; reading reports nothing (the
// player warns of a sound too large itself).
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "platform/sound_player.h"

#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const std::filesystem::path sounds = std::filesystem::path(run) / "root" / "a" / "b" / "data" / "sounds";
    std::filesystem::create_directories(sounds);
    fuzz::check(fuzz::write_file((sounds / "fuzz.wav").string(), data, size), "the wave file is written");
    FOLDER folder(FOLDER::data_folder);
    fuzz::check(folder.enter_subfolder("sounds"), "the sounds folder is there");
    FILE_STREAM stream;
    fuzz::check(stream.open_without_header(folder, FILE_NAME("fuzz"), FILE_TYPE(".wav"), 0, FILE_STREAM::read_binary),
                "the wave file opens");
    const int32_t reports = fuzz::get_report_count();
    SOUND sound;
    const WAVE_READ read = read_wave_file(stream, sound);
    stream.close();
    fuzz::check(fuzz::get_report_count() == reports, "reading reports nothing");
    if (read == WAVE_READ::read)
        fuzz::check(sound.samples.size() % 2 == 0 && sound.get_frame_count() <= 44100 * 300 + 64,
                    "a sound holds whole stereo frames within the limit");
    else
        fuzz::check(sound.samples.empty(), "a sound not read holds nothing");
    return 0;
}
