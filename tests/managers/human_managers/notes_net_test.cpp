// The set-note message as a peer sends it over a loopback link: what does not read whole,
// is too long or names no person changes no note.
#include "../../game/game_fixture.h"
#include "../enrolled_human.h"

#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "managers/human_managers/notes_manager.h"
#include "managers/human_non_players.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kernel_fixture::wire_message;

namespace {

constexpr uint32_t notes_screen = 44;

class NetNotes : public game_fixture::GAME_TEST
{
protected:
    // The message's body: the window's header, the person, the news item's serial id and a
    // note with the text; cut bytes short.
    static std::vector<uint8_t> set_note_body(int32_t person, const std::string &text, int32_t cut)
    {
        QVOS_MSG body;
        body.write_unsigned_long(1);
        body.write_unsigned_long(1);
        body.write_unsigned_long(notes_screen);
        body.write_long(NOTES_MANAGER::set_note_message);
        body.write_long(person);
        body.write_char(0);
        body.write_long(3);
        NOTE note;
        note.text = text.c_str();
        note.write(body);
        return std::vector<uint8_t>(body.get_body(), body.get_body() + body.get_length() - cut);
    }

    int32_t count_notes() const
    {
        PERSON_NOTES *found = nullptr;
        return notes.get_person_notes(human, player, found) ? found->get_count() : 0;
    }

    HUMAN_NON_PLAYERS registry;
    NOTES_MANAGER notes;
    HUMAN_NON_PLAYER *human = nullptr;
    PERSON *player = nullptr;
};

} // namespace

TEST_F(NetNotes, ATooLongCutOrPersonlessNoteChangesNoNote)
{
    start();
    player = new ACTUAL_PLAYER;
    database.get_table(table_ids::persons)->add_record(player);
    int16_t slot = -1;
    const int peer = connect_peer(slot);
    ASSERT_NE(peer, host::NO_SOCKET);
    ASSERT_GE(slot, 0);
    human = enrol_new_human(registry);
    human->client_id = slot;
    human->in_game = 1;
    CLIENT_WINDOW *window = add_window(slot, 1, notes_screen);
    ASSERT_NE(window, nullptr);
    window->add_human(human);
    window->current_human = human;

    const int32_t index = player->get_index();
    const std::string too_long(size_t(NOTE::longest_text + 1), 'x');
    const std::vector<std::vector<uint8_t>> refused = {
        set_note_body(index, too_long, 0),
        set_note_body(index, "Cut short.", 5),
        set_note_body(9999, "About a stranger.", 0),
    };
    for (const auto &body : refused) {
        const std::vector<uint8_t> bytes =
            wire_message(process_ids::screen_client_manager, process_ids::notes_manager, body);
        ASSERT_TRUE(loopback::write_all(peer, bytes.data(), static_cast<int32_t>(bytes.size())));
    }
    // A whole note after them arrives; the refused ones before it changed nothing.
    const std::vector<uint8_t> good = wire_message(
        process_ids::screen_client_manager, process_ids::notes_manager, set_note_body(index, "Fine.", 0));
    ASSERT_TRUE(loopback::write_all(peer, good.data(), static_cast<int32_t>(good.size())));
    ASSERT_TRUE(loopback::retry([&] {
        kernel->tick();
        return count_notes() > 0;
    }));
    PERSON_NOTES *found = nullptr;
    ASSERT_TRUE(notes.get_person_notes(human, player, found));
    ASSERT_EQ(found->get_count(), 1);
    EXPECT_STREQ(found->get(0)->text.get_text(), "Fine.");
    EXPECT_EQ(notes.get_last_note_id(), 1);
    host::close_socket(peer);
}
