/*
 * Holds the wording of the player morale news as one constant table and picks the text that fits a
 * given item. A lookup goes by kind, story and part, then by a set of condition bits describing
 * what is true of the item at that moment. Rows are tried from top to bottom and the first fit
 * wins, so the order of the table is part of the logic. The texts are templates whose placeholders
 * are still unfilled when they leave here. Nothing is built or changed at run time, so the two
 * functions share only constant data and may be called in either order.
 */
#include "news/kinds/morale_texts.h"

namespace morale_texts {

namespace {

// Each row gives kind, story, part (0 headline, 1 body), conditions and template. Conditions
// joined with | must all hold; they are not alternatives. Among rows with the same kind, story and
// part, keep narrower ones first and the 0 row last: 0 fits everything, so a row placed below it
// is never reached. Where two rows both fit, position decides: for 409 story 4, a player who is
// restless, professional and loyal gets the restless | professional body, as it stands above
// restless | loyal. The leading values are all plain numbers, so swapping story and part would
// still compile.
const MORALE_TEXT_ROW rows[] = {
    {409, 1, 0, 0, "<%person#1-surname> wants improved contract"},
    {409, 1, 1, wants_professional_contract,
     "In an interview with <%string#1>, <%person#1> has revealed his desire to sign a professional contract "
     "for <%club#1-short>."},
    {409, 1, 1, restless,
     "In a meeting with <%person#2>, <%club#1-short> <%position#1-lowercase> <%person#1> requested an "
     "increase to his current deal, stating that if the club fails to meet his needs he may reluctantly have "
     "to move elsewhere."},
    {409, 1, 1, ambitious | professional,
     "In an interview with <%string#1>, <%person#1> has stated that his current pay deal is too low for a "
     "player of his calibre.\n\nThe <%club#1-short> <%position#1-lowercase> further stated that he would "
     "require an increase if he is to remain at <%stadium#1>."},
    {409, 1, 1, professional,
     "During a private meeting with his manager <%person#2>, <%club#1-short> <%position#1-lowercase> "
     "<%person#1> requested that the club should consider renegotiating his contract."},
    {409, 1, 1, ambitious,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has suggested publicly that his agent could get "
     "him a better contract at another club."},
    {409, 1, 1, 0,
     "An article in today's edition of <%string#1> reports that <%club#1-short> <%position#1-lowercase> "
     "<%person#1> is unhappy with his current deal and is looking to start negotiations immediately."},
    {409, 2, 0, 0, "<%person#1-surname> wants to move to a bigger club"},
    {409, 2, 1, ambitious | professional,
     "During a private meeting with his manager <%person#2>, <%club#1-short> <%position#1-lowercase> "
     "<%person#1> has indicated that he feels he will have to move to a bigger club if he is to fulfil his "
     "potential as a player."},
    {409, 2, 1, ambitious,
     "During a tabloid newspaper interview <%club#1-short> <%position#1-lowercase> <%person#1> has indicated "
     "that he needs to move to a bigger club if he is to further his career."},
    {409, 2, 1, restless,
     "During a newspaper interview <%club#1-short> <%position#1-lowercase> <%person#1> has indicated that he "
     "wants to move to a bigger club."},
    {409, 2, 1, professional,
     "During a private meeting with his manager <%person#2>, <%club#1-short> <%position#1-lowercase> "
     "<%person#1> has stated that he wants to move to a bigger club."},
    {409, 2, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has requested a meeting with his manager "
     "<%person#2>.\n\nIt is believed <%person#1-short> has come to the decision that his future lies away "
     "from <%stadium#1>."},
    {409, 3, 0, 0, "<%person#1-surname> expects to be in the first team"},
    {409, 3, 1, restless,
     "<%club#1-short> <%position#1-lowercase> <%person#1> was today quoted in <%string#1> as demanding "
     "either first team football or a move away from <%stadium#1>"},
    {409, 3, 1, professional,
     "During a private meeting with his manager <%person#2>, <%club#1-short> <%position#1-lowercase> "
     "<%person#1> has stated that he wants regular first team football if he is to stay at <%stadium#1>."},
    {409, 3, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has indicated that he can't believe he is not a "
     "regular part of the team."},
    {409, 4, 0, 0, "<%person#1-surname> wants first-team football"},
    {409, 4, 1, restless | professional,
     "<%club#1-short>{s} <%person#1> has today requested a private meeting with his manager "
     "<%person#2>.\n\nIt is believed the  <%position#1-lowercase> wants to discuss the reasons behind his "
     "current omission from the side."},
    {409, 4, 1, restless | unprofessional,
     "<%club#1-short>{s} <%person#1> today confronted his manager <%person#2> at the team's training "
     "ground.\n\nThe <%position#1-lowercase> demanded to know why he has not been in the first team "
     "recently."},
    {409, 4, 1, ambitious | professional | veteran,
     "In a private meeting with his manager <%person#2>, <%club#1-short> <%position#1-lowercase> <%person#1> "
     "has explained that he needs first team football at this stage of his career.\n\n<%person#1-short> said "
     "that if he fails to break into the team before long he may be reluctantly forced to look elsewhere."},
    {409, 4, 1, unprofessional | loyal | source_quoted,
     "In an interview with <%string#1>, <%club#1-short> <%position#1-lowercase> <%person#1> has slammed his "
     "manager <%person#2> over his failure to pick him for the first team.\n\n<%person#1-surname> however "
     "emphasised his determination that he would not be driven out of the club."},
    {409, 4, 1, professional | disloyal | source_quoted,
     "A report for <%string#1> has said that <%club#1-short> <%position#1-lowercase> <%person#1> yesterday "
     "met his manager <%person#2> and discussed his recent omission from the first team.\n\nIt is believed "
     "that <%person#1-surname> made it clear that if he failed to make the side before long he could well "
     "look to leave."},
    {409, 4, 1, restless | loyal,
     "<%club#1-short> <%position#1-lowercase> <%person#1> today confronted his manager <%person#2> demanding "
     "that his loyalty to the club be rewarded with a place in the starting line-up."},
    {409, 4, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has told <%string#1> that he is concerned at his "
     "recent omission from the first team."},
    {409, 5, 0, 0, "<%person#1-surname> distracted by personal problems"},
    {409, 5, 1, professional | loyal,
     "In a private meeting <%club#1-short> <%position#1-lowercase> <%person#1> has revealed to his manager "
     "<%person#2> that is his personal life is currently in some turmoil.\n\n<%person#1-surname> has pledged "
     "to overcome these problems and repay the faith the supporters have shown in him."},
    {409, 5, 1, unprofessional | source_quoted,
     "In a revelatory interview with <%string#1>, <%club#1-short> player <%person#1> has conceded that he is "
     "currently experiencing problems in his personal life.\n\nThe <%position#1-lowercase> said that he "
     "currently has little appetite for football and will be looking to take a short break from the team."},
    {409, 5, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has revealed that he is suffering problems in his "
     "personal life.\n\nSpeaking in <%string#1>, <%person#1-short> stated that it was his intention not to "
     "let these difficulties adversely effect his level of performance."},
    {409, 6, 0, 0, "<%person#1-surname> wants a new challenge"},
    {409, 6, 1, professional | source_quoted,
     "{upper}<%string#1> has reported that <%club#1-short> <%position#1-lowercase> <%person#1> yesterday "
     "held a meeting with his manager <%person#2>.\n\nDuring their discussion, <%person#1-short> revealed "
     "that he is feeling jaded and believes he needs a new challenge in order to reinvigorate his career."},
    {409, 6, 1, unprofessional | disloyal | source_quoted,
     "In an exclusive interview with <%string#1>, <%club#1-short> <%position#1-lowercase> <%person#1> has "
     "conceded that he has become bored with playing in the 'uninspiring' surroundings of "
     "<%stadium#1>.\n\n<%person#1-surname> asserted that his game is in danger of suffering if he does not "
     "find a new challenge soon."},
    {409, 6, 1, unprofessional | source_quoted,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has told <%string#1> that he has become stale "
     "playing for this club and desperately needs to play in a new environment before too long."},
    {409, 6, 1, ambitious,
     "In a meeting today, <%club#1-short>{s} <%person#1> told his manager <%person#2> that he has become "
     "stale playing at <%stadium#1>.\n\nThe <%position#1-lowercase> asserted that to keep playing at the "
     "peak of his talents he requires a new challenge."},
    {409, 6, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has revealed to his manager <%person#2> that he "
     "feels he has been at this club for too long and needs a fresh challenge."},
    {409, 7, 0, 0, "<%person#1-surname> feels he's been treated unfairly"},
    {409, 7, 1, professional,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has today revealed that he is deeply disillusioned "
     "with <%person#2>{s} management style.\n\nA source close to the player has stated that he is upset with "
     "his <%person#2-short>{s} recent behaviour towards him."},
    {409, 7, 1, unprofessional | loyal | source_quoted,
     "<%club#1-short> manager <%person#2> has come under fire from one of his players.\n\nSpeaking to a "
     "national radio station, <%club#1-short> <%position#1-lowercase> <%person#1> slammed <%person#2-short> "
     "for treating him with a lack of respect. However, <%person#1-surname> made a pledge to the club's "
     "faithful affirming that he would not be driven from the club."},
    {409, 7, 1, restless | unprofessional,
     "<%club#1-short> <%position#1-lowercase> <%person#1> today slammed his manager <%person#2> for treating "
     "him unfairly.\n\n<%person#1-surname> stated that if his manager failed to apologise he could well "
     "leave the club."},
    {409, 7, 1, ambitious,
     "<%club#1-short> <%position#1-lowercase> <%person#1> is rumoured to be unhappy with his manager "
     "<%person#2> over his recent actions.\n\n<%person#1-surname> believes he has been treated unfairly and "
     "could be looking to leave the club."},
    {409, 7, 1, 0,
     "{upper}<%string#1> is today reporting that <%club#1-short> <%position#1-lowercase> <%person#1> feels "
     "he has been treated unfairly by his manager <%person#2> and could be looking to leave <%stadium#1>."},
    {409, 8, 0, 0, "<%person#1-surname> unhappy with role"},
    {409, 8, 1, transfer_listed,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has publicly indicaated that he is unhappy at "
     "being transfer-listed.\n\nHe feels that given the opportunity he can offer a lot more to the "
     "<%club#1-short>."},
    {409, 8, 1, 0,
     "{upper}<%position#1-lowercase> <%person#1> has announced that he is unhappy because he wants a more "
     "influential role in the <%club#1-short> first team."},
    {409, 9, 0, 0, "<%person#1-surname> unhappy with training"},
    {409, 9, 1, restless | unprofessional | source_quoted,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has told <%string#1> that he is 'deeply unhappy' "
     "with the training regime that his manager <%person#2> currently has him doing.\n\n<%person#1-surname> "
     "threatened to leave the club if the situation was not rectified soon."},
    {409, 9, 1, restless | professional,
     "A source close to <%club#1-short> <%position#1-lowercase> <%person#1> has revealed that he is deeply "
     "unhappy with the training routines devised for him by his manager <%person#2>.\n\n<%person#1-surname> "
     "is reportedly demanding talks with his manager in order to resolve the problem."},
    {409, 9, 1, professional,
     "Reports today suggest that <%club#1-short> <%position#1-lowercase> <%person#1> is unhappy with the "
     "current training regime at the club.\n\nIt is believed that although he is concerned with the training "
     "regime, he is unlikely to voice his concerns in public."},
    {409, 9, 1, ambitious | unprofessional,
     "In an angry exchange <%club#1-short> <%position#1-lowercase> <%person#1> today confronted his manager "
     "<%person#2> after training.\n\nHe reportedly accused his manager of damaging his development by his "
     "forcing him to take part in 'amateurish' training exercises. <%person#1-surname> then threatened to "
     "quit the club unless his manager rethought his training regime."},
    {409, 9, 1, loyal | young | source_quoted,
     "{upper}<%string#1> today reported that <%club#1-short> <%position#1-lowercase> <%person#1> is planning "
     "to meet with his manager <%person#2> to discuss his unhappiness with the training he is currently "
     "doing.\n\n<%person#1-surname> apparently made the point that such exercises were damaging his "
     "development as a player and were therefore counter-productive."},
    {409, 9, 1, 0,
     "A source close to <%club#1-short> <%position#1-lowercase> <%person#1> has revealed that the he is "
     "unhappy with the current training regime."},
    {409, 10, 0, 0, "<%person#1-surname> refused move"},
    {409, 10, 1, professional | loyal,
     "<%club#1-short>{s} <%person#1> yesterday met with his manager <%person#2> to register his "
     "disappointment at his decision to reject his transfer request.\n\n<%person#1-surname> explained that "
     "he realised why the manager wanted to keep him at <%stadium#1>, but iterated that he feels he is "
     "stagnating and needs a move to reinvigorate his career."},
    {409, 10, 1, ambitious | unprofessional,
     "In an interview in today's edition of <%string#1>, <%club#1-short>{s} <%person#1> has launched an "
     "astonishing attack on his manager <%person#2>.\n\nSlamming <%person#2-surname> over his decision to "
     "reject his transfer request, <%person#1-surname> described the decision as 'selfish' and stated that "
     "he would hopefully leave <%stadium#1> before too long."},
    {409, 10, 1, unprofessional | disloyal,
     "<%club#1-short>{s} <%person#1> has told today's edition of <%string#1> that he is deeply unhappy at "
     "<%stadium#1>.\n\n<%person#1-surname> revealed that it was his intention to quit the club despite "
     "manager <%person#2>{s} recent decision to reject his transfer request."},
    {409, 10, 1, professional,
     "<%person#1> is believed to be unhappy with <%club#1-short> manager <%person#2> over his decision to "
     "reject his transfer request.\n\nThe <%position#1-lowercase> has been unsettled at <%stadium#1> for "
     "some time now and is thought unlikely to remain there for much longer."},
    {409, 10, 1, 0,
     "Today's edition of <%string#1> reports that <%club#1-short>{s} <%person#1> is very upset with his "
     "manager <%person#2>{s} decision to reject his transfer request."},
    {409, 11, 0, 0, "<%person#1-surname> media pressure"},
    {409, 11, 1, professional,
     "<%club#1-short> <%position#1-lowercase> <%person#1> yesterday met with his manager <%person#2> at the "
     "club's training ground.\n\nThere he expressed his anxiety at being the focus of recent press "
     "attention, stating that it was effecting his ability to perform for the team."},
    {409, 11, 1, unprofessional,
     "{upper}<%string#1> has reported today that <%club#1-short>{s} <%person#1> is deeply unhappy at recent "
     "press attention.\n\nThe <%position#1-lowercase> has reportedly threatened to quit <%nation#1> football "
     "if he is not left alone."},
    {409, 11, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has revealed that the recent media speculation is "
     "having an unsettling affect."},
    {409, 12, 0, 0, "<%person#1-surname> feeling jaded"},
    {409, 12, 1, professional,
     "<%position#1-lowercase> <%person#1> has apologised to <%club#1-short> manager <%person#2> for the "
     "quality of his recent performances.\n\nThe player explained that he has been feeling very jaded and is "
     "in need of a short rest."},
    {409, 12, 1, restless | unprofessional,
     "In an extraordinary outburst, <%club#1-short>{s} <%person#1> has slammed <%nation#1> football over the "
     "volume of games played.\n\nStating that the players were treated like 'cattle', <%person#1-surname> "
     "said he was shattered and needs several weeks off to get back to full fitness."},
    {409, 12, 1, unprofessional,
     "A columnist in <%string#1> writes that <%club#1-short> player <%person#1> has requested a lengthy "
     "break from first team action as he is feeling jaded."},
    {409, 12, 1, 0,
     "<%person#1> has revealed that he is feeling jaded and not up to performing at his best for "
     "<%club#1-short>."},
    {409, 13, 0, 0, "<%person#1-surname> worried about club's finances"},
    {409, 13, 1, restless | unprofessional,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has revealed to <%string#1> that he is concerned "
     "at the state of the club's finances.\n\nThe <%position#1-lowercase> goes on to request assurances from "
     "the board that his wages will be continue to be paid."},
    {409, 13, 1, unprofessional,
     "<%club#1-short> player <%person#1> has today voiced his fears over the financial situation at "
     "<%stadium#1>.\n\nSpeaking to <%string#1>, <%person#1-surname> demanded reassurances from the board "
     "that his wages will continue to be paid."},
    {409, 13, 1, professional,
     "{upper}<%string#1> reports that <%club#1-short> <%position#1-lowercase> <%person#1> yesterday met with "
     "the club Chairman.\n\nIt is believed that <%person#1-surname> was seeking reassurances over the club's "
     "long-term future."},
    {409, 13, 1, ambitious,
     "<%club#1-short>{s} <%person#1> yesterday met with the club Chairman to discuss the perilous financial "
     "situation at <%stadium#1>.\n\n<%person#1-surname> is believed to have requested assurances that "
     "manager <%person#2> will not be forced to sell players to pay off the debt."},
    {409, 13, 1, loyal,
     "In an interview with <%string#1>, <%club#1-short>{s} <%person#1> has promised the <%stadium#1> "
     "faithful that he will repay their support by remaining with the club regardless of the financial "
     "situation."},
    {409, 13, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has revealed his concerns about the club's current "
     "financial situation."},
    {409, 14, 0, 0, "<%person#1-surname> feels he is over priced"},
    {409, 14, 1, ambitious | unprofessional,
     "<%club#1-short> player <%person#1> has launched an astonishing attack on manager <%person#2> in "
     "today's edition of <%string#1>.\n\nThe <%position#1-lowercase> accused <%person#2-surname> of "
     "deterring potential bidders by putting too high a valuation on him."},
    {409, 14, 1, restless | unprofessional,
     "<%club#1-short> manager <%person#2> has come under fire from <%person#1>.\n\nSpeaking to the press, "
     "the <%position#1-lowercase> attacked <%person#2-surname> for putting too high a transfer value on him "
     "and demanded that it be reduced."},
    {409, 14, 1, unprofessional | disloyal,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has today revealed that he is 'furious' at the "
     "price tag put on him by manager <%person#2>.\n\n<%person#1-surname> stated that he feels "
     "<%person#2-surname> is attempting to deter any interested clubs by asking for an unrealistic price."},
    {409, 14, 1, professional,
     "The agent of <%club#1-short>{s} <%person#1> has revealed to <%string#1> that his client is 'deeply "
     "upset' by the high price tag put on him by manager <%person#2>."},
    {409, 14, 1, 0,
     "<%person#1> has revealed that he feels <%club#1-short> have priced him out of any possible move by "
     "asking for an unrealistic price for him."},
    {409, 15, 0, 0, "<%person#1-surname> victimised by referee"},
    {409, 15, 1, professional,
     "<%person#1> has revealed to his manager <%person#2> that he feels he is being victimised by "
     "referees.\n\nThe <%club#1-short> player apparently requested advice on what measures he can take to "
     "stop this 'unfair treatment' from continuing."},
    {409, 15, 1, unprofessional | disloyal,
     "In an interview with <%string#1>, <%club#1-short>{s} <%person#1> has slammed the standard of "
     "refereeing in <%nation#1-nationality> football.\n\nThe <%position#1-lowercase> claimed that he was "
     "being unfairly singled out for punishment, and added that if this did not change he would move to a "
     "country where his talents would be more appreciated."},
    {409, 15, 1, unprofessional,
     "<%person#1> has launched a scathing attack on the standard of refereeing in <%nation#1> "
     "football.\n\nSpeaking in <%string#1>, the <%club#1-short> <%position#1-lowercase> accused <%comp#1> "
     "referees of unfairly singling him out for punishment and demanded that the 'victimisation' stop."},
    {409, 15, 1, 0,
     "<%club#1-short> player <%person#1> has revealed that he feels referees are targeting him during games "
     "because of an unfair reputation which was created by the media and opposition crowds."},
    {409, 16, 0, 0, "<%person#1-surname> wants to match team-mates pay"},
    {409, 16, 1, professional,
     "The agent of <%club#1-short>{s} <%person#1> is quoted in <%string#1> as saying that he is seeking a "
     "rise in his client's salary to match that of the club's top earners."},
    {409, 16, 1, restless | unprofessional,
     "In an interview with <%string#1>, <%person#1> has demanded an immediate increase in his "
     "contract.\n\nThe <%club#1-short> player stated that he deserved parity with his teammates given his "
     "stature within the club."},
    {409, 16, 1, unprofessional | disloyal,
     "The media are today reporting that an angry confrontation occurred at <%club#1-short>{s} training "
     "ground between manager <%person#2> and <%position#1-lowercase> <%person#1>.\n\nIt is rumoured that the "
     "player notified the manager of his intention to quit <%stadium#1> if he did not receive an immediate "
     "pay rise."},
    {409, 16, 1, ambitious,
     "<%club#1-short>{s} <%person#1> is believed to be seeking an increase in the terms of his current "
     "contract.\n\nHis agent is quoted by <%string#1> as saying that the player's recent form for the side "
     "merits an immediate increase in salary."},
    {409, 16, 1, 0,
     "<%club#1-short> player <%person#1> has revealed that he feels he deserves to be on the same pay as the "
     "top earners at the club."},
    {409, 17, 0, 0, "<%person#1-surname> worried by lack of discipline"},
    {409, 17, 1, professional,
     "Today's edition of <%string#1> is reporting that <%club#1-short>{s} <%person#1> has requested a "
     "meeting of the playing and coaching staff.\n  It is believed he wants to discuss the disciplinary "
     "problems they have been experiencing recently."},
    {409, 17, 1, restless | unprofessional,
     "Speaking in an exclusive interview with <%string#1>, <%person#1> has expressed his frustration with "
     "his teammates' recent habit of picking up multiple red and yellow cards.\n  The <%club#1-short> "
     "<%position#1-lowercase> said if they did not clean up their act it could cost them dearly."},
    {409, 17, 1, unprofessional,
     "{upper}<%string#1> today describes how <%club#1-short>{s} <%person#1> has launched a blistering attack "
     "on his teammates.\n The <%position#1-lowercase> reportedly lambasted his fellow players for showing a "
     "lack of discipline on the playing field, accusing them of lacking the professionalism required to play "
     "in <%comp#1>."},
    {409, 17, 1, 0,
     "<%club#1-short> player <%person#1> has revealed he is concerned by the lack of discipline at the "
     "club."},
    {409, 18, 0, 0, "<%person#1-surname> worried by lack of harmony"},
    {409, 18, 1, unhappy_with_contract,
     "In a candid interview with <%string#1>, <%person#1> has conceded that he is becoming increasingly "
     "disenchanted with life at <%stadium#1>.\n  The <%club#1-short> <%position#1-lowercase> stated that the "
     "recent disharmony amongst the players was the main reason behind his unhappiness."},
    {409, 18, 1, restless | veteran,
     "<%person#1> yesterday went public with his frustrations with his fellow players.\n  The "
     "<%position#1-lowercase> revealed that the <%club#1-short> squad has been riven by petty arguments, and "
     "stated that if they did not cease immediately the success of the team would be jeopardised."},
    {409, 18, 1, professional | veteran,
     "{upper}<%string#1> is reporting that <%club#1-short>{s} <%person#1> has requested a meeting of the "
     "playing staff.\n  It is speculated he wishes to discuss the recent disagreements that have afflicted "
     "the squad."},
    {409, 18, 1, long_serving | professional,
     "{upper}<%string#1> is reporting that <%club#1-short>{s} <%person#1> has requested a meeting of the "
     "playing staff.\n  It is speculated that he wishes to discuss the recent disagreements that have "
     "afflicted the squad."},
    {409, 18, 1, professional,
     "A story in <%string#1> reports that <%club#1-short> <%position#1-lowercase> <%person#1> has requested "
     "a one to one meeting with his manager <%person#2>.\n  The paper speculates that <%person#1-surname> "
     "intends to raise his concerns at the lack of harmony amongst the playing staff."},
    {409, 18, 1, unprofessional | young,
     "<%club#1-short>{s} <%person#1> has gone to the press today to complain about the lack of harmony at "
     "<%stadium#1>.\n  The young <%position#1-lowercase> said he was finding it hard to find his true form "
     "in such a negative atmosphere and may consider moving if the situation failed to improve."},
    {409, 18, 1, 0,
     "<%club#1-short> player <%person#1> has revealed he is concerned by the lack of harmony within the "
     "club."},
    {409, 19, 0, 0, "<%person#1-surname> thinks club is underachieving"},
    {409, 19, 1, young,
     "{upper}<%string#1> today quotes a source close to <%club#1-short>{s} <%person#1> as stating that the "
     "young <%position#1-lowercase> is unhappy at <%stadium#1>.\n\nThe paper reports that "
     "<%person#1-surname> is frustrated by the club's continual underachievement."},
    {409, 19, 1, ambitious | unprofessional,
     "Speaking to <%string#1>, <%person#1> has expressed his frustration with life at "
     "<%club#1-short>.\n\nThe <%position#1-lowercase> stated that the continued underachievement of the side "
     "was unacceptable and he would look to move if performances failed to improve."},
    {409, 19, 1, unprofessional | loyal,
     "Speaking in an exclusive interview with <%string#1>, <%club#1-short>{s} <%person#1> has revealed that "
     "he is less than happy with the club's underachievement on the pitch.\n\nHe did however stress that he "
     "has no desire to leave <%stadium#1>, and will do his utmost to improve the team's level of "
     "performance."},
    {409, 19, 1, restless | unprofessional,
     "<%person#1> has launched an attack on his fellow players in today's press.\n\nThe <%club#1-short> "
     "<%position#1-lowercase> accused them of not performing for the club and threatened to leave if there "
     "is no improvement in results."},
    {409, 19, 1, ambitious | veteran,
     "In a statement to the press, <%person#1> has accused <%club#1-short> Chairman <%person#7> of lacking "
     "ambition.\n\nThe ageing <%person#1> stated that at this stage of his career he needs to be playing for "
     "a bigger club in order to win."},
    {409, 19, 1, professional,
     "<%person#1> has reportedly requested a meeting with his manager <%person#2>.\n\nThe <%club#1-short> "
     "<%position#1-lowercase> is believed to want to discuss the club's continual underachievement."},
    {409, 19, 1, loyal,
     "In a private meeting <%club#1-short>{s} <%person#1> has reassured his manager <%person#2> that he is "
     "content to stay at <%stadium#1> despite the club's underachievement.\n\nThe <%position#1-lowercase> is "
     "upset that a club he loves is not performing as well as he would like."},
    {409, 19, 1, 0,
     "An article in today's edition of <%string#1> reports that <%person#1> has become disillusioned by "
     "<%club#1-short>{s} underachievement.\n\nThe <%position#1-lowercase> is upset that a club he loves is "
     "not performing as well as he would like."},
    {409, 20, 0, 0, "<%person#1-surname> unsettled by rumours of being replaced"},
    {409, 20, 1, professional,
     "{upper}<%string#1> is reporting that <%person#1> yesterday spoke privately with his manager "
     "<%person#2>.\n\nThe <%club#1-short> <%position#1-lowercase> reportedly quizzed <%person#2-surname>, "
     "asking whether there is any substance to a rumour that he is looking to buy another player for his "
     "position."},
    {409, 20, 1, unprofessional,
     "<%club#1-short>{s} <%person#1> has today launched a verbal assault on his manager "
     "<%person#2>.\n\nSpeaking to assembled journalists, <%person#1-surname> condemned <%person#2-surname> "
     "for seeking to buy another <%position#1-lowercase> to replace him in the team."},
    {409, 20, 1, disloyal,
     "<%club#1-short>{s} <%person#1> has confessed to <%string#1> that he his days at <%stadium#1> could be "
     "numbered.\n\nThe <%position#1-lowercase> said that he has the impression he will soon lose his place "
     "in the team to a new signing.\n  In that event <%person#1-surname> said he would seek to leave the "
     "club, as he is not interested in playing second fiddle to anyone."},
    {409, 20, 1, 0,
     "{upper}<%string#1> is reporting that <%club#1-short> player <%person#1> has been unsettled by rumours "
     "regarding the club trying to sign a replacement for him."},
    {409, 21, 0, 0, "<%person#1-surname> feels there are too many rival players"},
    {409, 21, 1, ambitious | loyal,
     "Speaking in today's edition of <%string#1>, <%club#1-short>{s} <%person#1> has admitted that he is "
     "concerned at the number of players at <%stadium#1> who can play in his position.\n\nThe "
     "<%position#1-lowercase> went on to say that he is willing to fight for his place, but if he spends too "
     "long out of the side he would be forced to consider his options."},
    {409, 21, 1, professional,
     "<%person#1> has today met with his manager <%person#2> to clarify his position at <%stadium#1>.\n\nThe "
     "<%club#1-short> <%position#1-lowercase> reportedly fears for his future due to the presence of other "
     "players who can play in his position and it is not yet clear whether his fears were allayed by "
     "<%person#2-surname>."},
    {409, 21, 1, ambitious | veteran,
     "{upper}<%string#1> is reporting that <%club#1-short>{s} <%person#1> is concerned at the number of "
     "players at the club who can play in his position.\n\nThe paper says that <%person#1-surname> has told "
     "his manager that at his age he needs to be getting regular first team action, and if this cannot be "
     "guaranteed he stated that he would seek a move from <%stadium#1>."},
    {409, 21, 1, unprofessional | loyal,
     "<%club#1-short>{s} <%person#1> has told <%string#1> that, because of the number of players at the club "
     "who can play in his position, he feels he is not wanted by <%person#2-surname>.\n\nThe player however "
     "insists that such is his loyalty to the club that he will not leave even if he is out of the team."},
    {409, 21, 1, unprofessional | unhappy_with_contract,
     "Speaking exclusively to <%string#1>, <%club#1-short>{s} <%person#1> has conceded that he is "
     "disillusioned with life at <%stadium#1>.\n\nThe unhappy <%position#1-lowercase> revealed that the "
     "presence of numerous rivals for his position at the club had made him fear for his future."},
    {409, 21, 1, restless,
     "{upper}<%string#1> is reporting that <%person#1> has met with his manager <%person#2> to clarify his "
     "future at the club.\n\nThe <%club#1-short> <%position#1-lowercase> is reportedly unhappy at the "
     "competition for his position at <%stadium#1> and has demanded his status is made clear."},
    {409, 21, 1, third_person_given,
     "Following the arrival of <%person#3>, <%club#1-short> player <%person#1> has stated his concern about "
     "the number of players in the squad who can play in his position."},
    {409, 21, 1, 0,
     "<%club#1-short> player <%person#1> has stated his concern about the number of players in the squad who "
     "can play in his position."},
    {409, 22, 0, 0, "<%person#1-surname> feels there is no competition for places"},
    {409, 22, 1, young,
     "{upper}<%string#1> reports that <%club#1-short>{s} <%person#1> has raised concerns at the lack of "
     "strength in depth at the club.\n\nThe young <%position#1-lowercase> is quoted is saying that for the "
     "club to be successful they need to be able to cope with the inevitable suspensions and injuries."},
    {409, 22, 1, veteran,
     "{upper}<%string#1> reports that <%club#1-short>{s} <%person#1> has voiced his concerned at the lack of "
     "strength in depth at the club.\n\nThe ageing <%position#1-lowercase> is quoted is saying that the club "
     "needs more players to be successful, as they need to be able to cope with the inevitable suspensions "
     "and injuries."},
    {409, 22, 1, professional,
     "Today's edition of <%string#1> reports that <%club#1-short>{s} <%person#1> has informed his manager "
     "that he is worried by the small size of the club's squad.\n"},
    {409, 22, 1, long_serving | unprofessional,
     "<%club#1-short> stalwart <%person#1> has told <%string#1> that he is aghast at the lack of depth in "
     "his team's squad.\n\nThe <%position#1-lowercase> asserted that if the club has any ambition to win "
     "silverware, then they need a squad large enough to cope with the inevitable suspensions and injuries a "
     "season brings."},
    {409, 22, 1, unprofessional,
     "<%club#1-short>{s} <%person#1> has told <%string#1> that he is aghast at the lack of depth in his "
     "team's squad.\n\nThe <%position#1-lowercase> asserted that if the club has any ambition to win "
     "silverware, then they need a squad large enough to cope with the inevitable suspensions and injuries a "
     "season brings."},
    {409, 22, 1, 0,
     "<%person#1> is reportedly very concerned about what he believes is a lack of depth in the "
     "<%club#1-short> squad."},
    {409, 23, 0, 0, "<%person#1-surname> unsettled by transfer speculation"},
    {409, 23, 1, young,
     "{upper}<%string#1> is reporting that young <%club#1-short> <%position#1-lowercase> <%person#1> feels "
     "unsettled by the recent speculation surrounding his future at <%stadium#1>."},
    {409, 23, 1, veteran,
     "{upper}<%string#1> is reporting that ageing <%club#1-short> <%position#1-lowercase> <%person#1> feels "
     "unsettled by the recent speculation surrounding his future at <%stadium#1>."},
    {409, 23, 1, professional,
     "{upper}<%string#1> reports that <%club#1-short> <%position#1-lowercase> <%person#1> has confided in "
     "his manager <%person#2>, telling him that all the transfer speculation surrounding him has made him "
     "feel very unsettled."},
    {409, 23, 1, unprofessional,
     "<%person#1> has told today's edition of <%string#1> that he is unhappy with life at "
     "<%club#1-short>.\n\nThe <%position#1-lowercase> claimed that the recent transfer speculation has left "
     "him feeling deeply unsettled."},
    {409, 23, 1, loyal,
     "<%club#1-short>{s}<%person#1> has slammed the media speculation surrounding his future at the "
     "club.\n\nSpeaking in <%string#1>, the <%position#1-lowercase> made clear that although the rumours "
     "have made him unsure of his future he has no desire to leave <%stadium#1>."},
    {409, 23, 1, disloyal,
     "<%person#1> has exclusively revealed to <%string#1> that he is looking to leave "
     "<%club#1-short>.\n\nThe <%position#1-lowercase> said the recent speculation surrounding his future had "
     "left him highly unsettled and was the principle factor behind his decision."},
    {409, 23, 1, 0,
     "An <%club#1-short> player has told <%string#1> that his team-mate <%person#1> has been deeply "
     "unsettled by revealed the recent transfer speculation surrounding him."},
    {409, 24, 0, 0, "<%person#1-surname> unhappy over lack of improved contract"},
    {409, 24, 1, 0,
     "<%club#1-short> player <%person#1> has told his manager that he is unhappy about not being offered an "
     "improved contract to match his current importance to the team."},
    {409, 25, 0, 0, "<%person#1-surname> unhappy over contract"},
    {409, 25, 1, 0,
     "<%club#1-short> player <%person#1> is reportedly unhappy about not being offered an improved contract "
     "to match his current importance to the team."},
    {409, 26, 0, 0, "<%person#1-surname> determined to prove his worth"},
    {409, 26, 1, 0,
     "<%club#1-short> player <%person#1> has revealed that he is happy to prove he's worth a new contract."},
    {409, 27, 0, 0, "<%person#1-surname> happy to wait for new contract"},
    {409, 27, 1, 0,
     "The agent for <%club#1-short>{s} <%person#1> has told <%string#1> that his client will be happy to "
     "discuss a new contract at the end of the season."},
    {409, 28, 0, 0, "<%person#1-surname> angry at move break-down"},
    {409, 28, 1, 0,
     "<%person#1>{s} agent has told the <%club#1-short> management that he is unhappy at their failure to "
     "sanction his client's move to a bigger club."},
    {409, 29, 0, 0, "<%person#1-surname> happy to stay until the end of the season"},
    {409, 29, 1, 0,
     "{upper}<%string#1> is reporting that <%club#1-short>{s} <%person#1> has told his agent he is happy to "
     "discuss a move to a bigger club at the end of the season."},
    {409, 30, 0, 0, "<%person#1-surname> unhappy with club"},
    {409, 30, 1, 0,
     "A source inside <%stadium#1> has told <%string#1> that <%club#1-short>{s} <%person#1> is unhappy at "
     "the club's refusal to let him move to a bigger club."},
    {409, 31, 0, 0, "<%person#1-surname> happy to wait until end of season"},
    {409, 31, 1, 0,
     "<%club#1-short> player <%person#1> is reportedly looking to discuss a move to another club at the end "
     "of the season."},
    {409, 32, 0, 0, "<%person#1-surname> unhappy at transfer refusal"},
    {409, 32, 1, 0,
     "<%club#1-short> player <%person#1> has told <%string#1> that he is unhappy about not being allowed to "
     "move to another club."},
    {409, 33, 0, 0, "<%person#1-surname> unhappy at rejection of immediate move"},
    {409, 33, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has revealed that he is unhappy at the failure of "
     "the management to sanction his move to another club."},
    {409, 34, 0, 0, "<%person#1-surname> unhappy at club's first-team football refusal"},
    {409, 34, 1, 0,
     "{upper}<%string#1> is reporting that <%club#1-short>{s} <%person#1> is unhappy at his club's failure "
     "to guarantee him first team football."},
    {409, 35, 0, 0, "<%person#1-surname> upset at refusal to offer immediate first team football"},
    {409, 35, 1, 0,
     "A rumour is currently circulating that <%club#1-short>{s} <%person#1> may be on his way out of "
     "<%stadium#1>.\n\nThe <%position#1-lowercase> is apparently unhappy at the club's inability to give him "
     "first team football."},
    {409, 36, 0, 0, "<%person#1-surname> happy to wait for first team football"},
    {409, 36, 1, 0,
     "<%club#1-short> player <%person#1> has told his manager <%person#2> that he is happy to wait for "
     "opportunities to open up in the first team."},
    {409, 37, 0, 0, "<%person#1-surname> concerned over transfer promise"},
    {409, 37, 1, 0,
     "<%club#1-short> player <%person#1> is concerned that no move has yet been arranged after being "
     "promised a transfer at the end of last season."},
    {409, 38, 0, 0, "<%person#1-surname> seeks contract resolution"},
    {409, 38, 1, 0,
     "<%club#1-short> player <%person#1> is concerned that an improved contract offer has yet to be tabled "
     "despite being promised one at the end of last season."},
    {409, 39, 0, 0, "<%person#1-surname> feels first-team opportunities been restricted"},
    {409, 39, 1, 0,
     "<%club#1-short> player <%person#1> has told a national newspaper that he feels he has been misled by "
     "the club's management.\n\nThe <%position#1-lowercase> stated that in spite of being promised a bigger "
     "role in the first team his opportunities have been severely restricted."},
    {409, 40, 0, 0, "<%person#1-surname> unhappy with position"},
    {409, 40, 1, ambitious | professional,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has raised the concerns he has at the role he has "
     "recently been asked to play.\n\n<%person#1-surname> stated his belief that his game was suffering and "
     "that he may have to look elsewhere if his manager <%person#2> continue to use him in this position."},
    {409, 40, 1, ambitious | unprofessional | young | source_quoted,
     "In an exclusive interview with <%string#1>, <%club#1-short> <%position#1-lowercase> <%person#1> has "
     "criticised his manager <%person#2> for playing him out of position.\n\nClaiming that it was harming "
     "his development as a player, <%person#1-surname> threatened to leave the club if his manager failed to "
     "rethink his strategy."},
    {409, 40, 1, restless | source_quoted,
     "{upper}<%string#1> today reports that <%club#1-short> <%position#1-lowercase> <%person#1> has become "
     "disenchanted with his manager <%person#2>.\n\nIt is believed that <%person#1-surname> is upset at "
     "being asked to play out of position and is demanding a return to his normal role in the team."},
    {409, 40, 1, loyal,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has revealed that he is unhappy with the role he "
     "is being asked to play in the side.\n\n<%person#1-surname> explained that although he understands the "
     "team must come first his game is suffering from playing out of position."},
    {409, 40, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has conceded to <%string#1> that he is unhappy "
     "with his current role at the club.\n\nIt is believed he is seeking to meet manager <%person#2> in "
     "order to resolve the situation."},
    {409, 41, 0, 0, "<%person#1-surname> unhappy with his manager"},
    {409, 41, 1, restless | source_quoted,
     "{upper}<%string#1> claimed that <%club#1-short> <%position#1-lowercase> <%person#1> is extremely "
     "unhappy with the lack of understanding shown by his manager <%person#2>.\n\n<%person#1-surname> said "
     "that he expected one of them to leave the club before too long."},
    {409, 41, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has told <%string#1> that he is disillusioned with "
     "life at <%stadium#1> under <%person#2>."},
    {409, 42, 0, 0, "<%person#1-surname> dislikes manager"},
    {409, 42, 1, professional | loyal,
     "During a private meeting with his manager <%person#2>, <%club#1-short> <%position#1-lowercase> "
     "<%person#1> has revealed that he finds his manager hard to work with.\n\nHe stressed that he remains "
     "committed to the club and would not let this clash of personalities effect his level of performance."},
    {409, 42, 1, restless | unprofessional | source_quoted,
     "<%club#1-short> <%position#1-lowercase> <%person#1> is quoted by <%string#1> as demanding an immediate "
     "meeting with his manager <%person#2>.\n\nThe reason for this outburst is his apparent unhappiness with "
     "his manager's management style, which he feels is limiting his effectiveness as a player."},
    {409, 42, 1, unprofessional | loyal | source_quoted,
     "<%club#1-short>{s} <%person#1> has revealed to a national newspaper that he dislikes his manager "
     "<%person#2>.\n\nHowever, the <%position#1-lowercase> did emphasise that he would like to remain at the "
     "club in order to repay the support the fans have given him."},
    {409, 42, 1, unprofessional | source_quoted,
     "In an interview with a national newspaper, <%club#1-short> <%position#1-lowercase> <%person#1> has "
     "launched a scathing attack on his manager <%person#2>.\n\nDescribing <%person#2-short>{s} "
     "man-management abilities as 'inadequate', <%person#1-surname> said that he could well leave the club "
     "before long."},
    {409, 42, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has today stated that he finds his manager "
     "<%person#2> difficult to work with.\n\n<%person#1-surname> went on to question his future at the club "
     "if <%person#2-short> were to remain in charge."},
    {409, 43, 0, 0, "<%person#1-surname> unhappy with <%person#2-surname>"},
    {409, 43, 1, professional,
     "{upper}<%string#1> reports today that <%club#1-short>{s} manager <%person#2> held a meeting with "
     "<%position#1-lowercase> <%person#1>, there they discussed concerns the player has with the perceived "
     "lack of support recently shown by <%person#2-surname>."},
    {409, 43, 1, unprofessional,
     "In an interview with a local newspaper today <%person#1> has launched an astonishing attack on "
     "<%club#1-short> manager <%person#2>.\n\nDescribing <%person#2-surname> as 'unprofessional', "
     "<%person#1-surname> asserted that his manager had failed to provide the necessary support during "
     "recent events."},
    {409, 43, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has told <%string#1> that he is disappointed at "
     "the lack of support he has received from his manager <%person#2>."},
    {409, 44, 0, 0, "<%person#1-surname> upset with manager"},
    {409, 44, 1, professional,
     "A source close to <%club#1-short>{s} <%person#1> has revealed that the player is unhappy at the "
     "break-down of his move to <%club#2-short>.\n\nThe <%position#1-lowercase> is believed to be seeking "
     "clear the air talks with his manager to settle their differences."},
    {409, 44, 1, ambitious,
     "{upper}<%string#1> has revealed that <%club#1-short>{s} <%person#1> is deeply unhappy with his "
     "manager's decision to reject <%club#2-short>{s} recent bid for him.\n\nThe paper is reporting that the "
     "<%position#1-lowercase> saw it as a perfect move to advance his career."},
    {409, 44, 1, unprofessional | disloyal,
     "<%person#1> has launched an astonishing attack on his manager <%person#2>.\n\nSpeaking in <%string#1> "
     "the <%club#1-short> <%position#1-lowercase> accused <%person#2-surname> of being selfish for stopping "
     "his proposed move to <%club#2-short>."},
    {409, 44, 1, restless | unprofessional,
     "A local radio station is today reporting that a row has broken out at <%club#1-short>.\n\nApparently "
     "<%person#1> angrily confronted his manager <%person#2>, demanding an explanation for his decision to "
     "reject <%club#2-short>{s} recent offer for him.\n  The club are believed to be considering their "
     "options and may take disciplinary measures against <%person#1-surname>."},
    {409, 44, 1, 0,
     "<%club#1-short> player <%person#1> has revealed his dismay at his current manager <%person#2>{s} "
     "recent actions which he believes have prevented him moving clubs."},
    {409, 45, 0, 0, "<%person#1-surname> wants manager to listen"},
    {409, 45, 1, unprofessional,
     "<%club#1-short> manager <%person#2> has come under attack from one of his players in today's "
     "papers.\n\nCalling <%person#2-surname> stubborn, <%person#1> criticised his boss for failing to listen "
     "to the views of the playing staff."},
    {409, 45, 1, professional,
     "{upper}<%string#1> is reporting that <%club#1-short>{s} <%person#1> yesterday spoke privately to his "
     "manager.\n\nThe article says they talked about <%person#1-surname>{s} unhappiness with <%person#2>{s} "
     "failure to listen to the opinions of his players."},
    {409, 45, 1, 0,
     "<%club#1-short> player <%person#1> has iterated to <%string#1> that he wishes manager <%person#2> "
     "would listen to the views of the players more often."},
    {409, 46, 0, 0, "<%person#1-surname> unhappy at not being sold"},
    {409, 46, 1, 0,
     "<%club#1-short> player <%person#1> has informed a national newspaper that he is deeply frustrated with "
     "his manager <%person#2>.\n\nThe <%position#1-lowercase> is angry at <%person#2-short>{s} for not "
     "fulfilling his alleged promise to sell him at the end of the season."},
    {409, 47, 0, 0, "<%person#1-surname> unhappy with his lack of first-team opportunities"},
    {409, 47, 1, 0,
     "<%club#1-short> player <%person#1> has told a local paper that he is deeply upset with his manager "
     "<%person#2>.\n\nThe <%position#1-lowercase> is angry at <%person#2-short>{s} failure to abide by his "
     "promise to play him in the first team more often."},
    {409, 48, 0, 0, "<%person#1-surname> displeased at unacceptable contract"},
    {409, 48, 1, 0,
     "<%club#1-short> player <%person#1> has voiced his dismay at manager <%person#2>{s} failure to fulfil "
     "his promise to offer him an improved contract."},
    {409, 49, 0, 0, "<%person#1-surname> unhappy with contract offer"},
    {409, 49, 1, 0,
     "<%club#1-short> player <%person#1> has voiced his dismay with manager <%person#2> for his failure to "
     "offer him an improved contract after his recent good performances."},
    {409, 50, 0, 0, "<%person#1-surname> upset at international withdrawl"},
    {409, 50, 1, 0,
     "<%club#1-short> player <%person#1> has voiced his dismay with manager <%person#2> for withdrawing him "
     "from an international squad."},
    {409, 51, 0, 0, "<%person#1-surname> having problems settling"},
    {409, 51, 1, professional,
     "<%club#1-short> <%position#1-lowercase> <%person#1> yesterday met his manager <%person#2> at the "
     "club's training ground.\n\nThere it is believed they discussed the problems he is encountering "
     "settling into the <%nation#1-nationality> lifestyle."},
    {409, 51, 1, ambitious | unprofessional | source_quoted,
     "In an interview for <%string#1>, <%club#1-short> <%position#1-lowercase> <%person#1> has slammed the "
     "quality of football played in <%nation#1> and stated that it his intention to leave as soon as "
     "possible."},
    {409, 51, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> is having problems adjusting to the "
     "<%nation#1-nationality> lifestyle.\n\nHis agent has said that as a result he will be looking to leave "
     "before long."},
    {409, 52, 0, 0, "<%person#1-surname> homesick"},
    {409, 52, 1, professional | loyal,
     "{upper}<%string#1> today reports that <%club#1-short>{s} <%person#1> is unhappy with life in <%city#1> "
     "and is looking for a move from <%stadium#1>.\n\nA source close to <%person#1-surname> revealed that "
     "the player holds the club in great affection, but such is his unhappiness he can see no future for "
     "himself there."},
    {409, 52, 1, unprofessional,
     "In an interview given to <%string#1>, <%club#1-short>{s} <%person#1> has attacked the standard of "
     "<%nation#1-nationality> football and declared that it is his intention to move abroad before the end "
     "of the season."},
    {409, 52, 1, loyal,
     "In an interview with <%string#1>, <%club#1-short> player <%person#1> has revealed that he has become "
     "homesick and will most likely leave <%stadium#1> at the end of the season.\n\n<%person#1-surname>  "
     "apologised to the fans but explained he had found it impossible to settle in <%nation#1>."},
    {409, 52, 1, 0,
     "{upper}<%string#1> is reporting that <%club#1-short> <%position#1-lowercase> <%person#1> has told his "
     "manager of his desire to return to his home country of <%nation#2>."},
    {409, 56, 0, 0, "<%person#1-surname> unhappy that transfer bid was rejected"},
    {409, 56, 1, unprofessional | disloyal,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has launched an extraordinary attack on his "
     "manager <%person#2>.\n\nSpeaking in an interview with a local newspaper, <%person#1-short> slammed "
     "<%person#2-short> over his decision to reject <%club#2-short>{s} bid for him."},
    {409, 56, 1, ambitious | unprofessional,
     "<%club#1-short> <%position#1-lowercase> <%person#1> today launched a furious attack on his manager "
     "<%person#2> over his decision to reject <%club#2-short>{s} transfer bid for "
     "him.\n\n<%person#1-surname> said that <%person#2-short> was harming his career by forcing him to stay "
     "at the club."},
    {409, 56, 1, unprofessional | source_quoted,
     "{upper}<%string#1> has reported that <%person#2> has come under fire from <%club#1-short> "
     "<%position#1-lowercase> <%person#1> over his decision to reject <%club#2-short>{s} transfer bid for "
     "him.\n\nIt has been claimed by sources within the club that an angry confrontation occurred at the end "
     "of yesterday's training session where <%person#1-surname> threatened to quit the club at the end of "
     "the season."},
    {409, 56, 1, professional,
     "{upper}<%string#1> has reported that <%club#1-short> <%position#1-lowercase> <%person#1> yesterday "
     "held a private meeting with his manager <%person#2>.\n\nIt is believed they discussed "
     "<%person#1-surname>{s} unhappiness at the club's decision to reject <%club#2-short>{s} transfer bid "
     "for him ."},
    {409, 56, 1, source_quoted,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has told <%string#1> that he is unhappy at his "
     "manager's decision to reject a bid him from <%club#2-short>."},
    {409, 56, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> is reportedly unhappy at his manager "
     "<%person#2>{s} decision to reject a bid for him from <%club#2-short>."},
    {409, 61, 0, 0, "<%person#1-surname> unhappy at being subbed"},
    {409, 61, 1, ambitious,
     "A report in <%string#1> says <%club#1-short>{s} <%person#1> yesterday had a meeting with his manager "
     "<%person#2>, there they discussed his unhappiness at being taken off in the game against "
     "<%club#2-short>.\n\n<%person#1-surname> said that if he felt his talents were not being appreciated he "
     "could well leave for a bigger team."},
    {409, 61, 1, restless | professional,
     "<%club#1-short> player <%person#1> has reportedly demanded a private meeting with manager "
     "<%person#2>.\n  It is speculated <%person#1-surname> wants to discuss <%person#2-surname>{s} decision "
     "to take him off in the recent encounter with <%club#2-short>."},
    {409, 61, 1, unprofessional,
     "<%club#1-short> player <%person#1> yesterday released a statement lambasting his manager <%person#2> "
     "for taking him off in the recent clash with <%club#2-short>.\n\nThe <%position#1-lowercase> hinted "
     "that <%person#2-surname> had a vendetta against him that was affecting his judgement."},
    {409, 61, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> is deeply unhappy at being taken off in the recent "
     "game against <%club#2-short>."},
    {409, 66, 0, 0, "<%person#1-surname> can't settle in the area"},
    {409, 66, 1, loyal,
     "<%club#1-short>{s} <%person#1> has revealed to <%string#1> that he has failed to settle in <%city#1> "
     "and will most likely leave at the end of the season.\n\nThe <%position#1-lowercase> apologised to the "
     "club's fans, who, he said, had been amazing in their support."},
    {409, 66, 1, disloyal,
     "{upper}<%string#1> reports that <%club#1-short>{s} <%person#1> is looking to quit <%stadium#1>.\n\nThe "
     "<%position#1-lowercase> is apparently unhappy in <%city#1> and has asked his agent to find him a new "
     "club."},
    {409, 66, 1, unprofessional,
     "<%club#1-short>{s} <%person#1> has confronted his manager <%person#2> and insisted that he be allowed "
     "to leave the <%stadium#1> side.\n\n<%string#1> reports that the <%position#1-lowercase> is looking to "
     "leave because and has been unable to settle down in the area."},
    {409, 66, 1, professional,
     "{upper}<%string#1> is reporting that <%person#1> is unhappy with life at <%club#1-short>.\n\nThe "
     "<%position#1-lowercase> yesterday admitted to his manager <%person#2> that he has failed to settle in "
     "the <%city#1> area and will be looking to move on before too long."},
    {409, 66, 1, 0,
     "<%club#1-short> player <%person#1> has told <%string#1> that he is having problems adjusting to life "
     "in <%city#1>."},
    {409, 71, 0, 0, "<%person#1-surname> dislikes assistant manager"},
    {409, 71, 1, professional | loyal | source_quoted,
     "{upper}<%string#1> has reported that <%club#1-short> <%position#1-lowercase> <%person#1> has requested "
     "a meeting with his manager <%person#2>.\n\nA source close to <%person#1-surname> revealed that he "
     "wishes to discuss the difficulties he is having in his working relationship with assistant manager "
     "<%person#3>."},
    {409, 71, 1, professional | source_quoted,
     "{upper}<%string#1> is today reporting that <%club#1-short> <%position#1-lowercase> <%person#1> is "
     "looking to meet with the club's assistant manager <%person#3>, it is believed the meeting is an "
     "attempt to resolve difficulties that have arisen between the two."},
    {409, 71, 1, restless | unprofessional | source_quoted,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has today unleashed a verbal assault on the club's "
     "assistant manager <%person#3>, accusing him of being difficult to work with.\n\n<%person#1-surname> "
     "issued an ultimatum to his manager <%person#2>, insisting that he fire <%person#3-surname> or risk a "
     "mass exodus of players."},
    {409, 71, 1, unprofessional | loyal | source_quoted,
     "In an interview with a national radio station, <%club#1-short> <%position#1-lowercase> <%person#1> has "
     "lambasted assistant manager <%person#3> for his 'unreasonable behaviour' and said he finds him "
     "impossible to work with.\n\nHowever, <%person#1-surname> did insist that he would not let this "
     "disagreement effect his performances as the club is far more important than either of them."},
    {409, 71, 1, 0,
     "A local newspaper is reporting that there is discontent in the <%club#1-short> camp.\n\nIt is believed "
     "that the relationship between <%position#1-lowercase> <%person#1> and the club's assistant manager "
     "<%person#3> has broken down."},
    {409, 81, 0, 0, "<%person#1-surname> feels team-mate has been treated unfairly"},
    {409, 81, 1, professional | loyal,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has raised concerns over his manager "
     "<%person#2>{s} recent treatment of fellow player <%person#3>."},
    {409, 81, 1, unprofessional | source_quoted,
     "In an exclusive interview with <%string#1>, <%club#1-short> <%position#1-lowercase> <%person#1> has "
     "attacked his manager <%person#2> over his recent treatment of team-mate "
     "<%person#3>.\n\n<%person#1-surname> issued a warning to <%person#2-short> that such actions risked "
     "losing him the loyalty and respect of the dressing room."},
    {409, 81, 1, restless | professional | source_quoted,
     "{upper}<%string#1> has reported that <%club#1-short> <%position#1-lowercase> <%person#1> is demanding "
     "a meeting with his manager <%person#2>.\n\nThe topic of discussion is expected to be regarding "
     "concerns <%person#1-surname> has with <%person#2-short>{s} recent treatment of <%person#3>."},
    {409, 81, 1, professional | source_quoted,
     "{upper}<%string#1> has reported that <%club#1-short> <%position#1-lowercase> <%person#1> has requested "
     "a meeting with his manager <%person#2> to discuss his unhappiness at recent "
     "events.\n\n<%person#1-surname> is apparently seeking to voice concerns he has with "
     "<%person#2-short>{s} recent treatment of <%person#3>."},
    {409, 81, 1, 0,
     "Various media outlets are reporting that <%club#1-short> <%position#1-lowercase> <%person#1> is deeply "
     "unhappy with his manager <%person#2>{s} treatment of fellow player <%person#3>."},
    {409, 82, 0, 0, "<%person#1-surname> dislikes team-mate"},
    {409, 82, 1, professional | source_quoted,
     "{upper}<%string#1> is reporting that a source close to <%club#1-short>{s} <%person#1> has revealed "
     "that the <%position#1-lowercase> finds <%person#3> difficult to work with and feels he is damaging "
     "morale within the club."},
    {409, 82, 1, unprofessional | source_quoted,
     "In an interview for <%string#1>, <%club#1-short> <%position#1-lowercase> <%person#1> has revealed that "
     "he dislikes team-mate <%person#3>.\n\n<%person#1-surname> accused <%person#3-surname> of damaging team "
     "morale with his selfish behaviour."},
    {409, 82, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has told his manager <%person#2> that he dislikes "
     "team-mate <%person#3>."},
    {409, 83, 0, 0, "<%person#1-surname> upset at team-mates remarks"},
    {409, 83, 1, professional,
     "<%person#1> has today met with <%club#1-short> manager <%person#2> to discuss his unhappiness at "
     "remarks attributed to fellow player <%person#3>."},
    {409, 83, 1, veteran,
     "A source close to <%club#1-short> player <%person#1> has revealed that the veteran "
     "<%position#1-lowercase> is unhappy with teammate <%person#3> over remarks he has recently made."},
    {409, 83, 1, restless | unprofessional,
     "In an extraordinary scene at <%club#1-short>{s} training ground, <%person#1> angrily confronted his "
     "teammate <%person#3> and demanded an apology for remarks he recently made."},
    {409, 83, 1, unprofessional,
     "<%club#1-short>{s} <%person#1> has launched a scathing attack on his fellow player <%person#3> in "
     "today's edition of <%string#1>.\n\n<%person#1-surname> accused <%person#3-surname> of acting "
     "irresponsibly by making comments that have undermined team morale."},
    {409, 83, 1, restless,
     "In a confrontation at the <%club#1-short> training ground, <%position#1-lowercase> <%person#1> has "
     "demanded teammate <%person#3> apologise to the rest of the team for comments he recently made."},
    {409, 83, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has told <%string#1> that he is disappointed with "
     "the remarks attributed to his team-mate <%person#3>."},
    {409, 84, 0, 0, "<%person#1-surname> irritated by team-mate"},
    {409, 84, 1, professional,
     "<%club#1-short>{s} <%person#1> has reportedly held clear the air talks with his teammate "
     "<%person#3>.\n\nIt has been apparent for some time that the two do not get along and this has been the "
     "cause of great tension within the squad."},
    {409, 84, 1, young,
     "A source close to <%person#1> has told <%string#1> that the <%club#1-short> starlet finds teammate "
     "<%person#3> hard to get along with."},
    {409, 84, 1, veteran,
     "A source close to <%person#1> has told <%string#1> that the <%club#1-short> warhorse finds teammate "
     "<%person#3> highly irritating.\n\n<%person#1-surname>{s} annoyance with him is such that he has "
     "apparently stated that one of them will have left <%stadium#1> by the end of the season."},
    {409, 84, 1, unprofessional,
     "<%club#1-short> player <%person#1> has made known to the press the disdain he feels for teammate "
     "<%person#3>.\n\nThe <%position#1-lowercase> stated that one of them will have left <%stadium#1> by the "
     "end of the season."},
    {409, 84, 1, 0,
     "A source close to <%club#1-short> player <%person#1> has revealed that the <%position#1-lowercase> "
     "finds team-mate <%person#3> an irritation."},
    {409, 85, 0, 0, "<%person#1-surname> worried by signing"},
    {409, 85, 1, professional,
     "{upper}<%string#1> today reports that <%club#1-short> player <%person#1> is seeking clear the air "
     "talks with his manager <%person#2>.\n\nThe <%position#1-lowercase> is apparently upset at the recent "
     "signing of <%person#3>, seeing the purchase as a direct threat to his position in the first team."},
    {409, 85, 1, loyal,
     "According to <%string#1>, <%club#1-short>{s} <%person#1> yesterday held clear the air talks with his "
     "manager <%person#2>.\n\nIt is believed the player is upset at the prospect of losing his place in the "
     "team to recent signing <%person#3>."},
    {409, 85, 1, disloyal,
     "<%club#1-short>{s} <%person#1> is reportedly unhappy at the signing of <%person#3>, seeing his arrival "
     "as a direct threat to his place in the team.\n\nThe <%position#1-lowercase> is reportedly considering "
     "his options and may well request a transfer in the next few days."},
    {409, 85, 1, unprofessional,
     "Reports are emanating from <%stadium#1> that <%club#1-short>{s} <%person#1> has today had an angry "
     "confrontation with his manager <%person#2>.\n\nSources from within the club are reputedly saying that "
     "the dispute was over the recent arrival of <%person#3>, who, it is speculated, will oust "
     "<%person#1-surname> from the first team."},
    {409, 85, 1, 0,
     "<%club#1-short> player <%person#1> has told <%string#1> that in the wake of the signing of <%person#3> "
     "he fears he may be deemed surplus to requirements at <%stadium#1>."},
    {409, 86, 0, 0, "<%person#1-surname> unhappy at sale of <%person#3-surname>"},
    {409, 86, 1, unprofessional | unhappy_with_contract,
     "<%person#1> has told <%string#1> that there is a growing sense of disillusionment amongst the playing "
     "staff with life at <%stadium#1>.\n\nThe <%club#1-short> <%position#1-lowercase> says a number of "
     "players have been so upset by the recent sale of star player <%person#3> that they are currently "
     "considering their future."},
    {409, 86, 1, professional | unhappy_with_contract,
     "<%club#1-short> player <%person#1> has revealed to his manager <%person#2> that he is unhappy with the "
     "recent sale of <%person#3>.\n\nThe <%position#1-lowercase> made clear his belief that the club cannot "
     "hope to succeed if they continue to sell their star players."},
    {409, 86, 1, ambitious | unprofessional,
     "{upper}<%string#1> reports that <%person#1> confronted his manager <%person#2> at training "
     "yesterday.\n\nThe newspaper states that <%club#1-short> <%position#1-lowercase> accused "
     "<%person#2-surname> of undermining the club's future by selling star player <%person#3>."},
    {409, 86, 1, ambitious,
     "<%club#1-short>{s} <%person#1> has made it known that he is unhappy with manager <%person#2>{s} recent "
     "decision to sell star player <%person#3>.\n\nThe <%position#1-lowercase> said that no club can hope to "
     "be successful if they sell their best players."},
    {409, 86, 1, 0,
     "<%club#1-short>{s} <%person#1> has revealed his disappointment at the sale of <%person#3> who he felt "
     "was a key member of the squad."},
    {409, 87, 0, 0, "<%person#1-surname> unhappy at sale of <%person#3-surname>"},
    {409, 87, 1, professional,
     "An article in <%string#1> reports that <%club#1-short> <%position#1-lowercase> <%person#1> is upset at "
     "the recent sale of promising youngster <%person#3>."},
    {409, 87, 1, unprofessional,
     "In a statement issued to the press, <%club#1-short>{s} <%person#1> has lambasted his club's management "
     "for selling rising star <%person#3>."},
    {409, 87, 1, ambitious,
     "<%club#1-short> manager <%person#2> has come under fire from <%position#1-lowercase> "
     "<%person#1>.\n\nSpeaking to <%string#1>, <%person#1-surname> criticised <%person#2-surname>{s} "
     "decision to sell rising star <%person#3>, saying that it had fatally undermined the team's chances of "
     "success this season."},
    {409, 87, 1, 0,
     "Speaking to <%string#1>, <%club#1-short>{s} <%person#1> has stated his disappointment at the sale of "
     "<%person#3> who he felt was a promising talent."},
    {410, 1, 0, 0, "<%person#1-surname> happy with contract"},
    {410, 1, 1, 0,
     "The agent for <%club#1-short>{s} <%person#1> has said his client is satisfied with the terms of his "
     "contract."},
    {410, 2, 0, 0, "<%person#1-surname> content to stay"},
    {410, 2, 1, 0,
     "{upper}<%string#1> is today reporting that <%club#1-short> player <%person#1> no longer wants to move "
     "to a bigger club."},
    {410, 3, 0, 0, "<%person#1-surname> happy with role"},
    {410, 3, 1, 0,
     "It is being reported that <%person#1> has settled his differences and is now happy with his role in "
     "the <%club#1-short> team."},
    {410, 4, 0, 0, "<%person#1-surname> content with role"},
    {410, 4, 1, 0,
     "<%person#1>{s} agent has told <%string#1> that his client is satisfied with his role in the "
     "<%club#1-short> team."},
    {410, 5, 0, 0, "<%person#1-surname> personal problems resolved"},
    {410, 5, 1, 0,
     "Speaking to <%string#1>, <%club#1-short> player <%person#1> has claimed that his personal problems are "
     "a thing of the past."},
    {410, 6, 0, 0, "<%person#1-surname> seeks new challenge"},
    {410, 6, 1, 0,
     "<%person#1> is claiming that he feels <%club#1-short> can provide him with all the challenges he needs "
     "to bring the best out of him."},
    {410, 7, 0, 0, "<%person#1-surname> resolves problem"},
    {410, 7, 1, 0,
     "<%person#1> has told <%string#1> that he has forgiven the <%club#1-short> management for their unfair "
     "treatment of him."},
    {410, 8, 0, 0, "<%person#1-surname> happy with role"},
    {410, 8, 1, 0, "<%person#1> is reportedly now happy with his current role at <%club#1-short>."},
    {410, 9, 0, 0, "<%person#1-surname> happy with training"},
    {410, 9, 1, 0,
     "<%club#1-short>{s} <%person#1> has informed his manager that he no longer has a problem with the "
     "training methods he is employing."},
    {410, 10, 0, 0, "<%person#1-surname> accepts manager's decision"},
    {410, 10, 1, 0,
     "A source close to <%person#1> has informed <%string#1> that the player has now come to terms with "
     "<%club#1-short>{s} decision to transfer list him."},
    {410, 11, 0, 0, "<%person#1-surname> deals with media pressure"},
    {410, 11, 1, 0,
     "After weeks of sustained transfer speculation, <%person#1> has said that he has learned to ignore the "
     "papers and concentrate on playing for <%club#1-short>."},
    {410, 12, 0, 0, "<%person#1-surname> fit and fresh"},
    {410, 12, 1, 0,
     "<%person#1> has told <%string#1> that he no longer feels jaded and is up to playing to the best of his "
     "ability for <%club#1-short>."},
    {410, 13, 0, 0, "<%person#1-surname>{s} concerns put to rest"},
    {410, 13, 1, 0,
     "<%club#1-short>{s} <%person#1> has told <%string#1> that a talk with the club's chairman has dispelled "
     "any fears he held about the financial situation at <%stadium#1>."},
    {410, 14, 0, 0, "<%person#1-surname> happy with valuation"},
    {410, 14, 1, 0,
     "<%person#1>{s} agent has stated that he feels <%club#1-short> manager <%person#2> has now given his "
     "client a fair valuation."},
    {410, 15, 0, 0, "<%person#1-surname> accepts treatment from referees"},
    {410, 15, 1, 0,
     "{upper}<%string#1> is today reporting that <%club#1-short> player <%person#1> has admitted that he was "
     "incorrect in his belief that referees were victimising him."},
    {410, 16, 0, 0, "<%person#1-surname> happy with current deal"},
    {410, 16, 1, 0,
     "<%club#1-short>{s} <%person#1> has stated in today's edition of <%string#1> that he is now happy with "
     "his salary."},
    {410, 17, 0, 0, "<%person#1-surname> happy with club discipline"},
    {410, 17, 1, 0,
     "<%person#1> has told <%string#1> that after a recent improvement he no longer believes lack of "
     "discipline is a problem at <%club#1-short>."},
    {410, 18, 0, 0, "Harmony restored at <%stadium#1>"},
    {410, 18, 1, 0,
     "<%person#1> has revealed he is no longer concerned by the lack of harmony within <%club#1-short>."},
    {410, 19, 0, 0, "<%person#1-surname> happy with <%club#1-short>{s} form"},
    {410, 19, 1, 0,
     "Various newspapers are reporting that <%club#1-short>{s} <%person#1> has said that he is happy with "
     "the team's current level of performance."},
    {410, 20, 0, 0, "<%person#1-surname> unconcerned by rumours"},
    {410, 20, 1, 0,
     "<%club#1-short> <%position#1-lowercase> <%person#1> has told <%string#1> that he has absolutely no "
     "reason to believe <%person#2> is trying to sign a replacement for him."},
    {410, 21, 0, 0, "<%person#1-surname> accepts competition"},
    {410, 21, 1, 0,
     "<%person#1> has said that he no longer feels threatened by the number of players in the "
     "<%club#1-short> squad capable of playing in his position."},
    {410, 22, 0, 0, "<%person#1-surname> happy to fight for place"},
    {410, 22, 1, 0,
     "A source close to <%person#1> has informed <%string#1> that the <%position#1-lowercase> believes the "
     "<%club#1-short> squad has enough strength in depth to compete effectively in their division."},
    {410, 23, 0, 0, "<%person#1-surname> unconcerned by transfer speculation"},
    {410, 23, 1, 0,
     "<%club#1-short> player <%person#1> has told a friend that he has had to learn to ignore the transfer "
     "speculation surrounding him as it was in danger of adversely affecting his performances."},
    {410, 40, 1, 0, "<%person#1> is reportedly now happy with his current role at <%club#1-short>."},
    {410, 41, 0, 0, "<%person#1-surname> comes to resolution"},
    {410, 41, 1, 0,
     "<%club#1-short> player <%person#1> has told his agent that he is no longer unhappy with his manager "
     "<%person#2> and is willing to stay at the club."},
    {410, 42, 0, 0, "<%person#1-surname> resolves differences"},
    {410, 42, 1, 0,
     "<%club#1-short> player <%person#1> has revealed to <%string#1> that he no longer has any problems with "
     "<%person#2>{s} syle of management."},
    {410, 43, 0, 0, "<%person#1-surname> resolves  <%person#2-surname> dispute"},
    {410, 43, 1, 0,
     "<%person#1> has informed the press that he has now resolved any problems he had with his manager "
     "<%person#2>."},
    {410, 44, 0, 0, "<%person#1-surname> accepts manager's stance"},
    {410, 44, 1, 0,
     "<%club#1-short>{s} <%person#1> has admitted to <%string#1> that he now understands why manager "
     "<%person#2> acted to prevent him moving clubs.\n\nThe <%position#1-lowercase> said that it took him "
     "time to realise this, but now he fully backs the decision."},
    {410, 45, 0, 0, "<%person#1-surname> accepts manager's actions"},
    {410, 45, 1, 0,
     "<%club#1-short> player <%person#1> is claiming that he no longer has a problem with his manager's "
     "attitude towards listening to players' views."},
    {410, 50, 0, 0, "<%person#1-surname> unconcerned over squad withdrawal"},
    {410, 50, 1, 0,
     "<%club#1-short> player <%person#1> has informed his manager that he is now unconcerned about his "
     "withdrawal from the recent international squad."},
    {410, 51, 0, 0, "<%person#1-surname> now settled"},
    {410, 51, 1, 0,
     "In an exclusive interview, <%club#1-short> player <%person#1> told <%string#1> that he is now settled "
     "in <%nation#1>."},
    {410, 52, 0, 0, "<%person#1-surname> happy to stay"},
    {410, 52, 1, 0,
     "<%club#1-short> player <%person#1> is reportedly no longer homesick and is content to stay in "
     "<%nation#1>."},
    {410, 56, 0, 0, "<%person#1-surname> resolves differences"},
    {410, 56, 1, 0,
     "<%club#1-short> player <%person#1> has informed his manager that he has got over his disappointment "
     "with the club's decision to reject <%club#2-short>{s} bid for him."},
    {410, 61, 0, 0, "<%person#1-surname> accepts manager's tactics"},
    {410, 61, 1, 0,
     "<%person#2> today told assembled reporters that <%person#1> has apologised to him for his "
     "'unprofessional' outburst after being substituted.\n\nThe <%club#1-short> manager said that as far as "
     "he is concerned the matter is now closed."},
    {410, 66, 0, 0, "<%person#1-surname> now settled in area"},
    {410, 66, 1, 0,
     "<%club#1-short> player <%person#1> has informed his manager that he is now settled in the area."},
    {410, 71, 0, 0, "<%person#1-surname> resolves differences"},
    {410, 71, 1, 0,
     "A source close to <%person#1> has revealed that the <%club#1-short> <%position#1-lowercase> has "
     "patched up his differences with assistant manager <%person#3>."},
    {410, 81, 0, 0, "<%person#1-surname> understands team-mate's treatment"},
    {410, 81, 1, 0,
     "{upper}<%string#1> is reporting that <%club#1-short>{s} <%person#1> has settled his differences with "
     "his manager over his treatment of fellow player <%person#3>."},
    {410, 82, 0, 0, "<%person#1-surname> resolves differences"},
    {410, 82, 1, 0,
     "It is being reported by a national radio station that <%club#1-short> player <%person#1> has patched "
     "up his differences with fellow player <%person#3>."},
    {410, 83, 0, 0, "<%person#1-surname> settles differences"},
    {410, 83, 1, 0,
     "<%club#1-short> player <%person#1> is claiming that he has made his peace with his team-mate "
     "<%person#3>."},
    {410, 84, 0, 0, "<%person#1-surname> makes peace with team-mate"},
    {410, 84, 1, 0,
     "<%club#1-short> player <%person#1> has told <%string#1> that he has patched up any differences he had "
     "with his team-mate <%person#3>."},
    {410, 85, 0, 0, "<%person#1-surname> no longer contemplating his future"},
    {410, 85, 1, 0,
     "{upper}<%string#1> is reporting that <%person#1> is now happy with life at <%stadium#1>.\n\nThe "
     "revelation has effectively quashed speculation that the <%club#1-short> <%position#1-lowercase> was "
     "considering his future following a spate of new arrivals threatening his place in the team."},
    {410, 86, 0, 0, "<%person#1-surname> fears allayed"},
    {410, 86, 1, third_person_given,
     "<%club#1-short>{s} <%person#1> has told <%string#1> that following the signing of <%person#3>, he no "
     "longer has any issues with the club's transfer policy."},
    {410, 86, 1, 0,
     "<%club#1-short>{s} <%person#1> has told <%string#1> that after a meeting with his manager <%person#2>, "
     "he no longer has any issues with the club's transfer policy."},
    {410, 87, 0, 0, "<%person#1-surname> accepts explanation"},
    {410, 87, 1, third_person_given,
     "<%club#1-short>{s} <%person#1> has told <%string#1> that following the signing of <%person#3>, he no "
     "longer has any qualms about the club's transfer policy."},
    {410, 87, 1, 0,
     "<%club#1-short>{s} <%person#1> has told <%string#1> that a talk with his manager <%person#2> has "
     "allayed any qualms he had with the club's transfer policy."},
};

} // namespace

// Gives a caller the whole table to walk, where find_text gives a single template. The array is
// visible only inside this source file, so its length has to travel with the pointer: count is
// purely an output, and whatever it held before is overwritten. Valid indexes run from 0 to count
// - 1, and no end marker follows the last row, so a loop must stop by count. The rows come in
// table order, which a caller has to respect if it does its own matching, because an earlier row
// takes precedence over a later one.
const MORALE_TEXT_ROW *get_rows(int32_t &count)
{
    // Dividing the size of the array by the size of one row gives the number of rows, so adding or
    // removing a row needs no other edit here. It works only while rows is a real array in scope;
    // applied to a pointer, the same expression would divide the size of the pointer instead. The
    // cast is explicit because sizeof yields an unsigned size_t while count is a signed 32-bit
    // number.
    count = static_cast<int32_t>(sizeof(rows) / sizeof(rows[0]));
    // The array turns into a pointer to its first row. It has static storage, so the pointer stays
    // valid after the call and the caller must not free it. The rows are const and shared by
    // everyone who asks, so code that wants to alter a row or a template has to work on its own
    // copy.
    return rows;
}

// Returns the template for one part of a story, or nullptr. Kind, story and part must match
// exactly, while holding may carry more bits than a row asks for. Example for 409, story 1, part
// 1: with only professional held, the wants_professional_contract, restless and ambitious |
// professional rows fail, and the professional row is returned. Add ambitious and the ambitious |
// professional row, one place higher, wins. Add restless as well and the restless row above both
// wins. With holding 0 only rows without conditions can fit, which still yields the headline and
// the general body of that story.
const char *find_text(uint16_t kind, uint16_t story, int32_t part, uint32_t holding)
{
    // The scan must run forwards and stop at the first fit, since the table puts its general rows
    // last. The mask test keeps the bits a row demands that holding lacks, and zero means none are
    // missing. For a row with ambitious | professional and a holding of professional | loyal,
    // ambitious is left over and the row is skipped; the unneeded loyal bit has no effect. A row
    // with conditions 0 leaves nothing over whatever holding is, which is what makes it the
    // fallback. Testing for a shared bit instead would accept half-met rows and reject every
    // fallback.
    for (const MORALE_TEXT_ROW &row : rows)
        if (row.kind == kind && row.story == story && row.part == part && (row.conditions & ~holding) == 0)
            return row.text;
    // Reached when no row has this kind, story and part with its conditions met, for example 409
    // with story 53, any story under another kind, or a part other than 0 and 1. It is an ordinary
    // result and not the same as an empty text, so a caller has to test the pointer before using
    // it as a string. A story number that is new to the game therefore needs its own rows above,
    // ending with a body row whose conditions are 0, or some players would get no body text.
    return nullptr;
}

} // namespace morale_texts
