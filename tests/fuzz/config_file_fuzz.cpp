// A configuration file from outside (the automatic set-up file a user edits by hand),
// read one value at a time and then given a new value for one key.
//
// Beyond not crashing: the key set reads back with its new value; every other key keeps
// the text of the value it had; the rewrite leaves no temporary file behind.
#include "fuzz_support.h"

#include "foundation/config_file.h"
#include "foundation/raw_string.h"

#include <filesystem>
#include <string>

namespace {

const char *const keys[] = {"MATCH_ENGINE", "LANGUAGE", "irc.example.invalid"};

std::string value_of(const CONFIG_FILE &config, const char *key)
{
    RAW_STRING value;
    if (!config.get_value(RAW_STRING(key), value))
        return "(none)";
    return std::string(value.get_text(), static_cast<size_t>(value.get_length()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const std::filesystem::path data_folder = std::filesystem::path(run) / "root" / "a" / "b" / "data";
    fuzz::check(fuzz::write_file((data_folder / "fuzz.cfg").string(), data, size), "the configuration file is written");

    CONFIG_FILE config(FILE_NAME("fuzz"));
    std::string before[sizeof(keys) / sizeof(keys[0])];
    for (size_t k = 0; k < sizeof(keys) / sizeof(keys[0]); ++k)
        before[k] = value_of(config, keys[k]);
    int32_t number = 0;
    config.get_number(RAW_STRING("LANGUAGE"), number);

    fuzz::check(config.set_value(RAW_STRING("MATCH_ENGINE"), RAW_STRING("quick only")), "a plain value is set");
    fuzz::check(value_of(config, "MATCH_ENGINE") == "quick only", "the value set reads back");
    for (size_t k = 1; k < sizeof(keys) / sizeof(keys[0]); ++k) {
        // Values are written as texts, which end at a zero byte; an entry whose value is
        // then empty or begins with a blank (a line cut short) is left out, and a later
        // entry of its key may then be the first.
        const std::string text = before[k].substr(0, before[k].find('\0'));
        const bool kept = !text.empty() && text[0] != ' ' && text[0] != '\t';
        fuzz::check(!kept || value_of(config, keys[k]) == text, "the other keys keep their values");
    }
    fuzz::check(!std::filesystem::exists(data_folder / "fuzz.tmp"), "no temporary file is left");
    std::filesystem::remove(data_folder / "fuzz.cfg");
    return 0;
}
