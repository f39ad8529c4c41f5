/*
 * Describes the build settings by name, so that they can be filled in from content and the two
 * flags read as properties.
 */
#include "game/foundation/GameConfig.h"

#include "core/reflection/Describe.h"

// The private form reaches `_isQABuild`, for which the class befriends its description.
DESCRIBE_PRIVATE(GameConfig)
    .Field("isProduction", &GameConfig::isProduction)
    .Field("_isQABuild", &GameConfig::_isQABuild)
    .Field("SupportEmail", &GameConfig::SupportEmail)
    .Field("VarkaAppId", &GameConfig::VarkaAppId)
    .Field("VarkaServerVersion", &GameConfig::VarkaServerVersion)
    .Property("IsProduction", &GameConfig::IsProduction)
    .Property("IsQABuild", &GameConfig::IsQABuild);
