/*
 * Turns a row number into the English wording of one piece of manager or board news and hands that
 * wording to a text object for translation. get_text is a single switch from row to string
 * literal, and translate_row calls it and passes the result to RAW_STRING::translate as the key.
 * The literals still hold placeholders such as <%club#1> and <%person#2>, so whoever picks a row
 * must also set the records under the numbers that row uses. Those numbers differ between rows
 * that say nearly the same thing. No state is kept, so calls may come in any order.
 */
#include "news/kinds/manager_texts.h"

#include "foundation/raw_string.h"

namespace manager_texts {

namespace {

// Pasted after a literal by the compiler's joining of adjacent strings, which is why these pieces
// are macros and not constants. It opens with two line breaks to start its own paragraph, so the
// text before it should end its sentence. It names club#2, not club#1, so a sacking or resignation
// row ending in it needs the same club in both slots.
#define LOOKING "\n\n<%club#2-short> will now be looking for a new manager."
// "His" points back to the chairman, so this ending works after a sentence that has already named
// him.
#define FAR_EXCEEDED "\n\nThis achievement far exceeded his expectations at the beginning of the season."
// Speaks to the reader as "you", so the rows ending in it suit the manager of the club in question
// and read wrongly to anyone else.
#define BUILD_UPON "\n\nHe hopes you will continue to build upon this success next season."
// Opens each of the eight veto bodies and ends in a blank line, so the reason that follows forms a
// second paragraph. It introduces person#1, which lets the reason go on with "he" or "the player".
#define BLOCKED "The <%club#1> Board have blocked the free transfer of <%person#1>.\n\n"
// Needs three records at once: person#1, team#1 and nation#1. The reasons that follow can then say
// just "The Football Association", since the nationality has been given here.
#define NATIONAL_SACKED "<%person#1> has been sacked from his role as <%team#1> team manager by the " \
                        "<%nation#1-nationality> Football Association.\n\n"
// An unfinished sentence that ends in a blank. The literal after it must go on in lower case with
// no blank of its own and must suit the plural "are": FA "pleased that..." gives "Football
// Association are pleased that...".
#define FA "The <%nation#1-nationality> Football Association are "

} // namespace

// The result points to a string literal, so it stays valid for the whole run and must not be freed
// or written to. Placeholders come back unfilled. The wording also serves as the translation key,
// so changing a letter, blank or line break here changes the key that translate receives. The {s}
// after a placeholder marks where a filled-in name takes its possessive ending; fixed words such
// as "chairman's" spell it out.
const char *get_text(int32_t row)
{
    // The cast lets the cases use the row names while callers pass plain integers. Because there
    // is a default, compilers' usual switch warning stays silent about a row that has no case, so
    // a new row needs its text added here by hand.
    switch (static_cast<ROW>(row)) {
    // Person#1 is the manager here, while a body such as chairman_results has the chairman as
    // person#1. The records therefore have to be set anew for each row: filling them once for the
    // body and reusing them here would announce the sacking of the chairman.
    case sacking_headline:
        return "<%club#1-short> sack <%person#1-short>";
    // The last sentence is written out instead of using LOOKING because it follows a single line
    // break, whereas LOOKING would start a new paragraph.
    case sacked_player_manager_by_chairman:
        return "<%person#1> has been sacked by <%club#1> chairman <%person#2>.\n\nHe will remain at the club in his "
               "capacity as a player.\n<%club#2-short> will now be looking for a new manager.";
    case sacked_player_manager_by_board:
        return "<%person#1> has been sacked the <%club#1> Board of Directors.\n\nHe will remain at the club in his "
               "capacity as a player.\n<%club#2-short> will now be looking for a new manager.";
    // The manager is person#1 and the chairman person#2, the reverse of chairman_plain, whose
    // sentence is otherwise the same. With A in slot 1 and B in slot 2, this row says A was sacked
    // by B, and chairman_plain says B was sacked by A.
    case sacked_by_chairman:
        return "<%person#1> has been sacked by <%club#1> chairman <%person#2>." LOOKING;
    case sacked_by_board:
        return "<%person#1> has been sacked by the <%club#1> Board of Directors." LOOKING;
    // From here the sacking has a reason and a named chairman, and the numbering turns round:
    // person#1 is the chairman and person#2 the manager.
    case chairman_results:
        return "Following a string of bad results <%person#2> has been sacked by <%club#1> chairman <%person#1>." LOOKING;
    case chairman_supporters:
        return "Due to overwhelming supporter pressure <%person#2> has been sacked by <%club#1> chairman "
               "<%person#1>." LOOKING;
    // Has its own closing sentence, "officially looking", in place of LOOKING, but still names the
    // club through club#2.
    case chairman_fresh_approach:
        return "<%person#2> has been sacked by <%club#1> chairman <%person#1>.\n\nHe feels that a new manager will "
               "bring a fresh approach to the team.\n\n<%club#2-short> are officially looking for a new manager.";
    case chairman_league_position:
        return "Due to the club's poor league position, <%person#2> has been sacked by <%club#1> chairman "
               "<%person#1>." LOOKING;
    case chairman_staff:
        return "<%club#1> chairman <%person#1> has sacked <%person#2>, citing the manager's poor relationship with "
               "his staff for causing the club to under-perform." LOOKING;
    // The manager is mentioned twice under two numbers, so slots 2 and 3 must hold the same
    // person. Setting just slot 2 is not enough for the sentence about the contract.
    case chairman_players_confidence:
        return "Due to reports that the players have lost confidence in <%person#2>, <%club#1> chairman <%person#1> "
               "has decided to install a new manager at the club.\n\n<%person#3-surname>{s} contract has been "
               "terminated with immediate effect.";
    case chairman_expensive_squad:
        return "Due to continual under-performance from an expensively assembled squad, <%person#2> has been "
               "sacked by <%club#1> chairman <%person#1>." LOOKING;
    case chairman_relegation:
        return "<%person#2> has been sacked by <%club#1> chairman <%person#1>.\n\n<%club#2-short> will now be "
               "looking for a new manager, hopefully to save the club from relegation.";
    case chairman_reluctantly_allowed:
        return "<%club#1> chairman <%person#1> has issued a press release indicating that he has reluctantly "
               "allowed manager <%person#2> to leave the club.\n\nHe indicated he was sad to be losing a manager "
               "of <%person#1-surname>{s} calibre and thanked him for the hard work he has done during his time at "
               "the club.\n\nThe club will now be looking for a new manager.";
    // This reason has no counterpart among the board rows below, so the two groups do not run in
    // parallel. A board row cannot be found by adding a fixed offset to a chairman row.
    case chairman_mistake:
        return "<%club#1> chairman <%person#1> has sacked manager <%person#2>.\n\nHe felt that "
               "<%person#3-surname>{s} appointment had been a mistake and had to be rectified if the club was to "
               "move forward.\n\nThe club will now be looking for a new manager";
    case chairman_discontent:
        return "<%club#1> chairman <%person#1> has issued a press release indicating that he has reluctantly "
               "dismissed manager <%person#2>.\n\nHe was quick to indicate that this sacking has nothing to do "
               "with the rumours of discontent between himself and <%person#3-surname>, indicating that it was "
               "simply time for a fresh face at the club.\n\nThe club will now be looking for a new manager.";
    case chairman_as_far_as_he_could:
        return "<%person#2> has been sacked by <%club#1> chairman <%person#1>.\n\nThe club issued a statement "
               "indicating that they felt that <%person#3-surname> had taken the club as far as he could, they "
               "will now be looking for a new manager.";
    case chairman_plain:
        return "<%person#2> has been sacked by <%club#1> chairman <%person#1>." LOOKING;
    case chairman_press_conference:
        return "The <%club#1-short> board formally announced the sacking of manager <%person#1> during a press "
               "conference at the club today.";
    // The board rows name no chairman, so the manager moves up to person#1, and a second mention
    // of him uses person#2. In board_players_confidence slots 1 and 2 are the manager, where
    // chairman_players_confidence has him in slots 2 and 3.
    case board_results:
        return "Following a run of poor results <%person#1> has been sacked by the <%club#1> Board of "
               "Directors." LOOKING;
    case board_supporters:
        return "Due to overwhelming supporter pressure <%person#1> has been sacked by the <%club#1> Board of "
               "Directors." LOOKING;
    case board_fresh_approach:
        return "<%person#1> has been sacked by the <%club#1> Board of Directors.\n\nThey feel that a new manager "
               "will bring a fresh approach to the team." LOOKING;
    case board_league_position:
        return "Due to the club's poor league position, <%person#1> has been sacked by the <%club#1> Board of "
               "Directors." LOOKING;
    case board_staff:
        return "The <%club#1> Board have sacked <%person#1>, they believe that the manager's poor relationship with "
               "his staff has caused the club to under-perform." LOOKING;
    case board_players_confidence:
        return "Due to reports that the players have lost confidence in <%person#1>, the <%club#1> board have "
               "decided to install a new manager at the club and terminate <%person#2>{s} contract with immediate "
               "effect.";
    case board_expensive_squad:
        return "Due to continual under-performance from an expensively assembled squad, <%person#1> has been "
               "sacked by the <%club#1> Board of Directors." LOOKING;
    case board_relegation:
        return "<%person#1> has been sacked by the <%club#1> Board of Directors.\n\n<%club#2-short> will now be "
               "looking for a new manager, who they hope will be able to save the club from relegation.";
    case board_reluctantly_allowed:
        return "The <%club#1> board have issued a press release indicating that they have reluctantly allowed "
               "manager <%person#1> to leave the club.\n\nThey are sad to be losing a manager of his calibre and "
               "thank him for the hard work he has done during his time at the club.\n\nThe club will now be "
               "looking for a new manager.";
    case board_discontent:
        return "The <%club#1> board have issued a press release indicating that they has reluctantly dismissed "
               "manager <%person#1>.\n\nThey were quick to indicate that this sacking has nothing to do with the "
               "rumours of discontent between themselves and <%person#2-surname>, indicating that it was simply "
               "time for a fresh face at the club.\n\nThe club will now be looking for a new manager.";
    case board_as_far_as_he_could:
        return "<%person#1> has been sacked by the <%club#1> board.\n\nThe club issued a statement indicating that "
               "they felt that <%person#2-surname> had taken the club as far as he could, they will now be looking "
               "for a new manager.";
    case board_plain:
        return "<%person#1> has been sacked by the <%club#1> Board of Directors." LOOKING;
    // Three resignation bodies differ by role: a player-manager who stays on as a player, a
    // player-manager who gives up the post with no word of staying, and a plain manager. All three
    // end in LOOKING and so need club#2 as well.
    case resigned_player_manager_keeps_playing:
        return "<%person#1> resigns from his position as manager at <%club#1>.\n\nHe will remain at the club in "
               "his capacity as a player." LOOKING;
    case resigned_player_manager:
        return "<%person#1> resigns from his position as player-manager at <%club#1>." LOOKING;
    // MANAGER_SACKING_NEWS has constants called resigned and retired too, with the values 2 and 3.
    // Inside that class the bare name means the constant, which converts to a row number without
    // complaint, so the row has to be written with its namespace.
    case resigned:
        return "<%person#1> resigns from his position as manager at <%club#1>." LOOKING;
    // Says nothing of a search for a successor, so club#1 and person#1 are all it needs.
    case retired:
        return "<%person#1> retires from his position as <%club#1> manager.";
    case appointed_caretaker_headline:
        return "<%club#1-nickname_no_the_english_only> appoint <%person#1-short> as caretaker manager.";
    case appointed_player_manager_headline:
        return "<%club#1-nickname_no_the_english_only> appoint <%person#1-short> as player-manager";
    case appointed_headline:
        return "<%club#1-nickname_no_the_english_only> appoint <%person#1-short> as manager";
    // The appointment bodies come in pairs, first for a man who also plays and then for one who
    // does not. By the values noted at MANAGER_APPOINTED_NEWS::appointment, 1 belongs with the
    // relegation pair, 4 with the caretaker pair, and anything else with the plain pair.
    case appointed_player_manager_relegation:
        return "<%club#1-short> have appointed <%person#1> as player-manager.\n\nThey believe his appointment will "
               "motivate the players and save the club from relegation";
    case appointed_relegation:
        return "<%club#1-short> have appointed <%person#1> as manager.\n\nThey believe his appointment will "
               "motivate the players and save the club from relegation";
    case appointed_caretaker_veteran:
        return "<%club#1-short> have placed veternal player <%person#1> in temporary charge of first team affairs "
               "until the end of the season.";
    case appointed_caretaker:
        return "<%club#1-short> have placed <%person#1> in temporary charge of first team affairs until the end of "
               "the season.";
    case appointed_player_manager:
        return "<%club#1-short> have appointed <%person#1> as player-manager.";
    case appointed:
        return "<%club#1-short> have appointed <%person#1> as manager.";
    // Here person#1 is the one who fills in until a manager is found, not a new manager. The
    // sentence does not name the club, so it relies on the news around it to do so.
    case caretaker_coach:
        return "Club coach <%person#1-short> will be in charge until a permanent manager can be found.";
    case caretaker_assistant:
        return "<%person#1-short>, who is currently assistant manager at the club, will be in charge until a "
               "permanent manager can be found.";
    case resigns_headline:
        return "<%person#1-short> resigns from <%club#1-short>";
    // Goes with the resignation_refused body. Headline and body must follow the same accepted
    // flag, or the news would contradict itself.
    case resignation_refused_headline:
        return "<%club#1-short> refuse to accept <%person#1-short>{s} resignation";
    // The chairman's interference is worded just for a resignation that stands. The refused text
    // gives no reason, so with a refusal the stored reason does not show.
    case resigns_interference:
        return "<%person#1> has resigned from his position as manager of <%club#1-short>.\n\nDuring a brief press "
               "statement <%person#1-surname> indicated that he could no longer tolerate the continual "
               "interferance by the club's chairman.";
    case resigns:
        return "<%person#1> has resigned from his position as manager of <%club#1-short>.";
    // The board's answer ends in a blank, as it always has.
    case resignation_refused:
        // The final blank is part of the key given to translate, so trimming it would ask for a
        // different key.
        return "<%person#1> has resigned from his position as manager of <%club#1-short>.\n\nThe club's board have "
               "indicated that they have refused to accept his resignation though and are hoping he will "
               "continue his tenure as manager after crisis talks later today ";
    case confidence_headline:
        return "<%club#1-short> board consider <%person#1-short>{s} position";
    // The three causes follow the order of MANAGER_VOTE_OF_CONFIDENCE_NEWS::reason: 0 motivation,
    // 1 unrest, 2 backroom. Any other value, such as the initial 255, belongs with
    // confidence_safe, which names no cause.
    case confidence_motivation:
        return "The <%club#1-short> Board have announced that despite increasing problems with player motivation, "
               "<%person#1>{s} job as manager is safe.";
    case confidence_unrest:
        return "The <%club#1-short> Board have announced that despite increasing supporter unrest, <%person#1>{s} "
               "job as manager is safe.";
    case confidence_backroom:
        return "The <%club#1-short> Board have announced that despite rumours of disharmony among the backroom "
               "staff, <%person#1>{s} job as manager is safe.";
    case confidence_safe:
        return "The <%club#1-short> Board have announced that <%person#1>{s} job as manager is safe.";
    // This headline and the next hold no placeholders, so they need no records set.
    case monthly_headline:
        return "Board Confidence Update";
    case appraisal_headline:
        return "Board Appraisal";
    case caretaker_appointed_headline:
        return "<%club#1-short> board appoint <%person#1> as manager";
    case caretaker_appointed:
        return "The <%club#1-short> board have announced the appointment of current caretaker manager <%person#1> "
               "to the managers role at the club.";
    case ultimatum_headline:
        return "<%club#1-short> manager given ultimatum by board";
    // Club#2 is the coming opponent here, not a second mention of the manager's own club as in the
    // sacking rows. The text needs both an opponent and a competition; when either is null,
    // ultimatum_league fits, as it names neither.
    case ultimatum_match:
        return "The <%club#1-short> board appear to finally be losing patience with manager <%person#1>.\n\nIt is "
               "rumoured in the press that a bad result against <%club#2-short> in the forthcoming <%comp#1-short> "
               "match would seal his fate.";
    case ultimatum_league:
        return "The <%club#1-short> board appear to finally be losing patience with manager <%person#1>.\n\nIt is "
               "rumoured in the press that a bad result in their next league match would seal his fate.";
    case chairman_review_headline:
        return "<%person#1> reviews team's performance";
    // Names the club alone, so it also suits a review with no chairman to name, unlike the
    // headline above.
    case board_review:
        return "<%club#1> board review team performance";
    // The season's rows pair a result with how it compares to what was expected. The result
    // sentence stays much the same, and the ending carries the difference: far above expectation,
    // something to build upon, or simply pleased.
    case title_far_exceeded:
        return "<%club#1> chairman <%person#1> has indicated his pleasure at the team winning the "
               "<%comp#1>." FAR_EXCEEDED;
    case title_build_upon:
        return "<%club#1> chairman <%person#1> has indicated his pleasure at the team winning the <%comp#1>." BUILD_UPON;
    case title_pleased:
        return "<%club#1> chairman <%person#1> indicated he was pleased that the team won the <%comp#1> this "
               "season.";
    case high_place_continental:
        return "<%club#1> chairman <%person#1> has indicated that he is pleased the team have finished so highly "
               "within the <%comp#1>.";
    // This row and the next two state that the place earns European football, so they fit just
    // where that is true. high_place_continental praises the position without promising
    // qualification, and high_place_continental_competition says "continental" instead.
    case high_place_far_exceeded:
        return "<%club#1> chairman <%person#1> has indicated that he is pleased the team have finished in a high "
               "enough position to qualify for european competition next season." FAR_EXCEEDED;
    case high_place_build_upon:
        return "<%club#1> chairman <%person#1> has indicated that he is pleased the team have finished in a high "
               "enough position to qualify for european competition next season." BUILD_UPON;
    case high_place_pleased:
        return "<%club#1> chairman <%person#1> has indicated that he is pleased the team have finished in a high "
               "enough position to qualify for european competition next season.";
    // Comp#1 must be the division the team is leaving, not the one it joins. If it were read after
    // the club has moved up, the sentence would name the wrong league.
    case promotion_far_exceeded:
        return "<%club#1> chairman <%person#1> has indicated that he is very proud of the team achieving promotion "
               "from the <%comp#1>." FAR_EXCEEDED;
    case promotion_build_upon:
        return "<%club#1> chairman <%person#1> has indicated that he is very pleased that the team have achieved "
               "promotion from the <%comp#1>." BUILD_UPON;
    case promotion_pleased:
        return "<%club#1> chairman <%person#1> has indicated that he is pleased that the team have achieved "
               "promotion from the <%comp#1>.";
    case playoffs_far_exceeded:
        return "<%club#1> chairman <%person#1> has indicated that he is very pleased that the team reached the "
               "<%comp#1> playoff's this season." FAR_EXCEEDED;
    case playoffs_build_upon:
        return "<%club#1> chairman <%person#1> has indicated that he is very pleased that the team reached the "
               "<%comp#1> playoff's this season." BUILD_UPON;
    case playoffs_pleased:
        return "<%club#1> chairman <%person#1> has indicated that he is very pleased that the team reached the "
               "<%comp#1> playoff's this season.";
    // Writes out its own sentence about expectations, because FAR_EXCEEDED speaks of an
    // "achievement" and this one is about the finishing position.
    case comfortable_far_exceeded:
        return "<%club#1> chairman <%person#1> indicated his pleasure at the team's performance this season.\n\n"
               "The team's comfortable finishing position far exceeded his expectations at the beginning of the "
               "season.";
    case comfortable_pleased:
        return "<%club#1> chairman <%person#1> indicated he is pleased by the team's comfortable finishing "
               "position this season.";
    case survival_proud:
        return "<%club#1> chairman <%person#1> indicated his pleasure at the team's performance this season.\n\nHe "
               "is proud that the team will remain within the <%comp#1> next season.";
    case satisfied:
        return "<%club#1> chairman <%person#1> indicated he is satisfied with the team's performance this season.";
    case high_place_continental_competition:
        return "<%club#1> chairman <%person#1> has indicated that he is pleased the team have finished in a high "
               "enough position to qualify for continental competition next season.";
    // Differs from playoffs_pleased by a single word, "pleased" against "very pleased". They are
    // separate keys with separate tones, so they should not be merged.
    case playoffs_as_expected:
        return "<%club#1> chairman <%person#1> has indicated that he is pleased that the team reached the "
               "<%comp#1> playoff's this season.";
    case failed_to_win:
        return "<%club#1> chairman <%person#1> has indicated that he is disappointed that the team failed to win "
               "the <%comp#1> this season.";
    // For a team that was expected to win the division, did not, and still went up. Without this
    // row, failed_to_win would pass over the promotion.
    case failed_to_win_promoted:
        return "<%club#1> chairman <%person#1> has indicated that he is disappointed that the team failed to win "
               "the <%comp#1> this season.\n\nThe club's promotion from the division is a consolation to him "
               "however.";
    case failed_automatic_promotion:
        return "<%club#1> chairman <%person#1> has indicated that he is disappointed that the team failed to win "
               "automatic promotion out of the <%comp#1>.";
    // This row and the next name no competition and differ in severity: disgust at a mediocre
    // place here, a call for improvement there.
    case league_position_disgust:
        return "<%club#1> chairman <%person#1> indicated his disgust at the team's performance this season.\n\nThe "
               "team's mediocre league position cannot be tolerated.";
    case league_position_disappointment:
        return "<%club#1> chairman <%person#1> indicated his disappointment at the team's performance this "
               "season.\n\nHe expects the team's league performance to improve next season.";
    // As with promotion, comp#1 is the division being left, so it must be the one the team played
    // in this season.
    case relegation_outrage:
        return "<%club#1> chairman <%person#1> indicated he is outraged at the team's relegation from the "
               "<%comp#1>.\n\nThis abysmal display is an insult to the club and its supporters.";
    // Person#1 is the player who was sold, while in handling_of_affairs it is the person the
    // supporters blame. The record in slot 1 therefore depends on the kind of protest.
    case star_sale_headline:
        return "<%club#1-short> supporters upset by sale of <%person#1>.";
    // Leaves the club unnamed, which suits a reader who belongs to it; protest_headline names the
    // club for others.
    case own_protest_headline:
        return "Supporter protest";
    case protest_headline:
        return "<%club#1-short> supporters protest";
    // This is a row number and not SUPPORTER_PROTEST_NEWS::star_sale, the protest kind with the
    // value 2. Inside that class the bare name gives the kind, so the row needs its namespace.
    case star_sale:
        return "<%club#1-short> supporters have angrily indicated their unhappiness over the club's sale of star "
               "player <%person#1>.";
    case handling_of_affairs:
        return "<%club#1-short> supporters gathered outside the training ground today to protest against "
               "<%person#1>{s} poor handling of club affairs.";
    case veto_headline:
        return "Board block <%person#1-short> departure";
    case veto_compensation_player:
        return BLOCKED "This is because the club would be required to pay excessive compensation if the player was "
                       "released from his contract.";
    // Says "he" where the row above says "the player", so it also holds for someone who does not
    // play.
    case veto_compensation:
        return BLOCKED "This is because the club would be required to pay excessive compensation if he was released "
                       "from his contract.";
    case veto_too_important:
        return BLOCKED "He is considered to be too important a player to release.";
    case veto_valuable_member:
        return BLOCKED "The board consider him to be a valuable member of the squad.";
    case veto_first_team_player:
        return BLOCKED "He is considered to be too important a first team player to release.";
    case veto_youngster:
        return BLOCKED "The board consider <%person#1-surname> to be a promising youngster with a potentially bright "
                       "future.";
    // Addresses the reader as the one who tried to release the player, so it suits that club's
    // manager alone. The surname reuses slot 1, which BLOCKED has already used, so no second
    // person record is needed.
    case veto_best_player:
        return BLOCKED "The board consider <%person#1-surname> to be a one of the best players at the club and are "
                       "shocked that you have attempted to release him.";
    case veto_too_valuable:
        return BLOCKED "He is considered to be too valuable a player to release.";
    // The headline draws on team#1 and the body below on nation#1, so one piece of news needs both
    // set, along with the manager as person#1.
    case national_appointed_headline:
        return "<%team#1-short> appoint <%person#1-surname> as manager";
    case national_appointed:
        return "The <%nation#1-nationality> Football Association have appointed <%person#1> as the new national "
               "team manager.";
    case national_assessment_headline:
        return "FA assess <%team#1-short>{s} <%comp#1-short> performance";
    // The assessment bodies use the long form of comp#1 and the headline the short form, both from
    // the same slot. This row and the next two are about reaching the competition; those from
    // national_won on judge the play in it, running from delighted down to disgusted.
    case national_qualified:
        return FA "pleased that the team has qualified for the <%comp#1-long>.";
    case national_failed_to_qualify:
        return FA "disappointed that the team has failed to qualify for the <%comp#1-long>.";
    case national_failed_a_little:
        return FA "a little disappointed that the team has failed to qualify for the <%comp#1-long>.";
    case national_won:
        return FA "delighted that the team won the <%comp#1-long>.";
    case national_very_pleased:
        return FA "very pleased with the team's performance within the <%comp#1-long>.";
    case national_satisfied:
        return FA "satisfied with the team's performance within the <%comp#1-long>.";
    case national_poor:
        return FA "disappointed by the team's poor performance within the <%comp#1-long>.";
    case national_lacklustre:
        return FA "very disappointed with the team's lacklustre performance within the <%comp#1-long>.";
    case national_awful:
        return FA "disgusted by the team's awful performance within the <%comp#1-long>.";
    case national_sacked_headline:
        return "<%team#1-short> manager <%person#1-surname> sacked";
    case national_sacked_failed_to_qualify:
        return NATIONAL_SACKED "The Football Association were disappointed by the teams failure to qualify for the "
                               "<%comp#1-long> and feel that a new manager is required if the team is to improve in "
                               "the future.";
    case national_sacked_poor:
        return NATIONAL_SACKED "The Football Association were disappointed by the teams poor performance in the "
                               "<%comp#1-long> and feel that a new manager is required if the team is to improve in "
                               "the future.";
    // The one national sacking reason that names no competition, so it also fits when there is
    // none to show.
    case national_sacked_change:
        return NATIONAL_SACKED "The Football Association felt that it was time for a change and are now actively "
                               "seeking a replacement.";
    case national_sacked_awful:
        return NATIONAL_SACKED "The Football Association were disappointed by the teams awful performance in the "
                               "<%comp#1-long> and feel that a new manager is required if the team is to improve in "
                               "the future.";
    // Null tells the caller that the number has no text, which keeps it apart from a row whose
    // text is merely short. A caller using get_text directly has to test for it.
    default:
        return nullptr;
    }
}

// Does not report whether the row was known, so a caller that must tell the difference should
// check the row first or call get_text itself.
void translate_row(RAW_STRING &output, int32_t row)
{
    const char *key = get_text(row);
    // An unknown row gives a null key, and the empty literal takes its place so that translate is
    // never handed a null pointer.
    output.translate(key ? key : "", 0);
}

} // namespace manager_texts
