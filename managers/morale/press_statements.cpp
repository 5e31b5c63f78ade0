// Press statements on a player's form: a human manager's praise or criticism from the
// person screen, the computer clubs' own statements after their matches, and the fuller
// comment the media draw from a club, whose effect on the player is graded by how his
// form and his season compare with what his squad status asks of him.
#include "managers/morale/morale_manager.h"

#include "competitions/player_stats_info.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/relationship.h"
#include "managers/manager_jobs/manager_details.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_values.h"
#include "managers/morale/person_links.h"
#include "managers/morale/player_happiness_info.h"
#include "news/kinds/press_statement_news.h"
#include "news/news.h"

#include <algorithm>

namespace {

// Turns a judgement of a player's form into a press statement, by three routes: a manager's own
// praise or criticism, a computer club's statement, and a media comment. The first two send the
// kind of statement with the club's level and form. The media comment grades recent form and
// season into bands that select a COMMENT_ROW, then boosts or knocks the player, moves the
// supporters' confidence through the story methods and sends the code they or the row supply. All
// routes build the same news item, fill it with setup, pass it through prepare_item and send it
// last.
DATABASE_TABLE *person_table()
{
    DATABASE *database = get_database();
    return database ? database->get_table(table_ids::persons) : nullptr;
}

// Statement kinds.
constexpr int32_t praise = 1;
// Praise and criticism serve both as kinds and as separate bits: get_feedback_options returns 3
// for both together.
constexpr int32_t criticism = 2;
// The media facts a statement leaves on the player: the statement, and how he took it
// from his manager.
constexpr uint8_t statement_fact = 42;
// Talks answers link player and manager with the same kind and strength, using values 12 to 18.
// Statements use 1 to 6, so the value alone tells the two apart.
constexpr uint8_t manager_fact = 86;
constexpr int8_t manager_fact_strength = 10;
// Statements reach the humans with less than ordinary interest too.
constexpr uint8_t statement_importance = 5;
constexpr uint8_t answer_window = 2;
// Statistics of the player statistics records.
constexpr int32_t stat_goals = 2;
constexpr int32_t stat_conceded = 3;
constexpr int32_t stat_appearances = 29;
constexpr int32_t stat_average_rating = 31;
constexpr int32_t all_club_competitions = 6;
constexpr double default_rating = 6.5;
// The reason a player may raise when hard criticism stings him.
constexpr uint32_t stung_by_criticism = 0x00080000;

TEAM_BASE *league_team(CONTRACT *contract, TEAM_BASE *first_team)
{
    // A league contract names its own team, which may be absent; the null result then makes
    // get_feedback_options offer nothing.
    if (contract->get_kind() != contract_kinds::league)
        return first_team;
    return static_cast<LEAGUE_CONTRACT *>(contract)->get_allocated_team();
}

double read_stat(const PLAYER_STATS_INFO *stats, int32_t index)
{
    // Without a statistics record every figure reads 0. That gives 0 matches, which rules out
    // feedback and club statements and puts a media comment in the few games band.
    return stats ? stats->get_stat(index, all_club_competitions, default_rating) : 0.0;
}

MANAGER_DETAILS *job_record(const CLUB *club)
{
    MANAGER_MANAGER *jobs = get_manager_manager();
    return jobs && club ? jobs->get_details(club) : nullptr;
}

int32_t form_rating(const MANAGER_DETAILS *record)
{
    // Limits the rating to 0, 1 or 2, which lets callers narrow it to a byte and compare it with
    // exact values.
    return std::clamp(record->get_expected_performance(0, 0), 0, 2);
}

PERSON *head_person(const CLUB *club)
{
    return club ? club->get_chairman() : nullptr;
}

void prepare_item(MEDIA_NEWS_ITEM &item)
{
    // Each sender calls this after setup and before sending.
    item.mark_changed();
    item.set_status(NEWS_ITEM::no_response);
    item.set_response_window(answer_window);
    item.manager_concerned = 1;
}

// The interested humans, the shortlisting humans, the team's human and the humans
// interested in the team each get the statement once.
void send_statement(NEWS *news, MEDIA_NEWS_ITEM &item, PERSON *player, TEAM_BASE *team)
{
    news->send_news_to_person_and_team_humans(item, player, team, statement_importance, nullptr);
}

void record_statement_fact(PERSON *player, TEAM_BASE *team, int32_t kind)
{
    if (MEDIA_MANAGER *media = get_media_manager())
        media->add_person_relationship(player, team, statement_fact, static_cast<uint8_t>(kind), 0);
}

void record_manager_fact(PERSON *player, PERSON *manager, int32_t value)
{
    ACTUAL_PERSON *actual = PERSON::as_actual_person(player);
    if (!actual || !manager)
        return;
    add_person_link(actual, manager, manager_fact, manager_fact_strength, static_cast<uint8_t>(value));
}

// The board's expected position minus the present one; negative below expectation.
int32_t under_achievement(const CLUB *club)
{
    // Reads a stored figure and doesn't work it out again, so it is as fresh as its last update.
    // No club counts as exactly on expectation.
    return club ? club->expectation_standing : 0;
}

// 1 for the most important player of his club; 0 when he has no club.
bool is_leading_player(const ACTUAL_PLAYER *player)
{
    const int32_t rank = player->get_club_importance_rank();
    // The lower bound keeps a rank of 0, a player without a club, from counting as a leading one.
    return rank >= 1 && rank <= 3;
}

// One row of the media comment's tables: the boost (+) or knock (-) and its level, the
// story operation (0 none, 1 praise, 2 criticism) with its arguments, and a fixed code
// set first or only as a fallback, with the value the player's fact toward his manager
// takes.
struct COMMENT_ROW
{
    int32_t direction = 0;
    int32_t level = 0;
    int32_t story = 0;
    // 3 for a player in form, 1 for one out of form, 2 for middling form. The story methods test
    // it with variant and mode to recognise the situation.
    int32_t kind = 0;
    // Depends on the season band within the form band: out of form it is 0 for few games, 5 for a
    // good season, 4 for a middling one and 3 for a poor one.
    int32_t variant = 0;
    int32_t strength = 0;
    // 1 in rows made for a praising comment, 2 in rows made for a critical one.
    int32_t mode = 0;
    int32_t fixed_code = 0;
    // True makes the fixed code win over any code from the story method; false keeps it for when
    // that method returns 0.
    bool fixed_first = false;
    int32_t fact_value = 0;
};

COMMENT_ROW make_row(int32_t direction, int32_t level, int32_t story, int32_t kind, int32_t variant,
                     int32_t strength, int32_t mode)
{
    COMMENT_ROW row;
    row.direction = direction;
    row.level = level;
    row.story = story;
    row.kind = kind;
    row.variant = variant;
    row.strength = strength;
    row.mode = mode;
    return row;
}

COMMENT_ROW with_code(COMMENT_ROW row, int32_t code, bool first, int32_t value)
{
    row.fixed_code = code;
    row.fixed_first = first;
    row.fact_value = value;
    return row;
}

// Form band: 0 in form, 1 out of form, 2 middling. Season band: 0 few games, 1 good,
// 2 middling, 3 poor.
COMMENT_ROW praise_row(int32_t form, int32_t season, int32_t det)
{
    constexpr int32_t up = 1;
    constexpr int32_t down = -1;
    // Indexed by season band and read as level, variant and strength. Praise for a player in form
    // with a poor season gives a boost of level 3, variant 1, strength 3, with code 10 as the
    // fallback.
    static const int32_t in_form[4][5] = {{2, 0, 2, 1, 2}, {1, 3, 1, 1, 1}, {2, 2, 2, 1, 2}, {3, 1, 3, 1, 3}};
    if (form == 0) {
        const int32_t *r = in_form[season];
        COMMENT_ROW row = make_row(up, r[0], praise, 3, r[1], r[2], 1);
        return season == 3 ? with_code(row, 10, false, 6) : row;
    }
    // Praise for a player out of form backfires: he is knocked and the supporters are handled as
    // for criticism. With a good season that is level 3, variant 5 and strength 4.
    if (form == 1) {
        static const int32_t out[4][3] = {{1, 0, 3}, {3, 5, 4}, {2, 4, 3}, {2, 3, 3}};
        const int32_t *r = out[season];
        COMMENT_ROW row = make_row(down, r[0], criticism, 1, r[1], r[2], 1);
        return season == 1 ? with_code(row, 14, false, 5) : row;
    }
    // Middling form lets the season decide and determination grade the result. Few games or a
    // middling season have no story, so just the player is affected and nothing is published.
    switch (season) {
    case 0:
        return make_row(up, det < 10 ? 1 : 2, 0, 0, 0, 0, 0);
    case 1:
        return make_row(down, det < 10 ? 2 : 1, criticism, 2, 4, 1, 1);
    case 2:
        return det < 10 ? make_row(down, 1, 0, 0, 0, 0, 0) : make_row(up, 1, 0, 0, 0, 0, 0);
    default: {
        COMMENT_ROW row = make_row(up, det < 10 ? 2 : 3, praise, 2, 2, 1, 1);
        return det >= 10 ? with_code(row, 21, true, 6) : row;
    }
    }
}

COMMENT_ROW criticism_row(int32_t form, int32_t season, int32_t det, bool calm)
{
    constexpr int32_t up = 1;
    constexpr int32_t down = -1;
    if (form == 0) {
        // Level, variant, strength and fallback code, where 0 means no code. The last row, a poor
        // season, is the only one in these tables with a knock of level 4, the level at which
        // knock_player may add an unhappiness reason.
        static const int32_t in_form[4][4] = {{3, 0, 3, 11}, {2, 3, 2, 0}, {3, 2, 3, 13}, {4, 1, 4, 12}};
        const int32_t *r = in_form[season];
        COMMENT_ROW row = make_row(down, r[0], criticism, 3, r[1], r[2], 2);
        return r[3] != 0 ? with_code(row, r[3], false, 4) : row;
    }
    if (form == 1) {
        // The variant and strength of the praise story; the codes for a boost of 3 and 4.
        static const int32_t out[4][4] = {{0, 2, 16, 15}, {5, 3, 19, 18}, {4, 2, 20, 0}, {3, 2, 17, 0}};
        const int32_t *r = out[season];
        const bool strong = season <= 1;
        COMMENT_ROW row;
        // Criticism of a player out of form spurs him on unless he is calm, in which case it
        // knocks him at level 1. Otherwise few games or a good season, or determination of 15 or
        // more, each raise the boost by one level.
        if (calm)
            row = make_row(down, 1, praise, 1, r[0], r[1], 2);
        else if (det < 15)
            row = make_row(up, strong ? 3 : 2, praise, 1, r[0], r[1], 2);
        else
            row = make_row(up, strong ? 4 : 3, praise, 1, r[0], r[1], 2);
        // The code depends on the level reached. In a good season determination 12 gives level 3
        // and code 19, and 16 gives level 4 and code 18. In a middling season 12 stops at level 2,
        // which has no fixed code.
        if (row.direction == up && row.level == 3 && r[2] != 0)
            return with_code(row, r[2], true, 3);
        if (row.direction == up && row.level == 4 && r[3] != 0)
            return with_code(row, r[3], true, 3);
        return row;
    }
    switch (season) {
    case 0:
        return make_row(up, det < 10 ? 2 : 3, 0, 0, 0, 0, 0);
    case 1: {
        COMMENT_ROW row = make_row(up, det < 10 ? 2 : 3, praise, 2, 4, 2, 2);
        return det >= 10 ? with_code(row, 23, true, 3) : row;
    }
    case 2:
        return det < 10 ? make_row(down, 1, 0, 0, 0, 0, 0) : make_row(up, 1, 0, 0, 0, 0, 0);
    default: {
        COMMENT_ROW row = make_row(down, det < 10 ? 3 : 2, praise, 2, 2, 2, 2);
        return det < 10 ? with_code(row, 22, true, 4) : row;
    }
    }
}

// The four squad statuses' thresholds, the last one for every other status.
void comment_thresholds(int8_t status, double &good, double &poor)
{
    static const double by_status[][2] = {{7.4, 7.0}, {7.3, 6.9}, {7.2, 6.8}, {7.1, 6.7}, {7.1, 6.7}, {7.0, 6.6}};
    // Statuses start at 1, hence the index shift. Good and poor lie 0.4 apart in each case, and
    // ratings between them count as middling.
    if (status >= 1 && status <= 6) {
        good = by_status[status - 1][0];
        poor = by_status[status - 1][1];
    } else {
        good = 6.9;
        poor = 6.5;
    }
}

void statement_thresholds(int8_t status, double &good, double &poor)
{
    // There is no range check here: status must be 1 to 5, which make_club_statement ensures
    // before calling. The band between the limits is 0.8 wide, twice that of a media comment.
    static const double by_status[][2] = {{7.6, 6.8}, {7.5, 6.7}, {7.4, 6.6}, {7.3, 6.5}, {7.3, 6.5}};
    good = by_status[status - 1][0];
    poor = by_status[status - 1][1];
}

// The person a story about a new manager recalls: the club's last manager, none for an
// index outside the person table.
PERSON *referenced_person(const MANAGER_DETAILS *record)
{
    if (!record || record->previous_manager < 0)
        return nullptr;
    const DATABASE_TABLE *persons = person_table();
    if (!persons || record->previous_manager >= persons->get_count())
        return nullptr;
    DATABASE_RECORD *entry = persons->get_record(record->previous_manager);
    return entry ? entry->get_person_record() : nullptr;
}

} // namespace

