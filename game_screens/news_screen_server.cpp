// The game side of the news inbox: the manager's inbox listed through his selected filter,
// his saved filters (the defaults made the first time), read marks, filter choices and
// direct answers.
#include "game_screens/news_screen.h"

#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "news/news.h"
#include "news/news_filter.h"
#include "news/news_filter_context.h"
#include "news/news_item.h"
#include "screen_framework/screen_server.h"

namespace {

// The saved filter in force, none when the index names none: then every item passes.
const FILTER *filter_in_force(const HUMAN_NON_PLAYER &human)
{
    // The index is only a position in news_filters and can name nothing: -1, or 9 when he has nine
    // filters, gives null here instead of reading outside the list.
    const int32_t index = human.news_filter_in_force;
    if (index < 0 || index >= human.news_filters.get_count())
        return nullptr;
    // An entry that is not a FILTER also comes back as null, and write_news_reply then lists the
    // whole inbox.
    return dynamic_cast<const FILTER *>(human.news_filters.get(index));
}

// Builds a filter without rules under the translated name. The caller adds the rules and hands the
// filter to the manager's list.
NEWS_FILTER *default_filter(const char *name)
{
    RAW_STRING text;
    text.translate(name, 0);
    // Every rule must pass: "Unread & Needing Response Only" is both.
    return new NEWS_FILTER(text, 1, 0);
}

} // namespace

// A filter's position is what the requests and news_filter_in_force refer to, so the order here
// matters: 0 is "Everything", 1 the waiting items, and category c lands at c + 2, so "Transfers",
// category 2, is filter 4. The list is not cleared first; position 0 is the new "Everything" only
// when the list was empty, which write_filter_reply checks before calling.
void NEWS_SCREEN::create_default_filters(HUMAN_NON_PLAYER &human)
{
    human.news_filters.add(default_filter("Everything"));
    NEWS_FILTER *waiting = default_filter("Unread & Needing Response Only");
    waiting->add_rule(new NEWS_STATUS_FILTER_RULE(0));
    waiting->add_rule(new NEWS_STATUS_FILTER_RULE(1));
    human.news_filters.add(waiting);
    const char *const by_category[] = {"Competitions", "Messages", "Transfers", "Contracts",
                                       "Media",        "Records",  "Discipline"};
    // The loop's number is both the category the rule tests and the index of its name, so the
    // names must stay in category order and the bound must match their count.
    for (uint8_t category = 0; category < 7; ++category) {
        NEWS_FILTER *filter = default_filter(by_category[category]);
        filter->add_rule(new NEWS_CATEGORY_FILTER_RULE(category));
        human.news_filters.add(filter);
    }
    human.news_filter_in_force = 0;
}

// Writes the inbox's oldest and newest ids, then for each passing item its id and a short: the
// type id followed by the item's data, or -1 when the client's copy will do. An id of -1 closes
// the list, so no count is needed up front. The function also changes the inbox, since items may
// be rechecked and lose their changed flag.
bool NEWS_SCREEN::write_news_reply(MESSAGE &reply, HUMAN_NON_PLAYER &human, int32_t newest_held)
{
    const int32_t count = human.get_news_count();
    const NEWS_ITEM *oldest = count > 0 ? human.get_news_item(0) : nullptr;
    const NEWS_ITEM *newest = count > 0 ? human.get_news_item(count - 1) : nullptr;
    // Both ends are taken before filtering, so they span the inbox even where the filter hides its
    // first or last item. An empty inbox sends -1 twice.
    if (!reply.write_long(oldest ? oldest->get_serial_id() : -1) ||
        !reply.write_long(newest ? newest->get_serial_id() : -1))
        return false;
    const FILTER *filter = filter_in_force(human);
    const NEWS_FILTER_CONTEXT context(PERSON::as_person(&human));
    // Oldest first: the inbox's positions run from its start slot round the ring.
    for (int32_t i = 0; i < count; ++i) {
        NEWS_ITEM *item = human.get_news_item(i);
        if (!item || (filter && !filter->matches(*item, context)))
            continue;
        if (!reply.write_long(item->get_serial_id()))
            return false;
        const uint8_t status = item->status();
        // Items that take an answer are rechecked before their flags are read below, so a change
        // flagged by the recheck goes out in this same reply.
        if (status == NEWS_ITEM::needs_response || status == NEWS_ITEM::response_optional)
            item->recheck(&human);
        const uint16_t flags = item->get_flags();
        // With newest_held 120, item 121 goes whole, item 118 goes whole only if flagged as
        // changed, and otherwise as 118 and -1. A newest_held of -1 sends every passing item
        // whole.
        if ((flags & NEWS_ITEM::changed_flag) || item->get_serial_id() > newest_held) {
            if (!reply.write_short(static_cast<int16_t>(item->type_id())) || !item->write(reply))
                return false;
            // Cleared only once the item has been written, so a failed write leaves it flagged.
            // The other flags are kept.
            item->set_flags(static_cast<uint16_t>(item->get_flags() & ~NEWS_ITEM::changed_flag));
        } else if (!reply.write_short(int16_t(-1))) {
            return false;
        }
    }
    return reply.write_long(-1);
}

