#include "news/kinds/board_texts.h"

#include "foundation/raw_string.h"

namespace board_texts {

const char *get_text(int32_t row)
{
    switch (static_cast<ROW>(row)) {
    case time_headline:
        return "Board reaction to request for time to rebuild squad";
    case funds_headline:
        return "Board reply to transfer fund request";
    case wages_headline:
        return "Board reaction to request for higher wage budget";
    case stadium_headline:
        return "<%club#1-short> Board respond to stadium request";
    case youth_headline:
        return "Board react to youth investment request";
    case dismissed_for_now:
        return "The <%club#1-long> board have dismissed your request but stressed that if the situation changes "
               "they will inform you immediately.";
    case dismissed_manage_team:
        return "The <%club#1-long> board have dismissed your request.\n\nThey politely remind you that your job "
               "is to manage the team and not to run the business side of the club.";
    case time_granted:
        return "The <%club#1-long> board indicate that they have faith in your ability as manager and will give "
               "you time to turn results around.";
    case time_again:
        return "The <%club#1-long> board have said that the stability of your job will depend upon the results "
               "that the team obtains.\n\nThey suggest that by spending more time with your players and less "
               "with the board you might help the team achieve their full potential.";
    case time_not_needed:
        return "The <%club#1-long> board are surprised by your request for more time to reshape the squad as "
               "the board have yet to indicate any displeasure with your performance so far.";
    case time_already:
        return "The <%club#1-long> board have already indicated that they are willing to wait for your regime "
               "to produce results, however they find your insecurity rather unsettling.";
    case time_results:
        return "The <%club#1-long> board have indicated that the stability of your job will depend upon the "
               "results the team obtains.\n\nThey suggest that you concentrate on ensuring the team performs to "
               "its full potential.";
    case time_enough:
        return "The <%club#1-long> board feel that you have had more than enough time to make this team your "
               "own.\n\nThe future stability of your job will depend solely upon the results the team obtains.";
    case funds_granted:
        return "The <%club#1-long> board inform you that they will make extra transfer funds available to you "
               "immediately.";
    case funds_promise:
        return "The <%club#1-long> board indicate that the club cannot afford to allocate you any extra "
               "transfer funds.\n\nThey assure you that once the financial problems at the club are corrected "
               "then investment in the playing staff will be a priority.";
    case funds_sell_first:
        return "The <%club#1-long> board are not prepared to invest further funds this season on new "
               "players.\n\nThey suggest that you finance your purchases by selling players.";
    case funds_cannot_afford:
        return "The <%club#1-long> board indicate that the club cannot afford to allocate you any extra "
               "transfer funds.";
    case funds_again:
        return "The <%club#1-long> board have already stated that they are unwilling to give you further "
               "funds.\n\nThey would prefer you not to waste their time repeatedly on this issue.";
    case funds_already:
        return "The <%club#1-long> board politely remind you that they recently gave you extra transfer funds.";
    case funds_no_return:
        return "The <%club#1-long> board politely remind you that they have yet to see a return from the money "
               "spent this season.";
    case funds_adequate:
        return "The <%club#1-long> board feel that you already have adequate resources with which to do your "
               "job.";
    case wages_granted:
        return "The <%club#1-long> board state that they will change the club's wage structure slightly to "
               "allow you to attract more players to the club.";
    case wages_no_money:
        return "The <%club#1-long> board have already indicated that they are unwilling to change the wage "
               "structure as they feel this would jeopardise the club's financial stability.";
    case wages_again:
        return "The <%club#1-long> board have already indicated that they are unwilling to change the wage "
               "structure at the club.\n\nThey would also prefer not have their time wasted repeatedly on this "
               "issue.";
    case wages_already:
        return "The <%club#1-long> board politely remind you that they have already changed the wage structure "
               "of the club at your request.";
    case wages_sufficient:
        return "The <%club#1-long> board feel that the current wage structure should allow you to attract "
               "players of a sufficient calibre to succeed.";
    case stadium_granted:
        return "The <%club#1-long> board concur that <%stadium#1> needs to be improved if the club is to fulfil "
               "its full potential.\n\nThey assure you that there are plans afoot to expand the stadium.";
    case stadium_no_money:
        return "The <%club#1-long> board inform you that, due to a lack of funds, they cannot consider "
               "expanding <%stadium#1> at this time.";
    case stadium_again:
        return "The <%club#1-long> board do not consider the stadium to be in need of expansion.\n\nThey would "
               "also prefer you not to waste their time on issues which are unrelated to your managerial duties.";
    case stadium_already:
        return "The <%club#1-long> board politely remind you that they have already stated that they are "
               "considering the expansion of <%stadium#1>.";
    case stadium_not_owned:
        return "The <%club#1-long> board remind you that unfortunately the club doesn't own the stadium and "
               "therefore are unable expand its capacity.";
    case stadium_not_needed:
        return "The <%club#1-long> board indicate that they do not believe that the stadium needs to be "
               "expanded at this time.";
    case youth_granted:
        return "The <%club#1-long> board indicate that they are investing in expanding the club's training "
               "facilities.";
    case youth_no_money:
        return "The <%club#1-long> board have said that a lack of funds dictates that they cannot consider "
               "improving the club's training facilities at this time.";
    case youth_again:
        return "The <%club#1-long> board have told you that they do not consider that the club's training "
               "facilities need to be upgraded.\n\nThey also stressed that their decision is final and asked "
               "that you not waste their time with further requests.";
    case youth_already:
        return "The <%club#1-long> board politely remind you that they have already approved the improvement of "
               "the club's training facilities.";
    case youth_not_needed:
        return "The <%club#1-long> board indicate that they do not believe that the club's training facilities "
               "require improvement.";
    case ultimatum_button:
        return "Ultimatum";
    case rumour_headline:
        return "<%club#1> fans respond to speculation";
    case refuse_stadium_headline:
        return "Board refuse to expand the stadium";
    case refuse_training_headline:
        return "Board refuse to improve the training facilities";
    case refuse_funds_headline:
        return "Board refuse to make more money available for transfers";
    case agree_stadium_headline:
        return "Board agree to expand the stadium";
    case agree_training_headline:
        return "Board agree to improve the training facilities";
    case agree_funds_headline:
        return "Board agree to make more money available for transfers";
    case given_funds:
        return "A terse fax from the <%club#1> board has indicated that they are making extra transfer funds "
               "available to you.\n\nThey have made it plain that they expect this extra money to bring success "
               "to the club.";
    case given_stadium:
        return "A terse fax from the <%club#1> board has indicated that they were already considering expanding "
               "the stadium and expect building work to begin in the near future ";
    case given_training:
        return "A terse fax from the <%club#1> board has indicated that they were already considering improving "
               "the club's training facilities and they expect work to begin on this in the near future.";
    case given_wages:
        return "A terse fax from the <%club#1> board has indicated that they are increasing the budget for "
               "player wages.\n\nThey expect to see you make some important signings in the very near future.";
    case dismissed_funds:
        return "The <%club#1> board indicated that they are unable to comply with your demand for extra "
               "transfer funds.\n\nThey cannot tolerate such outbursts and expect your desk to be cleared "
               "before tomorrow morning.";
    case dismissed_stadium:
        return "The <%club#1> board indicated that they are unable to comply with your demand for expanding the "
               "stadium. They feel that this decision is a corporate one and not something that a manager "
               "should be involving himself with.\n\nThey cannot tolerate such outbursts and expect your desk "
               "to be cleared before tomorrow morning.";
    case dismissed_training:
        return "The <%club#1> board indicated that they are unable to comply with your demand for improvements "
               "in the club's training facilities.\n\nThey cannot tolerate such outbursts and expect your desk "
               "to be cleared before tomorrow morning.";
    case dismissed_wages:
        return "The <%club#1> board indicated that they are unable to comply with your demand to improve the "
               "current wage budget.\n\nThey feel that the current wage budget is correct considering the "
               "club's current financial situation.\n\nThey cannot tolerate such outbursts and expect your desk "
               "to be cleared before tomorrow morning.";
    case forgiven_funds:
        return "In a private meeting with you the <%club#1> board indicated that there is simply no more money "
               "available for transfer funds.\n\nThey do appreciate the work you have done in the past at the "
               "club however and are willing to overlook your outburst this once.";
    case forgiven_stadium:
        return "In a private meeting with you the <%club#1> board indicated that any decision to expand the "
               "stadium would be a commercial one and not something that the club manager would "
               "determine.\n\nThey do appreciate the work you have done in the past at the club however and are "
               "willing to overlook your outburst this once.";
    case forgiven_training:
        return "In a private meeting with you the <%club#1> board indicated that they are not willing to "
               "improve the club's training facilities at this time.\n\nThey do appreciate the work you have "
               "done in the past at the club however and are willing to overlook your outburst this once.";
    case forgiven_wages:
        return "In a private meeting with you the <%club#1> board indicated that there is simply no more money "
               "available with which to increase the wage budget.\n\nThey do appreciate the work you have done "
               "in the past at the club however and are willing to overlook your outburst this once.";
    case inexperienced:
        return "In a private meeting with you the <%club#1> board indicated that such demands are inappropriate "
               "from such an inexperienced manager.\n\nThey are willing to excuse this outburst but recommend "
               "that you do not repeat it again.";
    case backed_funds:
        return "<%club#1-short> Manager <%person#1> is rumoured to have issued an ultimatum to his club's "
               "board, either they give him the transfer funds he requires to make the team truly competitive "
               "or he will leave the club.\n\nSupporters are said to understand <%person#1-surname>{s} "
               "frustrations and have indicated that it's about time the board matched their stated ambitions "
               "with hard cash.";
    case backed_stadium:
        return "<%club#1-short> Manager <%person#1> is rumoured to have issued an ultimatum to his club's "
               "board, either they expand the stadium or he will leave the club.\n\nSupporters are said to "
               "understand <%person#1-surname>{s} frustrations and have indicated that it's about time the "
               "board created the sort of stadium that the club deserves.";
    case backed_training:
        return "<%club#1-short> Manager <%person#1> is rumoured to have issued an ultimatum to his club's "
               "board, either they invest in the training facilities or he will leave the club.\n\nSupporters "
               "are said to understand <%person#1-surname>{s} frustrations and have indicated that it's about "
               "time the board realised that the future of the club lies within the youth team and without "
               "proper investment in training facilities that future will be bleak.";
    case backed_wages:
        return "<%club#1-short> Manager <%person#1> is rumoured to have issued an ultimatum to his club's "
               "board, either they allow him to have a wage structure at the club which can attract a better "
               "calibre of players or he will leave the club.\n\nSupporters are said to understand "
               "<%person#1-surname>{s} frustrations and have indicated that it's about time the board matched "
               "their stated ambitions with hard cash.";
    case opposed_funds:
        return "<%club#1-short> Manager <%person#1> is rumoured to have issued an ultimatum to his club's "
               "board, either they give him the transfer funds he requires to make the team truly competitive "
               "or he will leave the club.\n\nSupporters have indicated that they understand the reluctance of "
               "the board to lavish money upon <%person#1-surname> and they believe the cash would be better "
               "saved until there is a more competent manager at the helm.";
    case opposed_stadium_wanted:
        return "<%club#1-short> Manager <%person#1> is rumoured to have issued an ultimatum to his club's "
               "board, either they expand the stadium as a show of ambition for the future or he will leave the "
               "club.\n\nWhile the club's supporters are said to be losing tolerance with <%person#1-surname>, "
               "they have indicated that it's about time the board improved the stadium.";
    case opposed_stadium_good:
        return "<%club#1-short> Manager <%person#1> is rumoured to have issued an ultimatum to his club's "
               "board, either they expand the stadium as a show of ambition for the future or he will leave the "
               "club.\n\nSupporters are said to be losing tolerance with <%person#1-surname>  and think that "
               "<%stadium#1-short> is already a worthy home for the team.";
    case opposed_training_good:
        return "<%club#1-short> Manager <%person#1> is rumoured to have issued an ultimatum to his club's "
               "board, either they invest in improving the training facilities at the club or he will leave the "
               "club.\n\nSupporters are said to feel that the club already has a great training setup and they "
               "fail understand <%person#1-surname>{s} complaints.";
    case opposed_training_wanted:
        return "<%club#1-short> Manager <%person#1> is rumoured to have issued an ultimatum to his club's "
               "board, either they invest in improving the training facilities or he will leave the "
               "club.\n\nWhile supporters are said to be losing patience with <%person#1-surname>{s} style of "
               "management, they have indicated that it's about time the board realised that the future of the "
               "club lies within the youth team and without proper investment in training facilities that "
               "future will be bleak.";
    case opposed_wages:
        return "<%club#1-short> Manager <%person#1> is rumoured to have issued an ultimatum to his club's "
               "board, either they allow him to have a wage structure, which can attract a better calibre of "
               "players, or he will leave the club.\n\nSupporters said that they fail to understand "
               "<%person#1-surname>{s} complaints and believe he is trying to engineer a reason for leaving the "
               "club.";
    default:
        return nullptr;
    }
}

void translate_row(RAW_STRING &output, int32_t row)
{
    const char *key = get_text(row);
    output.translate(key ? key : "", 0);
}

} // namespace board_texts
