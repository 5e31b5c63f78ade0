/*
 * Writes a person's transfer details into the child widgets of two panels, one for players and one
 * for other staff. Both panels pass their arguments to the same TRANSFER_PANEL_CHILDREN::fill,
 * whose player flag decides whether the offer policy is written and how a loan offer reads.
 * Section by section, fill decides from the data whether a line is shown and sets the text of
 * those widgets the layout has. The helpers at the top turn amounts, policy codes and lists into
 * text. The rest registers the two classes and answers for their layout names.
 */
#include "game_panels/info_panels/transfer_panels.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_name.h"
#include "database/persons/scouted_person_tag.h"
#include "foundation/cash.h"
#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "game_panels/info_panels/panel_support.h"
#include "game_screens/person_actions.h"
#include "game_screens/person_screen_records.h"

#include <algorithm>
#include <vector>

using namespace panel_support;

namespace {

// The counts of the lists travel in a byte, those of the offers and clubs in 16 bits.
constexpr size_t byte_list_limit = 255;
// The highest signed 16-bit number, so half of what the 16 bits could count unsigned.
constexpr size_t short_list_limit = 32767;

// Joins the texts with commas, or gives the translated "None" when there are none. The clubs and
// offers lines use it because they can be on show with nothing to list; nationalities and scout
// reports call join directly, their lines being hidden when their lists are empty.
RAW_STRING list_or_none(const std::vector<RAW_STRING> &texts)
{
    if (!texts.empty())
        return join(texts, ", ");
    RAW_STRING none;
    none.translate("None", 0);
    return none;
}

// The pattern has to be translated first, as it brings in the marker that the amount then fills;
// the 1 in insert_cash answers to the #1 in the pattern.
RAW_STRING cash_text(int32_t amount)
{
    RAW_STRING text;
    text.translate("<%cash#1-long-roundlarge>", 0);
    text.insert_cash(1, CASH(amount));
    return text;
}

// Codes 1 to 6 have a text, and 0 or anything above 6 reads "None". Policies 2 and 4 name one side
// only, while 5 and 6 also say what happens to the offers on the other side: 4 rejects lower or
// equal offers, 6 does the same and accepts higher ones.
const char *offer_policy_text(uint8_t policy)
{
    switch (policy) {
    case 1:
        return "Accept all offers";
    case 2:
        return "Accept all offers of a higher or equivalent value";
    case 3:
        return "Reject all offers";
    case 4:
        return "Reject all offers of a lower or equivalent value";
    case 5:
        return "Accept all offers of a higher or equivalent value but reject lower offers";
    case 6:
        return "Reject all offers of a lower or equivalent value but accept higher offers";
    default:
        return "None";
    }
}

// Only the owner of a human-run club may see what the club asks for the person; anyone
// else is told it is not known.
bool asking_price_known(const PERSON_ACTIONS &actions)
{
    // The team may be missing and its owner need not be a club, so each is tested before the next
    // question is put to it.
    const TEAM_CONTAINER *club = actions.team ? actions.team->get_owner() : nullptr;
    if (!club || !club->is_club() || !club->is_human_managed(true) || !actions.person)
        return false;
    const CONTRACT *contract = actions.person->get_main_contract();
    // The flag is a negative one: the price is known only while its bit is clear, whatever the
    // other bits of transfer_status say. A person without a main contract counts as not known.
    return contract && (contract->transfer_status & transfer_status_flags::not_listed) == 0;
}

} // namespace

