// The contract form's readers: the first byte picks one (bit 0 clear: the game side's
// request, a key then an offer, judged against the fuzz world's block and handed to the
// server entry, which without a game answers nothing; set: the window's opened reply, the
// block then the demands and the offer, as the form reads it).
//
// Beyond not crashing: an offer the judge takes is within the block's limits, and the
// clause lists read stay within what their count byte can say.
#include "contract_offer_world.h"
#include "fuzz_support.h"

#include "database/database.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game_screens/contract_offer_screen.h"
#include "game_screens/contract_offer_server.h"
#include "game_screens/simple_form_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string run = fuzz::prepare();
    static DATABASE database;
    if (size < 1 || size > 16384)
        return 0;
    fuzz::build_small_world(database, true);
    QVOS_MSG body;
    body.write_bytes(data + 1, int32_t(size - 1));
    body.seek(0);
    if ((data[0] & 1) == 0) {
        CONTRACT_OFFER_CONTEXT block;
        CONTRACT_OFFER_STATE demands;
        fuzz::build_contract_offer_block(block, demands);
        CONTRACT_OFFER_KEY key;
        CONTRACT_OFFER_STATE offer;
        const char *refusal = nullptr;
        if (key.read(body, database) && offer.read(body) && judge_contract_offer(block, demands, offer, refusal)) {
            const int32_t maximum = contract_offer_wage_maximum(block, offer);
            fuzz::check(offer.wage <= maximum, "the wage is at most the maximum");
            for (const int32_t bonus : offer.bonuses)
                fuzz::check(bonus <= maximum, "every bonus is at most the maximum");
            fuzz::check(offer.signing_fee <= block.maximum_signing_fee, "the fee is at most the club's highest");
            for (int32_t i = 0; i < offer.clauses.get_count(); ++i)
                fuzz::check(offer.clauses.get(i).kind <= 5, "only the form's clause kinds are taken");
        }
        body.seek(0);
        SELECT_SCREEN_INFO record;
        record.screen_id = 20;
        record.request_code = data[0] >> 1;
        fuzz::check(!contract_offer_server(body, record), "no game, no reply");
        return 0;
    }
    CONTRACT_OFFER_SCREEN form(nullptr, nullptr, 0);
    form.read_data(SIMPLE_FORM_SCREEN::opened_reply, body);
    fuzz::check(form.get_demands().clauses.get_count() <= 255 && form.get_offer().clauses.get_count() <= 255,
                "no more clauses than the count byte says");
    fuzz::check(form.get_form_state() == SIMPLE_FORM_SCREEN::form_ready || form.get_form_state() == SIMPLE_FORM_SCREEN::form_new,
                "a reply read whole makes the form ready, else it waits");
    return 0;
}
