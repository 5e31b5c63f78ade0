/*
 * Builds a match from a fixture or a stream, writes it back, and brings it to the moment before
 * kick-off. setup_from_fixture and unpack both create the stadium, balls, officials and sides, and
 * set usable as the last step of success, so a half-built match is refused by prepare_kick_off.
 * That method resets the state of play and restarts the random numbers from the stored seed, which
 * makes the order of draws part of the match's behaviour. The rest serves a match under way: tick
 * marks, the receiver chosen for a flight, weather modifiers, injuries and ratings. The match owns
 * its members through raw pointers, and release_members both frees them and drops the links to
 * their players.
 */
#include "match/match.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_records.h"
#include "competitions/comp_stats.h"
#include "competitions/team_comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/player_stats_manager.h"
#include "competitions/squad_manager.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_stream.h"
#include "foundation/debug_trace.h"
#include "foundation/error_reporter.h"
#include "managers/weather_manager.h"
#include "match/match_ball.h"
#include "match/match_event_handler.h"
#include "match/match_manager.h"
#include "match/match_official.h"
#include "match/match_player.h"
#include "match/match_stadium.h"
#include "match/match_stats.h"
#include "match/match_stretcher_bearer.h"
#include "match/match_team.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Competitions the match treats by their unique ids.
constexpr int32_t champions_league_id = 1301394;
constexpr int32_t major_tournament_ids[] = {1301385, 1301388, 1301389, 1301390};
constexpr int32_t friendly_id = 104551;

// The reputation of the first team of the team's club or nation; 0 when the club or
// nation lists no team.
int16_t first_team_reputation(const TEAM_BASE *team_record)
{
    const TEAM_CONTAINER *owner = team_record ? team_record->get_owner() : nullptr;
    // The cast also turns a missing owner's or a non-TEAM record's null into the reputation 0.
    const auto *first = owner ? dynamic_cast<const TEAM *>(owner->get_team(0)) : nullptr;
    return first ? first->get_reputation() : 0;
}

// Directed: the level is the one the first side feels towards the second, and the reverse may
// differ. It is 0 unless both records are TEAMs.
int32_t rivalry_level(const TEAM_BASE *from, const TEAM_BASE *towards)
{
    const auto *side = dynamic_cast<const TEAM *>(from);
    const auto *other = dynamic_cast<const TEAM *>(towards);
    return side && other ? side->get_rivalry_level(other) : 0;
}

bool same_kept_colour(COLOUR a, COLOUR b)
{
    // Keeps the top five bits of three channels and ignores the highest byte: channel values 0x12
    // and 0x17 count as the same, 0x17 and 0x18 do not.
    constexpr uint32_t kept_bits = 0x00F8F8F8u;
    return (a.get_value() & kept_bits) == (b.get_value() & kept_bits);
}

bool has_players(TEAM_BASE *team_record)
{
    auto *side = dynamic_cast<TEAM *>(team_record);
    return side && side->get_players().get_count() > 0;
}

} // namespace

MATCH::MATCH(bool snapshot) : snapshot_wanted(snapshot ? 1 : 0)
{
    // The statistics and the event handler exist from the start and survive release_members; the
    // other members wait for set-up or unpack.
    stats = new MATCH_STATS;
    event_handler = std::make_unique<MATCH_EVENT_HANDLER>();
}

MATCH::~MATCH()
{
    release_members();
    delete stats;
    stats = nullptr;
}

const FOLDER &MATCH::get_database_folder()
{
    // Only success is remembered, so a failed look-up is tried again at the next call.
    if (!database_folder_found)
        database_folder_found = database_folder.set_standard(FOLDER::database_folder);
    return database_folder;
}

void MATCH::replace_event_handler(std::unique_ptr<MATCH_EVENT_HANDLER> handler)
{
    // The match takes ownership, and the handler it held before is destroyed here.
    event_handler = std::move(handler);
}

int32_t MATCH::get_stream_version(const DATA_STREAM &stream)
{
    const auto *file = dynamic_cast<const FILE_STREAM *>(&stream);
    // A stream that is no file has no version of its own and counts as the current one.
    return file ? file->get_version() : file_version;
}

