/*
 * Builds a day's batch of fixtures, works through it turn by turn and hands on the results. A
 * clock tick reaches prepare_match_day, which collects the fixtures, notes which humans care about
 * them and puts the watched ones last; process then takes a small step per call, by one path while
 * game time runs and another while it is stopped. Both paths share next_fixture, the turn to hand
 * on next, and the window of matches set up ahead of it. A match part played in the stopped path
 * is kept in process-wide pointers until a later step finishes it.
 */
#include "match/matchday_manager.h"

#include "managers/people/injury_manager.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_manager.h"
#include "competitions/comp_stats.h"
#include "competitions/fixture.h"
#include "competitions/fixture_manager.h"
#include "competitions/fixture_reference.h"
#include "competitions/match_stats_manager.h"
#include "competitions/rule_group.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/official.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "game/client_window.h"
#include "game/deferred_command.h"
#include "game/game.h"
#include "managers/human_non_players.h"
#include "managers/people/injury_manager.h"
#include "managers/people/official_manager.h"
#include "managers/training/training_manager.h"
#include "managers/virtual_manager.h"
#include "match/match.h"
#include "match/match_event_handler.h"
#include "match/match_server_game.h"
#include "match/match_workers.h"
#include "match/match_stats.h"
#include "platform/host/host.h"

#include <deque>
#include <memory>

namespace {

// The competition the quick-or-full rule always plays in full.
constexpr int32_t always_full_comp_id = 104551;
// Reputations that make a fixture worth the full engine.
constexpr int32_t full_reputation_sum = 10000;
constexpr int32_t full_away_reputation = 7000;
// A competition followed by everyone: this reputation or more and no nation.
constexpr int16_t open_interest_reputation = 16;
// A human's holiday option that brings him back for his match.
constexpr int16_t back_for_match_option = 0x400;

// Process-wide: one for the program, as the pacing and the old result files need.
uint32_t idle_counter = 0;
bool old_result_files_removed = false;
std::unique_ptr<MATCH> held_match;
// A clone, not a pointer into the batch: the batch can be deleted and built again while the match
// is held, and play_fixture compares by value whether the fixture asked for is still this one.
std::unique_ptr<FIXTURE> held_fixture;

RANDOM_SEED seed_from_tick_count(const FIXTURE *, const QV_DATE &)
{
    // Two readings of the millisecond tick count; the generator is seeded from the
    // second number, so the pair replays the match.
    const uint32_t first_reading = host::get_tick_count();
    const uint32_t second_reading = host::get_tick_count();
    // The remainders keep the two numbers within 0 to 269 and 0 to 568: readings of 1000 and then
    // 1001 give 191 and 431.
    return RANDOM_SEED(second_reading % 270u, first_reading % 569u);
}

MATCHDAY_MANAGER::SEED_SOURCE seed_source = seed_from_tick_count;

bool is_earlier(const QV_DATE &a, const QV_DATE &b)
{
    return a.get_value() < b.get_value();
}

TEAM *as_team(TEAM_BASE *side)
{
    return dynamic_cast<TEAM *>(side);
}

int32_t reputation_of(TEAM_BASE *side)
{
    const TEAM *team = as_team(side);
    return team ? team->get_reputation() : 0;
}

HUMAN_NON_PLAYER *find_human(int32_t manager_id)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t i = 0; registry && i < registry->get_count(); ++i) {
        HUMAN_NON_PLAYER *human = registry->get_human(i);
        if (human && human->get_unique_id() == manager_id)
            return human;
    }
    return nullptr;
}

bool same_fixture(const FIXTURE &a, const FIXTURE &b)
{
    return a.home_team == b.home_team && a.away_team == b.away_team && a.date.get_value() == b.date.get_value() &&
           a.competition == b.competition;
}

bool is_on_holiday_or_absent(const HUMAN_NON_PLAYER &human)
{
    return human.is_away() || !human.is_present();
}

// The team's place in its owner's team list; -1 when it is not there.
int32_t place_in_owner(const TEAM_BASE *team)
{
    TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    if (!owner)
        return -1;
    ARRAY<TEAM_BASE *, int8_t> &teams = owner->get_teams();
    for (int32_t i = 0; i < teams.get_count(); ++i)
        if (teams.get(i) == team)
            return i;
    return -1;
}

// A played quick match keeps a second leg's tie in its own bytes; the result the
// competitions read keeps the aggregate.
void carry_aggregates(const FIXTURE &fixture, RESULT &played)
{
    RESULT from_fixture;
    from_fixture.init_from_fixture(fixture);
    const int8_t home_first_leg = from_fixture.home.aggregate_goals;
    const int8_t away_first_leg = from_fixture.away.aggregate_goals;
    // Both first-leg figures must be present, a negative one meaning there is none. A first leg of
    // 1 and 2 followed by a 2-0 gives 3 and 2; without a first leg both become -1.
    if (home_first_leg >= 0 && away_first_leg >= 0) {
        played.home.aggregate_goals = static_cast<int8_t>(home_first_leg + played.home.goals);
        played.away.aggregate_goals = static_cast<int8_t>(away_first_leg + played.away.goals);
    } else {
        played.home.aggregate_goals = played.away.aggregate_goals = -1;
    }
}

void remove_old_result_files()
{
    if (old_result_files_removed)
        return;
    old_result_files_removed = true;
    const FOLDER program(FOLDER::program_folder);
    program.delete_file(FILE_NAME("results"), FILE_TYPE(".txt"));
    program.delete_file(FILE_NAME("match_stats"), FILE_TYPE(".txt"));
}

} // namespace

// Sorts by manager id, then the more reputable competition, then the lower competition id; the
// kind of interest plays no part. An entry without a competition equals every entry of its
// manager, which has_unseen_interest uses to find one of them.
int compare_interests(const HUMAN_IMPORTANT_COMP &a, const HUMAN_IMPORTANT_COMP &b)
{
    if (a.manager_id != b.manager_id)
        return a.manager_id < b.manager_id ? -1 : 1;
    if (!a.comp || !b.comp)
        return 0;
    if (a.comp->get_reputation_level() != b.comp->get_reputation_level())
        return a.comp->get_reputation_level() > b.comp->get_reputation_level() ? -1 : 1;
    if (a.comp->get_unique_id() != b.comp->get_unique_id())
        return a.comp->get_unique_id() < b.comp->get_unique_id() ? -1 : 1;
    return 0;
}

VIEWED_FIXTURE_HUMAN *VIEWED_FIXTURE::find_watcher(int32_t manager_id, uint8_t kind) const
{
    for (int32_t i = 0; i < watchers.get_count(); ++i) {
        VIEWED_FIXTURE_HUMAN *watcher = watchers.get(i);
        if (watcher->manager_id == manager_id && watcher->interest == kind)
            return watcher;
    }
    return nullptr;
}

// The fixtures of the batch set up ahead of their turn, in order from the first whose
// result is not yet handed on: each with its match (simulated when quick, handed to the match
// workers when full), or the unplayed result that stands for a watched fixture, or nothing
// for a fixture not played.
class MATCHDAY_MANAGER::AHEAD_FIXTURES
{
public:
    // Held through a pointer in the deque, so the addresses of the match and job given to a worker
    // thread stay put as entries come and go. The members are destroyed last to first: the job
    // goes before the match it points to, and the match before the copy it was set up from.
    struct ENTRY
    {
        FIXTURE copy;
        std::unique_ptr<MATCH> match;
        std::unique_ptr<MATCH_WORKERS::JOB> job;
        std::unique_ptr<RESULT> unplayed;
    };

