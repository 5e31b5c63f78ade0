// The match screen in a window on SDL's offscreen driver, watching a live session of the
// match tests' seeded fixture on the local connection: its requests go through the screen
// server to the match server and the replies come back to the screen as they would. The
// pitch shows the ball, the players and the officials; the continue button plays and
// pauses; at full time the match is saved to a ".pkm" file that reads back as it began.
#include "png_writer.h"
#include "screen_sweep_checks.h"
#include "text_helpers.h"
#include "watched_match_window.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "game/widget_classes.h"
#include "game_screens/match_controller.h"
#include "game_screens/match_controls_panel.h"
#include "game_screens/match_pitch_panel.h"
#include "game_screens/match_screen.h"
#include "match/match_person.h"
#include "match/match_player.h"
#include "match/match_server_world.h"
#include "match/match_team.h"
#include "platform/host/host.h"
#include "widgets/dialog.h"
#include "widgets/event.h"
#include "widgets/multi_box.h"
#include "widgets/pitch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <vector>

namespace {

class MatchScreen : public WATCHED_MATCH_WINDOW
{
protected:
    void SetUp() override { open_named_window(800, 600); }

    // The clubs are named, as a game's are.
    void open_named_window(int16_t width, int16_t height, const char *away = "Millbrook")
    {
        open_window(width, height, 51);
        if (HasFatalFailure())
            return;
        server->sides[0]->get_owner()->short_name = RAW_STRING("Harbour Town");
        server->sides[1]->get_owner()->short_name = RAW_STRING(away);
    }

    // The text of one of the information strip's labels and its hint ("" for none).
    std::pair<std::string, std::string> strip_text(uint32_t id)
    {
        WIDGET *label = screen->find_child(id);
        TYPED_VALUE value;
        if (!label || !label->is_shown() || !label->get_property(WIDGET::text_key, value))
            return {"(none)", ""};
        const std::string text = text_of(value.get_string());
        if (!label->get_property(WIDGET::hint_key, value))
            return {text, ""};
        RAW_STRING hint;
        hint.assign_value(value);
        return {text, text_of(hint)};
    }

    std::string child_text(uint32_t id)
    {
        TYPED_VALUE value;
        WIDGET *child = screen->find_child(id);
        if (!child || !child->get_property(0x76616C75u, value)) // 'valu'
            return "(none)";
        return text_of(value.get_string());
    }
};

} // namespace

