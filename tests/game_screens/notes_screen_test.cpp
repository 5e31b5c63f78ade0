// The game side of the notes screens: a manager's notes on a person and the list of the
// persons he keeps notes on, read, saved and deleted only for the requesting window's own
// manager.
#include "game_screens/notes_list_screen.h"
#include "game_screens/notes_screen.h"

#include "database/clubs/team.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/world_fixture.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game_fixture.h"
#include "game/screen_factory.h"
#include "managers/human_managers/notes_manager.h"
#include "managers/human_non_players.h"
#include "tests/managers/enrolled_human.h"

#include <gtest/gtest.h>

#include <vector>

using game_fixture::date_at;

namespace {

// Drives the notes screens through the request path a window uses, against a world with two
// managers and two players of one club. The tests put notes straight into the notes manager, build
// a request body by hand, send it through create_screen and then read the replies or count what is
// still stored. Only one manager has a window, so a request from window 1 stands for him whatever
// manager its body names. The replies collect between calls, so a test empties them before the
// request it wants to examine.
class NotesScreens : public game_fixture::GAME_TEST
{
protected:
    // The base SetUp and the start date come first, and the world is filled before the players are
    // given a team, because record_at looks that team up in the filled tables.
    void SetUp() override
    {
        GAME_TEST::SetUp();
        start(date_at(1, 5, 2003, 17));
        world_fixture::fill_world(database, false);
        own = enrol_new_human(registry);
        rival = enrol_new_human(registry);
        for (HUMAN_NON_PLAYER *human : {own, rival})
            human->in_game = 1;
        // Window 1 belongs to this manager alone. The rival is in the game too, but has no window,
        // so he can appear in a request only as a name in its body.
        own->client_id = HUMAN_NON_PLAYER::local_client;
        CLIENT_WINDOW *window = add_window(-1, 1, NOTES_SCREEN::screen_id);
        window->add_human(own);
        window->current_human = own;
        for (int32_t i = 0; i < 2; ++i) {
            players[i] = create_person(person_kinds::actual_player);
            world_fixture::put(database, table_ids::persons, players[i], 7000 + i);
            players[i]->set_club_team(world_fixture::record_at<TEAM>(database, table_ids::teams, 0));
            players[i]->set_club_job(job_codes::player);
        }
    }

    // ASSERT_TRUE returns from this helper only, so a note that can't be stored marks the test as
    // failed while the test body runs on.
    void note(HUMAN_NON_PLAYER *human, PERSON *person, const char *text)
    {
        NOTE entry;
        entry.text = text;
        entry.created = QV_SHORT_DATE(database.get_current_date());
        ASSERT_TRUE(notes.set_note(human, person, entry));
    }

    // No entry for the person counts as 0, the same as an entry with no notes left, so the tests
    // need not care which of the two a deletion leaves behind.
    int32_t count_of(HUMAN_NON_PLAYER *human, PERSON *person) const
    {
        PERSON_NOTES *found = nullptr;
        return notes.get_person_notes(human, person, found) ? found->get_count() : 0;
    }

    // A request from the window (or from one the game never saw) to the screen.
    void request(uint32_t screen, int32_t code, QVOS_MSG &message, uint32_t window = 1)
    {
        message.seek(0);
        SELECT_SCREEN_INFO key = game_fixture::window_key(-1, window, screen);
        key.request_code = code;
        create_screen(screen, 1, &message, &key);
    }

    // A tag as the messages write it.
    static std::string bytes_of_tag(uint32_t tag)
    {
        QVOS_MSG message;
        message.write_unsigned_long(tag);
        return std::string(reinterpret_cast<const char *>(message.get_body()), 4);
    }

    // Taking the replies empties the queue, so replies with other codes are dropped here and a
    // second call sees only what was sent since.
    std::vector<game_fixture::REPLY> replies_of_code(int32_t code)
    {
        std::vector<game_fixture::REPLY> found;
        for (const auto &reply : take_replies())
            if (reply.code == code)
                found.push_back(reply);
        return found;
    }

    HUMAN_NON_PLAYERS registry;
    NOTES_MANAGER notes;
    HUMAN_NON_PLAYER *own = nullptr;
    HUMAN_NON_PLAYER *rival = nullptr;
    PERSON *players[2] = {};
};

} // namespace

