/*
 * Marks which players of a match share a surname, and whether their initials match too.
 * set_display_names first gathers an entry for each player whose person is found, holding a
 * pointer to the form byte in his statistics, then compares each pair once and writes through
 * those pointers. Forms are only raised here and never reset, so a value already in the byte
 * stays.
 */
#include "match/match_player_name.h"

#include "database/persons/person.h"
#include "database/record_lookup.h"
#include "foundation/del_array.h"
#include "match/match_stats.h"

namespace {

STRING person_text(const PERSON *person, const char *form)
{
    STRING text(form);
    text.insert_client(1, person);
    return text;
}

} // namespace

void MATCH_STATS::set_display_names()
{
    DEL_STEP_ARRAY<MATCH_PLAYER_NAME *, int8_t, 46> names;
    for (MATCH_TEAM_STATS &side : sides)
        for (MATCH_PLAYER_STATS &player : side.players) {
            // A negative index stands for no person; such a player gets no entry and keeps his
            // form.
            PERSON *person = player.person < 0 ? nullptr : find_person_at(player.person);
            if (!person)
                continue;
            auto *entry = new MATCH_PLAYER_NAME;
            entry->person = person;
            entry->surname = person_text(person, "<%person#1-surname>");
            entry->display_name_form = &player.display_name_form;
            names.add(entry);
        }
    // Surnames compare as the program compares every text, byte by byte; both sides'
    // players are compared, as one screen names them all.
    const int32_t count = names.get_count();
    for (int32_t i = 0; i < count; ++i) {
        MATCH_PLAYER_NAME *first = names.get(i);
        for (int32_t j = i + 1; j < count; ++j) {
            MATCH_PLAYER_NAME *second = names.get(j);
            if (!first->surname.equals(second->surname))
                continue;
            const STRING first_initial = person_text(first->person, "<%person#1-reversed_initial>");
            const STRING second_initial = person_text(second->person, "<%person#1-reversed_initial>");
            // Form 2 overwrites a 1 from an earlier pair, while 1 is written only over 0, so the
            // stronger clash wins whatever the order of pairs.
            if (first_initial.equals(second_initial)) {
                *first->display_name_form = 2;
                *second->display_name_form = 2;
                continue;
            }
            for (uint8_t *form : {first->display_name_form, second->display_name_form})
                if (*form == 0)
                    *form = 1;
        }
    }
}
