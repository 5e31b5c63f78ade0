// The records a played match moves: each side's tallies, crowd and result records, runs
// and player records, and the news of an all-time record broken by enough.
#include "managers/team_container_record_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/fixture.h"
#include "competitions/player_stats.h"
#include "competitions/player_stats_info.h"
#include "competitions/rule_group.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person.h"
#include "managers/tcr_record_state.h"
#include "managers/tcr_records.h"
#include "match/match_stats.h"

namespace {

namespace ids = player_stat_ids;

// What every statistic is asked with.
constexpr double default_rating = 6.5;

// Byte records hold 255 for none and compare as signed bytes; a candidate that reads as
// the none marker is no candidate, so a wrapped figure never takes a record.
constexpr uint8_t no_byte = 255;
// The 16-bit counterpart of no_byte, held by the league appearance and league goal records, which
// run too high for a byte.
constexpr int16_t no_word = -1;

// A tie does not beat, so the earlier holder keeps his record. The signed reading sets the working
// range at 0 to 127: a candidate of 130 reads as -126 and loses to a record of 5, though it would
// still fill an empty record.
bool byte_beats(uint8_t candidate, uint8_t record)
{
    // Tested before the record is looked at, since a 255 stored as a record would read as an empty
    // one.
    if (candidate == no_byte)
        return false;
    return record == no_byte || static_cast<int8_t>(candidate) > static_cast<int8_t>(record);
}

// Works as byte_beats does, with ties left to the holder: 41 beats 40, while a second 40 does not.
// An empty record falls to any candidate but -1.
bool word_beats(int16_t candidate, int16_t record)
{
    if (candidate == no_word)
        return false;
    return record == no_word || candidate > record;
}

// A statistic as the records keep it: the whole part, cut to a byte.
uint8_t stat_byte(const PLAYER_STATS_INFO &info, int32_t statistic, int32_t category)
{
    // The cast goes through int32_t first, because turning a double outside a byte's range
    // straight into uint8_t is undefined. Going this way 12.9 becomes 12, 260 wraps to 4 and 255
    // becomes the none marker.
    return static_cast<uint8_t>(static_cast<int32_t>(info.get_stat(statistic, category, default_rating)));
}

} // namespace

// One side of a match as its records see it.
struct TCR_MATCH_SIDE
{
    TEAM_BASE *team = nullptr;
    // The records and the state below belong to this owner, so teams that share an owner also
    // share one set of records. The three pointers are borrowed and are not freed here.
    TEAM_CONTAINER *owner = nullptr;
    TCR_RECORDS *season = nullptr;
    TCR_RECORDS *all_time = nullptr;
    TCR_RECORD_STATE *state = nullptr;
    // The match as this team saw it. The goals for and against come from here, and a copy of it is
    // what the result, match goals and age records store.
    SHORT_FIXTURE fixture;
    bool league = false;
    // Holds back record news, though the records themselves are still updated.
    bool early = false;
    // Written into the all-time records as the year they were set. The season's records take 0 in
    // its place.
    uint16_t season_year = 0;
    QV_SHORT_DATE today;
};

namespace {

// The record pair of a kind: the season's record first, and only a candidate that took it
// is held against the all-time record; news is weighed against the all-time record as it
// stood before.
template <class BEATS, class STORE, class NEWS>
void apply_pair(TEAM_CONTAINER_RECORD_MANAGER &manager, const TCR_MATCH_SIDE &side, uint8_t kind, BEATS beats,
                STORE store, NEWS news_condition,
                void (TEAM_CONTAINER_RECORD_MANAGER::*queue)(const TEAM_BASE *, uint8_t))
{
    // The kind is checked before the comparison, so a kind that is not kept for this owner leaves
    // both sets untouched. The order of the two sets matters too: with a season record of 10 and
    // an all-time record of 12, an 11 changes the season's and stops, and a 13 after it changes
    // both.
    if (!TEAM_CONTAINER_RECORD_MANAGER::is_record_kind_kept(kind, side.owner, 1) || !beats(*side.season))
        return;
    // The flag tells the store which set it is writing: false for the season's, true for the
    // all-time one. The stores that keep a year use it to choose between 0 and the real year.
    store(*side.season, false);
    if (!beats(*side.all_time))
        return;
    // The assists record is announced in the early game too.
    if ((!side.early || kind == 19) && news_condition(*side.all_time))
        (manager.*queue)(side.team, kind);
    // This must stay behind the news test. Several news conditions ask whether the old holder is
    // someone else, and storing first would make the old and new holder the same player and
    // silence them.
    store(*side.all_time, true);
}

} // namespace