    ~AHEAD_FIXTURES()
    {
        // A match a thread still plays is waited for before it goes.
        for (const std::unique_ptr<ENTRY> &entry : entries)
            if (entry->job)
                MATCH_WORKERS::get().withdraw(*entry->job);
    }

    // The batch index of the first entry, and of the next fixture to set up.
    int32_t first = 0;
    // Equals first plus the number of entries while the window is whole: first at 5 with three
    // entries gives 8. set_up_ahead throws the window away when the sum no longer holds.
    int32_t next_set_up = 0;
    // Entries with a full match not yet handed on.
    int32_t full_matches = 0;
    std::deque<std::unique_ptr<ENTRY>> entries;
};

MATCHDAY_MANAGER::MATCHDAY_MANAGER() : PROCESS(process_ids::matchday_manager) {}

MATCHDAY_MANAGER::~MATCHDAY_MANAGER()
{
    discard_ahead();
    delete day_fixtures;
}

void MATCHDAY_MANAGER::clear()
{
    // Matches still playing are waited for before the rest is let go, as their threads read the
    // world's records.
    discard_ahead();
    delete day_fixtures;
    day_fixtures = nullptr;
    // The match events were read from the closed world's folder: they go with its data, and
    // the next world's first match reads its own. Kept, a match made after the world has gone
    // would take them for another language and look for a folder that no longer exists.
    MATCH_EVENT_HANDLER::reset_event_table();
}

bool MATCHDAY_MANAGER::held_match_pending()
{
    return held_match != nullptr;
}

// Blocks until the matches that a thread is playing have ended, then drops them with their
// results. next_fixture does not move, so in a batch that goes on the dropped fixtures are still
// due.
void MATCHDAY_MANAGER::discard_ahead()
{
    delete ahead;
    ahead = nullptr;
}

int32_t MATCHDAY_MANAGER::get_ahead_count() const
{
    return ahead ? static_cast<int32_t>(ahead->entries.size()) : 0;
}

int32_t MATCHDAY_MANAGER::tick()
{
    return process();
}

bool MATCHDAY_MANAGER::has_work() const
{
    return is_batch_open();
}

void MATCHDAY_MANAGER::receive_process_event(int32_t kind, MESSAGE *)
{
    if (kind != process_events::clock_tick)
        return;
    const GAME *game = get_game();
    if (game && game->is_finishing_match_window())
        return;
    // Needs at least one turn taken: a batch with none has no results to lose and is simply built
    // again.
    if (is_batch_open() && next_fixture > 0 && !results_processed) {
        // A tick that reaches an open batch would discard what it played: the played
        // results are handed on first.
        report_error(true, "MATCHDAY_MANAGER::receive_process_event() - A clock tick reached an open match day", 0);
        process_results();
    }
    prepare_match_day();
}

void MATCHDAY_MANAGER::set_seed_source(SEED_SOURCE source)
{
    seed_source = source ? source : seed_from_tick_count;
}

RANDOM_SEED MATCHDAY_MANAGER::draw_seed(const FIXTURE *fixture, const QV_DATE &now)
{
    return seed_source(fixture, now);
}

// The held match and its fixture go together, as play_fixture takes a held match without its
// fixture for a match of some other fixture. The match is dropped as it stands and leaves no
// result.
void MATCHDAY_MANAGER::reset_idle_counter()
{
    idle_counter = 0;
    held_match.reset();
    held_fixture.reset();
}

void MATCHDAY_MANAGER::empty_lists()
{
    // The results go with their list, so a RESULT pointer handed out by finish_match is good at
    // most until this call. The competitions are listed here but not owned, and stay.
    results.clear(true, false);
    interests.clear(true, false);
    viewed_fixtures.clear(true, false);
    day_comps.clear(false, false);
    if (MATCH_SERVER_GAME *server = get_match_server_game())
        server->clear_latest_scores();
}

void MATCHDAY_MANAGER::add_day_comp(ACTUAL_COMP *comp)
{
    if (!comp)
        return;
    for (int32_t i = 0; i < day_comps.get_count(); ++i)
        if (day_comps.get(i) == comp)
            return;
    day_comps.add(comp);
}

void MATCHDAY_MANAGER::start_stand_in_day()
{
    empty_lists();
    results_processed = 0;
}

bool MATCHDAY_MANAGER::prepare_match_day()
{
    // The window's indices count into the old batch, so it goes before the batch and next_fixture
    // are replaced.
    discard_ahead();
    delete day_fixtures;
    day_fixtures = nullptr;
    results_processed = 0;
    next_fixture = 0;
    background_play = 1;
    live_match_watched = 0;
    live_matches_started = 0;
    empty_lists();
    // A default date stands for no window; process_running passes null to end_match_day when it is
    // still so at the end.
    window_end = QV_DATE();
    latest_kick_off = QV_DATE();

    const DATABASE *database = get_database();
    if (!database)
        return false;
    const QV_DATE now = database->get_current_date();
    day_fixtures = collect_fixtures(now, now, nullptr);
    if (!day_fixtures) {
        results_processed = 1;
        return false;
    }
    // The sort hands over pointers to the list's slots, hence the double step to each competition.
    // Higher reputation comes first and the lower kind breaks a tie.
    if (day_comps.get_count() >= 2)
        day_comps.sort([](const void *a, const void *b) {
            const ACTUAL_COMP *x = *static_cast<ACTUAL_COMP *const *>(a);
            const ACTUAL_COMP *y = *static_cast<ACTUAL_COMP *const *>(b);
            if (x->get_reputation_level() != y->get_reputation_level())
                return x->get_reputation_level() > y->get_reputation_level() ? -1 : 1;
            return x->get_kind() < y->get_kind() ? -1 : x->get_kind() > y->get_kind() ? 1 : 0;
        });
    // Each fixture of the batch in its order; one given no official keeps the referee it had.
    if (OFFICIAL_MANAGER *officials = get_official_manager())
        for (int32_t i = 0; i < day_fixtures->get_count(); ++i)
            if (FIXTURE *fixture = day_fixtures->get(i))
                if (OFFICIAL *official = officials->assign_official(fixture))
                    fixture->referee = official;
    // After the officials: they were given out in the order of collection, and reordering first
    // could give a fixture another referee.
    order_fixtures();
    if (interests.get_count() > 0)
        if (MATCH_SERVER_GAME *server = get_match_server_game())
            server->build_latest_scores(*day_fixtures, day_comps);
    if (GAME *game = get_game())
        game->begin_match_day(interests.get_count() > 0);
    return true;
}

