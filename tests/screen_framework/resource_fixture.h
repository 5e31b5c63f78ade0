// The resources' fixture folders: the game data folder "bin/data" beside the program and
// the framework data folder "a/qvos/data" above it, the preferences in the fixture, and
// the registry and the XML caching state cleared after each test.
#pragma once

#include "foundation/file_fixture.h"
#include "foundation/raw_string.h"
#include "foundation/symbol.h"
#include "platform/control.h"
#include "screen_framework/resources.h"

#include <memory>
#include <optional>

class RESOURCE_TEST_CONTROL : public CONTROL
{
public:
    RESOURCE_TEST_CONTROL() : CONTROL("Benchwright 4") {}
    bool run_step() override { return false; }
};

class RESOURCE_FIXTURE : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        game_data = program / "data";
        framework_data = root / "a" / "qvos" / "data";
        fs::create_directories(game_data);
        fs::create_directories(framework_data);
        config.emplace("XDG_CONFIG_HOME", (root / "config").string());
        runtime.emplace("XDG_RUNTIME_DIR", root.string());
        control = std::make_unique<RESOURCE_TEST_CONTROL>();
        forget_xml_caching_state();
    }
    void TearDown() override
    {
        clear_resources();
        forget_xml_caching_state();
        control.reset();
        close_single_instance_mutex();
        runtime.reset();
        config.reset();
        FILE_FIXTURE::TearDown();
    }

    // The symbol of a name the registry knows (an empty one otherwise).
    static SYMBOL name_of(const char *name)
    {
        SYMBOL symbol;
        SYMBOL::find_symbol(RAW_STRING(name), symbol);
        return symbol;
    }

    fs::path game_data;
    fs::path framework_data;
    std::optional<SCOPED_VARIABLE> config;
    std::optional<SCOPED_VARIABLE> runtime;
    std::unique_ptr<RESOURCE_TEST_CONTROL> control;
};
