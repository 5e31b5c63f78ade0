/*
 * Picks news templates for football match stories: a headline and body for the game, a paragraph
 * on one player's display, and a sentence about a dismissal. The texts sit in constant tables, and
 * the functions only turn small codes into table positions, so they share no changing state and
 * may be called in any order. Codes start at 1 or 5 while arrays start at 0, so each lookup checks
 * its range and then subtracts a base. Strings come back with their percent and brace markers
 * still unfilled. Codes without a text give false or null, except result classes and dismissal
 * reasons, which have a default.
 */
#include "news/kinds/match_report_texts.h"

namespace {

// One row of the match report table. Keeping both texts in one struct means a single index selects
// them together, so a headline can't drift away from its body when rows are moved. The rows are
// filled by position, headline first, and both members have the same type, so swapping the members
// here would still compile and would print bodies as headlines. Rows carry no codes of their own:
// a row's place in the table is its only link to a result, expectation and performance, so
// inserting or removing one row shifts the meaning of all rows after it.
struct REPORT_TEXTS
{
    // Title of the story. Titles are not unique, so one can't serve as a key back to its row: for
    // instance result 2, performance 4 has the same title under expectations 2 and 3. Some titles
    // have no marker at all, while others use team, stadium, fixture or score slots, so the slots
    // have to be filled here as well as in the body. Where a title shows the score it follows the
    // same order as the body of its row, with the winner's goals first.
    const char *headline;
    // Story text in two paragraphs parted by a blank line. It starts with the string#2 slot, and
    // the first sentence follows with no space or line break, so any separator has to arrive with
    // that slot's value. Scores put the winner's goals first: results 1 to 3 print number#2 before
    // number#1, results 4 to 7 the reverse. If team#1 loses with number#1 = 1 and number#2 = 4,
    // the text reads 4-1. A body moved between those two groups needs its score slots turned
    // round, or it would report the loser's goals first.
    const char *body;
};

// By result code, then expectation code, then performance code. Every body opens with the
// score-line paragraph.
const REPORT_TEXTS reports[match_report_texts::report_count] = {
    // result 1, expectation 1
    {"<%team#1-short> unlucky in defeat",
     "<%string#2>After a hard-fought game <%team#1> eventually succumbed to <%team#2> "
     "<%number#2>-<%number#1>.\n\n<%team#1-nickname> did earn some credit with a good display in which they "
     "controlled the game for long periods, but the ability of <%team#2-short-notype> to take their chances "
     "proved decisive in the end."},
    {"<%team#1-short> beaten but not disgraced",
     "<%string#2><%team#1> were always expected to find the going hard against <%team#2>, and so it proved "
     "as they went down <%number#2>-<%number#1> at <%stadium#1>.\n\nFor long spells <%team#1-nickname> had "
     "the better of the play, but their finishing let them down while <%team#2-nickname> made nearly every "
     "opportunity count."},
    {"<%team#1-nickname> succumb to <%team#2-short>",
     "<%string#2><%team#1> were always expected to find the going hard against <%team#2>, and so it proved "
     "as they went down <%number#2>-<%number#1> at <%stadium#1>.\n\nThe play was evenly shared for much of "
     "the game, yet <%team#2-short-notype> were far more clinical in front of goal and the scoreline rather "
     "flattered them."},
    {"<%team#1-short> spring no surprises",
     "<%string#2><%team#1> were always expected to find the going hard against <%team#2>, and so it proved "
     "as they went down <%number#2>-<%number#1> at <%stadium#1>.\n\n<%team#2-nickname> had the better of the "
     "play and deserved their win, even if the margin was harsh on <%team#1-short-notype>."},
    {"<%team#1-short> outclassed by <%team#2-short>",
     "<%string#2><%team#1> were always expected to find the going hard against <%team#2>, and so it proved "
     "as they went down <%number#2>-<%number#1> at <%stadium#1>.\n\n<%team#2-short-notype> controlled the "
     "game from start to finish and <%team#1-nickname> rarely threatened in a one-sided contest."},
    // result 1, expectation 2
    {"<%team#1-short> beaten in the end",
     "<%string#2><%team#2> started as favourites against <%team#1> and left <%stadium#1> with a "
     "<%number#2>-<%number#1> win that was heavier than most had predicted.\n\n<%team#1-short-notype> had "
     "the lion's share of the play and created chance after chance, but <%team#2-short-notype> punished them "
     "almost every time they broke forward."},
    {"<%team#1-short> fight to no avail",
     "<%string#2><%team#2> started as favourites against <%team#1> and left <%stadium#1> with a "
     "<%number#2>-<%number#1> win that was heavier than most had predicted.\n\nFor long spells "
     "<%team#1-nickname> had the better of the play, but their finishing let them down while "
     "<%team#2-nickname> made nearly every opportunity count."},
    {"<%team#1-short> suffer heavy defeat",
     "<%string#2><%team#2> started as favourites against <%team#1> and left <%stadium#1> with a "
     "<%number#2>-<%number#1> win that was heavier than most had predicted.\n\nThe play was evenly shared "
     "for much of the game, yet <%team#2-short-notype> were far more clinical in front of goal and the "
     "scoreline rather flattered them."},
    {"<%team#1-short> provide no shocks",
     "<%string#2><%team#2> started as favourites against <%team#1> and left <%stadium#1> with a "
     "<%number#2>-<%number#1> win that was heavier than most had predicted.\n\n<%team#2-nickname> had the "
     "better of the play and deserved their win, even if the margin was harsh on <%team#1-short-notype>."},
    {"<%team#1-short> uninspiring in defeat",
     "<%string#2><%team#2> started as favourites against <%team#1> and left <%stadium#1> with a "
     "<%number#2>-<%number#1> win that was heavier than most had predicted.\n\n<%team#2-short-notype> "
     "controlled the game from start to finish and <%team#1-nickname> rarely threatened in a one-sided "
     "contest."},
    // result 1, expectation 3
    {"<%team#1-short> pay for missed chances",
     "<%string#2>Little was expected to separate the sides before the game, but <%team#2> ran out "
     "<%number#2>-<%number#1> winners over <%team#1> at <%stadium#1>.\n\n<%team#1-short-notype> had the "
     "lion's share of the play and created chance after chance, but <%team#2-short-notype> punished them "
     "almost every time they broke forward."},
    {"<%team#1-short> fail to make possession count",
     "<%string#2>Little was expected to separate the sides before the game, but <%team#2> ran out "
     "<%number#2>-<%number#1> winners over <%team#1> at <%stadium#1>.\n\nFor long spells <%team#1-nickname> "
     "had the better of the play, but their finishing let them down while <%team#2-nickname> made nearly "
     "every opportunity count."},
    {"<%team#1-short> eventually slump to defeat",
     "<%string#2>Little was expected to separate the sides before the game, but <%team#2> ran out "
     "<%number#2>-<%number#1> winners over <%team#1> at <%stadium#1>.\n\nThe play was evenly shared for much "
     "of the game, yet <%team#2-short-notype> were far more clinical in front of goal and the scoreline "
     "rather flattered them."},
    {"<%team#1-short> suffer heavy loss",
     "<%string#2>Little was expected to separate the sides before the game, but <%team#2> ran out "
     "<%number#2>-<%number#1> winners over <%team#1> at <%stadium#1>.\n\n<%team#2-nickname> had the better "
     "of the play and deserved their win, even if the margin was harsh on <%team#1-short-notype>."},
    {"<%team#1-short> destroyed by <%team#2-short>",
     "<%string#2>Little was expected to separate the sides before the game, but <%team#2> ran out "
     "<%number#2>-<%number#1> winners over <%team#1> at <%stadium#1>.\n\n<%team#2-short-notype> controlled "
     "the game from start to finish and <%team#1-nickname> rarely threatened in a one-sided contest."},
    // result 1, expectation 4
    {"<%team#1-short> dominance yields nothing",
     "<%string#2><%team#1> came into this <%string#3>{s} <%fixture_name#1-long> game as favourites but were "
     "beaten <%number#2>-<%number#1> by <%team#2> in a result that will raise plenty of "
     "questions.\n\n<%team#1-short-notype> had the lion's share of the play and created chance after chance, "
     "but <%team#2-short-notype> punished them almost every time they broke forward."},
    {"<%team#1-short> fail to convert chances",
     "<%string#2><%team#1> came into this <%string#3>{s} <%fixture_name#1-long> game as favourites but were "
     "beaten <%number#2>-<%number#1> by <%team#2> in a result that will raise plenty of questions.\n\nFor "
     "long spells <%team#1-nickname> had the better of the play, but their finishing let them down while "
     "<%team#2-nickname> made nearly every opportunity count."},
    {"Close game sees <%team#2-short> take their chances",
     "<%string#2><%team#1> came into this <%string#3>{s} <%fixture_name#1-long> game as favourites but were "
     "beaten <%number#2>-<%number#1> by <%team#2> in a result that will raise plenty of questions.\n\nThe "
     "play was evenly shared for much of the game, yet <%team#2-short-notype> were far more clinical in "
     "front of goal and the scoreline rather flattered them."},
    {"<%team#2-short> underdogs savage <%team#1-short>",
     "<%string#2><%team#1> came into this <%string#3>{s} <%fixture_name#1-long> game as favourites but were "
     "beaten <%number#2>-<%number#1> by <%team#2> in a result that will raise plenty of "
     "questions.\n\n<%team#2-nickname> had the better of the play and deserved their win, even if the margin "
     "was harsh on <%team#1-short-notype>."},
    {"<%team#1-short> shocked by valiant <%team#2-nickname>",
     "<%string#2><%team#1> came into this <%string#3>{s} <%fixture_name#1-long> game as favourites but were "
     "beaten <%number#2>-<%number#1> by <%team#2> in a result that will raise plenty of "
     "questions.\n\n<%team#2-short-notype> controlled the game from start to finish and <%team#1-nickname> "
     "rarely threatened in a one-sided contest."},
    // result 1, expectation 5
    {"<%team#1-short> lose heavily",
     "<%string#2><%team#1> suffered one of the shocks of the season as they were thrashed "
     "<%number#2>-<%number#1> by supposed minnows <%team#2> at <%stadium#1>.\n\n<%team#1-short-notype> had "
     "the lion's share of the play and created chance after chance, but <%team#2-short-notype> punished them "
     "almost every time they broke forward."},
    {"<%team#1-nickname> in shock defeat",
     "<%string#2><%team#1> suffered one of the shocks of the season as they were thrashed "
     "<%number#2>-<%number#1> by supposed minnows <%team#2> at <%stadium#1>.\n\nFor long spells "
     "<%team#1-nickname> had the better of the play, but their finishing let them down while "
     "<%team#2-nickname> made nearly every opportunity count."},
    {"<%team#1-nickname> stunned by <%team#2-short>",
     "<%string#2><%team#1> suffered one of the shocks of the season as they were thrashed "
     "<%number#2>-<%number#1> by supposed minnows <%team#2> at <%stadium#1>.\n\nThe play was evenly shared "
     "for much of the game, yet <%team#2-short-notype> were far more clinical in front of goal and the "
     "scoreline rather flattered them."},
    {"<%team#2-short> shock <%team#1-nickname>",
     "<%string#2><%team#1> suffered one of the shocks of the season as they were thrashed "
     "<%number#2>-<%number#1> by supposed minnows <%team#2> at <%stadium#1>.\n\n<%team#2-nickname> had the "
     "better of the play and deserved their win, even if the margin was harsh on <%team#1-short-notype>."},
    {"<%team#1-short> disgraced by <%team#2-short>",
     "<%string#2><%team#1> suffered one of the shocks of the season as they were thrashed "
     "<%number#2>-<%number#1> by supposed minnows <%team#2> at <%stadium#1>.\n\n<%team#2-short-notype> "
     "controlled the game from start to finish and <%team#1-nickname> rarely threatened in a one-sided "
     "contest."},
    // result 2, expectation 1
    {"<%team#2-short> enjoy comfortable win despite <%team#1-short> dominance",
     "<%string#2>Far weaker on paper, <%team#1> went down <%number#2>-<%number#1> to <%team#2> at "
     "<%stadium#1>.\n\n<%team#1-nickname> dominated the play for long periods but could not turn their "
     "pressure into goals, and <%team#2-short-notype> took full advantage."},
    {"<%team#1-short> suffer harsh reverse",
     "<%string#2>Far weaker on paper, <%team#1> went down <%number#2>-<%number#1> to <%team#2> at "
     "<%stadium#1>.\n\n<%team#1-short-notype> had slightly the better of the play but paid the price for the "
     "chances they missed."},
    {"<%team#2-short> have the greater cutting edge at <%stadium#1>",
     "<%string#2>Far weaker on paper, <%team#1> went down <%number#2>-<%number#1> to <%team#2> at "
     "<%stadium#1>.\n\nThere was little to choose between the teams in open play, but <%team#2-nickname> "
     "were sharper in both penalty areas."},
    {"<%team#1-short> beaten as <%team#2-short> emphasise greater class",
     "<%string#2>Far weaker on paper, <%team#1> went down <%number#2>-<%number#1> to <%team#2> at "
     "<%stadium#1>.\n\n<%team#2-short-notype> had the better of the play and the result was no more than "
     "they deserved."},
    {"Minnows pushed aside as <%team#2-short> power to victory",
     "<%string#2>Far weaker on paper, <%team#1> went down <%number#2>-<%number#1> to <%team#2> at "
     "<%stadium#1>.\n\n<%team#2-nickname> were in control throughout and <%team#1-short-notype> could have "
     "few complaints about the margin of defeat."},
    // result 2, expectation 2
    {"<%team#1-nickname> fall to harsh defeat",
     "<%string#2><%team#2> confirmed their status as favourites with a <%number#2>-<%number#1> win over "
     "<%team#1>.\n\n<%team#1-nickname> dominated the play for long periods but could not turn their pressure "
     "into goals, and <%team#2-short-notype> took full advantage."},
    {"Cool-finishing <%team#2-short> prevent upset",
     "<%string#2><%team#2> confirmed their status as favourites with a <%number#2>-<%number#1> win over "
     "<%team#1>.\n\n<%team#1-short-notype> had slightly the better of the play but paid the price for the "
     "chances they missed."},
    {"Poor finishing costs <%team#1-short> dear in <%number#2>-<%number#1> defeat",
     "<%string#2><%team#2> confirmed their status as favourites with a <%number#2>-<%number#1> win over "
     "<%team#1>.\n\nThere was little to choose between the teams in open play, but <%team#2-nickname> were "
     "sharper in both penalty areas."},
    {"<%team#2-short> ease to victory",
     "<%string#2><%team#2> confirmed their status as favourites with a <%number#2>-<%number#1> win over "
     "<%team#1>.\n\n<%team#2-short-notype> had the better of the play and the result was no more than they "
     "deserved."},
    {"<%team#2-short> coast past <%team#1-nickname>",
     "<%string#2><%team#2> confirmed their status as favourites with a <%number#2>-<%number#1> win over "
     "<%team#1>.\n\n<%team#2-nickname> were in control throughout and <%team#1-short-notype> could have few "
     "complaints about the margin of defeat."},
    // result 2, expectation 3
    {"<%team#1-short> impotent as <%team#2-nickname> shoot to victory",
     "<%string#2>In a meeting of two evenly matched sides, <%team#2> came out on top with a "
     "<%number#2>-<%number#1> victory over <%team#1> at <%stadium#1>.\n\n<%team#1-nickname> dominated the "
     "play for long periods but could not turn their pressure into goals, and <%team#2-short-notype> took "
     "full advantage."},
    {"<%team#2-short> profit from wasteful <%team#1-nickname>",
     "<%string#2>In a meeting of two evenly matched sides, <%team#2> came out on top with a "
     "<%number#2>-<%number#1> victory over <%team#1> at <%stadium#1>.\n\n<%team#1-short-notype> had slightly "
     "the better of the play but paid the price for the chances they missed."},
    {"<%team#2-nickname> strike lucky",
     "<%string#2>In a meeting of two evenly matched sides, <%team#2> came out on top with a "
     "<%number#2>-<%number#1> victory over <%team#1> at <%stadium#1>.\n\nThere was little to choose between "
     "the teams in open play, but <%team#2-nickname> were sharper in both penalty areas."},
    {"<%team#2-short> ease to victory",
     "<%string#2>In a meeting of two evenly matched sides, <%team#2> came out on top with a "
     "<%number#2>-<%number#1> victory over <%team#1> at <%stadium#1>.\n\n<%team#2-short-notype> had the "
     "better of the play and the result was no more than they deserved."},
    {"<%team#1-short> powerless to resist as <%team#2-short> dominate",
     "<%string#2>In a meeting of two evenly matched sides, <%team#2> came out on top with a "
     "<%number#2>-<%number#1> victory over <%team#1> at <%stadium#1>.\n\n<%team#2-nickname> were in control "
     "throughout and <%team#1-short-notype> could have few complaints about the margin of defeat."},
    // result 2, expectation 4
    {"Ruthless <%team#2-short> surprise <%team#1-short>",
     "<%string#2><%team#1> were expected to win this <%fixture_name#1-long> game but were beaten "
     "<%number#2>-<%number#1> by <%team#2>.\n\n<%team#1-nickname> dominated the play for long periods but "
     "could not turn their pressure into goals, and <%team#2-short-notype> took full advantage."},
    {"<%team#1-nickname> stunned by incisive <%team#2-short>",
     "<%string#2><%team#1> were expected to win this <%fixture_name#1-long> game but were beaten "
     "<%number#2>-<%number#1> by <%team#2>.\n\n<%team#1-short-notype> had slightly the better of the play "
     "but paid the price for the chances they missed."},
    {"Finishing costs <%team#1-short> dear in surprise defeat",
     "<%string#2><%team#1> were expected to win this <%fixture_name#1-long> game but were beaten "
     "<%number#2>-<%number#1> by <%team#2>.\n\nThere was little to choose between the teams in open play, "
     "but <%team#2-nickname> were sharper in both penalty areas."},
    {"<%team#2-short> earn surprise win at <%stadium#1>",
     "<%string#2><%team#1> were expected to win this <%fixture_name#1-long> game but were beaten "
     "<%number#2>-<%number#1> by <%team#2>.\n\n<%team#2-short-notype> had the better of the play and the "
     "result was no more than they deserved."},
    {"<%team#1-nickname> embarrassed in defeat",
     "<%string#2><%team#1> were expected to win this <%fixture_name#1-long> game but were beaten "
     "<%number#2>-<%number#1> by <%team#2>.\n\n<%team#2-nickname> were in control throughout and "
     "<%team#1-short-notype> could have few complaints about the margin of defeat."},
    // result 2, expectation 5
    {"<%team#1-nickname> crash to unlikely <%team#2-short>",
     "<%string#2><%team#1> were left red-faced after a <%number#2>-<%number#1> defeat by <%team#2>, a side "
     "they had been expected to beat with ease at <%stadium#1>.\n\n<%team#1-nickname> dominated the play for "
     "long periods but could not turn their pressure into goals, and <%team#2-short-notype> took full "
     "advantage."},
    {"<%team#1-short> rue missed chances in shock reversal",
     "<%string#2><%team#1> were left red-faced after a <%number#2>-<%number#1> defeat by <%team#2>, a side "
     "they had been expected to beat with ease at <%stadium#1>.\n\n<%team#1-short-notype> had slightly the "
     "better of the play but paid the price for the chances they missed."},
    {"<%team#1-nickname> shocked by minnows' killer instinct",
     "<%string#2><%team#1> were left red-faced after a <%number#2>-<%number#1> defeat by <%team#2>, a side "
     "they had been expected to beat with ease at <%stadium#1>.\n\nThere was little to choose between the "
     "teams in open play, but <%team#2-nickname> were sharper in both penalty areas."},
    {"<%team#2-short> gain deserved victory over <%team#1-short>",
     "<%string#2><%team#1> were left embarrassed after being defeated by supposed minnows <%team#2>.\n\nIn "
     "{an}<%fixture_name#1-long> game played at <%stadium#1>, <%team#2-short-notype> outplayed the "
     "pre-match favourites and ran out deserved <%number#2>-<%number#1> winners."},
    {"<%team#1-short> embarrassed by minnows",
     "<%string#2><%team#1> were left red-faced after a <%number#2>-<%number#1> defeat by <%team#2>, a side "
     "they had been expected to beat with ease at <%stadium#1>.\n\n<%team#2-nickname> were in control "
     "throughout and <%team#1-short-notype> could have few complaints about the margin of defeat."},
    // result 3, expectation 1
    {"<%team#1-nickname> nearly pull off shock",
     "<%string#2><%team#2> had an unexpected fright as they struggled to a <%number#2>-<%number#1> victory "
     "against unfancied side <%team#1>.\n\n<%team#1-nickname> had sustained periods of pressure and must "
     "count themselves unlucky to have come away from <%stadium#1> empty-handed."},
    {"<%team#2-nickname> hold on if only just",
     "<%string#2><%team#1> pushed the much stronger <%team#2> all the way before going down "
     "<%number#2>-<%number#1> at <%stadium#1>.\n\n<%team#1-short-notype> had the better of the play and can "
     "count themselves unlucky not to have come away with something."},
    {"<%team#1-short> make <%team#2-nickname> battle",
     "<%string#2><%team#1> pushed the much stronger <%team#2> all the way before going down "
     "<%number#2>-<%number#1> at <%stadium#1>.\n\nIt was an even contest throughout and a draw would not "
     "have been out of place."},
    {"<%team#2-nickname> made to fight",
     "<%string#2><%team#1> pushed the much stronger <%team#2> all the way before going down "
     "<%number#2>-<%number#1> at <%stadium#1>.\n\n<%team#2-nickname> had the better of the play and just "
     "about deserved the narrow win."},
    {"<%team#2-short> outclass wobbly <%team#1-short>",
     "<%string#2><%team#1> pushed the much stronger <%team#2> all the way before going down "
     "<%number#2>-<%number#1> at <%stadium#1>.\n\n<%team#2-short-notype> dominated the play and the narrow "
     "margin flattered <%team#1-nickname>."},
    // result 3, expectation 2
    {"<%team#1-short> star in unlucky defeat",
     "<%string#2><%team#2> edged past <%team#1> <%number#2>-<%number#1> in a close encounter at "
     "<%stadium#1>.\n\n<%team#1-nickname> had much the better of the play, and <%team#2-main_short> manager "
     "<%person#1> admitted afterwards that his side had been fortunate to take the points."},
    {"<%team#2-nickname> in unconvincing win",
     "<%string#2><%team#2> edged past <%team#1> <%number#2>-<%number#1> in a close encounter at "
     "<%stadium#1>.\n\n<%team#1-short-notype> had the better of the play and can count themselves unlucky "
     "not to have come away with something."},
    {"<%team#1-short> in good display against <%team#2-nickname>",
     "<%string#2><%team#2> edged past <%team#1> <%number#2>-<%number#1> in a close encounter at "
     "<%stadium#1>.\n\nIt was an even contest throughout and a draw would not have been out of place."},
    {"<%team#1-nickname> defeated",
     "<%string#2><%team#2> edged past <%team#1> <%number#2>-<%number#1> in a close encounter at "
     "<%stadium#1>.\n\n<%team#2-nickname> had the better of the play and just about deserved the narrow "
     "win."},
    {"<%team#2-short> dominate game",
     "<%string#2><%team#2> edged past <%team#1> <%number#2>-<%number#1> in a close encounter at "
     "<%stadium#1>.\n\n<%team#2-short-notype> dominated the play and the narrow margin flattered "
     "<%team#1-nickname>."},
    // result 3, expectation 3
    {"<%team#1-nickname> unlucky not to draw",
     "<%string#2>A single goal separated two well-matched sides as <%team#2> beat <%team#1> "
     "<%number#2>-<%number#1>.\n\n<%team#1-nickname> had much the better of the play, and "
     "<%team#2-main_short> manager <%person#1> admitted afterwards that his side had been fortunate to take "
     "the points."},
    {"<%team#1-nickname> made to rue missed chances",
     "<%string#2>A single goal separated two well-matched sides as <%team#2> beat <%team#1> "
     "<%number#2>-<%number#1>.\n\n<%team#1-short-notype> had the better of the play and can count themselves "
     "unlucky not to have come away with something."},
    {"<%team#2-nickname> win battle of <%stadium#1>",
     "<%string#2>A single goal separated two well-matched sides as <%team#2> beat <%team#1> "
     "<%number#2>-<%number#1>.\n\nIt was an even contest throughout and a draw would not have been out of "
     "place."},
    {"<%team#2-short> grab deserved win",
     "<%string#2>A single goal separated two well-matched sides as <%team#2> beat <%team#1> "
     "<%number#2>-<%number#1>.\n\n<%team#2-nickname> had the better of the play and just about deserved the "
     "narrow win."},
    {"<%team#1-short>{s} poor performance adds to disappointing defeat",
     "<%string#2>A single goal separated two well-matched sides as <%team#2> beat <%team#1> "
     "<%number#2>-<%number#1>.\n\n<%team#2-short-notype> dominated the play and the narrow margin flattered "
     "<%team#1-nickname>."},
    // result 3, expectation 4
    {"<%team#1-short> go down to hard-working <%team#2-nickname>",
     "<%string#2><%team#1> slipped to a surprise <%number#2>-<%number#1> defeat against <%team#2> in this "
     "<%string#3>{s} <%fixture_name#1-long> game.\n\n<%team#1-nickname> had much the better of the play, and "
     "<%team#2-main_short> manager <%person#1> admitted afterwards that his side had been fortunate to take "
     "the points."},
    {"<%team#2-nickname> battle for victory",
     "<%string#2><%team#1> slipped to a surprise <%number#2>-<%number#1> defeat against <%team#2> in this "
     "<%string#3>{s} <%fixture_name#1-long> game.\n\n<%team#1-short-notype> had the better of the play and "
     "can count themselves unlucky not to have come away with something."},
    {"<%team#2-short> stun <%team#1-nickname>",
     "<%string#2><%team#1> slipped to a surprise <%number#2>-<%number#1> defeat against <%team#2> in this "
     "<%string#3>{s} <%fixture_name#1-long> game.\n\nIt was an even contest throughout and a draw would not "
     "have been out of place."},
    {"<%team#1-nickname> lose out",
     "<%string#2><%team#1> slipped to a surprise <%number#2>-<%number#1> defeat against <%team#2> in this "
     "<%string#3>{s} <%fixture_name#1-long> game.\n\n<%team#2-nickname> had the better of the play and just "
     "about deserved the narrow win."},
    {"<%team#1-nickname> disappoint expectant fans",
     "<%string#2><%team#1> slipped to a surprise <%number#2>-<%number#1> defeat against <%team#2> in this "
     "<%string#3>{s} <%fixture_name#1-long> game.\n\n<%team#2-short-notype> dominated the play and the "
     "narrow margin flattered <%team#1-nickname>."},
    // result 3, expectation 5
    {"<%team#2-nickname> in heaven",
     "<%string#2><%team#1> suffered a shock <%number#2>-<%number#1> defeat at the hands of <%team#2>, a side "
     "they had been expected to sweep aside at <%stadium#1>.\n\n<%team#1-nickname> had much the better of "
     "the play, and <%team#2-main_short> manager <%person#1> admitted afterwards that his side had been "
     "fortunate to take the points."},
    {"<%team#2-nickname> pull off great victory",
     "<%string#2><%team#1> suffered a shock <%number#2>-<%number#1> defeat at the hands of <%team#2>, a side "
     "they had been expected to sweep aside at <%stadium#1>.\n\n<%team#1-short-notype> had the better of the "
     "play and can count themselves unlucky not to have come away with something."},
    {"<%team#2-nickname> in smash-and-grab win",
     "<%string#2><%team#1> suffered a shock <%number#2>-<%number#1> defeat at the hands of <%team#2>, a side "
     "they had been expected to sweep aside at <%stadium#1>.\n\nIt was an even contest throughout and a draw "
     "would not have been out of place."},
    {"Super <%team#2-short> stun poor <%team#1-nickname> at <%stadium#1>",
     "<%string#2><%team#1> suffered a shock <%number#2>-<%number#1> defeat at the hands of <%team#2>, a side "
     "they had been expected to sweep aside at <%stadium#1>.\n\n<%team#2-nickname> had the better of the "
     "play and just about deserved the narrow win."},
    {"Super <%team#2-nickname> stun the football world",
     "<%string#2><%team#1> suffered a shock <%number#2>-<%number#1> defeat at the hands of <%team#2>, a side "
     "they had been expected to sweep aside at <%stadium#1>.\n\n<%team#2-short-notype> dominated the play "
     "and the narrow margin flattered <%team#1-nickname>."},
    // result 4, expectation 1
    {"<%team#1-nickname_no_the_english_only> spurn chance of shock win",
     "<%string#2><%team#1> held the far stronger <%team#2> to a <%number#1>-<%number#2> draw in this "
     "<%fixture_name#1-long> game.\n\n<%team#1-nickname> had much the better of the play and really should "
     "have gone on to win."},
    {"So close for <%team#1-short> minnows",
     "<%string#2><%team#1> held the far stronger <%team#2> to a <%number#1>-<%number#2> draw in this "
     "<%fixture_name#1-long> game.\n\n<%team#1-short-notype> had the better of the play but could not find a "
     "winner."},
    {"Honours even at <%stadium#1>",
     "<%string#2>The travelling support at <%stadium#1> were overjoyed after <%team#1> contained <%team#2> "
     "in an evenly matched <%fixture_name#1-short> game.\n\nIn the end neither team could complain about the "
     "final result of <%number#1>-<%number#2>."},
    {"Plucky <%team#1-short> hold out for draw",
     "<%string#2><%team#1> held the far stronger <%team#2> to a <%number#1>-<%number#2> draw in this "
     "<%fixture_name#1-long> game.\n\n<%team#2-nickname> had the better of the play and will feel they "
     "should have taken the win."},
    {"<%team#1-short> withstand <%team#2-nickname> barrage",
     "<%string#2><%team#1> held the far stronger <%team#2> to a <%number#1>-<%number#2> draw in this "
     "<%fixture_name#1-long> game.\n\n<%team#2-short-notype> had much the better of the play and "
     "<%team#1-nickname> did well to hold on for a share of the spoils."},
    // result 4, expectation 2
    {"<%team#1-short> fail to make chances count",
     "<%string#2><%team#1> earned a <%number#1>-<%number#2> draw against the favourites <%team#2> at "
     "<%stadium#1>.\n\n<%team#1-nickname> had much the better of the play and really should have gone on to "
     "win."},
    {"<%team#1-short> so close to upset",
     "<%string#2><%team#1> earned a <%number#1>-<%number#2> draw against the favourites <%team#2> at "
     "<%stadium#1>.\n\n<%team#1-short-notype> had the better of the play but could not find a winner."},
    {"<%team#1-short> hold out for draw",
     "<%string#2><%team#1> earned a <%number#1>-<%number#2> draw against the favourites <%team#2> at "
     "<%stadium#1>.\n\nThe play was evenly shared, and <%string#1> judged that neither side could complain "
     "about sharing the spoils."},
    {"<%team#2-short> held to draw",
     "<%string#2><%team#1> earned a <%number#1>-<%number#2> draw against the favourites <%team#2> at "
     "<%stadium#1>.\n\n<%team#2-nickname> had the better of the play and will feel they should have taken "
     "the win."},
    {"<%team#2-short> rue missed chances",
     "<%string#2><%team#1> earned a <%number#1>-<%number#2> draw against the favourites <%team#2> at "
     "<%stadium#1>.\n\n<%team#2-short-notype> had much the better of the play and <%team#1-nickname> did "
     "well to hold on for a share of the spoils."},
    // result 4, expectation 3
    {"<%team#1-short> miss chance to win",
     "<%string#2><%team#1> and <%team#2> could not be separated as the two evenly matched sides drew "
     "<%number#1>-<%number#2> at <%stadium#1>.\n\n<%team#1-nickname> had much the better of the play and "
     "really should have gone on to win."},
    {"<%team#2-short> hold out for draw",
     "<%string#2><%team#1> and <%team#2> could not be separated as the two evenly matched sides drew "
     "<%number#1>-<%number#2> at <%stadium#1>.\n\n<%team#1-short-notype> had the better of the play but "
     "could not find a winner."},
    {"Honours even at <%stadium#1>",
     "<%string#2>In a predictably close match, the <%fixture_name#1-long> game between <%team#1> and "
     "<%team#2> ended in a <%number#1>-<%number#2> draw.\n\nThe result was a fair reflection on the "
     "performance of two very evenly matched teams."},
    {"<%team#1-short> hold <%team#2-short> to draw",
     "<%string#2><%team#1> and <%team#2> could not be separated as the two evenly matched sides drew "
     "<%number#1>-<%number#2> at <%stadium#1>.\n\n<%team#2-nickname> had the better of the play and will "
     "feel they should have taken the win."},
    {"<%team#1-short> rue missed chances",
     "<%string#2><%team#1> and <%team#2> could not be separated as the two evenly matched sides drew "
     "<%number#1>-<%number#2> at <%stadium#1>.\n\n<%team#2-short-notype> had much the better of the play and "
     "<%team#1-nickname> did well to hold on for a share of the spoils."},
    // result 4, expectation 4
    {"<%team#1-short> fail to make chances pay",
     "<%string#2><%team#1> started as favourites but were held to a <%number#1>-<%number#2> draw by "
     "<%team#2> in this <%string#3>{s} <%fixture_name#1-long> game.\n\n<%team#1-nickname> had much the "
     "better of the play and really should have gone on to win."},
    {"<%team#2-short> hold out for draw",
     "<%string#2><%team#1> started as favourites but were held to a <%number#1>-<%number#2> draw by "
     "<%team#2> in this <%string#3>{s} <%fixture_name#1-long> game.\n\n<%team#1-short-notype> had the better "
     "of the play but could not find a winner."},
    {"All square at <%stadium#1>",
     "<%string#2><%team#1> started as favourites but were held to a <%number#1>-<%number#2> draw by "
     "<%team#2> in this <%string#3>{s} <%fixture_name#1-long> game.\n\nThe play was evenly shared, and "
     "<%string#1> judged that neither side could complain about sharing the spoils."},
    {"<%team#1-short> struggle to draw",
     "<%string#2><%team#1> started as favourites but were held to a <%number#1>-<%number#2> draw by "
     "<%team#2> in this <%string#3>{s} <%fixture_name#1-long> game.\n\n<%team#2-nickname> had the better of "
     "the play and will feel they should have taken the win."},
    {"<%team#2-short> come close to upset",
     "<%string#2><%team#1> started as favourites but were held to a <%number#1>-<%number#2> draw by "
     "<%team#2> in this <%string#3>{s} <%fixture_name#1-long> game.\n\n<%team#2-short-notype> had much the "
     "better of the play and <%team#1-nickname> did well to hold on for a share of the spoils."},
    // result 4, expectation 5
    {"<%team#2-short> withstand <%team#1-short> barrage",
     "<%string#2><%team#1> dropped points against the unfancied <%team#2> as the <%fixture_name#1-long> game "
     "at <%stadium#1> ended <%number#1>-<%number#2>.\n\n<%team#1-nickname> had much the better of the play "
     "and really should have gone on to win."},
    {"<%team#1-short> held to draw by minnows",
     "<%string#2><%team#1> dropped points against the unfancied <%team#2> as the <%fixture_name#1-long> game "
     "at <%stadium#1> ended <%number#1>-<%number#2>.\n\n<%team#1-short-notype> had the better of the play "
     "but could not find a winner."},
    {"<%team#2-short> gain creditable draw",
     "<%string#2><%team#1> dropped points against the unfancied <%team#2> as the <%fixture_name#1-long> game "
     "at <%stadium#1> ended <%number#1>-<%number#2>.\n\nThe play was evenly shared, and <%string#1> judged "
     "that neither side could complain about sharing the spoils."},
    {"<%team#1-short> struggle to avoid upset",
     "<%string#2><%team#1> dropped points against the unfancied <%team#2> as the <%fixture_name#1-long> game "
     "at <%stadium#1> ended <%number#1>-<%number#2>.\n\n<%team#2-nickname> had the better of the play and "
     "will feel they should have taken the win."},
    {"Minnows so close to causing shock",
     "<%string#2><%team#1> dropped points against the unfancied <%team#2> as the <%fixture_name#1-long> game "
     "at <%stadium#1> ended <%number#1>-<%number#2>.\n\n<%team#2-short-notype> had much the better of the "
     "play and <%team#1-nickname> did well to hold on for a share of the spoils."},
    // result 5, expectation 1
    {"<%team#1-short> stun <%team#2-nickname> at <%stadium#1>",
     "<%string#2><%team#1> pulled off a surprise <%number#1>-<%number#2> win over the much stronger "
     "<%team#2> at <%stadium#1>.\n\n<%team#1-nickname> had much the better of the play and the only surprise "
     "was that the margin was not greater."},
    {"<%team#1-short> shock <%team#2-nickname> with well-disciplined display",
     "<%string#2><%team#1> pulled off a surprise <%number#1>-<%number#2> win over the much stronger "
     "<%team#2> at <%stadium#1>.\n\n<%team#1-short-notype> had the better of the play and deserved the win."},
    {"<%team#1-short> hold on as <%team#2-nickname> crash to shock defeat",
     "<%string#2><%team#1> pulled off a surprise <%number#1>-<%number#2> win over the much stronger "
     "<%team#2> at <%stadium#1>.\n\nIt was an even contest and a single moment of quality proved the "
     "difference."},
    {"Heroic performance lands <%team#1-short> victory",
     "<%string#2><%team#1> pulled off a surprise <%number#1>-<%number#2> win over the much stronger "
     "<%team#2> at <%stadium#1>.\n\n<%team#2-nickname> had the better of the play, and <%team#2-main_short> "
     "manager <%person#1> said afterwards that his side had deserved at least a draw."},
    {"<%team#1-nickname> shatter <%team#2-short> at <%stadium#1>",
     "<%string#2><%team#1> pulled off a surprise <%number#1>-<%number#2> win over the much stronger "
     "<%team#2> at <%stadium#1>.\n\n<%team#2-short-notype> had much the better of the play, and "
     "<%team#1-nickname> rode their luck to hold on."},
    // result 5, expectation 2
    {"<%team#1-short> turn on the style against <%team#2-short>",
     "<%string#2><%team#1> beat the favourites <%team#2> <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\n<%team#1-nickname> had much the better of the play and the only surprise was that the "
     "margin was not greater."},
    {"<%team#1-short> cruise to victory at <%stadium#1>",
     "<%string#2><%team#1> beat the favourites <%team#2> <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\n<%team#1-short-notype> had the better of the play and deserved the win."},
    {"<%team#1-short> show class to upstage <%team#2-short>",
     "<%string#2><%team#1> beat the favourites <%team#2> <%number#1>-<%number#2> at <%stadium#1>.\n\nIt was "
     "an even contest and a single moment of quality proved the difference."},
    {"<%team#1-short> hold firm to deny <%team#2-short>",
     "<%string#2><%team#1> beat the favourites <%team#2> <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\n<%team#2-nickname> had the better of the play, and <%team#2-main_short> manager "
     "<%person#1> said afterwards that his side had deserved at least a draw."},
    {"<%team#1-short> survive to claim priceless victory",
     "<%string#2><%team#1> beat the favourites <%team#2> <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\n<%team#2-short-notype> had much the better of the play, and <%team#1-nickname> rode "
     "their luck to hold on."},
    // result 5, expectation 3
    {"Vintage display ensures <%team#1-short> victory",
     "<%string#2><%team#1> edged a close game against <%team#2>, winning <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\n<%team#1-nickname> had much the better of the play and the only surprise was that the "
     "margin was not greater."},
    {"<%team#1-short> in control as <%team#2-nickname> are brushed aside",
     "<%string#2><%team#1> edged a close game against <%team#2>, winning <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\n<%team#1-short-notype> had the better of the play and deserved the win."},
    {"<%team#1-short> edge out opponents in close encounter",
     "<%string#2><%team#1> edged a close game against <%team#2>, winning <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\nIt was an even contest and a single moment of quality proved the difference."},
    {"<%team#1-short> fortunate to beat <%team#2-short>",
     "<%string#2><%team#1> edged a close game against <%team#2>, winning <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\n<%team#2-nickname> had the better of the play, and <%team#2-main_short> manager "
     "<%person#1> said afterwards that his side had deserved at least a draw."},
    {"Lucky <%team#1-short> celebrate unlikely victory",
     "<%string#2><%team#1> edged a close game against <%team#2>, winning <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\n<%team#2-short-notype> had much the better of the play, and <%team#1-nickname> rode "
     "their luck to hold on."},
    // result 5, expectation 4
    {"{upper}<%team#1-nickname_no_the_english_only> see off <%team#2-short> with dynamic performance",
     "<%string#2><%team#1> did what was expected of them with a narrow <%number#1>-<%number#2> win over "
     "<%team#2> in this <%fixture_name#1-long> game.\n\n<%team#1-nickname> had much the better of the play "
     "and the only surprise was that the margin was not greater."},
    {"{upper}<%team#1-nickname_no_the_english_only> ease past <%team#2-short>",
     "<%string#2><%team#1> did what was expected of them with a narrow <%number#1>-<%number#2> win over "
     "<%team#2> in this <%fixture_name#1-long> game.\n\n<%team#1-short-notype> had the better of the play "
     "and deserved the win."},
    {"<%team#1-short> rise to see off <%team#2-nickname_no_the_english_only>",
     "<%string#2><%team#1> did what was expected of them with a narrow <%number#1>-<%number#2> win over "
     "<%team#2> in this <%fixture_name#1-long> game.\n\nIt was an even contest and a single moment of "
     "quality proved the difference."},
    {"{upper}<%team#1-nickname_no_the_english_only> struggle to overcome <%team#2-short>",
     "<%string#2><%team#1> did what was expected of them with a narrow <%number#1>-<%number#2> win over "
     "<%team#2> in this <%fixture_name#1-long> game.\n\n<%team#2-nickname> had the better of the play, and "
     "<%team#2-main_short> manager <%person#1> said afterwards that his side had deserved at least a draw."},
    {"{upper}<%team#1-nickname_no_the_english_only> relieved to win after scare",
     "<%string#2><%team#1> did what was expected of them with a narrow <%number#1>-<%number#2> win over "
     "<%team#2> in this <%fixture_name#1-long> game.\n\n<%team#2-short-notype> had much the better of the "
     "play, and <%team#1-nickname> rode their luck to hold on."},
    // result 5, expectation 5
    {"{upper}<%team#1-nickname_no_the_english_only> unimpressive against minnows",
     "<%string#2><%team#1> scraped a <%number#1>-<%number#2> win over the unfancied <%team#2> in this "
     "<%fixture_name#1-long> game, a far tighter margin than most had predicted.\n\n<%team#1-nickname> had "
     "much the better of the play and the only surprise was that the margin was not greater."},
    {"{upper}<%team#1-nickname_no_the_english_only> disappointing despite victory",
     "<%string#2><%team#1> scraped a <%number#1>-<%number#2> win over the unfancied <%team#2> in this "
     "<%fixture_name#1-long> game, a far tighter margin than most had predicted.\n\n<%team#1-short-notype> "
     "had the better of the play and deserved the win."},
    {"<%team#1-short> win marred by awful display",
     "<%string#2><%team#1> scraped a <%number#1>-<%number#2> win over the unfancied <%team#2> in this "
     "<%fixture_name#1-long> game, a far tighter margin than most had predicted.\n\nIt was an even contest "
     "and a single moment of quality proved the difference."},
    {"Victory doesn't a hide shocking display from <%team#1-short>",
     "<%string#2><%team#1> scraped a <%number#1>-<%number#2> win over the unfancied <%team#2> in this "
     "<%fixture_name#1-long> game, a far tighter margin than most had predicted.\n\n<%team#2-nickname> had "
     "the better of the play, and <%team#2-main_short> manager <%person#1> said afterwards that his side had "
     "deserved at least a draw."},
    {"<%team#1-short> grab undeserved victory",
     "<%string#2><%team#1> produced an underwhelming performance to beat <%team#2> <%number#1>-<%number#2> "
     "at <%stadium#1> this <%string#3>.\n\nThe <%team#1-main_short> manager admitted that his team were "
     "somewhat fortunate as they spent the entire game under intense pressure from <%team#2-main_short>."},
    // result 6, expectation 1
    {"<%team#1-short> shock the mighty <%team#2-short>",
     "<%string#2><%team#1> stunned the far stronger <%team#2> with a <%number#1>-<%number#2> win at "
     "<%stadium#1>.\n\n<%team#1-nickname> had much the better of the play and fully deserved their win."},
    {"<%team#1-short> victory finest for many years",
     "<%string#2><%team#1> stunned the far stronger <%team#2> with a <%number#1>-<%number#2> win at "
     "<%stadium#1>.\n\n<%team#1-short-notype> had the better of the play and made their chances count."},
    {"<%team#1-short> take the spoils in ding-dong battle",
     "<%string#2><%team#1> stunned the far stronger <%team#2> with a <%number#1>-<%number#2> win at "
     "<%stadium#1>.\n\nThe play was evenly shared, but <%team#1-nickname> were sharper in front of goal."},
    {"<%team#2-short> succumb to quality defensive display",
     "<%string#2><%team#1> stunned the far stronger <%team#2> with a <%number#1>-<%number#2> win at "
     "<%stadium#1>.\n\n<%team#2-nickname> had the better of the play, but <%team#1-short-notype> took their "
     "chances when they came."},
    {"<%team#1-short> luck holds out as <%team#2-nickname> fail to capitalise",
     "<%string#2><%team#1> stunned the far stronger <%team#2> with a <%number#1>-<%number#2> win at "
     "<%stadium#1>.\n\n<%team#2-short-notype> had much the better of the play, and <%person#1> was left "
     "wondering how his side had lost by such a margin."},
    // result 6, expectation 2
    {"<%team#2-nickname> shocked by superb <%team#1-short>",
     "<%string#2><%team#1> overturned the odds with a <%number#1>-<%number#2> victory over <%team#2> in this "
     "<%fixture_name#1-long> game.\n\n<%team#1-nickname> had much the better of the play and fully deserved "
     "their win."},
    {"{upper}<%team#1-nickname_no_the_english_only> cruise to historic <%number#1>-<%number#2> victory",
     "<%string#2><%team#1> overturned the odds with a <%number#1>-<%number#2> victory over <%team#2> in this "
     "<%fixture_name#1-long> game.\n\n<%team#1-short-notype> had the better of the play and made their "
     "chances count."},
    {"{upper}<%team#1-nickname_no_the_english_only> boss plays down famous victory",
     "<%string#2><%team#1> overturned the odds with a <%number#1>-<%number#2> victory over <%team#2> in this "
     "<%fixture_name#1-long> game.\n\nThe play was evenly shared, but <%team#1-nickname> were sharper in "
     "front of goal."},
    {"Quality of possession more important than quantity",
     "<%string#2><%team#1> overturned the odds with a <%number#1>-<%number#2> victory over <%team#2> in this "
     "<%fixture_name#1-long> game.\n\n<%team#2-nickname> had the better of the play, but "
     "<%team#1-short-notype> took their chances when they came."},
    {"{upper}<%team#1-nickname_no_the_english_only> count their blessings after win",
     "<%string#2><%team#1> overturned the odds with a <%number#1>-<%number#2> victory over <%team#2> in this "
     "<%fixture_name#1-long> game.\n\n<%team#2-short-notype> had much the better of the play, and "
     "<%person#1> was left wondering how his side had lost by such a margin."},
    // result 6, expectation 3
    {"{upper}<%team#1-nickname_no_the_english_only> buck trend in win over <%team#2-nickname>",
     "<%string#2><%team#1> beat <%team#2> <%number#1>-<%number#2> at <%stadium#1> in a meeting of two evenly "
     "matched sides.\n\n<%team#1-nickname> had much the better of the play and fully deserved their win."},
    {"Quality of possession provides victory",
     "<%string#2><%team#1> beat <%team#2> <%number#1>-<%number#2> at <%stadium#1> in a meeting of two evenly "
     "matched sides.\n\n<%team#1-short-notype> had the better of the play and made their chances count."},
    {"Quality finishing the difference at <%stadium#1>",
     "<%string#2><%team#2> succumbed to a <%number#1>-<%number#2> loss in this <%string#3>{s} "
     "<%fixture_name#1-long> clash at <%stadium#1>.\n\n{upper}<%string#1> claimed that the difference "
     "between the sides was the superior finishing from the <%team#1> strikers."},
    {"Rearguard action provides memorable <%team#1-nickname> victory",
     "<%string#2><%team#1> beat <%team#2> <%number#1>-<%number#2> at <%stadium#1> in a meeting of two evenly "
     "matched sides.\n\n<%team#2-nickname> had the better of the play, but <%team#1-short-notype> took their "
     "chances when they came."},
    {"Scoreline 'an injustice' complains bitter <%team#2-nickname> boss",
     "<%string#2><%team#1> beat <%team#2> <%number#1>-<%number#2> at <%stadium#1> in a meeting of two evenly "
     "matched sides.\n\n<%team#2-short-notype> had much the better of the play, and <%person#1> was left "
     "wondering how his side had lost by such a margin."},
    // result 6, expectation 4
    {"Fans unimpressed as <%team#1-nickname> fail to capitalise",
     "<%string#2><%team#1> lived up to their billing as favourites with a <%number#1>-<%number#2> win over "
     "<%team#2>.\n\n<%team#1-nickname> had much the better of the play and fully deserved their win."},
    {"Confident performance from <%team#1-nickname>",
     "<%string#2><%team#1> lived up to their billing as favourites with a <%number#1>-<%number#2> win over "
     "<%team#2>.\n\n<%team#1-short-notype> had the better of the play and made their chances count."},
    {"Clinical finishing the difference at <%stadium#1>",
     "<%string#2><%team#1> lived up to their billing as favourites with a <%number#1>-<%number#2> win over "
     "<%team#2>.\n\nThe play was evenly shared, but <%team#1-nickname> were sharper in front of goal."},
    {"Defensive strength provides unconvincing <%team#1-nickname> win",
     "<%string#2><%team#1> lived up to their billing as favourites with a <%number#1>-<%number#2> win over "
     "<%team#2>.\n\n<%team#2-nickname> had the better of the play, but <%team#1-short-notype> took their "
     "chances when they came."},
    {"{upper}<%team#1-nickname_no_the_english_only> strikers nail <%team#2-nickname>",
     "<%string#2><%team#1> lived up to their billing as favourites with a <%number#1>-<%number#2> win over "
     "<%team#2>.\n\n<%team#2-short-notype> had much the better of the play, and <%person#1> was left "
     "wondering how his side had lost by such a margin."},
    // result 6, expectation 5
    {"<%number#1>-<%number#2> win not good enough for <%team#1-nickname> fans",
     "<%string#2>As expected, <%team#1> had too much for the unfancied <%team#2>, winning "
     "<%number#1>-<%number#2> in this <%string#3>{s} <%fixture_name#1-long> game.\n\n<%team#1-nickname> had "
     "much the better of the play and fully deserved their win."},
    {"Fans not convinced by <%team#1-short>{s} <%number#1>-<%number#2> win",
     "<%string#2>As expected, <%team#1> had too much for the unfancied <%team#2>, winning "
     "<%number#1>-<%number#2> in this <%string#3>{s} <%fixture_name#1-long> game.\n\n<%team#1-short-notype> "
     "had the better of the play and made their chances count."},
    {"{upper}<%team#1-short>{s} performance slated despite <%number#1>-<%number#2> win",
     "<%string#2>As expected, <%team#1> had too much for the unfancied <%team#2>, winning "
     "<%number#1>-<%number#2> in this <%string#3>{s} <%fixture_name#1-long> game.\n\nThe play was evenly "
     "shared, but <%team#1-nickname> were sharper in front of goal."},
    {"Lucky <%team#1-short> slated for lacklustre performance",
     "<%string#2>As expected, <%team#1> had too much for the unfancied <%team#2>, winning "
     "<%number#1>-<%number#2> in this <%string#3>{s} <%fixture_name#1-long> game.\n\n<%team#2-nickname> had "
     "the better of the play, but <%team#1-short-notype> took their chances when they came."},
    {"Strikers spare <%team#1-short>{s} blushes as <%team#2-short> outclass dismal <%team#1-nickname>",
     "<%string#2>As expected, <%team#1> had too much for the unfancied <%team#2>, winning "
     "<%number#1>-<%number#2> in this <%string#3>{s} <%fixture_name#1-long> game.\n\n<%team#2-short-notype> "
     "had much the better of the play, and <%person#1> was left wondering how his side had lost by such a "
     "margin."},
    // result 7, expectation 1
    {"<%team#2-short> suffer shock thrashing at hands of <%team#1-short>",
     "<%string#2><%team#1> produced a stunning <%number#1>-<%number#2> win over the much stronger <%team#2> "
     "at <%stadium#1>.\n\n<%team#1-nickname> had much the better of the play from the first whistle and the "
     "margin was no more than they deserved."},
    {"Big win for the minnows of <%team#1-short> a sign of things to come?",
     "<%string#2><%team#1> produced a stunning <%number#1>-<%number#2> win over the much stronger <%team#2> "
     "at <%stadium#1>.\n\n<%team#1-short-notype> had the better of the play and were ruthless in front of "
     "goal."},
    {"<%team#1-short> thrash <%team#2-short>",
     "<%string#2><%team#1> produced a stunning <%number#1>-<%number#2> win over the much stronger <%team#2> "
     "at <%stadium#1>.\n\nThe play was more even than the scoreline suggests, but <%team#1-nickname> were "
     "ruthless with their chances."},
    {"Famous victory for <%team#1-short> in <%fixture_name#1-long> clash",
     "<%string#2><%team#1> produced a stunning <%number#1>-<%number#2> win over the much stronger <%team#2> "
     "at <%stadium#1>.\n\n<%team#2-nickname> had the better of the play for long spells, but "
     "<%team#1-short-notype> punished them on the break."},
    {"Shock result as <%team#2-short> fall to humiliating defeat by <%team#1-short>",
     "<%string#2><%team#1> produced a stunning <%number#1>-<%number#2> win over the much stronger <%team#2> "
     "at <%stadium#1>.\n\nRemarkably, <%team#2-short-notype> had much the better of the play, but "
     "<%team#1-nickname> took nearly every chance that came their way."},
    // result 7, expectation 2
    {"<%team#1-short> show themselves as force to be reckoned with",
     "<%string#2><%team#1> thrashed the favourites <%team#2> <%number#1>-<%number#2> in this "
     "<%fixture_name#1-long> game.\n\n<%team#1-nickname> had much the better of the play from the first "
     "whistle and the margin was no more than they deserved."},
    {"Delight for <%team#1-short> after <%number#1>-<%number#2> win",
     "<%string#2><%team#1> thrashed the favourites <%team#2> <%number#1>-<%number#2> in this "
     "<%fixture_name#1-long> game.\n\n<%team#1-short-notype> had the better of the play and were ruthless in "
     "front of goal."},
    {"<%team#1-short> fans celebrate unexpected win",
     "<%string#2><%team#1> thrashed the favourites <%team#2> <%number#1>-<%number#2> in this "
     "<%fixture_name#1-long> game.\n\nThe play was more even than the scoreline suggests, but "
     "<%team#1-nickname> were ruthless with their chances."},
    {"Unexpected <%team#1-short> victory shows the value of patience",
     "<%string#2><%team#1> thrashed the favourites <%team#2> <%number#1>-<%number#2> in this "
     "<%fixture_name#1-long> game.\n\n<%team#2-nickname> had the better of the play for long spells, but "
     "<%team#1-short-notype> punished them on the break."},
    {"<%team#2-short> miss a hatful",
     "<%string#2><%team#1> thrashed the favourites <%team#2> <%number#1>-<%number#2> in this "
     "<%fixture_name#1-long> game.\n\nRemarkably, <%team#2-short-notype> had much the better of the play, "
     "but <%team#1-nickname> took nearly every chance that came their way."},
    // result 7, expectation 3
    {"Dominant win for <%team#1-nickname>",
     "<%string#2><%team#1> ran riot against <%team#2>, winning <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\n<%team#1-nickname> had much the better of the play from the first whistle and the "
     "margin was no more than they deserved."},
    {"<%team#2-short> hammered by <%team#1-short>",
     "<%string#2>The final score of <%number#1>-<%number#2> didn't flatter <%team#1> as they totally "
     "controlled their <%fixture_name#1-long> game against <%team#2> at <%stadium#1>.\n\nSpeaking to "
     "<%string#1>, <%team#2-main_short> manager <%person#1> praised the <%team#1-main_short> players for the "
     "manner of their victory."},
    {"<%team#1-short> demolish <%team#2-short> in <%fixture_name#1-long> encounter",
     "<%string#2><%team#1> ran riot against <%team#2>, winning <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\nThe play was more even than the scoreline suggests, but <%team#1-nickname> were "
     "ruthless with their chances."},
    {"<%team#1-short> win comfortably",
     "<%string#2><%team#1> ran riot against <%team#2>, winning <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\n<%team#2-nickname> had the better of the play for long spells, but "
     "<%team#1-short-notype> punished them on the break."},
    {"Big win for <%team#1-short> over <%team#2-short> despite poor performance",
     "<%string#2><%team#1> ran riot against <%team#2>, winning <%number#1>-<%number#2> at "
     "<%stadium#1>.\n\nRemarkably, <%team#2-short-notype> had much the better of the play, but "
     "<%team#1-nickname> took nearly every chance that came their way."},
    // result 7, expectation 4
    {"{upper}<%team#1-nickname_no_the_english_only> meet expectations in dominant win",
     "<%string#2><%team#1> underlined their superiority with a <%number#1>-<%number#2> thrashing of "
     "<%team#2>.\n\n<%team#1-nickname> had much the better of the play from the first whistle and the margin "
     "was no more than they deserved."},
    {"Goal glut for <%team#1-short> in <%fixture_name#1-long> demolition",
     "<%string#2><%team#1> underlined their superiority with a <%number#1>-<%number#2> thrashing of "
     "<%team#2>.\n\n<%team#1-short-notype> had the better of the play and were ruthless in front of goal."},
    {"One-sided result for <%team#1-short> in <%fixture_name#1-long> fixture",
     "<%string#2><%team#1> underlined their superiority with a <%number#1>-<%number#2> thrashing of "
     "<%team#2>.\n\nThe play was more even than the scoreline suggests, but <%team#1-nickname> were ruthless "
     "with their chances."},
    {"Counter-attacking pays off for <%team#1-short> despite plucky performance by <%team#2-short>",
     "<%string#2><%team#1> underlined their superiority with a <%number#1>-<%number#2> thrashing of "
     "<%team#2>.\n\n<%team#2-nickname> had the better of the play for long spells, but "
     "<%team#1-short-notype> punished them on the break."},
    {"<%team#1-short> success despite lacklustre performance",
     "<%string#2><%team#1> underlined their superiority with a <%number#1>-<%number#2> thrashing of "
     "<%team#2>.\n\nRemarkably, <%team#2-short-notype> had much the better of the play, but "
     "<%team#1-nickname> took nearly every chance that came their way."},
    // result 7, expectation 5
    {"<%team#1-short> stroll to success",
     "<%string#2><%team#1> swept aside the unfancied <%team#2> <%number#1>-<%number#2> in this "
     "<%string#3>{s} game at <%stadium#1>.\n\n<%team#1-nickname> had much the better of the play from the "
     "first whistle and the margin was no more than they deserved."},
    {"Everything goes to plan for <%team#1-nickname>",
     "<%string#2><%team#1> swept aside the unfancied <%team#2> <%number#1>-<%number#2> in this "
     "<%string#3>{s} game at <%stadium#1>.\n\n<%team#1-short-notype> had the better of the play and were "
     "ruthless in front of goal."},
    {"<%team#2-short> pay for missed chances against <%team#1-short>",
     "<%string#2><%team#1> swept aside the unfancied <%team#2> <%number#1>-<%number#2> in this "
     "<%string#3>{s} game at <%stadium#1>.\n\nThe play was more even than the scoreline suggests, but "
     "<%team#1-nickname> were ruthless with their chances."},
    {"<%team#1-short> avoid potential banana skin",
     "<%string#2><%team#1> swept aside the unfancied <%team#2> <%number#1>-<%number#2> in this "
     "<%string#3>{s} game at <%stadium#1>.\n\n<%team#2-nickname> had the better of the play for long spells, "
     "but <%team#1-short-notype> punished them on the break."},
    {"<%team#1-short> grab one-sided result over <%team#2-nickname>",
     "<%string#2><%team#1> swept aside the unfancied <%team#2> <%number#1>-<%number#2> in this "
     "<%string#3>{s} game at <%stadium#1>.\n\nRemarkably, <%team#2-short-notype> had much the better of the "
     "play, but <%team#1-nickname> took nearly every chance that came their way."},
};

// The star's match, by rating class 5-9 and result class 1-5.
const char *const match_paragraphs[5][5] = {
    {
        "<%person#1> was poor in a game in which <%team#1> managed to easily overcome <%team#2-notype>",
        "<%team#1> beat <%team#2-notype> but <%person#1> put in a poor performance",
        "This match ended level between <%team#1> and <%team#2-notype> and <%person#1> was particurlarly "
        "poor",
        "<%person#1> typified <%team#1>{s} performance as he and most of his teammates were off the boil "
        "and managed to lose to <%team#2-notype>",
        "<%team#1> were easily beaten by <%team#2-notype> and <%person#1> didn't help matters by putting in "
        "a poor display",
    },
    {
        "<%team#1> managed a comfortable victory over <%team#2-notype> with <%person#1> putting in a decent "
        "performance",
        "<%person#1> played fairly well to help <%team#1> overcome <%team#2-notype>",
        "<%person#1> put in a decent performance to help <%team#1> to a draw against <%team#2-notype>",
        "<%team#1> were beaten by <%team#2-notype> with <%person#1> in decent form",
        "<%team#1> were soundly beaten by <%team#2-notype> and even their best player on the night, "
        "<%person#1>, only managed an average performance",
    },
    {
        "<%person#1> played well in this comfortable victory for <%team#1> over <%team#2-notype>",
        "<%team#1> managed to beat <%team#2-notype> and <%person#1> played particularly well",
        "<%person#1> played well in a match that ended all square",
        "<%team#1> were beaten by <%team#2-notype> but <%person#1> managed to put in a good peformance",
        "<%person#1> was one of the few <%team#1> players to come out of this game with any credit after "
        "they suffered a heavy defeat at the hands of <%team#2-notype>",
    },
    {
        "<%person#1> was a commanding figure in <%team#1>{s} easy win over <%team#2-notype>",
        "<%team#1> beat <%team#2-notype> with <%person#1> a commanding presence throughout",
        "The match between these two sides ended level with <%person#1> a commanding presence throughout",
        "Although <%team#1> lost to <%team#2-notype>, <%person#1> was a commanding force throughout",
        "<%team#1> suffered a heavy defeat against <%team#2-notype>. <%person#1> was one of the few "
        "positives to come out of the game after he put in a commanding performance",
    },
    {
        "<%team#1> comfortably beat <%team#2-notype> with <%person#1> in particularly sensational form",
        "<%person#1> was sensational in this game and helped guide <%team#1> to a victory over "
        "<%team#2-notype>",
        "<%person#1> was in sensational form in a match that ended all square",
        "<%person#1> was unlucky to be on the losing side after he put in a sensational performance",
        "<%team#1> were heavily beaten by <%team#2-notype> and the only slice of comfort will have been "
        "<%person#1>{s} sensational performance",
    },
};

// A good run (star events 5-8), by rating class 8 or 9 and result class.
const char *const good_form_paragraphs[4][2][5] = {
    {
        {
            "<%person#1> was a commanding figure in <%team#1>{s} easy <%scoreline#1-winner_loser> win over "
            "<%team#2-notype>.\n\n<%person#1-surname> is proving to everyone what a quality player he is "
            "with his recent superb form",
            "<%team#1> beat <%team#2-notype> <%scoreline#1-winner_loser> with <%person#1> a commanding "
            "presence thoughout.\n\n<%person#1-surname> is proving to everyone what a quality player he is "
            "with his recent superb form",
            "The match between <%team#1> and <%team#2> ended as a <%scoreline#1-winner_loser> draw with "
            "<%person#1> a commanding presence throughout.\n\n<%person#1-surname> is proving to everyone "
            "what a quality player he is with his recent superb form",
            "Although <%team#1> lost <%scoreline#1-winner_loser> to <%team#2-notype>, <%person#1> was a "
            "commanding force throughout the game.\n\n<%person#1-surname> is proving to everyone what a "
            "quality player he is with his recent superb form",
            "<%team#1> suffered a heavy <%scoreline#1-winner_loser> defeat against <%team#2-notype> with "
            "<%person#1> being the one of the few positives to come out of the game after he put in a "
            "commanding performance.\n\n<%person#1-surname> is proving to everyone what a quality player he "
            "is with his recent superb form",
        },
        {
            "<%team#1> comfortably beat <%team#2-notype> <%scoreline#1-winner_loser> with <%person#1> in "
            "particularly sensational form.\n\n<%person#1-surname> is proving to everyone what a quality "
            "player he is with his recent superb form",
            "<%person#1> was sensational in this game and helped guide <%team#1> to a "
            "<%scoreline#1-winner_loser> victory over <%team#2-notype>.\n\n<%person#1-surname> is proving to "
            "everyone what a quality player he is with his recent superb form",
            "<%team#1>{s} <%person#1> was in sensational form in a match that ended as a "
            "<%scoreline#1-winner_loser> draw against <%team#2>.\n\n<%person#1-surname> is proving to "
            "everyone what a quality player he is with his recent superb form",
            "<%person#1> was unlucky to be on the losing side after he put in a sensational performance as "
            "<%team#1> lost <%scoreline#1-winner_loser> against <%team#2>.\n\n<%person#1-surname> is proving "
            "to everyone what a quality player he is with his recent superb form",
            "<%team#1> were heavily beaten <%scoreline#1-winner_loser> by <%team#2-notype> and the only "
            "slice of comfort will have been <%person#1>{s} sensational performance.\n\n<%person#1-surname> "
            "is proving to everyone what a quality player he is with his recent superb form",
        },
    },
    {
        {
            "<%person#1> was a commanding figure in <%team#1>{s} easy <%scoreline#1-winner_loser> win over "
            "<%team#2-notype>.\n\n<%person#1-surname> is making everyone sit up and take note after yet "
            "another display to add to his recent outstanding performances",
            "<%team#1> beat <%team#2-notype> <%scoreline#1-winner_loser> with <%person#1> a commanding "
            "presence thoughout.\n\n<%person#1-surname> is making everyone sit up and take note after yet "
            "another display to add to his recent outstanding performances",
            "The match between <%team#1> and <%team#2> ended as a <%scoreline#1-winner_loser> draw with "
            "<%person#1> a commanding presence throughout.\n\n<%person#1-surname> is making everyone sit up "
            "and take note after yet another display to add to his recent outstanding performances",
            "Although <%team#1> lost to <%team#2-notype>, <%person#1> was an imposing force "
            "throughout.\n\n<%person#1-surname> is making everyone sit up and take note after yet another "
            "display to add to his recent outstanding performances",
            "<%team#1> suffered a heavy <%scoreline#1-winner_loser> defeat against <%team#2-notype> with "
            "<%person#1> being the one of the few positives to come out of the game after he put in a "
            "commanding performance.\n\n<%person#1-surname> is making everyone sit up and take note after "
            "yet another display to add to his recent outstanding performances",
        },
        {
            "<%team#1> comfortably beat <%team#2-notype> <%scoreline#1-winner_loser> with <%person#1> in "
            "particularly sensational form.\n\n<%person#1-surname> is making everyone sit up and take note "
            "after yet another display to add to his recent outstanding performances",
            "<%person#1> was sensational in this game and helped guide <%team#1> to a "
            "<%scoreline#1-winner_loser> victory over <%team#2-notype>.\n\n<%person#1-surname> is making "
            "everyone sit up and take note after yet another display to add to his recent outstanding "
            "performances",
            "<%team#1>{s} <%person#1> was in sensational form in a match that ended as a "
            "<%scoreline#1-winner_loser> draw against <%team#2>.\n\n<%person#1-surname> is making everyone "
            "sit up and take note after yet another display to add to his recent outstanding performances",
            "<%person#1> was unlucky to be on the losing side after he put in a sensational performance as "
            "<%team#1> lost <%scoreline#1-winner_loser> against <%team#2>.\n\n<%person#1-surname> is making "
            "everyone sit up and take note after yet another display to add to his recent outstanding "
            "performances",
            "<%team#1> were heavily beaten <%scoreline#1-winner_loser> by <%team#2-notype> and the only "
            "slice of comfort will have been <%person#1>{s} sensational performance.\n\n<%person#1-surname> "
            "is making everyone sit up and take note after yet another display to add to his recent "
            "outstanding performances",
        },
    },
    {
        {
            "<%person#1> was a commanding figure in <%team#1>{s} easy <%scoreline#1-winner_loser> win over "
            "<%team#2-notype>.\n\n<%person#1-surname> is moving from strength to strength and with yet "
            "another good performance he has continued his recent superb run of form",
            "<%team#1> beat <%team#2-notype> <%scoreline#1-winner_loser> with <%person#1> a commanding "
            "presence thoughout.\n\n<%person#1-surname> is going from strength to strength with yet another "
            "performance of note to continue his recent exceptional form",
            "The match between <%team#1> and <%team#2> ended as a <%scoreline#1-winner_loser> draw with "
            "<%person#1> a commanding presence throughout.\n\n<%person#1-surname> is going from strength to "
            "strength with this latest performance continuing his recent exceptional form",
            "Although <%team#1> lost <%scoreline#1-winner_loser> to <%team#2-notype>, <%person#1> was a "
            "commanding force throughout the match.\n\n<%person#1-surname> is getting better and better with "
            "yet another performance of note to continue his recent exceptional form",
            "<%team#1> suffered a heavy <%scoreline#1-winner_loser> defeat against <%team#2-notype> with "
            "<%person#1> being the one of the few positives to come out of the game after he put in a "
            "commanding performance.\n\n<%person#1-surname> is going from strength to strength, with yet "
            "another performance of note, to continue his recent exceptional form",
        },
        {
            "<%team#1> comfortably beat <%team#2-notype> <%scoreline#1-winner_loser> with <%person#1> in "
            "particularly sensational mood.\n\n<%person#1-surname> is moving from strength to strength and, "
            "with yet another good performance, he has continued his recent superb run of form",
            "<%person#1> was sensational in this game and helped guide <%team#1> to a "
            "<%scoreline#1-winner_loser> victory over <%team#2-notype>.\n\n<%person#1-surname> is going from "
            "strength to strength, with yet another performance of note, to continue his recent exceptional "
            "form",
            "<%team#1>{s} <%person#1> was in sensational form in a match that ended as a "
            "<%scoreline#1-winner_loser> draw against <%team#2>.\n\n<%person#1-surname> is going from "
            "strength to strength with yet another performance of note to continue his recent exceptional "
            "form",
            "<%person#1> was unlucky to be on the losing side after he put in a sensational performance as "
            "<%team#1> lost <%scoreline#1-winner_loser> against <%team#2>.\n\n<%person#1-surname> is going "
            "from strength to strength, with yet another performance of note, to continue his recent "
            "exceptional form",
            "<%team#1> were heavily beaten <%scoreline#1-winner_loser> by <%team#2-notype> and the only "
            "slice of comfort will have been <%person#1>{s} sensational performance.\n\n<%person#1-surname> "
            "is moving from strength to strength and with yet another good performance he has continued his "
            "recent superb run of form",
        },
    },
    {
        {
            "<%person#1> was a commanding figure in <%team#1>{s} easy <%scoreline#1-winner_loser> win over "
            "<%team#2-notype>.\n\n<%person#1-surname> continued his superb recent form to have the pundits "
            "running out of superlatives",
            "<%team#1> beat <%team#2-notype> <%scoreline#1-winner_loser> with <%person#1> a commanding "
            "presence thoughout.\n\n<%person#1-surname> continued his recent rich vein of form to have the "
            "pundits running out of superlatives",
            "The match between <%team#1> and <%team#2> ended as a <%scoreline#1-winner_loser> draw with "
            "<%person#1> a commanding presence throughout.\n\n<%person#1-surname> continued his recent "
            "supreme form to have the pundits running out of superlatives",
            "Although <%team#1> lost <%scoreline#1-winner_loser> to <%team#2-notype>, <%person#1> was a "
            "commanding force throughout the match.\n\n<%person#1-surname> continued his recent supreme form "
            "to have the pundits running out of superlatives",
            "<%team#1> suffered a heavy <%scoreline#1-winner_loser> defeat against <%team#2-notype> with "
            "<%person#1> being the one of the few positives to come out of the game after he put in a "
            "commanding performance.\n\n<%person#1-surname> continued his recent supreme form to have the "
            "pundits running out of superlatives",
        },
        {
            "<%team#1> comfortably beat <%team#2-notype> <%scoreline#1-winner_loser> with <%person#1> in "
            "particularly sensational form.\n\n<%person#1-surname> continued his recent good form to have "
            "the pundits running out of superlatives",
            "<%person#1> was sensational in this game and helped guide <%team#1> to a "
            "<%scoreline#1-winner_loser> victory over <%team#2-notype>.\n\n<%person#1-surname> continued his "
            "recent supreme form to have the pundits running out of superlatives",
            "<%team#1>{s} <%person#1> was in sensational form in a match that ended as a "
            "<%scoreline#1-winner_loser> draw against <%team#2>.\n\n<%person#1-surname> continued his "
            "excellent form to have the pundits lost for words",
            "<%person#1> was unlucky to be on the losing side after he put in a sensational performance as "
            "<%team#1> lost <%scoreline#1-winner_loser> to <%team#2>.\n\n<%person#1-surname> continued his "
            "excellent recent form to have the pundits running out of superlatives",
            "<%team#1> were heavily beaten <%scoreline#1-winner_loser> by <%team#2-notype> and the only "
            "slice of comfort will have been <%person#1>{s} sensational performance.\n\n<%person#1-surname> "
            "continued his superb recent form to have the pundits running out of superlatives",
        },
    },
};

// A poor (9) or abysmal (10) run, with rating class 5 only, by result class.
const char *const poor_form_paragraphs[2][5] = {
    {
        "<%team#1> managed to comfortably beat <%team#2-notype> <%scoreline#1-winner_loser> even though "
        "<%person#1> put in another below par performance.\n\n<%person#1-surname>{s} recent peformances can "
        "only be described as poor at best.",
        "Despite <%person#1> being below par in this game, <%team#1> managed to secure a "
        "<%scoreline#1-winner_loser> victory over <%team#2-notype>.\n\n<%person#1-surname>{s} future in the "
        "side must surely be in doubt following a string of poor performances.",
        "<%team#1>{s} <%person#1> was below par, yet again, in a match that ended as a "
        "<%scoreline#1-winner_loser> draw against <%team#2>.\n\n<%person#1-surname> has not delivered the "
        "goods in the last few games and doubts are starting to grow about his long term future at the club.",
        "<%person#1>{s} poor display didn't help <%team#1> as they lost <%scoreline#1-winner_loser> against "
        "<%team#2>.\n\n<%person#1-surname> is skating on thin ice with regards to his first team place after "
        "a run of poor performances.",
        "<%team#1> were heavily beaten <%scoreline#1-winner_loser> by <%team#2-notype> with <%person#1> "
        "being one of the major culprits as he put in yet another lacklustre display.\n\n<%person#1-surname> "
        "nedds to improve on his recent under par performances if he wants to keep hold of his first team "
        "place.",
    },
    {
        "<%team#1> managed to comfortably beat <%team#2-notype> <%scoreline#1-winner_loser> even though "
        "<%person#1> put in another below par performance.\n\nMany fans have described "
        "<%person#1-surname>{s} recent peformances as quite simply abysmal.",
        "Despite <%person#1> being below par in this game, <%team#1> managed to secure a "
        "<%scoreline#1-winner_loser> victory over <%team#2-notype>.\n\n<%person#1-surname>{s} future in the "
        "side must surely be in doubt following a string of abysmal performances.",
        "<%team#1>{s} <%person#1> was below par, yet again, in a match that ended as a "
        "<%scoreline#1-winner_loser> draw against <%team#2>.\n\n<%person#1-surname> has been quite simply "
        "awful in the last few games and doubts are starting to grow about his long term future at the club.",
        "<%person#1>{s} poor display didn't help <%team#1> as they lost <%scoreline#1-winner_loser> against "
        "<%team#2>.\n\n<%person#1-surname> is skating on thin ice with regards to his first team place after "
        "a run of abysmal performances.",
        "<%team#1> were heavily beaten <%scoreline#1-winner_loser> by <%team#2-notype> with <%person#1> "
        "being one of the major culprits as he put in yet another lacklustre display.\n\n<%person#1-surname> "
        "nedds to improve on his recent abysmal performances if he wants to keep hold of his first team "
        "place.",
    },
};

// Sending-off reasons 1-12.
const char *const sending_off_sentences[12] = {
    "<%person#1-surname> was sent off after kicking the ball away on <%number#3> minutes",
    "<%person#1-surname> was sent off in disgrace after his deliberate handball on <%number#3> minutes",
    "<%person#1-surname> was ordered off the field after he held back an opponent on <%number#3> minutes",
    "<%person#1-surname> was given his marching orders after the referee became tired of his persistent "
    "fouling after <%number#3> minutes",
    "<%person#1-surname> was sent off for ungentlemanly conduct on <%number#3> minutes",
    "<%person#1-surname> was sent off for diving on <%number#3> minutes",
    "<%person#1-surname> was sent off for a bad tackle on <%number#3> minutes",
    "<%person#1-surname> found himself back in the dressing room after the torrent of abuse he aimed at the "
    "referee on <%number#3> minutes",
    "<%person#1-surname> was sent off in disgrace after his professional foul on <%number#3> minutes",
    "<%person#1-surname> was dismissed for a vicious tackle on <%number#3> minutes",
    "<%person#1-surname> headed for an early bath after he raised his hands to an opponent after "
    "<%number#3> minutes",
    "<%person#1-surname> saw straight red after his disgraceful lunge at the referee on <%number#3> minutes",
};

// Class whose wording stands in for unknown result classes. It is still a class code counted from
// 1, not a column, so it goes through the same subtraction as the other codes and lands on column
// 2, the middle one. In the three player tables that column holds the texts about a level match.
// Reordering the columns of those tables means changing this value too, otherwise unknown classes
// would start to announce a win or a defeat.
constexpr uint8_t drawn_class = 3;

// Classes 1, 2, 4 and 5 keep their own template; every other value reads as a draw.
int32_t result_column(uint8_t result_class)
{
    // The classes run from team#1's easy win (1) through a win (2), a draw (3) and a defeat (4) to
    // a heavy defeat (5), seen from the side of the player in the story. This is the opposite
    // direction to the result code of find_report, where 1 is the heavy defeat and 7 the big win,
    // so the two can't be passed for one another. Class 3 is left out of the test on purpose of
    // the mapping: it reaches the same value through the default, so listing it would change
    // nothing.
    const bool own = result_class == 1 || result_class == 2 || result_class == 4 || result_class == 5;
    // Turns the class into a column from 0 to 4 whatever the input is, which is why the callers'
    // table accesses carry no column check. Class 1 gives 1 - 1 = 0 and class 5 gives 4. Class 0
    // becomes 3 - 1 = 2, where a plain subtraction would have given -1, and class 200 also becomes
    // 2 instead of reading far past the row. The subtraction is done in int after promotion, so
    // nothing wraps around in the narrow unsigned type.
    return (own ? result_class : drawn_class) - 1;
}

} // namespace

