/*
 * Turns a row number of the national squad news into its English key, and the key into text in the
 * game's language. get_text is the one place that pairs rows with words; translate_row replaces a
 * string with the translated row, and append_row builds a row separately and adds it to the end.
 * The text comes back with its placeholders still open, so the caller has to insert teams,
 * persons, numbers and strings under the indexes the row uses. Markers and unknown rows have no
 * key and go through translate_row as an empty key.
 */
#include "news/kinds/national_texts.h"

#include "foundation/raw_string.h"

namespace national_texts {

// The article marker sits against the nation's placeholder: a marker with a blank after it
// belongs to no placeholder and is dropped, which would leave "select  Vellaria squad".
const char *get_text(int32_t row)
{
    // ROW has int32_t as its fixed underlying type, so the cast is defined for every number passed
    // in; one that matches no case ends in default.
    switch (static_cast<ROW>(row)) {
    case selection_headline:
        return "<%nation#1-short> squad to be decided";
    case selection_for_comp:
        return "You have been asked to select {an}<%nation#1-short> squad for the <%comp#1-short>.";
    // The nation keeps index 1 and the opponent is read from team index 2, so the opponent has to
    // be inserted as the second team.
    case selection_for_match:
        return "You have been asked to select {an}<%nation#1-short> squad for the match against <%team#2-short>.";
    case selection_for_matches:
        return "You have been asked to select {an}<%nation#1-short> squad for the matches against <%string#1 - "
               "Nation List(e.g.Vellaria and Ostmark)>.";
    // Starts with a blank line because it follows a request that is already in the text, as a
    // paragraph of its own.
    case selection_made:
        return "\n\nA squad has been selected.";
    case confirm_button:
        return "Confirm Squad";
    case confirm_hint:
        return "At least <%number#1> players must be selected in the squad first.";
    // These rows run from one to four opponents, each with its own punctuation. There is no
    // wording for a fifth, so the number of teams must be brought down to four before a row is
    // picked.
    case opponents_one:
        return "<%team#1-short>";
    case opponents_two:
        return "<%team#1-short> and <%team#2-short>";
    case opponents_three:
        return "<%team#1-short>, <%team#2-short> and <%team#3-short>";
    case opponents_four:
        return "<%team#1-short>, <%team#2-short>, <%team#3-short> and <%team#4-short>";
    case biased_headline:
        return "<%team#1-short> squad criticised";
    case biased_you_comp:
        return "You have been widely criticised in the national press after you selected <%number#1> players from "
               "your club side for the <%comp#1-short>.";
    case biased_you_squad:
        return "You have been widely criticised in the national press after you selected <%number#1> players from "
               "your club side for the <%team#1-short> squad to face <%string#1>.";
    // The two rows above speak to the manager himself; from here the story is told to others, so
    // it also needs him as person 1 and his club side as team 2.
    case biased_comp:
        return "Current <%team#1-short> boss <%person#1> has been widely criticised in the national press after he "
               "selected <%number#1> players from his club side <%team#2-short> for the <%comp#1-short>.";
    case biased_squad:
        return "Current <%team#1-short> boss <%person#1> has been widely criticised in the national press after he "
               "selected <%number#1> players from his club side <%team#2-short> for the <%team#1-short> squad to "
               "face <%string#1>.";
    case called_one_headline:
        return "Player called up for international duty";
    case called_headline:
        return "<%number#1-Text> players called up for international duty";
    // The wording depends on how many are called up: "has" for one, "have" for a few, and for many
    // a count followed by "including" and some names. Each size comes with the manager named or
    // without him; only the former needs person 1.
    case called_one_by_manager:
        return "<%string#1 - list of players> has been called up by <%team#1-short> manager <%person#1> for his "
               "squad to face <%string#2>.";
    case called_one_to_squad:
        return "<%string#1 - list of players> has been called up to the <%team#1-short> squad to face <%string#2>.";
    case called_few_by_manager:
        return "<%string#1 - list of players> have been called up by <%team#1-short> manager <%person#1> for his "
               "squad to face <%string#2>.";
    case called_few_to_squad:
        return "<%string#1 - list of players> have been called up to the <%team#1-short> squad to face <%string#2>.";
    case called_many_by_manager:
        return "<%number#1-Text> of your players including <%string#1 - list of players> have been called up by "
               "<%team#1-short> manager <%person#1> for his squad to face <%string#2>.";
    case called_many_to_squad:
        return "<%number#1-Text> of your players including <%string#1 - list of players> have been called up to "
               "the <%team#1-short> squad to face <%string#2>.";
    // The tournament rows take the competition as comp 1 where the match rows take string 2, the
    // opponents; string 1 stays the list of players.
    case called_one_by_manager_comp:
        return "<%string#1 - list of players> has been called up by <%team#1-short> manager <%person#1> for his "
               "<%comp#1> squad.";
    case called_one_to_squad_comp:
        return "<%string#1 - list of players> has been called up to the <%team#1-short> squad for the <%comp#1>.";
    case called_few_by_manager_comp:
        return "<%string#1 - list of players> have been called up by <%team#1-short> manager <%person#1> for his "
               "<%comp#1> squad.";
    case called_few_to_squad_comp:
        return "<%string#1 - list of players> have been called up to the <%team#1-short> squad for the <%comp#1>.";
    case called_many_by_manager_comp:
        return "<%number#1-Text> of your players including <%string#1 - list of players> have been called up by "
               "<%team#1-short> manager <%person#1> for his <%comp#1> squad.";
    case called_many_to_squad_comp:
        return "<%number#1-Text> of your players including <%string#1 - list of players> have been called up to "
               "the <%team#1-short> squad for the <%comp#1>.";
    case called_list_one:
        return "One of your players have been called up for international duty.\n\n";
    case called_list:
        return "<%number#1-Text> of your players have been called up for international duty.\n\n";
    case called_list_team:
        return "<%team#1>: ";
    // A line of names is put together from pieces. Three players give called_name_first,
    // called_name_next and called_name_last: "A", ", B", " and C" with the line break. A single
    // player uses this row, which already ends the line.
    case called_name_alone:
        return "<%person#1>\n";
    case called_name_first:
        return "<%person#1>";
    case called_name_last:
        return " and <%person#1>\n";
    case called_name_next:
        return ", <%person#1>";
    // Same as called_name_last but without the line break, so that one of the sentences below can
    // finish the line: "A and B" then " have been withdrawn from their respective squads."
    case called_name_last_in_line:
        return " and <%person#1>";
    case called_half_game_one:
        return " has been given a half a game instruction.\n";
    case called_half_game_many:
        return " have been given half a game instructions.\n";
    case called_withdrawn_one:
        return " has been withdrawn from his squad.\n";
    case called_withdrawn_many:
        return " have been withdrawn from their respective squads.\n";
    case instructions_button:
        return "Set Friendly Instructions";
    default:
        return nullptr;
    }
}

void translate_row(RAW_STRING &output, int32_t row)
{
    const char *key = get_text(row);
    output.translate(key ? key : "", 0);
}

// Rows reuse the same indexes: called_name_first and called_name_next both hold person 1. Fill the
// placeholders of one row before appending the next, or both stand open under the same number.
void append_row(RAW_STRING &output, int32_t row)
{
    // A separate string is needed because translate_row overwrites its target and would wipe what
    // output already holds.
    RAW_STRING text;
    translate_row(text, row);
    output.append(text);
}

} // namespace national_texts
