// The hall-of-fame file from outside: a user can hand the game any file of that name.
//
// Beyond not crashing: a load keeps only entries read whole, in score order; what it kept
// is written and read back the same.
#include "fuzz_support.h"

#include "managers/awards/hall_of_fame_manager.h"

#include <filesystem>
#include <string>

namespace {

bool in_score_order(const HALL_OF_FAME_MANAGER &hall)
{
    for (int32_t i = 1; i < hall.get_count(); ++i)
        if (hall.get_entry(i - 1)->score < hall.get_entry(i)->score)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const std::filesystem::path file =
        std::filesystem::path(run) / "root" / "a" / "b" / "data" / "hall_of_fame.dat";
    fuzz::check(fuzz::write_file(file.string(), data, size), "the hall-of-fame file is written");

    HALL_OF_FAME_MANAGER hall;
    hall.load();
    fuzz::check(in_score_order(hall), "the list is in score order");
    // Every kept entry took at least its three counts and four numbers from the file.
    fuzz::check(size >= 16 || hall.get_count() == 0 || hall.get_count() == 256, "no entry without its bytes");
    const int32_t count = hall.get_count();
    fuzz::check(hall.save(), "the list is written");
    const std::string written = fuzz::read_file(file.string());

    HALL_OF_FAME_MANAGER again;
    fuzz::check(again.load(), "the written list reads back");
    fuzz::check(again.get_count() == count, "the written list keeps every entry");
    fuzz::check(again.save() && fuzz::read_file(file.string()) == written, "the list reads back the same");
    return 0;
}
