#pragma once

#include "services/Prelude.h"

namespace game {

class Figure;
class TableSensor;

/// Refreshes the backgrounds of the open slots, whose look depends on how many there are.
class UIImageLayoutConfigurer : public Component {
public:
    static inline Ref<UIImageLayoutConfigurer> Instance;

    void ConfigureAll();
    void Configure(Ref<Figure> /*figure*/, Ref<TableSensor> /*sensor*/) { ConfigureAll(); }

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
