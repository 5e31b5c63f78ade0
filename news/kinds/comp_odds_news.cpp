/*
 * Builds and stores the season odds item. setup copies the price list, and build_body walks it in
 * order: first the favourites, then the other contenders up to the sixth entry, then the own price
 * if that team lies further down, and last the prediction. The promotion bit of the prediction
 * picks the wording of both headline and body. The list has to come sorted with the favourites
 * first, because they are taken from its front and position is an index into it.
 */
#include "news/kinds/comp_odds_news.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "foundation/raw_string.h"
#include "managers/media_manager.h"
#include "news/kinds/comp_news_support.h"
#include "news/kinds/comp_texts.h"
#include "news/kinds/transfer_news_support.h"

using namespace comp_texts;
using namespace comp_news;

namespace {

// The band of no price at all.
constexpr uint8_t no_price_band = 100;
// The rest of the contenders are named up to this index.
constexpr int32_t named_entries = 6;
// Matches the five rows in each of the two favourites sets; raising it needs a new row in both.
constexpr int32_t most_favourites = 5;

} // namespace

uint8_t COMP_ODDS_NEWS::setup(ACTUAL_COMP *for_comp, const ODDS_LIST &list, TEAM *for_team, int32_t rank,
                              float team_odds)
{
    entries.clear(false, false);
    // The count is stored in one byte that is read back as signed, so no more than 127 entries are
    // kept.
    for (int32_t i = 0; i < list.get_count() && i < most_entries; ++i)
        entries.add(list.get(i));
    if (for_comp)
        comp = for_comp;
    odds = team_odds;
    // Clamped before the cast because a rank such as 200 does not fit an int8_t. It becomes 127,
    // one past the last index that can be stored.
    position = static_cast<int8_t>(rank < most_entries ? rank : most_entries);
    const COMP_STATS *stats = for_comp ? for_comp->get_comp_stats() : nullptr;
    if (stats && for_team && list.get_count() > 0)
        prediction = stats->get_prediction_flags(for_team, rank, list.get_count());
    // No part of the game names the bookmakers: the item goes without a source.
    media_kind = 0;
    media_source = nullptr;
    return media_kind;
}

bool COMP_ODDS_NEWS::build_body(RAW_STRING &output) const
{
    output = RAW_STRING();
    const int32_t count = entries.get_count();
    // The favourites: the entries in the first band.
    int32_t favourites = 0;
    uint8_t kept = no_price_band;
    for (int32_t i = 0; i < count; ++i) {
        RAW_STRING price;
        const uint8_t band = get_season_odds_text(entries.get(i).odds, price);
        // The first higher band ends the group. Bands 3, 3, 5 leave kept at 3 and two favourites.
        if (band > kept)
            break;
        kept = band;
        ++favourites;
    }
    // An empty list ends here too, since kept still has its starting value. Past this point there
    // is at least one favourite, which the index favourites - 1 below relies on.
    if (kept == no_price_band)
        return false;
    const int32_t own = position;
    RAW_STRING favourites_text;
    if (favourites <= most_favourites) {
        const bool among = own < favourites;
        // The rows of each set must follow one another by count. With three favourites and own at
        // 1, the offset 2 gives odds_you_favourites_3, which has slots for the two other teams.
        translate_row(favourites_text, (among ? odds_you_favourites_1 : odds_favourites_1) + favourites - 1);
        // Counts only the teams really inserted, because the "you" rows number the others from 1
        // and leave out the reader's own team.
        int16_t number = 1;
        for (int32_t i = 0; i < favourites; ++i)
            if (i != own)
                if (TEAM *team = entries.get(i).team)
                    favourites_text.insert_client(number++, team, as_link);
        RAW_STRING price;
        get_season_odds_text(entries.get(favourites - 1).odds, price);
        favourites_text.insert_string(1, price);
    }
    RAW_STRING rest;
    const int32_t end = count < named_entries ? count : named_entries;
    for (int32_t i = favourites; i < end; ++i) {
        RAW_STRING piece;
        // The position in the list decides the punctuation. With eight entries and two favourites,
        // indices 2 and 3 end in a comma, 4 has none and 5 starts with "and" and closes the
        // sentence.
        translate_row(piece, i == end - 1 ? odds_rest_last : i == end - 2 ? odds_rest_before_last : odds_rest_other);
        if (TEAM *team = entries.get(i).team)
            piece.insert_client(1, team, as_link);
        RAW_STRING price;
        get_season_odds_text(entries.get(i).odds, price);
        piece.insert_string(1, price);
        rest.append(piece);
    }
    RAW_STRING own_price;
    // Indices 0 to 5 are covered by the sentences above, so only a team at 6 or later gets a
    // sentence with its own price.
    if (own > named_entries - 1) {
        translate_row(own_price, odds_rated_at);
        RAW_STRING price;
        get_season_odds_text(odds, price);
        own_price.insert_string(1, price);
    }
    RAW_STRING verdict;
    get_prediction_text(prediction, verdict);
    translate_row(output, (prediction & promotion_odds) ? odds_promotion_body : odds_title_body);
    output.insert_string(1, favourites_text);
    output.insert_string(2, rest);
    output.insert_string(4, own_price);
    output.insert_string(3, verdict);
    if (comp)
        output.insert_client(1, comp, as_link);
    return true;
}