// Writes the fields in exactly the order unpack reads them, so a change here needs its twin there.
// The balls and stretcher bearers are not written; unpack creates them when they are missing.
bool MATCH::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // Everything dereferenced further down is checked here, so a match without its members writes
    // nothing at all.
    if (!database || !stats || !stadium || !referee || !linesmen[0] || !linesmen[1] || !teams[0] || !teams[1])
        return false;
    if (!database->write_comp_reference(competition, stream))
        return false;
    for (const STAGE_NAME *stage_name : stage_names)
        if (!DATABASE::write_record_reference_16(stage_name, stream))
            return false;
    // A file made for a reader of version 100 has no version word.
    const auto *file = dynamic_cast<const FILE_STREAM *>(&stream);
    if ((!file || file->get_version() >= 101) && !stream.write_unsigned_short(data_version))
        return false;
    // The weather bytes are written without looking: the date after them tells.
    for (const uint8_t byte : weather)
        stream.write_char(byte);
    if (!date.pack(stream) || !stream.write_char(substitution_rule) || !stream.write_long(rule_flags) ||
        !stream.write_char(tie_kind) || !stream.write_long(fixture_value) || !stream.write_char(no_rivalry_fixture) ||
        !stream.write_char(derby) || !stream.write_short(competition_value) || !stream.write_long(competition_figure) ||
        !stream.write_long(competition_kind))
        return false;
    // The same version test guards the read; if the two differed, every later field would be read
    // out of place.
    if (get_stream_version(stream) >= first_version_with_norm && !stream.write_long(rating_norm))
        return false;
    if (!linesmen[0]->pack(stream) || !linesmen[1]->pack(stream) || !referee->pack(stream) ||
        !stadium->pack(stream) || !seed.pack(stream) || !stats->result.pack(stream, 1) ||
        !stream.write_char(quick_simulation) || !stream.write_char(list_size) ||
        !official_colours[0].write(stream) || !official_colours[1].write(stream))
        return false;
    if (!teams[0]->pack(stream) || !teams[1]->pack(stream) || !stream.write_long(competition_code) ||
        !stream.write_long(parent_competition_code))
        return false;
    // The changes come last and without a count: the reader goes on until the stream ends, so
    // nothing can be written after them.
    for (int32_t i = 0; i < tactic_changes.get_count(); ++i) {
        const TACTIC_CHANGE *record = tactic_changes.get(i);
        if (record && !record->pack(stream))
            return false;
    }
    return true;
}

bool MATCH::unpack(DATA_STREAM &stream)
{
    // Whatever is read, the match must be prepared again before it plays, and it plays
    // only once the whole stream has been read.
    started = 0;
    usable = 0;
    DATABASE *database = get_database();
    if (!database || !stats)
        return false;
    const auto *file = dynamic_cast<const FILE_STREAM *>(&stream);
    const int32_t version = get_stream_version(stream);

    COMP *comp = nullptr;
    if (!database->read_comp_reference(comp, stream)) {
        // A file whose competition cannot be resolved still loads, without a competition; any
        // other stream fails.
        if (!file)
            return false;
        comp = nullptr;
    }
    competition = dynamic_cast<ACTUAL_COMP *>(comp);
    const DATABASE_TABLE *stage_table = database->get_table(table_ids::stage_names);
    for (STAGE_NAME *&stage_name : stage_names) {
        int16_t index = -1;
        if (!stream.read_short(index))
            return false;
        // An index the table does not hold names no stage.
        stage_name = index >= 0 && stage_table && index < stage_table->get_count()
                         ? dynamic_cast<STAGE_NAME *>(stage_table->get_record(index))
                         : nullptr;
    }
    // A match that already has its ball keeps its members and has them overwritten. Otherwise
    // whatever is left is released before new ones are created.
    if (!balls[0]) {
        release_members();
        if (!create_members())
            return false;
    }
    // A version 100 file has no such word, so its data version becomes 100 and the stream stays
    // where it is.
    if (version < 101) {
        data_version = static_cast<uint16_t>(version);
    } else if (!stream.read_short(data_version)) {
        return false;
    }
    stadium->match = this;

    for (uint8_t &byte : weather)
        stream.read_char(byte);
    if (!date.unpack(stream) || !stream.read_char(substitution_rule) || !stream.read_long(rule_flags) ||
        !stream.read_char(tie_kind) || !stream.read_long(fixture_value) || !stream.read_char(no_rivalry_fixture) ||
        !stream.read_char(derby) || !stream.read_short(competition_value) || !stream.read_long(competition_figure) ||
        !stream.read_long(competition_kind))
        return false;
    // An older file has no norm: its competition figure was taken from the same store at
    // set-up, and a match played in full (the only kind kept in a file) took it for the
    // same pool.
    if (version < first_version_with_norm)
        rating_norm = competition_figure;
    else if (!stream.read_long(rating_norm))
        return false;
    if (!linesmen[0]->unpack(stream) || !linesmen[1]->unpack(stream) || !referee->unpack(stream) ||
        !stadium->unpack(stream) || !seed.unpack(stream) || !stats->result.unpack(stream) ||
        !stream.read_char(quick_simulation) || !stream.read_char(list_size) || !official_colours[0].read(stream) ||
        !official_colours[1].read(stream))
        return false;
    // Each side's list holds the eleven and at most twelve more: any other size is a
    // damaged stream.
    if (list_size < 11 || list_size > MATCH_TEAM::player_slots)
        return false;
    // The new sides do not know their match yet; the link is set before they read their players.
    for (MATCH_TEAM *side : teams)
        side->match = this;
    if (!teams[0]->unpack(stream) || !teams[1]->unpack(stream) || !stream.read_long(competition_code) ||
        !stream.read_long(parent_competition_code))
        return false;
    if (!unpack_tactic_changes(stream))
        return false;
    // Must follow the reading of quick_simulation, which decides whether the memory is needed.
    if (!allocate_play_memory())
        return false;
    usable = 1;
    return true;
}