TEST_F(MatchScreen, ShowsTheLiveMatchOnThePitchPlaysFromContinueAndSavesItAtFullTime)
{
    ASSERT_NO_FATAL_FAILURE(open_screen());
    MATCH_CONTROLLER &controller = screen->get_controller();
    // On the window's local connection the session's own match is shown.
    ASSERT_NE(controller.get_match_object(), nullptr);
    EXPECT_FALSE(controller.owns_match());
    EXPECT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_paused);
    // Waiting at kick-off, the period line names it, though the first step came before
    // the screen's layout was done.
    EXPECT_EQ(child_text(0x74696D65u), "Kick Off"); // 'time'

    // The pitch: the ball, 22 players and the officials.
    auto *panel = dynamic_cast<MATCH_PITCH_PANEL *>(screen->find_child(MATCH_PITCH_PANEL::class_code));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->get_pitch(), nullptr);
    EXPECT_EQ(controller.get_pitch(), panel->get_pitch());
    EXPECT_EQ(controller.get_player_count(), 22);
    EXPECT_GE(controller.get_official_count(), 3);
    EXPECT_NE(controller.get_ball_icon(), -1);
    EXPECT_EQ(panel->get_pitch()->count_icons(), controller.count_slots());
    picture("match_kick_off.png");
    // The teams by their short names, the away side's as the subtitle.
    TYPED_VALUE named;
    ASSERT_TRUE(screen->get_property(0x74656131u, named)); // 'tea1'
    EXPECT_EQ(text_of(named.get_string()), "Harbour Town");
    ASSERT_TRUE(screen->get_property(0x73756274u, named)); // 'subt'
    EXPECT_EQ(text_of(named.get_string()), "Millbrook");

    // Continue plays; the figures move and the clock runs.
    press_continue();
    run(4);
    ASSERT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_playing);
    const auto places = [&] {
        std::vector<double> at;
        for (int32_t i = 0; i < panel->get_pitch()->count_icons(); ++i) {
            at.push_back(panel->get_pitch()->get_icon(i)->get_position().x);
            at.push_back(panel->get_pitch()->get_icon(i)->get_position().y);
        }
        return at;
    };
    const std::vector<double> kick_off = places();
    run(300, 150);
    EXPECT_GT(controller.get_match_object()->now, 40);
    // Each figure stands on its way from where the match had it at the step before to
    // where it has it now (the tick before the match's own), so that the pitch moves it
    // smoothly; a played step takes the places from the match. The pitch is the one the
    // controller shows them on: while the session plays a highlight, the highlights page's.
    ASSERT_NE(controller.get_pitch(), nullptr);
    for (int32_t i = 0; i < controller.count_slots(); ++i) {
        const MATCH_CONTROLLER::FIGURE_SLOT &slot = controller.get_slot(i);
        if (!slot.figure)
            continue;
        const PITCH_POSITION &shown = controller.get_pitch()->get_icon(slot.icon)->get_position();
        for (int32_t c = 0; c < 2; ++c) {
            const double at = c == 0 ? shown.x : shown.y;
            EXPECT_GE(at, std::min(slot.old_position[c], slot.new_position[c]) - 1) << i;
            EXPECT_LE(at, std::max(slot.old_position[c], slot.new_position[c]) + 1) << i;
        }
        if (controller.get_step_mode() != MATCH_CONTROLLER::step_play)
            continue;
        int32_t x = 0, y = 0, speed = 0, exertion = 0;
        uint8_t action = 0;
        int16_t facing = 0;
        slot.figure->get_plot_state(x, y, action, facing, speed, exertion,
                                    controller.get_match_object()->now - 1);
        EXPECT_EQ(slot.new_position[0], x) << i;
        EXPECT_EQ(slot.new_position[1], y) << i;
    }
    EXPECT_EQ(places().size(), kick_off.size());
    picture("match_playing.png");
    // The goals and the clock above the pitch.
    const MATCH &shown_match = *controller.get_match_object();
    EXPECT_EQ(child_text(0x68676C73u), std::to_string(shown_match.teams[0]->goals)); // 'hgls'
    EXPECT_EQ(child_text(0x61676C73u), std::to_string(shown_match.teams[1]->goals)); // 'agls'
    EXPECT_EQ(child_text(0x74696D65u).rfind("First Half : ", 0), 0u) << child_text(0x74696D65u); // 'time'
    // Continue pauses; the line stops at the minute the match stopped at.
    press_continue();
    run(30, 150);
    EXPECT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_paused);
    RAW_STRING stopped;
    controller.get_match_object()->get_period_text(stopped, false);
    EXPECT_EQ(child_text(0x74696D65u), text_of(stopped));

    // To full time, playing on after each break; the first goal shown is pictured, and at
    // the first break the line names it.
    bool goal_seen = false;
    bool break_seen = false;
    for (int guard = 0; guard < 800 && controller.get_play_state() != MATCH_CONTROLLER::play_state_full_time;
         ++guard) {
        if (controller.get_play_state() == MATCH_CONTROLLER::play_state_paused) {
            if (!break_seen && controller.get_match_object()->get_period_code() == 1) {
                break_seen = true;
                EXPECT_EQ(child_text(0x74696D65u), "Half Time");
                picture("match_half_time.png");
            }
            press_continue();
        }
        run(20, 400);
        if (!goal_seen && (child_text(0x68676C73u) != "0" || child_text(0x61676C73u) != "0")) {
            goal_seen = true;
            picture("match_goal.png");
        }
    }
    ASSERT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_full_time);
    const MATCH &ended = *controller.get_match_object();
    EXPECT_EQ(goal_seen, ended.teams[0]->goals + ended.teams[1]->goals > 0);
    EXPECT_TRUE(break_seen) << "the match stopped at half time";
    EXPECT_EQ(child_text(0x74696D65u), "Full Time");
    // The players walk off after the final whistle; the pitch keeps them where they
    // stood when it blew.
    ASSERT_GT(controller.get_final_whistle_tick(), 0);
    EXPECT_LT(controller.get_final_whistle_tick(), ended.now);
    int32_t on_pitch = 0;
    for (int32_t i = 0; i < controller.count_slots(); ++i) {
        const MATCH_CONTROLLER::FIGURE_SLOT &slot = controller.get_slot(i);
        const PITCH_POSITION &at = controller.get_pitch()->get_icon(slot.icon)->get_position();
        bool player = false;
        for (const MATCH_TEAM *team : ended.teams)
            for (const MATCH_PLAYER *one : team->players)
                player = player || (one && one == slot.figure);
        if (player && at.x >= 0 && at.y >= 0)
            ++on_pitch;
    }
    EXPECT_EQ(on_pitch, controller.get_player_count()) << "the pitch is empty at full time";
    picture("match_full_time.png");
    // The screen laid out again (as on coming back to it) shows the score at once, not its
    // layout's nought.
    screen->set_child_property(0x68676C73u, 0x76616C75u, TYPED_VALUE::construct_text("0")); // 'hgls'
    screen->set_child_property(0x61676C73u, 0x76616C75u, TYPED_VALUE::construct_text("0")); // 'agls'
    controller.set_up_panels();
    EXPECT_EQ(child_text(0x68676C73u), std::to_string(ended.teams[0]->goals));
    EXPECT_EQ(child_text(0x61676C73u), std::to_string(ended.teams[1]->goals));

    // Saved: a ".pkm" file of version 105 whose match reads back as the snapshot's.
    FOLDER folder(FOLDER::program_folder);
    ASSERT_TRUE(folder.create_subfolder("saved", true));
    EVENT save(ACTION_EVENT::action_type);
    save.set_value(MATCH_SCREEN::file_key, TYPED_VALUE::construct_text("Saved Match"));
    save.set_value(MATCH_SCREEN::folder_key, TYPED_VALUE::construct_folder(folder));
    EXPECT_TRUE(screen->handle_action(MATCH_SCREEN::save_file_action, save));
    const std::filesystem::path saved = text_of(folder.build_path("Saved Match", ".pkm"));
    ASSERT_TRUE(std::filesystem::exists(saved));
    FILE_STREAM file;
    ASSERT_TRUE(
        file.open(folder, FILE_NAME("Saved Match"), FILE_TYPE(".pkm"), FILE_STREAM::read_binary, 0, 0));
    EXPECT_EQ(file.get_version(), MATCH::file_version);
    MATCH read;
    ASSERT_TRUE(read.unpack(file));
    file.close();
    QVOS_MSG again, original;
    read.pack(again);
    MATCH from_snapshot;
    controller.get_snapshot().seek(0);
    ASSERT_TRUE(from_snapshot.unpack(controller.get_snapshot()));
    from_snapshot.pack(original);
    ASSERT_EQ(again.get_length(), original.get_length());
    EXPECT_EQ(std::vector<uint8_t>(again.get_body(), again.get_body() + again.get_length()),
              std::vector<uint8_t>(original.get_body(), original.get_body() + original.get_length()));
}

