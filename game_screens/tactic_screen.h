// Screen 25: the tactics editor of a team, before a match or while it is played. The
// screen holds the team's working tactic, publishes it to its panels as 'deta' (the pitch,
// the team sheet, the four instruction panels and the set-piece takers lists, which change
// only that copy and take the undo snapshots), and owns fetching it, undoing, cancelling,
// confirming, the tactic files and sending the result to the tactic server (process 31
// behind the screen server). Outside a match a commit goes into the manager's tactic edit
// session; inside one the changes go to the match session.
#pragma once

#include "game_screens/xml_based_screen.h"

#include <cstdint>
#include <memory>

class MATCH_STATS;
class MESSAGE;
class PERSON;
class TEAM_BASE;
class TS_TACTICS_DETAILS;

class TACTIC_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 25;
    // No view chosen yet.
    static constexpr uint32_t no_view = 0x4E554C4Cu; // 'NULL'

    // Requests, each after the tactic key (team, session handle, view index).
    struct requests
    {
        static constexpr int32_t discard = 0;
        static constexpr int32_t commit = 1;
        static constexpr int32_t fetch = 2;
        static constexpr int32_t apply_in_match = 3;
    };
    struct replies
    {
        static constexpr int32_t applied = 4;
        static constexpr int32_t committed = 5;
        static constexpr int32_t discarded = 6;
        static constexpr int32_t tactic = 7;
    };

    struct actions
    {
        static constexpr uint32_t continue_game = 0x434F4E54u; // 'CONT'
        static constexpr uint32_t previous = 0x70726576u;      // 'prev'
        static constexpr uint32_t discard = 0x61636163u;       // 'acac'
        static constexpr uint32_t cancel = 0x63636863u;        // 'cchc'
        static constexpr uint32_t confirm = 0x636F6363u;       // 'cocc'
        static constexpr uint32_t send = 0x64636F63u;          // 'dcoc'
        static constexpr uint32_t file_menu = 0x66696C73u;     // 'fils'
        static constexpr uint32_t open_file = 0x666F7063u;     // 'fopc'
        static constexpr uint32_t save_file = 0x66736163u;     // 'fsac'
        static constexpr uint32_t show_panel = 0x73686F6Du;    // 'shom'
        static constexpr uint32_t undo = 0x75636863u;          // 'uchc'
        static constexpr uint32_t view = 0x76696573u;          // 'vies'
        // The file menu's choices, under 'slct'.
        static constexpr uint32_t open_choice = 0x666F7065u; // 'fope'
        static constexpr uint32_t save_choice = 0x66736176u; // 'fsav'
    };

    // The layout's widgets.
    static constexpr uint32_t pitch_id = 0x70746368u;       // 'ptch'
    static constexpr uint32_t sheet_id = 0x74736570u;       // 'tsep'
    static constexpr uint32_t team_panel_id = 0x74656970u;  // 'teip'
    static constexpr uint32_t team_set_pieces_id = 0x74737070u; // 'tspp'
    static constexpr uint32_t player_panel_id = 0x706C6970u;    // 'plip'
    static constexpr uint32_t player_set_pieces_id = 0x70737070u; // 'pspp'
    static constexpr uint32_t pages_id = 0x74646D62u;       // 'tdmb'
    static constexpr uint32_t view_menu_id = 0x7669656Du;   // 'viem'
    static constexpr uint32_t file_menu_id = 0x66696C6Du;   // 'film'
    static constexpr uint32_t panel_chooser_id = 0x73686F6Du; // 'shom'

    // Screen properties published and the update keys the panels set.
    static constexpr uint32_t details_key = 0x64657461u; // 'deta'
    static constexpr uint32_t view_key = 0x70746176u;    // 'ptav'
    static constexpr uint32_t undone_key = 0x70757064u;  // 'pupd'
    static constexpr uint32_t shown_key = 0x70736869u;   // 'pshi'
    static constexpr uint32_t changed_keys[5] = {
        0x70737469u, // 'psti'
        0x70757064u, // 'pupd'
        0x7073706Cu, // 'pspl'
        0x70707263u, // 'pprc'
        0x70707063u, // 'pppc'
    };

    // The team's tactics, in a match when the match session's handle is given (0 none);
    // the view index -1 opens the default view.
    TACTIC_SCREEN(TEAM_BASE *team, uint32_t session, int32_t view_index);
    // The screen the history saved, as write_request wrote it: the team, the session, the
    // view index, the view and the panel shown. What cannot be read keeps the defaults.
    explicit TACTIC_SCREEN(MESSAGE &arguments);
    // A screen left without confirming commits its working copy first.
    ~TACTIC_SCREEN() override;

    uint32_t get_screen_id() const override { return screen_id; }
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    // 'info' true for a live match's tactics.
    void write_arguments(PROPERTY_LIST &arguments) override;
    void write_request(MESSAGE &message) override;
    // The tactic is asked for once, on the first request for data.
    bool ensure_data_requested() override;
    void read_data(int32_t code, MESSAGE &message) override;
    void request_refresh() override;
    void get_layout_name(TYPED_VALUE &value) const override;
    // Everything comes from the layout.
    void build_contents() override {}

    // Whether the manager is asked first; flag says a "no" in the question discards.
    // True when the screen has taken the step over.
    bool handle_confirm_action(bool no_discards);
    // Outside a match the commit; inside one request 3, stepping back when asked.
    void send_changes(bool go_back_after);
    void commit_changes();
    void cancel_changes();
    void undo_change();

    TEAM_BASE *get_team() const { return team; }
    uint32_t get_session() const { return session; }
    int32_t get_view_index() const { return view_index; }
    uint32_t get_selected_view() const { return selected_view; }
    int32_t get_selected_panel() const { return selected_panel; }
    PERSON *get_adviser() const { return adviser; }
    TS_TACTICS_DETAILS *get_details() const { return details.get(); }
    bool has_left() const { return left; }
    bool is_data_ready() const { return data_ready; }
    // The two teams a view reply names.
    TEAM_BASE *get_view_team(int32_t side) const { return side == 0 || side == 1 ? view_teams[side] : nullptr; }

    // Where his tactics are saved: "tactics" in the game's data folder, made when absent.
    // Opening starts in the data folder itself, among the formations.
    static bool get_tactics_folder(class FOLDER &folder);