bool MATCH::unpack_tactic_changes(DATA_STREAM &stream)
{
    // Changes from an earlier use of this object must go, as the loop below adds to the list.
    tactic_changes.clear(true, false);
    // Each record takes at least its header: the bytes left bound the list.
    for (;;) {
        TACTIC_CHANGE *record = nullptr;
        bool ended = false;
        // A failed read is the normal way out: with ended set the list was complete and this is a
        // success, without it a record was broken.
        if (!TACTIC_CHANGE::read_record(stream, record, ended))
            return ended;
        const int32_t before = tactic_changes.get_count();
        tactic_changes.add(record);
        // An unchanged count is how a refused add shows. The list did not take the record, so it
        // is deleted here.
        if (tactic_changes.get_count() == before) {
            delete record;
            return false;
        }
    }
}

// Each pointer is set to null after its delete, so the method may run on an empty match or twice
// in a row. The statistics and the event handler stay.
void MATCH::release_members()
{
    delete stadium;
    stadium = nullptr;
    for (MATCH_BALL *&ball : balls) {
        delete ball;
        ball = nullptr;
    }
    for (MATCH_TEAM *&side : teams) {
        delete side;
        side = nullptr;
    }
    for (MATCH_STRETCHER_BEARER *&bearer : stretcher_bearers) {
        delete bearer;
        bearer = nullptr;
    }
    for (MATCH_LINESMAN *&linesman : linesmen) {
        delete linesman;
        linesman = nullptr;
    }
    delete referee;
    referee = nullptr;
    // Nothing may point at the players that went with the sides.
    attacking_high_team = nullptr;
    ball_player = nullptr;
    expected_receiver = nullptr;
    set_piece_taker = nullptr;
    corner_closer = nullptr;
    goalkeepers[0] = goalkeepers[1] = nullptr;
    for (MATCH_PLAYER *&player : imposed_players)
        player = nullptr;
    imposed_count = 0;
    restart_side = possession_side = last_restart_side = nullptr;
    previous_taker = kick_goalkeeper = refresh_ball_player = nullptr;
    forget_restart_links();
    forget_period_links();
    // A match without members must not reach prepare_kick_off, which dereferences them.
    usable = 0;
}

// Allocation failures give false instead of an exception. setup_from_fixture and unpack release
// the old members first, so the slots not reached after a failure are null and the rest can still
// be freed.
bool MATCH::create_members()
{
    debug_trace("Setup Ball");
    for (MATCH_BALL *&ball : balls)
        if (!(ball = new (std::nothrow) MATCH_BALL))
            return false;
    if (!(stadium = new (std::nothrow) MATCH_STADIUM))
        return false;
    if (!(referee = new (std::nothrow) MATCH_REFEREE))
        return false;
    for (MATCH_LINESMAN *&linesman : linesmen)
        if (!(linesman = new (std::nothrow) MATCH_LINESMAN))
            return false;
    for (MATCH_STRETCHER_BEARER *&bearer : stretcher_bearers)
        if (!(bearer = new (std::nothrow) MATCH_STRETCHER_BEARER))
            return false;
    for (MATCH_TEAM *&side : teams)
        if (!(side = new (std::nothrow) MATCH_TEAM))
            return false;
    return true;
}