// Codes for the club's standing, not a rising scale. 0 covers -2 to 2; 1, 2 and 3 are below
// expectation with 1 the worst; 4, 5 and 6 are above it with 6 the best. A standing of -5 gives 2
// and one of 5 gives 5. Each direction is tested from its extreme inwards, so the order of the
// tests matters.
int32_t MORALE_MANAGER::get_club_level(const CLUB *club)
{
    const int32_t u = under_achievement(club);
    if (u >= 7)
        return 6;
    if (u >= 5)
        return 5;
    if (u >= 3)
        return 4;
    if (u < -6)
        return 1;
    if (u < -4)
        return 2;
    if (u < -2)
        return 3;
    return 0;
}

int32_t MORALE_MANAGER::get_feedback_options(PERSON *person)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!player || !player->get_club_team())
        return 0;
    TEAM_BASE *first_team = player->get_contract_first_team();
    CONTRACT *contract = first_team ? player->get_contract_with(first_team) : nullptr;
    if (!contract || !league_team(contract, first_team))
        return 0;
    const double matches = read_stat(player->get_stats_info(), stat_appearances);
    // Both choices are offered or neither. He needs at least five matches and no current run of
    // missed ones.
    return matches > 4 && consecutive_misses(contract) == 0 ? 3 : 0;
}

