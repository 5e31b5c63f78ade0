// The national squads: who is called up for each international and finals tournament.
#pragma once

class FOLDER;
class FIXTURE;
class RESULT;

class NATIONAL_TEAMS
{
public:
    NATIONAL_TEAMS() = default;
    NATIONAL_TEAMS(const NATIONAL_TEAMS &) = delete;
    NATIONAL_TEAMS &operator=(const NATIONAL_TEAMS &) = delete;

    void setup() {}
    void daily_step() {}
    void process_match(RESULT &result) {}
    // The under-21 friendly of the two nations on the day before a full international;
    // nations without under-21 sides get none.
    void add_under21_fixture(const FIXTURE &international) {}

    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
};
