// What a club holding a player's contract wants for him in a transfer, in view of one
// buying club or of any, with the reasons the figure rose; and the holding club's softer
// limit built on it. PLAYER::get_transfer_fee_value and CLUB::get_fee_limit_for_player
// answer from here. Nothing is changed.
#pragma once

#include <cstdint>

class CLUB;
class PLAYER;

// The reason bits of the fee, in the high byte of the reason word.
namespace fee_reasons {
constexpr uint16_t long_contract = 0x0100;
constexpr uint16_t very_happy = 0x0200;
constexpr uint16_t happy = 0x0400;
constexpr uint16_t market_rival = 0x0800;
constexpr uint16_t market_league = 0x1000;
constexpr uint16_t youth_premium = 0x2000;
} // namespace fee_reasons

// The options of the fee.
namespace fee_options {
// A human manager's asking price does not stand: the club's figure is worked out.
constexpr uint8_t ignore_asking_price = 0x2;
} // namespace fee_options

// What the shortlists know of the holding club and the player; the premiums of big clubs
// ask it.
struct FEE_SHORTLIST_VIEW
{
    // The shortlist manager is running and keeps a record for the holding club.
    bool club_record = false;
    // The player is on that record.
    bool on_record = false;
};

// The shortlists' view of the club and the player as the shortlist manager holds it.
FEE_SHORTLIST_VIEW get_fee_shortlist_view(const CLUB *holding, const PLAYER &player);

// The fee; 0 without a holding club, without his club contract or when his transfer value
// for the club is 0. reasons, when given, is cleared and gets the reason bits; youth
// enables the young-potential premium.
int32_t value_transfer_fee(const PLAYER &player, const CLUB *holding, const CLUB *buying, uint16_t *reasons,
                           uint8_t options, uint8_t youth, const FEE_SHORTLIST_VIEW &shortlist);

// The club's limit for the player: his fee up to the club's figure m, above it m and a
// tenth of the excess.
int32_t get_club_fee_limit(const CLUB &club, const PLAYER &player, const CLUB *other);