// Compares with one kind exactly, so the combined value 3 from get_feedback_options gives "Not
// Found"; callers must pass a single choice.
const char *MORALE_MANAGER::get_feedback_text(uint8_t flags, bool question)
{
    if (question) {
        if (flags == praise)
            return "indicating that you are happy with this player's recent performances?";
        if (flags == criticism)
            return "indicating that you are not happy with this player's recent performances?";
        return "Not Found";
    }
    if (flags == praise)
        return "Praise recent performances";
    if (flags == criticism)
        return "Criticise recent performances";
    return "Not Found";
}

// Doesn't repeat the match conditions of get_feedback_options. It leaves facts on the player but,
// unlike a media comment, changes neither his form nor his happiness.
void MORALE_MANAGER::make_feedback_statement(PERSON *person, uint8_t flags)
{
    NEWS *news = get_news();
    if (!news || !get_manager_manager())
        return;
    const int32_t kind = flags == praise ? praise : flags == criticism ? criticism : 0;
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    TEAM_BASE *team = player ? player->get_club_team() : nullptr;
    if (kind == 0 || !team)
        return;
    CLUB *club = team->get_club();
    const MANAGER_DETAILS *record = job_record(club);
    // A null club gives a null record, so this test also protects the use of club below.
    if (!record)
        return;
    PERSON *manager = club->get_manager();
    MEDIA_RELEASE_PRESS_STATEMENT_NEWS item;
    item.setup(team, manager, head_person(club), player, static_cast<uint16_t>(kind),
               static_cast<uint8_t>(get_club_level(club)), static_cast<uint8_t>(form_rating(record)), nullptr);
    prepare_item(item);
    send_statement(news, item, player, team);
    record_statement_fact(player, team, kind);
    record_manager_fact(player, manager, kind);
}

