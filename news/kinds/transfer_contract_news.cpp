#include "news/kinds/transfer_contract_news.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/contract_offer.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/cash.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "managers/transfers/transfer_manager.h"
#include "news/kinds/transfer_news_support.h"
#include "news/kinds/transfer_phrases.h"
#include "news/kinds/transfer_texts.h"

using namespace transfer_texts;
using namespace transfer_news;

namespace {

constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;
constexpr uint8_t loan_kind = 3;
constexpr uint8_t trial_kind = 4;
constexpr uint8_t plain_kind = 1;
// A squad fit above this makes a player glad to have agreed; below the unsuitable level he
// gives his reasons to stay rather than his demands.
constexpr float star_squad_fit = 15000.0f;
constexpr float unsuitable_squad_fit = -2000.0f;
constexpr int32_t most_rejected_teams = 3;
// Bit 1 of the second byte of the join flags, bit 3 of that of the stay flags: a
// continental competition weighs in the decision.
constexpr uint32_t joins_for_continental_comp = 0x0200u;
constexpr uint32_t stays_for_continental_comp = 0x0800u;

// The columns of the manner tables: 2, 1, 4, 5, any other.
int32_t manner_index(uint8_t manner)
{
    switch (manner) {
    case 2:
        return 0;
    case 1:
        return 1;
    case 4:
        return 2;
    case 5:
        return 3;
    default:
        return 4;
    }
}

TEAM_BASE *first_team_of(const CLUB *club)
{
    return club ? club->get_first_team() : nullptr;
}

// The team an offer's data names: its club's first team, or the named team for code 5.
TEAM_BASE *offer_team(const CONTRACT_OFFER_DATA &data)
{
    if (data.code == CONTRACT_OFFER_DATA::team_code)
        return data.code_team;
    return first_team_of(data.club);
}

PERSON *manager_of(const TEAM_BASE *team)
{
    const TEAM *full_team = dynamic_cast<const TEAM *>(team);
    return full_team ? full_team->get_manager() : nullptr;
}

int16_t reputation_of(const TEAM_BASE *team)
{
    const TEAM *full_team = dynamic_cast<const TEAM *>(team);
    return full_team ? full_team->get_reputation() : 0;
}

CITY *stadium_city_of(const TEAM_BASE *team)
{
    const TEAM *full_team = dynamic_cast<const TEAM *>(team);
    const STADIUM *stadium = full_team ? full_team->get_stadium() : nullptr;
    return stadium ? stadium->get_city() : nullptr;
}

COMP *continental_comp_of(const TEAM_BASE *team)
{
    const TEAM *full_team = dynamic_cast<const TEAM *>(team);
    return full_team ? full_team->get_continental_cup() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- kind 202

bool TRANSFER_OFFER_CONTRACT_NEWS::setup(TRANSFER_OFFER *offer, PERSON *person,
                                         const CONTRACT_OFFER *rejected_offer, uint8_t progress_code)
{
    if (!offer || !person) {
        report_error(true, "TRANSFER_OFFER_CONTRACT_NEWS::setup - NULL offer or person. News not set up.", 0);
        return false;
    }
    player = person;
    if (person == offer->get_person()) {
        buying_team = offer->get_buying_team();
        selling_team = holding_team_of(person);
    } else {
        // A player given in exchange moves the other way.
        buying_team = holding_team_of(offer->get_person());
        selling_team = offer->get_buying_team();
    }
    offer_number = offer->get_offer_id();
    offer_stamp = offer->get_serial();
    contract_offered = rejected_offer ? 1 : 0;
    demands = rejected_offer && rejected_offer->offer_data ? rejected_offer->offer_data->demands : 0;
    progress = progress_code;
    manner = manner_of(person, true);
    set_status(needs_response);
    set_response_window(2);
    mark_changed();
    return true;
}

DATABASE_RECORD *TRANSFER_OFFER_CONTRACT_NEWS::related_record() const
{
    return buying_team;
}

void TRANSFER_OFFER_CONTRACT_NEWS::button_text(RAW_STRING &output) const
{
    output.translate(contract_offered ? "Negotiate" : "Offer Contract", 0);
}

void TRANSFER_OFFER_CONTRACT_NEWS::fill_text(RAW_STRING &text, const RAW_STRING &phrase) const
{
    if (selling_team)
        text.insert_client(1, selling_team, link_variant);
    if (buying_team)
        text.insert_client(2, buying_team, link_variant);
    if (player)
        text.insert_client(1, player, link_variant);
    text.insert_string(1, phrase);
}

bool TRANSFER_OFFER_CONTRACT_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    const RAW_STRING no_phrase;
    if (part == 0) {
        translate_row(output, contract_offered ? contract_rejected_headline : contract_offer_headline);
        fill_text(output, no_phrase);
        return true;
    }
    if (part != 1)
        return false;
    RAW_STRING phrase;
    if (!contract_offered) {
        translate_row(output, contract_permission);
    } else {
        const bool with_demands = contract_demands_text(demands, phrase, manner) > 0;
        const int32_t column = manner_index(manner);
        // Per manner 2, 1, 4, 5 and other: the sentence with demands, then without.
        const int32_t first_rows[5][2] = {
            {contract_rejected_agent_scornful_with_demands, contract_rejected_agent_scornful},
            {contract_rejected_agent_with_demands, contract_rejected_agent},
            {contract_rejected_restrained_with_demands, contract_rejected_restrained},
            {contract_rejected_dismissive_with_demands, contract_rejected_dismissive},
            {contract_rejected_plain_with_demands, contract_rejected_plain},
        };
        translate_row(output, first_rows[column][with_demands ? 0 : 1]);
        const int32_t progress_rows[5] = {contract_progress_agent_scornful_5, contract_progress_agent_5,
                                          contract_progress_restrained_5, contract_progress_dismissive_5,
                                          contract_progress_plain_5};
        // Progress 5 to 9, then any other, lie in order after each manner's first row.
        const int32_t step = progress >= 5 && progress <= 9 ? progress - 5 : 5;
        append_row(output, progress_rows[column] + step);
    }
    if (status() == contract_made)
        append_row(output, contract_offered ? contract_new_offer_made : contract_offer_made);
    else if (status() == contract_rejected)
        append_row(output, contract_player_rejected);
    else if (status() == talks_cancelled)
        append_row(output, contract_talks_cancelled);
    fill_text(output, phrase);
    return true;
}

void TRANSFER_OFFER_CONTRACT_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    TRANSFER_OFFER *offer = find_offer(offer_number);
    if (!offer) {
        set_item_status(*this, no_response);
        return;
    }
    if (offer->get_serial() != offer_stamp)
        set_item_status(*this, changed);
    else if (offer->get_state() == offer_states::withdrawn)
        set_item_status(*this, withdrawn);
    else if (offer->is_active())
        set_item_status(*this, no_response);
    if (!manages_club_of(human, buying_team))
        set_item_status(*this, no_response);
    if (is_run_by_receivers(buying_team))
        mark_handled(human);
}

