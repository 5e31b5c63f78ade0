#include "news/kinds/regeneration_news.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/playing_data.h"
#include "database/record_lookup.h"
#include "foundation/raw_string.h"
#include "managers/people/regeneration_records.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news_references.h"

using news_references::read_club;
using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_person;
using transfer_news::write_team;

namespace {

constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

void fill_person(RAW_STRING &text, const PERSON *person, int16_t index = 1)
{
    if (person)
        text.insert_client(index, person, link_variant);
}

void fill_club(RAW_STRING &text, const CLUB *club)
{
    if (club)
        text.insert_client(1, club, link_variant);
}

void fill_team(RAW_STRING &text, const TEAM_BASE *team)
{
    if (team)
        text.insert_client(1, team, link_variant);
}

void append_translated(RAW_STRING &output, const char *key)
{
    RAW_STRING piece;
    piece.translate(key, 0);
    output.append(piece);
}

CLUB *club_of(const TEAM_BASE *team)
{
    return team ? team->get_club() : nullptr;
}

POSITION_MASK positions_of(const PERSON *person)
{
    const auto *player = dynamic_cast<const PLAYER *>(person);
    const PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
    return data ? data->get_positions() : POSITION_MASK();
}

} // namespace

// ---- 700 and 703: a person and a byte

bool REGENERATION_PERSON_BYTE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, person) && stream.write_char(value);
}

bool REGENERATION_PERSON_BYTE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, person) && stream.read_char(value);
}

// ---- a retirement announced

bool REGENERATION_RETIRING_NEWS::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        output.translate("<%person#1-short> announces his retirement", 0);
        fill_person(output, person);
        return true;
    }
    if (part != 1)
        return false;
    const TEAM_BASE *team = person ? person->get_club_team() : nullptr;
    if (!team) {
        output.translate("<%person#1> has decided to retire from football.", 0);
        fill_person(output, person);
        return true;
    }
    output.translate("<%club#1-long>{s} <%person#1> has announced he will retire at the end of the season.",
                     0);
    fill_club(output, club_of(team));
    fill_person(output, person);
    const char *reason = nullptr;
    if (person->is_non_player()) {
        reason = "\n\nAfter many years in the game he feels it is time to call it a day.";
    } else if (person->is_player()) {
        switch (value) {
        case reason_younger_hands:
            reason = "\n\nHe thinks it is time to hand the helm over to younger hands.";
            break;
        case reason_prime:
            reason = "\n\nHe wants to retire while he's still in his prime.";
            break;
        case reason_injuries:
            reason = "\n\nContinuing injury problems have caused his zest for the game to ebb.";
            break;
        case reason_management:
            reason = "\n\nHe is hoping to move into a management role upon his retirement.";
            break;
        case reason_coaching:
            reason =
                "\n\nHe is planning to focus full-time upon his coaching career after retiring as a player.";
            break;
        case reason_media:
            reason = "\n\nAfter retirement he hopes to launch a career in the media.";
            break;
        default:
            break;
        }
    }
    if (reason)
        append_translated(output, reason);
    return true;
}

// ---- a retirement that has happened

void REGENERATION_RETIRED_NEWS::setup(PERSON *new_person, TEAM_BASE *new_team, uint8_t new_age,
                                      int16_t new_service_days, int16_t new_appearances, int16_t new_goals,
                                      uint8_t new_management)
{
    person = new_person;
    team = new_team;
    age = new_age;
    service_days = new_service_days;
    appearances = new_appearances;
    goals = new_goals;
    management = new_management;
}

bool REGENERATION_RETIRED_NEWS::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        output.translate("<%person#1-short> retires", 0);
    } else if (part == 1 && team) {
        if (service_days >= 3650) {
            output.translate(
                "Long serving <%string#1> <%person#1> of <%club#1> has retired from professional "
                "football.",
                0);
            RAW_STRING title;
            if (person)
                job_title_text(title, person->get_club_job(), false);
            output.insert_string(1, title);
            output.insert_number(1, service_days / 365);
        } else if (appearances >= 50 && int32_t(goals) * 5 >= int32_t(appearances) * 3) {
            // At least 0.6 goals a game, compared in whole numbers so that 36 in 60 counts.
            output.translate(
                "<%club#1>{s} goal scoring machine <%person#1> has retired from professional football.", 0);
        } else if (goals >= 150) {
            output.translate(
                "<%person#1>, a goal scoring legend at <%club#1>, has retired from professional football.",
                0);
        } else if (management) {
            output.translate("<%person#1> has resigned from his role at <%club#1> and retires from football "
                             "management.",
                             0);
        } else {
            output.translate("<%club#1>{s} <%person#1> has retired from professional football.", 0);
        }
        fill_club(output, club_of(team));
    } else if (part == 1) {
        output.translate(management ? "<%person#1> has retired from football management."
                                    : "<%person#1> has retired from football.",
                         0);
    } else {
        return false;
    }
    fill_person(output, person);
    return true;
}

