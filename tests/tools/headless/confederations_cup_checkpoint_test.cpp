// The confederations cup of 2003 in a game of the generated world with Wales in the
// foreground, made on the cup's opening date, 12 October 2002, and played to 1 July 2003:
// saved during its groups and between its semi-finals and its final, each save loaded in
// a fresh game saves the same bytes at once and, played on, the bytes of the run never
// saved; a second game made from the same world saves the same bytes at every checkpoint;
// and the winner of the final goes into the competition's history.
#include "calendar_dates.h"
#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/cup_stage.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "rules/inter_finals.h"
#include "season_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int32_t wales = 801;

std::string saved(const fs::path &program, const std::string &name)
{
    return (program / "data" / (name + ".bw4")).string();
}

std::string date_text(const QV_SHORT_DATE &date)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%02d/%02d/%04d", static_cast<int>(date.get_day_of_month()),
                  static_cast<int>(date.get_month() + 1), static_cast<int>(date.get_year()));
    return text;
}

std::unique_ptr<HEADLESS_GAME> new_driver(const fs::path &program)
{
    return std::make_unique<HEADLESS_GAME>(program.string(), HEADLESS_GAME::default_start_ticks,
                                           STAND_IN_MATCH_DAY::reputation_wins);
}

class ConfederationsCupCheckpoint : public SEASON_FIXTURE
{
};

} // namespace

