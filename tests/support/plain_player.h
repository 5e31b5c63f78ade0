// A player of no team for a hand-made world: every personal and playing value 10, born
// in the year given. The world keeps his data records in its own lists.
#pragma once

#include "database/persons/actual_persons.h"
#include "database/persons/person_data.h"
#include "database/persons/playing_data.h"

#include <cstdint>
#include <memory>
#include <vector>

inline ACTUAL_PLAYER *make_plain_player(std::vector<std::unique_ptr<PERSON_DATA>> &personal,
                                        std::vector<std::unique_ptr<PLAYING_DATA>> &playing, uint16_t born)
{
    auto *player = new ACTUAL_PLAYER;
    personal.push_back(std::make_unique<PERSON_DATA>());
    for (int32_t a = 1; a <= PERSON_DATA::attribute_count; ++a)
        personal.back()->set_attribute(a, 10);
    player->set_person_data(personal.back().get());
    playing.push_back(std::make_unique<PLAYING_DATA>());
    for (int32_t item = 0; item < PLAYING_DATA::item_count; ++item)
        playing.back()->set_item(item, 10);
    player->set_playing_data(playing.back().get());
    QV_SHORT_DATE birth;
    birth.set_date(1, 2, born, 0);
    player->set_date_of_birth(birth);
    return player;
}