// Every early return leaves the match unusable, because release_members has cleared usable and
// only the end sets it again.
void MATCH::setup_from_fixture(const FIXTURE &fixture, const RANDOM_SEED &seed_pair, bool quick, bool full)
{
    release_members();
    if (!create_members())
        return;
    started = 0;
    data_version = data_version_now;
    now = 0;
    // No tick is -1, so the first refresh at tick 0 is not mistaken for one already done.
    refreshed_tick = -1;
    full_engine = full ? 1 : 0;
    quick_simulation = quick ? 1 : 0;

    date = fixture.date;
    competition = fixture.competition;
    stadium->stadium = fixture.venue;
    RESULT &result = stats->result;
    // Copies just the FIXTURE part of the result. It must come before the weather and the
    // competition's category, which both read the fixture from the result.
    result.FIXTURE::operator=(fixture);

    stage_names[0] = fixture.first_stage_name;
    stage_names[1] = fixture.second_stage_name;
    stage_names[2] = fixture.third_stage_name;
    fixture_value = static_cast<int8_t>(fixture.stage_index);
    tie_kind = tie_kinds::single;
    // These are the defaults of WEATHER_CONDITIONS, 3 degrees and dry; they stand when the weather
    // manager has nothing to give.
    weather[0] = 0;
    weather[1] = 0;
    weather[2] = 3;
    weather[3] = 0;
    set_up_weather();

    substitution_rule = fixture.substitution_rule;
    // Rule 19 has no bench, so the list is just the eleven. With any other rule the bench is
    // added: seven substitutes give 18.
    list_size = substitution_rule == 19
                    ? 11
                    : static_cast<uint8_t>(11 + get_substitutes_on_bench(static_cast<int8_t>(substitution_rule)));
    result.FIXTURE::operator=(fixture);
    rule_flags = result.match_rules;

    if (competition) {
        // The competition's standing on its 0-20 scale: the managers weigh a match by it.
        competition_value = competition->get_reputation_level();
        competition_kind = get_competition_category();
        competition_code = competition->get_unique_id();
        const ACTUAL_COMP *parent = competition->get_parent();
        parent_competition_code = parent ? parent->get_unique_id() : -1;
    } else {
        competition_value = 0;
        competition_kind = competition_categories::none;
        competition_code = -1;
        parent_competition_code = -1;
    }
    // A first figure, taken with the quick flag as the caller gave it.
    competition_figure = get_average_rating();

    // The sides are filled only after the category is known, since set_rivalry below depends on
    // it.
    take_side(0, fixture.home_team, result.home_carried, fixture.home_level);
    // A carried score within the limit means a first leg has been played. Only without one is the
    // calendar searched for a return match.
    if (result.home_carried <= highest_first_leg_score)
        tie_kind = tie_kinds::second_leg;
    else if (has_return_fixture())
        tie_kind = tie_kinds::first_leg;
    // With no players on either side there is nothing to play in full, so the match goes quick
    // unless the full engine was asked for.
    if (!has_players(fixture.home_team) && !has_players(fixture.away_team))
        quick_simulation = full_engine ? 0 : 1;
    take_side(1, fixture.away_team, result.away_carried, fixture.away_level);
    set_rivalry(fixture);

    // The pair is kept as well as used: prepare_kick_off starts the generator from it again.
    seed = seed_pair;
    random.set_seed(seed_pair);

    // The stadium tells which side is at home on this ground, so it is set up before the sides,
    // which take that answer.
    MATCH_TEAM *home_ground_side = stadium->setup(this, fixture);
    linesmen[0]->setup(this);
    linesmen[1]->setup(this);
    referee->setup(this);

    for (int32_t side = 0; side < 2; ++side) {
        TEAM_BASE *team_record = side == 0 ? fixture.home_team : fixture.away_team;
        if (!teams[side]->setup(this, team_record, home_ground_side == teams[side]))
            return;
    }
    // The same rule again after set-up, now by the players the sides' managers really hold.
    if (!quick_simulation && !full_engine && teams[0]->manager->player_count == 0 &&
        teams[1]->manager->player_count == 0)
        quick_simulation = 1;
    // Taken again because the quick flag may have changed since the first figure, and the flag
    // chooses the pool the average comes from.
    rating_norm = get_average_rating();
    if (!allocate_play_memory())
        return;
    resolve_kits();
    usable = 1;
    // Comes last, since pack needs complete members and the snapshot should hold the kits as
    // resolved.
    if (snapshot_wanted && !quick_simulation)
        write_snapshot();
}

void MATCH::take_side(int32_t side, const TEAM_BASE *team_record, uint8_t first_leg_score, uint8_t rank)
{
    MATCH_TEAM *match_side = teams[side];
    match_side->fixture_side_value = static_cast<int8_t>(rank);
    match_side->carried_goals = 0;
    // A score above the limit stands for no first leg, and the side carries 0. The limit also has
    // to fit the signed byte.
    if (first_leg_score <= highest_first_leg_score)
        match_side->carried_goals = static_cast<int8_t>(first_leg_score);
    match_side->reputation = first_team_reputation(team_record);
}

void MATCH::set_rivalry(const FIXTURE &fixture)
{
    const TEAM_BASE *home = fixture.home_team;
    const TEAM_BASE *away = fixture.away_team;
    // Depends on competition_kind, so the category must be set before this call. A friendly keeps
    // its rivalries even with fixture kind 1.
    if (fixture.fixture_kind == 1 && competition_kind != competition_categories::friendly) {
        no_rivalry_fixture = 1;
        derby = 0;
        teams[0]->rivalry = teams[1]->rivalry = 0;
        return;
    }
    no_rivalry_fixture = 0;
    const TEAM_CONTAINER *home_club = home ? home->get_club() : nullptr;
    const TEAM_CONTAINER *away_club = away ? away->get_club() : nullptr;
    const CITY *home_city = home_club ? home_club->get_city() : nullptr;
    const CITY *away_city = away_club ? away_club->get_city() : nullptr;
    // A derby needs clubs of the very same city record and a rivalry felt by the home side. Both
    // sides then get 100, whatever the away side's own level.
    if (home_city && home_city == away_city && rivalry_level(home, away) != 0) {
        derby = 1;
        teams[0]->rivalry = teams[1]->rivalry = 100;
        return;
    }
    derby = 0;
    // Outside a derby each side keeps its own feeling: the home side may have 40 while the away
    // side has 0.
    teams[0]->rivalry = static_cast<int8_t>(rivalry_level(home, away));
    teams[1]->rivalry = static_cast<int8_t>(rivalry_level(away, home));
}

bool MATCH::allocate_play_memory()
{
    // A quick match gives back memory left from an earlier full one, and needing none counts as
    // success.
    if (quick_simulation) {
        zones.reset();
        tick_marks.reset();
        return true;
    }
    if (!zones) {
        zones.reset(new (std::nothrow) MATCH_ZONE[zone_columns * zone_rows]);
        if (!zones)
            return false;
    }
    if (!tick_marks) {
        // The empty brackets zero the marks. Existing memory is kept as it is, and
        // prepare_kick_off clears it.
        tick_marks.reset(new (std::nothrow) int32_t[tick_mark_count]());
        if (!tick_marks)
            return false;
    }
    return true;
}

