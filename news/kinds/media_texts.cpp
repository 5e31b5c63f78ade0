/*
 * Holds the English templates for story kinds 400 and 403 to 407 in one constant array and finds
 * the template that suits a given news item. A caller passes kind, story and part to find_text,
 * which walks the array from the top and hands the item to the caller's own test when a row
 * carries a condition. The array knows nothing of players or managers: what a condition means is
 * decided entirely in that test. get_rows gives access to the same array as a whole. Nothing here
 * fills placeholders or changes state, so a lookup depends only on its arguments and on what the
 * test answers.
 */
#include "news/kinds/media_texts.h"

namespace media_texts {

namespace {

// Row order decides the outcome wherever two rows fit the same story and part. For kind 400, story
// 30, part 1, p_professional stands before p_outshines_team, so a player who passes both gets the
// first text; moving the unconditional row up would hide the two conditional ones. The 0 to 65535
// rows of kinds 403 to 406 must follow the exact stories of their part: with that row of kind 404
// on top, story 95 would read as an unrealistic bid. Kinds 400 and 407 have no such row, so
// stories outside 30 to 35 or 123 to 125 find nothing.
const MEDIA_TEXT_ROW rows[] = {
    {400, 30, 30, 0, always, "<%club#1-short> fans welcome <%person#1-surname> signing"},
    {400, 31, 31, 0, always, "<%club#1-short> star welcomes signing of <%person#1-surname>"},
    {400, 32, 32, 0, always, "<%person#1-surname> ready to work with <%person#2-surname>"},
    {400, 33, 33, 0, always, "<%person#1-surname> raring to go"},
    {400, 34, 34, 0, always, "<%person#1-surname> plans to end career at <%stadium#1>"},
    {400, 35, 35, 0, always, "<%person#1-surname> aims to bring glory to <%club#1-short>"},
    {400, 30, 30, 1, p_professional,
     "<%club#1-short> supporters are in buoyant mood after manager <%person#2> confirmed the signing of "
     "<%person#1>.\n\n<%person#1-surname> thanked the fans for turning up and said that he hopes to repay "
     "their enthusiasm through his performances on the field."},
    {400, 30, 30, 1, p_outshines_team,
     "There were scenes of unadulterated joy at <%club#1-short> as fans expressed their delight at the "
     "signing of star player <%person#1>.\n\nThe chairman of the club's supporters' association said "
     "<%person#1-short>{s} arrival could prove to be <%team#1-nickname>{s} most significant of recent times"},
    {400, 30, 30, 1, always,
     "<%club#1-short> fans gathered outside <%stadium#1> as manager <%person#2> confirmed the transfer of "
     "<%person#1>.\n\nA spokesperson for the supporters underlined the importance that the fans attach to "
     "big-name signings, saying they are seen as a sign of the club's continuing ambition."},
    {400, 31, 31, 1, t_ambitious,
     "<%club#1-short> player <%person#3> has expressed his delight at the recent signing of "
     "<%person#1>.\n\n<%person#3-surname> claims that although there will now be increased competition for "
     "places, <%person#1-surname> is a player of proven quality who will undoubtedly give the squad a bit of "
     "extra class."},
    {400, 31, 31, 1, t_professional,
     "<%club#1-short> <%position#3-lowercase> <%person#3> has welcomed the news that the club has signed "
     "<%person#1>.\n\n<%person#3-short> declared it a great signing for everyone concerned with "
     "<%club#1-short> as players with the experience and quality of <%person#1-surname> do not come along "
     "very often."},
    {400, 31, 31, 1, always,
     "<%club#1-short>{s} <%person#3> has warmly welcomed the news that <%club#1-nickname> have signed "
     "<%person#1>.\n\nThe <%position#1-lowercase> declared that everyone at the club was delighted with the "
     "move, noting that players with his level of experience and quality do not come along very often."},
    {400, 32, 32, 1, likes_manager,
     "<%person#1> has said that he has been bowled over by <%person#2>{s} enthusiasm and determination to "
     "take <%club#1-short> forward.\n\n<%person#1-surname> said he cannot wait to get started and help the "
     "club in their quest for glory."},
    {400, 32, 32, 1, p_determined,
     "Speaking in today's edition of <%string#1>, <%club#1-short>{s} latest signing <%person#1> has stated "
     "his joy at getting the chance to play in a team managed by <%person#2>.\n\n<%person#1-surname> claimed "
     "he has long wished to play under the guidance of such an esteemed coach and is delighted to be finally "
     "getting the chance to do so."},
    {400, 32, 32, 1, p_big_name_manager,
     "Recent <%club#1-short> signing <%person#1> has revealed that the presence of manager <%person#2> at "
     "the helm was one of the deciding factors in his move to <%stadium#1>.\n\n<%person#1-surname> said that "
     "it was <%person#2-short>{s} ambitious plans for the club that impressed him most."},
    {400, 32, 32, 1, always,
     "Recent <%club#1-short> signing <%person#1> has told <%string#1> that he is highly impressed by manager "
     "<%person#2>{s} plans for the club.\n\nThe <%position#1-lowercase> stated that <%person#2-short> has a "
     "drive and determination that will help the club achieve great things."},
    {400, 33, 33, 1, p_professional,
     "<%club#1-short>{s} new signing <%person#1> has told the club\x92"
     "s official website that he is looking forward to meeting his new team-mates.\n\nHe said that the "
     "opportunity to work with top quality players was a major factor in his signing for the club."},
    {400, 33, 33, 1, p_veteran_and_outshines_team,
     "In an interview with <%string#1>, new <club#1-short> signing <%person#1> has declared that he cannot "
     "wait to start training with his new team-mates.\n\nThe <%position#1-lowercase> asserted that the "
     "quality of player at the club was the principal factor in his decision to move to <%stadium#1>."},
    {400, 33, 33, 1, always,
     "Recent <%club#1-short> signing <%person#1> has spoken to <%string#1> about the pressures that come "
     "with being a big signing.\n\nThe <%position#1-lowercase> stated that he didn't see the expectations "
     "placed on him as a burden and he is intent on proving his manager made the right decision in signing "
     "him."},
    {400, 34, 34, 1, p_loyal,
     "<%club#1-short>{s} new signing <%person#1> is quoted in today's edition of <%string#1> as saying that "
     "he believes he will see out his career at the <%stadium#1> club."},
    {400, 34, 34, 1, p_ambitious,
     "<%club#1-short>{s} new signing <%person#1> has today issued a rebuke to critics, who have described "
     "the veteran <%position#1-lowercase> as a waste of money.\n\n  Speaking to <%string#1>, "
     "<%person#1-short> said he can see no reason why he will be unable to play at his current high standard "
     "until the end of his contract."},
    {400, 34, 34, 1, p_determined,
     "<%club#1-short>{s} veteran <%position#1-lowercase> <%person#1> is quoted in today's edition of "
     "<%string#1> as saying that despite the doubts of some, he firmly believes he is capable of playing at "
     "the highest level for a while yet."},
    {400, 34, 34, 1, always,
     "In an interview with <%string#1>, <%club#1-short>{s} new signing <%person#1> has explained that he "
     "believes his move to <%club#1-nickname> will provide a fitting end to his illustrious career."},
    {400, 35, 35, 1, p_calm_and_professional,
     "Speaking in an interview with <%string#1>, <%club#1-short>{s} new signing <%person#1> has scoffed at "
     "rumours he has signed for the club for an easy payday.\n\nThe veteran <%position#1-lowercase> "
     "explained that he fully intends to lead by example in the club's quest for honours over the coming "
     "seasons."},
    {400, 35, 35, 1, p_ambitious,
     "<%club#1-short>{s} new signing <%person#1> has claimed that he can see a successful future ahead for "
     "his new team .\n\nThe <%position#1-lowercase> told journalists that he sees his arrival as the "
     "catalyst that will bring success to the club."},
    {400, 35, 35, 1, always,
     "New <%club#1-short> signing <%person#1> yesterday told assembled reporters that this move represented "
     "a brand new and welcome challenge for him.\n\nThe veteran <%position#1-lowercase> added that he hopes "
     "his vast experience will be used by the manager to help bring the club future success."},
    {403, 41, 41, 0, always, "<%stadium#1> boss sad to see <%person#1> leave"},
    {403, 41, 41, 1, always,
     "Speaking to <%string#1>, <%club#1-short> manager <%person#3> has expressed his sadness at the "
     "departure of club stalwart <%person#1>.\n\n<%person#3-short> stressed that everyone involved with "
     "<%club#1-nickname> was sorry to see <%person#1-short> leave <%stadium#1> and wished him well for the "
     "future."},
    {403, 42, 42, 0, always, "<%club#1-short> stalwart thanks fans"},
    {403, 42, 42, 1, always,
     "Former <%club#1-short> player <%person#1> has told <%string#1> that he still holds a deep affection "
     "for the <%club#1-short> fans.\n\nThe <%position#1-lowercase> offered his thanks for their unstinting "
     "support through both the good and bad times and wished them the best for the future."},
    {403, 43, 43, 0, always, "<%person#1> wishes <%club#1-short> players well"},
    {403, 43, 43, 1, always,
     "Former <%club#1-short> player <%person#1> has revealed to <%string#1> how much he valued his time at "
     "<%stadium#1>.\n\nThe <%position#1-lowercase> described how he formed close friendships with many of "
     "the players during his time at the club, which he hopes will continue even though he has moved on."},
    {403, 0, 65535, 0, always, "<%club#1-short> fans' message to <%person#1>"},
    {403, 0, 65535, 1, always,
     "<%club#1-short> fans last night expressed their sadness at the departure of <%person#1>.\n\nA "
     "spokesperson for the <%club#1-short> independent supporters' club stated that the long-serving "
     "<%position#1-lowercase> will be sorely missed and thanked him for his loyal service to the club over "
     "many years."},
    {404, 91, 91, 0, always, "<%club#2-short> boss <%person#2-surname> linked with <%person#1> bid"},
    {404, 91, 91, 1, always,
     "<%club#2-short> boss <%person#2> is believed to be very keen on bringing <%club#1-short> player "
     "<%person#1> to <%stadium#2>."},
    {404, 92, 92, 0, always, "<%person#1-surname> requests transfer"},
    {404, 92, 92, 1, always,
     "<%person#1> has requested a transfer after being unsettled by the recent transfer speculation."},
    {404, 93, 93, 0, always, "<%person#1-surname> unsettled"},
    {404, 93, 93, 1, always,
     "<%club#1-short> player <%person#1> has become unsettled at his current club due to the recent transfer "
     "speculation."},
    {404, 94, 94, 0, always, "<%club#2-short> accused of unsettling <%person#1-surname>"},
    {404, 94, 94, 1, always,
     "Sources inside the media have revealed that <%club#2-short> have unsettled <%person#1>, with a view to "
     "signing him."},
    {404, 95, 95, 0, always, "You have been reported to the FA"},
    {404, 95, 95, 1, always,
     "You have been reported to the FA by <%club#1-short> over your recent transfer conduct with regards to "
     "<%person#1>."},
    {404, 96, 96, 0, always, "<%club#1-short> report <%club#2-nickname_no_the_english_only> to FA"},
    {404, 96, 96, 1, always,
     "<%club#1-short> have decided to report <%club#2-short> to the FA over their attempts to unsettle "
     "<%person#1>."},
    {404, 97, 97, 0, always, "<%club#1-short> board issues you a warning"},
    {404, 97, 97, 1, always,
     "Your board aren't happy with the recent transfer speculation involving the club.\n\nThey have urged "
     "you to be more discreet when shortlisting players in the future or you could face a fine from the "
     "Football Association."},
    {404, 98, 98, 0, always, "FA issue warning"},
    {404, 98, 98, 1, always,
     "The Football Association have issued a formal warning to your club.\n\nThey felt the allegations made "
     "by <%club#1-short> were not sufficient enough to warrant any further punishment.\n\n However they will "
     "be following your conduct very closely in the future."},
    {404, 99, 99, 0, always, "FA issues suspended fine to your club"},
    {404, 99, 99, 1, always,
     "The Football Association have issued a fine of 100,000 pounds to your club.\n\nDue to your recent "
     "misconduct involving possible transfers.\n\n This fine has been suspended until further notice. This "
     "fine will not be implemented, if your conduct improves."},
    {404, 100, 100, 0, always, "FA fines your club"},
    {404, 100, 100, 1, always,
     "The Football Association have fined your club 100,000 pounds.\n\nThis fine was issued because of your "
     "increasingly poor conduct with regards to future transfers."},
    {404, 101, 101, 0, always, "FA issues warning to <%club#2-short>"},
    {404, 101, 101, 1, always,
     "The Football Association have issued a formal warning to <%club#2-short>.\n\nThey felt the allegations "
     "made by <%club#1-short> were not sufficient enough to warrant any further punishment.\n\n However they "
     "will be following <%club#2-short> conduct very closely in the future."},
    {404, 102, 102, 0, always, "FA issues suspended fine to <%club#2-short>"},
    {404, 102, 102, 1, always,
     "The Football Association have issued a fine of 100,000 pounds to <%club#2-short> due to "
     "<%club#2-short> recent misconduct involving possible transfers.\n\nHowever, this fine has been "
     "suspended until further notice and will only be implemented if <%club#2-short>{s} conduct does not "
     "improve."},
    {404, 103, 103, 0, always, "FA fines <%club#2-short>"},
    {404, 103, 103, 1, always,
     "The Football Association have fined <%club#2-short> 100,000 pounds.\n\n This fine was issued due to "
     "<%club#2-short> increasingly poor conduct with regards to future transfers."},
    {404, 0, 65535, 0, always, "<%person#2-surname>{s} target 'unrealistic'"},
    {404, 0, 65535, 1, always,
     "<%club#2-short> boss <%person#2> was linked with an audacious and unrealistic interest in signing "
     "<%club#1-short> player <%person#1>."},
    {405, 111, 113, 0, always, "<%club#1-short> boss allows <%person#1-surname> leave"},
    {405, 114, 115, 0, always, "<%club#1-short> boss refuses <%person#1-surname> leave"},
    {405, 116, 116, 0, always, "<%club#1-short> player <%person#1-surname> goes AWOL"},
    {405, 117, 117, 0, always, "<%person#1-surname> returns from leave"},
    {405, 118, 118, 0, always, "<%club#1-short>{s} <%person#1-surname> returns"},
    {405, 0, 65535, 0, always, "<%person#1-surname> requests leave"},
    {405, 111, 111, 1, always,
     "<%club#1-short> boss <%person#2> has allowed <%person#1> some time away from the club to sort out his "
     "personal problems.\n\nHe has admitted that <%person#1> can have all the time he needs to sort himself "
     "out."},
    {405, 112, 112, 1, always,
     "<%club#1-short> boss <%person#2> has allowed <%person#1> some time away from the club to sort out his "
     "personal problems.\n\nHe reluctantly agreed to <%person#1>{s} request, but admitted he really didn't "
     "need to be missing a player at this moment."},
    {405, 113, 113, 1, always,
     "<%club#1-short> boss <%person#2> has allowed <%person#1>{s} some time away from the club to sort out "
     "his personal problems.\n\nHe agreed to the request but issued a warning to <%person#1>, saying that as "
     "a professional footballer, he shouldn't allow his personal life to interfere with his responsibilities "
     "to the club."},
    {405, 114, 114, 1, always,
     "<%club#1-short> boss <%person#2> has refused <%person#1>{s} request for leave due to personal "
     "problems.\n\nHe has admitted that he cannot afford to be without him for the foreseeable future."},
    {405, 115, 115, 1, always,
     "<%club#1-short> boss <%person#2> has refused <%person#1>{s} request for leave due to personal "
     "problems.\n\nHe revealed that <%person#1> should leave his personal problems at home and not bring "
     "them to his workplace."},
    {405, 116, 116, 1, always,
     "<%club#1-short> player <%person#1> has told his agent that he has no intention of returning to "
     "<%club#1-short> until he has sorted out his personal problems."},
    {405, 117, 117, 1, always,
     "<%person#1> has returned to your club following his absence due to personal problems."},
    {405, 118, 118, 1, always,
     "<%club#1-short> player <%person#1> has returned to his club after his absence due to personal "
     "problems."},
    {405, 0, 65535, 1, always,
     "<%person#1> needs some time away from duties due to personal problems and has requested leave from "
     "<%club#1-short> until further notice."},
    {406, 121, 121, 0, always, "Give me a new deal or else! Says <%person#1>"},
    {406, 121, 121, 1, always,
     "<%person#1> last night broke his silence on the row over his <%club#1-short> future and insisted that "
     "he deserved a new deal."},
    {406, 122, 122, 0, always, "<%person#1> demands transfer"},
    {406, 122, 122, 1, always,
     "<%person#1> emotionally revealed that he could no longer see that his future lay with <%club#1-short> "
     "and has asked to be put up for sale.\n\nThis has come about after <%person#1> failed to receive an "
     "acceptable contract offer from the club."},
    {406, 0, 65535, 0, always, "<%person#1> wants new contract"},
    {406, 0, 65535, 1, always,
     "<%person#1> today revealed his desire to confirm his future to <%club#1-short> by asking to be given a "
     "new deal."},
    {407, 123, 123, 0, always, "Should <%person#2> keep their job?"},
    {407, 123, 123, 1, manager_concerned,
     "After your recent dismal defeat against <%team#2-short>, <%string#1> conducted a poll asking fans "
     "whether they still wanted you in charge of the club.\n\nThe results were:\n\nYes: <%number#1>%\nNo: "
     "<%number#2>%\nNot Sure: <%number#3>%\n"},
    {407, 123, 123, 1, always,
     "After <%team#1-short>{s} embarrassing defeat against <%team#2-short>, <%string#1>  conducted a poll "
     "asking <%team#1-short>{s} fans whether they still wanted current manager <%person#2> to remain in "
     "charge of the club.\n\nThe results were:\n\nYes: <%number#1>%\nNo: <%number#2>%\nNot Sure: "
     "<%number#3>%\n"},
    {407, 124, 124, 0, always, "Should <%person#1> be in the first team?"},
    {407, 124, 124, 1, manager_concerned,
     "Following <%person#1>{s} plea for first-team football, <%string#1> conducted a poll to get the fans' "
     "view on whether <%person#1-surname> should be part of your first-team plans.\n\n<%string#2>\n\nThe "
     "full result was: Yes: <%number#1>% - No: <%number#2>% - Undecided: <%number#3>%\n"},
    {407, 124, 124, 1, always,
     "Following <%team#1-short> player <%person#1>{s} plea for first-team football, {lower}<%string#1> "
     "conducted a poll to get the fans' view on whether <%person#1-surname> should be part of "
     "<%team#1-nickname>{s} first-team plans.\n\n<%string#2>\n\nThe full result was: Yes: <%number#1>% - No: "
     "<%number#2>% - Undecided: <%number#3>%\n"},
    {407, 125, 125, 0, always, "Is <%person#2> the best person for the job?"},
    {407, 125, 125, 1, manager_concerned,
     "Following your recent win over <%team#2-short>, <%string#1> asked your fans whether you were the right "
     "person to take the club forward.\n\nThe results were:\n\nYes: <%number#1>%\nNo: <%number#2>%\nNot "
     "Sure: <%number#3>%\n"},
    {407, 125, 125, 1, always,
     "Following their recent win over <%team#2-short>, <%team#1-short> fans were asked whether they thought "
     "current manager <%person#2> was the best person for the job.\n\nThe results were:\n\nYes: "
     "<%number#1>%\nNo: <%number#2>%\nNot Sure: <%number#3>%\n"},
};

} // namespace

// Hands out the array itself, not a copy: the pointer stays valid for the whole run of the
// program, the rows are read-only and the caller must not free them. count is purely an output,
// and whatever it held before is overwritten. Rows of all kinds come back together, so a caller
// interested in one kind has to filter on the kind field.
const MEDIA_TEXT_ROW *get_rows(int32_t &count)
{
    // The division gives the number of rows because rows is still a real array here. On the
    // returned pointer the same expression would measure the pointer, which is why the count has
    // to travel beside it. Adding or removing a row needs no change here, since the compiler sizes
    // the array from its initialiser. The cast brings the unsigned result to the signed type of
    // count.
    count = static_cast<int32_t>(sizeof(rows) / sizeof(rows[0]));
    return rows;
}

// Works in one pass without allocating, so a test may be asked about several conditions before a
// row is chosen. For kind 400, story 32, part 1 it is asked about likes_manager, then
// p_determined, then p_big_name_manager; if all three fail, the unconditional row answers without
// asking. item is not looked at here, only passed on, so the test must know its real type and cope
// with whatever the caller gave, null included. The returned text is a string literal: it outlives
// the item, must not be freed and still carries its raw placeholders.
const char *find_text(uint16_t kind, uint16_t story, int32_t part, CONDITION_TEST test, const void *item)
{
    // The plain comparisons come first and && stops at the first failure, so the test runs only
    // for rows whose kind, part and story already fit. Both story bounds count: kind 405, story
    // 113, part 0 takes the 111 to 113 headline, while 114 goes on to the next row. With a null
    // test only rows marked always can fit, so kind 407, story 125, part 1 passes over the
    // manager_concerned wording and returns the one written in the third person. part is wider
    // than the stored byte, so 2 or -1 matches no row rather than wrapping onto 0 or 1.
    for (const MEDIA_TEXT_ROW &row : rows)
        if (row.kind == kind && row.part == part && story >= row.first_story && story <= row.last_story &&
            (row.condition == always || (test && test(item, row.condition))))
            return row.text;
    // Reached for a kind without rows here, for a part other than 0 or 1, and for a story its kind
    // does not cover, such as kind 400 with story 36. Kinds 403 to 406 do not get here with part 0
    // or 1, because each has an unconditional row for stories 0 to 65535 in both parts, and 65535
    // is the largest value a uint16_t can hold. Callers must be ready for null before they use the
    // text.
    return nullptr;
}

} // namespace media_texts
