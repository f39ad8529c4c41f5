/*
 * Lists the fields of PanelStyle for reflection under the names of its members, none of them
 * marked as required. A field added to the struct must be listed here too to be described.
 */
#include "engine/render/PanelStyle.h"

#include "core/reflection/Describe.h"

DESCRIBE(PanelStyle)
    .Field("color", &PanelStyle::color)
    .Field("bottomColor", &PanelStyle::bottomColor)
    .Field("radius", &PanelStyle::radius)
    .Field("corners", &PanelStyle::corners)
    .Field("border", &PanelStyle::border)
    .Field("borderColor", &PanelStyle::borderColor)
    .Field("lip", &PanelStyle::lip)
    .Field("lipShade", &PanelStyle::lipShade)
    .Field("gloss", &PanelStyle::gloss)
    .Field("shadowColor", &PanelStyle::shadowColor)
    .Field("shadowOffset", &PanelStyle::shadowOffset)
    .Field("shadowBlur", &PanelStyle::shadowBlur);
