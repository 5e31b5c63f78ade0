#include "season_world.h"

#include "competitions/discipline.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "platform/dynlib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using season_world::tst;

class RuleGroupGame : public SEASON_FIXTURE
{
protected:
    std::vector<uint8_t> kinds() const
    {
        std::vector<uint8_t> out;
        for (int32_t i = 0; i < manager->get_group_count(); ++i)
            out.push_back(manager->get_group(i)->get_kind());
        return out;
    }

    fs::path rgman_folder() const { return root / "save" / "rgman"; }
    FOLDER save_folder()
    {
        fs::create_directories(root / "save");
        return folder_at(root / "save");
    }

    // A config file of that version holding the bytes after its header.
    void write_config(uint16_t version, const BYTES &body)
    {
        FOLDER folder = save_folder();
        ASSERT_TRUE(folder.create_subfolder("rgman", true));
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME("rgman"), FILE_TYPE(".dat"), FILE_STREAM::write_binary,
                              static_cast<int16_t>(version), 0));
        ASSERT_TRUE(file.write_bytes(body.data(), static_cast<int32_t>(body.size())));
        ASSERT_TRUE(file.close());
    }
};

BYTES after_header(const BYTES &bytes)
{
    return bytes.size() < 12 ? BYTES() : BYTES(bytes.begin() + 12, bytes.end());
}

} // namespace