namespace match_report_texts {

// Looks up the headline and body for one combination of three codes, all told from team#1's side.
// Result runs from 1, a heavy defeat, through 4, a draw, to 7, a big win. Expectation runs from 1,
// team#1 far weaker on paper, to 5, strong favourites. Performance runs from 1, team#1 had most of
// the play, to 5, team#2 did, so here the low number is the good one. The texts come back through
// the two reference parameters, and the return value tells whether the codes named a row.
bool find_report(int32_t result, int32_t expectation, int32_t performance, const char *&headline,
                 const char *&body)
{
    // The outputs are cleared before the codes are checked, so a rejected call can't leave the
    // caller with a headline from an earlier match. The old pointer is simply overwritten and
    // nothing is freed, so a caller that keeps its own allocated text in this variable has to hold
    // another pointer to it.
    headline = nullptr;
    // Cleared together with the headline so that a failed call leaves the pair in one state, both
    // null. If only one were reset, a caller that tests just the body pointer and not the return
    // value could print an old body under no headline.
    body = nullptr;
    // Each code is checked alone, because checking only the final index would let wrong rows
    // through. Result 1, expectation 6, performance 1 would give 0 + 25 + 0 = 25, which lies
    // inside the table but belongs to result 2, expectation 1. Likewise performance 6 would slide
    // into the next expectation. Zero and negative codes fail the lower bounds, so the
    // subtractions below can't produce a negative index or overflow. These limits have to change
    // together with the table and with the step sizes in the index.
    if (result < 1 || result > 7 || expectation < 1 || expectation > 5 || performance < 1 || performance > 5)
        return false;
    // Flattens the three codes into one index: a result spans 25 rows, an expectation 5 and a
    // performance 1. Result 6, expectation 2, performance 5 gives 5 * 25 + 1 * 5 + 4 = 134, the
    // row where team#2 had much the better of the play and yet lost clearly. The smallest index is
    // 0 and the largest is 6 * 25 + 4 * 5 + 4 = 174, so the table has to hold at least 175 rows.
    // The row is bound by reference, so the struct isn't copied.
    const REPORT_TEXTS &row = reports[(result - 1) * 25 + (expectation - 1) * 5 + (performance - 1)];
    // Hands out the pointer stored in the row, not a copy of the text. It refers to a string
    // literal, which lives as long as the program, so the caller may keep it but must not free it
    // or write to it. Filling in the markers therefore has to happen in a separate buffer.
    headline = row.headline;
    // In those bodies that use it, the person#1 slot is the manager of team#2: he admits his luck
    // after a narrow win or complains after a loss. In the player paragraphs and the sending-off
    // sentences the same slot is the player. Whoever fills the slots has to set person#1 to suit
    // the kind of text, since a value prepared for one kind would read as nonsense in the other.
    body = row.body;
    // Reached only when the three codes were in range, and both outputs then come from the same
    // row. A caller can rely on this value alone, without testing the two pointers again, as long
    // as each row of the table has both texts filled in.
    return true;
}

// Gives a body by its flat position in the table, for callers that have an index and not three
// codes. The position counts from 0, unlike the codes of find_report, which count from 1. The
// codes can be recovered from it: result is index / 25 + 1, expectation is index % 25 / 5 + 1 and
// performance is index % 5 + 1. Index 88 thus stands for result 4, expectation 3, performance 4, a
// draw between even sides in which team#2 had the better of the play. The headline isn't available
// this way.
const char *get_report_body(int32_t index)
{
    // Both ends are tested before the array is touched, so a negative index, report_count itself
    // or anything above it gives null instead of a read outside the table. The limit is the same
    // constant that sizes the array, so the two can't drift apart. That constant doesn't prove
    // that the rows are filled, though: with more initialisers than rows the table wouldn't
    // compile, but with fewer the remaining rows would hold null pointers, and this function would
    // return null for an index in range.
    return index >= 0 && index < report_count ? reports[index].body : nullptr;
}

// Chooses the paragraph about the star from three tables. The star event decides first: 5 to 8
// select a good run, 9 and 10 a bad run, and any other value the plain account of this match. The
// rating class then picks the strength of the wording, from 5 for poor through 6 decent, 7 good
// and 8 commanding to 9 sensational, and the result class picks the column. Null means that the
// combination has no text, which is a normal outcome the caller has to handle and not only a sign
// of bad input.
const char *find_player_paragraph(uint8_t star_event, uint8_t rating_class, uint8_t result_class)
{
    // Worked out once ahead of the branches because the three tables share the same column order.
    // It can be done before the other codes are checked, since result_column accepts any value and
    // the result isn't used on the paths that return null. A new table added to this function has
    // to keep the order easy win, win, draw, defeat, heavy defeat.
    const int32_t column = result_column(result_class);
    // Runs of good form. The four events differ in the closing sentences: 5 says he is proving his
    // quality, 6 that people are taking note, 7 that he goes from strength to strength or keeps
    // improving, and 8 that the pundits are running out of words. Both bounds are needed, as the
    // event is used as an index just below. This branch returns on all its paths, so an event from
    // 5 to 8 can't fall through to the plain match texts.
    if (star_event >= 5 && star_event <= 8) {
        // The praise for recent form is written only for a commanding (8) or sensational (9)
        // display. With event 6 and rating class 7 the answer is null, although match_paragraphs
        // does have a text for class 7: there is no step down to the plain wording. The test also
        // guards the next line, where class 7 would give index -1 and class 10 would give 2, past
        // the two rows that exist.
        if (rating_class != 8 && rating_class != 9)
            return nullptr;
        // The three indexes are run, strength of display and result. Event 7, rating class 9 and
        // result class 4 give [2][1][3]: the star was sensational on the losing side and goes from
        // strength to strength. These texts are two paragraphs, the match and then the form, and
        // use the surname slot of person#1 in the second. Nearly all of them also contain a score
        // slot, which the plain match texts lack, so the caller needs the score at hand for this
        // table.
        return good_form_paragraphs[star_event - 5][rating_class - 8][column];
    }
    // Runs of bad form, where 9 is worded as poor and 10 as abysmal. The table has no rating
    // dimension, because it is written only for a poor display in this match, class 5; with any
    // other class the result is null, again without trying the plain texts. Event 10, class 5 and
    // result class 2 give [1][1], a win in which the star was below par and his place is in doubt.
    // Unlike the other player texts, these end with their own full stop.
    if (star_event == 9 || star_event == 10)
        return rating_class == 5 ? poor_form_paragraphs[star_event - 9][column] : nullptr;
    // Events 0 to 4 and everything above 10 arrive here, so an unknown event is treated as a star
    // with no special run and isn't rejected. Only the rating class can still fail. The test has
    // to stay ahead of the table access: class 4 would give row -1 and class 10 would give row 5,
    // both outside the five rows.
    if (rating_class < 5 || rating_class > 9)
        return nullptr;
    // Rows follow the rating and columns the result. Rating class 6 and result class 3 give
    // [1][2], a decent performance that helped team#1 to a draw. With an unknown result class the
    // column is the same one, so the paragraph then speaks of a level match whatever the real
    // score was. These texts name the star by the full person#1 slot only and have no score slot
    // or closing full stop.
    return match_paragraphs[rating_class - 5][column];
}

// Gives the sentence about a dismissal for a reason code from 1 to 12. Unlike the other lookups it
// has an answer for all values, so the caller needs no null check. The order of the sentences is
// the meaning of the codes: 1 is kicking the ball away, 7 a bad tackle, 10 a vicious one and 12 a
// lunge at the referee. A new reason therefore belongs at the end, with the array size and the
// upper bound below raised together.
const char *find_sending_off(int32_t reason)
{
    // The parameter is signed and wide, so zero, negative and large values can all arrive, and
    // both bounds are needed before the subtraction is used as an index. Reason 1 reads entry 0
    // and reason 12 reads entry 11, the last one. Without the lower bound, reason 0 would read the
    // entry before the array.
    if (reason >= 1 && reason <= 12)
        return sending_off_sentences[reason - 1];
    // Neutral wording for a reason that isn't in the table: it reports the dismissal and leaves
    // out the cause. It uses the same two slots as the twelve sentences above, the player's
    // surname and the minute in number#3, so the caller can fill it in the same way without
    // knowing which case it got. An edit that brings another slot into one of these sentences
    // would break that, and the caller would have to supply the new value for all of them.
    return "<%person#1-surname> was sent off after <%number#3> minutes";
}

} // namespace match_report_texts