// Without a target the list just found becomes the batch; with one, its fixtures are moved over.
// The method calls itself for later slots while fixtures of interest turn up. A call that finds
// nothing returns the target as it was, which is null at the first call.
MATCHDAY_MANAGER::FIXTURE_BATCH *MATCHDAY_MANAGER::collect_fixtures(const QV_DATE &from, const QV_DATE &to,
                                                                    FIXTURE_BATCH *target)
{
    COMP_MANAGER *manager = get_comp_manager();
    FIXTURE_BATCH *found = manager ? manager->get_unplayed_fixtures(from, to) : nullptr;
    if (!found)
        return target;
    FIXTURE_BATCH *batch = target ? target : found;
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    bool of_interest = false;
    for (int32_t i = 0; i < found->get_count(); ++i) {
        FIXTURE *fixture = found->get(i);
        // Moves only forward, also across the nested calls, so the window is measured from the
        // latest kick-off of the whole batch.
        if (is_earlier(latest_kick_off, fixture->date))
            latest_kick_off = fixture->date;
        if (VIRTUAL_MANAGER *fillers = get_virtual_manager()) {
            fillers->pick_squad(fixture->home_team, fixture);
            fillers->pick_squad(fixture->away_team, fixture);
        }
        for (int32_t h = 0; registry && h < registry->get_count(); ++h) {
            HUMAN_NON_PLAYER *human = registry->get_human(h);
            TEAM_BASE *team = nullptr;
            // A missing human counts as none. Whatever other kind comes back lets the window
            // widen, but a viewed fixture is added only for a manager of a side or a follower of
            // the fixture.
            const uint8_t interest = human ? get_human_interest(*fixture, *human, team) : 0;
            if (interest == interest_kinds::none)
                continue;
            insert_interest(human->get_unique_id(), fixture->competition, interest);
            of_interest = true;
            if (interest == interest_kinds::manages_side || interest == interest_kinds::follows_fixture)
                add_viewed_fixture(fixture, *human, team, interest);
        }
        bool known = false;
        for (int32_t c = 0; c < day_comps.get_count(); ++c)
            known = known || day_comps.get(c) == fixture->competition;
        // A competition is checked against the humans once, at its first fixture. The entry that
        // came from the fixture itself was inserted before this, and insert_interest keeps what is
        // there, so the broader kind does not replace it.
        if (!known && fixture->competition) {
            day_comps.add(fixture->competition);
            for (int32_t h = 0; registry && h < registry->get_count(); ++h) {
                HUMAN_NON_PLAYER *human = registry->get_human(h);
                if (human && is_comp_of_interest(*fixture->competition, *human)) {
                    insert_interest(human->get_unique_id(), fixture->competition, interest_kinds::comp_of_interest);
                    of_interest = true;
                }
            }
        }
    }
    if (target) {
        // The fixtures move to the target; the list that brought them goes.
        for (int32_t i = 0; i < found->get_count(); ++i)
            target->add(found->get(i));
        found->clear(false, true);
        delete found;
    }

    if (of_interest && from.get_slot() != 0) {
        // The slot after this window is taken before the window's end moves: an extension
        // collects with the window's end itself as its last slot.
        QV_DATE next = to;
        next.next_time_slot();
        window_end = latest_kick_off;
        window_end.add_minutes(match_window_minutes);
        // A window that runs into another day is cut back by clearing the low eight bits of the
        // packed date, 0x1234562A becoming 0x12345600.
        if (window_end.get_year() != from.get_year() || window_end.get_day_of_year() != from.get_day_of_year())
            window_end.set_from_value(window_end.get_value() & ~0xFFu);
        // The widening stops when the next slot lies past the window's end; a nested call also
        // stops it by finding no fixture, or none that interests a human. A nested call starts one
        // slot after the last one covered, so no slot is asked for twice.
        if (!is_earlier(window_end, next))
            collect_fixtures(next, window_end, batch);
    }
    return batch;
}