void TRANSFER_PANEL_CHILDREN::fill(CONTAINER &owner, const PERSON_ACTIONS &actions, const QV_SHORT_DATE &birth,
                                   const PS_TRANSFER_INFO &info)
{
    // Gates the offer policy, the availability and the clubs line; the other sections are filled
    // without it.
    const bool details = actions.has_transfer_details;
    if (WIDGET *line = name_line.get(owner)) {
        PERSON_NAME scratch;
        // Only whether a first name comes back matters here; the name shown comes from the pattern
        // below, and scratch is dropped.
        show_line(line, actions.person && actions.person->get_first_name(&scratch) != nullptr);
    }
    if (WIDGET *widget = name.get(owner)) {
        RAW_STRING text;
        text.translate("<%person#1-full>", 0);
        text.insert_client(1, actions.person);
        set_text(widget, text);
    }
    if (WIDGET *widget = birth_date.get(owner)) {
        RAW_STRING text;
        text.translate("<%date#1>", 0);
        text.insert_client_ref(1, birth);
        set_text(widget, text);
    }
    if (WIDGET *widget = birth_city.get(owner)) {
        if (actions.city_of_birth) {
            RAW_STRING text;
            text.translate("<%city#1>", 0);
            text.insert_client(1, actions.city_of_birth);
            set_text(widget, text);
        } else {
            set_text(widget, "Unknown<COMMENT city of birth not set>");
        }
    }
    // A negative value stands for none: 0 still shows the line, -1 hides it. The asking price
    // below follows the same rule once it is known.
    show_line(value_line.get(owner), info.value >= 0);
    if (WIDGET *widget = value.get(owner))
        set_text(widget, cash_text(info.value));
    if (asking_price_known(actions)) {
        show_line(asking_line.get(owner), info.asking_price >= 0);
        if (WIDGET *widget = asking.get(owner))
            set_text(widget, cash_text(info.asking_price));
    } else if (WIDGET *widget = asking.get(owner)) {
        set_text(widget, "Unknown<COMMENT:asking price of player not known>");
    }
    if (player && details)
        if (WIDGET *widget = offer_policy.get(owner))
            set_text(widget, offer_policy_text(info.offer_policy));
    if (details)
        if (WIDGET *widget = availability.get(owner)) {
            RAW_STRING text;
            transfer_status_text(info.availability, text);
            set_text(widget, text);
        }
    show_line(nations_line.get(owner), !info.nations.empty());
    if (WIDGET *widget = nations.get(owner)) {
        std::vector<RAW_STRING> texts;
        // Entries past the limit are left out without a sign: of 300 nations the first 255 are
        // named.
        for (size_t i = 0; i < info.nations.size() && i < byte_list_limit; ++i) {
            RAW_STRING text;
            text.translate("<%nation#1-nationality>", 0);
            text.insert_client(1, info.nations[i], 0);
            texts.push_back(text);
        }
        set_text(widget, join(texts, ", "));
    }
    if (WIDGET *widget = languages.get(owner)) {
        std::vector<RAW_STRING> texts;
        // A person with no languages listed is shown as speaking English, so the text does not
        // begin with his basic languages or stay blank.
        if (info.languages.empty()) {
            RAW_STRING english;
            english.translate("English", 0);
            texts.push_back(english);
        }
        // Holds the last language written, so only neighbours are compared: A, A, B, A gives A, B,
        // A. A null entry is passed over without clearing it, so A, null, A gives a single A.
        const LANGUAGE *previous = nullptr;
        for (size_t i = 0; i < info.languages.size() && i < byte_list_limit; ++i) {
            const LANGUAGE *language = info.languages[i];
            // The list may name a language twice in a row (his nation's and his own).
            if (!language || language == previous)
                continue;
            previous = language;
            RAW_STRING text;
            text.translate("<%language#1>", 0);
            text.insert_client(1, language);
            texts.push_back(text);
        }
        // Basic languages follow the others and carry their own mark; they are not compared with
        // previous.
        for (size_t i = 0; i < info.basic_languages.size() && i < byte_list_limit; ++i) {
            if (!info.basic_languages[i])
                continue;
            RAW_STRING text;
            text.translate("<%language#1> (Basic)", 0);
            text.insert_client(1, info.basic_languages[i]);
            texts.push_back(text);
        }
        set_text(widget, join(texts, ", "));
    }
    show_line(clubs_line.get(owner), details);
    if (WIDGET *widget = clubs.get(owner)) {
        std::vector<RAW_STRING> texts;
        // Clubs and jobs are two lists matched by index, so the shorter one sets the count: three
        // clubs with two jobs give two entries, and no index runs past either list.
        const size_t count = std::min({info.clubs.size(), info.club_jobs.size(), short_list_limit});
        for (size_t i = 0; i < count; ++i) {
            const CLUB *club = info.clubs[i];
            if (!club)
                continue;
            RAW_STRING titles;
            job_title_text(titles, info.club_jobs[i], true);
            RAW_STRING text;
            // Without a title the club stands alone, which avoids an empty pair of brackets after
            // it.
            if (titles.get_length() == 0) {
                text.translate("<%club#1-short>", 0);
            } else {
                text.translate("<%club#1-short> (<%string#1>)", 0);
                // Strings and clubs are numbered separately, so both markers in this pattern are
                // number 1.
                text.insert_string(1, titles);
            }
            text.insert_client(1, club, 0);
            texts.push_back(text);
        }
        set_text(widget, list_or_none(texts));
    }
    // The offers line stays on show even with no offers, and then reads "None".
    show_line(offers_line.get(owner), true);
    if (WIDGET *widget = offers.get(owner)) {
        std::vector<RAW_STRING> texts;
        for (size_t i = 0; i < info.offers.size() && i < short_list_limit; ++i) {
            const PS_TRANSFER &offer = info.offers[i];
            RAW_STRING text;
            // The order decides when several marks are set. A player's offer that is both a loan
            // and a part exchange reads as a loan. For staff the loan mark is passed over, so such
            // an offer shows its fee unless it is a part exchange.
            if (player && offer.loan) {
                text.translate("<%team#1-short> - Loan", 0);
            } else if (offer.not_the_player) {
                text.translate("<%team#1-short> - part exchange", 0);
            } else {
                text.translate("<%team#1-short> - <%cash#1-short-roundlarge>", 0);
                text.insert_cash(1, CASH(offer.amount));
            }
            text.insert_client(1, offer.team, 0);
            texts.push_back(text);
        }
        set_text(widget, list_or_none(texts));
    }
    // The three flags below count only together with this one; without it the future line is
    // hidden, even if one of them is set.
    const bool decided = (actions.status_flags & PERSON_ACTIONS::retirement_decided_flag) != 0;
    const bool retiring = decided && (actions.status_flags & PERSON_ACTIONS::retiring_flag) != 0;
    const bool considering = decided && (actions.status_flags & PERSON_ACTIONS::considering_retirement_flag) != 0;
    const bool proposal = decided && (actions.status_flags & PERSON_ACTIONS::considering_proposal_flag) != 0;
    show_line(future_line.get(owner), retiring || considering || proposal);
    if (WIDGET *widget = future.get(owner)) {
        RAW_STRING text;
        // Retiring wins over considering when both are set, so at most one of the two sentences
        // appears. The proposal is independent and can follow either.
        if (retiring)
            text.translate("Retiring at the end of the season.", 0);
        else if (considering)
            text.translate("Considering retirement at the end of the season.", 0);
        if (proposal) {
            // The break is added only after an earlier sentence, so a proposal on its own does not
            // start with an empty line.
            if (text.get_length() > 0)
                text.append_char('\n');
            RAW_STRING more;
            text.append(more.translate("Considering manager proposal of staying on for another year.", 0));
        }
        set_text(widget, text);
    }
    show_line(scouts_line.get(owner), !info.scout_reports.empty());
    if (WIDGET *widget = scouts.get(owner)) {
        std::vector<RAW_STRING> texts;
        for (size_t i = 0; i < info.scout_reports.size() && i < byte_list_limit; ++i) {
            if (!info.scout_reports[i])
                continue;
            RAW_STRING text;
            info.scout_reports[i]->get_text(text, "tag");
            texts.push_back(text);
        }
        set_text(widget, join(texts, ", "));
    }
    // No text is set for these three in either panel, so they are kept out of sight on each fill.
    show_line(minimum_line.get(owner), false);
    show_line(maximum_line.get(owner), false);
    show_line(unreleased_line.get(owner), false);
}

