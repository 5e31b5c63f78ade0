#include "news/kinds/press_statement_texts.h"

namespace press_statement_texts {

namespace {

// Stories 1 (praise) and 2 (criticism) by form and league position, each with one
// template for any other form code; the player's answers (10-23) by his temperament;
// the fans' views (24-93).
const PRESS_STATEMENT_TEXT_ROW rows[] = {
    {1, 0, 1, 0, always, "<%person#1-surname> would be lost without <%person#3-surname>"},
    {1, 0, 2, 0, always, "<%person#3-surname> still flourishes in stagnant <%team#1-short> team"},
    {1, 0, 3, 0, always, "<%person#3-surname> an example to follow"},
    {1, 0, 4, 0, always, "<%person#3-surname> congratulated"},
    {1, 0, 5, 0, always, "<%person#3-surname> an inspiration for <%person#1-surname>"},
    {1, 0, 6, 0, always, "Inspirational <%person#3-surname>"},
    {1, 1, 1, 0, always, "<%person#3-surname>{s} form lends hope to boss <%person#1-surname>"},
    {1, 1, 2, 0, always, "<%person#3-surname> gives boss <%person#1> a lift"},
    {1, 1, 3, 0, always,
     "<%team#1-nickname_no_the_english_only> manager endorses <%person#3-surname>{s} input"},
    {1, 1, 4, 0, always,
     "<%person#3-surname> plays into <%team#1-nickname_no_the_english_only> manager's good books"},
    {1, 1, 5, 0, always, "<%team#1-nickname_no_the_english_only> sings <%person#3>{s} praises"},
    {1, 1, 6, 0, always,
     "<%team#1-nickname_no_the_english_only> boss singles out <%person#3-surname> for praise"},
    {1, 2, 1, 0, always, "<%person#3-surname> offers glimmer of hope"},
    {1, 2, 2, 0, always, "No blame for <%person#3-surname>"},
    {1, 2, 3, 0, always, "<%team#1-short> can turn things round"},
    {1, 2, 4, 0, always, "<%person#1-surname> sings <%person#3-surname>{s} praises"},
    {1, 2, 5, 0, always, "Praise for <%team#1> player"},
    {1, 2, 6, 0, always, "Praise for <%person#3-surname>"},
    {1, any, any, 0, always, "<%person#1-surname> pleased with <%person#3-surname>{s} form."},
    {1, 0, 1, 1, always,
     "Despite their abysmal form and position in the league, <%team#1-nickname_no_the_english_only> boss "
     "<%person#1> has still found time to praise <%person#3> for battling against all the odds with some "
     "sparkling displays.\n\nThe <%position#1-lowercase> has been one of the few highlights in a gloomy "
     "season for <%team#1-short> fans."},
    {1, 0, 2, 1, always,
     "Judging by their current form, <%team#1-short> can have no complaints about their worsening league "
     "position.\n\nDespite their lowly position, team boss <%person#1> has still found time to praise "
     "<%person#3> for his recent performances. The <%position#1-lowercase> has been a sparkling light in "
     "the <%team#1-short> team of late."},
    {1, 0, 3, 1, always,
     "<%team#1-short> manager <%person#1> has moved to praise <%position#1-lowercase> <%person#3>, "
     "saying that his recent performances had been of a good standard and that if all the players "
     "followed his example, <%team#1> wouldn't be in the league position they currently find themselves."},
    {1, 0, 4, 1, always,
     "Although he has witnessed his <%team#1-short> team play poorly in the league lately, manager "
     "<%person#1> has congratulated <%person#3> on his recent performances for the club.\n\nThe "
     "<%position#1-lowercase> has kept his level of commitment even when those around him have seemed to "
     "be losing theirs. "},
    {1, 0, 5, 1, always,
     "Despite his team's poor run of late, <%team#1-short> manager <%person#1> has taken time to praise "
     "<%person#3> on his recent performances.\n\nThe player's first-rate efforts have undoubtedly been a "
     "contributing factor to <%team#1>{s} impressive league position. "},
    {1, 0, 6, 1, always,
     "{upper}<%string#1> reports that <%team#1-short> manager <%person#1> has praised <%person#3>{s} "
     "form despite the poor recent performances of his team overall.\n\n<%person#1-surname> remarked "
     "that the <%position#1-lowercase> had been an inspiration and he hoped he would be the catalyst in "
     "helping the <%stadium#1> team maintain their excellent league position."},
    {1, 1, 1, 1, always,
     "<%team#1-short> manager <%person#1> has praised <%person#3>{s} recent performances even though the "
     "team are currently languishing at the wrong end of the table.\n\nTheir average run of results "
     "recently has meant that <%person#3>{s} form has been made to look particularly good."},
    {1, 1, 2, 1, always,
     "<%team#1-short> manager <%person#1> has been given something to smile about by <%person#3>{s} "
     "recent performances.\n\nThe <%position#1-lowercase> has maintained a level of form which bears "
     "little resemblance to <%team#1>{s} poor excuse for a league position."},
    {1, 1, 3, 1, always,
     "<%team#1-short> manager <%person#1> has moved to praise <%position#1-lowercase> <%person#3>, "
     "saying that his recent performances have been head and shoulders above the rest of his team-mates "
     "who have combined to produce a fairly average set of results for the club."},
    {1, 1, 4, 1, always,
     "<%team#1-short> manager <%person#1> has praised <%person#3>{s} recent form, concluding that the "
     "player had been an integral part of the team that has propelled <%team#1> into a decent league "
     "position."},
    {1, 1, 5, 1, always,
     "<%team#1-short> manager <%person#1> has congratulated <%person#3> on his recent performances for "
     "the club, commenting that the player was doing everything he could to help <%team#1-short> retain "
     "a decent league position despite their average form of late."},
    {1, 1, 6, 1, always,
     "<%team#1-nickname_no_the_english_only> manager <%person#1> has praised <%person#3>{s} recent "
     "performances despite the team's average form in the league.\n\n{upper}<%person#3>{s} form may well "
     "be one of the main reasons for <%team#1>{s} excellent league position, but it is feared that he "
     "will not be able to carry the team on his own for much longer."},
    {1, 2, 1, 1, always,
     "<%team#1-short> manager <%person#1> has praised <%person#3>{s} recent performances even though his "
     "team are currently languishing at the wrong end of the table.\n\nDespite a reasonable run of "
     "results recently, <%person#3>{s} form has been one of the few things to smile about in a miserable "
     "season."},
    {1, 2, 2, 1, always,
     "<%team#1-short> manager <%person#1> has been given something to smile about by <%person#3>{s} "
     "recent performances.\n\nThe <%position#1-lowercase> has maintained a level of form which bears "
     "little resemblance to <%team#1>{s} poor excuse for a league position."},
    {1, 2, 3, 1, always,
     "<%team#1-short> manager <%person#1> has moved to praise <%position#1-lowercase> <%person#3>, "
     "saying that his recent performances had been of a good standard and that <%team#1>{s} current "
     "league position was not a true reflection of the performances the whole team had been turning in "
     "recently."},
    {1, 2, 4, 1, always,
     "<%team#1-short> manager <%person#1> has praised <%person#3>{s} recent form, concluding that the "
     "player had been an integral part of the team that has propelled <%team#1> into a decent league "
     "position."},
    {1, 2, 5, 1, always,
     "<%team#1-short> manager <%person#1> has congratulated <%person#3> on his recent performances for "
     "the club, adding that this, coupled with the club's league form, could make him justly proud to "
     "pull on {an}<%team#1> jersey."},
    {1, 2, 6, 1, always,
     "<%team#1-short> manager <%person#1> has praised <%person#3>{s} recent performances, stating that "
     "he had not only played a vital part in <%team#1>{s} current form, but that he was also partly to "
     "thank for their excellent league position."},
    {1, any, any, 1, always,
     "<%team#1-short> manager <%person#1> has suggested in today's edition of <%string#1> that he is "
     "pleased with <%person#3>{s} recent performances."},
    {2, 0, 1, 0, always, "<%person#3-surname> oils slide to relegation"},
    {2, 0, 2, 0, always, "<%person#3-surname> named and shamed"},
    {2, 0, 3, 0, always, "<%person#1-surname> demands more from <%person#3-surname> and <%team#1-short>"},
    {2, 0, 4, 0, always, "<%person#3-surname> denounced as weakest link"},
    {2, 0, 5, 0, always, "<%person#3-surname> deflated"},
    {2, 0, 6, 0, always, "Poor <%person#3-surname> symbolic of <%team#1>{s} recent form"},
    {2, 1, 1, 0, always,
     "<%team#1-nickname_no_the_english_only> boss vents his anger on <%person#3-surname>"},
    {2, 1, 2, 0, always,
     "<%team#1-short> boss blames league form on <%position#1-lowercase> <%person#3-surname>"},
    {2, 1, 3, 0, always,
     "<%team#1-nickname_no_the_english_only> boss unhappy with <%person#3-surname> contribution"},
    {2, 1, 4, 0, always, "<%team#1-short> manager finds target for anger"},
    {2, 1, 5, 0, always, "<%team#1-nickname_no_the_english_only> boss remains unimpressed"},
    {2, 1, 6, 0, always,
     "<%team#1-nickname_no_the_english_only> boss not thrilled with <%team#1-short> or "
     "<%person#1-surname>"},
    {2, 2, 1, 0, always, "<%person#3-surname> condemned by boss"},
    {2, 2, 2, 0, always, "<%person#3-surname> fearing axe"},
    {2, 2, 3, 0, always, "<%person#1-surname> in no mood for niceties"},
    {2, 2, 4, 0, always, "<%person#3-surname> is sub-standard"},
    {2, 2, 5, 0, always, "League position fails to hide <%person#3-surname>{s} failings"},
    {2, 2, 6, 0, always, "<%person#3-surname> put to task"},
    {2, any, any, 0, always, "<%person#1> speaks out over disappointing <%person#3-surname>."},
    {2, 0, 1, 1, always,
     "<%team#1> manager <%person#1> has publicly criticised <%position#1-lowercase> <%person#3> over his "
     "recent performances.\n\nThe <%team#1-short>{s} league position is considered unacceptable and "
     "players like <%person#3-surname> will obviously have to start pulling their weight if the team is "
     "to halt their current slide and start climbing up the league."},
    {2, 0, 2, 1, always,
     "Judging by their current form, <%team#1-short> can have no complaints about their worsening league "
     "position.\n\nPerhaps due to their sorry form and lowly position in the table, team boss "
     "<%person#1> has decided to name and shame <%person#3> as the main contributor to the team's woeful "
     "slide."},
    {2, 0, 3, 1, always,
     "Having played pretty poorly of late, <%team#1-short>{s} slightly disappointing league position has "
     "perhaps not been the only reason behind manager <%person#1>{s} decision to criticise <%person#3> "
     "for his poor form.\n\n<%person#1-surname> is sure to be demanding more from both "
     "<%person#3-surname> and his team in the next few weeks."},
    {2, 0, 4, 1, always,
     "<%team#1-short> manager <%person#1> has moved to criticise <%person#3> for his recent poor "
     "performances.\n\nThe <%position#1-lowercase> has been singled out as one of the weakest links in a "
     "team who are well-placed in the league but are currently performing badly on the pitch."},
    {2, 0, 5, 1, always,
     "<%team#1-short>{s} poor run of form has persuaded manager <%person#1> to crack down on those who "
     "he feels have been letting the side down.\n\nIn an interview with <%string#1>, <%person#1-surname> "
     "criticised <%person#3>{s} recent performances, declaring that the team would not maintain their "
     "impressive league position if the <%position#1-lowercase> didn't start to improve."},
    {2, 0, 6, 1, always,
     "By criticising <%person#3>{s} recent performances, <%team#1-short> manager <%person#1> has made it "
     "clear that if the team continues to play so poorly, they will not maintain their excellent league "
     "position."},
    {2, 1, 1, 1, always,
     "<%team#1> manager <%person#1> has publicly criticised <%position#1-lowercase> <%person#3> over his "
     "recent performances.\n\nThe <%team#1-short>{s} league position might be fairly dismal, but players "
     "like <%person#3-surname> will need to start performing if the club is to pull away from the bottom "
     "of the table."},
    {2, 1, 2, 1, always,
     "Having had an average run of results recently, <%team#1-short>{s} disappointing league position "
     "has perhaps not been the only reason behind manager <%person#1>{s} decision to criticise "
     "<%person#3> for his poor form.\n\n<%person#1-surname> is sure to be demanding more from both "
     "<%person#3-surname> and his team in the future."},
    {2, 1, 3, 1, always,
     "<%team#1-short> manager <%person#1> has moved to criticise <%person#3> for his recent poor "
     "performances.\n\nThe <%position#1-lowercase> has been singled out as one of the weakest links in a "
     "team who are stuttering somewhat in the table and whose league form is currently fairly average."},
    {2, 1, 4, 1, always,
     "<%team#1-short> manager <%person#1> has moved to criticise <%person#3> for his recent poor "
     "performances.\n\nThe <%position#1-lowercase> has been singled out as one of the weakest links in a "
     "team who are well-placed in the league but are currently turning in average performances on the "
     "pitch."},
    {2, 1, 5, 1, always,
     "<%team#1-short> have been turning in fairly average performances recently and although they still "
     "hold a decent league position, team boss <%person#1> has obviously not been impressed, feeling it "
     "necessary to criticise <%position#1-lowercase> <%person#3> for his recent poor form."},
    {2, 1, 6, 1, always,
     "<%team#1> manager <%person#1> has publicly criticised <%position#1-lowercase> <%person#3> over his "
     "recent performances.\n\nThe <%team#1-short>{s} recent run of form has been little better than "
     "average, and players like <%person#3-surname> will need to start performing if the club is to "
     "maintain their excellent league position."},
    {2, 2, 1, 1, always,
     "<%team#1> manager <%person#1> has publicly criticised <%position#1-lowercase> <%person#3> over his "
     "recent performances.\n\nDespite their improving form, <%team#1-short>{s} league position is truly "
     "abysmal and players like <%person#3-surname> will obviously have to start pulling their weight."},
    {2, 2, 2, 1, always,
     "<%team#1> might be showing signs of improvement, but their recent good form has not been enough to "
     "save <%position#1-lowercase> <%person#3> from the wrath of manager <%person#1>.\n\nAs far as "
     "<%person#1-surname> is concerned, the player's recent performances are representative of the "
     "team's lowly league position."},
    {2, 2, 3, 1, always,
     "Although they have strung a good set of results together lately, <%team#1-short>{s} slightly "
     "disappointing league position has perhaps been the main reason behind manager <%person#1>{s} "
     "decision to criticise <%person#3> for his poor form."},
    {2, 2, 4, 1, always,
     "Despite maintaining a respectable position in the league and putting together a run of good form, "
     "<%team#1-short> manager <%person#1> has taken time out to criticise <%position#1-lowercase> "
     "<%person#3> for his recent sub-standard performances."},
    {2, 2, 5, 1, always,
     "Although <%team#1-short> have been playing well recently and have the league position to show for "
     "it, team boss <%person#1> has still felt it necessary to criticise <%position#1-lowercase> "
     "<%person#3> for his recent poor form."},
    {2, 2, 6, 1, always,
     "<%team#1-short> manager <%person#1> is proving to be a hard taskmaster, having decided to "
     "criticise <%person#3>{s} recent performances even though his in-form team are flying high in the "
     "league."},
    {2, any, any, 1, always,
     "<%team#1-short> manager <%person#1> has suggested in today's edition of <%string#1> that he is "
     "disappointed with <%person#3>{s} recent performances."},
    {10, any, any, 0, calm, "<%person#3-surname>{s} the best around"},
    {10, any, any, 0, always, "<%person#3-surname> happy with improvement"},
    {10, any, any, 1, calm,
     "Speaking to a journalist from <%string#1>, <%team#1-short>{s} <%person#3> declared that there was "
     "no way his manager could fail to be impressed by his recent performances."},
    {10, any, any, 1, professional,
     "In an interview for <%string#2>, <%team#1-short>{s} <%person#3> admitted that he had been quietly "
     "pleased with his recent improvement in form, but insisted that his manager should take some of the "
     "credit."},
    {10, any, any, 1, always,
     "Speaking at <%team#1>{s} training ground yesterday, <%person#3> said that he was happy with the "
     "performances he'd been turning in recently."},
    {11, any, any, 0, calm, "<%person#3-surname> demands <%person#1>{s} respect"},
    {11, any, any, 0, always, "<%person#3-surname> bemused at manager's criticism"},
    {11, any, any, 1, calm,
     "<%person#3> has reacted angrily to <%person#1>{s} recent criticism.\n\nSpeaking to assembled "
     "journalists outside the club's training ground, <%person#3> said that he has been more than happy "
     "with his own performances and that his manager should treat him with a little more respect."},
    {11, any, any, 1, professional,
     "<%team#1-short> <%position#1-lowercase>, <%person#3>, has admitted that he was slightly surprised "
     "at <%person#1>{s} criticism of his recent performances but stated that he would remain totally "
     "committed in his efforts to give his best for the club and its fans."},
    {11, any, any, 1, always,
     "Speaking to <%string#2>, <%team#1-short>{s} <%person#3> has stated his surprise at <%person#1>{s} "
     "criticism of his recent performances on the pitch./n/n<%person#3> added that he had been happy "
     "with his endeavours but this view was obviously not shared by his manager."},
    {12, any, any, 0, calm, "<%person#3-surname> slams his manager"},
    {12, any, any, 0, always, "Disbelief as manager criticises <%person#3-surname>"},
    {12, any, any, 1, calm,
     "<%team#1-short> <%position#1-lowercase>, <%person#3>, has lashed out at his manager after "
     "<%person#1>{s} decision to criticise him was made public.\n\nA statement from the player's agent "
     "which appeared in <%string#1> stated that his client's recent performances had been of a high "
     "standard and that such vilification was completely unmerited."},
    {12, any, any, 1, professional,
     "<%team#1-short>{s} <%person#3> has confessed to <%string#2> that he has found <%person#1>{s} "
     "criticism hard to accept.\n\nAlthough being of the opinion that he had enjoyed good form of late, "
     "the <%position#1-lowercase> concluded that <%person#1-surname> would have had their reasons for "
     "saying what they did and that his job now was to do his utmost to prove them wrong."},
    {12, any, any, 1, always,
     "<%team#1> <%position#1-lowercase> <%person#3> has spoken of his disappointment at his manager's "
     "apparent lack of recognition for his current good form.\n\nEmerging from the training ground to "
     "speak to assembled journalists, <%person#3-surname> admitted that he was finding the reasons for "
     "<%person#1>{s} criticism hard to understand."},
    {13, any, any, 0, calm, "<%person#3-surname> too good for criticism"},
    {13, any, any, 0, always, "<%person#3-surname> surprised at manager's outburst"},
    {13, any, any, 1, calm,
     "Following the publication of an article in <%string#1> in which <%person#3> was roundly criticised "
     "by <%person#1>, the <%team#1> <%position#1-lowercase> has expressed disbelief at his manager's "
     "words.\n\nHe feels that his recent performances have been of a good standard and certainly not "
     "worthy of criticism."},
    {13, any, any, 1, professional,
     "<%team#1>{s} <%person#3> refused to comment yesterday when asked about the recent criticisms his "
     "manager, <%person#1>, had made of him.\n\nSpeaking outside the club's training ground, "
     "<%person#1-surname> said that the manager was entitled to his opinion and that he would continue "
     "to give one hundred percent for the club and its fans."},
    {13, any, any, 1, always,
     "As <%person#3> emerged from his car to face questions from journalists at the club's training "
     "ground this morning, he reluctantly expressed his surprise at <%person#1>{s} decision to criticise "
     "him over his recent form.\n\nHe added that he had been very happy with his performances for "
     "<%team#1-short> of late and he would certainly be asking the manager for an explanation."},
    {14, any, any, 0, calm, "<%person#3-surname> mocks manager <%person#1-surname>"},
    {14, any, any, 0, always, "<%person#3-surname> surprised by <%person#1-surname> support"},
    {14, any, any, 1, calm,
     "<%person#3> could hardly conceal a smile as journalists asked him whether he was surprised to have "
     "been praised by his manager, given the lack-lustre performances he had been turning in for "
     "<%team#1>.\n\n<%person#3-surname> replied that <%person#1> was obviously more of a fool than he'd "
     "previously thought."},
    {14, any, any, 1, professional,
     "Talking exclusively to <%string#1>, <%team#1>{s} <%person#3> has admitted that he was delighted to "
     "receive the support of his manager in the light of his recent run of poor form.\n\nHe remained "
     "adamant however that if he didn't find form soon, <%person#1> would have every right to drop him "
     "from the <%team#1-short> first-team squad."},
    {14, any, any, 1, always,
     "<%person#3> has revealed to <%string#2> that he has been more than a little surprised by "
     "<%person#1>{s} decision to stand by him in the wake of his recent poor showings for "
     "<%team#1-short>."},
    {15, any, any, 0, calm, "<%person#3-surname> demands better team-mates"},
    {15, any, any, 0, always, "<%person#3-surname> to seek support from boss"},
    {15, any, any, 1, calm,
     "<%team#1>{s} <%position#1-lowercase> <%person#3> has reluctantly admitted in an interview for "
     "<%string#1> that his form had not been of the highest standard recently.\n\n<%person#3-surname> "
     "added however that there were other players in the <%team#1-short> squad who did not possess half "
     "his ability and that it was about time <%person#1> did something about it."},
    {15, any, any, 1, professional,
     "Speaking to journalists at the end of a training session, <%person#3> admitted that he had not "
     "been happy with his performances for <%team#1-short> so far.\n\nHe stated that it was his job as a "
     "professional footballer to find form and he would continue to work as hard as possible for "
     "<%team#1-short>, <%person#1> and the fans."},
    {15, any, any, 1, always,
     "In an exclusive interview for <%string#1>, <%person#3> has stated that his form has to improve if "
     "he is to hold down a first-team place at <%team#1>.\n\nHe added that he hoped his manager, "
     "<%person#1>, would understand and help him through this difficult patch."},
    {16, any, any, 0, calm, "<%person#3-surname> has to play regularly"},
    {16, any, any, 0, always, "<%person#3-surname> to redouble his efforts"},
    {16, any, any, 1, calm,
     "Speaking to <%string#2>, <%team#1>{s} <%position#1-lowercase> <%person#3> has acknowledged that "
     "his recent performances have been lacking somewhat.\n\n<%person#3-surname> added that the only way "
     "by which he could regain his form was if <%person#1> continued playing him."},
    {16, any, any, 1, professional,
     "Having been deeply disappointed with his recent form for the club, <%team#1>{s} "
     "<%position#1-lowercase> <%person#3> has promised to improve his form as quickly as "
     "possible.\n\nThe <%position#1-lowercase> was adamant that the situation was only temporary and "
     "that he had the ability and the confidence in his manager to turn his season around."},
    {16, any, any, 1, always,
     "Speaking to the press at the <%team#1> training ground, <%person#3> admitted that he had not been "
     "playing as well as he would like and would be working hard to show <%person#1> what he was capable "
     "of."},
    {17, any, any, 0, calm, "<%person#3-surname>: '<%team#1> has let me down'"},
    {17, any, any, 0, always, "<%person#3-surname> to up the standard"},
    {17, any, any, 1, calm,
     "In an exclusive interview which appeared in yesterday's edition of <%string#1>, <%team#1>{s} "
     "<%position#1-lowercase>, <%person#3>, has reluctantly admitted that he has not been firing on all "
     "cylinders so far this season.\n\n<%person#3-surname> indicated that although he would strive to "
     "improve his game, his critics might like to take a look at the rest of the <%team#1> squad who, he "
     "felt, had often been guilty of failing to support his talent."},
    {17, any, any, 1, professional,
     "<%person#3> has spoken of his disappointment with his recent form.\n\nInterviewed exclusively by "
     "<%string#2>, the <%team#1> <%position#1-lowercase> asserted that he would continue to work hard "
     "and professionally to produce the goods on the pitch.\n\nHe also thanked <%team#1> boss, "
     "<%person#1> for his unfailing support and promised to repay him and the "
     "<%team#1-nickname_no_the_english_only> fans for their understanding as soon as possible."},
    {17, any, any, 1, always,
     "At the club's training ground today, <%team#1>{s} <%position#1-lowercase> <%person#3> conceded to "
     "assembled journalists that his recent form had not been of the required "
     "standard.\n\n<%person#3-surname> promised he would be doing his utmost to rectify the situation "
     "and hoped that manager <%person#1> would keep faith in him during this somewhat patchy stage in "
     "his career."},
    {18, any, any, 0, calm, "<%person#3-surname> looking to improve"},
    {18, any, any, 0, always, "<%person#3-surname> in quest to capture form"},
    {18, any, any, 1, calm,
     "Despite a good start to the campaign, <%team#1-nickname> <%position#1-lowercase> <%person#3>{s} "
     "form has deserted him somewhat in recent weeks.\n\nThe talented star believes his poor recent "
     "performances are due partly to a lack of support from his team-mates.\n\nHe stated that he is "
     "working very hard in training with the <%team#1> players and also manager <%person#1>, in order to "
     "rediscover his impressive form from earlier in the season."},
    {18, any, any, 1, professional,
     "<%team#1>{s} <%person#3> admitted in an interview with <%string#1> that his frustration with his "
     "recent performances was getting the better of him and promised to redouble his efforts in order to "
     "get back to the form he was showing not so long ago."},
    {18, any, any, 1, always,
     "<%team#1>{s} <%person#3> is certain he can recapture his finest form.\n\nIn an exclusive for "
     "<%string#1>, the <%position#1-lowercase> expressed his frustration at being unable to stamp his "
     "authority on recent matches and emphasised his resolve to return to his best."},
    {19, any, any, 0, calm, "<%person#3-surname> to rediscover better form"},
    {19, any, any, 0, always, "<%person#3-surname> remaining optimistic"},
    {19, any, any, 1, calm,
     "<%team#1>{s} <%person#3> has admitted on the back page of <%string#1> that his recent run of "
     "below-par performances is disappointing.\n\nThe player has moved to assure everybody that his "
     "current form is only temporary and that he is hoping to rediscover the better form he was showing "
     "earlier this season, especially if he can get increased support from his manager <%person#1> and "
     "his team-mates."},
    {19, any, any, 1, professional,
     "Talking to the club's official website, <%team#1>{s} <%person#3> admitted that he hasn't been on "
     "top of his game recently, but that he is working hard in training and that he is confident he can "
     "get back to the way things were."},
    {19, any, any, 1, always,
     "In an interview for <%string#2>, <%person#3> has intimated that he is disappointed with his recent "
     "dip in form but remains optimistic that he can get back on track.\n\nThe <%team#1> "
     "<%position#1-lowercase> claimed that the fans have already seen how effective he can be and he "
     "promised to continue trying to reproduce the quality he showed in those earlier performances."},
    {20, any, any, 0, calm, "<%person#3-surname> asks fans for patience"},
    {20, any, any, 0, always, "<%person#3-surname> to beat dip in form"},
    {20, any, any, 1, calm,
     "<%person#3> has urged fans to stay off his back after a recent run of below-par "
     "performances.\n\nThe <%team#1-short> <%position#1-lowercase> has told fans that he is trying hard "
     "to rediscover his best form, but that the constant criticism of his performances from some "
     "quarters is undermining his best efforts."},
    {20, any, any, 1, professional,
     "In a interview with a local fanzine, <%team#1>{s} <%person#3> says he is disappointed with a few "
     "of his recent performances.\n\nHe hasn't been playing well and he owes it to the fans to improve."},
    {20, any, any, 1, always,
     "In an interview for <%string#1>, <%person#3> admitted that his best form has deserted him of "
     "late.\n\nThe <%team#1> <%position#1-lowercase> added that the fans deserve more and he wanted to "
     "assure them that his recent failings have been nothing more than a blip."},
    {21, any, any, 0, calm, "{upper}<%player_description#1> <%person#3-surname> feels hard done by"},
    {21, any, any, 0, always, "<%person#3-surname> chuffed with <%person#1-surname>{s} support"},
    {21, any, any, 1, calm,
     "<%team#1> <%position#1-lowercase> <%person#3> has reacted positively to the news that manager "
     "<%person#1> has been pleased with his recent performances.\n\nHowever, the <%position#1-lowercase> "
     "star has told fans and manager alike that he is not personally satisfied with his current form and "
     "that he is striving to improve still further."},
    {21, any, any, 1, professional,
     "Talking to <%string#1>, <%person#3> confirmed that recent comments from his manager had made him "
     "even more determined to get back to the form he knows that he can produce.\n\nHe said he had "
     "redoubled his efforts in training and he is glad his manager has at last noticed the difference on "
     "the pitch."},
    {21, any, any, 1, always,
     "According to a report in <%string#1>, <%team#1> <%position#1-lowercase> <%person#3> was delighted "
     "that his manager <%person#1> had paid tribute to his recent performances.\n\n<%person#3-surname> "
     "thanked <%person#1-surname> and added that he is sure he can still move up another gear."},
    {22, any, any, 0, calm, "<%person#3-surname> will search for form"},
    {22, any, any, 0, always, "<%person#3-surname> disheartened at criticism"},
    {22, any, any, 1, calm,
     "The recent criticism of <%team#1> star <%person#3> is totally unwarranted according to the player "
     "himself.\n\nThe less than impressed <%team#1-nickname_no_the_english_only> <%position#1-lowercase> "
     "was happy to admit that his form  had not been the best earlier in the season, but that recently "
     "he had turned things around with a succession of strong displays.\n\nHe felt that the criticism of "
     "his recent performances had been totally unjust and unprofessional."},
    {22, any, any, 1, professional,
     "Rumours on an unofficial club website are circulating that <%team#1>{s} <%position#1-lowercase> "
     "<%person#3> is less than happy with his manager's recent comments.\n\nHe believes that his form "
     "has improved of late and that his manager should be encouraging him and not publicly putting him "
     "down."},
    {22, any, any, 1, always,
     "<%person#3> has declared that the criticism of his recent performances is unwarranted.\n\nSpeaking "
     "to <%string#1>, the <%team#1> <%position#1-lowercase> said he feels that the tide has turned in "
     "recent matches, giving him a platform to build upon.\n\nHe added that he expects to continue "
     "improving with each new game."},
    {23, any, any, 0, calm, "<%person#3-surname> wants more improvement"},
    {23, any, any, 0, always, "<%person#3-surname> confesses to poor form"},
    {23, any, any, 1, calm,
     "<%team#1-nickname> fans will be heartened to hear that <%position#1-lowercase> <%person#3> is "
     "striving to try and improve his recent disappointing form.\n\nThe player spoke to <%string#1> to "
     "reiterate his willingness to try and find his form again after several very average "
     "displays.\n\nHe also felt that everyone at the club should be working harder to improve things on "
     "and off the pitch to help him get back to his very best."},
    {23, any, any, 1, professional,
     "According to the press, <%person#3> is aware that his form of late for <%team#1> hasn't been "
     "great.\n\nDuring an interview in <%string#1> however, <%person#3-surname> made clear his intention "
     "to improve."},
    {23, any, any, 1, always,
     "<%person#3> has confessed that he has been struggling a little lately.\n\nIn an interview for "
     "<%string#2>, the <%team#1> <%position#1-lowercase> agreed that something has been missing from his "
     "game, adding that he would strive for improvement.\n\nHe also said he hopes the fans will "
     "appreciate his commitment."},
    {24, any, any, 0, always, "<%team#1-nickname_no_the_english_only> fans turn on <%person#3-surname>"},
    {24, any, any, 1, always,
     "In an interview for <%string#2>, a spokesperson for the <%team#1> fans has commented that "
     "<%person#3>{s} dip in form has had a direct effect on <%team#1-short>{s} recent performances."},
    {25, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans lambast gutless <%person#3-surname>"},
    {25, any, any, 1, always,
     "<%team#1-short> fans are firmly behind <%person#1>{s} decision to reprimand <%person#3> for his "
     "lethargic performances of late.\n\nA spokesperson for the supporters' club told <%string#1> that, "
     "given the amount of money <%person#3-surname> takes home each week, he had no excuse for turning "
     "in such lacklustre displays."},
    {26, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans praise talented <%position#1-lowercase>"},
    {26, any, any, 1, always,
     "<%team#1>{s} improved recent results are firmly linked to the impressive form of the talented "
     "<%person#3>, claim fans of the <%stadium#1> club.\n\nThe player's importance to the team in recent "
     "weeks cannot be understated according to a supporters' club spokesperson."},
    {27, any, any, 0, always, "In-form <%person#3-surname> wins fans' acclaim"},
    {27, any, any, 1, always,
     "On an unofficial <%team#1> website, fans have been unanimous in their praise of the in-form "
     "<%person#3>.\n\nMany fans agree that the player's excellent recent performances are well-deserved "
     "and that <%person#3-surname> is having a very positive impact on the team's overall display."},
    {28, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans praise <%person#3-surname> live on air"},
    {28, any, any, 1, always,
     "A local radio phone-in saw fans of <%team#1> quick to pay compliment to the in-form "
     "<%person#3>.\n\nWhilst some fans admitted that they had doubts about the player's value to the "
     "team, even the hardened sceptics conceded that his recent performances have been vital to the "
     "team's excellent run of results."},
    {29, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans put pen to paper for <%person#3-surname>"},
    {29, any, any, 1, always,
     "Fans of <%team#1> have inundated the letters page of <%string#1> with praise for the in-form "
     "<%person#3>.\n\nMany fans felt that <%position#1-lowercase> <%person#3-surname> would have much "
     "less of an impact on the team this season, but have been pleasantly surprised with the consistency "
     "of his recent performances."},
    {30, any, any, 0, always, "<%team#1-nickname_no_the_english_only> fans hold heated debate over new boss"},
    {30, any, any, 1, always,
     "On a late night local radio show, fans of <%team#1> have expressed their disappointment at the "
     "club's recent form and surprise at new manager <%person#1>{s} criticism of <%person#3>.\n\nThe "
     "consensus of opinion was that the player had been playing quite well of late and that the "
     "manager's criticism was a little harsh when so many others were obviously not performing to their "
     "full capability.\n\nDespite these reservations, many fans were quick to point out that they feel "
     "<%person#1-surname> is still a big improvement on the previous manager and that perhaps the "
     "criticism may just be part of some managerial ploy to elicit even better performances from the "
     "player and team."},
    {31, any, any, 0, always,
     "New boy <%person#1-surname> walks tightrope with <%team#1-nickname_no_the_english_only> fans"},
    {31, any, any, 1, always,
     "A spokesman for the <%team#1> supporters' association has confirmed that the majority of "
     "<%team#1-nickname_no_the_english_only> fans are pleased with the impact that new manager "
     "<%person#1> has had at <%stadium#1> in his short time in the job.\n\nHowever, he also warned that "
     "significant numbers of fans were displeased to hear the manager's recent criticism of fan "
     "favourite <%person#3>, especially considering that many supporters feel <%person#3-surname> is one "
     "of the star performers in the current <%team#1-short> side."},
    {32, any, any, 0, always, "Fresh-faced <%person#3-surname> misjudges criticism of <%person#3-surname>"},
    {32, any, any, 1, always,
     "<%team#1> supporters' club official website reported this week that the vast majority of the "
     "club's fans were firmly behind the new manager <%person#1>.\n\nHowever, there were a few concerns "
     "over the team's recent lacklustre displays and the manager's recent criticism of "
     "<%position#1-lowercase> <%person#3>.\n\nMany fans agree that <%person#3-surname> has been one of "
     "the better performers for the club this season and that the criticism of him was unwarranted, "
     "especially when so many other players are the real reasons behind the club's recent poor spell."},
    {33, any, any, 0, always, "Fans Forum questions new boy <%person#1-surname>"},
    {33, any, any, 1, always,
     "An unofficial <%team#1> Fans Forum website has questioned new manager <%person#1>{s} wisdom in "
     "criticising the performances of <%person#3>.\n\nMany fans feel that while the manager is having a "
     "far more positive impact at the club than his predecessor, his criticism of <%person#3> was "
     "totally misjudged."},
    {34, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans prepare rough ride for <%person#1-surname>"},
    {34, any, any, 1, always,
     "New <%team#1> boss <%person#1> is seemingly in for a rough ride.\n\nThe letters pages of the "
     "<%string#1> were awash with fans' comments, many critical of the manager's leadership in recent "
     "weeks.\n\nThey feel that unwarranted criticism of one of the club's better players, <%person#3>, "
     "has contributed to the club's poor recent form and many supporters are questioning whether the new "
     "boss has what it takes to make a positive impact at this level."},
    {35, any, any, 0, always,
     "New boy <%person#1-surname> stirs up <%team#1-nickname_no_the_english_only> fans"},
    {35, any, any, 1, always,
     "<%team#1>{s} new manager <%person#1> has stirred up a hornets' nest with his recent criticism of "
     "<%position#1-lowercase> star <%person#3>, according to an article in <%string#1>.\n\nMany fans "
     "have leapt to the defence of the player and accused the manager of a severe lack of "
     "judgement.\n\nSeveral supporters have also commented that they feel a more skilled and experienced "
     "manager would not have criticised one of the club's most consistent performers without a great "
     "deal more justification."},
    {36, any, any, 0, always,
     "<%person#1-surname> tests <%team#1-nickname_no_the_english_only> fans' patience"},
    {36, any, any, 1, always,
     "A local journalist has reported that fans are already growing impatient with new <%team#1> manager "
     "<%person#1>.\n\nThe team's poor recent form and the manager's recent criticism of <%person#3> have "
     "been major factors in the fans' dissatisfaction.\n\nThe journalist reports that many fans are "
     "already questioning the board's wisdom in appointing the new manager and feel that the club has "
     "only regressed since <%person#3-surname> took the helm."},
    {37, any, any, 0, always,
     "<%person#1-surname> skating on thin ice with <%team#1-nickname_no_the_english_only> fans"},
    {37, any, any, 1, always,
     "A <%team#1> supporters' club spokesman has indicated the fans' growing dissatisfaction with "
     "manager <%person#1>.\n\nThe manager's recent criticism of <%person#3>, a player who many fans feel "
     "has played a vital part in the side this season, is evidence enough that the manager is already "
     "failing to live up to the standards set by his predecessor."},
    {38, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans take issue with <%person#1-surname>"},
    {38, any, any, 1, always,
     "Supporters of <%team#1> are growing impatient with the poor form of the team coupled with manager "
     "<%person#1>{s} recent criticism of fans' favourite <%person#3>.\n\nSince the manager is new to the "
     "job however, most fans are prepared to withhold judgement for a little while, at least until he "
     "has had enough time at the club to make a real impact on the players and staff."},
    {39, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans unite to defend <%person#3-surname>"},
    {39, any, any, 1, always,
     "Several <%team#1> fans contacted a late night radio phone-in to express their shock at manager "
     "<%person#1>{s} decision to criticise the performance of <%position#1-lowercase> "
     "<%person#3>.\n\nFans were unanimous that <%person#3-surname> had played a key role for the team "
     "this season and felt that the new manager's comments were a trifle hasty.\n\nThey hope that this "
     "is not a sign of things to come under the new manager."},
    {40, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans feel that <%person#1-surname> is naive"},
    {40, any, any, 1, always,
     "Supporters of <%team#1> are beginning to get impatient, not just with the poor form of the team, "
     "but also with manager <%person#1>{s} criticism of <%person#3>{s} recent performances.\n\nAlthough "
     "the manager is new to the job, most fans find it hard to believe that he cannot recognise an "
     "in-form player of quality when he sees one."},
    {41, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans condemn <%person#1-surname> on radio"},
    {41, any, any, 1, always,
     "Several <%team#1> fans contacted a late night radio phone-in to express their disappointment at "
     "manager <%person#1>{s} decision to criticise the performance of <%position#1-lowercase> "
     "<%person#3>.\n\nFans were unanimous that <%person#3-surname> had been playing well for the team "
     "this season and felt that the new manager's comments were a trifle hasty.\n\nThey hope that this "
     "is not a sign of things to come under the new manager."},
    {42, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans believe <%person#1-surname> has got it wrong"},
    {42, any, any, 1, always,
     "Callers besieging a local radio phone-in have condemned <%person#1> for his slating of fans' "
     "favourite <%person#3>.\n\nMany pointed to the fact that <%person#3-surname> had been one of the "
     "few players performing consistently well in recent weeks and suggested that the <%team#1> boss "
     "should take a good look at his own tactics as well as saving his criticism for some of those "
     "players that were clearly letting the side down."},
    {43, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans outrage at <%person#3-surname> criticism"},
    {43, any, any, 1, always,
     "{upper}<%string#1> has printed a selection of letters from supporters angry at manager "
     "<%person#1>{s} criticism of <%person#3>.\n\nOne fan suggested <%person#1-surname> would be well "
     "advised to remember everything that <%person#3> had done for the club, whilst others were "
     "incredulous at the disparaging remarks coming at a time when the <%team#1> favourite is clearly at "
     "the top of his game."},
    {44, any, any, 0, always, "<%team#1-nickname_no_the_english_only> fans upset"},
    {44, any, any, 1, always,
     "The <%team#1> fans are clearly upset with recent comments made about <%person#3> by manager "
     "<%person#1>.\n\nSupporters interviewed outside the ground by <%string#1> were mystified by "
     "<%person#1>{s} condemnation of one of the few players performing consistently well at a time when "
     "the team's disappointing form is under the spotlight."},
    {45, any, any, 0, always, "<%team#1-nickname_no_the_english_only> fans air disbelief online"},
    {45, any, any, 1, always,
     "<%person#1>{s} derogatory remarks about <%person#3> have clearly disappointed some <%team#1> "
     "fans.\n\nMessageboards at <%string#2> illustrated the supporters' displeasure at the criticism of "
     "a player who many feel is currently performing well."},
    {46, any, any, 0, always, "<%person#1-surname> still to win over <%team#1-short> fans"},
    {46, any, any, 1, always,
     "New boss <%person#1> has not earned the unanimous approval of the <%team#1> faithful.\n\nWhilst "
     "most freely concede that he is an improvement on ex-manager <%person#5>, a local radio phone-in "
     "showed that supporters are deeply concerned about recent form.\n\nA number of callers also "
     "expressed anger at <%person#1>{s} criticism of <%person#3>, pointing out that the form of the "
     "popular <%position#1-lowercase> has in fact improved significantly in recent games."},
    {47, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans in two minds over new man <%person#1-surname>"},
    {47, any, any, 1, always,
     "<%person#1>{s} criticism of the popular <%person#3> has not gone down well with the loyal "
     "<%team#1> support.\n\nA fans' debate on <%string#2> revealed that many were outraged with "
     "<%person#1>{s} criticism of one of their favourite sons so soon after taking charge, especially "
     "since <%person#3> has shown signs of returning to top form in recent matches.\n\nThe new boss can "
     "be reassured however that despite making these disparaging remarks, the supporters still consider "
     "him an improvement on <%person#5>, the previous manager."},
    {48, any, any, 0, always, "<%team#1-nickname_no_the_english_only> fans remain unimpressed"},
    {48, any, any, 1, always,
     "New <%team#1-nickname_no_the_english_only> boss <%person#1> has not had an easy ride from fans "
     "since taking charge.\n\nWhilst most agree he is doing a better job than the previous incumbent, "
     "many have voiced their concerns on a radio phone-in over recent form.\n\nOthers have questioned "
     "his criticism of <%person#3>, whose performances they believe have improved strikingly in recent "
     "matches."},
    {49, any, any, 0, always,
     "<%person#3-surname> criticism angers <%team#1-nickname_no_the_english_only> fans"},
    {49, any, any, 1, always,
     "It has not all been plain sailing with the fans for the recently-appointed <%team#1> manager "
     "<%person#1>.\n\nDespite being praised for doing a superior job to that of his predecessor, recent "
     "remarks aimed at <%person#3> by the new boss have irritated many supporters.\n\nOne fan calling a "
     "radio phone-in voiced the feelings of many when he pointed out that the criticism was surely "
     "ill-directed, especially when <%person#3-surname>{s} recent performances indicate that he has in "
     "fact turned the corner after his poor spell of form."},
    {50, any, any, 0, always,
     "<%person#1-surname> under fire from <%team#1-nickname_no_the_english_only> fans"},
    {50, any, any, 1, always,
     "New <%team#1> boss <%person#1> has faced a baptism of fire since taking charge at "
     "<%stadium#1>.\n\nFans flooded a radio phone-in after the latest setback to express their fury at "
     "the run of poor form since <%person#1-surname> took charge.\n\nThe added criticism from the new "
     "manager of the popular <%person#3>, whose form many have cited as improving markedly in recent "
     "matches, has also contributed to the wistful calls from some to bring back <%person#5>."},
    {51, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans doubt <%person#1-surname>{s} ability"},
    {51, any, any, 1, always,
     "New <%team#1> manager <%person#1> looks to have blundered badly with his recent criticism of the "
     "popular <%position#1-lowercase> <%person#3>.\n\nFans have been incredulous at the disparaging "
     "remarks made against one of their favourite sons and many have been quick to compare him "
     "unfavourably to the man he replaced at <%stadium#1>."},
    {52, any, any, 0, always, "<%team#1-nickname_no_the_english_only> fans want <%person#5> back"},
    {52, any, any, 1, always,
     "<%team#1> fans are beginning to seriously question the appointment of <%person#1> as the new boss "
     "at <%stadium#1>.\n\nThe poor form coupled with critical remarks made of the improving <%person#3> "
     "have angered the <%team#1-short> faithful and led many to wish for the return of former boss "
     "<%person#5>."},
    {53, any, any, 0, always, "<%team#1-short> fans speak out against <%person#1-surname> on air"},
    {53, any, any, 1, always,
     "A fans' representative speaking on a local radio show declared that the <%team#1> supporters were "
     "far from satisfied with new manager <%person#1>.\n\nThe fan used <%person#1>{s} recent criticism "
     "of <%person#3> as an example of why the <%team#1> faithful have reservations about his ability to "
     "follow in the footsteps of previous boss <%person#5>, stating that such comments were surely "
     "misplaced at a time when <%person#3> was beginning to show signs of improvement."},
    {54, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans side with <%person#3-surname> against new boss"},
    {54, any, any, 1, always,
     "Treading warily and diplomatically through a dangerous area for discussion, a spokesperson for the "
     "official Supporters' Club nevertheless expressed surprise that new <%team#1> boss <%person#1> had "
     "chosen to publicly criticise the popular <%position#1-lowercase> <%person#3>.\n\nTaking part in a "
     "radio debate, the fan suggested that the remarks were foolish when <%person#3-surname>{s} "
     "improving form was one of the few saving graces in the recent run of disappointing results."},
    {55, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> favourite <%person#3-surname> can count on fans"},
    {55, any, any, 1, always,
     "New <%team#1> boss <%person#1> appears to have dropped a clanger with his recent remarks directed "
     "at <%person#3>.\n\nThe <%position#1-lowercase>, a firm favourite at <%stadium#1>, has come under "
     "fire from the new manager but fans have responded angrily at the criticism, especially in the "
     "light of <%person#3>{s} recent improved performances."},
    {56, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans insist <%person#1-surname> must improve"},
    {56, any, any, 1, always,
     "<%person#1> has not made the best of starts to his tenure at <%stadium#1>.\n\nEarly poor results "
     "have disappointed the <%team#1-short> faithful, whilst recent criticism of <%person#3> has also "
     "been cause for concern.\n\nThe <%position#1-lowercase>{s} improvement has in fact been one of the "
     "few positives to take out of recent games and <%person#1>{s} comments have consequently failed to "
     "impress these supporters."},
    {57, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans say <%person#1-surname> needs to get better"},
    {57, any, any, 1, always,
     "<%team#1>{s} new manager <%person#1> is reported to have upset some supporters with his "
     "disparaging remarks aimed at <%person#3>.\n\nDuring a radio debate it became clear that the "
     "majority of fans believed <%person#3>{s} form had improved immeasurably during recent games and "
     "that in future <%person#1-surname> should perhaps think more carefully before sounding off against "
     "his players."},
    {58, any, any, 0, always, "<%team#1-short> fans disappointed with <%person#3-surname> criticism"},
    {58, any, any, 1, always,
     "{upper}<%string#1> has included a story suggesting that the <%team#1> fans are far from happy with "
     "current events on and off the field at <%stadium#1>.\n\nThe recent sub-standard results have "
     "undoubtedly concerned many, whilst a spokesman for the supporters' club also voiced anger at "
     "manager <%person#1> for his criticism of the popular <%person#3>.\n\nThis condemnation of a fans' "
     "favourite was slammed as particularly poorly timed in the light of recent displays which have "
     "suggested that the <%position#1-lowercase> is returning to form."},
    {59, any, any, 0, always, "Fanzine editor berates <%team#1> boss"},
    {59, any, any, 1, always,
     "A new issue of a <%team#1> fanzine has slammed manager <%person#1> for his criticism of fans' "
     "favourite <%person#3>.\n\nWhilst an editorial freely acknowledged that <%person#3-surname> has "
     "suffered from poor form at times this season, it was angrily questioned why <%person#1-surname> "
     "should choose to slaughter the <%position#1-lowercase> at a time when his recent performances had "
     "been far more impressive."},
    {60, any, any, 0, always, "<%person#1-surname> criticised online"},
    {60, any, any, 1, always,
     "An unofficial <%team#1> Internet site is questioning the wisdom of manager <%person#1>{s} recent "
     "comments expressing dissatisfaction with <%person#3>.\n\nConsidering that <%person#3>{s} form had "
     "improved of late, the webmaster has questioned why the <%team#1> boss singled him out for "
     "criticism and suggested that <%person#1-surname> should spend more time trying to end the "
     "unacceptable run of results instead of making such foolish remarks."},
    {61, any, any, 0, always, "<%team#1-short> fans show support for <%person#3-surname>"},
    {61, any, any, 1, always,
     "{upper}<%string#1> has printed a selection of letters showing that <%team#1> fans are unhappy with "
     "recent criticism of <%person#3>.\n\nThe overwhelming question being asked by the fans appears to "
     "be why manager <%person#1> has chosen to criticise the <%position#1-lowercase> at a time when his "
     "performances are at last beginning to improve."},
    {62, any, any, 0, always, "<%person#1-surname> leaves <%team#1-short> fans a little unconvinced"},
    {62, any, any, 1, always,
     "New <%team#1> manager <%person#1> has met with a mixed reaction from fans.\n\nEarly results have "
     "certainly disappointed the supporters whilst praise of the popular <%person#3> has also mystified "
     "many.\n\nWhilst undoubtedly pleased that <%person#1-surname> realises the importance of the "
     "<%position#1-lowercase> to the club, the <%team#1> faithful are concerned that <%person#3-surname> "
     "is under-performing and not meeting his usual high standards.\n\n However, it is also clear that "
     "the new boss has done enough to convince them that he is a better man for the job than the "
     "previous incumbent of the <%stadium#1> hot seat, <%person#5>."},
    {63, any, any, 0, always, "<%person#1-surname> walking fine line among <%team#1-short> fans"},
    {63, any, any, 1, always,
     "<%person#1> has caused controversy among <%team#1> fans with his praise of the out-of-form "
     "<%position#1-lowercase> <%person#3>.\n\nWhilst <%person#3-surname> is a popular figure among the "
     "supporters at <%stadium#1>, it is clear to many that his recent indifferent performances have not "
     "been satisfactory.\n\nFortunately for <%person#1-surname> it appears that these remarks have not "
     "altered his standing with the <%team#1-short> faithful, who still consider him a superior manager "
     "to his predecessor."},
    {64, any, any, 0, always, "<%person#1-surname> still ahead of <%person#5> in fan poll"},
    {64, any, any, 1, always,
     "Recent appointee <%person#1> is considered to be an improvement on previous boss <%person#5> by "
     "<%team#1> fans, but the new man has had a far from easy introduction to the job.\n\nEarly results "
     "have been disappointing, whilst <%person#1>{s} praise of <%person#3> has mystified many supporters "
     "who question why the manager is taking time out to pay tribute to a player who clearly isn't "
     "delivering the goods."},
    {65, any, any, 0, always,
     "<%team#1-short> fans surprised as <%person#1-surname> mollycoddles <%person#3-surname>"},
    {65, any, any, 1, always,
     "<%team#1> fans have questioned new manager <%person#1>{s} recent praise of <%position#1-lowercase> "
     "<%person#3>.\n\nTheir views have been epitomised on <%string#2> which revealed that many are "
     "mystified as to why their boss is taking time out to pay tribute to a player that clearly is not "
     "playing well at the moment.\n\n<%person#1-surname> can take consolation from the fact however that "
     "the <%team#1-short> faithful still consider him an improvement on the previous manager at "
     "<%stadium#1>."},
    {66, any, any, 0, always, "<%person#1-surname> not up to the task"},
    {66, any, any, 1, always,
     "It has not been an easy start for the new <%team#1> boss <%person#1>.\n\nIt seems the club's "
     "supporters are already starting to turn on the new manager after a string of poor results and his "
     "recent praise for the lackadaisical <%person#3>.\n\nIn an article in <%string#1>, many fans have "
     "stated that they feel the new manager may not be up to the task of managing the club and that the "
     "team looked a lot better under the leadership of <%person#5>."},
    {67, any, any, 0, always, "<%team#1-short> fans unhappy with <%person#1-surname>"},
    {67, any, any, 1, always,
     "<%team#1> fans are unhappy with new manager <%person#1> after his recent praise of "
     "<%person#3>.\n\nScores of fans contacted a local radio phone-in to complain that whilst "
     "<%person#3-surname> is popular amongst the fans, his recent form has been unworthy of such glowing "
     "praise from a manager who should be expecting a lot more from the talented player.\n\nFans fear "
     "that the <%person#1-surname> may just be trying to curry favour with the supporters by publicly "
     "praising the player for less than impressive performances, something which the last manager at the "
     "club would never have done."},
    {68, any, any, 0, always, "Is it all going wrong at <%stadium#1>?"},
    {68, any, any, 1, always,
     "New boss <%person#1> faces an uphill slog to convince fans that he is the man for the job after a "
     "stormy meeting of the <%team#1> supporters' club.\n\nMany present expressed their disenchantment "
     "with the current manager who compares less than favourably to the previous boss "
     "<%person#5>.\n\nThey also called into question his recent praise of <%person#3-surname>, a player "
     "they feel is dreadfully out of form and not worthy of his place in the current side.\n\nThis "
     "combined with a run of miserable form has left <%person#1-surname> in a very difficult position at "
     "the club."},
    {69, any, any, 0, always, "<%person#1-surname> is unconvincing"},
    {69, any, any, 1, always,
     "Despite decent form of late, fans of <%team#1> are still not convinced by the antics of their new "
     "manager <%person#1>.\n\nHis recent praise of <%person#3>, a player most <%team#1-short> supporters "
     "feel is not worthy of a place in the current side, means he is yet to win over many die-hard fans, "
     "who believe the club has only gone backwards under the current manager's stewardship."},
    {70, any, any, 0, always, "<%team#1-nickname_no_the_english_only> fans still expecting"},
    {70, any, any, 1, always,
     "Fans are remaining hopeful that new <%team#1> boss <%person#1> can turn things around, despite the "
     "current lack of form around <%stadium#1> at the moment.\n\nAn article in <%string#1> reports that "
     "many fans feel <%person#1-surname> has had a difficult start and whilst he has made some mistakes, "
     "notably the public praise of the obviously out of sorts <%person#3>, they are reserving judgement "
     "until he has had more time to change things at the club."},
    {71, any, any, 0, always, "<%team#1-nickname_no_the_english_only> fans baffled"},
    {71, any, any, 1, always,
     "On a local radio phone-in, <%team#1> fans expressed their bewilderment at new manager "
     "<%person#1>{s} praise of <%position#1-lowercase> <%person#3> recently.\n\nMany fans felt that "
     "whilst <%person#3-surname> is a popular member of the team, his recent performances have not been "
     "up to the usually high standard that he sets and feel that he has a lot more to offer the team "
     "than he has shown in his recent performances.\n\nThey are hoping the new manager's praise of the "
     "player is an indication of his faith in his ability and not a serious lack of judgement from an "
     "inexperienced manager."},
    {72, any, any, 0, always, "<%person#1-surname> finds the going tough"},
    {72, any, any, 1, always,
     "Although he has not been in the job long, <%team#1> manager <%person#1> is already starting to "
     "feel the heat, according to a report in <%string#1>.\n\nThe article states that fans are growing "
     "increasingly concerned with the lack of form shown by the club in recent weeks and question the "
     "manager's ability to pick a winning side, especially after his recent praise of a clearly out of "
     "form <%person#3>.\n\nFans fear the manager's dogged insistence to select certain players above "
     "others is having an adverse effect on the team."},
    {73, any, any, 0, always, "<%team#1-short> fans call for <%person#3-surname> axe"},
    {73, any, any, 1, always,
     "<%team#1> fans have besieged the club's official website asking why new manager <%person#1> is "
     "still keeping faith with <%person#3>, when it is obvious to everyone that the player is not "
     "playing well enough to warrant a place in the side.\n\nThe online <%team#1-short> community have "
     "urged the new manager to take a look at some of the other players in the squad whom they feel "
     "could do a better job in the team than the out of form <%position#1-lowercase>."},
    {74, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans ask <%person#1-surname> to get things right"},
    {74, any, any, 1, always,
     "According to a member of <%team#1>{s} ancillary office staff, the club has been receiving a lot of "
     "letters from concerned fans of late about the club's lack of form.\n\nThe unnamed member of staff "
     "told a reporter from <%string#1> that it is obvious fans are growing tired with manager "
     "<%person#1>{s} inspid tactics in recent games and that they want to see a big improvement.\n\nThey "
     "are also concerned that the manager is showing too much faith in some players, such as "
     "<%person#3>, who are under performing and seem to be selected on past reputation, rather than "
     "actual current form."},
    {75, any, any, 0, always, "<%team#1-short> fans want more from <%person#1-surname>"},
    {75, any, any, 1, always,
     "Whilst many fans still chant <%person#3>{s} name, it's becoming more and more difficult to do so, "
     "reports a <%team#1> supporters' club official.\n\nMany fans feel that manager <%person#1> should "
     "be demanding a lot more from their talented <%position#1-lowercase>, and not praising the player "
     "for a performance which is below what many <%team#1> fans expect of the <%position#1-lowercase>."},
    {76, any, any, 0, always, "<%team#1-short> fans on different wavelength to <%person#1-surname>"},
    {76, any, any, 1, always,
     "A growing number of <%team#1> fans are not seeing eye to eye with manager <%person#1> it has "
     "emerged this week.\n\n<%string#1> has reported that a recent fans' forum saw many fans agreeing "
     "that the manager's dogged persistence and praise of  under-performing players like <%person#3> was "
     "one of the main reasons for the club's dismal run of recent form.\n\nFans are hoping that many of "
     "the out of form players will be dropped to allow other players a chance to take their place."},
    {77, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans bewildered by <%person#1-surname>"},
    {77, any, any, 1, always,
     "Puzzled <%team#1> fans are wondering if manager <%person#1> is watching the same player as they "
     "are after his recent praise of <%person#3>.\n\nMany fans are unhappy with the player's "
     "contribution this season, which they see as being less than satisfactory and certainly not worthy "
     "of such fulsome praise, reports an article in <%string#1>."},
    {78, any, any, 0, always, "<%team#1-short> fans want form improvement"},
    {78, any, any, 1, always,
     "An unofficial <%team#1> website has reported this week that although many supporters can see some "
     "positive signs under new boss <%person#1>, they are a little disappointed with the club's lack of "
     "form in recent games.\n\nFans have also stated that the form of <%person#3> is only half of what "
     "the player is capable of, believing that the manager should be expecting more from the player and "
     "not praising him for very average performances."},
    {79, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans want more from <%person#3-surname>"},
    {79, any, any, 1, always,
     "{upper}<%string#1> has reported that <%team#1> fans are satisfied with the start that manager "
     "<%person#1> has made at the club.\n\nThey feel the new manager is taking the club forward in many "
     "areas, but did state that they felt <%person#1-surname> should be asking for more from "
     "<%person#3>, a player fans know is capable of a lot more than his recent performances have "
     "suggested."},
    {80, any, any, 0, always, "Call for <%team#1-short> fans to support <%person#1-surname>"},
    {80, any, any, 1, always,
     "In a recent local radio interview, the chairperson of the <%team#1> supporters' club has called "
     "for fans to rally behind new boss <%person#1>.\n\nShe stated that the team's recent form was not "
     "the best and that if the manager was to expect more from his players then they would respond with "
     "improved performances.\n\nAn example, she claimed, was the manager's recent praise of <%person#3> "
     "which was well intended, but not really justified by the player's recent form."},
    {81, any, any, 0, always,
     "<%person#1-surname> can take <%team#1-short> further than <%person#5-surname>"},
    {81, any, any, 1, always,
     "Despite their manager's recent overly-enthusiastic approval of <%person#3>{s} performances, "
     "<%team#1> supporters remain confident that their new manager <%person#1> can take the club a lot "
     "further than his predecessor, remaining confident he can continue the good work that he has "
     "started at the club."},
    {82, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans disillusioned with <%person#1-surname>"},
    {82, any, any, 1, always,
     "The knives are being sharpened already for <%team#1>{s} new manager <%person#1>, according to an "
     "article in <%string#1>.\n\nThe report stated that many fans are growing disillusioned with the "
     "manager after his recent praise of <%person#3>{s} performances, especially as most agree that the "
     "player has not done anything spectacular of late.\n\nThis combined with a recent slump in form has "
     "led some to comment that the situation was better under previous boss <%person#5>."},
    {83, any, any, 0, always, "<%team#1-short> fans question <%person#1-surname> ability"},
    {83, any, any, 1, always,
     "Recent praise of <%team#1> star <%person#3> by manager <%person#1> has led some fans to question "
     "the judgement of the new manager.\n\nFans have been discussing his performance on the "
     "messageboards of <%string#2> and many are now worried that the new boss does not have what it "
     "takes to take the club further, especially after this recent lapse in judgement."},
    {84, any, any, 0, always, "<%person#1-surname> puzzles <%team#1-short> fans"},
    {84, any, any, 1, always,
     "{upper}<%string#1> reports that <%team#1> fans are bewildered by new manager <%person#1>{s} praise "
     "for <%person#3>.\n\nFans have pointed out that the player's performances in recent games have been "
     "largely ineffective and feel that the manager settling for such bland performances from his "
     "players is a majory contributory factor to the club's recent poor run of form."},
    {85, any, any, 0, always, "<%team#1-short> fans uncertain of <%person#1-surname> standards"},
    {85, any, any, 1, always,
     "Many <%team#1> fans are worried that new manager <%person#1> does not have the ability to take the "
     "club forward.\n\n An unofficial fans website has lambasted the manager for his recent praise of "
     "<%person#3>, when it is clear to <%stadium#1> regulars that the player has not been performing all "
     "season and they are concerned the manager is settling for sub-standard performances from certain "
     "players."},
    {86, any, any, 0, always, "<%team#1-nickname_no_the_english_only> fans hope things will improve"},
    {86, any, any, 1, always,
     "Supporters of out of form <%team#1> are hoping that their recent slump and the manager's recent "
     "praise for <%person#3> are just down to their new boss taking time to settle.\n\nIn an article "
     "featured in <%string#1>, fans expressed their concern at recent events but they remain largely "
     "positive that boss <%person#1-surname> can learn from his mistakes."},
    {87, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans disappointed with support for <%person#3-surname>"},
    {87, any, any, 1, always,
     "<%team#1> fans have stated their confusion over new manager <%person#1>{s} recent praise of "
     "<%person#3>.\n\nWhilst fans admit that <%person#3-surname> is a firm favourite at <%stadium#1>, "
     "they feel his lacklustre performances of late have not warranted such glowing praise from the "
     "manager."},
    {88, any, any, 0, always, "<%person#1-surname> skating thin ice with <%team#1-short> fans"},
    {88, any, any, 1, always,
     "New <%team#1> manager <%person#1> has a tough task on his hands to keep the <%stadium#1> faithful "
     "fully behind him, reports <%string#1>.\n\nMany fans are already questioning the tactics and team "
     "selection of the new boss after a recent dismal run of form, whilst others have called into "
     "question the manager's praise of <%person#3>{s} performances.\n\nFans declare that from what they "
     "have seen this season, <%person#3-surname>{s} impact on the side has been almost non-existent."},
    {89, any, any, 0, always, "<%person#1-surname> told of fans' disappointment"},
    {89, any, any, 1, always,
     "Praise for <%team#1> star <%person#3> has confused and upset many of the club's supporters, "
     "reports <%string#1> this week.\n\nNew manager <%person#1> has been informed that many fans "
     "disagree with his positive appraisal of <%person#3-surname>{s} recent performances, feeling that "
     "the player is struggling to convince the majority of fans that he is worthy of a place in the "
     "first team."},
    {90, any, any, 0, always, "<%person#1-surname> in trouble with <%team#1-short> fans"},
    {90, any, any, 1, always,
     "<%team#1> manager <%person#1> is under fire from the club's supporters after a dismal run of form "
     "was capped by <%person#1>{s} public support for <%person#3>, the club's embattled "
     "<%position#1-lowercase>.\n\nA supporters' club official stated that many fans feel the manager is "
     "trying to detract from the recent poor form by supporting the popular <%person#3-surname> "
     "publicly.\n\nThey have warned that such a transparent trick would not convince the <%stadium#1> "
     "faithful that the team is performing well."},
    {91, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans expect better from <%person#1-surname> and "
     "<%person#3-surname>"},
    {91, any, any, 1, always,
     "{upper}<%string#1> reports that current <%team#1> boss <%person#1> has confused the club's fans "
     "with his praise of <%position#1-lowercase> <%person#3>.\n\nWhilst the fans remain firmly behind "
     "<%person#3-surname>, they feel that the manager should expect a lot more from the talented "
     "performer and not settle for the run of the mill performances that he has been producing of late."},
    {92, any, any, 0, always, "<%person#1-surname> 'too easily satisfied' say <%team#1-short> fans"},
    {92, any, any, 1, always,
     "<%team#1> fans are up in arms after manager <%person#1>{s} praise for <%person#3>.\n\nA "
     "spokesperson for the <%team#1> Supporters Club has stated that many supporters feel that the "
     "manager should be expecting a lot more from his players, given the recent poor form.\n\nFans also "
     "expect that the manager should refrain from praising players whose performances do not merit it, "
     "thereby implying that <%person#1-surname> is satisfied with below-par performances from his "
     "players."},
    {93, any, any, 0, always,
     "<%team#1-nickname_no_the_english_only> fans disappointed at praise for <%person#3-surname>"},
    {93, any, any, 1, always,
     "Fans have bombarded the messageboards of <%string#2> after manager <%person#1>{s} decision to "
     "praise <%person#3>.\n\nMost fans agree that <%person#3-surname>{s} recent performances have not "
     "been that impressive and feel that the player should not be publicly congratulated for below-par "
     "performances.\n\nIndeed many fans suggest that if they were in charge, <%person#3-surname> would "
     "struggle to keep his place in the current <%team#1> side."},
};

} // namespace

const PRESS_STATEMENT_TEXT_ROW *get_rows(int32_t &count)
{
    count = static_cast<int32_t>(sizeof rows / sizeof rows[0]);
    return rows;
}

const char *find_text(uint16_t story, uint8_t form, uint8_t position, int32_t part, bool is_calm,
                      bool is_professional)
{
    if (story < first_story || story > last_story)
        return nullptr;
    // The praise and the criticism speak of the league position: without one they say nothing.
    if ((story == 1 || story == 2) && (position < 1 || position > 6))
        return nullptr;
    for (const PRESS_STATEMENT_TEXT_ROW &row : rows) {
        if (row.story != story || row.part != part)
            continue;
        if ((row.form != any && row.form != form) || (row.position != any && row.position != position))
            continue;
        if ((row.condition == calm && !is_calm) || (row.condition == professional && !is_professional))
            continue;
        return row.text;
    }
    return nullptr;
}

} // namespace press_statement_texts
