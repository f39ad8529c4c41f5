#pragma once

#include "core/containers/OrderedMap.h"
#include "engine/content/Asset.h"

#include <functional>
#include <string>
#include <string_view>

class Sprite;

/// The sprites that `<sprite="Atlas" name="Coin">` can name. Its file is "SpriteSets/Atlas".
class SpriteSet : public Asset {
public:
    /// The sprites by the names that `<sprite name="...">` tags use.
    OrderedMap<std::string, Sprite*> sprites;
};

namespace InlineSprites {

/// Null for a name it does not know.
using Resolver = std::function<const Sprite*(std::string_view name)>;

/// Answers the tags that name no atlas, such as `<sprite name="105">`, until the game ends.
void SetResolver(Resolver resolver);
/// Null, with a warning in the log, when there is no such sprite.
const Sprite* Find(const std::string& atlas, const std::string& name);

} // namespace InlineSprites
