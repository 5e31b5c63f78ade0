// Clickable names of world records: a person, a side, a club, a nation, a competition or
// a fixture's title. Each is an embeddable button bound by its set-up to the record it is
// given (the button does not own it); its text is a template filled with the record, its
// hint invites the user to open the record, and its click and context menu are the
// record's link, answered by the screen. A set-up may be called again to rebind.
#pragma once

#include "competitions/fixture_name.h"
#include "foundation/class_info.h"
#include "widgets/embeddable_button.h"

#include <cstdint>

class CLUB;
class COMP;
class NATION;
class PERSON;
class TEAM_BASE;

// The display type keys read before a set-up without a format: 0 or absent the long name,
// 2 the three-letter badge, any other value the short name.
inline constexpr uint32_t nation_display_key = 0x6E647420u; // 'ndt '
inline constexpr uint32_t comp_display_key = 0x63647420u;   // 'cdt '

class PERSON_BUTTON : public EMBEDDABLE_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x70746274u; // 'ptbt'
    static constexpr uint64_t unavailable_flag = 4;
    static constexpr uint64_t listed_flag = 1;
    static constexpr uint64_t chosen_flag = 2;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PERSON_BUTTON::class_code, widget_category, "PERSON_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Without a person the format is bound to nothing and the hint stays.
    void setup(const PERSON *person, const char *format = nullptr);
    // The text colour of a squad row's three lowest status bits, bit 2 over bit 1 over
    // bit 4; none of them leaves the colour.
    void set_flag_colour(uint64_t status_flags);
};

class TEAM_BUTTON : public EMBEDDABLE_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x746D6274u; // 'tmbt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TEAM_BUTTON::class_code, widget_category, "TEAM_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // A league competition drops the side's type from the default name. A side a human
    // manages is yellow, every other the skin's text colour.
    void setup(const TEAM_BASE *team, const char *format = nullptr, const COMP *comp = nullptr);
};

class CLUB_BUTTON : public EMBEDDABLE_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x63746274u; // 'ctbt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(CLUB_BUTTON::class_code, widget_category, "CLUB_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Nothing without a club.
    void setup(const CLUB *club, const char *format = nullptr);
};

class NATION_BUTTON : public EMBEDDABLE_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x6E746274u; // 'ntbt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(NATION_BUTTON::class_code, widget_category, "NATION_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Nothing without a nation.
    void setup(const NATION *nation, const char *format = nullptr);
};

class COMP_BUTTON : public EMBEDDABLE_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x63706274u; // 'cpbt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(COMP_BUTTON::class_code, widget_category, "COMP_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // A given format is bound even without a competition.
    void setup(const COMP *comp, const char *format = nullptr);
};

// Binds a copy of the fixture name it is given, so the caller's may go.
class FIXTURE_NAME_BUTTON : public EMBEDDABLE_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x666E6274u; // 'fnbt'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(FIXTURE_NAME_BUTTON::class_code, widget_category, "FIXTURE_NAME_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Nothing without a fixture name; one without a competition gives no link.
    void setup(const FIXTURE_NAME *name, const char *format = nullptr);

    const FIXTURE_NAME &get_fixture_name() const { return own; }

private:
    FIXTURE_NAME own;
};
