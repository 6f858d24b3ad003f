#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Instance.h"
#include "engine/graphics/Texture.h"
#include "engine/schedule/WorkerThread.h"

namespace engine {

// How background loads come to their end.
enum class AsyncLoading {
  // Decoded on a worker thread, as on the phone.
  Worker,
  // Each completes in the next frame, in request order: runs are repeatable.
  NextFrame,
  // Each waits for TextureCache::completeLoad (for tests).
  Scripted,
};

// Keeps each texture under its file name, or a key of the caller's. Main thread only.
class TextureCache {
 public:
  // Given null when the file is missing or cannot be decoded.
  using Completion = std::function<void(Texture*)>;

  static TextureCache& getInstance() { return Instance<TextureCache>::get(); }

  // Loads the file unless it is cached; logs and answers null on failure.
  Texture* addImage(const std::string& name);
  // Keeps the image under the key, replacing what was there.
  Texture* addImage(Image image, const std::string& key);
  // The completion always runs, once, from the main-thread queue.
  void addImageAsync(const std::string& name, Completion completion);
  Texture* getTextureForKey(const std::string& key) const;
  void removeTextureForKey(const std::string& key) { _textures.erase(key); }

  void setAsyncLoading(AsyncLoading mode) { _mode = mode; }
  // While on, the pictures decoded from files outlive this cache, and every later cache of the
  // process takes them instead of decoding the files again, as long as each file keeps the size
  // and time of change it was decoded at. For a process that starts the game over and over on one
  // pack (the fuzz targets), where decoding would be most of each start. Off by default; turning
  // it off lets go of the kept pictures.
  static void keepPicturesForLaterCaches(bool keep);
  // Files whose background load has not ended, in request order.
  std::vector<std::string> getPendingLoads() const;
  // Scripted mode: ends the file's load in the next frame, as a failure if asked.
  void completeLoad(const std::string& name, bool succeed = true);

 private:
  struct Request {
    std::string name;
    Completion completion;
  };

  Texture* keep(const std::string& name, const std::string& path, std::optional<Image> image);
  // Reads the file (nothing for an empty path) on the calling thread and queues the completion.
  void decodeAndPost(const std::string& name, const std::string& path);

  std::map<std::string, RefPtr<Texture>> _textures;
  std::vector<Request> _pending;
  AsyncLoading _mode = AsyncLoading::Worker;
  std::unique_ptr<WorkerThread> _worker;
};

}  // namespace engine
