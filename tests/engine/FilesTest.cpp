/*
 * Checks reading and appending on real files in a temporary folder, with a focus on paths that are
 * not ordinary files. The rule throughout is that only a missing file counts as nothing for
 * ReadIfThere; other obstacles raise a FileError that names the path. Some cases change
 * permissions and the acting user, and must undo both before the folder is cleaned up.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "playtest/TemporaryFolder.h"
#include "support/AnotherUser.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    fs::path At(const char* name) const { return folder.Path() / name; }

    playtest::TemporaryFolder folder;
};

TEST_F(FilesTest, RegularFilesAndLinksToThemAreReadAndAppendedTo) {
    std::ofstream(At("plain")) << "one\n";
    fs::create_symlink(At("plain"), At("link"));
    EXPECT_EQ(files::Read(At("link")), "one\n");
    // Appending through the link must extend its target, which is then read under its own name.
    // Appending to a path that does not exist creates the file.
    files::Append(At("link"), "two\n");
    files::Append(At("new"), "first\n");
    EXPECT_EQ(files::ReadIfThere(At("plain")), "one\ntwo\n");
    EXPECT_EQ(files::ReadIfThere(At("new")), "first\n");

    const std::string large(300000, 'x');  // Longer than one read.
    std::ofstream(At("large")) << large;
    EXPECT_EQ(files::Read(At("large")), large);
}

TEST_F(FilesTest, AMissingFileIsNothingAndAnythingButARegularFileIsRefusedAtOnce) {
    EXPECT_EQ(files::ReadIfThere(At("missing")), std::nullopt);
    EXPECT_THROW(files::Read(At("missing")), files::FileError);
    // Append creates a missing file but not a missing folder.
    EXPECT_THROW(files::Append(At("no folder/file"), "x"), files::FileError);

    // A pipe with no writer, or no reader, would stall the game for good.
    ASSERT_EQ(mkfifo(At("pipe").c_str(), 0600), 0);
    fs::create_directory(At("folder"));
    fs::create_symlink(At("pipe"), At("link to pipe"));
    // Reading this device never reaches an end, so the file type must be checked before any read.
    fs::create_symlink("/dev/zero", At("endless"));
    for (const char* name : {"pipe", "folder", "link to pipe", "endless"}) {
        // For a link, the message names the path that was asked for, not the link's target.
        const std::string line = At(name).string() + " is not a regular file";
        for (const auto& use : std::initializer_list<std::function<void()>>{[&] { files::ReadIfThere(At(name)); },
                                                                            [&] { files::Append(At(name), "x"); }}) {
            try {
                use();
                // Reached only when the call returns without throwing.
                ADD_FAILURE() << name << " was used";
            } catch (const files::FileError& error) {
                EXPECT_EQ(error.what(), line);
            }
        }
    }
    // The refused appends must not have replaced the pipe with a regular file.
    EXPECT_TRUE(fs::is_fifo(At("pipe")));
}

TEST_F(FilesTest, AFileThatCannotBeLookedAtIsRefusedWithTheCause) {
    // A link to itself can never be resolved, which the system reports as too many levels.
    fs::create_symlink(At("loop"), At("loop"));
    fs::create_directory(At("closed"));
    std::ofstream(At("closed") / "file") << "x";
    fs::permissions(At("closed"), fs::perms::none);
    // The other user must be able to pass through the temporary folder, or the cases would fail
    // there instead of at their own obstacle.
    fs::permissions(folder.Path(), fs::perms(0777));
    const std::pair<fs::path, const char*> cases[] = {
        {At("loop"), "Too many levels of symbolic links"},
        {At("closed") / "file", "Permission denied"},
        {fs::path(folder.Path() / std::string(300, 'x')), "File name too long"},
    };
    // Root ignores permission bits, so the closed folder only turns away an ordinary user.
    AS_ANOTHER_USER(user);
    for (const auto& [path, cause] : cases) {
        EXPECT_THAT([&] { files::ReadIfThere(path); },
                    testing::ThrowsMessage<files::FileError>(testing::StrEq(path.string() + ": " + cause)));
        EXPECT_THROW(files::Append(path, "x"), files::FileError);
    }
    // The original user has to be back first, because only the owner or root may change the mode.
    // The folder is then opened again so that its contents can be deleted.
    user.Return();
    fs::permissions(At("closed"), fs::perms(0755));
}

}  // namespace
}  // namespace engine
