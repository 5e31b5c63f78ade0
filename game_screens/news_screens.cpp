// The screens news items open, entered as the program starts.
#include "news/news_screens.h"

#include "game_screens/contract_offer_screen.h"
#include "game_screens/friendly_screen.h"
#include "game_screens/hold_talks_screen.h"
#include "game_screens/int_friendly_inst_screen.h"
#include "game_screens/manager_speculation_response_screen.h"
#include "game_screens/media_response_screen.h"
#include "game_screens/notes_screen.h"
#include "game_screens/person_search_screen.h"
#include "game_screens/player_conflict_screen.h"
#include "game_screens/team_screen.h"
#include "game_screens/transfer_offer_confirm_screen.h"
#include "game_screens/transfer_offer_screen.h"

#include <new>

namespace {

// Fills the table of functions through which news code opens screens, so that the concrete screen
// classes need to be named only here. The functions capture nothing and pass their arguments
// straight on. Each uses the non-throwing new, so a caller gets null when memory runs out and must
// check for it.
NEWS_SCREENS makers()
{
    NEWS_SCREENS screens;
    screens.contract_offer = [](TEAM_BASE *team, PERSON *person, int32_t mode) -> SCREEN * {
        return new (std::nothrow) CONTRACT_OFFER_SCREEN(team, person, mode);
    };
    // The date comes by reference and is only sure to last for this call.
    screens.friendly = [](TEAM_BASE *team, const QV_SHORT_DATE &proposed_date, int32_t news_id) -> SCREEN * {
        return new (std::nothrow) FRIENDLY_SCREEN(team, proposed_date, news_id);
    };
    // The first two numbers are different things, the news type and the serial id of the one item.
    // Both are integers, so exchanging them would still compile.
    screens.media_response = [](uint16_t news_type_id, int32_t news_serial_id, TEAM_BASE *team,
                                PERSON *player, uint32_t story_flags, PERSON *other_person) -> SCREEN * {
        return new (std::nothrow)
            MEDIA_RESPONSE_SCREEN(news_type_id, news_serial_id, team, player, story_flags, other_person);
    };
    // The two masks are of one type and told apart by position alone, here and in player_conflict
    // below.
    screens.hold_talks = [](TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2,
                            int32_t news_serial_id) -> SCREEN * {
        return new (std::nothrow) HOLD_TALKS_SCREEN(team, player, mask_1, mask_2, news_serial_id);
    };
    // Takes the same first five arguments as hold_talks, then a mode and a follow-up value.
    screens.player_conflict = [](TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2,
                                 int32_t news_serial_id, int32_t mode, uint32_t follow_up) -> SCREEN * {
        return new (std::nothrow)
            PLAYER_CONFLICT_SCREEN(team, player, mask_1, mask_2, news_serial_id, mode, follow_up);
    };
    screens.international_friendly_instructions = [](const ARRAY<PERSON *, int32_t> &players,
                                                     const ARRAY<TEAM_BASE *, int32_t> &sides,
                                                     int32_t news_serial_id) -> SCREEN * {
        return new (std::nothrow) INT_FRIENDLY_INST_SCREEN(players, sides, news_serial_id);
    };
    screens.notes = [](PERSON *person) -> SCREEN * { return new (std::nothrow) NOTES_SCREEN(person); };
    // The player comes before the team here, unlike in the entries above that take both.
    screens.manager_speculation_response = [](PERSON *player, TEAM_BASE *team, TEAM_BASE *other_team,
                                              int32_t news_serial_id, uint8_t direction) -> SCREEN * {
        return new (std::nothrow)
            MANAGER_SPECULATION_RESPONSE_SCREEN(player, team, other_team, news_serial_id, direction);
    };
    // TRANSFER_OFFER_SCREEN has three entries: this one for a team, a player and a mode, and the
    // next two for a news item, where the item's type picks the constructor.
    screens.transfer_offer = [](TEAM_BASE *team, PERSON *player, uint8_t mode) -> SCREEN * {
        return new (std::nothrow) TRANSFER_OFFER_SCREEN(team, player, mode);
    };
    screens.transfer_offer_for_offer = [](const TRANSFER_OFFER_NEWS &item) -> SCREEN * {
        return new (std::nothrow) TRANSFER_OFFER_SCREEN(item);
    };
    screens.transfer_offer_for_negotiation = [](const TRANSFER_NEGOTIATION_NEWS &item) -> SCREEN * {
        return new (std::nothrow) TRANSFER_OFFER_SCREEN(item);
    };
    // Three teams and three numbers stand side by side in matching types, so a changed order in
    // the constructor has to be followed here by hand; the compiler would not notice.
    screens.transfer_offer_confirm = [](TEAM_BASE *human_team, PERSON *person, TEAM_BASE *selling_team,
                                        TEAM_BASE *buying_team, int32_t offer_number, int32_t offer_serial,
                                        int32_t news_serial) -> SCREEN * {
        return new (std::nothrow) TRANSFER_OFFER_CONFIRM_SCREEN(human_team, person, selling_team, buying_team,
                                                                offer_number, offer_serial, news_serial);
    };
    // The mode is fixed here, so the news side needs to know nothing of PERSON_SEARCH_SCREEN's
    // modes.
    screens.draft_search = []() -> SCREEN * {
        return new (std::nothrow) PERSON_SEARCH_SCREEN(PERSON_SEARCH_SCREEN::draft_mode);
    };
    screens.team = [](TEAM_BASE *team, NEWS_ITEM *request) -> SCREEN * {
        return new (std::nothrow) TEAM_SCREEN(team, request);
    };
    return screens;
}

// The variable exists for its initialiser: the comma runs enter_news_screens first and then yields
// true. This happens during static initialisation, whose order between source files is not fixed,
// so no other static initialiser may count on the table being filled. Nothing refers to this file
// by name, so a linker may leave it out if it is moved into a static library.
[[maybe_unused]] const bool entered = (enter_news_screens(makers()), true);

} // namespace
