/*
 * Writes a fixture, or a friendly still being planned, into a message as a flags word followed by
 * the sections it names. The caller's flags are only a request: sections whose data cannot be had
 * are struck out first, and a few flags are added from the fixture itself. After that the word is
 * final, and the sections follow in a fixed order without lengths, so a reader can find its way
 * only by the flags. The helpers above gather what single sections need, and most answer none or
 * 255 when something is missing.
 */
#include "managers/client_records/client_fixture.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/fixture_name.h"
#include "competitions/fixture_rules.h"
#include "competitions/proposed_friendly.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/data_stream.h"
#include "kernel/process.h"
#include "managers/edit_sessions/team_selection_edit_session.h"
#include "managers/player_valuation.h"
#include "managers/people/scout_manager.h"
#include "managers/weather_manager.h"
#include "match/match_stats.h"

#include <memory>

namespace {

namespace flags_of = client_fixture_flags;

// What only a fixture has: a planned friendly is a date, an opponent and a text.
constexpr uint32_t fixture_sections = flags_of::played | flags_of::weather | flags_of::details |
                                      flags_of::scouting | flags_of::squad_rules | flags_of::aggregate |
                                      flags_of::line_ups;

// The league the side plays in this season; none for a side without one (a national side)
// and while that league is switched off.
ACTUAL_COMP *current_league(TEAM_BASE *side)
{
    const TEAM *team = dynamic_cast<const TEAM *>(side);
    auto *league = team ? dynamic_cast<ACTUAL_COMP *>(team->get_division()) : nullptr;
    return league && league->is_active(true) ? league : nullptr;
}

uint8_t league_position(TEAM_BASE *side)
{
    // 255 stands for no position: a side that is no TEAM, has no league, or whose league is
    // switched off.
    ACTUAL_COMP *league = current_league(side);
    auto *team = dynamic_cast<TEAM *>(side);
    return league && team ? league->get_team_position(team) : 255;
}

// The screens sort a competition's fixtures by stage, then by group or round within it.
// The key goes in 16 bits: with unset indices (255) it is cut to them.
int16_t order_of(const FIXTURE &fixture)
{
    // Stage 2, group 3 gives 1030. With both indices at 255 the sum is 130050, which is cut to
    // 64514 and goes out as -1022 in the signed 16 bits.
    const int32_t order = 500 * fixture.stage_index + 10 * fixture.group_index;
    return static_cast<int16_t>(static_cast<uint16_t>(order & 0xFFFF));
}

// The ground the match is played at: its own venue, else the home side's.
STADIUM *venue_of(const FIXTURE &fixture)
{
    if (fixture.venue)
        return fixture.venue;
    const auto *team = dynamic_cast<const TEAM *>(fixture.home_team);
    return team ? team->get_stadium() : nullptr;
}

// The city whose weather the fixture shows: the home side's ground's, else that of its
// nation's national stadium.
CITY *weather_city_of(const FIXTURE &fixture)
{
    const auto *team = dynamic_cast<const TEAM *>(fixture.home_team);
    if (!team)
        return nullptr;
    const STADIUM *stadium = team->get_stadium();
    // A ground without a city falls through to the national stadium, just as a missing ground
    // does. The fixture's own venue plays no part here, unlike in venue_of.
    if (stadium && stadium->get_city())
        return stadium->get_city();
    const NATION *nation = team->get_nation();
    const STADIUM *national = nation ? nation->get_national_stadium() : nullptr;
    return national ? national->get_city() : nullptr;
}

// The squad rules the fixture is played under, or none.
const SQUAD_SELECTION_RULES *squad_rules_of(const FIXTURE &fixture)
{
    const FIXTURE_RULES *rules = fixture.get_fixture_rules();
    // A rule list that exists still counts as none when the rules keep totals; the squad rules
    // section is then dropped.
    if (!rules || !rules->get_rule_list() || rules->keeps_totals())
        return nullptr;
    return rules->get_rule_list();
}

bool is_type_9_or_13(const ACTUAL_COMP *comp)
{
    return comp && (comp->get_type_code() == 9 || comp->get_type_code() == 13);
}

float strength_of(const FIXTURE &fixture)
{
    // A fixture without a competition passes the type test and gets a real ratio. The 0 is written
    // like any other value, so the details section keeps its shape.
    if (!PROCESS_TABLE::find_process(process_ids::shortlist_man) || is_type_9_or_13(fixture.competition))
        return 0;
    return static_cast<float>(get_fixture_strength_ratio(fixture.home_team, fixture.away_team));
}

// Who of the side cannot play in the fixture, judged with the side's fixtures between now
// and the day before it.
bool write_availability(DATA_STREAM &message, const FIXTURE &fixture, TEAM_BASE *side)
{
    // The report is written even if it was never filled, because the details section has no way to
    // say that a side's report is absent.
    SQUAD_AVAILABILITY_REPORT report;
    COMP_MANAGER *fixtures = get_comp_manager();
    const DATABASE *database = get_database();
    if (side && fixtures && database) {
        const QV_DATE &now = database->get_current_date();
        const QV_DATE day_before = fixture.date.add_days(-1);
        // For a match today the day before lies in the past, so nothing is collected. For one
        // tomorrow the span is today alone. The unique_ptr frees the list when this block ends,
        // after the report has been filled from it.
        std::unique_ptr<FIXTURE_LIST> between(
            now.get_value() <= day_before.get_value()
                ? fixtures->collect_fixtures(now, day_before, true, nullptr, side, false, -1, -1)
                : nullptr);
        ARRAY<FIXTURE *, int32_t> extra;
        for (int32_t i = 0; between && i < between->get_count(); ++i)
            extra.add(between->get(i));
        fill_team_availability_report(side, &fixture, report, &extra);
    }
    return report.write(message);
}

// One side's line-up as the stored statistics have it.
struct LINE_UP
{
    // Ratings run parallel to players and goal counts to scorers, so each pair must grow together.
    // Scorers and those taken off are also among the players.
    CLIENT_FIXTURE::PERSON_LIST players;
    CLIENT_FIXTURE::BYTE_LIST ratings;
    // An index into players, not a shirt or slot number; 255 when no substitute is listed.
    uint8_t first_sub = 255;
    CLIENT_FIXTURE::PERSON_LIST scorers;
    CLIENT_FIXTURE::BYTE_LIST goal_counts;
    CLIENT_FIXTURE::PERSON_LIST off;
};

void collect_line_up(const MATCH_TEAM_STATS &side, LINE_UP &line_up)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *persons = database ? database->get_table(table_ids::persons) : nullptr;
    // Without a persons table the loop does not run and the line-up stays empty, which is still a
    // valid section.
    for (int32_t i = 0; persons && i < MATCH_TEAM_STATS::player_count; ++i) {
        const MATCH_PLAYER_STATS &record = side.players[i];
        // The stored person is a table index, so its range is checked before the lookup.
        if (record.person < 0 || record.person >= persons->get_count() || !record.took_part(i))
            continue;
        // A player who has since left the game, or is no longer a player, is not shown.
        PLAYER *player = PERSON::as_player(dynamic_cast<PERSON *>(persons->get_record(record.person)));
        if (!player)
            continue;
        // Must come before the player is added, so that the count is his own index. Slots 0 to 10
        // are the starters; if two of them were skipped above, nine players are listed and the
        // first substitute gets 9, whatever his slot.
        if (i >= 11 && line_up.first_sub == 255)
            line_up.first_sub = static_cast<uint8_t>(line_up.players.get_count());
        line_up.players.add(player);
        line_up.ratings.add(record.rating);
        if (record.goals > 0) {
            line_up.scorers.add(player);
            line_up.goal_counts.add(record.goals);
        }
        if (record.minute_taken_off > 0)
            line_up.off.add(player);
    }
}

