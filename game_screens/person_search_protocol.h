// The person search screen's requests and replies: their codes, the view codes of its
// panels, the column flags of the result rows, and the two records both sides write and
// read (the view record and a search's scout assignment).
#pragma once

#include <cstdint>

class CLUB;
class COMP;
class DATABASE;
class DATA_STREAM;
class NATION;
class PERSON;
class REGION;

namespace person_search_codes {

constexpr uint32_t screen_id = 36;

constexpr uint32_t code_of(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

// Requests, each after the request header; "view" is the view code and the view record.
constexpr int32_t data_request = 1;             // view
constexpr int32_t criteria_request = 3;         // view
constexpr int32_t new_criteria_request = 5;     // view, criteria
constexpr int32_t plain_data_request = 6;       // view; the record's settings are not applied
constexpr int32_t draft_next_pick = 7;          // view
constexpr int32_t draft_offer = 8;              // nothing
constexpr int32_t draft_to_human = 9;           // view
constexpr int32_t draft_automatic_pick = 10;    // view
constexpr int32_t assign_scout_request = 11;    // view, scout assignment
constexpr int32_t commit_request = 12;          // view
constexpr int32_t remove_from_shortlist = 13;   // view, count, count x person index
constexpr int32_t load_list_request = 14;       // view, count, count x person index
constexpr int32_t save_list_request = 15;       // view, byte search index
constexpr int32_t store_view_request = 17;      // view

// Replies.
constexpr int32_t data_reply = 2;
constexpr int32_t criteria_reply = 4;
constexpr int32_t list_reply = 16;

// The server message that makes every screen showing the searches ask again.
constexpr int32_t refresh_message = -997;

// View codes: the panel shown.
constexpr uint32_t view_initial = code_of("psin");
constexpr uint32_t view_shortlist = code_of("pssh");
constexpr uint32_t view_player_search = code_of("pspl");
constexpr uint32_t view_staff_search = code_of("psst");
constexpr uint32_t view_scout_search = code_of("pssc");
constexpr uint32_t view_draft = code_of("psdr");

// Column flags of a search; the first of the main views set decides a row's tail.
constexpr uint32_t columns_general = 0x1;
constexpr uint32_t columns_stats = 0x2;
constexpr uint32_t columns_more_stats = 0x4;
constexpr uint32_t columns_attributes = 0x8;
constexpr uint32_t columns_other = 0x20;
constexpr uint32_t columns_contract = 0x40;
constexpr uint32_t columns_physical = 0x80;
constexpr uint32_t columns_mental = 0x100;
constexpr uint32_t columns_goalkeeping = 0x200;
constexpr uint32_t columns_defensive = 0x400;
constexpr uint32_t columns_attacking = 0x800;
constexpr uint32_t columns_filtered = 0x1000;
constexpr uint32_t columns_scout_report = 0x2000;

// The places of the "Filtered" attribute list; 255 fills the empty ones.
constexpr int32_t filtered_places = 9;
constexpr uint8_t no_index = 255;

// A reply carries at most this many rows, whatever window is asked for.
constexpr int32_t most_rows = 200;
// Switching to another search asks for a window this far above its stored first row and
// this many rows below that.
constexpr int32_t switch_lead = 20;
constexpr int32_t switch_window = 40;

// At most this many persons in one removal or loaded list.
constexpr int32_t most_listed_persons = 10000;

} // namespace person_search_codes

// Sent with every request and sent back, as settled, in the data reply: the scout of the
// wanted scout search, the wanted rows, and the view settings (0 and 255 keep the
// search's own).
struct PSS_VIEW_RECORD
{
    PERSON *scout = nullptr;
    int32_t first_row = 0;
    int32_t last_row = 100;
    uint32_t column_flags = 0;
    uint32_t sort_key = 0;
    uint8_t descending = 0;
    uint8_t recompute = 0;
    uint8_t attribute_index = person_search_codes::no_index;
    uint8_t statistic_index = person_search_codes::no_index;
    // The top row the client's table showed; -1 for none.
    int32_t stored_first_row = -1;

    // Scout (person reference, kind 0), first row, last row, column flags, sort key,
    // descending, recompute, attribute index, statistic index, stored first row.
    bool write(DATA_STREAM &stream, const DATABASE &database) const;
    // False at the first field that cannot be read; a person reference naming no person
    // is refused.
    bool read(DATA_STREAM &stream, DATABASE &database);
};

// What a scout search is sent to watch; at most one of the places and the two flags is
// set. Its kind byte travels in front of it.
struct PSS_SCOUT_ASSIGNMENT
{
    PERSON *scout = nullptr;
    NATION *nation = nullptr;
    CLUB *club = nullptr;
    REGION *region = nullptr;
    COMP *competition = nullptr;
    uint8_t youth = 0;
    uint8_t next_opposition = 0;
    // 0 while the scout's present results have not been stored.
    uint8_t saved = 0;

    // Scout (person reference), nation (16-bit), club, region (16-bit), competition,
    // youth, next opposition, saved.
    bool write(DATA_STREAM &stream, const DATABASE &database) const;
    bool read(DATA_STREAM &stream, DATABASE &database);
};