TEST_F(ConfederationsCupCheckpoint, SavedInItsGroupsAndBeforeItsFinalItPlaysOnToTheUnbrokenRunsBytes)
{
    const QV_SHORT_DATE opening = day(12, 10, 2002);
    auto driver = new_driver(world.program);
    ASSERT_TRUE(start_alone(*driver, wales, "WAL", 0, &opening)) << driver->get_failure();
    ACTUAL_COMP *cup = running(inter_comp_ids::confederations_cup);
    ASSERT_NE(cup, nullptr);
    ASSERT_EQ(cup->get_season_year(), 2003);
    // The groups' fixtures are dated once they are built on the opening day, the
    // knock-out's once the groups are over: a checkpoint after the groups' first match day
    // and before their last, and one on the day after the last semi-final, which the final
    // follows.
    ASSERT_TRUE(driver->continue_days(1)) << driver->get_failure();
    ASSERT_GE(cup->get_stage_list_count(), 1);
    const std::vector<FIXTURE> groups = fixtures_of(cup, day(1, 1, 2003), day(31, 7, 2003));
    ASSERT_FALSE(groups.empty());
    QV_SHORT_DATE first_group(groups.front().date);
    QV_SHORT_DATE last_group(groups.front().date);
    for (const FIXTURE &fixture : groups) {
        const QV_SHORT_DATE played(fixture.date);
        EXPECT_EQ(fixture.stage_index, 0);
        if (played.is_before(first_group))
            first_group = played;
        if (played.is_after(last_group))
            last_group = played;
    }
    const QV_SHORT_DATE in_groups = first_group.add_days(1);
    ASSERT_TRUE(in_groups.is_before(last_group)) << date_text(first_group) << " " << date_text(last_group);
    std::vector<std::string> entries = {"start", date_text(in_groups)};
    std::vector<std::string> saves;
    std::string error;
    std::vector<std::string> lines;
    CHECKPOINTS before;
    ASSERT_TRUE(before.parse(entries[0] + "," + entries[1], error)) << error;
    ASSERT_TRUE(before.play(*driver, world.program.string(), "run", lines)) << lines.back();
    for (size_t i = 0; i < before.get_count(); ++i)
        saves.push_back(before.save_name("run", i));

    ASSERT_TRUE(driver->continue_days(days_until(last_group.add_days(1)))) << driver->get_failure();
    ASSERT_EQ(cup->get_stage_list_count(), 2);
    // The semi-finals are dated once the groups are over, the final once they are played.
    QV_SHORT_DATE last_semi_final;
    for (const FIXTURE &fixture : fixtures_of(cup, last_group.add_days(1), day(31, 7, 2003)))
        if (fixture.stage_index == 1 && fixture.group_index == 0 && QV_SHORT_DATE(fixture.date).is_after(last_semi_final))
            last_semi_final = QV_SHORT_DATE(fixture.date);
    ASSERT_TRUE(last_semi_final.is_after(last_group));
    const QV_SHORT_DATE before_final = last_semi_final.add_days(1);
    entries.push_back(date_text(before_final));
    entries.push_back("01/07/2003");
    CHECKPOINTS after;
    ASSERT_TRUE(after.parse(entries[2] + "," + entries[3], error)) << error;
    ASSERT_TRUE(after.play(*driver, world.program.string(), "run", lines)) << lines.back();
    for (size_t i = 0; i < after.get_count(); ++i)
        saves.push_back(after.save_name("run", i));
    ASSERT_EQ(saves.size(), 4u);

    // The final was played after the checkpoint before it, and its winner is in the
    // history of 2003.
    int32_t finals = 0;
    for (const FIXTURE &fixture : fixtures_of(cup, before_final, day(30, 6, 2003)))
        finals += fixture.stage_index == 1 && fixture.group_index == 2 ? 1 : 0;
    EXPECT_EQ(finals, 1);
    auto *knock_out = dynamic_cast<CUP_STAGE *>(cup->get_stage(1));
    ASSERT_NE(knock_out, nullptr);
    const TEAM_BASE *winner = nullptr;
    for (int32_t i = 0; i < knock_out->get_entry_count(); ++i)
        if (const CUP_TEAM_ENTRY *entry = knock_out->get_entry(i); entry && entry->team && entry->final_place == 0)
            winner = entry->team;
    ASSERT_NE(winner, nullptr);
    const COMP_HISTORY *history = cup->get_history();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->year, 2003);
    EXPECT_EQ(history->teams[COMP_HISTORY::winner], winner);
    driver.reset();

    // Each checkpoint loaded afresh saves its own bytes, and the next checkpoint's when
    // played on to it.
    std::string difference;
    for (size_t i = 0; i + 1 < saves.size(); ++i) {
        driver = new_driver(world.program);
        ASSERT_TRUE(driver->load(saved(world.program, saves[i]))) << driver->get_failure();
        CHECKPOINTS on;
        ASSERT_TRUE(on.parse("start," + entries[i + 1], error)) << error;
        const std::string name = "again" + std::to_string(i);
        std::vector<std::string> again;
        ASSERT_TRUE(on.play(*driver, world.program.string(), name, again)) << again.back();
        EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, saves[i]), saved(world.program, on.save_name(name, 0)),
                                           difference))
            << entries[i] << ": " << difference;
        EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, saves[i + 1]),
                                           saved(world.program, on.save_name(name, 1)), difference))
            << entries[i + 1] << ": " << difference;
        driver.reset();
    }

    // A second game from the same world and tick start, played through the checkpoints in
    // one go, saves the same bytes at every one.
    driver = new_driver(world.program);
    ASSERT_TRUE(start_alone(*driver, wales, "WAL", 0, &opening)) << driver->get_failure();
    ASSERT_TRUE(driver->continue_days(1)) << driver->get_failure();
    CHECKPOINTS second;
    ASSERT_TRUE(second.parse(entries[0] + "," + entries[1] + "," + entries[2] + "," + entries[3], error)) << error;
    std::vector<std::string> second_lines;
    ASSERT_TRUE(second.play(*driver, world.program.string(), "second", second_lines)) << second_lines.back();
    ASSERT_EQ(second.get_count(), saves.size());
    for (size_t i = 0; i < saves.size(); ++i)
        EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, saves[i]),
                                           saved(world.program, second.save_name("second", i)), difference))
            << entries[i] << ": " << difference;
}
