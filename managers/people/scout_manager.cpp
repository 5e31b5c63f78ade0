/*
 * Runs the scouting of the human managers. A clock tick with time code 0 starts the daily pass,
 * which answers watch requests, moves the searches on and, on a purge day, drops old records. The
 * searches hang on each HUMAN_NON_PLAYER, while the scouts' knowledge, the reports and the
 * requests lie in the manager's own lists, so a scout who joins or leaves changes both sides. His
 * knowledge record moves between scout_sets and former_scout_sets as the same object, not as a
 * copy. Saving and loading walk the human registry in the same order, so the registry must be in
 * place before load runs.
 */
#include "managers/people/scout_manager.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/person_search_edit_session.h"
#include "managers/human_non_players.h"
#include "match/match_stats.h"
#include "news/kinds/scout_news.h"

#include <algorithm>
#include <memory>
#include <type_traits>

namespace {

const char *const file_name = "scout_man";
constexpr int16_t file_version = 1;
constexpr const char *load_failure = "SCOUT_MANAGER::load() - cannot load save file";
constexpr const char *save_failure = "SCOUT_MANAGER::save() - cannot load save file";
// The largest count a signed 16-bit field holds: 32767 records can be written, 32768 cannot.
constexpr int32_t most_16_bit = 32767;

// The answer follows the job held at the moment of the call, so code that runs after a job change
// may have to go by the record lists instead.
bool is_scout(const PERSON *person)
{
    return person && job_is_scout(person->get_club_job());
}

CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

// Every human of the registry, in its order.
template <class F> void for_each_human(F &&f)
{
    // Without a registry the loop never starts, and empty slots are skipped, so f is never handed
    // a null human.
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h)
        if (HUMAN_NON_PLAYER *human = registry->get_human(h))
            f(human);
}

// His open person search session, or none.
PERSON_SEARCH_EDIT_SESSION *find_person_search_session(HUMAN_NON_PLAYER *human)
{
    // The cast gives null both for no session and for one of another type, so callers need only a
    // single test.
    const EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    return sessions ? dynamic_cast<PERSON_SEARCH_EDIT_SESSION *>(
                          sessions->find_edit_session(human, edit_session_types::person_search, -1, -1))
                    : nullptr;
}

// A null human gives a null search. purge_old_records and clear_shortlist rely on this and pass
// their human in untested.
PERSON_SEARCH *find_search(const HUMAN_NON_PLAYER *human, uint8_t id)
{
    int32_t position = -1;
    return human ? human->find_scout_search(id, position) : nullptr;
}

// The record of the scout in the list, or -1.
int32_t find_record(const DEL_STEP_ARRAY<SCOUT_ATTRIBUTES *, int32_t, 10> &list, const PERSON *scout)
{
    // Records are matched by the pointer itself and the first match wins, so a caller that must
    // clear out all of a person's records has to search again after each removal.
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i)->scout == scout)
            return i;
    return -1;
}

// Writes the count and then the records. The wide flag picks a 32-bit count over a 16-bit one and
// is not stored, so load_list must be given the same flag for the same list.
template <class LIST> bool save_list(DATA_STREAM &s, const LIST &list, bool wide)
{
    const int32_t count = list.get_count();
    // A count the file's field cannot hold would be read back as another number.
    if (!wide && count > most_16_bit)
        return false;
    if (!(wide ? s.write_long(count) : s.write_short(static_cast<int16_t>(count))))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!list.get(i)->pack(s))
            return false;
    return true;
}

// Records are made one at a time as their bytes arrive, so a count the file cannot hold
// ends at the first missing record; the one that failed is deleted.
template <class LIST, class MAKE> bool load_list(DATA_STREAM &s, LIST &list, bool wide, MAKE make)
{
    int32_t count = 0;
    if (wide) {
        if (!s.read_long(count))
            return false;
    } else {
        int16_t short_count = 0;
        if (!s.read_short(short_count))
            return false;
        count = short_count;
    }
    // A signed count can come out negative, as two bytes of 0xFF read as -1; that is refused here
    // instead of passing for an empty list.
    if (count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<std::remove_pointer_t<decltype(make())>> record(make());
        if (!record->unpack(s))
            return false;
        // The list becomes the owner only once the record has unpacked. Records added before a
        // later failure stay in the list.
        list.add(record.release());
    }
    return true;
}

} // namespace