void MORALE_MANAGER::make_club_statement(TEAM_BASE *team_base)
{
    auto *team = dynamic_cast<TEAM *>(team_base);
    if (!team || team->get_kind() != 0 || team->is_national() || team->is_human_managed(true) ||
        !has_team_season_started(team))
        return;
    NEWS *news = get_news();
    CLUB *club = team->get_club();
    PERSON *manager = club ? club->get_manager() : nullptr;
    const MANAGER_DETAILS *record = job_record(club);
    if (!news || !manager || !record)
        return;
    const int32_t level = get_club_level(club);
    const int32_t form = form_rating(record);
    // A club within two places of expectation, or with the middle form rating, says nothing, so
    // the squad isn't examined at all.
    if (level == 0 || form == 1)
        return;

    const auto *staff = dynamic_cast<const ACTUAL_NON_PLAYER *>(manager);
    const bool good_man_manager = staff && !manager->is_player() && staff->get_man_management() > 10;
    for (int32_t i = 0; i < team->get_players().get_count(); ++i) {
        ACTUAL_PLAYER *player = PERSON::as_actual_player(team->get_players().get(i).get());
        // He needs a reputation of at least 3250 and no more than 1750 below the team's: a team at
        // 6000 asks for 4250.
        if (!player || player->get_home_reputation() <= 3249 ||
            player->get_home_reputation() < team->get_reputation() - 1750)
            continue;
        CONTRACT *contract = player->get_contract_with(team);
        if (!contract)
            continue;
        PLAYER_HAPPINESS_INFO info;
        info.fill(player, nullptr);
        const PLAYER_STATS_INFO *stats = player->get_stats_info();
        const double matches = read_stat(stats, stat_appearances);
        // A keeper or defender whose side keeps the goals out is not blamed for its form.
        bool defended_well = false;
        // Guards the divisions by the number of matches.
        if (matches > 0) {
            defended_well = (player->get_goalkeeper_rating() > 14 && read_stat(stats, stat_conceded) / matches < 1.5) ||
                            (player->get_defender_rating() > 14 && read_stat(stats, stat_goals) / matches > 0.5);
        }
        const int8_t status = contract->get_squad_status();
        // Also keeps status within the table that statement_thresholds reads, so it has to come
        // before that call.
        if (matches <= 4 || consecutive_misses(contract) != 0 || status < 1 || status > 5)
            continue;

        double good = 0;
        double poor = 0;
        statement_thresholds(status, good, poor);
        // The board and the supporters are counted separately. If both are below 6500 and the
        // manager's pressure is 9 or less, the limit for status 1 rises from 6.8 to 7.2; a
        // professionalism of 15 then lowers it to 6.9.
        for (const int16_t confidence : {record->board.confidence, record->supporters.confidence}) {
            if (confidence < 6500)
                poor += pressure(manager) > 9 ? 0.1 : 0.2;
            else if (confidence > 8500)
                good -= good_man_manager ? 0.2 : 0.1;
        }
        poor -= 0.02 * professionalism(manager);

        // He is considered only if the draw from his leadership is strictly higher than the one
        // from 200; a tie passes him over. Both draws come before his rating is looked at.
        const int32_t speaks_up = draws().get_number(player->get_leadership());
        if (speaks_up <= draws().get_number(200))
            continue;
        // The recent rating is kept in single precision: so are the thresholds it meets.
        int32_t kind = 0;
        // Having defended well rules out criticism but not praise, which is still tested after it.
        if (info.average_rating <= static_cast<float>(poor) && !defended_well)
            kind = criticism;
        else if (info.average_rating >= static_cast<float>(good))
            kind = praise;
        if (kind == 0)
            continue;
        MEDIA_RELEASE_PRESS_STATEMENT_NEWS item;
        item.setup(team, manager, head_person(club), player, static_cast<uint16_t>(kind),
                   static_cast<uint8_t>(level), static_cast<uint8_t>(form), nullptr);
        prepare_item(item);
        send_statement(news, item, player, team);
        record_statement_fact(player, team, kind);
        // One statement at most per call, so players earlier in the squad list get the first
        // chance.
        return;
    }
}

