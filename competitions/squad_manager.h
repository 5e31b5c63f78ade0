// Squad numbers and the dates by which clubs register their squads.
#pragma once

class FOLDER;
class RESULT;

class SQUAD_MANAGER
{
public:
    SQUAD_MANAGER() = default;
    SQUAD_MANAGER(const SQUAD_MANAGER &) = delete;
    SQUAD_MANAGER &operator=(const SQUAD_MANAGER &) = delete;

    // Called by the rule-group manager once every rule group's registration sets exist.
    void setup() {}
    void daily_step() {}
    void process_result(RESULT &result) {}

    bool load(const FOLDER &folder);
    bool save(const FOLDER &folder) const;
};
