/*
 * Describes the font weights and the eight fields of a text style to reflection, under the names
 * given here as strings.
 */
#include "engine/text/TextStyle.h"

#include "core/reflection/Describe.h"

DESCRIBE_ENUM(FontWeight, Regular, Bold);

DESCRIBE(TextStyle)
    .Field("weight", &TextStyle::weight)
    .Field("dilation", &TextStyle::dilation)
    .Field("color", &TextStyle::color)
    .Field("outline", &TextStyle::outline)
    .Field("outlineColor", &TextStyle::outlineColor)
    .Field("shadowColor", &TextStyle::shadowColor)
    .Field("shadowOffset", &TextStyle::shadowOffset)
    .Field("shadowSoftness", &TextStyle::shadowSoftness);