bool TRANSFER_OFFER_CONTRACT_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    TRANSFER_OFFER *offer = find_offer(offer_number);
    if (!offer || offer->get_serial() != offer_stamp)
        return true;
    TRANSFER_MANAGER *manager = get_transfer_manager();
    if (contract_offered) {
        if (manager)
            manager->end_contract_talks(offer, player);
        set_item_status(*this, no_response);
    } else {
        if (manager)
            manager->offer_contract_for_club(offer, player);
        set_item_status(*this, contract_made);
    }
    return true;
}

bool TRANSFER_OFFER_CONTRACT_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, player) && write_team(stream, buying_team) &&
           write_team(stream, selling_team) && stream.write_long(offer_number) &&
           stream.write_long(offer_stamp) && stream.write_char(contract_offered) &&
           stream.write_unsigned_long(demands) && stream.write_char(progress) && stream.write_char(manner);
}

bool TRANSFER_OFFER_CONTRACT_NEWS::read_kind_data(DATA_STREAM &stream)
{
    progress = 0;
    manner = 0;
    if (!read_person(stream, player) || !read_team(stream, buying_team) || !read_team(stream, selling_team) ||
        !stream.read_long(offer_number) || !stream.read_long(offer_stamp) ||
        !stream.read_char(contract_offered) || !stream.read_unsigned_long(demands))
        return false;
    return news_stream_version < manner_version || (stream.read_char(progress) && stream.read_char(manner));
}

// ---------------------------------------------------------------- kind 210

