// Screen 14: the human manager's news inbox. His items under date headings, newest first,
// each with its status icon and headline; the chosen item's headline, date, body, status
// and answer buttons; read marks, the next unread item and the next one needing an answer,
// a choice of his saved filters and a line of counts.
//
// The screen works on the client's copy of his news (the own CLIENT_HUMAN's list, in
// ascending news id). The game side keeps the inbox: it lists it through his selected
// filter, answering with the ids that pass (and the data of the items the client lacks or
// that changed), records read marks and filter choices, and turns a direct answer into a
// news edit session. It acts only for the requesting window's own manager.
#pragma once

#include "foundation/array.h"
#include "foundation/del_array.h"
#include "game_screens/xml_based_screen.h"

#include <cstdint>

class CLIENT_HUMAN;
class CONTAINER;
class FILTER;
class HUMAN_NON_PLAYER;
class LABEL;
class MESSAGE;
class NEWS_ITEM;
class SIMPLE_NEWS_FILTER;
class SIMPLE_NEWS_FILTER_RULE;
class TABLE;
struct SELECT_SCREEN_INFO;

class NEWS_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 14;

    // The requests, each after the manager's person reference, and the two replies.
    static constexpr int32_t news_request = 1;
    static constexpr int32_t filters_request = 2;
    static constexpr int32_t read_state_request = 3;
    static constexpr int32_t filter_choice_request = 4;
    static constexpr int32_t filter_set_request = 5;
    static constexpr int32_t response_request = 6;
    static constexpr int32_t news_reply = 7;
    static constexpr int32_t filters_reply = 8;

    // A news reply lists no more entries than the inbox holds; the filter reply no more
    // filters, and a filter no more rules, than a manager could set up.
    static constexpr int32_t max_reply_entries = 50;
    static constexpr int32_t max_filters = 64;
    static constexpr int32_t max_filter_rules = 32;

    // The layout's widgets.
    static constexpr uint32_t list_id = 0x696E6478u;          // 'indx'
    static constexpr uint32_t filter_panel_id = 0x66696C70u;  // 'filp'
    static constexpr uint32_t filter_button_id = 0x66696C74u; // 'filt'
    static constexpr uint32_t select_all_id = 0x73656C61u;    // 'sela'
    static constexpr uint32_t mark_id = 0x6D617264u;          // 'mard'
    static constexpr uint32_t delete_id = 0x64656C65u;        // 'dele'
    static constexpr uint32_t save_id = 0x73617665u;          // 'save'
    static constexpr uint32_t next_unread_id = 0x6E657875u;   // 'nexu'
    static constexpr uint32_t next_response_id = 0x6E657872u; // 'nexr'
    static constexpr uint32_t count_id = 0x6974636Eu;         // 'itcn'
    static constexpr uint32_t headline_id = 0x6E776864u;      // 'nwhd'
    static constexpr uint32_t date_id = 0x64617465u;          // 'date'
    static constexpr uint32_t body_id = 0x74657874u;          // 'text'
    static constexpr uint32_t status_panel_id = 0x73746170u;  // 'stap'
    static constexpr uint32_t status_id = 0x73746174u;        // 'stat'
    static constexpr uint32_t responses_id = 0x72657370u;     // 'resp'

    // The actions.
    static constexpr uint32_t continue_action = 0x434F4E54u;      // 'CONT'
    static constexpr uint32_t show_filter_action = 0x73666C74u;   // 'sflt'
    static constexpr uint32_t switch_filter_action = 0x65666C74u; // 'eflt'

    // The data states.
    static constexpr int32_t nothing_asked = 0;
    static constexpr int32_t filters_asked = 1;
    static constexpr int32_t news_asked = 2;
    static constexpr int32_t news_arrived = 3;

    NEWS_SCREEN();
    // The news id of the item to show first (-1 none), as write_request wrote it.
    explicit NEWS_SCREEN(MESSAGE &arguments);
    ~NEWS_SCREEN() override;

    void get_layout_name(TYPED_VALUE &value) const override;
    // The first call asks for the filters; true once the news has arrived.
    bool ensure_data_requested() override;
    // The chosen item's news id, -1 without one.
    void write_request(MESSAGE &message) override;
    void read_data(int32_t code, MESSAGE &message) override;
    void request_refresh() override { request_news(); }
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;

    // The requests; nothing goes without a client manager or when a field cannot be
    // written.
    void request_news();
    void request_filters();
    void send_read_state(const NEWS_ITEM &item);
    void send_filter_choice();
    void send_response(const NEWS_ITEM &item, uint8_t response);

    // Reply 7 into the client's list; reply 8 into the screen's filter list.
    void merge_news_reply(MESSAGE &message);
    void read_filter_reply(MESSAGE &message);

    void on_start();
    void fill_list();
    void select_item(NEWS_ITEM *item);
    void update_status();
    void update_row(const NEWS_ITEM &item);
    void rebuild_responses();
    void mark_selected(bool read);
    bool on_key(const EVENT &event);
    void on_list_selection(const EVENT &event);
    void toggle_filter_panel();
    // 'nexu': the oldest listed unread item, else the oldest needing an answer.
    void select_next_unread();

    int32_t get_data_state() const { return data_state; }
    // The chosen item, looked up by its news id: the list may replace an item.
    NEWS_ITEM *get_selected_item() const;
    int32_t get_displayed_count() const { return displayed_count; }
    int32_t get_selected_filter() const { return selected_filter; }
    const FILTER *get_current_filter() const { return current_filter; }
    int32_t get_filter_count() const { return filters.get_count(); }

    // The game side of a request, the message positioned after the request code. Only a
    // request naming the window's own manager is served; false when nothing was done.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);
    // Reply 7's body: the inbox through his selected filter; items the client holds and
    // that did not change go as their ids alone.
    static bool write_news_reply(MESSAGE &reply, HUMAN_NON_PLAYER &human, int32_t newest_held);
    // Reply 8's body, the nine default filters made first for a manager without any.
    static bool write_filter_reply(MESSAGE &reply, HUMAN_NON_PLAYER &human);
    // The default filters, appended in order, the first in force.
    static void create_default_filters(HUMAN_NON_PLAYER &human);

private:
    template <class T> T *widget(uint32_t id);
    void set_text(uint32_t id, const RAW_STRING &text);
    void show(uint32_t id, bool shown);
    void enable(uint32_t id, bool enabled);
    // The own manager's person reference after the request header.
    bool begin_request(MESSAGE &message, int32_t code);
    NEWS_ITEM *item_of_row(const TABLE &table, int32_t row) const;
    NEWS_ITEM *first_listed_unread() const;
    NEWS_ITEM *first_listed_needing_response() const;
    // The unread count changed: news arrived, or an item was read.
    void on_unread_count();

    int32_t data_state = nothing_asked;
    int32_t selected_id = -1;
    FILTER *current_filter = nullptr;
    DEL_STEP_ARRAY<FILTER *, int32_t, 10> filters;
    SIMPLE_NEWS_FILTER *panel_filter = nullptr;
    SIMPLE_NEWS_FILTER_RULE *panel_rule = nullptr;
    int32_t selected_filter = 0;
    int32_t displayed_count = 0;
    int32_t select_on_start = -1;
    // The newest item the window held when the list was last filled.
    int32_t newest_held = -1;
};
