#include "schedule_world.h"

#include "competitions/average_points.h"
#include "competitions/comp_file_version.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/group_stage.h"
#include "competitions/host_comp_choice.h"
#include "competitions/league_date.h"
#include "competitions/league_settings.h"
#include "competitions/league_stage.h"
#include "competitions/league_team.h"
#include "competitions/virtual_cup_stage.h"
#include "competitions/virtual_group_stage.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A competition whose own data after the common fields can be made to fail.
class EXTRA_COMP : public TEST_COMP
{
public:
    using TEST_COMP::TEST_COMP;
    bool save_extra(DATA_STREAM &stream) const override { return extra_saves; }
    bool save_parent_link(DATA_STREAM &stream) const override { return link_saves; }
    bool extra_saves = true;
    bool link_saves = true;
};

class CompFile : public SCHEDULE_FIXTURE
{
protected:
    FOLDER save_folder()
    {
        fs::create_directories(root / "save");
        return folder_at(root / "save");
    }

    fs::path file_of(int32_t id) const { return root / "save" / ("comp_" + std::to_string(id) + ".dat"); }

    BYTES body_of(int32_t id) const
    {
        const BYTES bytes = read_bytes(file_of(id));
        return bytes.size() < 12 ? BYTES() : BYTES(bytes.begin() + 12, bytes.end());
    }

    // A file of that version holding the body after its header.
    void write_comp_file(int32_t id, int16_t version, const BYTES &body)
    {
        FOLDER folder = save_folder();
        FILE_STREAM file;
        ASSERT_TRUE(file.open(folder, FILE_NAME(("comp_" + std::to_string(id)).c_str()), FILE_TYPE(".dat"),
                              FILE_STREAM::write_binary, version, 0));
        ASSERT_TRUE(body.empty() || file.write_bytes(body.data(), static_cast<int32_t>(body.size())));
        ASSERT_TRUE(file.close());
    }

    // A competition in the table's slot of the given one, as the rule group builds it again
    // before a load; the old one goes.
    TEST_COMP *rebuild(int32_t slot)
    {
        auto *fresh = new TEST_COMP(world->comps[slot]->get_unique_id());
        fresh->set_rule_group(group);
        world->database.get_table(table_ids::competitions)->set_record(fresh, slot, true);
        world->comps[slot] = fresh;
        return fresh;
    }

    // The fields of a competition as built, with no stages, statistics, average points,
    // host choice or lists: each absent object is the single byte 0.
    BYTES empty_body() const
    {
        return {0, 0, 255, 255, 255, 255, 0, 0, group->get_index(), 0, 1, 0xCF, 0x07, 0, comp_types::top_league,
                /* average points */ 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 0, 0xFE, 0xFF,
                /* host choice */ 0, 0xFF, 0xFF, 0, 0,
                /* statistics */ 0,
                /* stages, results, team lists */ 0, 0, 0, 0, 0, 0, 0};
    }

    // Offsets into the body of a competition without average points and host choice.
    static constexpr size_t start_day_at = 16;
    static constexpr size_t qualified_at = 30;
    static constexpr size_t stages_at = 33;
};

} // namespace

