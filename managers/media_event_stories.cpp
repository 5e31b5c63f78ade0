// The press on a competition's winner and on injuries: how surprising a win was and what
// it achieved, recurring injuries, long lay-offs for a player's age and injury crises. The
// finished major tournaments the media remember travel with the saved game from here.
#include "managers/media_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_stats.h"
#include "competitions/find_comp.h"
#include "competitions/stage.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_persons.h"
#include "database/persons/injury.h"
#include "database/persons/player_injury.h"
#include "database/persons/relationship.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "managers/manager_jobs/board_expectation.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_story_grades.h"
#include "news/kinds/comp_win_news.h"
#include "news/kinds/injury_news.h"
#include "news/news.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t table_limit = 30;
constexpr uint8_t injury_importance = 5;
constexpr uint8_t crisis_importance = 6;
constexpr uint8_t memory_passes = 90;
constexpr const char *media_file = "media";
constexpr int16_t media_file_version = 1;

// The route by which a win is graded: 1 a cup without a stage, 2 a finals tournament, 3 a
// league (by the board's expectation), 4 a cup with its stages; 0 none.
int32_t grading_route(const ACTUAL_COMP &comp)
{
    const uint8_t t = comp.get_type_code();
    const bool staged = comp.get_stage(0) != nullptr;
    if (staged && ((t >= 2 && t <= 5) || t == 14))
        return 4;
    if (staged && t <= 1)
        return 3;
    if (t == 6 || t == 10)
        return 2;
    if (!staged && (t == 2 || t == 4 || t == 5))
        return 1;
    return 0;
}

// The team's standing on the 0-20 scale of competition levels: its reputation's, pulled
// half-way toward its league's level for a club side.
int32_t team_level(const TEAM &team)
{
    const int32_t a = team.get_reputation() / 500;
    if (team.is_national())
        return a;
    const COMP *league = team.get_division();
    if (!league)
        return a;
    return a - (a - league->get_level()) / 2;
}

// The surprise of a win by the board's expectation of the season; 0 for a season the
// press leave alone.
int32_t expectation_grade(uint8_t code)
{
    switch (code) {
    case 0:
        return 1;
    case 3:
    case 10:
    case 11:
        return 2;
    case 4:
    case 7:
        return 3;
    case 5:
    case 6:
        return 4;
    default:
        return 0;
    }
}

// The surprise of a win by where the team was predicted to finish: the teams the
// competition's first stage places up to that position against the size of its table.
int32_t prediction_grade(ACTUAL_COMP &comp, TEAM *team)
{
    const COMP_STATS *stats = comp.get_comp_stats();
    const int32_t n = stats ? std::min<int32_t>(stats->get_count(), table_limit) : 0;
    const uint8_t w = comp.get_team_predicted_position(team);
    if (w == 0)
        return 1;
    int32_t h = 0;
    if (STAGE *first = comp.get_stage(0)) {
        int16_t sections = 0;
        first->get_position_description(0, nullptr, &sections);
        const int32_t last = std::min<int32_t>(w, sections - 1);
        for (int32_t i = 0; i <= last; ++i) {
            STAGE_POSITION_DESCRIPTION section;
            if (first->get_position_description(static_cast<uint8_t>(i), &section, nullptr))
                h += section.count;
        }
    }
    if (h > static_cast<int32_t>(std::floor(0.6 * n)))
        return 4;
    if (h > static_cast<int32_t>(std::floor(0.2 * n)))
        return 3;
    return 2;
}

void add_injury_memory(PERSON *player)
{
    ACTUAL_PERSON *person = PERSON::as_actual_person(player);
    if (!person)
        return;
    RELATIONSHIP memory;
    MEDIA_MANAGER::init_relationship_entry(memory);
    memory.kind = story_marker_kinds::injury_memory;
    memory.level = static_cast<int8_t>(memory_passes);
    memory.extra = 0;
    person->add_relationship(memory);
}

} // namespace

