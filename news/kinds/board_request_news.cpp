#include "news/kinds/board_request_news.h"

#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "managers/manager_jobs/manager_manager.h"
#include "news/kinds/board_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_references.h"

#include <iterator>

using namespace board_texts;
using transfer_news::read_person;
using transfer_news::write_person;
using news_references::read_club;
using news_references::read_stadium;

namespace {

constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;

// The board's confidence when there is no manager-jobs process, when it keeps nothing
// for the club, and without a club.
constexpr int16_t confidence_without_jobs = 6500;
constexpr int16_t confidence_without_entry = 4750;
constexpr int16_t confidence_without_club = 5000;
// A club is short of money below this many times its reputation.
constexpr int32_t short_of_money_factor = 375;
// Above this confidence a board short of money promises investment later.
constexpr int16_t promising_confidence = 7250;
constexpr int32_t sell_first_amount = 7500000;

int32_t time_row(uint8_t response)
{
    switch (response) {
    case BOARD_REQUEST_NEWS::granted:
        return time_granted;
    case BOARD_REQUEST_NEWS::asked_again:
        return time_again;
    case 4:
        return time_not_needed;
    case BOARD_REQUEST_NEWS::already_granted:
        return time_already;
    case BOARD_REQUEST_NEWS::job_on_results:
        return time_results;
    default:
        return time_enough;
    }
}

int32_t wages_row(uint8_t response)
{
    switch (response) {
    case BOARD_REQUEST_NEWS::granted:
        return wages_granted;
    case BOARD_REQUEST_NEWS::no_money:
        return wages_no_money;
    case BOARD_REQUEST_NEWS::asked_again:
        return wages_again;
    case BOARD_REQUEST_NEWS::already_granted:
        return wages_already;
    default:
        return wages_sufficient;
    }
}

int32_t stadium_row(uint8_t response)
{
    switch (response) {
    case BOARD_REQUEST_NEWS::granted:
        return stadium_granted;
    case BOARD_REQUEST_NEWS::no_money:
        return stadium_no_money;
    case BOARD_REQUEST_NEWS::asked_again:
        return stadium_again;
    case BOARD_REQUEST_NEWS::already_granted:
        return stadium_already;
    case BOARD_REQUEST_NEWS::ground_not_owned:
        return stadium_not_owned;
    default:
        return stadium_not_needed;
    }
}

int32_t youth_row(uint8_t response)
{
    switch (response) {
    case BOARD_REQUEST_NEWS::granted:
        return youth_granted;
    case BOARD_REQUEST_NEWS::no_money:
        return youth_no_money;
    case BOARD_REQUEST_NEWS::asked_again:
        return youth_again;
    case BOARD_REQUEST_NEWS::already_granted:
        return youth_already;
    default:
        return youth_not_needed;
    }
}

} // namespace

// ---- the board's answer

void BOARD_REQUEST_NEWS::setup(CLUB *new_club, uint8_t new_request, uint8_t new_response)
{
    club = new_club;
    request = new_request;
    response = new_response;
    amount = 0;
    short_of_money = 0;
    board_confidence = confidence_without_club;
    stadium = nullptr;
    if (!club)
        return;
    if (const CLUB_FINANCE_BASE *finance = club->get_finance())
        short_of_money =
            finance->get_balance() < short_of_money_factor * static_cast<int32_t>(club->get_reputation()) ? 1 : 0;
    board_confidence = confidence_without_jobs;
    if (const MANAGER_MANAGER *jobs = get_manager_manager()) {
        const MANAGER_DETAILS *details = jobs->get_details(club);
        board_confidence = details ? details->board.confidence : confidence_without_entry;
    }
    stadium = club->get_stadium();
}

int32_t BOARD_REQUEST_NEWS::funds_row() const
{
    switch (response) {
    case granted:
        return funds_granted;
    case no_money:
        if (board_confidence > promising_confidence && short_of_money)
            return funds_promise;
        return amount > sell_first_amount ? funds_sell_first : funds_cannot_afford;
    case asked_again:
        return funds_again;
    case already_granted:
        return funds_already;
    case no_return_yet:
        return funds_no_return;
    default:
        return short_of_money ? funds_cannot_afford : funds_adequate;
    }
}

