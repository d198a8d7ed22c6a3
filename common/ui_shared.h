// The one instance of the shared state that the windows use.
#pragma once

#include "common/shared_state.h"

namespace emu {

TSharedState& Shared();

}  // namespace emu
