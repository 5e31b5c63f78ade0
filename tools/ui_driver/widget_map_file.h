// The widget map the game writes for a scripted player, read back: the screen's id, the
// window's buffer size and each listed widget. A file that does not end in its "end" line
// with the right count (one caught while being written in place, or cut short) is not a
// map: reading it fails, and the caller reads again.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct MAPPED_WIDGET
{
    uint32_t id = 0;
    uint32_t class_code = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool enabled = false;
    std::string text;
};

class WIDGET_MAP_FILE
{
public:
    // False (with the reason) for a missing, unfinished or malformed file.
    bool read(const std::string &path, std::string &failure);
    bool parse(const std::string &text, std::string &failure);

    // The index'th widget (from 1) listed with the id (the class code with by_class);
    // with index 0 the first enabled one, else the first. None when there is no such
    // widget.
    const MAPPED_WIDGET *find(uint32_t id, int32_t index, bool by_class = false) const;
    // The class under which the game lists an open menu's rows.
    static constexpr uint32_t menu_row_class = 0x6D726F77u; // 'mrow'

    // The first enabled menu row whose text is the text, else the first enabled widget,
    // else the first whose text is.
    const MAPPED_WIDGET *find_text(const std::string &text) const;
    // The first widget whose text holds the text.
    const MAPPED_WIDGET *find_text_part(const std::string &text) const;
    // The first widget but the given one on its row whose text is one of the texts: a list
    // row's marks beside its first cell. A widget is on the row when its middle lies within
    // the given widget's height, from its left edge to the next widget of its class on the
    // line (a list shown in columns side by side).
    const MAPPED_WIDGET *find_on_row(const MAPPED_WIDGET &widget, const std::vector<std::string> &texts) const;

    uint32_t screen_id = 0;
    int32_t buffer_width = 0;
    int32_t buffer_height = 0;
    std::vector<MAPPED_WIDGET> widgets;
};

// A four-character code ("rslg"), or a number (decimal, or hex after "0x"); false for
// anything else.
bool parse_code(const std::string &text, uint32_t &code);
// "cont" or "cont#2": the id and the index (0 without one).
bool parse_widget_name(const std::string &text, uint32_t &id, int32_t &index);
// Also "class:cbox#2", the second widget of that class.
bool parse_widget_name(const std::string &text, uint32_t &id, int32_t &index, bool &by_class);
// "ptch@0.25,0.5": the widget's name and a point of its rectangle as fractions of its width
// and height, from 0 to 1; a name without "@" names its centre.
bool split_widget_point(const std::string &text, std::string &name, double &across, double &down);
std::string code_text(uint32_t code);
// Whether the shown text holds the wanted one. In the wanted text "${place:N}" stands for
// any place from "1st" to the Nth ("${place:12} in First Division" reads "6th in First
// Division" and "12th in ...", not "13th" nor "0th"); N runs from 1 to 999, and a
// malformed form is taken as it is written.
bool text_holds(const std::string &shown, const std::string &wanted);
// Whether the shown text is wholly the pattern, where each "${NAME}" (a name without ':')
// stands for a text of at least one character, the same text wherever the name stands
// again; on a match each name's text is put in found. The earlier names take the shortest
// texts that let the rest match ("${given} ${surname} (${club})" reads "Wilmond Ashwell
// (Thrapjoscombe)" as Wilmond, Ashwell and Thrapjoscombe). A pattern of more than eight
// names, a text longer than 1000 characters, or a match not found within a million tries
// of a name's text, matches nothing.
bool text_matches(const std::string &shown, const std::string &pattern, std::map<std::string, std::string> &found);
// The names of the pattern's "${NAME}" forms, in order.
std::vector<std::string> pattern_names(const std::string &pattern);
