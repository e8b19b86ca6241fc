#include "baker/plan_content.h"

namespace tt::bake {

void plan_content([[maybe_unused]] Plan& plan) {}

}  // namespace tt::bake
