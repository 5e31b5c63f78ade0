#include "game/startup.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "foundation/work_threads.h"
#include "game/game.h"
#include "game/game_screen_side.h"
#include "game/screen_factory.h"
#include "game/startup_logos.h"
#include "game/widget_classes.h"
#include "kernel/kernel.h"
#include "match/match_workers.h"
#include "match/matchday_manager.h"
#include "platform/command_line.h"
#include "platform/machine_facts.h"
#include "platform/program_entry.h"
#include "screen_framework/screen_settings.h"

#include <cstdlib>
#include <new>
#include <string>

namespace {

const char *const application_name = "Benchwright 4";
constexpr uint16_t discovery_port = 9091;
constexpr uint16_t server_game_port = 9092;
// The start-up gave the match day its seeds from the game and the fixture.
bool match_seeds_named = false;

// A port from the environment variable, or the given one when the variable is unset or
// not a port number. Tests point the ports elsewhere so that runs never collide.
uint16_t port_setting(const char *variable, uint16_t shipped)
{
    const char *text = std::getenv(variable);
    if (!text || !*text)
        return shipped;
    int32_t value = 0;
    for (const char *c = text; *c; ++c) {
        if (*c < '0' || *c > '9')
            return shipped;
        value = value * 10 + (*c - '0');
        if (value > 65535)
            return shipped;
    }
    return value > 0 ? static_cast<uint16_t>(value) : shipped;
}

// A whole number of at most 32 bits from the environment variable; false when unset or not one.
bool number_setting(const char *variable, uint32_t &number)
{
    const char *text = std::getenv(variable);
    if (!text || !*text)
        return false;
    uint64_t value = 0;
    for (const char *c = text; *c; ++c) {
        if (*c < '0' || *c > '9')
            return false;
        value = value * 10 + static_cast<uint64_t>(*c - '0');
        if (value > 0xFFFFFFFFull)
            return false;
    }
    number = static_cast<uint32_t>(value);
    return true;
}

} // namespace

uint16_t get_server_game_port()
{
    return port_setting("BW4_SERVER_PORT", server_game_port);
}

bool get_new_game_ticks_setting(uint32_t &ticks)
{
    return number_setting("BW4_NEW_GAME_TICKS", ticks);
}

RANDOM_SEED seed_from_game_and_fixture(const FIXTURE *fixture, const QV_DATE &now)
{
    const GAME *game = get_game();
    const uint32_t seed = game ? game->get_random_seed() : 0;
    if (!fixture)
        return mix_random_seed(seed, now.get_value(), 0);
    const auto id_of = [](const DATABASE_RECORD *record) {
        return record ? static_cast<uint32_t>(record->get_unique_id()) : 0xFFFFFFFFu;
    };
    const RANDOM_SEED sides = mix_random_seed(id_of(fixture->home_team), id_of(fixture->away_team),
                                              id_of(fixture->competition));
    const uint32_t stage = static_cast<uint32_t>(fixture->stage_index) << 16 |
                           static_cast<uint32_t>(fixture->round_number) << 8 | fixture->group_index;
    return mix_random_seed(seed ^ fixture->date.get_value(), sides.first ^ stage, sides.second);
}

SCREEN_GEOMETRY make_screen_geometry(bool small_screen)
{
    SCREEN_GEOMETRY geometry;
    geometry.design_width = 1024;
    geometry.design_height = 768;
    geometry.minimum_width = small_screen ? 800 : 1024;
    geometry.maximum_width = 1600;
    geometry.minimum_height = small_screen ? 600 : 768;
    geometry.maximum_height = 1200;
    // Restore the saved placement, full screen when none is saved.
    geometry.window_options = 12;
    geometry.present_option = 0;
    return geometry;
}

KERNEL *create_kernel()
{
    register_filter_classes();
    register_widget_classes();
    const bool console = find_command_line_switch(RAW_STRING("-console_server"));
    // "-threads N": the threads that play a match day's full matches and share out the pure
    // work of a new game's set-up; the machine's cores without it.
    RAW_STRING threads;
    if (find_command_line_switch(RAW_STRING("-threads"), &threads)) {
        int32_t count = 0;
        const char *reason = nullptr;
        if (!MATCH_WORKERS::parse_thread_count(threads.get_text(), count, reason)) {
            // The program does not start with a count it cannot use.
            const std::string text = std::string("-threads: ") + reason;
            report_fatal_error(text.c_str(), 0);
        }
        MATCH_WORKERS::set_thread_count(count);
        WORK_THREADS::set_thread_count(count);
    }
    const bool small_screen = find_command_line_switch(RAW_STRING("-small_screen"));
    const SCREEN_GEOMETRY geometry = make_screen_geometry(small_screen);

    KERNEL *kernel = new (std::nothrow) KERNEL(application_name, console ? 1 : 0, geometry, create_screen,
                                               port_setting("BW4_DISCOVERY_PORT", discovery_port));
    if (!kernel)
        return nullptr;
    // The game's matches are seeded from its seed and their fixtures, so a saved game
    // plays on to the results the unbroken game would have.
    MATCHDAY_MANAGER::set_seed_source(seed_from_game_and_fixture);
    match_seeds_named = true;
    if (!console) {
        kernel->set_startup_callback(show_startup_logos);
        const GAME_SCREEN_SIDE &screens = get_game_screen_side();
        kernel->start_ui(screens.make_opening_screen ? screens.make_opening_screen() : nullptr);
    }

    GAME *game = get_game();
    uint32_t physical = 0;
    uint32_t virtual_memory = 0;
    get_free_memory(physical, virtual_memory);
    if (game)
        game->set_memory_info(physical, virtual_memory);
    if (!console)
        return kernel;

    // The saved game loads a few idle steps from now, inside the main loop.
    const FOLDER data_folder(FOLDER::data_folder);
    const FILE_NAME server_game("server_game");
    if (!game || !game->load_game(&data_folder, &server_game, true, false))
        return kernel;
    if (!kernel->start_listening(get_server_game_port(),
                                 RAW_STRING(application_name), false)) {
        show_message_box(RAW_STRING("Error"), RAW_STRING("Unable to start listening"));
        destroy_kernel(kernel);
        return nullptr;
    }
    return kernel;
}

void destroy_kernel(KERNEL *kernel)
{
    if (kernel && match_seeds_named) {
        MATCHDAY_MANAGER::set_seed_source(nullptr);
        match_seeds_named = false;
    }
    delete kernel;
}