TEST_F(CompFile, ACompetitionWithNothingOptionalWritesThePresenceBytesAsZero)
{
    ASSERT_TRUE(world->comps[1]->save(save_folder()));
    const BYTES body = body_of(101);
    EXPECT_EQ(body, empty_body());
    const BYTES file = read_bytes(file_of(101));
    ASSERT_GE(file.size(), 12u);
    EXPECT_EQ(file[9] | file[10] << 8, 10);

    // A stage at index 1 leaves an empty entry before it: the single byte 7.
    auto *stage = new LEAGUE_STAGE(1, ARRAY<TEAM *, int16_t>(), nullptr);
    ASSERT_TRUE(world->comps[1]->add_stage(stage, false));
    ASSERT_TRUE(world->comps[1]->save(save_folder()));
    const BYTES with_stage = body_of(101);
    ASSERT_GT(with_stage.size(), stages_at + 3);
    EXPECT_EQ(with_stage[stages_at], 2);
    EXPECT_EQ(with_stage[stages_at + 1], stage_types::empty);
    EXPECT_EQ(with_stage[stages_at + 2], stage_types::league);

    TEST_COMP *loaded = rebuild(1);
    ASSERT_TRUE(loaded->load(save_folder()));
    ASSERT_EQ(loaded->get_stage_list_count(), 2);
    EXPECT_EQ(loaded->get_stage(0), nullptr);
    ASSERT_NE(loaded->get_league_stage(1), nullptr);
    EXPECT_EQ(loaded->get_stage(1)->get_comp(), loaded);
    EXPECT_EQ(loaded->get_stage(1)->get_index(), 1);
    EXPECT_TRUE(get_captured_reports().empty());

    // A cup proxy in the first entry comes back as one.
    auto *proxy = new VIRTUAL_CUP_STAGE();
    proxy->set_index(0);
    ASSERT_TRUE(loaded->add_stage(proxy, false));
    ASSERT_TRUE(loaded->save(save_folder()));
    EXPECT_EQ(body_of(101)[stages_at + 1], stage_types::proxy_cup);
    TEST_COMP *again = rebuild(1);
    ASSERT_TRUE(again->load(save_folder()));
    ASSERT_EQ(again->get_stage_list_count(), 2);
    ASSERT_NE(again->get_stage(0), nullptr);
    EXPECT_EQ(again->get_stage(0)->get_stage_type(), stage_types::proxy_cup);
    EXPECT_NE(again->get_league_stage(1), nullptr);
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(CompFile, OlderAndOddFilesAndTheirFaults)
{
    TEAM *kept = world->teams[2];
    const BYTES empty = empty_body();
    // The body without the qualified-team count, as a version-1 file has it.
    BYTES version_one = empty;
    version_one.erase(version_one.begin() + qualified_at, version_one.begin() + qualified_at + 2);
    BYTES second_day = empty;
    second_day[start_day_at + 2] = 40;
    second_day[start_day_at + 3] = 0;
    const auto with_stage_code = [&](uint8_t code) {
        BYTES body = empty;
        body[stages_at] = 1;
        body.insert(body.begin() + stages_at + 1, code);
        return body;
    };
    BYTES negative_results = empty;
    negative_results[stages_at + 2] = 0xFF;
    BYTES average_points = empty;
    average_points[15] = 1;

    const struct
    {
        const char *what;
        int16_t version;
        BYTES body;
        bool loads;
        const char *report;
        int16_t start_day;
        size_t qualified;
    } cases[] = {
        {"version 1 has no qualified teams", 1, version_one, true, nullptr, -1, 1},
        {"the second start day counts", 10, second_day, true, nullptr, 40, 0},
        // The stages' bodies are missing here: the load fails in the stage.
        {"a cup stage cut short", 10, with_stage_code(stage_types::cup), false, nullptr, -1, 0},
        {"a group stage cut short", 10, with_stage_code(stage_types::group), false, nullptr, -1, 0},
        {"a proxy cup cut short", 10, with_stage_code(stage_types::proxy_cup), false, nullptr, -1, 0},
        {"a proxy group cut short", 10, with_stage_code(stage_types::proxy_group), false, nullptr, -1, 0},
        {"code 6", 10, with_stage_code(6), false, "ACTUAL_COMP::load() - invalid stage type", -1, 0},
        {"a negative result count", 10, negative_results, false, nullptr, -1, 0},
        {"average points cut short", 10, average_points, false, nullptr, -1, 0},
        {"a file cut short", 10, BYTES(empty.begin(), empty.end() - 3), false, nullptr, -1, 0},
    };
    for (const auto &c : cases) {
        clear_captured_reports();
        TEST_COMP *comp = rebuild(1);
        comp->add_qualified_team(kept, 1, 0, false);
        write_comp_file(101, c.version, c.body);
        EXPECT_EQ(comp->load(save_folder()), c.loads) << c.what;
        if (c.report) {
            EXPECT_EQ(count_captured_reports(c.report), 1) << c.what;
        } else {
            EXPECT_TRUE(get_captured_reports().empty()) << c.what;
        }
        if (c.loads) {
            EXPECT_EQ(comp->get_start_day(), c.start_day) << c.what;
            EXPECT_EQ(static_cast<size_t>(comp->get_qualified_teams().get_count()), c.qualified) << c.what;
        }
        // The next file's readers see the current version whatever became of this one.
        EXPECT_EQ(get_comp_file_version(), comp_file_versions::current) << c.what;
        EXPECT_EQ(get_stats_format(), stats_formats::current) << c.what;
    }

    clear_captured_reports();
    fs::remove(file_of(101));
    EXPECT_FALSE(world->comps[1]->load(save_folder()));
    EXPECT_EQ(count_captured_reports("ACTUAL_COMP::load() - cannot open file"), 1);
}

TEST_F(CompFile, AveragePointsTravelAfterTheTypeAndAFinishedRangeKeepsItsFatesGiven)
{
    TEST_COMP *comp = world->comps[1];
    AVERAGE_POINTS *table = comp->create_average_points(2, 0, 0);
    ASSERT_TRUE(table->add_position_set_league_fate(0, 0, 101, 0, 0, 4));
    RESULT result;
    result.home_team = world->teams[0];
    result.away_team = world->teams[1];
    result.stage_index = 0;
    table->process_result(result, 3, 0);
    auto *stage = new LEAGUE_STAGE(0, ARRAY<TEAM *, int16_t>(), nullptr);
    ASSERT_TRUE(comp->add_stage(stage, false));

    for (const bool finished : {false, true}) {
        stage->set_finished(finished ? 1 : 0);
        ASSERT_TRUE(comp->save(save_folder()));
        const BYTES body = body_of(101);
        ASSERT_GT(body.size(), 20u);
        // The presence byte, then seasons, first and last stage and the two entries.
        EXPECT_EQ(BYTES(body.begin() + 15, body.begin() + 20), (BYTES{1, 2, 0, 0, 2}));
        TEST_COMP *loaded = rebuild(1);
        ASSERT_TRUE(loaded->load(save_folder())) << finished;
        const AVERAGE_POINTS *again = loaded->get_average_points();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->get_seasons(), 2);
        ASSERT_EQ(again->get_teams().get_count(), 2);
        EXPECT_EQ(again->get_teams().get(0)->team, world->teams[0]);
        EXPECT_FLOAT_EQ(again->get_teams().get(0)->average, 3.0f);
        EXPECT_EQ(again->get_fate_actions().get_count(), 1);
        // A season saved after its counted stages were over has had its fates.
        EXPECT_EQ(again->are_fates_applied(), finished);
        comp = loaded;
        table = loaded->create_average_points(2, 0, 0);
        stage = static_cast<LEAGUE_STAGE *>(loaded->get_league_stage(0));
        ASSERT_NE(stage, nullptr);
    }
    EXPECT_TRUE(get_captured_reports().empty());
}

