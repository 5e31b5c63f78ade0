// Invented names: persons, cities, clubs, stadiums and competitions are put together
// from syllable tables authored for each language, in Windows-1252.
#pragma once

#include <cstdint>
#include <string>

class RANDOM;

namespace world_names {

enum class NAME_KIND : uint8_t
{
    first_name,
    second_name,
    city,
};

// A name of the kind in the language (a language the tables do not know takes the
// English tables).
std::string make_name(int32_t language, NAME_KIND kind, RANDOM &random);
// A club of the city: the city's name with a word or two its language uses for clubs.
std::string make_club_name(int32_t language, const std::string &city, RANDOM &random);
// A ground named after its city, a street or a person.
std::string make_stadium_name(int32_t language, const std::string &city, const std::string &person,
                              RANDOM &random);

// A competition: an invented place word of the language before what the competition is
// ("Premier League", "Association Cup").
std::string make_comp_name(int32_t language, const std::string &kind, RANDOM &random);

// True for a name the builder must not give, because a real city, club or ground bears
// it; generated names are drawn again.
bool is_reserved_name(const std::string &name);

} // namespace world_names