TEST_F(NotesScreens, TheNotesOfAPersonAreTheWindowsOwnManagers)
{
    note(own, players[0], "Quick on the ball");
    note(rival, players[0], "Slow");
    take_replies();
    // One row is answered, the own manager from his own window. The others fail on one point each:
    // the rival named, no manager named, and the right manager named from window 9, which was not
    // added.
    const struct
    {
        HUMAN_NON_PLAYER *named;
        uint32_t window;
        size_t replies;
    } cases[] = {{own, 1, 1}, {rival, 1, 0}, {nullptr, 1, 0}, {own, 9, 0}};
    for (const auto &c : cases) {
        QVOS_MSG message;
        database.write_person_reference(players[0], message, 0);
        database.write_person_reference(c.named, message, 0);
        request(NOTES_SCREEN::screen_id, NOTES_SCREEN::refresh_request, message, c.window);
        const auto replies = replies_of_code(NOTES_SCREEN::data_reply);
        ASSERT_EQ(replies.size(), c.replies) << c.window;
        if (replies.empty())
            continue;
        // The dates of his club's season, then the one note: the tags in the body.
        const std::string body(replies[0].body.begin(), replies[0].body.end());
        EXPECT_NE(body.find(bytes_of_tag(0x61656F73u)), std::string::npos); // 'aeos'
        // The position is that of the tag itself. The list starts 4 bytes later, after the tag, so
        // the rest is copied from at + 4 into a message of its own and read back from there.
        const size_t at = body.find(bytes_of_tag(0x616C6E74u)); // 'alnt'
        ASSERT_NE(at, std::string::npos);
        QVOS_MSG rest;
        rest.write_bytes(reinterpret_cast<const uint8_t *>(body.data()) + at + 4, int32_t(body.size() - at - 4));
        rest.seek(0);
        NOTE_LIST list;
        ASSERT_TRUE(list.read(rest));
        // Both managers have a note on this player, so a count of 1 with the own text shows that
        // the rival's note was left out.
        ASSERT_EQ(list.get_count(), 1);
        EXPECT_STREQ(list.get(0)->text.to_c_string(), "Quick on the ball");
    }
}

TEST_F(NotesScreens, ASaveActsOnlyForTheOwnManagerAndAnEmptyTextRemovesTheNote)
{
    note(own, players[0], "First");
    note(rival, players[0], "Theirs");
    PERSON_NOTES *found = nullptr;
    ASSERT_TRUE(notes.get_person_notes(own, players[0], found));
    // Everything but the text is copied from the stored note, so the save presents the existing
    // note with its text emptied and not a new one.
    NOTE emptied;
    emptied.copy(*found->get(0));
    emptied.text = "";
    // The body names the manager first and the person second, the reverse of the refresh request,
    // followed by two note lists. The second is written empty because the message has a place for
    // it even when it holds nothing.
    const auto save = [&](HUMAN_NON_PLAYER *named, const NOTE &changed) {
        QVOS_MSG message;
        database.write_person_reference(named, message, 0);
        database.write_person_reference(players[0], message, 0);
        NOTE_LIST changed_list;
        changed_list.add(new NOTE);
        changed_list.get(0)->copy(changed);
        NOTE_LIST none;
        changed_list.write(message);
        none.write(message);
        request(NOTES_SCREEN::screen_id, NOTES_SCREEN::save_request, message);
    };
    NOTE added;
    added.text = "Added by another";
    // The body names the rival but the window is the own manager's. Were the name in the body
    // enough, the rival would now have 2 notes.
    save(rival, added);
    EXPECT_EQ(count_of(rival, players[0]), 1);
    save(own, emptied);
    EXPECT_EQ(count_of(own, players[0]), 0);
    EXPECT_EQ(count_of(rival, players[0]), 1);
}

TEST_F(NotesScreens, TheListShowsHisPersonsAndItsSaveDeletesTheirNotes)
{
    note(own, players[0], "One");
    note(own, players[1], "Two");
    note(own, players[1], "Three");
    note(rival, players[1], "Theirs");
    take_replies();
    QVOS_MSG refresh;
    request(NOTES_LIST_SCREEN::screen_id, NOTES_LIST_SCREEN::refresh_request, refresh);
    const auto replies = replies_of_code(NOTES_LIST_SCREEN::data_reply);
    ASSERT_EQ(replies.size(), 1u);
    QVOS_MSG body;
    body.write_bytes(replies[0].body.data(), int32_t(replies[0].body.size()));
    body.seek(0);
    int16_t count = 0;
    ASSERT_TRUE(body.read_short(count));
    // Persons are counted here, not notes: the three own notes lie on two players, and the rival's
    // note adds nothing.
    EXPECT_EQ(count, 2);

    // A cut save deletes nothing; a whole one his notes on the persons named.
    QVOS_MSG cut;
    // The count promises two persons but one reference follows. The notes on players[1] must
    // survive although his reference could be read, so nothing may be deleted before the whole
    // list is in.
    cut.write_short(2);
    database.write_person_reference(players[1], cut, 0);
    request(NOTES_LIST_SCREEN::screen_id, NOTES_LIST_SCREEN::save_request, cut);
    EXPECT_EQ(count_of(own, players[1]), 2);
    QVOS_MSG save;
    save.write_short(1);
    database.write_person_reference(players[1], save, 0);
    request(NOTES_LIST_SCREEN::screen_id, NOTES_LIST_SCREEN::save_request, save);
    // Both notes on the named player go at once, from 2 to 0. The note on the other player and the
    // rival's note on the same player stay.
    EXPECT_EQ(count_of(own, players[1]), 0);
    EXPECT_EQ(count_of(own, players[0]), 1);
    EXPECT_EQ(count_of(rival, players[1]), 1);
    // From a window the game never saw: nothing.
    QVOS_MSG stranger;
    stranger.write_short(1);
    database.write_person_reference(players[0], stranger, 0);
    request(NOTES_LIST_SCREEN::screen_id, NOTES_LIST_SCREEN::save_request, stranger, 9);
    EXPECT_EQ(count_of(own, players[0]), 1);
}