TEST_F(RuleGroupGame, CreatesTheFixedAndContinentalGroupsThenNationsWithRules)
{
    ASSERT_TRUE(manager->create_rule_groups(false));
    using namespace rule_group_kinds;
    const std::vector<uint8_t> expected = {world_cup, international, worldwide_club, africa, asia, europe,
                                           oceania, south_america, north_america, rule_group_kinds::nation,
                                           rule_group_kinds::nation, rule_group_kinds::nation};
    EXPECT_EQ(kinds(), expected);
    // The continents by unique id 1, 2, 3, 5, 6, 4.
    const int continent_ids[] = {1, 2, 3, 5, 6, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(manager->get_group(3 + i)->get_continent()->get_unique_id(), continent_ids[i]);
    // Nations in table order, none for the nation without rules.
    EXPECT_EQ(manager->get_group(9)->get_nation(), nation[1]);
    EXPECT_EQ(manager->get_group(10)->get_nation(), nation[2]);
    EXPECT_EQ(manager->get_group(11)->get_nation(), nation[3]);
    EXPECT_FALSE(nation[0]->has_rule_group_library());
    EXPECT_EQ(nation[0]->get_rule_group(), nullptr);
    EXPECT_TRUE(nation[1]->has_rule_group_library());
    for (int32_t i = 0; i < manager->get_group_count(); ++i)
        EXPECT_EQ(manager->get_group(i)->get_index(), i);
    // The association whose league minimums fail is kept, unplayable.
    EXPECT_FALSE(manager->get_group(9)->is_unplayable());
    EXPECT_TRUE(manager->get_group(10)->is_unplayable());

    // One warning names every group without rules, in the log: a new game goes on
    // without a box to answer.
    ASSERT_EQ(get_captured_reports().size(), 1u);
    EXPECT_FALSE(get_captured_reports()[0].shown);
    EXPECT_EQ(get_captured_reports()[0].body, "RULE_GROUP_MANAGER::create_rule_groups() - rule groups without "
                                              "rules: WC INTER WWCLUB AFR_C ASI_C EUR_C OCE_C SAM_C NAM_C");

    // A second creation starts again rather than appending.
    ASSERT_TRUE(manager->create_rule_groups(false));
    EXPECT_EQ(kinds(), expected);
    EXPECT_EQ(nation[1]->get_rule_group(), manager->get_group(9));

    // Only flagged: the nations whose flag is clear are passed over.
    nation[3]->set_rule_group_library(false);
    ASSERT_TRUE(manager->create_rule_groups(true));
    EXPECT_EQ(manager->get_group_count(), 11);
}

TEST_F(RuleGroupGame, ChoosesGroupsFromTheTextLists)
{
    const struct
    {
        const char *foreground, *background;
        bool chosen;
        int8_t tst_active, tst_foreground, gst_active;
    } cases[] = {
        {"TST", "", true, 1, 1, 0},
        {"", "TST", false, 1, 0, 0},
        {"EUROPE", "", true, 1, 1, 0},
        {"", "EUROPE ASIA", false, 1, 0, 1},
        {"ALL", "TST", true, 1, 0, 1},
        {"ALL", "", true, 1, 1, 1},
        {"AFRICA", "", false, 0, 1, 0},
        // The unplayable association never, even by name.
        {"BAD", "", false, 0, 1, 0},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(manager->create_rule_groups(false));
        RULE_GROUP *first = nullptr;
        EXPECT_EQ(manager->select_from_lists(RAW_STRING(c.foreground), RAW_STRING(c.background), first), c.chosen)
            << c.foreground << "|" << c.background;
        const RULE_GROUP *tst_group = manager->get_group(9);
        EXPECT_EQ(tst_group->active, c.tst_active) << c.foreground << "|" << c.background;
        EXPECT_EQ(tst_group->is_foreground(), c.tst_foreground != 0) << c.foreground << "|" << c.background;
        EXPECT_EQ(manager->get_group(11)->active, c.gst_active) << c.foreground << "|" << c.background;
        EXPECT_EQ(manager->get_group(10)->active, 0);
        EXPECT_EQ(first, c.chosen ? (c.tst_foreground && c.tst_active ? tst_group : manager->get_group(11)) : nullptr)
            << c.foreground << "|" << c.background;
    }
    // Every level of a chosen association is played.
    EXPECT_EQ(manager->get_group(9)->get_settings()->depth, 1);
    ASSERT_TRUE(manager->create_rule_groups(false));
    RULE_GROUP *first = nullptr;
    ASSERT_TRUE(manager->select_from_lists(RAW_STRING("ALL"), RAW_STRING(""), first));
    EXPECT_EQ(manager->count_nation_groups(false), 2);
    EXPECT_EQ(manager->count_nation_groups(true), 2);
}

TEST_F(RuleGroupGame, ContinentalGroupsFollowTheirActiveNations)
{
    ASSERT_TRUE(manager->create_rule_groups(false));
    RULE_GROUP *first = nullptr;
    ASSERT_TRUE(manager->select_from_lists(RAW_STRING("GST"), RAW_STRING(""), first));
    ASSERT_TRUE(manager->setup_competitions(0));
    // The fixed groups always; Asia for its nation, and South America for nation 379.
    const int8_t active[] = {1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 1};
    for (int32_t i = 0; i < manager->get_group_count(); ++i)
        EXPECT_EQ(manager->get_group(i)->active, active[i]) << i;
}

TEST_F(RuleGroupGame, ANewGameRegistersTheCompetitionsAndSwitchesOffThoseBelowTheDepth)
{
    ASSERT_TRUE(manager->create_rule_groups(false));
    RULE_GROUP *first = nullptr;
    ASSERT_TRUE(manager->select_from_lists(RAW_STRING("TST"), RAW_STRING(""), first));
    first->get_settings()->depth = 0;
    ASSERT_TRUE(manager->setup_competitions(0));
    const DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
    EXPECT_EQ(comps->find_by_id(1000), tst.league);
    EXPECT_EQ(comps->find_by_id(1001), tst.second);
    EXPECT_EQ(tst.league->get_rule_group(), first);
    EXPECT_EQ(tst.league->get_nation(), nation[1]);
    EXPECT_NE(first->get_fixture_group(), 255);
    ASSERT_TRUE(manager->start_new_game(QV_SHORT_DATE(152, 2002)));
    EXPECT_TRUE(manager->is_set_up());

    EXPECT_EQ(tst.league->seasons_started, 1);
    EXPECT_EQ(tst.second->get_start_day(), ACTUAL_COMP::switched_off);
    EXPECT_FALSE(tst.second->is_active(true));
    EXPECT_EQ(tst.second->seasons_started, 0);
    // Never started or rolled afterwards either.
    tst.league->get_finishing_stage()->set_finished(1);
    for (const uint16_t year : {2002, 2003})
        tick(170, year);
    EXPECT_EQ(tst.second->seasons_started, 0);
    EXPECT_EQ(tst.league->seasons_started, 2);
    // The season start is 20 August, so the first season is that of the start year.
    EXPECT_EQ(first->get_settings()->first_season_year, 2002);
}

TEST_F(RuleGroupGame, ANationalSideAgainstAClubOfAnotherContinentIsInternational)
{
    ASSERT_TRUE(manager->create_rule_groups(false));
    CLUB club;
    club.set_nation(nation[3]);
    TEAM club_side;
    club_side.set_owner(&club);
    TEAM national_side;
    national_side.set_national(true);
    national_side.set_owner(nation[1]);
    TEST_COMP friendly(5);
    FIXTURE fixture;
    fixture.competition = &friendly;
    fixture.home_team = &national_side;
    fixture.away_team = &club_side;
    EXPECT_EQ(fixture.get_rule_group(), manager->find_by_kind(rule_group_kinds::international));
    // A club is governed by its nation's group.
    EXPECT_EQ(manager->get_rule_group(&club), nation[3]->get_rule_group());
}

TEST_F(RuleGroupGame, SavesBothFilesByteByByteAndLoadsThemBack)
{
    tst.league_start = 200;
    start_game(1);
    RULE_GROUP *group = tst_group();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->get_queued_starts().get_count(), 1);
    ASSERT_TRUE(manager->save(save_folder()));

    // Count 12; the active groups: World Cup, international, worldwide club, Europe, then
    // the association with its nation id 11 and depth 1; the end marker.
    const BYTES config = {12, 0, 1, 2, 5, 9, 11, 0, 0, 0, 1, 255};
    const BYTES config_file = read_bytes(rgman_folder() / "rgman.dat");
    EXPECT_EQ(after_header(config_file), config);
    ASSERT_GE(config_file.size(), 12u);
    EXPECT_EQ(config_file[9] | config_file[10] << 8, 4);

    const BYTES records = read_bytes(rgman_folder() / "rule_group.dat");
    // The World Cup group's record first: foreground, the code, season 2002, the settings
    // it does not have (four zero bytes), the flag, three dates of 1 January 1900 (no
    // date) and no queued starts.
    BYTES world_cup = {1};
    BYTES code;
    {
        FOLDER folder = save_folder();
        FILE_STREAM probe;
        ASSERT_TRUE(probe.open(folder, FILE_NAME("probe"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0));
        ASSERT_TRUE(RAW_STRING("WC").pack(probe));
        ASSERT_TRUE(probe.close());
        code = after_header(read_bytes(root / "save" / "probe.dat"));
    }
    world_cup.insert(world_cup.end(), code.begin(), code.end());
    const BYTES rest = {0xD2, 0x07, 0, 0, 0, 0, 1, 0, 0, 0x6C, 0x07, 0, 0, 0x6C, 0x07, 0, 0, 0x6C, 0x07, 0, 0};
    world_cup.insert(world_cup.end(), rest.begin(), rest.end());
    const BYTES body = after_header(records);
    ASSERT_GE(body.size(), world_cup.size());
    EXPECT_EQ(BYTES(body.begin(), body.begin() + world_cup.size()), world_cup);
    EXPECT_EQ(records[9] | records[10] << 8, 1);

    // Back again: the same groups active, the queued start naming the running league.
    group->get_settings()->roll_pending = 1;
    const int16_t group_start = group->get_season_start().get_day_of_year();
    ASSERT_TRUE(manager->save(save_folder()));
    // Changed after the save, so what the group holds once loaded came from the files.
    group->get_settings()->roll_pending = 7;
    tst = season_world::TST_COMPS();
    tst.league_start = 200;
    ASSERT_TRUE(manager->load(save_folder()));
    EXPECT_TRUE(manager->is_set_up());
    EXPECT_EQ(manager->get_loaded_version(), 4);
    RULE_GROUP *loaded = tst_group();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->active, 1);
    EXPECT_EQ(loaded->get_settings()->depth, 1);
    EXPECT_EQ(loaded->get_settings()->roll_pending, 1);
    EXPECT_EQ(loaded->get_season_start().get_day_of_year(), group_start);
    ASSERT_EQ(loaded->get_queued_starts().get_count(), 1);
    EXPECT_EQ(loaded->get_queued_starts().get(0)->comp, tst.league);
    EXPECT_EQ(manager->get_group(1)->active, 1);
    EXPECT_EQ(manager->get_group(3)->active, 0);
    EXPECT_NE(manager->get_comp_manager(), nullptr);

    // Each competition of a group keeps its season in its own file beside the group
    // records, and the competition manager its own.
    for (const char *name : {"comp_1000.dat", "comp_1001.dat", "comp_man.dat"})
        EXPECT_TRUE(fs::exists(rgman_folder() / name)) << name;
    EXPECT_EQ(tst.league->get_stage_list_count(), 0);
    ASSERT_EQ(tst.second->get_stage_list_count(), 1);
    EXPECT_NE(tst.second->get_league_stage(0), nullptr);
}