bool TRANSFER_CONTRACT_DECISION_NEWS::setup(PERSON *person, TRANSFER_OFFER *offer,
                                            const CONTRACT_OFFER *contract_offer,
                                            const CONTRACT_OFFER *rival_offer,
                                            const CONTRACT_OFFER *const *other_offers, int32_t other_count,
                                            uint8_t end_code_value)
{
    if (!contract_offer || !contract_offer->offer_data || (rival_offer && !rival_offer->offer_data))
        return false;
    if (!person || !offer) {
        report_error(true, "TRANSFER_CONTRACT_DECISION_NEWS::setup - NULL person or offer. News not set up.",
                     0);
        return false;
    }
    const CONTRACT_OFFER_DATA &data = *contract_offer->offer_data;
    decision = data.outcome;

    rejected_count = 0;
    rejected_team_count = 0;
    for (TEAM_BASE *&team : rejected_teams)
        team = nullptr;
    if (other_offers && decision == agreed) {
        for (int32_t i = 0; i < other_count; ++i) {
            const CONTRACT_OFFER *other = other_offers[i];
            if (!other || !other->offer_data || other->offer_data->outcome != rejected)
                continue;
            if (rejected_count < UINT8_MAX)
                ++rejected_count;
            TEAM_BASE *team = first_team_of(other->offer_data->club);
            if (rejected_team_count < most_rejected_teams) {
                rejected_teams[rejected_team_count++] = team;
                continue;
            }
            // The three best-reputed clubs are named.
            int32_t lowest = 0;
            for (int32_t k = 1; k < most_rejected_teams; ++k) {
                if (reputation_of(rejected_teams[k]) < reputation_of(rejected_teams[lowest]))
                    lowest = k;
            }
            if (reputation_of(team) > reputation_of(rejected_teams[lowest]))
                rejected_teams[lowest] = team;
        }
    }

    player = person;
    buying_team = offer_team(data);
    offer_kind = offer->get_kind();
    fee = offer->get_fee();
    fee_again = offer->get_fee();
    main_player = offer->get_person();
    rival_team = rival_offer ? offer_team(*rival_offer->offer_data) : nullptr;
    rival_code = rival_offer ? rival_offer->offer_data->code : no_rival;
    stay_flags = flags_unset;
    join_flags = flags_unset;
    demands = data.demands;
    squad_fit = 0.0f;
    end_code = end_code_value;
    city = nullptr;
    manner = manner_of(person, true);
    manner_by_attributes = manner_of(person, false);

    selling_team = holding_team_of(person);
    selling_manager = manager_of(selling_team);

    if (const PLAYER *as_player = dynamic_cast<const PLAYER *>(person)) {
        const CONTRACT_OFFER_DATA &valued = rival_offer ? *rival_offer->offer_data : data;
        const TEAM_BASE *valued_team = rival_offer ? rival_team : buying_team;
        squad_fit = as_player->get_squad_fit(club_of(valued_team), valued.squad_status,
                                             valued.transfer_or_loan, join_flags, stay_flags);
    } else {
        join_flags = 0;
        stay_flags = 0;
    }

    continental_comp = nullptr;
    if (rival_offer) {
        if (join_flags & joins_for_continental_comp)
            continental_comp = continental_comp_of(buying_team);
    } else if (stay_flags & stays_for_continental_comp) {
        continental_comp = continental_comp_of(selling_team);
    }

    if (decision == agreed || rival_team) {
        if (rival_team) {
            buying_team = rival_team;
            offer_kind = rival_code == 1 ? loan_kind : rival_code == 2 ? trial_kind : plain_kind;
        }
        city = stadium_city_of(buying_team);
    } else if (decision == rejected) {
        city = stadium_city_of(selling_team);
    }
    buying_manager = manager_of(buying_team);
    return true;
}

void TRANSFER_CONTRACT_DECISION_NEWS::fill_text(RAW_STRING &text, const RAW_STRING &phrase) const
{
    const PERSON *persons[] = {player, buying_manager, selling_manager, main_player};
    for (int16_t i = 0; i < 4; ++i) {
        if (persons[i])
            text.insert_client(int16_t(i + 1), persons[i], link_variant);
    }
    if (selling_team)
        text.insert_client(1, selling_team, link_variant);
    if (buying_team)
        text.insert_client(2, buying_team, link_variant);
    for (int16_t i = 0; i < rejected_team_count && i < most_rejected_teams; ++i) {
        if (rejected_teams[i])
            text.insert_client(int16_t(i + 3), rejected_teams[i], link_variant);
    }
    if (const NATION *nation = buying_team ? buying_team->get_nation() : nullptr)
        text.insert_client(1, nation, plain_variant);
    if (continental_comp)
        text.insert_client(1, continental_comp, link_variant);
    text.insert_cash(1, CASH(fee));
    text.insert_number(1, rejected_count);
    text.insert_string(1, phrase);
}

