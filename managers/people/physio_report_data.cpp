/*
 * Judges a player's fitness as a given physio would see it, stores the verdict as flag bits, and
 * turns those into the news text. Building a report first sets the two persons, then derives the
 * age class and the flags from them; the text later reads only the flags and the persons. The
 * judgement draws nothing at random: its variation comes from the unique ids, so the same physio,
 * player and attributes give the same verdict again. Packing and unpacking share one field order
 * and let a report outlive the persons it names.
 */
#include "managers/people/physio_report_data.h"

#include "database/database.h"
#include "database/persons/injury.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"
#include "managers/morale/morale_values.h"
#include "managers/people/report_persons.h"

namespace {

constexpr uint8_t person_index_kind = 0;
constexpr const char *headline = "Physio report on <%person#1>";
constexpr const char *no_contact = "<%person#1> indicates that he has not had enough contact with <%person#2> to be "
                                   "able to make a judgement as to his general fitness.";
constexpr const char *prone_athlete = "In his report, physio <%person#1> indicates that he believes <%person#2> to be "
                                      "a fine athlete who is unfortunately rather prone to injuries.";
constexpr const char *prone_unfit = "In his report, physio <%person#1> states his belief that <%person#2>{s} "
                                    "difficulty in sustaining his fitness leaves him somewhat prone to injuries.";
constexpr const char *prone = "In his report, physio <%person#1> has indicated that he believes <%person#2> is "
                              "somewhat prone to injury.";
constexpr const char *robust = "In his report, physio <%person#1> has indicated that he believes <%person#2> will "
                               "rarely succumb to injury.";
// The plain name no_concerns is the flag bit that judge_player sets, so the text goes by another.
constexpr const char *no_concerns_text = "<%person#1> has indicated in his report that he has no immediate concerns "
                                    "regarding <%person#2>{s} fitness.";
constexpr const char *professional_approach = "He also mentions that <%person#3>{s} professional approach to his "
                                              "health should help minimise injuries in the future.";
constexpr const char *lax_approach = "He believes that this injury problem is not helped by <%person#3>{s} lax "
                                     "approach to his health and diet.";

} // namespace

void PHYSIO_REPORT_DATA::build(PERSON *new_physio, PERSON *new_player)
{
    physio = new_physio;
    player = new_player;
    has_player = player ? 1 : 0;
    // The persons must be stored before this point, since judge_player takes both from the fields.
    age_class = get_age_class(player);
    judge_player();
    valid = physio && player ? 1 : 0;
}

// Gives 0 for anyone who is not a player. Otherwise up to 17 is youth, 18 to 23 young, and older
// is senior until the veteran age of his position.
uint8_t PHYSIO_REPORT_DATA::get_age_class(PERSON *player)
{
    const PLAYER *as_player = PERSON::as_player(player);
    if (!as_player)
        return 0;
    const int32_t age = as_player->get_age(nullptr);
    // A player's body lasts the longer the less he has to run.
    int32_t limit = 30;
    // The first match wins, so a good goalkeeper rating outweighs the others, and a defender's
    // outweighs an attacker's.
    if (as_player->get_goalkeeper_rating() >= 15)
        limit = 34;
    else if (as_player->get_defender_rating() > 14 || as_player->get_defensive_midfielder_rating() > 14)
        limit = 33;
    else if (as_player->get_attacker_rating() > 14 || as_player->get_attacking_midfielder_rating() > 14)
        limit = 32;
    // The product is cut to a whole number: 34 gives 37, so a goalkeeper is a veteran from 38. The
    // limits 33, 32 and 30 give 36, 35 and 33, hence veterans from 37, 36 and 34.
    if (age > static_cast<int32_t>(limit * 1.1) && age > 32)
        return veteran_class;
    if (age <= 17)
        return youth_class;
    if (age <= 23)
        return young_class;
    return senior_class;
}

