// Screen 57: a team's history. Each record category is a page of its own (a records panel
// with the category's code as its id); the screen keeps the category shown and the entry
// chosen on every page, and offers each page the entries of its popup.
#pragma once

#include "foundation/del_array.h"
#include "game_screens/xml_based_screen.h"

#include <cstdint>

class COMP;
class CONTAINER;
class MESSAGE;
class POPUP_BUTTON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

class TEAM_RECORDS_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 57;

    // The record categories, the ids of their pages.
    static constexpr uint32_t competitions_category = 0x636D7073u; // 'cmps'
    static constexpr uint32_t records_category = 0x72656373u;      // 'recs'
    static constexpr uint32_t positions_category = 0x6C677073u;    // 'lgps'
    static constexpr uint32_t attendances_category = 0x61747473u;  // 'atts'
    static constexpr uint32_t results_category = 0x72657375u;      // 'resu'
    static constexpr uint32_t sequences_category = 0x73657173u;    // 'seqs'
    static constexpr uint32_t players_category = 0x706C7273u;      // 'plrs'
    static constexpr uint32_t transfers_category = 0x74726E73u;    // 'trns'
    static constexpr uint32_t landmarks_category = 0x6C646D6Bu;    // 'ldmk'

    // The popups' actions: a competitions entry, a records period, a record kind.
    static constexpr uint32_t competition_view_action = 0x636D7677u; // 'cmvw'
    static constexpr uint32_t period_view_action = 0x736D7677u;      // 'smvw'
    static constexpr uint32_t record_view_action = 0x68737677u;      // 'hsvw'

    // The competitions entries that are no competition.
    static constexpr int32_t honours_entry = -1;
    static constexpr int32_t domestic_leagues_entry = -2;

    // The request and its two replies.
    static constexpr int32_t data_request = 1;
    static constexpr int32_t data_reply = 2;
    static constexpr int32_t competitions_reply = 3;
    // The competitions a reply lists at most: the list's count is a signed byte.
    static constexpr int32_t max_competitions = 127;

    // The categories with a chosen entry, in the order the history keeps them after
    // 'cmps'.
    static constexpr uint32_t entry_categories[7] = {records_category,    positions_category, attendances_category,
                                                     results_category,    sequences_category, players_category,
                                                     transfers_category};

    explicit TEAM_RECORDS_SCREEN(TEAM_BASE *team);
    // The screen the history saved: the team, the category and every chosen entry, as
    // write_request wrote them. What cannot be read keeps the defaults.
    explicit TEAM_RECORDS_SCREEN(MESSAGE &arguments);

    // On 'scst' the title in the team's colours, the current page shown, the screen ready,
    // each page's chosen entry, then the first request.
    bool handle_event(uint32_t type, EVENT &event) override;
    // A popup's choice becomes the current page's entry and is asked for.
    bool handle_action(uint32_t action, EVENT &event) override;
    void write_request(MESSAGE &message) override;
    // The reply of the competitions list, and the page's data, which its page reads.
    void read_data(int32_t code, MESSAGE &message) override;
    // The team, the category, its entry and, for 'cmps', whether the competitions are
    // known.
    void request_refresh() override;
    void get_layout_name(TYPED_VALUE &value) const override;

    // The game side of a data request, the message positioned after the request code:
    // for 'cmps' the team's competitions first (unless the client knows them), then the
    // page's data, both to the asking window. Nothing is sent when the request cannot be
    // read.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

    // A page shown: once the screen is ready it becomes the current category, whose data
    // is asked for.
    void set_category(uint32_t category);
    // The category's entries into the popup, each with its entry number as id; false for
    // a code with no entries ('ldmk' among them), which adds nothing.
    bool fill_entry_popup(uint32_t category, POPUP_BUTTON &popup) const;

    TEAM_BASE *get_team() const { return team; }
    uint32_t get_category() const { return category; }
    bool is_ready() const { return ready; }
    bool is_season_across_years() const { return season_across_years; }
    // The entry chosen in the category; 0 for a category without entries.
    int32_t get_entry(uint32_t category) const;
    const STEP_ARRAY<COMP *, int8_t, 10> &get_competitions() const { return competitions; }

protected:
    // The pages' container, looked up once on 'scst'.
    CONTAINER *find_panels();

    TEAM_BASE *team = nullptr;
    CONTAINER *panels = nullptr;
    bool panels_looked_up = false;
    uint32_t category = records_category;
    bool season_across_years = false;
    // Always 0: the client never keeps the list between requests.
    uint8_t competitions_known = 0;
    STEP_ARRAY<COMP *, int8_t, 10> competitions;
    bool ready = false;
    int32_t competitions_entry = honours_entry;
    uint8_t entries[7] = {0, 1, 3, 7, 12, 16, 28};

    // The index of a category in entry_categories, -1 for any other code.
    static int32_t entry_slot(uint32_t category);
    bool is_national() const;
};
