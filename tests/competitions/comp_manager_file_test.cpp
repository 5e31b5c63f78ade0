/*
 * Checks what a COMP_MANAGER writes to disk and what comes back: round-date templates in
 * comp_man.dat, the order in which member managers save and load, and the archive of past seasons.
 * The tests compare raw bytes as well as reloaded objects, and each load follows
 * replace_manager(), so the loading manager starts empty. A competition's newest season stays in
 * memory and in the database table, while older ones move into an index file and a data file that
 * form a linked chain.
 */
#include "schedule_world.h"

#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/host_comp_choice.h"
#include "competitions/major_fixture_date.h"
#include "competitions/match_stats_manager.h"
#include "database/clubs/nation.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/awards/history_file_desc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A competition that registers two rounds' dates with level bounds.
class BOUNDED_COMP : public TEST_COMP
{
public:
    using TEST_COMP::TEST_COMP;

    void add_round_dates() override
    {
        COMP_MANAGER *manager = get_comp_manager();
        manager->set_reference_year(2000);
        // Months count from zero, so 12, 6, 2000 is Wednesday 12 July and 2, 8, 2000 is Saturday 2
        // September. The last two arguments are the lowest and highest league level; they differ
        // between the rounds, so a mix-up of templates would show.
        manager->add_major_fixture_date(2000, 1, 1945, 4, 12, 6, 2000, this, 1, -1, 1, 2, 3);
        manager->add_major_fixture_date(2000, 2, 1500, 7, 2, 8, 2000, this, 2, 0, 3, 0, 1);
    }
};

// A stage that finishes with its one match.
class ONE_MATCH_STAGE : public STAGE
{
public:
    ONE_MATCH_STAGE() : STAGE(0, nullptr) {}
    // The one place that marks the stage finished. get_state then goes from 0 to 2, so a single
    // processed match ends the stage.
    void process_match(FIXTURE &fixture, uint8_t &first, uint8_t &second) override
    {
        set_table_changed(1);
        set_finished(1);
    }
    uint8_t get_state(bool flag) override { return is_finished() ? 2 : 0; }
    STAGE_NAME *get_stage_name() const override { return nullptr; }
    STAGE_SETTINGS *get_settings() const override { return nullptr; }
    bool is_cup() const override { return true; }
    uint8_t get_stage_type() const override { return stage_types::cup; }
    void setup() override {}
    void start() override {}
    void daily_step() override {}
    void end_of_day_step() override {}
};

class CompManagerFile : public SCHEDULE_FIXTURE
{
protected:
    FOLDER save_folder()
    {
        fs::create_directories(root / "save");
        return folder_at(root / "save");
    }

    fs::path saved(const char *name) const { return root / "save" / name; }

    // Saved files begin with a header of 12 bytes. A shorter file gives an empty result instead of
    // an iterator past the end, so a failed write shows as a byte mismatch.
    static BYTES after_header(const BYTES &bytes)
    {
        return bytes.size() < 12 ? BYTES() : BYTES(bytes.begin() + 12, bytes.end());
    }

    // A new, empty competition manager in the place of the game's.
    void replace_manager() { rule_groups->set_comp_manager(manager = new COMP_MANAGER); }

    // The folder comes from the manager now in place, not from saved(). The suffix "_id" gives the
    // index file and "_dt" the data file.
    fs::path history_file(const char *suffix) const
    {
        const HISTORY_FILE_DESC &files = manager->get_history_file();
        return fs::path(files.get_folder().get_path()) /
               (std::string("comp_history") + suffix + ".bwt");
    }

    // Only puts the record in the table. To make it the competition's current season a test calls
    // set_history itself; a null comp gives a record that belongs to no competition.
    COMP_HISTORY *history(COMP *comp, int16_t year, TEAM *winner)
    {
        auto *record = new COMP_HISTORY;
        record->comp = comp;
        record->year = year;
        record->teams[COMP_HISTORY::winner] = winner;
        world->database.get_table(table_ids::competition_histories)->add_record(record);
        return record;
    }