void MATCHDAY_MANAGER::insert_interest(int32_t manager_id, ACTUAL_COMP *comp, uint8_t interest)
{
    HUMAN_IMPORTANT_COMP entry;
    entry.manager_id = manager_id;
    entry.comp = comp;
    entry.interest = interest;
    // A binary search for the place; an entry equal to one present is not inserted.
    int32_t low = 0;
    // With entries for managers 2, 5 and 9 and a new one for 7, the middle is 5 and low becomes 2;
    // then the middle is 9 and high becomes 2; the entry goes in at place 2.
    int32_t high = interests.get_count();
    while (low < high) {
        const int32_t middle = (low + high) / 2;
        const int order = compare_interests(*interests.get(middle), entry);
        // The stored kind of interest stays even when the new one differs, since the comparison
        // ignores it.
        if (order == 0)
            return;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    interests.insert(new HUMAN_IMPORTANT_COMP(entry), low);
}

uint8_t MATCHDAY_MANAGER::get_human_interest(const FIXTURE &fixture, const HUMAN_NON_PLAYER &human,
                                             TEAM_BASE *&team)
{
    // team is set for the manager of one of the sides and stays null for the other kinds, which
    // add_viewed_fixture allows for. The tests run from the closest tie to the loosest and the
    // first that fits is the answer.
    team = nullptr;
    const TEAM *home = as_team(fixture.home_team);
    const TEAM *away = as_team(fixture.away_team);
    if (home && home->get_manager() == &human) {
        team = fixture.home_team;
        return interest_kinds::manages_side;
    }
    if (away && away->get_manager() == &human) {
        team = fixture.away_team;
        return interest_kinds::manages_side;
    }
    FIXTURE_ID id;
    fixture.get_id(id);
    for (int32_t i = 0; i < human.get_followed_count(); ++i) {
        const FIXTURE_ID *followed = human.get_followed_fixture(i);
        if (followed && followed->get_date_key() == id.get_date_key() &&
            followed->get_team_index() == id.get_team_index())
            return interest_kinds::follows_fixture;
    }
    if ((home && home->is_human_managed(false)) || (away && away->is_human_managed(false)))
        return interest_kinds::other_human_plays;
    // With no human at either side, a fixture_kind of 5 or more still counts as of interest.
    return fixture.fixture_kind < 5 ? interest_kinds::none : interest_kinds::other_human_plays;
}

bool MATCHDAY_MANAGER::is_comp_of_interest(const ACTUAL_COMP &comp, const HUMAN_NON_PLAYER &human)
{
    TEAM *team = as_team(human.get_club_team());
    if (team && team->get_division() == &comp)
        return true;
    // Asked before the statistics and the reputation, so a competition of another continent is
    // ruled out whatever those would say. It needs the human's club side and that side's nation;
    // without them the later tests decide.
    if (comp.get_continent() && team) {
        const NATION *nation = team->get_nation();
        if (nation && nation->get_continent() != comp.get_continent())
            return false;
    }
    if (COMP_STATS *stats = comp.get_comp_stats()) {
        TEAM *second = as_team(human.get_national_team());
        if ((team && stats->get_team_stats(team, false)) || (second && stats->get_team_stats(second, false)))
            return true;
    }
    return comp.get_reputation_level() >= open_interest_reputation && !comp.get_nation();
}

VIEWED_FIXTURE *MATCHDAY_MANAGER::find_viewed(const FIXTURE &fixture) const
{
    for (int32_t i = 0; i < viewed_fixtures.get_count(); ++i) {
        VIEWED_FIXTURE *viewed = viewed_fixtures.get(i);
        if (viewed->fixture == &fixture || (viewed->fixture && same_fixture(*viewed->fixture, fixture)))
            return viewed;
    }
    return nullptr;
}

VIEWED_FIXTURE *MATCHDAY_MANAGER::find_watched_by(int32_t manager_id, VIEWED_FIXTURE_HUMAN **watcher) const
{
    // The kinds form the outer loop, so a fixture in which the manager's own side plays is found
    // before one he follows, wherever the two stand in the list.
    for (const uint8_t kind : {interest_kinds::manages_side, interest_kinds::follows_fixture}) {
        for (int32_t i = 0; i < viewed_fixtures.get_count(); ++i) {
            VIEWED_FIXTURE *viewed = viewed_fixtures.get(i);
            if (VIEWED_FIXTURE_HUMAN *entry = viewed->find_watcher(manager_id, kind)) {
                if (watcher)
                    *watcher = entry;
                return viewed;
            }
        }
    }
    if (watcher)
        *watcher = nullptr;
    return nullptr;
}

void MATCHDAY_MANAGER::add_viewed_fixture(FIXTURE *fixture, HUMAN_NON_PLAYER &human, TEAM_BASE *team, uint8_t kind)
{
    GAME *game = get_game();
    if (!game || !game->get_enable_match_screen())
        return;
    // A manager who is away is considered only with the option set and a window of his client
    // open. He is then brought back from holiday here, before the later tests, which can still
    // turn the fixture down.
    if (is_on_holiday_or_absent(human)) {
        if (!(human.away_options & back_for_match_option))
            return;
        CLIENT_WINDOW *window = game->get_client_window(&human);
        if (!window)
            return;
        game->set_manager_holiday(window->get_link(), 0, &human, -1, nullptr, 0, nullptr);
    }
    // A manager who leaves the cup and friendly matches of a side to his staff does not
    // watch them.
    if (team && (fixture->competition && (fixture->competition->get_type_code() == comp_types::under_21_and_friendly ||
                                          fixture->competition->get_type_code() == comp_types::friendly_tournament))) {
        STAFF_OPTIONS &options = team->is_national() ? human.national_options : human.club_options;
        const STAFF_OPTIONS::TEAM_ENTRY *settings = HUMAN_NON_PLAYER::options_entry_for_team(options, team);
        if (settings && settings->coach_takes_friendlies != 0)
            return;
    }
    const int32_t manager_id = human.get_unique_id();
    VIEWED_FIXTURE_HUMAN *old_entry = nullptr;
    if (VIEWED_FIXTURE *old = find_watched_by(manager_id, &old_entry)) {
        if (team != old->fixture->home_team && team != old->fixture->away_team) {
            const TEAM *new_team = as_team(team);
            const TEAM *old_team = as_team(old_entry->team);
            if (new_team && old_team) {
                // Two sides of one owner are ranked by their place in his team list, so a side at
                // place 0 keeps the human against one at place 2. With different owners the higher
                // reputation is preferred, and a tie does not protect the older fixture.
                if (new_team->get_owner() == old_team->get_owner()) {
                    if (place_in_owner(old_team) < place_in_owner(new_team))
                        return;
                } else if (new_team->get_reputation() < old_team->get_reputation()) {
                    return;
                }
            }
            // A side he manages is not given up for a fixture he follows. For a followed fixture
            // team is null, so the comparison of sides above does not run and this test is needed.
            if (old_entry->interest == interest_kinds::manages_side && kind == interest_kinds::follows_fixture)
                return;
            for (int32_t i = old->watchers.get_count() - 1; i >= 0; --i)
                if (old->watchers.get(i)->manager_id == manager_id)
                    old->watchers.remove(i, true, true);
        }
    }
    if (find_viewed(*fixture))
        return;
    auto *viewed = new VIEWED_FIXTURE;
    viewed->fixture = fixture;
    viewed_fixtures.add(viewed);
    if (kind == interest_kinds::manages_side || kind == interest_kinds::follows_fixture) {
        auto *watcher = new VIEWED_FIXTURE_HUMAN;
        watcher->manager_id = manager_id;
        watcher->interest = kind;
        watcher->team = team;
        viewed->watchers.add(watcher);
    }
}

// Three passes, each keeping the batch's order: unwatched fixtures of a competition that also has
// a watched one, then the other unwatched ones, then the watched. With A watched in a cup, B in a
// league and C in the same cup, the order becomes C, B, A. With nothing watched the batch stays as
// collected.
void MATCHDAY_MANAGER::order_fixtures()
{
    if (!day_fixtures || viewed_fixtures.get_count() == 0)
        return;
    const int32_t count = day_fixtures->get_count();
    std::unique_ptr<bool[]> taken(new bool[count]());
    auto *ordered = new FIXTURE_BATCH;
    auto comp_is_viewed = [this](const ACTUAL_COMP *comp) {
        for (int32_t v = 0; v < viewed_fixtures.get_count(); ++v)
            if (viewed_fixtures.get(v)->fixture && viewed_fixtures.get(v)->fixture->competition == comp)
                return true;
        return false;
    };
    for (int32_t pass = 0; pass < 3; ++pass) {
        for (int32_t i = 0; i < count; ++i) {
            if (taken[i])
                continue;
            FIXTURE *fixture = day_fixtures->get(i);
            const bool watched = find_viewed(*fixture) != nullptr;
            const bool take = pass == 0   ? !watched && comp_is_viewed(fixture->competition)
                              : pass == 1 ? !watched
                                          : true;
            if (take) {
                taken[i] = true;
                ordered->add(fixture);
            }
        }
    }
    day_fixtures->clear(false, true);
    delete day_fixtures;
    day_fixtures = ordered;
}

bool MATCHDAY_MANAGER::are_watchers_clear() const
{
    for (int32_t i = 0; i < viewed_fixtures.get_count(); ++i) {
        const VIEWED_FIXTURE *viewed = viewed_fixtures.get(i);
        // A fixture whose live session never opened holds no one: result processing
        // plays it.
        if (viewed->finished || !viewed->session_started)
            continue;
        for (int32_t w = 0; w < viewed->watchers.get_count(); ++w) {
            // A manager id that no longer finds a human holds nothing up, nor does a human who is
            // away or not present.
            const HUMAN_NON_PLAYER *human = find_human(viewed->watchers.get(w)->manager_id);
            if (human && !is_on_holiday_or_absent(*human))
                return false;
        }
    }
    return true;
}

int32_t MATCHDAY_MANAGER::process()
{
    if (!is_batch_open())
        return tick_results::go_on;
    const GAME *game = get_game();
    if (game && game->is_running())
        process_running();
    else
        process_stopped();
    return tick_results::go_on;
}

void MATCHDAY_MANAGER::process_running()
{
    GAME *game = get_game();
    live_match_watched = 0;
    // The first running step of a batch with viewed fixtures just opens their sessions; the turns
    // begin on a later step. live_matches_started keeps this to one try.
    if (viewed_fixtures.get_count() > 0 && !live_matches_started) {
        start_live_matches();
        if (game)
            game->reset_ready_flags(false, 0);
        return;
    }
    const bool watchers_clear = are_watchers_clear();
    if (next_fixture < day_fixtures->get_count()) {
        if (!watchers_clear)
            return;
        const uint32_t taken = idle_counter++;
        // The counter is read before it is raised, so with a pace of 4 the steps numbered 0, 4 and
        // 8 would do work and those between return. It is process-wide and shared with the stopped
        // path.
        if (taken % running_pace != 0)
            return;
        // The pending fixtures are set up ahead of their turns, in their order, so that the
        // full matches play on the match workers meanwhile; each turn hands one result on,
        // in the batch's order. A match held from the stopped phase is finished first, at
        // its own turn.
        if (!held_match_pending())
            set_up_ahead();
        RESULT *result = nullptr;
        // False means that no window stands at this turn, as when a held match kept set_up_ahead
        // from being called. The fixture is then played here to its end, the last argument of
        // play_fixture being false.
        if (!take_ahead(result)) {
            const FIXTURE *fixture = day_fixtures->get(next_fixture);
            // Moved on before the play, so a null fixture or one that gives no result still uses
            // up its turn.
            ++next_fixture;
            result = fixture ? play_fixture(*fixture, true, false) : nullptr;
        }
        if (result)
            show_progress(result, next_fixture, day_fixtures->get_count());
        return;
    }
    if (!watchers_clear)
        return;
    // Reached with all turns taken and no present viewer left in an unfinished session. The batch
    // still exists while the results are processed and goes straight after, before the game is
    // told that the day is over.
    process_results();
    delete day_fixtures;
    day_fixtures = nullptr;
    if (game && game->is_game_in_progress())
        game->end_progress();
    if (game)
        game->end_match_day(window_end.get_value() == QV_DATE().get_value() ? nullptr : &window_end);
}

void MATCHDAY_MANAGER::process_stopped()
{
    GAME *game = get_game();
    if (live_match_watched || !background_play)
        return;
    if (next_fixture < day_fixtures->get_count()) {
        const uint32_t taken = idle_counter++;
        if (taken % stopped_pace != 0)
            return;
        RESULT *result = nullptr;
        if (take_ahead(result)) {
            // Set up ahead while game time ran: its turn hands it on whatever it was.
            const MATCH_SERVER *server = get_match_server();
            if ((!server || !server->has_watched_session()) && game && game->was_interrupted())
                show_progress(nullptr, next_fixture, day_fixtures->get_count());
            return;
        }
        const FIXTURE *fixture = day_fixtures->get(next_fixture);
        // A held match needs several calls: the first sets it up and returns null, later ones play
        // a slice each, and the one that ends it returns the result. next_fixture therefore stays
        // put until a result comes, so that the same fixture is asked for again.
        if (!fixture || !play_fixture(*fixture, true, true))
            return;
        const MATCH_SERVER *server = get_match_server();
        if ((!server || !server->has_watched_session()) && game && game->was_interrupted())
            show_progress(nullptr, next_fixture, day_fixtures->get_count());
        ++next_fixture;
        return;
    }
    // All turns are taken: later stopped steps return at once, and the results wait for the
    // running path to process them.
    background_play = 0;
    if (game && game->is_game_in_progress())
        game->end_progress();
}

// The rules run in order and the first that applies decides. True means that the match is
// simulated while it is being set up; false gives it the full engine.
bool MATCHDAY_MANAGER::use_quick_simulation(const FIXTURE &fixture)
{
    const GAME *game = get_game();
    const DATABASE *database = get_database();
    if (!game || !game->get_enable_match_engine())
        return true;
    if (database && game->get_start_date().is_after(database->get_current_date()))
        return true;
    TEAM *home = as_team(fixture.home_team);
    TEAM *away = as_team(fixture.away_team);
    if ((home && home->is_human_managed(true)) || (away && away->is_human_managed(true)))
        return false;
    const TEAM_CONTAINER *home_club = home ? home->get_owner() : nullptr;
    const TEAM_CONTAINER *away_club = away ? away->get_owner() : nullptr;
    if ((home_club && !home->is_national() && home_club->is_human_managed(false)) ||
        (away_club && !away->is_national() && away_club->is_human_managed(false)))
        return false;
    if (fixture.is_full_international())
        return false;
    const ACTUAL_COMP *comp = fixture.competition;
    if (comp && comp->get_continent() && !comp->get_nation())
        return false;
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h) {
        const HUMAN_NON_PLAYER *human = registry->get_human(h);
        const TEAM *team = human ? as_team(human->get_club_team()) : nullptr;
        if (!team)
            continue;
        TEAM_CONTAINER *club = team->get_owner();
        // Owners are compared, so another side of the human's club counts as much as the one he
        // manages.
        if (club && ((home && home->get_owner() == club) || (away && away->get_owner() == club)))
            return false;
        // Rivals get the full engine too: when both sides are of one kind and the human's club has
        // a side of that kind in the division of either, the fixture bears on that club's own
        // table.
        if (club && home && away && home->get_kind() == away->get_kind()) {
            const COMP *home_league = home->get_division();
            const COMP *away_league = away->get_division();
            ARRAY<TEAM_BASE *, int8_t> &teams = club->get_teams();
            for (int32_t t = 0; t < teams.get_count(); ++t) {
                const TEAM *own = as_team(teams.get(t));
                if (!own || own->get_kind() != home->get_kind() || !own->get_division())
                    continue;
                if ((home_league && own->get_division() == home_league) ||
                    (away_league && own->get_division() == away_league))
                    return false;
            }
        }
    }
    // Leagues and cups of a nation are settled here by its rule group. Regional competitions, the
    // excepted id and the remaining types fall through to the reputations.
    if (comp && !comp->is_regional() && comp->get_unique_id() != always_full_comp_id && comp->get_nation()) {
        const uint8_t type = comp->get_type_code();
        const bool league_fixture = type == comp_types::top_league || type == comp_types::lower_league;
        const bool domestic_cup = type == comp_types::national_cup || type == comp_types::league_cup ||
                                  type == comp_types::other_cup || type == comp_types::super_cup ||
                                  type == comp_types::regional_leagues;
        if (league_fixture || domestic_cup) {
            const RULE_GROUP *group = comp->get_nation()->get_rule_group();
            if (!group)
                return true;
            // Asked before the group's active mark, so two sides of kind 1 are simulated quickly
            // even when the group is active.
            if (home && away && home->get_kind() == 1 && away->get_kind() == 1)
                return true;
            return group->active == 0;
        }
    }
    // Quick needs both limits kept: 3000 at home and 6999 away sum to 9999 and are quick. An away
    // side at 7000 gets the full engine whatever the home side, and so do 5200 and 4900, which sum
    // to 10100. A side that is not a TEAM counts as 0.
    return reputation_of(fixture.home_team) + reputation_of(fixture.away_team) < full_reputation_sum &&
           reputation_of(fixture.away_team) < full_away_reputation;
}