SCOUT_MANAGER::SCOUT_MANAGER() : PROCESS(process_ids::scout_manager) {}

SCOUT_MANAGER::~SCOUT_MANAGER() = default;

// The first argument is true for the lists that own their records and false for the purge days,
// which are plain numbers. Afterwards no purge day is set, so nothing is purged until
// setup_new_game or load supplies some. The searches held by the humans are not touched.
void SCOUT_MANAGER::clear_game()
{
    lists_flag = 1;
    scout_sets.clear(true, true);
    former_scout_sets.clear(true, true);
    player_reports.clear(true, true);
    watch_requests.clear(true, true);
    purge_days.clear(false, true);
}

void SCOUT_MANAGER::setup_new_game()
{
    purge_days.clear(false, false);
    purge_days.add(first_purge_day);
    purge_days.add(second_purge_day);
}

// ---- the daily pass

void SCOUT_MANAGER::receive_process_event(int32_t kind, MESSAGE *message)
{
    if (!message)
        return;
    if (kind == process_events::person_removed) {
        DATABASE *database = get_database();
        PERSON *person = nullptr;
        if (database && database->read_person_reference(person, *message) && person)
            remove_person_from_searches(person);
        // Returns even when the reference could not be resolved, so that the rest of this message
        // is never read as a time code.
        return;
    }
    // The message is read only for a clock tick, because the test stops at the first true
    // condition; other kinds of event leave it unread.
    int16_t time_code = -1;
    if (kind != process_events::clock_tick || !message->read_short(time_code) || time_code != 0)
        return;
    daily_pass();
}

void SCOUT_MANAGER::daily_pass()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const QV_DATE &now = database->get_current_date();
    // When neither date lies before the other, the slots decide: on the start date itself the pass
    // stays idle until the slot reaches that of the start.
    const QV_DATE &start = database->get_game_start_date();
    // The days a new game runs through before its start date are not played yet.
    if (now.is_before(start) || (!start.is_before(now) && now.get_slot() < start.get_slot()))
        return;
    const QV_SHORT_DATE today(now);
    process_scouting_requests(today);
    update_person_searches(today);
    // The break keeps a day that is listed twice from purging twice.
    for (int32_t i = 0; i < purge_days.get_count(); ++i)
        if (purge_days.get(i) == today.get_day_of_year()) {
            purge_old_records(today);
            break;
        }
}