// The days a player must have been at the club before this physio can judge him. An abler physio
// needs fewer.
int32_t PHYSIO_REPORT_DATA::get_contact_threshold(PERSON *physio, PERSON *player)
{
    const NON_PLAYER *staff = PERSON::as_non_player(physio);
    const PLAYER *judged = PERSON::as_player(player);
    if (!staff || !judged)
        return unknown_contact_threshold;
    const int32_t current = judged->get_current_ability();
    // An outstanding player is no mystery to anyone.
    if (current > 160 || (judged->get_potential_ability() > 160 && current > 100))
        return 0;
    int32_t base = 55;
    if (staff->get_current_ability() > 140)
        base = 25;
    else if (staff->get_current_ability() > 80)
        base = 40;
    // Summed in 64 bits so that two large ids cannot overflow. The remainder gives each pair a
    // fixed spread of up to 34 days: ids 1000 and 2005 leave 30, and with a base of 40 the
    // threshold is 100 days.
    const int64_t ids = int64_t(physio->get_unique_id()) + player->get_unique_id();
    return static_cast<int32_t>(ids % 35) + 30 + base;
}

// How far the physio's eye can be relied on. His id gives a fixed offset, from -60 to 59 for ids
// of zero or more, and his skill adds ten a point: id 1000 gives -20, so with physiotherapy 15 his
// insight is 130.
int32_t PHYSIO_REPORT_DATA::get_insight(PERSON *physio)
{
    const NON_PLAYER *staff = PERSON::as_non_player(physio);
    if (!staff)
        return 0;
    return physio->get_unique_id() % 120 - 60 + 10 * staff->get_physiotherapy();
}

void PHYSIO_REPORT_DATA::judge_player()
{
    // Findings of an earlier judgement go first, as the flags are only added to below. If either
    // person is of the wrong kind they stay 0, which get_text words as no concerns.
    flags = 0;
    injury = nullptr;
    days_left = -1;
    days_total = -1;
    const PLAYER *judged = PERSON::as_player(player);
    if (!PERSON::as_non_player(physio) || !judged)
        return;
    int32_t insight = get_insight(physio);
    // Reaching the threshold exactly is enough contact. Below it the insight drops, 130 to 65 and
    // 60 to 10, and the judging still goes on: the other flags are stored, though get_text then
    // speaks only of the lack of contact.
    if (player->get_days_at_club(true) < get_contact_threshold(physio, player)) {
        flags |= too_little_contact;
        insight = insight > 100 ? insight / 2 : insight - 50;
    }
    // Exactly one of three bits is set here. Only values below 4 or above 17 can be noticed, and
    // only with enough insight: proneness 3 needs more than 94, proneness 18 more than 116. An
    // extreme that goes unnoticed is reported as no concerns.
    const int32_t proneness = judged->get_injury_proneness(true);
    // A high home reputation stands in for insight in every test below, even when contact was too
    // short.
    const bool well_known = judged->get_home_reputation() > well_known_reputation;
    if (proneness < 4)
        flags |= insight > 100 - 2 * proneness || well_known ? rarely_injured : no_concerns;
    else if (proneness > 17)
        flags |= insight > 2 * proneness + 80 || well_known ? injury_prone : no_concerns;
    else
        flags |= no_concerns;
    // Read without any test of insight. Values from 6 to 14 set neither flag.
    const int32_t approach = professionalism(player);
    if (approach > 14)
        flags |= professional;
    else if (approach < 6)
        flags |= lax;
    // Fitness 16 needs an insight above 68 to be noticed, fitness 5 one above 90. At most one of
    // the two flags is set, and get_text uses them only for a player also found prone: insight
    // 130, proneness 18 and fitness 17 lead to the prone athlete text.
    const int32_t fitness = judged->get_natural_fitness();
    if (fitness > 15 && (insight > 100 - 2 * fitness || well_known))
        flags |= fine_athlete;
    else if (fitness < 6 && (insight > 2 * fitness + 80 || well_known))
        flags |= poor_fitness;
}

