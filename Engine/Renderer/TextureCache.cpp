#include "Renderer/TextureCache.h"

#include "Platform/FileUtils.h"
#include "Renderer/Image.h"
#include "Renderer/Texture2D.h"

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cocos2d {

TextureCache::TextureCache() {}

TextureCache::~TextureCache()
{
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& path) const
{
    return FileUtils::getInstance()->fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    // A picture the resources lack is looked for and reported once: sprites and timeline frames
    // name it again every time they show it.
    const unsigned long generation = FileUtils::getInstance()->getSearchGeneration();
    if (generation != _missingGeneration)
    {
        _missing.clear();
        _missingGeneration = generation;
    }
    if (_missing.count(path) != 0)
    {
        return nullptr;
    }
    std::string key = keyFor(path);
    if (key.empty())
    {
        std::printf("TextureCache: image \"%s\" not found\n", path.c_str());
        _missing.insert(path);
        return nullptr;
    }
    auto found = _textures.find(key);
    if (found != _textures.end())
    {
        return found->second;
    }
    Texture2D* texture = new Texture2D();
    std::string fault;
    if (!texture->initWithImageFile(key, &fault))
    {
        texture->release();
        std::printf("TextureCache: image \"%s\" cannot be read%s\n", path.c_str(),
                    fault.empty() ? "" : (" (" + fault + ")").c_str());
        return nullptr;
    }
    _textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::preloadImage(const std::string& path)
{
    Texture2D* texture = addImage(path);
    if (texture != nullptr)
    {
        texture->decodeAhead();
    }
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key)
{
    if (image == nullptr)
    {
        return nullptr;
    }
    auto found = _textures.find(key);
    if (found != _textures.end())
    {
        return found->second;
    }
    Texture2D* texture = new Texture2D();
    if (!texture->initWithImage(image))
    {
        texture->release();
        return nullptr;
    }
    _textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    auto found = _textures.find(key);
    if (found == _textures.end())
    {
        found = _textures.find(keyFor(key));
    }
    return found != _textures.end() ? found->second : nullptr;
}

void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto entry = _textures.begin(); entry != _textures.end(); ++entry)
    {
        if (entry->second == texture)
        {
            entry->second->release();
            _textures.erase(entry);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    Texture2D* texture = getTextureForKey(key);
    if (texture != nullptr)
    {
        removeTexture(texture);
    }
}

size_t TextureCache::removeUnusedTextures()
{
    size_t removed = 0;
    for (auto entry = _textures.begin(); entry != _textures.end();)
    {
        if (entry->second->getReferenceCount() == 1)
        {
            entry->second->release();
            entry = _textures.erase(entry);
            ++removed;
        }
        else
        {
            ++entry;
        }
    }
#if defined(__GLIBC__)
    // What went, and whatever else was freed since (a software GL's buffers among it), goes back
    // to the system rather than staying in the heap's free lists. The walk over the whole heap is
    // dear, so it is made only when a texture went (never headless, where none is made).
    if (removed > 0)
    {
        malloc_trim(0);
    }
#endif
    return removed;
}

void TextureCache::removeAllTextures()
{
    for (auto& entry : _textures)
    {
        entry.second->release();
    }
    _textures.clear();
}

} // namespace cocos2d
