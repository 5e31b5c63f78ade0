// Screen 46: the awards of a competition, a nation, a continent or the whole world, one at
// a time. The game side answers with the scope's awards and the shown award's data; the
// screen shows it on the panel of its kind (winners by month, a year's top three with the
// winners before, or a team of the season), lists the scope's awards in its popup and the
// linked competitions or continents in its see-also menu.
#pragma once

#include "foundation/array.h"
#include "foundation/message.h"
#include "game_screens/xml_based_screen.h"

#include <cstdint>

class AWARD;
class COMP;
class CONTINENT;
class DATABASE;
class MENU_ITEM_SOURCE;
class NATION;
class RULE_GROUP;
struct SELECT_SCREEN_INFO;

class AWARD_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 46;

    // Requests and replies.
    static constexpr int32_t data_request = 1;
    static constexpr int32_t scope_reply = 2;
    static constexpr int32_t award_data_reply = 3;
    static constexpr int32_t change_award_request = 3;
    static constexpr int32_t award_reply = 4;

    // Actions: another award, a linked competition's or continent's awards.
    static constexpr uint32_t change_award_action = 0x63686177u;     // 'chaw'
    static constexpr uint32_t linked_comp_action = 0x6C6E636Du;      // 'lncm'
    static constexpr uint32_t linked_continent_action = 0x6C6E636Eu; // 'lncn'
    // The event property naming the panel an update shows.
    static constexpr uint32_t show_panel_key = 0x6173706Eu;          // 'aspn'

    // The layout's widgets.
    static constexpr uint32_t year_panel_id = 0x7970616Eu;   // 'ypan'
    static constexpr uint32_t month_panel_id = 0x6D70616Eu;  // 'mpan'
    static constexpr uint32_t team_panel_id = 0x7470616Eu;   // 'tpan'
    static constexpr uint32_t other_panel_id = 0x6E70616Eu;  // 'npan'
    static constexpr uint32_t award_popup_id = 0x6177706Du;  // 'awpm'

    // The rule-group type of every national association's group.
    static constexpr uint8_t nation_group_type = 9;

    AWARD_SCREEN(uint8_t rule_group_type, CONTINENT *continent, NATION *nation, COMP *comp);
    // The rule-group type, nation, continent, competition and award as write_request
    // wrote them; what cannot be read stays none.
    explicit AWARD_SCREEN(MESSAGE &arguments);

    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    void write_request(MESSAGE &message) override;
    bool ensure_data_requested() override;
    void read_data(int32_t code, MESSAGE &message) override;
    void request_refresh() override;
    void get_layout_name(TYPED_VALUE &value) const override;
    // On 'updg' with 'aspn': only that panel shown. Always false, so the event goes on.
    virtual bool show_panel(EVENT &event);

    void handle_initialise_event();
    void setup_menus();
    void setup_see_also_menu(MENU_ITEM_SOURCE *menu);

    // The game side of requests 1 and 3, the message positioned after the request code.
    static void server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    // The two replies' fields after their headers (codes 2 and 3 for request 1, 3 and 4
    // for request 3); false when nothing is to be sent.
    static bool write_replies(MESSAGE &message, int32_t request_code, MESSAGE &first, MESSAGE &second);
    // The awards of the scope, in the award manager's order: a competition's; else a
    // nation's of no competition; else a continent's of neither; else the world's.
    static void collect_awards(const COMP *comp, const NATION *nation, const CONTINENT *continent,
                               ARRAY<AWARD *, int16_t> &awards);
    static void send_comp_array(MESSAGE &message, RULE_GROUP *group);
    static void send_year_award(MESSAGE &message, const AWARD *award);
    static void send_month_award(MESSAGE &message, const AWARD *award);
    static void send_team_award(MESSAGE &message, const AWARD *award);

    uint8_t get_rule_group_type() const { return rule_group_type; }
    NATION *get_nation() const { return nation; }
    CONTINENT *get_continent() const { return continent; }
    COMP *get_comp() const { return comp; }
    AWARD *get_award() const { return award; }
    bool has_data() const { return data_present != 0; }
    const STEP_ARRAY<AWARD *, int16_t, 10> &get_awards() const { return awards; }
    const STEP_ARRAY<COMP *, int8_t, 5> &get_linked_comps() const { return linked_comps; }
    const STEP_ARRAY<CONTINENT *, int32_t, 5> &get_continents() const { return continents; }
    MESSAGE &get_award_data() { return award_data; }

private:
    void send_change_award(int32_t index);

    NATION *nation = nullptr;
    CONTINENT *continent = nullptr;
    COMP *comp = nullptr;
    uint8_t rule_group_type = 0;
    QVOS_MSG award_data;
    STEP_ARRAY<AWARD *, int16_t, 10> awards;
    STEP_ARRAY<COMP *, int8_t, 5> linked_comps;
    STEP_ARRAY<CONTINENT *, int32_t, 5> continents;
    AWARD *award = nullptr;
    uint8_t data_present = 0;
    uint8_t requested = 0;
};
