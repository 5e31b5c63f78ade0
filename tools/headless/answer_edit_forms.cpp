/*
 * Turns text commands into the answers a human manager gives: transfer status, job applications,
 * talks, complaints, media stories and news items. The open functions ask the session class for a
 * refusal, then make a session and add it to the manager; for status, talks and complaints a
 * session already open for the same team and player is handed back instead. The set functions
 * change one named field of such a session and leave committing to the caller, whereas
 * answer_media and answer_news finish the answer at once. Talks, complaints and media stories are
 * reached through a news item, whose screen arguments form_of catches in the shared taken_form.
 * Every failure comes back as false or null with its reason in refusal.
 */
#include "tools/headless/answer_edit_forms.h"
#include "tools/headless/edit_lookups.h"

#include "database/clubs/team.h"
#include "database/database_table.h"
#include "database/persons/human_non_player.h"
#include "game_screens/media_response_screen.h"
#include "managers/edit_session.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/job_talks_edit_sessions.h"
#include "managers/edit_sessions/player_conflict_edit_session.h"
#include "managers/edit_sessions/response_edit_sessions.h"
#include "managers/edit_sessions/transfer_status_edit_session.h"
#include "news/news_item.h"
#include "news/news_screens.h"

namespace headless_answer_forms {

namespace {

using edit_lookups::person_by_id;
using edit_lookups::read_number;
using edit_lookups::record_by_id;

// Returns false so that a setter can end with this call for a field it does not know.
bool no_field(const std::string &field, std::string &refusal)
{
    refusal = "The session has no field \"" + field + "\".";
    return false;
}

// What the item of his inbox opens, as its button would: the screen's kind and what the
// item makes it from. The driver has no screens, so it takes the item's arguments to the
// screen's maker in their place.
struct FORM
{
    enum class KIND
    {
        none,
        talks,
        conflict,
        media
    };
    // Stays none when there is no such item or when it opens none of the three screens; callers
    // compare the kind before they touch the pointers, which are null then.
    KIND kind = KIND::none;
    TEAM_BASE *team = nullptr;
    PERSON *player = nullptr;
    uint32_t mask_1 = 0;
    uint32_t mask_2 = 0;
    int32_t mode = 0;
    uint32_t follow_up = 0;
    // Filled for every media story, while team, player and story_flags stay empty unless the
    // screen answers that type.
    uint16_t story_type = 0;
    uint32_t story_flags = 0;
};

// The form the makers below take while form_of asks the item for its screen.
FORM taken_form;

// Finds out what an item would open by letting it open it: the makers are swapped for ones that
// only write down their arguments, the item is asked for its screen, and the former makers are put
// back. The makers and taken_form are shared by the whole program, so calls must not overlap.
FORM form_of(HUMAN_NON_PLAYER *human, int32_t serial)
{
    NEWS_ITEM *item = human->find_news_item(serial);
    if (!item)
        return FORM();
    NEWS_SCREENS takers;
    takers.hold_talks = [](TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2,
                           int32_t) -> SCREEN * {
        // The values are matched to the fields by position, so changing the order of the fields in
        // FORM changes what is stored here. Fields not listed keep their defaults.
        taken_form = FORM{FORM::KIND::talks, team, player, mask_1, mask_2};
        return nullptr;
    };
    takers.player_conflict = [](TEAM_BASE *team, PERSON *player, uint32_t mask_1, uint32_t mask_2, int32_t,
                                int32_t mode, uint32_t follow_up) -> SCREEN * {
        taken_form = FORM{FORM::KIND::conflict, team, player, mask_1, mask_2, mode, follow_up};
        return nullptr;
    };
    takers.media_response = [](uint16_t news_type_id, int32_t, TEAM_BASE *team, PERSON *player,
                               uint32_t story_flags, PERSON *) -> SCREEN * {
        // The screen keeps the team, the player and the answers of the stories it answers
        // only.
        taken_form = FORM{FORM::KIND::media};
        // Set outside the condition below, since answer_media hands the type to respond() for
        // every media story.
        taken_form.story_type = news_type_id;
        if (MEDIA_RESPONSE_SCREEN::answers_story(news_type_id)) {
            taken_form.team = team;
            taken_form.player = player;
            taken_form.story_flags = story_flags;
        }
        return nullptr;
    };
    // Kept before the takers go in; afterwards the former makers could no longer be had.
    const NEWS_SCREENS entered = get_news_screens();
    // Without this an item that calls none of the makers would seem to open the form of the call
    // before.
    taken_form = FORM();
    enter_news_screens(takers);
    // None: every maker entered here takes the form and makes no screen.
    item->screen_to_open();
    // From here on news items open real screens again, or whatever had been entered before.
    enter_news_screens(entered);
    return taken_form;
}

// One answer of those open, given as a whole number.
bool read_answer(const std::string &value, uint32_t open, uint32_t &answer)
{
    int32_t bits = 0;
    // A number with one bit set has nothing in common with itself less one: 4 & 3 is 0, but 6 & 5
    // is 4, so 6 is refused. Zero would pass that test and is kept out by the lower bound of 1.
    // The bit must also be open: with open at 5, the answer 4 is taken and 2 is not. On refusal
    // the answer is left as it was.
    if (!read_number(value, 1, 0xFFFF, bits) || (bits & (bits - 1)) != 0 || !(open & uint32_t(bits)))
        return false;
    answer = uint32_t(bits);
    return true;
}

} // namespace

EDIT_SESSION *open_status(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                          std::string &refusal)
{
    TEAM_BASE *team = edit_lookups::team_or_his(human, key1);
    PERSON *player = person_by_id(key2);
    // Has to come first, because the lookup below reads the index of both team and player.
    if (const char *text = SET_TRANSFER_STATUS_EDIT_SESSION::get_refusal(human, team, player)) {
        refusal = text;
        return nullptr;
    }
    // Opening the same player twice gives the same session, with the fields set so far, rather
    // than a second one.
    if (EDIT_SESSION *open = manager.find_edit_session(human, edit_session_types::set_transfer_status,
                                                       team->get_index(), player->get_index()))
        return open;
    auto *session = new SET_TRANSFER_STATUS_EDIT_SESSION(team, player);
    manager.add_edit_session(human, session);
    return session;
}

// The session must come from open_status, since the cast does not check its kind. Each call
// changes one field, and a refused value leaves the state as it was.
bool set_status(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal)
{
    SET_TRANSFER_STATUS_STATE &edited = static_cast<SET_TRANSFER_STATUS_EDIT_SESSION *>(session)->edited;
    int32_t number = 0;
    if (field == "price") {
        if (!read_number(value, 0, INT32_MAX, number)) {
            refusal = "The asking price cannot be below nothing.";
            return false;
        }
        edited.asking_price = number;
    } else if (field == "status") {
        if (!read_number(value, 0, 7, number)) {
            refusal = "The squad status must be one of the seven statuses.";
            return false;
        }
        edited.squad_status = static_cast<uint8_t>(number);
    } else if (field == "listing") {
        if (!read_number(value, 0, 255, number)) {
            refusal = "The listing takes the flags 0-255.";
            return false;
        }
        // The range above ends at 255, so the flags fit the single byte without loss.
        edited.transfer_status = static_cast<uint8_t>(number);
    } else if (field == "policy") {
        if (!read_number(value, 0, SET_TRANSFER_STATUS_STATE::policy_count, number)) {
            refusal = "The answer to offers is one of 0-6.";
            return false;
        }
        // Policies count from 1 and at most one is set: 3 sets the third and clears the others,
        // while 0 matches none and clears them all.
        for (int32_t p = 1; p <= SET_TRANSFER_STATUS_STATE::policy_count; ++p)
            edited.policy(p) = p == number ? 1 : 0;
    } else {
        return no_field(field, refusal);
    }
    return true;
}

// Judges the state as a whole, after the fields have been set, and changes nothing. As in
// set_status, the session must be one from open_status.
bool check_status(EDIT_SESSION *session, std::string &refusal)
{
    if (const char *text = static_cast<SET_TRANSFER_STATUS_EDIT_SESSION *>(session)->get_commit_refusal()) {
        refusal = text;
        return false;
    }
    return true;
}

EDIT_SESSION *open_job(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                       std::string &refusal)
{
    // The cast gives null for a missing record and for one that is not a team, so the check of the
    // refusal below has to deal with both.
    TEAM_BASE *team = dynamic_cast<TEAM_BASE *>(record_by_id(table_ids::teams, key1));
    // A second key of -1 means that none was given.
    if (key2 != -1) {
        refusal = "The application takes no second key.";
        return nullptr;
    }
    if (const char *text = APPLY_FOR_JOB_EDIT_SESSION::get_refusal(human, team)) {
        refusal = text;
        return nullptr;
    }
    auto *session = new APPLY_FOR_JOB_EDIT_SESSION(human, team);
    manager.add_edit_session(human, session);
    return session;
}

// The first key is the serial of a news item here, not a team; team and player come from what that
// item opens.
EDIT_SESSION *open_talks(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                         std::string &refusal)
{
    // A second key yields an empty form, so a wrong key, an unknown serial and an item of another
    // kind all end in the one refusal below.
    const FORM screen = key2 == -1 ? form_of(human, key1) : FORM();
    if (screen.kind != FORM::KIND::talks) {
        refusal = "There is no request for talks to answer.";
        return nullptr;
    }
    TEAM_BASE *team = screen.team;
    PERSON *player = screen.player;
    if (const char *text = HOLD_TALKS_EDIT_SESSION::get_refusal(human, team, player, key1)) {
        refusal = text;
        return nullptr;
    }
    const int32_t k1 = team->get_index();
    const int32_t k2 = player->get_index();
    // The open session is looked for before the committed one, so talks still being edited can be
    // taken up again, and only finished ones are refused.
    if (EDIT_SESSION *open = manager.find_edit_session(human, edit_session_types::hold_talks, k1, k2))
        return open;
    if (manager.find_committed_edit_session(human, edit_session_types::hold_talks, k1, k2)) {
        refusal = "The talks with the player are already arranged.";
        return nullptr;
    }
    // The serial goes along, so the session knows which item it answers.
    auto *session = new HOLD_TALKS_EDIT_SESSION(team, player, screen.mask_1, screen.mask_2, key1);
    manager.add_edit_session(human, session);
    return session;
}

bool set_talks(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal)
{
    auto *talks = static_cast<HOLD_TALKS_EDIT_SESSION *>(session);
    if (field != "choice")
        return no_field(field, refusal);
    // talk_subject holds the bits of the answers open in these talks. The chosen bit is written
    // straight into the session, and a refused value leaves the earlier choice in place.
    if (!read_answer(value, talks->talk_subject, talks->choice)) {
        refusal = "That answer is not open in these talks.";
        return false;
    }
    return true;
}

EDIT_SESSION *open_conflict(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, int32_t key1, int32_t key2,
                            std::string &refusal)
{
    // Works as in open_talks: the key is the item's serial, and a second key leads to the refusal
    // below.
    const FORM screen = key2 == -1 ? form_of(human, key1) : FORM();
    if (screen.kind != FORM::KIND::conflict) {
        refusal = "There is no complaint to answer.";
        return nullptr;
    }
    TEAM_BASE *team = screen.team;
    PERSON *player = screen.player;
    if (const char *text = PLAYER_CONFLICT_EDIT_SESSION::get_refusal(human, team, player, key1)) {
        refusal = text;
        return nullptr;
    }
    if (EDIT_SESSION *open = manager.find_edit_session(human, edit_session_types::player_conflict,
                                                       team->get_index(), player->get_index()))
        return open;
    // mode and follow_up have the width of the screen maker's arguments in FORM and are cut to 8
    // and 16 bits for the session.
    auto *session = new PLAYER_CONFLICT_EDIT_SESSION(team, player, screen.mask_1, screen.mask_2, key1,
                                                     static_cast<uint8_t>(screen.mode),
                                                     static_cast<uint16_t>(screen.follow_up));
    manager.add_edit_session(human, session);
    return session;
}

bool set_conflict(EDIT_SESSION *session, const std::string &field, const std::string &value, std::string &refusal)
{
    auto *conflict = static_cast<PLAYER_CONFLICT_EDIT_SESSION *>(session);
    // Read into a variable of its own because the session keeps the answer in 16 bits and
    // read_answer fills 32. Nothing is lost on the way back, as it accepts no more than 0xFFFF.
    uint32_t answer = 0;
    if (field != "answer")
        return no_field(field, refusal);
    if (!read_answer(value, conflict->allowed_answers, answer)) {
        refusal = "That answer is not open to the complaint.";
        return false;
    }
    conflict->answer = static_cast<uint16_t>(answer);
    return true;
}

// Takes a serial and a response from the rest of the command. Unlike talks and complaints, the
// answer never passes through the session manager, so there is nothing to set or commit
// afterwards.
bool answer_media(HUMAN_NON_PLAYER *human, std::istringstream &words, std::string &refusal)
{
    std::string serial_text;
    std::string response_text;
    int32_t serial = 0;
    int32_t response = 0;
    // The words are read before the numbers are parsed, so a missing word stops the check at once
    // and gives the same refusal as a bad number.
    if (!(words >> serial_text >> response_text) || !read_number(serial_text, INT32_MIN, INT32_MAX, serial) ||
        !read_number(response_text, 0, INT32_MAX, response)) {
        refusal = "media takes SERIAL RESPONSE";
        return false;
    }
    const FORM screen = form_of(human, serial);
    if (screen.kind != FORM::KIND::media) {
        refusal = "There is no media story to answer.";
        return false;
    }
    // The screen's session lives only while it answers.
    MEDIA_RESPONSE_EDIT_SESSION session(screen.team, screen.player, nullptr, uint32_t(response),
                                        static_cast<int32_t>(screen.story_flags));
    // The type is passed separately because the session was not given it. For a type the screen
    // does not answer, the session holds no team, no player and no story flags.
    session.respond(screen.story_type);
    return true;
}

// Makes, adds and commits the session in one call, so no session is handed back for further
// fields.
bool answer_news(EDIT_SESSION_MANAGER &manager, HUMAN_NON_PLAYER *human, std::istringstream &words,
                 std::string &refusal)
{
    std::string serial_text;
    std::string response_text;
    int32_t serial = 0;
    int32_t response = 0;
    if (!(words >> serial_text >> response_text) || !read_number(serial_text, INT32_MIN, INT32_MAX, serial) ||
        !read_number(response_text, 0, 255, response)) {
        refusal = "answer takes SERIAL RESPONSE";
        return false;
    }
    const NEWS_ITEM *item = human->find_news_item(serial);
    if (!item) {
        refusal = "There is no such news item to answer.";
        return false;
    }
    // The item itself decides which kind of session answers it, and null means that it made none.
    // The response goes in as one byte, which is why it was read with a limit of 255.
    NEWS_EDIT_SESSION *session = item->create_edit_session(human, static_cast<uint8_t>(response));
    if (!session) {
        refusal = "The answer could not be made.";
        return false;
    }
    // The session is added under the human first and then committed through the same manager.
    manager.add_edit_session(human, session);
    manager.commit_edit_session(session, false, false, false);
    return true;
}

} // namespace headless_answer_forms
