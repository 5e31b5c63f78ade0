// The resource folders' files from outside: the input is written as a folder's settings
// file "config.xml" and as a text "page.xml" beside it in the game data folder, which is
// then scanned; the text is asked for and read as properties.
//
// Beyond not crashing: the page is registered unless the settings, read as property XML,
// say 'dscn'; its text is the file's bytes; its properties are those the parser reads
// from the bytes, and the same when asked again; the file read through a stream parses
// as the bytes do (with the same result while it is one piece); clearing the resources
// forgets the page.
#include "fuzz_support.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/property_list.h"
#include "foundation/raw_string.h"
#include "foundation/symbol.h"
#include "screen_framework/property_parser.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"

#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const std::filesystem::path folder = std::filesystem::path(run) / "root" / "a" / "b" / "data" / "fuzz";
    std::filesystem::create_directories(folder);
    fuzz::check(fuzz::write_file((folder / "config.xml").string(), data, size), "the settings file is written");
    fuzz::check(fuzz::write_file((folder / "page.xml").string(), data, size), "the page is written");
    const char *bytes = reinterpret_cast<const char *>(data);
    const int32_t length = static_cast<int32_t>(size);

    // The settings as the scan reads them: from the file, through a stream.
    PROPERTY_PARSER settings;
    FOLDER inside(FOLDER::data_folder);
    fuzz::check(inside.enter_subfolder("fuzz"), "the folder is there");
    const bool settings_read = settings.parse_file(inside, FILE_NAME("config"), FILE_TYPE(".xml"));
    const bool hidden = settings_read && settings.get_result().get_bool(0x6473636Eu); // 'dscn'

    scan_base_folders();
    TEXT_RESOURCE_IMP *text = get_text(RAW_STRING("fuzz/page"));
    fuzz::check((text != nullptr) == (!hidden && size <= static_cast<size_t>(TEXT_PROXY::max_text_size)),
                "the page is registered unless its folder says not to scan it");
    if (text) {
        const char *got = nullptr;
        int32_t got_size = 0;
        text->get_data(got, got_size);
        fuzz::check(got_size == length && (length == 0 || std::string(got, size) == std::string(bytes, size)),
                    "the text is the file's bytes");
        text->release();

        PROPERTY_LIST first;
        read_properties(RAW_STRING("fuzz/page"), first);
        PROPERTY_LIST second(0x78787878u, TYPED_VALUE::construct_long(1)); // 'xxxx'
        read_properties(RAW_STRING("fuzz/page"), second);
        PROPERTY_PARSER direct;
        direct.parse(bytes, length);
        fuzz::check(first.equals(direct.get_result()), "the properties are those read from the bytes");
        fuzz::check(second.equals(first), "the properties read again are the same");
    }

    // Pieces of a stream give the parse of the whole; within one piece, the same result.
    PROPERTY_PARSER whole;
    fuzz::check(whole.parse(bytes, length) == settings_read, "a file parses as its bytes do");
    if (size <= static_cast<size_t>(XML_PARSER::stream_piece_size))
        fuzz::check(whole.get_result().equals(settings.get_result()), "a file of one piece reads as its bytes");

    clear_resources();
    fuzz::check(!get_text(RAW_STRING("fuzz/page")), "cleared, the page is forgotten");
    return 0;
}
