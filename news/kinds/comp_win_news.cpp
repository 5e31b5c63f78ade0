#include "news/kinds/comp_win_news.h"

#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "news/kinds/media_news.h"
#include "news/kinds/transfer_news_support.h"

using transfer_news::read_comp;
using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::write_comp;
using transfer_news::write_person;
using transfer_news::write_team;

namespace {

constexpr int8_t link_variant = 0;

void insert(RAW_STRING &text, int16_t index, const STRING_CLIENT *client)
{
    if (client)
        text.insert_client(index, client, link_variant);
}

// By win kind, then achievement grade from 4 down to 1, then surprise grade from 4 down to 1.
const char *const headlines[3][4][4] = {
    {
        {
            "<%team#1-short> fans ecstatic",
            "<%team#1-short> hit by <%comp#1-short> fever",
            "<%team#1-short> fans toast <%person#1-surname>",
            "<%team#1-short> boss top of the world",
        },
        {
            "<%team#1-short> fans honour <%person#1-surname>",
            "<%person#1-surname> brings glory to <%team#1-short>",
            "<%team#1-short> fans worship <%person#1-surname>",
            "<%team#1-short> fans start carnival",
        },
        {
            "<%person#1-surname> championed by <%team#1-short> fans",
            "<%team#1-short> fans grateful for <%person#1-surname>",
            "<%person#1-surname> praised by <%team#1-short> supporters",
            "<%team#1-short> fans celebrate <%comp#1-short> success",
        },
        {
            "Fans celebrate with boss <%person#1-surname>",
            "<%team#1-short> fans thank <%person#1-surname>",
            "<%person#1-surname>{s} name on <%team#1-short> lips",
            "<%person#1-surname> continues <%team#1-short> tradition",
        },
    },
    {
        {
            "Another incredible <%comp#1-short> for <%team#1-short>",
            "<%team#1-short> fans celebrate again",
            "<%person#1-surname>takes <%team#1-short> to further heights",
            "<%person#1-surname> heralds <%team#1-short> domination",
        },
        {
            "<%person#1-surname> the talk of the <%team#1-short>",
            "<%team#1-short> fans ecstatic as <%person#1-surname> scales new heights",
            "{upper}<%number#1> times in a row for <%team#1-short>",
            "Jubilant fans sing <%person#1-surname>{s} name",
        },
        {
            "{upper}<%number#1> times in a row for <%team#1-short>",
            "Jubilant fans worship <%person#1-surname> ",
            "{upper}<%number#1> times in a row for <%team#1-short>",
            "<%team#1-short> win again for fans",
        },
        {
            "Fans congratulate <%team#1-short> boss",
            "Another trophy for <%team#1-short>",
            "<%person#1-surname> becomes <%team#1-short> favourite",
            "Consecutive <%comp#1-short> wins has <%team#1-short> fans jubilant",
        },
    },
    {
        {
            "<%team#1-short> rekindle the heady days of <%number#1>",
            "<%team#1-short> fans in mood to celebrate",
            "History holds a place for <%person#1-surname>",
            "<%person#1-surname> has fans in jubilant mood",
        },
        {
            "<%person#1-surname> rolls back the glory days for <%team#1-short> fans",
            "Ecstatic <%team#1-short> fans thank <%person#1-surname>",
            "<%person#1-surname> making history at <%team#1-short>",
            "<%team#1-short> roll back years to win <%comp#1-short>",
        },
        {
            "<%team#1-short> fans worship hero <%person#1-surname>",
            "<%person#1-surname> creates history for <%team#1-short> fans",
            "<%person#1-surname> brings big success for <%team#1-short> fans",
            "<%team#1-short> fans laud <%person#1-surname>{s} achievement",
        },
        {
            "<%person#1-surname> creates history for <%team#1-short>",
            "<%person#1-surname> defies all odds for fans",
            "<%person#1-surname> becomes a big favourite with <%team#1-short> fans",
            "<%team#1-short> celebrate success",
        },
    },
};

const char *const bodies[3][4][4] = {
    {
        {
            "<%team#1-short> fans are absolutely ecstatic after their boss <%person#1> beat all the odds "
            "to bring them glory in the <%comp#1>.\n\nOne fans' spokesperson was heard to remark that "
            "<%person#1-surname> had performed miracles with the <%team#1-short> team and they would be "
            "looking to dedicate a statue to him outside <%stadium#1>.",
            "The fans of <%team#1-short> will not be sleeping tonight as their boss <%person#1> and his "
            "team returned triumphant with the <%comp#1>.\n\nA spokesperson for the official supporters' "
            "club commented that <%person#1-surname> had done himself, the team and the fans proud.",
            "Although the <%team#1-short> fans had high hopes for their team's chances in the <%comp#1>, "
            "there won't have been many holding out for this outcome and it's all thanks to <%person#1> "
            "and the group of players he has shaped into an outstanding team.\n\nA spokesperson for the "
            "fans declared that <%person#1-surname> had every reason to be proud of his achievement.",
            "Although a team like <%team#1-short> are expected to do well in every competition they enter, "
            "winning the <%comp#1> has still come as an incredible surprise for both <%person#1> and his "
            "ecstatic followers.\n\nAn official spokesperson for the supporters remarked that the fans "
            "owed everything to the refined management skills of <%person#1-surname>.",
        },
        {
            "<%team#1-short> fans are ecstatic at winning the <%comp#1>, declaring immediately that they "
            "hoped <%person#1> would remain in charge for the foreseeable future.\n\nA spokesperson for "
            "the official supporters' club added that it truly an honour to have a manager like "
            "<%person#1-surname> in charge.",
            "<%team#1-short> fans are in jubilant mood after <%person#1> led them to the incredible feat "
            "of winning the <%comp#1>\n\nA fans' spokesperson announced that <%person#1-short> was "
            "undoubtedly one of the best managers around.",
            "The fans of <%team#1-short> will be nursing hangovers tomorrow after the team led by "
            "<%person#1> brought home the <%comp#1>.\n\nThe secretary for the official supporters' club "
            "announced that <%person#1-surname>{s} skill and success as a manager would put many of his "
            "contemporaries to shame.",
            "There was a carnival atmosphere and dancing in the streets as the triumphant <%team#1-short> "
            "team led by <%person#1> brought home the <%comp#1>.\n\nA spokesperson for the fans declared "
            "that this result and <%person#1-surname>{s} continuing success had made them all extremely "
            "proud.",
        },
        {
            "Fans of <%team#1> were jubilant as manager <%person#1> completed a gruelling competition by "
            "leading his brave team to glory.\n\nThe President of the Official Supporters Club declared "
            "that <%person#1-surname> was a great manager whose achievements had won him the love and "
            "respect of all the fans.",
            "Fans of <%team#1> sang <%person#1>{s} name as the <%team#1-short> boss experienced the sweet "
            "taste of success by lifting the <%comp#1>.\n\nOne fan spoke for everyone when he stated that "
            "this achievement was symbolic of the great work <%person#1-surname> had done with the team.",
            "Fans of <%team#1> were justly proud after the team returned home with the <%comp#1>.\n\nFans "
            "and pundits alike were unanimous that the person responsible for the team's success was "
            "<%person#1>.",
            "<%team#1> fans have every right to be proud tonight after their manager <%person#1> and his "
            "team lifted the <%comp#1>.\n\nA spokesperson for the fans declared that <%person#1-surname> "
            "was doing great things for the team and that this prize was just reward for all the hard work.",
        },
        {
            "Delight was on the faces of <%team#1-short> fans everywhere tonight as <%person#1> and his "
            "team lifted the <%comp#1>.\n\nOne fan spoke for everyone when he declared that "
            "<%person#1-surname> was the prime reason for the team's success.",
            "<%team#1> fans are absolutely delighted after <%person#1> and his team lifted the "
            "<%comp#1>.\n\nA spokesperson for the supporters' club declared that <%person#1> was a credit "
            "to the team and his profession.",
            "<%team#1> fans sang <%person#1>{s} name as the manager inspired their team to lift the "
            "<%comp#1>.\n\nAn early edition of a fans' fanzine commented that <%person#1-surname> had "
            "shown an staunch commitment to the supporters by winning this trophy.",
            "The fans of <%team#1> are overjoyed as <%person#1> and his players continued the team's proud "
            "tradition by winning the <%comp#1>.\n\nA spokesperson for the official supporters' club "
            "stated that <%person#1-surname> was the sort of manager who simply lived and breathed success.",
        },
    },
    {
        {
            "Having now won the <%comp#1> an incredible <%number#1> times in a row, fans of <%team#1> are "
            "starting to believe that manager <%person#1> is some sort of magician.\n\nThe secretary of "
            "the supporters' club declared that the ability he has shown to take the club this far is "
            "nothing short of a miracle.",
            "Having witnessed their team's incredible feat of winning the <%comp#1> <%number#1> times in a "
            "row, <%team#1> fans are on cloud nine.\n\nSupporters were unanimous that all credit should go "
            "to <%person#1> for building such a wonderful football team.",
            "Having just witnessed their team lift the <%comp#1> <%number#1> times in a row, <%team#1> "
            "fans are understandably delighted with what their manager has achieved for the team.\n\nA "
            "spokesperson for the supporters commented that <%person#1> is swiftly assuring himself a firm "
            "place in the <%team#1-short>{s} history books.",
            "Winning the <%comp#1> <%number#1> times in a row would be a feat for any team but "
            "<%team#1>{s} domination of the competition has been nothing short of incredible.\n\nFans are "
            "in no doubt that it has been <%person#1>{s} management which has turned the team into a "
            "footballing force.",
        },
        {
            "Fans always dream of their team winning the <%comp#1> but to now have won it <%number#1> "
            "times in a row is nothing short of a miracle.\n\nEcstatic supporters are in no doubt that it "
            "has been the managerial experience and hard work of one <%person#1> which has provided the "
            "platform for <%team#1-short>{s} success.",
            "As a team which doesn't often hold out much hope of winning the <%comp#1>, the <%team#1> "
            "players and fans are understandably ecstatic at having now won the competition <%number#1> "
            "times in a row.\n\nFans are adamant that <%person#1> is the man they have to thank for "
            "bringing unparalleled glory to the team.",
            "Although their team is often considered a contender for <%comp#1>, <%team#1-short> fans "
            "everywhere will be astounded at now having won the competition <%number#1> times in a "
            "row.\n\nA delighted spokesperson for the supporters' club announced that <%person#1>{s} hard "
            "work and sheer determination was overseeing one of the most successful periods in the team's "
            "history.",
            "Fans of <%team#1> are used to winning, but this latest triumph in the <%comp#1> has now seen "
            "them lift the trophy <%number#1> times in the past <%number#1> years.\n\nEcstatic supporters "
            "sang songs of jubilation as they watched manager <%person#1> and his team of heroes celebrate "
            "a phenomenal achievement.",
        },
        {
            "If <%team#1> fans were happy before, they are now absolutely delighted that <%person#1> and "
            "his team have won the <%comp#1> <%number#1> times in a row.\n\nA spokesperson for the "
            "supporters' club declared that <%person#1-surname> was a hero who would live long in the "
            "memories of fans who witnessed this glorious achievement.",
            "Triumphant <%team#1-short> fans sang <%person#1>{s} name as the manager inspired the team to "
            "lift the <%comp#1>.\n\nAn early edition of a fans' fanzine commented that by winning this "
            "trophy <%number#1> times in a row, <%person#1-surname> had shown the supporters that anything "
            "is possible if you try hard enough.",
            "Even as perennial contenders for the <%comp#1>, surely no-one would have expected <%team#1> "
            "to have triumphed again.\n\nPlaying under the guidance of fans' favourite <%person#1> "
            "however, the <%team#1-short> players have now lifted the trophy <%number#1> times in a row.",
            "The fans of <%team#1> are overjoyed as <%person#1> and his players continued the team's proud "
            "tradition by winning the <%comp#1> - they have now won the competition <%number#1> times in "
            "the past <%number#1> years.\n\nA spokesperson for the official supporters' club stated that "
            "<%person#1-surname> was the sort of manager who simply lived and breathed success.",
        },
        {
            "Fans of rank outsiders <%team#1> are understandably overjoyed at having won the <%comp#1> an "
            "incredible <%number#1> times in a row.\n\nGathering in the streets outside <%stadium#1>, fans "
            "sang <%person#1>{s} name, unanimously in agreement that the <%team#1-nickname> manager was "
            "the major factor behind the team's success.",
            "Having only been tipped to have a very slight chance of winning the <%comp#1> this season, "
            "<%team#1> have defied the odds once more by lifting the trophy again - they have now won it "
            "<%number#1> times in a row.\n\nJubilant fans celebrated in the streets outside <%stadium#1> "
            "declaring, in somewhat biased fashion, that <%person#1> was the best manager around.",
            "Having just witnessed their team lift the <%comp#1> <%number#1> times in a row, <%team#1> "
            "fans are understandably happy with what their manager has achieved for the team.\n\nA "
            "spokesperson for the supporters commented that <%person#1> is swiftly assuring himself a firm "
            "place in the hearts of <%team#1-short> fans everywhere.",
            "Fans of <%team#1> are used to winning, but this latest triumph in the <%comp#1> has now seen "
            "them lift the trophy <%number#1> times in a row.\n\nHappy supporters sang songs of praise as "
            "they watched manager <%person#1> and his team of heroes celebrate a fantastic achievement.",
        },
    },
    {
        {
            "Having not won the <%comp#1> since <%number#1>, fans of <%team#1> are starting to believe "
            "that manager <%person#1> is some sort of magician.\n\nThe secretary of the supporters' club "
            "declared that the ability he has shown to take the club this far is nothing short of a "
            "miracle.",
            "Having witnessed their team's incredible feat of winning the <%comp#1> for the first time "
            "since <%number#1>, <%team#1> fans are on cloud nine.\n\nSupporters were unanimous that all "
            "credit should go to <%person#1> for building such a wonderful football team.",
            "Having just witnessed their team lift the <%comp#1> for the first time since <%number#1>, "
            "<%team#1> fans are understandably delighted with what their manager has achieved for the "
            "team.\n\nA spokesperson for the supporters commented that <%person#1> is fast assuring "
            "himself a firm place in the <%team#1-short>{s} history books.",
            "One would have thought that winning the <%comp#1> would happen more often for a team like "
            "<%team#1>, but this title has not been seen in <%team#1-short> since <%number#1>.\n\nFans are "
            "in no doubt that it has been <%person#1>{s} management which has turned the team into a "
            "footballing force.",
        },
        {
            "Fans always dream of their team winning the <%comp#1> and it will perhaps only be some of the "
            "older supporters who remember winning the trophy back in <%number#1>.\n\nEcstatic supporters "
            "are in no doubt that it has been the managerial experience and hard work of one <%person#1> "
            "which has provided the platform for <%team#1-short>{s} success.",
            "As a side which doesn't often hold out hope of winning the <%comp#1>, the <%team#1> players "
            "and fans will be understandably ecstatic at having finally won the competition for the first "
            "time since <%number#1>.\n\nFans are adamant that <%person#1> is the man they have to thank "
            "for leading the team to glory.",
            "Although their team is often considered a contender for the <%comp#1>, <%team#1-short> fans "
            "everywhere will be astounded at finally lifting the title, having not won the competition "
            "since <%number#1>.\n\nA delighted spokesperson for the supporters' club announced that "
            "<%person#1>{s} hard work and sheer determination was overseeing one of the most successful "
            "periods in the team's history.",
            "Fans of <%team#1> are used to winning, but this latest triumph has now seen them lift the "
            "<%comp#1> for the first time since <%number#1>.\n\nEcstatic supporters sang songs of "
            "jubilation as they watched manager <%person#1> and his team of heroes celebrate a phenomenal "
            "achievement.",
        },
        {
            "Having not won the <%comp#1> since <%number#1>, <%team#1> fans are absolutely delighted that "
            "<%person#1> and his team have lifted the trophy.\n\nA spokesperson for the supporters' club "
            "declared that <%person#1-surname> was a hero who would live long in the memories of fans who "
            "witnessed this glorious achievement.",
            "Triumphant <%team#1-short> fans sang <%person#1>{s} name as the manager inspired the team to "
            "lift the <%comp#1> for the first time since <%number#1>.\n\nAn early edition of a fans' "
            "fanzine commented that by winning this trophy, <%person#1-surname> had shown the supporters "
            "that anything is possible if you try hard enough.",
            "Even as perennial contenders for the <%comp#1>, <%team#1> had not won the competition since "
            "<%number#1>.\n\nPlaying under the guidance of fans' favourite <%person#1> however, the "
            "<%team#1-short> players have now brought glory to the bouyant fans.",
            "The fans of <%team#1> are overjoyed as <%person#1> and his players continued the team's proud "
            "tradition by winning the <%comp#1> - the first time they have won the competition since "
            "<%number#1>.\n\nA spokesperson for the official supporters' club stated that "
            "<%person#1-surname> was the sort of manager who simply lived and breathed success.",
        },
        {
            "Fans of rank outsiders <%team#1> are understandably overjoyed at having won the <%comp#1> for "
            "the first time since <%number#1>.\n\nGathering in the streets outside <%stadium#1>, fans sang "
            "<%person#1>{s} name, unanimously in agreement that the <%team#1-nickname_no_the_english_only> "
            "manager was the major factor behind the team's success.",
            "Having only been tipped to have a very slight chance of winning the <%comp#1> this season, "
            "<%team#1> have defied the odds by lifting the trophy - the first time they have won it since "
            "<%number#1>.\n\nJubilant fans celebrated in the streets outside <%stadium#1> declaring, in "
            "somewhat biased fashion, that <%person#1> was the best manager around.",
            "Having just witnessed their team lift the <%comp#1> for the first time since <%number#1>, "
            "<%team#1> fans are understandably happy with what their manager has achieved for the "
            "team.\n\nA spokesperson for the supporters commented that <%person#1> is swiftly assuring "
            "himself a firm place in the hearts of <%team#1-nickname_no_the_english_only> fans everywhere.",
            "Fans of <%team#1> are used to winning, but this triumph in the <%comp#1> has now seen them "
            "lift a trophy that had not been theirs since <%number#1>.\n\nHappy supporters sang songs of "
            "praise as they watched manager <%person#1> and his team of heroes celebrate a fantastic "
            "achievement.",
        },
    },
};

// The board's word closing the body, by board sentence 1 to 4.
const char *const board_sentences[4] = {
    "\n\nIn a statement released to the press, the <%team#1-short> board have also stated that they are "
    "pleased "
    "with winning the competition.",
    "\n\nThe <%team#1-short> board have also revealed to the gathering journalists that they are happy with "
    "winning the competition.",
    "\n\nA prominent member of the <%team#1-short> board could not contain his delight following the team's "
    "triumph.",
    "\n\n<%team#1-short> board members were spotted celebrating amongst the fans after winning the "
    "competition.",
};

bool in_grade_range(uint8_t grade)
{
    return grade >= 1 && grade <= 4;
}

} // namespace

