/*
 * Holds the wordings of the transfer and manager gossip and picks one for a given story number,
 * part and set of conditions. Part 0 is the one-line headline and part 1 the longer body. The
 * wordings sit in a constant table private to this translation unit, so other code reaches it
 * through two functions: one hands out the whole table with its length, the other returns the
 * first row that fits. The texts come back with their <%...> and {...} markup still in place, so
 * filling in names, sums and endings is left to whoever asked. Nothing here changes at run time.
 */
#include "news/kinds/speculation_texts.h"

namespace speculation_texts {

namespace {

// Each row gives story, part, conditions and text. Rows are found by the numbers in them, not by
// position, but among rows of the same story and part the first that fits wins, so the one asking
// for most conditions must come first and the one with 0 last. Stories 1 to 8 are about a manager,
// person#6, and 9 to 74 about a player, person#5. A text needs just the values it names: team#4
// appears only in story 29, person#7 in 39 and 40, person#8 in 70. Adjacent literals join with
// nothing between them, so a space at a break must be written inside one piece.
const SPECULATION_TEXT_ROW rows[] = {
    {1, 0, 0, "Could <%team#2-short> boss <%person#6-surname> be set for <%stadium#1>?"},
    {1, 1, 0,
     "<%team#1-short> chairman <%person#2> is believed to be targeting current <%team#2-short> manager "
     "<%person#6> to fill the vacant managerial post at <%team#1-short>.\n\nHowever, <%person#6>{s} current "
     "boss <%person#4> would put up a brave fight to keep him at <%team#2-short>."},
    {2, 0, 0, "Could <%team#2-short> boss <%person#6-surname> be set for <%stadium#1>?"},
    {2, 1, 0,
     "<%team#1-short> chairman <%person#2> is believed to be targeting current <%team#2-short> manager "
     "<%person#6> to fill the vacant managerial post at <%team#1-short>.\n\nThere is not likely to be any "
     "resistance from the <%team#2-short> chairman <%person#4>."},
    {3, 0, 0, "Could <%team#2-short> boss <%person#6-surname> be set for <%stadium#1>?"},
    {3, 1, 0,
     "<%team#1-short> chairman <%person#2> is believed to be targeting current <%team#2-short> manager "
     "<%person#6> to fill the vacant managerial post at <%team#1-short>."},
    {4, 0, 0, "Could <%team#2-short> boss <%person#6-surname> be set for <%stadium#1>?"},
    {4, 1, 0,
     "<%team#1-short> are believed to be hot on the trail of <%team#2-short> manager "
     "<%person#6>.\n\nHowever, the <%team#2-short> board are likely to fight tooth and nail to keep their "
     "manager."},
    {5, 0, 0, "Could <%team#2-short> boss <%person#6-surname> be set for <%stadium#1>?"},
    {5, 1, 0,
     "<%team#1-short> are believed to be hot on the trail of <%team#2-short> manager <%person#6>.\n\nThe "
     "<%team#1-short> board are unlikely to encounter any resistance to their approach."},
    {6, 0, 0, "Could <%team#2-short> boss <%person#6-surname> be set for <%stadium#1>?"},
    {6, 1, 0, "<%team#1-short> are believed to be hot on the trail of <%team#2-short> manager <%person#6>."},
    {7, 0, 0, "<%team#1-nickname_no_the_english_only> look to <%person#6-surname> to fill hot seat"},
    {7, 1, 0,
     "Speculation is growing that <%team#1-short> chairman <%person#2> will approach <%person#6> to fill the "
     "vacant managerial hot seat at the club."},
    {8, 0, 0, "<%team#1-nickname_no_the_english_only> look to <%person#6-surname> to fill hot seat"},
    {8, 1, 0,
     "It is being suggested that <%team#1-short> are looking to unemployed manager <%person#6> to fill the "
     "club's managerial hot seat."},
    {9, 0, 0, "<%person#5-surname> would consider <%team#1-short> move"},
    {9, 1, 0,
     "In an exclusive interview with <%string#1>, <%team#2-short> <%position#1-lowercase> <%person#5> has "
     "said that he is flattered to be linked with a move to <%team#1-short> and says that he will consider "
     "any offer they may make to him."},
    {10, 0, 0, "<%team#1-short> trail <%person#5-surname>"},
    {10, 1, 0,
     "{upper}<%string#1> is claiming that <%team#1-short> are hot on the trail of <%team#2-short>{s} "
     "<%nation#1-nationality> star <%person#5>.\n\nHis agent is quoted as saying that he could be tempted by "
     "a move to <%stadium#1> in the near future."},
    {11, 0, 0, "<%team#2-short> to sell <%person#5-surname>"},
    {11, 1, foreign | determined,
     "According to <%string#1>, <%team#2-short> are looking to offload their <%nation#1-nationality> "
     "<%position#1-lowercase> <%person#5>.\n\nHowever, a friend of the player has insisted that "
     "<%person#5-surname> is determined to stay regardless of whether the club want him or not."},
    {11, 1, foreign,
     "{upper}<%string#1> is reporting that <%team#2-short> are prepared to sell <%nation#1-nationality> "
     "<%position#1-lowercase> <%person#5> if they receive a bid of around for "
     "<%cash#1-long-roundlarge>.\n\nOne potential obstacle to any move could be the player himself, who is "
     "believed to be highly reluctant to leave <%stadium#2>."},
    {11, 1, determined,
     "{upper}<%string#1> reports that <%team#2-short> are prepared to offload <%person#5> should they "
     "receive an offer of around <%cash#1-long-roundlarge> for the <%position#1-lowercase>.\n\nIt is, "
     "however, believed that <%person#5-short> will be reluctant to move from <%stadium#2>."},
    {11, 1, 0,
     "<%team#2-short> are prepared to sell <%position#1-lowercase> <%person#5> according to "
     "<%string#1>.\n\n{upper}<%team#2-nickname> are unlikely to accept anything less than "
     "<%cash#1-long-roundlarge>."},
    {12, 0, 0, "<%person#5-surname> dismisses speculation"},
    {12, 1, 0,
     "Speaking in today's edition of <%string#1>, <%person#5> has insisted that there is no substance in "
     "speculation linking him with a move away to <%team#1-short>.\n\nHe declared that he was "
     "{an}<%team#2-short> player through and through and was very happy to remain at the club."},
    {13, 0, 0, "<%person#5-surname> issues warning"},
    {13, 1, 0,
     "{upper}<%player_description#1> <%person#5> has warned <%team#2-short> that he is ready to see out his "
     "contract until he becomes a Bosman free agent next summer.\n\n<%team#1-short> are believed to be "
     "waiting in the wings should <%team#2-nickname> decide to cash in before that time."},
    {14, 1, 0,
     "According to <%string#1>, a source close to <%team#2-short>{s} <%person#5> has revealed that the "
     "<%position#1-lowercase> is openly discussing the possiblity of leaving <%stadium#2>.\n\nThis "
     "revelation has further fuelled existing speculation that <%person#5-short> is about to move to "
     "<%team#1-short>."},
    {15, 0, 0, "<%team#1-short> step up chase for <%person#5-surname>"},
    {15, 1, 0,
     "<%team#1-short> are believed to be stepping up the chase for <%team#2-short> <%position#1-lowercase> "
     "<%person#5>, although <%team#1-nickname> will have to table a bid in the region of "
     "<%cash#1-long-roundlarge> to prise him away from <%stadium#2>."},
    {16, 0, 0, "<%team#1-short> target <%person#5-surname>"},
    {16, 1, 0,
     "<%team#1-short> chairman <%person#2> has admitted that <%team#2-short>{s} "
     "<%player_description#1-default> <%person#5> is top of his manager's wishlist.\n\nReports in the "
     "<%nation#2-nationality> press suggest he is poised to test <%team#2-short>{s} resolve with a bid "
     "around the <%cash#1-long-roundlarge> mark."},
    {17, 0, 0, "<%team#2-short> issue hands off warning"},
    {17, 1, 0,
     "After recent interest from <%team#1>, <%team#2> manager <%person#3> has issued a 'hands off' warning "
     "to any other clubs interested in the services of his <%position#1-lowercase> <%person#5>."},
    {18, 0, 0, "<%person#5-surname> dismisses <%team#1-short> move"},
    {18, 1, 0,
     "<%team#2-short> star <%person#5> has dismissed reports linking him with a possible move to "
     "<%team#1-short>, claiming he is happy to stay with <%team#2-short>."},
    {19, 0, 0, "<%person#5-surname> flattered by <%team#1-short> interest"},
    {19, 1, 0,
     "Speaking to <%string#1>, <%person#5> said that he is flattered by reports of interest from "
     "<%team#1-short> but insists that until the <%team#2-short> management inform him he is no longer "
     "wanted, he will stay at <%stadium#2>."},
    {20, 0, 0, "<%person#5-surname> looks to future"},
    {20, 1, 0,
     "Speaking in an exclusive interview with <%string#1>, <%team#2-short>{s} <%person#5> has announced that "
     "he wants to leave his current side to play for a bigger team."},
    {21, 0, 0, "<%person#5-surname>{s} agent denies <%team#1-short> interest"},
    {21, 1, 0,
     "<%person#5>{s} agent has today issued a denial refuting speculation that <%team#1-short> are "
     "interested in his client, although he did admit that he is expecting fresh developments in the near "
     "future."},
    {22, 0, 0, "<%team#1-short> interested in <%person#5-surname>"},
    {22, 1, 0,
     "<%team#1-short> manager <%person#1> has admitted that he is interested in signing <%team#2-short>{s} "
     "<%player_description#1-default> <%person#5>."},
    {23, 0, 0, "<%person#5-surname> admits mistake"},
    {23, 1, 0,
     "<%team#1-short>{s} <%person#5> has admitted to <%string#1> that he may have made a mistake by quitting "
     "his former club.\n\nThe ex-<%team#2-short> star said that he still has some hope that he will one day "
     "return to <%stadium#2>."},
    {24, 0, 0, "<%person#5-surname> linked with move to <%nation#2>"},
    {24, 1, 0,
     "<%team#2-short>{s} <%player_description#1> <%person#5> has been spotted at {an}<%nation#2-nationality> "
     "hotel, prompting rumours in the country that the <%position#1-lowercase> could be on his way to "
     "<%team#1-short>.\n\nThe player's agent has denied this claim."},
    {25, 0, 0, "<%team#1-short> chairman's boast"},
    {25, 1, 0,
     "<%team#1-short> chairman <%person#1> has boasted to <%string#1> that he will sign <%team#2-short> "
     "<%position#1-lowercase> <%person#5> if his current manager <%person#2> gives him the go ahead."},
    {26, 0, 0, "<%person#5-surname> pledges future to <%team#2-short>"},
    {26, 1, 0,
     "{upper}<%string#1> is today reporting that <%team#2-short> <%position#1-lowercase> <%person#5> has "
     "pledged his future to the club.\n\nThis news scuppers recent rumours that have linked the player with "
     "a move to <%team#1-short>."},
    {27, 0, 0, "<%team#1-short> after <%team#2-short> youngster"},
    {27, 1, big_fee,
     "<%team#1-short> are amongst the clubs said to be chasing highly-rated <%team#2-short> youngster "
     "<%person#5>.\n\n{upper}<%string#1> states that <%team#2-short> are unlikely to settle for anything "
     "less than <%cash#1-long-roundlarge> for the <%player_description#1-default>."},
    {27, 1, 0,
     "<%team#1-short> are amongst the clubs said to be chasing highly-rated <%team#2-short> youngster "
     "<%person#5>."},
    {28, 0, 0, "<%team#1-short> and <%team#3-short> trail <%person#5-surname>"},
    {28, 1, 0,
     "A report in <%string#1> speculates that both <%team#1-short> and <%team#3-short> are hot on the trail "
     "of <%team#2-short>{s} <%nation#1-nationality> star <%person#5>.\n\nHis agent has added fuel to the "
     "fire by claiming that his client could be tempted by a move to <%nation#2> in the near future."},
    {29, 0, 0, "Teams chase <%person#5-surname>"},
    {29, 1, 0,
     "{upper}<%string#1> has claimed that <%team#1-short>, <%team#3-short> and <%team#4-short> are all hot "
     "on the trail of <%team#2-short>{s} <%nation#1-nationality> star <%person#5>.\n\nHis agent is quoted as "
     "saying he could be tempted by a move to <%nation#2> in the near future."},
    {30, 0, 0, "<%person#5-surname> dismisses speculation"},
    {30, 1, 0,
     "<%team#2-short>{s} <%person#5> has told today's edition of <%string#1> that he is perfectly content at "
     "<%stadium#2>.\n\nThis statement goes some way to quashing speculation that has linked the in-form "
     "<%position#1-lowercase> with moves to <%team#1-short> and <%team#3-short>."},
    {31, 0, 0, "Chase hots up for <%person#5-surname>"},
    {31, 1, 0,
     "{upper}<%string#1> reports that the race for <%team#2-short> <%position#1-lowercase> <%person#5>{s} "
     "signature is hotting up as <%team#1-short> have joined <%team#3-short> on the list of the player's "
     "admirers.\n\nIt is speculated that it will take a bid in the region of <%cash#1-long-roundlarge> to "
     "prise the in-form player away from <%stadium#2>."},
    {32, 0, 0, "<%team#1-short> target <%person#5-surname>"},
    {32, 1, 0,
     "<%team#1-short> manager <%person#1> has admitted to a reporter from <%string#1> that he is interested "
     "in signing <%team#2-short>{s} <%player_description#1-default> <%person#5>.\n\n<%person#1-short> did "
     "however concede that <%team#2-nickname>{s} <%cash#1-long-roundlarge> price tag could prove a stumbling "
     "block."},
    {33, 0, 0, "<%team#1-short> gamble on <%person#5-surname>"},
    {33, 1, 0,
     "<%team#1-short>{s} under fire boss <%person#1> is trying to sign <%team#2-short>{s} "
     "<%player_description#1-default> <%person#5> in an attempt to improve his side's on-pitch "
     "fortunes.\n\n<%person#1-surname> will have to pay around <%cash#1-long-roundlarge> to prise him away "
     "from <%team#2-nickname>."},
    {34, 0, 0, "<%team#1-short> show interest in <%team#2-short> player"},
    {34, 1, 0,
     "<%team#1> manager <%person#1> has admitted that he is interested in <%team#2>{s} "
     "<%player_description#1-default> <%person#5>.\n\nOne potential problem is <%team#2-short>{s} reluctance "
     "to let the <%position#1-lowercase> move to their rivals at <%stadium#1>."},
    {35, 0, 0, "<%team#1-nickname_no_the_english_only> courting <%person#5-surname>"},
    {35, 1, 0,
     "{upper}<%string#1> reports that <%nation#1-nationality> international <%person#5> is attracting the "
     "interest of <%team#1-short> manager <%person#1>.\n\nThe <%position#1-lowercase> is out of contract at "
     "<%team#2-short> soon and would be available on a free transfer."},
    {36, 0, 0, "<%person#1-surname> to tempt <%person#5-surname>"},
    {36, 1, 0,
     "<%person#1> is preparing to tempt <%player_description#1> <%person#5> to stay in <%nation#2>, claims "
     "<%string#1>.\n\nThe <%team#1-short> chief wants the <%position#1-lowercase> star to help boost "
     "<%team#1-nickname>{s} promotion bid."},
    {37, 0, 0, "<%team#1-short> in for <%nation#1-nationality> star"},
    {37, 1, 0,
     "{upper}<%string#1> reports that <%team#1-short> are lining up a move for <%team#2-short>{s} "
     "<%nation#1-nationality> <%position#1-lowercase> <%person#5>.\n\nAccording to <%string#1>, "
     "<%person#5-surname> could be allowed to leave the club for around <%cash#1-long-roundlarge>."},
    {38, 0, 0, "<%team#1-short> linked to <%team#2-short> star"},
    {38, 1, 0,
     "<%team#1-short> are lining up a move for <%team#2-short>{s} <%player_description#1-default> "
     "<%person#5>.\n\nAccording to <%string#1>, <%person#5-surname> will be allowed to leave the club for "
     "around <%cash#1-long-roundlarge>."},
    {39, 0, 0, "<%team#1-short> chase <%person#7-surname> replacement"},
    {39, 1, 0,
     "{upper}<%string#1> is reporting that <%team#1-short> have made <%team#2-short>{s} "
     "<%position#1-lowercase> <%person#5> their main target.\n\nThe article claims <%person#1> is lining up "
     "the <%number#1>-year-old as a long-term replacement for <%person#7>.\n\nThe <%nation#2-nationality> "
     "club are said to value <%person#5-surname> at around <%cash#1-long-roundlarge>."},
    {40, 0, 0, "<%team#1-short> look for <%person#7-surname> replacement"},
    {40, 1, 0,
     "{upper}<%string#1> reports that <%team#1-short> are set to make <%team#2-short>{s} "
     "<%player_description#1> <%person#5> their main transfer target.\n\nThe article claims <%person#1> is "
     "lining up the <%number#1>-year-old <%position#1-lowercase> as a long-term replacement for "
     "<%person#7>.\n\nIt remains to be seen whether <%team#1-nickname> are willing to meet "
     "<%team#2-short>{s} valuation of the player, said to be around the <%cash#1-long-roundlarge> mark."},
    {41, 0, 0, "<%person#5-surname> tops <%team#1-short> list"},
    {41, 1, 0,
     "Rumours are circulating that link <%team#2-short>{s} <%person#5> with a move to <%team#1-short>.\n\nAn "
     "article in <%string#1> claims <%person#1> has put the <%position#1-lowercase> at the top of his list "
     "of transfer targets, but states that they face stiff competition from <%team#3-short> for the "
     "<%cash#1-long-roundlarge>-rated player. "},
    {42, 0, 0, "<%person#1-surname> to take <%person#5-surname> into <%comp#2>"},
    {42, 1, 0,
     "{upper}<%string#1> today reports that <%team#1-short> are planning to take <%team#2-short>{s} "
     "<%person#5> into the <%comp#2> with them.\n\n{upper}<%team#1-nickname>{s} manager <%person#1> wants "
     "the <%position#1-lowercase> to bolster his newly-promoted side and is willing to pay the "
     "<%cash#1-long-roundlarge> asking price."},
    {43, 0, 0, "<%team#1-short> to bid for <%person#5-surname>"},
    {43, 1, 0,
     "{upper}<%string#1> reports that <%team#1-short> are about to offer <%cash#1-long-roundlarge> for "
     "<%team#2-short>{s} <%player_description#1-default> <%person#5>.\n\nHowever, it is not yet known "
     "whether or not <%team#2-nickname> are willing to let <%person#5-surname> leave."},
    {44, 0, 0, "<%team#2-short> player wants big offer"},
    {44, 1, 0,
     "<%person#5> has told <%string#1> that he would be happy to talk to <%team#1-short>, but suggested that "
     "it would take a huge offer to entice him away from <%team#2-short>."},
    {45, 0, 0, "<%person#5-surname> to move?"},
    {45, 1, 0,
     "In an interview with <%string#1>, <%team#2-short>{s} <%person#5> has professed his loyalty to his "
     "current employer.\n\nHowever, the <%position#1-lowercase> did concede that were <%team#1-short> to "
     "make an offer for him it would be very hard to resist the move."},
    {46, 0, 0, "<%person#5-surname> to consider his options"},
    {46, 1, 0,
     "A source close to <%person#5> has admitted that the <%team#2-short> <%position#1-lowercase> is "
     "considering his options in the light of <%team#1-short>{s} interest in him."},
    {47, 0, 0, "<%person#5-surname> may look elsewhere"},
    {47, 1, 0,
     "<%team#2-short> veteran <%person#5> has revealed to <%string#1> that he is looking to leave "
     "<%stadium#1>.\n\nThe <%position#1-lowercase> stated that at his age he needs to be playing first-team "
     "football, something he is not getting at his current club."},
    {48, 0, 0, "<%person#5-surname> to listen to offers"},
    {48, 1, 0,
     "In the wake of renewed speculation about his future at <%team#2-short>, <%position#1-lowercase> "
     "<%person#5> has said that he will listen to any offers for his services with an open mind."},
    {49, 0, 0, "Dilemma for <%person#5-surname>"},
    {49, 1, 0,
     "<%team#2-short> <%position#1-lowercase> <%person#5> has admitted to <%string#1> that a move to "
     "<%team#1-short> would be too good to turn down.\n\n<%person#5-short> said that were he ever to leave "
     "<%stadium#1> it would be with a heavy heart such is his strength of feeling for the club and its "
     "fans."},
    {50, 0, 0, "<%person#5-surname> to end career at <%team#2-short>"},
    {50, 1, 0,
     "In an interview on the official <%team#2-short> website, <%person#5> has put an end to rumours linking "
     "him with a move to <%team#1-short>.\n\nThe veteran <%position#1-lowercase> affirmed that it is his "
     "plan to end his career at <%stadium#2>."},
    {51, 0, 0, "<%person#5-surname> to stay"},
    {51, 1, 0,
     "<%person#5> has told <%string#1> that he is not interested in joining <%team#1-short> as he still has "
     "much to learn from his manager <%person#3>."},
    {52, 0, 0, "<%team#2-short>{s} <%person#5-surname> has no intention of leaving"},
    {52, 1, 0,
     "In an interview with <%string#1>, <%team#2-short>{s} <%person#5> has stated that whilst he is highly "
     "flattered by the rumours linking him to <%team#1-short>, he has no intention of leaving <%stadium#2>."},
    {53, 0, 0, "<%person#5-surname> not interested in move"},
    {53, 1, 0,
     "<%team#2-short> <%position#1-lowercase> <%person#5> has denied that he is interested in leaving "
     "<%stadium#2>.\n\nSpeaking in <%string#1>, <%person#5-short> has refuted reports linking him with a "
     "move to <%team#1-short>, saying that if he were ever to leave, it would most certainly not be to join "
     "<%team#1-nickname>."},
    {54, 0, 0, "<%person#5-surname> to stay put"},
    {54, 1, 0,
     "<%team#2-short> <%position#1-lowercase> <%person#5> has told <%string#1> that there is no truth in the "
     "speculation linking him with <%team#1-short>.\n\n<%person#5-short> said that his love for the "
     "<%stadium#2> club is such that it would take something special to lure him away."},
    {55, 0, 0, "<%person#5-surname> to leave?"},
    {55, 1, 0,
     "<%team#2-short> striker <%person#5> has told <%string#1> that he isn't at all interested in joining "
     "<%team#1-short>, although he did stop short of committing his long-term future to his current "
     "employers."},
    {56, 0, 0, "<%person#5-surname> not keen on <%team#1-short> move"},
    {56, 1, 0,
     "{upper}<%string#1> today reports that <%person#5> wants a move away from his current club "
     "<%team#2-short>.\n\nHowever, the <%position#1-lowercase> is quoted saying that he is reluctant to go "
     "ahead with his proposed move to <%team#1-short> as he feels there are better options available."},
    {57, 0, 0, "<%team#2-short> star denies wanting out"},
    {57, 1, 0,
     "In an exclusive interview with <%string#1>, <%team#2-short> <%position#1-lowercase> <%person#5> has "
     "firmly stated that the speculation linking him with a move away has no basis in reality."},
    {58, 0, 0, "<%person#5-surname> may be forced out"},
    {58, 1, 0,
     "<%team#2-short>{s} <%person#5> has issued a statement in response to recent speculation linking him "
     "with a transfer away from the club.\n\nThe <%position#1-lowercase> told assembled reporters that "
     "although he doesn't want to leave <%stadium#2> he might not have much choice in the matter."},
    {59, 0, 0, "<%person#5-surname> to wait until season end"},
    {59, 1, 0,
     "In an exclusive interview with <%string#1>, <%team#2-short>{s} <%person#5> has admitted that although "
     "he feels flattered by the speculation linking him to <%team#1-short>, he wants to wait until the end "
     "of the season before deciding on his future."},
    {60, 0, 0, "<%person#5-surname> wants first-team football"},
    {60, 1, 0,
     "<%team#2-short> <%position#1-lowercase> <%person#5> has told <%string#1> that he can't see himself "
     "leaving for <%team#1-short> unless he is guaranteed a position in their first team."},
    {61, 0, 0, "<%person#5-surname> faces uncertain future"},
    {61, 1, 0,
     "<%person#5> has claimed in <%string#1> that his proposed move to <%team#1-short> is out of his hands "
     "and it is entirely his manager's decision whether or not he stays at <%team#2-short>."},
    {62, 0, 0, "<%person#5-surname> dismisses transfer talk"},
    {62, 1, 0,
     "Speaking in an interview with <%string#1>, <%team#2-short>{s} <%person#5> has said that his rumoured "
     "transfer to <%team#1-short> is pure speculation."},
    {63, 0, 0, "<%person#5-surname> happy at club"},
    {63, 1, 0,
     "<%team#2-short>{s} <%person#5> has told <%string#1> that despite the media speculation linking him "
     "with <%team#1-short>, he is happy to stay at <%stadium#2> for the foreseeable future."},
    {64, 0, 0, "<%team#2-short> to sell <%person#5-surname>"},
    {64, 1, 0,
     "{upper}<%string#1> reports that following the recent interest shown by <%team#1>, <%team#2> boss "
     "<%person#3> is now prepared to sell <%position#1-lowercase> <%person#5>.\n\nHowever, <%person#3-short> "
     "is apparently insistent that he will only accept a fee that reflects the player's importance to the "
     "team and club as a whole."},
    {65, 0, 0, "<%team#2-short> open to offers for <%person#5-surname>"},
    {65, 1, 0,
     "In the wake of recent interest from <%team#1>, <%team#2> manager <%person#3> has revealed to the press "
     "that he is ready to listen to offers for his <%position#1-lowercase> <%person#5>."},
    {66, 0, 0, "<%team#2-short> may sell <%person#5-surname>"},
    {66, 1, 0,
     "<%team#2> boss <%person#3> has reluctantly admitted that he may have to sell <%position#1-lowercase> "
     "<%person#5> in order to raise funds to bring in some new faces.\n\n{upper}<%string#1> has suggested "
     "that this revelation will reawaken <%team#1>{s} interest in the player."},
    {67, 0, 0, "Troubled <%team#2-nickname_no_the_english_only> to sell <%person#5-surname>"},
    {67, 1, 0,
     "{upper}<%string#1> reports that <%team#2> manager <%person#3> has been told by his board that the club "
     "can no longer refuse offers for players due to the precarious financial situation at the club.\n\nIt "
     "is speculated that <%position#1-lowercase> <%person#5> could be the first out of the <%stadium#2> "
     "door, with <%team#1> his most likely destination."},
    {68, 0, 0, "<%team#2-short> seek offers for <%person#5-surname>"},
    {68, 1, 0,
     "Under-pressure <%team#2> boss <%person#3> has revealed to <%string#1> that his prime concern at "
     "present is to raise as much money as possible to get the club out of "
     "administration.\n\n{upper}<%person#5> is rumoured to be the first departure from <%stadium#2>, with "
     "<%team#1> his most likely destination."},
    {69, 0, 0, "<%team#1-nickname_no_the_english_only> target unsettled <%person#5-surname>"},
    {69, 1, 0,
     "<%team#1-short> boss <%person#1> is reputedly looking to add a <%position#1-lowercase> to his "
     "squad.\n\nHis first choice target is believed to be <%team#2-short>{s} unsettled <%person#5>."},
    {70, 0, 0, "<%person#1-surname> switches target"},
    {70, 1, 0,
     "A report in <%string#1> declares that <%team#1> boss <%person#1> is to turn his attention towards "
     "<%team#2> <%position#1-lowercase> <%person#5>.\n\n<%person#5-surname> has become "
     "<%person#1-surname>{s} main target after he cooled his interest in <%person#8>."},
    {71, 0, 0, "<%team#1-short> boss to spend transfer budget"},
    {71, 1, 0,
     "It is being widely reported that <%team#1-short> boss <%person#1> is all set to spend the bulk of his "
     "transfer budget on <%team#2-short> <%position#1-lowercase> <%person#5>.\n\nThe <%position#1-lowercase> "
     "is valued by his club at <%cash#1-roundlarge>."},
    {72, 0, 0, "<%team#1-short> boss has no interest in <%person#5-surname>"},
    {72, 1, 0,
     "<%team#1> boss <%person#1> has dismissed reports linking him with <%team#2> <%position#1-lowercase> "
     "<%person#5>.\n\n<%person#1-surname> claimed to {upper}<%string#1> that <%person#5-surname> wasn't the "
     "type of player he wanted at the club."},
    {73, 0, 0, "<%team#1-short> dismisses transfer rumour"},
    {73, 1, 0,
     "{upper}<%string#1> reports that <%team#1> manager <%person#1> has slammed the transfer rumour linking "
     "him with <%team#2> <%position#1-lowercase> <%person#5>.\n\n<%person#1-surname> called the rumour pure "
     "fabrication."},
    {74, 0, 0, "<%team#1-short> would like to buy <%person#5-surname>"},
    {74, 1, 0,
     "<%team#1> boss <%person#1> has revealed to <%string#1> that he would love to bring <%team#2> "
     "<%position#1-lowercase> <%person#5> to his club.\n\n<%person#1-surname> stated that he would be "
     "looking into that possibility in the near future."},
};

} // namespace

// Gives read access to the whole table, for code that wants to walk all the wordings instead of
// asking for one. The count comes back through the reference and whatever it held before is
// overwritten. Valid indexes run from 0 to count - 1, in table order, so a caller doing its own
// search meets the conditional wordings of stories 11 and 27 before their plain ones, and has to
// keep that order to reach the same choice as find_text.
const SPECULATION_TEXT_ROW *get_rows(int32_t &count)
{
    // The division works only because rows is still a true array here, with its length taken from
    // the initialiser; on a pointer sizeof would give the size of the pointer instead. A row added
    // to or removed from the table is therefore counted with no change here. The cast is explicit
    // because sizeof yields an unsigned size_t while the count is a signed 32-bit number.
    count = static_cast<int32_t>(sizeof(rows) / sizeof(rows[0]));
    // The array turns into a pointer to its first row, which drops the length, and that is why the
    // count has to travel separately. The table has static storage, so the pointer stays valid
    // after the return and the caller must not free it. It is never null, as the table is not
    // empty.
    return rows;
}

// Returns the wording for one part of a story, or null when no row fits. holding is a set of bits,
// one for each condition that is true of the item at hand, and the caller works it out beforehand.
// Passing 0 is valid and selects the plain wording. Bits that no row of the story asks for do no
// harm: big_fee passed with story 11 still ends at one of that story's four bodies. The result
// points at the table's own text, so it is neither to be changed nor freed, and its markup is not
// yet filled in.
const char *find_text(uint16_t story, int32_t part, uint32_t holding)
{
    // Masking a row's conditions with ~holding leaves the bits the row needs but the caller lacks,
    // so 0 means the row fits. Take story 11, part 1. With foreign alone, the first body leaves
    // determined over and is skipped, and the second leaves nothing and is returned. With
    // determined alone, the first two each leave foreign over and the third fits. With both, the
    // first fits at once; with neither, only the fourth does. A row with conditions 0 fits
    // whatever is held, so placed first it would hide the more specific ones below it.
    for (const SPECULATION_TEXT_ROW &row : rows)
        if (row.story == story && row.part == part && (row.conditions & ~holding) == 0)
            return row.text;
    // Reached when no row carries this story and part: story 0, which is what a news item's story
    // field starts at, story 75 and above, or any part other than 0 and 1. Missing conditions
    // alone never lead here, because stories 11 and 27, the two with conditional bodies, each end
    // with a body whose conditions are 0. A new story with only conditional rows would break that,
    // and null would then also depend on holding. Callers need to test for null before reading the
    // text.
    return nullptr;
}

} // namespace speculation_texts