// Returns false when the match does not count for records at all, and true once both sides have
// been gone through, even if neither broke a record or had an owner.
bool TEAM_CONTAINER_RECORD_MANAGER::process_match(const MATCH_STATS &stats)
{
    const RESULT &result = stats.result;
    ACTUAL_COMP *comp = result.competition;
    const DATABASE *database = get_database();
    // The type code is read through the competition pointer below, so a result without a
    // competition has to leave here.
    if (!comp || !database)
        return false;
    const uint8_t type = comp->get_type_code();
    // The seven excluded competitions by their ids alone: a cancelled friendly's own
    // answer plays no part here.
    if (comp->COMP::is_non_competitive() || type == comp_types::reserve_league ||
        type == comp_types::under_21_and_friendly || type == comp_types::friendly_tournament)
        return false;
    const bool early = is_early_game();
    const bool league = result.is_domestic_league();
    const RULE_GROUP *group = comp->get_rule_group();
    // The rule group's season year is preferred, and the competition's own year serves when it has
    // no rule group.
    const uint16_t season_year = group ? group->get_season_year() : comp->get_season_year();
    // The index picks the team and its player sheet together: 0 is the home side with sides[0], 1
    // the away side with sides[1]. Changing one order without the other would credit players to
    // the wrong club.
    for (int32_t s = 0; s < 2; ++s) {
        TEAM_BASE *team = s == 0 ? result.home_team : result.away_team;
        TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
        // A side without an owner has nowhere to keep records. It is passed over and the other
        // side is still processed.
        if (!owner)
            continue;
        // Has to run before the owner's three pointers are copied into the side, since they are
        // dereferenced further on with no null test.
        ensure_records(*owner);
        TCR_MATCH_SIDE side;
        side.team = team;
        side.owner = owner;
        side.season = owner->season_records;
        side.all_time = owner->all_time_records;
        side.state = owner->record_state;
        side.league = league;
        side.early = early;
        side.season_year = season_year;
        side.today = database->get_current_date();
        result.get_short_fixture(team, side.fixture);
        // Crowds, results and runs are kept for the first team alone. Player records are worked
        // out for each side that has an owner, whatever its kind, so a match of another of the
        // owner's teams can still move them.
        if (team->get_kind() == TEAM_BASE::first_team)
            process_team_records(side, stats.attendance, stats.gate_receipts);
        process_player_records(side, stats.sides[s], stats.man_of_the_match);
    }
    return true;
}

