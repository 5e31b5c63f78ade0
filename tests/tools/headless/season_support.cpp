/*
 * Starts the game a season test plays and finds things in it. A world has to be loaded first:
 * start_alone does that, marks one nation playable and creates a game around its group. The
 * look-ups then read the current database and competition manager, so they answer for whichever
 * game is loaded when they are called. Teams and stages come back as pointers into that game,
 * while fixtures and file text come back as copies.
 */
#include "season_support.h"

#include "calendar_dates.h"
#include "tools/headless/headless_game.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/league_date.h"
#include "competitions/league_stage.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "platform/dynlib.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

std::string read_text(const std::string &path)
{
    // Binary mode keeps line ends and bytes above 127 as written, so two reports read this way are
    // equal only when their bytes are.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool has_line(const std::string &text, const std::vector<std::string> &parts)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // An empty list of parts matches the first line; otherwise the parts may stand in any
        // order but must share one line.
        bool all = true;
        for (const std::string &part : parts)
            all = all && line.find(part) != std::string::npos;
        if (all)
            return true;
    }
    return false;
}

LEAGUE_STAGE *table_of(int32_t id, int8_t stage)
{
    ACTUAL_COMP *comp = running(id);
    // The index is checked before get_stage is called, and a stage that is not a league fails the
    // cast and also gives null.
    return comp && stage >= 0 && stage < comp->get_stage_list_count()
               ? dynamic_cast<LEAGUE_STAGE *>(comp->get_stage(stage))
               : nullptr;
}

std::vector<TEAM *> teams_of(int32_t id)
{
    std::vector<TEAM *> teams;
    const DATABASE_TABLE *table = get_database()->get_table(table_ids::teams);
    for (int32_t i = 0; i < table->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(table->get_record(i));
        if (team && team->get_kind() == TEAM_BASE::first_team && team->get_division() &&
            team->get_division()->get_unique_id() == id)
            teams.push_back(team);
    }
    // Tests take the front and back as the lowest and highest id, so the order must not depend on
    // the table's.
    std::sort(teams.begin(), teams.end(),
              [](const TEAM *a, const TEAM *b) { return a->get_unique_id() < b->get_unique_id(); });
    return teams;
}

int32_t league_of(const TEAM *team)
{
    return team && team->get_division() ? team->get_division()->get_unique_id() : -1;
}

std::vector<FIXTURE> fixtures_of(const ACTUAL_COMP *comp, const QV_SHORT_DATE &first, const QV_SHORT_DATE &last)
{
    std::vector<FIXTURE> found;
    COMP_MANAGER *manager = get_comp_manager();
    if (!manager)
        return found;
    // The collected list is owned here and freed on return, which is why its fixtures are copied
    // out.
    const std::unique_ptr<FIXTURE_LIST> list(manager->collect_fixtures(
        make_slot_date(first, 0), make_slot_date(last, 95), false, comp, nullptr, false, -1, -1));
    for (int32_t i = 0; list && i < list->get_count(); ++i)
        found.push_back(*list->get(i));
    return found;
}

int32_t days_until(const QV_SHORT_DATE &date)
{
    return date.get_days_since(get_database()->get_current_date());
}

bool is_short_finals_report(const std::string &report)
{
    return report.find(" qualified teams, fewer than the ") != std::string::npos &&
           report.find(" of the knock-out; not played this season.") != std::string::npos;
}

WORLD_BUILDER::OPTIONS season_world_options(uint32_t seed)
{
    WORLD_BUILDER::OPTIONS options;
    options.preset = WORLD_BUILDER::PRESET::world;
    options.seed = seed;
    options.size = 0;
    return options;
}

void SEASON_FIXTURE::TearDown()
{
    DYNLIB::release_registrations();
}

bool SEASON_FIXTURE::start_alone(HEADLESS_GAME &driver, int32_t nation_id, const char *code, int32_t depth,
                                 const QV_SHORT_DATE *start)
{
    if (!world.written || !driver.load_world())
        return false;
    auto *nation = dynamic_cast<NATION *>(get_database()->get_table(table_ids::nations)->find_by_id(nation_id));
    if (!nation)
        return false;
    // The nation is looked up in the loaded world, so this follows load_world, and the flag is set
    // before the game is created.
    nation->set_playable(true);
    return driver.create_from_world({{code, true, depth}}, start);
}
