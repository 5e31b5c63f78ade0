// What the news file target reads into and its seeds are written from: the small world
// with two human managers in the registry and, after them, a retired person at the index a
// player left when he was taken out of the world, and the kind 17 (no listed kind has the
// id) whose data is a byte and a 32-bit value, made through the registry's test maker.
#pragma once

#include "fuzz_world.h"

#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/light_persons.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"
#include "managers/human_non_players.h"
#include "news/news_item.h"
#include "news/news_kinds.h"
#include "tests/managers/enrolled_human.h"

namespace fuzz {

class NEWS_FILE_KIND : public NEWS_ITEM
{
public:
    static constexpr uint16_t kind = 17;

    uint16_t type_id() const override { return kind; }
    uint8_t category() const override { return category_messages; }
    bool write_kind_data(DATA_STREAM &stream) const override
    {
        return stream.write_char(level) && stream.write_long(amount);
    }
    bool read_kind_data(DATA_STREAM &stream) override
    {
        return stream.read_char(level) && stream.read_long(amount);
    }

    static NEWS_ITEM *make(uint16_t type_id) { return type_id == kind ? new NEWS_FILE_KIND : nullptr; }

    uint8_t level = 0;
    int32_t amount = 0;
};

// The world and the two humans; the registry must outlive the run.
inline void build_news_world(DATABASE &database, HUMAN_NON_PLAYERS &registry)
{
    build_small_world(database, true);
    registry.clear();
    enrol_new_human(registry);
    enrol_new_human(registry);
    auto *retired = new RETIRED_PERSON(90, RAW_STRING("Edwyn"), RAW_STRING("Harrowby"));
    database.get_table(table_ids::persons)->add_record(retired);
    set_test_news_kind_maker(NEWS_FILE_KIND::make);
}

inline void empty_inboxes(HUMAN_NON_PLAYERS &registry)
{
    for (int32_t h = 0; h < registry.get_count(); ++h) {
        HUMAN_NON_PLAYER *human = registry.get_human(h);
        while (human->get_news_count() > 0)
            human->remove_news_item(0);
        human->unread_count = 0;
    }
}

} // namespace fuzz