// Each request is either kept for another day, dropped without a word, or reported on and dropped.
// The loop only notes the positions of those that are done, so the list keeps its shape while it
// is being walked.
void SCOUT_MANAGER::process_scouting_requests(const QV_SHORT_DATE &today)
{
    ARRAY<int32_t, int32_t> finished;
    COMP_MANAGER *fixtures = get_comp_manager();
    for (int32_t i = 0; i < watch_requests.get_count(); ++i) {
        const SPECIFICALLY_SCOUTED_PERSON *request = watch_requests.get(i);
        PERSON *player = request->person;
        CLUB *club = request->club;
        // The human stays null when the club has no manager or one run by the computer; such a
        // request is dropped below, since nobody could receive the report.
        HUMAN_NON_PLAYER *human = club ? PERSON::as_human_non_player(club->get_manager()) : nullptr;
        if (!PERSON::as_actual_player(player) || !club || !club->is_human_managed(true) || !human) {
            finished.add(i);
            continue;
        }
        // For a request made on day 0, days 0 to 29 only wait, days 30 to 364 report or wait for a
        // match, and day 365 drops it. The upper limit is tested first, so a request that keeps
        // being put off still ends.
        const int32_t age = today.get_days_since(request->request_date);
        if (age >= record_lifetime_days || request->stage >= watch_limit) {
            finished.add(i);
            continue;
        }
        if (age < request_wait_days)
            continue;
        const PLAYER *as_player = PERSON::as_player(player);
        TEAM_BASE *team = player->get_club_team();
        // The country he plays in decides which scouts can see him; his nationality stands in when
        // he has no team or the team has no nation.
        const NATION *area = team && team->get_nation() ? team->get_nation() : player->get_nationality();
        // An injured player, or one with no area at all, ends the request without a report.
        if ((as_player && as_player->is_injured()) || !area) {
            finished.add(i);
            continue;
        }
        // With status 0, 6 or 7 the fixtures are not consulted and the report is made at once.
        // With any other status, a match of his team within the next 14 days puts the request off
        // until a later pass.
        const uint8_t status = player->get_squad_status_at(team);
        if (status != 0 && status != 6 && status != 7) {
            // Without the competition manager the fixtures cannot be checked, so the request stays
            // and is tried again the next day.
            if (!fixtures)
                continue;
            // The scout waits for the player's next match when it is close.
            if (fixtures->find_fixture(today, today.add_days(fixture_lookahead_days), team, nullptr, nullptr,
                                       true))
                continue;
        }
        // The request is used up by this call even if no scout covers the area or none could judge
        // the player.
        report_requested_player(player, area, human);
        finished.add(i);
    }
    // Removal goes from the back so that the noted positions stay valid: with 1 and 4 noted,
    // taking out 1 first would move the other request to 3.
    for (int32_t i = finished.get_count() - 1; i >= 0; --i)
        watch_requests.remove(finished.get(i), true, true);
    // Sorting has to come after the removals, because the noted positions refer to the order
    // before it.
    watch_requests.sort(SPECIFICALLY_SCOUTED_PERSON::compare);
}

void SCOUT_MANAGER::report_requested_player(PERSON *player, const NATION *area, HUMAN_NON_PLAYER *human)
{
    // Counts reports made, not scouts tried, so a scout who fails to judge the player does not use
    // up one of the three places.
    int32_t reports = 0;
    for (int32_t s = 0; s < human->scout_searches.get_count() && reports < reports_per_request; ++s) {
        PERSON_SEARCH *search = human->scout_searches.get(s);
        if (search->search_id != PERSON_SEARCH::scout_search || !search->covers_nation(area))
            continue;
        SCOUTED_PERSON judged;
        // The flag is raised for this one call only, so the search's ordinary daily step does not
        // run with it.
        search->forced_scouting = 1;
        const bool judged_him = search->scout_person(player, &judged, -1000, nullptr, nullptr);
        // Lowered before the result is tested; otherwise the continue below would leave it raised.
        search->forced_scouting = 0;
        // A scout who could not judge him (already reported) has nothing to tell.
        if (!judged_him || judged.person != player)
            continue;
        auto *report = new SCOUTED_PERSON_TAG;
        report->setup(&judged, search->scout, human);
        // From here the report belongs to player_reports, and the news item is built from that
        // same object.
        player_reports.add(report);
        auto *item = new SCOUT_PLAYER_REPORT_NEWS;
        item->setup(report);
        send_scout_news(item, human);
        ++reports;
    }
}

void SCOUT_MANAGER::update_person_searches(const QV_SHORT_DATE &today)
{
    for_each_human([&](HUMAN_NON_PLAYER *human) {
        // A search's daily step never adds or removes searches, but the count is read
        // at every step all the same.
        for (int32_t s = 0; s < human->scout_searches.get_count(); ++s) {
            // A pause that ends today no longer holds the search back; only a later date does. The
            // update receives the manager's own report list, the one the requests also add to.
            PERSON_SEARCH *search = human->scout_searches.get(s);
            if (!search->pause_until.is_after(today))
                search->update(player_reports);
        }
    });
}

