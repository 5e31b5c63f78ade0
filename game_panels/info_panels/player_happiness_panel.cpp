/*
 * Fills a set of captioned lines about a player's mood and decides which of them the viewer may
 * see. fill() derives two conditions from the happiness record, whether the player has a club and
 * whether the viewer is at that club, and each line is shown or hidden by one of them. The state
 * text alone depends on neither. Lists of wishes, concerns and promises go through one helper that
 * joins them or says "None".
 */
#include "game_panels/info_panels/player_happiness_panel.h"

#include "database/persons/contract.h"
#include "foundation/array.h"
#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "game_panels/info_panels/panel_support.h"
#include "managers/morale/morale_manager.h"
#include "managers/morale/player_happiness_info.h"
#include "news/player_description.h"

#include <vector>

using namespace panel_support;

namespace {

// The texts of a list, in its order, with the separator; "None" for an empty list.
RAW_STRING joined_or_none(const ARRAY<RAW_STRING, int32_t> &list, const char *separator)
{
    // A flag without words of its own adds an empty text, which would show as a stray
    // separator.
    std::vector<RAW_STRING> texts;
    // With ", " as separator, the texts "A", "" and "B" become "A, B".
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (list.get(i).get_length() > 0)
            texts.push_back(list.get(i));
    // Tested on the filtered texts and not on the list, so a list holding only empty texts also
    // reads "None".
    if (texts.empty()) {
        RAW_STRING none;
        none.translate("None", 0);
        return none;
    }
    return join(texts, separator);
}

} // namespace

PERSISTENT *PLAYER_HAPPINESS_PANEL::CLASS_INFO::create() const
{
    return new PLAYER_HAPPINESS_PANEL;
}

const PERSISTANT_CLASS_INFO &PLAYER_HAPPINESS_PANEL::get_static_class_info()
{
    // Created on first use and kept for the whole run, because callers hold it by reference.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool PLAYER_HAPPINESS_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "player happiness", value) || CONTAINER::get_property(key, value);
}

void PLAYER_HAPPINESS_PANEL::fill(const PLAYER_HAPPINESS_INFO &happiness, uint16_t promises, uint32_t wishes_low,
                                  uint32_t wishes_high, int8_t personality, const PLAYER_DESCRIPTION &description)
{
    const bool at_club = happiness.club != nullptr;
    // The viewer flag counts only when there is a club, so own_club always implies at_club. Wishes
    // and promises depend on this stricter condition.
    const bool own_club = at_club && happiness.viewer_at_his_club != 0;
    if (WIDGET *widget = state.get(*this)) {
        RAW_STRING text;
        happiness.write_status_text(text);
        set_text(widget, text);
    }
    if (CONTAINER *line = wishes_line.get(*this)) {
        // show_line() is called for both outcomes, so a panel filled again for another player
        // corrects what the last one left. The text is gathered only when the line is shown.
        show_line(line, own_club);
        if (own_club) {
            ARRAY<RAW_STRING, int32_t> list;
            happiness.list_possible_concerns(wishes_low, wishes_high, list);
            set_text(wishes.get(*this), joined_or_none(list, ", "));
        }
    }
    if (CONTAINER *line = concerns_line.get(*this)) {
        show_line(line, at_club);
        if (at_club) {
            ARRAY<RAW_STRING, int32_t> list;
            happiness.list_concerns(list);
            // Concerns are separated by a full stop where the other lists use commas.
            set_text(concerns.get(*this), joined_or_none(list, ". "));
        }
    }
    if (CONTAINER *line = promises_line.get(*this)) {
        show_line(line, own_club);
        if (own_club) {
            TEXT_LIST list;
            list_promises(promises, list);
            set_text(promises_text.get(*this), joined_or_none(list, ", "));
        }
    }
    if (CONTAINER *line = personality_line.get(*this)) {
        // A negative personality means there is none to name; the whole line goes, and the value
        // never reaches the name lookup.
        const bool shown = at_club && personality >= 0;
        show_line(line, shown);
        if (shown) {
            RAW_STRING text;
            MORALE_MANAGER::get_personality_name(personality, text);
            set_text(personality_text.get(*this), text);
        }
    }
    if (CONTAINER *line = description_line.get(*this)) {
        show_line(line, at_club);
        if (at_club) {
            RAW_STRING text;
            text.translate("{upper}<%player_description#1>", 0);
            // The description replaces marker 1 of the template, which must therefore be
            // translated first.
            text.insert_client_ref(1, description);
            set_text(description_text.get(*this), text);
        }
    }
}

namespace {

const CLASS_INFO_ENTRY entered_player_happiness_panel(class_entry_kinds::widgets,
                                                      &PLAYER_HAPPINESS_PANEL::get_static_class_info);

} // namespace
