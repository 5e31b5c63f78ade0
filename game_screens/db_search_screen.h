// Screen 37, the quick search: all or part of a name, and optionally of a nation, a club
// or a division, gives a table of the clubs, nations or people that match, each a button
// that opens its record. Names of clubs, nations, competitions and continents are matched
// here in the client's own world; the people and the clubs' current divisions come from
// the game side (db_search_server.h). The screen is built in code.
#pragma once

#include "foundation/raw_string.h"
#include "game_screens/db_search_server.h"
#include "game_screens/global_screen.h"

#include <cstdint>
#include <vector>

class CLUB;
class COMP;
class MESSAGE;
class NATION;
class PERSON;
class TABLE;

class DB_SEARCH_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = db_search::screen_id;

    // The search kinds, the screen's sub-options.
    static constexpr uint32_t clubs_kind = 1;
    static constexpr uint32_t nations_kind = 2;
    static constexpr uint32_t people_kind = 3;

    // The stored texts, in the order the state message keeps them.
    enum TEXT : int32_t
    {
        club_name,
        club_nation,
        club_division,
        nation_name,
        nation_continent,
        person_name,
        person_club,
        person_nation,
        person_division,
        text_count
    };
    // The edit box of each text, in the same order.
    static constexpr uint32_t edit_box_ids[text_count] = {
        0x636E6D65u, // 'cnme'
        0x636E7465u, // 'cnte'
        0x63647665u, // 'cdve'
        0x6E6E6D65u, // 'nnme'
        0x6E637465u, // 'ncte'
        0x706E6D65u, // 'pnme'
        0x70636C65u, // 'pcle'
        0x706E7465u, // 'pnte'
        0x70647665u, // 'pdve'
    };
    static constexpr uint32_t club_search_action = 0x636C7365u;   // 'clse'
    static constexpr uint32_t nation_search_action = 0x6E747365u; // 'ntse'
    static constexpr uint32_t people_search_action = 0x70737365u; // 'psse'
    static constexpr uint32_t details_table_id = 0x64746C73u;     // 'dtls'
    static constexpr uint32_t results_table_id = 0x72736C74u;     // 'rslt'

    struct CLUB_SEARCH_RESULT
    {
        CLUB *club = nullptr;
        COMP *division = nullptr;
    };
    struct PERSON_SEARCH_RESULT
    {
        PERSON *person = nullptr;
        // His nationality, as the game side sent it.
        NATION *nation = nullptr;
        CLUB *club = nullptr;
        COMP *division = nullptr;
    };

    // People, every text empty.
    DB_SEARCH_SCREEN();
    // From the state message write_request wrote.
    explicit DB_SEARCH_SCREEN(MESSAGE &message);

    void build_contents() override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void write_request(MESSAGE &message) override;
    // Runs the three searches on the texts held and shows the screen at once.
    bool ensure_data_requested() override;
    bool get_sub_options(SUB_OPTION_BLOCK &block) override;
    // Only a rebuild: every kind keeps its texts and results.
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;

    void search_clubs();
    void search_nations();
    void search_people();
    void read_club_reply(MESSAGE &message);
    void read_people_reply(MESSAGE &message);

    // Whether a people search's club text asks for the people without a club.
    static bool is_no_club_text(const RAW_STRING &text);

    uint32_t get_kind() const { return get_current_sub_option(); }
    const RAW_STRING &get_text(TEXT text) const { return texts[text]; }
    const std::vector<CLUB_SEARCH_RESULT> &get_club_results() const { return club_results; }
    const std::vector<NATION *> &get_nation_results() const { return nation_results; }
    const std::vector<PERSON_SEARCH_RESULT> &get_people_results() const { return people_results; }

private:
    // The text of each box that exists replaces the stored one, its accents taken off.
    void read_edit_boxes(TEXT first, TEXT last);
public:
    // The search box of the text, none when the screen does not show it.
    WIDGET *find_edit_box(TEXT text);
private:
    void build_details(CONTAINER &box, TEXT first, TEXT last, uint32_t action, const char *layout);
    void fill_club_rows(TABLE &table) const;
    void fill_nation_rows(TABLE &table) const;
    void fill_people_rows(TABLE &table) const;

    RAW_STRING texts[text_count];
    std::vector<CLUB_SEARCH_RESULT> club_results;
    std::vector<NATION *> nation_results;
    std::vector<PERSON_SEARCH_RESULT> people_results;
};
