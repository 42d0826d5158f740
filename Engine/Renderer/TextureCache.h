#pragma once

#include "Base/Ref.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace cocos2d {

class Image;
class Texture2D;

// Textures by file: a file is read once and shared by every sprite that
// names it. Reach it through Director::getInstance()->getTextureCache().
class TextureCache : public Ref
{
public:
    TextureCache();
    ~TextureCache() override;

    // The texture of an image file resolved through FileUtils' search
    // paths; null when it cannot be read (a missing one is reported once).
    Texture2D* addImage(const std::string& path);
    // The same texture, its pixels decoded from now on on a thread of their own: for a picture to
    // be drawn soon, while the main thread does other work (opens the window).
    Texture2D* preloadImage(const std::string& path);
    // A texture made from pixels already in memory, kept under key.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Lets go of the textures nothing but the cache holds (their GL copy and all); one asked for
    // again is read from its file again. The freed memory goes back to the system. Returns how
    // many went.
    size_t removeUnusedTextures();
    size_t getTextureCount() const { return _textures.size(); }

private:
    std::string keyFor(const std::string& path) const;

    std::unordered_map<std::string, Texture2D*> _textures;
    // Names not found, while the search paths stay as they were (FileUtils' generation).
    std::unordered_set<std::string> _missing;
    unsigned long _missingGeneration = 0;
};

} // namespace cocos2d
