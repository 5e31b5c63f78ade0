/*
 * Words the news of a player's injury, of his return to light and to full training, and of the
 * media's worries about him or his club. For each kind, setup stores the facts, build_text picks a
 * text row for part 0 (the headline) or part 1 (the body) and fills its slots, and the stream
 * methods save and restore the fields in one fixed order. Without a player, or for another part,
 * build_text returns false. The wording turns on the injury's body area and unique id, which the
 * small helpers at the top read in a way that allows for no injury.
 */
#include "news/kinds/injury_news.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/injury.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "database/persons/player_injury.h"
#include "database/persons/playing_data.h"
#include "foundation/raw_string.h"
#include "news/kinds/injury_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_references.h"

using namespace injury_texts;
using transfer_news::read_person;
using transfer_news::write_person;
using news_references::read_club;

namespace {

// Passed when persons and clubs are inserted; the player's position is inserted with plain_variant
// instead.
constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;

// The injury types the texts word by their unique ids.
namespace injury_ids {
// These are compared with get_unique_id, not with the record index that write_injury stores, so
// the two numbers must not be mixed up.
constexpr int32_t cold = 1;
constexpr int32_t flu = 2;
constexpr int32_t virus = 3;
constexpr int32_t food_poisoning = 4;
constexpr int32_t faith_healing = 78;
constexpr int32_t initial_physiotherapy = 79;
constexpr int32_t surgery = 80;
constexpr int32_t radiotherapy = 81;
constexpr int32_t holiday = 82;
constexpr int32_t declared_unfit = 83;
} // namespace injury_ids

// The upper-body area: its injuries are named by their own names.
constexpr int8_t upper_body_area = 6;

// The holiday's full-training outcomes.
constexpr uint8_t relaxed_outcome = 2;
// Outcome codes depend on the injury: 2 is a relaxed return after a holiday but a full recovery
// after surgery. Test the id before the outcome.
constexpr uint8_t failed_outcome = 3;
// The surgery's outcome of a full recovery and the player's thanks.
constexpr uint8_t recovered_outcome = 2;
constexpr uint8_t grateful_opinion = 1;

int32_t id_of(const INJURY *injury)
{
    // No id in injury_ids is negative, so a missing injury falls through to the default wording in
    // each id test.
    return injury ? injury->get_unique_id() : -1;
}

// An injury type's body area; none (-1) without one.
int32_t area_of(const INJURY *injury)
{
    return injury ? injury->type : -1;
}

// What a returning player's injury is called inside a sentence: the injury's own name
// for the upper body, else the area's text, in lower case.
RAW_STRING area_words(const INJURY *injury)
{
    // A null injury has area -1, which is not the upper body, so the branch that reads
    // injury->name is not entered for it.
    RAW_STRING words;
    if (area_of(injury) == upper_body_area)
        words = injury->name;
    else
        get_injury_type_text(area_of(injury), words);
    words.make_lower(-1);
    return words;
}

// The injury type's name; "an injury" (or "declared unfit") when it has none.
RAW_STRING injury_name(const INJURY *injury)
{
    // A null injury has the id -1 here, so it gets the an_injury row and not declared_unfit.
    RAW_STRING name;
    if (injury && !injury->name.is_empty())
        name = injury->name;
    else
        translate_row(name, id_of(injury) == injury_ids::declared_unfit ? declared_unfit : an_injury);
    return name;
}

void fill_person(RAW_STRING &text, const PERSON *player)
{
    // Without a player the text is left as it is, with its slot unfilled.
    if (player)
        text.insert_client(1, player, link_variant);
}

void fill_club(RAW_STRING &text, const CLUB *club)
{
    if (club)
        text.insert_client(1, club, link_variant);
}

} // namespace

bool injury_news::write_injury(DATA_STREAM &stream, const INJURY *injury)
{
    return DATABASE::write_record_reference_16(injury, stream);
}

// Fails only when the stream does. An index that fits no record, a missing table or a record of
// another type gives a null injury and still returns true, so the rest of the item can be read:
// with 84 records, index 84 yields null. Code that uses the injury afterwards has to allow for
// null.
bool injury_news::read_injury(DATA_STREAM &stream, INJURY *&injury)
{
    injury = nullptr;
    int16_t index = -1;
    // The index is taken from the stream before the table is looked at, so the stream stands at
    // the next field whatever the lookup gives.
    if (!stream.read_short(index))
        return false;
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::injuries) : nullptr;
    if (table && index >= 0 && index < table->get_count())
        injury = dynamic_cast<INJURY *>(table->get_record(index));
    return true;
}

using injury_news::read_injury;
using injury_news::write_injury;

// ---- the injury

