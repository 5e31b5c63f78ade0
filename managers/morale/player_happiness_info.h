// A snapshot of how a player feels about his club: his contract's happiness and reasons,
// his personality in coarse flags, his standing and his club's manager. Filled on the
// server, carried inside the media morale news and sent to the person screen; its stream
// form is written and read whole.
#pragma once

#include <cstdint>
#include <vector>

class CLUB;
class DATA_STREAM;
class NATION;
class PERSON;
class RAW_STRING;
template <class T, class I> class ARRAY;

class PLAYER_HAPPINESS_INFO
{
public:
    // Takes what the media texts read of the person, as the viewer (or none) sees him;
    // nothing happens without a person. The values that need his team keep their
    // defaults when he has none.
    void fill(PERSON *person, const PERSON *viewer);

    // The fields in their fixed order; read stops with false at the first field it cannot
    // read, each list emptied before it is read.
    bool write(DATA_STREAM &stream) const;
    bool read(DATA_STREAM &stream);

    // The happiness panel's words. They read this record alone, never the world, so the
    // client can write them from what the server sent: one sentence for his status; one
    // per set reason bit, low bit 0 to high bit 31 (an empty text still added, so lines
    // stay with their bits); one milder sentence per bit of the masks he may develop.
    // The lists answer how many texts they added. Second-person forms when the viewer is
    // his manager.
    void write_status_text(RAW_STRING &text) const;
    int32_t list_concerns(ARRAY<RAW_STRING, int32_t> &texts) const;
    int32_t list_possible_concerns(uint32_t low, uint32_t high, ARRAY<RAW_STRING, int32_t> &texts) const;

    uint32_t reasons_low = 0;
    uint32_t reasons_high = 0;
    NATION *nationality = nullptr;
    CLUB *club = nullptr;
    int16_t happiness = 100;
    int16_t national_reputation = 0;
    int16_t team_reputation = 0;
    uint8_t leaving = 0;
    uint8_t retiring = 0;
    uint8_t contract_ending = 0;
    uint8_t new_arrival = 0;
    uint8_t settled = 0;
    uint8_t long_serving = 0;
    uint8_t above_his_club = 0;
    uint8_t long_injury = 0;
    uint8_t low_pressure = 0;
    uint8_t ambitious = 0;
    uint8_t unambitious = 0;
    uint8_t restless = 0;
    uint8_t professional = 0;
    uint8_t unprofessional = 0;
    uint8_t hot_headed = 0;
    uint8_t loyal = 0;
    uint8_t disloyal = 0;
    uint8_t is_player = 0;
    uint8_t old = 0;
    uint8_t young = 0;
    uint8_t status = 2;
    uint8_t listed = 0;
    uint8_t status_bit_8 = 0;
    uint8_t status_bit_2 = 0;
    uint8_t manager_settled = 0;
    uint8_t no_manager = 0;
    uint8_t manager_under_pressure = 0;
    uint8_t manager_weak_at_tactics = 0;
    uint8_t manager_weak_at_selection = 0;
    uint8_t manager_below_club = 0;
    uint8_t manager_above_club = 0;
    uint8_t appearances = 0;
    uint8_t season_under_way = 1;
    uint8_t underpaid = 0;
    uint8_t predicted_position = 255;
    uint8_t current_position = 255;
    uint8_t losing_run = 0;
    uint8_t matches_played = 0;
    uint8_t under_achievement = 0;
    uint8_t form_figure = 35;
    float average_rating = 6.8f;
    uint8_t league_appearances = 0;
    uint8_t club_appearances = 0;
    double discipline_rate = 0.0;
    uint8_t determined = 0;
    uint8_t calm = 0;
    // The persons of his relationships: disliked team-mates, star and young team-mates
    // sold, rivals signed; at most 255 each.
    std::vector<PERSON *> disliked_team_mates;
    std::vector<PERSON *> stars_sold;
    std::vector<PERSON *> youngsters_sold;
    std::vector<PERSON *> rivals_signed;
    uint8_t viewer_is_his_manager = 0;
    uint8_t viewer_at_his_club = 0;
    uint8_t considering_offer = 0;
    uint8_t first_contract_due = 0;
};
