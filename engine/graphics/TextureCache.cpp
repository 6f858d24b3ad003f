/*
 * Finds or decodes pictures and holds them as textures by name. A direct load does it all in the
 * call; a background load records a request, decodes, and returns through the main-thread queue,
 * where the texture is stored and the completion called. The requests and the texture map are
 * touched on the main thread only, the worker getting just a name and a resolved path.
 */
#include "engine/graphics/TextureCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/KeptFiles.h"
#include "engine/schedule/MainThreadQueue.h"

namespace engine {

namespace {

// Held past every cache, for the caches that follow (see keepPicturesForLaterCaches).
KeptFiles<Texture> keptPictures;

}  // namespace

void TextureCache::keepPicturesForLaterCaches(bool keep) { keptPictures.setKeeping(keep); }

Texture* TextureCache::getTextureForKey(const std::string& key) const {
  const auto found = _textures.find(key);
  return found == _textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::addImage(const std::string& name) {
  if (Texture* cached = getTextureForKey(name)) return cached;
  const std::string path = FileUtils::getInstance().fullPath(name);
  if (Texture* kept = keptPictures.find(path)) return (_textures[name] = kept).get();
  return keep(name, path, Image::load(path));
}

Texture* TextureCache::addImage(Image image, const std::string& key) {
  return (_textures[key] = make<Texture>(std::move(image))).get();
}

// Looks again in both places because the picture may have arrived while this one was being
// decoded; the first texture then stays and the new image is dropped.
Texture* TextureCache::keep(const std::string& name, const std::string& path, std::optional<Image> image) {
  if (Texture* cached = getTextureForKey(name)) return cached;
  if (Texture* kept = keptPictures.find(path)) return (_textures[name] = kept).get();
  if (!image && keptPictures.isKeeping())
    image = Image::load(path);  // changed since the worker found it kept
  if (!image) {
    logAssetError(name, "image is missing or cannot be decoded");
    return nullptr;
  }
  Texture* texture = addImage(std::move(*image), name);
  keptPictures.keep(path, texture);
  return texture;
}

void TextureCache::addImageAsync(const std::string& name, Completion completion) {
  // Recorded before any decoding, since the queued step looks for the request by name.
  _pending.push_back({name, std::move(completion)});
  if (_mode == AsyncLoading::NextFrame) completeLoad(name);
  if (_mode != AsyncLoading::Worker) return;
  if (!_worker) _worker = std::make_unique<WorkerThread>();
  _worker->post([this, name, path = FileUtils::getInstance().fullPath(name)] { decodeAndPost(name, path); });
}

void TextureCache::completeLoad(const std::string& name, bool succeed) {
  // An empty path loads nothing, so a scripted failure takes the same way as a real one.
  decodeAndPost(name, succeed ? FileUtils::getInstance().fullPath(name) : std::string());
}

void TextureCache::decodeAndPost(const std::string& name, const std::string& path) {
  std::optional<Image> image;
  if (!keptPictures.find(path)) image = Image::load(path);
  MainThreadQueue::getInstance().post([this, name, path, image = std::move(image)]() mutable {
    // Of several requests for one name, the oldest is served first.
    const auto request =
        std::find_if(_pending.begin(), _pending.end(), [&](const Request& r) { return r.name == name; });
    if (request == _pending.end()) return;
    // Taken out before it is called, as the completion may request more loads and so reallocate
    // `_pending`.
    const Completion completion = std::move(request->completion);
    _pending.erase(request);
    Texture* texture = keep(name, path, std::move(image));
    if (completion) completion(texture);
  });
}

std::vector<std::string> TextureCache::getPendingLoads() const {
  std::vector<std::string> names;
  for (const Request& request : _pending) names.push_back(request.name);
  return names;
}

}  // namespace engine
