/*
 * Picks the human managers a news item goes to, files a copy with them and follows up the
 * questions that wait for an answer. The send operations choose recipients and end in deliver,
 * which numbers and streams the item and passes it to receive_news. That rebuilds a copy, puts it
 * in the inbox, tells the windows and lists it in unresponded when it needs an answer. Process
 * events then work on what filing left behind: they pause the game while attention is set, and on
 * a clock tick close overdue questions. A load refills the inboxes and builds the unresponded list
 * again from the items' statuses.
 */
#include "news/news.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/person_search.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/filter.h"
#include "foundation/folder.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "managers/human_non_players.h"
#include "news/news_filter_context.h"
#include "news/news_item.h"
#include "news/news_kinds.h"
#include "news/news_people.h"

#include <cstdio>

namespace {

// The saved news and the text trace share this base name; they differ in extension, and the trace
// goes to the program folder.
constexpr const char *news_file_name = "news";
constexpr const char *news_file_type = ".dat";
// The slot of 18:00, when news that arrived during the day stops the clock.
constexpr uint8_t evening_slot = 49;
// The shortlist is the human's scout search with this id.
constexpr uint8_t shortlist_search_id = 0;
// More unread items than this stop the clock even when none asks for an answer.
constexpr int16_t unread_attention_count = 5;

// The manager is looked up through the team's owner, so any team of one owner leads to the same
// human. The answer is null for a null team or a team without an owner.
HUMAN_NON_PLAYER *first_team_human(const TEAM_BASE *team)
{
    const TEAM_CONTAINER *owner = team ? team->get_owner() : nullptr;
    return owner ? PERSON::as_human_non_player(owner->get_manager()) : nullptr;
}

// The interest sums are kept in 8 bits: only 1..127 sends.
bool interested(uint8_t interest, uint8_t importance)
{
    // Summed in 32 bits so that nothing wraps before the range test. With importance 10 an
    // interest of 1 gives 1 and sends, while 0 gives 0 and does not; importance 11 reaches even
    // interest 0. Importance 128 with interest 10 gives 128 and sends to nobody.
    const int32_t sum = int32_t(interest) + importance - NEWS::ordinary_importance;
    return sum >= 1 && sum <= 127;
}

// Three-way by date-time, latest first.
int compare_deadlines_latest_first(const void *a, const void *b)
{
    // The unsigned values are compared, not subtracted, since a difference of two uint32_t values
    // could turn into the wrong sign as an int.
    const uint32_t first = static_cast<const UNRESPONDED_NEWS *>(a)->deadline;
    const uint32_t second = static_cast<const UNRESPONDED_NEWS *>(b)->deadline;
    return first > second ? -1 : first < second ? 1 : 0;
}

// Compares addresses only and never looks inside the human, so a pointer kept from earlier can be
// tested here before it is used. A null human or a missing registry gives false.
bool is_registered(const HUMAN_NON_PLAYER *human)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t i = 0; registry && human && i < registry->get_count(); ++i)
        if (registry->get_human(i) == human)
            return true;
    return false;
}

// Without a database this is a default-constructed date, so callers need no check of their own.
QV_DATE current_date()
{
    const DATABASE *database = get_database();
    return database ? database->get_current_date() : QV_DATE();
}

} // namespace

// The id given here is the one get_news looks the process up by.
NEWS::NEWS() : PROCESS(process_ids::news) {}

NEWS::~NEWS() = default;

void NEWS::setup()
{
    next_serial_id = 1;
}

// The serial counter is left alone, so numbering runs on from where it was until setup or a load
// sets it. load calls this first, so that questions of the previous game do not mix with those it
// reads.
void NEWS::clear()
{
    unresponded.clear(false, true);
    unresponded_unsorted = 0;
    attention = 0;
}

bool NEWS::is_human_team(const TEAM_BASE *team) const
{
    return first_team_human(team) != nullptr;
}

// ---- Sending