TEST_F(CompFile, TeamListsPassOverUnknownTeamsButNotAFailingStream)
{
    TEST_COMP *comp = world->comps[1];
    comp->get_team_list().add(world->teams[0]);
    comp->add_to_extra_team_list(world->teams[1]);
    ASSERT_TRUE(comp->save(save_folder()));
    BYTES body = body_of(101);
    // The team list: count 1, then mode 0 and the team's index, then the extra list.
    const size_t list_at = body.size() - 14;
    ASSERT_EQ(body[list_at], 1);
    ASSERT_EQ(body[list_at + 2], 0);

    BYTES unknown = body;
    unknown[list_at + 3] = 99;
    write_comp_file(101, 10, unknown);
    TEST_COMP *loaded = rebuild(1);
    ASSERT_TRUE(loaded->load(save_folder()));
    EXPECT_EQ(loaded->get_team_list().get_count(), 0);
    ASSERT_EQ(loaded->get_extra_team_list().get_count(), 1);
    EXPECT_EQ(loaded->get_extra_team_list().get(0), world->teams[1]);

    for (const size_t cut : {size_t(2), size_t(9)}) {
        write_comp_file(101, 10, BYTES(body.begin(), body.end() - cut));
        EXPECT_FALSE(rebuild(1)->load(save_folder())) << cut;
    }
    BYTES negative = body;
    negative[list_at + 1] = 0xFF;
    write_comp_file(101, 10, negative);
    EXPECT_FALSE(rebuild(1)->load(save_folder()));

    // A rule-group index beyond the manager's list keeps the group the competition has.
    BYTES stray_group = body;
    stray_group[8] = 77;
    write_comp_file(101, 10, stray_group);
    clear_captured_reports();
    loaded = rebuild(1);
    EXPECT_TRUE(loaded->load(save_folder()));
    EXPECT_EQ(loaded->get_rule_group(), group);
    EXPECT_EQ(count_captured_reports("array access out of bounds"), 1);
}

