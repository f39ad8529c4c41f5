#include "engine/text/InlineSprites.h"

#include "core/log/Log.h"
#include "core/object/Guarded.h"
#include "core/reflection/Describe.h"
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"

DESCRIBE(SpriteSet).Field("sprites", &SpriteSet::sprites);

namespace {

GameStatic<InlineSprites::Resolver> gameResolver;

const Sprite* FindInSet(const std::string& atlas, const std::string& name) {
    // Players type into labels too, so a tag is never allowed to spell a path.
    if (atlas.find_first_of("/\\.") != atlas.npos)
        return nullptr;
    const SpriteSet* set = Content::Find<SpriteSet>("SpriteSets/" + atlas);
    return set ? set->sprites.GetOr(name) : nullptr;
}

const Sprite* AskTheGame(const std::string& name) {
    // The answer may set another resolver, which must not free this one while it runs.
    const InlineSprites::Resolver resolver = static_cast<const InlineSprites::Resolver&>(gameResolver);
    const Sprite* sprite = nullptr;
    if (resolver)
        RunGuarded([&] { sprite = resolver(name); });
    return sprite;
}

} // namespace

void InlineSprites::SetResolver(Resolver resolver) {
    gameResolver = std::move(resolver);
}

const Sprite* InlineSprites::Find(const std::string& atlas, const std::string& name) {
    const Sprite* sprite = !atlas.empty() ? FindInSet(atlas, name) : AskTheGame(name);
    if (!sprite)
        Log::Warning("There is no inline sprite \"{0}\" in the atlas \"{1}\"", name, atlas);
    return sprite;
}
