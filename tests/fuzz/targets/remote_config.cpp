// The remote configuration text as the Java part hands it over.
#include "core/app/RemoteManager.h"
#include "fuzz/support/FuzzTarget.h"

FUZZ_TARGET(input) {
  orvo::RemoteManager::destroyInstance();
  orvo::RemoteManager& remote = *orvo::RemoteManager::getInstance();
  remote.onInit();
  remote.fetchCallback(input);
  remote.fetchCallback(input);
}