void SCOUT_MANAGER::purge_old_records(const QV_SHORT_DATE &today)
{
    // Walks backwards because each removal shifts the later reports down by one.
    for (int32_t i = player_reports.get_count() - 1; i >= 0; --i) {
        const SCOUTED_PERSON_TAG *report = player_reports.get(i);
        // At 364 days a report is left alone; from 365 it goes unless the check below keeps it.
        if (today.get_days_since(report->date) < record_lifetime_days)
            continue;
        // A report on a player the owner's scouts still follow is kept.
        const PERSON_SEARCH *search =
            find_search(PERSON::as_human_non_player(report->owner), PERSON_SEARCH::scout_search);
        // An owner who is not a human manager, or who has no scout search, gives a null search,
        // and his old report is dropped.
        if (search && search->find_entry(report->player))
            continue;
        player_reports.remove(i, true, true);
    }
    // Only the records of former scouts age out; those in scout_sets are not looked at here. A
    // record without a scout goes whatever its date.
    for (int32_t i = former_scout_sets.get_count() - 1; i >= 0; --i) {
        const SCOUT_ATTRIBUTES *record = former_scout_sets.get(i);
        if (!record->scout || today.get_days_since(record->date) >= record_lifetime_days)
            former_scout_sets.remove(i, true, true);
    }
}

// ---- scouts joining and leaving

SCOUT_ATTRIBUTES *SCOUT_MANAGER::find_scout_attributes(const PERSON *scout) const
{
    if (!is_scout(scout))
        return nullptr;
    const int32_t at = find_record(scout_sets, scout);
    return at >= 0 ? scout_sets.get(at) : nullptr;
}

SCOUT_ATTRIBUTES *SCOUT_MANAGER::get_or_create_scout_attributes(PERSON *scout)
{
    if (!scout)
        return nullptr;
    if (SCOUT_ATTRIBUTES *held = find_scout_attributes(scout))
        return held;
    auto record = std::make_unique<SCOUT_ATTRIBUTES>(scout);
    // Any link in these chains may be missing. The area then stays null, and learn skips a call
    // that has neither a nation nor a region.
    NATION *nation = scout->get_nationality();
    REGION *region = nation ? nation->get_region() : nullptr;
    const CLUB *club = club_of(scout->get_club_team());
    NATION *club_nation = club ? club->get_nation() : nullptr;
    REGION *club_region = club_nation ? club_nation->get_region() : nullptr;
    // He knows his own country best, then its region, then where his club is.
    const auto learn = [&](NATION *area_nation, REGION *area_region, bool home) {
        if (!area_nation && !area_region)
            return;
        auto data = std::make_unique<SCOUT_DATA>(scout);
        const bool made = home ? data->create_data(area_nation, area_region, 100, 100, 80, 0.7f, 0.7f, 0.5f,
                                                   0, 50, 0, 50, 0, 50)
                               : data->create_data(area_nation, area_region, 75, 75, 50, 0.4f, 0.4f, 0.3f, 0,
                                                   50, 0, 50, 0, 50);
        // Data that create_data turned down is not added and is deleted with its pointer.
        if (made)
            record->add_data(data.release());
    };
    // A scout from nation A in region R, at a club in nation B of the same region, learns A at the
    // home level, then R and B at the lower one; R is not learned twice. At a club in A he learns
    // only A and R.
    learn(nation, nullptr, true);
    learn(nullptr, region, false);
    if (club_nation != nation)
        learn(club_nation, nullptr, false);
    if (club_region != region)
        learn(nullptr, club_region, false);
    // The list owns the record from here, so the returned pointer is good only while the record
    // exists in the manager's lists.
    SCOUT_ATTRIBUTES *made = record.release();
    scout_sets.add(made);
    return made;
}

