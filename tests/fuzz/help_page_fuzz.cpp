// A help page from the data folder, which a user may replace: the input read as a page
// the way the help dialog reads one, laid out as the dialog lays it out, and every tag the
// lookups ask for looked up.
//
// Beyond not crashing: every paragraph's picture is one of the page's pictures or none,
// and no picture leaves the help folder.
#include "fuzz_support.h"

#include "foundation/raw_string.h"
#include "game_panels/dialogs/help_dialog.h"
#include "game_panels/dialogs/information_page.h"
#include "widgets/event.h"

#include <cstring>

namespace {

bool stays_in_help(const RAW_STRING &path)
{
    const char *text = path.get_text();
    if (std::strncmp(text, "help/", 5) != 0 || text[5] == '/' || text[5] == '\\')
        return false;
    for (const char *p = text; *p; ++p)
        if (p[0] == '.' && p[1] == '.' && (p == text || p[-1] == '/' || p[-1] == '\\') &&
            (p[2] == 0 || p[2] == '/' || p[2] == '\\'))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    if (size > 1 << 20)
        return 0;
    const int32_t length = static_cast<int32_t>(size);
    HELP_DIALOG dialog;
    dialog.take_text(data, length);
    const INFORMATION_PAGE &page = dialog.get_page();
    for (const INFORMATION_SECTION &section : page.sections)
        for (const INFORMATION_PARAGRAPH &paragraph : section.paragraphs)
            fuzz::check(paragraph.picture >= -1 && paragraph.picture < static_cast<int32_t>(page.pictures.size()),
                        "a paragraph's picture is one of the page's");
    for (const RAW_STRING &picture : page.pictures)
        fuzz::check(stays_in_help(picture), "a picture stays in the help folder");
    // The layout assembles the whole text; a dialog without its layout skips the children.
    dialog.send_init();
    bool found = false;
    for (const char *tag : {"title", "section", "pic", "button", "cat", ""})
        find_page_tag(data, length, tag, "category", found);
    return 0;
}
