#pragma once

#include <compare>
#include <cstdint>
#include <typeinfo>

namespace engine {

class Tracked;

/// Names one `Tracked` for ever: it never comes to mean another, and it orders by time of creation.
struct Identity {
    std::uint32_t serial = 0;  ///< 0 names nothing.
    std::uint32_t slot = 0;

    bool IsAlive() const { return serial != 0 && liveSerials[slot] == serial; }
    /// Null once it is gone.
    Tracked* Find() const;
    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on a defaulted comparison.
    auto operator<=>(const Identity&) const = default;

private:
    friend class Tracked;
    static const std::uint32_t* liveSerials;  ///< By slot.
};

/// The base of everything that a `Ref` can point to and that can own listeners, tweens and callbacks.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Identity GetIdentity() const { return _identity; }

private:
    Identity _identity;
};

}  // namespace engine