void MORALE_MANAGER::make_media_comment(PERSON *person, TEAM_BASE *team, int32_t kind)
{
    NEWS *news = get_news();
    if (!news || !get_manager_manager())
        return;
    CLUB *club = team ? team->get_club() : nullptr;
    PERSON *manager = club ? club->get_manager() : nullptr;
    PERSON *head = head_person(club);
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    CONTRACT *contract = player && team ? player->get_contract_with(team) : nullptr;
    // A contract exists only if player and team do, so this test covers both for the rest of the
    // method. The club may still be null; the helpers below allow for that.
    if (!contract || (kind != praise && kind != criticism))
        return;
    PLAYER_HAPPINESS_INFO info;
    info.fill(player, nullptr);

    const float recent = info.average_rating;
    const PLAYER_STATS_INFO *stats = player->get_stats_info();
    const auto matches = static_cast<int32_t>(read_stat(stats, stat_appearances));
    const double season_rating = read_stat(stats, stat_average_rating);

    double good = 0;
    double poor = 0;
    comment_thresholds(contract->get_squad_status(), good, poor);
    // Character raises both limits equally. Professionalism 15 and determination 14 add 0.29, so
    // status 1 needs 7.69 to be in form and is out of form at 7.29 or less.
    const double character = 0.01 * (professionalism(player) + determination(player));
    good += character;
    poor += character;

    // The recent rating is kept in single precision: so are the thresholds it meets.
    const int32_t form = recent >= static_cast<float>(good) ? 0 : recent <= static_cast<float>(poor) ? 1 : 2;
    // With fewer than 8 matches the season stays in band 0 whatever its average. The band numbers
    // differ from those of form: here 1 is good and 3 is poor.
    int32_t season = 0;
    if (matches >= 8)
        season = season_rating >= good ? 1 : season_rating <= poor ? 3 : 2;
    const int32_t det = determination(player);
    const COMMENT_ROW row =
        kind == praise ? praise_row(form, season, det) : criticism_row(form, season, det, info.calm != 0);

    // The kind is passed on because it controls happiness: a boost raises it only for praise and a
    // knock lowers it only for criticism. Praise that backfires thus costs form and ability but
    // not happiness.
    if (row.direction > 0)
        boost_player(player, team, contract, row.level, kind);
    else
        knock_player(player, team, contract, row.level, kind);

    int32_t code = row.fixed_first ? row.fixed_code : 0;
    int32_t story = 0;
    // Called even when the fixed code comes first, because these methods also move the supporters'
    // confidence.
    if (row.story == praise)
        story = get_praise_story(player, team, contract, row.kind, row.variant, row.strength, row.mode);
    else if (row.story == criticism)
        story = get_criticism_story(player, team, contract, row.kind, row.variant, row.strength, row.mode);
    if (code == 0 && story == 0 && row.fixed_code != 0 && !row.fixed_first)
        code = row.fixed_code;
    // At this point code can only be the row's fixed code. The test must stay ahead of the next
    // assignment, or a story's code would record the row's value too.
    if (code != 0)
        record_manager_fact(player, manager, row.fact_value);
    if (code == 0)
        code = story;
    if (code == 0 || row.story == 0)
        return;

    const MANAGER_DETAILS *record = job_record(club);
    PERSON *referenced = nullptr;
    if (record) {
        const int32_t tenure = record->get_tenure_class();
        if (tenure == 1 || tenure == 2)
            referenced = referenced_person(record);
    }
    MEDIA_RELEASE_PRESS_STATEMENT_NEWS item;
    item.setup(team, manager, head, player, static_cast<uint16_t>(code), 0, 0, referenced);
    prepare_item(item);
    send_statement(news, item, player, team);
}

