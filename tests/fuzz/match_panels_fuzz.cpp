// The match screen's panels over one statistics record as a peer sends it (a remote
// match's statistics are its bytes), read against a small world: both sides' incident
// lists and shoot-out lists, the match details, the match statistics and the players'
// statistics refresh from it, during the match and after full time.
//
// Beyond not crashing: a side's list holds no more rows than the record holds incidents,
// and a team's table no more rows than a side has players.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_incidents_panels.h"
#include "game_screens/match_stats_panel.h"
#include "game_screens/match_team_stats_panels.h"
#include "match/match_stats.h"
#include "screen_framework/screen.h"
#include "screen_framework/widget_xml_parser.h"
#include "widgets/event.h"
#include "widgets/table.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static const bool registered = [] {
        register_toolkit_classes();
        register_widget_classes();
        return true;
    }();
    (void)registered;
    if (size > 65536)
        return 0;
    DATABASE database;
    fuzz::build_small_world(database, false);
    fuzz::BYTES_STREAM input(data, size);
    MATCH_STATS stats;
    if (!stats.unpack(input))
        return 0;

    SCREEN screen(22);
    screen.make_current();
    MATCH_CONTROLLER controller;
    controller.set_match_stats(&stats);
    SCREEN::set_current_screen_property(MATCH_CONTROLLER::controller_key, TYPED_VALUE::construct_pointer(&controller));
    const PROPERTY_LIST kicks(MATCH_INCIDENTS_PANEL::shoot_out_key, TYPED_VALUE::construct_long(1));
    struct MADE
    {
        uint32_t code;
        const PROPERTY_LIST *properties;
    };
    const MADE made[] = {{HOME_MATCH_INCIDENTS_PANEL::class_code, nullptr},
                         {AWAY_MATCH_INCIDENTS_PANEL::class_code, nullptr},
                         {HOME_MATCH_INCIDENTS_PANEL::class_code, &kicks},
                         {BOTH_MATCH_INCIDENTS_PANELS::class_code, nullptr},
                         {MATCH_STATS_PANEL::class_code, nullptr},
                         {HOME_FULL_MATCH_TEAM_STATS_PANEL::class_code, nullptr},
                         {AWAY_MATCH_TEAM_STATS_PANEL::class_code, nullptr},
                         {BOTH_MATCH_TEAM_STATS_PANELS::class_code, nullptr}};
    for (const MADE &each : made) {
        std::unique_ptr<WIDGET> panel(create_widget(each.code, each.properties ? *each.properties : PROPERTY_LIST()));
        if (!panel)
            continue;
        panel->send_init();
        for (int32_t state : {MATCH_CONTROLLER::play_state_playing, MATCH_CONTROLLER::play_state_full_time}) {
            controller.set_play_state(state);
            EVENT update(MATCH_CONTROLLER::panels_update_type, 0);
            panel->handle_event(MATCH_CONTROLLER::panels_update_type, update);
        }
        if (auto *list = dynamic_cast<MATCH_INCIDENTS_PANEL *>(panel.get()))
            fuzz::check(list->count_children() <= MATCH_STATS::incident_capacity,
                        "a list holds no more rows than the record holds incidents");
        if (auto *team = dynamic_cast<MATCH_TEAM_STATS_PANEL *>(panel.get()); team && team->get_table())
            fuzz::check(team->get_table()->count_data_rows() <= MATCH_TEAM_STATS::player_count,
                        "a team's table holds no more rows than a side has players");
    }
    controller.set_match_stats(nullptr);
    SCREEN::make_no_screen_current();
    return 0;
}
