// The contract form's game side (screen 20): the key both sides write after a request's
// header, the helper that keeps the asking manager's contract talks, and the limits every
// offer from a window is held to before the talks take it.
#pragma once

#include "game_screens/simple_form_server_helper.h"

#include <cstdint>

class CONTRACT_OFFER_CONTEXT;
class CONTRACT_OFFER_STATE;
class DATABASE;
class DATA_STREAM;
class MESSAGE;
class PERSON;
class TEAM_BASE;
struct SELECT_SCREEN_INFO;

// What names the talks: the person, the offering team, the transfer offer whose contract
// is talked over, the value and the serial of the news item that opened the form (-1
// each for none) and whether the form answers his reply to an earlier offer.
struct CONTRACT_OFFER_KEY
{
    PERSON *person = nullptr;
    TEAM_BASE *team = nullptr;
    int32_t transfer_offer_number = -1;
    int32_t news_value = -1;
    int32_t news_serial = -1;
    uint8_t renegotiation = 0;

    bool write(DATA_STREAM &stream, const DATABASE &database) const;
    bool read(DATA_STREAM &stream, DATABASE &database);
};

// The highest weekly wage the form offers, for the wage and every bonus: the league's
// key-player maximum for a league contract, else the club's maximum at the state's squad
// status, shown as the money spinner rounds it.
int32_t contract_offer_wage_maximum(const CONTRACT_OFFER_CONTEXT &context, const CONTRACT_OFFER_STATE &state);

// An offer as a window sent it, held to what the form could have sent: the wage and the
// bonuses are lowered to the wage maximum and the fee to the club's highest fee; a job,
// squad status, contract type, move option or clause the form does not offer is refused
// with the reason, and the offer is then not to be taken.
bool judge_contract_offer(const CONTRACT_OFFER_CONTEXT &context, const CONTRACT_OFFER_STATE &demands,
                          CONTRACT_OFFER_STATE &offer, const char *&refusal);

class CONTRACT_OFFER_EDIT_SESSION;

class CONTRACT_OFFER_HELPER : public SIMPLE_FORM_SERVER_HELPER
{
public:
    // Only for the asking manager's own team, and a transfer offer only when it is that
    // team's for that person: another club's talks are neither opened nor read.
    bool open_session(MESSAGE &request) override;
    bool write_extras(MESSAGE &reply) override;
    bool write_original(MESSAGE &reply) override;
    bool write_current(MESSAGE &reply) override;
    // The offer as an update takes it, then committed as an offer when it was taken.
    void commit(MESSAGE &request) override;
    void discard(MESSAGE &request) override;
    // The offer the window sent becomes the talks' current one when the judge takes it.
    void update(MESSAGE &request) override;

    CONTRACT_OFFER_EDIT_SESSION *get_session() const;

    PERSON *person = nullptr;
    TEAM_BASE *team = nullptr;
    uint8_t existed = 0;

private:
    bool take_offer(MESSAGE &request);
};

// The screen factory's server step for screen 20, after the common handling.
bool contract_offer_server(MESSAGE &message, const SELECT_SCREEN_INFO &request);