// Expects a side whose season, all_time and state pointers are set. The crowd and result records
// go through apply_pair, while the runs go through grow_run, which has its own news rule.
void TEAM_CONTAINER_RECORD_MANAGER::process_team_records(const TCR_MATCH_SIDE &side, int32_t attendance,
                                                         int32_t gate_receipts)
{
    TCR_RECORD_STATE &state = *side.state;
    // Counted before any record is tried. The season's end uses this figure to set how many
    // appearances a player needs for the average rating and the fans' player, then puts it back to
    // 0.
    ++state.matches_counted;
    const SHORT_FIXTURE &fixture = side.fixture;
    const int32_t goals_for = fixture.goals_for;
    const int32_t goals_against = fixture.goals_against;
    const bool home = fixture.venue_code == 1;
    const auto queue = &TEAM_CONTAINER_RECORD_MANAGER::queue_record_news_once;
    if (home) {
        ++state.home_games;
        // Unlike home_games, this one is not reset when the season changes, so it measures how
        // much crowd history lies behind a record.
        ++state.home_games_total;
        // The sum is made in 64 bits so that the addition itself cannot overflow a signed 32-bit
        // value; the cast then brings it back to the field's width.
        state.attendance_total =
            static_cast<int32_t>(static_cast<int64_t>(state.attendance_total) + attendance);
        // The game count is a byte: past 255 home games it wraps, and the total stands as
        // the average rather than dividing by nothing.
        side.season->average_attendance =
            state.home_games ? state.attendance_total / state.home_games : state.attendance_total;
        // The average is refreshed at each home game in the season's set alone: crowds of 20,000,
        // 25,000 and 30,000 give 75,000 / 3 = 25,000. The all-time average is compared in
        // process_season_change, which also gives it a real year.
        side.season->average_attendance_year = 0;
    }
    // The current game is already in the total, so the fiftieth home game is the first that can
    // make crowd news. Before that, the crowd records move silently.
    const auto crowd_news = [&state](const TCR_RECORDS &) { return state.home_games_total >= 50; };
    if (home && attendance > 0) {
        apply_pair(
            *this, side, 3,
            [&](const TCR_RECORDS &r) {
                return r.highest_attendance == -1 || attendance > r.highest_attendance;
            },
            [&](TCR_RECORDS &r, bool) {
                r.highest_attendance = attendance;
                r.highest_attendance_fixture = fixture;
            },
            crowd_news, queue);
    }
    if (home && gate_receipts > 0) {
        apply_pair(
            *this, side, 4,
            [&](const TCR_RECORDS &r) {
                return r.highest_gate_receipts == -1 || gate_receipts > r.highest_gate_receipts;
            },
            [&](TCR_RECORDS &r, bool) {
                r.highest_gate_receipts = gate_receipts;
                r.highest_gate_receipts_fixture = fixture;
            },
            crowd_news, queue);
    }
    // The test for a positive crowd matters most here, because a crowd of 0 would take the lowest
    // record and no later crowd could beat it.
    if (home && attendance > 0) {
        apply_pair(
            *this, side, 5,
            [&](const TCR_RECORDS &r) {
                // The none test cannot be dropped: no crowd is below -1, so an empty record would
                // never be filled. The first home crowd of a season therefore takes both the
                // highest and the lowest season record.
                return r.lowest_attendance == -1 || attendance < r.lowest_attendance;
            },
            [&](TCR_RECORDS &r, bool) {
                r.lowest_attendance = attendance;
                r.lowest_attendance_fixture = fixture;
            },
            crowd_news, queue);
    }

    // The result records, each a fixture of the side's view of the match.
    const auto fixture_pair = [&](uint8_t kind, SHORT_FIXTURE TCR_RECORDS::*field, auto beats,
                                  auto news_condition) {
        // A result record is empty when its fixture has no competition, the state
        // initialise_records leaves by setting the competition to null. The field is passed as a
        // pointer to member so that one call can address the same record in the season's and the
        // all-time set.
        apply_pair(
            *this, side, kind,
            [&](const TCR_RECORDS &r) { return (r.*field).get_comp_index() == -1 || beats(r.*field); },
            [&](TCR_RECORDS &r, bool) { r.*field = fixture; }, news_condition, queue);
    };
    const int32_t total = goals_for + goals_against;
    const auto bigger_win = [&](const SHORT_FIXTURE &record) { return fixture.is_bigger_win_than(&record); };
    const auto bigger_defeat = [&](const SHORT_FIXTURE &record) {
        return fixture.is_heavier_defeat_than(&record);
    };
    const auto more_goals = [&](const SHORT_FIXTURE &record) { return fixture.has_more_goals_than(&record); };
    const int32_t team_index = side.team->get_index();
    if (goals_for > goals_against) {
        // Has to come before the league win, whose news looks for this kind. A 7-1 has a margin of
        // 6 and is enough for news, while a 6-1 can take the record without any.
        fixture_pair(7, &TCR_RECORDS::biggest_win, bigger_win,
                     [&](const TCR_RECORDS &) { return goals_for - goals_against >= 6; });
        if (side.league)
            fixture_pair(8, &TCR_RECORDS::biggest_league_win, bigger_win, [&](const TCR_RECORDS &) {
                // A league win that has also made news as the biggest win is not announced a
                // second time. The league record itself is stored either way.
                return goals_for - goals_against >= 6 && !has_record_news(team_index, 7);
            });
    }
    if (goals_for < goals_against)
        fixture_pair(9, &TCR_RECORDS::biggest_defeat, bigger_defeat,
                     [&](const TCR_RECORDS &) { return goals_against - goals_for >= 6; });
    // Without this a goalless draw would fill an empty record as the highest scoring game. A 5-3
    // has 8 goals, the fewest that make news.
    if (total > 0) {
        fixture_pair(10, &TCR_RECORDS::highest_scoring_game, more_goals,
                     [&](const TCR_RECORDS &) { return total >= 8; });
        if (side.league)
            fixture_pair(11, &TCR_RECORDS::highest_scoring_league_game, more_goals,
                         [&](const TCR_RECORDS &) { return total >= 8 && !has_record_news(team_index, 10); });
    }

    // The runs: a win or a defeat first, then the unbeaten and winless steps.
    if (goals_for > goals_against) {
        // A win ends the losing and winless runs here, and its unbeaten run grows further down,
        // where wins and draws are handled together.
        grow_run(side, state.won_run, 12, &TCR_RECORDS::most_won_in_row, 6);
        state.lost_run.count = 0;
        state.winless_run.count = 0;
    } else if (goals_for < goals_against) {
        grow_run(side, state.lost_run, 13, &TCR_RECORDS::most_lost_in_row, 6);
        state.won_run.count = 0;
        state.unbeaten_run.count = 0;
    }
    // A draw enters both this block and the next. After two wins and a draw the won run goes 1, 2,
    // 0, the unbeaten run 1, 2, 3 and the winless run 0, 0, 1.
    if (goals_for >= goals_against) {
        grow_run(side, state.unbeaten_run, 14, &TCR_RECORDS::most_unbeaten, 12);
        state.lost_run.count = 0;
    }
    if (goals_for <= goals_against) {
        grow_run(side, state.winless_run, 15, &TCR_RECORDS::most_winless, 12);
        state.won_run.count = 0;
    }
}

