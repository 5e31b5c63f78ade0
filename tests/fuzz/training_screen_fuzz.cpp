// The training screen's requests as a peer's window sends them to the game side, against a
// small world of a club with a side of two players, its human manager (with his training
// record) and a coach. The input is a run of requests, each a selector byte, a 16-bit length
// (high byte first) and that many bytes of body (fewer at the input's end), since a save
// carries whole schedules: the selector's low two bits pick
// the code (1, 3, 4), or 3 hands the body to the screen as its data reply and then as its
// history record; bit 4 sends a request from a remote connection and bit 5 from a window
// the game never saw. Bit 6 sends the request to the training debug screen's game side
// instead, the low two bits then picking 1, 3, 4 or 5. With the low bits at 3, bit 7 hands
// the body to the training debug screen as its data reply and then as its history record.
//
// Beyond not crashing: the built-in schedules keep keys 0, 1 and 2 at the list's first
// places, no two schedules share a key, every key a player, the club or a coach follows
// names a schedule or a group, an export writes only into the training folder, and the
// screen's lists stay within the counts it reads; the debug screen keeps at most one training
// session open on the manager, and only the game's own window runs the training ahead, by at
// most a year.
#include "fuzz_support.h"
#include "training_fuzz_world.h"

#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/client_window.h"
#include "game/game.h"
#include "game/widget_classes.h"
#include "game_screens/training_debug_screen.h"
#include "game_screens/training_screen.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/human_non_players.h"
#include "managers/training/training_manager.h"
#include "screen_framework/widget_xml_parser.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

constexpr int32_t most_requests = 16;
constexpr int32_t codes[] = {TRAINING_SCREEN::data_request, TRAINING_SCREEN::save_request,
                             TRAINING_SCREEN::export_request};
constexpr int32_t debug_codes[] = {TRAINING_DEBUG_SCREEN::data_request, TRAINING_DEBUG_SCREEN::commit_request,
                                   TRAINING_DEBUG_SCREEN::discard_request, TRAINING_DEBUG_SCREEN::run_ahead_request};

// The screen reading its replies; what it would send goes nowhere.
class FUZZ_SCREEN : public TRAINING_SCREEN
{
public:
    using TRAINING_SCREEN::TRAINING_SCREEN;
    bool send_message(MESSAGE &, uint8_t) override { return true; }
};

void read_as_screen(QVOS_MSG &message, TEAM *side)
{
    FUZZ_SCREEN screen(side);
    screen.read_data(TRAINING_SCREEN::data_reply, message);
    fuzz::check(int32_t(screen.get_rows().size()) <= TRAINING_SCREEN::most_rows, "rows within their bound");
    fuzz::check(screen.get_schedules().get_count() <= TRAINING_SCREEN::most_schedules, "schedules within their bound");
    fuzz::check(screen.get_activities().get_count() <= TRAINING_SCREEN::most_activities,
                "activities within their bound");
    message.seek(0);
    FUZZ_SCREEN restored(static_cast<MESSAGE &>(message));
    const uint32_t view = restored.get_view();
    fuzz::check(view == TRAINING_SCREEN::overview_view || view == TRAINING_SCREEN::schedules_view ||
                    view == TRAINING_SCREEN::coaches_view,
                "a restored view is one of the three");
}

class FUZZ_DEBUG_SCREEN : public TRAINING_DEBUG_SCREEN
{
public:
    using TRAINING_DEBUG_SCREEN::TRAINING_DEBUG_SCREEN;
    bool send_message(MESSAGE &, uint8_t) override { return true; }
};

void read_as_debug_screen(QVOS_MSG &message, TEAM *side)
{
    FUZZ_DEBUG_SCREEN screen(side);
    screen.read_data(TRAINING_DEBUG_SCREEN::data_reply, message);
    fuzz::check(int32_t(screen.get_rows().size()) <= TRAINING_DEBUG_SCREEN::most_rows, "debug rows within their bound");
    fuzz::check(screen.get_schedules().get_count() <= TRAINING_DEBUG_SCREEN::most_schedules,
                "debug schedules within their bound");
    fuzz::check(screen.get_activities().get_count() <= TRAINING_DEBUG_SCREEN::most_activities,
                "debug activities within their bound");
    for (const auto &row : screen.get_rows())
        fuzz::check(row->attributes.size() <= std::size_t(TRAINING_DEBUG_SCREEN::most_columns) &&
                        row->categories.size() <= std::size_t(TRAINING_DEBUG_SCREEN::most_columns),
                    "a row holds at most a value per column");
    message.seek(0);
    FUZZ_DEBUG_SCREEN restored(static_cast<MESSAGE &>(message));
    fuzz::check(restored.get_view() == TRAINING_DEBUG_SCREEN::general_view, "a restored screen starts general");
}

bool names_schedule(const TRAINING_MANAGER &training, int32_t key)
{
    return key == -2 || key == -3 || key == -4 || training.find_schedule(key);
}