void media_story_grades::get_win_kind(const ARRAY<COMP_WINNER, int16_t> &history, const TEAM_BASE *team,
                                      uint8_t &kind, int16_t &number)
{
    int32_t run = 0;
    while (run < history.get_count() && history.get(run).team == team)
        ++run;
    int32_t others = 0;
    bool won_before = false;
    if (run == 0) {
        while (others < history.get_count() && history.get(others).team != team)
            ++others;
        won_before = others < history.get_count();
    }
    kind = 1;
    number = 0;
    if (others > 4 && won_before) {
        kind = 3;
        number = history.get(others).year;
    } else if (run > 0) {
        kind = 2;
        number = static_cast<int16_t>(run + 1);
    }
}

int32_t media_story_grades::get_achievement_grade(int32_t g, int32_t d)
{
    if (d >= 8)
        g -= 4;
    else if (d >= 6)
        g -= 3;
    else if (d >= 4)
        g -= 2;
    else if (d >= 2)
        g -= 1;
    else if (d < -3)
        g += 2;
    else if (d < -1)
        g += 1;
    return std::min(g, 4);
}

void MEDIA_MANAGER::competition_won(TEAM *team, ACTUAL_COMP *competition)
{
    if (!team || !competition || !competition->is_active(true))
        return;
    PERSON *manager = team->get_manager();
    if (!manager)
        return;
    const int32_t route = grading_route(*competition);
    if (route == 0)
        return;

    // How the win stands in the competition's history; one that cannot be read is empty.
    ARRAY<COMP_WINNER, int16_t> history;
    if (!competition->get_winners_history(history))
        history.clear(false, true);
    uint8_t win_kind = 1;
    int16_t number = 0;
    media_story_grades::get_win_kind(history, team, win_kind, number);

    int32_t g = 0;
    if (route == 3) {
        // A league win is measured against the board's expectation of the season.
        const MANAGER_MANAGER *jobs = get_manager_manager();
        BOARD_EXPECTATION expectation;
        if (!jobs || !jobs->get_board_expectation(team->get_club(), expectation))
            return;
        g = expectation_grade(expectation.expectation_code);
        if (g == 0)
            return;
    } else {
        g = prediction_grade(*competition, team);
    }
    const int32_t grade = media_story_grades::get_achievement_grade(g, team_level(*team) - competition->get_level());
    if (grade < 1)
        return;

    COMP_WIN_NEWS item;
    item.setup(team, competition, manager, win_kind, static_cast<uint8_t>(g), static_cast<uint8_t>(grade),
               static_cast<uint8_t>(grade), number);
    if (NEWS *news = get_news())
        news->send_news_to_team(item, team);
}

