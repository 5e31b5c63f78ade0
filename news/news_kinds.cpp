/*
 * Maps a 16-bit news type id to the class that stands for it, so that an item can be rebuilt from
 * the id written in front of its data. One constant table pairs each id with a name, a category
 * and a function that makes an empty item. Lookups by position or by id hand out pointers into
 * that table, and creation goes through the lookup by id. An id the table lacks is passed to a
 * maker that tests can install, the only state here that changes while the program runs. A created
 * item still has to be read or filled in by the caller.
 */
#include "news/news_kinds.h"

#include "news/kinds/comp_odds_news.h"
#include "news/kinds/contract_decision_news.h"
#include "news/kinds/contract_end_news.h"
#include "news/kinds/contract_expiry_news.h"
#include "news/kinds/comp_prize_money_news.h"
#include "news/kinds/comp_stats_news.h"
#include "news/kinds/cup_qualification_news.h"
#include "news/kinds/cup_round_draw_news.h"
#include "news/kinds/discipline_news.h"
#include "news/kinds/fixture_rearranged_news.h"
#include "news/kinds/friendly_news.h"
#include "news/kinds/group_draw_news.h"
#include "news/kinds/league_fate_news.h"
#include "news/kinds/national_team_squad_selection_news.h"
#include "news/kinds/scout_news.h"
#include "news/kinds/squad_selection_news.h"
#include "news/kinds/tc_records_news.h"
#include "news/kinds/transfer_clause_news.h"
#include "news/kinds/transfer_completion_news.h"
#include "news/kinds/transfer_contract_news.h"
#include "news/kinds/transfer_hold_up_news.h"
#include "news/kinds/transfer_offer_answer_news.h"
#include "news/kinds/transfer_offer_news.h"
#include "news/kinds/transfer_question_news.h"
#include "news/kinds/transfer_rejection_news.h"
#include "news/kinds/manager_news.h"
#include "news/kinds/media_news.h"
#include "news/kinds/morale_news.h"
#include "news/kinds/player_form_news.h"
#include "news/kinds/speculation_news.h"
#include "news/kinds/injury_news.h"
#include "news/kinds/board_request_news.h"
#include "news/kinds/club_finance_news.h"
#include "news/kinds/stadium_news.h"
#include "news/kinds/press_statement_news.h"
#include "news/kinds/player_conflict_news.h"
#include "news/kinds/match_summary_news.h"
#include "news/kinds/absence_news.h"
#include "news/kinds/staff_report_news.h"
#include "news/kinds/team_form_news.h"
#include "news/kinds/comp_win_news.h"
#include "news/kinds/national_squad_news.h"
#include "news/kinds/award_news.h"
#include "news/kinds/notes_news.h"
#include "news/kinds/regeneration_news.h"

#include <new>

