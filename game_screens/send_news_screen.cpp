#include "game_screens/send_news_screen.h"

#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/message.h"
#include "foundation/raw_string.h"
#include "foundation/select_screen_info.h"
#include "game/game.h"
#include "news/kinds/friendly_news.h"
#include "news/news.h"

bool SEND_NEWS_SCREEN::server_receive(MESSAGE &message, const SELECT_SCREEN_INFO &request)
{
    if (request.request_code != send_request)
        return false;
    DATABASE *database = get_database();
    PERSON *person = nullptr;
    RAW_STRING subject;
    RAW_STRING body;
    if (!database || !database->read_person_reference(person, message) || !subject.unpack(message) ||
        !body.unpack(message))
        return false;
    auto *recipient = dynamic_cast<HUMAN_NON_PLAYER *>(person);
    const GAME *game = get_game();
    // The sender is the window's own human, never a person the request names.
    HUMAN_NON_PLAYER *sender = game ? game->get_human_for_client(request) : nullptr;
    NEWS *news = get_news();
    if (!recipient || !sender || !news)
        return false;
    HUMAN_MESSAGE_NEWS item;
    item.setup(sender, subject, body);
    return news->send_news_to_human(item, recipient, message_importance);
}
