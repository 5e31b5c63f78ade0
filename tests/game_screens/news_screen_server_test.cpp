// The game side of the news inbox: the inbox listed through the manager's filter in force,
// only the items the client lacks or that changed sent whole, the default filters made
// once and kept in meaning across a save, and nothing done for anyone but the requesting
// window's own manager.
#include "game_screens/news_screen.h"

#include "database/persons/human_non_player.h"
#include "database/world_fixture.h"
#include "foundation/filter.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game_fixture.h"
#include "game/screen_factory.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/human_non_players.h"
#include "news/news.h"
#include "news/news_filter.h"
#include "news/news_filter_context.h"
#include "news/news_kinds.h"
#include "tests/managers/enrolled_human.h"
#include "waiting_news.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using game_fixture::date_at;

namespace {

// A media story waiting for his answer, the other kind the tests list.
class MEDIA_NEWS : public WAITING_NEWS
{
public:
    // make_kind compares this number, so it has to differ from the other kinds it knows; an equal
    // number would make whichever kind is tested first.
    static constexpr uint16_t type = 991;
    uint16_t type_id() const override { return type; }
    uint8_t category() const override { return category_media; }
};

// Keeps the answers its sessions carry.
class ANSWERED_NEWS : public WAITING_NEWS
{
public:
    // It differs from 991 so that an ANSWERED_NEWS read back from a reply is made as its own kind
    // and not as a media story.
    static constexpr uint16_t type = 992;
    uint16_t type_id() const override { return type; }
    // The sign tells the passes apart: response 3 is kept as -3 on a provisional pass and as 3 on
    // the real one. The entries stay in call order, so a test sees which passes ran as well as the
    // answer they carried.
    void process_edit_session(NEWS_EDIT_SESSION &session, bool for_real) override
    {
        answers.push_back(int32_t(session.response) * (for_real ? 1 : -1));
    }
    std::vector<int32_t> answers;
};

// SetUp installs this as the maker of news kinds. The caller owns what it returns. Numbers it
// doesn't know itself go on to WAITING_NEWS::make.
NEWS_ITEM *make_kind(uint16_t type_id)
{
    if (type_id == ANSWERED_NEWS::type)
        return new ANSWERED_NEWS;
    if (type_id == MEDIA_NEWS::type)
        return new MEDIA_NEWS;
    return WAITING_NEWS::make(type_id);
}

// One entry of a news reply: its id, and its type when the data came with it (-1 none).
struct ENTRY
{
    int32_t id;
    int16_t type;
    // The tests compare whole vectors of entries, which needs this operator.
    bool operator==(const ENTRY &other) const { return id == other.id && type == other.type; }
};

// whole starts false and turns true when the closing -1 is read, so a cut reply, or none, can't
// pass for an empty but complete list.
struct NEWS_LIST
{
    int32_t oldest = 0;
    int32_t newest = 0;
    std::vector<ENTRY> entries;
    bool whole = false;
};

// Reads a reply as the client would: oldest id, newest id, then entries up to a closing -1. On a
// failed read it returns what it has so far with whole still false, so callers assert whole before
// trusting the entries.
NEWS_LIST read_news_list(const std::vector<uint8_t> &body)
{
    QVOS_MSG message;
    message.write_bytes(body.data(), int32_t(body.size()));
    // Writing leaves the position at the end, so it goes back to the start before the first read.
    message.seek(0);
    NEWS_LIST list;
    if (!message.read_long(list.oldest) || !message.read_long(list.newest))
        return list;
    // A reply of n entries takes n + 1 passes, the last one for the closing -1. With < in place of
    // <= a reply holding the full number would never be seen as whole.
    for (int32_t i = 0; i <= NEWS_SCREEN::max_reply_entries; ++i) {
        ENTRY entry{0, -1};
        if (!message.read_long(entry.id))
            return list;
        // The closing -1 has no type after it, so it's tested before the type is read.
        if (entry.id == -1) {
            list.whole = true;
            return list;
        }
        if (!message.read_short(entry.type))
            return list;
        if (entry.type != -1) {
            // The item's own read takes its data off the message and leaves the position at the
            // next entry. A serial id unlike the entry's means the two are out of step, and
            // reading stops. The item is dropped once checked.
            const std::unique_ptr<NEWS_ITEM> item(create_news_item(static_cast<uint16_t>(entry.type)));
            if (!item || !item->read(message) || item->get_serial_id() != entry.id)
                return list;
        }
        list.entries.push_back(entry);
    }
    // Reached when the entry after the largest allowed number is still not the closing -1; whole
    // stays false.
    return list;
}

// Two managers are in the game, but the one window belongs to own. Requests that name rival
// therefore test what the server refuses.
class NewsScreenServer : public game_fixture::GAME_TEST
{
protected:
    void SetUp() override
    {
        GAME_TEST::SetUp();
        // The maker outlives the fixture, so TearDown sets it back to null for the tests that
        // follow.
        set_test_news_kind_maker(make_kind);
        start(date_at(1, 5, 2003, 17));
        world_fixture::fill_world(database, false);
        own = enrol_new_human(registry);
        rival = enrol_new_human(registry);
        // Both count as in the game, so a request for rival isn't turned away merely because he
        // isn't playing.
        for (HUMAN_NON_PLAYER *human : {own, rival})
            human->in_game = 1;
        own->client_id = HUMAN_NON_PLAYER::local_client;
        // request builds its key from the same -1, window 1 and screen id; with other values here
        // the server wouldn't find the window.
        CLIENT_WINDOW *window = add_window(-1, 1, NEWS_SCREEN::screen_id);
        window->add_human(own);
        window->current_human = own;
    }
    void TearDown() override
    {
        set_test_news_kind_maker(nullptr);
        GAME_TEST::TearDown();
    }

