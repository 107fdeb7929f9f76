#pragma once

#include <any>
#include <map>
#include <optional>

#include "services/Prelude.h"

namespace services {

/// How the shared services, which know nothing of the game, reach a few members of its event bus: by name.
/// Using it before there is an `Instance`, or with an unknown name, throws.
class EventsProxy {
public:
    struct Members {
        std::map<std::string, void (*)()> methods;
        std::map<std::string, std::any> fields;  ///< Each holds a pointer to the field.
    };

    /// Empty until the first game scene has been created.
    static std::optional<EventsProxy> Instance;

    explicit EventsProxy(Members from) : _from(std::move(from)) {}
    static void CreateProxyFrom(Members from) { Instance.emplace(std::move(from)); }

    static void Invoke(const std::string& name);
    /// Throws when the field is no `T`.
    template <class T>
    static T* Reference(const std::string& name) {
        return std::any_cast<T*>(Field(name));
    }

    static void FireOnGameResume() { Invoke("FireOnGameResume"); }
    static void FireOnGamePause() { Invoke("FireOnGamePause"); }
    static void FireOnGameSpeedChange() { Invoke("FireOnGameSpeedChange"); }
    static void FireOnDebuggableEnabled() { Invoke("FireOnDebuggableEnabled"); }
    static Event<>* OnWin();
    static Event<>* OnDebuggableEnabled();

private:
    static const std::any& Field(const std::string& name);

    Members _from;
};

}  // namespace services
