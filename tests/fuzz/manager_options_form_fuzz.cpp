// The manager options form's readers: the first byte picks one (bit 0 clear: the game
// side's request, a team then the options, checked against staff information read from the
// rest and handed to the server entry, which without a game answers nothing; set: the
// window's opened reply, the staff information then the two options, as the form reads it).
//
// Beyond not crashing: options the check takes hold only flags of 0 or 1 and staff members
// the staff list names, and the staff list read stays within what its count byte can say.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "database/database.h"
#include "database/persons/person.h"
#include "foundation/message.h"
#include "foundation/select_screen_info.h"
#include "game_screens/manager_options_screen.h"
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
        TEAM_BASE *team = nullptr;
        MANAGER_OPTIONS_STATE sent;
        MANAGER_OPTIONS_STAFF staff;
        STAFF_OPTIONS original;
        if (database.read_team_reference(team, body) && sent.read(body) && staff.read(body, database) &&
            manager_options_offered(sent.options, original, staff)) {
            const STAFF_OPTIONS &options = sent.options;
            fuzz::check(options.assistant_handles_training <= 1 && options.assistant_arranges_friendlies <= 1,
                        "the assistant's flags are 0 or 1");
            for (const STAFF_OPTIONS::TEAM_ENTRY &entry : options.team) {
                fuzz::check(entry.renewals_by_assistant <= 1 && entry.coach_takes_friendlies <= 1 &&
                                entry.human_controls <= 1 && entry.use_current_tactics <= 1,
                            "a side's flags are 0 or 1");
                bool listed = entry.staff == -1;
                for (int32_t i = 0; !listed && i < staff.people.get_count(); ++i)
                    listed = staff.people.get(i) && staff.people.get(i)->get_index() == entry.staff;
                fuzz::check(listed, "a side's staff member is one the list offers");
            }
        }
        body.seek(0);
        SELECT_SCREEN_INFO record;
        record.screen_id = MANAGER_OPTIONS_SCREEN::screen_id;
        record.request_code = data[0] >> 1;
        fuzz::check(!MANAGER_OPTIONS_SCREEN::server_receive(body, record), "no game, no reply");
        return 0;
    }
    MANAGER_OPTIONS_SCREEN form(static_cast<TEAM_BASE *>(nullptr));
    form.read_data(SIMPLE_FORM_SCREEN::opened_reply, body);
    fuzz::check(form.get_staff().people.get_count() <= 255, "no more staff than the count byte says");
    fuzz::check(form.get_form_state() == SIMPLE_FORM_SCREEN::form_ready ||
                    form.get_form_state() == SIMPLE_FORM_SCREEN::form_new,
                "a reply read whole makes the form ready, else it waits");
    return 0;
}
