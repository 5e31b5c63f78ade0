// Screen 6, the game status screen: where a game opens after a load or a new game, with
// the Continue button, and the overview of the running game: the last save, the version,
// the date, the time played, the selected leagues and every human manager with his teams
// and state. Its layout is "game status". Making one means a game is open: the client
// state says so and the game starts registering windows as their requests arrive.
#pragma once

#include "foundation/file_name.h"
#include "foundation/qv_date.h"
#include "game_screens/xml_based_screen.h"

#include <cstdint>
#include <vector>

class COMP;
class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

// One human manager as the game status lists him.
struct GS_MANAGER_INFO
{
    // The state bits.
    static constexpr uint8_t on_holiday = 1;
    static constexpr uint8_t not_ready = 2;
    static constexpr uint8_t own = 4;
    static constexpr uint8_t not_connected = 8;

    PERSON *person = nullptr;
    TEAM_BASE *club_team = nullptr;
    TEAM_BASE *national_team = nullptr;
    uint8_t state = 0;
};

// One selected league: its lowest selected level, and whether that is the top one.
struct GS_LEAGUE_INFO
{
    COMP *league = nullptr;
    bool top_only = false;
};

class GAME_STATUS_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 6;
    static constexpr int32_t status_request = 1;
    static constexpr int32_t status_reply = 2;
    static constexpr uint32_t information_id = 0x696E6674u; // 'inft'
    static constexpr uint32_t managers_id = 0x7461626Cu;    // 'tabl'
    // More managers or leagues than any game holds; a reply that goes on is read no
    // further.
    static constexpr int32_t most_rows = 1000;

    // The choice and value the server's client state opened the screen with (0 and 0 from
    // a menu).
    GAME_STATUS_SCREEN(uint8_t choice, int32_t value);
    // The screen with the arguments it was saved with: the choice byte and the value.
    explicit GAME_STATUS_SCREEN(MESSAGE &arguments);

    void write_request(MESSAGE &message) override;
    void get_layout_name(TYPED_VALUE &value) const override;
    // The first call asks for the status; the screen shows at once.
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    // On 'scst' the information rows and the managers' table.
    bool handle_event(uint32_t type, EVENT &event) override;

    // The texts of the information rows, by the game side's seconds now.
    RAW_STRING get_save_age_text(uint32_t now) const;
    RAW_STRING get_game_time_text(uint32_t now) const;
    // Empty under one whole day of play.
    RAW_STRING get_rating_text(uint32_t now) const;
    RAW_STRING get_leagues_text() const;
    static RAW_STRING get_state_text(uint8_t state);
    // The game side's seconds now: its seconds when it sent the reply, counted on by this
    // machine's clock since.
    uint32_t get_game_side_seconds() const;
    bool was_saved() const;

    uint8_t get_choice() const { return choice; }
    int32_t get_value() const { return value; }
    bool has_received() const { return received; }
    const std::vector<GS_MANAGER_INFO> &get_managers() const { return managers; }
    const std::vector<GS_LEAGUE_INFO> &get_leagues() const { return leagues; }
    const FILE_NAME &get_last_save_name() const { return last_save_name; }

    // The reply's fields, as a test or the reader sets them.
    uint32_t time_stamp = 0;
    uint32_t total_game_time = 0;
    QV_SHORT_DATE last_save_date;
    uint32_t sent_at = 0;
    uint32_t received_at_ms = 0;

private:
    void build_information_rows();
    void build_manager_rows();

    uint8_t choice;
    int32_t value;
    bool requested = false;
    bool received = false;
    std::vector<GS_MANAGER_INFO> managers;
    std::vector<GS_LEAGUE_INFO> leagues;
    FILE_NAME last_save_name;
};

// The game side of screen 6: reply 2 to the asking window.
void handle_game_status_request(MESSAGE &message, const SELECT_SCREEN_INFO &request);
