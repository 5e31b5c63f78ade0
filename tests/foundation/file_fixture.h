// A fixture tree for the file and folder tests: a fresh temporary folder holding
// "root/a/b/bin" as the program's folder (BW4_PROGRAM_FOLDER points there), with the
// clocks set by the test and the run folder released afterwards.
#pragma once

#include "scoped_variable.h"
#include "temp_folder.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/language_settings.h"
#include "foundation/language_text.h"
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using BYTES = std::vector<uint8_t>;

class FILE_FIXTURE : public testing::Test
{
protected:
    void SetUp() override
    {
        temp.emplace();
        ASSERT_FALSE(temp->path.empty());
        root = temp->path / "root";
        program = root / "a" / "b" / "bin";
        fs::create_directories(program);
        program_variable.emplace("BW4_PROGRAM_FOLDER", program.string());
        host::set_manual_ticks(0x1234);
        host::set_manual_time_seconds(0x5F000000);
    }

    void TearDown() override
    {
        FOLDER::remove_run_folder();
        host::clear_manual_ticks();
        host::clear_manual_time_seconds();
        program_variable.reset();
        temp.reset();
    }

    static void write_file(const fs::path &file, const std::string &contents)
    {
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << contents;
    }

    static void write_bytes(const fs::path &file, const BYTES &contents)
    {
        write_file(file, std::string(contents.begin(), contents.end()));
    }

    static std::string read_file(const fs::path &file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static BYTES read_bytes(const fs::path &file)
    {
        const std::string text = read_file(file);
        return BYTES(text.begin(), text.end());
    }

    // A FOLDER on an existing absolute path: up to the root, then down component by component.
    static FOLDER folder_at(const fs::path &path)
    {
        FOLDER folder(FOLDER::program_folder);
        while (folder.go_to_parent()) {
        }
        for (const fs::path &component : path.relative_path())
            EXPECT_TRUE(folder.enter_subfolder(component.c_str())) << path;
        return folder;
    }

    fs::path root;
    fs::path program;

private:
    std::optional<TEMP_FOLDER> temp;
    std::optional<SCOPED_VARIABLE> program_variable;
};

// The same, with the language settings back at their defaults before and after each
// test, for the tests that load a language file of their own.
class LANGUAGE_FILE_FIXTURE : public FILE_FIXTURE
{
protected:
    void SetUp() override
    {
        FILE_FIXTURE::SetUp();
        reset_language_settings();
    }
    void TearDown() override
    {
        reset_language_settings();
        FILE_FIXTURE::TearDown();
    }

    // The folder "languages" in the program's folder.
    FOLDER languages() const
    {
        FOLDER folder(FOLDER::program_folder);
        EXPECT_TRUE(folder.enter_subfolder("languages"));
        return folder;
    }

    // Writes "languages/<name>.ltf" and loads it.
    bool load_language(const char *name, const std::string &contents)
    {
        write_file(program / "languages" / (std::string(name) + ".ltf"), contents);
        return load_language_file(languages(), FILE_NAME(name));
    }
};