bool NEWS::deliver(NEWS_ITEM &item, HUMAN_NON_PLAYER *human)
{
    QVOS_MSG message;
    // Zero means not numbered yet. With the counter at 41 the first recipient's delivery gives the
    // item 41 and moves the counter to 42; for the next recipient the item already has 41 and
    // keeps it. The number is used up even if the write below fails.
    if (item.get_serial_id() == 0)
        item.set_serial_id(next_serial_id++);
    if (!item.write(message))
        return false;
    // The result is dropped on purpose of the contract: true from here means the item could be
    // written, even if the inbox refused the copy.
    receive_news(item.type_id(), message, human);
    return true;
}

bool NEWS::send_news_to_human(NEWS_ITEM &item, HUMAN_NON_PLAYER *human, uint8_t importance)
{
    (void)importance;
    // The importance plays no part for a named recipient; only a null human or a failed write
    // gives false.
    return human && deliver(item, human);
}

bool NEWS::send_news_to_team(NEWS_ITEM &item, TEAM_BASE *team)
{
    HUMAN_NON_PLAYER *human = first_team_human(team);
    return human && deliver(item, human);
}

bool NEWS::send_news_to_club(NEWS_ITEM &item, TEAM_CONTAINER *club)
{
    TEAM_BASE *team = club ? club->get_first_team() : nullptr;
    return team && send_news_to_team(item, team);
}

bool NEWS::send_news_to_all_humans(NEWS_ITEM &item)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    // Starts true, so an empty registry also answers true. In the loop deliver stands before the
    // && so that one failed write does not keep the item from the remaining humans.
    bool written = true;
    for (int32_t i = 0; registry && i < registry->get_count(); ++i)
        written = deliver(item, registry->get_human(i)) && written;
    return written;
}

bool NEWS::send_news_to_unemployed_humans(NEWS_ITEM &item)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    bool written = true;
    for (int32_t i = 0; registry && i < registry->get_count(); ++i) {
        HUMAN_NON_PLAYER *human = registry->get_human(i);
        // A manager whose team has no club, not just one without a team, is among the recipients.
        const TEAM_BASE *team = news_person_team(human);
        if (!team || !team->get_club())
            written = deliver(item, human) && written;
    }
    return written;
}

bool NEWS::send_news_to_nation_humans(NEWS_ITEM &item, const NATION *nation, int32_t lowest, int32_t highest)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    // Starts false, unlike in the two operations above: no matching human means false. Deliver
    // stands before the || in the loop, because the other order would stop sending after the first
    // success.
    bool sent = false;
    for (int32_t i = 0; registry && i < registry->get_count(); ++i) {
        HUMAN_NON_PLAYER *human = registry->get_human(i);
        const TEAM_BASE *team = news_person_team(human);
        // A null nation matches nobody, even a team whose own nation is null.
        if (!team || !nation || team->get_nation() != nation)
            continue;
        // The bounds are inclusive and apply only to a team with a division; without one the
        // nation alone decides. With bounds 1 and 2 a level 3 division is skipped, and with -1 and
        // 2 levels 0, 1 and 2 all pass.
        if (const COMP *division = news_team_division(team)) {
            const int32_t level = division->get_level();
            if ((lowest != -1 && level < lowest) || (highest != -1 && level > highest))
                continue;
        }
        sent = deliver(item, human) || sent;
    }
    return sent;
}

bool NEWS::send_news_to_shortlisting_humans(NEWS_ITEM &item, const PERSON *person)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    bool sent = false;
    for (int32_t i = 0; person && registry && i < registry->get_count(); ++i) {
        HUMAN_NON_PLAYER *human = registry->get_human(i);
        // find_scout_search needs somewhere to put the position; it is not used here.
        int32_t position = -1;
        const PERSON_SEARCH *shortlist = human->find_scout_search(shortlist_search_id, position);
        if (shortlist && shortlist->find_entry(person))
            sent = deliver(item, human) || sent;
    }
    return sent;
}

