/*
 * Takes the engine down in a fixed order: the scenes leave while the services their exit hooks may
 * call still exist, then the services go.
 */
#include "engine/app/Shutdown.h"

#include "engine/app/Device.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/effects/SkeletonAtlas.h"
#include "engine/files/DocumentCache.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/Fonts.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/schedule/MainThreadQueue.h"
#include "engine/schedule/Scheduler.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

namespace {

template <typename... Services>
void destroy() {
  (Instance<Services>::reset(), ...);
}

}  // namespace

void shutdown() {
  Director::getInstance().releaseScenes();
  destroy<TextureCache>();  // first: its worker posts to the queue
  MainThreadQueue::getInstance().clear();
  // Drained while the remaining services still exist.
  AutoreleasePool::getInstance().drain();
  destroy<Director, Scheduler, DocumentCache, SkeletonAtlasCache, SpriteFrameCache, AudioEngine,
          KeyValueStore, FileUtils, Device, Clock, Random, Fonts>();
}

}  // namespace engine