// Returns the result once the match is played and stored. Null covers several cases: a held match
// not yet finished, a watched fixture, one played already, and a match that could not be set up or
// has no statistics.
RESULT *MATCHDAY_MANAGER::play_fixture(const FIXTURE &fixture, bool from_batch, bool held)
{
    const DATABASE *database = get_database();
    // Drawn before a held match is looked at. A held match goes on with the seed kept in it; this
    // one serves a match set up further down.
    const RANDOM_SEED seed = draw_seed(&fixture, database ? database->get_current_date() : QV_DATE());
    const bool quick = use_quick_simulation(fixture);

    if (held_match) {
        if (!held_fixture || !same_fixture(*held_fixture, fixture)) {
            // The batch was built again under a match held for another fixture: that
            // match is finished and stored first, once, then the fixture asked for is
            // played as asked.
            std::unique_ptr<MATCH> other = std::move(held_match);
            // Both pointers are emptied before the other match is run and finished, so nothing is
            // held when the fixture asked for is set up below.
            std::unique_ptr<FIXTURE> other_fixture = std::move(held_fixture);
            {
                const FIXTURE_DRAWS draws(other->seed, FIXTURE_DRAWS::play);
                other->run(5, 0, 0, 0, -1);
            }
            finish_match(other.release());
        } else if (held) {
            {
                const FIXTURE_DRAWS draws(held_match->seed, FIXTURE_DRAWS::play);
                held_match->run(run_modes::run_through, 0, 0, 0, held_match->now + held_match_ticks);
            }
            // Not finished: both pointers stay, and the next stopped step carries on from here.
            if (!(held_match->state_flags & match_states::finished))
                return nullptr;
            held_fixture.reset();
            return finish_match(held_match.release());
        } else {
            {
                const FIXTURE_DRAWS draws(held_match->seed, FIXTURE_DRAWS::play);
                held_match->run(5, 0, 0, 0, -1);
            }
            held_fixture.reset();
            return finish_match(held_match.release());
        }
    }

    remove_old_result_files();
    // A RESULT whose home goals still read 255 counts as not played and goes on.
    if (fixture.is_result() && static_cast<const RESULT &>(fixture).get_goals(0, false, false) != 255)
        return nullptr;
    if (from_batch && find_viewed(fixture)) {
        if (held) {
            // Ends background play and leaves next_fixture alone, so the watched fixture waits for
            // game time to run, when its session can open.
            background_play = 0;
            GAME *game = get_game();
            if (game && game->is_game_in_progress())
                game->end_progress();
            return nullptr;
        }
        auto *unplayed = new RESULT;
        unplayed->init_from_fixture(fixture);
        unplayed->stats_key = -1;
        results.add(unplayed);
        return nullptr;
    }

    FIXTURE copy(fixture);
    std::unique_ptr<MATCH> match(set_up_match(fixture, copy, seed, quick));
    if (!match)
        return nullptr;
    // A quick match was already simulated by set_up_match and goes straight to finish_match.
    if (!quick) {
        if (held) {
            held_match = std::move(match);
            held_fixture.reset(fixture.clone());
            return nullptr;
        }
        const WORK_METER::SCOPE measured(play_meter);
        const FIXTURE_DRAWS draws(seed, FIXTURE_DRAWS::play);
        match->run(5, 0, 0, 0, -1);
    }
    return finish_match(match.release());
}