TEST_F(CompFile, ALeagueInMidSeasonLoadsBackAsItWasSaved)
{
    // Three clubs' sides in a league of byes, one match played.
    TEAM *sides[3];
    ARRAY<TEAM *, int16_t> list;
    for (int i = 0; i < 3; ++i) {
        auto *club = new CLUB;
        club->set_nation(nation);
        world->database.get_table(table_ids::clubs)->add_record(club);
        sides[i] = new TEAM;
        sides[i]->set_unique_id(5000 + i);
        world->database.get_table(table_ids::teams)->add_record(sides[i]);
        sides[i]->set_owner(club);
        club->get_teams().add(sides[i]);
        list.add(sides[i]);
    }
    auto *settings = new LEAGUE_SETTINGS;
    settings->team_count = 3;
    settings->home_side_mode = 0;
    settings->fixed_round_order = 1;
    settings->flags |= league_flags::record_byes;
    for (int16_t i = 0; i < 6; ++i)
        settings->add_match_date(
            new LEAGUE_DATE(make_slot_date(QV_SHORT_DATE(static_cast<int16_t>(103 + 7 * i), 2001), 37), nullptr, 1, -1));
    TEST_COMP *comp = world->comps[0];
    auto *stage = new LEAGUE_STAGE(0, list, nullptr);
    stage->set_table_settings(settings);
    ASSERT_TRUE(comp->add_stage(stage, false));
    stage->generate_fixtures();
    const int16_t byes = stage->get_bye_count();
    ASSERT_GT(byes, 0);

    RESULT result;
    result.competition = comp;
    result.stage_index = 0;
    result.home_team = sides[2];
    result.away_team = sides[0];
    result.home.goals = 2;
    result.away.goals = 0;
    result.home.outcome = outcomes::won;
    result.away.outcome = outcomes::lost;
    result.date = make_slot_date(QV_SHORT_DATE(103, 2001), 37);
    comp->process_result(result);
    comp->add_result(result);
    comp->add_qualified_team(sides[1], 4, 1, false);
    comp->get_team_list().add(sides[0]);
    comp->add_to_extra_team_list(sides[2]);
    COMP_STATS *stats = comp->setup_comp_stats();
    for (TEAM *side : sides)
        stats->add_team_stats(side);
    HOST_COMP_CHOICE host;
    host.host = nation;
    host.show = 0;
    comp->set_host_choice(host);
    comp->set_linked_comp(world->comps[1]->get_unique_id());
    comp->set_season_year_value(2001);
    ASSERT_TRUE(comp->save(save_folder()));
    const BYTES saved = body_of(100);

    TEST_COMP *loaded = rebuild(0);
    ASSERT_TRUE(loaded->load(save_folder()));
    EXPECT_EQ(get_comp_file_version(), comp_file_versions::current);
    // Written again, the loaded competition gives the same bytes.
    ASSERT_TRUE(loaded->save(save_folder()));
    EXPECT_EQ(body_of(100), saved);

    auto *table = dynamic_cast<LEAGUE_STAGE *>(loaded->get_league_stage(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_row(0)->team, sides[2]);
    EXPECT_EQ(table->get_bye_count(), byes);
    ASSERT_EQ(loaded->get_results().get_count(), 1);
    EXPECT_EQ(loaded->get_results().get(0)->home_team, sides[2]);
    EXPECT_EQ(loaded->get_results().get(0)->home.goals, 2);
    ASSERT_EQ(loaded->get_qualified_teams().get_count(), 1);
    EXPECT_EQ(loaded->get_qualified_teams().get(0)->team, sides[1]);
    EXPECT_EQ(loaded->get_qualified_teams().get(0)->kind, 4);
    ASSERT_NE(loaded->get_comp_stats(), nullptr);
    EXPECT_EQ(loaded->get_comp_stats()->get_count(), 3);
    ASSERT_NE(loaded->get_host_choice(false), nullptr);
    EXPECT_EQ(loaded->get_host_choice(false)->host, nation);
    EXPECT_EQ(loaded->get_host_choice(true), nullptr);
    EXPECT_EQ(loaded->get_linked_comp(), world->comps[1]);
    EXPECT_EQ(loaded->get_season_year(), 2001);
    EXPECT_EQ(loaded->get_team_list().get(0), sides[0]);
    EXPECT_EQ(loaded->get_extra_team_list().get(0), sides[2]);
}

TEST_F(CompFile, ASaveFailsWhenAnyPartOfItFails)
{
    EXTRA_COMP comp(300);
    comp.set_rule_group(group);
    ASSERT_TRUE(comp.save(save_folder()));
    comp.extra_saves = false;
    EXPECT_FALSE(comp.save(save_folder()));
    comp.extra_saves = true;
    comp.link_saves = false;
    EXPECT_FALSE(comp.save(save_folder()));

    // A folder where the file should be.
    comp.link_saves = true;
    fs::remove(file_of(300));
    fs::create_directories(file_of(300));
    EXPECT_FALSE(comp.save(save_folder()));
    EXPECT_EQ(count_captured_reports("ACTUAL_COMP::save() - cannot open file"), 1);
}

TEST_F(CompFile, AGroupStageAndItsProxyLoadBackWithoutBeingDrawnAgain)
{
    ARRAY<TEAM *, int16_t> teams;
    for (TEAM *team : world->teams)
        teams.add(team);
    auto *stage = new GROUP_STAGE(0, teams, nullptr);
    auto *settings = new GROUP_SETTINGS;
    settings->group_count = 2;
    settings->draw_kind = draw_kinds::pots;
    for (int32_t g = 0; g < 2; ++g) {
        auto *rules = new LEAGUE_SETTINGS;
        rules->team_count = 2;
        rules->fixtures_at_setup = 0;
        settings->set_group_settings(g, rules);
    }
    stage->set_group_settings(settings);
    ASSERT_TRUE(world->comps[0]->add_stage(stage, true));
    ASSERT_TRUE(world->comps[1]->add_virtual_stage(stage, -1));
    ASSERT_TRUE(world->comps[0]->save(save_folder()));
    ASSERT_TRUE(world->comps[1]->save(save_folder()));
    const BYTES saved = body_of(100);
    const BYTES proxy_body = body_of(101);
    std::vector<TEAM *> drawn;
    for (int32_t g = 0; g < 2; ++g)
        for (int32_t i = 0; i < 2; ++i)
            drawn.push_back(stage->get_group(g)->get_row(i)->team);

    TEST_COMP *loaded = rebuild(0);
    ASSERT_TRUE(loaded->load(save_folder()));
    auto *group_stage = dynamic_cast<GROUP_STAGE *>(loaded->get_group_stage(0));
    ASSERT_NE(group_stage, nullptr);
    ASSERT_EQ(group_stage->get_group_count(), 2);
    // The random draw is kept as it was, not made again.
    for (int32_t g = 0; g < 2; ++g)
        for (int32_t i = 0; i < 2; ++i)
            EXPECT_EQ(group_stage->get_group(g)->get_row(i)->team, drawn[static_cast<size_t>(2 * g + i)]);
    ASSERT_TRUE(loaded->save(save_folder()));
    EXPECT_EQ(body_of(100), saved);

    TEST_COMP *showing = rebuild(1);
    ASSERT_TRUE(showing->load(save_folder()));
    auto *proxy = dynamic_cast<VIRTUAL_GROUP_STAGE *>(showing->get_stage(0));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->get_stage_type(), stage_types::proxy_group);
    EXPECT_EQ(proxy->get_source_stage(), group_stage);
    ASSERT_TRUE(showing->save(save_folder()));
    EXPECT_EQ(body_of(101), proxy_body);
    EXPECT_TRUE(get_captured_reports().empty());
}