bool PHYSIO_REPORT_DATA::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // A person taken out of the world since is stored as none, the report then not valid,
    // as it reads back.
    const PERSON *stored_physio = stored_report_person(physio);
    const PERSON *stored_player = stored_report_person(player);
    // Worked out in a local, so packing leaves the report itself as it was. The has-player mark
    // and the age class are stored unchanged even when the player is stored as none.
    const uint8_t stored_valid = stored_physio && stored_player ? valid : 0;
    return database && stream.write_char(stored_valid) && stream.write_char(has_player) &&
           stream.write_char(age_class) && stream.write_unsigned_long(flags) && stream.write_char(reserved) &&
           stream.write_long(days_left) && stream.write_long(days_total) &&
           database->write_person_reference(stored_physio, stream, person_index_kind) &&
           database->write_person_reference(stored_player, stream, person_index_kind) &&
           DATABASE::write_record_reference_16(injury, stream);
}

bool PHYSIO_REPORT_DATA::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    physio = nullptr;
    player = nullptr;
    injury = nullptr;
    // Only a missing database or a failed read ends in false; the fields read before the failure
    // keep their new values.
    if (!database || !stream.read_char(valid) || !stream.read_char(has_player) || !stream.read_char(age_class) ||
        !stream.read_unsigned_long(flags) || !stream.read_char(reserved) || !stream.read_long(days_left) ||
        !stream.read_long(days_total) || !database->read_person_reference(physio, stream) ||
        !database->read_person_reference(player, stream) || !database->read_injury_reference(injury, stream))
        return false;
    // A player removed since the report was filed left a retired person (or the staff
    // record a playing coach carries on in) at his index: the report names nobody there
    // and is no longer valid, and the rest of the saved game loads on.
    if (physio && !PERSON::as_actual_non_player(physio))
        physio = nullptr;
    if (player && !PERSON::as_actual_player(player))
        player = nullptr;
    // Validity is only ever taken away here, so a report stored as not valid stays so even if both
    // persons are found.
    if (!physio || !player)
        valid = 0;
    return true;
}

bool PHYSIO_REPORT_DATA::get_text(RAW_STRING &output, int32_t variant) const
{
    if (variant == 0) {
        output.translate(headline, 0);
        // In the headline number 1 is the player; in the body it is the physio.
        insert_report_person(output, 1, player);
        return true;
    }
    if (variant != 1)
        return false;
    const bool is_prone = (flags & injury_prone) != 0;
    const bool no_judgement = (flags & too_little_contact) != 0;
    // Too little contact is tested first and hides the rest. Then a prone player's fitness picks
    // the wording, and a player with no matching flag keeps this default.
    const char *key = no_concerns_text;
    if (no_judgement)
        key = no_contact;
    else if (is_prone && (flags & fine_athlete))
        key = prone_athlete;
    else if (is_prone && (flags & poor_fitness))
        key = prone_unfit;
    else if (is_prone)
        key = prone;
    else if (flags & rarely_injured)
        key = robust;
    output.translate(key, 0);
    // The added paragraph must agree with the main one: professionalism goes with a player not
    // found prone, a lax approach with one who is. Without a judgement there is neither.
    const char *second = nullptr;
    if (!no_judgement && !is_prone && (flags & professional))
        second = professional_approach;
    else if (is_prone && !no_judgement && (flags & lax))
        second = lax_approach;
    // Appended before the persons are inserted, since number 3 occurs only in this paragraph and
    // is filled in below.
    if (second) {
        RAW_STRING paragraph;
        paragraph.translate(second, 0);
        output.append_text("\n\n");
        output.append(paragraph);
    }
    insert_report_person(output, 1, physio);
    insert_report_person(output, 2, player);
    insert_report_person(output, 3, player);
    return true;
}
