// The world ranking in a game of the whole world: the new game ranks the nations from the
// world's ratings, the national sides' friendlies on the international dates give both
// nations points, the next monthly update renumbers the nations as the ranking screen
// lists them, and a game saved the day before that update plays on to the bytes of the
// run that was never saved, also when the saved game has lost the ranking's own file.
#include "tools/headless/checkpoints.h"
#include "tools/headless/headless_game.h"

#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/folder_package.h"
#include "foundation/qv_date.h"
#include "game_screens/fifa_rankings_screen.h"
#include "platform/dynlib.h"
#include "rules/fifa_rankings.h"
#include "rules/wwclub_rule_group.h"
#include "tiny_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string saved(const fs::path &program, const std::string &name)
{
    return (program / "data" / (name + ".bw4")).string();
}

std::vector<NATION *> ranked_nations()
{
    std::vector<NATION *> ranked;
    const DATABASE_TABLE *nations = get_database()->get_table(table_ids::nations);
    for (int32_t i = 0; nations && i < nations->get_count(); ++i)
        if (auto *nation = dynamic_cast<NATION *>(nations->get_record(i)); nation && nation->get_continent())
            ranked.push_back(nation);
    return ranked;
}

// The rows the ranking screen shows, in its order: their ranks must read 1, 2, 3 ...
void expect_numbered_as_the_screen_lists(const char *when)
{
    std::vector<FRS_NATION_FIFA_RANKING> rows;
    for (NATION *nation : ranked_nations())
        rows.push_back({nation, nation->ranking_position, nation->ranking_points});
    ASSERT_GT(rows.size(), 100u) << when;
    std::stable_sort(rows.begin(), rows.end(), compare_fifa_rankings);
    for (size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows[i].rank, static_cast<int16_t>(i + 1))
            << when << ": " << rows[i].nation->short_name.get_text();
}

int32_t entry_count(NATION &nation)
{
    return nation.get_ranking_results().get_count();
}

QV_SHORT_DATE today()
{
    return QV_SHORT_DATE(get_database()->get_current_date());
}

// The first monthly update after the day.
QV_SHORT_DATE next_update_after(const QV_SHORT_DATE &day)
{
    for (QV_SHORT_DATE next = day.add_days(1);; next = next.add_days(1))
        if (next.get_month() != 5 &&
            FIFA_RANKINGS::is_update_day(next.get_day_of_year(), next.get_month(), next.get_year()))
            return next;
}

// The international group with no tournaments of its own, on the worldwide club group's
// settings and discipline: it gives the national sides' fixtures their group in the
// calendar, so that the friendlies of the international dates are filed and played.
const DYNLIB::ENTRY_POINT inter_entry_points[] = {
    {"inter_get_settings", reinterpret_cast<DYNLIB::FUNCTION>(wwclub_get_settings)},
    {"inter_setup_comps", reinterpret_cast<DYNLIB::FUNCTION>(wwclub_setup_comps)},
    {"inter_setup_discipline_rules", reinterpret_cast<DYNLIB::FUNCTION>(wwclub_setup_discipline_rules)},
};

class WorldRankingCheckpoint : public testing::Test
{
protected:
    void SetUp() override { register_inter(); }
    // A game's end takes every registered table with it.
    static void register_inter() { DYNLIB::register_table({"INTER", inter_entry_points, 3}); }
    void TearDown() override { DYNLIB::release_registrations(); }

    static WORLD_BUILDER::OPTIONS small_world()
    {
        WORLD_BUILDER::OPTIONS options;
        options.preset = WORLD_BUILDER::PRESET::world;
        options.seed = 3;
        options.size = 0;
        return options;
    }

    GENERATED_WORLD world{small_world()};
};

