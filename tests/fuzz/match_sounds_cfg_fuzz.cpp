// The match sounds configuration from outside (a data folder handed to the game): the
// input is the file. Every row of the table is played once, through a player that sounds
// nothing.
//
// Beyond not crashing or hanging: the table holds at most 256 rows, and every sample a
// plain name of at most 26 characters.
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "match/match_sounds.h"
#include "platform/sound_player.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

class SILENT_PLAYER : public SOUND_PLAYER
{
public:
    void stop(int32_t) override {}
    bool play(int32_t, const FILE_NAME &, int32_t, int32_t, bool) override { return true; }
    bool is_playing(int32_t channel) const override { return channel % 3 == 0; }
};

class FUZZ_SOUNDS : public MATCH_SOUNDS
{
protected:
    std::unique_ptr<SOUND_PLAYER> make_device() override { return std::make_unique<SILENT_PLAYER>(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const std::filesystem::path folder = std::filesystem::path(run) / "root" / "a" / "b" / "data" / "sounds";
    static FUZZ_SOUNDS *sounds = [] {
        std::filesystem::create_directories(folder);
        return new FUZZ_SOUNDS;
    }();
    if (size > 65536)
        return 0;
    {
        std::ofstream file(folder / "match_sounds.cfg", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }
    sounds->setup(-100, 70, 100, 35, 55);
    fuzz::check(sounds->get_row_count() <= MATCH_SOUNDS::highest_row + 1, "the table holds at most 256 rows");
    for (int32_t row = 0; row < sounds->get_row_count(); ++row) {
        for (const MATCH_SOUND_SAMPLE &sample : sounds->get_row(row)) {
            fuzz::check(sample.name.get_length() > 0 && sample.name.get_length() <= MATCH_SOUND_SAMPLE::longest_name,
                        "a sample's name is 1 to 26 characters");
            for (int32_t i = 0; i < sample.name.get_length(); ++i)
                fuzz::check(sample.name.get_text()[i] != '/' && sample.name.get_text()[i] != '\\',
                            "a sample's name stays in the sounds folder");
        }
        sounds->play_row(row, row % 2 == 0);
    }
    return 0;
}
