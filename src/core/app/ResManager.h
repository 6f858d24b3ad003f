#pragma once

#include "core/app/RootObject.h"

namespace orvo {

// Holds nothing: the engine's caches keep the resources.
class ResManager final : public Singleton<ResManager> {};

}  // namespace orvo