// Works on the caller's copy, so the attendance estimate leaves the batch's fixture as it was. The
// caller owns the match returned: a quick one is already played, a full one stands ready for its
// kick-off. Null means that it cannot be used.
MATCH *MATCHDAY_MANAGER::set_up_match(const FIXTURE &fixture, FIXTURE &copy, const RANDOM_SEED &seed, bool quick)
{
    // The scope lasts to the end of the method, so a quick match also plays on the set-up draws
    // and has no play step of its own.
    const FIXTURE_DRAWS draws(seed, FIXTURE_DRAWS::set_up);
    copy.estimate_attendance();
    // Both squads catch up on their training before they take the field.
    if (TRAINING_MANAGER *training = get_training_manager())
        training->update_fixture(copy);
    auto match = std::make_unique<MATCH>();
    {
        const WORK_METER::SCOPE measured(set_up_meter);
        match->setup_from_fixture(copy, seed, quick, !quick);
    }
    if (!match->is_usable())
        return nullptr;
    if (quick) {
        {
            const WORK_METER::SCOPE measured(set_up_meter);
            match->prepare_kick_off(0, true);
        }
        const WORK_METER::SCOPE measured(play_meter);
        match->quick_simulate();
        carry_aggregates(fixture, match->stats->result);
    } else {
        // Written before prepare_kick_off runs, so the file holds the match as setup_from_fixture
        // left it, and before the meter starts, so the file work is not measured as set-up.
        write_match_file(*match, false);
        const WORK_METER::SCOPE measured(set_up_meter);
        match->prepare_kick_off(0, false);
    }
    return match.release();
}

// Extends the window on the calling thread, in batch order, from next_set_up on. The workers
// receive full matches that are completely set up, while quick ones are played right here.
void MATCHDAY_MANAGER::set_up_ahead()
{
    if (!day_fixtures || next_fixture >= day_fixtures->get_count())
        return;
    if (ahead && ahead->first + static_cast<int32_t>(ahead->entries.size()) != ahead->next_set_up)
        discard_ahead();
    // An emptied window that no longer stands at the turn, as after fixtures played outside it, is
    // begun again at next_fixture.
    if (ahead && ahead->entries.empty() && ahead->next_set_up != next_fixture)
        discard_ahead();
    if (!ahead) {
        ahead = new AHEAD_FIXTURES;
        ahead->first = ahead->next_set_up = next_fixture;
    }
    const DATABASE *database = get_database();
    // The limit counts full matches alone: quick ones, watched fixtures and empty entries pass
    // freely, so the window can hold more than 48 entries.
    while (ahead->next_set_up < day_fixtures->get_count() && ahead->full_matches < MATCH_WORKERS::ahead_matches) {
        auto entry = std::make_unique<AHEAD_FIXTURES::ENTRY>();
        // The steps of play_fixture for a fixture of the batch, not held, up to the play.
        if (const FIXTURE *fixture = day_fixtures->get(ahead->next_set_up)) {
            const RANDOM_SEED seed = draw_seed(fixture, database ? database->get_current_date() : QV_DATE());
            const bool quick = use_quick_simulation(*fixture);
            remove_old_result_files();
            if (fixture->is_result() && static_cast<const RESULT *>(fixture)->get_goals(0, false, false) != 255) {
                // Played already: its turn hands nothing on.
            } else if (find_viewed(*fixture)) {
                entry->unplayed = std::make_unique<RESULT>();
                entry->unplayed->init_from_fixture(*fixture);
                entry->unplayed->stats_key = -1;
            } else {
                entry->copy = *fixture;
                entry->match.reset(set_up_match(*fixture, entry->copy, seed, quick));
                if (entry->match && !quick) {
                    entry->job = std::make_unique<MATCH_WORKERS::JOB>(entry->match.get());
                    // From here a worker may be playing the match, so it is left alone until
                    // wait_for or withdraw. With one thread nothing starts yet.
                    MATCH_WORKERS::get().submit(*entry->job);
                    ++ahead->full_matches;
                }
            }
        }
        // Pushed also when nothing was set up, so that an entry's place still tells which fixture
        // it stands for.
        ahead->entries.push_back(std::move(entry));
        ++ahead->next_set_up;
    }
}

// True means that the turn was taken, not that there is a result: that is null for a watched
// fixture, one played already and a match that could not be set up. False leaves the turn with the
// caller.
bool MATCHDAY_MANAGER::take_ahead(RESULT *&result)
{
    result = nullptr;
    if (!ahead || ahead->entries.empty() || ahead->first != next_fixture)
        return false;
    // Taken out of the window first, so that discard_ahead below cannot destroy the entry while
    // its reports are still needed.
    std::unique_ptr<AHEAD_FIXTURES::ENTRY> entry = std::move(ahead->entries.front());
    ahead->entries.pop_front();
    ++ahead->first;
    ++next_fixture;
    if (entry->unplayed) {
        results.add(entry->unplayed.release());
    } else if (entry->match) {
        if (entry->job) {
            --ahead->full_matches;
            {
                const WORK_METER::SCOPE measured(play_meter);
                MATCH_WORKERS::get().wait_for(*entry->job);
            }
            if (entry->job->failed) {
                // The match stopped at an error: the day goes no further. The matches still
                // playing are waited for, so that no thread runs on while the game's thread
                // ends the program with the error, through the one reporter, here.
                discard_ahead();
                entry->job->reports.report_all();
            }
            // What the play reported comes where the play stands in the day's order.
            entry->job->reports.report_all();
            // The job points to the match, so it goes before finish_match takes the match over and
            // destroys it.
            entry->job.reset();
        }
        result = finish_match(entry->match.release());
    }
    // The last entry of the batch ends the window; before that an emptied one is kept for the
    // fixtures still to be set up.
    if (ahead->entries.empty() && ahead->next_set_up >= (day_fixtures ? day_fixtures->get_count() : 0))
        discard_ahead();
    return true;
}