bool write_persons(DATA_STREAM &message, const CLIENT_FIXTURE::PERSON_LIST &list)
{
    // The database is used without a check because write_client_fixture, from which this is
    // reached, gives up at once when there is none.
    const DATABASE *database = get_database();
    if (!message.write_char(static_cast<uint8_t>(list.get_count())))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!database->write_person_reference(list.get(i), message, 0))
            return false;
    return true;
}

bool write_bytes(DATA_STREAM &message, const CLIENT_FIXTURE::BYTE_LIST &list)
{
    if (!message.write_char(static_cast<uint8_t>(list.get_count())))
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!message.write_char(list.get(i)))
            return false;
    return true;
}

bool write_line_up(DATA_STREAM &message, const LINE_UP &line_up)
{
    // The index of the first substitute goes ahead of the list it points into. Each list carries
    // its own count byte, so the parallel lists repeat the same count.
    return message.write_char(line_up.first_sub) && write_persons(message, line_up.players) &&
           write_bytes(message, line_up.ratings) && write_persons(message, line_up.scorers) &&
           write_bytes(message, line_up.goal_counts) && write_persons(message, line_up.off);
}

} // namespace

bool write_client_fixture(DATA_STREAM &message, HUMAN_NON_PLAYER *human, const FIXTURE &fixture,
                          uint32_t flags, const TEAM_BASE *omitted_team)
{
    return write_client_fixture(message, human, &fixture, nullptr, flags, omitted_team);
}

