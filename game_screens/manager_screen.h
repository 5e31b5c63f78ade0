// Screen 24: what the board and the supporters of a club, or of a national side, think of
// the manager and expect of the team, with the board requests the manager may make of his
// own board. The sub-options list the teams of the club's league, each opening the screen
// for its club.
#pragma once

#include "game_screens/xml_based_screen.h"
#include "managers/manager_jobs/board_report.h"

#include <cstdint>

class CLUB;
class EVENT;
class MESSAGE;
class TEAM_BASE;
class TYPED_VALUE;
class WIDGET;
struct SELECT_SCREEN_INFO;

class MANAGER_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 24;

    // The layout's text widgets.
    static constexpr uint32_t board_opinion_id = 0x62646F70u;       // 'bdop'
    static constexpr uint32_t board_expectation_id = 0x62646578u;   // 'bdex'
    static constexpr uint32_t fans_opinion_id = 0x73706F70u;        // 'spop'
    static constexpr uint32_t fans_expectation_id = 0x73706578u;    // 'spex'
    static constexpr int32_t text_count = 4;

    // The board request submenu, its items' action and the sub-options' action.
    static constexpr uint32_t requests_menu_id = 0x6D726D77u; // 'mrmw'
    static constexpr uint32_t request_action = 0x62647271u;   // 'bdrq'
    static constexpr uint32_t league_team_action = 0x616C6E6Bu; // 'alnk'
    static constexpr uint32_t team_key = 0x7465616Du;          // 'team'

    // The screen's data request and reply, and the board request (its kind, 8-bit), which
    // has no reply: the board answers in the news.
    static constexpr int32_t data_request = 1;
    static constexpr int32_t data_reply = 2;
    static constexpr int32_t board_request = 3;
    // The league whose members may not ask for transfer or wage funds.
    static constexpr int32_t restricted_league = 40;

    MANAGER_SCREEN(CLUB *club, TEAM_BASE *team);
    // Club, team, a sub-option index (not kept) and the restricted flag, as the history
    // wrote them; what cannot be read stays none.
    explicit MANAGER_SCREEN(MESSAGE &message);

    CLUB *get_club() const { return club; }
    TEAM_BASE *get_team() const { return team; }
    bool is_restricted() const { return restricted != 0; }
    bool has_data() const { return data_received; }
    const BOARD_REPORT &get_report() const { return report; }

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    // On 'scst' the board request menu, the texts and the league's teams.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    // The game side: the report for the club (or the national side) to the asking window;
    // a board request is made only for the club the asking manager runs, for a kind open
    // to him there.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    // Whether the team's confidence view withholds the fund requests: a team of the
    // restricted league, or a club shown without a team.
    static uint8_t restricted_for(const CLUB *club, const TEAM_BASE *team);

private:
    bool write_arguments_to(MESSAGE &message) const;
    void fill_request_menu();
    void fill_texts();
    void fill_league_teams();
    WIDGET *text_widget(int32_t slot);

    CLUB *club = nullptr;
    TEAM_BASE *team = nullptr;
    int32_t selected_sub_option = 0;
    uint8_t restricted = 0;
    BOARD_REPORT report;
    bool data_requested = false;
    bool data_received = false;
    WIDGET *texts[text_count] = {};
    bool looked_up[text_count] = {};
};
