// What tests that run the real program in a window share: a home for its settings and
// runtime files with no game announced on the network, the texts read off its widgets and
// bars, and a side of the running league a new manager may take.
#pragma once

#include "scoped_variable.h"
#include "club_side.h"
#include "temp_folder.h"
#include "text_helpers.h"

#include "competitions/actual_comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/game_processes.h"
#include "game/startup.h"
#include "game_screens/setup_screen.h"
#include "kernel/game_discovery.h"
#include "kernel/kernel.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "platform/command_line.h"
#include "platform/main_loop.h"
#include "platform/program_entry.h"
#include "screen_framework/screen.h"
#include "screen_framework/screen_processes.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <cstdint>
#include <filesystem>
#include <string>

// The program's settings and runtime folders in a folder of the test's own, and game
// discovery off.
struct PROGRAM_HOMES
{
    TEMP_FOLDER homes;
    SCOPED_VARIABLE config{"XDG_CONFIG_HOME", (homes.path / "config").string()};
    SCOPED_VARIABLE runtime{"XDG_RUNTIME_DIR", homes.path.string()};
    SCOPED_VARIABLE discovery{"BW4_DISCOVERY_PORT", std::to_string(GAME_DISCOVERY::no_discovery_port)};
};

// Runs the program as a player starts it, with the game's processes, until it ends; the
// observer sees every step of its main loop. Afterwards the program's arguments are a
// plain start's again. Answers the program's exit code.
inline int run_watched_program(MAIN_LOOP_STEP_OBSERVER observer)
{
    int result = 0;
    {
        SCREEN_PROCESSES screen_processes;
        GAME_PROCESSES processes;
        set_main_loop_step_observer(observer);
        const char *arguments[] = {"bw4"};
        result = run_program_entry(1, const_cast<char **>(arguments), []() -> CONTROL * { return create_kernel(); });
        set_main_loop_step_observer(nullptr);
    }
    const char *const none[] = {"bw4"};
    keep_program_arguments(1, none);
    return result;
}

inline std::string text_of_key(const WIDGET *widget, uint32_t key)
{
    TYPED_VALUE value;
    RAW_STRING out;
    if (!widget || !widget->get_property(key, value))
        return "(none)";
    out.assign_value(value);
    return text_of(out);
}

// A child of one of the bars around the screen.
inline WIDGET *bar_child(uint32_t bar, uint32_t child)
{
    CONTAINER *root = SCREEN::get_global_panels();
    auto *holder = root ? dynamic_cast<CONTAINER *>(root->find_child(bar)) : nullptr;
    return holder ? holder->find_child(child) : nullptr;
}

// The opening screen asks for the saved game of that name in the folder, as its file
// dialog would.
inline void open_saved_game(SETUP_SCREEN &opening, const std::filesystem::path &saves, const char *name)
{
    FOLDER folder(FOLDER::data_folder);
    while (folder.go_to_parent()) {
    }
    for (const std::filesystem::path &part : saves.relative_path())
        folder.enter_subfolder(part.string().c_str());
    ACTION_EVENT open(0x4F504521u); // 'OPE!'
    open.set_value(code("sfol"), TYPED_VALUE::construct_folder(folder));
    open.set_value(code("sfil"), TYPED_VALUE::construct_text(name));
    opening.handle_action(0x4F504521u, open);
}