const MATCH_ZONE *MATCH::get_zone(int32_t column, int32_t row) const
{
    if (!zones || column < 0 || column >= zone_columns || row < 0 || row >= zone_rows)
        return nullptr;
    // Zones lie column after column: column 2, row 3 is entry 2 * zone_rows + 3. lay_out_zones
    // uses the same formula.
    return &zones[column * zone_rows + row];
}

// May be called again on the same match: it resets the clock, lists, scores and marks before
// anything is drawn. The argument is only stored here.
void MATCH::prepare_kick_off(int32_t argument, bool events_wanted)
{
    if (!usable) {
        report_error(true, "MATCH::prepare_kick_off() - The match is not set up", 0);
        return;
    }
    // A quick match raises no events, even when the caller wants them.
    events_on = events_wanted && !quick_simulation ? 1 : 0;
    // Everything after this replays from the stored pair, however often it is prepared.
    random.set_seed(seed);
    // Not under way until kicked off: the players' set-up draws their form afresh.
    started = 0;

    now = 0;
    refreshed_tick = -1;
    accounted_tick = -1;
    last_momentum_comment_tick = -1;
    clock = 0;
    stoppage_announced = 0;
    break_end_tick = 0;
    kick_off_argument = argument;
    state_checksum = 0;
    period_end_minute = 0;
    forget_period_links();
    ball_player = nullptr;
    set_piece_taker = nullptr;
    corner_closer = nullptr;
    goal_flag = 0;
    goal_scored_flag = 0;
    golden_goal_scored = 0;
    sent_off_flags[0] = sent_off_flags[1] = 0;
    // Comes before the squad size, attendance and weather are filled in below, so that it does not
    // wipe them.
    stats->clear(false);
    stats->squad_size = static_cast<int8_t>(list_size);
    stats->result.home.goals = 0;
    stats->result.away.goals = 0;
    kick_off_number = 1;
    if (tie_kind == tie_kinds::second_leg) {
        // The first-leg goals are taken from the result again, where they stand apart from the
        // goals just set to 0.
        const uint8_t carried[2] = {stats->result.home_carried, stats->result.away_carried};
        for (int32_t side = 0; side < 2; ++side)
            if (carried[side] <= highest_first_leg_score)
                teams[side]->carried_goals = static_cast<int8_t>(carried[side]);
    }
    injury_count = 0;
    for (MATCH_INJURY &injury : injuries)
        injury = MATCH_INJURY();

    // A quick match builds them too: whichever match comes first in the run.
    build_tables();

    if (!quick_simulation) {
        clear_play_lists();
        lay_out_zones();
        // Marks left by an earlier run would otherwise count towards the same ticks of this one.
        if (tick_marks)
            std::fill(tick_marks.get(), tick_marks.get() + tick_mark_count, 0);
        receiver_mark_side = nullptr;
        receiver_mark_change_tick = -1;
        key_incident_line_count = 0;
    }
    if (events_on)
        event_handler->setup(this);

    state_flags = 0x220251;
    period_end_tick = 14400;
    next_decision_tick = 0;
    skip_flag = 0;
    after_period_flag = 0;
    break_count = 0;
    card_tick = 0;
    card_queue_hold_ticks[0] = card_queue_hold_ticks[1] = 0;
    restart_counter = 0;
    restart_side = possession_side = nullptr;
    kick_off_ready = 0;
    forget_restart_links();
    last_possession_tick = 0;
    refresh_nearest = 0;
    refresh_ball_player = nullptr;
    refresh_parity = 0;
    last_restart_side = nullptr;
    last_restart_hold_tick = -1;
    next_kick_due = 0;
    previous_taker = kick_goalkeeper = nullptr;
    restart_kind = kick_off_restart;
    possession_share = 5000;
    restart_x = stadium->centre_x;
    restart_y = stadium->centre_y;

    // The draws of the kick-off, in this order: a replay depends on it.
    first_kick_off_side = kick_off_side = random.get_number(2) == 0 ? teams[1] : teams[0];
    // A draw separate from the kick-off's, so the side kicking off may attack either end.
    attacking_high_team = random.get_number(2) == 0 ? teams[1] : teams[0];
    stoppage_ticks = first_half_stoppage = random.get_number(320);
    first_kicker_side = random.get_number(2);
    debug_trace("Done Basics");

    if (!quick_simulation) {
        // The flags are set before the conditions are copied to the statistics and before
        // set_weather_modifiers reads them.
        stadium->set_weather_flags(this);
        for (MATCH_BALL *ball : balls)
            ball->setup(this);
        place_ball_on_centre_spot();
    }
    stats->attendance = stadium->attendance;
    for (int32_t i = 0; i < 4; ++i)
        stats->weather[i] = weather[i];
    stats->playing_conditions = static_cast<int16_t>(stadium->conditions);
    set_weather_modifiers();
    teams[1]->goals = 0;
    teams[0]->goals = 0;

    debug_trace("Setup Ball");
    set_up_officials();
    teams[0]->prepare_kick_off(this);
    debug_trace("Setup Home Team");
    teams[1]->prepare_kick_off(this);
    debug_trace("Setup Away Team");
    if (!quick_simulation) {
        const int32_t length = stadium->length;
        stretcher_bearers[0]->place(this, -40, length - 40);
        stretcher_bearers[1]->place(this, -40, length);
        debug_trace("Setup Stretcher Bearers");
        // Must follow the preparation of both sides, because the linesmen are placed level with
        // the deepest players.
        place_officials();
    }

    // Set only now, after both sides have prepared: until here their set-up must see a match not
    // yet under way.
    started = 1;
    for (int32_t side = 0; side < 2; ++side) {
        const MATCH_TEAM &team_side = *teams[side];
        MATCH_TEAM_STATS &colours = stats->sides[side];
        colours.colour_1 = team_side.kit_background;
        colours.colour_3 = team_side.kit_trim;
        // Told apart as the match stream keeps colours, five bits a channel: a match read
        // from its snapshot is in the same kit as the one set up.
        const bool first_kit = team_side.team && same_kept_colour(team_side.kit_background,
                                                                  COLOUR(team_side.team->get_background_colour(0)));
        // In the first kit the text colour is the team record's own rather than the one the side
        // holds.
        colours.colour_2 = first_kit ? COLOUR(team_side.team->get_foreground_colour(0)) : team_side.kit_foreground;
    }
    quick_minute = 0;
    quick_period_end_minute = 45;
    quick_momentum = 0;
    // These two draws come after those of the sides, so one draw more or less in the sides' set-up
    // changes both directions.
    wind_direction = static_cast<int16_t>(random.get_number(360));
    second_direction = static_cast<int16_t>(random.get_number(360));
    stats->wind_direction = wind_direction;
    stats->full_match = quick_simulation ? 0 : 1;
    debug_trace("Setup Complete");
}