private:
    void write_key(MESSAGE &message) const;
    bool send_request(int32_t code);
    // Request 1 or 3 with the working tactic and, in a match, the substitutions.
    bool send_tactic(int32_t code);
    void read_tactic_reply(MESSAGE &message);
    bool read_view_data(MESSAGE &message);
    bool read_match_data(MESSAGE &message, bool &confirm_requested);
    bool read_tactic_data(MESSAGE &message);
    // The details for the screen's team, made on first use.
    TS_TACTICS_DETAILS &make_details();
    bool read_players(MESSAGE &message);
    bool in_match() const;
    // After the changes went to the match from a confirmation, on a screen with no history
    // to step back through: back to the match screen.
    void return_to_match();

    void handle_init();
    void handle_idle();
    void set_titles();
    void tick_view_menu();
    void select_view(EVENT &event);
    bool show_panel(EVENT &event);
    bool handle_file_menu(EVENT &event);
    bool handle_open_tactic(EVENT &event);
    bool handle_save_tactic(EVENT &event);
    // 'esti' to the four instruction panels: their pending edits go into the copy.
    void store_instruction_panels();
    void publish(uint32_t key, const TYPED_VALUE &value);
    // The tactic's name, with the modified mark when asked.
    void show_tactic_name(bool modified);
    // " [Modified]", translated, as the subtitle ends while changes wait.
    static RAW_STRING modified_mark();

    TEAM_BASE *team = nullptr;
    uint32_t session = 0;
    int32_t view_index = -1;
    uint32_t selected_view = no_view;
    int32_t selected_panel = -1;
    bool left = false;
    bool data_ready = false;
    bool data_requested = false;
    bool undo_state_dirty = false;
    PERSON *adviser = nullptr;
    TEAM_BASE *view_teams[2] = {nullptr, nullptr};
    std::unique_ptr<TS_TACTICS_DETAILS> details;
    std::unique_ptr<MATCH_STATS> match_stats;
};
