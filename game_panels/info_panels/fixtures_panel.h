// One team's fixtures and results of a season, one row a match, with a season chooser
// above. The panel asks the rule-group manager for the season itself; a row's selection
// goes out through the owning screen's selection event with the fixture in 'fixt'. The
// friendly date screen fills it instead with a range of days: the team's fixtures on
// their days and, on the others, whether a friendly can be arranged then.
#pragma once

#include "foundation/class_info.h"
#include "game_panels/frame/game_widget_frame.h"
#include "game_panels/info_panels/layout_panel.h"

#include <cstdint>
#include <memory>
#include <vector>

class CLIENT_FIXTURE;
class CLIENT_TEAM_FIXTURES;
class EVENT;
class QV_SHORT_DATE;
class SEASON_SELECTION_LIST;
class TABLE;
class TEAM_BASE;

class FIXTURES_PANEL : public LAYOUT_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6678706Eu; // 'fxpn'

    static constexpr uint32_t table_id = 0x66787462u;       // 'fxtb'
    static constexpr uint32_t season_bar_id = 0x66786261u;  // 'fxba'
    static constexpr uint32_t seasons_id = 0x66787972u;     // 'fxyr'
    static constexpr uint32_t arrange_id = 0x61727266u;     // 'arrf'
    static constexpr uint32_t cancel_id = 0x63616672u;      // 'cafr'
    static constexpr uint32_t next_match_id = 0x73686E66u;  // 'shnf'

    static constexpr uint32_t season_action = 0x66786379u;  // 'fxcy'
    static constexpr uint32_t view_action = 0x56574658u;    // 'VWFX'
    static constexpr uint32_t confirm_action = 0x6361663Fu; // 'caf?'
    static constexpr uint32_t cancel_action = 0x63616672u;  // 'cafr'
    static constexpr uint32_t selection_action = 0x73656C66u; // 'self'
    static constexpr uint32_t next_match_action = 0x73686E66u; // 'shnf'
    static constexpr uint32_t choose_date_action = 0x63686474u; // 'chdt'

    static constexpr uint32_t selection_event_key = 0x73656C65u; // 'sele'
    static constexpr uint32_t fixture_key = 0x66697874u;         // 'fixt'
    static constexpr uint32_t offset_key = 0x6F666673u;          // 'offs'

    // The reply to a season's request and the request's code to the rule-group manager.
    static constexpr uint32_t season_reply_type = 6;
    static constexpr int32_t season_request = 1;
    static constexpr int32_t cancel_request = 3;
    static constexpr uint8_t rule_group_process = 9;

    // A friendly date screen's availability of a day.
    static constexpr uint8_t day_available = 0;
    static constexpr uint8_t day_chosen = 2;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(FIXTURES_PANEL::class_code, widget_category, "FIXTURES_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    FIXTURES_PANEL();
    ~FIXTURES_PANEL() override;

    // Nothing when both are the ones held; otherwise both are kept and, with a team, the
    // season (0 the current one) is asked for.
    void setup(TEAM_BASE *new_team, uint16_t season);
    // False when the request could not be written or sent.
    bool request_season();

    // The friendly date screen's view: a year's rows, no season bar.
    void clear_for_dates();
    // Rows first_day to last_day of the season's year: a day with the next of the team's
    // fixtures (in date order) shows it, any other day its availability. The screen keeps
    // both lists alive while they are shown.
    void fill_date_range(TEAM_BASE *new_team, int32_t first_day, int32_t last_day, const CLIENT_TEAM_FIXTURES &fixtures,
                         const std::vector<uint8_t> &availability);

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    // 'sele' a copy of the selection event; 'file' is "fixtures".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    const CLIENT_TEAM_FIXTURES &get_list() const { return *list; }
    TEAM_BASE *get_team() const { return team; }

private:
    // The table's rows again from the list held, then the fixture kept (one of the same
    // records the user had selected) or else the next fixture selected.
    void refill(const CLIENT_FIXTURE *keep);
    void fill_season_bar();
    void fill_row(TABLE &table, CLIENT_FIXTURE &fixture, int32_t row);
    void fill_fixture_row(TABLE &table, CLIENT_FIXTURE &fixture, int32_t row);
    void fill_named_row(TABLE &table, CLIENT_FIXTURE &fixture, int32_t row);
    void fill_date_row(TABLE &table, const QV_SHORT_DATE &date, int32_t row, const std::vector<uint8_t> &availability);
    void update_selection_buttons(const CLIENT_FIXTURE *fixture);
    // The owning screen's selection event with the fixture, or none.
    void send_selection(CLIENT_FIXTURE *fixture);
    void confirm_cancel_friendly(CLIENT_FIXTURE &fixture);
    void cancel_friendly(CLIENT_FIXTURE &fixture);
    void read_reply(const EVENT &event);
    // The fixture a row shows, by the row's id (its place in the list shown); none for a
    // row without one.
    CLIENT_FIXTURE *fixture_of_row(int32_t row) const;
    // The fixture of the list shown that the event names, or none.
    CLIENT_FIXTURE *named_fixture(const EVENT &event, uint32_t key) const;
    CLIENT_FIXTURE *selected_fixture() const;
    void select_fixture(const CLIENT_FIXTURE *fixture);

    TEAM_BASE *team = nullptr;
    std::unique_ptr<CLIENT_TEAM_FIXTURES> list;
    // The list whose records the rows carry: the panel's own, or the friendly date
    // screen's.
    const CLIENT_TEAM_FIXTURES *shown;
    std::unique_ptr<EVENT> selection_event;
    CACHED_CHILD<TABLE> table{table_id};
    CACHED_CHILD<CONTAINER> season_bar{season_bar_id};
    CACHED_CHILD<SEASON_SELECTION_LIST> seasons{seasons_id};
    CACHED_CHILD<WIDGET> arrange_button{arrange_id};
    CACHED_CHILD<WIDGET> cancel_button{cancel_id};
    CACHED_CHILD<WIDGET> next_match_button{next_match_id};
};
