// The live league table ('mltp'): while a league match is watched, the table of its
// league stage as it would stand if the match day's matches ended with their current
// scores. The match server sends the stage as it stood before the day once, then the
// day's current scores; each results reply is applied to a fresh copy of the stage as
// final results, the stage orders its table under its own rules, and the table shows
// with an arrow each team whose place has changed.
#pragma once

#include "competitions/fixture.h"
#include "foundation/class_info.h"
#include "foundation/del_array.h"
#include "foundation/message.h"
#include "game_screens/match_panel.h"
#include "game_screens/match_request_pacing.h"

#include <cstdint>
#include <memory>

class LEAGUE_STAGE;
class LEAGUE_STAGE_PANEL;
class TEAM_BASE;

class MATCH_LEAGUE_TABLE_PANEL : public MATCH_PANEL
{
public:
    static constexpr uint32_t class_code = 0x6D6C7470u; // 'mltp'
    static constexpr uint32_t box_id = 0x6D6C7462u;     // 'mltb'
    static constexpr int32_t stage_reply = 26;
    static constexpr int32_t results_reply = 27;
    static constexpr int32_t most_results = 50;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(MATCH_LEAGUE_TABLE_PANEL::class_code, widget_category,
                                    "MATCH_LEAGUE_TABLE_PANEL")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    MATCH_LEAGUE_TABLE_PANEL();
    ~MATCH_LEAGUE_TABLE_PANEL() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    // 26 the stage, 27 the results; no other.
    bool receive_reply(int32_t code, MESSAGE &message) override;

    void build_contents();
    void request_table(bool periodic);
    void read_results(MESSAGE &message);
    // The result held for the home team, else a new one while fewer than fifty are held
    // and the watched match has its statistics; none otherwise.
    RESULT *find_result(TEAM_BASE *home);

    const LEAGUE_STAGE *get_stage() const { return stage.get(); }
    LEAGUE_STAGE_PANEL *get_table_panel() const { return table_panel; }
    int32_t get_results_stamp() const { return results_stamp; }
    const DEL_STEP_ARRAY<RESULT *, int8_t, 10> &get_results() const { return results; }
    bool is_request_outstanding() const { return pacing.outstanding; }

private:
    void read_stage(MESSAGE &message);
    void rebuild_table();

    LEAGUE_STAGE_PANEL *table_panel = nullptr;
    std::unique_ptr<LEAGUE_STAGE> stage;
    QVOS_MSG snapshot;
    MATCH_REQUEST_PACING pacing;
    int32_t results_stamp = -1;
    DEL_STEP_ARRAY<RESULT *, int8_t, 10> results;
};