bool write_client_fixture(DATA_STREAM &message, HUMAN_NON_PLAYER *human, const FIXTURE *fixture,
                          const PENDING_FRIENDLY *planned_friendly, uint32_t flags,
                          const TEAM_BASE *omitted_team)
{
    const DATABASE *database = get_database();
    // One of the two sources is required. If both are given the fixture is used and the planned
    // friendly ignored.
    if (!database || (!fixture && !planned_friendly))
        return false;

    TEAM_BASE *home = nullptr;
    TEAM_BASE *away = nullptr;
    if (!fixture) {
        // The sections that only a fixture can supply must go here, since the code that writes
        // details reads the fixture without a check. Both team flags are cleared too, and just the
        // opponent's is set again: the reader gets one team.
        flags &= ~(flags_of::home_team | flags_of::away_team | fixture_sections);
        flags |= flags_of::planned_friendly;
        // The side plays away: its opponent is the home team.
        if (planned_friendly->venue == 2) {
            home = planned_friendly->opponent;
            flags |= flags_of::home_team;
        } else {
            away = planned_friendly->opponent;
            flags |= flags_of::away_team;
        }
    } else {
        // Cleared even if the caller set it, because the flag later decides whether the name is
        // taken from the planned friendly, which may be null here.
        flags &= ~flags_of::planned_friendly;
        home = fixture->home_team;
        away = fixture->away_team;
        if (omitted_team) {
            flags |= flags_of::home_team | flags_of::away_team;
            // With an omitted team the caller's own choice of team flags is overridden. Any team
            // other than the home side drops the away side, so the argument should be one of the
            // two.
            flags &= ~(omitted_team == home ? flags_of::home_team : flags_of::away_team);
        }
        if ((home || away) && fixture->get_venue_code(home) == 3)
            flags |= flags_of::neutral;
        if (human && human->is_watching_fixture(*fixture))
            flags |= flags_of::watched;
    }

    // Sections whose data is missing are dropped before the flags word goes out.
    const RESULT *result = fixture && fixture->is_result() ? static_cast<const RESULT *>(fixture) : nullptr;
    // Clearing this flag here lets the later code use the result without a check wherever played
    // is still set. The scouting test below also relies on it having been settled.
    if (!result)
        flags &= ~flags_of::played;
    const WEATHER_MANAGER *weather_manager = get_weather_manager();
    CITY *weather_city = fixture ? weather_city_of(*fixture) : nullptr;
    if (!weather_manager || !weather_city)
        flags &= ~flags_of::weather;
    const SQUAD_SELECTION_RULES *squad_rules = fixture ? squad_rules_of(*fixture) : nullptr;
    if (!squad_rules)
        flags &= ~flags_of::squad_rules;
    SCOUTED_CLUB_TAG report;
    const SCOUT_MANAGER *scouts = get_scout_manager();
    // A report on the opponent goes with a fixture still to be played, so a played section rules
    // it out. The report is fetched last, only when the other conditions hold, and is filled by
    // that very call.
    if (!human || (flags & flags_of::played) || !scouts || !scouts->get_next_opponent_report(human, report))
        flags &= ~flags_of::scouting;
    // Only the home side's carried value is tested; it decides for both sides.
    if (fixture && fixture->home_carried == carried_values::none)
        flags &= ~flags_of::aggregate;
    std::unique_ptr<MATCH_STATS> stats;
    if ((flags & flags_of::line_ups) && result) {
        // The statistics are loaded before the flags go out, because only a successful load shows
        // that line-ups can be promised. They depend on there being a result, not on the played
        // section having been asked for.
        stats = std::make_unique<MATCH_STATS>();
        if (!result->load_match_stats(*stats))
            stats.reset();
    }
    if (!stats)
        flags &= ~flags_of::line_ups;

    // No flag may change below this line: the reader already has the word. A failure further down
    // returns false with part of the message written, so the caller must not treat what is there
    // as complete.
    if (!message.write_unsigned_long(flags))
        return false;
    if (flags & flags_of::date) {
        const QV_DATE &date = fixture ? fixture->date : planned_friendly->date;
        if (!date.pack(message))
            return false;
    }
    if ((flags & flags_of::home_team) && !DATABASE::write_team_reference(home, message, 0, false))
        return false;
    if ((flags & flags_of::away_team) && !DATABASE::write_team_reference(away, message, 0, false))
        return false;
    // In a planned friendly one side is null. It still takes its byte, as position 255, and
    // likewise a reference to no league in the next section.
    if ((flags & flags_of::positions) &&
        (!message.write_char(league_position(home)) || !message.write_char(league_position(away))))
        return false;
    if ((flags & flags_of::leagues) && (!database->write_comp_reference(current_league(home), message) ||
                                        !database->write_comp_reference(current_league(away), message)))
        return false;
    // This part has no flag to leave it out: a planned friendly sends its text, a fixture its name
    // and then its sort key. The reader tells them apart by the planned friendly flag.
    if (flags & flags_of::planned_friendly) {
        if (!planned_friendly->name.pack(message))
            return false;
    } else {
        FIXTURE_NAME name;
        fixture->get_fixture_name(name, false);
        if (!name.pack(message) || !message.write_short(order_of(*fixture)))
            return false;
    }
    if (flags & flags_of::played) {
        if (!message.write_char(result->home.outcome) || !message.write_char(result->away.outcome) ||
            !message.write_char(result->get_goals(0, true, false)) ||
            !message.write_char(result->get_goals(1, true, false)))
            return false;
    }
    // The flag survives only if both the weather manager and a city were found, so neither is
    // checked again. The temperature is cut to a byte: -3 would go out as 253.
    if (flags & flags_of::weather) {
        WEATHER_CONDITIONS conditions;
        weather_manager->get_city_weather(conditions, weather_city);
        if (!message.write_char(conditions.wind) || !message.write_char(conditions.precipitation) ||
            !message.write_char(static_cast<uint8_t>(conditions.temperature)) ||
            !message.write_char(conditions.snow_kind))
            return false;
    }
    if ((flags & flags_of::scouting) && !report.pack(message))
        return false;
    if ((flags & flags_of::squad_rules) && !squad_rules->save(message))
        return false;
    // With 2 and 1 carried in and aggregates of 3 and 1 after the match, the bytes are 3, 1, 2, 1.
    // Without the played section they are 2, 1, 2, 1, even if a result exists.
    if (flags & flags_of::aggregate) {
        // The aggregate once played, else the carried values; then the carried values.
        const uint8_t home_now = result && (flags & flags_of::played)
                                     ? static_cast<uint8_t>(result->home.aggregate_goals)
                                     : fixture->home_carried;
        const uint8_t away_now = result && (flags & flags_of::played)
                                     ? static_cast<uint8_t>(result->away.aggregate_goals)
                                     : fixture->away_carried;
        if (!message.write_char(home_now) || !message.write_char(away_now) ||
            !message.write_char(fixture->home_carried) || !message.write_char(fixture->away_carried))
            return false;
    }
    if (flags & flags_of::details) {
        // With no stadium both the ground and the city go out as references to nothing, so the
        // fields after them stay in place.
        const STADIUM *stadium = venue_of(*fixture);
        if (!DATABASE::write_record_reference_16(stadium, message) ||
            !DATABASE::write_record_reference_16(stadium ? stadium->get_city() : nullptr, message) ||
            !message.write_unsigned_short(fixture->match_rules) || !message.write_char(fixture->tie_rule) ||
            !message.write_char(fixture->home_level) || !message.write_char(fixture->away_level) ||
            !message.write_char(fixture->substitution_rule) || !write_availability(message, *fixture, home) ||
            !write_availability(message, *fixture, away) || !message.write_float(strength_of(*fixture)))
            return false;
    }
    if (flags & flags_of::line_ups) {
        // Both sides are collected from the one set of statistics and go out in its order,
        // followed by the attendance that belongs to the match as a whole.
        LINE_UP sides[2];
        collect_line_up(stats->sides[0], sides[0]);
        collect_line_up(stats->sides[1], sides[1]);
        if (!write_line_up(message, sides[0]) || !write_line_up(message, sides[1]) ||
            !message.write_long(stats->attendance))
            return false;
    }
    return true;
}
