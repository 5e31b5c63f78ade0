/*
 * Turns a row number of the stadium news into text in two steps: get_text gives the row's fixed
 * English key, and translate_row hands that key to the output string for translation. Tags such as
 * <%number#1> and <%stadium#1-short> are part of the key, so a kind has to translate first and put
 * in its numbers, clubs and stadiums afterwards. No state is kept here, and choosing the row that
 * suits the event, including one without a stadium tag, is left to the caller.
 */
#include "news/kinds/stadium_texts.h"

#include "foundation/raw_string.h"

namespace stadium_texts {

// Gives a pointer to a string literal, which lives as long as the program, so the caller must not
// free it. A row added to ROW needs its own case here; without one it drops to the default and has
// no key.
const char *get_text(int32_t row)
{
    // ROW has int32_t as its fixed underlying type, so the cast is well defined even for a number
    // that is no row, such as -1; it just matches no case.
    switch (static_cast<ROW>(row)) {
    case stand_closed_headline:
        return "Stand closed";
    case terracing_closed_headline:
        return "Terracing closed due to lack of maintainance";
    case no_ground_terrace:
        // The number is the capacity that is left, since the text says "to". If a ground for 20000
        // loses 1500 places, this row takes 18500.
        return "The Health and Safety Inspector has closed part of the east terrace, reducing the stadium "
               "capacity to <%number#1>.";
    case north_stand_closed:
        return "The Health and Safety Inspectorate has closed the north stand. There are no longer any seats "
               "remaining in the stadium.";
    case west_stand_part:
        // Unlike the two terrace rows, this one says "by", so it takes the number of seats lost:
        // 1500 when 20000 seats become 18500. Mixing up the two meanings would still give a fluent
        // sentence, but a false one.
        return "The Health and Safety Inspectorate has closed part of the west stand, reducing the seating "
               "capacity by <%number#1>.";
    case east_terrace_section:
        return "The Health and Safety Inspectorate has closed a section of the east terrace, reducing the "
               "stadium capacity to <%number#1>.";
    case heating_headline:
        return "Stadium Facilities reduced";
    case heating:
        return "The pitch's undersoil heating has failed and the board have decided that repairing it would be "
               "an unnecessary expense.";
    case shelved_headline:
        return "Stadium Expansion plans shelved";
    case blocked_headline:
        return "Local council blocks planning permission";
    case shelved:
        return "The club have announced that the planned ground expansion has been put on hold because of lack "
               "of funding.";
    case blocked:
        return "Due to strong local opposition the local council have denied the club planning permission for "
               "the proposed ground improvements.";
    case training_cancelled_headline:
        return "Training ground improvements cancelled";
    case training_cancelled:
        return "The plans to improve the club's training facilities have been cancelled due to a lack of funds.";
    case purchase_headline:
        return "Stadium purchase announced";
    case sale_headline:
        return "Stadium sale announced";
    case heating_plans_headline:
        return "Board announce plans to install undersoil heating";
    case training_upgrade_headline:
        return "Board to upgrade training facility";
    case plans_headline:
        return "Board announces plans";
    case expansion_plans_headline:
        return "Stadium expansion plans announced";
    case more_seats:
        return "The board have announced plans to enlarge the stadium by <%number#1> seats.";
    case more_standing:
        return "The board have announced plans to increase the standing area within the ground to hold a "
               "further <%number#1> supporters.";
    case install_seats:
        return "The board have announced plans to install <%number#1> seats within the stadium.";
    case purchase_plans:
        return "The board have announced plans to purchase <%stadium#1-short> in order to ensure the long-term "
               "stability of the club.";
    case sale_plans:
        return "The board have released a press statement announcing that they are to sell "
               "<%stadium#1-short>.\n\nThe club's Chairman announced that is the only method available to "
               "stabilise the financial position of the team.";
    case sale_plans_no_ground:
        // Has no stadium tag, so it can be used when there is no stadium to put in. With
        // sale_plans the tag would then stay unfilled.
        return "The board are sad to announce plans to sell the ground. The Chairman justified the move by "
               "stating that it is the only way they can stabilise the club's financial state.";
    case heating_plans:
        return "The board have announced plans to install undersoil heating in the stadium. This will help "
               "ensure that our fixture schedule is not affected by adverse weather conditions.";
    case training_plans:
        return "The board have announced that the planned expansion to the club's training facilities have been "
               "completed.";
    case covered_plans:
        return "The board have announced plans to convert <%stadium#1-short> into a covered stadium. This will "
               "ensure that our home games are always played under optimal conditions.";
    case expansion_months:
        // The wording is plural, so it suits two months or more. expansion_month and
        // expansion_short cover one month and less, and have no number tag to fill; the
        // improvement rows are split in the same way.
        return "It is expected that this expansion will take around <%number#1> months to complete.";
    case improvement_months:
        return "It is expected that this ground improvement will take around <%number#1> months to complete.";
    case expansion_month:
        return "It is expected that this expansion will take around a month to complete";
    case improvement_month:
        return "It is expected that this improvement will take around a month to complete";
    case expansion_short:
        return "It is expected that this expansion will take only a short time to complete.";
    case improvement_short:
        return "It is expected that the ground improvements will take only a short time to complete.";
    case ground_share:
        // Tags are numbered separately for each type: the club and the stadium are both number 1
        // here, and each needs its own insert.
        return "While this development work is undertaken the club will ground-share with <%club#1-short> at "
               "<%stadium#1-short>.";
    case relocate:
        return "While this development work is undertaken the club will relocate to <%stadium#1-short>.";
    case south_part_closed:
        // This row and the next two name the stand in fixed words, so the stand is chosen by the
        // row and not by a tag. The size of the temporary loss is not told, so there is no number
        // to fill.
        return "The ground's capacity will be temporarily reduced as part of the south stand will be closed "
               "during this renovation.";
    case north_part_closed:
        return "The ground's capacity will be temporarily reduced as part of the north stand will be closed "
               "during this renovation.";
    case west_part_closed:
        return "The ground's capacity will be temporarily reduced as part of the west stand will be closed "
               "during this renovation.";
    case purchase_done_headline:
        return "Stadium purchase announced";
    case shock_sale_headline:
        return "Shock stadium sale announced";
    case heating_installed_headline:
        return "Undersoil heating installed";
    case training_upgraded_headline:
        return "Training facility upgraded";
    case refit_headline:
        return "Stadium refit completed";
    case relocation_headline:
        return "Stadium relocation plans completed";
    case expansion_done_headline:
        return "Stadium expansion completed";
    case seats_added:
        // The blank line between the paragraphs belongs to the key, so taking it out changes the
        // key as much as changing a word would.
        return "The board are pleased to announce that the planned expansion of <%stadium#1-short> has been "
               "completed.\n\nThis expansion increases the stadium seating capacity by <%number#1> seats.";
    case seats_added_no_ground:
        return "The board are pleased to announce that the planned expansion of the stadium has been "
               "completed.\n\nThis expansion increases the stadium seating capacity by <%number#1> seats.";
    case terracing_extended:
        return "The board are pleased to indicate that the extension of the ground's terracing has been "
               "completed.\n\nThe stadium can now hold an extra <%number#1> supporters.";
    case seats_installed:
        // The counterpart of install_seats. The seats replace standing room, so the number is the
        // seats put in and not a gain in total capacity.
        return "The board are delighted to indicate the planned ground expansion has been completed.\n\nWhile "
               "this work has reduced the standing room at the stadium, another <%number#1> seats have been "
               "installed within the stadium.";
    case purchased:
        return "The board are pleased to announce that the purchase of the <%stadium#1-short> has been "
               "completed.\n\nThey believe this move will ensure the long-term stability of the club.";
    case purchased_no_ground:
        return "The board are pleased to announce that the purchase of the stadium has been completed.\n\nThey "
               "believe this move will help ensure the long-term stability of the club.";
    case sold:
        return "The sale of <%stadium#1> has been completed. The club will continue to play their home games "
               "there, but will now be paying rent to the stadium's new owners.";
    case heating_installed:
        return "Undersoil heating has now been installed at <%stadium#1-short>. This will ensure that our "
               "fixture schedule is not affected by adverse weather conditions.";
    case covered_done:
        return "The conversion of <%stadium#1-short> into a covered stadium has now been completed.";
    case moved:
        return "The <%club#1> board are proud to announce the completion of the club's move to its new "
               "stadium.\n\nWe expect the new stadium to cause a surge of support and interest from the local "
               "community.";
    case training_done:
        return "The board have announced that the planned expansion to the club's training facilities has been "
               "completed.";
    // The first and last markers, row_count and numbers outside the table end here. Row 4 gives
    // the north stand text, for example, while row 9 is decay_last and gives null.
    default:
        return nullptr;
    }
}

void translate_row(RAW_STRING &output, int32_t row)
{
    const char *key = get_text(row);
    // A marker's null key is swapped for an empty string, so translate is given a valid pointer
    // for every row.
    output.translate(key ? key : "", 0);
}

} // namespace stadium_texts
