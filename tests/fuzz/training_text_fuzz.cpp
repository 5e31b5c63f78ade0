// Training categories in the text form a user may edit ("Fitness=3" a line), read from a
// file; and a squad rule vector's count and values as a message carries them.
//
// Beyond not crashing: categories that read write a text that reads back to the same
// values; a vector that loads saves to the bytes it was read from.
#include "fuzz_support.h"

#include "competitions/squad_selection_rules.h"
#include "database/persons/training_info.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <cstring>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const std::filesystem::path program = std::filesystem::path(run) / "root" / "a" / "b" / "bin";
    const FOLDER folder(FOLDER::program_folder);
    fuzz::check(fuzz::write_file((program / "fuzz.txt").string(), data, size), "the text file is written");

    TRAINING_CATEGORIES categories;
    bool read = false;
    {
        FILE_STREAM in;
        fuzz::check(in.open(folder, "fuzz", ".txt", FILE_STREAM::read_text, 0, 0), "the text file opens");
        read = categories.read_text(in);
    }
    if (read) {
        {
            FILE_STREAM out;
            fuzz::check(out.open(folder, "again", ".txt", FILE_STREAM::write_text, 0, 0), "a text file is made");
            fuzz::check(categories.write_text(out), "the categories write");
            out.close();
        }
        TRAINING_CATEGORIES again;
        FILE_STREAM in;
        fuzz::check(in.open(folder, "again", ".txt", FILE_STREAM::read_text, 0, 0), "the written file opens");
        fuzz::check(again.read_text(in), "what was written reads");
        fuzz::check(std::memcmp(again.values, categories.values, TRAINING_CATEGORIES::old_count) == 0,
                    "the values read back");
        std::filesystem::remove(program / "again.txt");
    }
    std::filesystem::remove(program / "fuzz.txt");

    SQUAD_SELECTION_PLAYER_VALUES values;
    fuzz::BYTES_STREAM bytes(data, size);
    if (values.load(bytes)) {
        fuzz::BYTES_STREAM out;
        fuzz::check(values.save(out), "the vector saves");
        fuzz::check(out.bytes.size() == size_t(bytes.tell()) && std::memcmp(out.bytes.data(), data, out.bytes.size()) == 0,
                    "the vector saves to the bytes it was read from");
    }
    return 0;
}