void MATCH::clear_play_lists()
{
    for (auto &side_events : raised_events)
        std::fill(std::begin(side_events), std::end(side_events), uint8_t(0));
    std::fill(std::begin(phase_players), std::end(phase_players), nullptr);
    phase_player_count = 0;
    for (auto &side_time : time_on_ball)
        std::fill(std::begin(side_time), std::end(side_time), 0);
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t list = 0; list < side_list_count; ++list) {
            std::fill(std::begin(side_lists[side][list]), std::end(side_lists[side][list]), nullptr);
            // The head goes back to the start together with its emptied list; one without the
            // other would point into the middle of it.
            side_list_heads[side][list] = 0;
        }
}

void MATCH::lay_out_zones()
{
    // Whole-number division, so any remainder of the pitch falls outside the last zone. The sizes
    // are set even when no zones are held.
    zone_size_x = (stadium->width + 6) / zone_columns;
    zone_size_y = (stadium->length + 9) / zone_rows;
    if (!zones)
        return;
    for (int32_t column = 0; column < zone_columns; ++column)
        for (int32_t row = 0; row < zone_rows; ++row) {
            MATCH_ZONE &zone = zones[column * zone_rows + row];
            zone = MATCH_ZONE();
            // The middle of the zone: with size 100, column 2 runs from 200 and has its centre at
            // 250.
            zone.centre_x = zone_size_x * column + zone_size_x / 2;
            zone.centre_y = zone_size_y * row + zone_size_y / 2;
        }
}

void MATCH::set_up_officials()
{
    // The referee of a quick match has no plot: he is only there to be asked.
    referee->MATCH_PERSON::setup(this);
    referee->figure_kind = figure_kinds::referee;
    debug_trace("Setup Referee");
    if (quick_simulation)
        return;
    for (MATCH_LINESMAN *linesman : linesmen) {
        // The qualified name runs the MATCH_PERSON set-up whatever the linesman class defines
        // itself. The referee above is treated alike.
        linesman->MATCH_PERSON::setup(this);
        linesman->figure_kind = figure_kinds::linesman;
    }
    debug_trace("Setup Linesmen");
}

void MATCH::place_officials()
{
    if (!stadium || !referee || !linesmen[0] || !linesmen[1])
        return;
    // Gives the line a linesman stands on, level with the side's deepest player, or the halfway
    // line while there is no such player.
    const auto rearmost_y = [this](const MATCH_TEAM *side) {
        const MATCH_PLAYER *rearmost = side ? side->deepest_player : nullptr;
        return rearmost ? rearmost->y : stadium->centre_y;
    };
    referee->place(stadium->centre_x - 120, stadium->centre_y, 90);
    // The two men take opposite touchlines and opposite ends: one just outside x 0 with the side
    // defending the low end, the other beyond the width with the side defending the high end.
    linesmen[0]->place(-20, rearmost_y(get_side_defending_low_end()), 90);
    linesmen[1]->place(stadium->width + 10, rearmost_y(get_side_defending_high_end()), 270);
}

