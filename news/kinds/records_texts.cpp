/*
 * Supplies the English sentence behind each kind of record story, from league finishes and crowds
 * to streaks, player feats, transfer fees and the fans' vote. A row number goes through one switch
 * that yields a fixed template, and that template is then used as the key for a translation
 * written into the caller's string. The templates still hold their placeholders at that point,
 * since no names, scores or sums pass through here. Nothing is stored between calls, so rows can
 * be asked for in whatever order suits the caller.
 */
#include "news/kinds/records_texts.h"

#include "foundation/raw_string.h"

namespace records_texts {

// Returns a string literal, so the pointer stays valid for the whole run and must not be freed or
// written to. The result is null when the number matches no case, which a direct caller has to
// check; translate_row does that check for its own callers. Each literal doubles as a translation
// key, so a change to its wording, spacing or even the hint after the dash inside a placeholder
// changes the key that is looked up.
const char *get_text(int32_t row)
{
    // The plain integer is cast so that the cases can use the enumerator names. Headlines and
    // bodies share this one numbering, so a story with both needs two calls with two different
    // rows.
    switch (static_cast<ROW>(row)) {
    // The number after # counts separately for each kind of placeholder, so team#1 and person#1
    // can stand in the same template without clashing. The {s} marks where the possessive ending
    // follows the name: with Falkirk as team#1 the line reads as Falkirk's Fans' Player of the
    // Year decided.
    case fans_headline:
        return "<%team#1-short - Club Name(e.g.Falkirk)>{s} Fans' Player of the Year decided";
    case national_headline:
        // This row and caps are the only ones that use nation#1. Here it is asked for as a
        // nationality, there as the name of the country, so one nation value has to serve both
        // forms.
        return "New <%nation#1-nationality - nation nationality> international record";
    case club_headline:
        return "New <%team#1-short - club name> record";
    // Adjacent literals are joined with nothing between them, so the space that ends the first
    // piece is what separates the position from "in the". Keep such a space whenever a long
    // template is split again at another point.
    case league_high:
        return "<%team#1-short - club name>{s} final league position of <%number#1-nth - position e.g. 3rd> "
               "in the <%comp#1-short - competition e.g. FA Premiership> is a new record high.";
    // Differs from league_high in its last word alone, yet it is a key of its own and needs its
    // own translation.
    case league_low:
        return "<%team#1-short - club name>{s} final league position of <%number#1-nth - position e.g. 3rd> "
               "in the <%comp#1-short - competition e.g. FA Premiership> is a new record low.";
    case attendance_high:
        return "<%team#1-short - club name>{s} attendance of <%number#1 - attendance> at home to "
               "<%team#2-short - opposition team> in the {}<%fixture_name#1 - fixture name e.g. FA Cup "
               "Final> is a new record high.";
    // As in the two single-match attendance rows, team#1 is the host and the club whose record it
    // is, and team#2 is the visitor. Swapping them would credit the takings to the wrong club.
    case gate_receipts:
        return "<%team#1-short - club name>{s} gate receipts of <%cash#1-roundlarge - gate receipts> from "
               "the game at home to <%team#2-short - opposition team> in the <%fixture_name#1 - fixture "
               "name e.g. FA Cup Final> is a new record high.";
    case attendance_low:
        return "<%team#1-short - club name>{s} attendance of <%number#1 - attendance> at home to "
               "<%team#2-short - opposition team> in the <%fixture_name#1 - fixture name e.g. FA Cup Final> "
               "is a new record low.";
    // Covers a whole season, so it takes neither an opponent nor a fixture, unlike the
    // single-match attendance rows.
    case average_attendance:
        return "<%team#1-short - club name>{s} average attendance of <%number#1 - average attendance> this "
               "season is a new record high.";
    // Wins come in sets of three wordings: at home, away, and a plain "against" that says nothing
    // about the ground. The stage rows also need fixture_name#1. The score arrives as ready text
    // in string#1, so whoever fills it must put it in the order that suits team#1, for example 6-0
    // for a 6-0 win.
    case win_home_stage:
        return "<%team#1-short>{s} <%string#1 - score> win at home to <%team#2-short> in the "
               "<%fixture_name#1 - stage name> is a new record win.";
    case win_away_stage:
        return "<%team#1-short>{s} <%string#1 - score> win away at <%team#2-short> in the <%fixture_name#1 "
               "- stage name> is a new record win.";
    case win_against_stage:
        return "<%team#1-short>{s} <%string#1 - score> win against <%team#2-short> in the <%fixture_name#1 "
               "- stage name> is a new record win.";
    // The same three wordings without a fixture name. A caller that has no stage to name should
    // pick from these, because the stage rows would leave their fixture placeholder with nothing
    // to show.
    case win_home:
        return "<%team#1-short>{s} <%string#1 - score> win at home to <%team#2-short> is a new record win.";
    case win_away:
        return "<%team#1-short>{s} <%string#1 - score> win away at <%team#2-short> is a new record win.";
    case win_against:
        return "<%team#1-short>{s} <%string#1 - score> win against <%team#2-short> is a new record win.";
    // League wins have no stage variant: the words "league win" take the place of the fixture
    // name.
    case league_win_home:
        return "<%team#1-short>{s} <%string#1 - score> win at home to <%team#2-short> is a new record "
               "league win.";
    case league_win_away:
        return "<%team#1-short>{s} <%string#1 - score> win away at <%team#2-short> is a new record league "
               "win.";
    case league_win_against:
        return "<%team#1-short>{s} <%string#1 - score> win against <%team#2-short> is a new record league "
               "win.";
    // Defeats are told from the loser's side, so team#1 is the beaten club and team#2 the winner.
    // One match that sets a record for both clubs therefore needs the teams exchanged between its
    // win row and its defeat row.
    case defeat_home_stage:
        return "<%team#1-short>{s} <%string#1 - score> defeat at home to <%team#2-short> in the "
               "<%fixture_name#1 - stage name> is a new record defeat.";
    case defeat_away_stage:
        return "<%team#1-short>{s} <%string#1 - score> defeat away at <%team#2-short> in the "
               "<%fixture_name#1 - stage name> is a new record defeat.";
    case defeat_against_stage:
        return "<%team#1-short>{s} <%string#1 - score> defeat against <%team#2-short> in the "
               "<%fixture_name#1 - stage name> is a new record defeat.";
    case defeat_home:
        return "<%team#1-short>{s} <%string#1 - score> defeat at home to <%team#2-short> is a new record "
               "defeat.";
    case defeat_away:
        return "<%team#1-short>{s} <%string#1 - score> defeat away at <%team#2-short> is a new record "
               "defeat.";
    case defeat_against:
        return "<%team#1-short>{s} <%string#1 - score> defeat against <%team#2-short> is a new record "
               "defeat.";
    // High scoring games are split by result instead of by ground, and each of these rows needs
    // the fixture name. The result is the one team#1 had: a 5-4 game is a win for one club and a
    // defeat for the other.
    case high_scoring_win:
        return "<%team#1-short>{s} <%string#1 - score> win against <%team#2-short> in the <%fixture_name#1 "
               "- stage name> is a new record high scoring game.";
    case high_scoring_defeat:
        return "<%team#1-short>{s} <%string#1 - score> defeat against <%team#2-short> in the "
               "<%fixture_name#1 - stage name> is a new record high scoring game.";
    case high_scoring_draw:
        return "<%team#1-short>{s} <%string#1 - score> draw with <%team#2-short> in the <%fixture_name#1 - "
               "stage name> is a new record high scoring game.";
    // The league versions repeat the win, defeat and draw split and still name the fixture, unlike
    // the league win rows above.
    case high_scoring_league_win:
        return "<%team#1-short>{s} <%string#1 - score> win against <%team#2-short> in the <%fixture_name#1 "
               "- stage name> is a new record high scoring league game.";
    case high_scoring_league_defeat:
        return "<%team#1-short>{s} <%string#1 - score> defeat against <%team#2-short> in the "
               "<%fixture_name#1 - stage name> is a new record high scoring league game.";
    case high_scoring_league_draw:
        return "<%team#1-short>{s} <%string#1 - score> draw with <%team#2-short> in the <%fixture_name#1 - "
               "stage name> is a new record high scoring league game.";
    // A run of wins or defeats is given with both ends, so date#1 must be the earlier date and
    // date#2 the later one.
    case won_in_row:
        return "<%team#1-short>{s} <%number#1 - games won in row> games won in a row between <%date#1-long "
               "- start date> and <%date#2-long - end date> is a new record.";
    case lost_in_row:
        return "<%team#1-short>{s} <%number#1 - games lost in row> games lost in a row between "
               "<%date#1-long - start date> and <%date#2-long - end date> is a new record.";
    // The unbeaten and winless runs give a start date only, so date#2 is not used here.
    case unbeaten:
        return "<%team#1-short>{s} <%number#1 - games without losing> games unbeaten from <%date#1-long - "
               "start date> is a new record.";
    case without_win:
        return "<%team#1-short>{s} <%number#1 - games without winning> games without winning from "
               "<%date#1-long - start date> is a new record.";
    // A season total belongs to a player at one club, so team#1 is the club he scored for and no
    // opponent appears.
    case season_goals:
        return "<%person#1-short - player name>{s} <%number#1 - goals> goals for <%team#1-short - club "
               "name> this season is a new record.";
    case season_league_goals:
        return "<%person#1-short - player name>{s} <%number#1 - goals> league goals for <%team#1-short - "
               "club name> this season is a new record.";
    // Goals in one match follow the same pattern as the wins: three grounds, with and without a
    // stage. Here team#1 is the scorer's own side and team#2 the opposition.
    case match_goals_home_stage:
        return "The <%number#1 - goals> goals scored by <%person#1 - player name> for <%team#1-short> at "
               "home to <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new "
               "record.";
    case match_goals_away_stage:
        return "The <%number#1 - goals> goals scored by <%person#1 - player name> for <%team#1-short> away "
               "at <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new record.";
    case match_goals_against_stage:
        return "The <%number#1 - goals> goals scored by <%person#1 - player name> for <%team#1-short> "
               "against <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new "
               "record.";
    case match_goals_home:
        return "The <%number#1 - goals> goals scored by <%person#1 - player name> for <%team#1-short> at "
               "home to <%team#2-short - opposition team> is a new record.";
    case match_goals_away:
        return "The <%number#1 - goals> goals scored by <%person#1 - player name> for <%team#1-short> away "
               "at <%team#2-short - opposition team> is a new record.";
    case match_goals_against:
        return "The <%number#1 - goals> goals scored by <%person#1 - player name> for <%team#1-short> "
               "against <%team#2-short - opposition team> is a new record.";
    // The club comes before the player and carries the possessive, as in "Falkirk's" followed by
    // the name. This order also holds for the rating, award and card rows that follow.
    case assists:
        return "The <%number#1 - assists> assists made by <%team#1-short>{s} <%person#1 - player name> is a "
               "new record.";
    // The rating uses a fraction placeholder while the appearances behind it use number#1, so the
    // two values are filled separately.
    case average_rating:
        return "The average rating of <%fraction#1 - average rating> by <%team#1-short>{s} <%person#1 - "
               "player name> from <%number#1 - appearances> appearances is a new record.";
    case man_of_match:
        return "The <%number#1 - man of match> man of the match awards received by <%team#1-short>{s} "
               "<%person#1 - player name> is a new record.";
    // The only row with two number placeholders: number#1 is the yellow cards and number#2 the red
    // ones. With 12 and 2 it reads "The 12 yellow cards and 2 red cards received by".
    case cards:
        return "The <%number#1 - yellow cards> yellow cards and <%number#2 - red cards> red cards received "
               "by <%team#1-short>{s} <%person#1 - player name> is a new record.";
    // This row and league_goals speak of a whole career at one club, whereas season_league_goals
    // covers a single season.
    case league_appearances:
        return "The <%number#1 - appearances> league appearances made by <%person#1-short - player name> in "
               "his <%team#1-short - club name> career is a new record.";
    case league_goals:
        return "The <%number#1 - goals> league goals scored by <%person#1-short - player name> in his "
               "<%team#1-short - club name> career is a new record.";
    // In the age rows number#1 is the player's age, not a count of games, and team#1 is the side
    // he appeared for.
    case youngest_home_stage:
        return "<%person#1 - player name> appearance at the age of <%number#1 - age> for <%team#1-short> at "
               "home to <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new "
               "record.";
    case youngest_away_stage:
        return "<%person#1 - player name> appearance at the age of <%number#1 - age> for <%team#1-short> "
               "away at <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new "
               "record.";
    case youngest_against_stage:
        return "<%person#1 - player name> appearance at the age of <%number#1 - age> for <%team#1-short> "
               "against <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new "
               "record.";
    case youngest_home:
        return "<%person#1 - player name> appearance at the age of <%number#1 - age> for <%team#1-short> at "
               "home to <%team#2-short - opposition team> is a new record.";
    case youngest_away:
        return "<%person#1 - player name> appearance at the age of <%number#1 - age> for <%team#1-short> "
               "away at <%team#2-short - opposition team> is a new record.";
    case youngest_against:
        return "<%person#1 - player name> appearance at the age of <%number#1 - age> for <%team#1-short> "
               "against <%team#2-short - opposition team> is a new record.";
    case oldest_home_stage:
        return "<%person#1 - player name>{s} appearance at the age of <%number#1 - age> for <%team#1-short> "
               "at home to <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new "
               "record.";
    case oldest_away_stage:
        return "<%person#1 - player name>{s} appearance at the age of <%number#1 - age> for <%team#1-short> "
               "away at <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new "
               "record.";
    case oldest_against_stage:
        return "<%person#1 - player name>{s} appearance at the age of <%number#1 - age> for <%team#1-short> "
               "against <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new "
               "record.";
    case oldest_home:
        return "<%person#1 - player name>{s} appearance at the age of <%number#1 - age> for <%team#1-short> "
               "at home to <%team#2-short - opposition team> is a new record.";
    case oldest_away:
        return "<%person#1 - player name>{s} appearance at the age of <%number#1 - age> for <%team#1-short> "
               "away at <%team#2-short - opposition team> is a new record.";
    case oldest_against:
        return "<%person#1 - player name>{s} appearance at the age of <%number#1 - age> for <%team#1-short> "
               "against <%team#2-short - opposition team> is a new record.";
    // The possessive belongs to the nation here, and no club is named.
    case caps:
        return "<%person#1-short - player name> has become <%nation#1 - nation name>{s} most capped player "
               "with <%number#1 - caps> international appearances.";
    // In all four transfer rows team#1 sells and team#2 buys, whichever club holds the record. For
    // a purchase record the holder is therefore team#2, so a caller that always puts the record
    // club in team#1 would reverse the deal.
    case purchase_part_exchange:
        return "The <%cash#1-long-roundlarge - cash> part-exchange transfer of <%person#1-short - player "
               "name> from <%team#1-short - selling club> to <%team#2-short - buying_club> is a new record "
               "purchase.";
    case purchase:
        return "The <%cash#1-long-roundlarge - cash> transfer of <%person#1-short - player name> from "
               "<%team#1-short - selling club> to <%team#2-short - buying_club> is a new record purchase.";
    // For a sale record the holder is the seller, team#1. If Falkirk sell to Harrowby, Falkirk is
    // team#1 in both the purchase and the sale wording, and only the closing word tells whose
    // record fell.
    case sale_part_exchange:
        return "The <%cash#1-long-roundlarge - cash> part-exchange transfer of <%person#1 - player name> "
               "from <%team#1-short - selling club> to <%team#2-short - buying_club> is a new record sale.";
    case sale:
        return "The <%cash#1-long-roundlarge - cash> transfer of <%person#1 - player name> from "
               "<%team#1-short - selling club> to <%team#2-short - buying_club> is a new record sale.";
    // Season totals name one club, so team#1 is simply the club that spent or received the money,
    // not a seller.
    case spent:
        return "The <%cash#1-long-roundlarge - cash> spent by <%team#1-short - club> on transfer fees this "
               "season is a new record.";
    case received:
        return "The <%cash#1-long-roundlarge - cash> received by <%team#1-short - club> on transfer fees "
               "this season is a new record.";
    // Uses team#1 for the club, as fans_headline does, so the same club can fill both.
    case fans_vote:
        return "<%person#1 - player name e.g. Jon Arden> has been voted <%team#1-short - club name e.g. "
               "Harrowby>{s} Player of the Year by supporters.";
    // Catches every number without a case. It also keeps the usual compiler warning about
    // unhandled enumerators quiet, so a row added to the enum but not here shows up only as a null
    // at run time.
    default:
        return nullptr;
    }
}

// Writes the translated template to output and reports nothing back, so the caller cannot tell
// from a return value that a row was unknown. Placeholder values are not passed in, and filling
// them is left to the caller.
void translate_row(RAW_STRING &output, int32_t row)
{
    const char *key = get_text(row);
    // An unknown row is turned into an empty key, so translate never receives a null pointer from
    // here.
    output.translate(key ? key : "", 0);
}

} // namespace records_texts
