// The reasons a player gives for turning down a move or a contract, or for agreeing to join:
// one English key per reason and manner, as the language table holds them. The columns of
// the first two tables are the manners 2, 1, 5, 4 and any other; of the third 5, 4 and
// any other.
#include "news/kinds/transfer_phrases.h"

namespace transfer_phrase_texts {

// Needed only when two phrases were found; the one with the higher priority becomes string 1. With
// bits 1 and 3 and a plain manner the result reads: feels the basic wage offered is unacceptable
// and isn't happy with the duration of the contract. Phrases in the first two tables therefore
// open with a verb and carry no full stop, so that they fit on either side. This constant and the
// tables are visible to the builders because the included header declares them extern; a
// namespace-scope const is otherwise local to its file.
const char *const reason_join_template = "<%string#1 - Reason 1> and <%string#2 - Reason 2>";

// Row order is priority, since contract_demands_text keeps the first two rows whose bit is set.
// Each row carries its own bit, so rows may move without renumbering, but bits need not equal
// positions: the fourteenth row is bit 16. The size comes from demand_row_count. A surplus row
// does not compile, while a missing one is filled with bit 0 and null phrases, which a demand on
// bit 0 could then reach. Adjacent literals without a comma form one phrase, so a dropped comma
// would merge two manners and shift the rest of the row.
const DEMAND_ROW demand_rows[demand_row_count] = {
    // bit 0: job offered
    {0,
     {"feels he's worthy of better than the position being offered",
      "feels the proposal offers little appeal", "has no intention of accepting such a position",
      "has only a polite interest in the position offered", "is not interested in this position"}},
    // bit 1: basic wage
    {1,
     {"is not willing to sign for such risible basic pay", "feels he is deserving of a better basic salary",
      "finds the pittance being offered as a basic wage laughable",
      "hopes that his ability could justify a more lucrative salary",
      "feels the basic wage offered is unacceptable"}},
    // bit 2: role in the team
    {2,
     {"needs to be convinced he has an important role to play for the club",
      "is looking for the manager to indicate he will give him a key role in the team",
      "wants a role which reflects his status",
      "wants to persuade the manager he merits a more important role in the team",
      "wants to be considered a more important part of the team"}},
    // bit 3: contract length
    {3,
     {"doesn't consider the length of contract offered appropriate at this point in his career",
      "can't accept the length of contract currently on the table",
      "thinks the length of contract stinks and wants to negotiate better terms",
      "doesn't feel he could accept the length of contract offered",
      "isn't happy with the duration of the contract"}},
    // bit 4: appearance bonus
    {4,
     {"wants to be appreciably rewarded for his first team appearances",
      "believes the contract offer should include a bonus based on his appearances for the first team",
      "thinks a player of his calibre should benefit from a substantial appearance fee",
      "hopes he can earn significant bonus payments as long as he merits a place in the first team",
      "would prefer a substantial bonus for his appearances in the first team"}},
    // bit 5: goal bonus
    {5,
     {"feels justified in demanding a goal bonus",
      "wants to have a goal bonus written into the contract offer",
      "feels that he should be offered a goal bonus on top of the basic salary",
      "promises to deliver goals for the club and would like to have a bonus based on scoring",
      "feels he should be well rewarded for every goal he scores"}},
    // bit 6: assist bonus
    {6,
     {"anticipates being a key playmaker for the club and demands to be rewarded for creating goals",
      "wants his wages topped up with a bonus for goal assists",
      "awaits an offer including an assist bonus to acknowledge the importance of his role",
      "believes he has a lot to offer the club and would like to see this recognised with a bonus for any "
      "goals he creates",
      "wants to include a bonus for creating goals for his colleagues"}},
    // bit 7: clean-sheet bonus
    {7,
     {"believes the basic salary being offered needs topping up with a bonus for not conceding goals",
      "would like to see his salary boosted by a reward based on keeping out goals ",
      "believes his ability will result in clean sheets and refuses to sign unless he gets a bonus for such "
      "achievements",
      "hopes to repay the club with regular clean sheets and thinks this deserves a fair performance "
      "related-bonus",
      "considers it the norm for a contract to offer a reward for keeping clean sheets"}},
    // bit 8: signing-on fee
    {8,
     {"thinks a more generous signing-on fee is required to attract a player of his calibre",
      "feels a more reasonable signing-on fee would smooth the contract negotiations",
      "refuses to negotiate unless a larger sum of money is included as a signing-on fee",
      "would like to see any promised commitment to the club rewarded with a better signing-on bonus",
      "feels he deserves a more generous signing on fee"}},
    // bit 9: part-time contract
    {9,
     {"is not even going to consider signing a part-time deal",
      "is not keen to take a part-time role at this point in his career",
      "is angered by the offer of only a part-time contract", "is not prepared to sign a part-time deal",
      "isn't looking for a part-time contract"}},
    // bit 10: minimum-fee release clause
    {10,
     {"sees a contract without a minimum fee get-out clause as a stumbling block for his future career "
      "aspirations",
      "wants a minimum fee release clause just in case the opportunity to sign for a big club comes up",
      "refuses to sign any contract that might prevent him making a future big move and wants a minimum fee "
      "release clause",
      "doesn't necessarily see this as a short term move but still would prefer to have a mimium fee release "
      "clause",
      "feels signing a contract without a minimum fee release clause might restrict him in the future"}},
    // bit 11: relegation release clause
    {11,
     {"fears playing in the lower league would be a step back for his career and refuses to sign without a "
      "relegation release clause",
      "needs a relegation release clause in order to feel happy with the contract offer",
      "is not willing to play at a lower level and therefore refuses to sign without a relegation release "
      "clause ",
      "doesn't want to be seen as disloyal but would really like a safety net in case the club fortunes take "
      "a turn for the worse and result in a drop down the divisions",
      "believes his future doesn't lie in the lower leagues and therefore wants a clause covering his "
      "options in case of relegation"}},
    // bit 12: promotion release clause
    {12,
     {"is only willing to spend one season at this level and if the team doesn't win promotion, he wants to "
      "be able to look for a contract at a superior club",
      "aspires to play at a higher level and wants the option to move on should the club not get promoted",
      "believes he's better than this level of football and won't sign without the option to move elsewhere "
      "if the club can't fulfil his aspirations",
      "hopes he can contribute to the club being successful but would like to have the option to move on if "
      "promotion isn't achieved",
      "is keen to cover his options and would like a clause allowing him to leave if promotion isn't "
      "achieved"}},
    // bit 16: yearly pay rise
    {16,
     {"is only prepared to sign if the contract guarantees an annual pay rise",
      "would like a yearly wage increase added to the contract offer",
      "is demanding that the contract offer includes a guaranteed yearly rise in earning",
      "believes he merits a contract with a yearly pay rise written in",
      "hopes that any contract agreed will include a pay rise each season"}},
    // bit 17: pay rise on promotion
    {17,
     {"would like a wage increase upon promotion to bring his earnings in line with the higher division",
      "would like to include a wage increase upon promotion",
      "is not going to sign unless he's guaranteed a considerable jump in salary when he gets the club "
      "promoted",
      "is hoping to help get the team promoted and if this happens he would like to be rewarded with a "
      "decent pay rise",
      "thinks his contract should include a performance-related pay rise linked to any future promotion"}},
    // bit 18: pay cut on relegation
    {18,
     {"is not happy with a contract which expects him to take a pay cut if the club goes down",
      "doesn't feel he can live with a pay cut if the club is relegated",
      "says there is no way he will accept a drop in salary if the other players aren't good enough to help "
      "him keep the club from relegation",
      "hopes the fortunes of the club in his spell here won't include relegation; but if it should happen he "
      "is against being hit by a cut in salary",
      "thinks a drop in wages if the club goes down is unfair"}},
};

// Rows are found by position, so they must follow STAY_PHRASE exactly; the number opening each row
// comment is the flag bit, not the index. Bit 20, for instance, sits in row 1, and bit 0 has two
// rows, 14 and 15. The builder sets the order of trying, so moving a row here alone only attaches
// wrong words to a reason. A placeholder added to a wording also adds a condition: the phrase is
// passed over when that record is missing. person#1 is the holding manager in the bit 20 row and
// the buying manager in the rows for 13 and 14.
const char *const stay_phrases[stay_phrase_count][5] = {
    // 1: financially unstable buying club (step 1)
    {"is absolutely not prepared to move to a financially unstable club",
     "is not prepared to move to a financially unstable club",
     "is not prepared to move to a financially unstable club under any circumstances",
     "is not willing to move to a financially unstable club",
     "is not prepared to move to a financially unstable club"},
    // 20: happy under the holding team's manager (person#1) (step 1)
    {"is content to be playing for <%person#1>", "is enjoying playing for <%person#1>",
     "is happy to be working with <%person#1>", "is very happy playing under <%person#1>",
     "is happy playing for <%person#1>"},
    // 21: will not sign a new contract (step 1)
    {"is absolutely not prepared to sign a new contract for the club",
     "is not prepared to sign a new contract for the club",
     "is not prepared to sign a new contract for the club under any circumstances",
     "is not willing to sign a new contract with the club",
     "is not prepared to sign a new contract for the club"},
    // 22: unhappy with the fans (step 1)
    {"is extremely unhappy with the reception he gets from the fans",
     "is displeased with the fans' reaction to him", "is upset by the treatment he gets from the fans",
     "is a little upset with the fans' reaction to him", "is unhappy with the fans' reaction to him"},
    // 9: lower division (step 1)
    {"is not prepared to play in a lower division under any circumstances",
     "is not prepared to drop down divisions",
     "is definitely not prepared to play mediocre football in a lower division",
     "is not enthusiastic about playing in a lower division", "is not prepared to play in a lower division"},
    // 8: the move is a step down (step 1)
    {"is of the opinion that a move to <%team#2-short> would be a backward step in his career",
     "feels a move to <%team#2-short> would be a step in the wrong direction",
     "believes a transfer to <%team#2-short> would be the worse move of his career",
     "thinks a transfer to <%team#2-short> would be a big step backwards",
     "feels a move to <%team#2-short> would be a step down"},
    // 3: attachment to the holding team (step 1)
    {"revealed that he would find it very difficult to leave <%team#1-short>",
     "admitted that he would be very reluctant to leave <%team#1-short>",
     "revealed that he loved <%team#1-short> and would be extremely reluctant to leave the club",
     "revealed that he held a deep affection for <%team#1-short> and would find it very hard to leave ",
     "revealed that he would find it very difficult to leave <%team#1-short>"},
    // 2: the holding team's fans (step 1)
    {"revealed that he would find it very difficult to leave his adoring set of fans at <%team#1-short>",
     "admitted that <%team#1-short> had become like a second home to him and he would find it very hard to "
     "leave",
     "revealed that the <%team#1-short> fans love him too much to let him leave",
     "revealed that his affection for <%team#1-short> would make it very difficult for him to leave",
     "revealed that he would find it very hard to leave <%team#1-short>"},
    // 6: the buying club is an arch or local rival (step 1)
    {"is not about to leave <%team#1-short> for their arch rivals",
     "is not prepared to leave <%team#1-short> for their local rivals",
     "is adamant that he will not leave <%team#1-short> for one of their arch rivals",
     "is not willing to upset the fans by moving from <%team#1-short> to their local rivals",
     "is not prepared to leave <%team#1-short> for their arch rivals"},
    // 18: no interest in the buying team (step 1)
    {"is not prepared to consider any offers from <%team#2-short>, a club for whom he feels no affiliation "
     "whatsoever",
     "is not willing to discuss any offers from <%team#2-short>",
     "is not prepared to waste his time considering any offers from a team like <%team#2-short>",
     "is not willing to consider any offers from <%team#2-short>",
     "is not prepared to consider any offers from <%team#2-short>"},
    // 7: the buying club is a rival (step 1)
    {"is not about to leave <%team#1-short> for a rival club",
     "is not prepared to leave <%team#1-short> for a rival club",
     "is adamant that he will not leave <%team#1-short> for a rival club",
     "is not willing to upset the fans by moving from <%team#1-short> to a rival club",
     "is not prepared to leave <%team#1-short> for a rival club"},
    // 4: happy at the holding team (step 1)
    {"is very happy to stay at <%team#1-short> for the time being",
     "is currently very happy to remain at <%team#1-short>", "is happy at <%team#1-short> for the moment",
     "is currently very happy to stay at <%team#1-short>", "is enjoying his football at <%team#1-short>"},
    // 5: only recently signed (step 1)
    {"has only just signed for his current club <%team#1-short>",
     "has only joined current club <%team#1-short> recently",
     "has only been at his current club <%team#1-short> for a short amount of time",
     "is not prepared to quit <%team#1-short> having only just signed for them",
     "has only recently joined current club <%team#1-short>"},
    // 11: the holding team's continental competition (comp#1) (step 2)
    {"does not want to lose the opportunity of increasing his market value by playing in the <%comp#1>",
     "does not desire to forfeit the chance of playing in the <%comp#1>",
     "does not want to lose the opportunity of increasing his salary by playing in the <%comp#1>",
     "does not want to miss the fantastic opportunity of playing in the <%comp#1>",
     "does not want to lose the opportunity of playing in the <%comp#1>"},
    // 0: continent of the buying team (step 3)
    {"is keen on the idea of moving to a club in <%continent#1-short>",
     "is not keen to transfer to a club in <%continent#1-short>",
     "would rather quit football altogether than move to a club in <%continent#1-short>",
     "is not willing to move to a club in <%continent#1-short> at the moment",
     "is unwilling to move to a club in <%continent#1-short>"},
    // 0: nation of the buying team (step 3)
    {"would have to be paid a fantastic sum of money to move to a club in <%nation#1-short>",
     "is none to keen to move to a club in <%nation#1-short>",
     "would rather quit football altogether than move to a club in <%nation#1-short>",
     "does not feel the time is right to move to a club in <%nation#1-short>",
     "is unwilling to move to a club in <%nation#1-short>"},
    // 10: nationality of the buying team (step 3)
    {"is unsure whether moving to {an} <%nation#1-nationality> club would be financially rewarding",
     "is not sure whether a transfer to {an} <%nation#1-nationality> club would be a good career move",
     "believes a move to {an} <%nation#1-nationality> club would be a waste of his time",
     "is not certain that moving to {an} <%nation#1-nationality> club would be beneficial",
     "is unsure whether a move to {an} <%nation#1-nationality> club would be a good idea"},
    // 12: home city (step 4)
    {"needs to be tempted by a considerable amount of cash if he's going to consider uprooting from his "
     "current home",
     "would find it tough to move away from <%city#1>", "would find it difficult to move away from <%city#1>",
     "feels part of his local community and would find it difficult to start again somewhere else",
     "would find it hard to move away from the area he currently lives in"},
    // 13: doubts about the buying team's new manager (person#1) (step 5)
    {"believes working under <%person#1> would not be good for his career",
     "is doubtful new manager <%person#1> is the right man to develop his career",
     "is unsure whether he could play for <%person#1> as he hates their treatment of star players",
     "has doubts that he could develop a professional working relationship with  <%person#1>",
     "is concerned that <%person#1> might not have the qualities required to take the club forward"},
    // 19: a move to the buying team's nation (step 5)
    {"is convinced a move to <%nation#1> does not fit his current career aspirations",
     "feels a move to <%nation#1> would not be in his best interests",
     "considers a move abroad to <%nation#1> to be a non-starter",
     "believes that, although the general idea of playing abroad appeals, a move to <%nation#1> would be "
     "hard to adapt to",
     "is unsure whether he can adapt to playing in <%nation#1>"},
    // 14: dislike of the buying team's manager (person#1) (step 5)
    {"knows <%person#1> is not the type of manager he's interested in playing for",
     "feels there are managers other than <%person#1> whom he would prefer to sign for",
     "can't see himself signing for the club whilst <%person#1> is in charge",
     "would find it hard to play for <%person#1>", "is reluctant to sign for <%person#1>"},
    // 15: regular first-team football (step 5)
    {"is not looking to move whilst he is getting regular first team outings",
     "sees no reason to leave his current club as long as his run in the first team continues",
     "considers himself a key first team player at his current club and is unwilling to move",
     "feels indebted to his current manager for his first team place and wants to show loyalty by staying "
     "put",
     "is not going to risk moving at a time when he remains a fixture in the first team "},
    // 16: development at the holding club (step 5)
    {"thinks moving at this point may not be the best thing for his career",
     "is hesitant to move whilst his current club continues to help him improve his game",
     "feels a move too soon may jeopardise his long term ambitions",
     "feels he needs to show loyalty to his current club in order to repay his manager's investment in his "
     "development",
     "feels he still has a lot to learn before moving on"},
    // 17: a regular in the holding team (step 5)
    {"doesn't believe the benefits of moving outweigh being a regular starter in the <%team#1-short> first "
     "team",
     "considers being a regular for <%team#1-short> more important than looking at options elsewhere",
     "thinks he would be crazy to leave <%team#1-short> while he is playing a key role in the first team",
     "feels that as part of <%team#1-short> first team he should show some loyalty and stay with them",
     "feels playing first team football for <%team#1-short> would be more beneficial to him"},
};

// Rows follow JOIN_PHRASE by position: 0 to 18 for a transfer, 19 to 21 for a free agent. A free
// agent with bit 12, a known buying manager and manner 2 gets row 19, column 2, the wording about
// really looking forward to working under the manager. The words after a dash inside a placeholder
// do not affect the missing record check, which compares only the part up to the number. These
// texts are clauses of their own starting with he, it, at, the or similar, and are never joined,
// so most carry their own full stop.
const char *const join_phrases[join_phrase_count][3] = {
    // transfer: 9; F above 15000; European
    {"the chance to show his talents in European Competition influenced his decision.",
     "the chance to play a part in the team's European campaign helped make his decision.",
     "the lure of playing in Europe was a major factor in his decision."},
    // transfer: 9; F above 15000; other continent; competition given
    {"the chance to shine in the <%comp#1> aided him in making the decision.",
     "the opportunity to play in the <%comp#1> played a big part in making his final decision.",
     "the opportunity to feature in the <%comp#1> persuaded him to make the decision."},
    // transfer: 9; European
    {"starring in European competition was the major factor in his decision.",
     "featuring in European competition was a contributory factor to his final decision.",
     "playing in European competition had a large bearing on his decision."},
    // transfer: 9; other continent; competition given
    {"playing a major role in the <%comp#1> competition was a major influence on his choice.",
     "featuring in the <%comp#1> competition was a primary consideration in his final decision.",
     "playing in the <%comp#1> competition was a major factor in making his decision."},
    // transfer: 12; buying manager given
    {"he is overjoyed to be working with new boss <%person#2 - manager>.",
     "he is delighted to be working under new boss <%person#2 - manager>.",
     "he is enthusiastic to be working alongside new boss <%person#2 - manager>."},
    // transfer: 15
    {"he is delighted to be realising his ambition of joining one of his most cherished clubs.",
     "he is delighted to be joining one of the clubs he holds in very high regard.",
     "he is over the moon to be joining a club that is so close to his heart."},
    // transfer: 16
    {"he is ecstatic to be rid of the idiotic <%person#3>.",
     "he is satisfied to be leaving the company of <%person#3>.",
     "he is happy to be moving away from <%person#3>."},
    // transfer: 6
    {"he is really relishing the prospect of playing for and improving the fortunes of such a popular club.",
     "he is very keen to rise to the challenge of playing for such an illustrious club.",
     "he is really enthusiastic about the prospect of playing for such a well-supported club."},
    // transfer: 17 (the manner-4 text has no full stop)
    {"he is overjoyed to be remaining at the club to which he feels such an affinity.",
     "he is delighted to be remaining loyal to one of his most cherished clubs",
     "he is pleased to be staying with the club where he feels so at home."},
    // transfer: 18
    {"he would find it very difficult to betray the trust of his beloved fans.",
     "he would find it very tough to disappoint his loyal core of supporters.",
     "he would find it very hard to leave such supportive fans."},
    // transfer: 7 or 8
    {"he is really keen to take on the challenge of playing at a level befitting his ability.",
     "he is really optimistic of rising to the challenge of playing at a higher level.",
     "he is very excited at the prospect of playing with players of superior ability."},
    // transfer: 11; buying manager given (the manner-5 text has no full stop)
    {"he is delighted to be given the chance of working with <%person#2 - manager>",
     "he is happy to be working under new boss <%person#2 - manager>.",
     "he is looking forward to working under current manager <%person#2 - manager>."},
    // transfer: 0; buying team's nation known
    {"he is keen on playing his football in <%nation#1>.",
     "he is happy to have the chance to play football in <%nation#1>.",
     "he is pleased with the opportunity to play his football in <%nation#1>."},
    // transfer: 10; city given
    {"he is looking forward to a more cosmopolitan lifestyle in keeping with his image.",
     "he is looking forward to residing in <%city#1>.",
     "he is looking forward to moving his family into a more metropolitan area."},
    // transfer: 19; city given
    {"he is looking forward to moving home to the area he grew up in.",
     "he is looking forward to moving back to the area his family still reside.",
     "he is looking forward to returning to his <%city#1> roots."},
    // transfer: 13
    {"at this advanced stage in his career he is just looking for the opportunity of regular first team "
     "football.",
     "at this stage in his career, when offers for older players can be hard to come by, he is only seeking "
     "regular first team action.",
     "at this late stage in his career he is hoping for a move to gain more regular first team football."},
    // transfer: 14
    {"he is delighted and relieved at the prospect of regular first team action.",
     "he is motivated by the prospect of consistent first team football.",
     "he is pleased at the promise of more regular first team opportunities."},
    // transfer: 3 or 5
    {"it is a blessing to be finally leaving <%team#1-short - selling team>.",
     "it is satisfying to be departing  <%team#1-short - selling team>.",
     "it is a big relief to be departing <%team#1-short - selling team>."},
    // transfer: 1; first or second fee above 100000; offer kind 1; bit 2 clear
    {"hopefully his transfer fee will alleviate <%team#1-short - selling team>{s} desperate financial "
     "situation.",
     "hopefully the transfer fee generated will help <%team#1-short - selling team> with their cashflow "
     "problems.",
     "hopefully his transfer fee will generate some much-needed cash for <%team#1-short - selling team>."},
    // free agent: 12; buying manager given
    {"he is very enthusiastic about being given the chance of working alongside manager <%person#2 - new "
     "manager>.",
     "he is very optimistic about forging a strong working relationship with manager <%person#2 - new "
     "manager>.",
     "he is really looking forward to working under manager <%person#2 - new manager>."},
    // free agent: 11; buying manager given
    {"he is particularly keen on working with supremo <%person#2 - new manager>.",
     "he is enthusiastic about the opportunity to work with manager <%person#2 - new manager>.",
     "he is looking forward to working alongside manager <%person#2 - new manager>."},
    // free agent: 4
    {"he is keen to start playing regular professional football again.",
     "he is looking forward to being in a team once again.",
     "he is looking forward to playing regular football again."},
};

} // namespace transfer_phrase_texts
