/*
 * Loads pictures by path through one shared cache, so that sprites of the same path hold the same
 * Picture. Load fills the cache and empties it when the resource generation changes, while
 * ForgetUnused thins it. Without a picture, the accessors fall back to empty values.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Picture.h"
#include "engine/resources/Resources.h"

#include <map>

namespace {

std::map<std::string, std::shared_ptr<Picture>, std::less<>>& LoadedPictures()
{
    static std::map<std::string, std::shared_ptr<Picture>, std::less<>> pictures;
    return pictures;
}

} // namespace

void Sprite::ForgetUnused()
{
    // A count of 1 means that the map is the sole holder.
    std::erase_if(LoadedPictures(), [](const auto& item) { return item.second.use_count() == 1; });
}

Sprite Sprite::Load(std::string_view path)
{
    auto& pictures = LoadedPictures();
    static int generation = Resources::Generation();
    if (generation != Resources::Generation()) {
        generation = Resources::Generation();
        // Sprites handed out earlier keep their old Picture alive; loads from here on read afresh.
        pictures.clear();
    }

    Sprite sprite;
    if (const auto known = pictures.find(path); known != pictures.end()) {
        sprite.m_picture = known->second;
    } else if (const auto file = Resources::Find(path, ".svg")) {
        sprite.m_picture = Picture::Open(std::string(path), *file);
        pictures.emplace(path, sprite.m_picture);
    }
    return sprite;
}

const std::string& Sprite::Path() const
{
    static const std::string none;
    return m_picture ? m_picture->GetPath() : none;
}

Vec2 Sprite::NativeSize() const
{
    return m_picture ? m_picture->GetSize() : Vec2{0};
}

Insets Sprite::Border() const
{
    return m_picture ? m_picture->GetBorder() : Insets{};
}

bool Sprite::Check() const
{
    if (m_picture)
        m_picture->Rasterise({1, 1});
    return m_picture && !m_picture->IsBroken();
}

bool ParseValue(std::string_view text, Sprite& value)
{
    const Sprite sprite = Sprite::Load(text);
    // The path is tried first, so "none" gives an empty sprite unless a resource has that name. On
    // failure, value stays as it was.
    if (!sprite && text != "none")
        return false;
    value = sprite;
    return true;
}
