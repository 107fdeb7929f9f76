#pragma once

#include <vector>

#include "services/Prelude.h"

/// Each takes the entry for the level's skin as it starts, or its last one when it has too few.
namespace game {

class EnvironmentColorChanger : public Component {
public:
    Ref<Image> Renderer;
    std::vector<Color> Environments;

private:
    void Start() override;
};

struct EnvironmentMaterials {
    std::vector<std::shared_ptr<Material>> Materials;  ///< A mesh shows only the first.
};

class EnvironmentMaterialsChanger : public Component {
public:
    Ref<MeshRenderer> Renderer;
    std::vector<EnvironmentMaterials> Environments;

private:
    void Start() override;
};

}  // namespace game
