#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>

class Picture;

/// A picture, or none. Cheap to copy.
class Sprite {
public:
    Sprite() = default;
    /// By resource path. A miss gives none, silently.
    static Sprite Load(std::string_view path);
    /// Lets go of the loaded pictures that no sprite holds any more; a later Load reads them again.
    static void ForgetUnused();

    explicit operator bool() const { return m_picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for none.
    const std::string& Path() const;
    /// In canvas units.
    Vec2 NativeSize() const;
    /// The edges that nine-slicing does not stretch; all 0 for a picture that has none.
    Insets Border() const;
    /// Reads the whole picture, and logs what is wrong with it.
    bool Check() const;

private:
    friend class Painter;
    friend class Display;

    std::shared_ptr<Picture> m_picture;
};

/// For templates and clips: "none", or a resource path that exists.
bool ParseValue(std::string_view text, Sprite& value);