void INJURY_INJURED_NEWS::setup(PERSON *new_player, CLUB *new_club, INJURY *new_injury, int16_t new_days_out,
                                uint8_t new_own_club)
{
    player = new_player;
    club = new_club;
    injury = new_injury;
    days_out = new_days_out;
    own_club = new_own_club;
    // Has to follow the assignment of player, which it attaches.
    attachment.attach(player, injury_note);
    // Cleared first, because a person who is not a PLAYER or has no playing data gets no
    // positions. Otherwise a second setup could keep those of the earlier player. The positions
    // are stored with the item, so the text tells what he played when he was hurt.
    position = POSITION_MASK();
    const auto *as_player = dynamic_cast<const PLAYER *>(player);
    if (const PLAYING_DATA *data = as_player ? as_player->get_playing_data() : nullptr)
        position = data->get_positions();
}

bool INJURY_INJURED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (!player)
        return false;
    if (part == 0) {
        // Both limits are exclusive: 60 days is still the ordinary headline, 61 to 180 the blow,
        // and 181 or more the shocker. The longer limit must be tested first, or 181 would stop at
        // the blow.
        const int32_t row = days_out > 180 ? shocker_headline : days_out > 60 ? blow_headline : injured_headline;
        translate_row(output, row);
    } else if (part == 1) {
        const bool unfit = id_of(injury) == injury_ids::declared_unfit;
        // Another club's wording needs the club to name, so without a club the text falls back to
        // the own-club rows even when own_club is 0.
        const bool other = !own_club && club;
        translate_row(output, other ? (unfit ? other_club_unfit : other_club) : (unfit ? own_club_unfit : own_club_injured));
        if (other) {
            fill_club(output, club);
            output.insert_client_ref(1, position, plain_variant);
        }
        // The duration is string 1 and the injury string 2, in each of the four body rows.
        // Changing the numbers here means changing all of those texts.
        RAW_STRING duration;
        QV_SHORT_DATE::get_duration_text(days_out, duration);
        output.insert_string(1, duration);
        output.insert_string(2, injury_name(injury));
    } else {
        return false;
    }
    fill_person(output, player);
    return true;
}

bool INJURY_INJURED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The order is the stream's format and read_kind_data follows it field by field. The && chain
    // stops at the first failure, and the note of the base class comes last on both sides.
    return write_person(stream, player) && DATABASE::write_club_reference(club, stream) &&
           write_injury(stream, injury) && stream.write_short(days_out) && stream.write_char(own_club) &&
           stream.write_unsigned_short(position.get_flags()) && NEWS_ITEM_WITH_NOTE::write_kind_data(stream);
}

bool INJURY_INJURED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Stays 0 for a stream older than position_version, which has no position field. Reading one
    // there would take the first bytes of the note instead.
    uint16_t flags = 0;
    if (!read_person(stream, player) || !read_club(stream, club) || !read_injury(stream, injury) ||
        !stream.read_short(days_out) || !stream.read_char(own_club) ||
        (news_stream_version >= injury_news::position_version && !stream.read_short(flags)))
        return false;
    // Set for older streams too, so an item that is reused does not keep the positions it had
    // before.
    position.set_flags(flags);
    return NEWS_ITEM_WITH_NOTE::read_kind_data(stream);
}

// ---- the return to light training

void INJURY_LIGHT_TRAINING_NEWS::setup(PERSON *new_player, const PLAYER_INJURY &player_injury)
{
    // Copied field by field, so the item keeps no pointer to the PLAYER_INJURY itself and later
    // changes to that record do not alter the news.
    player = new_player;
    injury = player_injury.get_injury();
    match = player_injury.match;
    injury_date = player_injury.injury_date;
    light_training_day = player_injury.light_training_day;
    days_out = player_injury.days_out;
    cause = player_injury.cause;
}

// Counted from the current date each time the text is built, so the answer shrinks as the days
// pass. A player hurt on day 100 and out for 30 days has 20 left on day 110 and 0 on day 130;
// after that the result is negative.
int32_t INJURY_LIGHT_TRAINING_NEWS::days_to_full_training() const
{
    const DATABASE *database = get_database();
    const QV_SHORT_DATE today = database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
    return injury_date.add_days(days_out).get_days_since(today);
}