PERSISTENT *PLAYER_TRANSFER_PANEL::CLASS_INFO::create() const
{
    return new PLAYER_TRANSFER_PANEL;
}

const PERSISTANT_CLASS_INFO &PLAYER_TRANSFER_PANEL::get_static_class_info()
{
    // Made on the first call and never deleted, so the reference handed out stays valid to the end
    // of the program, and the record is ready even when asked for while other static objects are
    // still being built.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool PLAYER_TRANSFER_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    // The layout name is tried first; the container is asked only when the key was not answered
    // there.
    return answer_layout_name(key, "player transfer", value) || CONTAINER::get_property(key, value);
}

PERSISTENT *NON_PLAYER_TRANSFER_PANEL::CLASS_INFO::create() const
{
    return new NON_PLAYER_TRANSFER_PANEL;
}

const PERSISTANT_CLASS_INFO &NON_PLAYER_TRANSFER_PANEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

bool NON_PLAYER_TRANSFER_PANEL::get_property(uint32_t key, TYPED_VALUE &value) const
{
    return answer_layout_name(key, "non player transfer", value) || CONTAINER::get_property(key, value);
}

namespace {

// Built before main's work begins, this entry takes the address of the function, not the record,
// so the record need not exist until somebody calls it.
const CLASS_INFO_ENTRY entered_player_transfer_panel(class_entry_kinds::widgets,
                                                     &PLAYER_TRANSFER_PANEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_non_player_transfer_panel(class_entry_kinds::widgets,
                                                         &NON_PLAYER_TRANSFER_PANEL::get_static_class_info);

} // namespace
