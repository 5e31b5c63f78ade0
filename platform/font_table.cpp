#include "platform/font_table.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "platform/outline_font.h"

namespace {

const char *const file_names[FONT_TABLE::font_count] = {
    "tt0699m_", "tt0756m_", "tt0695m_", "andalemo", "webdings", "trebuc",  "trebucbd", "trebucit",
    "trebucbi", "georgia",  "georgiab", "georgiai", "georgiaz", "verdana", "verdanab", "verdanai",
    "verdanaz", "comic",    "comicbd",  "ariblk",   "impact",   "arial",   "arialbd",  "ariali",
    "arialbi",  "times",    "timesbd",  "timesi",   "timesbi",  "cour",    "courbd",   "couri",
    "courbi",   "tt0756m_", "TT1212M_", "symbol",   "JunR",     "JunB",    "JunEB",
};

// Built empty at start-up, each loaded when first asked for.
OUTLINE_FONT own_fonts[FONT_TABLE::font_count];
// A font whose file could not be read is not tried again: it would be looked for at
// every measure of every word.
bool load_tried[FONT_TABLE::font_count];
OUTLINE_FONT *test_fonts[FONT_TABLE::font_count];

bool is_index(int32_t index)
{
    return index >= 0 && index < FONT_TABLE::font_count;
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
            font->load(folder, FILE_NAME(file_names[index]));
    }
    return font;
}

const char *FONT_TABLE::get_file_name(int32_t index)
{
    return is_index(index) ? file_names[index] : nullptr;
}

void FONT_TABLE::set_font(int32_t index, OUTLINE_FONT *font)
{
    if (is_index(index))
        test_fonts[index] = font;
}
