// The sectioned text files the information dialogs show (help pages and history texts):
// a title, sections with headings and paragraphs, and pictures that paragraphs point at.
// Tags stand in braces, their names before a colon: title, section and pic are read,
// every other tag is skipped. The readers take whatever a file holds, to its end.
#pragma once

#include "foundation/raw_string.h"

#include <cstdint>
#include <vector>

struct INFORMATION_PARAGRAPH
{
    RAW_STRING text;
    // Into the page's pictures; -1 for none.
    int32_t picture = -1;
};

struct INFORMATION_SECTION
{
    RAW_STRING heading;
    std::vector<INFORMATION_PARAGRAPH> paragraphs;
};

struct INFORMATION_PAGE
{
    RAW_STRING title;
    std::vector<INFORMATION_SECTION> sections;
    // Each the folder name, a slash and the picture's name.
    std::vector<RAW_STRING> pictures;

    void clear();
    // The text of a page whose pictures live in the named folder. A picture name with a
    // ".." part or a leading slash names nothing: its paragraphs show no picture.
    void parse(const uint8_t *text, int32_t length, const RAW_STRING &folder_name);
};

// The value of the first tag of either name (tag names compare in lower case) as written,
// blanks after the colon skipped; found tells whether there was one. The second name may
// be none; a missing or empty first name finds nothing.
RAW_STRING find_page_tag(const uint8_t *text, int32_t length, const char *tag_name, const char *other_name,
                         bool &found);