    // Puts a new item of the given kind into the inbox and returns it for later checks. The test
    // doesn't free it. Ids are given in rising order, so index i in a short inbox holds id i + 1.
    template <class KIND = WAITING_NEWS> KIND *file(HUMAN_NON_PLAYER *human, int32_t id, uint8_t status = NEWS_ITEM::no_response)
    {
        auto *item = new KIND;
        item->set_serial_id(id);
        item->set_status(status);
        EXPECT_TRUE(human->add_news_item(item, true));
        return item;
    }

    // A request naming the person, from the window (or from one the game never saw).
    void request(int32_t code, HUMAN_NON_PLAYER *named, const std::vector<uint8_t> &body = {}, uint32_t window = 1)
    {
        // The person reference comes first and the request's own values follow it. The code and
        // the window travel in the key, not in the message.
        QVOS_MSG message;
        database.write_person_reference(named, message, 0);
        if (!body.empty())
            message.write_bytes(body.data(), int32_t(body.size()));
        message.seek(0);
        SELECT_SCREEN_INFO key = game_fixture::window_key(-1, window, NEWS_SCREEN::screen_id);
        key.request_code = code;
        create_screen(NEWS_SCREEN::screen_id, 1, &message, &key);
    }

    // Takes the waiting replies and returns those with this code. Replies with other codes are
    // gone afterwards, so a test that needs two codes has to call take_replies once and count both
    // in its result.
    std::vector<game_fixture::REPLY> replies_of_code(int32_t code)
    {
        std::vector<game_fixture::REPLY> found;
        for (const auto &reply : take_replies())
            if (reply.code == code)
                found.push_back(reply);
        return found;
    }

    // newest_held is the highest id the client says it has, -1 for none. When the server sends no
    // reply the result is a default NEWS_LIST, with whole false.
    NEWS_LIST list_news(int32_t newest_held, HUMAN_NON_PLAYER *named = nullptr)
    {
        request(NEWS_SCREEN::news_request, named ? named : own, longs({newest_held}));
        const auto replies = replies_of_code(NEWS_SCREEN::news_reply);
        EXPECT_LE(replies.size(), 1u);
        return replies.empty() ? NEWS_LIST{} : read_news_list(replies[0].body);
    }

