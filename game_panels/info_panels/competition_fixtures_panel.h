// The day's matches of one competition: a heading row for each round or stage, then one
// row a match with both sides' teams, an info column a side (league position or badge),
// the score, the result letter and, for a tie over two legs, the aggregate. Its title
// says whether the morning's, afternoon's or evening's fixtures or results are shown. The
// panel asks the match-day manager for the fixtures itself.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/layout_panel.h"
#include "managers/client_records/client_fixture.h"

#include <cstdint>

class COMP;
class EVENT;
class TABLE;

class COMPETITION_FIXTURES_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6366706Eu; // 'cfpn'
    static constexpr uint32_t title_id = 0x66787474u;   // 'fxtt'
    static constexpr uint32_t table_id = 0x66787462u;   // 'fxtb'
    static constexpr uint32_t buttons_id = 0x62746E73u; // 'btns'
    // The table's columns by id: each side's info, team, result letter, aggregate and
    // goals, and the middle cell.
    static constexpr uint32_t home_info_id = 0x68696E66u;  // 'hinf'
    static constexpr uint32_t away_info_id = 0x61696E66u;  // 'ainf'
    static constexpr uint32_t home_team_id = 0x68746561u;  // 'htea'
    static constexpr uint32_t away_team_id = 0x61746561u;  // 'atea'
    static constexpr uint32_t home_result_id = 0x68726573u; // 'hres'
    static constexpr uint32_t away_result_id = 0x61726573u; // 'ares'
    static constexpr uint32_t home_aggregate_id = 0x68616767u; // 'hagg'
    static constexpr uint32_t away_aggregate_id = 0x61616767u; // 'aagg'
    static constexpr uint32_t home_goals_id = 0x6873636Fu;  // 'hsco'
    static constexpr uint32_t away_goals_id = 0x6173636Fu;  // 'asco'
    static constexpr uint32_t middle_id = 0x6D696463u;      // 'midc'

    static constexpr uint32_t fixtures_reply_type = 5;
    static constexpr int32_t fixtures_request = 2;
    static constexpr uint8_t matchday_process = 14;

    // What the info columns show.
    static constexpr uint8_t positions_mode = 0;
    static constexpr uint8_t comp_badges_mode = 1;
    static constexpr uint8_t nation_badges_mode = 2;
    static constexpr uint8_t chosen_badges_mode = 3;

    // The most fixtures a day's list holds; a larger count is no list of ours.
    static constexpr int32_t max_fixtures = 2000;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(COMPETITION_FIXTURES_PANEL::class_code, widget_category,
                                    "COMPETITION_FIXTURES_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Keeps both, takes the time slot from the game clock, hides 'btns' and asks for the
    // day's fixtures.
    void setup(COMP *new_competition, uint8_t mode);
    // False when the request could not be written or sent.
    bool request_fixtures();
    // A 16-bit count and that many fixtures. The records held go only once a count above
    // 0 has been read; a list cut part way keeps those read before the cut.
    void read_fixtures(MESSAGE &message);
    void build_table();

    bool handle_event(uint32_t type, EVENT &event) override;
    // 'VWFX' flips a held fixture's view marker and rebuilds; every action goes on up.
    bool handle_action(uint32_t action, EVENT &event) override;
    // 'file' is "competition fixtures".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    const CLIENT_FIXTURE_ARRAY &get_fixtures() const { return fixtures; }
    uint8_t get_mode() const { return mode; }
    void set_time_slot(uint8_t slot) { time_slot = slot; }

private:
    void set_title(bool results);
    void fill_side(TABLE &grid, int32_t row, const CLIENT_FIXTURE &fixture, bool home, const EVENT *link);

    COMP *competition = nullptr;
    uint8_t time_slot = 0;
    uint8_t mode = positions_mode;
    bool mode_chosen = true;
    CLIENT_FIXTURE_ARRAY fixtures;
    CACHED_CHILD<CONTAINER> title{title_id};
    CACHED_CHILD<TABLE> table{table_id};
    CACHED_CHILD<WIDGET> buttons{buttons_id};
};
