// The remote configuration text as the Java part hands it over.
#include "core/app/RemoteManager.h"
#include "engine/base/Instance.h"
#include "fuzz/support/FuzzTarget.h"

FUZZ_TARGET(input) {
  engine::Instance<RemoteManager>::reset();
  RemoteManager& remote = *RemoteManager::getInstance();
  remote.onInit();
  remote.fetchCallback(input);
  remote.fetchCallback(input);
}
