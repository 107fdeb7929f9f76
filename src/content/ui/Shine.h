#pragma once

#include "services/Prelude.h"

namespace content::ui {

/// Lays a streak of light over the face of a button of that size. It crosses as the returned material's "_Scroll" goes
/// from 0 to 1.
std::shared_ptr<Material> AddShine(Object& button, Vec2 size);

}  // namespace content::ui