// Adds today's match to a run and then offers it to the season's record and, if it took that, to
// the all-time one. The run passed in is the live one kept in the record state, while the records
// receive copies.
void TEAM_CONTAINER_RECORD_MANAGER::grow_run(const TCR_MATCH_SIDE &side, RUN_RECORD &run, uint8_t kind,
                                             RUN_RECORD TCR_RECORDS::*field, int32_t news_length)
{
    // Whoever ends a run sets just its count to 0, so the start date of the old run stays until a
    // new one begins here.
    if (run.count <= 0) {
        run.count = 0;
        run.start_date = side.today;
    }
    // The run is counted before asking whether the kind is kept, so its length stays right even
    // for owners that hold no record of it.
    ++run.count;
    run.end_date = side.today;
    if (!is_record_kind_kept(kind, side.owner, 1))
        return;
    RUN_RECORD &season = side.season->*field;
    // A run must pass the record, not equal it: against a record of 5, the fifth game changes
    // nothing and the sixth takes it.
    if (season.count != -1 && run.count <= season.count)
        return;
    season = run;
    RUN_RECORD &all_time = side.all_time->*field;
    if (all_time.count != -1 && run.count <= all_time.count)
        return;
    // A run is announced once, when it first takes the record, not at every game that
    // lengthens it.
    if (run.count >= news_length && run.start_date.get_value() != all_time.start_date.get_value() &&
        !side.early)
        queue_record_news_once(side.team, kind);
    // Copied after the news test because it overwrites the start date that the test compares. With
    // an all-time record of 7, a run reaching 8 is announced and stored; at 9 the start dates
    // match, so the record grows in silence.
    all_time = run;
}