bool NEWS::send_news_to_interested_humans(NEWS_ITEM &item, PERSON *person, uint8_t importance)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    bool sent = false;
    for (int32_t i = 0; registry && i < registry->get_count(); ++i) {
        HUMAN_NON_PLAYER *human = registry->get_human(i);
        // Interest is worked out afresh for each human, so the same item and importance can reach
        // one and miss another.
        if (interested(interest_in_person(human, person), importance))
            sent = deliver(item, human) || sent;
    }
    return sent;
}

bool NEWS::send_news_to_team_and_interested_humans(NEWS_ITEM &item, TEAM_BASE *team, uint8_t importance)
{
    // This send numbers the item, so the loop below delivers under the same serial id. Its result
    // is not added to the answer: if the team's manager alone was reached here and nobody passes
    // the interest test, the call returns false.
    send_news_to_team(item, team);
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    bool sent = false;
    for (int32_t i = 0; registry && i < registry->get_count(); ++i) {
        HUMAN_NON_PLAYER *human = registry->get_human(i);
        if (interested(interest_in_team(human, team), importance))
            sent = deliver(item, human) || sent;
    }
    return sent;
}

bool NEWS::send_news_to_club_and_interested_humans(NEWS_ITEM &item, TEAM_CONTAINER *club, uint8_t importance)
{
    TEAM_BASE *team = club ? club->get_first_team() : nullptr;
    return team && send_news_to_team_and_interested_humans(item, team, importance);
}

bool NEWS::send_news_to_comp_interested_humans(NEWS_ITEM &item, COMP *comp, uint8_t importance)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    bool sent = false;
    for (int32_t i = 0; registry && i < registry->get_count(); ++i) {
        HUMAN_NON_PLAYER *human = registry->get_human(i);
        if (interested(interest_in_comp(human, comp), importance))
            sent = deliver(item, human) || sent;
    }
    return sent;
}

bool NEWS::send_news_to_person_and_team_humans(NEWS_ITEM &item, PERSON *person, TEAM_BASE *team,
                                               uint8_t importance, const HUMAN_NON_PLAYER *left_out)
{
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    // Found once before the loop and compared by address. For a null team it is null, which cannot
    // equal a human in the loop because null ones are skipped.
    HUMAN_NON_PLAYER *team_human = first_team_human(team);
    bool sent = false;
    for (int32_t i = 0; registry && i < registry->get_count(); ++i) {
        HUMAN_NON_PLAYER *human = registry->get_human(i);
        if (!human || human == left_out)
            continue;
        // The tests are gathered in one flag and deliver is called once after them, which is what
        // keeps a human who passes several from getting several copies. The team's own manager
        // passes whatever the importance.
        bool wanted = human == team_human;
        if (!wanted && person) {
            int32_t position = -1;
            const PERSON_SEARCH *shortlist = human->find_scout_search(shortlist_search_id, position);
            wanted = interested(interest_in_person(human, person), importance) ||
                     (shortlist && shortlist->find_entry(person));
        }
        if (!wanted && team)
            wanted = interested(interest_in_team(human, team), importance);
        if (wanted)
            sent = deliver(item, human) || sent;
    }
    return sent;
}

void NEWS::suppress_for_team_manager(NEWS_ITEM &item, TEAM_BASE *team)
{
    if (!team)
        return;
    // The number has to be fixed before the item is sent, since the human remembers the news by
    // it; deliver then finds it non-zero and keeps it. Call this before sending, or the manager's
    // copy is already filed.
    if (item.get_serial_id() == 0)
        item.set_serial_id(next_serial_id++);
    // There is room for one serial id per human, so suppressing a second item replaces the first.
    if (HUMAN_NON_PLAYER *human = first_team_human(team))
        human->suppressed_news_serial_id = item.get_serial_id();
}

// ---- Filing

