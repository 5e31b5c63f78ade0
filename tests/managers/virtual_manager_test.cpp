#include "managers/virtual_manager.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/generated_persons.h"
#include "database/persons/person_name.h"
#include "foundation/raw_string.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class GeneratedPlayers : public testing::Test
{
protected:
    GeneratedPlayers()
    {
        const char *firsts[] = {"Orvel", "Tamsin", "Brenn", "Idris", "Cawl"};
        const char *seconds[] = {"Quarrie", "Hollin", "Marrow", "Tessaly", "Vantrip", "Oddwell"};
        for (int32_t i = 0; i < 5; ++i)
            add_name(table_ids::first_names, i, firsts[i]);
        for (int32_t i = 0; i < 6; ++i)
            add_name(table_ids::second_names, i, seconds[i]);
        club.set_nation(&nation);
        side = new TEAM(TEAM_BASE::first_team, &club, 1);
        side->set_reputation(6000);
        database.get_table(table_ids::teams)->set_record(side, 0, true);
        QV_DATE today;
        today.set_date(10, 8, 2003, 0);
        database.set_current_date(today);
    }

    void add_name(int32_t table_id, int32_t index, const char *text)
    {
        PERSON_NAME *name = new PERSON_NAME;
        name->set_text(RAW_STRING(text));
        database.get_table(table_id)->set_record(name, index, true);
    }

    std::unique_ptr<VIRTUAL_PLAYER> generated(int32_t unique_id, uint8_t flags)
    {
        auto player = std::make_unique<VIRTUAL_PLAYER>();
        player->set_unique_id(unique_id);
        player->set_kind_flags(flags);
        player->set_side(side);
        return player;
    }

    // What the full player answers, as one text.
    static std::string values_of(const VIRTUAL_PLAYER &player)
    {
        RAW_STRING name;
        player.get_text(name, "full");
        std::string values = name.get_text();
        values += " " + std::to_string(player.get_date_of_birth().get_value());
        for (int32_t item = 0; item < 65; ++item)
            values += " " + std::to_string(player.get_data_value(item));
        for (uint8_t a : {player.get_attribute_1(), player.get_attribute_5(), player.get_attribute_7()})
            values += " " + std::to_string(a);
        values += " " + std::to_string(player.get_current_ability());
        return values;
    }

    DATABASE database;
    NATION nation;
    CLUB club;
    TEAM *side = nullptr;
    VIRTUAL_MANAGER manager;
};

} // namespace

TEST_F(GeneratedPlayers, AreAnsweredByAPooledFullPlayerRebuiltAlikeOnceThePoolMovesOn)
{
    const auto player = generated(500, 0);
    ACTUAL_PLAYER *full = player->get_full_player();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(player->get_full_player(), full);
    EXPECT_EQ(full->get_unique_id(), 500);
    const std::string before = values_of(*player);
    EXPECT_EQ(player->get_full_player(), full);

    // His names are the full player's name records; as one text he stays unnamed.
    PERSON_NAME *first = player->get_first_name(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, full->get_first_name(nullptr));
    EXPECT_EQ(player->get_second_name(nullptr), full->get_second_name(nullptr));
    EXPECT_EQ(player->get_club_team(), side);
    RAW_STRING label;
    player->get_label_text(label);
    EXPECT_STREQ(label.get_text(), "Virtual non player");

    // Two hundred others take every pool entry in turn, his own included.
    std::vector<std::unique_ptr<VIRTUAL_PLAYER>> others;
    for (int32_t i = 0; i < VIRTUAL_MANAGER::pool_size; ++i) {
        others.push_back(generated(1000 + i, i % 3 == 0 ? 0x20 : 0x40));
        ASSERT_NE(others.back()->get_full_player(), nullptr);
    }
    EXPECT_NE(full->get_unique_id(), 500);
    EXPECT_EQ(values_of(*player), before);
    EXPECT_EQ(player->get_full_player()->get_unique_id(), 500);

    // Another generated player of other flags is another person.
    EXPECT_NE(values_of(*generated(501, 0x20)), before);
}

TEST_F(GeneratedPlayers, LeadNowhereOnceThePoolIsEmptied)
{
    const auto player = generated(7, 0);
    const std::string before = values_of(*player);
    manager.clear();
    // The slot he remembers is empty now; he is built again, the same.
    EXPECT_EQ(values_of(*player), before);
    EXPECT_NE(player->get_full_player(), nullptr);
}