void MORALE_MANAGER::boost_player(ACTUAL_PLAYER *player, TEAM_BASE *team, CONTRACT *contract, int32_t level,
                                  int32_t apply)
{
    static const int32_t happiness_steps[] = {5, 10, 20, 30};
    static const double ability_shares[] = {0.05, 0.1, 0.2, 0.3};
    if (!player || !team || !contract || level < 1 || level > 4)
        return;
    if (apply == 1)
        step_happiness(contract, happiness_steps[level - 1]);
    // Level 1 leaves form as it is and level 4 adds 3, capped at 20: a form of 19 ends at 20. The
    // ability share is cut to a whole number, so 10 percent of 115 is 11.
    player->set_form(static_cast<uint8_t>(std::clamp(player->get_form() + level - 1, 0, 20)));
    player->adjust_ability_modifier(static_cast<int32_t>(player->get_current_ability() * ability_shares[level - 1]));
}

void MORALE_MANAGER::knock_player(ACTUAL_PLAYER *player, TEAM_BASE *team, CONTRACT *contract, int32_t level,
                                  int32_t apply)
{
    static const int32_t happiness_steps[] = {5, 10, 20, 30};
    static const double ability_shares[] = {0.05, 0.1, 0.2, 0.3};
    if (!player || !team || !contract || level < 1 || level > 4)
        return;
    if (apply == 2)
        step_happiness(contract, -happiness_steps[level - 1]);
    player->set_form(static_cast<uint8_t>(std::clamp(player->get_form() - (level - 1), 0, 20)));
    // Mirrors boost_player, with the share cut to a whole number before its sign is turned.
    player->adjust_ability_modifier(-static_cast<int32_t>(player->get_current_ability() * ability_shares[level - 1]));
    if (level == 4) {
        // Uses its own generator instead of draws(). A draw of 4 adds the reason for a temperament
        // of 3 or less.
        RANDOM fresh;
        if (fresh.get_number(6) > temperament(player))
            contract->add_unhappiness_reasons(stung_by_criticism, 0);
    }
}