// The match screen at kick-off is held to the screen sweep's checks at both window sizes,
// its top strip naming both sides with the score and the clock.
TEST_F(MatchScreen, ItsTextsReadWholeAtKickOffAtBothWindowSizes)
{
    for (const auto &[width, height] : {std::pair<int16_t, int16_t>{800, 600}, {1024, 768}}) {
        SCOPED_TRACE(width);
        if (width != 800) {
            screen = nullptr;
            window.reset();
            server.reset();
            open_named_window(width, height);
        }
        ASSERT_NO_FATAL_FAILURE(open_screen());
        // Kept beside the screen sweep's pictures for a person to look at.
        const std::filesystem::path pictures = std::filesystem::current_path() / "screen_sweep";
        std::filesystem::create_directories(pictures);
        screen->invalidate_window();
        window->settle(2);
        EXPECT_TRUE(write_png(pictures / (width == 800 ? "match_800.png" : "match_1024.png"), *window->offscreen.window));
        CONTAINER *root = screen->get_window_root();
        ASSERT_NE(root, nullptr);
        screen_sweep::expect_texts_read_whole(*root, *window->offscreen.window, width, height);
        // The strip at the top names both sides whole beside the score and the clock.
        EXPECT_EQ(strip_text(MATCH_CONTROLLER::home_name_id), std::make_pair(std::string("Harbour Town"), std::string()));
        EXPECT_EQ(strip_text(MATCH_CONTROLLER::away_name_id), std::make_pair(std::string("Millbrook"), std::string()));
        EXPECT_EQ(child_text(code("time")), "Kick Off");
    }
    // A name too long for the strip at 800 ends in an ellipsis and shows whole as its hint.
    const std::string long_name = "Millbrook and Kingsbridge United Football Club";
    screen = nullptr;
    window.reset();
    server.reset();
    open_named_window(800, 600, long_name.c_str());
    ASSERT_NO_FATAL_FAILURE(open_screen());
    EXPECT_EQ(strip_text(MATCH_CONTROLLER::away_name_id), std::make_pair(long_name, long_name));
    const RECTANGLE name = screen->find_child(MATCH_CONTROLLER::away_name_id)->get_rectangle();
    const RECTANGLE goals = screen->find_child(code("agls"))->get_rectangle();
    EXPECT_GT(name.left, goals.left + goals.width - 1) << "the name stands clear of the away goals";
    EXPECT_LE(name.left + name.width, 800);
}

