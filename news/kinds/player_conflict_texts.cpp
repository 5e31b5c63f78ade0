/*
 * Holds the press wording for a dispute between a manager and his player and picks the text that
 * fits. A caller first reduces the two complaint masks to one grievance with find_grievance, then
 * passes it to find_text with the conflict kind, the part wanted (0 the headline, 1 the story) and
 * the history of the dispute. find_text takes the first row that fits, so the order of rows
 * matters wherever history can match more than one. Throughout the table person 1 is the player,
 * person 3 the manager and club 1 their club; names are filled in by the caller.
 */
#include "news/kinds/player_conflict_texts.h"

namespace player_conflict_texts {

namespace {

// Conflict kinds 1, 3 and 4 are the manager's first public answer, 5 to 7 his later move
// (worded by the player's reply, his slating before his apology), 8 and 9 the player's
// reply (worded by the manager's answer: a dismissal, then a slating, then understanding).
const PLAYER_CONFLICT_TEXT_ROW rows[] = {
    {1, underachievement, 0, always, "<%person#3-surname> unconcerned over <%person#1-surname>{s} outburst"},
    {1, rival_signing, 0, always, "<%person#3-surname> dismisses <%person#1-surname>{s} concerns"},
    {1, replacement_rumours, 0, always,
     "<%person#3-surname> unconcerned over <%person#1-surname>{s} outburst"},
    {1, too_many_rivals, 0, always, "<%person#3-surname> dismisses <%person#1-surname>{s} concerns"},
    {1, too_few_rivals, 0, always, "<%person#3-surname> unconcerned over <%person#1-surname>{s} outburst"},
    {1, key_player_sold, 0, always, "<%person#3-surname> dismisses <%person#1-surname>{s} concerns"},
    {1, youngster_sold, 0, always, "<%person#3-surname> unconcerned over <%person#1-surname>{s} outburst"},
    {1, speculation, 0, always, "<%person#3-surname> dismisses <%person#1-surname>{s} concerns"},
    {1, no_complaint, 0, always, "<%person#3-surname> unconcerned over <%person#1-surname>{s} outburst"},
    {1, underachievement, 1, always,
     "<%club#1> boss <%person#3> spoke to journalists outside the club's ground and revealed that he wasn't "
     "overly concerned by <%person#1>{s} recent comments in the press over the club's current "
     "underachievment.\n\n<%person#3-surname> went on to declare that he feels the club is going in the "
     "right direction and would soon start to turn the corner."},
    {1, rival_signing, 1, always,
     "Speaking to a local paper, <%club#1> boss <%person#3> dismissed his player <%person#1>{s} concerns at "
     "the arrival of the club's latest signing.\n\n<%person#3-surname> went on to reveal that he saw nothing "
     "wrong with a bit of competition for places."},
    {1, replacement_rumours, 1, always,
     "Folowing <%person#1>{s} recent revelations that he has become unsettled due to the recent media "
     "speculation linking the club with potential signings who could come in and jeopardise his own future "
     "at the club, <%club#1> boss <%person#3> revealed that thinks <%person#1-surname>{s} concerns are "
     "unfounded."},
    {1, too_many_rivals, 1, always,
     "At a hastily arranged press conference <%club#1> boss <%person#3> dismissed <%person#1>{s} concerns "
     "over the number of rival players in the squad.\n\n<%person#3-surname> declared that he hopes the "
     "competition for places will bring out the best in <%person#1-surname>."},
    {1, too_few_rivals, 1, always,
     "<%club#1> boss <%person#3> has revealed in his regular newspaper column that he wasn't concerned by "
     "<%person#1>{s} comments in the press over the club's apparent lack of depth to the "
     "squad.\n\n<%person#3-surname> declared that it is up to the management to ensure that the club has an "
     "adequate playing staff."},
    {1, key_player_sold, 1, always,
     "Speaking to a local radio station, <%club#1> boss <%person#3> appeared to be unconcerned after his own "
     "player <%person#1> made comments to the press about the recent sale of a first team "
     "player.\n\n<%person#3-surname>, when challenged on this issue, simply declared that "
     "<%person#1-surname> would have to live with it."},
    {1, youngster_sold, 1, always,
     "Interviewed for a local radio station, <%club#1> boss <%person#3> appeared to be unconcerned after his "
     "own player <%person#1> made comments to the press about the recent sale of one of the club's most "
     "promising youngsters.\n\n<%person#3-surname>, when challenged on this issue, just dismissed it as "
     "insignificant and declared that <%person#1-surname> shouldn't be concerned with such matters."},
    {1, speculation, 1, always,
     "<%club#1> boss <%person#3> spoke to journalists outside the club's ground yesterday and appeared "
     "unaffected by <%person#1>{s} recent revelations that he has become unsettled following the recent "
     "media speculation linking him with another club.\n\n<%person#3-surname> dismissed these concerns by "
     "declaring that modern football players will simply have to get used to this sort of speculation more "
     "and more."},
    {3, underachievement, 0, always, "<%person#3-surname> slams <%person#1-surname> over concerns"},
    {3, rival_signing, 0, always, "<%person#3-surname> tells <%person#1-surname> to grow up"},
    {3, replacement_rumours, 0, always,
     "<%person#3-surname> slams <%person#1-surname> over player's concerns"},
    {3, too_many_rivals, 0, always, "<%person#3-surname> blasts <%person#1-surname>"},
    {3, too_few_rivals, 0, always, "<%person#3-surname> slams <%person#1-surname> over player's concerns"},
    {3, key_player_sold, 0, always, "<%person#3-surname> gets tough with <%person#1-surname>"},
    {3, youngster_sold, 0, always, "<%person#3-surname> slams <%person#1-surname> over player's concerns"},
    {3, speculation | no_complaint, 0, always,
     "<%person#3-surname> hits back over <%person#1-surname>{s} concerns"},
    {3, underachievement, 1, always,
     "Speaking to a local radio station, <%club#1> boss <%person#3> has blasted his own player <%person#1> "
     "over his comments to the press concerning the club's current underachievment.\n\n<%person#3-surname> "
     "went on to say that if certain senior members of the squad would start performing to their full "
     "potential, the club could get out of its recent slump."},
    {3, rival_signing, 1, always,
     "Speaking to a local paper, <%club#1> boss <%person#3> challenged his player <%person#1> to respond to "
     "the club's recent signing by forcing the new arrival to sit on the bench.\n\n<%person#3-surname> went "
     "on to warn <%person#1-surname> that if he can't stand the competition for his place then he will look "
     "to offload him."},
    {3, replacement_rumours, 1, always,
     "<%club#1> boss <%person#3> spoke to journalists outside the club's ground and admitted his concern "
     "over <%person#1>{s} recent revelations that he has become unsettled by rumours in the press that he is "
     "about to be replaced.\n\n<%person#3-surname> went on to criticise <%person#1-surname> by declaring "
     "that if he couldn't deal with media speculation then there obviously wasn't going to be much of a "
     "future for him at the club."},
    {3, too_many_rivals, 1, always,
     "<%club#1> boss <%person#3> has revealed in his regular newspaper column that he can't understand "
     "<%person#1>{s} concerns about there being too many players in the squad that can play in his "
     "position.\n\n<%person#3-surname> went on to blast the <%position#1-lowercase> by claiming that if the "
     "club were to progress then more players would have to be brought in."},
    {3, too_few_rivals, 1, always,
     "At a hastily arranged press conference <%club#1> boss <%person#3> declared his disbelief at "
     "<%person#1>{s} concerns over the lack of competition for places at the club.\n\n<%person#3-surname> "
     "went on to suggest that if the squad was strengthened then <%person#1-surname> might have to get used "
     "to life on the bench."},
    {3, key_player_sold, 1, always,
     "<%club#1> boss <%person#3> could not hide his disappointment after <%person#1> revealed to the press "
     "that he was concerned over the recent sale of a key member of the first team "
     "squad.\n\n<%person#3-surname> went on to suggest that <%person#1-surname> might be the next one out "
     "the door."},
    {3, youngster_sold, 1, always,
     "<%club#1> boss <%person#3> could not hide his anger after <%person#1> announced to the press that he "
     "was concerned over the recent sale of one of the club's most promising "
     "youngsters.\n\n<%person#3-surname> went on to imply that <%person#1-surname> could be the next player "
     "to be shown the door."},
    {3, speculation, 1, always,
     "Folowing <%person#1>{s} recent revelations that he has become unsettled by media speculation linking "
     "him with a move away from the club, <%club#1> boss <%person#3> has revealed to journalists at the "
     "club's training ground that <%person#1-surname> should grow up and learn to ignore such rumours."},
    {4, underachievement, 0, always, "<%person#3-surname> has sympathy for <%person#1-surname>{s} concerns"},
    {4, rival_signing, 0, always, "<%person#3-surname> surprise at <%person#1-surname>{s} concern"},
    {4, replacement_rumours, 0, always, "<%person#3-surname> has sympathy for <%person#1-surname> concerns"},
    {4, too_many_rivals, 0, always, "<%person#3-surname> shows understanding for <%person#1-surname>"},
    {4, too_few_rivals, 0, always, "<%person#3-surname> has sympathy for <%person#1-surname> concerns"},
    {4, key_player_sold, 0, always, "<%person#3-surname> understands <%person#1-surname>{s} concerns"},
    {4, youngster_sold, 0, always, "<%person#3-surname> has sympathy for <%person#1-surname> concerns"},
    {4, speculation, 0, always, "<%person#3-surname> understands <%person#1-surname>{s} concerns"},
    {4, no_complaint, 0, always, "<%person#3-surname> has sympathy for <%person#1-surname> concerns"},
    {4, underachievement, 1, always,
     "<%club#1> boss <%person#3> spoke to journalists outside the club's ground and admitted that although "
     "he wasn't happy with his team's recent results, he was sure that he could turn things round with the "
     "help of the players.\n\n<%person#3-surname> went on to declare that he understood <%person#1>{s} "
     "outburst and hoped that the player could forget about his concerns and help the club climb the table."},
    {4, rival_signing, 1, always,
     "At a hastily arranged press conference <%club#1> boss <%person#3> expressed his surprise that "
     "<%person#1> had aired his concerns over a recent signing.\n\n<%person#3-surname> went on to admit that "
     "he felt his new signing would offer something different to the team, although he could understand "
     "<%person#1-surname>{s} insecurity."},
    {4, replacement_rumours, 1, always,
     "Speaking to a local paper, <%club#1> boss <%person#3> confirmed that he could understand "
     "<%person#1>{s} concerns at being replaced.\n\n<%person#3-surname> admitted he wouldn't expect any of "
     "his players to be happy about increased competition for places, but they will have to learn that life "
     "is tough sometimes."},
    {4, too_many_rivals, 1, always,
     "Speaking to a local radio station, <%club#1> boss <%person#3> backed his player <%person#1> over his "
     "concerns that there were too many players in his position at the club.\n\n<%person#3-surname> admitted "
     "that he may be looking to offload one or two players in the future."},
    {4, too_few_rivals, 1, always,
     "<%club#1> boss <%person#3> has revealed in his regular newspaper column that he understands "
     "<%person#1>{s} concern at the lack of depth in the squad.\n\n<%person#3-surname> went on to suggest "
     "that he had several players he would like to bring to the club and hoped there would be some "
     "developments in the near future."},
    {4, key_player_sold, 1, always,
     "Folowing <%person#1>{s} recent outburst over the sale of a key first team player, <%club#1> boss "
     "<%person#3> revealed to journalists at the club's training ground that he understood the player's "
     "concerns and would be looking to rectify the situation in the near future."},
    {4, youngster_sold, 1, always,
     "Folowing <%person#1>{s} recent outburst over the sale of a promising youngster, <%club#1> boss "
     "<%person#3> revealed to journalists at the club's training ground that he understood the player's "
     "concerns and would be looking to rectify the situation as soon as he could."},
    {4, speculation, 1, always,
     "<%club#1> boss <%person#3> had sympathy for <%person#1> after he revealed that the recent speculation "
     "linking him with a move away from the club is becoming unsettling.\n\n<%person#3-surname> went on to "
     "declare that with the media presence increasing in the game at the moment, players were going to have "
     "to get used to these pressure situations more and more."},
    {5, underachievement, 0, always, "<%person#3-surname> ends conflict with <%person#1-surname>"},
    {5, rival_signing, 0, always, "<%person#3-surname> ends conflict with <%person#1-surname>"},
    {5, replacement_rumours, 0, always, "<%person#3-surname> ends feud with <%person#1-surname>"},
    {5, too_many_rivals, 0, always, "<%person#3-surname> ends conflict with <%person#1-surname>"},
    {5, too_few_rivals, 0, always, "<%person#3-surname> ends feud with <%person#1-surname>"},
    {5, key_player_sold, 0, always, "<%person#3-surname> ends conflict with <%person#1-surname>"},
    {5, youngster_sold, 0, always, "<%person#3-surname> ends feud with <%person#1-surname>"},
    {5, speculation, 0, always, "<%person#3-surname> ends conflict with <%person#1-surname>"},
    {5, no_complaint, 0, always, "<%person#3-surname> ends feud with <%person#1-surname>"},
    {5, underachievement, 1, player_slammed,
     "Speaking to a local radio station, <%club#1> boss <%person#3> has revealed that he was disappointed "
     "with <%person#1>{s} recent comments but was prepared to put a line under these recent events for the "
     "sake of the club."},
    {5, underachievement, 1, player_apologised,
     "Speaking to a local paper, <%club#1> boss <%person#3> has stated that he is happy with <%person#1>{s} "
     "apology and wants to put the whole saga behind him so he can concentrate on taking the club as far as "
     "possible."},
    {5, rival_signing, 1, player_slammed,
     "In a hastily arranged press conference <%club#1> boss <%person#3> announced that even though "
     "<%person#1> had made disrespectful coments about him in the press, he was prepared to forget the whole "
     "thing had happened and get on with club affairs."},
    {5, rival_signing, 1, player_apologised,
     "<%club#1> boss <%person#3> has revealed in his regular newspaper column that he has accepted "
     "<%person#1>{s} apology and is now looking to the future of the club."},
    {5, replacement_rumours, 1, player_slammed,
     "<%club#1> boss <%person#3> has revealed in his regular newspaper column that he has come to terms with "
     "<%person#1>{s} recent comments and was now prepared to forgive and forget."},
    {5, replacement_rumours, 1, player_apologised,
     "At a brief press conference <%club#1> boss <%person#3> has revealed that he was happy that <%person#1> "
     "had apologised and is now content to letter the matter drop."},
    {5, too_many_rivals, 1, player_slammed,
     "Speaking to a local paper, <%club#1> boss <%person#3> has criticised <%person#1> for his recent "
     "outburst but admitted that he couldn't afford to let this conflict go on any longer and was prepared "
     "to call an end to the matter."},
    {5, too_many_rivals, 1, player_apologised,
     "Speaking to a local radio station, <%club#1> boss <%person#3> has revealed his delight that "
     "<%person#1> had finally come to his senses and apologised for his outburst.\n\n<%person#3-surname> "
     "went on to state that, as far as he was concerned, the matter was now resolved."},
    {5, too_few_rivals, 1, player_slammed,
     "Speaking to a local paper, <%club#1> boss <%person#3> has revealed that he is prepared to ignore "
     "<%person#1>{s} recent outburst and end the matter.\n\n<%person#3-surname> stated that the remarks by "
     "<%person#1-surname> were made in the heat of the moment."},
    {5, too_few_rivals, 1, player_apologised,
     "Speaking to a local radio station, <%club#1> boss <%person#3> confirmed that he has accepted "
     "<%person#1>{s} apology following the player's outburst.\n\n<%person#3-surname> insisted that the "
     "matter was now closed and that the media should get back to concentrating on the real football "
     "matters."},
    {5, key_player_sold, 1, player_slammed,
     "In a brief press conference yesterday evening, <%club#1> boss <%person#3> announced that he was happy "
     "that the matter between himself and his player <%person#1> had now been resolved and he did not wish "
     "to comment any further on the issue."},
    {5, key_player_sold, 1, player_apologised,
     "<%club#1> boss <%person#3> has revealed in his regular newspaper column that he was happy with "
     "<%person#1>{s} apology and would not take the matter any further."},
    {5, youngster_sold, 1, player_slammed,
     "Interviewed in a local paper, <%club#1> boss <%person#3> seemed to be fairly content as he revealed "
     "that he was now happy that the issue involving his player <%person#1> was now resolved."},
    {5, youngster_sold, 1, player_apologised,
     "In an interview with a local television station, <%club#1> boss <%person#3> admitted that he had "
     "accepted <%person#1>{s} apology and would not be looking to take the matter any further, thus "
     "confirming what most reporters had been speculating all week."},
    {5, speculation, 1, player_slammed,
     "In a brief press conference at the club's training ground yesterday, <%club#1> boss <%person#3> "
     "announced that he was disappointed with <%person#1>{s} recent remarks about him but was prepared to "
     "bring the matter to an end for the good of the club."},
    {5, speculation, 1, player_apologised,
     "<%club#1> boss <%person#3> has revealed in his regular newspaper column that he was happy to accept "
     "<%person#1>{s} apology and would not be looking to continue the conflict any more."},
    {6, underachievement, 0, always, "<%person#3-surname> warns <%person#1-surname> over future conduct"},
    {6, rival_signing, 0, always, "<%person#3-surname>{s} warning to <%person#1-surname>"},
    {6, replacement_rumours, 0, always, "<%person#3-surname> warns <%person#1-surname> over future conduct"},
    {6, too_many_rivals, 0, always, "<%person#3-surname>{s} warning to <%person#1-surname>"},
    {6, too_few_rivals, 0, always, "<%person#3-surname> warns <%person#1-surname> over future conduct"},
    {6, key_player_sold, 0, always, "<%person#3-surname>{s} warning to <%person#1-surname>"},
    {6, youngster_sold, 0, always, "<%person#3-surname> warns <%person#1-surname> over future conduct"},
    {6, speculation, 0, always, "<%person#3-surname>{s} warning to <%person#1-surname>"},
    {6, no_complaint, 0, always, "<%person#3-surname> warns <%person#1-surname> over future conduct"},
    {6, underachievement, 1, player_slammed,
     "Speaking to a local paper, <%club#1> boss <%person#3> has revealed his disappointment following "
     "<%person#1>{s} recent outburst.\n\n<%person#3-surname> said that <%person#1-surname>{s} future conduct "
     "would be under the microscope and warned him that any further controversy could see him leave the "
     "club."},
    {6, underachievement, 1, player_apologised,
     "Speaking to a local radio station, <%club#1> boss <%person#3> has stated that he is happy with "
     "<%person#1>{s} recent apology.\n\n<%person#3-surname> did have a warning for <%person#1-surname> "
     "however, stating that he would not stand for any more controversy from the player in the future."},
    {6, rival_signing, 1, player_slammed,
     "At a hastily arranged press conference <%club#1> boss <%person#3> announced to the gathering "
     "journalists that he would not stand for any more indiscipline from <%person#1>.\n\nLooking determined, "
     "<%person#3-surname> stated that if anything like this happened in the future, the player would no "
     "longer be welcome at the club."},
    {6, rival_signing, 1, player_apologised,
     "<%club#1> boss <%person#3> has revealed in an interview with a local newspaper that he was happy to "
     "accept <%person#1>{s} apology on condition that the events of the past week would not be repeated."},
    {6, replacement_rumours, 1, player_slammed,
     "Speaking to a local paper, <%club#1> boss <%person#3> had a stern warning for his player <%person#1> "
     "following his recent outburst.\n\n<%person#3-surname> revealed that he would not tolerate any such "
     "flippancy from the player in future."},
    {6, replacement_rumours, 1, player_apologised,
     "In a talk show for a local radio station, <%club#1> boss <%person#3> revealed that he was happy with "
     "<%person#1>{s} recent apology but warned that the player's future conduct would be subject to intense "
     "scrutiny."},
    {6, too_many_rivals, 1, player_slammed,
     "In a hastily arranged press conference <%club#1> boss <%person#3> announced that he would not accept "
     "any more outbursts from <%person#1> in the future."},
    {6, too_many_rivals, 1, player_apologised,
     "<%club#1> boss <%person#3> has revealed in his regular newspaper column that he has accepted "
     "<%person#1>{s} apology and warned the player about his future conduct."},
    {6, too_few_rivals, 1, player_slammed,
     "Speaking to a local paper, <%club#1> boss <%person#3> stated his deep regret that <%person#1> felt it "
     "necessary to criticise him in public and went on to warn <%person#1-surname> that he would be keeping "
     "a close eye on his future conduct."},
    {6, too_few_rivals, 1, player_apologised,
     "Speaking to a local radio station, <%club#1> boss <%person#3> has stated his desire to end the "
     "conflict with <%person#1> but had a stern warning to the player over his future conduct."},
    {6, key_player_sold, 1, player_slammed,
     "Speaking to assembled journalists at the club's training ground, <%club#1> boss <%person#3> announced "
     "that he was extremely unhappy with <%person#1>{s} recent outburst.\n\nHe added that he was prepared to "
     "forget about it however, as long as there was no repeat performance in the future."},
    {6, key_player_sold, 1, player_apologised,
     "<%club#1> boss <%person#3> has revealed in his regular newspaper column that he is content to forget "
     "about the recent incidents as long as there is no reoccurrence in the future."},
    {6, youngster_sold, 1, player_slammed,
     "Speaking to a local paper, <%club#1> boss <%person#3> has told of his hurt at <%person#1>{s} recent "
     "criticism and revealed that he would not stand for any more disrespect in the future."},
    {6, youngster_sold, 1, player_apologised,
     "Speaking to a local radio station, <%club#1> boss <%person#3> was full of praise for <%person#1> after "
     "his recent apology but warned that he would be keeping a close eye on him in the future."},
    {6, speculation, 1, player_slammed,
     "At a press conference yesterday <%club#1> boss <%person#3> announced that although he didn't like "
     "being criticised by <%person#1>, he was prepared to drop the matter as long as it is not repeated in "
     "the future."},
    {6, speculation, 1, player_apologised,
     "<%club#1> boss <%person#3> has revealed in an interview with a local journalist that he has accepted "
     "<%person#1>{s} apology and would not take the matter any further providing the player remains "
     "professional in the future."},
    {7, underachievement, 0, always, "<%person#3-surname>{s} reprimand to <%person#1-surname>"},
    {7, rival_signing, 0, always, "<%person#3-surname>{s} to take action against <%person#1-surname>"},
    {7, replacement_rumours, 0, always, "<%person#3-surname>{s} reprimand to <%person#1-surname>"},
    {7, too_many_rivals, 0, always, "<%person#3-surname>{s} to take action against <%person#1-surname>"},
    {7, too_few_rivals, 0, always, "<%person#3-surname>{s} reprimand to <%person#1-surname>"},
    {7, key_player_sold, 0, always, "<%person#3-surname>{s} to take action against <%person#1-surname>"},
    {7, youngster_sold, 0, always, "<%person#3-surname>{s} reprimand to <%person#1-surname>"},
    {7, speculation, 0, always, "<%person#3-surname>{s} to take action against <%person#1-surname>"},
    {7, no_complaint, 0, always, "<%person#3-surname>{s} reprimand to <%person#1-surname>"},
    {7, underachievement, 1, player_slammed,
     "At a hastily arranged press conference, <%club#1> boss <%person#3> announced that he would deal with "
     "<%person#1> in due course following the player's recent outburst."},
    {7, underachievement, 1, player_apologised,
     "<%club#1> boss <%person#3> has revealed in his regular newspaper column that he would be having harsh "
     "words with <%person#1>, even though the player had recently apologised for his "
     "behaviour.\n\n<%person#3-surname> added that the player would be disciplined by the club, although he "
     "hadn't yet decided how severe that punishment would be."},
    {7, rival_signing, 1, player_slammed,
     "Speaking to a journalist from the local paper, <%club#1> boss <%person#3> did not try to hide his "
     "anger at <%person#1>{s} recent outburst.\n\n<%person#3-surname> revealed that this latest controversy "
     "would lead to serious repercussions for <%person#1-surname>."},
    {7, rival_signing, 1, player_apologised,
     "Speaking to a local radio station, <%club#1> boss <%person#3> revealed that he would be taking action "
     "against <%person#1> following his initial outburst to the press.\n\n<%person#3-surname> stated that "
     "<%person#1-surname>{s} recent apology might just have been enough to save his career at the club but "
     "warned that disciplinary action would still be taken."},
    {7, replacement_rumours, 1, player_slammed,
     "Speaking at a brief press conference yesterday afternoon, <%club#1> boss <%person#3> announced that "
     "action would indeed be taken against <%person#1>.\n\nThis follows the player's recent public criticism "
     "of his manager."},
    {7, replacement_rumours, 1, player_apologised,
     "<%club#1> boss <%person#3> has revealed in the back pages of a local newspaper that <%person#1>{s} "
     "apology had gone some way to mending the rift, but felt that he needed to make an example of the "
     "<%position#1-lowercase> to ensure that none of the other players in the squad would consider doing the "
     "same."},
    {7, too_many_rivals, 1, player_slammed,
     "In a hastily arranged press conference yesterday evening, <%club#1> boss <%person#3> announced that he "
     "was disappointed with <%person#1>{s} recent outburst and would be taking action against the player in "
     "due course."},
    {7, too_many_rivals, 1, player_apologised,
     "<%club#1> boss has <%person#3> written in his regular newspaper column that he was happy to accept "
     "<%person#1>{s} apology but still felt that some sort of disciplinary action should be taken against "
     "the player."},
    {7, too_few_rivals, 1, player_slammed,
     "Speaking to a local paper, <%club#1> boss <%person#3> declared that <%person#1>{s} future at the club "
     "hung in the balance following the player's public outburst."},
    {7, too_few_rivals, 1, player_apologised,
     "Speaking outside the club's training ground this morning, <%club#1> boss <%person#3> revealed to the "
     "gathering journalists that he had accepted <%person#1>{s} public apology but felt that some form of "
     "punishment was still required."},
    {7, key_player_sold, 1, player_slammed,
     "Speaking to a local paper, <%club#1> boss <%person#3> hit back at <%person#1> following his recent "
     "criticism that the club was selling its best players.\n\n<%person#3-surname> declared that the player "
     "was walking a very thin line and was actually very lucky to still be at the club."},
    {7, key_player_sold, 1, player_apologised,
     "In an interview with a local radio station, <%club#1> boss <%person#3> revealed that he was perfectly "
     "happy to accept <%person#1>{s} recent apology.\n\nHowever, he warned that action would still be taken "
     "against the player in accordance with the club's disciplinary policy."},
    {7, youngster_sold, 1, player_slammed,
     "In yesterday's evening press conference, <%club#1> boss <%person#3> announced to the waiting "
     "journalists that he wasn't happy with <%person#1>{s} recent outburst and would deal with the player in "
     "his own way."},
    {7, youngster_sold, 1, player_apologised,
     "<%club#1> boss <%person#3> has revealed in his regular newspaper column that he felt <%person#1>{s} "
     "recent apology might have come too late.\n\n<%person#3-surname> stated that he was considering "
     "<%person#1-surname>{s} future at the club and he would certainly be taking appropriate disciplinary "
     "action."},
    {7, speculation, 1, player_slammed,
     "Speaking to a journalist from the local paper, <%club#1> boss <%person#3> could not hide his anger at "
     "the bold and acerbic nature of <%person#1>{s} recent comments.\n\n<%person#3-surname> insisted that "
     "some form of disciplinary action would be taken against the player in due course."},
    {7, speculation, 1, player_apologised,
     "In an interview with a local radio station, <%club#1> boss <%person#3> revealed that <%person#1>{s} "
     "apology for his recent outburst may well have saved the player's future at the "
     "club.\n\n<%person#3-surname> warned however that some form of disciplinary action would be taken "
     "against the player in due course."},
    {8, underachievement, 0, always, "<%person#1-surname>{s} apology to his manager"},
    {8, rival_signing, 0, always, "<%person#1-surname> apologises to his manager"},
    {8, replacement_rumours, 0, always, "<%person#1-surname>{s} apology to his manager"},
    {8, too_many_rivals, 0, always, "<%person#1-surname>{s} apology to his manager"},
    {8, too_few_rivals, 0, always, "<%person#1-surname> apologises to his manager"},
    {8, key_player_sold, 0, always, "<%person#1-surname>{s} apology to his manager"},
    {8, youngster_sold, 0, always, "<%person#1-surname> apologises to his manager"},
    {8, speculation | no_complaint, 0, always, "<%person#1-surname>{s} apology to his manager"},
    {8, underachievement, 1, manager_dismissed,
     "<%club#1> player <%person#1> has apologised to his manager <%person#3>.\n\n<%person#1-surname> "
     "revealed to the gathering media that he regretted his recent outburst regarding the club's current "
     "league position.\n\nThe player than went on to commit his future to the club and stressed his desire "
     "to help the club get back to the position it deserves."},
    {8, underachievement, 1, manager_slammed,
     "In a hastily arranged press conference <%club#1> player <%person#1> has apologised to his manager "
     "<%person#3>.\n\nAlthough <%person#1-surname> disagreed with his manager's comments to the press which "
     "apparantly blamed his players for the club's poor league position, he declared that he was willing to "
     "toe the line and try and get the club back on its feet."},
    {8, underachievement, 1, manager_understood,
     "Speaking to a local radio station, <%club#1> player <%person#1> has publicly apologised to his manager "
     "<%person#3>.\n\n<%person#1-surname> was disappointed however with his manager's comments regarding the "
     "club's poor league position.\n\nThe player went on to confirm that he was willing to buckle down and "
     "help the club inprove it form on the pitch."},
    {8, rival_signing, 1, manager_dismissed,
     "<%club#1> player <%person#1> was in apologetic mood as he spoke to the gathering "
     "media.\n\n<%person#1-surname> revealed that he was slightly disappointed in his manager <%person#3>{s} "
     "lack of concern for his current situation at the club.\n\nHe went on to reveal that he is willing to "
     "knuckle down and prove himself as a first team player."},
    {8, rival_signing, 1, manager_slammed,
     "Speaking to a local newspaper <%club#1> player <%person#1> apologised to his manager "
     "<%person#3>.\n\nThis follows <%person#1-surname>{s} concerns over the recent signing of a rival "
     "player.\n\n<%person#3-surname> challenged the player to fight for his place in the team or leave the "
     "club.\n\n<%person#1-surname> added that he is now willing to accept his manager's transfer decisions."},
    {8, rival_signing, 1, manager_understood,
     "<%club#1> player <%person#1> spoke to journalists outside the club's ground yesterday evening and "
     "admitted that he is happy that his manager has shown understanding with regards to the recent signing "
     "of a rival player.\n\nHe added that he wishes to repay the boss with his performances on the pitch."},
    {8, replacement_rumours, 1, manager_dismissed,
     "<%club#1> player <%person#1> has revealed in his regular newspaper column that he was sorry about "
     "making his concerns public, over the recent media speculation regarding the club looking to sign a "
     "replacement for him."},
    {8, replacement_rumours, 1, manager_slammed,
     "<%club#1> player <%person#1> has apologised to his manager <%person#3>.\n\nThis follows "
     "<%person#3-surname>{s} comments in the media suggesting that if <%person#1-surname> couldn't handle "
     "the media speculation then he should quit.\n\nThe player went on to confirm that he will concentrate "
     "on improving his performances in the hope that the club won't need to find a replacement for him."},
    {8, replacement_rumours, 1, manager_understood,
     "<%club#1> player <%person#1> spoke to journalists outside the club's training ground and apologised to "
     "his manager <%person#3>.\n\n<%person#1-surname>{s} has stated that he no longer believes that the club "
     "are still trying to force him out by leaking stories to the press about the club looking to sign a "
     "replacement for him."},
    {8, too_many_rivals, 1, manager_dismissed,
     "Speaking to a local newspaper, <%club#1> player <%person#1> has made a public apology to his manager "
     "<%person#3>.\n\nThis follows recent commments to the press concerning the number of rival players at "
     "the club.\n\n<%person#1-surname> declared that he has now come to terms with the increased competition "
     "for a place in the starting line up."},
    {8, too_many_rivals, 1, manager_slammed,
     "<%club#1> player <%person#1> spoke to journalists outside the club's training ground and admitted that "
     "he was sorry about his outburst following the arrival of further rival <%position#1>s at the club."},
    {8, too_many_rivals, 1, manager_understood,
     "<%club#1> player <%person#1> was clearly in apologetic mood as he spoke to the gathering "
     "media.\n\nHaving given the matter some consideration, <%person#1-surname> now feels that his manager "
     "is right to look to strengthen the squad."},
    {8, too_few_rivals, 1, manager_dismissed,
     "<%club#1> player <%person#1> spoke to journalists outside the club's ground and apologised to his "
     "manager <%person#3> with regard to his recent comments that he was concerned by the lack of depth to "
     "the squad.\n\n<%person#1-surname> now accepts that the manager's decision is final and that he will "
     "look to stay out of club affairs in the future."},
    {8, too_few_rivals, 1, manager_slammed,
     "Following <%club#1> manager <%person#3>{s} suggestion that <%person#1> might be languishing on the "
     "sidelines if new players were brought in to the club, <%person#1-surname> has made a public apology to "
     "his manager and hopes that <%person#3-surname> doesn't hold this outburst against him in the future."},
    {8, too_few_rivals, 1, manager_understood,
     "At a brief press conference, <%club#1> player <%person#1> has made a public apology to his manager "
     "<%person#3>.\n\nThis follows shortly after the player blamed his manager for letting the squad size "
     "drop down to a dangerously low level.\n\n<%person#3-surname> went on to confirm his commitment to the "
     "club."},
    {8, key_player_sold, 1, manager_dismissed,
     "Following <%club#1-short> manager <%person#3>{s} recent dismissal of <%person#1>{s} concern at the "
     "sale of one of the squad's key players, <%person#1-surname> has publicly apologised to his manager and "
     "vowed to concentrate on his own performances rather than club matters."},
    {8, key_player_sold, 1, manager_slammed,
     "<%club#1> player <%person#1> spoke to journalists outside the club's training ground and admitted that "
     "he is sorry for questioning his manager's transfer policy.\n\n<%person#1-surname> spoke openly to the "
     "press and revealed that he was sure the manager was only doing what was best for the club."},
    {8, key_player_sold, 1, manager_understood,
     "<%club#1> player <%person#1> was a little apologetic as he spoke to the gathering media yesterday "
     "evening.\n\n<%person#1-surname> revealed that he was now happy that <%person#3> had understood his "
     "concerns regarding the recent departure of a key first team player and was hopeful that the manager "
     "would rectify the situation soon."},
    {8, youngster_sold, 1, manager_dismissed,
     "Following <%club#1-short> manager <%person#3>{s} recent dismissal of his own player <%person#1>{s} "
     "concerns over the sale of one of the squad's most promising youngsters, <%person#1-surname> has "
     "publicly apologised to his manager and has vowed to concentrate on his own performances rather than "
     "club matters."},
    {8, youngster_sold, 1, manager_slammed,
     "<%club#1> player <%person#1> chatted to journalists outside the club's training ground yesterday and "
     "admitted that he is sorry for questioning his manager's transfer policy.\n\n<%person#1-surname> spoke "
     "openly to the press and revealed that he was sure the manager only do what was best for the club."},
    {8, youngster_sold, 1, manager_understood,
     "<%club#1> player <%person#1> was a little apologetic as he spoke to the media yesterday at a brief "
     "press conference.\n\nThis latest twist in the ongoing saga comes as <%person#1-surname> revealed that "
     "he was now happy with his manager's acceptance of his concerns regarding the recent departure of a key "
     "first team player.\n\n<%person#1-surname> added that he was hopeful his manager would rectify the "
     "situation soon."},
    {8, speculation, 1, manager_dismissed,
     "<%club#1> player <%person#1> has apologised to his manager <%person#3>.\n\nThis follows "
     "<%person#3-surname>{s} comments in the media suggesting that <%person#1-surname> should start getting "
     "used to being linked to other clubs.\n\nThe player went on to state that he respects his manager and "
     "hopes that his boss won't hold his outburst against him in the future."},
    {8, speculation, 1, manager_slammed,
     "<%club#1> player <%person#1> has revealed in his regular newspaper column that he is sorry for going "
     "public about his concerns regarding the recent transfer speculation surrounding him."},
    {8, speculation, 1, manager_understood,
     "<%club#1> player <%person#1> spoke to journalists outside the club's training ground and apologised to "
     "his manager <%person#3>.\n\n<%person#1-surname> still believes that the club should do more to protect "
     "their players from the constant transfer speculation but accepts that it is not always possible."},
    {9, underachievement, 0, always, "<%person#1-surname> hits back at his manager"},
    {9, rival_signing, 0, always, "<%person#1-surname> slams his manager"},
    {9, replacement_rumours, 0, always, "<%person#1-surname> hits back at his manager"},
    {9, too_many_rivals, 0, always, "<%person#1-surname> slams his manager"},
    {9, too_few_rivals, 0, always, "<%person#1-surname> hits back at his manager"},
    {9, key_player_sold, 0, always, "<%person#1-surname> slams his manager"},
    {9, youngster_sold, 0, always, "<%person#1-surname> hits back at his manager"},
    {9, speculation, 0, always, "<%person#1-surname> slams his manager"},
    {9, no_complaint, 0, always, "<%person#1-surname> hits back at his manager"},
    {9, underachievement, 1, manager_dismissed,
     "<%club#1> player <%person#1> has reportedly slammed his manager <%person#3> after the team's training "
     "session today.\n\n<%person#1-surname> revealed to the gathering media that he was angry at "
     "<%person#3>{s} apparent lack of concern regarding the club's current league position."},
    {9, underachievement, 1, manager_slammed,
     "At a hastily arranged press conference <%club#1> player <%person#1> came out with all guns blazing to "
     "criticise his manager <%person#3>.\n\n<%person#1-surname> disagreed strongly with his manager's "
     "comments to the press in which the players were blamed for the club's poor league position.\n\nThe "
     "player then placed the blame firmly with the club's management team."},
    {9, underachievement, 1, manager_understood,
     "Speaking to a local radio station, <%club#1> player <%person#1> has criticised his manager "
     "<%person#3>.\n\n<%person#1-surname> was disappointed with his manager's comments regarding the club's "
     "poor league position.\n\nThe player went on to suggest that he was looking for his boss to make "
     "drastic changes to tactics and personnel at the club in order for the team to get back up the table."},
    {9, rival_signing, 1, manager_dismissed,
     "At a press conference yesterday, <%club#1> player <%person#1> was clearly upset and angry as he spoke "
     "to the assembled media.\n\n<%person#1-surname> revealed that he was disappointed in his manager "
     "<%person#3>{s} lack of concern for his current situation at the club.\n\nHe went on to reveal that he "
     "feels as though <%person#3> has lost confidence in him and this was reflected in the decision to bring "
     "in a rival player."},
    {9, rival_signing, 1, manager_slammed,
     "Speaking to a local newspaper, <%club#1> player <%person#1> has hit back at his manager "
     "<%person#3>.\n\nThis latest twist in the ongoing saga follows <%person#3-surname>{s} public challenge "
     "to <%person#1-surname> to fight for his place in the team or leave the club after the player "
     "complained about the recent signing of another <%position#1-lowercase>.\n\n<%person#1-surname> added "
     "that maybe the manager should look closer to home before dishing out ultimatums."},
    {9, rival_signing, 1, manager_understood,
     "<%club#1> player <%person#1> spoke to journalists outside the club's training ground and admitted that "
     "although his manager has shown understanding with regards to the recent signing of a rival player, he "
     "still feels threatened and wants the situation resolved soon."},
    {9, replacement_rumours, 1, manager_dismissed,
     "<%club#1> player <%person#1> has revealed in his regular newspaper column that he was extremely "
     "disappointed with his manager <%person#3>{s} reaction to his concerns over the recent media "
     "speculation regarding the club looking to sign a replacement for him."},
    {9, replacement_rumours, 1, manager_slammed,
     "<%club#1> player <%person#1> has blasted his manager <%person#3>.\n\nThis follows "
     "<%person#3-surname>{s} comments in the media suggesting that if <%person#1-surname> couldn't handle "
     "the media speculation then he should quit.\n\nThe player went on to berate his manager for not "
     "protecting his players from the media and, by not dismissing the rumours, declared that he was "
     "creating bad feeling amongst the squad."},
    {9, replacement_rumours, 1, manager_understood,
     "<%club#1> player <%person#1> spoke to journalists outside the club's training ground yesterday and "
     "broadly criticised his manager <%person#3>.\n\n<%person#1-surname> stated his belief that the club are "
     "still trying to force him out by leaking stories to the press about the club looking to sign a "
     "replacement for him."},
    {9, too_many_rivals, 1, manager_dismissed,
     "Speaking to a local newspaper <%club#1> player <%person#1> expressed his dismay at his manager "
     "<%person#3>{s} recent commments to the press.\n\n<%person#1-surname> declared that he doesn't feel up "
     "to playing under so much pressure every week and warned the management of the club that things could "
     "go seriously wrong if this situation is allowed to continue."},
    {9, too_many_rivals, 1, manager_slammed,
     "<%club#1> player <%person#1> spoke to journalists outside the club's training ground and admitted that "
     "there could be serious unrest within the squad if even more players are brought "
     "in.\n\n<%person#1-surname> made these comments following <%person#3>{s} revelation that even after "
     "receiving complaints that the squad was too large, he was planning on bringing even more players to "
     "the club."},
    {9, too_many_rivals, 1, manager_understood,
     "<%club#1> player <%person#1> was clearly in embittered mood as he spoke to the gathering media outside "
     "the club's training ground yesterday.\n\n<%person#1-surname> felt his manager's recent comments to the "
     "press about him looking to offload a couple of players to trim the size of the squad down was just a "
     "delaying tactic to appease the players that were concerned."},
    {9, too_few_rivals, 1, manager_dismissed,
     "<%club#1> player <%person#1> spoke to journalists outside the club's ground today and criticised his "
     "manager <%person#3>{s} recent comments that he wasn't concerned by the lack of depth to the "
     "squad.\n\n<%person#1-surname> thinks <%person#3-surname> is being very short-sighted in his views and "
     "that maybe the club could suffer if he stays in charge for too long."},
    {9, too_few_rivals, 1, manager_slammed,
     "Following <%club#1> manager <%person#3>{s} suggestion that <%person#1> might be languishing on the "
     "sidelines if new players were brought in to the club, <%person#1-surname> openly criticised "
     "<%person#3-surname>{s} management style by describing it as old school and that he needs to start "
     "listening to his players if he wants to keep them on his side."},
    {9, too_few_rivals, 1, manager_understood,
     "Responding to questions at a press conference, <%club#1> player <%person#1> failed to understand how "
     "and why his manager <%person#3> would let the squad get so small.\n\n<%person#3-surname> went on to "
     "suggest that before any more players leave the club, some players need to be brought in first."},
    {9, key_player_sold, 1, manager_dismissed,
     "Following <%club#1-short> manager <%person#3>{s} recent dismissal of his own player <%person#1>{s} "
     "concerns after the sale of one of the squad's key players, <%person#1-surname> has hit back at his "
     "manager by claiming that he doesn't feel <%person#3-surname> is taking his concerns seriously."},
    {9, key_player_sold, 1, manager_slammed,
     "<%club#1> player <%person#1> spoke to journalists outside the club's training ground last night and "
     "admitted that he is disappointed with his manager's harsh reaction to his concerns following the sale "
     "of one of the squad's key players.\n\n<%person#1-surname> spoke openly to the press and revealed that "
     "if the manager was to carry on treating the players at the club in this manner then he wouldn't be "
     "surprised if they started looking for other employers."},
    {9, key_player_sold, 1, manager_understood,
     "<%club#1> player <%person#1> was remaining defiant last night as he spoke to the gathering "
     "media.\n\n<%person#1-surname> revealed that <%person#3>{s} acknowledgement of his concerns about "
     "recent player sales has done little to appease his worries about the club's lack of ambition.\n\nThe "
     "player added that he expected <%person#3-surname> to delve into the transfer market as soon as "
     "possible."},
    {9, youngster_sold, 1, manager_dismissed,
     "Following <%club#1-short> manager <%person#3>{s} recent dismissal of his own player <%person#1>{s} "
     "concerns over the sale of one of the squad's most promising youngsters, <%person#1-surname> has hit "
     "back at his manager by claiming that he doesn't believe <%person#3-surname> is taking him seriously."},
    {9, youngster_sold, 1, manager_slammed,
     "<%club#1> player <%person#1> spoke to journalists outside the club's training ground and admitted that "
     "he is disappointed with his manager's harsh reaction to him admitting to the media that was concerned "
     "following the sale of one of the squad's most promising youngsters.\n\n<%person#1-surname> spoke "
     "openly to the press and revealed that if the manager was to carry on treating the players at the club "
     "in the same manner then he wouldn't be surprised if they started looking for another club."},
    {9, youngster_sold, 1, manager_understood,
     "<%club#1> player <%person#1> was remaining defiant as he spoke to the gathering media "
     "yesterday.\n\n<%person#1-surname> revealed that although his manager <%person#3> has stated that he "
     "understands the player's concerns about the recent sale of one of the club's most promising "
     "youngsters, he wants action to be taken in the transfer market to replace the missing player."},
    {9, speculation, 1, manager_dismissed,
     "<%club#1> player <%person#1> has blasted his manager <%person#3>.\n\nThis follows "
     "<%person#3-surname>{s} comments in the media suggesting that <%person#1-surname> should start getting "
     "used to being linked to other clubs.\n\nThe player went on to blast his manager for not protecting his "
     "players from the media, declaring that by not dismissing the rumours, <%person#3-surname> was not "
     "showing solidarity with his playing staff."},
    {9, speculation, 1, manager_slammed,
     "<%club#1> player <%person#1> has revealed in his regular newspaper column that he was extremely "
     "disappointed and hurt by his manager <%person#3>{s} reaction to his concerns over the recent media "
     "speculation regarding his future at the club."},
    {9, speculation, 1, manager_understood,
     "<%club#1> player <%person#1> spoke to journalists outside the club's training ground, clearly enjoying "
     "the opportunity to publically criticise his manager <%person#3>.\n\n<%person#1-surname>{s} believes "
     "that the club should be doing more to protect thier players from the constant transfer speculation "
     "that's taking place."},
};

} // namespace

// Gives read access to the whole table, for code that has to walk every text rather than find one.
// The rows are constant and live as long as the program, so the caller may keep the pointer and
// must not free it.
const PLAYER_CONFLICT_TEXT_ROW *get_rows(int32_t &count)
{
    // Worked out from the array itself, so rows can be added or removed above without a number to
    // keep in step. This works only because rows is a true array here; on a pointer the division
    // would give a wrong count.
    count = static_cast<int32_t>(sizeof(rows) / sizeof(rows[0]));
    return rows;
}

// Reduces the complaint bits to the one grievance the story is about. A player may have several
// complaints at once, but each text covers one, so a fixed ranking decides: the bit in mask_1
// first, then the bits of mask_2 in the order listed below. With mask_1 0 and mask_2 0x14, both
// too_many_rivals (0x04) and too_few_rivals (0x10) are set, and too_many_rivals is returned
// because it is listed earlier.
GRIEVANCE find_grievance(uint32_t mask_1, uint32_t mask_2)
{
    // This is the one bit of mask_1 that counts here; its other bits are ignored. It is tested
    // before mask_2, so mask_1 0x40000000 with mask_2 0x80 gives underachievement and not
    // speculation.
    if (mask_1 & 0x40000000u)
        return underachievement;
    // The ranking of the mask_2 complaints, highest first. Moving an entry changes which story is
    // told when several bits are set, so a new complaint has to be placed by its importance and
    // not merely added at the end. Bit 0x08 has no entry: mask_2 0x08 alone ends as no_complaint,
    // while 0x28 gives key_player_sold through 0x20.
    const struct
    {
        // The bit as it stands in mask_2. It is a different numbering from GRIEVANCE, whose values
        // are matched against the rows; this table is the link between the two.
        uint32_t bit;
        // The value find_text compares with the grievances of a row, so rows must exist for it or
        // the dispute gets no text.
        GRIEVANCE grievance;
    } order[] = {
        {0x01, rival_signing},   {0x02, replacement_rumours}, {0x04, too_many_rivals}, {0x10, too_few_rivals},
        {0x20, key_player_sold}, {0x40, youngster_sold},      {0x80, speculation},
    };
    // Stops at the first bit that is set, which is what turns the order of the entries into a
    // ranking.
    for (const auto &entry : order)
        if (mask_2 & entry.bit)
            return entry.grievance;
    // Also the result for bits that no entry lists, so the caller can't tell an empty mask from an
    // unknown complaint. For this grievance the table has headlines but no stories: find_text
    // gives a key for part 0 and null for part 1.
    return no_complaint;
}

// Finds the key for one part of one item. Kind and part must be equal, the grievance must be among
// those of the row, and the history must contain the row's bit unless the row is marked always.
// For kinds 1, 3 and 4 all rows are marked always, so history makes no difference; for 5 to 9 it
// chooses the story but not the headline. The result is an untranslated key with open
// placeholders, owned by the table.
const char *find_text(uint16_t conflict_kind, GRIEVANCE grievance, int32_t part, uint16_t history)
{
    // The first fitting row wins. For kind 5 with rival_signing, part 1 and a history holding both
    // player_slammed and player_apologised, the player_slammed row is returned because it stands
    // first; swapping the two would change the story. The grievances are tested as bits so that
    // one row can serve several, as the kind 3 headline for speculation and no_complaint does.
    // Each GRIEVANCE therefore has to be a separate bit, and no_complaint has to be nonzero or its
    // headlines would never be found.
    for (const PLAYER_CONFLICT_TEXT_ROW &row : rows)
        if (row.conflict_kind == conflict_kind && (row.grievances & grievance) != 0 && row.part == part &&
            (row.history_bit == always || (history & row.history_bit) != 0))
            return row.text;
    // Reached when no row fits: a kind without rows, such as 2, a part other than 0 and 1, or a
    // story of kinds 5 to 9 whose history has none of the bits its rows ask for. Callers must test
    // for null before translating the key.
    return nullptr;
}

} // namespace player_conflict_texts
