// What the finances tab shows of one team's club, as one record on the wire: its
// standing, then its books, then its wage bill. The game side fills it from the team just
// before writing it; the screen side only reads it back.
#pragma once

#include "foundation/data_stream.h"
#include "managers/client_records/club_finance_summary.h"

class TEAM_BASE;

class FINANCES_PANEL_INFO : public DATA_STREAM_CLIENT
{
public:
    // The team described, and whether the reply goes to the team's own manager. The books
    // and the wage bill are only his to see: for anyone else they travel at their reset
    // values, in the same form, so a peer never reads another club's books.
    void set_team(TEAM_BASE *described, bool to_own_manager)
    {
        team = described;
        own_team = to_own_manager;
    }
    TEAM_BASE *get_team() const { return team; }

    // False, writing nothing, without a team; each part is filled afresh from the team as
    // it is written, so packing twice writes the same bytes.
    bool pack(DATA_STREAM &stream) const override;
    // False at the first part that fails; the parts read before it keep what they read.
    bool unpack(DATA_STREAM &stream) override;

    CLUB_STATUS_SUMMARY status;
    CLUB_FINANCE_SUMMARY finance;
    CLUB_WAGE_SUMMARY wages;

private:
    TEAM_BASE *team = nullptr;
    bool own_team = false;
};