// The Actions menu's tactics items, as the bars show them, send their action to the
// screen: it asks the session for that side's tactics as the controls' own buttons do.
TEST_F(MatchScreen, TheActionsMenusTacticsItemsAskForTheTacticsAsTheButtonsDo)
{
    ASSERT_NO_FATAL_FAILURE(open_screen());
    for (const uint32_t item : {MATCH_CONTROLS_PANEL::away_tactics_id, MATCH_CONTROLS_PANEL::home_tactics_id}) {
        screen->sent_codes.clear();
        ACTION_EVENT chosen(item);
        EXPECT_TRUE(screen->handle_action(item, chosen));
        EXPECT_NE(std::find(screen->sent_codes.begin(), screen->sent_codes.end(),
                            int32_t(MATCH_CONTROLLER::request_tactics_code)),
                  screen->sent_codes.end())
            << std::hex << item;
    }
}

TEST_F(MatchScreen, WithoutAMatchNothingIsSavedAndAChosenFileIsKept)
{
    MATCH_SCREEN lone(-1, -1, 0, 0);
    FOLDER folder(FOLDER::program_folder);
    ASSERT_TRUE(folder.create_subfolder("kept", true));
    const std::filesystem::path kept = text_of(folder.build_path("Kept", ".pkm"));
    {
        std::FILE *out = std::fopen(kept.string().c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs("kept", out);
        std::fclose(out);
    }
    EXPECT_FALSE(lone.save_match(folder, FILE_NAME("Kept")));
    EXPECT_EQ(text_of(get_last_ok_dialog_title()), "Save Match");
    EXPECT_EQ(std::filesystem::file_size(kept), 4u);
}

// A break stops play once: for a watcher who manages a side, one Play at half time
// plays the second half on at the highlights' pace, with no second stop before the ball
// is in play again.
TEST_F(MatchScreen, OnePlayAtHalfTimeStartsTheSecondHalf)
{
    server->rights[-1] = {server->sides[1]};
    ASSERT_NO_FATAL_FAILURE(open_screen());
    MATCH_CONTROLLER &controller = screen->get_controller();
    controller.request_speed(4.0);
    controller.request_highlight_mode(2);
    run(2);
    press_continue();
    run(4);
    ASSERT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_playing);
    for (int guard = 0; guard < 800 && controller.get_play_state() != MATCH_CONTROLLER::play_state_paused; ++guard)
        run(20, 400);
    ASSERT_EQ(controller.get_play_state(), MATCH_CONTROLLER::play_state_paused);
    ASSERT_EQ(controller.get_match_object()->get_period_code(), 1) << "the first stop is half time";
    const int32_t half_time = controller.get_match_object()->now;

    press_continue();
    for (int guard = 0; guard < 60 && controller.get_match_object()->now < half_time + 400; ++guard) {
        run(5, 400);
        ASSERT_NE(controller.get_play_state(), MATCH_CONTROLLER::play_state_paused)
            << "paused again at tick " << controller.get_match_object()->now << ", period "
            << int(controller.get_match_object()->get_period_code());
    }
    EXPECT_EQ(controller.get_match_object()->get_period_code(), 3);
    EXPECT_GE(controller.get_match_object()->now, half_time + 400);
}