// Takes ownership of the match, which is destroyed on return. The result belongs to the results
// list and the caller only borrows it. A match without statistics is dropped with nothing stored
// or counted.
RESULT *MATCHDAY_MANAGER::finish_match(MATCH *played)
{
    const RESULTS_SCOPE measured(*this);
    std::unique_ptr<MATCH> match(played);
    if (!match->stats)
        return nullptr;
    // The result step counts its draws from the start again, so the numbers drawn while storing do
    // not depend on how many generators the play made.
    const FIXTURE_DRAWS draws(match->seed, FIXTURE_DRAWS::result);
    if (viewed_fixtures.get_count() > 0)
        if (MATCH_SERVER_GAME *server = get_match_server_game())
            server->add_final_score(*match->stats);
    COMP_MANAGER *manager = get_comp_manager();
    if (MATCH_STATS_MANAGER *store = manager ? manager->get_match_stats_manager() : nullptr)
        store->store_match_stats(*match, *match->stats, nullptr);
    auto *result = new RESULT(match->stats->result);
    // The number is read after store_match_stats has run on the same statistics, and ties the
    // result to them.
    result->stats_key = match->stats->get_match_number();
    // Every player who took part leaves the pitch tired, match-fit, perhaps injured.
    if (INJURY_MANAGER *injuries = get_injury_manager())
        injuries->process_match(match.get(), result);
    results.add(result);
    ++played_count;
    return result;
}

void MATCHDAY_MANAGER::write_match_file(MATCH &match, bool snapshot_only) const
{
    // The match at kick-off, "<home id><away id>-<home kind><away kind>" in the temporary
    // folder: the statistics store files it under the match's number once it is played.
    // A later match of the same two sides and kinds overwrites it.
    FILE_NAME name;
    if (!snapshot_only && match.stats && MATCH_STATS_MANAGER::get_snapshot_name(*match.stats, name)) {
        FILE_STREAM file;
        if (file.open(FOLDER(FOLDER::temporary_folder), name, FILE_TYPE(".pkm"), FILE_STREAM::write_binary,
                      MATCH::file_version, 0)) {
            const bool packed = match.pack(file);
            // close is called first in the condition, so the file is closed even when the packing
            // failed, and either failure is reported.
            if (!file.close() || !packed)
                report_error(true, "MATCHDAY_MANAGER::write_match_file() - The match file could not be written", 0);
        }
    }
    match.write_snapshot();
}

void MATCHDAY_MANAGER::show_progress(const RESULT *result, int32_t step, int32_t count) const
{
    // The text names both teams and their goals, for every fixture: it is built only when
    // a display will show it.
    GAME *game = get_game();
    if (!game || !game->is_game_in_progress() || !has_progress_display())
        return;
    RAW_STRING text;
    // Without a result the text stays empty and just the step and count are sent; the stopped path
    // uses it so.
    if (result) {
        text.translate("<%team#1-short> <%number#1> <%team#2-short> <%number#2>", 0);
        text.insert_client(1, result->home_team, 0);
        text.insert_number(1, result->get_goals(0, false, false));
        text.insert_client(2, result->away_team, 0);
        text.insert_number(2, result->get_goals(1, false, false));
    }
    game->send_progress_text(8, text, step, count);
}

void MATCHDAY_MANAGER::start_live_matches()
{
    // Once per batch: a session that cannot be opened plays its fixture in result
    // processing instead of holding the idle step here for ever.
    live_matches_started = 1;
    // One seed for the watched matches of this start, its own for each date and slot.
    const DATABASE *database = get_database();
    const RANDOM_SEED seed = draw_seed(nullptr, database ? database->get_current_date() : QV_DATE());
    MATCH_SERVER_GAME *server = get_match_server_game();
    if (server)
        server->clear_sessions();
    const GAME *game = get_game();
    for (int32_t i = 0; i < viewed_fixtures.get_count(); ++i) {
        VIEWED_FIXTURE *viewed = viewed_fixtures.get(i);
        viewed->seed = seed;
        if (!viewed->fixture)
            continue;
        viewed->fixture->estimate_attendance();
        if (TRAINING_MANAGER *training = get_training_manager())
            training->update_fixture(*viewed->fixture);
        FIXTURE_ID id;
        viewed->fixture->get_id(id);
        MATCH_SESSION *session = server ? server->open_session(id, true) : nullptr;
        if (!session)
            continue;
        // The managers of a side watch from their windows and pace the session; those who
        // follow the fixture only lend it their pace when no one of a side watches.
        bool side_joined = false;
        bool follower_seen = false;
        double follower_speed = 1.0;
        uint8_t follower_mode = 2;
        for (int32_t w = 0; w < viewed->watchers.get_count(); ++w) {
            const VIEWED_FIXTURE_HUMAN *watcher = viewed->watchers.get(w);
            const HUMAN_NON_PLAYER *human = find_human(watcher->manager_id);
            if (!human)
                continue;
            if (watcher->interest == interest_kinds::manages_side) {
                const CLIENT_WINDOW *window = game ? game->get_client_window(human) : nullptr;
                // A manager with no window, or whom the session does not take, has no say in its
                // pace, and a follower's pace can then apply.
                if (!window || !session->add_client(window->get_link(), 1))
                    continue;
                // The slowest manager sets the pace: rates of 2.0 and 0.5 give 0.5 in either
                // order. Testing side_joined lets the first one replace whatever the session began
                // with, even by a higher rate.
                if (!side_joined || human->match_view_rate < session->speed)
                    session->speed = human->match_view_rate;
                if (!side_joined || human->match_view_mode < session->highlight_mode)
                    session->highlight_mode = human->match_view_mode;
                side_joined = true;
            } else if (watcher->interest == interest_kinds::follows_fixture) {
                if (!follower_seen || human->match_view_rate < follower_speed)
                    follower_speed = human->match_view_rate;
                if (!follower_seen || human->match_view_mode < follower_mode)
                    follower_mode = human->match_view_mode;
                follower_seen = true;
            }
        }
        if (!side_joined && follower_seen) {
            session->speed = follower_speed;
            session->highlight_mode = follower_mode;
        }
        viewed->session_started = 1;
    }
}

MATCH *MATCHDAY_MANAGER::create_live_match(const FIXTURE_ID &id)
{
    for (int32_t i = 0; i < viewed_fixtures.get_count(); ++i) {
        VIEWED_FIXTURE *viewed = viewed_fixtures.get(i);
        // Found by the home side alone; the date in the id is not compared, and the first viewed
        // fixture that fits is taken.
        if (!viewed->fixture || !viewed->fixture->home_team ||
            viewed->fixture->home_team->get_index() != id.get_team_index())
            continue;
        auto *match = new MATCH;
        // Uses the seed that start_live_matches put in the viewed fixture, so that has to run
        // first.
        match->setup_from_fixture(*viewed->fixture, viewed->seed, false, true);
        viewed->match = match;
        // Snapshot only: store_finished_match writes the full match file when the match is over.
        write_match_file(*match, true);
        return match;
    }
    return nullptr;
}