    // The byte is left out when negative, because 0 is a real value: longs({1}, 0) is a mark to
    // unread, while longs({1}) is a request cut one byte short.
    static std::vector<uint8_t> longs(std::initializer_list<int32_t> values, int32_t byte = -1)
    {
        QVOS_MSG body;
        for (const int32_t value : values)
            body.write_long(value);
        if (byte >= 0)
            body.write_char(static_cast<uint8_t>(byte));
        return std::vector<uint8_t>(body.get_body(), body.get_body() + body.get_length());
    }

    HUMAN_NON_PLAYERS registry;
    NEWS news;
    EDIT_SESSION_MANAGER sessions;
    // Both point to managers enrolled in registry; the fixture doesn't delete them.
    HUMAN_NON_PLAYER *own = nullptr;
    HUMAN_NON_PLAYER *rival = nullptr;
};

} // namespace

TEST_F(NewsScreenServer, AFreshClientGetsEveryItemWholeAndAClientHoldingThemOnlyTheChanged)
{
    for (int32_t id = 1; id <= 3; ++id)
        file(own, id);
    const NEWS_LIST fresh = list_news(-1);
    ASSERT_TRUE(fresh.whole);
    EXPECT_EQ(fresh.oldest, 1);
    EXPECT_EQ(fresh.newest, 3);
    const int16_t kind = static_cast<int16_t>(WAITING_NEWS::type);
    // The type beside each id shows that the item's data came with it; a bare id would read as -1.
    EXPECT_EQ(fresh.entries, (std::vector<ENTRY>{{1, kind}, {2, kind}, {3, kind}}));

    // Sent once, the items go as ids; one that changed since goes whole again, as does one
    // newer than the client holds.
    own->get_news_item(1)->mark_changed();
    // get_news_item takes an index, so 1 is the item with id 2. Sending it whole clears its
    // changed mark, which is why the next request gets it as a bare id. Swapping these two lines
    // would change both results.
    EXPECT_EQ(list_news(3).entries, (std::vector<ENTRY>{{1, -1}, {2, kind}, {3, -1}}));
    EXPECT_EQ(list_news(2).entries, (std::vector<ENTRY>{{1, -1}, {2, -1}, {3, kind}}));
    // An empty inbox: both ends -1 and no entry.
    const NEWS_LIST none = list_news(-1, rival);
    EXPECT_FALSE(none.whole) << "another manager's inbox is not listed to this window";
}

TEST_F(NewsScreenServer, TheFilterInForceDecidesWhatIsListed)
{
    file(own, 1);
    file<MEDIA_NEWS>(own, 2, NEWS_ITEM::needs_response);
    file(own, 3);
    // Index 2 is the item with id 3. That leaves 1 and 2 unread, with 2 alone also needing a
    // response, so filter 1 has an item that fails each of its rules.
    own->mark_news_item_read(own->get_news_item(2));
    // The default filters are made in answer to this request; without it the choices below would
    // have no filters to refer to.
    request(NEWS_SCREEN::filters_request, own);
    ASSERT_EQ(own->news_filters.get_count(), 9);
    const struct
    {
        int32_t filter;
        std::vector<int32_t> ids;
    } cases[] = {
        {0, {1, 2, 3}}, // "Everything"
        {1, {2}},       // unread and needing a response: both rules
        {3, {1, 3}},    // "Messages"
        {6, {2}},       // "Media"
        {2, {}},        // "Competitions"
        {40, {1, 2, 3}}, // no such filter: every item
    };
    for (const auto &c : cases) {
        request(NEWS_SCREEN::filter_choice_request, own, longs({c.filter}));
        // The number is stored as sent, even 40. It's the listing that falls back to every item
        // when no filter has that number.
        EXPECT_EQ(own->news_filter_in_force, c.filter);
        std::vector<int32_t> ids;
        for (const ENTRY &entry : list_news(-1).entries)
            ids.push_back(entry.id);
        EXPECT_EQ(ids, c.ids) << "filter " << c.filter;
    }
}

