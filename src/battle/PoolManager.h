#pragma once

#include "core/app/RootObject.h"

namespace orvo {

// The entity pools; there are no entities to pool yet.
class PoolManager final : public Singleton<PoolManager> {};

}  // namespace orvo