void SCOUT_MANAGER::retire_scout_record(const PERSON *scout)
{
    const int32_t at = find_record(scout_sets, scout);
    if (at < 0)
        return;
    // The same object changes lists, so the removal below is told not to delete it; deleting would
    // leave former_scout_sets with a dangling pointer.
    former_scout_sets.add(scout_sets.get(at));
    scout_sets.remove(at, false, true);
}

void SCOUT_MANAGER::process_scout_move(PERSON *person, TEAM_BASE *old_team, TEAM_BASE *new_team)
{
    if (!person || old_team == new_team)
        return;
    // Only a club side has a manager who can be human.
    const TEAM *old_side = dynamic_cast<const TEAM *>(old_team);
    const TEAM *new_side = dynamic_cast<const TEAM *>(new_team);
    // The old side is handled before the new one. A scout moving from one human's club to
    // another's thus has his record put among the former scouts first, where add_scout_to_human
    // finds it and takes it back.
    if (old_side && old_side->is_human_managed(false) && is_scout(person)) {
        if (HUMAN_NON_PLAYER *human = PERSON::as_human_non_player(old_side->get_manager())) {
            retire_scout_record(person);
            remove_scout_searches(human, person);
        }
    }
    if (new_side && new_side->is_human_managed(false) && is_scout(person))
        add_scout_to_human(PERSON::as_human_non_player(new_side->get_manager()), person);
}

void SCOUT_MANAGER::process_scout_leaving(HUMAN_NON_PLAYER *human, PERSON *person)
{
    // The record moves only while his job is still a scout's, but his searches are removed in
    // either case.
    if (is_scout(person))
        retire_scout_record(person);
    remove_scout_searches(human, person);
}

void SCOUT_MANAGER::remove_scout_searches(HUMAN_NON_PLAYER *human, const PERSON *person)
{
    if (!human || !person)
        return;
    // Besides this person's searches, any scout search that has no scout is swept out too. Persons
    // are compared by unique id here, not by pointer as in find_record.
    for (int32_t s = human->scout_searches.get_count() - 1; s >= 0; --s) {
        const PERSON_SEARCH *search = human->scout_searches.get(s);
        if (search->search_id == PERSON_SEARCH::scout_search &&
            (!search->scout || search->scout->get_unique_id() == person->get_unique_id()))
            human->scout_searches.remove(s, true, true);
    }
}

void SCOUT_MANAGER::add_scout_to_human(HUMAN_NON_PLAYER *human, PERSON *person)
{
    if (!human || !person)
        return;
    // A record in use comes first, then one kept from an earlier spell, and only then a new one,
    // so a scout who is hired back does not start again from the basic areas.
    if (!find_scout_attributes(person)) {
        const int32_t former = find_record(former_scout_sets, person);
        if (former >= 0) {
            scout_sets.add(former_scout_sets.get(former));
            former_scout_sets.remove(former, false, true);
        } else {
            get_or_create_scout_attributes(person);
        }
    }
    // No check is made for a search he already has with this human, so this must be called once
    // for each joining.
    auto *search = new PERSON_SEARCH(PERSON_SEARCH::scout_search, human);
    search->search_id = PERSON_SEARCH::scout_search;
    search->set_scout(person);
    human->scout_searches.add(search);
}

void SCOUT_MANAGER::setup_human_searches(HUMAN_NON_PLAYER *human)
{
    if (!human)
        return;
    for (uint8_t id : {PERSON_SEARCH::shortlist, PERSON_SEARCH::player_search, PERSON_SEARCH::staff_search}) {
        auto *search = new PERSON_SEARCH(id, human);
        search->search_id = id;
        human->scout_searches.add(search);
    }
    // A human without a club gets just the three searches above.
    if (CLUB *club = club_of(human->get_club_team())) {
        ARRAY<STORED_REFERENCE<NON_PLAYER>, int8_t> &scouts = club->get_scouts();
        for (int32_t i = 0; i < scouts.get_count(); ++i) {
            NON_PLAYER *scout = scouts.get(i).get();
            // A stored reference may lead to nobody; that place is passed over and gets no search.
            if (!scout)
                continue;
            get_or_create_scout_attributes(scout);
            auto *search = new PERSON_SEARCH(PERSON_SEARCH::scout_search, human);
            search->search_id = PERSON_SEARCH::scout_search;
            search->set_scout(scout);
            human->scout_searches.add(search);
        }
    }
    // Marks the human as done, but the function does not test the mark itself: a second call would
    // add every search again.
    human->scouting_set_up = 1;
}