bool COMP_ODDS_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 1)
        return build_body(output);
    if (part != 0)
        return false;
    const bool promotion = (prediction & promotion_odds) != 0;
    // The source headlines have a slot for a name, so they are chosen only when there is both a
    // kind and a source to describe.
    if (media_kind != 0 && media_source) {
        translate_row(output, promotion ? odds_source_promotion_headline : odds_source_title_headline);
        RAW_STRING source;
        MEDIA_MANAGER::describe_speaker(media_kind, nullptr, nullptr, media_source, source);
        output.insert_string(1, source);
    } else {
        translate_row(output, promotion ? odds_promotion_headline : odds_title_headline);
    }
    if (comp)
        output.insert_client(1, comp, as_link);
    return true;
}

bool COMP_ODDS_NEWS::concerns_team(const TEAM_BASE *team) const
{
    for (int32_t i = 0; team && i < entries.get_count(); ++i)
        if (entries.get(i).team == team)
            return true;
    return false;
}

bool COMP_ODDS_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The same limit as in setup, applied again because entries is public and may have been filled
    // in another way.
    const int32_t count = entries.get_count() < most_entries ? entries.get_count() : most_entries;
    if (!transfer_news::write_comp(stream, comp) || !stream.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const _odds_structure &entry = entries.get(i);
        if (!transfer_news::write_team(stream, entry.team) || !stream.write_float(entry.odds))
            return false;
    }
    return stream.write_short(static_cast<int16_t>(prediction)) && stream.write_float(odds) &&
           stream.write_char(static_cast<uint8_t>(position)) && stream.write_char(media_kind) &&
           DATABASE::write_record_reference_16(media_source, stream);
}

bool COMP_ODDS_NEWS::read_kind_data(DATA_STREAM &stream)
{
    entries.clear(false, false);
    media_kind = 0;
    media_source = nullptr;
    int8_t count = 0;
    // A count byte above 127 arrives as a negative number and is refused before the loop.
    if (!transfer_news::read_comp(stream, comp) || !stream.read_char(count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        TEAM_BASE *team = nullptr;
        _odds_structure entry;
        if (!transfer_news::read_team(stream, team) || !stream.read_float(entry.odds))
            return false;
        // A team that is no TEAM becomes null, but its entry is still added, so the later entries
        // keep the indices that position refers to.
        entry.team = dynamic_cast<TEAM *>(team);
        if (entries.add(entry) < 0)
            return false;
    }
    if (!stream.read_short(prediction) || !stream.read_float(odds) || !stream.read_char(position))
        return false;
    // Older streams end at the position; the source fields keep the empty values set at the top.
    if (news_stream_version < media_source_version)
        return true;
    DATABASE *database = get_database();
    return stream.read_char(media_kind) && database && database->read_media_source_reference(media_source, stream);
}
