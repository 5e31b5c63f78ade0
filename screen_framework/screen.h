// The base of every screen: what a window shows, built from its layout and kept up to
// date through requests to the game server.
#pragma once

class SCREEN
{
public:
    SCREEN() = default;
    virtual ~SCREEN() = default;
    SCREEN(const SCREEN &) = delete;
    SCREEN &operator=(const SCREEN &) = delete;
};