// ---- humans and persons leaving

void SCOUT_MANAGER::remove_person_from_searches(PERSON *person)
{
    if (!person)
        return;
    for_each_human([&](HUMAN_NON_PLAYER *human) {
        for (int32_t s = 0; s < human->scout_searches.get_count(); ++s) {
            // The number of results caps the calls below, so the loop ends even if an entry were
            // still found after its removal.
            PERSON_SEARCH *search = human->scout_searches.get(s);
            // One entry goes per call; a list holds each person at most a few times.
            for (int32_t n = search->results.get_count(); n > 0 && search->find_entry(person); --n)
                search->remove_person(person);
        }
        // His former record identifies him as a scout even when his job is already gone. This test
        // must therefore run before the record lists are emptied of him at the end.
        if (is_scout(person) || find_record(former_scout_sets, person) >= 0)
            remove_scout_searches(human, person);
    });
    // Nothing of the scouting process may point at a person who has left the world.
    for (int32_t i = player_reports.get_count() - 1; i >= 0; --i) {
        const SCOUTED_PERSON_TAG *report = player_reports.get(i);
        if (report->player == person || report->scout == person || report->owner == person)
            player_reports.remove(i, true, true);
    }
    for (int32_t i = watch_requests.get_count() - 1; i >= 0; --i)
        if (watch_requests.get(i)->person == person)
            watch_requests.remove(i, true, true);
    // find_record gives only the first match, so each list is searched until nothing is left. The
    // records are deleted here, not kept among the former scouts.
    for (auto *list : {&scout_sets, &former_scout_sets})
        for (int32_t at = find_record(*list, person); at >= 0; at = find_record(*list, person))
            list->remove(at, true, true);
}

void SCOUT_MANAGER::remove_human_scouting(HUMAN_NON_PLAYER *human)
{
    if (!human)
        return;
    for (int32_t i = player_reports.get_count() - 1; i >= 0; --i)
        if (player_reports.get(i)->owner == human)
            player_reports.remove(i, true, true);
    // Only scout searches go; the shortlist and the general searches stay with the human, and the
    // scouts' knowledge records stay in the manager's lists.
    for (int32_t s = human->scout_searches.get_count() - 1; s >= 0; --s)
        if (human->scout_searches.get(s)->search_id == PERSON_SEARCH::scout_search)
            human->scout_searches.remove(s, true, true);
}

// ---- requests, reports and shortlists

bool SCOUT_MANAGER::is_person_scout_requested(const PERSON *person, const CLUB *club) const
{
    if (!person || !club)
        return false;
    for (int32_t i = 0; i < watch_requests.get_count(); ++i) {
        const SPECIFICALLY_SCOUTED_PERSON *request = watch_requests.get(i);
        // Person and club must both match, so two clubs can each have a request open for the same
        // player.
        if (request->person == person && request->club == club)
            return true;
    }
    return false;
}

bool SCOUT_MANAGER::request_person_scouting(PERSON *person, CLUB *club, const QV_SHORT_DATE *date)
{
    if (!person || !club || is_person_scout_requested(person, club))
        return false;
    // The list owns the request. It is appended at the end, and the next daily pass puts the list
    // in order.
    watch_requests.add(new SPECIFICALLY_SCOUTED_PERSON(person, club, date));
    return true;
}