TEST_F(RuleGroupGame, ABackgroundGroupComesBackWithItsFirstSettingsHoweverManySeasonsHavePassed)
{
    // GST's rules move the turn of the year to 2 January once it has rolled; in the
    // background it never rolls, so after a load its year still turns on 20 June, as it
    // does in the unbroken game.
    start_game(1);
    RULE_GROUP *background = nation[3]->get_rule_group();
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(background->active, 0);
    ASSERT_NE(background->get_settings(), nullptr);
    const int16_t turn = background->get_settings()->season_start_day;
    ASSERT_EQ(turn, 170);
    background->set_season_year(2004);
    ASSERT_TRUE(manager->save(save_folder()));
    tst = season_world::TST_COMPS();
    ASSERT_TRUE(manager->load(save_folder()));
    RULE_GROUP *loaded = nation[3]->get_rule_group();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->get_season_year(), 2004);
    EXPECT_EQ(loaded->get_settings()->season_start_day, turn);
    tick(1, 2005);
    EXPECT_EQ(loaded->get_season_year(), 2004);
    tick(turn, 2005);
    EXPECT_EQ(loaded->get_season_year(), 2005);
}

TEST_F(RuleGroupGame, OldConfigFilesAndTheirFaults)
{
    start_game();
    ASSERT_TRUE(manager->save(save_folder()));
    const BYTES saved_records = read_bytes(rgman_folder() / "rule_group.dat");
    const fs::path saved_folder = root / "saved_rgman";
    fs::copy(rgman_folder(), saved_folder, fs::copy_options::recursive);
    const struct
    {
        const char *what;
        uint16_t version;
        BYTES body;
        bool loads;
        const char *report;
        // As the group records have it after the whole load.
        uint8_t depth;
    } cases[] = {
        {"version 3 takes any count", 3, {0, 9, 11, 0, 0, 0, 0, 255}, true, nullptr, 0},
        {"version 1 has no depth byte", 1, {9, 11, 0, 0, 0, 255}, true, nullptr, 0},
        {"a count that differs", 4, {3, 9, 11, 0, 0, 0, 1, 255}, false,
         "Incompatible save game has different rule group count", 0},
        {"a group the world lacks", 4, {12, 9, 99, 0, 0, 0, 1, 9, 11, 0, 0, 0, 1, 255}, true,
         "RULE_GROUP_MANAGER::load() - cannot find rule group", 0},
        {"a file cut before its end marker", 4, {12, 9, 11, 0, 0, 0, 1}, false, nullptr, 0},
    };
    for (const auto &c : cases) {
        write_config(c.version, c.body);
        write_bytes(rgman_folder() / "rule_group.dat", saved_records);
        clear_captured_reports();
        tst = season_world::TST_COMPS();
        const bool loaded = manager->load(save_folder());
        // Below version 3 the records are read with an old extra byte these lack, so only
        // the config file is looked at.
        if (c.version >= 3) {
            EXPECT_EQ(loaded, c.loads) << c.what;
        }
        if (c.report) {
            EXPECT_EQ(count_captured_reports(c.report), 1) << c.what;
        }
        ASSERT_NE(tst_group(), nullptr) << c.what;
        // The competitions are built again only once the whole config file is read.
        EXPECT_EQ(manager->get_comp_manager() != nullptr, c.loads) << c.what;
        if (c.loads) {
            EXPECT_EQ(tst_group()->active, 1) << c.what;
            EXPECT_EQ(tst_group()->get_settings()->depth, c.depth) << c.what;
        }
    }

    // A group record that fails ends the load: the records after it would be out of step.
    write_config(4, {12, 9, 11, 0, 0, 0, 1, 255});
    write_bytes(rgman_folder() / "rule_group.dat", BYTES(saved_records.begin(), saved_records.end() - 30));
    EXPECT_FALSE(manager->load(save_folder()));
    EXPECT_FALSE(manager->is_set_up());

    // Missing folder and missing files.
    fs::remove_all(rgman_folder());
    clear_captured_reports();
    EXPECT_FALSE(manager->load(save_folder()));
    EXPECT_EQ(count_captured_reports("RULE_GROUP_MANAGER::load() - cannot find rule group folder"), 1);
    fs::create_directories(rgman_folder());
    EXPECT_FALSE(manager->load(save_folder()));
    EXPECT_EQ(count_captured_reports("RULE_GROUP_MANAGER::load() - cannot load config file"), 1);
    // The competition manager's files are read before the group records.
    write_config(4, {12, 255});
    EXPECT_FALSE(manager->load(save_folder()));
    EXPECT_EQ(count_captured_reports("COMP_MANAGER::load() - cannot open save file"), 1);
    fs::copy(saved_folder, rgman_folder(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(rgman_folder() / "rule_group.dat");
    write_config(4, {12, 255});
    EXPECT_FALSE(manager->load(save_folder()));
    EXPECT_EQ(count_captured_reports("RULE_GROUP_MANAGER::load_rule_groups() - cannot open rule group file"), 1);
    EXPECT_FALSE(manager->is_set_up());
}

TEST_F(RuleGroupGame, ADividedDivisionOrARegionTheWorldDidNotTakeLeavesNoLinkBehind)
{
    const auto add_record = [this](int32_t id) {
        auto *record = new COMP;
        record->set_unique_id(id);
        record->set_nation(nation[1]);
        database->get_table(table_ids::competitions)->add_record(record);
    };
    // The division and its first region are taken, the second region is not.
    tst.with_divided = true;
    add_record(200003);
    add_record(200004);
    start_game(2);
    const DATABASE_TABLE *comps = database->get_table(table_ids::competitions);
    ASSERT_EQ(comps->find_by_id(200003), tst.divided);
    ASSERT_EQ(tst.divided->get_children().get_count(), 2);
    EXPECT_EQ(tst.divided->get_children().get(0), tst.regions[0]);
    EXPECT_EQ(tst.divided->get_children().get(1), nullptr);
    EXPECT_EQ(tst.regions[0]->get_parent_comp(), tst.divided);
}

TEST_F(RuleGroupGame, ARegionTakenWithoutItsDivisionKeepsNoLinkToIt)
{
    tst.with_divided = true;
    auto *record = new COMP;
    record->set_unique_id(200004);
    record->set_nation(nation[1]);
    database->get_table(table_ids::competitions)->add_record(record);
    start_game(2);
    EXPECT_EQ(database->get_table(table_ids::competitions)->find_by_id(200003), nullptr);
    ASSERT_EQ(database->get_table(table_ids::competitions)->find_by_id(200004), tst.regions[0]);
    EXPECT_EQ(tst.regions[0]->get_parent_comp(), nullptr);
}

namespace {

// Set i bans for i + 3 matches at the first step of its booking count.
void tst_setup_discipline_rules(uint8_t index, DISCIPLINE_RULES *rules)
{
    rules->set_booking_rule(0, 0, {index + 3});
}

} // namespace

// Bans and booking counts name their rule set by its place in the discipline's list, and
// nothing keeps the sets in the saved game: a load must make them again and list them as
// the new game did, or no card is counted and no ban applies after it.
TEST_F(RuleGroupGame, ALoadMakesTheDisciplineSetsAgainAndListsThemInTheNewGamesOrder)
{
    DYNLIB::register_function("tst_setup_discipline_rules", season_world::entry(tst_setup_discipline_rules));
    start_game(1);
    const DISCIPLINE *discipline = manager->get_comp_manager()->get_discipline();
    ASSERT_EQ(discipline->get_rules().get_count(), 1);
    ASSERT_TRUE(manager->save(save_folder()));

    tst = season_world::TST_COMPS();
    ASSERT_TRUE(manager->load(save_folder()));
    const DISCIPLINE *loaded = manager->get_comp_manager()->get_discipline();
    ASSERT_EQ(loaded->get_rules().get_count(), 1);
    const DISCIPLINE_RULES *set = loaded->get_rules().get(0);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set, tst_group()->get_settings()->get_discipline_rules(0));
    EXPECT_EQ(set->get_index(), 0);
    EXPECT_EQ(set->get_rule_group(), tst_group());
    ASSERT_EQ(set->get_ban_lengths().get_count(), 1);
    EXPECT_EQ(set->get_ban_lengths().get(0), 3);
}
