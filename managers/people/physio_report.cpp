#include "managers/people/physio_report.h"

#include "database/database.h"
#include "database/persons/actual_non_player.h"
#include "database/persons/actual_persons.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"
#include "news/kinds/injury_news.h"

namespace {

constexpr int8_t link_variant = 0;

} // namespace

void PHYSIO_REPORT::setup(PERSON *new_physio, PERSON *new_player)
{
    physio = new_physio;
    player = new_player;
    has_player = player ? 1 : 0;
    flags = 0;
    injury = nullptr;
    days_left = -1;
    days_total = -1;
    valid = physio && player ? 1 : 0;
}

bool PHYSIO_REPORT::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    return database && stream.write_char(valid) && stream.write_char(has_player) &&
           stream.write_char(age_class) && stream.write_unsigned_long(flags) && stream.write_char(reserved) &&
           stream.write_long(days_left) && stream.write_long(days_total) &&
           database->write_person_reference(physio, stream, 0) &&
           database->write_person_reference(player, stream, 0) && injury_news::write_injury(stream, injury);
}

bool PHYSIO_REPORT::unpack(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    physio = nullptr;
    player = nullptr;
    if (!database || !stream.read_char(valid) || !stream.read_char(has_player) ||
        !stream.read_char(age_class) || !stream.read_unsigned_long(flags) || !stream.read_char(reserved) ||
        !stream.read_long(days_left) || !stream.read_long(days_total) ||
        !database->read_person_reference(physio, stream) ||
        !database->read_person_reference(player, stream) || !injury_news::read_injury(stream, injury))
        return false;
    // None stays none; anyone else must still be a physio and a player.
    return (!physio || dynamic_cast<ACTUAL_NON_PLAYER *>(physio)) &&
           (!player || dynamic_cast<ACTUAL_PLAYER *>(player));
}

void PHYSIO_REPORT::get_text(RAW_STRING &output, int32_t variant) const
{
    if (variant == 0) {
        output.translate("Physio report on <%person#1>", 0);
        if (player)
            output.insert_client(1, player, link_variant);
        return;
    }
    const char *key = flags & too_little_contact ? "<%person#1> indicates that he has not had enough contact "
                                                   "with <%person#2> to be able to make a "
                                                   "judgement as to his general fitness."
                      : (flags & injury_prone) && (flags & fine_athlete)
                          ? "In his report, physio <%person#1> indicates that he believes <%person#2> to be "
                            "a fine athlete who is "
                            "unfortunately rather prone to injuries."
                      : (flags & injury_prone) && (flags & poor_fitness)
                          ? "In his report, physio <%person#1> states his belief that <%person#2>{s} "
                            "difficulty in sustaining his "
                            "fitness leaves him somewhat prone to injuries."
                      : flags & injury_prone   ? "In his report, physio <%person#1> has indicated that he "
                                                 "believes <%person#2> is somewhat prone to "
                                                 "injury."
                      : flags & rarely_injured ? "In his report, physio <%person#1> has indicated that he "
                                                 "believes <%person#2> will rarely succumb to "
                                                 "injury."
                                               : "<%person#1> has indicated in his report that he has no "
                                                 "immediate concerns regarding <%person#2>{s} "
                                                 "fitness.";
    output.translate(key, 0);
    const char *more = nullptr;
    if (!(flags & (too_little_contact | injury_prone)) && (flags & professional))
        more =
            "He also mentions that <%person#3>{s} professional approach to his health should help minimise "
            "injuries in the future.";
    else if ((flags & injury_prone) && !(flags & too_little_contact) && (flags & lax))
        more = "He believes that this injury problem is not helped by <%person#3>{s} lax approach to his "
               "health and "
               "diet.";
    if (more) {
        RAW_STRING paragraph;
        paragraph.translate(more, 0);
        output.append_text("\n\n");
        output.append(paragraph);
    }
    if (physio)
        output.insert_client(1, physio, link_variant);
    if (player) {
        output.insert_client(2, player, link_variant);
        output.insert_client(3, player, link_variant);
    }
}
