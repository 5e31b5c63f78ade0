#include "platform/font_table.h"

#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "platform/outline_font.h"

namespace {

const char *const sans = "DejaVuSans";
const char *const sans_bold = "DejaVuSans-Bold";
const char *const serif = "DejaVuSerif";
const char *const serif_bold = "DejaVuSerif-Bold";
const char *const mono = "DejaVuSansMono";
const char *const mono_bold = "DejaVuSansMono-Bold";

struct FONT_ENTRY
{
    const char *name;
    const char *file;
};

// clang-format off
const FONT_ENTRY fonts[FONT_TABLE::font_count] = {
    {"tt0699m_", sans},
    {"tt0756m_", sans},
    {"tt0695m_", sans},
    {"andalemo", mono},
    {"webdings", sans},
    {"trebuc", sans},
    {"trebucbd", sans_bold},
    {"trebucit", sans},
    {"trebucbi", sans_bold},
    {"georgia", serif},
    {"georgiab", serif_bold},
    {"georgiai", serif},
    {"georgiaz", serif_bold},
    {"verdana", sans},
    {"verdanab", sans_bold},
    {"verdanai", sans},
    {"verdanaz", sans_bold},
    {"comic", sans},
    {"comicbd", sans_bold},
    {"ariblk", sans_bold},
    {"impact", sans},
    {"arial", sans},
    {"arialbd", sans_bold},
    {"ariali", sans},
    {"arialbi", sans_bold},
    {"times", serif},
    {"timesbd", serif_bold},
    {"timesi", serif},
    {"timesbi", serif_bold},
    {"cour", mono},
    {"courbd", mono_bold},
    {"couri", mono},
    {"courbi", mono_bold},
    {"tt0756m_", sans},
    {"TT1212M_", sans},
    {"symbol", sans},
    {"JunR", sans},
    {"JunB", sans_bold},
    {"JunEB", sans_bold},
};
// clang-format on

// Built empty at start-up, each loaded when first asked for.
OUTLINE_FONT own_fonts[FONT_TABLE::font_count];
// A font whose file could not be read is not tried again: it would be looked for at
// every measure of every word.
bool load_tried[FONT_TABLE::font_count];
OUTLINE_FONT *test_fonts[FONT_TABLE::font_count];
// The files already reported as unreadable: many fonts share a file, and one warning
// names it.
const char *reported_files[FONT_TABLE::font_count];
int32_t reported_count = 0;

bool is_index(int32_t index)
{
    return index >= 0 && index < FONT_TABLE::font_count;
}

// A font that is missing, cannot be read or that the scaler refuses draws no text, and
// with the window's own sans font no text at all: the user is told which file it is,
// once for the run.
void report_unreadable(const char *file)
{
    for (int32_t i = 0; i < reported_count; ++i)
        if (reported_files[i] == file)
            return;
    reported_files[reported_count++] = file;
    FOLDER folder;
    RAW_STRING path;
    if (folder.set_standard(FOLDER::qvos_data_folder) && folder.enter_subfolder("fonts"))
        path = folder.build_path(file, ".ttf");
    if (path.is_empty()) {
        path.assign_text("fonts/");
        path.append_text(file);
        path.append_text(".ttf");
    }
    RAW_STRING text("The font file ");
    text.append(path);
    text.append_text(" is missing or damaged: the texts drawn in it are not shown. Install the file again.");
    report_error_string(true, text, 0);
}

} // namespace

OUTLINE_FONT *FONT_TABLE::get_font(int32_t index)
{
    if (!is_index(index))
        return nullptr;
    if (test_fonts[index])
        return test_fonts[index];
    OUTLINE_FONT *font = &own_fonts[index];
    if (!load_tried[index] && !font->is_loaded()) {
        load_tried[index] = true;
        FOLDER folder;
        if (folder.set_standard(FOLDER::qvos_data_folder) && folder.enter_subfolder("fonts"))
            font->load(folder, FILE_NAME(fonts[index].file));
    }
    // Also a font that loaded and failed later, when the scaler refused one of its glyphs.
    if (!font->is_loaded())
        report_unreadable(fonts[index].file);
    return font;
}

const char *FONT_TABLE::get_file_name(int32_t index)
{
    return is_index(index) ? fonts[index].name : nullptr;
}

const char *FONT_TABLE::get_font_file(int32_t index)
{
    return is_index(index) ? fonts[index].file : nullptr;
}

void FONT_TABLE::unload_all()
{
    for (int32_t index = 0; index < font_count; ++index) {
        own_fonts[index].unload();
        load_tried[index] = false;
    }
    reported_count = 0;
}

void FONT_TABLE::set_font(int32_t index, OUTLINE_FONT *font)
{
    if (is_index(index))
        test_fonts[index] = font;
}