TEST_F(NewsScreenServer, TheNineDefaultFiltersAreMadeOnceAndSentInOrder)
{
    // The second pass would find 18 filters if the request made them again without looking.
    for (int32_t pass = 0; pass < 2; ++pass) {
        request(NEWS_SCREEN::filters_request, own);
        const auto replies = replies_of_code(NEWS_SCREEN::filters_reply);
        ASSERT_EQ(replies.size(), 1u);
        QVOS_MSG body;
        body.write_bytes(replies[0].body.data(), int32_t(replies[0].body.size()));
        body.seek(0);
        int32_t count = 0;
        int32_t in_force = -1;
        // The reply opens with the number of filters and the one in force; the packed filters
        // follow.
        ASSERT_TRUE(body.read_long(count) && body.read_long(in_force));
        EXPECT_EQ(count, 9);
        EXPECT_EQ(in_force, 0);
        std::vector<std::string> names;
        for (int32_t i = 0; i < count; ++i) {
            // A new filter for each unpack, so nothing read for one name can carry over to the
            // next. Each unpack leaves the position at the following filter.
            NEWS_FILTER filter;
            ASSERT_TRUE(filter.unpack(body));
            names.push_back(filter.get_name().to_c_string());
        }
        EXPECT_EQ(names, (std::vector<std::string>{"Everything", "Unread & Needing Response Only", "Competitions",
                                                   "Messages", "Transfers", "Contracts", "Media", "Records",
                                                   "Discipline"}));
        EXPECT_EQ(own->news_filters.get_count(), 9) << "pass " << pass;
    }
}

TEST_F(NewsScreenServer, AFullRingIsListedFromItsStartRoundToItsEnd)
{
    // 95 items through a ring of 50: the oldest kept, 46, lies in slot 45.
    for (int32_t id = 1; id <= 95; ++id)
        file(own, id);
    ASSERT_EQ(own->get_news_count(), 50);
    const NEWS_LIST listed = list_news(-1);
    ASSERT_TRUE(listed.whole);
    // Asserted before the loop below, which indexes entries without a check of its own.
    ASSERT_EQ(listed.entries.size(), 50u);
    EXPECT_EQ(listed.oldest, 46);
    EXPECT_EQ(listed.newest, 95);
    // Slots 45 to 49 hold ids 46 to 50, and slots 0 to 44 hold 51 to 95. A listing that began at
    // slot 0 would give 51 first.
    for (int32_t i = 0; i < 50; ++i)
        EXPECT_EQ(listed.entries[size_t(i)].id, 46 + i);
}

TEST_F(NewsScreenServer, ASavedFilterKeepsItsMeaningAfterALoad)
{
    NEWS_SCREEN::create_default_filters(*own);
    // Three items to try the two rules of filter 1: this one is unread but needs no response, the
    // next needs one but is read, and the last is both unread and waiting.
    WAITING_NEWS unread_only;
    WAITING_NEWS waiting(NEWS_ITEM::needs_response);
    waiting.set_flags(NEWS_ITEM::read_flag);
    WAITING_NEWS both(NEWS_ITEM::needs_response);
    QVOS_MSG saved;
    ASSERT_TRUE(own->save(saved, false, true));
    // load reads the same message that save wrote, so it must start again from the front.
    saved.seek(0);
    HUMAN_NON_PLAYER loaded;
    ASSERT_TRUE(loaded.load(saved, false, database, table_ids::persons, 0, true));
    ASSERT_EQ(loaded.news_filters.get_count(), 9);
    // The unsaved manager is checked as well, so a failure shows whether the filter was wrong from
    // the start or lost its meaning in the save.
    for (const HUMAN_NON_PLAYER *human : {own, &loaded}) {
        const auto *filter = dynamic_cast<const FILTER *>(human->news_filters.get(1));
        ASSERT_NE(filter, nullptr);
        const NEWS_FILTER_CONTEXT context(nullptr);
        EXPECT_FALSE(filter->matches(unread_only, context));
        EXPECT_FALSE(filter->matches(waiting, context));
        EXPECT_TRUE(filter->matches(both, context));
    }
}