bool BOARD_REQUEST_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        const int32_t headlines[] = {time_headline, funds_headline, wages_headline, stadium_headline, youth_headline};
        if (request >= std::size(headlines))
            output.clear();
        else
            translate_row(output, headlines[request]);
    } else if (part == 1) {
        int32_t row = 0;
        if (response == dismissed_for_now)
            row = board_texts::dismissed_for_now;
        else if (response == manage_the_team)
            row = dismissed_manage_team;
        else if (request == board_requests::more_time)
            row = time_row(response);
        else if (request == board_requests::transfer_funds)
            row = funds_row();
        else if (request == board_requests::wage_budget)
            row = wages_row(response);
        else if (request == board_requests::stadium)
            row = stadium_row(response);
        else if (request == board_requests::training_facilities)
            row = youth_row(response);
        translate_row(output, row);
        if (stadium)
            output.insert_client(1, stadium, link_variant);
    } else {
        return false;
    }
    if (club)
        output.insert_client(1, club, link_variant);
    return true;
}

void BOARD_REQUEST_NEWS::button_text(RAW_STRING &output) const
{
    translate_row(output, ultimatum_button);
}

DATABASE_RECORD *BOARD_REQUEST_NEWS::related_record() const
{
    return club ? club->get_first_team() : nullptr;
}

bool BOARD_REQUEST_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    if (DATABASE::write_club_reference(club, stream) && stream.write_char(request) && stream.write_char(response) &&
        stream.write_long(amount) && stream.write_short(board_confidence) && stream.write_char(short_of_money) &&
        DATABASE::write_record_reference_16(stadium, stream))
        return true;
    report_error(true, "BOARD_REQUEST_NEWS::write_kind_data - The answer could not be written.", 0);
    return false;
}

bool BOARD_REQUEST_NEWS::read_kind_data(DATA_STREAM &stream)
{
    if (read_club(stream, club) && stream.read_char(request) && stream.read_char(response) &&
        stream.read_long(amount) && stream.read_short(board_confidence) && stream.read_char(short_of_money) &&
        read_stadium(stream, stadium))
        return true;
    report_error(true, "BOARD_REQUEST_NEWS::read_kind_data - The answer could not be read.", 0);
    return false;
}

// ---- a manager's ultimatum

bool MANAGER_ULTIMATUM_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    const bool funds = request != board_requests::stadium && request != board_requests::training_facilities;
    const bool wages = funds && request != board_requests::transfer_funds;
    // Which of the four requests a row stands for: funds, stadium, training, wages.
    const auto pick = [&](int32_t for_funds, int32_t for_stadium, int32_t for_training, int32_t for_wages) {
        return request == board_requests::stadium              ? for_stadium
               : request == board_requests::training_facilities ? for_training
               : wages                                          ? for_wages
                                                                : for_funds;
    };
    if (part == 0) {
        if (audience == rumour) {
            translate_row(output, rumour_headline);
        } else {
            const bool refused = outcome >= 2 && outcome <= 4;
            translate_row(output, refused ? pick(refuse_funds_headline, refuse_stadium_headline,
                                                 refuse_training_headline, refuse_funds_headline)
                                          : pick(agree_funds_headline, agree_stadium_headline,
                                                 agree_training_headline, agree_funds_headline));
        }
    } else if (part == 1) {
        if (audience == rumour) {
            if (outcome == 0)
                translate_row(output, pick(backed_funds, backed_stadium, backed_training, backed_wages));
            else
                translate_row(output, pick(opposed_funds, stadium_mood ? opposed_stadium_wanted : opposed_stadium_good,
                                           training_mood ? opposed_training_good : opposed_training_wanted,
                                           opposed_wages));
            if (manager)
                output.insert_client(1, manager, link_variant);
            if (stadium)
                output.insert_client(1, stadium, plain_variant);
        } else if (outcome == 1) {
            translate_row(output, pick(given_funds, given_stadium, given_training, given_wages));
        } else if (outcome == 2) {
            translate_row(output, pick(dismissed_funds, dismissed_stadium, dismissed_training, dismissed_wages));
        } else if (outcome == 3) {
            translate_row(output, pick(forgiven_funds, forgiven_stadium, forgiven_training, forgiven_wages));
        } else if (outcome == 4) {
            translate_row(output, inexperienced);
        } else {
            output.clear();
        }
    } else {
        return false;
    }
    if (club)
        output.insert_client(1, club, link_variant);
    return true;
}

bool MANAGER_ULTIMATUM_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, manager) && DATABASE::write_club_reference(club, stream) &&
           DATABASE::write_record_reference_16(stadium, stream) && stream.write_char(request) &&
           stream.write_char(audience) && stream.write_char(outcome) && stream.write_char(stadium_mood) &&
           stream.write_char(training_mood);
}

bool MANAGER_ULTIMATUM_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, manager) && read_club(stream, club) && read_stadium(stream, stadium) &&
           stream.read_char(request) && stream.read_char(audience) && stream.read_char(outcome) &&
           stream.read_char(stadium_mood) && stream.read_char(training_mood);
}

bool BOARD_REQUEST_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}

bool MANAGER_ULTIMATUM_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}
