// A running system of the test's own for the game process: a kernel, the world
// database holding the clock, the game, a stand-in for the windows' side that keeps
// every reply the game sends, and processes that write down the events they receive.
// The program folder, the preferences and the single-copy lock live in the test's
// temporary folder.
#pragma once

#include "database/database.h"
#include "database/wage_text.h"
#include "foundation/cash.h"
#include "foundation/language_settings.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "game/shared_screen_state.h"
#include "kernel/kernel_fixture.h"
#include "platform/preferences.h"
#include "platform/sound_player.h"
#include "screen_framework/local_progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Sets the state only whole games set.
class GAME_TEST_ACCESS
{
public:
    static void set_in_progress(GAME &game) { game.in_progress = 1; }
    static void clear_in_progress(GAME &game) { game.in_progress = 0; }
    static void set_unsaved_changes(GAME &game, uint8_t flag) { game.unsaved_changes = flag; }
    // The seed and the slot's count fresh generators take their pairs from, as a new game
    // or a load sets them.
    static void set_fresh_pairs(GAME &game, uint32_t seed, int32_t counter)
    {
        game.random_seed = seed;
        game.reserved_counter = counter;
        game.seeded_draws = 1;
    }
};

namespace game_fixture {

// One reply as it reached the windows' side.
struct REPLY
{
    int16_t connection = 0;
    uint32_t window = 0;
    uint32_t screen = 0;
    int32_t code = 0;
    std::vector<uint8_t> body;
};

// One process event as a process saw it: the time code for clock ticks, else -1.
struct EVENT
{
    uint8_t process = 0;
    int32_t kind = 0;
    int32_t time_code = -1;
};

inline std::vector<EVENT> &events()
{
    static std::vector<EVENT> seen;
    return seen;
}

class EVENT_RECORDER : public PROCESS
{
public:
    explicit EVENT_RECORDER(uint8_t id) : PROCESS(id) {}
    void clear() override {}
    int32_t tick() override { return tick_results::go_on; }
    void receive_process_event(int32_t kind, MESSAGE *message) override
    {
        int16_t code = -1;
        if (!message || !message->read_short(code))
            code = -1;
        events().push_back({get_id(), kind, code});
    }
};

// The key of a window's request.
inline SELECT_SCREEN_INFO window_key(int16_t connection, uint32_t window, uint32_t screen = 6)
{
    SELECT_SCREEN_INFO key;
    key.connection = connection;
    key.client_key = window;
    key.screen_serial = 1;
    key.screen_id = screen;
    return key;
}

inline QV_DATE date_at(int32_t day_of_month, int32_t month, uint16_t year, uint8_t slot)
{
    QV_SHORT_DATE day;
    day.set_date(day_of_month, month, year, 0);
    QV_DATE date;
    date.set_from_value(day.get_value() | slot);
    return date;
}

class GAME_TEST : public kernel_fixture::KERNEL_TEST
{
protected:
    GAME_TEST()
        : program_folder(make_program_folder(folder)), program("BW4_PROGRAM_FOLDER", program_folder.string())
    {
    }

    void SetUp() override
    {
        KERNEL_TEST::SetUp();
        events().clear();
        replies.clear();
        client_side.on_message = [this](MESSAGE &message, uint8_t, int16_t connection) {
            REPLY reply;
            reply.connection = connection;
            message.seek(0);
            uint32_t serial = 0;
            if (!message.read_unsigned_long(reply.window) || !message.read_unsigned_long(serial) ||
                !message.read_unsigned_long(reply.screen) || !message.read_long(reply.code))
                return;
            for (uint8_t byte = 0; message.read_char(byte);)
                reply.body.push_back(byte);
            replies.push_back(reply);
        };
        host::set_manual_ticks(1000);
    }

    void TearDown() override
    {
        KERNEL_TEST::TearDown();
        reset_language_settings();
        set_wage_display_period(wage_period_week);
        reset_shared_screen_state();
        end_local_progress();
        play_sounds_flag = 1;
        events().clear();
    }

    static std::filesystem::path make_program_folder(const std::filesystem::path &root)
    {
        const std::filesystem::path program = root / "program";
        std::filesystem::create_directories(program / "data");
        return program;
    }

    // Builds the kernel, which sets every process up, and sets the clock.
    void start(const QV_DATE &now = date_at(1, 6, 2003, 0))
    {
        build_kernel();
        database.set_current_date(now);
    }

    // Delivers the replies queued for the windows' side.
    void deliver() { kernel->tick(); }

    std::vector<REPLY> take_replies()
    {
        deliver();
        std::vector<REPLY> taken;
        taken.swap(replies);
        return taken;
    }

    static int count_code(const std::vector<REPLY> &list, int32_t code)
    {
        int count = 0;
        for (const REPLY &reply : list)
            if (reply.code == code)
                ++count;
        return count;
    }

    static int count_events(int32_t kind, uint8_t process)
    {
        int count = 0;
        for (const EVENT &event : events())
            if (event.kind == kind && event.process == process)
                ++count;
        return count;
    }

    // A window registered the way its first request registers it.
    CLIENT_WINDOW *add_window(int16_t connection, uint32_t id, uint32_t screen = 6)
    {
        game.add_window(window_key(connection, id, screen));
        return game.find_window(window_key(connection, id, screen));
    }

    // The window confirms the current 6-hour mark.
    void acknowledge(int16_t connection, uint32_t id)
    {
        game.acknowledge_mark(window_key(connection, id), static_cast<int16_t>(now().get_time_code()));
    }

    void acknowledge_all()
    {
        for (int32_t i = 0; i < game.get_window_count(); ++i) {
            const CLIENT_WINDOW *window = game.get_window(i);
            acknowledge(window->get_client_number(), window->get_window_id());
        }
    }

    // Idle calls of the game until the clock moves (at most a handful).
    int ticks_until_clock_moves()
    {
        const uint32_t before = now().get_value();
        for (int calls = 1; calls <= 8; ++calls) {
            game.tick();
            if (now().get_value() != before)
                return calls;
        }
        return 0;
    }

    const QV_DATE &now() const { return database.get_current_date(); }

    std::string read_setting(const char *key)
    {
        RAW_STRING value;
        if (!read_preference(RAW_STRING("Settings"), RAW_STRING(key), value))
            return "(absent)";
        return value.get_text();
    }

    void write_setting(const char *key, const char *value)
    {
        ASSERT_TRUE(write_preference(RAW_STRING("Settings"), RAW_STRING(key), RAW_STRING(value)));
    }

    static void write_file(const std::filesystem::path &path, const std::string &content = "x")
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    std::filesystem::path program_folder;
    kernel_fixture::SCOPED_VARIABLE program;
    std::vector<REPLY> replies;
    kernel_fixture::RECORDER client_side{process_ids::screen_client_manager};
    DATABASE database;
    GAME game;
};

} // namespace game_fixture
