#pragma once

#include <string>

#include "services/Prelude.h"

namespace game::DebuggableVersion {

/// A hub for switches that try out materials. The game itself listens to none of its events: they are for whatever a
/// developer adds to the scene.
class ChangeMaterial : public Component {
public:
    static inline Ref<ChangeMaterial> Instance;

    Event<> OnChangeToCustom;
    Event<> OnChangeToDefault;
    Event<> OnChangeToDefaultCopy;
    Event<> OnChangeToFire;
    Event<> OnChangeToPoison;
    Event<std::string, bool> OnShaderInfoChanged;  ///< A shader property and its new state.

    void ChangeToCustom() { OnChangeToCustom.Invoke(); }
    void ChangeToDefault() { OnChangeToDefault.Invoke(); }
    void ChangeToDefaultCopy() { OnChangeToDefaultCopy.Invoke(); }
    void ChangeToFire() { OnChangeToFire.Invoke(); }
    void ChangeToPoison() { OnChangeToPoison.Invoke(); }

    void DepthWriteChanged(bool on) { Changed("_ZWrite", on); }
    void SpecularChanged(bool on) { Changed("_UseSpecular", on); }
    void RimLightingChanged(bool on) { Changed("_UseRim", on); }
    void OutlineChanged(bool on) { Changed("_UseOutline", on); }
    void Changed(const std::string& name, bool on) { OnShaderInfoChanged.Invoke(name, on); }

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace game::DebuggableVersion
