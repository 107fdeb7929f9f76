#pragma once

#include "services/Prelude.h"

namespace game {

class SHorizontalOrVerticalLayoutGroup;

/// Owns the layout of the table's row of slots: rebuilds it on demand, and switches its animation off for a moment
/// while a fresh table is dealt.
class SmoothLayoutManager : public Component {
public:
    static inline Ref<SmoothLayoutManager> Instance;

    Ref<SHorizontalOrVerticalLayoutGroup> Group;
    Ref<RectTransform> GroupRect;
    Ref<Object> WorldCanvas;
    Ref<Object> LeftPoint;  ///< The ends of the row; children of the canvas.
    Ref<Object> RightPoint;

    void ForceUpdateLayout();
    void ActivateInstantMode();
    /// Seconds that a slot takes to move.
    float LayoutDuration() const;
    float LeftLocalX() const { return LeftPoint->LocalPosition().x; }
    float RightLocalX() const { return RightPoint->LocalPosition().x; }
    /// The point of the row at that x of the canvas.
    Vec3 GetWorldPoint(float x) const;
    void DisableForOneFrame();
    void SetSpace(float space);
    float GetSpace() const;

private:
    void OnCreate() override;
    void Update() override;
    void SetInstantMode(bool instant);

    bool _isDisabledFor1Frame = false;
    bool _isInstantModeActive = false;
};

}  // namespace game
