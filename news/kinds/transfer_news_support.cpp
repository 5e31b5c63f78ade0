/*
 * Holds the stateless helpers with which the transfer items stream records, follow an offer, judge
 * clubs and persons and produce translated text. Readers of single records clear their result
 * before they ask the database, and return false when there is none. The exchange functions share
 * one limit of three persons, while the count itself travels unclipped. The club tests go through
 * club_of, so a null team or a team without a club answers false.
 */
#include "news/kinds/transfer_news_support.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/transfer_texts.h"
#include "news/news_item.h"

namespace transfer_news {

namespace {

constexpr uint8_t person_index_kind = 0;
constexpr uint8_t team_index_mode = 0;
// Matches the size of the persons[3] arrays and the number of references in the stream, so raising
// it alone would overrun the arrays and misread stored items.
constexpr int32_t most_exchanges_kept = 3;
// The response window of an answered or closed item.
constexpr uint8_t closed_window = 2;
constexpr uint8_t receivership_state = 1;

} // namespace

bool write_person(DATA_STREAM &stream, const PERSON *person)
{
    const DATABASE *database = get_database();
    return database && database->write_person_reference(person, stream, person_index_kind);
}

bool read_person(DATA_STREAM &stream, PERSON *&person)
{
    DATABASE *database = get_database();
    person = nullptr;
    return database && database->read_person_reference(person, stream);
}

bool write_team(DATA_STREAM &stream, const TEAM_BASE *team)
{
    return DATABASE::write_team_reference(team, stream, team_index_mode, false);
}

bool read_team(DATA_STREAM &stream, TEAM_BASE *&team)
{
    DATABASE *database = get_database();
    team = nullptr;
    return database && database->read_team_reference(team, stream);
}

bool write_comp(DATA_STREAM &stream, const COMP *comp)
{
    const DATABASE *database = get_database();
    return database && database->write_comp_reference(comp, stream);
}

bool read_comp(DATA_STREAM &stream, COMP *&comp)
{
    DATABASE *database = get_database();
    comp = nullptr;
    return database && database->read_comp_reference(comp, stream);
}

bool write_nation(DATA_STREAM &stream, const NATION *nation)
{
    return DATABASE::write_record_reference_16(nation, stream);
}

bool read_nation(DATA_STREAM &stream, NATION *&nation)
{
    DATABASE *database = get_database();
    nation = nullptr;
    return database && database->read_nation_reference(nation, stream);
}

bool write_city(DATA_STREAM &stream, const CITY *city)
{
    return DATABASE::write_record_reference_16(city, stream);
}

bool read_city(DATA_STREAM &stream, CITY *&city)
{
    DATABASE *database = get_database();
    city = nullptr;
    return database && database->read_city_reference(city, stream);
}

bool write_exchanges(DATA_STREAM &stream, uint8_t count, PERSON *const persons[3])
{
    if (!stream.write_char(count))
        return false;
    // A count of 5 is written as 5 but followed by three persons. read_exchanges applies the same
    // two limits; otherwise the next field would be read from the wrong place.
    for (int32_t i = 0; i < count && i < most_exchanges_kept; ++i) {
        if (!write_person(stream, persons[i]))
            return false;
    }
    return true;
}

bool read_exchanges(DATA_STREAM &stream, uint8_t &count, PERSON *persons[3])
{
    // The slots are cleared before the count is read, so those beyond the count, or not reached
    // after a failure, hold null.
    for (int32_t i = 0; i < most_exchanges_kept; ++i)
        persons[i] = nullptr;
    if (!stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count && i < most_exchanges_kept; ++i) {
        if (!read_person(stream, persons[i]))
            return false;
    }
    return true;
}

void copy_exchanges(const TRANSFER_OFFER &offer, uint8_t &count, PERSON *persons[3])
{
    count = offer.get_exchange_count();
    for (int32_t i = 0; i < most_exchanges_kept; ++i) {
        // With a count of 2 the third slot becomes null without asking the offer for an exchange
        // it lacks.
        const EXCHANGED_PERSON *exchange = i < count ? offer.get_exchange(i) : nullptr;
        persons[i] = exchange ? exchange->person : nullptr;
    }
}

TRANSFER_OFFER *find_offer(int32_t offer_number)
{
    const TRANSFER_MANAGER *manager = get_transfer_manager();
    // The number alone does not prove that this is the offer the item was made for;
    // TRANSFER_NEGOTIATION_NEWS::recheck compares the serial as well.
    return manager ? manager->get_transfer_offer(offer_number) : nullptr;
}

void set_item_status(NEWS_ITEM &item, uint8_t status)
{
    item.set_status(status);
    item.set_response_window(closed_window);
    item.mark_changed();
}

CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

bool is_run_by_receivers(const TEAM_BASE *team)
{
    const CLUB *club = club_of(team);
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    return finance && finance->get_receivership() == receivership_state;
}

bool manages_club_of(const HUMAN_NON_PLAYER *human, const TEAM_BASE *team)
{
    const CLUB *club = club_of(team);
    // Clubs are compared, so another team of the same club matches too. The test of club keeps a
    // human without a club from matching a team without one, since two nulls would be equal.
    return human && club && human->get_club() == club;
}

TEAM_BASE *holding_team_of(const PERSON *person)
{
    if (!person)
        return nullptr;
    if (TEAM_BASE *allocated = person->get_league_allocated_team())
        return allocated;
    return person->get_contract_first_team();
}

bool is_even_pair(const PERSON *person, const TEAM_BASE *team)
{
    // A missing record counts as index 0, which makes the pair even. Indices 7 and 3 give 21 and
    // so false; 7 and 4 give 28 and so true. The 64-bit operands keep the product of two large
    // indices from overflowing.
    const int64_t product = int64_t(person ? person->get_index() : 0) * int64_t(team ? team->get_index() : 0);
    return product % 2 == 0;
}

uint8_t manner_of(const PERSON *person, bool use_manner_byte)
{
    if (!person)
        return 3;
    if (use_manner_byte && person->get_manner() != 0)
        return person->get_manner();
    // Temperament is judged before professionalism: values of 4 and 10 give 5, while 6 and 10 give
    // 3, and 6 and 15 give 4.
    if (person->get_temperament() <= 5)
        return 5;
    if (person->get_professionalism() < 15)
        return 3;
    return 4;
}

void translate_row(RAW_STRING &output, int32_t row)
{
    const char *key = transfer_texts::get_text(row);
    output.translate(key ? key : "", 0);
}

void append_row(RAW_STRING &output, int32_t row)
{
    // Translated into a text of its own because translate_row replaces its output, which would
    // lose the rows already there.
    RAW_STRING text;
    translate_row(text, row);
    output.append(text);
}

} // namespace transfer_news
