/*
 * Turns rectangles, panels, sprites, textures and glyphs into quads in draw order, and gathers
 * neighbours that draw alike into batches. The public methods end up in `Add`, which applies the
 * transform, opacity and innermost clip, drops what would not show, and extends the last batch or
 * opens a new one. The caller then fills in the returned quad, which has to happen before the next
 * append can move the storage. `Regroup` works on the finished list, sorting quads into layers so
 * that fewer batches are needed, each still a contiguous run.
 */
#include "engine/render/QuadList.h"

#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/text/Font.h"

DESCRIBE_ENUM(QuadFill::Kind, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

namespace {

using FillKind = QuadFill::Kind;

// Bounds a tiled plane to 64 * 64 = 4096 quads; `AddTiledSprite` draws a larger one as a single
// stretched sprite.
constexpr float MostTilesAcross = 64;

// Takes the widest size of that aspect that fits and centres it: aspect 1 in a 200 by 100
// rectangle gives 100 by 100, moved 50 to the right.
Rect Fitted(const Rect& rect, float aspect) {
    const float width = std::min(rect.width, rect.height * aspect);
    const float height = width / aspect;
    return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

// The test is negated so that NaN counts as nothing, along with infinity, zero and negative
// amounts.
bool ShowsNothing(const QuadFill& fill) {
    return fill.kind != FillKind::None && !(std::isfinite(fill.amount) && fill.amount > 0);
}

// No corner may pass half the shorter side, or two of them would meet and cross.
Vector4 CornerRadii(const Rect& rect, const PanelStyle& style) {
    return glm::clamp(style.corners * style.radius, 0.0f, std::min(rect.width, rect.height) / 2);
}

/// Shortens a bar so that its moving end stays round. Only a bar shorter than its two corners is left to be cut.
void ShortenBar(Rect& rect, QuadFill& fill, float radius) {
    const bool horizontal = fill.kind == FillKind::FromLeft || fill.kind == FillKind::FromRight;
    if (!horizontal && fill.kind != FillKind::FromBottom && fill.kind != FillKind::FromTop)
        return;
    // A reference into `rect`, so the far-end shift below has to read the old length before it is
    // overwritten.
    float& length = horizontal ? rect.width : rect.height;
    const float filled = length * std::min(fill.amount, 1.0f);
    // With radius 10, a bar of 100 by 20 at 0.5 becomes 50 long with amount 1, so nothing is left
    // to cut. At 0.05 it would be 5 long, so it stays 20 and amount becomes 5 / 20 = 0.25.
    const float kept = std::max(filled, std::min({2 * radius, rect.width, rect.height}));
    if (fill.kind == FillKind::FromRight || fill.kind == FillKind::FromTop)
        (horizontal ? rect.x : rect.y) += length - kept;
    length = kept;
    fill.amount = filled / kept;
}

template <glm::length_t Size>
bool IsFinite(const glm::vec<Size, float>& vector) {
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

bool IsFinite(const Quad& quad) {
    return IsFinite(quad.origin) && IsFinite(quad.axisX) && IsFinite(quad.axisY) && IsFinite(quad.halfSize);
}

enum class Overlap { None, Some, All };

// Compares the upright box round the quad with the clip. `room` is the distance from the quad's
// centre to the nearer clip edge, negative outside.
Overlap OverlapOf(const Quad& quad, const QuadClip& clip) {
    const float reachX = std::abs(quad.axisX.x) * quad.halfSize.x + std::abs(quad.axisY.x) * quad.halfSize.y;
    const float reachY = std::abs(quad.axisX.y) * quad.halfSize.x + std::abs(quad.axisY.y) * quad.halfSize.y;
    const float roomX = clip.rect.width / 2 - std::abs(quad.origin.x - clip.rect.x - clip.rect.width / 2);
    const float roomY = clip.rect.height / 2 - std::abs(quad.origin.y - clip.rect.y - clip.rect.height / 2);
    if (clip.rect.IsEmpty() || roomX <= -reachX || roomY <= -reachY)
        return Overlap::None;
    // The box must keep the clip's radius away from every edge to count as wholly inside, since a
    // rounded corner could cut it otherwise. In a 100 by 100 clip of radius 10, a centred quad of
    // half size 40 gives 50 - 40 = 10 and passes; 41 does not.
    return std::min(roomX - reachX, roomY - reachY) >= clip.radius ? Overlap::All : Overlap::Some;
}

/// The screen rectangle that a quad may touch, with room for smoothed edges.
Rect ReachOf(const Quad& quad) {
    constexpr float EdgeRoom = 2;
    const float reachX = std::abs(quad.axisX.x) * quad.halfSize.x + std::abs(quad.axisY.x) * quad.halfSize.y + EdgeRoom;
    const float reachY = std::abs(quad.axisX.y) * quad.halfSize.x + std::abs(quad.axisY.y) * quad.halfSize.y + EdgeRoom;
    return {quad.origin.x - reachX, quad.origin.y - reachY, 2 * reachX, 2 * reachY};
}

/// Cells of the screen that remember, for each kind of batch that touched them, the highest layer it was drawn in.
/// Two quads in one cell count as overlapping: that may cost a batch, never the order.
class LayerGrid {
public:
    static constexpr float CellSize = 32;
    static constexpr int MostCellsAcross = 128;

    // Cells grow once the longer side passes 32 * 128 = 4096, which bounds the memory: an extent
    // of 8192 gets cells of 64.
    explicit LayerGrid(const Rect& extent)
        : _origin(extent.Min()),
          _cellSize(std::max(CellSize, std::max(extent.width, extent.height) / MostCellsAcross)),
          _columns(CellCount(extent.width)),
          _rows(CellCount(extent.height)),
          _cells(std::size_t(_columns) * _rows) {}

    /// The lowest layer in which a quad of that batch kind can go without covering what it must lie over.
    int LowestLayer(const Rect& reach, int batchKind) {
        int layer = 0;
        ForEachCell(reach, [&](Cell& cell) {
            // The same kind may share a layer, because a group keeps its quads in order; another
            // kind has to go one higher. Over kind 0 in layer 0 and kind 1 in layer 1, a new quad
            // of kind 0 needs layer 2.
            for (const auto& [kind, highest] : cell)
                layer = std::max(layer, highest + (kind == batchKind ? 0 : 1));
        });
        return layer;
    }

    void Mark(const Rect& reach, int batchKind, int layer) {
        ForEachCell(reach, [&](Cell& cell) {
            const auto found = std::ranges::find(cell, batchKind, &std::pair<int, int>::first);
            if (found == cell.end())
                cell.emplace_back(batchKind, layer);
            else
                found->second = std::max(found->second, layer);
        });
    }

private:
    using Cell = std::vector<std::pair<int, int>>;

    int CellCount(float length) const { return std::max(1, int(std::ceil(length / _cellSize))); }

    // Positions beyond the extent fall into the border cells, and so does the far edge itself,
    // which would otherwise index one past the end.
    int Clamped(float offset, int count) const { return std::clamp(int(std::floor(offset / _cellSize)), 0, count - 1); }

    template <typename Visit>
    void ForEachCell(const Rect& reach, Visit&& visit) {
        const int left = Clamped(reach.x - _origin.x, _columns), right = Clamped(reach.XMax() - _origin.x, _columns);
        const int bottom = Clamped(reach.y - _origin.y, _rows), top = Clamped(reach.YMax() - _origin.y, _rows);
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column)
                visit(_cells[std::size_t(row) * _columns + column]);
    }

    Vector2 _origin;
    // Must stay declared ahead of the counts, and they ahead of `_cells`: members are initialised
    // in this order and each is worked out from those before it.
    float _cellSize;
    int _columns, _rows;
    std::vector<Cell> _cells;
};

} // namespace

void QuadList::Regroup() {
    if (_batches.size() < 2)
        return;

    // There is a first quad, since `Add` opens a batch only when it is about to append one.
    Rect extent = ReachOf(_quads.front());
    for (const Quad& quad : _quads)
        extent = extent.Union(ReachOf(quad));

    // A batch kind is the index of the first batch that draws like it.
    std::vector<int> kindOf(_batches.size());
    for (std::size_t index = 0; index < _batches.size(); ++index) {
        // The search stops short of the batch itself, so one with no earlier match gets its own
        // index: batches A, B, A have kinds 0, 1, 0.
        const auto first =
            std::ranges::find_if(_batches.begin(), _batches.begin() + static_cast<std::ptrdiff_t>(index),
                                 [&](const QuadBatch& batch) { return batch.DrawsLike(_batches[index]); });
        kindOf[index] = int(first - _batches.begin());
    }

    struct Group {
        int layer;
        int kind;
        std::vector<std::size_t> quads;
    };
    std::vector<Group> groups;
    LayerGrid grid(extent);
    // Quads are visited in draw order, so the grid knows all that lies beneath the current one.
    // Two separate buttons, each followed by its label, put both buttons in layer 0 and both
    // labels in layer 1: four batches become two.
    for (std::size_t batch = 0; batch < _batches.size(); ++batch) {
        const int kind = kindOf[batch];
        for (std::size_t index = _batches[batch].first; index < _batches[batch].first + _batches[batch].count;
             ++index) {
            const Rect reach = ReachOf(_quads[index]);
            const int lowest = grid.LowestLayer(reach, kind);
            // Any layer from the lowest up keeps the order, so an existing group of that kind is taken if there is one.
            auto group = groups.end();
            for (auto candidate = groups.begin(); candidate != groups.end(); ++candidate) {
                if (candidate->kind == kind && candidate->layer >= lowest &&
                    (group == groups.end() || candidate->layer < group->layer))
                    group = candidate;
            }
            if (group == groups.end())
                group = groups.insert(groups.end(), Group{lowest, kind, {}});
            // Marks the layer actually taken, which may be above `lowest`; later quads have to
            // clear that one.
            grid.Mark(reach, kind, group->layer);
            group->quads.push_back(index);
        }
    }
    // Without a saving the list is left exactly as it was.
    if (groups.size() >= _batches.size())
        return;

    // Within a layer no two groups overlap, so their order there is free; the first comes first.
    std::ranges::stable_sort(groups, {}, &Group::layer);
    std::vector<Quad> quads;
    std::vector<QuadBatch> batches;
    quads.reserve(_quads.size());
    for (const Group& group : groups) {
        // Copies kind, texture, flags and clip from the first batch of the kind; only the run
        // differs.
        QuadBatch batch = _batches[group.kind];
        batch.first = quads.size();
        batch.count = group.quads.size();
        for (const std::size_t index : group.quads)
            quads.push_back(_quads[index]);
        batches.push_back(batch);
    }
    _quads = std::move(quads);
    _batches = std::move(batches);
}

void QuadList::Clear() {
    _quads.clear();
    _batches.clear();
    _clips.clear();
    _transform = Matrix4(1);
    _opacity = 1;
}

void QuadList::PushClip(const Rect& rect, float radius) {
    // Each entry is already cut by those below it, so `Add` needs to look at the top one alone.
    const Rect inner = _clips.empty() ? rect : rect.Intersection(_clips.back().rect);
    _clips.push_back({inner, std::min({radius, inner.width / 2, inner.height / 2})});
}

void QuadList::PopClip() {
    if (!_clips.empty())
        _clips.pop_back();
}

void QuadList::AddRect(const Rect& rect, Color color, QuadFill fill) {
    AddPanel(rect, {}, color, fill);
}

void QuadList::AddPanel(const Rect& rect, const PanelStyle& style, Color tint, QuadFill fill) {
    if (ShowsNothing(fill) || !(rect.width > 0 && rect.height > 0))
        return;
    Rect shown = rect;
    // Comes after the checks above, which keep the division by the kept length from being by zero.
    ShortenBar(shown, fill, style.radius);
    // Added first to lie behind the panel. It takes no fill, so it follows a bar only through the
    // shortened rectangle.
    if (style.shadowColor.a > 0)
        AddShadow(shown, style, tint.a);

    const bool plain = style.radius <= 0 && style.border <= 0 && style.lip <= 0 && style.gloss <= 0;
    // A plain rectangle that is turned or sheared still goes through the panel kind.
    const bool upright = _transform[0].y == 0 && _transform[1].x == 0;
    Quad* quad = Add(plain && upright ? QuadKind::Solid : QuadKind::Panel, 0, shown, tint, fill);
    if (!quad)
        return;
    // `quad->color` still holds the tint and opacity here, so the border and bottom colours must
    // be taken before it is overwritten.
    quad->borderColor = quad->color * style.borderColor;
    quad->bottomColor = quad->color * style.bottomColor.value_or(style.color);
    quad->color = quad->color * style.color;
    quad->shape = CornerRadii(shown, style);
    quad->parameters = {style.border, style.lip, style.lipShade, style.gloss};
}

void QuadList::AddShadow(const Rect& rect, const PanelStyle& style, float opacity) {
    const Rect moved{rect.x + style.shadowOffset.x, rect.y + style.shadowOffset.y, rect.width, rect.height};
    const Color color = style.shadowColor.WithAlpha(style.shadowColor.a * opacity);
    if (Quad* quad = Add(QuadKind::Shadow, 0, moved.Expanded(style.shadowBlur), color)) {
        // The outline grew by the blur, so the radii grow with it.
        quad->shape = CornerRadii(rect, style) + style.shadowBlur;
        quad->parameters.x = style.shadowBlur;
    }
}

void QuadList::AddSprite(const Rect& rect, const Sprite& sprite, Color tint, const SpriteOptions& options) {
    if (sprite.panel)
        AddPanel(rect, *sprite.panel, tint, options.fill);
    else
        AddImage(options.preserveAspect ? Fitted(rect, sprite.aspect) : rect, sprite.Region(), tint, options);
}

void QuadList::AddTiledSprite(const Rect& rect, const Sprite& sprite, const Rect& uv, Color tint) {
    const Vector2 span = uv.Size();
    // Whole tiles do not matter, only where in a tile the window starts: 1.25 and -0.75 both give
    // 0.25.
    const Vector2 start = glm::fract(uv.Min());
    const Vector2 end = start + span;
    if (sprite.panel || !(span.x > 0 && span.y > 0 && end.x < MostTilesAcross && end.y < MostTilesAcross))
        return AddSprite(rect, sprite, tint, {.preserveAspect = false});

    const AtlasRegion& region = sprite.Region();
    const Vector2 tileSize = rect.Size() / span;
    for (Vector2 tile(0, 0); tile.y < end.y; ++tile.y) {
        for (tile.x = 0; tile.x < end.x; ++tile.x) {
            // Cuts the tile to the window. With start 0.25 and span 1.5, tile 0 shows 0.25 to 1
            // and tile 1 shows 0 to 0.75, each over half the rectangle.
            const Vector2 from = glm::max(tile, start);
            const Vector2 to = glm::min(tile + 1.0f, end);
            const Vector2 corner = rect.Min() + (from - start) * tileSize;
            const Vector2 size = (to - from) * tileSize;
            if (Quad* quad = Add(QuadKind::Image, region.page, {corner.x, corner.y, size.x, size.y}, tint))
                quad->shape = region.Window(from - tile, to - tile);
        }
    }
}

void QuadList::AddTexture(const Rect& rect, unsigned texture, const Rect& uv, Color tint) {
    if (Quad* quad = Add(QuadKind::Texture, texture, rect, tint))
        quad->shape = {uv.x, uv.y, uv.XMax(), uv.YMax()};
}

void QuadList::AddImage(const Rect& rect, const AtlasRegion& region, Color tint, const SpriteOptions& options) {
    // Part of the batch key, so a styled image does not share a batch with plain ones from the
    // same page.
    const bool styled = options.greyscale != 0 || options.silhouette != 0 || options.additive != 0;
    if (Quad* quad = Add(QuadKind::Image, region.page, rect, tint, options.fill, styled)) {
        quad->shape = region.uv;
        quad->parameters = {options.greyscale, options.silhouette, options.additive, 0};
    }
}

void QuadList::AddGlyph(const Rect& rect, const AtlasRegion& region, const GlyphInk& ink) {
    // The far reaches of the field are left out unless the ink spreads there: they are most of its area.
    constexpr float SmoothingRoom = 0.06f;
    constexpr float FurthestInk = Font::FieldReach - SmoothingRoom;
    const float dilation = std::min(ink.dilation, FurthestInk);
    // Softness gets only what dilation leaves, so the two together stay within the field.
    const float softness = std::min(ink.softness, FurthestInk - dilation);
    const float em = rect.width / region.width * Font::FieldPixelsPerEm;
    // More ink means less trimming. The outer limit matters for negative dilation, which would
    // otherwise trim into the glyph itself.
    const float trim = std::min(FurthestInk - dilation - softness, FurthestInk) * em;

    Rect shown = rect.Expanded(-trim);
    // The lean below pivots on the centre, so the centre moves by half of it to hold the bottom
    // edge still: height 20 and slant 0.2 move the centre by 2 and the top by 4.
    shown.x += ink.slant * rect.height / 2;
    Quad* quad = Add(QuadKind::Glyph, region.page, shown, ink.color);
    if (!quad)
        return;
    if (ink.slant != 0)
        quad->axisY += quad->axisX * ink.slant;
    // The same share is cut from the texture window, so the glyph keeps its scale: trimming 4 from
    // a width of 40 leaves 0.1 to 0.9.
    const Vector2 inset(trim / rect.width, trim / rect.height);
    quad->shape = region.Window(inset, {1 - inset.x, 1 - inset.y});
    quad->parameters = {dilation * em, softness * em, 2 * Font::FieldReach * em, 0};
}

// The pointer is good only until the next quad is added. Tests on alpha and size are negated so
// that NaN is refused too.
Quad* QuadList::Add(QuadKind kind, unsigned texture, const Rect& rect, Color color, QuadFill fill, bool styled) {
    color.a *= _opacity;
    if (!(color.a > 0 && rect.width > 0 && rect.height > 0) || ShowsNothing(fill))
        return nullptr;

    Quad quad{};
    quad.axisX = _transform[0];
    quad.axisY = _transform[1];
    quad.halfSize = {rect.width / 2, rect.height / 2};
    quad.origin =
        Vector3(_transform[3]) + quad.axisX * (rect.x + quad.halfSize.x) + quad.axisY * (rect.y + quad.halfSize.y);
    // A position or scale that went to infinity or NaN upstream has no place on the screen.
    if (!IsFinite(quad))
        return nullptr;
    quad.color = color;
    quad.fill = {float(fill.kind), fill.amount};

    const Overlap overlap = _clips.empty() ? Overlap::All : OverlapOf(quad, _clips.back());
    if (overlap == Overlap::None)
        return nullptr;

    // A full bar or dial counts as unfilled, and a clip is recorded only if it cuts the quad, so
    // both can share batches with ordinary quads.
    QuadBatch batch{kind, texture, fill.kind != FillKind::None && fill.amount < 1, styled, std::nullopt, _quads.size()};
    if (overlap == Overlap::Some)
        batch.clip = _clips.back();
    if (_batches.empty() || !_batches.back().DrawsLike(batch))
        _batches.push_back(batch);
    ++_batches.back().count;
    return &_quads.emplace_back(quad);
}