bool REGENERATION_RETIRED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, person) && write_team(stream, team) && stream.write_char(age) &&
           stream.write_short(service_days) && stream.write_short(appearances) && stream.write_short(goals) &&
           stream.write_char(management);
}

bool REGENERATION_RETIRED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, person) && read_team(stream, team) && stream.read_char(age) &&
           stream.read_short(service_days) && stream.read_short(appearances) && stream.read_short(goals) &&
           (news_stream_version < regeneration_news::management_flag_version || stream.read_char(management));
}

bool REGENERATION_RETIRED_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}

// ---- youngsters promoted from the academy

void REGENERATION_YOUTH_PROMOTION_NEWS::setup(PERSON *new_person, const ARRAY<PERSON *, int32_t> &players,
                                              TEAM_BASE *new_team)
{
    person = new_person;
    positions = person ? positions_of(person) : POSITION_MASK();
    team = new_team;
    promoted.clear(false, false);
    for (int32_t i = 0; i < players.get_count(); ++i)
        promoted.add(players.get(i));
    // The youth regeneration names no person: a single youngster is then the one the
    // texts speak of, and his positions are his own.
    if (!person && promoted.get_count() == 1)
        positions = positions_of(promoted.get(0));

    youngster = nullptr;
    assistant = nullptr;
    PERSON *best = nullptr;
    int16_t best_ability = 0;
    for (int32_t i = 0; i < promoted.get_count(); ++i) {
        const auto *player = dynamic_cast<const ACTUAL_PLAYER *>(promoted.get(i));
        if (player && (!best || player->get_current_ability() > best_ability)) {
            best = promoted.get(i);
            best_ability = player->get_current_ability();
        }
    }
    if (!best || best_ability < exciting_ability)
        return;
    const CLUB *club = club_of(team);
    if (!club || club->get_team_count() == 0)
        return;
    const auto *first = dynamic_cast<const TEAM *>(club->get_first_team());
    if (PERSON *found = first ? first->get_assistant_manager() : nullptr) {
        assistant = found;
        youngster = best;
    }
}

PERSON *REGENERATION_YOUTH_PROMOTION_NEWS::named_player() const
{
    return promoted.get_count() > 0 ? promoted.get(0) : nullptr;
}

bool REGENERATION_YOUTH_PROMOTION_NEWS::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    const bool one = promoted.get_count() < 2;
    if (part == 0) {
        if (promoted.get_count() == 1) {
            output.translate("<%person#1-short> given chance to shine", 0);
            fill_person(output, named_player());
        } else {
            output.translate("<%team#1-typeonly> get fresh batch of youngsters", 0);
            fill_team(output, team);
        }
        return true;
    }
    if (part != 1)
        return false;
    if (one) {
        output.translate(
            "{upper}<%position#1-lowercase> <%person#1> has been promoted from the club's academy to "
            "the <%team#1-typeonly> squad for your assessment.",
            0);
        output.insert_client_ref(1, positions, plain_variant);
        fill_person(output, named_player());
        fill_team(output, team);
        return true;
    }
    output.translate(
        "The following players have been promoted from the club's academy to the <%team#1-typeonly> "
        "squad for your assessment:\n\n",
        0);
    fill_team(output, team);
    for (int32_t i = 0; i < promoted.get_count(); ++i) {
        RAW_STRING piece(i + 1 < promoted.get_count() ? "<%person#1>, " : "<%person#1>.");
        fill_person(piece, promoted.get(i));
        output.append(piece);
    }
    if (youngster && assistant) {
        RAW_STRING praise;
        praise.translate(
            "\n\nYour assistant manager <%person#1> has singled out <%person#2> as an exciting player "
            "for the future.",
            0);
        fill_person(praise, assistant, 1);
        fill_person(praise, youngster, 2);
        output.append(praise);
    }
    return true;
}

bool REGENERATION_YOUTH_PROMOTION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    if (!write_person(stream, person))
        return false;
    // The mask's step has always gone unchecked; a failed stream stops at the next one.
    (void)stream.write_unsigned_short(positions.get_flags());
    const int32_t count = promoted.get_count() < 255 ? promoted.get_count() : 255;
    if (!stream.write_char(static_cast<uint8_t>(count)))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (!write_person(stream, promoted.get(i)))
            return false;
    return write_team(stream, team) && write_person(stream, youngster) && write_person(stream, assistant);
}

