// The 39 fonts every text is drawn in, each loaded from the folder "fonts" of the shared
// data folder the first time it is asked for. The fonts keep their names, but each is drawn
// from one of the six DejaVu files the build places there: serif names from the serif
// files, monospaced ones from the mono files, the rest from the sans files, bold and black
// forms from the bold files. There are no italic files: an italic name takes the upright
// file, and the style bits still slant it.
#pragma once

#include <cstdint>

class OUTLINE_FONT;

class FONT_TABLE
{
public:
    static constexpr int32_t font_count = 39;

    // The font of an index 0-38, loaded on its first request (a font that failed to load
    // then measures 0 for the rest of the run, and a warning names its file once); null
    // for any other index.
    static OUTLINE_FONT *get_font(int32_t index);
    // The name of an index's font; null outside 0-38.
    static const char *get_file_name(int32_t index);
    // The file an index's font is read from, without its extension; null outside 0-38.
    static const char *get_font_file(int32_t index);

    // Lets go of the table's own fonts, loaded or failed, so that each reads its file
    // again on its next request and a failure is told of again.
    static void unload_all();

    // Tests put a font of their own at an index (it stays theirs); null puts the table's
    // own back.
    static void set_font(int32_t index, OUTLINE_FONT *font);
};
