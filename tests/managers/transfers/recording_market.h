// A transfer market for the tests of an offer's course: the computer clubs' answers, the
// contract offers, the agreed path, the completion and the blocking test are recorded in
// place of being made, the news sent is recorded with its reason, and the generator's
// draws are fixed.
#pragma once

#include "managers/transfers/transfer_manager.h"

#include "news/kinds/transfer_rejection_news.h"
#include "news/news_item_bases.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace market_world {

class RECORDING_MARKET : public TRANSFER_MANAGER
{
public:
    struct SENT
    {
        uint16_t kind;
        int16_t reason;
        uint8_t direct;
    };

    bool send_offer_news(TRANSFER_OFFER *offer, TRANSFER_NEWS_ITEM &item) override
    {
        SENT sent{item.type_id(), 0, 0};
        if (const auto *rejected = dynamic_cast<const TRANSFER_OFFER_REJECTED_NEWS *>(&item)) {
            sent.reason = rejected->reason;
            sent.direct = rejected->direct;
        } else if (const auto *cancelled = dynamic_cast<const TRANSFER_OFFER_CANCELLED_NEWS *>(&item)) {
            sent.reason = cancelled->reason;
        }
        news.push_back(sent);
        return true;
    }
    bool computer_decide_offer(TRANSFER_OFFER *offer, bool counter_only) override
    {
        calls.push_back(counter_only ? "decide again" : "decide");
        return false;
    }
    void computer_answer_counter_offer(TRANSFER_OFFER *offer, bool recheck_only) override
    {
        calls.push_back(recheck_only ? "answer again" : "answer");
    }
    bool setup_contract_offer_for_person(TEAM_BASE *team, PERSON *person, TRANSFER_OFFER *offer) override
    {
        contracts.emplace_back(team, person);
        return true;
    }
    bool process_agreed_offer(TRANSFER_OFFER *offer) override
    {
        calls.push_back("agreed");
        return false;
    }
    void complete_transfer(TRANSFER_OFFER *offer) override { completed.push_back(offer->get_offer_id()); }
    uint8_t is_offer_blocked(TRANSFER_OFFER *offer, TEAM_BASE *team, int16_t &out_reason,
                             SQUAD_SELECTION_RULE *out_detail) override
    {
        if (!team || team != blocked_team)
            return 0;
        out_reason = blocked_reason;
        return 1;
    }

    // The kinds of the news sent, in order.
    std::vector<uint16_t> kinds() const
    {
        std::vector<uint16_t> out;
        for (const SENT &sent : news)
            out.push_back(sent.kind);
        return out;
    }
    void forget()
    {
        news.clear();
        calls.clear();
        contracts.clear();
        completed.clear();
    }

    std::vector<SENT> news;
    std::vector<std::string> calls;
    std::vector<std::pair<TEAM_BASE *, PERSON *>> contracts;
    std::vector<int32_t> completed;
    TEAM_BASE *blocked_team = nullptr;
    int16_t blocked_reason = 0;
    // Every draw answers this, kept below the range's top.
    int32_t draw = 0;

protected:
    int32_t draw_random(int32_t n) override { return std::min(draw, n - 1); }
};

} // namespace market_world