TEST_F(WorldRankingCheckpoint, InternationalsMoveTheRankingAtTheNextUpdateAndASaveTheDayBeforePlaysOnAlike)
{
    ASSERT_TRUE(world.written);
    HEADLESS_GAME::AUTO_SETUP setup;
    setup.foreground = "ENG";
    setup.transfers = false;
    {
        HEADLESS_GAME driver(world.program.string());
        ASSERT_TRUE(driver.create_by_auto_setup(setup)) << driver.get_failure();

        // The world's ratings rank the new game: no two nations level.
        expect_numbered_as_the_screen_lists("the new game");
        std::set<int16_t> ratings;
        for (const NATION *nation : ranked_nations())
            ratings.insert(nation->ranking_points);
        EXPECT_EQ(ratings.size(), ranked_nations().size());

        // On to the first international date that gives nations points.
        std::vector<NATION *> played;
        for (int32_t day = 0; day < 150 && played.empty(); ++day) {
            ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
            for (NATION *nation : ranked_nations())
                if (entry_count(*nation) > 0)
                    played.push_back(nation);
        }
        ASSERT_GE(played.size(), 2u) << "no full international in 150 days";
        int32_t entries = 0;
        for (NATION *nation : played)
            entries += entry_count(*nation);
        EXPECT_EQ(entries % 2, 0) << "each international gives both nations an entry";

        // The day before the next update: saved, and the ranking still as it was.
        const QV_SHORT_DATE update = next_update_after(today());
        while (today().get_days_since(update) < -1)
            ASSERT_TRUE(driver.continue_days(1)) << driver.get_failure();
        ASSERT_EQ(today().get_days_since(update), -1);
        ASSERT_TRUE(driver.save("before_update")) << driver.get_failure();
        std::vector<int16_t> before;
        for (const NATION *nation : played)
            before.push_back(nation->ranking_points);

        ASSERT_TRUE(driver.continue_days(2)) << driver.get_failure();
        // Saved before the look below, which sorts the nations' entries again.
        ASSERT_TRUE(driver.save("after_update")) << driver.get_failure();
        expect_numbered_as_the_screen_lists("the update");
        int32_t moved = 0;
        for (size_t i = 0; i < played.size(); ++i) {
            NATION &nation = *played[i];
            // The newest monthly value is the nation's recent total.
            int32_t count = 0;
            const int32_t total =
                nation.get_ranking_result_points(count, update.get_month(), update.get_year());
            ASSERT_EQ(nation.get_ranking_history().get_count(), 8);
            EXPECT_EQ(nation.get_ranking_history().get(7), total) << nation.short_name.get_text();
            moved += nation.ranking_points != before[i] ? 1 : 0;
        }
        EXPECT_GT(moved, 0);
    }

    {
        register_inter();
        HEADLESS_GAME again(world.program.string());
        ASSERT_TRUE(again.load(saved(world.program, "before_update"))) << again.get_failure();
        ASSERT_TRUE(again.continue_days(2)) << again.get_failure();
        ASSERT_TRUE(again.save("again_after_update")) << again.get_failure();
        std::string difference;
        EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, "after_update"),
                                           saved(world.program, "again_after_update"), difference))
            << difference;
    }

    // The same saved game without the ranking's file: the load says so and goes on, and the
    // game plays on to the same bytes, the ranking living in the nations.
    const FOLDER data(FOLDER::data_folder);
    FOLDER unpacked(data);
    ASSERT_TRUE(unpacked.create_subfolder("no_ranking_file", true));
    ASSERT_TRUE(unpack_folder(unpacked, data, FILE_NAME("before_update"), FILE_TYPE(".bw4")));
    int32_t removed = 0;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(unpacked.get_path()))
        if (entry.path().filename() == "fifa_rankings.dat")
            removed += fs::remove(entry.path()) ? 1 : 0;
    ASSERT_EQ(removed, 1);
    ASSERT_TRUE(pack_folder(unpacked, data, FILE_NAME("no_ranking_file"), FILE_TYPE(".bw4"), 0, true));
    register_inter();
    HEADLESS_GAME without(world.program.string());
    ASSERT_TRUE(without.load(saved(world.program, "no_ranking_file"))) << without.get_failure();
    const std::vector<std::string> &reports = without.get_reports();
    EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                            [](const std::string &report) {
                                return report.find("FIFA_RANKINGS::load() - cannot open save file") !=
                                       std::string::npos;
                            }),
              1);
    ASSERT_TRUE(without.continue_days(2)) << without.get_failure();
    ASSERT_TRUE(without.save("no_ranking_file_after")) << without.get_failure();
    std::string difference;
    EXPECT_TRUE(CHECKPOINTS::same_file(saved(world.program, "after_update"),
                                       saved(world.program, "no_ranking_file_after"), difference))
        << difference;
}

} // namespace