    static std::vector<int16_t> years_of(const COMP_HISTORY_LIST *list)
    {
        std::vector<int16_t> years;
        for (int32_t i = 0; list && i < list->get_count(); ++i)
            years.push_back(list->get(i)->year);
        return years;
    }
};

} // namespace

TEST_F(CompManagerFile, WithoutTemplatesTheFileHoldsTheReferenceDateAndACountOfZero)
{
    // Only the match statistics are set up, because COMP_MANAGER::setup_new_game() would also
    // collect templates and the count here has to be zero.
    manager->get_match_stats_manager()->setup_new_game();
    ASSERT_TRUE(manager->save(save_folder()));
    const BYTES file = read_bytes(saved("comp_man.dat"));
    ASSERT_GE(file.size(), 12u);
    EXPECT_EQ(file[9] | file[10] << 8, 1);
    // Day 0 of 1900, reference year 0, no templates.
    EXPECT_EQ(after_header(file), (BYTES{0, 0, 0x6C, 0x07, 0, 0, 0, 0}));
    replace_manager();
    EXPECT_TRUE(manager->load(save_folder()));
    EXPECT_EQ(manager->get_major_fixture_date_list().get_count(), 0);
    for (const auto &report : get_captured_reports())
        ADD_FAILURE() << report.body;
}

TEST_F(CompManagerFile, TemplatesComeBackWithTheLevelBoundsTheirCompetitionsGive)
{
    auto *comp = new BOUNDED_COMP(150);
    world->database.get_table(table_ids::competitions)->add_record(comp);
    set_today(QV_SHORT_DATE(10, 2001), 0);
    manager->setup_new_game();
    const MAJOR_FIXTURE_DATE_LIST &before = manager->get_major_fixture_date_list();
    ASSERT_EQ(before.get_count(), 2);
    ASSERT_TRUE(manager->save(save_folder()));

    // Each template is 18 bytes: first year, cycle, day offset, time, competition index,
    // round id, match index, kind.
    const BYTES body = after_header(read_bytes(saved("comp_man.dat")));
    // Day, year, reference year and count take 8 bytes, so two templates make 8 + 36 = 44. The
    // level bounds have no place among the 18 bytes.
    ASSERT_EQ(body.size(), 8u + 2 * 18);
    const uint8_t index = static_cast<uint8_t>(comp->get_index());
    // Numbers are stored low byte first: 2000 is 0x07D0 and 1945 is 0x0799. Day offset 193 is the
    // 182 days to the end of June in a leap year plus 11, and match index -1 becomes four 0xFF
    // bytes. The index's high byte is expected to be 0, so the competition must sit below 256 in
    // its table.
    const BYTES first = {0xD0, 0x07, 1, 193, 0, 0x99, 0x07, index, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1};
    EXPECT_EQ(BYTES(body.begin() + 8, body.begin() + 26), first);
    EXPECT_EQ(body[6] | body[7] << 8, 2);

    // Copied out because before refers to a list inside the manager that is about to be replaced.
    std::vector<std::pair<uint8_t, uint8_t>> bounds;
    for (int32_t i = 0; i < before.get_count(); ++i)
        bounds.emplace_back(before.get(i)->min_level, before.get(i)->max_level);
    replace_manager();
    ASSERT_TRUE(manager->load(save_folder()));
    const MAJOR_FIXTURE_DATE_LIST &after = manager->get_major_fixture_date_list();
    ASSERT_EQ(after.get_count(), 2);
    for (int32_t i = 0; i < after.get_count(); ++i) {
        EXPECT_EQ(after.get(i)->comp, comp) << i;
        // The file carries no bounds, so equality means that the load got them from the
        // competition again.
        EXPECT_EQ(std::make_pair(after.get(i)->min_level, after.get(i)->max_level), bounds[i]) << i;
    }
    EXPECT_EQ(after.get(0)->day_offset, 193);
    EXPECT_EQ(after.get(1)->cycle, 2);
    EXPECT_EQ(manager->get_calendar_base_year(), 2001);

    // A competition index beyond the table gives none; a file cut short is no file.
    BYTES stray = read_bytes(saved("comp_man.dat"));
    // Offset 27 is 12 header bytes, 8 leading bytes and 7 into the first template, the low byte of
    // its competition index. The high byte stays 0, so the index reads as 99.
    stray[12 + 8 + 7] = 99;
    write_bytes(saved("comp_man.dat"), stray);
    replace_manager();
    ASSERT_TRUE(manager->load(save_folder()));
    EXPECT_EQ(manager->get_major_fixture_date_list().get(0)->comp, nullptr);
    // One byte less leaves the second template incomplete, and load() answers with the same report
    // as for a file it cannot open.
    write_bytes(saved("comp_man.dat"), BYTES(stray.begin(), stray.end() - 1));
    replace_manager();
    EXPECT_FALSE(manager->load(save_folder()));
    EXPECT_EQ(count_captured_reports("COMP_MANAGER::load() - cannot open save file"), 1);
}