int32_t MORALE_MANAGER::get_praise_story(ACTUAL_PLAYER *player, TEAM_BASE *team, CONTRACT *contract, int32_t kind,
                                         int32_t variant, int32_t strength, int32_t mode)
{
    CLUB *club = team ? team->get_club() : nullptr;
    if (!player || !contract || !club || kind == 0 || strength == 0)
        return 0;
    MANAGER_DETAILS *record = job_record(club);
    if (!record)
        return 0;
    const int32_t level = get_club_level(club);
    // Indexed by the codes of get_club_level, so it has to follow their order: level 1, the worst,
    // takes 3 off and level 6 adds 3.
    static const int32_t by_level[] = {0, -3, -2, -1, 1, 2, 3};
    int32_t s = strength + by_level[level];
    const bool leading = is_leading_player(player);
    if (leading)
        s += 2;
    // Happens before a story is looked for, so confidence moves even when 0 is returned. Strength
    // 1 at level 1 for a player who isn't leading gives -2, and the praise then costs 50.
    record->supporters.adjust(static_cast<int16_t>(25 * s), 3);
    const int32_t f = form_rating(record);
    if (s <= 2)
        return 0;
    // Criticism of a player out of form in a good season.
    if (kind == 1 && variant == 5 && mode == 2)
        return f != 0 || level < 4 ? 25 : 24;
    // Praise for a player in form in a poor season. Other situations return 0, leaving the caller
    // with the row's fixed code, if it has one.
    if (kind == 3 && variant == 1 && mode == 1) {
        const bool flattering = f == 2 && level < 4;
        if (leading)
            return flattering ? 26 : 27;
        return flattering ? 28 : 29;
    }
    return 0;
}

