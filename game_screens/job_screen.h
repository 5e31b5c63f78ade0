// Screen 35, the job list: every club of the game's running leagues in the nations its
// filter passes, with the club's manager, its division and how safe his job is; vacant
// jobs first. The game side collects the jobs and changes nothing. Its layout is
// "job_info".
#pragma once

#include "game_screens/xml_based_screen.h"

#include <cstdint>
#include <memory>
#include <vector>

class CLUB;
class COMP;
class MESSAGE;
class NATION;
class NATION_FILTER;
class PERSON;
struct SELECT_SCREEN_INFO;

// One management job: the club, its first team's competition and nation, the manager
// (none for a vacant job) and his job status (0 vacant, 1 to 7 from very insecure to
// secure; 255 until set).
struct JOB_INFORMATION
{
    CLUB *club = nullptr;
    COMP *comp = nullptr;
    NATION *nation = nullptr;
    PERSON *manager = nullptr;
    uint8_t status = 255;
};

class JOB_SCREEN : public XML_BASED_SCREEN
{
public:
    static constexpr uint32_t screen_id = 35;
    static constexpr int32_t list_request = 1;
    static constexpr int32_t list_reply = 2;

    static constexpr uint32_t filter_button_id = 0x66696C74u; // 'filt'
    static constexpr uint32_t title_id = 0x6A697462u;         // 'jitb'
    static constexpr uint32_t table_id = 0x6C697374u;         // 'list'
    static constexpr uint32_t filter_panel_id = 0x66696C70u;  // 'filp'
    static constexpr uint32_t filter_action = 0x66696C74u;    // 'filt'
    static constexpr uint32_t filter_key = 0x66696C74u;       // 'filt'

    JOB_SCREEN();
    // From the state message write_request wrote: the competition, the history value and
    // the filter.
    explicit JOB_SCREEN(MESSAGE &message);
    ~JOB_SCREEN() override;

    void get_layout_name(TYPED_VALUE &value) const override;
    void write_request(MESSAGE &message) override;
    // The first call asks for the list; shown once it has come.
    bool ensure_data_requested() override;
    void request_refresh() override;
    void read_data(int32_t code, MESSAGE &message) override;
    bool handle_event(uint32_t type, EVENT &event) override;
    bool handle_action(uint32_t action, EVENT &event) override;
    // The sub-options menu is emptied.
    bool get_sub_options(SUB_OPTION_BLOCK &) override { return true; }
    void build_contents() override {}

    // Made on first use with its one rule: every nation of the game selected.
    NATION_FILTER *get_filter();
    const std::vector<JOB_INFORMATION> &get_jobs() const { return jobs; }
    bool has_received() const { return received; }

    // Answers every request code of 0 or more with reply 2: the jobs of the clubs of the
    // running leagues whose nations the request's filter passes, sorted. Nothing for a
    // request whose competition or filter cannot be read.
    static bool server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request);

private:
    void update_title();
    void fill_table();

    COMP *comp = nullptr;
    uint16_t history_value = 1;
    std::unique_ptr<NATION_FILTER> filter;
    std::vector<JOB_INFORMATION> jobs;
    bool requested = false;
    bool received = false;
};

// The list's order: vacant jobs, then statuses 1, 2 and 3, then 4 to 6 together by their
// league's reputation, highest first, and the club's name, then 7.
bool job_before(const JOB_INFORMATION &first, const JOB_INFORMATION &second);
// The nations of the game's leagues in the order the windows' competition list gives them:
// each running rule group's, that of the last of its running competitions with a nation.
// The game's own list, which a console server without windows also has.
std::vector<const NATION *> game_nations();
// The text of a job status as the list shows it.
const char *job_status_text(int32_t status);