TEST_F(CompManagerFile, TheSaveStopsAtTheFirstMemberThatFailsAndTheLoadRunsItsOwnOrder)
{
    manager->get_match_stats_manager()->setup_new_game();
    // A folder where the player statistics' file should be.
    fs::create_directories(saved("player_stats.dat"));
    // What exists after the failure shows the order of saving: comp_man.dat and fix_man.dat come
    // before the player statistics, the five files listed below after them.
    EXPECT_FALSE(manager->save(save_folder()));
    EXPECT_TRUE(fs::exists(saved("comp_man.dat")));
    EXPECT_TRUE(fs::exists(saved("fix_man.dat")));
    for (const char *later : {"comp_hosts.dat", "reserves.dat", "squad_man.dat", "national_teams.dat",
                              "friend_man.dat"})
        EXPECT_FALSE(fs::exists(saved(later))) << later;
    fs::remove_all(saved("player_stats.dat"));
    ASSERT_TRUE(manager->save(save_folder()));

    // Where two files are missing, the report names the member that load() reaches first. Reserves
    // therefore load before friendlies, friendlies before squads, and tournament hosts before
    // national teams.
    const struct
    {
        std::vector<const char *> missing;
        const char *report;
    } cases[] = {
        {{"comp_man.dat"}, "COMP_MANAGER::load() - cannot open save file"},
        {{"friend_man.dat", "reserves.dat"}, "RESERVES::load() - cannot open save file"},
        {{"squad_man.dat", "friend_man.dat"}, "FRIENDLY_MANAGER::load() - cannot open save file"},
        {{"national_teams.dat", "comp_hosts.dat"}, "COMP_HOSTS::load() - cannot open save file"},
    };
    const fs::path backup = root / "backup";
    fs::copy(root / "save", backup, fs::copy_options::recursive);
    for (const auto &c : cases) {
        fs::remove_all(root / "save");
        fs::copy(backup, root / "save", fs::copy_options::recursive);
        for (const char *name : c.missing)
            fs::remove(saved(name));
        clear_captured_reports();
        replace_manager();
        EXPECT_FALSE(manager->load(save_folder())) << c.report;
        // Exactly one report, because load() stops at the first member that fails and the second
        // missing file goes unmentioned.
        ASSERT_EQ(get_captured_reports().size(), 1u) << c.report;
        EXPECT_EQ(count_captured_reports(c.report), 1);
    }
}

