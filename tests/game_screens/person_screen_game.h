// The person screens' game over the screen protocol, for their tests: the tiny world made
// by the headless driver with Ann Lee at a club's first team, requests handed to the
// screen factory and the replies a stand-in for the window's client manager received.
#pragma once

#include "club_side.h"
#include "message_bytes.h"
#include "tiny_managed_game.h"
#include "tiny_world.h"
#include "window_stand_in.h"

#include "competitions/actual_comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "game/screen_factory.h"
#include "game_screens/person_actions.h"
#include "game_screens/person_screen.h"
#include "game_screens/person_screen_data.h"
#include "game_screens/person_screen_server.h"
#include "kernel/kernel.h"
#include "kernel/process.h"
#include "managers/edit_sessions/add_manager_edit_session.h"
#include "screen_framework/screen_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace person_screen_test {

namespace codes = person_screen_codes;

// ask puts this client key on each request as the window it comes from.
constexpr uint32_t human_window = 1;

using REPLY = SCREEN_REPLY;


// A reply read as the screen reads it.
struct READ_REPLY
{
    // whole and at_end are kept apart because a reply can be read in full and still have bytes
    // left over.
    PERSON_ACTIONS actions;
    uint32_t page = 0;
    PERSON_SCREEN_DATA data;
    bool whole = false;
    bool at_end = false;
};

// Reads a reply in the order of its parts: actions, page, common data, then the rest. The caller
// passes the person the request was about, since the actions need him as their target.
inline void read_reply(const REPLY &reply, PERSON *person, READ_REPLY &out)
{
    QVOS_MSG message;
    fill_message(message, reply.body);
    out.actions.set_target(person, nullptr, nullptr);
    DATABASE &database = *get_database();
    // The chain stops at the first part that fails, leaving the later ones unread. The order
    // matters: read_rest needs the page and whether the person is a player, and both come from
    // earlier parts.
    out.whole = out.actions.receive_data(message) && message.read_unsigned_long(out.page) &&
                out.data.read_common(message, database) &&
                out.data.read_rest(message, database, out.actions.is_a_player(), out.page);
    // After a failed read the position is wherever the chain stopped, so at_end tells something
    // about the layout only when whole is true.
    out.at_end = message.at_end();
}

// The tests of a suite share one world through the static members, so a test that changes a person
// has to put him back before it ends.
class PERSON_SCREEN_GAME : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Both the making of the game and one further day must succeed. Otherwise window stays
        // null, and SetUp's assertion returns before it would use it.
        made = make_tiny_managed_game(world, driver, side, first_club_side) && driver->continue_days(1);
        if (made)
            window = std::make_unique<WINDOW_STAND_IN>(PERSON_SCREEN::screen_id);
    }
    static void TearDownTestSuite()
    {
        window.reset();
        end_tiny_managed_game(world, driver);
    }
    void SetUp() override
    {
        ASSERT_TRUE(made) << driver->get_failure();
        set_console_server(false);
        window->replies.clear();
    }

    static HUMAN_NON_PLAYER *ann() { return PERSON::as_human_non_player(side->get_manager()); }
    // Takes the first entry without looking at the count, so side must have at least one player.
    static PERSON *a_player() { return side->get_players().get(0).get(); }
    // A member of staff who plays no part as a player.
    static PERSON *a_staff_member()
    {
        // The first match in table order is returned, so repeated calls give the same person while
        // nobody's job changes. Chairmen and directors are excluded by job even when that job has
        // a staff role.
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i)
            if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
                person && PERSON::as_actual_non_player(person) && !person->is_player() && !person->is_human() &&
                job_has_staff_role(person->get_club_job()) && !job_is_chairman(person->get_club_job()) &&
                !job_is_director(person->get_club_job()))
                return person;
        return nullptr;
    }
    // Gives null when the world has no chairman outside the players; the caller must be ready for
    // that.
    static PERSON *a_chairman()
    {
        const DATABASE_TABLE *persons = get_database()->get_table(table_ids::persons);
        for (int32_t i = 0; i < persons->get_count(); ++i)
            if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
                person && !person->is_player() && job_is_chairman(person->get_club_job()))
                return person;
        return nullptr;
    }

    // Writes person, page and viewer in that order. An option from 0 up follows as a single byte,
    // so it must not exceed 255; with -1 the message ends after the viewer.
    static void request(QVOS_MSG &message, const PERSON *person, uint32_t page, const PERSON *viewer,
                        int32_t option = -1)
    {
        const DATABASE &database = *get_database();
        database.write_person_reference(person, message, 0);
        message.write_unsigned_long(page);
        database.write_person_reference(viewer, message, 0);
        if (option >= 0)
            message.write_char(uint8_t(option));
    }

    // Plays one request through the server side of the screen factory. The message has just been
    // written, so it is rewound first, and old replies are cleared so that the result belongs to
    // this request alone.
    static std::vector<REPLY> ask(QVOS_MSG &message, int32_t code = codes::request,
                                  uint32_t screen = PERSON_SCREEN::screen_id)
    {
        window->replies.clear();
        message.seek(0);
        SELECT_SCREEN_INFO key;
        key.connection = -1;
        key.client_key = human_window;
        key.screen_serial = 7;
        key.screen_id = screen;
        key.request_code = code;
        window->screen = screen;
        create_screen(screen, screen_factory_modes::server, &message, &key);
        if (auto *kernel = dynamic_cast<KERNEL *>(PROCESS_TABLE::find_process(0)))
            kernel->run_step();
        return window->replies;
    }

    // Builds the message and sends it under the default code and screen; tests of malformed or
    // foreign requests call ask directly.
    static std::vector<REPLY> ask_for(const PERSON *person, uint32_t page, const PERSON *viewer, int32_t option = -1)
    {
        QVOS_MSG message;
        request(message, person, page, viewer, option);
        return ask(message);
    }

    static inline std::unique_ptr<TINY_WORLD> world;
    static inline std::unique_ptr<HEADLESS_GAME> driver;
    static inline std::unique_ptr<WINDOW_STAND_IN> window;
    static inline bool made = false;
    static inline TEAM *side = nullptr;
};


} // namespace person_screen_test
