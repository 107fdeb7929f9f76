/*
 * Hands the static flag Variant::IsB to a StaticReset.
 */
#include "services/boot/Variant.h"

#include "engine/core/StaticReset.h"

namespace services {
namespace {

const engine::StaticReset reset(Variant::IsB);

}  // namespace
}  // namespace services