bool NEWS::receive_news(uint16_t type_id, QVOS_MSG &message, HUMAN_NON_PLAYER *human)
{
    if (!human)
        return false;
    NEWS_ITEM *item = create_news_item(type_id);
    if (!item)
        return false;
    // Writing left the position at the end of the message, so it must go back to the start before
    // the copy is read.
    message.seek(0);
    // He is sent his own version of a suppressed item.
    const int32_t suppressed = human->suppressed_news_serial_id;
    // The serial id is known only once the copy has been read, so the suppression test cannot come
    // earlier. Zero stands for nothing suppressed. Up to the add below, the copy belongs to this
    // method and each early return must delete it.
    if (!item->read(message) || (suppressed != 0 && item->get_serial_id() == suppressed)) {
        delete item;
        return false;
    }
    item->set_date(current_date());
    item->concerns(human);

    if (human->get_news_count() >= HUMAN_NON_PLAYER::inbox_size) {
        // Questions waiting for an answer are never dropped: the oldest other item goes.
        int32_t drop = -1;
        // The inbox runs from the oldest item, and the search stops at the first one that does not
        // need a response. If items 0 and 1 need one and item 2 does not, item 2 goes.
        for (int32_t i = 0; drop < 0 && i < human->get_news_count(); ++i)
            if (human->get_news_item(i)->status() != NEWS_ITEM::needs_response)
                drop = i;
        // Every item in the full inbox waits for an answer, so the new one is given up, even if it
        // is a question itself.
        if (drop < 0) {
            delete item;
            return false;
        }
        human->remove_news_item(drop);
    }
    if (!human->add_news_item(item, true))
        return false;

    write_trace(*item);
    // The status is read again in the tests below, not kept from here, so that they go by what
    // recheck leaves.
    if (item->status() != NEWS_ITEM::no_response)
        item->recheck(human);
    if (!notify_windows(*item, human))
        return false;

    // Only items that need a response enter the list; one that merely allows an answer can still
    // raise the attention below.
    if (item->status() == NEWS_ITEM::needs_response) {
        (void)item->related_record();
        add_unresponded(human, *item);
    }
    // Outside a running game the item is filed and listed, but neither the pending mark nor the
    // attention is set.
    const GAME *game = get_game();
    if (game && game->is_running()) {
        human->news_pending = 1;
        // The count must exceed the limit: with 5 unread plain items nothing happens, and the
        // sixth raises the attention. An item that needs or allows an answer raises it at once.
        if (item->status() != NEWS_ITEM::no_response || human->unread_count > unread_attention_count)
            attention = 1;
    }
    return true;
}

void NEWS::write_trace(const NEWS_ITEM &item) const
{
    const GAME *game = get_game();
    if (!game || !game->get_news_to_file())
        return;
    RAW_STRING headline;
    RAW_STRING body;
    // The last argument picks the part: 0 gives the headline and 1 the body.
    item.build_text(nullptr, headline, 0);
    item.build_text(nullptr, body, 1);
    headline.strip_link_markup();
    body.strip_link_markup();
    FILE_STREAM file;
    // The first successful opening in a run replaces the old file and later ones append. The flag
    // is set only after the file opened, so a failed first try does not lead to appending to an
    // earlier run's text.
    const int32_t mode = trace_opened ? FILE_STREAM::append_text : FILE_STREAM::write_text;
    if (!file.open_without_header(FOLDER(FOLDER::program_folder), FILE_NAME(news_file_name),
                                  FILE_TYPE(".out"), 0, mode))
        return;
    trace_opened = true;
    file.print_format("%s\n", headline.get_text());
    file.print_format("%s\n\n*********************************\n", body.get_text());
    file.close();
}

bool NEWS::notify_windows(NEWS_ITEM &item, HUMAN_NON_PLAYER *human)
{
    GAME *game = get_game();
    const DATABASE *database = get_database();
    // With no game or database there is nobody to tell, and true lets the filing go on.
    if (!game || !database)
        return true;
    bool accepted = true;
    // When no filter is in force, or the object is not a FILTER, the cast gives null and the item
    // counts as accepted.
    if (const FILTER *filter =
            dynamic_cast<const FILTER *>(human->get_news_filter(human->news_filter_in_force))) {
        const NEWS_FILTER_CONTEXT context(PERSON::as_person(human));
        accepted = filter->matches(item, context);
    }
    QVOS_MSG message;
    // The notice starts with the person reference and the unread count in both cases. Then comes
    // either -1 alone or the type id followed by the item, so a reader must look at that third
    // value before reading further.
    if (!database->write_person_reference(human, message, 0) || !message.write_short(human->unread_count))
        return false;
    if (!accepted) {
        // The window learns only of the count: his filter hides the item.
        if (!message.write_short(-1))
            return false;
        game->send_to_human_windows(news_notice_code, &message, human);
        return true;
    }
    if (!message.write_unsigned_short(item.type_id()) || !item.write(message))
        return false;
    // The changed flag is cleared only when the send answers true; otherwise the item keeps it.
    if (game->send_to_human_windows(news_notice_code, &message, human))
        item.set_flags(static_cast<uint16_t>(item.get_flags() & ~NEWS_ITEM::changed_flag));
    return true;
}

