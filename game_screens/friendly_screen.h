// Screen 42: the form on which a human manager arranges a friendly for one of his teams:
// a match, a tour, a friendly cup or league, its venue, name, match rules, dates, the
// country to tour and the opposition. The form keeps no arrangement of its own: every
// change goes to the game side, which keeps it in the manager's friendly session for the
// team and answers with the whole of it; the form redraws itself from the answer.
// Confirming checks the form here, then on the game side, asks once more and commits it.
// The form is built in code.
#pragma once

#include "foundation/qv_date.h"
#include "foundation/raw_string.h"
#include "game_screens/global_screen.h"

#include <cstdint>
#include <vector>

class MESSAGE;
class NATION;
class POPUP_BUTTON;
class TEAM_BASE;

class FRIENDLY_SCREEN : public GLOBAL_SCREEN
{
public:
    static constexpr uint32_t screen_id = 42;
    static constexpr int8_t no_kind = -1;
    static constexpr uint8_t no_slot = 255;
    static constexpr int32_t free_day_count = 28;
    static constexpr int32_t slot_rows = 4;

    // The rows' group boxes and their inputs.
    static constexpr uint32_t type_row_id = 0x66747961u;    // 'ftya'
    static constexpr uint32_t type_popup_id = 0x6672746Du;  // 'frtm'
    static constexpr uint32_t date_row_id = 0x66647461u;    // 'fdta'
    static constexpr uint32_t date_label_id = 0x6664746Cu;  // 'fdtl'
    static constexpr uint32_t date_popup_id = 0x6664746Du;  // 'fdtm'
    static constexpr uint32_t country_row_id = 0x666E7461u; // 'fnta'
    static constexpr uint32_t country_popup_id = 0x666E746Du; // 'fntm'
    static constexpr uint32_t venue_row_id = 0x66766E61u;   // 'fvna'
    static constexpr uint32_t venue_popup_id = 0x6676746Du; // 'fvtm'
    static constexpr uint32_t name_row_id = 0x666E6D61u;    // 'fnma'
    static constexpr uint32_t name_box_id = 0x666E6D65u;    // 'fnme'
    static constexpr uint32_t rules_row_id = 0x66727361u;   // 'frsa'
    static constexpr uint32_t rules_popup_id = 0x6672736Du; // 'frsm'
    static constexpr uint32_t opposition_label_id = 0x6F70706Cu; // 'oppl'
    // 'ft1a' ... 'ft4a' and 'ft1m' ... 'ft4m'.
    static uint32_t slot_row_id(int32_t slot);
    static uint32_t slot_popup_id(int32_t slot);

    // Action codes.
    static constexpr uint32_t kind_action = 0x63687479u;     // 'chty'
    static constexpr uint32_t venue_action = 0x6368766Eu;    // 'chvn'
    static constexpr uint32_t rules_action = 0x63726C73u;    // 'crls'
    static constexpr uint32_t name_action = 0x636E6D65u;     // 'cnme'
    static constexpr uint32_t date_action = 0x63647465u;     // 'cdte'
    static constexpr uint32_t country_action = 0x6368746Eu;  // 'chtn'
    static constexpr uint32_t opponent_action = 0x6368746Du; // 'chtm'
    static constexpr uint32_t confirm_action = 0x636E6672u;  // 'cnfr'
    static constexpr uint32_t commit_action = 0x66726364u;   // 'frcd'

    // For the team; the date of a proposed friendly to load (1 January 1900 none) and the
    // news item it answers (-1 none).
    FRIENDLY_SCREEN(TEAM_BASE *team, const QV_SHORT_DATE &proposed_date, int32_t news_id);
    // The factory's form: the team reference write_request writes.
    explicit FRIENDLY_SCREEN(MESSAGE &arguments);

    void build_contents() override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void write_arguments(PROPERTY_LIST &arguments) override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void request_refresh() override { send_state(); }
    void read_data(int32_t code, MESSAGE &message) override;

    // The whole form to the game side; nothing once the screen has gone back.
    void send_state();
    void update_visibility();
    void fill_date_popup();
    void fill_country_popup();
    // Every slot's popup but the one left alone (-1 none).
    void fill_opposition_popups(int32_t left_alone);
    void confirm();
    void report_confirm_error(uint8_t fault, const TEAM_BASE *team);

    TEAM_BASE *get_team() const { return team; }
    const QV_SHORT_DATE &get_proposed_date() const { return proposed_date; }
    int32_t get_news_id() const { return news_id; }
    int8_t get_kind() const { return kind; }
    uint8_t get_venue() const { return venue; }
    uint16_t get_rules() const { return rules; }
    const RAW_STRING &get_name() const { return name; }
    NATION *get_tour_country() const { return tour_country; }
    const std::vector<TEAM_BASE *> &get_chosen() const { return chosen; }
    const std::vector<TEAM_BASE *> &get_candidates() const { return candidates; }
    const std::vector<QV_SHORT_DATE> &get_dates() const { return dates; }
    uint8_t get_waiting_slot() const { return waiting_slot; }
    uint8_t get_opposition_slots() const { return opposition_slots; }
    bool has_received() const { return received; }
    bool is_closed() const { return closed; }

private:
    void build_row(CONTAINER &details, uint32_t row_id, const char *caption, uint32_t label_id, uint32_t input_class,
                   uint32_t input_id);
    void apply_state();
    // On a tour, the chosen teams of other countries go (from the last slot down); true
    // when one went.
    bool drop_other_nations();
    void choose_other(int32_t slot);
    void set_widget_text(uint32_t id, const RAW_STRING &text);
    POPUP_BUTTON *find_popup(uint32_t id);
    bool read_reply(MESSAGE &message);

    TEAM_BASE *team = nullptr;
    QV_SHORT_DATE proposed_date;
    int8_t kind = no_kind;
    uint8_t venue = 1;
    uint16_t rules = 0;
    RAW_STRING name;
    // One entry per slot, none for an empty one.
    std::vector<TEAM_BASE *> chosen;
    NATION *tour_country = nullptr;
    // A date from the popup, sent once.
    QV_SHORT_DATE date;
    int32_t news_id = -1;
    uint8_t waiting_slot = no_slot;
    uint8_t date_screen_flag = 0;
    uint8_t confirm_flag = 0;
    uint8_t commit_flag = 0;
    std::vector<QV_SHORT_DATE> dates;
    uint8_t free_days[free_day_count] = {};
    std::vector<TEAM_BASE *> candidates;
    std::vector<NATION *> tour_nations;
    uint8_t opposition_slots = 0;
    bool requested = false;
    bool received = false;
    bool closed = false;
};
