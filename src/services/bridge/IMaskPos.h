#pragma once

namespace services {

/// A cut-out mask that a lesson's focus can move over its target. It is looked up on the focused object.
class IMaskPos {
public:
    virtual ~IMaskPos() = default;
    virtual bool enabled() const = 0;
    virtual void Position() = 0;
};

}  // namespace services