void NEWS::add_unresponded(HUMAN_NON_PLAYER *human, const NEWS_ITEM &item)
{
    UNRESPONDED_NEWS entry;
    entry.human = human;
    entry.serial_id = item.get_serial_id();
    // The deadline is copied at filing time, and the list is sorted and closed by this copy, not
    // by asking the item again.
    entry.deadline = item.response_deadline().get_value();
    unresponded.add(entry);
    unresponded_unsorted = 1;
}

// ---- The managers' own dealings with their items

void NEWS::mark_read(HUMAN_NON_PLAYER *human, int32_t serial_id, NEWS_ITEM *item)
{
    if (!human)
        return;
    // A caller that already holds the item passes it and saves the search of the inbox.
    if (!item)
        item = human->find_news_item(serial_id);
    human->mark_news_item_read(item);
}

void NEWS::mark_responded(HUMAN_NON_PLAYER *human, int32_t serial_id, uint8_t response, NEWS_ITEM *item)
{
    if (!human)
        return;
    if (!item)
        item = human->find_news_item(serial_id);
    if (!item)
        return;
    item->mark_changed();
    // The entry in the unresponded list is not removed here. The new status is enough:
    // has_news_needing_response no longer counts the item, and close_due_questions drops the entry
    // when it reaches it.
    item->set_status(response);
    item->set_response_window(2);
    human->mark_news_item_read(item);
}

void NEWS::close_news_about(HUMAN_NON_PLAYER *human, TEAM_BASE *team)
{
    if (!human || !team)
        return;
    for (int32_t i = 0; i < human->get_news_count(); ++i) {
        NEWS_ITEM *item = human->get_news_item(i);
        // The status is taken once, before anything is changed, and decides both whether the item
        // is open and which way it is closed below.
        const uint8_t status = item->status();
        if (status != NEWS_ITEM::needs_response && status != NEWS_ITEM::response_optional)
            continue;
        // The related record need not be a team; the cast gives null for any other kind.
        if (!news_teams_share_owner(dynamic_cast<const TEAM_BASE *>(item->related_record()), team))
            continue;
        if (status == NEWS_ITEM::response_optional) {
            item->set_status(NEWS_ITEM::no_response);
            item->set_response_window(2);
            item->mark_changed();
        } else {
            // A question that needs an answer is not simply lapsed like the optional one above;
            // the item settles it for the human through mark_handled.
            item->mark_handled(human);
        }
    }
}

NEWS_ITEM *NEWS::find_entry_item(const UNRESPONDED_NEWS &entry) const
{
    // A manager who left the game keeps his record, but his questions are no longer
    // anyone's.
    return is_registered(entry.human) ? entry.human->find_news_item(entry.serial_id) : nullptr;
}

bool NEWS::has_news_needing_response(const HUMAN_NON_PLAYER *human) const
{
    // Being in the list is not enough: an entry can outlive its item or its answer, so the item is
    // looked up and its status checked. A null human gives false.
    for (int32_t i = 0; human && i < unresponded.get_count(); ++i) {
        const UNRESPONDED_NEWS *entry = unresponded.get_element_address(i);
        if (entry->human != human)
            continue;
        const NEWS_ITEM *item = find_entry_item(*entry);
        if (item && item->status() == NEWS_ITEM::needs_response)
            return true;
    }
    return false;
}