bool REGENERATION_YOUTH_PROMOTION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    promoted.clear(false, false);
    if (!read_person(stream, person))
        return false;
    uint16_t flags = 0;
    (void)stream.read_short(flags);
    positions.set_flags(flags);
    if (news_stream_version < regeneration_news::promotion_list_version)
        return true;
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        PERSON *player = nullptr;
        if (!read_person(stream, player))
            return false;
        promoted.add(player);
    }
    return read_team(stream, team) && read_person(stream, youngster) && read_person(stream, assistant);
}

bool REGENERATION_YOUTH_PROMOTION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}

// ---- a decision on retiring

bool REGENERATION_CONSIDERATION_NEWS::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        output.translate("<%person#1-short> decides on his future.", 0);
    else if (part == 1 && value == retires)
        output.translate(
            "After carefully considering his future, <%person#1> has decided to call it a day and "
            "retire at the end of the season.",
            0);
    else if (part == 1 && value == stays)
        output.translate("<%person#1> has made a final decision on his retirement.\n\nHe feels he still has "
                         "something to offer the club and intends to see out his contract.",
                         0);
    else if (part == 1)
        output = RAW_STRING();
    else
        return false;
    fill_person(output, person);
    return true;
}

// ---- thinking a retirement over

void REGENERATION_CONSIDERING_NEWS::setup(const RETIREMENT_CONSIDERATION &consideration, RANDOM &)
{
    person = find_person_at(consideration.person);
    days_to_decision = consideration.answer_date.get_days_since(today());
}

bool REGENERATION_CONSIDERING_NEWS::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        output.translate("<%person#1-short> to consider his retirement.", 0);
    else if (part == 1 && days_to_decision > 10)
        output.translate(
            "<%person#1> will consider your proposal and come back to you with a final decision in a "
            "couple of weeks.",
            0);
    else if (part == 1 && days_to_decision < 4)
        output.translate(
            "<%person#1> will consider your proposal and come back to you with a final decision in a "
            "couple of days.",
            0);
    else if (part == 1)
        output.translate(
            "<%person#1> will consider your proposal and come back to you with a final decision in "
            "about a week.",
            0);
    else
        return false;
    fill_person(output, person);
    return true;
}

bool REGENERATION_CONSIDERING_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, person) && stream.write_long(days_to_decision);
}

bool REGENERATION_CONSIDERING_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, person) && stream.read_long(days_to_decision);
}

// ---- a club trying to keep a retiring player

void REGENERATION_DESPERATE_NEWS::setup(const RETIREMENT_CONSIDERATION &consideration, RANDOM &)
{
    person = find_person_at(consideration.person);
    // The club that hopes to keep him is his own; without it the body would say nothing.
    club = person ? club_of(person->get_club_team()) : nullptr;
}

bool REGENERATION_DESPERATE_NEWS::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        output.translate("<%person#1-short> to consider his retirement.", 0);
        fill_person(output, person);
    } else if (part == 1) {
        output = RAW_STRING();
        if (person && club) {
            output.translate(
                "Desperate <%club#1-short> attempt to convince <%person#1> to stay on for at least "
                "another season.",
                0);
            fill_club(output, club);
            fill_person(output, person);
        }
    } else {
        return false;
    }
    return true;
}

bool REGENERATION_DESPERATE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, person) && DATABASE::write_club_reference(club, stream);
}

bool REGENERATION_DESPERATE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, person) && read_club(stream, club);
}

bool REGENERATION_DESPERATE_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}

// ---- a coaching badge

bool REGENERATION_COACH_BADGE_NEWS::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    if (!person) {
        // Nothing sends a badge without its person; an item read so still reads sensibly.
        output = RAW_STRING(part == 0 ? "Coaching qualification"
                                      : "A member of your staff has qualified as a coach.");
        return true;
    }
    if (part == 0) {
        output.translate("<%person#1-short> qualifies as a coach.", 0);
    } else if (badge_mark == no_badge) {
        output.translate(
            "<%person#1> indicated to you during training that he has recently become a qualified coach.", 0);
    } else {
        const char *key =
            badge_mark < 40   ? "<%person#1> indicated to you during training that he has recently become a "
                                "qualified coach.\n\nHe "
                                "was awarded the Bronze FA Coaching badge as an indication of his ability."
            : badge_mark < 80 ? "<%person#1> indicated to you during training that he has recently become a "
                                "qualified coach.\n\nHe "
                                "was awarded the Silver FA Coaching badge as an indication of his ability."
                              : "<%person#1> indicated to you during training that he has recently become a "
                                "qualified coach.\n\nHe "
                                "was awarded the Gold FA Coaching badge as an indication of his ability.";
        output.translate(key, 0);
    }
    fill_person(output, person);
    return true;
}

bool REGENERATION_COACH_BADGE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, person) && stream.write_short(badge_mark);
}

bool REGENERATION_COACH_BADGE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, person) && stream.read_short(badge_mark);
}
