/*
 * Builds the message for changes confirmed during a match by comparing an old set and its
 * substitution pairs with the new ones. The parts come in a fixed order: substitutions, captain,
 * set-piece takers. The general line about tactics is used only when none of these produced any
 * words. The answer is kept apart from the message, since a change can be found that has no text.
 */
#include "match/tactical_change_description.h"

#include "database/persons/person.h"
#include "database/record_lookup.h"
#include "foundation/raw_string.h"
#include "match/tactics_info.h"
#include "match/ts_substitution.h"

namespace {

// The top bit marks an empty slot byte: 0 to 127 are set, while 255 reads as -1 and is not.
bool is_set(uint8_t byte)
{
    return static_cast<int8_t>(byte) >= 0;
}

// A pair counts only when both its slots are set, so a half-filled one is left out. A null list
// counts as 0.
int32_t count_planned(const TS_SUBSTITUTION *pairs, uint8_t count)
{
    int32_t planned = 0;
    for (int32_t i = 0; pairs && i < count; ++i)
        if (is_set(pairs[i].brought_on) && is_set(pairs[i].taken_off))
            ++planned;
    return planned;
}

// The person in the set's slot; none for a slot no sheet has, such as the 255 of a pair
// that brings nobody on.
const PERSON *person_in_slot(const TACTICS_INFO &set, uint8_t slot)
{
    if (slot >= TACTICS_INFO::selection_count)
        return nullptr;
    return find_person_at(set.get_selected_player(slot));
}

// Stands in for a missing person, whose placeholder reads as nothing.
class NOBODY : public STRING_CLIENT
{
public:
    uint8_t get_text(RAW_STRING &output, const char *format) const override
    {
        output.clear();
        return 0;
    }
    const char *get_type_name() const override { return "person"; }
};

void insert_person(RAW_STRING &text, int32_t n, const PERSON *person)
{
    static const NOBODY nobody;
    if (person)
        text.insert_client(int16_t(n), person);
    else
        text.insert_client(int16_t(n), &nobody);
}

// A further text goes after two line breaks and a space.
void join(RAW_STRING &main, const RAW_STRING &extra)
{
    if (main.is_empty()) {
        main = extra;
        return;
    }
    RAW_STRING joined;
    joined.translate("\n\n <%string#1>", 0);
    joined.insert_string(1, extra);
    main.append(joined);
}

} // namespace

bool describe_tactical_changes(const TACTICS_INFO &old_set, const TS_SUBSTITUTION *old_pairs, uint8_t old_count,
                               TACTICS_INFO &new_set, const TS_SUBSTITUTION *new_pairs, uint8_t new_count,
                               RAW_STRING *output)
{
    static const char *const named_substitutions[] = {
        "<%person#1> has been brought on to replace <%person#2>.",
        "<%person#1> has been brought on to replace <%person#2> and <%person#3> is brought on for <%person#4>.",
        "<%person#1> has been brought on to replace <%person#2>, <%person#3> is brought on for <%person#4> and "
        "<%person#5> will replace <%person#6>.",
    };
    bool changed = false;
    RAW_STRING main;
    const int32_t planned = count_planned(new_pairs, new_count);
    // Only the two totals are compared. A fall to 0 is a change without words, which leaves the
    // message empty for the steps below.
    if (planned != count_planned(old_pairs, old_count)) {
        changed = true;
        if (planned >= 1 && planned <= 3) {
            // Pairs are planned from the first free one, so the counted pairs come first.
            main.translate(named_substitutions[planned - 1], 0);
            // Pair i fills placeholders 2i + 1 and 2i + 2: with two planned, the second pair (i =
            // 1) gives persons 3 and 4.
            for (int32_t i = 0; i < planned; ++i) {
                insert_person(main, 2 * i + 1, person_in_slot(new_set, new_pairs[i].brought_on));
                insert_person(main, 2 * i + 2, person_in_slot(new_set, new_pairs[i].taken_off));
            }
        } else if (planned >= 4) {
            main.translate("You have made <%number#1-text> substitutions.", 0);
            main.insert_number(1, planned);
        }
    }

    RAW_STRING extra;
    // A negative captain means none is chosen. This counts as a change even if the old set had
    // none either.
    if (new_set.roles.captain < 0) {
        changed = true;
        new_set.roles.captain = new_set.get_selected_player(0);
        extra.translate("You have not selected a captain, <%person#1> will be selected.", 0);
        insert_person(extra, 1, person_in_slot(new_set, 0));
    } else if (new_set.roles.captain != old_set.roles.captain) {
        changed = true;
        extra.translate("You have selected <%person#1> as your captain.", 0);
        insert_person(extra, 1, find_person_at(new_set.roles.captain));
    }
    // Joining an empty text would still add the line breaks to the message.
    if (!extra.is_empty())
        join(main, extra);

    if (new_set.roles.takers_differ(old_set.roles)) {
        changed = true;
        RAW_STRING takers;
        takers.translate("You have made changes to your set piece takers.", 0);
        join(main, takers);
    }
    // A message with words has already set the answer to true, so skipping this comparison loses
    // nothing.
    if (main.is_empty() && old_set.tactic != new_set.tactic) {
        changed = true;
        main.translate("You have made tactical changes.", 0);
    }
    // The caller's text is replaced even when nothing changed, and is then empty.
    if (output)
        *output = main;
    return changed;
}
