// A language text file from outside (a translation a user dropped into the languages
// folder), loaded, looked up and let go again.
//
// Beyond not crashing: a key the file does not hold translates to itself; the texts a
// string took from the table stay its own once the table is let go; after the table is
// let go every key is its own text again.
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/language_settings.h"
#include "foundation/language_text.h"
#include "foundation/raw_string.h"

#include <filesystem>
#include <string>

namespace {

const char *const keys[] = {"Hello", "Warning", "Two  words  ", "le", "  Hello"};
// No file can hold this key: a key line ends at a line end.
const char absent_key[] = "absent\nkey";

std::string text_of(const RAW_STRING &s)
{
    return std::string(s.get_text(), static_cast<size_t>(s.get_length()));
}

std::string translated(const char *key, int32_t variant)
{
    RAW_STRING text;
    text.translate(key, variant);
    return text_of(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const std::filesystem::path languages = std::filesystem::path(run) / "root" / "a" / "b" / "bin" / "languages";
    std::filesystem::create_directories(languages);
    fuzz::check(fuzz::write_file((languages / "fuzz.ltf").string(), data, size), "the language file is written");
    FOLDER folder(FOLDER::program_folder);
    fuzz::check(folder.enter_subfolder("languages"), "the languages folder exists");

    const bool loaded = load_language_file(folder, FILE_NAME("fuzz"));
    fuzz::check(!loaded || text_of(get_language_file_name()) == "fuzz", "the loaded file is named");
    fuzz::check(translated(absent_key, 0) == absent_key, "a key the file lacks is its own text");

    RAW_STRING kept[sizeof(keys) / sizeof(keys[0])][3];
    std::string seen[sizeof(keys) / sizeof(keys[0])][3];
    for (size_t k = 0; k < sizeof(keys) / sizeof(keys[0]); ++k)
        for (int32_t variant = 0; variant < 3; ++variant) {
            kept[k][variant].translate(keys[k], variant);
            seen[k][variant] = text_of(kept[k][variant]);
        }
    for (int32_t gender = -1; gender < 4; ++gender) {
        RAW_STRING first, second;
        get_gender_texts(gender, RAW_STRING("le"), first, second);
    }
    const RAW_STRING name = get_language_name(folder, FILE_NAME("fuzz"));
    (void)name;

    free_language_table();
    for (size_t k = 0; k < sizeof(keys) / sizeof(keys[0]); ++k)
        for (int32_t variant = 0; variant < 3; ++variant)
            fuzz::check(text_of(kept[k][variant]) == seen[k][variant], "a translated text outlives the table");
    fuzz::check(translated("Hello", 1) == "Hello", "without a table a key is its own text");
    reset_language_settings();
    return 0;
}
