// What the kinds of the transfer family share beside their base: the stream forms of
// their records, the look-up of the offer an item follows, the receivers' test and the
// translation of a row of the family's texts.
#pragma once

#include <cstdint>

class CITY;
class CLUB;
class COMP;
class DATA_STREAM;
class HUMAN_NON_PLAYER;
class NATION;
class NEWS_ITEM;
class PERSON;
class RAW_STRING;
class TEAM_BASE;
class TRANSFER_OFFER;

namespace transfer_news {

// Records as the family streams them; a reader answers false, with none, at the end of
// the stream or for a record that is not there.
bool write_person(DATA_STREAM &stream, const PERSON *person);
bool read_person(DATA_STREAM &stream, PERSON *&person);
bool write_team(DATA_STREAM &stream, const TEAM_BASE *team);
bool read_team(DATA_STREAM &stream, TEAM_BASE *&team);
bool write_comp(DATA_STREAM &stream, const COMP *comp);
bool read_comp(DATA_STREAM &stream, COMP *&comp);
bool write_nation(DATA_STREAM &stream, const NATION *nation);
bool read_nation(DATA_STREAM &stream, NATION *&nation);
bool write_city(DATA_STREAM &stream, const CITY *city);
bool read_city(DATA_STREAM &stream, CITY *&city);
// The exchanged players: the true count, then the first three at most. A read keeps at
// most three persons whatever count it finds.
bool write_exchanges(DATA_STREAM &stream, uint8_t count, PERSON *const persons[3]);
bool read_exchanges(DATA_STREAM &stream, uint8_t &count, PERSON *persons[3]);
// The true count of the offer's exchanged players and the first three of them.
void copy_exchanges(const TRANSFER_OFFER &offer, uint8_t &count, PERSON *persons[3]);

// The offer now at the stored number, or none; the number is only looked up.
TRANSFER_OFFER *find_offer(int32_t offer_number);
// Closing an item or setting its status: that status, response window 2, changed.
void set_item_status(NEWS_ITEM &item, uint8_t status);
// Whether the team's club is run by receivers.
bool is_run_by_receivers(const TEAM_BASE *team);
CLUB *club_of(const TEAM_BASE *team);
// Whether the human manages the team's club.
bool manages_club_of(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team);
// The team the person is allocated to under a league contract, else his contract club's
// first team.
TEAM_BASE *holding_team_of(const PERSON *person);
// Which of two wordings a headline takes: the first for an even product of the two
// records' table indices.
bool is_even_pair(const PERSON *person, const TEAM_BASE *team);
// The manner a person speaks in: his own manner byte when asked and set, else 5 for a
// fiery temperament (5 or less), 3 below professionalism 15, else 4.
uint8_t manner_of(const PERSON *person, bool use_manner_byte);

// output := the family's row, translated.
void translate_row(RAW_STRING &output, int32_t row);
// Appends the translated row.
void append_row(RAW_STRING &output, int32_t row);

} // namespace transfer_news
