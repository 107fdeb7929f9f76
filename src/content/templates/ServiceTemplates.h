#pragma once

#include "services/Prelude.h"

namespace content {

// The services that outlive scenes. Any scene may add them: only the first of each stays.

void AddSoundManager();
void AddLocalSuite();
/// The suite, the remote configuration, attribution and the store.
void AddOutsideServices();

}  // namespace content
