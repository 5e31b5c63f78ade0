// The screens a news item opens (NEWS_ITEM::screen_to_open, a note's view), made from what
// the item holds. The screens' side enters the makers when the program starts
// (game_screens/news_screens.cpp); a program built without the screens leaves them empty,
// and an item then opens no screen.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class NEWS_ITEM;
class PERSON;
class QV_SHORT_DATE;
class SCREEN;
class TEAM_BASE;
class TRANSFER_NEGOTIATION_NEWS;
class TRANSFER_OFFER_NEWS;

// Which way a transfer speculation runs for the manager who answers it: the story names the
// club said to want the player (his club is the player's), or his club is said to want a
// player of the other.
namespace speculation_directions {
constexpr uint8_t other_club_buys = 1;
constexpr uint8_t own_club_buys = 2;
} // namespace speculation_directions

struct NEWS_SCREENS
{
    SCREEN *(*contract_offer)(TEAM_BASE *team, PERSON *person, int32_t mode) = nullptr;
    SCREEN *(*friendly)(TEAM_BASE *team, const QV_SHORT_DATE &proposed_date, int32_t news_id) = nullptr;
    SCREEN *(*media_response)(uint16_t news_type_id, int32_t news_serial_id, TEAM_BASE *team, PERSON *player,
                              uint32_t story_flags, PERSON *other_person) = nullptr;
    SCREEN *(*hold_talks)(TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2,
                          int32_t news_serial_id) = nullptr;
    SCREEN *(*player_conflict)(TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2,
                               int32_t news_serial_id, int32_t mode, uint32_t follow_up) = nullptr;
    SCREEN *(*international_friendly_instructions)(const ARRAY<PERSON *, int32_t> &players,
                                                   const ARRAY<TEAM_BASE *, int32_t> &sides,
                                                   int32_t news_serial_id) = nullptr;
    SCREEN *(*notes)(PERSON *person) = nullptr;
    SCREEN *(*manager_speculation_response)(PERSON *player, TEAM_BASE *team, TEAM_BASE *other_team,
                                            int32_t news_serial_id, uint8_t direction) = nullptr;
    SCREEN *(*transfer_offer)(TEAM_BASE *team, PERSON *player, uint8_t mode) = nullptr;
    SCREEN *(*transfer_offer_for_offer)(const TRANSFER_OFFER_NEWS &item) = nullptr;
    SCREEN *(*transfer_offer_for_negotiation)(const TRANSFER_NEGOTIATION_NEWS &item) = nullptr;
    SCREEN *(*transfer_offer_confirm)(TEAM_BASE *human_team, PERSON *person, TEAM_BASE *selling_team,
                                      TEAM_BASE *buying_team, int32_t offer_number, int32_t offer_serial,
                                      int32_t news_serial) = nullptr;
    // The person search in its draft mode.
    SCREEN *(*draft_search)() = nullptr;
    SCREEN *(*team)(TEAM_BASE *team, NEWS_ITEM *request) = nullptr;
};

void enter_news_screens(const NEWS_SCREENS &screens);
const NEWS_SCREENS &get_news_screens();

// The screen the maker makes; none when the program has no screens.
template <class MAKER, class... ARGS> SCREEN *make_news_screen(MAKER maker, ARGS &&...args)
{
    return maker ? maker(static_cast<ARGS &&>(args)...) : nullptr;
}
