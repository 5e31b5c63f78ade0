// Training activity (".tat") and schedule (".tsc") files a user may hand the game, and a
// schedule in its saved-game stream form.
//
// Beyond not crashing: a file that reads writes a file that reads back to the same
// values.
#include "fuzz_support.h"

#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/training/training_schedule.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Only the first old_count bytes of the category values are compared, so a difference beyond them
// goes unnoticed here.
bool same(const TRAINING_ACTIVITY &a, const TRAINING_ACTIVITY &b)
{
    return a.type.compare(b.type) == 0 && a.display_name.compare(b.display_name) == 0 &&
           a.description.compare(b.description) == 0 &&
           std::memcmp(a.categories.values, b.categories.values, TRAINING_CATEGORIES::old_count) == 0;
}

// Returns false when the input itself does not read, which is an ordinary outcome for arbitrary
// bytes and no failure. Once first has read, every later step must succeed, and true means again
// holds what first wrote out.
template <class T> bool read_write_read(const FOLDER &folder, const char *type, T &first, T &again)
{
    bool read = false;
    {
        FILE_STREAM in;
        fuzz::check(in.open(folder, "fuzz", type, FILE_STREAM::read_text, 0, 0), "the text file opens");
        read = first.read_text(in);
    }
    if (!read)
        return false;
    {
        FILE_STREAM out;
        fuzz::check(out.open(folder, "again", type, FILE_STREAM::write_text, 0, 0), "a text file is made");
        first.write_text(out);
        // Closed before the same file is opened for reading below, so that the reader finds all
        // that was written.
        out.close();
    }
    FILE_STREAM in;
    fuzz::check(in.open(folder, "again", type, FILE_STREAM::read_text, 0, 0), "the written file opens");
    fuzz::check(again.read_text(in), "what was written reads");
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    // The input is written through this path but read through folder, so both must name the same
    // directory or the first open check fails.
    static const std::filesystem::path program = std::filesystem::path(run) / "root" / "a" / "b" / "bin";
    const FOLDER folder(FOLDER::program_folder);
    fuzz::check(fuzz::write_file((program / "fuzz.tat").string(), data, size), "the activity file is written");
    fuzz::check(fuzz::write_file((program / "fuzz.tsc").string(), data, size), "the schedule file is written");

    TRAINING_ACTIVITY activity, activity_again;
    if (read_write_read(folder, ".tat", activity, activity_again))
        fuzz::check(same(activity, activity_again), "the activity reads back");
    TRAINING_SCHEDULE schedule, schedule_again;
    if (read_write_read(folder, ".tsc", schedule, schedule_again))
        for (int32_t i = 0; i < schedule_again.activities.get_count(); ++i)
            fuzz::check(same(*schedule.activities.get(i), *schedule_again.activities.get(i)),
                        "the schedule's activities read back");
    // The "again" files exist only if the matching input was read; remove returns false for a
    // missing file instead of throwing, so no test is needed.
    std::filesystem::remove(program / "fuzz.tat");
    std::filesystem::remove(program / "fuzz.tsc");
    std::filesystem::remove(program / "again.tat");
    std::filesystem::remove(program / "again.tsc");

    // The same bytes once more, now as the packed form and without a file. Input that does not
    // unpack is passed over; what does unpack must pack, but the packed bytes are not compared
    // with the input.
    fuzz::BYTES_STREAM bytes(data, size);
    TRAINING_SCHEDULE unpacked;
    if (unpacked.unpack(bytes)) {
        fuzz::BYTES_STREAM out;
        fuzz::check(unpacked.pack(out), "the schedule packs");
    }
    return 0;
}
