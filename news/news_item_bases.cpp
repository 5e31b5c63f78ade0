/*
 * Holds the behaviour that families of news items share: how much a transfer matters, the wording
 * of a player list, the two note buttons, and the opening and closing of a media question. The
 * note family keeps its state in the attachment, which picks the button, carries out its action
 * and is streamed as the kind's data. The media family moves between waiting and closed through
 * the status and marks the item changed each time.
 */
#include "news/news_buttons.h"
#include "news/news_item_bases.h"

#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "screen_framework/screen.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <cstdlib>

namespace {


constexpr uint8_t loan_kind = 3;
constexpr uint8_t trial_kind = 4;
// A loan or trial matters this much less than a move.
constexpr int32_t short_stay_discount = 2;

int32_t job_level(uint8_t job)
{
    // The player test comes first, so a job that passes both tests counts as a player's, 4 and not
    // 7.
    if (job_is_player(job))
        return 4;
    if (job_is_manager(job))
        return 7;
    return 1;
}

} // namespace

uint8_t TRANSFER_NEWS_ITEM::importance(uint8_t player_job, uint8_t job_offered, uint8_t offer_kind) const
{
    if (player_job == 0)
        return 1;
    if (job_offered == 0)
        job_offered = player_job;
    // Equal jobs return their level at once, before any averaging or discount: a player's job on
    // both sides gives 4.
    if (player_job == job_offered)
        return static_cast<uint8_t>(job_level(job_offered));
    // The halves are dropped: a player (4) offered a manager's job (7) gives 11 / 2 = 5, or 3 on
    // loan. Two different jobs of level 1 give 1, which a loan takes to -1 and the last line back
    // to 0.
    int32_t level = std::abs((job_level(player_job) + job_level(job_offered)) / 2);
    if (offer_kind == loan_kind || offer_kind == trial_kind)
        level -= short_stay_discount;
    // Below 0 the byte would wrap round to the highest interest.
    return static_cast<uint8_t>(level < 0 ? 0 : level);
}

void TRANSFER_NEWS_ITEM::player_list_text(int32_t count, PERSON *const persons[3], RAW_STRING &output)
{
    const char *const keys[] = {"<%person#1>", "<%person#1> and <%person#2>",
                                "<%person#1>, <%person#2> and <%person#3>"};
    // The bounds keep count - 1 inside the three keys; 0 or a negative count takes the number
    // wording, as 4 does.
    if (count >= 1 && count <= 3) {
        output.translate(keys[count - 1], 0);
        for (int32_t i = 0; i < count; ++i) {
            // A null person is skipped, and his placeholder is left without a name.
            if (persons[i])
                output.insert_client(static_cast<int16_t>(i + 1), persons[i], 0);
        }
    } else {
        output.translate("<%number#1> players", 0);
    }
    output.insert_number(1, count);
}

void NEWS_ITEM_WITH_NOTE::add_action_buttons(CONTAINER &container)
{
    const bool sent = attachment.sent != 0;
    news_buttons::add_button(container, sent ? "View Notes" : "Add To Notes",
                             ACTION_EVENT(sent ? view_notes_action : add_to_notes_action));
}

bool NEWS_ITEM_WITH_NOTE::handle_action(CONTAINER &container, const EVENT &event)
{
    if (event.get_type() != ACTION_EVENT::action_type)
        return false;
    const uint32_t action = event.get_value(ACTION_EVENT::action_key).get_unsigned_long();
    if (action == add_to_notes_action) {
        // The cast yields null when the container is not a screen.
        attachment.add_to_notes(this, dynamic_cast<SCREEN *>(&container));
        return true;
    }
    if (action == view_notes_action) {
        attachment.view_notes(this, container);
        return true;
    }
    return false;
}

bool NEWS_ITEM_WITH_NOTE::write_kind_data(DATA_STREAM &stream) const
{
    return attachment.write(stream);
}

bool NEWS_ITEM_WITH_NOTE::read_kind_data(DATA_STREAM &stream)
{
    return attachment.read(stream);
}

bool MEDIA_NEWS_ITEM::mark_handled(HUMAN_NON_PLAYER *human)
{
    // Marked changed so that the closed state goes to the manager's client with the next inbox
    // list.
    mark_changed();
    set_status(no_response);
    set_response_window(2);
    return true;
}

bool MEDIA_NEWS_ITEM::write_kind_data(DATA_STREAM &stream) const
{
    return stream.write_char(manager_concerned);
}

bool MEDIA_NEWS_ITEM::read_kind_data(DATA_STREAM &stream)
{
    return stream.read_char(manager_concerned);
}

void MEDIA_NEWS_ITEM::await_response()
{
    mark_changed();
    set_status(needs_response);
    set_response_window(2);
}
