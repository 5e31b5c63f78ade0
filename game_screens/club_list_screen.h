// Screen 38, the club list: the teams of one part of the football world two to a row, each
// a button that opens it: a continent's national or under-21 sides, its major or other
// clubs, or a nation's league, non-league or all clubs. A category (the screen's
// sub-option), a nation and a continent choose the list; the game side collects the teams
// and the screen sorts and shows them. Its layout is "club list".
#pragma once

#include "game_screens/xml_based_screen.h"

#include <cstdint>
#include <memory>
#include <vector>

class COMP;
class CONTINENT;
class MESSAGE;
class NATION;
class NATION_FILTER;
class NATION_FILTER_BASE_RULE;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

namespace club_list_categories {
constexpr uint32_t nations = 0;
constexpr uint32_t under_21s = 1;
constexpr uint32_t major_clubs = 2;
constexpr uint32_t league_clubs = 3;
constexpr uint32_t non_league_clubs = 4;
constexpr uint32_t other_clubs = 5;
constexpr uint32_t all_clubs = 6;
// The clubs a new manager may take: those of running competitions played in this game.
constexpr uint32_t playable_clubs = 7;
// Every club of the nation, with every nation of the world to choose from.
constexpr uint32_t world_clubs = 8;
constexpr uint32_t last = 8;
} // namespace club_list_categories

// One listed team and, for the nation categories, its division when that is running.
struct CLUB_LIST_TEAM
{
    TEAM_BASE *team = nullptr;
    COMP *comp = nullptr;
};

class CLUB_LIST_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 38;
    static constexpr int32_t list_request = 1;
    static constexpr int32_t list_reply = 2;

    static constexpr uint32_t title_id = 0x636C7462u;           // 'cltb'
    static constexpr uint32_t table_id = 0x6374626Cu;           // 'ctbl'
    static constexpr uint32_t filter_button_id = 0x66696C74u;   // 'filt'
    static constexpr uint32_t filter_panel_id = 0x66696C70u;    // 'filp'
    static constexpr uint32_t nation_chooser_id = 0x6E746368u;  // 'ntch'
    static constexpr uint32_t continent_chooser_id = 0x636F6368u; // 'coch'
    static constexpr uint32_t nation_action = 0x63686E74u;      // 'chnt'
    static constexpr uint32_t continent_action = 0x6368636Fu;   // 'chco'
    static constexpr uint32_t filter_action = 0x66696C74u;      // 'filt'
    static constexpr uint32_t filter_key = 0x66696C74u;         // 'filt'

    // The category with the nation and continent given (none for either to take the
    // defaults: the own manager's nation, else the first league nation; the nation's
    // continent).
    CLUB_LIST_SCREEN(uint32_t category, NATION *nation, CONTINENT *continent);
    // From the state message write_request wrote.
    explicit CLUB_LIST_SCREEN(MESSAGE &message);
    ~CLUB_LIST_SCREEN() override;

    void get_layout_name(TYPED_VALUE &value) const override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void write_request(MESSAGE &message) override;
    // The first call asks for the list; shown once it has come.
    bool ensure_data_requested() override;
    bool get_sub_options(SUB_OPTION_BLOCK &block) override;
    // Without a nation nothing is asked.
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;

    static bool is_nation_category(uint32_t category);
    // The filter, made on first use; unless create_only, with its first rule: the nation
    // or the continent of the screen selected.
    NATION_FILTER *get_filter(bool create_only);
    void update_title();
    void set_up_table();
    void fill_table();
    // The list, its title, its table, its choosers and the filter button, as a new layout
    // shows them.
    void show_list();

    uint32_t get_category() const { return get_current_sub_option(); }
    NATION *get_nation() const { return nation; }
    CONTINENT *get_continent() const { return continent; }
    const std::vector<CLUB_LIST_TEAM> &get_entries() const { return entries; }
    const std::vector<NATION *> &get_nation_choices() const { return nation_choices; }
    const std::vector<CONTINENT *> &get_continent_choices() const { return continent_choices; }
    NATION_FILTER_BASE_RULE *get_rule() const { return rule; }
    bool has_received() const { return received; }

private:
    void fill_choices();
    void fill_choosers();

    NATION *nation = nullptr;
    CONTINENT *continent = nullptr;
    std::vector<NATION *> nation_choices;
    std::vector<CONTINENT *> continent_choices;
    std::vector<CLUB_LIST_TEAM> entries;
    std::unique_ptr<NATION_FILTER> filter;
    // The filter's first rule; the filter owns it.
    NATION_FILTER_BASE_RULE *rule = nullptr;
    bool requested = false;
    bool received = false;
};

// The positions [from, to) of the continent's clubs, best first, that the major (2) or the
// other (5) clubs take of count: the leading quarter, at most 100, and the next as many.
void club_list_positions(int32_t count, uint32_t category, int32_t &from, int32_t &to);

// The game side: reply 2 with the teams of the request's category, to the asking window.
void handle_club_list_request(MESSAGE &message, const SELECT_SCREEN_INFO &request);