void COMP_WIN_NEWS::setup(TEAM_BASE *new_team, COMP *new_comp, PERSON *new_manager, uint8_t new_win_kind,
                          uint8_t new_surprise_grade, uint8_t new_achievement_grade,
                          uint8_t new_board_sentence, int16_t new_number)
{
    team = new_team;
    comp = new_comp;
    manager = new_manager;
    win_kind = new_win_kind;
    surprise_grade = new_surprise_grade;
    achievement_grade = new_achievement_grade;
    board_sentence = new_board_sentence;
    number = new_number;
    const TEAM *side = team && team->get_club() ? dynamic_cast<const TEAM *>(team) : nullptr;
    stadium = side ? side->get_stadium() : nullptr;
    if (!stadium)
        stadium = media_news::stadium_or_fallback(nullptr);
}

bool COMP_WIN_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    output.clear();
    if (part != 0 && part != 1)
        return true;
    if (win_kind >= 1 && win_kind <= 3 && in_grade_range(achievement_grade) &&
        in_grade_range(surprise_grade)) {
        const auto &table = part == 0 ? headlines : bodies;
        output.translate(table[win_kind - 1][4 - achievement_grade][4 - surprise_grade], 0);
    }
    if (part == 1 && board_sentence >= 1 && board_sentence <= 4) {
        RAW_STRING sentence;
        sentence.translate(board_sentences[board_sentence - 1], 0);
        output.append(sentence);
    }
    insert(output, 1, team);
    insert(output, 1, comp);
    insert(output, 1, manager);
    output.insert_number(1, number);
    insert(output, 1, stadium);
    return true;
}

bool COMP_WIN_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_team(stream, team) && write_comp(stream, comp) && write_person(stream, manager) &&
           stream.write_char(win_kind) && stream.write_char(surprise_grade) &&
           stream.write_char(achievement_grade) && stream.write_char(board_sentence) &&
           stream.write_short(number) && media_news::write_stadium(stream, stadium);
}

bool COMP_WIN_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_team(stream, team) && read_comp(stream, comp) && read_person(stream, manager) &&
           stream.read_char(win_kind) && stream.read_char(surprise_grade) &&
           stream.read_char(achievement_grade) && stream.read_char(board_sentence) &&
           stream.read_short(number) && media_news::read_stadium(stream, stadium);
}

bool COMP_WIN_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}