// Goes through the players of one side and holds each one's figures against the owner's records.
// Tallies are read from the player's own statistics, while the match entry decides which records
// are worth trying and supplies the goals scored in this match.
void TEAM_CONTAINER_RECORD_MANAGER::process_player_records(const TCR_MATCH_SIDE &side,
                                                           const MATCH_TEAM_STATS &players,
                                                           int32_t man_of_the_match)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    if (!persons)
        return;
    const bool national = side.team->is_national();
    const int32_t category = national ? stat_categories::international : stat_categories::overall;
    // Most player news waits until three seasons have been settled, since nearly anyone can take a
    // record in a new set. Caps and goals in one match do not wait.
    const int16_t seasons = side.state->seasons_counted;
    const auto queue = &TEAM_CONTAINER_RECORD_MANAGER::queue_record_news_once;
    const int32_t team_index = side.team->get_index();
    for (int32_t i = 0; i < MATCH_TEAM_STATS::player_count; ++i) {
        const MATCH_PLAYER_STATS &entry = players.players[i];
        if (!entry.took_part(i) || entry.person < 0)
            continue;
        // The cast gives null for a missing record or one of another type, and such entries are
        // dropped along with virtual persons.
        PERSON *person = dynamic_cast<PERSON *>(persons->get_record(entry.person));
        ACTUAL_PLAYER *player = person && !person->is_virtual() ? PERSON::as_actual_player(person) : nullptr;
        if (!player)
            continue;
        const int32_t index = person->get_index();

        // The most capped player: a nation's all-time record alone.
        const int32_t kind = side.team->get_kind();
        if (national && kind != 1 && kind != 10) {
            // Caps are a running total on the person, so there is no season record to pass first
            // and apply_pair is not used. This also stands ahead of the statistics test, so a
            // player without statistics can still become the most capped.
            const int16_t caps = person->get_international_caps();
            TCR_RECORDS &all_time = *side.all_time;
            if (all_time.most_caps == -1 || all_time.most_caps < caps) {
                // The holder adding to his own caps is no news. The test needs the old holder, so
                // it comes before the two stores.
                if (all_time.most_capped_player != index && !side.early)
                    queue_record_news_once(side.team, 27);
                all_time.most_caps = caps;
                all_time.most_capped_player = index;
            }
        }

        const PLAYER_STATS_INFO *info = player->get_stats_info();
        // This also passes over the youngest and oldest records at the end of the loop for a
        // player without statistics in the category.
        if (!info || !info->get_category_stats(category))
            continue;
        const bool scored = entry.goals > 0;
        const uint16_t year = side.season_year;
        // The records that keep a player and a year: the season's holds year 0.
        const auto other_holder_or_year = [&](int32_t holder, int16_t held_year) {
            // The same player improving his record within one year is silent, but beating it in a
            // later year is news again. If he set 20 in 2012, his 21 that year goes unannounced
            // and a 22 in 2014 does not. The cast matches the width in which the year is stored.
            return holder != index || held_year != static_cast<int16_t>(year);
        };
        const auto year_of = [&](bool all_time) {
            return all_time ? static_cast<int16_t>(year) : int16_t(0);
        };
        // The goal tallies are tried only when he scored in this match.
        if (scored) {
            const uint8_t goals = stat_byte(*info, ids::goals, category);
            apply_pair(
                *this, side, 16,
                [&](const TCR_RECORDS &r) { return byte_beats(goals, r.top_goalscorer_goals); },
                [&](TCR_RECORDS &r, bool all_time) {
                    r.top_goalscorer_goals = goals;
                    r.top_goalscorer = index;
                    r.top_goalscorer_year = year_of(all_time);
                },
                [&](const TCR_RECORDS &r) {
                    return seasons >= 3 && goals >= 4 &&
                           other_holder_or_year(r.top_goalscorer, r.top_goalscorer_year);
                },
                queue);
            if (side.league) {
                // Read from the league category, apart from the overall or international tally
                // above. Its news is dropped when the top goalscorer record has already made some,
                // so that pair must come first.
                const uint8_t league_goals = stat_byte(*info, ids::goals, stat_categories::league);
                apply_pair(
                    *this, side, 17,
                    [&](const TCR_RECORDS &r) {
                        return byte_beats(league_goals, r.top_league_goalscorer_goals);
                    },
                    [&](TCR_RECORDS &r, bool all_time) {
                        r.top_league_goalscorer_goals = league_goals;
                        r.top_league_goalscorer = index;
                        r.top_league_goalscorer_year = year_of(all_time);
                    },
                    [&](const TCR_RECORDS &r) {
                        return seasons >= 3 &&
                               other_holder_or_year(r.top_league_goalscorer, r.top_league_goalscorer_year) &&
                               !has_record_news(team_index, 16);
                    },
                    queue);
            }
            // This is the match entry's own count, not a tally from the statistics. Its news asks
            // for four goals and nothing else: no settled seasons, and no change of holder.
            const uint8_t match_goals = entry.goals;
            apply_pair(
                *this, side, 18,
                [&](const TCR_RECORDS &r) { return byte_beats(match_goals, r.most_goals_in_match); },
                [&](TCR_RECORDS &r, bool) {
                    r.most_goals_in_match = match_goals;
                    r.most_goals_in_match_player = index;
                    r.most_goals_in_match_fixture = side.fixture;
                },
                [&](const TCR_RECORDS &) { return match_goals >= 4; }, queue);
        }
        if (entry.assists > 0) {
            const uint8_t assists = stat_byte(*info, ids::assists, category);
            // Kind 19 is the one apply_pair lets through in the early game, but the three settled
            // seasons are still required.
            apply_pair(
                *this, side, 19, [&](const TCR_RECORDS &r) { return byte_beats(assists, r.most_assists); },
                [&](TCR_RECORDS &r, bool all_time) {
                    r.most_assists = assists;
                    r.most_assists_player = index;
                    r.most_assists_year = year_of(all_time);
                },
                [&](const TCR_RECORDS &r) {
                    return seasons >= 3 && other_holder_or_year(r.most_assists_player, r.most_assists_year);
                },
                queue);
        }
        // The award tally is looked up only for the player who won it in this match.
        if (man_of_the_match == entry.person) {
            const uint8_t awards = stat_byte(*info, ids::man_of_match, category);
            apply_pair(
                *this, side, 21,
                [&](const TCR_RECORDS &r) { return byte_beats(awards, r.most_man_of_match); },
                [&](TCR_RECORDS &r, bool all_time) {
                    r.most_man_of_match = awards;
                    r.most_man_of_match_player = index;
                    r.most_man_of_match_year = year_of(all_time);
                },
                [&](const TCR_RECORDS &r) {
                    return seasons >= 3 &&
                           other_holder_or_year(r.most_man_of_match_player, r.most_man_of_match_year);
                },
                queue);
        }
        if (entry.yellow_cards > 0 || entry.red_cards > 0) {
            const uint8_t yellow = stat_byte(*info, ids::yellow_cards, category);
            const uint8_t red = stat_byte(*info, ids::red_cards, category);
            // A sending-off weighs three bookings.
            const auto weight = [](uint8_t bookings, uint8_t dismissals) {
                // Five bookings and one sending-off weigh 5 + 3 = 8, the same as two of each, and
                // a tie leaves the holder in place. Both counts are read as signed bytes, like the
                // other byte records.
                return static_cast<int8_t>(bookings) + 3 * static_cast<int8_t>(dismissals);
            };
            apply_pair(
                *this, side, 22,
                [&](const TCR_RECORDS &r) {
                    // The yellow count alone carries the none marker for this record;
                    // initialise_records leaves the red count as it was, so red may be read only
                    // once yellow is known to hold a value.
                    if (yellow == no_byte)
                        return false;
                    return r.worst_discipline_yellow == no_byte ||
                           weight(yellow, red) > weight(r.worst_discipline_yellow, r.worst_discipline_red);
                },
                [&](TCR_RECORDS &r, bool all_time) {
                    r.worst_discipline_yellow = yellow;
                    r.worst_discipline_red = red;
                    r.worst_discipline_player = index;
                    r.worst_discipline_year = year_of(all_time);
                },
                [&](const TCR_RECORDS &r) {
                    return seasons >= 3 && yellow >= 2 && red >= 2 &&
                           other_holder_or_year(r.worst_discipline_player, r.worst_discipline_year);
                },
                queue);
        }
        if (side.league) {
            // A longer-running club figure kept in 16 bits. No year goes with it, so its news
            // depends on the holder changing and not on the season.
            const auto apps = static_cast<int16_t>(info->get_club_league_appearances());
            apply_pair(
                *this, side, 23, [&](const TCR_RECORDS &r) { return word_beats(apps, r.most_league_apps); },
                [&](TCR_RECORDS &r, bool) {
                    r.most_league_apps = apps;
                    r.most_league_apps_player = index;
                },
                [&](const TCR_RECORDS &r) { return seasons >= 3 && r.most_league_apps_player != index; },
                queue);
        }
        if (side.league && scored) {
            const auto goals = static_cast<int16_t>(info->get_club_league_goals());
            apply_pair(
                *this, side, 24, [&](const TCR_RECORDS &r) { return word_beats(goals, r.most_league_goals); },
                [&](TCR_RECORDS &r, bool) {
                    r.most_league_goals = goals;
                    r.most_league_goals_player = index;
                },
                [&](const TCR_RECORDS &r) { return seasons >= 3 && r.most_league_goals_player != index; },
                queue);
        }

        // The youngest and oldest: his age today against the holder's on the day he set it.
        const QV_SHORT_DATE born = person->get_date_of_birth();
        const int32_t age_in_days = side.today.get_days_since(born);
        // A difference of calendar years, used for the news limits alone; the record compares
        // days. Someone born in December 1990 counts as 20 from January 2010.
        const int32_t years_old = static_cast<int32_t>(side.today.get_year()) - born.get_year();
        const auto holder_age = [](const SHORT_FIXTURE &fixture, const QV_SHORT_DATE &holder_born) {
            // The holder's age is frozen at the match that set the record, so it does not grow
            // with today's date.
            return fixture.date.get_days_since(holder_born);
        };
        const auto store_age = [&](QV_SHORT_DATE TCR_RECORDS::*birth, int32_t TCR_RECORDS::*holder,
                                   SHORT_FIXTURE TCR_RECORDS::*fixture) {
            // The three member pointers are captured by value because they are parameters of
            // store_age and are gone once it returns. The rest outlives the call and is captured
            // by reference.
            return [&, birth, holder, fixture](TCR_RECORDS &r, bool) {
                r.*birth = born;
                r.*holder = index;
                r.*fixture = side.fixture;
            };
        };
        // A holder cannot beat himself here, as he is older at each later match. Within a season
        // the first player tried takes both the youngest and the oldest record, and the others are
        // measured against him.
        apply_pair(
            *this, side, 25,
            [&](const TCR_RECORDS &r) {
                return r.youngest_player == -1 ||
                       age_in_days < holder_age(r.youngest_player_fixture, r.youngest_player_birth_date);
            },
            store_age(&TCR_RECORDS::youngest_player_birth_date, &TCR_RECORDS::youngest_player,
                      &TCR_RECORDS::youngest_player_fixture),
            [&](const TCR_RECORDS &r) {
                return seasons >= 3 && years_old < 20 && r.youngest_player != index;
            },
            queue);
        // The reverse of the youngest: the oldest player beats his own record whenever he plays on
        // a later day. The stored fixture moves on each time, and the holder test keeps the news
        // from repeating.
        apply_pair(
            *this, side, 26,
            [&](const TCR_RECORDS &r) {
                return r.oldest_player == -1 ||
                       age_in_days > holder_age(r.oldest_player_fixture, r.oldest_player_birth_date);
            },
            store_age(&TCR_RECORDS::oldest_player_birth_date, &TCR_RECORDS::oldest_player,
                      &TCR_RECORDS::oldest_player_fixture),
            [&](const TCR_RECORDS &r) { return seasons >= 3 && years_old > 35 && r.oldest_player != index; },
            queue);
    }
}