int32_t TRANSFER_CONTRACT_DECISION_NEWS::body_row(RAW_STRING &phrase) const
{
    const bool loan = offer_kind == loan_kind;
    const bool star = squad_fit > star_squad_fit;
    const uint8_t m2 = manner_by_attributes;
    if (decision == agreed || rival_team) {
        reasons_for_joining_text(selling_team, buying_team, city, selling_manager, buying_manager, join_flags,
                                 squad_fit, continental_comp, phrase, fee, fee_again, offer_kind, manner);
        const bool reason = !phrase.is_empty();
        if (!selling_team) {
            if (reason && star)
                return m2 == 5   ? decision_free_star_dismissive_reason
                       : m2 == 4 ? decision_free_star_restrained_reason
                                 : decision_free_star_reason;
            if (reason)
                return m2 == 4 ? decision_free_restrained_reason : decision_free_reason;
            if (star)
                return m2 == 5   ? decision_free_star_dismissive
                       : m2 == 4 ? decision_free_star_restrained
                                 : decision_free_star;
            return m2 == 4 ? decision_free_restrained : decision_free;
        }
        if (loan)
            return decision_loan_agreed;
        if (reason && star)
            return m2 == 5   ? decision_star_dismissive_reason
                   : m2 == 4 ? decision_star_restrained_reason
                             : decision_star_reason;
        if (reason)
            return m2 == 5   ? decision_dismissive_reason
                   : m2 == 4 ? decision_restrained_reason
                             : decision_reason;
        if (star)
            return m2 == 5 ? decision_star_dismissive : m2 == 4 ? decision_star_restrained : decision_star;
        return m2 == 5 ? decision_dismissive : m2 == 4 ? decision_restrained : decision_agreed;
    }
    if (decision == negotiable) {
        if (contract_demands_text(demands, phrase, manner) > 0)
            return selling_team ? decision_negotiable_demands : decision_free_negotiable_demands;
        return decision_negotiable;
    }
    if (decision != rejected)
        return -1;
    if (!selling_team)
        return decision_free_rejected;
    if (loan)
        return squad_fit < 1.0f ? decision_loan_no_intention : decision_loan_rejected;
    // The fee was raised when a player given in exchange dropped out of the deal.
    if (fee != fee_again)
        return decision_removed_from_offer;
    const int32_t column = manner_index(manner);
    if (end_code != 0) {
        const uint8_t codes[] = {1, 2, 3, 4, 10};
        const int32_t first_rows[] = {decision_end_agent_scornful_1, decision_end_agent_1,
                                      decision_end_restrained_1, decision_end_dismissive_1,
                                      decision_end_plain_1};
        for (int32_t i = 0; i < 5; ++i) {
            if (codes[i] != end_code)
                continue;
            // The first sentence of the plain manner is a key of its own table.
            if (column == 4 && i == 0)
                return decision_end_plain_1;
            return (column == 4 ? decision_end_plain_2 - 1 : first_rows[column]) + i;
        }
        return column == 4 ? decision_end_plain_other : -1;
    }
    int32_t count = 0;
    if (squad_fit < unsuitable_squad_fit)
        count = reasons_to_stay_text(selling_team, buying_team, city, selling_manager, buying_manager,
                                     stay_flags, continental_comp, phrase, manner);
    else
        count = contract_demands_text(demands, phrase, manner);
    const int32_t with_phrase[] = {decision_insulting_agent_scornful, decision_snubbed_agent,
                                   decision_unacceptable_restrained_reason, decision_insulting_dismissive,
                                   decision_rejected_reason};
    const int32_t without[] = {decision_insulting_agent_scornful_plain, decision_rejected_agent,
                               decision_unacceptable_restrained, decision_disrespectful_dismissive,
                               decision_rejected};
    return count > 0 ? with_phrase[column] : without[column];
}

