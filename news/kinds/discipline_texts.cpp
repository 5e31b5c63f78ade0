/*
 * Maps a row number to an English text about bans, appeals, contract disputes, warnings or fines,
 * and hands that text to RAW_STRING::translate() as the lookup key. Calls run one way:
 * append_paragraph() uses translate_row(), which uses get_text(), and the result lands in the
 * caller's string. No state is kept, and placeholders such as <%person#1> are passed on unfilled,
 * so the values supplied elsewhere must match the slot numbers in the chosen row. Because the
 * whole sentence is the key, changing even a space or a \n changes what is looked up.
 */
#include "news/kinds/discipline_texts.h"

#include "foundation/raw_string.h"

namespace discipline_texts {

// Returns the key for a row, or null when no case matches. The pointer refers to a string literal,
// which lives as long as the program, so a caller may keep it but must not free it or write to it.
// Choosing between close variants, such as singular and plural or with and without a start date,
// is left to the caller; the numbers that will appear in the sentence are not seen here.
const char *get_text(int32_t row)
{
    switch (static_cast<ROW>(row)) {
    case yellow_cards_headline:
        return "<%person#1-surname> reaches yellow cards limit";
    case points_headline:
        return "<%person#1-surname> reaches disciplinary points limit";
    // Number 1 is the length of the ban and number 2 the cards or points that led to it, in this
    // row and the next three. The "one" rows spell the length out, yet the count stays in slot 2.
    // A 2 match ban for 10 cards takes yellow_cards_many with number 1 = 2 and number 2 = 10; a 1
    // match ban for 5 cards takes yellow_cards_one with number 2 = 5.
    case yellow_cards_one:
        return "<%person#1> has picked up an automatic one match ban after collecting <%number#2> yellow cards.";
    case yellow_cards_many:
        // Adjacent literals are joined with nothing between them, so the space before the first
        // closing quote is what separates "yellow" from "cards". Losing it would spoil the
        // sentence and change the key.
        return "<%person#1> has picked up an automatic <%number#1> match ban after collecting <%number#2> yellow "
               "cards.";
    case points_one:
        return "<%person#1> has picked up an automatic one match ban after collecting <%number#2> points.";
    case points_many:
        return "<%person#1> has picked up an automatic <%number#1> match ban after collecting <%number#2> points.";
    // The three bookings in ten matches are fixed in the wording, so number 2 is not used. A
    // different limit would need new text, not a new value.
    case three_in_ten_one:
        return "<%person#1> has picked up an automatic one match ban after booked in three of his last ten "
               "matches.";
    case three_in_ten_many:
        return "<%person#1> has picked up an automatic <%number#1> match ban after booked in three of his last "
               "ten matches.";
    // States no cause and has no singular partner. It needs none, because "<%number#1> match ban"
    // keeps "match" singular and reads well for 1 as for 4.
    case automatic_ban:
        return "<%person#1> has picked up an automatic <%number#1> match ban.";
    // The scope rows come in pairs: the plain one says where the ban applies, and the _from one
    // repeats that and adds a start date, so date 1 is needed only for the _from rows. What fills
    // slot 1 also changes along the list: a competition, then a nation, then a continent, and
    // nothing for scope_all.
    case scope_comp:
        return "The ban will apply for <%comp#1-long> matches only.";
    case scope_comp_from:
        return "The ban will apply for <%comp#1-long> matches only and will start on <%date#1-long>.";
    case scope_cups:
        return "The ban will apply for all <%nation#1-nationality> cup competitions.";
    case scope_cups_from:
        return "The ban will apply for all <%nation#1-nationality> cup competitions and will start on "
               "<%date#1-long>.";
    case scope_league:
        return "The ban will apply for all <%nation#1-nationality> league competitions.";
    case scope_league_from:
        return "The ban will apply for all <%nation#1-nationality> league competitions and will start on "
               "<%date#1-long>.";
    case scope_domestic:
        return "The ban will apply for all <%nation#1-nationality> domestic competitions.";
    case scope_domestic_from:
        return "The ban will apply for all <%nation#1-nationality> domestic competitions and will start on "
               "<%date#1-long>.";
    case scope_continent:
        return "The ban will apply for all <%continent#1-continentality> club competitions.";
    case scope_continent_from:
        return "The ban will apply for all <%continent#1-continentality> club competitions and will start on "
               "<%date#1-long>.";
    case scope_all:
        return "The ban will apply for all competitions.";
    case scope_all_from:
        return "The ban will apply for all competitions and will start on <%date#1-long>.";
    case red_card_headline_one:
        return "<%person#1-surname> banned for one match";
    // Ends in the plural "matches", so it suits two or more; a length of 1 belongs to
    // red_card_headline_one. Both body rows below also need competition 1 and teams 1 and 2.
    case red_card_headline:
        return "<%person#1-surname> banned for <%number#1> matches";
    case red_card_one:
        return "<%person#1> has been given a one match ban after being sent off in the <%comp#1-short> match "
               "between <%team#1-short> and <%team#2-short>.";
    case red_card:
        return "<%person#1> has been given a <%number#1> match ban after being sent off in the <%comp#1-short> "
               "match between <%team#1-short> and <%team#2-short>.";
    case red_card_appealed:
        return "You have decided to appeal against this ban.";
    case appeal_headline:
        return "<%person#1-surname> Ban Appeal";
    // The unit is part of the row, and number 1 is a bare count. A 14 day ban sent to
    // appeal_rejected_matches would be announced as 14 matches, so the row must be picked by how
    // the ban is measured.
    case appeal_rejected_days:
        return "The FA thinks that you did not have valid grounds for your appeal against the <%number#1> day ban "
               "for <%person#1>.";
    case appeal_rejected_matches:
        return "The FA thinks that you did not have valid grounds for your appeal against the <%number#1> match "
               "ban for <%person#1>.";
    case appeal_upheld_days:
        return "The FA thinks that you did indeed have valid grounds for your appeal against the <%number#1> day "
               "ban for <%person#1>.";
    case appeal_upheld_matches:
        return "The FA thinks that you did indeed have valid grounds for your appeal against the <%number#1> "
               "match ban for <%person#1>.";
    // In the appeal sentences above, number 1 is the length of the disputed ban; in the reduction
    // rows it is the amount taken off. A 5 match ban cut by 2 needs 5 for appeal_upheld_matches
    // and 2 for reduced_matches. A cut of exactly 1 takes a "one" row, since the numbered rows are
    // worded in the plural.
    case reduced_one_day:
        return "The ban has been reduced by one day.";
    case reduced_one_match:
        return "The ban has been reduced by one match.";
    // The reduction is number 1: a placeholder without its index is never filled.
    case reduced_days:
        return "The ban has been reduced by <%number#1> days.";
    case reduced_matches:
        return "The ban has been reduced by <%number#1> matches.";
    case rescinded:
        return "The ban has been rescinded.";
    case dispute_filed_headline:
        return "<%person#1-surname> attempts to tear up his contract";
    case dispute_remain_headline:
        return "<%person#1-surname> told to remain at <%club#1-short>";
    case dispute_withdrawn_headline:
        return "<%person#1-surname> withdraws complaint about <%club#1-short>";
    case dispute_free_headline:
        return "<%person#1-surname> free to leave <%club#1-short>";
    // By its wording this body belongs with dispute_remain_headline, and dispute_upheld with
    // dispute_free_headline, although the names do not match. Nothing here ties a headline to a
    // body, so the caller has to ask for a fitting pair.
    case dispute_dismissed:
        return "The Player Status Committee has after much deliberation dismissed the allegations brought against "
               "<%club#1> by <%person#1>.\n\nThe player will remain bound under his contract.";
    // The committee's name is misspelt in the original wording; the key keeps it.
    case dispute_withdrawn:
        // The {} after the name is part of the key, like the {s} in some headlines further down.
        // get_text() gives neither of them a meaning and returns them as they stand.
        return "<%person#1>{} has withdrawn his complaint to the Player Status Comittee, indicating that he is now "
               "happy to remain as a player at <%club#1>.\n\nHe apologises for wasting the committee's valuable "
               "time.";
    case dispute_upheld:
        return "The Player Status Committee has after much deliberation upheld the allegations brought against "
               "<%club#1> by <%person#1>.\n\nThe player has been released from his contract.";
    // The four filed rows differ in the grievance and share the closing paragraph. Each row is one
    // complete key, so the closing is repeated in full, and a change to it has to be made in all
    // four.
    case dispute_filed_blocked:
        return "<%person#1> has indicated to the press that he has filed a complaint with the Player Status "
               "Committee after <%club#1> blocked his move away from the club.\n\nHe plans to terminate his "
               "contract under the 'Sporting Just Cause' clause in the new transfer regulations.";
    case dispute_filed_wages:
        return "<%person#1> has indicated to the press that he has filed a complaint with the Player Status "
               "Committee after <%club#1> refused to up his wages to a reasonable level.\n\nHe plans to terminate "
               "his contract under the 'Sporting Just Cause' clause in the new transfer regulations.";
    case dispute_filed_mistreated:
        return "<%person#1> has indicated to the press that he has filed a complaint with the Player Status "
               "Committee after being mistreated by <%club#1>.\n\nHe plans to terminate his contract under the "
               "'Sporting Just Cause' clause in the new transfer regulations.";
    case dispute_filed_attack:
        return "<%person#1> has indicated to the press that he has filed a complaint with the Player Status "
               "Committee after the <%club#1> manager's recent verbal attack on him.\n\nHe plans to terminate his "
               "contract under the 'Sporting Just Cause' clause in the new transfer regulations.";
    case warning_harsh_headline:
        return "<%person#1> feels warning was harsh";
    case warning_protest_headline:
        return "Players protest over <%person#1>{s} warning";
    case warning_accepted_headline:
        return "<%person#1> accepts his warning";
    case fine_unfair_headline:
        return "<%person#1> feels fine was unfair";
    case fine_protest_headline:
        return "Players protest over <%person#1>{s} fine";
    case fine_accepted_headline:
        return "<%person#1> accepts his fine";
    // String 1 lands directly after "for", so it has to be a phrase that can follow that word. The
    // rows down to warning_team_protest need it; from warning_behaviour_deserved on, the offence
    // is either written into the warning text or left out, and person 1 is enough.
    case warning_leaving:
        return "<%person#1> is shocked that you issued him with an official warning for <%string#1>.\n\nHe "
               "believes that you are victimising him because he is leaving the club.";
    case warning_force_out:
        return "<%person#1> is shocked that you issued him with an official warning for <%string#1>.\n\nHe "
               "believes that you are trying to force him out of the club.";
    case warning_grudging:
        return "<%person#1> is shocked that you issued him with an official warning for <%string#1>.\n\nHe "
               "believes that this action was totally undeserved.";
    case warning_unfair:
        return "<%person#1> feels your official warning for <%string#1> was unfair.";
    case warning_team_protest:
        return "Several team members have commented that they feel that the official warning given to "
               "<%person#1> for <%string#1> was unfair.";
    case warning_behaviour_deserved:
        return "<%person#1> has acknowledged that his unprofessional behaviour is unacceptable and that he "
               "deserved a warning.\n\nHe has indicated a willingness to improve his behaviour in future.";
    case warning_behaviour_grudging_senior:
        return "<%person#1> has grudgingly accepted his warning about his unprofessional behaviour.\n\nHe "
               "believes however that as a senior squad member he should be given special treatment by the "
               "manager.";
    case warning_behaviour_grudging:
        return "<%person#1> has grudgingly accepted his warning about his unprofessional behaviour without "
               "comment.";
    case warning_behaviour:
        return "<%person#1> has accepted his warning about his unprofessional behaviour without comment.";
    case warning_dismissal_grudging:
        return "<%person#1> has grudgingly accepted that he deserved an official warning for his dismissal.";
    case warning_dismissal:
        return "<%person#1> has accepted that he deserved an official warning for his dismissal.";
    case warning_violent_deserved:
        return "<%person#1> has accepted that he deserved his warning about his violent conduct. He has indicated "
               "a willingness to control his temperament in future matches.";
    case warning_violent_grudging:
        return "<%person#1> has grudgingly accepted that he deserved an official warning for his violent conduct. "
               "He has indicated however that he believes his agressive nature is an important part of his "
               "game.";
    // Names no offence, so it fits a warning given for any reason; fine_no_comment does the same
    // for fines.
    case warning_no_comment:
        return "<%person#1> has accepted his warning without comment.";
    case warning_performance_deserved:
        return "<%person#1> has apologised for his poor performance in his previous match and admits that he "
               "deserved his official warning. He has said that he will try to motivate himself more for future "
               "matches.";
    case warning_performance_grudging:
        return "<%person#1> has admitted that his performance in the previous match was poor, however he feels "
               "even the best players can't always be on-form and this is just something that you should learn "
               "to accept.";
    case warning_performance:
        return "<%person#1> has accepted his warning about his poor performance without comment.";
    // The fine rows resemble the warning rows but do not mirror them fully. There is no fine case
    // for grudging acceptance over behaviour, dismissal or performance, and fine_violent has no
    // warning twin. A caller therefore cannot assume that a warning row has a matching fine row.
    case fine_leaving:
        return "<%person#1> is shocked that you have fined him for <%string#1>. He believes that this fine is "
               "totally undeserved and feels that you are victimising him because he is leaving the club in the "
               "near future.";
    case fine_force_out:
        return "<%person#1> is shocked that you have fined him for <%string#1>. He believes that this fine is "
               "totally undeserved and feels you are trying to force him out of the club.";
    case fine_grudging:
        return "<%person#1> is shocked that you have fined him for <%string#1>. He believes that this fine is "
               "totally undeserved and warns you that if this treatment continues he may find it difficult to "
               "motivate himself during matches.";
    case fine_unfair:
        return "<%person#1> feels that his fine for <%string#1> was unfair.";
    case fine_team_protest:
        return "The fine you imposed on <%person#1> for <%string#1> appears to have caused some unrest amongst "
               "his fellow players.";
    case fine_behaviour_deserved:
        return "<%person#1> has acknowledged that his unprofessional behaviour is unacceptable and that he "
               "deserved his fine.\n\nHe has indicated a willingness to improve his behaviour in future.";
    case fine_no_comment:
        return "<%person#1> has accepted his fine without comment.";
    case fine_dismissal:
        return "<%person#1> has accepted that he deserved the fine for his dismissal.";
    case fine_violent_deserved:
        return "<%person#1> has accepted that he deserved his fine for his violent conduct. He has indicated a "
               "willingness to control his temperament in future matches.";
    case fine_violent_grudging:
        return "<%person#1> has grudgingly accepted that he deserved his fine for his violent conduct. He has "
               "indicated however that he believes his agressive nature is an important part of his game.";
    case fine_violent:
        return "<%person#1> has accepted his fine for violent conduct without comment.";
    case fine_performance_deserved:
        return "<%person#1> has apologised for his poor performance in his previous match and admits that he "
               "deserved his fine. He has said that he will try to motivate himself more for future matches.";
    case fine_performance:
        return "<%person#1> has accepted the fine for his poor performance without comment.";
    case board_reaction_headline:
        return "The board make concerns known";
    // The two board texts form a sequence: the second speaks of a warning already given, so it
    // makes sense only once this one has been shown. That order is not recorded here and rests
    // with the caller.
    case board_first_warning:
        return "The board are concerned that your frequent fining of players will damage the squads morale. We "
               "recommend you take a more lenient stance when reviewing players actions.";
    case board_ignored_warning:
        return "The board are upset that you haven't heeded their warning about your excessive fining of "
               "players. If you continue to disregard our feelings on this matter we may be forced to look for a "
               "new manager.";
    case coach_pleased_headline:
        // Person 1 is the one giving the opinion in the coach rows, and person 2 is the player
        // discussed. In the other rows that name a person, person 1 is the player, so filling the
        // slots as for those rows would make the player comment on someone else.
        return "<%person#1> pleased by <%person#2>{s} reaction";
    case coach_pleased:
        return "<%person#1> has indicated to you that he believes your disciplinary measures have helped to "
               "motivate <%person#2>.";
    case coach_worried_headline:
        return "<%person#1> thinks <%person#2> can't handle the pressure";
    case coach_worried:
        return "<%person#1> has indicated to you that he thinks <%person#2> is having trouble handling the "
               "pressure of first team football at the club.";
    case dont_appeal_button:
        return "Don't Appeal";
    case appeal_button:
        return "Appeal Against Ban";
    default:
        // Null tells a direct caller of get_text() that the row has no text, so it must be checked
        // before use as a string.
        return nullptr;
    }
}

// Delivers its result only through output. An unknown row is not reported back, so a caller that
// needs to tell the difference has to call get_text() itself.
void translate_row(RAW_STRING &output, int32_t row)
{
    const char *key = get_text(row);
    // The fallback literal keeps a null key from reaching translate() when the row is unknown.
    output.translate(key ? key : "", 0);
}

// Adds a row as a new paragraph behind the text output already holds. With a ban sentence in
// output and scope_all as the row, the result is the ban, a blank line, then the scope. The
// separator is added without a check, so an empty output ends up starting with two newlines, and
// an unknown row still adds them.
void append_paragraph(RAW_STRING &output, int32_t row)
{
    // Translating into a local string keeps translate() away from the text already in output,
    // which is changed only by the two appends below.
    RAW_STRING paragraph;
    translate_row(paragraph, row);
    output.append_text("\n\n");
    output.append(paragraph);
}

} // namespace discipline_texts