void MEDIA_MANAGER::injury_suffered(PERSON *player, int32_t recurrence, int32_t injury_type_id,
                                    PLAYER_INJURY *injury)
{
    NEWS *news = get_news();
    ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
    auto *club = player ? dynamic_cast<CLUB *>(player->get_club()) : nullptr;
    if (!player || !injury || !news || !club)
        return;
    INJURY *type = injury->get_injury();
    seed_story_draws(story_draws::injury, static_cast<uint32_t>(player->get_unique_id()) * 2654435761u ^
                                              static_cast<uint32_t>(injury->days_out));
    const auto tell = [&](uint8_t concern) {
        MEDIA_INJURY_NEWS item;
        item.setup(player, club, type, 1, concern);
        news->send_news_to_club(item, club);
        item.own_club = 0;
        news->send_news_to_interested_humans(item, player, injury_importance);
        add_injury_memory(player);
    };

    // An injury that keeps coming back; a severe kind, or one that recurs often, is told
    // more readily.
    const INJURY_STATUS *status = actual ? actual->find_injury_status() : nullptr;
    if (status && status->recurring_injury == injury_type_id && recurrence >= 0 && status->recurring_level > 1) {
        const int32_t severity = type ? type->base_days : 0;
        int32_t n = severity <= 194 ? 200 - severity : 5;
        if (recurrence > 0)
            n /= recurrence;
        if (draw_story(story_draws::injury, n) < draw_story(story_draws::injury, status->recurring_level + 10))
            tell(3);
    }

    // A long lay-off late in a career, or a very long one for a young player.
    const int32_t y = player->get_age(nullptr);
    const int32_t d = injury->days_out;
    const int32_t p = actual ? actual->get_injury_proneness(true) : 0;
    const struct
    {
        int32_t age;
        int32_t margin;
        int32_t bar;
    } late_rules[] = {{37, 120, 70}, {34, 150, 90}, {32, 200, 140}};
    bool told = false;
    for (const auto &rule : late_rules) {
        if (y < rule.age)
            continue;
        if (d > p - y + rule.margin && draw_story(story_draws::injury, d) > rule.bar - y) {
            tell(2);
            told = true;
            break;
        }
    }
    if (!told && y <= 30 && d > 300 &&
        draw_story(story_draws::injury, (actual ? actual->get_natural_fitness() : 0) + 5) == 0)
        tell(1);

    // An injury list that has become a crisis at the club.
    auto *first = dynamic_cast<TEAM *>(club->get_first_team());
    if (!first || first->get_kind() != TEAM::first_team)
        return;
    auto &squad = first->get_players();
    const int32_t n = squad.get_count();
    int32_t injured = 0;
    for (int32_t i = 0; i < n; ++i) {
        const PLAYER *member = squad.get(i).get();
        if (member && member->is_injured())
            ++injured;
    }
    if (7 + draw_story(story_draws::injury, 4) < injured && draw_story(story_draws::injury, 50) == 0) {
        MEDIA_INJURY_CRISIS_NEWS item;
        item.setup(player, club, type, static_cast<int16_t>(injured), static_cast<int16_t>(n - injured));
        news->send_news_to_interested_humans(item, player, crisis_importance);
    }
}

bool MEDIA_MANAGER::write_finished_tournaments(DATA_STREAM &stream) const
{
    const int32_t count = finished_tournaments.get_count();
    if (!stream.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const _major_tournament_finished_structure *entry = finished_tournaments.get_element_address(i);
        const int32_t id = entry->competition ? entry->competition->get_unique_id() : -1;
        if (!stream.write_long(id) || !stream.write_char(static_cast<uint8_t>(entry->countdown)))
            return false;
    }
    return true;
}

bool MEDIA_MANAGER::read_finished_tournaments(DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    STEP_ARRAY<_major_tournament_finished_structure, int8_t, 4> read;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = -1;
        uint8_t countdown = 0;
        if (!stream.read_long(id) || !stream.read_char(countdown))
            return false;
        _major_tournament_finished_structure entry;
        entry.competition = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(id));
        entry.countdown = static_cast<int8_t>(countdown);
        if (entry.competition && entry.countdown > 0 && read.add(entry) < 0)
            return false;
    }
    finished_tournaments.clear(false, true);
    for (int32_t i = 0; i < read.get_count(); ++i)
        finished_tournaments.add(*read.get_element_address(i));
    return true;
}

bool MEDIA_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(media_file), FILE_TYPE(".dat"), FILE_STREAM::write_binary, media_file_version,
                   0)) {
        report_error(true, "MEDIA_MANAGER::save() - Could not save data to file.", 0);
        return false;
    }
    const bool written = write_finished_tournaments(file);
    if (!file.close() || !written) {
        report_error(true, "MEDIA_MANAGER::save() - Could not save data to file.", 0);
        return false;
    }
    return true;
}

bool MEDIA_MANAGER::load(const FOLDER &folder)
{
    finished_tournaments.clear(false, true);
    // A game saved before the file was written has none to open.
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(media_file), FILE_TYPE(".dat"), FILE_STREAM::read_binary, media_file_version,
                   0))
        return true;
    const bool read = read_finished_tournaments(file);
    file.close();
    if (!read) {
        report_error(true, "MEDIA_MANAGER::load() - Could not load data from file.", 0);
        return false;
    }
    return true;
}
