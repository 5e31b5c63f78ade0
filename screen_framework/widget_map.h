// The widget map a scripted player reads to find where to click: after each presented
// frame whose widget tree differs from the last one written, the current screen's id and
// every shown widget that has an id, shows a text or takes the mouse go to one file, which is replaced
// whole (written beside it under a temporary name, then renamed), so a reader never sees
// half a map.
// A hidden-text box's text is never written. Without a file named nothing is written.
//
// The file is text, one record a line, fields split by tabs:
//   screen <id, 8 hex digits> <id as four characters> <window's buffer width> <height>
//   widget <id hex> <id chars> <class hex> <class chars> <x> <y> <width> <height>
//          <enabled 0/1> <text or value>
// A widget without an id is listed under 'NULL' (4e554c4c). An open menu is followed by
// its rows shown whole, as widget lines of the class 'mrow' (6d726f77) under the item's
// id, with the row's rectangle across the menu's box, whether the item can be chosen and its text.
//   end <number of widget lines>
// Characters outside 0x20 .. 0x7E in the four-character forms are written as '?'; in a
// text a backslash, tab or line break is written as \\, \t, \n, any other byte below
// 0x20 as \xNN; the other bytes stand as they are (Windows-1252). A text's linked
// stretches give their words alone, as they are shown, without their property documents.
#pragma once

#include <cstdint>
#include <string>

class SCREEN;

class WIDGET_MAP
{
public:
    // The variable that names the file.
    static constexpr const char *variable = "BW4_WIDGET_MAP";
    // The class an open menu's rows are listed under.
    static constexpr uint32_t menu_row_class = 0x6D726F77u; // 'mrow'

    // Takes the file from the variable; an unset or empty variable turns the map off.
    static void start_from_environment();
    // An empty name turns the map off.
    static void set_file(const std::string &path);
    static bool is_on();
    // After a frame of the screen was presented: writes the map when it changed.
    static void note_frame(SCREEN &screen);
    // The map's text for the screen, as written.
    static std::string describe(SCREEN &screen);
    // How many times the file was written since the file was set.
    static int32_t get_write_count();
};