bool INJURY_LIGHT_TRAINING_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (!player)
        return false;
    if (part == 0) {
        translate_row(output, light_headline);
        fill_person(output, player);
        return true;
    }
    if (part != 1)
        return false;
    const int32_t id = id_of(injury);
    const int32_t area = area_of(injury);
    if (area == injury_types::rehabilitation) {
        switch (id) {
        case injury_ids::holiday:
            translate_row(output, light_holiday);
            fill_person(output, player);
            // Leaves at once, so a holiday text does not get the paragraph about the return to
            // full training that the other bodies end with.
            return true;
        case injury_ids::radiotherapy:
            translate_row(output, light_radiotherapy);
            break;
        case injury_ids::faith_healing:
            translate_row(output, light_faith_healing);
            break;
        case injury_ids::initial_physiotherapy:
            translate_row(output, light_physiotherapy);
            break;
        case injury_ids::surgery:
            translate_row(output, light_surgery);
            break;
        case injury_ids::declared_unfit:
            translate_row(output, light_unfit);
            break;
        default:
            translate_row(output, light_no_doctor);
        }
    } else if (area == injury_types::internal) {
        // Internal injuries outside these four ids share the last row, so a new internal type gets
        // light_pet_dog until it has a case of its own.
        translate_row(output, id == injury_ids::cold             ? light_cold
                              : id == injury_ids::flu            ? light_flu
                              : id == injury_ids::virus          ? light_virus
                              : id == injury_ids::food_poisoning ? light_food_poisoning
                                                                 : light_pet_dog);
    } else {
        // A body area, or an injury type that is not known: the area's words.
        translate_row(output, light_area);
        output.insert_string(1, area_words(injury));
    }
    fill_person(output, player);
    RAW_STRING duration;
    QV_SHORT_DATE::get_duration_text(days_to_full_training(), duration);
    // Built apart from output because both texts use string slot 1, there for the injured area and
    // here for the duration. Each is filled before the two are joined, so neither value can land
    // in the other's slot.
    RAW_STRING paragraph;
    // An empty duration has nothing to insert, so the wording without a length of time is chosen.
    translate_row(paragraph, duration.is_empty() ? light_return_soon : light_return);
    paragraph.insert_string(1, duration);
    output.append_text("\n\n");
    output.append(paragraph);
    return true;
}

bool INJURY_LIGHT_TRAINING_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // match and injury_date pack themselves, between the injury and the two shorts; read_kind_data
    // unpacks them at the same place.
    return write_person(stream, player) && write_injury(stream, injury) && match.pack(stream) &&
           injury_date.pack(stream) && stream.write_short(light_training_day) && stream.write_short(days_out) &&
           stream.write_char(cause);
}

bool INJURY_LIGHT_TRAINING_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, player) && read_injury(stream, injury) && match.unpack(stream) &&
           injury_date.unpack(stream) && stream.read_short(light_training_day) && stream.read_short(days_out) &&
           stream.read_char(cause);
}

// ---- the return to full training

void INJURY_FULL_TRAINING_NEWS::setup(PERSON *new_player, INJURY *new_injury, uint8_t new_outcome,
                                      uint8_t new_opinion)
{
    // What the outcome and the opinion mean depends on the injury, so the numbers are stored as
    // given and build_text interprets them.
    player = new_player;
    injury = new_injury;
    outcome = new_outcome;
    opinion = new_opinion;
}

bool INJURY_FULL_TRAINING_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (!player)
        return false;
    const int32_t id = id_of(injury);
    const int32_t area = area_of(injury);
    if (part == 0) {
        // Both conditions are needed, since outcome 3 has this meaning for a holiday alone; after
        // surgery the same number keeps the ordinary headline.
        translate_row(output,
                      id == injury_ids::holiday && outcome == failed_outcome ? fails_to_return_headline : full_headline);
        fill_person(output, player);
        return true;
    }
    if (part != 1)
        return false;
    if (area == injury_types::rehabilitation) {
        // Kept for a rehabilitation id without a case below.
        int32_t row = full_waiting;
        switch (id) {
        case injury_ids::holiday:
            row = outcome == relaxed_outcome ? holiday_relaxed : outcome == failed_outcome ? holiday_failed : holiday_back;
            break;
        case injury_ids::declared_unfit:
            row = full_unfit;
            break;
        case injury_ids::faith_healing:
            // 255, 1 and 0 have their own texts, and each value from 2 to 254 reads as
            // faith_helped. The opinion comes into setup as an unsigned byte, so a test for -1
            // would not match 255.
            row = opinion == 255 ? faith_unimpressed
                  : opinion == 1 ? faith_surprised
                  : opinion == 0 ? faith_little_help
                                 : faith_helped;
            break;
        case injury_ids::radiotherapy:
            row = full_radiotherapy;
            break;
        case injury_ids::initial_physiotherapy:
            // Any outcome but 0 counts as complete.
            row = outcome == 0 ? physiotherapy_initial : physiotherapy_complete;
            break;
        case injury_ids::surgery:
            // The outcome is judged first, so the thanks need a full recovery: outcome 2 with
            // opinion 1 gives surgery_thanks, while outcome 1 with opinion 1 still gives
            // surgery_problems.
            row = outcome != recovered_outcome       ? surgery_problems
                  : opinion == grateful_opinion     ? surgery_thanks
                                                    : surgery_done;
            break;
        default:
            break;
        }
        translate_row(output, row);
    } else if (area == injury_types::internal) {
        translate_row(output, id == injury_ids::cold             ? full_cold
                              : id == injury_ids::flu            ? full_flu
                              : id == injury_ids::virus          ? full_virus
                              : id == injury_ids::food_poisoning ? full_food_poisoning
                                                                 : full_internal);
    } else {
        // Body areas end up here, and so does a missing injury, whose area is -1.
        translate_row(output, full_area);
        output.insert_string(1, area_words(injury));
    }
    fill_person(output, player);
    return true;
}

