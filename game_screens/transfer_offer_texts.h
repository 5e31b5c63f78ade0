// What the transfer offer form says about the deal, built on the client from the draft, the
// offer it opened with, the other party's terms and the facts around the deal: the summary
// above the form, the sentence that repeats the other party's terms, the notes by the kind
// of deal, and the offer's value. Money in the summary is a link that sets the fee.
#pragma once

#include "foundation/raw_string.h"

#include <cstdint>
#include <vector>

class PROPERTY_LIST;
class TRANSFER_OFFER_CONTEXT;
class TRANSFER_OFFER_SERVER_CONTEXT;
class TRANSFER_OFFER_STATE;

namespace transfer_offer_links {
// The form's action a money link sends, with the amount in 'valu'.
constexpr uint32_t set_amount = 0x63686361u; // 'chca'
} // namespace transfer_offer_links

// What the texts are made of; the screen works out whose side the manager is on and
// whether the form may still be edited.
struct TRANSFER_OFFER_TEXTS
{
    const TRANSFER_OFFER_STATE &current;
    const TRANSFER_OFFER_STATE &original;
    const TRANSFER_OFFER_STATE &terms;
    const TRANSFER_OFFER_CONTEXT &info;
    const TRANSFER_OFFER_SERVER_CONTEXT &key;
    bool seller = false;
    bool editable = true;
};

struct TRANSFER_OFFER_NOTE
{
    RAW_STRING text;
    bool red = false;
};

// The fee and the exchange players' values, then the instalments when their months are
// positive, then every add-on in force; summed in 64 bits, so that no count of a per-game
// fee can turn it negative.
int64_t compute_offer_value(const TRANSFER_OFFER_STATE &state, bool with_base, bool with_instalments,
                            bool with_addons);
// A value as money can show it: at most 2,147,483,647.
int32_t shown_offer_value(int64_t value);

// An active release fee is met by a plain transfer paying at least that fee up front.
bool offer_meets_release_fee(const TRANSFER_OFFER_CONTEXT &info, const TRANSFER_OFFER_STATE &state);

// The other party's terms in a sentence: offering (shown to a seller) or asking (shown to a
// buyer), with a transfer's add-ons; empty when offering in answer to an enquiry.
RAW_STRING describe_terms(const TRANSFER_OFFER_TEXTS &texts, bool offering);
// The summary above the form.
RAW_STRING offer_summary_text(const TRANSFER_OFFER_TEXTS &texts);
// The notes for the kind of deal, in their order.
std::vector<TRANSFER_OFFER_NOTE> offer_notes(const TRANSFER_OFFER_TEXTS &texts);