// Writes the number of filters, the index in force and then the filters in list order, the order
// that index counts in.
bool NEWS_SCREEN::write_filter_reply(MESSAGE &reply, HUMAN_NON_PLAYER &human)
{
    if (human.news_filters.get_count() == 0)
        create_default_filters(human);
    const int32_t count = human.news_filters.get_count();
    if (!reply.write_long(count) || !reply.write_long(human.news_filter_in_force))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const auto *filter = dynamic_cast<const FILTER *>(human.news_filters.get(i));
        // The count has already been written, so an entry that cannot be packed fails the reply;
        // skipping it would leave the reader one filter short.
        if (!filter || !filter->pack(reply))
            return false;
    }
    return true;
}

bool NEWS_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    DATABASE *database = get_database();
    GAME *game = get_game();
    if (!database || !game)
        return false;
    // A request names its manager, but a window acts only for its own: a request naming
    // anyone else is dropped.
    HUMAN_NON_PLAYER *own = game->get_human_for_client(request);
    PERSON *named = nullptr;
    // The reference is read from the message even though own is already known, because the
    // request's own fields follow it.
    if (!own || !database->read_person_reference(named, message) || !named ||
        PERSON::as_human_non_player(named) != own)
        return false;
    switch (request.request_code) {
    case news_request:
    case filters_request: {
        int32_t newest_held = -1;
        if (request.request_code == news_request && !message.read_long(newest_held))
            return false;
        QVOS_MSG reply;
        const bool news = request.request_code == news_request;
        if (!SCREEN_SERVER::start_reply(reply, news ? news_reply : filters_reply, request))
            return false;
        // A reply that could not be written whole is dropped here, before anything is sent.
        if (!(news ? write_news_reply(reply, *own, newest_held) : write_filter_reply(reply, *own)))
            return false;
        PROCESS *server = request.server ? request.server : game;
        server->send(reply, process_ids::screen_client_manager, request.connection);
        return true;
    }
    case read_state_request: {
        int32_t news_id = 0;
        uint8_t read = 0;
        if (!message.read_long(news_id) || !message.read_char(read))
            return false;
        // Marking unread stays on the client: the inbox keeps what he has seen.
        if (read != 0)
            if (NEWS *news = get_news())
                news->mark_read(own, news_id, nullptr);
        return true;
    }
    case filter_choice_request:
    case filter_set_request: {
        int32_t index = 0;
        if (!message.read_long(index))
            return false;
        // Both codes store the index as it came. One outside the list is read by filter_in_force
        // as no filter.
        own->news_filter_in_force = index;
        return true;
    }
    case response_request: {
        int32_t news_id = 0;
        uint8_t response = 0;
        if (!message.read_long(news_id) || !message.read_char(response))
            return false;
        // The item is looked up in his own inbox, so a news id that is not there ends the request.
        const NEWS_ITEM *item = own->find_news_item(news_id);
        EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
        if (!item || !sessions)
            return false;
        // The item itself turns the response number into a session; without one there is nothing
        // to commit.
        NEWS_EDIT_SESSION *session = item->create_edit_session(own, response);
        if (!session)
            return false;
        sessions->commit_edit_session(session, false, false, false);
        return true;
    }
    default:
        return false;
    }
}