// ---- The clock

void NEWS::receive_process_event(int32_t kind, MESSAGE *message)
{
    (void)message;
    GAME *game = get_game();
    if (!game) {
        report_error(false, "MORALE_MANAGER::create() - Unable to get pointer to game process", 0);
        return;
    }
    if (!game->is_game_in_progress())
        return;
    // Attention with no listed question waits for the evening: raised at slot 20 it stays set
    // until an event comes in slot 49. With any entry in the list the next event pauses. This runs
    // before the overdue questions are closed, so one that runs out on this same tick still
    // counts.
    if (attention && (unresponded.get_count() > 0 || current_date().get_slot() == evening_slot)) {
        game->pause_for_news();
        attention = 0;
    }
    // The attention check above serves every kind of event; from here on only the clock tick
    // matters.
    if (kind != process_events::clock_tick)
        return;
    close_due_questions();
}

void NEWS::close_due_questions()
{
    // Left set: once anything was added the list is sorted on every tick.
    if (unresponded_unsorted && unresponded.get_count() >= 2)
        unresponded.sort(compare_deadlines_latest_first);
    const uint32_t now = current_date().get_value();
    // The earliest deadlines stand at the end, so the walk goes backwards, and removing an entry
    // does not shift those still to be visited.
    for (int32_t i = unresponded.get_count() - 1; i >= 0; --i) {
        // A copy, because the entry is still used after its item has been looked up and changed,
        // and the list itself is edited at the end of the round.
        const UNRESPONDED_NEWS entry = unresponded.get(i);
        NEWS_ITEM *item = find_entry_item(entry);
        // Everything further towards the front is due no earlier, so the first question still in
        // time ends the walk. With deadlines 300, 200, 100 and now at 150, the 100 is closed and
        // the 200 stops it. At exactly 200 the question still stands, as the deadline itself is
        // included.
        if (item && now <= entry.deadline && item->status() == NEWS_ITEM::needs_response)
            break;
        if (item &&
            (item->status() == NEWS_ITEM::needs_response || item->status() == NEWS_ITEM::response_optional)) {
            // recheck may settle the item, so the status is tested afresh afterwards and nothing
            // more is done if it is no longer open.
            item->recheck(entry.human);
            if (item->status() == NEWS_ITEM::response_optional) {
                item->set_status(NEWS_ITEM::no_response);
                item->set_response_window(2);
                item->mark_changed();
            } else if (item->status() == NEWS_ITEM::needs_response) {
                item->mark_handled(entry.human);
            }
        }
        // Reached also for entries whose item is gone or already answered, whatever their
        // deadline.
        unresponded.remove(i, false, true);
    }
}

// ---- news.dat

// A load reads the items as the file's version says: the two move together.
static_assert(NEWS::news_file_version == current_news_stream_version);

bool NEWS::save(const FOLDER &folder) const
{
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(news_file_name), FILE_TYPE(news_file_type), FILE_STREAM::write_binary,
                   news_file_version, 0)) {
        report_error(true, "NEWS::save() - cannot load save file", 0);
        return true;
    }
    // Each later write depends on this flag, so the first failure ends the writing and is carried
    // to the result.
    bool written = file.write_long(next_serial_id);
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t h = 0; written && registry && h < registry->get_count(); ++h) {
        const HUMAN_NON_PLAYER *human = registry->get_human(h);
        const int32_t count = human->get_news_count();
        // The count goes first for every human, even at 0, because the inboxes carry no name and
        // load matches them by position.
        written = file.write_short(static_cast<int16_t>(count));
        for (int32_t i = 0; written && i < count; ++i) {
            const NEWS_ITEM *item = human->get_news_item(i);
            // The type id precedes the item, since load has to create an object of the right kind
            // before it can read the rest.
            written = file.write_unsigned_short(item->type_id()) && item->write_saved(file);
        }
    }
    // close stands first so that the file is closed even when a write has failed.
    return file.close() && written;
}