void SCOUT_MANAGER::get_person_reports(const PERSON *person, const HUMAN_NON_PLAYER *human,
                                       ARRAY<SCOUTED_PERSON_TAG *, int32_t> &output) const
{
    // The output borrows the reports, which still belong to the manager; its pointers must not be
    // kept beyond a purge or the removal of a person or human.
    output.clear(false, false);
    for (int32_t i = 0; i < player_reports.get_count(); ++i) {
        SCOUTED_PERSON_TAG *report = player_reports.get(i);
        if (report->player == person && report->owner == human)
            output.add(report);
    }
}

bool SCOUT_MANAGER::add_person_to_shortlist(PERSON *person, HUMAN_NON_PLAYER *human)
{
    if (!person || !human)
        return false;
    PERSON_SEARCH *shortlist = find_search(human, PERSON_SEARCH::shortlist);
    if (!shortlist) {
        report_error(true,
                     "SCOUT_MANAGER::add_person_to_shortlist - No short list found for human non-player.", 0);
        return false;
    }
    // A person already listed counts as success, and the open screen is left alone because nothing
    // changed.
    if (shortlist->find_entry(person))
        return true;
    shortlist->add_person(person);
    // The person search screen he has open shows the change.
    if (PERSON_SEARCH_EDIT_SESSION *session = find_person_search_session(human))
        session->add_person_to_shortlist(person);
    return true;
}

bool SCOUT_MANAGER::remove_person_from_shortlist(PERSON *person, HUMAN_NON_PLAYER *human)
{
    if (!person || !human)
        return false;
    PERSON_SEARCH *shortlist = find_search(human, PERSON_SEARCH::shortlist);
    if (!shortlist) {
        report_error(
            true, "SCOUT_MANAGER::remove_person_from_shortlist - No short list found for human non-player.",
            0);
        return false;
    }
    // The answer is true once a shortlist exists, whether or not the person was on it.
    shortlist->remove_person(person);
    if (PERSON_SEARCH_EDIT_SESSION *session = find_person_search_session(human))
        session->remove_person_from_shortlist(person);
    return true;
}

bool SCOUT_MANAGER::clear_shortlist(HUMAN_NON_PLAYER *human)
{
    PERSON_SEARCH *shortlist = find_search(human, PERSON_SEARCH::shortlist);
    // A missing shortlist, or a null human, is answered with false alone; no error is reported,
    // unlike when adding or removing a person.
    if (!shortlist)
        return false;
    shortlist->results.clear(true, false);
    if (PERSON_SEARCH_EDIT_SESSION *session = find_person_search_session(human))
        session->clear_shortlist();
    return true;
}

bool SCOUT_MANAGER::get_next_opponent_report(const HUMAN_NON_PLAYER *human, SCOUTED_CLUB_TAG &out) const
{
    out.club = nullptr;
    for (int32_t i = 0; human && i < human->scout_searches.get_count(); ++i) {
        const PERSON_SEARCH *search = human->scout_searches.get(i);
        // A search that watches opponents but holds no club yet is passed over, so a later one can
        // still supply the report.
        if (search->opponent_scouting && search->club_report.club) {
            out.copy_values(search->club_report);
            return true;
        }
    }
    return false;
}

bool SCOUT_MANAGER::process_match(MATCH_STATS *stats)
{
    if (!stats)
        return false;
    for_each_human([&](HUMAN_NON_PLAYER *human) {
        for (int32_t s = 0; s < human->scout_searches.get_count(); ++s) {
            PERSON_SEARCH *search = human->scout_searches.get(s);
            if (search->search_id == PERSON_SEARCH::scout_search && search->scout)
                search->process_match(stats);
        }
    });
    // True says only that there were statistics to hand on, not that any search used them.
    return true;
}

// ---- the saved game

