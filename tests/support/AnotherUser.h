#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace testing_support {

/// Until it ends, the process acts as a user whom the rights of files bind. The superuser, whom they do not bind,
/// becomes nobody of the group nogroup for that time; anyone else is bound already, and stays who they are. Declare
/// it with `AS_ANOTHER_USER`, which skips the test where the superuser cannot become nobody.
class AsAnotherUser {
public:
    AsAnotherUser() {
        if (geteuid() != 0) return;
        _group = getegid();
        _wasRoot = _became = setegid(Nobody) == 0 && seteuid(Nobody) == 0;
        if (!_became && setegid(_group) != 0) ADD_FAILURE() << "cannot take the superuser's group again";
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
    ~AsAnotherUser() { Return(); }

    /// Whether the rights of files bind the process now.
    bool Became() const { return _became; }

    /// Becomes who it was before the guard ends.
    void Return() {
        if (_wasRoot && (seteuid(0) != 0 || setegid(_group) != 0)) ADD_FAILURE() << "cannot become the superuser again";
        _wasRoot = false;
    }

private:
    /// The user nobody and the group nogroup.
    static constexpr uid_t Nobody = 65534;
    bool _wasRoot = false;
    bool _became = true;
    gid_t _group = 0;
};

}  // namespace testing_support

/// Declares `user`, an `AsAnotherUser`, and skips the rest of the test when the process could not become one.
#define AS_ANOTHER_USER(user)            \
    testing_support::AsAnotherUser user; \
    if (!user.Became()) GTEST_SKIP() << "The superuser cannot become nobody here, whom the rights of files bind"