bool TRANSFER_CONTRACT_DECISION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    RAW_STRING phrase;
    const bool loan = offer_kind == loan_kind;
    if (part == 0) {
        int32_t row = 0;
        if (decision != agreed && !rival_team) {
            const int32_t index = player ? player->get_index() : 0;
            row = loan             ? decision_rejects_loan_headline
                  : index % 3 == 0 ? decision_snubs_headline
                                   : decision_rejects_headline;
        } else {
            const int32_t index = buying_team ? buying_team->get_index() : 0;
            row = loan             ? decision_loan_deal_headline
                  : index % 3 == 0 ? decision_set_for_headline
                                   : decision_accepts_headline;
        }
        translate_row(output, row);
        // The headline names the buying team as team#1.
        if (buying_team)
            output.insert_client(1, buying_team, link_variant);
        fill_text(output, phrase);
        return true;
    }
    if (part != 1)
        return false;
    output.clear();
    const int32_t row = body_row(phrase);
    if (row >= 0)
        translate_row(output, row);
    const int32_t count_rows[] = {decision_rejected_one, decision_rejected_two, decision_rejected_three};
    if (rejected_count > 0)
        append_row(output, rejected_count <= 3 ? count_rows[rejected_count - 1] : decision_rejected_many);
    fill_text(output, phrase);
    return true;
}

bool TRANSFER_CONTRACT_DECISION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    if (!write_person(stream, player) || !write_team(stream, selling_team) ||
        !write_team(stream, buying_team) || !stream.write_char(decision) || !stream.write_char(offer_kind) ||
        !stream.write_long(fee) || !stream.write_long(fee_again) || !write_person(stream, main_player) ||
        !write_team(stream, rival_team) || !stream.write_char(rival_code) ||
        !write_person(stream, selling_manager) || !write_person(stream, buying_manager) ||
        !stream.write_unsigned_long(stay_flags) || !stream.write_unsigned_long(demands) ||
        !stream.write_float(squad_fit) || !stream.write_unsigned_long(join_flags) ||
        !stream.write_float(squad_fit) || !stream.write_char(rejected_count) ||
        !write_comp(stream, continental_comp) || !stream.write_char(rejected_team_count))
        return false;
    for (int32_t i = 0; i < rejected_team_count && i < most_rejected_teams; ++i) {
        if (!write_team(stream, rejected_teams[i]))
            return false;
    }
    return stream.write_char(end_code) && stream.write_char(manner) &&
           stream.write_char(manner_by_attributes) && write_city(stream, city);
}

bool TRANSFER_CONTRACT_DECISION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    end_code = 0;
    manner = 0;
    manner_by_attributes = 3;
    city = nullptr;
    for (TEAM_BASE *&team : rejected_teams)
        team = nullptr;
    // The fit is written twice; both copies are read into the one field.
    if (!read_person(stream, player) || !read_team(stream, selling_team) || !read_team(stream, buying_team) ||
        !stream.read_char(decision) || !stream.read_char(offer_kind) || !stream.read_long(fee) ||
        !stream.read_long(fee_again) || !read_person(stream, main_player) || !read_team(stream, rival_team) ||
        !stream.read_char(rival_code) || !read_person(stream, selling_manager) ||
        !read_person(stream, buying_manager) || !stream.read_unsigned_long(stay_flags) ||
        !stream.read_unsigned_long(demands) || !stream.read_float(squad_fit) ||
        !stream.read_unsigned_long(join_flags) || !stream.read_float(squad_fit) ||
        !stream.read_char(rejected_count) || !read_comp(stream, continental_comp) ||
        !stream.read_char(rejected_team_count))
        return false;
    // Only three teams are ever held; a larger count is damage.
    if (rejected_team_count > most_rejected_teams)
        return false;
    for (int32_t i = 0; i < rejected_team_count; ++i) {
        if (!read_team(stream, rejected_teams[i]))
            return false;
    }
    if (news_stream_version < manner_version)
        return true;
    if (!stream.read_char(end_code) || !stream.read_char(manner) || !stream.read_char(manner_by_attributes))
        return false;
    return news_stream_version < city_version || read_city(stream, city);
}

bool TRANSFER_OFFER_CONTRACT_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {buying_team, selling_team});
}

bool TRANSFER_CONTRACT_DECISION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    if (names_team(asked, {selling_team, buying_team, rival_team}))
        return true;
    for (const TEAM_BASE *named : rejected_teams)
        if (names_team(asked, {named}))
            return true;
    return false;
}
