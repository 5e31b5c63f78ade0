// Screen 31, the transfer history: one month's or one year's completed moves of players
// and staff for the nations its filter passes, a window of rows at a time. The game side
// collects the moves from the transfer manager and changes nothing. Its layout is
// "transfer_info".
#pragma once

#include "foundation/qv_date.h"
#include "game_screens/xml_based_screen.h"

#include <cstdint>
#include <memory>
#include <vector>

class MESSAGE;
class NATION_FILTER;
class PAST_TRANSFER;
struct SELECT_SCREEN_INFO;

class TRANSFERS_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 31;
    static constexpr int32_t data_request = 1;
    static constexpr int32_t data_reply = 2;
    // One reply carries at most this many records; the table asks for the rest.
    static constexpr int32_t most_records_sent = 200;
    // A reply claiming more moves than this is read as holding none.
    static constexpr int32_t most_total = 1000000;
    static constexpr uint8_t whole_year = 255;

    static constexpr uint32_t filter_button_id = 0x66696C74u; // 'filt'
    static constexpr uint32_t title_id = 0x7472706Eu;         // 'trpn'
    static constexpr uint32_t table_id = 0x74727477u;         // 'trtw'
    static constexpr uint32_t month_list_id = 0x6D6F6E74u;    // 'mont'
    static constexpr uint32_t view_list_id = 0x76777070u;     // 'vwpp'
    static constexpr uint32_t filter_panel_id = 0x66696C70u;  // 'filp'
    static constexpr uint32_t filter_action = 0x66696C74u;    // 'filt'
    static constexpr uint32_t month_action = 0x6D6F6E74u;     // 'mont'
    static constexpr uint32_t view_action = 0x76696577u;      // 'view'
    static constexpr uint32_t year_action = 0x79656172u;      // 'year'
    static constexpr uint32_t filter_key = 0x66696C74u;       // 'filt'

    // This month of the game's year, every move, the largest fees first.
    TRANSFERS_SCREEN();
    // From the state message write_request wrote: month, year, sort, view and the filter.
    explicit TRANSFERS_SCREEN(MESSAGE &message);
    ~TRANSFERS_SCREEN() override;

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    // The first call asks for the rows; shown once they have come.
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    bool get_sub_options(SUB_OPTION_BLOCK &) override { return true; }
    void build_contents() override {}

    // Made on first use with its one rule: every nation of the game selected.
    NATION_FILTER *get_filter();

    uint8_t get_month() const { return month; }
    uint16_t get_year() const { return year; }
    uint8_t get_view() const { return view; }
    uint8_t get_sort() const { return sort; }
    int32_t get_total() const { return total; }
    int32_t get_window_start() const { return window_start; }
    int32_t get_window_end() const { return window_end; }
    const QV_SHORT_DATE &get_history_start() const { return history_start; }
    bool has_received() const { return received; }
    // The record received at the position of the whole list; none when not held.
    const PAST_TRANSFER *get_record(int32_t position) const;
    int32_t count_held() const;

    // Answers request 1 of the window's own human with reply 2: the moves of the period
    // for each nation the filter passes, in the nation list's order, and the records of
    // the window asked, at most most_records_sent of them. Nothing for a request that
    // cannot be read or that comes from a window without its human.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    void build_month_list();
    void build_view_list();
    void show_title();
    void build_columns();
    void show_rows();
    void new_query(int32_t end);

    uint8_t month = 0;
    uint16_t year = 1900;
    uint8_t view = 0;
    uint8_t sort = 4;
    QV_SHORT_DATE history_start;
    int32_t window_start = 0;
    int32_t window_end = 25;
    int32_t first = 0;
    int32_t last = 0;
    int32_t total = 0;
    std::unique_ptr<NATION_FILTER> filter;
    std::vector<std::unique_ptr<PAST_TRANSFER>> records;
    bool requested = false;
    bool received = false;
};