void MATCH::raise_tick_mark(int32_t tick)
{
    // A tick outside the table is ignored here and in lower_tick_mark alike, so a raise and its
    // lower stay paired.
    if (tick_marks && tick >= 0 && tick < tick_mark_count)
        ++tick_marks[tick];
}

void MATCH::lower_tick_mark(int32_t tick)
{
    if (!tick_marks || tick < 0 || tick >= tick_mark_count)
        return;
    // A count does not go below 0. Lowering a mark that was not raised is counted as a mismatch
    // instead.
    if (tick_marks[tick] > 0)
        --tick_marks[tick];
    else
        ++tick_mark_mismatches;
}

// Chooses a side's receiver once per flight of the ball and then repeats the answer. The flight is
// known by the tick its plot started, so a new kick makes the old choice void.
MATCH_PLAYER *MATCH::get_chosen_receiver(const MATCH_TEAM &side)
{
    const MATCH_BALL *ball = balls[0];
    if (!ball)
        return nullptr;
    const int32_t slot = side.is_away ? 1 : 0;
    // A slot chosen for an earlier flight is empty.
    if (chosen_receiver_flights[slot] != ball->plot_start_tick)
        chosen_receivers[slot] = nullptr;
    if (!chosen_receivers[slot]) {
        const int32_t landing = ball->get_next_bounce_tick();
        // Starts from the ball's present place, then asks where it will be at its next bounce. The
        // nearest man is judged at that same tick, not now.
        int32_t at_x = ball_x, at_y = ball_y, height = 0, pace = 0;
        ball->get_position_at(at_x, at_y, height, pace, landing);
        chosen_receivers[slot] = side.nearest_player_to_point_at(at_x, at_y, landing);
        // Stored even when no man was found; the empty slot then makes the next call search again.
        chosen_receiver_flights[slot] = ball->plot_start_tick;
    }
    return chosen_receivers[slot];
}

void MATCH::clear_chosen_receivers()
{
    // The flight ticks may stay, since an empty slot alone causes a new search, even within the
    // same flight.
    chosen_receivers[0] = chosen_receivers[1] = nullptr;
}

int32_t MATCH::get_tick_mark(int32_t tick) const
{
    if (!tick_marks || tick < 0 || tick >= tick_mark_count)
        return 0;
    return tick_marks[tick];
}

void MATCH::set_weather_modifiers()
{
    exertion_modifier = 0;
    conditions_modifier = 0;
    // The byte is unsigned in storage, and the cast brings the sign back: 253 means -3. Without it
    // a frost would count as great heat.
    const int32_t temperature = static_cast<int8_t>(weather[2]);
    // Each degree above 25 adds one: at 30 degrees the modifier is 5, and conditions 1 raise it to
    // 13.
    if (temperature > 25)
        exertion_modifier += temperature - 25;
    // Only a code of one flag counts; a mixture of flags adds and sets nothing.
    switch (stadium ? stadium->conditions : 0) {
    case 1:
    case 8:
        exertion_modifier += 8;
        conditions_modifier = 5;
        break;
    case 2:
        exertion_modifier += 7;
        break;
    case 4:
        conditions_modifier = 2;
        break;
    case 16:
        conditions_modifier = 7;
        break;
    case 32:
        exertion_modifier += 4;
        break;
    case 64:
        exertion_modifier += 3;
        break;
    default:
        break;
    }
}

void MATCH::record_injury(int32_t person_index, uint8_t injury_code, uint8_t severity)
{
    // A player back on after treatment may be hurt again, so the squads do not bound the
    // count: a later injury is left out of the log, with one warning a match.
    if (injury_count < 0 || injury_count >= injury_slots) {
        if (!injury_log_full_reported)
            report_error(true, "MATCH::record_injury() - The injury log is full", 0);
        injury_log_full_reported = 1;
        return;
    }
    MATCH_INJURY &slot = injuries[injury_count++];
    slot.player = person_index;
    slot.injury = injury_code;
    slot.severity = severity;
}

void MATCH::refresh_players_once_per_tick()
{
    if (now == refreshed_tick)
        return;
    // Noted before the work, so a call made during the refresh of this tick returns at once.
    refreshed_tick = now;
    // Reset once for both sides together, before the first is refreshed, so that no man from the
    // previous tick stays as the nearest.
    nearest_ball_distance = 1000;
    nearest_to_ball = nullptr;
    landing_first[0] = landing_first[1] = nullptr;
    for (MATCH_TEAM *side : teams)
        if (side)
            side->refresh_players();
}

int32_t MATCH::random_between(int32_t a, int32_t b)
{
    // The bounds may come in either order: 7 and 3 give 3 plus a draw over 4.
    const int32_t low = a < b ? a : b;
    const int32_t high = a < b ? b : a;
    return low + random.get_number(high - low);
}

MATCH_TEAM *MATCH::get_side_defending_high_end() const
{
    if (!attacking_high_team)
        return nullptr;
    // The side that attacks the high end has its own goal at the low one, so the answer is its
    // opponent.
    return attacking_high_team == teams[0] ? teams[1] : teams[0];
}

