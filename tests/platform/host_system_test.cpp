#include "platform/host/host_system.h"
#include "platform_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform_fixture::OTHER_COPY;
using platform_fixture::SCOPED_VARIABLE;
using platform_fixture::TEMP_FOLDER;

namespace {

// Every lock this binary takes (each CONTROL takes one) lives in a runtime folder of
// its own, shared with the death tests' children so that they meet the parent's locks.
class RUNTIME_FOLDER : public testing::Environment
{
public:
    void SetUp() override
    {
        const char *inherited = std::getenv("BW4_TEST_RUNTIME_DIR");
        if (inherited && *inherited) {
            setenv("XDG_RUNTIME_DIR", inherited, 1);
            return;
        }
        folder = std::make_unique<TEMP_FOLDER>();
        setenv("BW4_TEST_RUNTIME_DIR", folder->path.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", folder->path.c_str(), 1);
    }
    void TearDown() override
    {
        host::release_instance_lock();
        folder.reset();
    }

private:
    std::unique_ptr<TEMP_FOLDER> folder;
};

testing::Environment *const runtime_folder = testing::AddGlobalTestEnvironment(new RUNTIME_FOLDER);

} // namespace

TEST(HostInstanceLock, OneHolderPerName)
{
    const std::string path = host::get_instance_lock_path("Benchwright 4");
    EXPECT_EQ(path, std::string(std::getenv("XDG_RUNTIME_DIR")) + "/Benchwright 4.lock");

    ASSERT_TRUE(host::acquire_instance_lock("Benchwright 4"));
    // The holder asking again is still the running copy.
    EXPECT_TRUE(host::acquire_instance_lock("Benchwright 4"));
    {
        OTHER_COPY other(path);
        EXPECT_FALSE(other.lock());
    }
    host::release_instance_lock();
    OTHER_COPY other(path);
    ASSERT_TRUE(other.lock());
    EXPECT_FALSE(host::acquire_instance_lock("Benchwright 4"));
    // Another name is another program.
    EXPECT_TRUE(host::acquire_instance_lock("Benchwright 4 Editor"));
    host::release_instance_lock();
    EXPECT_FALSE(host::acquire_instance_lock(""));
    EXPECT_FALSE(host::acquire_instance_lock(nullptr));
}

TEST(HostInstanceLock, FileNameStaysInItsFolder)
{
    const std::string folder = std::getenv("XDG_RUNTIME_DIR");
    const struct
    {
        const char *name;
        const char *file;
    } cases[] = {
        {"../../etc/x", "_._.._etc_x.lock"},
        {"a/b", "a_b.lock"},
        {".hidden", "_hidden.lock"},
        {"Caf\xE9", "Caf_.lock"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(host::get_instance_lock_path(c.name), folder + "/" + c.file) << c.name;
}

TEST(HostInstanceLock, FallsBackToTheCacheFolderAndNeverFollowsALink)
{
    TEMP_FOLDER temp;
    SCOPED_VARIABLE runtime("XDG_RUNTIME_DIR", nullptr);
    SCOPED_VARIABLE cache("XDG_CACHE_HOME", (temp.path / "cache").c_str());
    EXPECT_EQ(host::get_instance_lock_path("Benchwright 4"),
              (temp.path / "cache" / "Benchwright 4.lock").string());
    ASSERT_TRUE(host::acquire_instance_lock("Benchwright 4"));
    EXPECT_TRUE(fs::is_regular_file(temp.path / "cache" / "Benchwright 4.lock"));
    host::release_instance_lock();

    // A planted link is not opened: the program runs without the lock rather than
    // create or lock a file elsewhere.
    fs::create_symlink(temp.path / "elsewhere", temp.path / "cache" / "Linked.lock");
    EXPECT_TRUE(host::acquire_instance_lock("Linked"));
    EXPECT_FALSE(fs::exists(temp.path / "elsewhere"));
    host::release_instance_lock();
}