TEST_F(CompManagerFile, SeasonEndsMoveTheCurrentRecordIntoTheChain)
{
    TEST_COMP *comp = world->comps[0];
    EXPECT_EQ(comp->get_history_index(), -1);
    EXPECT_EQ(comp->get_history_list(), nullptr);

    // With no earlier season there is nothing to archive: the record just becomes the current one
    // and the history index stays at -1.
    manager->add_comp_history(comp, 2001, world->teams[0], world->teams[1], nullptr, nullptr);
    EXPECT_EQ(comp->get_history_index(), -1);
    std::unique_ptr<COMP_HISTORY_LIST> list(comp->get_history_list());
    EXPECT_EQ(years_of(list.get()), std::vector<int16_t>{2001});
    EXPECT_EQ(list->get(0)->teams[COMP_HISTORY::winner], world->teams[0]);
    COMP_HISTORY *current = comp->get_history();
    ASSERT_NE(current, nullptr);

    // The first append goes to the end of the data file as first and last of the chain.
    manager->add_comp_history(comp, 2002, world->teams[1], world->teams[0], nullptr, nullptr);
    EXPECT_EQ(comp->get_history_index(), 0);
    // The same COMP_HISTORY object is reused for the new season, so a pointer kept from before now
    // shows the season of 2002.
    EXPECT_EQ(comp->get_history(), current);
    // An index entry is two 4-byte offsets into the data file, for the first and the last record
    // of the chain. With one record both are 0.
    EXPECT_EQ(after_header(read_bytes(history_file("_id"))), (BYTES{0, 0, 0, 0, 0, 0, 0, 0}));
    // The second links from the old last record.
    manager->add_comp_history(comp, 2003, world->teams[2], nullptr, nullptr, nullptr);
    // Archived records are 26 bytes long, so the season of 2002 lands at offset 26 and becomes the
    // last, while the first stays 0.
    EXPECT_EQ(after_header(read_bytes(history_file("_id"))), (BYTES{0, 0, 0, 0, 26, 0, 0, 0}));
    const BYTES data = after_header(read_bytes(history_file("_dt")));
    ASSERT_EQ(data.size(), 52u);
    // A record's final four bytes hold the offset of the next one: 26 in the record of 2001, and
    // -1 in that of 2002, which ends the chain.
    EXPECT_EQ(BYTES(data.begin() + 22, data.begin() + 26), (BYTES{26, 0, 0, 0}));
    EXPECT_EQ(BYTES(data.begin() + 48, data.end()), (BYTES{0xFF, 0xFF, 0xFF, 0xFF}));

    list.reset(comp->get_history_list());
    EXPECT_EQ(years_of(list.get()), (std::vector<int16_t>{2001, 2002, 2003}));
    EXPECT_EQ(list->get(1)->teams[COMP_HISTORY::winner], world->teams[1]);
    EXPECT_EQ(list->get(1)->comp, comp);

    // A chain whose first record points back at itself ends there.
    BYTES looped = read_bytes(history_file("_dt"));
    // The first record's link changes from 26 to 0, its own offset. The walk stops there, so 2002
    // is lost from the list but the current 2003 is still added.
    looped[12 + 22] = 0;
    write_bytes(history_file("_dt"), looped);
    list.reset(comp->get_history_list());
    EXPECT_EQ(years_of(list.get()), (std::vector<int16_t>{2001, 2003}));

    // A history index the index file does not hold is none: the next season starts a chain.
    TEST_COMP *other = world->comps[1];
    other->set_history_index(7);
    other->set_history(history(other, 1999, world->teams[3]));
    clear_captured_reports();
    list.reset(other->get_history_list());
    EXPECT_EQ(years_of(list.get()), std::vector<int16_t>{1999});
    manager->add_comp_history(other, 2000, nullptr, nullptr, nullptr, nullptr);
    // The season of 1999 starts a new chain whose entry is appended as number 1, after the first
    // competition's entry 0, and replaces the unusable 7.
    EXPECT_EQ(other->get_history_index(), 1);
    list.reset(other->get_history_list());
    EXPECT_EQ(years_of(list.get()), (std::vector<int16_t>{1999, 2000}));
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(CompManagerFile, ANewGameKeepsTheLatestSeasonsAndChainsTheRest)
{
    TEST_COMP *first = world->comps[0];
    TEST_COMP *second = world->comps[1];
    // The table is not in order of year and first has two seasons for 2001, so the set-up has to
    // sort and to settle a tie.
    history(first, 2001, world->teams[0]);
    history(second, 2000, world->teams[1]);
    COMP_HISTORY *oldest = history(first, 1999, world->teams[2]);
    history(nullptr, 2002, world->teams[3]);
    history(first, 2001, world->teams[3]);
    history(first, 2000, world->teams[1]);

    // A competition of the world that names another's season as its own.
    auto *stray = new TEST_COMP(102);
    world->database.get_table(table_ids::competitions)->add_record(stray);
    stray->set_history(oldest);

    // The new game's set-up archives the world's seasons first.
    manager->setup_new_game();
    EXPECT_EQ(stray->get_history(), nullptr);
    const DATABASE_TABLE *table = world->database.get_table(table_ids::competition_histories);
    // Six records shrink to two, the current seasons of first and second. The other three of first
    // go to its chain, and the 2002 record without a competition leaves the table.
    ASSERT_EQ(table->get_count(), 2);
    ASSERT_NE(first->get_history(), nullptr);
    EXPECT_EQ(first->get_history()->year, 2001);
    // Of two of one year the later in the table stays current.
    EXPECT_EQ(first->get_history()->teams[COMP_HISTORY::winner], world->teams[3]);
    EXPECT_EQ(second->get_history()->year, 2000);
    EXPECT_EQ(second->get_history_index(), -1);
    for (int32_t i = 0; i < table->get_count(); ++i)
        EXPECT_EQ(table->get_record(i)->get_index(), i);

    std::unique_ptr<COMP_HISTORY_LIST> list(first->get_history_list());
    // The chain runs from oldest to newest whatever the table order. Of the two seasons of 2001
    // the one won by teams[0] is archived, so it stands before the current one.
    EXPECT_EQ(years_of(list.get()), (std::vector<int16_t>{1999, 2000, 2001, 2001}));
    EXPECT_EQ(list->get(2)->teams[COMP_HISTORY::winner], world->teams[0]);
    list.reset(second->get_history_list());
    EXPECT_EQ(years_of(list.get()), std::vector<int16_t>{2000});
}

TEST_F(CompManagerFile, OnlySomeKindsOfCompetitionRecordTheirChampion)
{
    // The host's first team is recorded with a tournament's host choice.
    auto *hosts = new NATION;
    world->database.get_table(table_ids::nations)->add_record(hosts);
    hosts->get_teams().add(national[0]);
    HOST_COMP_CHOICE choice;
    choice.host = hosts;
    // Host and record vary separately: the continental finals have a host choice and still record
    // nothing, so the type of competition decides.
    const struct { uint8_t type; bool records; bool hosted; } cases[] = {
        {comp_types::national_cup, true, false},
        {comp_types::world_finals, true, true},
        {comp_types::continental_finals, false, true},
        {comp_types::friendly_tournament, false, false},
    };
    int32_t id = 900;
    for (const auto &c : cases) {
        auto *comp = new TEST_COMP(id++, c.type, -1);
        comp->set_rule_group(group);
        world->database.get_table(table_ids::competitions)->add_record(comp);
        comp->set_stage_count(1);
        if (c.hosted)
            comp->set_host_choice(choice);
        ASSERT_TRUE(comp->add_stage(new ONE_MATCH_STAGE, true));
        COMP_STATS *stats = comp->setup_comp_stats();
        // Positions count from zero, so teams[0] is first, teams[1] second and teams[2] third.
        for (int i = 0; i < 3; ++i)
            stats->set_team_position(stats->add_team_stats(world->teams[i]), position_kinds::worst_possible,
                                     static_cast<uint8_t>(i));
        RESULT result;
        result.competition = comp;
        result.stage_index = 0;
        // The result has to come first: through stage_index 0 it reaches process_match, which
        // marks the stage finished. process_stages can then close the competition.
        comp->process_result(result);
        comp->process_stages(false);
        EXPECT_EQ(comp->is_complete_flag(), 1) << int(c.type);
        const COMP_HISTORY *record = comp->get_history();
        ASSERT_EQ(record != nullptr, c.records) << int(c.type);
        if (record) {
            EXPECT_EQ(record->year, 2001);
            EXPECT_EQ(record->teams[COMP_HISTORY::winner], world->teams[0]);
            EXPECT_EQ(record->teams[COMP_HISTORY::runner_up], world->teams[1]);
            EXPECT_EQ(record->teams[COMP_HISTORY::third], world->teams[2]);
            EXPECT_EQ(record->teams[COMP_HISTORY::host_team], c.hosted ? national[0] : nullptr);
        }
    }
}
