// The preference file from outside (the per-user store any program of the user can
// write), read value by value and then given a new value.
//
// Beyond not crashing: the value written reads back, whatever bytes it holds; every other
// value keeps what it read before; the rewrite leaves nothing beside the store.
#include "fuzz_support.h"

#include "foundation/raw_string.h"
#include "platform/control.h"
#include "platform/preferences.h"

#include <filesystem>
#include <string>

namespace {

class FUZZ_CONTROL : public CONTROL
{
public:
    FUZZ_CONTROL() : CONTROL("Benchwright Fuzz") {}
    bool run_step() override { return false; }
};

const char *const names[][2] = {{"Settings", "Language"}, {"Window 1", "Left"}, {"settings", "start server"},
                                {"Settings", "Currency"}};

std::string value_of(const char *section, const char *name)
{
    RAW_STRING value;
    if (!read_preference(RAW_STRING(section), RAW_STRING(name), value))
        return "(none)";
    return std::string(value.get_text(), static_cast<size_t>(value.get_length()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static FUZZ_CONTROL control;
    static const std::filesystem::path store_folder = std::filesystem::path(run) / "config" / "Quillmoor Ltd" / "Benchwright Fuzz";
    std::filesystem::create_directories(store_folder);
    fuzz::check(fuzz::write_file((store_folder / "preferences").string(), data, size), "the store is written");

    std::string before[sizeof(names) / sizeof(names[0])];
    for (size_t i = 0; i < sizeof(names) / sizeof(names[0]); ++i)
        before[i] = value_of(names[i][0], names[i][1]);
    int16_t number = 0;
    read_short_preference(RAW_STRING("Window 1"), RAW_STRING("Left"), number);
    bool flag = false;
    read_bool_preference(RAW_STRING("Settings"), RAW_STRING("Start Server"), flag);

    // Bytes that could end a line or pass for a section or an entry.
    const char written[] = "a=b\n[Settings]\r\\x41\x01\xFF";
    fuzz::check(write_preference(RAW_STRING("Settings"), RAW_STRING("Currency"), RAW_STRING(written)), "a value is written");
    fuzz::check(value_of("Settings", "Currency") == written, "the value written reads back");
    for (size_t i = 0; i + 1 < sizeof(names) / sizeof(names[0]); ++i)
        fuzz::check(value_of(names[i][0], names[i][1]) == before[i], "the other values keep what they were");
    size_t entries = 0;
    for (const auto &entry : std::filesystem::directory_iterator(store_folder)) {
        (void)entry;
        ++entries;
    }
    fuzz::check(entries == 1, "nothing is left beside the store");
    return 0;
}
