#pragma once

#include <memory>
#include <vector>

#include "services/Prelude.h"
#include "services/windows/DisplayAnimation.h"

namespace services {

/// A popup: shows and hides a panel and its backdrop through an animation, and can stop time while it is open.
/// Its buttons work only from the end of opening until closing starts. While it animates it ignores every request.
class Window : public Component {
public:
    Ref<Object> windowPanel;
    Ref<Object> background;
    Ref<CanvasGroup> group;
    bool Opened = false;  ///< From the start of opening until closing starts.
    bool SlowTime = false;
    bool UseTimeManager = true;  ///< `SlowTime` stops the game clock; otherwise the engine's.
    bool Animating = false;      ///< Kept by the animation.

    Callback<> WindowOpening;
    Callback<> WindowClosing;
    Callback<> WindowOpenEnd;   ///< Not after `ForceOpen`.
    Callback<> WindowCloseEnd;  ///< Not after `ForceClose`.

    void OpenWindow();
    void CloseWindow();
    /// At once, leaving the buttons and the group as they are.
    void ForceOpen();
    /// At once and silently, even when it is closed already.
    void ForceClose();
    /// Clears the buttons' pressed look.
    void ResetButtons();

protected:
    virtual bool DisableBackground() const { return true; }
    virtual std::vector<Ref<Button>> ButtonsToDisable() const { return {}; }
    virtual bool CanAnimateOpen() const { return true; }
    virtual bool CanAnimateClose() const { return true; }
    /// The place to choose another `animation`.
    virtual void OnAwake() {}
    virtual void OnOpeningWindow() {}
    virtual void OnWindowOpened() {}
    virtual void OnWindowClosed() { SetButtonsEnabled(false); }
    virtual void OpenAnimationEnd();
    virtual void CloseAnimationEnd() { WindowCloseEnd.Invoke(); }
    virtual void OnWindowClosing() { WindowClosing.Invoke(); }
    virtual void OnWindowOpening() { WindowOpening.Invoke(); }

    void HideWindow();

    std::unique_ptr<DisplayAnimation> animation;

private:
    friend class DisplayAnimation;

    void OnCreate() override { Initialize(); }
    void Initialize();
    void SetShown(bool shown);
    void SetTimeStopped(bool stopped);
    void SetButtonsEnabled(bool enabled);

    bool init = false;
};

}  // namespace services