bool INJURY_FULL_TRAINING_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, player) && write_injury(stream, injury) && stream.write_char(outcome) &&
           stream.write_char(opinion);
}

bool INJURY_FULL_TRAINING_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, player) && read_injury(stream, injury) && stream.read_char(outcome) &&
           stream.read_char(opinion);
}

// ---- the media's worries

namespace {

// The injury as the media call it: its name, else the area's words.
RAW_STRING media_injury_words(const INJURY *injury)
{
    // Unlike area_words, this uses the name for each area and leaves its letters as they are; the
    // fallback is in lower case. Unlike injury_name, it does not fall back to a text row for a
    // missing name.
    return injury && !injury->name.is_empty() ? injury->name : area_words(injury);
}

} // namespace

void MEDIA_INJURY_NEWS::setup(PERSON *new_player, CLUB *new_club, INJURY *new_injury, uint8_t new_own_club,
                              uint8_t new_level)
{
    player = new_player;
    club = new_club;
    injury = new_injury;
    own_club = new_own_club;
    level = new_level;
}

bool MEDIA_INJURY_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (!player)
        return false;
    if (part == 0) {
        translate_row(output, quitting_headline);
    } else if (part == 1) {
        // Levels 1 to 3 share one wording. For another level the body is empty but the call
        // succeeds, so the item still has its headline and the caller must not take true to mean
        // there is text.
        if (level < 1 || level > 3) {
            output.clear();
            return true;
        }
        // The club is inserted for either row, and own_club alone picks between them; a null club
        // leaves its slot unfilled.
        translate_row(output, own_club ? quitting_own_club : quitting_other_club);
        fill_club(output, club);
        output.insert_string(1, media_injury_words(injury));
    } else {
        return false;
    }
    fill_person(output, player);
    return true;
}

bool MEDIA_INJURY_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The level goes before own_club, though setup takes them the other way round. Both are single
    // bytes, so swapping them on one side would raise no error and would quietly exchange their
    // values.
    return write_person(stream, player) && DATABASE::write_club_reference(club, stream) &&
           write_injury(stream, injury) && stream.write_char(level) && stream.write_char(own_club);
}

bool MEDIA_INJURY_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, player) && read_club(stream, club) && read_injury(stream, injury) &&
           stream.read_char(level) && stream.read_char(own_club);
}

void MEDIA_INJURY_CRISIS_NEWS::setup(PERSON *new_player, CLUB *new_club, INJURY *new_injury, int16_t new_injured,
                                     int16_t new_fit)
{
    player = new_player;
    club = new_club;
    injury = new_injury;
    injured = new_injured;
    fit = new_fit;
}

bool MEDIA_INJURY_CRISIS_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (!player)
        return false;
    if (part == 0) {
        translate_row(output, crisis_headline);
    } else if (part == 1) {
        translate_row(output, crisis);
        // String 1 and number 1 are separate slots, as are club 1 and person 1: the numbering
        // starts afresh for each sort of value.
        output.insert_string(1, media_injury_words(injury));
        output.insert_number(1, injured);
    } else {
        return false;
    }
    // The club is filled for both parts here, while the quitting news fills it in the body alone.
    fill_club(output, club);
    fill_person(output, player);
    return true;
}

bool MEDIA_INJURY_CRISIS_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The two counts are both shorts, so their order here must be the one in read_kind_data; a
    // swap would go unnoticed.
    return write_person(stream, player) && DATABASE::write_club_reference(club, stream) &&
           write_injury(stream, injury) && stream.write_short(injured) && stream.write_short(fit);
}

bool MEDIA_INJURY_CRISIS_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, player) && read_club(stream, club) && read_injury(stream, injury) &&
           stream.read_short(injured) && stream.read_short(fit);
}

bool INJURY_INJURED_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // The item holds a club and no team, so the list of teams is empty and the match is made
    // through the club. This also covers news about another club's player, where the club is that
    // other one.
    return names_team(asked, {}, {club});
}

bool MEDIA_INJURY_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}

bool MEDIA_INJURY_CRISIS_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}
