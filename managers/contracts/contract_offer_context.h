// What the game side works out before a human manager sees the contract form: the person's
// present terms, what the club pays by squad status and can afford, what he expects and
// what the assistant thinks he would take. The negotiator fills it and writes the opening
// demands into the form; it travels with the session to the client.
#pragma once

#include "competitions/squad_selection_rules.h"
#include "database/persons/contract.h"
#include "foundation/array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class COMP;
class CONTRACT_OFFER;
class CONTRACT_OFFER_STATE;
class DATA_STREAM;
class DATABASE;
class PERSON;
class TEAM_BASE;

// A term the contract rules add to the form: two codes and an amount.
struct CONTRACT_RULE_TERM
{
    uint8_t kind = 0;
    uint8_t code = 0;
    int32_t value = 0;
};

class CONTRACT_OFFER_CONTEXT
{
public:
    static constexpr int32_t status_count = 8;
    static constexpr int32_t suitable_fit = 2000;
    static constexpr int32_t unsuitable_fit = -2000;
    // The most any club pays as a signing-on fee, whatever its finances allow.
    static constexpr int32_t signing_fee_ceiling = 5000000;
    // The wage cap of a squad status the club has no figure for.
    static constexpr int32_t uncapped_wage = 1000000;
    // The jobs the form may offer, in the order they are tried after a plain player's.
    static constexpr uint8_t offered_jobs[] = {3, 21, 2, 12, 14, 20};
    // The lists' counts are stored in a byte.
    static constexpr int32_t max_list = 255;

    CONTRACT_OFFER_CONTEXT() = default;
    CONTRACT_OFFER_CONTEXT(const CONTRACT_OFFER_CONTEXT &) = delete;
    CONTRACT_OFFER_CONTEXT &operator=(const CONTRACT_OFFER_CONTEXT &) = delete;

    // The first pass: the form's defaults and the facts that need no negotiation.
    void setup(CONTRACT_OFFER_STATE &state, PERSON *for_person, TEAM_BASE *for_team, uint8_t job,
               int32_t offer_number, bool is_renewal);
    // The rest of the facts and the opening demands; existing is the contract the club has
    // already offered him, or none.
    void negotiate(CONTRACT_OFFER_STATE &state, int32_t offer_number, const CONTRACT *existing);
    // A new offer of the form's terms from the team's club, which the caller owns; none
    // without a team's club or when it cannot be made.
    CONTRACT_OFFER *build_contract_offer(const CONTRACT_OFFER_STATE &state) const;

    // The wage a person is thought to accept when nobody judges him: a tenth either side
    // of what he expects, by his unique id, so that he is read the same way every time.
    static int32_t estimate_by_unique_id(int32_t unique_id, int32_t expected);
    // The clauses of the contract he expects, which the expected demands carry.
    const ARRAY<CONTRACT_CLAUSE, int32_t> &get_expected_clauses() const { return expected_clauses; }

    // Every field in the stream's order. A read fails at the first field it cannot read;
    // lists are rebuilt, and a count the stream cannot hold fails before anything is kept.
    bool write(DATA_STREAM &stream, const DATABASE &database) const;
    bool read(DATA_STREAM &stream, DATABASE &database);

    int32_t squad_fit = suitable_fit;
    uint8_t stance = 0;
    PERSON *person = nullptr;
    TEAM_BASE *team = nullptr;
    int32_t current_wage = 0;
    TEAM_BASE *current_team = nullptr;
    COMP *current_league = nullptr;
    uint16_t positions = 0;
    QV_SHORT_DATE current_end_date;
    int16_t years_left = 0;
    int32_t average_wages[status_count] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int32_t maximum_wages[status_count] = {};
    uint8_t contract_lengths = 0;
    QV_SHORT_DATE offer_date;
    uint8_t length_rule = 0;
    int32_t free_transfer_compensation = -1;
    uint8_t free_transfer_start = 0;
    int32_t signing_compensation = -1;
    uint8_t signing_start = 0;
    QV_SHORT_DATE signing_date;
    ARRAY<uint8_t, int32_t> job_options;
    PERSON *assistant = nullptr;
    int32_t wage_estimate = -1;
    ARRAY<CONTRACT_RULE_TERM, int32_t> rule_terms;
    SQUAD_SELECTION_PLAYER_VALUES squad_rule_values;
    uint8_t assistant_status = 4;
    uint8_t assistant_squad_status = 0;
    int32_t expected_wage = -1;
    uint8_t expected_length = 0;
    int32_t expected_signing_fee = -1;
    QV_SHORT_DATE expected_end_date;
    uint8_t age = 255;
    uint8_t attribute_flag_a = 0;
    uint8_t attribute_flag_b = 0;
    int32_t maximum_signing_fee = 0;
    int32_t asking_price = 0;
    uint8_t renewal = 0;
    uint8_t league_flag = 0;
    uint8_t league_active = 0;
    int32_t wage_room = 0;
    uint8_t release_clause_required = 0;

private:
    void fill_averages();
    void fill_maximums(uint8_t job);
    void fill_player_facts();
    void choose_start_option(CONTRACT_OFFER_STATE &state, int32_t offer_number);
    void fill_job_options(const CONTRACT_OFFER_STATE &state);
    void fill_expected_terms(CONTRACT_OFFER_STATE &state);
    void fill_estimate(const CONTRACT_OFFER_STATE &state);
    void open_demands(CONTRACT_OFFER_STATE &state, const CONTRACT *existing);
    void take_expected(CONTRACT_OFFER_STATE &state);
    void take_estimate(CONTRACT_OFFER_STATE &state, bool keep_status);

    // Not streamed: what the expected contract and the assistant's estimate bring to the
    // form besides the figures above.
    int32_t expected_bonuses[4] = {};
    ARRAY<CONTRACT_CLAUSE, int32_t> expected_clauses;
    int8_t present_squad_status = 0;
    int32_t estimated_signing_fee = 0;
};
