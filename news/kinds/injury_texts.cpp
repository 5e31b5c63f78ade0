/*
 * Maps a row number of the injury news to its English wording and has that wording translated.
 * get_text is a plain switch over the ROW values that yields a string literal or null;
 * translate_row calls it and passes the result to the output string's translate. The placeholders
 * inside the wording are not filled here, so a caller translates first and inserts names,
 * durations and counts afterwards. Nothing is stored between calls.
 */
#include "news/kinds/injury_texts.h"

#include "foundation/raw_string.h"

namespace injury_texts {

// The result is a string literal, so it stays valid for the whole run and must not be freed. The
// same text is the key that translate_row hands on for translation, so rewording a literal also
// changes what is looked up. A caller that uses this function directly has to allow for null.
const char *get_text(int32_t row)
{
    // ROW has int32_t as its fixed underlying type, so the cast is valid for every possible row,
    // and numbers without a case simply reach the default.
    switch (static_cast<ROW>(row)) {
    // A placeholder gives the kind of thing, its slot number and, after a hyphen, an optional
    // form: <%person#1-short> is the short form of the person in slot 1. Slots are numbered per
    // kind, so club#1 and person#1 can stand in one sentence.
    case shocker_headline:
        return "<%person#1-short> in injury shocker";
    case blow_headline:
        return "<%person#1-short> injury blow";
    case injured_headline:
        return "<%person#1-short> injured";
    // The rows for another club introduce the player by club and position, while the own-club rows
    // use his name alone. In all four, string 1 is the length of the absence and string 2 the
    // cause.
    case other_club_unfit:
        // The two literals join into one, so the space that ends the first piece is needed to keep
        // the words apart.
        return "<%club#1-short> <%position#1-lowercase> <%person#1> will be out for about <%string#1> after being "
               "<%string#2>.";
    case other_club:
        return "<%club#1-short> <%position#1-lowercase> <%person#1> will be out for about <%string#1> with "
               "<%string#2>.";
    case own_club_unfit:
        return "<%person#1> will be out for about <%string#1> after being <%string#2>.";
    case own_club_injured:
        return "<%person#1> will be out for about <%string#1> with <%string#2>.";
    // This and the next row are fragments rather than sentences. Their grammar fits string 2
    // above: "with an injury" in the plain rows, "after being declared unfit" in the unfit rows.
    case an_injury:
        return "an injury";
    case declared_unfit:
        return "declared unfit";
    case light_headline:
        return "<%person#1-short> resumes light training";
    case light_holiday:
        return "<%person#1> has returned from holiday and will resume training immediately.";
    case light_radiotherapy:
        return "<%person#1> has resumed light training after successfully having completed his course of "
               "radiotherapy sessions.\n\nThe doctors indicated that the cancer is in full remission and will "
               "hopefully not trouble him again in the future.";
    case light_faith_healing:
        return "<%person#1> has resumed light training having completed his course of faith healing sessions.";
    case light_physiotherapy:
        return "<%person#1> has resumed light training having completed his initial physiotherapy course.";
    case light_surgery:
        return "<%person#1> has started physiotherapy after the successful completion of his surgery.";
    case light_unfit:
        return "<%person#1> has resumed light training.";
    case light_no_doctor:
        return "<%person#1> has resumed light training after deciding his injury wasn't bad enough to warrant a "
               "trip to the doctor's.";
    // The inserted string follows "his", so it has to be a noun phrase without an article. The
    // illness rows below carry their whole wording and need just the person.
    case light_area:
        return "<%person#1> has resumed light training following his <%string#1>.";
    case light_cold:
        return "<%person#1> has resumed light training following his cold.";
    case light_flu:
        return "<%person#1> has resumed light training following his case of flu.";
    case light_virus:
        return "<%person#1> has resumed light training after being struck down by a virus.";
    case light_food_poisoning:
        return "<%person#1> has resumed light training after suffering from food poisoning.";
    case light_pet_dog:
        return "<%person#1> has resumed light training after being bitten by his pet dog.";
    // This sentence starts with "He" and has no person slot, so it makes sense only behind a row
    // that has named the player.
    case light_return:
        return "He is expected to be back in full training in about <%string#1>.";
    // Needs no string, so it also works when there is no duration to insert.
    case light_return_soon:
        return "He is expected to be back in full training fairly soon.";
    case fails_to_return_headline:
        return "<%person#1-short> fails to return";
    case full_headline:
        return "<%person#1-short> resumes full training";
    case holiday_relaxed:
        return "<%person#1> has returned from his holiday and will resume training promptly.\n\nHe appears to be in "
               "a much more relaxed frame of mind after his time off.";
    case holiday_failed:
        return "<%person#1> has failed to return from his leave of absence.";
    case holiday_back:
        return "<%person#1> has returned from his holiday and will meet up for training immediately..";
    case full_unfit:
        return "<%person#1> has resumed full training.";
    // The four faith healing rows share their first paragraph and differ in the player's opinion
    // after the blank line. A change to the shared opening has to be made in each of them.
    case faith_unimpressed:
        return "<%person#1> has resumed full training having completed his course of faith healing sessions.\n\nHe "
               "appears less than impressed with the effect of the sessions, and has indicated that he does not "
               "believe further sessions would help with his injury.";
    case faith_surprised:
        return "<%person#1> has resumed full training having completed his course of faith healing sessions.\n\nHe "
               "has expressed his surprise at the effectiveness of the course and has indicated that should he "
               "suffer any serious injury in the future he would like to attend further sessions.";
    case faith_little_help:
        return "<%person#1> has resumed full training having completed his course of faith healing sessions.\n\nHe "
               "has indicated that he feels the sessions did very little in helping with his injury.";
    case faith_helped:
        return "<%person#1> has resumed full training having completed his course of faith healing sessions.\n\nHe "
               "has indicated that he feels the sessions have helped him considerably.";
    case full_radiotherapy:
        return "<%person#1> has resumed training having successfully completed his course of radiotherapy "
               "sessions.\n\nThe doctors have indicated that the cancer is in full remission and will hopefully not "
               "trouble him in the future.";
    case physiotherapy_initial:
        return "<%person#1> has resumed training following on from the completion of his initial physiotherapy "
               "course.";
    case physiotherapy_complete:
        return "<%person#1> has resumed training after completing his physiotherapy course.\n\nThe specialist who "
               "treated him is optimistic that the player has recovered fully from his injury.";
    case surgery_thanks:
        return "<%person#1> has completed his physiotherapy and is now back in full training.\n\nThe player said he "
               "has never felt better and thanked you for persuading him to undergo the operation.";
    case surgery_done:
        return "<%person#1> has completed his physiotherapy and is now back in full training.";
    case surgery_problems:
        return "<%person#1> has completed his physiotherapy.\n\nHis physiotherapist indicated that he feels the "
               "player may still have problems with this injury.";
    case full_waiting:
        return "After waiting for ages for someone - anyone - inside the NHS to treat his injury, <%person#1> is "
               "back in full training.\n\n His injury seemingly cleared up by itself.";
    case full_area:
        return "<%person#1> has begun full training following his <%string#1>.";
    case full_cold:
        return "<%person#1> has begun full training following his cold.";
    case full_flu:
        return "<%person#1> has begun full training after suffering a cold.";
    case full_virus:
        return "<%person#1> has begun full training after being struck down by a virus.";
    case full_food_poisoning:
        return "<%person#1> has begun full training after suffering a bout of food poisoning.";
    case full_internal:
        return "<%person#1> has begun full training after one of his bollocks fell off.";
    case quitting_headline:
        return "<%person#1-short> considers quitting";
    // The two retirement rows differ in the opening club name, which the own-club row leaves out.
    case quitting_own_club:
        return "<%person#1> is on the verge of retirement following his recent <%string#1>.";
    case quitting_other_club:
        return "<%club#1-short> player <%person#1> is on the verge of retirement following his recent <%string#1>.";
    case crisis_headline:
        return "<%person#1-surname> injury sparks <%club#1-short> crisis";
    // Person slot 1 appears twice in different forms, full name and surname, so one inserted
    // person serves both. This is the one row of the table that takes a number.
    case crisis:
        return "<%club#1-short> are in a state of crisis following <%person#1>{s} recent <%string#1>.\n\n"
               "<%person#1-surname> gets added to the club's injury list which is now <%number#1> strong.";
    // Reached by the first and last markers, by row_count and by numbers outside the enum,
    // negative ones included.
    default:
        return nullptr;
    }
}

// A row without wording is passed on as an empty string, so translate receives a real pointer for
// markers and unknown rows too.
void translate_row(RAW_STRING &output, int32_t row)
{
    const char *key = get_text(row);
    output.translate(key ? key : "", 0);
}

} // namespace injury_texts