int32_t MORALE_MANAGER::get_criticism_story(ACTUAL_PLAYER *player, TEAM_BASE *team, CONTRACT *contract,
                                            int32_t kind, int32_t variant, int32_t strength, int32_t mode)
{
    CLUB *club = team ? team->get_club() : nullptr;
    if (!player || !contract || !club || kind == 0 || strength == 0)
        return 0;
    MANAGER_DETAILS *record = job_record(club);
    if (!record)
        return 0;
    const int32_t level = get_club_level(club);
    const int32_t u = under_achievement(club);
    int32_t s = strength;
    // A club above expectation softens the criticism by 1 to 3; one below it sharpens it by the
    // same steps, with the limits of get_club_level. Strength 4 at a standing of -5 becomes 6, or
    // 8 for a leading player.
    if (level >= 4)
        s -= level - 3;
    else if (u < -6)
        s += 3;
    else if (u < -4)
        s += 2;
    else if (u < -2)
        s += 1;
    const bool leading = is_leading_player(player);
    if (leading)
        s += 2;
    // A strength softened below 0 turns the sign, so confidence rises: strength 1 at level 6 gives
    // -2 and adds 50. As with praise, this comes before the story is chosen.
    record->supporters.adjust(static_cast<int16_t>(-25 * s), 3);
    form_rating(record);
    if (s <= 2)
        return 0;

    // The first base of each column; the second is two higher.
    static const int32_t bases[4][4] = {{30, 34, 38, 42}, {46, 50, 54, 58}, {62, 66, 70, 74}, {78, 82, 86, 90}};
    // Rows 0 and 1 are criticism of a player in form, rows 2 and 3 praise for one out of form.
    // Middling form, and criticism in form during a good season, match none and give 0.
    int32_t row = -1;
    if (kind == 3 && variant == 0 && mode == 2)
        row = 0;
    else if (kind == 3 && (variant == 1 || variant == 2) && mode == 2)
        row = 1;
    else if (kind == 1 && (variant == 0 || variant == 3) && mode == 1)
        row = 2;
    else if (kind == 1 && (variant == 4 || variant == 5) && mode == 1)
        row = 3;
    if (row < 0)
        return 0;
    const int32_t tenure = record->get_tenure_class();
    const bool new_manager = tenure == 1 || tenure == 2;
    const int32_t manner = record->previous_departure;
    // A manager who isn't new uses the last column; for a new one the way his predecessor left
    // chooses among the first three.
    const int32_t column = !new_manager ? 3 : manner == 1 ? 0 : manner == 2 ? 1 : 2;
    const int32_t h = level >= 4 ? 1 : 0;
    // For example, criticism in form after few games, with a new manager, departure 1, level 5 and
    // a player who isn't leading, gives 30 + 1 + 2 = 33.
    return h + bases[row][column] + (leading ? 0 : 2);
}