bool SCOUT_MANAGER::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version,
                   0)) {
        report_error(true, save_failure, 0);
        return false;
    }
    // The order of writing is the file's format: this flag, a block of searches for each human,
    // the purge days, then the four lists. A change here needs the same change in load.
    bool written = file.write_short(static_cast<int16_t>(lists_flag));
    for_each_human([&](const HUMAN_NON_PLAYER *human) {
        // The count takes one byte, so 255 searches can be saved and 256 make the save fail. After
        // a failure the remaining humans write nothing.
        const int32_t count = human->scout_searches.get_count();
        written = written && count <= 255 && file.write_char(static_cast<uint8_t>(count));
        for (int32_t s = 0; written && s < count; ++s)
            written = human->scout_searches.get(s)->pack(file);
    });
    written = written && purge_days.get_count() <= 255 &&
              file.write_char(static_cast<uint8_t>(purge_days.get_count()));
    for (int32_t i = 0; written && i < purge_days.get_count(); ++i)
        written = file.write_short(purge_days.get(i));
    written = written && save_list(file, scout_sets, false) && save_list(file, former_scout_sets, false) &&
              save_list(file, player_reports, true) && save_list(file, watch_requests, false);
    // The file is closed even after a failed write, and a failure on closing also makes the save
    // fail.
    const bool closed = file.close();
    return written && closed;
}

bool SCOUT_MANAGER::load(const FOLDER &folder)
{
    // Emptied before the file is opened, so a file that cannot be opened leaves the manager
    // without lists or purge days.
    clear_game();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(file_name), FILE_TYPE(".dat"), FILE_STREAM::read_binary, file_version,
                   0)) {
        report_error(true, load_failure, 0);
        return false;
    }
    // Read to move past it in the stream; lists_flag becomes 1 at the end whatever value stood
    // here.
    int16_t flag = 0;
    bool read = file.read_short(flag);
    // The file holds no count of humans: exactly one block is read for each human of the
    // loaded registry, and a search must belong to the human whose block holds it.
    for_each_human([&](HUMAN_NON_PLAYER *human) {
        // After a failure the remaining humans are skipped and keep the searches they had.
        if (!read)
            return;
        human->scout_searches.clear(true, false);
        uint8_t count = 0;
        read = file.read_char(count);
        for (int32_t s = 0; read && s < count; ++s) {
            auto search = std::make_unique<PERSON_SEARCH>(PERSON_SEARCH::scout_search, human);
            search->search_id = PERSON_SEARCH::scout_search;
            // A search that names another owner fails the whole load, as it shows that blocks and
            // humans no longer line up.
            read = search->unpack(file) && search->owner == human;
            if (read)
                human->scout_searches.add(search.release());
        }
    });
    // Starts at 0 so that the loop below has nothing to do when an earlier step failed.
    uint8_t days = 0;
    read = read && file.read_char(days);
    for (int32_t i = 0; read && i < days; ++i) {
        int16_t day = 0;
        read = file.read_short(day);
        if (read)
            purge_days.add(day);
    }
    // The records are made without a scout, player or club and get their contents from unpack. The
    // width flags repeat those used in save.
    read = read && load_list(file, scout_sets, false, [] { return new SCOUT_ATTRIBUTES(nullptr); }) &&
           load_list(file, former_scout_sets, false, [] { return new SCOUT_ATTRIBUTES(nullptr); }) &&
           load_list(file, player_reports, true, [] { return new SCOUTED_PERSON_TAG; }) &&
           load_list(file, watch_requests, false, [] {
               const QV_SHORT_DATE unset;
               return new SPECIFICALLY_SCOUTED_PERSON(nullptr, nullptr, &unset);
           });
    // Closed on success and on failure alike, before the result is judged.
    file.close();
    if (!read) {
        report_error(true, load_failure, 0);
        return false;
    }
    lists_flag = 1;
    return true;
}

SCOUT_MANAGER *get_scout_manager()
{
    // The cast gives null for a missing process as well as for one of another type, so callers
    // must test the result.
    return dynamic_cast<SCOUT_MANAGER *>(PROCESS_TABLE::find_process(process_ids::scout_manager));
}

bool is_person_scout_requested(const PERSON *person, const CLUB *club)
{
    const SCOUT_MANAGER *manager = get_scout_manager();
    return manager && manager->is_person_scout_requested(person, club);
}