TEST_F(NewsScreenServer, ReadMarksAndAnswersActOnlyForTheWindowsOwnManager)
{
    ANSWERED_NEWS *questions[2] = {};
    for (HUMAN_NON_PLAYER *human : {own, rival}) {
        file(human, 1);
        // human == rival converts to 0 or 1: questions[0] is own's item and questions[1] is
        // rival's.
        questions[human == rival] = file<ANSWERED_NEWS>(human, 2, NEWS_ITEM::needs_response);
        // The refused choice below sends 5, so a known 0 here makes a wrongly applied choice
        // visible.
        human->news_filter_in_force = 0;
    }
    ASSERT_EQ(own->unread_count, 2);
    // Naming the other manager, or from a window the game never saw: nothing at all.
    request(NEWS_SCREEN::read_state_request, rival, longs({1}, 1));
    request(NEWS_SCREEN::filter_choice_request, rival, longs({5}));
    request(NEWS_SCREEN::response_request, rival, longs({2}, 1));
    // The person is right and the window number 9 is not, which tests the window check by itself.
    request(NEWS_SCREEN::read_state_request, own, longs({1}, 1), 9);
    request(NEWS_SCREEN::filters_request, rival);
    request(NEWS_SCREEN::news_request, rival, longs({-1}));
    // Taken once and counted twice, because a second take wouldn't return these replies again.
    const auto replies = take_replies();
    EXPECT_EQ(count_code(replies, NEWS_SCREEN::news_reply) + count_code(replies, NEWS_SCREEN::filters_reply), 0);
    // Empty means that not even a provisional pass reached the items.
    for (ANSWERED_NEWS *question : questions)
        EXPECT_TRUE(question->answers.empty());
    for (HUMAN_NON_PLAYER *human : {own, rival}) {
        EXPECT_EQ(human->unread_count, 2);
        EXPECT_FALSE(human->get_news_item(0)->is_read());
        EXPECT_EQ(human->news_filter_in_force, 0);
        // The filters request named rival and was refused, so no default filters were made for
        // him, and own hasn't asked for his yet.
        EXPECT_EQ(human->news_filters.get_count(), 0);
    }
    // His own: read is kept, unread is not (the inbox keeps what he has seen); a read
    // mark for an item gone changes nothing.
    request(NEWS_SCREEN::read_state_request, own, longs({1}, 1));
    request(NEWS_SCREEN::read_state_request, own, longs({1}, 0));
    request(NEWS_SCREEN::read_state_request, own, longs({77}, 1));
    EXPECT_TRUE(own->get_news_item(0)->is_read());
    EXPECT_EQ(own->unread_count, 1);
    request(NEWS_SCREEN::filter_set_request, own, longs({5}));
    EXPECT_EQ(own->news_filter_in_force, 5);
    // A cut request does nothing.
    request(NEWS_SCREEN::read_state_request, own, longs({2}));
    // longs({2}) lacks the byte that says read or unread. Index 1 is the item with id 2, still
    // unread.
    EXPECT_FALSE(own->get_news_item(1)->is_read());
    // His answer goes to the item through a committed session, its provisional pass at
    // once; an answer to an item gone commits nothing.
    request(NEWS_SCREEN::response_request, own, longs({2}, 3));
    request(NEWS_SCREEN::response_request, own, longs({78}, 3));
    // The single -3 is response 3 on a provisional pass; the real pass hasn't run at this point.
    EXPECT_EQ(questions[0]->answers, std::vector<int32_t>{-3});
    EXPECT_TRUE(questions[1]->answers.empty());
}