void MATCHDAY_MANAGER::store_finished_match(MATCH_SESSION *session)
{
    const MATCH *played = session ? session->get_match() : nullptr;
    if (!played || !played->stats)
        return;
    const TEAM_BASE *home = played->stats->result.home_team;
    for (int32_t i = 0; i < viewed_fixtures.get_count(); ++i) {
        VIEWED_FIXTURE *viewed = viewed_fixtures.get(i);
        if (viewed->fixture && viewed->fixture->home_team == home) {
            // Lets are_watchers_clear pass over this fixture, so that the turns and the processing
            // of results can go on.
            viewed->finished = 1;
            break;
        }
    }
    // The match file holds the match at kick-off with the changes made during it, so that
    // it plays again as it was watched.
    if (std::unique_ptr<MATCH> kick_off(session->unpack_start_message()); kick_off)
        write_match_file(*kick_off, false);
    if (GAME *game = get_game())
        game->send_match_states();
}

// Runs the interest test over the whole batch for one human. It does nothing without an open batch
// or while game time runs.
void MATCHDAY_MANAGER::attach_human(HUMAN_NON_PLAYER *human)
{
    const GAME *game = get_game();
    if (!human || !is_batch_open() || (game && game->is_running()))
        return;
    for (int32_t i = 0; i < day_fixtures->get_count(); ++i) {
        FIXTURE *fixture = day_fixtures->get(i);
        TEAM_BASE *team = nullptr;
        const uint8_t kind = get_human_interest(*fixture, *human, team);
        if (kind == interest_kinds::manages_side || kind == interest_kinds::follows_fixture)
            add_viewed_fixture(fixture, *human, team, kind);
    }
}

void MATCHDAY_MANAGER::recheck_followed_matches(HUMAN_NON_PLAYER *human)
{
    const GAME *game = get_game();
    if (!human || !is_batch_open() || (game && game->is_running()))
        return;
    const int32_t manager_id = human->get_unique_id();
    for (int32_t i = 0; i < viewed_fixtures.get_count(); ++i) {
        VIEWED_FIXTURE *viewed = viewed_fixtures.get(i);
        if (viewed->session_started || !viewed->fixture)
            continue;
        TEAM_BASE *team = nullptr;
        // He still follows it, so his entry stays. A different answer, managing one of the sides
        // included, drops him as a follower of this fixture.
        if (get_human_interest(*viewed->fixture, *human, team) == interest_kinds::follows_fixture)
            continue;
        for (int32_t w = viewed->watchers.get_count() - 1; w >= 0; --w) {
            const VIEWED_FIXTURE_HUMAN *watcher = viewed->watchers.get(w);
            if (watcher->manager_id == manager_id && watcher->interest == interest_kinds::follows_fixture)
                viewed->watchers.remove(w, true, true);
        }
    }
    attach_human(human);
}

void MATCHDAY_MANAGER::detach_human(HUMAN_NON_PLAYER *human)
{
    if (!human)
        return;
    VIEWED_FIXTURE *viewed = find_watched_by(human->get_unique_id(), nullptr);
    if (!viewed)
        return;
    for (int32_t i = viewed->watchers.get_count() - 1; i >= 0; --i) {
        const VIEWED_FIXTURE_HUMAN *watcher = viewed->watchers.get(i);
        if (watcher->manager_id == human->get_unique_id()) {
            viewed->watchers.remove(i, true, true);
            continue;
        }
        const HUMAN_NON_PLAYER *other = find_human(watcher->manager_id);
        if (other && other->client_id == human->client_id)
            return;
    }
    // No one else of his client watches it: the live session loses the clients of his
    // connection.
    MATCH_SERVER *server = get_match_server();
    if (!server || !viewed->fixture)
        return;
    FIXTURE_ID id;
    viewed->fixture->get_id(id);
    if (MATCH_SESSION *session = server->find_session(id))
        session->remove_clients_of(human->client_id);
}

VIEWED_FIXTURE *MATCHDAY_MANAGER::get_viewed_fixture(const HUMAN_NON_PLAYER *human,
                                                     VIEWED_FIXTURE_HUMAN **watcher) const
{
    if (!human) {
        if (watcher)
            *watcher = nullptr;
        return nullptr;
    }
    return find_watched_by(human->get_unique_id(), watcher);
}

bool MATCHDAY_MANAGER::get_viewed_fixture_id(const HUMAN_NON_PLAYER *human, FIXTURE_ID &id) const
{
    const VIEWED_FIXTURE *viewed = get_viewed_fixture(human, nullptr);
    if (!viewed || !viewed->fixture)
        return false;
    viewed->fixture->get_id(id);
    return true;
}

bool MATCHDAY_MANAGER::holds_human(const HUMAN_NON_PLAYER *human) const
{
    // Not for his live match: that is told by his continue state, which sends his window
    // to it.
    return is_batch_open() && has_unseen_interest(human);
}

void MATCHDAY_MANAGER::mark_interests_seen(const HUMAN_NON_PLAYER *human)
{
    if (!human)
        return;
    for (int32_t i = 0; i < interests.get_count(); ++i)
        if (interests.get(i)->manager_id == human->get_unique_id())
            interests.get(i)->seen = 1;
}

bool MATCHDAY_MANAGER::has_unseen_interest(const HUMAN_NON_PLAYER *human) const
{
    if (!human)
        return false;
    HUMAN_IMPORTANT_COMP key;
    // The key names a manager and no competition, and so matches whichever of his entries the
    // search meets first.
    key.manager_id = human->get_unique_id();
    int32_t low = 0;
    int32_t high = interests.get_count();
    int32_t found = -1;
    while (low < high) {
        const int32_t middle = (low + high) / 2;
        const int order = compare_interests(*interests.get(middle), key);
        if (order == 0) {
            found = middle;
            break;
        }
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    if (found < 0)
        return false;
    // With managers 3, 7, 7, 7, 9 and a key of 7, the search stops at place 2; this steps back to
    // 1, and the scan below covers places 1 to 3.
    while (found > 0 && interests.get(found - 1)->manager_id == key.manager_id)
        --found;
    for (int32_t i = found; i < interests.get_count() && interests.get(i)->manager_id == key.manager_id; ++i)
        if (!interests.get(i)->seen)
            return true;
    return false;
}

ACTUAL_COMP *MATCHDAY_MANAGER::get_first_comp_of_interest() const
{
    // The list is sorted by manager, so the lowest manager id that has his own side playing or a
    // followed fixture decides, with the most reputable such competition. Failing that comes the
    // first entry of whatever kind, then the first viewed fixture, then null.
    for (int32_t i = 0; i < interests.get_count(); ++i) {
        const HUMAN_IMPORTANT_COMP *entry = interests.get(i);
        if (entry->interest == interest_kinds::manages_side || entry->interest == interest_kinds::follows_fixture)
            return entry->comp;
    }
    if (interests.get_count() > 0)
        return interests.get(0)->comp;
    if (viewed_fixtures.get_count() > 0 && viewed_fixtures.get(0)->fixture)
        return viewed_fixtures.get(0)->fixture->competition;
    return nullptr;
}

const MATCH *MATCHDAY_MANAGER::get_held_match()
{
    // The pointer is good only until the match is finished or dropped; it is null when nothing is
    // held.
    return held_match.get();
}

// The cast gives null when the process found is of another type, so callers have to test the
// result.
MATCHDAY_MANAGER *get_matchday_manager()
{
    return dynamic_cast<MATCHDAY_MANAGER *>(PROCESS_TABLE::find_process(process_ids::matchday_manager));
}
