// The training debug screen's session: it only holds what the screen shows, and applying
// it changes nothing.
#pragma once

#include "managers/edit_session.h"

class TEAM_CONTAINER;

class TRAINING_EDIT_SESSION : public EDIT_SESSION
{
public:
    TRAINING_EDIT_SESSION() = default;
    explicit TRAINING_EDIT_SESSION(const TEAM_CONTAINER *training_view) : training_view(training_view) {}

    uint16_t get_type() const override { return edit_session_types::training; }

    // The club whose training the screen shows; held in memory only, never streamed.
    const TEAM_CONTAINER *training_view = nullptr;
};
