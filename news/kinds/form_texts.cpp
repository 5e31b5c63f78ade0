/*
 * Holds the wording of the form and media stories and picks the row that suits a given situation.
 * A row is keyed by story number and part, where part 0 is the headline and part 1 the body, and
 * may carry condition flags that have to hold before it can be used. find_text walks the table
 * from the top and returns the first row that fits, so the order of the rows decides which wording
 * wins. get_rows gives access to the whole table instead. Both hand out constant data and change
 * nothing, and the texts come back with their slots still unfilled.
 */
#include "news/kinds/form_texts.h"

namespace form_texts {

namespace {

// Within one story and part, rows with more conditions must stand before those with fewer, and the
// row with conditions 0 must come last, since it fits every situation and would hide whatever
// follows it. Story 36 runs holders with signing_featured, holders, signing_featured, then 0. Slot
// numbers are part of the wording: with 3 in number#1 and 1 in number#2, story 3 prints "3 - 1"
// but story 26 prints "1 - 3". A text that opens with string#1 has {upper} in front of it. Stories
// 45 to 49 have no rows.
const FORM_TEXT_ROW rows[] = {
    {1, 0, 0, "<%person#1-surname>{s} behaviour under scrutiny"},
    {1, 1, 0,
     "Following a spate of disciplinary problems, an article has appeared in <%string#1> questioning "
     "whether <%position#1-lowercase> <%person#1> is worth a place in the <%team#1-short> team despite of "
     "his undoubted ability."},
    {2, 0, 0, "<%person#1-surname> misses training"},
    {2, 1, 0,
     "In light of the news that <%person#1> has missed training, a leading ex-<%team#1-short> player has "
     "said that if he were manager at <%stadium#1>, he would never put up with such a lax attitude from a "
     "member of his playing staff."},
    {3, 0, 0, "<%person#1-surname>{s} fury over substitution"},
    {3, 1, 0,
     "{upper}<%string#1> reports that <%team#1-short>{s} <%person#1> was clearly unhappy at being "
     "substituted during the <%number#1> - <%number#2> <%fixture_name#1> win over "
     "<%team#2-short>.\n\nThis revelation has triggered rumours that all is not well between the "
     "<%position#1-lowercase> and his manager <%person#2>."},
    {4, 0, 0, "<%person#1-surname> fails to deliver"},
    {4, 1, 0,
     "An article in today's edition of <%string#1> has suggested that <%person#1>{s} poor performances "
     "may be a prime reason why <%team#1-short> are on a poor run of form."},
    {5, 0, 0, "<%person#1-surname> under performing"},
    {5, 1, 0,
     "In the aftermath of <%string#3>, <%string#1> has claimed that <%person#1> is undermining the team "
     "by failing to show the form of which he is clearly capable ."},
    {6, 0, 0, "<%person#1-surname> unhappy with role"},
    {6, 1, keeper_outfield,
     "<%team#1-short> <%position#1-lowercase> <%person#1> has stated his amazement at his manager's "
     "decision to play him in an outfield position.\n\nThe player has stated that he is a goalkeeper and "
     "would prefer to be fielded as such."},
    {6, 1, 0,
     "{upper}<%string#1> reports that <%team#1-short>{s} <%person#1> is upset at manager <%person#2>{s} "
     "decision to play him out of position.\n\nThe player considers himself to be a natural "
     "<%position#1-lowercase> and would prefer to be fielded as such."},
    {7, 0, 0, "<%person#1-surname>{s} criticism of team-mates"},
    {7, 1, 0,
     "Speaking in an exclusive interview with <%string#1>,  <%person#1> has claimed that the "
     "unwillingness of his <%team#1-short> team-mates to adapt to new ideas is a major factor in his poor "
     "start at the club."},
    {8, 0, 0, "<%team#1-short> spokesperson blasts <%person#1-surname>"},
    {8, 1, 0,
     "<%team#1-short>{s} <%person#1> has received little sympathy in the wake of his hostile reception "
     "from the <%stadium#1> fans.\n\nA spokesperson for the supporters' club has told the press that he "
     "is not at all surprised by the reaction to the <%position#1-lowercase> considering the contempt he "
     "has recently shown for the club."},
    {9, 0, 0, "<%person#1-surname> hates manager"},
    {9, 1, 0,
     "An article in today's edition of <%string#1> is reporting that all is not well between "
     "<%club#1-short>{s} <%person#1> and his manager <%person#2>.\n\nThe report speculates that the "
     "<%position#1-lowercase>{s} current spate of poor form is a result of this alleged conflict."},
    {10, 0, 0, "<%person#1-surname> in row with manager"},
    {10, 1, 0,
     "<%team#1-short>{s} <%person#1> has claimed that he is extremely unhappy with the lack of "
     "understanding shown by his manager <%person#2>.\n\n<%person#1-surname> said that he expected one of "
     "them to leave the club before too long."},
    {11, 0, 0, "<%person#1-surname> worried about future"},
    {11, 1, 0,
     "An article in <%string#1> states that <%person#1> feels his position in the <%team#1-short> first "
     "team is under threat from the rumoured signing of rival <%position#1-lowercase> <%person#3>."},
    {12, 0, 0, "<%person#1> interested in <%team#2-short> move"},
    {12, 1, no_team, "<%person#1> has revealed to <%string#1> that he is interested in joining <%team#2-short>."},
    {12, 1, contract_ending,
     "A source close to <%team#1-short>{s} <%person#1> has told <%string#1> that the "
     "<%position#1-lowercase> would like to move to <%team#2-short> when his contract expires."},
    {12, 1, 0,
     "{upper}<%string#1> is reporting today that <%team#1-short>{s} <%person#1> is keen on making a move "
     "to <%team#2-short>.\n\nThe article speculates that the deal could be worth upwards of <%cash#1>."},
    {13, 0, 0, "<%person#1-surname> set for <%nation#1> call-up"},
    {13, 1, under_23,
     "{upper}<%string#1> is today singing the praises of <%team#1-short>{s} starlet "
     "<%person#1>.\n\n<%position#1-lowercase> <%person#1-short> has long been touted as a future "
     "<%nation#1> international and the article claims his current performances are proving those "
     "predictions of greatness to be correct."},
    {13, 1, over_29,
     "{upper}<%string#1> is claiming that a first international cap is in the offing for "
     "<%team#1-short>{s} <%person#1>.\n\nThe experienced <%position#1-lowercase> has been enjoying "
     "something of an indian summer and the clamour for <%person#4> to select him is growing."},
    {13, 1, 0,
     "<%team#1-short>{s} <%position#1-lowercase> <%person#1> is being touted by the media as a certainty "
     "to gain his first full <%nation#1> cap in the near future."},
    {14, 0, 0, "Bright future ahead for <%person#1-surname>"},
    {14, 1, 0,
     "A local radio station has praised the performances of <%team#1-short> starlet <%person#1>.\n\nThe "
     "<%position#1-lowercase> is said to be a promising player with the potential for a bright future "
     "ahead of him."},
    {15, 0, 0, "<%person#1-surname> sets shining example"},
    {15, 1, 0,
     "In the wake of his stellar performances in <%string#3>, <%position#1-lowercase> <%person#1> is "
     "being hailed a true star of the tournament."},
    {16, 0, 0, "<%nation#1>{s} <%person#1-surname> set to shine"},
    {16, 1, 0,
     "<%club#1>{s} <%nation#1-nationality> <%position#1-lowercase>, <%person#1>, has been tipped by "
     "<%string#1> to make a big impact during the forthcoming <%comp#1> in <%nation#2>."},
    {17, 0, 0, "<%person#1-surname> shows top form"},
    {17, 1, status_set,
     "{upper}<%string#1> is today singing the praises of <%team#1-short>{s} <%person#1>.\n\nThe article "
     "speculates that if he continues to produce such inspired performances he will soon attract the "
     "attention of other clubs."},
    {17, 1, 0,
     "Various journalists have been hailing the performances of <%team#1-short> <%person#1>.\n\nThe "
     "<%position#1-lowercase>{s} recent displays have also attracted praise from rival managers and "
     "players."},
    {18, 0, 0, "Influential <%person#1-surname>"},
    {18, 1, 0,
     "A leading ex-<%team#1-short> player has stated his belief that <%position#1-lowercase> <%person#1> "
     "is a key member of <%team#1-short>{s} playing squad who provides a good example to the club's "
     "younger players."},
    {19, 0, 0, "<%person#1-surname> set for call up"},
    {19, 1, 0,
     "Several national papers have been lavishing praise upon <%team#1-short>{s} <%person#1>. \n\nIt is "
     "rumoured that <%person#4> will call up the <%position#1-lowercase> to the forthcoming <%nation#1> "
     "squad."},
    {20, 0, 0, "<%person#1-surname> coming of age"},
    {20, 1, 0,
     "A television pundit has highlighted <%team#1-short>{s} <%person#1> as a player worth keeping an eye "
     "on.\n\n<%position#1-lowercase> <%person#1-surname> has recently been attracting the plaudits from "
     "all sections of the media."},
    {21, 0, 0, "<%person#1-surname> move to bigger club?"},
    {21, 1, under_24,
     "A columnist for <%string#1> has lavished praise on <%team#1-short> <%position#1-lowercase> "
     "<%person#1>, saying that it is only a matter of time before a big club moves in for such a talented "
     "youngster."},
    {21, 1, 0,
     "<%person#1>{s} recent starring performances for <%team#1-short> have caught the attention of the "
     "press, with several journalists speculating that a move to a bigger club must be on the cards for "
     "the <%position#1-lowercase>."},
    {22, 0, 0, "<%person#1-surname> hailed as world class"},
    {22, 1, 0,
     "A former World Cup winning manager has asserted his belief that <%team#1-short>{s} "
     "<%position#1-lowercase> <%person#1> is on his way to becoming a world class player."},
    {23, 0, 0, "<%person#1-surname> one of the best?"},
    {23, 1, 0,
     "<%team#1-short>{s} <%person#1> has been named as one of the most valuable players in football "
     "today.\n\nA World Soccer Magazine editorial stated that <%person#1-surname>{s} performances put him "
     "in the 'World Class' category of footballer."},
    {24, 0, 0, "<%person#1-surname> good start"},
    {24, 1, 0,
     "{upper}<%string#1> has today praised the impact <%team#1-short>{s} recent signing <%person#1> has "
     "made since joining the club.\n\n<%person#1-short> is described as providing the missing piece of "
     "the jigsaw at <%stadium#1>."},
    {25, 0, 0, "<%team#1-short> supporters losing patience"},
    {25, 1, 0,
     "<%team#1-short> supporters are losing patience after recent results and murmurs of discontent were "
     "beginning to be heard in the stands during the last match."},
    {26, 0, 0, "<%team#1-short> supporters unhappy with results"},
    {26, 1, goals_equal,
     "<%team#1-short> supporters are deeply unhappy after a recent spate of poor results and vented their "
     "feelings during the <%number#2> - <%number#1> <%fixture_name#1> draw against <%team#2-short>."},
    {26, 1, 0,
     "<%team#1-short> supporters have become unhappy after a recent run of poor results and vented their "
     "feelings during the <%number#2> - <%number#1> <%fixture_name#1> defeat at the hands of "
     "<%team#2-short>."},
    {27, 0, 0, "<%team#1-short> in relegation mire"},
    {27, 1, 0,
     "<%team#1-short> are deep in the relegation mire after crashing to yet another <%comp#1-short> "
     "defeat.\n\nThere is a clear consensus amongst the media that the club will be lucky to stay up with "
     "the current playing squad."},
    {28, 0, 0, "<%team#1-short> in relegation trouble"},
    {28, 1, 0,
     "<%team#1-short> are deep in trouble and the media are predicting that they may find it hard to "
     "escape relegation from the <%comp#1-short> come the end of the season."},
    {29, 0, 0, "<%team#1-short>{s} promotion woe"},
    {29, 1, 0,
     "Large sections of the media are claiming that <%team#1-short>{s} bid for promotion from the "
     "<%comp#1-short> is stuttering to a halt after a run of bad results."},
    {30, 0, 0, "Have <%team#1-short> blown championship chances?"},
    {30, 1, 0,
     "There is a growing feeling within the media that <%team#1-short> are in severe danger of blowing "
     "their chances of winning the title if they fail to arrest their recent decline."},
    {31, 0, 0, "<%team#1-short> have 'no chance of title'"},
    {31, 1, 0,
     "Several national newspapers have written off <%team#1-short>{s} chances of retaining the "
     "<%comp#1-short> crown this season."},
    {32, 0, 0, "Mid table beckons for <%team#1-nickname_no_the_english_only>"},
    {32, 1, 0,
     "A prominent ex-<%team#1-short> player has criticised the management at his old club.\n\nAccusing "
     "them of lacking ambition, he predicted that the club are doomed to finish in mid-table obscurity "
     "unless manager <%person#2> takes drastic action to improve the playing squad."},
    {33, 0, 0, "<%nation#1>{s} <%comp#1> chances written off"},
    {33, 1, 0,
     "{upper}<%string#1> has written off <%nation#1>{s} chances of retaining the <%comp#1> in "
     "<%nation#2>.\n\nThe article asserts that their major weakness is a lack of strength in depth, a "
     "factor which limits their ability to compete effectively with other teams."},
    {34, 0, 0, "No service for <%person#1-surname>"},
    {34, 1, 0,
     "A leading former <%team#1-short> player has accused his old team of failing to create sufficient "
     "goal-scoring opportunities for striker <%person#1>."},
    {35, 0, 0, "Glory for <%nation#1>"},
    {35, 1, holders | hosts,
     "{upper}<%string#1> have tipped <%nation#1>{s} forthcoming <%comp#1> campaign to end in "
     "glory.\n\nThe article claims that <%nation#1-short> are well equipped to retain the trophy due to a "
     "combination of home advantage and superior quality of their players."},
    {35, 1, holders,
     "{upper}<%string#1> has today predicted that <%nation#1> will win the forthcoming <%comp#1>.\n\nThe "
     "report claims that <%nation#1-short> are equipped retain the trophy due to the sheer quality they "
     "possess throughout their squad."},
    {35, 1, 0,
     "{upper}<%string#1> has predicted that <%nation#1> will be bringing the <%comp#1> trophy home with "
     "them.\n\nThe report claims that <%nation#1-short> are the team best equipped to win the tournament "
     "thanks to the quality of player they have throughout the squad."},
    {36, 0, 0, "Fans expectant as <%team#1-nickname_no_the_english_only> splash the cash"},
    {36, 1, holders | signing_featured,
     "After splashing out <%cash#1> on new signings <%team#1-short> are being widely tipped to retain the "
     "<%comp#1> title in the coming season."},
    {36, 1, holders,
     "After spending <%cash#1> on new signings, <%team#1-short> are widely expected to retain their "
     "<%comp#1> title in the coming season."},
    {36, 1, signing_featured,
     "After spending <%cash#1> on new signings, including <%person#1>, <%team#1-short> are being widely "
     "tipped to challenge for the <%comp#1> title in the coming season."},
    {36, 1, 0,
     "{upper}<%string#1> are tipping big spending <%team#1-short> to challenge strongly for the <%comp#1> "
     "title in the coming season."},
    {37, 0, 0, "<%team#1-short>{s} <%comp#1> glory"},
    {37, 1, holders,
     "The <%nation#1-nationality> media are suggesting that <%team#1-short> are well equipped to retain "
     "the <%comp#1> this season."},
    {37, 1, source_quoted,
     "{upper}<%string#1> is claiming that <%team#1-short> are the team best equipped to win the <%comp#1> "
     "this season."},
    {37, 1, 0,
     "{upper}<%string#1> is today claiming that <%team#1-short> will win the <%comp#1> this "
     "season.\n\nThe report claims that <%team#1-short> possess the requisite skill and teamwork required "
     "to bring the trophy back to <%nation#1>."},
    {38, 0, 0, "<%team#1-short> tipped for <%comp#1> glory"},
    {38, 1, holders, "Several national newspapers are tipping <%team#1-short> to retain the <%comp#1> this season."},
    {38, 1, 0, "Several national newspapers are tipping <%team#1-short> to win the <%comp#1> this season."},
    {39, 0, 0, "<%team#1-short> keep on winning"},
    {39, 1, holders,
     "The press are running out of superlatives to throw at last year's champions <%team#1-short> as they "
     "continue to steamroller their way through the <%comp#1>."},
    {39, 1, 0,
     "As <%team#1-short> keep up their winning ways, the media are claiming that nothing can stop them in "
     "their bid for another successful season."},
    {40, 0, 0, "<%team#1-short> touted as promotion favourites"},
    {40, 1, source_quoted,
     "{upper}<%string#1> is predicting that <%team#1-short> will have won promotion from the <%comp#1> by "
     "the end of the season."},
    {40, 1, 0,
     "There is intense media speculation over whether anyone will be able to stop <%team#1-short> in "
     "their bid for promotion as their run of good results continues."},
    {41, 0, 0, "<%team#1-short> to escape relegation"},
    {41, 1, source_quoted,
     "A columnist for <%string#1> has predicted that <%team#1-short> will be successful in their bid to "
     "avoid relegation from the <%comp#1> this season."},
    {41, 1, 0,
     "<%team#1-short>{s} recent upturn in fortunes has seen the media hastily reassess their earlier "
     "predictions of relegation for the club."},
    {42, 0, 0, "Media doubt <%team#1-short> chances"},
    {42, 1, 0,
     "The media appear dubious as to whether <%team#1-short> can continue their current run of good form "
     "and mount any sort of challenge for the title."},
    {43, 0, 0, "<%team#1-short> for the title again"},
    {43, 1, holders | source_quoted,
     "{upper}<%string#1> are predicting that <%team#1-short> will retain their <%comp#1> crown after "
     "their recent run of good results."},
    {43, 1, source_quoted,
     "A report in <%string#1> says that <%team#1-short> appear unstoppable in their quest for the "
     "<%comp#1>."},
    {43, 1, 0,
     "The media appear convinced that <%team#1-short> can continue their current run of good form and go "
     "on to win the <%comp#1> this season."},
    {44, 0, 0, "<%team#1-short> seen as title challengers"},
    {44, 1, holders,
     "There is intense media speculation as to whether <%team#1-short> can maintain their current form "
     "and retain the <%comp#1> this season."},
    {44, 1, 0,
     "Various newspapers are focusing strongly on whether <%team#1-short> will be able to maintain their "
     "current form and mount a realistic title challenge."},
    {50, 0, 0, "Journalists praise <%person#1-surname>{s} recent performances"},
    {50, 1, 0, "<%person#1> shone in <%string#3>."},
    {51, 0, 0, "Journalists question <%person#1-surname>{s} recent performances"},
    {51, 1, 0,
     "At the press conference after <%string#3>, certain journalists made the claim that "
     "<%position#1-lowercase> <%person#1> is failing to live up to the high standards expected of him."},
    {52, 0, 0, "<%team#1-short>{s} <%person#1-surname> in determined mood"},
    {52, 1, 0,
     "Speaking in an interview with <%string#1>, <%team#1-short>{s} <%person#1> has conceded that his "
     "performances in recent games have been well below the standard expected of him.\n\nThe "
     "<%position#1-lowercase> did however maintain that he remains fully committed to <%team#1-short> and "
     "intends to show the fans his true ability in the team's forthcoming games."},
    {53, 0, 0, "<%team#1-short> <%position#1-lowercase> wants first-team football"},
    {53, 1, 0,
     "<%team#1-short> <%position#1-lowercase> <%person#1> has described to the press how disenchanted he "
     "is with life at <%stadium#1>.\n\nSpeaking in <%string#1>, <%person#1-short> has said that he cannot "
     "understand why he is being continually overlooked for selection when the team is screaming out for "
     "a player of his quality."},
    {54, 0, 0, "<%person#1-surname> offers apology to manager"},
    {54, 1, 0,
     "<%team#1-short>{s} <%person#1> has apologised for the comments he made about his manager in a "
     "recent interview.\n\nThe player conceded that what he said was unacceptable and indicated his "
     "willingness to wait for his chance in the first-team."},
    {55, 0, 0, "<%person#1-surname> needs to improve says <%person#2-surname>"},
    {55, 1, 0,
     "<%team#1-short> manager <%person#2> has told the press that until <%position#1-lowercase> "
     "<%person#1> is able to demonstrate a degree of maturity, he will remain in the reserves."},
    {56, 0, 0, "<%person#1-surname> 'will get his chance'"},
    {56, 1, 0,
     "<%team#1-short> manager <%person#2> has refused to bow to pressure from the press to select "
     "rising-star <%person#1>.\n\n<%person#2-short> informed reporters that the <%position#1-lowercase> "
     "will get his chance when the time is right."},
    {57, 0, 0, "<%person#1-surname> out of favour"},
    {57, 1, 0,
     "Reports from <%stadium#1> suggest that <%person#2> has told <%person#1> that he no longer figures "
     "in his plans and that he is willing to listen to any offers that might come in for the "
     "<%position#1-lowercase>."},
    {58, 0, 0, "<%person#1-surname> out of order"},
    {58, 1, 0,
     "<%team#1-short> boss <%person#2> has told <%string#1> that he is deeply unhappy with <%person#1> "
     "over recent comments he made criticising his team selection policy.\n\n<%person#2-short> accepted "
     "that the player had a right to be frustrated, but asserted that he had overstepped the mark by "
     "going public with his criticisms."},
    {59, 0, 0, "<%person#1-surname> warned"},
    {59, 1, 0,
     "<%team#1-short> boss <%person#2> was in an uncompromising mood as he admonished "
     "<%position#1-lowercase> <%person#1> over his decision to go public with his criticisms of the "
     "club's squad rotation policy.\n\n<%person#2-short> told <%person#1-short> in no uncertain terms "
     "that this kind of behaviour is unacceptable and that he had no intention of changing his tactics to "
     "suit just one prima donna."},
    {60, 0, 0, "<%person#1-surname> criticises manager"},
    {60, 1, 0,
     "An article in today's edition of <%string#1> describes how <%team#1-short> player <%person#1> has "
     "fought back in the war of words with his manager <%person#2>.\n\nThe <%position#1-lowercase> has "
     "reportedly criticised <%person#2-short> for failing to acknowledge that he may have been treated "
     "unfairly and has said that this latest development may give him no option but to leave <%stadium#1>."},
    {61, 0, 0, "<%person#1-surname> must wait for chance"},
    {61, 1, 0,
     "<%team#1-short> player <%person#1> has declared that it is his intention to stay and fight for a "
     "place in the first team.\n\nThe <%position#1-lowercase> stated that he has never been a quitter and "
     "is not about to start being one now."},
    {62, 0, 0, "Speculation rife over <%person#1-surname>{s} commitment"},
    {62, 1, 0,
     "Certain sections of the media are suggesting that <%person#1> has stopped giving one hundred "
     "percent effort for <%team#1-short> since making the decision to leave the club."},
    {63, 0, 0, "Media question purchase of <%person#1-surname>"},
    {63, 1, 0,
     "Sections of the media have begun to take notice of the poor start <%person#1> has made at "
     "<%team#1-short> and are asking whether on current form he is worthy of a place in the side."},
    {64, 0, 0, "<%person#1-surname> accused of complacency"},
    {64, 1, 0,
     "Reports in various papers have been highly critical of the level of performance shown by "
     "<%team#1-short>{s} <%person#1>.\n\nA large number of these articles have accused the "
     "<%position#1-lowercase> of having a complacent attitude to the team's endeavours during recent "
     "games."},
    {65, 0, 0, "Criticism of <%person#1-surname>"},
    {65, 1, 0,
     "A leading ex-<%nation#1> international has said that if he was in charge of <%team#1-short> he "
     "would not even consider selecting <%person#1> given his recent low level of performance."},
    {66, 0, 0, "Media question <%person#1-surname>{s} ability"},
    {66, 1, 0,
     "An article in <%string#1> has criticised the recent form of <%person#1>, asserting that his "
     "inconsistency is costing <%team#1-short> valuable points."},
    {67, 0, 0, "<%person#1-surname> past it?"},
    {67, 1, 0,
     "Stories are starting to appear in various papers criticising the continued selection of "
     "<%team#1-short> veteran <%person#1>.\n\nThe majority of these articles firmly make the point that "
     "<%person#1-short> is past his best and that <%person#2> would be better served bringing in one of "
     "his younger players in his place."},
    {68, 0, 0, "<%person#1-surname> unsettled at <%team#1-short>"},
    {68, 1, 0,
     "{upper}<%string#1> is reporting that <%person#1> has failed to settle in the <%city#1> "
     "area.\n\nCiting the <%position#1-lowercase>{s} unwillingness to buy a house in the area as evidence "
     "of his unhappiness, the article states that the player will be transferred to a new club in the "
     "near future."},
    {69, 0, 0, "<%person#1-surname> out of favour"},
    {69, 1, 0,
     "{upper}<%string#1> today reports that <%team#1-short>{s} <%person#1> has fallen out of favour at "
     "<%stadium#1> and has a fight on his hands if he is to regain his first team place."},
    {70, 0, 0, "Pressure gets to <%person#1-surname>"},
    {70, 1, 0,
     "Writing in his column for a national newspaper, a leading former <%team#1-short> player has raised "
     "doubts as to whether <%person#1> is mature enough to hold down a first-team place at "
     "<%team#1-nickname>."},
    {71, 0, 0, "<%person#1-surname> too young?"},
    {71, 1, 0,
     "An article has appeared in <%string#1> suggesting that <%team#1-short>{s} <%person#1> is not yet "
     "ready for first-team football.\n\nThe piece states that the <%position#1-lowercase> is still too "
     "raw to be worth a place ahead of more established members of the squad."},
    {72, 0, 0, "Decision to sign <%person#1-surname> criticised"},
    {72, 1, 0,
     "A national newspaper yesterday printed an article questioning the decision to sign "
     "<%person#1>.\n\nThe report asserted that the <%position#1-lowercase> is unable to fit into the "
     "<%team#1-short> tactical system and said they would be better off trying to recoup his transfer fee."},
    {73, 0, 0, "<%person#1-surname> under fire"},
    {73, 1, 0,
     "<%team#1-short>{s} <%person#1> has been roundly criticised for his actions during the recent game "
     "against <%team#2-short>.\n\nA spokesperson for the <%team#2-short> supporters' club said there "
     "should be no place in the game for that kind of behaviour and called for the authorities to issue a "
     "lengthy ban."},
    {74, 0, 0, "<%person#1-surname> shows good form in training"},
    {74, 1, 0,
     "<%person#3> believes that the quality of <%person#1>{s} recent performances in training should be "
     "rewarded with an extended run in the first team."},
    {75, 0, 0, "<%person#1-surname> shows good form in training"},
    {75, 1, 0,
     "Assistant manager <%person#3> has given <%person#1> a glowing reference after the "
     "<%position#1-lowercase> produced some excellent performances in training."},
    {76, 0, 0, "<%person#1-surname> shows good form in training"},
    {76, 1, 0,
     "A report filed by assistant manager <%person#3> says that <%person#1> is showing signs of "
     "developing into a quality player for the club."},
};

} // namespace

// Gives the caller the table itself, not a copy: the pointer leads to the first row, and count is
// overwritten with the number of rows, whatever it held before. Valid indexes run from 0 to count
// - 1. The rows are constant and last as long as the program, so the caller may keep the pointer
// and must not free it. An index is a position in the table and not a story number: index 0 is the
// headline of story 1 and index 1 its body, but stories with several bodies shift all that follow.
const FORM_TEXT_ROW *get_rows(int32_t &count)
{
    // The division works because rows is still a real array here, so sizeof covers the whole
    // table; on the returned pointer it would give the size of a pointer, which is why the count
    // is passed out separately. Rows added to or removed from the table change the result by
    // themselves, with no constant to keep in step. The cast turns the unsigned size into the
    // signed type of the parameter.
    count = static_cast<int32_t>(sizeof(rows) / sizeof(rows[0]));
    // The array turns into a pointer to its first row, and the rows keep the order in which
    // find_text tries them. A caller that searches them itself has to go from the front and apply
    // the same condition test to get the same wording; taking the last fitting row instead would
    // give the general text of a story even where a special one applies.
    return rows;
}

// Returns the wording for one part of a story, given the flags that hold at the moment. Headlines
// have no conditions, so part 0 gives the same text whatever holding is; only bodies vary. The
// rows of one story can use different slots: in story 36 the signing_featured body names person#1
// and cash#1, while the unconditional one needs string#1 and neither of those. Values therefore
// have to be ready for whichever row the flags select. The result points to constant text that
// outlives the call and must not be freed.
const char *find_text(uint16_t story, int32_t part, uint32_t holding)
{
    // The mask keeps the conditions of the row that are missing from holding, and the row fits
    // when none is left. Flags the row doesn't ask for are ignored. In story 43 with only holders
    // set, the first body still lacks source_quoted, the second lacks it too, and the third, with
    // conditions 0, is taken. In story 37 with holders and source_quoted both set, the holders
    // body wins because it stands first. With holding 0, only rows without conditions fit. Story
    // and part must match exactly, so the order of the stories among themselves doesn't affect the
    // search.
    for (const FORM_TEXT_ROW &row : rows)
        if (row.story == story && row.part == part && (row.conditions & ~holding) == 0)
            return row.text;
    // Reached when the story has no rows, as with 0, 45 or 77, or when part is neither 0 nor 1.
    // Missing flags alone don't lead here, because each story in the table has a headline without
    // conditions and a last body without conditions. A new story whose bodies all carry conditions
    // would break that, and the result would then be null whenever none of them fits. Callers that
    // can pass other stories or parts have to check for null before they use the text.
    return nullptr;
}

} // namespace form_texts