// The order of the tests decides: the fixed ids go first, then the home team's own division, then
// its nation. A league of the home nation therefore counts as home_league when the home team plays
// in it.
int32_t MATCH::get_competition_category() const
{
    if (!competition)
        return competition_categories::none;
    const int32_t id = competition->get_unique_id();
    if (id == champions_league_id)
        return competition_categories::champions_league;
    for (const int32_t tournament : major_tournament_ids)
        if (id == tournament)
            return competition_categories::major_tournament;
    if (id == friendly_id)
        return competition_categories::friendly;
    const TEAM_BASE *home = stats ? stats->result.home_team : nullptr;
    const auto *home_side = dynamic_cast<const TEAM *>(home);
    if (home_side && home_side->get_division() == competition)
        return competition_categories::home_league;
    // Two missing nations would compare equal, hence the check that the competition has one.
    if (home && competition->get_nation() && competition->get_nation() == home->get_nation())
        return competition_categories::home_nation;
    return competition_categories::none;
}

int32_t MATCH::get_predicted_position(const TEAM_BASE *team_record, const ACTUAL_COMP *comp) const
{
    auto *side = dynamic_cast<TEAM *>(const_cast<TEAM_BASE *>(team_record));
    // This local name hides the match's own statistics: from here on stats means the
    // competition's.
    COMP_STATS *stats = comp && side ? comp->get_comp_stats_for(side) : nullptr;
    const TEAM_COMP_STATS *entry = stats ? stats->get_team_stats(side, false) : nullptr;
    if (!entry || entry->positions[position_kinds::predicted] == TEAM_COMP_STATS::no_position)
        return -1;
    // Stored positions count from 0, so a stored 0 is returned as 1; -1 means that no prediction
    // is held.
    return entry->positions[position_kinds::predicted] + 1;
}

bool MATCH::has_return_fixture() const
{
    COMP_MANAGER *manager = get_comp_manager();
    const DATABASE *database = get_database();
    const TEAM_BASE *home = stats ? stats->result.home_team : nullptr;
    const TEAM_BASE *away = stats ? stats->result.away_team : nullptr;
    if (!manager || !database || !home || !away || !competition)
        return false;
    const QV_SHORT_DATE today(database->get_current_date());
    // The search begins tomorrow, so the match being set up today is not found as its own return.
    // Days count from the game's current date.
    return manager->find_fixture(today.add_days(1), today.add_days(return_fixture_days), home, away, competition,
                                 false) != nullptr;
}

void MATCH::set_up_weather()
{
    const WEATHER_MANAGER *weather_manager = get_weather_manager();
    if (!weather_manager || !stats)
        return;
    // The present bytes go in first and come out again, so whatever the manager leaves unwritten
    // keeps its old value.
    WEATHER_CONDITIONS conditions;
    conditions.wind = weather[0];
    conditions.precipitation = weather[1];
    conditions.temperature = static_cast<int8_t>(weather[2]);
    conditions.snow_kind = weather[3];
    weather_manager->get_fixture_weather(conditions, stats->result);
    weather[0] = conditions.wind;
    weather[1] = conditions.precipitation;
    weather[2] = static_cast<uint8_t>(conditions.temperature);
    weather[3] = conditions.snow_kind;
}

int32_t MATCH::get_average_rating() const
{
    // The store answers 6.8 while neither pool holds enough rated games.
    const PLAYER_STATS_MANAGER *ratings = get_player_stats_manager();
    if (!ratings)
        return unrated_average;
    // The average is kept as a whole number of hundredths and cut, not rounded: 6.857 becomes 685.
    return static_cast<int32_t>(ratings->get_average_rating(quick_simulation != 0) * 100.0);
}

// True only when numbers were really given out; a side that needs none and a missing squad manager
// both give false.
bool MATCH::assign_squad_numbers(TEAM_BASE *team_record)
{
    auto *side = dynamic_cast<TEAM *>(team_record);
    if (!side || !side->needs_squad_numbers())
        return false;
    const COMP_MANAGER *manager = get_comp_manager();
    SQUAD_MANAGER *squads = manager ? manager->get_squad_manager() : nullptr;
    if (!squads)
        return false;
    // The list size is capped at 23: 18 stays 18, 25 would become 23.
    squads->assign_squad_numbers(team_record, 1, 0, static_cast<int8_t>(std::min<uint8_t>(list_size, 23)));
    return true;
}

bool MATCH::add_imposed_player(MATCH_PLAYER *player)
{
    // A full list refuses the man and stays as it is. The match merely points at him, and his side
    // owns him.
    if (imposed_count >= imposed_limit)
        return false;
    imposed_players[imposed_count++] = player;
    return true;
}

// Empties the man's slot without closing the gap, so the others keep their places and the count
// stays. Whoever walks the list must expect null entries, and a slot once emptied is not used
// again by add_imposed_player.
void MATCH::remove_imposed_player(const MATCH_PLAYER *player)
{
    for (int32_t i = 0; i < imposed_count && i < imposed_limit; ++i)
        if (imposed_players[i] == player)
            imposed_players[i] = nullptr;
}
