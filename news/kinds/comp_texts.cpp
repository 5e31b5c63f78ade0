/*
 * Maps a row number to the English text of a competition news item. The texts are templates: a tag
 * such as <%team#2-short> is a numbered slot that the news kinds fill after translation, with
 * separate numbering for teams, numbers, strings, dates and so on. Some rows are whole sentences,
 * others are pieces that callers join, so leading and trailing spaces and line breaks matter.
 * Several groups are reached by adding an offset to their first row, which ties the order of the
 * ROW values to the code that picks them.
 */
#include "news/kinds/comp_texts.h"

namespace comp_texts {

// The result is a string literal, so it stays valid for the whole run and must not be freed.
// translate_row hands it to translate as the key, which means that any change to the wording, even
// to a space or a hint inside a tag, makes it a different key.
const char *get_text(int32_t row)
{
    switch (static_cast<ROW>(row)) {
    // The fixture name alone; the next row is the same headline with the word "draw" added.
    case draw_plain_headline:
        return "<%fixture_name#1-short>";
    case draw_headline:
        return "<%fixture_name#1-short> draw";
    // The article is part of the sentence, so the long fixture name has to read well after "the".
    case draw_body:
        return "<%team#1-short> will play <%team#2-short> in the <%fixture_name#1-long>.";
    // Opens with a blank line, so that it forms a paragraph of its own when it is added after
    // draw_body. This row and the next need both a ground and a date.
    case draw_first_leg_at:
        return "\n\nThe first leg will be played at <%stadium#1-short> on <%date#1-short_day>.";
    case draw_game_at:
        return "\n\nThe game will be played at <%stadium#1-short> on <%date#1-short_day>.";
    // The same two sentences for a match whose ground is not named: they have a date slot but no
    // stadium slot.
    case draw_first_leg:
        return "\n\nThe first leg will be played on <%date#1-short_day>.";
    case draw_game:
        return "\n\nThe game will be played on <%date#1-short_day>.";
    // Names no competition, unlike the row after it, so the team is the only slot to fill.
    case fate_league_headline:
        return "<%team#1-short> win the league";
    case fate_comp_headline:
        return "<%team#1-short> win <%comp#1-short>";
    case fate_promoted_headline:
        return "<%team#1-short> promoted";
    case fate_relegated_headline:
        return "<%team#1-short> relegated";
    case fate_champions:
        return "<%team#1-short> have won the <%comp#1-long> championship.";
    // The competition here is in slot 2, the one the team goes up to. The champions and relegation
    // rows use slot 1, so filling only slot 1 would leave this sentence without its division.
    case fate_promoted:
        return "<%team#1-short> have won promotion to the <%comp#2-long>.";
    // Slot 1 is the competition the team drops out of, not the one it goes down to.
    case fate_relegated:
        return "<%team#1-short> have been relegated from the <%comp#1-long>.";
    case qualify_headline:
        return "<%team#1-short> qualify for <%fixture_name#1-short>";
    // The fixture name is the group the team came from. The words after "e.g." stand inside the
    // tag as an example of the value and are not part of the sentence.
    case qualify_from_group:
        return "<%team#1-short> have qualified from <%fixture_name#1-short e.g.Group A> in the <%comp#1-short>.";
    // Here the fixture name is the stage reached, in its long form and after "the", where the row
    // above names the group left behind without an article.
    case qualify_for_stage:
        return "<%team#1-short> have qualified for the <%fixture_name#1-long e.g.Second Round> of the "
               "<%comp#1-short>.";
    case group_headline:
        return "<%fixture_name#1-short e.g.Northern Cup Second Phase> groups drawn";
    // The tag asks for the name with "nocomp" because the sentence names the competition itself a
    // few words later; without it the competition could appear twice.
    case group_drawn:
        return "<%team#1-short> have been drawn in <%fixture_name#1-long-nocomp e.g.Second Phase Group A> of "
               "the <%comp#1-long>.";
    // The number in the row name counts the other teams in the group. Team 1 is the subject, so
    // the others start at slot 2 and the highest slot is the count plus one.
    case group_along_1:
        return "<%team#1-short> have been drawn in <%fixture_name#1-long-nocomp e.g.Second Phase Group A> of "
               "the <%comp#1-long> along with <%team#2-short>.";
    case group_along_2:
        return "<%team#1-short> have been drawn in <%fixture_name#1-long-nocomp e.g.Second Phase Group A> of "
               "the <%comp#1-long> along with <%team#2-short> and <%team#3-short>.";
    // A group of four uses this row: three others, in slots 2, 3 and 4.
    case group_along_3:
        return "<%team#1-short> have been drawn in <%fixture_name#1-long-nocomp e.g.Second Phase Group A> of "
               "the <%comp#1-long> along with <%team#2-short>, <%team#3-short> and <%team#4-short>.";
    case group_along_4:
        return "<%team#1-short> have been drawn in <%fixture_name#1-long-nocomp e.g.Second Phase Group A> of "
               "the <%comp#1-long> along with <%team#2-short>, <%team#3-short>, <%team#4-short> and "
               "<%team#5-short>.";
    case group_along_5:
        return "<%team#1-short> have been drawn in <%fixture_name#1-long-nocomp e.g.Second Phase Group A> of "
               "the <%comp#1-long> along with <%team#2-short>, <%team#3-short>, <%team#4-short>, "
               "<%team#5-short> and <%team#6-short>.";
    case group_along_6:
        return "<%team#1-short> have been drawn in <%fixture_name#1-long-nocomp e.g.Second Phase Group A> of "
               "the <%comp#1-long> along with <%team#2-short>, <%team#3-short>, <%team#4-short>, "
               "<%team#5-short>, <%team#6-short> and <%team#7-short>.";
    // The largest group with all its teams named has eight: the subject and seven others, up to
    // slot 8. Adding a longer list means adding a row, as the names are fixed slots and not a
    // loop.
    case group_along_7:
        return "<%team#1-short> have been drawn in <%fixture_name#1-long-nocomp e.g.Second Phase Group A> of "
               "the <%comp#1-long> along with <%team#2-short>, <%team#3-short>, <%team#4-short>, "
               "<%team#5-short>, <%team#6-short>, <%team#7-short> and <%team#8-short>.";
    // A separate paragraph to follow any of the group sentences. Its date tag is "short", not the
    // "short_day" of the draw rows.
    case group_start:
        return "\n\nGroup matches will start on <%date#1-short>.";
    // The headlines use fixture name 1 for the round of the result. In the body pieces below, the
    // round that was played is in slot 2.
    case cup_defeat_headline:
        return "<%team#1-short> defeat in <%fixture_name#1-short>";
    case cup_win_headline:
        return "<%team#1-short> win in <%fixture_name#1-short>";
    // First part of a sentence made from pieces: an opening, a reason, perhaps a ground, and the
    // full stop. The openings end in a space because the reasons start without one.
    case cup_lost_in:
        return "<%team#1-short> have lost in the <%fixture_name#2-long> ";
    case cup_won_comp:
        return "<%team#1-short> have won the <%comp#1-long> ";
    // Slot 1 is the round the team goes on to, while the openings with "in the" use slot 2 for the
    // round just played. Both can be filled in the same way whichever opening is chosen.
    case cup_through_to:
        return "<%team#1-short> are through to the <%fixture_name#1-long> ";
    case cup_won_in:
        return "<%team#1-short> have won in the <%fixture_name#2-long> ";
    // The reasons for a win give number 1 first, the goals of team 1. A 2-1 win has 2 in slot 1
    // and 1 in slot 2. Joined with an opening it reads "... are through to the ... after a 2-1 win
    // over ...".
    case cup_won_1:
        return "after a <%number#1>-<%number#2> win over <%team#2-short>";
    case cup_won_2:
        return "after a <%number#1>-<%number#2> win after extra time over <%team#2-short>";
    // From here some reasons follow a level score, so they say "draw with" and give the means of
    // deciding the tie before the score.
    case cup_won_3:
        return "on penalties after a <%number#1>-<%number#2> draw with <%team#2-short>";
    case cup_won_4:
        return "on shootouts after a <%number#1>-<%number#2> draw with <%team#2-short>";
    // Away goals decide a tie over two legs, so the score is called an aggregate one, as it is in
    // cup_won_7.
    case cup_won_5:
        return "on away goals after a <%number#1>-<%number#2> aggregate draw with <%team#2-short>";
    case cup_won_6:
        return "on the golden goals rule after a <%number#1>-<%number#2> draw with <%team#2-short>";
    case cup_won_7:
        return "after a <%number#1>-<%number#2> aggregate win over <%team#2-short>";
    // Has no number slots: the sentence tells that the match was drawn and leaves the score out.
    case cup_won_8:
        return "by being the higher seeded team after drawing with <%team#2-short>";
    // The losing reasons swap the two slots, so that the winner's goals still come first. A team
    // beaten 1-2 has 1 in slot 1 and 2 in slot 2, and the text reads "after a 2-1 defeat". The
    // slots therefore keep their meaning for both results: 1 is the subject's score, 2 the
    // opponent's.
    case cup_lost_1:
        return "after a <%number#2>-<%number#1> defeat by <%team#2-short>";
    case cup_lost_2:
        return "after a <%number#2>-<%number#1> defeat after extra time by <%team#2-short>";
    // Differs from the row before only in saying "in extra time" instead of "after extra time".
    case cup_lost_2_at:
        return "after a <%number#2>-<%number#1> defeat in extra time by <%team#2-short>";
    // Rows 3 to 8 mirror the winning reasons with the same numbers, so the two sets should be
    // changed together.
    case cup_lost_3:
        return "on penalties after a <%number#2>-<%number#1> draw with <%team#2-short>";
    case cup_lost_4:
        return "on shootouts after a <%number#2>-<%number#1> draw with <%team#2-short>";
    case cup_lost_5:
        return "on away goals after a <%number#2>-<%number#1> aggregate draw with <%team#2-short>";
    case cup_lost_6:
        return "on the golden goals rule after a <%number#2>-<%number#1> draw with <%team#2-short>";
    case cup_lost_7:
        return "after a <%number#2>-<%number#1> aggregate defeat by <%team#2-short>";
    case cup_lost_8:
        return "by being the lower seeded team after drawing with <%team#2-short>";
    // Starts with a space because the reason before it ends without one.
    case cup_at_stadium:
        return " at <%stadium#1-short>";
    // The full stop is a piece of its own, since the sentence may end after the reason or after
    // the ground.
    case cup_full_stop:
        return ".";
    // A complete sentence with its ground and full stop, so none of the closing pieces belongs
    // after it. It also writes the score with spaces around the dash, unlike the joined reasons.
    case cup_won_in_aggregate_at:
        return "<%team#1-short> have won in the <%fixture_name#2-long> after a <%number#1> - <%number#2> aggregate "
               "win over <%team#2-short> at <%stadium#1-short>.";
    // The four headlines name the team and the task but not the competition; that is left to the
    // body.
    case squad_qualifying_headline:
        return "<%team#1-short> to register players for qualifying phase";
    case squad_next_phase_headline:
        return "<%team#1-short> to register players for next phase";
    case squad_latter_headline:
        return "<%team#1-short> to register players for latter stages";
    case squad_roster_headline:
        return "<%team#1-short> to submit roster";
    // Number 1 is an upper limit here, whereas in the group and round rows it is how many players
    // may be registered or added.
    case squad_qualifying:
        return "<%team#1-short> have been asked to register a maximum of <%number#1> players to be eligible for "
               "the qualifying phase of the <%comp#1-short>.";
    // Three rows share one message: no player registered yet, one place left, or several. With
    // none registered the word "more" would be wrong.
    case squad_group_none:
        return "<%team#1-short> may register <%number#1> players to be eligible for the first group phase of the "
               "<%comp#1-short>.";
    // Has no number slot, as the count is written as a word. It keeps a single free place from
    // reading "1 more players".
    case squad_group_one_more:
        return "<%team#1-short> may register one more player to be eligible for the first group phase of the "
               "<%comp#1-short>.";
    // For two or more free places: with three left the text says "3 more players".
    case squad_group_more:
        return "<%team#1-short> may register <%number#1> more players to be eligible for the first group phase of "
               "the <%comp#1-short>.";
    // One wording for any count, since it covers both additions and replacements.
    case squad_latter:
        return "<%team#1-short> may register <%number#1> additional/replacement players to be eligible for the "
               "latter stages of the <%comp#1-short>.";
    // The same three-way choice as for the group phase, for competitions that count rounds
    // instead. A change of wording in one set usually belongs in the other as well.
    case squad_rounds_none:
        return "<%team#1-short> may register <%number#1> players to be eligible for the first three rounds of the "
               "<%comp#1-short>.";
    case squad_rounds_one_more:
        return "<%team#1-short> may register one more player to be eligible for the first three rounds of the "
               "<%comp#1-short>.";
    case squad_rounds_more:
        return "<%team#1-short> may register <%number#1> more players to be eligible for the first three rounds "
               "of the <%comp#1-short>.";
    // Here the number describes the size of the roster, as in "their final 20 player roster", so
    // the noun after it stays singular.
    case squad_final_roster:
        return "<%team#1-short> have been asked to register their final <%number#1> player roster for the new "
               "<%comp#1-short> season.";
    case squad_preliminary_roster:
        return "<%team#1-short> have been asked to register their preliminary <%number#1> player roster for the "
               "new <%comp#1-short> season.";
    // Added as a paragraph of its own below the request, so the request stays readable above it.
    case squad_submitted:
        return "\n\nThe player list has been submitted.";
    // Used for all prize kinds, so it gives only the team and the amount and leaves the reason to
    // the body.
    case prize_headline:
        return "<%team#1-short-notype> given <%cash#1-long-roundlarge>";
    // First of eight rows reached as prize_tv plus the prize kind. They must stay together and in
    // the order of PRIZE_KIND, from 0 here to 7 at prize_round_won.
    case prize_tv:
        return "<%team#1-short-notype> have received <%cash#1-long-roundlarge> for <%comp#1-short> TV rights for "
               "the forthcoming season.";
    // Kind 1. This row and the next name an opponent in team slot 2, so a payment of these kinds
    // needs one to be set.
    case prize_league_win:
        return "<%team#1-short-notype> have been awarded <%cash#1-long-roundlarge> for their win against "
               "<%team#2-short> in the <%comp#1-short>.";
    case prize_league_draw:
        return "<%team#1-short-notype> have been awarded <%cash#1-long-roundlarge> for their draw against "
               "<%team#2-short> in the <%comp#1-short>.";
    // Kind 3. The fixture name covers both competition and round, so there is no competition slot,
    // and no opponent is named.
    case prize_round_played:
        return "<%team#1-short-notype> have been awarded <%cash#1-long-roundlarge> for playing in the "
               "<%fixture_name#1-long>.";
    case prize_tie_won:
        return "<%team#1-short-notype> have been awarded <%cash#1-long-roundlarge> for winning against "
               "<%team#2-short> in the <%fixture_name#1-long>.";
    // Kind 5. Says "given" and "after losing", where the winning row says "awarded" and "for
    // winning".
    case prize_tie_lost:
        return "<%team#1-short-notype> have been given <%cash#1-long-roundlarge> after losing against "
               "<%team#2-short> in the <%fixture_name#1-long>.";
    // Kind 6. Names the competition only, as the payment belongs to no single match.
    case prize_final_position:
        return "<%team#1-short-notype> have been given <%cash#1-long-roundlarge> for their final position in the "
               "<%comp#1-short>.";
    // Kind 7, the last one build_text accepts. The fixture name carries the stage that was won,
    // which setup takes from its stage argument.
    case prize_round_won:
        return "<%team#1-short-notype> have been given <%cash#1-long-roundlarge> for winning the "
               "<%fixture_name#1-long>.";
    case numbers_headline:
        return "<%team#1-short> squad numbers to be decided";
    case numbers_body:
        return "<%team#1-short> have been asked to submit their squad numbers list for the forthcoming season.";
    // Follows numbers_body as a second paragraph, in the same way as the squad list notice.
    case numbers_submitted:
        return "\n\nThe list has been submitted.";
    case moved_headline:
        return "<%team#1-short> vs <%team#2-short> match re-arranged";
    // Date 2 is the original day and date 1 the new one, in the reverse of the order in which they
    // appear in the sentence.
    case moved_call_ups:
        return "The <%fixture_name#1-long> match between <%team#1-short-notype> and <%team#2-short-notype> "
               "originally scheduled for <%date#2-long> has been moved to <%date#1-long> due to international "
               "call-ups.";
    // Here date 2 is the day of the other match, not the old date of this one; date 1 is still the
    // new date. Teams 3 and 4 play the match that causes the clash, and competition 1 is theirs,
    // while the moved match has its competition in the fixture name.
    case moved_clash:
        return "The <%team#1-short-notype> vs <%team#2-short-notype> <%fixture_name#1> match has been re-arranged "
               "for <%date#1-long> due to the clash with the <%team#3-short-notype> vs <%team#4-short-notype> "
               "<%comp#1-short> match on <%date#2-long>.";
    // String 1 is the name of the source. The {s} after it stands where the possessive ending
    // belongs, as it does after team and player names in the record rows.
    case odds_source_promotion_headline:
        return "{upper}<%string#1>{s} <%comp#1> promotion odds";
    case odds_source_title_headline:
        return "{upper}<%string#1>{s} <%comp#1> title odds";
    // The headlines without a source, used when the item has no media kind or no source to name.
    case odds_promotion_headline:
        return "<%comp#1> promotion odds";
    case odds_title_headline:
        return "<%comp#1> title odds";
    // First of five rows chosen by the number of favourites; build_body adds the count minus one.
    // They end without a full stop because the body goes on with "to win the" or "to gain
    // promotion from the".
    case odds_favourites_1:
        return "<%team#1-short> have been made <%string#1> favourites";
    // Two teams are "joint" favourites and three or more "co-favourites", which is why the wording
    // is not built from one common row.
    case odds_favourites_2:
        return "<%team#1-short> and <%team#2-short> have been made <%string#1> joint favourites";
    case odds_favourites_3:
        return "<%team#1-short>, <%team#2-short> and <%team#3-short> have been made <%string#1> co-favourites";
    case odds_favourites_4:
        return "<%team#1-short>, <%team#2-short>, <%team#3-short> and <%team#4-short> have been made <%string#1> "
               "co-favourites";
    case odds_favourites_5:
        return "<%team#1-short>, <%team#2-short>, <%team#3-short>, <%team#4-short> and <%team#5-short> have been "
               "made <%string#1> co-favourites";
    // The same five counts when the reader's team is among them. "You" replaces one name, so the
    // team slots go only up to the count minus one and the first row has none.
    case odds_you_favourites_1:
        return "You have been made <%string#1> favourites";
    case odds_you_favourites_2:
        return "You and <%team#1-short> have been made <%string#1> joint favourites";
    case odds_you_favourites_3:
        return "You, <%team#1-short> and <%team#2-short> have been made <%string#1> co-favourites";
    case odds_you_favourites_4:
        return "You, <%team#1-short>, <%team#2-short> and <%team#3-short> have been made <%string#1> co-favourites";
    case odds_you_favourites_5:
        return "You, <%team#1-short>, <%team#2-short>, <%team#3-short> and <%team#4-short> have been made "
               "<%string#1> co-favourites";
    // The three list pieces are joined without anything between them. Three contenders give "6-1 -
    // A, " then "8-1 - B " and finally "and 10-1 - C.", so each piece must keep its own spaces and
    // punctuation.
    case odds_rest_last:
        return "and <%string#1> - <%team#1-short>.";
    // No comma, since the piece after it begins with "and".
    case odds_rest_before_last:
        return "<%string#1> - <%team#1-short> ";
    case odds_rest_other:
        return "<%string#1> - <%team#1-short>, ";
    // A full sentence that goes into string 4 of the body, and only when the team is too far down
    // to be in the list.
    case odds_rated_at:
        return "You have been rated at <%string#1>.";
    // String 1 is the unfinished favourites sentence, which this row completes. The own price in
    // string 4 comes before the verdict in string 3, so the slot numbers do not follow the reading
    // order.
    case odds_promotion_body:
        return "<%string#1> to gain promotion from the <%comp#1> this season.\n\nThe rest of the main contenders "
               "are priced at: <%string#2>\n\n<%string#4> <%string#3>";
    case odds_title_body:
        return "<%string#1> to win the <%comp#1> title this season.\n\nThe rest of the main contenders are priced "
               "at: <%string#2>\n\n<%string#4> <%string#3>";
    // Serves every record type. The words after the dash inside the tag describe the value for the
    // reader of the template.
    case record_headline:
        return "New <%comp#1-short - competition name> record";
    // Chosen when second_value is not zero; otherwise the trophies row is used. The second value
    // is not shown in either.
    case record_titles:
        return "<%team#1-short>{s} <%number#1 - wins> titles is a new record.";
    case record_trophies:
        return "<%team#1-short>{s} <%number#1 - wins> trophies is a new record.";
    // First of four rows reached by offset from the record type: points, goals scored, goals
    // conceded, team cards.
    case record_points:
        return "The <%number#1 - points> points gained by <%team#1-short> is a new record.";
    case record_goals_scored:
        return "The <%number#1 - goals> goals scored by <%team#1-short> is a new record.";
    case record_goals_conceded:
        return "The <%number#1 - goals> goals conceded by <%team#1-short> is a new record.";
    // The fourth of them and the only one with two numbers: yellow cards from value, red cards
    // from second_value.
    case record_team_cards:
        return "<%team#1-short>{s} <%number#1 - yellow cards> yellow cards and <%number#2 - red cards> red cards "
               "is a new record.";
    // Attendance rows come in pairs, with and without the stage. The one with the stage has a
    // fixture name slot and is used only when the fixture has a name to put there.
    case record_attendance_high_stage:
        return "The attendance of <%number#1 - attendance> in the <%team#1-short> v <%team#2-short> "
               "<%fixture_name#1 - stage name> match is a new record high.";
    case record_attendance_high:
        return "The attendance of <%number#1 - attendance> in the <%team#1-short> v <%team#2-short> match is a new "
               "record high.";
    case record_attendance_low_stage:
        return "The attendance of <%number#1 - attendance> in the <%team#1-short> v <%team#2-short> "
               "<%fixture_name#1 - stage name> match is a new record low.";
    case record_attendance_low:
        return "The attendance of <%number#1 - attendance> in the <%team#1-short> v <%team#2-short> match is a new "
               "record low.";
    // Covers many matches, so there is neither an opponent nor a stage, and only a record high is
    // worded.
    case record_average_attendance:
        return "<%team#1-short>{s} average attendance of <%number#1 - average attendance> is a new record high.";
    // First of six rows that by_venue counts through: home, away and against with the stage, then
    // the same three without it. The order within the six must not change.
    case record_win_home_stage:
        return "<%team#1-short>{s} <%string#1 - score> win at home to <%team#2-short> in the "
               "<%fixture_name#1 - stage name> is a new record win.";
    case record_win_away_stage:
        return "<%team#1-short>{s} <%string#1 - score> win away at <%team#2-short> in the "
               "<%fixture_name#1 - stage name> is a new record win.";
    case record_win_against_stage:
        return "<%team#1-short>{s} <%string#1 - score> win against <%team#2-short> in the "
               "<%fixture_name#1 - stage name> is a new record win.";
    // The fourth of the six, reached by adding 3 when the fixture names no stage.
    case record_win_home:
        return "<%team#1-short>{s} <%string#1 - score> win at home to <%team#2-short> is a new record win.";
    case record_win_away:
        return "<%team#1-short>{s} <%string#1 - score> win away at <%team#2-short> is a new record win.";
    case record_win_against:
        return "<%team#1-short>{s} <%string#1 - score> win against <%team#2-short> is a new record win.";
    // A draw has no winner to put first, so it needs wording of its own beside the two win rows
    // below.
    case record_high_draw_stage:
        return "<%team#1-short>{s} <%string#1 - score> draw with <%team#2-short> in the "
               "<%fixture_name#1 - stage name> is a new record high scoring game.";
    case record_high_draw:
        return "<%team#1-short>{s} <%string#1 - score> draw with <%team#2-short> is a new record high scoring game.";
    case record_high_win_stage:
        return "<%team#1-short>{s} <%string#1 - score> win against <%team#2-short> in the "
               "<%fixture_name#1 - stage name> is a new record high scoring game.";
    case record_high_win:
        return "<%team#1-short>{s} <%string#1 - score> win against <%team#2-short> is a new record high scoring "
               "game.";
    // First of four rows for runs, in the order of their record types. It shows both ends of the
    // run, as does the next one.
    case record_won_in_row:
        return "<%team#1-short>{s} <%number#1 - games won in row> games won in a row between "
               "<%date#1-long - start date> and <%date#2-long - end date> is a new record.";
    case record_lost_in_row:
        return "<%team#1-short>{s} <%number#1 - games lost in row> games lost in a row between "
               "<%date#1-long - start date> and <%date#2-long - end date> is a new record.";
    // Shows the start date only, so the end date does not appear in this row or the next.
    case record_unbeaten:
        return "<%team#1-short>{s} <%number#1 - games without losing> games unbeaten from "
               "<%date#1-long - start date> is a new record.";
    case record_without_win:
        return "<%team#1-short>{s} <%number#1 - games without winning> games without winning from "
               "<%date#1-long - start date> is a new record.";
    // Has no match behind it: the player's team stands before his name and no opponent is given.
    case record_player_goals:
        return "The <%number#1 - goals> goals scored by <%team#1-short>{s} <%person#1 - player name> is a new "
               "record.";
    // Goals in one match, so both sides are named. Six rows in the same venue and stage order as
    // the record wins.
    case record_match_goals_home_stage:
        return "The <%number#1 - goals> goals scored by <%person#1 - player name> for <%team#1-short> at home to "
               "<%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new record.";
    case record_match_goals_away_stage:
        return "The <%number#1 - goals> goals scored by <%person#1 - player name> for <%team#1-short> away at "
               "<%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new record.";
    case record_match_goals_against_stage:
        return "The <%number#1 - goals> goals scored by <%person#1 - player name> for <%team#1-short> against "
               "<%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new record.";
    case record_match_goals_home:
        return "The <%number#1 - goals> goals scored by <%person#1 - player name> for <%team#1-short> at home to "
               "<%team#2-short - opposition team> is a new record.";
    case record_match_goals_away:
        return "The <%number#1 - goals> goals scored by <%person#1 - player name> for <%team#1-short> away at "
               "<%team#2-short - opposition team> is a new record.";
    case record_match_goals_against:
        return "The <%number#1 - goals> goals scored by <%person#1 - player name> for <%team#1-short> against "
               "<%team#2-short - opposition team> is a new record.";
    // First of four player rows reached by offset: assists, average rating, man of the match,
    // cards.
    case record_assists:
        return "The <%number#1 - assists> assists made by <%team#1-short>{s} <%person#1 - player name> is a new "
               "record.";
    // The rating goes into the fraction slot and number 1 is the appearances: a value of 745 with
    // a second value of 30 reads 7.45 from 30 appearances.
    case record_average_rating:
        return "The average rating of <%fraction#1 - average rating> by <%team#1-short>{s} "
               "<%person#1 - player name> from <%number#1 - appearances> appearances is a new record.";
    case record_man_of_match:
        return "The <%number#1 - man of match> man of the match awards received by <%team#1-short>{s} "
               "<%person#1 - player name> is a new record.";
    // Value gives the yellow cards and second_value the red ones, as in the team row.
    case record_player_cards:
        return "The <%number#1 - yellow cards> yellow cards and <%number#2 - red cards> red cards received by "
               "<%team#1-short>{s} <%person#1 - player name> is a new record.";
    // Another six for by_venue. Number 1 is the age, and team 2 is the opposition in the match
    // where the player appeared.
    case record_youngest_home_stage:
        return "<%person#1 - player name> appearance at the age of <%number#1 - age> for <%team#1-short> at home "
               "to <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new record.";
    case record_youngest_away_stage:
        return "<%person#1 - player name> appearance at the age of <%number#1 - age> for <%team#1-short> away at "
               "<%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new record.";
    case record_youngest_against_stage:
        return "<%person#1 - player name> appearance at the age of <%number#1 - age> for <%team#1-short> against "
               "<%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new record.";
    case record_youngest_home:
        return "<%person#1 - player name> appearance at the age of <%number#1 - age> for <%team#1-short> at home "
               "to <%team#2-short - opposition team> is a new record.";
    case record_youngest_away:
        return "<%person#1 - player name> appearance at the age of <%number#1 - age> for <%team#1-short> away at "
               "<%team#2-short - opposition team> is a new record.";
    case record_youngest_against:
        return "<%person#1 - player name> appearance at the age of <%number#1 - age> for <%team#1-short> against "
               "<%team#2-short - opposition team> is a new record.";
    // Six rows parallel to the youngest ones; build_body picks between the two sets and then
    // applies the same venue offset.
    case record_oldest_home_stage:
        return "<%person#1 - player name>{s} appearance at the age of <%number#1 - age> for <%team#1-short> at "
               "home to <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new record.";
    case record_oldest_away_stage:
        return "<%person#1 - player name>{s} appearance at the age of <%number#1 - age> for <%team#1-short> away "
               "at <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new record.";
    case record_oldest_against_stage:
        return "<%person#1 - player name>{s} appearance at the age of <%number#1 - age> for <%team#1-short> "
               "against <%team#2-short - opposition team> in the <%fixture_name#1 - stage name> is a new record.";
    case record_oldest_home:
        return "<%person#1 - player name>{s} appearance at the age of <%number#1 - age> for <%team#1-short> at "
               "home to <%team#2-short - opposition team> is a new record.";
    case record_oldest_away:
        return "<%person#1 - player name>{s} appearance at the age of <%number#1 - age> for <%team#1-short> away "
               "at <%team#2-short - opposition team> is a new record.";
    case record_oldest_against:
        return "<%person#1 - player name>{s} appearance at the age of <%number#1 - age> for <%team#1-short> "
               "against <%team#2-short - opposition team> is a new record.";
    // Any number without a row gives null, which translate_row turns into an empty key.
    default:
        return nullptr;
    }
}

} // namespace comp_texts