void check_lists(const TRAINING_MANAGER &training, const TEAM &side, const HUMAN_NON_PLAYER &human)
{
    const TRAINING_SCHEDULE_LIST &list = training.get_schedules();
    for (int32_t i = 0; i < list.get_count(); ++i) {
        if (i < 3)
            fuzz::check(list.get(i)->id == i, "the built-in schedules keep their places");
        for (int32_t j = 0; j < i; ++j)
            fuzz::check(list.get(j)->id != list.get(i)->id, "no two schedules share a key");
    }
    const CLUB *club = side.get_club();
    for (const int32_t group : {-2, -3, -4})
        fuzz::check(training.find_schedule(club->get_training_code(group)), "a group default names a schedule");
    for (int32_t i = 0; i < const_cast<TEAM &>(side).get_players().get_count(); ++i)
        fuzz::check(names_schedule(training,
                                   training.get_player_schedule(const_cast<TEAM &>(side).get_players().get(i).get())),
                    "a player follows a schedule or a group");
    if (const TRAINING_COACH_LIST *coaches = training.get_human_coach_list(&human))
        for (int32_t c = 0; c < coaches->get_count(); ++c)
            for (int32_t k = 0; k < coaches->get(c)->schedules.get_count(); ++k)
                fuzz::check(names_schedule(training, coaches->get(c)->schedules.get(k)),
                            "a coach runs a schedule or a group");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    static const bool built = (fuzz::build_training_world(database), true);
    fuzz::check(built, "the world is built");
    register_toolkit_classes();
    register_widget_classes();
    DATABASE_TABLE *persons = database.get_table(table_ids::persons);
    auto *human = PERSON::as_human_non_player(dynamic_cast<PERSON *>(persons->get_record(0)));
    TEAM *side = fuzz::add_training_players(database);
    FOLDER top(FOLDER::temporary_folder);
    top.create_subfolder("training_screen_fuzz", true);
    const std::filesystem::path top_path =
        std::filesystem::path(top.build_path("probe", "file").get_text()).parent_path();
    FOLDER folder(top);
    folder.create_subfolder("training", true);
    {
        HUMAN_NON_PLAYERS registry;
        EDIT_SESSION_MANAGER sessions;
        GAME game;
        TRAINING_MANAGER training;
        training.set_training_folder(folder);
        training.load_training_files(FOLDER());
        human->client_id = HUMAN_NON_PLAYER::local_client;
        human->in_game = 1;
        registry.add_human(human);
        SELECT_SCREEN_INFO window;
        window.connection = -1;
        window.client_key = 1;
        window.screen_serial = 1;
        window.screen_id = TRAINING_SCREEN::screen_id;
        game.add_window(window);
        if (CLIENT_WINDOW *held = game.find_window(window)) {
            held->add_human(human);
            held->current_human = human;
        }
        training.manager_changed(human, side, true);

        std::size_t at = 0;
        for (int32_t taken = 0; taken < most_requests && at + 3 <= size; ++taken) {
            const uint8_t selector = data[at];
            const std::size_t length = std::min<std::size_t>(std::size_t(data[at + 1]) << 8 | data[at + 2], size - at - 3);
            at += 3;
            QVOS_MSG message;
            if (length > 0)
                message.write_bytes(data + at, int32_t(length));
            message.seek(0);
            at += length;
            if (selector & 0x40) {
                SELECT_SCREEN_INFO request = window;
                request.screen_id = TRAINING_DEBUG_SCREEN::screen_id;
                request.request_code = debug_codes[selector & 3];
                if (selector & 0x10)
                    request.connection = 3;
                if (selector & 0x20)
                    request.client_key = 9;
                const uint32_t weeks = training.get_week_counter();
                TRAINING_DEBUG_SCREEN::server_receive(message, request);
                int32_t open = 0;
                for (int32_t i = 0; i < human->edit_sessions.get_count(); ++i)
                    open += human->edit_sessions.get(i)->get_type() == edit_session_types::training;
                fuzz::check(open <= 1, "at most one training session is open");
                fuzz::check(training.get_week_counter() - weeks <= 53, "a run ahead covers at most a year");
                fuzz::check(request.connection == -1 || training.get_week_counter() == weeks,
                            "a remote window runs nothing ahead");
                check_lists(training, *side, *human);
                continue;
            }
            if ((selector & 3) == 3) {
                if (selector & 0x80)
                    read_as_debug_screen(message, side);
                else
                    read_as_screen(message, side);
                continue;
            }
            SELECT_SCREEN_INFO request = window;
            request.request_code = codes[selector & 3];
            if (selector & 0x10)
                request.connection = 3;
            if (selector & 0x20)
                request.client_key = 9;
            TRAINING_SCREEN::server_receive(message, request);
            check_lists(training, *side, *human);
        }
        sessions.drop_human_sessions(human, false);
        training.manager_changed(human, side, false);
    }
    for (const auto &entry : std::filesystem::recursive_directory_iterator(top_path))
        fuzz::check(entry.path().parent_path() == top_path / "training" || entry.path() == top_path / "training",
                    "an export writes into the training folder alone");
    std::filesystem::remove_all(top_path);
    return 0;
}