namespace {

// Gives each kind a plain function of the same signature, which is what lets one table column hold
// the makers of unrelated classes. The table stores only the function's address, so building it
// creates no items. A kind fits here when it derives from NEWS_ITEM, can be constructed without
// arguments and overrides type_id and category; a class that leaves either of these pure virtual
// does not compile as KIND.
template <class KIND> NEWS_ITEM *make()
{
    // Memory running out gives null instead of an exception, and the null travels up through
    // create_news_item. There are no parentheses after KIND, so a plain number or pointer member
    // that has no initial value of its own is left undefined, not zeroed; kinds should give such
    // fields a value where they declare them. The result is a base pointer, and deleting through
    // it is correct because the destructor of NEWS_ITEM is virtual.
    return new (std::nothrow) KIND;
}

// Every listed kind in type id order, each with the maker of its empty item.
const NEWS_KIND_ROW rows[news_kind_count] = {
    {1, "CUP_ROUND_DRAW_NEWS", NEWS_ITEM::category_competitions, make<CUP_ROUND_DRAW_NEWS>},
    {2, "LEAGUE_FATE_DECIDED_NEWS", NEWS_ITEM::category_competitions, make<LEAGUE_FATE_DECIDED_NEWS>},
    {3, "LEAGUE_QUALIFICATION_NEWS", NEWS_ITEM::category_competitions, make<LEAGUE_QUALIFICATION_NEWS>},
    {4, "GROUP_DRAW_NEWS", NEWS_ITEM::category_competitions, make<GROUP_DRAW_NEWS>},
    {5, "CUP_QUALIFICATION_NEWS", NEWS_ITEM::category_competitions, make<CUP_QUALIFICATION_NEWS>},
    {6, "COMP_STATS_NEWS", NEWS_ITEM::category_competitions, make<COMP_STATS_NEWS>},
    {7, "TC_RECORDS_NEWS", NEWS_ITEM::category_records, make<TC_RECORDS_NEWS>},
    {8, "SQUAD_SELECTION_NEWS", NEWS_ITEM::category_competitions, make<SQUAD_SELECTION_NEWS>},
    {9, "NATIONAL_TEAM_SQUAD_SELECTION_NEWS", NEWS_ITEM::category_competitions,
     make<NATIONAL_TEAM_SQUAD_SELECTION_NEWS>},
    {10, "FRIENDLY_INVITATION_NEWS", NEWS_ITEM::category_competitions, make<FRIENDLY_INVITATION_NEWS>},
    {11, "FRIENDLY_INVITATION_DECISION_NEWS", NEWS_ITEM::category_competitions,
     make<FRIENDLY_INVITATION_DECISION_NEWS>},
    {12, "FRIENDLY_CANCELLATION_NEWS", NEWS_ITEM::category_competitions, make<FRIENDLY_CANCELLATION_NEWS>},
    {13, "COMP_ODDS_NEWS", NEWS_ITEM::category_competitions, make<COMP_ODDS_NEWS>},
    {14, "COMP_PRIZE_MONEY_NEWS", NEWS_ITEM::category_competitions, make<COMP_PRIZE_MONEY_NEWS>},
    {15, "SQUAD_NUMBERS_NEWS", NEWS_ITEM::category_competitions, make<SQUAD_NUMBERS_NEWS>},
    {16, "FIXTURE_REARRANGED_NEWS", NEWS_ITEM::category_competitions, make<FIXTURE_REARRANGED_NEWS>},
    {100, "HUMAN_MESSAGE_NEWS", NEWS_ITEM::category_messages, make<HUMAN_MESSAGE_NEWS>},
    {101, "MANAGER_APPOINTMENT_NEWS", NEWS_ITEM::category_messages, make<MANAGER_APPOINTMENT_NEWS>},
    {200, "TRANSFER_OFFER_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_OFFER_NEWS>},
    {201, "TRANSFER_OFFER_ACCEPTED_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_OFFER_ACCEPTED_NEWS>},
    {202, "TRANSFER_OFFER_CONTRACT_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_OFFER_CONTRACT_NEWS>},
    {203, "TRANSFER_COMPLETED_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_COMPLETED_NEWS>},
    {204, "TRANSFER_OFFER_CONFIRMATION_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_OFFER_CONFIRMATION_NEWS>},
    {205, "TRANSFER_OFFER_REJECTED_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_OFFER_REJECTED_NEWS>},
    {206, "TRANSFER_NEGOTIATION_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_NEGOTIATION_NEWS>},
    {207, "FUTURE_TRANSFER_NEWS", NEWS_ITEM::category_transfers, make<FUTURE_TRANSFER_NEWS>},
    {208, "AWAITING_WORK_PERMIT_NEWS", NEWS_ITEM::category_transfers, make<AWAITING_WORK_PERMIT_NEWS>},
    {209, "WORK_PERMIT_DECISION_NEWS", NEWS_ITEM::category_transfers, make<WORK_PERMIT_DECISION_NEWS>},
    {210, "TRANSFER_CONTRACT_DECISION_NEWS", NEWS_ITEM::category_transfers,
     make<TRANSFER_CONTRACT_DECISION_NEWS>},
    {211, "TRANSFER_DEADLINE_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_DEADLINE_NEWS>},
    {212, "TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_OFFER_BLOCKED_BY_DEADLINE_NEWS>},
    {213, "TRANSFER_DRAFT_DAY_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_DRAFT_DAY_NEWS>},
    {214, "PLAYER_AWOL_NEWS_ITEM", NEWS_ITEM::category_transfers, make<PLAYER_AWOL_NEWS_ITEM>},
    {215, "PLAYER_MISSED_TRAINING_NEWS_ITEM", NEWS_ITEM::category_transfers,
     make<PLAYER_MISSED_TRAINING_NEWS_ITEM>},
    {216, "TRANSFER_OFFER_CANCELLED_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_OFFER_CANCELLED_NEWS>},
    {217, "TRANSFER_APPEARANCE_CLAUSE_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_APPEARANCE_CLAUSE_NEWS>},
    {218, "TRANSFER_DELAYED_NEWS", NEWS_ITEM::category_transfers, make<TRANSFER_DELAYED_NEWS>},
    {219, "NEXT_SALE_PERCENTAGE_NEWS", NEWS_ITEM::category_transfers, make<NEXT_SALE_PERCENTAGE_NEWS>},
    {300, "CONTRACT_DECISION_NEWS", NEWS_ITEM::category_contracts, make<CONTRACT_DECISION_NEWS>},
    {301, "CONTRACT_EXPIRES_SOON_NEWS", NEWS_ITEM::category_contracts, make<CONTRACT_EXPIRES_SOON_NEWS>},
    {302, "CONTRACT_EXPIRES_NEWS", NEWS_ITEM::category_contracts, make<CONTRACT_EXPIRES_NEWS>},
    {303, "HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS", NEWS_ITEM::category_contracts, make<HUMAN_NON_PLAYER_CONTRACT_OFFER_NEWS>},
    {304, "FREE_TRANSFER_NEWS", NEWS_ITEM::category_contracts, make<FREE_TRANSFER_NEWS>},
    {305, "LOAN_CONTRACT_EXPIRES_NEWS", NEWS_ITEM::category_contracts, make<LOAN_CONTRACT_EXPIRES_NEWS>},
    {306, "CONTRACT_CLAUSE_ACTIVATED_NEWS", NEWS_ITEM::category_contracts, make<CONTRACT_CLAUSE_ACTIVATED_NEWS>},
    {400, "MEDIA_BIG_NAME_PURCHASE_NEWS", NEWS_ITEM::category_media, make<MEDIA_BIG_NAME_PURCHASE_NEWS>},
    {401, "MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS", NEWS_ITEM::category_media, make<MEDIA_PLAYER_UNHAPPY_AT_SALE_OF_PLAYER_NEWS>},
    {402, "MEDIA_PLAYER_FORM_NEWS", NEWS_ITEM::category_media, make<MEDIA_PLAYER_FORM_NEWS>},
    {403, "MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS", NEWS_ITEM::category_media, make<MEDIA_LONG_SERVING_PLAYER_LEAVES_NEWS>},
    {404, "MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS", NEWS_ITEM::category_media, make<MEDIA_PLAYER_TRANSFER_RUMOUR_NEWS>},
    {405, "MEDIA_PLAYER_REQUESTS_LEAVE_NEWS", NEWS_ITEM::category_media, make<MEDIA_PLAYER_REQUESTS_LEAVE_NEWS>},
    {406, "MEDIA_PLAYER_CONTRACT_NEWS", NEWS_ITEM::category_media, make<MEDIA_PLAYER_CONTRACT_NEWS>},
    {407, "MEDIA_POLL_NEWS", NEWS_ITEM::category_media, make<MEDIA_POLL_NEWS>},
    {408, "MEDIA_TRANSFER_SPECULATION_NEWS", NEWS_ITEM::category_media, make<MEDIA_TRANSFER_SPECULATION_NEWS>},
    {409, "MEDIA_PLAYER_MORALE_NEWS", NEWS_ITEM::category_media, make<MEDIA_PLAYER_MORALE_NEWS>},
    {410, "MEDIA_REMOVE_PLAYER_MORALE_NEWS", NEWS_ITEM::category_media, make<MEDIA_REMOVE_PLAYER_MORALE_NEWS>},
    {411, "PLAYER_ASKS_TO_BE_TRANSFER_LISTED", NEWS_ITEM::category_media, make<PLAYER_ASKS_TO_BE_TRANSFER_LISTED>},
    {412, "MATCH_SUMMARY_NEWS", NEWS_ITEM::category_media, make<MATCH_SUMMARY_NEWS>},
    {413, "MEDIA_INJURY_CRISIS_NEWS", NEWS_ITEM::category_messages, make<MEDIA_INJURY_CRISIS_NEWS>},
    {414, "MEDIA_INJURY_NEWS", NEWS_ITEM::category_messages, make<MEDIA_INJURY_NEWS>},
    {415, "MEDIA_BIASED_SQUAD_SELECTION", NEWS_ITEM::category_competitions, make<MEDIA_BIASED_SQUAD_SELECTION>},
    {416, "PLAYER_IN_NATIONAL_SQUAD_NEWS", NEWS_ITEM::category_competitions, make<PLAYER_IN_NATIONAL_SQUAD_NEWS>},
    {417, "MEDIA_RELEASE_PRESS_STATEMENT_NEWS", NEWS_ITEM::category_media, make<MEDIA_RELEASE_PRESS_STATEMENT_NEWS>},
    {418, "MEDIA_AGENT_APPROACH_NEWS", NEWS_ITEM::category_media, make<MEDIA_AGENT_APPROACH_NEWS>},
    {419, "TEAM_FORM_NEWS", NEWS_ITEM::category_media, make<TEAM_FORM_NEWS>},
    {420, "COMP_WIN_NEWS", NEWS_ITEM::category_media, make<COMP_WIN_NEWS>},
    {501, "MANAGER_SACKING_NEWS", NEWS_ITEM::category_transfers, make<MANAGER_SACKING_NEWS>},
    {502, "MANAGER_APPOINTED_NEWS", NEWS_ITEM::category_transfers, make<MANAGER_APPOINTED_NEWS>},
    {503, "MANAGER_RESIGNS_NEWS", NEWS_ITEM::category_transfers, make<MANAGER_RESIGNS_NEWS>},
    {504, "MANAGER_VOTE_OF_CONFIDENCE_NEWS", NEWS_ITEM::category_transfers, make<MANAGER_VOTE_OF_CONFIDENCE_NEWS>},
    {505, "MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS", NEWS_ITEM::category_transfers, make<MONTHLY_BOARD_CONFIDENCE_UPDATE_NEWS>},
    {506, "BOARD_REQUEST_NEWS", NEWS_ITEM::category_messages, make<BOARD_REQUEST_NEWS>},
    {507, "CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS", NEWS_ITEM::category_transfers, make<CARETAKER_MANAGER_APPOINTED_MANAGER_NEWS>},
    {508, "FINAL_WARNING_NEWS", NEWS_ITEM::category_transfers, make<FINAL_WARNING_NEWS>},
    {509, "END_OF_SEASON_ASSESSMENT_NEWS", NEWS_ITEM::category_transfers, make<END_OF_SEASON_ASSESSMENT_NEWS>},
    {510, "FA_EXPECTATION_NEWS", NEWS_ITEM::category_transfers, make<FA_EXPECTATION_NEWS>},
    {511, "INTERNATIONAL_MANAGER_APPOINTED_NEWS", NEWS_ITEM::category_transfers, make<INTERNATIONAL_MANAGER_APPOINTED_NEWS>},
    {512, "INTERNATIONAL_MANAGER_ASSESSMENT_NEWS", NEWS_ITEM::category_transfers, make<INTERNATIONAL_MANAGER_ASSESSMENT_NEWS>},
    {513, "INTERNATIONAL_MANAGER_SACKING_NEWS", NEWS_ITEM::category_transfers, make<INTERNATIONAL_MANAGER_SACKING_NEWS>},
    {514, "MANAGER_ULTIMATUM_NEWS", NEWS_ITEM::category_messages, make<MANAGER_ULTIMATUM_NEWS>},
    {515, "PLAYER_DISPUTE_NEWS", NEWS_ITEM::category_messages, make<PLAYER_DISPUTE_NEWS>},
    {602, "CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS", NEWS_ITEM::category_messages, make<CLUB_TRANSFER_BUDGET_ANNOUNCEMENT_NEWS>},
    {603, "CLUB_MERCHANDISE_INCREASE_NEWS", NEWS_ITEM::category_messages, make<CLUB_MERCHANDISE_INCREASE_NEWS>},
    {604, "CLUB_CASH_INJECTION_NEWS", NEWS_ITEM::category_messages, make<CLUB_CASH_INJECTION_NEWS>},
    {605, "STADIUM_DECAY_NEWS", NEWS_ITEM::category_messages, make<STADIUM_DECAY_NEWS>},
    {606, "FINANCIAL_RECOVERY_NEWS", NEWS_ITEM::category_messages, make<FINANCIAL_RECOVERY_NEWS>},
    {607, "BANKRUPTCY_NEWS", NEWS_ITEM::category_messages, make<BANKRUPTCY_NEWS>},
    {608, "UNDERSOIL_HEATING_FAILURE_NEWS", NEWS_ITEM::category_messages, make<UNDERSOIL_HEATING_FAILURE_NEWS>},
    {609, "DIVIDEND_PAYOUT_NEWS", NEWS_ITEM::category_messages, make<DIVIDEND_PAYOUT_NEWS>},
    {610, "STADIUM_EXPANSION_CANCELLED_NEWS", NEWS_ITEM::category_messages, make<STADIUM_EXPANSION_CANCELLED_NEWS>},
    {611, "END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS", NEWS_ITEM::category_transfers, make<END_OF_SEASON_PERFORMANCE_ANALYSIS_NEWS>},
    {612, "STADIUM_EXPANSION_STARTED_NEWS", NEWS_ITEM::category_messages, make<STADIUM_EXPANSION_STARTED_NEWS>},
    {613, "STADIUM_EXPANSION_COMPLETED_NEWS", NEWS_ITEM::category_messages, make<STADIUM_EXPANSION_COMPLETED_NEWS>},
    {614, "CLUB_BOARD_BUDGET_INCREASE_NEWS", NEWS_ITEM::category_messages, make<CLUB_BOARD_BUDGET_INCREASE_NEWS>},
    {615, "SUPPORTER_PROTEST_NEWS", NEWS_ITEM::category_transfers, make<SUPPORTER_PROTEST_NEWS>},
    {616, "BOARD_VETO_FREE_TRANSFER_NEWS", NEWS_ITEM::category_transfers, make<BOARD_VETO_FREE_TRANSFER_NEWS>},
    {617, "TRANSFER_EMBAGO_NEWS", NEWS_ITEM::category_messages, make<TRANSFER_EMBAGO_NEWS>},
    {618, "LOAN_REPAYMENT_NEWS", NEWS_ITEM::category_messages, make<LOAN_REPAYMENT_NEWS>},
    {700, "REGENERATION_RETIRING_NEWS", NEWS_ITEM::category_messages, make<REGENERATION_RETIRING_NEWS>},
    {701, "REGENERATION_RETIRED_NEWS", NEWS_ITEM::category_messages, make<REGENERATION_RETIRED_NEWS>},
    {702, "REGENERATION_YOUTH_PROMOTION_NEWS", NEWS_ITEM::category_messages, make<REGENERATION_YOUTH_PROMOTION_NEWS>},
    {703, "REGENERATION_CONSIDERATION_NEWS", NEWS_ITEM::category_messages, make<REGENERATION_CONSIDERATION_NEWS>},
    {704, "REGENERATION_CONSIDERING_NEWS", NEWS_ITEM::category_messages, make<REGENERATION_CONSIDERING_NEWS>},
    {705, "REGENERATION_DESPERATE_NEWS", NEWS_ITEM::category_messages, make<REGENERATION_DESPERATE_NEWS>},
    {706, "REGENERATION_COACH_BADGE_NEWS", NEWS_ITEM::category_messages, make<REGENERATION_COACH_BADGE_NEWS>},
    {800, "ACCUMULATIVE_BAN_NEWS", NEWS_ITEM::category_discipline, make<ACCUMULATIVE_BAN_NEWS>},
    {801, "RED_CARD_BAN_NEWS", NEWS_ITEM::category_discipline, make<RED_CARD_BAN_NEWS>},
    {802, "BAN_APPEAL_NEWS", NEWS_ITEM::category_discipline, make<BAN_APPEAL_NEWS>},
    {901, "INJURY_INJURED_NEWS", NEWS_ITEM::category_messages, make<INJURY_INJURED_NEWS>},
    {902, "INJURY_LIGHT_TRAINING_NEWS", NEWS_ITEM::category_messages, make<INJURY_LIGHT_TRAINING_NEWS>},
    {903, "INJURY_FULL_TRAINING_NEWS", NEWS_ITEM::category_messages, make<INJURY_FULL_TRAINING_NEWS>},
    {1000, "SCOUT_SEARCH_START_NEWS", NEWS_ITEM::category_messages, make<SCOUT_SEARCH_START_NEWS>},
    {1001, "SCOUT_SEARCH_UPDATE_NEWS", NEWS_ITEM::category_messages, make<SCOUT_SEARCH_UPDATE_NEWS>},
    {1002, "SCOUT_SEARCH_END_NEWS", NEWS_ITEM::category_messages, make<SCOUT_SEARCH_END_NEWS>},
    {1003, "SCOUT_PLAYER_REPORT_NEWS", NEWS_ITEM::category_messages, make<SCOUT_PLAYER_REPORT_NEWS>},
    {1004, "SCOUT_CLUB_REPORT_NEWS", NEWS_ITEM::category_messages, make<SCOUT_CLUB_REPORT_NEWS>},
    {1101, "PHYSIO_REPORT_NEWS_ITEM", NEWS_ITEM::category_transfers, make<PHYSIO_REPORT_NEWS_ITEM>},
    {1102, "COACH_REPORT_NEWS_ITEM", NEWS_ITEM::category_transfers, make<COACH_REPORT_NEWS_ITEM>},
    {1200, "NOTES_NEWS_ITEM", NEWS_ITEM::category_messages, make<NOTES_NEWS_ITEM>},
    {1301, "FINE_NEWS", NEWS_ITEM::category_messages, make<FINE_NEWS>},
    {1302, "BOARD_REACTION_TO_FINE_NEWS", NEWS_ITEM::category_messages, make<BOARD_REACTION_TO_FINE_NEWS>},
    {1303, "COACH_REACTION_TO_FINE_NEWS", NEWS_ITEM::category_messages, make<COACH_REACTION_TO_FINE_NEWS>},
    {1400, "AWARD_NEWS", NEWS_ITEM::category_messages, make<AWARD_NEWS>},
};

// One maker for the whole program, null until a test sets it. It is consulted only for ids that
// are not in the table, so it can add kinds but cannot replace a listed one: a maker that answers
// for id 200 is never asked, because TRANSFER_OFFER_NEWS already holds that id.
TEST_NEWS_KIND_MAKER test_maker = nullptr;

} // namespace

// Serves callers that walk through the kinds: start at 0 and go up until null comes back. The
// index is a position in the table and not a type id. Index 15 is the row of id 16, but index 16
// is the row of id 100, because the ids jump between groups. Positions move when a kind is
// inserted, so an index should not be stored; the type id is the lasting name of a kind.
const NEWS_KIND_ROW *get_news_kind_row(int32_t index)
{
    // Both ends are tested before the table is touched, so a negative index and one equal to
    // news_kind_count give null. The table is declared with that same count: a row too many does
    // not compile, while a row too few leaves an empty one at the end, with id 0 and no maker,
    // which this method would still hand out. Adding a kind therefore means raising the count
    // along with it.
    return index < 0 || index >= news_kind_count ? nullptr : &rows[index];
}

// Returns the table's own row, which lives as long as the program and must not be deleted or
// changed. The row's id has to equal what type_id() of the made item returns: the writer puts the
// item's own id in the stream, and the reader finds the class through this lookup. The category is
// likewise stated both in the row and in the class, and a change to one belongs in the other.
const NEWS_KIND_ROW *find_news_kind_row(uint16_t type_id)
{
    // Ids have gaps, such as 17 to 99 or 500, so they cannot serve as positions and the rows are
    // compared one after another. Id 200 matches at the nineteenth row. The loop takes each row by
    // reference because its address is returned; a copy would be gone when the method ends. Order
    // does not matter to the search, but if two rows had the same id only the first would be
    // found.
    for (const NEWS_KIND_ROW &row : rows)
        if (row.type_id == type_id)
            return &row;
    // An unlisted id, such as 17 or 500, is an ordinary outcome and gives null without any report.
    // Creation depends on this to tell an unknown kind from a listed one.
    return nullptr;
}

// Makes the empty item that a reader then fills from the stream. The id must be the one written
// with the item, since each kind reads its own data in its own layout and another kind would take
// the same bytes for different fields. The new item has the defaults of NEWS_ITEM, serial id 0 and
// no response asked, until it is read. Null means that no kind answers to the id or that memory
// ran out, and the caller must check for it before reading.
NEWS_ITEM *create_news_item(uint16_t type_id)
{
    // A listed id is settled here, whatever the outcome. A row without a maker gives null, and so
    // does a failed allocation; neither falls through to the test maker, which might otherwise
    // build some other class for a known id. The test of the maker also covers an empty row at the
    // end of the table, which would be found by id 0.
    if (const NEWS_KIND_ROW *row = find_news_kind_row(type_id))
        return row->make ? row->make() : nullptr;
    // Reached only when the table has no row for the id. Without a test maker the answer is null,
    // which is the normal course for an unknown id. With one, the id is handed over unchanged, and
    // the maker decides whether to build an item or return null itself.
    return test_maker ? test_maker(type_id) : nullptr;
}

// Lets a test create kinds of its own through the same path as the listed ones. The ids it uses
// must be absent from the table. The maker has to be set before the first item of such a kind is
// created or read back, and passing null takes it out again.
void set_test_news_kind_maker(TEST_NEWS_KIND_MAKER maker)
{
    // The new maker replaces the earlier one; they do not form a chain, and the old one is not
    // returned. Items already made are unaffected, as the maker is looked at only at the moment of
    // creation.
    test_maker = maker;
}
