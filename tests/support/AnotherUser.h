#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace testing_support {

/// Until it ends, the process acts as a user whom the rights of files bind. The superuser, whom they do not bind,
/// becomes nobody for that time; anyone else is bound already, and stays who they are.
class AsAnotherUser {
public:
    AsAnotherUser() : _wasRoot(geteuid() == 0 && seteuid(Nobody) == 0) {}
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
    ~AsAnotherUser() { Return(); }

    /// Becomes who it was before the guard ends.
    void Return() {
        if (_wasRoot && seteuid(0) != 0) ADD_FAILURE() << "cannot become the superuser again";
        _wasRoot = false;
    }

private:
    static constexpr uid_t Nobody = 65534;
    bool _wasRoot;
};

}  // namespace testing_support
