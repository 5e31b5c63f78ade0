// A fixture tree for the file and folder tests: a fresh temporary folder holding
// "root/a/b/bin" as the program's folder (BW4_PROGRAM_FOLDER points there), with the
// clocks set by the test and the run folder released afterwards.
#pragma once

#include "foundation/folder.h"
#include "foundation/language_settings.h"
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using BYTES = std::vector<uint8_t>;

class FILE_FIXTURE : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "bw4_files_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = fs::path(pattern) / "root";
        program = root / "a" / "b" / "bin";
        fs::create_directories(program);
        const char *old = std::getenv("BW4_PROGRAM_FOLDER");
        had_program_folder = old != nullptr;
        if (old)
            old_program_folder = old;
        setenv("BW4_PROGRAM_FOLDER", program.c_str(), 1);
        host::set_manual_ticks(0x1234);
        host::set_manual_time_seconds(0x5F000000);
    }

    void TearDown() override
    {
        FOLDER::remove_run_folder();
        host::clear_manual_ticks();
        host::clear_manual_time_seconds();
        if (had_program_folder)
            setenv("BW4_PROGRAM_FOLDER", old_program_folder.c_str(), 1);
        else
            unsetenv("BW4_PROGRAM_FOLDER");
        std::error_code ignored;
        fs::remove_all(root.parent_path(), ignored);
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
    bool had_program_folder = false;
    std::string old_program_folder;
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
};
