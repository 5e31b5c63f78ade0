// A small invented world for the news texts: named persons, two clubs with their teams
// (short, long and nick names), a stadium in a city, two nations of one continent, a
// competition and a media source. A suite builds it once and compares an item's texts,
// markup stripped, with the templates filled by hand.
#pragma once

#include "../database/world_fixture.h"

#include "database/clubs/nation.h"
#include "database/persons/person_name.h"
#include "foundation/raw_string.h"

#include <cstdint>
#include <string>

namespace news_text_fixture {

class NEWS_TEXT_WORLD
{
public:
    NEWS_TEXT_WORLD()
    {
        using namespace table_ids;
        world_fixture::fill_world(database, false);
        continent = world_fixture::record_at<CONTINENT>(database, continents, 0);
        continent->name = "Ardenia";
        for (int32_t i = 0; i < 2; ++i)
            nations[i] = world_fixture::record_at<NATION>(database, table_ids::nations, i);
        nations[0]->long_name = "Vellaria";
        nations[0]->short_name = "Vellaria";
        nations[0]->nationality = "Vellarian";
        nations[1]->long_name = "Ostmark";
        nations[1]->short_name = "Ostmark";
        nations[1]->nationality = "Ostmarker";
        city = world_fixture::record_at<CITY>(database, cities, 0);
        city->name = "Kelbury";
        stadium = world_fixture::record_at<STADIUM>(database, stadiums, 0);
        stadium->name = "Harrow Lane";
        stadium->set_city(city);
        comp = world_fixture::record_at<COMP>(database, table_ids::competitions, 0);
        comp->set_long_name(RAW_STRING("Vellarian Premier League"));
        comp->set_short_name(RAW_STRING("Premier League"));
        media_source = world_fixture::record_at<MEDIA_SOURCE>(database, media_sources, 0);
        media_source->name = "The Kelbury Courier";
        const char *const club_names[][3] = {{"Kelbury Wanderers", "Kelbury", "Wanderers"},
                                             {"Ostvale Rovers", "Ostvale", "Rovers"},
                                             {"Harrowby Athletic", "Harrowby", "Athletic"},
                                             {"Marsh Town", "Marsh Town", "Marshmen"}};
        for (int32_t i = 0; i < 4; ++i) {
            teams[i] = world_fixture::record_at<TEAM>(database, table_ids::teams, i);
            clubs[i] = teams[i]->get_club();
            clubs[i]->long_name = club_names[i][0];
            clubs[i]->short_name = club_names[i][1];
            clubs[i]->nickname = club_names[i][2];
            clubs[i]->set_nation(nations[i == 1 ? 1 : 0]);
        }
        const char *const person_names[][2] = {{"Tomas", "Venner"}, {"Aldo", "Brisk"},  {"Corin", "Maddox"},
                                               {"Ivo", "Staller"},  {"Piet", "Harlan"}, {"Rune", "Okafor"}};
        for (int32_t i = 0; i < person_count; ++i) {
            PERSON_NAME *first = new PERSON_NAME;
            first->set_text(RAW_STRING(person_names[i][0]));
            world_fixture::put(database, first_names, first, 100 + i);
            PERSON_NAME *second = new PERSON_NAME;
            second->set_text(RAW_STRING(person_names[i][1]));
            world_fixture::put(database, second_names, second, 100 + i);
            const int8_t kind = i < 4 ? person_kinds::actual_player : person_kinds::actual_non_player;
            persons[i] = create_person(kind);
            world_fixture::put(database, table_ids::persons, persons[i], 500 + i);
            persons[i]->set_first_name(first);
            persons[i]->set_second_name(second);
        }
        for (int32_t i = 0; i < 4; ++i)
            persons[i]->set_club_team(teams[i % 2]);
        teams[0]->set_manager(persons[4]);
        teams[1]->set_manager(persons[5]);
    }

    static constexpr int32_t person_count = 6;

    DATABASE database;
    CONTINENT *continent = nullptr;
    NATION *nations[2] = {};
    CITY *city = nullptr;
    STADIUM *stadium = nullptr;
    COMP *comp = nullptr;
    MEDIA_SOURCE *media_source = nullptr;
    // The first club is of the first nation, the second of the other; the third and fourth
    // of the first.
    TEAM *teams[4] = {};
    CLUB *clubs[4] = {};
    // Four players (0 and 2 of the first club, 1 and 3 of the second), then the two
    // clubs' managers.
    PERSON *persons[person_count] = {};
};

// The text as the reader sees it: link markup removed.
inline std::string plain(const RAW_STRING &text)
{
    RAW_STRING copy(text);
    copy.strip_link_markup();
    return copy.get_text();
}

// Whether a placeholder is left: "<%" or "[%".
inline bool has_placeholder(const std::string &text)
{
    return text.find("<%") != std::string::npos || text.find("[%") != std::string::npos;
}

} // namespace news_text_fixture
