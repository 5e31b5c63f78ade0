// The stream form every kind of person shares: the type code, the flag byte and the
// common part, each once.
#include "../record_fixture.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/person.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using record_fixture::saved_bytes;

namespace {

// Kinds whose client stream holds nothing but the person part.
std::unique_ptr<PERSON> flagged_person(int8_t code)
{
    std::unique_ptr<PERSON> person(create_person(code));
    person->set_flags(person_flags::retirement_announced | person_flags::set_at_new_game);
    person->set_index(7);
    person->set_unique_id(0x01020304);
    return person;
}

} // namespace

TEST(PersonStreams, EachKindWritesItsCodeThenTheFlagByteAndTheCommonPartOnce)
{
    for (int8_t code = 1; code <= 9; ++code) {
        std::unique_ptr<PERSON> person = flagged_person(code);
        // Asked for its own part, a kind writes its own fields alone: no code, no person
        // part. An official has his city, figures, attributes and extras, a retired person
        // his two (here empty) name texts and last job, a generated player his kind flags
        // and side, a staff member his figures, formation and staff-data index, a player his
        // figures, values and training, the human manager his seat in the game; the player
        // who is also staff writes nothing on his own. Both staff kinds carry the staff
        // fields inside the whole record.
        const size_t own_size = code == person_kinds::official            ? 24u
                                : code == person_kinds::retired_person    ? 9u
                                : code == person_kinds::virtual_player    ? 5u
                                : code == person_kinds::actual_non_player ? 15u
                                : code == person_kinds::actual_player     ? 91u
                                : code == person_kinds::human_non_player  ? 189u
                                                                          : 0u;
        BYTE_STREAM own;
        EXPECT_TRUE(person->save(own, false, false));
        EXPECT_EQ(own.bytes.size(), own_size) << int(code);

        std::vector<uint8_t> expected = {uint8_t(code)};
        if (code == person_kinds::actual_player_and_non_player) {
            EXPECT_TRUE(dynamic_cast<ACTUAL_PLAYER &>(*person).ACTUAL_PLAYER::save(own, false, false));
        }
        if (code == person_kinds::actual_player_and_non_player || code == person_kinds::human_non_player) {
            EXPECT_TRUE(
                dynamic_cast<ACTUAL_NON_PLAYER &>(*person).ACTUAL_NON_PLAYER::save(own, false, false));
        }
        expected.insert(expected.end(), own.bytes.begin(), own.bytes.end());
        expected.insert(expected.end(), {0x09, 7, 0, 0, 0, 0x04, 0x03, 0x02, 0x01});
        EXPECT_EQ(saved_bytes(*person, false), expected) << "kind " << int(code);

        // With the host's data the real persons carry more, but still one code and one
        // person part, at the two ends.
        const std::vector<uint8_t> full = saved_bytes(*person, true);
        ASSERT_GE(full.size(), expected.size()) << int(code);
        EXPECT_EQ(full.front(), uint8_t(code));
        EXPECT_TRUE(std::equal(expected.end() - 9, expected.end(), full.end() - 9)) << int(code);
    }
}

TEST(PersonStreams, ALoadFilesThePersonAtTheGivenPositionWhateverIndexTheStreamHolds)
{
    for (int8_t code = 1; code <= 9; ++code) {
        DATABASE database;
        BYTE_STREAM stream(1, saved_bytes(*flagged_person(code), false));
        stream.position = 1;
        PERSON *person = create_person(code);
        ASSERT_TRUE(person->load(stream, true, database, table_ids::persons, 3, false)) << int(code);
        EXPECT_EQ(database.get_table(table_ids::persons)->get_record(3), person);
        EXPECT_EQ(person->get_index(), 3);
        EXPECT_EQ(person->get_unique_id(), 0x01020304);
        EXPECT_EQ(person->get_flags(), 0x09);
        EXPECT_EQ(database.get_next_unique_id(), 0x01020305);
    }
}

TEST(PersonStreams, ACutStreamFailsTheLoadAndAFailedWriteTheSave)
{
    for (int8_t code = 1; code <= 9; ++code) {
        const std::vector<uint8_t> whole = saved_bytes(*flagged_person(code), true);
        // Every cut after the code, the last ones inside the flag byte and the common part.
        for (size_t keep = 1; keep < whole.size(); ++keep) {
            DATABASE database;
            BYTE_STREAM stream(1, std::vector<uint8_t>(whole.begin(), whole.begin() + keep));
            stream.position = 1;
            std::unique_ptr<PERSON> person(create_person(code));
            EXPECT_FALSE(person->load(stream, true, database, table_ids::persons, 0, true))
                << "kind " << int(code) << " cut at " << keep;
            EXPECT_EQ(database.get_table(table_ids::persons)->get_count(), 0) << keep;
        }
        for (int32_t limit = 0; limit < int32_t(whole.size()); ++limit) {
            BYTE_STREAM stream;
            stream.write_limit = limit;
            EXPECT_FALSE(flagged_person(code)->save(stream, true, true))
                << "kind " << int(code) << " " << limit;
        }
    }
}
