/*
 * Runs UserDataFolder against tables of values for XDG_DATA_HOME and HOME, checking the path it
 * returns, the modes of the folders it makes and the text it throws when neither variable serves.
 * The environment and the umask belong to the whole process, so each test puts back what it
 * changes: the variables through scoped guards, the umask by hand.
 */
#include <fstream>
#include <optional>

#include <sys/stat.h>

#include "platform/window/SdlDevice.h"
#include "playtest/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Sets an environment variable, or unsets it for nothing, until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : _name(name) {
        // Copied into a string at once, because the setenv or unsetenv that follows may invalidate
        // what getenv returned. A null leaves _before empty, so the destructor unsets the variable
        // again.
        if (const char* before = std::getenv(name)) _before = before;
        Set(value);
    }
    // A copy would restore the variable a second time, at the end of its own scope.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(_before); }

private:
    void Set(const std::optional<std::string>& value) const {
        if (value)
            setenv(_name, value->c_str(), 1);
        else
            unsetenv(_name);
    }

    // Held as a bare pointer, so the name must outlive the guard, as a string literal does.
    const char* _name;
    std::optional<std::string> _before;
};

class DataFolderTest : public testing_support::CheckedTest {
protected:
    /// As `ls` shows it, in octal.
    static std::string Mode(const fs::path& folder) {
        return fmt::format("{:o}", static_cast<int>(fs::status(folder).permissions()));
    }

    // GoogleTest builds the fixture anew for each test, so folders made by one test are not there
    // for the next.
    playtest::TemporaryFolder home, dataHome;
};

TEST_F(DataFolderTest, AnUnsetEmptyOrRelativeDataHomeFallsBackOnTheHomeFolder) {
    const fs::path inHome = home.Path() / ".local/share/brickhold";
    const struct {
        std::optional<std::string> dataHome;
        fs::path folder;
        int warnings;
    } cases[] = {
        {std::nullopt, inHome, 0},
        {"", inHome, 0},
        {"rel", inHome, 1},
        {"./share", inHome, 1},
        {dataHome.Path().string(), dataHome.Path() / "brickhold", 0},
    };
    const ScopedVariable homeVariable("HOME", home.Path().string());
    for (const auto& [value, folder, warnings] : cases) {
        // The count runs on through the cases, so each is judged by its difference: "./share"
        // starts from the one warning that "rel" caused and must bring it to two.
        const int warnedBefore = TimesLogged("XDG_DATA_HOME is not an absolute path, and is ignored");
        const ScopedVariable dataHomeVariable("XDG_DATA_HOME", value);
        EXPECT_EQ(UserDataFolder("brickhold"), folder) << value.value_or("unset");
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_EQ(TimesLogged("XDG_DATA_HOME") - warnedBefore, warnings) << value.value_or("unset");
    }
    EXPECT_FALSE(fs::exists("rel")) << "a relative data folder was made where the test runs";
}

TEST_F(DataFolderTest, TheFoldersMadeForTheSavesAreThePlayersAloneAndThoseThereKeepTheirModes) {
    // Under this mask a plain mkdir with 0777 gives 755, so a mode of 700 has to come from
    // UserDataFolder itself.
    const mode_t mask = umask(022);
    fs::create_directory(home.Path() / ".local");
    fs::permissions(home.Path() / ".local", fs::perms(0755));
    const fs::path deep = dataHome.Path() / "deep";
    const struct {
        std::optional<std::string> dataHome;
        std::vector<fs::path> made;
        fs::path kept;
    } cases[] = {
        {std::nullopt, {home.Path() / ".local/share", home.Path() / ".local/share/brickhold"}, home.Path() / ".local"},
        {(deep / "er").string(), {deep, deep / "er", deep / "er/brickhold"}, dataHome.Path()},
    };
    const ScopedVariable homeVariable("HOME", home.Path().string());
    for (const auto& [value, made, kept] : cases) {
        const ScopedVariable dataHomeVariable("XDG_DATA_HOME", value);
        // Read before the call, since the temporary folder's mode is not set here and can only be
        // compared with itself.
        const std::string keptMode = Mode(kept);
        UserDataFolder("brickhold");
        for (const fs::path& folder : made) EXPECT_EQ(Mode(folder), "700") << folder;
        EXPECT_EQ(Mode(kept), keptMode) << kept;
    }
    umask(mask);
}

TEST_F(DataFolderTest, NoUsableFolderIsRefusedWithOneLineThatPointsAtTheOption) {
    // The temporary stream closes at the end of the statement. A folder below a regular file
    // cannot be made even by root, whom a read-only mode would not stop.
    std::ofstream(dataHome.Path() / "file") << "not a folder";
    const struct {
        std::optional<std::string> home;
        std::optional<std::string> dataHome;
        std::string says;
    } cases[] = {
        {std::nullopt, std::nullopt, "neither XDG_DATA_HOME nor HOME is an absolute path"},
        {"", "", "neither XDG_DATA_HOME nor HOME is an absolute path"},
        {"relative/home", "relative/data", "neither XDG_DATA_HOME nor HOME is an absolute path"},
        {home.Path().string(), (dataHome.Path() / "file").string(), "cannot make the save folder"},
    };
    for (const auto& [homeValue, dataHomeValue, says] : cases) {
        const ScopedVariable homeVariable("HOME", homeValue);
        const ScopedVariable dataHomeVariable("XDG_DATA_HOME", dataHomeValue);
        try {
            UserDataFolder("brickhold");
            ADD_FAILURE() << "a folder was chosen for " << homeValue.value_or("unset");
        } catch (const std::runtime_error& error) {
            // A filesystem_error is a runtime_error too, so the checks of the text are what tell
            // the intended message from a bare library error.
            const std::string line = error.what();
            EXPECT_NE(line.find(says), line.npos) << line;
            EXPECT_TRUE(line.ends_with("; try --save-dir")) << line;
            EXPECT_EQ(line.find('\n'), line.npos) << line;
        }
    }
}

}  // namespace
}  // namespace platform