bool NEWS::load(const FOLDER &folder)
{
    clear();
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME(news_file_name), FILE_TYPE(news_file_type), FILE_STREAM::read_binary, 0,
                   0)) {
        report_error(true, "NEWS::load() - cannot load save file", 0);
        return false;
    }
    // Must be set before any item is read, because the items are read according to this shared
    // version.
    news_stream_version = static_cast<uint16_t>(file.get_version());
    // Read into a local, so a failed read leaves the counter as it was.
    int32_t serial = 0;
    bool loaded = file.read_long(serial);
    if (loaded)
        next_serial_id = serial;
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    bool stop = false;
    // An unknown kind ends the loop through stop with loaded still true; a read error ends it
    // through loaded and makes the load fail.
    for (int32_t h = 0; loaded && !stop && registry && h < registry->get_count(); ++h)
        loaded = read_inbox(file, registry->get_human(h), stop);
    // The humans' records saved their unread counts for the whole news; past an item of a
    // kind this game does not know nothing more was read, so each count is made again
    // from the items kept, or the inbox would announce items nobody can see.
    for (int32_t h = 0; loaded && stop && h < registry->get_count(); ++h)
        registry->get_human(h)->recount_unread();
    // Put back on success and failure alike, as receive_news reads its copies in the running game
    // through the same item code.
    news_stream_version = current_news_stream_version;
    file.close();
    return loaded;
}

// There are three outcomes: false for a broken stream, true with stop set when an unknown kind
// ends the reading, and plain true when the whole inbox was read. Items added before an early end
// stay in the inbox.
bool NEWS::read_inbox(DATA_STREAM &file, HUMAN_NON_PLAYER *human, bool &stop)
{
    RAW_STRING name;
    human->get_text(name, "full");
    int16_t count = 0;
    if (!file.read_short(count))
        return false;
    // Checked before any item is read, so a senseless count is reported and not used to run on
    // through the file.
    if (count < 0 || count > HUMAN_NON_PLAYER::inbox_size) {
        char text[200];
        std::snprintf(text, sizeof(text), "NEWS::load() - %d news items for %s, more than an inbox holds",
                      count, name.get_text());
        report_error(true, text, 0);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        uint16_t type_id = 0;
        if (!file.read_short(type_id))
            return false;
        NEWS_ITEM *item = create_news_item(type_id);
        if (!item) {
            // Its bytes cannot be passed over without knowing the kind, so nothing after
            // it can be read; what was read stands.
            char text[200];
            std::snprintf(text, sizeof(text),
                          "NEWS::load() - unknown news type %u for %s; the rest of the news is not read",
                          unsigned(type_id), name.get_text());
            report_error(true, text, 0);
            stop = true;
            return true;
        }
        if (!item->read(file)) {
            // The item is not in an inbox yet, so it must be deleted here.
            delete item;
            char text[200];
            std::snprintf(text, sizeof(text), "NEWS::load() - news item of type %u for %s could not be read",
                          unsigned(type_id), name.get_text());
            report_error(true, text, 0);
            return false;
        }
        if (!item->streams_kept_answer())
            item->concerns(human);
        item->mark_changed();
        // Only a question waiting for its answer is listed, as filing lists it: an item
        // that allows an answer waits in no list, so that a loaded game lets it stand as
        // the game that saved it would have, instead of lapsing it at the next tick.
        const bool open = item->status() == NEWS_ITEM::needs_response;
        // The serial id and deadline are taken before the add, so the entry below is made without
        // touching the item after it was handed over. If the add is refused, no entry is made.
        const int32_t serial_id = item->get_serial_id();
        const uint32_t deadline = item->response_deadline().get_value();
        if (human->add_news_item(item, false) && open) {
            UNRESPONDED_NEWS entry;
            entry.human = human;
            entry.serial_id = serial_id;
            entry.deadline = deadline;
            unresponded.add(entry);
            unresponded_unsorted = 1;
        }
    }
    return true;
}

NEWS *get_news()
{
    // Null when no process has the id, and also when the one found is not a NEWS, so callers must
    // check.
    return dynamic_cast<NEWS *>(PROCESS_TABLE::find_process(process_ids::news));
}
