#pragma once

#include "engine/storage/Settings.h"
#include "game/ui/UIPanel.h"

namespace game {

/// The hint, shown once, that the table is already full when the player asks for new figures.
class EnoughFiguresPanelUI : public UIPanel {
public:
    static inline Ref<EnoughFiguresPanelUI> instance;

    void Open() override {
        UIPanel::Open();
        settings::SetInt("EnoughFigures", 1);
    }
    void ClosePanel() { Close(); }

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
};

}  // namespace game
