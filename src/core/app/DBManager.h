#pragma once

#include "core/app/RootObject.h"

namespace orvo {

// Holds nothing: the saved state belongs to UserDefaultDB.
class DBManager final : public Singleton<DBManager> {};

}  // namespace orvo
